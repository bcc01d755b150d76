#include "registertestsupport.h"

using namespace RegisterTest;
using P = TGProtocolParser;

namespace {

constexpr int Dest = 3;

using SenderRead = PackageRequestReadData *(*)(const QString &, unsigned char, int, const QString &);
using SenderWrite = PackageRequestWriteData *(*)(const QString &, unsigned char, int, const QString &, bool,
                                                 const QByteArray &);

// A typed one-output parser run: the output starts as `start` and is shown as int.
template<typename T, typename Parse>
ParserRun typedRun(Parse parse, T start)
{
    return [parse, start](PackageRequestReadData *r, QVariant *out) {
        T value = start;
        const bool ok = parse(r, value);
        *out = QVariant::fromValue(int(value));
        return ok;
    };
}

QVariant rectValue(const QRect &r)
{
    return QVariantList{r.x(), r.y(), r.width(), r.height(), r.right(), r.bottom()};
}

QByteArray inputSourceTable(int enabled, int count, const QByteArray &records)
{
    QByteArray table(256, '\0');
    table[0] = char(enabled);
    table[1] = char(count);
    table.replace(16, records.size(), records);
    return table;
}

} // namespace

class TestInputRegisters2 : public QObject
{
    Q_OBJECT
private slots:
    void builders_data();
    void builders() { checkBuilderRow(); }
    void parsers_data();
    void parsers() { checkParserRow(); }
    void sourceCodes();
    void sourceSignalMap();
    void inputSourceRoundTrip();
};

