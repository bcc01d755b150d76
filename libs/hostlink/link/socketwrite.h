#pragma once

#include "hostlink_export.h"

#include <QByteArray>

class QAbstractSocket;
class QLocalSocket;

// Writes a frame to a connected socket. When nothing waits in the socket's
// own buffer the bytes go straight to its descriptor; what the descriptor
// does not take (or all of it, on an error, so that the socket reports the
// error its usual way) goes through the socket's buffer and is flushed.
// Qt's buffered write switches the socket's write notifier on and off for
// every frame, and the GLib event dispatcher answers each switch with a
// wake-up of its loop: two extra passes per frame on a request's path.
// False when the socket did not take the bytes.
namespace SocketWrite {
HOSTLINK_EXPORT bool writeNow(QLocalSocket *socket, const QByteArray &bytes);
// The same for `head` then `body`, without joining them first.
HOSTLINK_EXPORT bool writeNow(QLocalSocket *socket, const QByteArray &head, const QByteArray &body);
HOSTLINK_EXPORT bool writeNow(QAbstractSocket *socket, const QByteArray &bytes);
// The bytes a connected descriptor took at once (maybe fewer than given),
// without blocking and without SIGPIPE; 0 when it took none or failed.
HOSTLINK_EXPORT qint64 sendNow(qintptr descriptor, const QByteArray &bytes);
// Gives a connected descriptor a send buffer that a data write's frame (a
// megabyte of text) fits in, so that it leaves in the one call instead of a
// pass through both event loops per 200 KiB. The kernel caps it at its
// own limit; nothing is allocated until it is used.
HOSTLINK_EXPORT void widenSendBuffer(qintptr descriptor);
} // namespace SocketWrite
