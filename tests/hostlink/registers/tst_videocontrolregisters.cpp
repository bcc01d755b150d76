/*
 * Checks the request packages that TGProtocolParser builds for video control registers in the
 * 0x13xxxxxx range, and what its parsers make of the replies. The _data slots call the real
 * builders while rows are added, so a builder row holds a finished package beside the target,
 * address, length or bytes it must carry. A parser row holds a prepared reply and a ParserRun, a
 * callable that passes the reply to one parser and gives back its verdict and output. Outputs
 * start from a stale or sentinel value, which lets a row tell a cleared output from an untouched
 * one.
 */
#include "registertestsupport.h"

using namespace RegisterTest;
using P = TGProtocolParser;

namespace {

// Destination, port and card all differ, and so do the two bytes of the card number, so a builder
// that swaps arguments or drops a byte cannot match its row.
constexpr int Dest = 2;
constexpr int PortAddr = 5;
constexpr int Card = 0x0107;

using CardRead = PackageRequestReadData *(*)(const QString &, unsigned char, unsigned char, unsigned short, int,
                                             const QString &);
using CountedRead = PackageRequestReadData *(*)(const QString &, unsigned char, unsigned char, unsigned short, int,
                                                const QString &, int);
using CardWrite = PackageRequestWriteData *(*)(const QString &, unsigned char, unsigned char, unsigned short, int,
                                               const QString &, bool, const QByteArray &);

// The parameter type also picks the overload: a builder such as Read_VideoControlOSDData exists
// with and without a length, and naming it as a CardRead takes the form without one.
PackageRequestReadData *read(CardRead fn)
{
    return fn(portName(), Dest, PortAddr, Card, Timeout, tag());
}

// The flag is fixed to true here, so rows made through this helper must expect true. The false
// case is covered by rows that call a builder directly.
PackageRequestWriteData *write(CardWrite fn, const QByteArray &data)
{
    return fn(portName(), Dest, PortAddr, Card, Timeout, tag(), true, data);
}

// One register with a fixed read length. Either function pointer may be null, and the matching row
// is then left out.
struct CardRegister
{
    const char *name;
    CardRead read;
    CardWrite write;
    // Read and write addresses are kept apart because they need not agree: preset is read at
    // 0x13020001 but written at 0x1300003E.
    uint readAddress;
    uint writeAddress;
    int length;
};

// A register block made of equal records. Its read takes a record count as an extra last argument,
// while its write takes bytes alone and so shares the CardWrite type.
struct CountedRegister
{
    const char *name;
    CountedRead read;
    CardWrite write;
    uint address;
    // Bytes in one record; a read of n records must ask for n times this number.
    int recordSize;
};

// Rows of a card register: its read asks for its length at its address with
// the caller's port and card; its write carries the caller's bytes whatever
// their number.
void addCardRegisterRows(const CardRegister &reg)
{
    const QByteArray name(reg.name);
    // Inside this function the names read and write mean the two helpers above; the members are
    // reached through reg. The null checks must come first, as the helpers call the pointer
    // without testing it.
    if (reg.read)
        addRead(name + "/read", read(reg.read), 0, Dest, PortAddr, Card, reg.readAddress, reg.length);
    if (reg.write) {
        // Three bytes more than the register's length, so a one-byte register is given four. A
        // builder that cut the data down to the register size would fail the row.
        const QByteArray data = pattern(reg.length + 3);
        addWrite(name + "/write", write(reg.write, data), 0, Dest, PortAddr, Card, reg.writeAddress, true, data);
    }
}

} // namespace

// Qt Test pairs the slots by name: it runs x_data() first and then x() once per row added there.
// Renaming one half of a pair breaks the link, and the check would then run without its rows.
class TestVideoControlRegisters : public QObject
{
    Q_OBJECT
private slots:
    void videoControlBuilders_data();
    void videoControlBuilders() { checkBuilderRow(); }
    void videoControlParsers_data();
    void videoControlParsers() { checkParserRow(); }
    void sceneEdidBuilders_data();
    void sceneEdidBuilders() { checkBuilderRow(); }
    void sceneEdidParsers_data();
    void sceneEdidParsers() { checkParserRow(); }
    void edidAddress_data();
    void edidAddress();
};

