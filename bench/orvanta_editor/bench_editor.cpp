// The screen editor's canvas with 1,000 and 10,000 cabinets: adding them as
// one drawn block, selecting all, one drag step of 1,000 selected cabinets
// (press, one pointer move, release), undoing that move, saving and loading
// the scene file, and the memory the canvas holds. Prints one line per step.

#include "editor/cabinetcontrol.h"
#include "editor/scenefile.h"
#include "editor/sceneview.h"
#include "editor/screenscene.h"
#include "editor/selectrectcontrol.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <cstdio>
#include <memory>

namespace {

long currentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

double ms(QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void report(int n, const char *step, double milliseconds)
{
    std::printf("%6d cabinets  %-34s %10.2f ms\n", n, step, milliseconds);
}

void run(int n, const QString &folder)
{
    const int side = 32;
    const int columns = 100;
    const int rows = n / columns;
    const long before = currentKiB();
    auto view = std::make_unique<SceneView>(1, QString());
    ScreenScene *scene = view->scene();
    scene->setMaxCabinetsCountPerScreen(65535);
    view->resize(1000, 800);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        qWarning("the view was not exposed; timings include its first paint");
    view->setAddCabinetSize(QSize(side, side), -1);
    view->setAddCabinetInfo(QStringLiteral("Maker"), QStringLiteral("P2"), 500, 500, 5, 10, 220, 2);

    QElapsedTimer timer;
    timer.start();
    scene->createCabinets(QPointF(side / 2, side / 2),
                          QPointF(side / 2 + (columns - 1) * side + 1, side / 2 + (rows - 1) * side + 1), true);
    report(n, "add (one drawn block)", ms(timer));
    QCoreApplication::processEvents();
    const long held = currentKiB() - before;

    timer.restart();
    scene->selectAll();
    report(n, "select all", ms(timer));

    // The first ten rows: 1,000 cabinets.
    scene->clearSelection();
    const QList<CabinetControl *> all = scene->cabinets();
    for (int i = 0; i < 1000 && i < all.size(); ++i)
        all.at(i)->setSelected(true);
    view->view()->resetTransform();
    view->view()->centerOn(500, 300);
    QWidget *viewport = view->view()->viewport();
    const QPoint from = view->view()->mapFromScene(QPointF(5, 5));
    const QPoint to = from + QPoint(64, 32);
    timer.restart();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    const double press = ms(timer);
    timer.restart();
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    const double step = ms(timer);
    timer.restart();
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    const double release = ms(timer);
    report(n, "drag 1,000: press (move rectangle)", press);
    report(n, "drag 1,000: one pointer move", step);
    report(n, "drag 1,000: release (the move)", release);
    report(n, "drag 1,000: whole step", press + step + release);
    if (all.first()->pos() == QPointF(0, 0))
        std::printf("        (the cabinets did not move)\n");

    timer.restart();
    scene->undoStack()->undo();
    report(n, "undo of the move", ms(timer));

    const QString path = folder + QStringLiteral("/SceneInfo_%1.xml").arg(n);
    timer.restart();
    scene->saveScnenConfig(path);
    report(n, "save scene file", ms(timer));
    view.reset();

    timer.restart();
    {
        SceneFile::Content content;
        SceneFile::load(path, content);
        report(n, "read scene file records", ms(timer));
    }
    timer.restart();
    {
        ScreenScene loaded(1, path);
        report(n, "load scene file", ms(timer));
        if (loaded.loadedCabinets().size() != n)
            std::printf("        (loaded %d cabinets)\n", loaded.loadedCabinets().size());
    }
    std::printf("%6d cabinets  %-34s %10ld KiB\n", n, "memory held by the canvas", held);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    for (int n : {1000, 10000})
        run(n, folder.path());
    return 0;
}
