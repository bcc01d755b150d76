#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>

// One request frame as the simulated controller received it.
struct SimFrame
{
    int stream = 0;
    quint8 ack = 0;
    quint8 serial = 0;
    quint8 src = 0;
    quint8 dest = 0;
    quint8 deviceType = 0;
    quint8 port = 0;
    quint16 card = 0;
    quint8 op = 0;
    quint8 reserved = 0;
    quint32 address = 0;
    int length = 0;       // the length field: wanted bytes of a read, data bytes of a write
    QByteArray data;      // data of a write
    bool answered = false;
    qint64 receivedNs = 0; // steady clock when the frame was complete, for timing
};

// A misbehaviour for the next frame(s) or for every frame.
struct SimFault
{
    enum Kind {
        None,
        Delay,          // value: milliseconds before the reply goes out
        Refuse,         // value: the non-zero acknowledgement code
        Silent,         // no reply
        BadChecksum,    // the reply's check sum is off by one
        Split,          // value: number of pieces, sent 2 ms apart
        Garbage,        // value: bytes of garbage before the reply
        WrongLength,    // value: added to the reply's data length (may be negative)
        Duplicate,      // the reply goes out twice
        DropConnection, // the connection is closed instead of a reply
        Hold,           // the reply, made as the request came, waits for releaseHeld()
    };
    Kind kind = None;
    int value = 0;
};

// The three gain words of a seam area record (bytes 9, 19 and 29, one per
// colour; 2048 is 1.0).
struct SeamGains
{
    std::array<quint16, 3> words{{2048, 2048, 2048}};
    static SeamGains all(quint16 word) { return SeamGains{{{word, word, word}}}; }
    bool operator==(const SeamGains &o) const { return words == o.words; }
    bool operator!=(const SeamGains &o) const { return words != o.words; }
    // "w" when the three agree, else "w1/w2/w3".
    QString text() const
    {
        if (words[0] == words[1] && words[1] == words[2])
            return QString::number(words[0]);
        return QStringLiteral("%1/%2/%3").arg(words[0]).arg(words[1]).arg(words[2]);
    }
};

inline char *toString(const SeamGains &gains)
{
    return qstrdup(gains.text().toUtf8().constData());
}

// The protocol engine of the simulated controller: parses request frames
// from byte streams, keeps a sparse register memory and builds the replies.
// Configuration and the frame log may be used from any thread; streams are
// fed on the engine's own thread.
class SimEngine : public QObject
{
    Q_OBJECT
public:
    static constexpr quint32 ArrangeAddress = 0x01000000;
    static constexpr quint32 ModelAddress = 0x00000002;
    static constexpr quint32 SerialAddress = 0x00000016;
    static constexpr quint32 PartSizeAddress = 0x00000006;

    explicit SimEngine(QObject *parent = nullptr);
    ~SimEngine() override;

    int openStream();
    void closeStream(int stream);
    void feed(int stream, const QByteArray &bytes);

    // Devices 0 .. count-1 answer the probe registers with `modelId`, an
    // 8-byte serial (bytes 00 0A FF 10 20 30 40 5B with the last byte plus
    // the index) and part size `partSize`; devices from `count` on refuse
    // every device-type-0 request with acknowledgement 1, which ends a
    // cascade walk at once.
    void setCascade(int count, quint16 modelId, int partSize = 1024);
    void setDeviceSerial(int index, const QByteArray &eightBytes);
    void setMemory(quint8 deviceType, quint8 dest, quint8 port, quint16 card, quint32 address,
                   const QByteArray &bytes);
    QByteArray memory(quint8 deviceType, quint8 dest, quint8 port, quint16 card, quint32 address,
                      int length) const;
    // Forgets every register written and every seam area gain, as a card
    // fresh from the factory; the cascade and receiving cards stay as set
    // and their probe registers are written again.
    void clearMemory();
    // The bytes the simulated register memory takes, for measurements.
    qint64 memoryBytes() const;
    // Seam areas of a receiving card as its area register (0x01000024)
    // leaves them, by area "x,y wxh": an area record (45 bytes) with mode 5
    // is kept whole for its area, one with mode 0xF clears every area of the
    // cards it reaches, a restore record (41 bytes) multiplies each gain
    // word of its area by the word at the same place in it (2048 is 1.0).
    static constexpr quint32 SeamAreaAddress = 0x01000024;
    // The 45-byte record each area holds.
    QMap<QString, QByteArray> seamRecords(quint8 dest, quint8 port, quint16 card) const;
    // Of each record, its three gain words.
    QMap<QString, SeamGains> seamGains(quint8 dest, quint8 port, quint16 card) const;
    // Receiving cards behind sending card `dest`: once any count is set for a
    // sending card, its port `port` has `count` cards (ports not set: none),
    // and a device-type-1 request to a card beyond them (except 0xFFFF) is
    // refused with acknowledgement 1, which ends a card walk on that port.
    void setReceiverCards(quint8 dest, quint8 port, int count);
    // Whether receiving card `card` behind output `port` of sending card
    // `dest` answers, by the counts above.
    bool hasReceiverCard(quint8 dest, quint8 port, quint16 card) const;
    // Writes to these addresses get no reply (the address-arranging write is one).
    void setSilentWrite(quint32 address, bool silent);
    // Called on the engine's thread after each accepted write has reached the
    // memory, so that a profile can make one register depend on another.
    using WriteObserver = std::function<void(const SimFrame &)>;
    void addWriteObserver(const WriteObserver &observer);
    // Asked on the engine's thread, newest first, before a read is served
    // from memory; a provider that returns true supplies the reply data
    // itself (a register that streams, or one whose value changes as it is read).
    using ReadProvider = std::function<bool(const SimFrame &, QByteArray *)>;
    void addReadProvider(const ReadProvider &provider);

