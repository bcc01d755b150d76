#include "monitorstoredataset.h"
#include "scanboardstatus.h"
#include "screenmodel.h"
#include "sensorrecords.h"

#include <QtTest>

namespace {

QByteArray block(const QMap<int, quint8> &bytes)
{
    QByteArray data(ScanBoardStatus::StatusBlockLength, '\0');
    for (auto it = bytes.cbegin(); it != bytes.cend(); ++it)
        data[it.key()] = char(it.value());
    return data;
}

MonitorDataModel *scanner(const CabinetInScreenModelData &cabinet)
{
    return cabinet.getMonitorDataModel()->scannerMonitorData();
}

MonitorDataModel *monitorCard(const CabinetInScreenModelData &cabinet)
{
    return cabinet.getMonitorDataModel()->monitorCardMonitorData();
}

} // namespace

class TestScanBoardStatus : public QObject
{
    Q_OBJECT

private slots:
    void temperature_data();
    void temperature();
    void flaggedValues_data();
    void flaggedValues();
    void absentMonitorCardStillWritesItsValues();
    void monitorCardAndDoor();
    void wrongLengthChangesNothing_data();
    void wrongLengthChangesNothing();
    void missingCabinetIsRefused();
    void powerStatus();
    void powerStatusOfWrongLengthChangesNothing();
};

void TestScanBoardStatus::temperature_data()
{
    QTest::addColumn<int>("flagsOffset");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("magnitude");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("degrees");

    for (int offset : {0, 39}) {
        const QByteArray card = offset == 0 ? "receiving card" : "monitor card";
        QTest::newRow(QByteArray(card + " negative").constData()) << offset << 0x81 << 50 << true << -25.0;
        QTest::newRow(QByteArray(card + " full scale").constData()) << offset << 0x80 << 255 << true << 127.5;
        QTest::newRow(QByteArray(card + " not valid, value kept").constData()) << offset << 0x01 << 20 << false << -10.0;
    }
}

void TestScanBoardStatus::temperature()
{
    QFETCH(int, flagsOffset);
    QFETCH(int, flags);
    QFETCH(int, magnitude);
    QFETCH(bool, valid);
    QFETCH(double, degrees);

    CabinetInScreenModelData cabinet;
    // The other card's record is marked valid to see that it is decoded separately.
    const int otherOffset = flagsOffset == 0 ? 39 : 0;
    QVERIFY(ScanBoardStatus::ParseScanBdPackData(
        block({{flagsOffset, quint8(flags)}, {flagsOffset + 1, quint8(magnitude)}, {otherOffset, 0x80}}),
        &cabinet));

    MonitorDataModel *set = flagsOffset == 0 ? scanner(cabinet) : monitorCard(cabinet);
    MonitorDataModel *other = flagsOffset == 0 ? monitorCard(cabinet) : scanner(cabinet);
    QCOMPARE(set->getTemperatureModelData()->getIsValid(), valid);
    QCOMPARE(set->getTemperatureModelData()->getDTempearature(), degrees);
    QVERIFY(other->getTemperatureModelData()->getIsValid());
    QCOMPARE(other->getTemperatureModelData()->getDTempearature(), 0.0);
}

void TestScanBoardStatus::flaggedValues_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("scannerHumidityValid");
    QTest::addColumn<double>("scannerHumidity");
    QTest::addColumn<bool>("scannerVoltageValid");
    QTest::addColumn<double>("scannerVoltage");
    QTest::addColumn<bool>("monitorHumidityValid");
    QTest::addColumn<double>("monitorHumidity");
    QTest::addColumn<bool>("monitorVoltageValid");
    QTest::addColumn<double>("monitorVoltage");

    QTest::newRow("valid")
        << block({{2, 0xB7}, {3, 0xB2}, {41, 0xB7}, {47, 0xB2}})
        << true << 55.0 << true << 5.0 << true << 55.0 << true << 5.0;
    QTest::newRow("not valid, values kept")
        << block({{2, 0x37}, {3, 0x0C}, {41, 0x01}, {47, 0x7F}})
        << false << 55.0 << false << double(12 * 0.1f) << false << 1.0 << false << double(127 * 0.1f);
}

