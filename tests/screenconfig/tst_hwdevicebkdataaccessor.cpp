/*
 * Runs the redundancy and backup area jobs against a fake link proxy with simulated card memory,
 * on two links. Each test fills a relation map, starts a job, waits for its single report and then
 * compares the logged requests, the memory or the relation lists with what the job should have
 * left. Rules set on the proxy make chosen requests fail, be refused or be held back. The device
 * records handed to an accessor go with it, whereas the relation map and its lists remain with the
 * test, which frees them.
 */
#include "devicebaseinfo.h"
#include "fakelinkproxy.h"
#include "hwdevicebkdataaccessor.h"
#include "oldsoftspacebackoper.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString ComA = QStringLiteral("COM3");
const QString ComB = QStringLiteral("COM4");
constexpr quint32 AreaBase = 0x05065000;

// Both ends of the relation lie on the same link. The indexes are narrowed to qint8, so arguments
// have to stay within -128 to 127. The caller owns the returned record.
BackInfo *relation(const QString &com, int mstDevice, int mstPort, int slvDevice, int slvPort)
{
    auto *b = new BackInfo;
    b->mstComName = com;
    b->slvComName = com;
    b->mstDevice = qint8(mstDevice);
    b->mstPort = qint8(mstPort);
    b->slvDevice = qint8(slvDevice);
    b->slvPort = qint8(slvPort);
    return b;
}

// Reduces records to their four indexes, so that lists holding different objects can be compared
// by value. Port names and the guid are left out and need checks of their own.
QList<QList<int>> indexesOf(const QList<BackInfo *> &list)
{
    QList<QList<int>> out;
    for (const BackInfo *b : list)
        out.append({b->mstDevice, b->mstPort, b->slvDevice, b->slvPort});
    return out;
}

QList<int> kindsOf(const QList<DataSendRes *> &records)
{
    QList<int> kinds;
    for (const DataSendRes *r : records)
        kinds << r->kind;
    return kinds;
}

} // namespace

class tst_HWDeviceBkDataAccessor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void emptyDeviceMapReportsAtOnce_data();
    void emptyDeviceMapReportsAtOnce();
    void writesAllLinksAndReadsThemBack();
    void failedRedundancyWritesNoArea();
    void linkWithoutListFailsItsArea();
    void oneLinkJob();
    void oneLinkJobNeedsBothMaps();
    void readReplacesAndKeepsOnFailure();
    void refusedStartsAreCounted();
    void destructorDeletesDeviceRecords();
    void jobsUnderWayGoWithTheAccessor_data();
    void jobsUnderWayGoWithTheAccessor();

private:
    // Makes new device records on every call. An accessor built from the map deletes them, so a
    // map that is not handed over, or an entry taken out of it, has to be freed by the test.
    HWDeviceBkDataAccessor::DeviceMap links() const;
    // Waits for the one report of a job; false on none or a second one.
    bool waitOnce(QSignalSpy &spy);
    QList<FakeRequest> areaWrites() const;

    FakeLinkProxy *m_proxy = nullptr;
    // Holds the addresses of the two member lists below, so the tests and the accessor work on the
    // same lists.
    HWDeviceBkDataAccessor::RelationMap m_relations;
    QList<BackInfo *> m_listA;
    QList<BackInfo *> m_listB;
};

void tst_HWDeviceBkDataAccessor::init()
{
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    IOrvServerBaseProxy::EquipmentMap table;
    for (const QString &com : {ComA, ComB}) {
        for (quint8 card : {quint8(0), quint8(1), quint8(255)})
            m_proxy->memory().addCard(SimulatedCardMemory::sender(com, card));
        auto *row = new EquipmentInfo;
        row->setEquipTypeCount(2);
        table.insert(com, row);
    }
    m_proxy->setEquipmentTable(table);
    // The links get lists of different length and content, two relations against one, so a list
    // stored or read under the wrong link shows up in a comparison.
    m_listA = {relation(ComA, 0, 0, 1, 0), relation(ComA, 0, 1, 0, 2)};
    m_listB = {relation(ComB, 1, 1, 0, 3)};
    m_relations.insert(ComA, &m_listA);
    m_relations.insert(ComB, &m_listB);
}

