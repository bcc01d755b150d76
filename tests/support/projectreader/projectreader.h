#pragma once

// A project archive as a test reads it, independent of the program's
// reader: the ZIP's members, and each XML member as a tree of records.
// Every element is a node; an element without child elements is a value
// of its parent (the record's property of that name), any other element a
// record of its own, named by its element name.

#include <quazip.h>
#include <quazipfile.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <functional>

struct StoredRecord
{
    QString key;
    QString text;
    QList<StoredRecord> children;

    bool isValue() const { return children.isEmpty(); }
    // The value of the property `name`; `fallback` when the record has none.
    QString value(const QString &name, const QString &fallback = QString()) const
    {
        for (const StoredRecord &c : children) {
            if (c.key == name && c.isValue())
                return c.text;
        }
        return fallback;
    }
    bool has(const QString &name) const
    {
        for (const StoredRecord &c : children) {
            if (c.key == name)
                return true;
        }
        return false;
    }
    // Every record below this one (itself included) named `name`, in document order.
    QList<const StoredRecord *> all(const QString &name) const
    {
        QList<const StoredRecord *> found;
        std::function<void(const StoredRecord &)> walk = [&](const StoredRecord &r) {
            if (r.key == name)
                found << &r;
            for (const StoredRecord &c : r.children)
                walk(c);
        };
        walk(*this);
        return found;
    }
    const StoredRecord *first(const QString &name) const
    {
        const QList<const StoredRecord *> found = all(name);
        return found.isEmpty() ? nullptr : found.first();
    }
};

class ProjectArchiveReader
{
public:
    bool open(const QString &path, QString *error)
    {
        QuaZip zip(path);
        if (!zip.open(QuaZip::mdUnzip)) {
            *error = QStringLiteral("%1 is no ZIP archive (%2)").arg(path).arg(zip.getZipError());
            return false;
        }
        for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
            const QString name = zip.getCurrentFileName();
            QuaZipFile file(&zip);
            if (!file.open(QIODevice::ReadOnly)) {
                *error = QStringLiteral("member %1 cannot be read").arg(name);
                return false;
            }
            m_members.insert(name, file.readAll());
        }
        return true;
    }

    QStringList members() const { return m_members.keys(); }
    QByteArray member(const QString &name) const { return m_members.value(name); }
    bool hasMember(const QString &name) const { return m_members.contains(name); }

    // The member's records under one root named "" (a file may hold
    // several records one after the other).
    bool records(const QString &name, StoredRecord *root, QString *error) const
    {
        if (!m_members.contains(name)) {
            *error = QStringLiteral("no member %1 (members: %2)").arg(name, members().join(QStringLiteral(", ")));
            return false;
        }
        QByteArray body = m_members.value(name);
        if (body.startsWith("<?xml")) {
            const int end = body.indexOf("?>");
            body = body.mid(end + 2);
        }
        QXmlStreamReader xml(QByteArrayLiteral("<_>") + body + QByteArrayLiteral("</_>"));
        *root = StoredRecord();
        QList<StoredRecord *> open{root};
        xml.readNext();
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                StoredRecord record;
                record.key = xml.name().toString();
                open.last()->children << record;
                open << &open.last()->children.last();
            } else if (xml.isCharacters() && open.size() > 1) {
                open.last()->text += xml.text().toString();
            } else if (xml.isEndElement() && open.size() > 1) {
                StoredRecord *done = open.takeLast();
                if (!done->isValue())
                    done->text.clear();
            }
        }
        if (xml.hasError()) {
            *error = QStringLiteral("%1: %2").arg(name, xml.errorString());
            return false;
        }
        return true;
    }

private:
    QMap<QString, QByteArray> m_members;
};
