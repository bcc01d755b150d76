/*
 * Checks which requests the seam data control builds and how it runs them, using a fake link proxy
 * that can hold, fail or refuse a request. init sets up the proxy, three simulated cards and the
 * cabinet model, and cleanup tears them down. A test that needs sent or saved rectangles prepares
 * them before it calls control(), because missing sent and saved models are made there. Operations
 * go on in the event loop, so results are read from signal spies and from the proxy's request log,
 * which clearRequests empties between steps.
 */
#include "fakelinkproxy.h"
#include "hardwareinteractbase.h"
#include "seam/data/adjustrectzone.h"
#include "seam/data/seamadjustdatamodel.h"
#include "seam/data/seamdatacontrol.h"
#include "seamfixture.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Seam = SeamAdjustDataInLine;

namespace {

const QString Port = QStringLiteral("P");

// X, width and factor word of an area request.
struct Area
{
    quint16 card;
    int x;
    int width;
    int factor;
};

// Decodes words stored low byte first at offsets 1, 5 and 9: bytes 99 09 give 0x0999. Offsets 3
// and 7 hold y and height and are left out. The data must have at least 11 bytes, or the index
// runs past its end. The card comes from the request, not from the record.
Area areaOf(const FakeRequest &r)
{
    auto word = [&](int at) { return int(quint8(r.data[at]) | (quint8(r.data[at + 1]) << 8)); };
    return Area{r.card, word(1), word(5), word(9)};
}

QByteArray table(int seed)
{
    QByteArray t(1024, '\0');
    for (int i = 0; i < t.size(); ++i)
        t[i] = char((i * 7 + seed) & 0xFF);
    return t;
}

} // namespace

// The seam data control on the fake link: the requests it builds and the
// way it runs them.
class tst_SeamControl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs before, and cleanup after, each test function and each data row, so no test sees
    // another's requests or seam lines.
    void init();
    void cleanup();
    void recordBytes();
    void waitTimes();
    void initializeAndCommands_data();
    void initializeAndCommands();
    void applyOrderAcrossCabinets();
    void cornersAndSinglePixels();
    void savedRectanglesCombine();
    void eraseAllPerLink();
    void restoreAndBackOut();
    void applyChainPacedAndFailing();
    void settleAndFailureOfCommands();
    void settleNeverEndsEarly_data();
    void settleNeverEndsEarly();
    void refusedHandOvers();
    void secondOperationWaits();
    void lateRepliesChangeNothing();
    void gammaPerLink();
    void preconditions();

private:
    // Cabinets: A (link port 0, card 0), B (port 0, card 1), C (port 1, card 0).
    void makeScreen(int columns = 1, int rows = 1);
    std::unique_ptr<SeamDataControl> control();
    QList<FakeRequest> requestsTagged(const QString &tag) const;
    bool initialized(SeamDataControl &c);

    std::unique_ptr<FakeLinkProxy> m_proxy;
    // Owned here. The models and keepers are built on these pointers, so those are deleted first.
    QList<CabinetInfo *> m_cabinets;
    std::unique_ptr<SeamAdjustDataModel> m_model;
    std::unique_ptr<SeamAdjustDataSentModel> m_sent;
    std::unique_ptr<SeamAdjustHWDataSaveModel> m_saved;
    // Owned here and deleted in cleanup, also when the same keeper was handed to m_saved.
    QList<CabinetAdjustKeeper *> m_keepers;
};

void tst_SeamControl::initTestCase()
{
    // Shrinks the control's waiting times to a thousandth. Tests that measure time set their own
    // scale and put this one back.
    HardwareInteractBase::setTimeScale(0.001);
}

void tst_SeamControl::init()
{
    m_proxy.reset(new FakeLinkProxy);
    m_proxy->start();
    for (auto card : {SimulatedCardMemory::receiver(Port, 0, 0, 0), SimulatedCardMemory::receiver(Port, 0, 0, 1),
                      SimulatedCardMemory::receiver(Port, 0, 1, 0)})
        m_proxy->memory().addCard(card);
    makeScreen();
}

// The order follows the pointers: the proxy stops before anything is freed, the models go before
// the keepers, and the keepers before the cabinets they were made for. The proxy object is freed
// last. The control is a local of the test and is already gone by now.
void tst_SeamControl::cleanup()
{
    m_proxy->stop();
    m_model.reset();
    m_sent.reset();
    m_saved.reset();
    qDeleteAll(m_keepers);
    m_keepers.clear();
    qDeleteAll(m_cabinets);
    m_cabinets.clear();
    m_proxy.reset();
}

