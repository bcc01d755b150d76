#include "packagerequest.h"

#include "videocontroldataconversion.h"

#include <QFileInfo>
#include <QStringList>

#include <array>
#include <cstring>
#include <iterator>

namespace {

const QLatin1Char kSep(',');

// ",value", appended in place.
void appendField(QString *text, qint64 value)
{
    *text += kSep;
    PackageBase::appendNumber(text, value);
}

// ",a,b", appended in place.
void appendPair(QString *text, qint64 a, qint64 b)
{
    appendField(text, a);
    appendField(text, b);
}

// ",count,data", appended in place.
void appendCountedData(QString *text, const QByteArray &data, int count)
{
    appendField(text, count);
    *text += kSep;
    PackageBase::appendDataField(text, data, count);
}

void putValue(QByteArray *bytes, int n, qint64 value)
{
    int pos = bytes->size();
    bytes->resize(pos + n);
    VideoControlDataConversion::SetBytesFromInt(bytes, pos, n, int(value), &pos);
}

unsigned getValue(const QByteArray &bytes, int *pos, int n)
{
    return VideoControlDataConversion::GetVauleFromBytes(bytes, *pos, n, pos);
}

// Bytes that are really there from `pos` on, at most `length`.
QByteArray takeBytes(const QByteArray &bytes, int pos, qint64 length)
{
    if (length <= 0 || pos < 0 || pos >= bytes.size())
        return QByteArray();
    return bytes.mid(pos, int(qMin<qint64>(length, bytes.size() - pos)));
}

QString latin1Name(const QByteArray &raw)
{
    const int zero = raw.indexOf('\0');
    return QString::fromLatin1(zero >= 0 ? raw.left(zero) : raw);
}

void appendName(QByteArray *bytes, const QString &name, int lengthBytes)
{
    const QByteArray utf8 = name.toUtf8();
    putValue(bytes, lengthBytes, utf8.size());
    bytes->append(utf8);
}

} // namespace

namespace {
// A record of the thread's own, made on its first use and freed when the
// thread ends. Reached through a plain pointer of the initial-exec kind:
// an object with a constructor is reached through a guard, a call each time.
template<typename T>
class ThreadRecord
{
public:
    static T &get()
    {
        if (Q_UNLIKELY(!t_record))
            make();
        return *t_record;
    }

private:
    struct Owner
    {
        ~Owner()
        {
            delete t_record;
            t_record = nullptr;
        }
    };
    static void make()
    {
        thread_local Owner owner;
        Q_UNUSED(owner)
        t_record = new T;
    }
    static __attribute__((tls_model("initial-exec"))) thread_local T *t_record;
};
template<typename T>
__attribute__((tls_model("initial-exec"))) thread_local T *ThreadRecord<T>::t_record = nullptr;
} // namespace

// ---- PackageRequestRead ----------------------------------------------------

PackageRequestRead::PackageRequestRead() = default;

PackageRequestRead::PackageRequestRead(const QString &portName, quint8 scrAddr, quint8 desAddr,
                                       quint8 deviceType, quint8 portAddr, quint16 scanBoardAddr,
                                       quint16 highAddr, quint16 lowAddr, quint8 reserved2, int timeout,
                                       const QString &tag, CommResults commResult, int replyDataLength,
                                       ReadTypes readType)
    : PackageBase(portName, 0, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr, lowAddr,
                  PackTypes::read, reserved2, timeout, tag, commResult)
    , m_replyDataLength(replyDataLength)
    , m_readType(readType)
{
}

PackageRequestRead::~PackageRequestRead() = default;

QString PackageRequestRead::makePackageRequest() const
{
    QString text = makePackage();
    appendPair(&text, m_replyDataLength, int(m_readType));
    return text;
}

QString PackageRequestRead::makePackageReply() const
{
    QString text = PackageBase::makePackageReply();
    appendPair(&text, m_replyDataLength, int(m_readType));
    return text;
}

bool PackageRequestRead::unPackageRequest(const QString &text)
{
    const PackageFields f = splitFields(text);
    if (f.size() < RequestKindFields || !unPackage(text))
        return false;
    m_replyDataLength = int(fieldToSigned(f.at(RequestFieldCount)));
    m_readType = ReadTypes(int(fieldToSigned(f.at(RequestFieldCount + 1))));
    setPartCountForLength(m_replyDataLength);
    return true;
}

