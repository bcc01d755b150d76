#pragma once

#include "iorvserverbaseproxy.h"
#include "packagerequest.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>
#include <tuple>

// Where a register lives: the same fields a request addresses.
struct CardKey
{
    QString comName;
    int deviceType = 0; // 0 sending card, 1 receiving card
    quint8 destination = 0;
    quint8 port = 0;
    quint16 card = 0;

    bool operator<(const CardKey &o) const
    {
        return std::tie(comName, deviceType, destination, port, card)
            < std::tie(o.comName, o.deviceType, o.destination, o.port, o.card);
    }
    bool operator==(const CardKey &o) const { return !(*this < o) && !(o < *this); }
};

// A sparse register space per card. Bytes never written read as 0. A card
// exists once it has been added or given bytes; requests to cards that do not
// exist complete at once with a transport time-out. Thread-safe.
class SimulatedCardMemory
{
public:
    static CardKey sender(const QString &comName, quint8 destination);
    static CardKey receiver(const QString &comName, quint8 destination, quint8 port, quint16 card);

    void addCard(const CardKey &key);
    void removeCard(const CardKey &key);
    bool hasCard(const CardKey &key) const;
    void setBytes(const CardKey &key, quint32 address, const QByteArray &bytes);
    QByteArray bytes(const CardKey &key, quint32 address, int length) const;

private:
    mutable QMutex m_lock;
    QMap<CardKey, QMap<quint32, quint8>> m_cards;
};

// One request as the fake saw it.
struct FakeRequest
{
    QString tag;
    QString comName;
    int deviceType = 0;
    quint8 destination = 0;
    quint8 port = 0;
    quint16 card = 0;
    quint32 address = 0;
    bool write = false;
    bool broadcast = false;
    QByteArray data; // written bytes of a write
    int length = 0;  // bytes to read or to write
    int timeout = 0;
    void *token = nullptr;
    int reserved2 = 0; // the second reserved field the request carries

    CardKey key() const { return CardKey{comName, deviceType, destination, port, card}; }
};

// A link proxy that runs on its own thread and answers from a
// SimulatedCardMemory. Rules, checked newest first, can make a matching request
// fail, be refused (the send call returns false), be held without an answer
// until released, or get scripted reply bytes.
class FakeLinkProxy : public IOrvServerBaseProxy
{
    Q_OBJECT
public:
    using Matcher = std::function<bool(const FakeRequest &)>;
    enum class Action { Fail, Refuse, Hold, Reply };

    FakeLinkProxy();
    ~FakeLinkProxy() override;

    // Starts the proxy's own thread and moves the proxy there.
    void start();
    // Stops the thread; held requests are dropped without a completion.
    void stop();

    SimulatedCardMemory &memory() { return m_memory; }

    // Rules. times < 0: for every matching request; otherwise that many.
    void failWhen(const Matcher &match, CommResults comm, PackageResults pack = PackageResults::ok,
                  unsigned ack = 0, int times = -1);
    void refuseWhen(const Matcher &match, int times = -1);
    void holdWhen(const Matcher &match, int times = -1);
    void replyWhen(const Matcher &match, const QByteArray &data, int times = -1);
    void clearRules();

    static Matcher tagIs(const QString &tag);
    static Matcher addressIs(quint32 address);
    static Matcher cardIs(const CardKey &key);
    static Matcher any();

    // Every request handed over, refused ones included, in order.
    QList<FakeRequest> requests() const;
    int requestCount() const;
    void clearRequests();
    // Requests held by a Hold rule, not yet answered.
    int heldCount() const;
    // Answers held request `index` (in the order they were held; -1 for all)
    // now: from memory when comm is ok and pack is ok, else with that failure.
    void releaseHeld(int index = -1, CommResults comm = CommResults::ok,
                     PackageResults pack = PackageResults::ok);

    bool SendRequestReadData(PackageRequestReadData *request) override;
    bool SendRequestWriteData(PackageRequestWriteData *request) override;
    // Only data requests are simulated; the other kinds are refused.
    bool SendRequestReadFile(PackageRequestReadFile *) override { return false; }
    bool SendRequestReadMemData(PackageRequestReadMemData *) override { return false; }
    bool SendRequestWriteFile(PackageRequestWriteFile *) override { return false; }
    bool SendRequestWriteMemData(PackageRequestWriteMemData *) override { return false; }

private:
    struct Rule
    {
        Matcher match;
        Action action = Action::Fail;
        CommResults comm = CommResults::ok;
        PackageResults pack = PackageResults::ok;
        unsigned ack = 0;
        QByteArray data;
        int times = -1;
    };
    struct Outcome
    {
        CommResults comm = CommResults::ok;
        PackageResults pack = PackageResults::ok;
        unsigned ack = 0;
        bool scripted = false;
        QByteArray data;
    };
    // A handed-over request belongs to the link until its completion has run:
    // one still held, or still queued when the link stops, is freed with it.
    using OwnedRequest = std::shared_ptr<PackageBase>;
    static OwnedRequest own(PackageBase *request) { return OwnedRequest(request, &PackageBase::clear); }
    struct Held
    {
        OwnedRequest request;
        FakeRequest record;
    };

    bool submit(PackageBase *request, FakeRequest record);
    void addRule(Rule rule);
    // Runs on the proxy's thread.
    void complete(PackageBase *request, const FakeRequest &record, const Outcome &scripted, bool useScript);

    SimulatedCardMemory m_memory;
    mutable QMutex m_lock;
    QList<Rule> m_rules;
    QList<FakeRequest> m_requests;
    QList<Held> m_held;
    QThread m_thread;
};
