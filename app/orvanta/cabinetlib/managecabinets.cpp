/*
 * Keeps the library of cabinet types: an XML file with the package files beside it in the
 * application data folder, mirrored in memory by m_cabinets. Construction loads the XML, makes
 * sure at least one type exists and imports the packages found under the program folder. Later
 * changes alter m_cabinets first and then rewrite the whole XML through createFile. Packages are
 * unpacked into a temporary folder just long enough to read the size from their description, while
 * the package itself is copied into the library. Failure texts are left in m_libraryError for
 * saving and in m_packageError for packages.
 */
#include "cabinetlib/managecabinets.h"

#include "cabinetlib/cabinetarchive.h"
#include "cabinetlib/cabinetlibdefs.h"

#include "commonfunction.h"
#include "orvantadefines.h"
#include "programfolder.h"
#include "projectrecords.h"
#include "serializer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <safefile.h>

// With the threshold at info, the qCDebug output in getFileFromList stays silent until a logging
// rule enables it.
Q_LOGGING_CATEGORY(lcCabinets, "orvanta.cabinetlib", QtInfoMsg)

ManageCabinets *ManageCabinets::s_instance = nullptr;

namespace {

// createTempDir puts this prefix on its folders and removeTempDir deletes nothing that lacks it,
// so both must keep using the same constant.
const QString kWorkPrefix = QStringLiteral("orvanta-cabinet-");

// Reads the file through the hash as a stream, so a large package is not held in memory. An
// unreadable file gives an empty array, where a real SHA-256 result has 32 bytes.
QByteArray fileHash(const QString &path)
{
    QFile file;
    if (!SafeFile::openForReading(&file, path))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

// A package is at most what its reader unpacks.
constexpr qint64 MaxPackageBytes = qint64(1024) * 1024 * 1024;

// The package copies in this class go through here, so they share one limit of 1,073,741,824 bytes
// and one way of reporting the reason.
bool copyPackage(const QString &source, const QString &target, QString *reason)
{
    return SafeFile::copyFile(source, target, MaxPackageBytes, reason);
}

// Hidden and System bring in entries a plain listing leaves out, such as broken links on Unix, so
// callers must check what an entry is. Sorting by name gives a repeatable order, which matters in
// the import: of two packages with the same maker and type name, the first one listed wins.
QFileInfoList listEntries(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name | QDir::IgnoreCase);
}

} // namespace

// The first call does the whole load and import, disk work included. The application name has to
// be set before it, because Qt builds the data folder's path from that name.
ManageCabinets *ManageCabinets::getInstance()
{
    if (!s_instance)
        s_instance = new ManageCabinets;
    return s_instance;
}

// Frees the records too, so pointers taken from the library are dead afterwards. Resetting the
// pointer lets the next getInstance() build a new library from disk.
void ManageCabinets::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

ManageCabinets::ManageCabinets()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    // The constant is appended without a separator, so it must begin with one for the library
    // folder to lie inside the data folder.
    QDir().mkpath(data + SYS_CABINETS_FILE_PATH);
    m_cabinetDir = data + SYS_CABINETS_FILE_PATH + QLatin1Char('/');
    m_libraryFile = m_cabinetDir + MANAGER_CABINETS_FILE_NAME;
    m_serializer = new SerializeToXML;
    m_current = new CabinetData;
    m_root = new CabinetsManageToFile;
    // Comes last because loading uses the paths, the serializer and m_root set above, and may
    // already write the library.
    loadLocalFile();
}

ManageCabinets::~ManageCabinets()
{
    // deleteCabinets moves a record from the first list to the second, so none is in both and each
    // is freed once.
    qDeleteAll(m_cabinets);
    qDeleteAll(m_retired);
    delete m_root;
    delete m_current;
    delete m_serializer;
}

