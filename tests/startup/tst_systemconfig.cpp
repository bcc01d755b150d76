/*
 * Tests SystemConfigLoader by round trips through real files: a test sets values or writes XML by
 * hand, loads it, and compares the configuration that getSystemConfig() hands out. The loader is a
 * single shared instance, so init() drops it and the configuration folder before each test and
 * each data row, and nothing carries over through either. Slots ending in _data supply rows of
 * input and expected result to the slot of the same name. Besides plain loading and saving, the
 * tests cover damaged files, places that cannot be written, values out of range and the product
 * information found below the program folder.
 */
#include "orvantatestpaths.h"
#include "systemconfig.h"
#include "systemconfigloader.h"

#include "orvantadefines.h"
#include "programfolder.h"

#include <serializer.h>
#include <savefault.h>
#include <testhome.h>

#include <QColor>
#include <QDir>
#include <QMetaProperty>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Worked out at each call so that it follows the test home. A constant at namespace level would be
// set before the test object, and the TestHome in it, exist.
QString configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + SYS_CONFIG_FILE_PATH;
}

// Gives every declared property a value other than its current one.
void changeEveryProperty(QObject *object, QVariantMap &values)
{
    // propertyOffset() skips what is inherited, objectName among it, so only the properties of the
    // object's own class are changed.
    const QMetaObject *meta = object->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant current = property.read(object);
        QVariant changed;
        // Enums are asked for first, since their value need not carry the Int type; writing a
        // plain int to them works. Strings and colours are built from the index, so two mixed-up
        // settings show: at index 4 a string gains "_changed_4" and a colour becomes (4, 8, 12). 3
        // * i stays a legal colour part up to index 85.
        if (property.isEnumType())
            changed = current.toInt() == 0 ? 1 : 0;
        else if (current.userType() == QMetaType::Bool)
            changed = !current.toBool();
        else if (current.userType() == QMetaType::Int)
            // One step from the default, away from the lower end: within
            // what each setting can mean, choices of two included.
            changed = current.toInt() == 0 ? 1 : current.toInt() - 1;
        else if (current.userType() == QMetaType::QString)
            changed = QString(current.toString() + QStringLiteral("_changed_") + QString::number(i));
        else if (current.userType() == QMetaType::QColor)
            changed = QColor(i, 2 * i, 3 * i);
        // A property of a type without a branch above leaves changed invalid and fails here by
        // name, so a new kind of setting needs a branch of its own. The check returns from this
        // helper only; the caller has to ask whether it failed.
        QVERIFY2(changed.isValid(), property.name());
        QVERIFY2(property.write(object, changed), property.name());
        // What is kept is the value read back, not the one written, so that it has the property's
        // own type when it is compared later.
        values.insert(QLatin1String(property.name()), property.read(object));
    }
}

// Expects the map changeEveryProperty() filled for an object of the same class.
void compareProperties(const QObject *object, const QVariantMap &expected)
{
    const QMetaObject *meta = object->metaObject();
    // The loop below walks the map alone, so a property the map lacks would go unnoticed without
    // this count.
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), expected.size());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant value = object->property(qPrintable(it.key()));
        // Colours compare as colours. The rest compare as text, which works because both sides
        // were read from the same property and so convert alike.
        if (value.userType() == QMetaType::QColor)
            QCOMPARE(value.value<QColor>(), it.value().value<QColor>());
        else
            QCOMPARE(value.toString(), it.value().toString());
    }
}

// Counts calendar days back from today in local time; a negative number gives a day ahead, so
// daysAgo(-5, ...) lies five days in the future.
QDateTime daysAgo(int days, const QTime &time)
{
    return QDateTime(QDate::currentDate().addDays(-days), time);
}
} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before each one and
// before each row of its data. A helper must therefore not be declared among the slots, or it
// would be run as a test.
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
    void nestedRecords_data();
    void nestedRecords();
    void failedSaveIsReported();
    void damagedFileIsMovedAsideBeforeASave();
    void damagedFileThatCannotMoveIsNeverWrittenOver();
    void folderThatCannotBeMadeIsToldAtTheSave();
    void valuesOutsideTheirMeaningReadAsDefault_data();
    void valuesOutsideTheirMeaningReadAsDefault();
    void prestoredPictureValuesOutsideTheirMeaning_data();
    void prestoredPictureValuesOutsideTheirMeaning();
    void fileThatIsNoRegularFileIsNotRead_data();
    void fileThatIsNoRegularFileIsNotRead();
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
    // Checked before the removal below: a failure returns here, so this slot deletes nothing when
    // there is no test home, and the tests are not run.
    QVERIFY(m_testHome.isValid());
    QDir(configFolder()).removeRecursively();
}

