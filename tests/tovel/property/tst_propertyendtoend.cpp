/*
 * Applies settings through the real pages and dialogs and checks the bytes that arrive in a
 * simulated controller. A click runs from the page through the adapter and the device server to
 * the simulator over UDP; the result comes back as a signal, is collected in m_results and ends
 * the wait. The tests share one device, one pane and one simulator and run in declared order, so
 * each meets the settings its predecessors left. Before an action a test clears m_results, and the
 * frame log too where it inspects the written EDID.
 */
#include "browsepropertyinputwidget.h"
#include "browsepropertyoutputwidget.h"
#include "browsemirrorflipwidget.h"
#include "browsepropertycolortwidget.h"
#include "browsepropertywidget.h"
#include "propertypages.h"
#include "browsethresholdwidget.h"
#include "customwidget.h"
#include "edidcodec.h"
#include "edidtiming.h"
#include "inputmorewidget.h"
#include "outputmainscreenwidget.h"
#include "preinstallwidget.h"
#include "propertyrig.h"

#include "orvservermessageproxy.h"
#include "sendcardfortovelaccessor.h"
#include "simcontroller.h"
#include "simtovelprofile.h"
#include "singleinstance.h"

#include "comboboxex.h"
#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "toolbuttons.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QSpinBox>
#include <QtTest>

#include <cmath>

using namespace Tovel;
using namespace PropertyTest;

namespace {

// Each 128-byte block sums to 0 modulo 256.
bool checksumsHold(const QByteArray &edid)
{
    // Only whole blocks count, so fewer than 128 bytes would pass unchecked; writtenEdid supplies
    // 256.
    for (int block = 0; block < edid.size() / 128; ++block) {
        int sum = 0;
        for (int i = 0; i < 128; ++i)
            sum += quint8(edid.at(block * 128 + i));
        if (sum % 256 != 0)
            return false;
    }
    return true;
}

// What the controller announces on its DVI input before any write: every
// field a value of its own, the front porches and sync widths past 8 and
// 4 bits, horizontal sync +, vertical -.
const TestEdid::Timing Announced{14850, 1920, 720, 1080, 90, 300, 280, 20, 6, 0x1A};

// Builds two blocks: 54 fixed bytes, one 18-byte detailed timing filled from Announced, zeros up
// to the checksum, and a short extension block. Since the timing comes from the same constant the
// tests compare with, both change together.
QByteArray announcedEdid()
{
    const TestEdid::Timing &t = Announced;
    QByteArray e = QByteArray::fromHex("00ffffffffffff004c2d320c010000002c1a0103803c22782a5295a556549d25"
                                       "0e5054bfef80714f81c0810081809500a9c0b3000101");
    e.resize(54);
    QByteArray d(18, '\0');
    // The clock is little-endian in units of 10 kHz: 14850 is 0x3A02, so 0x02 comes first and then
    // 0x3A.
    d[0] = char(t.clock & 0xFF);
    d[1] = char(t.clock >> 8);
    d[2] = char(t.hActive & 0xFF);
    d[3] = char(t.hBlank & 0xFF);
    // The low 8 bits of each size have their own byte and the high 4 bits share this one. 1920 is
    // 0x780 and 720 is 0x2D0, which gives 0x72.
    d[4] = char((t.hActive >> 8) << 4 | t.hBlank >> 8);
    d[5] = char(t.vActive & 0xFF);
    d[6] = char(t.vBlank & 0xFF);
    d[7] = char((t.vActive >> 8) << 4 | t.vBlank >> 8);
    d[8] = char(t.hFront & 0xFF);
    d[9] = char(t.hSync & 0xFF);
    // The vertical porch and sync width keep 4 bits each here: 20 is 0x14 and 6 is 0x06, which
    // gives 0x46.
    d[10] = char((t.vFront & 0x0F) << 4 | (t.vSync & 0x0F));
    // Collects the bits that did not fit above, two for each value. 300, 280 and 20 each leave a 1
    // and 6 leaves a 0, which gives 0x54.
    d[11] = char((t.hFront >> 8) << 6 | (t.hSync >> 8) << 4 | (t.vFront >> 4) << 2 | t.vSync >> 4);
    d[12] = char(0x58); // image size and border bytes, which the write keeps
    d[13] = char(0x54);
    d[14] = char(0x21);
    d[15] = char(0x01);
    d[16] = char(0x02);
    d[17] = char(t.flags);
    e += d;
    // The padding reaches byte 127, so that the checksum can be assigned by index below.
    e += QByteArray(128 - e.size(), '\0');
    int sum = 0;
    for (int i = 0; i < 127; ++i)
        sum += quint8(e.at(i));
    // The outer modulo covers a sum that is already a multiple of 256: 256 - 0 would not fit a
    // byte and becomes 0.
    e[127] = char((256 - sum % 256) % 256);
    QByteArray extension(128, '\0');
    extension[0] = char(0x02);
    extension[1] = char(0x03);
    // The other bytes of the block add up to 2 + 3 = 5.
    extension[127] = char((256 - 5) % 256);
    return e + extension;
}

} // namespace

