// The screen editor's canvas with 1,000, 10,000 and 30,000 cabinets: adding
// them as one drawn block, selecting all, one drag step of 1,000 selected
// cabinets (press, one pointer move, release), undoing that move, one
// item-at-point lookup over the whole canvas, a pointer move without buttons
// (the hover it brings), saving and loading the scene file, alone and as a
// project's open makes a screen (best of three each, taking turns with a
// plain XML read of the same file), a plain XML
// write of it (a streamed copy less the read), and the memory the canvas
// holds. Each size runs in a process
// of its own, so that its memory figure is its own. Prints one line per step
// and the goals; a step that fails ends the size with no figure for it.
// Run: build/bench/bench_editor [--scene-hover] [cabinets...]
// (--scene-hover: the items take hover from the scene, as they once did.)

#include "plainxml.h"
#include "editor/cabinetcontrol.h"
#include "editor/deviceframeediting.h"
#include "editor/editorprojectscreens.h"
#include "editor/scenefile.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "editor/selectrectcontrol.h"
#include "shell/itemcursor.h"

#include "procstatus.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <memory>

namespace {

long currentKiB()
{
    return procStatusKiB("VmRSS");
}

double ms(QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void report(int n, const char *step, double milliseconds)
{
    std::printf("%6d cabinets  %-37s %10.2f ms\n", n, step, milliseconds);
}

// A plain read of a file: every token, attribute and text touched.
bool plainRead(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&file);
    qint64 touched = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType type = reader.readNext();
        if (type == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &a : attributes)
                touched += a.value().size();
        } else if (type == QXmlStreamReader::Characters && !reader.isWhitespace()) {
            touched += reader.text().size();
        }
    }
    return !reader.hasError() && touched > 0;
}


// Failed steps give no figures: the size's process ends with this.
int fail(int n, const char *what)
{
    std::fprintf(stderr, "%d cabinets: %s\n", n, what);
    return 1;
}

