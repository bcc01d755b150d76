/*
 * Puts Dialog_Processing through its setters and through simulated clicks, key presses and closes,
 * then compares sizes, texts, visibility and signals. QtTest runs init before and cleanup after
 * every test function, and the two share one warning list: init empties it, and cleanup fails the
 * test if anything was collected meanwhile. Each test builds its own dialog, so no size, text or
 * cancel state carries over.
 */
#include "dialogprocessing.h"

#include "elidingcontrols.h"
#include "messageboxanswer.h"
#include "nowarnings.h"
#include "testfont.h"

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

class TestDialogProcessing : public QObject
{
    Q_OBJECT
private:
    WarningCollector m_warnings;

private slots:
    void initTestCase() { TESTFONT_INSTALL(); }
    void init() { WarningCollector::warnings().clear(); }
    void cleanup() { QCOMPARE(WarningCollector::warnings(), QStringList()); }

    void constructedSizes()
    {
        Dialog_Processing dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("Dialog_Processing"));
        QCOMPARE(dialog.size(), QSize(260, 100));
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        // isHidden reads the frame's own state. isVisible would be false here in any case, because
        // the dialog itself has not been shown.
        QVERIFY(dialog.cancelFrame()->isHidden());
        QCOMPARE(dialog.cancelFrame()->size(), QSize(70, 30));
        QCOMPARE(dialog.cancelButton()->objectName(), QStringLiteral("ActivedPushButton"));
        QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("取消"));
        QCOMPARE(dialog.processValue(), 0.0);
    }

    // The sheets name a face that holds the Chinese texts, not one Debian lacks.
    void textsUseTheSharedFace()
    {
        Dialog_Processing dialog;
        dialog.setTextLabelValue(QStringLiteral("正在刷新，请稍候。"), false);
        dialog.show();
        // QFontInfo names the face really in use after font matching, whereas QFont::family would
        // only repeat what was asked for.
        QCOMPARE(QFontInfo(dialog.textLabel()->font()).family(), TestFont::family());
        QCOMPARE(QFontInfo(dialog.animationLabel()->font()).family(), TestFont::family());
        QVERIFY(QFontMetrics(dialog.textLabel()->font()).inFont(QChar(0x5237))); // 刷
    }

    void textWidensAndNarrows()
    {
        Dialog_Processing dialog;
        dialog.show();
        dialog.setTextLabelValue(QStringLiteral("短"), false);
        const int shortWidth = dialog.width();
        const int height = dialog.height();
        const QString longText = QStringLiteral("正在读取硬件信息，请稍候，这需要一些时间...");
        dialog.setTextLabelValue(longText, false);
        QVERIFY(dialog.width() > shortWidth);
        const int textWidth = QFontMetrics(dialog.animationLabel()->font()).horizontalAdvance(longText);
        // The dialog is as wide as the text plus a fixed 210 less the animation label's width.
        // With a label 50 wide, say, a text of 300 must give 460.
        QCOMPARE(dialog.width(), textWidth + 210 - dialog.animationLabel()->width());
        QCOMPARE(dialog.textLabel()->text(), longText);
        dialog.setTextLabelValue(QStringLiteral("短"), false);
        // The width has to be worked out afresh for each text. A dialog that only grew would keep
        // the long text's width here.
        QCOMPARE(dialog.width(), shortWidth);
        QCOMPARE(dialog.height(), height);
    }

    void cancelButtonSizes()
    {
        Dialog_Processing dialog;
        dialog.setTextLabelValue(QStringLiteral("正在刷新，请稍候。"), true);
        QCOMPARE(dialog.height(), 140);
        // The cancel row is 30 high, so a second call that added it again would give 170 instead
        // of 140.
        dialog.setShowOrHideCancelButtonFormSize(true); // once only
        QCOMPARE(dialog.height(), 140);
        QVERIFY(!dialog.cancelFrame()->isHidden());
        // The row sits 10 from the right edge (80 - 70) and 10 from the bottom (140 - 100 - 30).
        QCOMPARE(dialog.cancelFrame()->geometry(), QRect(dialog.width() - 80, 100, 70, 30));
        dialog.show();
        // Hiding also drops the cancel row, so the next use starts without it and measures 140 -
        // 30 = 110.
        dialog.hide();
        QVERIFY(dialog.cancelFrame()->isHidden());
        QVERIFY(!dialog.isCancelShown());
        dialog.setTextLabelValue(QStringLiteral("正在刷新，请稍候。"), false);
        dialog.show();
        QCOMPARE(dialog.height(), 110);
        QVERIFY(dialog.cancelFrame()->isHidden());
    }

    void values()
    {
        Dialog_Processing dialog;
        dialog.setTextLabelValue(QStringLiteral("x"), true);
        // Progress updates must leave this width alone, even with a long text, so that the dialog
        // does not jump while work runs. Only setTextLabelValue is expected to fit the width to
        // the text.
        const int width = dialog.width();
        dialog.setProcessValue(42, false);
        QCOMPARE(dialog.textLabel()->text(), QStringLiteral("42%"));
        QCOMPARE(dialog.processValue(), 42.0);
        QCOMPARE(dialog.width(), width);
        QVERIFY(!dialog.isCancelShown());
        dialog.setProcessValue(QStringLiteral("一段很长很长很长很长的文字"), false);
        QCOMPARE(dialog.width(), width);
        // With a text, the percentage follows it in brackets; the bare number above shows as "42%"
        // alone.
        dialog.setProcessValue(7, QStringLiteral("发送"), true);
        QCOMPARE(dialog.textLabel()->text(), QStringLiteral("发送 (7%)"));
        QCOMPARE(dialog.processValue(), 7.0);
        QVERIFY(dialog.isCancelShown());
    }

    void cancelAsks_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("emitted");
        QTest::newRow("yes") << int(MessageBoxAnswer::Action::Ok) << 1;
        QTest::newRow("no") << int(MessageBoxAnswer::Action::Cancel) << 0;
        QTest::newRow("escape") << int(MessageBoxAnswer::Action::Escape) << 0;
    }
    void cancelAsks()
    {
        QFETCH(int, action);
        QFETCH(int, emitted);
        Dialog_Processing dialog;
        dialog.setTextLabelValue(QStringLiteral("正在发送"), true);
        dialog.show();
        QSignalSpy cancel(&dialog, &Dialog_Processing::cancelClicked);
        MessageBoxAnswer answer;
        // The answer is queued before the click because the question is asked and answered inside
        // it: the texts are compared as soon as mouseClick returns.
        answer.answerNext(MessageBoxAnswer::Action(action));
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        QCOMPARE(answer.texts, QStringList{QStringLiteral("是否取消当前操作?")});
        QCOMPARE(cancel.count(), emitted);
        QVERIFY(dialog.isVisible()); // the operation that showed it hides it
    }

    // Only the operation that showed it takes it down; the user cannot close
    // it from under running work, neither by key nor by the window's close.
    void userCannotCloseIt()
    {
        QWidget owner;
        owner.show();
        // The owner deletes the dialog as its child, so there is no delete here.
        auto *dialog = new Dialog_Processing(&owner);
        dialog->setTextLabelValue(QStringLiteral("正在发送屏体信息，请稍候。"), false);
        dialog->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QSignalSpy cancel(dialog, &Dialog_Processing::cancelClicked);
        QSignalSpy finished(dialog, &QDialog::finished);
        // A plain QDialog would reject itself on Escape, hide and emit finished; none of that may
        // happen.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        // close() returns false when the widget refuses the close event.
        QVERIFY(!dialog->close());
        QVERIFY(dialog->isVisible());
        QCOMPARE(cancel.count(), 0);
        QCOMPARE(finished.count(), 0);
        dialog->hide();
        QVERIFY(!dialog->isVisible());
    }
};

QTEST_MAIN(TestDialogProcessing)
#include "test_dialogprocessing.moc"
