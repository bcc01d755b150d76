// The relation write and read-back chains against simulated cards.
#include "fakelinkproxy.h"
#include "hotbackupfixture.h"

#include "cabinetinfo.h"
#include "dialogprocessing.h"
#include "hardwareinteractbase.h"
#include "linkrecords.h"
#include "devicecapability.h"
#include "hotbackup/graphicalhotbackup.h"
#include "hotbackup/hotbackupsendworkflow.h"

#include <QApplication>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString kCom1 = QStringLiteral("COM1");
const QString kCom2 = QStringLiteral("COM2");
// The tests read one byte here: 0xA5 for a card in the slave role, 0xFF for a card of a pair
// handed over with DevMSTypeNone.
constexpr quint32 FlagAddress = 0x0200009D;
// A written backup area starts with the four letters "REDU" at this address, which is how the
// tests tell whether a card was written.
constexpr quint32 AreaAddress = 0x05065000;

// Lists and records as an editor hands them over.
QList<BackInfo *> *handed(const QList<BackInfo> &relations)
{
    // The list and its records are separate heap objects, as the workflow's maps hold pointers. No
    // test deletes them after handing them over.
    auto *list = new QList<BackInfo *>;
    for (const BackInfo &r : relations)
        list->append(new BackInfo(r));
    return list;
}

// Comparing the lists directly would compare record addresses, so the values are copied out. A
// null list, which QMap::value() returns for a port that is not in the map, counts as empty.
QList<BackInfo> valuesOf(const QList<BackInfo *> *list)
{
    QList<BackInfo> out;
    if (list) {
        for (const BackInfo *r : *list)
            out << *r;
    }
    return out;
}

int busyDialogs()
{
    int n = 0;
    // The conditional covers the whole && expression, so a dialog counts as 1 when it has the type
    // and is visible. A hidden one that is not yet deleted does not count.
    for (QWidget *w : QApplication::topLevelWidgets())
        n += qobject_cast<Dialog_Processing *>(w) && w->isVisible() ? 1 : 0;
    return n;
}
} // namespace

// Every test gets a fresh FakeLinkProxy from init(), whose memory stands for the cards. card()
// adds a card to that memory and to the fixture's device list, and hooks() logs what the workflow
// tells its surroundings. A test then starts a write or read-back, lets the event loop run until
// the answer is there, and checks the memory, the log and the message boxes. The workflows are
// locals of the tests, so they are gone before cleanup() deletes the proxy.
class TestHotBackupSendWorkflow : public QObject
{
    Q_OBJECT
private:
    FakeLinkProxy *m_proxy = nullptr;
    // The names of the hooks in the order they were called; "montage" also carries the number of
    // backup cards passed to it.
    QStringList m_calls;
    // Copies of the records from the latest relationsChanged call, not a sum over several calls,
    // so they can be compared after the workflow has changed or dropped its own.
    QList<BackInfo> m_consumed;

    // The simulated card exists even when online is false; just the device record says that it is
    // offline. A test can therefore see whether the workflow goes by the record, since the memory
    // has such a card. Every card made here has 4 ports.
    DeviceBaseInfo *card(HotBackupFixture &f, const QString &com, int index, bool online = true, int model = 0x1111)
    {
        m_proxy->memory().addCard(SimulatedCardMemory::sender(com, quint8(index)));
        return f.device(com, index, 4, model, online ? 1 : 0);
    }

