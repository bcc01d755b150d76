#include "cabinetlib/cabinetlibdefs.h"
#include "cabinetlib/managecabinets.h"
#include "colourgamut/colourgamutdata.h"
#include "colourgamut/colourgamutserializecontroller.h"
#include "multibatch/batchmodelmanager.h"
#include "multibatch/colorgamutinfofile.h"
#include "multibatch/multibatchdata.h"
#include "multibatch/serializebatchmodelmanager.h"
#include "project/projectarchive.h"
#include "project/projectconfig.h"
#include "project/zipfolder.h"
#include "prestored/prestoreimage.h"
#include "seam/data/seamdataserializer.h"

#include "cryptrc2.h"
#include "datapackage.h"
#include "devicescancard.h"
#include "loadprogramaccessor.h"
#include "monitorstorecontroller.h"
#include "programfolder.h"
#include "savefault.h"
#include "scannercardfilemanager.h"
#include "sendcardaccessor.h"
#include "serializecontroller.h"
#include "safefile.h"
#include "singleinstance.h"
#include "serializer.h"
#include "sharedini.h"
#include "signalfiles.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "testhome.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {
// While not 0, every sync of this process fails with this error, as a
// network share or a failing disk reports a full disk or an I/O error only
// when the data is synced.
std::atomic<int> g_syncError{0};
} // namespace

extern "C" int fsync(int fd)
{
    if (const int error = g_syncError.load()) {
        errno = error;
        return -1;
    }
    return int(::syscall(SYS_fsync, fd));
}

extern "C" int fdatasync(int fd)
{
    if (const int error = g_syncError.load()) {
        errno = error;
        return -1;
    }
    return int(::syscall(SYS_fdatasync, fd));
}

using SaveFault::fileBytes;
using SaveFault::folderEntries;
using SaveFault::putFile;

namespace {

// One save of the product: writes the file at path (in a folder of its own)
// and says whether it reported success.
using Save = std::function<bool(const QString &path)>;

// Old content longer than the file-size limit, so that only a new write
// can be cut short by it.
const QByteArray kOld = QByteArrayLiteral("the file as the user left it, which a failed save must not touch\n");

bool saveSeam(const QString &path)
{
    return SeamDataSerializer::saveQByteArrayToFile(QByteArray(300, 'z'), path);
}

bool saveSystemConfig(const QString &path)
{
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    const QFileInfo info(path);
    // The records it writes: a fresh configuration and one recent project.
    if (!loader->getSystemConfig())
        loader->LoadFromFile(QStringLiteral("absent.cfg"), info.absolutePath());
    QMap<QString, QDateTime> projects;
    projects.insert(QStringLiteral("/home/user/a.srcx"), QDateTime(QDate(2026, 12, 1), QTime(8, 0)));
    loader->getSystemConfig()->setProjectMap(projects);
    return loader->saveToFile(info.fileName(), info.absolutePath());
}

bool saveSession(const QString &path)
{
    BatchModelManager manager;
    return SerializeBatchModelManager::serializeToXml(path, &manager);
}

bool saveGamutInfo(const QString &path)
{
    ColorGamutInfo info;
    return ColorGamutInfoOpertion().saveToXmlFile(path, info);
}

bool saveExpertGamut(const QString &path)
{
    ProfessorSettingParameter parameter;
    return ColourGamutSerializeController::getInstance()->serializeColourParameterData(&parameter, path);
}

bool saveMonitorConfig(const QString &path)
{
    MonitorStoreController model;
    SerializeController serializer;
    serializer.setModelController(&model);
    return serializer.writeMonitorConfigFile(path);
}

bool saveSignal(const QString &path)
{
    return SignalFiles::writeText(path, QStringLiteral("StopMonitorDataSend and then some more text"));
}

bool saveReceivingCardFile(const QString &path)
{
    HWBinDataBlockInfo block(int(HWBinDataBlockInfo::HeadSize) + 64, HWBinDataBlockInfo::RegisterDataType, 0x100, 64, 100,
                             QByteArray(64, '\x5a'));
    ScannerCardFileManager files;
    return files.creatScannerCardFile(path, {&block});
}

bool saveCipheredProgram(const QString &path)
{
    const QString source = path + QStringLiteral(".source");
    {
        // Written before the limit would have to allow it: the test's own file.
        QFile plain(source);
        if (!plain.exists())
            return false;
    }
    CryptRc2 cipher;
    return cipher.ReadFileToEncryptOrDecrypt(source, path, CRYPT_ENCRYPT, CRYPT_CBC);
}

bool saveXmlRecord(const QString &path)
{
    SystemConfig record;
    return SerializeToXML().saveXml(&record, path);
}

bool saveProjectArchive(const QString &path)
{
    const QFileInfo info(path);
    ProjectConfig record;
    record.setPath(info.absolutePath());
    record.setProject(info.completeBaseName());
    QString error;
    return ProjectArchive::save(record, ProjectSaveInput(), &error);
}

bool saveCabinetLibrary(const QString &path)
{
    Q_UNUSED(path);
    return ManageCabinets::getInstance()->saveFile();
}

QString cabinetLibraryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Cabinets/")
        + QStringLiteral("KivoManageCabinets.xml");
}

bool saveSharedIni(const QString &path)
{
    return SharedIni::writeIni(path, QStringLiteral("Language"), QStringLiteral("English and a longer name"));
}