// Replaces cabinets and model together; the old model goes before the cabinets it was built on.
// With the default 1 x 1 split a cabinet has one zone, so zone i of the model belongs to cabinet
// i.
void tst_SeamControl::makeScreen(int columns, int rows)
{
    m_model.reset();
    qDeleteAll(m_cabinets);
    m_cabinets = {seamCabinet(Port, 0, 0, 0, 0, 0), seamCabinet(Port, 0, 0, 1, 64, 0),
                  seamCabinet(Port, 0, 1, 0, 128, 0)};
    m_model.reset(new SeamAdjustDataModel(m_cabinets, {}));
    m_model->SplitAllCabinet(columns, rows);
}

// The control gets raw pointers to objects the fixture owns, so it must be destroyed before
// cleanup runs. The sent model is made once, from m_keepers, so a test fills that list before its
// first call. A saved model that a test has already set is kept.
std::unique_ptr<SeamDataControl> tst_SeamControl::control()
{
    if (!m_sent)
        m_sent.reset(new SeamAdjustDataSentModel(m_keepers));
    if (!m_saved)
        m_saved.reset(new SeamAdjustHWDataSaveModel());
    return std::make_unique<SeamDataControl>(m_model.get(), m_sent.get(), m_saved.get(), m_proxy.get());
}

QList<FakeRequest> tst_SeamControl::requestsTagged(const QString &tag) const
{
    QList<FakeRequest> found;
    for (const FakeRequest &r : m_proxy->requests())
        if (r.tag == tag)
            found << r;
    return found;
}

// Starts the control, waits up to 5 s for one report per link and returns whether both were good.
// Once both have arrived the log is cleared, so request indexes in the caller start at 0 after the
// start sequence.
bool tst_SeamControl::initialized(SeamDataControl &c)
{
    QSignalSpy init(&c, &SeamDataControl::signal_initializeFinished);
    if (!c.initialize())
        return false;
    if (!QTest::qWaitFor([&] { return init.count() == 2; }, 5000))
        return false;
    m_proxy->clearRequests();
    return init.at(0).at(1).toBool() && init.at(1).at(1).toBool();
}

void tst_SeamControl::recordBytes()
{
    // A factor of 1.0 is 2048 and the fraction is cut, not rounded: 1.2 x 2048 = 2457.6 gives 2457
    // (0x0999), and 2048 / 1.2 = 1706.67 gives 1706.
    QCOMPARE(SeamDataControl::factorWord(1.2f), quint16(0x0999));
    QCOMPARE(SeamDataControl::factorWord(1.0f / 1.2f), quint16(1706));
    QCOMPARE(SeamDataControl::factorWord(0.5f), quint16(0x0400));
    // Infinity, as from inverting a factor of 0, has no 16-bit value and yields 0.
    QCOMPARE(SeamDataControl::factorWord(std::numeric_limits<float>::infinity()), quint16(0));

    const QByteArray record = SeamDataControl::areaRecord(0x0102, 3, 62, 1, 0x0999, 0x5800);
    QCOMPARE(record.size(), 45);
    // x, y, width and height follow byte 0 as words with the low byte first: x = 0x0102 becomes 02
    // 01 at offset 1. The last argument, 0x5800, goes high byte first at offset 43.
    QByteArray expected(45, '\0');
    expected[0] = 0x01;
    expected[1] = 0x02;
    expected[2] = 0x01;
    expected[3] = 0x03;
    expected[5] = 62;
    expected[7] = 1;
    // The same factor stands at three places, ten bytes apart.
    for (int at : {9, 19, 29}) {
        expected[at] = char(0x99);
        expected[at + 1] = 0x09;
    }
    expected[41] = 0x05;
    expected[43] = 0x58;
    QCOMPARE(record.toHex(), expected.toHex());
    // A restore record is an area record without the last four bytes. The rectangle 1..62 in row 0
    // has the same width and height as the record above, so only x and y at offset 1 and the
    // factor, 1706 = 0x06AA, at its three places are replaced.
    QCOMPARE(SeamDataControl::restoreRecord(QRect(QPoint(1, 0), QPoint(62, 0)), 1706), record.left(41)
             .replace(1, 4, QByteArray::fromHex("01000000")).replace(9, 2, QByteArray::fromHex("aa06"))
             .replace(19, 2, QByteArray::fromHex("aa06")).replace(29, 2, QByteArray::fromHex("aa06")));

    const QByteArray linear = SeamDataControl::getGammaTableOne();
    QCOMPARE(linear.size(), 1024);
    // The table holds two-byte words, high byte first: word 1 is 00 01 at offsets 2 and 3, and
    // word 254 has its low byte at 2 x 254 + 1 = 509.
    QCOMPARE(linear.mid(0, 4).toHex(), QByteArray("00000001"));
    QCOMPARE(quint8(linear[509]), quint8(254));
    // From word 255 at offset 510 on, the table is filled with 0xFFFF.
    QCOMPARE(linear.mid(510), QByteArray(514, char(0xFF)));
}

