// The monitoring pages as a user meets them after sending a screen: the
// program starts the real WatchServer, which reads the simulated controllers
// through the real DeviceServer, all in a private network namespace. A
// second controller holds no screen, as one never sent to. What each page
// shows is what the simulated cards hold.
#include "onlineprogram.h"
#include "carddecoder.h"
#include "monitorblocks.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "shell/monitorwidget.h"

#include "messageboxanswer.h"

#include "cabinetbaseitem.h"
#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "customtablewidget.h"
#include "devicemonitorwidget.h"
#include "cabinetmonitorwidget.h"
#include "cabinetsitemtooltipwidget.h"
#include "errorratecheck.h"
#include "kvtabwidget.h"
#include "monitorview.h"
#include "realtimemonitor.h"
#include "screencanvasscene.h"
#include "screencanvasview.h"
#include "powermonitorwidgets.h"
#include "screenmonitorwidget.h"
#include "scrollwidgetcontent.h"
#include "scrollwidgetcontentitem.h"
#include "sensorrecords.h"
#include "specialisedcabinetitems.h"
#include "versioninfo.h"

#include "elidingcontrols.h"

#include <QGraphicsView>
#include <QLabel>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <algorithm>

namespace {

using MonitorBlocks::statusBlock;
using MonitorBlocks::programBlock;
using MonitorBlocks::Receiver;
using MonitorBlocks::StatusBlock;
using MonitorBlocks::FpgaInfo;
using MonitorBlocks::McuInfo;
using MonitorBlocks::SenderFpga;
using MonitorBlocks::SenderMcu;

constexpr int Senders = 2;
constexpr quint32 ErrorCount = 0x0200014B;

// What a card's monitoring status block says, worked out from its layout
// the way the detail page writes it: a flagged byte has the validity in
// bit 7 and the value in bits 0 to 6; a temperature is a sign byte and half
// degrees; voltages are tenths of a volt (single-precision products), fans
// fifty rpm a step. The fans and power supplies are the monitor card's, as
// many as a new cabinet configuration counts (four fans of one pulse a
// turn, three supplies).
struct ShownReadings
{
    QString temperature;
    QString humidity;
    QString voltage;
    QStringList fans;
    QStringList supplies;
    QStringList invalid; // what no working card reports: readings not valid, alarms
};

ShownReadings shownReadings(const QByteArray &block)
{
    ShownReadings shown;
    const auto byte = [&block](int offset) { return quint8(block.at(offset)); };
    const auto check = [&](int offset) {
        if (!(byte(offset) & 0x80))
            shown.invalid << QString::number(offset);
    };
    const auto number = [](float value) { return QString::number(double(value), 'g', 6); };
    check(0);
    float degrees = float(byte(1)) * 0.5f;
    if (byte(0) & 1)
        degrees = -degrees;
    shown.temperature = number(degrees) + QStringLiteral("°C");
    check(3);
    shown.voltage = number(float(byte(3) & 0x7F) * 0.1f) + QStringLiteral("V");
    check(41);
    shown.humidity = QString::number(byte(41) & 0x7F) + QStringLiteral("%");
    for (int fan = 0; fan < 4; ++fan) {
        check(43 + fan);
        shown.fans << QStringLiteral("%1 RPM").arg((byte(43 + fan) & 0x7F) * 50);
    }
    for (int supply = 0; supply < 3; ++supply) {
        check(48 + supply);
        shown.supplies << number(float(byte(48 + supply) & 0x7F) * 0.1f) + QStringLiteral("V");
    }
    check(42);
    if (byte(42) & 1)
        shown.invalid << QStringLiteral("smoke");
    if (byte(32) != 0xFF)
        shown.invalid << QStringLiteral("no monitor card");
    if (byte(65) & 1)
        shown.invalid << QStringLiteral("door open");
    return shown;
}

QStringList repeated(int count, int state)
{
    QStringList all;
    for (int i = 0; i < count; ++i)
        all << QString::number(state);
    return all;
}

// A shown area and what it should hold, for a failure message.
QString rectsText(const QRectF &shown, const QRectF &wanted)
{
    const auto text = [](const QRectF &r) {
        return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("shown %1, cabinets %2").arg(text(shown), text(wanted));
}

// The texts of a version table cell, line by line.
QStringList cellLines(CustomTableWidget *table, int row, int column)
{
    QStringList lines;
    for (const CustomItem &line : table->cellLines(row, column))
        lines << line.text;
    return lines;
}

} // namespace

class TestMonitorPagesE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void realTimeShowsTheSentScreensCards();
    void backFromACabinetShowsTheWholeScreen();
    void errorRateShowsTheCardsCounts();
    void versionsShowTheCardsPrograms();
    void workingCardsShowNormalCabinets();

private:
    MonitorView *view() const { return qobject_cast<MonitorView *>(m_window->monitorView()); }
    MonitorWidget *monitorTab() const
    {
        m_window->menuTabWidget()->setCurrentIndex(MainWindow::MonitorTab);
        return m_window->toolTabs()->monitorPage();
    }
    QString status() const { return m_window->statusLabel()->text(); }
    // The outcomes a page reported to the status bar, as (ok, text); a timed
    // refresh of the server may report after it and overwrite the bar.
    static QList<QPair<bool, QString>> outcomes(const QSignalSpy &spy)
    {
        QList<QPair<bool, QString>> all;
        for (const QList<QVariant> &args : spy)
            all << qMakePair(args.at(0).toBool(), args.at(1).toString());
        return all;
    }
    SimEngine *sim() const { return m_program.controller()->engine(); }

