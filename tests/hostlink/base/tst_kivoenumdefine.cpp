/*
 * Checks the card, chip and link enums through Qt's meta-object data, on which the name lookups
 * and debug output depend. Table rows cover known values, named unknown values and values without
 * a name. The remaining tests walk the registered keys, so adding or removing an enum entry means
 * updating the counts here.
 */
#include "kivoenumdefine.h"

#include <QtTest>

class TestKivoEnumDefine : public QObject
{
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void chipValuesAreContiguous();
    void namesLeadBackToValues();
};

void TestKivoEnumDefine::names_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    QTest::newRow("receiving card") << "card" << 0x4101 << "Scanner";
    QTest::newRow("RW82") << "card" << 0x7102 << "RW82";
    QTest::newRow("unknown model") << "card" << 255 << "Unknown";
    // Two cases to keep apart: 255 is an entry called Unknown, whereas a number that is not in the
    // enum gives an empty string.
    QTest::newRow("newer model has no name") << "card" << 0x7FFF << "";
    QTest::newRow("common chip") << "chip" << 0 << "Chip_CommonBase";
    QTest::newRow("last chip") << "chip" << 83 << "Chip_SM16017S";
    QTest::newRow("MY9373") << "chip" << 82 << "Chip_MY9373";
    QTest::newRow("gap 84") << "chip" << 84 << "";
    QTest::newRow("gap 254") << "chip" << 254 << "";
    QTest::newRow("unknown chip") << "chip" << 255 << "UnknownChip";
    QTest::newRow("usb link") << "link" << 3 << "UsbDevice";
    QTest::newRow("no such link") << "link" << 4 << "";
}

void TestKivoEnumDefine::names()
{
    QFETCH(QString, kind);
    QFETCH(int, value);
    QFETCH(QString, name);
    QString actual;
    if (kind == QLatin1String("card"))
        actual = KivoEnumDefine::cardTypeName(value);
    else if (kind == QLatin1String("chip"))
        actual = KivoEnumDefine::chipTypeName(value);
    else
        actual = KivoEnumDefine::communicationTypeName(value);
    QCOMPARE(actual, name);
}

void TestKivoEnumDefine::chipValuesAreContiguous()
{
    const QMetaEnum chips = QMetaEnum::fromType<KivoEnumDefine::ChipType>();
    // 84 chips from 0 to 83 plus the unknown chip at 255 make 85 keys.
    QCOMPARE(chips.keyCount(), 85);
    for (int v = 0; v <= 83; ++v)
        QVERIFY2(chips.valueToKey(v), qPrintable(QString::number(v)));
}

void TestKivoEnumDefine::namesLeadBackToValues()
{
    const QMetaEnum cards = QMetaEnum::fromType<KivoEnumDefine::QXCardType>();
    QCOMPARE(cards.keyCount(), 35);
    for (int i = 0; i < cards.keyCount(); ++i) {
        bool ok = false;
        // Looked up by key, so the check also holds if two keys share a value.
        QCOMPARE(cards.keyToValue(cards.key(i), &ok), cards.value(i));
        QVERIFY(ok);
    }
    QCOMPARE(cards.keyToValue("KivomaxHD"), 0x6101);
    // Values print by name in debug output.
    QString printed;
    // The temporary stream ends with this statement, so the text is complete before it is
    // searched.
    QDebug(&printed) << KivoEnumDefine::TR62E;
    QVERIFY(printed.contains(QLatin1String("TR62E")));
}

QTEST_GUILESS_MAIN(TestKivoEnumDefine)
#include "tst_kivoenumdefine.moc"