void tst_SystemConfig::init()
{
    // The next getInstance() starts without a configuration, as defaults() checks. Pointers to the
    // loader or its configuration taken before this call must not be used after it.
    SystemConfigLoader::deleteInstance();
    QDir(configFolder()).removeRecursively();
}

// init() runs before a test and not after it, so what the last test leaves is removed here.
void tst_SystemConfig::cleanupTestCase()
{
    SystemConfigLoader::deleteInstance();
    QDir(configFolder()).removeRecursively();
}

void tst_SystemConfig::defaults()
{
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    QVERIFY(!loader->getSystemConfig());
    // init() has removed the folder, so there is no file to read: that counts as success and gives
    // the defaults.
    QVERIFY(loader->LoadFromFile(SYS_CONFIG_FILE_NAME, configFolder()));
    const SystemConfig *config = loader->getSystemConfig();
    QVERIFY(config);
    // Pins how many properties the class itself declares. Whoever adds a setting has to change the
    // number, and is thereby reminded to look at its default and at how it is saved.
    QCOMPARE(config->metaObject()->propertyCount() - config->metaObject()->propertyOffset(), 35);
    QCOMPARE(config->getLangType(), SYS_LANG_EN);
    QCOMPARE(config->getManagePath(), configFolder());
    QCOMPARE(config->getManageFile(), QStringLiteral("KivoManageCabinets.xml"));
    QCOMPARE(config->getGridColol(), QColor(106, 108, 117));
    QCOMPARE(config->getSceneType(), SystemConfig::Pix);
    QCOMPARE(config->getMaxCabinetNum(), 2500);
    QCOMPARE(config->getSideSelected(), QStringLiteral("Up,Down,Left,Right"));
    // A picture that was never chosen has this text as its path, not an empty string.
    QCOMPARE(config->getPrestorePicture()->getPicPath(), QStringLiteral("N/A"));
    QCOMPARE(config->getPrestorePicture()->getSavePicTimeBase(), 154);
    QVERIFY(config->getProjectMap().isEmpty());
}

void tst_SystemConfig::saveAndLoadKeepEveryValue()
{
    // Kept to show that neither saving nor loading leaves the process in another working
    // directory.
    const QString currentFolder = QDir::currentPath();
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    QVERIFY(loader->LoadFromFile(SYS_CONFIG_FILE_NAME, configFolder()));
    SystemConfig *config = loader->getSystemConfig();
    QVariantMap values;
    QVariantMap pictureValues;
    changeEveryProperty(config, values);
    changeEveryProperty(config->getPrestorePicture(), pictureValues);
    // A failed check inside changeEveryProperty() ends only that helper, so without this question
    // the test would go on with half-filled maps.
    if (QTest::currentTestFailed())
        return;
    // The projects are no declared property, so they are set by hand. One path holds a space and
    // one time has 250 milliseconds, and both must come back exactly. The times are 3 and 0 days
    // old, so the age rule does not drop them.
    QMap<QString, QDateTime> projects;
    projects.insert(QStringLiteral("/home/u/b.orv"), daysAgo(3, QTime(10, 30, 15, 250)));
    projects.insert(QStringLiteral("/home/u/a b.orv"), daysAgo(0, QTime(8, 0)));
    config->setProjectMap(projects);

    // Without arguments the file goes to the name and folder of the last LoadFromFile(), which the
    // next check confirms.
    QVERIFY(loader->saveToFile());
    QVERIFY(QFileInfo(configFolder() + QLatin1Char('/') + SYS_CONFIG_FILE_NAME).isFile());
    QCOMPARE(QDir::currentPath(), currentFolder);

    // With a new loader the values can come only from the file, not from memory. The old config
    // pointer is dead from here until it is fetched again below.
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
    // The one child is the prestored picture. A record left behind for each of the two projects
    // would make it 3.
    QCOMPARE(config->children().size(), 1);
    QCOMPARE(config->getProjectMap(), projects);
}

