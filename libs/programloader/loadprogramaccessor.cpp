#include "loadprogramaccessor.h"

#include "cryptrc2.h"
#include "iorvserverbaseproxy.h"
#include "linkrecords.h"
#include "orvservermessageproxy.h"
#include "programloaderlog.h"
#include "serializer.h"
#include "updatecommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QTemporaryDir>
#include <QVector>
#include <QXmlStreamReader>

#include <safefile.h>

#include <algorithm>
#include <limits>

namespace KV {
namespace Load {

using namespace KV::KCDEFINE;
using namespace KV::KLoad;

namespace {

const QString DescriptionSuffix = QStringLiteral("Config.xml");
const QString ReadableSuffix = QStringLiteral("_dn");
constexpr int MinPartSize = 512;
// A description lists a package's files and commands: kilobytes, never this.
constexpr qint64 MaxDescriptionBytes = 16 * 1024 * 1024;

load_DeviceBase allDevicesOn(const QString &port, int modelId)
{
    load_DeviceBase device;
    device.senderIndex = 0xFF;
    device.portIndex = 0xFF;
    device.scanBoardIndex = 0xFFFF;
    device.commPort = port;
    device.modelId = modelId;
    return device;
}

void appendCommands(QObject *from, QList<CommandConfig *> *to)
{
    const QList<CommandConfig *> found = from->findChildren<CommandConfig *>(QStringLiteral("CommandConfig"));
    for (const CommandConfig *cmd : found)
        to->append(new CommandConfig(*cmd));
}

// A command's Data text as the commands read it: items split at "-", each
// a decimal number. An empty text is no data.
bool dataFits(const QString &text)
{
    if (text.isEmpty())
        return true;
    const QStringList items = text.split(QLatin1Char('-'));
    for (const QString &item : items) {
        bool ok = false;
        item.toInt(&ok, 10);
        if (!ok)
            return false;
    }
    return true;
}

bool inRange(const char *record, const char *field, qint64 value)
{
    const DescriptionRange *range = descriptionRange(QLatin1String(record), QLatin1String(field));
    return !range || (value >= range->lowest && value <= range->highest);
}

// Whether the text fits a field of a record, as the reader takes it.
bool fieldFits(const QString &record, const QMetaProperty &property, const QString &text)
{
    if (record == QLatin1String("CommandConfig") && qstrcmp(property.name(), "Data") == 0)
        return dataFits(text);
    if (record == QLatin1String("DataPackage") && qstrcmp(property.name(), "ModuleID") == 0)
        return LoadProgramAccessor::isModuleId(text);
    const QString t = text.trimmed();
    switch (property.userType()) {
    case QMetaType::Int: {
        bool ok = false;
        const qlonglong v = t.toLongLong(&ok);
        return ok && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()
            && inRange(record.toLatin1().constData(), property.name(), v);
    }
    case QMetaType::Bool:
        return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
            || t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1")
            || t == QLatin1String("0");
    default:
        return true;
    }
}

const QMetaObject *recordClass(const QString &name)
{
    if (name == QLatin1String("DataPackage"))
        return &DataPackage::staticMetaObject;
    if (name == QLatin1String("FileInfo"))
        return &FileInfo::staticMetaObject;
    if (name == QLatin1String("CommandConfig"))
        return &CommandConfig::staticMetaObject;
    if (name == QLatin1String("EndSendCmd"))
        return &EndSendCmd::staticMetaObject;
    if (name == QLatin1String("BeforeStartCmd"))
        return &BeforeStartCmd::staticMetaObject;
    return nullptr;
}

// Reads the description again to find where it is at fault: the first field
// whose text does not fit, with the record it belongs to, or the place where
// the text stops being well-formed. Fills `fault` and returns true when found.
bool locateFault(const QByteArray &bytes, DescriptionFault *fault)
{
    struct Open
    {
        QString record;
        const QMetaObject *meta;
        QString owner;
        bool faulty = false;
        qint64 line = 0;
        QString field;
        QString value;
    };
    QVector<Open> stack;
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD) {
            fault->kind = DescriptionFault::Malformed;
            fault->line = reader.lineNumber();
            return true;
        }
        if (token == QXmlStreamReader::StartElement) {
            const QString name = reader.name().toString();
            if (stack.isEmpty()) {
                // The top element is the package, whatever its name.
                stack.append({QStringLiteral("DataPackage"), &DataPackage::staticMetaObject, {}, false, 0, {}, {}});
                continue;
            }
            Open &open = stack.last();
            const int index = open.meta->indexOfProperty(name.toLatin1().constData());
            if (index >= QObject::staticMetaObject.propertyCount()) {
                const qint64 line = reader.lineNumber();
                const QString text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
                if (reader.hasError())
                    break;
                if ((open.record == QLatin1String("CommandConfig") && name == QLatin1String("CmdName"))
                    || (open.record == QLatin1String("FileInfo") && name == QLatin1String("FileName")))
                    open.owner = text;
                if (!open.faulty && !fieldFits(open.record, open.meta->property(index), text)) {
                    open.faulty = true;
                    open.line = line;
                    open.field = name;
                    open.value = text;
                }
                continue;
            }
            if (const QMetaObject *meta = recordClass(name))
                stack.append({name, meta, {}, false, 0, {}, {}});
            else
                reader.skipCurrentElement(); // a key of another tool: left alone
            continue;
        }
        if (token == QXmlStreamReader::EndElement && !stack.isEmpty()) {
            const Open closed = stack.takeLast();
            if (closed.faulty) {
                fault->kind = DescriptionFault::Value;
                fault->line = closed.line;
                fault->record = closed.record;
                fault->owner = closed.owner;
                fault->field = closed.field;
                fault->value = closed.value;
                if (const DescriptionRange *range = descriptionRange(closed.record, closed.field)) {
                    bool number = false;
                    closed.value.trimmed().toLongLong(&number);
                    fault->outsideRange = number;
                    fault->lowest = range->lowest;
                    fault->highest = range->highest;
                }
                return true;
            }
        }
    }
    if (reader.hasError()) {
        fault->kind = DescriptionFault::Malformed;
        fault->line = reader.lineNumber();
        return true;
    }
    return false;
}

// The ranges the loader acts on. An address is where the card's 32-bit
// address space is written: a negative one would wrap to its top. A wait is
// milliseconds of one step (a device restarting, a flash being erased), ten
// minutes at most; a time-out goes out cut to 16 bits in the exclusive-mode
// requests, so a wider one would wrap there; a handshake is retried a
// byte's count of times at most; the special-package id goes out as the
// reserved byte.
//
// The fields the loader only carries are another tool's small kinds and
// counts (every package the program writes holds 0): a file's address in
// the card's space, as a command's; an extension count, a step kind and a
// command's source kind in 16 bits. A negative one, or one past that, is
// no value any tool writes.
const QList<DescriptionRange> kDescriptionRanges{
    {"CommandConfig", "Address", 0, std::numeric_limits<int>::max()},
    {"CommandConfig", "WaitTime", 0, 600000},
    {"CommandConfig", "TimeOut", 0, 0xFFFF},
    {"CommandConfig", "ExecuteTimes", 0, 255},
    {"CommandConfig", "SpecialPackID", 0, 255},
    {"CommandConfig", "CmdFromNoneType", 0, 0xFFFF},
    {"FileInfo", "Address", 0, std::numeric_limits<int>::max()},
    {"FileInfo", "ExtendNum", 0, 0xFFFF},
    {"DataPackage", "StepType", 0, 0xFFFF},
};

// A record's bounded fields lie in their ranges.
bool recordFits(const QObject *record, const char *name)
{
    for (const DescriptionRange &range : kDescriptionRanges) {
        if (qstrcmp(range.record, name) != 0)
            continue;
        const qint64 value = record->property(range.field).toLongLong();
        if (value < range.lowest || value > range.highest)
            return false;
    }
    return true;
}

bool commandFits(const CommandConfig *cmd)
{
    return dataFits(cmd->m_data) && recordFits(cmd, "CommandConfig");
}

bool commandsFit(const QList<CommandConfig *> &commands)
{
    return std::all_of(commands.cbegin(), commands.cend(), &commandFits);
}

} // namespace

} // namespace Load