void TestScanBoardStatus::flaggedValues()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, scannerHumidityValid);
    QFETCH(double, scannerHumidity);
    QFETCH(bool, scannerVoltageValid);
    QFETCH(double, scannerVoltage);
    QFETCH(bool, monitorHumidityValid);
    QFETCH(double, monitorHumidity);
    QFETCH(bool, monitorVoltageValid);
    QFETCH(double, monitorVoltage);

    CabinetInScreenModelData cabinet;
    QVERIFY(ScanBoardStatus::ParseScanBdPackData(data, &cabinet));
    QCOMPARE(scanner(cabinet)->getHumidityModelData()->getIsValid(), scannerHumidityValid);
    QCOMPARE(scanner(cabinet)->getHumidityModelData()->getHumidity(), scannerHumidity);
    QCOMPARE(scanner(cabinet)->getVoltageModelData()->getIsValid(), scannerVoltageValid);
    QCOMPARE(scanner(cabinet)->getVoltageModelData()->getDVoltage(), scannerVoltage);
    QCOMPARE(monitorCard(cabinet)->getHumidityModelData()->getIsValid(), monitorHumidityValid);
    QCOMPARE(monitorCard(cabinet)->getHumidityModelData()->getHumidity(), monitorHumidity);
    QCOMPARE(monitorCard(cabinet)->getVoltageModelData()->getIsValid(), monitorVoltageValid);
    QCOMPARE(monitorCard(cabinet)->getVoltageModelData()->getDVoltage(), monitorVoltage);
}

void TestScanBoardStatus::absentMonitorCardStillWritesItsValues()
{
    CabinetInScreenModelData cabinet;
    monitorCard(cabinet)->setIsOnline(true);
    monitorCard(cabinet)->getGateModelData()->setIsValid(true);

    QVERIFY(ScanBoardStatus::ParseScanBdPackData(
        block({{32, 0x00}, {39, 0x80}, {40, 60}, {41, 0xA0}, {42, 0x81}, {43, 0x9E}, {47, 0xB2}, {48, 0x8C}, {65, 0x01}}),
        &cabinet));

    MonitorDataModel *set = monitorCard(cabinet);
    QVERIFY(!set->getIsOnline());
    QVERIFY(!set->getGateModelData()->getIsValid());
    QVERIFY(set->getGateModelData()->getStatusGate());
    QCOMPARE(set->getTemperatureModelData()->getDTempearature(), 30.0);
    QCOMPARE(set->getHumidityModelData()->getHumidity(), 32.0);
    QVERIFY(set->getSmokeModelData()->getIsValid());
    QCOMPARE(set->getListFanInfo().size(), 4);
    QCOMPARE(set->getListFanInfo().at(0)->getFanVeloty(), 1500);
    QCOMPARE(set->getVoltageModelData()->getDVoltage(), 5.0);
    QCOMPARE(set->getListVoltageExp().size(), 8);
    QCOMPARE(set->getListVoltageExp().at(0)->getVoltageExtValue(), double(12 * 0.1f));
}

void TestScanBoardStatus::monitorCardAndDoor()
{
    CabinetInScreenModelData cabinet;
    QMap<int, quint8> bytes{{32, 0xFF}, {42, 0x80}, {65, 0xFE}};
    const quint8 fans[4] = {0x9E, 0x1E, 0xFF, 0x80};
    for (int i = 0; i < 4; ++i)
        bytes.insert(43 + i, fans[i]);
    for (int i = 0; i < 8; ++i)
        bytes.insert(48 + i, quint8(i % 2 == 0 ? 0x80 | (10 + i) : i));
    QVERIFY(ScanBoardStatus::ParseScanBdPackData(block(bytes), &cabinet));

    MonitorDataModel *set = monitorCard(cabinet);
    QVERIFY(set->getIsOnline());
    QVERIFY(set->getGateModelData()->getIsValid());
    QVERIFY(!set->getGateModelData()->getStatusGate());
    QVERIFY(set->getSmokeModelData()->getIsValid());
    QVERIFY(!set->getSmokeModelData()->getStausSmoke());

    const QList<FansModelData *> fanRecords = set->getListFanInfo();
    QCOMPARE(fanRecords.size(), 4);
    const int speeds[4] = {1500, 1500, 6350, 0};
    const bool valid[4] = {true, false, true, true};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(fanRecords.at(i)->getFanIndex(), i);
        QCOMPARE(fanRecords.at(i)->getFanVeloty(), speeds[i]);
        QCOMPARE(fanRecords.at(i)->getIsValid(), valid[i]);
    }
    const QList<VoltageExpModelData *> voltages = set->getListVoltageExp();
    QCOMPARE(voltages.size(), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(voltages.at(i)->getVoltageExtIndex(), i);
        QCOMPARE(voltages.at(i)->getIsValid(), i % 2 == 0);
        QCOMPARE(voltages.at(i)->getVoltageExtValue(), double(float(i % 2 == 0 ? 10 + i : i) * 0.1f));
    }

    // A second block replaces the lists instead of adding to them.
    QVERIFY(ScanBoardStatus::ParseScanBdPackData(block({{43, 0x81}, {65, 0x01}}), &cabinet));
    QCOMPARE(set->getListFanInfo().size(), 4);
    QCOMPARE(set->getListFanInfo().at(0)->getFanVeloty(), 50);
    QCOMPARE(set->getListVoltageExp().size(), 8);
    QVERIFY(!set->getIsOnline());
    QVERIFY(set->getGateModelData()->getStatusGate());
}

