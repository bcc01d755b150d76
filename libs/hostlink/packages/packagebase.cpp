#include "packagebase.h"

#include "videocontroldataconversion.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QEvent>
#include <QStringList>

#include <array>
#include <atomic>
#include <cstring>
#include <exception>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <tmmintrin.h>
#endif

namespace {

QAtomicInteger<quint32> g_serialCounter(0);

// By name too: a completion queued to a receiver in another thread copies it.
const int g_completedReplyType = qRegisterMetaType<CompletedReply>("CompletedReply");

struct CommResultName { CommResults value; const char *text; };
struct PackResultName { PackageResults value; const char *text; };

const CommResultName kCommNames[] = {
    {CommResults::pending, "pending"},
    {CommResults::ok, "ok"},
    {CommResults::crcErr, "crcErr"},
    {CommResults::lengthErr, "lengthErr"},
    {CommResults::portErr, "portErr"},
    {CommResults::timeout, "timeout"},
    {CommResults::codeErr, "codeErr"},
    {CommResults::forcedCancel, "forcedCancel"},
};

const PackResultName kPackNames[] = {
    {PackageResults::ok, "ok"},
    {PackageResults::fileErr, "fileErr"},
    {PackageResults::memErr, "memErr"},
    {PackageResults::fileDeleteErr, "fileDeleteErr"},
    {PackageResults::directoryCreateErr, "directoryCreateErr"},
    {PackageResults::invalidPort, "invalidPort"},
    {PackageResults::parseFailure, "parseFailure"},
    {PackageResults::messageDisconnect, "messageDisconnect"},
    {PackageResults::forceCancel, "forceCancel"},
    {PackageResults::sendError, "sendError"},
    {PackageResults::parsePackAddrFailure, "parsePackAddrFailure"},
    {PackageResults::failure, "failure"},
    {PackageResults::disConnect, "disConnect"},
    {PackageResults::fileNoExist, "fileNoExist"},
    {PackageResults::fileReadFailure, "fileReadFailure"},
    {PackageResults::fileCreatFailure, "fileCreatFailure"},
    {PackageResults::fileWriteFailure, "fileWriteFailure"},
    {PackageResults::deviceSpaceNoEnough, "deviceSpaceNoEnough"},
    {PackageResults::cancelWait, "cancelWait"},
    {PackageResults::cancel, "cancel"},
    {PackageResults::abort, "abort"},
    {PackageResults::timeOut, "timeOut"},
};

const QLatin1String kSlash("/");
const QLatin1String kComma(",");
const QLatin1String kSlashEscape("#*#");
const QLatin1String kCommaEscape("*#*");

// Writes `text` as UTF-8 behind a little-endian length of `lengthBytes`.
void appendText(QByteArray *bytes, const QString &text, int lengthBytes)
{
    const QByteArray utf8 = text.toUtf8();
    int pos = bytes->size();
    bytes->resize(pos + lengthBytes);
    VideoControlDataConversion::SetBytesFromInt(bytes, pos, lengthBytes, utf8.size(), &pos);
    bytes->append(utf8);
}

} // namespace

QPartInfo::QPartInfo(QObject *parent) : QObject(parent) {}
QPartInfo::~QPartInfo() = default;
AddressMapping::~AddressMapping() = default;

PackageBase::PackageBase() = default;

PackageBase::PackageBase(const QString &portName, quint8 ackCode, quint8 scrAddr, quint8 desAddr,
                         quint8 deviceType, quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr,
                         quint16 lowAddr, PackTypes packType, quint8 reserved2, int timeout,
                         const QString &tag, CommResults commResult)
    : m_ackCode(ackCode)
    , m_commResult(commResult)
    , m_desAddr(desAddr)
    , m_deviceType(deviceType)
    , m_highAddr(highAddr)
    , m_lowAddr(lowAddr)
    , m_packageType(packType)
    , m_portAddr(portAddr)
    , m_portName(portName)
    , m_reserved2(reserved2)
    , m_scanBoardAddr(scanBoardAddr)
    , m_scrAddr(scrAddr)
    , m_serialNum(takeSerialNumber())
    , m_tag(tag)
    , m_timeout(timeout)
{
}

PackageBase::PackageBase(const PackageBase &other)
    : QObject()
{
    copyFields(other);
}

PackageBase &PackageBase::operator=(const PackageBase &other)
{
    if (this != &other)
        copyFields(other);
    return *this;
}

PackageBase::~PackageBase()
{
    if (m_linkHolder)
        m_linkHolder->packageGone(this);
}