namespace KLoad {

const QList<DescriptionRange> &descriptionRanges()
{
    return Load::kDescriptionRanges;
}

const DescriptionRange *descriptionRange(const QString &record, const QString &field)
{
    for (const DescriptionRange &range : Load::kDescriptionRanges) {
        if (record == QLatin1String(range.record) && field == QLatin1String(range.field))
            return &range;
    }
    return nullptr;
}

} // namespace KLoad

namespace Load {

LoadProgramAccessor::LoadProgramAccessor(IOrvServerBaseProxy *proxy)
    : m_proxy(proxy)
{
    registerProgramLoaderMetaTypes();
}

LoadProgramAccessor::~LoadProgramAccessor()
{
    // No wait here: the command is told to stop, exclusive mode is ended at
    // once, and nothing it still receives has any effect.
    if (m_cmd) {
        m_cmd->setBExit(true);
        m_cmd->endExclusiveMode();
    }
    releaseCommand();
    removeReadableCopies();
}

void LoadProgramAccessor::setUpdataDevList(const QList<load_DeviceBase> &devices)
{
    if (m_running || devices == m_devList)
        return;
    m_devList = devices;
}

QString LoadProgramAccessor::firstEntryEndingWith(const QString &folder, const QString &suffix)
{
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QString &entry : entries) {
        if (entry.endsWith(suffix, Qt::CaseSensitive))
            return entry;
    }
    return QString();
}

