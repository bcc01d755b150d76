/*
 * Turns a QObject tree into JSON text and reads such text back into a tree. Saving has two ways:
 * CompactWriter streams the compact form into a Bytes buffer, and writeObject builds a QJsonObject
 * for the other format. Both must store the same content, so a change to one belongs in the other
 * too. Loading parses the whole text, lets readObject walk it into a TreeBuilder and commits only
 * once the structure has held. saveJson and loadJson reset the error state first, and fail()
 * records and logs what went wrong.
 */
#include "serializer.h"

#include "objecttree.h"
#include "serializerlog.h"
#include "valuecodec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <QCborValue>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Serializer;
using namespace Serializer::Internal;

namespace {

// CompactWriter spells these three names out in its literals, so a renamed key has to change there
// as well.
const QString kKey = QStringLiteral("key");
const QString kProperties = QStringLiteral("properties");
const QString kChildren = QStringLiteral("children");

bool writeObject(const QObject *object, int depth, QJsonObject *out, QString *error)
{
    // The root is depth 0 and objects down to depth kMaxDepth are accepted. Plain holders do not
    // count, since storedChildren has already replaced them by their children.
    if (depth > kMaxDepth) {
        *error = QStringLiteral("the tree is deeper than %1 levels").arg(kMaxDepth);
        return false;
    }
    const QString key = objectKey(object);
    out->insert(kKey, key);

    QJsonObject properties;
    for (const QMetaProperty &property : storedProperties(object, QStringList())) {
        QJsonValue value;
        // The codec's message is prefixed with the object's key, so that the final error tells
        // which object held the value.
        if (!valueToJson(property, property.read(object), &value, error)) {
            *error = QStringLiteral("%1: %2").arg(key, *error);
            return false;
        }
        properties.insert(QLatin1String(property.name()), value);
    }
    if (!properties.isEmpty())
        out->insert(kProperties, properties);

    QJsonArray children;
    for (const QObject *child : storedChildren(object)) {
        QJsonObject childObject;
        if (!writeObject(child, depth + 1, &childObject, error))
            return false;
        children.append(childObject);
    }
    if (!children.isEmpty())
        out->insert(kChildren, children);
    return true;
}

// The compact form written straight into bytes, as QJsonDocument writes it
// (keys in sorted order, the same escapes and number forms), without
// building the whole document first: a monitoring reply holds some ten
// thousand objects.

// Bytes appended through a pointer into the array's room, which grows by
// doubling: most appends are a few characters, and a call into QByteArray
// for each (length, sharing and room checks) cost more than the copy.
class Bytes
{
public:
    // Appends after what the array holds.
    explicit Bytes(QByteArray *target, int room = 256)
        : m_target(target)
    {
        // While this object lives, the array's size is the room available and m_at marks the real
        // end of the text. The array must therefore not be read or resized by others before
        // finish().
        const int used = m_target->size();
        m_target->resize(used + qMax(room, 16));
        m_begin = m_target->data();
        m_at = m_begin + used;
        m_end = m_begin + m_target->size();
    }
    // Two writers on one array would each trim it to their own length, so copying is ruled out.
    Bytes(const Bytes &) = delete;
    Bytes &operator=(const Bytes &) = delete;
    // Trims the array at the end of the scope; users close the scope before they read the array.
    ~Bytes() { finish(); }

