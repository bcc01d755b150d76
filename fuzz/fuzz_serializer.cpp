/*
 * Feeds the input to the XML and the JSON reader with a FuzzRecord as the root, and lets each
 * write again what it accepted. Both get their nested record classes from fuzzRecordFactory, which
 * maps a stored key to a function that makes a new object. The written result is not compared with
 * the input.
 */
#include "fuzzrecords.h"
#include "harnesses.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

Serializer::ObjectFactory fuzzRecordFactory()
{
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("FuzzRecord"), [] { return new FuzzRecord; });
    factory.insert(QStringLiteral("FuzzLabel"), [] { return new FuzzLabel; });
    factory.insert(QStringLiteral("KeyedRecord"), [] { return new FuzzKeyed; });
    return factory;
}

// The XML reader takes a file, as users bring them.
int fuzzOneSerializerXml(const uint8_t *data, size_t size)
{
    // The process id keeps harnesses that run side by side off each other's file.
    static const QString path = QDir::temp().filePath(
        QStringLiteral("orvanta-fuzz-%1.xml").arg(QCoreApplication::applicationPid()));
    {
        // The inner scope closes the file, so its bytes are written out before loadXml opens it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    FuzzRecord root;
    SerializeToXML reader;
    if (reader.loadXml(&root, path, fuzzRecordFactory())) {
        // What was read must write again.
        reader.saveXml(&root, path);
    }
    QFile::remove(path);
    return 0;
}

int fuzzOneSerializerJson(const uint8_t *data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), int(size));
    FuzzRecord root;
    SerializeToJson reader;
    if (reader.loadJson(&root, json, fuzzRecordFactory())) {
        QByteArray again;
        reader.saveJson(&root, again);
    }
    return 0;
}
