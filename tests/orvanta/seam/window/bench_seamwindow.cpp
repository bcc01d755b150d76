// Run by hand: bench_seamwindow [cabinets] [lines]. Times the seam window's
// opening over many cabinets, and a spin-box change over many targeted lines
// until its first area request has left (the "/Model" write included).
#include "windowfixture.h"

#include "seam/window/seamspinbox.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr quint32 AreaRegister = 0x01000024;

// Cabinets of 64 x 64 in rows of 100 on one link each 64 cabinets.
void fillScreen(WindowScreen &screen, int count)
{
    for (int i = 0; i < count; ++i) {
        auto *cabinet = new CabinetInfo;
        cabinet->setDeviceinfo(screen.device.get());
        cabinet->setUnPortID(qint8(i / 64 % 16));
        cabinet->setUnConnectID(quint16(i % 64));
        cabinet->setPositionX(double((i % 100) * 64));
        cabinet->setPositionY(double((i / 100) * 64));
        cabinet->setWidth(64);
        cabinet->setHeight(64);
        screen.data.cabinets << cabinet;
    }
}

void run(int cabinets, int lines)
{
    WindowHooks hooks;
    auto proxy = windowProxy(0);
    WindowScreen screen(0);
    fillScreen(screen, cabinets);
    QList<ScreenDataInEditZone *> list{&screen.data};

    QElapsedTimer timer;
    timer.start();
    auto *window = new SeamAdjustMainWidget;
    window->setLinkProxy(proxy.get());
    window->initData(&list);
    const qint64 openMs = timer.elapsed();

    // Keep the chain at its first request: nothing answers.
    proxy->holdWhen([](const FakeRequest &) { return true; });
    // The chain may stay busy: nothing answers it.
    (void)QTest::qWaitFor([&] { return !window->currentControl()->isBusy(); }, 100);
    proxy->clearRequests();
    targetSides(window->currentModel(), lines);
    timer.restart();
    window->spinBox()->setValue(1.1);
    const qint64 changeMs = timer.elapsed();
    const bool left = QTest::qWaitFor([&] { return !requestsAt(*proxy, AreaRegister).isEmpty(); }, 10000);
    std::printf("cabinets %6d: open %6lld ms | lines %5d: spin-box change to first area request %6lld ms%s\n",
                cabinets, static_cast<long long>(openMs), lines, static_cast<long long>(changeMs),
                left ? "" : " (no request)");
    std::fflush(stdout);
    proxy->stop();
    delete window;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    HardwareInteractBase::setTimeScale(0.001);
    const int cabinets = argc > 1 ? QByteArray(argv[1]).toInt() : 5000;
    const int lines = argc > 2 ? QByteArray(argv[2]).toInt() : 1000;
    run(cabinets / 2, lines / 2);
    run(cabinets, lines);
    return 0;
}
