/*
 * Checks the gamut arithmetic by round trips and by inputs that must collapse to zero. The tests
 * start from one fixed gamut, pass it through a 3 x 3 coefficient set or derive such a set from
 * two gamuts, and compare the outcome with values known in advance. Gamuts are mostly compared
 * with a small tolerance, integer coefficients mostly with one step of slack. The degenerate cases
 * run once per data row, each spoiling a single field of an otherwise good gamut.
 */
#include "multibatch/gamuttransform.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {
Coefficient identity()
{
    Coefficient c;
    c.redR = c.greenG = c.blueB = CoefficientOne;
    return c;
}

CGamut sampleGamut()
{
    CGamut g;
    g.redLum = 900; g.redX = 0.69; g.redY = 0.30;
    g.greenLum = 1800; g.greenX = 0.17; g.greenY = 0.74;
    g.blueLum = 300; g.blueX = 0.13; g.blueY = 0.08;
    return g;
}

// The tolerance is relative for large values and absolute below 1: with eps 1e-3 a luminance of
// 800 may be off by 0.8, but an x of 0.69 only by 0.001. An eps of 0 demands equality.
bool near(const CGamut &a, const CGamut &b, double eps)
{
    const double va[9] = {a.redLum, a.redX, a.redY, a.greenLum, a.greenX, a.greenY, a.blueLum, a.blueX, a.blueY};
    const double vb[9] = {b.redLum, b.redX, b.redY, b.greenLum, b.greenX, b.greenY, b.blueLum, b.blueX, b.blueY};
    for (int i = 0; i < 9; ++i)
        if (std::abs(va[i] - vb[i]) > eps * std::max(1.0, std::abs(vb[i])))
            return false;
    return true;
}

bool isZero(const CGamut &g)
{
    return near(g, CGamut(), 0);
}
} // namespace

class tst_GamutTransform : public QObject
{
    Q_OBJECT
private slots:
    void identityTransforms();
    void nativeThenApply();
    void betweenGamuts();
    void relative();
    void multiply();
    void degenerate_data();
    void degenerate();
    void targetGamut();
};

void tst_GamutTransform::identityTransforms()
{
    const CGamut m = sampleGamut();
    QVERIFY(near(computeNativeGamut(m, identity()), m, 1e-9));
    QVERIFY(near(applyCoefficientToGamut(m, identity()), m, 1e-9));
}

void tst_GamutTransform::nativeThenApply()
{
    Coefficient c;
    c.redR = 1900; c.redG = 60; c.redB = 10;
    c.greenR = 40; c.greenG = 1800; c.greenB = 30;
    c.blueR = 5; c.blueG = 20; c.blueB = 2000;
    const CGamut m = sampleGamut();
    // Computing the native gamut takes c out of the measurement, so applying c again must give the
    // measurement back.
    QVERIFY(near(applyCoefficientToGamut(computeNativeGamut(m, c), c), m, 1e-9));
    // An all-zero set has no inverse, and the answer is then a zero gamut.
    QVERIFY(isZero(computeNativeGamut(m, Coefficient())));
}

void tst_GamutTransform::betweenGamuts()
{
    const CGamut s = sampleGamut();
    const Coefficient k = computeCoefficientBetweenGamuts(s, s);
    for (int i = 0; i < 9; ++i)
        QVERIFY(std::abs(k.at(i) - identity().at(i)) <= 1);
    CGamut t = s;
    t.redLum = 800;
    const Coefficient toT = computeCoefficientBetweenGamuts(s, t);
    // Lowering red from 900 to 800 needs factors that fall between integer steps, hence 1e-3 here
    // against 1e-9 for the round trip above.
    QVERIFY(near(applyCoefficientToGamut(s, toT), t, 1e-3));
}

