/*
 * Turns the raw bytes that a SimEngine holds for sending and receiving cards into plain values a
 * test can compare, and computes from formulas what some of those bytes ought to be. Many decoders
 * come in pairs: one works on a byte array, and an overload reads the memory of the addressed card
 * and passes it on. Multi-byte values are little-endian and go through u16, i32 and byteAt, whose
 * differing answers to a short read decide what the decoded fields then show. The engine is taken
 * as const throughout, and no state is kept between calls.
 */
#include "carddecoder.h"

#include "simengine.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace CardDecoder {

// Returns -1 when the two bytes are not both inside the array, which no stored word can give,
// since those run from 0 to 65535. Callers that copy the result straight into a field therefore
// show -1 for a short read.
int u16(const QByteArray &bytes, int at)
{
    if (at < 0 || at + 2 > bytes.size())
        return -1;
    // Each byte goes through quint8 first, because a plain char may be signed and would smear its
    // sign over the upper bits. Bytes 34 12 (hex) give 0x1234.
    return int(quint8(bytes.at(at))) | int(quint8(bytes.at(at + 1))) << 8;
}

// A read outside the array gives 0, which looks the same as a stored 0. Check the size first where
// that difference matters.
qint32 i32(const QByteArray &bytes, int at)
{
    if (at < 0 || at + 4 > bytes.size())
        return 0;
    quint32 v = 0;
    // Starts at the highest byte, so each shift makes room for the next lower one. The sum is
    // built unsigned and turned signed at the end, so FF FF FF FF becomes -1.
    for (int i = 3; i >= 0; --i)
        v = v << 8 | quint8(bytes.at(at + i));
    return qint32(v);
}

// Bytes past the end read as 0, so a short or empty block decodes to zeros instead of failing. The
// lower bound is not tested: at must not be negative.
static int byteAt(const QByteArray &bytes, int at)
{
    return at < bytes.size() ? int(quint8(bytes.at(at))) : 0;
}

// Leaves out grayBits, grayRealize and lowGrayMode. Two blocks that differ in nothing but those
// compare equal here and need their own checks.
bool ReceivingColour::operator==(const ReceivingColour &o) const
{
    return gammaTenths == o.gammaTenths && global == o.global && red == o.red && green == o.green
        && blue == o.blue && virtualRed == o.virtualRed;
}

QString ReceivingColour::describe() const
{
    return QStringLiteral("gamma %1 brightness %2 red %3 green %4 blue %5 (second red %6)")
        .arg(gamma(), 0, 'f', 1)
        .arg(global)
        .arg(red)
        .arg(green)
        .arg(blue)
        .arg(virtualRed);
}

ReceivingColour receivingColour(const QByteArray &block)
{
    ReceivingColour c;
    // The gamma byte is signed on the card; the program writes tenths.
    c.gammaTenths = int(qint8(byteAt(block, 0)));
    c.global = byteAt(block, 1);
    c.red = byteAt(block, 2);
    c.green = byteAt(block, 3);
    c.blue = byteAt(block, 4);
    c.virtualRed = byteAt(block, 5);
    c.grayBits = byteAt(block, 37);
    c.grayRealize = byteAt(block, 38);
    // The mode sits in bits 4 and 5 of byte 179. Both 2 and 3 count as mode 2, so a byte of 0x30
    // gives 3 and is stored as 2.
    const int mode = (byteAt(block, 179) >> 4) & 0x3;
    c.lowGrayMode = mode >= 2 ? 2 : mode;
    return c;
}

ReceivingColour receivingColour(const SimEngine *engine, quint8 sender, quint8 port, quint16 card)
{
    return receivingColour(engine->memory(ReceivingCard, sender, port, card, ParameterBlock, ParameterBlockSize));
}

QVector<int> gammaEntries(const QByteArray &bytes)
{
    QVector<int> entries;
    // Stepping by two with at + 1 in the test drops an odd last byte, so u16 never runs off the
    // end here.
    for (int at = 0; at + 1 < bytes.size(); at += 2)
        entries << u16(bytes, at);
    return entries;
}

QVector<int> gammaTable(const SimEngine *engine, quint8 sender, quint8 port, quint16 card)
{
    return gammaEntries(engine->memory(ReceivingCard, sender, port, card, GammaTable, 2 * GammaEntries));
}

int selfTest(const SimEngine *engine, quint8 sender, quint8 port, quint16 card)
{
    return byteAt(engine->memory(ReceivingCard, sender, port, card, SelfTest, 1), 0);
}

