#include "simwindow.h"
#include "scenefixture.h"

#include "adapter/devicedataadapter.h"
#include "adapter/monitorpause.h"
#include "editor/devicecontrol.h"
#include "editor/deviceframeediting.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowediting.h"
#include "startup/adapterdevicelink.h"
#include "startup/screeninfpublisher.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "simcontroller.h"
#include "singleinstance.h"
#include "tablewidgetex.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The device frame's edit mode in the real main window, through the real
// DeviceServer to a simulated controller in a private network namespace:
// leaving edit mode writes the device's DVI offset to the sending card.
namespace {

using ServerLaunch::ServerKey;

constexpr quint32 DviOffsetX = 0x02000028;
constexpr quint32 DviOffsetY = 0x0200002A;

} // namespace

class TestMainWindowEditingDvi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void leavingEditModeWritesTheOffset();

private:
    // The values written to a register of the sending card, in order.
    QList<int> written(quint32 address) const;

    QTemporaryDir m_dir;
    QTemporaryDir m_caps;
    std::unique_ptr<SimControllerThread> m_sim;
    DeviceDataAdapter *m_adapter = nullptr;
    std::unique_ptr<AdapterDeviceLink> m_link;
    ScreenInfPublisher *m_publisher = nullptr;
    MainWindow *m_window = nullptr;
    MainWindowDevices *m_devices = nullptr;
    ScreenEditorArea *m_editor = nullptr;
    MainWindowEditing *m_editing = nullptr;
};

void TestMainWindowEditingDvi::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid() && m_caps.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    qRegisterMetaType<DeviceBaseInfo *>();
    QVERIFY(SimWindow::loadTr61Capability(m_caps.path()));
    QVERIFY(SimWindow::startOneCardController(&m_sim));
    m_adapter = SimWindow::connectAdapter(&m_link);
    QVERIFY(m_adapter);
    MonitorPause::instance().setWriter([](const QString &) { return true; });

    m_publisher = new ScreenInfPublisher;
    m_window = new MainWindow(m_publisher);
    m_devices = new MainWindowDevices(m_window, m_adapter, m_publisher);
    m_window->setDeviceArea(m_devices);
    m_editor = new ScreenEditorArea(m_window->screenTabWidget());
    m_editor->setDeviceListProvider([this] { return m_devices->currentDevices(); });
    m_window->setEditorArea(m_editor);
    m_editing = MainWindowEditing::install(m_window, m_editor, m_devices);
    m_window->resize(1400, 900);
    m_window->show();
    m_window->setUiVisible(true);

    QVERIFY(SimWindow::bringOnline(m_window, m_devices, m_adapter));
}

void TestMainWindowEditingDvi::cleanupTestCase()
{
    if (m_window) {
        m_window->setDeviceArea(nullptr);
        m_window->setEditorArea(nullptr);
        delete m_editor;
        delete m_window;
    }
    delete m_publisher;
    SimWindow::disconnectAdapter(&m_link);
    m_sim.reset();
    DeviceDataAdapter::setTimeScale(1.0);
    DeviceCapabilityCollection::deleteInstance();
}

QList<int> TestMainWindowEditingDvi::written(quint32 address) const
{
    QList<int> values;
    for (const SimFrame &f : m_sim->engine()->frames()) {
        if (f.op == 1 && f.address == address && f.data.size() >= 2)
            values << (quint8(f.data.at(0)) | quint8(f.data.at(1)) << 8);
    }
    return values;
}

void TestMainWindowEditingDvi::leavingEditModeWritesTheOffset()
{
    // A screen with one cabinet wired to the connected card, its frame shown.
    m_editor->addScreen(1, QString(), ScreenEditorArea::defaultScreenName(1));
    m_window->screenTabWidget()->setCurrentIndex(0);
    SceneView *view = m_editor->currentView();
    ScreenScene *scene = view->scene();
    const DeviceBaseInfo *device = m_devices->currentDevices().first();
    CabinetInfo record;
    record.setPositionX(200);
    record.setPositionY(100);
    record.setDeviceinfo(device);
    record.setUnPortID(0);
    record.setUnConnectID(0);
    auto *cabinet = new CabinetControl(CabinetRect, &record);
    cabinet->setCabinetWidth(128);
    cabinet->setCabinetHeight(128);
    cabinet->m_centerControl->setParentSize(QSizeF(128, 128));
    scene->addCabinet(cabinet, QPoint(200, 100), true, true);
    QCOMPARE(scene->getDeviceList().size(), 1);
    DeviceControl *frame = scene->getDeviceList().first();
    StructCabinet port;
    port.commPortName = device->getCommPortName();
    port.deviceId = device->getDeviceID();
    port.portId = 0;
    port.modelId = SimWindow::Tr61;
    port.online = 1;
    scene->setCurrDeviceInfo(port, true);
    m_editing->frames()->showDeviceControl(false, false);
    QCOMPARE(scene->getCurrDeviceItem(), frame);
    const QPoint before = frame->ptOffset();

    // Into edit mode by the view's device button, one step right by key,
    // out again by the same button.
    m_sim->engine()->clearLog();
    QTest::mouseClick(view->operateSceneButton(), Qt::LeftButton);
    QVERIFY(scene->isInEditMode());
    QVERIFY(written(DviOffsetX).isEmpty());
    cabinet->setSelected(true);
    view->view()->setFocus();
    QTest::keyClick(view->view(), Qt::Key_Right);
    QCOMPARE(frame->ptOffset(), before + QPoint(1, 0));
    QTest::mouseClick(view->operateSceneButton(), Qt::LeftButton);
    QVERIFY(!scene->isInEditMode());

    // The card gets the frame's offset, X then Y.
    QTRY_COMPARE_WITH_TIMEOUT(written(DviOffsetY).size(), 1, 20000);
    QCOMPARE(written(DviOffsetX), QList<int>{before.x() + 1});
    QCOMPARE(written(DviOffsetY), QList<int>{before.y()});
}

QTEST_MAIN(TestMainWindowEditingDvi)
#include "test_mainwindowediting_dvi.moc"
