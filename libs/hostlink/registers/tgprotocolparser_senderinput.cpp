#include "tgprotocolparser.h"

#include "tgrequest_p.h"

// Video input registers of a sending card (device type 0, port 0, card 0).

using namespace Hostlink::Internal;


PackageRequestReadData *TGProtocolParser::readDisplayMode(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x03100101, timeout, tag, 1);
}

bool TGProtocolParser::parseDisplayMode(PackageRequestReadData *reply, int *value)
{
    return parseNumber(reply, 1, value);
}

PackageRequestReadData *TGProtocolParser::readDviMode(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02000022, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::writeDviMode(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, int value)
{
    QByteArray data;
    PatchDataWithoutUnLockCodes(&data, 1, value);
    return writeSender(portName, destination, 0x02000022, timeout, tag, broadcast, data, 1);
}

bool TGProtocolParser::parseDviMode(PackageRequestReadData *reply, int *value)
{
    return parseNumber(reply, 1, value);
}

PackageRequestReadData *TGProtocolParser::readDviSelect(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02000023, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::writeDviSelect(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, int value)
{
    QByteArray data;
    PatchDataWithoutUnLockCodes(&data, 1, value);
    return writeSender(portName, destination, 0x02000023, timeout, tag, broadcast, data, 1);
}

bool TGProtocolParser::parseDviSelect(PackageRequestReadData *reply, int *value)
{
    return parseNumber(reply, 1, value);
}

bool TGProtocolParser::parseDviSelect(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 1, bytes);
}

PackageRequestReadData *TGProtocolParser::readsenderEdidinterlacedflag(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x0200004B, timeout, tag, 1);
}

bool TGProtocolParser::parsesenderEdidinterlacedflag(PackageRequestReadData *reply, bool &interlaced)
{
    interlaced = false;
    if (!IsPackageIntegrated(reply, 1))
        return false;
    int value = 0;
    ParseData(reply, &value);
    interlaced = value == 1;
    return true;
}

PackageRequestReadData *TGProtocolParser::readSenderEnable3DStateSpace(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02000039, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::writeSenderEnable3DStateSpace(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, bool on)
{
    return writeSender(portName, destination, 0x02000039, timeout, tag, broadcast, QByteArray(1, char(on ? 0xA8 : 0x00)), 1);
}
bool TGProtocolParser::parseSenderEnable3DStateSpace(PackageRequestReadData *reply, bool &on)
{
    if (!IsPackageIntegrated(reply, 1))
        return false;
    on = replyByte(reply, 0) == 0xA8;
    return true;
}

PackageRequestReadData *TGProtocolParser::readSenderThreeDPerSpace(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02000041, timeout, tag, 2);
}

PackageRequestWriteData *TGProtocolParser::writeSenderThreeDPerSpace(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x02000041, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::parseSenderThreeDPerSpace(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 2, bytes);
}

bool TGProtocolParser::parseSenderThreeDPerSpaceOther(PackageRequestReadData *reply, bool &on, Model3D &model)
{
    if (!IsPackageIntegrated(reply, 2))
        return false;
    on = replyByte(reply, 0) == 0x32;
    const quint8 code = replyByte(reply, 1);
    model = (code == Model3D_8 || code == Model3D_24) ? Model3D(code) : Model3D_Other;
    return true;
}

PackageRequestReadData *TGProtocolParser::readsenderChannelDVI(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02000178, timeout, tag, 4);
}

PackageRequestWriteData *TGProtocolParser::writesenderChannelDVI(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x02000178, timeout, tag, broadcast, data, 4);
}

bool TGProtocolParser::parsesenderChannelDVI(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 4, bytes);
}

PackageRequestReadData *TGProtocolParser::readsenderDVI1(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x0200017C, timeout, tag, 10);
}

PackageRequestWriteData *TGProtocolParser::writesenderDVI1(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x0200017C, timeout, tag, broadcast, data, 10);
}

bool TGProtocolParser::parsesenderDVI1(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 10, bytes);
}

PackageRequestReadData *TGProtocolParser::readsenderDVI2(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02000186, timeout, tag, 10);
}

PackageRequestWriteData *TGProtocolParser::writesenderDVI2(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x02000186, timeout, tag, broadcast, data, 10);
}

bool TGProtocolParser::parsesenderDVI2(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 10, bytes);
}

PackageRequestReadData *TGProtocolParser::readsenderSourceType(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x020001A5, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::writesenderSourceType(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x020001A5, timeout, tag, broadcast, data, 1);
}

bool TGProtocolParser::parsesenderSourceType(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 1, bytes);
}

// The 4K input block holds the input channel, both splices and the source type.

PackageRequestReadData *TGProtocolParser::ReadDviOf4KInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02000178, timeout, tag, 47);
}

PackageRequestWriteData *TGProtocolParser::WriteDviOf4KInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x02000178, timeout, tag, broadcast, data, 47);
}

bool TGProtocolParser::parseDviOf4KInfo(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 47, bytes);
}

PackageRequestReadData *TGProtocolParser::readHDEnable(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x03100109, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::writeHDEnable(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x03100109, timeout, tag, broadcast, data, 1);
}

bool TGProtocolParser::parseHDEnable(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 1, bytes);
}

PackageRequestReadData *TGProtocolParser::readsenderVideoscalingmode(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02200000, timeout, tag, 1);
}

PackageRequestReadData *TGProtocolParser::readsenderVideosValue(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02200000, timeout, tag, 256);
}