// The curve of the receiving cards: a power curve scaled to the grey
// depth, its dark end lifted so that no entry lies below its index, then
// stretched to 16 bits and cut to the depth.
QVector<int> gammaCurve(double gamma, int bits, const GammaOptions &options)
{
    // An exponent outside 1.0 to 4.0 is replaced by 2.8, not clamped to the nearer end: 4.5 gives
    // the curve of 2.8. Brightness and depth below fall back in the same manner, to 1.0 and 16.
    const double p = gamma >= 1.0 && gamma <= 4.0 ? gamma : 2.8;
    const double b = options.brightness >= 0.0 && options.brightness <= 1.0 ? options.brightness : 1.0;
    const int n = bits <= 20 ? bits : 16;
    // The full-scale value of the curve, never under 1023. At full brightness 16 bits give 65535,
    // while 8 bits would give 255 and are held at 1023.
    const double top = std::max(1023.0, std::pow(2.0, n) * b - 1.0);
    QVector<double> v(256);
    for (int i = 0; i < 256; ++i)
        v[i] = top * std::pow(i / 255.0, p);

    if (p > 1.0 && options.lowGrayReshape) {
        const double q = p + 0.2;
        // v[234] must be read before the loop below overwrites it. One third of h is the new
        // height at index 234, two parts top and one part the old value.
        const double h = 2.0 * top + v[234];
        for (int i = 0; i <= 234; ++i)
            v[i] = std::pow(i / 234.0, q) * h / 3.0;
        // The last 21 entries follow a parabola that meets the reshaped part without a step. Its c
        // and d are solved so that it gives h / 3 at 234 and top at 255; the 21 is 255 - 234 and
        // the 489 is 255 + 234. Changing either index means working these out again.
        const double a = (p - 0.2) * (h / 3.0) / -9828.0;
        const double c = -489.0 * a + (top - h / 3.0) / 21.0;
        const double d = top - a * 255.0 * 255.0 - 255.0 * c;
        for (int i = 235; i < 256; ++i)
            v[i] = std::min(top, a * i * i + c * i + d);
    }

    // A straight line needs no lift: top is at least 1023, so top * i / 255 cannot fall below i.
    if (p > 1.0) {
        double x = 0.0;
        // Walks the unbroken run of entries below their index, from 1 on, and leaves the last of
        // them in x. It stays 0 if entry 1 is already high enough.
        for (int j = 1; j < 256 && v[j] < j; ++j)
            x = v[j];
        // The test keeps top = 65535 out of the formula, where log2(1) = 0 would lead to a
        // division by zero. With top = 1023 the result is about 1.46.
        const double k = top < 65535.0 ? 3.0 / std::pow(std::log2(65535.0 / top), 0.4) : 3.0;
        const double m = std::max(k, x);
        if (options.blendedLift) {
            // m is at least k and above zero, so s runs from 0 up to but not including 1. When x
            // does not exceed k, s is 0.
            const double s = (m - k) / m;
            for (int i = 1; i < 256; ++i) {
                if (v[i] < i)
                    v[i] = (3.0 * v[i] + s * i + k) * 0.25;
            }
        } else {
            // Index of the last entry raised to its own index. It marks where the straight piece
            // meets the curve and so where the smoothing goes.
            int last = 1;
            for (int i = 1; i < 256; ++i) {
                if (v[i] < i) {
                    v[i] = i;
                    last = i;
                }
            }
            // Limits the span to 5 to 100, so c lies between 1 and 33. The windows below then stay
            // within indices 1 to 132, and mean needs no bounds check of its own.
            const int span = std::min(std::max(last, 5), 100);
            const int c = span / 3;
            // The means are taken from v and written to a copy, so that no mean takes in a
            // neighbour that is already smoothed.
            QVector<double> smoothed = v;
            auto mean = [&v](int t, int w) {
                return (v[t - w / 2] + v[t - w / 3] + v[t] + v[t + w / 3] + v[t + w / 2]) * 0.2;
            };
            // The window widens from 2 to c + 1 over the first third and narrows from c + 2 to 3
            // over the next, so the smoothing fades out at both ends. With last = 60, c is 20 and
            // entries 40 to 79 are replaced.
            for (int j = 0; j < c; ++j)
                smoothed[2 * c + j] = mean(2 * c + j, j + 2);
            for (int j = 0; j < c; ++j)
                smoothed[3 * c + j] = mean(3 * c + j, c + 2 - j);
            for (int t = 2 * c; t < 4 * c; ++t)
                v[t] = smoothed[t];
        }
    }

    QVector<int> out(256);
    // The number of low bits a depth under 16 cannot show. It is zero or negative from 16 bits up,
    // and the mask further down is then skipped.
    const int cleared = 16 - n;
    for (int i = 0; i < 256; ++i) {
        // Dividing by top takes the brightness out again, since top was scaled by it. That is why
        // the next step multiplies by b. The 0.5 rounds to the nearest whole number, while the
        // cast after b cuts the fraction off.
        qint64 e = qint64(v[i] * 65535.0 / top + 0.5);
        e = qint64(double(e) * b);
        // At 14 bits the two low bits are cleared, so 65535 becomes 65532.
        if (cleared > 0)
            e &= ~((qint64(1) << cleared) - 1);
        // A limit of 0 means no limit. It is applied after the mask, so a capped entry takes the
        // limit exactly, low bits included.
        if (options.limit != 0)
            e = std::min<qint64>(e, options.limit);
        out[i] = int(e);
    }

    // The low-grey base: the first lit entry is raised to it, and the dark
    // entries after it by it, up to the first that is bright (512 and up)
    // and rising.
    const bool lowGray = options.lowGrayMode == 1 || options.lowGrayMode == 2 || options.grayRealize == 3;
    // The range on n keeps both shifts below valid, as 18 - n and 19 - n stay between 2 and 18.
    if (lowGray && n >= 1 && n <= 16) {
        // At 14 bits the base is 16 for mode 1 and 32 for mode 2. A grayRealize of 3 wins over
        // mode 2 and gives the smaller one.
        const int base = options.lowGrayMode == 1 || options.grayRealize == 3 ? 1 << (18 - n) : 1 << (19 - n);
        bool first = true;
        for (int i = 0; i < 256; ++i) {
            // Black stays black: zero entries are neither raised nor taken as the first lit one.
            if (out[i] == 0)
                continue;
            if (first) {
                out[i] = std::min(base, 65535);
                first = false;
                continue;
            }
            // out[i - 1] has already been raised, so the lift ends only where an untouched entry
            // still exceeds its lifted neighbour. Stopping at 512 alone could make the table step
            // down there. The index is at least 1, because a lit entry came before.
            if (out[i] >= 512 && out[i] > out[i - 1])
                break;
            out[i] = std::min(out[i] + base, 65535);
        }
    }
    return out;
}

QString tableDifference(const QVector<int> &held, const QVector<int> &wanted)
{
    if (held == wanted)
        return QStringLiteral("same");
    // The sizes must match before the entries are compared, as the loops below index both tables
    // by the same position.
    if (held.size() != wanted.size())
        return QStringLiteral("%1 entries, not %2").arg(held.size()).arg(wanted.size());
    int first = 0;
    // Needs no end test: the tables have equal length and are known to differ, so a mismatch is
    // found.
    while (held.at(first) == wanted.at(first))
        ++first;
    int count = 0;
    for (int i = 0; i < held.size(); ++i)
        count += held.at(i) != wanted.at(i) ? 1 : 0;
    return QStringLiteral("%1 entries differ, the first is %2: %3 held, %4 wanted")
        .arg(count)
        .arg(first)
        .arg(held.at(first))
        .arg(wanted.at(first));
}

