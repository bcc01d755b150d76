#pragma once

#include "fieldrange.h"
#include "monitorenums.h"
#include "monitorstore_export.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QObject;

// What the monitoring server takes from a client's request, as a closed
// range per field: the most its clients' pages can ask. `record` is the
// record's class, `field` its property as the link names it.
namespace MonitorRequestRanges {

enum class Handling {
    // A request with a value outside is refused: answered as failed, its
    // payload not taken.
    Refused,
    // The value is held to the range where it is used (a settings record
    // whose other values still count).
    Held,
};

struct Row
{
    FieldRange range;
    Handling handling;
};

MONITORSTORE_EXPORT const QList<Row> &rows();

// The value of the row's field in `record` when it is a record of the row's
// class; false otherwise.
MONITORSTORE_EXPORT bool fieldValue(const QObject &record, const FieldRange &range, double *value);

// Why `record` is refused (a field of a refused row outside its range), or
// empty when it may be taken.
MONITORSTORE_EXPORT QString refusal(const QObject &record);

// The same over every record the request payload of `command` holds, read
// as the server's reader reads it.
MONITORSTORE_EXPORT QString refusal(enum_socket_cmd_Type command, const QByteArray &json);

} // namespace MonitorRequestRanges
