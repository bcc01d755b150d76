/*
 * Keeps the state that the tool-bar slots, host requests and apply reports share. A host request
 * takes two steps: slot_dataChanged stores its text in m_strDeviceInfo, then
 * slot_sendResults(true) has deserializeSendCardParas parse that text and starts the apply, so the
 * text must arrive first. Saving goes the other way: slot_saveMainForm takes the current device's
 * identity and the offline set's values and writes both to the configuration file. Apply reports
 * go to slot_NotifyCompletedApply, which keeps the latest one and drives the progress dialog, the
 * message boxes and the trace.
 */
#pragma once

#include "adaptersettingthread.h"
#include "installpaths.h"
#include "applytypes.h"
#include "capabilitylookup.h"
#include "devicebaseinfo.h"
#include "toveldialogprocessing.h"
#include "helpabout.h"
#include "signalfiles.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>

class DeviceCapability;
class QMouseEvent;
class QTranslator;
class QVBoxLayout;
class SerializeToXML;

namespace Tovel {

class BrowseFnKeysWidget;
class BrowseSourceWidget;
class DeviceSendCardAssociateBase;
class DeviceSendCardParas;
class Dialog_Processing;
class MainBrowseWidget;
class MainStatusBar;
class MainToolBar;
class TovelMainWindow;
class addDeviceDialog;
class helpAbout;

// The central window of the controller plug-in: owns the capability records,
// the parameter model and the panes; runs the tool-bar commands, reports
// apply results and exchanges offline parameters with the host.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    MainWindow(const QList<DeviceBaseInfo> &devices, bool standAlone, QWidget *parent = nullptr);
    ~MainWindow() override;

    QWidget *statusWidget() const;
    MainToolBar *getMainToolBar() const { return m_pMainToolBar; }
    MainBrowseWidget *getMainBrowseWidget() const { return m_pMainBrowseWidget; }
    MainStatusBar *getMainStatusBar() const { return m_pMainStatusBar; }
    // Null once the dialog has been destroyed, because the member behind it is a QPointer; the
    // plain pointer handed out does not follow a later deletion.
    Dialog_Processing *processingDialog() const { return m_pProcessingDialog; }
    void setWindowMainTovel(TovelMainWindow *window);
    void initMainWidget();
    // The top-level window was shown: the refresh of the first read shows
    // its progress now when it still runs.
    void windowShown();

    void updateLanguage();
    void updateWidgetUI();
    void setMonitorThresholdBtnIsVisible(bool visible);
    void setMirrorFlipBtnIsVisible(bool visible);
    void setBackupBtnIsVisible(bool visible);

    // Offline parameters in the plug-in configuration file.
    bool getDeviceInfo(QObject *root, SerializeToXML serializer);
    // False when a host request was refused (answered "TovelSendFail").
    bool deserializeSendCardParas(bool fromHost);
    // May be empty, in which case slot_saveMainForm reports that there is nothing to save and
    // writes no file.
    static QString configFilePath();

    const CapabilityMap &capabilityMap() const { return m_deviceCapabilityMap; }
    // Hands out the widget's own model, not a copy: a change made through the reference is seen by
    // the other users of the model.
    DeviceModelMap &parasModel() { return m_deviceParasModel; }
    DeviceSendCardParas *currentParas() const { return m_pCurDeviceParas; }
    DeviceCapability *currentCapability() const { return m_pCurCapability; }
    DeviceSendCardParas *lastParas() const { return m_pLastDeviceParas; }
    bool deviceReady() const { return m_bDeviceReady; }
    QString currentLanguage() const { return m_strCurLanguage; }
    // The latest report, whether running or ended. It is stored before the tag is checked, so it
    // can carry a tag that has no title and was never displayed.
    ST_OperationRes lastOperationRes() const { return m_lastOperationRes; }
    // The request text as slot_dataChanged received it. A host request needs the form "[12,COM3]",
    // which gives model 12 and port COM3; other text is refused when it is parsed.
    QString deviceInfoText() const { return m_strDeviceInfo; }
    QPointer<helpAbout> aboutDialog() const { return m_pAboutDialog; }

