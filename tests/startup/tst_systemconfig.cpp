#include "orvantatestpaths.h"
#include "systemconfig.h"
#include "systemconfigloader.h"

#include "orvantadefines.h"
#include "programfolder.h"

#include <serializer.h>
#include <testhome.h>

#include <QColor>
#include <QDir>
#include <QMetaProperty>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QString configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + SYS_CONFIG_FILE_PATH;
}

// Gives every declared property a value other than its current one.
void changeEveryProperty(QObject *object, QVariantMap &values)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant current = property.read(object);
        QVariant changed;
        if (property.isEnumType())
            changed = current.toInt() == 0 ? 1 : 0;
        else if (current.userType() == QMetaType::Bool)
            changed = !current.toBool();
        else if (current.userType() == QMetaType::Int)
            changed = current.toInt() + 7 + i;
        else if (current.userType() == QMetaType::QString)
            changed = QString(current.toString() + QStringLiteral("_changed_") + QString::number(i));
        else if (current.userType() == QMetaType::QColor)
            changed = QColor(i, 2 * i, 3 * i);
        QVERIFY2(changed.isValid(), property.name());
        QVERIFY2(property.write(object, changed), property.name());
        values.insert(QLatin1String(property.name()), property.read(object));
    }
}

void compareProperties(const QObject *object, const QVariantMap &expected)
{
    const QMetaObject *meta = object->metaObject();
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), expected.size());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant value = object->property(qPrintable(it.key()));
        if (value.userType() == QMetaType::QColor)
            QCOMPARE(value.value<QColor>(), it.value().value<QColor>());
        else
            QCOMPARE(value.toString(), it.value().toString());
    }
}

QDateTime daysAgo(int days, const QTime &time)
{
    return QDateTime(QDate::currentDate().addDays(-days), time);
}
} // namespace

class tst_SystemConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void defaults();
    void saveAndLoadKeepEveryValue();
    void projectAgeRule_data();
    void projectAgeRule();
    void duplicatePathKeepsTheFirst();
    void failedSaveIsReported();
    void refusedFileNames();
    void productInformation_data();
    void productInformation();
    void shippedProductInformationLoads();

private:
    // Qt's test locations below a home of this run's own.
    TestHome m_testHome;
};

void tst_SystemConfig::initTestCase()
{
    QVERIFY(m_testHome.isValid());
    QDir(configFolder()).removeRecursively();
}

void tst_SystemConfig::init()
{
    SystemConfigLoader::deleteInstance();
    QDir(configFolder()).removeRecursively();
}

void tst_SystemConfig::cleanupTestCase()
{
    SystemConfigLoader::deleteInstance();
    QDir(configFolder()).removeRecursively();
}

void tst_SystemConfig::defaults()
{
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    QVERIFY(!loader->getSystemConfig());
    QVERIFY(loader->LoadFromFile(SYS_CONFIG_FILE_NAME, configFolder()));
    const SystemConfig *config = loader->getSystemConfig();
    QVERIFY(config);
    QCOMPARE(config->metaObject()->propertyCount() - config->metaObject()->propertyOffset(), 35);
    QCOMPARE(config->getLangType(), SYS_LANG_EN);
    QCOMPARE(config->getManagePath(), configFolder());
    QCOMPARE(config->getManageFile(), QStringLiteral("KivoManageCabinets.xml"));
    QCOMPARE(config->getGridColol(), QColor(106, 108, 117));
    QCOMPARE(config->getSceneType(), SystemConfig::Pix);
    QCOMPARE(config->getMaxCabinetNum(), 2500);
    QCOMPARE(config->getSideSelected(), QStringLiteral("Up,Down,Left,Right"));
    QCOMPARE(config->getPrestorePicture()->getPicPath(), QStringLiteral("N/A"));
    QCOMPARE(config->getPrestorePicture()->getSavePicTimeBase(), 154);
    QVERIFY(config->getProjectMap().isEmpty());
}