namespace {

// The default colour model: chromaticity and full luminance of the
// screen's primaries.
constexpr double RedX = 0.69, RedY = 0.3, RedLum = 809.05;
// Units matter only as ratios here, because the mixture divides each luminance by that of its own
// primary.
constexpr double GreenX = 0.17, GreenY = 0.73, GreenLum = 1796.57;
constexpr double BlueX = 0.13, BlueY = 0.08, BlueLum = 291.38;

double det2(double a, double b, double c, double d)
{
    return a * d - b * c;
}

double det3(const double m[3][3])
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
        + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// The CIE daylight locus.
bool daylight(double t, double *x, double *y)
{
    // The fits hold for this range only. Outside it x and y are left as they were, so the caller
    // must look at the result first.
    if (!(t >= 4000.0 && t <= 25000.0))
        return false;
    if (t > 7000.0)
        *x = -2.0064e9 / (t * t * t) + 1.9018e6 / (t * t) + 0.24748e3 / t + 0.237040;
    else
        *x = -4.6070e9 / (t * t * t) + 2.9678e6 / (t * t) + 0.09911e3 / t + 0.244063;
    *y = -3.0 * *x * *x + 2.87 * *x - 0.275;
    return true;
}

// Luminances of the three primaries that mix to white (Yw, xw, yw).
void primariesFor(double yw, double xw, double ywc, double *r, double *g, double *b)
{
    // Solves for the white's X and Z by Cramer's rule, which comes to X = xw * yw / ywc and Z = yw
    // * (1 - xw - ywc) / ywc. Mind the names: yw is the luminance and ywc the chromaticity y.
    const double d0 = det2(1 - xw, -xw, ywc, ywc);
    const double bigX = det2(xw * yw, -xw, yw - yw * ywc, ywc) / d0;
    const double bigZ = det2(1 - xw, xw * yw, ywc, yw - yw * ywc) / d0;
    // One column per primary and one row each for Y, X and Z, all per unit of luminance. The
    // right-hand side must keep that order.
    const double m[3][3] = {{1, 1, 1},
                            {RedX / RedY, GreenX / GreenY, BlueX / BlueY},
                            {(1 - RedX - RedY) / RedY, (1 - GreenX - GreenY) / GreenY, (1 - BlueX - BlueY) / BlueY}};
    const double rhs[3] = {yw, bigX, bigZ};
    const double dm = det3(m);
    double out[3];
    // Cramer's rule again: the luminance of a primary is the determinant with its column replaced
    // by the right-hand side, divided by that of the whole matrix.
    for (int col = 0; col < 3; ++col) {
        double c[3][3];
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 3; ++k)
                c[row][k] = k == col ? rhs[row] : m[row][k];
        out[col] = det3(c) / dm;
    }
    *r = out[0];
    *g = out[1];
    *b = out[2];
}

} // namespace

// Finds the red, green and blue drive levels that show the daylight white of the given
// temperature. Returns false outside 4000 to 25000 and then leaves mixture untouched.
bool temperatureMixture(int kelvin, Mixture *mixture)
{
    // The white the primaries give at full drive sets the luminance to start from.
    double wy = RedLum + GreenLum + BlueLum;
    double xw = 0, yw = 0;
    if (!daylight(kelvin, &xw, &yw))
        return false;
    double r = 0, g = 0, b = 0;
    primariesFor(wy, xw, yw, &r, &g, &b);
    // Lowers the white by one luminance unit at a time until no primary needs more than its full
    // output. The chromaticity is passed unchanged, so the three shrink in proportion and the tint
    // is kept.
    while (r > RedLum || g > GreenLum || b > BlueLum) {
        wy -= 1.0;
        primariesFor(wy, xw, yw, &r, &g, &b);
    }
    // The loop has brought each luminance down to its primary's maximum or less, so the level is
    // at most 255. The fraction is cut off, not rounded.
    mixture->red = int(r / RedLum * 255.0);
    mixture->green = int(g / GreenLum * 255.0);
    mixture->blue = int(b / BlueLum * 255.0);
    return true;
}

// --- driver-chip gain ---

namespace {

// The first group of driver chips: where a colour word carries its 6-bit
// value, and the bits every colour word has set whatever the gain.
enum class GainLayout { None, Low6, Bits4To9, Bits1To6 };
// One row serves both directions: chipGain reads an image by it and chipGainImage builds one, so a
// new chip needs nothing but a new row.
struct ChipLayout
{
    int chip;
    // Stored in bytes 1 and 2 of the image, low byte first.
    int fixedWord;
    GainLayout layout;
    int highFixed; // fixed bits of a colour word's high byte
};

// Returns a pointer into a static table, so it stays valid and must not be freed. An unlisted chip
// gives null, which both callers test.
const ChipLayout *chipLayout(int chip)
{
    static const ChipLayout layouts[] = {
        {0x03, 0xC03F, GainLayout::Low6, 0x00},     // MBI5036
        {0x11, 0xC03F, GainLayout::Low6, 0x00},     // MBI5039
        {0x0D, 0x003F, GainLayout::Low6, 0x00},     // MBI5034
        {0x06, 0x003F, GainLayout::Low6, 0x00},     // MBI5050
        {0x15, 0x003F, GainLayout::Low6, 0x00},     // MBI5051
        {0x39, 0x3C3F, GainLayout::Low6, 0x00},     // MBI5038
        {0x02, 0x03F0, GainLayout::Bits4To9, 0x00}, // MBI5030
        {0x37, 0x03F0, GainLayout::Bits4To9, 0x00}, // MBI5041B
        {0x34, 0x03F0, GainLayout::Bits4To9, 0x00}, // MBI5043
        {0x05, 0x03F0, GainLayout::Bits4To9, 0x04}, // MBI5042
        {0x1A, 0x03F0, GainLayout::Bits4To9, 0x84}, // MBI5042B
        {0x1B, 0x03F0, GainLayout::Bits4To9, 0x84}, // MBI5045
        {0x04, 0x037E, GainLayout::Bits1To6, 0xC4}, // MBI5040
        {0x10, 0xC000, GainLayout::None, 0x00},     // MBI5037, no gain
    };
    for (const ChipLayout &l : layouts) {
        if (l.chip == chip)
            return &l;
    }
    return nullptr;
}

} // namespace

QString ChipGain::describe() const
{
    return QStringLiteral("chip %1 fixed %2 red %3 green %4 blue %5 second red %6%7")
        .arg(chip)
        .arg(fixedWord, 4, 16, QLatin1Char('0'))
        .arg(red)
        .arg(green)
        .arg(blue)
        .arg(secondRed)
        .arg(fixedBitsSet ? QString() : QStringLiteral(" (fixed bits missing)"));
}

