// The source mapping dialog and its canvas driven through their widgets:
// zoom, fit, placement and limits, dragging, selection rules, the position
// fields, the background choices and confirmation.
#include "../export/boxscript.h"

#include "cabinetbutton.h"
#include "comboboxex.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "dialogchooser.h"
#include "editedscreens.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "rectitem.h"
#include "screeninfoindevice.h"
#include "sourcemapdialog.h"
#include "sourcemapping.h"
#include "sourceview.h"
#include "systemconfig.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {
// Each record gets a fresh random id, because the dialog's labels are keyed by it. The caller owns
// the record until it goes into m_screens, which makeDialog does for its list; a test that builds
// its canvas another way has to append the record itself.
ScreenInfoInDevice *screen(int w, int h, int x, int y)
{
    auto *s = new ScreenInfoInDevice;
    s->screenId = QUuid::createUuid();
    s->width = w;
    s->height = h;
    s->x = x;
    s->y = y;
    return s;
}

QList<RectItem *> rects(SourceView *canvas)
{
    QList<RectItem *> list;
    // The scene may hold items of other kinds, so the cast keeps the RectItem ones and drops the
    // rest.
    for (QGraphicsItem *item : canvas->scene()->items()) {
        if (auto *r = dynamic_cast<RectItem *>(item))
            list << r;
    }
    return list;
}

// The match is by record pointer, not by id or position, so it still finds a rectangle after it
// has moved. The result is null when no rectangle refers to the record.
RectItem *rectOf(SourceView *canvas, const ScreenInfoInDevice *s)
{
    for (RectItem *r : rects(canvas)) {
        if (r->rectItemInfo() == s)
            return r;
    }
    return nullptr;
}

int selectedCount(SourceView *canvas)
{
    return canvas->scene()->selectedItems().size();
}

// The wheel event carries an angle delta and no pixel delta; 120 is one notch of an ordinary
// wheel. It is delivered synchronously at the middle of the viewport, so the caller can check the
// zoom on its next line.
void wheel(QWidget *viewport, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent event(at, viewport->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

// Presses at a scene point, moves to another with the button held, releases.
void drag(SourceView *canvas, const QPointF &from, const QPointF &to)
{
    QWidget *viewport = canvas->view()->viewport();
    // Both ends are turned into viewport pixels before the press, so a view that scrolls during
    // the drag cannot shift the path. The rounding to whole pixels means that, away from 1:1 zoom,
    // the distance in scene units may differ a little from the one asked for.
    const QPoint a = canvas->view()->mapFromScene(from);
    const QPoint b = canvas->view()->mapFromScene(to);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, a);
    // The way is split into quarters, and the last step lands exactly on b: for a distance of 100
    // pixels the moves end at 25, 50, 75 and 100.
    for (int i = 1; i <= 4; ++i) {
        const QPoint p = a + (b - a) * i / 4;
        // A move has no button of its own, so the left one is given only in the state of held
        // buttons; without it the scene would see a plain hover and not a drag.
        QMouseEvent move(QEvent::MouseMove, p, viewport->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, b);
}
} // namespace

// QtTest runs the private slots in the order declared here. A slot ending in _data supplies the
// rows for the test of the same name, initTestCase runs once before them all, and cleanup runs
// after each test and after each row.
class tst_SourceMap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void zoomStepsAndLimits();
    void controlWheelZooms();
    void fitSetsTheLevel();
    void fitWithoutRectanglesResets();
    void placementAndLimits_data();
    void placementAndLimits();
    void dragStaysInsideTheSource();
    void wideRectangleDragsFreely();
    void selectionRules();
    void positionFields();
    void limitsFollowTheSelectedScreen();
    void confirmSendsSmallestOffset();
    void confirmWithoutScreens();
    void cancelSendsNothing();
    void openingBackgrounds_data();
    void openingBackgrounds();
    void backgroundChoicesLater();
    void chosenPictureUpToItsBound_data();
    void chosenPictureUpToItsBound();
    void pictureDecodedOncePerPath();
    void mappingRunStoresBackground();

private:
    std::unique_ptr<sourceMapDialog> makeDialog(const QList<ScreenInfoInDevice *> &screens, double w = 1920,
                                                double h = 1080);
    // Owns the records of the running test; dialogs and canvases only point at them. cleanup
    // deletes them once the test's local objects are gone.
    QList<ScreenInfoInDevice *> m_screens;
    // A member and not a local of initTestCase, so the capability folder lasts as long as the test
    // object.
    QTemporaryDir m_caps;
};

