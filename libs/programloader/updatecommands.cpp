#include "updatecommands.h"

#include "kivocurrencycommon.h"
#include "programloaderlog.h"

#include <QFile>
#include <QTimer>

#include <functional>
#include <safefile.h>

#include "cryptrc2.h"

namespace KV {
namespace KLoad {

using namespace KV::KCDEFINE;

StartSpecialPack_Command::~StartSpecialPack_Command() = default;
EndSpecialPack_Command::~EndSpecialPack_Command() = default;
DataBytesCommand::~DataBytesCommand() = default;
SenderRestart_Command::~SenderRestart_Command() = default;
SenderForeReset_Command::~SenderForeReset_Command() = default;
SenderMCURestart_Command::~SenderMCURestart_Command() = default;
SenderMCUHandshake_Command::~SenderMCUHandshake_Command() = default;
SendFileType_Command::~SendFileType_Command() = default;
SendOverallVersionAndRemark_Command::~SendOverallVersionAndRemark_Command() = default;
ScannerFPGASave_Command::~ScannerFPGASave_Command() = default;
ScannerFPGARestart_Command::~ScannerFPGARestart_Command() = default;
ScannerMCUSave_Command::~ScannerMCUSave_Command() = default;
ScannerMCURestart_Command::~ScannerMCURestart_Command() = default;
ScannerFontSave_Command::~ScannerFontSave_Command() = default;
IsCommonCmd_Command::~IsCommonCmd_Command() = default;
SenderNoForeReset_Command::~SenderNoForeReset_Command() = default;
SoftWareHandshake_Command::~SoftWareHandshake_Command() = default;
NoForceSoftWareHandshake_Command::~NoForceSoftWareHandshake_Command() = default;
SendFileCount_Command::~SendFileCount_Command() = default;
SendFileLength_Command::~SendFileLength_Command() = default;
SendFileData_Command::~SendFileData_Command() = default;

// The exclusive-mode wait runs on a timer instead of a nested event loop, so
// nothing else can start inside it; a stop during the wait ends exclusive
// mode and reports nothing.
static void reportAfterWait(IupdatCommand *command, int waitMs, const std::function<void()> &report)
{
    QTimer::singleShot(qMax(0, waitMs), command, report);
}

void StartSpecialPack_Command::UpdateStep(COMMANDCONFIG &cmdcfg)
{
    const bool answer = RequestSpecialPackeCommand(m_tagInfo.StartSpecialPack_Tag, cmdcfg);
    reportAfterWait(this, cmdcfg.m_cmdConfig.m_waitTime, [this, answer] {
        if (finished())
            return;
        if (m_bExit) {
            endExclusiveMode();
            abandon();
            return;
        }
        reportEnd(answer, LoadError_StartSpecialPack);
    });
}

void EndSpecialPack_Command::UpdateStep(COMMANDCONFIG &cmdcfg)
{
    const bool answer = RequestSpecialPackeCommand(m_tagInfo.EndSpecialPack_Tag, cmdcfg);
    reportAfterWait(this, cmdcfg.m_cmdConfig.m_waitTime, [this, answer] {
        if (finished())
            return;
        if (m_bExit) {
            endExclusiveMode();
            abandon();
            return;
        }
        reportEnd(answer, LoadError_EndSpecialPack);
    });
}

void DataBytesCommand::UpdateStep(COMMANDCONFIG &cmdcfg)
{
    m_cmdcfg = cmdcfg;
    m_sendData = dataBytes(m_cmdcfg.m_cmdConfig.m_data);
    writeupdateSpecialPack(m_cmdcfg, m_sendData, m_tagInfo.*m_tag);
}

void SenderNoForeReset_Command::UpdateStep(COMMANDCONFIG &cmdcfg)
{
    if (!isLastFile(cmdcfg)) {
        armTimer(0, &IupdatCommand::slot_timeout_doThing);
        return;
    }
    m_cmdcfg = cmdcfg;
    m_sendData = dataBytes(m_cmdcfg.m_cmdConfig.m_data);
    qCDebug(lcProgramLoader) << "SenderNoForeReset_Command::" << QStringLiteral("????????????????????");
    writeupdateSpecialPack(m_cmdcfg, m_sendData, m_tagInfo.SenderNoForeReset_Tag);
}

static void startHandshake(IupdatCommand *command, int waitMs, const std::function<void()> &connectAll)
{
    QTimer::singleShot(qMax(0, waitMs), command, connectAll);
}

void SoftWareHandshake_Command::UpdateStep(COMMANDCONFIG &cmdcfg)
{
    m_cmdcfg = cmdcfg;
    m_retryCount = 0;
    startHandshake(this, m_cmdcfg.m_cmdConfig.m_waitTime, [this] {
        if (finished())
            return;
        if (m_bExit) {
            endExclusiveMode();
            abandon();
            return;
        }
        requestConnectAll();
    });
}

void NoForceSoftWareHandshake_Command::UpdateStep(COMMANDCONFIG &cmdcfg)
{
    if (!isLastFile(cmdcfg)) {
        reportEnd(true, LoadError_NotLastFile);
        return;
    }
    m_cmdcfg = cmdcfg;
    m_retryCount = 0;
    startHandshake(this, m_cmdcfg.m_cmdConfig.m_waitTime, [this] {
        if (finished())
            return;
        if (m_bExit) {
            endExclusiveMode();
            abandon();
            return;
        }
        requestConnectAll();
    });
}

void SendFileCount_Command::UpdateStep(COMMANDCONFIG &cmdcfg)
{
    // Uses the given record without keeping it: its completion waits the
    // WaitTime of the command's own (empty) record, that is not at all.
    m_sendData.clear();
    m_sendData.append(char(cmdcfg.m_fileCount & 0xFF));
    m_sendData.append('\0');
    m_sendData.append(char((cmdcfg.m_selectFileIndex + 1) & 0xFF));
    m_sendData.append('\0');
    writeupdateSpecialPackToData(m_tagInfo.SendFileCount_Tag, cmdcfg.m_cmdConfig.m_timeOut,
                                 cmdcfg.m_cmdConfig.m_specialPackID, unsigned(cmdcfg.m_cmdConfig.m_address),
                                 m_sendData);
}

static QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

namespace {
// The readable copy of a program file, at most as large as its source.
constexpr qint64 MaxProgramFileBytes = CryptRc2::MaxFileBytes;
} // namespace

void SendFileLength_Command::UpdateStep(COMMANDCONFIG &cmdcfg)
{
    m_cmdcfg = cmdcfg;
    QFile file;
    if (!SafeFile::openForReading(&file, m_filePath, MaxProgramFileBytes)) {
        qCWarning(lcProgramLoader) << "cannot open the program file" << m_filePath;
        reportEnd(false, LoadError_FileOpen);
        return;
    }
    const quint32 fileSize = quint32(file.size());
    file.close();

    const CommandConfig &row = m_cmdcfg.m_cmdConfig;
    const unsigned address = unsigned(row.m_address);
    m_outstanding = 4;
    m_lengthFailed = false;
    if (!writeupdateSpecialPackToData(m_tagInfo.SendFileLengthTemp_Tag, row.m_timeOut, row.m_specialPackID,
                                      address + 4, le32(0)))
        return;
    if (!writeupdateSpecialPackToData(m_tagInfo.SendFileLengthTemp_Tag, row.m_timeOut, row.m_specialPackID,
                                      address, le32(quint32(m_cmdcfg.m_updataAllFileLength))))
        return;
    qCDebug(lcProgramLoader).noquote() << "UpdateStep::<<updataAllFileLength:  " << m_cmdcfg.m_updataAllFileLength
                                       << "  currentSendFileLength:  " << m_cmdcfg.m_currentSendFileLength;
    if (!writeupdateSpecialPackToData(m_tagInfo.SendFileLength_Tag, row.m_timeOut, row.m_specialPackID,
                                      address + 4, le32(quint32(m_cmdcfg.m_currentSendFileLength))))
        return;
    writeupdateSpecialPackToData(m_tagInfo.SendFileLengthTemp_Tag, row.m_timeOut, row.m_specialPackID,
                                 address + 12, le32(fileSize));
}

void SendFileLength_Command::handleWriteCompletion(const QString &tag, bool success)
{
    if (tag == m_tagInfo.SendFileLength_Tag && !success)
        m_lengthFailed = true;
    if (--m_outstanding > 0)
        return;
    // All four have answered: one report for the step.
    if (m_lengthFailed) {
        endExclusiveMode(m_cmdcfg);
        reportEnd(false, LoadError_WriteFailed);
    } else {
        armTimer(m_cmdcfg.m_cmdConfig.m_waitTime, &IupdatCommand::slot_timeout_doThing);
    }
}

void SendFileData_Command::UpdateStep(COMMANDCONFIG &cmdcfg)
{
    m_cmdcfg = cmdcfg;
    if (!m_fileLoaded) {
        qCDebug(lcProgramLoader) << "process.currentFileIndex:    " << m_cmdcfg.m_selectFileIndex;
        m_fileData.clear();
        QFile file;
        if (!SafeFile::openForReading(&file, m_filePath, MaxProgramFileBytes)) {
            qCWarning(lcProgramLoader) << "cannot open the program file" << m_filePath;
            reportEnd(false, LoadError_FileOpen);
            return;
        }
        m_sendOffset = 0;
        m_fileData = SafeFile::readAtMost(&file, MaxProgramFileBytes).left(int(MaxProgramFileBytes));
        m_fileLength = m_fileData.size();
        file.close();
        m_fileLoaded = true;
        // An empty program is no program: never "load" it.
        if (m_fileLength <= 0) {
            qCWarning(lcProgramLoader) << "the program file is empty" << m_filePath;
            reportEnd(false, LoadError_FileOpen);
            return;
        }
    }
    const CommandConfig &row = m_cmdcfg.m_cmdConfig;
    const unsigned address = unsigned(row.m_address) + (m_isFileAddrNoIncrease ? 0u : unsigned(m_sendOffset));
    int partSize = qMax(1, m_packMaxSize);
    QString tag = m_tagInfo.SendFileData_Tag;
    if (m_sendOffset + partSize >= m_fileLength) {
        partSize = m_fileLength - m_sendOffset;
        tag = m_tagInfo.SendFileDataEnd_Tag;
    }
    m_sendData.clear();
    KivoCurrencyCommon::ArrayCopy(m_fileData, m_sendOffset, &m_sendData, 0, partSize);
    m_sendOffset += partSize;
    if (!writeupdateSpecialPackToData(tag, row.m_timeOut, row.m_specialPackID, address, m_sendData))
        return;

    st_updataProcess process;
    process.fileCount = m_cmdcfg.m_fileCount;
    process.currentFileIndex = m_cmdcfg.m_selectFileIndex;
    process.percent = double(qint64(m_sendOffset) * 100 / m_fileLength);
    process.processCode = m_cmdcfg.m_processCode;
    process.reserved = 0;
    process.isBroadcast = m_isBroadcast;
    process.deviceIndex = m_deviceIndex;
    emit signal_updatePercent(process);
}

} // namespace KLoad
} // namespace KV
