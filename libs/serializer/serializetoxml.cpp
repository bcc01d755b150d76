/*
 * Renders a tree of QObjects as XML, adds elements to a document already on disk, and reads a
 * document back into a tree. Saving builds the whole text in memory through XmlWriter, so a value
 * that cannot be stored is found before the file is touched. A successful save records path, size,
 * time stamp and the offset of the top element's closing tag; appendXml writes in place while the
 * file still matches that record, and otherwise reads, checks and rewrites it. Loading streams the
 * document through readTree into a TreeBuilder, which is committed only if no parse error was
 * raised.
 */
#include "serializer.h"

#include "objecttree.h"
#include "serializerlog.h"
#include "valuecodec.h"

#include <safefile.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <memory>

using namespace Serializer;
using namespace Serializer::Internal;

namespace {

const QByteArray kDeclaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");

// Escapes text for element content. Characters that XML 1.0 cannot carry at
// all are refused rather than written into a file nobody can read back.
bool escapeText(const QString &text, QString *out, QString *error)
{
    out->clear();
    out->reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        // A complete surrogate pair is one legal character outside the basic plane, so both halves
        // are copied and the index moves past the second. U+1F600, held as D83D DE00, goes this
        // way; the next check then sees only halves without a partner.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out->append(c);
            out->append(text.at(++i));
            continue;
        }
        // Tab, LF and CR are the only characters below 0x20 that XML 1.0 allows. A NUL fails the
        // whole write with a message naming U+0000.
        if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF || (u < 0x20 && u != '\t' && u != '\n' && u != '\r')) {
            *error = QStringLiteral("character U+%1 cannot be stored in XML").arg(u, 4, 16, QLatin1Char('0'));
            return false;
        }
        // Quotes need no entity because the result goes between tags, not into an attribute. The
        // greater-than sign is escaped because XML forbids the sequence ]]> in plain content.
        switch (u) {
        case '&': out->append(QLatin1String("&amp;")); break;
        case '<': out->append(QLatin1String("&lt;")); break;
        case '>': out->append(QLatin1String("&gt;")); break;
        case '\r': out->append(QLatin1String("&#13;")); break; // a bare CR would read back as LF
        default: out->append(c);
        }
    }
    return true;
}

class XmlWriter
{
public:
    explicit XmlWriter(const QStringList &excluded)
        : m_excluded(excluded)
    {
    }

    // Writes one object element at depth (0 for the top element).
    bool writeObject(const QObject *object, int depth)
    {
        if (depth > kMaxDepth)
            return failWith(QStringLiteral("the tree is deeper than %1 levels").arg(kMaxDepth));
        const QString key = objectKey(object);
        // The key becomes the tag without any escaping, so a name XML does not allow is refused
        // before the element's first byte is written.
        if (!isXmlName(key))
            return failWith(QStringLiteral("key \"%1\" is not a valid XML element name").arg(key));
        const QByteArray indent(depth * 2, ' ');
        const QByteArray tag = key.toUtf8();
        const QVector<QMetaProperty> properties = storedProperties(object, m_excluded);
        const QVector<const QObject *> children = storedChildren(object);

        m_out += indent + '<' + tag;
        // An element without content gets the short form, except the top one: appended elements
        // are inserted in front of the top element's closing tag, so that tag has to exist even
        // for an empty object.
        if (properties.isEmpty() && children.isEmpty() && depth > 0) {
            m_out += "/>\n";
            return true;
        }
        m_out += ">\n";
        QString text;
        QString escaped;
        for (const QMetaProperty &property : properties) {
            QString error;
            if (!valueToText(property, property.read(object), &text, &error)
                || !escapeText(text, &escaped, &error))
                return failWith(QStringLiteral("%1.%2: %3").arg(key, QLatin1String(property.name()), error));
            m_out += indent + "  <" + property.name();
            // The stream reader reports the short form as a start followed by an end, so
            // readPropertyText gives back an empty string for it.
            if (escaped.isEmpty())
                m_out += "/>\n";
            else
                m_out += '>' + escaped.toUtf8() + "</" + property.name() + ">\n";
        }
        for (const QObject *child : children) {
            const QString childKey = objectKey(child);
            // readTree looks for a property before it considers a child object, so a child element
            // with a property's name would be read back as that property's value. The write is
            // refused instead.
            if (findStoredProperty(object->metaObject(), childKey).isValid())
                return failWith(QStringLiteral("child \"%1\" of \"%2\" has the name of a property").arg(childKey, key));
            if (!writeObject(child, depth + 1))
                return false;
        }
        // At depth 0 the indent is empty, so this offset points straight at the closing tag. After
        // the 39-byte declaration, an empty top object with the key A adds 4 bytes for its opening
        // tag and line break, and the offset is 43.
        if (depth == 0)
            m_rootEnd = m_out.size();
        m_out += indent + "</" + tag + ">\n";
        return true;
    }

