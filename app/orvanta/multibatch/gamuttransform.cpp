#include "gamuttransform.h"

#include "gamuttriangle.h"
#include "matrixoperation.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using M3 = std::unique_ptr<Matrix<double>>;

const double *primary(const CGamut &g, int i)
{
    const double *const p[3] = {&g.redLum, &g.greenLum, &g.blueLum};
    return p[i];
}

double *primary(CGamut &g, int i)
{
    double *const p[3] = {&g.redLum, &g.greenLum, &g.blueLum};
    return p[i];
}

// One row per primary: X = L·x/y, Y = L, Z = L·(1 − x − y)/y.
M3 xyz(const CGamut &g)
{
    M3 m(new Matrix<double>(3, 3));
    for (int i = 0; i < 3; ++i) {
        const double *p = primary(g, i);
        const double l = p[0], x = p[1], y = p[2];
        (*m)[i][0] = l * x / y;
        (*m)[i][1] = l;
        (*m)[i][2] = l * (1 - x - y) / y;
    }
    return m;
}

CGamut fromXyz(const Matrix<double> &m)
{
    CGamut g;
    for (int i = 0; i < 3; ++i) {
        double *p = primary(g, i);
        const double sum = m[i][0] + m[i][1] + m[i][2];
        p[0] = m[i][1];
        p[1] = sum != 0 ? m[i][0] / sum : 0;
        p[2] = sum != 0 ? m[i][1] / sum : 0;
    }
    return g;
}

M3 scaled(const Coefficient &c, double divisor)
{
    M3 m(new Matrix<double>(3, 3));
    for (int i = 0; i < 9; ++i)
        (*m)[i / 3][i % 3] = c.at(i) / divisor;
    return m;
}

Coefficient toCoefficient(const Matrix<double> &m, double factor)
{
    Coefficient c;
    for (int i = 0; i < 9; ++i)
        c.at(i) = saturatingTrunc(factor * m[i / 3][i % 3]);
    return c;
}

Coefficient identityCoefficient()
{
    Coefficient c;
    c.redR = c.greenG = c.blueB = CoefficientOne;
    return c;
}

} // namespace

bool isUsableGamut(const CGamut &g)
{
    for (int i = 0; i < 3; ++i) {
        const double *p = primary(g, i);
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2]) || p[2] <= 0)
            return false;
    }
    return true;
}

CGamut computeNativeGamut(const CGamut &measured, const Coefficient &inEffect)
{
    if (!isUsableGamut(measured))
        return CGamut();
    MatrixOperation op;
    const M3 c = scaled(inEffect, CoefficientOne);
    const M3 inverse(op.GetInverseMartrix(c.get()));
    if (!inverse)
        return CGamut();
    const M3 m = xyz(measured);
    const M3 product(op.Multiply(inverse.get(), m.get()));
    return fromXyz(*product);
}

CGamut applyCoefficientToGamut(const CGamut &native, const Coefficient &c)
{
    if (!isUsableGamut(native))
        return CGamut();
    MatrixOperation op;
    const M3 cm = scaled(c, CoefficientOne);
    const M3 m = xyz(native);
    const M3 product(op.Multiply(cm.get(), m.get()));
    return fromXyz(*product);
}

Coefficient computeCoefficientBetweenGamuts(const CGamut &source, const CGamut &target)
{
    if (!isUsableGamut(source) || !isUsableGamut(target))
        return Coefficient();
    MatrixOperation op;
    const M3 s = xyz(source);
    const M3 inverse(op.GetInverseMartrix(s.get()));
    if (!inverse)
        return Coefficient();
    const M3 t = xyz(target);
    const M3 product(op.Multiply(t.get(), inverse.get()));
    return toCoefficient(*product, CoefficientOne);
}

Coefficient multiplyCoefficients(const Coefficient &c, const Coefficient &k)
{
    MatrixOperation op;
    const M3 km = scaled(k, CoefficientOne);
    const M3 cm = scaled(c, CoefficientOne);
    const M3 product(op.Multiply(km.get(), cm.get()));
    return toCoefficient(*product, CoefficientOne);
}

Coefficient computeRelativeCoefficient(const Coefficient &original, const Coefficient &wanted)
{
    if (original == wanted)
        return identityCoefficient();
    MatrixOperation op;
    const M3 o = scaled(original, 1);
    const M3 inverse(op.GetInverseMartrix(o.get()));
    if (!inverse)
        return original;
    const M3 w = scaled(wanted, 1);
    const M3 product(op.Multiply(w.get(), inverse.get()));
    return toCoefficient(*product, CoefficientOne);
}

