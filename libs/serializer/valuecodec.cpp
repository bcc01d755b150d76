/*
 * Converts single property values between QVariant and their stored form, either text or JSON. The
 * functions at the end are the way in: they send enumerations through enumText and enumFromText,
 * and look up other types by meta type id in the table from codecs(). The converters only answer
 * true or false; the entry functions turn a false into a message naming the property. Most JSON
 * readers pass strings on to the text reader of the same type, and lists convert their elements
 * with the number functions, so range checks and accepted spellings are kept in one place.
 */
#include "valuecodec.h"

#include <QColor>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QMetaEnum>
#include <QVector>

#include <cmath>
#include <limits>

namespace Serializer::Internal {
namespace {

// One entry per stored type: to add a type, add its four functions and a row
// to codecs().
struct Codec
{
    // The readers are given this id because one function can serve several types, as intFromText
    // does for the integer widths; it decides the range and the type held in the result.
    int typeId;
    bool (*toText)(const QVariant &value, QString *text);
    bool (*fromText)(int typeId, const QString &text, QVariant *value);
    bool (*toJson)(const QVariant &value, QJsonValue *json);
    bool (*fromJson)(int typeId, const QJsonValue &json, QVariant *value);
};

// ---- integers of every width ----

struct IntRange
{
    // The lower bound is signed and the upper one unsigned, because no single 64-bit type holds
    // both the smallest qlonglong and the largest qulonglong.
    bool isSigned;
    qlonglong min;
    qulonglong max;
};

IntRange intRange(int typeId)
{
    switch (typeId) {
    // Where plain char is unsigned these limits come out as 0 to 255, which the signed way of
    // checking handles just as well.
    case QMetaType::Char: return {true, std::numeric_limits<char>::min(), qulonglong(std::numeric_limits<char>::max())};
    case QMetaType::SChar: return {true, std::numeric_limits<signed char>::min(), qulonglong(std::numeric_limits<signed char>::max())};
    case QMetaType::UChar: return {false, 0, std::numeric_limits<uchar>::max()};
    case QMetaType::Short: return {true, std::numeric_limits<short>::min(), qulonglong(std::numeric_limits<short>::max())};
    case QMetaType::UShort: return {false, 0, std::numeric_limits<ushort>::max()};
    case QMetaType::Int: return {true, std::numeric_limits<int>::min(), qulonglong(std::numeric_limits<int>::max())};
    case QMetaType::UInt: return {false, 0, std::numeric_limits<uint>::max()};
    case QMetaType::Long: return {true, std::numeric_limits<long>::min(), qulonglong(std::numeric_limits<long>::max())};
    case QMetaType::ULong: return {false, 0, std::numeric_limits<ulong>::max()};
    case QMetaType::LongLong: return {true, std::numeric_limits<qlonglong>::min(), qulonglong(std::numeric_limits<qlonglong>::max())};
    default: return {false, 0, std::numeric_limits<qulonglong>::max()};
    }
}

bool intToText(const QVariant &value, QString *text)
{
    *text = intRange(value.userType()).isSigned ? QString::number(value.toLongLong())
                                                : QString::number(value.toULongLong());
    return true;
}

// The common form of a stored number, a minus at most and up to 18 ASCII
// digits without a leading zero, read without the locale's parser; false for
// every other text, which then goes the general way.
bool plainDigits(const QString &text, bool *negative, qulonglong *magnitude)
{
    // For -42 the minus is noted, then 4 and 42 build up in v. A minus alone leaves no digit and
    // is refused, as is 007, while 0 and -0 pass. The magnitude is set only on true, the sign flag
    // in either case.
    const int size = text.size();
    const QChar *c = text.constData();
    int i = 0;
    *negative = size > 0 && c[0] == QLatin1Char('-');
    if (*negative)
        ++i;
    // Eighteen digits stay below 10^18, and a qlonglong reaches about 9.2 * 10^18, so neither the
    // sum below nor negating it afterwards can overflow.
    if (size - i < 1 || size - i > 18 || (c[i] == QLatin1Char('0') && size - i > 1))
        return false;
    qulonglong v = 0;
    for (; i < size; ++i) {
        const ushort u = c[i].unicode();
        if (u < '0' || u > '9')
            return false;
        v = v * 10 + (u - '0');
    }
    *magnitude = v;
    return true;
}

// A value already within the type's range, held as that type: the common
// widths directly (a conversion per stored number is most of a file's read).
template <typename Wide>
bool setInRange(int typeId, Wide v, QVariant *value)
{
    // The casts lose nothing only because the callers have compared v with intRange first; a new
    // caller has to do the same.
    switch (typeId) {
    case QMetaType::Int: *value = QVariant::fromValue(int(v)); return true;
    case QMetaType::UInt: *value = QVariant::fromValue(uint(v)); return true;
    case QMetaType::Short: *value = QVariant::fromValue(short(v)); return true;
    case QMetaType::UShort: *value = QVariant::fromValue(ushort(v)); return true;
    case QMetaType::SChar: *value = QVariant::fromValue((signed char)(v)); return true;
    case QMetaType::UChar: *value = QVariant::fromValue(uchar(v)); return true;
    case QMetaType::LongLong: *value = QVariant::fromValue(qlonglong(v)); return true;
    case QMetaType::ULongLong: *value = QVariant::fromValue(qulonglong(v)); return true;
    // char, long and ulong take this slower way: the wide value is put in first and QVariant then
    // converts it to the wanted type.
    default: *value = QVariant(v); return value->convert(typeId);
    }
}

bool intFromText(int typeId, const QString &text, QVariant *value)
{
    const IntRange range = intRange(typeId);
    bool negative = false;
    qulonglong magnitude = 0;
    if (plainDigits(text, &negative, &magnitude)) {
        // A minus is refused for unsigned types even before a zero, just as in the general way
        // further down.
        if (!range.isSigned)
            return !negative && magnitude <= range.max && setInRange(typeId, magnitude, value);
        const qlonglong v = negative ? -qlonglong(magnitude) : qlonglong(magnitude);
        // The upper bound is unsigned, and a negative v cast to unsigned would become huge, so
        // only positive values are compared with it. For signed char, -128 passes on the lower
        // bound alone, while 128 is above 127 and fails.
        return v >= range.min && (v <= 0 || qulonglong(v) <= range.max) && setInRange(typeId, v, value);
    }
    // Surrounding spaces, leading zeros and numbers of 19 digits or more end up here, with the
    // same range checks after the parser.
    const QString trimmed = text.trimmed();
    bool ok = false;
    if (range.isSigned) {
        const qlonglong v = trimmed.toLongLong(&ok);
        if (!ok || v < range.min || (v > 0 && qulonglong(v) > range.max))
            return false;
        return setInRange(typeId, v, value);
    }
    if (trimmed.startsWith(QLatin1Char('-')))
        return false;
    const qulonglong v = trimmed.toULongLong(&ok);
    if (!ok || v > range.max)
        return false;
    return setInRange(typeId, v, value);
}

constexpr double kExactJsonInteger = 9007199254740992.0; // 2^53

bool intToJson(const QVariant &value, QJsonValue *json)
{
    // Signed and unsigned values are read through the wide type of their own kind, so that a
    // qulonglong above the signed maximum is not misread. A large value such as
    // 1152921504606846976, which is 2^60, is written as a JSON string.
    if (intRange(value.userType()).isSigned) {
        const qlonglong v = value.toLongLong();
        *json = std::fabs(double(v)) <= kExactJsonInteger ? QJsonValue(double(v)) : QJsonValue(QString::number(v));
    } else {
        const qulonglong v = value.toULongLong();
        *json = double(v) <= kExactJsonInteger ? QJsonValue(double(v)) : QJsonValue(QString::number(v));
    }
    return true;
}

bool intFromJson(int typeId, const QJsonValue &json, QVariant *value)
{
    if (json.isString())
        return intFromText(typeId, json.toString(), value);
    if (!json.isDouble())
        return false;
    const double d = json.toDouble();
    // A fraction such as 1.5 is refused, not rounded, and the size limit keeps the cast to
    // qlonglong defined. Going on as text leaves the range check to intFromText, so 300 fails for
    // an unsigned char.
    if (d != std::floor(d) || std::fabs(d) > kExactJsonInteger)
        return false;
    return intFromText(typeId, QString::number(qlonglong(d)), value);
}

// ---- bool ----

bool boolToText(const QVariant &value, QString *text)
{
    *text = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return true;
}

// Words match in either case, and 1 and 0 are taken as well. Other text, such as yes, returns
// false and leaves value untouched.
bool boolFromText(int, const QString &text, QVariant *value)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1"))
        *value = true;
    else if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0"))
        *value = false;
    else
        return false;
    return true;
}

bool boolToJson(const QVariant &value, QJsonValue *json)
{
    *json = value.toBool();
    return true;
}

bool boolFromJson(int typeId, const QJsonValue &json, QVariant *value)
{
    if (json.isBool()) {
        *value = json.toBool();
        return true;
    }
    // A string is read by the text rules, but a JSON number is refused, even 1 or 0.
    return json.isString() && boolFromText(typeId, json.toString(), value);
}

// ---- double and float ----

QString realText(double v, bool isFloat)
{
    // These spellings have to match the ones realFromText compares with, or a saved special value
    // would not load again.
    if (std::isnan(v))
        return QStringLiteral("nan");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    if (!isFloat)
        return QString::number(v, 'g', QLocale::FloatingPointShortest);
    // The shortest text that reads back as the same float.
    const float f = float(v);
    // Nine significant digits are enough for every float, so the loop only looks for something
    // shorter. 0.1 is done at six digits; 16777216 comes out as 16777200 at six and 16777220 at
    // seven, and is right at eight.
    for (int precision = 6; precision < 9; ++precision) {
        const QString text = QString::number(double(f), 'g', precision);
        if (text.toFloat() == f)
            return text;
    }
    return QString::number(double(f), 'g', 9);
}

bool realToText(const QVariant &value, QString *text)
{
    *text = realText(value.toDouble(), value.userType() == QMetaType::Float);
    return true;
}

bool realFromText(int typeId, const QString &text, QVariant *value)
{
    bool negative = false;
    qulonglong magnitude = 0;
    // Whole numbers up to 2^53 have an exact double, so the digits can be used without the parser.
    // Larger ones go through the parser for correct rounding, and so does text with a fraction or
    // an exponent.
    const bool whole = plainDigits(text, &negative, &magnitude) && magnitude <= (qulonglong(1) << 53);
    const QString t = whole ? QString() : text.trimmed();
    double v = 0;
    if (whole) {
        // Exact as a double, as the parser gives it ("-0" included).
        v = negative ? -double(magnitude) : double(magnitude);
    } else if (t == QLatin1String("nan")) {
        v = std::numeric_limits<double>::quiet_NaN();
    } else if (t == QLatin1String("inf")) {
        v = std::numeric_limits<double>::infinity();
    } else if (t == QLatin1String("-inf")) {
        v = -std::numeric_limits<double>::infinity();
    } else {
        bool ok = false;
        // The C locale fixes the point as decimal separator, so a file reads the same whatever the
        // user's locale is.
        v = QLocale::c().toDouble(t, &ok);
        if (!ok)
            return false;
    }
    if (typeId == QMetaType::Double) {
        *value = v;
        return true;
    }
    if (typeId == QMetaType::Float) {
        *value = QVariant::fromValue(float(v));
        return true;
    }
    *value = v;
    return value->convert(typeId);
}

bool realToJson(const QVariant &value, QJsonValue *json)
{
    // JSON has no numbers for NaN and the infinities, so these go out as the strings that
    // realFromText knows. A float is widened to double, which is exact, so narrowing it again on
    // reading gives the same float.
    const double v = value.toDouble();
    if (std::isfinite(v))
        *json = v;
    else
        *json = realText(v, false);
    return true;
}

bool realFromJson(int typeId, const QJsonValue &json, QVariant *value)
{
    if (json.isString())
        return realFromText(typeId, json.toString(), value);
    if (!json.isDouble())
        return false;
    *value = json.toDouble();
    return value->convert(typeId);
}

// ---- strings ----

bool stringToText(const QVariant &value, QString *text)
{
    *text = value.toString();
    return true;
}

// Unlike the other readers this one does not trim, because spaces at either end are part of a
// string's value.
bool stringFromText(int, const QString &text, QVariant *value)
{
    *value = text;
    return true;
}

bool textToJson(const QVariant &value, QJsonValue *json)
{
    *json = value.toString();
    return true;
}

bool stringFromJson(int, const QJsonValue &json, QVariant *value)
{
    // Numbers and booleans are not turned into strings; a value of another JSON type counts as
    // unfitting.
    if (!json.isString())
        return false;
    *value = json.toString();
    return true;
}

// ---- colours ----

bool colorToText(const QVariant &value, QString *text)
{
    const QColor color = value.value<QColor>();
    // An invalid colour is stored as empty text and read back as invalid. Otherwise the alpha is
    // written only if it is not full: opaque red gives #ff0000, and red with alpha 128 gives
    // #80ff0000.
    if (!color.isValid())
        text->clear();
    else
        *text = color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
    return true;
}

bool colorFromText(int, const QString &text, QVariant *value)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        *value = QColor();
        return true;
    }
    // Tested before the colour is built, because an unknown name would yield an invalid QColor,
    // which is what empty text stands for. Names such as red are accepted besides the hexadecimal
    // forms.
    if (!QColor::isValidColor(t))
        return false;
    *value = QColor(t);
    return true;
}

