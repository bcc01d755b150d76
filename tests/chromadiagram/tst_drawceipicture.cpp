/*
 * Checks a chromaticity diagram renderer by reading back the pixels it draws and the numbers it
 * keeps between calls. Images come through the render() helper and are compared with calculated
 * colours, with line counts or with other renders. The renderer is stateful: GetPointF() feeds
 * CoordinateTransformation(), MapPixelToReal() feeds currentX() and currentY(), and GetRGBValue()
 * feeds GetPointColorRGB(), so these calls must come in that order. A finished render also leaves
 * its pixel mapping behind, which the locus test uses to turn pixels back into chromaticities.
 */
#include "drawceipicture.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

using ImagePtr = std::unique_ptr<QImage>;

// The caller owns the raw image, so it goes straight into a unique_ptr: a failing check returns
// from the test at once and would otherwise leak it. An empty kelvins list asks for no temperature
// dots.
ImagePtr render(DrawCEIPicture &renderer, int size, bool grid, bool bbr, bool wave, QList<int> kelvins = {})
{
    return ImagePtr(renderer.drawCEIPicture(size, size, grid, bbr, wave, kelvins));
}

bool isBlack(QRgb pixel)
{
    return qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0;
}

// Runs of non-black pixels along a line of pixels.
int countRuns(const QVector<QRgb> &pixels)
{
    int runs = 0;
    bool inRun = false;
    for (QRgb p : pixels) {
        const bool lit = !isBlack(p);
        // A run is counted at its first lit pixel, so line thickness doesn't matter and a run that
        // reaches the end still counts. Black, lit, lit, black, lit gives 2; an empty vector gives
        // 0.
        if (lit && !inRun)
            ++runs;
        inRun = lit;
    }
    return runs;
}

} // namespace

class tst_DrawCEIPicture : public QObject
{
    Q_OBJECT

private slots:
    void mapsCornersToPixels_data();
    void mapsCornersToPixels();
    void coloursOfChromaticities_data();
    void coloursOfChromaticities();
    void bareImageIsOnlyTheColouredLocus();
    void gridHasNineLinesEachWay();
    void temperatureDots();
    void rendersAreIdentical();
    void smallHelpers();
};

void tst_DrawCEIPicture::mapsCornersToPixels_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QPointF>("pixel");
    // The 0.84 units span 486 - 25 = 461 pixels, about 548.8 pixels per unit. Pixel rows grow
    // downwards while y grows upwards, so y = 0 lands on row 486 and y = 0.84 on row 25.
    QTest::newRow("origin") << 0.0 << 0.0 << QPointF(25, 486);
    QTest::newRow("far-corner") << 0.84 << 0.84 << QPointF(486, 25);
}

void tst_DrawCEIPicture::mapsCornersToPixels()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QPointF, pixel);
    DrawCEIPicture renderer;
    render(renderer, 512, false, false, false);
    // The last two numbers of the pixel rectangle are its far edges, not a width and a height: x
    // runs from pixel 25 to pixel 486. Passing 461 here would shrink the scale.
    QVERIFY(renderer.GetCoordinateTransformationData(QRectF(25, 25, 486, 486), QRectF(0, 0, 0.84f, 0.84f)));
    // The third coordinate is what remains to a sum of 1. At the far corner it is -0.68, which is
    // no real colour but still a valid point to map.
    CEIAtlasValue::CEIAtlasCoordinate row{0, x, y, 1.0 - x - y};
    renderer.GetPointF(row);
    const QPointF mapped = renderer.CoordinateTransformation();
    // The range is given as the float 0.84f, which is not quite the double 0.84, so the mapped
    // corner is compared with a tolerance.
    QVERIFY2(std::fabs(mapped.x() - pixel.x()) < 1e-3 && std::fabs(mapped.y() - pixel.y()) < 1e-3,
             qPrintable(QStringLiteral("(%1, %2)").arg(mapped.x()).arg(mapped.y())));

    // The way back must undo the mapping just checked. The expected pixels are whole numbers, so
    // the casts to int lose nothing.
    renderer.MapPixelToReal(int(pixel.x()), int(pixel.y()));
    QVERIFY(std::fabs(renderer.currentX() - x) < 1e-6);
    QVERIFY(std::fabs(renderer.currentY() - y) < 1e-6);

    // A zero extent keeps the scale of the last good call.
    QVERIFY(!renderer.GetCoordinateTransformationData(QRectF(25, 25, 25, 486), QRectF(0, 0, 0.84f, 0.84f)));
}

