/*
 * Checks the values in a client request against a fixed table of ranges and words the reason when
 * one lies outside. A payload is loaded into an object tree by the factory belonging to its
 * command, each record in the tree is compared with the rows of its class, and the first violation
 * ends the search. Rows marked as held are skipped here, since their values are adjusted where
 * they are used.
 */
#include "monitorrequestranges.h"

#include "monitorconfig.h"
#include "monitorcreators.h"
#include "monitorreaders.h"

#include <QLocale>
#include <QMetaProperty>
#include <QObject>

namespace MonitorRequestRanges {

namespace {

// The error-rate page's spin box offers 2 to 5 passes; the settings page
// offers 0 to 3 retries and a refresh cycle within the configuration's own
// bounds. A hot-backup relation names a sending card and its port, each
// sent to the card in one byte.
const QList<Row> kRows{
    {{"AppointRefreshModel", "checkErrorRateNum", 2, 5}, Handling::Refused},
    {{"MonitorConfigData", "RetryTime", 0, 3}, Handling::Held},
    {{"MonitorConfigData", "RefreshCycle", MonitorConfigData::MinRefreshCycleMs, MonitorConfigData::MaxRefreshCycleMs},
     Handling::Held},
    {{"BackInfoModelData", "MstDevice", 0, 255}, Handling::Refused},
    {{"BackInfoModelData", "MstPort", 0, 255}, Handling::Refused},
    {{"BackInfoModelData", "SlvDevice", 0, 255}, Handling::Refused},
    {{"BackInfoModelData", "SlvPort", 0, 255}, Handling::Refused},
};

QString formatValue(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

Serializer::ObjectFactory factoryOf(enum_socket_cmd_Type command, bool *known)
{
    *known = true;
    switch (command) {
    case CmdErrorRate:
        return MonitorCreators::appointRefreshFactory();
    case CmdMonitorConfig:
        return MonitorCreators::configFactory();
    case CmdSendCardData:
        return MonitorCreators::sendCardFactory();
    case CmdHotBackup:
        return MonitorCreators::hotBackupFactory();
    default:
        *known = false;
        return Serializer::ObjectFactory();
    }
}

} // namespace

const QList<Row> &rows()
{
    return kRows;
}

// The class name must match exactly, so a record of a derived class does not count. A property
// that is missing or does not convert to a number also gives false.
bool fieldValue(const QObject &record, const FieldRange &range, double *value)
{
    if (qstrcmp(record.metaObject()->className(), range.record) != 0)
        return false;
    const int index = record.metaObject()->indexOfProperty(range.field);
    if (index < 0)
        return false;
    bool ok = false;
    *value = record.metaObject()->property(index).read(&record).toDouble(&ok);
    return ok;
}

QString refusal(const QObject &record)
{
    // Both ends of a range are allowed. A checkErrorRateNum of 5 passes, while 7 gives
    // "checkErrorRateNum 7 lies outside 2..5".
    for (const Row &row : kRows) {
        double value = 0;
        if (row.handling != Handling::Refused || !fieldValue(record, row.range, &value))
            continue;
        // Not-a-number lies in no range.
        if (!(value >= row.range.lowest && value <= row.range.highest))
            return QStringLiteral("%1 %2 lies outside %3..%4")
                .arg(QLatin1String(row.range.field), formatValue(value), formatValue(row.range.lowest),
                     formatValue(row.range.highest));
    }
    return QString();
}

QString refusal(enum_socket_cmd_Type command, const QByteArray &json)
{
    bool known = false;
    const Serializer::ObjectFactory factory = factoryOf(command, &known);
    // Commands without a factory have no ranges to check, so they get no reason for refusal.
    if (!known)
        return QString();
    QObject root;
    // A text that cannot be loaded gives an empty reason as well, so an empty result does not tell
    // the caller that the payload was readable.
    if (!MonitorReaders::loadTree(&root, json, factory))
        return QString();
    for (const QObject *record : root.findChildren<QObject *>()) {
        const QString reason = refusal(*record);
        if (!reason.isEmpty())
            return reason;
    }
    return QString();
}

} // namespace MonitorRequestRanges
