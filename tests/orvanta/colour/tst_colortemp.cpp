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
    void tableCopiesAreDeep();
};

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
    bool clamped = true;
    QVERIFY(ColorTempMath::brightnessFromColorTemp(model, temperature, &out, &clamped));
    QCOMPARE((QList<int>{out.red, out.green, out.blue}), rgb);
    QVERIFY(!clamped);
}

void TestColourTemperature::whiteOutsideTheGamutIsClamped()
{
    // Off the daylight locus: nothing is computed.
    ColorTempMath::Brightness out{1, 2, 3};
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

void TestColourTemperature::brightnessToTemperatureRoundTrip()
{
    const ColorTempData model;
    for (int temperature : {4000, 6500, 9500}) {
        ColorTempMath::Brightness out;
        QVERIFY(ColorTempMath::brightnessFromColorTemp(model, temperature, &out));
        const int back = ColorTempMath::colorTempFromBrightness(model, out.red, out.green, out.blue);
        QVERIFY2(qAbs(back - temperature) <= 150, qPrintable(QString::number(back)));
    }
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
    const QList<QList<int>> rows{{6500, 254, 254, 254}, {9300, 200, 220, 254}, {7000, 254, 254, 254}};
    for (const QList<int> &row : rows) {
        auto *record = new ColorTempRGBMapping;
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
    QVERIFY(!table.findColorTemp(1, 2, 3, &temperature));
}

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
    QPointer<ColorTempRGBMapping> watched(old);
    target = source;
    QVERIFY(watched.isNull());
    QCOMPARE(target.getListColorTempRGBMapping().size(), 1);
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
