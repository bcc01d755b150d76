/*
 * Builds read and write requests for one block of device registers and decodes the replies.
 * Builders turn a fixed offset into a full address through blockRead or blockWrite, or call
 * writeSender directly where the length or broadcast flag is their own choice. A reply goes to the
 * parse method for the same field, which has to expect the length the read asked for. Nothing is
 * cached between calls, so the link between a read, its parser and a write is just the agreed
 * offset, length and byte order. Related fields sit at adjacent offsets, which lets the group
 * builders cover several of them in one request.
 */
#include "tgprotocolparser.h"

#include "tgdecode_p.h"

#include <climits>
#include <cmath>

// The video-processor block of the all-in-one controllers at 0x02200000:
// scaling, windows, mosaic, picture-in-picture, sources, test patterns,
// presets, keys, audio, network, monitoring limits, image processing and
// USB-disk playback. Writes are never broadcast unless a builder says so.

using namespace Hostlink::Internal;

namespace {

// Base that is added to the offsets below: the mosaic mode at offset 0x15 is addressed as
// 0x02200015. The offsets count bytes, so a two-byte field at 0x01 pushes its neighbour to 0x03.
constexpr quint32 Block = 0x02200000;

// Adds the block base, so callers pass offsets and not full addresses. The length is the number of
// bytes requested and has to agree with the parser used on the reply; the mosaic area read asks
// for 8 and its parser expects 8.
PackageRequestReadData *blockRead(const QString &portName, unsigned char destination, quint32 offset, int timeout,
                                  const QString &tag, int length)
{
    return readSender(portName, destination, Block + offset, timeout, tag, length);
}

// Takes the length from the payload itself, so a builder that joins more fields needs no separate
// count to keep in step. The broadcast argument is fixed to false here. Builders that offer
// broadcast, or that announce a constant length, go to writeSender directly and must add Block
// themselves.
PackageRequestWriteData *blockWrite(const QString &portName, unsigned char destination, quint32 offset, int timeout,
                                    const QString &tag, const QByteArray &data)
{
    return writeSender(portName, destination, Block + offset, timeout, tag, false, data, data.size());
}

// Shared decoder for the two-byte unsigned fields: DMX and the picture-in-picture window and crop
// values. A signed field read this way would need a conversion by the caller, since -10 would
// appear as 65526.
bool parseU16(PackageRequestReadData *reply, unsigned short &value)
{
    // The assignment sits inside the callback, so value changes only if parseAccepted runs it.
    // Callers should test the returned bool before using value.
    return parseAccepted(reply, 2, [&](PackageRequestReadData *r) { value = u16At(r, 0); });
}

// Shared by the main source and the channel B source, so both treat unknown codes alike. An
// unrecognised byte does not by itself make the result false: it is reported as Source_Invalid,
// and a caller has to check the source as well as the returned bool.
bool parseSource(PackageRequestReadData *reply, TGProtocolParser::InputVedioSourceType &source)
{
    return parseAccepted(reply, 1, [&](PackageRequestReadData *r) {
        const quint8 b = replyByte(r, 0);
        // The range check comes before the cast, so a byte that IsVideoSource refuses never ends
        // up as an unnamed enum value.
        source = TGProtocolParser::IsVideoSource(b) ? TGProtocolParser::InputVedioSourceType(b)
                                                     : TGProtocolParser::Source_Invalid;
    });
}

// A limit as a 32-bit integer of which the low 16 bits travel.
QByteArray limitBytes(double value)
{
    // Out-of-range or non-numbers would make the conversion undefined.
    if (!std::isfinite(value))
        return le16(0);
    // Clamping comes before the cast to int below, because converting a double outside the int
    // range is undefined in C++. Both bounds are exactly representable as double. Truncation goes
    // towards zero: 60.9 becomes 60 and -5.7 becomes -5. Infinities do not reach this line; they
    // were already turned into 0 with the non-numbers.
    const double whole = std::trunc(qBound(double(INT_MIN), value, double(INT_MAX)));
    // A negative limit travels in two's complement: -5 is sent as 0xFFFB. The 16-bit field is
    // narrower than the clamp above, so limits need to fit 16 bits to arrive unchanged; 70000
    // would leave 4464.
    return le16(int(whole));
}

} // namespace

// ---- single fields ----------------------------------------------------------------------

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoscalingmode(const QString &portName, unsigned char destination, int timeout, const QString &tag, ScalingMode mode)
{
    // The typed form of the register at the very start of the block. writesenderVideoscalingmode
    // below addresses the same byte but takes a plain number and lets the caller choose broadcast.
    return blockWrite(portName, destination, 0x00, timeout, tag, oneByte(mode));
}

// The offset is signed, so the picture can be moved both ways. A value of -10 is sent as the
// 16-bit pattern 0xFFF6, low byte first.
PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoscreenoffsetX(const QString &portName, unsigned char destination, int timeout, const QString &tag, short value)
{
    return blockWrite(portName, destination, 0x01, timeout, tag, le16(value));
}

// Starts two bytes after the X offset. That adjacency is what allows
// tr_writesenderVideoscreenoffsetX_Y to set the pair with one four-byte write at 0x01.
PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoscreenoffsetY(const QString &portName, unsigned char destination, int timeout, const QString &tag, short value)
{
    return blockWrite(portName, destination, 0x03, timeout, tag, le16(value));
}

