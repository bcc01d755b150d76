/*
 * Checks how ChangeCabinetManager remembers the cabinets last recorded for a device and tells what
 * differs in a new list. Most tests record a small screen, change a copy of it and compare the
 * copy with the record. The comparison yields the kinds of change, the cabinets to list and the
 * ports left without cabinets. Other tests cover device lookup, offsets, the rotation note and
 * replacing part of a record. The manager is a single shared instance, so it is deleted after each
 * test to keep records from leaking into the next.
 */
#include "cabinetbuilder.h"
#include "changecabinetmanager.h"
#include "devicebaseinfo.h"

#include <QtTest>

#include <algorithm>

namespace {

// Port 0: three cabinets in a row; port 1: two; port 2: one.
QList<CabinetInfo *> baseScreen()
{
    // Creates six new cabinets that the caller must delete. They are in order of port and
    // connection index, and the tests rely on their places: place 4 is cabinet 1:1.
    return {makeCabinet(0, 0, 0, 0),   makeCabinet(0, 1, 64, 0),  makeCabinet(0, 2, 128, 0),
            makeCabinet(1, 0, 0, 64),  makeCabinet(1, 1, 64, 64), makeCabinet(2, 0, 0, 128)};
}

// Returns null when no cabinet matches. mutate() uses the result directly, so the numbers it asks
// for have to exist in baseScreen().
CabinetInfo *find(const QList<CabinetInfo *> &cabinets, int port, int connect)
{
    for (CabinetInfo *c : cabinets)
        if (c->getUnPortID() == port && c->getUnConnectID() == connect)
            return c;
    return nullptr;
}

// Edits the list in place. A name that matches no branch changes nothing, which the "none" row
// uses.
void mutate(QList<CabinetInfo *> &s, const QString &how)
{
    if (how == QLatin1String("add")) {
        s.append(makeCabinet(1, 2, 128, 64));
    } else if (how == QLatin1String("remove")) {
        CabinetInfo *c = find(s, 1, 1);
        s.removeOne(c);
        delete c;
    } else if (how == QLatin1String("remove all")) {
        qDeleteAll(s);
        s.clear();
    } else if (how == QLatin1String("move")) {
        find(s, 0, 1)->setPositionX(70.0);
    } else if (how == QLatin1String("move and rotate")) {
        find(s, 0, 1)->setPositionX(70.0);
        find(s, 1, 0)->setRotationAngle(90);
    } else if (how == QLatin1String("rotate")) {
        find(s, 2, 0)->setRotationAngle(45);
    } else if (how == QLatin1String("swap order")) {
        // Index 9 is a parking place. Without it two cabinets of port 0 would share an index for a
        // moment, and find() would return whichever came first in the list.
        find(s, 0, 1)->setUnConnectID(9);
        find(s, 0, 0)->setUnConnectID(1);
        find(s, 0, 9)->setUnConnectID(0);
    } else if (how == QLatin1String("rewire to other port")) {
        CabinetInfo *c = find(s, 0, 2);
        c->setUnPortID(1);
        c->setUnConnectID(2);
    } else if (how == QLatin1String("rewire then move")) {
        CabinetInfo *c = find(s, 0, 2);
        c->setUnPortID(1);
        c->setUnConnectID(2);
        find(s, 2, 0)->setPositionY(200.0);
    } else if (how == QLatin1String("vacate port")) {
        // Cabinet 2:0 is the sole one on port 2, so moving it to port 1 leaves port 2 empty.
        CabinetInfo *c = find(s, 2, 0);
        c->setUnPortID(1);
        c->setUnConnectID(2);
    } else if (how == QLatin1String("centre of unrotated")) {
        find(s, 0, 0)->setRotationCenter(5.0f, 5.0f);
    } else if (how == QLatin1String("nan angle")) {
        // Most comparisons with NaN are false, so a check of the form "difference greater than a
        // limit" would miss this change.
        find(s, 0, 0)->setRotationAngle(std::numeric_limits<float>::quiet_NaN());
    }
}

} // namespace

class tst_ChangeCabinetManager : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and after each data row, so the next one starts
    // with a manager that has no records.
    void cleanup() { ChangeCabinetManager::deleteInstace(); }
    void firstComparisonListsEverything();
    void changeKinds_data();
    void changeKinds();
    void rotationCentreOfRotatedCabinet();
    void equalDeviceFindsRecord();
    void rotationNoteFollowsLastUpdate();
    void deleteAllKeepsOffsets();
    void forgetDeviceDropsCabinetsAndOffset();
    void adoptedCabinetsReplaceRecord();
    void recordsOfNeighboursKeepTheirOwnTexts();
    void replacedCabinetsGoInPlace_data();
    void replacedCabinetsGoInPlace();

