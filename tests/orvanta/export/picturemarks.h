#pragma once

// Reads a drawn screen picture back: the boxes of a cabinet's label lines
// (its dark text) and of its chain mark (the green, red or white disc), and
// whether one covers the other.
#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QStringList>

#include <algorithm>

namespace PictureMarks {

inline bool isText(const QColor &c)
{
    return std::max({c.red(), c.green(), c.blue()}) < 110;
}

// The chain marks' fills: green first, red last, white between.
inline bool isMark(const QColor &c)
{
    const bool green = c.green() > 200 && c.red() < 90 && c.blue() < 90;
    const bool red = c.red() > 200 && c.green() < 90 && c.blue() < 90;
    const bool white = c.red() > 245 && c.green() > 245 && c.blue() > 245;
    return green || red || white;
}

inline QString boxText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// One box for each run of rows of `area` that holds text pixels.
inline QList<QRect> lineBoxes(const QImage &image, const QRect &area)
{
    QList<QRect> boxes;
    QRect current;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRect row;
        for (int x = r.left(); x <= r.right(); ++x) {
            if (isText(image.pixelColor(x, y)))
                row |= QRect(x, y, 1, 1);
        }
        if (row.isNull()) {
            if (!current.isNull())
                boxes << current;
            current = QRect();
        } else {
            current |= row;
        }
    }
    if (!current.isNull())
        boxes << current;
    return boxes;
}

inline QRect markBox(const QImage &image, const QRect &area, int *count)
{
    QRect box;
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (isMark(image.pixelColor(x, y))) {
                box |= QRect(x, y, 1, 1);
                ++n;
            }
        }
    }
    *count = n;
    return box;
}

// What is wrong with the cabinet drawn at `cabinet`: a mark of fewer than
// `markPixels` pixels around its centre, not five label lines inside its
// outline, or a line that meets the mark.
inline QStringList labelProblems(const QImage &image, const QRect &cabinet, int markPixels)
{
    QStringList problems;
    const QString where = boxText(cabinet);
    int found = 0;
    const QRect mark = markBox(image, QRect(cabinet.center() - QPoint(16, 16), QSize(33, 33)), &found);
    if (found < markPixels)
        return {QStringLiteral("cabinet at %1: its chain mark shows %2 pixels").arg(where).arg(found)};
    const QList<QRect> lines = lineBoxes(image, cabinet.adjusted(3, 3, -3, -3));
    if (lines.size() != 5)
        problems << QStringLiteral("cabinet at %1: %2 label lines, not 5").arg(where).arg(lines.size());
    for (const QRect &line : lines) {
        if (line.intersects(mark.adjusted(-1, -1, 1, 1)))
            problems << QStringLiteral("cabinet at %1: the label line at %2 meets the chain mark at %3")
                            .arg(where, boxText(line), boxText(mark));
    }
    return problems;
}

} // namespace PictureMarks