void tst_SystemConfig::saveAndLoadKeepEveryValue()
{
    const QString currentFolder = QDir::currentPath();
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    QVERIFY(loader->LoadFromFile(SYS_CONFIG_FILE_NAME, configFolder()));
    SystemConfig *config = loader->getSystemConfig();
    QVariantMap values;
    QVariantMap pictureValues;
    changeEveryProperty(config, values);
    changeEveryProperty(config->getPrestorePicture(), pictureValues);
    if (QTest::currentTestFailed())
        return;
    QMap<QString, QDateTime> projects;
    projects.insert(QStringLiteral("/home/u/b.orv"), daysAgo(3, QTime(10, 30, 15, 250)));
    projects.insert(QStringLiteral("/home/u/a b.orv"), daysAgo(0, QTime(8, 0)));
    config->setProjectMap(projects);

    QVERIFY(loader->saveToFile());
    QVERIFY(QFileInfo(configFolder() + QLatin1Char('/') + SYS_CONFIG_FILE_NAME).isFile());
    QCOMPARE(QDir::currentPath(), currentFolder);

    SystemConfigLoader::deleteInstance();
    loader = SystemConfigLoader::getInstance();
    QVERIFY(loader->LoadFromFile(SYS_CONFIG_FILE_NAME, configFolder()));
    QCOMPARE(QDir::currentPath(), currentFolder);
    config = loader->getSystemConfig();
    compareProperties(config, values);
    compareProperties(config->getPrestorePicture(), pictureValues);
    QCOMPARE(config->getProjectMap(), projects);

    // A reload keeps the same objects and leaves no loaded records behind.
    QVERIFY(loader->LoadFromFile(SYS_CONFIG_FILE_NAME, configFolder()));
    QCOMPARE(loader->getSystemConfig(), config);
    QCOMPARE(config->children().size(), 1);
    QCOMPARE(config->getProjectMap(), projects);
}

void tst_SystemConfig::projectAgeRule_data()
{
    QTest::addColumn<QDateTime>("lastUse");
    QTest::addColumn<bool>("kept");
    QTest::newRow("today") << daysAgo(0, QTime(0, 0)) << true;
    QTest::newRow("60 days, midnight") << daysAgo(60, QTime(0, 0)) << true;
    QTest::newRow("60 days, late") << daysAgo(60, QTime(23, 59, 59)) << true;
    QTest::newRow("61 days, late") << daysAgo(61, QTime(23, 59, 59)) << false;
    QTest::newRow("400 days") << daysAgo(400, QTime(12, 0)) << false;
    QTest::newRow("in the future") << daysAgo(-5, QTime(12, 0)) << true;
    QTest::newRow("no valid time") << QDateTime() << true;
}

void tst_SystemConfig::projectAgeRule()
{
    QFETCH(QDateTime, lastUse);
    QFETCH(bool, kept);
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    QVERIFY(loader->LoadFromFile(SYS_CONFIG_FILE_NAME, configFolder()));
    loader->getSystemConfig()->insertProject(QStringLiteral("/p/x.orv"), lastUse);
    QVERIFY(loader->saveToFile());
    QVERIFY(loader->LoadFromFile(SYS_CONFIG_FILE_NAME, configFolder()));
    QCOMPARE(loader->getSystemConfig()->getProjectMap().contains(QStringLiteral("/p/x.orv")), kept);
}

void tst_SystemConfig::duplicatePathKeepsTheFirst()
{
    QVERIFY(QDir().mkpath(configFolder()));
    const QString path = configFolder() + QLatin1Char('/') + SYS_CONFIG_FILE_NAME;
    SystemConfig root;
    SerializeToXML xml;
    QVERIFY(xml.saveXml(&root, path));
    QObject holder;
    const QDateTime first = daysAgo(2, QTime(9, 0));
    for (const QDateTime &time : {first, daysAgo(1, QTime(9, 0))}) {
        auto *record = new ProjectInfo(&holder);
        record->setProjectPath(QStringLiteral("/p/same.orv"));
        record->setUpdateTime(time);
    }
    QVERIFY(xml.appendXml(&holder, path));

    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    QVERIFY(loader->LoadFromFile(SYS_CONFIG_FILE_NAME, configFolder()));
    const QMap<QString, QDateTime> projects = loader->getSystemConfig()->getProjectMap();
    QCOMPARE(projects.size(), 1);
    QCOMPARE(projects.value(QStringLiteral("/p/same.orv")), first);
}

