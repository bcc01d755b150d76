/*
 * Checks how cabinet areas add up to a load for each device port, and how the panel shows those
 * loads. The first tests wire cabinets into scenes and pass devices and scenes to
 * PortLoad::compute, then read the summary by device key. The panel tests skip the scenes and feed
 * made-up port lists straight into PortLoadControls, adding keys before loads. All tests run
 * against a device support configuration that is swapped into a shared singleton at the start and
 * swapped out at the end.
 */
#include "scenefixture.h"

#include "editor/devicecontrol.h"
#include "editor/portload.h"

#include "devicesupport.h"

#include <QLabel>
#include <QTest>

// The port load of every device and its panel.
class TstPortLoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls a slot ending in _data first, then runs the slot of the same name once per
    // row, so the two names must stay paired.
    void boundaries_data();
    void boundaries();
    void unwiredAndForeignCabinetsDoNotCount();
    void statusTexts();
    void linesOfFourPorts();
    void percentages_data();
    void percentages();
    void collapseAndExpand();
    void portTextKeepsRanges();
    void entryWidths_data();
    void entryWidths();
    void refreshKeepsItems();

private:
    // Created in initTestCase and deleted in cleanupTestCase, whereas m_previous is only held so
    // that it can be put back.
    DeviceSupportConfig *m_support = nullptr;
    DeviceSupportConfig *m_previous = nullptr;
};

// The one model registered as coaxial here. Rows with model 0 find no coaxial entry and are
// expected to get the smaller capacity.
static const int kCoaxialModel = 0x7777;

void TstPortLoad::initTestCase()
{
    // The old configuration has to be read before the new one is set, or there would be nothing to
    // restore.
    m_previous = DeviceSupportControl::instance()->getDeviceSupport();
    m_support = new DeviceSupportConfig;
    auto *coaxial = new SendcardSurpportCoaxial(m_support);
    coaxial->setDeviceID(kCoaxialModel);
    m_support->setLstSendcardSurpportCoaxial({coaxial});
    DeviceSupportControl::instance()->setDeviceSupport(m_support);
}

void TstPortLoad::cleanupTestCase()
{
    // Restoring comes before the delete, so that the singleton is never left pointing at a freed
    // configuration.
    DeviceSupportControl::instance()->setDeviceSupport(m_previous);
    delete m_support;
}

// A cabinet of the given size wired on a port of the device.
static CabinetControl *wired(ScreenScene *scene, const DeviceBaseInfo &device, int port, int index, int width,
                             int height, const QPointF &pos = QPointF(0, 0))
{
    CabinetControl *c = placeCabinet(scene, pos, width, height);
    c->cabinetInfo()->setDeviceinfo(&device);
    // Ports count from 0, and the cast to qint8 limits them to 127.
    c->cabinetInfo()->setUnPortID(qint8(port));
    c->cabinetInfo()->setUnConnectID(quint16(index));
    // Device, port and connect index are all filled in before the cabinet is handed to the scene's
    // device wiring.
    scene->addCabinetToDevice(c);
    return c;
}

void TstPortLoad::boundaries_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("eightBit");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("overloaded");
    // Each limit is tested from both sides by one pixel. The area is width times height, so 13 ×
    // 25374 gives 329,862 and 37 × 27973 gives 1,035,001, each just past a half capacity.
    QTest::newRow("659,722 normal") << 0 << true << 659722 << 1 << 0;
    QTest::newRow("659,723 over") << 0 << true << 659723 << 1 << 1;
    QTest::newRow("half 329,861 normal") << 0 << false << 329861 << 1 << 0;
    QTest::newRow("half 329,862 over") << 0 << false << 13 << 25374 << 1;
    QTest::newRow("coaxial half 1,035,000 normal") << kCoaxialModel << false << 36 << 28750 << 0;
    QTest::newRow("coaxial half 1,035,001 over") << kCoaxialModel << false << 37 << 27973 << 1;
    // A load exactly equal to the capacity still counts as normal.
    QTest::newRow("coaxial 2,070,000 normal") << kCoaxialModel << true << 72 << 28750 << 0;
}

void TstPortLoad::boundaries()
{
    // The names and types fetched here must match the columns added in boundaries_data, or the
    // test aborts.
    QFETCH(int, model);
    QFETCH(bool, eightBit);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, overloaded);
    ScreenScene scene(1, QString());
    DeviceBaseInfo device(model, QStringLiteral("COM3"), 1, true, 4);
    device.setIsEnabled8BitLoad(eightBit);
    wired(&scene, device, 2, 0, width, height);
    const PortLoadSummary summary = PortLoad::compute({&device}, {&scene});
    QCOMPARE(summary.overloaded, overloaded);
    QCOMPARE(summary.keys.size(), 1);
    // Only the two ends of the key are checked. The device index is 1 and the key ends in 2,
    // because the key counts devices from 1.
    QVERIFY(summary.keys.first().startsWith(QStringLiteral("COM3-")));
    QVERIFY(summary.keys.first().endsWith(QStringLiteral("-2")));
    const QList<StructPortLoadInfo> ports = summary.loads.value(summary.keys.first());
    QCOMPARE(ports.size(), 4);
    // The cabinet sits on port 2, which is the third entry of the list, and its neighbours must
    // stay at 0.
    QCOMPARE(ports.at(2).load, width * height);
    QCOMPARE(ports.at(0).load, 0);
    // Without the 8-bit setting the capacity halves: 659722.1875 becomes 329861.09375, so 329,861
    // pixels fit and 329,862 do not.
    const double full = model == kCoaxialModel ? 2070000.0 : 659722.1875;
    QCOMPARE(ports.at(2).capacity, eightBit ? full : full / 2);
}

