/*
 * Drives the plug-in's main window through its slots and signals and checks what comes out: the
 * processing dialog, message boxes, status line, trace file, configuration file and the signalling
 * files shared with the host. The tests share one window, the adapter singleton, the global
 * DEVICE_ISONLINE and a configuration file on disk, so each leaves that state fit for the next. Qt
 * Test runs the private slots in the order they are declared, and several tests lean on it: a
 * window or a saved file from one is the starting point of another. Device descriptions are
 * written before the first window is built. Sets that live on a test's stack must be withdrawn
 * from the window before the test returns, as the window keeps pointers to them.
 */
#include "orvantatestpaths.h"
#include "capabilityproperty.h"
#include "devicecapability.h"
#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "otherparas.h"
#include "toveldialogprocessing.h"
#include "comboboxex.h"
#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "mainbrowsewidget.h"
#include "mainstatusbar.h"
#include "maintoolbar.h"
#include "browsebackupwidget.h"
#include "browsedevicetreewidget.h"
#include "browsedevicewidget.h"
#include "browseviewwidget.h"
#include "shellrig.h"
#include "toolbuttons.h"
#include "toveldefs.h"
#include "tovelmainwindow.h"
#include "usertrace.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

using namespace Tovel;

namespace {
// Writes one device description, with extra going in verbatim before the closing tag. The folder
// must exist, since QFile creates none. A failed QVERIFY returns from this helper only: the test
// is marked as failed, but the caller goes on to its next line.
void writeCapability(const QString &path, double version, int model, const QString &name, const QString &extra = {})
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Ten significant digits keep 1.1000001 apart from 1.1 in the text. With the usual six both
    // would be written as "1.1", and the two nearly equal versions from initTestCase would no
    // longer test anything about near keys.
    f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability>\n"
                           "  <Version>%1</Version>\n  <Name>%2</Name>\n  <ModelID>%3</ModelID>\n%4"
                           "</DeviceCapability>\n")
                .arg(QString::number(version, 'g', 10), name)
                .arg(model)
                .arg(extra)
                .toUtf8());
}

// A file that cannot be opened reads as an empty string, the same as an empty file, so a caller
// that must tell the two apart has to ask for existence itself, as keepConfigFile does. The file
// is opened without text translation, which keeps the "\r\n" that the trace checks split and count
// by.
QString readFile(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// Builds an operation result as the adapter would report it. The defaults describe a quiet
// success, so res(tag, true) is a plain start and res(tag, false) a plain good end. A test that
// wants a box must pass quiet as false and give a reason.
ST_OperationRes res(enum_TagApply tag, bool running, bool success = true, bool quiet = true,
                    const QString &info = {}, bool detail = false)
{
    ST_OperationRes r;
    r.m_eTag = tag;
    r.m_bRunning = running;
    r.m_bSuccess = success;
    r.m_bQuiet = quiet;
    r.m_strMessage = info;
    r.m_bProgress = detail;
    return r;
}

DeviceBaseInfo device(const QString &port, int id, int model)
{
    DeviceBaseInfo d;
    d.setCommPortName(port);
    // The cast keeps eight bits, so only numbers from -128 to 127 arrive unchanged; 300 would turn
    // into 44. Tests that need a number out of range therefore put it into the configuration file
    // through writeConfigEntry and not through this helper.
    d.setDeviceID(static_cast<signed char>(id));
    d.setDevModelID(model);
    return d;
}
} // namespace

// The fixture for the whole run: one object serves all test functions, so its members carry over
// from one test to the next. A new test placed between two others has to leave the window shown,
// the current device cleared and DEVICE_ISONLINE true, or the ones after it start from something
// they don't expect.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Root of the folders handed to the plug-in, holding TovelRC/Devices and later TovelRC/Lang.
    // It is removed with the test object, after cleanupTestCase has deleted the window.
    QTemporaryDir m_dir;
    // Owned here through a bare pointer: makeWindow deletes the old window before it builds the
    // next, and cleanupTestCase deletes the last one.
    TovelMainWindow *m_window = nullptr;
    // Belongs to m_window and is fetched again with each new one. Pointers taken from it, such as
    // the processing dialog or the tool bar, must not be used after another makeWindow.
    MainWindow *m_main = nullptr;

    // Ends in a slash, because callers append the bare file name.
    QString devicesFolder() const { return m_dir.path() + QStringLiteral("/TovelRC/Devices/"); }
    // Reads the whole trace file anew at each call. It holds the lines of earlier tests as well,
    // so checks compare a count or text taken before a step with one taken after it and don't
    // expect an absolute number.
    QString traceText() const
    {
        return readFile(GUserDataLogUtilsMangerment::getInstance()->traceFilePath());
    }
    // Takes the last non-empty line and drops everything up to and including its first ']'. A line
    // "[prefix]operation=x" gives "operation=x", and a later ']' in the message stays. Without
    // lines, or without a ']', the result is empty.
    QString lastTrace() const
    {
        const QStringList lines = traceText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        return lines.isEmpty() ? QString() : lines.constLast().section(QLatin1Char(']'), 1);
    }
    // The old window is deleted before the new one is made, so that two windows do not react to
    // the same singletons at once. On the first call the pointer is null, which delete accepts. A
    // new window has not had its first language notification yet, which the refresh tests depend
    // on.
    void makeWindow(bool standAlone = false)
    {
        delete m_window;
        m_window = new TovelMainWindow({}, standAlone, nullptr);
        m_main = m_window->centralMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    // When the returned guard goes: the configuration file as it was, the
    // adapter's loaded sets emptied, online again, and a host exchange that
    // the test opened closed.
    static auto keepConfigFile(bool hostExchange = false)
    {
        // The path, the text and whether the file existed are captured by value, since the guard
        // runs long after this function has returned. Existence is kept apart from the text
        // because readFile gives an empty string for a missing file too. The caller has to hold
        // the guard in a named variable; a discarded one would run at once.
        const QString path = MainWindow::configFilePath();
        const bool existed = QFileInfo::exists(path);
        const QString before = readFile(path);
        return qScopeGuard([path, existed, before, hostExchange] {
            if (hostExchange)
                TovelConfig::writeTovelConfig(TovelConfig::getTovelConfigFilePath(),
                                              QStringLiteral("StopTovelDataSend"));
            DeviceDataAdapterForTovel::getInstance()->clearDeviceParasList();
            DEVICE_ISONLINE = true;
            QFile file(path);
            if (!existed)
                file.remove();
            else if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(before.toUtf8());
        });
    }
    // The file holding one entry: the groups, then device deviceId of model
    // 4355 on COM7.
    static bool writeConfigEntry(const QByteArray &groups, int deviceId)
    {
        // The groups and the number go in as given, so an entry may hold values that device()
        // could not carry, such as 300. The result is true only if the file opened and something
        // was written; QFile::write returns -1 on failure. The file is closed on return, so a
        // reader that comes next finds the whole entry.
        QFile file(MainWindow::configFilePath());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QObject>\n  <DeviceSendCardParas>\n    " + groups
                          + "\n    <DeviceBaseInfo>\n      <PortName>COM7</PortName>\n      <DeviceID>"
                          + QByteArray::number(deviceId)
                          + "</DeviceID>\n      <DeviceType>4355</DeviceType>\n    </DeviceBaseInfo>\n"
                            "  </DeviceSendCardParas>\n</QObject>\n")
            > 0;
    }

