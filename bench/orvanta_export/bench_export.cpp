// The image export of 10 screens of 1,000 cabinets each (time and peak
// memory per picture), the table picture of a 255-port device, and the
// source canvas repainting a 3840 x 2160 background picture during a drag.
// Prints one line per step.

#include "devicecapabilitycollection.h"
#include "dialogchooser.h"
#include "editedscreens.h"
#include "exportimage.h"
#include "rectitem.h"
#include "screeninfoindevice.h"
#include "sourceview.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Finds the first line that starts with the field and returns its number. The field must include
// the colon, as its length is cut off before parsing: "VmRSS:   5120 kB" becomes "5120 kB" and
// then 5120. It returns -1 when the file can't be opened or has no such line.
long statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    }
    return -1;
}

double ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Drives the export dialog as a user would: screens and devices set, folder chosen, OK clicked.
// The project is declared before the dialog and so outlives it, as the dialog works with the
// project's screens and devices.
void exportScreens(const QString &folder)
{
    EditedScreens project;
    DeviceBaseInfo *device = project.addDevice(0x6101, QStringLiteral("COM1"), 0, 8);
    for (int s = 0; s < 10; ++s) {
        ScreenDataInEditZone *screen = project.addScreen(QStringLiteral("Screen%1").arg(s));
        // 40 x 25 cabinets of 120 pixels on five ports of five rows each.
        for (int port = 0; port < 5; ++port)
            project.addGrid(screen, device, qint8(port), 40, 5, 120, 120, QPoint(0, port * 600));
    }
    ExportImage dialog;
    dialog.setLsScreenDataInEditZone(project.screens());
    dialog.setDeviceList(project.devices());
    dialog.setColorTableWidget();
    // The hook answers the folder question, so it must be in place before slot_openFileDialog()
    // runs. It captures the folder by value because it stays installed after this function
    // returns.
    DialogChooser::setFolderHook([folder](QWidget *, const QString &) { return folder; });
    dialog.slot_openFileDialog();
    const long before = statusKiB("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    dialog.show();
    // The time is read as soon as click() returns, so the total covers showing the dialog and
    // whatever the click does before it returns.
    dialog.okButton()->click();
    const double total = ms(timer);
    std::printf("export of 10 screens x 1,000 cabinets (4880 x 3580 each): %9.1f ms, %7.1f ms per picture\n", total,
                total / 11);
    // VmHWM is the highest resident size since the process began, not since the "before" reading.
    // The peak therefore includes building the project too.
    std::printf("  memory: %ld KiB before, peak %ld KiB\n", before, statusKiB("VmHWM:"));
}

void exportWideTable(const QString &folder)
{
    EditedScreens project;
    DeviceBaseInfo *device = project.addDevice(0x6101, QStringLiteral("COM1"), 0, 255);
    project.addCabinet(project.addScreen(QStringLiteral("S")), device, 0, 0, 0, 0);
    ExportImage dialog;
    dialog.setLsScreenDataInEditZone(project.screens());
    dialog.setDeviceList(project.devices());
    dialog.setColorTableWidget();
    // The return type is spelled out because, with Qt's string builder switched on, the + gives a
    // builder object and not a QString.
    DialogChooser::setFolderHook([folder](QWidget *, const QString &) -> QString { return folder + QStringLiteral("/wide"); });
    dialog.slot_openFileDialog();
    // The hook only names this folder; it is created here so that it exists before the click
    // starts the export.
    QDir().mkpath(folder + QStringLiteral("/wide"));
    QElapsedTimer timer;
    timer.start();
    dialog.show();
    dialog.okButton()->click();
    std::printf("table picture of one 255-port device (41900 x 1160): %9.1f ms, peak %ld KiB\n", ms(timer),
                statusKiB("VmHWM:"));
}

// Measures a pointer move together with its repaint while a large picture lies behind the canvas.
// The picture is written to a file first because the canvas takes a path, and the printed decode
// count shows how often it was loaded during the run.
void dragOverPicture(const QString &folder)
{
    const QString picture = folder + QStringLiteral("/background.png");
    QImage image(3840, 2160, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 140));
    image.save(picture);
    // Declared before the canvas so that it is destroyed after it: setLsRectItem() is given a
    // pointer to this local.
    ScreenInfoInDevice screen{QUuid::createUuid(), 800, 600, 100, 100};
    SourceView canvas(nullptr, 3840, 2160);
    canvas.resize(960, 600);
    canvas.setBackgroundMode(PictureBackground, QColor(), picture);
    canvas.show();
    if (!QTest::qWaitForWindowExposed(&canvas))
        std::printf("the canvas was not shown\n");
    canvas.setLsRectItem({&screen});
    QWidget *viewport = canvas.view()->viewport();
    QPoint at = canvas.view()->mapFromScene(QPointF(500, 400));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
    const int moves = 100;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < moves; ++i) {
        // Steps alternate between -1 and +2 in x and always add 1 in y, so no two moves in a row
        // share a position. Over 100 moves the pointer goes 50 pixels right and 100 down.
        at += QPoint(i % 2 ? 2 : -1, 1);
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        // repaint() paints at once, where update() would let Qt merge several moves into one paint
        // and the figure would no longer be per move.
        viewport->repaint();
    }
    // The release comes before the timer is read, so its cost is spread over the 100 moves as
    // well.
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    std::printf("source canvas drag over a 3840 x 2160 picture: %7.2f ms per move and repaint (%d decodes)\n",
                ms(timer) / moves, canvas.scene()->pictureLoads());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir caps;
    // The capability file has to be written before createInstance() is given its folder. It
    // carries the same model number, 0x6101, that the export steps pass to addDevice().
    EditedScreens::writeCapability(caps.path(), 0x6101, QStringLiteral("KS-1"));
    DeviceCapabilityCollection::createInstance(caps.path());
    QTemporaryDir out;
    exportScreens(out.path());
    dragOverPicture(out.path());
    exportWideTable(out.path());
    return 0;
}
