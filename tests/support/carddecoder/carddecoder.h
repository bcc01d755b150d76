#pragma once

// What the simulated cards hold, in the user's terms: the bytes a
// simulator stored, turned back into brightness, gamma, colour mixtures,
// screen layout, backup relations and test pictures by the register and
// record layouts of the cards alone. Nothing here calls program code, so a
// test that compares these values with a value it works out itself tells
// whether the program computed and encoded the user's setting correctly.
//
// The reference formulas (the gamma curve, the mixture of a colour
// temperature) are written from the same card documentation, for the tests
// to compute what a setting must give.

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QPointF>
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

// Registers of a sending card (device type 0).
constexpr quint8 SendingCard = 0;
constexpr quint32 DviInfo = 0x02000024;
constexpr quint32 DviWidth = 0x0200002C;
constexpr quint32 DviHeight = 0x02000026;
constexpr quint32 CardCounts = 0x03100000;
constexpr quint32 Distribution = 0x03000000;
constexpr quint32 Load = 0x03200000;
constexpr quint32 RotationArea = 0x02700000;
constexpr quint32 BackupArea = 0x05065000;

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
bool rotationOn(const SimEngine *engine, quint8 sender);
quint16 rotatedPorts(const SimEngine *engine, quint8 sender);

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

// The backup flag of a sending card's output (0x80: it backs another
// card's output, 0x00: a main output).
constexpr quint32 HardwareBackupTable = 0x02300000;
int backupFlag(const SimEngine *engine, quint8 sender, int port);

// The hardware backup table of a link (outputs backing outputs of the same
// card): the cards it counts and each card's relations, in table order.
// False, with *error saying why, when it is missing or malformed.
bool hardwareBackupTable(const QByteArray &table, int *cards, QList<BackupRelation> *relations, QString *error);
bool hardwareBackupTable(const SimEngine *engine, int *cards, QList<BackupRelation> *relations, QString *error);

// Little-endian helpers on bytes of a card.
int u16(const QByteArray &bytes, int at);
qint32 i32(const QByteArray &bytes, int at);

} // namespace CardDecoder
