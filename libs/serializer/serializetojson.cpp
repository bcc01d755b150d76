#include "serializer.h"

#include "objecttree.h"
#include "serializerlog.h"
#include "valuecodec.h"

#include <algorithm>
#include <cmath>

#include <QCborValue>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Serializer;
using namespace Serializer::Internal;

namespace {

const QString kKey = QStringLiteral("key");
const QString kProperties = QStringLiteral("properties");
const QString kChildren = QStringLiteral("children");

bool writeObject(const QObject *object, int depth, QJsonObject *out, QString *error)
{
    if (depth > kMaxDepth) {
        *error = QStringLiteral("the tree is deeper than %1 levels").arg(kMaxDepth);
        return false;
    }
    const QString key = objectKey(object);
    out->insert(kKey, key);

    QJsonObject properties;
    for (const QMetaProperty &property : storedProperties(object, QStringList())) {
        QJsonValue value;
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
void appendHex(QByteArray *out, ushort unit)
{
    static const char digits[] = "0123456789abcdef";
    out->append("\\u");
    for (int shift = 12; shift >= 0; shift -= 4)
        out->append(digits[(unit >> shift) & 0xf]);
}

// Plain printable ASCII, the bulk of every text, needs no escape.
inline bool isPlainAscii(ushort unit)
{
    return unit >= 0x20 && unit < 0x80 && unit != 0x22 && unit != 0x5c;
}

void appendString(QByteArray *out, const QString &text)
{
    out->append('"');
    const QChar *at = text.constData();
    const QChar *const end = at + text.size();
    while (at != end) {
        const ushort unit = at->unicode();
        if (isPlainAscii(unit)) {
            // A run of them in one append, not one call per character.
            const QChar *runEnd = at + 1;
            while (runEnd != end && isPlainAscii(runEnd->unicode()))
                ++runEnd;
            const int start = out->size();
            out->resize(start + int(runEnd - at));
            char *to = out->data() + start;
            for (; at != runEnd; ++at)
                *to++ = char(at->unicode());
            continue;
        }
        if (unit < 0x80) {
            if (unit < 0x20 || unit == 0x22 || unit == 0x5c) {
                out->append('\\');
                switch (unit) {
                case 0x22: out->append('"'); break;
                case 0x5c: out->append('\\'); break;
                case 0x08: out->append('b'); break;
                case 0x0c: out->append('f'); break;
                case 0x0a: out->append('n'); break;
                case 0x0d: out->append('r'); break;
                case 0x09: out->append('t'); break;
                default:
                    out->chop(1);
                    appendHex(out, unit);
                    break;
                }
            } else {
                out->append(char(unit));
            }
            ++at;
            continue;
        }
        if (QChar::isHighSurrogate(unit) && at + 1 != end && (at + 1)->isLowSurrogate()) {
            out->append(QString(at, 2).toUtf8());
            at += 2;
        } else if (QChar::isSurrogate(unit)) {
            appendHex(out, unit); // no valid UTF-8 for a lone half
            ++at;
        } else {
            out->append(QString(at, 1).toUtf8());
            ++at;
        }
    }
    out->append('"');
}

void appendValue(QByteArray *out, const QJsonValue &value);

void appendObject(QByteArray *out, const QJsonObject &object)
{
    out->append('{');
    bool first = true;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!first)
            out->append(',');
        first = false;
        appendString(out, it.key());
        out->append(':');
        appendValue(out, it.value());
    }
    out->append('}');
}

void appendValue(QByteArray *out, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out->append("null");
        break;
    case QJsonValue::Bool:
        out->append(value.toBool() ? "true" : "false");
        break;
    case QJsonValue::Double: {
        const QCborValue number = QCborValue::fromJsonValue(value);
        if (number.isInteger()) {
            out->append(QByteArray::number(number.toInteger()));
        } else {
            const double d = value.toDouble();
            out->append(qIsFinite(d) ? QByteArray::number(d, 'g', QLocale::FloatingPointShortest) : QByteArray("null"));
        }
        break;
    }
    case QJsonValue::String:
        appendString(out, value.toString());
        break;
    case QJsonValue::Array: {
        out->append('[');
        const QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i) {
            if (i)
                out->append(',');
            appendValue(out, array.at(i));
        }
        out->append(']');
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
    QByteArray written;
    // Plain values written straight from the property, as their codec and
    // appendValue would write them, without a QJsonValue in between.
    enum class Kind { Other, Signed, Unsigned, Bool, String } kind = Kind::Other;
};

SortedProperty::Kind kindOf(const QMetaProperty &property)
{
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
    default:
        return SortedProperty::Kind::Other;
    }
}

constexpr double kExactInteger = 9007199254740992.0; // 2^53, as the integer codec

// The decimal digits QByteArray::number writes, without a new array per number.
void appendInteger(QByteArray *out, qint64 value)
{
    char digits[24];
    char *at = digits + sizeof digits;
    quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    do {
        *--at = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0)
        *--at = '-';
    out->append(at, int(digits + sizeof digits - at));
}

