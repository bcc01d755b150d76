/*
 * Cuts request frames out of byte streams, applies them to a paged register memory and sends reply
 * frames back, with faults mixed in on demand. feed() buffers bytes per stream and passes each
 * whole frame to handleFrame(), which picks a fault, decides on refusal, carries out the write or
 * read, logs the frame and leaves the reply to sendReply(). Replies leave as signals carrying the
 * stream number. One non-recursive mutex guards the shared state. It is released before observers,
 * providers and signals run, so these may call back into the engine.
 */
#include "simengine.h"
#include <QVector>

#include <cmath>

#include <QTimer>

#include <chrono>

namespace {
// Bytes of a frame besides its data: 18 up to and including the length field, then 2 of check sum.
constexpr int Overhead = 20;
// Low byte first: bytes 34 12 give 0x1234. The casts to quint8 keep bytes from 0x80 up from being
// sign-extended.
quint16 word(const QByteArray &b, int i)
{
    return quint16(quint8(b.at(i)) | (quint8(b.at(i + 1)) << 8));
}
} // namespace

// Card, port and dest sit above the 32 address bits and fill the 64-bit word, so the device type
// is mixed in afterwards. Keys that still collide are told apart by operator==.
uint qHash(const SimEngine::Key &key, uint seed)
{
    return qHash(quint64(key.address) | (quint64(key.card) << 32) | (quint64(key.port) << 48)
                     | (quint64(key.dest) << 56),
                 seed)
        ^ key.deviceType;
}

SimEngine::SimEngine(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<SimFrame>();
    m_silentWrites.insert(ArrangeAddress);
}

SimEngine::~SimEngine() = default;

// The sum starts at 0x5555 and keeps its low 16 bits, so a single byte 01 gives 0x5556. Callers
// start at byte 2, leaving the two head bytes out.
quint16 SimEngine::checksum(const QByteArray &bytes, int first, int count)
{
    quint32 sum = 0x5555;
    for (int i = first; i < first + count; ++i)
        sum += quint8(bytes.at(i));
    return quint16(sum);
}

// Numbers start at 1 and are not handed out again after closeStream(), so a late reply cannot
// reach a newer stream by its number.
int SimEngine::openStream()
{
    QMutexLocker locker(&m_lock);
    const int id = m_nextStream++;
    m_streams.insert(id, QByteArray());
    return id;
}

// Drops only the bytes not yet parsed. Replies held or delayed for this stream are still emitted
// later.
void SimEngine::closeStream(int stream)
{
    QMutexLocker locker(&m_lock);
    m_streams.remove(stream);
}

void SimEngine::feed(int stream, const QByteArray &bytes)
{
    // Frames are collected under the lock and handled after it is released, because handleFrame()
    // locks the same mutex.
    QList<QByteArray> whole;
    {
        QMutexLocker locker(&m_lock);
        QByteArray &buf = m_streams[stream];
        buf.append(bytes);
        for (;;) {
            const int head = buf.indexOf("\x55\xAA");
            if (head < 0) {
                // Keep a lone first head byte; everything else is noise.
                buf = buf.endsWith('\x55') ? QByteArray("\x55") : QByteArray();
                break;
            }
            if (head > 0)
                buf.remove(0, head);
            // The op code and length are read only once the smallest possible frame is there; the
            // rest stays buffered for the next call.
            if (buf.size() < Overhead)
                break;
            const quint8 op = quint8(buf.at(10));
            if (op > 1) {
                ++m_badFrames;
                // Only one byte goes, not the supposed frame: the head may have been chance data,
                // and a real frame may start inside these bytes.
                buf.remove(0, 1);
                continue;
            }
            // In a read the length field is the number of bytes wanted, and no data follows. A
            // write of 4 bytes takes 24 bytes, a read of 4 bytes takes 20.
            const int total = op == 1 ? Overhead + word(buf, 16) : Overhead;
            if (buf.size() < total)
                break;
            // The sum covers byte 2 up to the sum itself: in a 20-byte frame the 16 bytes 2 to 17,
            // compared with the word at 18.
            if (checksum(buf, 2, total - 4) != word(buf, total - 2)) {
                ++m_badFrames;
                buf.remove(0, 1);
                continue;
            }
            whole.append(buf.left(total));
            buf.remove(0, total);
        }
    }
    for (const QByteArray &frame : qAsConst(whole))
        handleFrame(stream, frame);
}

