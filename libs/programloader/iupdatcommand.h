#pragma once

#include "datapackage.h"
#include "programloader_export.h"
#include "programloaderdefines.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class EventArgs;
class IOrvServerBaseProxy;
class PackageBase;

namespace KV {
namespace KLoad {

// The step record the engine hands to a command.
struct PROGRAMLOADER_EXPORT COMMANDCONFIG
{
    int m_updataAllFileLength = 0;   // bytes of all program files of the load
    int m_currentSendFileLength = 0; // bytes of the program files before the current one
    int m_fileCount = 0;
    int m_selectFileIndex = 0;
    bool m_reserved = false;
    int m_processCode = 12;
    CommandConfig m_cmdConfig;
};

// The tag texts; every request of a load carries one, and a completion is
// judged by the tag its reply carries.
class PROGRAMLOADER_EXPORT PackageTagInfo : public QObject
{
public:
    PackageTagInfo() = default;
    ~PackageTagInfo() override;

    const QString StartSpecialPack_Tag = QStringLiteral("StartSpecialPack_Tag");
    const QString EndSpecialPack_Tag = QStringLiteral("EndSpecialPack_Tag");
    const QString SenderRestart_Tag = QStringLiteral("SenderRestart_Tag");
    const QString SenderForeReset_Tag = QStringLiteral("SenderForeReset_Tag");
    const QString SenderMCURestart_Tag = QStringLiteral("SenderMCURestart_Tag");
    const QString SenderMCUHandshake_Tag = QStringLiteral("SenderMCUHandshake_Tag");
    const QString SenderNoForeReset_Tag = QStringLiteral("SenderNoForeReset_Tag");
    const QString SendFileData_Tag = QStringLiteral("SendFileData_Tag");
    const QString SendFileDataEnd_Tag = QStringLiteral("SendFileDataEnd_Tag");
    const QString SendFileCount_Tag = QStringLiteral("SendFileCount_Tag");
    const QString SendFileLength_Tag = QStringLiteral("SendFileLength_Tag");
    const QString SendFileLengthTemp_Tag = QStringLiteral("SendFileLengthTemp_Tag");
    const QString SendFileType_Tag = QStringLiteral("SendFileType_Tag");
    const QString OverallVersionAndRemark_Tag = QStringLiteral("OverallVersionAndRemark_Tag");
    const QString ScannerFPGASave_Tag = QStringLiteral("ScannerFPGASave_Tag");
    const QString ScannerFPGARestart_Tag = QStringLiteral("ScannerFPGARestart_Tag");
    const QString ScannerMCUSave_Tag = QStringLiteral("ScannerMCUSave_Tag");
    const QString ScannerMCURestart_Tag = QStringLiteral("ScannerMCURestart_Tag");
    const QString ScannerFontSave_Tag = QStringLiteral("ScannerFontSave_Tag");
    const QString IsCommonCmd_Tag = QStringLiteral("IsCommonCmd_Tag");
};

// One step of a load. The engine creates one per step, calls SetPara,
// setPackMacSize and UpdateStep, and waits for signal_updateEnd, which a
// command emits at most once.
class PROGRAMLOADER_EXPORT IupdatCommand : public QObject
{
    Q_OBJECT
public:
    IupdatCommand();
    ~IupdatCommand() override;

    void SetPara(IOrvServerBaseProxy *proxy, const KV::KCDEFINE::load_DeviceBase &device,
                 KV::KCDEFINE::enum_DeviceType deviceType, bool fileAddrNoIncrease, const QString &filePath,
                 int deviceIndex, bool broadcast);
    void setPackMacSize(int size) { m_packMaxSize = size; }
    virtual void UpdateStep(COMMANDCONFIG &cmdcfg) = 0;
    void setBExit(bool stop) { m_bExit = stop; }
    bool isExit() const { return m_bExit; }
    // Waits about ms milliseconds in a local event loop. A second wait while
    // one runs returns at once.
    void delayTimeout(int ms);
    // The engine let go of this command: nothing it still receives has any
    // effect, nothing more is reported.
    void abandon() { m_finished = true; }
    // Ends exclusive mode with the default row (used when a load is torn down).
    void endExclusiveMode();

    // Data bytes of a row's Data text: items split at "-", each read as a
    // decimal number (0 when it is not one), low 8 bits each.
    static QByteArray dataBytes(const QString &text);

signals:
    void signal_updateEnd(bool bret, KV::KCDEFINE::en_load_Error_type errType);
    void signal_updatePercent(KV::KCDEFINE::st_updataProcess process);

public slots:
    void slot_cmdNotifyEvent(void *sender, PackageBase *e);
    void on_completeConnectAllController(void *sender, EventArgs *e);
    void slot_timeout_recconnect();
    void slot_timeout_doThing();
    void slot_doNext();

protected:
    // Each returns false when the proxy refused the request; the step has
    // then already ended with (false, 4).
    bool writeupdateSpecialPack(const COMMANDCONFIG &cmdcfg, const QByteArray &data, const QString &tag);
    bool writeupdateFileType(const QString &tag, const COMMANDCONFIG &cmdcfg, const QByteArray &data);
    bool writeupdateSpecialPackToData(const QString &tag, int timeOut, int specialPackId, unsigned int address,
                                      const QByteArray &data);
    bool RequestSpecialPackeCommand(const QString &tag, const COMMANDCONFIG &cmdcfg);

    // What a completed write means, by its tag.
    virtual void handleWriteCompletion(const QString &tag, bool success);
    // Reports the end of the step once; later calls do nothing.
    void reportEnd(bool bret, KV::KCDEFINE::en_load_Error_type errType);
    // Ends exclusive mode with the row's values.
    void endExclusiveMode(const COMMANDCONFIG &cmdcfg);
    void armTimer(int ms, void (IupdatCommand::*slot)());
    bool isLastFile(const COMMANDCONFIG &cmdcfg) const;
    // Asks the proxy for connect-all once; the completion continues the handshake.
    void requestConnectAll();
    bool finished() const { return m_finished; }

    COMMANDCONFIG m_cmdcfg;
    IOrvServerBaseProxy *m_proxy = nullptr;
    KV::KCDEFINE::load_DeviceBase m_device;
    KV::KCDEFINE::enum_DeviceType m_deviceType = KV::KCDEFINE::FirstScaleDevice;
    QString m_filePath;
    bool m_isBroadcast = false;
    bool m_isFileAddrNoIncrease = false;
    QByteArray m_sendData;
    int m_retryCount = 0;
    int m_deviceIndex = 0;
    bool m_bExit = false;
    bool m_fileLoaded = false;
    QByteArray m_fileData;
    int m_packMaxSize = 512;
    int m_fileLength = 0;
    int m_sendOffset = 0;
    PackageTagInfo m_tagInfo;

private:
    bool m_finished = false;
    bool m_waiting = false;
    int m_connectAttempt = 0;
};

} // namespace KLoad
} // namespace KV
