#pragma once

#include "propertypanels.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <functional>

class CabinetInfo;
class DeviceBaseInfo;
class GroupControl;
class QWidget;
class ScreenEditorArea;
class ScreenScene;

// A screen's offset inside a device as a project stores it.
struct StoredScreenOffset
{
    QUuid uuid;
    int offsetX = 0;
    int offsetY = 0;
};

// Binds the current screen's selection to the property panels: which frames
// show for cabinets, groups or nothing, the values they show, and what an
// edit in the panels does to the current screen. Also the mapping positions
// of the selected cabinets inside their device frame.
class PropertyBinding : public QObject
{
    Q_OBJECT
public:
    explicit PropertyBinding(ScreenEditorArea *editor, QObject *parent = nullptr);

    // The panels (not owned); null panels are skipped.
    void setPanels(CabinetPropertyPanel *cabinet, CanvasPropertyPanel *canvas);
    // The widget that stacks the frames; its height follows the visible ones.
    void setContainer(QWidget *container) { m_container = container; }
    void setOnline(bool online) { m_online = online; }
    bool isOnline() const { return m_online; }
    // The name of the right-hand tab widget's first page ("画布" or "属性").
    std::function<void(const QString &)> setFirstPageName;
    // Names the first page again in the language now loaded.
    void updateLanguage();
    // After every selection change: the colour panels' mode (cabinet selected).
    std::function<void(ScreenScene *, bool cabinetSelected)> selectionChanged;
    // After every change of a screen's data: port loads, real-time send, online marks.
    std::function<void()> screenDataChanged;
    // Whether a screen is in device edit mode (the scene's own flag when unset).
    std::function<bool(ScreenScene *)> isInEditMode;
    // The colour gamut panel: takes the current screen's name and reloads
    // that screen's gamuts.
    std::function<void(const QString &)> gamutScreenChanged;

    // Wires one screen's selection, data, rotation and group signals.
    void connectScene(ScreenScene *scene);

    int baseHeight() const { return m_baseHeight; }
    int currentHeight() const { return m_currentHeight; }
    bool mappingEditable() const { return m_mappingEditable; }
    // Whether the cabinet panel's card information is this cabinet's card.
    bool showsCardOf(const CabinetInfo *cabinet) const;

    // The panel texts, also used on their own.
    static QString cabinetTypeText(const CabinetInfo *cabinet);
    static QString deviceText(const CabinetInfo *cabinet);
    // The angle text of several cabinets: c0's angle when all agree, else empty.
    static QString angleText(const QList<CabinetInfo *> &cabinets);
    static bool isSelectCabinetInCurrScreen(const ScreenScene *scene);

public slots:
    void ShowProperty(ScreenScene *scene);
    void setCabinetPropertyData(const QList<CabinetInfo *> &cabinets);
    void setCabinetPostionEnabled(bool enabled);
    void sceneHaveChanged(QObject *scene);
    void slot_currScreenDataChanged();
    void slot_setCabinetAngle(qreal angle);
    void slot_showGroupProperty(GroupControl *group);
    void slot_showMultipleGroupProperty(bool multi);

    void setCabinetPropertyVisible(bool visible);
    void setGroupPropertyVisible(bool visible);
    void setCanvasPropertyVisible(bool visible);
    // The current screen's name (its tab text when unnamed) to the canvas
    // panel and, withGamut, to the colour gamut panel.
    void setScreenNameInCanvasProperty(bool withGamut = false);
    void setCabinetTestDisplayVisible(bool visible);
    void setAdvancePropertyVisible(bool visible);
    void allPropertyHide();
    void slot_cabinetAdvanceHeight(int height);

    // Edits from the cabinet panel.
    void on_cabinetPostionXValueChanged(int x);
    void on_cabinetPostionYValueChanged(int y);
    void on_cabinetPositionAngleValueChanged(double angle);
    void slot_cabinetEditValue(int value);
    void on_resetCabinetPosition() {}
    void slot_cabinetCenterPositionXValueChanged(double x);
    void slot_cabinetCenterPositionYValueChanged(double y);
    void slot_cabinetRotatePoint(int point);

    // Edits of the group fields.
    void slot_groupPositionXValueChanged(int x);
    void slot_groupPositionYValueChanged(int y);
    void slot_groupAngleValueChanged(double angle);
    void slot_groupsEditValue(int value);
    void slot_groupCenterPositionXValueChanged(double x);
    void slot_groupCenterPositionYValueChanged(double y);
    void slot_groupRotatePoint(int point);
    void slot_groupNameChanged(const QString &name);
    void slot_groupColorChanged(const QColor &color);

    // Mapping positions.
    void setMappingPos(const QList<CabinetInfo *> &cabinets);
    void slot_modifyXmapPosition(int x);
    void slot_modifyYmapPosition(int y);
    void calculatMapingPosition(int xFlag, int yFlag);
    // After a project is loaded: the frames of the device take the stored offsets.
    void updateScreenOffsetInCurDevice(DeviceBaseInfo *device, const QList<StoredScreenOffset> &records);
    // The mapping position of the current screen's selected cabinets, shown again.
    void showMappingOfSelection();

private:
    ScreenScene *currentScene() const;
    void applyHeight();

    ScreenEditorArea *m_editor;
    CabinetPropertyPanel *m_cabinet = nullptr;
    CanvasPropertyPanel *m_canvas = nullptr;
    bool m_canvasShown = false; // the first page then reads "画布"
    // The receiving card whose information the cabinet panel shows.
    QString m_cardShown;
    QPointer<QWidget> m_container;
    bool m_online = false;
    bool m_mappingEditable = false;
    bool m_mappingRefreshQueued = false;
    int m_baseHeight = 0;
    int m_currentHeight = 0;
};