void PackageBase::copyFields(const PackageBase &other)
{
    m_ackCode = other.m_ackCode;
    m_commResult = other.m_commResult;
    m_curPartIndex = other.m_curPartIndex;
    m_desAddr = other.m_desAddr;
    m_deviceType = other.m_deviceType;
    m_highAddr = other.m_highAddr;
    m_lowAddr = other.m_lowAddr;
    m_maxPartSize = other.m_maxPartSize;
    m_packResult = other.m_packResult;
    m_packageType = other.m_packageType;
    m_partCount = other.m_partCount;
    m_portAddr = other.m_portAddr;
    m_portName = other.m_portName;
    m_reserved2 = other.m_reserved2;
    m_scanBoardAddr = other.m_scanBoardAddr;
    m_scrAddr = other.m_scrAddr;
    m_serialNum = other.m_serialNum;
    m_tag = other.m_tag;
    m_userToken = other.m_userToken;
    m_timeout = other.m_timeout;
}

unsigned PackageBase::takeSerialNumber()
{
    for (;;) {
        quint32 current = g_serialCounter.loadAcquire();
        const quint32 next = (current >= 0x7FFFFFFFu ? 0u : current) + 1u;
        if (g_serialCounter.testAndSetOrdered(current, next))
            return next;
    }
}

void PackageBase::setSerialCounter(unsigned value)
{
    g_serialCounter.storeRelease(value);
}

bool PackageBase::isPackageSuccess() const
{
    return m_commResult == CommResults::ok && m_packResult == PackageResults::ok && m_ackCode == 0;
}

QString PackageBase::GetCommResultsToStr(CommResults result)
{
    for (const auto &entry : kCommNames) {
        if (entry.value == result)
            return QString::fromLatin1(entry.text);
    }
    return QString();
}

QString PackageBase::GetPackageResultsToStr(PackageResults result)
{
    for (const auto &entry : kPackNames) {
        if (entry.value == result)
            return QString::fromLatin1(entry.text);
    }
    return QString();
}

CommResults PackageBase::GetCommResults(const QString &text)
{
    for (const auto &entry : kCommNames) {
        if (text == QLatin1String(entry.text))
            return entry.value;
    }
    return CommResults::ok;
}

PackageResults PackageBase::GetPackageResultsStr(const QString &text)
{
    for (const auto &entry : kPackNames) {
        if (text == QLatin1String(entry.text))
            return entry.value;
    }
    return PackageResults::ok;
}

int PackageBase::partCountFor(qint64 total, int partSize)
{
    if (partSize <= 0 || total <= 0)
        return 0;
    return int((total + partSize - 1) / partSize);
}

bool PackageBase::getPartInfo(QPartInfo *part)
{
    if (!part)
        return false;
    const int partSize = m_maxPartSize;
    const quint32 step = partSize > 0 ? quint32(partSize) : 0u;
    const quint32 partAddress = address() + quint32(part->partIndex) * step;
    part->highAddr = int(partAddress >> 16);
    part->lowAddr = int(partAddress & 0xFFFF);
    part->length = 0;
    // A text may carry any part size; without a positive one there are no parts.
    if (partSize <= 0)
        return false;
    qint64 total = 0;
    try {
        total = getPackageDataLength();
    } catch (...) {
        return false;
    }
    if (partCountFollowsPartSize())
        m_partCount = partCountFor(total, partSize);
    if (part->partIndex == m_partCount - 1)
        part->length = int(total - qint64(part->partIndex) * partSize);
    else
        part->length = partSize;
    return true;
}

struct CompletedReply::Holder
{
    PackageBase *reply;
    std::atomic<bool> taken;
    std::atomic<int> refs{1};
};

CompletedReply::CompletedReply(PackageBase *reply) : m_reply(reply) {}

void CompletedReply::share() const
{
    if (m_shared || !m_reply)
        return;
    m_shared = new Holder{m_reply, {m_taken}};
    m_reply = nullptr;
}

CompletedReply::CompletedReply(const CompletedReply &other)
{
    other.share();
    m_shared = other.m_shared;
    if (m_shared)
        m_shared->refs.fetch_add(1, std::memory_order_relaxed);
}

CompletedReply &CompletedReply::operator=(const CompletedReply &other)
{
    if (this != &other) {
        CompletedReply copy(other);
        std::swap(m_reply, copy.m_reply);
        std::swap(m_taken, copy.m_taken);
        std::swap(m_shared, copy.m_shared);
    }
    return *this;
}