void tst_SeamControl::waitTimes()
{
    auto wait = [](int w, int h, int size) {
        QByteArray data = SeamDataControl::areaRecord(0, 0, w, h, 0x800, 0x5800).left(size);
        PackageRequestWriteData r(Port, 0xFE, 0, 1, 0, 0, 0x0100, 0x0024, 0, 2000, "t", false, data, data.size());
        return SeamDataControl::getAreaAdjustWaitTime(&r);
    };
    // The expected values fit 0.18 per pixel, cut to a whole number: 64 x 64 gives 737.28, 1 x 62
    // gives 11.16 and 4 x 1 gives 0.72.
    QCOMPARE(wait(64, 64, 45), 737);
    QCOMPARE(wait(1, 62, 45), 11);
    QCOMPARE(wait(4, 1, 45), 0);
    // A record of 41 bytes, the restore form, gets no wait by area.
    QCOMPARE(wait(64, 64, 41), 0);
}

// Feeds initializeAndCommands: operation is a key of its ops map, and the other columns are what
// the requests to both links must carry.
void tst_SeamControl::initializeAndCommands_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("save to flash") << "saveToFlash" << "SaveToFlash" << 0x01000004u << QByteArray("\xA2");
    QTest::newRow("save to factory") << "saveToFactory" << "SaveToFactory" << 0x01000004u << QByteArray("\xA1");
    QTest::newRow("close") << "closeAdjust" << "CloseAdjust" << 0x01000004u << QByteArray("\xAA");
    QTest::newRow("correction") << "changeCorrectionOn" << "CorrectionOn" << 0x02000051u << QByteArray("\x03");
    QTest::newRow("load factory") << "recoverToFactory" << "RecoverToFactory" << 0x01000006u << QByteArray("\xA1");
    QTest::newRow("load user") << "recoverToUser" << "RecoverToUser" << 0x01000006u << QByteArray("\xA2");
    QTest::newRow("switch second") << "openCorrectSwitch41" << "OpenCorrectSwitch" << 0x02000051u
                                   << QByteArray("\x41");
    // The zero byte is given by count, because a string literal holding it would make an empty
    // array.
    QTest::newRow("switch off") << "openCorrectSwitch00" << "OpenCorrectSwitch" << 0x02000051u
                                << QByteArray(1, '\0');
}

void tst_SeamControl::initializeAndCommands()
{
    QFETCH(QString, operation);
    QFETCH(QString, tag);
    QFETCH(quint32, address);
    QFETCH(QByteArray, data);
    auto c = control();
    QSignalSpy init(c.get(), &SeamDataControl::signal_initializeFinished);
    // The commands need the links that become known here; before this, saveToFlash returns false.
    QVERIFY(c->initialize());
    QTRY_COMPARE(init.count(), 2);
    // One gamma read per link at its first cabinet, the switch on, the parameters saved.
    QStringList seen;
    for (const FakeRequest &r : m_proxy->requests())
        seen << QStringLiteral("%1 %2/%3/%4 %5 %6")
                    .arg(r.tag)
                    .arg(r.destination)
                    .arg(r.port)
                    .arg(r.card)
                    .arg(r.address, 8, 16, QLatin1Char('0'))
                    .arg(QString::fromLatin1(r.write ? r.data.toHex() : QByteArray::number(r.length)));
    // Cabinets A and B share link 0, so two reads cover three cabinets. The writes go to card
    // 65535 (0xFFFF) of each link, and both links get one kind of request before the next kind
    // starts.
    QCOMPARE(seen, (QStringList{"ReadGammaTable 0/0/0 05000000 1024", "ReadGammaTable 0/1/0 05000000 1024",
                                "OpenCorrectSwitch 0/0/65535 02000051 01", "OpenCorrectSwitch 0/1/65535 02000051 01",
                                "SavaPara 0/0/65535 01000011 01", "SavaPara 0/1/65535 01000011 01"}));
    QVERIFY(init.at(0).at(1).toBool() && init.at(1).at(1).toBool());
    m_proxy->clearRequests();

    const QMap<QString, std::function<bool()>> ops{
        {"saveToFlash", [&] { return c->saveToFlash(); }},
        {"saveToFactory", [&] { return c->saveToFactory(); }},
        {"closeAdjust", [&] { return c->closeAdjust(); }},
        {"changeCorrectionOn", [&] { return c->changeCorrectionOn(QByteArray("\x03")); }},
        {"recoverToFactory", [&] { return c->recoverToFactory(); }},
        {"recoverToUser", [&] { return c->recoverToUser(); }},
        {"openCorrectSwitch41", [&] { return c->openCorrectSwitch(true, true); }},
        {"openCorrectSwitch00", [&] { return c->openCorrectSwitch(false, true); }},
    };
    QSignalSpy any(c.get(), &SeamDataControl::signal_saveToFlashFinished);
    // An operation missing from the map would yield an empty function, and calling that throws.
    QVERIFY(ops.value(operation)());
    QTRY_COMPARE(requestsTagged(tag).size(), 2);
    QTRY_VERIFY(!c->isBusy());
    for (const FakeRequest &r : requestsTagged(tag)) {
        QCOMPARE(r.tag, tag);
        QCOMPARE(r.address, address);
        QCOMPARE(r.data, data);
        QCOMPARE(r.card, quint16(0xFFFF));
        QCOMPARE(r.deviceType, 1);
        QCOMPARE(r.timeout, 2000);
        QVERIFY(r.write && !r.broadcast);
    }
    QCOMPARE(m_proxy->requests().at(0).port, quint8(0));
    QCOMPARE(m_proxy->requests().at(1).port, quint8(1));
}

