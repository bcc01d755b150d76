#pragma once

// What the simulated cards hold, in the user's terms: the bytes a
// simulator stored, turned back into brightness, gamma, colour mixtures,
// driver-chip gain steps, seam areas and their gains, multi-batch
// coefficients, the gamut correction, screen layout, DVI offset, backup
// relations and test pictures by the register and record layouts of the
// cards alone. Nothing here calls program code, so a test that compares
// these values with a value it works out itself tells whether the program
// computed and encoded the user's setting correctly.
//
// The reference formulas (the gamma curve, the mixture of a colour
// temperature, the gain steps, the seam factor word, the gamut correction
// matrix) are written from the same card documentation, for the tests to
// compute what a setting must give.

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

class SimEngine;

namespace CardDecoder {

// Registers of a receiving card (device type 1).
constexpr quint8 ReceivingCard = 1;
constexpr quint32 ParameterBlock = 0x02000000;
constexpr int ParameterBlockSize = 512;
constexpr quint32 GammaTable = 0x05000000;
constexpr quint32 AltGammaTable = 0x0E000000;
constexpr int GammaEntries = 256;
constexpr quint32 SelfTest = 0x02000101;
constexpr quint32 GainImage = 0x01000019;
// The correction switch byte, and the commands (their one byte 0) that make
// a receiving card keep its coefficients in its flash or reload them.
constexpr quint32 CorrectionSwitch = 0x02000051;
constexpr quint32 CoefficientSave = 0x01000004;
constexpr quint32 CoefficientReload = 0x01000006;

// Registers of a sending card (device type 0).
constexpr quint8 SendingCard = 0;
constexpr quint32 DviInfo = 0x02000024;
// The 3D state space switch (0xA8 on, 0 off) and the high-definition
// enable byte of a sending card.
constexpr quint32 StateSpace3D = 0x02000039;
constexpr quint32 HighDefinition = 0x03100109;
constexpr quint32 DviWidth = 0x0200002C;
constexpr quint32 DviHeight = 0x02000026;
constexpr quint32 CardCounts = 0x03100000;
constexpr quint32 Distribution = 0x03000000;
constexpr quint32 Load = 0x03200000;
constexpr quint32 RotationArea = 0x02700000;
// The screen a sending card describes of its own (15 bytes: 1 and 0x55
// when it holds one, then cabinet width and height at bytes 6 and 8, rows,
// columns, the wiring code and the cabinets per output at bytes 10 to 14).
constexpr quint32 HardwareScreen = 0x02100000;
// The software space, where the sending card keeps the screens; its hot
// backup relations are the area at BackupArea.
constexpr quint32 SoftwareSpace = 0x05000000;
constexpr quint32 BackupArea = 0x05065000;
// Mirror and flip of outputs 1 to 3 and 4 to 6, one byte each.
constexpr quint32 MirrorPorts1To3 = 0x0200003A;
constexpr quint32 MirrorPorts4To6 = 0x02000087;

// The colour values of a receiving card's parameter block.
struct ReceivingColour
{
    int gammaTenths = 0; // the gamma byte: 28 is 2.8
    int global = 0;
    int red = 0;
    int green = 0;
    int blue = 0;
    int virtualRed = 0;
    // What the card says its gamma curve is made for.
    int grayBits = 0;
    int lowGrayMode = 0;
    int grayRealize = 0;

    double gamma() const { return gammaTenths / 10.0; }
    bool operator==(const ReceivingColour &o) const;
    QString describe() const;
};

ReceivingColour receivingColour(const QByteArray &block);
ReceivingColour receivingColour(const SimEngine *engine, quint8 sender, quint8 port, quint16 card);

// A gamma table as 16-bit entries (little endian pairs); 256 entries from
// the 512 bytes the card keeps at GammaTable.
QVector<int> gammaEntries(const QByteArray &bytes);
QVector<int> gammaTable(const SimEngine *engine, quint8 sender, quint8 port, quint16 card);

// The test picture a receiving card shows: the self-test byte.
int selfTest(const SimEngine *engine, quint8 sender, quint8 port, quint16 card);

// --- reference formulas ---

// The card's gamma curve for exponent `gamma`, grey depth `bits` and
// brightness factor `brightness`: 256 entries of 0 to 65535.
struct GammaOptions
{
    double brightness = 1.0;
    bool lowGrayReshape = false;
    bool blendedLift = false;
    int lowGrayMode = 0;
    int grayRealize = 0;
    int limit = 0;
};
QVector<int> gammaCurve(double gamma, int bits, const GammaOptions &options = GammaOptions());
// "same" for equal tables, else the first entry that differs in both.
QString tableDifference(const QVector<int> &held, const QVector<int> &wanted);

// Red, green and blue brightness (0 to 255) that mix the white of colour
// temperature `kelvin` from the primaries of the default colour model;
// false outside the daylight locus (4000 to 25000 K).
struct Mixture
{
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Mixture &o) const { return red == o.red && green == o.green && blue == o.blue; }
};
bool temperatureMixture(int kelvin, Mixture *mixture);

