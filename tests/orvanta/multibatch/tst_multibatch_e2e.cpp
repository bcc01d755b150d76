/*
 * Runs the adjustment's card commands end to end: one test puts the cards into a neutral state and
 * back, the other sends the correction switch, the coefficient reload and the coefficient save.
 * Commands travel through the rig's proxy to the simulator, and the tests then look into its
 * memory or its frame log as well as at the result signals. Commands finish asynchronously, so
 * each spy is set up before its command starts. The rig is built once for both tests, and the
 * second clears the log in order to count only its own frames.
 */
#include "orvantatestpaths.h"
#include "multibatch/coefadjuestcmd.h"
#include "multibatch/correctionpreprocessingaccessor.h"
#include "multibatch/multibatchsolidcontroller.h"
#include "serverfixture.h"

#include "cabinetinfo.h"
#include "carddecoder.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using namespace CardDecoder;
using Results = QMap<QString, bool>;

// In the neutral-state test the cabinets on sending card 0 have this model and those on card 1
// have 0x6101, so 3D is checked on card 0 alone.
constexpr int Model3D = 0x7777;

// What one output port is seeded with. The gamma is in tenths, so 21 means 2.1, and seed selects
// the byte pattern of the gamma table.
struct PortValues
{
    quint8 device;
    quint8 port;
    quint8 gamma;
    quint8 brightness;
    int seed;
};

// Steps by 5 modulo 256, so seed 1 gives 1, 6, 11 and so on. The seeds used here differ at each
// position, which exposes a table restored to the wrong port.
QByteArray table(int seed)
{
    QByteArray t(1024, '\0');
    for (int i = 0; i < t.size(); ++i)
        t[i] = char((i * 5 + seed) & 0xFF);
    return t;
}

} // namespace

// The multi-batch adjustment's card commands against a simulated controller
// with two sending cards, through the real DeviceServer.
class tst_MultibatchE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void neutralStateAndRestore();
    void switchReloadAndSave();

private:
    CabinetInfo cabinet(quint8 device, quint8 port, quint16 connect, int model) const;

    std::unique_ptr<LinkRig> m_rig;
    // Three output ports whose cards differ in everything the adjustment touches.
    const QList<PortValues> m_ports{{0, 0, 21, 200, 1}, {0, 1, 22, 150, 2}, {1, 0, 23, 90, 3}};
};

void tst_MultibatchE2E::initTestCase()
{
    // Skipping here keeps the tests of this class from running, so no link is opened outside the
    // private namespace.
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    DeviceCapabilityCollection::createInstance(QString(ORVANTA_TEST_DATA_DIR + QStringLiteral("/Devices3D")));
    m_rig.reset(new LinkRig(QStringLiteral("127.0.0.8")));
    QVERIFY(m_rig->start(2, 0x6101, 1024));
    CoefAdjuestCmd::instance()->setProxy(m_rig->proxy());
}

void tst_MultibatchE2E::cleanupTestCase()
{
    // The command object was given the rig's proxy, so it is deleted before the rig that supplies
    // it.
    CoefAdjuestCmd::deleteInstance();
    m_rig.reset();
    DeviceCapabilityCollection::deleteInstance();
}

CabinetInfo tst_MultibatchE2E::cabinet(quint8 device, quint8 port, quint16 connect, int model) const
{
    const DeviceBaseInfo info(model, m_rig->port(), qint8(device), true, 4);
    CabinetInfo cab;
    cab.setDeviceinfo(&info);
    cab.setUnPortID(qint8(port));
    cab.setUnConnectID(connect);
    return cab;
}

