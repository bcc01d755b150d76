#include "browsepropertyinputwidget.h"
#include "browsepropertyoutputwidget.h"
#include "browsemirrorflipwidget.h"
#include "browsepropertycolortwidget.h"
#include "browsepropertywidget.h"
#include "propertypages.h"
#include "browsethresholdwidget.h"
#include "customwidget.h"
#include "edidcodec.h"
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

#include <QComboBox>
#include <QSpinBox>
#include <QtTest>

using namespace Tovel;
using namespace PropertyTest;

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

private:
    bool waitForEnd(enum_TagApply tag, int timeoutMs);
    // The EDID block as the frames the controller took since its log was cleared wrote it.
    QByteArray writtenEdid() const;
    DeviceSendCardParas *readDevice();

    QTemporaryDir m_dir;
    SimController *m_sim = nullptr;
    DeviceDataAdapterForTovel *m_adapter = nullptr;
    DeviceCapability *m_capability = nullptr;
    CapabilityMap m_map;
    DeviceModelMap m_model;
    QList<DeviceBaseInfo> m_devices;
    QList<DeviceSendCardParas *> m_announced;
    QList<ST_OperationRes> m_results;
    QStringList m_boxes;
    BrowsePropertyWidget *m_pane = nullptr;
    DeviceSendCardAssociateBase m_selection;
};

void TestPropertyEndToEnd::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QVERIFY(m_dir.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    DEVICE_ISONLINE = true;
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
    m_map.insert(ST_DeviceCabiltyKey::of(m_capability), m_capability);

    m_adapter = DeviceDataAdapterForTovel::getInstance();
    m_adapter->initAdapterCapability(m_map);
    connect(m_adapter, &IDeviceDataAdapter::sig_completeConnectAllControllerUpdate, this,
            [this](const QList<DeviceBaseInfo> &list) { m_devices = list; });
    connect(m_adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheived, this,
            [this](DeviceSendCardParas *set) { m_announced.append(set); });
    connect(m_adapter, &IDeviceDataAdapter::signal_NotifyCompletedApply, this,
            [this](const ST_OperationRes &r) { m_results.append(r); });
    m_adapter->startSever(QString(), true);
    bool found = false;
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
    m_results.clear();
    emit m_pane->sigCurrentDeviceChange(&m_selection);
    // Showing the device switches to its source, which reads that EDID back.
    QVERIFY(waitForEnd(TagApply_SwitchInputParas, 30000));
}

void TestPropertyEndToEnd::cleanupTestCase()
{
    delete m_pane;
    SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
    DeviceDataAdapterForTovel::deleteInstance();
    for (auto &port : m_model)
        qDeleteAll(port);
}

DeviceSendCardParas *TestPropertyEndToEnd::readDevice()
{
    m_adapter->initAdapterModel(m_model);
    DeviceSendCardParas *set = m_model.value(m_sim->networkPortName()).value(0);
    if (!set)
        return nullptr;
    set->m_bSelected = true;
    DeviceSendCardAssociateBase selection;
    selection.m_pDeviceSendCardParas = set;
    QList<DeviceBaseInfo> ticked{set->m_deviceInfo};
    m_adapter->GetSendDeviceParasList(ticked, selection);
    if (!QTest::qWaitFor([this] { return !m_announced.isEmpty(); }, 30000))
        return nullptr;
    return m_announced.first();
}

bool TestPropertyEndToEnd::waitForEnd(enum_TagApply tag, int timeoutMs)
{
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
    x->setValue(0);
    width->setValue(1000);
    x->setValue(100);
    m_results.clear();
    QTest::mouseClick(main->applyButton(), Qt::LeftButton);
    QVERIFY(waitForEnd(TagApply_Scaling, 30000));
    QVERIFY2(m_results.last().m_bSuccess, qPrintable(m_results.last().m_strMessage));
    const QByteArray window = m_sim->engine()->memory(0, 0, 0, 0, 0x0220000D, 8);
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
        QCOMPARE(m_selection.m_pDeviceSendCardParas->m_pSystemParas->getZeroDelay(), 0);
    }
    BrowseMirrorFlipWidget dialog;
    dialog.updateLanguage();
    dialog.initData(m_capability, m_selection.m_pDeviceSendCardParas);
    const QList<int> ports{0, 1, 2, 0, 0, 2};
    for (int i = 0; i < ports.size(); ++i)
        dialog.customPage()->portBox(i + 1)->setCurrentIndex(ports.at(i));
    m_results.clear();
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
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
    QCOMPARE(m_sim->engine()->memory(0, 0, 0, 0, 0x022000E8, 4).toHex(), QByteArray("44002a00"));
}

void TestPropertyEndToEnd::colourApplyLandsInTheController()
{
    // The colour group hands itself over under its write lock, and the
    // setting's first step reads it: the queue must not start inside that
    // call, also when nothing else is waiting.
    m_results.clear();
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->settingThread()->isBusy(); }, 30000));
    BrowsePropertyColortWidget *page = m_pane->colourPage();
    page->contrastRow().spin->setValue(10);
    page->saturationRow().spin->setValue(30);
    QTest::mouseClick(page->applyButton(), Qt::LeftButton);
    QVERIFY(waitForEnd(TagApply_Color, 30000));
    QVERIFY2(m_results.last().m_bSuccess, qPrintable(m_results.last().m_strMessage));
    const QByteArray colour = m_sim->engine()->memory(0, 0, 0, 0, 0x13050001, 6);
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
    const bool ended = waitForEnd(TagApply_SetInputParas, 30000);
    m_capability->m_resolutionParam->RefresRate = rates;
    QVERIFY(ended);
    QVERIFY2(m_results.last().m_bSuccess, qPrintable(m_results.last().m_strMessage));
    const EdidTiming timing = decodeFirstTiming(writtenEdid());
    QCOMPARE(timing.hActive, 1280);
    QCOMPARE(timing.vActive, 720);
    QVERIFY(timing.pixelClock > 0);
}

QTEST_MAIN(TestPropertyEndToEnd)
#include "tst_propertyendtoend.moc"
