/*
 * Pins down the result records and the bounded wait that the accessors share through
 * HardwareInteractBase. The type rules are table driven: a row gives a starting type and three
 * part results, and makeResult must derive the expected type from them. The reporting tests catch
 * the completion signal in a spy and take over the heap record it carries. The wait tests depend
 * on the event loop turning inside waitUntil, because timers started beforehand are what end or
 * disturb the wait.
 */
#include "hardwareinteractbase.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// QTest::addColumn and QFETCH go through the meta-type system, so EResultType has to be declared
// before the data table below uses it as a column.
Q_DECLARE_METATYPE(EResultType)
Q_DECLARE_METATYPE(AckResults)

class TestAccessorBase : public QObject
{
    Q_OBJECT
private slots:
    void resultTypeRules_data();
    void resultTypeRules();
    void newRecordIsEmpty();
    void recordCopyKeepsFields();
    void reportCarriesFlagAndOwnership();
    void refusedReportIsFailure();
    void baseWithoutProxy();
    void waitEndsAtDeadline();
    void waitEndsWhenDone();
    void nestedWaitIsRefused();
};

void TestAccessorBase::resultTypeRules_data()
{
    QTest::addColumn<EResultType>("given");
    QTest::addColumn<uint>("ack");
    QTest::addColumn<CommResults>("comm");
    QTest::addColumn<PackageResults>("pack");
    QTest::addColumn<EResultType>("expected");

    // The failing rows fix an order of precedence: a bad package result beats a bad transport
    // result, which beats a non-zero ack code. With ack 1, crcErr and a package failure the type
    // is packErr; make the package good and it becomes commErr; with only the ack bad it is
    // ackErr.
    QTest::newRow("failed, package bad") << EResultType::failed << 0u << CommResults::ok
                                         << PackageResults::invalidPort << EResultType::packErr;
    QTest::newRow("failed, transport bad") << EResultType::failed << 0u << CommResults::timeout
                                           << PackageResults::ok << EResultType::commErr;
    QTest::newRow("failed, ack bad") << EResultType::failed << 3u << CommResults::ok
                                     << PackageResults::ok << EResultType::ackErr;
    QTest::newRow("ack and package bad") << EResultType::failed << 3u << CommResults::ok
                                         << PackageResults::timeOut << EResultType::packErr;
    QTest::newRow("all bad") << EResultType::failed << 1u << CommResults::crcErr
                             << PackageResults::failure << EResultType::packErr;
    QTest::newRow("ack and transport bad") << EResultType::failed << 1u << CommResults::crcErr
                                           << PackageResults::ok << EResultType::commErr;
    // When all three parts are good the given type passes through, so a parse error found after a
    // good exchange is not turned into ok.
    QTest::newRow("parse error, good results") << EResultType::parseErr << 0u << CommResults::ok
                                               << PackageResults::ok << EResultType::parseErr;
    QTest::newRow("ok, good results") << EResultType::ok << 0u << CommResults::ok
                                      << PackageResults::ok << EResultType::ok;
    // A specific given type does not survive a bad part: portErr turns parseErr into commErr.
    QTest::newRow("parse error, transport bad") << EResultType::parseErr << 0u << CommResults::portErr
                                                << PackageResults::ok << EResultType::commErr;
}

void TestAccessorBase::resultTypeRules()
{
    QFETCH(EResultType, given);
    QFETCH(uint, ack);
    QFETCH(CommResults, comm);
    QFETCH(PackageResults, pack);
    QFETCH(EResultType, expected);

    PackageRequestReadData request;
    request.setAckCode(ack);
    request.setCommResult(comm);
    request.setPackResult(pack);
    // The caller owns the returned record. The last argument is a pointer to member that picks the
    // flag naming the operation, so one function serves the different operations.
    QScopedPointer<ResultDataOfDevice> result(
        HardwareInteractBase::makeResult(given, &request, false, &ResultDataOfDevice::edidRead));
    QCOMPARE(result->resultType(), expected);
    // Only the type is derived; the three parts must come through as they were set, even those
    // that lost in the order of precedence.
    QCOMPARE(uint(result->ackResult()), ack);
    QCOMPARE(result->commResult(), comm);
    QCOMPARE(result->packageResult(), pack);
}

void TestAccessorBase::newRecordIsEmpty()
{
    ResultDataOfDevice record;
    QCOMPARE(record.resultType(), EResultType::ok);
    QCOMPARE(uint(record.ackResult()), 0u);
    QCOMPARE(int(record.commResult()), 0);
    QCOMPARE(record.packageResult(), PackageResults::ok);
    QVERIFY(!record.isWrite());
    QVERIFY(!record.remark());
    QVERIFY(!record.edidWritten && !record.colorTempBlueWritten && !record.gainWritten);
}

