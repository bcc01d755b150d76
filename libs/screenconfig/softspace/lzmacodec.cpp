#include "lzmacodec.h"

#include "screenconfiglog.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QMutexLocker>

#include <lzma.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {

#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
// The match finder of a 16 MiB dictionary clears a 32 MiB hash table and
// walks it at random. In small pages, first touching it costs hundreds of
// milliseconds of page faults; in huge pages a handful, and fewer TLB misses.
constexpr size_t LargeBlock = size_t(4) << 20;
constexpr size_t BlockHead = 16; // keeps the malloc alignment

void *encoderAlloc(void *, size_t count, size_t size)
{
    if (size != 0 && count > (SIZE_MAX - BlockHead) / size)
        return nullptr;
    const size_t bytes = count * size;
    char *block = nullptr;
    size_t mapped = 0;
    if (bytes >= LargeBlock) {
        mapped = bytes + BlockHead;
        void *map = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (map == MAP_FAILED)
            return nullptr;
        madvise(map, mapped, MADV_HUGEPAGE);
        block = static_cast<char *>(map);
    } else {
        block = static_cast<char *>(malloc(bytes + BlockHead));
        if (!block)
            return nullptr;
    }
    *reinterpret_cast<size_t *>(block) = mapped;
    return block + BlockHead;
}

void encoderFree(void *, void *address)
{
    if (!address)
        return;
    char *block = static_cast<char *>(address) - BlockHead;
    const size_t mapped = *reinterpret_cast<size_t *>(block);
    if (mapped)
        munmap(block, mapped);
    else
        free(block);
}

const lzma_allocator EncoderAllocator{&encoderAlloc, &encoderFree, nullptr};
const lzma_allocator *encoderAllocator()
{
    return &EncoderAllocator;
}
#else
const lzma_allocator *encoderAllocator()
{
    return nullptr;
}
#endif

// A 16 MiB dictionary makes each fresh encoder map and clear some 160 MiB;
// one encoder kept per thread is set up again with its memory in place.
// liblzma resets all coder state on each init, so the output is the same.
struct ReusedEncoder
{
    lzma_stream stream = LZMA_STREAM_INIT;
    ~ReusedEncoder() { lzma_end(&stream); }
};

// One decoder kept per thread, set up again for each file with its
// dictionary in place when the size matches. Dictionaries above this size
// are made for the file and freed with it.
constexpr qint64 KeptDictionaryBytes = qint64(16) << 20;
struct ReusedDecoder
{
    lzma_stream stream = LZMA_STREAM_INIT;
    ~ReusedDecoder() { lzma_end(&stream); }
};

// The last results, by source. A screen sent again brings the same texts,
// and the parameters never change: the encoder would give the same bytes
// again, at the cost of a full pass and a reset of its 32 MiB table. A
// source is known by its size and SHA-256 digest, not kept: the cards' texts
// of a big project are tens of megabytes, their packed bytes a few hundred
// kilobytes.
class PackedCache
{
public:
    static QByteArray keyOf(const QByteArray &source)
    {
        return QCryptographicHash::hash(source, QCryptographicHash::Sha256);
    }

    bool find(const QByteArray &key, int size, QByteArray *packed, QByteArray *props)
    {
        QMutexLocker locker(&m_lock);
        for (Entry &e : m_entries) {
            if (e.size == size && e.key == key) {
                e.used = ++m_tick;
                m_hits.fetch_add(1);
                *packed = e.packed;
                *props = e.props;
                return true;
            }
        }
        return false;
    }

    void insert(const QByteArray &key, int size, const QByteArray &packed, const QByteArray &props)
    {
        Entry entry{key, tight(packed), props, size, 0};
        QMutexLocker locker(&m_lock);
        for (const Entry &e : m_entries)
            if (e.size == size && e.key == key)
                return;
        entry.used = ++m_tick;
        m_entries.push_back(entry);
        m_held += entry.packed.size();
        while (m_entries.size() > MaxEntries || m_held > MaxPackedBytes) {
            auto oldest = m_entries.begin();
            for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
                if (it->used < oldest->used)
                    oldest = it;
            m_held -= oldest->packed.size();
            m_entries.erase(oldest);
        }
    }