    // The children of a plain holder, or the object itself, one level below the top.
    bool writeAppended(const QObject *object)
    {
        // An object that is no plain holder becomes one element itself. Of a holder only the
        // children are written; if it has none, the fragment is empty and the result still true.
        if (!isPlainHolder(object))
            return writeObject(object, 1);
        for (const QObject *child : storedChildren(object)) {
            if (!writeObject(child, 1))
                return false;
        }
        return true;
    }

    QByteArray &bytes() { return m_out; }
    qint64 rootEnd() const { return m_rootEnd; }
    QString error() const { return m_error; }

private:
    bool failWith(const QString &error)
    {
        m_error = error;
        return false;
    }

    // Held by reference, so the list given to the constructor has to outlive the writer.
    const QStringList &m_excluded;
    QByteArray m_out;
    qint64 m_rootEnd = -1;
    QString m_error;
};

// The declared properties of one class by element name, answering as
// findStoredProperty and indexOfProperty do, with each type looked up once.
class PropertyTable
{
public:
    struct Entry
    {
        QString name;
        QMetaProperty property;
        int typeId = QMetaType::UnknownType;
        bool isEnum = false;
        // Readable and writable; others are named but cannot be set.
        bool stored = false;
    };

    explicit PropertyTable(const QMetaObject *metaObject)
    {
        // Starting behind QObject's own properties leaves out the objectName that every object
        // inherits.
        for (int i = QObject::staticMetaObject.propertyCount(); i < metaObject->propertyCount(); ++i) {
            const QMetaProperty property = metaObject->property(i);
            // A name a subclass declares again is found as the subclass's.
            if (metaObject->indexOfProperty(property.name()) != i)
                continue;
            // Properties that cannot be set are listed too, so that readTree can report them by
            // name instead of trying to create a child object.
            m_entries.append({QString::fromLatin1(property.name()), property, property.userType(),
                              property.isEnumType(), property.isReadable() && property.isWritable()});
        }
    }

    // The entry of that name, or null. Files keep the declaration order, so
    // the entry after the last one found is tried first.
    const Entry *find(const QStringRef &name, int *last) const
    {
        // Starting from -1 this tries entry 0, then 1 and so on, so a file in declaration order
        // needs one comparison per property.
        const int next = *last + 1;
        if (next < m_entries.size() && m_entries.at(next).name == name) {
            *last = next;
            return &m_entries.at(next);
        }
        // Reached when a property was left out, moved or repeated, or when the name is no
        // property. A hit moves the position there; a miss leaves it, so child elements do not
        // disturb it.
        for (int i = 0; i < m_entries.size(); ++i) {
            if (m_entries.at(i).name == name) {
                *last = i;
                return &m_entries.at(i);
            }
        }
        return nullptr;
    }

private:
    QVector<Entry> m_entries;
};

// Builds a class's table on first use and keeps it. The tables sit behind a shared_ptr, so a
// reference from of() stays good while the hash grows; OpenObject relies on that for its pointer.
class PropertyTables
{
public:
    const PropertyTable &of(const QMetaObject *metaObject)
    {
        auto it = m_tables.find(metaObject);
        if (it == m_tables.end())
            it = m_tables.insert(metaObject, std::make_shared<PropertyTable>(metaObject));
        return **it;
    }

private:
    QHash<const QMetaObject *, std::shared_ptr<PropertyTable>> m_tables;
};

// The text of the property element just started, as
// readElementText(ErrorOnUnexpectedElement) gives it, into a kept buffer.
bool readPropertyText(QXmlStreamReader &reader, QString *text)
{
    text->resize(0);
    for (;;) {
        // Text can arrive in pieces, for example around a comment, so it is collected until the
        // end element: 12, a comment and 3 give 123. That end element is consumed here, so
        // readTree must not pop its stack for a property.
        switch (reader.readNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            text->append(reader.text());
            break;
        case QXmlStreamReader::EndElement:
            return true;
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::Comment:
            break;
        default:
            if (!reader.hasError())
                reader.raiseError(QCoreApplication::translate("QXmlStream", "Expected character data."));
            return false;
        }
    }
}