void TestScanBoardStatus::wrongLengthChangesNothing_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("81") << 81;
    QTest::newRow("83") << 83;
    QTest::newRow("empty") << 0;
}

void TestScanBoardStatus::wrongLengthChangesNothing()
{
    QFETCH(int, length);
    CabinetInScreenModelData cabinet;
    QByteArray data(length, char(0xFF));
    QVERIFY(!ScanBoardStatus::ParseScanBdPackData(data, &cabinet));
    QVERIFY(!scanner(cabinet)->getTemperatureModelData()->getIsValid());
    QVERIFY(!monitorCard(cabinet)->getIsOnline());
    QVERIFY(monitorCard(cabinet)->getListFanInfo().isEmpty());
    QVERIFY(monitorCard(cabinet)->getListVoltageExp().isEmpty());
}

void TestScanBoardStatus::missingCabinetIsRefused()
{
    QVERIFY(!ScanBoardStatus::ParseScanBdPackData(block({}), nullptr));
    QVERIFY(!ScanBoardStatus::ParsePowerStatus(QByteArray(4, '\1'), nullptr));
}

void TestScanBoardStatus::powerStatus()
{
    CabinetInScreenModelData cabinet;
    QVERIFY(ScanBoardStatus::ParsePowerStatus(QByteArray::fromHex("01000201"), &cabinet));

    const QList<VoltageExpModelData *> channels = scanner(cabinet)->getListVoltageExp();
    QCOMPARE(channels.size(), 4);
    const bool valid[4] = {true, true, false, true};
    const int state[4] = {VoltExtNormal, VoltExtFault, VoltExtNormal, VoltExtNormal};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(channels.at(i)->getVoltageExtIndex(), i);
        QCOMPARE(channels.at(i)->getIsValid(), valid[i]);
        QCOMPARE(channels.at(i)->getVoltExtState(), state[i]);
        QCOMPARE(channels.at(i)->getVoltageExtValue(), VoltageExpModelData().getVoltageExtValue());
    }
    // The monitor card's extra voltages are a different list.
    QVERIFY(monitorCard(cabinet)->getListVoltageExp().isEmpty());
}

void TestScanBoardStatus::powerStatusOfWrongLengthChangesNothing()
{
    CabinetInScreenModelData cabinet;
    QVERIFY(ScanBoardStatus::ParsePowerStatus(QByteArray::fromHex("00000000"), &cabinet));
    QVERIFY(!ScanBoardStatus::ParsePowerStatus(QByteArray::fromHex("010101"), &cabinet));
    QVERIFY(!ScanBoardStatus::ParsePowerStatus(QByteArray::fromHex("0101010101"), &cabinet));
    const QList<VoltageExpModelData *> channels = scanner(cabinet)->getListVoltageExp();
    QCOMPARE(channels.size(), 4);
    for (const VoltageExpModelData *channel : channels)
        QCOMPARE(channel->getVoltExtState(), int(VoltExtFault));
}

QTEST_GUILESS_MAIN(TestScanBoardStatus)
#include "tst_scanboardstatus.moc"
