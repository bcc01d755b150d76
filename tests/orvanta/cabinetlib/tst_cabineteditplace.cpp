#include "cabinettestsupport.h"

#include "cabinetlib/cabineteditframe.h"
#include "toolbuttons.h"
#include "xwindowplace.h"

#include <QMainWindow>
#include <QWindow>
#include <QtTest>

namespace {

// The last size the window system told the toolkit the native window has.
// The X server changes a window before the toolkit reads the notice of it,
// and a notice of an earlier size may still be on its way when the program
// asks for the next one: the toolkit knows the X server's place only once
// the notice of that size has come in.
class ToldSize : public QObject
{
public:
    explicit ToldSize(QWindow *window)
        : QObject(window), m_size(window->size())
    {
        window->installEventFilter(this);
    }
    QSize size() const { return m_size; }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            m_size = static_cast<QResizeEvent *>(event)->size();
        return false;
    }

private:
    QSize m_size;
};

} // namespace

// The Add Cabinet dialog has no frame of the platform's: on a display with a
// window manager, the place the X server gives it must be the one the
// program knows, over the window it was opened from, and showing or hiding
// the further data must change its height only.
class tst_CabinetEditPlace : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void staysWhereShownWhileMoreOpensAndCloses();

private:
    QMainWindow m_parent;
};

void tst_CabinetEditPlace::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display with a window manager (tests/support/xvfb-wm-run.sh)");
    CabinetTest::useOwnTemporaryFolder();
    m_parent.resize(900, 640);
    m_parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_parent));
    // Framed by the window manager, which reports where it put it.
    QTRY_COMPARE(xWindowPlace(&m_parent), m_parent.geometry());
}

void tst_CabinetEditPlace::staysWhereShownWhileMoreOpensAndCloses()
{
    CabinetTest::Environment env;
    const QRect over = xWindowPlace(&m_parent);
    // Where the window manager gets to a new window before or after the
    // program hears of it differs from one window to the next: a few.
    for (int round = 0; round < 4; ++round) {
        CabinetEditFrame editor(&m_parent);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTRY_COMPARE(xWindowPlace(&editor), editor.geometry());
        const ToldSize told(editor.windowHandle());

        // Over the window it was opened from.
        const QRect shown = xWindowPlace(&editor);
        QVERIFY2(over.contains(shown), qPrintable(QStringLiteral("at %1,%2").arg(shown.x()).arg(shown.y())));

        editor.moreButton()->click();
        QTRY_VERIFY2(xWindowPlace(&editor).height() > shown.height(),
                     qPrintable(QStringLiteral("%1 high").arg(xWindowPlace(&editor).height())));
        QCOMPARE(xWindowPlace(&editor).topLeft(), shown.topLeft());
        QCOMPARE(xWindowPlace(&editor).width(), shown.width());
        QTRY_COMPARE(told.size(), xWindowPlace(&editor).size());
        QCOMPARE(editor.geometry(), xWindowPlace(&editor));

        editor.moreButton()->click();
        QTRY_COMPARE(xWindowPlace(&editor), shown);
        QTRY_COMPARE(told.size(), shown.size());
        QCOMPARE(editor.geometry(), shown);
    }
}

QTEST_MAIN(tst_CabinetEditPlace)
#include "tst_cabineteditplace.moc"