// The input and output pages and the mirror and threshold dialogs against
// the real device server and a simulated six-port controller, in a private
// network namespace.
class TestPropertyEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void inputApplyLandsInTheController();
    void scalingApplyLandsInTheController();
    void mirrorBytesLandInTheController();
    void thresholdsLandInTheController();
    void colourApplyLandsInTheController();
    void customResolutionWithoutOfferedRates();
    void inputTimingReachesTheEdid_data();
    void inputTimingReachesTheEdid();
    void moreTimingReachesTheEdid();

private:
    bool waitForEnd(enum_TagApply tag, int timeoutMs);
    // The EDID block as the frames the controller took since its log was cleared wrote it.
    QByteArray writtenEdid() const;
    DeviceSendCardParas *readDevice();

    // Holds the temporary files of the run. As a member it lasts until all tests and the cleanup
    // are done.
    QTemporaryDir m_dir;
    SimController *m_sim = nullptr;
    DeviceDataAdapterForTovel *m_adapter = nullptr;
    DeviceCapability *m_capability = nullptr;
    CapabilityMap m_map;
    // Holds the parameter sets that cleanupTestCase deletes.
    DeviceModelMap m_model;
    QList<DeviceBaseInfo> m_devices;
    QList<DeviceSendCardParas *> m_announced;
    // Results pile up in order of arrival, progress reports included. waitForEnd searches the
    // whole list, so an old entry with the same tag would end a new wait at once.
    QList<ST_OperationRes> m_results;
    // Texts of the message boxes answered by the hook. The list is not cleared between tests.
    QStringList m_boxes;
    BrowsePropertyWidget *m_pane = nullptr;
    // Its address goes out with each sigCurrentDeviceChange, so it is a member and not a local of
    // initTestCase.
    DeviceSendCardAssociateBase m_selection;
};

