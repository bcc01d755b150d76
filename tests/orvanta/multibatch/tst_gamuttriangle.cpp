/*
 * Checks how colour triangles are intersected and how several batches are brought to one common
 * gamut. The geometric tests use hand-made triangles, segments and lines whose answers can be
 * worked out on paper, and the last test runs computeBatchCoefficients over gamuts and the
 * coefficients in effect. An intersection takes the corners common to its inputs and the smaller
 * luminance of each colour. The (0, 0) that lineIntersection returns for parallel lines is only a
 * marker, and one test checks that it does not end up as a corner.
 */
#include "multibatch/gamuttransform.h"
#include "multibatch/gamuttriangle.h"

#include <QtTest>

#include <cmath>

namespace {
// Green gets twice and blue half of lum, so by default the corners carry 100, 200 and 50 and
// swapped colours show up. The name is filled in so that the tests can see intersection results
// drop it.
GamutTriangle triangle(double rx, double ry, double gx, double gy, double bx, double by,
                       double lum = 100)
{
    ColourPoint r, g, b;
    initColourPoint(r, ColourRed, lum, rx, ry);
    initColourPoint(g, ColourGreen, lum * 2, gx, gy);
    initColourPoint(b, ColourBlue, lum / 2, bx, by);
    GamutTriangle t;
    makeGamutTriangle(r, g, b, "named", t);
    return t;
}

bool nearPoint(const ColourPoint &p, double x, double y)
{
    return std::abs(p.x - x) < 1e-6 && std::abs(p.y - y) < 1e-6;
}

// Only the luminances are scaled; gamuts of different scale keep the same chromaticities and
// differ purely in brightness.
CGamut gamut(double scale)
{
    CGamut g;
    g.redLum = 900 * scale; g.redX = 0.69; g.redY = 0.30;
    g.greenLum = 1800 * scale; g.greenX = 0.17; g.greenY = 0.74;
    g.blueLum = 300 * scale; g.blueX = 0.13; g.blueY = 0.08;
    return g;
}

Coefficient identity()
{
    Coefficient c;
    c.redR = c.greenG = c.blueB = CoefficientOne;
    return c;
}
} // namespace

class tst_GamutTriangle : public QObject
{
    Q_OBJECT
private slots:
    void identicalTriangles();
    void innerTriangle();
    void listOfOne();
    void segments();
    void parallelLines();
    void verticalEdgeAndParallelCuts();
    void batchCoefficients();
};

void tst_GamutTriangle::identicalTriangles()
{
    const GamutTriangle t = triangle(0.69, 0.30, 0.17, 0.74, 0.13, 0.08);
    const GamutTriangle r = intersectTrianglePair(t, t);
    QVERIFY(nearPoint(r.red, 0.69, 0.30));
    QVERIFY(nearPoint(r.green, 0.17, 0.74));
    QVERIFY(nearPoint(r.blue, 0.13, 0.08));
    QCOMPARE(r.red.luminance, 100.0);
    QCOMPARE(r.green.luminance, 200.0);
    QVERIFY(r.name.empty());
}

void tst_GamutTriangle::innerTriangle()
{
    const GamutTriangle outer = triangle(0.69, 0.30, 0.17, 0.74, 0.13, 0.08, 100);
    const GamutTriangle inner = triangle(0.60, 0.32, 0.22, 0.62, 0.17, 0.12, 200);
    // Both orders are tried because the result must not depend on them. The corners come from the
    // inner triangle but the luminances from the outer one: red is min(100, 200) = 100 and blue is
    // min(50, 100) = 50.
    for (const GamutTriangle &r : {intersectTrianglePair(outer, inner), intersectTrianglePair(inner, outer)}) {
        QVERIFY(nearPoint(r.red, 0.60, 0.32));
        QVERIFY(nearPoint(r.green, 0.22, 0.62));
        QVERIFY(nearPoint(r.blue, 0.17, 0.12));
        QCOMPARE(r.red.luminance, 100.0);
        QCOMPARE(r.blue.luminance, 50.0);
    }
}

void tst_GamutTriangle::listOfOne()
{
    const GamutTriangle t = triangle(0.64, 0.33, 0.30, 0.60, 0.15, 0.06);
    // With nothing to intersect, the corners pass through unchanged, yet the name is still dropped
    // as for a pair.
    const GamutTriangle r = intersectGamutTriangles({t});
    QVERIFY(nearPoint(r.red, 0.64, 0.33));
    QVERIFY(nearPoint(r.blue, 0.15, 0.06));
    QVERIFY(r.name.empty());
}

void tst_GamutTriangle::segments()
{
    QVERIFY(segmentsIntersect(0, 0, 1, 1, 0, 1, 1, 0));
    QVERIFY(!segmentsIntersect(0, 0, 1, 0, 0, 1, 1, 1));
    QVERIFY(segmentsIntersect(0, 0, 1, 0, 1, 0, 2, 5));   // touching at an end
    // The lines would meet at (1, 1), the end of the first segment, but the second segment only
    // covers x from 2 to 3.
    QVERIFY(!segmentsIntersect(0, 0, 1, 1, 2, 0, 3, -1));
}