bool colorToJson(const QVariant &value, QJsonValue *json)
{
    QString text;
    colorToText(value, &text);
    *json = text;
    return true;
}

bool colorFromJson(int typeId, const QJsonValue &json, QVariant *value)
{
    return json.isString() && colorFromText(typeId, json.toString(), value);
}

// ---- date and time ----

bool dateTimeToText(const QVariant &value, QString *text)
{
    const QDateTime dt = value.toDateTime();
    *text = dt.isValid() ? dt.toString(Qt::ISODateWithMs) : QString();
    return true;
}

bool dateTimeFromText(int, const QString &text, QVariant *value)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        *value = QDateTime();
        return true;
    }
    const QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    // Only empty text may produce an invalid date; other text that does not parse is an error and
    // not silently an unset value.
    if (!dt.isValid())
        return false;
    *value = dt;
    return true;
}

bool dateTimeToJson(const QVariant &value, QJsonValue *json)
{
    QString text;
    dateTimeToText(value, &text);
    *json = text;
    return true;
}

bool dateTimeFromJson(int typeId, const QJsonValue &json, QVariant *value)
{
    return json.isString() && dateTimeFromText(typeId, json.toString(), value);
}

// ---- byte arrays ----

bool bytesToText(const QVariant &value, QString *text)
{
    *text = QString::fromLatin1(value.toByteArray().toBase64());
    return true;
}

