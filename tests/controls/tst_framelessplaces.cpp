#include "baredialog.h"
#include "custommessagebox.h"
#include "dialogprocessing.h"
#include "xwindowplace.h"

#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QtTest>

// Windows without the platform's frame, on a display with a window manager:
// the place the X server gives them is the one the program knows (resizes
// from code and pop-ups go by it), over the window they belong to or
// centred on the screen without one.
class tst_FramelessPlaces : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void messageBoxOverItsWindow();
    void processingKeepsItsPlaceShownAgain();
    void dialogAloneOnTheScreen();

private:
    QMainWindow m_parent;
};

namespace {

// Where the window manager gets to a new window before or after the program
// hears of it differs from one window to the next: each check runs a few.
constexpr int Rounds = 4;

QString placeText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

void tst_FramelessPlaces::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display with a window manager (tests/support/xvfb-wm-run.sh)");
    m_parent.resize(900, 640);
    m_parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_parent));
    QTRY_COMPARE(xWindowPlace(&m_parent), m_parent.geometry());
}

void tst_FramelessPlaces::messageBoxOverItsWindow()
{
    const QRect over = xWindowPlace(&m_parent);
    for (int round = 0; round < Rounds; ++round) {
        QPointer<CustomMessageBox> box = new CustomMessageBox(&m_parent);
        box->setBoxInformation(QStringLiteral("提示"), QStringLiteral("箱体名称重复！"), QPixmap(), false, false, true,
                               true, QString(), QStringLiteral("确定"), QString());
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QTRY_COMPARE(xWindowPlace(box), box->geometry());
        const QRect shown = xWindowPlace(box);
        QVERIFY2(over.contains(shown), qPrintable(placeText(shown)));
        // A taller box from code grows downwards from where it is.
        box->setMinimumSize(0, 0);
        box->resize(shown.width(), shown.height() + 40);
        QTRY_COMPARE(xWindowPlace(box), QRect(shown.topLeft(), QSize(shown.width(), shown.height() + 40)));
        box->close(); // deletes itself
        QTRY_VERIFY(box.isNull());
    }
}

void tst_FramelessPlaces::processingKeepsItsPlaceShownAgain()
{
    const QRect over = xWindowPlace(&m_parent);
    for (int round = 0; round < Rounds; ++round) {
        Dialog_Processing processing(&m_parent);
        processing.setTextLabelValue(QStringLiteral("正在保存…"), false);
        for (int show = 0; show < 2; ++show) {
            processing.show();
            QVERIFY(QTest::qWaitForWindowExposed(&processing));
            QTRY_COMPARE(xWindowPlace(&processing), processing.geometry());
            const QRect shown = xWindowPlace(&processing);
            QVERIFY2(over.contains(shown), qPrintable(placeText(shown)));
            // The cancel button's row comes and goes below the text.
            processing.setShowOrHideCancelButtonFormSize(true);
            QTRY_VERIFY2(xWindowPlace(&processing).height() > shown.height(),
                         qPrintable(placeText(xWindowPlace(&processing))));
            QCOMPARE(xWindowPlace(&processing).topLeft(), shown.topLeft());
            processing.setShowOrHideCancelButtonFormSize(false);
            QTRY_COMPARE(xWindowPlace(&processing), processing.geometry());
            QCOMPARE(xWindowPlace(&processing).topLeft(), shown.topLeft());
            processing.hide();
            QTRY_VERIFY(!processing.windowHandle()->isExposed());
        }
    }
}

void tst_FramelessPlaces::dialogAloneOnTheScreen()
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    for (int round = 0; round < Rounds; ++round) {
        KV::Widgets::BareDialog box; // no window of its own to stand over
        box.resize(400, 240);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTRY_COMPARE(xWindowPlace(&box), box.geometry());
        const QRect shown = xWindowPlace(&box);
        const QPoint offCentre = shown.center() - room.center();
        QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1, qPrintable(placeText(shown)));
    }
}

QTEST_MAIN(tst_FramelessPlaces)
#include "tst_framelessplaces.moc"