void SimEngine::setCascade(int count, quint16 modelId, int partSize)
{
    {
        // Held for the count alone, since setMemory() below takes the lock itself.
        QMutexLocker locker(&m_lock);
        m_cascadeCount = count;
    }
    for (int i = 0; i < count; ++i) {
        QByteArray model(2, '\0');
        model[0] = char(modelId & 0xFF);
        model[1] = char(modelId >> 8);
        setMemory(0, quint8(i), 0, 0, ModelAddress, model);
        QByteArray serial = QByteArray::fromHex("000aff102030405b");
        // Makes the serials differ: device 0 ends in 5B, device 2 in 5D.
        serial[7] = char(quint8(serial.at(7)) + i);
        setMemory(0, quint8(i), 0, 0, SerialAddress, serial);
        QByteArray part(3, '\0');
        // The size follows the first byte, low byte first: 1024 is stored as A8 00 04.
        part[0] = char(0xA8);
        part[1] = char(partSize & 0xFF);
        part[2] = char((partSize >> 8) & 0xFF);
        setMemory(0, quint8(i), 0, 0, PartSizeAddress, part);
    }
}

qint64 SimEngine::memoryBytes() const
{
    QMutexLocker locker(&m_lock);
    // Each page with its node (key, pointer, link), and the bucket array.
    return qint64(m_memory.size()) * qint64(sizeof(Page) + sizeof(Key) + 2 * sizeof(void *))
        + qint64(m_memory.bucket_count()) * qint64(sizeof(void *));
}

void SimEngine::clearMemory()
{
    int count = 0;
    {
        QMutexLocker locker(&m_lock);
        count = m_cascadeCount;
    }
    // The probe registers are read before the wipe and put back after it, three entries per
    // device, so device i owns entries 3*i to 3*i+2. This way a serial set with setDeviceSerial()
    // survives.
    QVector<QByteArray> probes;
    for (int i = 0; i < count; ++i)
        probes << memory(0, quint8(i), 0, 0, ModelAddress, 2) << memory(0, quint8(i), 0, 0, SerialAddress, 8)
               << memory(0, quint8(i), 0, 0, PartSizeAddress, 3);
    {
        QMutexLocker locker(&m_lock);
        m_memory.clear();
        m_seamRecords.clear();
    }
    for (int i = 0; i < count; ++i) {
        setMemory(0, quint8(i), 0, 0, ModelAddress, probes.at(3 * i));
        setMemory(0, quint8(i), 0, 0, SerialAddress, probes.at(3 * i + 1));
        setMemory(0, quint8(i), 0, 0, PartSizeAddress, probes.at(3 * i + 2));
    }
}

void SimEngine::setDeviceSerial(int index, const QByteArray &eightBytes)
{
    // Longer input is cut to the register's 8 bytes; shorter input replaces just the first bytes
    // of the serial.
    setMemory(0, quint8(index), 0, 0, SerialAddress, eightBytes.left(8));
}

void SimEngine::setMemory(quint8 deviceType, quint8 dest, quint8 port, quint16 card, quint32 address,
                          const QByteArray &bytes)
{
    QMutexLocker locker(&m_lock);
    // One number covers the whole write. Counting up before use makes the first one 1, which keeps
    // 0 free to mean never written.
    const quint64 sequence = ++m_sequence;
    int i = 0;
    while (i < bytes.size()) {
        const quint32 at = address + quint32(i);
        // Each round fills one page up to its end: 8 bytes at 0x0FFC go to offsets 4092 to 4095 of
        // page 0, then to offsets 0 to 3 of page 1.
        std::unique_ptr<Page> &page = m_memory[Key{deviceType, dest, port, card, at >> PageBits}];
        if (!page)
            page = std::make_unique<Page>();
        for (quint32 offset = at & (PageSize - 1); offset < PageSize && i < bytes.size(); ++offset, ++i) {
            page->value[offset] = quint8(bytes.at(i));
            page->sequence[offset] = sequence;
        }
    }
}