    // Returns room for count bytes that the caller must fill. The pointer holds only until the
    // next append, because growing may move the storage.
    char *take(int count)
    {
        if (m_end - m_at < count)
            grow(count);
        char *const at = m_at;
        m_at += count;
        return at;
    }
    void put(char c) { *take(1) = c; }
    void put(const char *data, int size) { std::memcpy(take(size), data, size_t(size)); }
    template<int N>
    void put(const char (&literal)[N])
    {
        // N counts the literal's terminating zero, which must not land in the text.
        put(literal, N - 1);
    }
    void put(const QByteArray &bytes) { put(bytes.constData(), bytes.size()); }
    void chop(int count) { m_at -= count; }
    // The array holds exactly what was written.
    void finish()
    {
        if (m_target)
            m_target->resize(int(m_at - m_begin));
    }

private:
    // Doubles the array, or takes the exact need when that is larger: with 256 bytes of room, 250
    // used and 300 wanted, the new size is 550, not 512.
    void grow(int count)
    {
        constexpr qint64 Largest = std::numeric_limits<int>::max() - 64;
        // Taken before the resize, while m_begin still points into the current storage. The sums
        // are 64-bit so that they cannot overflow before the limit is tested.
        const qint64 used = m_at - m_begin;
        if (used + count > Largest)
            qBadAlloc(); // as an array grown past its limit
        const qint64 size = qMax<qint64>(qint64(m_target->size()) * 2, used + count);
        m_target->resize(int(qMin<qint64>(size, Largest)));
        // The resize may have moved the bytes, so all three pointers are set anew from the offset.
        m_begin = m_target->data();
        m_at = m_begin + used;
        m_end = m_begin + m_target->size();
    }

    QByteArray *m_target;
    char *m_begin;
    char *m_at;
    char *m_end;
};

void appendHex(Bytes &out, ushort unit)
{
    static const char digits[] = "0123456789abcdef";
    char *to = out.take(6);
    to[0] = '\\';
    to[1] = 'u';
    for (int i = 0; i < 4; ++i)
        to[2 + i] = digits[(unit >> (12 - 4 * i)) & 0xf];
}

// Plain printable ASCII, the bulk of every text, needs no escape.
inline bool isPlainAscii(ushort unit)
{
    // The two excluded values inside the range are the quote and the backslash, which would end
    // the string or start an escape.
    return unit >= 0x20 && unit < 0x80 && unit != 0x22 && unit != 0x5c;
}

void appendString(Bytes &out, const QString &text)
{
    out.put('"');
    const QChar *at = text.constData();
    const QChar *const end = at + text.size();
    while (at != end) {
        const ushort unit = at->unicode();
        if (isPlainAscii(unit)) {
            // A run of them in one append, not one call per character.
            const QChar *runEnd = at + 1;
            while (runEnd != end && isPlainAscii(runEnd->unicode()))
                ++runEnd;
            char *to = out.take(int(runEnd - at));
            for (; at != runEnd; ++at)
                *to++ = char(at->unicode());
            continue;
        }
        if (unit < 0x80) {
            if (unit < 0x20 || unit == 0x22 || unit == 0x5c) {
                switch (unit) {
                case 0x22: out.put("\\\""); break;
                case 0x5c: out.put("\\\\"); break;
                case 0x08: out.put("\\b"); break;
                case 0x0c: out.put("\\f"); break;
                case 0x0a: out.put("\\n"); break;
                case 0x0d: out.put("\\r"); break;
                case 0x09: out.put("\\t"); break;
                default: appendHex(out, unit); break;
                }
            } else {
                out.put(char(unit));
            }
            ++at;
            continue;
        }
        // Both halves are converted together, because only the pair forms a character; it comes
        // out as four bytes of UTF-8.
        if (QChar::isHighSurrogate(unit) && at + 1 != end && (at + 1)->isLowSurrogate()) {
            out.put(QString(at, 2).toUtf8());
            at += 2;
        } else if (QChar::isSurrogate(unit)) {
            appendHex(out, unit); // no valid UTF-8 for a lone half
            ++at;
        } else {
            out.put(QString(at, 1).toUtf8());
            ++at;
        }
    }
    out.put('"');
}

// The decimal digits QByteArray::number writes, without a new array per number.
void appendInteger(Bytes &out, qint64 value)
{
    // The longest result is the smallest qint64 with 19 digits and a sign, 20 characters, so 24
    // are enough.
    char digits[24];
    char *at = digits + sizeof digits;
    // Negated as unsigned, because the smallest qint64 has no positive counterpart in the signed
    // type.
    quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    // Digits are filled in from the end of the buffer: -42 stores 2, then 4, then the sign. The
    // body runs at least once, so that 0 gives one digit.
    do {
        *--at = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0)
        *--at = '-';
    out.put(at, int(digits + sizeof digits - at));
}

void appendNumber(Bytes &out, const QJsonValue &value)
{
    // The CBOR value tells whole numbers from fractions, which QJsonValue reports as one type. A
    // double of 3.0 is thus written as 3, and 2.5 takes the other branch.
    const QCborValue number = QCborValue::fromJsonValue(value);
    if (number.isInteger()) {
        appendInteger(out, number.toInteger());
    } else {
        const double d = value.toDouble();
        // JSON has no number form for nan or the infinities.
        if (qIsFinite(d))
            out.put(QByteArray::number(d, 'g', QLocale::FloatingPointShortest));
        else
            out.put("null");
    }
}

// Declared ahead because objects hold values and values may be objects, so the two functions call
// each other.
void appendValue(Bytes &out, const QJsonValue &value);

void appendObject(Bytes &out, const QJsonObject &object)
{
    out.put('{');
    bool first = true;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!first)
            out.put(',');
        first = false;
        appendString(out, it.key());
        out.put(':');
        appendValue(out, it.value());
    }
    out.put('}');
}

