// The colour temperature model and table: the maths in both directions with
// the default primaries, clamping outside the gamut, and the two files.
#include "colour/colortempdata.h"
#include "colour/colortempmath.h"

#include "serializer.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

class TestColourTemperature : public QObject
{
    Q_OBJECT

private slots:
    void temperatureToBrightness_data();
    void temperatureToBrightness();
    void whiteOutsideTheGamutIsClamped();
    void brightnessToTemperatureRoundTrip();
    void filesMissingGiveDefaults();
    void brokenFilesKeepDefaults();
    void filesAreRead();
    void modelValuesThatDoNotFitAreRefused_data();
    void modelValuesThatDoNotFitAreRefused();
    void tableCopiesAreDeep();
};

// The strongest channel is held at 254 and the others are scaled down from it. A warm 4000 K white
// lowers blue to 110, a cool 9500 K white lowers red to 174, and at 6500 K the default primaries
// are balanced.
void TestColourTemperature::temperatureToBrightness_data()
{
    QTest::addColumn<int>("temperature");
    QTest::addColumn<QList<int>>("rgb");
    QTest::newRow("4000 K") << 4000 << QList<int>{254, 210, 110};
    QTest::newRow("6500 K") << 6500 << QList<int>{254, 254, 254};
    QTest::newRow("9500 K") << 9500 << QList<int>{174, 185, 254};
}

void TestColourTemperature::temperatureToBrightness()
{
    QFETCH(int, temperature);
    QFETCH(QList<int>, rgb);
    const ColorTempData model;
    ColorTempMath::Brightness out;
    // Starts as true so that the later check proves the function writes false itself when nothing
    // had to be clamped.
    bool clamped = true;
    QVERIFY(ColorTempMath::brightnessFromColorTemp(model, temperature, &out, &clamped));
    QCOMPARE((QList<int>{out.red, out.green, out.blue}), rgb);
    QVERIFY(!clamped);
}

void TestColourTemperature::whiteOutsideTheGamutIsClamped()
{
    // Off the daylight locus: nothing is computed.
    ColorTempMath::Brightness out{1, 2, 3};
    // A refused temperature returns false and leaves the output as it was, so callers must look at
    // the result before using the brightnesses.
    QVERIFY(!ColorTempMath::brightnessFromColorTemp(ColorTempData(), 3000, &out));
    QCOMPARE(out.red, 1);
    // Three primaries close together cannot mix a cool white: the negative
    // share is held at 0, not wrapped to a large value.
    ColorTempData narrow;
    narrow.setRedCx(0.36);
    narrow.setRedCy(0.36);
    narrow.setGreenCx(0.33);
    narrow.setGreenCy(0.40);
    narrow.setBlueCx(0.32);
    narrow.setBlueCy(0.33);
    bool clamped = false;
    QVERIFY(ColorTempMath::brightnessFromColorTemp(narrow, 9500, &out, &clamped));
    QVERIFY(clamped);
    for (int value : {out.red, out.green, out.blue})
        QVERIFY(value >= 0 && value <= 255);
}

// Brightnesses are whole numbers, so converting to them and back loses some precision. A
// difference of up to 150 K is therefore accepted.
void TestColourTemperature::brightnessToTemperatureRoundTrip()
{
    const ColorTempData model;
    for (int temperature : {4000, 6500, 9500}) {
        ColorTempMath::Brightness out;
        QVERIFY(ColorTempMath::brightnessFromColorTemp(model, temperature, &out));
        const int back = ColorTempMath::colorTempFromBrightness(model, out.red, out.green, out.blue);
        QVERIFY2(qAbs(back - temperature) <= 150, qPrintable(QString::number(back)));
    }
    // Percentages are rounded to the nearest whole number, not cut off: 128 of 255 is 50.2 and
    // gives 50, while 254 of 255 is 99.6 and gives 100.
    QCOMPARE(ColorTempMath::percent(128, 255), 50);
    QCOMPARE(ColorTempMath::percent(254, 255), 100);
    QCOMPARE(ColorTempMath::percent(0, 255), 0);
}

void TestColourTemperature::filesMissingGiveDefaults()
{
    QTemporaryDir dir;
    ColorTempData model;
    ColorTempRGBConfig table;
    ColorTempFiles::loadColorDataFromFile(&model, &table, dir.path());
    QCOMPARE(model.redCx(), 0.69);
    QCOMPARE(model.greenY(), 1796.57);
    QCOMPARE(model.blueCy(), 0.08);
    QVERIFY(table.getListColorTempRGBMapping().isEmpty());
}

