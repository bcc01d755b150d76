/*
 * Checks the sender's video processor registers, from 0x02200000 up: the packages that
 * TGProtocolParser builds for them and the values it decodes from replies. Builder rows compare a
 * finished package with the address and the exact bytes expected, which fixes byte order,
 * rounding, padding and cutting. Decoders that return one typed value go through typedRun and
 * addTypedRows, which add the accepted bytes and the refusals together; those with several outputs
 * have runs of their own. The slot videoSources tests the source code check directly, over all 256
 * byte values.
 */
#include "registertestsupport.h"

using namespace RegisterTest;
using P = TGProtocolParser;

namespace {

// Sender requests are addressed by destination alone; the rows below expect port 0 and card 0.
constexpr int Dest = 6;

using SenderRead = PackageRequestReadData *(*)(const QString &, unsigned char, int, const QString &);
using SenderCommand = PackageRequestWriteData *(*)(const QString &, unsigned char, int, const QString &);

// Turns a decoder with one reference output into a ParserRun. T is deduced from start and must be
// exactly the type the decoder's reference wants, which is why callers cast their start values, as
// in (unsigned short)7.
template<typename T, typename Parse>
ParserRun typedRun(Parse parse, T start)
{
    return [parse, start](PackageRequestReadData *r, QVariant *out) {
        // A fresh copy on each run, so one row cannot affect the next. The result is reported as
        // an int, which lets enums, bools and numbers share one kind of expected value.
        T value = start;
        const bool ok = parse(r, value);
        *out = QVariant::fromValue(int(value));
        return ok;
    };
}

// Rows for a one-output decoder: each byte with its result, and the refusals.
void addTypedRows(const QByteArray &name, const ParserRun &run, int length,
                  std::initializer_list<std::pair<QByteArray, int>> cases)
{
    // The bytes in hex become part of the row name, for example mosaic/02, so cases within one
    // call should not repeat the same bytes.
    for (const auto &c : cases)
        addParserRow(name + "/" + c.first.toHex(), run, reply(c.first), true, QVariant(c.second));
    // The value expected after a refusal is found by running the decoder on an empty reply, which
    // it refuses, leaving the start value in place. This saves passing the start value a second
    // time. The reply is a temporary that lasts until the end of the statement, long enough for
    // the run.
    QVariant start;
    run(reply(QByteArray()).data(), &start);
    // The length must match exactly: a two-byte register is refused with three bytes and with one.
    // The last two rows have the right length and fail by acknowledge code and by communication
    // result.
    addParserRow(name + "/long", run, reply(pattern(length + 1)), false, start);
    addParserRow(name + "/short", run, reply(pattern(length - 1)), false, start);
    addParserRow(name + "/ack", run, reply(pattern(length), CommResults::ok, 3), false, start);
    addParserRow(name + "/comm", run, reply(pattern(length), CommResults::portErr), false, start);
}

} // namespace

// The slots ending in _data feed rows to their partners. The slot videoSources has no such partner
// and runs once.
class TestVideoProcessorRegisters : public QObject
{
    Q_OBJECT
private slots:
    void builders_data();
    void builders() { checkBuilderRow(); }
    void parsers_data();
    void parsers() { checkParserRow(); }
    void videoSources();
};

