// The device tab's test picture list shows the picture on every card of every
// device, whatever the user did on the canvas just before (a cabinet
// selected and dragged), also when a card answers slowly and the
// window's periodic cabinet refresh comes while the picture is being written;
// through the real DeviceServer and a simulated controller of two sending
// cards, each with a receiving card on both outputs.
#include "onlineprogram.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/programassembly.h"
#include "mainwindow/tabs/devicetoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

#include "editor/cabinetcontrol.h"
#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "editor/editortypes.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"

#include "comboboxex.h"
#include "kvtabwidget.h"
#include "messageboxanswer.h"
#include "toolbuttons.h"

#include <QtTest>

namespace {

constexpr quint8 Receiver = 1;
constexpr quint32 SelfTestRegister = 0x02000101;
constexpr quint32 MappingSwitch = 0x01000088;

void moveTo(QWidget *viewport, const QPoint &pos, Qt::MouseButtons held)
{
    QMouseEvent event(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

} // namespace

class TestTestPatternAllE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyCardShowsThePicture_data();
    void everyCardShowsThePicture();
    void mappingButtonSwitchesEveryCard();

private:
    ScreenScene *scene() const;
    // "device/output" of every receiving card with its byte at `address`.
    QString cardBytes(quint32 address) const;
    QString pictures() const { return cardBytes(SelfTestRegister); }
    // The row of the device tab's list, clicked as a user does: the tile
    // opens the list.

    OnlineProgram m_program;
    MainWindow *m_window = nullptr;
};

void TestTestPatternAllE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController(2));
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Pattern"), 2, 1));
    m_window = m_program.window();
    QVERIFY(scene());
    // The first card's two cabinets, one on each output, as a read-back
    // places them; the second card drives no cabinet of the screen.
    auto *area = m_window->findChild<MainWindowDevices *>();
    QVERIFY(area);
    WAIT_COMPARE_WITH_TIMEOUT(area->currentDevices().size(), 2, 20000);
    DeviceBaseInfo *device = nullptr;
    for (DeviceBaseInfo *candidate : area->currentDevices()) {
        if (candidate->getDeviceID() == 0)
            device = candidate;
    }
    QVERIFY(device);
    QList<CabinetInfo *> cabinets;
    for (int port = 0; port < 2; ++port) {
        auto *c = new CabinetInfo;
        c->setDeviceinfo(device);
        c->setUnPortID(qint8(port));
        c->setUnConnectID(0);
        c->setPositionX(500.0 + 128 * port);
        c->setPositionY(500.0);
        c->setWidth(128);
        c->setHeight(128);
        cabinets << c;
    }
    scene()->setCabinetDatas(cabinets, true);
    qDeleteAll(cabinets);
    QCOMPARE(scene()->cabinets().size(), 2);
}

void TestTestPatternAllE2E::cleanupTestCase()
{
    closeWithoutSaving(m_window);
    m_program.stop();
}

ScreenScene *TestTestPatternAllE2E::scene() const
{
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    SceneView *view = editor ? editor->currentView() : nullptr;
    return view ? view->scene() : nullptr;
}

QString TestTestPatternAllE2E::cardBytes(quint32 address) const
{
    SimEngine *engine = m_program.controller()->engine();
    QStringList values;
    for (quint8 device = 0; device < 2; ++device) {
        for (quint8 output = 0; output < 2; ++output)
            values << QStringLiteral("%1/%2=%3")
                          .arg(device)
                          .arg(output)
                          .arg(int(quint8(engine->memory(Receiver, device, output, 0, address, 1).at(0))));
    }
    return values.join(QLatin1Char(' '));
}


void TestTestPatternAllE2E::everyCardShowsThePicture_data()
{
    QTest::addColumn<bool>("dragged"); // the first cabinet clicked and dragged just before
    QTest::newRow("nothing selected") << false;
    QTest::newRow("a cabinet just dragged") << true;
}