void TestPropertyEndToEnd::initTestCase()
{
    // Skipping in initTestCase skips all the tests of the class.
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QVERIFY(m_dir.isValid());
    // Set before the adapter and the server start, since both take the temporary path from the
    // environment.
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    DEVICE_ISONLINE = true;
    // Answers message boxes in place of a user; a modal box would otherwise block the run.
    CustomMegBox::setAnswerHook([this](const QString &, const QString &text) {
        m_boxes.append(text);
        return 1;
    });

    m_sim = new SimController(this);
    SimOptions options;
    options.udp = true;
    options.address = QHostAddress("127.0.0.2");
    QVERIFY2(m_sim->start(options), qPrintable(m_sim->errorString()));
    const int model = SimTovelProfile::modelId(SimTovelProfile::Model::Tr498);
    m_sim->engine()->setCascade(1, quint16(model), 1024);
    SimTovelProfile::load(m_sim->engine(), 0, SimTovelProfile::Model::Tr498);
    // The DVI input announces a timing of its own, which the page reads as
    // it shows the device.
    SimTovelProfile::installEdidPerInput(m_sim->engine(), 0, {{0x10, announcedEdid()}});
    // A source select loads this register from the input's stored block. Filling it as well makes
    // both agree before the first select.
    m_sim->engine()->setMemory(0, 0, 0, 0, 0x08000000, announcedEdid());

    m_capability = makeCapability(model, 1);
    m_capability->setParent(this);
    m_capability->Version = 4.0;
    m_capability->IsSupport0220Address = true;
    m_capability->IsSupportUSBAddress = true;
    m_capability->IsSupportHWVersionFlag = true;
    m_capability->m_sendProperty->setNetCount(6);
    m_capability->m_systemProperty->MirrorMode = true;
    m_capability->m_systemProperty->ZeroFrameDelay = true;
    m_capability->m_monitorProperty->Temperature = true;
    m_capability->m_monitorProperty->Voltage = true;
    m_capability->m_color->Contrast = true;
    m_capability->m_color->Saturation = true;
    m_capability->m_sendProperty->setFibreCount(2);
    m_capability->m_programProperty->Content = QStringLiteral("FPGA#100|MCU#200");
    m_capability->m_programProperty->initData();
    m_capability->m_resolutionParam->RefresRate = QStringLiteral("60");
    // The key is derived from the capability, so the insert comes after its fields are set.
    m_map.insert(ST_DeviceCabiltyKey::of(m_capability), m_capability);

    m_adapter = DeviceDataAdapterForTovel::getInstance();
    m_adapter->initAdapterCapability(m_map);
    // The three connections are made before the server starts, so that no early signal is lost.
    connect(m_adapter, &IDeviceDataAdapter::sig_completeConnectAllControllerUpdate, this,
            [this](const QList<DeviceBaseInfo> &list) { m_devices = list; });
    connect(m_adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheived, this,
            [this](DeviceSendCardParas *set) { m_announced.append(set); });
    connect(m_adapter, &IDeviceDataAdapter::signal_NotifyCompletedApply, this,
            [this](const ST_OperationRes &r) { m_results.append(r); });
    m_adapter->startSever(QString(), true);
    bool found = false;
    // Up to ten rounds of 3 seconds. A round that finds no controller repeats the step that is
    // lacking: registration with the server if there is none yet, otherwise the search for
    // controllers.
    for (int attempt = 0; attempt < 10 && !found; ++attempt) {
        found = QTest::qWaitFor([this] { return !m_devices.isEmpty(); }, 3000);
        auto *proxy = qobject_cast<OrvServerMessageProxy *>(m_adapter->GetDeviceOper()->serverProxy());
        if (!found && proxy && !proxy->isRegisted())
            m_adapter->registerServer();
        else if (!found && proxy)
            proxy->ConnectController();
    }
    QVERIFY(found);
    DeviceSendCardParas *set = readDevice();
    QVERIFY2(set, qPrintable(m_results.isEmpty() ? QString() : m_results.last().m_strMessage));
    m_pane = new BrowsePropertyWidget;
    m_pane->updateWidgetUI();
    m_selection.m_pDeviceSendCardParas = set;
    // Cleared before the emit, because the wait below must see the switch that this emit starts
    // and not an earlier result.
    m_results.clear();
    emit m_pane->sigCurrentDeviceChange(&m_selection);
    // Showing the device switches to its source, which reads that EDID back.
    QVERIFY(waitForEnd(TagApply_SwitchInputParas, 30000));
}

void TestPropertyEndToEnd::cleanupTestCase()
{
    // The order matters: the pane uses the parameter sets and the adapter, so it goes first. The
    // server is asked to quit while the adapter still exists, and the sets are freed last, when
    // nothing is left to refer to them. After a skip the pane is null, which delete accepts.
    delete m_pane;
    SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
    DeviceDataAdapterForTovel::deleteInstance();
    for (auto &port : m_model)
        qDeleteAll(port);
}

