/*
 * Drives a BrowsePropertyWidget by emitting its own device-change signal with made-up devices,
 * then reads back the tab titles, the current tab and the state of the pages. init() and cleanup()
 * put a fresh fake adapter around every test and every data row. modelWith() turns a few words
 * into a capability, and a test gives a new model number wherever it means a change of model. The
 * checks follow the emit without waiting, so they count on the pane having updated by the time the
 * signal call returns.
 */
#include "orvantatestpaths.h"
#include "browsepropertyinputwidget.h"
#include "browsepropertyoutputwidget.h"
#include "browsepropertywidget.h"
#include "propertypages.h"
#include "propertyrig.h"

#include "kvtabwidget.h"

#include <QToolButton>
#include <QTranslator>
#include <QtTest>

using namespace Tovel;
using namespace PropertyTest;

// The property pane: which tabs a model gets, in which order, and the
// output tab's link with the centre pane.
class TestPropertyPane : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startsWithAllTabsAudioCurrent();
    void tabsFollowTheModel_data();
    void tabsFollowTheModel();
    void sameModelKeepsTheTabs();
    void outputTabAppendedSaysPipOnce();
    void outputRequestByTranslatedTitle();
    void pagesFollowTheSelection();

private:
    QStringList titles(const BrowsePropertyWidget &pane) const;
    FakeDeviceAdapter *m_adapter = nullptr;
};

void TestPropertyPane::init()
{
    m_adapter = new FakeDeviceAdapter;
    setDeviceAdapter(m_adapter);
}

void TestPropertyPane::cleanup()
{
    // The adapter is taken out of use before it is deleted, so no later call can reach a dead
    // object through the global pointer.
    setDeviceAdapter(nullptr);
    delete m_adapter;
}

QStringList TestPropertyPane::titles(const BrowsePropertyWidget &pane) const
{
    QStringList out;
    for (int i = 0; i < pane.tabWidget()->count(); ++i)
        out.append(pane.tabWidget()->tabText(i));
    return out;
}

void TestPropertyPane::startsWithAllTabsAudioCurrent()
{
    BrowsePropertyWidget pane;
    QCOMPARE(titles(pane), (QStringList{"属性", "输入", "颜色", "输出", "系统", "音频"}));
    // Index 5 is the last of the six tabs. A new pane does not start on its first tab, so a test
    // that needs another one current has to select it.
    QCOMPARE(pane.tabWidget()->currentIndex(), 5);
    QCOMPARE(pane.tabWidget()->width(), 398);
}

namespace {
// Flags: colour, output, system, audio; "lf3d" sets only LeftFirst3D.
DeviceCapability *modelWith(int model, const QString &flags)
{
    // Each flag is looked up as a substring, so the order of the words does not matter and an
    // empty string leaves them all off.
    DeviceCapability *c = makeCapability(model, flags.contains(QLatin1String("output")) ? 1 : 0);
    c->m_color->Brightness = flags.contains(QLatin1String("colour"));
    c->m_systemProperty->GenLock = flags.contains(QLatin1String("system"));
    c->m_systemProperty->LeftFirst3D = flags.contains(QLatin1String("lf3d"));
    c->m_audioInputProperty->AudioInput = flags.contains(QLatin1String("audio"));
    return c;
}
} // namespace

void TestPropertyPane::tabsFollowTheModel_data()
{
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("nothing optional") << QStringList{""} << QStringList{"属性", "输入"};
    QTest::newRow("nothing, then everything")
        << QStringList{"", "colour output system audio"} << QStringList{"属性", "输入", "颜色", "输出", "系统", "音频"};
    // The first model takes only the colour tab away. The second drops the output tab and brings
    // colour back, which now goes to the end instead of its starting place between input and
    // output.
    QTest::newRow("no colour, then colour without output")
        << QStringList{"output system audio", "colour system audio"}
        << QStringList{"属性", "输入", "系统", "音频", "颜色"};
    // GenLock, set by "system", brings the system tab; LeftFirst3D belongs to the same property
    // object but does not.
    QTest::newRow("LeftFirst3D alone gives no system tab") << QStringList{"lf3d audio"}
                                                           << QStringList{"属性", "输入", "音频"};
}

void TestPropertyPane::tabsFollowTheModel()
{
    QFETCH(QStringList, models);
    QFETCH(QStringList, tabs);
    BrowsePropertyWidget pane;
    // The pane is handed a pointer into each device, so the devices sit behind unique_ptr: their
    // addresses hold while the vector grows.
    std::vector<std::unique_ptr<Device>> devices;
    // Counts up for each entry, 5000 then 5001, so that every step is a change of model to the
    // pane.
    int model = 5000;
    for (const QString &flags : models) {
        devices.emplace_back(new Device(modelWith(model, flags), QStringLiteral("P%1").arg(model)));
        ++model;
        emit pane.sigCurrentDeviceChange(&devices.back()->selection);
    }
    QCOMPARE(titles(pane), tabs);
    QCOMPARE(pane.tabWidget()->currentIndex(), 0);
}

