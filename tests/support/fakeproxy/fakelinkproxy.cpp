/*
 * Plays the link to the cards: requests are answered from a byte memory kept per card, unless a
 * scripted rule refuses, holds, fails or replaces the answer. The send methods check a request,
 * and submit() logs a copy of its fields, applies the first matching rule and queues the
 * completion to the proxy's own thread. There complete() reads or writes the memory and emits a
 * newly built reply through the original request. Rules, log and held requests share one mutex,
 * while the memory has its own. After start() completions run in the worker thread; without it
 * they need the event loop of the thread the proxy lives in.
 */
#include "fakelinkproxy.h"

#include <QMetaObject>

CardKey SimulatedCardMemory::sender(const QString &comName, quint8 destination)
{
    // The second field is 0 here and 1 in receiver(), so a sender's key differs from that of a
    // receiver at the same destination with port 0 and card 0.
    return CardKey{comName, 0, destination, 0, 0};
}

CardKey SimulatedCardMemory::receiver(const QString &comName, quint8 destination, quint8 port, quint16 card)
{
    return CardKey{comName, 1, destination, port, card};
}

void SimulatedCardMemory::addCard(const CardKey &key)
{
    QMutexLocker locker(&m_lock);
    // Indexing creates an empty card if there is none and leaves the bytes of an existing one
    // alone. An empty card counts as present and reads as zeros.
    m_cards[key];
}

void SimulatedCardMemory::removeCard(const CardKey &key)
{
    QMutexLocker locker(&m_lock);
    m_cards.remove(key);
}

bool SimulatedCardMemory::hasCard(const CardKey &key) const
{
    QMutexLocker locker(&m_lock);
    return m_cards.contains(key);
}

void SimulatedCardMemory::setBytes(const CardKey &key, quint32 address, const QByteArray &bytes)
{
    QMutexLocker locker(&m_lock);
    // Writing to an unknown key creates the card, even when there are no bytes to store.
    QMap<quint32, quint8> &space = m_cards[key];
    for (int i = 0; i < bytes.size(); ++i)
        space.insert(address + quint32(i), quint8(bytes.at(i)));
}

QByteArray SimulatedCardMemory::bytes(const CardKey &key, quint32 address, int length) const
{
    QMutexLocker locker(&m_lock);
    // A negative length gives an empty result. Unwritten addresses read as 0: with 5 and 6 stored
    // at 0x10, four bytes from 0x0F are 0, 5, 6, 0. A missing card also gives zeros, so hasCard()
    // is needed to tell the two apart.
    QByteArray out(qMax(0, length), '\0');
    const auto card = m_cards.constFind(key);
    if (card == m_cards.cend())
        return out;
    for (int i = 0; i < out.size(); ++i)
        out[i] = char(card->value(address + quint32(i), 0));
    return out;
}

FakeLinkProxy::FakeLinkProxy()
{
    setIsRegisted(true);
    m_thread.setObjectName("fake link proxy");
}

FakeLinkProxy::~FakeLinkProxy()
{
    // Qt aborts the program if a running QThread is destroyed, so the member thread has to end
    // before the members go.
    stop();
}

void FakeLinkProxy::start()
{
    if (m_thread.isRunning())
        return;
    // Must be called from the thread the proxy lives in, as Qt requires for moveToThread().
    // Completions queued earlier move along with the object.
    moveToThread(&m_thread);
    m_thread.start();
}

void FakeLinkProxy::stop()
{
    if (!m_thread.isRunning())
        return;
    m_thread.quit();
    m_thread.wait();
    // Requests still held are dropped without a completion. They are swapped out under the lock
    // but destroyed after it is released, so their destructors do not run with the mutex locked.
    QList<Held> held;
    {
        QMutexLocker locker(&m_lock);
        held.swap(m_held);
    }
}

void FakeLinkProxy::addRule(Rule rule)
{
    QMutexLocker locker(&m_lock);
    // The newest rule is tried first, so a special case can be added over a general one: after a
    // reply rule for any(), a fail rule for one tag wins for that tag.
    m_rules.prepend(std::move(rule));
}

// A positive times limits how many requests the rule takes; zero or less keeps it until
// clearRules(). If comm and pack are ok and ack is 0, complete() sees no failure and answers from
// memory.
void FakeLinkProxy::failWhen(const Matcher &match, CommResults comm, PackageResults pack, unsigned ack, int times)
{
    Rule rule;
    rule.match = match;
    rule.action = Action::Fail;
    rule.comm = comm;
    rule.pack = pack;
    rule.ack = ack;
    rule.times = times;
    addRule(rule);
}