// The rule goes by calendar date, not by hours passed. At noon, midnight of 60 days ago and
// 23:59:59 of 61 days ago are both about 60 and a half days back, yet the first is kept and the
// second dropped.
void tst_SystemConfig::projectAgeRule_data()
{
    QTest::addColumn<QDateTime>("lastUse");
    QTest::addColumn<bool>("kept");
    QTest::newRow("today") << daysAgo(0, QTime(0, 0)) << true;
    QTest::newRow("60 days, midnight") << daysAgo(60, QTime(0, 0)) << true;
    QTest::newRow("60 days, late") << daysAgo(60, QTime(23, 59, 59)) << true;
    QTest::newRow("61 days, late") << daysAgo(61, QTime(23, 59, 59)) << false;
    QTest::newRow("400 days") << daysAgo(400, QTime(12, 0)) << false;
    // Neither a time ahead of the clock nor a missing one counts as old, so such projects stay in
    // the list.
    QTest::newRow("in the future") << daysAgo(-5, QTime(12, 0)) << true;
    QTest::newRow("no valid time") << QDateTime() << true;
}

void tst_SystemConfig::projectAgeRule()
{
    QFETCH(QDateTime, lastUse);
    QFETCH(bool, kept);
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    QVERIFY(loader->LoadFromFile(SYS_CONFIG_FILE_NAME, configFolder()));
    // Inserted after the load, so the entry has to pass both the save and the next load. The test
    // sees only the outcome of the two together and does not say which of them applies the rule.
    loader->getSystemConfig()->insertProject(QStringLiteral("/p/x.orv"), lastUse);
    QVERIFY(loader->saveToFile());
    QVERIFY(loader->LoadFromFile(SYS_CONFIG_FILE_NAME, configFolder()));
    QCOMPARE(loader->getSystemConfig()->getProjectMap().contains(QStringLiteral("/p/x.orv")), kept);
}

void tst_SystemConfig::duplicatePathKeepsTheFirst()
{
    QVERIFY(QDir().mkpath(configFolder()));
    const QString path = configFolder() + QLatin1Char('/') + SYS_CONFIG_FILE_NAME;
    // The file is written with the serializer directly, because the configuration's project map
    // has one entry per path and could not produce the same path twice.
    SystemConfig root;
    SerializeToXML xml;
    QVERIFY(xml.saveXml(&root, path));
    // Parent of the records: it deletes them when the test ends, and appendXml() takes them from
    // it.
    QObject holder;
    // The first record is the older one, 2 days against 1, so keeping it shows that the order in
    // the file decides and not the latest time. Both are young enough for the age rule.
    const QDateTime first = daysAgo(2, QTime(9, 0));
    for (const QDateTime &time : {first, daysAgo(1, QTime(9, 0))}) {
        auto *record = new ProjectInfo(&holder);
        record->setProjectPath(QStringLiteral("/p/same.orv"));
        record->setUpdateTime(time);
    }
    // Has to follow saveXml(), which makes the file that the records are added to.
    QVERIFY(xml.appendXml(&holder, path));

    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    QVERIFY(loader->LoadFromFile(SYS_CONFIG_FILE_NAME, configFolder()));
    const QMap<QString, QDateTime> projects = loader->getSystemConfig()->getProjectMap();
    QCOMPARE(projects.size(), 1);
    QCOMPARE(projects.value(QStringLiteral("/p/same.orv")), first);
}

void tst_SystemConfig::nestedRecords_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("projects");
    QTest::addColumn<QString>("picture");
    // %1 takes the nested record. %T is no number, so arg() leaves it alone, and nestedRecords()
    // puts the time in when the row runs.
    const QString outer = QStringLiteral("  <ProjectInfo>\n    <ProjectPath>/p/outer.orv</ProjectPath>\n"
                                         "    <UpdateTime>%T</UpdateTime>\n%1  </ProjectInfo>\n");
    // The expected paths are in sorted order, as the keys of a QMap come, and not in the order of
    // the file.
    QTest::newRow("project inside a project")
        << outer.arg(QStringLiteral("    <ProjectInfo>\n      <ProjectPath>/p/inner.orv</ProjectPath>\n"
                                    "      <UpdateTime>%T</UpdateTime>\n    </ProjectInfo>\n"))
        << QStringList{"/p/inner.orv", "/p/outer.orv"} << "N/A";
    QTest::newRow("picture inside a project")
        << outer.arg(QStringLiteral("    <PrestorePicture>\n      <PicPath>/pictures/inner.png</PicPath>\n"
                                    "    </PrestorePicture>\n"))
        << QStringList{"/p/outer.orv"} << "/pictures/inner.png";
    // Of two pictures nested in each other the outer one counts, while in the row above a picture
    // inside a project is taken as the configuration's own.
    QTest::newRow("picture inside a picture")
        << QStringLiteral("  <PrestorePicture>\n    <PicPath>/pictures/outer.png</PicPath>\n"
                          "    <PrestorePicture>\n      <PicPath>/pictures/inner.png</PicPath>\n"
                          "    </PrestorePicture>\n  </PrestorePicture>\n")
        << QStringList() << "/pictures/outer.png";
}