bool LoadProgramAccessor::isPlainFileName(const QString &fileName)
{
    return !fileName.isEmpty() && fileName != QLatin1String(".") && !fileName.contains(QLatin1Char('/'))
        && !fileName.contains(QLatin1Char('\\')) && fileName != QLatin1String("..")
        && !QDir::isAbsolutePath(fileName) && !fileName.contains(QChar(0));
}

int LoadProgramAccessor::prepare(const QString &folder)
{
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    if (entries.isEmpty())
        return 1;
    const QString description = firstEntryEndingWith(folder, DescriptionSuffix);
    if (description.isEmpty())
        return 2;
    // Nothing is sent from a description that does not read cleanly.
    m_descriptionName = description;
    if (!readXmlFile(folder + QLatin1Char('/') + description, m_package))
        return 5;
    if (!checkModelId())
        return 3;
    m_isScanner = m_package.m_deviceTypes == QLatin1String("Scanner");
    m_folder = folder;
    return 0;
}

int LoadProgramAccessor::update(const QString &folder)
{
    const int code = prepare(folder);
    if (code != 0)
        return code;
    if (!m_isScanner)
        changeReStar();
    sotDevList();
    if (!prepareFiles())
        return 6;
    start();
    return 4;
}

int LoadProgramAccessor::checkPackage(const QString &folder)
{
    // A running load works on the package read here.
    if (m_running)
        return -1;
    return prepare(folder);
}

bool LoadProgramAccessor::update(const QString &folder, const QList<enum_ProgramType> &kinds)
{
    if (prepare(folder) != 0)
        return false;
    QList<FileInfo *> kept;
    for (FileInfo *file : qAsConst(m_package.m_fileList)) {
        if (kinds.contains(getUpdataType(file->m_fileLabel)))
            kept.append(file);
        else
            delete file;
    }
    m_package.m_fileList = kept;
    if (kinds.size() == 1 && kinds.first() == ProgramType_MCU) {
        QList<CommandConfig *> &ends = m_package.m_endSendCmd->m_cmdList;
        for (int i = ends.size() - 1; i >= 0; --i) {
            if (ends.at(i)->m_cmdName == QLatin1String("SenderForeReset"))
                delete ends.takeAt(i);
        }
    }
    if (!prepareFiles())
        return false;
    start();
    return true;
}

bool LoadProgramAccessor::prepareFiles()
{
    removeReadableCopies();
    m_tempDir.reset(new QTemporaryDir);
    if (!m_tempDir->isValid())
        qCWarning(lcProgramLoader) << "cannot create a private folder for the program files"
                                   << m_tempDir->errorString();
    m_decipherRuns = 0;
    // Every program file is made readable before anything is sent: one that
    // cannot be loaded would stop the load half way, with the files before
    // it already in the devices and the user not told which file it was.
    for (int i = 0; i < m_package.m_fileList.size(); ++i) {
        const FileInfo *file = m_package.m_fileList.at(i);
        const bool sent = std::any_of(file->m_cmdList.cbegin(), file->m_cmdList.cend(), [](const CommandConfig *c) {
            return c->m_cmdName == QLatin1String("SendFileData");
        });
        QString path;
        QString reason;
        const DescriptionFault::FileProblem problem = makeReadableCopy(file->m_fileName, sent, &path, &reason);
        if (problem == DescriptionFault::NoFileProblem) {
            m_readable.insert(i, path);
            continue;
        }
        qCWarning(lcProgramLoader).noquote() << "program file" << file->m_fileName << "cannot be loaded:" << problem
                                             << reason << "; nothing is sent";
        m_descriptionFault = DescriptionFault();
        m_descriptionFault.kind = DescriptionFault::ProgramFile;
        m_descriptionFault.problem = problem;
        m_descriptionFault.fileName = m_descriptionName;
        m_descriptionFault.record = QStringLiteral("FileInfo");
        m_descriptionFault.owner = file->m_fileName;
        m_descriptionFault.field = QStringLiteral("FileName");
        m_descriptionFault.value = file->m_fileName;
        m_descriptionFault.reason = reason;
        removeReadableCopies();
        return false;
    }
    return true;
}