DeviceSendCardParas *TestPropertyEndToEnd::readDevice()
{
    // Fills m_model from the adapter. The simulator is found under its network port name, and
    // value() yields null if the port or its first entry is absent.
    m_adapter->initAdapterModel(m_model);
    DeviceSendCardParas *set = m_model.value(m_sim->networkPortName()).value(0);
    if (!set)
        return nullptr;
    // The device is marked as selected and also passed in the ticked list, and the read is
    // requested for it.
    set->m_bSelected = true;
    DeviceSendCardAssociateBase selection;
    selection.m_pDeviceSendCardParas = set;
    QList<DeviceBaseInfo> ticked{set->m_deviceInfo};
    m_adapter->GetSendDeviceParasList(ticked, selection);
    // The read is asynchronous; its answer arrives through the lambda that appends to m_announced.
    // A timeout gives null, which initTestCase reports with the last result message.
    if (!QTest::qWaitFor([this] { return !m_announced.isEmpty(); }, 30000))
        return nullptr;
    return m_announced.first();
}

bool TestPropertyEndToEnd::waitForEnd(enum_TagApply tag, int timeoutMs)
{
    // Runs the event loop until a result with this tag is no longer running. True means finished,
    // not successful, so callers check m_bSuccess themselves.
    return QTest::qWaitFor(
        [this, tag] {
            for (const ST_OperationRes &r : m_results) {
                if (r.m_eTag == tag && !r.m_bRunning)
                    return true;
            }
            return false;
        },
        timeoutMs);
}

QByteArray TestPropertyEndToEnd::writtenEdid() const
{
    // Replays the logged frames into a 256-byte image. A frame at 0x08000040 lands at byte 64, a
    // byte written twice keeps the later value, and bytes that no frame touched stay 0.
    QByteArray written(256, '\0');
    for (const SimFrame &frame : m_sim->engine()->frames()) {
        const quint32 offset = frame.address - 0x08000000u;
        if (!frame.data.isEmpty() && frame.address >= 0x08000000u && offset < 256u)
            written.replace(int(offset), qMin(frame.data.size(), 256 - int(offset)), frame.data);
    }
    return written;
}

void TestPropertyEndToEnd::inputApplyLandsInTheController()
{
    BrowsePropertyInputWidget *page = m_pane->inputPage();
    QCOMPARE(page->currentSource(), 16);
    QVERIFY(page->presetRadio()->isChecked());
    QComboBox *list = page->presetWidget()->resolutionList();
    const int index = list->findText(QStringLiteral("1280*720"));
    QVERIFY(index >= 0);
    list->setCurrentIndex(index);
    m_results.clear();
    // Frames from earlier writes would otherwise be mixed into the image that writtenEdid builds.
    m_sim->engine()->clearLog();
    QTest::mouseClick(page->applyButton(), Qt::LeftButton);
    QVERIFY(waitForEnd(TagApply_SetInputParas, 30000));
    QVERIFY2(m_results.last().m_bSuccess, qPrintable(m_results.last().m_strMessage));
    // The controller took the new EDID (its last source select reloads the
    // register with the input's stored block, so the written frames count).
    const EdidTiming timing = decodeFirstTiming(writtenEdid());
    QCOMPARE(timing.hActive, 1280);
    QCOMPARE(timing.vActive, 720);
}

void TestPropertyEndToEnd::scalingApplyLandsInTheController()
{
    OutPutMainScreenWidget *main = m_pane->outputPage()->mainWidget();
    QTest::mouseClick(main->customRadio(), Qt::LeftButton);
    QVERIFY(main->customRadio()->isChecked());
    QSpinBox *width = main->customWidget()->outWidth();
    QSpinBox *x = main->customWidget()->outX();
    // X goes to 0 first because an old offset would cap the width. Only with the width at 1000 is
    // there sure to be room for X 100.
    x->setValue(0);
    width->setValue(1000);
    x->setValue(100);
    m_results.clear();
    QTest::mouseClick(main->applyButton(), Qt::LeftButton);
    QVERIFY(waitForEnd(TagApply_Scaling, 30000));
    QVERIFY2(m_results.last().m_bSuccess, qPrintable(m_results.last().m_strMessage));
    const QByteArray window = m_sim->engine()->memory(0, 0, 0, 0, 0x0220000D, 8);
    // Little-endian 16-bit values: 1000 is 0x03E8 and 100 is 0x0064. The width stands at the start
    // of the block and X four bytes in.
    QCOMPARE(window.left(2).toHex(), QByteArray("e803"));
    QCOMPARE(window.mid(4, 2).toHex(), QByteArray("6400"));
}

