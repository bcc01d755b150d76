#pragma once

#include "shell/areas.h"
#include "shell/windowframe.h"

#include "hwaccessorresdata.h"
#include "hwscreendataaccessor.h"
#include "screendataconvertor.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class DeviceBaseInfo;
class DeviceControl;
class DeviceDataAdapter;
class HWScreenTPDOAccessor;
class ResultDataOfDevice;
class ScreenEditorArea;
class ScreenInfPublisher;
class ScreenScene;
class SceneView;

// The main window's sending to the hardware: the send command with its
// checks (connected devices, port conflicts, backup ports, port loads), the
// screen data of every device, the montage reset and the result step with the
// DVI offsets; the save-to-flash command; the real-time send after edits; and
// reloading the screens stored in the cards into the editor. Hardware writes
// pause the monitoring server (MonitorPause) until they end, on every path.
class ScreenSendArea : public QObject, public HardwareArea
{
    Q_OBJECT
public:
    ScreenSendArea(WindowFrame *window, DeviceList *devices, ScreenEditorArea *editor,
                   DeviceDataAdapter *adapter, ScreenInfPublisher *publisher);
    ~ScreenSendArea() override;

    // ---- HardwareArea
    bool sendToHardware() override;
    bool saveToHardware() override;
    // Sending only: hot backup, mapping, factory reset and the beacon are
    // their own areas', gathered beside this one (HardwareCommands).
    bool hotBackup() override { return false; }
    bool mapping() override { return false; }
    bool factoryReset() override { return false; }
    bool beacon() override { return false; }

    // ---- seams for the steps other areas own. Each is optional.
    // The backup-port check of the screens to send; false refuses the send
    // (the check shows its own message).
    using BackupPortCheck = std::function<bool(const QList<ScreenDataInEditZone *> &zones)>;
    void setBackupPortCheck(BackupPortCheck check) { m_backupPortCheck = std::move(check); }
    // Whether receiving-card configuration files exist for these cabinets
    // of the send (copies the send owns until it ends).
    using ReceivingFilesCheck = std::function<bool(const QList<CabinetInfo *> &cabinets)>;
    void setReceivingFilesCheck(ReceivingFilesCheck check) { m_receivingFilesCheck = std::move(check); }
    // The hot-backup step after the screen data. It must call done exactly
    // once; softSpaceMap() stays valid until then.
    using ChainContinuation = std::function<void(std::function<void(bool ok)> done)>;
    void setChainAfterScreenData(ChainContinuation chain) { m_chain = std::move(chain); }
    // The receiving-card steps after the hot-backup step, whatever its
    // result: colour values, cabinet information and, with sendFiles, the
    // receiving-card packages. It must call done exactly once; softSpaceMap()
    // stays valid until then. The send reports failure when either step failed.
    using CardChain = std::function<void(bool sendFiles, std::function<void(bool ok)> done)>;
    void setCardChain(CardChain chain) { m_cardChain = std::move(chain); }
    // Devices were just matched: the next send asks whether the
    // receiving-card packages go out.
    void setAskRcvFiles(bool ask) { m_askRcvFiles = ask; }
    // The user chose to send the receiving-card packages; cleared when the
    // receiving-card steps of a send end.
    bool sendRcvFiles() const { return m_sendRcvFiles; }
    // The cabinets of the running send, per device (copies; empty between sends).
    QList<CabinetInfo *> sendCabinets() const;

    // ---- the send command and its parts
    void on_sendToHW();
    void on_saveToHW();
    QList<ScreenDataInEditZone *> getScreenDataList(const QList<DeviceBaseInfo *> &devices, bool &conflict) const;
    bool GetDeviceScreenParam(QMap<DeviceBaseInfo *, ScreenData *> &map);
    void getScreenInfoOfPort(const QList<ScreenDataInEditZone *> *zones);
    QStringList portKeys() const { return m_lsPortKey; }
    static QList<int> differentElements(QList<int> values);
    // Port name, device index and port index, the indexes as signed 8-bit
    // numbers, joined with "-" so that (1, 11) and (11, 1) differ.
    static QString portKey(const QString &portName, int deviceId, int portIndex);

    bool isBeyondPortMaxLoadingPixels();
    QString beyondDevKey() const { return m_beyondDevKey; }
    int beyondPort() const { return m_beyondPort; }
    QString loadQuestionText() const;

    // ---- DVI offsets
    QPoint changeCurrDeviceDviOffset(DeviceControl *frame);
    void sendDeviceDVIOffset(QPoint offset, DeviceBaseInfo *device);
    QPoint GetDeviceDviOffset(DeviceBaseInfo *device) const;
    void updateAllScreenOffset(bool zonePosition);
    // A project was loaded: its frames go to the screen offsets stored in
    // their cabinets, and the next send's chain sends its colour values.
    void projectLoaded();
    // A device frame left its edit mode: its offset is taken and, for an
    // online device of a rotating model, written to the card.
    void slot_deviceEnterEditMode(DeviceControl *frame, bool entering);

    void NotifySendScreenResult(bool ok);

