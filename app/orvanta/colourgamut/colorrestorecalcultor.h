#pragma once

#include "colourgamut/colourgamutdata.h"

#include "ledcolortype.h"
#include "matrix.h"

#include <QByteArray>
#include <QList>
#include <QObject>

// The 3x3 correction matrix from a measured (original) and a wanted (target)
// gamut: column j holds the amounts of original R, G, B that mix to target
// primary j. Null when a gamut is missing, not usable or the original's
// primary matrix has no inverse.
class ColorRestoreCalcultor : public QObject
{
    Q_OBJECT
public:
    static Matrix<double> *CountCoefficient(const RGBCIE *original, const RGBCIE *target);

    // The adjust matrix the cards keep: 16 entries of a 4x4 matrix row by
    // row, each coefficient times 256 truncated toward zero, of which the low
    // 16 bits are kept; fourth row and column 0.
    static QList<quint16> encodeAdjustMatrix(const Matrix<double> &coefficients);
    // Both steps; false (and an empty list) when there is no matrix.
    static bool adjustMatrixFor(const RGBCIE *original, const RGBCIE *target, QList<quint16> *matrix);
};

// The built-in target gamuts PAL and NTSC for a white point.
class InherentRGBCIE : public QObject
{
    Q_OBJECT
public:
    // NTSC for type NTSC, PAL for every other type; the caller owns the result.
    static RGBCIE *getRGBCIE(RGBCIEType type, double whiteLum, double whiteX, double whiteY);
    static RGBCIE *getNTSC(double whiteLum, double whiteX, double whiteY);
    static RGBCIE *getPALRGBCIE(double whiteLum, double whiteX, double whiteY);

    // The fixed preset pairs the dialog and the panel send (the original is
    // the same measured gamut for both).
    static void fillPresetOriginal(RGBCIE *gamut);
    static void fillPresetTarget(RGBCIEType type, RGBCIE *gamut);
};

class ColourGamutCommonFunction : public QObject
{
    Q_OBJECT
public:
    // The white point lies inside the gamut's own R, G, B triangle.
    static bool judgeWLedValue(const RGBCIE *gamut);
    // The chosen target primaries (3: all) lie inside the original triangle.
    static bool checkRGBCIEValid(const RGBCIE *original, const RGBCIE *target, baseCommon::LEDColorType which);
    // Both checks a send needs.
    static bool isSendable(const RGBCIE *original, const RGBCIE *target);
    // Deletes every record and returns the emptied list.
    static QList<AddColorRestoreInfo *> clearListAddRestorInfo(QList<AddColorRestoreInfo *> list);
    // New copies of the records; the caller owns them.
    static QList<AddColorRestoreInfo *> copyList(const QList<AddColorRestoreInfo *> &list);
    // A named gamut record with copies of the two gamuts.
    static AddColorRestoreInfo *makeRecord(const QString &name, int kelvin, RGBCIEType type,
                                           const RGBCIE *original, const RGBCIE *target);
};
