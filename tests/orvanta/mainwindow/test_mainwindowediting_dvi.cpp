#include "onlineprogram.h"

#include "adapter/devicedataadapter.h"
#include "editor/cabinetcontrol.h"
#include "editor/devicecontrol.h"
#include "editor/deviceframeediting.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowediting.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "kvtabwidget.h"
#include "simcontroller.h"
#include "tablewidgetex.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

// The device frame's edit mode in the program as main.cpp assembles it,
// through the real DeviceServer to a simulated controller in a private
// network namespace: leaving edit mode writes the device's DVI offset to the
// sending card.
namespace {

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

    OnlineProgram m_program;
    SimControllerThread *m_sim = nullptr;
    MainWindow *m_window = nullptr;
    MainWindowDevices *m_devices = nullptr;
    ScreenEditorArea *m_editor = nullptr;
    MainWindowEditing *m_editing = nullptr;
};

void TestMainWindowEditingDvi::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController());
    m_sim = m_program.controller();
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Offset"), 1, 1));
    m_window = m_program.window();
    m_window->resize(1400, 900);
    m_devices = m_window->findChild<MainWindowDevices *>();
    QVERIFY(m_devices && m_devices->currentDevices().size() == 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_devices->currentDevices().first()->getDevOnlineState(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!DeviceDataAdapter::getInstance()->isReadingBack(), 20000);
    m_editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    QVERIFY(m_editor);
    m_editing = m_window->findChild<MainWindowEditing *>();
    QVERIFY(m_editing);
}

void TestMainWindowEditingDvi::cleanupTestCase()
{
    m_program.stop();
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
    // The new project's screen, still without cabinets.
    QCOMPARE(m_window->screenTabWidget()->count(), 1);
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
    port.modelId = OnlineProgram::Model;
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