void TestVideoControlRegisters::videoControlBuilders_data()
{
    // Qt Test needs the columns to be declared before the first row is added, so this call stays
    // at the top.
    builderColumns();
    // An address may appear twice on purpose: test-pattern and display-mode share 0x13000004, and
    // osd and load-logo share 0x13070000 with different lengths. Rows are told apart by name, so
    // the names must stay distinct.
    const CardRegister registers[] = {
        {"processor-status", P::Read_VideoControlFPGAStatusData, P::Set_VideoControlFPGAStatusData, 0x13000000, 0x13000000, 1},
        {"effect", P::Read_VideoControlEffectData, P::Set_VideoControlEffectData, 0x13000001, 0x13000001, 1},
        {"switch-time", P::Read_VideoControlSwitchTimeData, P::Set_VideoControlSwitchTimeData, 0x13000002, 0x13000002, 2},
        {"test-pattern", P::Read_VideoControlTestPatternData, P::Set_VideoControlTestPatternData, 0x13000004, 0x13000004, 1},
        {"display-mode", P::Read_VideoControlDisplayModeData, P::Set_VideoControlDisplayModeData, 0x13000004, 0x13000004, 1},
        {"communication", P::Read_VideoControlCommunicationData, P::Set_VideoControlCommunicationData, 0x13000006, 0x13000006, 24},
        {"cut-logo", P::Read_VideoControlCutLogoData, P::Set_VideoControlCutLogoData, 0x1300001E, 0x1300001E, 1},
        {"osd-switch", P::Read_VideoControlSwitchOSDData, P::Set_VideoControlSwitchOSDData, 0x1300001F, 0x1300001F, 1},
        {"preset", P::Read_VideoControlPresetData, P::Set_VideoControlPresetData, 0x13020001, 0x1300003E, 2},
        {"frame-total", P::Read_VideoControlFrmTotalData, P::Set_VideoControlFrmTotalData, 0x13020000, 0x13020000, 1},
        {"crop-total", P::Read_VideoControlFrmInputSourceCropTotalData, P::Set_VideoControlFrmInputSourceCropTotalData, 0x13024000, 0x13024000, 1},
        {"screen-total", P::Read_VideoControlScreenTotalData, P::Set_VideoControlScreenTotalData, 0x13030000, 0x13030000, 16},
        {"output-resolution", P::Read_VideoControlResolutionData, P::Set_VideoControlResolutionData, 0x13040000, 0x13040000, 256},
        {"osd", P::Read_VideoControlOSDData, P::Set_VideoControlOSDData, 0x13070000, 0x13070000, 48},
        {"load-logo", P::Read_VideoControlLoadLogoData, P::Set_VideoControlLoadLogoData, 0x13070000, 0x13070000, 32},
    };
    for (const CardRegister &reg : registers)
        addCardRegisterRows(reg);

    // The sizes here are per record. Reading three records asks for 96 bytes of input-resolutions,
    // 525 of crops and 36 of screens, starting at the block's address.
    const CountedRegister counted[] = {
        {"input-resolutions", P::Read_VideoControlInputResolutionData, P::Set_VideoControlInputResolutionData, 0x13010000, 32},
        {"frames", P::Read_VideoControlFrmData, P::Set_VideoControlFrmData, 0x13020001, 47},
        {"crops", P::Read_VideoControlFrmInputSourceCropData, P::Set_VideoControlFrmInputSourceCropData, 0x13024001, 175},
        {"screens", P::Read_VideoControlScreenData, P::Set_VideoControlScreenData, 0x13030010, 12},
        {"image-quality", P::Read_VideoControlImageQualityAdjustmentData, P::Set_VideoControlImageQualityAdjustmentData, 0x13050000, 16},
    };
    for (const CountedRegister &reg : counted) {
        const QByteArray name(reg.name);
        addRead(name + "/read-3", reg.read(portName(), Dest, PortAddr, Card, Timeout, tag(), 3), 0, Dest, PortAddr,
                Card, reg.address, 3 * reg.recordSize);
        // The write is given the bytes of a single record and no count, and must place them at the
        // start of the block.
        const QByteArray data = pattern(reg.recordSize);
        addWrite(name + "/write", write(reg.write, data), 0, Dest, PortAddr, Card, reg.address, true, data);
    }
    // The lengths here and in the next row are written out, 3 x 47 = 141 and 2 x 175 = 350, so a
    // wrong record size in the table above cannot hide by being used on both sides.
    addRead("frames/read-3-is-141", P::Read_VideoControlFrmData(portName(), Dest, PortAddr, Card, Timeout, tag(), 3),
            0, Dest, PortAddr, Card, 0x13020001, 141);
    addRead("crops/read-2-is-350",
            P::Read_VideoControlFrmInputSourceCropData(portName(), Dest, PortAddr, Card, Timeout, tag(), 2), 0, Dest,
            PortAddr, Card, 0x13024001, 350);
    // This overload takes the length from the caller: 100 must reach the package in place of the
    // usual 48. The next row does the same with 7 in place of 32.
    addRead("osd/read-given", P::Read_VideoControlOSDData(portName(), Dest, PortAddr, Card, Timeout, tag(), 100), 0,
            Dest, PortAddr, Card, 0x13070000, 100);
    addRead("load-logo/read-given",
            P::Read_VideoControlLoadLogoData(portName(), Dest, PortAddr, Card, Timeout, tag(), 7), 0, Dest, PortAddr,
            Card, 0x13070000, 7);

    // Image adjustment and input backup: the sending card itself.
    const QByteArray three = bytes({0x11, 0x22, 0x33});
    // These builders take no port or card, and the package must carry zero for both.
    addRead("contrast/read", P::Read_VideoContrastData(portName(), Dest, Timeout, tag()), 0, Dest, 0, 0, 0x13050002, 1);
    // Three bytes are offered and one may be written: 11 22 33 becomes 11. This differs from the
    // card registers above, which pass on whatever they get.
    addWrite("contrast/write", P::Set_VideoContrastData(portName(), Dest, Timeout, tag(), true, three), 0, Dest, 0, 0,
             0x13050002, true, three.left(1));
    addRead("saturation/read", P::Read_VideoSaturationData(portName(), Dest, Timeout, tag()), 0, Dest, 0, 0,
            0x13050004, 1);
    // Passing false here shows that the flag is taken from the caller and not fixed by the
    // builder.
    addWrite("saturation/write", P::Set_VideoSaturationData(portName(), Dest, Timeout, tag(), false, three), 0, Dest,
             0, 0, 0x13050004, false, three.left(1));
    addRead("hue/read", P::Read_VideoHueData(portName(), Dest, Timeout, tag()), 0, Dest, 0, 0, 0x13050005, 2);
    // Hue is two bytes wide, so 11 22 33 is cut to 11 22.
    addWrite("hue/write-first-two", P::Set_VideoHueData(portName(), Dest, Timeout, tag(), true, three), 0, Dest, 0, 0,
             0x13050005, true, three.left(2));
    // The 32 bytes from 0x13050000 span the contrast, saturation and hue addresses used above,
    // which lie 2, 4 and 5 bytes into the block.
    addRead("image-block/read", P::Read_VideoAllData(portName(), Dest, Timeout, tag()), 0, Dest, 0, 0, 0x13050000, 32);
    addRead("input-backup/read", P::ReadSender_InputBackupInfo(portName(), Dest, Timeout, tag()), 0, Dest, 0, 0,
            0x13120000, 256);
    // More than the 256 bytes that the matching read asks for; all 300 must still be carried.
    const QByteArray backup = pattern(300);
    // Unlike its read, which expects port 0 and card 0, this write must go out with port 0xFF and
    // card 0xFFFF. The builder takes no flag, and false is expected.
    addWrite("input-backup/write", P::SetSender_InputBackupInfo(portName(), Dest, Timeout, tag(), backup), 0, Dest,
             0xFF, 0xFFFF, 0x13120000, false, backup);
}