    void clear()
    {
        QMutexLocker locker(&m_lock);
        m_entries.clear();
        m_held = 0;
    }

    quint64 hits() const { return m_hits.load(); }

private:
    // A grown or shrunk array may hold far more than its size.
    static QByteArray tight(const QByteArray &bytes)
    {
        if (bytes.capacity() <= bytes.size() + bytes.size() / 8)
            return bytes;
        return QByteArray(bytes.constData(), bytes.size());
    }

    // Two texts per sending card (its file and its file table) for a few
    // dozen cards.
    static constexpr size_t MaxEntries = 64;
    static constexpr qint64 MaxPackedBytes = qint64(16) << 20;

    struct Entry
    {
        QByteArray key;
        QByteArray packed;
        QByteArray props;
        int size;
        quint64 used;
    };
    QMutex m_lock;
    std::vector<Entry> m_entries;
    qint64 m_held = 0;
    quint64 m_tick = 0;
    std::atomic<quint64> m_hits{0};
};

PackedCache &packedCache()
{
    static PackedCache cache;
    return cache;
}

bool compressFresh(const QByteArray &source, QByteArray *target, QByteArray *props)
{
    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, 5))
        return false;
    options.dict_size = 1u << 24;
    options.lc = 3;
    options.lp = 0;
    options.pb = 2;
    options.nice_len = 32;
    // A known size lets the encoder leave out the end marker.
    options.ext_flags = 0;
    options.ext_size_low = quint32(quint64(source.size()) & 0xFFFFFFFFu);
    options.ext_size_high = quint32(quint64(source.size()) >> 32);

    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    uint8_t propBytes[5] = {};
    if (lzma_properties_encode(&filters[0], propBytes) != LZMA_OK)
        return false;

    thread_local ReusedEncoder encoder;
    lzma_stream &stream = encoder.stream;
    stream.allocator = encoderAllocator();
    if (lzma_raw_encoder(&stream, filters) != LZMA_OK) {
        lzma_end(&stream);
        stream = LZMA_STREAM_INIT;
        qCWarning(lcScreenConfig) << "LZMA encoder cannot start";
        return false;
    }
    QByteArray out;
    out.resize(int(qMin<qint64>(qint64(source.size()) + source.size() / 2 + 1024, 0x7FFFFFF0)));
    stream.next_in = reinterpret_cast<const uint8_t *>(source.constData());
    stream.avail_in = size_t(source.size());
    size_t produced = 0;
    lzma_ret ret = LZMA_OK;
    for (;;) {
        if (produced == size_t(out.size())) {
            if (out.size() > 0x3FFFFFF0) {
                ret = LZMA_MEM_ERROR;
                break;
            }
            out.resize(out.size() * 2);
        }
        stream.next_out = reinterpret_cast<uint8_t *>(out.data()) + produced;
        stream.avail_out = size_t(out.size()) - produced;
        ret = lzma_code(&stream, LZMA_FINISH);
        produced = size_t(out.size()) - stream.avail_out;
        if (ret != LZMA_OK)
            break;
    }
    if (ret != LZMA_STREAM_END) {
        // A failed run leaves nothing half done for the next one.
        lzma_end(&stream);
        stream = LZMA_STREAM_INIT;
        qCWarning(lcScreenConfig) << "LZMA compression failed" << int(ret);
        return false;
    }
    out.resize(int(produced));
    *target = out;
    *props = QByteArray(reinterpret_cast<const char *>(propBytes), 5);
    return true;
}

} // namespace