void TestColourTemperature::filesAreRead()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("ColorTempData")));
    ColorTempData written;
    written.setRedY(700.5);
    written.setBlueCx(0.14);
    QVERIFY(SerializeToXML().saveXml(&written, ColorTempFiles::colorDataPath(dir.path())));
    ColorTempRGBConfig source;
    // The first and last rows share the same brightnesses under different temperatures, which sets
    // up the duplicate lookup at the end.
    const QList<QList<int>> rows{{6500, 254, 254, 254}, {9300, 200, 220, 254}, {7000, 254, 254, 254}};
    for (const QList<int> &row : rows) {
        auto *record = new ColorTempRGBMapping;
        // The parent makes the record a child of the source table, which also frees it. The list
        // is not filled here, so the children are what gets saved.
        record->setParent(&source);
        record->setColorTemp(row[0]);
        record->setRedBright(row[1]);
        record->setGreenBright(row[2]);
        record->setBlueBright(row[3]);
        record->setMapType(QStringLiteral("std"));
    }
    QVERIFY(SerializeToXML().saveXml(&source, ColorTempFiles::mappingPath(dir.path())));

    ColorTempData model;
    ColorTempRGBConfig table;
    ColorTempFiles::loadColorDataFromFile(&model, &table, dir.path());
    QCOMPARE(model.redY(), 700.5);
    QCOMPARE(model.blueCx(), 0.14);
    QCOMPARE(model.greenCx(), 0.17);
    const QList<ColorTempRGBMapping *> list = table.getListColorTempRGBMapping();
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(1)->colorTemp(), 9300);
    QCOMPARE(list.at(1)->mapType(), QStringLiteral("std"));
    // The list holds copies, not the loaded children.
    QVERIFY(list.at(0)->parent() == nullptr);
    // Two rows of the same brightnesses: the first one decides.
    int temperature = 0;
    QVERIFY(table.findColorTemp(254, 254, 254, &temperature));
    QCOMPARE(temperature, 6500);
    // The lookup needs an exact match on the three brightnesses. It does not fall back to the
    // closest row.
    QVERIFY(!table.findColorTemp(1, 2, 3, &temperature));
}

// Luminance must be finite, above 0 and at most 100000, with the limit itself allowed.
// Chromaticities must be above 0, and x + y of one primary may reach 1 but not pass it: 0.17 +
// 0.83 is accepted, 0.17 + 0.9 = 1.07 is not.
void TestColourTemperature::modelValuesThatDoNotFitAreRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::newRow("luminance 1e16") << "RedY" << "1e16" << true;
    QTest::newRow("luminance inf") << "BlueY" << "inf" << true;
    QTest::newRow("luminance nan") << "GreenY" << "nan" << true;
    QTest::newRow("luminance 0") << "GreenY" << "0" << true;
    QTest::newRow("luminance negative") << "RedY" << "-5" << true;
    QTest::newRow("luminance just above the limit") << "RedY" << "100000.5" << true;
    QTest::newRow("chromaticity nan") << "GreenCx" << "nan" << true;
    QTest::newRow("chromaticity 0") << "BlueCy" << "0" << true;
    // Green's x is 0.17 by default: y 0.9 puts it outside the diagram.
    QTest::newRow("x + y above 1") << "GreenCy" << "0.9" << true;
    QTest::newRow("bright screen") << "RedY" << "100000" << false;
    QTest::newRow("x + y at 1") << "GreenCy" << "0.83" << false;
}