void tst_SourceMap::initTestCase()
{
    // The name written for model 0x6101 is the one mappingRunStoresBackground later expects in the
    // dialog's device label.
    QVERIFY(EditedScreens::writeCapability(m_caps.path(), 0x6101, QStringLiteral("KS-1")));
    QVERIFY(DeviceCapabilityCollection::createInstance(m_caps.path()));
}

void tst_SourceMap::cleanup()
{
    // The test function has returned by now, also after a failed check, so its dialog is already
    // destroyed and no rectangle still points at these records.
    qDeleteAll(m_screens);
    m_screens.clear();
    // The hooks set by the tests capture local variables by reference. Left in place, they would
    // reach into a finished test's stack when the next dialog opens a chooser.
    DialogChooser::setFileHook({});
    DialogChooser::setColorHook({});
}

std::unique_ptr<sourceMapDialog> tst_SourceMap::makeDialog(const QList<ScreenInfoInDevice *> &screens, double w,
                                                           double h)
{
    // The records are taken over before anything else happens, so cleanup frees them even when the
    // test stops at a failed check.
    m_screens << screens;
    auto dialog = std::make_unique<sourceMapDialog>(nullptr, w, h);
    QMap<QUuid, QString> labels;
    // Labels count from 1 in list order, so the first record passed in is "Screen 1".
    for (int i = 0; i < screens.size(); ++i)
        labels.insert(screens.at(i)->screenId, QStringLiteral("Screen %1").arg(i + 1));
    dialog->setItemInScreenIndex(labels);
    dialog->setLsRectItem(screens);
    dialog->show();
    return dialog;
}

void tst_SourceMap::zoomStepsAndLimits()
{
    auto dialog = makeDialog({screen(400, 300, 10, 10)});
    SourceView *canvas = dialog->canvas();
    // The opening zoom depends on the fit, so the test first goes to level 1 to count its clicks
    // from a known start.
    QTest::mouseClick(dialog->oneToOneButton(), Qt::LeftButton);
    QCOMPARE(canvas->zoomLevel(), 1.0);
    QVERIFY(!dialog->oneToOneButton()->isEnabled());
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(dialog->zoomInButton(), Qt::LeftButton);
    // Each click adds 2, so five of them lead from 1 to 11. The scale is 2 to the power of level /
    // 50, here 2^(11/50) = 2^0.22, and the view's transform has to agree with the scale the canvas
    // reports.
    QCOMPARE(canvas->zoomLevel(), 11.0);
    QVERIFY(qFuzzyCompare(canvas->scale(), std::pow(2.0, 0.22)));
    QVERIFY(qFuzzyCompare(canvas->view()->transform().m11(), std::pow(2.0, 0.22)));
    QVERIFY(dialog->oneToOneButton()->isEnabled());
    // The button's own disabled state ends the loop: at steps of 2 the level goes from 11 to 101
    // in 45 clicks. A limit that did not disable the button would keep the test here forever.
    while (dialog->zoomInButton()->isEnabled())
        QTest::mouseClick(dialog->zoomInButton(), Qt::LeftButton);
    QCOMPARE(canvas->zoomLevel(), 101.0);
    QTest::mouseClick(dialog->oneToOneButton(), Qt::LeftButton);
    while (dialog->zoomOutButton()->isEnabled())
        QTest::mouseClick(dialog->zoomOutButton(), Qt::LeftButton);
    // The lower limit mirrors the upper one, and zooming in has to be possible again from there.
    QCOMPARE(canvas->zoomLevel(), -101.0);
    QVERIFY(dialog->zoomInButton()->isEnabled());
}

void tst_SourceMap::controlWheelZooms()
{
    auto dialog = makeDialog({screen(400, 300, 10, 10)});
    SourceView *canvas = dialog->canvas();
    canvas->restoreView();
    QWidget *viewport = canvas->view()->viewport();
    wheel(viewport, 120, Qt::ControlModifier);
    // One notch is the same step of 2 as a button click, so the level goes from 1 to 3, and the
    // two notches back lead over 1 to -1.
    QCOMPARE(canvas->zoomLevel(), 3.0);
    wheel(viewport, -120, Qt::ControlModifier);
    wheel(viewport, -120, Qt::ControlModifier);
    QCOMPARE(canvas->zoomLevel(), -1.0);
    wheel(viewport, 120, Qt::NoModifier); // scrolls, does not zoom
    QCOMPARE(canvas->zoomLevel(), -1.0);
}

