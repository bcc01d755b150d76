#pragma once

#include "baredialog.h"
#include "hotbackuptypes.h"

#include <QList>
#include <QMap>
#include <QSet>

#include <functional>

class DeviceBaseInfo;
class DeviceCapability;
class DeviceItemWidget;
class Dialog_Processing;
class HotBackupView;
class LabelEx;
class PushButtonEx;
class QFrame;
class QLabel;
class QScrollArea;
class QTimer;
class QToolButton;
class QVBoxLayout;

// The graphical hot-backup editor: the device list on the left, the edit
// area with device cards on the right, a tool bar above and the buttons that
// hand the relations back below.
//
// Use from the sending workflow: construct, setLsWithScreen, setIsOnLineMode,
// setDevStateAndPortLinkState, setPortStateReader, then setDeviceData; show;
// take the result from signal_backInfoData (its lists and records pass to the
// receiver) and end on signal_closeWindows.
class GraphicalHotBackup : public OrvantaSpace::BareDialog
{
    Q_OBJECT
public:
    // Starts reading the live port states of the devices; the answer goes to
    // the callback once, on the user-interface thread. False when no read
    // could start.
    using PortStateReader =
        std::function<bool(const QList<DeviceBaseInfo *> &devices, std::function<void(PortLinkStateMap)> answer)>;

    explicit GraphicalHotBackup(QWidget *parent = nullptr);
    ~GraphicalHotBackup() override;

    void setLsWithScreen(const QList<QString> &keys) { m_lsWithScreen = keys; }
    QList<QString> getLsWithScreen() const { return m_lsWithScreen; }
    void setIsOnLineMode(bool online);
    bool isOnLineMode() const { return m_isOnLineMode; }
    void setDevStateAndPortLinkState(DeviceRoleMap &roles, PortLinkStateMap &states);
    void setPortStateReader(PortStateReader reader) { m_portStateReader = std::move(reader); }
    // How long a port-state read may take per device before the editor stops
    // waiting for it (the read's own time-outs, 5 s, 3 s and 3 s, and a margin).
    static constexpr int PortStateDeadlinePerDeviceMs = 12000;
    void setPortStateDeadlinePerDevice(int ms) { m_deadlinePerDevice = ms; }
    void setDeviceData(QList<DeviceBaseInfo *> devices, HotBackupRelationMap relations, DeviceCapability *capability,
                       bool unused);
    void resetScrollBarPos();
    void updateLanguage();
    void clearLsDeviceItemWidget();
    static DeviceBaseInfo *getDeviceBaseInfo(const QList<DeviceBaseInfo *> &devices, int deviceIndex);
    DeviceItemWidget *getCurrDeviceItemOnLeft(DeviceBaseInfo *device) const;
    void refreshPortstate();

    // The conversion between relation records and the edit area.
    void getComAllDev();
    void updateDeviceItemState();
    void getUpdateEditAreaData(bool unused);
    void getSendBackInfo();