// The package the user chose, beside the test's folders.
QString packageSource(const QString &path)
{
    return QFileInfo(path).absolutePath() + QStringLiteral("/../chosen.rcfgx");
}

bool saveCabinetPackage(const QString &path)
{
    return !ManageCabinets::getInstance()->installPackage(packageSource(path), QFileInfo(path).fileName()).isEmpty();
}

QString cabinetPackagePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Cabinets/")
        + QStringLiteral("P3-64x64.rcfgx");
}

bool saveTestPatternSettings(const QString &path)
{
    // As the test-pattern tool keeps its settings.
    SafeFile::IniFile settings(path, 1024 * 1024, "UTF-8");
    if (!settings.load())
        return false;
    settings.settings()->setValue(QStringLiteral("/setting/kivoBoxWidth"), 128);
    settings.settings()->setValue(QStringLiteral("/setting/background"), QStringLiteral("a picture of the user's"));
    return settings.save();
}

} // namespace

Q_DECLARE_METATYPE(Save)

class TestSaveFailures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void saveBeyondTheFileSizeLimit_data();
    void saveBeyondTheFileSizeLimit();
    void iniCutShortByTheLimit_data();
    void iniCutShortByTheLimit();
    void saveOnAFullDisk_data();
    void saveOnAFullDisk();
    void saveOnAReadOnlyDisk_data();
    void saveOnAReadOnlyDisk();
    void saveOverWhatIsNoRegularFile_data();
    void saveOverWhatIsNoRegularFile();
    void saveWhoseSyncFails_data();
    void saveWhoseSyncFails();
    void saveThroughALinkThatLeadsNowhere_data();
    void saveThroughALinkThatLeadsNowhere();
    void saveIntoAFolderWithoutBlocks();
    void saveOverAnotherUsersFile_data();
    void saveOverAnotherUsersFile();
    void readWhatIsNoRegularFile_data();
    void readWhatIsNoRegularFile();
    void readsUpToItsBoundAndNoFurther_data();
    void readsUpToItsBoundAndNoFurther();

private:
    void rows();
    // Puts the old file (and what the save reads) in place; returns the
    // path the save writes.
    QString prepare(const QString &folder, const QString &name, const QString &fixed);
    void checkKept(const QString &path, const QStringList &entriesBefore, bool saved);
    // The row's save on the small disk while spoil() keeps it from writing;
    // mend() lets it write again. The save fails and changes nothing there.
    void saveOnASpoiledDisk(const std::function<bool()> &spoil, const std::function<bool()> &mend);

    TestHome m_home;
    QTemporaryDir m_dir;
    SaveFault::TinyDisk m_disk;
    QString m_diskWhy;
    bool m_diskReady = false;
};

void TestSaveFailures::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QStandardPaths::setTestModeEnabled(true);
    const QString mountPoint = m_dir.filePath(QStringLiteral("tiny"));
    QVERIFY(QDir().mkpath(mountPoint));
    m_diskReady = m_disk.mount(mountPoint, 256 * 1024, &m_diskWhy);
}

void TestSaveFailures::cleanupTestCase()
{
    m_disk.unmount();
    ManageCabinets::destroyInstance();
    ColourGamutSerializeController::deleteInstance();
    SystemConfigLoader::deleteInstance();
}

namespace {

struct SaveCase
{
    const char *tag;
    Save save;
    QString name;
    // A path the save writes to whatever it is given (empty: the one given).
    QString fixed;
};

QList<SaveCase> saveCases()
{
    return {
        {"object tree as XML", saveXmlRecord, "record.xml", QString()},
        {"system configuration", saveSystemConfig, "config.cfg", QString()},
        {"multi-batch session", saveSession, "session.xml", QString()},
        {"seam file", saveSeam, "screen.saj", QString()},
        {"colour gamut information", saveGamutInfo, "gamut.lxy", QString()},
        {"expert gamut file", saveExpertGamut, "expert.fcg", QString()},
        {"monitoring configuration", saveMonitorConfig, "monitor.cfg", QString()},
        {"signalling file", saveSignal, "signal.cfg", QString()},
        {"receiving-card file", saveReceivingCardFile, "card.rcvbin", QString()},
        {"ciphered program file", saveCipheredProgram, "program.rc2", QString()},
        {"project archive", saveProjectArchive, "plant.srcx", QString()},
        {"cabinet library", saveCabinetLibrary, "KivoManageCabinets.xml", cabinetLibraryPath()},
        {"shared ini", saveSharedIni, "Language.ini", QString()},
        {"cabinet package install", saveCabinetPackage, "P3-64x64.rcfgx", cabinetPackagePath()},
        {"test-pattern settings", saveTestPatternSettings, "config.ini", QString()},
    };
}

} // namespace

void TestSaveFailures::rows()
{
    QTest::addColumn<Save>("save");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fixed");
    for (const SaveCase &c : saveCases())
        QTest::newRow(c.tag) << c.save << c.name << c.fixed;
}

QString TestSaveFailures::prepare(const QString &folder, const QString &name, const QString &fixed)
{
    const QString path = fixed.isEmpty() ? folder + QLatin1Char('/') + name : fixed;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The library reads its file when it starts and moves one it cannot read
    // aside: it starts before the user's file is put there, so that the save
    // is what meets that file.
    if (path == cabinetLibraryPath()) {
        ManageCabinets::destroyInstance();
        QFile::remove(path);
        ManageCabinets::getInstance();
    }
    if (!putFile(path, kOld))
        return QString();
    if (name == QLatin1String("program.rc2") && !putFile(path + QStringLiteral(".source"), QByteArray(512, 'p')))
        return QString();
    if (name.endsWith(QLatin1String(".rcfgx")) && !putFile(packageSource(path), QByteArray(512, 'k')))
        return QString();
    return path;
}