void tst_GamutTriangle::parallelLines()
{
    // Parallel lines give (0, 0) whether they are apart, coincident or slanted, so callers have to
    // treat that point as no intersection.
    QCOMPARE(lineIntersection(0.2f, 0, 0.2f, 1, 0.3f, 0, 0.3f, 1), QPointF(0, 0));
    QCOMPARE(lineIntersection(0.2f, 0, 0.2f, 1, 0.2f, 2, 0.2f, 3), QPointF(0, 0));
    QCOMPARE(lineIntersection(0, 0, 1, 1, 0, 1, 1, 2), QPointF(0, 0));
    const QPointF p = lineIntersection(0, 0, 1, 1, 0, 1, 1, 0);
    QVERIFY(std::abs(p.x() - 0.5) < 1e-6 && std::abs(p.y() - 0.5) < 1e-6);
    // A single vertical line does have a crossing: y = 2x at x = 0.25 gives 0.5. A slope taken as
    // dy / dx would divide by zero here.
    const QPointF v = lineIntersection(0, 0, 1, 2, 0.25f, 0, 0.25f, 9);
    QVERIFY(std::abs(v.x() - 0.25) < 1e-6 && std::abs(v.y() - 0.5) < 1e-6);
}

// Edges with equal x and cuts between parallel lines neither divide by zero
// nor put (0, 0) into the result.
void tst_GamutTriangle::verticalEdgeAndParallelCuts()
{
    const GamutTriangle a = triangle(0.60, 0.30, 0.20, 0.70, 0.20, 0.10);
    const GamutTriangle b = triangle(0.62, 0.30, 0.20, 0.72, 0.20, 0.08);
    for (const GamutTriangle &r : {intersectTrianglePair(a, b), intersectTrianglePair(b, a),
                                   intersectGamutTriangles({a, b, a})}) {
        for (const ColourPoint *p : {&r.red, &r.green, &r.blue}) {
            QVERIFY(std::isfinite(p->x) && std::isfinite(p->y));
            // The smallest corner values of the inputs are 0.20 in x and 0.08 in y, so these
            // bounds let real corners pass and catch (0, 0).
            QVERIFY(p->x > 0.1 && p->y > 0.05);
        }
    }
}

void tst_GamutTriangle::batchCoefficients()
{
    QMap<int, Coefficient> result;
    // A single batch has nothing to be matched with and is refused, measured or not, and result
    // stays empty.
    QVERIFY(!computeBatchCoefficients(true, false, 0, {{0, gamut(1)}}, {{0, identity()}}, result));
    QVERIFY(!computeBatchCoefficients(false, false, 0, {}, {{0, identity()}}, result));
    QVERIFY(result.isEmpty());

    // Not measured: the coefficients in effect are kept.
    QVERIFY(computeBatchCoefficients(false, false, 0, {}, {{0, identity()}, {1, Coefficient()}}, result));
    QCOMPARE(result.value(1), Coefficient());
    result.clear();

    // Identical gamuts without a reference: nearly the identity each.
    QVERIFY(computeBatchCoefficients(true, false, 0, {{0, gamut(1)}, {1, gamut(1)}},
                                     {{0, identity()}, {1, identity()}}, result));
    for (const Coefficient &c : result)
        for (int i = 0; i < 9; ++i)
            QVERIFY(std::abs(c.at(i) - identity().at(i)) <= 2);
    result.clear();

    // A reference batch keeps its matrix; the other is dimmed onto it.
    Coefficient refMatrix = identity();
    // The extra redG makes the reference's matrix differ from the identity, so the comparison
    // below shows that it was kept and not recomputed.
    refMatrix.redG = 10;
    // Reference batch 1 is the darker one at 0.8, so batch 0 has to give up light and its redR
    // must end below the full 2047.
    QVERIFY(computeBatchCoefficients(true, true, 1, {{0, gamut(1)}, {1, gamut(0.8)}},
                                     {{0, identity()}, {1, refMatrix}}, result));
    QCOMPARE(result.value(1), refMatrix);
    const Coefficient other = result.value(0);
    for (int i = 0; i < 9; ++i)
        QVERIFY(other.at(i) >= 0 && other.at(i) <= 2047);
    QVERIFY(other.redR < 2047);
    result.clear();

    // A degenerate or missing measurement refuses, output untouched.
    CGamut flat = gamut(1);
    flat.blueY = 0;
    QVERIFY(!computeBatchCoefficients(true, false, 0, {{0, gamut(1)}, {1, flat}},
                                      {{0, identity()}, {1, identity()}}, result));
    // There are two gamuts for two matrices, but their keys differ: batch 1 has no measurement,
    // and the matching count does not make up for it.
    QVERIFY(!computeBatchCoefficients(true, false, 0, {{0, gamut(1)}, {2, gamut(1)}},
                                      {{0, identity()}, {1, identity()}}, result));
    CGamut huge = gamut(1);
    huge.greenLum = 1e12;
    QVERIFY(computeBatchCoefficients(true, false, 0, {{0, gamut(1)}, {1, huge}},
                                     {{0, identity()}, {1, identity()}}, result));
    // result was last cleared before the refusals, so its entries come from this call: an extreme
    // but finite luminance is accepted.
    QVERIFY(!result.isEmpty());
}

QTEST_GUILESS_MAIN(tst_GamutTriangle)
#include "tst_gamuttriangle.moc"