void TestPropertyEndToEnd::mirrorBytesLandInTheController()
{
    // The controller starts with zero delay on, which rules out mirroring:
    // the system page turns it off first.
    BrowsePropertySystemWidget *system = m_pane->systemPage();
    if (system->zeroDelayCheck()->isChecked()) {
        m_results.clear();
        system->zeroDelayCheck()->click();
        QVERIFY(waitForEnd(TagApply_ZeroFrameDelay, 30000));
        QVERIFY2(m_results.last().m_bSuccess, qPrintable(m_results.last().m_strMessage));
        // The stored group must follow the controller, because the mirror dialog is initialised
        // from these parameters.
        QCOMPARE(m_selection.m_pDeviceSendCardParas->m_pSystemParas->getZeroDelay(), 0);
    }
    BrowseMirrorFlipWidget dialog;
    dialog.updateLanguage();
    dialog.initData(m_capability, m_selection.m_pDeviceSendCardParas);
    const QList<int> ports{0, 1, 2, 0, 0, 2};
    // Ports are numbered from 1 in the dialog, while the list starts at 0.
    for (int i = 0; i < ports.size(); ++i)
        dialog.customPage()->portBox(i + 1)->setCurrentIndex(ports.at(i));
    m_results.clear();
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
    // No box has come up so far: a refusal by the dialog would show here at once, instead of as a
    // timeout of the wait. Since the list is not cleared, a box from an earlier test fails here
    // too.
    QCOMPARE(m_boxes, QStringList());
    QVERIFY(waitForEnd(TagApply_MirrorFlip, 30000));
    QVERIFY2(m_results.last().m_bSuccess, qPrintable(m_results.last().m_strMessage));
    QCOMPARE(m_sim->engine()->memory(0, 0, 0, 0, 0x0200003A, 1).toHex(), QByteArray("ec"));
    QCOMPARE(m_sim->engine()->memory(0, 0, 0, 0, 0x02000087, 1).toHex(), QByteArray("e0"));
}

void TestPropertyEndToEnd::thresholdsLandInTheController()
{
    BrowseThresholdWidget dialog;
    dialog.updateLanguage();
    dialog.initData(m_capability, m_selection.m_pDeviceSendCardParas);
    // A negative minimum is chosen on purpose, so that the sign has to survive the trip.
    dialog.minTemperature()->setValue(-5);
    dialog.maxTemperature()->setValue(70);
    dialog.minVoltage()->setValue(4.2);
    dialog.maxVoltage()->setValue(6.8);
    m_results.clear();
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
    QVERIFY(waitForEnd(TagApply_Threshold, 30000));
    QVERIFY2(m_results.last().m_bSuccess, qPrintable(m_results.last().m_strMessage));
    // Upper then lower, little-endian; the voltage in tenths of a volt.
    QCOMPARE(m_sim->engine()->memory(0, 0, 0, 0, 0x022000E4, 4).toHex(), QByteArray("4600fbff"));
    // 6.8 V is 68 tenths, 0x44, and 4.2 V is 42 tenths, 0x2A.
    QCOMPARE(m_sim->engine()->memory(0, 0, 0, 0, 0x022000E8, 4).toHex(), QByteArray("44002a00"));
}

