/*
 * Writes screens as compact JSON by appending to one byte array. Each record type has a table of
 * fields, sorted by key once and then reused, and each field carries a small function that reads
 * the record and hands the value to the Writer. The Writer formats common numbers and plain text
 * itself and passes the rest to Qt, so both routes must give the same bytes. The tables decide
 * which properties appear, and the main program's set is the larger one. Records are only read,
 * and the nesting is root, screens, then port loads and cabinets.
 */
#include "softspacejson.h"

#include "isoftspaceoperbase.h"
#include "propertyset.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// What Qt's JSON writer makes of one value, for the rare values the fast
// forms below do not cover.
QByteArray qtJson(const QJsonValue &value)
{
    // The value is wrapped in an array so that QJsonDocument can write it, and then the two
    // brackets are cut off: [1e+20] becomes 1e+20.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// Holds a reference to the output, so the array must outlive the writer; code outside appends
// punctuation to the same array.
class Writer
{
public:
    explicit Writer(QByteArray &out) : m_out(out) {}

    // The name is copied without escaping, so keys must be plain ASCII without quotes or
    // backslashes.
    void key(const char *name)
    {
        m_out += '"';
        m_out += name;
        m_out += "\":";
    }

    void number(double value)
    {
        // JSON has no form for NaN or infinity, and this test must come before the integer branch,
        // since infinity equals its own floor.
        if (!std::isfinite(value)) {
            // The serialiser stores these as text.
            text(QString::fromLatin1(std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf"));
            return;
        }
        constexpr double exactInteger = 9007199254740992.0; // 2^53
        // Up to 2^53 a double holds each whole number exactly and the cast to long long cannot
        // overflow.
        if (value == std::floor(value) && std::fabs(value) <= exactInteger) {
            // The digits printf's "%lld" gives, without a call into it.
            const long long whole = static_cast<long long>(value);
            // Works on the unsigned magnitude, so the remainders below are never negative.
            unsigned long long magnitude = whole < 0 ? 0ull - static_cast<unsigned long long>(whole)
                                                     : static_cast<unsigned long long>(whole);
            // 2^53 has 16 digits, so with a sign at most 17 of the 24 characters are used.
            char buffer[24];
            char *at = buffer + sizeof buffer;
            // Digits are filled in from the end: -42 stores '2', '4', then '-', and the pointer
            // ends on the first character. The loop body runs before its test, so that zero still
            // yields one digit.
            do {
                *--at = char('0' + magnitude % 10);
                magnitude /= 10;
            } while (magnitude);
            if (whole < 0)
                *--at = '-';
            m_out.append(at, int(buffer + sizeof buffer - at));
            return;
        }
        if (std::fabs(value) > exactInteger) {
            m_out += qtJson(QJsonValue(value));
            return;
        }
        // Gives the fewest digits that read back as the same double, so 0.1 stays 0.1 and 2.50
        // becomes 2.5.
        m_out += QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    }

    void text(const QString &value)
    {
        const QChar *begin = value.constData();
        const QChar *end = begin + value.size();
        // Characters that need no escape and take one byte in UTF-8 can be copied one to one. A
        // single other character, such as a quote, a line break or an accented letter, sends the
        // whole string to Qt.
        const bool plain = std::all_of(begin, end, [](QChar c) {
            const ushort u = c.unicode();
            return u >= 0x20 && u < 0x7F && u != '"' && u != '\\';
        });
        if (!plain) {
            m_out += qtJson(QJsonValue(value));
            return;
        }
        // The array grows once by the text plus two quotes, and only then is the write pointer
        // taken, because resizing may move the buffer. For "ab" that is four bytes.
        const int start = m_out.size();
        m_out.resize(start + int(end - begin) + 2);
        char *to = m_out.data() + start;
        *to++ = '"';
        for (const QChar *c = begin; c != end; ++c)
            *to++ = char(c->unicode());
        *to = '"';
    }

    // As the serialiser stores an enumeration: its key, or its number as text.
    void enumeration(const QMetaEnum &meta, int value)
    {
        // Null for a number that has no enumerator; such a value is kept as quoted digits, for
        // example "7".
        const char *name = meta.valueToKey(value);
        text(name ? QString::fromLatin1(name) : QString::number(value));
    }

    QByteArray &m_out;
};

// One property: its key, a plain function that writes its value, and whether it belongs only to
// the main program's set.
template <class Record>
struct Field
{
    const char *key;
    void (*write)(Writer &, const Record &);
    bool mainOnly;
};

// The fields of a record in the serialiser's order (keys sorted).
template <class Record>
std::vector<Field<Record>> sorted(std::vector<Field<Record>> fields)
{
    // Byte order puts capitals before small letters, so "YPos" comes before "cabinetHsize". Tables
    // may therefore list their fields in whatever order reads best.
    std::sort(fields.begin(), fields.end(),
              [](const Field<Record> &a, const Field<Record> &b) { return std::strcmp(a.key, b.key) < 0; });
    return fields;
}

template <class Record>
void properties(Writer &w, const Record &record, const std::vector<Field<Record>> &fields, bool mainSet)
{
    w.m_out += "\"properties\":{";
    bool first = true;
    for (const Field<Record> &field : fields) {
        // The comma depends on what was written, not on the index, so a skipped field leaves no
        // stray comma even at the start.
        if (field.mainOnly && !mainSet)
            continue;
        if (!first)
            w.m_out += ',';
        first = false;
        w.key(field.key);
        field.write(w, record);
    }
    w.m_out += '}';
}

// The lambdas capture nothing and so convert to function pointers. The macros need a local alias
// Rec for the record type, and each number passes through double.
#define NUMBER(Key, expr) {Key, [](Writer &w, const Rec &r) { w.number(double(expr)); }, false}
#define NUMBER_MAIN(Key, expr) {Key, [](Writer &w, const Rec &r) { w.number(double(expr)); }, true}
#define TEXT(Key, expr) {Key, [](Writer &w, const Rec &r) { w.text(expr); }, false}

const std::vector<Field<CabinetInDevice>> &cabinetFields()
{
    using Rec = CabinetInDevice;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and sorting happens once.
    static const std::vector<Field<Rec>> fields = sorted<Rec>({
        NUMBER("DevID", r.m_devId),
        NUMBER("NetPort", r.m_netPort),
        NUMBER("ConnectID", r.m_connectId),
        NUMBER("XPos", r.m_xPos),
        NUMBER("YPos", r.m_yPos),
        NUMBER("Width", r.m_width),
        NUMBER("Height", r.m_height),
        NUMBER("GroupID", r.m_groupId),
        NUMBER("RotationCenterX", r.m_rotationCenterX),
        NUMBER("RotationCenterY", r.m_rotationCenterY),
        NUMBER("RotationAngle", r.m_rotationAngle),
        TEXT("GroupName", r.m_groupName),
        NUMBER("GroupColor", r.m_groupColor),
        NUMBER("GroupAngle", r.m_groupAngle),
        NUMBER("GroupCenterX", r.m_groupCenterX),
        NUMBER("GroupCenterY", r.m_groupCenterY),
        NUMBER("GroupX", r.m_groupX),
        NUMBER("GroupY", r.m_groupY),
        NUMBER("GroupWidth", r.m_groupWidth),
        NUMBER("GroupHeihgt", r.m_groupHeight),
        NUMBER_MAIN("ScreenOffsetX", r.m_screenOffsetX),
        NUMBER_MAIN("ScreenOffsetY", r.m_screenOffsetY),
        NUMBER("cabinetsize", r.m_cabinetSize),
        NUMBER("cabinetHsize", r.m_cabinetHSize),
        NUMBER("cabinetweight", r.m_cabinetWeight),
        NUMBER("cabinetpower", r.m_cabinetPower),
        NUMBER("cabinetPointspace", r.m_cabinetPointspace),
        TEXT("ScreenName", r.m_screenName),
        TEXT("CabinetFactory", r.m_cabinetFactory),
        TEXT("CabinetName", r.m_cabinetName),
        TEXT("CabinetConfigFilePath", r.m_cabinetConfigFilePath),
        NUMBER_MAIN("cabinetVoltage", r.m_cabinetVoltage),
    });
    return fields;
}

const std::vector<Field<OnePortLoadInfo>> &loadFields()
{
    using Rec = OnePortLoadInfo;
    static const std::vector<Field<Rec>> fields = sorted<Rec>({
        {"LineType",
         [](Writer &w, const Rec &r) {
             // Looked up once and shared by later calls, which spares the meta-object search for
             // each load.
             static const QMetaEnum meta = QMetaEnum::fromType<OnePortLoadInfo::LineConnectType>();
             w.enumeration(meta, int(r.m_lineType));
         },
         false},
        NUMBER("Port", r.m_port),
        NUMBER("StartCabCol", r.m_startCabCol),
        NUMBER("StartCabRow", r.m_startCabRow),
        NUMBER("EndCabCol", r.m_endCabCol),
        NUMBER("EndCabRow", r.m_endCabRow),
    });
    return fields;
}

const std::vector<Field<ScreenDataInSoftSpace>> &screenFields()
{
    using Rec = ScreenDataInSoftSpace;
    static const std::vector<Field<Rec>> fields = sorted<Rec>({
        TEXT("UUID", r.uuidText()),
        {"ScrType",
         [](Writer &w, const Rec &r) {
             static const QMetaEnum meta = QMetaEnum::fromType<ScreenDataInSoftSpace::ScreenType>();
             w.enumeration(meta, int(r.m_scrType));
         },
         false},
        {"VirMode",
         [](Writer &w, const Rec &r) {
             static const QMetaEnum meta = QMetaEnum::fromType<ScreenDataInSoftSpace::VirtualMode>();
             w.enumeration(meta, int(r.m_virMode));
         },
         false},
        NUMBER("ScrX", r.m_scrX),
        NUMBER("ScrY", r.m_scrY),
        NUMBER("CabinetCol", r.m_cabinetCol),
        NUMBER("CabinetRow", r.m_cabinetRow),
        NUMBER("PortCols", r.m_portCols),
        NUMBER("PortRows", r.m_portRows),
        NUMBER("DeviceID", r.m_deviceId),
        NUMBER("CabinetWidth", r.m_cabinetWidth),
        NUMBER("CabinetHeight", r.m_cabinetHeight),
    });
    return fields;
}

#undef NUMBER
#undef NUMBER_MAIN
#undef TEXT

// A record: "children" when it has any, "key", then "properties", the order
// of the serialiser's sorted object.
void writeScreen(Writer &w, const ScreenDataInSoftSpace &screen, bool mainSet)
{
    w.m_out += '{';
    // A screen with neither loads nor cabinets gets no "children" key at all, rather than an empty
    // array.
    if (!screen.m_portLoadList.isEmpty() || !screen.m_cabinetList.isEmpty()) {
        w.m_out += "\"children\":[";
        // Both loops share this flag, so the comma between the last load and the first cabinet
        // comes out right, also when there are no loads.
        bool first = true;
        for (const OnePortLoadInfo *load : screen.m_portLoadList) {
            if (!first)
                w.m_out += ',';
            first = false;
            w.m_out += "{\"key\":\"OnePortLoadInfo\",";
            properties(w, *load, loadFields(), mainSet);
            w.m_out += '}';
        }
        for (const CabinetInDevice *cabinet : screen.m_cabinetList) {
            if (!first)
                w.m_out += ',';
            first = false;
            w.m_out += "{\"key\":\"CabinetInDevice\",";
            properties(w, *cabinet, cabinetFields(), mainSet);
            w.m_out += '}';
        }
        w.m_out += "],";
    }
    w.m_out += "\"key\":\"ScreenDataInSoftSpace\",";
    properties(w, screen, screenFields(), mainSet);
    w.m_out += '}';
}

} // namespace

QByteArray SoftSpaceJson::screens(const QList<ScreenDataInSoftSpace *> &screens)
{
    // Asked once for the whole text, so its records all use the same property set.
    const bool mainSet = PropertySet::isMainProgram();
    QByteArray out;
    // About 700 bytes a cabinet in the main program's set.
    qsizetype expected = 64;
    // Only an estimate to avoid repeated growth; longer text still fits. One screen with 100
    // cabinets and 4 loads reserves 64 + 400 + 72000 + 480 = 72944 bytes.
    for (const ScreenDataInSoftSpace *screen : screens)
        expected += 400 + 720 * screen->m_cabinetList.size() + 120 * screen->m_portLoadList.size();
    // The cap at 2^30 keeps the cast to int in range.
    out.reserve(int(qMin<qsizetype>(expected, 1 << 30)));
    Writer w(out);
    out += '{';
    if (!screens.isEmpty()) {
        out += "\"children\":[";
        for (int i = 0; i < screens.size(); ++i) {
            if (i > 0)
                out += ',';
            writeScreen(w, *screens.at(i), mainSet);
        }
        out += "],";
    }
    out += "\"key\":\"QObject\"}";
    return out;
}

QByteArray SoftSpaceJson::screen(const ScreenDataInSoftSpace *screen)
{
    // The cast only satisfies the list's element type; the screen is not changed. Null gives the
    // same text as an empty list, {"key":"QObject"}.
    return screen ? screens({const_cast<ScreenDataInSoftSpace *>(screen)}) : screens({});
}