void TestInputRegisters2::builders_data()
{
    builderColumns();
    const QString &n = portName();
    const QString &t = tag();
    const struct
    {
        const char *name;
        SenderRead read;
        uint address;
        int length;
    } reads[] = {
        {"edid", P::readSenderEDIDSpace, 0x08000000, 256},
        {"input-edid", P::ReadSender_InputEDIDInfo, 0x13014000, 256},
        {"input-edid-cmd", P::ReadSender_InputEDIDCmdInfo, 0x13014200, 1},
        {"base-info", P::Read_ControllerBaseInfo, 0x02000000, 256},
        {"audio", P::Read_AudioControl, 0x0200000B, 1},
        {"offset-x", P::readDviOffsetX, 0x02000028, 2},
        {"offset-y", P::readDviOffsetY, 0x0200002A, 2},
        {"mirror1-3", P::readMirrorFlip1_3, 0x0200003A, 1},
        {"mirror4-6", P::readMirrorFlip4_6, 0x02000087, 1},
        {"zero-delay", P::readZeroFrameDelay, 0x02000074, 1},
        {"mosaic-type", P::readSenderMosaicorMultiSendersType, 0x020001A6, 1},
        {"cascade", P::readsenderCascadeModeofDVI, 0x020001A4, 1},
        {"opt", P::readOPTPortStatus, 0x020001D7, 1},
        {"signal-state", P::readSourceSingalState, 0x0200004D, 1},
        {"hw-version", P::readHWVersionFlag, 0x00000044, 1},
        {"hd-enable", P::readHDEnablePrestore, 0x03100109, 1},
        {"dvi-signal", P::readsenderIsHasDVISignal, 0x02000017, 1},
        {"genlock", P::readsenderGenlockSycnSignal, 0x02000020, 1},
        {"left-first", P::readsenderLeftFirstThenRight, 0x02000041, 1},
        {"3d-mode", P::readsenderThreeDModel, 0x02000042, 1},
        {"protocol", P::readsenderCommunicationProtocol, 0x00000004, 2},
        {"source-screen", P::readsenderSourceInfoAndScreenInfo, 0x02000020, 46},
        {"mode-select", P::readsenderModeAndSelect, 0x02000022, 2},
        {"dvi-paras", P::readsenderDviAllParas, 0x02000024, 10},
        {"source-paras", P::readsendersourcemutiparas, 0x02000178, 44},
        {"four-dvi", P::readsenderFourDvi, 0x020001A7, 32},
        {"video-paras", P::readsenderVideoAllParas, 0x13050001, 6},
        {"input-save", P::readInputSourceSave, 0x13120000, 256},
    };
    for (const auto &r : reads)
        addRead(r.name, r.read(n, Dest, Timeout, t), 0, Dest, 0, 0, r.address, r.length);
    addRead("port-sel/2", P::readsenderPortSelDvi(n, Dest, 2, Timeout, t), 0, Dest, 0, 0, 0x020001C9, 1);

    const struct
    {
        const char *name;
        SenderWrite write;
        uint address;
        int length;
    } writes[] = {
        {"edid", P::writeSenderEDIDSpace, 0x08000000, 256}, {"audio", P::Set_AudioControl, 0x0200000B, 1},
        {"offset-x", P::writeDviOffsetX, 0x02000028, 2},    {"offset-y", P::writeDviOffsetY, 0x0200002A, 2},
        {"mirror1-3", P::writeMirrorFlip1_3, 0x0200003A, 1}, {"mirror4-6", P::writeMirrorFlip4_6, 0x02000087, 1},
        {"zero-delay", P::writeZeroFrameDelay, 0x02000074, 1},
    };
    for (const auto &w : writes) {
        const QByteArray name(w.name);
        addWrite(name + "/write", w.write(n, Dest, Timeout, t, true, pattern(300)), 0, Dest, 0, 0, w.address, true,
                 pattern(w.length));
        addWrite(name + "/padded", w.write(n, Dest, Timeout, t, false, bytes({0x7E})), 0, Dest, 0, 0, w.address, false,
                 bytes({0x7E}) + QByteArray(w.length - 1, '\0'));
    }
    addWrite("input-edid/128", P::SetSender_InputEDIDInfo(n, Dest, Timeout, t, pattern(128)), 0, Dest, 0xFF, 0xFFFF,
             0x13014000, false, pattern(128));
    addWrite("input-edid-cmd", P::SetSender_InputEDIDCmdInfo(n, Dest, Timeout, t, bytes({0x03})), 0, Dest, 0xFF, 0xFFFF,
             0x13014200, false, bytes({0x03}));
    addWrite("hd-enable/first-byte", P::setHDEnable(n, Dest, Timeout, t, bytes({1, 2, 3})), 0, Dest, 0, 0, 0x03100109,
             false, bytes({1}));
    addWrite("hold-time", P::setHoldTime(n, Dest, Timeout, t, bytes({9, 9})), 0, Dest, 0, 0, 0x02000021, false,
             bytes({9}));
    addWrite("mosaic-type/on", P::writesenderMosaicorMultiSendersType(n, Dest, Timeout, t, true), 0, Dest, 0, 0,
             0x020001A6, false, bytes({0xA8}));
    addWrite("mosaic-type/off", P::writesenderMosaicorMultiSendersType(n, Dest, Timeout, t, false), 0, Dest, 0, 0,
             0x020001A6, false, bytes({0x00}));
    addWrite("left-first/on", P::writesenderLeftFirstThenRight(n, Dest, Timeout, t, true), 0, Dest, 0, 0, 0x02000041,
             false, bytes({0x32}));
    addWrite("genlock/on", P::writesenderGenlockSycnSignal(n, Dest, Timeout, t, true), 0, Dest, 0, 0, 0x02000020, false,
             bytes({0x20}));
    addWrite("genlock/off", P::writesenderGenlockSycnSignal(n, Dest, Timeout, t, false), 0, Dest, 0, 0, 0x02000020,
             false, bytes({0x00}));
    addWrite("3d-mode", P::writesenderThreeDModel(n, Dest, Timeout, t, P::Model3D_24), 0, Dest, 0, 0, 0x02000042, false,
             bytes({0x18}));
    addWrite("cascade", P::writesenderCascadeModeofDVI(n, Dest, Timeout, t, P::CascadeModeofDVI(0x1FF)), 0, Dest, 0, 0,
             0x020001A4, false, bytes({0xFF}));
    addWrite("port-sel/15", P::writesenderPortSelDvi(n, Dest, Timeout, t, P::PortSelDvi_3, 15), 0, Dest, 0, 0,
             0x020001D6, false, bytes({3}));
    addWrite("rotate", P::writeRotateTpFlag(n, Dest, Timeout, t, 0x1234), 0, Dest, 0, 0, 0x020001DB, false,
             bytes({0x34, 0x12}));
    addWrite("dvi-window/2", P::writesenderDVISingelSource(n, Dest, Timeout, t, 1920, 1080, 0, 0, 2), 0, Dest, 0, 0,
             0x020001B7, false, bytes({0x80, 0x07, 0x38, 0x04, 0, 0, 0, 0}));
    addWrite("mode-select/valid", P::writesenderModeAndSelect(n, Dest, Timeout, t, true, P::DviSelectMode(0x61)), 0,
             Dest, 0, 0, 0x02000022, false, bytes({0x5A, 0x61}));
    addWrite("mode-select/invalid", P::writesenderModeAndSelect(n, Dest, Timeout, t, false, P::DviSelectMode(0x61)), 0,
             Dest, 0, 0, 0x02000022, false, bytes({0x00, 0x00}));
    addWrite("video-paras", P::writesenderVideoAllParas(n, Dest, Timeout, t, 1, 2, 3, -2), 0, Dest, 0, 0, 0x13050001,
             false, bytes({0x00, 1, 2, 3, 0xFE, 0xFF}));
    addWrite("input-save/one", P::writeInputSourceSave(n, Dest, Timeout, t, true, 1, {0x10}, {0x21}), 0, Dest, 0, 0,
             0x13120000, false, inputSourceTable(0x5B, 1, bytes({0x10, 0x01, 0x21, 0x01})));
    // Lists shorter than the count are not read past; the count is sent as given.
    addWrite("input-save/short-lists", P::writeInputSourceSave(n, Dest, Timeout, t, false, 3, {0x10}, {0x21, 0x22}), 0,
             Dest, 0, 0, 0x13120000, false, inputSourceTable(0x00, 3, bytes({0x10, 0x01, 0x21, 0x01})));
}

