// The unsaved-edits mark and the hot-backup pair the cards hold, with the
// real DeviceServer and a simulated controller of two sending cards in a
// private network namespace: applying a pair in the device page's editor is
// an edit of the project; a new online project and the cards' screens opened
// from the start page take the pair from the cards and are not edited.
#include "hotbackuppair.h"
#include "onlineprogram.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowhotbackup.h"
#include "mainwindow/programassembly.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "hotbackup/deviceitemwidget.h"
#include "hotbackup/graphicalhotbackup.h"
#include "hotbackup/hotbackupdialog.h"
#include "hotbackup/hotbackupeditors.h"
#include "hotbackup/hotbackupguiderwidget.h"
#include "hotbackup/hotbackupitems.h"
#include "hotbackup/hotbackupsendworkflow.h"
#include "hotbackup/hotbackupscene.h"
#include "hotbackup/hotbackupview.h"
#include "send/screensendarea.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "dialogprocessing.h"
#include "kvtabwidget.h"
#include "simcontroller.h"


#include <QElapsedTimer>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QtTest>

class TestBackupRelationsReadE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void takenFromTheCardsIsNoEdit_data();
    void takenFromTheCardsIsNoEdit();

private:
    MainWindow *window() const { return m_program.window(); }
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(window()->editorArea()); }
    void applyPair();
    // The relations the window holds, one "port: master>backup" a relation.
    QStringList relations() const;
    bool edited() const { return window()->projectArea() && window()->projectArea()->hasUnsavedEdits(); }

    OnlineProgram m_program;
};

void TestBackupRelationsReadE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController(2));
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Backed"), 1, 1));

    // One cabinet on the first card's first output, sent so that the cards
    // hold a screen; the second card is left free to back the first.
    DeviceBaseInfo *first = UserDriving::sendingCard(window(), 0);
    QVERIFY(first);
    UserDriving::addCabinetsOnOutputs(window(), first, 1);
    QVERIFY(sendAndSettle(window()));
    QVERIFY(relations().isEmpty());

    applyPair();
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(!relations().isEmpty(), "the apply left the window no relations");
    // The user's own apply is an edit of the project.
    QVERIFY(edited());
}

void TestBackupRelationsReadE2E::cleanupTestCase()
{
    m_program.stop();
}

// The device page's hot-backup editor: the second card dragged onto the
// first backs it, the pair applied, the editor closed.
void TestBackupRelationsReadE2E::applyPair()
{
    QStringList said;
    GraphicalHotBackup *editor = nullptr;
    hotbackuppair::applyPair(window(), &said, &editor);
    if (!editor)
        return;
    QCOMPARE(said, QStringList{QStringLiteral("发送并固化备份信息到硬件成功!")});
    hotbackuppair::closeEditor(window(), editor);
}

QStringList TestBackupRelationsReadE2E::relations() const
{
    QStringList lines;
    auto *devices = window()->findChild<MainWindowDevices *>();
    if (!devices)
        return lines;
    const QMap<QString, QList<BackInfo>> &held = devices->hotBackupRelations();
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        for (const BackInfo &relation : it.value())
            lines << QStringLiteral("%1: %2/%3>%4/%5")
                         .arg(it.key())
                         .arg(int(relation.mstDevice))
                         .arg(int(relation.mstPort))
                         .arg(int(relation.slvDevice))
                         .arg(int(relation.slvPort));
    }
    return lines;
}

void TestBackupRelationsReadE2E::takenFromTheCardsIsNoEdit_data()
{
    QTest::addColumn<bool>("cardsScreens");
    QTest::newRow("new online project") << false;
    QTest::newRow("the cards' screens from the start page") << true;
}

void TestBackupRelationsReadE2E::takenFromTheCardsIsNoEdit()
{
    QFETCH(bool, cardsScreens);
    const QStringList applied = relations();
    QVERIFY(!applied.isEmpty());
    UserDriving::closeProject(window(), m_program.page());
    if (QTest::currentTestFailed())
        return;

    if (cardsScreens) {
        AppGuider *page = m_program.page();
        QTest::mouseClick(page->equipListWidget()->titleWidget()->refreshButton(), Qt::LeftButton);
        EquipListWidget *screens = page->screenListWidget();
        WAIT_VERIFY_WITH_TIMEOUT(!screens->getItems().isEmpty(), 20000);
        QTest::mouseDClick(screens->getItems().first(), Qt::LeftButton);
        WAIT_VERIFY_WITH_TIMEOUT(window() && window()->isVisible(), 20000);
    } else {
        QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Next"), 1, 1));
    }
    // The project takes the pair the cards hold ...
    WAIT_COMPARE_WITH_TIMEOUT(relations(), applied, 20000);
    // ... and once the window has read the cards' states too, the user has
    // still edited nothing.
    auto *hotBackup = window()->findChild<MainWindowHotBackup *>();
    QVERIFY(hotBackup);
    WAIT_VERIFY_WITH_TIMEOUT(!hotBackup->workflow()->devMStypeMap().isEmpty()
                                 && !hotBackup->workflow()->portLinkStateMap().isEmpty(),
                             20000);
    // The wizard's screens are unsaved work of their own.
    if (cardsScreens)
        QVERIFY2(!edited(), "the project counts the pair read from the cards as an edit");
    else
        QVERIFY2(edited(), "the wizard's project, never saved, closes without the question");
}

QTEST_MAIN(TestBackupRelationsReadE2E)
#include "test_backuprelationsread_e2e.moc"