void tst_SeamControl::applyOrderAcrossCabinets()
{
    // Three rectangles in cabinet A and in cabinet B, none in C.
    for (int i : {0, 1}) {
        AdjustRectZone *zone = m_model->getAdjustRectZoneList().at(i);
        zone->addAdjustList({new Seam(Seam::LeftBorder, 0, 10, 1.2f), new Seam(Seam::RightBorder, 0, 10, 0.9f),
                             new Seam(Seam::TopBorder, 5, 10, 1.1f)});
    }
    auto c = control();
    c->setAdjustValue(1.0);
    QSignalSpy done(c.get(), &SeamDataControl::signal_applyFinished);
    QVERIFY(c->applyAllSeamData());
    QTRY_COMPARE(done.count(), 1);
    QVERIFY(done.first().at(1).toBool());
    QList<QString> order;
    for (const FakeRequest &r : requestsTagged(QStringLiteral("SetAreaAdjustMatrix"))) {
        const Area a = areaOf(r);
        order << QStringLiteral("%1:%2+%3@%4").arg(a.card).arg(a.x).arg(a.width).arg(a.factor, 0, 16);
        QCOMPARE(r.address, 0x01000024u);
        QCOMPARE(r.data.size(), 45);
        QCOMPARE(r.data.right(4).toHex(), QByteArray("05005800"));
    }
    // The order goes round the cabinets: the first rectangle of A, then of B, then the second of
    // each, and so on. Positions 5..10 on top start one pixel in from the corner, so x = 6 and the
    // width is 6. 0x733 is 0.9 x 2048 and 0x8cc is 1.1 x 2048, both cut.
    QCOMPARE(order, (QList<QString>{"0:0+1@999", "1:0+1@999", "0:63+1@733", "1:63+1@733", "0:6+6@8cc",
                                    "1:6+6@8cc"}));
}

void tst_SeamControl::cornersAndSinglePixels()
{
    AdjustRectZone *zone = m_model->getAdjustRectZoneList().at(0);
    // A top strip with both top corners goes as one area; a lone corner and
    // a one-pixel side stretch go as 1 x 1 areas of their own.
    zone->addAdjustList({new Seam(Seam::TopBorder, 0, 61, 1.1f), new Seam(Seam::LeftTopPos, 0, 0, 1.1f),
                         new Seam(Seam::RightTopPos, 0, 0, 1.1f), new Seam(Seam::LeftBottomPos, 0, 0, 0.5f),
                         new Seam(Seam::LeftBorder, 0, 0, 0.75f), new Seam(Seam::RightBorder, 5, 4, 0.75f)});
    auto c = control();
    // Fills the control's package list, which is read directly here instead of the proxy's log.
    c->getApplySeamAdjustDataPackage(true);
    QStringList built;
    for (PackageBase *p : c->getWrDataPackList()) {
        const QByteArray d = static_cast<PackageRequestWriteData *>(p)->data();
        auto word = [&](int at) { return int(quint8(d[at]) | (quint8(d[at + 1]) << 8)); };
        built << QStringLiteral("%1,%2 %3x%4 @%5").arg(word(1)).arg(word(3)).arg(word(5)).arg(word(7)).arg(word(9));
    }
    QCOMPARE(built, (QStringList{"0,0 64x1 @2252", "0,63 1x1 @1024", "0,1 1x1 @1536"}));
    c->clearWrDataPackList();
    QVERIFY(c->getWrDataPackList().isEmpty());
}