// Compares maker and type name exactly, case included, and returns null if there is no match. The
// record stays owned by the library.
CabinetData *ManageCabinets::findByName(const QString &maker, const QString &name) const
{
    for (CabinetData *entry : m_cabinets) {
        if (entry->getFactory() == maker && entry->getCabinet() == name)
            return entry;
    }
    return nullptr;
}

void ManageCabinets::readManufactureIni(const QString &fileName, const QString &key)
{
    m_qem = CabinetLib::readManufactureIni(fileName, key);
}

void ManageCabinets::loadLocalFile(const QString &path)
{
    // Must run before the parse, which uses m_qem to decide whether one particular maker's types
    // are kept.
    readManufactureIni(SYS_MANUFACTURE_CFG_NAME, SYS_SUPPORT_QEM_KEY);
    // Just a null path selects the library file; an empty string that is not null is taken as a
    // path.
    parseCabinetsFile(path.isNull() ? m_libraryFile : path);
}

// Adds to m_cabinets without clearing it. The result is true in all cases; what went wrong shows
// in m_damaged and the log.
bool ManageCabinets::parseCabinetsFile(const QString &path)
{
    Serializer::ObjectFactory factory;
    // Both root names map to the same creator, so a file with either one loads into the same type.
    factory.insert(QStringLiteral("CabinetsTimeToFile"), createCabinetsManageToFile);
    factory.insert(QStringLiteral("CabinetsManageToFile"), createCabinetsManageToFile);
    factory.insert(QStringLiteral("CabinetData"), createCabinetData);
    const bool exists = QFileInfo::exists(path);
    // A missing file counts as read, so a first start gets the default entry and no report of
    // damage.
    const bool read = !exists || m_serializer->loadXml(m_root, path, factory);
    // A content error can still leave usable records. With three of them the file is not moved
    // aside; with none it is. Any other read error moves it aside whatever was loaded.
    const bool partlyRead = !read && m_serializer->error() == Serializer::Error::Content;

    const QList<CabinetData *> loaded = m_root->findChildren<CabinetData *>(QStringLiteral("CabinetData"));
    // All let go before any is dropped: a damaged file may nest one record
    // in another, and dropping the outer one would free the inner one too.
    for (CabinetData *record : loaded)
        record->setParent(nullptr);
    for (CabinetData *record : loaded) {
        // A type without a positive width and height is dropped here, and so is gone from the file
        // after the next save.
        if ((!m_qem && record->getFactory() == QLatin1String("Quenvar")) || record->getWidth() <= 0
            || record->getHeight() <= 0) {
            delete record;
            continue;
        }
        m_cabinets.append(record);
    }
    qDeleteAll(m_root->children());

    // A file that gave nothing usable is moved aside before the default
    // entry replaces it, and the user is told where it went. Only a file of
    // ours: a folder or device in its place is left where it stands, and the
    // next save says why it cannot write there.
    if (exists && QFileInfo(path).isFile() && (!read && (!partlyRead || m_cabinets.isEmpty())))
        keepDamagedFile(path);

    // Guarantees that the list is not empty after loading. If the damaged file could not be moved
    // aside, createFile refuses to write and this 128 by 128 entry exists in memory alone.
    if (m_cabinets.isEmpty()) {
        auto *entry = new CabinetData;
        entry->setUUID(QUuid::createUuid());
        entry->setFactory(QStringLiteral("Default"));
        entry->setCabinet(QStringLiteral("Default"));
        entry->setWidth(128);
        entry->setHeight(128);
        m_cabinets.append(entry);
        appendData();
    }
    // Runs after the library is loaded, so that findByName can recognise types already there and
    // the import adds just the new ones.
    parseNewRcfgxFile(Startup::programFolder() + QStringLiteral("/rcfgxFile"));
    return true;
}

// m_damaged remembers the outcome: createFile asks it before writing, and takeDamagedLibrary
// passes it on to the caller.
void ManageCabinets::keepDamagedFile(const QString &path)
{
    // An earlier damaged file kept aside stays: it may be the one with the types.
    if (m_damaged.keep(path))
        qCWarning(lcCabinets) << "cabinet library unreadable, kept as" << m_damaged.keptAs();
    else
        qCWarning(lcCabinets) << "cabinet library unreadable and cannot be moved aside; left in place:" << path;
}

