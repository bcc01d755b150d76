#include "scanboardstatus.h"

#include "monitorstoredataset.h"
#include "screenmodel.h"
#include "sensorrecords.h"
#include "videocontroldataconversion.h"

namespace ScanBoardStatus {

namespace {

constexpr int ValidBit = 0x80;
constexpr int ValueMask = 0x7F;
constexpr int MonitorCardPresent = 0xFF;

// Offsets inside the monitoring status block.
constexpr int ScannerTempFlags = 0;
constexpr int ScannerHumidity = 2;
constexpr int ScannerVoltage = 3;
constexpr int MonitorCardPresence = 32;
constexpr int MonitorTempFlags = 39;
constexpr int MonitorHumidity = 41;
constexpr int MonitorSmoke = 42;
constexpr int MonitorFans = 43;
constexpr int FanCount = 4;
constexpr int MonitorVoltage = 47;
constexpr int MonitorVoltageExt = 48;
constexpr int VoltageExtCount = 8;
constexpr int MonitorDoor = 65;

int byteAt(const QByteArray &data, int offset)
{
    int next = 0;
    return int(VideoControlDataConversion::GetVauleFromBytes(data, offset, 1, &next));
}

bool isValid(int byte)
{
    return (byte & ValidBit) == ValidBit;
}

// The hardware reports in tenths of a volt; the value is a single-precision
// product like the cards' own tools show it.
double tenths(int byte)
{
    return double(float(byte & ValueMask) * 0.1f);
}

// A flags byte (bit 7 valid, bit 0 negative) followed by the magnitude in
// half degrees.
void decodeTemperature(const QByteArray &data, int offset, TemperatureModelData *record)
{
    const int flags = byteAt(data, offset);
    const int magnitude = byteAt(data, offset + 1);
    record->setIsValid(isValid(flags));
    record->setDTempearature(double(float(magnitude) * 0.5f));
    if ((flags & 1) == 1)
        record->setDTempearature(-record->getDTempearature());
}

void decodeHumidity(int byte, HumidityModelData *record)
{
    record->setIsValid(isValid(byte));
    record->setHumidity(byte & ValueMask);
}

void decodeVoltage(int byte, VoltageModelData *record)
{
    record->setIsValid(isValid(byte));
    record->setDVoltage(tenths(byte));
}

} // namespace

bool ParseScanBdPackData(const QByteArray &data, CabinetInScreenModelData *cabinet)
{
    if (data.size() != StatusBlockLength || !cabinet || !cabinet->getMonitorDataModel())
        return false;
    MonitorStoreDataSet *sets = cabinet->getMonitorDataModel();
    MonitorDataModel *scanner = sets->scannerMonitorData();
    MonitorDataModel *monitor = sets->monitorCardMonitorData();
    if (!scanner || !monitor)
        return false;

    const bool monitorCardAnswers = byteAt(data, MonitorCardPresence) == MonitorCardPresent;

    decodeTemperature(data, ScannerTempFlags, scanner->getTemperatureModelData());
    decodeHumidity(byteAt(data, ScannerHumidity), scanner->getHumidityModelData());
    decodeVoltage(byteAt(data, ScannerVoltage), scanner->getVoltageModelData());

    // The monitor card's values are written even when it does not answer:
    // IsOnline tells the pages whether to trust them.
    monitor->setIsOnline(monitorCardAnswers);
    decodeTemperature(data, MonitorTempFlags, monitor->getTemperatureModelData());
    decodeHumidity(byteAt(data, MonitorHumidity), monitor->getHumidityModelData());
    const int smoke = byteAt(data, MonitorSmoke);
    monitor->getSmokeModelData()->setIsValid(isValid(smoke));
    monitor->getSmokeModelData()->setStausSmoke((smoke & 1) == 1);

    QList<FansModelData *> fans;
    for (int i = 0; i < FanCount; ++i) {
        const int byte = byteAt(data, MonitorFans + i);
        auto *fan = new FansModelData;
        fan->setFanIndex(i);
        fan->setIsValid(isValid(byte));
        fan->setFanVeloty((byte & ValueMask) * 50);
        fans.append(fan);
    }
    monitor->setListFanInfo(fans);

    decodeVoltage(byteAt(data, MonitorVoltage), monitor->getVoltageModelData());
    QList<VoltageExpModelData *> voltages;
    for (int i = 0; i < VoltageExtCount; ++i) {
        const int byte = byteAt(data, MonitorVoltageExt + i);
        auto *voltage = new VoltageExpModelData;
        voltage->setIsValid(isValid(byte));
        voltage->setVoltageExtValue(tenths(byte));
        voltage->setVoltageExtIndex(i);
        voltages.append(voltage);
    }
    monitor->setListVoltageExp(voltages);

    monitor->getGateModelData()->setIsValid(monitorCardAnswers);
    monitor->getGateModelData()->setStatusGate((byteAt(data, MonitorDoor) & 1) == 1);
    return true;
}

bool ParsePowerStatus(const QByteArray &data, CabinetInScreenModelData *cabinet)
{
    if (data.size() != PowerStatusLength || !cabinet || !cabinet->getMonitorDataModel())
        return false;
    MonitorDataModel *scanner = cabinet->getMonitorDataModel()->scannerMonitorData();
    if (!scanner)
        return false;

    QList<VoltageExpModelData *> channels;
    for (int channel = 0; channel < PowerStatusLength; ++channel) {
        const int byte = byteAt(data, channel);
        auto *record = new VoltageExpModelData;
        record->setVoltageExtIndex(channel);
        record->setIsValid(byte == 0 || byte == 1);
        record->setScannerCardVoltExtState(byte == 0 ? VoltExtFault : VoltExtNormal);
        channels.append(record);
    }
    scanner->setListVoltageExp(channels);
    return true;
}

} // namespace ScanBoardStatus