void tst_MultibatchE2E::neutralStateAndRestore()
{
    SimEngine *sim = m_rig->engine();
    for (const PortValues &p : m_ports) {
        // Bytes 0 and 1 are the gamma and the global brightness that receivingColour() reports
        // later; the remaining bytes are filler.
        QByteArray parameters(512, '\x40');
        parameters[0] = char(p.gamma);
        parameters[1] = char(p.brightness);
        sim->setMemory(ReceivingCard, p.device, p.port, 0, ParameterBlock, parameters);
        sim->setMemory(ReceivingCard, p.device, p.port, 0, GammaTable, table(p.seed));
    }
    // Sending card 0 has 3D on and HD mode 2; card 1 (no 3D in its model) mode 3.
    sim->setMemory(SendingCard, 0, 0, 0, StateSpace3D, QByteArray(1, char(0xA8)));
    sim->setMemory(SendingCard, 0, 0, 0, HighDefinition, QByteArray(1, char(2)));
    sim->setMemory(SendingCard, 1, 0, 0, HighDefinition, QByteArray(1, char(3)));

    QMap<QString, QList<CabinetInfo>> screens;
    // Two cabinets share port 0 of card 0 and a third sits on port 1, so the accessor meets the
    // same port twice within a screen.
    screens.insert(QStringLiteral("left"), {cabinet(0, 0, 0, Model3D), cabinet(0, 0, 1, Model3D),
                                            cabinet(0, 1, 0, Model3D)});
    screens.insert(QStringLiteral("right"), {cabinet(1, 0, 0, 0x6101), cabinet(1, 0, 1, 0x6101)});
    CorrectionPreprocessingAccessor accessor(screens, m_rig->proxy());

    QSignalSpy entered(&accessor, &CorrectionPreprocessingAccessor::signal_enterCorrectionPreprocessing);
    accessor.EnterCorrectionPreprocessing();
    QVERIFY(entered.wait(30000));
    QCOMPARE(entered.first().first().value<Results>(),
             (Results{{QStringLiteral("left"), true}, {QStringLiteral("right"), true}}));

    // Gamma 1.0 at full brightness, and the linear table: entry j is j in
    // both bytes.
    QVector<int> linear(256);
    // For example, entry 128 is 128 x 257 = 0x8080.
    for (int j = 0; j < 256; ++j)
        linear[j] = j * 0x101;
    for (const PortValues &p : m_ports) {
        // No cabinet above has card number 9. Checking it along with card 0 shows that the
        // settings reach the port as a whole and not just the listed cabinets.
        for (quint16 card : {quint16(0), quint16(9)}) {
            const ReceivingColour held = receivingColour(sim, p.device, p.port, card);
            QCOMPARE(held.gammaTenths, 10);
            QCOMPARE(held.global, 255);
            QCOMPARE(tableDifference(gammaTable(sim, p.device, p.port, card), linear), QStringLiteral("same"));
        }
    }
    QCOMPARE(sim->memory(SendingCard, 0, 0, 0, StateSpace3D, 1), QByteArray(1, '\0'));
    // Both sending cards end in mode 5 although they started in 2 and 3, so the old modes can only
    // come back from what was saved on entry.
    QCOMPARE(sim->memory(SendingCard, 0, 0, 0, HighDefinition, 1), QByteArray(1, char(5)));
    QCOMPARE(sim->memory(SendingCard, 1, 0, 0, HighDefinition, 1), QByteArray(1, char(5)));

    QSignalSpy left(&accessor, &CorrectionPreprocessingAccessor::signal_exitCorrectionProcessing);
    // The accessor is not told what to restore. It has to use the values it read while entering,
    // so the same object must serve both calls.
    accessor.ExitCorrectionProcessing();
    QVERIFY(left.wait(30000));
    QCOMPARE(left.first().first().value<Results>(),
             (Results{{QStringLiteral("left"), true}, {QStringLiteral("right"), true}}));
    for (const PortValues &p : m_ports) {
        for (quint16 card : {quint16(0), quint16(9)}) {
            const ReceivingColour held = receivingColour(sim, p.device, p.port, card);
            QCOMPARE(held.gammaTenths, int(p.gamma));
            QCOMPARE(held.global, int(p.brightness));
            QCOMPARE(sim->memory(ReceivingCard, p.device, p.port, card, GammaTable, 1024), table(p.seed));
        }
    }
    QCOMPARE(sim->memory(SendingCard, 0, 0, 0, StateSpace3D, 1), QByteArray(1, char(0xA8)));
    QCOMPARE(sim->memory(SendingCard, 0, 0, 0, HighDefinition, 1), QByteArray(1, char(2)));
    QCOMPARE(sim->memory(SendingCard, 1, 0, 0, HighDefinition, 1), QByteArray(1, char(3)));
}