bool ManageCabinets::takeDamagedLibrary(QString *file, QString *keptAs)
{
    return m_damaged.take(file, keptAs);
}

// Writes all of m_cabinets to a file in the library folder. The error text is cleared first, so
// m_libraryError describes the latest call.
bool ManageCabinets::createFile(const QString &fileName)
{
    m_libraryError.clear();
    if (m_damaged.holds(m_cabinetDir + fileName)) {
        m_libraryError = QCoreApplication::translate("CabinetDialogs", "箱体库文件无法读取，也无法移到一旁，为免覆盖已保持原样：%1")
                             .arg(QDir::toNativeSeparators(m_damaged.file()));
        return false;
    }
    // One write replacing the library, so a failed write leaves the
    // previous library in place.
    const QString target = m_cabinetDir + fileName;
    // Library records normally have no parent. They become children of this holder for the length
    // of the write, which is how the writer is given them.
    QObject holder;
    for (CabinetData *entry : qAsConst(m_cabinets))
        entry->setParent(&holder);
    SerializeToXML writer;
    CabinetsManageToFile root;
    const bool ok = writer.saveXml(&root, {&holder}, target);
    // Has to happen before the function returns, on success and failure alike: the holder deletes
    // its remaining children when it goes out of scope, and m_cabinets would be left with dead
    // pointers.
    for (CabinetData *entry : qAsConst(m_cabinets))
        entry->setParent(nullptr);
    if (!ok) {
        qCWarning(lcCabinets) << "cabinet library not written:" << target << writer.errorString();
        m_libraryError =
            writer.fileReason().isEmpty() ? SafeFile::saveFailure(target, writer.errorString()) : writer.fileReason();
    }
    return ok;
}

bool ManageCabinets::saveFile()
{
    return createFile(MANAGER_CABINETS_FILE_NAME);
}

// Despite the name this rewrites the whole library, exactly as saveFile does.
bool ManageCabinets::appendData()
{
    return createFile(MANAGER_CABINETS_FILE_NAME);
}

QString ManageCabinets::getFileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// Finds a free name by numbering: for "unit.v2.rcfgx" the stem is "unit.v2", so the names tried
// are "unit.v2.rcfgx", "unit.v2_1.rcfgx" and so on up to "_999". Returns the path used, or an
// empty string. m_packageError stays empty when the source is no file, the name is not a bare one
// or all names are taken.
QString ManageCabinets::copyIntoLibrary(const QString &source, const QString &fileName)
{
    m_packageError.clear();
    if (!QFileInfo(source).isFile() || !Startup::isBareFileName(fileName))
        return QString();
    const QString first = m_cabinetDir + fileName;
    // A target that does not exist has an empty canonical path and the source, checked above, does
    // not, so the two match only for one and the same file.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(first).canonicalFilePath())
        return first;
    const QByteArray sourceHash = fileHash(source);
    const QFileInfo name(fileName);
    const QString stem = name.completeBaseName();
    const QString suffix = name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix();
    for (int n = 0; n < 1000; ++n) {
        const QString candidate = n == 0 ? first : m_cabinetDir + QStringLiteral("%1_%2%3").arg(stem, QString::number(n), suffix);
        // exists() follows links and reports false for a broken one, so the link test is needed to
        // keep the copy from landing on it.
        if (QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink()) {
            // The same package already there is reused, another is never replaced.
            if (!QFileInfo(candidate).isSymLink() && fileHash(candidate) == sourceHash)
                return candidate;
            continue;
        }
        QString reason;
        if (copyPackage(source, candidate, &reason))
            return candidate;
        qCWarning(lcCabinets).noquote() << "cannot copy" << source << "to" << candidate << reason;
        m_packageError = reason;
        // A failed copy ends the search, since another number in the same folder would not cure a
        // full disk or an unreadable source.
        return QString();
    }
    return QString();
}

