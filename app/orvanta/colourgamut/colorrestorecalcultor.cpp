/*
 * Computes how to mix an original gamut's primaries into a target's and encodes the result as
 * 16-bit fixed-point words. adjustMatrixFor() runs both steps: CountCoefficient() checks the
 * gamuts and solves for the matrix, encodeAdjustMatrix() lays it out for the cards. The remaining
 * functions supply built-in and preset gamuts, test whether a pair can be sent, and copy or free
 * gamut records. No state is kept between calls, and objects returned as raw pointers belong to
 * the caller.
 */
#include "colourgamut/colorrestorecalcultor.h"

#include "colourgamut/colourgamutlog.h"

#include "chromapointlocator.h"
#include "chromasets.h"
#include "matrixoperation.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Tristimulus rows of the red, green and blue primaries.
std::unique_ptr<Matrix<double>> primaryMatrix(const RGBCIE *gamut)
{
    // Each row is X, Y, Z computed from x, y and luminance: X = x * Y / y and Z = (1 - x - y) * Y
    // / y. For x 0.64, y 0.33 and luminance 100 the row is about 193.9, 100, 9.1. The y must not
    // be 0, which CountCoefficient() checks before it calls this.
    auto m = std::make_unique<Matrix<double>>(3, 3);
    const CIEValue *points[3] = {gamut->getRLed(), gamut->getGLed(), gamut->getBLed()};
    for (int i = 0; i < 3; ++i) {
        const CIEValue *p = points[i];
        (*m)[i][0] = (p->Cx() * p->Lum()) / p->Cy();
        (*m)[i][1] = p->Lum();
        (*m)[i][2] = ((1.0 - p->Cx()) - p->Cy()) * p->Lum() / p->Cy();
    }
    return m;
}

// Truncation toward zero into the int range; NaN gives 0.
qint32 truncated(double value)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it as for
    // values outside the int range.
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (value <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(value);
}

struct Primary
{
    float x;
    float y;
};

// Chromaticities of the built-in gamuts, in single precision as the
// luminance computation takes them.
const Primary kNtsc[3] = {{0.67f, 0.33f}, {0.21f, 0.71f}, {0.14f, 0.08f}};
const Primary kPal[3] = {{0.64f, 0.33f}, {0.30f, 0.60f}, {0.15f, 0.06f}};

// Taking the array by reference makes the compiler insist on exactly three primaries. The
// luminances come back through the first argument of each colour group, computed so that the
// primaries fit the given white point.
RGBCIE *builtIn(const Primary (&p)[3], double whiteLum, double whiteX, double whiteY)
{
    double rLum = 0.0;
    double gLum = 0.0;
    double bLum = 0.0;
    ChromaSets::RGBCxCyFromWhiteCxCy(rLum, double(p[0].x), double(p[0].y), gLum, double(p[1].x), double(p[1].y),
                                     bLum, double(p[2].x), double(p[2].y), whiteLum, whiteX, whiteY);
    auto *gamut = new RGBCIE;
    // These point into the new gamut, so the setters in the loop fill the gamut itself.
    CIEValue *points[3] = {gamut->getRLed(), gamut->getGLed(), gamut->getBLed()};
    const double lums[3] = {rLum, gLum, bLum};
    for (int i = 0; i < 3; ++i) {
        points[i]->setCx(double(p[i].x));
        points[i]->setCy(double(p[i].y));
        points[i]->setLum(lums[i]);
    }
    gamut->getWLed()->setCx(whiteX);
    gamut->getWLed()->setCy(whiteY);
    gamut->getWLed()->setLum(whiteLum);
    return gamut;
}

void setPoint(CIEValue *point, double x, double y, double lum)
{
    point->setCx(x);
    point->setCy(y);
    point->setLum(lum);
}

// Packs one gamut into the form the triangle test takes; the coordinates are narrowed to float for
// PointF.
ColorTriangleAreaObject areaObject(const RGBCIE *gamut)
{
    TrianglePointObject points;
    points.setRedPos(PointF(float(gamut->getRLed()->Cx()), float(gamut->getRLed()->Cy())));
    points.setGreenPos(PointF(float(gamut->getGLed()->Cx()), float(gamut->getGLed()->Cy())));
    points.setBluePos(PointF(float(gamut->getBLed()->Cx()), float(gamut->getBLed()->Cy())));
    points.setWhitePos(PointF(float(gamut->getWLed()->Cx()), float(gamut->getWLed()->Cy())));
    points.setRedLum(gamut->getRLed()->Lum());
    points.setGreenLum(gamut->getGLed()->Lum());
    points.setBlueLum(gamut->getBLed()->Lum());
    points.setWhiteLum(gamut->getWLed()->Lum());
    ColorTriangleAreaObject area;
    area.setTrianglePoint(points);
    return area;
}

} // namespace

