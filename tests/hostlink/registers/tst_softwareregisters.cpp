/*
 * Checks the requests and parsers for the software space, the hardware screen configuration, the
 * complex-screen flag and access to registers at addresses chosen by the caller. Builder rows
 * compare target, address and payload with literal values; in the rows that address a card the
 * target's first field is 1 and two further numbers follow. Parser rows run through adapters that
 * preset their outputs with recognisable values, so that a refused reply can be told from a parsed
 * one. The configuration parser has ten outputs, which one shared helper gathers into a single
 * list.
 */
#include "registertestsupport.h"

using namespace RegisterTest;
using P = TGProtocolParser;

namespace {

constexpr int Dest = 2;

// The ten outputs of the hardware screen configuration in output order.
QVariantList screenConfig(PackageRequestReadData *r, bool *ok)
{
    // These starting values differ from the results expected of the accepted rows, so an output
    // that was skipped stands out.
    unsigned char m0 = 0xEE, m1 = 0xEE, wiring = 0xEE;
    unsigned short v[7] = {9999, 9999, 9999, 9999, 9999, 9999, 9999};
    *ok = P::parseHardwareScreenConfig(r, &m0, &m1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &wiring);
    // The bytes are widened to int so that the list can be compared with one written as plain
    // numbers.
    QVariantList out{int(m0), int(m1)};
    for (unsigned short x : v)
        out << int(x);
    out << int(wiring);
    return out;
}

} // namespace

class TestSoftwareRegisters : public QObject
{
    Q_OBJECT
private slots:
    void builders_data();
    void builders() { checkBuilderRow(); }
    void parsers_data();
    void parsers() { checkParserRow(); }
};

