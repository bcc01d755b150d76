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
    void drawerShowsTheMessageInPlaceOfThePorts();
    void wiringButtonSaysWhy();
    void sendSaysWhy();

private:
    ScreenScene *scene() const
    {
        return dynamic_cast<ScreenEditorArea *>(m_window->editorArea())->currentView()->scene();
    }
    // The one message: the model by name and number, and the folder.
    static bool isTheMessage(const QString &text)
    {
        return text.contains(QStringLiteral("TR61 (0x6105)"))
               && text.contains(QDir::toNativeSeparators(userCapabilityFolder()))
               && text.contains(QStringLiteral("输出口"));
    }

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
    MessageBoxAnswer m_wizardBox;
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
    QTRY_COMPARE(m_wizardBox.texts.size(), 1);
    QVERIFY2(isTheMessage(m_wizardBox.texts.first()), qPrintable(m_wizardBox.texts.first()));
}

void TestNoOutputsE2E::drawerShowsTheMessageInPlaceOfThePorts()
{
    QLabel *label = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((label = m_window->findChild<QLabel *>(QStringLiteral("noOutputsLabel")))
                                 && label->isVisibleTo(m_window),
                             30000);
    QVERIFY2(isTheMessage(label->text()), qPrintable(label->text()));
    // The whole text has room.
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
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
    QTRY_COMPARE(box.texts.size(), 1);
    QVERIFY2(isTheMessage(box.texts.first()), qPrintable(box.texts.first()));
}

QTEST_MAIN(TestNoOutputsE2E)
#include "test_nooutputs_e2e.moc"
