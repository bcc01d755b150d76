#include "tgprotocolparser.h"

#include "tgdecode_p.h"

// Sending-card video input and outputs: EDID, parameter block, audio, DVI
// offsets and windows, mosaic and cascade modes, 3D, mirror/flip, source and
// screen information and the input-source backup table.

using namespace Hostlink::Internal;

namespace {

constexpr quint32 InputEdid = 0x13014000;
constexpr quint32 InputEdidCommand = 0x13014200;
constexpr quint32 PortSelDviBase = 0x020001C7;
constexpr quint8 ModeValid = 0x5A;
constexpr quint8 SourceSaveEnabled = 0x5B;
constexpr int InputSourceTableLength = 256;
constexpr int InputSourceRecordsAt = 16;

PackageRequestReadData *byteRead(const QString &portName, unsigned char destination, quint32 address, int timeout,
                                 const QString &tag)
{
    return readSender(portName, destination, address, timeout, tag, 1);
}

// The input EDID writes go to every port and card and send the whole array.
PackageRequestWriteData *inputEdidWrite(const QString &portName, unsigned char destination, quint32 address,
                                        int timeout, const QString &tag, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, EveryPort, EveryCard, address, timeout, tag, false, data,
                     data.size());
}

bool isSourceCode(quint8 code, int highestKind)
{
    return (code >> 4) <= highestKind && (code & 0x0F) <= 4;
}

} // namespace

// ---- raw blocks and bytes ------------------------------------------------------

PackageRequestReadData *TGProtocolParser::readSenderEDIDSpace(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x08000000, timeout, tag, 256);
}

PackageRequestWriteData *TGProtocolParser::writeSenderEDIDSpace(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x08000000, timeout, tag, broadcast, data, 256);
}

bool TGProtocolParser::parseSenderEDIDSpace(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 256, bytes);
}

PackageRequestReadData *TGProtocolParser::ReadSender_InputEDIDInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, InputEdid, timeout, tag, 256);
}

PackageRequestWriteData *TGProtocolParser::SetSender_InputEDIDInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag, const QByteArray &data)
{
    return inputEdidWrite(portName, destination, InputEdid, timeout, tag, data);
}

bool TGProtocolParser::ParseSender_InputEDIDInfo(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 256, bytes);
}

PackageRequestReadData *TGProtocolParser::ReadSender_InputEDIDCmdInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return byteRead(portName, destination, InputEdidCommand, timeout, tag);
}

PackageRequestWriteData *TGProtocolParser::SetSender_InputEDIDCmdInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag, const QByteArray &data)
{
    return inputEdidWrite(portName, destination, InputEdidCommand, timeout, tag, data);
}

bool TGProtocolParser::ParseSender_InputEDIDCmdInfo(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 1, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_ControllerBaseInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02000000, timeout, tag, 256);
}

bool TGProtocolParser::Parse_ControllerBaseInfo(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parseBytesForm(reply, 256, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_AudioControl(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return byteRead(portName, destination, 0x0200000B, timeout, tag);
}

PackageRequestWriteData *TGProtocolParser::Set_AudioControl(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x0200000B, timeout, tag, broadcast, data, 1);
}

bool TGProtocolParser::Parse_AudioControl(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parseBytesForm(reply, 1, bytes);
}

bool TGProtocolParser::Parse_AudioControlOther(PackageRequestReadData *reply, AudioControl &control)
{
    return parseCheckedCode(reply, control, 1);
}

PackageRequestReadData *TGProtocolParser::readDviOffsetX(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02000028, timeout, tag, 2);
}

PackageRequestWriteData *TGProtocolParser::writeDviOffsetX(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x02000028, timeout, tag, broadcast, data, 2);
}

bool TGProtocolParser::parseDviOffsetX(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 2, bytes);
}

PackageRequestReadData *TGProtocolParser::readDviOffsetY(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x0200002A, timeout, tag, 2);
}