void TestTestPatternAllE2E::everyCardShowsThePicture()
{
    QFETCH(bool, dragged);
    ScreenScene *canvas = scene();
    QVERIFY(canvas);
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    // As large as on a user's desktop, so that the canvas shows the drag.
    m_window->resize(1600, 1000);
    WAIT_VERIFY(m_window->size() == QSize(1600, 1000));
    QGraphicsView *view = dynamic_cast<ScreenEditorArea *>(m_window->editorArea())->currentView()->view();
    QWidget *viewport = view->viewport();
    CabinetControl *first = nullptr;
    for (CabinetControl *cabinet : canvas->cabinets()) {
        if (!first || cabinet->cabinetInfo()->getPositionX() < first->cabinetInfo()->getPositionX())
            first = cabinet;
    }
    QVERIFY(first);
    // Near the cabinet's corner: its middle starts a line, the connection
    // line runs through the middle.
    const QPointF grip(first->cabinetInfo()->getPositionX() + 24, first->cabinetInfo()->getPositionY() + 24);
    const QPointF onto = grip + QPointF(0, 128);
    view->ensureVisible(QRectF(grip, onto).adjusted(-64, -64, 64, 64));
    // A click beside the cabinets: nothing selected.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(viewport->width() - 5, viewport->height() - 5));
    QVERIFY(canvas->selectedItems().isEmpty());

    // A slow card: the window's periodic cabinet refresh comes while the
    // picture is written.
    SimEngine *engine = m_program.controller()->engine();
    engine->injectFaultAt(MappingSwitch, 1, SimFault{SimFault::Delay, 400}, 1);
    if (dragged) {
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, view->mapFromScene(grip));
        QVERIFY(!canvas->selectedItems().isEmpty());
        // The pointer comes to the cabinet, is pressed and moves in steps.
        moveTo(viewport, view->mapFromScene(grip) - QPoint(3, 3), Qt::NoButton);
        moveTo(viewport, view->mapFromScene(grip), Qt::NoButton);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, view->mapFromScene(grip));
        for (int step = 1; step <= 4; ++step)
            moveTo(viewport, view->mapFromScene(grip + (onto - grip) * step / 4.0), Qt::LeftButton);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, view->mapFromScene(onto));
        QCOMPARE(first->cabinetInfo()->getPositionY() + 24, onto.y());
    }
    // Red at once, then the normal display again, the card as slow.
    QVERIFY(pickTestPattern(m_window, 1));
    const QString red = QStringLiteral("0/0=2 0/1=2 1/0=2 1/1=2");
    WAIT_COMPARE_WITH_TIMEOUT(pictures(), red, 20000);
    engine->injectFaultAt(MappingSwitch, 1, SimFault{SimFault::Delay, 400}, 1);
    QVERIFY(pickTestPattern(m_window, 0));
    const QString normal = QStringLiteral("0/0=0 0/1=0 1/0=0 1/1=0");
    WAIT_COMPARE_WITH_TIMEOUT(pictures(), normal, 20000);
}

// The device tab's Mapping button: the first press switches the mapping
// picture on for every receiving card of every device of the panel (0x05),
// the next one off again (0x01, not 0), the cabinets on the canvas or not.
void TestTestPatternAllE2E::mappingButtonSwitchesEveryCard()
{
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::DeviceTab);
    KVToolButton *button = m_window->toolTabs()->devicePage()->mappingButton();
    QVERIFY(button->isVisible() && button->isEnabled());
    for (const int expected : {0x05, 0x01}) {
        QStringList wanted;
        for (const char *card : {"0/0", "0/1", "1/0", "1/1"})
            wanted << QStringLiteral("%1=%2").arg(card).arg(expected);
        QTest::mouseClick(button, Qt::LeftButton);
        WAIT_COMPARE_WITH_TIMEOUT(cardBytes(MappingSwitch), wanted.join(QLatin1Char(' ')), 20000);
    }
}

QTEST_MAIN(TestTestPatternAllE2E)
#include "test_testpatternall_e2e.moc"
