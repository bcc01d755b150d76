/*
 * Checks the geometry that assigns a chromaticity to a red, green or blue zone and decides whether
 * points or whole triangles lie inside a triangle. The tests go from single points through
 * polygons and sets of primaries to triangle pairs, and finish with the conversion from the double
 * based records to the single precision ones used here. Many rows sit right at an edge, so they
 * pin down tolerances and tie-breaking as well as plain hits.
 */
#include "chromapointlocator.h"
#include "colortriangleobject.h"

#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(baseCommon::LEDColorType)

class tst_ChromaPointLocator : public QObject
{
    Q_OBJECT

private slots:
    void zoneOfPoint_data();
    void zoneOfPoint();
    void polygonEdgeCases();
    void zoneCheckOfPrimaries();
    void triangleTolerance_data();
    void triangleTolerance();
    void triangleInTriangle();
    void recordsConvert();
};

// QtTest pairs this with zoneOfPoint() through the _data suffix and runs that slot once per row.
// Column names and types must match its QFETCH lines. Zones are 0 red, 1 green, 2 blue and 3 for
// no zone.
void tst_ChromaPointLocator::zoneOfPoint_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<int>("zone");
    // A corner shared by zones must give 0, so red wins the tie.
    QTest::newRow("shared-corner") << 0.33f << 0.33f << 0;
    QTest::newRow("red") << 0.68f << 0.30f << 0;
    QTest::newRow("green") << 0.20f << 0.70f << 1;
    QTest::newRow("blue") << 0.14f << 0.05f << 2;
    QTest::newRow("blue-inner") << 0.2f << 0.2f << 2;
    QTest::newRow("none") << 0.8f << 0.8f << 3;
    // The slack at the borders is not uniform: a tiny overshoot is accepted at one corner and
    // refused at another. The literals need all their digits to show this.
    QTest::newRow("allowance-at-third-corner") << 0.744005f << 0.262f << 0;
    QTest::newRow("no-allowance-at-fourth-corner") << 0.427f << 0.108995f << 3;
    // NaN compares false with everything, so it must end up in no zone.
    QTest::newRow("nan") << float(std::nan("")) << 0.3f << 3;
}

void tst_ChromaPointLocator::zoneOfPoint()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(int, zone);
    QCOMPARE(int(ChromaPointLocator::judgePointColor(PointF(x, y))), zone);
}

void tst_ChromaPointLocator::polygonEdgeCases()
{
    // The zone tables have to be filled already, without this test having called init().
    QVERIFY(ChromaPointLocator::m_init);
    QCOMPARE(ChromaPointLocator::m_rfencePnts.size(), 4);
    QCOMPARE(ChromaPointLocator::m_gfencePnts.size(), 11);
    QCOMPARE(ChromaPointLocator::m_bfencePnts.size(), 9);
    // Filling again does not grow the zones.
    QVERIFY(ChromaPointLocator::init());
    QCOMPARE(ChromaPointLocator::m_gfencePnts.size(), 11);

    const QVector<PointF> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // With a count of 0 there is no polygon, so neither the centre nor a corner is inside; the
    // same centre is inside once all 4 points count.
    QVERIFY(!ChromaPointLocator::pointInFences(PointF(0.5f, 0.5f), square, 0));
    QVERIFY(!ChromaPointLocator::pointInFences(PointF(0.0f, 0.0f), square, 0));
    QVERIFY(ChromaPointLocator::pointInFences(PointF(0.5f, 0.5f), square, 4));
    QVERIFY(!ChromaPointLocator::pointInFences(PointF(1.5f, 0.5f), square, 4));
    // A count beyond the polygon is taken as the whole polygon.
    QVERIFY(ChromaPointLocator::pointInFences(PointF(0.5f, 0.5f), square, 40));
}