// Looks up the pages of all eight mixes of own and broadcast dest, port and card, then picks the
// newest write byte by byte. If card 3 was written with sequence 5 and card 0xFFFF with sequence
// 6, reading card 3 gives the second value. Bytes never written read as 0. The device type has no
// broadcast form.
QByteArray SimEngine::memory(quint8 deviceType, quint8 dest, quint8 port, quint16 card, quint32 address,
                             int length) const
{
    QMutexLocker locker(&m_lock);
    QByteArray out(qMax(0, length), '\0');
    // The latest write wins, whether addressed to this device or broadcast.
    const quint8 dests[2] = {dest, 0xFF};
    const quint8 ports[2] = {port, 0xFF};
    const quint16 cards[2] = {card, 0xFFFF};
    int i = 0;
    while (i < out.size()) {
        const quint32 at = address + quint32(i);
        const Page *pages[8] = {};
        int found = 0;
        for (quint8 d : dests)
            for (quint8 p : ports)
                for (quint16 c : cards) {
                    auto it = m_memory.find(Key{deviceType, d, p, c, at >> PageBits});
                    if (it != m_memory.end())
                        pages[found++] = it->second.get();
                }
        quint32 offset = at & (PageSize - 1);
        for (; offset < PageSize && i < out.size(); ++offset, ++i) {
            quint64 best = 0;
            quint8 value = 0;
            for (int k = 0; k < found; ++k) {
                // When the caller itself asks for a broadcast address, the same page is listed
                // more than once; the strict comparison makes the repeats harmless.
                if (pages[k]->sequence[offset] > best) {
                    best = pages[k]->sequence[offset];
                    value = pages[k]->value[offset];
                }
            }
            out[i] = char(value);
        }
    }
    return out;
}

void SimEngine::setReceiverCards(quint8 dest, quint8 port, int count)
{
    QMutexLocker locker(&m_lock);
    // Kept apart from the counts, so that a port without a count means no cards here, but no limit
    // on a sending card never configured.
    m_receiverDests.insert(dest);
    m_receiverCards.insert(quint16((dest << 8) | port), count);
}

bool SimEngine::hasReceiverCard(quint8 dest, quint8 port, quint16 card) const
{
    QMutexLocker locker(&m_lock);
    // With a count of 4, cards 0 to 3 answer.
    return !m_receiverDests.contains(dest) || int(card) < m_receiverCards.value(quint16((dest << 8) | port), 0);
}

void SimEngine::addWriteObserver(const WriteObserver &observer)
{
    QMutexLocker locker(&m_lock);
    m_writeObservers.append(observer);
}

void SimEngine::addReadProvider(const ReadProvider &provider)
{
    QMutexLocker locker(&m_lock);
    m_readProviders.append(provider);
}

void SimEngine::setSilentWrite(quint32 address, bool silent)
{
    QMutexLocker locker(&m_lock);
    if (silent)
        m_silentWrites.insert(address);
    else
        m_silentWrites.remove(address);
}

void SimEngine::injectFault(const SimFault &fault, int count)
{
    QMutexLocker locker(&m_lock);
    for (int i = 0; i < count; ++i)
        m_faults.append(fault);
}

void SimEngine::injectFaultAt(quint32 address, int op, const SimFault &fault, int count)
{
    QMutexLocker locker(&m_lock);
    // One entry per frame to hit, since handleFrame() takes an entry out as it uses it.
    for (int i = 0; i < count; ++i)
        m_addressedFaults.append(AddressedFault{address, op, fault});
}

void SimEngine::setPersistentFault(const SimFault &fault)
{
    QMutexLocker locker(&m_lock);
    m_persistent = fault;
}

void SimEngine::clearFaults()
{
    QMutexLocker locker(&m_lock);
    m_faults.clear();
    m_addressedFaults.clear();
    m_persistent = SimFault();
}

int SimEngine::heldReplies() const
{
    QMutexLocker locker(&m_lock);
    return m_held.size();
}

void SimEngine::releaseHeld()
{
    // Queued so that the signals are emitted on the engine's thread whichever thread calls. The
    // list is swapped out when the call runs, so replies held in the meantime go out too.
    QMetaObject::invokeMethod(
        this,
        [this] {
            QList<QPair<int, QByteArray>> held;
            {
                QMutexLocker locker(&m_lock);
                held.swap(m_held);
            }
            for (const auto &reply : qAsConst(held))
                emit this->reply(reply.first, reply.second);
        },
        Qt::QueuedConnection);
}