    // ---- colour values of the chain
    // The values of one colour-value step, in the cards' order.
    enum enum_sendDataType { GlobalBrightness = 0, RedBrightness = 1, GreenBrightness = 2, BlueBrightness = 3,
                             Gamma = 4 };
    // Sends one colour value of the screen at the index; the colour-value
    // step's own (it goes on to the cabinet information past the last screen).
    using ColourStep = std::function<void(int screenIndex, enum_sendDataType value)>;
    void setColourStep(ColourStep step) { m_colourStep = std::move(step); }
    // Set when a project was loaded; the cabinet information step, the
    // window's close and the next project clear it.
    void setSendColour(bool on) { m_sendColour = on; }
    bool sendColour() const { return m_sendColour; }
    void setColourScreenIndex(int index) { m_colourScreenIndex = index; }
    int colourScreenIndex() const { return m_colourScreenIndex; }
    // The value just passed over starts the next one.
    void sendNextData(enum_sendDataType passed);
    bool isSending() const { return m_sending; }
    const SoftSpaceScreenMap &softSpaceMap() const { return m_softSpaceMap; }
    // The screens last sent to or read from the hardware.
    const QList<ScreenDataInEditZone *> &validHWScreenData() const { return m_validScreens; }
    void saveValidHWScreenData(const QList<ScreenDataInEditZone *> &zones);
    // The window closed its project: the copy goes with it (a copy of every
    // cabinet sent); the next send or read-back makes a new one.
    void releaseValidHWScreenData() { saveValidHWScreenData({}); }

    // ---- real-time sending
    // Connects every screen's change report to the real-time send; call
    // after screen tabs were added.
    void watchScenes();
    void cabinetChangeTPDO();
    bool isRealTimeRunning() const { return m_tpdo != nullptr; }

    // ---- reloading the hardware's screens
    void reloadScreenDataInDevice();
    // One screen tab per stored screen; an empty list changes nothing.
    void structureScreen(const QList<ScreenDataInEditZone *> &screens);

signals:
    // The result step ran (tests and the window's status follow it).
    void signal_sendFinished(bool ok);
    void signal_saveFinished(bool ok);
    void signal_realTimeFinished(bool ok);

private slots:
    void completeScreenDataAccessor(QList<DataSendRes *> failures, bool ok);
    void readBackInTurns();
    void slot_sendScreenDataComplete(void *accessor, bool ok);
    void slot_currScreenDataChanged();
    void slot_deviceResult(void *sender, ResultDataOfDevice *result);

private:
    QWidget *parentWidget() const;
    QList<SceneView *> views() const;
    QList<DeviceBaseInfo *> currentDevices() const;
    QList<DeviceBaseInfo *> onlineDevices() const;
    bool isOnline() const;
    void showProgress(const QString &text);
    void hideProgress();
    void releaseSendMaps();
    void continueAfterMontage();
    void continueAfterHotBackup(bool hotBackupOk);
    void endSend(bool ok);
    void publishStoredScreens();
    void endSave(bool ok);
    void setHighSpeed(bool on);

    HookPointer<WindowFrame> m_window;
    HookPointer<DeviceList> m_devices;
    ScreenEditorArea *m_editor = nullptr;
    QPointer<DeviceDataAdapter> m_adapter;
    QPointer<ScreenInfPublisher> m_publisher;

    BackupPortCheck m_backupPortCheck;
    ReceivingFilesCheck m_receivingFilesCheck;
    ChainContinuation m_chain;
    CardChain m_cardChain;
    ColourStep m_colourStep;
    bool m_sendColour = false;
    int m_colourScreenIndex = 0;

    // One send at a time; its maps are the send's own.
    bool m_sending = false;
    bool m_sendAfterRealTime = false;
    SoftSpaceScreenMap m_softSpaceMap;
    // The screens the cards hold once the software space was written, as a
    // read gives them back; published when the send ends.
    SoftSpaceScreenMap m_storedScreens;
    // The cards of m_softSpaceMap whose screens are still to be taken back.
    QList<DeviceBaseInfo *> m_readBackQueue;
    // The screen data run under way; it deletes itself once it reported.
    QPointer<HWScreenDataAccessor> m_accessor;
    QMap<DeviceBaseInfo *, ScreenData *> m_screenDataMap;
    QList<DeviceBaseInfo *> m_sendDevices; // copies, the keys of m_screenDataMap
    bool m_askRcvFiles = false;
    bool m_sendRcvFiles = false;
    QStringList m_lsPortKey;
    QString m_beyondDevKey;
    QString m_beyondPortName;
    int m_beyondDeviceId = 0;
    int m_beyondPort = 0;
    QList<ScreenDataInEditZone *> m_validScreens;

    // Save to flash: the results still awaited and a deadline.
    bool m_isWaitingResult = false;
    bool m_senderSaved = false;
    bool m_receiverSaved = false;
    QTimer m_saveDeadline;

    // Real-time send: one run at a time; reports during a run make one more.
    HWScreenTPDOAccessor *m_tpdo = nullptr;
    bool m_tpdoPending = false;
    QList<DeviceBaseInfo *> m_tpdoDevices; // copies, the run's keys
};
