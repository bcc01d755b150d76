/*
 * Makes the record objects through their factory functions, reads their defaults through the
 * property system and sends them through XML files and back. Objects come from the factories
 * without a parent, so the caller owns them; in the files they travel as children of a root
 * object. The colour records also remember which values were set, and the last two tests follow
 * that memory through a copy and through a file.
 */
#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "projectrecords.h"
#include "serializer.h"
#include "systemconfig.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// The records of the project, scene and cabinet library files, made through
// the factory functions under the keys their readers register.
class tst_ProjectRecords : public QObject
{
    Q_OBJECT
private slots:
    void factoriesMakeTheirClasses_data();
    void factoriesMakeTheirClasses();
    void defaults();
    void cabinetLibraryRoundTrip();
    void colourConfigurationCopiesAndOwnsItsEntries();
    void colourValuesReadBackSetOnlyWhereTheyDifferFromANewEntry();
};

void tst_ProjectRecords::factoriesMakeTheirClasses_data()
{
    // A function pointer type is no registered metatype, while void * is one. The factories
    // therefore travel as void * and are cast back before the call.
    QTest::addColumn<void *>("factory");
    QTest::addColumn<QString>("className");
    // The parameter type fixes the signature, so a factory with another one does not compile here;
    // the cast back in the test relies on exactly this type.
    const auto row = [](const char *name, QObject *(*f)(), const char *cls) {
        QTest::newRow(name) << reinterpret_cast<void *>(f) << QString::fromLatin1(cls);
    };
    row("createSystemConfig", &createSystemConfig, "SystemConfig");
    row("createProjectInfo", &createProjectInfo, "ProjectInfo");
    row("createPrestorePicture", &createPrestorePicture, "PrestorePicture");
    row("createCopyRight", &createCopyRight, "CopyRightInfo");
    // Gives the same class as createCabinetData below. The class cannot be derived from the
    // factory's name, so each row spells it out.
    row("createCabinetConfig", &createCabinetConfig, "CabinetData");
    row("createSceneConfig", &createSceneConfig, "SceneConfig");
    row("createDeviceConfig", &createDeviceConfig, "DeviceConfig");
    row("createDeviceCabinetConfig", &createDeviceCabinetConfig, "DeviceCabinetConfig");
    row("createDeviceInfo", &createDeviceInfo, "DeviceBaseInfo");
    row("createBackInfoConfig", &createBackInfoConfig, "BackInfoConfig");
    row("createScreenColorParamConfig", &createScreenColorParamConfig, "ScreenColorParamConfig");
    row("createColorParamConfig", &createColorParamConfig, "ColorParamConfig");
    row("createSceneInfo", &createSceneInfo, "SceneInfo");
    row("createCabinetInfo", &createCabinetInfo, "CabinetInfo");
    row("createCabinetData", &createCabinetData, "CabinetData");
    row("createCabinetsManageToFile", &createCabinetsManageToFile, "CabinetsManageToFile");
}

void tst_ProjectRecords::factoriesMakeTheirClasses()
{
    QFETCH(void *, factory);
    QFETCH(QString, className);
    // The cast must repeat the signature taken by the row helper; calling through another type
    // would be undefined.
    QObject *object = reinterpret_cast<QObject *(*)()>(factory)();
    QVERIFY(object);
    // metaObject() is virtual and overridden by Q_OBJECT. A record class that lacked the macro
    // would report its base class's name here.
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    QVERIFY(!object->parent());
    delete object;
}

