// Device tree rebuilds after a notification (64 ports x 8 devices, 254
// devices on one port) with the memory after 1,000 rebuilds, and the overview
// from announcement to idle with a 4000 x 3000 photo. Run by hand; prints
// milliseconds and kilobytes.

#include "panerig.h"

#include "browsedevicetreewidget.h"
#include "pixitem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

#include <malloc.h>

using namespace Tovel;
using namespace PaneRig;

namespace {

// Bytes the allocator holds for the program, free blocks not counted.
long heapKb()
{
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}

double median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// Every notification finds one device gone or back, so each one rebuilds.
void treeBench(QTextStream &out, int ports, int perPort, int rounds)
{
    FakeTreeAdapter adapter;
    QObject owner;
    DeviceCapability *cap = capability(&owner, 7, 2);
    QList<DeviceBaseInfo> full;
    for (int p = 0; p < ports; ++p) {
        for (int i = 0; i < perPort; ++i)
            full << device(QStringLiteral("COM%1").arg(p + 1), i, 7);
    }
    adapter.online = full;
    BrowseDeviceTreeWidget tree(QSize(307, 425), nullptr);
    tree.updateLanguage(QStringLiteral("中文(zh-cn)"));
    tree.setDeviceBaseInfo([&] {
        QStringList names;
        for (int p = 0; p < ports; ++p)
            names << QStringLiteral("COM%1").arg(p + 1);
        return names;
    }());
    auto setCaps = [&tree, cap] {
        for (const auto &port : tree.model())
            for (DeviceSendCardParas *s : port)
                if (s)
                    s->m_pCapability = cap;
    };
    setCaps();
    QList<double> times;
    QList<long> resident; // after 100, 200, ... rebuilds
    QList<int> widgets;
    for (int r = 0; r < rounds; ++r) {
        adapter.online = (r % 2 == 0) ? full.mid(0, full.size() - 1) : full;
        QElapsedTimer timer;
        timer.start();
        emit adapter.sig_completeConnectAllController(nullptr, nullptr);
        times << timer.nsecsElapsed() / 1e6;
        setCaps();
        // The fake adapter records every request; those records are not the tree's.
        adapter.requests.clear();
        adapter.requestedSets.clear();
        adapter.log.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if ((r + 1) % 100 == 0)
            resident << heapKb();
        if ((r + 1) % 100 == 0)
            widgets << QApplication::allWidgets().size();
    }
    out << ports << " x " << perPort << ": rebuild median " << median(times) << " ms, items " << tree.items().size()
        << ", heap in use kB every 100 rebuilds:";
    for (long kb : resident)
        out << " " << kb;
    out << "; widgets alive:";
    for (int n : widgets)
        out << " " << n;
    out << "\n";
    for (const auto &port : tree.model())
        qDeleteAll(port);
}

void overviewBench(QTextStream &out)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.png"));
    QImage big(4000, 3000, QImage::Format_RGB32);
    big.fill(QColor(70, 74, 82));
    big.save(path);
    QGraphicsScene scene(0, 0, 620, 930);
    QGraphicsView view(&scene);
    view.resize(640, 480);
    view.show();
    PixItem item(QSize(640, 480));
    scene.addItem(&item);
    item.setItemRect(QRect(0, 0, 620, 0));
    stgFilePip row;
    row.photos << path;
    row.name = QStringLiteral("Big");
    row.description = QStringLiteral("A large photo");
    QList<double> times;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer timer;
        timer.start();
        item.LoadPicuture(row);
        scene.update();
        view.viewport()->repaint();
        QCoreApplication::processEvents();
        times << timer.nsecsElapsed() / 1e6;
    }
    out << "overview 4000 x 3000: first announcement " << times.first() << " ms, later ones median "
        << median(times.mid(1)) << " ms\n";
    scene.removeItem(&item);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useTestFont();
    QTextStream out(stdout);
    treeBench(out, 64, 8, 1000);
    treeBench(out, 1, 254, 500);
    overviewBench(out);
    return 0;
}