void LoadProgramAccessor::start()
{
    releaseCommand();
    m_fileFailed = false;
    m_currentFile = FileInfo();
    m_currentCmd = CommandConfig();
    m_tempFile.clear();
    getFileTotal();
    getBroadcastDev();
    m_stepIndex = 0;
    m_devIndex = 0;
    m_fileIndex = 0;
    m_beforeIndex = 0;
    m_endIndex = 0;
    m_fileSizes.clear();
    setSendPackMax();
    m_running = true;
    setHighSpeed(false);
    if (!doNextFile() && !doEndCmd())
        finish(!m_fileFailed);
}

void LoadProgramAccessor::exit(bool stop)
{
    m_running = false;
    if (m_cmd)
        m_cmd->setBExit(stop);
    removeReadableCopies();
    if (stop)
        emit signal_upDataResult(false);
}

bool LoadProgramAccessor::isModuleId(const QString &text)
{
    // Hexadecimal as the program writes it (a decimal text reads so too); a
    // negative one names no model.
    bool ok = false;
    const int hex = text.trimmed().toInt(&ok, 16);
    return ok && hex >= 0;
}

bool LoadProgramAccessor::checkModelId() const
{
    const int hex = m_package.m_moduleID.toInt(nullptr, 16);
    const int dec = m_package.m_moduleID.toInt(nullptr, 10);
    for (const load_DeviceBase &device : m_devList) {
        if (device.modelId != hex && device.modelId != dec) {
            qCWarning(lcProgramLoader) << "the package is for model" << m_package.m_moduleID << ", not for"
                                       << device.modelId;
            return false;
        }
    }
    return true;
}

bool LoadProgramAccessor::checkScannerModelId(const load_DeviceBase &device) const
{
    return device.modelId == m_package.m_moduleID.toInt(nullptr, 10);
}

void LoadProgramAccessor::chenkSendDev()
{
    if (!m_isScanner)
        return;
    m_currentDev.senderIndex = 0xFF;
    m_currentDev.portIndex = 0xFF;
    m_currentDev.scanBoardIndex = 0xFFFF;
}

void LoadProgramAccessor::changeReStar()
{
    for (FileInfo *file : qAsConst(m_package.m_fileList)) {
        if (file->m_isMCUFile)
            continue;
        for (int i = 0; i < file->m_cmdList.size(); ++i) {
            if (file->m_cmdList.at(i)->m_cmdName == QLatin1String("EndSpecialPack")) {
                file->m_cmdList.append(file->m_cmdList.takeAt(i));
                break;
            }
        }
    }
}

void LoadProgramAccessor::sotDevList()
{
    std::stable_sort(m_devList.begin(), m_devList.end(),
                     [](const load_DeviceBase &a, const load_DeviceBase &b) { return a.senderIndex > b.senderIndex; });
}

void LoadProgramAccessor::getFileTotal()
{
    // Each file counts once, however many rows send it.
    m_fileTotal = 0;
    for (int i = 0; i < m_package.m_fileList.size(); ++i) {
        const QList<CommandConfig *> &cmds = m_package.m_fileList.at(i)->m_cmdList;
        const bool sent = std::any_of(cmds.cbegin(), cmds.cend(), [](const CommandConfig *cmd) {
            return cmd->m_cmdName == QLatin1String("SendFileData");
        });
        if (!sent)
            continue;
        const QString path = readableCopy(i);
        if (!path.isEmpty())
            m_fileTotal += getFileTotalLength(path);
    }
}

void LoadProgramAccessor::getBroadcastDev()
{
    m_allDevList.clear();
    for (const load_DeviceBase &device : qAsConst(m_devList)) {
        const bool known = std::any_of(m_allDevList.cbegin(), m_allDevList.cend(),
                                       [&](const load_DeviceBase &d) { return d.commPort == device.commPort; });
        if (!known)
            m_allDevList.append(allDevicesOn(device.commPort, device.modelId));
    }
}

void LoadProgramAccessor::setSendPackMax()
{
    m_packMaxSize = MinPartSize;
    if (m_isScanner || !m_proxy)
        return;
    const IOrvServerBaseProxy::EquipmentMap table = m_proxy->EquipmentTable();
    const auto row = table.constFind(m_currentDev.commPort);
    if (row != table.constEnd() && *row)
        m_packMaxSize = qMax<qint64>(MinPartSize, (*row)->maxCommuPackageSize());
}

QString LoadProgramAccessor::readableCopy(int fileIndex)
{
    const auto known = m_readable.constFind(fileIndex);
    if (known != m_readable.constEnd())
        return *known;
    QString path;
    const bool ok = rcFile(m_package.m_fileList.at(fileIndex)->m_fileName, path);
    if (!ok && !path.isEmpty())
        QFile::remove(path);
    m_readable.insert(fileIndex, ok ? path : QString());
    return ok ? path : QString();
}