// First of four two-byte fields that fill 0x05 to 0x0C in the order width, height, X offset, Y
// offset. When several of them change together, tr_writesenderVideoinputcutRect sends them in one
// request, so no half-changed rectangle is left between separate writes.
PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoinputcutWidth(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value)
{
    return blockWrite(portName, destination, 0x05, timeout, tag, le16(value));
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoinputcutHeight(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value)
{
    return blockWrite(portName, destination, 0x07, timeout, tag, le16(value));
}

// Unlike the screen and window offsets, the input cut offsets are unsigned, so a negative position
// cannot be expressed: passing -1 would convert to 65535 before it gets here.
PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoinputcutOffsetX(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value)
{
    return blockWrite(portName, destination, 0x09, timeout, tag, le16(value));
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoinputcutOffsetY(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value)
{
    return blockWrite(portName, destination, 0x0B, timeout, tag, le16(value));
}

// The window rectangle follows the input cut directly and occupies 0x0D to 0x14, again with the
// size before the position.
PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoWindowWidth(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value)
{
    return blockWrite(portName, destination, 0x0D, timeout, tag, le16(value));
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoWindowHeight(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value)
{
    return blockWrite(portName, destination, 0x0F, timeout, tag, le16(value));
}

// Signed, in contrast to the width and height beside it, so a window may start left of the origin.
// The same holds for the Y offset at 0x13.
PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoWindowOffsetX(const QString &portName, unsigned char destination, int timeout, const QString &tag, short value)
{
    return blockWrite(portName, destination, 0x11, timeout, tag, le16(value));
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoWindowOffsetY(const QString &portName, unsigned char destination, int timeout, const QString &tag, short value)
{
    return blockWrite(portName, destination, 0x13, timeout, tag, le16(value));
}

// Asks for the mode byte only. The sizes and offsets that follow it have their own reads, one for
// the total size and one for the area rectangle.
PackageRequestReadData *TGProtocolParser::tr_readsenderVideosMosaicModel(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x15, timeout, tag, 1);
}

bool TGProtocolParser::tr_parsereadsenderVideoMosaicModel(PackageRequestReadData *reply, MosaicMode &mode)
{
    // The number handed to parseCheckedCode is picked per enum: 2 here, 7 for channel effects and
    // layouts, 11 for the Fn keys. If the codes of an enum change, this argument has to be looked
    // at along with the enum.
    return parseCheckedCode(reply, mode, 2);
}

// The enum value goes out as one byte without a range check in this method, so a caller that casts
// a stored number to MosaicMode must check it first.
PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoMosaicModel(const QString &portName, unsigned char destination, int timeout, const QString &tag, MosaicMode mode)
{
    return blockWrite(portName, destination, 0x15, timeout, tag, oneByte(mode));
}

// Total size and area rectangle are separate fields. The total takes 0x16 to 0x19 and the area
// takes 0x1A to 0x21, so writing one leaves the bytes of the other out of the request.
PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoMosaicTotalWidth(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value)
{
    return blockWrite(portName, destination, 0x16, timeout, tag, le16(value));
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoMosaicTotalHeight(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value)
{
    return blockWrite(portName, destination, 0x18, timeout, tag, le16(value));
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoMosaicAreaWidth(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value)
{
    return blockWrite(portName, destination, 0x1A, timeout, tag, le16(value));
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoMosaicAreaHeight(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value)
{
    return blockWrite(portName, destination, 0x1C, timeout, tag, le16(value));
}

// The area position is unsigned, unlike the window position. It is the third field of the area
// rectangle, at 0x1A plus 4.
PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoMosaicAreaOffsetX(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value)
{
    return blockWrite(portName, destination, 0x1E, timeout, tag, le16(value));
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoMosaicAreaOffsetY(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value)
{
    return blockWrite(portName, destination, 0x20, timeout, tag, le16(value));
}

// Read, parse and write of this setting form a trio around one byte at 0x29; the read length of 1
// and both offsets have to change together if the field ever moves.
PackageRequestReadData *TGProtocolParser::tr_readsenderVideoChannelEffect(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x29, timeout, tag, 1);
}

bool TGProtocolParser::tr_parsereadsenderVideoChannelEffect(PackageRequestReadData *reply, ChannelEffect &effect)
{
    return parseCheckedCode(reply, effect, 7);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoChannelEffect(const QString &portName, unsigned char destination, int timeout, const QString &tag, ChannelEffect effect)
{
    return blockWrite(portName, destination, 0x29, timeout, tag, oneByte(effect));
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderApplyAll(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on)
{
    return blockWrite(portName, destination, 0x2A, timeout, tag, flagByte(on));
}

// The byte at 0x2C sits directly before the main video source at 0x2D, so widening either payload
// would spill into the next setting.
PackageRequestReadData *TGProtocolParser::tr_readsenderLanguageCode(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x2C, timeout, tag, 1);
}

bool TGProtocolParser::tr_parsereadsendeLanguageCode(PackageRequestReadData *reply, LanguageCode &code)
{
    return parseCheckedCode(reply, code, 1);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderLanguageCode(const QString &portName, unsigned char destination, int timeout, const QString &tag, LanguageCode code)
{
    return blockWrite(portName, destination, 0x2C, timeout, tag, oneByte(code));
}

PackageRequestReadData *TGProtocolParser::tr_readsenderVideoSource(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x2D, timeout, tag, 1);
}

// A true result can still come with Source_Invalid, when the device answered with a code that
// IsVideoSource does not know.
bool TGProtocolParser::tr_parsereadsenderVideoSource(PackageRequestReadData *reply, InputVedioSourceType &source)
{
    return parseSource(reply, source);
}

// Sends whatever enum value it receives. Source_Invalid is a marker produced by the parser for
// unknown codes, so a caller should filter it out before writing back a source it has read.
PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoSource(const QString &portName, unsigned char destination, int timeout, const QString &tag, InputVedioSourceType source)
{
    return blockWrite(portName, destination, 0x2D, timeout, tag, oneByte(source));
}

// Two bytes, at 0x2E and 0x2F, read as one 16-bit number. The next field, the picture-in-picture
// switch, begins at 0x30.
PackageRequestReadData *TGProtocolParser::tr_readsenderDMX(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x2E, timeout, tag, 2);
}

bool TGProtocolParser::tr_parsereadsenderDMX(PackageRequestReadData *reply, unsigned short &value)
{
    return parseU16(reply, value);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderDMX(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value)
{
    return blockWrite(portName, destination, 0x2E, timeout, tag, le16(value));
}

// The picture-in-picture settings start here and run to the layout byte at 0x44. The switch is a
// field of its own, so turning the feature on or off does not resend the window or crop values.
PackageRequestReadData *TGProtocolParser::tr_readsenderPIPOnOff(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x30, timeout, tag, 1);
}

bool TGProtocolParser::tr_parsereadsenderPIPOnOff(PackageRequestReadData *reply, bool &on)
{
    return parseFlagByte(reply, on);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderPIPOnOff(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on)
{
    return blockWrite(portName, destination, 0x30, timeout, tag, flagByte(on));
}

PackageRequestReadData *TGProtocolParser::tr_readsenderInputVedioSourceofCHB(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x31, timeout, tag, 1);
}

// Goes through the same helper as the main source, so a code accepted for one channel is accepted
// for the other and the fallback to Source_Invalid is identical.
bool TGProtocolParser::tr_parsereadsenderInputVedioSourceofCHB(PackageRequestReadData *reply, InputVedioSourceType &source)
{
    return parseSource(reply, source);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderInputVedioSourceofCHB(const QString &portName, unsigned char destination, int timeout, const QString &tag, InputVedioSourceType source)
{
    return blockWrite(portName, destination, 0x31, timeout, tag, oneByte(source));
}

PackageRequestReadData *TGProtocolParser::tr_readsenderVideoPIPTransparency(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x32, timeout, tag, 1);
}

bool TGProtocolParser::tr_parsereadsenderVideoPIPTransparency(PackageRequestReadData *reply, unsigned char &value)
{
    // The byte is handed over as it is, with no scale or limit applied. A caller that shows a
    // percentage has to know the device's range and convert it.
    return parseAccepted(reply, 1, [&](PackageRequestReadData *r) { value = replyByte(r, 0); });
}

// The full 0 to 255 range of the argument can be sent; any narrower limit has to be applied by the
// caller.
PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoPIPTransparency(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char value)
{
    return blockWrite(portName, destination, 0x32, timeout, tag, oneByte(value));
}

// The window rectangle occupies 0x33 to 0x3A as four two-byte fields. They can be read one at a
// time here, while tr_writesenderVideoPIPWindowRect writes all four at once.
PackageRequestReadData *TGProtocolParser::tr_readsenderVideoPIPWindowWidth(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x33, timeout, tag, 2);
}

bool TGProtocolParser::tr_parsereadsenderVideoPIPWindowWidth(PackageRequestReadData *reply, unsigned short &value)
{
    return parseU16(reply, value);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoPIPWindowWidth(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value)
{
    return blockWrite(portName, destination, 0x33, timeout, tag, le16(value));
}

PackageRequestReadData *TGProtocolParser::tr_readsenderVideoPIPWindowHeight(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x35, timeout, tag, 2);
}

bool TGProtocolParser::tr_parsereadsenderVideoPIPWindowHeight(PackageRequestReadData *reply, unsigned short &value)
{
    return parseU16(reply, value);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoPIPWindowHeight(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value)
{
    return blockWrite(portName, destination, 0x35, timeout, tag, le16(value));
}

PackageRequestReadData *TGProtocolParser::tr_readsenderVideoPIPWindowOffsetX(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x37, timeout, tag, 2);
}

bool TGProtocolParser::tr_parsereadsenderVideoPIPWindowOffsetX(PackageRequestReadData *reply, unsigned short &value)
{
    return parseU16(reply, value);
}

// Unsigned here, although the main window offset is signed. Code that shares one position type
// between the two windows must keep negative values away from this call.
PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoPIPWindowOffsetX(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value)
{
    return blockWrite(portName, destination, 0x37, timeout, tag, le16(value));
}

PackageRequestReadData *TGProtocolParser::tr_readsenderVideoPIPWindowOffsetY(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x39, timeout, tag, 2);
}

bool TGProtocolParser::tr_parsereadsenderVideoPIPWindowOffsetY(PackageRequestReadData *reply, unsigned short &value)
{
    return parseU16(reply, value);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoPIPWindowOffsetY(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value)
{
    return blockWrite(portName, destination, 0x39, timeout, tag, le16(value));
}

// The crop switch is one byte directly ahead of the crop rectangle, which is why
// tr_writesenderVideoPIPCropRect can send switch and rectangle as a single run starting at 0x3B.
PackageRequestReadData *TGProtocolParser::tr_readsenderPIPCropEnableOrDisable(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x3B, timeout, tag, 1);
}

bool TGProtocolParser::tr_parsereadsenderPIPCropEnableOrDisable(PackageRequestReadData *reply, bool &on)
{
    return parseFlagByte(reply, on);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderPIPCropEnableOrDisable(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on)
{
    return blockWrite(portName, destination, 0x3B, timeout, tag, flagByte(on));
}

// The crop fields begin at an even offset, 0x3C, because the one-byte switch sits at 0x3B. Width,
// height, X and Y then follow at steps of two up to 0x43.
PackageRequestReadData *TGProtocolParser::tr_readsenderVideoPIPCropWidth(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x3C, timeout, tag, 2);
}

bool TGProtocolParser::tr_parsereadsenderVideoPIPCropWidth(PackageRequestReadData *reply, unsigned short &value)
{
    return parseU16(reply, value);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoPIPCropWidth(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value)
{
    return blockWrite(portName, destination, 0x3C, timeout, tag, le16(value));
}

PackageRequestReadData *TGProtocolParser::tr_readsenderVideoPIPCropHeight(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x3E, timeout, tag, 2);
}

bool TGProtocolParser::tr_parsereadsenderVideoPIPCropHeight(PackageRequestReadData *reply, unsigned short &value)
{
    return parseU16(reply, value);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoPIPCropHeight(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value)
{
    return blockWrite(portName, destination, 0x3E, timeout, tag, le16(value));
}

PackageRequestReadData *TGProtocolParser::tr_readsenderVideoPIPCropOffsetX(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x40, timeout, tag, 2);
}

bool TGProtocolParser::tr_parsereadsenderVideoPIPCropOffsetX(PackageRequestReadData *reply, unsigned short &value)
{
    return parseU16(reply, value);
}

// Changes the X offset alone, so the enable flag and the crop size are not part of the request.
// Use the group form when the switch has to change with the rectangle.
PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoPIPCropOffsetX(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value)
{
    return blockWrite(portName, destination, 0x40, timeout, tag, le16(value));
}

PackageRequestReadData *TGProtocolParser::tr_readsenderVideoPIPCropOffsetY(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x42, timeout, tag, 2);
}

bool TGProtocolParser::tr_parsereadsenderVideoPIPCropOffsetY(PackageRequestReadData *reply, unsigned short &value)
{
    return parseU16(reply, value);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoPIPCropOffsetY(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value)
{
    return blockWrite(portName, destination, 0x42, timeout, tag, le16(value));
}

// Comes right after the crop rectangle, whose last byte is at 0x43. The layout is a code of its
// own and is not included in any of the group writes below.
PackageRequestReadData *TGProtocolParser::tr_readsenderVideoPIPLayout(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x44, timeout, tag, 1);
}

bool TGProtocolParser::tr_parsereadsenderVideoPIPLayout(PackageRequestReadData *reply, PIPLayout &layout)
{
    return parseCheckedCode(reply, layout, 7);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoPIPLayout(const QString &portName, unsigned char destination, int timeout, const QString &tag, PIPLayout layout)
{
    return blockWrite(portName, destination, 0x44, timeout, tag, oneByte(layout));
}

// A pure command: it takes no setting and sends a fixed 0x00. The offset lies far from the other
// window fields, behind the monitoring limits, so it cannot be joined to a picture-in-picture
// group write.
PackageRequestWriteData *TGProtocolParser::tr_writesenderWindowSwap(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockWrite(portName, destination, 0xEE, timeout, tag, oneByte(0x00));
}

// ---- groups of fields ------------------------------------------------------------------

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoscreenoffsetX_Y(const QString &portName, unsigned char destination, int timeout, const QString &tag, short x, short y)
{
    // The payload order has to follow the register order, X at 0x01 and then Y at 0x03. Swapping
    // the two operands would still give a valid four-byte write but exchange the axes.
    return blockWrite(portName, destination, 0x01, timeout, tag, le16(x) + le16(y));
}

// Parameters come as width, height, X, Y, which is the register order and not the x, y, width,
// height order of QRect. All four are unsigned 16-bit values, so a mix-up compiles without
// complaint.
PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoinputcutRect(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short width, unsigned short height, unsigned short offsetX, unsigned short offsetY)
{
    return blockWrite(portName, destination, 0x05, timeout, tag, le16(width) + le16(height) + le16(offsetX) + le16(offsetY));
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoWindowRect(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short width, unsigned short height, short offsetX, short offsetY)
{
    // Eight bytes from 0x0D to 0x14. For a 1920 by 1080 window at X -10 and Y 0 the payload is 80
    // 07 38 04 F6 FF 00 00. The signed offsets and the unsigned sizes share the same two-byte
    // encoding.
    return blockWrite(portName, destination, 0x0D, timeout, tag, le16(width) + le16(height) + le16(offsetX) + le16(offsetY));
}

// Touches the two total sizes only, four bytes from 0x16. The mode byte just before them and the
// area rectangle just after them stay out of the request.
PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoMosaicTotalWidthAndHeight(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short totalWidth, unsigned short totalHeight)
{
    return blockWrite(portName, destination, 0x16, timeout, tag, le16(totalWidth) + le16(totalHeight));
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoMosaicAreaRect(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short width, unsigned short height, unsigned short offsetX, unsigned short offsetY)
{
    return blockWrite(portName, destination, 0x1A, timeout, tag, le16(width) + le16(height) + le16(offsetX) + le16(offsetY));
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoMosaicAllParas(const QString &portName, unsigned char destination, int timeout, const QString &tag, MosaicMode mode, unsigned short totalWidth, unsigned short totalHeight, unsigned short areaWidth, unsigned short areaHeight, unsigned short areaOffsetX, unsigned short areaOffsetY)
{
    // One mode byte and six two-byte values make 13 bytes, covering 0x15 to 0x21 without a gap.
    // Since the mode is a single byte, the values start at 0x16; leaving a field out or reordering
    // the sum would shift every later value into the wrong register.
    return blockWrite(portName, destination, 0x15, timeout, tag, oneByte(mode) + le16(totalWidth) + le16(totalHeight) + le16(areaWidth) + le16(areaHeight) + le16(areaOffsetX) + le16(areaOffsetY));
}

// Does not include the on/off byte at 0x30, so the window can be placed first and switched on with
// a separate write.
PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoPIPWindowRect(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short width, unsigned short height, unsigned short offsetX, unsigned short offsetY)
{
    return blockWrite(portName, destination, 0x33, timeout, tag, le16(width) + le16(height) + le16(offsetX) + le16(offsetY));
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVideoPIPCropRect(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool enable, unsigned short width, unsigned short height, unsigned short offsetX, unsigned short offsetY)
{
    // Nine bytes from 0x3B to 0x43, with the switch first. The rectangle is sent even when enable
    // is false, so the caller must supply the values it wants stored and not leave them arbitrary.
    return blockWrite(portName, destination, 0x3B, timeout, tag, flagByte(enable) + le16(width) + le16(height) + le16(offsetX) + le16(offsetY));
}

// Four bytes cover both sizes, so width and height come from the same reply and belong together.
PackageRequestReadData *TGProtocolParser::tr_readsenderVideoMosaicTotalWidthAndHeight(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x16, timeout, tag, 4);
}

bool TGProtocolParser::tr_parsereadsenderVideoMosaicTotalWidthAndHeight(PackageRequestReadData *reply, unsigned short &totalWidth, unsigned short &totalHeight)
{
    // The length of 4 is what makes the second read at index 2 valid: it uses bytes 2 and 3.
    // Indexes count from the start of the reply data, not from the block base.
    return parseAccepted(reply, 4, [&](PackageRequestReadData *r) {
        totalWidth = u16At(r, 0);
        totalHeight = u16At(r, 2);
    });
}

PackageRequestReadData *TGProtocolParser::tr_readsenderVideoMosaicAreaRect(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    // Eight bytes from 0x1A, in the same order that tr_writesenderVideoMosaicAreaRect writes them,
    // so a rectangle can be read, changed and written back.
    return blockRead(portName, destination, 0x1A, timeout, tag, 8);
}

bool TGProtocolParser::tr_parsereadsenderVideoMosaicAreaRect(PackageRequestReadData *reply, unsigned short &width, unsigned short &height, unsigned short &offsetX, unsigned short &offsetY)
{
    // The four outputs are filled in the same callback, so they are set together or not at all.
    // Index 4 in the reply corresponds to offset 0x1E, because the read began at 0x1A.
    return parseAccepted(reply, 8, [&](PackageRequestReadData *r) {
        width = u16At(r, 0);
        height = u16At(r, 2);
        offsetX = u16At(r, 4);
        offsetY = u16At(r, 6);
    });
}

// Reads any number of bytes from the start of the block. The result can be indexed directly by the
// offsets used in this code: with a length of at least 0x2E, byte 0x2D is the main video source.
PackageRequestReadData *TGProtocolParser::readsenderReadAllParas(const QString &portName, unsigned char destination, int timeout, const QString &tag, int length)
{
    return blockRead(portName, destination, 0x00, timeout, tag, length);
}

// Pass the same length that was given to the read. The bytes stay undecoded, so splitting them
// into fields, and treating the signed offsets as signed, is left to the caller.
bool TGProtocolParser::parsereadsenderReadAllParas(PackageRequestReadData *reply, QByteArray *bytes, int length)
{
    return parsePlainBytes(reply, length, bytes);
}

// ---- raw-byte forms ------------------------------------------------------------------------

PackageRequestWriteData *TGProtocolParser::writesenderVideoscalingmode(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, unsigned char mode)
{
    // Uses Block without an offset because the scaling mode is the first byte. It bypasses
    // blockWrite, which would fix the broadcast argument to false.
    return writeSender(portName, destination, Block, timeout, tag, broadcast, oneByte(mode), 1);
}

// There is no dedicated read for this byte here; readsenderReadAllParas with a length of 1
// produces a request that fits.
bool TGProtocolParser::parsereadsenderVideoscalingmode(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 1, bytes);
}

// Expects 256 bytes, offsets 0x00 to 0xFF, which matches readsenderReadAllParas called with a
// length of 256. The USB-disk and coaxial registers start at 0x100 and are therefore not in this
// dump.
bool TGProtocolParser::parsereadsenderVideosValue(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 256, bytes);
}

// Fetches the X and Y screen offsets in one reply. They come back as raw bytes, so the caller has
// to rebuild each value as a signed 16-bit number.
PackageRequestReadData *TGProtocolParser::readsenderVideoscreenoffset(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x01, timeout, tag, 4);
}

bool TGProtocolParser::parsereadsenderVideoscreenoffset(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 4, bytes);
}

PackageRequestWriteData *TGProtocolParser::writesenderVideoscreenoffset(const QString &portName, unsigned char destination, int timeout, const QString &tag, const QByteArray &data)
{
    // The announced length is the constant 4, not data.size(), so data must hold exactly the four
    // bytes X low, X high, Y low, Y high. This raw form has no broadcast choice, unlike the two
    // rectangle writes below.
    return writeSender(portName, destination, Block + 0x01, timeout, tag, false, data, 4);
}

// Same eight bytes that the typed input cut builders write: width, height, X offset and Y offset,
// two bytes apiece.
PackageRequestReadData *TGProtocolParser::readsenderVideoinputcut(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x05, timeout, tag, 8);
}

bool TGProtocolParser::parsereadsenderVideoinputcut(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 8, bytes);
}

PackageRequestWriteData *TGProtocolParser::writesenderVideoinputcut(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    // The caller prepares all eight bytes in register order. The length is fixed to 8, so a
    // shorter or longer array would not agree with it. With broadcast set, the choice is passed on
    // to writeSender along with the destination.
    return writeSender(portName, destination, Block + 0x05, timeout, tag, broadcast, data, 8);
}

// Starts where the input cut ends. The first four bytes are unsigned sizes and the last four are
// signed offsets, a difference that the raw reply does not show.
PackageRequestReadData *TGProtocolParser::readsenderVideowindowrect(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x0D, timeout, tag, 8);
}

