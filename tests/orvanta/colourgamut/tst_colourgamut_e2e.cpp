/*
 * Drives the colour gamut panel and dialog by mouse clicks and checks what arrives in the memory
 * and frame log of a simulated controller. One LinkRig is started before the tests and shared by
 * them, while the message box watcher is renewed for each test. A test builds its targets, acts on
 * the widget, waits for the completion signal, then compares card memory with expected bytes and
 * logged writes with expected addresses. The target objects are released in cleanup, after the
 * widgets local to the test are gone.
 */
#include "orvantatestpaths.h"
#include "colourgamut/colorrestorecalcultor.h"
#include "colourgamut/colourgamutaccessor.h"
#include "colourgamut/colourgamutdialog.h"
#include "colourgamut/colourgamutwidget.h"
#include "colourgamut/multifunctionbutton.h"
#include "gamuttesthelpers.h"
#include "serverfixture.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "dialogprocessing.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr quint32 RecordRegister = 0x02000130;
constexpr quint32 BlockRegister = 0x12009000;
constexpr quint32 SaveRegister = 0x01000011;
// Switch byte 02 (on), then nine matrix bytes in rows of three: 108 51 7, 3 169 3 and 1 7 75, so
// 0x6c is 108 and 0xa9 is 169.
const QByteArray PalOn = QByteArray::fromHex("026c330703a90301074b");

struct Card
{
    quint8 dest;
    quint8 port;
    quint16 card;
};

} // namespace

// The colour gamut panel and dialog against a simulated controller with
// two sending cards, through the real DeviceServer.
class tst_ColourGamutE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void panelPresetReachesExactlyTheTargets();
    void dialogReadBackWritesAndSaves();

private:
    CabinetInfo *cabinet(quint8 device, quint8 port, quint16 connect);
    QList<SimFrame> writesTo(quint32 address) const;

    std::unique_ptr<LinkRig> m_rig;
    QTemporaryDir m_home;
    std::unique_ptr<BoxWatcher> m_boxes;
    QList<CabinetInfo *> m_cabinets;
    QList<DeviceBaseInfo *> m_devices;
    QList<PortInfo *> m_ports;
};

void tst_ColourGamutE2E::initTestCase()
{
    // A skip here keeps the test functions from running, but cleanupTestCase still runs and must
    // cope with m_rig being null.
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QVERIFY(m_home.isValid());
    // On Linux, QStandardPaths derives data paths from this variable and the application name, so
    // files stored there land in the temporary directory and not in the user's home.
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("share")).toUtf8());
    QCoreApplication::setApplicationName(QStringLiteral("gamute2e"));
    ColourGamutDialog::setDefaultPrimariesPath(COLOURGAMUT_DEFAULT_PRIMARIES);
    m_rig.reset(new LinkRig(QStringLiteral("127.0.0.9")));
    QVERIFY(m_rig->start(2, 0x6101, 1024));
}

void tst_ColourGamutE2E::cleanupTestCase()
{
    m_rig.reset();
}

void tst_ColourGamutE2E::init()
{
    // Empties the frame log but not the card memory, which lasts as long as the rig. A new test
    // must therefore not assume that cards written by an earlier one are blank again.
    m_rig->engine()->clearLog();
    m_boxes.reset(new BoxWatcher);
}

void tst_ColourGamutE2E::cleanup()
{
    m_boxes.reset();
    qDeleteAll(m_cabinets);
    qDeleteAll(m_devices);
    qDeleteAll(m_ports);
    m_cabinets.clear();
    m_devices.clear();
    m_ports.clear();
}

// Makes an online cabinet at the given sending card, port and position. The fixture owns it and
// deletes it in cleanup, so callers must not delete it.
CabinetInfo *tst_ColourGamutE2E::cabinet(quint8 device, quint8 port, quint16 connect)
{
    const DeviceBaseInfo info(0x6101, m_rig->port(), qint8(device), true, 4);
    auto *cab = new CabinetInfo;
    cab->setDeviceinfo(&info);
    cab->setUnPortID(qint8(port));
    cab->setUnConnectID(connect);
    cab->setToOnLine(true);
    m_cabinets << cab;
    return cab;
}