bool bytesFromText(int, const QString &text, QVariant *value)
{
    // Bytes are stored as base64, since raw ones may include control characters that XML cannot
    // hold: 01 02 03 becomes AQID. Without the abort flag the decoder would skip illegal
    // characters and return different bytes for damaged text.
    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    *value = *decoded;
    return true;
}

bool bytesToJson(const QVariant &value, QJsonValue *json)
{
    QString text;
    bytesToText(value, &text);
    *json = text;
    return true;
}

bool bytesFromJson(int typeId, const QJsonValue &json, QVariant *value)
{
    return json.isString() && bytesFromText(typeId, json.toString(), value);
}

// ---- lists of numbers ----

template <class List>
bool listToText(const QVariant &value, QString *text)
{
    // Elements are joined with commas, which no number contains because fractions are written with
    // a point. An empty list gives empty text.
    const List list = value.value<List>();
    QStringList parts;
    parts.reserve(list.size());
    for (const auto &v : list) {
        QString part;
        if constexpr (std::is_floating_point_v<typename List::value_type>)
            part = realText(v, false);
        else
            part = QString::number(v);
        parts.append(part);
    }
    *text = parts.join(QLatin1Char(','));
    return true;
}

// Shared by the text and the JSON reader. One part that does not convert, such as the empty one in
// 1,,2, refuses the whole list, and value is set only after the last part, so no shortened list
// gets out.
template <class List>
bool listFromParts(const QStringList &parts, QVariant *value)
{
    using T = typename List::value_type;
    List list;
    list.reserve(parts.size());
    for (const QString &part : parts) {
        QVariant v;
        const int elementType = qMetaTypeId<T>();
        const bool ok = std::is_floating_point_v<T> ? realFromText(elementType, part, &v)
                                                     : intFromText(elementType, part, &v);
        if (!ok)
            return false;
        list.append(v.value<T>());
    }
    *value = QVariant::fromValue(list);
    return true;
}