    HotBackupSendWorkflow::Hooks hooks(bool saveOk = true)
    {
        HotBackupSendWorkflow::Hooks h;
        h.relationsChanged = [this](const QList<BackInfo *> &all) {
            m_calls << QStringLiteral("relations");
            // Cleared first, so an empty list from the workflow shows up as empty and not as the
            // previous state.
            m_consumed.clear();
            // The consumers may read every record they are given.
            for (const BackInfo *r : all)
                m_consumed << *r;
        };
        h.backupPortsChanged = [this] { m_calls << QStringLiteral("ports"); };
        h.montageControl = [this](const QList<DeviceBaseInfo *> &backups) {
            m_calls << QStringLiteral("montage %1").arg(backups.size());
        };
        h.saveParameters = [this, saveOk](const QList<DeviceBaseInfo *> &, std::function<void(bool)> done) {
            m_calls << QStringLiteral("save");
            // The answer is queued so that it comes after the hook has returned, as with a save
            // that takes time. The workflow must cope with true coming back before the result is
            // known.
            QMetaObject::invokeMethod(this, [done, saveOk] { done(saveOk); }, Qt::QueuedConnection);
            return true;
        };
        return h;
    }

private slots:
    void initTestCase()
    {
        // Qt has to know the type before it can store such an argument for a queued connection or
        // hand it to a signal spy.
        qRegisterMetaType<QMap<DeviceBaseInfo *, bool>>();
    }
    void init()
    {
        m_proxy = new FakeLinkProxy;
        m_proxy->start();
        // The links the redundancy set-up finds in the proxy's table.
        IOrvServerBaseProxy::EquipmentMap table;
        // Three links for all tests. A port outside this list, such as COM0 or A1 further down,
        // has a name but no link.
        for (const QString &com : {kCom1, kCom2, QStringLiteral("COM3")})
            table.insert(com, new EquipmentInfo);
        m_proxy->setEquipmentTable(table);
        // The hardware backup table goes to every sending card of a link.
        for (const QString &com : {kCom1, kCom2, QStringLiteral("COM3")})
            m_proxy->memory().addCard(SimulatedCardMemory::sender(com, 255));
        m_calls.clear();
        m_consumed.clear();
    }
    void cleanup()
    {
        // The scale is set on the class and not on an object, so a value left by one test would
        // reach the next.
        HardwareInteractBase::setTimeScale(1.0);
        delete m_proxy;
        m_proxy = nullptr;
    }

    void onlineWriteRolesPortsAndSave()
    {
        HotBackupFixture f;
        DeviceBaseInfo *main = card(f, kCom1, 0);
        DeviceBaseInfo *backup = card(f, kCom1, 1);
        // A card alone in the slave role, as the graphical editor hands it.
        DeviceBaseInfo *single = card(f, kCom2, 0);
        HotBackupSendWorkflow flow(m_proxy);
        flow.setHooks(hooks());
        flow.setDevices(f.all(), f.all());
        flow.setOnline(true);
        QSignalSpy finished(&flow, &HotBackupSendWorkflow::writeFinished);
        QList<BackInfo> relations;
        for (int p = 0; p < 4; ++p)
            relations << HotBackupFixture::relation(kCom1, 0, p, 1, p);
        // COM2 has no relations and appears just through the role of its card, which must be
        // written all the same.
        flow.slot_backInfoData({{kCom1, handed(relations)}},
                               {{main, DevMSTypeNone}, {backup, DevMSTypeNone}, {single, DevMSTypeSlave}});
        // The dialog is up as soon as the slot returns, while the write itself still runs from the
        // event loop. That is also why wait() below can catch the signal: it does not count one
        // emitted before it was called.
        QCOMPARE(busyDialogs(), 1);
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(busyDialogs(), 0);
        QCOMPARE(f.informations, QStringList{QStringLiteral("发送并固化备份信息到硬件成功!")});
        QCOMPARE(f.icons, QStringList{QStringLiteral("information")});
        // The order matters: the consumers learn the stored relations and ports first, and the
        // save comes after the write. The four relations share one backup card, hence "montage 1".
        QCOMPARE(m_calls, (QStringList{"relations", "ports", "montage 1", "save"}));
        QCOMPARE(m_consumed, relations);
        QCOMPARE(valuesOf(flow.getBackInfoMap().value(kCom1)), relations);
        // The snapshot is a copy of what is now in force.
        QCOMPARE(valuesOf(flow.curBackInfoMap().value(kCom1)), relations);
        QVERIFY(flow.curBackInfoMap().value(kCom1) != flow.getBackInfoMap().value(kCom1));
        // The lone slave card carries the flag, while the main card of the pair, handed over
        // without a role, reads 0xFF.
        QCOMPARE(m_proxy->memory().bytes(SimulatedCardMemory::sender(kCom2, 0), FlagAddress, 1), QByteArray("\xA5"));
        QCOMPARE(m_proxy->memory().bytes(SimulatedCardMemory::sender(kCom1, 0), FlagAddress, 1), QByteArray("\xFF"));
        // The port's backup area is checked on its first card.
        QCOMPARE(m_proxy->memory().bytes(SimulatedCardMemory::sender(kCom1, 0), AreaAddress, 4), QByteArray("REDU"));
        QCOMPARE(flow.devMStypeMap().value(single), DevMSTypeSlave);
    }