void tst_SourceMap::fitSetsTheLevel()
{
    // A 504-pixel viewport leaves 500 after the fit's margins: a 1000 × 1000
    // source fits at scale 0.5, level -50.
    m_screens << screen(1000, 1000, 0, 0);
    SourceView canvas(nullptr, 1000, 1000);
    // Scroll bars and a frame would take pixels from the viewport and change the fitted scale, so
    // both are switched off to make the viewport exactly as large as the canvas.
    canvas.view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    canvas.view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    canvas.view()->setFrameShape(QFrame::NoFrame);
    canvas.resize(504, 504);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    QCOMPARE(canvas.view()->viewport()->size(), QSize(504, 504));
    // Handing over the rectangles performs the fit by itself, so the viewport must have its final
    // size before this call.
    canvas.setLsRectItem(m_screens);
    QVERIFY(qFuzzyCompare(canvas.scale(), 0.5));
    QVERIFY(qFuzzyCompare(canvas.zoomLevel(), -50.0));
    canvas.zoomIn(2);
    // Two levels up from -50 is -48, and -48 / 50 gives the exponent -0.96. This shows that
    // zooming goes on from the fitted level and not from level 1.
    QVERIFY(qFuzzyCompare(canvas.scale(), std::pow(2.0, -0.96)));
}

void tst_SourceMap::fitWithoutRectanglesResets()
{
    auto dialog = makeDialog({});
    SourceView *canvas = dialog->canvas();
    canvas->zoomIn(10);
    // With no rectangles there is nothing to fit: the reported level and scale go back to 1 while
    // the view keeps the transform it had, so that transform is noted here before the click.
    const QTransform before = canvas->view()->transform();
    QCOMPARE(canvas->calculateItemsRect(), QRectF(0, 0, 0, 0));
    QTest::mouseClick(dialog->fitButton(), Qt::LeftButton);
    QCOMPARE(canvas->view()->transform(), before);
    QCOMPARE(canvas->zoomLevel(), 1.0);
    QCOMPARE(canvas->scale(), 1.0);
}

void tst_SourceMap::placementAndLimits_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QPoint>("limits");
    // A rectangle that fits keeps its offset, and the limits are what the source leaves over: 1920
    // - 400 = 1520 and 1080 - 300 = 780.
    QTest::newRow("fits") << QSize(400, 300) << QPoint(100, 50) << QPoint(100, 50) << QPoint(1520, 780);
    // An axis on which the rectangle is at least as large as the source starts at 0, while the
    // other keeps its offset. One such axis is enough to lift both limits to 30000.
    QTest::newRow("wider") << QSize(2500, 300) << QPoint(100, 50) << QPoint(0, 50) << QPoint(30000, 30000);
    // The height equals the source's 1080 exactly, so this row pins that equal size already counts
    // as not fitting.
    QTest::newRow("taller") << QSize(400, 1080) << QPoint(100, 50) << QPoint(100, 0) << QPoint(30000, 30000);
    QTest::newRow("both") << QSize(1920, 1200) << QPoint(100, 50) << QPoint(0, 0) << QPoint(30000, 30000);
}

void tst_SourceMap::placementAndLimits()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, offset);
    QFETCH(QPoint, position);
    QFETCH(QPoint, limits);
    ScreenInfoInDevice *s = screen(size.width(), size.height(), offset.x(), offset.y());
    auto dialog = makeDialog({s});
    RectItem *rect = rectOf(dialog->canvas(), s);
    QVERIFY(rect);
    QCOMPARE(rect->pos().toPoint(), position);
    // A newly loaded single rectangle is selected without a click, which is why the position
    // fields can show its values right away.
    QVERIFY(rect->isSelected());
    QCOMPARE(rect->label(), QStringLiteral("Screen 1"));
    QCOMPARE(QPoint(s->x, s->y), position); // the record follows its rectangle
    QCOMPARE(QPoint(dialog->xField()->value(), dialog->yField()->value()), position);
    QCOMPARE(QPoint(dialog->xField()->maximum(), dialog->yField()->maximum()), limits);
}

