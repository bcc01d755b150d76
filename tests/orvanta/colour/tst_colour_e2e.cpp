// The colour page end to end: the real DeviceServer beside two simulated
// controllers, in a network namespace of its own. A screen covers some of
// the cards; brightness, gamma, colour temperature, gain and the test
// pattern land in the controllers' memory for exactly the chosen cards.
#include "orvantatestpaths.h"
#include "serverlaunch.h"
#include "scenefixture.h"

#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "colour/customadjustgain.h"

#include "adapter/devicedataadapter.h"
#include "adapter/devicepropertydata.h"
#include "editor/cabinetcontrol.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/mainwindow.h"
#include "panels/advancedsettingsdialog.h"

#include "cabinetinfo.h"
#include "carddecoder.h"
#include "comboboxex.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "elidingcontrols.h"
#include "gaincaculatoraccessor.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "tablewidgetex.h"
#include "resultdata.h"
#include "simcontroller.h"
#include "singleinstance.h"
#include "systemconfigloader.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr quint8 Receiver = CardDecoder::ReceivingCard;
constexpr int NetModel = 0x6101;
constexpr quint32 CardBlock = CardDecoder::ParameterBlock; // gamma, brightness, red, green, blue
constexpr quint32 GainRegister = CardDecoder::GainImage;   // the chip's register image
constexpr quint32 SelfTestRegister = CardDecoder::SelfTest;
// The cards' driver chip, the MBI5042B, whose layout the decoder knows.
constexpr int GainChip = 0x1A;
constexpr quint32 CorrectionRegister = 0x02000051;
constexpr quint8 Sender = 0;
constexpr quint32 EdidRegister = 0x08000000;

struct Card
{
    int controller; // 0: A, 1: B
    quint8 port;
    quint16 index;
};

DeviceCapability *capability(int model)
{
    auto *c = new DeviceCapability;
    c->ModelID = quint16(model);
    c->m_sendProperty->setNetCount(2);
    return c;
}

void release(SliderEx *slider)
{
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(2, 2));
}

void typeInto(QAbstractSpinBox *box, const QString &text)
{
    box->setFocus();
    QLineEdit *edit = box->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(box, Qt::Key_Enter);
}

} // namespace

class TestColourE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void wholeScreenTargets();
    void brightnessGammaAndColourTemperature();
    void selectedCardGain();
    void correctionTypeOfTheSelectedCard();
    void testPatternReachesEveryCard();
    void edidWhoseClockDoesNotFitIsRefusedWithItsReason();

private:
    QByteArray block(const Card &card, int length = 6);
    SimEngine *engine(int controller) { return controller == 0 ? m_a->engine() : m_b->engine(); }
    DeviceBaseInfo *listed(const QString &port);

    QTemporaryDir m_dir;
    std::unique_ptr<SimControllerThread> m_a;
    std::unique_ptr<SimControllerThread> m_b;
    DeviceDataAdapter *m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ScreenEditorArea> m_editor;
    ColourTab *m_tab = nullptr;
    QList<DeviceBaseInfo *> m_devices;
    // On the screen: A port 0 card 0, A port 1 card 0 (the whole port), B
    // port 0 card 0 (the whole device). Not on it: A port 0 card 1.
    const QList<Card> m_chosen{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    const Card m_other{0, 0, 1};
    QList<CabinetControl *> m_items;
};

QByteArray TestColourE2E::block(const Card &card, int length)
{
    return engine(card.controller)->memory(Receiver, 0, card.port, card.index, CardBlock, length);
}

DeviceBaseInfo *TestColourE2E::listed(const QString &port)
{
    for (int i = 0; i < m_adapter->deviceCount(); ++i) {
        if (m_adapter->getRefreshDeviceInfoByIndex(i)->getCommPortName() == port)
            return m_adapter->getRefreshDeviceInfoByIndex(i);
    }
    return nullptr;
}