void tst_MultibatchE2E::switchReloadAndSave()
{
    SimEngine *sim = m_rig->engine();
    sim->clearLog();
    QList<PortInfo *> ports;
    for (const PortValues &p : m_ports) {
        auto *record = new PortInfo;
        record->setCommPortName(m_rig->port());
        record->setDeviceID(qint8(p.device));
        record->setPortIndex(p.port);
        ports << record;
    }
    CoefAdjuestCmd *cmd = CoefAdjuestCmd::instance();
    QSignalSpy switched(cmd, &CoefAdjuestCmd::signal_notifyCorrectionSwitchResult);
    QSignalSpy reloaded(cmd, &CoefAdjuestCmd::signal_notifyReloadCoefsResult);
    cmd->setHWCorrectionSwitchState(ports, true, CoefAdjuestCmd::BrightnessCorrect);
    cmd->reLoadCoef(ports);
    // Both commands are started back to back and may report in either order, so the wait is for
    // the sum of their signals.
    QTRY_COMPARE_WITH_TIMEOUT(switched.size() + reloaded.size(), 2, 30000);
    QCOMPARE(switched.first().first().toBool(), true);
    QCOMPARE(reloaded.first().first().toBool(), true);

    QList<CabinetInfo *> cabinets;
    CabinetInfo a = cabinet(0, 0, 0, 0x6101);
    CabinetInfo b = cabinet(1, 0, 3, 0x6101);
    cabinets << &a << &b;
    Multibatchsolidcontroller solid(m_rig->proxy());
    solid.setListDeviceBase(cabinets);
    QSignalSpy saved(&solid, &Multibatchsolidcontroller::signal_completedSaveScanBoardParameters);
    solid.saveParasToHW();
    QVERIFY(saved.wait(30000));
    QCOMPARE(saved.first().at(1).toBool(), true);

    int corrections = 0;
    QList<QPair<int, int>> reloads;
    int saves = 0;
    for (const SimFrame &f : sim->frames()) {
        // The totals below count frames with op 1 only; other traffic in the log is passed over.
        if (f.op != 1)
            continue;
        if (f.address == CorrectionSwitch) {
            // Each listed port causes one switch frame, three in all, yet the frame is addressed
            // to 0xFF, 0xFF and 0xFFFF and not to that port.
            ++corrections;
            QCOMPARE(f.data, QByteArray(1, char(0x03)));
            QCOMPARE(int(f.dest), 0xFF);
            QCOMPARE(int(f.port), 0xFF);
            QCOMPARE(int(f.card), 0xFFFF);
        } else if (f.address == CoefficientReload) {
            QCOMPARE(f.data, QByteArray(1, '\0'));
            QCOMPARE(int(f.card), 0xFFFF);
            // A reload names its own sending card and port, though not a single receiving card,
            // and the frames must follow the order of the port list.
            reloads << qMakePair(int(f.dest), int(f.port));
        } else if (f.address == CoefficientSave) {
            ++saves;
            QCOMPARE(f.data, QByteArray(1, '\0'));
            QCOMPARE(int(f.dest), 0xFF);
        }
    }
    QCOMPARE(corrections, 3);
    QCOMPARE(reloads, (QList<QPair<int, int>>{{0, 0}, {0, 1}, {1, 0}}));
    QCOMPARE(saves, 1); // both cabinets on one link
    // The test owns the port records and keeps them until both commands have reported and the
    // frames have been checked.
    qDeleteAll(ports);
}

QTEST_GUILESS_MAIN(tst_MultibatchE2E)
#include "tst_multibatch_e2e.moc"
