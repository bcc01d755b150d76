#pragma once

#include "orvantatestpaths.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

#include <cstddef>
#include <cstdint>

// Replays the seed corpus and the kept findings of one fuzz harness through
// its body, without the fuzzer. Used by the areas that keep their harness
// beside their own code: call addFuzzReplayRows() in a _data() function and
// runFuzzReplayRow() in the test function.
namespace FuzzReplay {

using Entry = int (*)(const uint8_t *, size_t);

inline QString fuzzDir()
{
    return ORVANTA_FUZZ_DIR;
}

// Rows "corpus/<name>/<file>" and "regressions/<name>/<file>" with a column
// "path". Fails the test when the harness has no seeds.
inline void addFuzzReplayRows(const char *name)
{
    QTest::addColumn<QString>("path");
    // QString::arg rather than a string builder chain: GCC 12 warns falsely
    // (-Wstringop-overflow) about the builder's inlined copy here.
    const QString harness = QString::fromLatin1(name);
    const QDir seeds(QStringLiteral("%1/corpus/%2").arg(fuzzDir(), harness));
    QVERIFY2(!seeds.entryList(QDir::Files).isEmpty(), name);
    for (const char *kind : {"corpus", "regressions"}) {
        const QString folder = QString::fromLatin1(kind);
        const QDir dir(QStringLiteral("%1/%2/%3").arg(fuzzDir(), folder, harness));
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        for (const QString &file : files) {
            const QString row = QStringLiteral("%1/%2/%3").arg(folder, harness, file);
            QTest::newRow(qPrintable(row)) << dir.filePath(file);
        }
    }
}

inline void runFuzzReplayRow(Entry entry)
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray bytes = file.readAll();
    QCOMPARE(entry(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())), 0);
}

} // namespace FuzzReplay