bool LoadProgramAccessor::doNextFile()
{
    if (m_beforeIndex < m_package.m_beforeStartCmd->m_cmdList.size())
        return doBeforeCmd();
    if (m_fileIndex >= m_package.m_fileList.size()) {
        m_tempFile.clear();
        return false;
    }
    m_currentFile = *m_package.m_fileList.at(m_fileIndex);
    // Copies of the files already loaded are no longer needed.
    for (auto it = m_readable.begin(); it != m_readable.end() && it.key() < m_fileIndex;) {
        if (!it.value().isEmpty())
            QFile::remove(it.value());
        it = m_readable.erase(it);
    }
    const QString path = readableCopy(m_fileIndex);
    if (path.isEmpty()) {
        // The end commands still run (they close what the before-start
        // commands opened), but the load has failed.
        qCWarning(lcProgramLoader) << "cannot read the program file" << m_currentFile.m_fileName
                                   << "; the remaining program files are not loaded";
        m_fileFailed = true;
        m_tempFile.clear();
        return false;
    }
    m_tempFile = path;
    m_broadcast = m_isScanner || m_currentFile.m_isSupportBroadcast;
    return doNextDev();
}

bool LoadProgramAccessor::doNextDev()
{
    if (m_broadcast) {
        const load_DeviceBase first = m_devList.isEmpty() ? load_DeviceBase() : m_devList.first();
        m_currentDev = allDevicesOn(first.commPort, first.modelId);
        m_devIndex = m_devList.size();
    } else {
        if (m_devIndex >= m_devList.size()) {
            ++m_fileIndex;
            m_devIndex = 0;
            m_stepIndex = 0;
            return doNextFile();
        }
        m_currentDev = m_devList.at(m_devIndex);
    }
    setSendPackMax();
    return doNextStep();
}

bool LoadProgramAccessor::doNextStep()
{
    if (m_stepIndex < m_currentFile.m_cmdList.size()) {
        m_currentCmd = *m_currentFile.m_cmdList.at(m_stepIndex);
        ++m_stepIndex;
        nextUpdateStep();
        return true;
    }
    m_stepIndex = 0;
    ++m_devIndex;
    if (!m_broadcast)
        return doNextDev();
    ++m_fileIndex;
    m_devIndex = 0;
    return doNextFile();
}

bool LoadProgramAccessor::doBeforeCmd()
{
    const QList<CommandConfig *> &list = m_package.m_beforeStartCmd->m_cmdList;
    if (m_allDevList.isEmpty()) {
        m_beforeIndex = list.size();
    } else {
        m_currentDev = m_allDevList.first();
        if (m_beforeIndex < list.size()) {
            m_currentCmd = *list.at(m_beforeIndex);
            ++m_beforeIndex;
            nextUpdateStep();
            return true;
        }
    }
    return doNextFile();
}

bool LoadProgramAccessor::doEndCmd()
{
    const QList<CommandConfig *> &list = m_package.m_endSendCmd->m_cmdList;
    if (m_allDevList.isEmpty()) {
        m_endIndex = list.size();
        return false;
    }
    m_currentDev = m_allDevList.first();
    if (m_endIndex < list.size()) {
        m_currentCmd = *list.at(m_endIndex);
        ++m_endIndex;
        nextUpdateStep();
        return true;
    }
    return false;
}

void LoadProgramAccessor::nextUpdateStep()
{
    COMMANDCONFIG cmdcfg;
    int before = 0;
    for (auto it = m_fileSizes.cbegin(); it != m_fileSizes.cend(); ++it) {
        if (it.key() < m_fileIndex)
            before += it.value();
    }
    cmdcfg.m_currentSendFileLength = before;
    if (m_currentCmd.m_cmdName == QLatin1String("SendFileData") && !m_fileSizes.contains(m_fileIndex))
        m_fileSizes.insert(m_fileIndex, getFileTotalLength(m_tempFile));
    chenkSendDev();
    cmdcfg.m_updataAllFileLength = m_fileTotal;
    cmdcfg.m_fileCount = m_package.m_fileList.size();
    cmdcfg.m_selectFileIndex = m_fileIndex;
    cmdcfg.m_cmdConfig = m_currentCmd;
    qCDebug(lcProgramLoader) << "cmdcfg.m_selectFileIndex: " << m_fileIndex;

    IupdatCommand *command = CreateCommand(m_currentCmd.m_cmdName, m_currentCmd.m_isCommonCmd);
    if (!command) {
        // Skipped through the event loop, so that any number of unknown rows
        // in a row never deepens the stack.
        setHighSpeed(false);
        const quint64 serial = m_stepSerial;
        QMetaObject::invokeMethod(
            this,
            [this, serial] {
                if (serial == m_stepSerial && m_running)
                    startUpdateStep(true, LoadError_None);
            },
            Qt::QueuedConnection);
        return;
    }
    command->SetPara(m_proxy, m_currentDev, m_isScanner ? Scanner : FirstScaleDevice,
                     m_currentFile.m_isFileAddrNoIncrease, m_tempFile, m_devIndex, m_broadcast);
    command->setPackMacSize(m_packMaxSize);
    setHighSpeed(true);
    command->UpdateStep(cmdcfg);
}