void tst_SeamControl::savedRectanglesCombine()
{
    // The cards hold 1..62 of row 0 at 1.1; a new 20..40 at 0.9 goes out
    // with the saved pieces around it. A write sets the gain of its area:
    // 20..40 gets 0.9, not 0.9 times what the cards held there.
    auto *saved = new CabinetAdjustKeeper(m_cabinets.at(0), nullptr);
    saved->addAdjustReionList({new AdjustRectInfo(QRect(QPoint(1, 0), QPoint(62, 0)), 1.1f)});
    m_keepers << saved;
    m_saved.reset(new SeamAdjustHWDataSaveModel({saved}));
    // Positions 19..39 cover pixels 20..40, as position 0 is the pixel next to the corner.
    m_model->getAdjustRectZoneList().at(0)->addAdjustList({new Seam(Seam::TopBorder, 19, 39, 0.9f)});
    auto c = control();
    c->getApplySeamAdjustDataPackage(true);
    QStringList built;
    for (PackageBase *p : c->getWrDataPackList()) {
        const QByteArray d = static_cast<PackageRequestWriteData *>(p)->data();
        built << QStringLiteral("%1+%2@%3").arg(quint8(d[1])).arg(quint8(d[5])).arg(quint8(d[9]) | (quint8(d[10]) << 8));
    }
    // The saved 1..62 is cut into 1..19 and 41..62, which keep 1.1 (2252) and go first; the new 21
    // pixels follow with 1843.
    QCOMPARE(built, (QStringList{"1+19@2252", "41+22@2252", "20+21@1843"}));
    // Building the packages leaves the saved list as it was, with its one rectangle.
    QCOMPARE(saved->getAdjustRectInfoList().size(), 1);
    c->clearWrDataPackList();
}

void tst_SeamControl::eraseAllPerLink()
{
    m_model->getAdjustRectZoneList().at(0)->addAdjustList({new Seam(Seam::TopBorder, 0, 5, 0.9f)});
    auto c = control();
    QSignalSpy done(c.get(), &SeamDataControl::signal_eraseSeamEffectFinished);
    QVERIFY(c->eraseAllSeamEffect());
    QCOMPARE(c->currentPause(), 737);
    QTRY_COMPARE(done.count(), 1);
    QVERIFY(done.first().at(1).toBool());
    const QList<FakeRequest> erase = requestsTagged(QStringLiteral("eraseAreaAdjustMatrix"));
    QCOMPARE(erase.size(), 3);
    // A and B have the same size and link, so their requests are equal, yet both are sent: the
    // count goes by cabinet.
    QCOMPARE(erase.at(0).data, erase.at(1).data);
    for (const FakeRequest &r : erase) {
        QCOMPARE(r.card, quint16(0xFFFF));
        QCOMPARE(r.data.right(4).toHex(), QByteArray("0500f800"));
        QCOMPARE(areaOf(r).width, 64);
        QCOMPARE(areaOf(r).factor, 0x800);
    }
    QCOMPARE(erase.at(2).port, quint8(1));

    // Erasing the selection sends 1.0 for the targeted lines only.
    m_proxy->clearRequests();
    // The target is separate from the adjusted lines: only the top has one here, yet the right
    // side yields the single request, at x = 63.
    m_model->getAdjustRectZoneList().at(0)->setTargetSeam(Seam::RightBorder, 0, 9);
    QSignalSpy selected(c.get(), &SeamDataControl::signal_eraseSelectSeamEffectFinished);
    QVERIFY(c->eraseSelectSeamEffect());
    QTRY_COMPARE(selected.count(), 1);
    const QList<FakeRequest> sel = requestsTagged(QStringLiteral("eraseSelectSeamEffect"));
    QCOMPARE(sel.size(), 1);
    QCOMPARE(sel.first().data.right(4).toHex(), QByteArray("05005800"));
    QCOMPARE(areaOf(sel.first()).factor, 0x800);
    QCOMPARE(areaOf(sel.first()).x, 63);
}

void tst_SeamControl::restoreAndBackOut()
{
    auto *k = new CabinetAdjustKeeper(m_cabinets.at(2), nullptr);
    k->addAdjustReionList({new AdjustRectInfo(QRect(QPoint(1, 0), QPoint(62, 0)), 1.2f),
                           new AdjustRectInfo(QRect(QPoint(0, 1), QPoint(0, 62)), 0.5f)});
    // Must come before control(), which makes the sent model from this list.
    m_keepers << k;
    auto c = control();
    QSignalSpy restored(c.get(), &SeamDataControl::signal_restoreFinished);
    QVERIFY(c->restoreSentSeamData());
    // Restore records get no wait by area; the pause is 10 here, although the first rectangle has
    // 62 pixels.
    QCOMPARE(c->currentPause(), 10);
    QTRY_COMPARE(restored.count(), 1);
    QSignalSpy backedOut(c.get(), &SeamDataControl::signal_backOutRestoreFinished);
    QVERIFY(c->backoutRestoreSentSeamData());
    QTRY_COMPARE(backedOut.count(), 1);
    QStringList seen;
    for (const FakeRequest &r : m_proxy->requests())
        seen << QStringLiteral("%1 %2/%3 %4 %5").arg(r.tag).arg(r.port).arg(r.card).arg(r.data.size())
                    .arg(QString::fromLatin1(r.data.mid(9, 2).toHex()));
    // Restoring sends the inverse of what was sent: 1.2 gives 1706, bytes aa 06, and 0.5 gives
    // 2.0, which is 4096, bytes 00 10. Backing out sends the factors themselves again, 2457 and
    // 1024. Both go to the cabinet's own card, not to 0xFFFF.
    QCOMPARE(seen, (QStringList{"RestoreAreaAdjustMatrix 1/0 41 aa06", "RestoreAreaAdjustMatrix 1/0 41 0010",
                                "BackOutRestoreAreaAdjustMatrix 1/0 41 9909",
                                "BackOutRestoreAreaAdjustMatrix 1/0 41 0004"}));
    QCOMPARE(areaOf(m_proxy->requests().first()).width, 62);
}