PackageRequestWriteData *TGProtocolParser::writeDviOffsetY(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x0200002A, timeout, tag, broadcast, data, 2);
}

bool TGProtocolParser::parseDviOffsetY(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 2, bytes);
}

PackageRequestReadData *TGProtocolParser::readMirrorFlip1_3(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return byteRead(portName, destination, 0x0200003A, timeout, tag);
}

PackageRequestWriteData *TGProtocolParser::writeMirrorFlip1_3(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x0200003A, timeout, tag, broadcast, data, 1);
}

bool TGProtocolParser::parseMirrorFlip1_3(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 1, bytes);
}

PackageRequestReadData *TGProtocolParser::readMirrorFlip4_6(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return byteRead(portName, destination, 0x02000087, timeout, tag);
}

PackageRequestWriteData *TGProtocolParser::writeMirrorFlip4_6(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x02000087, timeout, tag, broadcast, data, 1);
}

bool TGProtocolParser::parseMirrorFlip4_6(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 1, bytes);
}

PackageRequestReadData *TGProtocolParser::readZeroFrameDelay(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return byteRead(portName, destination, 0x02000074, timeout, tag);
}

PackageRequestWriteData *TGProtocolParser::writeZeroFrameDelay(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x02000074, timeout, tag, broadcast, data, 1);
}

bool TGProtocolParser::parseZeroFrameDelay(PackageRequestReadData *reply, ZeroFrameDelay &delay)
{
    return parseAccepted(reply, 1, [&](PackageRequestReadData *r) {
        delay = replyByte(r, 0) == ZeroFrameDelay_Set ? ZeroFrameDelay_Set : ZeroFrameDelay_Clear;
    });
}

PackageRequestReadData *TGProtocolParser::readSenderMosaicorMultiSendersType(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return byteRead(portName, destination, 0x020001A6, timeout, tag);
}

PackageRequestWriteData *TGProtocolParser::writesenderMosaicorMultiSendersType(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on)
{
    return writeSender(portName, destination, 0x020001A6, timeout, tag, false, flagByte(on, 0xA8), 1);
}

bool TGProtocolParser::parseMosaicorMultiSendersType(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 1, bytes);
}

PackageRequestReadData *TGProtocolParser::readsenderCascadeModeofDVI(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return byteRead(portName, destination, 0x020001A4, timeout, tag);
}

PackageRequestWriteData *TGProtocolParser::writesenderCascadeModeofDVI(const QString &portName, unsigned char destination, int timeout, const QString &tag, CascadeModeofDVI mode)
{
    return writeSender(portName, destination, 0x020001A4, timeout, tag, false, oneByte(mode), 1);
}

bool TGProtocolParser::parseCascadeModeofDVI(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 1, bytes);
}

PackageRequestReadData *TGProtocolParser::readOPTPortStatus(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return byteRead(portName, destination, 0x020001D7, timeout, tag);
}

bool TGProtocolParser::parseOPTPortStatus(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 1, bytes);
}

PackageRequestReadData *TGProtocolParser::readSourceSingalState(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return byteRead(portName, destination, 0x0200004D, timeout, tag);
}

bool TGProtocolParser::parseSourceState(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 1, bytes);
}

PackageRequestReadData *TGProtocolParser::readHWVersionFlag(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return byteRead(portName, destination, 0x00000044, timeout, tag);
}

PackageRequestReadData *TGProtocolParser::readHDEnablePrestore(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readHDEnable(portName, destination, timeout, tag);
}

PackageRequestWriteData *TGProtocolParser::setHDEnable(const QString &portName, unsigned char destination, int timeout, const QString &tag, const QByteArray &data)
{
    return writeHDEnable(portName, destination, timeout, tag, false, data);
}

PackageRequestWriteData *TGProtocolParser::setHoldTime(const QString &portName, unsigned char destination, int timeout, const QString &tag, const QByteArray &data)
{
    return writeSender(portName, destination, 0x02000021, timeout, tag, false, data, 1);
}