bool TGProtocolParser::parsereadsenderVideowindowrect(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 8, bytes);
}

// Precondition as for the input cut: exactly eight bytes, size before position. Prefer
// tr_writesenderVideoWindowRect when broadcast is not needed, since it does the encoding and takes
// the length from the payload.
PackageRequestWriteData *TGProtocolParser::writesenderVideowindowrect(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, Block + 0x0D, timeout, tag, broadcast, data, 8);
}

// ---- display control and test patterns ------------------------------------------------

PackageRequestWriteData *TGProtocolParser::tr_writesenderApplytoALL(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return tr_writesenderApplyAll(portName, destination, timeout, tag, false);
}

// The display mode is the first byte of a run that continues with the test pattern settings at
// 0x51 to 0x55. This read returns the mode alone.
PackageRequestReadData *TGProtocolParser::tr_readsenderDisplayControl(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x50, timeout, tag, 1);
}

// Selecting the test pattern mode here leaves the pattern settings out of the request.
// tr_writesenderTestPatternAllParas sets the mode and its parameters in one go.
PackageRequestWriteData *TGProtocolParser::tr_writesenderDisplayControl(const QString &portName, unsigned char destination, int timeout, const QString &tag, DisplayControl control)
{
    return blockWrite(portName, destination, 0x50, timeout, tag, oneByte(control));
}

