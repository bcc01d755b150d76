/*
 * Turns raw numbers and texts into what the property and input-source panels show or send. The
 * functions keep no state: each works from its arguments alone, so they may be called in any
 * order. Some build on others: connectionText asks isUnconnected, and edidRecord takes its grid
 * from spliceGrid. Texts for the user pass through word, which looks them up in one translation
 * context.
 */
#include "panels/panelrules.h"
#include "panels/inputsourceenums.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace PanelRules {

namespace {

// The words are the cabinet panel's texts.
QString word(const char *text)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
    // translation and returns the source text.
    return QCoreApplication::translate("CabinetPropertyFrame", text);
}

} // namespace

QRegularExpression screenNamePattern()
{
    // The anchors make the whole text count; without them one allowed character inside a forbidden
    // name would be a match.
    return QRegularExpression(QStringLiteral("^[^\\\\/:*?\"<>|]{1,16}$"));
}

int wrapAngle(int angle)
{
    if (angle >= 1 && angle <= 359)
        return angle;
    const int k = angle < 0 ? 1 : 0;
    // Integer division cuts toward zero, so a negative angle needs one more turn, which k adds:
    // -30 gives -30 - (0 - 1) * 360 = 330, and 725 gives 725 - 2 * 360 = 5.
    const int wrapped = angle - (angle / 360 - k) * 360;
    // A negative multiple of 360 would come out as 360; angles stay below it.
    return wrapped == 360 ? 0 : wrapped;
}

CabinetValues checkedCabinetValues(int count, const QString &maker, const QString &name, float weight, int power,
                                   int voltage, uint pixelWidth, uint pixelHeight, float cabinetWidth,
                                   float cabinetHeight, float pixelPitch)
{
    CabinetValues v;
    v.count = count;
    v.maker = maker;
    v.name = name;
    // A NaN fails both comparisons and so becomes 0 too, here and in the other float fields.
    v.weight = (weight >= 5 && weight < 256) ? weight : 0;
    v.power = (power >= 1 && power <= 9999) ? power : 0;
    v.voltage = voltage;
    v.pixelWidth = (pixelWidth >= 16 && pixelWidth <= 4096) ? pixelWidth : 0;
    v.pixelHeight = (pixelHeight >= 16 && pixelHeight <= 4096) ? pixelHeight : 0;
    v.cabinetWidth = (cabinetWidth >= 500 && cabinetWidth <= 5500) ? cabinetWidth : 0;
    v.cabinetHeight = (cabinetHeight >= 500 && cabinetHeight <= 5500) ? cabinetHeight : 0;
    v.pixelPitch = (double(pixelPitch) >= 0.001 && pixelPitch <= 20) ? pixelPitch : 0;
    return v;
}

QString cabinetSummary(const CabinetValues &v, bool several)
{
    const QString two = QStringLiteral("  ");
    // The unit brings the colon with it; the maker and name rows have no unit, so their words end
    // in the colon themselves. A weight of 12.5 ends as "(kg):  12.50".
    auto line = [&](const QString &word, const QString &unit, const QString &value) -> QString {
        return word + unit + (several ? QStringLiteral("  ---") : two + value);
    };
    const QStringList lines = {
        line(word(QT_TRANSLATE_NOOP("CabinetPropertyFrame", "制造商:")), QString(), v.maker),
        line(word(QT_TRANSLATE_NOOP("CabinetPropertyFrame", "名称:")), QString(), v.name),
        line(word(QT_TRANSLATE_NOOP("CabinetPropertyFrame", "重量")), QStringLiteral("(kg):"), QString::number(double(v.weight), 'f', 2)),
        line(word(QT_TRANSLATE_NOOP("CabinetPropertyFrame", "功率")), QStringLiteral("(w):"), QString::number(v.power)),
        line(word(QT_TRANSLATE_NOOP("CabinetPropertyFrame", "电压")), QStringLiteral("(v):"), QString::number(v.voltage)),
        line(word(QT_TRANSLATE_NOOP("CabinetPropertyFrame", "像素宽")), QStringLiteral("(px):"), QString::number(v.pixelWidth)),
        line(word(QT_TRANSLATE_NOOP("CabinetPropertyFrame", "像素高")), QStringLiteral("(px):"), QString::number(v.pixelHeight)),
        line(word(QT_TRANSLATE_NOOP("CabinetPropertyFrame", "箱体宽")), QStringLiteral("(mm):"), QString::number(double(v.cabinetWidth), 'f', 2)),
        line(word(QT_TRANSLATE_NOOP("CabinetPropertyFrame", "箱体高")), QStringLiteral("(mm):"), QString::number(double(v.cabinetHeight), 'f', 2)),
        line(word(QT_TRANSLATE_NOOP("CabinetPropertyFrame", "点间距")), QStringLiteral("(mm):"), QString::number(double(v.pixelPitch), 'f', 2)),
    };
    return lines.join(QLatin1Char('\n'));
}

