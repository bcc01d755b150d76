/*
 * Checks a message box's form, its growth with the text, its place on the screen, its result codes
 * and its dragging. Boxes created directly belong to the test, which switches off delete-on-close.
 * Boxes from the static CustomMegBox functions block in a modal run, so the test first arms a
 * timer whose callback presses a button or key from inside that run; such boxes delete themselves.
 * The test font goes in before the other slots, since many expectations are computed from text
 * widths. One test replaces the free screen area, a shared setting, and resets it when it leaves.
 */
#include "controlsutil.h"
#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "testfont.h"

#include <QApplication>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

// Acts on the message box once its modal run has started. A box that is
// still open after the act is closed with 99 so that no test can hang.
static void whenModal(std::function<void(CustomMessageBox *)> act)
{
    // Call this before the function that opens the box, because that function returns only after
    // the box has closed. The timer fires inside the modal event loop and has no parent, so it has
    // to delete itself.
    auto *timer = new QTimer;
    timer->setInterval(5);
    // The callback is captured by value and so outlives this function. The callers' lambdas
    // capture their locals by reference, which holds because they run while the caller still waits
    // for the modal call.
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto *box = qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the act, since the act may process events and a second timeout would then
        // run it again. deleteLater() is used because the timer is still emitting its signal here.
        timer->stop();
        timer->deleteLater();
        // The act may close the box and so lead to its deletion, hence the guarded pointer for the
        // check afterwards.
        QPointer<CustomMessageBox> guard(box);
        act(box);
        // The zero timer lets the act return before the box is closed. With the box as context
        // object the call is dropped if the box is deleted first. No test expects 99, so the
        // comparison of the code fails instead of the run hanging.
        if (guard && guard->isVisible())
            QTimer::singleShot(0, guard, [guard] { if (guard) guard->done(99); });
    });
    timer->start();
}

