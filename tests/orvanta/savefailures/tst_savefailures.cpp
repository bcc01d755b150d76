#include "cabinetlib/managecabinets.h"
#include "colourgamut/colourgamutdata.h"
#include "colourgamut/colourgamutserializecontroller.h"
#include "multibatch/batchmodelmanager.h"
#include "multibatch/colorgamutinfofile.h"
#include "multibatch/multibatchdata.h"
#include "multibatch/serializebatchmodelmanager.h"
#include "project/projectarchive.h"
#include "project/projectconfig.h"
#include "seam/data/seamdataserializer.h"

#include "cryptrc2.h"
#include "monitorstorecontroller.h"
#include "savefault.h"
#include "scannercardfilemanager.h"
#include "serializecontroller.h"
#include "serializer.h"
#include "signalfiles.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "testhome.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <sys/stat.h>
#include <sys/sysmacros.h>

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
    void saveOnAFullDisk_data();
    void saveOnAFullDisk();
    void saveOnAReadOnlyDisk_data();
    void saveOnAReadOnlyDisk();
    void saveOverWhatIsNoRegularFile_data();
    void saveOverWhatIsNoRegularFile();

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
    if (!putFile(path, kOld))
        return QString();
    if (name == QLatin1String("program.rc2") && !putFile(path + QStringLiteral(".source"), QByteArray(512, 'p')))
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

QTEST_MAIN(TestSaveFailures)
#include "tst_savefailures.moc"