void TestSoftwareRegisters::builders_data()
{
    builderColumns();
    const QString &n = portName();
    const QString &t = tag();

    // The software space starts at 0x05000000 and the offset is added to that base.
    addRead("software/0", P::readSoftwareSpace(n, Dest, Timeout, t, 0, 512), 0, Dest, 0, 0, 0x05000000, 512);
    addRead("software/ffff", P::readSoftwareSpace(n, Dest, Timeout, t, 0xFFFF, 4), 0, Dest, 0, 0, 0x0500FFFF, 4);
    // The offset is wider than 16 bits: 0x10000 has to carry into the next byte and give
    // 0x05010000, not wrap round to the start.
    addRead("software/carry", P::readSoftwareSpace(n, Dest, Timeout, t, 0x10000, 4), 0, Dest, 0, 0, 0x05010000, 4);
    addRead("software/backup", P::readSoftwareSpace(n, Dest, Timeout, t, 0x65000, 10), 0, Dest, 0, 0, 0x05065000, 10);
    addWrite("software/write", P::writeSoftwareSpace(n, Dest, Timeout, t, true, 8, 256, pattern(256)), 0, Dest, 0, 0,
             0x05000008, true, pattern(256));
    // The length argument decides how much is sent, so just the first three of the ten bytes go
    // out.
    addWrite("software/write-first-bytes", P::writeSoftwareSpace(n, Dest, Timeout, t, false, 0, 3, pattern(10)), 0,
             Dest, 0, 0, 0x05000000, false, pattern(3));
    addWrite("save/broadcast", P::writeSaveSendCardsParameters(n, Dest, Timeout, t, true), 0, Dest, 0, 0, 0x01000001,
             true, bytes({0x00}));
    addWrite("save/plain", P::writeSaveSendCardsParameters(n, Dest, Timeout, t, false), 0, Dest, 0, 0, 0x01000001,
             false, bytes({0x00}));
    addRead("screen-config", P::readHardwareScreenConfig(n, Dest, Timeout, t), 0, Dest, 0, 0, 0x02100000, 15);
    // The flag has no address of its own: it is the first two bytes of the 15-byte configuration
    // block read above. Writing it changes only the start of that block.
    addRead("screen-config-flag", P::readHardwareScreenConfigFlag(n, Dest, Timeout, t), 0, Dest, 0, 0, 0x02100000, 2);
    addWrite("screen-config-flag/write", P::WriteHardwareScreenConfigFlag(n, Dest, 0x55, 0x00, true, Timeout, t), 0,
             Dest, 0, 0, 0x02100000, true, bytes({0x55, 0x00}));
    addRead("complex-screen", P::readComplexScreenFlag(n, Dest, Timeout, t), 0, Dest, 0, 0, 0x0200004A, 1);
    // Two bools are passed here and are easily confused. The one before the timeout is the value
    // to store, and the one after it is the flag that the row expects beside the address.
    addWrite("complex-screen/on", P::WriteComplexScreenFlag(n, Dest, true, Timeout, false, t), 0, Dest, 0, 0,
             0x0200004A, false, bytes({0x01}));
    addWrite("complex-screen/off", P::WriteComplexScreenFlag(n, Dest, false, Timeout, true, t), 0, Dest, 0, 0,
             0x0200004A, true, bytes({0x00}));
    // The sixth byte, 9, lies beyond the five-byte register and is dropped.
    addWrite("apply-screen-info", P::WriteApplyScreenInfoFlag(n, Dest, Timeout, true, t, bytes({0, 0x80, 0, 0x80, 0, 9})),
             0, Dest, 0, 0, 0x020000D4, true, bytes({0, 0x80, 0, 0x80, 0}));
    // A short array is padded to the register's 5 bytes, never read past.
    addWrite("apply-screen-info/short", P::WriteApplyScreenInfoFlag(n, Dest, Timeout, false, t, bytes({1, 2})), 0, Dest,
             0, 0, 0x020000D4, false, bytes({1, 2, 0, 0, 0}));
    // The caller's address is used unchanged, with no base added and no range check visible in the
    // result.
    addRead("raw-sender", P::ReadSenderRegisterAddressData(n, Dest, 0x12345678, Timeout, t, 6), 0, Dest, 0, 0,
            0x12345678, 6);
    addWrite("raw-sender/write", P::WriteSenderRegisterAddressData(n, Dest, 0x12345678, Timeout, t, bytes({1, 2, 3})), 0,
             Dest, 0, 0, 0x12345678, false, bytes({1, 2, 3}));
    // Empty data still produces a request with an empty payload, not a null pointer.
    addWrite("raw-sender/empty", P::WriteSenderRegisterAddressData(n, Dest, 0x12345678, Timeout, t, QByteArray()), 0,
             Dest, 0, 0, 0x12345678, false, QByteArray());
    // The number 300 does not fit in one byte, so this row would fail if that field were narrowed
    // to 8 bits anywhere on the way.
    addWrite("raw-card/write", P::WriteScannerRegisterAddressData(n, Dest, 0x02000017, 5, 300, Timeout, t, bytes({7, 8})),
             1, Dest, 5, 300, 0x02000017, false, bytes({7, 8}));
    // 0x80000000 is too large for the int parameter and is passed as a negative number. The
    // request must still carry the same 32-bit pattern.
    addWrite("raw-card/top-bit", P::WriteScannerRegisterAddressData(n, Dest, int(0x80000000u), 0, 0, Timeout, t,
                                                                    bytes({1})),
             1, Dest, 0, 0, 0x80000000, false, bytes({1}));
    addWrite("special/sender", P::WriteupdateStartspecialpack(n, Dest, Timeout, t, true, 0x0A000010, pattern(20)), 0,
             Dest, 0, 0, 0x0A000010, true, pattern(20));
    // This overload takes a device type and two more numbers, and so addresses a card, while the
    // shorter one above addresses the sender itself.
    addWrite("special/card", P::WriteupdateStartspecialpack(n, Dest, DeviceTypeReceiver, 3, 7, Timeout, t, false,
                                                            0x0A000010, pattern(5)),
             1, Dest, 3, 7, 0x0A000010, false, pattern(5));
    addRead("special/read", P::readspecialpack(n, Dest, 3, 7, DeviceTypeReceiver, Timeout, t, 0x03000000, 64), 1, Dest,
            3, 7, 0x03000000, 64);
    addRead("threshold", P::readThresholdValueQS13X(n, Dest, Timeout, t, 0x022000E4, 4), 0, Dest, 0, 0, 0x022000E4, 4);
}