    OnlineProgram m_program;
    std::unique_ptr<SimControllerThread> m_second;
    MainWindow *m_window = nullptr;
    QString m_screenName;
};

void TestMonitorPagesE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    // The monitoring server reads the descriptions of the user's folder, as
    // every program does: the model with its two outputs and its programs
    // goes there, as an installer adds a maker's file.
    const QString folder = m_program.home().filePath(QStringLiteral("data/KivoOrv 2012/Devices"));
    QVERIFY(QDir().mkpath(folder));
    QFile description(folder + QStringLiteral("/KivomaxHD.xml"));
    QVERIFY(description.open(QIODevice::WriteOnly));
    description.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability><Name>TR61</Name>"
                      "<ModelID>24833</ModelID><sendProperty><NetPortCount>2</NetPortCount></sendProperty>"
                      "<ProgramProperty><Content>FPGA#100|MCU#200</Content></ProgramProperty></DeviceCapability>\n");
    description.close();
    // A cascade of two sending cards, one receiving card on each output.
    QVERIFY(m_program.startController(Senders));
    for (quint8 sender = 0; sender < Senders; ++sender) {
        for (quint8 port = 0; port < 2; ++port) {
            sim()->setMemory(Receiver, sender, port, 0, StatusBlock,
                             statusBlock(quint8(50 + 10 * port + 20 * sender)));
            sim()->setMemory(Receiver, sender, port, 0, FpgaInfo,
                             programBlock(QByteArray::fromHex("010203") + char(port), "fpga"));
            sim()->setMemory(Receiver, sender, port, 0, McuInfo,
                             programBlock(QByteArray::fromHex("04050600"), "mcu"));
        }
        // The sending card's programs: version bytes, then the remark.
        sim()->setMemory(0, sender, 0, 0, SenderFpga,
                         QByteArray::fromHex("0a0b0c") + char(sender) + QByteArray("sfpga", 6));
        sim()->setMemory(0, sender, 0, 0, SenderMcu, QByteArray::fromHex("01000002") + QByteArray("smcu", 5));
    }
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Hall"), 2, 1));
    m_window = m_program.window();

    // One cabinet on each output of each sending card, side by side.
    auto *area = m_window->findChild<MainWindowDevices *>();
    QVERIFY(area && area->currentDevices().size() == Senders);
    QList<CabinetInfo *> cabinets;
    for (int sender = 0; sender < Senders; ++sender) {
        for (int port = 0; port < 2; ++port) {
            cabinets << MonitorBlocks::cabinetOn(area->currentDevices().at(sender), port,
                                                 128.0 * (2 * sender + port), 0);
        }
    }
    auto *editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    QVERIFY(editor);
    editor->currentView()->scene()->setCabinetDatas(cabinets, true);
    qDeleteAll(cabinets);
    QCOMPARE(editor->currentView()->scene()->getAllCabinetsInCurrScreen().size(), 2 * Senders);

    // The screen is sent from the edit tab, as a user sends it.
    MessageBoxAnswer answer;
    answer.answerNext(MessageBoxAnswer::Action::Ok);
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    QTest::mouseClick(m_window->toolTabs()->editPage()->sendButton(), Qt::LeftButton);
    WAIT_COMPARE_WITH_TIMEOUT(answer.texts, QStringList{QStringLiteral("屏体信息发送成功!")}, 60000);

    // A second controller that holds no screen yet, found by the monitoring
    // server's own connection pass.
    QVERIFY(startSimulatedController(&m_second, QStringLiteral("127.0.0.3"), 1));
}