// The image is 11 bytes: the chip number, the fixed word, then four colour words at 3, 5, 7 and 9.
// An unlisted chip still returns its number and fixed word, but returns before known is set.
ChipGain chipGain(const QByteArray &image)
{
    ChipGain g;
    if (image.size() < 11)
        return g;
    g.chip = byteAt(image, 0);
    g.fixedWord = u16(image, 1);
    const ChipLayout *layout = chipLayout(g.chip);
    if (!layout)
        return g;
    g.known = true;
    // The order must match the one in which chipGainImage writes its steps, or colours would be
    // swapped without any error.
    int *colours[4] = {&g.red, &g.green, &g.blue, &g.secondRed};
    g.fixedBitsSet = true;
    for (int c = 0; c < 4; ++c) {
        const int word = u16(image, 3 + 2 * c);
        const int high = word >> 8;
        switch (layout->layout) {
        case GainLayout::Low6:
            *colours[c] = word & 0x3F;
            break;
        case GainLayout::Bits4To9:
            *colours[c] = (word >> 4) & 0x3F;
            break;
        case GainLayout::Bits1To6:
            *colours[c] = (word >> 1) & 0x3F;
            break;
        case GainLayout::None:
            *colours[c] = 0;
            break;
        }
        // Tests only that the required bits are present; further high bits do not clear the flag.
        // The fixed word is handed back as read and not compared with the table.
        if ((high & layout->highFixed) != layout->highFixed)
            g.fixedBitsSet = false;
    }
    return g;
}

// The inverse of chipGain. Chip 0x05 with red step 10 gives the word 0x0400 | 0x00A0 = 0x04A0,
// stored as A0 04. An unlisted chip gives an empty array.
QByteArray chipGainImage(int chip, int red, int green, int blue, int secondRed)
{
    const ChipLayout *layout = chipLayout(chip);
    if (!layout)
        return QByteArray();
    QByteArray image(1, char(chip));
    image += char(layout->fixedWord & 0xFF);
    image += char(layout->fixedWord >> 8);
    for (int step : {red, green, blue, secondRed}) {
        int word = layout->highFixed << 8;
        switch (layout->layout) {
        case GainLayout::Low6:
            // The mask here and in the other layouts keeps six bits, so a step of 64 wraps to 0
            // instead of spilling into the fixed bits.
            word |= step & 0x3F;
            break;
        case GainLayout::Bits4To9:
            word |= (step & 0x3F) << 4;
            break;
        case GainLayout::Bits1To6:
            word |= (step & 0x3F) << 1;
            break;
        case GainLayout::None:
            break;
        }
        image += char(word & 0xFF);
        image += char(word >> 8);
    }
    return image;
}

ChipGain chipGain(const SimEngine *engine, quint8 sender, quint8 port, quint16 card)
{
    return chipGain(engine->memory(ReceivingCard, sender, port, card, GainImage, 11));
}

// Steps 0 to 63 map to 2 to 254, so the code of a six-bit step fits in one byte.
int gainCode(int step)
{
    return 4 * step + 2;
}

// Chip 0x04 is linear and reaches 1.0 at step 32. The others use two straight pieces that change
// slope after step 31: 31 gives 125 / 256, about 0.488, and 32 gives 33 / 65, about 0.508. The
// divisions are done in float, so compare results with float precision in mind.
double gainFactor(int chip, int step)
{
    if (chip == 0x04)
        return float(step) / 32.0f;
    return step <= 31 ? float(3 * step + 32) / 256.0f : float(3 * step - 63) / 65.0f;
}

// --- seam correction ---

QString seamAreaKey(const QRect &area)
{
    // The format is a contract with seamAreas, which takes such keys apart at the comma, the space
    // and the x.
    return QStringLiteral("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
}

QList<SeamArea> seamAreas(const SimEngine *engine, quint8 sender, quint8 port, quint16 card)
{
    QList<SeamArea> areas;
    const QMap<QString, QByteArray> held = engine->seamRecords(sender, port, card);
    // The map is ordered by key text, so the areas come out in string order: one at x = 10 before
    // one at x = 2.
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        const QStringList parts = it.key().split(QRegularExpression(QStringLiteral("[, x]")));
        // Skips a key that does not split into four parts and a record too short for its last
        // word, which ends at byte 30.
        if (parts.size() != 4 || it.value().size() < 31)
            continue;
        SeamArea a;
        a.area = QRect(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt());
        a.words[0] = u16(it.value(), 9);
        a.words[1] = u16(it.value(), 19);
        a.words[2] = u16(it.value(), 29);
        areas << a;
    }
    return areas;
}

QString SeamArea::wordsText() const
{
    return QStringLiteral("%1/%2/%3").arg(words[0]).arg(words[1]).arg(words[2]);
}

int seamWord(float factor)
{
    const float product = factor * 2048.0f;
    return int(qint64(product)) & 0xFFFF;
}

// Accepts the 41-byte form and the 45-byte one with a trailer. Any other length returns the record
// before valid is set.
AreaRecord areaRecord(const QByteArray &d)
{
    AreaRecord r;
    if (d.size() != 45 && d.size() != 41)
        return r;
    r.valid = true;
    r.operation = byteAt(d, 0);
    r.area = QRect(u16(d, 1), u16(d, 3), u16(d, 5), u16(d, 7));
    r.words[0] = u16(d, 9);
    r.words[1] = u16(d, 19);
    r.words[2] = u16(d, 29);
    r.zeroesElsewhere = true;
    // Can only turn the flag off, so the ranges may be checked in any order and one non-zero byte
    // anywhere is remembered.
    auto zero = [&d, &r](int from, int to) {
        for (int i = from; i < to; ++i)
            r.zeroesElsewhere = r.zeroesElsewhere && d.at(i) == 0;
    };
    zero(11, 19);
    zero(21, 29);
    zero(31, 41);
    if (d.size() == 45) {
        r.tag = byteAt(d, 41);
        const int trailer = u16(d, 42);
        // The top four bits are the mode and the low twelve the adjust word: 0x1234 splits into 1
        // and 0x234.
        r.mode = trailer >> 12;
        r.adjustWord = trailer & 0xFFF;
        r.zeroesElsewhere = r.zeroesElsewhere && d.at(44) == 0;
    }
    return r;
}

// --- multi-batch coefficients ---

