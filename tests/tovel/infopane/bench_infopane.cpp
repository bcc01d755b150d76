// The info pane from an announcement to idle for a device with all 65
// inputs (130 source buttons, main and back) and 16 ports: the first
// announcement, later ones of the same device (the usual refresh after a
// read) and two devices of one model in turn. Run by hand; prints
// milliseconds and kilobytes.

#include "browseinfoconrtolwidget.h"
#include "browseinfowidget.h"
#include "infopanerig.h"

#include "sourcetypedisplay.h"
#include "videosourcetable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <memory>

using namespace Tovel;
using namespace InfoPaneRig;

namespace {

// Linux only. The second field of statm is the resident set in pages, and the factor 4 turns it
// into kB for 4 KiB pages. A failed open or a short read gives -1, which is printed as is.
long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> parts = statm.readAll().split(' ');
    return parts.size() > 1 ? parts.at(1).toLong() * 4 : -1;
}

// Sorts its own copy, so the caller's list keeps its order. For 200 samples it returns index 100,
// the upper of the two middle values. The list must not be empty.
double median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// makeCapability is called without inputs, so the source map starts empty and gets one unit per
// key of the table. The owner deletes the record.
DeviceCapability *allInputs(QObject *owner)
{
    DeviceCapability *c = makeCapability(owner, 4000);
    const auto table = createSourceMap();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        ST_DeviceUnit unit;
        unit.name = it.value().value(VideoSourceName);
        unit.number = 1;
        c->m_videoSourceMap.insert(it.key(), unit);
    }
    return c;
}

void fillPorts(DeviceSendCardParas *set)
{
    // Mixes the states: port 3 gets {1, true}, port 4 gets {17, false}.
    for (int i = 0; i < 16; ++i)
        set->m_pInfoParas->m_mapComStatus.insert(i, ST_ComStatus{i % 2 ? 1 : 17, i % 3 == 0});
    for (int i = 0; i < 8; ++i)
        set->m_pInfoParas->m_mapOPTStatus.insert(i, i % 2 ? OPTStatus_On : OPTStatus_Off);
}

// One announcement and everything it posts, painted.
double announceToIdle(BrowseInfoWidget &pane, DeviceSendCardParas *set)
{
    QElapsedTimer timer;
    timer.start();
    // Lives on the stack, so the posted events must run before this function returns.
    DeviceSendCardAssociateBase selection;
    selection.m_pDeviceSendCardParas = set;
    emit pane.sigCurrentDeviceChange(&selection);
    pane.repaint();
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    // Must precede QApplication, whose constructor loads the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useTestFont();
    QTextStream out(stdout);
    AdapterScope adapter;
    OnlineScope online(true);

    // Declared before the sets and the pane, so the shared capability record is destroyed after
    // them.
    QObject owner;
    DeviceCapability *caps = allInputs(&owner);
    std::unique_ptr<DeviceSendCardParas> first(makeSet(caps, false, 0));
    std::unique_ptr<DeviceSendCardParas> second(makeSet(caps, false, 1));
    fillPorts(first.get());
    fillPorts(second.get());

    BrowseInfoWidget pane;
    pane.resize(1400, 240);
    pane.show();
    // Handles the events from show() now, so they don't count towards the first announcement.
    QCoreApplication::processEvents();

    const double firstTime = announceToIdle(pane, first.get());
    // Each main button has a back twin, hence the doubling.
    const int buttons = pane.controlPage()->shownMainButtons().size() * 2;
    QList<double> same;
    for (int i = 0; i < 200; ++i)
        same << announceToIdle(pane, first.get());
    const long kbAfterSame = residentKb();
    QList<double> alternating;
    // Starts with the second device because the first was announced last, so all 200 rounds change
    // device.
    for (int i = 0; i < 200; ++i)
        alternating << announceToIdle(pane, (i % 2) ? first.get() : second.get());
    out << "info pane, " << buttons << " source buttons, 16 ports, 8 fibres: first announcement " << firstTime
        << " ms, same device again median " << median(same) << " ms, two devices in turn median "
        << median(alternating) << " ms; resident after 200 " << kbAfterSame << " kB, after 400 " << residentKb()
        << " kB\n";
    return 0;
}