void TestVideoControlRegisters::videoControlParsers_data()
{
    parserColumns();
    // Parsers that fit the BytesParserUnused signature share this table and one loop. Those below
    // it are handed to bytesRun one at a time.
    const struct
    {
        const char *name;
        BytesParserUnused parse;
        int length;
    } withUnused[] = {
        {"processor-status", P::Parse_VideoControlFPGAStatusData, 1},
        {"effect", P::Parse_VideoControlEffectData, 1},
        {"switch-time", P::Parse_VideoControlSwitchTimeData, 2},
        {"test-pattern", P::Parse_VideoControlTestPatternData, 1},
        {"display-mode", P::Parse_VideoControlDisplayModeData, 1},
        {"communication", P::Parse_VideoControlCommunicationData, 24},
        {"cut-logo", P::Parse_VideoControlCutLogoData, 1},
        {"osd-switch", P::Parse_VideoControlSwitchOSDData, 1},
        {"preset", P::Parse_VideoControlPresetData, 2},
        {"output-resolution", P::Parse_VideoControlResolutionData, 256},
        {"input-backup", P::ParseSender_InputBackupInfo, 256},
    };
    for (const auto &p : withUnused)
        addStandardParserRows(p.name, bytesRun(p.parse), p.length, Form::Bytes);

    addStandardParserRows("screen-total", bytesRun(P::Parse_VideoControlScreenTotalData), 16, Form::Bytes);
    addStandardParserRows("contrast", bytesRun(P::Parse_VideoContrastData), 1, Form::Bytes);
    addStandardParserRows("saturation", bytesRun(P::Parse_VideoSaturationData), 1, Form::Bytes);
    addStandardParserRows("hue", bytesRun(P::Parse_VideoHueData), 2, Form::Bytes);
    addStandardParserRows("image-block", bytesRun(P::Parse_VideoAllData), 32, Form::Bytes);

    addStandardParserRows("frame-total", numberRun(P::Parse_VideoControlFrmTotalData), 1, Form::Number);
    // The crop total is the one number parser that zeroes its value on rejection.
    const ParserRun cropTotal = numberRun(P::Parse_VideoControlFrmInputSourceCropTotalData);
    addParserRow("crop-total/good", cropTotal, reply(bytes({9})), true, 9);
    // The three refusals still carry a 9 in the reply, so an expected 0 proves that the value was
    // cleared rather than filled from the data. They fail by length, by communication result and
    // by acknowledge code in turn.
    addParserRow("crop-total/longer", cropTotal, reply(bytes({9, 9})), false, 0);
    addParserRow("crop-total/comm-failed", cropTotal, reply(bytes({9}), CommResults::timeout), false, 0);
    addParserRow("crop-total/ack-refused", cropTotal, reply(bytes({9}), CommResults::ok, 3), false, 0);

    const struct
    {
        const char *name;
        CountedParser parse;
        int recordSize;
    } counted[] = {
        {"frames", P::Parse_VideoControlFrmData, 47},
        {"crops", P::Parse_VideoControlFrmInputSourceCropData, 175},
        {"screens", P::Parse_VideoControlScreenData, 12},
        {"image-quality", P::Parse_VideoControlImageQualityAdjustmentData, 16},
        {"input-resolutions", P::Parse_VideoControlInputResolutionData, 32},
    };
    // The count of 3 is bound into the run and the row length is 3 x recordSize, so frames need
    // exactly 141 bytes and screens 36.
    for (const auto &p : counted)
        addStandardParserRows(QByteArray(p.name) + "-x3", countedRun(p.parse, 3), 3 * p.recordSize, Form::Bytes);

    // Exact forms of the on-screen display and load logo: the caller's length.
    const auto exact = [](bool (*parse)(PackageRequestReadData *, QByteArray *, int, int *), int length) {
        // Captured by value because the returned callable outlives this call and its parameters.
        return ParserRun([parse, length](PackageRequestReadData *r, QVariant *out) {
            QByteArray value("stale");
            int unused = Sentinel;
            // The last argument must come back untouched. If the parser changes it, the run
            // reports an invalid QVariant, which cannot equal the bytes the row expects.
            const bool ok = parse(r, &value, length, &unused);
            *out = unused == Sentinel ? QVariant(value) : QVariant();
            return ok;
        });
    };
    addStandardParserRows("osd-exact-48", exact(P::Parse_VideoControlOSDData, 48), 48, Form::Bytes);
    // A length of 10, not the 32 of the default read, shows that the parser goes by the length it
    // is given.
    addStandardParserRows("load-logo-exact-10", exact(P::Parse_VideoControlLoadLogoData, 10), 10, Form::Bytes);

    // Loose forms: any reply with data is accepted; the OSD one reports the
    // length the read asked for, the load-logo one leaves it alone.
    const auto loose = [](bool (*parse)(const PackageRequestReadData &, QByteArray *, int *)) {
        // This form takes the package by const reference, hence the dereference in the call. The
        // parameter type of the lambda selects it among the overloads that share the parser's
        // name.
        return ParserRun([parse](PackageRequestReadData *r, QVariant *out) {
            QByteArray value("stale");
            int length = Sentinel;
            const bool ok = parse(*r, &value, &length);
            *out = QVariantList{value, length};
            return ok;
        });
    };
    const ParserRun osd = loose(P::Parse_VideoControlOSDData);
    const ParserRun logo = loose(P::Parse_VideoControlLoadLogoData);
    // Attaches a real 48-byte read request to the reply, since the loose OSD parser reports the
    // length asked for and has to find it there.
    auto osdReply = [](const QByteArray &data, CommResults comm, unsigned ack) {
        return reply(data, comm, ack, -1,
                     P::Read_VideoControlOSDData(portName(), Dest, PortAddr, Card, Timeout, tag(), 48));
    };
    addParserRow("osd-loose/good", osd, osdReply(pattern(48), CommResults::ok, 0), true,
                 QVariantList{pattern(48), 48});
    // Timeout, acknowledge code 4 and only 5 bytes, yet accepted because data is present. The
    // reported 48 comes from the request and not from the 5 bytes held.
    addParserRow("osd-loose/error-with-data", osd, osdReply(pattern(5), CommResults::timeout, 4), true,
                 QVariantList{pattern(5), 48});
    // Refused without data: the bytes are cleared but the length keeps its sentinel.
    addParserRow("osd-loose/no-data", osd, osdReply(QByteArray(), CommResults::ok, 0), false,
                 QVariantList{QByteArray(), Sentinel});
    // The same kind of reply as for the OSD, with 48 in its request, and still the length must
    // stay at the sentinel.
    addParserRow("load-logo-loose/good", logo, osdReply(pattern(32), CommResults::ok, 0), true,
                 QVariantList{pattern(32), Sentinel});
    addParserRow("load-logo-loose/no-data", logo, osdReply(QByteArray(), CommResults::ok, 0), false,
                 QVariantList{QByteArray(), Sentinel});
}

