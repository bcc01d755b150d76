#pragma once

// Waits of the whole-program tests that run the event loop until their
// condition holds, instead of QTest::qWaitFor and QTRY_*, which sleep
// between their checks (10 ms, and 50 ms between a QTRY's looks): every
// completion a test waits for arrived that much late, and a chain of
// requests waited that long per step. These wake on every event the
// thread gets; a short timer looks again at what other threads change
// without telling this one (the simulated cards' memory).
//
// The bounds grow with the run's time factor (testtime.h).

#include "testtime.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

namespace TestTime {

// Runs the event loop until `done` holds, at most `milliseconds` (scaled);
// whether it holds at the end.
template<typename Predicate>
bool waitUntil(Predicate done, int milliseconds = 5000)
{
    if (done())
        return true;
    const QDeadlineTimer deadline(bound(milliseconds), Qt::PreciseTimer);
    QTimer look;
    look.start(5);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // As QTest's waits do: objects deleted later go now, so that a
        // condition on a closed window sees it gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done())
            return true;
    } while (!deadline.hasExpired());
    return done();
}

} // namespace TestTime

// The QTRY_* checks over waitUntil: the condition is looked at again after
// every event, and the failure is the plain check's, with its values.
#define WAIT_VERIFY_WITH_TIMEOUT(expr, timeout)                                                               \
    do {                                                                                                       \
        if (!TestTime::waitUntil([&]() { return bool(expr); }, (timeout)))                                    \
            QVERIFY(expr);                                                                                     \
    } while (false)

#define WAIT_VERIFY2_WITH_TIMEOUT(expr, messageExpression, timeout)                                           \
    do {                                                                                                       \
        if (!TestTime::waitUntil([&]() { return bool(expr); }, (timeout)))                                    \
            QVERIFY2(expr, messageExpression);                                                                 \
    } while (false)

#define WAIT_COMPARE_WITH_TIMEOUT(actual, expected, timeout)                                                  \
    do {                                                                                                       \
        if (!TestTime::waitUntil([&]() { return (actual) == (expected); }, (timeout)))                        \
            QCOMPARE(actual, expected);                                                                        \
    } while (false)

#define WAIT_VERIFY(expr) WAIT_VERIFY_WITH_TIMEOUT(expr, 5000)
#define WAIT_VERIFY2(expr, messageExpression) WAIT_VERIFY2_WITH_TIMEOUT(expr, messageExpression, 5000)
#define WAIT_COMPARE(actual, expected) WAIT_COMPARE_WITH_TIMEOUT(actual, expected, 5000)