CompletedReply::~CompletedReply()
{
    if (m_shared) {
        if (m_shared->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            if (!m_shared->taken.load())
                PackageBase::clear(m_shared->reply);
            delete m_shared;
        }
    } else if (m_reply && !m_taken) {
        PackageBase::clear(m_reply);
    }
}

CompletedReply::operator PackageBase *() const
{
    if (m_shared) {
        m_shared->taken.store(true);
        return m_shared->reply;
    }
    m_taken = true;
    return m_reply;
}

PackageBase *CompletedReply::peek() const
{
    return m_shared ? m_shared->reply : m_reply;
}

bool CompletedReply::taken() const
{
    return m_shared ? m_shared->taken.load() : m_reply && m_taken;
}

namespace {

// A completion on its way to the package's own thread; owns the reply until
// it is delivered.
class CompletionEvent : public QEvent
{
public:
    static QEvent::Type kind()
    {
        static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

    CompletionEvent(void *sender, PackageBase *reply, PackageBase::CompletionDelivery deliver)
        : QEvent(kind())
        , m_sender(sender)
        , m_reply(reply)
        , m_deliver(deliver)
    {
    }
    ~CompletionEvent() override { PackageBase::clear(m_reply); }

    void deliver(PackageBase *package)
    {
        PackageBase *reply = m_reply;
        m_reply = nullptr;
        m_deliver(m_sender, package, reply);
    }

private:
    void *const m_sender;
    PackageBase *m_reply;
    const PackageBase::CompletionDelivery m_deliver;
};

} // namespace

void PackageBase::postCompletion(PackageBase *package, void *sender, PackageBase *reply, CompletionDelivery deliver)
{
    QCoreApplication::postEvent(package, new CompletionEvent(sender, reply, deliver));
}

bool PackageBase::event(QEvent *e)
{
    if (e->type() == CompletionEvent::kind()) {
        // May delete this package: nothing after.
        static_cast<CompletionEvent *>(e)->deliver(this);
        return true;
    }
    return QObject::event(e);
}

void PackageBase::clear(PackageBase *package)
{
    // Deleting it ends its connections, also while one of its signals is
    // being delivered: no receiver is called after this.
    delete package;
}

// ---- text form -------------------------------------------------------------

QString PackageBase::escapePortName(const QString &name)
{
    // Most names have nothing to escape: no scans and copies for them.
    if (!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char(',')))
        return name;
    QString text = name;
    text.replace(kSlash, kSlashEscape);
    text.replace(kComma, kCommaEscape);
    return text;
}

QString PackageBase::unescapePortName(const QString &text)
{
    if (!text.contains(QLatin1Char('#')))
        return text;
    QString name = text;
    name.replace(kCommaEscape, kComma);
    name.replace(kSlashEscape, kSlash);
    return name;
}

PackageFields::PackageFields(const QString &text) : m_text(text)
{
    const QStringView all(m_text);
    int start = 0;
    for (;;) {
        const qsizetype comma = all.indexOf(QLatin1Char(','), start);
        const int end = comma < 0 ? int(all.size()) : int(comma);
        m_bounds.append(Bound{start, end - start});
        if (comma < 0)
            break;
        start = end + 1;
    }
}

PackageFields PackageBase::splitFields(const QString &text)
{
    // Every level of a package's parse chain asks again for the same text's
    // fields: the last text's are kept on this thread, long ones too (a
    // write's text is a megabyte, scanned once per level otherwise). They
    // hold the text, so the same data means the same, unchanged text.
    thread_local PackageFields last{QString()};
    if (!last.holds(text))
        last = PackageFields(text);
    return last;
}

namespace {
// Reads a field of plain digits (all the link writes) without a string of
// its own; false for anything else, or for more digits than `maxDigits`.
bool readPlainDigits(QStringView digits, int maxDigits, quint64 *value)
{
    if (digits.isEmpty() || digits.size() > maxDigits)
        return false;
    quint64 result = 0;
    for (const QChar c : digits) {
        const unsigned digit = unsigned(c.unicode()) - '0';
        if (digit > 9)
            return false;
        result = result * 10 + digit;
    }
    *value = result;
    return true;
}
} // namespace

// Anything but plain digits goes through QString's reading, whose results stand.
quint64 PackageBase::fieldToUnsigned(QStringView field)
{
    quint64 value = 0;
    if (readPlainDigits(field, 19, &value)) // 19 digits cannot overflow
        return value;
    bool ok = false;
    value = QString::fromRawData(field.data(), int(field.size())).toULongLong(&ok);
    return ok ? value : 0;
}