void TestAccessorBase::recordCopyKeepsFields()
{
    ResultDataBase record;
    record.setResultType(EResultType::parseErr);
    record.setIsWrite(true);
    record.setRemark(this);
    // QObject itself cannot be copied, so the record's copy constructor has to carry its own
    // fields and start a fresh QObject part. The name belongs to that part and must be empty in
    // the copy.
    record.setObjectName("kept apart");
    ResultDataBase copy(record);
    QCOMPARE(copy.resultType(), EResultType::parseErr);
    QVERIFY(copy.isWrite());
    QCOMPARE(copy.remark(), this);
    QVERIFY(copy.objectName().isEmpty());
}

void TestAccessorBase::reportCarriesFlagAndOwnership()
{
    HardwareInteractBase base;
    QSignalSpy spy(&base, &HardwareInteractBase::OnNotifyCompletedEvent);
    PackageRequestWriteData request;
    base.reportResult(EResultType::ok, &request, true, &ResultDataOfDevice::gainWritten);
    QCOMPARE(spy.count(), 1);
    // The receiver of the signal has to delete the record, so the scoped pointer takes it before
    // the checks below can return early.
    QScopedPointer<ResultDataBase> received(spy.at(0).at(0).value<ResultDataBase *>());
    auto *device = qobject_cast<ResultDataOfDevice *>(received.data());
    QVERIFY(device);
    QVERIFY(device->gainWritten);
    QVERIFY(!device->gammaWritten);
    QVERIFY(device->isWrite());
    QCOMPARE(device->resultType(), EResultType::ok);
}

void TestAccessorBase::refusedReportIsFailure()
{
    HardwareInteractBase base;
    QSignalSpy spy(&base, &HardwareInteractBase::OnNotifyCompletedEvent);
    // No request is passed in, so the failing type and the sendError package result must be filled
    // in by reportRefused itself.
    base.reportRefused(true, &ResultDataOfDevice::parametersSaved);
    QCOMPARE(spy.count(), 1);
    QScopedPointer<ResultDataBase> received(spy.at(0).at(0).value<ResultDataBase *>());
    QVERIFY(received->resultType() != EResultType::ok);
    QCOMPARE(received->packageResult(), PackageResults::sendError);
}

void TestAccessorBase::baseWithoutProxy()
{
    HardwareInteractBase base;
    QVERIFY(!base.serverProxy());
    IOrvServerBaseProxy proxy;
    HardwareInteractBase withProxy(&proxy);
    HardwareInteractBase copy(withProxy);
    QCOMPARE(copy.serverProxy(), &proxy);
}

namespace {
// Opens the protected wait for the tests.
class WaitingBase : public HardwareInteractBase
{
public:
    using HardwareInteractBase::waitUntil;
};
}

void TestAccessorBase::waitEndsAtDeadline()
{
    // The scale shrinks the 20000 ms limit to about 20 ms. If waitUntil ignored it, the check for
    // less than 2000 ms would fail.
    HardwareInteractBase::setTimeScale(0.001);
    WaitingBase base;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!base.waitUntil([] { return false; }, 20000));
    QVERIFY(clock.elapsed() < 2000);
    QVERIFY(!base.isWaiting());
    // The scale is static and would otherwise carry over into the tests that follow.
    HardwareInteractBase::setTimeScale(1.0);
}

void TestAccessorBase::waitEndsWhenDone()
{
    WaitingBase base;
    bool done = false;
    // The timer can fire only if waitUntil runs the event loop; a wait that blocked the thread
    // would run to its limit and return false.
    QTimer::singleShot(0, [&done] { done = true; });
    QVERIFY(base.waitUntil([&done] { return done; }, 5000));
}

void TestAccessorBase::nestedWaitIsRefused()
{
    WaitingBase base;
    bool done = false;
    bool nestedResult = true;
    // Runs inside the outer wait. The nested condition is already true and nestedResult starts as
    // true, so only a real refusal can make it false.
    QTimer::singleShot(0, [&] {
        nestedResult = base.waitUntil([] { return true; }, 5000);
        done = true;
    });
    // The refused inner call must leave the outer wait running, which still ends through its own
    // condition.
    QVERIFY(base.waitUntil([&done] { return done; }, 5000));
    QVERIFY(!nestedResult);
}

QTEST_GUILESS_MAIN(TestAccessorBase)
#include "tst_accessorbase.moc"
