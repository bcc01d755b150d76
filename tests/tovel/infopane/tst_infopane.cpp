/*
 * Checks the info pane, BrowseInfoWidget, which arranges its info, control and template tabs by
 * the announced device, and the info tab, BrowseInfoPreviewWidget, which shows readings and ports.
 * A test typically builds a Device, adjusts its fields, announces the set to the widget and reads
 * back titles, sizes and texts. The online state decides both which tabs are present and where the
 * info tab takes its resolution from. Some tests change the global screen size or install a
 * translator, and undo that before they compare texts, as a failing QCOMPARE leaves the function
 * at once.
 */
#include "orvantatestpaths.h"
#include "browseinfoconrtolwidget.h"
#include "browseinfopreviewwidget.h"
#include "browseinfotemplatewidget.h"
#include "browseinfowidget.h"
#include "infopanerig.h"

#include "tablewidgetex.h"

#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

using namespace Tovel;
using namespace InfoPaneRig;

// The info pane's tabs, and its info tab with the port indicators.
class TestInfoPane : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestFont(); }
    void builtWithThreeTabs();
    void tabsByModelAndOnline_data();
    void tabsByModelAndOnline();
    void sameModelArrangesOnce();
    void offlineControlTabComesBackAtOne();
    void templateTabComesBackLast();
    void testScreenRelayed();
    void languageRetitlesPresentTabs();
    void readings_data();
    void readings();
    void portFrameSizes_data();
    void portFrameSizes();
    void portImages_data();
    void portImages();
    void offlineResolutionAndRow();
    void qs13xShowsAllPorts();
    void noDeviceDisablesAndKeeps();
    void retranslationKeepsNumbers();
    void shippedTextsSpaceOnce_data();
    void shippedTextsSpaceOnce();

private:
    // Tests declare their widgets after the Device, so the widgets are destroyed first and do not
    // outlive the set they were given. Within it, set goes before owner.
    struct Device
    {
        QObject owner;
        DeviceCapability *capability = nullptr;
        std::unique_ptr<DeviceSendCardParas> set;
    };
    // Does not announce the set, so a test can still change the capability or the readings before
    // a widget sees them. The two flags go into the capability before makeSet() receives it.
    static void make(Device &d, int model, bool templates, bool inputSwitch)
    {
        d.capability = makeCapability(&d.owner, model, {16});
        d.capability->m_templateProperty->IsSupport = templates;
        d.capability->m_inputProperty->SupportInputSwitch = inputSwitch;
        d.set.reset(makeSet(d.capability));
    }
    static QStringList titles(const BrowseInfoWidget &pane)
    {
        QStringList out;
        for (int i = 0; i < pane.tabWidget()->count(); ++i)
            out << pane.tabWidget()->tabText(i);
        return out;
    }
};

void TestInfoPane::builtWithThreeTabs()
{
    BrowseInfoWidget pane;
    QCOMPARE(titles(pane), (QStringList{"信息", "控制", "模板"}));
    QCOMPARE(pane.tabWidget()->tabPanelHeight(), 66);
    QCOMPARE(pane.tabWidget()->tabPosition(), QTabWidget::West);
    QCOMPARE(pane.objectName(), QStringLiteral("#BrowseInfoWidget"));
    QVERIFY(pane.tabWidget()->styleSheet().contains(QStringLiteral("height:66px")));
    QCOMPARE(pane.infoArea()->widget(), pane.infoPage());
    QCOMPARE(pane.controlArea()->objectName(), QStringLiteral("controlScrollArea"));
}

void TestInfoPane::tabsByModelAndOnline_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("templates");
    QTest::addColumn<bool>("inputSwitch");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<int>("height");
    // The template tab needs both template support and an online device. The control tab shows
    // when the device is online or supports input switching. The panel height makes up for the
    // number of tabs: 3 * 66 = 198, 2 * 101 = 202 and 1 * 196.
    QTest::newRow("online, templates") << true << true << false << QStringList{"信息", "控制", "模板"} << 66;
    QTest::newRow("online, no templates") << true << false << true << QStringList{"信息", "控制"} << 101;
    QTest::newRow("offline, input switch") << false << true << true << QStringList{"信息", "控制"} << 101;
    QTest::newRow("offline, no input switch") << false << true << false << QStringList{"信息"} << 196;
}