    // "<program folder>/TovelRC/"; tests point it elsewhere.
    static QString resourceFolder();
    // The plug-in's translations.
    static QString languageFolder();
    static void setResourceFolderForTesting(const QString &folder);
    // Starts or joins the device server; tests replace it.
    using ServerStarter = std::function<void(const QString &path, bool standAlone)>;
    static void setServerStarterForTesting(ServerStarter starter);
    // How long the first refresh dialog may stay without a device list.
    static void setRefreshDeadlineMsForTesting(int ms);

signals:
    void sigKeyPress(int key);
    void sigKeyRelease(int key);
    void signal_versionError(const QList<qreal> &lsVersion, bool bDeviceOK);
    // Carries the message of each running backup report, then "-1" if the backup ends in failure.
    // A successful ending sends nothing through this signal.
    void signal_updateBackupUI(const QString &text);
    void signal_updateRestoreUI(const QString &text);
    // Tells whether the file was written. It is not emitted when the save stops early for lack of
    // a device, an offline set or a path.
    void signal_isSaveFile(bool flag);

public slots:
    void slot_reconnectMainForm();
    void slot_syncMainForm();
    void slot_refreshMainForm();
    // The parameter type is spelled with its namespace because moc records it as written, and
    // string-based or queued connections match it by that name.
    void slot_refreshCurrentDeviceChange(Tovel::DeviceSendCardParas *paras);
    void slot_solidfyMainForm();
    void slot_firmWareUpdate();
    void slot_monitorThreshold();
    void slot_mirrorFlip();
    void slot_backup();
    void slot_restore();
    void slot_test();
    void slot_About();
    void slot_fnConfiguration();
    void slot_inputHotBackUp();
    void slot_addDeviceMainForm();
    void slot_addDevice(const QStringList &models);
    void slot_CurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
    void slotCurrentDeviceChangeFailed(Tovel::DeviceSendCardAssociateBase *selection);
    void slot_leftShrink();
    void slot_downShrink();
    void slot_rightShrink();
    void slot_mousePressInBorder(QMouseEvent *event);
    void slot_mouseMoveInBorder(QMouseEvent *event);
    void slot_mouseReleaseInBorder(QMouseEvent *event);
    void slotDialogprocessclose();
    void slot_languageChanged(const QString &language);
    void slot_NotifyDeviceAdd(const QString &devices);
    // Called for running reports as well as endings, in spite of its name; m_bRunning tells them
    // apart.
    void slot_NotifyCompletedApply(Tovel::ST_OperationRes operationRes);
    void slot_undescribedController(int model, const QString &version);
    // Updates the entry whose model, device index and port match the current device, or adds a new
    // entry. Entries of other devices stay in the file.
    void slot_saveMainForm();
    // False is only logged. With true, a missing configuration file is answered as done; otherwise
    // the adapter's list is cleared before the entries are read into it, and the apply starts only
    // if reading was not refused.
    void slot_sendResults(bool res);
    // Only stores the text and writes the resume answer; no parameters are read or sent until
    // slot_sendResults.
    void slot_dataChanged(const QString &data);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void initDeviceVersionSurpport();
    void init();
    void buildUI();
    void loadDevicesCapabilityFromXML();
    void loadDevicesDatasFromHardware();
    template<class Dialog>
    void runToolDialog(bool translate, DeviceCapability *capability, DeviceSendCardParas *paras);
    bool windowVisible() const;
    void showProcessing();
    // A refused request is answered inside deserializeSendCardParas, so a caller that gets false
    // from it must not answer again.
    void answerHost(const QString &text);
    // True when the file was written since the stamp was taken.
    static bool freshWrite(const QString &path, QByteArray &stamp);

    CapabilityMap m_deviceCapabilityMap;
    DeviceModelMap m_deviceParasModel;
    DeviceCapability *m_pCurCapability = nullptr;
    DeviceSendCardParas *m_pCurDeviceParas = nullptr;
    DeviceSendCardParas *m_pLastDeviceParas = nullptr;
    bool m_bStandAlone = false;
    MainToolBar *m_pMainToolBar = nullptr;
    MainBrowseWidget *m_pMainBrowseWidget = nullptr;
    MainStatusBar *m_pMainStatusBar = nullptr;
    QVBoxLayout *m_pMainLayout = nullptr;
    QSize m_availableSize;
    BrowseFnKeysWidget *m_pFnKeysDialog = nullptr;
    BrowseSourceWidget *m_pSourceDialog = nullptr;
    addDeviceDialog *m_pAddDeviceDialog = nullptr;
    // Guarded, since the dialog can be destroyed while reports still arrive; test it before each
    // use.
    QPointer<Dialog_Processing> m_pProcessingDialog;
    ST_OperationRes m_lastOperationRes;
    QPointer<helpAbout> m_pAboutDialog;
    bool m_bLeftShrink = true;
    bool m_bDownShrink = true;
    bool m_bRightShrink = true;
    bool m_bFirstLanguage = true;
    bool m_bRefreshPending = false;
    QString m_strRefreshText;
    QString m_strCurLanguage;
    // While this is null, windowVisible is false and showProcessing does nothing.
    TovelMainWindow *m_pTopWindow = nullptr;
    QMap<int, double> m_mapMinVersion;
    TovelWatcher m_tovelWatcher;
    DeviceInfoWatcher m_deviceInfoWatcher;
    // Overwritten by each slot_dataChanged, so only the latest request text can be parsed.
    QString m_strDeviceInfo;
    QByteArray m_tovelStamp;
    QByteArray m_deviceInfoStamp;
    bool m_bDeviceReady = false;
    bool m_bVersionOk = false;
    int m_statusBarHeight = 25;
    QTranslator *m_pTranslator = nullptr;
    QMetaObject::Connection m_refreshConnection;
};

} // namespace Tovel