void tst_SourceMap::dragStaysInsideTheSource()
{
    ScreenInfoInDevice *s = screen(400, 300, 100, 50);
    auto dialog = makeDialog({s});
    SourceView *canvas = dialog->canvas();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The press is inside the rectangle, which covers 100 to 500 by 50 to 350. The full move would
    // bring its corner to (3100, 2050), so both axes have to stop at their limits.
    drag(canvas, QPointF(300, 200), QPointF(300 + 3000, 200 + 2000));
    RectItem *rect = rectOf(canvas, s);
    QCOMPARE(rect->pos(), QPointF(1920 - 400, 1080 - 300));
    QCOMPARE(QPoint(s->x, s->y), QPoint(1520, 780));
    QCOMPARE(dialog->xField()->value(), 1520);
    // The rectangle now starts at (1520, 780), so its middle, (1720, 930), is where it has to be
    // grabbed for the way back.
    drag(canvas, QPointF(1720, 930), QPointF(1720 - 5000, 930 - 5000));
    QCOMPARE(rect->pos(), QPointF(0, 0));
}

void tst_SourceMap::wideRectangleDragsFreely()
{
    // At 2500 the rectangle is wider than the 1920 source, so no position would hold it inside and
    // the right-hand limit does not apply to it.
    ScreenInfoInDevice *s = screen(2500, 300, 0, 100);
    auto dialog = makeDialog({s});
    SourceView *canvas = dialog->canvas();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    canvas->restoreView();
    canvas->zoomOut(100); // all of it in view
    drag(canvas, QPointF(500, 200), QPointF(1100, 200));
    RectItem *rect = rectOf(canvas, s);
    // The drag asks for 600. Zoomed out this far, one viewport pixel covers more than one scene
    // unit, so the check leaves room for rounding.
    QVERIFY(rect->pos().x() > 500);
    drag(canvas, rect->pos() + QPointF(100, 100), rect->pos() + QPointF(-3000, 100));
    // The left edge still holds: the second drag asks for a place far below zero and ends at 0.
    QCOMPARE(rect->pos().x(), 0.0);
}

void tst_SourceMap::selectionRules()
{
    ScreenInfoInDevice *a = screen(300, 200, 0, 0);
    ScreenInfoInDevice *b = screen(300, 200, 600, 600);
    auto dialog = makeDialog({a, b});
    SourceView *canvas = dialog->canvas();
    dialog->activateWindow();
    // The test goes on only once the window, and with it the scene, is active, so that selection
    // and key handling behave as they do for a user.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QVERIFY(canvas->scene()->isActive());
    QCOMPARE(selectedCount(canvas), 1);
    QWidget *viewport = canvas->view()->viewport();
    // A click on a rectangle selects it alone.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, canvas->view()->mapFromScene(QPointF(150, 100)));
    QVERIFY(rectOf(canvas, a)->isSelected());
    QCOMPARE(selectedCount(canvas), 1);
    // The background keeps it, and so does a right click on another one.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, canvas->view()->mapFromScene(QPointF(1500, 100)));
    // The point (750, 700) lies inside b, which covers 600 to 900 by 600 to 800, so a right click
    // that did select would move the selection away from a.
    QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, canvas->view()->mapFromScene(QPointF(750, 700)));
    QVERIFY(rectOf(canvas, a)->isSelected());
    QCOMPARE(selectedCount(canvas), 1);
    // After a key release only one stays selected.
    rectOf(canvas, b)->setSelected(true);
    // Selecting from code adds to the selection and clears nothing, which is how the test gets to
    // the two selected rectangles that the key release must reduce to one.
    QCOMPARE(selectedCount(canvas), 2);
    QTest::keyRelease(viewport, Qt::Key_A, Qt::ShiftModifier);
    QCOMPARE(selectedCount(canvas), 1);
    QVERIFY(!canvas->scene()->shiftFlag());
    // The opposite case: with nothing selected, a key release has to bring one rectangle back.
    // Which one is not checked.
    canvas->scene()->clearSelection();
    QTest::keyRelease(viewport, Qt::Key_A);
    QCOMPARE(selectedCount(canvas), 1);
}