// Unlike copyIntoLibrary this replaces a package already at the target and tries no other name.
QString ManageCabinets::installPackage(const QString &source, const QString &fileName)
{
    m_packageError.clear();
    if (!QFileInfo(source).isFile()) {
        // The type's package is no longer where the library names it.
        m_packageError = QCoreApplication::translate("AddCabinetImportForm", "箱体文件不存在!");
        return QString();
    }
    // A bare name cannot carry a path, which keeps the target directly in the library folder.
    if (!Startup::isBareFileName(fileName))
        return QString();
    const QString target = m_cabinetDir + fileName;
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return target;
    // Written beside the target and renamed over it in one step, so a
    // failed copy leaves the package there as it was.
    QString reason;
    if (!copyPackage(source, target, &reason)) {
        m_packageError = reason;
        qCWarning(lcCabinets).noquote() << "cannot put the package at" << target << reason;
        return QString();
    }
    return target;
}

// Call it after the type has let go of the path: any record in m_cabinets that still names it
// keeps the file. The names are compared as text, so a different spelling of the same path does
// not count as a use.
void ManageCabinets::dropUnusedPackage(const QString &path)
{
    if (path.isEmpty() || !CabinetLib::isInsideFolder(path, m_cabinetDir) || QFileInfo(path).isSymLink()
        || !QFileInfo(path).isFile())
        return;
    for (const CabinetData *entry : qAsConst(m_cabinets)) {
        if (entry->getFilePath() == path)
            return;
    }
    QFile::remove(path);
}

QString ManageCabinets::copyFile(const QString &path)
{
    return copyIntoLibrary(path, getFileName(path));
}

// Returns 0 when the type was added, 1 for a null argument, 3 when maker and name are taken, and 2
// when the file could not be copied or gave no valid size. The file is read directly as XML, not
// unpacked, so configPath must name a description and not a package.
int ManageCabinets::addCabinet(const QString &maker, const QString &name, const QString &configPath)
{
    if (maker.isNull() || name.isNull() || configPath.isNull())
        return 1;
    if (findByName(maker, name))
        return 3;
    const QString copied = copyFile(configPath);
    m_current->setFilePath(copied.isEmpty() ? m_cabinetDir + getFileName(configPath) : copied);
    m_current->setFactory(maker);
    m_current->setCabinet(name);
    m_current->setUUID(QUuid::createUuid());
    if (copied.isEmpty() || !parseRcfgFile(copied))
        return 2;
    // m_current is a scratch record that the next call overwrites, so the list gets a copy of its
    // own.
    m_cabinets.append(new CabinetData(*m_current));
    appendData();
    return 0;
}

// Stores copies, so the caller keeps its records. Null entries are skipped, and maker and name are
// not checked against the types already there.
bool ManageCabinets::appendCabinet(const QList<CabinetData *> &records)
{
    for (const CabinetData *record : records) {
        if (record)
            m_cabinets.append(new CabinetData(*record));
    }
    appendData();
    return saveFile();
}

bool ManageCabinets::editCabinet(const CabinetData *record)
{
    if (record) {
        for (CabinetData *entry : qAsConst(m_cabinets)) {
            // Finds the entry by its UUID, as the name may be what changed, and takes over just
            // the name and the package path. If the record is the library's own entry it already
            // holds the new values and needs no copying.
            if (entry != record && entry->getUUIDText() == record->getUUIDText()) {
                entry->setCabinet(record->getCabinet());
                entry->setFilePath(record->getFilePath());
            }
        }
    }
    return saveFile();
}