QList<SimFrame> SimEngine::frames() const
{
    QMutexLocker locker(&m_lock);
    return m_log;
}

int SimEngine::frameCount() const
{
    QMutexLocker locker(&m_lock);
    return m_log.size();
}

int SimEngine::badFrames() const
{
    QMutexLocker locker(&m_lock);
    return m_badFrames;
}

void SimEngine::clearLog()
{
    QMutexLocker locker(&m_lock);
    m_log.clear();
    m_badFrames = 0;
}

QByteArray SimEngine::buildReply(const SimFrame &request, quint8 ack, const QByteArray &data)
{
    QByteArray out(Overhead + data.size(), '\0');
    // The head is that of a request with its two bytes swapped, and source and destination change
    // places below, as the reply travels the other way.
    out[0] = char(0xAA);
    out[1] = char(0x55);
    out[2] = char(ack);
    out[3] = char(request.serial);
    out[4] = char(request.dest);
    out[5] = char(request.src);
    out[6] = char(request.deviceType);
    out[7] = char(request.port);
    out[8] = char(request.card & 0xFF);
    out[9] = char(request.card >> 8);
    out[10] = char(request.op);
    out[11] = char(request.reserved);
    for (int i = 0; i < 4; ++i)
        out[12 + i] = char((request.address >> (8 * i)) & 0xFF);
    out[16] = char(data.size() & 0xFF);
    out[17] = char(data.size() >> 8);
    for (int i = 0; i < data.size(); ++i)
        out[18 + i] = data.at(i);
    // The sum covers bytes 2 to 17 and the data. With 4 data bytes the reply has 24 bytes and the
    // sum stands at 22.
    const quint16 sum = checksum(out, 2, 16 + data.size());
    out[18 + data.size()] = char(sum & 0xFF);
    out[19 + data.size()] = char(sum >> 8);
    return out;
}

