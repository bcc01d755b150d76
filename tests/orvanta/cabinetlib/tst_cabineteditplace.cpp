#include "cabinettestsupport.h"

#include "cabinetlib/cabineteditframe.h"
#include "toolbuttons.h"
#include "xwindowplace.h"

#include <QMainWindow>
#include <QtTest>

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
        const ToldPlace told(&editor);

        // Over the window it was opened from.
        const QRect shown = xWindowPlace(&editor);
        QVERIFY2(over.contains(shown), qPrintable(QStringLiteral("at %1,%2").arg(shown.x()).arg(shown.y())));

        editor.moreButton()->click();
        QTRY_VERIFY2(xWindowPlace(&editor).height() > shown.height(),
                     qPrintable(QStringLiteral("%1 high").arg(xWindowPlace(&editor).height())));
        QCOMPARE(xWindowPlace(&editor).topLeft(), shown.topLeft());
        QCOMPARE(xWindowPlace(&editor).width(), shown.width());
        QTRY_COMPARE(told.place(), xWindowPlace(&editor));
        QCOMPARE(editor.geometry(), xWindowPlace(&editor));

        editor.moreButton()->click();
        QTRY_COMPARE(xWindowPlace(&editor), shown);
        QTRY_COMPARE(told.place(), shown);
        QCOMPARE(editor.geometry(), shown);
    }
}

QTEST_MAIN(tst_CabinetEditPlace)
#include "tst_cabineteditplace.moc"
