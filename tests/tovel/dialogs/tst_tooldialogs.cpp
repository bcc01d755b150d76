#include "browsefnkeyswidget.h"
#include "browsemirrorflipwidget.h"
#include "browsethresholdwidget.h"
#include "mirrorbytes.h"

#include "../property/propertyrig.h"

#include "comboboxex.h"
#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"

#include <QScrollArea>
#include <QToolButton>
#include <QtTest>

using namespace Tovel;
using namespace PropertyTest;

// The tool dialogs against the fake adapter: the mirror bytes and their
// dialog, the thresholds and the Fn key.
class TestToolDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void mirrorBytes_data();
    void mirrorBytes();
    void mirrorReadBack();
    void mirrorDialogOnline_data();
    void mirrorDialogOnline();
    void mirrorDialogRefusesAndOffline();
    void mirrorDialogWithoutDevice();

    void thresholdChecks_data();
    void thresholdChecks();
    void thresholdByModel_data();
    void thresholdByModel();
    void thresholdOfflineWritesOnOk();

    void fnKey();

private:
    QList<int> queued() const;
    FakeDeviceAdapter *m_adapter = nullptr;
    QStringList m_boxes;
};

void TestToolDialogs::init()
{
    m_adapter = new FakeDeviceAdapter;
    setDeviceAdapter(m_adapter);
    m_boxes.clear();
    CustomMegBox::setAnswerHook([this](const QString &, const QString &text) {
        m_boxes.append(text);
        return 1;
    });
}

void TestToolDialogs::cleanup()
{
    CustomMegBox::setAnswerHook(nullptr);
    setDeviceAdapter(nullptr);
    delete m_adapter;
}

QList<int> TestToolDialogs::queued() const
{
    QList<int> out;
    for (Tovel::enum_TagApply tag : tags(*m_adapter))
        out.append(int(tag));
    return out;
}

// List positions: 0 none, 1 left-right, 2 up-down.
void TestToolDialogs::mirrorBytes_data()
{
    QTest::addColumn<QList<int>>("ports");
    QTest::addColumn<QList<int>>("bytes");
    QTest::newRow("six") << QList<int>{0, 1, 2, 0, 0, 2} << QList<int>{0xEC, 0xE0};
    QTest::newRow("four") << QList<int>{1, 0, 0, 2} << QList<int>{0xC3, 0xC2};
    QTest::newRow("five") << QList<int>{0, 1, 2, 1, 2} << QList<int>{0xEC, 0xCB};
    QTest::newRow("three") << QList<int>{1, 1, 1} << QList<int>{0xFF};
    QTest::newRow("none") << QList<int>{} << QList<int>{};
}

void TestToolDialogs::mirrorBytes()
{
    QFETCH(QList<int>, ports);
    QFETCH(QList<int>, bytes);
    QList<int> got;
    for (unsigned char b : MirrorBytes::formBytes(ports))
        got.append(b);
    QCOMPARE(got, bytes);
    QCOMPARE(int(MirrorBytes::allPortsByte(MirrorBytes::LeftRight)), 0xFF);
    QCOMPARE(int(MirrorBytes::allPortsByte(MirrorBytes::UpDown)), 0xEA);
    QCOMPARE(int(MirrorBytes::allPortsByte(MirrorBytes::NoFlip)), 0xC0);
}

void TestToolDialogs::mirrorReadBack()
{
    QCOMPARE((QList<int>{MirrorBytes::indexOf(0xEC, 0), MirrorBytes::indexOf(0xEC, 1), MirrorBytes::indexOf(0xEC, 2)}),
             (QList<int>{0, 1, 2}));
    QCOMPARE(MirrorBytes::indexOf(0xC1, 0), 0); // code 01 reads as none
    QVERIFY(!MirrorBytes::anyFlipOn(0xC0, 0xC1));
    QVERIFY(MirrorBytes::anyFlipOn(0xC0, 0xE0));
    QVERIFY(MirrorBytes::anyFlipOn(0xC8, 0xC0));
}

namespace {
DeviceCapability *mirrorModel(int ports)
{
    DeviceCapability *c = makeCapability();
    c->m_systemProperty->MirrorMode = true;
    c->m_sendProperty->setNetCount(ports);
    return c;
}
} // namespace

void TestToolDialogs::mirrorDialogOnline_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<QList<int>>("choice"); // empty: all ports up-down
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("all ports up-down") << 6 << QList<int>{} << 0xEA << 0xEA;
    QTest::newRow("six ports") << 6 << QList<int>{0, 1, 2, 0, 0, 2} << 0xEC << 0xE0;
    QTest::newRow("three ports keep 4-6") << 3 << QList<int>{2, 0, 1} << 0xF2 << 0xD5;
}