void TestPropertyEndToEnd::colourApplyLandsInTheController()
{
    // The colour group hands itself over under its write lock, and the
    // setting's first step reads it: the queue must not start inside that
    // call, also when nothing else is waiting.
    m_results.clear();
    // Waits for an idle queue, so that the apply below starts with nothing ahead of it, the case
    // described above.
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->settingThread()->isBusy(); }, 30000));
    BrowsePropertyColortWidget *page = m_pane->colourPage();
    page->contrastRow().spin->setValue(10);
    page->saturationRow().spin->setValue(30);
    QTest::mouseClick(page->applyButton(), Qt::LeftButton);
    QVERIFY(waitForEnd(TagApply_Color, 30000));
    QVERIFY2(m_results.last().m_bSuccess, qPrintable(m_results.last().m_strMessage));
    const QByteArray colour = m_sim->engine()->memory(0, 0, 0, 0, 0x13050001, 6);
    // Contrast 10 is 0x0A in the second byte, and saturation 30 is 0x1E in the fourth.
    QCOMPARE(colour.mid(1, 1).toHex(), QByteArray("0a"));
    QCOMPARE(colour.mid(3, 1).toHex(), QByteArray("1e"));
    // The page has no brightness control: the controller keeps the
    // brightness it reported (0x20), which shares the block.
    QCOMPARE(colour.left(1).toHex(), QByteArray("20"));
}

void TestPropertyEndToEnd::customResolutionWithoutOfferedRates()
{
    // A description that names no refresh rates leaves the custom list
    // empty; the timing then keeps the rate the controller reported.
    const QString rates = m_capability->m_resolutionParam->RefresRate;
    m_capability->m_resolutionParam->RefresRate.clear();
    // The page fills its rate list when it is shown a device, so the same device is announced
    // again after the change.
    emit m_pane->sigCurrentDeviceChange(&m_selection);
    BrowsePropertyInputWidget *page = m_pane->inputPage();
    QTest::mouseClick(page->customRadio(), Qt::LeftButton);
    QVERIFY(page->customRadio()->isChecked());
    CustomWidget *custom = page->customWidget();
    QCOMPARE(custom->refreshList()->currentText(), QString());
    custom->widthBox()->setValue(1280);
    custom->heightBox()->setValue(720);
    m_results.clear();
    m_sim->engine()->clearLog();
    QTest::mouseClick(page->applyButton(), Qt::LeftButton);
    // The outcome is kept instead of checked, so that the rates are put back before the checks
    // that follow can leave the function.
    const bool ended = waitForEnd(TagApply_SetInputParas, 30000);
    m_capability->m_resolutionParam->RefresRate = rates;
    QVERIFY(ended);
    QVERIFY2(m_results.last().m_bSuccess, qPrintable(m_results.last().m_strMessage));
    const EdidTiming timing = decodeFirstTiming(writtenEdid());
    QCOMPARE(timing.hActive, 1280);
    QCOMPARE(timing.vActive, 720);
    // An empty rate text read as 0 would give a clock of 0, so a positive clock shows that the
    // reported rate was used.
    QVERIFY(timing.pixelClock > 0);
}

// The timing applied on the input page goes into the first detailed timing
// of the EDID the controller announced, every other byte kept: width,
// height and the rate's pixel clock, trunc((w + h blanking) × (h + v
// blanking) × rate / 10000), are the user's; the blanking is the
// controller's; the front porches, sync widths and polarities are what the
// page read from the controller's EDID; both checksums are made again.
void TestPropertyEndToEnd::inputTimingReachesTheEdid_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("resolution"); // a preset's text, or width*height typed
    QTest::addColumn<QString>("rate");
    QTest::newRow("preset 1280*720 at 50") << false << QStringLiteral("1280*720") << QStringLiteral("50");
    QTest::newRow("preset 1920*1080 at 60") << false << QStringLiteral("1920*1080") << QStringLiteral("60");
    // The clock uses the full 59.94: (1366 + 720) × (768 + 90) × 59.94 / 10000 = 10727.99,
    // truncated to 10727. Rounding would give 10728, and a rate cut to 59 would give 10559.
    QTest::newRow("preset 1366*768 at 59.94") << false << QStringLiteral("1366*768") << QStringLiteral("59.94");
    QTest::newRow("preset 1280*720 at 30") << false << QStringLiteral("1280*720") << QStringLiteral("30");
    QTest::newRow("custom 1600*900 at 60") << true << QStringLiteral("1600*900") << QStringLiteral("60");
    // (1200 + 720) × (1600 + 90) × 30 / 10000 = 9734.4, truncated to 9734.
    QTest::newRow("custom 1200*1600 at 30, past 8 bits each") << true << QStringLiteral("1200*1600")
                                                               << QStringLiteral("30");
}