qint64 PackageBase::fieldToSigned(QStringView field)
{
    const bool negative = field.startsWith(QLatin1Char('-'));
    quint64 magnitude = 0;
    if (readPlainDigits(negative ? field.mid(1) : field, 18, &magnitude)) // 18 digits cannot overflow
        return negative ? -qint64(magnitude) : qint64(magnitude);
    bool ok = false;
    const qint64 value = QString::fromRawData(field.data(), int(field.size())).toLongLong(&ok);
    return ok ? value : 0;
}

namespace {

// Each byte's decimal piece with its '/', as one store of up to four units
// of which only the piece's own are kept.
template <typename Store>
struct DataPiece
{
    Store units;
    int length; // with the '/'
};

template <typename Store, typename Unit>
const std::array<DataPiece<Store>, 256> &dataPieces()
{
    static const auto table = [] {
        std::array<DataPiece<Store>, 256> pieces{};
        for (int b = 0; b < 256; ++b) {
            Unit units[4] = {0, 0, 0, 0};
            int n = 0;
            if (b >= 100)
                units[n++] = Unit('0' + b / 100);
            if (b >= 10)
                units[n++] = Unit('0' + (b / 10) % 10);
            units[n++] = Unit('0' + b % 10);
            units[n++] = Unit('/');
            static_assert(sizeof units == sizeof(Store), "four units in one store");
            std::memcpy(&pieces[size_t(b)].units, units, sizeof units);
            pieces[size_t(b)].length = n;
        }
        return pieces;
    }();
    return table;
}

// Writes the pieces of `count` bytes at `out`, which has room for four units
// per byte; returns the end, without a '/' after the last piece.
template <typename Store, typename Unit>
Unit *writeDataPieces(Unit *out, const quint8 *bytes, int count)
{
    const auto &pieces = dataPieces<Store, Unit>();
    for (int i = 0; i < count; ++i) {
        const DataPiece<Store> &piece = pieces[bytes[i]];
        std::memcpy(static_cast<void *>(out), &piece.units, sizeof piece.units);
        out += piece.length;
    }
    return out - 1;
}

#if defined(__SSE2__)
// For each set of '/' positions among eight units: the positions in order
// (a byte shuffle that packs the values found there) and how many there are.
struct PickTable
{
    alignas(16) quint8 order[256][8];
    quint8 count[256];
};

const PickTable &pickTable()
{
    static const PickTable table = [] {
        PickTable t{};
        for (int mask = 0; mask < 256; ++mask) {
            int n = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (mask & (1 << bit))
                    t.order[mask][n++] = quint8(bit);
            for (int rest = n; rest < 8; ++rest)
                t.order[mask][rest] = 0x80; // a zero byte
            t.count[mask] = quint8(n);
        }
        return t;
    }();
    return table;
}

// Pieces of one to three digits and their '/' in 8-bit units, sixteen units
// at a time and with no step that waits for the one before: each '/' gets the
// value of the up to three digits before it from shifted copies of the
// window. A window is taken only up to its last '/', and only when every
// piece in that span is one to three digits: false for any other form, left
// to the caller, as are the last piece and the last few bytes to fill.
inline __attribute__((always_inline)) bool windowValues(const quint8 *p, unsigned *slashesAt, int *lastAt,
                                                        __m128i *values)
{
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const unsigned slashes = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(units, _mm_set1_epi8('/'))));
    const __m128i offsets = _mm_sub_epi8(units, _mm_set1_epi8('0'));
    const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(offsets, _mm_set1_epi8(9)), offsets);
    const unsigned digits = unsigned(_mm_movemask_epi8(isDigit));
    if (slashes == 0)
        return false;
    const int last = 31 - __builtin_clz(slashes);
    const unsigned span = (2u << last) - 1; // units 0 .. last
    // Only digits and '/', no empty piece (at the start or two '/' in a row)
    // and no piece of four digits or more.
    if (((digits | slashes) & span) != span || (slashes & 1) || (slashes & (slashes << 1))
        || (digits & (digits << 1) & (digits << 2) & (digits << 3) & span))
        return false;
    // Digit values, 0 elsewhere; the ones, tens and hundreds before each
    // unit, the tens and hundreds only where the piece reaches them.
    const __m128i none = _mm_setzero_si128();
    const __m128i d = _mm_and_si128(offsets, isDigit);
    const __m128i ones = _mm_slli_si128(d, 1);
    const __m128i in2 = _mm_and_si128(_mm_slli_si128(isDigit, 1), _mm_slli_si128(isDigit, 2));
    const __m128i in3 = _mm_and_si128(in2, _mm_slli_si128(isDigit, 3));
    const __m128i tens = _mm_and_si128(_mm_slli_si128(d, 2), in2);
    const __m128i hundreds = _mm_and_si128(_mm_slli_si128(d, 3), in3);
    const __m128i ten = _mm_set1_epi16(10);
    const __m128i hundred = _mm_set1_epi16(100);
    const __m128i lowByte = _mm_set1_epi16(0xFF);
    const __m128i low = _mm_and_si128(
        _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi8(ones, none), _mm_mullo_epi16(_mm_unpacklo_epi8(tens, none), ten)),
                      _mm_mullo_epi16(_mm_unpacklo_epi8(hundreds, none), hundred)),
        lowByte);
    const __m128i high = _mm_and_si128(
        _mm_add_epi16(_mm_add_epi16(_mm_unpackhi_epi8(ones, none), _mm_mullo_epi16(_mm_unpackhi_epi8(tens, none), ten)),
                      _mm_mullo_epi16(_mm_unpackhi_epi8(hundreds, none), hundred)),
        lowByte);
    *values = _mm_packus_epi16(low, high);
    *slashesAt = slashes;
    *lastAt = last;
    return true;
}