struct OpenObject
{
    QObject *object;
    const PropertyTable *properties;
    // The entry found last in this object, -1 before the first.
    int lastProperty;
};

// The stack holds the objects whose elements are still open, and its last entry is the parent of
// whatever starts next. Broken structure is raised as an error on the reader and ends the loop,
// while a value that does not fit or a property that cannot be set is only noted in the builder
// and reading goes on.
void readTree(QXmlStreamReader &reader, TreeBuilder &builder)
{
    PropertyTables tables;
    QVector<OpenObject> stack;
    QString text;
    bool seenTop = false;
    while (!reader.atEnd() && !reader.hasError()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (!seenTop) {
                seenTop = true;
                stack.append({builder.root(), &tables.of(builder.root()->metaObject()), -1});
                break;
            }
            // This reference points into the stack. The append at the end of this case may move
            // the storage, so it must not be used after that.
            OpenObject &open = stack.last();
            QObject *current = open.object;
            const PropertyTable::Entry *entry = open.properties->find(reader.name(), &open.lastProperty);
            if (entry && entry->stored) {
                if (!readPropertyText(reader, &text))
                    break;
                QVariant value;
                QString error;
                if (textToValue(entry->property, entry->typeId, entry->isEnum, text, &value, &error))
                    builder.setValue(current, entry->property, value);
                else
                    builder.addProblem(QStringLiteral("%1: %2").arg(current->objectName(), error));
                break;
            }
            const QString name = reader.name().toString();
            if (entry) {
                builder.addProblem(QStringLiteral("%1: property %2 cannot be set").arg(current->objectName(), name));
                // Skipping also consumes the matching end element, so the stack, which has no
                // entry for this element, stays in step.
                reader.skipCurrentElement();
                break;
            }
            if (stack.size() >= kMaxDepth) {
                reader.raiseError(QStringLiteral("nesting deeper than %1 levels").arg(kMaxDepth));
                break;
            }
            QObject *object = builder.create(name, current);
            if (!object) {
                reader.skipCurrentElement();
                break;
            }
            stack.append({object, &tables.of(object->metaObject()), -1});
            break;
        }
        case QXmlStreamReader::EndElement:
            // Property elements and skipped elements consume their own end, so only the end of an
            // object element that was pushed arrives here.
            stack.removeLast();
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace())
                reader.raiseError(QStringLiteral("text outside a property element"));
            break;
        case QXmlStreamReader::DTD:
            // Without a DTD a document cannot declare entities of its own. The predefined ones and
            // character references arrive as ordinary characters, not as entity references.
            reader.raiseError(QStringLiteral("document type declarations are not accepted"));
            break;
        case QXmlStreamReader::EntityReference:
            reader.raiseError(QStringLiteral("unresolved entity reference"));
            break;
        default:
            break;
        }
    }
    if (!reader.hasError() && !seenTop)
        reader.raiseError(QStringLiteral("no top element"));
}

qint64 modifiedStamp(const QFileInfo &info)
{
    return info.lastModified().toMSecsSinceEpoch();
}

} // namespace

SerializeToXML::SerializeToXML() = default;

// Returns false so that callers can record and leave in one statement. Clearing m_fileReason keeps
// the reason of an earlier file error from standing beside a new error of another kind.
bool SerializeToXML::fail(Error error, const QString &text, bool quiet)
{
    m_fileReason.clear();
    m_error = error;
    m_errorString = text;
    if (quiet)
        qCInfo(lcSerializer).noquote() << text;
    else
        qCWarning(lcSerializer).noquote() << text;
    return false;
}

bool SerializeToXML::failFile(const QString &operation, const QString &fileName, const QString &reason)
{
    fail(Error::File, QStringLiteral("%1 %2: %3").arg(operation, fileName, reason));
    // Has to follow the call to fail, which clears this field.
    m_fileReason = reason;
    return false;
}

bool SerializeToXML::writeWhole(const QString &fileName, const QByteArray &bytes, QString *error) const
{
    if (m_safeWrites)
        return SafeFile::writeFile(fileName, bytes, error);
    // Asked before the open, because Truncate drops the old content as soon as the file is opened.
    if (!SafeFile::mayReplace(fileName, error))
        return false;
    QFile file(fileName);
    // write may only fill QFile's buffer, so flush belongs to the condition: it brings a failing
    // write to light while it can still be reported.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush()) {
        *error = file.errorString();
        return false;
    }
    file.close();
    return true;
}

