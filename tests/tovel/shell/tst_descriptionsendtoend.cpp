#include "orvantatestpaths.h"
#include "adaptersettingthread.h"
#include "adddevicedialog.h"
#include "browsedevicetreewidget.h"
#include "browsedevicewidget.h"
#include "browseinfowidget.h"
#include "browsepropertywidget.h"
#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "draweritemtovel.h"
#include "mainbrowsewidget.h"
#include "shellrig.h"
#include "simcontroller.h"
#include "simtovelprofile.h"
#include "singleinstance.h"
#include "toveldefs.h"
#include "tovelmainwindow.h"
#include "mainstatusbar.h"
#include "usertrace.h"

#include "capabilityfolder.h"
#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "hovertables.h"
#include "toolbuttons.h"
#include "testtime.h"

#include <QtTest>

#include <memory>

using namespace Tovel;

namespace {
const QString Chinese = QStringLiteral("中文(zh-cn)");
const QString English = QStringLiteral("English(en)");
const quint16 UnknownModel = 0x7ffe;
} // namespace

// The plug-in window stand-alone with the descriptions the build ships in
// bin/TovelRC/Devices and one file an installer put into the user's
// descriptions folder, against the real device server and four simulated
// controllers: a QS13 X, described by the installer's file, a QS15, of
// which only the shipped description (no program list) is known, a QS14,
// whose shipped description gives no version, and one of a model no
// description names.
class TestDescriptionsEndToEnd : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SimControllerThread> m_qs13x;
    std::unique_ptr<SimControllerThread> m_qs15;
    std::unique_ptr<SimControllerThread> m_unknown;
    std::unique_ptr<SimControllerThread> m_qs14;
    QStringList m_statusShown;
    TovelMainWindow *m_window = nullptr;
    QList<DeviceBaseInfo> m_devices;
    QStringList m_boxes;

    MainWindow *main() const { return m_window->centralMainWindow(); }
    BrowseDeviceTreeWidget *tree() const { return main()->getMainBrowseWidget()->devicePane()->tree(); }

    QString portOf(int model) const
    {
        for (const DeviceBaseInfo &device : m_devices) {
            if (device.getDevModelID() == model)
                return device.getCommPortName();
        }
        return QString();
    }

    QStringList treePorts() const
    {
        QStringList ports;
        for (DrawerItemTovel *item : tree()->items())
            ports << item->portName();
        return ports;
    }

    // In a thread of its own, as a controller is apart: the window's
    // painting (many times slower under the sanitizers) must not hold its
    // answers past the server's wait for them.
    bool startSim(std::unique_ptr<SimControllerThread> &sim, const QString &address, SimTovelProfile::Model model,
                  quint16 modelId = 0)
    {
        sim = std::make_unique<SimControllerThread>();
        SimOptions options;
        options.udp = true;
        options.address = QHostAddress(address);
        if (!sim->start(options))
            return false;
        sim->engine()->setCascade(1, modelId ? modelId : SimTovelProfile::modelId(model), 1024);
        SimTovelProfile::load(sim->engine(), 0, model);
        return true;
    }

    // Ticks the controller of the model in the device tree as a user does,
    // which makes the window read it.
    bool tick(int model)
    {
        const QString port = portOf(model);
        for (DrawerItemTovel *item : tree()->items()) {
            if (item->portName() != port)
                continue;
            auto *content = qobject_cast<DrawItemContentTovel *>(item->widgetContent());
            if (!content || content->lsCheckbox().isEmpty())
                return false;
            CheckBoxEx *box = content->lsCheckbox().first();
            if (box->isChecked())
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            return box->isChecked();
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        if (qgetenv("KIVO_NETNS") != "private")
            QSKIP("needs a private network namespace");
        ShellRig::useFolders(m_dir.path());
        // The descriptions and translations the build ships, nothing else.
        MainWindow::setResourceFolderForTesting(QString(ORVANTA_BIN_DIR + QStringLiteral("/TovelRC/")));
        MainWindow::setServerStarterForTesting(nullptr);
        const QString user = userCapabilityFolder();
        QVERIFY(user.startsWith(QDir::homePath()));
        QVERIFY(QDir().mkpath(user));
        QVERIFY(QFile::copy(QString(ORVANTA_FIXTURE_DIR + QStringLiteral("/QS13X.xml")), user + QStringLiteral("/QS13X.xml")));
        CustomMegBox::setAnswerHook([this](const QString &, const QString &text) {
            m_boxes << text;
            return 1;
        });

        QVERIFY(startSim(m_qs13x, QStringLiteral("127.0.0.2"), SimTovelProfile::Model::Tr249));
        QVERIFY(startSim(m_qs15, QStringLiteral("127.0.0.3"), SimTovelProfile::Model::Model4355));
        // Program version 5.18 (0x0512) of a model no description names.
        QVERIFY(startSim(m_unknown, QStringLiteral("127.0.0.4"), SimTovelProfile::Model::Model4355, UnknownModel));
        m_unknown->engine()->setMemory(0, 0, 0, 0, 0x00000004, QByteArray::fromHex("1205"));
        // Program version 4.0, below the default the QS14's description keeps.
        QVERIFY(startSim(m_qs14, QStringLiteral("127.0.0.5"), SimTovelProfile::Model::Model4357));
        // What the status bar shows once a result has reached it.
        connect(GUserDataLogUtils::getInstance(), &GUserDataLogUtils::sigUserDataResultLogOut, this,
                [this](const QString &, bool) {
                    QTimer::singleShot(0, this, [this] {
                        if (m_window)
                            m_statusShown << main()->getMainStatusBar()->labelStatusBarMsg()->text();
                    });
                });
        DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
        connect(adapter, &IDeviceDataAdapter::sig_completeConnectAllControllerUpdate, this,
                [this](const QList<DeviceBaseInfo> &list) { m_devices = list; });
        m_window = new TovelMainWindow({}, true, nullptr);
        QVERIFY(QTest::qWaitFor(
            [this] { return !portOf(4359).isEmpty() && !portOf(4355).isEmpty() && !portOf(4357).isEmpty(); },
            TestTime::bound(30000)));
    }

    // The undescribed controller is not listed; the status bar names its
    // model, the version it reports and the folder a description goes into.
    void undescribedModelSaysWhatToAdd()
    {
        // In the language the window had when the answer came.
        const QStringList details{QStringLiteral("没有适合型号 32766（0x7ffe）程序版本 5.18 的设备描述文件"),
                                  QStringLiteral("No device description fits model 32766 (0x7ffe) with program version 5.18.")};
        const auto told = [this, &details] {
            return std::find_if(m_statusShown.cbegin(), m_statusShown.cend(), [&details](const QString &l) {
                return l.contains(details.first()) || l.contains(details.last());
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(told() != m_statusShown.cend(), TestTime::bound(30000));
        QVERIFY2(told()->contains(QDir::toNativeSeparators(userCapabilityFolder())), qPrintable(*told()));
        m_window->slot_languageChanged(English);
        QTRY_COMPARE_WITH_TIMEOUT(treePorts(), (QStringList{portOf(4359), portOf(4355), portOf(4357)}), TestTime::bound(10000));
    }

    void cleanupTestCase()
    {
        CustomMegBox::setAnswerHook(nullptr);
        delete m_window;
        SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000);
    }

    void shippedModelsAreListed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Chinese") << Chinese;
        QTest::newRow("English") << English;
    }

    // The device tree and the add-device dialog list both controllers under
    // the names of the shipped descriptions.
    void shippedModelsAreListed()
    {
        QFETCH(QString, language);
        m_window->slot_languageChanged(language);
        QTRY_COMPARE_WITH_TIMEOUT(treePorts(), (QStringList{portOf(4359), portOf(4355), portOf(4357)}), TestTime::bound(10000));

        QStringList rows;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&rows] {
            auto *dialog = qobject_cast<addDeviceDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (int row = 0; row < dialog->table()->rowCount(); ++row)
                rows << dialog->table()->item(row, 0)->text() + QLatin1Char(' ') + dialog->table()->item(row, 1)->text();
            dialog->reject();
        });
        poll.start(10);
        QTest::mouseClick(main()->getMainBrowseWidget()->devicePane()->addButton(), Qt::LeftButton);
        poll.stop();
        QCOMPARE(rows, (QStringList{portOf(4359) + QStringLiteral(" QS13 X"), portOf(4355) + QStringLiteral(" QS15"),
                                    portOf(4357) + QStringLiteral(" QS14")}));
    }

    void userDescriptionReadsTheController_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Chinese") << Chinese;
        QTest::newRow("English") << English;
    }

    // The installer's description fits the controller: the read goes to its
    // end and the panes show the controller.
    void userDescriptionReadsTheController()
    {
        QFETCH(QString, language);
        m_window->slot_languageChanged(language);
        QTRY_VERIFY_WITH_TIMEOUT(!tree()->items().isEmpty(), TestTime::bound(10000));
        m_boxes.clear();
        QVERIFY(tick(4359));
        DeviceDataAdapterForTovel *adapter = DeviceDataAdapterForTovel::getInstance();
        // Read, or told why not.
        QTRY_VERIFY_WITH_TIMEOUT(!m_boxes.isEmpty()
                                     || (main()->deviceReady() && main()->currentParas()
                                         && main()->currentParas()->m_deviceInfo.getDevModelID() == 4359
                                         && !adapter->settingThread()->isBusy()),
                                 TestTime::bound(60000));
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char('|'))));
        DeviceSendCardParas *read = main()->currentParas();
        QVERIFY(read->m_bVersionMatched);
        QVERIFY(read->m_pCapability);
        QCOMPARE(read->m_pCapability->Version, 4.0);
        QCOMPARE(read->m_pCapability->m_programProperty->m_programUnits.size(), 2);
        QCOMPARE(read->m_pPropertyParas->m_listProgramInfo.size(), 2);
        QVERIFY(main()->getMainBrowseWidget()->propertyPane()->isEnabled());
        QVERIFY(main()->getMainBrowseWidget()->infoPane()->isEnabled());
        QCOMPARE(main()->currentLanguage(), language);
    }

    void missingDescriptionSaysWhatToAdd_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("details");
        QTest::newRow("Chinese") << Chinese << QStringLiteral("该型号的设备描述文件没有程序列表。")
                                 << QStringLiteral("型号 4355（0x1103）的设备描述文件“QS15”没有程序列表");
        QTest::newRow("English") << English << QStringLiteral("The description of this model has no program list.")
                                 << QStringLiteral("The description \"QS15\" of model 4355 (0x1103) has no program list");
    }

    // The QS15's shipped description fits its version but carries no program
    // list: instead of the controller's panes the window tells that, the
    // version read and where a fuller description goes; no upgrade, which
    // could not help.
    void missingDescriptionSaysWhatToAdd()
    {
        QFETCH(QString, language);
        QFETCH(QString, notice);
        QFETCH(QString, details);
        m_window->slot_languageChanged(language);
        QTRY_VERIFY_WITH_TIMEOUT(!tree()->items().isEmpty(), TestTime::bound(10000));
        QVERIFY(tick(4355));
        MainBrowseWidget *browse = main()->getMainBrowseWidget();
        QTRY_VERIFY_WITH_TIMEOUT(browse->tipFrame()->isVisible(), TestTime::bound(60000));
        QVERIFY(!browse->propertyFrame()->isVisible());
        QCOMPARE(browse->noticeLabel()->text(), notice);
        QVERIFY(!browse->upgradeLink()->isVisible());
        QVERIFY(!browse->versionLabel()->isVisible());
        QVERIFY(browse->descriptionLabel()->isVisible());
        const QString shown = browse->descriptionLabel()->text();
        QVERIFY2(shown.contains(details), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral(" 4")), qPrintable(shown));
        QVERIFY2(shown.contains(QDir::toNativeSeparators(userCapabilityFolder())), qPrintable(shown));

        // The language changes with the notice shown: the text follows.
        const QString other = language == Chinese ? English : Chinese;
        m_window->slot_languageChanged(other);
        QVERIFY(browse->descriptionLabel()->isVisible());
        QVERIFY(browse->descriptionLabel()->text() != shown);
        QVERIFY(browse->descriptionLabel()->text().contains(QStringLiteral("4355")));

        // A controller that is described brings its panes back.
        QVERIFY(tick(4359));
        QTRY_VERIFY_WITH_TIMEOUT(!browse->tipFrame()->isVisible(), TestTime::bound(60000));
        QVERIFY(!browse->descriptionLabel()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!DeviceDataAdapterForTovel::getInstance()->settingThread()->isBusy(), TestTime::bound(60000));
    }

    void defaultVersionIsNoUpgrade_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("details");
        QTest::newRow("Chinese") << Chinese << QStringLiteral("没有该型号的设备描述文件。")
                                 << QStringLiteral("没有适合型号 4357（0x1105）程序版本 4 的设备描述文件");
        QTest::newRow("English") << English << QStringLiteral("There is no description of this model.")
                                 << QStringLiteral("No device description fits model 4357 (0x1105) with program version 4.");
    }

    // The QS14's shipped description gives no version, so it keeps the
    // record's default: the controller below it is not asked to upgrade to
    // that default but told which description it lacks and where it goes.
    void defaultVersionIsNoUpgrade()
    {
        QFETCH(QString, language);
        QFETCH(QString, notice);
        QFETCH(QString, details);
        m_window->slot_languageChanged(language);
        QTRY_VERIFY_WITH_TIMEOUT(!tree()->items().isEmpty(), TestTime::bound(10000));
        QVERIFY(tick(4357));
        MainBrowseWidget *browse = main()->getMainBrowseWidget();
        QTRY_VERIFY_WITH_TIMEOUT(browse->tipFrame()->isVisible(), TestTime::bound(60000));
        QCOMPARE(browse->noticeLabel()->text(), notice);
        QVERIFY(!browse->upgradeLink()->isVisible());
        QVERIFY(!browse->versionLabel()->isVisible());
        QVERIFY(browse->descriptionLabel()->isVisible());
        const QString shown = browse->descriptionLabel()->text();
        QVERIFY2(shown.contains(details), qPrintable(shown));
        QVERIFY2(!shown.contains(QStringLiteral("4.4")), qPrintable(shown));
        QVERIFY2(shown.contains(QDir::toNativeSeparators(userCapabilityFolder())), qPrintable(shown));

        QVERIFY(tick(4359));
        QTRY_VERIFY_WITH_TIMEOUT(!browse->tipFrame()->isVisible(), TestTime::bound(60000));
        QTRY_VERIFY_WITH_TIMEOUT(!DeviceDataAdapterForTovel::getInstance()->settingThread()->isBusy(), TestTime::bound(60000));
    }
};

int main(int argc, char *argv[])
{
    ShellRig::isolateHome();
    QApplication app(argc, argv);
    TestDescriptionsEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_descriptionsendtoend.moc"
