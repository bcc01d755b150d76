// Which editor opens, the switch between them and the monitoring pause.
#include "hotbackupfixture.h"

#include "devicecapability.h"
#include "elidingcontrols.h"
#include "hotbackup/deviceitemwidget.h"
#include "hotbackup/graphicalhotbackup.h"
#include "hotbackup/hotbackupdialog.h"
#include "hotbackup/hotbackupeditors.h"
#include "hotbackup/hotbackupdevicewidget.h"
#include "hotbackup/hotbackupguiderwidget.h"
#include "hotbackup/hotbackupitems.h"
#include "hotbackup/hotbackupscene.h"
#include "hotbackup/hotbackupsendworkflow.h"
#include "hotbackup/hotbackuptypes.h"
#include "hotbackup/hotbackupview.h"
#include "shell/tablewidgetcustom.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWindow>

namespace {
// Opens the hot backup editors through HotBackupEditors and follows the way from the guide to the
// graphical editor, to the table editor and back. Devices and relations are put into a
// HotBackupSendWorkflow first; the editors read them there and their save buttons write back to
// it. Hooks replace the surrounding program and log what they are asked, so the tests can check
// that monitoring is paused once and resumed only when the last editor closes. Message boxes and
// questions are read from the fixture or from a hook set in the test.
const QString kCom = QStringLiteral("COM1");

// Copies every relation to the heap, so the argument may be a temporary list. The result is meant
// for setBackInfoMap, and no test deletes it after passing it on.
QList<BackInfo *> *handed(const QList<BackInfo> &relations)
{
    auto *list = new QList<BackInfo *>;
    for (const BackInfo &r : relations)
        list->append(new BackInfo(r));
    return list;
}

// Two offline cards of four outputs each, the second backing up the first
// output by output; the relations given.
QList<BackInfo> pairTwoCards(HotBackupFixture &f, HotBackupSendWorkflow &workflow)
{
    // Both devices must exist before f.all() is read below, as the workflow gets the list in that
    // form.
    f.device(kCom, 0, 4);
    f.device(kCom, 1, 4);
    workflow.setDevices(f.all(), {});
    // Offline, a save needs no device to answer: it stores the relations and reports success.
    workflow.setOnline(false);
    QList<BackInfo> pair;
    // Output p of device 0 is backed up by output p of device 1, so p = 2 gives the relation 0, 2,
    // 1, 2.
    for (int p = 0; p < 4; ++p)
        pair << HotBackupFixture::relation(kCom, 0, p, 1, p);
    workflow.setBackInfoMap({{kCom, handed(pair)}});
    return pair;
}
} // namespace

// The members below are shared by all tests of the class, since QTest runs them on one object;
// init() puts them back before each.
class TestHotBackupEditors : public QObject
{
    Q_OBJECT
private:
    // The hook calls in order. Comparing the whole list also catches a call too many, such as a
    // second pause.
    QStringList m_calls;
    // Stands for the stored choice whether the guide is shown; the guide writes it through a hook
    // and the next press reads it.
    bool m_guideWanted = true;
    DeviceCapability m_capability;

    // The hooks capture this object and read its members when called, so a test may still change
    // m_guideWanted after they are set.
    HotBackupEditors::Hooks hooks()
    {
        HotBackupEditors::Hooks h;
        h.screenPortKeys = [] { return QList<QString>{QStringLiteral("COM1-0-3")}; };
        h.capability = [this] { return &m_capability; };
        h.guideWanted = [this] { return m_guideWanted; };
        h.setGuideWanted = [this](bool wanted) {
            // Kept as well as logged, because the next press of the button must act on it. A false
            // value is logged as guide 0.
            m_guideWanted = wanted;
            m_calls << QStringLiteral("guide %1").arg(wanted);
        };
        h.pauseMonitoring = [this] { m_calls << QStringLiteral("pause"); };
        h.resumeMonitoring = [this] { m_calls << QStringLiteral("resume"); };
        return h;
    }

private slots:
    // Runs before every test and every data row. Without it a test that turns the guide off would
    // change the way the next one starts.
    void init()
    {
        m_calls.clear();
        m_guideWanted = true;
    }