void appendValue(Bytes &out, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out.put("null");
        break;
    case QJsonValue::Bool:
        if (value.toBool())
            out.put("true");
        else
            out.put("false");
        break;
    case QJsonValue::Double:
        appendNumber(out, value);
        break;
    case QJsonValue::String:
        appendString(out, value.toString());
        break;
    case QJsonValue::Array: {
        out.put('[');
        const QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i) {
            if (i)
                out.put(',');
            appendValue(out, array.at(i));
        }
        out.put(']');
        break;
    }
    case QJsonValue::Object:
        appendObject(out, value.toObject());
        break;
    }
}

// A class's readable and writable properties in the order of their names,
// each name written out once; a run of equal names keeps declaration order,
// so that the last one stored wins as it does in an object.
struct SortedProperty
{
    QMetaProperty property;
    QString name;
    // The quoted name with its colon, such as "ModelID":, ready to be copied in front of each
    // value.
    QByteArray written;
    // Plain values read into a variable of their own type and written as
    // their codec and appendValue would write them, without a QVariant or
    // QJsonValue in between.
    enum class Kind { Other, Signed, Unsigned, Bool, String, Double } kind = Kind::Other;
    // The exact type id, by which readSigned and readUnsigned choose the variable to read into.
    int type = QMetaType::UnknownType;
    // The next property in name order has the same name.
    bool nameRepeats = false;
};

SortedProperty::Kind kindOf(const QMetaProperty &property)
{
    // Must come before the type switch: an enumeration can report int as its type, and would then
    // be written as a number instead of its key text.
    if (property.isEnumType())
        return SortedProperty::Kind::Other;
    switch (property.userType()) {
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return SortedProperty::Kind::Signed;
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return SortedProperty::Kind::Unsigned;
    case QMetaType::Bool:
        return SortedProperty::Kind::Bool;
    case QMetaType::QString:
        return SortedProperty::Kind::String;
    case QMetaType::Double:
        return SortedProperty::Kind::Double;
    // Everything else, float included, goes through valueToJson.
    default:
        return SortedProperty::Kind::Other;
    }
}

constexpr double kExactInteger = 9007199254740992.0; // 2^53, as the integer codec

// Reads the property into `slot`, a variable of its exact type, as
// QMetaProperty::read does into the variant it makes.
template<typename T>
T readAs(const QObject *object, int index)
{
    // The property's read code stores through argv[0] as a pointer to the property's own type, so
    // a T of another type would have the wrong bytes written to it. The index counts from the
    // topmost base class, as propertyIndex() gives it.
    T slot{};
    int status = -1;
    void *argv[] = {&slot, nullptr, &status};
    QMetaObject::metacall(const_cast<QObject *>(object), QMetaObject::ReadProperty, index, argv);
    return slot;
}

