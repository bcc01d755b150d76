#include "tgprotocolparser.h"

#include "tgdecode_p.h"

// Backup relations of a sending card: master/slave flags of the output ports,
// redundancy and link state, the device backup flag, the hot-backup area and
// the configuration backup/restore area.

using namespace Hostlink::Internal;

namespace {

constexpr quint8 MasterByte = 0x00;
constexpr quint8 SlaveByte = 0x80;

struct PortGroup
{
    quint32 base;
    int size;
};

PortGroup groupOf(int port)
{
    if (port <= 3)
        return {0x02000018, 4};
    if (port <= 7)
        return {0x02000098, 4};
    return {0x02000100, 8};
}

// The first port of each group (and any index outside 0..15) lands on the
// group's first byte.
quint32 flagAddress(int port)
{
    const PortGroup group = groupOf(port);
    int offset = 0;
    if (port >= 1 && port <= 3)
        offset = port;
    else if (port >= 5 && port <= 7)
        offset = port - 4;
    else if (port >= 9 && port <= 15)
        offset = port - 8;
    return group.base + quint32(offset);
}

// A port is redundant when its two-bit field holds 2.
void appendRedundancy(quint8 byte, QList<bool> &flags)
{
    for (int k = 0; k < 4; ++k)
        flags.append(((byte >> (2 * k)) & 3) == 2);
}

void appendLinks(quint8 byte, QList<bool> &flags)
{
    for (int k = 0; k < 4; ++k)
        flags.append((byte >> k) & 1);
}

bool parseSlaveFlags(PackageRequestReadData *reply, int length, QList<bool> &slaves)
{
    return parseAccepted(reply, length, [&](PackageRequestReadData *r) {
        for (int i = 0; i < length; ++i)
            slaves.append(TGProtocolParser::GetIsSalve(replyByte(r, i)));
    });
}

// Decodes the given bytes of an accepted reply, each into four flags.
bool parseGroups(PackageRequestReadData *reply, int length, std::initializer_list<int> at,
                 void (*decode)(quint8, QList<bool> &), QList<bool> &flags)
{
    return parseAccepted(reply, length, [&](PackageRequestReadData *r) {
        for (int i : at)
            decode(replyByte(r, i), flags);
    });
}

bool parseLinkRedundant(PackageRequestReadData *reply, int length, std::initializer_list<int> redundantAt,
                        std::initializer_list<int> linkAt, QList<bool> &redundant, QList<bool> &linked)
{
    return parseAccepted(reply, length, [&](PackageRequestReadData *r) {
        for (int i : redundantAt)
            appendRedundancy(replyByte(r, i), redundant);
        for (int i : linkAt)
            appendLinks(replyByte(r, i), linked);
    });
}

} // namespace

// ---- master/slave flags ------------------------------------------------------

PackageRequestWriteData *TGProtocolParser::SetMasterOrSlave(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, int port, bool master)
{
    return writeSender(portName, destination, flagAddress(port), timeout, tag, broadcast,
                       flagByte(master, MasterByte, SlaveByte), 1);
}

PackageRequestWriteData *TGProtocolParser::setMasterOrSlaveForDevMaster(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, int port, bool master)
{
    const PortGroup group = groupOf(port);
    const QByteArray data(group.size, char(master ? MasterByte : SlaveByte));
    return writeSender(portName, destination, group.base, timeout, tag, broadcast, data, group.size);
}

PackageRequestReadData *TGProtocolParser::readsenderMasterOrSlavePort0_3(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02000018, timeout, tag, 4);
}

PackageRequestReadData *TGProtocolParser::readsenderMasterOrSlavePort4_7(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02000098, timeout, tag, 4);
}

PackageRequestReadData *TGProtocolParser::readsenderMasterOrSlavePort8_15(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02000100, timeout, tag, 8);
}

bool TGProtocolParser::parsereadsenderMasterOrSlavePort0_3(PackageRequestReadData *reply, QList<bool> &slaves)
{
    return parseSlaveFlags(reply, 4, slaves);
}

bool TGProtocolParser::parsereadsenderMasterOrSlavePort4_7(PackageRequestReadData *reply, QList<bool> &slaves)
{
    return parseSlaveFlags(reply, 4, slaves);
}

bool TGProtocolParser::parsereadsenderMasterOrSlavePort8_15(PackageRequestReadData *reply, QList<bool> &slaves)
{
    return parseSlaveFlags(reply, 8, slaves);
}

bool TGProtocolParser::GetIsSalve(unsigned char flag)
{
    return flag & 0x80;
}

// ---- redundancy and link status ---------------------------------------------

PackageRequestReadData *TGProtocolParser::readsenderRedundantStatus1_4(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x0200001E, timeout, tag, 1);
}

PackageRequestReadData *TGProtocolParser::readsenderRedundantStatus5_8(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x0200009E, timeout, tag, 1);
}

PackageRequestReadData *TGProtocolParser::readsenderRedundantStatus9_16(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02000120, timeout, tag, 2);
}

PackageRequestReadData *TGProtocolParser::readsenderPortLinkStatus1_4(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x0200001F, timeout, tag, 1);
}

PackageRequestReadData *TGProtocolParser::readsenderPortLinkStatus5_8(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x0200009F, timeout, tag, 1);
}