void TestInputRegisters2::parsers_data()
{
    parserColumns();
    // Copy decoders that leave the array alone on refusal.
    addStandardParserRows("edid", bytesRun(P::parseSenderEDIDSpace), 256, Form::Plain);
    addStandardParserRows("offset-x", bytesRun(P::parseDviOffsetX), 2, Form::Plain);
    addStandardParserRows("offset-y", bytesRun(P::parseDviOffsetY), 2, Form::Plain);
    addStandardParserRows("mirror1-3", bytesRun(P::parseMirrorFlip1_3), 1, Form::Plain);
    addStandardParserRows("mirror4-6", bytesRun(P::parseMirrorFlip4_6), 1, Form::Plain);
    addStandardParserRows("mosaic-type", bytesRun(P::parseMosaicorMultiSendersType), 1, Form::Plain);
    addStandardParserRows("cascade", bytesRun(P::parseCascadeModeofDVI), 1, Form::Plain);
    addStandardParserRows("opt", bytesRun(P::parseOPTPortStatus), 1, Form::Plain);
    addStandardParserRows("signal-state", bytesRun(P::parseSourceState), 1, Form::Plain);
    // These empty the array first.
    addStandardParserRows("input-edid", bytesRun(P::ParseSender_InputEDIDInfo), 256, Form::Bytes);
    addStandardParserRows("input-edid-cmd", bytesRun(P::ParseSender_InputEDIDCmdInfo), 1, Form::Bytes);
    addStandardParserRows("base-info", bytesRun(P::Parse_ControllerBaseInfo), 256, Form::Bytes);
    addStandardParserRows("audio", bytesRun(P::Parse_AudioControl), 1, Form::Bytes);

    const struct
    {
        const char *name;
        ParserRun run;
        int byte;
        bool accepted;
        int expected;
    } typed[] = {
        {"port-sel/0", typedRun(P::parsereadsenderPortSelDvi, P::PortSelDvi_1), 0x00, true, 255},
        {"port-sel/3", typedRun(P::parsereadsenderPortSelDvi, P::PortSelDvi_1), 0x03, true, 3},
        {"port-sel/4", typedRun(P::parsereadsenderPortSelDvi, P::PortSelDvi_1), 0x04, true, 255},
        {"audio/1", typedRun(P::Parse_AudioControlOther, P::AudioControl_Off), 0x01, true, 1},
        {"audio/2", typedRun(P::Parse_AudioControlOther, P::AudioControl_Off), 0x02, true, 255},
        {"3d/18", typedRun(P::parsereadsenderThreeDModel, P::Model3D_8), 0x18, true, 24},
        {"3d/08", typedRun(P::parsereadsenderThreeDModel, P::Model3D_24), 0x08, true, 8},
        {"3d/10", typedRun(P::parsereadsenderThreeDModel, P::Model3D_8), 0x10, true, 0},
        {"zero-delay/78", typedRun(P::parseZeroFrameDelay, P::ZeroFrameDelay_Clear), 0x78, true, 0x78},
        {"zero-delay/01", typedRun(P::parseZeroFrameDelay, P::ZeroFrameDelay_Set), 0x01, true, 0},
        {"dvi-signal/1", typedRun(P::parsereadsenderIsHasDVISignal, false), 0x01, true, 1},
        {"dvi-signal/2", typedRun(P::parsereadsenderIsHasDVISignal, true), 0x02, true, 0},
        {"genlock/20", typedRun(P::parsereadsenderGenlockSycnSignal, false), 0x20, true, 1},
        {"genlock/00", typedRun(P::parsereadsenderGenlockSycnSignal, true), 0x00, true, 0},
        {"genlock/21-keeps-true", typedRun(P::parsereadsenderGenlockSycnSignal, true), 0x21, true, 1},
        {"genlock/21-keeps-false", typedRun(P::parsereadsenderGenlockSycnSignal, false), 0x21, true, 0},
        {"left-first/32", typedRun(P::parsereadsenderLeftFirstThenRight, false), 0x32, true, 1},
        {"left-first/01", typedRun(P::parsereadsenderLeftFirstThenRight, true), 0x01, true, 0},
    };
    for (const auto &row : typed) {
        addParserRow(row.name, row.run, reply(bytes({row.byte})), row.accepted, QVariant(row.expected));
        // A refused reply keeps the starting value (taken from the row's own
        // two-byte and refused-ack replies).
        const QByteArray name(row.name);
        QVariant start;
        row.run(reply(QByteArray()).data(), &start);
        addParserRow(name + "/two-bytes", row.run, reply(bytes({row.byte, 0})), false, start);
        addParserRow(name + "/ack", row.run, reply(bytes({row.byte}), CommResults::ok, 2), false, start);
    }
    addParserRow("protocol", typedRun(P::parsereadsenderCommunicationProtocol, (unsigned short)7),
                 reply(bytes({0x34, 0x92})), true, QVariant(0x9234));
    addParserRow("protocol/short", typedRun(P::parsereadsenderCommunicationProtocol, (unsigned short)7),
                 reply(bytes({0x34})), false, QVariant(7));

    const ParserRun four = [](PackageRequestReadData *r, QVariant *out) {
        QMap<unsigned char, QRect> windows{{9, QRect(1, 1, 1, 1)}};
        const bool ok = P::parsereadsenderFourDvi(r, windows);
        QVariantList list;
        for (auto it = windows.cbegin(); it != windows.cend(); ++it)
            list << int(it.key()) << rectValue(it.value());
        *out = list;
        return ok;
    };
    QByteArray windows(32, '\0');
    windows.replace(8, 8, bytes({0x80, 0x07, 0x38, 0x04, 0x00, 0x01, 0x10, 0x00}));
    addParserRow("four-dvi", four, reply(windows), true,
                 QVariantList{0, rectValue(QRect(0, 0, 0, 0)), 1, rectValue(QRect(256, 16, 1920, 1080)), 2,
                              rectValue(QRect()), 3, rectValue(QRect()), 9, rectValue(QRect(1, 1, 1, 1))});
    addParserRow("four-dvi/short", four, reply(windows.left(31)), false, QVariantList{9, rectValue(QRect(1, 1, 1, 1))});

    const ParserRun dviParas = [](PackageRequestReadData *r, QVariant *out) {
        QRect rect(5, 5, 5, 5);
        unsigned short value = 7;
        const bool ok = P::parsereadsenderDviAllParas(r, rect, value);
        *out = QVariantList{rectValue(rect), int(value)};
        return ok;
    };
    const QByteArray paras = bytes({0x80, 0x07, 0x38, 0x04, 0x90, 0x01, 0x20, 0x00, 0x3C, 0x00});
    addParserRow("dvi-paras", dviParas, reply(paras), true,
                 QVariantList{rectValue(QRect(400, 32, 1920, 1080)), 60});
    addParserRow("dvi-paras/ack", dviParas, reply(paras, CommResults::ok, 1), false,
                 QVariantList{rectValue(QRect(5, 5, 5, 5)), 7});
    // x 65535 with width 2 reaches 65536: no 16-bit wrap.
    addParserRow("dvi-paras/no-wrap", dviParas, reply(bytes({2, 0, 1, 0, 0xFF, 0xFF, 0, 0, 0, 0})), true,
                 QVariantList{QVariantList{65535, 0, 2, 1, 65536, 0}, 0});

    const ParserRun sourceParas = [](PackageRequestReadData *r, QVariant *out) {
        unsigned short first = 1, second = 2;
        QList<float> rates{1.5f};
        QList<QRect> rects;
        const bool ok = P::parsereadsendersourcemutiparas(r, first, second, rates, rects);
        QVariantList rateList, rectList;
        for (float f : rates)
            rateList << double(f);
        for (const QRect &rc : rects)
            rectList << rectValue(rc);
        *out = QVariantList{int(first), int(second), rateList, rectList};
        return ok;
    };
    QByteArray source(44, '\0');
    source.replace(0, 4, bytes({0x34, 0x12, 0x02, 0x00}));
    source.replace(4, 10, bytes({0x10, 0, 0x20, 0, 0x80, 0x07, 0x38, 0x04, 0x57, 0x02}));
    source.replace(14, 10, bytes({0, 0, 0, 0, 0, 0, 0, 0, 0x58, 0x02}));
    addParserRow("source-paras", sourceParas, reply(source), true,
                 QVariantList{0x1234, 2, QVariantList{1.5, 59.0, 60.0, 0.0, 0.0},
                              QVariantList{rectValue(QRect(16, 32, 1920, 1080)), rectValue(QRect(0, 0, 0, 0)),
                                           rectValue(QRect(0, 0, 0, 0)), rectValue(QRect(0, 0, 0, 0))}});
    addParserRow("source-paras/45", sourceParas, reply(source + bytes({0})), false,
                 QVariantList{1, 2, QVariantList{1.5}, QVariantList{}});

    const ParserRun modeSelect = [](PackageRequestReadData *r, QVariant *out) {
        bool valid = true;
        P::DviSelectMode mode = P::DviSelectMode(0x33);
        QList<unsigned char> sources{0x99};
        const bool ok = P::parsereadsenderModeAndSelect(r, valid, mode, sources);
        QVariantList list;
        for (unsigned char s : sources)
            list << int(s);
        *out = QVariantList{valid, int(mode), list};
        return ok;
    };
    addParserRow("mode-select/valid", modeSelect, reply(bytes({0x5A, 0x61})), true,
                 QVariantList{true, 0x61, QVariantList{0x99}});
    addParserRow("mode-select/invalid", modeSelect, reply(bytes({0x00, 0x61})), true,
                 QVariantList{false, 0x33, QVariantList{0x99, 0x5F, 0x05, 0x58, 0x01}});
    addParserRow("mode-select/short", modeSelect, reply(bytes({0x5A})), false,
                 QVariantList{true, 0x33, QVariantList{0x99}});

    const ParserRun videoParas = [](PackageRequestReadData *r, QVariant *out) {
        unsigned char b[4] = {9, 9, 9, 9};
        short value = 9;
        const bool ok = P::parsereadsenderVideoAllParas(r, b[0], b[1], b[2], b[3], value);
        *out = QVariantList{int(b[0]), int(b[1]), int(b[2]), int(b[3]), int(value)};
        return ok;
    };
    addParserRow("video-paras", videoParas, reply(bytes({0, 0x80, 2, 3, 0xFE, 0xFF})), true,
                 QVariantList{0, 0x80, 2, 3, -2});
    addParserRow("video-paras/short", videoParas, reply(bytes({0, 1, 2, 3, 4})), false, QVariantList{9, 9, 9, 9, 9});

    const ParserRun inputSave = [](PackageRequestReadData *r, QVariant *out) {
        bool enabled = false;
        unsigned char count = 77;
        QList<unsigned char> sources{0x42}, backups;
        const bool ok = P::parseInputSourceSave(r, enabled, count, sources, backups);
        QVariantList s, b;
        for (unsigned char c : sources)
            s << int(c);
        for (unsigned char c : backups)
            b << int(c);
        *out = QVariantList{enabled, int(count), s, b};
        return ok;
    };
    addParserRow("input-save/example", inputSave,
                 reply(inputSourceTable(0x5B, 2, bytes({0x20, 0x01, 0x05, 0x01, 0x41, 0x02, 0xA4, 0x02}))), true,
                 QVariantList{true, 2, QVariantList{0x42, 0x20, 0x41}, QVariantList{0xFF, 0xA4}});
    // Records past the 60th lie beyond the table and read as 0.
    QByteArray full = inputSourceTable(0x00, 62, QByteArray(240, char(0x11)));
    QVariantList fullSources{0x42}, fullBackups;
    for (int k = 0; k < 62; ++k) {
        fullSources << (k < 60 ? 0x11 : 0);
        fullBackups << (k < 60 ? 0x11 : 0);
    }
    addParserRow("input-save/beyond", inputSave, reply(full), true,
                 QVariantList{false, 62, fullSources, fullBackups});
    addParserRow("input-save/short", inputSave, reply(full.left(255)), false,
                 QVariantList{false, 77, QVariantList{0x42}, QVariantList{}});
}