// --- screen layout of a sending card ---

// One receiving card on an output, at its place in the chain.
struct PlacedCard
{
    QPoint inZone;    // position inside the output's zone (distribution table)
    QSize load;       // size in the load table
    QSize cardSize;   // size the receiving card itself was given
};

struct OutputLayout
{
    int port = 0;
    int flag = 0;       // the port record's first byte
    QPoint zoneOffset;  // the output's zone inside the screen
    QSize zoneSize;
    int count = 0;      // receiving cards on the output
    QList<PlacedCard> cards;
    // Screen positions: zone offset plus place in zone.
    QPoint screenPosition(int index) const { return zoneOffset + cards.at(index).inZone; }
};

struct SenderLayout
{
    QSize dviSize;       // the DVI area's width and height registers
    int dviWidthRounded = 0; // the info block's width rounded up to 8
    QPoint dviOffset;
    QList<OutputLayout> outputs;
    QString describe() const;
};

// The layout the sending card `sender` holds for its first `ports`
// outputs; the receiving cards' own size registers are read too.
SenderLayout senderLayout(const SimEngine *engine, quint8 sender, int ports = 2);

// Where a sending card keeps an output's part of the layout: the 9-byte
// zone record (flag, size, offset) in its parameter blocks, the 32-byte
// record that starts with the output's card count, and the output's 4096
// bytes of places (distribution) and sizes (load) of its cards, 4 bytes a
// card.
constexpr int PortRecordSize = 9;
constexpr int CardCountSize = 32;
constexpr int PortTableSize = 0x1000;
quint32 portRecordAddress(int port);
quint32 cardCountAddress(int port);
quint32 distributionAddress(int port);
quint32 loadAddress(int port);

// The save command (its one byte 0) that makes a sending card keep what it
// was sent, and the block that applies a sent screen: a flag and two
// 16-bit values.
constexpr quint32 SaveParameters = 0x01000001;
constexpr quint32 ApplyScreenInfo = 0x020000D4;
struct ScreenApply
{
    bool valid = false; // 5 bytes
    int flag = 0;
    int first = 0;
    int second = 0;
};
ScreenApply screenApply(const QByteArray &block);
ScreenApply screenApply(const SimEngine *engine, quint8 sender);

// The sending card's DVI offset registers: where its screen sits in its input.
constexpr quint32 DviOffsetX = 0x02000028;
constexpr quint32 DviOffsetY = 0x0200002A;
QPoint dviOffsets(const SimEngine *engine, quint8 sender);

// One cabinet's rotation record.
struct CabinetRotation
{
    double angle = 0;    // degrees
    QPointF centre;
    QPointF position;
    QSize size;
};
CabinetRotation cabinetRotation(const SimEngine *engine, quint8 sender, quint8 port, int index);
// The same record as the card keeps it: the angle word (hundredths of a
// degree, the program's angles 0 to 360 as an unsigned word), the centre
// and position in ten-thousandths of a pixel (signed), the size, and
// whether the ten bytes after the size are zero.
struct RotationRecord
{
    int angleWord = 0;
    qint32 centreX = 0;
    qint32 centreY = 0;
    qint32 positionX = 0;
    qint32 positionY = 0;
    int width = 0;
    int height = 0;
    bool zeroTail = false;
    QString describe() const;
};
RotationRecord rotationRecord(const QByteArray &record);
RotationRecord rotationRecord(const SimEngine *engine, quint8 sender, quint8 port, int index);
bool rotationOn(const SimEngine *engine, quint8 sender);
quint16 rotatedPorts(const SimEngine *engine, quint8 sender);
// Where output `port`'s rotation record of its card `index` lies.
quint32 rotationRecordAddress(int port, int index);
// The zone count of an output's turned cabinets, and whether the card was
// told to work the rotation out again (0xA8 at RotationArea + 4).
int rotationZones(const SimEngine *engine, quint8 sender, int port);
bool rotationRecalculated(const SimEngine *engine, quint8 sender);

// --- hot backup ---