void tst_SystemConfig::failedSaveIsReported()
{
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    QVERIFY(loader->LoadFromFile(SYS_CONFIG_FILE_NAME, configFolder()));

    // The file's place is taken by a folder: the write fails.
    QVERIFY(QDir().mkpath(configFolder() + QLatin1Char('/') + SYS_CONFIG_FILE_NAME));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not saved")));
    QVERIFY(!loader->saveToFile());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not saved")));
    QVERIFY(!loader->saveToFile(SYS_CONFIG_FILE_NAME, configFolder()));

    // A folder that cannot be created.
    QTemporaryDir temp;
    QFile blocker(temp.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString impossible = blocker.fileName() + QStringLiteral("/Datas");
    QVERIFY(!loader->saveToFile(SYS_CONFIG_FILE_NAME, impossible));
    QVERIFY(!loader->LoadFromFile(SYS_CONFIG_FILE_NAME, impossible));
}

void tst_SystemConfig::refusedFileNames()
{
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    for (const QString &name : {QStringLiteral("../config.cfg"), QStringLiteral("a/config.cfg"), QString(),
                                QStringLiteral("..")}) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
        QVERIFY(!loader->LoadFromFile(name, configFolder()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
        QVERIFY(!loader->saveToFile(name, configFolder()));
    }
}

void tst_SystemConfig::productInformation_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("softName");
    QTest::newRow("A before b") << QStringList{QStringLiteral("b.xml"), QStringLiteral("A.xml")} << true
                                << QStringLiteral("A.xml");
    QTest::newRow("suffix with case") << QStringList{QStringLiteral("x.XML")} << false << QString();
    QTest::newRow("not xml") << QStringList{QStringLiteral("a.txt"), QStringLiteral("c.xml")} << true
                             << QStringLiteral("c.xml");
    QTest::newRow("no Resource folder") << QStringList() << false << QString();
}

void tst_SystemConfig::productInformation()
{
    QFETCH(QStringList, files);
    QFETCH(bool, found);
    QFETCH(QString, softName);
    QTemporaryDir program;
    if (!files.isEmpty())
        QVERIFY(QDir(program.path()).mkdir(QStringLiteral("Resource")));
    for (const QString &name : files) {
        QFile file(program.filePath(QStringLiteral("Resource/") + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CopyRightInfo>\n"
                   "  <ISCustom>true</ISCustom>\n  <SoftName>" + name.toUtf8()
                   + "</SoftName>\n  <Versioin>V9</Versioin>\n</CopyRightInfo>\n");
    }
    Startup::setProgramFolder(program.path());
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    QCOMPARE(loader->LoadFromCopyRightInfo(), found);
    const CopyRightInfo *info = loader->getCopyRightInfo();
    QVERIFY(info);
    QCOMPARE(info->getISCustom(), found);
    QCOMPARE(info->getSoftName(), softName);
    Startup::setProgramFolder(QString());
}

void tst_SystemConfig::shippedProductInformationLoads()
{
    Startup::setProgramFolder(QStringLiteral(ORVANTA_RESOURCES_DIR));
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    QVERIFY(loader->LoadFromCopyRightInfo());
    QCOMPARE(loader->getCopyRightInfo()->getISCustom(), false);
    QVERIFY(!loader->getCopyRightInfo()->getSoftName().isEmpty());
    Startup::setProgramFolder(QString());
}

QTEST_GUILESS_MAIN(tst_SystemConfig)
#include "tst_systemconfig.moc"