namespace {
// The bytes `convert` makes of `text`, kept while the text is the last one
// this cache saw (a port's name and a tag are the same from one request to
// the next).
template<typename Convert>
QByteArray keptBytes(const QString &text, QString &last, QByteArray &bytes, Convert convert)
{
    if (text.isEmpty())
        return QByteArray();
    if (text.constData() != last.constData() || text.size() != last.size()) {
        if (text != last)
            bytes = convert(text);
        last = text;
    }
    return bytes;
}

// The last port name and tag converted on this thread, in one record.
struct KeptNameBytes
{
    QString portName;
    QByteArray portBytes;
    QString tag;
    QByteArray tagBytes;
};

// The escaped Latin-1 bytes of a port's name, per thread.
QByteArray escapedPortNameLatin1(const QString &name)
{
    KeptNameBytes &kept = ThreadRecord<KeptNameBytes>::get();
    return keptBytes(name, kept.portName, kept.portBytes,
                     [](const QString &text) { return PackageBase::escapePortName(text).toLatin1(); });
}

// The Latin-1 bytes of a tag, per thread.
QByteArray tagLatin1(const QString &tag)
{
    KeptNameBytes &kept = ThreadRecord<KeptNameBytes>::get();
    return keptBytes(tag, kept.tag, kept.tagBytes, [](const QString &text) { return text.toLatin1(); });
}

// At most 20 digits and a comma for each number of a read's text, the two
// names and their commas.
int readTextRoom(int numbers, int portBytes, int tagBytes)
{
    return 21 * numbers + portBytes + tagBytes + 4;
}

// The numbers of a read's text before and between its two names.
constexpr int ReadHeadNumbers = 1 + 10 + 3;
// A completion's numbers after the base ones: ack, reply length, read
// kind and data count.
constexpr int ReadReplyNumbers = ReadHeadNumbers + 4;

// A number of a link text as PackageBase::writeNumber writes it;
// most of them are a single digit, which needs no loop and no copy.
inline char *writePlainNumber(char *p, qint64 value)
{
    if (quint64(value) < 10) {
        *p++ = char('0' + value);
        return p;
    }
    if (value < 0)
        return PackageBase::writeNumber(p, value);
    // Written backwards from its last digit, in place, two digits a step.
    static constexpr char Pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
    quint64 magnitude = quint64(value);
    int digits = 2;
    for (quint64 bound = 100; digits < 20 && magnitude >= bound; bound *= 10)
        ++digits;
    char *const end = p + digits;
    char *q = end;
    while (magnitude >= 100) {
        const unsigned pair = unsigned(magnitude % 100) * 2;
        magnitude /= 100;
        *--q = Pairs[pair + 1];
        *--q = Pairs[pair];
    }
    if (magnitude >= 10) {
        *--q = Pairs[magnitude * 2 + 1];
        *--q = Pairs[magnitude * 2];
    } else {
        *--q = char('0' + magnitude);
    }
    return end;
}

// The Latin-1 text of a read's completion without its data field
// (PackageRequestReadData::makePackageReply()'s fields up to the data
// count and its comma), written in one pass with the completion's own
// number writer.
char *writeReadReplyHeadLatin1(char *out, const PackageRequestReadData &read, int count)
{
    const qint64 middle[] = {qint64(read.getDeviceType()), qint64(read.getScrAddr()),   qint64(read.getDesAddr()),
                             qint64(read.getPortAddr()),   qint64(read.getScanBoardAddr()), qint64(read.getHighAddr()),
                             qint64(read.getLowAddr()),    qint64(read.getReserved2()),
                             qint64(int(read.getPackageType())), qint64(read.getTimeout())};
    const qint64 tail[] = {qint64(int(read.getCommResult())), qint64(int(read.getPackResult())),
                           qint64(read.getMaxPartSize()),     qint64(read.getAckCode()),
                           qint64(read.getReplyDataLength()), qint64(int(read.getReadType())),
                           qint64(count)};
    constexpr size_t middleCount = sizeof middle / sizeof middle[0];
    static_assert(1 + middleCount + sizeof tail / sizeof tail[0] == ReadReplyNumbers, "the completion's numbers");
    // The text from the port's name to the tag's comma, kept on this thread
    // for the last fields it was written for: a port's reads differ in
    // their serial, results and data only. Sharing a string's data means
    // the same text.
    struct KeptMiddle
    {
        QString port;
        QString tag;
        qint64 numbers[middleCount] = {};
        QByteArray bytes;
    };
    KeptMiddle &kept = ThreadRecord<KeptMiddle>::get();
    const QString &portName = read.getPortName();
    const QString &tagName = read.getTag();
    if (kept.bytes.isEmpty() || portName.constData() != kept.port.constData() || portName.size() != kept.port.size()
        || tagName.constData() != kept.tag.constData() || tagName.size() != kept.tag.size()
        || std::memcmp(middle, kept.numbers, sizeof middle) != 0) {
        const QByteArray port = escapedPortNameLatin1(portName);
        const QByteArray tag = tagLatin1(tagName);
        QByteArray text(readTextRoom(int(middleCount), port.size(), tag.size()), Qt::Uninitialized);
        char *p = text.data();
        std::memcpy(p, port.constData(), size_t(port.size()));
        p += port.size();
        *p++ = ',';
        for (qint64 value : middle) {
            p = writePlainNumber(p, value);
            *p++ = ',';
        }
        std::memcpy(p, tag.constData(), size_t(tag.size()));
        p += tag.size();
        *p++ = ',';
        text.truncate(int(p - text.constData()));
        kept.bytes = text;
        kept.port = portName;
        kept.tag = tagName;
        std::memcpy(kept.numbers, middle, sizeof middle);
    }
    char *p = writePlainNumber(out, qint64(read.getSerialNum()));
    *p++ = ',';
    std::memcpy(p, kept.bytes.constData(), size_t(kept.bytes.size()));
    p += kept.bytes.size();
    for (qint64 value : tail) {
        p = writePlainNumber(p, value);
        *p++ = ',';
    }
    return p;
}

} // namespace

namespace {

// A number and its comma; most of a request's numbers are a digit or two.
Q_ALWAYS_INLINE char *writeField(char *out, qint64 value)
{
    out = writePlainNumber(out, value);
    *out++ = ',';
    return out;
}

// A name in Latin-1 (other characters become '?', as in toLatin1()) and
// its comma; a port's name with its '/' and ',' escaped.
char *writeName(char *out, const QString &name, bool escaped)
{
    const QChar *units = name.constData();
    for (int i = 0, n = name.size(); i < n; ++i) {
        const ushort unit = units[i].unicode();
        if (escaped && (unit == '/' || unit == ',')) {
            std::memcpy(out, unit == '/' ? "#*#" : "*#*", 3);
            out += 3;
        } else {
            *out++ = unit > 0xFF ? '?' : char(unit);
        }
    }
    *out++ = ',';
    return out;
}

// The escaped port name with its comma, kept for the last name written on
// this thread: a port's requests all carry the same string.
char *writePortName(char *out, const QString &name)
{
    struct Last
    {
        QString name;
        QByteArray bytes;
    };
    Last &last = ThreadRecord<Last>::get();
    // Sharing the string's data means the same text.
    if (name.constData() != last.name.constData() || name.size() != last.name.size() || last.bytes.isNull()) {
        QByteArray bytes(3 * name.size() + 1, Qt::Uninitialized);
        bytes.truncate(int(writeName(bytes.data(), name, true) - bytes.constData()));
        last.bytes = bytes;
        last.name = name;
    }
    std::memcpy(out, last.bytes.constData(), size_t(last.bytes.size()));
    return out + last.bytes.size();
}

} // namespace

namespace {
// The last read request's text after its serial written on this thread,
// with the fields it was written from: a port's reads repeat it but for
// the serial. Sharing a string's data means the same text.
struct KeptReadRequest
{
    static constexpr int Numbers = 15;
    QString port;
    QString tag;
    quint32 numbers[Numbers] = {};
    QByteArray bytes;
};

inline bool sameData(const QString &a, const QString &b)
{
    return a.constData() == b.constData() && a.size() == b.size();
}
} // namespace

char *PackageRequestRead::writePackageRequestLatin1(char *out) const
{
    // Every field fits 32 bits: their bits are compared.
    const quint32 numbers[KeptReadRequest::Numbers] = {
        quint32(getDeviceType()),    quint32(getScrAddr()),     quint32(getDesAddr()),     quint32(getPortAddr()),
        quint32(getScanBoardAddr()), quint32(getHighAddr()),    quint32(getLowAddr()),     quint32(getReserved2()),
        quint32(getPackageType()),   quint32(getTimeout()),     quint32(getCommResult()),  quint32(getPackResult()),
        quint32(getMaxPartSize()),   quint32(m_replyDataLength), quint32(m_readType)};
    KeptReadRequest &kept = ThreadRecord<KeptReadRequest>::get();
    char *p = writeField(out, getSerialNum());
    if (!kept.bytes.isEmpty() && sameData(portNameRef(), kept.port) && sameData(tagRef(), kept.tag)
        && std::memcmp(numbers, kept.numbers, sizeof numbers) == 0) {
        std::memcpy(p, kept.bytes.constData(), size_t(kept.bytes.size()));
        return p + kept.bytes.size();
    }
    char *const rest = p;
    p = writePortName(p, portNameRef());
    p = writeField(p, getDeviceType());
    p = writeField(p, getScrAddr());
    p = writeField(p, getDesAddr());
    p = writeField(p, getPortAddr());
    p = writeField(p, getScanBoardAddr());
    p = writeField(p, getHighAddr());
    p = writeField(p, getLowAddr());
    p = writeField(p, getReserved2());
    p = writeField(p, int(getPackageType()));
    p = writeField(p, getTimeout());
    p = writeName(p, tagRef(), false);
    p = writeField(p, int(getCommResult()));
    p = writeField(p, int(getPackResult()));
    p = writeField(p, getMaxPartSize());
    p = writeField(p, m_replyDataLength);
    p = writeField(p, int(m_readType));
    char *const end = p - 1; // no comma after the last number
    // Kept in the same memory from one text to the next.
    kept.bytes.resize(int(end - rest));
    std::memcpy(kept.bytes.data(), rest, size_t(end - rest));
    kept.port = portNameRef();
    kept.tag = tagRef();
    std::memcpy(kept.numbers, numbers, sizeof numbers);
    return end;
}