    void guideThenGraphicalEditorThenClose()
    {
        HotBackupFixture f;
        f.device(kCom, 0, 4);
        f.device(kCom, 1, 4);
        HotBackupSendWorkflow workflow(nullptr);
        workflow.setDevices(f.all(), {});
        QWidget mainWindow;
        // Declared after the workflow and the main window it points to, so it is destroyed before
        // them.
        HotBackupEditors editors(&workflow, &mainWindow);
        editors.setHooks(hooks());

        editors.slot_hotBackClicked();
        QVERIFY(editors.guide() && editors.guide()->isVisible());
        QVERIFY(!editors.graphicalEditor());
        // Ticking the box alone logs nothing that is checked here; the choice is expected in the
        // log once the guide has been closed.
        editors.guide()->tipCheck()->setChecked(true);
        editors.guide()->selectCurPageBtn(5);
        QTest::mouseClick(editors.guide()->closeButton(), Qt::LeftButton);
        QVERIFY(editors.graphicalEditor() && editors.graphicalEditor()->isVisible());
        QCOMPARE(editors.graphicalEditor()->getLsWithScreen(), QList<QString>{QStringLiteral("COM1-0-3")});
        QCOMPARE(editors.graphicalEditor()->deviceItems().size(), 2);
        // The choice is stored first, and monitoring is paused when an editor opens, not while the
        // guide is showing.
        QCOMPARE(m_calls, (QStringList{"guide 0", "pause"}));

        // The next press opens the graphical editor directly, anew.
        QPointer<GraphicalHotBackup> first = editors.graphicalEditor();
        editors.slot_hotBackClicked();
        // The earlier editor is gone as soon as the press returns, without the event loop having
        // run.
        QVERIFY(first.isNull());
        QVERIFY(editors.graphicalEditor());

        QTest::mouseClick(editors.graphicalEditor()->cancelButton(), Qt::LeftButton);
        // A single pause although the editor was opened twice: replacing an open editor neither
        // resumes nor pauses again.
        QCOMPARE(m_calls, (QStringList{"guide 0", "pause", "resume"}));
        QPointer<GraphicalHotBackup> closed = editors.graphicalEditor();
        // The closed editor may be deleted later, so this check keeps running the event loop until
        // the pointer is null.
        QTRY_VERIFY(closed.isNull());
    }

    // The graphical editor's mode button: the table editor it opens stays
    // open once the events after the click have run, with the monitoring
    // still paused; closing it closes the editors and resumes the polling.
    void tableEditorFromTheModeButtonStays()
    {
        HotBackupFixture f;
        HotBackupSendWorkflow workflow(nullptr);
        pairTwoCards(f, workflow);
        QWidget mainWindow;
        HotBackupEditors editors(&workflow, &mainWindow);
        m_guideWanted = false;
        editors.setHooks(hooks());
        editors.slot_hotBackClicked();
        QVERIFY(editors.graphicalEditor() && editors.graphicalEditor()->isVisible());
        QTest::mouseClick(editors.graphicalEditor()->modeButton(), Qt::LeftButton);
        // A QPointer becomes null when the dialog is deleted, so the later checks fail cleanly
        // instead of reading freed memory.
        const QPointer<HotBackUpDialog> table = editors.tableEditor();
        QVERIFY(table && table->isVisible());
        // What a user's next moment runs: queued calls and late deletions.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            // processEvents() does not by itself carry out a deleteLater() made at this level, so
            // these deletions are sent explicitly. The repeated rounds also reach what an earlier
            // round has posted.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(table && table->isVisible());
        QCOMPARE(editors.tableEditor(), table.data());
        QVERIFY(!editors.graphicalEditor() || !editors.graphicalEditor()->isVisible());
        // The change of editor is one continuous session: the graphical editor going away must not
        // resume the monitoring.
        QCOMPARE(m_calls, QStringList{"pause"});
        // Its save (offline) keeps it open too.
        QTest::mouseClick(table->saveButton(), Qt::LeftButton);
        QCOMPARE(f.informations, QStringList{QStringLiteral("保存成功!")});
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(table && table->isVisible());

        QTest::mouseClick(table->cancelButton(), Qt::LeftButton);
        QCOMPARE(m_calls, (QStringList{"pause", "resume"}));
        QTRY_VERIFY(table.isNull());
        // Cancelling the table editor ends the session and does not bring the graphical editor
        // back.
        QVERIFY(!editors.graphicalEditor());
    }