void TestVideoProcessorRegisters::builders_data()
{
    builderColumns();
    const QString &n = portName();
    const QString &t = tag();
    // Shorthand for the common case: port 0, card 0 and the flag false. A builder called with the
    // flag set to true must use addWrite directly, or its row would not match.
    auto w = [&](const char *name, PackageRequestWriteData *request, uint address, const QByteArray &data) {
        addWrite(name, request, 0, Dest, 0, 0, address, false, data);
    };

    // Single fields.
    w("scaling", P::tr_writesenderVideoscalingmode(n, Dest, Timeout, t, P::Scaling_FullScreen), 0x02200000, bytes({2}));
    // Two-byte fields go out low byte first, negative numbers in two's complement: -2 is 0xFFFE
    // and is sent as FE FF.
    w("offset-x/-2", P::tr_writesenderVideoscreenoffsetX(n, Dest, Timeout, t, -2), 0x02200001, bytes({0xFE, 0xFF}));
    // 300 is 0x012C, so 2C comes before 01.
    w("offset-y", P::tr_writesenderVideoscreenoffsetY(n, Dest, Timeout, t, 300), 0x02200003, bytes({0x2C, 0x01}));
    w("cut-width", P::tr_writesenderVideoinputcutWidth(n, Dest, Timeout, t, 1920), 0x02200005, bytes({0x80, 0x07}));
    w("cut-height", P::tr_writesenderVideoinputcutHeight(n, Dest, Timeout, t, 1080), 0x02200007, bytes({0x38, 0x04}));
    // The largest unsigned 16-bit value must pass unchanged; the cut offset is not limited to a
    // signed range.
    w("cut-x", P::tr_writesenderVideoinputcutOffsetX(n, Dest, Timeout, t, 65535), 0x02200009, bytes({0xFF, 0xFF}));
    w("cut-y", P::tr_writesenderVideoinputcutOffsetY(n, Dest, Timeout, t, 1), 0x0220000B, bytes({1, 0}));
    w("window-width", P::tr_writesenderVideoWindowWidth(n, Dest, Timeout, t, 2), 0x0220000D, bytes({2, 0}));
    w("window-height", P::tr_writesenderVideoWindowHeight(n, Dest, Timeout, t, 3), 0x0220000F, bytes({3, 0}));
    w("window-x", P::tr_writesenderVideoWindowOffsetX(n, Dest, Timeout, t, -8), 0x02200011, bytes({0xF8, 0xFF}));
    w("window-y", P::tr_writesenderVideoWindowOffsetY(n, Dest, Timeout, t, 16), 0x02200013, bytes({0x10, 0}));
    w("mosaic-mode", P::tr_writesenderVideoMosaicModel(n, Dest, Timeout, t, P::Mosaic_Mode1), 0x02200015, bytes({1}));
    // 3840 is 0x0F00. Its low byte is zero, so the wrong byte order would show at once.
    w("mosaic-total-width", P::tr_writesenderVideoMosaicTotalWidth(n, Dest, Timeout, t, 3840), 0x02200016,
      bytes({0x00, 0x0F}));
    w("mosaic-total-height", P::tr_writesenderVideoMosaicTotalHeight(n, Dest, Timeout, t, 4), 0x02200018, bytes({4, 0}));
    w("mosaic-area-width", P::tr_writesenderVideoMosaicAreaWidth(n, Dest, Timeout, t, 5), 0x0220001A, bytes({5, 0}));
    w("mosaic-area-height", P::tr_writesenderVideoMosaicAreaHeight(n, Dest, Timeout, t, 6), 0x0220001C, bytes({6, 0}));
    w("mosaic-area-x", P::tr_writesenderVideoMosaicAreaOffsetX(n, Dest, Timeout, t, 7), 0x0220001E, bytes({7, 0}));
    w("mosaic-area-y", P::tr_writesenderVideoMosaicAreaOffsetY(n, Dest, Timeout, t, 8), 0x02200020, bytes({8, 0}));
    w("effect", P::tr_writesenderVideoChannelEffect(n, Dest, Timeout, t, P::Effect_GrowCorner), 0x02200029, bytes({7}));
    w("apply-all/true", P::tr_writesenderApplyAll(n, Dest, Timeout, t, true), 0x0220002A, bytes({1}));
    // False still produces a write, with a 0 byte. The apply-to-all builder in the next row takes
    // no argument and must give that same address and byte.
    w("apply-all/false", P::tr_writesenderApplyAll(n, Dest, Timeout, t, false), 0x0220002A, bytes({0}));
    w("apply-to-all", P::tr_writesenderApplytoALL(n, Dest, Timeout, t), 0x0220002A, bytes({0}));
    w("language", P::tr_writesenderLanguageCode(n, Dest, Timeout, t, P::Language_1), 0x0220002C, bytes({1}));
    // The code is cast from a plain number, 0xB4, and must reach the package unchanged.
    w("source", P::tr_writesenderVideoSource(n, Dest, Timeout, t, P::InputVedioSourceType(0xB4)), 0x0220002D,
      bytes({0xB4}));
    w("dmx", P::tr_writesenderDMX(n, Dest, Timeout, t, 0x1234), 0x0220002E, bytes({0x34, 0x12}));
    w("pip", P::tr_writesenderPIPOnOff(n, Dest, Timeout, t, true), 0x02200030, bytes({1}));
    w("source-b", P::tr_writesenderInputVedioSourceofCHB(n, Dest, Timeout, t, P::Source_HDMI), 0x02200031,
      bytes({0xA0}));
    w("transparency", P::tr_writesenderVideoPIPTransparency(n, Dest, Timeout, t, 200), 0x02200032, bytes({200}));
    w("pip-width", P::tr_writesenderVideoPIPWindowWidth(n, Dest, Timeout, t, 384), 0x02200033, bytes({0x80, 0x01}));
    w("pip-height", P::tr_writesenderVideoPIPWindowHeight(n, Dest, Timeout, t, 1), 0x02200035, bytes({1, 0}));
    w("pip-x", P::tr_writesenderVideoPIPWindowOffsetX(n, Dest, Timeout, t, 2), 0x02200037, bytes({2, 0}));
    w("pip-y", P::tr_writesenderVideoPIPWindowOffsetY(n, Dest, Timeout, t, 3), 0x02200039, bytes({3, 0}));
    w("crop-enable", P::tr_writesenderPIPCropEnableOrDisable(n, Dest, Timeout, t, false), 0x0220003B, bytes({0}));
    w("crop-width", P::tr_writesenderVideoPIPCropWidth(n, Dest, Timeout, t, 4), 0x0220003C, bytes({4, 0}));
    w("crop-height", P::tr_writesenderVideoPIPCropHeight(n, Dest, Timeout, t, 5), 0x0220003E, bytes({5, 0}));
    w("crop-x", P::tr_writesenderVideoPIPCropOffsetX(n, Dest, Timeout, t, 6), 0x02200040, bytes({6, 0}));
    w("crop-y", P::tr_writesenderVideoPIPCropOffsetY(n, Dest, Timeout, t, 7), 0x02200042, bytes({7, 0}));
    // One byte is written, so 0x105 must be reduced to its low byte, 05.
    w("pip-layout", P::tr_writesenderVideoPIPLayout(n, Dest, Timeout, t, P::PIPLayout(0x105)), 0x02200044, bytes({5}));
    // A command without a value still carries one byte, and that byte is 0.
    w("window-swap", P::tr_writesenderWindowSwap(n, Dest, Timeout, t), 0x022000EE, bytes({0}));

    // Groups.
    w("offset-x-y", P::tr_writesenderVideoscreenoffsetX_Y(n, Dest, Timeout, t, -2, 16), 0x02200001,
      bytes({0xFE, 0xFF, 0x10, 0x00}));
    // A group write starts at the address of its first field and packs the rest in register order:
    // width, height, x, y. The eight bytes from 0x02200005 cover the four cut fields tested singly
    // above.
    w("cut-rect", P::tr_writesenderVideoinputcutRect(n, Dest, Timeout, t, 1920, 1080, 8, 16), 0x02200005,
      bytes({0x80, 0x07, 0x38, 0x04, 8, 0, 16, 0}));
    // Sizes and offsets are mixed in one block, and the offsets may be negative: -8 is 0xFFF8,
    // sent as F8 FF.
    w("window-rect", P::tr_writesenderVideoWindowRect(n, Dest, Timeout, t, 1920, 1080, -8, 16), 0x0220000D,
      bytes({0x80, 0x07, 0x38, 0x04, 0xF8, 0xFF, 0x10, 0x00}));
    w("mosaic-total", P::tr_writesenderVideoMosaicTotalWidthAndHeight(n, Dest, Timeout, t, 3840, 1080), 0x02200016,
      bytes({0x00, 0x0F, 0x38, 0x04}));
    w("mosaic-area", P::tr_writesenderVideoMosaicAreaRect(n, Dest, Timeout, t, 1920, 1080, 0, 16), 0x0220001A,
      bytes({0x80, 0x07, 0x38, 0x04, 0, 0, 16, 0}));
    // One mode byte followed by six two-byte fields gives 13 bytes, from the mode at 0x02200015 to
    // the last byte of the y offset at 0x02200021. With the mode in front, the fields after it
    // begin at even addresses.
    w("mosaic-all", P::tr_writesenderVideoMosaicAllParas(n, Dest, Timeout, t, P::Mosaic_Mode2, 3840, 1080, 1920, 1080,
                                                         1920, 0),
      0x02200015, bytes({0x02, 0x00, 0x0F, 0x38, 0x04, 0x80, 0x07, 0x38, 0x04, 0x80, 0x07, 0x00, 0x00}));
    w("pip-rect", P::tr_writesenderVideoPIPWindowRect(n, Dest, Timeout, t, 1, 2, 3, 4), 0x02200033,
      bytes({1, 0, 2, 0, 3, 0, 4, 0}));
    // The enable byte leads here, so the block is 1 + 4 x 2 = 9 bytes and starts one address
    // before the crop width.
    w("crop-rect", P::tr_writesenderVideoPIPCropRect(n, Dest, Timeout, t, false, 1, 2, 3, 4), 0x0220003B,
      bytes({0, 1, 0, 2, 0, 3, 0, 4, 0}));

    // Raw-byte forms.
    addWrite("raw-scaling", P::writesenderVideoscalingmode(n, Dest, Timeout, t, true, 1), 0, Dest, 0, 0, 0x02200000,
             true, bytes({1}));
    // The raw forms take the caller's bytes but force them to the size of the block: nine bytes
    // are cut to four here.
    w("raw-offset", P::writesenderVideoscreenoffset(n, Dest, Timeout, t, pattern(9)), 0x02200001, pattern(4));
    // Data that is too short is filled with zeros at the end, so 01 becomes 01 00 00 00.
    w("raw-offset/padded", P::writesenderVideoscreenoffset(n, Dest, Timeout, t, bytes({1})), 0x02200001,
      bytes({1, 0, 0, 0}));
    addWrite("raw-cut", P::writesenderVideoinputcut(n, Dest, Timeout, t, true, pattern(9)), 0, Dest, 0, 0, 0x02200005,
             true, pattern(8));
    w("raw-cut/padded", P::writesenderVideoinputcut(n, Dest, Timeout, t, false, bytes({1, 2})), 0x02200005,
      bytes({1, 2, 0, 0, 0, 0, 0, 0}));
    addWrite("raw-window", P::writesenderVideowindowrect(n, Dest, Timeout, t, true, pattern(8)), 0, Dest, 0, 0,
             0x0220000D, true, pattern(8));
    // Empty data is no exception to the filling and gives eight zero bytes.
    w("raw-window/padded", P::writesenderVideowindowrect(n, Dest, Timeout, t, false, QByteArray()), 0x0220000D,
      QByteArray(8, '\0'));

    // Reads that share the plain sender signature. Each length is the width of the field or block:
    // two bytes for a size or offset, 4 for mosaic-total with two such fields, 8 for a rectangle
    // with four.
    const struct
    {
        const char *name;
        SenderRead read;
        uint address;
        int length;
    } reads[] = {
        {"mosaic-mode", P::tr_readsenderVideosMosaicModel, 0x02200015, 1},
        {"effect", P::tr_readsenderVideoChannelEffect, 0x02200029, 1},
        {"language", P::tr_readsenderLanguageCode, 0x0220002C, 1},
        {"source", P::tr_readsenderVideoSource, 0x0220002D, 1},
        {"dmx", P::tr_readsenderDMX, 0x0220002E, 2},
        {"pip", P::tr_readsenderPIPOnOff, 0x02200030, 1},
        {"source-b", P::tr_readsenderInputVedioSourceofCHB, 0x02200031, 1},
        {"transparency", P::tr_readsenderVideoPIPTransparency, 0x02200032, 1},
        {"pip-width", P::tr_readsenderVideoPIPWindowWidth, 0x02200033, 2},
        {"pip-height", P::tr_readsenderVideoPIPWindowHeight, 0x02200035, 2},
        {"pip-x", P::tr_readsenderVideoPIPWindowOffsetX, 0x02200037, 2},
        {"pip-y", P::tr_readsenderVideoPIPWindowOffsetY, 0x02200039, 2},
        {"crop-enable", P::tr_readsenderPIPCropEnableOrDisable, 0x0220003B, 1},
        {"crop-width", P::tr_readsenderVideoPIPCropWidth, 0x0220003C, 2},
        {"crop-height", P::tr_readsenderVideoPIPCropHeight, 0x0220003E, 2},
        {"crop-x", P::tr_readsenderVideoPIPCropOffsetX, 0x02200040, 2},
        {"crop-y", P::tr_readsenderVideoPIPCropOffsetY, 0x02200042, 2},
        {"pip-layout", P::tr_readsenderVideoPIPLayout, 0x02200044, 1},
        {"mosaic-total", P::tr_readsenderVideoMosaicTotalWidthAndHeight, 0x02200016, 4},
        {"mosaic-area", P::tr_readsenderVideoMosaicAreaRect, 0x0220001A, 8},
        {"raw-offset", P::readsenderVideoscreenoffset, 0x02200001, 4},
        {"raw-cut", P::readsenderVideoinputcut, 0x02200005, 8},
        {"raw-window", P::readsenderVideowindowrect, 0x0220000D, 8},
        {"display-control", P::tr_readsenderDisplayControl, 0x02200050, 1},
        {"preset-load-state", P::tr_readsenderPresetLoadState, 0x02200073, 1},
        {"preset-save-state", P::tr_readsenderPresetSaveState, 0x02200074, 1},
        {"preset-delete-state", P::tr_readsenderPresetDeleteState, 0x02200075, 1},
        {"fn1", P::tr_readsenderFunctionofFn1, 0x02200080, 1},
        {"fn2", P::tr_readsenderFunctionofFn2, 0x02200081, 1},
        {"voice", P::tr_readsenderVoiceEnble, 0x022000A0, 1},
        {"volume", P::tr_readsenderVolume, 0x022000A1, 1},
        {"voice-mode", P::tr_readsenderVoiceMode, 0x022000A2, 1},
        {"priority", P::tr_readsenderCommunicationPriority, 0x022000C0, 1},
        {"3d-set", P::tr_readsender3DSet, 0x022000F1, 1},
        {"smart-grey", P::tr_readsenderSmartGrey, 0x022000F2, 1},
        {"de-interlace", P::tr_readsenderDeInterlace, 0x022000F3, 1},
        {"video-sync", P::tr_readsenderVedioSync, 0x022000F4, 1},
        {"lcd-lock", P::tr_readsenderHardwareLCDLockUnlock, 0x022000F7, 1},
        {"coaxial", P::Read_coaxialportHWStateData, 0x02200116, 1},
    };
    for (const auto &r : reads)
        addRead(r.name, r.read(n, Dest, Timeout, t), 0, Dest, 0, 0, r.address, r.length);
    // This read takes its length from the caller, so it cannot join the table. Two lengths, 249
    // and twice that, show that the number is passed on.
    addRead("all-paras/249", P::readsenderReadAllParas(n, Dest, Timeout, t, 249), 0, Dest, 0, 0, 0x02200000, 249);
    addRead("all-paras/498", P::readsenderReadAllParas(n, Dest, Timeout, t, 498), 0, Dest, 0, 0, 0x02200000, 498);

    // Registers from 0x50 on.
    w("display-control", P::tr_writesenderDisplayControl(n, Dest, Timeout, t, P::Display_Black), 0x02200050, bytes({2}));
    // Six bytes from five arguments: the builder puts a 3 of its own in front. It lands in the
    // display control register at 0x02200050, and the arguments follow at 0x02200051 to
    // 0x02200055, the addresses of the five single writes below.
    w("test-pattern-all", P::tr_writesenderTestPatternAllParas(n, Dest, Timeout, t, 1, 2, 3, 4, 5), 0x02200050,
      bytes({3, 1, 2, 3, 4, 5}));
    w("pattern-type", P::tr_writesenderTestPatternType(n, Dest, Timeout, t, 9), 0x02200051, bytes({9}));
    w("exact-pattern", P::tr_writesenderTheExactPattern(n, Dest, Timeout, t, 9), 0x02200052, bytes({9}));
    w("pattern-brightness", P::tr_writesenderBrightnessofTestPattern(n, Dest, Timeout, t, 9), 0x02200053, bytes({9}));
    w("pattern-interval", P::tr_writesenderIntervalofTestPattern(n, Dest, Timeout, t, 9), 0x02200054, bytes({9}));
    w("pattern-speed", P::tr_writesenderSpeedofTestPattern(n, Dest, Timeout, t, 9), 0x02200055, bytes({9}));
    w("preset-load", P::tr_writesenderPresetLoad(n, Dest, Timeout, t, 4), 0x02200070, bytes({4}));
    w("preset-save", P::tr_writesenderPresetSave(n, Dest, Timeout, t, 4), 0x02200071, bytes({4}));
    w("preset-delete", P::tr_writesenderPresetDelete(n, Dest, Timeout, t, 4), 0x02200072, bytes({4}));
    w("fn1", P::tr_writesenderFunctionofFn1(n, Dest, Timeout, t, P::Fn_11), 0x02200080, bytes({11}));
    w("fn2", P::tr_writesenderFunctionofFn2(n, Dest, Timeout, t, P::Fn_0), 0x02200081, bytes({0}));
    w("voice", P::tr_writesenderVoiceEnble(n, Dest, Timeout, t, true), 0x022000A0, bytes({1}));
    w("volume", P::tr_writesenderVolume(n, Dest, Timeout, t, 80), 0x022000A1, bytes({80}));
    w("voice-mode", P::tr_writesenderVoiceMode(n, Dest, Timeout, t, P::Voice_Fixed), 0x022000A2, bytes({1}));
    w("priority", P::tr_writesenderCommunicationPriority(n, Dest, Timeout, t, P::Priority_1), 0x022000C0, bytes({1}));
    // An address is four bytes, so the fifth, 99, is dropped.
    w("ip", P::tr_writesenderIpAddress(n, Dest, Timeout, t, bytes({192, 168, 0, 10, 99})), 0x022000C1,
      bytes({192, 168, 0, 10}));
    w("mask", P::tr_writesenderSubnet1Mask(n, Dest, Timeout, t, bytes({255, 255, 255, 0})), 0x022000C5,
      bytes({255, 255, 255, 0}));
    // A short address is filled up with zeros: 192 alone becomes 192.0.0.0.
    w("gateway/padded", P::tr_writesenderGateway(n, Dest, Timeout, t, bytes({192})), 0x022000C9, bytes({192, 0, 0, 0}));
    // Temperatures are sent as whole degrees with the fraction cut towards zero: 85.9 gives 85, or
    // 0x55, and -20.5 gives -20, or 0xFFEC. The first argument comes first in the data.
    w("temperature", P::tr_writesenderLimitforTemperatureMonitor(n, Dest, Timeout, t, 85.9, -20.5), 0x022000E4,
      bytes({0x55, 0x00, 0xEC, 0xFF}));
    // Voltages are sent in tenths and a half goes up: 5.25 becomes 53, or 0x35, and 4.75 becomes
    // 48, or 0x30.
    w("voltage", P::tr_writesenderLimitforVoltageMonitor(n, Dest, Timeout, t, 5.25, 4.75), 0x022000E8,
      bytes({0x35, 0x00, 0x30, 0x00}));
    // -1.26 is -12.6 tenths and must give -12, or 0xFFF4. That fits adding a half and then cutting
    // towards zero: -12.6 + 0.5 = -12.1. Replacing this with a round-to-nearest call would give
    // -13 and change the bytes.
    w("voltage/negative", P::tr_writesenderLimitforVoltageMonitor(n, Dest, Timeout, t, -1.26, 0), 0x022000E8,
      bytes({0xF4, 0xFF, 0x00, 0x00}));
    // C++ leaves the conversion of such doubles to an integer undefined, so the builder has to
    // settle them beforehand. The row fixes the outcome: not-a-number is sent as 0 and 1e300 as FF
    // FF.
    w("temperature/not-a-number", P::tr_writesenderLimitforTemperatureMonitor(n, Dest, Timeout, t, qQNaN(), 1e300),
      0x022000E4, bytes({0, 0, 0xFF, 0xFF}));
    w("3d-set", P::tr_writesender3DSet(n, Dest, Timeout, t, P::Noise_Higher), 0x022000F1, bytes({5}));
    w("smart-grey", P::tr_writesenderSmartGrey(n, Dest, Timeout, t, false), 0x022000F2, bytes({0}));
    w("de-interlace", P::tr_writesenderDeInterlace(n, Dest, Timeout, t, true), 0x022000F3, bytes({1}));
    w("video-sync", P::tr_writesenderVedioSync(n, Dest, Timeout, t, true), 0x022000F4, bytes({1}));
    w("lcd-lock", P::tr_writesenderHardwareLCDLockUnlock(n, Dest, Timeout, t, true), 0x022000F7, bytes({1}));
    w("udisk-control", P::writesender_UdiskPlayControl(n, Dest, Timeout, t, 6), 0x02200100, bytes({6}));
    w("udisk-sound", P::writesender_UDiskPlaySound(n, Dest, Timeout, t, true), 0x02200110, bytes({1}));
    w("udisk-volume", P::writesender_UDiskPlayVolume(n, Dest, Timeout, t, 30), 0x02200111, bytes({30}));
    w("udisk-round", P::writesender_UDiskPlayRoundMode(n, Dest, Timeout, t, 1), 0x02200114, bytes({1}));
    // The sense is inverted for this register: true writes 0 and false writes 1.
    w("udisk-front/true", P::writesender_UDiskInterfaceChoose(n, Dest, Timeout, t, true), 0x02200115, bytes({0}));
    w("udisk-front/false", P::writesender_UDiskInterfaceChoose(n, Dest, Timeout, t, false), 0x02200115, bytes({1}));

    // Commands that take no value. The loop expects the same single 0 byte from each of them, so
    // they differ in address alone.
    const struct
    {
        const char *name;
        SenderCommand write;
        uint address;
    } commands[] = {
        {"vga-auto", P::tr_writesenderVGAautio, 0x022000EF},
        {"adc", P::tr_writesenderADC, 0x022000F0},
        {"factory-reset", P::tr_writesenderHardwareFactoryReset, 0x022000F8},
    };
    for (const auto &c : commands)
        w(c.name, c.write(n, Dest, Timeout, t), c.address, bytes({0}));
}