template <class List>
bool listFromText(int, const QString &text, QVariant *value)
{
    // Splitting empty text would give one empty part, which is no number, so the empty list needs
    // its own case.
    const QString t = text.trimmed();
    return listFromParts<List>(t.isEmpty() ? QStringList() : t.split(QLatin1Char(',')), value);
}

template <class List>
bool listToJson(const QVariant &value, QJsonValue *json)
{
    QJsonArray array;
    for (const auto &v : value.value<List>()) {
        // Wrapping each element in a QVariant lets the converters for single numbers do the work,
        // including their use of strings for values that JSON numbers cannot carry.
        QVariant element = QVariant::fromValue(v);
        QJsonValue item;
        if constexpr (std::is_floating_point_v<typename List::value_type>)
            realToJson(element, &item);
        else
            intToJson(element, &item);
        array.append(item);
    }
    *json = array;
    return true;
}

template <class List>
bool listFromJson(int, const QJsonValue &json, QVariant *value)
{
    // A single number is not taken as a list of one. Inside the array, a null, a boolean or a
    // nested array refuses the whole value.
    if (!json.isArray())
        return false;
    QStringList parts;
    for (const QJsonValue &item : json.toArray()) {
        if (item.isDouble())
            parts.append(realText(item.toDouble(), false));
        else if (item.isString())
            parts.append(item.toString());
        else
            return false;
    }
    return listFromParts<List>(parts, value);
}

