#include "firmware/programreadaccessor.h"
#include "installpaths.h"

#include "cryptrc2.h"
#include "datapackage.h"
#include "iorvserverbaseproxy.h"
#include "orvservermessageproxy.h"
#include "packagerequest.h"
#include "serializer.h"
#include "tgprotocolparser.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <safefile.h>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcProgramRead, "orvanta.firmware.programread", QtWarningMsg)

namespace {
// Why a read-back could not be saved, for the user.
struct ReadBackTr
{
    Q_DECLARE_TR_FUNCTIONS(ProgramReadBack)
};
} // namespace

namespace KV {
namespace ProgamRead {

using namespace KCDEFINE;
using KLoad::BeforeStartCmd;
using KLoad::CommandConfig;
using KLoad::DataPackage;
using KLoad::EndSendCmd;
using KLoad::FileInfo;

int getReadType(en_Read_Dev_Type type)
{
    switch (type) {
    case ReadDev_MCU:
        return 1;
    case ReadDev_FPGA:
        return 6;
    default:
        return 12;
    }
}

QString getFileName(en_Read_Dev_Type type)
{
    switch (type) {
    case ReadDev_MCU:
        return QStringLiteral("MCU");
    case ReadDev_FPGA:
        return QStringLiteral("FPGA");
    default:
        return QString();
    }
}

bool writeDataToFile(const QString &path, const QByteArray &data, QString *reason)
{
    QString why;
    if (!SafeFile::writeFile(path, data, &why)) {
        qCWarning(lcProgramRead).noquote() << why;
        if (reason)
            *reason = why;
        return false;
    }
    return true;
}

namespace {

// The user's words for a folder that could not be made (mkdir's error) or
// written (access's error); place is the folder the system refused.
QString folderFailure(const QString &folder, const QString &place, int error)
{
    const QString shownFolder = QDir::toNativeSeparators(folder);
    const QString shownPlace = QDir::toNativeSeparators(place);
    switch (error) {
    case EACCES:
    case EPERM:
        return ReadBackTr::tr("没有写入 %1 的权限。请检查权限或另选位置").arg(shownPlace);
    case EROFS:
        return ReadBackTr::tr("%1 所在的位置是只读的。请另选位置").arg(shownPlace);
    case ENOSPC:
    case EDQUOT:
        return ReadBackTr::tr("磁盘空间不足，无法建立文件夹 %1。请腾出空间后再试").arg(shownFolder);
    case ENOENT:
        return ReadBackTr::tr("%1 的上级文件夹不存在。请另选位置").arg(shownFolder);
    default:
        return ReadBackTr::tr("无法建立文件夹 %1：%2").arg(shownFolder, QString::fromLocal8Bit(std::strerror(error)));
    }
}

} // namespace

QString ProgramReadAccessor::folderProblem(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return ReadBackTr::tr("%1 是已有的文件，固件程序要保存在以此为名的文件夹中。请另选一个名称")
            .arg(QDir::toNativeSeparators(folder));
    const QByteArray name = QFile::encodeName(folder);
    if (!info.exists() && ::mkdir(name.constData(), 0777) != 0) {
        const int error = errno;
        return folderFailure(folder, info.absolutePath(), error);
    }
    if (::access(name.constData(), W_OK | X_OK) != 0) {
        const int error = errno;
        return folderFailure(folder, folder, error);
    }
    return QString();
}

ProgramReadAccessor::ProgramReadAccessor(IOrvServerBaseProxy *proxy)
    : m_proxy(proxy)
    , m_templatePath(InstallPaths::dataPath(QStringLiteral("CfgTemplate/Config.xml")))
{
    registerProgramLoaderMetaTypes();
    qRegisterMetaType<en_Read_Dev_Type>("KV::KCDEFINE::en_Read_Dev_Type");
}

ProgramReadAccessor::~ProgramReadAccessor()
{
    // A request still outstanding keeps a pointer to the state as its token;
    // its completion finds no receiver any more, since the connection ends
    // with this object.
    delete m_state;
}

void ProgramReadAccessor::readProgramData(const QString &outFolder, int moduleId, const load_DeviceBase &device,
                                          const QString &baseName)
{
    m_senderIndex = device.senderIndex;
    m_portIndex = device.portIndex;
    m_cardIndex = device.scanBoardIndex;
    m_commPort = device.commPort;
    m_modelId = device.modelId;
    m_moduleId = moduleId;
    m_baseName = baseName;
    m_outFolder = outFolder;
    m_versionFolder.clear();
    m_mcuVersion.clear();

    m_images.clear();
    m_collected.clear();
    m_typeIndex = 0;
    m_types = {ReadDev_MCU, ReadDev_FPGA};
    delete m_state;
    m_state = nullptr;
    // A folder the programs cannot be saved in fails the read before the
    // card is asked for anything: the user learns why at once, instead of
    // after the whole read.
    m_failureReason = folderProblem(outFolder);
    if (!m_failureReason.isEmpty()) {
        qCWarning(lcProgramRead).noquote() << m_failureReason;
        emit signal_notifyResult(false, ReadDev_All);
        return;
    }
    readNextType();
}

void ProgramReadAccessor::setHighSpeed(bool on)
{
    if (auto *proxy = qobject_cast<OrvServerMessageProxy *>(m_proxy))
        proxy->IsHighSpeed(on);
}

void ProgramReadAccessor::readNextType()
{
    setHighSpeed(false);
    if (m_typeIndex >= m_types.size()) {
        // A folder that could not be written is a failed read-back, not a
        // finished one: the user would otherwise look for files that are not there.
        const bool saved = saveData();
        emit signal_notifyResult(saved, ReadDev_All);
        return;
    }
    setHighSpeed(true);
    m_current = m_types.at(m_typeIndex);
    m_state = new commReadSt;
    m_state->type = m_current;
    m_collected.clear();
    if (!readNextPack(m_state, m_readStartTag, m_packetSize))
        fail(m_state);
}

quint32 ProgramReadAccessor::getReadregisterAddr() const
{
    switch (m_current) {
    case ReadDev_MCU:
        return McuAreaStart;
    case ReadDev_FPGA:
        return FpgaAreaStart;
    default:
        return 0;
    }
}

qint64 ProgramReadAccessor::getLenthg(const commReadSt *state) const
{
    return qMin<qint64>(m_packetSize, state->packLength - state->currentLength);
}

bool ProgramReadAccessor::readNextPack(commReadSt *state, const QString &tag, qint64 length)
{
    if (length <= 0) {
        // The link refuses reads of no bytes, so a step with nothing left to
        // read completes here, in a later turn like any reply.
        QMetaObject::invokeMethod(
            this,
            [this, state, tag] {
                if (state == m_state)
                    handleReply(state, tag, QByteArray(), true, 0);
            },
            Qt::QueuedConnection);
        return true;
    }
    const quint32 address = getReadregisterAddr() + quint32(state->currentLength);
    PackageRequestReadData *request = TGProtocolParser::readspecialpack(
        m_commPort, m_senderIndex, m_portIndex, m_cardIndex, DeviceTypes(1), RequestTimeoutMs, tag, address,
        int(length));
    if (!request)
        return false;
    request->setUserToken(state);
    connect(request, &PackageBase::CompleteRequestEvent, this, &ProgramReadAccessor::completedReadCmdNotifyEvent);
    if (!m_proxy || !m_proxy->SendRequestReadData(request)) {
        // Refused: the request never left, so it is ours to delete.
        TGProtocolParser::DeletcPackage(request);
        return false;
    }
    return true;
}

void ProgramReadAccessor::notifyProcess(const commReadSt *state)
{
    st_updataProcess process;
    process.fileCount = m_types.size();
    process.currentFileIndex = m_typeIndex;
    process.percent = state->packLength > 0 ? double(state->currentLength * 100 / state->packLength) : 0.0;
    process.processCode = getReadType(state->type);
    process.reserved = 0;
    process.isBroadcast = false;
    process.deviceIndex = 0;
    emit signal_notifyProcess(process);
}

void ProgramReadAccessor::fail(commReadSt *state)
{
    const en_Read_Dev_Type type = state ? state->type : m_current;
    if (state == m_state)
        m_state = nullptr;
    delete state;
    setHighSpeed(false);
    emit signal_notifyResult(false, type);
}

void ProgramReadAccessor::completedReadCmdNotifyEvent(void *, PackageBase *reply)
{
    if (!reply)
        return;
    const QString tag = reply->getTag();
    qCDebug(lcProgramRead).noquote() << "completedReadCmdNotifyEvent:  " << tag;
    auto *state = static_cast<commReadSt *>(reply->getUserToken());
    QByteArray bytes;
    qint64 asked = 0;
    if (auto *read = dynamic_cast<PackageRequestReadData *>(reply)) {
        bytes = read->data().left(int(read->dataLength()));
        asked = read->getReplyDataLength();
    }
    const bool success = reply->isPackageSuccess();
    TGProtocolParser::DeletcPackage(reply);
    // Completions of an abandoned read (a new read was started meanwhile).
    if (!state || state != m_state)
        return;
    handleReply(state, tag, bytes, success, asked);
}

void ProgramReadAccessor::handleReply(commReadSt *state, const QString &tag, QByteArray bytes, bool success,
                                      qint64 asked)
{
    const bool isStart = tag == m_readStartTag;
    const bool isData = tag == m_readDataTag;
    const bool isEnd = tag == m_readEndTag;
    if (!isStart && !isData && !isEnd)
        return;

    if (!success) {
        qCDebug(lcProgramRead).noquote()
            << (isStart ? "m_readStart_Tag_error:  " : isData ? "m_readData_Tag_err:  " : "m_readEnd_Tag_err:  ")
            << "packLength:" << state->packLength << "temp->currentength:" << state->currentLength;
        fail(state);
        return;
    }

    if (isStart) {
        qint64 dataLength = 0;
        QString version;
        QString remark;
        // A header that cannot be parsed, or one that declares more than a
        // program area holds, ends the program as failed: nothing sensible
        // can be read after it.
        if (!fileHanderParser(bytes, dataLength, version, remark) || dataLength + HeaderLength > MaxImageLength) {
            qCWarning(lcProgramRead) << "program header unusable:" << bytes.size() << "bytes, data length"
                                     << dataLength;
            fail(state);
            return;
        }
        state->packLength = dataLength + HeaderLength;
        state->currentLength = bytes.size();
        if (state->type == ReadDev_MCU)
            m_mcuVersion = version;
        m_collected.append(bytes);
        qCDebug(lcProgramRead).noquote() << "m_readStart_Tag:  " << "packLength:" << state->packLength
                                         << "temp->currentength:" << state->currentLength;
        const qint64 next = getLenthg(state);
        notifyProcess(state);
        if (!readNextPack(state, m_readDataTag, next))
            fail(state);
        return;
    }

    // A reply that brings nothing while bytes were asked for would repeat
    // the same request for ever.
    if (asked > 0 && bytes.isEmpty()) {
        qCWarning(lcProgramRead) << "empty reply to a read of" << asked << "bytes";
        fail(state);
        return;
    }
    // Never beyond the image, whatever the card sends.
    bytes.truncate(int(qMax<qint64>(0, state->packLength - state->currentLength)));
    m_collected.append(bytes);
    state->currentLength += bytes.size();

    if (isData) {
        qCDebug(lcProgramRead).noquote() << "m_readData_Tag:  " << "packLength:" << state->packLength
                                         << "temp->currentength:" << state->currentLength;
        const qint64 next = getLenthg(state);
        const QString nextTag = state->currentLength + next < state->packLength ? m_readDataTag : m_readEndTag;
        notifyProcess(state);
        if (!readNextPack(state, nextTag, next))
            fail(state);
        return;
    }

    qCDebug(lcProgramRead).noquote() << "m_readEnd_Tag:  " << "packLength:" << state->packLength
                                     << "temp->currentength:" << state->currentLength;
    if (state->currentLength < state->packLength) {
        // The card stopped short of the image: what was read is not a program.
        fail(state);
        return;
    }
    QByteArray image = m_collected;
    checksumforData(image);
    m_images.insert(int(state->type), image);
    notifyProcess(state);
    m_state = nullptr;
    delete state;
    ++m_typeIndex;
    readNextType();
}

bool ProgramReadAccessor::fileHanderParser(const QByteArray &header, qint64 &imageLength, QString &version,
                                           QString &remark)
{
    if (header.size() < HeaderLength)
        return false;
    const auto *b = reinterpret_cast<const uchar *>(header.constData());
    imageLength = qint64(quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24);
    version = QStringLiteral("%1.%2.%3.%4").arg(b[4]).arg(b[5]).arg(b[6]).arg(b[7]);
    QByteArray text = header.mid(8, HeaderLength - 8);
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    remark = QString::fromUtf8(text);
    return true;
}

void ProgramReadAccessor::checksumforData(QByteArray &data)
{
    quint32 sum = 0x5555;
    for (char c : qAsConst(data))
        sum += uchar(c);
    sum &= 0xFFFF;
    data.append(char(sum & 0xFF));
    data.append(char(sum >> 8));
}

bool ProgramReadAccessor::creatFileDir(const QString &path)
{
    QDir dir(path);
    if (dir.exists())
        return true;
    return QDir().mkdir(path);
}

bool ProgramReadAccessor::rcFile(const QString &source, const QString &destination, QString *reason)
{
    CryptRc2 cipher;
    const bool ok = cipher.ReadFileToEncryptOrDecrypt(source, destination, CRYPT_ENCRYPT, CRYPT_CBC);
    if (!ok && reason)
        *reason = SafeFile::saveFailure(destination, ReadBackTr::tr("程序数据未能加密写入"));
    if (!source.isEmpty())
        QFile::remove(source);
    return ok;
}

namespace {

void copyCommandsBelow(QObject *from, QList<CommandConfig *> *to)
{
    const QList<CommandConfig *> found = from->findChildren<CommandConfig *>(QStringLiteral("CommandConfig"));
    for (const CommandConfig *cmd : found)
        to->append(new CommandConfig(*cmd));
}

} // namespace

bool ProgramReadAccessor::serialzerTodata(DataPackage *package, const QString &path, QString *reason)
{
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("DataPackage"), &KLoad::createDataPackage);
    factory.insert(QStringLiteral("EndSendCmd"), &KLoad::createEndSendCmd);
    factory.insert(QStringLiteral("BeforeStartCmd"), &KLoad::createBeforeStartCmd);
    factory.insert(QStringLiteral("FileInfo"), &KLoad::createFileInfo);
    factory.insert(QStringLiteral("CommandConfig"), &KLoad::createCommandConfig);

