// Hot backup in the main window: the device page's button opens the guide,
// and a project's relations become the workflow's and come back to the
// project by value, cleared with it.
#include "hotbackup/graphicalhotbackup.h"
#include "hotbackup/hotbackupdialog.h"
#include "hotbackup/hotbackupeditors.h"
#include "hotbackup/hotbackupguiderwidget.h"
#include "hotbackup/hotbackupsendworkflow.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowhotbackup.h"
#include "mainwindow/mainwindowproject.h"

#include "devicebaseinfo.h"
#include "devicerecords.h"

#include <QtTest>

class TestHotBackupGlue : public QObject
{
    Q_OBJECT

private slots:
    void buttonOpensTheGuide()
    {
        MainWindow window(nullptr);
        MainWindowProject project(&window, nullptr);
        auto *glue = new MainWindowHotBackup(&window, nullptr, nullptr, &project, nullptr, nullptr, nullptr);
        HardwareCommands commands;
        commands.onHotBackup = [glue] { return glue->openEditors(); };
        QVERIFY(!commands.sendToHardware());
        QVERIFY(commands.hotBackup());
        QVERIFY(glue->editors()->guide());
        QVERIFY(glue->editors()->guide()->isVisible());
        glue->editors()->guide()->close();
    }

    void projectRelationsRoundTrip()
    {
        MainWindow window(nullptr);
        MainWindowProject project(&window, nullptr);
        auto *glue = new MainWindowHotBackup(&window, nullptr, nullptr, &project, nullptr, nullptr, nullptr);
        project.setBackupMapListener([glue](const BackupMap &map) { glue->takeProjectRelations(map); });

        BackInfo relation;
        relation.mstComName = QStringLiteral("COM3");
        relation.mstPort = 1;
        relation.slvComName = QStringLiteral("COM3");
        relation.slvDevice = 1;
        relation.slvPort = 1;
        BackupMap relations;
        relations.insert(QStringLiteral("COM3"), {relation});
        project.setBackupMap(relations);

        const HotBackupRelationMap &map = glue->workflow()->getBackInfoMap();
        QCOMPARE(map.keys(), QStringList{QStringLiteral("COM3")});
        QVERIFY(map.value(QStringLiteral("COM3")));
        QCOMPARE(map.value(QStringLiteral("COM3"))->size(), 1);
        QCOMPARE(map.value(QStringLiteral("COM3"))->first()->slvDevice, qint8(1));
        // Back by value: the project saves what the workflow holds.
        QCOMPARE(project.backupMap().value(QStringLiteral("COM3")).size(), 1);

        project.clearProjectState();
        int kept = 0;
        for (const QList<BackInfo *> *list : glue->workflow()->getBackInfoMap())
            kept += list ? list->size() : 0;
        QCOMPARE(kept, 0);
        QVERIFY(project.backupMap().isEmpty());
    }

    // Other relations than the project's are an edit of the project; the
    // relations an opened project brings are not.
    void changedRelationsAreAnEdit()
    {
        MainWindow window(nullptr);
        MainWindowProject project(&window, nullptr);
        auto *glue = new MainWindowHotBackup(&window, nullptr, nullptr, &project, nullptr, nullptr, nullptr);
        project.setBackupMapListener([glue](const BackupMap &map) { glue->takeProjectRelations(map); });
        int edits = 0;
        project.setRelationsEditedListener([&edits] { ++edits; });
        auto relation = [](qint8 backup) {
            BackInfo r;
            r.mstComName = r.slvComName = QStringLiteral("COM3");
            r.slvDevice = backup;
            return r;
        };
        BackupMap relations;
        relations.insert(QStringLiteral("COM3"), {relation(1)});
        project.setBackupMap(relations);
        QCOMPARE(edits, 0);

        // One relation more, as the editors leave the workflow.
        HotBackupRelationMap map;
        map.insert(QStringLiteral("COM3"), new QList<BackInfo *>{new BackInfo(relation(1)), new BackInfo(relation(2))});
        glue->workflow()->setBackInfoMap(map);
        QCOMPARE(edits, 1);
        QCOMPARE(project.backupMap().value(QStringLiteral("COM3")).size(), 2);
    }