void TestPropertyEndToEnd::inputTimingReachesTheEdid()
{
    QFETCH(bool, custom);
    QFETCH(QString, resolution);
    QFETCH(QString, rate);
    const int width = resolution.section(QLatin1Char('*'), 0, 0).toInt();
    const int height = resolution.section(QLatin1Char('*'), 1, 1).toInt();

    const QByteArray announced = announcedEdid();
    // The description offers several rates; the page takes them as it shows the device.
    const QString offered = m_capability->m_resolutionParam->RefresRate;
    m_capability->m_resolutionParam->RefresRate = QStringLiteral("60|50|59.94|30");
    // Runs on each way out, including the early return of a failing check, so the next row starts
    // from the original list.
    const auto restore = qScopeGuard([this, offered] { m_capability->m_resolutionParam->RefresRate = offered; });
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->settingThread()->isBusy(); }, 30000));
    // Showing the device makes it switch to its source and read the EDID back. The wait after it
    // lets that finish before values are entered, as a late reading could replace them.
    emit m_pane->sigCurrentDeviceChange(&m_selection);
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->settingThread()->isBusy(); }, 30000));

    BrowsePropertyInputWidget *page = m_pane->inputPage();
    QComboBox *rates = nullptr;
    if (custom) {
        QTest::mouseClick(page->customRadio(), Qt::LeftButton);
        QVERIFY(page->customRadio()->isChecked());
        CustomWidget *widget = page->customWidget();
        widget->widthBox()->setValue(width);
        widget->heightBox()->setValue(height);
        rates = widget->refreshList();
    } else {
        QTest::mouseClick(page->presetRadio(), Qt::LeftButton);
        QVERIFY(page->presetRadio()->isChecked());
        QComboBox *list = page->presetWidget()->resolutionList();
        const int index = list->findText(resolution);
        // Used only for the failure text. It hides the outer variable of the same name inside this
        // branch; the guard above has its own copy.
        QStringList offered;
        for (int i = 0; i < list->count(); ++i)
            offered << list->itemText(i);
        QVERIFY2(index >= 0, qPrintable(resolution + QStringLiteral(" not in ") + offered.join(QLatin1Char(' '))));
        list->setCurrentIndex(index);
        rates = page->presetWidget()->refreshList();
    }
    const int rateIndex = rates->findText(rate);
    QStringList offeredRates;
    for (int i = 0; i < rates->count(); ++i)
        offeredRates << rates->itemText(i);
    QVERIFY2(rateIndex >= 0, qPrintable(rate + QStringLiteral(" not in ") + offeredRates.join(QLatin1Char(' '))));
    // The rate is chosen after the resolution, as its list belongs to whichever of the two widgets
    // is in use.
    rates->setCurrentIndex(rateIndex);
    m_results.clear();
    m_sim->engine()->clearLog();
    QTest::mouseClick(page->applyButton(), Qt::LeftButton);
    QVERIFY(waitForEnd(TagApply_SetInputParas, 30000));
    QVERIFY2(m_results.last().m_bSuccess, qPrintable(m_results.last().m_strMessage));

    // Starts from the announced timing and replaces three fields, so blanking, porches, sync
    // widths and polarities are expected unchanged.
    TestEdid::Timing wanted = Announced;
    wanted.hActive = width;
    wanted.vActive = height;
    wanted.clock = int(std::trunc(double((width + Announced.hBlank) * (height + Announced.vBlank)) * rate.toDouble()
                                  / 10000.0));
    const QByteArray written = writtenEdid();
    QCOMPARE(TestEdid::firstTiming(written).describe(), wanted.describe());
    // Every byte outside the timing and the checksums as announced.
    for (int i = 0; i < announced.size(); ++i) {
        // Bytes 54 to 65 are the first 12 of the timing and 71 is its flags byte; 127 and 255 are
        // the checksums. Bytes 66 to 70, the image size and border, are compared. As unwritten
        // bytes read as 0, this also shows that the announced non-zero bytes were sent again.
        if ((i >= 54 && i <= 65) || i == 71 || i == 127 || i == 255)
            continue;
        QVERIFY2(written.at(i) == announced.at(i), qPrintable(QStringLiteral("byte %1").arg(i)));
    }
    QVERIFY(checksumsHold(written));
}