// The values are packed out of the '/' positions by a byte shuffle.
__attribute__((target("ssse3"))) const quint8 *parseWidePiecesShuffled(const quint8 *p, const quint8 *const end,
                                                                        char **destAt, char *const destEnd)
{
    char *dest = *destAt;
    const PickTable &picks = pickTable();
    const __m128i secondHalf = _mm_set_epi8(8, 8, 8, 8, 8, 8, 8, 8, 0, 0, 0, 0, 0, 0, 0, 0);
    unsigned slashes = 0;
    int last = 0;
    __m128i values;
    // Sixteen bytes of room: each half writes eight.
    while (end - p >= 16 && destEnd - dest >= 16 && windowValues(p, &slashes, &last, &values)) {
        const unsigned first = slashes & 0xFF;
        const unsigned second = slashes >> 8;
        const __m128i order =
            _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(picks.order[first])),
                               _mm_loadl_epi64(reinterpret_cast<const __m128i *>(picks.order[second])));
        // Unused places hold 0x80 and stay 0x80 or more: they pick nothing.
        const __m128i picked = _mm_shuffle_epi8(values, _mm_or_si128(order, secondHalf));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(dest), picked);
        dest += picks.count[first];
        _mm_storel_epi64(reinterpret_cast<__m128i *>(dest), _mm_unpackhi_epi64(picked, picked));
        dest += picks.count[second];
        p += last + 1;
    }
    *destAt = dest;
    return p;
}

// The values are taken out one '/' after the other.
const quint8 *parseWidePiecesPlain(const quint8 *p, const quint8 *const end, char **destAt, char *const destEnd)
{
    char *dest = *destAt;
    unsigned slashes = 0;
    int last = 0;
    __m128i values;
    alignas(16) quint8 stored[16];
    while (end - p >= 16 && destEnd - dest >= 16 && windowValues(p, &slashes, &last, &values)) {
        _mm_store_si128(reinterpret_cast<__m128i *>(stored), values);
        for (unsigned left = slashes; left != 0; left &= left - 1)
            *dest++ = char(stored[__builtin_ctz(left)]);
        p += last + 1;
    }
    *destAt = dest;
    return p;
}

const quint8 *parseWidePieces(const quint8 *p, const quint8 *const end, char **destAt, char *const destEnd)
{
    static const bool shuffle = __builtin_cpu_supports("ssse3");
    return shuffle ? parseWidePiecesShuffled(p, end, destAt, destEnd) : parseWidePiecesPlain(p, end, destAt, destEnd);
}
#endif