void tst_SourceMap::positionFields()
{
    ScreenInfoInDevice *a = screen(300, 200, 10, 20);
    ScreenInfoInDevice *b = screen(300, 200, 600, 600);
    auto dialog = makeDialog({a, b});
    SourceView *canvas = dialog->canvas();
    rectOf(canvas, a)->setSelected(true);
    rectOf(canvas, b)->setSelected(true);
    // Typing a value moves every selected rectangle.
    dialog->xField()->setFocus();
    // The old text is selected so that the typed digits replace it instead of being added to it.
    dialog->xField()->selectAll();
    QTest::keyClicks(dialog->xField(), QStringLiteral("250"));
    QCOMPARE(rectOf(canvas, a)->pos().x(), 250.0);
    QCOMPARE(rectOf(canvas, b)->pos().x(), 250.0);
    QCOMPARE(a->x, 250);
    // Typing into the x field changes x alone; the y of the moved rectangles stays as it was.
    QCOMPARE(b->y, 600);
    // A rectangle's reported position shows in the fields and moves no other.
    rectOf(canvas, a)->setPos(40, 30);
    // Both rectangles are still selected here. If filling the fields from a's move counted as
    // typing, b would be pulled to (40, 30) too, and the position check on b guards against that.
    QCOMPARE(dialog->xField()->value(), 40);
    QCOMPARE(dialog->yField()->value(), 30);
    QCOMPARE(rectOf(canvas, b)->pos(), QPointF(250, 600));
}

// Two screens of different widths on a 1920 pixels wide source: the
// position fields reach as far as the selected one may go.
void tst_SourceMap::limitsFollowTheSelectedScreen()
{
    ScreenInfoInDevice *small = screen(200, 100, 0, 0);
    ScreenInfoInDevice *wide = screen(1000, 100, 0, 500);
    auto dialog = makeDialog({small, wide});
    SourceView *canvas = dialog->canvas();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Of several screens the last in the list opens selected, so the first limit seen is the wide
    // one's, 1920 - 1000 = 920.
    QVERIFY(rectOf(canvas, wide)->isSelected());
    QCOMPARE(dialog->xField()->maximum(), 1920 - 1000);

    // The small one dragged beyond where the wide one could go: the field
    // shows where it is.
    drag(canvas, QPointF(100, 50), QPointF(1600, 50));
    RectItem *smallRect = rectOf(canvas, small);
    QVERIFY(smallRect->isSelected());
    // The drag takes the small one to about 1500, past 920 but below its own limit of 1720. A
    // limit left over from the wide one would cut the shown value to 920.
    QVERIFY(smallRect->pos().x() > 1920 - 1000);
    QCOMPARE(dialog->xField()->maximum(), 1920 - 200);
    // On whole pixels, at whatever zoom it was dragged: what the field
    // shows is the offset sent.
    QCOMPARE(smallRect->pos(), QPointF(smallRect->pos().toPoint()));
    QCOMPARE(dialog->xField()->value(), int(smallRect->pos().x()));
    QCOMPARE(dialog->xField()->value(), small->x);

    // The wide one selected again stays where it was, and a typed place
    // keeps it inside the source.
    QWidget *viewport = canvas->view()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, canvas->view()->mapFromScene(QPointF(500, 550)));
    QVERIFY(rectOf(canvas, wide)->isSelected());
    QVERIFY(!smallRect->isSelected());
    // Selecting the wide one lowers the maximum from 1720 to 920 while the field may still hold
    // the small one's value near 1500. Were the cut-down value passed on as an edit, the wide
    // rectangle would jump, so its place is checked along with the field.
    QCOMPARE(rectOf(canvas, wide)->pos(), QPointF(0, 500));
    QCOMPARE(dialog->xField()->maximum(), 1920 - 1000);
    QCOMPARE(dialog->xField()->value(), 0);
    dialog->xField()->setFocus();
    dialog->xField()->selectAll();
    QTest::keyClicks(dialog->xField(), QStringLiteral("1500"));
    // Only the bound is checked, not an exact place: which of the typed digits count depends on
    // how the field treats a number above its maximum of 920.
    QVERIFY(rectOf(canvas, wide)->pos().x() + 1000 <= 1920);
    QVERIFY(wide->x + wide->width <= 1920);
}