    DataPackage temporary;
    SerializeToXML serializer;
    if (!serializer.loadXml(&temporary, path, factory)
        && serializer.error() != Serializer::Error::Content) {
        qCWarning(lcProgramRead) << "description template" << path << ":" << serializer.errorString();
        if (reason)
            *reason = ReadBackTr::tr("程序自带的描述模板 %1 无法读取。请重新安装程序").arg(QDir::toNativeSeparators(path));
        return false;
    }
    package->m_deviceTypes = temporary.m_deviceTypes;
    package->m_version = temporary.m_version;
    package->m_moduleID = temporary.m_moduleID;
    package->m_isSupportFromScratch = temporary.m_isSupportFromScratch;
    package->m_stepType = temporary.m_stepType;

    delete package->m_endSendCmd;
    package->m_endSendCmd = nullptr;
    if (auto *end = temporary.findChild<EndSendCmd *>(QStringLiteral("EndSendCmd"))) {
        package->m_endSendCmd = new EndSendCmd;
        copyCommandsBelow(end, &package->m_endSendCmd->m_cmdList);
    }
    delete package->m_beforeStartCmd;
    package->m_beforeStartCmd = nullptr;
    if (auto *before = temporary.findChild<BeforeStartCmd *>(QStringLiteral("BeforeStartCmd"))) {
        package->m_beforeStartCmd = new BeforeStartCmd;
        copyCommandsBelow(before, &package->m_beforeStartCmd->m_cmdList);
    }
    qDeleteAll(package->m_fileList);
    package->m_fileList.clear();
    const QList<FileInfo *> files = temporary.findChildren<FileInfo *>(QStringLiteral("FileInfo"));
    for (const FileInfo *found : files) {
        auto *file = new FileInfo;
        file->m_isSupportBroadcast = found->m_isSupportBroadcast;
        file->m_isMCUFile = found->m_isMCUFile;
        file->m_isFileAddrNoIncrease = found->m_isFileAddrNoIncrease;
        file->m_version = found->m_version;
        file->m_remark = found->m_remark;
        file->m_fileName = found->m_fileName;
        file->m_fileLabel = found->m_fileLabel;
        file->m_address = found->m_address;
        file->m_extendNum = found->m_extendNum;
        copyCommandsBelow(const_cast<FileInfo *>(found), &file->m_cmdList);
        package->m_fileList.append(file);
    }
    return true;
}

bool ProgramReadAccessor::serialzerToxml(DataPackage *package, const QString &path, QString *reason)
{
    // The serialiser writes object children; the package keeps its parts in
    // owned lists, so a tree of copies is laid out for it: end commands,
    // before-start commands, then the file entries with their commands.
    DataPackage root;
    root.m_deviceTypes = package->m_deviceTypes;
    root.m_version = package->m_version;
    root.m_moduleID = package->m_moduleID;
    root.m_isSupportFromScratch = package->m_isSupportFromScratch;
    root.m_stepType = package->m_stepType;
    auto adoptCommands = [](const QList<CommandConfig *> &commands, QObject *parent) {
        for (const CommandConfig *cmd : commands)
            (new CommandConfig(*cmd))->setParent(parent);
    };
    if (package->m_endSendCmd) {
        auto *end = new EndSendCmd;
        end->setParent(&root);
        adoptCommands(package->m_endSendCmd->m_cmdList, end);
    }
    if (package->m_beforeStartCmd) {
        auto *before = new BeforeStartCmd;
        before->setParent(&root);
        adoptCommands(package->m_beforeStartCmd->m_cmdList, before);
    }
    for (const FileInfo *file : qAsConst(package->m_fileList)) {
        auto *copy = new FileInfo(*file);
        qDeleteAll(copy->m_cmdList);
        copy->m_cmdList.clear();
        copy->setParent(&root);
        adoptCommands(file->m_cmdList, copy);
    }
    SerializeToXML serializer;
    if (!serializer.saveXml(&root, path, QStringList(), false, true)) {
        qCWarning(lcProgramRead) << "description" << path << ":" << serializer.errorString();
        if (reason)
            *reason = SafeFile::saveFailure(path, serializer.errorString());
        return false;
    }
    return true;
}

bool ProgramReadAccessor::saveData()
{
    DataPackage package;
    if (!serialzerTodata(&package, m_templatePath, &m_failureReason))
        return false;
    const QString versionFolder = m_outFolder + QStringLiteral("/V") + m_mcuVersion;
    m_failureReason = folderProblem(versionFolder);
    if (!m_failureReason.isEmpty()) {
        qCWarning(lcProgramRead).noquote() << "cannot create" << versionFolder << m_failureReason;
        return false;
    }
    // The first thing that went wrong is the one the user is told.
    const auto keep = [this](const QString &reason) {
        if (m_failureReason.isEmpty())
            m_failureReason = reason;
    };
    bool ok = true;
    for (en_Read_Dev_Type type : qAsConst(m_types)) {
        const QString label = getFileName(type);
        const QByteArray image = m_images.value(int(type));
        for (FileInfo *file : qAsConst(package.m_fileList)) {
            if (file->m_fileLabel != label)
                continue;
            file->m_fileName = m_baseName + QLatin1Char('_') + label + QStringLiteral(".dat");
            qint64 length = 0;
            fileHanderParser(image, length, file->m_version, file->m_remark);
            const QString plain = versionFolder + QStringLiteral("/old.dat");
            QString reason;
            if (!writeDataToFile(plain, image, &reason)) {
                QFile::remove(plain);
                keep(reason);
                ok = false;
                continue;
            }
            if (!rcFile(plain, versionFolder + QLatin1Char('/') + file->m_fileName, &reason)) {
                keep(reason);
                ok = false;
            }
        }
    }
    package.m_moduleID = QString::number(m_moduleId, 16);
    QString reason;
    if (!serialzerToxml(&package, versionFolder + QStringLiteral("/Config.xml"), &reason)) {
        keep(reason);
        ok = false;
    }
    if (ok)
        m_versionFolder = versionFolder;
    return ok;
}

} // namespace ProgamRead
} // namespace KV