class tst_CustomMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TESTFONT_INSTALL(); }
    void commonFonts()
    {
        // The inner quotes are part of the value: they hold together family names that contain
        // spaces.
        QCOMPARE(DefineCommonData::getNormalFont(), QStringLiteral("\"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif"));
        QCOMPARE(DefineCommonData::getBigFont(), QStringLiteral("14pt"));
        QCOMPARE(DefineCommonData::getBiggerFont(), QStringLiteral("14pt"));
    }

    void form()
    {
        CustomMessageBox box(nullptr);
        QCOMPARE(box.objectName(), QStringLiteral("CustomMessageBox"));
        QCOMPARE(box.size(), QSize(400, 203));
        QCOMPARE(box.windowTitle(), QStringLiteral("MyMessageBox"));
        // The default that makes a box delete itself on close. Tests that own their box have to
        // switch it off.
        QVERIFY(box.testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
        // findChild() searches the whole tree below the box, so a part may move to another parent
        // but must keep its name. The name is also the failure message.
        for (const char *name : {"widgetTitleBar", "labelTitle", "toolButton", "label_upLine", "frame", "widgetCentral",
                                 "labelIcon", "labelTips", "label_down", "widgetBottom", "frame_apply", "frame_ok",
                                 "frame_cancel"})
            QVERIFY2(box.findChild<QWidget *>(QLatin1String(name)), name);
        QCOMPARE(box.form()->labelTitle->text(), QStringLiteral("Title"));
        QVERIFY(box.form()->labelTitle->font().bold());
        QCOMPARE(box.applyButton()->objectName(), QStringLiteral("ActivedPushButton"));
        QCOMPARE(box.cancelButton()->objectName(), QStringLiteral("ActivedPushButton"));
        QCOMPARE(box.okButton()->size(), QSize(64, 30));
        QVERIFY(box.form()->toolButton->isHidden());
        // Switched off only here, after the default has been checked. This box lives on the stack,
        // so a close must not delete it.
        box.setAttribute(Qt::WA_DeleteOnClose, false);
    }

    void growthRule_data()
    {
        // Excess is how many pixels the text lacks. Zero or less changes nothing, and up to 300 is
        // added to the width: 400 + 300 = 700. Above that the width is 400 + 280 = 680 and the
        // height grows by whole lines: 301 adds one, 203 + 16 = 219, and 650 adds two, 203 + 32 =
        // 235.
        QTest::addColumn<int>("excess");
        QTest::addColumn<QSize>("expected");  // for 400 x 203 and a line height of 16
        QTest::newRow("fits") << 0 << QSize(400, 203);
        QTest::newRow("negative") << -50 << QSize(400, 203);
        QTest::newRow("150") << 150 << QSize(550, 203);
        QTest::newRow("300") << 300 << QSize(700, 203);
        QTest::newRow("301") << 301 << QSize(680, 219);
        QTest::newRow("650") << 650 << QSize(680, 235);
    }
    void growthRule()
    {
        QFETCH(int, excess);
        QFETCH(QSize, expected);
        QCOMPARE(CustomMessageBox::grownSize(QSize(400, 203), excess, 16), expected);
    }

    void growthWithRealText_data()
    {
        QTest::addColumn<int>("targetExcess");
        QTest::newRow("short") << -100;
        QTest::newRow("moderately-long") << 150;
        QTest::newRow("very-long") << 650;
    }
    // Measures the label before the text is set, predicts the new size with grownSize(), and
    // compares that with the size the box takes. The three rows reach the three branches of the
    // growth rule.
    void growthWithRealText()
    {
        QFETCH(int, targetExcess);
        auto *box = new CustomMessageBox(nullptr);
        box->setAttribute(Qt::WA_DeleteOnClose, false);
        QScopedPointer<CustomMessageBox> owner(box);
        // The box is never shown here, so the style's font and the layout's geometry have to be
        // forced before anything is measured.
        box->ensurePolished();
        box->layout()->activate();
        const QSize before = box->size();
        QLabel *tips = box->form()->labelTips;
        // The label's right edge within its parent: its offset counts as room along with its
        // width.
        const int room = tips->width() + tips->x();
        const QFontMetrics fm(tips->font());
        QString text;
        // Adds whole words, so the text passes the target by up to one word. That is why the
        // excess is measured again below instead of using the target itself.
        while (fm.horizontalAdvance(text) - room < targetExcess)
            text += QStringLiteral("message ");
        if (targetExcess < 0)
            text = QStringLiteral("OK");
        const int excess = fm.horizontalAdvance(text) - room;
        box->setBoxInformation(QStringLiteral("Notice"), text, QPixmap(), false, false, true, true, QString(),
                               QStringLiteral("OK"), QString());
        QCOMPARE(box->size(), CustomMessageBox::grownSize(before, excess, fm.height()));
        // The title is padded with two spaces on either side.
        QCOMPARE(box->form()->labelTitle->text(), QStringLiteral("  Notice  "));
        // isVisible() would be false for every part of a box that is not shown. isVisibleTo()
        // tells whether the part would appear together with the box.
        QVERIFY(box->form()->frame_ok->isVisibleTo(box));
        QVERIFY(!box->form()->frame_cancel->isVisibleTo(box));
        QVERIFY(!box->form()->frame_apply->isVisibleTo(box));
    }

    // Over the window the box answers, whole on its screen; over the screen
    // without a shown window.
    void moveWindow_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<bool>("fromChild");
        QTest::newRow("window") << QRect(300, 200, 800, 600) << false;
        QTest::newRow("widget inside the window") << QRect(300, 200, 800, 600) << true;
        // Centring a box 203 px high over this 100 px high window gives 50 - 101 = -51, so the top
        // has to be held at the free area's edge.
        QTest::newRow("small window at the top edge") << QRect(10, 0, 420, 100) << false;
        // The window's centre lies at x = 0, so a centred box 400 px wide would start at -200 and
        // has to be pushed right.
        QTest::newRow("half beyond the left edge") << QRect(-200, 100, 400, 300) << false;
    }

    void moveWindow()
    {
        QFETCH(QRect, window);
        QFETCH(bool, fromChild);
        QWidget parent;
        // Without a frame, pos() and the geometry name the same corner, so no title bar shifts the
        // expected place.
        parent.setWindowFlags(Qt::FramelessWindowHint);
        parent.setGeometry(window);
        auto *inner = new QWidget(&parent);
        inner->setGeometry(20, 20, 50, 50);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        CustomMessageBox box(fromChild ? inner : &parent);
        box.setAttribute(Qt::WA_DeleteOnClose, false);
        box.moveWindow(fromChild ? inner : &parent);
        const QRect room = parent.screen()->availableGeometry();
        const QRect placed(box.pos(), box.size());
        QVERIFY(room.contains(placed));
        // Taken from the parent in both cases: a box given the inner widget has to be placed over
        // that widget's window, not over the 50 x 50 widget.
        const QPoint centre(parent.x() + parent.width() / 2, parent.y() + parent.height() / 2);
        // The + 1 is there because QRect::right() and bottom() name the last pixel inside, one
        // less than left plus width or top plus height.
        const QPoint wanted(qBound(room.left(), centre.x() - box.width() / 2, room.right() + 1 - box.width()),
                            qBound(room.top(), centre.y() - box.height() / 2, room.bottom() + 1 - box.height()));
        // The tolerance is for rounding of halves, and it is the sum of both axes.
        QVERIFY2((placed.topLeft() - wanted).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2 instead of %3,%4")
                                .arg(placed.x()).arg(placed.y()).arg(wanted.x()).arg(wanted.y())));

        // With the window hidden and a null argument, the box has to go to the middle of the
        // primary screen's free area.
        parent.hide();
        box.moveWindow(nullptr);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY((box.geometry().center() - screen.center()).manhattanLength() <= 2);
    }

    // A box is never wider than the screen's free area less its margins: a
    // line that would not fit wraps, a long path at its separators; the box
    // stays whole on the screen over its window with every button shown. A
    // text that fits keeps its one line.
    void wholeOnTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("place");
        QString path = QStringLiteral("/home/operator");
        // The current length goes into each part, which makes the parts differ: 14 characters at
        // first give "/site-14-cabinets", and the next part carries 31.
        while (path.size() < 300)
            path += QStringLiteral("/site-%1-cabinets").arg(path.size());
        const QString texts[] = {
            QStringLiteral("保存成功！"),
            QStringLiteral("保存失败：%1 所在的位置是只读的").arg(path),
            QStringLiteral("Не удалось сохранить файл: папка, в которой он должен лежать, доступна только для чтения, "
                           "а на диске, куда программа пишет временные файлы перед заменой, не осталось места. "
                           "Выберите другую папку или освободите место и повторите сохранение."),
        };
        // A read-only folder with a 176-character path: the last line says
        // what to do, so it must show whole; two short lines need no more
        // room than the design gives two lines.
        QString folder = QStringLiteral("/home/operator/projects");
        // Starts at 23 characters and adds 12 a time, so the loop ends at 179. The truncation then
        // gives exactly 176, in the middle of a folder name.
        while (folder.size() < 176)
            folder += QStringLiteral("/hall-b-west");
        folder.truncate(176);
        const QString moreTexts[] = {
            QStringLiteral("%1/Screen.orv is in a read-only location and was not saved.\nSave it somewhere else.")
                .arg(folder),
            QStringLiteral("%1/Screen.orv 所在的位置是只读的，未能保存。\n请保存到其他位置。").arg(folder),
            QStringLiteral("The cabinet library was not saved.\nSave it somewhere else."),
        };
        // Follows the order of the two text arrays joined together: indexes 0 to 2 are from texts,
        // 3 to 5 from moreTexts.
        const char *textNames[] = {"short", "300-character path", "long Russian reason",
                                   "read-only 176-character path", "read-only 176-character path, Chinese",
                                   "two short lines"};
        // Gives 2 x 6 x 3 = 36 rows.
        for (const QSize screen : {QSize(1366, 768), QSize(1600, 900)})
            for (int t = 0; t < 6; ++t)
                for (const char *place : {"centred", "right edge", "larger than the screen"})
                    QTest::newRow(qPrintable(QStringLiteral("%1x%2, %3, %4")
                                                 .arg(screen.width())
                                                 .arg(screen.height())
                                                 .arg(textNames[t], place)))
                        << screen << (t < 3 ? texts[t] : moreTexts[t - 3]) << QString(place);
    }
    void wholeOnTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, text);
        QFETCH(QString, place);
        const QRect room(QPoint(0, 0), screen);
        // The box is placed in this area instead of the real one, so the result does not depend on
        // the machine's screen. The guard resets it even when a failed QVERIFY returns early;
        // otherwise later tests would inherit it.
        Controls::setFreeAreaForTesting(room);
        const auto restore = qScopeGuard([] { Controls::setFreeAreaForTesting(QRect()); });
        QWidget parent;
        parent.setWindowFlags(Qt::FramelessWindowHint);
        // The first window sits in the middle of the area. The second starts 300 px before the
        // last column and is 400 px wide, so it runs over the right edge. The third reaches past
        // the area on all four sides.
        if (place == QLatin1String("centred"))
            parent.setGeometry(QRect(QPoint(0, 0), QSize(900, 600)).translated(room.center() - QPoint(450, 300)));
        else if (place == QLatin1String("right edge"))
            parent.setGeometry(room.right() - 300, 100, 400, 300);
        else
            parent.setGeometry(room.adjusted(-200, -100, 200, 100));
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        auto *box = new CustomMessageBox(&parent);
        box->setAttribute(Qt::WA_DeleteOnClose, false);
        QScopedPointer<CustomMessageBox> owner(box);
        box->setBoxInformation(QStringLiteral("提示"), text, QPixmap(), true, false, false, false,
                               QStringLiteral("用户区"), QStringLiteral("工厂区"), QStringLiteral("关闭不固化"));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        const QRect placed(box->pos(), box->size());
        QVERIFY2(room.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(placed.x()).arg(placed.y())
                                                        .arg(placed.width()).arg(placed.height())));
        // 40 px stay free on either side: on the 1366 px screen the box may be at most 1286 px
        // wide.
        QVERIFY(placed.width() <= room.width() - 2 * 40);
        for (QPushButton *button : {static_cast<QPushButton *>(box->applyButton()),
                                    static_cast<QPushButton *>(box->okButton()),
                                    static_cast<QPushButton *>(box->cancelButton())}) {
            QVERIFY(button->isVisible());
            // Mapped to global coordinates because placed is in them too; a button's own position
            // is relative to its parent.
            const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
            QVERIFY2(placed.contains(at), qPrintable(button->text()));
        }
        // The whole text is shown: on one line where it fits, else wrapped
        // within the label.
        QLabel *tips = box->form()->labelTips;
        const QFontMetrics fm(tips->font());
        // Every line is drawn: the part of the label its parents leave
        // visible holds the text's height, and the label ends above the
        // line over the buttons.
        const int textHeight = tips->wordWrap() ? tips->heightForWidth(tips->width()) : tips->sizeHint().height();
        // The region is in the label's coordinates and clipped by its parents. A top above 0 would
        // mean the first line is cut off, even if the label itself is high enough.
        const QRect seen = tips->visibleRegion().boundingRect();
        QVERIFY2(seen.height() >= textHeight && seen.top() <= 0,
                 qPrintable(QStringLiteral("%1 px of the text's %2 shown").arg(seen.height()).arg(textHeight)));
        // Both points are mapped to the box, since the two labels need not share a parent.
        QVERIFY(tips->mapTo(box, QPoint(0, textHeight)).y() <= box->form()->label_down->mapTo(box, QPoint(0, 0)).y());
        // horizontalAdvance() measures a single line, so a text with line breaks is measured in
        // pieces and the widest one decides.
        int widestLine = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            widestLine = qMax(widestLine, fm.horizontalAdvance(line));
        // On the 1366 px screen a line may take 1366 - 80 - 200 = 1086 px before it has to wrap,
        // on the 1600 px screen 1320.
        const bool fits = widestLine <= room.width() - 2 * 40 - 200;
        const int lines = textHeight / fm.lineSpacing();
        // Limits the growth from above: one line allows 203 + 4 = 207 px, and each further line
        // adds one line spacing. A box with spare empty space fails here.
        QVERIFY2(box->height() <= 203 + (lines - 1) * fm.lineSpacing() + 4,
                 qPrintable(QStringLiteral("%1 px for %2 lines").arg(box->height()).arg(lines)));
        if (fits) {
            QVERIFY(!tips->wordWrap());
            QVERIFY(widestLine <= tips->contentsRect().width());
        } else {
            QVERIFY(tips->wordWrap());
            // A wrapped text needs more height as the label gets narrower, so the height is asked
            // for at the width the label really has.
            QVERIFY(tips->heightForWidth(tips->width()) <= tips->height());
            QVERIFY(box->rect().contains(QRect(tips->mapTo(box, QPoint(0, 0)), tips->size())));
        }
        // Wrapping must not show in the text the box reports: it returns the string as it was
        // given, with no break added to a long path.
        QCOMPARE(box->text(), text);
        // Over its window where the screen allows: centred across it.
        if (place == QLatin1String("centred"))
            QVERIFY((placed.center() - parent.geometry().center()).manhattanLength() <= 2);
    }

    void resultCodes_data()
    {
        // The codes are 0 for Cancel or Escape, 1 for the OK button, 2 for the Apply button and
        // 255 for the title bar's close button. What Return gives depends on the kind: 1 for a
        // plain question, 2 for the save question and 0 for one that erases.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("expected");
        QTest::newRow("information-ok") << "information" << "ok" << 1;
        QTest::newRow("information-return") << "information" << "return" << 1;
        QTest::newRow("information-enter") << "information" << "enter" << 1;
        QTest::newRow("information-escape") << "information" << "escape" << 0;
        QTest::newRow("warning-ok") << "warning" << "ok" << 1;
        QTest::newRow("critical-escape") << "critical" << "escape" << 0;
        QTest::newRow("question5-cancel") << "question5" << "cancel" << 0;
        QTest::newRow("question5-return") << "question5" << "return" << 1;
        QTest::newRow("question7-apply") << "question7" << "apply" << 2;
        QTest::newRow("question7-ok") << "question7" << "ok" << 1;
        QTest::newRow("question7-cancel") << "question7" << "cancel" << 0;
        // The second button of the save question throws the work away:
        // Return and Space on the first focus save.
        QTest::newRow("save-question-return") << "save-question" << "return" << 2;
        QTest::newRow("save-question-space") << "save-question" << "space" << 2;
        QTest::newRow("save-question-discard") << "save-question" << "ok" << 1;
        QTest::newRow("save-question-escape") << "save-question" << "escape" << 0;
        // Return on the seam question never fixes to the factory area (1).
        QTest::newRow("tip-return") << "tip" << "return" << 2;
        QTest::newRow("question7-return") << "question7" << "return" << 1;
        QTest::newRow("tip-close") << "tip" << "close" << 255;
        QTest::newRow("tip-apply") << "tip" << "apply" << 2;
        // A yes that erases for good is never what Return or Space on the
        // first focus gives.
        QTest::newRow("erase-return") << "erase" << "return" << 0;
        QTest::newRow("erase-space") << "erase" << "space" << 0;
        QTest::newRow("erase-ok") << "erase" << "ok" << 1;
        QTest::newRow("erase3-return") << "erase3" << "return" << 0;
        QTest::newRow("erase3-apply") << "erase3" << "apply" << 2;
        QTest::newRow("erase3-ok") << "erase3" << "ok" << 1;
    }
    // Arms the callback, opens the box through the function for the row's kind, and compares the
    // returned code once the callback has ended the modal run.
    void resultCodes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, action);
        QFETCH(int, expected);

        bool sawBox = false;
        QPointer<CustomMessageBox> seen;
        whenModal([&](CustomMessageBox *box) {
            sawBox = true;
            seen = box;
            if (kind == QLatin1String("information") || kind == QLatin1String("warning")
                || kind == QLatin1String("critical")) {
                // A failed check in this lambda leaves only the lambda, before any button is
                // pressed. The box is then still open, and whenModal() closes it with 99.
                QVERIFY(box->form()->frame_ok->isVisible());
                QVERIFY(!box->form()->frame_cancel->isVisible());
                QVERIFY(!box->form()->frame_apply->isVisible());
            }
            if (kind == QLatin1String("tip")) {
                QVERIFY(box->form()->toolButton->isVisible());
                // The width asked for is the least: "关闭不固化" needs more.
                QVERIFY(box->form()->frame_cancel->width() >= 80);
            }
            // Return, Enter and Escape go to the box itself, which tests its own choice of button.
            // Space goes to the widget with the focus, since a focused button is what reacts to
            // it. With no focus widget nothing is pressed and the code becomes 99.
            if (action == QLatin1String("ok"))
                QTest::mouseClick(box->okButton(), Qt::LeftButton);
            else if (action == QLatin1String("cancel"))
                QTest::mouseClick(box->cancelButton(), Qt::LeftButton);
            else if (action == QLatin1String("apply"))
                QTest::mouseClick(box->applyButton(), Qt::LeftButton);
            else if (action == QLatin1String("close"))
                QTest::mouseClick(box->form()->toolButton, Qt::LeftButton);
            else if (action == QLatin1String("return"))
                QTest::keyClick(box, Qt::Key_Return);
            else if (action == QLatin1String("enter"))
                QTest::keyClick(box, Qt::Key_Enter);
            else if (action == QLatin1String("escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (action == QLatin1String("space") && box->focusWidget())
                QTest::keyClick(box->focusWidget(), Qt::Key_Space);
        });

        const QString title = QStringLiteral("Title");
        const QString text = QStringLiteral("Something happened.");
        // A value that no row expects, so a kind that matches no branch cannot pass by chance.
        int code = -1;
        if (kind == QLatin1String("information"))
            code = CustomMegBox::informationMessageBox(nullptr, title, text, QStringLiteral("OK"));
        else if (kind == QLatin1String("warning"))
            code = CustomMegBox::waringMessageBox(nullptr, title, text, QStringLiteral("OK"));
        else if (kind == QLatin1String("critical"))
            code = CustomMegBox::criticalMessageBox(nullptr, title, text, QStringLiteral("OK"));
        else if (kind == QLatin1String("question5"))
            code = CustomMegBox::questionMessageBox(nullptr, title, text, QStringLiteral("OK"), QStringLiteral("Cancel"));
        else if (kind == QLatin1String("question7"))
            code = CustomMegBox::questionMessageBox(nullptr, title, text, true, QStringLiteral("Apply"),
                                                    QStringLiteral("OK"), QStringLiteral("Cancel"));
        else if (kind == QLatin1String("save-question"))
            code = CustomMegBox::saveQuestionMessageBox(nullptr, title, QStringLiteral("Save the project?"),
                                                        QStringLiteral("Save"), QStringLiteral("Don't Save"),
                                                        QStringLiteral("Cancel"));
        else if (kind == QLatin1String("erase"))
            code = CustomMegBox::eraseQuestionMessageBox(nullptr, title, QStringLiteral("Reset the controller?"),
                                                         QStringLiteral("Yes"), QStringLiteral("No"));
        else if (kind == QLatin1String("erase3"))
            code = CustomMegBox::eraseQuestionMessageBox(nullptr, title, QStringLiteral("Replace the folder?"),
                                                         QStringLiteral("Keep Both"), QStringLiteral("Replace"),
                                                         QStringLiteral("Cancel"));
        else if (kind == QLatin1String("tip"))
            code = CustomMegBox::tipMessageBox(nullptr, title, text, false, QStringLiteral("用户区"),
                                               QStringLiteral("工厂区"), QStringLiteral("关闭不固化"), true, 64, 64, 80);
        // Shows that the callback ran. Without it a function that returned the expected code with
        // no box at all would pass.
        QVERIFY(sawBox);
        QCOMPARE(code, expected);
        // The box deletes itself once its run is over.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Deferred deletes wait for the event loop, so they are sent by hand above. The guarded
        // pointer is null only if the box was really destroyed.
        QVERIFY(seen.isNull());
    }

    // The three-button box the seam window asks before closing: the widths it
    // gives are the least, and a longer text widens its button.
    void tipButtonsShowTheirWholeText_data()
    {
        QTest::addColumn<QStringList>("texts"); // apply, ok, cancel
        QTest::newRow("Chinese") << QStringList{"用户区", "工厂区", "关闭不固化"};
        QTest::newRow("English") << QStringList{"User area", "Factory area", "Close without fixing"};
    }
    void tipButtonsShowTheirWholeText()
    {
        QFETCH(QStringList, texts);
        // In the order apply, ok, cancel, the same as the last three arguments of the call below
        // and the buttons in the callback.
        const int least[] = {64, 64, 80};
        // Collects each button that is wrong, so that one run names them all. The check itself
        // waits until the modal call has returned.
        QStringList cut;
        bool sawBox = false;
        whenModal([&](CustomMessageBox *box) {
            sawBox = true;
            QPushButton *buttons[] = {box->applyButton(), box->okButton(), box->cancelButton()};
            for (int i = 0; i < 3; ++i) {
                // A button counts as cut when it shows another text, is below its least width, or
                // is narrower than its style needs for the text.
                QPushButton *button = buttons[i];
                // As wide as the style needs for the text, the measure the
                // look tests use.
                if (button->text() != texts.at(i) || button->width() < least[i]
                    || button->width() < Controls::buttonWidthFor(button, texts.at(i)))
                    cut << QStringLiteral("%1 (%2 px)").arg(button->text()).arg(button->width());
            }
            QTest::mouseClick(box->cancelButton(), Qt::LeftButton);
        });
        const int code = CustomMegBox::tipMessageBox(nullptr, QStringLiteral("Title"), QStringLiteral("Fix?"), false,
                                                     texts.at(0), texts.at(1), texts.at(2), true, 64, 64, 80);
        QVERIFY(sawBox);
        // The callback ends the run with Cancel, hence 0. A 99 here would mean the click did not
        // close the box.
        QCOMPARE(code, 0);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void dragMovesTheBox()
    {
        CustomMessageBox box(nullptr);
        box.setAttribute(Qt::WA_DeleteOnClose, false);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QPoint start = box.pos();
        QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(50, 5));
        // Built by hand so that the move carries the held left button and a global position. That
        // position is worked out before the box moves.
        QMouseEvent move(QEvent::MouseMove, QPointF(80, 25), box.mapToGlobal(QPoint(80, 25)), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &move);
        QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, QPoint(80, 25));
        // The pointer went from (50, 5) to (80, 25), so the box has to follow by exactly (30, 20).
        // The release must not move it again.
        QCOMPARE(box.pos(), start + QPoint(30, 20));
    }
};

QTEST_MAIN(tst_CustomMessageBox)
#include "tst_custommessagebox.moc"