CGamut computeTargetGamut(const QMap<int, CGamut> &native, const CGamut &common)
{
    double dL[3] = {0, 0, 0};
    double dXy[3] = {0, 0, 0};
    double maxL[3] = {0, 0, 0};
    for (const CGamut &a : native) {
        for (int i = 0; i < 3; ++i)
            maxL[i] = std::max(maxL[i], primary(a, i)[0]);
        for (const CGamut &b : native) {
            for (int i = 0; i < 3; ++i) {
                const double *pa = primary(a, i);
                const double *pb = primary(b, i);
                dL[i] = std::max(dL[i], std::abs(pa[0] - pb[0]));
                dXy[i] = std::max(dXy[i], std::hypot(pa[1] - pb[1], pa[2] - pb[2]));
            }
        }
    }
    CGamut t = common;
    for (int i = 0; i < 3; ++i) {
        double *p = primary(t, i);
        if (!(dL[i] < 0.05 * maxL[i]))
            p[0] = 0.95 * p[0];
    }
    constexpr double Spread = 0.004242640687119286;
    constexpr double WhiteX = 0.3127;
    constexpr double WhiteY = 0.3291;
    // Each shift moves the primary 0.003 along its line toward the white point;
    // a primary on the white point's vertical or horizontal line keeps its place.
    if (dXy[0] >= Spread && t.redX != WhiteX) {
        const double x = t.redX, y = t.redY;
        t.redX = x - 0.003;
        t.redY = y - 0.003 * (y - WhiteY) / (x - WhiteX);
    }
    if (dXy[1] >= Spread && t.greenY != WhiteY) {
        const double x = t.greenX, y = t.greenY;
        t.greenY = y - 0.003;
        t.greenX = x - 0.003 * (x - WhiteX) / (y - WhiteY);
    }
    if (dXy[2] >= Spread && t.blueX != WhiteX) {
        const double x = t.blueX, y = t.blueY;
        t.blueX = x + 0.003;
        t.blueY = y + 0.003 * (y - WhiteY) / (x - WhiteX);
    }
    return t;
}

CGamut computeCommonGamut(const QMap<int, CGamut> &gamuts)
{
    QList<GamutTriangle> triangles;
    for (const CGamut &g : gamuts) {
        ColourPoint r, gr, b;
        initColourPoint(r, ColourRed, g.redLum, g.redX, g.redY);
        initColourPoint(gr, ColourGreen, g.greenLum, g.greenX, g.greenY);
        initColourPoint(b, ColourBlue, g.blueLum, g.blueX, g.blueY);
        GamutTriangle t;
        makeGamutTriangle(r, gr, b, std::string(), t);
        triangles.append(t);
    }
    const GamutTriangle common = intersectGamutTriangles(triangles);
    CGamut out;
    out.redLum = common.red.luminance;
    out.redX = common.red.x;
    out.redY = common.red.y;
    out.greenLum = common.green.luminance;
    out.greenX = common.green.x;
    out.greenY = common.green.y;
    out.blueLum = common.blue.luminance;
    out.blueX = common.blue.x;
    out.blueY = common.blue.y;
    return out;
}

bool computeBatchCoefficients(bool measured, bool hasReference, int reference,
                              const QMap<int, CGamut> &measuredGamuts,
                              const QMap<int, Coefficient> &inEffect, QMap<int, Coefficient> &result)
{
    if (!measured) {
        if (inEffect.size() < 2)
            return false;
        for (auto it = inEffect.cbegin(); it != inEffect.cend(); ++it)
            if (!result.contains(it.key()))
                result.insert(it.key(), it.value());
        return true;
    }
    if (measuredGamuts.size() < 2 || inEffect.size() < 2 || measuredGamuts.size() != inEffect.size())
        return false;
    for (auto it = inEffect.cbegin(); it != inEffect.cend(); ++it)
        if (!isUsableGamut(measuredGamuts.value(it.key())))
            return false;
    if (hasReference && !inEffect.contains(reference))
        return false;

    QMap<int, CGamut> native;
    for (auto it = inEffect.cbegin(); it != inEffect.cend(); ++it)
        native.insert(it.key(), computeNativeGamut(measuredGamuts.value(it.key()), it.value()));

    QMap<int, Coefficient> computed;
    if (hasReference) {
        for (auto it = native.cbegin(); it != native.cend(); ++it)
            computed.insert(it.key(), it.key() == reference
                                          ? inEffect.value(reference)
                                          : computeCoefficientBetweenGamuts(it.value(), native.value(reference)));
    } else {
        const CGamut common = computeCommonGamut(native);
        const CGamut target = computeTargetGamut(native, common);
        for (auto it = native.cbegin(); it != native.cend(); ++it)
            computed.insert(it.key(), computeCoefficientBetweenGamuts(it.value(), target));
    }
    for (auto it = computed.cbegin(); it != computed.cend(); ++it) {
        if (result.contains(it.key()))
            continue;
        Coefficient clamped;
        clampCoefficient(it.value(), clamped);
        result.insert(it.key(), clamped);
    }
    return true;
}