struct BackupRelation
{
    int mainCard = 0;
    int mainPort = 0;
    int backupCard = 0;
    int backupPort = 0;
    bool operator==(const BackupRelation &o) const
    {
        return mainCard == o.mainCard && mainPort == o.mainPort && backupCard == o.backupCard
            && backupPort == o.backupPort;
    }
    QString describe() const;
};

// The relations of the backup area a link's first sending card holds.
// False, with *error saying why, when the area is missing or damaged
// (wrong magic, body length or check).
bool backupArea(const QByteArray &area, QList<BackupRelation> *relations, QString *error);
bool backupArea(const SimEngine *engine, quint8 sender, QList<BackupRelation> *relations, QString *error);

// A sending card's role in a device backup pair, the one byte at
// DeviceBackupFlag: 0x5A master, 0xA5 slave, 0xFF none.
constexpr quint32 DeviceBackupFlag = 0x0200009D;
constexpr int MasterRole = 0x5A, SlaveRole = 0xA5, NoBackupRole = 0xFF;
int deviceBackupRole(const SimEngine *engine, quint8 sender);

// The backup flag of a sending card's output (0x80: it backs another
// card's output, 0x00: a main output), a byte of the parameter blocks at
// backupFlagOffset(port).
constexpr quint32 HardwareBackupTable = 0x02300000;
constexpr int BackupOutput = 0x80, MainOutput = 0x00;
int backupFlagOffset(int port);
int backupFlag(const SimEngine *engine, quint8 sender, int port);

// The hardware backup table of a link (outputs backing outputs of the same
// card): the cards it counts and each card's relations, in table order.
// False, with *error saying why, when it is missing or malformed.
bool hardwareBackupTable(const QByteArray &table, int *cards, QList<BackupRelation> *relations, QString *error);
bool hardwareBackupTable(const SimEngine *engine, int *cards, QList<BackupRelation> *relations, QString *error);

// --- driver-chip gain ---

// The driver-chip register image a receiving card keeps at GainImage
// (11 bytes): the chip type, the chip's fixed word and one colour word each
// for red, green, blue and the second red. The decoder knows the layouts of
// the MBI50xx chips; `known` is false for any other chip type.
struct ChipGain
{
    bool known = false;
    int chip = 0;
    int fixedWord = 0;
    // The 6-bit register value of each colour (the gain step), as the
    // chip's layout places it in its colour word.
    int red = 0;
    int green = 0;
    int blue = 0;
    int secondRed = 0;
    // Whether every colour word carries the layout's fixed bits.
    bool fixedBitsSet = false;
    QString describe() const;
};
ChipGain chipGain(const QByteArray &image);
// The image a card of a known chip keeps for the four colours' steps, by the
// chip's layout: its fixed word and, in each colour word, the step in its
// place beside the layout's fixed bits. Empty for a chip of no known layout.
QByteArray chipGainImage(int chip, int red, int green, int blue, int secondRed);
ChipGain chipGain(const SimEngine *engine, quint8 sender, quint8 port, quint16 card);
// The register code the chips' step tables give step `step`: 4 × step + 2.
int gainCode(int step);
// The gain factor of a step: (3i + 32) / 256 below step 32, (3i - 63) / 65
// from it (the chips of the first rule); i / 32 for the MBI5040.
double gainFactor(int chip, int step);

// --- seam correction ---

// One area of a cabinet's seam correction with the gain words of its
// record, one per colour at bytes 9, 19 and 29 (2048 is 1.0).
struct SeamArea
{
    QRect area;
    int words[3] = {0, 0, 0};
    double factor(int colour) const { return words[colour] / 2048.0; }
    // "w1/w2/w3".
    QString wordsText() const;
};
// The areas the simulated receiving card holds, with their records' gain
// words, in the area order the simulator keeps (by its text "x,y wxh").
QList<SeamArea> seamAreas(const SimEngine *engine, quint8 sender, quint8 port, quint16 card);
// The area text the simulator files an area under.
QString seamAreaKey(const QRect &area);
// The seam factor word: the low 16 bits of trunc(f × 2048), the product
// taken in single precision.
int seamWord(float factor);

// A 45-byte area record of the seam correction or a 41-byte record
// (restore, or a multi-batch area command) written to the area register.
struct AreaRecord
{
    bool valid = false;
    int operation = 0; // byte 0
    QRect area;
    // The three factor words at bytes 9, 19, 29 of a seam record.
    int words[3] = {0, 0, 0};
    // Seam records only: byte 41 and the trailer's mode and adjust word.
    int tag = 0;
    int mode = 0;
    int adjustWord = 0;
    bool zeroesElsewhere = false; // every byte the layout leaves unused is 0
};
AreaRecord areaRecord(const QByteArray &data);
constexpr quint32 AreaRegister = 0x01000024;