void tst_SeamControl::applyChainPacedAndFailing()
{
    AdjustRectZone *zone = m_model->getAdjustRectZoneList().at(0);
    zone->addAdjustList({new Seam(Seam::LeftBorder, 0, 61, 1.1f), new Seam(Seam::RightBorder, 0, 61, 1.1f),
                         new Seam(Seam::BottomBorder, 2, 5, 1.1f)});
    auto c = control();
    m_proxy->holdWhen(FakeLinkProxy::any());
    QSignalSpy done(c.get(), &SeamDataControl::signal_applyFinished);
    QVERIFY(c->applyAllSeamData());
    // The second request waits for the reply to the first and then for the pause, which is 11 for
    // 62 pixels.
    QCOMPARE(m_proxy->requestCount(), 1);
    QCOMPARE(c->currentPause(), 11);
    m_proxy->releaseHeld();
    QTRY_COMPARE(m_proxy->requestCount(), 2);
    QCOMPARE(c->currentPause(), 11);
    // The second fails: the chain ends at once, the third never leaves.
    m_proxy->releaseHeld(-1, CommResults::timeout, PackageResults::timeOut);
    QTRY_COMPARE(done.count(), 1);
    QVERIFY(!done.first().at(1).toBool());
    QVERIFY(!c->isBusy());
    // Lets some real time pass, so that a third request sent by mistake would show up in the
    // count.
    QTest::qWait(30);
    QCOMPARE(m_proxy->requestCount(), 2);

    // A later apply starts from a fresh list.
    m_proxy->clearRules();
    m_proxy->clearRequests();
    // The seam lines are still in the model, so all three requests go out again from the first.
    QVERIFY(c->applyAllSeamData());
    QTRY_COMPARE(done.count(), 2);
    QVERIFY(done.last().at(1).toBool());
    QCOMPARE(m_proxy->requestCount(), 3);
}

void tst_SeamControl::settleAndFailureOfCommands()
{
    auto c = control();
    QVERIFY(initialized(*c));
    QSignalSpy saved(c.get(), &SeamDataControl::signal_saveToFlashFinished);
    // The report waits for the settle time after the last completion.
    HardwareInteractBase::setTimeScale(0.05);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(c->saveToFlash());
    QTRY_COMPARE(saved.count(), 1);
    // 14000 ms at a scale of 0.05 is 700 ms; the bound leaves some room below that.
    QVERIFY(clock.elapsed() >= 650);
    HardwareInteractBase::setTimeScale(0.001);
    QVERIFY(saved.first().at(1).toBool());

    m_proxy->clearRequests();
    // Both results say ok, but the last value, 3, still makes the request count as failed. Link 0
    // is served first, so link 1 gets no request.
    m_proxy->failWhen([](const FakeRequest &r) { return r.port == 0; }, CommResults::ok, PackageResults::ok, 3);
    QVERIFY(c->saveToFlash());
    QTRY_COMPARE(saved.count(), 2);
    QVERIFY(!saved.last().at(1).toBool());
    QCOMPARE(m_proxy->requestCount(), 1);

    // Loading chains too, and reports from its completions.
    m_proxy->clearRules();
    QSignalSpy loaded(c.get(), &SeamDataControl::signal_recoverToUserFinished);
    QVERIFY(c->recoverToUser());
    QTRY_COMPARE(loaded.count(), 1);
    QVERIFY(loaded.first().at(1).toBool());
}

void tst_SeamControl::settleNeverEndsEarly_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("save to flash") << "saveToFlash";
    QTest::newRow("save to factory") << "saveToFactory";
    QTest::newRow("close") << "closeAdjust";
    QTest::newRow("correction") << "changeCorrectionOn";
}