private:
    // The tests use this device as the lookup key. They share it, so a test should not change it.
    DeviceBaseInfo m_device{0, QStringLiteral("COM1"), 0, false, 16};
};

void tst_ChangeCabinetManager::firstComparisonListsEverything()
{
    QList<CabinetInfo *> s = baseScreen();
    QList<CabinetInfo *> changed;
    QList<quint8> vacated;
    auto *m = ChangeCabinetManager::getInstace();
    // With no record for the device the result is kind 0 and the whole list in its given order.
    QCOMPARE(m->getChangeCabinetInfo(&m_device, s, changed), 0);
    QCOMPARE(changed, s);
    changed.clear();
    // Comparing does not record anything, so the second call still finds no record and gives the
    // same answer. No port is vacated, because none was in use before.
    QCOMPARE(m->getChangeCabinetKinds(&m_device, s, changed, &vacated), QSet<int>{0});
    QCOMPARE(changed.size(), s.size());
    QVERIFY(vacated.isEmpty());
    qDeleteAll(s);
}

// The rows show the kinds as 0 for added, 1 removed, 2 moved, 3 rewired, 4 rotated and 5 for no
// kind found. lastKind is the single value from getChangeCabinetInfo, while kinds is the set from
// getChangeCabinetKinds, where 5 does not appear.
void tst_ChangeCabinetManager::changeKinds_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("lastKind");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QList<int>>("vacated");

    const QStringList all5{"0:0", "0:1", "0:2", "1:0", "2:0"};
    // An added cabinet causes the whole screen to be listed in list order, so 1:2 comes after 2:0.
    QTest::newRow("added") << "add" << 0 << QList<int>{0}
                           << QStringList{"0:0", "0:1", "0:2", "1:0", "1:1", "2:0", "1:2"} << QList<int>{};
    QTest::newRow("removed") << "remove" << 1 << QList<int>{1} << all5 << QList<int>{};
    // Nothing is left to list, so the emptied ports are the one trace of which ports were in use.
    QTest::newRow("all removed") << "remove all" << 1 << QList<int>{1} << QStringList{} << QList<int>{0, 1, 2};
    QTest::newRow("moved") << "move" << 2 << QList<int>{2} << QStringList{"0:1"} << QList<int>{};
    // Two cabinets changed in different ways: the single result keeps 4, while the set reports
    // both 2 and 4.
    QTest::newRow("moved and rotated") << "move and rotate" << 4 << QList<int>{2, 4} << QStringList{"0:1", "1:0"}
                                       << QList<int>{};
    QTest::newRow("rotated") << "rotate" << 4 << QList<int>{4} << QStringList{"2:0"} << QList<int>{};
    // Cabinets are matched by port and index. After the swap the cabinet numbered 0:0 sits at x 64
    // where the record has 0, so both count as moved, not rewired.
    QTest::newRow("order swapped") << "swap order" << 2 << QList<int>{2} << QStringList{"0:0", "0:1"}
                                   << QList<int>{};
    // Both ports touched by the rewiring are listed in full, and port 2 is left out. The list is
    // ordered by port and index: the rewired cabinet is third on the screen but comes last as 1:2.
    QTest::newRow("rewired to other port") << "rewire to other port" << 3 << QList<int>{3}
                                           << QStringList{"0:0", "0:1", "1:0", "1:1", "1:2"} << QList<int>{};
    // The last kind alone (2) would lose the rewiring; the set keeps both.
    QTest::newRow("rewired then moved") << "rewire then move" << 2 << QList<int>{2, 3}
                                        << QStringList{"0:0", "0:1", "1:0", "1:1", "1:2", "2:0"} << QList<int>{};
    // Port 2 has no cabinets to list, so it appears as vacated, and the cabinets of port 1 are
    // listed with the newcomer.
    QTest::newRow("port vacated") << "vacate port" << 3 << QList<int>{3} << QStringList{"1:0", "1:1", "1:2"}
                                  << QList<int>{2};
    // The cabinet is listed although no kind is reported, so an empty set of kinds does not mean
    // an empty list.
    QTest::newRow("centre of unrotated cabinet") << "centre of unrotated" << 5 << QList<int>{}
                                                 << QStringList{"0:0"} << QList<int>{};
    QTest::newRow("angle not a number") << "nan angle" << 4 << QList<int>{4} << QStringList{"0:0"} << QList<int>{};
    QTest::newRow("no change") << "none" << 5 << QList<int>{} << QStringList{} << QList<int>{};
}

