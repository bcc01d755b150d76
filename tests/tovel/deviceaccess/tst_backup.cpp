/*
 * Builds backup images in memory, damages them one field at a time and checks how the driver
 * judges them. Two static checks are tried alone: one decides whether an image may be restored to
 * a given model, the other names the damaged section of an image. Two further tests run a whole
 * restore against the fake proxy, one refused before any request and one that sends its data and
 * then meets a bad end state. The damaged offsets depend on the image layout that goodImage()
 * produces.
 */
#include "simbackuparea.h"
#include "tovelrig.h"

#include "hardwareinteractbase.h"

#include "testwait.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace Tovel;
using namespace TovelTest;

// Restore data is checked whole before the first write.
class TestBackup : public QObject
{
    Q_OBJECT
private slots:
    void restoreChecks_data();
    void restoreChecks();
    void readBackupCheck_data();
    void readBackupCheck();
    void refusedRestoreWritesNothing();
    void restoreEndStateOtherThanDone();
};

namespace {
// The rows below rely on this layout: 256 bytes of header, 300 bytes of sending section, then the
// receiving section from offset 556, and two 64-byte trailers at the very end. A change of the 300
// here moves the offsets the rows write to. The first record's address is a parameter so that a
// row can aim it at a forbidden register.
QByteArray goodImage(quint32 address = 0x05000010, int length = 8)
{
    return SimBackupArea::makeImage(4359, QByteArray(300, 'a'),
                                    {{address, QByteArray(length, 'b')}, {0x04000000, QByteArray(4096, 'c')}});
}

// Stores low byte first, so 100000 (0x186A0) becomes A0 86 01 00. The cast to quint32 keeps the
// shift well defined for negative values: -5 is stored as FB FF FF FF.
void put32(QByteArray &b, int at, qint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((quint32(v) >> (8 * i)) & 0xFF);
}
} // namespace

void TestBackup::restoreChecks_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("ok");
    QTest::newRow("good") << goodImage() << true;
    QByteArray otherModel = goodImage();
    otherModel[0] = char(otherModel.at(0) + 1);
    QTest::newRow("another model") << otherModel << false;
    QByteArray mark = goodImage();
    // The receiving trailer is the last 64 bytes of the image, so this hits its first byte.
    mark[mark.size() - 64] = 0;
    QTest::newRow("receiving end mark missing") << mark << false;
    QByteArray sendSum = goodImage();
    // Offset 260 is the fifth byte of the sending section; an 'a' becomes 'z' while the stored sum
    // stays as it was.
    sendSum[260] = 'z';
    QTest::newRow("sending section damaged") << sendSum << false;
    QByteArray negative = goodImage();
    put32(negative, negative.size() - 128 + 4, -5);
    QTest::newRow("negative section length") << negative << false;
    QByteArray recordLength = goodImage();
    // Offset 562 is the length field of the first receiving record, 6 bytes into it. The section
    // holds little more than 4 KB, so 100000 runs far past its end.
    put32(recordLength, 256 + 300 + 6, 100000);
    QTest::newRow("record beyond the section") << recordLength << false;
    QTest::newRow("record into the backup registers") << goodImage(0x1A000100) << false;
    QTest::newRow("record into the name registers") << goodImage(0x0F800100) << false;
    QTest::newRow("record into the transfer register") << goodImage(0x0FF00001) << false;
    QTest::newRow("region not a multiple of 4096")
        << SimBackupArea::makeImage(4359, QByteArray(10, 'a'), {{0x04000000, QByteArray(4000, 'c')}}) << false;
    QTest::newRow("short") << QByteArray(300, '\0') << false;
}

void TestBackup::restoreChecks()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, ok);
    QCOMPARE(SendCardforTovelAccessor::checkRestoreData(data, 4359), ok);
}

// The check of a backup as it was read from the controller: 0 sound, 1 the
// sending-card section's sum, 2 the receiving-card section's. Lengths in the
// trailer that reach beyond the file are judged at once.
void TestBackup::readBackupCheck_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("result");
    QTest::newRow("sound") << goodImage() << 0;
    QByteArray sendSum = goodImage();
    sendSum[260] = 'z';
    QTest::newRow("sending section damaged") << sendSum << 1;
    QByteArray recvSum = goodImage();
    recvSum[256 + 300 + 12] = 'z';
    QTest::newRow("receiving section damaged") << recvSum << 2;
    // Lengths close to the top of a signed 32-bit integer. Adding the 256-byte header to
    // 0x7FFFFF00 already gives 0x80000000, so a bounds check that adds first would overflow and
    // let the length through.
    for (const qint32 length : {qint32(0x70000000), qint32(0x7FFFFF00), qint32(0x7FFFFFFF)}) {
        QByteArray longSend = goodImage();
        put32(longSend, longSend.size() - 128 + 4, length);
        QTest::newRow(qPrintable(QStringLiteral("sending section of %1 bytes").arg(length))) << longSend << 1;
        QByteArray longRecv = goodImage();
        put32(longRecv, longRecv.size() - 64 + 4, length);
        QTest::newRow(qPrintable(QStringLiteral("receiving section of %1 bytes").arg(length))) << longRecv << 2;
    }
}