bool SerializeToXML::document(const QObject *root, const QList<const QObject *> &appended, const QString &name,
                              const QStringList &excludedProperties, QByteArray *bytes, qint64 *rootEnd)
{
    XmlWriter writer(excludedProperties);
    writer.bytes() = kDeclaration;
    if (!writer.writeObject(root, 0))
        return fail(Error::Content, QStringLiteral("saveXml %1: %2").arg(name, writer.error()));
    *bytes = writer.bytes();
    *rootEnd = writer.rootEnd();
    // Each fragment goes in where the closing tag starts, and the offset then moves behind it, so
    // the list's order is kept. With the tag at 43 and a first fragment of 20 bytes, the second
    // goes in at 63.
    for (const QObject *object : appended) {
        if (!object)
            return fail(Error::Content, QStringLiteral("saveXml %1: no object given").arg(name));
        XmlWriter part(excludedProperties);
        if (!part.writeAppended(object))
            return fail(Error::Content, QStringLiteral("saveXml %1: %2").arg(name, part.error()));
        bytes->insert(int(*rootEnd), part.bytes());
        *rootEnd += part.bytes().size();
    }
    return true;
}

bool SerializeToXML::saveXmlBytes(const QObject *root, const QList<const QObject *> &appended, QByteArray *bytes,
                                  const QStringList &excludedProperties)
{
    m_error = Error::None;
    m_errorString.clear();
    bytes->clear();
    if (!root)
        return fail(Error::Content, QStringLiteral("saveXml: no object given"));
    qint64 rootEnd = 0;
    if (document(root, appended, QString(), excludedProperties, bytes, &rootEnd))
        return true;
    // document() fills the buffer before it handles the appended objects, so a failure there would
    // otherwise hand the caller a partial document.
    bytes->clear();
    return false;
}

bool SerializeToXML::saveXml(const QObject *root, const QString &fileName, const QStringList &excludedProperties,
                             bool, bool)
{
    return saveXml(root, QList<const QObject *>(), fileName, excludedProperties);
}

bool SerializeToXML::saveXml(const QObject *root, const QList<const QObject *> &appended, const QString &fileName,
                             const QStringList &excludedProperties)
{
    m_error = Error::None;
    m_errorString.clear();
    // The record is dropped first and set again only after a successful write, so after a failed
    // save the next appendXml does not use old offsets.
    m_lastPath.clear();
    if (!root)
        return fail(Error::Content, QStringLiteral("saveXml %1: no object given").arg(fileName));

    QByteArray bytes;
    qint64 rootEnd = 0;
    if (!document(root, appended, fileName, excludedProperties, &bytes, &rootEnd))
        return false;

    QString fileError;
    if (!writeWhole(fileName, bytes, &fileError))
        return failFile(QStringLiteral("saveXml"), fileName, fileError);

    const QFileInfo info(fileName);
    m_lastPath = info.absoluteFilePath();
    m_lastSize = bytes.size();
    m_lastRootEnd = rootEnd;
    m_lastModified = modifiedStamp(info);
    return true;
}

bool SerializeToXML::appendXml(const QObject *object, const QString &fileName, const QStringList &excludedProperties,
                               bool, bool)
{
    m_error = Error::None;
    m_errorString.clear();
    if (!object)
        return fail(Error::Content, QStringLiteral("appendXml %1: no object given").arg(fileName));

    XmlWriter writer(excludedProperties);
    if (!writer.writeAppended(object))
        return fail(Error::Content, QStringLiteral("appendXml %1: %2").arg(fileName, writer.error()));
    const QByteArray fragment = writer.bytes();

    const QFileInfo info(fileName);
    // The recorded offset holds only for the file as last written here. Another path, size or
    // modification time, or no record at all, leads to the way that reads and checks the content.
    const bool unchangedSinceOurWrite = !m_lastPath.isEmpty() && info.absoluteFilePath() == m_lastPath
        && info.size() == m_lastSize && modifiedStamp(info) == m_lastModified;
    if (!unchangedSinceOurWrite)
        return appendByRewriting(fileName, fragment);

    // Only the new elements and the closing tag are written.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(m_lastRootEnd))
        return fail(Error::File, QStringLiteral("appendXml %1: %2").arg(fileName, file.errorString()));
    // Everything from the closing tag on, read before the fragment is written over it.
    const QByteArray tail = file.readAll();
    // Reading moved the position to the end, hence the second seek. In a file of 48 bytes with the
    // tag at 43, a fragment of 20 means 25 bytes written from 43 on: the file grows to 68 and the
    // tag starts at 63.
    if (!file.seek(m_lastRootEnd) || file.write(fragment) != fragment.size() || file.write(tail) != tail.size()
        || !file.flush()) {
        // Part of the fragment may already be in the file, so the record is dropped and the next
        // append examines the whole document.
        m_lastPath.clear();
        return fail(Error::File, QStringLiteral("appendXml %1: %2").arg(fileName, file.errorString()));
    }
    file.close();
    // Keeping the record up to date lets a run of appends stay on this short way; the time is read
    // after the close.
    m_lastRootEnd += fragment.size();
    m_lastSize += fragment.size();
    m_lastModified = modifiedStamp(QFileInfo(fileName));
    return true;
}

