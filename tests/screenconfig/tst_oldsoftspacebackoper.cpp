/*
 * Tests reading and writing a backup area of master/slave relations on simulated cards behind a
 * fake link, with no hardware. Each test gets a fresh proxy, two cards and two relations from
 * init(), runs an OldSoftspaceOperBackUp, and waits for the callback record() to fill an Outcome.
 * A write needs cvertDataToBA() to have built the bytes first. A full read goes flag, head, body,
 * so the number of requests the proxy logged shows how far it got.
 */
#include "devicebaseinfo.h"
#include "fakelinkproxy.h"
#include "oldsoftspacebackoper.h"
#include "tgprotocolparser.h"

#include <QtTest>

namespace {

const QString Com = QStringLiteral("COM3");

// Passed as the user pointer of an operation, so it must outlive that operation's callback.
// Counting calls, not just noting one, lets tests catch a result delivered twice.
struct Outcome
{
    int calls = 0;
    bool success = false;
    void *sender = nullptr;
    HardwareOperResultEventArgs result;
};

void record(void *sender, HardwareOperResultEventArgs result, void *user)
{
    auto *o = static_cast<Outcome *>(user);
    ++o->calls;
    o->success = result.success;
    o->sender = sender;
    o->result = result;
}

// The caller owns the returned object. Both ends sit on the same port name, guid is left unset,
// and the numbers are narrowed to qint8, so they must stay within -128 to 127.
BackInfo *relation(int mstDevice, int mstPort, int slvDevice, int slvPort)
{
    auto *b = new BackInfo;
    b->mstComName = Com;
    b->slvComName = Com;
    b->mstDevice = qint8(mstDevice);
    b->mstPort = qint8(mstPort);
    b->slvDevice = qint8(slvDevice);
    b->slvPort = qint8(slvPort);
    return b;
}

} // namespace

class tst_OldSoftspaceOperBackUp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void buildsTheExampleArea();
    void writesAndReadsBack();
    void emptyListRoundTrip();
    void missingLinkBuildsNothing();
    void badAreasFail_data();
    void badAreasFail();
    void flagReadOnLaterCardSucceedsAtOnce();
    void failedReadsKeepTheirResults_data();
    void failedReadsKeepTheirResults();
    void negativeLengthWriteIsRefused();
    void operationsThatDoLittle();

private:
    bool read(Outcome &outcome, QList<BackInfo *> &relations, qint8 deviceId = 0);

    FakeLinkProxy *m_proxy = nullptr;
    DeviceBaseInfo m_device{0, Com, 0, false, 8};
    // Holds plain pointers to lists it does not own; normally the one entry points at m_list.
    QMap<QString, QList<BackInfo *> *> m_map;
    QList<BackInfo *> m_list;
};

void tst_OldSoftspaceOperBackUp::init()
{
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    m_proxy->memory().addCard(SimulatedCardMemory::sender(Com, 0));
    m_proxy->memory().addCard(SimulatedCardMemory::sender(Com, 1));
    m_list = {relation(0, 1, 1, 1), relation(0, 2, 1, 2)};
    m_map.insert(Com, &m_list);
}

// The proxy is stopped before deletion. qDeleteAll() leaves dangling pointers in the list, hence
// the clear() after it. Clearing the map drops its pointers without following them, which matters
// after a test that inserted a local list.
void tst_OldSoftspaceOperBackUp::cleanup()
{
    m_proxy->stop();
    delete m_proxy;
    qDeleteAll(m_list);
    m_list.clear();
    m_map.clear();
}

// Returns false if the read does not start, gives no callback within five seconds, or reports
// another sender. True means only that a result arrived; success or failure is in outcome. The
// relations outlive the local oper, and the caller must delete them.
bool tst_OldSoftspaceOperBackUp::read(Outcome &outcome, QList<BackInfo *> &relations, qint8 deviceId)
{
    DeviceBaseInfo device(0, Com, deviceId, false, 8);
    OldSoftspaceOperBackUp oper(m_proxy);
    oper.setDevice(&device);
    if (!oper.beginReadSSFlagBackup(&record, &outcome))
        return false;
    if (!QTest::qWaitFor([&] { return outcome.calls > 0; }, 5000))
        return false;
    relations = oper.getBkInfoList();
    return outcome.sender == &oper;
}

