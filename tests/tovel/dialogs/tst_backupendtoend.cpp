/*
 * Takes a backup out of a simulated controller into a file and puts it back, working the window's
 * own modal dialogs. The set-up has a fixed order: folders and capability file, then the simulator
 * with a known backup image, then the window, and last a device made current in it. That image is
 * the reference for both directions: the saved file must equal it byte for byte, and the restore
 * must hand its header and sending-card part back to the simulator. As the dialogs block in nested
 * event loops, drive() presses their buttons from a timer.
 */
#include "browsebackupwidget.h"
#include "browserestorewidget.h"

#include "../shell/shellrig.h"

#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "hardwareinteractbase.h"
#include "simbackuparea.h"
#include "simcontroller.h"
#include "simtovelprofile.h"
#include "singleinstance.h"
#include "toveldefs.h"
#include "tovelmainwindow.h"

#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "testtime.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace Tovel;

// The plug-in window's backup and restore, stand-alone against the real
// device server and a simulated controller: the backup read from the
// controller is saved where the user says, and restored into it again.
class TestBackupEndToEnd : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Goes only with the test object, so the simulated controller is still there while
    // cleanupTestCase() deletes the window and asks the server to quit.
    std::unique_ptr<SimControllerThread> m_sim;
    TovelMainWindow *m_window = nullptr;
    QList<DeviceBaseInfo> m_devices;
    // Records what a restore writes. The simulator's thread fills it, so its lock has to be held
    // while the fields are read.
    std::shared_ptr<SimBackupState> m_area;
    // The sending-card bytes that went into the image, kept to compare with the stream the restore
    // writes.
    QByteArray m_send;
    QByteArray m_image;
    // Used only when the window's own tree has not filled the adapter's model in time.
    DeviceModelMap m_model;
    // The main window is handed the address of this object, so it is a member and not a local of
    // the set-up.
    DeviceSendCardAssociateBase m_selection;

    // Runs one modal step of the window; `step` is called from its loop
    // until it returns true. Gives up (closing every dialog) after a minute.
    void drive(const std::function<void()> &open, const std::function<bool()> &step, bool *done)
    {
        // open() comes back only when its dialog has closed. The timer fires inside the dialog's
        // nested loop, which is what lets step() reach the widgets meanwhile.
        QTimer poll;
        QElapsedTimer clock;
        clock.start();
        connect(&poll, &QTimer::timeout, this, [&] {
            // A tick may still come between the last step and the return of open(); nothing more
            // may be pressed then.
            if (*done)
                return;
            if (step()) {
                *done = true;
            } else if (clock.elapsed() > 60000) {
                // Closes the innermost dialog first and goes on outwards until open() can return.
                // The flag stays false, so the caller's check fails and the test does not hang.
                while (QWidget *modal = QApplication::activeModalWidget())
                    modal->close();
            }
        });
        poll.start(10);
        open();
        poll.stop();
    }

