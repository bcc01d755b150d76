/*
 * Public switches and lists set by the test decide how each request is answered, and accepted
 * writes are copied into a log for later checks. Write replies, and connect-all answers that are
 * not held, come through zero-delay timers, so the caller gets its return value first and the test
 * must run an event loop. A connect-all answer replaces the equipment table before it emits its
 * signal, so listeners find the new rows.
 */
#pragma once

// A link proxy for the program loader's tests: records every request and
// completes writes from the event loop, by script.

#include "iorvserverbaseproxy.h"
#include "linkrecords.h"
#include "packagerequest.h"

#include <QList>
#include <QTimer>

#include <functional>

// Holds copies of the request's values, because the request goes to PackageBase::clear() once it
// has been answered.
struct RecordedWrite
{
    QString port;
    quint8 destination = 0;
    int deviceType = 0;
    quint8 portAddress = 0;
    quint16 cardIndex = 0;
    quint32 address = 0;
    QByteArray data;
    QString tag;
    unsigned reserved = 0;
    int timeout = 0;
    bool broadcast = false;
};

class FakeLoaderProxy : public IOrvServerBaseProxy
{
public:
    // Decides whether write number n (from 0) succeeds.
    std::function<bool(const RecordedWrite &, int)> succeeds = [](const RecordedWrite &, int) { return true; };
    // Refused writes return false before they are logged, so they use up no write number.
    bool refuseWrites = false;
    // When false, connect-all and special-packet requests fail but are still counted or logged.
    // Writes don't look at it.
    bool registered = true;
    // When false, writes are accepted and logged but never answered, and succeeds is not
    // consulted.
    bool completeWrites = true;
    // Off for long runs: records the data's size only.
    bool keepData = true;
    // Tables answered to connect-all (port -> part size), one per request;
    // the last one repeats.
    QList<QMap<QString, int>> connectAnswers;

    // The proxy owns its rows: every table gets fresh ones.
    void setPorts(const QMap<QString, int> &ports)
    {
        EquipmentMap table;
        for (auto it = ports.cbegin(); it != ports.cend(); ++it) {
            auto *row = new EquipmentInfo;
            row->setMaxCommuPackageSize(unsigned(it.value()));
            table.insert(it.key(), row);
        }
        setEquipmentTable(table);
    }

    QList<RecordedWrite> writes;
    QList<QPair<int, int>> specialStarts; // id, time-out
    QList<QPair<int, int>> specialEnds;
    int connectRequests = 0;
    // Raised after the signal, so directly connected listeners have already run when it changes.
    int connectAnswered = 0;
    // Held connect-all answers are delivered by releaseConnectAnswers().
    bool holdConnectAnswers = false;
    QList<std::function<void()>> heldConnectAnswers;

    void releaseConnectAnswers()
    {
        // Taken out of the member first: a listener may ask to connect again during an answer, and
        // that new answer then waits for the next release instead of changing the list being
        // walked.
        const auto held = heldConnectAnswers;
        heldConnectAnswers.clear();
        for (const auto &answer : held)
            answer();
    }
    // Writes whose reply is still due from the event loop; those left unanswered by completeWrites
    // are not counted.
    int pending = 0;

    bool SendRequestWriteData(PackageRequestWriteData *request) override
    {
        if (refuseWrites || request->dataLength() < 0)
            return false;
        RecordedWrite w;
        w.port = request->getPortName();
        w.destination = quint8(request->getDesAddr());
        w.deviceType = request->getDeviceType();
        w.portAddress = request->getPortAddr();
        w.cardIndex = quint16(request->getScanBoardAddr());
        w.address = request->address();
        // The buffer may be longer than the part to be sent, so it is cut to dataLength().
        if (keepData)
            w.data = request->data().left(request->dataLength());
        w.tag = request->getTag();
        w.reserved = request->getReserved2();
        w.timeout = request->getTimeout();
        w.broadcast = request->bBroadcast();
        const int index = writes.size();
        writes.append(w);
        if (!completeWrites)
            return true;
        // Decided when the write is sent, not when the reply is due, so changing succeeds later
        // leaves queued replies alone.
        const bool ok = succeeds(w, index);
        ++pending;
        QTimer::singleShot(0, this, [this, request, ok] {
            // Lowered before the signal, so a listener that sends the next write sees a count
            // without this one.
            --pending;
            auto *reply = new PackageRequestWriteData;
            reply->setTag(request->getTag());
            reply->setCommResult(ok ? CommResults::ok : CommResults::timeout);
            reply->setPackResult(ok ? PackageResults::ok : PackageResults::timeOut);
            reply->setAckCode(0);
            emit request->CompleteRequestEvent(this, reply);
            // Last, because the signal is emitted on the request itself.
            PackageBase::clear(request);
        });
        return true;
    }

    // Logged even when refused; result is set only on success. The end request below works the
    // same way.
    bool SendStartRequestSpecialPacke(SpecialPackageRequest *request, int *result) override
    {
        specialStarts.append(qMakePair(request->id(), int(request->timeOut())));
        if (!registered)
            return false;
        *result = 1;
        return true;
    }

    bool SendEndRequestSpecialPacke(SpecialPackageRequest *request, int *result) override
    {
        specialEnds.append(qMakePair(request->id(), int(request->timeOut())));
        if (!registered)
            return false;
        *result = 1;
        return true;
    }

    bool ConnectController() override
    {
        ++connectRequests;
        if (!registered)
            return false;
        // The count was raised above, so request 1 takes table 0. With two tables, requests 1, 2
        // and 3 get tables 0, 1 and 1. Refused requests advance the count too, and an empty list
        // answers with no ports.
        const QMap<QString, int> table = connectAnswers.isEmpty()
            ? QMap<QString, int>()
            : connectAnswers.at(qMin(connectRequests - 1, connectAnswers.size() - 1));
        // Captures the table by value, so a held answer keeps the one chosen at request time.
        auto answer = [this, table] {
            setPorts(table);
            emit CompleteConnectAllController(this, nullptr);
            ++connectAnswered;
        };
        if (holdConnectAnswers)
            heldConnectAnswers.append(answer);
        else
            QTimer::singleShot(0, this, answer);
        return true;
    }

    QStringList tags() const
    {
        QStringList list;
        for (const RecordedWrite &w : writes)
            list.append(w.tag);
        return list;
    }
};