void tst_ChromaPointLocator::zoneCheckOfPrimaries()
{
    bool valid = false;
    QMap<baseCommon::LEDColorType, bool> zones;
    zones.insert(baseCommon::LEDAllColor, true); // rewritten, not merged
    ChromaPointLocator::judgeColorZoneValid(0.68, 0.30, 0.20, 0.70, 0.14, 0.05, valid, zones);
    QVERIFY(valid);
    QCOMPARE(zones.size(), 3);
    QVERIFY(zones.value(baseCommon::LEDRed) && zones.value(baseCommon::LEDGreen) && zones.value(baseCommon::LEDBlue));

    // Red now sits at (0.2, 0.2), which the blue-inner row places in the blue zone. Only red's
    // entry turns false, but one wrong primary is enough to make the whole set invalid.
    ChromaPointLocator::judgeColorZoneValid(0.2, 0.2, 0.20, 0.70, 0.14, 0.05, valid, zones);
    QVERIFY(!valid);
    QCOMPARE(zones.size(), 3);
    QVERIFY(!zones.value(baseCommon::LEDRed));
    QVERIFY(zones.value(baseCommon::LEDGreen));
    QVERIFY(zones.value(baseCommon::LEDBlue));
}

void tst_ChromaPointLocator::triangleTolerance_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<bool>("inside");
    // The triangle used has area 0.1. A point 0.00005 below its base forms areas with the three
    // edges that add up to 0.10005; at 0.0001 below they add up to 0.1001. The accepted slack must
    // lie between the two.
    QTest::newRow("within-tolerance") << 0.5f << -0.00005f << true;
    QTest::newRow("beyond-tolerance") << 0.5f << -0.0001f << false;
    QTest::newRow("inside") << 0.2f << 0.05f << true;
    QTest::newRow("vertex") << 1.0f << 0.0f << true;
    QTest::newRow("nan") << float(std::nan("")) << 0.05f << false;
}

void tst_ChromaPointLocator::triangleTolerance()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(bool, inside);
    const QVector<PointF> triangle{{0, 0}, {1, 0}, {0, 0.2f}};
    QCOMPARE(ChromaPointLocator::InTriangle(PointF(x, y), triangle), inside);
    QCOMPARE(ChromaPointLocator::TriangleArea(PointF(0, 0), PointF(1, 0), PointF(0, 1)), 0.5);
}

void tst_ChromaPointLocator::triangleInTriangle()
{
    ColorTriangleAreaObject outer;
    outer.trianglePoint().setRedPos(PointF(0.68f, 0.31f));
    outer.trianglePoint().setGreenPos(PointF(0.21f, 0.70f));
    outer.trianglePoint().setBluePos(PointF(0.14f, 0.05f));
    QCOMPARE(outer.foreColor().red, 255);
    QCOMPARE(outer.trigleLineWidth(), 1);

    // A triangle contains itself, so vertices exactly on the corners count as inside.
    QVERIFY(ChromaPointLocator::judgeOpintIsInTriangle(outer, outer, baseCommon::LEDAllColor));

    // The copy must be independent: if moving inner's green also moved outer's, the green check
    // below would compare a point with itself.
    ColorTriangleAreaObject inner = outer;
    inner.trianglePoint().setGreenPos(PointF(0.10f, 0.80f));
    // The colour selects which vertex of inner is tested. Red is still a shared corner and passes,
    // green has moved out, and LEDAllColor needs all three inside.
    QVERIFY(ChromaPointLocator::judgeOpintIsInTriangle(outer, inner, baseCommon::LEDRed));
    QVERIFY(!ChromaPointLocator::judgeOpintIsInTriangle(outer, inner, baseCommon::LEDGreen));
    QVERIFY(!ChromaPointLocator::judgeOpintIsInTriangle(outer, inner, baseCommon::LEDAllColor));
    // A value that selects no vertex yields true, so callers cannot read true as proof that
    // something was tested.
    QVERIFY(ChromaPointLocator::judgeOpintIsInTriangle(outer, inner, static_cast<baseCommon::LEDColorType>(7)));
}

void tst_ChromaPointLocator::recordsConvert()
{
    TrianglePoint point;
    point.setRedPos(QPointF(0.1, 0.2));
    point.setWhitePos(QPointF(0.3127, 0.329));
    point.setBlueLum(72.5);
    const TrianglePointObject plain = TrianglePointObject::fromTrianglePoint(point);
    // Positions are narrowed to float, hence the f literals, while luminances stay double.
    QCOMPARE(plain.redPos().x, 0.1f);
    QCOMPARE(plain.whitePos().y, 0.329f);
    QCOMPARE(plain.blueLum(), 72.5);
    // White is converted too but is not part of the array.
    QCOMPARE(plain.toArray().size(), 3);
}

QTEST_GUILESS_MAIN(tst_ChromaPointLocator)
#include "tst_chromapointlocator.moc"