void SimEngine::handleFrame(int stream, const QByteArray &bytes)
{
    SimFrame f;
    f.receivedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                       .count();
    f.stream = stream;
    f.ack = quint8(bytes.at(2));
    f.serial = quint8(bytes.at(3));
    f.src = quint8(bytes.at(4));
    f.dest = quint8(bytes.at(5));
    f.deviceType = quint8(bytes.at(6));
    f.port = quint8(bytes.at(7));
    f.card = word(bytes, 8);
    f.op = quint8(bytes.at(10));
    f.reserved = quint8(bytes.at(11));
    f.address = quint32(word(bytes, 12)) | (quint32(word(bytes, 14)) << 16);
    f.length = word(bytes, 16);
    if (f.op == 1)
        f.data = bytes.mid(18, f.length);

    SimFault fault;
    bool silent;
    quint8 ack = 0;
    {
        QMutexLocker locker(&m_lock);
        // A frame uses up one fault at most. The first matching addressed entry wins and leaves
        // the general queue untouched; the persistent fault applies only when neither has one to
        // give.
        bool matched = false;
        for (int i = 0; i < m_addressedFaults.size(); ++i) {
            const AddressedFault &a = m_addressedFaults.at(i);
            if (a.address == f.address && (a.op < 0 || a.op == f.op)) {
                fault = m_addressedFaults.takeAt(i).fault;
                matched = true;
                break;
            }
        }
        if (!matched)
            fault = m_faults.isEmpty() ? m_persistent : m_faults.takeFirst();
        silent = f.op == 1 && m_silentWrites.contains(f.address);
        // With a cascade of 2, devices 2 to 254 are refused while 0 and 1 and the broadcast 0xFF
        // pass. A count of 0 refuses nobody.
        if (m_cascadeCount > 0 && f.deviceType == 0 && f.dest != 0xFF && f.dest >= m_cascadeCount)
            ack = 1;
        // The rule of hasReceiverCard(), repeated here because that method would lock the mutex
        // already held. Requests with a broadcast part are let through.
        if (f.deviceType == 1 && f.dest != 0xFF && f.port != 0xFF && f.card != 0xFFFF
            && m_receiverDests.contains(f.dest)
            && int(f.card) >= m_receiverCards.value(quint16((f.dest << 8) | f.port), 0))
            ack = 1;
    }
    // Comes after the address checks so that its code replaces theirs. A value of 0 becomes 1, as
    // 0 would mean acceptance.
    if (fault.kind == SimFault::Refuse)
        ack = quint8(fault.value ? fault.value : 1);
    // A refused write changes nothing and reaches no observer. A write that merely gets no reply
    // is still carried out.
    if (f.op == 1 && ack == 0) {
        setMemory(f.deviceType, f.dest, f.port, f.card, f.address, f.data);
        if (f.deviceType == 1 && f.address == SeamAreaAddress)
            takeSeamArea(f);
        // Works on a copy, so observers run without the lock and can call setMemory() or add
        // further observers.
        QList<WriteObserver> observers;
        {
            QMutexLocker locker(&m_lock);
            observers = m_writeObservers;
        }
        for (const WriteObserver &observe : qAsConst(observers))
            observe(f);
    }

    QByteArray data;
    if (f.op == 0) {
        int length = f.length;
        // Changes how much is read from memory, not below 0. A provider sees the frame's own
        // length and is not affected.
        if (fault.kind == SimFault::WrongLength)
            length = qMax(0, length + fault.value);
        QList<ReadProvider> providers;
        {
            QMutexLocker locker(&m_lock);
            providers = m_readProviders;
        }
        bool provided = false;
        if (ack == 0) {
            // Runs from the end of the list, so a provider added later overrides earlier ones. A
            // refused read skips them and takes its data from memory.
            for (int i = providers.size() - 1; i >= 0; --i) {
                if (providers.at(i)(f, &data)) {
                    provided = true;
                    break;
                }
            }
        }
        if (!provided)
            data = memory(f.deviceType, f.dest, f.port, f.card, f.address, length);
    } else if (fault.kind == SimFault::WrongLength && fault.value > 0) {
        // An accepted write is normally answered without data, so only a positive value can change
        // its reply, by adding that many zero bytes.
        data = QByteArray(fault.value, '\0');
    }
    // Settled before the frame is logged and announced, and both happen before the reply leaves.
    // Delayed and held replies count as answered.
    f.answered = !silent && fault.kind != SimFault::Silent && fault.kind != SimFault::DropConnection;
    {
        QMutexLocker locker(&m_lock);
        m_log.append(f);
    }
    emit frameReceived(f);

    if (fault.kind == SimFault::DropConnection) {
        emit dropStream(stream);
        return;
    }
    if (!f.answered)
        return;
    sendReply(stream, buildReply(f, ack, data), fault);
}

namespace {

// Card in bits 0 to 15, port from bit 16, dest from bit 32; takeSeamArea() takes the key apart
// again by these positions.
quint64 seamCardKey(quint8 dest, quint8 port, quint16 card)
{
    return (quint64(dest) << 32) | (quint64(port) << 16) | card;
}

quint16 seamWord(const QByteArray &d, int at)
{
    return quint16(quint8(d.at(at)) | (quint8(d.at(at + 1)) << 8));
}

// Where an area record keeps its gain words.
constexpr int SeamGainOffsets[3] = {9, 19, 29};

} // namespace

