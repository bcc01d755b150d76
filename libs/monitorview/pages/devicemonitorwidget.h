/*
 * Declares the device list and the panel around it, which switches between that list and the
 * diagram of one device. Both work on the same controller pointer and read the send card model
 * through it when data is loaded. The owner of the panel calls initData to build the rows and
 * updataData to refresh them in place. The panel reports shrinking and refresh requests by
 * signals.
 */
#pragma once

#include "monitorview_export.h"

#include <QFrame>
#include <QList>

class ButtonWithLine;
class DeviceModelData;
class DeviceSourceAndPortInfoWidget;
class MonitorStoreController;
class PaintPushButton;
class PushButtonEx;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

// The list of sending devices of the device panel: a computer picture, a
// connector and one row per communication port with its devices' buttons.
class MONITORVIEW_EXPORT DeviceMonitorInfoWidget : public QFrame
{
    Q_OBJECT
public:
    // The controller is kept as a plain pointer and is not deleted here. It may be null: the data
    // methods then return without doing anything.
    explicit DeviceMonitorInfoWidget(MonitorStoreController *controller, QWidget *parent = nullptr);
    ~DeviceMonitorInfoWidget() override;

    void initData();
    void updateData();
    void updateLanguage();
    // Invalidates every button pointer handed out before. initData calls it on each rebuild.
    void deleteUI();
    void calContentHeight();

    // Returns a copy of the list, but the buttons still belong to the rows frame and live only
    // until the next rebuild.
    QList<ButtonWithLine *> deviceButtons() const { return m_deviceButtons; }
    // Also holds the icon button at the head of each port's row, which has no device set.
    QList<ButtonWithLine *> allButtons() const { return m_allButtons; }
    QFrame *rowsFrame() const { return m_rowsFrame; }
    QLabel *busLine() const { return m_busLine; }
    QLabel *connectorLine() const { return m_connectorLine; }

    // The class and tool tip a device's state gives its button.
    static QString statusClass(int status);
    static QString statusToolTip(int status);

public slots:
    void slot_buttonWithLineClicked();

signals:
    // Carries the device held by the clicked button, which can be null, so receivers have to check
    // it.
    void signal_buttonWithLineClicked(DeviceModelData *pSendCardPortModelData);

private:
    void buildUI();
    void styleDevice(ButtonWithLine *button, int status);

    MonitorStoreController *m_controller = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_connectorLine = nullptr;
    QLabel *m_busLine = nullptr;
    QFrame *m_rowsFrame = nullptr;
    // The layout of m_rowsFrame while rows exist, and null after deleteUI.
    QVBoxLayout *m_column = nullptr;
    int m_leftMargin = 40;
    int m_bottomMargin = 10;
    int m_pictureSpacing = 20;
    QList<ButtonWithLine *> m_deviceButtons;
    QList<ButtonWithLine *> m_allButtons;
    // Read once in the constructor and applied to each button separately.
    QString m_style;
};

// The lower area of the real-time page: the device list, or one device's
// diagram, a shrink button and the page's refresh button.
class MONITORVIEW_EXPORT DeviceMonitorWidget : public QFrame
{
    Q_OBJECT
public:
    explicit DeviceMonitorWidget(MonitorStoreController *controller, QWidget *parent = nullptr);
    ~DeviceMonitorWidget() override;

    void initData();
    void updataData();
    // Applies the shrunk or expanded look without changing isShrunk() or emitting
    // signal_shrinkBtnClicked; slot_bottomShrinkBtnClicked does all three.
    void setIsShrinkDown(bool shrink);
    void setDeviceSourceAndPortInfoWidgetVisible(bool visible);
    void updateLanguage();

    DeviceMonitorInfoWidget *infoWidget() const { return m_list; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    DeviceSourceAndPortInfoWidget *diagram() const { return m_diagram; }
    PaintPushButton *backUpButton() const { return m_backUpBtn; }
    PaintPushButton *inputSourceButton() const { return m_sourceBtn; }
    QToolButton *returnButton() const { return m_returnBtn; }
    QToolButton *shrinkButton() const { return m_shrinkBtn; }
    PushButtonEx *refreshButton() const { return m_refreshBtn; }
    bool isShrunk() const { return m_shrunk; }
    int detailMode() const { return m_detailMode; }

public slots:
    void slot_bottomShrinkBtnClicked();
    void slot_returnBtnClicked();
    void slot_buttonWithLineClicked(DeviceModelData *pDeviceModelData);
    void slot_backUpBtnClicked();
    void slot_inputSourceBtnClicked();

signals:
    void signal_shrinkBtnClicked(bool isShrink);
    // Emitted directly by a click on the refresh button; the panel itself reloads nothing on it.
    void signal_refreshRealTimeData();

private:
    void buildUI();
    // The refresh button is as wide as its text needs, at least 70.
    void setRefreshText();

    DeviceMonitorInfoWidget *m_list = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QToolButton *m_shrinkBtn = nullptr;
    QToolButton *m_returnBtn = nullptr;
    DeviceSourceAndPortInfoWidget *m_diagram = nullptr;
    PaintPushButton *m_backUpBtn = nullptr;
    PaintPushButton *m_sourceBtn = nullptr;
    QFrame *m_rightFrame = nullptr;
    PushButtonEx *m_refreshBtn = nullptr;
    bool m_shrunk = false;
    // 0 while the list is the current view, 1 while a device's diagram is. It keeps its value when
    // the panel is shrunk.
    int m_detailMode = 0;
    QString m_style;
    MonitorStoreController *m_controller = nullptr;
    // Serves as both the starting height and the minimum height of the expanded panel.
    int m_normalHeight = 200;
    int m_maxHeight = 340;
};
