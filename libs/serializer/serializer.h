#pragma once

// Object serialiser: writes a tree of QObject records as XML files or JSON
// text through their declared properties and builds such a tree again through
// a factory map.
//
// What is stored
// - Every object is stored under its key: its object name, or when that is
//   empty the class info "SerializerKey" of its class
//   (Q_CLASSINFO("SerializerKey", "SelfTestScreen")), or else its class name.
//   The key is what the factory map is looked up with when reading, and the
//   object name every re-created object gets.
// - Its declared properties (those of its class and its base classes, not
//   QObject's objectName, only readable, writable and stored ones), in
//   declaration order, under their property names. Dynamic properties are not
//   stored.
// - Its children, in child order, recursively (at most 256 levels). A child of
//   the exact class QObject with an empty object name is a plain holder: it is
//   not stored itself, its children are stored in its place.
//
// XML layout (UTF-8, two spaces of indentation per level)
//   <?xml version="1.0" encoding="UTF-8"?>
//   <DeviceCapability>                    one element per object, named by its key
//     <Name>QS15</Name>                   one child element per property
//     <ModelID>4355</ModelID>
//     <sendProperty>                      child objects nested in their parent
//       <NetPortCount>4</NetPortCount>
//     </sendProperty>
//   </DeviceCapability>
// Inside an object element, an element whose name is a property of that
// object is that property; any other element is a child object. A child
// whose key equals a property name of its parent cannot be told apart and is
// refused when writing. The top element's name is not checked when reading:
// it stands for the root object given to the reader.
//
// JSON layout: each object is
//   {"key":"DeviceCapability","properties":{"ModelID":4355,...},"children":[...]}
// with "properties" and "children" left out when empty.
//
// Value forms (XML text / JSON value); one table in valuecodec.cpp to extend:
//   bool                  true, false                 / true, false
//   integers (any width)  decimal                     / number (text beyond 2^53)
//   double, float         shortest exact decimal, nan, inf, -inf / number or that text
//   enumerations (Q_ENUM) key, keys joined by "|" for flags, decimal without key
//                                                     / the same text
//                         (read back only when the number is one of the
//                         values, or for flags made of them)
//   QString               the text                    / string
//   QColor                #rrggbb, #aarrggbb with alpha, empty when invalid
//   QDateTime             ISO 8601 with milliseconds, empty when null
//   QByteArray            base64                      / base64 string
//   QList<int>, QVector<int>, QList<double>, QVector<double>
//                         numbers separated by ","    / array of numbers
//
// Failures: every operation returns false, records error() and errorString()
// and writes one log line. A missing file or text that is not well-formed
// (truncated, not XML/JSON, a DOCTYPE, nesting beyond the limit) leaves the
// root untouched and creates nothing. A key without factory entry or a value
// that does not fit its property skips that element or value, the rest is
// read, and the result is false (Error::Content).

#include "serializer_export.h"

#include <QJsonDocument>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;
class QObject;

namespace Serializer {

// Creator: a new object of one record class with its defaults and no parent.
using ObjectFactory = QMap<QString, std::function<QObject *()>>;

enum class Error {
    None,
    File,    // the file cannot be opened, read or written
    Format,  // the text is not well-formed or not in our layout; nothing was changed
    Content, // unknown keys or unfitting values were skipped; the rest was read or written
};

} // namespace Serializer

class SERIALIZER_EXPORT SerializeToXML
{
public:
    SerializeToXML();

    // Writes root with its properties and children to fileName, replacing the
    // file. excludedProperties names properties left out of every object;
    // the two flags are accepted for existing callers and change nothing.
    bool saveXml(const QObject *root, const QString &fileName,
                 const QStringList &excludedProperties = QStringList(),
                 bool = false, bool = true);

    // Writes root and, beneath its top element, each of appended as
    // appendXml would add it, in one write: the file then holds all of it,
    // or on failure stays as it was.
    bool saveXml(const QObject *root, const QList<const QObject *> &appended, const QString &fileName,
                 const QStringList &excludedProperties = QStringList());

    // Adds object (a plain holder: its children) with its children beneath
    // the top element of the file written before, and writes the file again.
    bool appendXml(const QObject *object, const QString &fileName,
                   const QStringList &excludedProperties = QStringList(),
                   bool = false, bool = true);

    // Sets root's properties from the top element and creates every nested
    // object through factory, as a child of the object it is nested in.
    bool loadXml(QObject *root, const QString &fileName, const Serializer::ObjectFactory &factory);

    // The same two in memory: the bytes saveXml() would write, and a read
    // of a file's bytes (name stands for the file in the messages).
    bool saveXmlBytes(const QObject *root, const QList<const QObject *> &appended, QByteArray *bytes,
                      const QStringList &excludedProperties = QStringList());
    bool loadXmlBytes(QObject *root, const QByteArray &bytes, const QString &name,
                      const Serializer::ObjectFactory &factory);

    Serializer::Error error() const { return m_error; }
    QString errorString() const { return m_errorString; }
    // After a read that failed with Error::Content: true when every value
    // fitted and only objects of keys without creator were skipped.
    bool onlyUnknownKeysSkipped() const { return m_onlyUnknownKeys; }
    // After Error::File: why, for the user (translated, naming the file).
    QString fileReason() const { return m_fileReason; }

    // On (the default), a file written whole replaces the old one only once
    // it is on the disk. Off, for working copies put together and then
    // packed: the file is written in place without waiting for the disk.
    void setSafeWrites(bool on) { m_safeWrites = on; }

private:
    bool fail(Serializer::Error error, const QString &text, bool quiet = false);
    bool failFile(const QString &operation, const QString &fileName, const QString &reason);
    bool appendByRewriting(const QString &fileName, const QByteArray &fragment);
    bool writeWhole(const QString &fileName, const QByteArray &bytes, QString *error) const;
    bool document(const QObject *root, const QList<const QObject *> &appended, const QString &name,
                  const QStringList &excludedProperties, QByteArray *bytes, qint64 *rootEnd);
    bool readDocument(QObject *root, QIODevice *device, const QString &fileName,
                      const Serializer::ObjectFactory &factory);

    Serializer::Error m_error = Serializer::Error::None;
    QString m_errorString;

    // Where this serialiser last wrote, so that an append only writes its
    // own bytes instead of the whole document again.
    QString m_lastPath;
    qint64 m_lastSize = -1;
    qint64 m_lastRootEnd = -1;
    qint64 m_lastModified = -1;
    bool m_safeWrites = true;
    bool m_onlyUnknownKeys = false;
    QString m_fileReason;
};

class SERIALIZER_EXPORT SerializeToJson
{
public:
    SerializeToJson();

    bool saveJson(const QObject *root, QByteArray &json,
                  QJsonDocument::JsonFormat format = QJsonDocument::Compact);
    bool loadJson(QObject *root, const QByteArray &json, const Serializer::ObjectFactory &factory);

    Serializer::Error error() const { return m_error; }
    QString errorString() const { return m_errorString; }
    // After a read that failed with Error::Content: true when every value
    // fitted and only objects of keys without creator were skipped.
    bool onlyUnknownKeysSkipped() const { return m_onlyUnknownKeys; }

private:
    bool fail(Serializer::Error error, const QString &text, bool quiet = false);

    Serializer::Error m_error = Serializer::Error::None;
    QString m_errorString;
    bool m_onlyUnknownKeys = false;
};