// A record the file nests inside another is read as one of its own and
// freed once with the rest, so the configuration loads on every start.
void tst_SystemConfig::nestedRecords()
{
    QFETCH(QString, body);
    QFETCH(QStringList, projects);
    QFETCH(QString, picture);
    QVERIFY(QDir().mkpath(configFolder()));
    QFile file(configFolder() + QLatin1Char('/') + SYS_CONFIG_FILE_NAME);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Fills in each %T, so an outer and an inner project get the same time. Yesterday keeps them
    // within the age rule; an old fixed date would make them vanish from the result.
    body.replace(QStringLiteral("%T"), daysAgo(1, QTime(9, 0)).toString(Qt::ISODate));
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SystemConfig>\n"
                              "  <LangType>Deutsch(de)</LangType>\n%1</SystemConfig>\n")
                   .arg(body)
                   .toUtf8());
    file.close();

    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    // The second round loads into the objects of the first, so a record left over or freed too
    // early in round one shows in round two.
    for (int load = 0; load < 2; ++load) {
        QVERIFY(loader->LoadFromFile(SYS_CONFIG_FILE_NAME, configFolder()));
        const SystemConfig *config = loader->getSystemConfig();
        QCOMPARE(config->getLangType(), QStringLiteral("Deutsch(de)"));
        QCOMPARE(config->getProjectMap().keys(), projects);
        QCOMPARE(config->getPrestorePicture()->getPicPath(), picture);
        // Only the configuration's own picture stays.
        QCOMPARE(config->children().size(), 1);
    }
    // Done here and not left to the next init(), so that trouble in freeing the loaded records
    // shows up in the row that caused it.
    SystemConfigLoader::deleteInstance();
}

// Settings and recent projects in a file that cannot be read: the file goes
// aside whole before the next save writes the defaults, an earlier kept file
// stays, and the loader says once where it went.
void tst_SystemConfig::damagedFileIsMovedAsideBeforeASave()
{
    QVERIFY(QDir().mkpath(configFolder()));
    const QString path = configFolder() + QLatin1Char('/') + SYS_CONFIG_FILE_NAME;
    // Cut off in the middle, with elements still open, so it is no well-formed XML although a
    // project path can be seen in it.
    const QByteArray damaged = "<SystemConfig><ProjectInfo><ProjectPath>/work/hall.srcx</ProjectPath>";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();
    // Takes the first name for a kept file, so the loader has to go on to ".unreadable.2" and
    // leave this one as it is.
    QFile earlier(path + QStringLiteral(".unreadable"));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();

    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    // A damaged file does not fail the load: the result is true with the defaults, and the damage
    // is told through takeDamagedFile() only.
    QVERIFY(loader->LoadFromFile(SYS_CONFIG_FILE_NAME, configFolder()));
    QVERIFY(loader->getSystemConfig()->getProjectMap().isEmpty());
    QVERIFY(loader->saveToFile());
    QCOMPARE(SaveFault::fileBytes(path + QStringLiteral(".unreadable.2")), damaged);
    QCOMPARE(SaveFault::fileBytes(path + QStringLiteral(".unreadable")), QByteArray("earlier"));
    QString told;
    QString kept;
    // Gives the original path and the path of the kept copy, and clears the report: the same
    // question three lines on is answered with false.
    QVERIFY(loader->takeDamagedFile(&told, &kept));
    QCOMPARE(told, QDir(configFolder()).absoluteFilePath(SYS_CONFIG_FILE_NAME));
    QCOMPARE(kept, told + QStringLiteral(".unreadable.2"));
    QVERIFY(!loader->takeDamagedFile(&told, &kept));
    // The file written since reads without a word.
    QVERIFY(loader->LoadFromFile(SYS_CONFIG_FILE_NAME, configFolder()));
    QVERIFY(!loader->takeDamagedFile(&told, &kept));
}