template <class List>
Codec listCodec()
{
    return {qMetaTypeId<List>(), listToText<List>, listFromText<List>, listToJson<List>, listFromJson<List>};
}

const QVector<Codec> &codecs()
{
    // Built once, on the first call, and not changed afterwards, so the pointers that codecFor
    // returns into it stay valid.
    static const QVector<Codec> table = [] {
        QVector<Codec> t;
        // The integer types share four functions, which find the limits of the type at hand
        // through intRange.
        for (int id : {int(QMetaType::Char), int(QMetaType::SChar), int(QMetaType::UChar),
                       int(QMetaType::Short), int(QMetaType::UShort), int(QMetaType::Int),
                       int(QMetaType::UInt), int(QMetaType::Long), int(QMetaType::ULong),
                       int(QMetaType::LongLong), int(QMetaType::ULongLong)})
            t.append({id, intToText, intFromText, intToJson, intFromJson});
        t.append({QMetaType::Bool, boolToText, boolFromText, boolToJson, boolFromJson});
        t.append({QMetaType::Double, realToText, realFromText, realToJson, realFromJson});
        t.append({QMetaType::Float, realToText, realFromText, realToJson, realFromJson});
        t.append({QMetaType::QString, stringToText, stringFromText, textToJson, stringFromJson});
        t.append({QMetaType::QColor, colorToText, colorFromText, colorToJson, colorFromJson});
        t.append({QMetaType::QDateTime, dateTimeToText, dateTimeFromText, dateTimeToJson, dateTimeFromJson});
        t.append({QMetaType::QByteArray, bytesToText, bytesFromText, bytesToJson, bytesFromJson});
        t.append(listCodec<QList<int>>());
        t.append(listCodec<QVector<int>>());
        t.append(listCodec<QList<double>>());
        t.append(listCodec<QVector<double>>());
        return t;
    }();
    return table;
}

const Codec *codecFor(int typeId)
{
    // A plain search is enough for so few rows. A type without a row gives null, which the callers
    // report as a type that cannot be stored.
    for (const Codec &codec : codecs()) {
        if (codec.typeId == typeId)
            return &codec;
    }
    return nullptr;
}

QString unsupported(const QMetaProperty &property)
{
    return QStringLiteral("property %1 has a type that cannot be stored (%2)")
        .arg(QLatin1String(property.name()), QLatin1String(property.typeName()));
}

QString unfitting(const QMetaProperty &property, const QString &text)
{
    // At most 40 characters of the value are quoted, so a long text does not flood the message.
    return QStringLiteral("value \"%1\" does not fit property %2 (%3)")
        .arg(text.left(40), QLatin1String(property.name()), QLatin1String(property.typeName()));
}

// Enumerations are stored by key so that the files stay readable and survive
// renumbering; a value without key keeps its number.
QString enumText(const QMetaProperty &property, const QVariant &value)
{
    const QMetaEnum metaEnum = property.enumerator();
    const int v = int(value.toLongLong());
    if (property.isFlagType()) {
        // The keys are converted back as a check, because bits without a key do not show up in
        // them. With keys for 1 and 2, the value 3 is stored as both keys, while 7 would come back
        // as 3 and is therefore written as a number.
        const QByteArray keys = metaEnum.valueToKeys(v);
        if (!keys.isEmpty() && metaEnum.keysToValue(keys.constData()) == v)
            return QString::fromLatin1(keys);
    } else if (const char *key = metaEnum.valueToKey(v)) {
        return QString::fromLatin1(key);
    }
    return QString::number(v);
}