    HotBackupView *view() const { return m_view; }
    QList<DeviceItemWidget *> deviceItems() const { return m_lsDeviceItemWidget; }
    QFrame *listFrame() const { return m_listFrame; }
    QMap<DeviceBaseInfo *, DeviceBaseInfo *> devicePairs() const { return m_mapBackupInfoOuter; }
    QSet<DeviceBaseInfo *> linkedDevices() const { return m_mapBackupInfoOuterAdvance; }
    HotBackupRelationMap portLinks() const { return m_backInfoMap; }
    DeviceRoleMap roles() const { return m_devMStypeMap; }
    QToolButton *zoomInButton() const { return m_zoomInBtn; }
    QToolButton *zoomOutButton() const { return m_zoomOutBtn; }
    QToolButton *oneToOneButton() const { return m_oneBtn; }
    QToolButton *fitButton() const { return m_fitBtn; }
    QToolButton *clearDevicesButton() const { return m_clearDeviceBtn; }
    QToolButton *clearDataButton() const { return m_clearDataBtn; }
    QToolButton *refreshButton() const { return m_refreshBtn; }
    PushButtonEx *applyButton() const { return m_applyBtn; }
    PushButtonEx *confirmButton() const { return m_confirmBtn; }
    PushButtonEx *saveButton() const { return m_saveBtn; }
    PushButtonEx *cancelButton() const { return m_cancelBtn; }
    PushButtonEx *modeButton() const { return m_modeBtn; }
    bool isReadingPortStates() const { return m_reading; }

public slots:
    void slot_refreshBtnClicked();
    void slot_zoomOutBtnClicked();
    void slot_zoomInBtnClicked();
    void slot_onePastOneBtnClicked();
    void slot_fitInBtnClicked();
    void slot_clearDeviceBtnClicked();
    void slot_clearDataBtnClicked();
    void slot_modeSwitchBtnClicked();
    void slot_addDeviceItem(DeviceBaseInfo *device);
    void slot_deviceItemHasAdded(DeviceBaseInfo *device);
    void slot_deviceItemAddCanceled(DeviceBaseInfo *device);
    void slot_deviceitemClosed(DeviceBaseInfo *device);
    void slot_applyBtnClicked();
    void slot_confirmBtnClicked();
    void slot_saveBtnClicked();
    void slot_scaleChanged();
    void slot_getPortLinkStateMap(PortLinkStateMap &states);
    void accept() override {}
    void reject() override;

signals:
    void signal_modeSwitchBtnClicked();
    void signal_clearEditAreaWidget();
    void signal_backInfoData(QMap<QString, QList<BackInfo *> *> backInfoMap,
                             QMap<DeviceBaseInfo *, enumDevMStypeReult> devMStypeMap);
    void signal_closeWindows();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void init();
    void buildUI();
    void setTitleButtonTips();
    QFrame *buildToolBar();
    QFrame *buildContentFrame();
    QFrame *buildLeftDeviceFrame();
    QFrame *buildRightEditArea();
    QFrame *buildNoteFrame();
    void buildBtnGroup();
    QToolButton *makeToolButton(const QString &imageBase, bool enabled);
    QLabel *makeSeparator();
    void releaseOwnedLists();
    DeviceBaseInfo *deviceOfPort(const QString &comName, int deviceIndex) const;

    bool m_isOnLineMode = true;
    QList<DeviceBaseInfo *> m_lsDevice;
    HotBackupRelationMap m_backInfoMap;
    DeviceCapability *m_deviceCapability = nullptr;
    QList<DeviceItemWidget *> m_lsDeviceItemWidget;
    QMap<QString, QList<DeviceBaseInfo *>> m_comAllDevMap;
    QMap<DeviceBaseInfo *, QList<BackInfo>> m_mapBackupInfoInner;
    QMap<DeviceBaseInfo *, DeviceBaseInfo *> m_mapBackupInfoOuter;
    QSet<DeviceBaseInfo *> m_mapBackupInfoOuterAdvance;
    QList<QString> m_lsWithScreen;
    DeviceRoleMap m_devMStypeMap;
    PortLinkStateMap m_portLinkStateMap;
    PortStateReader m_portStateReader;
    bool m_reading = false;
    int m_deadlinePerDevice = PortStateDeadlinePerDeviceMs;
    QTimer *m_readDeadline = nullptr;
    Dialog_Processing *m_processingDialog = nullptr;
    QString m_scrollBarStyle;
    // Lists this editor made while splitting the relations.
    QList<QList<BackInfo *> *> m_ownedLists;
    // Communication ports that held relations when handed in or out.
    QSet<QString> m_portsWithRelations;

    HotBackupView *m_view = nullptr;
    QFrame *m_listFrame = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QLabel *m_deviceTitle = nullptr;
    LabelEx *m_noteLabel = nullptr;
    QList<LabelEx *> m_legend;
    QLabel *m_hintLabel = nullptr;
    QLabel *m_refreshSeparator = nullptr;
    QToolButton *m_zoomInBtn = nullptr;
    QToolButton *m_zoomOutBtn = nullptr;
    QToolButton *m_oneBtn = nullptr;
    QToolButton *m_fitBtn = nullptr;
    QToolButton *m_clearDeviceBtn = nullptr;
    QToolButton *m_clearDataBtn = nullptr;
    QToolButton *m_refreshBtn = nullptr;
    PushButtonEx *m_modeBtn = nullptr;
    PushButtonEx *m_applyBtn = nullptr;
    PushButtonEx *m_confirmBtn = nullptr;
    PushButtonEx *m_saveBtn = nullptr;
    PushButtonEx *m_cancelBtn = nullptr;
};