private slots:
    // Order matters here: the folders are set first, then the descriptions are written, and the
    // window is built last, because capabilitiesLoaded looks at its map with no reload in between.
    // The three model numbers serve later tests: 4355 for the configuration file, 24838 and 4359
    // for version failures, backup and the buttons.
    void initTestCase()
    {
        ShellRig::useFolders(m_dir.path());
        MainStatusBar::setStopIntervalMsForTesting(60000);
        QStandardPaths::setTestModeEnabled(true);
        writeCapability(devicesFolder() + QStringLiteral("a.xml"), 1.1, 4355, QStringLiteral("first"));
        // Has nearly the version of a.xml and the same model, so both fall on one key.
        // Case-insensitive order reads "a" before "B"; plain character order would put the capital
        // first and let "first" win. The name expected later, "second", therefore checks the
        // tolerance and the order together.
        writeCapability(devicesFolder() + QStringLiteral("B.xml"), 1.1000001, 4355, QStringLiteral("second"));
        writeCapability(devicesFolder() + QStringLiteral("c.XML"), 9.0, 4355, QStringLiteral("capitals"));
        writeCapability(devicesFolder() + QStringLiteral("d.xml"), 2.0, 24838, QStringLiteral("TR62 new"));
        writeCapability(devicesFolder() + QStringLiteral("e.xml"), 1.2, 24838, QStringLiteral("TR62 old"));
        // The one description of model 4359, with both monitor values off.
        // selectionAndVersionFailure expects the threshold button to be hidden for it, and the
        // backup question shows its name.
        writeCapability(devicesFolder() + QStringLiteral("f.xml"), 1.5, 4359, QStringLiteral("backup model"),
                        QStringLiteral("  <MonitorProperty>\n    <Temperature>false</Temperature>\n"
                                       "    <Voltage>false</Voltage>\n  </MonitorProperty>\n"));
        DEVICE_ISONLINE = true;
        makeWindow();
    }

    // Deletes the window while the QApplication made in main is still alive, which widgets need.
    void cleanupTestCase()
    {
        delete m_window;
    }

    void capabilitiesLoaded()
    {
        const CapabilityMap &map = m_main->capabilityMap();
        QStringList order;
        // QMap iterates in key order, so the list also pins the sorting: version first, then
        // model, which is why 1.2/24838 stands before 1.5/4359. The version is printed with six
        // digits, so a key of 1.1 or 1.1000001 would both appear as "1.1".
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            order << QStringLiteral("%1/%2/%3").arg(it.key().m_dVersion).arg(it.key().m_iModelID).arg(it.value()->Name);
        // The later file in case-insensitive order wins; ".XML" is not read.
        QCOMPARE(order, (QStringList{"1.1/4355/second", "1.2/24838/TR62 old", "1.5/4359/backup model",
                                     "2/24838/TR62 new"}));
        QCOMPARE(m_main->getMainToolBar()->height(), 70);
    }

    // Takes the window through failure, several kinds of failure without an offer, success and no
    // device. The sets live on the stack and the window remembers their addresses, so the end must
    // clear both: slot_CurrentDeviceChange with an empty selection drops the current set, and
    // slotCurrentDeviceChangeFailed(nullptr) drops the last one.
    void selectionAndVersionFailure()
    {
        DeviceSendCardParas paras(device(QStringLiteral("COM1"), 0, 24838), true);
        // The first entry of the map is 1.1 for model 4355, not one of this device's model 24838.
        // The version expected below still comes from the descriptions of 24838, so it is looked
        // up by the device's model and not read from the capability attached here.
        paras.m_pCapability = m_main->capabilityMap().first();
        paras.m_bVersionMatched = false;
        DeviceSendCardAssociateBase selection;
        selection.m_pDeviceSendCardParas = &paras;
        QSignalSpy version(m_main, &MainWindow::signal_versionError);
        m_main->slotCurrentDeviceChangeFailed(&selection);
        QCOMPARE(version.count(), 1);
        // One version: the lowest description (1.2), raised to the lowest the
        // plug-in supports for the model (1.7).
        const QList<qreal> list = version.at(0).at(0).value<QList<qreal>>();
        // The expected value takes the way through float on purpose: 1.7f widened to double is
        // about 1.70000005, which is not equal to the double 1.7, and the list elements are
        // compared exactly. The 1.5 checked further down has an exact binary form, so it needs no
        // such cast.
        QCOMPARE(list, (QList<qreal>{double(1.7f)}));
        QCOMPARE(version.at(0).at(1).toBool(), false);
        MainBrowseWidget *browse = m_main->getMainBrowseWidget();
        QVERIFY(browse->tipFrame()->isVisible());
        QCOMPARE(browse->versionLabel()->text(), QStringLiteral("V1.7或以上版本。"));
        QVERIFY(browse->upgradeLink()->isVisible());
        QCOMPARE(m_main->lastParas(), &paras);
        QVERIFY(!m_main->deviceReady());

        // A model outside the table: its lowest description, never "V0".
        DeviceSendCardParas other(device(QStringLiteral("COM1"), 1, 4359), true);
        other.m_bVersionMatched = false;
        selection.m_pDeviceSendCardParas = &other;
        m_main->slotCurrentDeviceChangeFailed(&selection);
        QCOMPARE(version.last().at(0).value<QList<qreal>>(), QList<qreal>{1.5});
        QCOMPARE(browse->versionLabel()->text(), QStringLiteral("V1.5或以上版本。"));

        // Where an upgrade cannot help, none is offered: a model without
        // description, a description without program list.
        DeviceSendCardParas unknown(device(QStringLiteral("COM1"), 2, 4097), true);
        unknown.m_bVersionMatched = false;
        // No description exists for 4097, so there is no version to name: the list in the signal
        // is empty, and the text must identify the device by its model number instead.
        unknown.m_strUndescribedVersion = QStringLiteral("3.2");
        selection.m_pDeviceSendCardParas = &unknown;
        m_main->slotCurrentDeviceChangeFailed(&selection);
        QVERIFY(version.last().at(0).value<QList<qreal>>().isEmpty());
        QCOMPARE(version.last().at(1).toBool(), false);
        QVERIFY(browse->upgradeLink()->isHidden());
        QVERIFY(browse->descriptionLabel()->text().contains(QStringLiteral("4097")));
        DeviceSendCardParas bare(device(QStringLiteral("COM1"), 3, 4359), true);
        bare.m_eDescriptionGap = DeviceSendCardParas::DescriptionGap::NoProgramList;
        bare.m_strUndescribedVersion = QStringLiteral("4");
        // Here a description does exist, 1.5 for this model, and the device reports 4. The gap set
        // above is what withholds the offer, so the version label is hidden as well and the text
        // names the device by its description.
        bare.m_pCapability = m_main->capabilityMap().value(ST_DeviceCabiltyKey{1.5, 4359});
        selection.m_pDeviceSendCardParas = &bare;
        m_main->slotCurrentDeviceChangeFailed(&selection);
        QCOMPARE(version.last().at(1).toBool(), false);
        QVERIFY(browse->tipFrame()->isVisible());
        QVERIFY(browse->upgradeLink()->isHidden());
        QVERIFY(browse->versionLabel()->isHidden());
        QVERIFY(browse->descriptionLabel()->text().contains(QStringLiteral("backup model")));
        // Back to the device that failed before, with the tip still on screen from the last
        // failure. Success has to take the tip away and not merely leave it hidden.
        selection.m_pDeviceSendCardParas = &other;

        // Success: the 4359 capability shows backup, hides the threshold button.
        other.m_pCapability = m_main->capabilityMap().value(ST_DeviceCabiltyKey{1.5, 4359});
        // QMap::value gives a null pointer for a missing key, so this stops the test here when the
        // description was not loaded and not at some later, less telling check.
        QVERIFY(other.m_pCapability);
        m_main->slot_CurrentDeviceChange(&selection);
        QVERIFY(m_main->deviceReady());
        QCOMPARE(version.last().at(1).toBool(), true);
        QVERIFY(m_main->getMainBrowseWidget()->tipFrame()->isHidden());
        QVERIFY(m_main->getMainToolBar()->backupButton()->isVisible());
        QVERIFY(m_main->getMainToolBar()->thresholdButton()->isHidden());
        selection.m_pDeviceSendCardParas = nullptr;
        m_main->slot_CurrentDeviceChange(&selection);
        QVERIFY(!m_main->currentParas());
        m_main->slotCurrentDeviceChangeFailed(nullptr);
        QVERIFY(!m_main->lastParas());
    }

    void noCurrentDeviceReleasesTheSet()
    {
        // The tree announces a device, then that there is none; the set
        // it announced is freed afterwards.
        auto *tree = m_main->findChild<BrowseDeviceTreeWidget *>();
        QVERIFY(tree);
        auto *paras = new DeviceSendCardParas(device(QStringLiteral("COM2"), 0, 4359), true);
        DeviceSendCardAssociateBase selection;
        selection.m_pDeviceSendCardParas = paras;
        tree->deviceCurRefresh(&selection);
        QCOMPARE(m_main->currentParas(), paras);
        QCOMPARE(m_main->lastParas(), paras);
        // One empty announcement must clear both the current and the last set, without the
        // separate failure call that selectionAndVersionFailure uses. The set is deleted before
        // the checks, which compare pointers with null and do not follow them.
        tree->deviceCurRefresh(nullptr);
        delete paras;
        QVERIFY(!m_main->currentParas());
        QVERIFY(!m_main->lastParas());
        QVERIFY(!m_main->deviceReady());
    }

    // A page's change that the adapter cannot send: the status bar says why,
    // without a box, and the group keeps the device's value.
    void refusedSettingToldInTheStatusBar()
    {
        QStringList boxes;
        // The hook stands in for the box: it collects the text and answers 1. It captures a local
        // list by reference, so it has to be taken out again before that list goes out of scope.
        CustomMegBox::setAnswerHook([&boxes](const QString &, const QString &text) {
            boxes.append(text);
            return 1;
        });
        DeviceSendCardParas paras(device(QStringLiteral("COM1"), 0, 4355), false);
        paras.m_pAudioParas->setAudioOpen(true);
        QVERIFY(!paras.m_pAudioParas->getAudioOpen());
        LabelEx *line = m_main->getMainStatusBar()->labelStatusBarMsg();
        const QString why = IDeviceDataAdapter::refusalText(IDeviceDataAdapter::Refusal::NoCurrentDevice);
        // The message may arrive through the event loop, hence the wait. Only the end of the line
        // is compared, since text may stand before it. The word for failure goes through
        // MainWindow::tr, so the check follows the language loaded at the time.
        QTRY_VERIFY2(line->text().endsWith(QStringLiteral("-") + MainWindow::tr("失败") + QStringLiteral("-") + why),
                     qPrintable(line->text()));
        QVERIFY(line->styleSheet().contains(QStringLiteral("#f04646")));
        QVERIFY(boxes.isEmpty());
        CustomMegBox::setAnswerHook(nullptr);
    }

    void hiddenStartShowsRefreshOnlyWhenShown_data()
    {
        QTest::addColumn<bool>("endsBeforeShown");
        QTest::newRow("read still running when shown") << false;
        QTest::newRow("read ended before") << true;
    }

    // The host's preload: a hidden window shows no modal dialog over the
    // host; the refresh shows when the window is shown, unless it has ended.
    void hiddenStartShowsRefreshOnlyWhenShown()
    {
        QFETCH(bool, endsBeforeShown);
        // Each row needs a window of its own, because only the first language notification brings
        // up the refresh dialog. On a used window the dialog would stay away for the wrong reason.
        makeWindow();
        m_window->hide();
        QTRY_VERIFY(m_window->isHidden());
        // A minute, so that the deadline cannot end the refresh while the test runs; the row with
        // the read still running expects the dialog to be there once the window is shown. The
        // setting is static and outlives this window, so the next test sets its own.
        MainWindow::setRefreshDeadlineMsForTesting(60000);
        m_main->slot_languageChanged(QStringLiteral("中文(zh-cn)"));
        Dialog_Processing *dialog = m_main->processingDialog();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->text(), QStringLiteral("正在刷新设备，请稍候。"));
        IDeviceDataAdapter *adapter = DeviceDataAdapterForTovel::getInstance();
        // The devices are known: the refresh has ended.
        if (endsBeforeShown)
            emit adapter->sig_completeConnectAllControllerUpdate({});
        m_window->showWindowMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QCOMPARE(dialog->isVisible(), !endsBeforeShown);
        // In the first row this ends the refresh and must hide the dialog. In the second it is a
        // repeated end after the window was shown, which must not bring the dialog up.
        emit adapter->sig_completeConnectAllControllerUpdate({});
        QVERIFY(!dialog->isVisible());
        // A fresh window for the checks that follow.
        makeWindow();
    }

    // Depends on the unused window that the previous test leaves behind. Nothing reports the
    // devices here, so the 200 ms deadline alone has to close the dialog; the 3 seconds only leave
    // room for a slow machine.
    void firstLanguageShowsRefreshUntilDeadline()
    {
        MainWindow::setRefreshDeadlineMsForTesting(200);
        m_main->slot_languageChanged(QStringLiteral("中文(zh-cn)"));
        Dialog_Processing *dialog = m_main->processingDialog();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->text(), QStringLiteral("正在刷新设备，请稍候。"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 3000);
        // Only the first notification shows it.
        m_main->slot_languageChanged(QStringLiteral("中文(zh-cn)"));
        QVERIFY(!dialog->isVisible());
    }

    // Feeds results in the order an adapter sends them and watches the dialog, the trace, the
    // status signal and the boxes. A start is traced with its running text; an end as title,
    // outcome and reason joined by '-', as in "设置颜色-失败-超时". Each part ends its operation, so the
    // next begins with the dialog hidden.
    void applyResultSequences()
    {
        Dialog_Processing *dialog = m_main->processingDialog();
        QVERIFY(dialog);
        QSignalSpy status(GUserDataLogUtils::getInstance(), &GUserDataLogUtils::sigUserDataResultLogOut);

        m_main->slot_NotifyCompletedApply(res(TagApply_Color, true));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->text(), QStringLiteral("正在设置颜色，请稍候。"));
        QCOMPARE(lastTrace(), QStringLiteral("operation=正在设置颜色 remarks= modular="));
        m_main->slot_NotifyCompletedApply(res(TagApply_Color, false));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(lastTrace(), QStringLiteral("operation=设置颜色-成功 remarks= modular="));

        // A time-out: box, failure trace, status line in the failure colour.
        m_main->slot_NotifyCompletedApply(res(TagApply_Color, true));
        // Must come before the slot call. The result is not quiet, so a modal box opens inside the
        // call, and the answer has to be waiting for it or the call would not come back.
        ShellRig::answerNextModal(true);
        m_main->slot_NotifyCompletedApply(res(TagApply_Color, false, false, false, QStringLiteral("超时")));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(lastTrace(), QStringLiteral("operation=设置颜色-失败-超时 remarks= modular="));
        // The second argument of this signal marks a failure, so true is expected here and in the
        // tests where a save or a configuration entry is refused.
        QCOMPARE(status.last().at(1).toBool(), true);
        LabelEx *line = m_main->getMainStatusBar()->labelStatusBarMsg();
        QVERIFY(line->text().endsWith(QStringLiteral("设置颜色-失败-超时")));
        QVERIFY(line->styleSheet().contains(QStringLiteral("#f04646")));

        // Tag 8 start hides the dialog; quiet, no box.
        m_main->slot_NotifyCompletedApply(res(TagApply_Color, true));
        m_main->slot_NotifyCompletedApply(res(TagApply_Threshold, true));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(lastTrace(), QStringLiteral("operation=正在设置监控阈值 remarks= modular="));

        // Firmware detail while the dialog is up.
        m_main->slot_NotifyCompletedApply(res(TagApply_Update, true));
        QVERIFY(dialog->isVisible());
        // Counted before and after the progress message: it changes the dialog's text but adds no
        // trace line. Otherwise each new percentage of an update would fill the log.
        const int lines = traceText().count(QStringLiteral("\r\n"));
        m_main->slot_NotifyCompletedApply(
            res(TagApply_Update, true, true, true, QStringLiteral("正在升级 当前更新进度： 40%"), true));
        QCOMPARE(dialog->text(), QStringLiteral(" 正在升级 ，当前更新进度： 40%，请稍候。"));
        QVERIFY(dialog->closeButton()->isVisible());
        QCOMPARE(traceText().count(QStringLiteral("\r\n")), lines);
        // Ending it hides the dialog (every end does).
        m_main->slot_NotifyCompletedApply(res(TagApply_Update, false, false));
        QVERIFY(!dialog->isVisible());

        // Restore failure reaches the restore dialog as "-1"; backup progress as its text.
        QSignalSpy restore(m_main, &MainWindow::signal_updateRestoreUI);
        QSignalSpy backup(m_main, &MainWindow::signal_updateBackupUI);
        // A restore that ends well sends nothing to the restore dialog, and only the failure after
        // it does. The counts of 0 and then 1 keep the two apart.
        m_main->slot_NotifyCompletedApply(res(TagApply_RestoreConfig, false, true));
        QCOMPARE(restore.count(), 0);
        m_main->slot_NotifyCompletedApply(res(TagApply_RestoreConfig, false, false));
        QCOMPARE(restore.count(), 1);
        QCOMPARE(restore.at(0).at(0).toString(), QStringLiteral("-1"));
        m_main->slot_NotifyCompletedApply(res(TagApply_OneKeyBackup, true, true, true, QStringLiteral("30")));
        QCOMPARE(backup.at(0).at(0).toString(), QStringLiteral("30"));
        // Their failures with a reason show no box over the dialog.
        QStringList boxes;
        CustomMegBox::setAnswerHook([&boxes](const QString &, const QString &text) {
            boxes.append(text);
            return 1;
        });
        // Three failures, each with a reason and not quiet, but one box: backup and restore report
        // "-1" to their own dialogs, and only the volume failure shows one. That third result also
        // proves that the hook was in place and would have caught the other two.
        m_main->slot_NotifyCompletedApply(res(TagApply_OneKeyBackup, false, false, false, QStringLiteral("接收卡不存在")));
        m_main->slot_NotifyCompletedApply(res(TagApply_RestoreConfig, false, false, false, QStringLiteral("文件校验出错")));
        m_main->slot_NotifyCompletedApply(res(TagApply_Volume, false, false, false, QStringLiteral("超时")));
        CustomMegBox::setAnswerHook(nullptr);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(backup.last().at(0).toString(), QStringLiteral("-1"));
        QCOMPARE(restore.last().at(0).toString(), QStringLiteral("-1"));

        // Tags without a title change nothing.
        const QString before = traceText();
        m_main->slot_NotifyCompletedApply(res(TagApply_TovelData, true));
        m_main->slot_NotifyCompletedApply(res(TagApply_None, false));
        QCOMPARE(traceText(), before);
        QVERIFY(!dialog->isVisible());
    }

    // The box at an operation's end: a failure carries the warning icon, a
    // success the information icon; its text is the title, the reason and "...".
    void applyEndingCarriesItsIcon_data()
    {
        // The tag travels as an int, which needs no metatype registration, and is cast back in the
        // test. The expected text is the icon's name, a space and the box's text: title "设置颜色",
        // reason "超时" and "..." give "warning 设置颜色超时...". The threshold rows get their box from a
        // result that still says running, unlike the colour rows.
        QTest::addColumn<int>("tag");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shown");
        QTest::newRow("colour timed out") << int(TagApply_Color) << false << false << QStringLiteral("超时")
                                          << QStringLiteral("warning 设置颜色超时...");
        QTest::newRow("colour, device gone") << int(TagApply_Color) << false << false << QStringLiteral("设备未连接")
                                             << QStringLiteral("warning 设置颜色设备未连接...");
        QTest::newRow("colour set") << int(TagApply_Color) << false << true << QStringLiteral("成功")
                                    << QStringLiteral("information 设置颜色成功...");
        QTest::newRow("threshold refused at its start")
            << int(TagApply_Threshold) << true << false << QStringLiteral("超时")
            << QStringLiteral("warning 设置监控阈值超时...");
        QTest::newRow("threshold told at its start") << int(TagApply_Threshold) << true << true
                                                     << QStringLiteral("完成") << QStringLiteral("information 设置监控阈值完成...");
    }

    void applyEndingCarriesItsIcon()
    {
        QFETCH(int, tag);
        QFETCH(bool, running);
        QFETCH(bool, success);
        QFETCH(QString, reason);
        QFETCH(QString, shown);
        const auto apply = enum_TagApply(tag);
        m_main->slot_NotifyCompletedApply(res(apply, true)); // the progress dialog is up
        QStringList boxes;
        // This hook receives the whole box, kind included, where the answer hook in the tests
        // above gets only texts. The returned 1 is the answer given for the user.
        CustomMegBox::setShownBoxHook([&boxes](const CustomMegBox::ShownBox &box) {
            const char *icon = box.kind == CustomMegBox::BoxKind::Warning       ? "warning"
                               : box.kind == CustomMegBox::BoxKind::Information ? "information"
                                                                                 : "other";
            boxes << QString::fromLatin1(icon) + QLatin1Char(' ') + box.text;
            return 1;
        });
        // A scope guard, because a failing QCOMPARE returns from the function at once; the hook
        // would otherwise stay installed with a reference to a list that is gone.
        const auto restore = qScopeGuard([] { CustomMegBox::setShownBoxHook({}); });
        m_main->slot_NotifyCompletedApply(res(apply, running, success, false, reason));
        QCOMPARE(boxes, QStringList{shown});
        // The threshold rows told their result at a start, so the operation is still open. A quiet
        // success ends it before the next row.
        if (running)
            m_main->slot_NotifyCompletedApply(res(apply, false));
    }

    // While the window is minimised a start still sets the dialog's text but must not show it. The
    // dialog is then shown by hand to check the other half: a further start takes down one that is
    // already up. The window is restored at the end for the tests that follow.
    void applyWhileMinimised()
    {
        Dialog_Processing *dialog = m_main->processingDialog();
        m_window->showMinimized();
        QTRY_VERIFY(m_window->isMinimized());
        m_main->slot_NotifyCompletedApply(res(TagApply_Volume, true));
        QCOMPARE(dialog->text(), QStringLiteral("正在调节音量，请稍候。"));
        QVERIFY(!dialog->isVisible());
        dialog->show();
        m_main->slot_NotifyCompletedApply(res(TagApply_Save, true));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->text(), QStringLiteral("参数正在固化到硬件，请稍候。"));
        m_main->slot_NotifyCompletedApply(res(TagApply_Save, false));
        m_window->showWindowMaximized();
        QTRY_VERIFY(!m_window->isMinimized());
    }

    void languageBoxAndReplay()
    {
        QTemporaryDir lang;
        QCOMPARE(TovelMainWindow::loadLanguageFile(lang.path() + QStringLiteral("/missing")), QStringList());
        // Opening the temporary QFile for writing creates an empty file, closed again at the end
        // of the statement. Empty files are enough, because the list is built from their names.
        QFile(lang.path() + QStringLiteral("/Tovel_zh_CN.qm")).open(QIODevice::WriteOnly);
        QCOMPARE(TovelMainWindow::loadLanguageFile(lang.path()), QStringList{QStringLiteral("中文(zh-cn)")});
        QFile(lang.path() + QStringLiteral("/Tovel_en.qm")).open(QIODevice::WriteOnly);
        // A name that starts with a dot and has another prefix still counts, so the language comes
        // from the part after the underscore. The expected order is not that of the file names
        // either: sorted by name, Tovel_zh_CN.qm would come last and not first.
        QFile(lang.path() + QStringLiteral("/.hidden_fr.qm")).open(QIODevice::WriteOnly);
        QFile(lang.path() + QStringLiteral("/Tovel_ru.qm")).open(QIODevice::WriteOnly);
        QCOMPARE(TovelMainWindow::loadLanguageFile(lang.path()),
                 (QStringList{QStringLiteral("中文(zh-cn)"), QStringLiteral("English(en)"), QStringLiteral("français(fr)"),
                              QStringLiteral("русский(ru)")}));

        // The real English file beside the program.
        const QString langDir = m_dir.path() + QStringLiteral("/TovelRC/Lang/");
        QDir().mkpath(langDir);
        QVERIFY(QFile::copy(QString(ORVANTA_BIN_DIR + QStringLiteral("/TovelRC/Lang/Tovel_en.qm")), langDir + QStringLiteral("Tovel_en.qm")));
        // Three names are offered and two taken: "klingon" is unknown and left out of the box.
        // English therefore has index 1, which is checked after the change.
        m_window->createLanguageMenus({QStringLiteral("中文(zh-cn)"), QStringLiteral("English(en)"),
                                       QStringLiteral("klingon")});
        QCOMPARE(m_window->languageBox()->count(), 2);

        // Leaves an operation running, so that the window has a last result to show again when the
        // language changes. The trace must grow and the dialog must be up after the change, though
        // no new result came in.
        m_main->slot_NotifyCompletedApply(res(TagApply_Color, true));
        const int lines = traceText().count(QStringLiteral("\r\n"));
        QSignalSpy written(m_window, &TovelMainWindow::signal_notifyWriteLanguageIni);
        m_window->slot_languageChanged(QStringLiteral("English(en)"));
        QCOMPARE(m_main->currentLanguage(), QStringLiteral("English(en)"));
        QCOMPARE(m_window->languageBox()->currentIndex(), 1);
        QCOMPARE(written.count(), 1);
        QCOMPARE(written.at(0).at(0).toString(), QStringLiteral("English(en)"));
        // The last result is shown again in the new language.
        QVERIFY(traceText().count(QStringLiteral("\r\n")) > lines);
        QVERIFY(m_main->processingDialog()->isVisible());
        QCOMPARE(m_main->getMainToolBar()->saveButton()->strDownText(), QStringLiteral("Save"));
        QCOMPARE(qtCancelText(), QStringLiteral("Cancel"));
        m_main->slot_NotifyCompletedApply(res(TagApply_Color, false));
        // The same language again does nothing.
        m_window->slot_languageChanged(QStringLiteral("English(en)"));
        QCOMPARE(written.count(), 1);
        // Outside the table: English stands.
        m_main->slot_languageChanged(QStringLiteral("klingon"));
        // Called on the inner window directly, past the language box. The unknown name is kept as
        // the current language while the English texts stay, so the stored name alone does not
        // tell which texts are on screen.
        QCOMPARE(m_main->currentLanguage(), QStringLiteral("klingon"));
        // Without its file a language is not taken; with it, Chinese comes back.
        m_main->slot_languageChanged(QStringLiteral("中文(zh-cn)"));
        QCOMPARE(m_main->currentLanguage(), QStringLiteral("klingon"));
        QVERIFY(QFile::copy(QString(ORVANTA_BIN_DIR + QStringLiteral("/TovelRC/Lang/Tovel_zh_CN.qm")),
                            langDir + QStringLiteral("Tovel_zh_CN.qm")));
        // The same call as the refused one a few lines up; only the file beside it is new. The
        // refusal must leave nothing behind that stops a later attempt.
        m_main->slot_languageChanged(QStringLiteral("中文(zh-cn)"));
        QCOMPARE(m_main->getMainToolBar()->saveButton()->strDownText(), QStringLiteral("保存"));
        // Qt's own buttons follow the plug-in's language.
        if (QFileInfo::exists(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_zh_CN.qm")))
            QCOMPARE(qtCancelText(), QStringLiteral("取消"));
    }

    // Builds a new box each time, because the standard button gets its text when it is made and so
    // shows the translation in force now. It stands among the slots, but Qt Test runs only those
    // that return void and take no arguments, so it is not run as a test.
    static QString qtCancelText()
    {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    }

    // Each call flips the device pane between its narrow width of 18 and its open width of 340.
    // The number of calls is even, so the pane ends as open as it began.
    void shrinkFlagsAlternate()
    {
        MainBrowseWidget *browse = m_main->getMainBrowseWidget();
        m_main->slot_leftShrink();
        QCOMPARE(browse->deviceFrame()->width(), 18);
        m_main->slot_leftShrink();
        QCOMPARE(browse->deviceFrame()->width(), 340);
        m_main->slot_leftShrink();
        QCOMPARE(browse->deviceFrame()->width(), 18);
        m_main->slot_leftShrink();
    }

    // Saves offline sets, counts what reached the file and reads it back. It leaves the
    // configuration file with the entries for COM7 and COM8 on purpose: configFileSaveFails needs
    // a file to move aside, and hostRequests expects two entries of model 4355.
    void configFileSaves()
    {
        DEVICE_ISONLINE = false;
        DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
        adapter->setOffLineDeviceList({device(QStringLiteral("COM7"), 0, 4355)});
        DeviceSendCardParas *offline = adapter->getOfflineDeviveParas();
        QVERIFY(offline);
        auto *source = new InputSourceParam;
        source->setSourceType(16);
        auto *edid = new InputSourceEDIDParam;
        edid->setSourceType(16);
        // The map key and the record's own source type are both 16, for the source and for its
        // timing. The records are handed over to the offline set's maps, and the test does not
        // delete them.
        source->m_mapEDID.insert(enumVideoSource(16), edid);
        offline->m_pInputParas->m_mapInputSource.insert(enumVideoSource(16), source);
        DeviceSendCardAssociateBase selection;
        selection.m_pDeviceSendCardParas = offline;
        m_main->slot_CurrentDeviceChange(&selection);

        QSignalSpy saved(m_main, &MainWindow::signal_isSaveFile);
        m_main->slot_saveMainForm();
        // Saved twice without a change between: the second save must replace the device's entry
        // and not append another. The counts of exactly 1 below, for the entry, its source and its
        // picture group, check just that.
        m_main->slot_saveMainForm();
        QCOMPARE(saved.count(), 2);
        QCOMPARE(saved.last().at(0).toBool(), true);
        QCOMPARE(lastTrace(), QStringLiteral("operation=文件保存成功 remarks= modular="));
        QString text = readFile(MainWindow::configFilePath());
        QCOMPARE(text.count(QStringLiteral("<DeviceSendCardParas>")), 1);
        QCOMPARE(text.count(QStringLiteral("<InputSourceParam>")), 1);
        QCOMPARE(text.count(QStringLiteral("<MosaicParas>")), 1);
        // These odd spellings are the element names in the file. Correcting one in the code would
        // fail here, and files saved earlier would no longer match.
        for (const char *name : {"ValHFrontProch", "PIPCropDisabl", "MirroVal1_3", "m_iWindowWidth", "PortName"})
            QVERIFY2(text.contains(QStringLiteral("<%1>").arg(QLatin1String(name))), name);
        // The adapter's own set stays with the adapter.
        QVERIFY(offline->parent() == nullptr || offline->parent() == adapter);

        // Another device: a second entry, the first kept.
        DeviceSendCardParas second(device(QStringLiteral("COM8"), 2, 4355), true);
        adapter->setOffLineDeviceList({device(QStringLiteral("COM8"), 2, 4355)});
        selection.m_pDeviceSendCardParas = adapter->getOfflineDeviveParas();
        m_main->slot_CurrentDeviceChange(&selection);
        m_main->slot_saveMainForm();
        text = readFile(MainWindow::configFilePath());
        QCOMPARE(text.count(QStringLiteral("<DeviceSendCardParas>")), 2);
        QVERIFY(text.contains(QStringLiteral("COM7")) && text.contains(QStringLiteral("COM8")));

        // The offline reload finds the second device's entry although it is not first.
        adapter->clearDeviceParasList();
        // The file holds two entries and the adapter's offline device is COM8, so the reload must
        // load one set and skip the entry for COM7. A host request works differently and takes the
        // entries by model.
        m_main->deserializeSendCardParas(false);
        QCOMPARE(adapter->getofflineSendCardParasList().size(), 1);
        QCOMPARE(adapter->getofflineSendCardParasList().first()->m_deviceInfo.getCommPortName(), QStringLiteral("COM8"));
        adapter->clearDeviceParasList();

        // No current device: refused, reported as failure.
        selection.m_pDeviceSendCardParas = nullptr;
        m_main->slot_CurrentDeviceChange(&selection);
        m_main->slot_saveMainForm();
        QCOMPARE(m_main->getMainStatusBar()->labelStatusBarMsg()->text(), QStringLiteral("没有可保存的设备"));
        DEVICE_ISONLINE = true;
    }

    void configFileSaveFails()
    {
        DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
        DeviceSendCardAssociateBase selection;
        selection.m_pDeviceSendCardParas = adapter->getOfflineDeviveParas();
        m_main->slot_CurrentDeviceChange(&selection);
        const QString path = MainWindow::configFilePath();
        const QString keep = path + QStringLiteral(".keep");
        // The file has to be moved before the folder can take its place, as a folder cannot be
        // made where a file stands. The rename also requires that the previous test has saved a
        // file.
        QVERIFY(QFile::rename(path, keep));
        QVERIFY(QDir().mkpath(path)); // a folder where the file belongs
        QSignalSpy status(GUserDataLogUtils::getInstance(), &GUserDataLogUtils::sigUserDataResultLogOut);
        QSignalSpy saved(m_main, &MainWindow::signal_isSaveFile);
        m_main->slot_saveMainForm();
        QCOMPARE(saved.last().at(0).toBool(), false);
        // Why, too: a folder stands where the file belongs.
        const QString told = status.last().at(0).toString();
        QVERIFY2(told.startsWith(QStringLiteral("文件保存失败：")), qPrintable(told));
        QVERIFY2(told.contains(QDir::toNativeSeparators(path)) && told.contains(QStringLiteral("不是普通文件")),
                 qPrintable(told));
        QCOMPARE(status.last().at(1).toBool(), true);
        // The folder has to go first, because QFile::rename refuses a target that exists. Later
        // tests need the saved entries back.
        QVERIFY(QDir(path).removeRecursively());
        QVERIFY(QFile::rename(keep, path));
    }

    // A configuration file that nests an input source inside another: each
    // source is read as its own with its own timings, and the reload and
    // the save free every record once.
    void nestedInputSourcesInConfigFile()
    {
        const QString path = MainWindow::configFilePath();
        const auto restore = keepConfigFile();
        // Source 32 lies inside source 16, and each has one timing, 1280 and 1920 wide. Read
        // correctly they end up side by side in one map, each with its own timing only. The entry
        // names COM7, device 0 and model 4355, the same as the offline device set below, so the
        // reload takes it.
        const QByteArray nested =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QObject>\n  <DeviceSendCardParas>\n    <inputParas>\n"
            "      <SourceType>16</SourceType>\n      <InputSourceParam>\n        <SourceType>16</SourceType>\n"
            "        <InputSourceEDIDParam>\n          <ValWidth>1920</ValWidth>\n          <SourceType>16</SourceType>\n"
            "        </InputSourceEDIDParam>\n        <InputSourceParam>\n          <SourceType>32</SourceType>\n"
            "          <InputSourceEDIDParam>\n            <ValWidth>1280</ValWidth>\n"
            "            <SourceType>32</SourceType>\n          </InputSourceEDIDParam>\n        </InputSourceParam>\n"
            "      </InputSourceParam>\n    </inputParas>\n    <DeviceBaseInfo>\n      <PortName>COM7</PortName>\n"
            "      <DeviceID>0</DeviceID>\n      <DeviceType>4355</DeviceType>\n    </DeviceBaseInfo>\n"
            "  </DeviceSendCardParas>\n</QObject>\n";
        auto writeNested = [&path, &nested] {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(nested);
        };
        DEVICE_ISONLINE = false;
        DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
        adapter->setOffLineDeviceList({device(QStringLiteral("COM7"), 0, 4355)});
        QVERIFY(adapter->getOfflineDeviveParas());
        DeviceSendCardAssociateBase selection;
        selection.m_pDeviceSendCardParas = adapter->getOfflineDeviveParas();
        m_main->slot_CurrentDeviceChange(&selection);

        writeNested();
        adapter->clearDeviceParasList();
        m_main->deserializeSendCardParas(false);
        QCOMPARE(adapter->getofflineSendCardParasList().size(), 1);
        // A copy of the map, but the pointers in it still belong to the loaded set. They are good
        // only until the list is cleared.
        const QMap<enumVideoSource, InputSourceParam *> sources =
            adapter->getofflineSendCardParasList().first()->m_pInputParas->m_mapInputSource;
        QCOMPARE(sources.keys(), QList<enumVideoSource>({enumVideoSource(16), enumVideoSource(32)}));
        for (int type : {16, 32}) {
            const InputSourceParam *source = sources.value(enumVideoSource(type));
            // Checks the whole key list and not just the presence of a key: had the inner source's
            // timing leaked outwards, source 16 would hold 32 as well.
            QCOMPARE(source->m_mapEDID.keys(), QList<enumVideoSource>({enumVideoSource(type)}));
            QCOMPARE(source->m_mapEDID.first()->ValWidth, type == 16 ? 1920 : 1280);
        }

        // Written again so that the save demonstrably starts from the nested form. Saving reads
        // the existing file to replace the device's entry, so the nested records go through that
        // path as well.
        writeNested();
        QSignalSpy saved(m_main, &MainWindow::signal_isSaveFile);
        m_main->slot_saveMainForm();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.last().at(0).toBool(), true);
        const QString text = readFile(path);
        QCOMPARE(text.count(QStringLiteral("<DeviceSendCardParas>")), 1);
        QVERIFY(text.contains(QStringLiteral("COM7")));
    }

    // Blanking set offline goes into the file, and the sets read back from
    // it (those a host request writes to the controller) carry it.
    void configFileKeepsTheBlanking()
    {
        const QString path = MainWindow::configFilePath();
        DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
        const auto restore = keepConfigFile();
        // Comes after the guard, which has the old contents by now. With no file, the first save
        // has to create the entry, and the second saves over it.
        QFile::remove(path);
        DEVICE_ISONLINE = false;
        adapter->setOffLineDeviceList({device(QStringLiteral("COM5"), 1, 4355)});
        DeviceSendCardParas *offline = adapter->getOfflineDeviveParas();
        QVERIFY(offline);
        auto *source = new InputSourceParam;
        source->setSourceType(16);
        auto *timing = new InputSourceEDIDParam;
        timing->setSourceType(16);
        timing->storeHBlank(280);
        timing->storeVBlank(45);
        source->m_mapEDID.insert(enumVideoSource(16), timing);
        offline->m_pInputParas->m_mapInputSource.insert(enumVideoSource(16), source);
        DeviceSendCardAssociateBase selection;
        selection.m_pDeviceSendCardParas = offline;
        m_main->slot_CurrentDeviceChange(&selection);

        // A new entry, then the same entry saved over.
        for (int save = 0; save < 2; ++save) {
            m_main->slot_saveMainForm();
            const QString text = readFile(path);
            QCOMPARE(text.count(QStringLiteral("<DeviceSendCardParas>")), 1);
            QVERIFY2(text.contains(QStringLiteral("<ValHBlank>280</ValHBlank>")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("<ValVBlank>45</ValVBlank>")), qPrintable(text));
            // The total is worked out and not set by the test: 2200 less the blanking of 280
            // leaves 1920, the width the timing starts with, since none is given here.
            QVERIFY(text.contains(QStringLiteral("<ValHTotal>2200</ValHTotal>")));
        }

        // Changes the value in memory after the save, so that the 280 found below can only have
        // come from the file. The reload has to bring it into the adapter's offline set and into
        // the loaded list, which is why both are checked.
        timing->storeHBlank(0);
        adapter->clearDeviceParasList();
        m_main->deserializeSendCardParas(false);
        QCOMPARE(adapter->getofflineSendCardParasList().size(), 1);
        const QList<DeviceSendCardParas *> sets{adapter->getOfflineDeviveParas(),
                                                adapter->getofflineSendCardParasList().first()};
        for (DeviceSendCardParas *set : sets) {
            const InputSourceParam *read = set->m_pInputParas->m_mapInputSource.value(enumVideoSource(16));
            QVERIFY(read);
            const InputSourceEDIDParam *readTiming = read->m_mapEDID.value(enumVideoSource(16));
            QVERIFY(readTiming);
            QCOMPARE(readTiming->ValHBlank, 280);
            QCOMPARE(readTiming->ValVBlank, 45);
        }
    }

    // An entry whose device number or a byte-wide value does not fit what
    // the plug-in keeps of it would reach another controller of the port, or
    // this one wrapped: it is refused and said so.
    void configEntryWithValueOutOfRange_data()
    {
        QTest::addColumn<bool>("fromHost");
        QTest::addColumn<int>("deviceId");
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<QString>("told");
        // Goes into each row as a valid value beside the bad one. The entry must be refused as a
        // whole: were only the bad value skipped, the contrast of 77 would still reach the set.
        const QByteArray colour = "<colorParas><Contrast>77</Contrast></colorParas>";
        // 300 is 44 once cut to eight bits.
        for (bool host : {true, false}) {
            const char *how = host ? "host request" : "offline reload";
            QTest::addRow("%s, device number 300", how) << host << 300 << colour << QStringLiteral("300");
            QTest::addRow("%s, volume 300", how)
                << host << 44 << colour + "<AudioParas><Volume>300</Volume></AudioParas>"
                << QStringLiteral("Volume=300");
            QTest::addRow("%s, mirror byte -1", how)
                << host << 44 << colour + "<MirrorFlipParas><MirroVal4_6>-1</MirroVal4_6></MirrorFlipParas>"
                << QStringLiteral("MirroVal4_6=-1");
        }
    }

    void configEntryWithValueOutOfRange()
    {
        QFETCH(bool, fromHost);
        QFETCH(int, deviceId);
        QFETCH(QByteArray, group);
        QFETCH(QString, told);
        DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
        // Declared before the file is overwritten, so the old contents are saved first. Only the
        // host rows open an exchange, so only they ask the guard to close it.
        const auto restore = keepConfigFile(fromHost);
        QVERIFY(writeConfigEntry(group, deviceId));
        QSignalSpy status(GUserDataLogUtils::getInstance(), &GUserDataLogUtils::sigUserDataResultLogOut);
        adapter->clearDeviceParasList();
        const QString hostFile = OrvantaConfig::getOrvantaConfigFilePath();
        if (fromHost) {
            // A marker that the plug-in does not write itself. Without it, a "TovelSendFail" left
            // by the row before would pass for the answer to this request.
            SignalFiles::writeText(hostFile, QStringLiteral("waiting"));
            // A port of its own each time: every request is a new text.
            static int round = 0;
            const QString info = QStringLiteral("[4355,HOST%1]").arg(++round);
            DeviceInfoConfig::writeDeviceInfoConfig(DeviceInfoConfig::getDeviceInfoFilePath(), info);
            QTRY_COMPARE_WITH_TIMEOUT(m_main->deviceInfoText(), info, 5000);
            QTRY_COMPARE_WITH_TIMEOUT(SignalFiles::readText(hostFile), QStringLiteral("TovelSendFail"), 5000);
        } else {
            DEVICE_ISONLINE = false;
            // Device 44 on purpose: it is what 300 becomes in eight bits. If the number were cut
            // before it is compared, the entry would match this device and be taken.
            adapter->setOffLineDeviceList({device(QStringLiteral("COM7"), 44, 4355)});
            QVERIFY(adapter->getOfflineDeviveParas());
            m_main->deserializeSendCardParas(false);
            // 50 is the untouched value of the set. A 77 here would mean that the refused entry
            // had been applied after all.
            QCOMPARE(adapter->getOfflineDeviveParas()->m_pColorParas->Contrast, 50);
        }
        QCOMPARE(adapter->getofflineSendCardParasList().size(), 0);
        QVERIFY(!status.isEmpty());
        QVERIFY2(status.last().at(0).toString().contains(told), qPrintable(status.last().at(0).toString()));
        QCOMPARE(status.last().at(1).toBool(), true);
    }

    // A host request while the user edits offline builds the sets it sends
    // apart: the offline set that the windows show stays as it is, with the
    // user's values, whatever device the host names.
    void hostRequestLeavesTheOfflineSet()
    {
        DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
        const auto restore = keepConfigFile(true);
        QVERIFY(writeConfigEntry("<colorParas><Contrast>77</Contrast></colorParas>", 0));
        DEVICE_ISONLINE = false;
        adapter->setOffLineDeviceList({device(QStringLiteral("COM7"), 0, 4355)});
        DeviceSendCardParas *offline = adapter->getOfflineDeviveParas();
        QVERIFY(offline);
        // Three different contrasts tell the sources apart: 77 in the file, 60 from the user and
        // 50 as the start value. The offline set must still show 60 at the end, and the set built
        // for the host 77.
        offline->m_pColorParas->Contrast = 60;
        DeviceSendCardAssociateBase selection;
        selection.m_pDeviceSendCardParas = offline;
        m_main->slot_CurrentDeviceChange(&selection);

        adapter->clearDeviceParasList();
        const QString hostFile = OrvantaConfig::getOrvantaConfigFilePath();
        SignalFiles::writeText(hostFile, QStringLiteral("waiting"));
        const QString info = QStringLiteral("[4355,HOSTPORT]");
        DeviceInfoConfig::writeDeviceInfoConfig(DeviceInfoConfig::getDeviceInfoFilePath(), info);
        QTRY_COMPARE_WITH_TIMEOUT(m_main->deviceInfoText(), info, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(SignalFiles::readText(hostFile), QStringLiteral("TovelSendFail"), 5000);
        QCOMPARE(adapter->getOfflineDeviveParas(), offline);
        QCOMPARE(m_main->currentParas(), offline);
        QCOMPARE(offline->m_pColorParas->Contrast, 60);
        QCOMPARE(offline->m_deviceInfo.getCommPortName(), QStringLiteral("COM7"));
        // No controller here: the set stays loaded, as the host's port and the entry's values.
        QCOMPARE(adapter->getofflineSendCardParasList().size(), 1);
        // The answer is a failure here too, but unlike a refused entry the set remains in the
        // list. That makes it possible to see what would have been sent: the host's port in place
        // of COM7, with the values of the file's entry.
        const DeviceSendCardParas *sent = adapter->getofflineSendCardParasList().first();
        QCOMPARE(sent->m_deviceInfo.getCommPortName(), QStringLiteral("HOSTPORT"));
        QCOMPARE(sent->m_pColorParas->Contrast, 77);
        QVERIFY(sent->m_pCapability);
    }

    void hostRequests_data()
    {
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("loaded");
        QTest::newRow("bracket alone") << QStringLiteral("[") << QStringLiteral("TovelSendFail") << 0;
        QTest::newRow("no port") << QStringLiteral("[4355,]") << QStringLiteral("TovelSendFail") << 0;
        QTest::newRow("other model") << QStringLiteral("[24838,COM9]") << QStringLiteral("TovelSendFail") << 0;
        // The file's entries are both of model 4355, so this row finds them, and the row with
        // 24838 finds none. An empty answer selects the other branch of the test, where a loaded
        // set or a changed host file counts as the reaction.
        QTest::newRow("matching model") << QStringLiteral("[4355,COM9]") << QString() << 2;
    }

    void hostRequests()
    {
        QFETCH(QString, info);
        QFETCH(QString, answer);
        QFETCH(int, loaded);
        DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
        const QString hostFile = OrvantaConfig::getOrvantaConfigFilePath();
        // Set before the request is written, so that any later change of this file is a reaction
        // to this row and not to an earlier one.
        SignalFiles::writeText(hostFile, QStringLiteral("waiting"));
        adapter->clearDeviceParasList();
        // The host writes the device information; the plug-in answers itself
        // in its signalling file and then reads the configuration file.
        DeviceInfoConfig::writeDeviceInfoConfig(DeviceInfoConfig::getDeviceInfoFilePath(), info);
        QTRY_COMPARE_WITH_TIMEOUT(m_main->deviceInfoText(), info, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(SignalFiles::readText(TovelConfig::getTovelConfigFilePath()),
                                  QStringLiteral("ResumeTovelDataSend"), 5000);
        if (!answer.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(SignalFiles::readText(hostFile), answer, 5000);
            QCOMPARE(adapter->getofflineSendCardParasList().size(), loaded);
        } else {
            // Both entries loaded with the host's port; the adapter writes them.
            QTRY_VERIFY_WITH_TIMEOUT(!adapter->getofflineSendCardParasList().isEmpty()
                                         || SignalFiles::readText(hostFile) != QStringLiteral("waiting"),
                                     5000);
        }
        TovelConfig::writeTovelConfig(TovelConfig::getTovelConfigFilePath(), QStringLiteral("StopTovelDataSend"));
        // Puts a neutral text in place and waits until the window has taken it in. The next row's
        // request then arrives as a change, and this reset cannot be picked up late in the middle
        // of it. The list is cleared only after that.
        DeviceInfoConfig::writeDeviceInfoConfig(DeviceInfoConfig::getDeviceInfoFilePath(), QStringLiteral("-"));
        QTRY_COMPARE_WITH_TIMEOUT(m_main->deviceInfoText(), QStringLiteral("-"), 5000);
        adapter->clearDeviceParasList();
    }

    // A crafted file nests records inside others of their kind; reading it
    // and saving over it must free each record once.
    void nestedConfigRecords_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<int>("savedSources");
        // The third place takes a timing nested inside, or nothing. In the row that uses it, the
        // inner one (800 wide, source 4) is filled completely first, so no place markers are left
        // in it when it is put into the outer one (1280 wide, source 2).
        const QString timing = QStringLiteral("<InputSourceEDIDParam><ValWidth>%1</ValWidth>"
                                              "<SourceType>%2</SourceType>%3</InputSourceEDIDParam>");
        // The later group is copied last; the earlier is left without sources.
        QTest::newRow("group in group")
            << QStringLiteral("<inputParas><inputParas><InputSourceParam><SourceType>1</SourceType>"
                              "</InputSourceParam></inputParas></inputParas>")
            << QStringLiteral("1[]") << 2;
        QTest::newRow("source in source")
            << QStringLiteral("<inputParas><InputSourceParam><SourceType>2</SourceType><InputSourceParam>"
                              "<SourceType>3</SourceType></InputSourceParam></InputSourceParam></inputParas>")
            << QStringLiteral("2[] 3[]") << 2;
        // Expected values read as source[timing=width ...], so "2[2=1280 4=800]" is one source
        // holding two timings: the nested timing joins the source around it. The last column
        // counts source elements in the file after a save, which need not equal the loaded number:
        // the first row loads one source and saves two.
        QTest::newRow("timing in timing")
            << QStringLiteral("<inputParas><InputSourceParam><SourceType>2</SourceType>%1</InputSourceParam>"
                              "</inputParas>")
                   .arg(timing.arg(1280).arg(2).arg(timing.arg(800).arg(4).arg(QString())))
            << QStringLiteral("2[2=1280 4=800]") << 1;
        // Dropping the read picture group frees neither the source nor the
        // output group the file put inside it.
        QTest::newRow("groups inside a picture group")
            << QStringLiteral("<inputParas><outputParas><MosaicParas><InputSourceParam><SourceType>5</SourceType>"
                              "</InputSourceParam><outputParas><MosaicParas/></outputParas></MosaicParas>"
                              "</outputParas></inputParas>")
            << QStringLiteral("5[]") << 1;
    }

    void nestedConfigRecords()
    {
        QFETCH(QString, input);
        QFETCH(QString, loaded);
        QFETCH(int, savedSources);
        DEVICE_ISONLINE = false;
        const QString path = MainWindow::configFilePath();
        const QString keep = path + QStringLiteral(".keep");
        // A leftover from an interrupted run would make the rename below fail, as QFile::rename
        // does not overwrite. If there is no configuration file at all, kept is false and the
        // guard restores nothing.
        QFile::remove(keep);
        const bool kept = QFile::rename(path, keep);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // Captures by reference, which works because the guard is declared after the variables it
        // uses and so runs before they go. It removes the test's file first, since the rename back
        // needs the name free.
        auto restore = qScopeGuard([&] {
            QFile::remove(path);
            if (kept)
                QFile::rename(keep, path);
            DeviceDataAdapterForTovel::getInstance()->clearDeviceParasList();
            DEVICE_ISONLINE = true;
        });
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root><DeviceSendCardParas>"
                                  "<Version>1.0</Version><DeviceBaseInfo><PortName>COM6</PortName>"
                                  "<DeviceID>0</DeviceID><DeviceType>4355</DeviceType></DeviceBaseInfo>%1"
                                  "</DeviceSendCardParas></root>\n")
                       .arg(input)
                       .toUtf8());
        // Closing flushes the buffered text. The reload opens the file by itself and could
        // otherwise find it empty or cut short.
        file.close();

        DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
        adapter->setOffLineDeviceList({device(QStringLiteral("COM6"), 0, 4355)});
        adapter->clearDeviceParasList();
        QVERIFY(m_main->deserializeSendCardParas(false));
        QCOMPARE(adapter->getofflineSendCardParasList().size(), 1);
        QStringList shown;
        const auto sources = adapter->getofflineSendCardParasList().first()->m_pInputParas->m_mapInputSource;
        for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
            QStringList timings;
            for (auto t = it.value()->m_mapEDID.cbegin(); t != it.value()->m_mapEDID.cend(); ++t)
                timings << QStringLiteral("%1=%2").arg(int(t.key())).arg(t.value()->ValWidth);
            // Writes the maps in the notation of the expected column. Both maps iterate by key, so
            // the result does not depend on the order in which the records stood in the file.
            shown << QStringLiteral("%1[%2]").arg(int(it.key())).arg(timings.join(QLatin1Char(' ')));
        }
        QCOMPARE(shown.join(QLatin1Char(' ')), loaded);

        // Saving over the same file replaces the entry's sources by the set's.
        DeviceSendCardAssociateBase selection;
        selection.m_pDeviceSendCardParas = adapter->getOfflineDeviveParas();
        m_main->slot_CurrentDeviceChange(&selection);
        QSignalSpy saved(m_main, &MainWindow::signal_isSaveFile);
        m_main->slot_saveMainForm();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.last().at(0).toBool(), true);
        const QString text = readFile(path);
        QCOMPARE(text.count(QStringLiteral("<DeviceSendCardParas>")), 1);
        QCOMPARE(text.count(QStringLiteral("<InputSourceParam>")), savedSources);
        // The window must not go on holding a set that belongs to the adapter once this row is
        // over.
        selection.m_pDeviceSendCardParas = nullptr;
        m_main->slot_CurrentDeviceChange(&selection);
    }

    void backupQuestionNamesTheDevice()
    {
        DeviceSendCardParas paras(device(QStringLiteral("COM5"), 0, 4359), true);
        paras.m_pCapability = m_main->capabilityMap().value(ST_DeviceCabiltyKey{1.5, 4359});
        DeviceSendCardAssociateBase selection;
        selection.m_pDeviceSendCardParas = &paras;
        m_main->slot_CurrentDeviceChange(&selection);
        QString shown;
        // Set before the question is asked, because slot_backup opens a modal box and returns only
        // when that box is closed. The timer fires in the box's own event loop, reads the text and
        // cancels it.
        QTimer::singleShot(0, [&shown] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (label->text().contains(QStringLiteral("是否确认备份")))
                    shown = label->text();
            }
            static_cast<QDialog *>(box)->done(0); // cancel
        });
        m_main->slot_backup();
        // The name comes from the description, "backup model", and the port from the device. The
        // device number is shown counted from one, so device 0 appears as "-1"; that is a hyphen
        // and a 1, not a negative number.
        QCOMPARE(shown, QStringLiteral("是否确认备份backup model-1,COM5的系统配置？"));
        // Cancelled: no backup dialog was made.
        QVERIFY(!m_main->findChild<BrowseBackupWidget *>());
        selection.m_pDeviceSendCardParas = nullptr;
        m_main->slot_CurrentDeviceChange(&selection);
        // Without a device nothing is asked.
        m_main->slot_backup();
    }

    // Sends the same device text twice, with only DEVICE_ISONLINE changed between, so a difference
    // in the tree can come from nothing else. The empty text before it has to be taken without
    // harm.
    void hostDeviceUpdates()
    {
        BrowseDeviceTreeWidget *tree = m_main->getMainBrowseWidget()->devicePane()->tree();
        m_window->slot_NotifyDeviceAdd(QString());
        const QString json = QStringLiteral("[{\"PortName\":\"COM9\",\"DeviceID\":1,\"DeviceModelID\":4355}]");
        // Online the devices must be connected: none is, so none joins.
        DEVICE_ISONLINE = true;
        m_window->slot_NotifyDeviceAdd(json);
        QVERIFY(!tree->model().contains(QStringLiteral("COM9")));
        // Offline the host's device joins the tree, selected.
        DEVICE_ISONLINE = false;
        m_window->slot_NotifyDeviceAdd(json);
        QCOMPARE(DeviceDataAdapterForTovel::getInstance()->getOffLineDeviceList().size(), 1);
        QVERIFY(tree->model().contains(QStringLiteral("COM9")));
        // The tree's model maps the port to a map from device number to set. Asking for number 1,
        // as in the text, checks that the number was carried over, and the null default makes a
        // miss show up in the next check.
        DeviceSendCardParas *paras = tree->model().value(QStringLiteral("COM9")).value(1, nullptr);
        QVERIFY(paras);
        QVERIFY(paras->m_bSelected);
        DEVICE_ISONLINE = true;
    }

    // A window that is not stand-alone only hides when closed: the object and its inner window
    // live on, so the host can show it again. The first check makes sure that the window under
    // test is of that kind.
    void closeHidesInPluginUse()
    {
        QVERIFY(!m_window->standAlone());
        m_window->close();
        QVERIFY(m_window->isHidden());
        QVERIFY(m_window->centralMainWindow());
        m_window->showWindowMaximized();
        QVERIFY(m_window->isVisible());
    }

    // The click opens a modal dialog and comes back only when it is closed, so the checks run from
    // a timer set beforehand. Inside it, a second request has to return at once and leave the
    // first dialog in place; a new one would start another loop on top.
    void aboutOnceAtATime()
    {
        QTimer::singleShot(0, [this] {
            QVERIFY(m_main->aboutDialog());
            const QPointer<helpAbout> first = m_main->aboutDialog();
            m_main->slot_About(); // returns at once
            QCOMPARE(m_main->aboutDialog(), first);
            first->close();
        });
        QTest::mouseClick(m_main->getMainToolBar()->aboutButton(), Qt::LeftButton);
        QVERIFY(!m_main->aboutDialog());
    }

    // Comes last because it replaces the plug-in window by a stand-alone one, which the tests
    // above could not use. The application object is handed over first, as that is where the exit
    // command is looked for.
    void closeQuitsStandAlone()
    {
        makeWindow(true);
        m_window->setAppCur(qApp);
        QCloseEvent event;
        // Delivers the close event directly, so that its accepted state can be read afterwards;
        // QWidget::close would use an event of its own.
        QApplication::sendEvent(m_window, &event);
        QVERIFY(event.isAccepted());
        QCOMPARE(qApp->property("ExitCmd").toString(), QStringLiteral("-ExitTovel"));
    }
};

// Written out in place of QTEST_MAIN because isolateHome has to run before QApplication is built
// and looks at its surroundings. The test object is declared after the application and so is
// destroyed before it.
int main(int argc, char *argv[])
{
    ShellRig::isolateHome();
    QApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