void PackageRequestRead::appendPackageRequestLatin1(QByteArray *bytes) const
{
    const int start = bytes->size();
    bytes->resize(start + packageRequestLatin1Room());
    char *const begin = bytes->data();
    bytes->truncate(int(writePackageRequestLatin1(begin + start) - begin));
}

int PackageRequestRead::packageRequestLatin1Room() const
{
    // An escaped name takes at most three bytes a character.
    return readTextRoom(ReadHeadNumbers + 2, 3 * portNameRef().size(), tagRef().size());
}

namespace {

// A name field's string; the last one seen on this thread is reused while
// its bytes are the same (a port's requests all carry its name).
QString latin1Text(const char *text, int size, QString *last, QByteArray *lastBytes)
{
    if (size <= 0)
        return QString();
    if (lastBytes->size() != size || std::memcmp(lastBytes->constData(), text, size_t(size)) != 0) {
        *lastBytes = QByteArray(text, size);
        *last = QString::fromLatin1(text, size);
    }
    return *last;
}
} // namespace

namespace {
// One number field of a request's text as the link writes it: plain digits
// (after a '-' where the field may be negative) up to its comma or the end.
// False for anything else, which the general parse then reads.
template<bool MayBeNegative>
inline bool plainNumberField(const char *&p, const char *end, qint64 *value)
{
    // Most fields are a single digit and their comma.
    if (end - p >= 2 && unsigned(p[0]) - '0' <= 9 && p[1] == ',') {
        *value = p[0] - '0';
        ++p;
        return true;
    }
    const bool negative = MayBeNegative && p != end && *p == '-';
    if (negative)
        ++p;
    const char *const digits = p;
    quint64 magnitude = 0;
    while (p != end && unsigned(*p) - '0' <= 9) {
        magnitude = magnitude * 10 + (unsigned(*p) - '0');
        ++p;
    }
    const auto count = p - digits;
    if (count == 0 || count > (MayBeNegative ? 18 : 19) || (p != end && *p != ','))
        return false;
    *value = negative ? -qint64(magnitude) : qint64(magnitude);
    return true;
}

// A name field: everything up to its comma or the end.
inline void requestNameField(const char *&p, const char *end, const char **name, int *size)
{
    *name = p;
    const void *comma = std::memchr(p, ',', size_t(end - p));
    p = comma ? static_cast<const char *>(comma) : end;
    *size = int(p - *name);
}

// The names of the last request parsed on this thread, kept with their
// strings (a port's requests all carry the same ones), and that request's
// text after its serial field with what was read from it: a port's reads
// repeat one text but for the serial.
struct KeptRequestNames
{
    QString port;
    QByteArray portBytes;
    QString tag;
    QByteArray tagBytes;
    QByteArray rest;
    qint64 values[18] = {};
    QString portName;
    QString tagName;
};
} // namespace

void PackageRequestRead::applyBaseFields(const qint64 *values, const QString &portName, const QString &tag)
{
    setSerialNum(int(quint32(values[0])));
    setPortName(portName);
    setDeviceType(int(quint8(values[2])));
    setScrAddr(quint8(values[3]));
    setDesAddr(quint8(values[4]));
    setPortAddr(quint8(values[5]));
    setScanBoardAddr(int(quint16(values[6])));
    setHighAddr(quint16(values[7]));
    setLowAddr(quint16(values[8]));
    setReserved2(int(quint8(values[9])));
    setPackageType(PackTypes(int(values[10])));
    setTimeout(int(values[11]));
    setTag(tag);
    setCommResult(CommResults(int(values[13])));
    setPackResult(PackageResults(int(values[14])));
    setMaxPartSize(int(values[15]));
}

void PackageRequestRead::applyRequestFields(const qint64 *values, const QString &portName, const QString &tag)
{
    applyBaseFields(values, portName, tag);
    m_replyDataLength = int(values[16]);
    m_readType = ReadTypes(int(values[17]));
    setPartCountForLength(m_replyDataLength);
}

bool PackageRequestRead::unPackageRequestLatin1(const char *text, int size)
{
    // The fields in their order, each but the last followed by its comma:
    // serial, port name, device type (signed), seven addresses and kinds,
    // package type and time-out (signed), tag, results and part size, reply
    // length and read kind (signed).
    qint64 values[RequestKindFields];
    const char *port = nullptr;
    const char *tag = nullptr;
    int portSize = 0;
    int tagSize = 0;
    const char *p = text;
    const char *const end = text + size;
    const auto comma = [&p, end] {
        if (p == end)
            return false; // fewer fields than a request has
        ++p;
        return true;
    };
    KeptRequestNames &names = ThreadRecord<KeptRequestNames>::get();
    bool plain = plainNumberField<false>(p, end, &values[0]);
    // The same text as the last one after the serial: the same fields.
    if (plain && !names.rest.isEmpty() && end - p == names.rest.size()
        && std::memcmp(p, names.rest.constData(), size_t(names.rest.size())) == 0) {
        names.values[0] = values[0];
        applyRequestFields(names.values, names.portName, names.tagName);
        return true;
    }
    const char *const rest = p;
    plain = plain && comma();
    if (plain) {
        requestNameField(p, end, &port, &portSize);
        plain = comma();
    }
    plain = plain && plainNumberField<true>(p, end, &values[2]) && comma();
    for (int i = 3; plain && i <= 9; ++i)
        plain = plainNumberField<false>(p, end, &values[i]) && comma();
    plain = plain && plainNumberField<true>(p, end, &values[10]) && comma()
            && plainNumberField<true>(p, end, &values[11]) && comma();
    if (plain) {
        requestNameField(p, end, &tag, &tagSize);
        plain = comma();
    }
    for (int i = 13; plain && i <= 15; ++i)
        plain = plainNumberField<false>(p, end, &values[i]) && comma();
    plain = plain && plainNumberField<true>(p, end, &values[16]) && comma()
            && plainNumberField<true>(p, end, &values[17]);
    static_assert(RequestKindFields == 18, "the fields read above");
    static_assert(sizeof(KeptRequestNames::values) / sizeof(qint64) == RequestKindFields, "the fields kept");
    if (!plain) {
        names.rest.clear();
        return unPackageRequest(QString::fromLatin1(text, size));
    }
    const QString portName = latin1Text(port, portSize, &names.port, &names.portBytes);
    names.portName = portSize > 0 && std::memchr(port, '#', size_t(portSize)) ? unescapePortName(portName) : portName;
    names.tagName = latin1Text(tag, tagSize, &names.tag, &names.tagBytes);
    std::copy(values, values + RequestKindFields, names.values);
    names.rest = QByteArray(rest, int(end - rest));
    applyRequestFields(values, names.portName, names.tagName);
    return true;
}

