/*
 * Checks the value semantics of the records that carry triangles and event data: their defaults,
 * what a copy takes along, and whether an accessor hands out the stored object or a copy.
 * ColorTriangleObject is a QObject that is nevertheless copied like a value, so the tests separate
 * its data from its QObject identity. The event argument classes hold such triangles and must keep
 * them independent of what callers do with the copies they receive.
 */
#include "chromaeventargs.h"
#include "colortriangleobject.h"

#include <QtTest>

class tst_ChromaRecords : public QObject
{
    Q_OBJECT

private slots:
    void newTriangleDefaults();
    void copyHasNoParentAndSameData();
    void selfAssignmentKeepsData();
    void toArrayIsThreeSinglePrecisionPoints();
    void trianglePointChangesInPlace();
    void targetInfoGivesCopies();
    void eventArgsDefaults();
};

void tst_ChromaRecords::newTriangleDefaults()
{
    ColorTriangleObject triangle;
    // Binding to a non-const reference compiles only because the accessor returns the stored
    // record itself.
    TrianglePoint &p = triangle.trianglePoint();
    for (const QPointF &pos : {p.redPos(), p.greenPos(), p.bluePos(), p.whitePos()})
        QCOMPARE(pos, QPointF(0, 0));
    QCOMPARE(triangle.foreColor(), QColor(255, 255, 255, 255));
    QCOMPARE(triangle.trigleLineWidth(), 1);
}

void tst_ChromaRecords::copyHasNoParentAndSameData()
{
    QObject owner;
    // Owned by owner, which deletes it at the end of the test.
    auto *triangle = new ColorTriangleObject(&owner);
    triangle->setObjectName(QStringLiteral("measured"));
    triangle->trianglePoint().setRedPos(QPointF(0.64, 0.33));
    triangle->trianglePoint().setWhiteLum(1234.5);
    triangle->setForeColor(QColor(0, 255, 255));
    triangle->setTrigleLineWidth(3);

    const ColorTriangleObject copy(*triangle);
    QCOMPARE(copy.parent(), nullptr);
    // The object name belongs to the QObject identity, like the parent, so it is not copied.
    QVERIFY(copy.objectName().isEmpty());
    QCOMPARE(copy.trianglePoint().redPos(), QPointF(0.64, 0.33));
    QCOMPARE(copy.trianglePoint().whiteLum(), 1234.5);
    QCOMPARE(copy.foreColor(), QColor(0, 255, 255));
    QCOMPARE(copy.trigleLineWidth(), 3);

    // Must be declared after owner. Locals are destroyed in reverse order, so this one detaches
    // itself first; the other way round, owner would try to delete an object on the stack.
    ColorTriangleObject assigned(&owner);
    assigned = *triangle;
    QCOMPARE(assigned.parent(), &owner); // assignment copies data only
    QCOMPARE(assigned.trianglePoint().redPos(), QPointF(0.64, 0.33));
}

void tst_ChromaRecords::selfAssignmentKeepsData()
{
    TrianglePoint point;
    point.setGreenPos(QPointF(0.3, 0.6));
    point.setGreenLum(0.7152);
    // Assigning through a reference is still a true self-assignment. An operator that reset its
    // target before reading the source would lose both values.
    TrianglePoint &alias = point;
    point = alias;
    QCOMPARE(point.greenPos(), QPointF(0.3, 0.6));
    QCOMPARE(point.greenLum(), 0.7152);
}

void tst_ChromaRecords::toArrayIsThreeSinglePrecisionPoints()
{
    TrianglePoint point;
    point.setRedPos(QPointF(0.1, 0.2));
    point.setGreenPos(QPointF(0.3, 0.6));
    point.setBluePos(QPointF(0.15, 0.06));
    // White gets values unlike the others, and the size of 3 shows that it is left out.
    point.setWhitePos(QPointF(0.9, 0.9));
    const QVector<PointF> array = point.toArray();
    QCOMPARE(array.size(), 3);
    QCOMPARE(array.at(0).x, 0.1f);
    QCOMPARE(array.at(0).y, 0.2f);
    // The order is red, green, blue, so index 2 is blue.
    QCOMPARE(array.at(2).x, 0.15f);
    const PointF converted = TrianglePoint::convertPointF(QPointF(0.3127, 0.329));
    QCOMPARE(converted.x, 0.3127f);
    QCOMPARE(converted.y, 0.329f);
}

void tst_ChromaRecords::trianglePointChangesInPlace()
{
    ColorTriangleObject triangle;
    // Both setters act on the stored record. If the accessor returned by value, they would change
    // temporaries and the reads below would still see zeros.
    triangle.trianglePoint().setBluePos(QPointF(0.15, 0.06));
    triangle.trianglePoint().setBlueLum(72.2);
    QCOMPARE(triangle.trianglePoint().bluePos(), QPointF(0.15, 0.06));
    QCOMPARE(triangle.trianglePoint().blueLum(), 72.2);
}

void tst_ChromaRecords::targetInfoGivesCopies()
{
    TargetInfoChangedEventArgs args;
    ColorTriangleObject triangle;
    triangle.trianglePoint().setRedPos(QPointF(0.6, 0.3));
    args.setColorTriangleObject(triangle);

    // In contrast to trianglePoint(), this getter returns a copy, so edits to it must not reach
    // the stored triangle.
    ColorTriangleObject copy = args.colorTriangleObject();
    copy.trianglePoint().setRedPos(QPointF(0.1, 0.1));
    QCOMPARE(args.colorTriangleObject().trianglePoint().redPos(), QPointF(0.6, 0.3));
}

void tst_ChromaRecords::eventArgsDefaults()
{
    const TargetInfoChangedEventArgs target;
    // The unset colour is 3 here but 0 for AddCxCyPointEventArgs below, so the default differs
    // between the argument classes.
    QCOMPARE(int(target.beyondColorType()), 3);
    QCOMPARE(target.colourTemperature(), 0.0);
    QVERIFY(!target.isReasonableData());

    const TriangleObjecIinitializedEventArgs initialised;
    QCOMPARE(int(initialised.beyondColorType()), 3);
    QVERIFY(initialised.colorTriangleObjectList().isEmpty());

    const AddCxCyPointEventArgs point;
    QCOMPARE(int(point.ledColor()), 0);
    QCOMPARE(point.ledCx(), 0.0);

    TriangleObjecIinitializedEventArgs a;
    // QObject itself cannot be copied; the list works because ColorTriangleObject supplies its own
    // copy operations.
    a.setColorTriangleObjectList({ColorTriangleObject(), ColorTriangleObject()});
    a.setIsEffectiveValue(true);
    const TriangleObjecIinitializedEventArgs b(a);
    QCOMPARE(b.colorTriangleObjectList().size(), 2);
    QVERIFY(b.isEffectiveValue());
}

// No widgets are involved, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_ChromaRecords)
#include "tst_chromarecords.moc"
