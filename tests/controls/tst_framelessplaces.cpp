#include "baredialog.h"
#include "controlsutil.h"
#include "custommessagebox.h"
#include "dialogprocessing.h"
#include "framelessmessagebox.h"
#include "xwindowplace.h"

#include <QDialog>
#include <QMainWindow>
#include <QScreen>
#include <QHBoxLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

// Windows without the platform's frame, on a display with a window manager:
// they come up centred on the window they belong to, whole on the screen,
// and the place the X server gives them is the one the program knows, so
// that a resize from code or a pop-up goes by it.
class tst_FramelessPlaces : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void centredOnTheWindowItBelongsTo_data();
    void centredOnTheWindowItBelongsTo();
    void keepsThePlaceTheUserMovedItTo();
    void wholeOnTheScreenByItsEdge();
    void aloneCentredOnTheScreen();
    void centredWhenShownAgainAtOnce();
    void comesAboveAnOutputThatStays_data();
    void comesAboveAnOutputThatStays();

private:
    void moveParent(const QPoint &to);

    QMainWindow m_parent;
};

namespace {

// Where the window manager gets to a new window before or after the program
// hears of it differs from one window to the next: each check runs a few.
constexpr int Rounds = 3;
// Focus and stacking pass through the window manager, which a loaded
// machine can keep waiting for seconds.
constexpr int StackingWaitMs = 20000;

const QPoint ParentPlace(260, 140);
const QSize ParentSize(900, 600);

enum class Kind { BareDialog, MessageBox, StyledMessageBox, Processing, ToolWindow };
enum class Showing { Show, Open, Exec };

QString placeText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QWidget *makeWindow(Kind kind, QWidget *parent)
{
    switch (kind) {
    case Kind::BareDialog: {
        auto *d = new KV::Widgets::BareDialog(parent);
        d->resize(420, 260);
        return d;
    }
    case Kind::MessageBox:
        return new KV::Widgets::FramelessMessageBox(QMessageBox::Warning, QStringLiteral("提示"),
                                                    QStringLiteral("箱体名称重复！"),
                                                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    case Kind::StyledMessageBox: {
        auto *box = new CustomMessageBox(parent);
        box->setAttribute(Qt::WA_DeleteOnClose, false);
        box->setBoxInformation(QStringLiteral("提示"), QStringLiteral("箱体名称重复！"), QPixmap(), false, false,
                               true, true, QString(), QStringLiteral("确定"), QString());
        return box;
    }
    case Kind::Processing: {
        auto *p = new Dialog_Processing(parent);
        p->setTextLabelValue(QStringLiteral("正在保存…"), false);
        return p;
    }
    case Kind::ToolWindow: {
        // A tool window of the program's: no dialog of Qt's to centre it.
        auto *w = new QWidget(parent, Qt::Tool | Qt::FramelessWindowHint);
        Controls::placeFramelessWindow(w);
        w->resize(300, 180);
        return w;
    }
    }
    return nullptr;
}

struct Seen {
    bool exposed = false;
    QRect onServer; // where the X server has it
    QRect known;    // where the program believes it is
};

// Whether a window has been exposed since this was made: an exposure left
// from an earlier showing of its native window says nothing of the next.
class ExposedAnew : public QObject
{
public:
    explicit ExposedAnew(QWidget *window)
        : m_window(window), m_native(window->windowHandle())
    {
        if (m_native)
            m_native->installEventFilter(this);
    }
    // A native window made by this showing has no earlier exposure.
    bool exposed() const
    {
        if (m_native)
            return m_count > 0;
        return m_window->windowHandle() && m_window->windowHandle()->isExposed();
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && m_native->isExposed())
            ++m_count;
        return false;
    }

private:
    QWidget *m_window;
    QWindow *m_native;
    int m_count = 0;
};

// Waits until the window shows and the program, the window manager's
// notices and the X server agree on its place (or they do not within the
// time), and takes that place from one look at the X server.
Seen look(QWidget *window, const ExposedAnew &shown, const ToldPlace *told)
{
    Seen seen;
    seen.exposed = QTest::qWaitFor([&shown] { return shown.exposed(); }, 5000);
    QRect onServer;
    const bool agree = QTest::qWaitFor(
        [&] {
            onServer = xWindowPlace(window);
            return onServer == window->geometry() && (!told || told->place() == onServer);
        },
        3000);
    Q_UNUSED(agree) // told apart below
    seen.onServer = onServer;
    seen.known = window->geometry();
    return seen;
}

// Shows the window as asked, runs `whileShown` with what was seen once it
// showed (from inside the modal run for exec()), then hides it and waits
// until the window manager has let go of it.
void showAndLook(QWidget *window, Showing showing, const std::function<void(const Seen &)> &whileShown)
{
    // Shown before: the notices of its place from now on are of this showing.
    const ExposedAnew shown(window);
    std::unique_ptr<ToldPlace> told;
    if (window->windowHandle())
        told = std::make_unique<ToldPlace>(window);
    auto *dialog = qobject_cast<QDialog *>(window);
    if (showing == Showing::Exec && dialog) {
        QTimer::singleShot(0, dialog, [&] {
            whileShown(look(dialog, shown, told.get()));
            dialog->reject();
        });
        dialog->exec();
    } else {
        if (showing == Showing::Open && dialog)
            dialog->open();
        else
            window->show();
        whileShown(look(window, shown, told.get()));
        window->hide();
    }
    QTRY_VERIFY(!xWindowFramed(window));
    // Done with it once it gives the window it belongs to back the focus.
    if (QWidget *over = window->parentWidget())
        QTRY_VERIFY_WITH_TIMEOUT(xWindowActive(over->window()), StackingWaitMs);
}

bool centredOn(const QRect &shown, const QRect &over)
{
    const QPoint off = shown.center() - over.center();
    return qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1;
}

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Showing)