// Called from handleFrame() without the lock held, as it locks for itself. The data size tells the
// record kinds apart, and other sizes are ignored here although the register memory has already
// taken them.
void SimEngine::takeSeamArea(const SimFrame &f)
{
    const QByteArray &d = f.data;
    if (d.size() != 45 && d.size() != 41)
        return;
    const QString area = QStringLiteral("%1,%2 %3x%4")
                             .arg(seamWord(d, 1))
                             .arg(seamWord(d, 3))
                             .arg(seamWord(d, 5))
                             .arg(seamWord(d, 7));
    QMutexLocker locker(&m_lock);
    QMap<QString, QByteArray> &records = m_seamRecords[seamCardKey(f.dest, f.port, f.card)];
    if (d.size() == 41) {
        // An area never set holds 1.0 in each word.
        QByteArray record = records.value(area);
        if (record.isEmpty()) {
            // A restore record is 4 bytes short of an area record, so it is padded to 45. The
            // bytes 00 08 then set each gain word to 2048.
            record = d + QByteArray(4, '\0');
            for (int at : SeamGainOffsets) {
                record[at] = char(0x00);
                record[at + 1] = char(0x08);
            }
        }
        for (int at : SeamGainOffsets) {
            // A stored 1024 times a restore word of 3072 gives 1024 * 3072 / 2048 = 1536. The
            // result is rounded and capped at 65535 so that it cannot wrap around in 16 bits.
            const double product = std::round(double(seamWord(record, at)) * seamWord(d, at) / 2048.0);
            const quint16 word = quint16(qBound(0.0, product, 65535.0));
            record[at] = char(word & 0xFF);
            record[at + 1] = char(word >> 8);
        }
        records.insert(area, record);
        return;
    }
    // The mode is the top four bits of the word at byte 42: 0xF000 gives 0xF, 0x5000 gives 5.
    const int mode = seamWord(d, 42) >> 12;
    if (mode == 0xF) {
        // Dest and port must match exactly, while card 0xFFFF reaches every card on that port. The
        // area named in the record plays no part.
        for (auto it = m_seamRecords.begin(); it != m_seamRecords.end(); ++it) {
            const quint64 key = it.key();
            if (quint8(key >> 32) == f.dest && quint8(key >> 16) == f.port
                && (f.card == 0xFFFF || quint16(key) == f.card))
                it.value().clear();
        }
        return;
    }
    records.insert(area, d);
}

QMap<QString, QByteArray> SimEngine::seamRecords(quint8 dest, quint8 port, quint16 card) const
{
    QMutexLocker locker(&m_lock);
    return m_seamRecords.value(seamCardKey(dest, port, card));
}

QMap<QString, SeamGains> SimEngine::seamGains(quint8 dest, quint8 port, quint16 card) const
{
    QMap<QString, SeamGains> gains;
    // seamRecords() locks and returns a copy, so the loop needs no lock of its own. Stored records
    // have 45 bytes, which keeps the offsets in range.
    const QMap<QString, QByteArray> records = seamRecords(dest, port, card);
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        SeamGains g;
        for (int i = 0; i < 3; ++i)
            g.words[i] = seamWord(it.value(), SeamGainOffsets[i]);
        gains.insert(it.key(), g);
    }
    return gains;
}

// Takes the bytes by value because some faults alter them. The first switch changes the content,
// the steps after it decide when and in how many parts it goes out.
void SimEngine::sendReply(int stream, QByteArray bytes, const SimFault &fault)
{
    switch (fault.kind) {
    case SimFault::BadChecksum:
        // Raises the low byte of the sum by one; 0xFF wraps to 0x00 without a carry, which still
        // makes the sum wrong.
        bytes[bytes.size() - 2] = char(quint8(bytes.at(bytes.size() - 2)) + 1);
        break;
    case SimFault::Garbage:
        bytes.prepend(QByteArray(qMax(1, fault.value), '\x13'));
        break;
    case SimFault::Duplicate:
        // Both copies leave in a single signal, back to back.
        bytes.append(bytes);
        break;
    default:
        break;
    }
    if (fault.kind == SimFault::Hold) {
        QMutexLocker locker(&m_lock);
        m_held.append({stream, bytes});
        return;
    }
    if (fault.kind == SimFault::Delay) {
        // With the engine as context object, the timer fires on its thread and is dropped if the
        // engine is destroyed first.
        QTimer::singleShot(fault.value, this, [this, stream, bytes] { emit reply(stream, bytes); });
        return;
    }
    if (fault.kind == SimFault::Split && fault.value > 1) {
        const int pieces = qMin(fault.value, bytes.size());
        // Rounded up, so the last piece may be shorter: 20 bytes in 3 pieces go as 7, 7 and 6.
        // There can also be fewer pieces than asked for: 8 pieces of 20 bytes give size 3 and thus
        // 7 pieces.
        const int size = (bytes.size() + pieces - 1) / pieces;
        for (int i = 0; i * size < bytes.size(); ++i) {
            const QByteArray piece = bytes.mid(i * size, size);
            if (i == 0)
                emit reply(stream, piece);
            else
                QTimer::singleShot(2 * i, this, [this, stream, piece] { emit reply(stream, piece); });
        }
        return;
    }
    emit reply(stream, bytes);
}