void tst_HWDeviceBkDataAccessor::cleanup()
{
    m_proxy->stop();
    delete m_proxy;
    // Lists the read job created belong to the test.
    for (auto it = m_relations.begin(); it != m_relations.end(); ++it) {
        // The two member lists are part of the test object and must not be deleted themselves.
        // They are told apart from lists on the heap by address; their records are freed further
        // down.
        if (it.value() != &m_listA && it.value() != &m_listB) {
            qDeleteAll(*it.value());
            delete it.value();
        }
    }
    m_relations.clear();
    qDeleteAll(m_listA);
    m_listA.clear();
    qDeleteAll(m_listB);
    m_listB.clear();
}

HWDeviceBkDataAccessor::DeviceMap tst_HWDeviceBkDataAccessor::links() const
{
    HWDeviceBkDataAccessor::DeviceMap map;
    for (const QString &com : {ComA, ComB})
        map.insert(com, new DeviceBaseInfo(0, com, 0, true, 4));
    return map;
}

// The first wait ends as soon as one report is there, or fails after 10 seconds. The second wait
// returns true if another report turns up within 100 ms, hence the negation; a good run therefore
// costs those 100 ms in full.
bool tst_HWDeviceBkDataAccessor::waitOnce(QSignalSpy &spy)
{
    if (!QTest::qWaitFor([&] { return spy.size() > 0; }, 10000))
        return false;
    // Answers still under way must not bring a second report.
    return !QTest::qWaitFor([&] { return spy.size() > 1; }, 100);
}

// Matches writes that start exactly at the area's base address. With one such write per stored
// table, the number of hits is the number of links whose area was written.
QList<FakeRequest> tst_HWDeviceBkDataAccessor::areaWrites() const
{
    QList<FakeRequest> found;
    const QList<FakeRequest> all = m_proxy->requests();
    for (const FakeRequest &r : all)
        if (r.write && r.address == AreaBase)
            found << r;
    return found;
}

void tst_HWDeviceBkDataAccessor::emptyDeviceMapReportsAtOnce_data()
{
    QTest::addColumn<int>("job");
    QTest::newRow("redundancy and areas") << 0;
    QTest::newRow("areas only") << 1;
    QTest::newRow("read") << 2;
}

void tst_HWDeviceBkDataAccessor::emptyDeviceMapReportsAtOnce()
{
    QFETCH(int, job);
    HWDeviceBkDataAccessor accessor(m_proxy, {}, &m_relations);
    QSignalSpy spy(&accessor, &HWAccessorResData::notifySendBkResult);
    if (job == 0)
        accessor.sendDeviceBkDataToHW();
    else if (job == 1)
        accessor.writeDeviceBkToSoftwareSpace();
    else
        accessor.readDeviceBkDataFromSoftwareSpace();
    // No event loop has run since the call, so the report must have been emitted from within it. A
    // caller has to connect to the signal before starting a job.
    QCOMPARE(spy.size(), 1); // before returning
    QVERIFY(spy.first().at(0).value<QList<DataSendRes *>>().isEmpty());
    QCOMPARE(spy.first().at(1).toBool(), true);
    QCOMPARE(m_proxy->requestCount(), 0);
}

void tst_HWDeviceBkDataAccessor::writesAllLinksAndReadsThemBack()
{
    {
        // The writer lives in a scope of its own and is gone before the reader starts, so the
        // reader gets the relations from the card memory and not from shared state.
        HWDeviceBkDataAccessor writer(m_proxy, links(), &m_relations);
        QSignalSpy spy(&writer, &HWAccessorResData::notifySendBkResult);
        writer.sendDeviceBkDataToHW();
        QVERIFY(waitOnce(spy));
        QCOMPARE(spy.first().at(1).toBool(), true);
    }
    // Redundancy first on every link, then the areas.
    const QList<FakeRequest> all = m_proxy->requests();
    // The two start values cover a kind of request that never occurs. For the requests redundancy,
    // redundancy, area, area the loop ends with lastRedundancy 1 and firstArea 2. A log without
    // area writes would pass the comparison as well, which is why their number is checked next.
    int lastRedundancy = -1;
    int firstArea = all.size();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).address == AreaBase)
            firstArea = qMin(firstArea, i);
        else
            lastRedundancy = i;
    }
    QVERIFY(lastRedundancy < firstArea);
    QCOMPARE(areaWrites().size(), 2);
    for (const QString &com : {ComA, ComB}) {
        const QByteArray head = m_proxy->memory().bytes(SimulatedCardMemory::sender(com, 0), AreaBase, 4);
        QCOMPARE(head, QByteArrayLiteral("REDU"));
    }

    HWDeviceBkDataAccessor::RelationMap readBack;
    HWDeviceBkDataAccessor reader(m_proxy, links(), &readBack);
    QSignalSpy spy(&reader, &HWAccessorResData::notifySendBkResult);
    reader.readDeviceBkDataFromSoftwareSpace();
    QVERIFY(waitOnce(spy));
    QCOMPARE(spy.first().at(1).toBool(), true);
    // The expected list is in ascending order, so this checks the order of the map's keys along
    // with their presence.
    QCOMPARE(readBack.keys(), (QList<QString>{ComA, ComB}));
    QCOMPARE(indexesOf(*readBack.value(ComA)), indexesOf(m_listA));
    QCOMPARE(indexesOf(*readBack.value(ComB)), indexesOf(m_listB));
    for (const BackInfo *b : *readBack.value(ComB)) {
        // The link name is compared separately because indexesOf leaves it out. Both ends must
        // carry the name of the link the table was read from, while the guid stays empty.
        QCOMPARE(b->mstComName, ComB);
        QCOMPARE(b->slvComName, ComB);
        QVERIFY(b->guid.isEmpty());
    }
    // The read job created these lists for an initially empty map, and they are not in
    // m_relations, so cleanup would not find them.
    for (QList<BackInfo *> *list : readBack) {
        qDeleteAll(*list);
        delete list;
    }
}