void tst_FramelessPlaces::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display with a window manager (tests/support/xvfb-wm-run.sh)");
    m_parent.setGeometry(QRect(ParentPlace, ParentSize));
    m_parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_parent));
    QTRY_COMPARE(xWindowPlace(&m_parent), m_parent.geometry());
}

// Moves the framed window the dialogs belong to and waits until the X
// server has it there and the program knows.
void tst_FramelessPlaces::moveParent(const QPoint &to)
{
    const ToldPlace told(&m_parent);
    m_parent.move(to);
    // Where the X server has it, the window manager has said so, and no
    // older notice of its place is still to come.
    QTRY_VERIFY2(m_parent.pos() == to && xWindowPlace(&m_parent) == m_parent.geometry()
                     && told.place() == m_parent.geometry(),
                 qPrintable(QStringLiteral("at %1, known at %2, told %3")
                                .arg(placeText(xWindowPlace(&m_parent)), placeText(m_parent.geometry()),
                                     placeText(told.place()))));
}

void tst_FramelessPlaces::init()
{
    // Back where it started, after a test moved it.
    if (m_parent.pos() != ParentPlace)
        moveParent(ParentPlace);
}

void tst_FramelessPlaces::centredOnTheWindowItBelongsTo_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Showing>("showing");
    QTest::newRow("dialog, show") << Kind::BareDialog << Showing::Show;
    QTest::newRow("dialog, open") << Kind::BareDialog << Showing::Open;
    QTest::newRow("dialog, exec") << Kind::BareDialog << Showing::Exec;
    QTest::newRow("message box, exec") << Kind::MessageBox << Showing::Exec;
    QTest::newRow("styled message box, show") << Kind::StyledMessageBox << Showing::Show;
    QTest::newRow("styled message box, exec") << Kind::StyledMessageBox << Showing::Exec;
    QTest::newRow("processing, show") << Kind::Processing << Showing::Show;
    QTest::newRow("processing, open") << Kind::Processing << Showing::Open;
    QTest::newRow("tool window, show") << Kind::ToolWindow << Showing::Show;
}