void tst_ProjectRecords::defaults()
{
    // Properties are looked up by their exact name, case included: Width and height differ in
    // this. An unknown name gives an invalid QVariant, which converts to 0.
    const auto property = [](const QObject *o, const char *name) { return o->property(name); };

    QScopedPointer<QObject> cabinet(createCabinetData());
    QCOMPARE(property(cabinet.data(), "Width").toInt(), -1);
    QCOMPARE(property(cabinet.data(), "height").toInt(), -1);
    QCOMPARE(property(cabinet.data(), "cabinetsize").toFloat(), 500.0f);
    QCOMPARE(property(cabinet.data(), "cabinetweight").toFloat(), 5.0f);
    QCOMPARE(property(cabinet.data(), "cabinetVoltage").toInt(), 220);
    // propertyCount() includes inherited properties, so QObject's own are subtracted. A property
    // added to the record changes this number.
    QCOMPARE(cabinet->metaObject()->propertyCount() - QObject::staticMetaObject.propertyCount(), 12);

    QScopedPointer<QObject> colour(createColorParamConfig());
    QCOMPARE(colour->objectName(), QStringLiteral("ColorParamConfig"));
    // The three colour channels start at 254, but the global brightness at 0; the file test at the
    // end relies on these starting values.
    for (const char *name : {"RBrightness", "GBrightness", "BBrightness"})
        QCOMPARE(property(colour.data(), name).toInt(), 254);
    QCOMPARE(property(colour.data(), "GlobalBrightness").toInt(), 0);
    QCOMPARE(property(colour.data(), "Gamma").toInt(), 0);

    QScopedPointer<QObject> scene(createSceneInfo());
    QCOMPARE(property(scene.data(), "ScnenIndex").toInt(), -1);
    QVERIFY(property(scene.data(), "ScreenName").toString().isEmpty());

    QScopedPointer<QObject> entry(createDeviceCabinetConfig());
    const QMetaObject *meta = entry->metaObject();
    QCOMPARE(meta->propertyCount() - QObject::staticMetaObject.propertyCount(), 13);
    // Property indices run through the base class first, so starting at QObject's count skips
    // objectName and visits the record's own 13.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QVariant value = meta->property(i).read(entry.data());
        // A string such as "abc" also converts to 0, so text properties must be empty as well. The
        // property's name is printed on failure, as the loop would otherwise not tell which one it
        // was.
        QVERIFY2(value.toInt() == 0 && (value.type() != QVariant::String || value.toString().isEmpty()),
                 meta->property(i).name());
    }

    QScopedPointer<QObject> device(createDeviceConfig());
    auto *deviceConfig = qobject_cast<DeviceConfig *>(device.data());
    QVERIFY(deviceConfig->getDeviceInfo());
    // As a child, the device information is deleted together with its configuration.
    QCOMPARE(deviceConfig->getDeviceInfo()->parent(), device.data());
    QVERIFY(deviceConfig->getDeviceInfo()->objectName().isEmpty());

    QScopedPointer<QObject> library(createCabinetsManageToFile());
    // The time is taken when the object is made. Less than five seconds of difference either way
    // are allowed, since the clock moves on between the two readings.
    QVERIFY(qAbs(property(library.data(), "UpdateTime").toDateTime().secsTo(QDateTime::currentDateTime())) < 5);
}

void tst_ProjectRecords::cabinetLibraryRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("KivoManageCabinets.xml"));
    {
        // The block ends before the file is read, so the writing objects are gone and the values
        // checked below can come only from the file.
        CabinetsManageToFile root;
        // The entry hangs on the root by its parent alone; the root is what gets saved, and it
        // deletes the entry at the end of the block.
        auto *a = new CabinetData(&root);
        a->setFactory(QStringLiteral("Maker"));
        a->setCabinet(QStringLiteral("P2.5"));
        a->setWidth(128);
        a->setHeight(96);
        // The fraction shows that the size passes through the file without being cut to a whole
        // number.
        a->setCabinetsize(320.5f);
        a->setUUID(QUuid::createUuid());
        CabinetData copy(*a);
        // The copy takes the values but not the parent. Otherwise it would be a second child of
        // root while root is saved, and one entry is expected back.
        QVERIFY(!copy.parent());
        QCOMPARE(copy.getUUIDText(), a->getUUIDText());
        // 32 hexadecimal digits, four hyphens and two braces.
        QCOMPARE(copy.getUUIDText().size(), 38);
        SerializeToXML xml;
        QVERIFY(xml.saveXml(&root, path));
    }
    CabinetsManageToFile loaded;
    Serializer::ObjectFactory factory;
    // The loader makes each object through the function registered under its class name; the root
    // itself already exists and needs no entry.
    factory.insert(QStringLiteral("CabinetData"), &createCabinetData);
    SerializeToXML xml;
    QVERIFY2(xml.loadXml(&loaded, path, factory), qPrintable(xml.errorString()));
    const QList<CabinetData *> entries = loaded.findChildren<CabinetData *>();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.at(0)->getCabinet(), QStringLiteral("P2.5"));
    QCOMPARE(entries.at(0)->getHeight(), 96);
    QCOMPARE(entries.at(0)->getCabinetsize(), 320.5f);
    // The voltage was not set above, so the default of 220 must be there after loading.
    QCOMPARE(entries.at(0)->getCabinetVoltage(), 220);
}

