/*
 * Declares the frame that shows one device's diagram and switches between its source and backup
 * views. A device is set first, then initData or updateData draws it; the two slots change the
 * view and call initData themselves. m_device is the widget's own copy, while the relation and
 * device lists borrow store pointers that are dropped after a redraw.
 */
#pragma once

#include "devicewidget.h"
#include "monitorview_export.h"

#include <QFrame>
#include <QList>

class BackInfoModelData;
class DeviceModelData;
class DeviceScene;
class MonitorStoreController;
class QGraphicsView;

// The device diagram of the device picked in the real-time monitor's device
// panel: its input sources, or its output ports with their backup relations.
class MONITORVIEW_EXPORT DeviceSourceAndPortInfoWidget : public QFrame
{
    Q_OBJECT
public:
    explicit DeviceSourceAndPortInfoWidget(MonitorStoreController *controller, QWidget *parent = nullptr);
    ~DeviceSourceAndPortInfoWidget() override;

    void initData();
    void updateData();
    void initSource();
    void initBackUp();
    // 2 no backup, 1 regular, 0 irregular.
    int getHotBackupMode();
    static bool isBackupInner(const BackInfoModelData *relation);
    void setDeviceModelData(DeviceModelData *device);
    // Null until setDeviceModelData has received a device. The widget keeps ownership.
    DeviceModelData *getDeviceModelData() const { return m_device; }
    // Sets the flag alone; the picture follows at the next initData or updateData.
    void setCurrentTabIsSource(bool source) { m_isSourceView = source; }
    void updateLanguage();

    DeviceWidgetState currentState() const { return m_state; }
    DeviceScene *deviceScene() const { return m_scene; }
    QGraphicsView *graphicsView() const { return m_view; }

public slots:
    void slot_inputSourceBtnClicked();
    void slot_backUpBtnClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void redraw();
    void setViewSizedRect();

    MonitorStoreController *m_controller = nullptr;
    QGraphicsView *m_view = nullptr;
    DeviceScene *m_scene = nullptr;
    // Written by initSource and initBackUp, and read on resize to size the scene.
    DeviceWidgetState m_state = StateNoBackup;
    DeviceModelData *m_device = nullptr;
    QList<BackInfoModelData *> m_deviceRelations;
    bool m_isSourceView = true;
    QList<DeviceModelData *> m_portDevices;
    int m_outerSceneHeight = 300;
    int m_outerRightMargin = 30;
};
