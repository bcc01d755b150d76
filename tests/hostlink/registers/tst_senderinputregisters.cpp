/*
 * Checks the requests and parsers for a sender's input registers, such as input channel, splice,
 * 3D and scaling settings. Many of these functions share a signature, so they are listed in tables
 * of function pointers with their address and length, and loops turn each entry into test rows.
 * Functions that encode, truncate or reset values in their own way get separate rows or small
 * adapters. The parsers differ in what they leave in their output after a refused reply, and the
 * adapters exist mainly to make that visible.
 */
#include "registertestsupport.h"

using namespace RegisterTest;
using P = TGProtocolParser;

namespace {

constexpr int Dest = 4;

using SenderRead = PackageRequestReadData *(*)(const QString &, unsigned char, int, const QString &);
using SenderWrite = PackageRequestWriteData *(*)(const QString &, unsigned char, int, const QString &, bool,
                                                 const QByteArray &);

// Calls a read builder with the common arguments, so that a table entry needs to name only the
// function. It fits just the builders that take nothing beyond port name, destination, timeout and
// tag.
PackageRequestReadData *read(SenderRead fn)
{
    return fn(portName(), Dest, Timeout, tag());
}

} // namespace

class TestSenderInputRegisters : public QObject
{
    Q_OBJECT
private slots:
    void builders_data();
    void builders() { checkBuilderRow(); }
    void parsers_data();
    void parsers() { checkParserRow(); }
};

void TestSenderInputRegisters::builders_data()
{
    builderColumns();
    // Some of these registers overlap. The 47-byte block runs from 0x02000178 to 0x020001A6 and
    // contains the input channel, both splice areas and, at offset 45, the source type. The
    // scaling mode is likewise the first byte of the scaling block, so a changed address or length
    // in one entry may affect others.
    const struct
    {
        const char *name;
        SenderRead read;
        uint address;
        int length;
    } reads[] = {
        {"display-mode", P::readDisplayMode, 0x03100101, 1},
        {"dvi-mode", P::readDviMode, 0x02000022, 1},
        {"dvi-select", P::readDviSelect, 0x02000023, 1},
        {"edid-interlaced", P::readsenderEdidinterlacedflag, 0x0200004B, 1},
        {"3d-state-space", P::readSenderEnable3DStateSpace, 0x02000039, 1},
        {"3d-settings", P::readSenderThreeDPerSpace, 0x02000041, 2},
        {"input-channel", P::readsenderChannelDVI, 0x02000178, 4},
        {"dvi1-splice", P::readsenderDVI1, 0x0200017C, 10},
        {"dvi2-splice", P::readsenderDVI2, 0x02000186, 10},
        {"source-type", P::readsenderSourceType, 0x020001A5, 1},
        {"4k-block", P::ReadDviOf4KInfo, 0x02000178, 47},
        {"hd-enable", P::readHDEnable, 0x03100109, 1},
        {"scaling-mode", P::readsenderVideoscalingmode, 0x02200000, 1},
        {"scaling-block", P::readsenderVideosValue, 0x02200000, 256},
    };
    for (const auto &r : reads)
        addRead(r.name, read(r.read), 0, Dest, 0, 0, r.address, r.length);

    // Writes of a fixed length send the first bytes of the caller's array.
    const struct
    {
        const char *name;
        SenderWrite write;
        uint address;
        int length;
    } writes[] = {
        {"input-channel", P::writesenderChannelDVI, 0x02000178, 4},
        {"dvi1-splice", P::writesenderDVI1, 0x0200017C, 10},
        {"dvi2-splice", P::writesenderDVI2, 0x02000186, 10},
        {"source-type", P::writesenderSourceType, 0x020001A5, 1},
        {"4k-block", P::WriteDviOf4KInfo, 0x02000178, 47},
        {"hd-enable", P::writeHDEnable, 0x03100109, 1},
    };
    for (const auto &w : writes) {
        // The name has to be a QByteArray because two C strings cannot be joined with +.
        const QByteArray name(w.name);
        // Sixty bytes are more than the longest register in the table takes (47), so each entry
        // shows that surplus bytes are cut off.
        addWrite(name + "/write", w.write(portName(), Dest, Timeout, tag(), true, pattern(60)), 0, Dest, 0, 0,
                 w.address, true, pattern(w.length));
        // A single byte is filled up with zeros to the register's length. For registers of one
        // byte the padding is empty.
        addWrite(name + "/write-short-padded", w.write(portName(), Dest, Timeout, tag(), false, bytes({0x7E})), 0,
                 Dest, 0, 0, w.address, false, bytes({0x7E}) + QByteArray(w.length - 1, '\0'));
    }
    // This write has no fixed length: all three bytes are sent, although the read above asks for
    // two.
    addWrite("3d-settings/write-whole", P::writeSenderThreeDPerSpace(portName(), Dest, Timeout, tag(), false,
                                                                     bytes({0x32, 0x18, 0x01})),
             0, Dest, 0, 0, 0x02000041, false, bytes({0x32, 0x18, 0x01}));
    // Only the low byte of the int is sent, so 0x1A3 becomes 0xA3.
    addWrite("dvi-mode/write", P::writeDviMode(portName(), Dest, Timeout, tag(), true, 0x1A3), 0, Dest, 0, 0,
             0x02000022, true, bytes({0xA3}));
    addWrite("dvi-select/write", P::writeDviSelect(portName(), Dest, Timeout, tag(), false, 0x102), 0, Dest, 0, 0,
             0x02000023, false, bytes({0x02}));
    // On is encoded as 0xA8 and not as 1; off is 0.
    addWrite("3d-state-space/on", P::writeSenderEnable3DStateSpace(portName(), Dest, Timeout, tag(), true, true), 0,
             Dest, 0, 0, 0x02000039, true, bytes({0xA8}));
    addWrite("3d-state-space/off", P::writeSenderEnable3DStateSpace(portName(), Dest, Timeout, tag(), false, false),
             0, Dest, 0, 0, 0x02000039, false, bytes({0x00}));
}