    // The second port fails: the first is written, nothing is saved, one
    // error box, and the busy dialog goes.
    void secondPortFails()
    {
        HotBackupFixture f;
        card(f, kCom1, 0);
        card(f, kCom2, 0);
        // Requests to card 0 of COM2 time out; COM1 is untouched. The map is sorted by port name,
        // so COM1 is written before the failure.
        m_proxy->failWhen(FakeLinkProxy::cardIs(SimulatedCardMemory::sender(kCom2, 0)), CommResults::timeout,
                          PackageResults::timeOut);
        HotBackupSendWorkflow flow(m_proxy);
        flow.setHooks(hooks());
        flow.setDevices(f.all(), f.all());
        flow.setOnline(true);
        QSignalSpy finished(&flow, &HotBackupSendWorkflow::writeFinished);
        const QList<BackInfo> first{HotBackupFixture::relation(kCom1, 0, 0, 0, 2)};
        const QList<BackInfo> second{HotBackupFixture::relation(kCom2, 0, 1, 0, 3)};
        flow.slot_backInfoData({{kCom1, handed(first)}, {kCom2, handed(second)}}, {});
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(busyDialogs(), 0);
        QCOMPARE(f.informations, QStringList{QStringLiteral("发送并固化备份信息到硬件失败!")});
        QCOMPARE(f.icons, QStringList{QStringLiteral("error")});
        QVERIFY(!m_calls.contains(QStringLiteral("save")));
        // Two ports were handed over, but the call is made once.
        QCOMPARE(m_calls.count(QStringLiteral("montage 1")), 1);
        QCOMPARE(m_proxy->memory().bytes(SimulatedCardMemory::sender(kCom1, 0), AreaAddress, 4), QByteArray("REDU"));
        // Stored before it was written, as the user confirmed it.
        QCOMPARE(valuesOf(flow.getBackInfoMap().value(kCom2)), second);
        // The snapshot stands for a write that succeeded as a whole, so it does not take over COM1
        // either, although that port's card was written.
        QVERIFY(flow.curBackInfoMap().isEmpty());
        // Lets the event loop run a little longer, so that a second writeFinished still on its way
        // would be counted.
        QTest::qWait(10);
        QCOMPARE(finished.count(), 1);
    }

    // The graphical editor's apply while a card of another communication
    // port, without any relation, is not connected: the pair is written and
    // saved, and the port that no write can reach is left alone.
    void applyBesideAnUnreachablePortWithoutRelations()
    {
        HotBackupFixture f;
        // Sorted before the edited port, so that it would be reached first.
        const QString absent = QStringLiteral("COM0");
        // COM0 has no link in the proxy's table either, so a write to it could not succeed and
        // would fail the whole apply.
        card(f, absent, 0, false);
        card(f, kCom1, 0);
        card(f, kCom1, 1);
        QList<BackInfo> pair;
        for (int p = 0; p < 4; ++p)
            pair << HotBackupFixture::relation(kCom1, 0, p, 1, p);
        HotBackupSendWorkflow flow(m_proxy);
        flow.setHooks(hooks());
        flow.setDevices(f.all(), f.all());
        flow.setOnline(true);
        flow.setBackInfoMap({{kCom1, handed(pair)}});
        // Drops whatever setting the map has logged, so the check for "save" below sees calls of
        // the apply alone.
        m_calls.clear();
        DeviceCapability capability;
        GraphicalHotBackup editor;
        editor.setDeviceData(flow.curDevList(), flow.getBackInfoMap(), &capability, false);
        // The editor hands its result over by this signal, so the connection has to stand before
        // getSendBackInfo().
        connect(&editor, &GraphicalHotBackup::signal_backInfoData, &flow, &HotBackupSendWorkflow::slot_backInfoData);
        QSignalSpy finished(&flow, &HotBackupSendWorkflow::writeFinished);
        editor.getSendBackInfo();
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(f.informations, QStringList{QStringLiteral("发送并固化备份信息到硬件成功!")});
        QVERIFY(m_calls.contains(QStringLiteral("save")));
        // The card's backup area: "REDU", a check, 16 bytes per relation.
        const QByteArray area = m_proxy->memory().bytes(SimulatedCardMemory::sender(kCom1, 0), AreaAddress, 10);
        QCOMPARE(area.left(4), QByteArray("REDU"));
        // The length is stored low byte first: four relations of 16 bytes give 64, so byte 8 is
        // 0x40 and byte 9 is 0.
        QCOMPARE(quint8(area.at(8)) | (quint8(area.at(9)) << 8), 16 * 4);
        // Nor may the port turn up as an entry with an empty list, since later writes go through
        // this map.
        QVERIFY(!flow.getBackInfoMap().contains(absent));
    }