void tst_SourceMap::confirmSendsSmallestOffset()
{
    ScreenInfoInDevice *a = screen(300, 200, 100, 50);
    ScreenInfoInDevice *b = screen(300, 200, 40, 300);
    auto dialog = makeDialog({a, b});
    QSignalSpy sent(dialog.get(), &sourceMapDialog::sendData);
    QSignalSpy background(dialog.get(), &sourceMapDialog::signals_backgroundParaChanged);
    QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    QCOMPARE(sent.count(), 1);
    // The smallest offset is taken for each axis on its own: x is 40 from b and y is 50 from a, so
    // the point sent need not be the place of either screen.
    QCOMPARE(sent.at(0).at(1).toPoint(), QPoint(40, 50));
    QCOMPARE(background.count(), 1);
    QCOMPARE(background.at(0).at(0).toInt(), 0);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

void tst_SourceMap::confirmWithoutScreens()
{
    auto dialog = makeDialog({});
    QSignalSpy sent(dialog.get(), &sourceMapDialog::sendData);
    QSignalSpy background(dialog.get(), &sourceMapDialog::signals_backgroundParaChanged);
    QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    // Without screens there is no smallest offset to send, but the background choice is still
    // reported and confirming still works.
    QCOMPARE(sent.count(), 0);
    QCOMPARE(background.count(), 1);
}

void tst_SourceMap::cancelSendsNothing()
{
    auto dialog = makeDialog({screen(300, 200, 100, 50)});
    QSignalSpy sent(dialog.get(), &sourceMapDialog::sendData);
    QSignalSpy background(dialog.get(), &sourceMapDialog::signals_backgroundParaChanged);
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    // Counts cannot be negative, so a sum of 0 means that neither signal was sent.
    QCOMPARE(sent.count() + background.count(), 0);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

void tst_SourceMap::openingBackgrounds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("buttonShown");
    QTest::newRow("default") << 0 << false;
    QTest::newRow("grid") << 1 << true;
    QTest::newRow("picture") << 2 << true;
}

void tst_SourceMap::openingBackgrounds()
{
    QFETCH(int, type);
    QFETCH(bool, buttonShown);
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("back.png"));
    QImage image(64, 36, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(picture));
    int fileDialogs = 0;
    // An empty path stands for a cancelled file dialog. The counter shows whether one was opened
    // at all.
    DialogChooser::setFileHook([&](QWidget *, const QString &, const QString &) {
        ++fileDialogs;
        return QString();
    });
    auto dialog = makeDialog({screen(300, 200, 0, 0)});
    dialog->setBackgroundGridColor(QColor(200, 10, 10));
    dialog->setBackgroundImagePath(picture);
    // The type comes last, when colour and picture are already set. Setting it from code, as on
    // opening, must show the stored picture without asking for a file.
    dialog->setBackgroundType(type);
    QCOMPARE(fileDialogs, 0);
    QCOMPARE(dialog->backgroundType(), type);
    QCOMPARE(int(dialog->canvas()->scene()->getBackgroundMode()), type);
    QCOMPARE(dialog->selectButton()->isVisible(), buttonShown);
    if (type == 0)
        QCOMPARE(dialog->canvas()->scene()->getGridColor(), QColor(126, 126, 126));
    if (type == 1) {
        QCOMPARE(dialog->canvas()->scene()->getGridColor(), QColor(200, 10, 10));
        // The button shows the grid colour itself: 200, 10, 10 is c8, 0a, 0a in hexadecimal.
        QVERIFY(dialog->selectButton()->styleSheet().contains(QStringLiteral("#c80a0a")));
    }
    if (type == 2) {
        QCOMPARE(dialog->canvas()->scene()->getImagePath(), picture);
        QVERIFY(!dialog->selectButton()->icon().isNull());
    }
}