void FakeLinkProxy::refuseWhen(const Matcher &match, int times)
{
    Rule rule;
    rule.match = match;
    rule.action = Action::Refuse;
    rule.times = times;
    addRule(rule);
}

void FakeLinkProxy::holdWhen(const Matcher &match, int times)
{
    Rule rule;
    rule.match = match;
    rule.action = Action::Hold;
    rule.times = times;
    addRule(rule);
}

// The data replaces what a read would return, but the card must still be present or the read times
// out. Null data falls back to the memory, while empty but non-null data gives an empty reply. A
// write ignores it and stores its own bytes.
void FakeLinkProxy::replyWhen(const Matcher &match, const QByteArray &data, int times)
{
    Rule rule;
    rule.match = match;
    rule.action = Action::Reply;
    rule.data = data;
    rule.times = times;
    addRule(rule);
}

void FakeLinkProxy::clearRules()
{
    QMutexLocker locker(&m_lock);
    m_rules.clear();
}

// Matchers run in the sender's thread while submit() holds the lock, so they should stay plain
// tests of the record.
FakeLinkProxy::Matcher FakeLinkProxy::tagIs(const QString &tag)
{
    return [tag](const FakeRequest &r) { return r.tag == tag; };
}

FakeLinkProxy::Matcher FakeLinkProxy::addressIs(quint32 address)
{
    return [address](const FakeRequest &r) { return r.address == address; };
}

FakeLinkProxy::Matcher FakeLinkProxy::cardIs(const CardKey &key)
{
    return [key](const FakeRequest &r) { return r.key() == key; };
}

FakeLinkProxy::Matcher FakeLinkProxy::any()
{
    return [](const FakeRequest &) { return true; };
}

QList<FakeRequest> FakeLinkProxy::requests() const
{
    QMutexLocker locker(&m_lock);
    return m_requests;
}

int FakeLinkProxy::requestCount() const
{
    QMutexLocker locker(&m_lock);
    return m_requests.size();
}

void FakeLinkProxy::clearRequests()
{
    QMutexLocker locker(&m_lock);
    m_requests.clear();
}

int FakeLinkProxy::heldCount() const
{
    QMutexLocker locker(&m_lock);
    return m_held.size();
}

void FakeLinkProxy::releaseHeld(int index, CommResults comm, PackageResults pack)
{
    QMutexLocker locker(&m_lock);
    QList<Held> chosen;
    // A negative index releases everything in the order held, and one past the end releases
    // nothing. Positions shift after each release: once 0 is taken, the former 1 is the new 0.
    if (index < 0) {
        chosen = m_held;
        m_held.clear();
    } else if (index < m_held.size()) {
        chosen << m_held.takeAt(index);
    }
    locker.unlock();
    Outcome outcome;
    outcome.comm = comm;
    outcome.pack = pack;
    // With both results ok the request is answered from the memory as it is when the completion
    // runs, so a held read sees bytes written while it waited.
    const bool failing = comm != CommResults::ok || pack != PackageResults::ok;
    for (const Held &h : qAsConst(chosen)) {
        QMetaObject::invokeMethod(
            this,
            [this, held = h, outcome, failing]() mutable {
                complete(held.request.get(), held.record, outcome, failing);
                held.request.reset();
            },
            Qt::QueuedConnection);
    }
}

bool FakeLinkProxy::SendRequestReadData(PackageRequestReadData *request)
{
    if (!request)
        return false;
    FakeRequest record;
    record.length = request->getReplyDataLength();
    // Turned down before submit(), so such a read does not appear in requests().
    if (record.length <= 0)
        return false;
    return submit(request, record);
}

bool FakeLinkProxy::SendRequestWriteData(PackageRequestWriteData *request)
{
    // Unlike a read, a write of length 0 is accepted.
    if (!request || request->dataLength() < 0)
        return false;
    FakeRequest record;
    record.write = true;
    record.broadcast = request->bBroadcast();
    // Bytes beyond the stated length are cut off: of 10 bytes with a data length of 4, the first 4
    // are kept.
    record.data = request->data().left(request->dataLength());
    record.length = request->dataLength();
    return submit(request, record);
}