void tst_SeamControl::settleNeverEndsEarly()
{
    QFETCH(QString, operation);
    auto c = control();
    QVERIFY(initialized(*c));
    // 14000 ms at a twentieth: the report may come later, never sooner.
    const double scale = 0.05;
    const qint64 settleMs = qint64(14000 * scale);
    HardwareInteractBase::setTimeScale(scale);
    // A failing QVERIFY returns at once; the guard puts the fast scale back on that path too, for
    // the tests that follow.
    auto restoreScale = qScopeGuard([] { HardwareInteractBase::setTimeScale(0.001); });
    QSignalSpy flash(c.get(), &SeamDataControl::signal_saveToFlashFinished);
    QSignalSpy factory(c.get(), &SeamDataControl::signal_saveToFactoryFinished);
    QSignalSpy closed(c.get(), &SeamDataControl::signal_closeAdjustFinished);
    QSignalSpy correction(c.get(), &SeamDataControl::signal_correctionOnFinished);
    QElapsedTimer clock;
    // Started before the call, so the measured time includes the sending and cannot come out
    // shorter than the settle time.
    clock.start();
    bool started = false;
    // Each operation reports through a signal of its own, and done points at the spy to wait for.
    // All the spies exist before the call, so no report is missed.
    QSignalSpy *done = nullptr;
    if (operation == "saveToFlash") {
        started = c->saveToFlash();
        done = &flash;
    } else if (operation == "saveToFactory") {
        started = c->saveToFactory();
        done = &factory;
    } else if (operation == "closeAdjust") {
        started = c->closeAdjust();
        done = &closed;
    } else {
        started = c->changeCorrectionOn(QByteArray("\x03"));
        done = &correction;
    }
    QVERIFY(started);
    QVERIFY(done->wait(10 * int(settleMs)));
    const qint64 waited = clock.elapsed();
    QVERIFY2(waited >= settleMs, qPrintable(QStringLiteral("reported after %1 ms").arg(waited)));
    QVERIFY(done->first().at(1).toBool());
}

void tst_SeamControl::refusedHandOvers()
{
    m_model->getAdjustRectZoneList().at(0)->addAdjustList(
        {new Seam(Seam::LeftBorder, 0, 61, 1.1f), new Seam(Seam::RightBorder, 0, 61, 1.1f)});
    auto c = control();
    QSignalSpy done(c.get(), &SeamDataControl::signal_applyFinished);
    m_proxy->refuseWhen(FakeLinkProxy::any(), 1);
    // A refusal of the first request comes back as the return value and no finish signal follows,
    // so a caller that waits for the signal must check the result first.
    QVERIFY(!c->applyAllSeamData());
    QVERIFY(!c->isBusy());
    QTest::qWait(20);
    QCOMPARE(done.count(), 0);

    // A refusal later in the chain (handed over by the timer) ends it with false.
    m_proxy->clearRules();
    m_proxy->clearRequests();
    // Matches the low byte of x at offset 1: 63 is the right side, which goes second. The size is
    // checked first because shorter data has no byte 1.
    m_proxy->refuseWhen([](const FakeRequest &r) { return r.data.size() > 1 && quint8(r.data.at(1)) == 63; });
    QVERIFY(c->applyAllSeamData());
    QTRY_COMPARE(done.count(), 1);
    QVERIFY(!done.first().at(1).toBool());
    QVERIFY(!c->isBusy());
}

void tst_SeamControl::secondOperationWaits()
{
    m_model->getAdjustRectZoneList().at(0)->addAdjustList({new Seam(Seam::LeftBorder, 0, 61, 1.1f)});
    auto c = control();
    QVERIFY(initialized(*c));
    m_proxy->holdWhen(FakeLinkProxy::any(), 1);
    QSignalSpy applied(c.get(), &SeamDataControl::signal_applyFinished);
    QSignalSpy saved(c.get(), &SeamDataControl::signal_saveToFlashFinished);
    QVERIFY(c->applyAllSeamData());
    QVERIFY(c->saveToFlash());
    // The save was accepted but is queued behind the held apply; none of its requests has left
    // yet.
    QCOMPARE(c->waitingCount(), 1);
    QCOMPARE(m_proxy->requestCount(), 1);
    m_proxy->releaseHeld();
    QTRY_COMPARE(saved.count(), 1);
    QCOMPARE(applied.count(), 1);
    const QList<FakeRequest> all = m_proxy->requests();
    QCOMPARE(all.size(), 3);
    QCOMPARE(all.at(0).tag, QStringLiteral("SetAreaAdjustMatrix"));
    QCOMPARE(all.at(1).tag, QStringLiteral("SaveToFlash"));

    // A waiting chain whose first request is refused reports false once.
    m_proxy->clearRequests();
    m_proxy->holdWhen(FakeLinkProxy::any(), 1);
    QVERIFY(c->applyAllSeamData());
    m_proxy->refuseWhen(FakeLinkProxy::tagIs(QStringLiteral("SaveToFactory")));
    QSignalSpy factory(c.get(), &SeamDataControl::signal_saveToFactoryFinished);
    // Returns true because it is only queued. The refusal comes when its turn arrives, so the
    // signal has to carry it.
    QVERIFY(c->saveToFactory());
    m_proxy->releaseHeld();
    QTRY_COMPARE(factory.count(), 1);
    QVERIFY(!factory.first().at(1).toBool());
    QTest::qWait(20);
    QCOMPARE(factory.count(), 1);
}