void TestVideoProcessorRegisters::parsers_data()
{
    parserColumns();
    using B = std::pair<QByteArray, int>;
    // A code that the enum does not know is not a refusal: the decoder still returns true and
    // reports 255, as for 3 here. The start value remains only when the reply itself is refused.
    addTypedRows("mosaic", typedRun(P::tr_parsereadsenderVideoMosaicModel, P::Mosaic_Mode1), 1,
                 {B(bytes({2}), 2), B(bytes({3}), 255), B(bytes({0}), 0)});
    addTypedRows("effect", typedRun(P::tr_parsereadsenderVideoChannelEffect, P::Effect_Off), 1,
                 {B(bytes({7}), 7), B(bytes({8}), 255)});
    addTypedRows("language", typedRun(P::tr_parsereadsendeLanguageCode, P::Language_0), 1,
                 {B(bytes({1}), 1), B(bytes({2}), 255)});
    addTypedRows("pip-layout", typedRun(P::tr_parsereadsenderVideoPIPLayout, P::PIPLayout_0), 1,
                 {B(bytes({7}), 7), B(bytes({8}), 255)});
    // 0xB4 is a valid source, while 0xC0 and 0x05 turn into 255. These are the same codes that
    // videoSources puts to IsVideoSource.
    addTypedRows("source", typedRun(P::tr_parsereadsenderVideoSource, P::Source_DVI), 1,
                 {B(bytes({0xB4}), 0xB4), B(bytes({0xC0}), 255), B(bytes({0x05}), 255)});
    addTypedRows("source-b", typedRun(P::tr_parsereadsenderInputVedioSourceofCHB, P::Source_DVI), 1,
                 {B(bytes({0x14}), 0x14), B(bytes({0x0F}), 255)});
    // The bytes are read low first, so 80 01 is 0x0180 = 384. FF FF must be 65535 and not -1,
    // which shows that the value stays unsigned.
    addTypedRows("dmx", typedRun(P::tr_parsereadsenderDMX, (unsigned short)7), 2,
                 {B(bytes({0x80, 0x01}), 384), B(bytes({0xFF, 0xFF}), 65535)});
    // Any non-zero byte counts as on, so 2 is reported as 1.
    addTypedRows("pip", typedRun(P::tr_parsereadsenderPIPOnOff, false), 1, {B(bytes({2}), 1), B(bytes({0}), 0)});
    // Starts from true, so that decoding 0 is a visible change. With a start of false, a decoder
    // that left its output alone would pass as well.
    addTypedRows("crop-enable", typedRun(P::tr_parsereadsenderPIPCropEnableOrDisable, true), 1, {B(bytes({0}), 0)});
    addTypedRows("transparency", typedRun(P::tr_parsereadsenderVideoPIPTransparency, (unsigned char)7), 1,
                 {B(bytes({0xC8}), 200)});
    using U16Parser = bool (*)(PackageRequestReadData *, unsigned short &);
    // These eight decoders share one signature, so the same rows serve them all: 384 for the byte
    // order and 65535 for the full range.
    const struct
    {
        const char *name;
        U16Parser parse;
    } u16[] = {
        {"pip-width", P::tr_parsereadsenderVideoPIPWindowWidth},   {"pip-height", P::tr_parsereadsenderVideoPIPWindowHeight},
        {"pip-x", P::tr_parsereadsenderVideoPIPWindowOffsetX},     {"pip-y", P::tr_parsereadsenderVideoPIPWindowOffsetY},
        {"crop-width", P::tr_parsereadsenderVideoPIPCropWidth},    {"crop-height", P::tr_parsereadsenderVideoPIPCropHeight},
        {"crop-x", P::tr_parsereadsenderVideoPIPCropOffsetX},      {"crop-y", P::tr_parsereadsenderVideoPIPCropOffsetY},
    };
    for (const auto &u : u16)
        addTypedRows(u.name, typedRun(u.parse, (unsigned short)7), 2,
                     {B(bytes({0x80, 0x01}), 384), B(bytes({0xFF, 0xFF}), 65535)});

    // The two outputs start from different values, so a refused reply can be seen to leave both
    // alone, and swapped outputs would show.
    const ParserRun total = [](PackageRequestReadData *r, QVariant *out) {
        unsigned short a = 1, b = 2;
        const bool ok = P::tr_parsereadsenderVideoMosaicTotalWidthAndHeight(r, a, b);
        *out = QVariantList{int(a), int(b)};
        return ok;
    };
    addParserRow("mosaic-total", total, reply(bytes({0x00, 0x0F, 0x38, 0x04})), true, QVariantList{3840, 1080});
    // Three bytes would be enough for the first value, yet nothing may be stored: the length is
    // checked before either output is touched.
    addParserRow("mosaic-total/3", total, reply(bytes({0x00, 0x0F, 0x38})), false, QVariantList{1, 2});
    const ParserRun area = [](PackageRequestReadData *r, QVariant *out) {
        unsigned short v[4] = {1, 2, 3, 4};
        const bool ok = P::tr_parsereadsenderVideoMosaicAreaRect(r, v[0], v[1], v[2], v[3]);
        *out = QVariantList{int(v[0]), int(v[1]), int(v[2]), int(v[3])};
        return ok;
    };
    addParserRow("mosaic-area", area, reply(bytes({0x80, 0x07, 0x38, 0x04, 0x00, 0x00, 0x10, 0x00})), true,
                 QVariantList{1920, 1080, 0, 16});
    // The right number of bytes but an acknowledge code of 1: all four outputs must keep their
    // start values.
    addParserRow("mosaic-area/ack", area, reply(pattern(8), CommResults::ok, 1), false, QVariantList{1, 2, 3, 4});

    addStandardParserRows("scaling", bytesRun(P::parsereadsenderVideoscalingmode), 1, Form::Plain);
    addStandardParserRows("values", bytesRun(P::parsereadsenderVideosValue), 256, Form::Plain);
    addStandardParserRows("raw-offset", bytesRun(P::parsereadsenderVideoscreenoffset), 4, Form::Plain);
    addStandardParserRows("raw-cut", bytesRun(P::parsereadsenderVideoinputcut), 8, Form::Plain);
    addStandardParserRows("raw-window", bytesRun(P::parsereadsenderVideowindowrect), 8, Form::Plain);
    // The expected length is an argument of this parser, so it is bound here to the 249 that the
    // row also uses.
    const ParserRun all = [](PackageRequestReadData *r, QVariant *out) {
        QByteArray value("stale");
        const bool ok = P::parsereadsenderReadAllParas(r, &value, 249);
        *out = value;
        return ok;
    };
    addStandardParserRows("all-paras", all, 249, Form::Plain);

    // The same rule as for the enums above: a known code is kept and an unknown one becomes 255.
    addTypedRows("display-control", typedRun(P::tr_parsereadsendeDisplayControl, P::Display_Normal), 1,
                 {B(bytes({3}), 3), B(bytes({7}), 255)});
    addTypedRows("3d-set", typedRun(P::tr_parsereadsende3DSet, P::Noise_Off), 1, {B(bytes({5}), 5), B(bytes({6}), 255)});
    addTypedRows("fn1", typedRun(P::tr_parsereadsendeFunctionofFn1, P::Fn_0), 1,
                 {B(bytes({11}), 11), B(bytes({12}), 255)});
    // Function key 2 has a decoder of its own, checked here at the first code past Fn_11.
    addTypedRows("fn2", typedRun(P::tr_parsereadsendeFunctionofFn2, P::Fn_0), 1, {B(bytes({12}), 255)});
    addTypedRows("voice-mode", typedRun(P::tr_parsereadsendeVoiceMode, P::Voice_Follow), 1,
                 {B(bytes({1}), 1), B(bytes({2}), 255)});
    addTypedRows("priority", typedRun(P::tr_parsereadsendeCommunicationPriority, P::Priority_0), 1,
                 {B(bytes({1}), 1), B(bytes({2}), 255)});
    // This one does not use 255 for unknown codes: 1 and 2 stand for themselves, and both 0 and
    // 0xFF become 3.
    addTypedRows("preset-state", typedRun(P::tr_parsereadsendePresetState, P::Preset_Pending), 1,
                 {B(bytes({0}), 3), B(bytes({1}), 1), B(bytes({2}), 2), B(bytes({0xFF}), 3)});
    addTypedRows("voice", typedRun(P::tr_parsereadsendeVoiceEnble, false), 1, {B(bytes({2}), 1), B(bytes({0}), 0)});
    addTypedRows("smart-grey", typedRun(P::tr_parsereadsendeSmartGrey, false), 1, {B(bytes({2}), 1)});
    // The high bit alone is enough for on, so the decoder must test the whole byte and not just
    // its lowest bit.
    addTypedRows("de-interlace", typedRun(P::tr_parsereadsendeDeInterlace, false), 1, {B(bytes({0x80}), 1)});
    addTypedRows("video-sync", typedRun(P::tr_parsereadsenderVedioSync, true), 1, {B(bytes({0}), 0)});
    // Stricter than the other switches: 1 alone means locked, and 2 is read as off where voice or
    // smart-grey would read it as on.
    addTypedRows("lcd-lock", typedRun(P::tr_parsereadsendeHardwareLCDLockUnlock, false), 1,
                 {B(bytes({2}), 0), B(bytes({1}), 1)});
    addTypedRows("volume", typedRun(P::tr_parsereadsendeVolume, (unsigned char)7), 1, {B(bytes({0x58}), 0x58)});

    // The coaxial state array is emptied whatever happens; the marker is set
    // only on success.
    const ParserRun coaxial = [](PackageRequestReadData *r, QVariant *out) {
        // Both outputs go into one list, so that a single comparison covers the bytes and the
        // marker together.
        QByteArray value("stale");
        int done = Sentinel;
        const bool ok = P::Parse_coaxialportHWStateData(r, &value, &done);
        *out = QVariantList{value, done};
        return ok;
    };
    addParserRow("coaxial", coaxial, reply(bytes({0x58})), true, QVariantList{bytes({0x58}), 1});
    // Two bytes are one too many. The array must come back empty and not stale, with the marker
    // still at the sentinel; the row after it expects the same for a refused acknowledge code.
    addParserRow("coaxial/two", coaxial, reply(bytes({0x58, 0})), false, QVariantList{QByteArray(), Sentinel});
    addParserRow("coaxial/ack", coaxial, reply(bytes({0x58}), CommResults::ok, 1), false,
                 QVariantList{QByteArray(), Sentinel});
}

void TestVideoProcessorRegisters::videoSources()
{
    // Samples from both sides of the rule. The message prints the failing code in hex, because the
    // loop would otherwise not show which one it was.
    for (int code : {0x00, 0x04, 0x14, 0xB4})
        QVERIFY2(P::IsVideoSource(quint8(code)), qPrintable(QString::number(code, 16)));
    for (int code : {0x05, 0x0F, 0xC0, 0xFF})
        QVERIFY2(!P::IsVideoSource(quint8(code)), qPrintable(QString::number(code, 16)));
    // The samples and the total agree with an upper hex digit from 0 to B and a lower one from 0
    // to 4: 12 x 5 = 60. Adding a new source code therefore means changing this count too.
    int valid = 0;
    for (int code = 0; code < 256; ++code)
        valid += P::IsVideoSource(quint8(code));
    QCOMPARE(valid, 60);
}

// Each test file brings its own main(), so the two must be built as separate programs. The moc
// include has to stay below the class it describes.
QTEST_GUILESS_MAIN(TestVideoProcessorRegisters)
#include "tst_videoprocessorregisters.moc"
