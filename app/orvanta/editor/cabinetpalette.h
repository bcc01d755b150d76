#pragma once

#include "editortypes.h"

#include "cabinetlib/screencreateparam.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSize>

#include <functional>

class CabinetButton;
class DeviceControl;
class CabinetData;
class CabinetInfo;
class ScreenEditorArea;
class SceneView;
class QWidget;

// The cabinet palette of the edit page and the three ways of adding cabinets
// from it to the current screen: a type placed by click or drag, a block of
// rows and columns, and a cabinet of a device port from the drawer.
class CabinetPalette : public QObject
{
    Q_OBJECT
public:
    CabinetPalette(ScreenEditorArea *editor, QWidget *buttonParent, QObject *parent = nullptr);
    ~CabinetPalette() override;

    // What the window provides: the board that shows the buttons, the
    // library and add-cabinets dialogs, the project's type list, the status
    // line and the device frames.
    std::function<void(const QList<QWidget *> &)> showButtons;
    std::function<void()> clearBoard;
    // Runs the library dialog over the current buttons; true with the chosen types.
    std::function<bool(const QList<QWidget *> &buttons, QList<CabinetData *> *chosen)> runLibraryDialog;
    // Runs the add-cabinets dialog from param; true with its result in param.
    std::function<bool(ScreenCreateParam *param)> runAddCabinetsDialog;
    std::function<void(const QList<CabinetData *> &)> setProjectTypes;
    std::function<void(const QString &, bool)> statusMessage;
    std::function<void()> hideDeviceFrames;
    // The drawer's cabinet buttons, which take the arrow cursor again too.
    std::function<QList<QWidget *>()> drawerCabinetButtons;
    // Called before a port cabinet is added: the window's pending online marks.
    std::function<void()> consumeTickFlags;

    QList<CabinetButton *> buttons() const;
    // The project's types, copies owned by the palette.
    QList<CabinetData *> projectTypes() const { return m_types; }
    ScreenCreateParam createParam() const { return m_param; }
    void setCreateParam(const ScreenCreateParam &param) { m_param = param; }

    void createCabinetToolBar(const QList<CabinetData *> &types);
    void addCabinet(const CabinetData *type);
    void addCabinetsToToolBar();
    void deleteOfflineCabinets();

    // The block of the parameters' first type at pos, row by row; a block
    // that would leave the 30000 pixel canvas grows to the left or upwards.
    static void getCabinetInfoByCreatPara(const ScreenCreateParam &param, QList<CabinetInfo *> *out,
                                          const QPointF &pos);

public slots:
    void on_addCabinetClicked();
    void on_notifyAddCabinet(const QList<CabinetData *> &types);
    void on_controlBoardCabinets(int index);
    void on_notifyAddCabinetModel(QSize size, QString maker, QString name, float width, float height, float weight,
                                  int power, int voltage, float pitch, QString configPath);
    void on_notifyAddBeenTakenCabinetModel(StructCabinet port);
    void slot_addRowCabinetClicked();
    void slot_opControlPosChanged(QPointF pos);
    void on_cancelAddCabinetMode();
    // The library's cabinet package dialog opens (true) or closed (false):
    // the current screen's device frame hides meanwhile.
    void slot_addRCFGFile(bool adding);

private:
    void replaceTypes(const QList<CabinetData *> &types);
    // The current screen's view, or null: also when the screen is locked
    // against edits, which the status bar then says.
    SceneView *editableView() const;

    ScreenEditorArea *m_editor;
    QPointer<QWidget> m_buttonParent;
    QList<QPointer<CabinetButton>> m_buttons;
    QList<CabinetData *> m_types;
    ScreenCreateParam m_param;
    // The device frame hidden while a package file is chosen.
    QPointer<DeviceControl> m_frameHiddenForFile;
};
