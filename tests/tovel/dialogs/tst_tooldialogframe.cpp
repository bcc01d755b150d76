/*
 * Drives a ToolDialogFrame as a user would and checks its bands, both drag rules and the ways to
 * leave it. Each test builds its own dialog from look(), so no state passes between them. The drag
 * test sends hand-made mouse events through send() and compares positions as it goes; the closing
 * test runs the dialog modally and clicks from a timer.
 */
#include "tooldialogframe.h"

#include "elidingcontrols.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace Tovel;

// The frame of the tool dialogs: bands, dragging by both rules, closing.
class TestToolDialogFrame : public QObject
{
    Q_OBJECT
private slots:
    void bandsFollowTheLook();
    void dragging_data();
    void dragging();
    void closeAndCancelApplyNothing_data();
    void closeAndCancelApplyNothing();

private:
    static ToolDialogFrame::Look look(DialogDrag::Rule rule);
    static void send(QWidget *target, QEvent::Type type, QPoint local, Qt::MouseButton button,
                     Qt::MouseButtons buttons);
};

ToolDialogFrame::Look TestToolDialogFrame::look(DialogDrag::Rule rule)
{
    ToolDialogFrame::Look l;
    l.size = QSize(465, 275);
    // The bands are whole-number shares of the height: 275 / 8 = 34, 275 / 2 = 137 and 275 / 4 =
    // 68. bandsFollowTheLook() expects these truncated results, so a new height changes them too.
    l.titleBand = 275 / 8;
    l.contentBand = 275 / 2;
    l.buttonBand = 275 / 4;
    l.drag = rule;
    return l;
}

// QTest::mouseMove carries no buttons: moves with a held button are sent as
// events of their own.
void TestToolDialogFrame::send(QWidget *target, QEvent::Type type, QPoint local, Qt::MouseButton button,
                               Qt::MouseButtons buttons)
{
    // The global point follows from where the target stands right now. Once a drag has moved the
    // dialog, the same local point gives another global one.
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void TestToolDialogFrame::bandsFollowTheLook()
{
    ToolDialogFrame dialog(look(DialogDrag::FrameOffset));
    QCOMPARE(dialog.size(), QSize(465, 275));
    QCOMPARE(dialog.titleBand()->height(), 34);
    QCOMPARE(dialog.contentBand()->height(), 137);
    QCOMPARE(dialog.buttonBand()->height(), 68);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog.confirmButton()->objectName(), QStringLiteral("ActivedPushButton"));
    QCOMPARE(dialog.cancelButton()->objectName(), QStringLiteral("NoActivedPushButton"));
    QCOMPARE(dialog.confirmButton()->size(), QSize(70, 30));
}

void TestToolDialogFrame::dragging_data()
{
    QTest::addColumn<int>("rule");
    QTest::newRow("frame offset") << int(DialogDrag::FrameOffset);
    QTest::newRow("position") << int(DialogDrag::Position);
}

void TestToolDialogFrame::dragging()
{
    QFETCH(int, rule);
    ToolDialogFrame dialog(look(DialogDrag::Rule(rule)));
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.pos();
    // A press on the title band's label reaches the dialog.
    QWidget *title = dialog.titleLabel();
    send(title, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton);
    // The label has not moved since the press, so the global distance is 42 - 2 = 40 and 22 - 2 =
    // 20; both rules must move the dialog by that much.
    send(title, QEvent::MouseMove, QPoint(42, 22), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(dialog.pos(), start + QPoint(40, 20));
    send(&dialog, QEvent::MouseButtonRelease, dialog.mapFromGlobal(title->mapToGlobal(QPoint(42, 22))),
         Qt::LeftButton, Qt::NoButton);
    // After the release, moves alone do nothing.
    const QPoint dropped = dialog.pos();
    // The left button is still given as held, so only the end of the drag can keep the dialog in
    // place.
    send(&dialog, QEvent::MouseMove, QPoint(90, 90), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(dialog.pos(), dropped);
    // A drag from an empty part of the content band moves alike.
    QWidget *content = dialog.contentBand();
    send(content, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    send(content, QEvent::MouseMove, QPoint(20, 30), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(dialog.pos(), dropped + QPoint(10, 20));
    send(content, QEvent::MouseButtonRelease, QPoint(20, 30), Qt::LeftButton, Qt::NoButton);
    // A press on a button starts no drag.
    const QPoint before = dialog.pos();
    // The button accepts the press, so it does not travel up to the dialog as one on the label
    // does.
    QTest::mousePress(dialog.confirmButton(), Qt::LeftButton);
    send(&dialog, QEvent::MouseMove, QPoint(200, 200), Qt::NoButton, Qt::LeftButton);
    QTest::mouseRelease(dialog.confirmButton(), Qt::LeftButton);
    QCOMPARE(dialog.pos(), before);
}

void TestToolDialogFrame::closeAndCancelApplyNothing_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("cancelRejects");
    QTest::newRow("close button") << false << false;
    QTest::newRow("cancel closes") << true << false;
    QTest::newRow("cancel rejects") << true << true;
}

void TestToolDialogFrame::closeAndCancelApplyNothing()
{
    QFETCH(bool, cancel);
    QFETCH(bool, cancelRejects);
    ToolDialogFrame::Look l = look(DialogDrag::Position);
    l.cancelRejects = cancelRejects;
    ToolDialogFrame dialog(l);
    bool confirmed = false;
    connect(dialog.confirmButton(), &PushButtonEx::clicked, &dialog, [&confirmed] { confirmed = true; });
    // exec() blocks until the dialog ends, so the click is queued first and runs from the dialog's
    // own event loop. The locals taken by reference outlive that call.
    QTimer::singleShot(0, &dialog, [&] {
        if (cancel)
            QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        else
            QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
    });
    // Closing a visible QDialog also rejects it, so all three rows end in Rejected.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(!confirmed);
}

QTEST_MAIN(TestToolDialogFrame)
#include "tst_tooldialogframe.moc"
