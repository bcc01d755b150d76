// A controller whose model the shipped descriptions know without outputs
// (the TR61), as a user meets it before adding the maker's description:
// the drawer, the wizard's automatic wiring, the wiring buttons and the send
// each say so in one message naming the model and the user's descriptions
// folder. Real DeviceServer, simulated controller, private network namespace.
#include "onlineprogram.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

#include "editor/cabinetcontrol.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"

#include "messageboxanswer.h"

#include "cabinetinfo.h"
#include "capabilityfolder.h"
#include "comboboxex.h"
#include "drawer.h"
#include "kvtabwidget.h"

#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QtTest>

namespace {

constexpr int BareModel = 0x6105; // "TR61", shipped without outputs

} // namespace

class TestNoOutputsE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void wizardSaysWhyItWiredNothing();
    void drawerShowsTheMessageInPlaceOfThePorts_data();
    void drawerShowsTheMessageInPlaceOfThePorts();
    void wiringButtonSaysWhy();
    void sendSaysWhy();

private:
    ScreenScene *scene() const
    {
        return dynamic_cast<ScreenEditorArea *>(m_window->editorArea())->currentView()->scene();
    }
    // The one message: the model by name and number, and the folder; in
    // Chinese unless another word for the outputs is given.
    static bool isTheMessage(const QString &text, const QString &outputs = QStringLiteral("输出口"))
    {
        return text.contains(QStringLiteral("TR61 (0x6105)"))
               && text.contains(QDir::toNativeSeparators(userCapabilityFolder())) && text.contains(outputs);
    }
    // The language chosen on the project tab, once the window shows it.
    void chooseLanguage(const QString &entry, const QString &editTab);
    // The message lies whole inside its entry and the drawer's column.
    static bool shownWhole(QLabel *label, Drawer *column);

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    MessageBoxAnswer m_wizardBox;
    int m_startedColumnHeight = -1;
};

void TestNoOutputsE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController(1, BareModel));
    QVERIFY(m_program.openStartPage());
    m_wizardBox.answerNext(MessageBoxAnswer::Action::Ok);
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Bare"), 2, 1));
    m_window = m_program.window();
}

void TestNoOutputsE2E::cleanupTestCase()
{
    m_program.stop();
}

void TestNoOutputsE2E::wizardSaysWhyItWiredNothing()
{
    WAIT_COMPARE(m_wizardBox.texts.size(), 1);
    QVERIFY2(isTheMessage(m_wizardBox.texts.first()), qPrintable(m_wizardBox.texts.first()));
}

void TestNoOutputsE2E::chooseLanguage(const QString &entry, const QString &editTab)
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    ComboBoxEx *languages = m_window->toolTabs()->languageComboBox();
    int index = -1;
    for (int i = 0; i < languages->count(); ++i)
        if (languages->getItemText(i) == entry)
            index = i;
    QVERIFY(index >= 0);
    languages->setCurrentIndex(index);
    WAIT_COMPARE(m_window->menuTabWidget()->tabText(MainWindow::EditTab), editTab);
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
}

bool TestNoOutputsE2E::shownWhole(QLabel *label, Drawer *column)
{
    QWidget *viewport = nullptr;
    for (QWidget *up = label->parentWidget(); up && !viewport; up = up->parentWidget()) {
        if (auto *item = qobject_cast<DrawerItem *>(up))
            viewport = item->scrollArea()->viewport();
    }
    if (!viewport || label->height() < label->heightForWidth(label->width()))
        return false;
    return viewport->rect().contains(QRect(label->mapTo(viewport, QPoint()), label->size()))
           && column->rect().contains(QRect(label->mapTo(column, QPoint()), label->size()));
}

void TestNoOutputsE2E::drawerShowsTheMessageInPlaceOfThePorts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("editTab");
    QTest::addColumn<QString>("outputs");
    QTest::newRow("as started") << QString() << QString() << QStringLiteral("输出口");
    // The English message is longer.
    QTest::newRow("after a switch to English")
        << QStringLiteral("English(en)") << QStringLiteral("Edit") << QStringLiteral("output ports");
    QTest::newRow("back to Chinese") << QStringLiteral("中文(zh-cn)") << QStringLiteral("编辑")
                                     << QStringLiteral("输出口");
}

void TestNoOutputsE2E::drawerShowsTheMessageInPlaceOfThePorts()
{
    QFETCH(QString, language);
    QFETCH(QString, editTab);
    QFETCH(QString, outputs);
    // The drawer may make its entries anew: the message is looked up each time.
    auto message = [this] { return m_window->findChild<QLabel *>(QStringLiteral("noOutputsLabel")); };
    WAIT_VERIFY_WITH_TIMEOUT(message() && message()->isVisibleTo(m_window), 30000);
    if (!language.isEmpty())
        chooseLanguage(language, editTab);
    // The texts follow the language once its change has reached them.
    WAIT_VERIFY2(message() && isTheMessage(message()->text(), outputs),
                 qPrintable(message() ? message()->text() : QStringLiteral("no message")));
    Drawer *column = m_window->deviceDrawer();
    WAIT_VERIFY2(message() && shownWhole(message(), column),
                 qPrintable(message() ? QStringLiteral("message %1 x %2 needs %3, column %4")
                                            .arg(message()->width())
                                            .arg(message()->height())
                                            .arg(message()->heightForWidth(message()->width()))
                                            .arg(column->height())
                                      : QStringLiteral("no message")));
    // The column follows the message back down, too.
    if (m_startedColumnHeight < 0)
        m_startedColumnHeight = column->height();
    else if (language == QStringLiteral("中文(zh-cn)"))
        WAIT_COMPARE(column->height(), m_startedColumnHeight);
}

void TestNoOutputsE2E::wiringButtonSaysWhy()
{
    QList<CabinetInfo *> cabinets;
    for (int column = 0; column < 2; ++column) {
        auto *c = new CabinetInfo;
        c->setPositionX(128.0 * column);
        c->setPositionY(0.0);
        c->setWidth(128);
        c->setHeight(128);
        cabinets << c;
    }
    scene()->setCabinetDatas(cabinets, true);
    qDeleteAll(cabinets);
    scene()->selectAll();
    m_window->statusLabel()->clear();
    EditToolWidget *edit = m_window->toolTabs()->editPage();
    QWidget *pattern = edit->linesButtonRow()->itemAt(0)->widget();
    QVERIFY(pattern && pattern->isVisible());
    QTest::mouseClick(pattern, Qt::LeftButton);
    QVERIFY2(isTheMessage(m_window->statusLabel()->text()), qPrintable(m_window->statusLabel()->text()));
}

void TestNoOutputsE2E::sendSaysWhy()
{
    MessageBoxAnswer box;
    box.answerNext(MessageBoxAnswer::Action::Ok);
    KVToolButton *send = m_window->toolTabs()->editPage()->sendButton();
    QVERIFY(send->isVisible() && send->isEnabled());
    QTest::mouseClick(send, Qt::LeftButton);
    WAIT_COMPARE(box.texts.size(), 1);
    QVERIFY2(isTheMessage(box.texts.first()), qPrintable(box.texts.first()));
}

QTEST_MAIN(TestNoOutputsE2E)
#include "test_nooutputs_e2e.moc"