QVector<int> coefficientBlock(const QByteArray &block)
{
    // An empty result stands for a refused block: one that is not 32 bytes long, or one with a
    // value outside the upper left 3x3 of its 4x4 words.
    QVector<int> out;
    if (block.size() != 32)
        return out;
    for (int word : {3, 7, 11, 12, 13, 14, 15}) {
        if (u16(block, 2 * word) != 0)
            return out;
    }
    // The hardware rows are the coefficients' columns.
    for (int word : {0, 4, 8, 1, 5, 9, 2, 6, 10})
        out << u16(block, 2 * word);
    return out;
}

static void appendU16(QByteArray *bytes, int value)
{
    *bytes += char(value & 0xFF);
    *bytes += char((value >> 8) & 0xFF);
}

QByteArray coefficientBlockBytes(const QVector<int> &nine)
{
    // Puts back the order coefficientBlock reads, so the two undo each other for values of 0 to
    // 65535. Coefficient 1, for example, goes to word 4, which is bytes 8 and 9.
    if (nine.size() != 9)
        return QByteArray();
    // The hardware rows are the coefficients' columns.
    static const int words[9] = {0, 4, 8, 1, 5, 9, 2, 6, 10};
    // Starting from zeros matters: the seven words left unwritten are the ones coefficientBlock
    // requires to be 0.
    QByteArray block(32, '\0');
    for (int i = 0; i < 9; ++i) {
        block[2 * words[i]] = char(nine.at(i) & 0xFF);
        block[2 * words[i] + 1] = char((nine.at(i) >> 8) & 0xFF);
    }
    return block;
}

// Builds the 41-byte form that areaRecord accepts: one operation byte, four words for the area and
// 32 bytes of block.
QByteArray areaCommandBytes(int operation, const QRect &area, const QByteArray &block)
{
    QByteArray d(1, char(operation));
    for (int v : {area.x(), area.y(), area.width(), area.height()})
        appendU16(&d, v);
    // An empty block stands for 32 zeros. A non-empty one must bring at least 32 bytes, since left
    // cuts but does not pad.
    d += block.isEmpty() ? QByteArray(32, '\0') : block.left(32);
    return d;
}

QList<AreaRecord> areaCommands(const SimEngine *engine, quint8 sender, quint8 port, quint16 card,
                               QList<QByteArray> *data)
{
    QList<AreaRecord> records;
    for (const SimFrame &f : engine->frames()) {
        // Keeps only full area commands among the recorded frames, in the order the engine lists
        // them.
        if (f.op != 1 || f.deviceType != ReceivingCard || f.address != AreaRegister || f.data.size() != 41)
            continue;
        // A frame for card 0xFFFF counts for whichever card is asked about, so broadcasts appear
        // next to commands sent to that card alone.
        if (f.dest != sender || f.port != port || (f.card != card && f.card != 0xFFFF))
            continue;
        records << areaRecord(f.data);
        // Optional. When given, the raw bytes are appended in step with the records, and whatever
        // the list held before is kept.
        if (data)
            *data << f.data;
    }
    return records;
}

// --- colour gamut correction ---

GamutSwitch gamutSwitch(const SimEngine *engine, quint8 sender, quint8 port, quint16 card)
{
    const QByteArray r = engine->memory(ReceivingCard, sender, port, card, GamutRecord, 10);
    GamutSwitch s;
    s.state = byteAt(r, 0);
    for (int i = 1; i < 10; ++i)
        s.matrixLowBytes << byteAt(r, i);
    return s;
}

GamutBlockInfo gamutBlock(const QByteArray &block)
{
    GamutBlockInfo g;
    // Both the length and the four-byte prefix must match before anything is read, so the lists of
    // a valid result have their full 12, 12 and 16 entries and can be indexed directly.
    if (block.size() < 256 || !block.startsWith(QByteArray::fromHex("4763096d")))
        return g;
    g.valid = true;
    g.targetKind = byteAt(block, 4);
    for (int i = 0; i < 12; ++i) {
        // Original and target are adjacent runs of 12 words, at bytes 16 to 39 and 40 to 63. The
        // matrix follows at 64.
        g.original << u16(block, 16 + 2 * i);
        g.target << u16(block, 40 + 2 * i);
    }
    for (int i = 0; i < 16; ++i)
        g.matrix << u16(block, 64 + 2 * i);
    return g;
}

GamutBlockInfo gamutBlock(const SimEngine *engine, quint8 sender, quint8 port, quint16 card)
{
    return gamutBlock(engine->memory(ReceivingCard, sender, port, card, GamutBlock, 256));
}

namespace {

// One row per primary, with X, Y and Z as columns. It divides by the chromaticity y, which must
// not be zero.
void tristimulus(const Primary p[3], double m[3][3])
{
    for (int i = 0; i < 3; ++i) {
        m[i][0] = p[i].x * p[i].lum / p[i].y;
        m[i][1] = p[i].lum;
        m[i][2] = ((1.0 - p[i].x) - p[i].y) * p[i].lum / p[i].y;
    }
}

} // namespace

// Gives the 4x4 matrix, as 16-bit words, that takes the original primaries to the target ones. The
// result is empty when the original primaries have no inverse.
QVector<int> gamutMatrix(const Primary original[3], const Primary target[3])
{
    double o[3][3];
    double t[3][3];
    tristimulus(original, o);
    tristimulus(target, t);
    // The inverse of O by Gauss-Jordan elimination with row exchange.
    double a[3][6];
    // The left half holds O and the right half the identity. The steps that turn the left into the
    // identity turn the right into the inverse.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            a[i][j] = o[i][j];
            a[i][j + 3] = i == j ? 1.0 : 0.0;
        }
    }
    for (int col = 0; col < 3; ++col) {
        // Taking the largest remaining entry as pivot keeps rounding errors small and avoids
        // dividing by a zero on the diagonal. If even the largest is zero, the rows are dependent.
        int pivot = col;
        for (int r = col + 1; r < 3; ++r) {
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        }
        if (a[pivot][col] == 0.0)
            return {};
        for (int k = 0; k < 6; ++k)
            std::swap(a[col][k], a[pivot][k]);
        const double d = a[col][col];
        for (int k = 0; k < 6; ++k)
            a[col][k] /= d;
        for (int r = 0; r < 3; ++r) {
            if (r == col)
                continue;
            // Must be copied out first, because the loop below sets a[r][col] to zero on its way
            // through the row.
            const double f = a[r][col];
            for (int k = 0; k < 6; ++k)
                a[r][k] -= f * a[col][k];
        }
    }
    QVector<int> out(16, 0);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // C[i][j] = P[j][i], P = T · O⁻¹.
            double p = 0;
            for (int k = 0; k < 3; ++k)
                p += t[j][k] * a[k][i + 3];
            // Fixed point with 256 as 1.0, fraction cut off, negatives in two's complement: -0.5
            // becomes -128 and is stored as 0xFF80. The stride of 4 leaves the fourth row and
            // column at 0.
            out[4 * i + j] = int(qint32(p * 256.0)) & 0xFFFF;
        }
    }
    return out;
}