bool PackageRequestRead::unPackageReply(const QString &text)
{
    const PackageFields f = splitFields(text);
    if (f.size() < ReplyKindFields || !PackageBase::unPackageReply(text))
        return false;
    m_replyDataLength = int(fieldToSigned(f.at(ReplyFieldCount)));
    m_readType = ReadTypes(int(fieldToSigned(f.at(ReplyFieldCount + 1))));
    return true;
}

void PackageRequestRead::AppendDataToPackage(bool flag, QByteArray *bytes)
{
    if (!flag)
        return;
    putValue(bytes, 4, m_replyDataLength);
    putValue(bytes, 1, int(m_readType));
}

bool PackageRequestRead::ParseDataFromPackage(bool flag, const QByteArray &bytes, int start, int *consumed)
{
    int pos = start;
    if (flag) {
        m_replyDataLength = int(getValue(bytes, &pos, 4));
        m_readType = ReadTypes(int(getValue(bytes, &pos, 1)));
    }
    if (consumed)
        *consumed = pos - start;
    return true;
}

// ---- PackageRequestReadData ------------------------------------------------

PackageRequestReadData::PackageRequestReadData() = default;

PackageRequestReadData::PackageRequestReadData(const QString &portName, quint8 scrAddr, quint8 desAddr,
                                               quint8 deviceType, quint8 portAddr, quint16 scanBoardAddr,
                                               quint16 highAddr, quint16 lowAddr, quint8 reserved2,
                                               int timeout, const QString &tag, CommResults commResult,
                                               int length)
    : PackageRequestRead(portName, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr, lowAddr,
                         reserved2, timeout, tag, commResult, length, ReadTypes::data)
    , m_dataLength(quint32(length))
{
}

PackageRequestReadData::PackageRequestReadData(const QString &portName, quint8 scrAddr, quint8 desAddr,
                                               quint8 deviceType, quint8 portAddr, quint16 scanBoardAddr,
                                               quint16 highAddr, quint16 lowAddr, quint8 reserved2,
                                               int timeout, const QString &tag, int length)
    : PackageRequestReadData(portName, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                             lowAddr, reserved2, timeout, tag, CommResults::ok, length)
{
}

PackageRequestReadData::~PackageRequestReadData() = default;

QString PackageRequestReadData::makePackageReply() const
{
    // A read that failed part-way holds fewer bytes than it asked for: the
    // text then carries the bytes it has, with their true count.
    const int count = int(qMin<qint64>(m_dataLength, m_data.size()));
    QString text = PackageRequestRead::makePackageReply();
    appendCountedData(&text, m_data, count);
    return text;
}

int PackageRequestReadData::packageReplyLatin1Room() const
{
    const int count = int(qMin<qint64>(m_dataLength, m_data.size()));
    // An escaped name takes at most three bytes a character.
    return readTextRoom(ReadReplyNumbers, 3 * getPortName().size(), getTag().size()) + 4 * qMax(count, 0);
}

void PackageRequestReadData::appendPackageReplyLatin1(QByteArray *bytes) const
{
    // One allocation for the whole text, none when the caller made room
    // (reserved, so that cutting it to its end keeps the room).
    const int start = bytes->size();
    const int room = packageReplyLatin1Room();
    bytes->reserve(start + room);
    bytes->resize(start + room);
    char *const begin = bytes->data();
    bytes->truncate(int(writePackageReplyLatin1(begin + start) - begin));
}

char *PackageRequestReadData::writePackageReplyLatin1(char *out) const
{
    const int count = int(qMin<qint64>(m_dataLength, m_data.size()));
    return writeDataFieldLatin1(writeReadReplyHeadLatin1(out, *this, count), m_data, count);
}

bool PackageRequestReadData::unPackageReply(const QString &text)
{
    const PackageFields f = splitFields(text);
    if (f.size() < ReplyKindFields + 2 || !PackageRequestRead::unPackageReply(text))
        return false;
    m_dataLength = quint32(fieldToUnsigned(f.at(ReplyKindFields)));
    return parseDataField(f.at(ReplyKindFields + 1), int(m_dataLength), &m_data);
}

namespace {

// The fields of a data read's completion before its data field, as the
// link writes them, each followed by its comma: numbers of plain digits (a
// leading '-' for the signed ones, at most 18 digits for those and 19 for
// the others, which cannot overflow) and the two names. Each reader moves
// `p` past the comma; false for any other form (or a missing comma: fewer
// fields), which the text form's reading then decides.
Q_ALWAYS_INLINE bool unsignedField(const char *&p, const char *end, quint64 *value, int maxDigits = 19)
{
    // Most fields are one digit: no loop for them.
    if (end - p >= 2) {
        const unsigned first = unsigned(quint8(p[0])) - '0';
        if (first <= 9 && p[1] == ',') {
            *value = first;
            p += 2;
            return true;
        }
    }
    const char *const digits = p;
    quint64 v = 0;
    unsigned d;
    while (p != end && (d = unsigned(quint8(*p)) - '0') <= 9) {
        v = v * 10 + d;
        ++p;
    }
    // One to maxDigits digits, then the comma.
    if (quint64(p - digits) - 1 >= quint64(maxDigits) || p == end || *p != ',')
        return false;
    ++p;
    *value = v;
    return true;
}

Q_ALWAYS_INLINE bool signedField(const char *&p, const char *end, quint64 *value)
{
    const bool negative = p != end && *p == '-';
    if (negative)
        ++p;
    if (!unsignedField(p, end, value, 18))
        return false;
    if (negative)
        *value = 0 - *value;
    return true;
}

Q_ALWAYS_INLINE bool nameField(const char *&p, const char *end, const char **name, int *size)
{
    const void *comma = std::memchr(p, ',', size_t(end - p));
    if (!comma)
        return false;
    *name = p;
    *size = int(static_cast<const char *>(comma) - p);
    p = static_cast<const char *>(comma) + 1;
    return true;
}

// The last completion read on this thread from its port's name to its data
// count's comma, with what was read from that: a port's completions repeat
// it but for the serial and data. The same bytes read the same.
struct KeptReplyMiddle
{
    QByteArray bytes;
    quint64 values[19] = {}; // as in the full reading's array, from its index 1
    QByteArray portBytes;
    QString port;
    QByteArray tagBytes;
    QString tag;
};

bool sameName(const QString &last, const QByteArray &bytes, const char *name, int size)
{
    return !last.isNull() && bytes.size() == size && std::memcmp(bytes.constData(), name, size_t(size)) == 0;
}

// The one-byte arrays, made once and shared: a one-byte read's data then
// costs no allocation of its own.
const QByteArray &oneByteArray(quint8 value)
{
    static const auto table = [] {
        std::array<QByteArray, 256> arrays;
        for (int b = 0; b < 256; ++b)
            arrays[size_t(b)] = QByteArray(1, char(b));
        return arrays;
    }();
    return table[value];
}

} // namespace

