#pragma once

#include "cabinetlib/addcabinetsdialog.h"
#include "project/projectconfig.h"

#include <QDialog>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class AdvancedDialog;
class DeviceBaseInfo;
class CabinetPalette;
class CabinetPropertyPanel;
class CanvasPropertyPanel;
class DeviceFrameEditing;
class MainWindow;
class MainWindowDevices;
class PropertyBinding;
class QAction;
class SceneView;
class ScreenEditorArea;

// The main window's editing: screen tabs wired to the window, the cabinet
// palette, the property binding, the device frames, the options dialog, the
// alignment dialog and the editing commands with their standard shortcuts.
class MainWindowEditing : public QObject
{
    Q_OBJECT
public:
    MainWindowEditing(MainWindow *window, ScreenEditorArea *editor, MainWindowDevices *devices);
    ~MainWindowEditing() override;

    // Puts the editing onto the window: one call after the editor is installed.
    static MainWindowEditing *install(MainWindow *window, ScreenEditorArea *editor, MainWindowDevices *devices);

    // The property panels plug in here (not owned); see propertypanels.h.
    void setPropertyPanels(CabinetPropertyPanel *cabinet, CanvasPropertyPanel *canvas);

    CabinetPalette *palette() const { return m_palette; }
    PropertyBinding *binding() const { return m_binding; }
    DeviceFrameEditing *frames() const { return m_frames; }
    AdvancedDialog *advancedDialog() const { return m_advanced; }
    QDialog *alignmentDialog() const { return m_alignment; }
    // undo, redo, copy, cut, paste, select all, delete
    QList<QAction *> editActions() const { return m_actions; }

    // A new project without connected cards: the cards the builder made, or
    // one card of the chosen model when it made none, become the drawer's;
    // the model with two coaxial outputs gets its port 1 as backup of port 0.
    void takeOfflineProject(const ScreenCreateParam &param, const QList<DeviceBaseInfo *> &made);
    // Where that relation goes (the window's hot-backup relations).
    std::function<void(const BackupMap &)> newProjectRelations;
    // The relation of a new project of the given card (empty for other models).
    static BackupMap offlineProjectRelations(const DeviceBaseInfo &device);
    // The screens read from the hardware are what the cards hold: the next
    // change-only send compares with them.
    static void handOverHardwareScreens(const QList<SceneView *> &views, const QList<DeviceBaseInfo *> &devices);

public slots:
    void slot_alignmentToolButtonClicked();
    void updateEditActions();

private:
    void createActions();
    void wireView(SceneView *view);
    void setControlsEnabled(bool enabled);

    QPointer<MainWindow> m_window;
    ScreenEditorArea *m_editor;
    MainWindowDevices *m_devices;
    CabinetPalette *m_palette = nullptr;
    PropertyBinding *m_binding = nullptr;
    DeviceFrameEditing *m_frames = nullptr;
    AdvancedDialog *m_advanced = nullptr;
    QPointer<QDialog> m_alignment;
    QPointer<AddCabinetsDialog> m_addCabinets;
    QList<QAction *> m_actions;
};
