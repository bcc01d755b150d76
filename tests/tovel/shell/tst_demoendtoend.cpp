/*
 * Runs the window, the device server and two simulator processes together, and works the window
 * through mouse clicks and through calls a host would make. initTestCase() prepares the folders,
 * the message hook and the simulators before it makes the window; the tests then share that one
 * window and the device list kept in m_devices. They find a controller through portsOfModel(),
 * tick or hand over a card, and poll until the setting thread is idle before they look at the
 * panes. cleanupTestCase() takes things down in the order window, server, simulators.
 */
#include "orvantatestpaths.h"
#include "adaptersettingthread.h"
#include "browsedevicetreewidget.h"
#include "browsedevicewidget.h"
#include "browseinfowidget.h"
#include "browsepropertyinputwidget.h"
#include "browsepropertywidget.h"
#include "customwidget.h"
#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "draweritemtovel.h"
#include "mainbrowsewidget.h"
#include "preinstallwidget.h"
#include "shellrig.h"
#include "singleinstance.h"
#include "tovelmainwindow.h"

#include "capabilityfolder.h"
#include "custommessagebox.h"
#include "elidingcontrols.h"

#include <QComboBox>
#include <QProcess>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using namespace Tovel;

namespace {
// The simulators get the same number as the bare hexadecimal digits "6101"; the two must change
// together, or portsOfModel() finds nothing.
constexpr int Model = 0x6101;
} // namespace