IupdatCommand *LoadProgramAccessor::CreateCommand(const QString &name, bool isCommon)
{
    releaseCommand();
    const quint64 serial = ++m_stepSerial;
    IupdatCommand *command = nullptr;
    if (isCommon)
        command = new IsCommonCmd_Command;
    else if (name == QLatin1String("StartSpecialPack"))
        command = new StartSpecialPack_Command;
    else if (name == QLatin1String("SenderForeReset"))
        command = new SenderForeReset_Command;
    else if (name == QLatin1String("SenderMCUHandshake"))
        command = new SenderMCUHandshake_Command;
    else if (name == QLatin1String("SendFileData"))
        command = new SendFileData_Command;
    else if (name == QLatin1String("EndSpecialPack"))
        command = new EndSpecialPack_Command;
    else if (name == QLatin1String("SenderRestart"))
        command = new SenderRestart_Command;
    else if (name == QLatin1String("SoftWareHandshake"))
        command = new SoftWareHandshake_Command;
    else if (name == QLatin1String("SendFileLength"))
        command = new SendFileLength_Command;
    else if (name == QLatin1String("SendFileCount"))
        command = new SendFileCount_Command;
    else if (name == QLatin1String("SenderNoForeReset"))
        command = new SenderNoForeReset_Command;
    else if (name == QLatin1String("SenderMCURestart"))
        command = new SenderMCURestart_Command;
    else if (name == QLatin1String("NoForceSoftWareHandshake"))
        command = new NoForceSoftWareHandshake_Command;
    else if (name == QLatin1String("SendSenderFileType"))
        command = new SendFileType_Command;
    else if (name == QLatin1String("OverallVersionAndRemark"))
        command = new SendOverallVersionAndRemark_Command;
    else if (name == QLatin1String("ScannerFPGASave"))
        command = new ScannerFPGASave_Command;
    else if (name == QLatin1String("ScannerFPGARestart"))
        command = new ScannerFPGARestart_Command;
    else if (name == QLatin1String("ScannerMCUSave"))
        command = new ScannerMCUSave_Command;
    else if (name == QLatin1String("ScannerMCURestart"))
        command = new ScannerMCURestart_Command;
    else if (name == QLatin1String("ScannerFontSave"))
        command = new ScannerFontSave_Command;
    if (!command)
        return nullptr;
    m_cmd = command;
    // A step's end is taken up from the event loop: the command may be
    // inside UpdateStep when it reports, and long chains of steps that end at
    // once never pile up on the stack.
    connect(command, &IupdatCommand::signal_updateEnd, this,
            [this, serial](bool bret, en_load_Error_type errType) {
                if (serial == m_stepSerial && m_running)
                    startUpdateStep(bret, errType);
            },
            Qt::QueuedConnection);
    connect(command, &IupdatCommand::signal_updatePercent, this, &LoadProgramAccessor::signal_upDatePercent);
    return command;
}

void LoadProgramAccessor::releaseCommand()
{
    if (!m_cmd)
        return;
    disconnect(m_cmd, nullptr, this, nullptr);
    m_cmd->abandon();
    // It may still be on the stack (emitting or inside UpdateStep).
    m_cmd->deleteLater();
    m_cmd = nullptr;
}

void LoadProgramAccessor::startUpdateStep(bool bret, en_load_Error_type errType)
{
    Q_UNUSED(errType)
    setHighSpeed(false);
    if (!m_running)
        return;
    if (!bret) {
        finish(false);
        return;
    }
    if (!doNextFile() && !doEndCmd())
        finish(!m_fileFailed);
}

void LoadProgramAccessor::finish(bool result)
{
    m_running = false;
    releaseCommand();
    removeReadableCopies();
    emit signal_upDataResult(result);
}

void LoadProgramAccessor::removeReadableCopies()
{
    m_readable.clear();
    m_tempFile.clear();
    m_tempDir.reset(); // removes the folder and every copy in it
}

QString LoadProgramAccessor::temporaryFolder() const
{
    return m_tempDir && m_tempDir->isValid() ? m_tempDir->path() : QString();
}