// On a disk where the damaged file cannot be moved (read-only), a later save
// in the same run is refused with the reason instead of writing over it.
void tst_SystemConfig::damagedFileThatCannotMoveIsNeverWrittenOver()
{
    // The folder has to exist first, as the small disk is mounted on it.
    QVERIFY(QDir().mkpath(configFolder()));
    SaveFault::TinyDisk disk;
    QString why;
    if (!disk.mount(configFolder(), 64 * 1024, &why))
        QSKIP(qPrintable(QStringLiteral("no small disk of our own: %1").arg(why)));
    const QString path = configFolder() + QLatin1Char('/') + SYS_CONFIG_FILE_NAME;
    const QByteArray damaged = "<SystemConfig><LangType>";
    QVERIFY(SaveFault::putFile(path, damaged));
    // Read-only during the load, so the damaged file can be read but not moved.
    QVERIFY(disk.setReadOnly(true));
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    QVERIFY(loader->LoadFromFile(SYS_CONFIG_FILE_NAME, configFolder()));
    // Writable again before the save: the disk itself would now take the file, so only the
    // loader's memory of the failed move can refuse it.
    QVERIFY(disk.setReadOnly(false));
    QString reason;
    QVERIFY(!loader->saveToFile(&reason));
    QVERIFY2(reason.contains(QDir::toNativeSeparators(path)), qPrintable(reason));
    QCOMPARE(SaveFault::fileBytes(path), damaged);
    QString told;
    // Filled beforehand to show that the call empties it. An empty kept path tells that the file
    // was not moved and still lies in its old place.
    QString kept = QStringLiteral("stale");
    QVERIFY(loader->takeDamagedFile(&told, &kept));
    QVERIFY(kept.isEmpty());
}