    // The next `count` frames misbehave as told, in order of injection.
    void injectFault(const SimFault &fault, int count = 1);
    // The next `count` frames at `address` (the first address of a request
    // part) with op code `op` (0 read, 1 write, -1 either) misbehave as told;
    // other frames pass untouched and do not count. These come before the
    // faults of injectFault().
    void injectFaultAt(quint32 address, int op, const SimFault &fault, int count = 1);
    // Every frame misbehaves as told (None clears it).
    void setPersistentFault(const SimFault &fault);
    void clearFaults();
    // Replies kept back by Hold faults, and sending them on in their order
    // (from any thread).
    int heldReplies() const;
    void releaseHeld();

    QList<SimFrame> frames() const;
    int frameCount() const;
    int badFrames() const;
    void clearLog();

    // The reply bytes the engine would send for one request frame (no faults).
    static QByteArray buildReply(const SimFrame &request, quint8 ack, const QByteArray &data);
    static quint16 checksum(const QByteArray &bytes, int first, int count);

signals:
    void reply(int stream, const QByteArray &bytes);
    void dropStream(int stream);
    void frameReceived(const SimFrame &frame);

private:
    // Memory is kept in pages: byte-wise maps made long writes crawl.
    static constexpr quint32 PageBits = 12;
    static constexpr quint32 PageSize = 1u << PageBits;
    struct Key
    {
        quint8 deviceType;
        quint8 dest;
        quint8 port;
        quint16 card;
        quint32 address; // page number: register address >> PageBits
        bool operator==(const Key &o) const
        {
            return deviceType == o.deviceType && dest == o.dest && port == o.port && card == o.card
                && address == o.address;
        }
    };
    friend uint qHash(const Key &key, uint seed);
    struct KeyHash
    {
        size_t operator()(const Key &key) const { return qHash(key, 0); }
    };
    // Which write set each byte (0: never written), so that the latest of an
    // addressed and a broadcast write wins.
    struct Page
    {
        std::array<quint8, PageSize> value{};
        std::array<quint64, PageSize> sequence{};
    };

    void handleFrame(int stream, const QByteArray &frame);
    void takeSeamArea(const SimFrame &f);
    void sendReply(int stream, QByteArray bytes, const SimFault &fault);

    mutable QMutex m_lock;
    QHash<int, QByteArray> m_streams;
    int m_nextStream = 1;
    std::unordered_map<Key, std::unique_ptr<Page>, KeyHash> m_memory;
    quint64 m_sequence = 0;
    QSet<quint32> m_silentWrites;
    QList<WriteObserver> m_writeObservers;
    QList<ReadProvider> m_readProviders;
    int m_cascadeCount = 0;
    QHash<quint16, int> m_receiverCards; // (dest << 8 | port) -> cards
    QSet<quint8> m_receiverDests;
    QList<SimFault> m_faults;
    struct AddressedFault
    {
        quint32 address;
        int op;
        SimFault fault;
    };
    QList<AddressedFault> m_addressedFaults;
    SimFault m_persistent;
    QList<QPair<int, QByteArray>> m_held;
    QList<SimFrame> m_log;
    QHash<quint64, QMap<QString, QByteArray>> m_seamRecords; // dest << 32 | port << 16 | card
    int m_badFrames = 0;
};

Q_DECLARE_METATYPE(SimFrame)
