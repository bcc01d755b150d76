#include "cabinetlib/managecabinets.h"
#include "colourgamut/colourgamutdata.h"
#include "colourgamut/colourgamutserializecontroller.h"
#include "multibatch/batchmodelmanager.h"
#include "multibatch/colorgamutinfofile.h"
#include "multibatch/multibatchdata.h"
#include "multibatch/serializebatchmodelmanager.h"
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

private:
    void rows();
    // Puts the old file (and what the save reads) in place; returns the
    // path the save writes.
    QString prepare(const QString &folder, const QString &name, const QString &fixed);
    void checkKept(const QString &path, const QStringList &entriesBefore, bool saved);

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

void TestSaveFailures::rows()
{
    QTest::addColumn<Save>("save");
    QTest::addColumn<QString>("name");
    // A path the save writes to whatever it is given (empty: its own path).
    QTest::addColumn<QString>("fixed");
    QTest::newRow("object tree as XML") << Save(saveXmlRecord) << "record.xml" << QString();
    QTest::newRow("system configuration") << Save(saveSystemConfig) << "config.cfg" << QString();
    QTest::newRow("multi-batch session") << Save(saveSession) << "session.xml" << QString();
    QTest::newRow("seam file") << Save(saveSeam) << "screen.saj" << QString();
    QTest::newRow("colour gamut information") << Save(saveGamutInfo) << "gamut.lxy" << QString();
    QTest::newRow("expert gamut file") << Save(saveExpertGamut) << "expert.fcg" << QString();
    QTest::newRow("monitoring configuration") << Save(saveMonitorConfig) << "monitor.cfg" << QString();
    QTest::newRow("signalling file") << Save(saveSignal) << "signal.cfg" << QString();
    QTest::newRow("receiving-card file") << Save(saveReceivingCardFile) << "card.rcvbin" << QString();
    QTest::newRow("ciphered program file") << Save(saveCipheredProgram) << "program.rc2" << QString();
    QTest::newRow("cabinet library") << Save(saveCabinetLibrary) << "KivoManageCabinets.xml" << cabinetLibraryPath();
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
    if (!m_diskReady)
        QSKIP(qPrintable(QStringLiteral("no small disk of our own: %1").arg(m_diskWhy)));
    QFETCH(Save, save);
    QFETCH(QString, name);
    QFETCH(QString, fixed);
    if (!fixed.isEmpty())
        QSKIP("this file lives in the user's data folder, off the small disk");
    const QString path = prepare(m_disk.folder(), name, fixed);
    QVERIFY(!path.isEmpty());
    QVERIFY(m_disk.fill());
    const QStringList before = folderEntries(m_disk.folder());
    const bool saved = save(path);
    const QByteArray kept = fileBytes(path);
    const QStringList after = folderEntries(m_disk.folder());
    m_disk.drain();
    QFile::remove(path + QStringLiteral(".source"));
    QVERIFY2(!saved, "the save reported success");
    QCOMPARE(kept, kOld);
    QCOMPARE(after, before);
    QFile::remove(path);
}

void TestSaveFailures::saveOnAReadOnlyDisk_data()
{
    rows();
}

void TestSaveFailures::saveOnAReadOnlyDisk()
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
    const QStringList before = folderEntries(m_disk.folder());
    QVERIFY(m_disk.setReadOnly(true));
    const bool saved = save(path);
    const QByteArray kept = fileBytes(path);
    const QStringList after = folderEntries(m_disk.folder());
    QVERIFY(m_disk.setReadOnly(false));
    QFile::remove(path + QStringLiteral(".source"));
    QVERIFY2(!saved, "the save reported success");
    QCOMPARE(kept, kOld);
    QCOMPARE(after, before);
    QFile::remove(path);
}

QTEST_MAIN(TestSaveFailures)
#include "tst_savefailures.moc"
