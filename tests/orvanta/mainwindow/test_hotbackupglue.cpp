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
};

QTEST_MAIN(TestHotBackupGlue)
#include "test_hotbackupglue.moc"
