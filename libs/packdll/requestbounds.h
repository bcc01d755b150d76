#pragma once

#include "packdll_export.h"

#include <QByteArray>
#include <QList>
#include <QString>

class PackageBase;

// What the device server takes from a client's message, field by field:
// the most a client can ask. A request's numbers are its text's
// comma-separated fields (`position`, from 0), which the package reader
// cuts to its fields' widths; one outside its range would be acted on as
// another value (another card, another kind) and is refused instead.
namespace RequestBounds {

struct Row
{
    // The message id the row applies to.
    int message;
    const char *field;
    int position;
    qint64 lowest;
    qint64 highest;
    // The value the server acts on once the message is read, for a request
    // (null for the exclusive-mode messages, read by the stub itself).
    qint64 (*taken)(const PackageBase &request);
};

// A read's answer carries its data at up to four characters a byte in one
// frame of the link: the longest read a client can receive.
PACKDLL_EXPORT qint64 maxReadLength();

PACKDLL_EXPORT const QList<Row> &rows();

// Why message `id` with text `text` (Latin-1) is refused, or empty.
PACKDLL_EXPORT QString refusal(int id, const char *text, int size);
inline QString refusal(int id, const QByteArray &text)
{
    return refusal(id, text.constData(), text.size());
}

} // namespace RequestBounds