// A number must name one of the enumeration's values (for flags: be made of
// them); anything else would put a value the type does not have into the
// object.
bool enumFromText(const QMetaProperty &property, const QString &text, QVariant *value)
{
    const QString t = text.trimmed();
    const QMetaEnum metaEnum = property.enumerator();
    bool ok = false;
    // The number is tried first; this cannot hide a key, since no enumerator name starts with a
    // digit or a minus.
    int v = t.toInt(&ok);
    if (ok) {
        if (property.isFlagType()) {
            // Collects each bit that some key uses. With keys for 1 and 2 the mask is 3: the value
            // 3 leaves nothing outside it and passes, while 5 leaves 4 and is refused. Zero passes
            // for any flag type.
            int all = 0;
            for (int i = 0; i < metaEnum.keyCount(); ++i)
                all |= metaEnum.value(i);
            if ((v & ~all) != 0)
                return false;
        } else if (!metaEnum.valueToKey(v)) {
            return false;
        }
    } else {
        // For flags the text may name several keys joined by a vertical bar, as enumText writes
        // them. A key the enumeration does not know clears ok and refuses the text.
        const QByteArray keys = t.toLatin1();
        v = property.isFlagType() ? metaEnum.keysToValue(keys.constData(), &ok)
                                  : metaEnum.keyToValue(keys.constData(), &ok);
        if (!ok)
            return false;
    }
    *value = v;
    // The value is held as a plain int, which QMetaProperty::write accepts for an enumeration
    // property.
    return true;
}

} // namespace

bool valueToText(const QMetaProperty &property, const QVariant &value, QString *text, QString *error)
{
    // Enumerations are handled before the table lookup, so that they are stored by key and not by
    // number. The error text is set only when the result is false.
    if (property.isEnumType()) {
        *text = enumText(property, value);
        return true;
    }
    const Codec *codec = codecFor(property.userType());
    if (!codec || !codec->toText(value, text)) {
        *error = unsupported(property);
        return false;
    }
    return true;
}

bool textToValue(const QMetaProperty &property, const QString &text, QVariant *value, QString *error)
{
    return textToValue(property, property.userType(), property.isEnumType(), text, value, error);
}

// Takes the type id and the enumeration flag from the caller, who can look them up once per class
// instead of once per value, as readTree does. Both have to belong to the given property, since
// nothing here compares them.
bool textToValue(const QMetaProperty &property, int typeId, bool isEnum, const QString &text, QVariant *value,
                 QString *error)
{
    if (isEnum) {
        if (enumFromText(property, text, value))
            return true;
        *error = unfitting(property, text);
        return false;
    }
    const Codec *codec = codecFor(typeId);
    if (!codec) {
        *error = unsupported(property);
        return false;
    }
    // The caller may use value only when the result is true.
    if (!codec->fromText(typeId, text, value)) {
        *error = unfitting(property, text);
        return false;
    }
    return true;
}

bool valueToJson(const QMetaProperty &property, const QVariant &value, QJsonValue *json, QString *error)
{
    if (property.isEnumType()) {
        *json = enumText(property, value);
        return true;
    }
    const Codec *codec = codecFor(property.userType());
    if (!codec || !codec->toJson(value, json)) {
        *error = unsupported(property);
        return false;
    }
    return true;
}

bool jsonToValue(const QMetaProperty &property, const QJsonValue &json, QVariant *value, QString *error)
{
    // Called only for a failing value. A JSON document needs an array or object at the top, so
    // anything but a string is wrapped in an array before it is printed; the number 5 appears as
    // [5] in the message.
    const auto describe = [&json] {
        return json.isString() ? json.toString()
                               : QString::fromUtf8(QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact));
    };
    if (property.isEnumType()) {
        // Seventeen digits keep a whole number in plain form, so 1000000 stays readable for toInt,
        // while 1.5 is neither a number it takes nor a key. The type check after this stops null
        // and booleans, whose toString is empty.
        const QString text = json.isDouble() ? QString::number(json.toDouble(), 'g', 17) : json.toString();
        if ((json.isString() || json.isDouble()) && enumFromText(property, text, value))
            return true;
        *error = unfitting(property, describe());
        return false;
    }
    const Codec *codec = codecFor(property.userType());
    if (!codec) {
        *error = unsupported(property);
        return false;
    }
    // The JSON value goes to the type's own reader, which decides whether a string is accepted in
    // place of the native JSON type.
    if (!codec->fromJson(property.userType(), json, value)) {
        *error = unfitting(property, describe());
        return false;
    }
    return true;
}

} // namespace Serializer::Internal
