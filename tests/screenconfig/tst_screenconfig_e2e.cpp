/*
 * Writes screen layouts and port backup relations to two simulated sending cards over a real link,
 * then checks the outcome twice: in the simulator's memory and frame log, and by reading the data
 * back through a second accessor. initTestCase() builds the one rig that both tests share, so the
 * second test runs on cards the first has already written to. The accessors work asynchronously,
 * so a test starts an operation and then waits for notifySendBkResult before it looks at any
 * result.
 */
#include "cabinetinfo.h"
#include "carddecoder.h"
#include "devicebaseinfo.h"
#include "hwdevicebkdataaccessor.h"
#include "hwscreendataaccessor.h"
#include "serverfixture.h"

#include <QSignalSpy>
#include <QtTest>

// The multi-device accessors through the real link proxy and DeviceServer
// against a simulated controller with a cascade of two sending cards.
namespace {

constexpr quint8 Sender = CardDecoder::SendingCard;
constexpr int Model = 4355;

// Builds the stored form of a cabinet. Device id, port name and screen name are not set here,
// which matters when the read-back checks them.
CabinetInDevice *storedCabinet(int port, int connect, int x)
{
    auto *c = new CabinetInDevice;
    c->m_netPort = uint(port);
    c->m_connectId = uint(connect);
    c->m_xPos = quint16(x);
    c->m_width = 128;
    c->m_height = 128;
    return c;
}

CabinetInfo *cabinet(int port, int connect, int x)
{
    auto *c = new CabinetInfo;
    c->setUnPortID(qint8(port));
    c->setUnConnectID(quint16(connect));
    c->setPositionX(x);
    c->setPositionY(0);
    c->setWidth(128);
    c->setHeight(128);
    return c;
}

// Keeps the log order; op 1 is what these tests count as a write.
QList<SimFrame> writesTo(const QList<SimFrame> &frames, quint32 address)
{
    QList<SimFrame> found;
    for (const SimFrame &f : frames)
        if (f.op == 1 && f.address == address)
            found << f;
    return found;
}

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

} // namespace

class TestScreenConfigE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void writeRunAcrossCascadeAndReadBack();
    void backupDataWrittenAndReadBack();

private:
    // Created in initTestCase() and released in cleanupTestCase(); it stays null when the run is
    // skipped.
    std::unique_ptr<LinkRig> m_rig;
};

void TestScreenConfigE2E::initTestCase()
{
    // A skip in initTestCase() makes Qt Test skip the test functions too, so none of them meets a
    // null rig.
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    m_rig.reset(new LinkRig(QStringLiteral("127.0.0.7")));
    QVERIFY(m_rig->start(2, Model, 1024));
    const auto table = m_rig->proxy()->equipmentTable();
    QVERIFY(table.contains(m_rig->port()));
    QCOMPARE(table.value(m_rig->port())->equipTypeCount(), 2);
}

void TestScreenConfigE2E::cleanupTestCase() { m_rig.reset(); }

