#pragma once

// The scenario's invariants on what the simulated cards hold, read through
// the card decoder (tests/support/carddecoder): the screen's layout the
// first sending card stores after a send, the gamma curve a receiving card
// holds, the backup area of the link's first sending card, the gamut
// correction and the driver-chip gain of a receiving card. Each returns
// an empty text when the invariant holds, else what differs; the scenario
// turns that into its failure.

#include "carddecoder.h"
#include "simengine.h"

#include <QMap>
#include <QRect>
#include <QStringList>
#include <QVector>

namespace scenariocards {

// A cabinet as the scenario placed and wired it; 128 x 128.
struct Placed
{
    int x = 0;
    int y = 0;
    int output = -1; // -1: not wired, not sent
    int card = -1;
};

constexpr int CabinetSize = 128;

// After a send: per output, the number of cabinets, the output's zone
// inside the screen (the smallest x and y of the sent cabinets is the
// screen's origin) and each cabinet's place in its zone.
inline QString layoutBroken(const SimEngine *engine, quint8 sender, const QVector<Placed> &cabinets,
                            QString *expected)
{
    QVector<Placed> wired;
    for (const Placed &p : cabinets) {
        if (p.output >= 0 && p.card >= 0)
            wired << p;
    }
    if (wired.isEmpty())
        return {};
    QPoint origin(INT_MAX, INT_MAX);
    QMap<int, QRect> zones;
    QMap<int, int> counts;
    for (const Placed &p : wired) {
        origin = QPoint(qMin(origin.x(), p.x), qMin(origin.y(), p.y));
        zones[p.output] = zones.value(p.output).united(QRect(p.x, p.y, CabinetSize, CabinetSize));
        ++counts[p.output];
    }
    const int outputs = zones.lastKey() + 1;
    const CardDecoder::SenderLayout layout = CardDecoder::senderLayout(engine, sender, outputs);
    QStringList want;
    QStringList held;
    for (auto it = zones.cbegin(); it != zones.cend(); ++it) {
        const CardDecoder::OutputLayout &out = layout.outputs.at(it.key());
        const QPoint offset = it.value().topLeft() - origin;
        want << QStringLiteral("output %1 zone %2,%3 %4x%5 cards %6")
                    .arg(it.key())
                    .arg(offset.x())
                    .arg(offset.y())
                    .arg(it.value().width())
                    .arg(it.value().height())
                    .arg(counts.value(it.key()));
        held << QStringLiteral("output %1 zone %2,%3 %4x%5 cards %6")
                    .arg(it.key())
                    .arg(out.zoneOffset.x())
                    .arg(out.zoneOffset.y())
                    .arg(out.zoneSize.width())
                    .arg(out.zoneSize.height())
                    .arg(out.count);
    }
    for (const Placed &p : wired) {
        const QPoint inZone = QPoint(p.x, p.y) - zones.value(p.output).topLeft();
        want << QStringLiteral("output %1 card %2 at %3,%4").arg(p.output).arg(p.card).arg(inZone.x()).arg(inZone.y());
        const CardDecoder::OutputLayout &out = layout.outputs.at(p.output);
        if (p.card < out.cards.size()) {
            const CardDecoder::PlacedCard &c = out.cards.at(p.card);
            held << QStringLiteral("output %1 card %2 at %3,%4").arg(p.output).arg(p.card).arg(c.inZone.x()).arg(c.inZone.y());
        } else {
            held << QStringLiteral("output %1 card %2 missing").arg(p.output).arg(p.card);
        }
    }
    want.sort();
    held.sort();
    if (want == held)
        return {};
    *expected = want.join(QStringLiteral("; "));
    return held.join(QStringLiteral("; "));
}

// A receiving card that holds a gamma table holds the curve of the gamma
// it holds, for its grey depth and low-grey mode; a card never given a
// table holds none.
inline QString gammaCurveBroken(const SimEngine *engine, quint8 sender, quint8 port, quint16 card,
                                QString *expected)
{
    const QVector<int> table = CardDecoder::gammaTable(engine, sender, port, card);
    if (table == QVector<int>(CardDecoder::GammaEntries, 0))
        return {};
    const CardDecoder::ReceivingColour colour = CardDecoder::receivingColour(engine, sender, port, card);
    CardDecoder::GammaOptions options;
    options.lowGrayMode = colour.lowGrayMode;
    options.grayRealize = colour.grayRealize;
    const QVector<int> curve = CardDecoder::gammaCurve(colour.gamma(), colour.grayBits, options);
    if (table == curve)
        return {};
    int first = 0;
    while (first < curve.size() && table.at(first) == curve.at(first))
        ++first;
    *expected = QStringLiteral("the curve of gamma %1 (entry %2: %3)")
                    .arg(colour.gamma(), 0, 'f', 1)
                    .arg(first)
                    .arg(curve.value(first));
    return QStringLiteral("entry %1: %2").arg(first).arg(table.value(first));
}

// The link's first sending card holds the pair the user applied (the
// second card backs every output of the first, output for output), or no
// relation at all before one was applied.
inline QString backupBroken(const SimEngine *engine, bool paired, int outputs, QString *expected)
{
    QList<CardDecoder::BackupRelation> relations;
    QString error;
    const bool ok = CardDecoder::backupArea(engine, 0, &relations, &error);
    QStringList want;
    for (int port = 0; paired && port < outputs; ++port)
        want << CardDecoder::BackupRelation{0, port, 1, port}.describe();
    QStringList held;
    for (const CardDecoder::BackupRelation &r : relations)
        held << r.describe();
    if (!ok && !paired && engine->memory(CardDecoder::SendingCard, 0, 0, 0, CardDecoder::BackupArea, 4)
                              == QByteArray(4, '\0'))
        return {}; // never written
    if (!ok) {
        *expected = want.isEmpty() ? QStringLiteral("no relation") : want.join(QStringLiteral("; "));
        return error;
    }
    if (held == want)
        return {};
    *expected = want.isEmpty() ? QStringLiteral("no relation") : want.join(QStringLiteral("; "));
    return held.isEmpty() ? QStringLiteral("no relation") : held.join(QStringLiteral("; "));
}

// A receiving card given gamut preset `preset` (1 PAL, 2 NTSC) holds the
// switch on, the preset's target primaries and the matrix its two gamuts
// give, in the block and in the record; the original gamut of a screen may
// be measured to hundredths, which the block keeps to tenths, so each
// entry may be one off.
inline QString gamutBroken(const SimEngine *engine, quint8 sender, quint8 port, quint16 card, int preset,
                           QString *expected)
{
    if (preset != 1 && preset != 2)
        return {};
    const QString held = CardDecoder::gamutDifference(CardDecoder::gamutBlock(engine, sender, port, card),
                                                      CardDecoder::gamutSwitch(engine, sender, port, card),
                                                      preset == 2 ? 0x01 : 0x00, 1);
    if (held == QLatin1String("same"))
        return {};
    *expected = QStringLiteral("the %1 correction of the gamuts the card records").arg(preset == 2 ? "NTSC" : "PAL");
    return held;
}

// A receiving card given gain steps red, green and blue holds them in its
// chip's register image, with the chip's fixed bits; a chip the decoder
// does not know is not judged.
inline QString gainBroken(const SimEngine *engine, quint8 sender, quint8 port, quint16 card, int red, int green,
                          int blue, QString *expected)
{
    const CardDecoder::ChipGain g = CardDecoder::chipGain(engine, sender, port, card);
    if (!g.known)
        return {};
    if (g.red == red && g.green == green && g.blue == blue && g.secondRed == 0 && g.fixedBitsSet)
        return {};
    *expected = QStringLiteral("steps %1, %2, %3 and the chip's fixed bits").arg(red).arg(green).arg(blue);
    return g.describe();
}

} // namespace scenariocards