void tst_FramelessPlaces::centredOnTheWindowItBelongsTo()
{
    QFETCH(Kind, kind);
    QFETCH(Showing, showing);
    const QRect over = xWindowPlace(&m_parent);
    QCOMPARE(over, m_parent.geometry());
    for (int round = 0; round < Rounds; ++round) {
        std::unique_ptr<QWidget> window(makeWindow(kind, &m_parent));
        {
            QRect shown;
            QRect taller;
            bool agreed = false;
            showAndLook(window.get(), showing, [&](const Seen &seen) {
                shown = seen.onServer;
                agreed = seen.exposed && seen.known == seen.onServer;
                // Taller from code, it grows downwards from where it is.
                window->setMinimumSize(0, 0);
                window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                window->resize(shown.width(), shown.height() + 40);
                const QRect expected(shown.topLeft(), QSize(shown.width(), shown.height() + 40));
                if (QTest::qWaitFor([&] { return xWindowPlace(window.get()) == expected; }, 3000))
                    taller = expected;
                else
                    taller = xWindowPlace(window.get());
            });
            QVERIFY2(centredOn(shown, over), qPrintable(placeText(shown)));
            QVERIFY2(agreed, qPrintable(placeText(shown) + QStringLiteral(" known as ") + placeText(window->geometry())));
            QCOMPARE(taller, QRect(shown.topLeft(), QSize(shown.width(), shown.height() + 40)));
        }
    }
}

void tst_FramelessPlaces::keepsThePlaceTheUserMovedItTo()
{
    for (int round = 0; round < Rounds; ++round) {
        KV::Widgets::BareDialog dialog(&m_parent);
        dialog.resize(420, 260);
        QPoint dragged;
        showAndLook(&dialog, Showing::Show, [&](const Seen &seen) {
            QVERIFY(centredOn(seen.onServer, xWindowPlace(&m_parent)));
            // Dragged by its title bar, which moves it so.
            dragged = seen.onServer.topLeft() + QPoint(-150, 90);
            const ToldPlace told(&dialog);
            dialog.move(dragged);
            // Let go once the window manager's notice of the place has come
            // in, as it has long before a user's hand reaches anything else.
            QTRY_VERIFY2(xWindowPlace(&dialog).topLeft() == dragged && told.place().topLeft() == dragged,
                         qPrintable(QStringLiteral("at %1, told %2")
                                        .arg(placeText(xWindowPlace(&dialog)), placeText(told.place()))));
        });
        Seen again;
        showAndLook(&dialog, Showing::Open, [&](const Seen &seen) { again = seen; });
        QCOMPARE(again.onServer, QRect(dragged, dialog.size()));
        QCOMPARE(again.known, again.onServer);

        // One the user left where it came up follows its window.
        KV::Widgets::BareDialog left(&m_parent);
        left.resize(420, 260);
        showAndLook(&left, Showing::Show, [](const Seen &) {});
        moveParent(ParentPlace + QPoint(200, 60));
        showAndLook(&left, Showing::Show, [&](const Seen &seen) { again = seen; });
        QVERIFY2(centredOn(again.onServer, xWindowPlace(&m_parent)), qPrintable(placeText(again.onServer)));
        QCOMPARE(again.known, again.onServer);
        init();
    }
}

void tst_FramelessPlaces::wholeOnTheScreenByItsEdge()
{
    const QRect room = m_parent.screen()->availableGeometry();
    // Most of the window past the screen's right and bottom edges.
    const QPoint nearEdge = room.bottomRight() - QPoint(240, 160);
    moveParent(nearEdge);
    for (int round = 0; round < Rounds; ++round) {
        KV::Widgets::BareDialog dialog(&m_parent);
        dialog.resize(420, 260);
        Seen seen;
        showAndLook(&dialog, Showing::Exec, [&](const Seen &s) { seen = s; });
        QVERIFY2(room.contains(seen.onServer), qPrintable(placeText(seen.onServer)));
        // As near its window's centre as the screen allows: at the corner.
        QCOMPARE(seen.onServer.bottomRight(), room.bottomRight());
        QCOMPARE(seen.known, seen.onServer);
    }
}