// The default stands for LongLong, the one type kindOf calls Signed that has no case here. A type
// added to kindOf needs its case here too, or it would be read into a variable of the wrong type.
qint64 readSigned(const QObject *object, int index, int type)
{
    switch (type) {
    case QMetaType::Char: return qint64(readAs<char>(object, index));
    case QMetaType::SChar: return qint64(readAs<signed char>(object, index));
    case QMetaType::Short: return qint64(readAs<short>(object, index));
    case QMetaType::Int: return qint64(readAs<int>(object, index));
    case QMetaType::Long: return qint64(readAs<long>(object, index));
    default: return readAs<qlonglong>(object, index);
    }
}

quint64 readUnsigned(const QObject *object, int index, int type)
{
    switch (type) {
    case QMetaType::UChar: return quint64(readAs<uchar>(object, index));
    case QMetaType::UShort: return quint64(readAs<ushort>(object, index));
    case QMetaType::UInt: return quint64(readAs<uint>(object, index));
    case QMetaType::ULong: return quint64(readAs<ulong>(object, index));
    default: return readAs<qulonglong>(object, index);
    }
}

// The texts of the doubles written last, by their bits: sensor readings
// repeat from one cabinet to the next, and the shortest form of a double
// is the dearest part of a reply.
class NumberTexts
{
public:
    void append(Bytes &out, double value)
    {
        // Compared by bits and not by value, so 0.0 and -0.0 do not share a text.
        quint64 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        // Doubles of small whole numbers differ only in their upper bits, so those are folded down
        // before the remainder is taken. Two values that meet in one slot simply replace each
        // other.
        Slot &slot = m_slots[(bits ^ (bits >> 29) ^ (bits >> 47)) % Slots];
        // The size test is needed because 0.0 has all bits zero, just like a slot never filled.
        if (slot.size > 0 && slot.bits == bits) {
            out.put(slot.text, slot.size);
            return;
        }
        QByteArray text;
        {
            // The inner scope ends the writer, which trims the text to its true length before it
            // is used.
            Bytes written(&text, 32);
            appendNumber(written, QJsonValue(value));
        }
        out.put(text);
        // A longer text is still written, only not remembered.
        if (text.size() <= int(sizeof slot.text)) {
            slot.bits = bits;
            slot.size = quint8(text.size());
            std::memcpy(slot.text, text.constData(), size_t(text.size()));
        }
    }

private:
    struct Slot
    {
        quint64 bits = 0;
        quint8 size = 0; // 0: empty
        char text[31];
    };
    static constexpr quint64 Slots = 509;
    // A vector keeps the slots on the heap, as the CompactWriter holding them is a temporary on
    // the stack.
    std::vector<Slot> m_slots = std::vector<Slot>(Slots);
};

// Writes one object and everything below it, straight into the caller's buffer. When write()
// returns false the buffer holds a broken-off text, which the caller has to discard.
class CompactWriter
{
public:
    explicit CompactWriter(Bytes &out)
        : m_out(out)
    {
    }