void tst_DrawCEIPicture::coloursOfChromaticities_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QColor>("colour");
    // Each expected colour has a channel at 255, so what is tested is the hue of a chromaticity at
    // full brightness, not a luminance.
    QTest::newRow("red") << 0.625 << 0.34 << QColor(255, 0, 0);
    QTest::newRow("green") << 0.275 << 0.605 << QColor(0, 255, 0);
    QTest::newRow("blue") << 0.15 << 0.065 << QColor(0, 0, 255);
    QTest::newRow("D65") << 0.3127 << 0.3291 << QColor(162, 238, 255);
    QTest::newRow("equal-energy") << 1.0 / 3 << 1.0 / 3 << QColor(210, 247, 255);
    // This point and the next lie outside the triangle of the three primaries, where a solved
    // component goes negative; it must end as 0 instead of wrapping round in the 8-bit channel.
    QTest::newRow("clamped-green") << 0.2 << 0.7 << QColor(0, 255, 0);
    QTest::newRow("clamped-red") << 0.7 << 0.29 << QColor(255, 0, 0);
}

void tst_DrawCEIPicture::coloursOfChromaticities()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QColor, colour);
    DrawCEIPicture renderer;
    const CEIAtlasValue atlas;
    QImage image(1, 1, QImage::Format_ARGB32);
    // Black is none of the expected colours, so a pixel that was not written fails every row.
    image.fill(Qt::black);
    renderer.GetRGBValue(atlas.m_colorSystem, x, y, 1.0 - x - y);
    // The solved components are shares of a whole. This is checked before the colour is written,
    // on the values as solved from the chromaticity.
    QVERIFY(std::fabs(renderer.solvedR() + renderer.solvedG() + renderer.solvedB() - 1.0) < 1e-9);
    renderer.GetPointColorRGB(0, 0, &image);
    QCOMPARE(QColor(image.pixel(0, 0)), colour);
    // QColor built from a QRgb drops the alpha, so opacity needs its own check.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 255);
}

void tst_DrawCEIPicture::bareImageIsOnlyTheColouredLocus()
{
    // Every pixel is black or the colour of its own chromaticity: nothing of
    // the red outline survives, and nothing outside the locus is coloured.
    DrawCEIPicture renderer;
    const ImagePtr image = render(renderer, 256, false, false, false);
    QCOMPARE(image->size(), QSize(256, 256));
    QCOMPARE(image->format(), QImage::Format_ARGB32);
    const CEIAtlasValue atlas;
    QImage probe(1, 1, QImage::Format_ARGB32);
    int coloured = 0;
    int firstRow = -1;
    int lastRow = -1;
    for (int py = 0; py < image->height(); ++py) {
        for (int px = 0; px < image->width(); ++px) {
            const QRgb pixel = image->pixel(px, py);
            QCOMPARE(qAlpha(pixel), 255);
            if (isBlack(pixel))
                continue;
            ++coloured;
            // Rows are visited from top to bottom, so the first hit fixes the top of the locus and
            // the latest hit its bottom.
            if (firstRow < 0)
                firstRow = py;
            lastRow = py;
            // Recomputes the colour from the pixel's own position, using the mapping left by the
            // 256 pixel render. Another render on this object before the loop would change that
            // mapping and make the comparison meaningless.
            renderer.MapPixelToReal(px, py);
            const double x = renderer.currentX();
            const double y = renderer.currentY();
            renderer.GetRGBValue(atlas.m_colorSystem, x, y, 1.0 - x - y);
            renderer.GetPointColorRGB(0, 0, &probe);
            if (probe.pixel(0, 0) != pixel)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(px).arg(py)));
        }
    }
    // Rows above the green tip (y about 0.834) and below the blue end stay black.
    QVERIFY(coloured > 20000);
    QVERIFY(firstRow > 12);
    QVERIFY(lastRow < 243);
    // The outside left and right of the locus is black on a middle row.
    const int middle = 140;
    QVERIFY(isBlack(image->pixel(12, middle)));
    QVERIFY(isBlack(image->pixel(250, middle)));
}