void tst_SeamControl::lateRepliesChangeNothing()
{
    m_model->getAdjustRectZoneList().at(0)->addAdjustList({new Seam(Seam::LeftBorder, 0, 61, 1.1f)});
    auto c = control();
    QSignalSpy applied(c.get(), &SeamDataControl::signal_applyFinished);
    QVERIFY(c->applyAllSeamData());
    QTRY_COMPARE(applied.count(), 1);
    // A reply of the ended chain, with its token, arriving once more.
    auto *late = new PackageRequestWriteData(Port, 0xFE, 0, 1, 0, 0, 0x0100, 0x0024, 0, 2000,
                                             QStringLiteral("SetAreaAdjustMatrix"), false, QByteArray(45, 0), 45);
    // With this tag and token the package looks like a reply of the apply that has ended. No
    // operation is running, so it must not bring a second report.
    late->setUserToken(reinterpret_cast<void *>(quintptr(1)));
    c->onCompleteRequest(nullptr, late);
    auto *unknown = new PackageRequestWriteData();
    c->onCompleteRequest(nullptr, unknown);
    QTest::qWait(20);
    QCOMPARE(applied.count(), 1);
    QVERIFY(!c->isBusy());
}

void tst_SeamControl::gammaPerLink()
{
    m_proxy->memory().setBytes(SimulatedCardMemory::receiver(Port, 0, 0, 0), 0x05000000, table(1));
    m_proxy->memory().setBytes(SimulatedCardMemory::receiver(Port, 0, 1, 0), 0x05000000, table(2));
    auto c = control();
    QVERIFY(!c->gammaTablesRead());
    QVERIFY(initialized(*c));
    QVERIFY(c->gammaTablesRead());

    QSignalSpy init(c.get(), &SeamDataControl::signal_initializeFinished);
    QSignalSpy recover(c.get(), &SeamDataControl::signal_recoverInitializeFinished);
    QVERIFY(c->writeGamma(true));
    QTRY_COMPARE(m_proxy->requestCount(), 2);
    QTRY_VERIFY(!c->isBusy());
    // A linear write that succeeds does not emit the start signal, so the test waits for idle
    // instead.
    QCOMPARE(init.count(), 0);
    QCOMPARE(m_proxy->requests().at(0).data, SeamDataControl::getGammaTableOne());

    m_proxy->clearRequests();
    QVERIFY(c->recoverInitialize());
    QTRY_COMPARE(recover.count(), 1);
    QVERIFY(recover.first().at(1).toBool());
    // The tables come from the read at the start, although the linear table has been written to
    // the links since.
    QCOMPARE(m_proxy->requests().at(0).data, table(1));
    QCOMPARE(m_proxy->requests().at(0).card, quint16(0xFFFF));
    QCOMPARE(m_proxy->requests().at(1).data, table(2));
    QCOMPARE(m_proxy->requests().at(1).port, quint8(1));

    // A failed linear write reports through the start signal, a failed
    // write-back through its own; the tables stay read.
    m_proxy->failWhen(FakeLinkProxy::tagIs(QStringLiteral("WriteGammaTable")), CommResults::timeout);
    QVERIFY(c->writeGamma(true));
    QTRY_COMPARE(init.count(), 1);
    QVERIFY(!init.first().at(1).toBool());
    QVERIFY(c->writeGamma(false));
    QTRY_COMPARE(recover.count(), 2);
    QVERIFY(!recover.last().at(1).toBool());
    QVERIFY(c->gammaTablesRead());
}

// A start that is refused here neither sends nor reports; the return value is the one sign of it.
// The first check needs a model without seam lines, so it has to stand before the line that adds
// one.
void tst_SeamControl::preconditions()
{
    auto c = control();
    QSignalSpy applied(c.get(), &SeamDataControl::signal_applyFinished);
    QVERIFY(!c->applyAllSeamData()); // no adjusted seam line
    QVERIFY(!c->restoreSentSeamData()); // no sent rectangle
    QVERIFY(!c->saveToFlash());          // no link known yet
    QVERIFY(!c->writeGamma(false));
    // This control has no proxy. The seam line added next makes sure the apply is refused for the
    // missing link and not for an empty model.
    SeamDataControl noLink(m_model.get(), m_sent.get(), m_saved.get(), nullptr);
    m_model->getAdjustRectZoneList().at(0)->addAdjustList({new Seam(Seam::LeftBorder, 0, 61, 1.1f)});
    QVERIFY(!noLink.applyAllSeamData());
    QVERIFY(!noLink.initialize());
    QTest::qWait(10);
    QCOMPARE(applied.count(), 0);
    QCOMPARE(m_proxy->requestCount(), 0);
}

QTEST_MAIN(tst_SeamControl)
#include "tst_seamcontrol.moc"