void TestMonitorPagesE2E::cleanupTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        return;
    SingleInstance::requestQuit(QStringLiteral("THISISMONITORSERVER"), 10000);
    m_program.stop();
    m_second.reset();
}

void TestMonitorPagesE2E::realTimeShowsTheSentScreensCards()
{
    QTest::mouseClick(monitorTab()->getRealTimeMonitorToolBtn(), Qt::LeftButton);
    QVERIFY(view());
    RealTimeMonitor *page = view()->realTimePage();
    WAIT_VERIFY(page->isVisible());
    QTest::mouseClick(page->hintLabel(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(page->tabWidget()->count() == 1, 90000);
    WAIT_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("实时监控刷新成功!"), 30000);
    m_screenName = page->tabWidget()->tabText(0);
    QVERIFY(!m_screenName.isEmpty());

    // Every cabinet, online, with the temperature its card reports.
    ScreenMonitorWidget *screen = page->screenViews().value(0);
    QVERIFY(screen);
    QList<CabinetBaseItem *> items = screen->cabinetItems();
    QCOMPARE(items.size(), 2 * Senders);
    QList<double> temperatures;
    for (CabinetBaseItem *item : qAsConst(items)) {
        CabinetInScreenModelData *cabinet = item->getCabinetInfo();
        QVERIFY(cabinet && cabinet->getIsOnline());
        temperatures << cabinet->getMonitorDataModel()->scannerMonitorData()->getTemperatureModelData()->getDTempearature();
    }
    std::sort(temperatures.begin(), temperatures.end());
    QCOMPARE(temperatures, (QList<double>{25.0, 30.0, 35.0, 40.0}));

    // The device panel lists both sending cards of the cascade and the
    // second controller's one.
    WAIT_COMPARE_WITH_TIMEOUT(page->devicePanel()->infoWidget()->deviceButtons().size(), Senders + 1, 30000);

    // A second refresh from the device panel keeps the screen.
    sim()->setMemory(Receiver, 0, 0, 0, StatusBlock, statusBlock(70));
    QSignalSpy reported(page, &RealTimeMonitor::signal_refreshNotifyResult);
    QTest::mouseClick(page->devicePanel()->refreshButton(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(!reported.isEmpty(), 90000);
    QCOMPARE(outcomes(reported).first(), qMakePair(true, QStringLiteral("实时监控刷新成功!")));
    QCOMPARE(page->tabWidget()->count(), 1);
}

void TestMonitorPagesE2E::backFromACabinetShowsTheWholeScreen()
{
    QTest::mouseClick(monitorTab()->getRealTimeMonitorToolBtn(), Qt::LeftButton);
    RealTimeMonitor *page = view()->realTimePage();
    WAIT_VERIFY(page->isVisible());
    ScreenMonitorWidget *screen = page->screenViews().value(0);
    QVERIFY(screen);
    QGraphicsView *canvas = screen->canvasView()->view();
    QWidget *viewport = canvas->viewport();
    const QList<CabinetBaseItem *> items = screen->cabinetItems();
    QCOMPARE(items.size(), 2 * Senders);
    QRectF cabinets;
    for (CabinetBaseItem *item : items)
        cabinets |= item->sceneBoundingRect();
    const auto shown = [&] { return canvas->mapToScene(viewport->rect()).boundingRect(); };
    QVERIFY2(shown().contains(cabinets), qPrintable(rectsText(shown(), cabinets)));

    // The user opens a cabinet, then goes back with the detail page's return
    // button, over which the canvas comes back: the pointer rests on the
    // canvas. The click goes through the window, as a desktop delivers it.
    const QPoint at = canvas->mapFromScene(items.first()->sceneBoundingRect().center());
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    WAIT_VERIFY(screen->cabinetPage()->isVisible());
    QToolButton *back = screen->cabinetPage()->returnButton();
    QWindow *window = m_window->window()->windowHandle();
    QVERIFY(window);
    const QPoint onBack = back->mapTo(m_window->window(), back->rect().center());
    QTest::mouseMove(back, back->rect().center());
    QTest::mouseMove(window, onBack);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, onBack);
    WAIT_VERIFY(screen->screenPage()->isVisible());
    QVERIFY2(shown().contains(cabinets), qPrintable(rectsText(shown(), cabinets)));
}

void TestMonitorPagesE2E::errorRateShowsTheCardsCounts()
{
    sim()->setMemory(Receiver, 0, 0, 0, ErrorCount, QByteArray::fromHex("0600"));
    sim()->setMemory(Receiver, 0, 1, 0, ErrorCount, QByteArray::fromHex("1000"));
    sim()->setMemory(Receiver, 1, 0, 0, ErrorCount, QByteArray::fromHex("2000"));
    QTest::mouseClick(monitorTab()->getErrorRateTestToolBtn(), Qt::LeftButton);
    ErrorRateCheck *page = view()->errorRatePage();
    WAIT_VERIFY(page->isVisible());
    QCOMPARE(page->tabWidget()->count(), 1);
    QCOMPARE(page->tabWidget()->tabText(0), m_screenName);
    QSignalSpy reported(page, &ErrorRateCheck::signal_refreshNotifyResult);
    QTest::mouseClick(page->refreshButton(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(!reported.isEmpty(), 90000);
    QCOMPARE(outcomes(reported).first(), qMakePair(true, QStringLiteral("误码率信息刷新成功！")));

    // Each cabinet's chart holds its card's count for both readings.
    QList<QList<int>> charts;
    for (QGraphicsItem *item : page->canvasViews().value(0)->scene()->items()) {
        if (auto *cabinet = dynamic_cast<ErrorRateCabinetItem *>(item))
            charts << cabinet->getListChartData();
    }
    std::sort(charts.begin(), charts.end());
    QCOMPARE(charts, (QList<QList<int>>{{0, 0}, {6, 6}, {16, 16}, {32, 32}}));
}

void TestMonitorPagesE2E::versionsShowTheCardsPrograms()
{
    QTest::mouseClick(monitorTab()->getVersionInfoToolBtn(), Qt::LeftButton);
    VersionInfo *page = view()->versionPage();
    WAIT_VERIFY(page->isVisible());
    QSignalSpy reported(page, &VersionInfo::signal_refreshNotifyResult);
    QTest::mouseClick(page->refreshAllButton(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(!reported.isEmpty(), 90000);
    QCOMPARE(outcomes(reported).first(), qMakePair(true, QStringLiteral("版本信息刷新成功！")));

    // Each sending card with both programs of its description, the second
    // controller's (all zero) last.
    CustomTableWidget *senders = page->senderTable();
    QCOMPARE(senders->rowCount(), Senders + 1);
    QCOMPARE(cellLines(senders, Senders, 1), QStringList{QStringLiteral("127.0.0.3:5200")});
    QCOMPARE(cellLines(senders, Senders, 2), QStringList{QStringLiteral("V0.0.0.0")});
    for (int row = 0; row < Senders; ++row) {
        const QString version = QStringLiteral("Va.b.c.%1").arg(row);
        QCOMPARE(cellLines(senders, row, 0), QStringList{QStringLiteral("TR61-%1").arg(row + 1)});
        QCOMPARE(cellLines(senders, row, 1), QStringList{QStringLiteral("127.0.0.2:5200")});
        QCOMPARE(cellLines(senders, row, 2), QStringList{version});
        const QStringList programs = cellLines(senders, row, 3);
        QCOMPARE(programs.size(), 2);
        QVERIFY2(programs.at(0).startsWith(QStringLiteral("FPGA")) && programs.at(0).endsWith(version),
                 qPrintable(programs.at(0)));
        QVERIFY2(programs.at(1).startsWith(QStringLiteral("MCU")) && programs.at(1).endsWith(QStringLiteral("V1.0.0.2")),
                 qPrintable(programs.at(1)));
    }

    CustomTableWidget *receivers = page->receiverTable();
    QCOMPARE(receivers->rowCount(), 2 * Senders);
    QStringList places;
    for (int row = 0; row < receivers->rowCount(); ++row) {
        places << cellLines(receivers, row, 1).value(0);
        // The model the card reports, as a model number in hexadecimal
        // where no description names it.
        QCOMPARE(cellLines(receivers, row, 0),
                 QStringList{QStringLiteral("型号 0x") + QString::number(SimReceiverCard::ModelId, 16).rightJustified(4, QLatin1Char('0'))});
        const QStringList programs = cellLines(receivers, row, 3);
        QCOMPARE(programs.size(), 2);
        QVERIFY2(programs.at(0).startsWith(QStringLiteral("FPGA")) && programs.at(0).contains(QStringLiteral("V1.2.3.")),
                 qPrintable(programs.at(0)));
        QVERIFY2(programs.at(1).contains(QStringLiteral("V4.5.6.0")), qPrintable(programs.at(1)));
        // Every line fits its row.
        for (int column = 0; column < receivers->columnCount(); ++column) {
            const int lines = receivers->cellLines(row, column).size();
            QVERIFY(lines > 0);
            QVERIFY2(receivers->lineHeight(row, column) * lines <= receivers->rowHeight(row),
                     qPrintable(QStringLiteral("%1 x %2 in %3")
                                    .arg(lines)
                                    .arg(receivers->lineHeight(row, column))
                                    .arg(receivers->rowHeight(row))));
        }
    }
    places.sort();
    // Each card by the controller it is on, then sending card, output and
    // place on the output.
    QCOMPARE(places, (QStringList{QStringLiteral("127.0.0.2:5200 1-1-1"), QStringLiteral("127.0.0.2:5200 1-2-1"),
                                  QStringLiteral("127.0.0.2:5200 2-1-1"), QStringLiteral("127.0.0.2:5200 2-2-1")}));
}

void TestMonitorPagesE2E::workingCardsShowNormalCabinets()
{
    // Every card answers the monitoring read as a working one with its
    // monitor card does.
    for (quint8 sender = 0; sender < Senders; ++sender) {
        for (quint8 port = 0; port < 2; ++port)
            SimReceiverCard::loadHealthyStatus(sim(), sender, port, 0);
    }
    QTest::mouseClick(monitorTab()->getRealTimeMonitorToolBtn(), Qt::LeftButton);
    RealTimeMonitor *page = view()->realTimePage();
    WAIT_VERIFY(page->isVisible());
    QSignalSpy reported(page, &RealTimeMonitor::signal_refreshNotifyResult);
    QTest::mouseClick(page->devicePanel()->refreshButton(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(!reported.isEmpty(), 90000);
    QCOMPARE(outcomes(reported).first(), qMakePair(true, QStringLiteral("实时监控刷新成功!")));

    ScreenMonitorWidget *screen = page->screenViews().value(0);
    QVERIFY(screen);
    QGraphicsView *canvas = screen->canvasView()->view();
    const QList<CabinetBaseItem *> items = screen->cabinetItems();
    QCOMPARE(items.size(), 2 * Senders);
    for (CabinetBaseItem *item : items) {
        CabinetInScreenModelData *cabinet = item->getCabinetInfo();
        QVERIFY(cabinet && cabinet->getIsOnline());
        const QString where = QStringLiteral("card %1-%2").arg(cabinet->getDeviceID()).arg(cabinet->getNetPortID());
        const QByteArray block = sim()->memory(Receiver, quint8(cabinet->getDeviceID()), quint8(cabinet->getNetPortID()),
                                               quint16(cabinet->getConnnectID()), StatusBlock, 82);
        const ShownReadings wanted = shownReadings(block);
        QVERIFY2(wanted.invalid.isEmpty(), qPrintable(where + QStringLiteral(": ") + wanted.invalid.join(' ')));

        // Green, and its hover box names nothing to look at.
        QCOMPARE(item->cabinetBackGroundColor(), QColor(91, 177, 74));
        auto *hoverBox = qobject_cast<CabinetsItemToolTipWidget *>(item->getWidget());
        QVERIFY(hoverBox);
        QStringList reports;
        for (int line = 0; line < 9; ++line) {
            if (!hoverBox->valueLabel(line)->isHidden())
                reports << hoverBox->valueLabel(line)->text();
        }
        QVERIFY2(reports.isEmpty(), qPrintable(where + QStringLiteral(": ") + reports.join(QStringLiteral(", "))));

        // Its details give what the card reports.
        const QPoint at = canvas->mapFromScene(item->sceneBoundingRect().center());
        // As a desktop delivers a double click: a click, then the second
        // press and its release. The scene takes a double click only for
        // the cabinet the click went to.
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        CabinetMonitorWidget *details = screen->cabinetPage();
        WAIT_VERIFY2(details->isVisible(), qPrintable(where));
        QCOMPARE(details->cabinetItem(), item);
        ScrollWidgetContent *strip = details->sensorStrip();
        QCOMPARE(strip->tile(ScrollWidgetContent::TempTile)->valueLabel()->text(), wanted.temperature);
        QCOMPARE(strip->tile(ScrollWidgetContent::HumTile)->valueLabel()->text(), wanted.humidity);
        QCOMPARE(strip->tile(ScrollWidgetContent::VolTile)->valueLabel()->text(), wanted.voltage);
        QCOMPARE(strip->tile(ScrollWidgetContent::FogTile)->valueLabel()->text(), QStringLiteral("正常"));
        QCOMPARE(strip->tile(ScrollWidgetContent::DoorTile)->valueLabel()->text(), QStringLiteral("关闭"));
        // The fans show their speeds (the screen collects no monitor-card
        // data by default, so they are not judged); the monitor card's
        // power supplies, which a new cabinet configuration judges, are
        // normal.
        QStringList fans, supplies, supplyStates;
        for (ProgressBarItem *row : details->fanPage()->items().mid(0, wanted.fans.size()))
            fans << row->valueLabel()->text();
        QCOMPARE(fans, wanted.fans);
        QVERIFY(details->powerPage()->isVisibleTo(details));
        for (ProgressBarItem *row : details->powerPage()->items().mid(0, wanted.supplies.size())) {
            supplies << row->valueLabel()->text();
            supplyStates << QString::number(details->powerPage()->stateOf(row->progressBar()));
        }
        QCOMPARE(supplies, wanted.supplies);
        QCOMPARE(supplyStates, repeated(wanted.supplies.size(), PowerMonitorWidget::MonitorNormal));

        QTest::mouseClick(details->returnButton(), Qt::LeftButton);
        WAIT_VERIFY(screen->screenPage()->isVisible());
    }
}

QTEST_MAIN(TestMonitorPagesE2E)
#include "test_monitorpages_e2e.moc"