void TstPortLoad::unwiredAndForeignCabinetsDoNotCount()
{
    ScreenScene first(1, QString());
    ScreenScene second(2, QString());
    DeviceBaseInfo device(0, QStringLiteral("COM3"), 0, true, 2);
    DeviceBaseInfo other(0, QStringLiteral("COM3"), 1, true, 2);
    wired(&first, device, 0, 0, 128, 128);
    // The same device on another screen adds to the port's area.
    wired(&second, device, 0, 1, 128, 128, QPointF(128, 0));
    // Same name and port but another device index. If devices were matched by name alone, these
    // 16,000,000 pixels would overload port 0.
    wired(&first, other, 0, 0, 4000, 4000, QPointF(1000, 1000));
    // This cabinet has a device and port 1, but no connect index and no addCabinetToDevice call,
    // so its 9,000,000 pixels must not show up.
    CabinetControl *loose = placeCabinet(&first, QPointF(0, 500), 3000, 3000);
    loose->cabinetInfo()->setDeviceinfo(&device);
    loose->cabinetInfo()->setUnPortID(1);
    const PortLoadSummary summary = PortLoad::compute({&device}, {&first, &second});
    const QList<StructPortLoadInfo> ports = summary.loads.value(summary.keys.first());
    // Two cabinets of 128 × 128, one from each scene, give 32,768 pixels.
    QCOMPARE(ports.at(0).load, 256 * 128);
    QCOMPARE(ports.at(1).load, 0);
    QCOMPARE(summary.overloaded, 0);
    // A device without ports still has its key.
    DeviceBaseInfo none(0, QStringLiteral("COM4"), 0, true, 0);
    const PortLoadSummary empty = PortLoad::compute({&none}, {&first});
    QCOMPARE(empty.keys.size(), 1);
    QVERIFY(empty.loads.value(empty.keys.first()).isEmpty());
}

void TstPortLoad::statusTexts()
{
    QCOMPARE(PortLoad::statusText(0), QStringLiteral("带载正常"));
    // The number in the text is the count of overloaded ports, and any icon other than the normal
    // one depends on it too.
    QCOMPARE(PortLoad::statusText(3), QStringLiteral("3个输出口超出带载"));
    QVERIFY(PortLoad::statusIconStyle(0).contains(QStringLiteral("icon_right_normal.png")));
    QVERIFY(PortLoad::statusIconStyle(3).contains(QStringLiteral("icon_Warning_normal.png")));
    QCOMPARE(PortLoadControls::getDevicePortLoadInfoKey(QStringLiteral("COM3"), QStringLiteral("M"), 1),
             QStringLiteral("COM3-M-2"));
}

// Builds a list of equal ports for the panel tests. A count of 0 gives an empty list, which stands
// for a device without ports.
static QList<StructPortLoadInfo> ports(int count, int load = 0, double capacity = 659722.1875)
{
    QList<StructPortLoadInfo> list;
    for (int i = 0; i < count; ++i)
        list.append({load, capacity});
    return list;
}

void TstPortLoad::linesOfFourPorts()
{
    PortLoadControls panel;
    panel.setStrPortText(QStringLiteral("输出口"));
    panel.addKeys({QStringLiteral("A"), QStringLiteral("B")});
    panel.addPortLoadItem({{QStringLiteral("A"), ports(10)}, {QStringLiteral("B"), ports(0)}});
    QCOMPARE(panel.items().size(), 2);
    const auto lines = panel.items().first()->content()->lines();
    // Ten ports split into 4, 4 and 2, so the last line is only partly filled and its label ends
    // at 10.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0)->getPortTipText(), QStringLiteral("输出口 1-4"));
    QCOMPARE(lines.at(1)->getPortTipText(), QStringLiteral("输出口 5-8"));
    QCOMPARE(lines.at(2)->getPortTipText(), QStringLiteral("输出口 9-10"));
    QCOMPARE(lines.at(2)->infos().size(), 2);
    QCOMPARE(panel.items().last()->getTitleText(), QStringLiteral("B"));
    // A device without ports still gets its titled item, just with no lines in it.
    QVERIFY(panel.items().last()->content()->lines().isEmpty());
    // 16 × 3 groups + 18, and what each line takes beyond 12 px for its font.
    QVERIFY(lines.at(0)->height() >= 12);
    // Only the first line is measured, so the sum relies on all three being equally high. With
    // lines of 15 px it would be 66 + 3 × 3 = 75.
    QCOMPARE(panel.items().first()->content()->height(), 66 + 3 * (lines.at(0)->height() - 12));
}