void tst_ProjectRecords::colourConfigurationCopiesAndOwnsItsEntries()
{
    ScreenColorParamConfig source;
    QCOMPARE(source.objectName(), QStringLiteral("ScreenColorParamConfig"));
    // Made without a parent: appending hands the entry to the configuration, which deletes it.
    auto *entry = new ColorParamConfig;
    entry->setScreenName(QStringLiteral("Left"));
    entry->setGamma(22);
    entry->setWorkValueBeforeR(7);
    entry->setWorkValueAfterB(0, 9);
    entry->setUuidText(QStringLiteral("{x}"));
    source.appendColorParam(entry);
    // Made a child for writing: the owner still deletes it once.
    entry->setParent(&source);

    ScreenColorParamConfig copy;
    // Gives the target an entry of its own first, so that the assignment has to replace the list;
    // appending would leave two.
    copy.appendColorParam(new ColorParamConfig);
    copy = source;
    QCOMPARE(copy.getColorParams().size(), 1);
    const ColorParamConfig *c = copy.getColorParams().first();
    // Each configuration deletes its own entries. If the assignment copied the pointers, the same
    // entry would be deleted twice.
    QVERIFY(c != entry);
    QCOMPARE(c->getScreenName(), QStringLiteral("Left"));
    QCOMPARE(c->getGamma(), 22);
    QCOMPARE(c->getWorkValueBeforeR(), 7);
    QCOMPARE(c->getWorkValueAfterB(0), 0);
    QCOMPARE(c->getUuidText(), QStringLiteral("{x}"));
    // What was set stays set in the copy, and only that.
    QVERIFY(c->isValueSet(ColorParamConfig::GammaValue));
    // Neither was set in the source. A copy that passed all values through the setters would mark
    // them as set.
    QVERIFY(!c->isValueSet(ColorParamConfig::GlobalBrightnessValue));
    QVERIFY(!c->isValueSet(ColorParamConfig::RBrightnessValue));

    copy.deleteAllColorParams();
    QVERIFY(copy.getColorParams().isEmpty());
}

// The colour file keeps values, not who set them: a value read back counts
// as set where it is not a new entry's, so that an entry nobody touched is
// sent to no card after the project is opened.
void tst_ProjectRecords::colourValuesReadBackSetOnlyWhereTheyDifferFromANewEntry()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("colorcfg.xml"));
    {
        ScreenColorParamConfig saved;
        auto *untouched = new ColorParamConfig;
        untouched->setScreenName(QStringLiteral("Untouched"));
        auto *adjusted = new ColorParamConfig;
        adjusted->setScreenName(QStringLiteral("Adjusted"));
        adjusted->setGlobalBrightness(200);
        adjusted->setGamma(26);
        adjusted->setGBrightness(180);
        // Appending passes ownership, the parent puts the entry into the file. The order of this
        // list is also the order expected after loading.
        for (ColorParamConfig *entry : {untouched, adjusted}) {
            saved.appendColorParam(entry);
            entry->setParent(&saved);
        }
        // The screen name was given, yet nothing counts as set: a name is not one of the tracked
        // values.
        QVERIFY(!untouched->hasValueSet());
        QVERIFY(adjusted->isValueSet(ColorParamConfig::GlobalBrightnessValue));
        QVERIFY(!adjusted->isValueSet(ColorParamConfig::RBrightnessValue));
        SerializeToXML xml;
        QVERIFY(xml.saveXml(&saved, path, QStringList(), false, true));
    }
    ScreenColorParamConfig loaded;
    Serializer::ObjectFactory factory;
    // Both classes are registered, since the file may name the configuration as well as its
    // entries.
    factory.insert(QStringLiteral("ScreenColorParamConfig"), &createScreenColorParamConfig);
    factory.insert(QStringLiteral("ColorParamConfig"), &createColorParamConfig);
    SerializeToXML xml;
    QVERIFY2(xml.loadXml(&loaded, path, factory), qPrintable(xml.errorString()));
    const QList<ColorParamConfig *> entries = loaded.findChildren<ColorParamConfig *>();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0)->getScreenName(), QStringLiteral("Untouched"));
    QCOMPARE(entries.at(0)->getGlobalBrightness(), 0);
    QVERIFY(!entries.at(0)->hasValueSet());
    const ColorParamConfig *adjusted = entries.at(1);
    QCOMPARE(adjusted->getGlobalBrightness(), 200);
    QCOMPARE(adjusted->getGamma(), 26);
    QCOMPARE(adjusted->getGBrightness(), 180);
    // Read back as 254, the same as in a new entry, so it counts as not set. The global brightness
    // of 200 differs from the starting 0 and the green 180 from 254, so both count as set.
    QCOMPARE(adjusted->getRBrightness(), 254);
    QVERIFY(adjusted->isValueSet(ColorParamConfig::GlobalBrightnessValue));
    QVERIFY(adjusted->isValueSet(ColorParamConfig::GammaValue));
    QVERIFY(adjusted->isValueSet(ColorParamConfig::GBrightnessValue));
    QVERIFY(!adjusted->isValueSet(ColorParamConfig::RBrightnessValue));
    QVERIFY(!adjusted->isValueSet(ColorParamConfig::BBrightnessValue));
}

QTEST_MAIN(tst_ProjectRecords)
#include "tst_projectrecords.moc"
