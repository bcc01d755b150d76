#pragma once

// Internal to libhostlink: how every register builder fills a request and how
// the parsers read a reply. Not exported.

#include "packagerequest.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcRegisters)

namespace Hostlink {
namespace Internal {

constexpr quint8 HostAddress = 0xFE;       // source address of every request
constexpr quint8 ReservedByte = 0;
constexpr quint8 EverySender = 0xFF;       // destination: every sending card on the link
constexpr quint8 EveryPort = 0xFF;         // port address: every output port
constexpr quint16 EveryCard = 0xFFFF;      // receiving-card index: every card on the port

constexpr quint8 SenderDevice = 0;         // the sending card or video controller itself
constexpr quint8 ReceiverDevice = 1;       // a receiving card behind an output port
constexpr quint8 DistributionDevice = 3;   // the distribution tables at 0x0400xxxx

// Where a register request goes: link, card addressing and register address.
struct RegisterTarget
{
    QString portName;
    quint8 destination = 0;
    quint8 deviceType = SenderDevice;
    quint8 portAddress = 0;
    quint16 cardIndex = 0;
    quint32 address = 0;
    int timeout = 0;
    QString tag;
};

// A register of the sending card itself (port 0, card 0).
RegisterTarget senderTarget(const QString &portName, quint8 destination, quint32 address, int timeout,
                            const QString &tag);
// A register reached with the caller's device type, port and card.
RegisterTarget cardTarget(const QString &portName, quint8 destination, quint8 deviceType, quint8 portAddress,
                          quint16 cardIndex, quint32 address, int timeout, const QString &tag);

// The one place that turns a target into a request: source 0xFE, reserved 0,
// the address split into its high and low halves. A negative length reads or
// writes nothing.
PackageRequestReadData *makeReadRequest(const RegisterTarget &target, int length);
// Sends the first `length` bytes of `data`; a shorter array is padded with zeros.
PackageRequestWriteData *makeWriteRequest(const RegisterTarget &target, bool broadcast, const QByteArray &data,
                                          int length);
inline PackageRequestWriteData *makeWriteRequest(const RegisterTarget &target, bool broadcast,
                                                 const QByteArray &data)
{
    return makeWriteRequest(target, broadcast, data, data.size());
}
PackageRequestReadFile *makeReadFileRequest(const RegisterTarget &target, int length, const QString &filePath);
PackageRequestWriteFile *makeWriteFileRequest(const RegisterTarget &target, bool broadcast,
                                              const QString &filePath, int fileOffset);

// Shorthands for the two common shapes.
inline PackageRequestReadData *readSender(const QString &portName, quint8 destination, quint32 address,
                                          int timeout, const QString &tag, int length)
{
    return makeReadRequest(senderTarget(portName, destination, address, timeout, tag), length);
}
inline PackageRequestWriteData *writeSender(const QString &portName, quint8 destination, quint32 address,
                                            int timeout, const QString &tag, bool broadcast,
                                            const QByteArray &data, int length)
{
    return makeWriteRequest(senderTarget(portName, destination, address, timeout, tag), broadcast, data, length);
}
inline PackageRequestReadData *readCard(const QString &portName, quint8 destination, quint8 deviceType,
                                        quint8 portAddress, quint16 cardIndex, quint32 address, int timeout,
                                        const QString &tag, int length)
{
    return makeReadRequest(cardTarget(portName, destination, deviceType, portAddress, cardIndex, address,
                                      timeout, tag),
                           length);
}
inline PackageRequestWriteData *writeCard(const QString &portName, quint8 destination, quint8 deviceType,
                                          quint8 portAddress, quint16 cardIndex, quint32 address, int timeout,
                                          const QString &tag, bool broadcast, const QByteArray &data,
                                          int length)
{
    return makeWriteRequest(cardTarget(portName, destination, deviceType, portAddress, cardIndex, address,
                                       timeout, tag),
                            broadcast, data, length);
}

// `count` little-endian bytes of `value`; bytes beyond the value's 64 bits are 0.
QByteArray littleEndian(quint64 value, int count);
// The same bytes appended to `out`, without a buffer of their own: the
// per-cabinet tables append tens of thousands of them.
void appendLittleEndian(QByteArray *out, quint64 value, int count);

// Data byte i of a reply as 0..255, or 0 when the reply does not hold it.
quint8 replyByte(const PackageRequestReadData *reply, int index);
// Unsigned little-endian field of `count` bytes at `start` (missing bytes 0).
quint32 replyField(const PackageRequestReadData *reply, int start, int count);
// The data bytes the reply actually holds, never more than it states.
QByteArray heldBytes(const PackageRequestReadData *reply);

// The standard parser forms.
// number: value set by ParseData on acceptance, untouched otherwise.
bool parseNumber(PackageRequestReadData *reply, int length, int *value);
// bytes: cleared first; on acceptance exactly `length` bytes.
bool parseBytesForm(PackageRequestReadData *reply, int length, QByteArray *bytes);
// plain bytes: untouched unless accepted.
bool parsePlainBytes(PackageRequestReadData *reply, int length, QByteArray *bytes);
// loose: cleared; true with the reply's bytes whenever it carries any.
bool parseLooseBytes(const PackageRequestReadData *reply, QByteArray *bytes);

} // namespace Internal
} // namespace Hostlink