// ---- typed registers ---------------------------------------------------------------

PackageRequestWriteData *TGProtocolParser::writesenderLeftFirstThenRight(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on)
{
    return writeSender(portName, destination, 0x02000041, timeout, tag, false, flagByte(on, 0x32), 1);
}

PackageRequestWriteData *TGProtocolParser::writesenderGenlockSycnSignal(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on)
{
    return writeSender(portName, destination, 0x02000020, timeout, tag, false, flagByte(on, 0x20), 1);
}

PackageRequestWriteData *TGProtocolParser::writesenderThreeDModel(const QString &portName, unsigned char destination, int timeout, const QString &tag, Model3D mode)
{
    return writeSender(portName, destination, 0x02000042, timeout, tag, false, oneByte(mode), 1);
}

PackageRequestWriteData *TGProtocolParser::writesenderPortSelDvi(const QString &portName, unsigned char destination, int timeout, const QString &tag, PortSelDvi selection, int port)
{
    return writeSender(portName, destination, PortSelDviBase + quint32(port), timeout, tag, false, oneByte(selection),
                       1);
}

PackageRequestWriteData *TGProtocolParser::writeRotateTpFlag(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short flag)
{
    return writeSender(portName, destination, 0x020001DB, timeout, tag, false, le16(flag), 2);
}

PackageRequestReadData *TGProtocolParser::readsenderPortSelDvi(const QString &portName, unsigned char destination, int port, int timeout, const QString &tag)
{
    return byteRead(portName, destination, PortSelDviBase + quint32(port), timeout, tag);
}

bool TGProtocolParser::parsereadsenderPortSelDvi(PackageRequestReadData *reply, PortSelDvi &selection)
{
    return parseAccepted(reply, 1, [&](PackageRequestReadData *r) {
        const quint8 b = replyByte(r, 0);
        selection = b >= 1 && b <= 3 ? PortSelDvi(b) : PortSelDvi_Unknown;
    });
}

PackageRequestReadData *TGProtocolParser::readsenderIsHasDVISignal(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return byteRead(portName, destination, 0x02000017, timeout, tag);
}

bool TGProtocolParser::parsereadsenderIsHasDVISignal(PackageRequestReadData *reply, bool &present)
{
    return parseFlagByte(reply, present, true, 1);
}

PackageRequestReadData *TGProtocolParser::readsenderGenlockSycnSignal(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return byteRead(portName, destination, 0x02000020, timeout, tag);
}

bool TGProtocolParser::parsereadsenderGenlockSycnSignal(PackageRequestReadData *reply, bool &on)
{
    return parseAccepted(reply, 1, [&](PackageRequestReadData *r) {
        const quint8 b = replyByte(r, 0);
        if (b == 0x00)
            on = false;
        else if (b == 0x20)
            on = true;
    });
}

PackageRequestReadData *TGProtocolParser::readsenderLeftFirstThenRight(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return byteRead(portName, destination, 0x02000041, timeout, tag);
}

bool TGProtocolParser::parsereadsenderLeftFirstThenRight(PackageRequestReadData *reply, bool &on)
{
    return parseFlagByte(reply, on, true, 0x32);
}

PackageRequestReadData *TGProtocolParser::readsenderThreeDModel(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return byteRead(portName, destination, 0x02000042, timeout, tag);
}

bool TGProtocolParser::parsereadsenderThreeDModel(PackageRequestReadData *reply, Model3D &mode)
{
    return parseAccepted(reply, 1, [&](PackageRequestReadData *r) {
        const quint8 b = replyByte(r, 0);
        mode = b == Model3D_8 || b == Model3D_24 ? Model3D(b) : Model3D_Other;
    });
}

PackageRequestReadData *TGProtocolParser::readsenderCommunicationProtocol(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x00000004, timeout, tag, 2);
}