void TestToolDialogs::mirrorDialogOnline()
{
    QFETCH(int, ports);
    QFETCH(QList<int>, choice);
    QFETCH(int, first);
    QFETCH(int, second);
    OnlineFlag online(true);
    Device device(mirrorModel(ports));
    device.set->m_pMirrorFlipParas->MirroVal4_6 = 0xD5;
    BrowseMirrorFlipWidget dialog;
    dialog.updateLanguage();
    dialog.initData(device.capability.get(), device.set.get());
    QCOMPARE(dialog.customPage()->portBox(ports)->isHidden(), false);
    QCOMPARE(dialog.customPage()->portBox(ports + 1)->isHidden(), true);
    if (choice.isEmpty()) {
        dialog.show();
        QTest::mouseClick(dialog.allRadio(), Qt::LeftButton, Qt::NoModifier, QPoint(6, dialog.allRadio()->height() / 2));
        dialog.allPage()->modeBox()->setCurrentIndex(2);
    } else {
        for (int i = 0; i < choice.size(); ++i)
            dialog.customPage()->portBox(i + 1)->setCurrentIndex(choice.at(i));
    }
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(queued(), QList<int>{TagApply_MirrorFlip});
    QCOMPARE(int(device.set->m_pMirrorFlipParas->getMirrorValue1_3()), first);
    QCOMPARE(int(device.set->m_pMirrorFlipParas->getMirrorValue4_6()), second);
    if (choice.isEmpty())
        QCOMPARE(dialog.customPage()->portBox(6)->currentIndex(), 2);
}

void TestToolDialogs::mirrorDialogRefusesAndOffline()
{
    Device device(mirrorModel(6));
    {
        OnlineFlag online(true);
        device.set->m_pSystemParas->ZeroDelay = 120;
        BrowseMirrorFlipWidget dialog;
        dialog.initData(device.capability.get(), device.set.get());
        dialog.customPage()->portBox(1)->setCurrentIndex(1);
        QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
        QCOMPARE(m_boxes, QStringList{"零帧延迟已开启！"});
        QVERIFY(queued().isEmpty());
        QCOMPARE(int(device.set->m_pMirrorFlipParas->getMirrorValue1_3()), 0xC0);
    }
    OnlineFlag offline(false);
    DeviceDataAdapterForTovel::getInstance()->setofflineDeviceParas(device.set->m_deviceInfo);
    DeviceSendCardParas *stored = DeviceDataAdapterForTovel::getInstance()->getOfflineDeviveParas();
    stored->m_pMirrorFlipParas->MirroVal1_3 = 0xEC;
    {
        // Cancel writes nothing and leaves the set unmarked.
        BrowseMirrorFlipWidget dialog;
        dialog.initData(device.capability.get(), device.set.get());
        QCOMPARE(dialog.customPage()->portBox(3)->currentIndex(), 2);
        dialog.customPage()->portBox(1)->setCurrentIndex(1);
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        QCOMPARE(int(stored->m_pMirrorFlipParas->MirroVal1_3), 0xEC);
        QVERIFY(!stored->m_pSystemParas->IsNeedToSend);
    }
    BrowseMirrorFlipWidget dialog;
    dialog.initData(device.capability.get(), device.set.get());
    dialog.customPage()->portBox(1)->setCurrentIndex(1);
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
    QCOMPARE(int(stored->m_pMirrorFlipParas->MirroVal1_3), 0xEF);
    QVERIFY(stored->m_pSystemParas->IsNeedToSend);
    QVERIFY(queued().isEmpty());
}

void TestToolDialogs::mirrorDialogWithoutDevice()
{
    OnlineFlag online(true);
    BrowseMirrorFlipWidget dialog;
    dialog.initData(nullptr, nullptr);
    QVERIFY(!dialog.confirmButton()->isEnabled());
    Device device(mirrorModel(6));
    device.capability->m_systemProperty->MirrorMode = false;
    BrowseMirrorFlipWidget without;
    without.initData(device.capability.get(), device.set.get());
    QVERIFY(without.allRadio()->isHidden());
    QVERIFY(without.scrollArea()->isHidden());
    QTest::mouseClick(without.confirmButton(), Qt::LeftButton);
    QVERIFY(queued().isEmpty());
}

void TestToolDialogs::thresholdChecks_data()
{
    QTest::addColumn<int>("minTemp");
    QTest::addColumn<int>("maxTemp");
    QTest::addColumn<double>("minVoltage");
    QTest::addColumn<double>("maxVoltage");
    QTest::addColumn<QString>("message");
    QTest::newRow("equal limits") << 40 << 40 << 5.0 << 5.0 << QString();
    QTest::newRow("temperature reversed") << 41 << 40 << 5.0 << 5.0 << "温度的最小值不能超过最大值！";
    QTest::newRow("voltage reversed") << 10 << 40 << 6.0 << 5.0 << "电压的最小值不能超过最大值！";
}