    // The graphical editor's confirmation reaches the workflow.
    void confirmedRelationsAreStored()
    {
        HotBackupFixture f;
        HotBackupSendWorkflow workflow(nullptr);
        const QList<BackInfo> pair = pairTwoCards(f, workflow);
        QWidget mainWindow;
        HotBackupEditors editors(&workflow, &mainWindow);
        m_guideWanted = false;
        editors.setHooks(hooks());
        editors.slot_hotBackClicked();
        GraphicalHotBackup *editor = editors.graphicalEditor();
        QVERIFY(editor);
        // Four relations between outputs make one pair of devices.
        QCOMPARE(editor->devicePairs().size(), 1);
        QVERIFY(editor->saveButton()->isVisible());
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        QCOMPARE(f.informations, QStringList{QStringLiteral("保存成功!")});
        QCOMPARE(f.icons, QStringList{QStringLiteral("information")});
        QList<BackInfo> stored;
        // Compares values, not pointers, as the save may have replaced the objects in the map. The
        // order of the outputs has to be kept too.
        for (const BackInfo *r : *workflow.getBackInfoMap().value(kCom))
            stored << *r;
        QCOMPARE(stored, pair);
    }

    // Apply in the graphical editor: its result box is the editor's, and the
    // editor is a window of the main window's, so that the window system
    // keeps it in front of the main window once the box closes (the
    // monitoring stays paused while it is open). The main window stays
    // usable.
    void resultBoxLeavesTheEditorInFront()
    {
        HotBackupFixture f;
        HotBackupSendWorkflow workflow(nullptr);
        pairTwoCards(f, workflow);
        QWidget mainWindow;
        mainWindow.show();
        // The workflow's own parent is deliberately another window than the editor, so the check
        // of the box's parent below can tell them apart.
        workflow.setMessageParent(&mainWindow);
        HotBackupEditors editors(&workflow, &mainWindow);
        m_guideWanted = false;
        editors.setHooks(hooks());
        QList<QWidget *> boxParents;
        QStringList boxes;
        // Takes the parent along with the text, since the parent decides which window comes to the
        // front after the box closes.
        HotBackup::setMessageHooks(
            [&](QWidget *parent, const QString &, const QString &text) {
                boxParents << parent;
                boxes << text;
            },
            {});
        editors.slot_hotBackClicked();
        GraphicalHotBackup *editor = editors.graphicalEditor();
        QVERIFY(editor && editor->isVisible());
        QVERIFY(editor->isWindow());
        QCOMPARE(editor->windowModality(), Qt::NonModal);
        // Checked first, because two missing window handles would compare equal in the next line.
        // The main window was shown above so that it has one.
        QVERIFY(editor->windowHandle());
        QCOMPARE(editor->windowHandle()->transientParent(), mainWindow.windowHandle());
        QCOMPARE(editors.openEditor(), editor);

        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        QCOMPARE(boxes, QStringList{QStringLiteral("保存成功!")});
        QCOMPARE(boxParents, QList<QWidget *>{editor});
        QVERIFY(editor->isVisible());
        QCOMPARE(editors.openEditorTitle(), editor->windowTitle());
        QCOMPARE(m_calls, QStringList{"pause"});
    }

