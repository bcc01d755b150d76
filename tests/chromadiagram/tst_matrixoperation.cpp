/*
 * Checks matrix arithmetic on small matrices whose results can be worked out by hand. Operations
 * that produce a matrix return a new one that the caller owns, held here in MatrixPtr, and return
 * null when the sizes don't fit or the matrix has no inverse. The determinant is a plain number,
 * so it reports a wrong shape as NaN. Several tests also read minorCount() afterwards and expect
 * 0, whether the calculation succeeded or was refused for a singular matrix.
 */
#include "matrixoperation.h"

#include <QtTest>

#include <cmath>
#include <initializer_list>
#include <memory>

namespace {

using MatrixPtr = std::unique_ptr<Matrix<double>>;

// Fills the matrix row by row: with 3 columns, value number 4 goes to row 4 / 3 = 1, column 4 % 3
// = 1. The list must not hold more than rows * cols values, or the row index runs past the end.
MatrixPtr make(int rows, int cols, std::initializer_list<double> values)
{
    MatrixPtr m(new Matrix<double>(rows, cols));
    int i = 0;
    for (double v : values) {
        (*m)[i / cols][i % cols] = v;
        ++i;
    }
    return m;
}

} // namespace

class tst_MatrixOperation : public QObject
{
    Q_OBJECT

private slots:
    void determinant_data();
    void determinant();
    void inverse_data();
    void inverse();
    void singularGivesNull();
    void nonSquareIsRefused();
    void sizesMustMatch();
    void operationsElementwise();
    void adjointAndTranspose();
};

void tst_MatrixOperation::determinant_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("expected");
    // 1 * 4 - 2 * 3 = -2.
    QTest::newRow("2x2") << 2 << QVector<double>{1, 2, 3, 4} << -2.0;
    QTest::newRow("identity3") << 3 << QVector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1} << 1.0;
    QTest::newRow("1x1") << 1 << QVector<double>{5} << 5.0;
    // Along the first row: 2 * (0 * 5 + 1 * 4) + 3 * (2 * 5 + 1 * 1) + 1 * (2 * 4 - 0 * 1) = 8 +
    // 33 + 8 = 49.
    QTest::newRow("3x3") << 3 << QVector<double>{2, -3, 1, 2, 0, -1, 1, 4, 5} << 49.0;
    // The second column has a single entry, the 1 in the third row, so the result is minus the 3x3
    // minor left without that row and column: -(-25 + 10 - 15) = 30.
    QTest::newRow("4x4") << 4 << QVector<double>{1, 0, 2, -1, 3, 0, 0, 5, 2, 1, 4, -3, 1, 0, 5, 0} << 30.0;
}

void tst_MatrixOperation::determinant()
{
    QFETCH(int, n);
    QFETCH(QVector<double>, values);
    QFETCH(double, expected);
    Matrix<double> m(n, n);
    for (int i = 0; i < values.size(); ++i)
        m[i / n][i % n] = values.at(i);
    MatrixOperation op;
    QCOMPARE(op.GetDeterminantMartrix(&m), expected);
    QCOMPARE(op.minorCount(), 0);
    QCOMPARE(m[0][0], values.at(0)); // the argument is left alone
}

void tst_MatrixOperation::inverse_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QVector<double>>("expected");
    // The top left element is 0, so elimination can't start without exchanging rows. The matrix is
    // its own inverse.
    QTest::newRow("row-exchange") << QVector<double>{0, 1, 1, 0} << QVector<double>{0, 1, 1, 0};
    // The determinant is 4 * 6 - 7 * 2 = 10, so the inverse is {6, -7, -2, 4} divided by 10.
    QTest::newRow("2x2") << QVector<double>{4, 7, 2, 6} << QVector<double>{0.6, -0.7, -0.2, 0.4};
}

void tst_MatrixOperation::inverse()
{
    QFETCH(QVector<double>, values);
    QFETCH(QVector<double>, expected);
    const MatrixPtr m = make(2, 2, {values[0], values[1], values[2], values[3]});
    MatrixOperation op;
    const MatrixPtr inv(op.GetInverseMartrix(m.get()));
    QVERIFY(inv);
    // An absolute tolerance is used because some expected values are 0, where the relative
    // comparison of QCOMPARE would accept next to nothing but an exact 0.
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::fabs((*inv)[i / 2][i % 2] - expected.at(i)) < 1e-12, qPrintable(QString::number(i)));
}

void tst_MatrixOperation::singularGivesNull()
{
    // The second row is twice the first, so the determinant is 1 * 4 - 2 * 2 = 0. Both calls
    // answer with null, which callers have to test before use.
    const MatrixPtr m = make(2, 2, {1, 2, 2, 4});
    MatrixOperation op;
    QVERIFY(!op.GetInverseMartrix(m.get()));
    QVERIFY(!op.GetAdjointMartrix(m.get()));
    QCOMPARE(op.minorCount(), 0);
}

