/*
 * Feeds a result counter one answer per started send and checks when it asks for the next phase,
 * when it reports, and what the report holds. A small subclass opens the counting to the tests and
 * records the phases asked for, while a signal spy counts the reports. The first test covers
 * complete sets of results, the second a result that arrives after the report.
 */
#include "hwaccessorresdata.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Records the phases it is asked to continue with.
class Collector : public HWAccessorResData
{
public:
    void start(int expected) { resetCounts(expected); }
    bool sendNextLoop(SendDataType phase) override
    {
        phases << phase;
        return takeOver;
    }
    QList<SendDataType> phases;
    // False plays a next phase that cannot start, in which case the run has to report by itself.
    bool takeOver = true;
};

} // namespace

class tst_HWAccessorResData : public QObject
{
    Q_OBJECT

private slots:
    void countsToTheEnd_data();
    void countsToTheEnd();
    void lateResultDoesNotReportAgain();
};

void tst_HWAccessorResData::countsToTheEnd_data()
{
    QTest::addColumn<QList<bool>>("failures"); // one entry per result
    QTest::addColumn<int>("phase");
    QTest::addColumn<bool>("takeOver");
    QTest::addColumn<bool>("nextCalled");
    QTest::addColumn<int>("reports");
    QTest::addColumn<bool>("result");
    QTest::newRow("all succeed, next phase takes over") << QList<bool>{false, false} << 4 << true << true << 0 << true;
    QTest::newRow("all succeed, next phase cannot start") << QList<bool>{false, false} << 4 << false << true << 1 << true;
    QTest::newRow("all succeed, nothing follows") << QList<bool>{false, false} << 7 << true << false << 1 << true;
    // Two results are expected; the first leaves a record, so the second ends the run with false
    // and no next phase is asked for.
    QTest::newRow("one fails") << QList<bool>{true, false} << 4 << true << false << 1 << false;
}

void tst_HWAccessorResData::countsToTheEnd()
{
    QFETCH(QList<bool>, failures);
    QFETCH(int, phase);
    QFETCH(bool, takeOver);
    QFETCH(bool, nextCalled);
    QFETCH(int, reports);
    QFETCH(bool, result);
    Collector c;
    c.takeOver = takeOver;
    QSignalSpy spy(&c, &HWAccessorResData::notifySendBkResult);
    c.start(failures.size());
    for (int i = 0; i < failures.size(); ++i) {
        QCOMPARE(spy.size(), 0); // nothing before the last result
        c.sendResultManagerSignal(failures.at(i) ? new DataSendRes(DataSendRes::ScreenParamFailed, "COM1") : nullptr,
                                  SendDataType(phase));
    }
    QCOMPARE(!c.phases.isEmpty(), nextCalled);
    QCOMPARE(spy.size(), reports);
    if (reports) {
        QCOMPARE(spy.first().at(1).toBool(), result);
        QCOMPARE(spy.first().at(0).value<QList<DataSendRes *>>().size(), failures.count(true));
    }
    // The failure records made with new above are freed through the accessor, after the last look
    // at the spy's pointers.
    c.deleteSendFailureList();
}

void tst_HWAccessorResData::lateResultDoesNotReportAgain()
{
    Collector c;
    QSignalSpy spy(&c, &HWAccessorResData::notifySendBkResult);
    c.start(1);
    c.sendResultManagerSignal(nullptr, SendTypeNone);
    QCOMPARE(spy.size(), 1);
    // This second result exceeds the count of 1, so its record must not stay in the list either.
    c.sendResultManagerSignal(new DataSendRes(DataSendRes::SaveToFlashFailed, "COM1"), SendTypeNone);
    QCOMPARE(spy.size(), 1);
    QVERIFY(c.failureList().isEmpty());
}

QTEST_GUILESS_MAIN(tst_HWAccessorResData)
#include "tst_hwaccessorresdata.moc"
