/*
 * Drives the language dialog through its own controls and checks which of the given names its box
 * offers, how a choice is made by text, what OK, cancel and the close button lead to, and how the
 * frameless window is dragged. Each test function builds its own dialog on the stack, so no
 * selection carries over from one data row to the next. What they share is the list of collected
 * warnings: init() empties it and cleanup() demands that it is still empty, so a collected warning
 * fails the test during which it came.
 */
#include "mainwindow/languageselecteddialog.h"

#include "comboboxex.h"
#include "elidingcontrols.h"
#include "nowarnings.h"

#include <QToolButton>

#include <QSignalSpy>
#include <QtTest>

class TestLanguageSelectedDialog : public QObject
{
    Q_OBJECT
private:
    // A member, so that it lives as long as the test object; the tests read its list through the
    // static warnings().
    WarningCollector m_warnings;

private slots:
    void init() { WarningCollector::warnings().clear(); }
    void cleanup() { QCOMPARE(WarningCollector::warnings(), QStringList()); }

    void offersOnlyKnownNames_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("chinese only") << QStringList{QStringLiteral("中文(zh-cn)")} << QStringList{QStringLiteral("中文(zh-cn)")};
        QTest::newRow("unknown skipped")
            << QStringList{QStringLiteral("中文(zh-cn)"), QStringLiteral("Klingon(tlh)"), QStringLiteral("English(en)")}
            << QStringList{QStringLiteral("中文(zh-cn)"), QStringLiteral("English(en)")};
        // "english" differs from the known "English(en)", so nothing is offered.
        QTest::newRow("all unknown") << QStringList{QStringLiteral("english")} << QStringList{};
    }
    // Reads the names back from the box itself, one by one, because the list returned by
    // getLanguageItems() keeps the unknown ones too.
    void offersOnlyKnownNames()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, offered);
        LanguageSelectedDialog dialog;
        dialog.setLanguageItems(given);
        QCOMPARE(dialog.getLanguageItems(), given);
        QStringList shown;
        for (int i = 0; i < dialog.languageComboBox()->count(); ++i)
            shown << dialog.languageComboBox()->getItemText(i);
        QCOMPARE(shown, offered);
        // value(0) gives an empty string for an empty list, so the row without known names needs
        // no branch of its own.
        QCOMPARE(dialog.getCurrentLanguageText(), offered.value(0));
    }

    void selectsByTextAndAccepts()
    {
        LanguageSelectedDialog dialog;
        dialog.setLanguageItems({QStringLiteral("中文(zh-cn)"), QStringLiteral("English(en)")});
        dialog.setStrLangType(QStringLiteral("English(en)"));
        QCOMPARE(dialog.getStrLangType(), QStringLiteral("English(en)"));
        QCOMPARE(dialog.getCurrentLanguageText(), QStringLiteral("English(en)"));
        dialog.setCurrentLang(QStringLiteral("français(fr)")); // not offered: unchanged
        QCOMPARE(dialog.getCurrentLanguageText(), QStringLiteral("English(en)"));
        dialog.setStrLangType(QString()); // null: stored, nothing selected
        QCOMPARE(dialog.getCurrentLanguageText(), QStringLiteral("English(en)"));

        QSignalSpy index(&dialog, &LanguageSelectedDialog::signals_notifyCurrentLanguageIndex);
        dialog.show();
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QCOMPARE(index.count(), 1);
        // The signal carries the position in the box: English was given second, so it is 1.
        QCOMPARE(index.at(0).at(0).toInt(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    void servesTheStartPage()
    {
        LanguageSelectedDialog dialog;
        LanguageDialogInterface *page = &dialog;
        QCOMPARE(page->widget(), static_cast<QWidget *>(&dialog));
        page->setLanguageItems({QStringLiteral("中文(zh-cn)"), QStringLiteral("English(en)")});
        page->setStrLangType(QStringLiteral("English(en)"));
        QCOMPARE(page->getCurrentLanguageText(), QStringLiteral("English(en)"));
        // exec() blocks in an event loop of its own. The timer is queued before it and fires once
        // that loop runs; without it the test would wait for a user.
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
        // 0 is QDialog::Rejected, the result that reject() leaves.
        QCOMPARE(page->exec(), 0);
    }

    // With nothing to choose, OK neither reports an index nor closes the dialog.
    void emptyListStaysOpen()
    {
        LanguageSelectedDialog dialog;
        dialog.setLanguageItems({});
        QSignalSpy index(&dialog, &LanguageSelectedDialog::signals_notifyCurrentLanguageIndex);
        dialog.show();
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QCOMPARE(index.count(), 0);
        QVERIFY(dialog.isVisible());
    }

    void cancelAndCloseReject_data()
    {
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("cancel") << false;
        QTest::newRow("close") << true;
    }
    void cancelAndCloseReject()
    {
        QFETCH(bool, closeButton);
        LanguageSelectedDialog dialog;
        dialog.setLanguageItems({QStringLiteral("中文(zh-cn)")});
        QSignalSpy index(&dialog, &LanguageSelectedDialog::signals_notifyCurrentLanguageIndex);
        dialog.show();
        // The casts give both branches one common type, since the two buttons have different
        // classes.
        QWidget *button = closeButton ? static_cast<QWidget *>(dialog.form()->toolButton)
                                      : static_cast<QWidget *>(dialog.cancelButton());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(index.count(), 0);
    }

    void formAndTexts()
    {
        LanguageSelectedDialog dialog;
        QCOMPARE(dialog.size(), QSize(341, 172));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dialog.okButton()->objectName(), QStringLiteral("LangDialogActivedPushBtn"));
        QCOMPARE(dialog.cancelButton()->objectName(), QStringLiteral("LangDialogNoActivedPushBtn"));
        QCOMPARE(dialog.okButton()->text(), QStringLiteral("确定"));
        QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("取消"));
        QCOMPARE(dialog.form()->label_language->text(), QStringLiteral("语言"));
    }

    void dragsByAnyPoint()
    {
        // The mouse events are built by hand and sent straight to the dialog, so the test does not
        // depend on the real pointer. Pressing at (20, 20) and moving to (50, 35) must shift the
        // window by (30, 15).
        LanguageSelectedDialog dialog;
        dialog.move(100, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QPoint start = dialog.pos();
        const QPoint local(20, 20);
        QMouseEvent press(QEvent::MouseButtonPress, local, dialog.mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&dialog, &press);
        const QPoint moved = local + QPoint(30, 15);
        QMouseEvent move(QEvent::MouseMove, moved, dialog.mapToGlobal(moved), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&dialog, &move);
        QCOMPARE(dialog.pos(), start + QPoint(30, 15));
        QMouseEvent release(QEvent::MouseButtonRelease, moved, dialog.mapToGlobal(moved), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &release);
        // (-1, -1) is the offset's value while no drag is going on.
        QCOMPARE(dialog.dragOffset(), QPoint(-1, -1));
        // Without a drag going on, moving does not move the dialog.
        const QPoint after = dialog.pos();
        // The same event is sent again and still carries the left button as held, so it is the
        // ended drag, not the button state, that keeps the dialog in place.
        QApplication::sendEvent(&dialog, &move);
        QCOMPARE(dialog.pos(), after);
    }
};

QTEST_MAIN(TestLanguageSelectedDialog)
#include "test_languageselecteddialog.moc"
