/*
 * Builds the shell's widgets one at a time and drives them by direct calls, simulated mouse and
 * key input and hand-made events. Results are read back through the widgets' accessors and through
 * signal spies. The slots share two pieces of global state, the online flag and the status bar's
 * stop interval, and init() resets both before each slot, so a slot may leave the flag offline.
 * Many checks need the window exposed first, because a child counts as visible only while its
 * parents are shown.
 */
#include "comboboxex.h"
#include "toveldialogprocessing.h"
#include "elidingcontrols.h"
#include "helpabout.h"
#include "labelwidgets.h"
#include "mainbrowsewidget.h"
#include "mainstatusbar.h"
#include "maintoolbar.h"
#include "browsepropertywidget.h"
#include "browsedevicetreewidget.h"
#include "browsedevicewidget.h"
#include "browseviewwidget.h"
#include "shellrig.h"
#include "testfont.h"
#include "toolbuttons.h"
#include "toveldefs.h"
#include "usertrace.h"

#include <QHBoxLayout>
#include <QMovie>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace Tovel;

// Status bar, progress dialog, tool bar, browse layout and about dialog.
class TestShellWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TESTFONT_INSTALL(); }

    void init()
    {
        // The waits in the status bar tests are tuned to this interval: the 250 ms pause in
        // statusBarTimerNotRestarted() has to stay below it, and the timeouts of the polling
        // checks well above it.
        MainStatusBar::setStopIntervalMsForTesting(400);
        DEVICE_ISONLINE = true;
    }

    void statusBarStartsNotReadyAndClears()
    {
        MainStatusBar bar(QSize(-1, -1));
        QCOMPARE(bar.labelStatusBarMsg()->text(), QStringLiteral("设备未就绪"));
        QVERIFY(bar.stopTimer()->isActive());
        // Polls while running the event loop, which the timer needs in order to fire. When it
        // fires, the line is emptied and the timer stays stopped.
        QTRY_COMPARE_WITH_TIMEOUT(bar.labelStatusBarMsg()->text(), QString(), 3000);
        QVERIFY(!bar.stopTimer()->isActive());
    }

    void statusBarColoursAndJoin_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QString>("colour");
        QTest::newRow("online ok") << true << false << QStringLiteral("#e6e6e6");
        QTest::newRow("online failed") << true << true << QStringLiteral("#f04646");
        // The failure colour needs both flags: offline, a failed result keeps the normal one.
        QTest::newRow("offline failed") << false << true << QStringLiteral("#e6e6e6");
    }

    void statusBarColoursAndJoin()
    {
        QFETCH(bool, online);
        QFETCH(bool, failed);
        QFETCH(QString, colour);
        // Set before the bar is built and before the report, so that both work in the row's mode.
        DEVICE_ISONLINE = online;
        MainStatusBar bar(QSize(-1, -1));
        bar.setStatusBarMsgOperation(QStringLiteral("A"));
        // The report is a static call that knows nothing of the bar; the bar receives it through
        // its own connection. Online, the result is joined to the operation set before, "A" and
        // "B" giving "A：B"; offline, the operation is left out and only "B" shows.
        GUserDataLogUtils::uploadUserResultTraceInfo(QStringLiteral("B"), failed);
        QCOMPARE(bar.labelStatusBarMsg()->text(), online ? QStringLiteral("A：B") : QStringLiteral("B"));
        QVERIFY(bar.labelStatusBarMsg()->styleSheet().contains(QStringLiteral("color:") + colour));
        // Exactly one connection stays: one report, one update.
        GUserDataLogUtils::uploadUserResultTraceInfo(QStringLiteral("C"), false);
        QVERIFY(bar.labelStatusBarMsg()->text().endsWith(QStringLiteral("C")));
    }

    void statusBarTimerNotRestarted()
    {
        MainStatusBar bar(QSize(-1, -1));
        // A new bar already counts down for its not-ready text. Ending that by hand lets the
        // "first" message begin a countdown of its own.
        bar.slot_statusBarMsgStop();
        bar.setStatusBarMsgResult(QStringLiteral("first"), false);
        QTest::qWait(250);
        // After 250 of 400 ms about 150 remain. Had the second message restarted the timer, the
        // remaining time would jump back towards 400 and the next check would fail.
        const int left = bar.stopTimer()->remainingTime();
        bar.setStatusBarMsgResult(QStringLiteral("second"), false);
        QVERIFY(bar.stopTimer()->remainingTime() <= left);
        QTRY_COMPARE_WITH_TIMEOUT(bar.labelStatusBarMsg()->text(), QString(), 1000);
        // The language change empties the line and leaves the timer alone.
        bar.setStatusBarMsgResult(QStringLiteral("third"), false);
        bar.updateLanguage();
        QCOMPARE(bar.labelStatusBarMsg()->text(), QString());
        QVERIFY(bar.stopTimer()->isActive());
    }

    void progressDialogKeys()
    {
        Dialog_Processing dialog;
        QVERIFY(dialog.closeButton()->isHidden());
        QVERIFY(dialog.cancelPanel()->isHidden());
        QCOMPARE(dialog.movie()->state(), QMovie::Running);
        // With false as second argument the cancel panel stays hidden, also when the text is
        // replaced repeatedly.
        dialog.setTextLabelValue(QStringLiteral("x"), false);
        dialog.setTextLabelValue(QStringLiteral("y"), false);
        QVERIFY(dialog.cancelPanel()->isHidden());
        QCOMPARE(dialog.text(), QStringLiteral("y"));
        QSignalSpy cancel(&dialog, &Dialog_Processing::cancelClicked);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Return must neither close the dialog nor count as a cancel; Escape does both.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(cancel.count(), 0);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(cancel.count(), 1);
        QVERIFY(!dialog.isVisible());
        // Escape has hidden the dialog, so it is shown again before the close button is tried. The
        // spy keeps counting across both, hence 2 after the click.
        dialog.show();
        dialog.setCloseButtonVisible(true);
        QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
        QCOMPARE(cancel.count(), 2);
        QVERIFY(!dialog.isVisible());
    }

    // The language button's caption stands on the line of the tool buttons'
    // captions, also in a font whose line is taller than the design's.
    void languageCaptionOnTheCaptionLine()
    {
        QWidget host;
        MainToolBar bar(QSize(-1, -1), &host);
        DEVICE_ISONLINE = true;
        // Both buttons compared here belong to the online set, so the mode is applied before
        // anything is measured.
        bar.updateWidgetUI();
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto *language = bar.languageButton()->findChild<LabelEx *>();
        QVERIFY(language);
        QLabel *reconnect = bar.reconnectButton()->downLabel();
        QVERIFY(reconnect);
        // The two captions have different parents, so their lower edges are mapped into the tool
        // bar's coordinates before they are compared. The widget passed in must be a descendant of
        // the bar.
        const auto bottom = [&bar](QWidget *w) { return w->mapTo(&bar, QPoint(0, w->height())).y(); };
        QVERIFY2(qAbs(bottom(language) - bottom(reconnect)) <= 2,
                 qPrintable(QStringLiteral("language caption ends at %1, the others at %2")
                                .arg(bottom(language))
                                .arg(bottom(reconnect))));
        DEVICE_ISONLINE = false;
    }

    void toolBarSets()
    {
        QWidget host;
        MainToolBar bar(QSize(-1, -1), &host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(bar.mirrorFlipButton()->isHidden());
        DEVICE_ISONLINE = true;
        // The flag is a plain global; updateWidgetUI() is what applies it to the buttons, so it
        // follows each change here.
        bar.updateWidgetUI();
        const QList<QWidget *> online = {bar.reconnectButton(), bar.refreshButton(), bar.factoryResetButton(),
                                         bar.solidifyButton(), bar.selfTestButton(), bar.languageButton()};
        for (QWidget *w : online)
            QVERIFY(w->isVisible());
        QVERIFY(bar.saveButton()->isHidden());
        DEVICE_ISONLINE = false;
        bar.updateWidgetUI();
        for (QWidget *w : online)
            QVERIFY(w->isHidden());
        QVERIFY(bar.saveButton()->isVisible());
        QVERIFY(bar.firmwareButton()->isVisible());

        bar.setBackupBtnIsVisible(false);
        QVERIFY(bar.backupButton()->isHidden() && bar.restoreButton()->isHidden());
        bar.setBackupBtnIsVisible(true);
        QVERIFY(bar.backupButton()->isVisible() && bar.restoreButton()->isVisible());

        // The about button closes the row, after the language button.
        int language = -1;
        int about = -1;
        // Looks through all horizontal layouts below the bar, since the row is not reachable by
        // name. Items that are spacers or nested layouts return a null widget and match neither
        // button.
        for (QHBoxLayout *row : bar.findChildren<QHBoxLayout *>()) {
            for (int i = 0; i < row->count(); ++i) {
                if (row->itemAt(i)->widget() == bar.languageButton())
                    language = i;
                if (row->itemAt(i)->widget() == bar.aboutButton())
                    about = i;
            }
        }
        // Rules out both -1, for a button that was not found, and the first place in the row.
        QVERIFY(language > 0);
        QCOMPARE(about, language + 1);
        QCOMPARE(bar.aboutButton()->strDownText(), QStringLiteral("关于"));

        // Pairs a button with the signal its click must emit, as a member pointer that QSignalSpy
        // accepts directly.
        struct Case
        {
            KVToolButton *button;
            void (MainToolBar::*signal)();
        };
        const Case cases[] = {{bar.saveButton(), &MainToolBar::signal_saveMainForm},
                              {bar.firmwareButton(), &MainToolBar::signal_firmWareUpdate},
                              {bar.backupButton(), &MainToolBar::signal_backup},
                              {bar.restoreButton(), &MainToolBar::signal_restore},
                              {bar.aboutButton(), &MainToolBar::signal_about}};
        // The clicks rely on the state left above: offline, with backup and restore made visible
        // again.
        for (const Case &c : cases) {
            QSignalSpy spy(&bar, c.signal);
            QTest::mouseClick(c.button, Qt::LeftButton);
            QCOMPARE(spy.count(), 1);
        }
    }

    void browseVersionNoticeAndShrink()
    {
        QWidget host;
        MainBrowseWidget browse(QSize(1200, 700), &host);
        host.resize(1400, 800);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(browse.tipFrame()->isHidden());
        // The numbers are doubles, so trailing zeros vanish: 3.0 reads V3 and 1.10 reads V1.1. The
        // order of the list is kept. With false, the view and property areas give way to the
        // notice while the device area stays.
        browse.slot_versionError({2.1, 3.0, 1.10}, false);
        QCOMPARE(browse.versionLabel()->text(),
                 QStringLiteral("V2.1或以上版本。V3或以上版本。V1.1或以上版本。"));
        QVERIFY(browse.tipFrame()->isVisible());
        QVERIFY(browse.viewPane()->isHidden());
        QVERIFY(browse.propertyFrame()->isHidden());
        QVERIFY(browse.deviceFrame()->isVisible());
        browse.updateLanuage(QStringLiteral("English(en)"));
        QVERIFY(browse.tipFrame()->isVisible());
        QSignalSpy firmware(&browse, &MainBrowseWidget::signal_firmWareUpdate);
        // Emitted directly instead of clicking on the text. The arbitrary target shows that the
        // link's address plays no part in the request.
        emit browse.upgradeLink()->linkActivated(QStringLiteral("anything"));
        QCOMPARE(firmware.count(), 1);
        // True takes the notice away again, brings back the view and clears the version text.
        browse.slot_versionError({}, true);
        QVERIFY(browse.tipFrame()->isHidden());
        QVERIFY(browse.viewPane()->isVisible());
        QCOMPARE(browse.versionLabel()->text(), QString());

        // Hiding the device area leaves an 18 pixel strip: the inner pane goes, the frame stays.
        // Showing it restores the width of 340.
        browse.setHide(Widget_Device, true);
        QCOMPARE(browse.deviceFrame()->width(), 18);
        QVERIFY(browse.devicePane()->isHidden());
        browse.setHide(Widget_Device, false);
        QCOMPARE(browse.deviceFrame()->width(), 340);
        browse.setHide(Widget_Info, true);
        QCOMPARE(browse.infoFrame()->height(), 30);
        browse.slot_rightShrinkBtnShow();
        QVERIFY(browse.propertyPane()->isHidden());
        QVERIFY(browse.rightShrinkButton()->isVisible());
        QSignalSpy right(&browse, &MainBrowseWidget::signal_rightShrink);
        QTest::mouseClick(browse.rightShrinkButton(), Qt::LeftButton);
        QCOMPARE(right.count(), 1);
        // After slot_rightShrinkBtnShow() has folded the property area, passing true here unfolds
        // it: the pane returns at width 400 and the shrink button goes.
        browse.setHide(Widget_Property, true);
        QVERIFY(browse.propertyPane()->isVisible());
        QVERIFY(browse.rightShrinkButton()->isHidden());
        QCOMPARE(browse.propertyFrame()->width(), 400);
    }

    void aboutDialog()
    {
        helpAbout about;
        QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto *content = about.findChild<vScrollLabel *>();
        QVERIFY(content);
        // The dialog's own text fits its label, so scrolling must not start.
        QVERIFY(!content->isScrolling());
        QTest::mouseClick(about.closeButton(), Qt::LeftButton);
        QVERIFY(!about.isVisible());
    }

    void elidingWithoutEllipsis()
    {
        const QFont font;
        const QFontMetrics fm(font);
        const FontMetricsEx ex(font);
        const QString text = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
        // The exact width of the text is the boundary: at this width it stays whole, and one pixel
        // less forces a cut. Both metrics objects use the same font, otherwise the widths would
        // not match.
        const int whole = fm.horizontalAdvance(text);
        QCOMPARE(ex.elidedTextEx(text, Qt::ElideNone, whole), text);
        // Qt::ElideNone still shortens here, but leaves a bare prefix of the text without an
        // ellipsis. Other modes must agree with Qt's own result.
        const QString cut = ex.elidedTextEx(text, Qt::ElideNone, whole - 1);
        QVERIFY(!cut.contains(QChar(0x2026)));
        QVERIFY(cut.size() < text.size());
        QVERIFY(text.startsWith(cut));
        QCOMPARE(ex.elidedTextEx(text, Qt::ElideRight, whole / 2), fm.elidedText(text, Qt::ElideRight, whole / 2));

        GElidedLabel label;
        const QString three = text + text + text;
        label.setText(three);
        // Three alphabets, 78 letters, meet two lines of one alphabet's width each. The first line
        // is therefore a plain prefix, and the last one ends in an ellipsis.
        label.MakeElided(2, whole);
        const QStringList lines = label.text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QVERIFY(three.startsWith(lines.at(0)));
        QVERIFY(lines.at(1).endsWith(QChar(0x2026)));
    }

    void clickLabel()
    {
        GClickLabel label;
        label.setText(QStringLiteral("link"));
        label.resize(100, 20);
        QCOMPARE(label.property("Text4GTF").toString(), QStringLiteral("link"));
        QSignalSpy clicked(&label, &GClickLabel::clicked);
        QSignalSpy right(&label, &GClickLabel::rightclicked);
        QSignalSpy menu(&label, &GClickLabel::sigUserSelToolsMenu);
        QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseClick(&label, Qt::MiddleButton, {}, QPoint(5, 5));
        // At x 150 the release lies outside the label, which is 100 wide, so it must not add a
        // second click.
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(150, 5));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(right.count(), 1);
        QCOMPARE(menu.count(), 1);

        label.setTextColor(QColor(10, 20, 30));
        label.setEnterNeedUnderLine(true);
        QSignalSpy entered(&label, &GClickLabel::enterLabel);
        // Sent by hand, so the hover does not depend on where the real pointer is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&label, &enter);
        QVERIFY(label.isHovered());
        QVERIFY(label.font().underline());
        QCOMPARE(entered.count(), 1);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&label, &leave);
        QVERIFY(!label.font().underline());
        label.setIsDisableAutoStyle(true);
        // Taken after automatic styling is switched off, so only the next enter event could change
        // it. That event must also leave the enter signal's count at 1.
        const QString style = label.styleSheet();
        QApplication::sendEvent(&label, &enter);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(label.styleSheet(), style);
    }

    void scrollLabelScrollsLongText()
    {
        vScrollLabel label;
        label.setFixedSize(100, 50);
        // One unbroken run of 600 letters needs far more height than the label's 50 pixels, which
        // is what sets off the scrolling.
        label.setText(QString(600, QLatin1Char('w')));
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QVERIFY(label.cycleHeight() > 424);
        QTRY_VERIFY_WITH_TIMEOUT(label.offset() > 0, 3000);
        // Hiding stops the scrolling and rewinds it at once; the checks follow without running the
        // event loop.
        label.hide();
        QCOMPARE(label.offset(), 0);
        QVERIFY(!label.isScrolling());
    }
};

int main(int argc, char *argv[])
{
    // Comes before the application object, so that the isolation is in place when Qt starts up.
    ShellRig::isolateHome();
    QApplication app(argc, argv);
    TestShellWidgets test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shellwidgets.moc"