QVector<int> gamutMatrix(const GamutBlockInfo &block)
{
    if (!block.valid)
        return {};
    Primary original[3];
    Primary target[3];
    for (int i = 0; i < 3; ++i) {
        // Words 0 to 5 are x and y pairs in ten-thousandths, and words 8 to 10 luminances in
        // tenths. A stored 6400 is 0.64.
        original[i] = {block.original.at(2 * i) / 10000.0, block.original.at(2 * i + 1) / 10000.0,
                       block.original.at(8 + i) / 10.0};
        target[i] = {block.target.at(2 * i) / 10000.0, block.target.at(2 * i + 1) / 10000.0,
                     block.target.at(8 + i) / 10.0};
    }
    return gamutMatrix(original, target);
}

// Returns "same" or the first mismatch, as text for a test to print. The checks build on each
// other: the matrix is recalculated from the block's own gamuts, and the record is then held
// against the block's matrix, not the recalculated one.
QString gamutDifference(const GamutBlockInfo &block, const GamutSwitch &record, int kind, int tolerance)
{
    if (record.state != 0x02)
        return QStringLiteral("switch %1, not on (2)").arg(record.state);
    if (!block.valid)
        return QStringLiteral("no colour restore block");
    if (block.targetKind != kind)
        return QStringLiteral("target kind %1, not %2").arg(block.targetKind).arg(kind);
    // Only these two kinds have preset primaries to compare with. For another kind the target
    // coordinates are taken as they stand.
    if (kind == 0x00 || kind == 0x01) {
        const QVector<double> preset = presetPrimaries(kind == 0x01);
        for (int i = 0; i < 6; ++i) {
            // Rounds because a decimal such as 0.14 has no exact binary form, and cutting the
            // product off could land one too low.
            const int wanted = int(std::lround(preset.at(i) * 10000.0));
            if (block.target.at(i) != wanted)
                return QStringLiteral("target coordinate %1 is %2, not %3").arg(i).arg(block.target.at(i)).arg(wanted);
        }
    }
    const QVector<int> wanted = gamutMatrix(block);
    if (wanted.isEmpty())
        return QStringLiteral("the original gamut has no inverse");
    for (int i = 0; i < 16; ++i) {
        // Both words are read as signed before subtracting. Otherwise 0xFFFF against 0 would
        // differ by 65535 instead of by -1.
        const int d = qint16(quint16(block.matrix.at(i))) - qint16(quint16(wanted.at(i)));
        if (d < -tolerance || d > tolerance)
            return QStringLiteral("matrix entry %1 is %2, the gamuts give %3").arg(i).arg(block.matrix.at(i)).arg(wanted.at(i));
    }
    // One byte a coefficient: 1.0 (256) and above is the byte's top and a
    // negative entry 0, rather than the low byte, which would make 1.0 nothing.
    const int entries[9] = {0, 1, 2, 4, 5, 6, 8, 9, 10};
    for (int i = 0; i < 9; ++i) {
        if (record.matrixLowBytes.value(i) != qBound(0, int(qint16(quint16(block.matrix.at(entries[i])))), 255))
            return QStringLiteral("record byte %1 is %2, the block's entry %3 is %4")
                .arg(i + 1)
                .arg(record.matrixLowBytes.value(i))
                .arg(entries[i])
                .arg(block.matrix.at(entries[i]));
    }
    return QStringLiteral("same");
}

// x and y pairs for red, green and blue, in the order of the first six target words of a gamut
// block.
QVector<double> presetPrimaries(bool ntsc)
{
    if (ntsc)
        return {0.67, 0.33, 0.21, 0.71, 0.14, 0.08};
    return {0.64, 0.33, 0.30, 0.60, 0.15, 0.06};
}

// --- screen layout ---

quint32 portRecordAddress(int port)
{
    // The records do not form one run. Ports 4 to 7 lie 60 bytes beyond where an unbroken run
    // would put them, and ports from 8 on 152 bytes beyond.
    if (port <= 3)
        return ParameterBlock + 80 + PortRecordSize * port;
    if (port <= 7)
        return ParameterBlock + 140 + PortRecordSize * port;
    return ParameterBlock + 232 + PortRecordSize * port;
}

quint32 cardCountAddress(int port)
{
    // From port 8 on the counts move up by 0x100, yet the full port number is still multiplied in,
    // not the port less 8.
    return (port <= 7 ? CardCounts : CardCounts + 0x100) + CardCountSize * port;
}

quint32 distributionAddress(int port)
{
    return Distribution + PortTableSize * port;
}

quint32 loadAddress(int port)
{
    return Load + PortTableSize * port;
}

ScreenApply screenApply(const QByteArray &block)
{
    ScreenApply a;
    // Exactly five bytes are needed: the flag and two words. Otherwise the result returns before
    // valid is set.
    if (block.size() != 5)
        return a;
    a.valid = true;
    a.flag = byteAt(block, 0);
    a.first = u16(block, 1);
    a.second = u16(block, 3);
    return a;
}

ScreenApply screenApply(const SimEngine *engine, quint8 sender)
{
    return screenApply(engine->memory(SendingCard, sender, 0, 0, ApplyScreenInfo, 5));
}