void tst_ChangeCabinetManager::changeKinds()
{
    QFETCH(QString, how);
    QFETCH(int, lastKind);
    QFETCH(QList<int>, kinds);
    QFETCH(QStringList, listed);
    QFETCH(QList<int>, vacated);

    auto *m = ChangeCabinetManager::getInstace();
    QList<CabinetInfo *> before = baseScreen();
    m->updateLastCabinetInfByDevice(&m_device, before);
    // The changes are made to copies, so the objects that were recorded keep their values.
    QList<CabinetInfo *> now = copyCabinets(before);
    mutate(now, how);

    QList<CabinetInfo *> changed;
    QCOMPARE(m->getChangeCabinetInfo(&m_device, now, changed), lastKind);
    QStringList got;
    for (const CabinetInfo *c : qAsConst(changed))
        got.append(cabinetKey(c));
    QCOMPARE(got, listed);

    QList<CabinetInfo *> changed2;
    QList<quint8> vac;
    // Runs against the same record as the call above, so equal results also show that the first
    // comparison left the record alone.
    const QSet<int> found = m->getChangeCabinetKinds(&m_device, now, changed2, &vac);
    // A QSet has no fixed order, so the values are sorted before they are compared with the
    // expected list.
    QList<int> sorted = found.values();
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, kinds);
    // Compares pointers: both calls have to list the same objects of the new screen, in the same
    // order.
    QCOMPARE(changed2, changed);
    QList<int> vacInts;
    for (quint8 p : qAsConst(vac))
        vacInts.append(p);
    QCOMPARE(vacInts, vacated);

    qDeleteAll(before);
    qDeleteAll(now);
}

void tst_ChangeCabinetManager::rotationCentreOfRotatedCabinet()
{
    auto *m = ChangeCabinetManager::getInstace();
    QList<CabinetInfo *> before{makeCabinet(0, 0, 0, 0, 64, 64, 30)};
    m->updateLastCabinetInfByDevice(&m_device, before);
    QList<CabinetInfo *> now = copyCabinets(before);
    // For a cabinet turned by 30 degrees a new centre counts as a rotation, kind 4, unlike the
    // unrotated cabinet in the table above, which gives 5.
    now.first()->setRotationCenter(10.0f, 0.0f);
    QList<CabinetInfo *> changed;
    QCOMPARE(m->getChangeCabinetInfo(&m_device, now, changed), 4);
    QCOMPARE(changed, now);
    QCOMPARE(m->getSingleCabinetChangeType(now.first(), now.first()), 5);
    // A cabinet without a recorded counterpart counts as rewired, kind 3.
    QCOMPARE(m->getSingleCabinetChangeType(now.first(), nullptr), 3);
    qDeleteAll(before);
    qDeleteAll(now);
}

void tst_ChangeCabinetManager::equalDeviceFindsRecord()
{
    auto *m = ChangeCabinetManager::getInstace();
    QList<CabinetInfo *> s = baseScreen();
    m->updateLastCabinetInfByDevice(&m_device, s);
    m->updateDviOffset(&m_device, QPoint(3, 4));
    // The twin differs from m_device in its last two arguments and is still found; the other one
    // differs in its id and is not.
    DeviceBaseInfo twin(0, QStringLiteral("COM1"), 0, true, 4);
    DeviceBaseInfo other(0, QStringLiteral("COM1"), 1, false, 16);
    QVERIFY(m->getRealDeviceBaseInfo(&twin));
    // The lookup returns the manager's own device for the record, not the pointer passed in.
    QVERIFY(m->getRealDeviceBaseInfo(&twin) != &twin);
    QVERIFY(!m->getRealDeviceBaseInfo(&other));
    QVERIFY(!m->isDviOffsetChange(&twin, QPoint(3, 4)));
    QVERIFY(m->isDviOffsetChange(&twin, QPoint(3, 5)));
    // A device with no recorded offset counts as changed, even for a value that equals another
    // device's offset.
    QVERIFY(m->isDviOffsetChange(&other, QPoint(3, 4)));
    QList<CabinetInfo *> changed;
    QCOMPARE(m->getChangeCabinetInfo(&twin, s, changed), 5);
    QVERIFY(changed.isEmpty());
    // A device already recorded is not added again.
    DeviceBaseInfo third(twin);
    // The empty list would wipe the record if adding replaced it; the six cabinets must still be
    // there.
    m->addCabinetInfByDevice(&third, {});
    QCOMPARE(m->lastCabinets(&m_device).size(), s.size());
    qDeleteAll(s);
}