void tst_OldSoftspaceOperBackUp::buildsTheExampleArea()
{
    OldSoftspaceOperBackUp oper(m_proxy);
    QVERIFY(oper.cvertDataToBA(Com, m_map, true));
    const QByteArray area = oper.areaBytes();
    // A 10-byte head plus two 16-byte records gives 42.
    QCOMPARE(area.size(), 42);
    QCOMPARE(area.left(4), QByteArray("REDU"));
    // Little-endian values: the body length at offset 8 is 0x20, or 32, and the check at offset 6
    // is 0x28, or 40. The check is the length plus the record bytes: 32 + (0+1+1+1) + (0+2+1+2) =
    // 40.
    QCOMPARE(area.mid(6, 4), QByteArray("\x28\x00\x20\x00", 4));
    // The first record, relation(0, 1, 1, 1), as four 4-byte little-endian numbers.
    QCOMPARE(area.mid(10, 16), QByteArray::fromHex("00000000010000000100000001000000"));
}

void tst_OldSoftspaceOperBackUp::writesAndReadsBack()
{
    OldSoftspaceOperBackUp writer(m_proxy);
    writer.setDevice(&m_device);
    QVERIFY(writer.cvertDataToBA(Com, m_map, true));
    Outcome written;
    QVERIFY(writer.beginWriteSoftSpaceBackup(&record, &written));
    QTRY_COMPARE(written.calls, 1);
    QVERIFY(written.success);
    QCOMPARE(m_proxy->requests().at(0).address, quint32(0x05065000));

    Outcome outcome;
    QList<BackInfo *> relations;
    QVERIFY(read(outcome, relations));
    QCOMPARE(outcome.calls, 1);
    QVERIFY(outcome.success);
    QCOMPARE(relations.size(), 2);
    QCOMPARE(int(relations.at(1)->mstPort), 2);
    QCOMPARE(int(relations.at(1)->slvDevice), 1);
    // The area holds only device and port numbers, so the reader has to supply the port names
    // itself, and guid comes back empty.
    QCOMPARE(relations.at(0)->mstComName, Com);
    QCOMPARE(relations.at(0)->slvComName, Com);
    QVERIFY(relations.at(0)->guid.isEmpty());
    qDeleteAll(relations);
}

void tst_OldSoftspaceOperBackUp::emptyListRoundTrip()
{
    QList<BackInfo *> empty;
    // Replaces the entry for m_list. With no records the length and check are both zero, leaving
    // just the 10-byte head.
    m_map.insert(Com, &empty);
    OldSoftspaceOperBackUp writer(m_proxy);
    writer.setDevice(&m_device);
    QVERIFY(writer.cvertDataToBA(Com, m_map, true));
    QCOMPARE(writer.areaBytes(), QByteArray("REDU\0\0\0\0\0\0", 10));
    Outcome written;
    QVERIFY(writer.beginWriteSoftSpaceBackup(&record, &written));
    QTRY_COMPARE(written.calls, 1);

    // Drops the write from the log so that the count below covers the read alone.
    m_proxy->clearRequests();
    Outcome outcome;
    QList<BackInfo *> relations;
    QVERIFY(read(outcome, relations));
    QVERIFY(outcome.success);
    QVERIFY(relations.isEmpty());
    QCOMPARE(m_proxy->requestCount(), 2); // the flag, then the head only
}

void tst_OldSoftspaceOperBackUp::missingLinkBuildsNothing()
{
    OldSoftspaceOperBackUp oper(m_proxy);
    oper.setDevice(&m_device);
    QVERIFY(!oper.cvertDataToBA(QStringLiteral("COM9"), m_map, true));
    Outcome outcome;
    QVERIFY(!oper.beginWriteSoftSpaceBackup(&record, &outcome));
    QCOMPARE(m_proxy->requestCount(), 0);
}