void tst_SystemConfig::failedSaveIsReported()
{
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    // The load sets the name and folder that saveToFile() without arguments uses below.
    QVERIFY(loader->LoadFromFile(SYS_CONFIG_FILE_NAME, configFolder()));

    // The file's place is taken by a folder: the write fails.
    QVERIFY(QDir().mkpath(configFolder() + QLatin1Char('/') + SYS_CONFIG_FILE_NAME));
    // Each call swallows one matching message and fails the test if none comes, so it is repeated
    // before each save that has to warn.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not saved")));
    QVERIFY(!loader->saveToFile());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not saved")));
    QVERIFY(!loader->saveToFile(SYS_CONFIG_FILE_NAME, configFolder()));

    // A folder that cannot be created.
    QTemporaryDir temp;
    // A path below a regular file cannot be created by anyone, root included, which taking away
    // permissions would not ensure.
    QFile blocker(temp.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString impossible = blocker.fileName() + QStringLiteral("/Datas");
    QVERIFY(!loader->saveToFile(SYS_CONFIG_FILE_NAME, impossible));
    QVERIFY(!loader->LoadFromFile(SYS_CONFIG_FILE_NAME, impossible));
}

// The configuration's folder cannot be made at the start: the save that
// follows a change names it instead of failing without a word.
void tst_SystemConfig::folderThatCannotBeMadeIsToldAtTheSave()
{
    QTemporaryDir temp;
    QFile blocker(temp.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString impossible = blocker.fileName() + QStringLiteral("/Datas");
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    QVERIFY(!loader->LoadFromFile(SYS_CONFIG_FILE_NAME, impossible));
    // Although the load fails, a configuration is there, so callers can go on with it.
    QVERIFY(loader->getSystemConfig());
    QString reason;
    // The loader keeps the folder even though it could not be made: the save tries it again and so
    // has a path to name in its reason.
    QVERIFY(!loader->saveToFile(&reason));
    // Either path will do, as the reason may name the folder that is missing or the file that
    // stands in its way.
    QVERIFY2(reason.contains(QDir::toNativeSeparators(impossible)) || reason.contains(blocker.fileName()),
             qPrintable(reason));
    // The failed save must not have replaced the file in the way with a folder.
    QVERIFY(QFileInfo(blocker.fileName()).isFile());
}

void tst_SystemConfig::valuesOutsideTheirMeaningReadAsDefault_data()
{
    // stored is the text put in the file, read the number expected after loading. A value out of
    // range falls back to the default and is not moved to the nearest limit: 65536 gives 2500, not
    // 65535. Rows marked kept sit on a limit or inside the range and show that it belongs to it.
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("read");
    // Defaults of the configuration's table; a screen's cabinet limit is a
    // 16-bit count, the move step an 8-bit one, the sliders' ranges 0-255
    // and 10-40.
    QTest::newRow("cabinet limit -1") << "MaxCabinetNum" << "-1" << 2500;
    QTest::newRow("cabinet limit 0") << "MaxCabinetNum" << "0" << 2500;
    QTest::newRow("cabinet limit 65536") << "MaxCabinetNum" << "65536" << 2500;
    QTest::newRow("cabinet limit 65535 kept") << "MaxCabinetNum" << "65535" << 65535;
    QTest::newRow("cabinet limit 1 kept") << "MaxCabinetNum" << "1" << 1;
    QTest::newRow("stack count 2147483647") << "StackCount" << "2147483647" << 20;
    QTest::newRow("stack count -1") << "StackCount" << "-1" << 20;
    QTest::newRow("history count -5") << "HistoryCount" << "-5" << 10;
    QTest::newRow("move step 0") << "MoveStep" << "0" << 10;
    QTest::newRow("move step 256") << "MoveStep" << "256" << 10;
    QTest::newRow("move step 255 kept") << "MoveStep" << "255" << 255;
    QTest::newRow("grid width -3") << "MoveWidth" << "-3" << 10;
    QTest::newRow("grid height 0") << "MoveHeight" << "0" << 10;
    QTest::newRow("brightness 256") << "GlobalBrightnessValue" << "256" << 128;
    QTest::newRow("brightness -1") << "GlobalBrightnessValue" << "-1" << 128;
    // 0 is a real setting here and must not be taken for a missing one.
    QTest::newRow("brightness 0 kept") << "GlobalBrightnessValue" << "0" << 0;
    // One below the lower limit gives the default 24, not 10.
    QTest::newRow("gamma 9") << "GlobalGammaValue" << "9" << 24;
    QTest::newRow("gamma 41") << "GlobalGammaValue" << "41" << 24;
    QTest::newRow("gamma 40 kept") << "GlobalGammaValue" << "40" << 40;
    // The source map's background: grey, grid or picture.
    QTest::newRow("map background 3") << "SourceMapBackgroundType" << "3" << 0;
    QTest::newRow("map background -1") << "SourceMapBackgroundType" << "-1" << 0;
    QTest::newRow("map background 2 kept") << "SourceMapBackgroundType" << "2" << 2;
}

void tst_SystemConfig::valuesOutsideTheirMeaningReadAsDefault()
{
    QFETCH(QString, property);
    QFETCH(QString, stored);
    QFETCH(int, read);
    QVERIFY(QDir().mkpath(configFolder()));
    QFile file(configFolder() + QLatin1Char('/') + SYS_CONFIG_FILE_NAME);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Both values go in with a single arg() call, which fills the opening and the closing tag from
    // the same %1. LangType comes after the odd value, so it also shows that reading goes on past
    // it.
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SystemConfig>\n  <%1>%2</%1>\n"
                              "  <LangType>Deutsch(de)</LangType>\n</SystemConfig>\n")
                   .arg(property, stored)
                   .toUtf8());
    file.close();
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    QVERIFY(loader->LoadFromFile(SYS_CONFIG_FILE_NAME, configFolder()));
    const SystemConfig *config = loader->getSystemConfig();
    // Read by name through the property system, so one test body serves each setting in the table.
    QCOMPARE(config->property(qPrintable(property)).toInt(), read);
    // The rest of the file is read as it stands.
    QCOMPARE(config->getLangType(), QStringLiteral("Deutsch(de)"));
}