    void refusalsEndWithOneMessage_data()
    {
        QTest::addColumn<bool>("devices");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("cardsOnline");
        QTest::addColumn<bool>("relations");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("icon");
        // The missing device is reported although there are relations to send, so this check comes
        // before the others that could speak.
        QTest::newRow("no device") << false << true << true << true << "设备不存在!" << "warning";
        QTest::newRow("nothing to send") << true << true << true << false << "无数据发送!" << "warning";
        // The same empty input as in the row above, but offline: there it ends without a box.
        QTest::newRow("nothing to store") << true << false << true << false << "" << "";
        // Online as a whole but with no card to write to: this ends like a failed write, with the
        // error icon and not with a warning.
        QTest::newRow("every card of the port offline") << true << true << false << true
                                                        << "发送并固化备份信息到硬件失败!" << "error";
    }

    void refusalsEndWithOneMessage()
    {
        QFETCH(bool, devices);
        QFETCH(bool, online);
        QFETCH(bool, cardsOnline);
        QFETCH(bool, relations);
        QFETCH(QString, message);
        QFETCH(QString, icon);
        HotBackupFixture f;
        if (devices)
            card(f, kCom1, 0, cardsOnline);
        HotBackupSendWorkflow flow(m_proxy);
        flow.setHooks(hooks());
        flow.setDevices(f.all(), f.all());
        flow.setOnline(online);
        HotBackupRelationMap map;
        if (relations)
            map.insert(kCom1, handed({HotBackupFixture::relation(kCom1, 0, 0, 0, 2)}));
        flow.slot_backInfoData(map, {});
        // A refusal may end inside the slot call or later from the event loop. Polling the state
        // covers both, where waiting for a signal would miss one that was already sent.
        QTRY_VERIFY(!flow.isRunning());
        // An empty message in the table means no box at all, not a box without text.
        QCOMPARE(f.informations, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(f.icons, message.isEmpty() ? QStringList() : QStringList{icon});
        QCOMPARE(busyDialogs(), 0);
        QVERIFY(!m_calls.contains(QStringLiteral("save")));
    }

    void offlineStoresEveryPortWithOneMessage()
    {
        HotBackupFixture f;
        card(f, kCom1, 0);
        HotBackupSendWorkflow flow(m_proxy);
        flow.setHooks(hooks());
        flow.setDevices(f.all(), {});
        flow.setOnline(false);
        // A port that already holds relations keeps its list object.
        flow.setBackInfoMap({{kCom1, handed({HotBackupFixture::relation(kCom1, 0, 3, 0, 1)})}});
        // Held to compare addresses afterwards: the records are replaced inside this list, so
        // whoever holds the pointer sees the new relations.
        const QList<BackInfo *> *kept = flow.getBackInfoMap().value(kCom1);
        m_calls.clear();
        HotBackupRelationMap map;
        const QString com3 = QStringLiteral("COM3");
        map.insert(kCom1, handed({HotBackupFixture::relation(kCom1, 0, 0, 0, 2)}));
        // COM2 and COM3 have no device in this test. Storing offline does not depend on cards
        // being there.
        map.insert(kCom2, handed({HotBackupFixture::relation(kCom2, 1, 0, 2, 0)}));
        map.insert(com3, handed({HotBackupFixture::relation(com3, 0, 1, 0, 3)}));
        QSignalSpy finished(&flow, &HotBackupSendWorkflow::writeFinished);
        // A call with neither a list nor a port name must stay silent. The spy is already
        // listening, so the single writeFinished counted at the end covers this call too.
        flow.slot_SendHotBackUpInfo(nullptr, QString(), {}, false);
        QCOMPARE(f.informations, QStringList());
        flow.slot_backInfoData(map, {});
        // No event loop runs before this check, so offline storing has to be complete when the
        // slot returns.
        QCOMPARE(f.informations, QStringList{QStringLiteral("保存成功!")});
        QCOMPARE(f.icons, QStringList{QStringLiteral("information")});
        // Told once per stored port, while the user sees one message for all three.
        QCOMPARE(m_calls.count(QStringLiteral("ports")), 3);
        QCOMPARE(m_proxy->requestCount(), 0);
        QCOMPARE(flow.getBackInfoMap().value(kCom1), kept);
        // The old relation 3 to 1 is gone: new relations replace a port's list and are not added
        // to it.
        QCOMPARE(valuesOf(kept), QList<BackInfo>{HotBackupFixture::relation(kCom1, 0, 0, 0, 2)});
        // The last relationsChanged call passes the relations of all ports together, one from
        // each.
        QCOMPARE(m_consumed.size(), 3);
        QCOMPARE(finished.count(), 1);
    }

    // Relations, states and port states come back in a new session.
    void readBack()
    {
        HotBackupFixture f;
        DeviceBaseInfo *main = card(f, kCom1, 0);
        DeviceBaseInfo *backup = card(f, kCom1, 1);
        DeviceBaseInfo *single = card(f, kCom2, 0);
        const QList<BackInfo> relations{HotBackupFixture::relation(kCom1, 0, 0, 1, 0),
                                        HotBackupFixture::relation(kCom1, 0, 1, 1, 1)};
        {
            // The writer lives in its own block and is gone before the reader starts. What the
            // reader finds can therefore come from the simulated cards alone.
            HotBackupSendWorkflow writer(m_proxy);
            writer.setHooks(hooks());
            writer.setDevices(f.all(), f.all());
            writer.setOnline(true);
            QSignalSpy finished(&writer, &HotBackupSendWorkflow::writeFinished);
            writer.slot_backInfoData({{kCom1, handed(relations)}},
                                     {{main, DevMSTypeNone}, {backup, DevMSTypeNone}, {single, DevMSTypeMaster}});
            QVERIFY(finished.wait(10000));
            QVERIFY(finished.at(0).at(0).toBool());
        }
        // The writer's hooks logged into the same list, and its "ports" entry would satisfy the
        // check below.
        m_calls.clear();
        HotBackupSendWorkflow reader(m_proxy);
        reader.setHooks(hooks());
        reader.setDevices(f.all(), f.all());
        QSignalSpy stored(&reader, &HotBackupSendWorkflow::readBackStored);
        reader.loadSoftSpaceBkInfo();
        // The relations, roles and port states checked below have to be in place first, so the
        // test waits for the third readBackStored.
        QTRY_COMPARE_WITH_TIMEOUT(stored.count(), 3, 10000);
        QCOMPARE(valuesOf(reader.getBackInfoMap().value(kCom1)), relations);
        QCOMPARE(m_consumed, relations);
        // Cards without a role get an entry as well, so a key in this map says that the card was
        // read, not that it has a role.
        QCOMPARE(reader.devMStypeMap(),
                 (DeviceRoleMap{{main, DevMSTypeNone}, {backup, DevMSTypeNone}, {single, DevMSTypeMaster}}));
        QCOMPARE(reader.portLinkStateMap().keys().size(), 3);
        QVERIFY(m_calls.contains(QStringLiteral("ports")));

        // A factory reset of the backup card forgets the port's relations.
        reader.removeDataAfterReset(backup);
        QVERIFY(reader.getBackInfoMap().isEmpty());
        QVERIFY(m_consumed.isEmpty());
        QCOMPARE(reader.devMStypeMap(), (DeviceRoleMap{{main, DevMSTypeNone}, {single, DevMSTypeMaster}}));
    }

    // Offline cards are not read; the cards that fail are named together.
    void readBackReportsFailuresTogether()
    {
        HotBackupFixture f;
        DeviceBaseInfo *good = card(f, kCom1, 0);
        card(f, kCom1, 1);
        card(f, kCom1, 2, false);
        m_proxy->failWhen(FakeLinkProxy::cardIs(SimulatedCardMemory::sender(kCom1, 1)), CommResults::timeout,
                          PackageResults::timeOut);
        // No hooks are set here, so the read-back has to work while they are empty.
        HotBackupSendWorkflow reader(m_proxy);
        reader.setDevices(f.all(), f.all());
        QSignalSpy stored(&reader, &HotBackupSendWorkflow::readBackStored);
        QSignalSpy failed(&reader, &HotBackupSendWorkflow::readBackFailed);
        reader.loadSoftSpaceBkInfo();
        QTRY_COMPARE_WITH_TIMEOUT(stored.count(), 3, 10000);
        QCOMPARE(failed.count(), 1);
        // Card index 1 is shown as 2. The offline card, index 2, would be "COM1-3" and is not
        // reported, as it was not tried.
        QCOMPARE(failed.at(0).at(0).toStringList(), QStringList{QStringLiteral("COM1-2")});
        // A failed card gets no entry, so it cannot be mistaken for one that was read and has no
        // role.
        QCOMPARE(reader.devMStypeMap().keys(), QList<DeviceBaseInfo *>{good});
        QCOMPARE(reader.portLinkStateMap().keys(), QList<DeviceBaseInfo *>{good});
        // The simulated memory has card 2 and could answer, so leaving it out must come from the
        // workflow.
        for (const FakeRequest &r : m_proxy->requests())
            QVERIFY(r.destination != 2);
    }

    // The hot-backup step of a screen send answers once, with the result. A
    // port without relations beside a pair is left alone and fails nothing.
    void screenSendStep_data()
    {
        QTest::addColumn<bool>("failing");
        QTest::addColumn<bool>("secondHasRelations");
        QTest::newRow("written") << false << true;
        QTest::newRow("second port fails") << true << true;
        QTest::newRow("second port without relations") << false << false;
    }

    void screenSendStep()
    {
        QFETCH(bool, failing);
        QFETCH(bool, secondHasRelations);
        HotBackupFixture f;
        card(f, kCom1, 0);
        card(f, kCom2, 0);
        if (failing)
            m_proxy->failWhen(FakeLinkProxy::cardIs(SimulatedCardMemory::sender(kCom2, 0)), CommResults::timeout,
                              PackageResults::timeOut);
        HotBackupSendWorkflow flow(m_proxy);
        flow.setHooks(hooks());
        flow.setDevices(f.all(), f.all());
        HotBackupRelationMap relations{{kCom1, handed({HotBackupFixture::relation(kCom1, 0, 0, 0, 2)})}};
        if (secondHasRelations)
            relations.insert(kCom2, handed({HotBackupFixture::relation(kCom2, 0, 1, 0, 3)}));
        // writeForScreenSend() takes a callback and no relations: it writes what is stored, so the
        // map has to be set first.
        flow.setBackInfoMap(relations);
        m_calls.clear();
        // Requests made so far are left out of the check on COM2 further down.
        const int before = m_proxy->requests().size();
        QList<bool> answers;
        flow.writeForScreenSend([&answers](bool ok) { answers << ok; });
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 10000);
        QCOMPARE(answers.first(), !failing);
        // Each port's relation has its own backup card, so the count equals the number of ports:
        // two when both have relations, one otherwise. The list is compared in full, so this step
        // must not save or report stored relations; the screen send goes on from the callback.
        QCOMPARE(m_calls, failing ? QStringList() : QStringList{QStringLiteral("montage %1").arg(relations.size())});
        // The backup areas follow only when every port's redundancy is set.
        QCOMPARE(m_proxy->memory().bytes(SimulatedCardMemory::sender(kCom1, 0), AreaAddress, 4),
                 failing ? QByteArray(4, '\0') : QByteArray("REDU"));
        if (!secondHasRelations) {
            const QList<FakeRequest> requests = m_proxy->requests();
            for (int i = before; i < requests.size(); ++i)
                QVERIFY2(requests.at(i).comName != kCom2, "a port without relations was written");
        }
        QTest::qWait(10);
        QCOMPARE(answers.size(), 1);
        // Success and failure go to the callback alone; no box may come up in the middle of a
        // screen send.
        QVERIFY(f.informations.isEmpty());
    }