// One pass over a data field of 16-bit or 8-bit units (the same characters
// either way): every piece but the last ends with '/'; a piece that is not a
// number up to 2^32 - 1 (letters, empty) stands for 0. A text has at most
// one piece more than it has characters: a larger count is refused before
// anything is allocated for it.
template <typename Unit>
bool parseDataUnits(const Unit *p, const Unit *const end, int length, QByteArray *data)
{
    if (length <= 0) {
        if (p == end) {
            data->clear();
            return true;
        }
        // A non-empty field never matches a length of 0 pieces.
        return false;
    }
    if (qint64(length) > qint64(end - p) + 1)
        return false;
    QByteArray out(length, Qt::Uninitialized);
    char *dest = out.data();
    char *const destEnd = dest + length;
    for (;;) {
#if defined(__SSE2__)
        if (std::is_same<Unit, quint8>::value)
            p = reinterpret_cast<const Unit *>(parseWidePieces(reinterpret_cast<const quint8 *>(p),
                                                               reinterpret_cast<const quint8 *>(end), &dest, destEnd));
#endif
        // The bulk of a field: pieces of one to three digits and their '/'
        // while four units are left, the digit count worked out without a
        // branch (a byte's piece length is as good as random). Anything
        // else leaves it for the piece-by-piece way below.
        while (end - p >= 4 && dest != destEnd) {
            const unsigned d0 = unsigned(p[0]) - '0';
            const unsigned d1 = unsigned(p[1]) - '0';
            const unsigned d2 = unsigned(p[2]) - '0';
            const unsigned n = unsigned(d0 <= 9) * (1 + unsigned(d1 <= 9) * (1 + unsigned(d2 <= 9)));
            if (n == 0 || p[n] != '/')
                break;
            const unsigned values[4] = {0, d0, d0 * 10 + d1, d0 * 100 + d1 * 10 + d2};
            *dest++ = char(values[n] & 0xFF);
            p += n + 1;
        }
        const Unit *const start = p;
        // The link's own form first: one to three digits, then '/' or the end.
        if (p != end && unsigned(*p) - '0' <= 9) {
            unsigned small = unsigned(*p++) - '0';
            if (p != end && unsigned(*p) - '0' <= 9) {
                small = small * 10 + (unsigned(*p++) - '0');
                if (p != end && unsigned(*p) - '0' <= 9)
                    small = small * 10 + (unsigned(*p++) - '0');
            }
            if (p == end || *p == '/') {
                if (dest == destEnd)
                    return false; // more pieces than bytes
                *dest++ = char(small & 0xFF);
                if (p == end)
                    break;
                ++p;
                continue;
            }
            p = start;
        }
        quint64 value = 0;
        bool valid = true;
        for (; p != end && *p != '/'; ++p) {
            const unsigned digit = unsigned(*p) - '0';
            if (digit > 9)
                valid = false;
            else if (valid && (value = value * 10 + digit) > 0xFFFFFFFFull)
                valid = false;
        }
        if (dest == destEnd)
            return false; // more pieces than bytes
        *dest++ = char(valid && p != start ? (value & 0xFF) : 0);
        if (p == end)
            break;
        ++p;
    }
    if (dest != destEnd)
        return false; // fewer pieces than bytes
    *data = out;
    return true;
}

} // namespace

void PackageBase::appendDataField(QString *text, const QByteArray &data, int length)
{
    const int count = qMin(length, data.size());
    if (count <= 0)
        return;
    // At most "255/" per byte, written straight into the text.
    const int start = text->size();
    text->resize(start + count * 4);
    QChar *const begin = text->data();
    const ushort *end = writeDataPieces<quint64>(reinterpret_cast<ushort *>(begin + start),
                                                 reinterpret_cast<const quint8 *>(data.constData()), count);
    text->truncate(int(end - reinterpret_cast<const ushort *>(begin)));
}

void PackageBase::appendDataFieldLatin1(QByteArray *bytes, const QByteArray &data, int length)
{
    const int count = qMin(length, data.size());
    if (count <= 0)
        return;
    const int start = bytes->size();
    bytes->resize(start + count * 4);
    char *const begin = bytes->data();
    const char *end = writeDataPieces<quint32>(begin + start, reinterpret_cast<const quint8 *>(data.constData()),
                                               count);
    bytes->truncate(int(end - begin));
}

char *PackageBase::writeDataFieldLatin1(char *out, const QByteArray &data, int length)
{
    const int count = qMin(length, data.size());
    if (count <= 0)
        return out;
    return writeDataPieces<quint32>(out, reinterpret_cast<const quint8 *>(data.constData()), count);
}

bool PackageBase::isDataFieldLatin1Of(const char *field, int size, const QByteArray &data, int length)
{
    const int count = qMin(length, data.size());
    if (count <= 0)
        return size == 0;
    // Written and compared a piece of the field at a time.
    constexpr int Chunk = 1024;
    char written[Chunk * 4];
    const auto *bytes = reinterpret_cast<const quint8 *>(data.constData());
    int at = 0;
    for (int done = 0; done < count; done += Chunk) {
        const int n = qMin(Chunk, count - done);
        const char *end = writeDataPieces<quint32>(written, bytes + done, n);
        // Every piece but the field's last is followed by its '/'.
        const int units = int(end - written) + (done + n < count ? 1 : 0);
        if (size - at < units || std::memcmp(field + at, written, size_t(units)) != 0)
            return false;
        at += units;
    }
    return at == size;
}