// With the primaries as rows, target = A * original, so A = target * inverse(original). Row j of A
// holds the shares of the original primaries in target primary j, and the final transposition
// turns that row into column j. Two equal gamuts give the identity matrix, apart from rounding.
Matrix<double> *ColorRestoreCalcultor::CountCoefficient(const RGBCIE *original, const RGBCIE *target)
{
    if (!original || !target || !original->getRLed() || !original->getGLed() || !original->getBLed()
        || !target->getRLed() || !target->getGLed() || !target->getBLed())
        return nullptr;
    // A y of 0 would divide by zero; files and cards can carry anything.
    for (const RGBCIE *gamut : {original, target}) {
        for (const CIEValue *p : {gamut->getRLed(), gamut->getGLed(), gamut->getBLed()}) {
            // The ranges are written as negated conditions so that NaN is refused as well. A
            // luminance of 0 passes, but in the original gamut it makes a row of zeros, and such a
            // matrix has no inverse.
            if (!(p->Cx() >= 0.0 && p->Cx() <= 1.0) || !(p->Cy() > 0.0 && p->Cy() <= 1.0)
                || !std::isfinite(p->Lum()) || p->Lum() < 0.0)
                return nullptr;
        }
    }
    const std::unique_ptr<Matrix<double>> t = primaryMatrix(target);
    const std::unique_ptr<Matrix<double>> o = primaryMatrix(original);
    MatrixOperation operation;
    const std::unique_ptr<Matrix<double>> inverse(operation.GetInverseMartrix(o.get()));
    if (!inverse)
        return nullptr;
    // The order of the factors matters: the target has to stand on the left because the primaries
    // are rows.
    const std::unique_ptr<Matrix<double>> product(operation.Multiply(t.get(), inverse.get()));
    if (!product)
        return nullptr;
    // The intermediate matrices are freed on return; this one is handed out raw and the caller
    // deletes it.
    Matrix<double> *coefficients = operation.GetTransportMartrix(product.get());
    for (int m = 0; m < 3; ++m) {
        for (int n = 0; n < 3; ++n)
            qCDebug(lcColourGamut).nospace() << "(*coefMatrix)[" << m << ", " << n << "].................."
                                             << (*coefficients)[m][n];
    }
    return coefficients;
}

QList<quint16> ColorRestoreCalcultor::encodeAdjustMatrix(const Matrix<double> &coefficients)
{
    QList<quint16> entries;
    entries.reserve(16);
    // All 16 entries exist before any is assigned by index. Entries 3, 7, 11 and 12 to 15 are not
    // touched again and stay 0.
    for (int i = 0; i < 16; ++i)
        entries << 0;
    for (int r = 0; r < 3; ++r) {
        // Row 1, column 2 lands in entry 6. A coefficient of 1.0 becomes 256 and 0.5 becomes 128;
        // -0.1 gives -25.6, is cut to -25 and stored in two's complement as 65511.
        for (int c = 0; c < 3; ++c)
            entries[4 * r + c] = quint16(quint32(truncated(coefficients[r][c] * 256.0)) & 0xFFFFu);
    }
    return entries;
}

bool ColorRestoreCalcultor::adjustMatrixFor(const RGBCIE *original, const RGBCIE *target, QList<quint16> *matrix)
{
    // The matrix pointer may be null, for a caller that just wants to know whether a correction
    // exists.
    const std::unique_ptr<Matrix<double>> coefficients(CountCoefficient(original, target));
    if (!coefficients) {
        if (matrix)
            matrix->clear();
        return false;
    }
    if (matrix)
        *matrix = encodeAdjustMatrix(*coefficients);
    return true;
}

RGBCIE *InherentRGBCIE::getRGBCIE(RGBCIEType type, double whiteLum, double whiteX, double whiteY)
{
    return type == RGBCIEType::NTSC ? getNTSC(whiteLum, whiteX, whiteY) : getPALRGBCIE(whiteLum, whiteX, whiteY);
}

RGBCIE *InherentRGBCIE::getNTSC(double whiteLum, double whiteX, double whiteY)
{
    return builtIn(kNtsc, whiteLum, whiteX, whiteY);
}