bool TGProtocolParser::tr_parsereadsendeDisplayControl(PackageRequestReadData *reply, DisplayControl &control)
{
    return parseCheckedCode(reply, control, 3);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderTestPatternAllParas(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char type, unsigned char pattern, unsigned char brightness, unsigned char interval, unsigned char speed)
{
    // The leading Display_TestPattern byte lands on the display control register at 0x50, so this
    // write also switches the display mode. The five parameters follow in register order and fill
    // 0x51 to 0x55. They share one type, so a swapped pair would not be caught by the compiler.
    return blockWrite(portName, destination, 0x50, timeout, tag, oneByte(Display_TestPattern) + oneByte(type) + oneByte(pattern) + oneByte(brightness) + oneByte(interval) + oneByte(speed));
}

// This and the four builders after it change one test pattern value and do not touch the display
// mode. They suit adjustments made while a pattern is already shown.
PackageRequestWriteData *TGProtocolParser::tr_writesenderTestPatternType(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char value)
{
    return blockWrite(portName, destination, 0x51, timeout, tag, oneByte(value));
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderTheExactPattern(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char value)
{
    return blockWrite(portName, destination, 0x52, timeout, tag, oneByte(value));
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderBrightnessofTestPattern(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char value)
{
    return blockWrite(portName, destination, 0x53, timeout, tag, oneByte(value));
}

// The interval is at 0x54 and the speed at 0x55, both as unscaled bytes. Their order matches the
// last two arguments of the combined write.
PackageRequestWriteData *TGProtocolParser::tr_writesenderIntervalofTestPattern(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char value)
{
    return blockWrite(portName, destination, 0x54, timeout, tag, oneByte(value));
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderSpeedofTestPattern(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char value)
{
    return blockWrite(portName, destination, 0x55, timeout, tag, oneByte(value));
}

// ---- presets and keys ---------------------------------------------------------------------

PackageRequestWriteData *TGProtocolParser::tr_writesenderPresetLoad(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char preset)
{
    // Load, save and delete use neighbouring offsets 0x70, 0x71 and 0x72, and the matching state
    // is found three bytes further on. The preset number is sent as given; whether it counts from
    // 0 or 1 has to be settled by the caller.
    return blockWrite(portName, destination, 0x70, timeout, tag, oneByte(preset));
}

// Differs from loading by one offset only, with the same payload. A wrong offset here would change
// stored data and not merely the picture, so keep these constants apart with care.
PackageRequestWriteData *TGProtocolParser::tr_writesenderPresetSave(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char preset)
{
    return blockWrite(portName, destination, 0x71, timeout, tag, oneByte(preset));
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderPresetDelete(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char preset)
{
    return blockWrite(portName, destination, 0x72, timeout, tag, oneByte(preset));
}

// The write that starts an operation and the outcome are separate registers, so a caller has to
// send the command first and then ask here for its state.
PackageRequestReadData *TGProtocolParser::tr_readsenderPresetLoadState(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x73, timeout, tag, 1);
}

PackageRequestReadData *TGProtocolParser::tr_readsenderPresetSaveState(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x74, timeout, tag, 1);
}

PackageRequestReadData *TGProtocolParser::tr_readsenderPresetDeleteState(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x75, timeout, tag, 1);
}

// One parser serves the load, save and delete states, since the three replies have the same
// one-byte form. It cannot tell which operation the reply belongs to; the caller has to keep track
// of that.
bool TGProtocolParser::tr_parsereadsendePresetState(PackageRequestReadData *reply, PresetOperStatus &state)
{
    return parseAccepted(reply, 1, [&](PackageRequestReadData *r) {
        const quint8 b = replyByte(r, 0);
        // Codes other than done and pending are folded into Preset_Other, so the original byte is
        // lost. A polling loop should continue on Preset_Pending and must also have an exit for
        // Preset_Other.
        state = b == Preset_Done ? Preset_Done : b == Preset_Pending ? Preset_Pending : Preset_Other;
    });
}

// The two Fn keys have one byte apiece, at 0x80 and 0x81, and share the FunctionofFn codes.
PackageRequestReadData *TGProtocolParser::tr_readsenderFunctionofFn1(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x80, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderFunctionofFn1(const QString &portName, unsigned char destination, int timeout, const QString &tag, FunctionofFn function)
{
    return blockWrite(portName, destination, 0x80, timeout, tag, oneByte(function));
}

bool TGProtocolParser::tr_parsereadsendeFunctionofFn1(PackageRequestReadData *reply, FunctionofFn &function)
{
    return parseCheckedCode(reply, function, 11);
}

PackageRequestReadData *TGProtocolParser::tr_readsenderFunctionofFn2(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x81, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderFunctionofFn2(const QString &portName, unsigned char destination, int timeout, const QString &tag, FunctionofFn function)
{
    return blockWrite(portName, destination, 0x81, timeout, tag, oneByte(function));
}

// Identical to the Fn1 parser, including the 11. A change to the set of key functions has to be
// made in both, or the same code would be judged differently for the two keys.
bool TGProtocolParser::tr_parsereadsendeFunctionofFn2(PackageRequestReadData *reply, FunctionofFn &function)
{
    return parseCheckedCode(reply, function, 11);
}

// ---- audio and communication ---------------------------------------------------------------

PackageRequestReadData *TGProtocolParser::tr_readsenderVoiceEnble(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    // Audio uses three single-byte fields in a row: the switch at 0xA0, the volume at 0xA1 and the
    // mode at 0xA2. Muting through the switch therefore does not overwrite the volume.
    return blockRead(portName, destination, 0xA0, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVoiceEnble(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on)
{
    return blockWrite(portName, destination, 0xA0, timeout, tag, flagByte(on));
}

bool TGProtocolParser::tr_parsereadsendeVoiceEnble(PackageRequestReadData *reply, bool &on)
{
    return parseFlagByte(reply, on);
}

PackageRequestReadData *TGProtocolParser::tr_readsenderVolume(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0xA1, timeout, tag, 1);
}

// The byte is sent unscaled. USB-disk playback has a separate volume at 0x111, which this call
// does not address.
PackageRequestWriteData *TGProtocolParser::tr_writesenderVolume(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char volume)
{
    return blockWrite(portName, destination, 0xA1, timeout, tag, oneByte(volume));
}

bool TGProtocolParser::tr_parsereadsendeVolume(PackageRequestReadData *reply, unsigned char &volume)
{
    // The volume is stored before it is logged, so the debug line shows the value the caller
    // receives. The log is written inside the callback and so does not appear when parseAccepted
    // does not run it.
    return parseAccepted(reply, 1, [&](PackageRequestReadData *r) {
        volume = replyByte(r, 0);
        qCDebug(lcRegisters).noquote() << "volume =" << int(volume);
    });
}

PackageRequestReadData *TGProtocolParser::tr_readsenderVoiceMode(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0xA2, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVoiceMode(const QString &portName, unsigned char destination, int timeout, const QString &tag, VoiceMode mode)
{
    return blockWrite(portName, destination, 0xA2, timeout, tag, oneByte(mode));
}

bool TGProtocolParser::tr_parsereadsendeVoiceMode(PackageRequestReadData *reply, VoiceMode &mode)
{
    return parseCheckedCode(reply, mode, 1);
}

// The byte at 0xC0 is followed directly by the network settings at 0xC1, so its payload must stay
// one byte long; a second byte would reach into the IP address.
PackageRequestReadData *TGProtocolParser::tr_readsenderCommunicationPriority(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0xC0, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderCommunicationPriority(const QString &portName, unsigned char destination, int timeout, const QString &tag, CommunicationPriority priority)
{
    return blockWrite(portName, destination, 0xC0, timeout, tag, oneByte(priority));
}

bool TGProtocolParser::tr_parsereadsendeCommunicationPriority(PackageRequestReadData *reply, CommunicationPriority &priority)
{
    return parseCheckedCode(reply, priority, 1);
}

// The address is passed as four ready-made bytes, not as text, and the length is fixed to 4. The
// bytes are not reordered in this method, so data must already be in the order the device stores
// them.
PackageRequestWriteData *TGProtocolParser::tr_writesenderIpAddress(const QString &portName, unsigned char destination, int timeout, const QString &tag, const QByteArray &data)
{
    return writeSender(portName, destination, Block + 0xC1, timeout, tag, false, data, 4);
}

// Address, mask and gateway follow one another at 0xC1, 0xC5 and 0xC9, but they are written by
// three separate requests. Between them the device can hold a mix of old and new values, so the
// order of the calls matters when the device is reached over that network.
PackageRequestWriteData *TGProtocolParser::tr_writesenderSubnet1Mask(const QString &portName, unsigned char destination, int timeout, const QString &tag, const QByteArray &data)
{
    return writeSender(portName, destination, Block + 0xC5, timeout, tag, false, data, 4);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderGateway(const QString &portName, unsigned char destination, int timeout, const QString &tag, const QByteArray &data)
{
    return writeSender(portName, destination, Block + 0xC9, timeout, tag, false, data, 4);
}

// ---- monitoring limits ---------------------------------------------------------------------

PackageRequestWriteData *TGProtocolParser::tr_writesenderLimitforTemperatureMonitor(const QString &portName, unsigned char destination, int timeout, const QString &tag, double upper, double lower)
{
    // Whole degrees: fractions are dropped by limitBytes and no rounding is added here, unlike for
    // the voltages. The upper limit takes 0xE4 and 0xE5, the lower one 0xE6 and 0xE7. Nothing here
    // compares the two, so the caller must pass them in the right order.
    return blockWrite(portName, destination, 0xE4, timeout, tag, limitBytes(upper) + limitBytes(lower));
}

// Limits are given in volts. Adding 0.5 before limitBytes truncates turns the cut into rounding:
// 4.96 V gives 49.6 + 0.5 = 50.1 and is sent as 50, while truncation alone would give 49. The
// upper limit goes first, and the four bytes end at 0xEB.
PackageRequestWriteData *TGProtocolParser::tr_writesenderLimitforVoltageMonitor(const QString &portName, unsigned char destination, int timeout, const QString &tag, double upper, double lower)
{
    // Tenths of a volt, rounded half up for non-negative values.
    return blockWrite(portName, destination, 0xE8, timeout, tag, limitBytes(upper * 10 + 0.5) + limitBytes(lower * 10 + 0.5));
}

// ---- image processing, lock, reset ---------------------------------------------------------

PackageRequestWriteData *TGProtocolParser::tr_writesenderVGAautio(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    // The fixed 0x00 is only a payload to carry the write; there is nothing to configure and no
    // matching read here. tr_writesenderADC, at the next offset, works in the same way.
    return blockWrite(portName, destination, 0xEF, timeout, tag, oneByte(0x00));
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderADC(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockWrite(portName, destination, 0xF0, timeout, tag, oneByte(0x00));
}

// The noise reduction setting is a code with several values, so it uses the checked enum parser
// and not the flag parser of the switches that follow it.
PackageRequestReadData *TGProtocolParser::tr_readsender3DSet(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0xF1, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::tr_writesender3DSet(const QString &portName, unsigned char destination, int timeout, const QString &tag, NoiseReductionSetting setting)
{
    return blockWrite(portName, destination, 0xF1, timeout, tag, oneByte(setting));
}

bool TGProtocolParser::tr_parsereadsende3DSet(PackageRequestReadData *reply, NoiseReductionSetting &setting)
{
    return parseCheckedCode(reply, setting, 5);
}

// Smart grey, de-interlacing and video sync are three on/off bytes in a row at 0xF2, 0xF3 and
// 0xF4. They share the same flag encoding and decoding, and the offset alone tells their requests
// apart.
PackageRequestReadData *TGProtocolParser::tr_readsenderSmartGrey(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0xF2, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderSmartGrey(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on)
{
    return blockWrite(portName, destination, 0xF2, timeout, tag, flagByte(on));
}

bool TGProtocolParser::tr_parsereadsendeSmartGrey(PackageRequestReadData *reply, bool &on)
{
    return parseFlagByte(reply, on);
}

PackageRequestReadData *TGProtocolParser::tr_readsenderDeInterlace(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0xF3, timeout, tag, 1);
}

// A single-byte write, so the neighbouring switches for smart grey and video sync keep their
// values.
PackageRequestWriteData *TGProtocolParser::tr_writesenderDeInterlace(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on)
{
    return blockWrite(portName, destination, 0xF3, timeout, tag, flagByte(on));
}

bool TGProtocolParser::tr_parsereadsendeDeInterlace(PackageRequestReadData *reply, bool &on)
{
    return parseFlagByte(reply, on);
}

PackageRequestReadData *TGProtocolParser::tr_readsenderVedioSync(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0xF4, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderVedioSync(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on)
{
    return blockWrite(portName, destination, 0xF4, timeout, tag, flagByte(on));
}

// Takes any one-byte flag reply, as the parsers for smart grey and de-interlacing do. Matching a
// reply to the right setting is up to the caller.
bool TGProtocolParser::tr_parsereadsenderVedioSync(PackageRequestReadData *reply, bool &on)
{
    return parseFlagByte(reply, on);
}

PackageRequestReadData *TGProtocolParser::tr_readsenderHardwareLCDLockUnlock(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0xF7, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::tr_writesenderHardwareLCDLockUnlock(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool locked)
{
    return blockWrite(portName, destination, 0xF7, timeout, tag, flagByte(locked));
}

bool TGProtocolParser::tr_parsereadsendeHardwareLCDLockUnlock(PackageRequestReadData *reply, bool &locked)
{
    // The other flag parsers use the two-argument form, while this one spells out two further
    // arguments. Do not shorten the call to match them without checking the defaults of
    // parseFlagByte.
    return parseFlagByte(reply, locked, true, 1);
}

// Takes no confirmation argument and sends its command straight away, so asking the user has to
// happen before the call. Its offset is right next to the panel lock at 0xF7, which makes a slip
// in the constant costly.
PackageRequestWriteData *TGProtocolParser::tr_writesenderHardwareFactoryReset(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockWrite(portName, destination, 0xF8, timeout, tag, oneByte(0x00));
}

// ---- USB-disk playback and coaxial port ---------------------------------------------------

PackageRequestWriteData *TGProtocolParser::writesender_UdiskPlayControl(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char operation)
{
    // From here on the offsets exceed one byte: 0x100 gives the address 0x02200100. The operation
    // is a raw code and not an enum, so the caller has to know the valid values.
    return blockWrite(portName, destination, 0x100, timeout, tag, oneByte(operation));
}

// Separate from the general audio switch at 0xA0; code that wants silence in both cases has to
// write both registers.
PackageRequestWriteData *TGProtocolParser::writesender_UDiskPlaySound(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on)
{
    return blockWrite(portName, destination, 0x110, timeout, tag, flagByte(on));
}

PackageRequestWriteData *TGProtocolParser::writesender_UDiskPlayVolume(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char volume)
{
    return blockWrite(portName, destination, 0x111, timeout, tag, oneByte(volume));
}

// The offset jumps from 0x111 to 0x114, so this byte cannot be sent in one run with the sound
// switch and the volume.
PackageRequestWriteData *TGProtocolParser::writesender_UDiskPlayRoundMode(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char mode)
{
    return blockWrite(portName, destination, 0x114, timeout, tag, oneByte(mode));
}

PackageRequestWriteData *TGProtocolParser::writesender_UDiskInterfaceChoose(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool front)
{
    // The two codes are given explicitly, 0x00 and then 0x01, where the plain on/off switches
    // leave them to flagByte. Dropping them would put the interface choice on the default flag
    // coding.
    return blockWrite(portName, destination, 0x115, timeout, tag, flagByte(front, 0x00, 0x01));
}

// One byte of hardware state, the highest offset used in this block.
PackageRequestReadData *TGProtocolParser::Read_coaxialportHWStateData(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return blockRead(portName, destination, 0x116, timeout, tag, 1);
}

// Needs both results from one call: the reply byte through bytes and a completion mark through
// done. Because the mark is written after parseBytesForm has succeeded, done keeps its earlier
// value on failure; callers should set it to 0 beforehand or rely on the returned bool.
bool TGProtocolParser::Parse_coaxialportHWStateData(PackageRequestReadData *reply, QByteArray *bytes, int *done)
{
    if (!parseBytesForm(reply, 1, bytes))
        return false;
    // The done pointer is optional, so a caller interested only in the bytes may pass null.
    if (done)
        *done = 1;
    return true;
}