bool PackageBase::parseDataField(QStringView field, int length, QByteArray *data)
{
    const auto *p = reinterpret_cast<const ushort *>(field.data());
    return parseDataUnits(p, p + field.size(), length, data);
}

bool PackageBase::parseDataFieldLatin1(const char *field, int size, int length, QByteArray *data)
{
    const auto *p = reinterpret_cast<const quint8 *>(field);
    return parseDataUnits(p, p + size, length, data);
}

char *PackageBase::writeNumber(char *out, qint64 value)
{
    char buffer[24];
    char *const end = buffer + sizeof buffer;
    char *p = end;
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    do {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0)
        *--p = '-';
    const size_t n = size_t(end - p);
    std::memcpy(out, p, n);
    return out + n;
}

void PackageBase::appendNumber(QString *text, qint64 value)
{
    char buffer[24];
    const char *const end = writeNumber(buffer, value);
    text->append(QLatin1String(buffer, int(end - buffer)));
}

QString PackageBase::makePackage() const
{
    QString text;
    text.reserve(96 + m_portName.size() + m_tag.size());
    const QLatin1Char sep(',');
    const auto field = [&text, sep](qint64 value) {
        appendNumber(&text, value);
        text += sep;
    };
    field(m_serialNum);
    text += escapePortName(m_portName) + sep;
    field(m_deviceType);
    field(m_scrAddr);
    field(m_desAddr);
    field(m_portAddr);
    field(m_scanBoardAddr);
    field(m_highAddr);
    field(m_lowAddr);
    field(m_reserved2);
    field(int(m_packageType));
    field(m_timeout);
    text += m_tag + sep;
    field(int(m_commResult));
    field(int(m_packResult));
    appendNumber(&text, m_maxPartSize);
    return text;
}

// The kinds append their fields to the text of the level below, in place:
// it was built with room to spare.
QString PackageBase::makePackageReply() const
{
    QString text = makePackage();
    text += QLatin1Char(',');
    appendNumber(&text, m_ackCode);
    return text;
}

bool PackageBase::unPackage(const QString &text)
{
    const PackageFields f = splitFields(text);
    if (f.size() < RequestFieldCount)
        return false;
    m_serialNum = quint32(fieldToUnsigned(f.at(0)));
    m_portName = unescapePortName(f.at(1).toString());
    m_deviceType = quint8(fieldToSigned(f.at(2)));
    m_scrAddr = quint8(fieldToUnsigned(f.at(3)));
    m_desAddr = quint8(fieldToUnsigned(f.at(4)));
    m_portAddr = quint8(fieldToUnsigned(f.at(5)));
    m_scanBoardAddr = quint16(fieldToUnsigned(f.at(6)));
    m_highAddr = quint16(fieldToUnsigned(f.at(7)));
    m_lowAddr = quint16(fieldToUnsigned(f.at(8)));
    m_reserved2 = quint8(fieldToUnsigned(f.at(9)));
    m_packageType = PackTypes(int(fieldToSigned(f.at(10))));
    m_timeout = int(fieldToSigned(f.at(11)));
    m_tag = f.at(12).toString();
    m_commResult = CommResults(int(fieldToUnsigned(f.at(13))));
    m_packResult = PackageResults(int(fieldToUnsigned(f.at(14))));
    m_maxPartSize = int(fieldToUnsigned(f.at(15)));
    return true;
}

bool PackageBase::unPackageReply(const QString &text)
{
    const PackageFields f = splitFields(text);
    if (f.size() < ReplyFieldCount)
        return false;
    if (!unPackage(text))
        return false;
    m_ackCode = quint32(fieldToSigned(f.at(16)));
    return true;
}

// ---- byte form -------------------------------------------------------------

int PackageBase::getPackageDataLength()
{
    return 0;
}

QByteArray PackageBase::baseRequestBytes() const
{
    QByteArray bytes;
    bytes.reserve(64 + m_portName.size() + m_tag.size());
    bytes.append('\0');
    appendText(&bytes, m_portName, 2);
    appendText(&bytes, m_tag, 2);
    int pos = bytes.size();
    bytes.resize(pos + 18);
    auto put = [&bytes, &pos](int n, int value) {
        VideoControlDataConversion::SetBytesFromInt(&bytes, pos, n, value, &pos);
    };
    put(4, m_timeout);
    put(2, int(m_serialNum & 0xFFFF));
    put(1, m_scrAddr);
    put(1, m_desAddr & 0xFF);
    put(1, m_deviceType & 0xFF);
    put(1, m_portAddr);
    put(2, int(m_scanBoardAddr));
    put(1, m_packageType == PackTypes::read ? 0 : 1);
    put(1, int(m_reserved2));
    put(2, m_lowAddr);
    put(2, m_highAddr);
    return bytes;
}