bool PackageRequestReadData::unPackageReplyLatin1(const char *text, int size)
{
    quint64 v[20];
    const char *p = text;
    const char *const end = text + size;
    // Serial, port, device type, source, destination, port address, card,
    // address halves, reserved, package type, time-out, tag, the two
    // results, part size, ack, reply length, read kind and data count.
    if (!unsignedField(p, end, &v[0]))
        return unPackageReply(QString::fromLatin1(text, size));
    KeptReplyMiddle &kept = ThreadRecord<KeptReplyMiddle>::get();
    const int keptSize = kept.bytes.size();
    if (keptSize > 0 && end - p >= keptSize && std::memcmp(p, kept.bytes.constData(), size_t(keptSize)) == 0) {
        std::memcpy(&v[1], kept.values, sizeof kept.values);
        p += keptSize;
    } else {
        const char *names[2];
        int nameSizes[2];
        const char *const middle = p;
        const bool plain = nameField(p, end, &names[0], &nameSizes[0]) && signedField(p, end, &v[2])
            && unsignedField(p, end, &v[3]) && unsignedField(p, end, &v[4]) && unsignedField(p, end, &v[5])
            && unsignedField(p, end, &v[6]) && unsignedField(p, end, &v[7]) && unsignedField(p, end, &v[8])
            && unsignedField(p, end, &v[9]) && signedField(p, end, &v[10]) && signedField(p, end, &v[11])
            && nameField(p, end, &names[1], &nameSizes[1]) && unsignedField(p, end, &v[13])
            && unsignedField(p, end, &v[14]) && unsignedField(p, end, &v[15]) && signedField(p, end, &v[16])
            && signedField(p, end, &v[17]) && signedField(p, end, &v[18]) && unsignedField(p, end, &v[19]);
        if (!plain)
            return unPackageReply(QString::fromLatin1(text, size));
        // The name strings stay those of the last completion while their bytes do.
        if (!sameName(kept.port, kept.portBytes, names[0], nameSizes[0])) {
            kept.portBytes = QByteArray(names[0], nameSizes[0]);
            kept.port = unescapePortName(QString::fromLatin1(names[0], nameSizes[0]));
        }
        if (!sameName(kept.tag, kept.tagBytes, names[1], nameSizes[1])) {
            kept.tagBytes = QByteArray(names[1], nameSizes[1]);
            kept.tag = QString::fromLatin1(names[1], nameSizes[1]);
        }
        // Kept in the same memory from one completion to the next.
        kept.bytes.resize(int(p - middle));
        std::memcpy(kept.bytes.data(), middle, size_t(p - middle));
        std::memcpy(kept.values, &v[1], sizeof kept.values);
    }
    // Same bits: every setter keeps only the field's low bytes.
    applyBaseFields(reinterpret_cast<const qint64 *>(v), kept.port, kept.tag);
    setAckCode(quint32(v[16]));
    setReplyDataLength(int(v[17]));
    setReadType(ReadTypes(int(v[18])));
    m_dataLength = quint32(v[19]);
    // One byte of one to three digits, the link's own form of it, up to
    // the end or the next comma.
    if (m_dataLength == 1) {
        unsigned value = 0;
        const char *d = p;
        unsigned digit;
        while (d != end && d - p < 3 && (digit = unsigned(quint8(*d)) - '0') <= 9) {
            value = value * 10 + digit;
            ++d;
        }
        if (d != p && (d == end || *d == ',')) {
            m_data = oneByteArray(quint8(value & 0xFF));
            return true;
        }
    }
    // The data field runs to the next comma, if any (a suffix may follow).
    const char *const data = p;
    const void *comma = std::memchr(data, ',', size_t(end - data));
    const char *const dataEnd = comma ? static_cast<const char *>(comma) : end;
    return parseDataFieldLatin1(data, int(dataEnd - data), int(m_dataLength), &m_data);
}

void PackageRequestReadData::AppendDataToPackage(bool flag, QByteArray *bytes)
{
    PackageRequestRead::AppendDataToPackage(flag, bytes);
    putValue(bytes, 4, m_dataLength);
    bytes->append(m_data);
}

bool PackageRequestReadData::ParseDataFromPackage(bool flag, const QByteArray &bytes, int start, int *consumed)
{
    int pos = start;
    int parent = 0;
    if (!PackageRequestRead::ParseDataFromPackage(flag, bytes, pos, &parent))
        return false;
    pos += parent;
    m_dataLength = getValue(bytes, &pos, 4);
    m_data = takeBytes(bytes, pos, m_dataLength);
    pos += m_data.size();
    if (consumed)
        *consumed = pos - start;
    return true;
}

// ---- PackageRequestReadFile ------------------------------------------------

PackageRequestReadFile::PackageRequestReadFile() = default;

PackageRequestReadFile::PackageRequestReadFile(const QString &portName, quint8 scrAddr, quint8 desAddr,
                                               quint8 deviceType, quint8 portAddr, quint16 scanBoardAddr,
                                               quint16 highAddr, quint16 lowAddr, quint8 reserved2,
                                               int timeout, const QString &tag, CommResults commResult,
                                               int replyDataLength, const QString &fileNameWithPath)
    : PackageRequestRead(portName, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr, lowAddr,
                         reserved2, timeout, tag, commResult, replyDataLength, ReadTypes::file)
    , m_fileNameWithPath(fileNameWithPath)
{
}

PackageRequestReadFile::PackageRequestReadFile(const QString &portName, quint8 scrAddr, quint8 desAddr,
                                               quint8 deviceType, quint8 portAddr, quint16 scanBoardAddr,
                                               quint16 highAddr, quint16 lowAddr, quint8 reserved2,
                                               int timeout, const QString &tag, int replyDataLength,
                                               const QString &fileNameWithPath)
    : PackageRequestReadFile(portName, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                             lowAddr, reserved2, timeout, tag, CommResults::ok, replyDataLength,
                             fileNameWithPath)
{
}

PackageRequestReadFile::~PackageRequestReadFile() = default;

QString PackageRequestReadFile::makePackageRequest() const
{
    return PackageRequestRead::makePackageRequest() + kSep + m_fileNameWithPath;
}