void TestVideoControlRegisters::sceneEdidBuilders_data()
{
    builderColumns();
    // A null pointer marks a direction that has no row here, and the 0 beside it is then not used.
    // The input-source-names read needs two more arguments than CardRead allows and gets its own
    // row below.
    const CardRegister registers[] = {
        {"switch-scenes", P::Read_VideoControlSwitchScenesData, P::Set_VideoControlSwitchScenesData, 0x13000020, 0x13000020, 1},
        {"solidify-scenes", P::Read_VideoControlSolidifyScenesData, P::Set_VideoControlSolidifyScenesData, 0x13100000, 0x13100000, 1},
        {"scene-state", P::Read_VideoControlScenesStateData, P::Set_VideoControlScenesStateData, 0x13100000, 0x13100000, 32},
        {"scenes", P::Read_VideoControlScenesData, P::Set_VideoControlScenesData, 0x13100020, 0x13100020, 255},
        {"time-table", P::Read_VideoControlTimeTableOfScenesData, P::Set_VideoControlTimeTableOfScenesData, 0x13110000, 0x13110000, 128},
        {"scene-name-state", P::Read_VideoControlReNameScenesStateData, nullptr, 0x13200000, 0, 32},
        {"input-source-names", nullptr, P::Set_VideoControlReNameInputSourceData, 0, 0x13300000, 384},
    };
    for (const CardRegister &reg : registers)
        addCardRegisterRows(reg);

    addRead("scenes/read-given", P::Read_VideoControlScenesData(portName(), Dest, PortAddr, Card, Timeout, tag(), 77),
            0, Dest, PortAddr, Card, 0x13100020, 77);
    // The caller supplies no data: the builder itself must write the single byte 0xC5.
    addWrite("scene-name-end",
             P::Set_VideoControlReNameScenesEndData(portName(), Dest, PortAddr, Card, Timeout, tag(), true), 0, Dest,
             PortAddr, Card, 0x13200FFF, true, bytes({0xC5}));
    addRead("scene-name/read-3",
            P::Read_VideoControlReNameScenesDontHaveCharacterLibraryData(portName(), Dest, PortAddr, Card, Timeout,
                                                                          tag(), 3),
            0, Dest, PortAddr, Card, 0x13204000, 256);
    // Number 3 must lead to the same address as in the read above. The 20 bytes go out as they
    // are, not filled up to the 256 that the read asks for.
    addWrite("scene-name/write-3",
             P::Set_VideoControlReNameScenesData(portName(), Dest, PortAddr, Card, Timeout, tag(), false, 3,
                                                 pattern(20)),
             0, Dest, PortAddr, Card, 0x13204000, false, pattern(20));
    // Names are 128 bytes each: starting at number 2 moves the address by 2 x 128 = 0x100, and
    // three names make 384 bytes.
    addRead("input-source-names/read-2-3",
            P::Read_VideoControlReNameInputSourceData(portName(), Dest, PortAddr, Card, Timeout, tag(), 2, 3), 0, Dest,
            PortAddr, Card, 0x13300100, 384);

    // Each index step moves the address by 0x100, while the read length is (index + 1) x 256. HDMI
    // 2 thus gives 0x13015000 + 0x200 and 768 bytes. Index -1 keeps the VGA base address and gives
    // length 0.
    const struct
    {
        const char *name;
        const char *source;
        int index;
        uint address;
        int length;
    } edid[] = {
        {"edid/vga-0", "VGA", 0, 0x13016000, 256},
        {"edid/vga-1", "VGA", 1, 0x13016100, 512},
        {"edid/vga-minus-1", "VGA", -1, 0x13016000, 0},
        {"edid/hdmi-2", "HDMI", 2, 0x13015200, 768},
        {"edid/dvi-0", "DVI", 0, 0x13014000, 256},
    };
    for (const auto &e : edid) {
        addRead(QByteArray(e.name) + "/read",
                P::Read_VideoControlEDIDData(portName(), Dest, PortAddr, Card, Timeout, tag(),
                                             QString::fromLatin1(e.source), e.index),
                0, Dest, PortAddr, Card, e.address, e.length);
        // The write uses the same address as the read, but its size is that of the data given,
        // whatever the index.
        addWrite(QByteArray(e.name) + "/write",
                 P::Set_VideoControlEDIDData(portName(), Dest, PortAddr, Card, Timeout, tag(), true, pattern(256),
                                             QString::fromLatin1(e.source), e.index),
                 0, Dest, PortAddr, Card, e.address, true, pattern(256));
    }
}