void tst_HWDeviceBkDataAccessor::failedRedundancyWritesNoArea()
{
    // One request on one link times out; the other link's redundancy write goes through. The areas
    // must wait for the results of all links, otherwise the first link's area would already be
    // written.
    m_proxy->failWhen(
        [](const FakeRequest &r) { return r.comName == ComB && r.tag == QLatin1String("SendMasterComplete"); },
        CommResults::timeout, PackageResults::timeOut);
    HWDeviceBkDataAccessor accessor(m_proxy, links(), &m_relations);
    QSignalSpy spy(&accessor, &HWAccessorResData::notifySendBkResult);
    accessor.sendDeviceBkDataToHW();
    QVERIFY(waitOnce(spy));
    const QList<DataSendRes *> records = spy.first().at(0).value<QList<DataSendRes *>>();
    QCOMPARE(spy.first().at(1).toBool(), false);
    QCOMPARE(kindsOf(records), QList<int>{DataSendRes::ReduConfigFailed});
    QCOMPARE(records.first()->portName, ComB);
    QCOMPARE(records.first()->result, false);
    QVERIFY(areaWrites().isEmpty()); // not even on the link that succeeded
}

void tst_HWDeviceBkDataAccessor::linkWithoutListFailsItsArea()
{
    // The device record of this link stays in place, so its redundancy part still runs without a
    // failure. The missing list shows up as a failed area write for this link, and the other
    // link's area is written all the same.
    m_relations.remove(ComB);
    HWDeviceBkDataAccessor accessor(m_proxy, links(), &m_relations);
    QSignalSpy spy(&accessor, &HWAccessorResData::notifySendBkResult);
    accessor.sendDeviceBkDataToHW();
    QVERIFY(waitOnce(spy));
    const QList<DataSendRes *> records = spy.first().at(0).value<QList<DataSendRes *>>();
    QCOMPARE(spy.first().at(1).toBool(), false);
    QCOMPARE(kindsOf(records), QList<int>{DataSendRes::BackupWriteFailed});
    QCOMPARE(records.first()->portName, ComB);
    const QList<FakeRequest> writes = areaWrites();
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes.first().comName, ComA);
}

void tst_HWDeviceBkDataAccessor::oneLinkJob()
{
    qDeleteAll(m_listB);
    m_listB.clear(); // an empty list stores an empty table
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(ComA, 0), AreaBase, QByteArrayLiteral("REDUxxxx"));
    HWDeviceBkDataAccessor accessor(m_proxy, links(), &m_relations);
    QSignalSpy spy(&accessor, &HWAccessorResData::notifySendBkResult);
    QVERIFY(accessor.sendDeviceBkDataToHW(ComB));
    QVERIFY(waitOnce(spy));
    QCOMPARE(spy.first().at(1).toBool(), true);
    const QList<FakeRequest> writes = areaWrites();
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes.first().comName, ComB);
    // The bytes 52 45 44 55 are the letters REDU, so an empty list is stored as ten bytes: this
    // head followed by six zero bytes.
    QCOMPARE(writes.first().data, QByteArray::fromHex("52454455" "0000" "0000" "0000"));
    for (const FakeRequest &r : m_proxy->requests())
        QCOMPARE(r.comName, ComB);
}