QString PackageRequestReadFile::makePackageReply() const
{
    return PackageRequestRead::makePackageReply() + kSep + m_fileNameWithPath;
}

bool PackageRequestReadFile::unPackageRequest(const QString &text)
{
    const PackageFields f = splitFields(text);
    if (f.size() < RequestKindFields + 1 || !PackageRequestRead::unPackageRequest(text))
        return false;
    m_fileNameWithPath = f.at(RequestKindFields).toString();
    return true;
}

bool PackageRequestReadFile::unPackageReply(const QString &text)
{
    const PackageFields f = splitFields(text);
    if (f.size() < ReplyKindFields + 1 || !PackageRequestRead::unPackageReply(text))
        return false;
    m_fileNameWithPath = f.at(ReplyKindFields).toString();
    return true;
}

void PackageRequestReadFile::AppendDataToPackage(bool flag, QByteArray *bytes)
{
    PackageRequestRead::AppendDataToPackage(flag, bytes);
    appendName(bytes, m_fileNameWithPath, 2);
}

bool PackageRequestReadFile::ParseDataFromPackage(bool flag, const QByteArray &bytes, int start, int *consumed)
{
    int pos = start;
    int parent = 0;
    if (!PackageRequestRead::ParseDataFromPackage(flag, bytes, pos, &parent))
        return false;
    pos += parent;
    const int length = int(getValue(bytes, &pos, 2));
    const QByteArray raw = takeBytes(bytes, pos, length);
    m_fileNameWithPath = latin1Name(raw);
    pos += raw.size();
    if (consumed)
        *consumed = pos - start;
    return true;
}

// ---- PackageRequestReadMemData ---------------------------------------------

PackageRequestReadMemData::PackageRequestReadMemData() = default;

PackageRequestReadMemData::PackageRequestReadMemData(const QString &portName, quint8 scrAddr, quint8 desAddr,
                                                     quint8 deviceType, quint8 portAddr,
                                                     quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr,
                                                     quint8 reserved2, int timeout, const QString &tag,
                                                     CommResults commResult, int replyDataLength,
                                                     qint64 offset)
    : PackageRequestRead(portName, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr, lowAddr,
                         reserved2, timeout, tag, commResult, replyDataLength, ReadTypes::memory)
    , m_offset(offset)
{
}

PackageRequestReadMemData::PackageRequestReadMemData(const QString &portName, quint8 scrAddr, quint8 desAddr,
                                                     quint8 deviceType, quint8 portAddr,
                                                     quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr,
                                                     quint8 reserved2, int timeout, const QString &tag,
                                                     int replyDataLength, qint64 offset)
    : PackageRequestReadMemData(portName, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                                lowAddr, reserved2, timeout, tag, CommResults::ok, replyDataLength, offset)
{
}

PackageRequestReadMemData::~PackageRequestReadMemData() = default;

QString PackageRequestReadMemData::makePackageRequest() const
{
    QString text = PackageRequestRead::makePackageRequest();
    appendField(&text, m_offset);
    return text;
}

QString PackageRequestReadMemData::makePackageReply() const
{
    QString text = PackageRequestRead::makePackageReply();
    appendField(&text, m_offset);
    return text;
}

bool PackageRequestReadMemData::unPackageRequest(const QString &text)
{
    const PackageFields f = splitFields(text);
    if (f.size() < RequestKindFields + 1 || !PackageRequestRead::unPackageRequest(text))
        return false;
    m_offset = fieldToSigned(f.at(RequestKindFields));
    return true;
}

bool PackageRequestReadMemData::unPackageReply(const QString &text)
{
    const PackageFields f = splitFields(text);
    if (f.size() < ReplyKindFields + 1 || !PackageRequestRead::unPackageReply(text))
        return false;
    m_offset = fieldToSigned(f.at(ReplyKindFields));
    return true;
}

// ---- PackageRequestWrite ---------------------------------------------------

PackageRequestWrite::PackageRequestWrite() = default;

PackageRequestWrite::PackageRequestWrite(const QString &portName, quint8 scrAddr, quint8 desAddr,
                                         quint8 deviceType, quint8 portAddr, quint16 scanBoardAddr,
                                         quint16 highAddr, quint16 lowAddr, quint8 reserved2, int timeout,
                                         const QString &tag, CommResults commResult, bool broadcast,
                                         WriteTypes writeType)
    : PackageBase(portName, 0, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr, lowAddr,
                  PackTypes::write, reserved2, timeout, tag, commResult)
    , m_writeType(writeType)
    , m_broadcast(broadcast)
{
}

PackageRequestWrite::~PackageRequestWrite() = default;

QString PackageRequestWrite::makePackageRequest() const
{
    QString text = makePackage();
    appendPair(&text, m_broadcast ? 1 : 0, int(m_writeType));
    return text;
}

QString PackageRequestWrite::makePackageReply() const
{
    QString text = PackageBase::makePackageReply();
    appendPair(&text, m_broadcast ? 1 : 0, int(m_writeType));
    return text;
}

bool PackageRequestWrite::unPackageRequest(const QString &text)
{
    const PackageFields f = splitFields(text);
    if (f.size() < RequestKindFields || !unPackage(text))
        return false;
    m_broadcast = fieldToSigned(f.at(RequestFieldCount)) != 0;
    m_writeType = WriteTypes(int(fieldToSigned(f.at(RequestFieldCount + 1))));
    return true;
}

bool PackageRequestWrite::unPackageReply(const QString &text)
{
    const PackageFields f = splitFields(text);
    if (f.size() < ReplyKindFields || !PackageBase::unPackageReply(text))
        return false;
    m_broadcast = fieldToSigned(f.at(ReplyFieldCount)) != 0;
    m_writeType = WriteTypes(int(fieldToSigned(f.at(ReplyFieldCount + 1))));
    return true;
}

void PackageRequestWrite::AppendDataToPackage(bool flag, QByteArray *bytes)
{
    if (!flag)
        return;
    putValue(bytes, 1, m_broadcast ? 1 : 0);
    putValue(bytes, 1, int(m_writeType));
}

bool PackageRequestWrite::ParseDataFromPackage(bool flag, const QByteArray &bytes, int start, int *consumed)
{
    int pos = start;
    if (flag) {
        m_broadcast = getValue(bytes, &pos, 1) == 1;
        m_writeType = WriteTypes(int(getValue(bytes, &pos, 1)));
    }
    if (consumed)
        *consumed = pos - start;
    return true;
}

// ---- PackageRequestWriteData -----------------------------------------------

PackageRequestWriteData::PackageRequestWriteData() = default;