void tst_MatrixOperation::nonSquareIsRefused()
{
    const MatrixPtr m = make(2, 3, {1, 2, 3, 4, 5, 6});
    MatrixOperation op;
    const char *text = "Parameter exception! The parameter supplied is not square!";
    // Each ignoreMessage() covers one warning and fails the test if it doesn't come, so it is
    // repeated before each of the four calls.
    QTest::ignoreMessage(QtWarningMsg, text);
    // NaN keeps a refused matrix apart from a singular one, whose determinant is a true 0.
    QVERIFY(std::isnan(op.GetDeterminantMartrix(m.get())));
    QTest::ignoreMessage(QtWarningMsg, text);
    QVERIFY(!op.GetInverseMartrix(m.get()));
    QTest::ignoreMessage(QtWarningMsg, text);
    QVERIFY(!op.GetAdjointMartrix(m.get()));
    QTest::ignoreMessage(QtWarningMsg, text);
    QVERIFY(!op.CheckSquare(m.get()));
    const MatrixPtr square = make(2, 2, {1, 0, 0, 1});
    QVERIFY(op.CheckSquare(square.get()));
}

void tst_MatrixOperation::sizesMustMatch()
{
    const MatrixPtr a = make(2, 3, {1, 2, 3, 4, 5, 6});
    const MatrixPtr b = make(2, 3, {1, 1, 1, 1, 1, 1});
    const MatrixPtr c = make(3, 2, {1, 0, 0, 1, 1, 1});
    MatrixOperation op;
    // The 3 columns of the left matrix don't match the 2 rows of the right one.
    QVERIFY(!op.Multiply(a.get(), b.get()));
    const MatrixPtr product(op.Multiply(a.get(), c.get()));
    QVERIFY(product);
    QCOMPARE(product->getRow(), 2);
    QCOMPARE(product->getCol(), 2);
    // Row {1, 2, 3} times column {1, 0, 1} is 4, and below it row {4, 5, 6} times column {0, 1, 1}
    // is 11.
    QCOMPARE((*product)[0][0], 4.0);
    QCOMPARE((*product)[1][1], 11.0);
    // Both matrices hold six values, but 2x3 against 3x2 is still a mismatch: the shape counts,
    // not the number of elements.
    QVERIFY(!op.Add(a.get(), c.get()));
    QVERIFY(!op.Sub(a.get(), c.get()));
}

void tst_MatrixOperation::operationsElementwise()
{
    const MatrixPtr a = make(2, 2, {1, 2, 3, 4});
    const MatrixPtr b = make(2, 2, {4, 3, 2, 1});
    MatrixOperation op;
    const MatrixPtr sum(op.Add(a.get(), b.get()));
    const MatrixPtr diff(op.Sub(a.get(), b.get()));
    // Operation code 2 yields a matrix of zeros of the same size, not null.
    const MatrixPtr other(op.OperationMatrix(a.get(), b.get(), 2));
    const MatrixPtr scaled(op.Multiply(a.get(), 0.5));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE((*sum)[i / 2][i % 2], 5.0);
        QCOMPARE((*other)[i / 2][i % 2], 0.0);
    }
    QCOMPARE((*diff)[0][0], -3.0);
    QCOMPARE((*scaled)[1][1], 2.0);

    // Relies on a new matrix starting out filled with zeros.
    const MatrixPtr zero(new Matrix<double>(2, 2));
    const MatrixPtr negative(op.Negative(zero.get()));
    QCOMPARE((*negative)[0][1], 0.0);
    // Negating 0.0 must give -0.0. The two compare equal, so the sign bit is read as well;
    // calculating 0 - value would leave it clear.
    QVERIFY(std::signbit((*negative)[0][1]));
}

void tst_MatrixOperation::adjointAndTranspose()
{
    const MatrixPtr a = make(2, 3, {1, 2, 3, 4, 5, 6});
    MatrixOperation op;
    const MatrixPtr t(op.GetTransportMartrix(a.get()));
    QCOMPARE(t->getRow(), 3);
    QCOMPARE(t->getCol(), 2);
    // Row and column swap places: this is element [0][2] of the source, and the next one is
    // element [1][0].
    QCOMPARE((*t)[2][0], 3.0);
    QCOMPARE((*t)[0][1], 4.0);

    const MatrixPtr m = make(2, 2, {1, 2, 3, 4});
    const MatrixPtr adj(op.GetAdjointMartrix(m.get()));
    QVERIFY(adj);
    // For a 2x2 matrix the diagonal is swapped and the other two elements change sign but stay in
    // place.
    const double expected[4] = {4, -2, -3, 1};
    for (int i = 0; i < 4; ++i)
        QVERIFY(std::fabs((*adj)[i / 2][i % 2] - expected[i]) < 1e-12);
    QCOMPARE(op.minorCount(), 0);
}

// Matrices need no window system, so the test runs on a core application alone.
QTEST_GUILESS_MAIN(tst_MatrixOperation)
#include "tst_matrixoperation.moc"