void TestSoftwareRegisters::parsers_data()
{
    parserColumns();
    const ParserRun config = [](PackageRequestReadData *r, QVariant *out) {
        bool ok = false;
        *out = screenConfig(r, &ok);
        return ok;
    };
    const QVariantList untouched{0xEE, 0xEE, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 0xEE};
    // The outputs do not follow the byte order. Bytes 2 to 9 give 16, 32, 128 and 64; byte 11 (8)
    // then comes before byte 10 (4); the pair in bytes 13 and 14 gives 32; and byte 12 (2) is
    // reported last.
    const QByteArray block = bytes({0x01, 0x55, 0x10, 0x00, 0x20, 0x00, 0x80, 0x00, 0x40, 0x00, 0x04, 0x08, 0x02, 0x20, 0x00});
    addParserRow("screen-config/example", config, reply(block), true,
                 QVariantList{1, 0x55, 16, 32, 128, 64, 8, 4, 32, 2});
    QByteArray high = block;
    // Bytes 80 FF form 0xFF80, or 65408. Where char is signed, both bytes are negative and have to
    // be converted to unsigned before they are combined.
    high[2] = char(0x80);
    high[3] = char(0xFF);
    addParserRow("screen-config/unsigned", config, reply(high), true,
                 QVariantList{1, 0x55, 65408, 32, 128, 64, 8, 4, 32, 2});
    addParserRow("screen-config/14", config, reply(block.left(14)), false, untouched);
    addParserRow("screen-config/16", config, reply(block + bytes({0})), false, untouched);
    addParserRow("screen-config/ack", config, reply(block, CommResults::ok, 1), false, untouched);
    // Twelve bytes are held but 15 are stated, so the reply passes the length check. Bytes 12 to
    // 14 are absent and read as zero, which is why the last two outputs are 0 and not 32 and 2.
    addParserRow("screen-config/held-short", config, reply(block.left(12), CommResults::ok, 0, 15), true,
                 QVariantList{1, 0x55, 16, 32, 128, 64, 8, 4, 0, 0});

    // Only 1 means true; 2 and 0xFF are accepted but give false. The flag starts as true, and the
    // short reply leaves it that way.
    const ParserRun complex = [](PackageRequestReadData *r, QVariant *out) {
        bool flag = true;
        const bool ok = P::parseComplexScreenFlag(r, &flag);
        *out = flag;
        return ok;
    };
    addParserRow("complex/1", complex, reply(bytes({1})), true, QVariant(true));
    addParserRow("complex/2", complex, reply(bytes({2})), true, QVariant(false));
    addParserRow("complex/ff", complex, reply(bytes({0xFF})), true, QVariant(false));
    addParserRow("complex/short", complex, reply(QByteArray()), false, QVariant(true));

    const ParserRun raw = [](PackageRequestReadData *r, QVariant *out) {
        QByteArray value("stale");
        // The expected length comes from the caller because a freely chosen address has no fixed
        // size.
        const bool ok = P::parseSenderRegisterAddressData(r, 4, &value);
        *out = value;
        return ok;
    };
    addStandardParserRows("raw-sender", raw, 4, Form::Plain);
    const ParserRun threshold = [](PackageRequestReadData *r, QVariant *out) {
        // Starting with ten bytes shows both outcomes: a good reply replaces them all with its
        // four, and a refused one leaves all ten as they were.
        QByteArray value = pattern(10);
        const bool ok = P::parseThresholdValueQS13X(r, &value, 4);
        *out = value;
        return ok;
    };
    addParserRow("threshold/replaces", threshold, reply(bytes({1, 2, 3, 4})), true, QVariant(bytes({1, 2, 3, 4})));
    addParserRow("threshold/refused", threshold, reply(bytes({1, 2, 3})), false, QVariant(pattern(10)));
}

QTEST_GUILESS_MAIN(TestSoftwareRegisters)
#include "tst_softwareregisters.moc"
