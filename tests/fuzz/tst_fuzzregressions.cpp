/*
 * Replays stored fuzzing inputs through the parser entry points as ordinary data-driven tests.
 * kHarnesses ties an entry to a directory name, replay_data() makes one row of each file found
 * under that name, and replay() hands the file's bytes to the entry. seedsPresent() catches a
 * missing corpus, which would otherwise only mean fewer rows.
 */
#include "orvantatestpaths.h"
#include "harnesses.h"

#include <QtTest>

using FuzzEntry = int (*)(const uint8_t *, size_t);

namespace {

struct Harness
{
    // Also the directory name under corpus and regressions, so a rename here needs the directories
    // renamed too.
    const char *name;
    FuzzEntry entry;
};

const Harness kHarnesses[] = {
    {"linkframes", fuzzOneLinkFrames},
    {"linktexts", fuzzOneLinkTexts},
    {"packagetext", fuzzOnePackageText},
    {"packagebytes", fuzzOnePackageBytes},
    {"wireframes", fuzzOneWireFrames},
    {"serializerxml", fuzzOneSerializerXml},
    {"serializerjson", fuzzOneSerializerJson},
    {"chipregisters", fuzzOneChipRegisters},
    {"softspacenew", fuzzOneSoftSpaceNew},
    {"softspaceold", fuzzOneSoftSpaceOld},
    {"rcvfile", fuzzOneRcvFile},
    {"packagedesc", fuzzOnePackageDescription},
    {"monitorlink", fuzzOneMonitorLink},
    {"rc2units", fuzzOneRc2Units},
    {"devicedescription", fuzzOneDeviceDescription},
    {"configfile", fuzzOneConfigFile},
    {"sharedini", fuzzOneSharedIni},
    {"programfile", fuzzOneProgramFile},
};

} // namespace

// Lets the function pointer be stored in a column of the test data.
Q_DECLARE_METATYPE(FuzzEntry)

// Every seed and every input that once crashed, hung or ran away with memory
// goes through its parser again; the run must simply come back.
class TestFuzzRegressions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void seedsPresent();
    void replay_data();
    void replay();
};

void TestFuzzRegressions::initTestCase()
{
    fuzzQuietLogs();
}

void TestFuzzRegressions::seedsPresent()
{
    for (const Harness &h : kHarnesses) {
        const QDir dir(QString(ORVANTA_FUZZ_DIR + QStringLiteral("/corpus/")) + QLatin1String(h.name));
        // Only the corpus must hold files; an absent or empty regressions directory just adds no
        // rows.
        QVERIFY2(!dir.entryList(QDir::Files).isEmpty(), h.name);
    }
}

void TestFuzzRegressions::replay_data()
{
    QTest::addColumn<FuzzEntry>("entry");
    QTest::addColumn<QString>("path");
    for (const Harness &h : kHarnesses) {
        for (const char *kind : {"corpus", "regressions"}) {
            const QDir dir(QString(ORVANTA_FUZZ_DIR + QStringLiteral("/%1/%2")).arg(QLatin1String(kind), QLatin1String(h.name)));
            const QStringList files = dir.entryList(QDir::Files, QDir::Name);
            for (const QString &file : files) {
                const QString row = QLatin1String(kind) + QLatin1Char('/') + QLatin1String(h.name) + QLatin1Char('/') + file;
                QTest::newRow(qPrintable(row)) << h.entry << dir.filePath(file);
            }
        }
    }
}

void TestFuzzRegressions::replay()
{
    QFETCH(FuzzEntry, entry);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The size is passed along, so zero bytes inside the input do not cut it short and an empty
    // file arrives as size 0.
    QCOMPARE(entry(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())), 0);
}

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