void tst_ChangeCabinetManager::rotationNoteFollowsLastUpdate()
{
    auto *m = ChangeCabinetManager::getInstace();
    QList<CabinetInfo *> turned{makeCabinet(0, 0, 0, 0, 64, 64, 90)};
    QList<CabinetInfo *> straight{makeCabinet(0, 0, 0, 0)};
    QVERIFY(!m->isSupportRotateByDevice(&m_device));
    m->updateLastCabinetInfByDevice(&m_device, turned);
    QVERIFY(m->isSupportRotateByDevice(&m_device));
    // The note follows the latest record in both directions, so recording a screen without
    // rotation clears it.
    m->updateLastCabinetInfByDevice(&m_device, straight);
    QVERIFY(!m->isSupportRotateByDevice(&m_device));
    qDeleteAll(turned);
    qDeleteAll(straight);
}

void tst_ChangeCabinetManager::deleteAllKeepsOffsets()
{
    auto *m = ChangeCabinetManager::getInstace();
    QList<CabinetInfo *> s = baseScreen();
    QMap<DeviceBaseInfo *, QList<CabinetInfo *> *> all{{&m_device, &s}};
    m->updateAllCabinet(all);
    m->updateDviOffset(&m_device, QPoint(1, 2));
    // Cabinet records go but offsets stay: the next comparison is again a first one with kind 0,
    // while the offset (1, 2) still counts as unchanged.
    m->deleteAllCabientInf();
    QVERIFY(!m->hasRecord(&m_device));
    QVERIFY(!m->isDviOffsetChange(&m_device, QPoint(1, 2)));
    QList<CabinetInfo *> changed;
    QCOMPARE(m->getChangeCabinetInfo(&m_device, s, changed), 0);
    QCOMPARE(changed.size(), s.size());
    qDeleteAll(s);
}

void tst_ChangeCabinetManager::forgetDeviceDropsCabinetsAndOffset()
{
    auto *m = ChangeCabinetManager::getInstace();
    QList<CabinetInfo *> s = baseScreen();
    m->updateLastCabinetInfByDevice(&m_device, s);
    m->updateDviOffset(&m_device, QPoint(1, 2));
    // Unlike deleteAllCabientInf() this drops the offset too, so the same offset now counts as
    // changed.
    m->forgetDevice(&m_device);
    QVERIFY(!m->hasRecord(&m_device));
    QVERIFY(m->isDviOffsetChange(&m_device, QPoint(1, 2)));
    m->deleteCabinetInfByDevice(&m_device); // nothing recorded: nothing happens
    qDeleteAll(s);
}

void tst_ChangeCabinetManager::adoptedCabinetsReplaceRecord()
{
    auto *m = ChangeCabinetManager::getInstace();
    QList<CabinetInfo *> s = baseScreen();
    m->updateLastCabinetInfByDevice(&m_device, s);
    QList<CabinetInfo *> turned{makeCabinet(0, 0, 0, 0, 64, 64, 90)};
    DeviceBaseInfo twin(m_device);
    // The record is given through a local twin, yet it replaces the six cabinets recorded under
    // m_device, because equal devices share one record.
    m->recordSentCabinets(&twin, SentCabinetRules::recordsOf(turned));
    const SentCabinets recorded = m->lastCabinets(&m_device);
    QCOMPARE(recorded.size(), 1);
    QCOMPARE(recorded.first().getRotationAngle(), 90.0);
    QVERIFY(m->isSupportRotateByDevice(&m_device));
    // The twin goes out of scope with the test, so its address must not become the recorded
    // device.
    QVERIFY(m->getRealDeviceBaseInfo(&m_device) != &twin);
    QList<CabinetInfo *> changed;
    QCOMPARE(m->getChangeCabinetInfo(&m_device, turned, changed), 5);
    qDeleteAll(s);
    qDeleteAll(turned);
}

void tst_ChangeCabinetManager::replacedCabinetsGoInPlace_data()
{
    QTest::addColumn<bool>("recordedAgain"); // another send recorded the device meanwhile
    QTest::addColumn<int>("place");
    QTest::newRow("same record") << false << 4;
    QTest::newRow("record replaced since") << true << 4;
    // Place 6 is one past the last of the six cabinets, whose places run from 0 to 5.
    QTest::newRow("place beyond the record") << false << 6;
}