bool FakeLinkProxy::submit(PackageBase *request, FakeRequest record)
{
    record.tag = request->getTag();
    record.comName = request->getPortName();
    record.deviceType = request->getDeviceType();
    record.destination = quint8(request->getDesAddr());
    record.port = request->getPortAddr();
    record.card = quint16(request->getScanBoardAddr());
    record.address = request->address();
    record.timeout = request->getTimeout();
    record.token = request->getUserToken();
    record.reserved2 = int(request->getReserved2());

    QMutexLocker locker(&m_lock);
    // Logged before the rules are tried, so refused and held requests count too.
    m_requests.append(record);
    Outcome outcome;
    bool scripted = false;
    for (int i = 0; i < m_rules.size(); ++i) {
        Rule &rule = m_rules[i];
        if (!rule.match(record))
            continue;
        // Copied because removeAt() below destroys the element that the reference points to.
        const Rule applied = rule;
        // With times 2 the first match lowers it to 1, and the second reaches 0 and removes the
        // rule, which still applies to that request.
        if (rule.times > 0 && --rule.times == 0)
            m_rules.removeAt(i);
        switch (applied.action) {
        case Action::Refuse:
            return false;
        case Action::Hold:
            m_held.append(Held{own(request), record});
            return true;
        case Action::Fail:
            outcome.comm = applied.comm;
            outcome.pack = applied.pack;
            outcome.ack = applied.ack;
            scripted = true;
            break;
        case Action::Reply:
            outcome.data = applied.data;
            scripted = true;
            break;
        }
        // Ends the search, since the breaks inside the switch leave only the switch. One request
        // uses one rule.
        break;
    }
    locker.unlock();
    // Queued even if the sender runs in the proxy's thread, so the send method returns true before
    // the completion is emitted.
    QMetaObject::invokeMethod(
        this,
        [this, request = own(request), record, outcome, scripted]() mutable {
            complete(request.get(), record, outcome, scripted);
            request.reset();
        },
        Qt::QueuedConnection);
    return true;
}

void FakeLinkProxy::complete(PackageBase *request, const FakeRequest &record, const Outcome &scripted,
                             bool useScript)
{
    // A write to port 0xFF, to card 0xFFFF or marked as broadcast succeeds without a stored card;
    // a read needs the card itself.
    const bool present = m_memory.hasCard(record.key())
        || (record.write && (record.port == 0xFF || record.card == 0xFFFF || record.broadcast));
    // A missing card is reported as a timeout straight away, without waiting for the request's
    // timeout.
    CommResults comm = present ? CommResults::ok : CommResults::timeout;
    PackageResults pack = present ? PackageResults::ok : PackageResults::timeOut;
    unsigned ack = 0;
    QByteArray data;
    bool failed = !present;
    // A scripted failure also overrides the timeout of a missing card. A nonzero ack is enough:
    // with comm and pack ok and ack 5 the request fails, and a write stores nothing.
    if (useScript && (scripted.comm != CommResults::ok || scripted.pack != PackageResults::ok || scripted.ack)) {
        comm = scripted.comm;
        pack = scripted.pack;
        ack = scripted.ack;
        failed = true;
    }
    if (!failed) {
        if (record.write)
            m_memory.setBytes(record.key(), record.address, record.data);
        else if (useScript && !scripted.data.isNull())
            data = scripted.data;
        else
            data = m_memory.bytes(record.key(), record.address, record.length);
    }

    PackageBase *reply = nullptr;
    if (record.write) {
        // The reply is a new object built from the record, with the address split into halves:
        // 0x00123456 becomes 0x0012 and 0x3456.
        auto *w = new PackageRequestWriteData(record.comName, 0xFE, record.destination, quint8(record.deviceType),
                                              record.port, record.card, quint16(record.address >> 16),
                                              quint16(record.address & 0xFFFF), 0, record.timeout, record.tag,
                                              comm, record.broadcast, record.data, record.length);
        reply = w;
    } else {
        auto *r = new PackageRequestReadData(record.comName, 0xFE, record.destination, quint8(record.deviceType),
                                             record.port, record.card, quint16(record.address >> 16),
                                             quint16(record.address & 0xFFFF), 0, record.timeout, record.tag,
                                             comm, record.length);
        // A failed read carries no bytes, so its data length is 0 although the requested length is
        // still passed above.
        r->setData(data);
        r->setDataLength(unsigned(data.size()));
        reply = r;
    }
    reply->setCommResult(comm);
    reply->setPackResult(pack);
    reply->setAckCode(ack);
    reply->setUserToken(record.token);
    // A reply no slot takes (its receiver went first) is freed by the delivery.
    emit request->CompleteRequestEvent(this, reply);
}