bool ManageCabinets::deleteCabinets(const QList<CabinetData *> &records)
{
    QStringList unused;
    for (const CabinetData *record : records) {
        if (!record)
            continue;
        CabinetData *match = nullptr;
        for (CabinetData *entry : qAsConst(m_cabinets)) {
            // All three values must agree, so a record renamed since it was taken from the library
            // matches nothing and is passed over.
            if (entry->getUUIDText() == record->getUUIDText() && entry->getCabinet() == record->getCabinet()
                && entry->getFactory() == record->getFactory()) {
                match = entry;
                break;
            }
        }
        if (!match)
            continue;
        const QString file = record->getFilePath();
        m_cabinets.removeOne(match);
        // Retired rather than deleted, because the caller's record may be this very object and
        // other holders may still point to it. The destructor frees it.
        m_retired.append(match);
        // Only a package inside the library that no other type uses goes.
        bool shared = false;
        // The matched entry is already out of the list here. When two types share a package and
        // both are deleted, the first finds it still shared and the second does not, so the file
        // is noted once.
        for (const CabinetData *entry : qAsConst(m_cabinets))
            shared = shared || (!file.isEmpty() && entry->getFilePath() == file);
        if (!file.isEmpty() && !shared)
            unused.append(file);
    }
    // The packages go only once the library no longer names them: a library
    // file that could not be written still does.
    if (!saveFile())
        return false;
    for (const QString &file : qAsConst(unused)) {
        bool named = false;
        for (const CabinetData *entry : qAsConst(m_cabinets))
            named = named || entry->getFilePath() == file;
        if (!named && CabinetLib::isInsideFolder(file, m_cabinetDir) && !QFileInfo(file).isSymLink()
            && QFileInfo(file).isFile())
            QFile::remove(file);
    }
    return true;
}

// ---- packages ----

QString ManageCabinets::createTempDir(const QString &path)
{
    // Makes two levels: a unique outer folder that carries the prefix, and an inner one named
    // after the package.
    QTemporaryDir parent(QDir::tempPath() + QLatin1Char('/') + kWorkPrefix + QStringLiteral("XXXXXX"));
    if (!parent.isValid())
        return QString();
    // Without this the QTemporaryDir would delete the folder on return. From here on the caller
    // has to end its use with removeTempDir, and the failure path below has to clean up itself.
    parent.setAutoRemove(false);
    QString base = CabinetLib::baseNameOf(path);
    if (!Startup::isBareFileName(base))
        base = QStringLiteral("package");
    const QString folder = parent.path() + QLatin1Char('/') + base;
    if (!QDir().mkdir(folder)) {
        QDir(parent.path()).removeRecursively();
        return QString();
    }
    return folder;
}

void ManageCabinets::removeTempDir(const QString &workingFolder)
{
    if (workingFolder.isEmpty())
        return;
    // The folder may be any folder of an extraction (the one of its first
    // file can be a sub-folder): up to the folder directly in the temporary
    // folder, and only one this class made is removed.
    const QString temp = QFileInfo(QDir::tempPath()).absoluteFilePath();
    QString ours = QDir::cleanPath(QFileInfo(workingFolder).absoluteFilePath());
    // Climbs one level at a time: with /tmp as temporary folder,
    // /tmp/orvanta-cabinet-Ab12Cd/unit/sub ends at /tmp/orvanta-cabinet-Ab12Cd. A path outside it,
    // or the temporary folder itself, reaches the root, where the parent equals the folder, and
    // nothing is deleted.
    for (;;) {
        const QString parent = QFileInfo(ours).absolutePath();
        if (parent == temp)
            break;
        if (parent == ours || parent.isEmpty())
            return;
        ours = parent;
    }
    if (!QFileInfo(ours).fileName().startsWith(kWorkPrefix))
        return;
    deleteDir(ours);
}

// The working folder is given up whether or not packing succeeded, so the caller cannot retry with
// it.
bool ManageCabinets::compressDir(const QString &zipPath, const QString &folder)
{
    const bool ok = CabinetArchive::compressFlatFolder(zipPath, folder);
    removeTempDir(folder);
    return ok;
}

