// Usage: bench_screenconfig [cabinets...]   (default 1000 10000)
// Run one size per process for a clean peak-memory figure.
#include "isoftspaceoperbase.h"
#include "newsoftspacebasicoper.h"
#include "newsoftspaceoper.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <sys/resource.h>

// Linux gives ru_maxrss in KiB as the high-water mark of the whole process. It never falls, so a
// later size's figure also covers the sizes before it.
static long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The caller owns the returned screen.
static ScreenDataInSoftSpace *makeScreen(int cabinets)
{
    auto *screen = new ScreenDataInSoftSpace;
    const int columns = 100;
    for (int i = 0; i < cabinets; ++i) {
        auto *c = new CabinetInDevice;
        // Chains of 650 per port: cabinet 1000 gets port 1, connect ID 350.
        c->m_netPort = uint(i / 650);
        c->m_connectId = uint(i % 650);
        c->m_xPos = quint16((i % columns) * 128);
        // Rows hold 100 cabinets, so y fits 16 bits up to row 511; cabinet 51,200 would wrap to 0.
        c->m_yPos = quint16((i / columns) * 128);
        c->m_width = 128;
        c->m_height = 128;
        c->m_rotationAngle = (i % 7) * 1.5;
        // Reads back the position stored above, so it must come after it.
        c->m_rotationCenterX = c->m_xPos + 64.25;
        c->m_rotationCenterY = c->m_yPos + 64.75;
        c->m_groupName = QStringLiteral("Group %1").arg(i / 50);
        c->m_screenName = QStringLiteral("Main screen");
        c->m_cabinetFactory = QStringLiteral("Factory");
        c->m_cabinetName = QStringLiteral("P3.9 500x500 #%1").arg(i % 13);
        c->m_cabinetConfigFilePath = QStringLiteral("cabinets/p39_500x500_%1.rcfgx").arg(i % 13);
        screen->m_cabinetList.append(c);
    }
    return screen;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QList<int> sizes;
    // Text that is not a number becomes 0 and yields a screen without cabinets.
    for (int i = 1; i < argc; ++i)
        sizes << QString::fromLocal8Bit(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {1000, 10000};
    QTextStream out(stdout);
    // 405,504 bytes, the 100% of the room_used column.
    const long room = long(0x05065000 - 0x05002000);
    out << "cabinets  json_bytes  compressed  room_used  ms  peak_rss_MiB\n";
    for (int cabinets : qAsConst(sizes)) {
        QList<ScreenDataInSoftSpace *> screens{makeScreen(cabinets)};
        NewSoftSpaceOper store(nullptr);
        QElapsedTimer timer;
        // Started after makeScreen, so only setScreenData is timed.
        timer.start();
        const bool ok = store.setScreenData(&screens);
        const qint64 ms = timer.elapsed();
        // A refused screen leaves this null; its row then shows zero sizes and the error text, and
        // the loop goes on.
        const SectionFormat *entry = ok ? store.basicOper()->fileTable().value(0) : nullptr;
        const long src = entry ? long(entry->SrcLength) : 0;
        const long dest = entry ? long(entry->DestLength) : 0;
        out << cabinets << "  " << src << "  " << dest << "  "
            << QString::number(100.0 * double(dest) / double(room), 'f', 1) << "%  " << ms << "  "
            << peakKiB() / 1024 << (ok ? QString() : QStringLiteral("  (refused: ") + store.errorString() + QLatin1Char(')')) << "\n";
        // Shows each row before the next, possibly longer, size starts.
        out.flush();
        qDeleteAll(screens);
    }
    return 0;
}