void TestScreenConfigE2E::writeRunAcrossCascadeAndReadBack()
{
    const QString port = m_rig->port();
    DeviceBaseInfo card0(Model, port, 0, true, 4);
    DeviceBaseInfo card1(Model, port, 1, true, 4);
    const QString u = QUuid::createUuid().toString();
    // Both cards get a screen with the same uuid u, which is what lets the read-back join them
    // into one screen.
    auto screenOn = [&u](const QList<CabinetInDevice *> &cabinets) {
        auto *s = new ScreenDataInSoftSpace;
        s->setUuidText(u);
        s->m_cabinetList = cabinets;
        return s;
    };
    SoftSpaceScreenMap softSpace{
        {&card0, new QList<ScreenDataInSoftSpace *>{screenOn({storedCabinet(0, 0, 0), storedCabinet(0, 1, 128)})}},
        {&card1, new QList<ScreenDataInSoftSpace *>{screenOn({storedCabinet(1, 0, 256)})}},
    };
    ScreenData params0;
    params0.cabinets = {cabinet(0, 0, 0), cabinet(0, 1, 128)};
    params0.sendScreenAndSave = true;
    ScreenData params1;
    // Card 1's cabinet sits at x 0 with a DVI offset of 256, while its stored record above has x
    // 256 directly.
    params1.cabinets = {cabinet(1, 0, 0)};
    params1.dviOffset = QPoint(256, 0);
    params1.sendScreenAndSave = true;

    // Frames logged while the rig was starting must not count as part of this write.
    m_rig->engine()->clearLog();
    {
        HWScreenDataAccessor writer(m_rig->proxy(), &softSpace, {{&card0, &params0}, {&card1, &params1}});
        // The spy has to exist before the write starts. wait() needs a signal that arrives while
        // it runs the event loop, and the size check then rules out a second notification.
        QSignalSpy spy(&writer, &HWAccessorResData::notifySendBkResult);
        writer.writeScreenDataToSoftwareSpace();
        QVERIFY(spy.wait(30000));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(1).toBool(), true);
        QVERIFY(spy.first().at(0).value<QList<DataSendRes *>>().isEmpty());
    }
    // The map's keys are the stack objects card0 and card1, so just the screens and their lists
    // are deleted.
    for (QList<ScreenDataInSoftSpace *> *list : qAsConst(softSpace)) {
        qDeleteAll(*list);
        delete list;
    }
    qDeleteAll(params0.cabinets);
    qDeleteAll(params1.cabinets);

    SimEngine *sim = m_rig->engine();
    const QList<SimFrame> frames = sim->frames();
    for (quint8 dest : {quint8(0), quint8(1)}) {
        QCOMPARE(sim->memory(Sender, dest, 0, 0, CardDecoder::SoftwareSpace, 4), QByteArrayLiteral("QXSD"));
        // The sender's DVI area: 128 high.
        QCOMPARE(CardDecoder::senderLayout(sim, dest, 0).dviSize.height(), 128);
        // The screen applied: flag 0, both values 128.
        const CardDecoder::ScreenApply apply = CardDecoder::screenApply(sim, dest);
        QVERIFY(apply.valid);
        QCOMPARE(apply.flag, 0);
        QCOMPARE(apply.first, 128);
        QCOMPARE(apply.second, 128);
    }
    // Each card answered its save request, after its synchronous control.
    const QList<SimFrame> saves = writesTo(frames, CardDecoder::SaveParameters);
    QCOMPARE(saves.size(), 2);
    QSet<int> saved;
    for (const SimFrame &f : saves) {
        QVERIFY(f.answered);
        saved << f.dest;
    }
    // Two saves alone could both come from one card; the set shows that each card saved once.
    QCOMPARE(saved, (QSet<int>{0, 1}));
    for (quint8 dest : {quint8(0), quint8(1)}) {
        // Both indices end at the last matching frame of this card, so sync < save means that no
        // matching apply write follows the save. A missing save leaves -1 and fails the same
        // comparison.
        int sync = -1, save = -1;
        for (int i = 0; i < frames.size(); ++i) {
            if (frames.at(i).op != 1 || frames.at(i).dest != dest)
                continue;
            if (frames.at(i).address == CardDecoder::ApplyScreenInfo
                && CardDecoder::screenApply(frames.at(i).data).first == 128)
                sync = i;
            if (frames.at(i).address == CardDecoder::SaveParameters)
                save = i;
        }
        QVERIFY(sync >= 0);
        QVERIFY(sync < save);
    }

    // Reading the link back merges U over both cards.
    SoftSpaceScreenMap readBack;
    HWScreenDataAccessor reader(m_rig->proxy(), &readBack);
    // The reader is told to cover two cards on the port, matching the rig.
    reader.setReadSoftSpaceInfo(Model, port, 2);
    QSignalSpy spy(&reader, &HWAccessorResData::notifySendBkResult);
    reader.beginReadScreenDataFromSoftSpace();
    QVERIFY(spy.wait(30000));
    QCOMPARE(spy.first().at(1).toBool(), true);
    QList<ScreenDataInSoftSpace *> merged;
    reader.getSoftSpaceMapByEveryScreen(merged);
    QCOMPARE(merged.size(), 1);
    QCOMPARE(merged.first()->uuidText(), u);
    QCOMPARE(merged.first()->m_cabinetList.size(), 3);
    QSet<uint> devices;
    // storedCabinet() gave none of these three values, so they are not an echo of fields the test
    // filled in. Three cabinets with device ids 0 and 1 show that the merge took in both cards.
    for (const CabinetInDevice *c : merged.first()->m_cabinetList) {
        devices << c->m_devId;
        QCOMPARE(c->m_strComName, port);
        QCOMPARE(c->m_screenName, QStringLiteral("Screen (S-1)"));
    }
    QCOMPARE(devices, (QSet<uint>{0, 1}));
    qDeleteAll(merged);
    reader.deleteSoftSpaceMap();
}