    bool write(const QObject *object, int depth, QString *error)
    {
        if (depth > kMaxDepth) {
            *error = QStringLiteral("the tree is deeper than %1 levels").arg(kMaxDepth);
            return false;
        }
        // The reference stays in use while writeChildren recurses and adds further classes to
        // m_classes, so the container must keep its entries in place as it grows.
        const ClassLayout &layout = layoutOf(object->metaObject());
        const QVector<SortedProperty> &sorted = layout.sorted;

        m_out.put('{');
        bool anyChild = false;
        // Children come first because keys are written in sorted order: "children", "key",
        // "properties". An object without any writes nothing here, and the list is closed below
        // only if it was opened.
        if (!writeChildren(object, depth, 0, &anyChild, error))
            return false;
        if (anyChild)
            m_out.put("],");
        // The key is always written, so "properties" after it can begin with a comma
        // unconditionally.
        m_out.put("\"key\":");
        const QString name = object->objectName();
        // Makes the same choice as objectKey(), but the class key is already quoted and escaped in
        // the layout.
        if (name.isEmpty())
            m_out.put(layout.writtenKey);
        else
            appendString(m_out, name);
        bool opened = false;
        for (int i = 0; i < sorted.size(); ++i) {
            const SortedProperty &entry = sorted.at(i);
            // Whether a property is stored can depend on the object, so it is asked here and not
            // when the class layout is built.
            if (!entry.property.isStored(object))
                continue;
            // When a base and a derived class both declare a property of one name, two entries
            // stand side by side. The earlier is skipped if a later one is stored, as inserting
            // into a QJsonObject would replace it; otherwise the name would appear twice.
            bool later = false;
            for (int j = i + 1; entry.nameRepeats && j < sorted.size() && sorted.at(j).name == entry.name; ++j)
                later = later || sorted.at(j).property.isStored(object);
            if (later)
                continue;
            if (opened)
                m_out.put(',');
            else
                m_out.put(",\"properties\":{");
            opened = true;
            m_out.put(entry.written);
            // The name is already out at this point, so writePlain must append nothing when it
            // returns false; the value is then added below.
            if (writePlain(object, entry))
                continue;
            const QVariant read = entry.property.read(object);
            QJsonValue value;
            if (!valueToJson(entry.property, read, &value, error)) {
                *error = QStringLiteral("%1: %2").arg(objectKey(object), *error);
                return false;
            }
            appendValue(m_out, value);
        }
        if (opened)
            m_out.put('}');
        m_out.put('}');
        return true;
    }

private:
    // The children storedChildren lists, written as they are met: plain
    // holders give their own children, down to the same depth.
    bool writeChildren(const QObject *object, int depth, int holderDepth, bool *any, QString *error)
    {
        // Has to choose the same children as collectChildren, or the two formats would differ.
        // Holders raise holderDepth only, so the objects inside them are one level below object,
        // however many holders lie between.
        for (const QObject *child : object->children()) {
            if (isPlainHolder(child)) {
                if (holderDepth < kMaxDepth && !writeChildren(child, depth, holderDepth + 1, any, error))
                    return false;
                continue;
            }
            // The flag is shared with the calls for nested holders, so the list is opened once and
            // commas are right even when its first child sits inside a holder.
            if (*any)
                m_out.put(',');
            else
                m_out.put("\"children\":[");
            *any = true;
            if (!write(child, depth + 1, error))
                return false;
        }
        return true;
    }

    // False for a value the codec writes otherwise (an integer past 2^53 is
    // text, a double that is not finite a word), so that the caller takes
    // the general way.
    bool writePlain(const QObject *object, const SortedProperty &entry)
    {
        const int index = entry.property.propertyIndex();
        switch (entry.kind) {
        // Through a double as the codec goes: 2^53 + 1 is written as 2^53.
        case SortedProperty::Kind::Signed: {
            const double v = double(readSigned(object, index, entry.type));
            // Within this bound the cast back to an integer is exact. 2^53 itself still passes.
            if (std::fabs(v) > kExactInteger)
                return false;
            appendInteger(m_out, qint64(v));
            return true;
        }
        case SortedProperty::Kind::Unsigned: {
            const double v = double(readUnsigned(object, index, entry.type));
            // For example 2^53 + 2 stays above the bound as a double and is left to the codec,
            // which makes it text.
            if (v > kExactInteger)
                return false;
            appendInteger(m_out, qint64(v));
            return true;
        }
        case SortedProperty::Kind::Bool:
            if (readAs<bool>(object, index))
                m_out.put("true");
            else
                m_out.put("false");
            return true;
        case SortedProperty::Kind::String:
            appendString(m_out, readAs<QString>(object, index));
            return true;
        case SortedProperty::Kind::Double: {
            const double v = readAs<double>(object, index);
            // Checked before the number cache, since appendNumber would turn such a value into
            // null.
            if (!std::isfinite(v))
                return false;
            m_numbers.append(m_out, v);
            return true;
        }
        case SortedProperty::Kind::Other:
            break;
        }
        return false;
    }