// Latin-1 text of `length` bytes at `pos`, cut at the first zero byte.
static QString readNameBytes(const QByteArray &bytes, int pos, int length)
{
    if (length <= 0 || pos < 0 || pos >= bytes.size())
        return QString();
    QByteArray raw = bytes.mid(pos, length);
    const int zero = raw.indexOf('\0');
    if (zero >= 0)
        raw.truncate(zero);
    return QString::fromLatin1(raw);
}

bool PackageBase::readBaseRequestBytes(const QByteArray &bytes, int start, int *position)
{
    int pos = start + 1;
    auto get = [&bytes, &pos](int n) {
        return VideoControlDataConversion::GetVauleFromBytes(bytes, pos, n, &pos);
    };
    const int portLength = int(get(2));
    m_portName = readNameBytes(bytes, pos, portLength);
    pos += portLength;
    const int tagLength = int(get(2));
    m_tag = readNameBytes(bytes, pos, tagLength);
    pos += tagLength;
    m_timeout = int(get(4));
    m_serialNum = get(2);
    m_scrAddr = quint8(get(1));
    m_desAddr = quint8(get(1));
    m_deviceType = int(get(1));
    m_portAddr = quint8(get(1));
    m_scanBoardAddr = get(2);
    m_packageType = get(1) != 0 ? PackTypes::write : PackTypes::read;
    m_reserved2 = get(1);
    m_lowAddr = quint16(get(2));
    m_highAddr = quint16(get(2));
    *position = pos;
    return true;
}

QByteArray PackageBase::MackPackageRequest()
{
    QByteArray bytes = baseRequestBytes();
    AppendDataToPackage(true, &bytes);
    return bytes;
}

bool PackageBase::UnPackageRequest(const QByteArray &bytes, int start, int *consumed)
{
    int pos = start;
    if (!readBaseRequestBytes(bytes, start, &pos))
        return false;
    int kindLength = 0;
    if (!ParseDataFromPackage(true, bytes, pos, &kindLength))
        return false;
    if (consumed)
        *consumed = pos + kindLength - start;
    return true;
}

QByteArray PackageBase::MackPackageReply(bool full)
{
    QByteArray bytes;
    if (full) {
        bytes = MackPackageRequest();
        bytes[0] = 1;
    } else {
        bytes.append('\0');
        bytes.resize(3);
        int pos = 1;
        VideoControlDataConversion::SetBytesFromInt(&bytes, pos, 2, int(m_serialNum & 0xFFFF), &pos);
    }
    bytes.append(char(m_ackCode & 0xFF));
    bytes.append(char(int(m_commResult) & 0xFF));
    bytes.append(char(m_byteReplyStatus & 0xFF));
    AppendDataToPackage(full, &bytes);
    return bytes;
}

bool PackageBase::UnPackageReply(const QByteArray &bytes, int start, int *consumed, bool *full)
{
    int pos = start;
    const bool isFull = VideoControlDataConversion::GetVauleFromBytes(bytes, start, 1, &pos) != 0;
    if (full)
        *full = isFull;
    int count = 0;
    if (isFull) {
        int requestLength = 0;
        if (!UnPackageRequest(bytes, start, &requestLength))
            return false;
        pos = start + requestLength;
        count = requestLength + 3;
    } else {
        pos = start + 1;
        m_serialNum = VideoControlDataConversion::GetVauleFromBytes(bytes, pos, 2, &pos);
        count = 6;
    }
    pos = start + count - 3;
    m_ackCode = VideoControlDataConversion::GetVauleFromBytes(bytes, pos, 1, &pos);
    m_commResult = CommResults(int(VideoControlDataConversion::GetVauleFromBytes(bytes, pos, 1, &pos)));
    m_byteReplyStatus = VideoControlDataConversion::GetVauleFromBytes(bytes, pos, 1, &pos);
    int kindLength = 0;
    if (!ParseDataFromPackage(isFull, bytes, start + count, &kindLength))
        return false;
    if (consumed)
        *consumed = count + kindLength;
    return true;
}

void PackageBase::AppendDataToPackage(bool, QByteArray *)
{
}

bool PackageBase::ParseDataFromPackage(bool, const QByteArray &, int, int *consumed)
{
    if (consumed)
        *consumed = 0;
    return true;
}