// Uses one relation between the cards, port 0 of card 0 to port 0 of card 1, and one inside card
// 0, port 1 to port 2. The software area must keep both, whereas the hardware table holds just the
// second.
void TestScreenConfigE2E::backupDataWrittenAndReadBack()
{
    const QString port = m_rig->port();
    QList<BackInfo *> relations{relation(port, 0, 0, 1, 0), relation(port, 0, 1, 0, 2)};
    HWDeviceBkDataAccessor::RelationMap map{{port, &relations}};
    {
        HWDeviceBkDataAccessor writer(m_rig->proxy(), {{port, new DeviceBaseInfo(Model, port, 0, true, 4)}}, &map);
        QSignalSpy spy(&writer, &HWAccessorResData::notifySendBkResult);
        writer.sendDeviceBkDataToHW();
        QVERIFY(spy.wait(30000));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(1).toBool(), true);
    }
    SimEngine *sim = m_rig->engine();
    QList<CardDecoder::BackupRelation> area;
    QString error;
    QVERIFY2(CardDecoder::backupArea(sim, 0, &area, &error), qPrintable(error));
    // The four numbers are master device, master port, slave device and slave port, in the order
    // relation() takes them.
    QCOMPARE(area, (QList<CardDecoder::BackupRelation>{{0, 0, 1, 0}, {0, 1, 0, 2}}));
    // Card 0's port 1 backs up on its port 2: the hardware backup table of
    // the two cards holds that one relation, card 0's.
    int cards = 0;
    QList<CardDecoder::BackupRelation> table;
    QVERIFY2(CardDecoder::hardwareBackupTable(sim, &cards, &table, &error), qPrintable(error));
    QCOMPARE(cards, 2);
    QCOMPARE(table, (QList<CardDecoder::BackupRelation>{{0, 1, 0, 2}}));
    // Card 1's port 0 now carries card 0's port 0 and the backup flag.
    QCOMPARE(CardDecoder::backupFlag(sim, 1, 0), CardDecoder::BackupOutput);

    HWDeviceBkDataAccessor::RelationMap readBack;
    HWDeviceBkDataAccessor reader(m_rig->proxy(), {{port, new DeviceBaseInfo(Model, port, 0, true, 4)}}, &readBack);
    QSignalSpy spy(&reader, &HWAccessorResData::notifySendBkResult);
    reader.readDeviceBkDataFromSoftwareSpace();
    QVERIFY(spy.wait(30000));
    QCOMPARE(spy.first().at(1).toBool(), true);
    QVERIFY(readBack.contains(port));
    // The list and its entries were allocated during the read and are freed at the end of this
    // test.
    const QList<BackInfo *> *read = readBack.value(port);
    QCOMPARE(read->size(), 2);
    // Comparing index by index also checks that the relations come back in the order they were
    // written.
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(read->at(i)->mstDevice, relations.at(i)->mstDevice);
        QCOMPARE(read->at(i)->mstPort, relations.at(i)->mstPort);
        QCOMPARE(read->at(i)->slvDevice, relations.at(i)->slvDevice);
        QCOMPARE(read->at(i)->slvPort, relations.at(i)->slvPort);
    }
    qDeleteAll(*read);
    delete read;
    qDeleteAll(relations);
}

// No GUI is needed, but the core application this macro creates supplies the event loop that
// spy.wait() depends on.
QTEST_GUILESS_MAIN(TestScreenConfigE2E)
#include "tst_screenconfig_e2e.moc"