// The plug-in window stand-alone against the controllers of the README's
// demo: the simcontroller program started with the demo script's arguments
// (a cascade of two sending cards and a single one, model 0x6101), the real
// device server, and the test descriptions in the user's descriptions folder
// as the demo puts them there. A user who opens the plug-in on them sees
// the controller read to its end.
class TestDemoEndToEnd : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Held by pointer because a QProcess can be neither copied nor moved. Destroying one kills a
    // process that is still running.
    std::vector<std::unique_ptr<QProcess>> m_simulators;
    TovelMainWindow *m_window = nullptr;
    // Replaced as a whole by each list the adapter signals, with one entry per sending card.
    QList<DeviceBaseInfo> m_devices;
    // Texts of the message boxes the hook answered. A test clears it before it acts, so what it
    // finds afterwards belongs to its own step.
    QStringList m_boxes;

    // Usable only once initTestCase() has made the window; tree() depends on it in the same way.
    MainWindow *main() const { return m_window->centralMainWindow(); }
    BrowseDeviceTreeWidget *tree() const { return main()->getMainBrowseWidget()->devicePane()->tree(); }

    // The arguments of tests/support/demo.sh's start_simulator.
    bool startSimulator(const QString &address, int cards)
    {
        // Standard error is merged into the output, so readAll() sees both. The version 4.6 and
        // the 1920x1080 input given here are what the tests later expect in the description and on
        // the input page.
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QString(ORVANTA_BIN_DIR + QStringLiteral("/simcontroller")),
                       {QStringLiteral("--address"), address, QStringLiteral("--udp"), QStringLiteral("--cascade"),
                        QString::number(cards), QStringLiteral("--model"), QStringLiteral("6101"),
                        QStringLiteral("--part-size"), QStringLiteral("1024"), QStringLiteral("--receivers"),
                        QStringLiteral("1"), QStringLiteral("--ports"), QStringLiteral("2"), QStringLiteral("--healthy"),
                        QStringLiteral("--input"), QStringLiteral("1920x1080"), QStringLiteral("--tovel"), QStringLiteral("--program-version"),
                        QStringLiteral("4.6")});
        QProcess *started = process.get();
        // Stored before the wait, so cleanupTestCase() also ends a simulator that did not get
        // ready. The raw pointer stays good because moving the unique_ptr does not move the
        // process object.
        m_simulators.push_back(std::move(process));
        QByteArray said;
        // Output is gathered across polls, as "ready" may arrive in pieces. A process that has
        // ended stops the wait early, and the second check then tells that case from success.
        return QTest::qWaitFor(
            [started, &said] {
                said += started->readAll();
                return said.contains("ready\n") || started->state() == QProcess::NotRunning;
            },
            20000)
            && said.contains("ready\n");
    }

    QStringList portsOfModel() const
    {
        QStringList ports;
        // The two cards of the cascade share a port, so duplicates are dropped: three cards give
        // two ports.
        for (const DeviceBaseInfo &device : m_devices)
            if (device.getDevModelID() == Model && !ports.contains(device.getCommPortName()))
                ports << device.getCommPortName();
        ports.sort();
        return ports;
    }

    // Ticks sending card `card` of the controller at `port` as a user does,
    // which makes the window read it.
    bool tick(const QString &port, int card)
    {
        for (DrawerItemTovel *item : tree()->items()) {
            if (item->portName() != port)
                continue;
            auto *content = qobject_cast<DrawItemContentTovel *>(item->widgetContent());
            // A plain false instead of a QVERIFY, whose return without a value does not fit a
            // function that returns bool. The size check guards the access by index below.
            if (!content || content->lsCheckbox().size() <= card)
                return false;
            CheckBoxEx *box = content->lsCheckbox().at(card);
            // A box left ticked by an earlier test is unticked first, so that the click below is a
            // real change and makes the window read the card again. The click lands near the left
            // edge, at half height.
            if (box->isChecked())
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            if (!box->isChecked())
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            return box->isChecked();
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        // The simulators use fixed loopback addresses, so the test runs only where the environment
        // says the network is its own. Skipping here skips all the tests of the class.
        if (qgetenv("KIVO_NETNS") != "private")
            QSKIP("needs a private network namespace");
        ShellRig::useFolders(m_dir.path());
        // useFolders() has just set a nearly empty resource folder and a starter that does
        // nothing. These two calls replace both and so have to come after it.
        MainWindow::setResourceFolderForTesting(QString(ORVANTA_BIN_DIR + QStringLiteral("/TovelRC/")));
        MainWindow::setServerStarterForTesting(nullptr);
        const QString user = userCapabilityFolder();
        QVERIFY(QDir().mkpath(user));
        // entryList() gives bare file names, so the folder is put in front again. QFile::copy()
        // does not overwrite, which works because the private home starts out empty.
        for (const QString &name : QDir(ORVANTA_FIXTURE_DIR).entryList({QStringLiteral("*.xml")}))
            QVERIFY(QFile::copy(QString(ORVANTA_FIXTURE_DIR + QStringLiteral("/")) + name, user + QLatin1Char('/') + name));
        // Set before the window exists, so that a box raised during start-up is recorded and
        // answered with 1 instead of waiting for a user.
        CustomMegBox::setAnswerHook([this](const QString &, const QString &text) {
            m_boxes << text;
            return 1;
        });
        // Both simulators have to be ready before the window is made, so that its first search can
        // find them.
        QVERIFY(startSimulator(QStringLiteral("127.0.0.2"), 2));
        QVERIFY(startSimulator(QStringLiteral("127.0.0.3"), 1));
        // Connected before the window is made, so the first list cannot be missed.
        connect(DeviceDataAdapterForTovel::getInstance(), &IDeviceDataAdapter::sig_completeConnectAllControllerUpdate,
                this, [this](const QList<DeviceBaseInfo> &list) { m_devices = list; });
        m_window = new TovelMainWindow({}, true, nullptr);
        // Waits for both ports, not merely for a list that is not empty, since a list may arrive
        // with only one controller in it.
        QVERIFY(QTest::qWaitFor([this] { return portsOfModel().size() == 2; }, 30000));
        // The host gives the language first; the window then lists the devices.
        m_window->slot_languageChanged(QStringLiteral("English(en)"));
    }

    void cleanupTestCase()
    {
        // The hook's lambda holds this object, so it is removed before anything is torn down.
        CustomMegBox::setAnswerHook(nullptr);
        delete m_window;
        // The server is a process of its own and outlives the window, so it is asked to quit
        // separately, and before the controllers it talks to go away.
        SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
        for (auto &simulator : m_simulators) {
            // Closing its standard input is the simulator's signal to end; the wait is bounded so
            // that one that hangs cannot stall the run.
            simulator->closeWriteChannel();
            simulator->waitForFinished(10000);
        }
    }

    void controllersReadToTheEnd_data()
    {
        // The controller is an index into portsOfModel(), the card its position in the cascade,
        // counted from 0.
        QTest::addColumn<int>("controller");
        QTest::addColumn<int>("card");
        QTest::newRow("the cascade's first card") << 0 << 0;
        QTest::newRow("the cascade's second card") << 0 << 1;
        QTest::newRow("the single card") << 1 << 0;
    }

    // The demo's controllers are read to the end: the panes show them and
    // no notice asks for an upgrade or a description.
    void controllersReadToTheEnd()
    {
        QFETCH(int, controller);
        QFETCH(int, card);
        // value() gives an empty string when the index is out of range, so a missing controller
        // shows up as a failed tick and not as a crash.
        const QString port = portsOfModel().value(controller);
        QTRY_VERIFY_WITH_TIMEOUT(!tree()->items().isEmpty(), 10000);
        m_boxes.clear();
        QVERIFY(tick(port, card));
        DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
        MainBrowseWidget *browse = main()->getMainBrowseWidget();
        // Ends on success or on either sign of refusal, a box or the notice frame, so a failure is
        // reported at once with its text and not after a minute. Port and card are both compared
        // because the cascade's cards share a port, and the window may still hold the card read
        // before.
        QTRY_VERIFY_WITH_TIMEOUT(!m_boxes.isEmpty() || browse->tipFrame()->isVisible()
                                     || (main()->deviceReady() && main()->currentParas()
                                         && main()->currentParas()->m_deviceInfo.getCommPortName() == port
                                         && main()->currentParas()->m_deviceInfo.getDeviceID() == card
                                         && main()->currentParas()->m_pPropertyParas->m_listProgramInfo.size() == 2
                                         && !adapter->settingThread()->isBusy()),
                                 60000);
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char('|'))));
        QVERIFY2(!browse->tipFrame()->isVisible(),
                 qPrintable(browse->noticeLabel()->text() + QLatin1Char(' ') + browse->descriptionLabel()->text()));
        // Fetched after the wait, when the parameters are known to be those of the ticked card.
        DeviceSendCardParas *read = main()->currentParas();
        QVERIFY(read->m_bVersionMatched);
        QVERIFY(read->m_pCapability);
        QCOMPARE(read->m_pCapability->Version, 4.6);
        QCOMPARE(read->m_pPropertyParas->m_listProgramInfo.size(), 2);
        QVERIFY(browse->propertyPane()->isEnabled());
        QVERIFY(browse->infoPane()->isEnabled());
    }

    // The input page of a demo controller offers the description's
    // resolutions and rates, in the preset and in the custom choice, with
    // the 1080p60 timing the controller reports chosen.
    void inputPageOffersRates_data()
    {
        QTest::addColumn<bool>("custom");
        QTest::newRow("preset") << false;
        QTest::newRow("custom") << true;
    }

    void inputPageOffersRates()
    {
        QFETCH(bool, custom);
        const QString port = portsOfModel().value(1);
        QTRY_VERIFY_WITH_TIMEOUT(!tree()->items().isEmpty(), 10000);
        QVERIFY(tick(port, 0));
        DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
        // The controller read to the end, its programs included, as when a
        // test before read it.
        QTRY_VERIFY_WITH_TIMEOUT(main()->deviceReady() && main()->currentParas()
                                     && main()->currentParas()->m_deviceInfo.getCommPortName() == port
                                     && main()->currentParas()->m_pPropertyParas->m_listProgramInfo.size() == 2
                                     && !adapter->settingThread()->isBusy(),
                                 60000);
        BrowsePropertyInputWidget *page = main()->getMainBrowseWidget()->propertyPane()->inputPage();
        // The cast gives both branches of the conditional a common pointer type, as the two radio
        // buttons are of different classes.
        QTest::mouseClick(custom ? static_cast<QAbstractButton *>(page->customRadio()) : page->presetRadio(),
                          Qt::LeftButton);
        QComboBox *rates = custom ? page->customWidget()->refreshList() : page->presetWidget()->refreshList();
        QStringList offered;
        for (int i = 0; i < rates->count(); ++i)
            offered << rates->itemText(i);
        // The whole list is compared, so the order counts and an extra rate fails too; 59.94 has
        // to stay an entry apart from 60.
        QCOMPARE(offered, QStringList({"30", "50", "59.94", "60"}));
        QCOMPARE(rates->currentText(), QStringLiteral("60"));
        if (custom) {
            // The custom choice shows the 1920x1080 input as two numbers, the preset choice as one
            // entry, "1920*1080".
            QCOMPARE(page->customWidget()->widthBox()->value(), 1920);
            QCOMPARE(page->customWidget()->heightBox()->value(), 1080);
        } else {
            // findText() gives -1 when there is no such entry. This proves that the list offers
            // more than the timing in use.
            QVERIFY(page->presetWidget()->resolutionList()->findText(QStringLiteral("1280*720")) >= 0);
            QCOMPARE(page->presetWidget()->resolutionList()->currentText(), QStringLiteral("1920*1080"));
        }
    }

    // The host hands over one card of the cascade, as the gear of its entry
    // does: the window shows that card, read to the end, with only its box
    // ticked, not the cascade's last card.
    void handedCardIsShown_data()
    {
        QTest::addColumn<int>("card");
        QTest::newRow("the cascade's first card") << 0;
        QTest::newRow("the cascade's second card") << 1;
    }
    void handedCardIsShown()
    {
        QFETCH(int, card);
        const QString port = portsOfModel().value(0);
        QTRY_VERIFY_WITH_TIMEOUT(!tree()->items().isEmpty(), 10000);
        QList<DeviceBaseInfo> handed;
        for (const DeviceBaseInfo &device : qAsConst(m_devices)) {
            if (device.getCommPortName() == port && device.getDeviceID() == card)
                handed << device;
        }
        // Exactly one entry has to match, or the step below would hand over nothing or more than
        // the one card.
        QCOMPARE(handed.size(), 1);
        m_boxes.clear();
        main()->getMainBrowseWidget()->addDeviceBaseInfo(handed);
        DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
        QTRY_VERIFY_WITH_TIMEOUT(main()->deviceReady() && main()->currentParas()
                                     && main()->currentParas()->m_deviceInfo.getCommPortName() == port
                                     && main()->currentParas()->m_deviceInfo.getDeviceID() == card
                                     && !adapter->settingThread()->isBusy(),
                                 60000);
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char('|'))));
        // One digit per box in card order, so a single comparison shows both that the right box is
        // ticked and that the other is not: card 0 gives "10", card 1 gives "01".
        QString ticked;
        for (DrawerItemTovel *item : tree()->items()) {
            if (item->portName() != port)
                continue;
            auto *content = qobject_cast<DrawItemContentTovel *>(item->widgetContent());
            QVERIFY(content);
            for (CheckBoxEx *box : content->lsCheckbox())
                ticked += box->isChecked() ? '1' : '0';
        }
        QCOMPARE(ticked, card == 0 ? QStringLiteral("10") : QStringLiteral("01"));
    }
};

// The home is made private first because the application object and the test's temporary folder
// both take their paths from the environment. The test object comes after the application, which
// its widgets need.
int main(int argc, char *argv[])
{
    ShellRig::isolateHome();
    QApplication app(argc, argv);
    TestDemoEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_demoendtoend.moc"