// Qt Test runs a _data slot before init(), so the fixture cannot be used here; the areas are built
// from local lists with a null proxy. The requests column is 2 when the read stops at the head and
// 3 when it also fetches the body.
void tst_OldSoftspaceOperBackUp::badAreasFail_data()
{
    QTest::addColumn<QByteArray>("area");
    QTest::addColumn<int>("requests");

    OldSoftspaceOperBackUp builder(nullptr);
    QMap<QString, QList<BackInfo *> *> map;
    QList<BackInfo *> list{relation(0, 1, 1, 1), relation(0, 2, 1, 2)};
    map.insert(Com, &list);
    builder.cvertDataToBA(Com, map, true);
    const QByteArray good = builder.areaBytes();
    qDeleteAll(list);

    QByteArray wrongMagic = good;
    wrongMagic[0] = 'X';
    QTest::newRow("no magic") << wrongMagic << 2;
    QByteArray changedRecord = good;
    // Byte 14 is the low byte of the first record's second number. Going from 1 to 3 raises the
    // sum by 2 while the stored check stays at 40.
    changedRecord[14] = 3;
    QTest::newRow("changed record byte") << changedRecord << 3;
    QByteArray length24 = good;
    // 24 bytes is one and a half records. The check is lowered by the same 8 as the length byte,
    // from 40 to 32.
    length24[8] = 24;
    length24[6] = char(good.at(6) - 8);
    QTest::newRow("body length 24") << length24 << 3;
    // Passing false leaves the length out of the check: one record gives 3, where the reader
    // expects 16 + 3 = 19.
    QTest::newRow("check over records only") << [] {
        OldSoftspaceOperBackUp b(nullptr);
        QMap<QString, QList<BackInfo *> *> m;
        QList<BackInfo *> l{relation(0, 1, 1, 1)};
        m.insert(Com, &l);
        b.cvertDataToBA(Com, m, false);
        qDeleteAll(l);
        return b.areaBytes();
    }() << 3;
}

void tst_OldSoftspaceOperBackUp::badAreasFail()
{
    QFETCH(QByteArray, area);
    QFETCH(int, requests);
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(Com, 0), 0x05065000, area);
    Outcome outcome;
    QList<BackInfo *> relations;
    QVERIFY(read(outcome, relations));
    QCOMPARE(outcome.calls, 1);
    QVERIFY(!outcome.success);
    QVERIFY(relations.isEmpty());
    QCOMPARE(m_proxy->requestCount(), requests);
}

// For device 1 the read ends successfully after the flag request, without touching head or body.
// The second half shows that a refused send is reported by the return value alone, with no
// callback.
void tst_OldSoftspaceOperBackUp::flagReadOnLaterCardSucceedsAtOnce()
{
    Outcome outcome;
    QList<BackInfo *> relations;
    QVERIFY(read(outcome, relations, 1));
    QVERIFY(outcome.success);
    QCOMPARE(m_proxy->requestCount(), 1);

    m_proxy->refuseWhen(FakeLinkProxy::any());
    OldSoftspaceOperBackUp oper(m_proxy);
    oper.setDevice(&m_device);
    Outcome refused;
    QVERIFY(!oper.beginReadSoftSpaceBackupHead(&record, &refused));
    QCOMPARE(refused.calls, 0);
}

// Each tag picks the stage that fails. The card refusal row has ok for both link results, so only
// the non-zero ack code marks it as failed.
void tst_OldSoftspaceOperBackUp::failedReadsKeepTheirResults_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("comm");
    QTest::addColumn<int>("pack");
    QTest::addColumn<unsigned>("ack");
    QTest::newRow("head time-out") << QStringLiteral("readSoftwareSpace_BKHead") << int(CommResults::timeout)
                                   << int(PackageResults::ok) << 0u;
    QTest::newRow("head refused by the card") << QStringLiteral("readSoftwareSpace_BKHead") << int(CommResults::ok)
                                              << int(PackageResults::ok) << 3u;
    QTest::newRow("head port gone") << QStringLiteral("readSoftwareSpace_BKHead") << int(CommResults::portErr)
                                    << int(PackageResults::disConnect) << 0u;
    QTest::newRow("body time-out") << QStringLiteral("readSoftwareSpace_BKData") << int(CommResults::timeout)
                                   << int(PackageResults::ok) << 0u;
    QTest::newRow("flag time-out") << QStringLiteral("ReadSoftSpaceBkFlag") << int(CommResults::timeout)
                                   << int(PackageResults::ok) << 0u;
}

