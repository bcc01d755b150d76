#pragma once

#include "adapter/devicedataadapter.h"

#include <QRegularExpression>
#include <QString>

// The small rules of the property and input-source panels, kept apart from
// the widgets so that they can be checked on their own.
namespace PanelRules {

// A screen name: 1 to 16 characters, none of \ / : * ? " < > |.
QRegularExpression screenNamePattern();

// An angle brought into 0..359: 1..359 stay, everything else wraps (400 -> 40,
// -1 -> 359, -999 -> 81); a multiple of 360 becomes 0.
int wrapAngle(int angle);

// The cabinet values behind the type row's summary, each replaced by 0 when
// it is out of its range.
struct CabinetValues
{
    int count = 0;
    QString maker;
    QString name;
    float weight = 0;      // kg, 5 <= w < 256
    int power = 0;         // W, 1..9999
    int voltage = 0;       // V, not checked
    uint pixelWidth = 0;   // 16..4096
    uint pixelHeight = 0;  // 16..4096
    float cabinetWidth = 0;  // mm, 500..5500
    float cabinetHeight = 0; // mm, 500..5500
    float pixelPitch = 0;  // mm, 0.001..20
};
CabinetValues checkedCabinetValues(int count, const QString &maker, const QString &name, float weight, int power,
                                   int voltage, uint pixelWidth, uint pixelHeight, float cabinetWidth,
                                   float cabinetHeight, float pixelPitch);
// Ten lines; with `several` every value is "---".
QString cabinetSummary(const CabinetValues &values, bool several);

// A receiving card index that stands for "not connected".
bool isUnconnected(int index);
// "1-2-5" for the indexes 0, 1, 4; empty when the card is not connected.
QString connectionText(int sender, int port, int card);
// The numbered three-line form, or the three words alone.
QString connectionToolTip(int sender, int port, int card, bool numbered);

// The value cut to two decimals toward zero.
float calcuPrecision(float value);

// The test mode sent for an item of the test-pattern list (255 outside it).
int testPatternValue(int index);
constexpr int TestPatternCount = 10;

// Width and height of "1920x1080"; false when the text is not two numbers
// around an "x".
bool parseResolution(const QString &text, int *width, int *height);

// The record of an EDID write. A DualLinkDVI source is split into rows by
// columns of w by h as its arrangement tells; an unknown arrangement gives
// 1920 by 1080 in two rows of two. Other sources carry w by h alone.
VideoSourceEDIDParam edidRecord(int source, int spliceType, int refreshRate, int dataBit, int width, int height);
// Rows and columns of an arrangement value; false for an unknown one.
bool spliceGrid(int spliceType, int *rows, int *columns);

// The load bar texts: value against the span of the bar, and load against
// capacity. A zero span or capacity shows no percentage instead of dividing.
QString spanPercentText(int minimum, int maximum, int value);
QString loadPercentText(int capacity, int load);

} // namespace PanelRules