void TestInputRegisters2::sourceCodes()
{
    for (int code : {0x00, 0x04, 0xA4, 0x14})
        QVERIFY2(P::GetIsInputsource(quint8(code)), qPrintable(QString::number(code, 16)));
    for (int code : {0x05, 0xB0, 0xFF, 0x0F})
        QVERIFY2(!P::GetIsInputsource(quint8(code)), qPrintable(QString::number(code, 16)));
    int valid = 0;
    for (int code = 0; code < 256; ++code)
        valid += P::GetIsInputsource(quint8(code));
    QCOMPARE(valid, 55);
    QVERIFY(P::isSourceSignal(0x45, 0x44));
    QVERIFY(!P::isSourceSignal(0x45, 0x06));
}

void TestInputRegisters2::sourceSignalMap()
{
    auto decode = [](int state, QMap<unsigned char, bool> &map, QRect &rect, QList<unsigned char> &sources,
                     bool &valid, P::DviSelectMode &mode, bool &genlock) {
        QByteArray block(46, '\0');
        block[0] = char(0x20);
        block[2] = char(0x00);
        block[3] = char(0x61);
        block.replace(6, 8, bytes({0x38, 0x04, 0x90, 0x01, 0x20, 0x00, 0x80, 0x07}));
        block[45] = char(state);
        ReplyPtr r = reply(block);
        return P::parsesenderSourceInfoAndScreenInfo(r.data(), genlock, valid, mode, sources, map, rect);
    };
    QMap<unsigned char, bool> map{{0x58, true}, {0x61, false}, {0x77, true}};
    QRect rect;
    QList<unsigned char> sources{0x99};
    bool valid = true;
    bool genlock = false;
    P::DviSelectMode mode = P::DviSelectMode(0x33);
    QVERIFY(decode(0x45, map, rect, sources, valid, mode, genlock));
    QVERIFY(genlock);
    QVERIFY(!valid);
    QCOMPARE(int(mode), 0x33);
    QCOMPARE(sources, (QList<unsigned char>{0x01, 0x5F, 0x05, 0x58}));
    // Width from byte 12 (0x0200002C), height from byte 6.
    QCOMPARE(rect, QRect(400, 32, 1920, 1080));
    QCOMPARE(map.value(0x01), true);
    QCOMPARE(map.value(0x05), false);
    QCOMPARE(map.value(0x61), true);
    QCOMPARE(map.value(0x5F), true);
    QCOMPARE(map.value(0x58), true); // kept
    QCOMPARE(map.value(0x77), true); // other keys kept

    map = {{0x58, true}, {0x61, false}};
    QVERIFY(decode(0x02, map, rect, sources, valid, mode, genlock));
    QCOMPARE(map.value(0x01), false);
    QCOMPARE(map.value(0x05), true);
    QCOMPARE(map.value(0x58), false);
    QCOMPARE(map.value(0x5F), false);
    QCOMPARE(map.value(0x61), false); // kept

    // A valid mode marker takes the mode and leaves the list.
    QByteArray block(46, '\0');
    block[2] = char(0x5A);
    block[3] = char(0x61);
    sources = {0x99};
    QVERIFY(P::parsesenderSourceInfoAndScreenInfo(reply(block).data(), genlock, valid, mode, sources, map, rect));
    QVERIFY(valid);
    QVERIFY(!genlock);
    QCOMPARE(int(mode), 0x61);
    QCOMPARE(sources, QList<unsigned char>{0x99});

    // Refused: nothing changes.
    const QRect before = rect;
    QVERIFY(!P::parsesenderSourceInfoAndScreenInfo(reply(block.left(45)).data(), genlock, valid, mode, sources, map,
                                                   rect));
    QCOMPARE(rect, before);
    QCOMPARE(sources, QList<unsigned char>{0x99});
}

void TestInputRegisters2::inputSourceRoundTrip()
{
    QScopedPointer<PackageRequestWriteData> written(P::writeInputSourceSave(
        portName(), Dest, Timeout, tag(), true, 3, {0x10, 0xC3, 0xA4}, {0x21, 0x05, 0x00}));
    bool enabled = false;
    unsigned char count = 0;
    QList<unsigned char> sources, backups;
    QVERIFY(P::parseInputSourceSave(reply(written->data()).data(), enabled, count, sources, backups));
    QVERIFY(enabled);
    QCOMPARE(int(count), 3);
    // Invalid codes come back as 0xFF.
    QCOMPARE(sources, (QList<unsigned char>{0x10, 0xFF, 0xA4}));
    QCOMPARE(backups, (QList<unsigned char>{0x21, 0xFF, 0x00}));
}

QTEST_GUILESS_MAIN(TestInputRegisters2)
#include "tst_inputregisters2.moc"