void tst_HWDeviceBkDataAccessor::oneLinkJobNeedsBothMaps()
{
    HWDeviceBkDataAccessor::DeviceMap devices = links();
    // take removes the entry and hands its pointer back, so the accessor will not own this record
    // and it has to be deleted here.
    delete devices.take(ComA);
    m_relations.remove(ComB);
    HWDeviceBkDataAccessor accessor(m_proxy, devices, &m_relations);
    QSignalSpy spy(&accessor, &HWAccessorResData::notifySendBkResult);
    // The refusal is told by the return value alone: there is no signal, and nothing is sent. A
    // caller that waited for a report after false would wait in vain.
    QVERIFY(!accessor.sendDeviceBkDataToHW(ComA)); // no device record
    QVERIFY(!accessor.sendDeviceBkDataToHW(ComB)); // no relation list
    QVERIFY(!accessor.sendDeviceBkDataToHW(QStringLiteral("COM9")));
    QCOMPARE(spy.size(), 0);
    QCOMPARE(m_proxy->requestCount(), 0);
}

void tst_HWDeviceBkDataAccessor::readReplacesAndKeepsOnFailure()
{
    // ComA holds one relation in its area; ComB's read fails.
    OldSoftspaceOperBackUp builder(m_proxy);
    QList<BackInfo *> stored{relation(ComA, 1, 2, 0, 3)};
    HWDeviceBkDataAccessor::RelationMap storedMap{{ComA, &stored}};
    QVERIFY(builder.cvertDataToBA(ComA, storedMap, true));
    // The encoded table is put straight into the simulated memory, so the read is tested without a
    // write job before it. The source records can go afterwards, since the area holds bytes and
    // not pointers.
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(ComA, 0), AreaBase, builder.areaBytes());
    qDeleteAll(stored);
    m_proxy->failWhen([](const FakeRequest &r) { return r.comName == ComB; }, CommResults::timeout,
                      PackageResults::timeOut);

    HWDeviceBkDataAccessor::RelationMap map;
    // Two old records stand against one stored relation. Appending would leave three entries and
    // overwriting in place two, so a result of exactly one shows that the list was emptied first.
    auto *oldA = new QList<BackInfo *>{relation(ComA, 5, 5, 5, 5), relation(ComA, 6, 6, 6, 6)};
    auto *keptB = new QList<BackInfo *>{relation(ComB, 7, 7, 7, 7)};
    map.insert(ComA, oldA);
    map.insert(ComB, keptB);
    HWDeviceBkDataAccessor accessor(m_proxy, links(), &map);
    QSignalSpy spy(&accessor, &HWAccessorResData::notifySendBkResult);
    accessor.readDeviceBkDataFromSoftwareSpace();
    QVERIFY(waitOnce(spy));
    const QList<DataSendRes *> records = spy.first().at(0).value<QList<DataSendRes *>>();
    QCOMPARE(spy.first().at(1).toBool(), false);
    QCOMPARE(kindsOf(records), QList<int>{DataSendRes::BackupReadFailed});
    QCOMPARE(records.first()->portName, ComB);
    QCOMPARE(map.value(ComA), oldA); // the same list, its records replaced
    QCOMPARE(indexesOf(*oldA), (QList<QList<int>>{{1, 2, 0, 3}}));
    // A failed read must leave the list and its records as they were, because callers may still
    // hold the pointer and the old relations are the last known ones.
    QCOMPARE(map.value(ComB), keptB);
    QCOMPARE(indexesOf(*keptB), (QList<QList<int>>{{7, 7, 7, 7}}));
    for (QList<BackInfo *> *list : map) {
        qDeleteAll(*list);
        delete list;
    }
}

void tst_HWDeviceBkDataAccessor::refusedStartsAreCounted()
{
    // Every request to ComA is refused: its redundancy write cannot start.
    m_proxy->refuseWhen([](const FakeRequest &r) { return r.comName == ComA; });
    HWDeviceBkDataAccessor accessor(m_proxy, links(), &m_relations);
    QSignalSpy spy(&accessor, &HWAccessorResData::notifySendBkResult);
    accessor.sendDeviceBkDataToHW();
    QVERIFY(waitOnce(spy));
    QCOMPARE(spy.first().at(1).toBool(), false);
    const QList<DataSendRes *> records = spy.first().at(0).value<QList<DataSendRes *>>();
    QCOMPARE(kindsOf(records), QList<int>{DataSendRes::ReduConfigFailed});
    QCOMPARE(records.first()->portName, ComA);
    QVERIFY(areaWrites().isEmpty());

    // The read job reports the refused link and still reads the other.
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(ComB, 0), AreaBase, QByteArray::fromHex("52454455000000000000"));
    HWDeviceBkDataAccessor::RelationMap map;
    // The same accessor runs a second job, now on an empty map. The spy is cleared with it,
    // because waitOnce counts reports from zero.
    accessor.setBackInfoMap(&map);
    spy.clear();
    accessor.readDeviceBkDataFromSoftwareSpace();
    QVERIFY(waitOnce(spy));
    // The redundancy failure of the first job is not repeated here, so a new job begins with an
    // empty list of failures.
    QCOMPARE(kindsOf(spy.first().at(0).value<QList<DataSendRes *>>()), QList<int>{DataSendRes::BackupReadFailed});
    // The refused link gets no entry at all, while a link whose table is empty gets an empty list.
    // A reader of the map can thus tell the two apart.
    QCOMPARE(map.keys(), QList<QString>{ComB});
    QVERIFY(map.value(ComB)->isEmpty());
    delete map.value(ComB);
}