void TestVideoControlRegisters::sceneEdidParsers_data()
{
    parserColumns();
    const struct
    {
        const char *name;
        BytesParserUnused parse;
        int length;
    } withUnused[] = {
        {"switch-scenes", P::Parse_VideoControlSwitchScenesData, 1},
        {"solidify-scenes", P::Parse_VideoControlSolidifyScenesData, 1},
        {"scene-state", P::Parse_VideoControlScenesStateData, 32},
        {"time-table", P::Parse_VideoControlTimeTableOfScenesData, 128},
        {"scene-name-state", P::Parse_VideoControlReNameScenesStateData, 32},
    };
    for (const auto &p : withUnused)
        addStandardParserRows(p.name, bytesRun(p.parse), p.length, Form::Bytes);
    addStandardParserRows("scene-name", bytesRun(P::Parse_VideoControlReNameScenesDontHaveCharacterLibraryData), 256,
                          Form::Bytes);

    // Wrapped by hand because this overload takes the expected length, 255, between the output and
    // the unused argument.
    addStandardParserRows("scenes-exact-255", ParserRun([](PackageRequestReadData *r, QVariant *out) {
                              QByteArray value("stale");
                              int unused = Sentinel;
                              const bool ok = P::Parse_VideoControlScenesData(r, &value, 255, &unused);
                              *out = unused == Sentinel ? QVariant(value) : QVariant();
                              return ok;
                          }),
                          255, Form::Bytes);
    const ParserRun scenesLoose = [](PackageRequestReadData *r, QVariant *out) {
        QByteArray value("stale");
        int unused = Sentinel;
        const bool ok = P::Parse_VideoControlScenesData(r, &value, &unused);
        *out = unused == Sentinel ? QVariant(value) : QVariant();
        return ok;
    };
    addParserRow("scenes-loose/good", scenesLoose, reply(pattern(9)), true, pattern(9));
    // A checksum error and a non-zero acknowledge code do not matter to the loose form as long as
    // the reply holds bytes.
    addParserRow("scenes-loose/refused-with-data", scenesLoose, reply(pattern(9), CommResults::crcErr, 2), true,
                 pattern(9));
    addParserRow("scenes-loose/no-data", scenesLoose, reply(QByteArray()), false, QByteArray());
    // The reply states 20 bytes but holds none. The parser must go by what is held, refuse, and
    // clear the output.
    addParserRow("scenes-loose/stated-but-not-held", scenesLoose, reply(QByteArray(), CommResults::ok, 0, 20), false,
                 QByteArray());

    // The count comes last here, after the unused argument: 3 names x 128 bytes = 384.
    const ParserRun names = [](PackageRequestReadData *r, QVariant *out) {
        QByteArray value("stale");
        int unused = Sentinel;
        const bool ok = P::Parse_VideoControlReNameInputSourceData(r, &value, &unused, 3);
        *out = unused == Sentinel ? QVariant(value) : QVariant();
        return ok;
    };
    addStandardParserRows("input-source-names-x3", names, 384, Form::Bytes);
    // The last argument is a block count, so 2 stands for 2 x 256 = 512 bytes.
    const ParserRun edid = [](PackageRequestReadData *r, QVariant *out) {
        QByteArray value("stale");
        const bool ok = P::Parse_VideoControlEDIDData(r, &value, 2);
        *out = value;
        return ok;
    };
    addStandardParserRows("edid-x2", edid, 512, Form::Bytes);
}