// With a non-empty result the working folder still exists and the caller must remove it, through
// the folder of any returned file. With an empty result it is already gone.
QStringList ManageCabinets::extraRcfgxFile(const QString &packagePath)
{
    m_packageError.clear();
    const QString folder = createTempDir(packagePath);
    if (folder.isEmpty()) {
        m_packageError = QStringLiteral("no working folder");
        return QStringList();
    }
    QStringList files;
    if (!CabinetArchive::extract(packagePath, folder, &files, &m_packageError)) {
        removeTempDir(folder);
        return QStringList();
    }
    if (files.isEmpty())
        removeTempDir(folder);
    return files;
}

// Returns the first match in list order, or an empty string. Case counts, so "UNIT.XML" is not
// found by ".xml".
QString ManageCabinets::getFileFromList(const QStringList &files, const QString &suffix)
{
    for (const QString &file : files) {
        qCDebug(lcCabinets) << file;
        if (file.endsWith(suffix, Qt::CaseSensitive))
            return file;
    }
    return QString();
}

bool ManageCabinets::readPell(const QString &xmlPath, ParsePell *pell)
{
    // The load result is not looked at; whether the description counts is decided by isValid() on
    // what was read.
    m_serializer->loadXml(pell, xmlPath, Serializer::ObjectFactory());
    qDeleteAll(pell->children());
    return pell->isValid();
}

// Touches m_current just on success, and then only its width and height, so addCabinet can fill in
// the other fields beforehand.
bool ManageCabinets::parseRcfgFile(const QString &xmlPath)
{
    ParsePell pell;
    if (!readPell(xmlPath, &pell))
        return false;
    m_current->setWidth(pell.Width);
    m_current->setHeight(pell.Height);
    return true;
}

// Leaves the size in m_current and adds nothing to the library.
bool ManageCabinets::parseRcfgxFile(const QString &packagePath)
{
    const QStringList files = extraRcfgxFile(packagePath);
    const QString xml = getFileFromList(files, QStringLiteral(".xml"));
    if (xml.isEmpty()) {
        if (!files.isEmpty())
            removeTempDir(QFileInfo(files.first()).absolutePath());
        // A reason set during extraction is more exact and is kept; this text covers a package
        // that unpacked well but held no .xml file.
        if (m_packageError.isEmpty())
            m_packageError = QStringLiteral("no description in %1").arg(packagePath);
        return false;
    }
    const bool ok = parseRcfgFile(xml);
    removeTempDir(QFileInfo(xml).absolutePath());
    if (!ok)
        m_packageError = QStringLiteral("no valid size in %1").arg(packagePath);
    return ok;
}

// Expects one folder per maker with the packages directly inside it. A missing folder returns
// false before anything is written.
bool ManageCabinets::parseNewRcfgxFile(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    bool allGood = true;
    for (const QFileInfo &maker : listEntries(folder)) {
        if (!m_qem && maker.fileName() == QLatin1String("Quenvar"))
            continue;
        if (!maker.isDir() || maker.isSymLink())
            continue;
        for (const QFileInfo &entry : listEntries(maker.absoluteFilePath())) {
            // Anything that is not a file gives an empty list and takes the skip path below, so a
            // sub-folder among the packages also turns the result false.
            const QStringList files = entry.isFile() ? extraRcfgxFile(entry.absoluteFilePath()) : QStringList();
            const QString xml = getFileFromList(files, QStringLiteral(".xml"));
            if (xml.isEmpty()) {
                // A stray file does not stop the import of the others.
                qCWarning(lcCabinets) << "not a cabinet package, skipped:" << entry.absoluteFilePath();
                if (!files.isEmpty())
                    removeTempDir(QFileInfo(files.first()).absolutePath());
                allGood = false;
                continue;
            }
            // The result is not used: a type already in the library is the normal case on later
            // starts and must not count as a failed import.
            appendRcfgxData(maker.absoluteFilePath(), xml, entry.absoluteFilePath());
            removeTempDir(QFileInfo(xml).absolutePath());
        }
    }
    // One write for the whole import instead of one for each package.
    appendData();
    return allGood;
}

