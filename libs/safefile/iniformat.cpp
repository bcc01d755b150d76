/*
 * Turns INI text into a map of keys and typed values and back, all in memory. Reading takes two
 * passes: parseIni() cuts the text at its section headers, then parseSection() takes the settings
 * of each part, both using readLine() to find the logical lines. A value goes through two layers,
 * unescapeValue() for quotes, escapes and commas, then stringToVariant() for marks such as
 * @Size(...). formatIni() runs the other way, with variantToString() before escapeString(). A
 * change to one direction has to be matched in the other, or text written here no longer reads
 * back.
 */
#include "iniformat.h"

#include <QDataStream>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTextCodec>
#include <QVector>

#include <cctype>
#include <cstring>

namespace SafeFile {

namespace {

// A digit's place in this string is its value. escapeKey() indexes it and unescapeValue() searches
// it for an upper-cased digit, so the letters must stay capitals and in this order.
const char HexDigits[] = "0123456789ABCDEF";

// Null stands for no codec, and Qt also returns it for a name it does not know. Values are then
// read as Latin-1, and characters from 0x7F up are written as \x escapes.
QTextCodec *codecFor(const char *name)
{
    return name ? QTextCodec::codecForName(name) : nullptr;
}

bool isSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

// readLine() runs over all other bytes without looking at them, so a character that is given a
// meaning there has to be added here too.
bool isSpecial(char ch)
{
    return ch == '\n' || ch == '\r' || ch == '"' || ch == ';' || ch == '=' || ch == '\\';
}

// ---- keys: '/' stands as '\', anything but [A-Za-z0-9_.-] as %XX or %UXXXX

void escapeKey(const QString &key, QByteArray &out)
{
    // Works on single UTF-16 units, so a character outside the basic plane becomes two %U groups.
    // A backslash in the key itself is written as %5C and so cannot be mistaken for a '/' on
    // reading.
    for (const QChar c : key) {
        uint ch = c.unicode();
        if (ch == '/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
                   || ch == '-' || ch == '.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += HexDigits[ch / 16];
            out += HexDigits[ch % 16];
        } else {
            out += "%U";
            char code[4];
            // The lowest digit comes off first, so the array is filled from its end: U+4E2D yields
            // D, 2, E, 4 and is written as %U4E2D.
            for (int i = 3; i >= 0; --i) {
                code[i] = HexDigits[ch % 16];
                ch >>= 4;
            }
            out.append(code, 4);
        }
    }
}

// Appends to out without clearing it, which lets parseSection() put the section's name there
// first. Bytes outside a % code are taken as Latin-1, whatever codec the values use.
void unescapeKey(const QByteArray &key, int from, int to, QString &out)
{
    int i = from;
    while (i < to) {
        const char ch = key.at(i);
        if (ch == '\\') {
            out += QLatin1Char('/');
            ++i;
            continue;
        }
        // A '%' in last place has nothing after it to decode and is kept. The test also keeps
        // key.at(i + 1) below inside the range.
        if (ch != '%' || i == to - 1) {
            out += QLatin1Char(ch);
            ++i;
            continue;
        }
        int digits = 2;
        int first = i + 1;
        if (key.at(i + 1) == 'U') {
            ++first;
            digits = 4;
        }
        // A code that is cut short or has wrong digits is kept as text: in "a%4" two digits would
        // need 4 bytes where there are 3, so '%' is added alone and '4' follows as a plain
        // character.
        bool ok = first + digits <= to;
        const int code = ok ? key.mid(first, digits).toInt(&ok, 16) : 0;
        if (!ok) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        out += QChar(ushort(code));
        i = first + digits;
    }
}

// ---- values

QString variantToString(const QVariant &v)
{
    // Types with a plain text form are written bare and lose their type: the int 5 becomes "5" and
    // reads back as a QString. The others carry a mark that stringToVariant() knows, so the marks
    // in both functions must agree.
    switch (v.userType()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray: {
        // Each byte becomes the Latin-1 character of the same number, so bytes of any value pass
        // through the QString unchanged.
        const QByteArray a = v.toByteArray();
        return QLatin1String("@ByteArray(") + QLatin1String(a.constData(), a.size()) + QLatin1Char(')');
    }
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Double:
    case QMetaType::QKeySequence: {
        QString result = v.toString();
        // A text with a null character is wrapped in @String(...). Otherwise a leading '@' is
        // doubled, so that "@home" is written as "@@home" and is not taken for a mark on reading.
        if (result.contains(QChar::Null))
            result = QLatin1String("@String(") + result + QLatin1Char(')');
        else if (result.startsWith(QLatin1Char('@')))
            result.prepend(QLatin1Char('@'));
        return result;
    }
    case QMetaType::QRect: {
        const QRect r = v.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
    }
    case QMetaType::QSize: {
        const QSize s = v.toSize();
        return QString::asprintf("@Size(%d %d)", s.width(), s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = v.toPoint();
        return QString::asprintf("@Point(%d %d)", p.x(), p.y());
    }
    default: {
        QByteArray a;
        {
            QDataStream s(&a, QIODevice::WriteOnly);
            // The version fixes the byte layout. stringToVariant() reads @Variant(...) with the
            // same one, and changing it here alone would make stored values unreadable.
            s.setVersion(QDataStream::Qt_4_0);
            s << v;
        }
        return QLatin1String("@Variant(") + QLatin1String(a.constData(), a.size()) + QLatin1Char(')');
    }
    }
}

// The numbers of "@Rect(1 2 3 4)" and the like.
QStringList splitArgs(const QString &s, int from)
{
    // The callers have checked that the last character is the closing bracket, so the loop ends
    // before it. from is the length of the mark: 6 for "@Rect(1 2 3 4)", which gives "1", "2",
    // "3", "4".
    const int end = s.size() - 1;
    QStringList result;
    QString item;
    for (int i = from; i < end; ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char(')'))
            break;
        if (c == QLatin1Char(' ')) {
            // Several spaces in a row give no empty items, so the callers can rely on the count.
            if (!item.isEmpty())
                result.append(item);
            item.clear();
        } else {
            item += c;
        }
    }
    if (!item.isEmpty())
        result.append(item);
    return result;
}

// Undoes variantToString(). A text with a mark it does not know, or with the wrong count of
// numbers such as "@Size(1)", falls through to the end and comes back as plain text.
QVariant stringToVariant(const QString &s)
{
    if (!s.startsWith(QLatin1Char('@')))
        return s;
    if (s.endsWith(QLatin1Char(')'))) {
        // 11 is the length of the mark and 12 adds the closing bracket: "@ByteArray(ab)" has 14
        // characters, so mid(11, 2) gives "ab".
        if (s.startsWith(QLatin1String("@ByteArray(")))
            return s.mid(11, s.size() - 12).toLatin1();
        if (s.startsWith(QLatin1String("@String(")))
            return s.mid(8, s.size() - 9);
        if (s.startsWith(QLatin1String("@Variant(")) || s.startsWith(QLatin1String("@DateTime("))) {
            const bool dateTime = s.at(1) == QLatin1Char('D');
            // The closing bracket stays among the bytes. The stream reads one variant and stops
            // before it.
            QByteArray a = s.mid(dateTime ? 10 : 9).toLatin1();
            QDataStream stream(&a, QIODevice::ReadOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant result;
            stream >> result;
            return result;
        }
        if (s.startsWith(QLatin1String("@Rect("))) {
            const QStringList args = splitArgs(s, 6);
            if (args.size() == 4)
                return QRect(args[0].toInt(), args[1].toInt(), args[2].toInt(), args[3].toInt());
        } else if (s.startsWith(QLatin1String("@Size("))) {
            const QStringList args = splitArgs(s, 6);
            if (args.size() == 2)
                return QSize(args[0].toInt(), args[1].toInt());
        } else if (s.startsWith(QLatin1String("@Point("))) {
            const QStringList args = splitArgs(s, 7);
            if (args.size() == 2)
                return QPoint(args[0].toInt(), args[1].toInt());
        } else if (s == QLatin1String("@Invalid()")) {
            return QVariant();
        }
    }
    // Takes back the doubling of variantToString(), "@@home" to "@home". The marks tested above
    // cannot match such a text, as their second character is a letter.
    if (s.startsWith(QLatin1String("@@")))
        return s.mid(1);
    return s;
}

// Without marks the result is a QStringList in which a doubled '@' is cut to one. The first item
// with a single '@' makes it a QVariantList instead, converted afresh from list, because strings
// may have lost an '@' by then: "@@a", "@Size(1 2)" gives the text "@a" and a QSize.
QVariant stringListToVariant(const QStringList &list)
{
    QStringList strings = list;
    for (int i = 0; i < strings.size(); ++i) {
        if (!strings.at(i).startsWith(QLatin1Char('@')))
            continue;
        if (strings.at(i).size() >= 2 && strings.at(i).at(1) == QLatin1Char('@')) {
            strings[i].remove(0, 1);
            continue;
        }
        QVariantList variants;
        for (const QString &item : list)
            variants.append(stringToVariant(item));
        return variants;
    }
    return strings;
}

void escapeString(const QString &str, QByteArray &out, QTextCodec *codec)
{
    bool needsQuotes = false;
    // The reader takes all the hex digits it finds after \x, so a digit that follows such an
    // escape is escaped as well: character 1 and then "a" become \x1\x61, where \x1a would read as
    // one character. The flag stays set until something other than a hex digit comes.
    bool escapeNextIfDigit = false;
    // In these two forms a character stands for a byte, which a codec would change, so they use \x
    // escapes from 0x7F up. An ordinary text that begins this way has had its '@' doubled and does
    // not match.
    const bool useCodec = codec && !str.startsWith(QLatin1String("@ByteArray("))
                          && !str.startsWith(QLatin1String("@Variant("));
    // out may already hold the key or earlier list items, so the quotes are judged by, and put
    // around, just what is added from here on.
    const int start = out.size();
    for (int i = 0; i < str.size(); ++i) {
        const uint ch = str.at(i).unicode();
        // Outside quotes a ';' would end the line in readLine() and a ',' would split the value
        // into a list.
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        if (escapeNextIfDigit
            && ((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F'))) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0':
            out += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += char(ch);
            break;
        default:
            if (ch <= 0x1F || (ch >= 0x7F && !useCodec)) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else if (useCodec) {
                // A pair of surrogates is one character for the codec.
                const int n = str.at(i).isHighSurrogate() && i + 1 < str.size() && str.at(i + 1).isLowSurrogate()
                                  ? 2
                                  : 1;
                out += codec->fromUnicode(str.constData() + i, n);
                // The loop's own step covers the first half of a pair, so this adds one for the
                // second half and nothing for a single character.
                i += n - 1;
            } else {
                out += char(ch);
            }
        }
    }
    // unescapeValue() drops spaces around unquoted text, so a space at either end needs quotes.
    // Tabs do not, as they are already written as \t. The size test keeps at() off an empty item.
    if (needsQuotes || (start < out.size() && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

void escapeStringList(const QStringList &strings, QByteArray &out, QTextCodec *codec)
{
    // An empty list reads back as QVariant(), whose list is empty too.
    if (strings.isEmpty()) {
        out += "@Invalid()";
        return;
    }
    // A single string is written without a comma and so reads back as one value, not as a list. In
    // longer lists the commas preserve empty strings too.
    for (int i = 0; i < strings.size(); ++i) {
        if (i != 0)
            out += ", ";
        escapeString(strings.at(i), out, codec);
    }
}

// Characters before limit stay even when they are spaces or tabs. unescapeValue() uses this to
// protect what it got from escapes.
void chopTrailingSpaces(QString &str, int limit)
{
    int n = str.size() - 1;
    QChar ch;
    while (n >= limit && ((ch = str.at(n)) == QLatin1Char(' ') || ch == QLatin1Char('\t')))
        str.truncate(n--);
}

// A value's text: true with a list in list when it held unquoted commas.
bool unescapeValue(const QByteArray &str, int from, int to, QString &text, QStringList &list, QTextCodec *codec)
{
    static const char EscapeCodes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'},  {'n', '\n'},
                                          {'r', '\r'}, {'t', '\t'}, {'v', '\v'},  {'"', '"'},
                                          {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    int i = from;
    bool skipSpaces = true;
    int chopLimit = 0;
    while (true) {
        if (skipSpaces) {
            while (i < to && (str.at(i) == ' ' || str.at(i) == '\t'))
                ++i;
            skipSpaces = false;
        }
        // Trimming may not go below this point. For an "a", the escape \t and two spaces, text
        // grows to 4 characters while chopLimit is 2 after the escape, so the two spaces go and
        // the tab stays.
        chopLimit = text.size();
        bool restart = false;
        while (i < to && !restart) {
            const char c = str.at(i);
            if (c == '\\') {
                ++i;
                if (i >= to)
                    break;
                const char e = str.at(i++);
                bool simple = false;
                for (const auto &code : EscapeCodes) {
                    if (e == code[0]) {
                        text += QLatin1Char(code[1]);
                        simple = true;
                        break;
                    }
                }
                if (simple) {
                    // Leaving the inner loop moves chopLimit past the character just added.
                    restart = true;
                    continue;
                }
                if (e == 'x' || (e >= '0' && e <= '7')) {
                    const bool hex = e == 'x';
                    uint value = hex ? 0 : uint(e - '0');
                    // Without a digit after it, \x adds nothing to the text.
                    if (hex && !(i < to && std::isxdigit(uchar(str.at(i))))) {
                        chopLimit = text.size();
                        continue;
                    }
                    while (i < to) {
                        const char d = str.at(i);
                        if (hex && std::isxdigit(uchar(d)))
                            value = (value << 4) + uint(std::strchr(HexDigits, std::toupper(uchar(d))) - HexDigits);
                        else if (!hex && d >= '0' && d <= '7')
                            value = (value << 3) + uint(d - '0');
                        else
                            break;
                        ++i;
                    }
                    // Just the low 16 bits are kept: \x14e2d gives U+4E2D.
                    text += QChar(ushort(value));
                    restart = true;
                    continue;
                }
                if (e == '\n' || e == '\r') {
                    // A line continued: \n, \r, \r\n and \n\r end a line.
                    if (i < to) {
                        const char e2 = str.at(i);
                        if ((e2 == '\n' || e2 == '\r') && e2 != e)
                            ++i;
                    }
                }
                // Reached after a continued line, which adds nothing, and after an unknown escape,
                // whose two characters are both dropped.
                chopLimit = text.size();
            } else if (c == '"') {
                ++i;
                quoted = true;
                inQuotes = !inQuotes;
                if (!inQuotes) {
                    // Spaces after the closing quote are no part of the value, as in "a" , "b".
                    skipSpaces = true;
                    restart = true;
                }
            } else if (c == ',' && !inQuotes) {
                if (!quoted)
                    chopTrailingSpaces(text, chopLimit);
                if (!isList) {
                    isList = true;
                    list.clear();
                }
                // A comma closes the item before it. The last item has none and is added after the
                // loop, so a value of "a," gives "a" and an empty string.
                list.append(text);
                text.clear();
                quoted = false;
                ++i;
                skipSpaces = true;
                restart = true;
            } else {
                // The run goes to the codec in one piece, so that a UTF-8 character of several
                // bytes is not split. The search starts after i because c itself may be a comma
                // inside quotes.
                int j = i + 1;
                while (j < to) {
                    const char d = str.at(j);
                    if (d == '\\' || d == '"' || d == ',')
                        break;
                    ++j;
                }
                if (codec)
                    text += codec->toUnicode(str.constData() + i, j - i);
                else
                    text += QString::fromLatin1(str.constData() + i, j - i);
                i = j;
            }
        }
        if (restart)
            continue;
        break;
    }
    if (!quoted)
        chopTrailingSpaces(text, chopLimit);
    if (isList)
        list.append(text);
    return isList;
}

// One logical line from pos: its start and length and the place of its
// first '=' outside quotes (-1 without one); false at the end.
bool readLine(const QByteArray &data, int &pos, int &lineStart, int &lineLen, int &equalsPos)
{
    const int size = data.size();
    // While quotes are open a line break does not end the line, so a quoted value may span several
    // lines.
    bool inQuotes = false;
    equalsPos = -1;
    lineStart = pos;
    while (lineStart < size && isSpace(data.at(lineStart)))
        ++lineStart;
    int i = lineStart;
    while (i < size) {
        char ch = data.at(i);
        while (!isSpecial(ch)) {
            if (++i == size)
                goto done;
            ch = data.at(i);
        }
        ++i;
        if (ch == '=') {
            if (!inQuotes && equalsPos == -1)
                equalsPos = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == lineStart + 1) {
                // There is nothing before this line break, so the line is made to start after it.
                ++lineStart;
            } else if (!inQuotes) {
                // Steps back so that pos rests on the line break, which the next call skips as a
                // space.
                --i;
                goto done;
            }
        } else if (ch == '\\') {
            if (i < size) {
                // The character after a backslash is passed over: \" does not open or close
                // quotes, and a backslash before a line break joins the two lines, with \r\n taken
                // as one break.
                const char next = data.at(i++);
                if (i < size) {
                    const char after = data.at(i);
                    if ((next == '\n' && after == '\r') || (next == '\r' && after == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            // As the first character ';' starts a comment. Later in a line, outside quotes, it
            // ends the line and the next call skips the rest as a comment: a=1;b gives the line
            // a=1.
            if (i == lineStart + 1) {
                // A comment line.
                while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                while (i < size && isSpace(data.at(i)))
                    ++i;
                lineStart = i;
            } else if (!inQuotes) {
                --i;
                goto done;
            }
        }
    }
done:
    pos = i;
    lineLen = i - lineStart;
    return lineLen > 0;
}

} // namespace

namespace {

// The lines of one section's text; false when one is not a setting.
bool parseSection(const QByteArray &data, const QString &section, QTextCodec *codec, QVariantMap *values)
{
    bool ok = true;
    int pos = 0;
    int lineStart = 0;
    int lineLen = 0;
    int equalsPos = -1;
    while (readLine(data, pos, lineStart, lineLen, equalsPos)) {
        if (equalsPos == -1) {
            if (data.at(lineStart) != ';')
                ok = false;
            continue;
        }
        // Spaces between the key and its '=' do not belong to the key. Those in front of it were
        // skipped by readLine().
        int keyEnd = equalsPos;
        while (keyEnd > lineStart && (data.at(keyEnd - 1) == ' ' || data.at(keyEnd - 1) == '\t'))
            --keyEnd;
        // section is either empty or ends in '/', so the key from the line can be appended as it
        // is.
        QString key = section;
        unescapeKey(data, lineStart, keyEnd, key);
        QString value;
        QStringList list;
        const bool isList = unescapeValue(data, equalsPos + 1, lineStart + lineLen, value, list, codec);
        // insert() replaces, so a key that comes twice keeps its last value.
        values->insert(key, isList ? stringListToVariant(list) : stringToVariant(value));
    }
    return ok;
}

} // namespace

bool parseIni(const QByteArray &text, const char *codecName, QVariantMap *values)
{
    values->clear();
    QTextCodec *codec = codecFor(codecName);
    int pos = 0;
    // A UTF-8 mark chooses the codec; QSettings still reads its bytes as
    // part of the first section's text (a line that is no setting).
    if (text.startsWith("\xef\xbb\xbf")) {
        codec = QTextCodec::codecForName("UTF-8");
        // Past the mark, a '[' can be the first character of a line. sectionStart stays 0, though:
        // with a header right after the mark, the first part is these three bytes without any '=',
        // and the result is false.
        pos = 3;
    }
    bool ok = true;
    QString section;
    int sectionStart = 0;
    int lineStart = 0;
    int lineLen = 0;
    int equalsPos = -1;
    // First the sections' texts, then the settings of each.
    QVector<QPair<QString, QByteArray>> sections;
    while (readLine(text, pos, lineStart, lineLen, equalsPos)) {
        // Settings are passed over with readLine() too, so that a '[' at the start of a line
        // inside a quoted value is not taken for a header.
        if (text.at(lineStart) != '[')
            continue;
        sections.append({section, text.mid(sectionStart, lineStart - sectionStart)});
        QByteArray name;
        // A bracket found on a later line does not count. The name then runs to the end of this
        // line and the result is false.
        const int close = text.indexOf(']', lineStart);
        if (close == -1 || close >= lineStart + lineLen) {
            ok = false;
            name = text.mid(lineStart + 1, lineLen - 1);
        } else {
            name = text.mid(lineStart + 1, close - lineStart - 1);
        }
        name = name.trimmed();
        section.clear();
        // [General], in any case of letters, gives its keys no prefix. [%General] is a section
        // that really has that name and gives "General/".
        if (name.compare("general", Qt::CaseInsensitive) != 0) {
            if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.mid(1));
            else
                unescapeKey(name, 0, name.size(), section);
            section += QLatin1Char('/');
        }
        sectionStart = pos;
    }
    // readLine() returns false with lineStart at the end of the text, so this part is all that
    // follows the last header.
    sections.append({section, text.mid(sectionStart, lineStart - sectionStart)});
    for (const auto &part : qAsConst(sections)) {
        // A bad part does not stop the loop. When a section comes twice, its later part overwrites
        // equal keys of the earlier one.
        if (!parseSection(part.second, part.first, codec, values))
            ok = false;
    }
    return ok;
}

QByteArray formatIni(const QVariantMap &values, const char *codecName)
{
    QTextCodec *codec = codecFor(codecName);
    // Sections by their name, [General] first; keys after the first '/'
    // belong to the section before it.
    QMap<QString, QVariantMap> sections;
    // The first '/' alone splits the key: a/b/c goes to section a as b/c, which escapeKey() writes
    // as b\c.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int slash = it.key().indexOf(QLatin1Char('/'));
        if (slash == -1)
            sections[QString()].insert(it.key(), it.value());
        else
            sections[it.key().left(slash)].insert(it.key().mid(slash + 1), it.value());
    }
    QByteArray out;
    bool firstSection = true;
    for (auto s = sections.cbegin(); s != sections.cend(); ++s) {
        QByteArray header;
        escapeKey(s.key(), header);
        // Under a plain header the keys of a section named General would lose their prefix on
        // reading, so General/x is written below [%General].
        if (header.isEmpty())
            header = "[General]";
        else if (header.compare("general", Qt::CaseInsensitive) == 0)
            header = "[%General]";
        else
            header = '[' + header + ']';
        if (!firstSection)
            out += '\n';
        firstSection = false;
        out += header + '\n';
        for (auto k = s.value().cbegin(); k != s.value().cend(); ++k) {
            escapeKey(k.key(), out);
            out += '=';
            const QVariant &value = k.value();
            // A QVariantList of one item goes whole into @Variant(...), because a lone item
            // without a comma would not read back as a list.
            if (value.userType() == QMetaType::QStringList
                || (value.userType() == QMetaType::QVariantList && value.toList().size() != 1)) {
                QStringList strings;
                const QVariantList items = value.toList();
                // Items carry their own marks: a list of 1 and QSize(2, 3) is written as 1,
                // @Size(2 3).
                for (const QVariant &item : items)
                    strings.append(variantToString(item));
                escapeStringList(strings, out, codec);
            } else {
                escapeString(variantToString(value), out, codec);
            }
            out += '\n';
        }
    }
    return out;
}

} // namespace SafeFile