    // The device panel tells the workflow when a card leaves the list and
    // when an offline port was matched to an online one.
    void deviceChangesReachTheRelations()
    {
        MainWindow window(nullptr);
        MainWindowProject project(&window, nullptr);
        auto *devices = new MainWindowDevices(&window, nullptr, nullptr);
        auto *glue = new MainWindowHotBackup(&window, devices, nullptr, &project, nullptr, nullptr, nullptr);
        project.setBackupMapListener([glue](const BackupMap &map) { glue->takeProjectRelations(map); });
        auto relation = [](qint8 main, qint8 backup) {
            BackInfo r;
            r.mstComName = r.slvComName = QStringLiteral("A1");
            r.mstDevice = main;
            r.slvDevice = backup;
            return r;
        };
        BackupMap relations;
        relations.insert(QStringLiteral("A1"), {relation(0, 1), relation(2, 3)});
        project.setBackupMap(relations);

        auto *card = new DeviceBaseInfo(0x6101, QStringLiteral("A1"), 1, false, 2);
        devices->deleteDeviceInfoFromCurDevList(card);
        const HotBackupRelationMap &map = glue->workflow()->getBackInfoMap();
        QVERIFY(map.value(QStringLiteral("A1")));
        QCOMPARE(map.value(QStringLiteral("A1"))->size(), 1);
        QCOMPARE(map.value(QStringLiteral("A1"))->first()->mstDevice, qint8(2));

        emit devices->devicePortMatched(QStringLiteral("A1"), QStringLiteral("127.0.0.2:5200"));
        emit devices->devicesMatched();
        QVERIFY(!glue->workflow()->getBackInfoMap().value(QStringLiteral("A1")));
        const QList<BackInfo *> *moved = glue->workflow()->getBackInfoMap().value(QStringLiteral("127.0.0.2:5200"));
        QVERIFY(moved);
        QCOMPARE(moved->size(), 1);
        QCOMPARE(moved->first()->slvComName, QStringLiteral("127.0.0.2:5200"));
        // The project saves what the workflow now holds.
        QCOMPARE(project.backupMap().keys(), QStringList{QStringLiteral("127.0.0.2:5200")});
    }

    // The workflow follows the window's device list as it changes, and the
    // relation a read-back found for one port joins the others there, so
    // that the next change of the relations keeps it.
    void deviceListAndReadRelationsReachTheWorkflow()
    {
        MainWindow window(nullptr);
        MainWindowProject project(&window, nullptr);
        auto *devices = new MainWindowDevices(&window, nullptr, nullptr);
        auto *glue = new MainWindowHotBackup(&window, devices, nullptr, &project, nullptr, nullptr, nullptr);
        project.setBackupMapListener([glue](const BackupMap &map) { glue->takeProjectRelations(map); });
        HotBackupSendWorkflow *workflow = glue->workflow();

        DeviceBaseInfo c0(0x6101, QStringLiteral("A1"), 0, true, 2);
        DeviceBaseInfo c1(0x6101, QStringLiteral("A1"), 1, true, 2);
        DeviceBaseInfo c2(29442, QStringLiteral("COM9"), 0, true, 2);
        devices->resetCurDeviceList({&c0, &c1, &c2});
        QCOMPARE(workflow->curDevList(), devices->currentDevices());
        QCOMPARE(workflow->curDevList().size(), 3);

        BackInfo a1;
        a1.mstComName = a1.slvComName = QStringLiteral("A1");
        a1.mstDevice = 0;
        a1.slvDevice = 1;
        BackupMap relations;
        relations.insert(QStringLiteral("A1"), {a1});
        project.setBackupMap(relations);

        BackInfo own;
        own.mstComName = own.slvComName = QStringLiteral("COM9");
        own.mstPort = 0;
        own.slvPort = 1;
        emit devices->portRelationsRead(QStringLiteral("COM9"), {own});
        const auto count = [workflow](const QString &port) {
            const QList<BackInfo *> *list = workflow->getBackInfoMap().value(port, nullptr);
            return list ? list->size() : -1;
        };
        QCOMPARE(count(QStringLiteral("COM9")), 1);
        QCOMPARE(count(QStringLiteral("A1")), 1);
        QCOMPARE(workflow->getBackInfoMap().value(QStringLiteral("COM9"))->first()->slvPort, qint8(1));
        QCOMPARE(project.backupMap().keys(), (QStringList{QStringLiteral("A1"), QStringLiteral("COM9")}));

        // A card of A1 leaves: the list follows, and COM9's relation stays.
        DeviceBaseInfo *leaving = devices->currentDevices().at(1);
        devices->deleteDeviceInfoFromCurDevList(leaving);
        QCOMPARE(workflow->curDevList().size(), 2);
        QVERIFY(!workflow->curDevList().contains(leaving));
        QCOMPARE(count(QStringLiteral("A1")), 0);
        QCOMPARE(count(QStringLiteral("COM9")), 1);
        QCOMPARE(devices->hotBackupRelations().value(QStringLiteral("COM9")).size(), 1);

        // The card no longer reports its own backup port.
        emit devices->portRelationsRead(QStringLiteral("COM9"), {});
        QCOMPARE(count(QStringLiteral("COM9")), -1);
        QVERIFY(!project.backupMap().contains(QStringLiteral("COM9")));
    }
};

QTEST_MAIN(TestHotBackupGlue)
#include "test_hotbackupglue.moc"