void tst_HWDeviceBkDataAccessor::destructorDeletesDeviceRecords()
{
    HWDeviceBkDataAccessor::DeviceMap devices = links();
    // A QPointer becomes null when its object is destroyed, so the deletion can be checked without
    // touching freed memory.
    QPointer<DeviceBaseInfo> a = devices.value(ComA);
    QPointer<DeviceBaseInfo> b = devices.value(ComB);
    delete new HWDeviceBkDataAccessor(m_proxy, devices, &m_relations);
    QVERIFY(a.isNull());
    QVERIFY(b.isNull());
    QCOMPARE(m_relations.size(), 2); // the relation map stays
}

void tst_HWDeviceBkDataAccessor::jobsUnderWayGoWithTheAccessor_data()
{
    QTest::addColumn<bool>("read");
    QTest::newRow("backup areas read") << true;
    QTest::newRow("redundancy and areas written") << false;
}

// An accessor that goes while its cards have not answered (the monitoring
// rebuilt, the window closed): the late answers reach neither it, its freed
// device records nor the relations it was given.
void tst_HWDeviceBkDataAccessor::jobsUnderWayGoWithTheAccessor()
{
    QFETCH(bool, read);
    OldSoftspaceOperBackUp builder(m_proxy);
    QList<BackInfo *> stored{relation(ComA, 1, 2, 0, 3)};
    HWDeviceBkDataAccessor::RelationMap storedMap{{ComA, &stored}};
    QVERIFY(builder.cvertDataToBA(ComA, storedMap, true));
    m_proxy->memory().setBytes(SimulatedCardMemory::sender(ComA, 0), AreaBase, builder.areaBytes());
    qDeleteAll(stored);
    // The rule matches every request, so no answer arrives while the accessor still exists.
    m_proxy->holdWhen([](const FakeRequest &) { return true; });

    auto *accessor = new HWDeviceBkDataAccessor(m_proxy, links(), &m_relations);
    QSignalSpy spy(accessor, &HWAccessorResData::notifySendBkResult);
    if (read)
        accessor->readDeviceBkDataFromSoftwareSpace();
    else
        accessor->sendDeviceBkDataToHW();
    // At least one request has to be under way before the accessor is deleted, or the test would
    // not reach the case it is about.
    QTRY_VERIFY(m_proxy->heldCount() > 0);
    delete accessor;
    m_proxy->releaseHeld(-1);
    // A read started after the released answers ends after they arrived.
    m_proxy->clearRules();
    HWDeviceBkDataAccessor::RelationMap probed;
    HWDeviceBkDataAccessor probe(m_proxy, links(), &probed);
    QSignalSpy probeSpy(&probe, &HWAccessorResData::notifySendBkResult);
    probe.readDeviceBkDataFromSoftwareSpace();
    QVERIFY(waitOnce(probeSpy));
    for (QList<BackInfo *> *list : qAsConst(probed)) {
        qDeleteAll(*list);
        delete list;
    }
    QCOMPARE(spy.size(), 0);
    QCOMPARE(m_relations.value(ComA), &m_listA);
    // The card held the relation 1, 2, 0, 3. Had a late read answer been applied, that relation
    // would stand here in place of the original two.
    QCOMPARE(indexesOf(m_listA), (QList<QList<int>>{{0, 0, 1, 0}, {0, 1, 0, 2}}));
    QCOMPARE(m_relations.value(ComB), &m_listB);
    QCOMPARE(m_listB.size(), 1);
}

QTEST_GUILESS_MAIN(tst_HWDeviceBkDataAccessor)
#include "tst_hwdevicebkdataaccessor.moc"