void TestSenderInputRegisters::parsers_data()
{
    parserColumns();
    addStandardParserRows("display-mode", numberRun(P::parseDisplayMode), 1, Form::Number);
    addStandardParserRows("dvi-mode", numberRun(P::parseDviMode), 1, Form::Number);
    // parseDviSelect is overloaded for a number and for a byte array. The cast selects the
    // overload, since the bare name would be ambiguous here.
    addStandardParserRows("dvi-select-number", numberRun(static_cast<NumberParser>(P::parseDviSelect)), 1,
                          Form::Number);
    addStandardParserRows("dvi-select-bytes", bytesRun(static_cast<BytesParser>(P::parseDviSelect)), 1, Form::Plain);
    const struct
    {
        const char *name;
        BytesParser parse;
        int length;
    } plain[] = {
        {"input-channel", P::parsesenderChannelDVI, 4},
        {"dvi1-splice", P::parsesenderDVI1, 10},
        {"dvi2-splice", P::parsesenderDVI2, 10},
        {"source-type", P::parsesenderSourceType, 1},
        {"4k-block", P::parseDviOf4KInfo, 47},
        {"hd-enable", P::parseHDEnable, 1},
        {"3d-settings", P::parseSenderThreeDPerSpace, 2},
    };
    for (const auto &p : plain)
        addStandardParserRows(p.name, bytesRun(p.parse), p.length, Form::Plain);
    // Four bytes would be a complete reply for the input channel at the same address, but the
    // block parser needs all 47 and leaves the old output in place.
    addParserRow("4k-block/four-byte-reply", bytesRun(P::parseDviOf4KInfo), reply(pattern(4)), false,
                 QByteArray("stale"));

    // Only the byte 1 means true; 2 gives false. The value starts as true, so the false expected
    // in the refused rows shows that this parser resets its output on failure.
    const ParserRun interlaced = [](PackageRequestReadData *r, QVariant *out) {
        bool value = true;
        const bool ok = P::parsesenderEdidinterlacedflag(r, value);
        *out = value;
        return ok;
    };
    addParserRow("interlaced/1", interlaced, reply(bytes({1})), true, true);
    addParserRow("interlaced/2", interlaced, reply(bytes({2})), true, false);
    addParserRow("interlaced/0", interlaced, reply(bytes({0})), true, false);
    addParserRow("interlaced/longer", interlaced, reply(bytes({1, 0})), false, false);
    addParserRow("interlaced/comm-failed", interlaced, reply(bytes({1}), CommResults::timeout), false, false);
    addParserRow("interlaced/ack-refused", interlaced, reply(bytes({1}), CommResults::ok, 1), false, false);

    // Unlike the interlaced flag, this output keeps its value when the reply is refused. One run
    // from true and one from false are needed to prove that, because a parser that forces either
    // value would pass one of them.
    const ParserRun stateSpace = [](PackageRequestReadData *r, QVariant *out) {
        bool on = true;
        const bool ok = P::parseSenderEnable3DStateSpace(r, on);
        bool onFromFalse = false;
        P::parseSenderEnable3DStateSpace(r, onFromFalse);
        // Untouched on rejection: both starting values survive.
        *out = ok ? QVariant(on) : QVariant(on && !onFromFalse ? QStringLiteral("untouched") : QString());
        return ok;
    };
    addParserRow("3d-state/a8", stateSpace, reply(bytes({0xA8})), true, true);
    // Only 0xA8 counts as on, so 1 is a valid reply that means off.
    addParserRow("3d-state/01", stateSpace, reply(bytes({0x01})), true, false);
    addParserRow("3d-state/shorter", stateSpace, reply(QByteArray()), false, QStringLiteral("untouched"));
    addParserRow("3d-state/comm-failed", stateSpace, reply(bytes({0xA8}), CommResults::timeout), false,
                 QStringLiteral("untouched"));
    addParserRow("3d-state/ack-refused", stateSpace, reply(bytes({0xA8}), CommResults::ok, 1), false,
                 QStringLiteral("untouched"));

    const ParserRun threeD = [](PackageRequestReadData *r, QVariant *out) {
        bool on = true;
        // The model starts at 77, a value that none of the accepted rows yields, so a refused
        // reply can be recognised by it.
        P::Model3D model = P::Model3D(77);
        const bool ok = P::parseSenderThreeDPerSpaceOther(r, on, model);
        *out = QVariantList{on, int(model)};
        return ok;
    };
    // The first byte 0x32 switches the flag on, and the second gives the model: 0x18 is 24.
    addParserRow("3d/32-18", threeD, reply(bytes({0x32, 0x18})), true, QVariantList{true, 24});
    addParserRow("3d/32-08", threeD, reply(bytes({0x32, 0x08})), true, QVariantList{true, 8});
    // This reply is accepted, yet it yields false and model 0, not 0x10. Success therefore does
    // not mean that the second byte was passed on.
    addParserRow("3d/31-10", threeD, reply(bytes({0x31, 0x10})), true, QVariantList{false, 0});
    addParserRow("3d/longer", threeD, reply(bytes({0x32, 0x18, 0})), false, QVariantList{true, 77});
    addParserRow("3d/shorter", threeD, reply(bytes({0x32})), false, QVariantList{true, 77});
    addParserRow("3d/comm-failed", threeD, reply(bytes({0x32, 0x18}), CommResults::timeout), false,
                 QVariantList{true, 77});
    addParserRow("3d/ack-refused", threeD, reply(bytes({0x32, 0x18}), CommResults::ok, 5), false,
                 QVariantList{true, 77});
}

QTEST_GUILESS_MAIN(TestSenderInputRegisters)
#include "tst_senderinputregisters.moc"