void TestBackup::readBackupCheck()
{
    QFETCH(QByteArray, data);
    QFETCH(int, result);
    // A sum run over a claimed 0x70000000 bytes, about 1.9 billion, would show up as time even if
    // the result were right.
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(SendCardforTovelAccessor::backupCheckResult(data), result);
    // The sums cover the bytes the file holds, a few kilobytes here.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
}

void TestBackup::refusedRestoreWritesNothing()
{
    FakeLinkProxy proxy;
    proxy.start();
    setTable(proxy, "P", 4359, 1);
    proxy.memory().addCard(SimulatedCardMemory::sender("P", 0));
    // Declared before the set and the driver, so it is destroyed after them and the description it
    // owns outlives both.
    QObject owner;
    DeviceSendCardParas set(DeviceBaseInfo(4359, "P", 0, true, 4), false);
    set.m_pCapability = makeCapability(&owner, 4359, 4.0, 4, true);
    QByteArray data = goodImage();
    // The first byte belongs to the model number. 4359 is 0x1107 and has no zero byte, so writing
    // 0 makes it another model.
    data[0] = 0;
    set.m_pSystemParas->setBackupData(data);
    SendCardforTovelAccessor driver(&proxy);
    driver.takeDeviceParas(&set);
    QList<bool> ends;
    QList<ST_OperationRes> results;
    connect(&driver, &SendCardforTovelAccessor::sig_compltedExcuteAdapter, this,
            [&ends](enum_TagApply, bool ok) { ends.append(ok); });
    connect(&driver, &SendCardforTovelAccessor::signal_NotifyCompletedApply, this,
            [&results](const ST_OperationRes &r) { results.append(r); });
    driver.restoreConfig(RestoreSystem);
    // Compared without waiting: the refusal has to be reported before restoreConfig() returns.
    QCOMPARE(ends, QList<bool>{false});
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().m_strMessage, QStringLiteral("文件校验出错"));
    QCOMPARE(proxy.requestCount(), 0);
}

void TestBackup::restoreEndStateOtherThanDone()
{
    HardwareInteractBase::setTimeScale(TestTime::programScale(0.001));
    FakeLinkProxy proxy;
    proxy.start();
    setTable(proxy, "P", 4359, 1);
    proxy.memory().addCard(SimulatedCardMemory::sender("P", 0));
    // The scripted replies let the transfer run to its end and then answer the state query with
    // 'e' in place of a good end.
    proxy.replyWhen(FakeLinkProxy::addressIs(0x1A000002), QByteArray(1, char(0x80)));
    proxy.replyWhen(FakeLinkProxy::addressIs(0x1A000003), QByteArray(1, 'e'));
    QObject owner;
    DeviceSendCardParas set(DeviceBaseInfo(4359, "P", 0, true, 4), false);
    set.m_pCapability = makeCapability(&owner, 4359, 4.0, 4, true);
    set.m_pSystemParas->setBackupData(goodImage());
    SendCardforTovelAccessor driver(&proxy);
    driver.takeDeviceParas(&set);
    // This restore really sends, so the driver needs the port its requests go to.
    Tovel::DeviceBase address;
    address.comName = "P";
    driver.initSendSenderDevice(address);
    QList<bool> ends;
    QStringList progress;
    QList<ST_OperationRes> failures;
    connect(&driver, &SendCardforTovelAccessor::sig_compltedExcuteAdapter, this,
            [&ends](enum_TagApply, bool ok) { ends.append(ok); });
    connect(&driver, &SendCardforTovelAccessor::signal_NotifyCompletedApply, this,
            [&](const ST_OperationRes &r) {
                if (r.m_bProgress)
                    progress.append(r.m_strMessage);
                else if (!r.m_bSuccess)
                    failures.append(r);
            });
    // Sending card only: header, the stream in 512-byte writes, 'x'.
    driver.restoreConfig(RestoreSendingCard);
    WAIT_COMPARE(ends.size(), 1);
    QCOMPARE(ends.first(), false);
    QCOMPARE(progress.last(), QStringLiteral("-1"));
    // The data transfer itself completes and says so; the failure comes afterwards from the end
    // state, which is why "-1" is the last progress text.
    QVERIFY(progress.contains(QStringLiteral("finish")));
    QCOMPARE(failures.size(), 1);
    QList<quint32> writes;
    QList<int> lengths;
    for (const FakeRequest &r : proxy.requests()) {
        if (r.write) {
            writes.append(r.address);
            lengths.append(r.length);
        }
    }
    // The address grows by one for each data write, not by its byte count. The receiving section
    // alone would need at least eight more writes of 512 bytes, so two data writes show that it
    // was left out.
    QCOMPARE(writes, (QList<quint32>{0x1A000000, 0x1A000100, 0x1A000101, 0x1A000002}));
    // The last data write ends the stream with the 300 bytes of the sending section and its
    // 64-byte trailer.
    QCOMPARE(lengths.at(2), 300 + 64);
    // The scale is shared by the whole process, so it is put back for whatever runs next.
    HardwareInteractBase::setTimeScale(1.0);
}

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