bool ManageCabinets::appendRcfgxData(const QString &makerFolder, const QString &xmlPath, const QString &packagePath)
{
    // baseName() cuts at the first dot, so a folder "north.v2" gives the maker "north".
    const QString maker = QFileInfo(makerFolder).baseName();
    // The type is named after the XML inside the package, not after the package, which is why a
    // package must be unpacked before findByName can tell whether it is known.
    const QString name = CabinetLib::baseNameOf(xmlPath);
    ParsePell pell;
    if (!readPell(xmlPath, &pell))
        return false;
    if (findByName(maker, name))
        return false;
    auto *entry = new CabinetData;
    entry->setUUID(QUuid::createUuid());
    entry->setFactory(maker);
    entry->setCabinet(name);
    entry->setWidth(pell.Width);
    entry->setHeight(pell.Height);
    entry->setCabinetPointspace(0.01f);
    // The entry names a copy in the library, not the working folder that
    // goes away right after.
    const QString fileName = CabinetLib::packageFileName(maker, name, pell.Width, pell.Height);
    // The path stays empty if there is no package, no usable file name or the copy fails. The type
    // is added all the same, as its size is known.
    if (!packagePath.isEmpty() && !fileName.isEmpty())
        entry->setFilePath(copyIntoLibrary(packagePath, fileName));
    m_cabinets.append(entry);
    return true;
}

bool ManageCabinets::removeNewRcfgxFile(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    // Removes empty folders from dir upwards. For /opt/app/rcfgxFile/north it goes on to
    // /opt/app/rcfgxFile if that is now empty, and stops at /opt/app, which no longer starts with
    // the given folder. The comparison is on text, so folder must be given as an absolute path.
    auto removeUpwards = [&folder](QString dir) {
        while (QDir(dir).exists() && QDir(dir).isEmpty() && dir.startsWith(folder)) {
            if (!QDir().rmdir(dir))
                break;
            dir = QFileInfo(dir).absolutePath();
        }
    };
    for (const QFileInfo &entry : listEntries(folder)) {
        if (!entry.isDir() || entry.isSymLink())
            continue;
        // Takes just the files directly in the maker folder; one that holds a sub-folder is not
        // empty afterwards and stays.
        for (const QFileInfo &file : QDir(entry.absoluteFilePath()).entryInfoList(QDir::Files | QDir::System | QDir::Hidden))
            QFile::remove(file.absoluteFilePath());
        removeUpwards(entry.absoluteFilePath());
    }
    if (QDir(folder).isEmpty())
        QDir().rmdir(folder);
    // True means that the folder was there, not that everything in it could be removed.
    return true;
}

// Exports the packages of the given records, which must not be null. An empty list returns false
// and leaves the previous m_packageError in place.
bool ManageCabinets::saveCabinetList(const QList<CabinetData *> &records, const QString &folder)
{
    if (records.isEmpty())
        return false;
    m_packageError.clear();
    QStringList failed;
    for (const CabinetData *record : records) {
        const QString source = record->getFilePath();
        if (source.isEmpty() || !QFileInfo(source).isFile())
            continue;
        const QString target = folder + QLatin1Char('/') + getFileName(source);
        // A file or link already at the target is left alone and is not a failure. Two records
        // that share a package are thus exported once.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        // Every package is tried; the ones that could not be copied are named.
        QString reason;
        if (!copyPackage(source, target, &reason)) {
            qCWarning(lcCabinets).noquote() << "cannot export" << source << "to" << target << reason;
            failed << reason;
        }
    }
    // Several packages can fail for the same reason, so it is shown once, with one reason to a
    // line.
    failed.removeDuplicates();
    m_packageError = failed.join(QLatin1Char('\n'));
    return failed.isEmpty();
}