void TestInfoPane::tabsByModelAndOnline()
{
    QFETCH(bool, online);
    QFETCH(bool, templates);
    QFETCH(bool, inputSwitch);
    QFETCH(QStringList, tabs);
    QFETCH(int, height);
    OnlineScope scope(online);
    AdapterScope adapter;
    Device d;
    make(d, 4000, templates, inputSwitch);
    BrowseInfoWidget pane;
    announce(&pane, d.set.get());
    QCOMPARE(titles(pane), tabs);
    QCOMPARE(pane.tabWidget()->tabPanelHeight(), height);
    QVERIFY(pane.tabWidget()->styleSheet().contains(QStringLiteral("height:%1px").arg(height)));
}

void TestInfoPane::sameModelArrangesOnce()
{
    OnlineScope scope(true);
    AdapterScope adapter;
    Device d;
    make(d, 4000, true, true);
    // Shares the capability with the first set, so the pane sees a different device of the same
    // model and must not arrange its tabs again.
    std::unique_ptr<DeviceSendCardParas> second(makeSet(d.capability, false, 1));
    BrowseInfoWidget pane;
    emit pane.sigCurrentDeviceChange(nullptr);
    DeviceSendCardAssociateBase one;
    one.m_pDeviceSendCardParas = d.set.get();
    DeviceSendCardAssociateBase two;
    two.m_pDeviceSendCardParas = second.get();
    emit pane.sigCurrentDeviceChange(&one);
    emit pane.sigCurrentDeviceChange(&two);
    QCOMPARE(pane.arrangeCount(), 1);
    // The null announcement makes the pane forget the model: the same set announced afterwards is
    // arranged again, which gives 2. The null at the start came before any model and added
    // nothing.
    emit pane.sigCurrentDeviceChange(nullptr);
    emit pane.sigCurrentDeviceChange(&two);
    QCOMPARE(pane.arrangeCount(), 2);
    // The pages got every announcement too.
    QVERIFY(pane.infoPage()->isEnabled());
    QVERIFY(pane.templatePage()->isEnabled());
}

void TestInfoPane::offlineControlTabComesBackAtOne()
{
    OnlineScope scope(false);
    AdapterScope adapter;
    Device without;
    make(without, 4000, false, false);
    Device with;
    // A different model number is needed here, because the pane skips the arranging when the model
    // stays the same. The control tab must come back at index 1, right after the info tab.
    make(with, 4001, false, true);
    BrowseInfoWidget pane;
    announce(&pane, without.set.get());
    QCOMPARE(titles(pane), QStringList{"信息"});
    QCOMPARE(pane.tabWidget()->tabPanelHeight(), 196);
    announce(&pane, with.set.get());
    QCOMPARE(pane.tabWidget()->indexOf(pane.controlArea()), 1);
    QCOMPARE(pane.tabWidget()->tabPanelHeight(), 101);
}

void TestInfoPane::templateTabComesBackLast()
{
    OnlineScope scope(true);
    AdapterScope adapter;
    Device without;
    make(without, 4000, false, true);
    Device with;
    make(with, 4001, true, true);
    BrowseInfoWidget pane;
    announce(&pane, without.set.get());
    // -1 means the page is not in the tab widget. Removing a tab does not delete its page, so
    // templateArea() can be inserted again later.
    QCOMPARE(pane.tabWidget()->indexOf(pane.templateArea()), -1);
    announce(&pane, with.set.get());
    QCOMPARE(pane.tabWidget()->indexOf(pane.templateArea()), 2);
    QCOMPARE(pane.tabWidget()->count(), 3);
}

void TestInfoPane::testScreenRelayed()
{
    BrowseInfoWidget pane;
    pane.show();
    QSignalSpy test(&pane, &BrowseInfoWidget::signals_testScreen);
    // The click happens on the control page inside the pane; the pane has to pass the request on
    // as a signal of its own.
    QTest::mouseClick(pane.controlPage()->displayButtons().at(3), Qt::LeftButton);
    QCOMPARE(test.count(), 1);
}