// False for a value the codec writes otherwise (an integer past 2^53 is
// text), so that the caller takes the general way.
bool appendPlain(QByteArray *out, SortedProperty::Kind kind, const QVariant &value)
{
    switch (kind) {
    // Through a double as the codec goes: 2^53 + 1 is written as 2^53.
    case SortedProperty::Kind::Signed: {
        const double v = double(value.toLongLong());
        if (std::fabs(v) > kExactInteger)
            return false;
        appendInteger(out, qint64(v));
        return true;
    }
    case SortedProperty::Kind::Unsigned: {
        const double v = double(value.toULongLong());
        if (v > kExactInteger)
            return false;
        appendInteger(out, qint64(v));
        return true;
    }
    case SortedProperty::Kind::Bool:
        out->append(value.toBool() ? "true" : "false");
        return true;
    case SortedProperty::Kind::String:
        appendString(out, value.toString());
        return true;
    case SortedProperty::Kind::Other:
        break;
    }
    return false;
}

class CompactWriter
{
public:
    explicit CompactWriter(QByteArray *out)
        : m_out(out)
    {
    }

    bool write(const QObject *object, int depth, QString *error)
    {
        if (depth > kMaxDepth) {
            *error = QStringLiteral("the tree is deeper than %1 levels").arg(kMaxDepth);
            return false;
        }
        const ClassLayout &layout = layoutOf(object->metaObject());
        const QVector<SortedProperty> &sorted = layout.sorted;
        const QVector<const QObject *> children = storedChildren(object);

        m_out->append('{');
        if (!children.isEmpty()) {
            m_out->append("\"children\":[");
            for (int i = 0; i < children.size(); ++i) {
                if (i)
                    m_out->append(',');
                if (!write(children.at(i), depth + 1, error))
                    return false;
            }
            m_out->append("],");
        }
        m_out->append("\"key\":");
        const QString name = object->objectName();
        if (name.isEmpty())
            m_out->append(layout.writtenKey);
        else
            appendString(m_out, name);
        bool opened = false;
        for (int i = 0; i < sorted.size(); ++i) {
            const SortedProperty &entry = sorted.at(i);
            if (!entry.property.isStored(object))
                continue;
            bool later = false;
            for (int j = i + 1; j < sorted.size() && sorted.at(j).name == entry.name; ++j)
                later = later || sorted.at(j).property.isStored(object);
            if (later)
                continue;
            const QVariant read = entry.property.read(object);
            m_out->append(opened ? "," : ",\"properties\":{");
            opened = true;
            m_out->append(entry.written);
            if (appendPlain(m_out, entry.kind, read))
                continue;
            QJsonValue value;
            if (!valueToJson(entry.property, read, &value, error)) {
                *error = QStringLiteral("%1: %2").arg(objectKey(object), *error);
                return false;
            }
            appendValue(m_out, value);
        }
        if (opened)
            m_out->append('}');
        m_out->append('}');
        return true;
    }

private:
    struct ClassLayout
    {
        QVector<SortedProperty> sorted;
        // The key of an object of the class without an object name, written.
        QByteArray writtenKey;
    };

    const ClassLayout &layoutOf(const QMetaObject *metaObject)
    {
        auto it = m_classes.find(metaObject);
        if (it != m_classes.end())
            return it.value();
        QVector<SortedProperty> sorted;
        for (int i = QObject::staticMetaObject.propertyCount(); i < metaObject->propertyCount(); ++i) {
            const QMetaProperty property = metaObject->property(i);
            if (!property.isReadable() || !property.isWritable())
                continue;
            SortedProperty entry{property, QString::fromLatin1(property.name()), QByteArray(), kindOf(property)};
            appendString(&entry.written, entry.name);
            entry.written.append(':');
            sorted.append(entry);
        }
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const SortedProperty &a, const SortedProperty &b) { return a.name < b.name; });
        ClassLayout layout{sorted, QByteArray()};
        appendString(&layout.writtenKey, classKey(metaObject));
        return m_classes.insert(metaObject, layout).value();
    }

    QByteArray *m_out;
    // Only for one text: a class's layout is looked up once per text.
    QHash<const QMetaObject *, ClassLayout> m_classes;
};

// Structure errors make the whole text unusable; value errors are noted and
// skipped. Answers false on a structure error with the reason in *error.
bool readObject(const QJsonObject &node, QObject *object, int depth, TreeBuilder &builder, QString *error)
{
    if (depth > kMaxDepth) {
        *error = QStringLiteral("nesting deeper than %1 levels").arg(kMaxDepth);
        return false;
    }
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
        for (const QMetaProperty &property : storedProperties(object, QStringList())) {
            const auto it = values.constFind(QLatin1String(property.name()));
            if (it == values.constEnd())
                continue;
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
                if (!findStoredProperty(object->metaObject(), it.key()).isValid())
                    builder.addProblem(QStringLiteral("%1 has no property %2").arg(object->objectName(), it.key()));
            }
        }
    }

    for (const QJsonValue &child : children.toArray()) {
        const QJsonObject childNode = child.toObject();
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
        QByteArray bytes;
        if (!CompactWriter(&bytes).write(root, 0, &error))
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

    TreeBuilder builder(root, factory);
    QString error;
    if (!readObject(document.object(), root, 0, builder, &error))
        return fail(Error::Format, QStringLiteral("loadJson: %1").arg(error));
    builder.commit();
    if (!builder.problems().isEmpty()) {
        m_onlyUnknownKeys = builder.onlyUnknownKeys();
        return fail(Error::Content, QStringLiteral("loadJson: %1").arg(problemSummary(builder.problems())),
                    m_onlyUnknownKeys);
    }
    return true;
}