bool TGProtocolParser::parsereadsenderCommunicationProtocol(PackageRequestReadData *reply, unsigned short &protocol)
{
    return parseAccepted(reply, 2, [&](PackageRequestReadData *r) { protocol = u16At(r, 0); });
}

// ---- DVI windows, source information, input-source backup ------------------------

PackageRequestReadData *TGProtocolParser::readsenderSourceInfoAndScreenInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02000020, timeout, tag, 46);
}

bool TGProtocolParser::parsesenderSourceInfoAndScreenInfo(PackageRequestReadData *reply, bool &genlock, bool &modeValid, DviSelectMode &mode, QList<unsigned char> &sources, QMap<unsigned char, bool> &signalMap, QRect &rect)
{
    return parseAccepted(reply, 46, [&](PackageRequestReadData *r) {
        genlock = replyByte(r, 0) == 0x20;
        modeValid = replyByte(r, 2) == ModeValid;
        if (modeValid) {
            mode = DviSelectMode(replyByte(r, 3));
        } else {
            sources.clear();
            sources << 0x01 << 0x5F << 0x05 << 0x58;
        }
        // Width comes from 0x0200002C here, unlike the DVI parameters block.
        rect = rectAt(r, 8, 10, 12, 6);
        const quint8 state = replyByte(r, 45);
        signalMap[0x01] = state & 0x01;
        signalMap[0x05] = state & 0x02;
        if (state & 0x3C)
            signalMap[0x61] = true;
        else
            signalMap[0x58] = false;
        signalMap[0x5F] = state & 0x40;
    });
}

PackageRequestReadData *TGProtocolParser::readsenderModeAndSelect(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02000022, timeout, tag, 2);
}

PackageRequestWriteData *TGProtocolParser::writesenderModeAndSelect(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool valid, DviSelectMode mode)
{
    const QByteArray data = valid ? oneByte(ModeValid) + oneByte(mode) : QByteArray(2, '\0');
    return writeSender(portName, destination, 0x02000022, timeout, tag, false, data, 2);
}

bool TGProtocolParser::parsereadsenderModeAndSelect(PackageRequestReadData *reply, bool &valid, DviSelectMode &mode, QList<unsigned char> &sources)
{
    return parseAccepted(reply, 2, [&](PackageRequestReadData *r) {
        valid = replyByte(r, 0) == ModeValid;
        if (valid)
            mode = DviSelectMode(replyByte(r, 1));
        else
            sources << 0x5F << 0x05 << 0x58 << 0x01;
    });
}

PackageRequestReadData *TGProtocolParser::readsenderDviAllParas(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02000024, timeout, tag, 10);
}

bool TGProtocolParser::parsereadsenderDviAllParas(PackageRequestReadData *reply, QRect &rect, unsigned short &value)
{
    return parseAccepted(reply, 10, [&](PackageRequestReadData *r) {
        rect = rectAt(r, 4, 6, 0, 2);
        value = u16At(r, 8);
    });
}

PackageRequestReadData *TGProtocolParser::readsendersourcemutiparas(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02000178, timeout, tag, 44);
}

bool TGProtocolParser::parsereadsendersourcemutiparas(PackageRequestReadData *reply, unsigned short &first, unsigned short &second, QList<float> &rates, QList<QRect> &rects)
{
    return parseAccepted(reply, 44, [&](PackageRequestReadData *r) {
        first = u16At(r, 0);
        second = u16At(r, 2);
        for (int k = 0; k < 4; ++k) {
            const int at = 4 + 10 * k;
            rects.append(rectAt(r, at, at + 2, at + 4, at + 6));
            // Whole hertz: the tenth is dropped.
            rates.append(float(u16At(r, at + 8) / 10));
        }
    });
}

PackageRequestReadData *TGProtocolParser::readsenderFourDvi(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x020001A7, timeout, tag, 32);
}