QString SenderLayout::describe() const
{
    QStringList lines;
    lines << QStringLiteral("dvi %1x%2 (rounded %3) offset %4,%5")
                 .arg(dviSize.width())
                 .arg(dviSize.height())
                 .arg(dviWidthRounded)
                 .arg(dviOffset.x())
                 .arg(dviOffset.y());
    for (const OutputLayout &o : outputs) {
        lines << QStringLiteral("output %1 flag %2 zone %3,%4 %5x%6 cards %7")
                     .arg(o.port)
                     .arg(o.flag)
                     .arg(o.zoneOffset.x())
                     .arg(o.zoneOffset.y())
                     .arg(o.zoneSize.width())
                     .arg(o.zoneSize.height())
                     .arg(o.count);
        for (int i = 0; i < o.cards.size(); ++i) {
            const PlacedCard &c = o.cards.at(i);
            lines << QStringLiteral("  card %1 at %2,%3 load %4x%5 card %6x%7")
                         .arg(i)
                         .arg(c.inZone.x())
                         .arg(c.inZone.y())
                         .arg(c.load.width())
                         .arg(c.load.height())
                         .arg(c.cardSize.width())
                         .arg(c.cardSize.height());
        }
    }
    return lines.join(QLatin1Char('\n'));
}

SenderLayout senderLayout(const SimEngine *engine, quint8 sender, int ports)
{
    SenderLayout layout;
    const QByteArray info = engine->memory(SendingCard, sender, 0, 0, DviInfo, 10);
    layout.dviWidthRounded = u16(info, 0);
    layout.dviOffset = QPoint(u16(info, 4), u16(info, 6));
    layout.dviSize = QSize(u16(engine->memory(SendingCard, sender, 0, 0, DviWidth, 2), 0),
                           u16(engine->memory(SendingCard, sender, 0, 0, DviHeight, 2), 0));
    for (int port = 0; port < ports; ++port) {
        OutputLayout out;
        out.port = port;
        const QByteArray record = engine->memory(SendingCard, sender, 0, 0, portRecordAddress(port), 9);
        out.flag = byteAt(record, 0);
        out.zoneSize = QSize(u16(record, 1), u16(record, 3));
        out.zoneOffset = QPoint(u16(record, 5), u16(record, 7));
        out.count = u16(engine->memory(SendingCard, sender, 0, 0, cardCountAddress(port), 2), 0);
        const quint8 p = quint8(port);
        // The bound keeps a nonsense count from causing tens of thousands of reads. out.count
        // keeps the value as read, so it can exceed the number of cards listed.
        for (int i = 0; i < out.count && i < 1024; ++i) {
            PlacedCard card;
            const QByteArray where = engine->memory(SendingCard, sender, p, 0, distributionAddress(port) + 4 * i, 4);
            const QByteArray load = engine->memory(SendingCard, sender, p, 0, loadAddress(port) + 4 * i, 4);
            // The size comes from the receiving card itself, addressed by its position in the
            // port's list, while the load comes from the sending card. That lets a test hold one
            // against the other.
            const QByteArray own = engine->memory(ReceivingCard, sender, p, quint16(i), ParameterBlock + 0x17, 4);
            card.inZone = QPoint(u16(where, 0), u16(where, 2));
            card.load = QSize(u16(load, 0), u16(load, 2));
            card.cardSize = QSize(u16(own, 0), u16(own, 2));
            out.cards << card;
        }
        layout.outputs << out;
    }
    return layout;
}

QPoint dviOffsets(const SimEngine *engine, quint8 sender)
{
    // Reads the two offset registers, not the copy inside DviInfo that senderLayout decodes.
    return QPoint(u16(engine->memory(SendingCard, sender, 0, 0, DviOffsetX, 2), 0),
                  u16(engine->memory(SendingCard, sender, 0, 0, DviOffsetY, 2), 0));
}

// Each port has 0x2000 bytes, room for 256 records of 32. Port 1, index 2 lies 0x3040 past the
// start of the area; an index of 256 would land in the next port's records.
quint32 rotationRecordAddress(int port, int index)
{
    return RotationArea + 0x1000 + 0x2000 * port + 32 * index;
}

CabinetRotation cabinetRotation(const SimEngine *engine, quint8 sender, quint8 port, int index)
{
    const QByteArray r = engine->memory(SendingCard, sender, port, 0, rotationRecordAddress(port, index), 32);
    CabinetRotation c;
    // The program keeps angles in [0, 360], above a signed word's range.
    c.angle = u16(r, 0) / 100.0;
    // Centre and position are signed ten-thousandths, so -15000 reads as -1.5. The angle is in
    // hundredths, and 360 degrees is stored as 36000.
    c.centre = QPointF(i32(r, 2) / 10000.0, i32(r, 6) / 10000.0);
    c.position = QPointF(i32(r, 10) / 10000.0, i32(r, 14) / 10000.0);
    c.size = QSize(u16(r, 18), u16(r, 20));
    return c;
}

// Keeps the stored integers, unlike cabinetRotation, so that records can be compared exactly
// without floating point.
RotationRecord rotationRecord(const QByteArray &r)
{
    RotationRecord c;
    c.angleWord = u16(r, 0);
    c.centreX = i32(r, 2);
    c.centreY = i32(r, 6);
    c.positionX = i32(r, 10);
    c.positionY = i32(r, 14);
    c.width = u16(r, 18);
    c.height = u16(r, 20);
    // True only for a full 32-byte record whose last ten bytes are all zero; a shorter record
    // counts as false.
    c.zeroTail = r.size() >= 32 && r.mid(22, 10) == QByteArray(10, '\0');
    return c;
}

RotationRecord rotationRecord(const SimEngine *engine, quint8 sender, quint8 port, int index)
{
    return rotationRecord(engine->memory(SendingCard, sender, port, 0, rotationRecordAddress(port, index), 32));
}

QString RotationRecord::describe() const
{
    return QStringLiteral("angle %1 centre %2,%3 position %4,%5 size %6x%7%8")
        .arg(angleWord)
        .arg(centreX)
        .arg(centreY)
        .arg(positionX)
        .arg(positionY)
        .arg(width)
        .arg(height)
        .arg(zeroTail ? QString() : QStringLiteral(" (bytes after the size not zero)"));
}

bool rotationOn(const SimEngine *engine, quint8 sender)
{
    // Only this exact value means on. Any other byte, or a missing one, reads as off.
    return byteAt(engine->memory(SendingCard, sender, 0, 0, RotationArea, 1), 0) == 0xA8;
}

quint16 rotatedPorts(const SimEngine *engine, quint8 sender)
{
    // A short read gives -1 from u16, which the cast turns into 0xFFFF.
    return quint16(u16(engine->memory(SendingCard, sender, 0, 0, RotationArea + 1, 2), 0));
}

int rotationZones(const SimEngine *engine, quint8 sender, int port)
{
    return u16(engine->memory(SendingCard, sender, 0, 0, RotationArea + 0x200 + 2 * quint32(port), 2), 0);
}