void LoadProgramAccessor::setHighSpeed(bool on)
{
    if (auto *proxy = qobject_cast<OrvServerMessageProxy *>(m_proxy))
        proxy->IsHighSpeed(on);
}

int LoadProgramAccessor::getFileTotalLength(const QString &filePath)
{
    QFile file;
    if (!SafeFile::openForReading(&file, filePath))
        return 0;
    return int(file.size());
}

enum_ProgramType LoadProgramAccessor::getUpdataType(const QString &fileLabel)
{
    return KV::KLoad::getUpdataType(fileLabel);
}

enum_DeviceType LoadProgramAccessor::getUpdataDeviceType(const QString &deviceTypes)
{
    return KV::KLoad::getUpdataDeviceType(deviceTypes);
}

void LoadProgramAccessor::getXmlInfo(const QString &filePath, DataPackage &package)
{
    getXmlInfo(filePath, package, nullptr);
}

bool LoadProgramAccessor::getXmlInfo(const QString &filePath, DataPackage &package, DescriptionFault *fault)
{
    QByteArray bytes;
    QString reason;
    if (SafeFile::readFile(filePath, &bytes, MaxDescriptionBytes, &reason))
        return readDescription(bytes, QFileInfo(filePath).fileName(), package, fault);
    qCWarning(lcProgramLoader).noquote() << "package description" << filePath << ":" << reason;
    if (!fault) {
        package = DataPackage();
        return false;
    }
    package.clear();
    *fault = DescriptionFault();
    fault->kind = DescriptionFault::Unreadable;
    fault->fileName = QFileInfo(filePath).fileName();
    fault->reason = reason;
    return false;
}

bool LoadProgramAccessor::readDescription(const QByteArray &bytes, const QString &fileName, DataPackage &package,
                                          DescriptionFault *fault)
{
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("DataPackage"), &createDataPackage);
    factory.insert(QStringLiteral("EndSendCmd"), &createEndSendCmd);
    factory.insert(QStringLiteral("BeforeStartCmd"), &createBeforeStartCmd);
    factory.insert(QStringLiteral("FileInfo"), &createFileInfo);
    factory.insert(QStringLiteral("CommandConfig"), &createCommandConfig);

    // The loaded tree hangs below this root as object children; the root's
    // own owned lists are not children, so only the file's objects are found.
    DataPackage root;
    SerializeToXML serializer;
    const bool loaded = serializer.loadXmlBytes(&root, bytes, fileName, factory);
    DescriptionFault found;
    found.fileName = fileName;
    bool clean = loaded;
    if (!loaded) {
        qCWarning(lcProgramLoader) << "package description" << fileName << ":" << serializer.errorString();
        found.reason = serializer.errorString();
        // Keys of other tools are skipped without harm; a value that did not
        // read is left at its default, and a text that is not well-formed
        // may have lost anything.
        const bool located = locateFault(bytes, &found);
        if (serializer.error() == Serializer::Error::Content)
            clean = !located;
        else if (!located)
            found.kind = DescriptionFault::Unreadable;
    }

    DataPackage result;
    result.m_deviceTypes = root.m_deviceTypes;
    result.m_version = root.m_version;
    result.m_moduleID = root.m_moduleID;
    result.m_isSupportFromScratch = root.m_isSupportFromScratch;
    result.m_stepType = root.m_stepType;
    if (auto *end = root.findChild<EndSendCmd *>(QStringLiteral("EndSendCmd")))
        appendCommands(end, &result.m_endSendCmd->m_cmdList);
    if (auto *before = root.findChild<BeforeStartCmd *>(QStringLiteral("BeforeStartCmd")))
        appendCommands(before, &result.m_beforeStartCmd->m_cmdList);
    const QList<FileInfo *> files = root.findChildren<FileInfo *>(QStringLiteral("FileInfo"));
    for (FileInfo *found : files) {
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
        appendCommands(found, &file->m_cmdList);
        result.m_fileList.append(file);
    }
    if (clean
        && !(isModuleId(result.m_moduleID) && recordFits(&result, "DataPackage")
             && commandsFit(result.m_beforeStartCmd->m_cmdList) && commandsFit(result.m_endSendCmd->m_cmdList)
             && std::all_of(result.m_fileList.cbegin(), result.m_fileList.cend(), [](const FileInfo *file) {
                    return recordFits(file, "FileInfo") && commandsFit(file->m_cmdList);
                }))) {
        // The reader takes any text there, and any int: the commands would
        // send 0 for a Data item, and a wrapped address or a wait of days;
        // an empty or mistyped ModuleID would stand for model 0.
        clean = false;
        found.reason = QStringLiteral("a value does not fit its field");
        if (!locateFault(bytes, &found))
            found.kind = DescriptionFault::Unreadable;
        else if (found.field == QLatin1String("ModuleID"))
            found.reason = QStringLiteral("ModuleID \"%1\" is no model number").arg(found.value);
        else if (found.field == QLatin1String("Data"))
            found.reason = QStringLiteral("a command's Data does not read as decimal numbers");
    }
    if (found.outsideRange)
        found.reason = QStringLiteral("%1 %2 lies outside %3..%4")
                           .arg(found.field, found.value.trimmed())
                           .arg(found.lowest)
                           .arg(found.highest);
    if (clean || !fault) {
        package = result;
        return clean;
    }
    package.clear();
    *fault = found;
    return false;
}