void TestSaveFailures::checkKept(const QString &path, const QStringList &entriesBefore, bool saved)
{
    QVERIFY2(!saved, "the save reported success");
    QCOMPARE(fileBytes(path), kOld);
    // No half-written file is left beside it either.
    QCOMPARE(folderEntries(QFileInfo(path).absolutePath()), entriesBefore);
}

void TestSaveFailures::saveBeyondTheFileSizeLimit_data()
{
    rows();
}

void TestSaveFailures::saveBeyondTheFileSizeLimit()
{
    QFETCH(Save, save);
    QFETCH(QString, name);
    QFETCH(QString, fixed);
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(QDir().mkpath(folder));
    const QString path = prepare(folder, name, fixed);
    QVERIFY(!path.isEmpty());
    const QStringList before = folderEntries(QFileInfo(path).absolutePath());
    bool saved = false;
    {
        SaveFault::FileSizeLimit limit(16);
        QVERIFY(limit.isActive());
        saved = save(path);
    }
    checkKept(path, before, saved);
    // With room again the same save succeeds, so the row did test the save.
    QVERIFY(save(path));
    QVERIFY(fileBytes(path) != kOld);
}

void TestSaveFailures::iniCutShortByTheLimit_data()
{
    QTest::addColumn<bool>("settingsObject");
    QTest::newRow("shared ini") << false;
    QTest::newRow("test-pattern settings") << true;
}

// A limit that lets the settings start but not end: the ini copy that
// QSettings writes is cut at the limit without QSettings noticing, and the
// save must not hand that cut text on as the user's file.
void TestSaveFailures::iniCutShortByTheLimit()
{
    QFETCH(bool, settingsObject);
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/settings.ini");
    QVERIFY(putFile(path, kOld));
    const QString longValue(4000, QLatin1Char('v'));
    bool saved = false;
    QString reason;
    {
        SaveFault::FileSizeLimit limit(1024);
        QVERIFY(limit.isActive());
        if (settingsObject) {
            SafeFile::IniFile settings(path, 1024 * 1024, "UTF-8");
            settings.settings()->setValue(QStringLiteral("/setting/a"), 1);
            settings.settings()->setValue(QStringLiteral("/setting/z"), longValue);
            saved = settings.save(&reason);
        } else {
            saved = SafeFile::writeIni(path, {{QStringLiteral("a"), 1}, {QStringLiteral("z"), longValue}}, &reason);
        }
    }
    QVERIFY2(!saved, "the save reported success");
    QVERIFY2(reason.contains(path), qPrintable(reason));
    QCOMPARE(fileBytes(path), kOld);
}

void TestSaveFailures::saveOnAFullDisk_data()
{
    rows();
}

void TestSaveFailures::saveOnAFullDisk()
{
    saveOnASpoiledDisk([this] { return m_disk.fill(); },
                       [this] {
                           m_disk.drain();
                           return true;
                       });
}

void TestSaveFailures::saveOnAReadOnlyDisk_data()
{
    rows();
}

void TestSaveFailures::saveOnAReadOnlyDisk()
{
    saveOnASpoiledDisk([this] { return m_disk.setReadOnly(true); }, [this] { return m_disk.setReadOnly(false); });
}

void TestSaveFailures::saveOnASpoiledDisk(const std::function<bool()> &spoil, const std::function<bool()> &mend)
{
    if (!m_diskReady)
        QSKIP(qPrintable(QStringLiteral("no small disk of our own: %1").arg(m_diskWhy)));
    QFETCH(Save, save);
    QFETCH(QString, name);
    QFETCH(QString, fixed);
    if (!fixed.isEmpty())
        QSKIP("this file lives in the user's data folder, off the small disk");
    const QString path = prepare(m_disk.folder(), name, fixed);
    QVERIFY(!path.isEmpty());
    // Listed after spoiling: a full disk holds the filler too.
    QVERIFY(spoil());
    const QStringList before = folderEntries(m_disk.folder());
    const bool saved = save(path);
    const QByteArray kept = fileBytes(path);
    const QStringList after = folderEntries(m_disk.folder());
    QVERIFY(mend());
    QFile::remove(path + QStringLiteral(".source"));
    QVERIFY2(!saved, "the save reported success");
    QCOMPARE(kept, kOld);
    QCOMPARE(after, before);
    QFile::remove(path);
}

void TestSaveFailures::saveOverWhatIsNoRegularFile_data()
{
    QTest::addColumn<Save>("save");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<QString>("kind");
    const QStringList kinds{"folder", "pipe", "link to a pipe", "link to a folder", "device"};
    for (const SaveCase &c : saveCases()) {
        for (const QString &kind : kinds)
            QTest::addRow("%s, %s", c.tag, qPrintable(kind)) << c.save << c.name << c.fixed << kind;
    }
}