void TestColourE2E::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QVERIFY(m_dir.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    qRegisterMetaType<DeviceBaseInfo *>();
    qRegisterMetaType<ResultDataOfDevice *>();
    QVERIFY(SystemConfigLoader::getInstance()->LoadFromFile(QStringLiteral("config.cfg"), m_dir.path()));

    SimOptions options;
    options.udp = true;
    options.address = QHostAddress(QStringLiteral("127.0.0.2"));
    m_a.reset(new SimControllerThread);
    QVERIFY(m_a->start(options));
    options.address = QHostAddress(QStringLiteral("127.0.0.3"));
    m_b.reset(new SimControllerThread);
    QVERIFY(m_b->start(options));
    m_a->engine()->setCascade(1, NetModel, 1024);
    m_b->engine()->setCascade(1, NetModel, 1024);
    m_a->engine()->setReceiverCards(0, 0, 2);
    m_a->engine()->setReceiverCards(0, 1, 1);
    m_b->engine()->setReceiverCards(0, 0, 1);

    // Every card starts at brightness 10, gamma 20 and 100 for red, green,
    // blue; card A 0-0 carries a driver chip with a gain table.
    QByteArray start(512, '\0');
    start[0] = char(20);
    start[1] = char(10);
    start[2] = start[3] = start[4] = char(100);
    for (const Card &card : m_chosen + QList<Card>{m_other})
        engine(card.controller)->setMemory(Receiver, 0, card.port, card.index, CardBlock, start);
    // The chip and its colour words, at the lowest step, as the parameter
    // block keeps them.
    QByteArray withChip = start;
    withChip[12] = char(GainChip);
    withChip.replace(141, 8, CardDecoder::chipGainImage(GainChip, 0, 0, 0, 0).mid(3));
    m_a->engine()->setMemory(Receiver, 0, 0, 0, CardBlock, withChip);

    DeviceDataAdapter::setTimeScale(0.05);
    m_adapter = DeviceDataAdapter::getInstance();
    m_adapter->setServerLauncher([](const QString &program) { return ServerLaunch::launchServer(program); });
    QMap<int, DeviceCapability *> caps;
    caps.insert(NetModel, capability(NetModel));
    m_adapter->SetDeviceCapability(caps);
    qDeleteAll(caps);
    QVERIFY(m_adapter->Init(QString(ORVANTA_BIN_DIR + QStringLiteral("/DeviceServer"))));

    const QString portA = m_a->controller()->networkPortName();
    const QString portB = m_b->controller()->networkPortName();
    bool both = false;
    for (int attempt = 0; attempt < 4 && !both; ++attempt) {
        both = QTest::qWaitFor(
            [this, &portA, &portB] {
                QList<DeviceBaseInfo *> devices;
                m_adapter->GetSendDeviceList(&devices); // takes the server's list over
                qDeleteAll(devices);
                return listed(portA) && listed(portB);
            },
            6000);
        if (!both)
            m_adapter->ReconnectDevice();
    }
    QVERIFY(both);
    QSignalSpy all(m_adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    QCOMPARE(m_adapter->UpdateDeviceInfo(), 0);
    QVERIFY(all.wait(30000));
    m_devices = {listed(portA), listed(portB)};

    // The window, one screen with the three chosen cards, and the colour page.
    m_window.reset(new MainWindow(nullptr));
    m_window->setStatusTimeoutMs(60000);
    m_editor.reset(new ScreenEditorArea(m_window->screenTabWidget()));
    m_editor->addScreen(1, QString(), QStringLiteral("屏幕 1"));
    ScreenScene *scene = m_editor->currentView()->scene();
    for (int i = 0; i < m_chosen.size(); ++i) {
        const Card &card = m_chosen.at(i);
        CabinetControl *item = placeWiredCabinet(scene, QPointF(128 * i, 0), card.port, card.index,
                                                 card.controller == 0 ? portA : portB);
        item->cabinetInfo()->getDeviceInfo()->setDevModelID(NetModel);
        item->cabinetInfo()->setToOnLine(true);
        m_items << item;
    }
    m_tab = new ColourTab(m_window.get(), m_editor.get(), [this] { return m_devices; }, m_adapter, m_dir.path());
    m_window->setUiVisible(true);
    m_tab->setAllSenderIsOnline(true);
    m_window->setColorTableVisible(true);
    m_tab->setColorAdjustMode(scene);
}

void TestColourE2E::cleanupTestCase()
{
    // As in the program: the window (and the colour page with it) goes
    // before the editor. Closing it takes the focus off the typed boxes, whose
    // write still reads the chosen cabinets of the editor's screen.
    m_tab = nullptr;
    m_window.reset();
    m_editor.reset();
    DeviceDataAdapter::deleteInstance();
    m_adapter = nullptr;
    SingleInstance::requestQuit(ServerLaunch::ServerKey, 10000);
    m_b.reset();
    m_a.reset();
    DeviceDataAdapter::setTimeScale(1.0);
}

void TestColourE2E::wholeScreenTargets()
{
    // B's only card is on the screen: B whole. A's port 1 is whole; of its
    // port 0 only card 0 is on the screen.
    QCOMPARE(m_tab->deviceTargets(), QList<DeviceBaseInfo *>{m_devices.at(1)});
    QCOMPARE(m_tab->portTargets().size(), 1);
    QCOMPARE(m_tab->portTargets().first()->getCommPortName(), m_devices.at(0)->getCommPortName());
    QCOMPARE(int(m_tab->portTargets().first()->getPortIndex()), 1);
    QCOMPARE(m_tab->cabinetTargets(), QList<CabinetInfo *>{m_items.first()->cabinetInfo()});
}

void TestColourE2E::brightnessGammaAndColourTemperature()
{
    ColorAdjustFrame *panel = m_tab->colourPanel();
    const QByteArray other = block(m_other);

    panel->brightnessSlider()->setValue(77);
    release(panel->brightnessSlider());
    for (const Card &card : m_chosen)
        QTRY_COMPARE_WITH_TIMEOUT(int(quint8(block(card).at(1))), 77, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->statusLabel()->text(), QStringLiteral("设置全局亮度-成功！"), 10000);

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->rightTabWidget()->setCurrentIndex(1);
    typeInto(panel->gammaSpinBox(), QStringLiteral("2.5"));
    for (const Card &card : m_chosen)
        QTRY_COMPARE_WITH_TIMEOUT(int(quint8(block(card).at(0))), 25, 10000);

    panel->colorTempSlider()->setValue(4000);
    release(panel->colorTempSlider());
    for (const Card &card : m_chosen) {
        QTRY_COMPARE_WITH_TIMEOUT(block(card).mid(2, 3), QByteArray::fromHex("fed26e"), 10000); // 254, 210, 110
    }
    QCOMPARE(block(m_other), other);
}

void TestColourE2E::selectedCardGain()
{
    // Select card A 0-0 alone and leave the whole screen.
    ScreenScene *scene = m_editor->currentView()->scene();
    scene->clearSelection();
    m_items.first()->setSelected(true);
    m_tab->colourPanel()->screenAdjustCheckBox()->setChecked(false);
    QCOMPARE(m_tab->cabinetTargets(), QList<CabinetInfo *>{m_items.first()->cabinetInfo()});
    QVERIFY(m_tab->deviceTargets().isEmpty());
    QVERIFY(m_tab->portTargets().isEmpty());

    // The card's chip gives the gain panel its steps; the last step goes out.
    CustomAdjustGain *gain = m_tab->gainPanel();
    QTRY_COMPARE(gain->chipType(), GainChip);
    const QByteArray before = m_a->engine()->memory(Receiver, 0, 1, 0, GainRegister, 11);
    SliderEx *red = gain->slider(CustomAdjustGain::Red);
    red->setValue(red->maximum());
    release(red);
    // The chip's image of the new red code and the card's green and blue.
    QCOMPARE(red->maximum(), 63);
    const QByteArray image = CardDecoder::chipGainImage(GainChip, 63, 0, 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_a->engine()->memory(Receiver, 0, 0, 0, GainRegister, image.size()).toHex(),
                              image.toHex(), 10000);
    // The card of the other port kept its image.
    QCOMPARE(m_a->engine()->memory(Receiver, 0, 1, 0, GainRegister, 11), before);
}

void TestColourE2E::correctionTypeOfTheSelectedCard()
{
    // Still card A 0-0 alone: brightness correction writes code 3 to it.
    QCOMPARE(m_tab->cabinetTargets(), QList<CabinetInfo *>{m_items.first()->cabinetInfo()});
    const QByteArray other = m_a->engine()->memory(Receiver, 0, 1, 0, CorrectionRegister, 1);
    m_tab->correctionComboBox()->setCurrentIndex(2);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->statusLabel()->text(), QStringLiteral("切换校正类型成功！"), 10000);
    QCOMPARE(m_a->engine()->memory(Receiver, 0, 0, 0, CorrectionRegister, 1), QByteArray(1, char(3)));
    QCOMPARE(m_a->engine()->memory(Receiver, 0, 1, 0, CorrectionRegister, 1), other);
    // The adapter's record of the card follows.
    const DevicePropertyData *record = m_adapter->GetDevicePropertyData(
        DeviceDataAdapter::GetDevicePropertyDataKey(m_devices.first()->getCommPortName(), 0));
    QVERIFY(record);
    QCOMPARE(record->m_colorParams.value(QStringLiteral("0-0")).correctionType, 3);
}