    struct ClassLayout
    {
        QVector<SortedProperty> sorted;
        // The key of an object of the class without an object name, written.
        QByteArray writtenKey;
    };

    // Builds a class's layout at its first object and serves later objects of that class from the
    // map.
    const ClassLayout &layoutOf(const QMetaObject *metaObject)
    {
        auto it = m_classes.find(metaObject);
        if (it != m_classes.end())
            return it.value();
        QVector<SortedProperty> sorted;
        for (int i = QObject::staticMetaObject.propertyCount(); i < metaObject->propertyCount(); ++i) {
            const QMetaProperty property = metaObject->property(i);
            // The same choice as storedProperties without the stored test, which write() makes for
            // each object.
            if (!property.isReadable() || !property.isWritable())
                continue;
            SortedProperty entry{property, QString::fromLatin1(property.name()), QByteArray(), kindOf(property),
                                 property.userType()};
            {
                // The scope must close before the entry is copied into the list, because only then
                // is its text cut to length.
                Bytes written(&entry.written, 32);
                appendString(written, entry.name);
                written.put(':');
            }
            sorted.append(entry);
        }
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const SortedProperty &a, const SortedProperty &b) { return a.name < b.name; });
        // Set after sorting, since the flag speaks of the neighbour in the final order.
        for (int i = 0; i + 1 < sorted.size(); ++i)
            sorted[i].nameRepeats = sorted.at(i + 1).name == sorted.at(i).name;
        ClassLayout layout{sorted, QByteArray()};
        {
            Bytes written(&layout.writtenKey, 32);
            appendString(written, classKey(metaObject));
        }
        return m_classes.insert(metaObject, layout).value();
    }

    // Borrowed from saveJson, so the buffer must outlive this writer.
    Bytes &m_out;
    // Only for one text: a class's layout is looked up once per text.
    QHash<const QMetaObject *, ClassLayout> m_classes;
    NumberTexts m_numbers;
};

// Structure errors make the whole text unusable; value errors are noted and
// skipped. Answers false on a structure error with the reason in *error.
bool readObject(const QJsonObject &node, QObject *object, int depth, TreeBuilder &builder, QString *error)
{
    if (depth > kMaxDepth) {
        *error = QStringLiteral("nesting deeper than %1 levels").arg(kMaxDepth);
        return false;
    }
    // A missing member is undefined and accepted as empty, whereas an explicit null or another
    // type is a structure error.
    const QJsonValue properties = node.value(kProperties);
    const QJsonValue children = node.value(kChildren);
    if ((!properties.isUndefined() && !properties.isObject()) || (!children.isUndefined() && !children.isArray())) {
        *error = QStringLiteral("\"%1\" and \"%2\" must be an object and an array").arg(kProperties, kChildren);
        return false;
    }

    if (object) {
        // Set in declaration order, as the XML reader does, so that setters
        // that touch each other give the same result in both forms.
        const QJsonObject values = properties.toObject();
        int used = 0;
        // Values are handed over before any child is created below, so setters of new objects run
        // while those objects have no children from the text yet.
        for (const QMetaProperty &property : storedProperties(object, QStringList())) {
            const auto it = values.constFind(QLatin1String(property.name()));
            // A property missing from the text is not reset: it keeps the value the factory or the
            // root gave it.
            if (it == values.constEnd())
                continue;
            // Counted before conversion, so that an unfitting value is reported once, by its own
            // problem.
            ++used;
            QVariant value;
            QString problem;
            if (jsonToValue(property, it.value(), &value, &problem))
                builder.setValue(object, property, value);
            else
                builder.addProblem(QStringLiteral("%1: %2").arg(object->objectName(), problem));
        }
        if (used != values.size()) {
            for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
                // A declared property that is merely not stored for this object is found here and
                // therefore ignored without a problem.
                if (!findStoredProperty(object->metaObject(), it.key()).isValid())
                    builder.addProblem(QStringLiteral("%1 has no property %2").arg(object->objectName(), it.key()));
            }
        }
    }

    for (const QJsonValue &child : children.toArray()) {
        const QJsonObject childNode = child.toObject();
        // Tested before create() is called, so a child without a usable key is a structure error
        // and not an unknown key.
        if (!child.isObject() || !childNode.value(kKey).isString()) {
            *error = QStringLiteral("every child must be an object with a \"%1\" text").arg(kKey);
            return false;
        }
        // Below an object that could not be made, the structure is still checked.
        QObject *created = object ? builder.create(childNode.value(kKey).toString(), object) : nullptr;
        if (!readObject(childNode, created, depth + 1, builder, error))
            return false;
    }
    return true;
}

} // namespace

