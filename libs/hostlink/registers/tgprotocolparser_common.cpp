/*
 * Checks and unpacks replies to read requests, encodes integers for writes and deletes request
 * objects. The two unpacking methods look at neither the transport result nor the acknowledgement,
 * so a caller that depends on those runs IsPackageIntegrated first, with the length it expects.
 */
#include "tgprotocolparser.h"

#include "tgrequest_p.h"

#include <algorithm>
#include <limits>

using namespace Hostlink::Internal;

bool TGProtocolParser::IsPackageIntegrated(PackageRequestReadData *reply, int length)
{
    if (!reply)
        return false;
    if (reply->getCommResult() != CommResults::ok) {
        qCDebug(lcRegisters) << "CommResults::ok";
        return false;
    }
    if (reply->getAckCode() != AckOk) {
        qCDebug(lcRegisters) << "AckResults::ok";
        return false;
    }
    if (qint64(reply->dataLength()) == qint64(length))
        return true;
    qCDebug(lcRegisters) << "包长度不同";
    return false;
}

// Returns the full reply length even when the value uses fewer bytes: a 6-byte reply returns 6,
// with the value built from its first four.
int TGProtocolParser::ParseData(PackageRequestReadData *reply, int *value)
{
    if (!reply)
        return 0;
    // Bytes past the fourth would shift beyond an int; registers read this way
    // are 1 or 2 bytes long.
    const int length = int(qMin<quint32>(reply->dataLength(), 4));
    if (value)
        *value = int(replyField(reply, 0, length));
    return int(reply->dataLength());
}

int TGProtocolParser::ParseBytes(PackageRequestReadData *reply, QByteArray *bytes)
{
    if (!reply)
        return 0;
    const int length = int(qMin<quint32>(reply->dataLength(), quint32(std::numeric_limits<int>::max())));
    if (!bytes)
        return length;
    if (bytes->size() != length)
        bytes->resize(length);
    const QByteArray held = heldBytes(reply);
    // heldBytes may give fewer bytes than the reply length, never more; the remainder is zeroed so
    // that nothing left by resize shows through.
    std::copy(held.cbegin(), held.cend(), bytes->begin());
    std::fill(bytes->begin() + held.size(), bytes->end(), '\0');
    return length;
}

void TGProtocolParser::PatchDataWithoutUnLockCodes(QByteArray *data, int count, int value)
{
    if (!data)
        return;
    *data = littleEndian(quint32(value), count);
}

bool TGProtocolParser::DeletcPackage(PackageBase *package)
{
    if (!package)
        return false;
    // Only the six request kinds are ours to delete.
    if (qobject_cast<PackageRequestReadData *>(package) || qobject_cast<PackageRequestReadFile *>(package)
        || qobject_cast<PackageRequestReadMemData *>(package) || qobject_cast<PackageRequestWriteData *>(package)
        || qobject_cast<PackageRequestWriteFile *>(package)
        || qobject_cast<PackageRequestWriteMemData *>(package)) {
        // Deletion is immediate, so the caller's pointer dangles once this returns true.
        delete package;
        return true;
    }
    return false;
}
