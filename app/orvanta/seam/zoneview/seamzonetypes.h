#pragma once

#include "seam/data/adjustrectzone.h"

#include <QGraphicsItem>

// Which seams may be selected: every side, columns (left and right sides) or
// rows (top and bottom sides with their corners).
enum enSelectType : qint32 {
    SelectAll = 0,
    SelectColumn = 1,
    SelectRow = 2,
};

// One side at a time, or a side together with the touching side of the
// neighbouring zone.
enum SelectedSideType : qint32 {
    OneSide = 0,
    TwoSides = 1,
};

// The side of the current zone that the key navigation selected last.
enum enumSelectedBorder : qint32 {
    BorderNone = 0,
    BorderLeft = 1,
    BorderRight = 2,
    BorderBottom = 3,
    BorderTop = 4,
};

namespace SeamItemType {
constexpr int SideLine = QGraphicsItem::UserType + 51;   // 65587
constexpr int DetailTile = QGraphicsItem::UserType + 52; // 65588
constexpr int Zone = QGraphicsItem::UserType + 53;       // 65589
} // namespace SeamItemType

namespace SeamSideGroup {
inline bool isTop(SeamAdjustDataInLine::SeamType t)
{
    return t == SeamAdjustDataInLine::TopBorder || t == SeamAdjustDataInLine::LeftTopPos
        || t == SeamAdjustDataInLine::RightTopPos;
}
inline bool isBottom(SeamAdjustDataInLine::SeamType t)
{
    return t == SeamAdjustDataInLine::BottomBorder || t == SeamAdjustDataInLine::LeftBottomPos
        || t == SeamAdjustDataInLine::RightBottomPos;
}
} // namespace SeamSideGroup
