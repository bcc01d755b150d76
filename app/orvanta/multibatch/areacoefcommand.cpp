#include "areacoefcommand.h"

#include "multibatchdata.h"

#include <QtEndian>

namespace AreaCoefCommand {

namespace {
void appendWord(QByteArray &out, quint16 value)
{
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}
} // namespace

QByteArray encode(quint8 operation, const QRect &rect, const Block &block, const QByteArray &trailer)
{
    QByteArray out;
    out.reserve(CommandBytes + trailer.size());
    out.append(char(operation));
    appendWord(out, quint16(rect.left()));
    appendWord(out, quint16(rect.top()));
    appendWord(out, quint16(rect.width()));
    appendWord(out, quint16(rect.height()));
    for (quint16 word : block)
        appendWord(out, word);
    out.append(trailer);
    return out;
}

Block blockFromCoefficient(const BatchCoefficient &c)
{
    Block b{};
    b[0] = quint16(c.redRCoef);
    b[1] = quint16(c.greenRCoef);
    b[2] = quint16(c.blueRCoef);
    b[4] = quint16(c.redGCoef);
    b[5] = quint16(c.greenGCoef);
    b[6] = quint16(c.blueGCoef);
    b[8] = quint16(c.redBCoef);
    b[9] = quint16(c.greenBCoef);
    b[10] = quint16(c.blueBCoef);
    return b;
}

bool blocksToValues(const QByteArray &data, QList<unsigned short> &out)
{
    out.clear();
    if (data.size() % BlockBytes != 0)
        return false;
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    for (int block = 0; block < data.size(); block += BlockBytes)
        for (int word : {0, 1, 2, 4, 5, 6, 8, 9, 10})
            out.append(qFromLittleEndian<quint16>(bytes + block + 2 * word));
    return true;
}

void valuesToCoefficient(const QList<unsigned short> &values, BatchCoefficient &c)
{
    if (values.size() < 9)
        return;
    c.redRCoef = values.at(0);
    c.greenRCoef = values.at(1);
    c.blueRCoef = values.at(2);
    c.redGCoef = values.at(3);
    c.greenGCoef = values.at(4);
    c.blueGCoef = values.at(5);
    c.redBCoef = values.at(6);
    c.greenBCoef = values.at(7);
    c.blueBCoef = values.at(8);
}

} // namespace AreaCoefCommand
