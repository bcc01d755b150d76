/*
 * Drives the frameless dialog base and its message box with simulated mouse clicks and checks
 * which virtual slot runs, what result comes back and how title bar, layout, background and labels
 * behave. CheckingDialog counts the accept and reject calls that reach a subclass, and
 * MarkingTranslator appends a mark to the source text so that a new translation shows in the
 * label. The default background colour and the installed translator are process-wide, so the tests
 * that change them put them back.
 */
#include "baredialog.h"
#include "framelessmessagebox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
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
    // When false, accept() is counted but not passed to the base, which leaves the dialog open as
    // a failed input check would.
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

// Every text in a language of its own: "<text> (xx)".
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const QString &mark) : m_mark(mark) {}
    // QTranslator reports itself empty while no catalogue is loaded, and installTranslator() then
    // announces no language change.
    bool isEmpty() const override { return false; }
    // Context and plural count are ignored, so with mark a the source 确定 becomes 确定 (a) whichever
    // class asks.
    QString translate(const char *, const char *source, const char * = nullptr, int = -1) const override
    {
        return QString::fromUtf8(source) + QStringLiteral(" (") + m_mark + QLatin1Char(')');
    }

private:
    QString m_mark;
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
    void buttonLabelsThroughALanguageChange_data();
    void buttonLabelsThroughALanguageChange();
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

    // Accepting hid the dialog, so it is shown again; the Cancel click then has to replace the
    // Accepted result.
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
    // The OK and Cancel buttons exist already, yet layout() is null until the caller sets one: it
    // speaks for the content alone.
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
    // isHidden() reports the explicit hide; isVisible() would be false anyway, because this dialog
    // is never shown.
    QVERIFY(dialog.okButton()->isHidden());
    QVERIFY(dialog.cancelButton()->isHidden());
}

void TestBareDialog::defaultBackgroundIsTakenAtConstruction()
{
    // The default is static and shared with the other tests. It is restored right after
    // construction, before a failing check can leave the function, and this also proves that the
    // dialog kept its own copy.
    const QColor saved = BareDialog::m_defaultBackgroundColor;
    BareDialog::m_defaultBackgroundColor = QColor(56, 58, 63);
    BareDialog dialog;
    BareDialog::m_defaultBackgroundColor = saved;
    QCOMPARE(dialog.backgroundColor(), QColor(56, 58, 63));
    dialog.resize(200, 120);
    // grab() renders the dialog without showing it; (100, 60) is the middle of 200 by 120.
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
    // Closing from the title bar must give the declining button: No for Yes and No, Cancel for Ok
    // and Cancel, and Ok where it is the only one.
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
    // exec() blocks, so the click is queued first and runs once the dialog's own event loop has
    // started. The captured references stay valid because exec() returns within this function.
    QTimer::singleShot(0, &box, [&] {
        if (clicked < 0)
            QTest::mouseClick(box.titleBar()->titleButton(TitleBar::CloseButton), Qt::LeftButton);
        else
            QTest::mouseClick(box.button(QMessageBox::StandardButton(clicked)), Qt::LeftButton);
    });
    QCOMPARE(box.exec(), result);
    // clickedButton() has to agree with exec() even when no button of the box was clicked and the
    // title bar closed it.
    QCOMPARE(int(box.clickedButton()), result);
}

void TestBareDialog::buttonLabelsThroughALanguageChange_data()
{
    QTest::addColumn<bool>("relabelled");
    QTest::addColumn<bool>("ownUpdateFirst"); // the subclass updates before the event arrives
    // The remaining combination is left out: without labels of its own the subclass update does
    // nothing, so its order makes no difference.
    QTest::newRow("the base's labels") << false << false;
    QTest::newRow("a subclass's labels, its update first") << true << true;
    QTest::newRow("a subclass's labels, the event first") << true << false;
}

// The base translates its own labels again; a subclass's labels stay as the
// subclass puts them, whichever comes first.
void TestBareDialog::buttonLabelsThroughALanguageChange()
{
    QFETCH(bool, relabelled);
    QFETCH(bool, ownUpdateFirst);
    BareDialog dialog;
    auto relabel = [&] {
        if (!relabelled)
            return;
        dialog.okButton()->setText(QCoreApplication::translate("Sub", "导出"));
        dialog.cancelButton()->setText(QCoreApplication::translate("Sub", "关闭"));
    };
    // Replaces the base's labels before the first event, so the base already has foreign texts to
    // leave alone.
    relabel();
    for (const QString &mark : {QStringLiteral("a"), QStringLiteral("b")}) {
        MarkingTranslator translator(mark);
        QCoreApplication::installTranslator(&translator);
        if (ownUpdateFirst)
            relabel();
        // Sent directly, so the dialog handles it before sendEvent() returns and its order against
        // relabel() is fixed.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&dialog, &change);
        if (!ownUpdateFirst)
            relabel();
        const QString suffix = QStringLiteral(" (") + mark + QLatin1Char(')');
        // The second round expects 确定 (b), not 确定 (a) (b): labels are translated from the source
        // text, not from what the button shows.
        QCOMPARE(dialog.okButton()->text(), (relabelled ? QStringLiteral("导出") : QStringLiteral("确定")) + suffix);
        QCOMPARE(dialog.cancelButton()->text(),
                 (relabelled ? QStringLiteral("关闭") : QStringLiteral("取消")) + suffix);
        QCoreApplication::removeTranslator(&translator);
    }
}

QTEST_MAIN(TestBareDialog)
#include "tst_baredialog.moc"