void TestInfoPane::languageRetitlesPresentTabs()
{
    OnlineScope scope(true);
    AdapterScope adapter;
    Device d;
    make(d, 4000, false, true);
    BrowseInfoWidget pane;
    announce(&pane, d.set.get());
    QTranslator translator;
    QVERIFY(translator.load(INFOPANE_TEST_QM));
    QCoreApplication::installTranslator(&translator);
    pane.updateLanguage();
    QCoreApplication::removeTranslator(&translator);
    // With the template tab removed, updateLanguage() must not retitle by a fixed count of three.
    // The titles are stored texts and stay after the translator is removed.
    QCOMPARE(titles(pane), (QStringList{"Info", "控制"}));
    // The pages were retranslated as well, the removed template tab's too.
    QCOMPARE(pane.infoPage()->titleLabel()->text(), QStringLiteral("Screen"));
}

void TestInfoPane::readings_data()
{
    QTest::addColumn<double>("temperature");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("red");
    // The numbers are written with up to six significant digits and no padding: 12.0 becomes 12,
    // and 0.1234567 becomes 0.123457. The limits -20 and 85 still count as good; red starts beyond
    // them.
    QTest::newRow("whole") << 12.0 << "12℃" << false;
    QTest::newRow("two places") << 45.25 << "45.25℃" << false;
    QTest::newRow("six digits") << 0.1234567 << "0.123457℃" << false;
    QTest::newRow("on the upper limit") << 85.0 << "85℃" << false;
    QTest::newRow("above") << 85.5 << "85.5℃" << true;
    QTest::newRow("on the lower limit") << -20.0 << "-20℃" << false;
    QTest::newRow("below") << -21.0 << "-21℃" << true;
}

void TestInfoPane::readings()
{
    QFETCH(double, temperature);
    QFETCH(QString, text);
    QFETCH(bool, red);
    OnlineScope scope(true);
    AdapterScope adapter;
    Device d;
    make(d, 4000, true, true);
    d.set->m_pInfoParas->m_dTemperature = temperature;
    // The same in every row and expected in red each time, even when the temperature is not: each
    // reading is coloured by its own limits.
    d.set->m_pInfoParas->m_dVoltage = 7.6;
    d.set->m_pInfoParas->m_iBrightness = 200;
    d.set->m_pInfoParas->m_uXResolution = 1920;
    d.set->m_pInfoParas->m_uYResolution = 1080;
    BrowseInfoPreviewWidget tab;
    announce(&tab, d.set.get());
    QCOMPARE(tab.temperatureLabel()->text(), text);
    QCOMPARE(tab.temperatureLabel()->styleSheet().startsWith(QStringLiteral("color:red")), red);
    QCOMPARE(tab.voltageLabel()->text(), QStringLiteral("7.6V"));
    QVERIFY(tab.voltageLabel()->styleSheet().startsWith(QStringLiteral("color:red")));
    QCOMPARE(tab.brightnessLabel()->text(), QStringLiteral("200"));
    QCOMPARE(tab.resolutionLabel()->text(), QStringLiteral("1920x1080"));
    QVERIFY(!tab.temperatureFrame()->isHidden());
}

void TestInfoPane::portFrameSizes_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<int>("fibres");
    QTest::addColumn<QSize>("portFrame");
    QTest::addColumn<QSize>("optFrame");
    // Eight ports fill a row, 140 apart: 8 * 140 - 40 = 1080, 4 ports give 520 and 2 fibres 240. A
    // second row raises the height from 30 to 80. Counts above 16 ports or 8 fibres are cut, -1 is
    // treated as 0, and the fibre frame keeps its height of 30 when empty.
    QTest::newRow("16 ports") << 16 << 8 << QSize(1080, 80) << QSize(1080, 30);
    QTest::newRow("12 ports") << 12 << 2 << QSize(1080, 80) << QSize(240, 30);
    QTest::newRow("8 ports") << 8 << 0 << QSize(1080, 30) << QSize(0, 30);
    QTest::newRow("4 ports") << 4 << 0 << QSize(520, 30) << QSize(0, 30);
    QTest::newRow("no port") << 0 << 0 << QSize(0, 0) << QSize(0, 30);
    QTest::newRow("too many") << 20 << 11 << QSize(1080, 80) << QSize(1080, 30);
    // The description gives no output count: -1 for every medium.
    QTest::newRow("no output described") << -1 << -1 << QSize(0, 0) << QSize(0, 30);
}