void TestVideoControlRegisters::edidAddress_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("index");
    QTest::addColumn<uint>("address");
    QTest::newRow("hdmi-2") << "HDMI" << 2 << 0x13015200u;
    // The match is case-sensitive: "hdmi" is not "HDMI" and falls back to the DVI base, as does
    // the unknown text "SDI" below, where index 3 adds 0x300.
    QTest::newRow("lower-case-is-dvi") << "hdmi" << 0 << 0x13014000u;
    QTest::newRow("vga-negative") << "VGA" << -1 << 0x13016000u;
    QTest::newRow("dvi-1") << "DVI" << 1 << 0x13014100u;
    QTest::newRow("other-text") << "SDI" << 3 << 0x13014300u;
    QTest::newRow("empty") << "" << 0 << 0x13014000u;
}

// Tests the address calculation on its own, apart from the EDID builders whose rows expect the
// same addresses.
void TestVideoControlRegisters::edidAddress()
{
    QFETCH(QString, source);
    QFETCH(int, index);
    QFETCH(uint, address);
    QCOMPARE(P::GetEdidAddress(source, index), address);
}

// Supplies main() with an application object that needs no display. The moc file is included after
// the class because Q_OBJECT is used in a .cpp file and the generated code needs the full class
// definition.
QTEST_GUILESS_MAIN(TestVideoControlRegisters)
#include "tst_videocontrolregisters.moc"
