// The first send after a project is opened, as a user does it through the
// start page, the colour page and the project page, with the real
// DeviceServer and a simulated controller in a private network namespace:
// the brightness it writes to the receiving cards is what the page holds
// at send time, never a value of before the open.
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/programassembly.h"

#include "adapter/monitorpause.h"
#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/createprojectform.h"
#include "colour/coloradjustframe.h"
#include "colour/colourtab.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "send/screensendarea.h"
#include "startup/adapterdevicelink.h"
#include "startup/appguider.h"
#include "startup/startlistwidgets.h"

#include "adapter/devicedataadapter.h"
#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "dialogprocessing.h"
#include "inputcontrols.h"
#include "elidingcontrols.h"
#include "kvtabwidget.h"
#include "orvantadefines.h"
#include "projectrecords.h"
#include "propertyset.h"
#include "simcontroller.h"
#include "singleinstance.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "toolbuttons.h"

#include "messageboxanswer.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

constexpr int Model = 0x6101;
constexpr quint8 Receiver = 1;
constexpr quint32 CardBlock = 0x02000000;
constexpr quint32 Global = CardBlock + 1; // a receiving card's global brightness
const QString ServerKey = QStringLiteral("THISISVESSASERVER");

QByteArray cardBlock()
{
    QByteArray block(512, '\0');
    block[23] = char(128);
    block[25] = char(128);
    return block;
}

ToolButtonCombine *buttonWithText(QWidget *parent, const QString &text)
{
    for (ToolButtonCombine *button : parent->findChildren<ToolButtonCombine *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

template<typename T>
void whenModal(QObject *context, const std::function<void(T *)> &act)
{
    QTimer::singleShot(0, context, [act] {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<T *>(QApplication::activeModalWidget()), 10000);
        act(qobject_cast<T *>(QApplication::activeModalWidget()));
    });
}

void typeInto(QAbstractSpinBox *box, const QString &text)
{
    box->setFocus();
    QLineEdit *edit = box->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(box, Qt::Key_Enter);
}

} // namespace

class TestColourFirstSendE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstSendWritesTheHeldBrightness_data();
    void firstSendWritesTheHeldBrightness();

private:
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea()); }
    void setBrightness(int value);
    void save();
    bool sendOnce();

    QTemporaryDir m_tmp;
    std::unique_ptr<SimControllerThread> m_sim;
    std::unique_ptr<AdapterDeviceLink> m_link;
    AppGuider *m_page = nullptr;
    MainWindow *m_window = nullptr;
    QString m_file;
};