// Only the cabinets of a delta go into the record, at their places, and only
// into the record that delta was compared with.
void tst_ChangeCabinetManager::replacedCabinetsGoInPlace()
{
    QFETCH(bool, recordedAgain);
    QFETCH(int, place);
    auto *m = ChangeCabinetManager::getInstace();
    QList<CabinetInfo *> s = baseScreen();
    m->updateLastCabinetInfByDevice(&m_device, s);
    // The stamp identifies this state of the record and is not 0 for a recorded device. Recording
    // again gives another stamp, even with the same cabinets.
    const quint64 stamp = m->recordStamp(&m_device);
    QVERIFY(stamp != 0);
    if (recordedAgain)
        m->updateLastCabinetInfByDevice(&m_device, s);
    const SentCabinets before = m->lastCabinets(&m_device);
    // Same port, index, position and size as the cabinet at place 4, with the angle alone changed,
    // so it fits that place.
    std::unique_ptr<CabinetInfo> turned(makeCabinet(1, 1, 64, 64, 64, 64, 90));
    m->replaceLastCabinets(&m_device, stamp, {{place, SentCabinet(*turned)}});
    if (recordedAgain || place >= s.size()) {
        // The card's state is not known: the next delta lists everything.
        QVERIFY(!m->hasRecord(&m_device));
        qDeleteAll(s);
        return;
    }
    const SentCabinets after = m->lastCabinets(&m_device);
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i)
        QVERIFY(after.at(i).sameAs(i == place ? *turned : *s.at(i)));
    QVERIFY(m->isSupportRotateByDevice(&m_device));
    // The replacement changes the record, so a delta compared with the earlier state must not be
    // written into it under the old stamp.
    QVERIFY(m->recordStamp(&m_device) != stamp);
    qDeleteAll(s);
}

// The last test body can follow the main function, since the class above already declares it as a
// slot and the generated code finds it there.
QTEST_GUILESS_MAIN(tst_ChangeCabinetManager)
// Records made of a whole screen at once: each keeps its own cabinet's
// texts, whether its neighbour shares the text's buffer, holds an equal
// copy or a different text of the same length.
void tst_ChangeCabinetManager::recordsOfNeighboursKeepTheirOwnTexts()
{
    const QString shared = QStringLiteral("Kivomax P3.9");
    QList<CabinetInfo *> screen;
    for (int i = 0; i < 4; ++i) {
        CabinetInfo *c = makeCabinet(0, quint16(i), 64 * i, 0);
        c->setFactory(shared);
        c->setScreenName(shared);
        screen.append(c);
    }
    screen[0]->setCabinetName(QStringLiteral("C-01"));
    screen[1]->setCabinetName(QStringLiteral("C-02"));
    screen[2]->setCabinetName(QString::fromUtf8("C-02")); // equal, another buffer
    screen[3]->setCabinetName(screen[0]->getCabinetName()); // the first one's buffer
    screen[3]->setFactory(QStringLiteral("Kivomax P3.8"));

    const SentCabinets records = SentCabinetRules::recordsOf(screen);
    QCOMPARE(records.size(), screen.size());
    for (int i = 0; i < screen.size(); ++i) {
        QVERIFY2(records.at(i).sameAs(*screen.at(i)), qPrintable(QString::number(i)));
        // The same cabinet with its neighbour's texts is another cabinet.
        CabinetInfo other(*screen.at(i));
        // The first cabinet takes its right-hand neighbour, the others take the one before them.
        const CabinetInfo *neighbour = screen.at(i == 0 ? 1 : i - 1);
        other.setCabinetName(neighbour->getCabinetName());
        other.setFactory(neighbour->getFactory());
        const bool sameTexts = other.getCabinetName() == screen.at(i)->getCabinetName()
                               && other.getFactory() == screen.at(i)->getFactory();
        // Cabinet 2 takes the texts of cabinet 1, an equal name and the same factory, so it still
        // matches its record. Cabinet 3 would get "C-02" in place of "C-01" and must not match.
        QCOMPARE(records.at(i).sameAs(other), sameTexts);
        // A record built from one cabinet alone has to match in the same way as one built with the
        // whole screen.
        QCOMPARE(SentCabinet(*screen.at(i)).sameAs(*screen.at(i)), true);
    }
    qDeleteAll(screen);
}

#include "tst_changecabinetmanager.moc"