PackageRequestWriteData::PackageRequestWriteData(const QString &portName, quint8 scrAddr, quint8 desAddr,
                                                 quint8 deviceType, quint8 portAddr, quint16 scanBoardAddr,
                                                 quint16 highAddr, quint16 lowAddr, quint8 reserved2,
                                                 int timeout, const QString &tag, CommResults commResult,
                                                 bool broadcast, const QByteArray &data, int length)
    : PackageRequestWrite(portName, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr, lowAddr,
                          reserved2, timeout, tag, commResult, broadcast, WriteTypes::data)
    , m_dataLength(length > 0 ? length : 0)
{
    if (m_dataLength > 0) {
        // A shorter array is padded with zeros to the declared length.
        m_data = data.left(m_dataLength);
        if (m_data.size() < m_dataLength)
            m_data.append(QByteArray(m_dataLength - m_data.size(), '\0'));
    }
}

PackageRequestWriteData::PackageRequestWriteData(const QString &portName, quint8 scrAddr, quint8 desAddr,
                                                 quint8 deviceType, quint8 portAddr, quint16 scanBoardAddr,
                                                 quint16 highAddr, quint16 lowAddr, quint8 reserved2,
                                                 int timeout, const QString &tag, bool broadcast,
                                                 const QByteArray &data, int length)
    : PackageRequestWriteData(portName, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                              lowAddr, reserved2, timeout, tag, CommResults::ok, broadcast, data, length)
{
}

PackageRequestWriteData::~PackageRequestWriteData() = default;

QString PackageRequestWriteData::makePackageRequest() const
{
    const int count = qMin(m_dataLength, m_data.size());
    QString text = PackageRequestWrite::makePackageRequest();
    appendCountedData(&text, m_data, count);
    return text;
}

QString PackageRequestWriteData::makePackageReply() const
{
    const int count = qMin(m_dataLength, m_data.size());
    QString text = PackageRequestWrite::makePackageReply();
    appendCountedData(&text, m_data, count);
    return text;
}

bool PackageRequestWriteData::unPackageRequest(const QString &text)
{
    const PackageFields f = splitFields(text);
    if (f.size() < RequestKindFields + 2 || !PackageRequestWrite::unPackageRequest(text))
        return false;
    m_dataLength = int(fieldToSigned(f.at(RequestKindFields)));
    if (!parseDataField(f.at(RequestKindFields + 1), m_dataLength, &m_data))
        return false;
    setPartCountForLength(m_dataLength);
    return true;
}

bool PackageRequestWriteData::unPackageReply(const QString &text)
{
    const PackageFields f = splitFields(text);
    if (f.size() < ReplyKindFields + 2 || !PackageRequestWrite::unPackageReply(text))
        return false;
    m_dataLength = int(fieldToSigned(f.at(ReplyKindFields)));
    return parseDataField(f.at(ReplyKindFields + 1), m_dataLength, &m_data);
}

namespace {

// Where field `index` of a Latin-1 text starts; -1 when it has fewer fields.
int latin1FieldStart(const char *text, int size, int index)
{
    int pos = 0;
    for (int i = 0; i < index; ++i) {
        const void *comma = std::memchr(text + pos, ',', size_t(size - pos));
        if (!comma)
            return -1;
        pos = int(static_cast<const char *>(comma) - text) + 1;
    }
    return pos;
}

// The end of the field starting at `start`.
int latin1FieldEnd(const char *text, int size, int start)
{
    const void *comma = std::memchr(text + start, ',', size_t(size - start));
    return comma ? int(static_cast<const char *>(comma) - text) : size;
}

// "head,count," in Latin-1, then the data field.
void appendLatin1CountedData(QByteArray *bytes, const QString &head, const QByteArray &data, int count)
{
    QString text = head;
    appendField(&text, count);
    text += kSep;
    bytes->reserve(bytes->size() + text.size() + 4 * qMax(count, 0));
    bytes->append(text.toLatin1());
    PackageBase::appendDataFieldLatin1(bytes, data, count);
}

} // namespace

void PackageRequestWriteData::appendPackageRequestLatin1(QByteArray *bytes) const
{
    appendLatin1CountedData(bytes, PackageRequestWrite::makePackageRequest(), m_data,
                            qMin(m_dataLength, m_data.size()));
}

void PackageRequestWriteData::appendPackageReplyLatin1(QByteArray *bytes) const
{
    appendLatin1CountedData(bytes, PackageRequestWrite::makePackageReply(), m_data,
                            qMin(m_dataLength, m_data.size()));
}

// The fields before the data field are few and short: they take the general
// parser; the data field is read from the bytes in place.
bool PackageRequestWriteData::unPackageRequestLatin1(const char *text, int size)
{
    const int dataStart = latin1FieldStart(text, size, RequestKindFields + 1);
    if (dataStart < 0)
        return unPackageRequest(QString::fromLatin1(text, size));
    const QString head = QString::fromLatin1(text, dataStart - 1);
    const PackageFields f = splitFields(head);
    if (!PackageRequestWrite::unPackageRequest(head))
        return false;
    m_dataLength = int(fieldToSigned(f.at(RequestKindFields)));
    const int dataEnd = latin1FieldEnd(text, size, dataStart);
    if (!parseDataFieldLatin1(text + dataStart, dataEnd - dataStart, m_dataLength, &m_data))
        return false;
    setPartCountForLength(m_dataLength);
    return true;
}

bool PackageRequestWriteData::unPackageReplyLatin1(const char *text, int size)
{
    return unPackageReplyLatin1(text, size, QByteArray());
}

bool PackageRequestWriteData::unPackageReplyLatin1(const char *text, int size, const QByteArray &sentData)
{
    const int dataStart = latin1FieldStart(text, size, ReplyKindFields + 1);
    if (dataStart < 0)
        return unPackageReply(QString::fromLatin1(text, size));
    const QString head = QString::fromLatin1(text, dataStart - 1);
    const PackageFields f = splitFields(head);
    if (!PackageRequestWrite::unPackageReply(head))
        return false;
    m_dataLength = int(fieldToSigned(f.at(ReplyKindFields)));
    const int dataEnd = latin1FieldEnd(text, size, dataStart);
    const int fieldSize = dataEnd - dataStart;
    if (m_dataLength > 0 && m_dataLength == sentData.size()
        && isDataFieldLatin1Of(text + dataStart, fieldSize, sentData, m_dataLength)) {
        m_data = sentData;
        return true;
    }
    return parseDataFieldLatin1(text + dataStart, fieldSize, m_dataLength, &m_data);
}

void PackageRequestWriteData::AppendDataToPackage(bool flag, QByteArray *bytes)
{
    PackageRequestWrite::AppendDataToPackage(flag, bytes);
    if (!flag)
        return;
    putValue(bytes, 4, m_dataLength);
    bytes->append(m_data);
}

bool PackageRequestWriteData::ParseDataFromPackage(bool flag, const QByteArray &bytes, int start, int *consumed)
{
    int pos = start;
    int parent = 0;
    if (!PackageRequestWrite::ParseDataFromPackage(flag, bytes, pos, &parent))
        return false;
    pos += parent;
    if (flag) {
        m_dataLength = int(getValue(bytes, &pos, 4));
        m_data = m_dataLength < 1 ? QByteArray() : takeBytes(bytes, pos, m_dataLength);
        pos += m_data.size();
    }
    if (consumed)
        *consumed = pos - start;
    return true;
}

