#include "systemconfigloader.h"

#include "programfolder.h"
#include "startuplog.h"
#include "systemconfig.h"

#include <safefile.h>
#include <serializer.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

SystemConfigLoader *s_instance = nullptr;

// Recent projects older than this many calendar days are dropped on load.
constexpr qint64 kMaxProjectAgeDays = 60;

// The working folder is never changed (other threads of the process resolve
// relative paths); files are addressed by absolute path instead.
bool ensureFolder(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists()) {
        qCDebug(lcStartup) << "LoadFromFile::path = " << folder;
        dir.mkpath(QStringLiteral("."));
    }
    return dir.exists();
}

// What each bounded setting can mean; a stored value outside it is read as
// the default, as a mistyped one is.
const QList<SystemSettingRange> kSettingRanges{
    {"SystemConfig", "MaxCabinetNum", 1, 0xFFFF},   // handed to each screen as a 16-bit count
    {"SystemConfig", "StackCount", 0, 0xFFFF},
    {"SystemConfig", "HistoryCount", 0, 0xFFFF},
    {"SystemConfig", "MoveStep", 1, 0xFF},          // read as an 8-bit step
    {"SystemConfig", "MoveWidth", 1, 0xFFFF},
    {"SystemConfig", "MoveHeight", 1, 0xFFFF},
    {"SystemConfig", "GlobalBrightnessValue", 0, 255},
    {"SystemConfig", "GlobalGammaValue", 10, 40},
    {"SystemConfig", "SourceMapBackgroundType", 0, 2}, // grey, grid or picture, as its box offers
    // Milliseconds of wait per 1024 pixels of the largest card area after a
    // prestored picture or the sending cards' parameters are saved: at most
    // one per pixel (a 128 x 128 card then waits 16 s, the defaults 2.5 s).
    {"PrestorePicture", "SavePicTimeBase", 0, 1024},
    {"PrestorePicture", "SolidifyParmTimeBase", 0, 1024},
    {"PrestorePicture", "OpenTime", 0, 180},        // seconds, as the start-up time box takes them
    // The choices of the picture's settings: whole screen or per cabinet;
    // tile, stretch or centre; black, last frame or the stored picture.
    {"PrestorePicture", "PreEffectSet", 0, 1},
    {"PrestorePicture", "PreScreenSelect", 0, 2},
    {"PrestorePicture", "PreCabinetSelect", 0, 2},
    {"PrestorePicture", "OfflineDisplay", 0, 2},
    {"PrestorePicture", "NoDviDisplay", 0, 2},
};

void resetUnfitSettings(QObject *record, const QObject &defaults, const QString &path)
{
    const char *name = record->metaObject()->className();
    for (const SystemSettingRange &range : kSettingRanges) {
        if (qstrcmp(range.record, name) != 0)
            continue;
        const int value = record->property(range.field).toInt();
        if (value >= range.lowest && value <= range.highest)
            continue;
        qCWarning(lcStartup).noquote() << "system configuration" << path << ":" << range.field << value
                                       << "is outside what it can be (" << range.lowest << ".." << range.highest
                                       << "); the default is used";
        record->setProperty(range.field, defaults.property(range.field));
    }
}

} // namespace

const QList<SystemSettingRange> &systemSettingRanges()
{
    return kSettingRanges;
}

SystemConfigLoader *SystemConfigLoader::getInstance()
{
    if (!s_instance)
        s_instance = new SystemConfigLoader;
    return s_instance;
}

void SystemConfigLoader::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

SystemConfigLoader::~SystemConfigLoader()
{
    delete m_systemConfig;
    delete m_copyRightInfo;
}

bool SystemConfigLoader::LoadFromFile(const QString &name, const QString &folder)
{
    if (!m_systemConfig)
        m_systemConfig = new SystemConfig;
    if (!Startup::isBareFileName(name)) {
        qCWarning(lcStartup) << "system configuration: refused file name" << name;
        return false;
    }
    if (!ensureFolder(folder)) {
        // Kept when nothing was loaded before: a save then tells which folder
        // it cannot make, rather than failing without a reason.
        if (m_configName.isEmpty()) {
            m_configName = name;
            m_configPath = folder;
        }
        return false;
    }

    const QString path = QDir(folder).absoluteFilePath(name);
    if (QFileInfo::exists(path)) {
        QByteArray bytes;
        QString reason;
        bool gave = SafeFile::readFile(path, &bytes, &reason);
        if (!gave)
            qCWarning(lcStartup).noquote() << "system configuration cannot be read:" << reason;
        else
            gave = readConfig(bytes, path);
        // A file of ours that gave nothing is moved out of the way of the
        // next save, which would otherwise write the defaults over it.
        if (!gave && QFileInfo(path).isFile())
            keepDamagedFile(path);
    }
    takeLoaded(path);

    m_configName = name;
    m_configPath = folder;
    return true;
}

bool SystemConfigLoader::loadFromBytes(const QByteArray &bytes, const QString &name)
{
    if (!m_systemConfig)
        m_systemConfig = new SystemConfig;
    const bool gave = readConfig(bytes, name);
    takeLoaded(name);
    return gave;
}

bool SystemConfigLoader::readConfig(const QByteArray &bytes, const QString &name)
{
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("SystemConfig"), &createSystemConfig);
    factory.insert(QStringLiteral("ProjectInfo"), &createProjectInfo);
    factory.insert(QStringLiteral("PrestorePicture"), &createPrestorePicture);
    SerializeToXML xml;
    const bool read = xml.loadXmlBytes(m_systemConfig, bytes, name, factory);
    if (!read)
        qCWarning(lcStartup) << "system configuration read with errors:" << xml.errorString();
    resetUnfitSettings(m_systemConfig, SystemConfig(), name);
    return read || xml.error() == Serializer::Error::Content;
}