void tst_OldSoftspaceOperBackUp::failedReadsKeepTheirResults()
{
    QFETCH(QString, tag);
    QFETCH(int, comm);
    QFETCH(int, pack);
    QFETCH(unsigned, ack);
    // A valid area has to be on the card first: the body row is reached only if the head reads
    // well and gives a non-zero length. The failure is armed after the write has finished.
    OldSoftspaceOperBackUp writer(m_proxy);
    writer.setDevice(&m_device);
    QVERIFY(writer.cvertDataToBA(Com, m_map, true));
    Outcome written;
    QVERIFY(writer.beginWriteSoftSpaceBackup(&record, &written));
    QTRY_COMPARE(written.calls, 1);

    m_proxy->failWhen(FakeLinkProxy::tagIs(tag), CommResults(comm), PackageResults(pack), ack);
    Outcome outcome;
    QList<BackInfo *> relations;
    QVERIFY(read(outcome, relations));
    QCOMPARE(outcome.calls, 1);
    QVERIFY(!outcome.success);
    QCOMPARE(outcome.result.commResult, comm);
    QCOMPARE(outcome.result.packageResult, pack);
    QCOMPARE(outcome.result.ackCode, ack);
    QVERIFY(relations.isEmpty());
}

void tst_OldSoftspaceOperBackUp::negativeLengthWriteIsRefused()
{
    PackageRequestWriteData *request = TGProtocolParser::writeHotBackUpInfo(
        Com, 0, 1000, QStringLiteral("w"), false, 0x05065000, 0, -1, QByteArray("REDU"));
    QVERIFY(request->dataLength() < 0);
    QVERIFY(!m_proxy->SendRequestWriteData(request));
    QCOMPARE(m_proxy->requestCount(), 0);
    // A refused request is not taken over by the proxy, so the test still owns it.
    delete request;

    // Three bytes are given with a length of 2, and the request keeps just the first two.
    PackageRequestWriteData *normal = TGProtocolParser::writeHotBackUpInfo(
        Com, 0, 1000, QStringLiteral("w"), false, 0x05065000, 8, 2, QByteArray("\x20\x00\x99", 3));
    QCOMPARE(normal->dataLength(), 2);
    QCOMPARE(normal->data(), QByteArray("\x20\x00", 2));
    delete normal;
}

// The first three calls return false and send nothing, so the single request counted later can
// come only from ReadSoftSpaceBkInfo().
void tst_OldSoftspaceOperBackUp::operationsThatDoLittle()
{
    OldSoftspaceOperBackUp oper(m_proxy);
    oper.setDevice(&m_device);
    Outcome outcome;
    QVERIFY(!oper.beginWriteSSFlagBackup(&record, &outcome));
    QVERIFY(!oper.beginWriteSoftSpaceBackupHead(&record, &outcome));
    QVERIFY(!oper.beginReadSoftSpaceBackup(&record, &outcome));
    QCOMPARE(m_proxy->requestCount(), 0);

    // The flag read alone: four bytes at the start of the software space,
    // released without a result.
    QVERIFY(oper.ReadSoftSpaceBkInfo());
    QCOMPARE(m_proxy->requestCount(), 1);
    const FakeRequest flag = m_proxy->requests().at(0);
    QCOMPARE(flag.tag, QStringLiteral("ReadSoftSpaceBkFlag"));
    QCOMPARE(flag.address, quint32(0x05000000));
    QCOMPARE(flag.length, 4);
    QCOMPARE(outcome.calls, 0);
}

QTEST_GUILESS_MAIN(tst_OldSoftspaceOperBackUp)
#include "tst_oldsoftspacebackoper.moc"
