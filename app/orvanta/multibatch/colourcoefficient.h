#pragma once

// Plain records and rod setters of the multi-batch colour computation.
// Free functions without state: each returns a success flag and leaves its
// output untouched on refusal.

// Nine values 0..2047; 2047 stands for 1.0. Row = displayed primary,
// column = LED primary.
struct Coefficient
{
    int redR = 0, redG = 0, redB = 0;
    int greenR = 0, greenG = 0, greenB = 0;
    int blueR = 0, blueG = 0, blueB = 0;

    int &at(int i);
    int at(int i) const;
    bool operator==(const Coefficient &o) const;
    bool operator!=(const Coefficient &o) const { return !(*this == o); }
};

// Luminance, x, y of red, green and blue.
struct CGamut
{
    double redLum = 0, redX = 0, redY = 0;
    double greenLum = 0, greenX = 0, greenY = 0;
    double blueLum = 0, blueX = 0, blueY = 0;
};

enum adjust_Type { HsiMode = 0, RgbMode = 1, ManualMode = 2 };

enum RodFlag {
    RedRRod = 1, RedGRod, RedBRod, GreenRRod, GreenGRod, GreenBRod, BlueRRod, BlueGRod, BlueBRod,
    WhiteRRod, WhiteGRod, WhiteBRod,
    RedHueRod, RedSatRod, RedIntRod, GreenHueRod, GreenSatRod, GreenIntRod,
    BlueHueRod, BlueSatRod, BlueIntRod
};

enum HSAdjustType : int { CoefficientPanelAdjust = 0, BalanceDialogAdjust = 1 };
enum Adjust_Color { AdjustRed = 0, AdjustGreen = 1, AdjustBlue = 2 };

struct AdjustLimits
{
    int minimum[12] = {};
    int maximum[12] = {};
};

struct AdjustRange
{
    adjust_Type type = RgbMode;
    int minimum[12] = {};
    int maximum[12] = {};
};

struct AdjustValue
{
    adjust_Type type = RgbMode;
    int value[12] = {};
};

struct HsiRow
{
    int hue = 0;
    int saturation = 0;
    int intensity = 0;
};

constexpr int CoefficientOne = 2047;

// double to int toward zero, saturated to the int range; NaN gives 0.
int saturatingTrunc(double v);

bool isCoefficientInvertible(const Coefficient &c);
void clampCoefficient(const Coefficient &in, Coefficient &out);

void initAdjustRangeLimits(AdjustLimits &limits);
void initAdjustRangeLimits2(AdjustLimits &limits);
void initAdjustRangeLimits3(AdjustLimits &limits);
void initWhiteAdjustRange(const Coefficient &c, AdjustLimits &limits);

bool setCoefficientByType(int rod, int v0, int v1, int v2, Coefficient &c);
bool setCoefficientByTypeManual(int rod, int v0, int v1, int v2, Coefficient &c);
bool setCoefficientByTypeWithWhite(int rod, int v0, int v1, int v2, Coefficient &c);
bool setCoefficientRowByHsi(int rod, const HsiRow &hsi, Coefficient &c);
bool setCoefficientRowByHsi2(int rod, const HsiRow &hsi, Coefficient &c);

bool rgbToHsi(int window, int r, int g, int b, HsiRow &out);
bool hsiToCoefficientRow(int window, const HsiRow &hsi, int &r, int &g, int &b);
void hsiToRgb(double hue, double saturation, double intensity, int &r, int &g, int &b);