void TstPortLoad::percentages_data()
{
    QTest::addColumn<int>("load");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("red");
    // Red starts only above the capacity, so an equal load stays blue.
    QTest::newRow("equal") << 659722 << 659722 << "100.00%" << false;
    QTest::newRow("twice") << 200 << 100 << "200.0%" << true;
    // 4,000,000 of 329,861 is about 1213 percent, which is shown as a capped text instead of a
    // number.
    QTest::newRow("far over") << 4000000 << 329861 << ">1000%" << true;
    QTest::newRow("part") << 45 << 100 << "45.00%" << false;
}

void TstPortLoad::percentages()
{
    QFETCH(int, load);
    QFETCH(int, capacity);
    QFETCH(QString, text);
    QFETCH(bool, red);
    PortLoadInfo info;
    info.updatePortLoadingInfoData(load, capacity);
    QCOMPARE(info.percentText(), text);
    // The bar stops at its maximum while the text goes on: 200 of 100 fills the bar to 100 and
    // reads 200.0%.
    QCOMPARE(info.bar()->value(), qMin(load, capacity));
    QCOMPARE(info.bar()->maximum(), capacity);
    QCOMPARE(info.bar()->valueColor(), red ? QColor(240, 70, 70) : QColor(66, 145, 240));
}

void TstPortLoad::collapseAndExpand()
{
    PortLoadControls panel;
    panel.addKeys({QStringLiteral("A")});
    panel.addPortLoadItem({{QStringLiteral("A"), ports(8)}});
    PortLoadItem *item = panel.items().first();
    // The height is taken while the item is still expanded, to compare with after both clicks.
    const int open = panel.height();
    QTest::mouseClick(item->titleLabel(), Qt::LeftButton);
    QVERIFY(!item->getWorkSpaceisShow());
    QVERIFY(item->shrinkLabel()->styleSheet().contains(QStringLiteral("btn_close_normal.png")));
    QVERIFY(panel.height() < open);
    // Either label toggles the item: the title collapsed it, and the shrink label opens it again
    // to the same panel height.
    QTest::mouseClick(item->shrinkLabel(), Qt::LeftButton);
    QVERIFY(item->getWorkSpaceisShow());
    QCOMPARE(panel.height(), open);
}

void TstPortLoad::portTextKeepsRanges()
{
    PortLoadControls panel;
    panel.setStrPortText(QStringLiteral("输出口"));
    panel.addKeys({QStringLiteral("A")});
    panel.addPortLoadItem({{QStringLiteral("A"), ports(6)}});
    // Changing the text after the lines exist must relabel them in place, replacing the word but
    // keeping ranges such as 5-6.
    panel.setStrPortText(QStringLiteral("Output"));
    const auto lines = panel.items().first()->content()->lines();
    QCOMPARE(lines.at(0)->getPortTipText(), QStringLiteral("Output 1-4"));
    QCOMPARE(lines.at(1)->getPortTipText(), QStringLiteral("Output 5-6"));
}

void TstPortLoad::entryWidths_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("entry");
    // Neither width is a plain quarter of the panel, which would be 75 for 300 and 500 for 2000.
    QTest::newRow("narrow") << 300 << 90;
    QTest::newRow("wide") << 2000 << 190;
}

void TstPortLoad::entryWidths()
{
    QFETCH(int, width);
    QFETCH(int, entry);
    PortLoadControls panel;
    panel.addKeys({QStringLiteral("A")});
    panel.addPortLoadItem({{QStringLiteral("A"), ports(4)}});
    // The width is set after the items were built, so entries that already exist have to resize.
    panel.setControlWidth(width);
    QCOMPARE(panel.items().first()->content()->lines().first()->infos().first()->width(), entry);
}

void TstPortLoad::refreshKeepsItems()
{
    PortLoadControls panel;
    panel.addKeys({QStringLiteral("A")});
    panel.addPortLoadItem({{QStringLiteral("A"), ports(2)}});
    PortLoadItem *item = panel.items().first();
    // Key Z was never added, so its load must not create an item.
    panel.updatePortLoadItems({{QStringLiteral("A"), ports(2, 50, 100)}, {QStringLiteral("Z"), ports(1)}});
    QCOMPARE(panel.items().size(), 1);
    // Comparing pointers proves that the item was updated in place and not rebuilt with the same
    // content.
    QCOMPARE(panel.items().first(), item);
    QCOMPARE(item->content()->lines().first()->infos().first()->percentText(), QStringLiteral("50.00%"));
    panel.clearPortLoadItems();
    QVERIFY(panel.items().isEmpty());
}

// The class is declared in this source file, so the moc output has to be included below for its
// slots to be found.
QTEST_MAIN(TstPortLoad)
#include "tst_portload.moc"
