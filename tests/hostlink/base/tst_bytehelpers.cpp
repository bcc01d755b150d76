/*
 * Checks the helpers that store an int in a byte array low byte first, read it back, and copy
 * ranges between arrays. The write rows run against two implementations, so a change in behaviour
 * made to just one of them fails here. Calls also report a next position, and the rows pin what it
 * holds after a refusal as well as after success. The copy test reuses one destination through its
 * calls, so their order matters.
 */
#include "kivocurrencycommon.h"
#include "videocontroldataconversion.h"

#include <QtTest>

class TestByteHelpers : public QObject
{
    Q_OBJECT
private slots:
    void setBytes_data();
    void setBytes();
    void getValue_data();
    void getValue();
    void arrayCopy();
};

void TestByteHelpers::setBytes_data()
{
    QTest::addColumn<QByteArray>("initial");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<int>("next");

    QTest::newRow("four bytes low first") << QByteArray(4, '\0') << 0 << 4 << 0x12345678 << true
                                          << QByteArray("\x78\x56\x34\x12", 4) << 4;
    // The write covers indexes 1 and 2 of a two-byte array: 0xAA lands on index 1 and 0xBB is
    // appended.
    QTest::newRow("grows by the one byte past the end") << QByteArray(2, '\0') << 1 << 2 << 0xBBAA << true
                                                        << QByteArray("\x00\xAA\xBB", 3) << 3;
    // The end, 2 + 2 = 4, lies two past the size, so the write is refused and the array stays as
    // it was. The position still becomes first + n, so the return value is what tells success.
    QTest::newRow("two bytes past the end") << QByteArray(2, '\0') << 2 << 2 << 1 << false << QByteArray(2, '\0')
                                            << 4;
    QTest::newRow("zero width") << QByteArray(2, '\0') << 0 << 0 << 1 << false << QByteArray(2, '\0') << 0;
    QTest::newRow("negative width") << QByteArray(2, '\0') << 1 << -1 << 1 << false << QByteArray(2, '\0') << 0;
    QTest::newRow("only low bytes kept") << QByteArray(1, '\0') << 0 << 1 << 0x1FF << true
                                         << QByteArray("\xFF", 1) << 1;
}

void TestByteHelpers::setBytes()
{
    QFETCH(QByteArray, initial);
    QFETCH(int, first);
    QFETCH(int, n);
    QFETCH(int, value);
    QFETCH(bool, ok);
    QFETCH(QByteArray, result);
    QFETCH(int, next);
    for (int variant = 0; variant < 2; ++variant) {
        QByteArray bytes = initial;
        // No row expects -1, so a call that leaves the position unset is caught.
        int position = -1;
        const bool done = variant == 0
                              ? VideoControlDataConversion::SetBytesFromInt(&bytes, first, n, value, &position)
                              : KivoCurrencyCommon::setBytesFromInt(&bytes, first, n, value, &position);
        QCOMPARE(done, ok);
        QCOMPARE(bytes, result);
        QCOMPARE(position, next);
    }
}

void TestByteHelpers::getValue_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("n");
    QTest::addColumn<unsigned>("value");
    QTest::addColumn<int>("next");
    // bytes: 78 56 34 12 FF
    QTest::newRow("four") << 0 << 4 << 0x12345678u << 4;
    QTest::newRow("one at the end") << 4 << 1 << 0xFFu << 5;
    // Bytes 3 to 5 are wanted but the last index is 4. Unlike the writers, the reader gives -1
    // here, not first + n.
    QTest::newRow("past the end") << 3 << 3 << 0u << -1;
    QTest::newRow("zero width") << 1 << 0 << 0u << 1;
    QTest::newRow("two in the middle") << 1 << 2 << 0x3456u << 3;
}

void TestByteHelpers::getValue()
{
    QFETCH(int, first);
    QFETCH(int, n);
    QFETCH(unsigned, value);
    QFETCH(int, next);
    const QByteArray bytes("\x78\x56\x34\x12\xFF", 5);
    int position = -1;
    QCOMPARE(VideoControlDataConversion::GetVauleFromBytes(bytes, first, n, &position), value);
    QCOMPARE(position, next);
}

void TestByteHelpers::arrayCopy()
{
    QByteArray destination("ab");
    QVERIFY(KivoCurrencyCommon::ArrayCopy(QByteArray("xyz"), 1, &destination, 1, 2));
    QCOMPARE(destination, QByteArray("ayz"));
    // The destination holds 3 bytes, so indexes 3 and 4 become zero and xy goes to 5 and 6.
    QVERIFY(KivoCurrencyCommon::ArrayCopy(QByteArray("xyz"), 0, &destination, 5, 2));
    QCOMPARE(destination, QByteArray("ayz\0\0xy", 7));
    // The source ends at index 2, so two bytes from there are refused and the destination keeps
    // its size.
    QVERIFY(!KivoCurrencyCommon::ArrayCopy(QByteArray("xyz"), 2, &destination, 0, 2));
    QCOMPARE(destination.size(), 7);
    QVERIFY(KivoCurrencyCommon::ArrayCopy(QByteArray("xyz"), 0, &destination, 0, 0));
}

QTEST_GUILESS_MAIN(TestByteHelpers)
#include "tst_bytehelpers.moc"