bool TGProtocolParser::parsereadsenderFourDvi(PackageRequestReadData *reply, QMap<unsigned char, QRect> &windows)
{
    return parseAccepted(reply, 32, [&](PackageRequestReadData *r) {
        for (int i = 0; i < 4; ++i) {
            const int at = 8 * i;
            windows[quint8(i)] = rectAt(r, at + 4, at + 6, at, at + 2);
        }
    });
}

PackageRequestWriteData *TGProtocolParser::writesenderDVISingelSource(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short width, unsigned short height, unsigned short x, unsigned short y, int index)
{
    const QByteArray data = le16(width) + le16(height) + le16(x) + le16(y);
    return writeSender(portName, destination, 0x020001A7 + 8 * quint32(index), timeout, tag, false, data, 8);
}

PackageRequestReadData *TGProtocolParser::readsenderVideoAllParas(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x13050001, timeout, tag, 6);
}

PackageRequestWriteData *TGProtocolParser::writesenderVideoAllParas(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char first, unsigned char second, unsigned char third, short fourth)
{
    const QByteArray data = oneByte(0x00) + oneByte(first) + oneByte(second) + oneByte(third) + le16(fourth);
    return writeSender(portName, destination, 0x13050001, timeout, tag, false, data, data.size());
}

bool TGProtocolParser::parsereadsenderVideoAllParas(PackageRequestReadData *reply, unsigned char &byte0, unsigned char &byte1, unsigned char &byte2, unsigned char &byte3, short &value)
{
    return parseAccepted(reply, 6, [&](PackageRequestReadData *r) {
        byte0 = replyByte(r, 0);
        byte1 = replyByte(r, 1);
        byte2 = replyByte(r, 2);
        byte3 = replyByte(r, 3);
        value = short(u16At(r, 4));
    });
}

PackageRequestReadData *TGProtocolParser::readInputSourceSave(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x13120000, timeout, tag, InputSourceTableLength);
}

PackageRequestWriteData *TGProtocolParser::writeInputSourceSave(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool enabled, unsigned char count, const QList<unsigned char> &sources, const QList<unsigned char> &backups)
{
    QByteArray table(InputSourceTableLength, '\0');
    table[0] = char(enabled ? SourceSaveEnabled : 0x00);
    table[1] = char(count);
    // Records that do not fit the table, or that the lists lack, are not
    // written: the table stays 256 bytes and no list is read past its end.
    for (int k = 0; k < count; ++k) {
        const int at = InputSourceRecordsAt + 4 * k;
        if (at + 4 > InputSourceTableLength || k >= sources.size() || k >= backups.size())
            break;
        table[at] = char(sources.at(k));
        table[at + 1] = char(k + 1);
        table[at + 2] = char(backups.at(k));
        table[at + 3] = char(k + 1);
    }
    return writeSender(portName, destination, 0x13120000, timeout, tag, false, table, InputSourceTableLength);
}

bool TGProtocolParser::parseInputSourceSave(PackageRequestReadData *reply, bool &enabled, unsigned char &count, QList<unsigned char> &sources, QList<unsigned char> &backups)
{
    return parseAccepted(reply, InputSourceTableLength, [&](PackageRequestReadData *r) {
        enabled = replyByte(r, 0) == SourceSaveEnabled;
        count = replyByte(r, 1);
        auto code = [r](int at) -> unsigned char {
            if (at >= InputSourceTableLength)
                return 0;
            const quint8 b = replyByte(r, at);
            return GetIsInputsource(b) ? b : 0xFF;
        };
        for (int k = 0; k < count; ++k) {
            const int at = InputSourceRecordsAt + 4 * k;
            sources.append(code(at));
            backups.append(code(at + 2));
        }
    });
}

bool TGProtocolParser::GetIsInputsource(unsigned char code)
{
    return isSourceCode(code, 0xA);
}

bool TGProtocolParser::isSourceSignal(unsigned char state, unsigned char mask)
{
    return (state & mask) == mask;
}

bool TGProtocolParser::IsVideoSource(unsigned char code)
{
    // The video processor also knows USB (kind 0xB).
    return isSourceCode(code, 0xB);
}