SerializeToJson::SerializeToJson() = default;

bool SerializeToJson::fail(Error error, const QString &text, bool quiet)
{
    // Gives back false in every case, so that callers can return its result directly. A quiet
    // failure is recorded the same and only logged at a lower level.
    m_error = error;
    m_errorString = text;
    if (quiet)
        qCInfo(lcSerializer).noquote() << text;
    else
        qCWarning(lcSerializer).noquote() << text;
    return false;
}

bool SerializeToJson::saveJson(const QObject *root, QByteArray &json, QJsonDocument::JsonFormat format)
{
    m_error = Error::None;
    m_errorString.clear();
    if (!root)
        return fail(Error::Content, QStringLiteral("saveJson: no object given"));
    QString error;
    if (format == QJsonDocument::Compact) {
        // Written to a local array, so the caller's json keeps its content when the tree cannot be
        // written.
        QByteArray bytes;
        bool written = false;
        {
            // The scope ends the buffer, and so trims bytes, before they are handed to json.
            Bytes out(&bytes, 64 * 1024);
            written = CompactWriter(out).write(root, 0, &error);
        }
        if (!written)
            return fail(Error::Content, QStringLiteral("saveJson: %1").arg(error));
        json = bytes;
        return true;
    }
    QJsonObject top;
    if (!writeObject(root, 0, &top, &error))
        return fail(Error::Content, QStringLiteral("saveJson: %1").arg(error));
    json = QJsonDocument(top).toJson(format);
    return true;
}

bool SerializeToJson::loadJson(QObject *root, const QByteArray &json, const ObjectFactory &factory)
{
    m_error = Error::None;
    m_errorString.clear();
    m_onlyUnknownKeys = false;
    if (!root)
        return fail(Error::Content, QStringLiteral("loadJson: no object given"));

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(Error::Format, QStringLiteral("loadJson: offset %1: %2").arg(parseError.offset).arg(parseError.errorString()));
    if (!document.isObject())
        return fail(Error::Format, QStringLiteral("loadJson: the text does not hold an object"));

    // On an early return below, its destructor deletes the objects made so far.
    TreeBuilder builder(root, factory);
    QString error;
    // The root's own key in the text is not compared with anything: the top object stands for
    // whatever root was given.
    if (!readObject(document.object(), root, 0, builder, &error))
        return fail(Error::Format, QStringLiteral("loadJson: %1").arg(error));
    // Runs even when problems were noted, so everything that fitted is applied. The problems are
    // looked at afterwards because commit() can add some for the root's values.
    builder.commit();
    if (!builder.problems().isEmpty()) {
        // Also passed as the quiet flag: a read that only met unknown keys still returns false,
        // but is logged as information and not as a warning.
        m_onlyUnknownKeys = builder.onlyUnknownKeys();
        return fail(Error::Content, QStringLiteral("loadJson: %1").arg(problemSummary(builder.problems())),
                    m_onlyUnknownKeys);
    }
    return true;
}