void tst_DrawCEIPicture::gridHasNineLinesEachWay()
{
    DrawCEIPicture renderer;
    const ImagePtr image = render(renderer, 512, true, false, false);
    // Row at y = 0.82, right of the labels: the nine vertical lines 0.0 .. 0.8.
    QVector<QRgb> row;
    // Row 36 comes from 486 - 0.82 * 548.8. It lies above the horizontal line at 0.8 (about row
    // 47), which would otherwise join the vertical lines into one run.
    for (int px = 22; px < 512; ++px)
        row << image->pixel(px, 36);
    QCOMPARE(countRuns(row), 9);
    // Column at x = 0.83: the nine horizontal lines, no line at 0.84.
    QVector<QRgb> column;
    // Column 480 comes from 25 + 0.83 * 548.8. It lies between the vertical line at 0.8 (about
    // 464) and the edge at 486, and stopping at 490 still takes in the line for 0.0 at row 486.
    for (int py = 0; py < 490; ++py)
        column << image->pixel(480, py);
    QCOMPARE(countRuns(column), 9);
}

void tst_DrawCEIPicture::temperatureDots()
{
    DrawCEIPicture renderer;
    const ImagePtr none = render(renderer, 512, false, true, false);
    const ImagePtr one = render(renderer, 512, false, true, false, {6500});
    const ImagePtr twice = render(renderer, 512, false, true, false, {6500, 6504, 6500});
    // A temperature without its own point is skipped, not moved to the nearest one: 6504 must not
    // give the 6500 dot, and 20000 gives none either.
    const ImagePtr missing = render(renderer, 512, false, true, false, {6504, 20000});
    const ImagePtr bare = render(renderer, 512, false, false, false);
    QVERIFY(*none != *bare); // the line is drawn without dots too
    QVERIFY(*one != *none);
    QCOMPARE(*missing, *none);
    // The second dot lies on the first; only its antialiased edge darkens.
    for (int py = 0; py < 512; ++py) {
        for (int px = 0; px < 512; ++px) {
            // Pixel (197, 308) stands for x = (197 - 25) / 548.8, about 0.313, and y = (486 - 308)
            // / 548.8, about 0.324.
            if (one->pixel(px, py) != twice->pixel(px, py))
                QVERIFY(std::abs(px - 197) < 12 && std::abs(py - 308) < 12);
        }
    }
    // The dot is black at the 6500 K point.
    QCOMPARE(one->pixel(197, 308), qRgba(0, 0, 0, 255));
}

void tst_DrawCEIPicture::rendersAreIdentical()
{
    DrawCEIPicture renderer;
    const ImagePtr a = render(renderer, 512, true, true, true, {3000, 6500});
    // The second render reuses the same object, so anything left over from the first would show
    // here. The third uses a new object and must match as well.
    const ImagePtr b = render(renderer, 512, true, true, true, {3000, 6500});
    // Equal sizes come first, since memcmp reads the first image's byte count from both buffers.
    QCOMPARE(a->sizeInBytes(), b->sizeInBytes());
    QVERIFY(std::memcmp(a->constBits(), b->constBits(), size_t(a->sizeInBytes())) == 0);
    DrawCEIPicture other;
    const ImagePtr c = render(other, 512, true, true, true, {3000, 6500});
    QVERIFY(std::memcmp(a->constBits(), c->constBits(), size_t(a->sizeInBytes())) == 0);
}

void tst_DrawCEIPicture::smallHelpers()
{
    QCOMPARE(DrawCEIPicture::Clamp(-0.5, 0.0, 1.0), 0.0);
    QCOMPARE(DrawCEIPicture::Clamp(1.5, 0.0, 1.0), 1.0);
    QCOMPARE(DrawCEIPicture::Clamp(0.25, 0.0, 1.0), 0.25);
    // 7 * 3 / 2 is 10.5 and the fraction is dropped.
    QCOMPARE(DrawCEIPicture::mulDiv(7, 3, 2), 10);
    // The product 10000000000 doesn't fit in 32 bits although the result does, so the
    // multiplication must be done in a wider type.
    QCOMPARE(DrawCEIPicture::mulDiv(100000, 100000, 10), 1000000000);
    // A zero divisor gives 0 instead of a division fault.
    QCOMPARE(DrawCEIPicture::mulDiv(1, 1, 0), 0);
    DrawCEIPicture renderer;
    QCOMPARE(renderer.gamma(), 1.0);
    QVERIFY(renderer.testAttribute(Qt::WA_TranslucentBackground));
    // Too small to hold the diagram: nothing breaks.
    const ImagePtr tiny = render(renderer, 1, true, true, true, {6500});
    // The caller still gets an image of the requested size, even with grid, line, wave and a dot
    // all switched on.
    QCOMPARE(tiny->size(), QSize(1, 1));
}

QTEST_MAIN(tst_DrawCEIPicture)
#include "tst_drawceipicture.moc"