    void backupPortCheck()
    {
        HotBackupFixture f;
        DeviceBaseInfo *device = card(f, kCom1, 0);
        HotBackupSendWorkflow flow(m_proxy);
        // Card 0, port 3 is the backup side here, card 1, port 0 the main side.
        flow.setBackInfoMap({{kCom1, handed({HotBackupFixture::relation(kCom1, 1, 0, 0, 3)})}});
        CabinetInfo cabinet;
        cabinet.setDeviceinfo(device);
        cabinet.setUnPortID(3);
        QVERIFY(!flow.CheckBkPortWithScreen({&cabinet}));
        QCOMPARE(f.informations, QStringList{QStringLiteral("发送卡1,网口4 已被配置为备份网口")});
        QCOMPARE(f.icons, QStringList{QStringLiteral("warning")});
        // Port 2 of the same card is in no relation, so the same cabinet now passes.
        cabinet.setUnPortID(2);
        QVERIFY(flow.CheckBkPortWithScreen({&cabinet}));
    }

    // A device leaving the project takes its states and the relations that
    // name it with it; the rest stays, the consumers get it, and the port's
    // backup area then goes to the next online card of that port. A new
    // device list drops the states of the records it leaves out.
    void removedDeviceLeavesEveryRecord()
    {
        HotBackupFixture f;
        DeviceBaseInfo *first = card(f, kCom1, 0);
        DeviceBaseInfo *second = card(f, kCom1, 1);
        DeviceBaseInfo *single = card(f, kCom2, 0);
        // Three cases for removing card 0 of COM1: a relation that names it, one inside card 1 of
        // the same port, and one on another port that also has a card 0.
        const BackInfo named = HotBackupFixture::relation(kCom1, 0, 0, 1, 0);
        const BackInfo inner = HotBackupFixture::relation(kCom1, 1, 2, 1, 3);
        const BackInfo other = HotBackupFixture::relation(kCom2, 0, 0, 0, 1);
        {
            HotBackupSendWorkflow writer(m_proxy);
            writer.setHooks(hooks());
            writer.setDevices(f.all(), f.all());
            writer.setOnline(true);
            QSignalSpy finished(&writer, &HotBackupSendWorkflow::writeFinished);
            writer.slot_backInfoData({{kCom1, handed({named, inner})}, {kCom2, handed({other})}},
                                     {{first, DevMSTypeNone}, {second, DevMSTypeNone}, {single, DevMSTypeMaster}});
            QVERIFY(finished.wait(10000));
            QVERIFY(finished.at(0).at(0).toBool());
        }
        HotBackupSendWorkflow flow(m_proxy);
        flow.setHooks(hooks());
        flow.setDevices(f.all(), f.all());
        QSignalSpy stored(&flow, &HotBackupSendWorkflow::readBackStored);
        flow.loadSoftSpaceBkInfo();
        QTRY_COMPARE_WITH_TIMEOUT(stored.count(), 3, 10000);
        QCOMPARE(flow.portLinkStateMap().size(), 3);
        QCOMPARE(flow.devMStypeMap().size(), 3);
        // Kept to show below that the record is taken out of the existing list and that the port
        // does not get a new one.
        const QList<BackInfo *> *com1 = flow.getBackInfoMap().value(kCom1);

        // A device of another port without relations of its own changes no
        // relation and tells no consumer.
        m_calls.clear();
        // This device is not in the workflow's list and shares index 0 with real cards, so a match
        // by index alone would hit the wrong relations.
        DeviceBaseInfo *planned = f.device(QStringLiteral("A1"), 0, 4);
        flow.removeDevice(planned);
        QVERIFY(m_calls.isEmpty());

        flow.removeDevice(first);
        // One call, although a relation, a role and a port state all go.
        QCOMPARE(m_calls, QStringList{QStringLiteral("relations")});
        QCOMPARE(valuesOf(flow.getBackInfoMap().value(kCom1)), QList<BackInfo>{inner});
        QCOMPARE(flow.getBackInfoMap().value(kCom1), com1);
        QCOMPARE(valuesOf(flow.getBackInfoMap().value(kCom2)), QList<BackInfo>{other});
        // The consumers get what is left of all ports, in the order of the port names.
        QCOMPARE(m_consumed, (QList<BackInfo>{inner, other}));
        // The maps are sorted by pointer, and so by where the records happen to lie in memory.
        // Sets make the comparison independent of that.
        for (const QList<DeviceBaseInfo *> &keys : {flow.devMStypeMap().keys(), flow.portLinkStateMap().keys()})
            QCOMPARE(QSet<DeviceBaseInfo *>(keys.begin(), keys.end()), (QSet<DeviceBaseInfo *>{second, single}));
        QVERIFY(!flow.curDevList().contains(first));

        // The next write of the port goes to its first online card left.
        const int before = m_proxy->requests().size();
        QList<bool> answers;
        flow.writeForScreenSend([&answers](bool ok) { answers << ok; });
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 10000);
        QVERIFY(answers.first());
        QSet<quint8> com1Cards;
        const QList<FakeRequest> requests = m_proxy->requests();
        // Broadcasts and requests to address 255 are meant for all cards of the link and say
        // nothing about which card was chosen, so they are skipped.
        for (int i = before; i < requests.size(); ++i)
            if (requests.at(i).comName == kCom1 && !requests.at(i).broadcast && requests.at(i).destination != 255)
                com1Cards << requests.at(i).destination;
        // Card 1 stands in for the removed card 0 as the target of the port's writes.
        QCOMPARE(com1Cards, QSet<quint8>{1});