bool SerializeToXML::appendByRewriting(const QString &fileName, const QByteArray &fragment)
{
    m_lastPath.clear();
    QByteArray content;
    QString readError;
    if (!SafeFile::readFile(fileName, &content, &readError))
        return failFile(QStringLiteral("appendXml"), fileName, readError);

    // The document must be whole, and its top element must end with a closing tag.
    QXmlStreamReader reader(content);
    QString topName;
    // Reads to the end although only the first element's name is wanted, so that a cut-off or
    // malformed document is noticed before anything is inserted.
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && topName.isEmpty())
            topName = reader.name().toString();
    }
    if (reader.hasError() || topName.isEmpty())
        return fail(Error::Format, QStringLiteral("appendXml %1: the file is not a whole XML document").arg(fileName));
    const QByteArray closing = "</" + topName.toUtf8();
    // Searching from the back passes over nested elements of the same name, which close earlier. A
    // top element in the short form has no closing tag, gives -1 and is refused.
    const int rootEnd = content.lastIndexOf(closing);
    if (rootEnd < 0)
        return fail(Error::Format, QStringLiteral("appendXml %1: the top element has no closing tag").arg(fileName));

    content.insert(rootEnd, fragment);
    QString fileError;
    if (!writeWhole(fileName, content, &fileError))
        return failFile(QStringLiteral("appendXml"), fileName, fileError);

    const QFileInfo info(fileName);
    m_lastPath = info.absoluteFilePath();
    m_lastSize = content.size();
    m_lastRootEnd = rootEnd + fragment.size();
    m_lastModified = modifiedStamp(info);
    return true;
}

bool SerializeToXML::loadXml(QObject *root, const QString &fileName, const ObjectFactory &factory)
{
    m_error = Error::None;
    m_errorString.clear();
    // readDocument sets this only when there are problems, so without the reset a file or parse
    // error would show an earlier load's value.
    m_onlyUnknownKeys = false;
    if (!root)
        return fail(Error::Content, QStringLiteral("loadXml %1: no object given").arg(fileName));

    QFile file;
    QString fileError;
    if (!SafeFile::openForReading(&file, fileName, &fileError))
        return failFile(QStringLiteral("loadXml"), fileName, fileError);
    return readDocument(root, &file, fileName, factory);
}

bool SerializeToXML::loadXmlBytes(QObject *root, const QByteArray &bytes, const QString &name,
                                  const ObjectFactory &factory)
{
    m_error = Error::None;
    m_errorString.clear();
    m_onlyUnknownKeys = false;
    if (!root)
        return fail(Error::Content, QStringLiteral("loadXml %1: no object given").arg(name));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readDocument(root, &buffer, name, factory);
}

bool SerializeToXML::readDocument(QObject *root, QIODevice *device, const QString &fileName,
                                  const ObjectFactory &factory)
{
    QXmlStreamReader reader(device);
    TreeBuilder builder(root, factory);
    readTree(reader, builder);
    if (reader.hasError()) {
        return fail(Error::Format, QStringLiteral("loadXml %1: line %2, column %3: %4")
                                       .arg(fileName)
                                       .arg(reader.lineNumber())
                                       .arg(reader.columnNumber())
                                       .arg(reader.errorString()));
    }
    // Commit comes before the problems are looked at, so a document with unfitting values is still
    // committed, and the call then returns false with Error::Content.
    builder.commit();
    if (!builder.problems().isEmpty()) {
        // Assigned first because it is also passed on as the quiet flag: unknown keys alone are
        // logged as information, yet the result stays false.
        m_onlyUnknownKeys = builder.onlyUnknownKeys();
        return fail(Error::Content, QStringLiteral("loadXml %1: %2").arg(fileName, problemSummary(builder.problems())),
                    m_onlyUnknownKeys);
    }
    return true;
}
