/*
 * Checks how a white balance error is worked off in small steps on a 3 x 3 coefficient matrix. The
 * error of a column is its wanted sum minus its working sum, and each step call changes one
 * coefficient of that column, moving from the red row to the green and blue rows. The caller keeps
 * passing the same errors, matrix and row, with a flag telling whether the previous step was
 * accepted. A call returns false once nothing is left to do.
 */
#include "multibatch/whitebalancestep.h"

#include <QtTest>

namespace {
// The last letter of a field names its column, the first part its row. The fields not set here
// start at 0, which otherColumns relies on.
Coefficient redColumn(int redR, int greenR, int blueR)
{
    Coefficient c;
    c.redR = redR;
    c.greenR = greenR;
    c.blueR = blueR;
    c.greenG = c.blueB = 1000;
    return c;
}

// Errors of the wanted red column sum minus the working one.
BalanceError errorsFor(const Coefficient &working, int redError)
{
    Coefficient wanted = working;
    wanted.redR += redError;
    return computeWhiteBalanceError(working, wanted);
}
} // namespace

class tst_WhiteBalanceStep : public QObject
{
    Q_OBJECT
private slots:
    void errors();
    void zeroError();
    void exampleSeven();
    void thirty();
    void negative();
    void rejectedStep();
    void rangeForcesNextRow();
    void otherColumns();
};

void tst_WhiteBalanceStep::errors()
{
    Coefficient working = redColumn(2000, 20, 10);
    Coefficient wanted = working;
    // One change per column, each in a different row, shows that errors are indexed by column and
    // keep their sign.
    wanted.greenR += 5;
    wanted.redG -= 3;
    wanted.blueB += 9;
    const BalanceError e = computeWhiteBalanceError(working, wanted);
    QCOMPARE(e.error[0], 5);
    QCOMPARE(e.error[1], -3);
    QCOMPARE(e.error[2], 9);
}

void tst_WhiteBalanceStep::zeroError()
{
    Coefficient c = redColumn(2000, 20, 10);
    const BalanceError e = computeWhiteBalanceError(c, c);
    // The value -1 means that no step has been made yet; afterwards row holds the row of the
    // latest step.
    int row = -1;
    QVERIFY(!stepRedBalance(e, true, c, row));
    // Reporting a rejection before any step was made must not take anything back.
    QVERIFY(!stepRedBalance(e, false, c, row));
    QCOMPARE(c, redColumn(2000, 20, 10));
    QCOMPARE(row, -1);
}

void tst_WhiteBalanceStep::exampleSeven()
{
    Coefficient c = redColumn(2000, 20, 10);
    const BalanceError e = errorsFor(c, 7);
    int row = -1;
    // An error of 7 moves redR by 2 at a time. Three steps cover 6, and the remaining 1 goes to
    // greenR, so the column sum rises by exactly 7.
    for (int v : {2002, 2004, 2006}) {
        QVERIFY(stepRedBalance(e, true, c, row));
        QCOMPARE(c.redR, v);
        QCOMPARE(row, 0);
    }
    QVERIFY(stepRedBalance(e, true, c, row));
    QCOMPARE(c.greenR, 21);
    QCOMPARE(row, 1);
    QVERIFY(!stepRedBalance(e, true, c, row));
    QCOMPARE(c, redColumn(2006, 21, 10));
    // Finished: further calls change nothing until the errors are computed again.
    QVERIFY(!stepRedBalance(e, true, c, row));
    QCOMPARE(c, redColumn(2006, 21, 10));
    computeWhiteBalanceError(c, c);
}

void tst_WhiteBalanceStep::thirty()
{
    Coefficient c = redColumn(1000, 20, 10);
    const BalanceError e = errorsFor(c, 30);
    int row = -1;
    // The larger error gives larger steps: five of 6 use up 30, so the green row is never touched.
    for (int i = 1; i <= 5; ++i) {
        QVERIFY(stepRedBalance(e, true, c, row));
        QCOMPARE(c.redR, 1000 + 6 * i);
    }
    QVERIFY(!stepRedBalance(e, true, c, row));
    QCOMPARE(c, redColumn(1030, 20, 10));
}

void tst_WhiteBalanceStep::negative()
{
    Coefficient c = redColumn(1000, 20, 10);
    const BalanceError e = errorsFor(c, -3);
    int row = -1;
    // An error of -3 is worked off one by one: 999, 998, 997.
    for (int i = 1; i <= 3; ++i)
        QVERIFY(stepRedBalance(e, true, c, row));
    QCOMPARE(c.redR, 997);
    QVERIFY(!stepRedBalance(e, true, c, row));
    QCOMPARE(c, redColumn(997, 20, 10));
}

void tst_WhiteBalanceStep::rejectedStep()
{
    Coefficient c = redColumn(2000, 20, 10);
    const BalanceError e = errorsFor(c, 7);
    int row = -1;
    QVERIFY(stepRedBalance(e, true, c, row));
    QCOMPARE(c.redR, 2002);
    // False undoes the previous step, 2002 back to 2000, and the same call already makes the next
    // one in the green row.
    QVERIFY(stepRedBalance(e, false, c, row));
    QCOMPARE(c.redR, 2000);
    QCOMPARE(c.greenR, 21);
    QCOMPARE(row, 1);
}

void tst_WhiteBalanceStep::rangeForcesNextRow()
{
    Coefficient c = redColumn(2046, 20, 10);
    const BalanceError e = errorsFor(c, 30);
    int row = -1;
    // A step of 6 would take redR to 2052, beyond the range, so the call leaves it at 2046 and
    // steps greenR by 2 instead. The caller sees one successful step.
    QVERIFY(stepRedBalance(e, true, c, row));
    QCOMPARE(c.redR, 2046);
    QCOMPARE(c.greenR, 22);
    QCOMPARE(row, 1);
}

void tst_WhiteBalanceStep::otherColumns()
{
    Coefficient c = redColumn(1000, 0, 0);
    c.redG = 5;
    Coefficient wanted = c;
    wanted.greenG += 12;
    wanted.blueB -= 1;
    const BalanceError e = computeWhiteBalanceError(c, wanted);
    int row = -1;
    // The green column starts on its red row, with the small step.
    QVERIFY(stepGreenBalance(e, true, c, row));
    QCOMPARE(c.redG, 6);
    QCOMPARE(c.greenG, 1000);
    QCOMPARE(row, 0);
    // redB and greenB are 0: their steps leave the range and are taken back.
    QVERIFY(stepBlueBalance(e, true, c, row));
    QCOMPARE(c.redB, 0);
    QCOMPARE(c.greenB, 0);
    QCOMPARE(c.blueB, 999);
    QCOMPARE(row, 2);
    // The red column has no error.
    QVERIFY(!stepRedBalance(e, true, c, row));
}

QTEST_GUILESS_MAIN(tst_WhiteBalanceStep)
#include "tst_whitebalancestep.moc"
