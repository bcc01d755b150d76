// The frame of the seam dialogs: what every dialog finds prepared, the button
// row it refills, and the two ways out (close button, Escape).
#include "seamdialogbase.h"

#include <titlebar.h>

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// Checks the frame of a seam dialog through real widgets: what a fresh dialog shows, how a
// refilled button row is laid out and how the dialog is dismissed. The tests build their own
// dialogs and share no state, so their order does not matter. Visibility and geometry are read
// after the window is exposed, because children of a hidden window count as invisible and their
// layout may not have run yet.
class tst_SeamDialogBase : public QObject
{
    Q_OBJECT

private slots:
    void framePrepared()
    {
        SeamDialogBase dialog;
        dialog.setWindowTitle(QStringLiteral("title"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // isVisible() is false for any child of a hidden window, so this check says something only
        // after the wait above.
        QVERIFY(!dialog.okButton()->isVisible());
        QVERIFY(!dialog.cancelButton()->isVisible());
        QAbstractButton *custom = dialog.titleBar()->titleButton(OrvantaSpace::TitleBar::CustomButton);
        // The custom button may be absent or just hidden; both count as not offered.
        QVERIFY(!custom || !custom->isVisible());
        QAbstractButton *close = dialog.titleBar()->titleButton(OrvantaSpace::TitleBar::CloseButton);
        QVERIFY(close);
        QVERIFY(close->isVisible());
        QCOMPARE(close->toolTip(), QStringLiteral("关闭"));
        QCOMPARE(dialog.titleBar()->title(), QStringLiteral("title"));
    }

    void buttonRowHoldsOnlyTheGivenButtonsAtTheRight()
    {
        SeamDialogBase dialog;
        auto *content = new QVBoxLayout;
        content->addWidget(new QLabel(QStringLiteral("content")));
        dialog.setLayout(content);
        auto *first = new QPushButton(QStringLiteral("a"), &dialog);
        auto *second = new QPushButton(QStringLiteral("b"), &dialog);
        dialog.setButtonRow({first, second}, QMargins(20, 0, 20, 10), 20);
        dialog.resize(400, 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QBoxLayout *row = dialog.buttonLayout();
        QCOMPARE(row->count(), 3); // stretch, a, b
        QVERIFY(row->itemAt(0)->spacerItem());
        QCOMPARE(row->itemAt(1)->widget(), first);
        QCOMPARE(row->itemAt(2)->widget(), second);
        QCOMPARE(row->spacing(), 20);
        // The base's own buttons are still there, hidden, not deleted.
        QVERIFY(dialog.okButton());
        QVERIFY(!dialog.okButton()->isVisible());

        const QPoint a = first->mapTo(&dialog, QPoint(0, 0));
        QCOMPARE(second->x(), first->x() + first->width() + 20);
        // Right-aligned inside the row's margins.
        QWidget *rowWidget = row->parentWidget();
        // QRect::right() is left + width - 1, hence the + 1. In a row 400 wide the last button has
        // to end at 400 - 20 = 380.
        QCOMPARE(second->geometry().right() + 1, rowWidget->width() - 20);
        QVERIFY(a.y() > dialog.titleBar()->height());
    }

    void closeButtonAndEscapeReject()
    {
        // A dismissed dialog is hidden and carries a result, so each way out starts with a new
        // one.
        for (int way = 0; way < 2; ++way) {
            SeamDialogBase dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QSignalSpy rejected(&dialog, &QDialog::rejected);
            if (way == 0)
                QTest::mouseClick(dialog.titleBar()->titleButton(OrvantaSpace::TitleBar::CloseButton), Qt::LeftButton);
            else
                QTest::keyClick(&dialog, Qt::Key_Escape);
            QCOMPARE(rejected.count(), 1);
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QVERIFY(!dialog.isVisible());
        }
    }
};

QTEST_MAIN(tst_SeamDialogBase)
#include "tst_seamdialogbase.moc"