int run(int n, const QString &folder)
{
    const int side = 32;
    const int columns = 100;
    const int rows = n / columns;
    const long start = currentKiB();
    auto view = std::make_unique<SceneView>(1, QString());
    ScreenScene *scene = view->scene();
    scene->setMaxCabinetsCountPerScreen(65535);
    view->resize(1000, 800);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        qWarning("the view was not exposed; timings include its first paint");
    view->setAddCabinetSize(QSize(side, side), -1);
    view->setAddCabinetInfo(QStringLiteral("Maker"), QStringLiteral("P2"), 500, 500, 5, 10, 220, 2);
    QCoreApplication::processEvents();
    // The empty view, drawn once, is what any canvas costs; the cabinets'
    // share is counted from here.
    const long before = currentKiB();
    std::printf("%6d cabinets  %-37s %10ld KiB\n", n, "memory of the empty canvas, drawn", before - start);

    QElapsedTimer timer;
    timer.start();
    scene->createCabinets(QPointF(side / 2, side / 2),
                          QPointF(side / 2 + (columns - 1) * side + 1, side / 2 + (rows - 1) * side + 1), true);
    report(n, "add (one drawn block)", ms(timer));
    QCoreApplication::processEvents();
    const long held = currentKiB() - before;
    if (scene->cabinets().size() != n)
        return fail(n, "the drawn block did not hold every cabinet");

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
    const QPointF dragged = all.first()->pos();
    if (dragged == QPointF(0, 0))
        return fail(n, "the dragged cabinets did not move");
    report(n, "drag 1,000: press (move rectangle)", press);
    report(n, "drag 1,000: one pointer move", step);
    report(n, "drag 1,000: release (the move)", release);
    const double drag = press + step + release;
    report(n, "drag 1,000: whole step", drag);

    timer.restart();
    scene->undoStack()->undo();
    const double undo = ms(timer);
    if (all.first()->pos() == dragged)
        return fail(n, "the undo did not move the cabinets back");
    report(n, "undo of the move", undo);

    // What one item-at-point lookup over the whole canvas costs: a press and
    // a release each hold two of them (ours and the scene's own delivery).
    // Timed after the drag, so that it does not warm the caches for it.
    double lookup = 0;
    for (int k = 0; k < 3; ++k) {
        timer.restart();
        const QList<QGraphicsItem *> hits = scene->items(QPointF(5, 5), Qt::IntersectsItemShape, Qt::DescendingOrder);
        const double once = ms(timer);
        if (hits.isEmpty())
            return fail(n, "the pointer lookup found no cabinet");
        lookup = k == 0 ? once : qMin(lookup, once);
    }
    report(n, "one pointer lookup (items at a point)", lookup);
    // A pointer move without buttons over the canvas, and the hover it
    // brings: what every move over a big canvas costs.
    double hoverMove = 0;
    for (int k = 0; k < 5; ++k) {
        const QPoint over = view->view()->mapFromScene(QPointF(40 + 32 * k, 40 + 16 * k));
        QMouseEvent hover(QEvent::MouseMove, over, viewport->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        timer.restart();
        QApplication::sendEvent(viewport, &hover);
        const double once = ms(timer);
        hoverMove = k == 0 ? once : qMin(hoverMove, once);
    }
    if (scene->hover().isEnabled() && scene->hover().hoverItems().isEmpty())
        return fail(n, "the pointer move hovered no cabinet");
    report(n, "hover: one pointer move without buttons", hoverMove);
    // The step in lookups holds on a busy machine, where the milliseconds
    // swing: it shows how many walks over every item the step still makes.
    std::printf("%6d cabinets  %-37s %10.1f (press %.1f, release %.1f)\n", n, "drag 1,000: whole step in lookups",
                drag / lookup, press / lookup, release / lookup);
    std::printf("%6d cabinets  %-37s %10.2f\n", n, "hover move in lookups", hoverMove / lookup);

    const QString path = folder + QStringLiteral("/SceneInfo_%1.xml").arg(n);
    timer.restart();
    const bool saved = scene->saveScnenConfig(path);
    const double saveMs = ms(timer);
    if (!saved)
        return fail(n, "the scene file was not saved");
    report(n, "save scene file", saveMs);
    view.reset();

    // The load and the plain read take turns, best of three each: on a
    // shared machine one round of either may fall on a neighbour's burst.
    double recordsMs = 0;
    double loadMs = 0;
    double projectMs = 0;
    double plainReadMs = 0;
    for (int round = 0; round < 3; ++round) {
        timer.restart();
        {
            SceneFile::Content content;
            const bool read = SceneFile::load(path, content);
            const double once = ms(timer);
            if (!read || content.cabinets.size() != n)
                return fail(n, "the scene file records were not read whole");
            recordsMs = round == 0 ? once : qMin(recordsMs, once);
        }
        timer.restart();
        {
            ScreenScene loaded(1, path);
            const double once = ms(timer);
            if (loaded.loadedCabinets().size() != n)
                return fail(n, "the scene file did not load every cabinet");
            loadMs = round == 0 ? once : qMin(loadMs, once);
        }
        // As a project's open makes the screen: every file checked, then
        // the screens made.
        timer.restart();
        {
            QTabWidget tabs;
            ScreenEditorArea area(&tabs);
            EditorProjectScreens screens(&area);
            const bool opened = screens.canReadSceneFile(path) && screens.createScreenFromFile(path);
            const double once = ms(timer);
            if (!opened || area.screenCount() != 1
                || area.viewAt(0)->scene()->getAllCabinetsInCurrScreen().size() != n)
                return fail(n, "the scene file did not open as a project's screen");
            projectMs = round == 0 ? once : qMin(projectMs, once);
        }
        timer.restart();
        if (!plainRead(path))
            return fail(n, "the plain read failed");
        const double once = ms(timer);
        plainReadMs = round == 0 ? once : qMin(plainReadMs, once);
    }
    // As the cards' screens are read back: the cabinets of a read screen
    // added with their device frames, each cabinet taking the model of the
    // card read at its place (every cabinet on one card per index of four
    // ports of one device), best of three.
    double readBackMs = 0;
    {
        SceneFile::Content content;
        if (!SceneFile::load(path, content) || content.cabinets.size() != n)
            return fail(n, "the scene file records were not read whole");
        QList<ReceivingCardRecord> cards;
        for (int i = 0; i < n; ++i) {
            CabinetInfo *record = content.cabinets.at(i);
            record->getDeviceInfo()->setCommPortName(QStringLiteral("A1"));
            record->getDeviceInfo()->setDeviceID(0);
            record->getDeviceInfo()->setDevOnlineState(1);
            record->setUnPortID(qint8(i % 4));
            record->setUnConnectID(quint16(i / 4));
            cards.append({i % 4, i / 4, int(record->getWidth()), int(record->getHeight()), 0x1103, 0});
        }
        const QMap<QString, QList<ReceivingCardRecord>> results{{QStringLiteral("A1-0"), cards}};
        for (int round = 0; round < 3; ++round) {
            QTabWidget tabs;
            ScreenEditorArea area(&tabs);
            DeviceFrameEditing frames(&area);
            frames.isOnlineMode = [] { return true; };
            frames.readResults = [&results] { return results; };
            SceneView *read = area.createSceneView(0, QString(), true);
            frames.connectScene(read->scene());
            timer.restart();
            read->scene()->setCabinetDatas(content.cabinets, true);
            const double once = ms(timer);
            const QList<CabinetControl *> placed = read->scene()->cabinets();
            if (placed.size() != n || placed.last()->cabinetInfo()->getModelId() != 0x1103)
                return fail(n, "the read-back did not place every cabinet with its card's model");
            readBackMs = round == 0 ? once : qMin(readBackMs, once);
        }
    }
    report(n, "scene file records (best of 3)", recordsMs);
    report(n, "load scene file (best of 3)", loadMs);
    report(n, "open as a project's screen (best of 3)", projectMs);
    report(n, "read-back as the cards' screen (best of 3)", readBackMs);
    report(n, "plain XML read, same file (best of 3)", plainReadMs);

    // The streamed copy takes turns with the plain read too, best of three.
    double copyMs = 0;
    double readMs = 0;
    for (int round = 0; round < 3; ++round) {
        timer.restart();
        if (!plainXmlCopy(path, folder + QStringLiteral("/plain_%1.xml").arg(n)))
            return fail(n, "the plain copy failed");
        const double copied = ms(timer);
        copyMs = round == 0 ? copied : qMin(copyMs, copied);
        timer.restart();
        if (!plainRead(path))
            return fail(n, "the plain read failed");
        const double read = ms(timer);
        readMs = round == 0 ? read : qMin(readMs, read);
    }
    const double plainWriteMs = qMax(copyMs - readMs, 0.01);
    report(n, "plain XML read and write, streamed", copyMs);
    report(n, "plain XML write (streamed less read)", plainWriteMs);

    const double perCabinet = double(held) / n;
    std::printf("%6d cabinets  %-37s %10ld KiB (%.2f KiB per cabinet)\n", n, "memory held by the canvas", held,
                perCabinet);
    auto verdict = [](bool holds) { return holds ? "holds" : "missed"; };
    std::printf("%6d cabinets  goal: load <= 3 x plain read: %.1f x (%s); save <= 3 x plain write: %.1f x (%s)\n", n,
                loadMs / plainReadMs, verdict(loadMs <= 3 * plainReadMs), saveMs / plainWriteMs,
                verdict(saveMs <= 3 * plainWriteMs));
    std::printf("%6d cabinets  goal: open as a project's screen <= 3 x plain read: %.1f x (%s)\n", n,
                projectMs / plainReadMs, verdict(projectMs <= 3 * plainReadMs));
    // Growing with the screen and no faster: the read-back builds what the
    // open builds, and a walk of the frame for each cabinet would miss this
    // from 10,000 cabinets on.
    std::printf("%6d cabinets  goal: read-back as the cards' screen <= 3 x plain read: %.1f x (%s)\n", n,
                readBackMs / plainReadMs, verdict(readBackMs <= 3 * plainReadMs));
    std::printf("%6d cabinets  goal: canvas <= 5 KiB per cabinet (%s)\n", n, verdict(perCabinet <= 5.0));
    if (n >= 30000)
        std::printf("%6d cabinets  goal: drag of 1,000 selected < 16 ms (%s)\n", n, verdict(drag < 16.0));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    // For comparison: the items take hover and cursors from the scene, as
    // before the canvas delivered them itself.
    const bool sceneHover = args.removeAll(QStringLiteral("--scene-hover")) > 0;
    CanvasHover::setSceneDelivers(sceneHover);
    if (args.size() == 3 && args.at(1) == QLatin1String("--one")) {
        QTemporaryDir folder;
        return run(args.at(2).toInt(), folder.path());
    }
    QList<int> sizes;
    for (int i = 1; i < args.size(); ++i)
        sizes.append(args.at(i).toInt());
    if (sizes.isEmpty())
        sizes = {1000, 10000, 30000};
    if (sceneHover)
        std::printf("hover delivered by the scene (the items take hover events)\n");
    int failed = 0;
    for (int n : qAsConst(sizes)) {
        std::fflush(stdout);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        QStringList childArgs{QStringLiteral("--one"), QString::number(n)};
        if (sceneHover)
            childArgs << QStringLiteral("--scene-hover");
        child.start(app.applicationFilePath(), childArgs);
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}