// A hand-edited or damaged model file whose values no screen has leaves the
// default model, says which file and which value, and nothing computed from
// such a model hangs or gives a number.
void TestColourTemperature::modelValuesThatDoNotFitAreRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("ColorTempData")));
    const QString path = ColorTempFiles::colorDataPath(dir.path());
    ColorTempData written;
    // A valid value that differs from the default. It shows later whether the file was taken as a
    // whole or dropped as a whole.
    written.setBlueCx(0.14);
    // The number is only a marker to be found in the saved text. setProperty returns false for a
    // name that is not a declared property, so a misspelt field in the table fails here.
    QVERIFY(written.setProperty(field.toLatin1(), 123.25));
    QVERIFY(SerializeToXML().saveXml(&written, path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray xml = file.readAll();
    file.close();
    // The marker must occur exactly once, or the replacement would change other fields as well.
    // Editing the text puts in spellings such as "nan" or "1e16" exactly as a person might type
    // them.
    QCOMPARE(xml.count("123.25"), 1);
    xml.replace("123.25", text.toLatin1());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(xml), xml.size());
    file.close();

    ColorTempData model;
    ColorTempRGBConfig table;
    // Starts with old text so that an accepted file proves the loader empties the message.
    QString refusal = QStringLiteral("stale");
    ColorTempFiles::loadColorDataFromFile(&model, &table, dir.path(), &refusal);
    if (!refused) {
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
        QCOMPARE(model.property(field.toLatin1()).toDouble(), text.toDouble());
        QCOMPARE(model.blueCx(), 0.14);
        return;
    }
    // The whole file is left: the default primaries, the blue x of the file too.
    const ColorTempData defaults;
    for (const char *name : {"RedCx", "RedCy", "RedY", "GreenCx", "GreenCy", "GreenY", "BlueCx", "BlueCy", "BlueY"})
        QCOMPARE(model.property(name).toDouble(), defaults.property(name).toDouble());
    QVERIFY2(refusal.contains(QDir::toNativeSeparators(path)), qPrintable(refusal));
    QVERIFY2(refusal.contains(field + QStringLiteral(" = ")), qPrintable(refusal));
    ColorTempMath::Brightness out{1, 2, 3};
    // After a refusal the model is still usable: 6500 K gives the balanced white of the default
    // primaries.
    QVERIFY(ColorTempMath::brightnessFromColorTemp(model, 6500, &out));
    QCOMPARE((QList<int>{out.red, out.green, out.blue}), (QList<int>{254, 254, 254}));

    // The same values handed to the computation directly: refused at once.
    ColorTempData unfit;
    unfit.setProperty(field.toLatin1(), text == QLatin1String("nan") ? qQNaN() : text.toDouble());
    ColorTempMath::Brightness untouched{1, 2, 3};
    QVERIFY(!ColorTempMath::brightnessFromColorTemp(unfit, 6500, &untouched));
    QCOMPARE((QList<int>{untouched.red, untouched.green, untouched.blue}), (QList<int>{1, 2, 3}));
    // 0 is the answer when no temperature can be computed, so it must not be shown or stored as a
    // real one.
    QCOMPARE(ColorTempMath::colorTempFromBrightness(unfit, 254, 254, 254), 0);
}

// A table owns its rows. Assigning to it must delete the rows it had and clone the new ones,
// otherwise two tables would share rows and both would free them.
void TestColourTemperature::tableCopiesAreDeep()
{
    ColorTempRGBConfig source;
    auto *row = new ColorTempRGBMapping;
    row->setColorTemp(5000);
    source.setListColorTempRGBMapping({row});
    ColorTempRGBConfig target;
    auto *old = new ColorTempRGBMapping;
    old->setColorTemp(1);
    target.setListColorTempRGBMapping({old});
    // QPointer turns null when its object is destroyed, so it reveals whether the assignment
    // deleted the old row or merely let go of it.
    QPointer<ColorTempRGBMapping> watched(old);
    target = source;
    QVERIFY(watched.isNull());
    QCOMPARE(target.getListColorTempRGBMapping().size(), 1);
    // Changing the row in the target must not reach the source, which still reads 5000.
    target.getListColorTempRGBMapping().first()->setColorTemp(5100);
    QCOMPARE(row->colorTemp(), 5000);
    const ColorTempRGBConfig copy(source);
    QVERIFY(copy.getListColorTempRGBMapping().first() != row);
    QCOMPARE(copy.getListColorTempRGBMapping().first()->colorTemp(), 5000);
}

void TestColourTemperature::brokenFilesKeepDefaults()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("ColorTempData")));
    for (const QString &path : {ColorTempFiles::colorDataPath(dir.path()), ColorTempFiles::mappingPath(dir.path())}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The text breaks off inside a tag, after a complete RedCx of 0.5. Since redCx must still
        // be 0.69, values read before the error may not reach the model.
        file.write("<ColorTempData><RedCx>0.5</RedCx><Gree");
    }
    ColorTempData model;
    ColorTempRGBConfig table;
    ColorTempFiles::loadColorDataFromFile(&model, &table, dir.path());
    QCOMPARE(model.redCx(), 0.69);
    QVERIFY(table.getListColorTempRGBMapping().isEmpty());
}

QTEST_MAIN(TestColourTemperature)
#include "tst_colortemp.moc"
