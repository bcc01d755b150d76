/*
 * Turns the start arguments into a device list. The arguments are scanned for the switch and for a
 * JSON text, the text is parsed into device records, and the resulting list goes both to the
 * caller and to the device adapter. The caller's list is appended to, not cleared first.
 */
#include "tovelcmdparser.h"

#include "Loger/loger.h"
#include "devicedataadapterfortovel.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Tovel {

TovelCmdParser::TovelCmdParser(QObject *parent) : QObject(parent) {}

bool TovelCmdParser::findCmdLineSwitchArgs(const QString &cmdSwitch, QList<DeviceBaseInfo> &devices,
                                           const QStringList &args)
{
    if (args.size() == 1) {
        const QStringList own = QCoreApplication::arguments();
        TOVEL_LOG(LOG_LEVEL_0, QStringLiteral("只有一个参数!") + own.value(0));
        return true;
    }
    // Entry 0 is the program name and is passed over. For {"app", "-sender", "[]"} the switch sets
    // taken, the empty array parses and keeps it true, and the result is false.
    bool taken = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString entry = args.at(i).trimmed();
        if (entry.isEmpty())
            continue;
        taken = true;
        if (entry.compare(cmdSwitch, Qt::CaseInsensitive) != 0)
            taken = LoadDevicesJsonString(entry, devices);
    }
    return !taken;
}

bool TovelCmdParser::findCmdLineSwitch(const QString &cmdSwitch, QList<DeviceBaseInfo> &devices)
{
    return findCmdLineSwitchArgs(cmdSwitch, devices, QCoreApplication::arguments());
}

bool TovelCmdParser::LoadDevicesJsonString(const QString &text, QList<DeviceBaseInfo> &devices)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) {
        TOVEL_LOG(LOG_LEVEL_0, QStringLiteral("json串错误!") + text);
        return false;
    }
    // Declared outside the loop, so an element without a model takes over the last one given:
    // after an element with model 5, the next one without a model also gets 5.
    int modelId = -1;
    const QJsonArray array = doc.array();
    for (const QJsonValue &element : array) {
        const QJsonObject object = element.toObject();
        const QJsonValue port = object.value(QStringLiteral("PortName"));
        const QString portName = port.isString() ? port.toString() : QString();
        const QJsonValue id = object.value(QStringLiteral("DeviceID"));
        const bool idMissing = id.isUndefined() || id.isNull();
        const int deviceId = idMissing ? -1 : id.toInt();
        const QJsonValue model = object.value(QStringLiteral("DeviceModelID"));
        if (!model.isUndefined() && !model.isNull())
            modelId = model.toInt();
        object.value(QStringLiteral("DeviceCount")).toInt();
        // An element that is no object reads as an empty one, so it lacks both values and is
        // skipped here without failing the whole text.
        if (deviceId == -1 || portName.isEmpty())
            continue;
        DeviceBaseInfo info;
        info.setCommPortName(portName);
        info.setDeviceID(static_cast<signed char>(deviceId));
        info.setDevModelID(modelId);
        devices.append(info);
    }
    DeviceDataAdapterForTovel::getInstance()->setOffLineDeviceList(devices);
    return true;
}

} // namespace Tovel