bool rotationRecalculated(const SimEngine *engine, quint8 sender)
{
    return byteAt(engine->memory(SendingCard, sender, 0, 0, RotationArea + 4, 1), 0) == 0xA8;
}

// --- hot backup ---

QString BackupRelation::describe() const
{
    return QStringLiteral("card %1 output %2 backed by card %3 output %4")
        .arg(mainCard)
        .arg(mainPort)
        .arg(backupCard)
        .arg(backupPort);
}

// Layout: four bytes of magic, a checksum at 6, the body length at 8, then relations of 16 bytes
// from 10 on. All checks come before the first append, so relations is empty whenever this returns
// false. An empty body with a matching checksum is valid and gives no relations.
bool backupArea(const QByteArray &area, QList<BackupRelation> *relations, QString *error)
{
    relations->clear();
    if (area.size() < 10 || !area.startsWith("REDU")) {
        *error = QStringLiteral("no backup area (magic %1)").arg(QString::fromLatin1(area.left(4).toHex()));
        return false;
    }
    const int length = u16(area, 8);
    if (length % 16 != 0 || 10 + length > area.size()) {
        *error = QStringLiteral("body length %1 is no whole number of relations").arg(length);
        return false;
    }
    // Sums the length field as well as the body, wrapping at 16 bits. An area with one relation
    // therefore starts from 0x10 + 0x00 before its own bytes are added.
    quint16 sum = 0;
    for (int i = 8; i < 10 + length; ++i)
        sum = quint16(sum + quint8(area.at(i)));
    if (sum != quint16(u16(area, 6))) {
        *error = QStringLiteral("check %1, the bytes sum to %2").arg(u16(area, 6)).arg(sum);
        return false;
    }
    for (int at = 10; at < 10 + length; at += 16) {
        BackupRelation r;
        r.mainCard = i32(area, at);
        r.mainPort = i32(area, at + 4);
        r.backupCard = i32(area, at + 8);
        r.backupPort = i32(area, at + 12);
        relations->append(r);
    }
    return true;
}

bool backupArea(const SimEngine *engine, quint8 sender, QList<BackupRelation> *relations, QString *error)
{
    const QByteArray head = engine->memory(SendingCard, sender, 0, 0, BackupArea, 10);
    // The head is read first to learn the length, and the cap bounds the second read. A length
    // that could not be read is -1, which asks for 9 bytes, fewer than the decoder needs.
    const int length = u16(head, 8);
    return backupArea(engine->memory(SendingCard, sender, 0, 0, BackupArea, 10 + std::min(length, 4096)), relations,
                      error);
}

int deviceBackupRole(const SimEngine *engine, quint8 sender)
{
    return byteAt(engine->memory(SendingCard, sender, 0, 0, DeviceBackupFlag, 1), 0);
}

// The flags lie in three separate runs of the parameter block: port 3 is at 27, port 4 at 152,
// port 7 at 155 and port 8 at 256.
int backupFlagOffset(int port)
{
    return port <= 3 ? port + 24 : port <= 7 ? port + 148 : port + 248;
}

int backupFlag(const SimEngine *engine, quint8 sender, int port)
{
    return byteAt(engine->memory(SendingCard, sender, 0, 0, ParameterBlock + quint32(backupFlagOffset(port)), 1), 0);
}

// Layout: a marker byte, the card count, a three-byte head per card with offset and relation
// count, then the relations at four bytes each. On a failure part way through, relations holds
// those of the earlier cards while *cards stays 0, so use the list only after true.
bool hardwareBackupTable(const QByteArray &table, int *cards, QList<BackupRelation> *relations, QString *error)
{
    relations->clear();
    *cards = 0;
    if (table.size() < 3 || quint8(table.at(0)) != 0x9A) {
        *error = QStringLiteral("no hardware backup table (first byte %1)")
                     .arg(QString::fromLatin1(table.left(1).toHex()));
        return false;
    }
    const int n = u16(table, 1);
    if (table.size() < 3 + 3 * n) {
        *error = QStringLiteral("%1 cards need %2 bytes of heads, the table has %3")
                     .arg(n)
                     .arg(3 + 3 * n)
                     .arg(table.size());
        return false;
    }
    int expectedOffset = 3 + 3 * n;
    for (int i = 0; i < n; ++i) {
        const int offset = u16(table, 3 + 3 * i);
        const int count = byteAt(table, 5 + 3 * i);
        // The lists must follow each other in card order without gaps. With two cards the heads
        // end at 9; if card 0 has one relation, card 1 must start at 13.
        if (offset != expectedOffset || offset + 4 * count > table.size()) {
            *error = QStringLiteral("card %1's relations at %2 (%3 of them), expected at %4")
                         .arg(i)
                         .arg(offset)
                         .arg(count)
                         .arg(expectedOffset);
            return false;
        }
        for (int k = 0; k < count; ++k) {
            const int at = offset + 4 * k;
            relations->append({byteAt(table, at), byteAt(table, at + 1), byteAt(table, at + 2), byteAt(table, at + 3)});
        }
        expectedOffset += 4 * count;
    }
    *cards = n;
    return true;
}

bool hardwareBackupTable(const SimEngine *engine, int *cards, QList<BackupRelation> *relations, QString *error)
{
    // Written to every card of the link at once; the first card's copy is read.
    const QByteArray head = engine->memory(SendingCard, 0, 0, 0, HardwareBackupTable, 3);
    const int n = u16(head, 1);
    // The table's length is not stored, so it is found in steps: the count gives the size of the
    // heads, and the heads give the number of relations. The cap of 255 cards bounds these reads.
    QByteArray table = engine->memory(SendingCard, 0, 0, 0, HardwareBackupTable, 3 + 3 * std::min(n, 255));
    int relationsTotal = 0;
    for (int i = 0; i < std::min(n, 255); ++i)
        relationsTotal += byteAt(table, 5 + 3 * i);
    // table.size() is still the length of the heads here, as the argument is worked out before the
    // assignment. The whole table is then read again from its start, because the offsets count
    // from there.
    table = engine->memory(SendingCard, 0, 0, 0, HardwareBackupTable, table.size() + 4 * relationsTotal);
    return hardwareBackupTable(table, cards, relations, error);
}

} // namespace CardDecoder