void tst_SystemConfig::prestoredPictureValuesOutsideTheirMeaning_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("read");
    // The waits after a save are milliseconds per 1024 pixels of the
    // largest card, at most one a pixel (defaults 154 and 62); the start-up
    // time is what its box takes, 0 to 180 seconds (default 2).
    QTest::newRow("picture wait 2147483647") << "SavePicTimeBase" << "2147483647" << 154;
    QTest::newRow("picture wait -5") << "SavePicTimeBase" << "-5" << 154;
    QTest::newRow("picture wait 1025") << "SavePicTimeBase" << "1025" << 154;
    QTest::newRow("picture wait 1024 kept") << "SavePicTimeBase" << "1024" << 1024;
    QTest::newRow("picture wait 0 kept") << "SavePicTimeBase" << "0" << 0;
    QTest::newRow("parameter wait 2147483647") << "SolidifyParmTimeBase" << "2147483647" << 62;
    QTest::newRow("parameter wait -1") << "SolidifyParmTimeBase" << "-1" << 62;
    QTest::newRow("parameter wait 1024 kept") << "SolidifyParmTimeBase" << "1024" << 1024;
    QTest::newRow("start-up time -100") << "OpenTime" << "-100" << 2;
    QTest::newRow("start-up time 181") << "OpenTime" << "181" << 2;
    QTest::newRow("start-up time 180 kept") << "OpenTime" << "180" << 180;
    QTest::newRow("start-up time 0 kept") << "OpenTime" << "0" << 0;
    // Choices: whole screen (0) or per cabinet (1); tile, stretch or centre
    // (0-2, default stretch); black, last frame or the picture (0-2).
    QTest::newRow("effect 2") << "PreEffectSet" << "2" << 0;
    QTest::newRow("effect 1 kept") << "PreEffectSet" << "1" << 1;
    // The fallback is the default 1, stretch, and not the nearest choice 2.
    QTest::newRow("screen fill 3") << "PreScreenSelect" << "3" << 1;
    QTest::newRow("cabinet fill -1") << "PreCabinetSelect" << "-1" << 1;
    QTest::newRow("cabinet fill 2 kept") << "PreCabinetSelect" << "2" << 2;
    QTest::newRow("cable loss 3") << "OfflineDisplay" << "3" << 0;
    QTest::newRow("no signal -1") << "NoDviDisplay" << "-1" << 0;
    QTest::newRow("no signal 2 kept") << "NoDviDisplay" << "2" << 2;
}

// The prestored picture's settings in the configuration are bounded as the
// others are: a value no wait or box can mean is read as the default, with
// the file, the setting and the value in the log; the rest stays as stored.
void tst_SystemConfig::prestoredPictureValuesOutsideTheirMeaning()
{
    QFETCH(QString, property);
    QFETCH(QString, stored);
    QFETCH(int, read);
    QVERIFY(QDir().mkpath(configFolder()));
    const QString path = configFolder() + QLatin1Char('/') + SYS_CONFIG_FILE_NAME;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SystemConfig>\n"
                              "  <LangType>Deutsch(de)</LangType>\n  <PrestorePicture>\n    <%1>%2</%1>\n"
                              "    <PicPath>/pictures/start.png</PicPath>\n  </PrestorePicture>\n</SystemConfig>\n")
                   .arg(property, stored)
                   .toUtf8());
    file.close();
    // Only rows whose value is replaced have to warn; for 181 in OpenTime the line must contain
    // "OpenTime 181 is outside". It has to be announced before the load. The file name is escaped
    // so that its dots match only dots.
    if (read != stored.toInt())
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("system configuration .*%1 : %2 %3 is outside")
                                                    .arg(QRegularExpression::escape(SYS_CONFIG_FILE_NAME), property,
                                                         stored)));
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    QVERIFY(loader->LoadFromFile(SYS_CONFIG_FILE_NAME, configFolder()));
    const PrestorePicture *picture = loader->getSystemConfig()->getPrestorePicture();
    QCOMPARE(picture->property(qPrintable(property)).toInt(), read);
    QCOMPARE(picture->getPicPath(), QStringLiteral("/pictures/start.png"));
    QCOMPARE(loader->getSystemConfig()->getLangType(), QStringLiteral("Deutsch(de)"));
}

void tst_SystemConfig::fileThatIsNoRegularFileIsNotRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("link to a pipe") << "link";
    QTest::newRow("folder") << "folder";
}