void TestColourFirstSendE2E::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QVERIFY(m_tmp.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    qputenv("HOME", QFile::encodeName(m_tmp.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_tmp.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_tmp.filePath(QStringLiteral("config"))));
    QStandardPaths::setTestModeEnabled(true);
    {
        SystemConfigLoader *loader = SystemConfigLoader::getInstance();
        loader->LoadFromFile(SYS_CONFIG_FILE_NAME, AppGuider::getSystemConfigSavePath());
        loader->getSystemConfig()->setLangType(SYS_LANG_ZH_CN);
        QVERIFY(loader->saveToFile(SYS_CONFIG_FILE_NAME, AppGuider::getSystemConfigSavePath()));
        SystemConfigLoader::deleteInstance();
    }
    PropertySet::setMainProgram(true);
    // One model with two outputs, so that the screen is wired across both.
    const QString devices = m_tmp.filePath(QStringLiteral("Devices"));
    QVERIFY(QDir().mkpath(devices));
    {
        QFile file(devices + QStringLiteral("/KivomaxHD.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability><Name>TR61</Name>"
                   "<ModelID>24833</ModelID><sendProperty><NetPortCount>2</NetPortCount></sendProperty>"
                   "</DeviceCapability>\n");
    }
    QVERIFY(DeviceCapabilityCollection::createInstance(devices));

    SimOptions options;
    options.udp = true;
    options.address = QHostAddress(QStringLiteral("127.0.0.2"));
    m_sim.reset(new SimControllerThread);
    QVERIFY(m_sim->start(options));
    m_sim->engine()->setCascade(1, Model, 1024);
    for (int port = 0; port < 2; ++port) {
        m_sim->engine()->setReceiverCards(0, port, 1);
        m_sim->engine()->setMemory(Receiver, 0, quint8(port), 0, CardBlock, cardBlock());
    }

    MonitorPause::instance().setWriter([](const QString &) { return true; });
    m_link.reset(new AdapterDeviceLink(DeviceDataAdapter::getInstance()));
    DeviceLink::setInstance(m_link.get());
    StartPageHooks hooks = programHooks();
    const MainWindowFactory make = hooks.mainWindow;
    hooks.mainWindow = [this, make](ScreenInfPublisher *publisher, AppGuider *page) {
        MainWindowInterface *window = make(publisher, page);
        m_window = static_cast<MainWindow *>(window->widget());
        return window;
    };
    AppGuider::setHooks(hooks);
    m_page = new AppGuider;
    m_page->startAppGuider();
    m_page->show();
    QVERIFY(m_page->serverConnected());
    QTRY_COMPARE_WITH_TIMEOUT(m_page->equipListWidget()->getItems().size(), 1, 30000);

    // An online project of two cabinets, one on each output.
    const QString folder = m_tmp.filePath(QStringLiteral("projects"));
    QVERIFY(QDir().mkpath(folder));
    bool filled = false;
    whenModal<CreateProjectForm>(this, [&](CreateProjectForm *form) {
        QTest::mouseClick(form->modeButton(), Qt::LeftButton);
        form->nameEdit()->setText(QStringLiteral("Colours"));
        form->pathEdit()->setText(folder);
        form->modelBox()->setCurrentText(QStringLiteral("TR61"));
        form->selectionFrame()->typeBox()->setCurrentIndex(-1);
        form->sizeFrame()->columnBox()->setValue(2);
        form->sizeFrame()->rowBox()->setValue(1);
        form->autoLineBox()->setChecked(true);
        QTest::mouseClick(form->lineButtons().at(0), Qt::LeftButton);
        filled = true;
        QTest::mouseClick(form->acceptButton(), Qt::LeftButton);
        if (form->isVisible())
            form->reject();
    });
    ToolButtonCombine *online = buttonWithText(m_page, QStringLiteral("新建在线设计"));
    QVERIFY(online);
    QTest::mouseClick(online, Qt::LeftButton);
    QVERIFY(filled);
    QTRY_VERIFY_WITH_TIMEOUT(m_window && m_window->isVisible(), 20000);
    m_file = folder + QStringLiteral("/Colours.srcx");

    // The wizard without a cabinet type leaves the screen empty; its two
    // cabinets go on the card's two outputs.
    auto *area = m_window->findChild<MainWindowDevices *>();
    QVERIFY(area && area->currentDevices().size() == 1);
    DeviceBaseInfo *device = area->currentDevices().first();
    ScreenScene *scene = editor()->currentView()->scene();
    QList<CabinetInfo *> cabinets;
    for (int port = 0; port < 2; ++port) {
        auto *c = new CabinetInfo;
        c->setDeviceinfo(device);
        c->setUnPortID(qint8(port));
        c->setUnConnectID(0);
        c->setPositionX(128 * port);
        c->setPositionY(0);
        c->setWidth(128);
        c->setHeight(128);
        cabinets << c;
    }
    scene->setCabinetDatas(cabinets, true);
    qDeleteAll(cabinets);
    QCOMPARE(scene->getAllCabinetsInCurrScreen().size(), 2);
    // Sent once, so that the colour page reaches the screen's cards.
    QVERIFY(sendOnce());
}

bool TestColourFirstSendE2E::sendOnce()
{
    auto *send = m_window->findChild<ScreenSendArea *>();
    if (!send)
        return false;
    QSignalSpy finished(send, &ScreenSendArea::signal_sendFinished);
    MessageBoxAnswer answer;
    answer.answerNext(MessageBoxAnswer::Action::Ok);
    m_window->slot_toolSendClicked();
    QElapsedTimer clock;
    clock.start();
    while (finished.isEmpty() && answer.texts.isEmpty() && clock.elapsed() < 60000)
        finished.wait(100);
    if (finished.isEmpty() || !finished.first().first().toBool()) {
        qWarning() << "send:" << answer.texts;
        return false;
    }
    while (m_window->progressDialog() && m_window->progressDialog()->isVisible() && clock.elapsed() < 80000)
        QTest::qWait(20);
    return true;
}

void TestColourFirstSendE2E::cleanupTestCase()
{
    if (m_page && m_page->mainWindow())
        m_page->mainWindow()->widget()->hide();
    delete m_page;
    AppGuider::setHooks(StartPageHooks());
    DeviceLink::setInstance(nullptr);
    m_link.reset();
    SingleInstance::requestQuit(ServerKey, 10000);
    MonitorPause::instance().setWriter(nullptr);
    m_sim.reset();
}

// Typed into the colour page; online it reaches the cards at once.
void TestColourFirstSendE2E::setBrightness(int value)
{
    m_window->rightTabWidget()->setCurrentIndex(1);
    auto *colour = m_window->findChild<ColourTab *>();
    QVERIFY(colour);
    typeInto(colour->colourPanel()->brightnessSpinBox(), QString::number(value));
    for (int port = 0; port < 2; ++port)
        QTRY_COMPARE_WITH_TIMEOUT(int(quint8(m_sim->engine()->memory(Receiver, 0, quint8(port), 0, Global, 1).at(0))),
                                  value, 20000);
}

void TestColourFirstSendE2E::save()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    QTest::mouseClick(m_window->toolTabs()->projectPage()->saveButton(), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(m_file));
}

