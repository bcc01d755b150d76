#pragma once

#include "structcabinet.h"

#include <QGraphicsItem>
#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QRectF>
#include <QString>

// Value types shared by the canvas and its items. The port identity is the
// drag record of the styled widget set (StructCabinet), one definition.

// The mode of a screen canvas.
enum SceneMode {
    SceneModeNormal = 0,
    SceneModeAddCabinets = 1,
    SceneModeAddLine = 2,
    SceneModeRotate = 3,
    SceneModeLocked = 4,
};

// Front or back side of a screen.
enum ViewMode {
    ViewFront = 0,
    ViewBack = 1,
};

// The eight serpentine wiring patterns; -1 = none.
enum LineConnectType {
    NoConnectType = -1,
    LeftTopToRightBottom = 0,
    RightTopToLeftBottom = 1,
    RightBottomToLeftTop = 2,
    LeftBottomToRightTop = 3,
    TopRightToBottomLeft = 4,
    TopLeftToBottomRight = 5,
    BottomLeftToTopRight = 6,
    BottomRightToTopLeft = 7,
};

// Look of a connection line: 0 established (solid), 1 being drawn (dashed).
enum LineType {
    LineTypeSolid = 0,
    LineTypeProvisional = 1,
};

// Outline kind of a cabinet item; every cabinet is rectangular.
enum CabinetType {
    CabinetRect = 0,
};

// What the device-operation button does next.
enum OperateDeviceItemStatus {
    OperateOffset = 0,
    OperateRotate = 1,
    OperateClose = 2,
    OperateDisabled = 3,
};

// Kind of a beacon notice to the receiving cards.
enum BeaconStatus {
    BeaconStart = 0,
    BeaconChange = 1,
    BeaconStop = 2,
};

// What the selection is aligned by.
enum CabinetAlignMentType {
    AlignLeft = 0,
    AlignRight = 1,
    AlignTop = 2,
    AlignBottom = 3,
    AlignVerticalCenter = 4,
    AlignHorizontalCenter = 5,
};

// Item kinds the canvas tells its items apart by.
namespace EditorItem {
constexpr int PlainText = 8;
constexpr int CabinetCenter = QGraphicsItem::UserType + 1;   // 65537
constexpr int Cabinet = QGraphicsItem::UserType + 2;         // 65538
constexpr int Line = QGraphicsItem::UserType + 3;            // 65539
constexpr int Group = QGraphicsItem::UserType + 4;           // 65540
constexpr int Device = QGraphicsItem::UserType + 5;          // 65541
constexpr int Opacity = QGraphicsItem::UserType + 6;         // 65542
constexpr int SelectRect = QGraphicsItem::UserType + 10;     // 65546
constexpr int RotationCenter = QGraphicsItem::UserType + 11; // 65547
constexpr int Rotation = QGraphicsItem::UserType + 12;       // 65548
constexpr int RotationLever = QGraphicsItem::UserType + 13;  // 65549
constexpr int DeviceSettingBtn = QGraphicsItem::UserType + 14; // 65550
constexpr int DeviceBtn = QGraphicsItem::UserType + 15;      // 65551
} // namespace EditorItem

// The process-wide view side the items draw for.
struct theApp
{
    static int m_appViewMode;
};

namespace EditorGeometry {
constexpr double kPi = 3.141592653589793;
constexpr double kCanvasExtent = 30000.0;
// d - 360 * (trunc(d / 360) - (1 when d < 0)), kept in [0, 360): a
// negative whole turn gives 0.
double normaliseAngle(double degrees);
// Turns p about c by an angle in radians (clockwise on screen).
QPointF rotatePoint(const QPointF &p, const QPointF &c, double radians);
} // namespace EditorGeometry

// "SceneInfo_" + key + ".xml"; the key is the screen name followed by "R",
// or the index. Characters that would leave the folder are replaced.
QString sceneFileName(const QString &screenName, int sceneIndex);
// "/Cabinets/<maker>_<name>_<w>x<h>.rcfgx", with the maker and the name kept
// to one plain path element.
QString cabinetPackagePath(const QString &factory, const QString &name, int width, int height);

Q_DECLARE_METATYPE(SceneMode)
Q_DECLARE_METATYPE(OperateDeviceItemStatus)
Q_DECLARE_METATYPE(LineConnectType)
Q_DECLARE_METATYPE(BeaconStatus)
Q_DECLARE_METATYPE(CabinetAlignMentType)