// A pipe in the configuration's place must not hold the start up: the
// program goes on with its defaults and leaves the pipe alone.
void tst_SystemConfig::fileThatIsNoRegularFileIsNotRead()
{
    QFETCH(QString, kind);
    QVERIFY(QDir().mkpath(configFolder()));
    const QString path = configFolder() + QLatin1Char('/') + SYS_CONFIG_FILE_NAME;
    // In the link row the pipe lies beside the configuration and the configuration's name is a
    // link to it; otherwise both are the same path.
    const QString pipe = kind == QLatin1String("link") ? configFolder() + QStringLiteral("/pipe") : path;
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        if (pipe != path)
            QVERIFY(QFile::link(pipe, path));
    }
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    // Opening a pipe for reading waits until someone opens it for writing, so the load runs in a
    // thread of its own and the test can give up waiting. The lambda uses loader by reference, so
    // the thread has to end before this function does.
    std::future<bool> loaded = std::async(std::launch::async, [&] {
        return loader->LoadFromFile(SYS_CONFIG_FILE_NAME, configFolder());
    });
    const bool returned = loaded.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!returned) {
        // Let the blocked read end: a writer that comes and goes gives it its end.
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        // Opening for writing without blocking fails when no reader has the pipe open, and then
        // there is nothing to close.
        if (fd >= 0)
            ::close(fd);
    }
    // Waits for the thread, which is why a blocked read is released first. The checks come after
    // it, as a failing one returns at once.
    const bool ok = loaded.get();
    QVERIFY2(returned, "reading the configuration waited on the pipe");
    QVERIFY(ok);
    QCOMPARE(loader->getSystemConfig()->getMaxCabinetNum(), 2500);
    struct stat st;
    // stat() follows links, so the link row expects a pipe as well. The check shows that the load
    // has neither removed nor replaced what was there.
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_mode & S_IFMT, mode_t(kind == QLatin1String("folder") ? S_IFDIR : S_IFIFO));
    // In the link row this removes the link and the next line the pipe. A folder is not removed
    // this way and goes with the next clean-up.
    QFile::remove(path);
    QFile::remove(pipe);
}

void tst_SystemConfig::refusedFileNames()
{
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    // Only a plain name is accepted: a separator, an empty name or ".." could lead out of the
    // folder or name no file at all. Loading and saving must both refuse, each with a warning of
    // its own.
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
    // b.xml is created first, yet A.xml is read: the order of the names decides, not that of
    // creation.
    QTest::newRow("A before b") << QStringList{QStringLiteral("b.xml"), QStringLiteral("A.xml")} << true
                                << QStringLiteral("A.xml");
    // The suffix is matched with its case, so .XML is not found.
    QTest::newRow("suffix with case") << QStringList{QStringLiteral("x.XML")} << false << QString();
    QTest::newRow("not xml") << QStringList{QStringLiteral("a.txt"), QStringLiteral("c.xml")} << true
                             << QStringLiteral("c.xml");
    // With no files the test makes no Resource folder either, so this row covers the missing
    // folder and not an empty one.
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
        // Each file carries its own name as SoftName, so the comparison below tells which one was
        // read.
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CopyRightInfo>\n"
                   "  <ISCustom>true</ISCustom>\n  <SoftName>" + name.toUtf8()
                   + "</SoftName>\n  <Versioin>V9</Versioin>\n</CopyRightInfo>\n");
    }
    // Has to come before LoadFromCopyRightInfo(), which looks in the Resource folder below it.
    Startup::setProgramFolder(program.path());
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    QCOMPARE(loader->LoadFromCopyRightInfo(), found);
    const CopyRightInfo *info = loader->getCopyRightInfo();
    // The object is there even when no file was found. ISCustom is then false, and since each file
    // written above says true, found serves as the expected value for both cases.
    QVERIFY(info);
    QCOMPARE(info->getISCustom(), found);
    QCOMPARE(info->getSoftName(), softName);
    // The program folder is shared by the tests and init() does not touch it, so the temporary
    // path is cleared before its folder is deleted.
    Startup::setProgramFolder(QString());
}

void tst_SystemConfig::shippedProductInformationLoads()
{
    // Points at the resources of the source tree, so a broken product file there is noticed by
    // this test.
    Startup::setProgramFolder(ORVANTA_RESOURCES_DIR);
    SystemConfigLoader *loader = SystemConfigLoader::getInstance();
    QVERIFY(loader->LoadFromCopyRightInfo());
    QCOMPARE(loader->getCopyRightInfo()->getISCustom(), false);
    // ISCustom is false without any file too, so it is the name that shows that something was
    // read.
    QVERIFY(!loader->getCopyRightInfo()->getSoftName().isEmpty());
    Startup::setProgramFolder(QString());
}

// Runs with a core application and needs no display; QColor works without one.
QTEST_GUILESS_MAIN(tst_SystemConfig)
#include "tst_systemconfig.moc"