    void switchBackFromTheTableEditor_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }

    void switchBackFromTheTableEditor()
    {
        QFETCH(bool, answer);
        HotBackupFixture f;
        // Set before the switch is asked for, as the question is answered from this value without
        // a box on the screen.
        f.answer = answer;
        f.device(kCom, 0, 4);
        f.device(kCom, 1, 4);
        HotBackupSendWorkflow workflow(nullptr);
        workflow.setDevices(f.all(), {});
        // Port 0 by port 3 of the same card: only the table editor shows it.
        workflow.setBackInfoMap({{kCom, handed({HotBackupFixture::relation(kCom, 0, 0, 0, 3)})}});
        // The mode follows from the relations: one the graphical editor cannot show calls for the
        // table editor.
        QVERIFY(workflow.getHotBackupMode());
        QWidget mainWindow;
        HotBackupEditors editors(&workflow, &mainWindow);
        m_guideWanted = false;
        editors.setHooks(hooks());
        // Opens the table editor directly, without the guide or the graphical editor before it.
        editors.buildHotBackupAdvance();
        QVERIFY(editors.tableEditor() && editors.tableEditor()->isVisible());
        QCOMPARE(editors.tableEditor()->table()->rowCount(), 1);
        editors.slot_simpleModeBtnClicked();
        QCOMPARE(f.questions.size(), 1);
        // Over the table editor, which stays in front when the answer is no.
        QCOMPARE(f.questionParents, QList<QWidget *>{editors.tableEditor()});
        if (!answer) {
            QVERIFY(!editors.graphicalEditor());
            QVERIFY(editors.tableEditor()->isVisible());
        } else {
            QVERIFY(editors.graphicalEditor() && editors.graphicalEditor()->isVisible());
            QVERIFY(!editors.tableEditor()->isVisible());
            // After a yes the scene starts without cards, as the relation of port 0 to port 3 has
            // no place in it.
            QVERIFY(editors.graphicalEditor()->view()->getScene()->lsDeviceItem().isEmpty());
        }
        // Holds for both answers: switching the editor alone does not touch the stored relation,
        // and only a save would.
        QCOMPARE(workflow.getBackInfoMap().value(kCom)->size(), 1);
        QCOMPARE(m_calls, QStringList{"pause"});
    }

    // The drawer replaces its cards while the graphical editor is open (a
    // refresh): the editor shows the new records, the pair stored between
    // them, and nothing of the freed ones.
    void openEditorFollowsReplacedDevices()
    {
        HotBackupFixture f;
        HotBackupSendWorkflow workflow(nullptr);
        pairTwoCards(f, workflow);
        QWidget mainWindow;
        HotBackupEditors editors(&workflow, &mainWindow);
        m_guideWanted = false;
        editors.setHooks(hooks());
        editors.slot_hotBackClicked();
        QVERIFY(editors.graphicalEditor() && editors.graphicalEditor()->isVisible());
        QCOMPARE(editors.graphicalEditor()->devicePairs().size(), 1);

        // A second fixture, so that old and new records exist side by side and have different
        // addresses.
        HotBackupFixture next;
        next.device(kCom, 0, 4);
        next.device(kCom, 1, 4);
        const QList<DeviceBaseInfo *> fresh = next.all();
        // Must come before the old records are released, because the open editor still points to
        // them until it has taken over the new list.
        workflow.setDevices(fresh, {});
        // From here on the old records are gone, and the checks below would meet any pointer the
        // editor had kept.
        f.devices.clear();

        GraphicalHotBackup *editor = editors.graphicalEditor();
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->deviceItems().size(), 2);
        for (DeviceItemWidget *item : editor->deviceItems())
            QVERIFY(fresh.contains(item->getDeviceBaseInfo()));
        const QMap<DeviceBaseInfo *, DeviceBaseInfo *> pairs = editor->devicePairs();
        QCOMPARE(pairs.size(), 1);
        // The key is the master and the value its backup. The pair is found again on the new
        // records, although the relations were not set a second time.
        QCOMPARE(pairs.firstKey(), fresh.at(0));
        QCOMPARE(pairs.first(), fresh.at(1));
        for (HotBackupDeviceitem *card : editor->view()->getScene()->lsDeviceItem())
            QVERIFY(fresh.contains(card->getDeviceWidget()->getDeviceInfo()));
        QCOMPARE(m_calls, QStringList{"pause"});
    }
};

// Provides main() with a QApplication, without which no widget can be created.
QTEST_MAIN(TestHotBackupEditors)
#include "tst_hotbackupeditors.moc"