// --- multi-batch coefficients ---

// The nine coefficients (0 to 2047, 2047 is 1.0) of a coefficient block of
// 32 bytes (an area command's bytes 9 to 40, or the average matrix a card
// reports), in the editors' order: redR, redG, redB, greenR, greenG,
// greenB, blueR, blueG, blueB. Empty for a block of another size or with
// a word the layout leaves at 0 that is not.
QVector<int> coefficientBlock(const QByteArray &block);
// The area commands (op 1, 41 bytes) written to one receiving card, in
// the order of the simulator's log; a broadcast to the output (0xFFFF)
// counts for every card.
QList<AreaRecord> areaCommands(const SimEngine *engine, quint8 sender, quint8 port, quint16 card,
                               QList<QByteArray> *data = nullptr);
// The 32 bytes a card reports at AverageMatrix: a coefficient block.
constexpr quint32 AverageMatrix = 0x02000110;
// The block of nine coefficients (in the editors' order, as
// coefficientBlock reads them); empty unless nine are given.
QByteArray coefficientBlockBytes(const QVector<int> &nine);
// The 41-byte area command of `operation` (0 asks the card for the area's
// average block, 1 sets `block` for the area); the block is zero when
// none is given.
QByteArray areaCommandBytes(int operation, const QRect &area, const QByteArray &block = QByteArray());

// --- colour gamut correction ---

constexpr quint32 GamutRecord = 0x02000130;
constexpr quint32 GamutBlock = 0x12009000;
// The matrix-and-enable record (10 bytes): the switch and the nine bytes of
// the 3 × 3 matrix, row by row (1.0 is 256, one byte a coefficient).
struct GamutSwitch
{
    int state = 0; // 0x02 on, 0xFF off
    QVector<int> matrixLowBytes;
};
GamutSwitch gamutSwitch(const SimEngine *engine, quint8 sender, quint8 port, quint16 card);
// The colour restore block (256 bytes): the kind of the target gamut, the
// original and target primaries and white (x, y times 10000, luminance
// times 10) and the 4 × 4 adjust matrix (row major, 1.0 is 256).
struct GamutBlockInfo
{
    bool valid = false; // the magic 47 63 09 6D
    int targetKind = 0; // 0x01 NTSC, 0x00 PAL, 0xFF custom
    QVector<int> original; // R x, R y, G x, G y, B x, B y, W x, W y, R Y, G Y, B Y, W Y
    QVector<int> target;
    QVector<int> matrix; // 16 entries
};
GamutBlockInfo gamutBlock(const QByteArray &block);
GamutBlockInfo gamutBlock(const SimEngine *engine, quint8 sender, quint8 port, quint16 card);

// A gamut's red, green and blue primaries: chromaticity x, y and luminance.
struct Primary
{
    double x = 0;
    double y = 0;
    double lum = 0;
};
// The correction matrix that makes the original primaries show the target
// ones: with the rows X = Lum·x/y, Y = Lum, Z = Lum·(1 - x - y)/y of R, G, B,
// C = (T · O⁻¹)ᵀ, and entry 4i + j of the 16 is trunc(C[i][j] × 256) in 16
// bits, the fourth row and column 0. Empty when O has no inverse.
QVector<int> gamutMatrix(const Primary original[3], const Primary target[3]);
// The same from the primaries a colour restore block records.
QVector<int> gamutMatrix(const GamutBlockInfo &block);
// The preset targets' chromaticities (R x, R y, G x, G y, B x, B y).
QVector<double> presetPrimaries(bool ntsc);
// What a card holds of a gamut correction set to target kind `kind`
// (0x01 NTSC, 0x00 PAL, 0xFF a custom gamut): "same" when the switch is
// on, the block names the kind, a preset's target primaries are the
// preset's, the block's matrix is the one the two gamuts it records give
// (each entry within `tolerance`: the block keeps luminances to a tenth,
// so a gamut measured to hundredths may truncate one lower or higher) and
// the record carries its 3 × 3 part, one byte each (an entry of 256 and
// above as 255, a negative one as 0); else the first thing that differs.
QString gamutDifference(const GamutBlockInfo &block, const GamutSwitch &record, int kind, int tolerance = 0);

// Little-endian helpers on bytes of a card.
int u16(const QByteArray &bytes, int at);
qint32 i32(const QByteArray &bytes, int at);

} // namespace CardDecoder