bool LoadProgramAccessor::readXmlFile(const QString &filePath, DataPackage &package)
{
    m_descriptionFault = DescriptionFault();
    if (getXmlInfo(filePath, package, &m_descriptionFault))
        return true;
    qCWarning(lcProgramLoader).noquote() << "package description" << filePath << "refused: line"
                                         << m_descriptionFault.line << m_descriptionFault.record
                                         << m_descriptionFault.owner << m_descriptionFault.field
                                         << m_descriptionFault.value << "-" << m_descriptionFault.reason;
    return false;
}

bool LoadProgramAccessor::readXmlFileInfo(const QString &filePath, int &modelId, QString &version)
{
    DataPackage scratch;
    getXmlInfo(filePath, scratch);
    modelId = scratch.m_moduleID.toInt(nullptr, 16);
    version = scratch.m_version;
    return true;
}

bool LoadProgramAccessor::getFileInfo(const QString &folder, int &modelId, QString &version)
{
    const QString entry = firstEntryEndingWith(folder, QStringLiteral(".xml"));
    if (entry.isEmpty())
        return false;
    return readXmlFileInfo(folder + QLatin1Char('/') + entry, modelId, version);
}

DescriptionFault::FileProblem LoadProgramAccessor::readableProgram(const QByteArray &stored, bool sent,
                                                                  QByteArray *plain)
{
    plain->clear();
    if (!CryptRc2::decryptUnits(stored, plain)) {
        plain->clear();
        return DescriptionFault::FileNotProgram;
    }
    if (sent && plain->isEmpty())
        return DescriptionFault::FileEmpty;
    return DescriptionFault::NoFileProblem;
}

DescriptionFault::FileProblem LoadProgramAccessor::makeReadableCopy(const QString &fileName, bool sent,
                                                                    QString *target, QString *reason)
{
    target->clear();
    if (!isPlainFileName(fileName)) {
        qCWarning(lcProgramLoader) << "refused program file name" << fileName
                                   << ": it must name a file inside the package folder";
        return DescriptionFault::FileOutsideFolder;
    }
    if (!m_tempDir || !m_tempDir->isValid())
        m_tempDir.reset(new QTemporaryDir);
    // Where the copy goes, named also when it cannot be made.
    if (m_tempDir->isValid())
        *target = m_tempDir->filePath(fileName + ReadableSuffix);
    const QString source = m_folder + QLatin1Char('/') + fileName;
    if (!QFileInfo::exists(source))
        return DescriptionFault::FileMissing;
    QByteArray stored;
    if (!SafeFile::readFile(source, &stored, CryptRc2::MaxFileBytes, reason))
        return DescriptionFault::FileUnreadable;
    ++m_decipherRuns;
    QByteArray plain;
    const DescriptionFault::FileProblem problem = readableProgram(stored, sent, &plain);
    if (problem != DescriptionFault::NoFileProblem)
        return problem;
    if (!target->isEmpty() && SafeFile::writeFile(*target, plain))
        return DescriptionFault::NoFileProblem;
    if (reason)
        *reason = SafeFile::saveFailure(temporaryFolder().isEmpty() ? QDir::tempPath() : temporaryFolder(),
                                        QStringLiteral("the readable copy could not be written"));
    return DescriptionFault::FileUnreadable;
}

bool LoadProgramAccessor::rcFile(const QString &fileName, QString &tempFilePath)
{
    // Only ever delete inside our own private folder.
    const QString privateFolder = temporaryFolder();
    if (!tempFilePath.isEmpty() && !privateFolder.isEmpty()
        && QFileInfo(tempFilePath).absolutePath() == QFileInfo(privateFolder).absoluteFilePath())
        QFile::remove(tempFilePath);
    QString target;
    const bool ok = makeReadableCopy(fileName, false, &target, nullptr) == DescriptionFault::NoFileProblem;
    tempFilePath = target;
    return ok;
}

} // namespace Load
} // namespace KV