namespace LzmaCodec {

bool compress(const QByteArray &source, QByteArray *target, QByteArray *props)
{
    if (!target || !props)
        return false;
    const QByteArray key = PackedCache::keyOf(source);
    QByteArray packed, packedProps;
    if (!packedCache().find(key, source.size(), &packed, &packedProps)) {
        if (!compressFresh(source, &packed, &packedProps))
            return false;
        packedCache().insert(key, source.size(), packed, packedProps);
    }
    *target = packed;
    *props = packedProps;
    return true;
}

void clearCache()
{
    packedCache().clear();
}

quint64 cacheHits()
{
    return packedCache().hits();
}

void warmUp()
{
    // The first run maps the tables; the second clears the hash table in
    // full and fills as much of the tree and window as a card's text of
    // some thousand records does. Text of that kind compresses quickly.
    QByteArray text;
    text.reserve((1 << 20) + 64);
    for (int i = 0; text.size() < (1 << 20); ++i)
        text += "{\"ConnectID\":" + QByteArray::number(i % 250) + ",\"XPos\":" + QByteArray::number(i % 25 * 32)
            + ",\"YPos\":" + QByteArray::number(i / 25 % 10 * 32) + ",\"Width\":32},";
    QByteArray target, props;
    compressFresh(QByteArray(1, 'x'), &target, &props);
    compressFresh(text, &target, &props);
}

bool decompress(const QByteArray &source, QByteArray *target, qint64 targetLength, const QByteArray &props)
{
    if (!target || props.size() != 5 || targetLength < 0 || targetLength > 0x7FFFFFF0)
        return false;
    lzma_filter filter{LZMA_FILTER_LZMA1EXT, nullptr};
    if (lzma_properties_decode(&filter, nullptr, reinterpret_cast<const uint8_t *>(props.constData()), 5)
        != LZMA_OK)
        return false;
    auto *options = static_cast<lzma_options_lzma *>(filter.options);
    // Streams that do end with a marker after the known size are read as well.
    options->ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    options->ext_size_low = quint32(quint64(targetLength) & 0xFFFFFFFFu);
    options->ext_size_high = quint32(quint64(targetLength) >> 32);
    // The decoder's dictionary need not exceed the output; the property
    // bytes come from the card and may ask for up to 4 GiB. Any dictionary
    // that holds the whole output decodes it alike: it is rounded up to a
    // power of two, so that the next file of about the same size finds the
    // kept decoder's dictionary in place instead of a fresh one of some
    // hundred kilobytes made and freed (each a pass over the heap's free
    // small blocks after a model of thousands of records was let go).
    const qint64 needed = qMin<qint64>(options->dict_size, qMax<qint64>(targetLength, LZMA_DICT_SIZE_MIN));
    qint64 rounded = LZMA_DICT_SIZE_MIN;
    while (rounded < needed)
        rounded *= 2;
    const bool keep = rounded <= KeptDictionaryBytes;
    options->dict_size = quint32(keep ? rounded : needed);
    lzma_filter filters[2] = {filter, {LZMA_VLI_UNKNOWN, nullptr}};

    thread_local ReusedDecoder kept;
    ReusedDecoder fresh;
    lzma_stream &stream = keep ? kept.stream : fresh.stream;
    lzma_ret ret = lzma_raw_decoder(&stream, filters);
    free(filter.options);
    if (ret != LZMA_OK) {
        lzma_end(&stream);
        stream = LZMA_STREAM_INIT;
        return false;
    }
    QByteArray out;
    out.resize(int(targetLength));
    stream.next_in = reinterpret_cast<const uint8_t *>(source.constData());
    stream.avail_in = size_t(source.size());
    stream.next_out = reinterpret_cast<uint8_t *>(out.data());
    stream.avail_out = size_t(out.size());
    ret = lzma_code(&stream, LZMA_FINISH);
    const size_t produced = size_t(out.size()) - stream.avail_out;
    // The kept decoder holds on to its dictionary; the stream's buffers are
    // the caller's and are forgotten.
    stream.next_in = nullptr;
    stream.avail_in = 0;
    stream.next_out = nullptr;
    stream.avail_out = 0;
    if (ret != LZMA_STREAM_END || qint64(produced) != targetLength) {
        // A failed run leaves nothing half done for the next one.
        lzma_end(&stream);
        stream = LZMA_STREAM_INIT;
        qCWarning(lcScreenConfig) << "LZMA decompression failed" << int(ret) << produced << targetLength;
        return false;
    }
    *target = out;
    return true;
}

} // namespace LzmaCodec
