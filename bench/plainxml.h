#pragma once

// The plain XML pass the benchmarks measure the program's own against: every
// token of a file written to another as it is read, with no copy of the whole
// document held, so the figure and the memory are the plain pass's own.

#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

inline bool plainXmlCopy(const QString &path, const QString &target)
{
    QFile in(path);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType type = reader.readNext();
        if (type == QXmlStreamReader::StartElement) {
            writer.writeStartElement(reader.name().toString());
            writer.writeAttributes(reader.attributes());
        } else if (type == QXmlStreamReader::Characters && !reader.isWhitespace()) {
            writer.writeCharacters(reader.text().toString());
        } else if (type == QXmlStreamReader::EndElement) {
            writer.writeEndElement();
        }
    }
    writer.writeEndDocument();
    return !reader.hasError() && !writer.hasError() && out.flush();
}