RGBCIE *InherentRGBCIE::getPALRGBCIE(double whiteLum, double whiteX, double whiteY)
{
    return builtIn(kPal, whiteLum, whiteX, whiteY);
}

// Overwrites the four points in place, so the gamut and its points must exist. The white luminance
// is the sum of the three primaries: 900 + 1800 + 300 = 3000.
void InherentRGBCIE::fillPresetOriginal(RGBCIE *gamut)
{
    setPoint(gamut->getRLed(), 0.675, 0.33, 900);
    setPoint(gamut->getGLed(), 0.19, 0.78, 1800);
    setPoint(gamut->getBLed(), 0.13, 0.04, 300);
    setPoint(gamut->getWLed(), 0.2596, 0.2393, 3000);
}

// Any type but NTSC gets the PAL values. Here too the primaries' luminances add up to the white
// one, for PAL 409.9329 + 1378.727 + 139.1749 = 1927.8348.
void InherentRGBCIE::fillPresetTarget(RGBCIEType type, RGBCIE *gamut)
{
    if (type == RGBCIEType::NTSC) {
        setPoint(gamut->getRLed(), 0.67, 0.33, 778.0336);
        setPoint(gamut->getGLed(), 0.21, 0.71, 1626.7577);
        setPoint(gamut->getBLed(), 0.14, 0.08, 281.2234);
        setPoint(gamut->getWLed(), 0.3127, 0.329, 2686.0148);
    } else {
        setPoint(gamut->getRLed(), 0.64, 0.33, 409.9329);
        setPoint(gamut->getGLed(), 0.3, 0.6, 1378.727);
        setPoint(gamut->getBLed(), 0.15, 0.06, 139.1749);
        setPoint(gamut->getWLed(), 0.3127, 0.329, 1927.8348);
    }
}

bool ColourGamutCommonFunction::judgeWLedValue(const RGBCIE *gamut)
{
    // Completeness is tested first because the four points are used below without further checks.
    if (!gamut || !gamut->isComplete())
        return false;
    const QVector<PointF> fence{PointF(float(gamut->getRLed()->Cx()), float(gamut->getRLed()->Cy())),
                                PointF(float(gamut->getGLed()->Cx()), float(gamut->getGLed()->Cy())),
                                PointF(float(gamut->getBLed()->Cx()), float(gamut->getBLed()->Cy()))};
    const PointF white(float(gamut->getWLed()->Cx()), float(gamut->getWLed()->Cy()));
    return ChromaPointLocator::pointInFences(white, fence, 3);
}

bool ColourGamutCommonFunction::checkRGBCIEValid(const RGBCIE *original, const RGBCIE *target,
                                                 baseCommon::LEDColorType which)
{
    if (!original || !original->isComplete() || !target || !target->isComplete())
        return false;
    return ChromaPointLocator::judgeOpintIsInTriangle(areaObject(original), areaObject(target), which);
}

bool ColourGamutCommonFunction::isSendable(const RGBCIE *original, const RGBCIE *target)
{
    // Only the target's white point is tested, not the original's. A missing target already fails
    // the first check, and the second is then not run.
    return judgeWLedValue(target) && checkRGBCIEValid(original, target, baseCommon::LEDAllColor);
}

QList<AddColorRestoreInfo *> ColourGamutCommonFunction::clearListAddRestorInfo(QList<AddColorRestoreInfo *> list)
{
    // The list is passed by value, so the caller's own list still holds the deleted pointers until
    // the returned empty list is assigned to it. Null entries do no harm.
    for (AddColorRestoreInfo *record : list)
        delete record;
    list.clear();
    return list;
}

QList<AddColorRestoreInfo *> ColourGamutCommonFunction::copyList(const QList<AddColorRestoreInfo *> &list)
{
    QList<AddColorRestoreInfo *> copies;
    for (const AddColorRestoreInfo *record : list) {
        // Null records are left out, so the copy can be shorter than the source and its indexes
        // need not match.
        if (!record)
            continue;
        auto *copy = new AddColorRestoreInfo;
        *copy = *record;
        copies << copy;
    }
    return copies;
}

AddColorRestoreInfo *ColourGamutCommonFunction::makeRecord(const QString &name, int kelvin, RGBCIEType type,
                                                           const RGBCIE *original, const RGBCIE *target)
{
    // The new record belongs to the caller.
    auto *record = new AddColorRestoreInfo;
    record->setColorRestoreName(name);
    record->setColorTempertureValue(kelvin);
    record->setRGBCIEType(type);
    record->setOrigannalCIE(original);
    record->setTargetCIE(target);
    return record;
}