private slots:
    void initTestCase()
    {
        if (qgetenv("KIVO_NETNS") != "private")
            QSKIP("needs a private network namespace");
        // The temporary folder stays the isolated home's: one more level
        // below it would leave the programs' sockets no room.
        QVERIFY(m_dir.isValid());
        ShellRig::useFolders(m_dir.path());
        MainWindow::setServerStarterForTesting(nullptr);
        const int model = SimTovelProfile::modelId(SimTovelProfile::Model::Tr498);
        // The model id written here and the one given to the simulated controller below come from
        // the same variable; they have to agree for the device to be matched with this capability.
        QFile cap(m_dir.path() + QStringLiteral("/TovelRC/Devices/QS13X.xml"));
        QVERIFY(cap.open(QIODevice::WriteOnly));
        cap.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability>\n"
                                 "  <Version>4</Version>\n  <Name>QS13 X</Name>\n  <ModelID>%1</ModelID>\n"
                                 "</DeviceCapability>\n")
                      .arg(model)
                      .toUtf8());
        cap.close();
        // Message boxes get the answer 1 straight from the hook, so none of them waits for a click
        // that drive() does not make.
        CustomMegBox::setAnswerHook([](const QString &, const QString &) { return 1; });

        // In a thread of its own, as a controller is apart: the window's
        // painting (many times slower under the sanitizers) must not hold
        // its answers past the server's wait for them.
        m_sim = std::make_unique<SimControllerThread>();
        SimOptions options;
        options.udp = true;
        options.address = QHostAddress(QStringLiteral("127.0.0.2"));
        QVERIFY2(m_sim->start(options), qPrintable(m_sim->controller()->errorString()));
        m_sim->engine()->setCascade(1, quint16(model), 1024);
        SimTovelProfile::load(m_sim->engine(), 0, SimTovelProfile::Model::Tr498);
        m_send = QByteArray(1300, '\0');
        // Byte 0 is 5, byte 1 is 18, and byte 20 is 265, kept as 9. As 13 is odd, the pattern runs
        // through 256 different values before it repeats, so a piece shifted by fewer than 256
        // bytes is noticed.
        for (int i = 0; i < m_send.size(); ++i)
            m_send[i] = char(i * 13 + 5);
        // The further block of 40 equal bytes is in the image but not in the sending-card part, so
        // it must turn up in the saved file and stay out of the restored stream.
        m_image = SimBackupArea::makeImage(quint16(model), m_send, {{0x05000010, QByteArray(40, char(0x5C))}});
        m_area = SimBackupArea::install(m_sim->engine(), 0, m_image);

        m_window = ShellRig::startWindowWithDevices(this, &m_devices);
        QVERIFY(m_window);
        DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
        // The controller's parameters, read, made current in the window.
        const QString port = m_devices.first().getCommPortName();
        // The window's device tree fills the adapter's model; without it the
        // test reads the controller itself.
        if (!QTest::qWaitFor([adapter, port] { return !adapter->deviceModel().value(port).isEmpty(); }, TestTime::bound(10000)))
            adapter->initAdapterModel(m_model);
        DeviceSendCardParas *set = adapter->deviceModel().value(port).value(0);
        QVERIFY(set);
        set->m_bSelected = true;
        QList<DeviceSendCardParas *> announced;
        // Connected before the read is requested, so that a quick answer is not lost.
        connect(adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheived, this,
                [&announced](DeviceSendCardParas *read) { announced.append(read); });
        m_selection.m_pDeviceSendCardParas = set;
        QList<DeviceBaseInfo> ticked{set->m_deviceInfo};
        adapter->GetSendDeviceParasList(ticked, m_selection);
        QVERIFY(QTest::qWaitFor([&announced] { return !announced.isEmpty(); }, TestTime::bound(30000)));
        // The announcement of the read and the adapter's current device are waited for separately,
        // as the selection below needs the second one.
        QVERIFY(QTest::qWaitFor([adapter] { return adapter->currentDeviceParas() != nullptr; }, TestTime::bound(30000)));
        m_selection.m_pDeviceSendCardParas = adapter->currentDeviceParas();
        MainWindow *main = m_window->centralMainWindow();
        main->slot_CurrentDeviceChange(&m_selection);
        QVERIFY(main->currentParas());
        // Reads still under way in the setting thread have to end first, or they would mix with
        // the backup the test starts.
        QVERIFY(QTest::qWaitFor([adapter] { return !adapter->settingThread()->isBusy(); }, TestTime::bound(60000)));
    }

    void cleanupTestCase()
    {
        // The test sets the scale back itself, but a failed check returns before that line, so it
        // is done here again.
        HardwareInteractBase::setTimeScale(1.0);
        BrowseBackupWidget::setSaveFileChooser(nullptr);
        BrowseRestoreWidget::setOpenFileChooser(nullptr);
        CustomMegBox::setAnswerHook(nullptr);
        // Deleting a null window does nothing, so this also holds when the set-up ended before the
        // window was made.
        delete m_window;
        SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
    }

    void backupIsSavedAndRestored()
    {
        MainWindow *main = m_window->centralMainWindow();
        HardwareInteractBase::setTimeScale(TestTime::programScale(0.001));
        const QString target = m_dir.filePath(QStringLiteral("saved.pbk"));
        // Both choosers give the same path without opening a dialog, so the restore reads exactly
        // the file the backup has written.
        BrowseBackupWidget::setSaveFileChooser(
            [target](QWidget *, const QString &, const QString &, const QString &) { return target; });
        BrowseRestoreWidget::setOpenFileChooser([target](QWidget *, const QString &, const QString &) { return target; });

        // Backup: the window asks, opens the dialog, relays the texts; Save
        // once the dialog offers it.
        QStringList backupTexts;
        connect(main, &MainWindow::signal_updateBackupUI, this, [&](const QString &t) { backupTexts << t; });
        QString layerFile;
        bool saved = false;
        drive([main] { main->slot_backup(); },
              [&] {
                  auto *dialog = main->findChild<BrowseBackupWidget *>();
                  if (!dialog || !dialog->saveButton()->isEnabled())
                      return false;
                  // Read before the click, since saving ends the dialog that knows the name.
                  layerFile = dialog->backupFile();
                  QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
                  return true;
              },
              &saved);
        QVERIFY2(saved, qPrintable(backupTexts.join(QLatin1Char(' '))));
        QCOMPARE(backupTexts.last(), QStringLiteral("100"));
        QVERIFY(!layerFile.isEmpty());
        // The slash is part of the comparison, so that with /tmp as the temporary folder a path
        // under /tmpx would not pass.
        QVERIFY2(layerFile.startsWith(QDir::tempPath() + QLatin1Char('/')), qPrintable(layerFile));
        // Saving removes the device layer's own file; only the one the user chose is left.
        QVERIFY(!QFile::exists(layerFile));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), m_image);
        file.close();

        // Restore of the sending-card part from the saved file.
        QStringList restoreTexts;
        connect(main, &MainWindow::signal_updateRestoreUI, this, [&](const QString &t) { restoreTexts << t; });
        QString ending;
        int stage = 0;
        bool restored = false;
        drive([main] { main->slot_restore(); },
              [&] {
                  auto *dialog = main->findChild<BrowseRestoreWidget *>();
                  if (!dialog)
                      return false;
                  // Fetched anew on each poll: it is null before the progress dialog opens and
                  // again after it closes, and the last stage relies on that.
                  RestoreDialog *progress = dialog->progressDialog();
                  if (stage == 0) {
                      QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
                      QTest::mouseClick(dialog->modeButton(RestoreSendingCard), Qt::LeftButton, {},
                                        QPoint(8, dialog->modeButton(RestoreSendingCard)->height() / 2));
                      // The progress dialog's own loop runs this poll too.
                      QTimer::singleShot(0, dialog->restoreButton(), &QPushButton::click);
                      // The posted click runs after this handler has returned. Pressed directly,
                      // the button would hold the handler in the progress dialog's loop, and Qt
                      // does not fire a timer again while its handler is still running.
                      stage = 1;
                  } else if (stage == 1 && progress && progress->okButton()->isVisible()) {
                      // The closing text is copied before OK is pressed, as the progress dialog is
                      // gone afterwards.
                      ending = progress->statusLabel()->text();
                      stage = 2;
                      QTest::mouseClick(progress->okButton(), Qt::LeftButton);
                  } else if (stage == 2 && !progress) {
                      // The restore dialog stays open after its progress dialog, so it has to be
                      // closed for slot_restore() to return.
                      dialog->closeButton()->click();
                      return true;
                  }
                  return false;
              },
              &restored);
        // Set back before the first check below, since a failing check leaves the function at
        // once.
        HardwareInteractBase::setTimeScale(1.0);
        QVERIFY(restored);
        QCOMPARE(ending, QStringLiteral("还原完成"));
        QVERIFY(restoreTexts.contains(QStringLiteral("finish")));
        QCOMPARE(restoreTexts.last(), QStringLiteral("100"));
        // Written by the simulator's thread.
        QMutexLocker seen(&m_area->lock);
        QCOMPARE(m_area->restoreStarts, 1);
        QCOMPARE(m_area->restoredHeader, m_image.left(256));
        // The stream is the 1300 sending-card bytes followed by the first 64 of the image's last
        // 128 bytes, 1364 in all.
        QCOMPARE(m_area->restoredStream, m_send + m_image.mid(m_image.size() - 128, 64));
        QVERIFY(m_area->finishWritten);
    }
};

// Written out in place of QTEST_MAIN because the home folder has to be isolated before
// QApplication exists; what Qt sets up at its start would otherwise use the real one.
int main(int argc, char *argv[])
{
    ShellRig::isolateHome();
    QApplication app(argc, argv);
    TestBackupEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_backupendtoend.moc"