        // The device list of the next project: no state is kept of the
        // records left out, which the project may free at once.
        flow.setDevices({single}, {single});
        for (const QList<DeviceBaseInfo *> &keys : {flow.devMStypeMap().keys(), flow.portLinkStateMap().keys()})
            QCOMPARE(keys, QList<DeviceBaseInfo *>{single});
    }

    // Matching moves a planned port's relations to the online port: both
    // port names follow, the online port's own relations give way, and the
    // consumers learn it when the relations are handed on.
    void matchedPortTakesTheRelations()
    {
        HotBackupFixture f;
        card(f, kCom2, 0);
        card(f, kCom2, 1);
        const QString planned = QStringLiteral("A1");
        HotBackupSendWorkflow flow(m_proxy);
        flow.setHooks(hooks());
        // COM2 has the two cards that the planned relations name by index, 0 and 1. Matching
        // changes the port name and leaves card and port numbers alone.
        flow.setDevices(f.all(), f.all());
        flow.setBackInfoMap({{planned, handed({HotBackupFixture::relation(planned, 0, 0, 1, 0),
                                               HotBackupFixture::relation(planned, 1, 2, 1, 3)})},
                             {kCom2, handed({HotBackupFixture::relation(kCom2, 0, 3, 0, 1)})}});
        m_calls.clear();

        // An empty source must not clear the target: COM2 keeps its relations.
        flow.moveRelationsToPort(kCom1, kCom2); // a port without relations
        // Moving a port onto itself must change nothing. Without this case, making room on the
        // target would throw away the relations to be moved.
        flow.moveRelationsToPort(kCom2, kCom2);
        QCOMPARE(flow.getBackInfoMap().keys(), (QStringList{planned, kCom2}));
        flow.moveRelationsToPort(planned, kCom2);
        // The target's own relation, 3 to 1, is not in the result: the lists are not merged.
        const QList<BackInfo> moved{HotBackupFixture::relation(kCom2, 0, 0, 1, 0),
                                    HotBackupFixture::relation(kCom2, 1, 2, 1, 3)};
        QCOMPARE(flow.getBackInfoMap().keys(), QStringList{kCom2});
        QCOMPARE(valuesOf(flow.getBackInfoMap().value(kCom2)), moved);
        // The move itself is silent. The consumers still hold the old state until
        // updateBkInfoToDataAdapter() is called.
        QVERIFY(m_calls.isEmpty());

        flow.updateBkInfoToDataAdapter();
        QCOMPARE(m_calls, QStringList{QStringLiteral("relations")});
        QCOMPARE(m_consumed, moved);

        // The screen send writes them to the online card of that port.
        QList<bool> answers;
        flow.writeForScreenSend([&answers](bool ok) { answers << ok; });
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 10000);
        QVERIFY(answers.first());
        // The records carry the new port name themselves, and the area arrives on the first card
        // of COM2.
        QCOMPARE(m_proxy->memory().bytes(SimulatedCardMemory::sender(kCom2, 0), AreaAddress, 4), QByteArray("REDU"));
    }
};

// The busy dialog is a widget, so the tests need the QApplication that this macro creates in a Qt
// Widgets build.
QTEST_MAIN(TestHotBackupSendWorkflow)
#include "tst_hotbackupsendworkflow.moc"