void TestToolDialogs::thresholdChecks()
{
    QFETCH(int, minTemp);
    QFETCH(int, maxTemp);
    QFETCH(double, minVoltage);
    QFETCH(double, maxVoltage);
    QFETCH(QString, message);
    OnlineFlag online(true);
    Device device(makeCapability());
    device.capability->m_monitorProperty->Temperature = true;
    device.capability->m_monitorProperty->Voltage = true;
    BrowseThresholdWidget dialog;
    dialog.initData(device.capability.get(), device.set.get());
    QCOMPARE(dialog.maxTemperature()->value(), 85);
    QCOMPARE(dialog.minVoltage()->value(), 3.5);
    dialog.minTemperature()->setValue(minTemp);
    dialog.maxTemperature()->setValue(maxTemp);
    dialog.minVoltage()->setValue(minVoltage);
    dialog.maxVoltage()->setValue(maxVoltage);
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
    QCOMPARE(m_boxes, message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(queued(), message.isEmpty() ? QList<int>{TagApply_Threshold} : QList<int>{});
    QCOMPARE(device.set->m_pThresholdParas->getTemperatureLowerLimit(), message.isEmpty() ? double(minTemp) : -20.0);
}

void TestToolDialogs::thresholdByModel_data()
{
    QTest::addColumn<bool>("temperature");
    QTest::addColumn<bool>("voltage");
    QTest::addColumn<QList<double>>("limits"); // temperature low/high, voltage low/high
    QTest::newRow("temperature only") << true << false << QList<double>{10, 60, 3.5, 7.5};
    QTest::newRow("voltage only") << false << true << QList<double>{-20, 85, 4.0, 6.0};
}

void TestToolDialogs::thresholdByModel()
{
    QFETCH(bool, temperature);
    QFETCH(bool, voltage);
    QFETCH(QList<double>, limits);
    OnlineFlag online(true);
    Device device(makeCapability());
    device.capability->m_monitorProperty->Temperature = temperature;
    device.capability->m_monitorProperty->Voltage = voltage;
    BrowseThresholdWidget dialog;
    dialog.initData(device.capability.get(), device.set.get());
    QCOMPARE(dialog.temperatureCaption()->isHidden(), !temperature);
    dialog.minTemperature()->setValue(10);
    dialog.maxTemperature()->setValue(60);
    dialog.minVoltage()->setValue(4.0);
    dialog.maxVoltage()->setValue(6.0);
    dialog.slot_confirmBtnClicked();
    QCOMPARE(queued(), QList<int>{TagApply_Threshold});
    thresholdParas *t = device.set->m_pThresholdParas;
    QCOMPARE((QList<double>{t->getTemperatureLowerLimit(), t->getTemperatureUpperLimit(), t->getVoltageLowerLimit(),
                            t->getVoltageUpperLimit()}),
             limits);
}

void TestToolDialogs::thresholdOfflineWritesOnOk()
{
    OnlineFlag offline(false);
    Device device(makeCapability(), QStringLiteral("P1"), true);
    device.capability->m_monitorProperty->Temperature = true;
    device.capability->m_monitorProperty->Voltage = true;
    DeviceDataAdapterForTovel::getInstance()->setofflineDeviceParas(device.set->m_deviceInfo);
    thresholdParas *stored = DeviceDataAdapterForTovel::getInstance()->getOfflineDeviveParas()->m_pThresholdParas;
    stored->TemperatureUpperLimit = 99.7; // outside the box's range
    {
        BrowseThresholdWidget dialog;
        dialog.initData(device.capability.get(), device.set.get());
        QCOMPARE(dialog.maxTemperature()->value(), 85);
        dialog.maxVoltage()->setValue(6.2);
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        QCOMPARE(stored->VoltageUpperLimit, 7.5);
        QCOMPARE(stored->TemperatureUpperLimit, 99.7);
    }
    BrowseThresholdWidget dialog;
    dialog.initData(device.capability.get(), device.set.get());
    dialog.maxVoltage()->setValue(6.2);
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
    QCOMPARE(stored->VoltageUpperLimit, 6.2);
    QCOMPARE(stored->TemperatureUpperLimit, 85.0);
    QVERIFY(queued().isEmpty());
}

void TestToolDialogs::fnKey()
{
    BrowseFnKeysWidget dialog;
    QVERIFY(!dialog.confirmButton()->isEnabled());
    Device device(makeCapability());
    device.set->m_pFnParas->m_iKeyState = 3;
    dialog.slotCurrentDeviceChange(&device.selection);
    QVERIFY(dialog.stateButton(3)->isChecked());
    QCOMPARE(dialog.stateButton(3)->text(), QStringLiteral("开启双画面"));
    device.set->m_pFnParas->m_iKeyState = 7;
    dialog.slotCurrentDeviceChange(&device.selection);
    QVERIFY(dialog.stateButton(3)->isChecked());
    dialog.stateButton(1)->setChecked(true);
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    QVERIFY(queued().isEmpty());
    QTest::mouseClick(dialog.confirmButton(), Qt::LeftButton);
    QCOMPARE(queued(), QList<int>{TagApply_FnKey});
    QCOMPARE(m_adapter->calls().first().value.toInt(), 1);
}

QTEST_MAIN(TestToolDialogs)
#include "tst_tooldialogs.moc"