void TestInfoPane::portFrameSizes()
{
    QFETCH(int, ports);
    QFETCH(int, fibres);
    QFETCH(QSize, portFrame);
    QFETCH(QSize, optFrame);
    OnlineScope scope(true);
    AdapterScope adapter;
    Device d;
    make(d, 4000, true, true);
    d.capability->m_sendProperty->setNetCount(ports);
    d.capability->m_sendProperty->setFibreCount(fibres);
    // States for twenty ports, more than the sixteen that can show, so surplus entries are tested
    // as well.
    for (int i = 0; i < 20; ++i)
        d.set->m_pInfoParas->m_mapComStatus.insert(i, ST_ComStatus{1, false});
    BrowseInfoPreviewWidget tab;
    announce(&tab, d.set.get());
    QCOMPARE(tab.portFrame()->size(), portFrame);
    QCOMPARE(tab.optFrame()->size(), optFrame);
    int shown = 0;
    for (PortTypeListDispLay *port : tab.ports())
        shown += port->isHidden() ? 0 : 1;
    QCOMPARE(shown, qBound(0, ports, 16));
    const int frames = qMax(portFrame.width(), optFrame.width());
    // For 16 ports and 8 fibres this is 80 + 30 + 30 + 110 = 250 high and 1080 + 50 = 1130 wide.
    QCOMPARE(tab.height(), portFrame.height() + 30 + optFrame.height() + 110);
    if (frames > 0) {
        QCOMPARE(tab.width(), frames + 50);
    } else {
        // Without ports the screen row still shows its title and resolution
        // whole.
        tab.layout()->activate();
        QVERIFY(tab.width() > 50);
        QVERIFY(tab.titleLabel()->width() >= tab.titleLabel()->sizeHint().width());
    }
}

void TestInfoPane::portImages_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("redundant");
    QTest::addColumn<QString>("image");
    const QString dir = QStringLiteral(":/resource/image/info/");
    // 1 marks a link and 16 a backup port, so 17 is a backup port with a link. Redundancy replaces
    // the picture for state 0, but an unknown state gets no picture even with it.
    QTest::newRow("no link") << 0 << false << dir + "icon_portDisEnable.png";
    QTest::newRow("link") << 1 << false << dir + "icon_port.png";
    QTest::newRow("backup port") << 16 << false << dir + "icon_hotbackPortDisEnable.png";
    QTest::newRow("backup port with link") << 17 << false << dir + "icon_hotBackPort.png";
    QTest::newRow("redundancy in effect") << 0 << true << dir + "icon_backSucess.png";
    QTest::newRow("unknown") << 255 << false << QString();
    QTest::newRow("unknown, redundant") << 255 << true << QString();
}

void TestInfoPane::portImages()
{
    QFETCH(int, status);
    QFETCH(bool, redundant);
    QFETCH(QString, image);
    PortTypeListDispLay port(ST_ComStatus{status, redundant});
    QCOMPARE(PortTypeListDispLay::imagePath(port.portType()), image);
    QCOMPARE(port.iconLabel()->styleSheet(), QStringLiteral("QLabel{border-image:url(%1);}").arg(image));
}

void TestInfoPane::offlineResolutionAndRow()
{
    OnlineScope scope(false);
    const double width = SCREEN_WIDTH;
    const double height = SCREEN_HEIGHT;
    // The fractions show that the values are cut, not rounded: 1920.7 must come out as 1920. The
    // old values go back right after the announcement, before the first check that could end the
    // test.
    SCREEN_WIDTH = 1920.7;
    SCREEN_HEIGHT = 1080.2;
    AdapterScope adapter;
    Device d;
    make(d, 4000, true, true);
    d.capability->m_sendProperty->setNetCount(4);
    d.capability->m_sendProperty->setFibreCount(0);
    BrowseInfoPreviewWidget tab;
    announce(&tab, d.set.get());
    SCREEN_WIDTH = width;
    SCREEN_HEIGHT = height;
    QCOMPARE(tab.resolutionLabel()->text(), QStringLiteral("1920x1080"));
    QVERIFY(tab.temperatureFrame()->isHidden());
    QVERIFY(tab.voltageFrame()->isHidden());
    QVERIFY(tab.brightnessFrame()->isHidden());
    // Offline the port states are not read: the ports show no link.
    QCOMPARE(tab.portFrame()->size(), QSize(520, 30));
    QCOMPARE(tab.ports().at(3)->portType().m_iPortState, 0);
    QCOMPARE(tab.width(), 570);
    // The frames and 90, or more where the rows need it to show whole.
    QVERIFY(tab.height() >= 30 + 30 + 90);
    // The tab is not shown, so the layout has to be applied by hand before the label's height is
    // read.
    tab.layout()->activate();
    QVERIFY(tab.titleLabel()->height() >= tab.titleLabel()->sizeHint().height());
}