void tst_FramelessPlaces::aloneCentredOnTheScreen()
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    for (int round = 0; round < Rounds; ++round) {
        KV::Widgets::BareDialog box; // no window of its own to stand over
        box.resize(400, 240);
        Seen seen;
        showAndLook(&box, Showing::Show, [&](const Seen &s) { seen = s; });
        QVERIFY2(centredOn(seen.onServer, room), qPrintable(placeText(seen.onServer)));
        QCOMPARE(seen.known, seen.onServer);
    }
}

// Hidden and shown again before the window manager has let go of it (a
// message after a message, a progress window after a progress window): the
// frame it is dropping is no measure of the window.
void tst_FramelessPlaces::centredWhenShownAgainAtOnce()
{
    KV::Widgets::BareDialog dialog(&m_parent);
    dialog.resize(420, 260);
    dialog.show();
    look(&dialog, ExposedAnew(&dialog), nullptr);
    for (int round = 0; round < 20; ++round) {
        dialog.hide();
        const ExposedAnew shown(&dialog);
        const ToldPlace told(&dialog);
        dialog.show();
        QTRY_VERIFY2(shown.exposed() && xWindowPlace(&dialog) == dialog.geometry() && told.place() == dialog.geometry(),
                     qPrintable(QStringLiteral("at %1, known at %2, told %3")
                                    .arg(placeText(xWindowPlace(&dialog)), placeText(dialog.geometry()),
                                         placeText(told.place()))));
        QVERIFY2(centredOn(xWindowPlace(&dialog), xWindowPlace(&m_parent)), qPrintable(placeText(xWindowPlace(&dialog))));
    }
    dialog.hide();
    QTRY_VERIFY(!xWindowFramed(&dialog));
}

QTEST_MAIN(tst_FramelessPlaces)

void tst_FramelessPlaces::comesAboveAnOutputThatStays_data()
{
    QTest::addColumn<bool>("modal");
    QTest::newRow("window of its own") << false;
    // As the seam window is: the window manager brings the main window up
    // with it whenever it is raised.
    QTest::newRow("modal dialog of the main window") << true;
}