void SystemConfigLoader::takeLoaded(const QString &path)
{
    const QList<ProjectInfo *> records =
        m_systemConfig->findChildren<ProjectInfo *>(QStringLiteral("ProjectInfo"));
    QMap<QString, QDateTime> projects;
    const QDate today = QDate::currentDate();
    for (const ProjectInfo *record : records) {
        const QString projectPath = record->getProjectPath();
        if (projects.contains(projectPath))
            continue;
        const QDateTime time = record->getUpdateTime();
        // A time that is no date says nothing about the project's age: the
        // entry is kept rather than lost.
        if (!time.isValid() || time.toLocalTime().date().daysTo(today) <= kMaxProjectAgeDays)
            projects.insert(projectPath, time);
    }
    m_systemConfig->setProjectMap(projects);

    // The own child has no object name, so only loaded copies are found.
    const QList<PrestorePicture *> pictures =
        m_systemConfig->findChildren<PrestorePicture *>(QStringLiteral("PrestorePicture"));
    if (!pictures.isEmpty() && pictures.first() != m_systemConfig->getPrestorePicture()) {
        *m_systemConfig->getPrestorePicture() = *pictures.first();
        resetUnfitSettings(m_systemConfig->getPrestorePicture(), PrestorePicture(), path);
    }

    // Loaded records are spent; without this every load would leave copies behind.
    // One may sit inside another (a picture inside a project entry too): all
    // are detached before any goes, so that each is freed once.
    QList<QObject *> spent;
    for (ProjectInfo *record : records)
        spent.append(record);
    for (PrestorePicture *picture : pictures) {
        if (picture != m_systemConfig->getPrestorePicture())
            spent.append(picture);
    }
    for (QObject *record : qAsConst(spent))
        record->setParent(nullptr);
    qDeleteAll(spent);
}

void SystemConfigLoader::keepDamagedFile(const QString &path)
{
    if (m_damaged.keep(path))
        qCWarning(lcStartup) << "system configuration unreadable, kept as" << m_damaged.keptAs();
    else
        qCWarning(lcStartup) << "system configuration unreadable and cannot be moved aside; left in place:" << path;
}

bool SystemConfigLoader::takeDamagedFile(QString *file, QString *keptAs)
{
    return m_damaged.take(file, keptAs);
}

bool SystemConfigLoader::saveToFile(const QString &name, const QString &folder, QString *reason)
{
    if (!m_systemConfig)
        return false;
    if (!Startup::isBareFileName(name)) {
        qCWarning(lcStartup) << "system configuration: refused file name" << name;
        return false;
    }
    const QString path = QDir(folder).absoluteFilePath(name);
    if (m_damaged.holds(path)) {
        if (reason)
            *reason = QCoreApplication::translate("SystemConfigLoader", "设置文件 %1 无法读取，也无法移到一旁；为免覆盖它，设置未保存。")
                          .arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!ensureFolder(folder)) {
        if (reason)
            *reason = SafeFile::saveFailure(path, QStringLiteral("cannot make the folder"));
        return false;
    }

    // One write: a save that fails leaves the previous file as it was.
    QByteArray bytes;
    QString why;
    if (!saveToBytes(&bytes, &why)) {
        qCWarning(lcStartup).noquote() << "system configuration not saved:" << path << why;
        if (reason)
            *reason = SafeFile::saveFailure(path, why);
        return false;
    }
    if (!SafeFile::writeFile(path, bytes, &why)) {
        qCWarning(lcStartup).noquote() << "system configuration not saved:" << path << why;
        if (reason)
            *reason = why;
        return false;
    }
    return true;
}

bool SystemConfigLoader::saveToBytes(QByteArray *bytes, QString *reason) const
{
    bytes->clear();
    if (!m_systemConfig)
        return false;
    SystemConfig fresh;
    fresh = *m_systemConfig;
    QObject holder;
    const QMap<QString, QDateTime> projects = fresh.getProjectMap();
    for (auto it = projects.cbegin(); it != projects.cend(); ++it) {
        auto *record = new ProjectInfo(&holder);
        record->setProjectPath(it.key());
        record->setUpdateTime(it.value());
    }
    SerializeToXML xml;
    if (xml.saveXmlBytes(&fresh, {&holder}, bytes))
        return true;
    if (reason)
        *reason = xml.errorString();
    return false;
}

bool SystemConfigLoader::saveToFile(QString *reason)
{
    const bool ok = saveToFile(m_configName, m_configPath, reason);
    qCDebug(lcStartup) << "m_configName == " << m_configName;
    qCDebug(lcStartup) << "m_configPath = " << m_configPath;
    return ok;
}

bool SystemConfigLoader::LoadFromCopyRightInfo()
{
    if (!m_copyRightInfo)
        m_copyRightInfo = new CopyRightInfo;

    const QString folder = Startup::programFolder() + QStringLiteral("/Resource");
    const QStringList entries = QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &entry : entries) {
        if (!entry.endsWith(QLatin1String(".xml"), Qt::CaseSensitive))
            continue;
        Serializer::ObjectFactory factory;
        factory.insert(QStringLiteral("CopyRightInfo"), &createCopyRight);
        SerializeToXML xml;
        if (!xml.loadXml(m_copyRightInfo, folder + QLatin1Char('/') + entry, factory))
            qCWarning(lcStartup) << "product information read with errors:" << xml.errorString();
        return true;
    }
    return false;
}
