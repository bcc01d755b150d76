#include "datapackage.h"

namespace KV {
namespace KLoad {

QList<CommandConfig *> copyCommandList(const QList<CommandConfig *> &list)
{
    QList<CommandConfig *> copy;
    copy.reserve(list.size());
    for (const CommandConfig *cmd : list)
        copy.append(new CommandConfig(*cmd));
    return copy;
}

static void replaceCommands(QList<CommandConfig *> *target, const QList<CommandConfig *> &source)
{
    const QList<CommandConfig *> copy = copyCommandList(source);
    qDeleteAll(*target);
    *target = copy;
}

CommandConfig::CommandConfig() { setObjectName(QStringLiteral("CommandConfig")); }

CommandConfig::CommandConfig(const CommandConfig &other)
    : QObject()
{
    setObjectName(QStringLiteral("CommandConfig"));
    *this = other;
}

CommandConfig &CommandConfig::operator=(const CommandConfig &other)
{
    m_cmdName = other.m_cmdName;
    m_data = other.m_data;
    m_isCommonCmd = other.m_isCommonCmd;
    m_address = other.m_address;
    m_waitTime = other.m_waitTime;
    m_timeOut = other.m_timeOut;
    m_executeTimes = other.m_executeTimes;
    m_cmdFromNoneType = other.m_cmdFromNoneType;
    m_specialPackID = other.m_specialPackID;
    return *this;
}

CommandConfig::~CommandConfig() = default;

BeforeStartCmd::BeforeStartCmd() { setObjectName(QStringLiteral("BeforeStartCmd")); }
BeforeStartCmd::~BeforeStartCmd() { qDeleteAll(m_cmdList); }
BeforeStartCmd &BeforeStartCmd::operator=(const BeforeStartCmd &other)
{
    if (this != &other)
        replaceCommands(&m_cmdList, other.m_cmdList);
    return *this;
}

EndSendCmd::EndSendCmd() { setObjectName(QStringLiteral("EndSendCmd")); }
EndSendCmd::~EndSendCmd() { qDeleteAll(m_cmdList); }
EndSendCmd &EndSendCmd::operator=(const EndSendCmd &other)
{
    if (this != &other)
        replaceCommands(&m_cmdList, other.m_cmdList);
    return *this;
}

FileInfo::FileInfo() { setObjectName(QStringLiteral("FileInfo")); }

FileInfo::FileInfo(const FileInfo &other)
    : QObject()
{
    setObjectName(QStringLiteral("FileInfo"));
    *this = other;
}

FileInfo &FileInfo::operator=(const FileInfo &other)
{
    if (this == &other)
        return *this;
    m_isSupportBroadcast = other.m_isSupportBroadcast;
    m_isMCUFile = other.m_isMCUFile;
    m_isFileAddrNoIncrease = other.m_isFileAddrNoIncrease;
    m_version = other.m_version;
    m_remark = other.m_remark;
    m_fileName = other.m_fileName;
    m_fileLabel = other.m_fileLabel;
    m_address = other.m_address;
    m_extendNum = other.m_extendNum;
    replaceCommands(&m_cmdList, other.m_cmdList);
    return *this;
}

FileInfo::~FileInfo() { qDeleteAll(m_cmdList); }

DataPackage::DataPackage()
    : m_endSendCmd(new EndSendCmd)
    , m_beforeStartCmd(new BeforeStartCmd)
{
    setObjectName(QStringLiteral("DataPackage"));
}

DataPackage &DataPackage::operator=(const DataPackage &other)
{
    if (this == &other)
        return *this;
    m_deviceTypes = other.m_deviceTypes;
    m_version = other.m_version;
    m_moduleID = other.m_moduleID;
    m_isSupportFromScratch = other.m_isSupportFromScratch;
    m_stepType = other.m_stepType;
    *m_endSendCmd = *other.m_endSendCmd;
    *m_beforeStartCmd = *other.m_beforeStartCmd;
    QList<FileInfo *> files;
    files.reserve(other.m_fileList.size());
    for (const FileInfo *file : other.m_fileList)
        files.append(new FileInfo(*file));
    qDeleteAll(m_fileList);
    m_fileList = files;
    return *this;
}

DataPackage::~DataPackage()
{
    qDeleteAll(m_fileList);
    delete m_endSendCmd;
    delete m_beforeStartCmd;
}

void DataPackage::clear()
{
    DataPackage fresh;
    *this = fresh;
}

QObject *createDataPackage() { return new DataPackage; }
QObject *createEndSendCmd() { return new EndSendCmd; }
QObject *createBeforeStartCmd() { return new BeforeStartCmd; }
QObject *createFileInfo() { return new FileInfo; }
QObject *createCommandConfig() { return new CommandConfig; }

KV::KCDEFINE::enum_ProgramType getUpdataType(const QString &fileLabel)
{
    using namespace KV::KCDEFINE;
    if (fileLabel == QLatin1String("MCU"))
        return ProgramType_MCU;
    if (fileLabel == QLatin1String("FPGA_A"))
        return ProgramType_FPGA_A;
    if (fileLabel == QLatin1String("FPGA_B"))
        return ProgramType_FPGA_B;
    if (fileLabel == QLatin1String("ImageLib"))
        return ProgramType_ImageLib;
    return ProgramType_Other;
}

KV::KCDEFINE::enum_DeviceType getUpdataDeviceType(const QString &deviceTypes)
{
    return deviceTypes == QLatin1String("Scanner") ? KV::KCDEFINE::Scanner : KV::KCDEFINE::FirstScaleDevice;
}

} // namespace KLoad
} // namespace KV
