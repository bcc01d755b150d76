#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>

#include <array>

class BatchCoefficient;

// The receiving card's area coefficient command and its coefficient block:
// one encoder for every record written to the area register.
namespace AreaCoefCommand {

constexpr quint32 CommandRegister = 0x01000024;
constexpr quint32 AverageMatrixRegister = 0x02000110;
constexpr int BlockBytes = 32;
constexpr int CommandBytes = 9 + BlockBytes;

enum Operation : quint8 { Compute = 0, SetBlock = 1 };

using Block = std::array<quint16, 16>;

// Operation byte, left, top, width and height (low 16 bits, little-endian),
// the sixteen block words (little-endian), then the trailer as given.
QByteArray encode(quint8 operation, const QRect &rect, const Block &block, const QByteArray &trailer = QByteArray());

// Hardware rows are the coefficient set's columns: words 0-2 red, green and
// blue of the R column, 4-6 of the G column, 8-10 of the B column.
Block blockFromCoefficient(const BatchCoefficient &c);

// Words 0, 1, 2, 4, 5, 6, 8, 9, 10 of every 32-byte block, in that order;
// false (and out empty) when the length is not a multiple of 32.
bool blocksToValues(const QByteArray &data, QList<unsigned short> &out);

// The nine values of one block back into a set (the inverse of the block).
void valuesToCoefficient(const QList<unsigned short> &values, BatchCoefficient &c);

} // namespace AreaCoefCommand