void TestPropertyPane::sameModelKeepsTheTabs()
{
    BrowsePropertyWidget pane;
    Device first(modelWith(6000, QStringLiteral("colour output")));
    emit pane.sigCurrentDeviceChange(&first.selection);
    pane.tabWidget()->setCurrentIndex(1);
    // An empty selection between two selections of the same device must not count as a change of
    // model: tab 1 stays current.
    DeviceSendCardAssociateBase none;
    emit pane.sigCurrentDeviceChange(&none);
    emit pane.sigCurrentDeviceChange(&first.selection);
    QCOMPARE(pane.tabWidget()->currentIndex(), 1);
    // The flags are those of the first device, so the set of tabs stays the same; the new model
    // alone has to bring the first tab back.
    Device other(modelWith(6001, QStringLiteral("colour output")), QStringLiteral("P2"));
    emit pane.sigCurrentDeviceChange(&other.selection);
    QCOMPARE(pane.tabWidget()->currentIndex(), 0);
}

void TestPropertyPane::outputTabAppendedSaysPipOnce()
{
    BrowsePropertyWidget pane;
    Device without(modelWith(6100, QString()));
    emit pane.sigCurrentDeviceChange(&without.selection);
    // The spy starts after the first device has removed the output tab, so it counts only what the
    // tab's return emits.
    QSignalSpy pip(&pane, &BrowsePropertyWidget::sig_SetShowPipViewTab);
    Device with(modelWith(6101, QStringLiteral("output")), QStringLiteral("P2"));
    emit pane.sigCurrentDeviceChange(&with.selection);
    QCOMPARE(pip.count(), 1);
    QCOMPARE(pip.first().first().toString(), QStringLiteral("PIP"));
    QCOMPARE(pane.tabWidget()->currentIndex(), 0);
}

void TestPropertyPane::outputRequestByTranslatedTitle()
{
    BrowsePropertyWidget pane;
    QTranslator translator;
    // The load is checked because without a translation the translated title would equal the
    // Chinese one and the two requests below could not differ.
    QVERIFY(translator.load(QStringLiteral("Tovel_en"), QString(ORVANTA_BIN_DIR + QStringLiteral("/TovelRC/Lang"))));
    QCoreApplication::installTranslator(&translator);
    pane.updateLanguage();
    pane.tabWidget()->setCurrentIndex(0);
    // The tabs now carry English titles, so the untranslated title matches none of them and the
    // current tab stays.
    pane.slot_SetShowPutOutPropertyTab(QStringLiteral("输出"));
    QCOMPARE(pane.tabWidget()->currentIndex(), 0);
    QSignalSpy pip(&pane, &BrowsePropertyWidget::sig_SetShowPipViewTab);
    pane.slot_SetShowPutOutPropertyTab(QCoreApplication::translate("Tovel::BrowsePropertyWidget", "输出"));
    QCOMPARE(pane.tabWidget()->currentWidget(), pane.holderOf(pane.outputPage()));
    QCOMPARE(pip.count(), 1);
    QCoreApplication::removeTranslator(&translator);
    // Without the output tab the request selects nothing.
    pane.updateLanguage();
    // The titles are Chinese again, so this request would match if the tab were there; it is the
    // model without an output that leaves nothing to select.
    Device without(modelWith(6200, QString()));
    emit pane.sigCurrentDeviceChange(&without.selection);
    pane.slot_SetShowPutOutPropertyTab(QStringLiteral("输出"));
    QCOMPARE(pane.tabWidget()->currentIndex(), 0);
}

void TestPropertyPane::pagesFollowTheSelection()
{
    OnlineFlag online(true);
    BrowsePropertyWidget pane;
    Device device(modelWith(6300, QStringLiteral("output")));
    // The record goes in before the selection is announced, because the input page takes its
    // current source from it then.
    addRecord(device.set->m_pInputParas, 16, {16});
    emit pane.sigCurrentDeviceChange(&device.selection);
    QVERIFY(pane.inputPage()->isEnabled());
    QVERIFY(pane.outputPage()->isEnabled());
    QCOMPARE(pane.inputPage()->currentSource(), 16);
    DeviceSendCardAssociateBase none;
    emit pane.sigCurrentDeviceChange(&none);
    QVERIFY(!pane.inputPage()->isEnabled());
    QVERIFY(!pane.outputPage()->isEnabled());
    QSignalSpy shrink(&pane, &BrowsePropertyWidget::signal_rightShrink);
    QTest::mouseClick(pane.shrinkButton(), Qt::LeftButton);
    QCOMPARE(shrink.count(), 1);
}

QTEST_MAIN(TestPropertyPane)
#include "tst_propertypane.moc"
