#include "baredialog.h"
#include "framelessmessagebox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

using KV::Widgets::BareDialog;
using KV::Widgets::FramelessMessageBox;
using KV::Widgets::TitleBar;

namespace {

// Counts which of the virtual slots the base's buttons reach.
class CheckingDialog : public BareDialog
{
public:
    using BareDialog::BareDialog;
    int accepts = 0;
    int rejects = 0;
    bool allowAccept = true;
    void accept() override
    {
        ++accepts;
        if (allowAccept)
            BareDialog::accept();
    }
    void reject() override
    {
        ++rejects;
        BareDialog::reject();
    }
};

} // namespace

class TestBareDialog : public QObject
{
    Q_OBJECT
private slots:
    void buttonsReachOverrides();
    void closeButtonRejects();
    void contentLayoutIsTheOneGiven();
    void defaultBackgroundIsTakenAtConstruction();
    void titleButtons();
    void messageBoxResults_data();
    void messageBoxResults();
};

void TestBareDialog::buttonsReachOverrides()
{
    CheckingDialog dialog;
    dialog.allowAccept = false;
    dialog.show();
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(dialog.accepts, 1);
    QVERIFY(dialog.isVisible()); // the override refused
    dialog.allowAccept = true;
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());

    dialog.show();
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    QCOMPARE(dialog.rejects, 1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestBareDialog::closeButtonRejects()
{
    CheckingDialog dialog;
    dialog.show();
    QAbstractButton *close = dialog.titleBar()->titleButton(TitleBar::CloseButton);
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(dialog.rejects, 1);
    QCOMPARE(dialog.accepts, 0);
    QVERIFY(!dialog.isVisible());
}

void TestBareDialog::contentLayoutIsTheOneGiven()
{
    BareDialog dialog;
    QCOMPARE(dialog.layout(), nullptr);
    auto *layout = new QVBoxLayout;
    auto *label = new QLabel(QStringLiteral("body"));
    layout->addWidget(label);
    dialog.setLayout(layout);
    QCOMPARE(dialog.layout(), layout);
    QVERIFY(dialog.isAncestorOf(label));
    dialog.setWindowTitle(QStringLiteral("标题"));
    QCOMPARE(dialog.titleBar()->title(), QStringLiteral("标题"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("标题"));

    dialog.setOKButtonVisible(false);
    dialog.setCancelButtonVisible(false);
    QVERIFY(dialog.okButton()->isHidden());
    QVERIFY(dialog.cancelButton()->isHidden());
}

void TestBareDialog::defaultBackgroundIsTakenAtConstruction()
{
    const QColor saved = BareDialog::m_defaultBackgroundColor;
    BareDialog::m_defaultBackgroundColor = QColor(56, 58, 63);
    BareDialog dialog;
    BareDialog::m_defaultBackgroundColor = saved;
    QCOMPARE(dialog.backgroundColor(), QColor(56, 58, 63));
    dialog.resize(200, 120);
    const QImage image = dialog.grab().toImage();
    QCOMPARE(QColor(image.pixel(100, 60)), QColor(56, 58, 63));
}

void TestBareDialog::titleButtons()
{
    BareDialog dialog;
    TitleBar *bar = dialog.titleBar();
    QVERIFY(bar->titleButton(0));
    QCOMPARE(bar->titleButton(7), nullptr);
    bar->setTitleButtonVisible(0, false);
    QVERIFY(bar->titleButton(0)->isHidden());
    // Size buttons appear only for a resizable dialog, one at a time.
    QVERIFY(bar->titleButton(TitleBar::MaximizeButton)->isHidden());
    dialog.setDialogResizable(true);
    QVERIFY(!bar->titleButton(TitleBar::MaximizeButton)->isHidden());
    QVERIFY(bar->titleButton(TitleBar::RestoreButton)->isHidden());
    bar->setMaximized(true);
    QVERIFY(bar->titleButton(TitleBar::MaximizeButton)->isHidden());
    QVERIFY(!bar->titleButton(TitleBar::RestoreButton)->isHidden());
    // A missing resource keeps a visible icon.
    bar->setTitleButtonIcon(TitleBar::CloseButton, QIcon(QStringLiteral(":/no/such/icon.png")));
    QVERIFY(!bar->titleButton(TitleBar::CloseButton)->icon().isNull());
}

void TestBareDialog::messageBoxResults_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("clicked"); // -1: closed from the title bar
    QTest::addColumn<int>("result");
    const int yesNo = QMessageBox::Yes | QMessageBox::No;
    QTest::newRow("yes") << yesNo << int(QMessageBox::Yes) << int(QMessageBox::Yes);
    QTest::newRow("no") << yesNo << int(QMessageBox::No) << int(QMessageBox::No);
    QTest::newRow("closed-yes-no") << yesNo << -1 << int(QMessageBox::No);
    QTest::newRow("closed-ok-cancel") << int(QMessageBox::Ok | QMessageBox::Cancel) << -1
                                      << int(QMessageBox::Cancel);
    QTest::newRow("closed-ok") << int(QMessageBox::Ok) << -1 << int(QMessageBox::Ok);
}

void TestBareDialog::messageBoxResults()
{
    QFETCH(int, buttons);
    QFETCH(int, clicked);
    QFETCH(int, result);
    FramelessMessageBox box(QMessageBox::Question, QStringLiteral("提示"), QStringLiteral("文本"),
                            QMessageBox::StandardButtons(buttons));
    QCOMPARE(box.button(QMessageBox::Apply), nullptr);
    QTimer::singleShot(0, &box, [&] {
        if (clicked < 0)
            QTest::mouseClick(box.titleBar()->titleButton(TitleBar::CloseButton), Qt::LeftButton);
        else
            QTest::mouseClick(box.button(QMessageBox::StandardButton(clicked)), Qt::LeftButton);
    });
    QCOMPARE(box.exec(), result);
    QCOMPARE(int(box.clickedButton()), result);
}

QTEST_MAIN(TestBareDialog)
#include "tst_baredialog.moc"