// A window of the least size its work needs, on a screen that leaves it no
// place clear of an output window that must stay where it is: it goes where
// the output covers the least of its controls, and comes above the output
// while the user works in it; the output stays above every other window all
// the while (the part the window leaves free shows), and is on top again
// once the user leaves the window, or the window goes.
void tst_FramelessPlaces::comesAboveAnOutputThatStays()
{
    QFETCH(bool, modal);
    const QRect room(0, 0, 1366, 768);
    Controls::setFreeAreaForTesting(room);
    const auto restore = qScopeGuard([] { Controls::setFreeAreaForTesting(QRect()); });
    QWidget output(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    output.setGeometry(12, 34, 512, 128);
    output.show();
    QVERIFY(QTest::qWaitForWindowExposed(&output));
    QTRY_COMPARE(xWindowPlace(&output), output.geometry());

    std::unique_ptr<QWidget> owned;
    if (modal) {
        owned = std::make_unique<QDialog>(&m_parent, Qt::FramelessWindowHint);
        owned->setWindowModality(Qt::ApplicationModal);
    } else {
        owned = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    }
    QWidget &window = *owned;
    window.setMinimumSize(1100, 660);
    // Its tools in one band of 40 px along its top.
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *tools = new QHBoxLayout;
    tools->setSpacing(0);
    for (int i = 0; i < 20; ++i) {
        auto *button = new QToolButton(&window);
        button->setText(QString::number(i + 1));
        button->setFixedSize(50, 40);
        tools->addWidget(button);
    }
    tools->addStretch();
    column->addLayout(tools);
    column->addStretch();
    window.setGeometry(QRect(QPoint(133, 64), window.minimumSize()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(xWindowPlace(&window), window.geometry());

    Controls::placeClearOf(&window, &output, Controls::OutputPlace::Stays);
    // The output's top is 34 px down, its right edge at 523: it covers the
    // least of the band with the window at the free area's top and right
    // edge (6 of the band's rows, 258 px of them), and still covers some.
    const QPoint corner(room.right() + 1 - 1100, room.top());
    QTRY_COMPARE(window.frameGeometry().topLeft(), corner);
    QCOMPARE(window.size(), QSize(1100, 660));
    QCOMPARE(output.geometry(), QRect(12, 34, 512, 128));
    QTRY_COMPARE(xWindowPlace(&window).topLeft(), corner);

    // The user comes to the window: it is above the output, the output above
    // the main window.
    const auto comeToWindow = [&] {
        window.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(xWindowActive(&window), StackingWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(xWindowAbove(&window, &output), StackingWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(xWindowAbove(&output, &m_parent), StackingWaitMs);
    };
    // The user cannot leave a modal window for the main window.
    for (int round = 0; round < (modal ? 0 : 2); ++round) {
        comeToWindow();
        if (QTest::currentTestFailed())
            return;
        // The user leaves it: the output is on top again.
        m_parent.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(xWindowActive(&m_parent), StackingWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(xWindowAbove(&output, &window), StackingWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(xWindowAbove(&output, &m_parent), StackingWaitMs);
    }
    // The output raised on its place (as a click in the window does), or
    // hidden and shown again by the user, while the window is used: it goes
    // under the window again, still above the main window. The main window
    // moved after it, twice, tells when the window manager has handled all
    // that came before.
    comeToWindow();
    if (QTest::currentTestFailed())
        return;
    int step = 0;
    const auto settled = [&] {
        for (int i = 0; i < 2; ++i)
            moveParent(ParentPlace + QPoint((++step % 2) * 10, 0));
    };
    for (const bool again : {false, true}) {
        if (again) {
            output.hide();
            // As a user does, once it has gone: a window mapped again before
            // the window manager has let go of it can lose its state.
            QTRY_VERIFY(!xWindowFramed(&output));
            output.show();
        } else {
            output.raise();
        }
        settled();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(xWindowAbove(&window, &output), again ? "shown again" : "raised");
        QVERIFY2(xWindowAbove(&output, &m_parent), again ? "shown again" : "raised");
    }
    // A dialog of the window is the window too: the output keeps out of its
    // way, and out from under the main window.
    comeToWindow();
    if (QTest::currentTestFailed())
        return;
    QDialog asking(&window);
    asking.setGeometry(QRect(corner + QPoint(20, 10), QSize(300, 120)));
    asking.show();
    QVERIFY(QTest::qWaitForWindowExposed(&asking));
    asking.activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(xWindowActive(&asking), StackingWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(xWindowAbove(&asking, &output), StackingWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(xWindowAbove(&output, &m_parent), StackingWaitMs);
    asking.hide();
    // A question of the main window while the window is used (the one asked
    // when the program is told to quit) opens above it.
    comeToWindow();
    if (QTest::currentTestFailed())
        return;
    QDialog other(&m_parent);
    other.setWindowModality(Qt::ApplicationModal);
    other.setGeometry(QRect(corner + QPoint(200, 200), QSize(300, 120)));
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QTRY_VERIFY_WITH_TIMEOUT(xWindowAbove(&other, &window), StackingWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(xWindowAbove(&output, &m_parent), StackingWaitMs);
    other.hide();
    comeToWindow();
    if (QTest::currentTestFailed())
        return;
    // The window goes while it is used: the output is kept on top.
    window.hide();
    QTRY_VERIFY(output.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    QTRY_VERIFY_WITH_TIMEOUT(xWindowAbove(&output, &m_parent), StackingWaitMs);
}

#include "tst_framelessplaces.moc"
