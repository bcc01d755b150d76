#pragma once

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
    return QStringLiteral(ORVANTA_FUZZ_DIR);
}

// Rows "corpus/<name>/<file>" and "regressions/<name>/<file>" with a column
// "path". Fails the test when the harness has no seeds.
inline void addFuzzReplayRows(const char *name)
{
    QTest::addColumn<QString>("path");
    const QDir seeds(fuzzDir() + QStringLiteral("/corpus/") + QLatin1String(name));
    QVERIFY2(!seeds.entryList(QDir::Files).isEmpty(), name);
    for (const char *kind : {"corpus", "regressions"}) {
        const QDir dir(fuzzDir() + QLatin1Char('/') + QLatin1String(kind) + QLatin1Char('/') + QLatin1String(name));
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        for (const QString &file : files) {
            const QString row = QLatin1String(kind) + QLatin1Char('/') + QLatin1String(name) + QLatin1Char('/') + file;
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