PackageRequestReadData *TGProtocolParser::readsenderPortLinkStatus9_16(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02000126, timeout, tag, 2);
}

PackageRequestReadData *TGProtocolParser::readsenderLinkRedundantStatus1_4(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x0200001E, timeout, tag, 2);
}

PackageRequestReadData *TGProtocolParser::readsenderLinkRedundantStatus5_8(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x0200009E, timeout, tag, 2);
}

PackageRequestReadData *TGProtocolParser::readsenderLinkRedundantStatus9_16(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02000120, timeout, tag, 8);
}

bool TGProtocolParser::parsereadsenderRedundantStatus1_4(PackageRequestReadData *reply, QList<bool> &redundant)
{
    return parseGroups(reply, 1, {0}, appendRedundancy, redundant);
}

bool TGProtocolParser::parsereadsenderRedundantStatus5_8(PackageRequestReadData *reply, QList<bool> &redundant)
{
    return parseGroups(reply, 1, {0}, appendRedundancy, redundant);
}

bool TGProtocolParser::parsereadsenderRedundantStatus9_16(PackageRequestReadData *reply, QList<bool> &redundant)
{
    return parseGroups(reply, 2, {0, 1}, appendRedundancy, redundant);
}

bool TGProtocolParser::parsereadsenderPortLinkStatus1_4(PackageRequestReadData *reply, QList<bool> &linked)
{
    return parseGroups(reply, 1, {0}, appendLinks, linked);
}

bool TGProtocolParser::parsereadsenderPortLinkStatus5_8(PackageRequestReadData *reply, QList<bool> &linked)
{
    return parseGroups(reply, 1, {0}, appendLinks, linked);
}

bool TGProtocolParser::parsereadsenderPortLinkStatus9_16(PackageRequestReadData *reply, QList<bool> &linked)
{
    return parseGroups(reply, 2, {0, 1}, appendLinks, linked);
}

bool TGProtocolParser::parsereadsenderLinkRedundantStatus1_4(PackageRequestReadData *reply, QList<bool> &redundant, QList<bool> &linked)
{
    return parseLinkRedundant(reply, 2, {0}, {1}, redundant, linked);
}

bool TGProtocolParser::parsereadsenderLinkRedundantStatus5_8(PackageRequestReadData *reply, QList<bool> &redundant, QList<bool> &linked)
{
    return parseLinkRedundant(reply, 2, {0}, {1}, redundant, linked);
}

bool TGProtocolParser::parsereadsenderLinkRedundantStatus9_16(PackageRequestReadData *reply, QList<bool> &redundant, QList<bool> &linked)
{
    // 0x02000120..0x02000127: redundancy in bytes 0-1, links in bytes 6-7.
    return parseLinkRedundant(reply, 8, {0, 1}, {6, 7}, redundant, linked);
}

// ---- device backup flag, hot-backup area, hardware backup information --------

PackageRequestReadData *TGProtocolParser::readSenderBKinfo(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x0200009D, timeout, tag, 1);
}

bool TGProtocolParser::parseSenderBKinfo(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 1, bytes);
}

PackageRequestWriteData *TGProtocolParser::writeSenderBKinfo(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x0200009D, timeout, tag, broadcast, data, 1);
}

PackageRequestReadData *TGProtocolParser::readHotBackUpInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag, int base, int offset, int length)
{
    return readSender(portName, destination, quint32(base) + quint32(offset), timeout, tag, length);
}

PackageRequestWriteData *TGProtocolParser::writeHotBackUpInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, int base, int offset, int length, const QByteArray &data)
{
    PackageRequestWriteData *request =
        writeSender(portName, destination, quint32(base) + quint32(offset), timeout, tag, broadcast, data, length);
    // A negative length stays negative, so that the link proxy refuses the
    // write instead of sending an empty one.
    if (length < 0)
        request->setDataLength(length);
    return request;
}

PackageRequestWriteData *TGProtocolParser::SetSender_HardWareBackupInfos(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x02300000, timeout, tag, broadcast, data, data.size());
}

// ---- configuration backup and restore -----------------------------------------

PackageRequestWriteData *TGProtocolParser::writeBackupStartEn(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x1A000000, timeout, tag, broadcast, data, 1);
}

PackageRequestReadData *TGProtocolParser::readBackupFinishFlag(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x1A000001, timeout, tag, 1);
}

PackageRequestReadData *TGProtocolParser::readRestoreFinishFlag(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x1A000002, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::writeRestoreFinishFlag(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x1A000002, timeout, tag, broadcast, data, 1);
}

PackageRequestReadData *TGProtocolParser::readRestoreWaitFinish(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x1A000003, timeout, tag, 1);
}

PackageRequestReadData *TGProtocolParser::readBackupFileHeader(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x1A000100, timeout, tag, 256);
}

PackageRequestWriteData *TGProtocolParser::writeBackupFileHeader(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x1A000100, timeout, tag, broadcast, data, 256);
}

PackageRequestReadData *TGProtocolParser::readBackupFile(const QString &portName, unsigned char destination, int timeout, const QString &tag, int length)
{
    return readSender(portName, destination, 0x1A000101, timeout, tag, length);
}

PackageRequestWriteData *TGProtocolParser::writeBackupFile(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data, int length)
{
    return writeSender(portName, destination, 0x1A000101, timeout, tag, broadcast, data, length);
}