void tst_SourceMap::backgroundChoicesLater()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.png"));
    QVERIFY(QImage(32, 18, QImage::Format_ARGB32).save(first));
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    auto dialog = makeDialog({screen(300, 200, 0, 0)});
    dialog->setBackgroundGridColor(QColor(10, 200, 10));
    dialog->setBackgroundImagePath(first);
    dialog->setBackgroundType(0);

    // Switching to the picture later opens the file dialog; cancelling it
    // keeps the previous picture.
    int fileDialogs = 0;
    DialogChooser::setFileHook([&](QWidget *, const QString &, const QString &) {
        ++fileDialogs;
        return QString();
    });
    // Changing the selector acts like the user's choice and asks for a file, unlike the
    // setBackgroundType call above.
    dialog->backgroundSelector()->setCurrentIndex(2);
    QCOMPARE(fileDialogs, 1);
    QCOMPARE(dialog->imagePath(), first);
    QCOMPARE(dialog->backgroundType(), 2);

    // A file that is no picture is reported and kept.
    DialogChooser::setFileHook([&](QWidget *, const QString &, const QString &) { return broken; });
    BoxScript boxes;
    // The answer is prepared before the click because the message box opens, and has to be
    // answered, while the click is still being handled.
    boxes.answer(BoxScript::Ok);
    QTest::mouseClick(dialog->selectButton(), Qt::LeftButton);
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("图片格式不正确")});
    QCOMPARE(dialog->imagePath(), broken);

    // The grid: a cancelled colour keeps the grid colour, a chosen one takes it.
    dialog->backgroundSelector()->setCurrentIndex(1);
    QCOMPARE(dialog->gridColor(), QColor(10, 200, 10));
    QColor initial;
    DialogChooser::setColorHook([&](const QColor &start, QWidget *, const QString &) {
        initial = start;
        // An invalid colour stands for a cancelled colour dialog.
        return QColor();
    });
    QTest::mouseClick(dialog->selectButton(), Qt::LeftButton);
    // The colour dialog starts from plain blue, not from the current grid colour (10, 200, 10).
    QCOMPARE(initial, QColor(0, 0, 255));
    QCOMPARE(dialog->gridColor(), QColor(10, 200, 10));
    DialogChooser::setColorHook([](const QColor &, QWidget *, const QString &) { return QColor(1, 2, 3); });
    QTest::mouseClick(dialog->selectButton(), Qt::LeftButton);
    QCOMPARE(dialog->gridColor(), QColor(1, 2, 3));
    QCOMPARE(dialog->canvas()->scene()->getGridColor(), QColor(1, 2, 3));

    QSignalSpy background(dialog.get(), &sourceMapDialog::signals_backgroundParaChanged);
    QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    // The signal carries type, colour and path together, so the path is reported even though the
    // grid is the chosen background.
    QCOMPARE(background.at(0).at(0).toInt(), 1);
    QCOMPARE(background.at(0).at(1).value<QColor>(), QColor(1, 2, 3));
    QCOMPARE(background.at(0).at(2).toString(), broken);
}

void tst_SourceMap::chosenPictureUpToItsBound_data()
{
    QTest::addColumn<qint64>("size");
    // A picture file holds at most 64 MiB.
    QTest::newRow("at its bound") << qint64(64) * 1024 * 1024;
    QTest::newRow("one byte past") << qint64(64) * 1024 * 1024 + 1;
}

// A chosen picture of exactly the bound is shown; one byte more is not
// read, and the user is told it is not a usable picture.
void tst_SourceMap::chosenPictureUpToItsBound()
{
    QFETCH(qint64, size);
    const bool within = size <= qint64(64) * 1024 * 1024;
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.png"));
    QVERIFY(QImage(32, 18, QImage::Format_ARGB32).save(first));
    const QString chosen = dir.filePath(QStringLiteral("bound.png"));
    QImage image(64, 36, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(chosen));
    {
        // Zeros after the picture's end, sparse on the disk.
        QFile file(chosen);
        // Enlarging the file leaves the PNG data at its start untouched. The picture can still be
        // decoded, and only the file's size differs between the rows.
        QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(size));
    }
    auto dialog = makeDialog({screen(300, 200, 0, 0)});
    dialog->setBackgroundImagePath(first);
    dialog->setBackgroundType(2);
    DialogChooser::setFileHook([&](QWidget *, const QString &, const QString &) { return chosen; });
    BoxScript boxes;
    // An answer is prepared only when a message is expected; within the bound the list of shown
    // texts must stay empty.
    if (!within)
        boxes.answer(BoxScript::Ok);
    QTest::mouseClick(dialog->selectButton(), Qt::LeftButton);
    DialogChooser::setFileHook({});
    QCOMPARE(boxes.texts, within ? QStringList() : QStringList{QStringLiteral("图片格式不正确")});
    // The chosen path is taken over in both rows, so a picture that is too large still replaces
    // the first one as the stored path.
    QCOMPARE(dialog->imagePath(), chosen);
    QCOMPARE(dialog->canvas()->scene()->getImagePath(), chosen);
}