QList<SimFrame> tst_ColourGamutE2E::writesTo(quint32 address) const
{
    QList<SimFrame> out;
    for (const SimFrame &f : m_rig->engine()->frames()) {
        // Op 1 marks a write. Frames stay in logged order, which the first() and index checks in
        // the tests depend on.
        if (f.op == 1 && f.address == address)
            out << f;
    }
    return out;
}

void tst_ColourGamutE2E::panelPresetReachesExactlyTheTargets()
{
    SimEngine *sim = m_rig->engine();
    // Sending card 1 whole, port 1 of sending card 0 whole, cabinet 3 on port 0.
    m_devices << new DeviceBaseInfo(0x6101, m_rig->port(), 1, true, 4);
    m_ports << new PortInfo(0x6101, m_rig->port(), 0, true, 4, 1);
    ColourGamutWidget panel(nullptr, m_rig->proxy());
    panel.setColorAdjustDevList(m_devices);
    panel.setColorAdjustPortList(m_ports);
    panel.setColorAdjustCabList({cabinet(0, 0, 3)});
    panel.setCurrScreenName(QStringLiteral("S"));
    panel.initAddColorRestorInfo();
    panel.show();
    // The spy must exist before the click. wait() counts new emissions alone, so this also relies
    // on the signal coming from the event loop and not from within the click.
    QSignalSpy switched(&panel, &ColourGamutWidget::signal_sendColorSwitch);
    QTest::mouseClick(panel.presetButtonGroup()->button(1), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    QVERIFY(switched.wait(15000));
    QCOMPARE(switched.first().first().toBool(), true);
    QVERIFY(m_boxes->texts.isEmpty());

    // Two samples under the whole sending card, two under the whole port, and the single cabinet.
    // The next list holds neighbours that must stay zero, such as position 4 beside cabinet 3.
    const QList<Card> addressed{{1, 0, 0}, {1, 3, 9}, {0, 1, 0}, {0, 1, 7}, {0, 0, 3}};
    for (const Card &c : addressed) {
        QCOMPARE(sim->memory(1, c.dest, c.port, c.card, RecordRegister, 10), PalOn);
        const QByteArray block = sim->memory(1, c.dest, c.port, c.card, BlockRegister, 256);
        QCOMPARE(block.left(5), QByteArray::fromHex("4763096d00"));
        QCOMPARE(block.mid(64, 6), QByteArray::fromHex("6c0033000700"));
    }
    for (const Card &c : QList<Card>{{0, 0, 0}, {0, 0, 4}, {0, 2, 0}})
        QCOMPARE(sim->memory(1, c.dest, c.port, c.card, RecordRegister, 10), QByteArray(10, '\0'));
    // One frame per target, not per card reached: a whole sending card is a single write with port
    // 0xFF and card 0xFFFF.
    QCOMPARE(writesTo(RecordRegister).size(), 3);
    QCOMPARE(writesTo(BlockRegister).size(), 3);
    const SimFrame whole = writesTo(RecordRegister).first();
    QCOMPARE(std::make_tuple(int(whole.dest), int(whole.port), int(whole.card)), std::make_tuple(1, 0xFF, 0xFFFF));

    // "不启用" sends the same matrix with the switch off.
    QTest::mouseClick(panel.presetButtonGroup()->button(0), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    QVERIFY(switched.wait(15000));
    QCOMPARE(switched.last().first().toBool(), false);
    // Off changes the first byte from 02 to FF; the nine matrix bytes stay as they were.
    QCOMPARE(sim->memory(1, 0, 0, 3, RecordRegister, 10), QByteArray(1, char(0xFF)) + PalOn.mid(1));
}

void tst_ColourGamutE2E::dialogReadBackWritesAndSaves()
{
    SimEngine *sim = m_rig->engine();
    // The card at sending card 1, port 2, position 4 holds an NTSC correction.
    ColorRestoreInfo info;
    InherentRGBCIE::fillPresetOriginal(info.getOrigannalCIE());
    InherentRGBCIE::fillPresetTarget(RGBCIEType::NTSC, info.getTargetCIE());
    info.setRGBCIEType(RGBCIEType::NTSC);
    QList<quint16> matrix;
    QVERIFY(ColorRestoreCalcultor::adjustMatrixFor(info.getOrigannalCIE(), info.getTargetCIE(), &matrix));
    info.setLsAdjustMatrix(matrix);
    // Switch byte 01 does not count as on, so the 02 found later proves that the dialog wrote the
    // record itself.
    sim->setMemory(1, 1, 2, 4, RecordRegister, QByteArray(1, char(0x01)));
    sim->setMemory(1, 1, 2, 4, BlockRegister, ColourGamutAccessor::packColorRestoreInfoData(&info));
    sim->clearLog();

    // The offline cabinet stands first in the selection, so reading has to pass over it to reach
    // source. Writes and saves go to the other list, source and other; sending card 0 in the
    // device list adds no target.
    CabinetInfo *offline = cabinet(0, 0, 1);
    offline->setToOnLine(false);
    CabinetInfo *source = cabinet(1, 2, 4);
    CabinetInfo *other = cabinet(0, 1, 2);
    m_devices << new DeviceBaseInfo(0x6101, m_rig->port(), 0, true, 4);

    ColourGamutDialog dialog(nullptr, m_rig->proxy());
    dialog.setColorAdjustCabList({source, other});
    dialog.setColorSelectCabList({offline, source});
    dialog.setCurrScreenName(QStringLiteral("S"));
    dialog.setDeviceList(m_devices);
    QSignalSpy switched(&dialog, &ColourGamutDialog::signal_sendColorSwitch);
    dialog.show();
    // Starts the read-back. The check that follows polls the count, so it would also accept a
    // signal sent before initData returns.
    dialog.initData();
    QTRY_COMPARE_WITH_TIMEOUT(switched.size(), 1, 15000);
    QVERIFY(!dialog.processingDialog()->isVisible());
    QVERIFY(m_boxes->texts.isEmpty());

    // Read from the first online selected cabinet, at its own address.
    QList<SimFrame> reads;
    for (const SimFrame &f : sim->frames()) {
        if (f.op != 1)
            reads << f;
    }
    // One read for the switch and one for the block, with no further cabinet asked.
    QCOMPARE(reads.size(), 2);
    for (const SimFrame &f : reads)
        QCOMPARE(std::make_tuple(int(f.dest), int(f.port), int(f.card)), std::make_tuple(1, 2, 4));
    QCOMPARE(dialog.targetType(), RGBCIEType::NTSC);
    QCOMPARE(dialog.targetGamut()->getGLed()->Cx(), 0.21);

    // The read-back ends with the correction switched on and written back.
    const QByteArray record = sim->memory(1, 0, 1, 2, RecordRegister, 10);
    QCOMPARE(record.at(0), char(0x02));
    QCOMPARE(sim->memory(1, 1, 2, 4, RecordRegister, 10), record);
    QCOMPARE(uchar(sim->memory(1, 0, 1, 2, BlockRegister, 256).at(4)), uchar(0x01));

    // Saving: one 0x01000011 = 00 per target.
    sim->clearLog();
    QSignalSpy status(&dialog, &ColourGamutDialog::signal_notifyToStatusBar);
    QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
    QVERIFY(status.wait(15000));
    QCOMPARE(status.first().at(1).toBool(), true);
    const QList<SimFrame> saves = writesTo(SaveRegister);
    QCOMPARE(saves.size(), 2);
    for (const SimFrame &f : saves)
        QCOMPARE(f.data, QByteArray(1, '\0'));
    // Saves follow the order of the adjust list: source first, then other.
    QCOMPARE(std::make_tuple(int(saves[0].dest), int(saves[0].port), int(saves[0].card)), std::make_tuple(1, 2, 4));
    QCOMPARE(std::make_tuple(int(saves[1].dest), int(saves[1].port), int(saves[1].card)), std::make_tuple(0, 1, 2));
    QVERIFY(!dialog.processingDialog()->isVisible());
}

QTEST_MAIN(tst_ColourGamutE2E)
#include "tst_colourgamut_e2e.moc"
