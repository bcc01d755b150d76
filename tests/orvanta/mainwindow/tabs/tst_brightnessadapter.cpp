// The brightness dialog through the real device adapter, on the fake link.
#include "mainwindow/tabs/adapterbrightnesswriter.h"
#include "mainwindow/tabs/screenbrightnessadjustdialog.h"

#include "adapter/devicedataadapter.h"

#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "fakelinkproxy.h"
#include "inputcontrols.h"
#include "projectrecords.h"

#include <QtTest>

#include <memory>

namespace {
// One model number ties the capability, the equipment entry and the device together, so
// releaseWritesTheValueOnce has to use the same value in all three.
constexpr int Model = 0x6101;
}

class TestBrightnessAdapter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void releaseWritesTheValueOnce();
    void noLinkStillKeepsTheRecord();

private:
    // Declared before the adapter, which gets a raw pointer to it, so that plain member
    // destruction also ends the adapter first.
    std::unique_ptr<FakeLinkProxy> m_proxy;
    std::unique_ptr<DeviceDataAdapter> m_adapter;
};

void TestBrightnessAdapter::init()
{
    m_proxy.reset(new FakeLinkProxy);
    m_proxy->start();
    m_proxy->setIsRegisted(true);
    m_adapter.reset(new DeviceDataAdapter(m_proxy.get()));
    m_adapter->InitScannerAccessor();
    m_adapter->InitControlEDIDAccessor();
    auto *capability = new DeviceCapability;
    capability->ModelID = quint16(Model);
    capability->m_sendProperty->setNetCount(2);
    QMap<int, DeviceCapability *> caps;
    caps.insert(Model, capability);
    m_adapter->SetDeviceCapability(caps);
    // The test frees its own capability objects here, so nothing after this point may go through
    // these pointers.
    qDeleteAll(caps);
}

void TestBrightnessAdapter::cleanup()
{
    // The adapter goes first because it was built on the proxy's raw pointer.
    m_adapter.reset();
    m_proxy.reset();
}

void TestBrightnessAdapter::releaseWritesTheValueOnce()
{
    QMap<QString, EquipmentInfo *> table;
    auto *info = new EquipmentInfo;
    info->setModuleID(quint16(Model));
    info->setEquipTypeCount(1);
    table.insert(QStringLiteral("A"), info);
    m_proxy->setEquipmentTable(table);
    m_adapter->GetSendDeviceList(nullptr);
    m_proxy->memory().addCard(SimulatedCardMemory::sender(QStringLiteral("A"), 0));
    m_proxy->memory().addCard(SimulatedCardMemory::receiver(QStringLiteral("A"), 0, 0, 0));

    AdapterBrightnessWriter writer(m_adapter.get());
    ScreenBrightnessAdjustDialog dialog;
    dialog.setBrightnessWriter(&writer);
    DeviceBaseInfo device(Model, QStringLiteral("A"), 0, true, 2, 1, 1);
    dialog.setColorAdjustDevList({&device});
    ScreenColorParamConfig config;
    auto *record = new ColorParamConfig;
    record->setUuidText(QStringLiteral("{s}"));
    config.appendColorParam(record);
    dialog.setCurrentScreenColorConfig(&config);
    dialog.setScreenuuid(QStringLiteral("{s}"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // A changed value without a release counts as a drag still going on, so no request may have
    // gone out yet.
    dialog.slider()->setValue(80);
    QCOMPARE(m_proxy->requestCount(), 0);
    QTest::mouseRelease(dialog.slider(), Qt::LeftButton, {}, QPoint(5, 5));
    // The macro keeps the event loop running until the request turns up or its time limit passes,
    // so the send need not finish within the release itself.
    QTRY_COMPARE(m_proxy->requestCount(), 1);
    const FakeRequest write = m_proxy->requests().first();
    QVERIFY(write.write);
    QCOMPARE(write.comName, QStringLiteral("A"));
    // The payload is a single byte holding the raw slider value 80, not the percentage shown to
    // the user.
    QCOMPARE(write.data, QByteArray(1, char(80)));
    QCOMPARE(record->getGlobalBrightness(), 80);

    // Released again on the same value: nothing more.
    QTest::mouseRelease(dialog.slider(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(m_proxy->requestCount(), 1);
}

void TestBrightnessAdapter::noLinkStillKeepsTheRecord()
{
    // No equipment table: the adapter sends nothing and says so.
    AdapterBrightnessWriter writer(m_adapter.get());
    ScreenBrightnessAdjustDialog dialog;
    dialog.setBrightnessWriter(&writer);
    ScreenColorParamConfig config;
    auto *record = new ColorParamConfig;
    record->setUuidText(QStringLiteral("{s}"));
    config.appendColorParam(record);
    dialog.setCurrentScreenColorConfig(&config);
    dialog.setScreenuuid(QStringLiteral("{s}"));
    dialog.slider()->setValue(30);
    // The dialog is not shown in this test, so the release slot is called directly. The value 30
    // must reach the record although the request count stays at 0.
    dialog.slot_globalBrightnessSliderReleased();
    QCOMPARE(m_proxy->requestCount(), 0);
    QCOMPARE(record->getGlobalBrightness(), 30);
}

QTEST_MAIN(TestBrightnessAdapter)
#include "tst_brightnessadapter.moc"