void tst_SourceMap::pictureDecodedOncePerPath()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.png"));
    const QString b = dir.filePath(QStringLiteral("b.png"));
    QImage image(96, 54, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(a));
    image.fill(Qt::blue);
    QVERIFY(image.save(b));
    SourceScene scene(1920, 1080);
    scene.setBackgroundMode(PictureBackground);
    scene.setImagePath(a);
    QImage target(192, 108, QImage::Format_ARGB32);
    // Each pass draws the background again, yet the picture is loaded once. The painter lives
    // inside the loop so that it has let go of the image before the next one starts on it.
    for (int i = 0; i < 3; ++i) {
        QPainter painter(&target);
        scene.render(&painter);
    }
    QCOMPARE(scene.pictureLoads(), 1);
    QCOMPARE(target.pixelColor(50, 50), QColor(Qt::red));
    scene.setImagePath(b);
    QPainter painter(&target);
    scene.render(&painter);
    // Painting is ended by hand so that the pixels can be read and a second painter can open the
    // same image further down.
    painter.end();
    QCOMPARE(scene.pictureLoads(), 2);
    QCOMPARE(target.pixelColor(50, 50), QColor(Qt::blue));
    // A missing picture draws nothing.
    scene.setImagePath(dir.filePath(QStringLiteral("missing.png")));
    // White wipes out the blue of the last rendering; if it is still there afterwards, nothing was
    // drawn over it.
    target.fill(Qt::white);
    QPainter again(&target);
    scene.render(&again);
    again.end();
    QCOMPARE(target.pixelColor(50, 50), QColor(Qt::white));
}

void tst_SourceMap::mappingRunStoresBackground()
{
    SystemConfig config;
    config.setSourceMapBackgroundType(1);
    config.setSourceMapBackgroundGridColor(QColor(9, 9, 9));
    ScreenInfoInDevice *a = screen(300, 200, 100, 50);
    ScreenInfoInDevice *b = screen(300, 200, 40, 300);
    // SourceMapping::run makes its own dialog, so makeDialog is not there to take over these
    // records.
    m_screens << a << b;
    DeviceBaseInfo device(0x6101, QStringLiteral("COM1"), 2, true, 4);

    // Cancelled: nothing changes.
    SourceMappingOutcome outcome = SourceMapping::run(nullptr, QSizeF(1920, 1080), {a, b}, {}, &device, &config,
                                                      [](sourceMapDialog *dialog) {
                                                          // The callback takes the place of showing the
                                                          // dialog, and what it returns is the dialog's
                                                          // result. The change made here must not reach the
                                                          // settings, because the result is a rejection.
                                                          dialog->backgroundSelector()->setCurrentIndex(0);
                                                          return int(QDialog::Rejected);
                                                      });
    QVERIFY(!outcome.accepted && !outcome.offsetsSent);
    QCOMPARE(config.getSourceMapBackgroundType(), 1);

    QString deviceText;
    QColor shownGrid;
    outcome = SourceMapping::run(nullptr, QSizeF(1920, 1080), {a, b}, {}, &device, &config,
                                 [&](sourceMapDialog *dialog) {
                                     deviceText = dialog->deviceLabel()->text();
                                     shownGrid = dialog->canvas()->scene()->getGridColor();
                                     // Moving b to 30 makes the smallest offset (30, 50): x from
                                     // b, y from a. It has to happen before the confirm click,
                                     // which sends the offsets.
                                     rectOf(dialog->canvas(), b)->setPos(30, 300);
                                     dialog->backgroundSelector()->setCurrentIndex(0);
                                     dialog->confirmButton()->click();
                                     return dialog->result();
                                 });
    // The label joins the model name from the capability folder to a number one higher than the 2
    // given to the device.
    QCOMPARE(deviceText, QStringLiteral("KS-1-3"));
    QCOMPARE(shownGrid, QColor(9, 9, 9));
    QVERIFY(outcome.accepted && outcome.offsetsSent);
    QCOMPARE(outcome.smallest, QPoint(30, 50));
    QCOMPARE(b->x, 30);
    QCOMPARE(config.getSourceMapBackgroundType(), 0);
}

// The test class is declared in this source file, so the moc output for its Q_OBJECT has to be
// included here, after the class.
QTEST_MAIN(tst_SourceMap)
#include "tst_sourcemap.moc"
