// Usage: bench_serializer [scale]   (scale 1: 100 files and 10,000 records)
// Each case also runs at twice and four times the size; a ratio near 2 per
// doubling means linear cost.

#include "devicecapability.h"
#include "devxmlserialize.h"
#include "serializer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// The record type that the tree cases save and load. Each value is a MEMBER property, so it can be
// read and written by name through the meta-object without accessors, while buildTree sets the
// public members directly.
class Cell : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Index MEMBER m_index)
    Q_PROPERTY(bool Enabled MEMBER m_enabled)
    Q_PROPERTY(double Weight MEMBER m_weight)
    Q_PROPERTY(QString Label MEMBER m_label)

public:
    int m_index = 0;
    bool m_enabled = true;
    double m_weight = 0.5;
    QString m_label;
};

// Peak resident memory since the last reset, in KiB (Linux).
void resetPeak()
{
    // Writing 5 lowers the kernel's peak mark to the current resident size, not to zero, so memory
    // already held still counts in the next reading. If the file can't be opened, the old mark
    // stays.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

long peakKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        // For a line such as "VmHWM:   20480 kB", mid(6) drops the label, trimmed() the padding,
        // and the first word gives 20480. A missing file or line gives -1.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

struct Result
{
    double ms;
    long peak;
};

Result measure(const std::function<void()> &work)
{
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    work();
    // Braced initialisers are evaluated left to right, so the clock is read before /proc is parsed
    // and that parsing stays out of the time.
    return {timer.nsecsElapsed() / 1e6, peakKiB()};
}

void report(const char *name, int size, const Result &r, double previousMs)
{
    std::printf("%-28s %8d  %10.1f ms  peak %8ld KiB", name, size, r.ms, r.peak);
    // Callers pass 0 for the first size, which has nothing to compare with. After that, 20 ms
    // following 10 ms prints x2.00.
    if (previousMs > 0)
        std::printf("  x%.2f", r.ms / previousMs);
    std::printf("\n");
}

void writeCapabilityFolder(const QString &folder, int files)
{
    for (int i = 0; i < files; ++i) {
        DeviceCapability cap;
        cap.Name = QStringLiteral("Model %1").arg(i);
        cap.ModelID = quint16(0x1000 + i);
        cap.m_sendProperty->setNetCount(16);
        cap.m_programProperty->Content = QStringLiteral("MCU#9000000|FPGA#8000000");
        cap.m_dviInput->Number = 2;
        // The index is padded to four digits, so file 7 becomes model0007.xml.
        SerializeToXML().saveXml(&cap, QStringLiteral("%1/model%2.xml").arg(folder).arg(i, 4, 10, QLatin1Char('0')));
    }
}

void buildTree(QObject *root, int records)
{
    QObject *group = nullptr;
    for (int i = 0; i < records; ++i) {
        // Every hundredth record opens a new group, itself a Cell with default values. 10,000
        // records therefore make 100 groups and 10,100 cells below the root, which owns them all
        // through the parent chain.
        if (i % 100 == 0) {
            group = new Cell;
            group->setParent(root);
        }
        auto *cell = new Cell;
        cell->m_index = i;
        cell->m_label = QStringLiteral("cell %1").arg(i);
        cell->setParent(group);
    }
}

Serializer::ObjectFactory cellFactory()
{
    Serializer::ObjectFactory factory;
    // The lambda returns a new Cell without a parent, so whoever calls it takes over ownership.
    factory[QStringLiteral("Cell")] = [] { return new Cell; };
    return factory;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Saved records carry the character sub-record, which files do not give back.
    QLoggingCategory::setFilterRules(QStringLiteral("orvanta.serializer.info=false"));
    // atoi gives 0 for text that is not a number, and qMax lifts that to 1, so no case runs with a
    // size of zero.
    const int scale = argc > 1 ? qMax(1, atoi(argv[1])) : 1;
    QTemporaryDir dir;

    std::printf("%-28s %8s  %13s  %17s\n", "case", "size", "time", "peak memory");
    double previous = 0;
    for (int factor : {1, 2, 4}) {
        const int files = 100 * scale * factor;
        const QString folder = dir.filePath(QStringLiteral("devices%1").arg(files));
        QDir().mkpath(folder);
        writeCapabilityFolder(folder, files);
        // The folder is written before the clock starts, so only the load and the deleteInstance
        // call are timed.
        const Result r = measure([&] {
            DevXmlserialize::getInstance()->loadDevicesFromXML(folder);
            DevXmlserialize::deleteInstance();
        });
        report("load capability folder", files, r, previous);
        previous = r.ms;
    }

    // Index 0 holds the last save time and index 1 the last load time, so each operation is
    // compared with itself at the previous size.
    double previousXml[2] = {0, 0};
    double previousJson[2] = {0, 0};
    for (int factor : {1, 2, 4}) {
        const int records = 10000 * scale * factor;
        Cell root;
        buildTree(&root, records);
        const QString file = dir.filePath(QStringLiteral("tree.xml"));

        const Result saveX = measure([&] { SerializeToXML().saveXml(&root, file); });
        report("xml save", records, saveX, previousXml[0]);
        // The source tree stays alive during the loads, and this copy during the JSON cases too,
        // so their peaks include those trees.
        Cell loadedX;
        const Result loadX = measure([&] { SerializeToXML().loadXml(&loadedX, file, cellFactory()); });
        report("xml load", records, loadX, previousXml[1]);

        QByteArray json;
        const Result saveJ = measure([&] { SerializeToJson().saveJson(&root, json); });
        report("json save", records, saveJ, previousJson[0]);
        Cell loadedJ;
        const Result loadJ = measure([&] { SerializeToJson().loadJson(&loadedJ, json, cellFactory()); });
        report("json load", records, loadJ, previousJson[1]);

        // findChildren searches the whole tree but leaves out the root, so 10,000 records must
        // give 10,100 cells, groups included. The check compares object counts, not property
        // values.
        if (loadedX.findChildren<Cell *>().size() != records + records / 100
            || loadedJ.findChildren<Cell *>().size() != records + records / 100) {
            std::fprintf(stderr, "round trip lost records\n");
            return 1;
        }
        previousXml[0] = saveX.ms;
        previousXml[1] = loadX.ms;
        previousJson[0] = saveJ.ms;
        previousJson[1] = loadJ.ms;
    }

    // Starting again at 0 keeps the first append line from showing a ratio against the folder
    // loads.
    previous = 0;
    for (int factor : {1, 2, 4}) {
        const int appends = 1000 * scale * factor;
        const QString file = dir.filePath(QStringLiteral("appended.xml"));
        Cell root;
        const Result r = measure([&] {
            SerializeToXML serializer;
            serializer.saveXml(&root, file);
            for (int i = 0; i < appends; ++i) {
                // A fresh holder carries one Cell per append and deletes it at the end of the
                // pass, so the objects in memory don't pile up as the file grows.
                QObject holder;
                (new Cell)->setParent(&holder);
                serializer.appendXml(&holder, file);
            }
        });
        report("xml appends", appends, r, previous);
        previous = r.ms;
    }
    return 0;
}

#include "bench_serializer.moc"