void TestInfoPane::qs13xShowsAllPorts()
{
    OnlineScope scope(true);
    AdapterScope adapter;
    Device d;
    // 0x1107 is 4359, the model named QS13X in tst_controltab.cpp. Port 0 has an entry and shows
    // 17; port 1 has none and falls back to 0, yet all four ports count for the frame width of
    // 520.
    make(d, 0x1107, true, true);
    d.capability->m_sendProperty->setNetCount(4);
    d.set->m_pInfoParas->m_mapComStatus.insert(0, ST_ComStatus{17, false});
    BrowseInfoPreviewWidget tab;
    announce(&tab, d.set.get());
    QCOMPARE(tab.portFrame()->size(), QSize(520, 30));
    QCOMPARE(tab.ports().at(0)->portType().m_iPortState, 17);
    QCOMPARE(tab.ports().at(1)->portType().m_iPortState, 0);
}

void TestInfoPane::noDeviceDisablesAndKeeps()
{
    OnlineScope scope(true);
    AdapterScope adapter;
    Device d;
    make(d, 4000, true, true);
    d.set->m_pInfoParas->m_dTemperature = 30;
    BrowseInfoPreviewWidget tab;
    announce(&tab, d.set.get());
    announce(&tab, nullptr);
    QVERIFY(!tab.isEnabled());
    QCOMPARE(tab.temperatureLabel()->text(), QStringLiteral("30℃"));
    // Changed while no device is bound, so the last check proves that announcing the set again
    // reads the values afresh and does not just enable the tab.
    d.set->m_pInfoParas->m_dTemperature = 31;
    announce(&tab, d.set.get());
    QVERIFY(tab.isEnabled());
    QCOMPARE(tab.temperatureLabel()->text(), QStringLiteral("31℃"));
}

void TestInfoPane::retranslationKeepsNumbers()
{
    BrowseInfoPreviewWidget tab;
    QTranslator translator;
    QVERIFY(translator.load(INFOPANE_TEST_QM));
    QCoreApplication::installTranslator(&translator);
    // Called twice on purpose: a port text built from the text already shown would carry its
    // number twice. Index 11 is port 12, as the numbers start at 1.
    tab.updateLanguage();
    tab.updateLanguage();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(tab.ports().at(11)->portText(), QStringLiteral("Net port 12"));
    QCOMPARE(tab.opticalPorts().at(6)->getOPTText(), QStringLiteral("Fibre port 7"));
    tab.updateLanguage();
    QCOMPARE(tab.ports().at(11)->portText(), QStringLiteral("网口 12"));
}

// The shipped translations: the title stands alone and the port numbers
// get one space of the code's own.
void TestInfoPane::shippedTextsSpaceOnce_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("port");
    // These texts come from the shipped .qm files, so a translation changed there has to be
    // changed here too.
    QTest::newRow("en") << "en" << "Screen" << "Port 1";
    QTest::newRow("de") << "de" << "Bildschirm" << "Port 1";
    QTest::newRow("fr") << "fr" << QString::fromUtf8("Écran") << "Port 1";
    QTest::newRow("es") << "es" << "Pantalla" << "Pto. 1";
}

void TestInfoPane::shippedTextsSpaceOnce()
{
    QFETCH(QString, lang);
    QFETCH(QString, title);
    QFETCH(QString, port);
    QTranslator translator;
    QVERIFY(translator.load(QString(ORVANTA_BIN_DIR + QStringLiteral("/TovelRC/Lang/Tovel_%1.qm")).arg(lang)));
    QCoreApplication::installTranslator(&translator);
    // Built while the translator is installed, so the constructor itself has to fetch the texts;
    // updateLanguage() is not called. Removing the translator afterwards leaves the texts as they
    // are.
    BrowseInfoPreviewWidget preview;
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(preview.titleLabel()->text(), title);
    QVERIFY(!preview.ports().isEmpty());
    QCOMPARE(preview.ports().first()->portText(), port);
}

QTEST_MAIN(TestInfoPane)
#include "tst_infopane.moc"