// ---- PackageRequestWriteFile -----------------------------------------------

PackageRequestWriteFile::PackageRequestWriteFile() = default;

PackageRequestWriteFile::PackageRequestWriteFile(const QString &portName, quint8 scrAddr, quint8 desAddr,
                                                 quint8 deviceType, quint8 portAddr, quint16 scanBoardAddr,
                                                 quint16 highAddr, quint16 lowAddr, quint8 reserved2,
                                                 int timeout, const QString &tag, CommResults commResult,
                                                 bool broadcast, const QString &fileNameWithPath, int offset)
    : PackageRequestWrite(portName, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr, lowAddr,
                          reserved2, timeout, tag, commResult, broadcast, WriteTypes::file)
    , m_fileNameWithPath(fileNameWithPath)
    , m_offset(offset)
{
}

PackageRequestWriteFile::PackageRequestWriteFile(const QString &portName, quint8 scrAddr, quint8 desAddr,
                                                 quint8 deviceType, quint8 portAddr, quint16 scanBoardAddr,
                                                 quint16 highAddr, quint16 lowAddr, quint8 reserved2,
                                                 int timeout, const QString &tag, bool broadcast,
                                                 const QString &fileNameWithPath, int offset)
    : PackageRequestWriteFile(portName, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                              lowAddr, reserved2, timeout, tag, CommResults::ok, broadcast, fileNameWithPath,
                              offset)
{
}

PackageRequestWriteFile::~PackageRequestWriteFile() = default;

int PackageRequestWriteFile::getPackageDataLength()
{
    const QFileInfo info(m_fileNameWithPath);
    if (m_fileNameWithPath.isEmpty() || !info.exists())
        return 0;
    return int(qMin<qint64>(info.size(), std::numeric_limits<int>::max()));
}

QString PackageRequestWriteFile::makePackageRequest() const
{
    return PackageRequestWrite::makePackageRequest() + kSep + m_fileNameWithPath + kSep
           + QString::number(m_offset);
}

QString PackageRequestWriteFile::makePackageReply() const
{
    return PackageRequestWrite::makePackageReply() + kSep + m_fileNameWithPath + kSep
           + QString::number(m_offset);
}

bool PackageRequestWriteFile::unPackageRequest(const QString &text)
{
    const PackageFields f = splitFields(text);
    if (f.size() < RequestKindFields + 2 || !PackageRequestWrite::unPackageRequest(text))
        return false;
    m_fileNameWithPath = f.at(RequestKindFields).toString();
    m_offset = int(fieldToSigned(f.at(RequestKindFields + 1)));
    setPartCountForLength(qint64(getPackageDataLength()) - m_offset);
    return true;
}

bool PackageRequestWriteFile::unPackageReply(const QString &text)
{
    const PackageFields f = splitFields(text);
    if (f.size() < ReplyKindFields + 2 || !PackageRequestWrite::unPackageReply(text))
        return false;
    m_fileNameWithPath = f.at(ReplyKindFields).toString();
    m_offset = int(fieldToSigned(f.at(ReplyKindFields + 1)));
    return true;
}

void PackageRequestWriteFile::AppendDataToPackage(bool flag, QByteArray *bytes)
{
    PackageRequestWrite::AppendDataToPackage(flag, bytes);
    if (!flag)
        return;
    appendName(bytes, m_fileNameWithPath, 4);
    putValue(bytes, 4, m_offset);
}

bool PackageRequestWriteFile::ParseDataFromPackage(bool flag, const QByteArray &bytes, int start, int *consumed)
{
    int pos = start;
    int parent = 0;
    if (!PackageRequestWrite::ParseDataFromPackage(flag, bytes, pos, &parent))
        return false;
    pos += parent;
    if (flag) {
        const qint64 length = getValue(bytes, &pos, 4);
        const QByteArray raw = takeBytes(bytes, pos, length);
        m_fileNameWithPath = latin1Name(raw);
        pos += raw.size();
        m_offset = int(getValue(bytes, &pos, 4));
    }
    if (consumed)
        *consumed = pos - start;
    return true;
}

// ---- PackageRequestWriteMemData --------------------------------------------

PackageRequestWriteMemData::PackageRequestWriteMemData(const QString &portName, quint8 scrAddr,
                                                       quint8 desAddr, quint8 deviceType, quint8 portAddr,
                                                       quint16 scanBoardAddr, quint16 highAddr,
                                                       quint16 lowAddr, quint8 reserved2, int timeout,
                                                       const QString &tag, CommResults commResult,
                                                       bool broadcast, qint64 offset, int validDataLength)
    : PackageRequestWrite(portName, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr, lowAddr,
                          reserved2, timeout, tag, commResult, broadcast, WriteTypes::memory)
    , m_offset(offset)
    , m_validDataLength(validDataLength)
{
}

PackageRequestWriteMemData::PackageRequestWriteMemData(const QString &portName, quint8 scrAddr,
                                                       quint8 desAddr, quint8 deviceType, quint8 portAddr,
                                                       quint16 scanBoardAddr, quint16 highAddr,
                                                       quint16 lowAddr, quint8 reserved2, int timeout,
                                                       const QString &tag, bool broadcast, qint64 offset,
                                                       int validDataLength)
    : PackageRequestWriteMemData(portName, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, highAddr,
                                 lowAddr, reserved2, timeout, tag, CommResults::ok, broadcast, offset,
                                 validDataLength)
{
}

PackageRequestWriteMemData::~PackageRequestWriteMemData() = default;

QString PackageRequestWriteMemData::makePackageRequest() const
{
    QString text = PackageRequestWrite::makePackageRequest();
    appendPair(&text, m_offset, m_validDataLength);
    return text;
}

QString PackageRequestWriteMemData::makePackageReply() const
{
    QString text = PackageRequestWrite::makePackageReply();
    appendPair(&text, m_offset, m_validDataLength);
    return text;
}

bool PackageRequestWriteMemData::unPackageRequest(const QString &text)
{
    const PackageFields f = splitFields(text);
    if (f.size() < RequestKindFields + 2 || !PackageRequestWrite::unPackageRequest(text))
        return false;
    m_offset = fieldToSigned(f.at(RequestKindFields));
    m_validDataLength = int(fieldToSigned(f.at(RequestKindFields + 1)));
    setPartCountForLength(qint64(m_validDataLength) - m_offset);
    return true;
}

bool PackageRequestWriteMemData::unPackageReply(const QString &text)
{
    const PackageFields f = splitFields(text);
    if (f.size() < ReplyKindFields + 2 || !PackageRequestWrite::unPackageReply(text))
        return false;
    m_offset = fieldToSigned(f.at(ReplyKindFields));
    m_validDataLength = int(fieldToSigned(f.at(ReplyKindFields + 1)));
    return true;
}