// A save never replaces a folder, a pipe or a device, not even at the end of
// a link: it fails and leaves them as they were.
void TestSaveFailures::saveOverWhatIsNoRegularFile()
{
    QFETCH(Save, save);
    QFETCH(QString, name);
    QFETCH(QString, fixed);
    QFETCH(QString, kind);
    const QString folder = m_dir.filePath(QStringLiteral("special/%1").arg(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(QDir().mkpath(folder));
    const QString path = prepare(folder, name, fixed);
    QVERIFY(!path.isEmpty());
    QVERIFY(QFile::remove(path));
    const QString aside = folder + QStringLiteral("/aside");
    const QString made = kind.startsWith(QLatin1String("link")) ? aside : path;
    const QByteArray madeName = QFile::encodeName(made);
    mode_t type = S_IFDIR;
    if (kind.endsWith(QLatin1String("folder"))) {
        QVERIFY(QDir().mkdir(made));
    } else if (kind.endsWith(QLatin1String("pipe"))) {
        QCOMPARE(::mkfifo(madeName.constData(), 0600), 0);
        type = S_IFIFO;
    } else {
        // The numbers of the null device; our own node in our own folder.
        if (::mknod(madeName.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("device nodes need root");
        type = S_IFCHR;
    }
    if (made != path)
        QVERIFY(QFile::link(made, path));
    const bool saved = save(path);
    QFile::remove(path + QStringLiteral(".source"));
    QVERIFY2(!saved, "the save reported success");
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_mode & S_IFMT, type);
    QCOMPARE(QFileInfo(path).isSymLink(), made != path);
    QFile::remove(path);
    QFile::remove(aside);
    QDir(aside).removeRecursively();
    QDir(path).removeRecursively();
}

void TestSaveFailures::saveWhoseSyncFails_data()
{
    QTest::addColumn<Save>("save");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<int>("error");
    for (const SaveCase &c : saveCases()) {
        QTest::addRow("%s, no space at the sync", c.tag) << c.save << c.name << c.fixed << int(ENOSPC);
        QTest::addRow("%s, I/O error at the sync", c.tag) << c.save << c.name << c.fixed << int(EIO);
    }
}

// Every write lands, and only the sync says that the data did not reach the
// disk: the save fails and the old file stays.
void TestSaveFailures::saveWhoseSyncFails()
{
    QFETCH(Save, save);
    QFETCH(QString, name);
    QFETCH(QString, fixed);
    QFETCH(int, error);
    const QString folder = m_dir.filePath(QStringLiteral("sync/%1").arg(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(QDir().mkpath(folder));
    const QString path = prepare(folder, name, fixed);
    QVERIFY(!path.isEmpty());
    const QStringList before = folderEntries(QFileInfo(path).absolutePath());
    g_syncError = error;
    const bool saved = save(path);
    g_syncError = 0;
    checkKept(path, before, saved);
    // With a sound disk the same save succeeds.
    QVERIFY(save(path));
    QVERIFY(fileBytes(path) != kOld);
}

void TestSaveFailures::saveThroughALinkThatLeadsNowhere_data()
{
    rows();
}

// A link whose target does not exist is not followed: the save would make
// a file wherever the link points.
void TestSaveFailures::saveThroughALinkThatLeadsNowhere()
{
    QFETCH(Save, save);
    QFETCH(QString, name);
    QFETCH(QString, fixed);
    const QString folder =
        m_dir.filePath(QStringLiteral("dangling/%1").arg(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(QDir().mkpath(folder));
    const QString path = prepare(folder, name, fixed);
    QVERIFY(!path.isEmpty());
    QVERIFY(QFile::remove(path));
    const QString nowhere = folder + QStringLiteral("/elsewhere");
    QVERIFY(QFile::link(nowhere, path));
    const bool saved = save(path);
    QVERIFY2(!saved, "the save reported success");
    QVERIFY(QFileInfo(path).isSymLink());
    QVERIFY(!QFileInfo::exists(nowhere));
    QFile::remove(path);
}

// A file system that shows no blocks at all is not a full disk: the reason
// is the folder's own refusal.
void TestSaveFailures::saveIntoAFolderWithoutBlocks()
{
    const QString path = QStringLiteral("/proc/plant.srcx");
    const QString full = SafeFile::writeFailure(path, ENOSPC);
    QVERIFY(SafeFile::saveFailure(path, QStringLiteral("detail")) != full);

    ProjectConfig record;
    record.setPath(QStringLiteral("/proc"));
    record.setProject(QStringLiteral("plant"));
    QString error;
    QString reason;
    QVERIFY(!ProjectArchive::save(record, ProjectSaveInput(), &error, &reason));
    QVERIFY2(reason != full, qPrintable(reason));
    QVERIFY2(reason.contains(path), qPrintable(reason));
}

void TestSaveFailures::saveOverAnotherUsersFile_data()
{
    rows();
}

// The user's own folder holds a file of someone else's that the user may
// read but not write: the save is refused and the file stays the other's.
void TestSaveFailures::saveOverAnotherUsersFile()
{
    QFETCH(Save, save);
    QFETCH(QString, name);
    QFETCH(QString, fixed);
    if (::geteuid() != 0)
        QSKIP("needs root to save as an ordinary user beside a file of another");
    if (!fixed.isEmpty())
        QSKIP("this file lives in the test's data folder, which is root's");
    const QString owners = m_dir.filePath(QStringLiteral("owners"));
    const QString folder = owners + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(::chmod(QFile::encodeName(m_dir.path()).constData(), 0711), 0);
    QCOMPARE(::chmod(QFile::encodeName(owners).constData(), 0711), 0);
    const QString path = prepare(folder, name, fixed);
    QVERIFY(!path.isEmpty());
    QVERIFY(SaveFault::AnotherUser::give(folder, SaveFault::kUser, 0755));
    QVERIFY(SaveFault::AnotherUser::give(path, SaveFault::kStranger, 0644));
    const QStringList before = folderEntries(folder);
    bool saved = false;
    {
        QString why;
        SaveFault::AnotherUser user(SaveFault::kUser, &why);
        QVERIFY2(user.isActive(), qPrintable(why));
        if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0
            || ::access(QFile::encodeName(QDir::tempPath()).constData(), W_OK | X_OK) != 0) {
            user.restore();
            QSKIP("the test's temporary folder is not open to other users");
        }
        saved = save(path);
    }
    checkKept(path, before, saved);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_uid, SaveFault::kStranger);
    // The same file made the user's is saved: the row did test the owner.
    QVERIFY(SaveFault::AnotherUser::give(path, SaveFault::kUser, 0644));
    {
        SaveFault::AnotherUser user(SaveFault::kUser);
        QVERIFY(user.isActive());
        saved = save(path);
    }
    QVERIFY(saved);
    QVERIFY(fileBytes(path) != kOld);
}

namespace {

// One reader of the product: true when it took the file at path.
using Read = Save; // the same type, registered once

struct ReadCase
{
    const char *tag;
    Read read;
    QString name;
};

QList<ReadCase> readCases()
{
    return {
        {"shared ini",
         [](const QString &path) {
             QString value;
             return SharedIni::readIni(path, QStringLiteral("Language"), value);
         },
         "Language.ini"},
        {"test-pattern settings",
         [](const QString &path) { return SafeFile::IniFile(path, 1024 * 1024, "UTF-8").load(); }, "config.ini"},
        {"cabinet package",
         [](const QString &path) { return ManageCabinets::getInstance()->parseRcfgxFile(path); }, "P3.rcfgx"},
        {"program package description",
         [](const QString &path) {
             KV::KLoad::DataPackage package;
             KV::KLoad::DescriptionFault fault;
             return KV::Load::LoadProgramAccessor::getXmlInfo(path, package, &fault);
         },
         "rcConfig.xml"},
        {"ciphered program file",
         [](const QString &path) {
             CryptRc2 cipher;
             return cipher.ReadFileToEncryptOrDecrypt(path, path + QStringLiteral(".plain"), CRYPT_DECRYPT, CRYPT_CBC);
         },
         "program.rc2"},
        {"prestored picture", [](const QString &path) { return !PrestoreImage::load(path).isNull(); }, "picture.png"},
        {"receiving-card file",
         [](const QString &path) {
             QList<HWBinDataBlockInfo *> blocks;
             const bool read = ScannerCardFileManager().loadScannerCardFile(path, blocks);
             qDeleteAll(blocks);
             return read;
         },
         "card.rcvbin"},
        {"project archive",
         [](const QString &path) {
             QTemporaryDir into;
             QStringList files;
             return into.isValid() && ZipFolder::unpack(path, into.path(), &files) == ZipFolder::Result::Ok;
         },
         "plant.srcx"},
    };
}

} // namespace


void TestSaveFailures::readWhatIsNoRegularFile_data()
{
    QTest::addColumn<Read>("read");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    const QStringList kinds{"pipe", "link to a pipe", "folder", "link to a zero device"};
    for (const ReadCase &c : readCases()) {
        for (const QString &kind : kinds)
            QTest::addRow("%s, %s", c.tag, qPrintable(kind)) << c.read << c.name << kind;
    }
}

// A reader refuses a pipe, a folder or a device in the file's place at
// once: it neither waits for a writer nor reads a device without end.
void TestSaveFailures::readWhatIsNoRegularFile()
{
    QFETCH(Read, read);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    const QString folder = m_dir.filePath(QStringLiteral("read/%1").arg(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QLatin1Char('/') + name;
    const QString aside = folder + QStringLiteral("/aside");
    QString pipe;
    if (kind == QLatin1String("pipe")) {
        pipe = path;
    } else if (kind == QLatin1String("link to a pipe")) {
        pipe = aside;
        QVERIFY(QFile::link(aside, path));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else {
        const QString zero = SaveFault::zeroDevice(folder);
        QVERIFY(!zero.isEmpty());
        QVERIFY(QFile::link(zero, path));
    }
    if (!pipe.isEmpty())
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    const SaveFault::ReadOutcome outcome = SaveFault::watchRead([&] { return read(path); }, pipe);
    QVERIFY2(!outcome.heldOnAPipe, "the reader waited for a writer of the pipe");
    QVERIFY2(!outcome.result, "the reader took it as its file");
    QVERIFY2(outcome.milliseconds < 1000, qPrintable(QStringLiteral("took %1 ms").arg(outcome.milliseconds)));
    // Nothing of it is read: far less than any format's bound.
    QVERIFY2(outcome.grownKiB < 16 * 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(outcome.grownKiB)));
}

namespace {

// What a reader made of a file at or past its bound.
enum class Met {
    Taken,   // read as the reader's file
    Content, // refused for what it holds, not for its size
    Size,    // refused for its size
};

// Makes a file of size bytes in folder, reads it through the reader's own
// entry point and tells what the reader made of it.
using BoundProbe = std::function<Met(const QString &folder, qint64 size)>;

// head, then zeros up to size: sparse, so cheap on disk.
bool sparseFile(const QString &path, const QByteArray &head, qint64 size)
{
    QFile file(path);
    return head.size() <= size && file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(head) == head.size() && file.resize(size);
}

// head, then fill written out up to size: for a format that takes no zeros.
bool filledFile(const QString &path, const QByteArray &head, qint64 size, char fill)
{
    QFile file(path);
    if (head.size() > size || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(head) != head.size())
        return false;
    const QByteArray chunk(1024 * 1024, fill);
    for (qint64 left = size - head.size(); left > 0; left -= chunk.size()) {
        if (file.write(chunk.constData(), qMin<qint64>(left, chunk.size())) != qMin<qint64>(left, chunk.size()))
            return false;
    }
    return true;
}

// What the reader logged while it ran.
class LoggedLines
{
public:
    LoggedLines() { m_previous = qInstallMessageHandler(&LoggedLines::keep); lines().clear(); }
    ~LoggedLines() { qInstallMessageHandler(m_previous); }
    bool has(const QString &text) const
    {
        for (const QString &line : lines())
            if (line.contains(text))
                return true;
        return false;
    }

private:
    static QStringList &lines()
    {
        static QStringList kept;
        return kept;
    }
    static void keep(QtMsgType, const QMessageLogContext &, const QString &text) { lines().append(text); }
    QtMessageHandler m_previous = nullptr;
};

// The size refusal of a reader of the safe-file library names the bound.
Met refusedFor(const QString &reason, qint64 bound)
{
    return reason.contains(QString::number(bound)) ? Met::Size : Met::Content;
}

QByteArray fileOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct BoundCase
{
    const char *reader;
    qint64 bound;
    // What the reader makes of a file of exactly the bound's size.
    Met atBound;
    BoundProbe probe;
};

// The largest archive that can hold what a project may: its data (1 GiB,
// deflated data grown by at most 1 %), for each of its 10000 entries a local
// and a central header of at most 46 bytes with a name, an extra field and a
// comment of at most 65535 bytes each, and the end record of 22 bytes with
// its comment.
constexpr qint64 kProjectArchiveBound = qint64(1024) * 1024 * 1024 + qint64(1024) * 1024 * 1024 / 100
                                        + qint64(10000) * 2 * (46 + 3 * 65535) + 22 + 65535;

QList<BoundCase> boundCases()
{
    return {
        {"signalling file", 4096, Met::Taken,
         [](const QString &folder, qint64 size) {
             const QString path = folder + QStringLiteral("/signal.cfg");
             if (!filledFile(path, "StopMonitorDataSend", size, ' '))
                 return Met::Content;
             const QString text = SignalFiles::readText(path);
             return text == QLatin1String("StopMonitorDataSend") ? Met::Taken : text.isEmpty() ? Met::Size : Met::Content;
         }},
        {"colour gamut information", qint64(4) * 1024 * 1024, Met::Taken,
         [](const QString &folder, qint64 size) {
             // The reader ends the text at its first zero byte.
             const QString path = folder + QStringLiteral("/gamut.xml");
             ColorGamutInfo info;
             if (!SerializeColorGamutInfo().saveToXmlFile(info, path) || !sparseFile(path, fileOf(path), size))
                 return Met::Content;
             std::unique_ptr<ColorGamutInfo> read(SerializeColorGamutInfo().loadFromXmlFile(path));
             return read ? Met::Taken : Met::Size;
         }},
        {"protected colour gamut file", qint64(4) * 1024 * 1024, Met::Taken,
         [](const QString &folder, qint64 size) {
             const QString path = folder + QStringLiteral("/gamut.lxy");
             ColorGamutInfo info;
             if (!ColorGamutInfoOpertion().saveToXmlFile(path, info) || !filledFile(path, fileOf(path), size, '\n'))
                 return Met::Content;
             std::unique_ptr<ColorGamutInfo> read(ColorGamutInfoOpertion().loadFromXmlFile(path));
             return read ? Met::Taken : Met::Size;
         }},
        {"expert gamut file", qint64(1024) * 1024, Met::Taken,
         [](const QString &folder, qint64 size) {
             const QString path = folder + QStringLiteral("/expert.fcg");
             ProfessorSettingParameter parameter;
             ColourGamutSerializeController *gamut = ColourGamutSerializeController::getInstance();
             // A usable factory gamut: red, green, blue and the white point.
             RGBCIE *leds = parameter.getFactorySettingValue()->getRGBCIE();
             const struct
             {
                 CIEValue *led;
                 double x, y, lum;
             } points[] = {{leds->getRLed(), 0.64, 0.33, 100},
                           {leds->getGLed(), 0.3, 0.6, 200},
                           {leds->getBLed(), 0.15, 0.06, 30},
                           {leds->getWLed(), 0.3127, 0.329, 330}};
             for (const auto &p : points) {
                 p.led->setCx(p.x);
                 p.led->setCy(p.y);
                 p.led->setLum(p.lum);
             }
             if (!gamut->serializeColourParameterData(&parameter, path) || !filledFile(path, fileOf(path), size, '\n'))
                 return Met::Content;
             bool ok = false;
             gamut->deserializeColourParameterData(path, &ok);
             return ok ? Met::Taken : Met::Size;
         }},
        {"multi-batch session", qint64(64) * 1024 * 1024, Met::Taken,
         [](const QString &folder, qint64 size) {
             const QString path = folder + QStringLiteral("/session.xml");
             BatchModelManager saved;
             if (!SerializeBatchModelManager::serializeToXml(path, &saved) || !filledFile(path, fileOf(path), size, '\n'))
                 return Met::Content;
             BatchModelManager read;
             return SerializeBatchModelManager::deSerializeFromXml(path, &read) ? Met::Taken : Met::Size;
         }},
        {"monitoring configuration", qint64(64) * 1024 * 1024, Met::Content,
         [](const QString &folder, qint64 size) {
             const QString path = folder + QStringLiteral("/monitor.cfg");
             if (!sparseFile(path, QByteArray(), size))
                 return Met::Taken;
             MonitorStoreController model;
             SerializeController serializer;
             serializer.setModelController(&model);
             LoggedLines log;
             if (serializer.readMonitorConfigFile(path))
                 return Met::Taken;
             return log.has(QStringLiteral("is too large")) ? Met::Size : Met::Content;
         }},
        {"monitoring feature list", qint64(4) * 1024 * 1024, Met::Content,
         [](const QString &folder, qint64 size) {
             QDir().mkpath(folder + QStringLiteral("/config"));
             if (!sparseFile(folder + QStringLiteral("/config/userConfigure.xml"), QByteArray(), size))
                 return Met::Taken;
             MonitorStoreController model;
             SerializeController serializer;
             serializer.setModelController(&model);
             serializer.setProgramFolder(folder);
             LoggedLines log;
             serializer.deserializeUserConfigureInfo();
             return log.has(QStringLiteral("is not a readable file of at most %1 bytes").arg(4 * 1024 * 1024)) ? Met::Size
                                                                                                      : Met::Content;
         }},
        {"receiving-card description", qint64(4) * 1024 * 1024, Met::Content,
         [](const QString &folder, qint64 size) {
             if (!sparseFile(folder + QStringLiteral("/card.xml"), QByteArray(), size))
                 return Met::Taken;
             LoadDeviceScanCardXml descriptions;
             LoggedLines log;
             descriptions.loadDevicesFromXML(folder);
             if (log.has(QStringLiteral("is too large")))
                 return Met::Size;
             return log.has(QStringLiteral("skipped")) ? Met::Content : Met::Taken;
         }},
        {"receiving-card file", qint64(16) * 1024 * 1024, Met::Content,
         [](const QString &folder, qint64 size) {
             const QString path = folder + QStringLiteral("/card.rcvbin");
             if (!sparseFile(path, QByteArray(), size))
                 return Met::Taken;
             QList<HWBinDataBlockInfo *> blocks;
             ScannerCardFileManager files;
             const bool read = files.loadScannerCardFile(path, blocks);
             qDeleteAll(blocks);
             if (read)
                 return Met::Taken;
             return files.errorString().contains(QStringLiteral("too large")) ? Met::Size : Met::Content;
         }},
        {"maker's switch file", qint64(64) * 1024, Met::Taken,
         [](const QString &folder, qint64 size) {
             QByteArray text = "[General]\nIsSupportQEM=true\n;";
             if (size - text.size() - 1 < 0)
                 return Met::Content;
             text += QByteArray(int(size - text.size() - 1), 'x') + '\n';
             if (!filledFile(folder + QStringLiteral("/ManufactureSupport.ini"), text, size, 'x'))
                 return Met::Content;
             Startup::setProgramFolder(folder);
             LoggedLines log;
             const bool qem = CabinetLib::isQemSupported();
             Startup::setProgramFolder(QString());
             if (qem)
                 return Met::Taken;
             return log.has(QString::number(64 * 1024)) ? Met::Size : Met::Content;
         }},
        {"cabinet package", qint64(1024) * 1024 * 1024, Met::Content,
         [](const QString &folder, qint64 size) {
             const QString path = folder + QStringLiteral("/P3.rcfgx");
             if (!sparseFile(path, QByteArray(), size))
                 return Met::Taken;
             ManageCabinets *cabinets = ManageCabinets::getInstance();
             if (cabinets->parseRcfgxFile(path))
                 return Met::Taken;
             return refusedFor(cabinets->lastPackageError(), qint64(1024) * 1024 * 1024);
         }},
        {"program package description", qint64(16) * 1024 * 1024, Met::Content,
         [](const QString &folder, qint64 size) {
             const QString path = folder + QStringLiteral("/rcConfig.xml");
             if (!sparseFile(path, QByteArray(), size))
                 return Met::Taken;
             KV::KLoad::DataPackage package;
             KV::KLoad::DescriptionFault fault;
             LoggedLines log;
             if (KV::Load::LoadProgramAccessor::getXmlInfo(path, package, &fault))
                 return Met::Taken;
             return refusedFor(fault.reason, qint64(16) * 1024 * 1024);
         }},
        {"seam file", qint64(256) * 1024 * 1024, Met::Taken,
         [](const QString &folder, qint64 size) {
             const QString path = folder + QStringLiteral("/screen.saj");
             if (!SeamDataSerializer::saveQByteArrayToFile(QByteArrayLiteral("{\"zones\":[]}"), path)
                 || !filledFile(path, fileOf(path), size, ' '))
                 return Met::Content;
             QByteArray payload;
             QString name;
             return SeamDataSerializer::loadFileToQByteArray(path, &payload, name) ? Met::Taken : Met::Size;
         }},
        {"mapping file", 0xFFFF, Met::Taken,
         [](const QString &folder, qint64 size) {
             const QString path = folder + QStringLiteral("/mapping.bin");
             if (!sparseFile(path, QByteArray(), size))
                 return Met::Content;
             QByteArray data;
             if (!SendCardAccessor::ReadMappingDataFromLocalFile(path, data))
                 return Met::Size;
             return data.size() == size ? Met::Taken : Met::Content;
         }},
        {"project archive", kProjectArchiveBound, Met::Content,
         [](const QString &folder, qint64 size) {
             const QString path = folder + QStringLiteral("/plant.srcx");
             if (!sparseFile(path, QByteArray(), size))
                 return Met::Taken;
             const QString into = folder + QStringLiteral("/unpacked");
             QDir().mkpath(into);
             QStringList files;
             QString error;
             QString reason;
             const ZipFolder::Result result = ZipFolder::unpack(path, into, &files, ZipFolder::Limits(), &error, &reason);
             if (result == ZipFolder::Result::Ok)
                 return Met::Taken;
             return refusedFor(reason, kProjectArchiveBound);
         }},
    };
}

} // namespace

Q_DECLARE_METATYPE(BoundProbe)
Q_DECLARE_METATYPE(Met)

void TestSaveFailures::readsUpToItsBoundAndNoFurther_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    QTest::addColumn<BoundProbe>("probe");
    QTest::addColumn<Met>("atBound");
    // Each format's bound: a file of exactly that many bytes is read, one
    // byte more is refused before anything of it is taken in.
    const struct
    {
        const char *reader;
        qint64 bound;
    } bounds[] = {
        {"lock file", 4096},
        {"shared settings file", qint64(4) * 1024 * 1024},
        {"prestored picture", qint64(64) * 1024 * 1024},
        {"protected program file", qint64(256) * 1024 * 1024},
    };
    for (const auto &b : bounds) {
        QTest::addRow("%s, at its bound", b.reader) << QString::fromLatin1(b.reader) << b.bound << true << BoundProbe()
                                                     << Met::Taken;
        QTest::addRow("%s, one byte past", b.reader) << QString::fromLatin1(b.reader) << b.bound + 1 << false
                                                      << BoundProbe() << Met::Size;
    }
    // A file at the bound is taken, or refused only for what it holds; one
    // byte more is refused for its size.
    for (const BoundCase &c : boundCases()) {
        QTest::addRow("%s, at its bound", c.reader) << QString::fromLatin1(c.reader) << c.bound << true << c.probe
                                                     << c.atBound;
        QTest::addRow("%s, one byte past", c.reader) << QString::fromLatin1(c.reader) << c.bound + 1 << false << c.probe
                                                      << Met::Size;
    }
}

void TestSaveFailures::readsUpToItsBoundAndNoFurther()
{
    QFETCH(QString, reader);
    QFETCH(qint64, size);
    QFETCH(bool, read);
    QFETCH(BoundProbe, probe);
    QFETCH(Met, atBound);
    const QString folder = m_dir.filePath(QStringLiteral("bound/%1").arg(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(QDir().mkpath(folder));
    if (probe) {
        const Met met = probe(folder, size);
        // The row's files go at once: some are large, if sparse.
        QDir(folder).removeRecursively();
        QCOMPARE(int(met), int(read ? atBound : Met::Size));
        return;
    }
    // A valid beginning, then zeros up to the size: sparse, so cheap on disk.
    const auto make = [&](const QString &path, const QByteArray &head) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(head) == head.size()
            && file.resize(size);
    };
    if (reader == QLatin1String("lock file")) {
        const QString key = QStringLiteral("THISISBOUNDTEST%1").arg(::getpid());
        const QString lock = SingleInstance::lockFilePath(key);
        QVERIFY(!lock.isEmpty());
        // Process id and program of this process; no host, machine or boot
        // id; the rest a line of no meaning.
        QByteArray head = QByteArray::number(qint64(::getpid())) + '\n'
                          + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + "\n\n\n\n";
        head += QByteArray(int(size - head.size()), 'x');
        QVERIFY(make(lock, head));
        const bool held = SingleInstance::isHeld(key);
        QFile::remove(lock);
        QCOMPARE(held, read);
    } else if (reader == QLatin1String("shared settings file")) {
        // The key, then a comment to the size.
        QByteArray text = "[General]\nLanguage=English\n;";
        text += QByteArray(int(size - text.size() - 1), 'x') + '\n';
        const QString path = folder + QStringLiteral("/Language.ini");
        QVERIFY(make(path, text));
        QString value;
        QCOMPARE(SharedIni::readIni(path, QStringLiteral("Language"), value), read);
        QCOMPARE(value, read ? QStringLiteral("English") : QString());
        QFile::remove(path);
    } else if (reader == QLatin1String("prestored picture")) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
        const QString path = folder + QStringLiteral("/picture.png");
        QVERIFY(make(path, png));
        QCOMPARE(!PrestoreImage::load(path).isNull(), read);
    } else {
        const QString path = folder + QStringLiteral("/program.rcvbin");
        QVERIFY(make(path, QByteArray()));
        // Read whole, a file of zeros is no protected file; past the bound it is not read.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(read ? QStringLiteral("not a protected program file")
                                                                   : QStringLiteral("cannot read.*%1").arg(size - 1)));
        QVERIFY(!CryptRc2().ReadFileToEncryptOrDecrypt(path, folder + QStringLiteral("/out"), CRYPT_DECRYPT, CRYPT_CBC));
    }
    QFile::remove(folder + QStringLiteral("/picture.png"));
    QFile::remove(folder + QStringLiteral("/program.rcvbin"));
}

QTEST_MAIN(TestSaveFailures)
#include "tst_savefailures.moc"