// Online, the front porches, sync widths and polarities typed into the
// custom resolution's "more" section go into the EDID the controller
// announces, together with the size and rate beside them; the blanking
// stays the controller's.
void TestPropertyEndToEnd::moreTimingReachesTheEdid()
{
    // Set before the device is announced again, because the page decides then whether to offer the
    // section.
    m_capability->m_inputProperty->IsSupportEDIDMore = true;
    const auto restore = qScopeGuard([this] { m_capability->m_inputProperty->IsSupportEDIDMore = false; });
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->settingThread()->isBusy(); }, 30000));
    emit m_pane->sigCurrentDeviceChange(&m_selection);
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->settingThread()->isBusy(); }, 30000));

    BrowsePropertyInputWidget *page = m_pane->inputPage();
    QTest::mouseClick(page->customRadio(), Qt::LeftButton);
    QVERIFY(page->customRadio()->isChecked());
    CustomWidget *widget = page->customWidget();
    widget->widthBox()->setValue(1920);
    widget->heightBox()->setValue(1080);
    // Only 60 is offered again, since the guard of the test before has put the list back. The
    // expected clock below rests on it.
    QCOMPARE(widget->refreshList()->currentText(), QStringLiteral("60"));
    QTest::mouseClick(widget->moreButton(), Qt::LeftButton);
    InputMoreWidget *more = widget->moreWidget();
    QVERIFY(!more->isHidden());
    // The section must be tied to a record, or the values typed below would have nowhere to go.
    QVERIFY(more->boundRecord());
    more->hFrontPorchBox()->setValue(88);
    more->hSyncBox()->setValue(44);
    more->vFrontPorchBox()->setValue(4);
    more->vSyncBox()->setValue(5);
    // Both polarities are turned against the announced ones, horizontal + and vertical -, so
    // untouched flags cannot pass: 0x1A has to become 0x1C.
    more->hMinus()->click();
    more->vPlus()->click();
    m_results.clear();
    m_sim->engine()->clearLog();
    QTest::mouseClick(page->applyButton(), Qt::LeftButton);
    QVERIFY(waitForEnd(TagApply_SetInputParas, 30000));
    QVERIFY2(m_results.last().m_bSuccess, qPrintable(m_results.last().m_strMessage));

    // Digital separate sync (bits 4-3) as announced, vertical +, horizontal -.
    const int hBlank = Announced.hBlank;
    const int vBlank = Announced.vBlank;
    // (1920 + 720) × (1080 + 90) × 60 / 10000 = 18532.8, truncated to 18532. The fields are given
    // by position: the horizontal porch and sync width come before the vertical pair.
    const TestEdid::Timing wanted{int(std::trunc((1920 + hBlank) * (1080 + vBlank) * 60 / 10000.0)), 1920, hBlank, 1080, vBlank,
                        88, 44, 4, 5, 0x18 | 0x04};
    const QByteArray written = writtenEdid();
    QCOMPARE(TestEdid::firstTiming(written).describe(), wanted.describe());
    QVERIFY(checksumsHold(written));
}

QTEST_MAIN(TestPropertyEndToEnd)
#include "tst_propertyendtoend.moc"