bool isUnconnected(int index)
{
    // Both forms of "none" occur: -1 as a signed int, and 0xFFFF, which is the same bits held in
    // 16 unsigned bits.
    return index == 0xFFFF || index == -1;
}

QString connectionText(int sender, int port, int card)
{
    // Only the card decides; sender and port are not tested and are printed as they come, plus
    // one.
    if (isUnconnected(card))
        return QString();
    return QStringLiteral("%1-%2-%3").arg(sender + 1).arg(port + 1).arg(card + 1);
}

QString connectionToolTip(int sender, int port, int card, bool numbered)
{
    const QString senderWord = word(QT_TRANSLATE_NOOP("CabinetPropertyFrame", "发送卡"));
    const QString portWord = word(QT_TRANSLATE_NOOP("CabinetPropertyFrame", "网口号"));
    const QString cardWord = word(QT_TRANSLATE_NOOP("CabinetPropertyFrame", "接收卡"));
    // The card is not tested here: the caller passes numbered as false when there is no connection
    // to show.
    if (!numbered)
        return senderWord + QLatin1Char('\n') + portWord + QLatin1Char('\n') + cardWord;
    const QString two = QStringLiteral("  ");
    return senderWord + two + QString::number(sender + 1) + QLatin1Char('\n') + portWord + two
        + QString::number(port + 1) + QLatin1Char('\n') + cardWord + two + QString::number(card + 1);
}

float calcuPrecision(float value)
{
    const float whole = std::trunc(value);
    // Only the fraction is scaled, and trunc keeps the sign: -3.456 becomes -3 + trunc(-45.6) /
    // 100 = -3.45.
    return whole + std::trunc((value - whole) * 100.0f) / 100.0f;
}

int testPatternValue(int index)
{
    // The values skip 1, so from the second item on the value is the index plus one: index 1 sends
    // 2, index 9 sends 10.
    static const int values[TestPatternCount] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    return (index >= 0 && index < TestPatternCount) ? values[index] : 255;
}

bool parseResolution(const QString &text, int *width, int *height)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() < 2)
        return false;
    bool okWidth = false;
    bool okHeight = false;
    const int w = parts.at(0).toInt(&okWidth);
    const int h = parts.at(1).toInt(&okHeight);
    // The outputs are written only after both numbers have parsed, so a failure leaves the
    // caller's values as they were.
    if (!okWidth || !okHeight)
        return false;
    *width = w;
    *height = h;
    return true;
}

bool spliceGrid(int spliceType, int *rows, int *columns)
{
    // An unknown value leaves rows and columns untouched; edidRecord relies on this to keep its
    // two by two default.
    switch (spliceType) {
    case SpliceType_2X2: *rows = 2; *columns = 2; return true;
    case SpliceType_4X1: *rows = 4; *columns = 1; return true;
    case SpliceType_1X4: *rows = 1; *columns = 4; return true;
    case SpliceType_2X1: *rows = 2; *columns = 1; return true;
    case SpliceType_1X2: *rows = 1; *columns = 2; return true;
    case SpliceType_1X3: *rows = 1; *columns = 3; return true;
    case SpliceType_3X1: *rows = 3; *columns = 1; return true;
    default: return false;
    }
}

VideoSourceEDIDParam edidRecord(int source, int spliceType, int refreshRate, int dataBit, int width, int height)
{
    VideoSourceEDIDParam record;
    record.edidMode = quint8(spliceType & 0xFF);
    record.refreshRate = refreshRate;
    record.hdEnable = dataBit;
    record.width = width;
    record.height = height;
    if (source != VideoSource_DualDVI)
        return record;
    int rows = 2;
    int columns = 2;
    int w = width;
    int h = height;
    if (!spliceGrid(spliceType, &rows, &columns)) {
        // Unknown arrangement: the whole picture of 1920 by 1080 in four parts,
        // so that every part lies inside it.
        w = 960;
        h = 540;
    }
    // Width and height are those of one part, and the record carries the whole: SpliceType_1X2
    // with 960 by 1080 gives 1920 by 1080, with parts at x 0 and x 960. The parts are listed row
    // by row, left to right.
    record.width = columns * w;
    record.height = rows * h;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            record.rects << QRect(c * w, r * h, w, h);
    }
    return record;
}

QString spanPercentText(int minimum, int maximum, int value)
{
    if (maximum == minimum)
        return QStringLiteral("---");
    // Format 'g' drops trailing zeros: 1 of 4 reads "25%", 1 of 3 "33.3333%".
    return QString::number(double(value) / double(maximum - minimum) * 100.0, 'g', 6) + QLatin1Char('%');
}

QString loadPercentText(int capacity, int load)
{
    if (capacity <= 0)
        return QStringLiteral("---");
    // There is no cap, so an overload shows as such: 150 of 100 reads "150.0%".
    return QString::number(double(load) / double(capacity) * 100.0, 'f', 1) + QLatin1Char('%');
}

} // namespace PanelRules