// The value saved, the value typed afterwards (before the open or after it)
// and what the first send must write: what the page holds at send time.
void TestColourFirstSendE2E::firstSendWritesTheHeldBrightness_data()
{
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("changed");
    QTest::addColumn<bool>("changedAfterOpen");
    QTest::addColumn<int>("expected");
    QTest::newRow("changed, then the saved project opened") << 123 << 200 << false << 123;
    QTest::newRow("opened, then changed on the page") << 90 << 77 << true << 77;
    QTest::newRow("opened unchanged") << 150 << 150 << false << 150;
}

void TestColourFirstSendE2E::firstSendWritesTheHeldBrightness()
{
    QFETCH(int, saved);
    QFETCH(int, changed);
    QFETCH(bool, changedAfterOpen);
    QFETCH(int, expected);
    setBrightness(saved);
    save();
    if (!changedAfterOpen)
        setBrightness(changed);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_window->openShow(m_file));
    QTRY_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 20000);
    if (changedAfterOpen)
        setBrightness(changed);
    if (QTest::currentTestFailed())
        return;

    m_sim->engine()->clearLog();
    auto *send = m_window->findChild<ScreenSendArea *>();
    QVERIFY(send);
    QVERIFY(send->sendColour());
    QVERIFY(sendOnce());

    QList<int> written;
    for (const SimFrame &f : m_sim->engine()->frames())
        if (f.op == 1 && f.deviceType == Receiver && f.address == Global)
            written << int(quint8(f.data.at(0)));
    QVERIFY2(!written.isEmpty(), "the first send wrote no brightness");
    for (int value : written)
        QCOMPARE(value, expected);
    for (int port = 0; port < 2; ++port)
        QCOMPARE(int(quint8(m_sim->engine()->memory(Receiver, 0, quint8(port), 0, Global, 1).at(0))), expected);
}

QTEST_MAIN(TestColourFirstSendE2E)
#include "test_colourfirstsend_e2e.moc"