void TestColourE2E::testPatternReachesEveryCard()
{
    // Red: every card of every device, whatever the colour targets.
    QVERIFY(m_tab->testPattern(1));
    for (const Card &card : m_chosen + QList<Card>{m_other}) {
        QTRY_COMPARE_WITH_TIMEOUT(
            int(quint8(engine(card.controller)->memory(Receiver, 0, card.port, card.index, SelfTestRegister, 1).at(0))), 2,
            10000);
    }
}

void TestColourE2E::edidWhoseClockDoesNotFitIsRefusedWithItsReason()
{
    // The card's EDID: 1920 x 1080 with 280 x 45 blanking at 148.5 MHz.
    QByteArray edid(256, '\0');
    const QByteArray timing = QByteArray::fromHex("023a801871382d40");
    edid.replace(54, timing.size(), timing);
    SimEngine *sim = m_a->engine();
    sim->setMemory(Sender, 0, 0, 0, EdidRegister, edid);
    sim->clearLog();

    DeviceCapability attributes;
    attributes.m_inputProperty->ManualSwitchInput = true;
    attributes.m_inputProperty->SetInput = true;
    attributes.m_inputProperty->Databit8 = true;
    attributes.m_hdmiInput->Number = 1;
    AdvancedSettingsDialog dialog;
    dialog.setDeviceAttribute(&attributes);
    dialog.setCurrentDeviceInfo(m_devices.first());
    dialog.setIsOnline(true);
    dialog.sourceTypeBox()->setCurrentText(QStringLiteral("HDMI"));
    dialog.resolutionBox()->setCurrentText(QStringLiteral("3840x2160"));
    dialog.refreshRateBox()->setCurrentText(QStringLiteral("120"));
    QCOMPARE(dialog.resolutionBox()->currentText(), QStringLiteral("3840x2160"));
    QCOMPARE(dialog.refreshRateBox()->currentText(), QStringLiteral("120"));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);

    // Totals with the card's blanking times the rate, in 10 kHz: above 0xFFFF.
    const qint64 clock = qint64(3840 + 280) * (2160 + 45) * 120 / 10000;
    QVERIFY(clock > 0xFFFF);
    const QString mhz = QString::number(clock / 100) + QLatin1Char('.')
                        + QStringLiteral("%1").arg(clock % 100, 2, 10, QLatin1Char('0'));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->statusLabel()->text(),
                              QStringLiteral("发送EDID-失败！所选分辨率和刷新率的像素时钟%1MHz超出EDID可写的最大值"
                                             "655.35MHz，请降低刷新率或分辨率后重试")
                                  .arg(mhz),
                              10000);
    // The EDID was read, nothing was written to it.
    bool read = false;
    for (const SimFrame &f : sim->frames()) {
        if (f.deviceType != Sender || f.address != EdidRegister)
            continue;
        QVERIFY2(f.op != 1, "an EDID reached the card");
        read = true;
    }
    QVERIFY(read);
    QCOMPARE(sim->memory(Sender, 0, 0, 0, EdidRegister, edid.size()), edid);
}

QTEST_MAIN(TestColourE2E)
#include "tst_colour_e2e.moc"