void tst_GamutTransform::relative()
{
    Coefficient singular;
    singular.redR = 5;
    // A set with one nonzero entry cannot be inverted. Equal arguments still give the identity,
    // while different ones return the first argument; greenG is changed below to tell the two
    // arguments apart.
    QCOMPARE(computeRelativeCoefficient(singular, singular), identity());
    Coefficient wanted = singular;
    wanted.greenG = 7;
    QCOMPARE(computeRelativeCoefficient(singular, wanted), singular);

    Coefficient w = identity();
    w.redG = 513;
    w.blueB = 1500;
    const Coefficient r = computeRelativeCoefficient(identity(), w);
    // This entry is pinned exactly, 513 coming back as 512, while the diagonal entry below may
    // keep its value or lose one step.
    QCOMPARE(r.redG, 512);
    QVERIFY(r.blueB == 1500 || r.blueB == 1499);
}

void tst_GamutTransform::multiply()
{
    Coefficient c = identity();
    c.greenR = 100;
    Coefficient result = multiplyCoefficients(c, identity());
    for (int i = 0; i < 9; ++i)
        QVERIFY(std::abs(result.at(i) - c.at(i)) <= 1);
}

// Degenerate gamuts end quickly with zeros, without dividing by zero.
void tst_GamutTransform::degenerate_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<double>("value");
    // The number is an index into v in degenerate(): 2 is redY, 5 is greenY, 1 is redX and 6 is
    // blueLum.
    QTest::newRow("y-zero") << 2 << 0.0;
    QTest::newRow("y-negative") << 5 << -0.1;
    QTest::newRow("nan") << 1 << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("inf-lum") << 6 << std::numeric_limits<double>::infinity();
}

void tst_GamutTransform::degenerate()
{
    QFETCH(int, field);
    QFETCH(double, value);
    CGamut g = sampleGamut();
    double *v[9] = {&g.redLum, &g.redX, &g.redY, &g.greenLum, &g.greenX, &g.greenY, &g.blueLum, &g.blueX, &g.blueY};
    *v[field] = value;
    QVERIFY(!isUsableGamut(g));
    QVERIFY(isZero(computeNativeGamut(g, identity())));
    QVERIFY(isZero(applyCoefficientToGamut(g, identity())));
    // The bad gamut is tried as source and as target; either way the set is all zeros.
    QCOMPARE(computeCoefficientBetweenGamuts(g, sampleGamut()), Coefficient());
    QCOMPARE(computeCoefficientBetweenGamuts(sampleGamut(), g), Coefficient());
    QVERIFY(isZero(computeNativeGamut(CGamut(), identity())));

    // A huge luminance saturates instead of overflowing.
    CGamut huge = sampleGamut();
    huge.redLum = 1e12;
    computeCoefficientBetweenGamuts(sampleGamut(), huge);
}

void tst_GamutTransform::targetGamut()
{
    const CGamut p = sampleGamut();
    QMap<int, CGamut> same{{0, p}, {1, p}};
    QVERIFY(near(computeTargetGamut(same, p), p, 0));

    CGamut other = p;
    other.redLum = p.redLum * 0.94;  // 6 % below the larger
    other.greenX += 0.01;            // spread beyond 0.003·√2
    QMap<int, CGamut> spread{{0, p}, {1, other}};
    const CGamut t = computeTargetGamut(spread, p);
    // Red is 900 in one batch and 846 in the other, more than 5 % apart. The target stops at 0.95
    // x 900 = 855 and does not go down to the smaller value.
    QCOMPARE(t.redLum, 0.95 * p.redLum);
    QCOMPARE(t.greenLum, p.greenLum);
    QCOMPARE(t.greenY, p.greenY - 0.003);
    // Green moves along the line towards (0.3127, 0.3291). For a drop of 0.003 in y the slope is
    // -0.1427 / 0.4109, about -0.347, so x goes from 0.17 to about 0.17104.
    QCOMPARE(t.greenX, p.greenX - 0.003 * (p.greenX - 0.3127) / (p.greenY - 0.3291));
    QCOMPARE(t.redX, p.redX);
    QCOMPARE(t.blueX, p.blueX);
}

QTEST_GUILESS_MAIN(tst_GamutTransform)
#include "tst_gamuttransform.moc"
