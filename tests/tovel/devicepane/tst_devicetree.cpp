// The device tree and its drawer items against the recording adapter: items
// per language, sizing, change detection, click rules, selection requests and
// answers, notifications from the link's thread, freeing dropped sets.

#include "panerig.h"

#include "browsedevicetreewidget.h"
#include "draweritemtovel.h"
#include "dialogs/browsemirrorflipwidget.h"
#include "dialogs/browsethresholdwidget.h"
#include "property/propertypages.h"
#include "property/browsepropertyoutputwidget.h"
#include "property/outputsecondscreenwidget.h"
#include "property/spliceshowwidget.h"
#include "browseviewpipwidget.h"
#include "sourcescene.h"

#include "comboboxex.h"
#include "drawer.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <functional>

using namespace Tovel;
using namespace PaneRig;

namespace {
const QString Chinese = QStringLiteral("中文(zh-cn)");
const QString English = QStringLiteral("English(en)");

QList<int> itemsPorts(const BrowseDeviceTreeWidget &tree, const QStringList &ports)
{
    QList<int> out;
    for (DrawerItemTovel *item : tree.items())
        out << ports.indexOf(item->portName());
    return out;
}
} // namespace

class TestDeviceTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTestFont(); }
    void init() { DEVICE_ISONLINE = true; }

    void countryFit_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("strict");
        QTest::addColumn<bool>("loose");
        QTest::newRow("0 zh") << 0 << Chinese << true << true;
        QTest::newRow("1 zh") << 1 << Chinese << false << false;
        QTest::newRow("2 zh") << 2 << Chinese << true << true;
        QTest::newRow("3 zh") << 3 << Chinese << false << true;
        QTest::newRow("0 en") << 0 << English << false << false;
        QTest::newRow("1 en") << 1 << English << true << true;
        QTest::newRow("2 en") << 2 << English << true << true;
        QTest::newRow("3 en") << 3 << English << false << true;
        QTest::newRow("1 empty") << 1 << QString() << true << true;
        QTest::newRow("0 empty") << 0 << QString() << false << false;
    }
    void countryFit()
    {
        QFETCH(int, country);
        QFETCH(QString, language);
        QFETCH(bool, strict);
        QFETCH(bool, loose);
        QCOMPARE(countryFitsLanguage(country, language, true), strict);
        QCOMPARE(countryFitsLanguage(country, language, false), loose);
    }

    // One port per Country value; items appear only after a language.
    void itemsPerLanguage()
    {
        FakeTreeAdapter adapter;
        QObject owner;
        const QStringList ports{QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
                                QStringLiteral("COM4")};
        DeviceModelMap model;
        for (int country = 0; country < 4; ++country)
            model[ports[country]].insert(0, set(ports[country], 0, 100 + country, capability(&owner, 100 + country, country)));
        BrowseDeviceTreeWidget tree(QSize(307, 425), nullptr);
        tree.updateModel(model);
        QVERIFY(tree.drawer());
        QVERIFY(tree.items().isEmpty());
        tree.updateLanguage(Chinese);
        QCOMPARE(itemsPorts(tree, ports), (QList<int>{0, 2}));
        tree.updateLanguage(English);
        QCOMPARE(itemsPorts(tree, ports), (QList<int>{1, 2}));
        // Country 3 never gets an item, yet the loose form takes it.
        DrawerItemTovel probe(ports[3], model[ports[3]]);
        QVERIFY(countryFitsLanguage(3, English, false));
        for (auto &port : model)
            qDeleteAll(port);
    }

    void portWithoutIndexZeroOnline()
    {
        FakeTreeAdapter adapter;
        QObject owner;
        DeviceCapability *cap = capability(&owner, 7, 2);
        DeviceModelMap model;
        model[QStringLiteral("COM1")].insert(1, set(QStringLiteral("COM1"), 1, 7, cap));
        model[QStringLiteral("COM2")].insert(0, set(QStringLiteral("COM2"), 0, 7, cap));
        BrowseDeviceTreeWidget tree(QSize(307, 425), nullptr);
        tree.updateModel(model);
        tree.updateLanguage(Chinese);
        QCOMPARE(tree.items().size(), 1);
        QCOMPARE(tree.items().first()->portName(), QStringLiteral("COM2"));
        for (auto &port : model)
            qDeleteAll(port);
    }

    // Three items with s = 10: 206 without an item, 210 collapsed, 276 with a
    // content of 85 px; the tree is 5 px taller.
    void sizing()
    {
        FakeTreeAdapter adapter;
        QObject owner;
        DeviceCapability *cap = capability(&owner, 7, 2);
        DeviceModelMap model;
        model[QStringLiteral("COM1")].insert(0, set(QStringLiteral("COM1"), 0, 7, cap));
        model[QStringLiteral("COM1")].insert(1, set(QStringLiteral("COM1"), 1, 7, cap));
        model[QStringLiteral("COM2")].insert(0, set(QStringLiteral("COM2"), 0, 7, cap));
        model[QStringLiteral("COM3")].insert(0, set(QStringLiteral("COM3"), 0, 7, cap));
        BrowseDeviceTreeWidget tree(QSize(307, 425), nullptr);
        tree.updateModel(model);
        tree.updateLanguage(Chinese);
        QCOMPARE(tree.items().size(), 3);
        QCOMPARE(tree.items().first()->widgetContent()->height(), 85);
        tree.setDrawerItemHeight(-1);
        QCOMPARE(tree.drawer()->height(), 206);
        QCOMPARE(tree.height(), 211);
        tree.items().at(0)->setWorkSpaceisShow(false);
        tree.setDrawerItemHeight(0);
        QCOMPARE(tree.drawer()->height(), 210);
        QCOMPARE(tree.height(), 215);
        tree.setWorkSpaceShow(0);
        QCOMPARE(tree.drawer()->height(), 276);
        QCOMPARE(tree.height(), 281);
        for (auto &port : model)
            qDeleteAll(port);
    }

    void drawerItemTexts()
    {
        QObject owner;
        // The views only point at the sets; the owner outlives them.
        const auto owned = [&owner](DeviceSendCardParas *s) {
            s->setParent(&owner);
            return s;
        };
        DeviceCapability *cap = capability(&owner, 7, 2, QStringLiteral("QS"));
        DeviceSendCardParas *a = owned(set(QStringLiteral("COM1"), 0, 7, cap));
        DeviceSendCardParas *b = owned(set(QStringLiteral("COM1"), 9, 7, cap));
        DrawItemContentTovel content;
        QCOMPARE(content.height(), 15);
        content.addWidget(a);
        content.addWidget(b);
        content.addWidget(owned(set(QStringLiteral("COM1"), 3, 7, nullptr))); // no capability: no box
        QCOMPARE(content.lsCheckbox().size(), 2);
        QCOMPARE(content.lsCheckbox().at(0)->text(), QStringLiteral("QS-1"));
        QCOMPARE(content.lsCheckbox().at(1)->text(), QStringLiteral("QS-10"));
        content.addWidget(owned(set(QStringLiteral("COM1"), 4, 7, cap)));
        QCOMPARE(content.height(), 120);
        QMap<int, DeviceSendCardParas *> map{{0, a}, {9, b}, {5, nullptr}};
        DrawerItemTovel item(QStringLiteral("COM1"), map);
        item.initData();
        QCOMPARE(item.getDeviceNameTrasfer(), QStringLiteral("QS"));
        QCOMPARE(item.deviceCount(), QStringLiteral("数量 2"));
        content.slot_keyPressEvent(Qt::Key_Shift);
        QVERIFY(!content.controlHeld());
        content.slot_keyPressEvent(Qt::Key_Control);
        QVERIFY(content.controlHeld());
        content.slot_keyReleaseEvent(Qt::Key_Control);
        QVERIFY(!content.controlHeld());
    }

    // Click rules: boxes A, B, C; the click goes on `clicked`.
    void clickRules_data()
    {
        QTest::addColumn<QString>("checkedBefore");
        QTest::addColumn<QString>("lastBefore");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<bool>("control");
        QTest::addColumn<QString>("checkedAfter");
        QTest::addColumn<QString>("lastAfter");
        QTest::newRow("plain on B, A checked") << "100" << "100" << 1 << false << "010" << "010";
        QTest::newRow("plain on only checked A") << "100" << "100" << 0 << false << "000" << "000";
        QTest::newRow("plain on A, A and B checked") << "110" << "110" << 0 << false << "100" << "100";
        QTest::newRow("control adds B after A") << "100" << "100" << 1 << true << "110" << "110";
        QTest::newRow("control adds A before B") << "010" << "010" << 0 << true << "110" << "100";
        QTest::newRow("control removes B") << "111" << "111" << 1 << true << "101" << "101";
        QTest::newRow("plain on C keeps later flags") << "100" << "101" << 2 << false << "001" << "001";
    }
    void clickRules()
    {
        QFETCH(QString, checkedBefore);
        QFETCH(QString, lastBefore);
        QFETCH(int, clicked);
        QFETCH(bool, control);
        QFETCH(QString, checkedAfter);
        QFETCH(QString, lastAfter);
        QObject owner;
        DeviceCapability *cap = capability(&owner, 7, 2);
        DrawItemContentTovel content;
        QList<DeviceSendCardParas *> sets;
        for (int i = 0; i < 3; ++i) {
            sets << set(QStringLiteral("COM1"), i, 7, cap, checkedBefore[i] == QLatin1Char('1'));
            sets.last()->setParent(&owner);
            content.addWidget(sets.last());
            content.lsCheckbox().last()->setLastIsSelectd(lastBefore[i] == QLatin1Char('1'));
        }
        content.show();
        if (control)
            content.slot_keyPressEvent(Qt::Key_Control);
        QSignalSpy changed(&content, &DrawItemContentTovel::signal_itemStateChandged);
        CheckBoxEx *box = content.lsCheckbox().at(clicked);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), 0);
        QString checked, last, selected;
        for (int i = 0; i < 3; ++i) {
            checked += content.lsCheckbox().at(i)->isChecked() ? '1' : '0';
            last += content.lsCheckbox().at(i)->isLastSelectd() ? '1' : '0';
            selected += sets.at(i)->m_bSelected ? '1' : '0';
        }
        QCOMPARE(checked, checkedAfter);
        QCOMPARE(last, lastAfter);
        QCOMPARE(selected, checkedAfter);
    }

    // Pressing a port with three devices checks them all: indices in box
    // order, the third current, announced at once offline.
    void pressingPortMakesThirdCurrent()
    {
        DEVICE_ISONLINE = false;
        FakeTreeAdapter adapter;
        QObject owner;
        DeviceCapability *cap = capability(&owner, 7, 2);
        DeviceModelMap model;
        for (int i = 0; i < 3; ++i) {
            model[QStringLiteral("COM1")].insert(i, set(QStringLiteral("COM1"), i, 7, cap));
            adapter.offline << device(QStringLiteral("COM1"), i, 7);
        }
        model[QStringLiteral("COM2")].insert(0, set(QStringLiteral("COM2"), 0, 7, cap));
        adapter.offline << device(QStringLiteral("COM2"), 0, 7);
        BrowseDeviceTreeWidget tree(QSize(307, 425), nullptr);
        QSignalSpy announced(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange);
        QList<DeviceSendCardParas *> shown;
        connect(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange, this,
                [&shown](DeviceSendCardAssociateBase *s) { shown << (s ? s->m_pDeviceSendCardParas : nullptr); });
        tree.updateModel(model);
        tree.updateLanguage(Chinese);
        QVERIFY(!shown.isEmpty());
        DeviceSendCardParas *third = model[QStringLiteral("COM1")][2];
        QCOMPARE(shown.last(), third);
        QCOMPARE(adapter.requestedSets.last(), third);
        QCOMPARE(adapter.requests.last().size(), 3);
        QCOMPARE(third->m_deviceInfo.getDeviceIDAssociate(), (QList<signed char>{0, 1, 2}));
        QCOMPARE(tree.items().first()->property("checkAllLook").toInt(), int(AllChecked));

        // Unchecking every box: look 1, no request, the last device stays announced.
        const int requests = adapter.requests.size();
        const int announcements = shown.size();
        auto *content = qobject_cast<DrawItemContentTovel *>(tree.items().first()->widgetContent());
        content->setlsCheckboxStatus(false);
        QCOMPARE(adapter.requests.size(), requests);
        QCOMPARE(shown.size(), announcements);
        QCOMPARE(tree.items().first()->property("checkAllLook").toInt(), int(NoneChecked));
        for (auto &port : model)
            qDeleteAll(port);
    }

    // The plug-in opened for one device of a cascade shows that device, not
    // the port's last one, however the server's sets and the language come in
    // after the host's list; nothing asked keeps the port's whole cascade.
    void askedDeviceIsCurrent_data()
    {
        QTest::addColumn<QList<int>>("cascades"); // devices per port COM1, COM2, ...
        QTest::addColumn<int>("askedPort");       // -1: the host asked for none
        QTest::addColumn<int>("askedIndex");
        QTest::addColumn<bool>("languageFirst");
        QTest::addColumn<QString>("checked"); // the boxes of the asked port's item
        QTest::newRow("first of two") << QList<int>{2} << 0 << 0 << false << "10";
        QTest::newRow("first of two, language first") << QList<int>{2} << 0 << 0 << true << "10";
        QTest::newRow("second of three") << QList<int>{3} << 0 << 1 << false << "010";
        QTest::newRow("first on the second port") << QList<int>{2, 2} << 1 << 0 << false << "10";
        QTest::newRow("none asked") << QList<int>{2} << -1 << 0 << false << "11";
    }
    void askedDeviceIsCurrent()
    {
        QFETCH(QList<int>, cascades);
        QFETCH(int, askedPort);
        QFETCH(int, askedIndex);
        QFETCH(bool, languageFirst);
        QFETCH(QString, checked);
        FakeTreeAdapter adapter;
        QObject owner;
        DeviceCapability *cap = capability(&owner, 7, 2);
        auto portName = [](int port) { return QStringLiteral("127.0.0.%1:5200").arg(port + 2); };
        DeviceModelMap model;
        for (int port = 0; port < cascades.size(); ++port) {
            for (int i = 0; i < cascades.at(port); ++i)
                model[portName(port)].insert(i, set(portName(port), i, 7, cap));
        }
        BrowseDeviceTreeWidget tree(QSize(307, 425), nullptr);
        QList<DeviceSendCardParas *> shown;
        connect(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange, this,
                [&shown](DeviceSendCardAssociateBase *s) { shown << (s ? s->m_pDeviceSendCardParas : nullptr); });
        if (languageFirst)
            tree.updateLanguage(Chinese);
        // The host's list comes before the server knows its controllers.
        QList<DeviceBaseInfo> asked;
        if (askedPort >= 0)
            asked << device(portName(askedPort), askedIndex, 7);
        tree.addDeviceBaseInfo(asked);
        for (int port = 0; port < cascades.size(); ++port) {
            for (int i = 0; i < cascades.at(port); ++i)
                adapter.online << device(portName(port), i, 7);
        }
        tree.updateModel(model);
        if (!languageFirst)
            tree.updateLanguage(Chinese);

        const int port = qMax(askedPort, 0);
        const int current = askedPort >= 0 ? askedIndex : cascades.at(port) - 1;
        DeviceSendCardParas *expected = model[portName(port)][current];
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.last(), expected);
        QCOMPARE(adapter.requestedSets.last(), expected);
        const int count = checked.count(QLatin1Char('1'));
        QCOMPARE(adapter.requests.last().size(), count);
        DrawerItemTovel *item = tree.items().at(port);
        QVERIFY(item->getItemPressed());
        auto *content = qobject_cast<DrawItemContentTovel *>(item->widgetContent());
        QString boxes;
        for (CheckBoxEx *box : content->lsCheckbox())
            boxes += box->isChecked() ? '1' : '0';
        QCOMPARE(boxes, checked);
        QCOMPARE(item->property("checkAllLook").toInt(),
                 int(count == cascades.at(port) ? AllChecked : PartChecked));

        // A later language change keeps to the tree's own rules: the port's
        // whole cascade, the last device current.
        tree.updateLanguage(English);
        tree.updateLanguage(Chinese);
        QCOMPARE(shown.last(), model[portName(0)][cascades.at(0) - 1]);
        for (auto &p : model)
            qDeleteAll(p);
    }

    // Three box changes, then two answers: the slot runs twice.
    void answersReachSlotOnce()
    {
        FakeTreeAdapter adapter;
        adapter.reply = FakeTreeAdapter::Reply::Later;
        QObject owner;
        DeviceCapability *cap = capability(&owner, 7, 2);
        DeviceModelMap model;
        for (int i = 0; i < 2; ++i) {
            model[QStringLiteral("COM1")].insert(i, set(QStringLiteral("COM1"), i, 7, cap));
            adapter.online << device(QStringLiteral("COM1"), i, 7);
        }
        BrowseDeviceTreeWidget tree(QSize(307, 425), nullptr);
        tree.updateModel(model);
        tree.updateLanguage(Chinese);
        auto *content = qobject_cast<DrawItemContentTovel *>(tree.items().first()->widgetContent());
        content->setlsCheckboxStatus(true);
        content->setlsCheckboxStatus(true);
        QSignalSpy announced(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange);
        adapter.answer(true);
        adapter.answer(true);
        QCOMPARE(announced.count(), 2);

        // A failure: failed announcement with the set, then none.
        QSignalSpy failed(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChangeFailed);
        content->setlsCheckboxStatus(true);
        adapter.answer(false);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(announced.count(), 3);
        QVERIFY(!announced.last().first().value<DeviceSendCardAssociateBase *>());
        for (auto &port : model)
            qDeleteAll(port);
    }

    void answerOfUnofferedModelKeepsConnection()
    {
        FakeTreeAdapter adapter;
        QObject owner;
        DeviceCapability *english = capability(&owner, 8, 1);
        DeviceSendCardParas *s = set(QStringLiteral("COM1"), 0, 8, english);
        s->setParent(&owner);
        BrowseDeviceTreeWidget tree(QSize(307, 425), nullptr);
        tree.updateLanguage(Chinese);
        QSignalSpy announced(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange);
        connect(&adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheived, &tree,
                &BrowseDeviceTreeWidget::slot_CurrentDeviceChange);
        emit adapter.sigGetSendDeviceParasListAcheived(s);
        QCOMPARE(announced.count(), 0);
        emit adapter.sigGetSendDeviceParasListAcheived(nullptr);
        QCOMPARE(announced.count(), 1);
        // Disconnected by the null answer.
        emit adapter.sigGetSendDeviceParasListAcheived(nullptr);
        QCOMPARE(announced.count(), 1);
        tree.deviceCurRefresh(nullptr);
        QCOMPARE(announced.count(), 2);
    }

    void changeDetection()
    {
        FakeTreeAdapter adapter;
        QObject owner;
        DeviceCapability *cap = capability(&owner, 7, 2);
        DeviceModelMap model;
        model[QStringLiteral("COM1")].insert(0, set(QStringLiteral("COM1"), 0, 7, cap));
        model[QStringLiteral("COM1")].insert(1, set(QStringLiteral("COM1"), 1, 7, cap));
        QPointer<DeviceSendCardParas> second = model[QStringLiteral("COM1")][1];
        BrowseDeviceTreeWidget tree(QSize(307, 425), nullptr);
        tree.updateModel(model);
        // Index 1 changed its model; a third controller appears on COM1, one on COM9.
        const QList<DeviceBaseInfo> list{device(QStringLiteral("COM1"), 0, 7), device(QStringLiteral("COM1"), 1, 9),
                                         device(QStringLiteral("COM1"), 2, 7), device(QStringLiteral("COM9"), 0, 7)};
        QSignalSpy added(&tree, &BrowseDeviceTreeWidget::sigDeviceHaveAdded);
        QVERIFY(tree.IsDeviceChanged(list));
        const auto port = tree.model().value(QStringLiteral("COM1"));
        QCOMPARE(port.size(), 3);
        QCOMPARE(port[1]->m_deviceInfo.getDevModelID(), 9);
        QVERIFY(!port[2]->m_bSelected);
        QVERIFY(!tree.model().contains(QStringLiteral("COM9")));
        tree.IsDeviceHaveNew(list);
        QCOMPARE(added.count(), 1);
        QVERIFY(added.first().first().toBool());
        QVERIFY(!tree.IsDeviceChanged(list));
        // The replaced set is freed once nothing holds it.
        QCOMPARE(tree.pendingFreeCount(), 1);
        tree.initSelfFlag(true);
        QTRY_VERIFY(second); // still pending: the tree frees on its next pass
        for (auto &p : tree.model())
            qDeleteAll(p);
    }

    void setDeviceBaseInfoOnlyFlags()
    {
        FakeTreeAdapter adapter;
        QObject owner;
        DeviceCapability *cap = capability(&owner, 7, 2);
        adapter.online << device(QStringLiteral("COM1"), 0, 7) << device(QStringLiteral("COM2"), 0, 7);
        DeviceModelMap model;
        model[QStringLiteral("COM1")].insert(0, set(QStringLiteral("COM1"), 0, 7, cap));
        BrowseDeviceTreeWidget tree(QSize(307, 425), nullptr);
        tree.updateModel(model);
        tree.updateLanguage(Chinese);
        QSignalSpy added(&tree, &BrowseDeviceTreeWidget::sigDeviceHaveAdded);
        adapter.log.clear();
        tree.setDeviceBaseInfo({QStringLiteral("COM1")});
        QCOMPARE(added.count(), 0);
        QVERIFY(!adapter.log.contains(QStringLiteral("init")));
        QVERIFY(tree.model()[QStringLiteral("COM1")][0]->m_bSelected);
        // A new port: its controllers join, selected, and the model goes to the adapter.
        tree.setDeviceBaseInfo({QStringLiteral("COM2")});
        QVERIFY(adapter.log.contains(QStringLiteral("init")));
        QCOMPARE(added.count(), 1);
        QVERIFY(!added.first().first().toBool());
        QVERIFY(tree.model()[QStringLiteral("COM2")][0]->m_bSelected);
        for (auto &p : tree.model())
            qDeleteAll(p);
    }

    void addDeviceBaseInfoDropsVanishedPortOnline()
    {
        FakeTreeAdapter adapter;
        QObject owner;
        DeviceCapability *cap = capability(&owner, 7, 2);
        adapter.online << device(QStringLiteral("COM1"), 0, 7);
        DeviceModelMap model;
        model[QStringLiteral("COM1")].insert(0, set(QStringLiteral("COM1"), 0, 7, cap));
        model[QStringLiteral("COM5")].insert(0, set(QStringLiteral("COM5"), 0, 7, cap));
        QPointer<DeviceSendCardParas> gone = model[QStringLiteral("COM5")][0];
        BrowseDeviceTreeWidget tree(QSize(307, 425), nullptr);
        tree.updateModel(model);
        tree.updateLanguage(Chinese);
        tree.addDeviceBaseInfo({device(QStringLiteral("COM1"), 0, 7)});
        QVERIFY(!tree.model().contains(QStringLiteral("COM5")));
        QTRY_VERIFY(!gone);
        QVERIFY(tree.model()[QStringLiteral("COM1")][0]->m_bSelected);
        for (auto &p : tree.model())
            qDeleteAll(p);
    }

    // The sets the tree makes are freed once the tree and then the adapter,
    // which may still hold them, are gone; not before the adapter goes.
    void madeSetsFreedAfterTreeAndAdapter()
    {
        DEVICE_ISONLINE = false;
        QList<QPointer<DeviceSendCardParas>> made;
        {
            FakeTreeAdapter adapter;
            adapter.offline << device(QStringLiteral("COM1"), 0, 7) << device(QStringLiteral("COM1"), 1, 7);
            auto *tree = new BrowseDeviceTreeWidget(QSize(307, 425), nullptr);
            tree->updateLanguage(Chinese);
            tree->addOffLineDeviceBaseInfo(adapter.offline);
            for (const auto &port : tree->model()) {
                for (DeviceSendCardParas *paras : port)
                    made << paras;
            }
            QCOMPARE(made.size(), 2);
            delete tree;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(made.first() && made.last());
        }
        QTRY_VERIFY(made.first().isNull() && made.last().isNull());
    }

    // The host's offline list replaces the sets: the current one is freed only
    // after "no current device" went out and the adapter got the new model.
    void replacedSetsFreedAfterAnnouncement()
    {
        DEVICE_ISONLINE = false;
        FakeTreeAdapter adapter;
        QObject owner;
        DeviceCapability *cap = capability(&owner, 7, 2);
        adapter.offline << device(QStringLiteral("COM1"), 0, 7);
        BrowseDeviceTreeWidget tree(QSize(307, 425), nullptr);
        tree.updateLanguage(Chinese);
        tree.addOffLineDeviceBaseInfo({device(QStringLiteral("COM1"), 0, 7)});
        QPointer<DeviceSendCardParas> old = tree.model()[QStringLiteral("COM1")][0];
        QVERIFY(old);
        old->m_pCapability = cap;
        tree.refreshModel(tree.model()); // announces the set as current
        QStringList order;
        connect(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange, this,
                [&order, &old](DeviceSendCardAssociateBase *s) {
                    if (!s || !s->m_pDeviceSendCardParas)
                        order << (old ? QStringLiteral("none announced, set alive") : QStringLiteral("none, set gone"));
                });
        connect(old.data(), &QObject::destroyed, this, [&order] { order << QStringLiteral("freed"); });
        adapter.offline = {device(QStringLiteral("COM3"), 0, 7)};
        tree.addOffLineDeviceBaseInfo(adapter.offline);
        QVERIFY(old); // not freed within the call
        QVERIFY(adapter.log.contains(QStringLiteral("forget")));
        tree.repaint(); // a redraw in between
        QTRY_VERIFY(!old);
        QCOMPARE(order.first(), QStringLiteral("none announced, set alive"));
        QCOMPARE(order.last(), QStringLiteral("freed"));
        for (auto &p : tree.model())
            qDeleteAll(p);
    }

    // The current controller vanishes while another stays: the one made
    // current in its place stays the adapter's current device, so its read
    // ends (the refresh dialog goes) and later settings are sent.
    void vanishedCurrentKeepsTheNewOneCurrent()
    {
        FakeTreeAdapter adapter;
        adapter.reply = FakeTreeAdapter::Reply::Later;
        QObject owner;
        DeviceCapability *cap = capability(&owner, 7, 2);
        adapter.online << device(QStringLiteral("COM1"), 0, 7) << device(QStringLiteral("COM2"), 0, 7);
        DeviceModelMap model;
        model[QStringLiteral("COM1")].insert(0, set(QStringLiteral("COM1"), 0, 7, cap, true));
        model[QStringLiteral("COM2")].insert(0, set(QStringLiteral("COM2"), 0, 7, cap));
        QPointer<DeviceSendCardParas> first = model[QStringLiteral("COM1")][0];
        BrowseDeviceTreeWidget tree(QSize(307, 425), nullptr);
        tree.updateModel(model);
        tree.updateLanguage(Chinese);
        adapter.answer(true);
        QCOMPARE(adapter.currentSet(), first.data());

        adapter.online = {device(QStringLiteral("COM2"), 0, 7)};
        QList<ST_OperationRes> notices;
        connect(&adapter, &IDeviceDataAdapter::signal_NotifyCompletedApply, this,
                [&notices](const ST_OperationRes &res) { notices << res; });
        QList<DeviceSendCardParas *> announced; // the record lives only during the call
        connect(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange, this,
                [&announced](DeviceSendCardAssociateBase *s) { announced << (s ? s->m_pDeviceSendCardParas : nullptr); });
        emit adapter.sig_completeConnectAllController(nullptr, nullptr);
        QTRY_VERIFY(!tree.model().contains(QStringLiteral("COM1")) || !tree.model()[QStringLiteral("COM1")].value(0));
        DeviceSendCardParas *second = tree.model()[QStringLiteral("COM2")][0];
        QVERIFY(second);
        QCOMPARE(adapter.currentSet(), second);
        adapter.answer(true);
        QCOMPARE(announced, (QList<DeviceSendCardParas *>{nullptr, second}));
        QList<bool> ends;
        for (const ST_OperationRes &res : qAsConst(notices)) {
            if (res.m_eTag == TagApply_Refresh && !res.m_bRunning)
                ends << res.m_bSuccess;
        }
        QCOMPARE(ends, QList<bool>{true});

        adapter.clearCalls();
        second->m_pAudioParas->setAudioOpen(true);
        QCOMPARE(adapter.callCount(), 1);
        QCOMPARE(adapter.calls().first().operation, QStringLiteral("setAudioOpen"));
        QVERIFY(adapter.refused().isEmpty());
        QTRY_VERIFY(!first);
        for (auto &p : tree.model())
            qDeleteAll(p);
    }

    // A setting the adapter cannot send keeps the device's value in the
    // group, also when the page changed the whole group before it sent it,
    // and the current device is shown again with that value.
    void refusedSettingKeepsTheDeviceValue_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("current");
        QTest::addColumn<bool>("ticked");
        for (const char *setting : {"audio switch", "colour", "mirror", "rename", "threshold", "splicing",
                                    "main picture drag", "splicing unticked", "second picture crop"}) {
            const QString name = QString::fromLatin1(setting);
            QTest::addRow("%s, no current device", setting) << name << false << false;
            QTest::addRow("%s, current not ticked", setting) << name << true << false;
            QTest::addRow("%s, current ticked", setting) << name << true << true;
        }
    }
    void refusedSettingKeepsTheDeviceValue()
    {
        QFETCH(QString, setting);
        QFETCH(bool, current);
        QFETCH(bool, ticked);
        FakeTreeAdapter adapter;
        QObject owner;
        DeviceCapability *cap = capability(&owner, 7, 2);
        cap->m_color->Contrast = true;
        cap->m_systemProperty->MirrorMode = true;
        cap->m_sendProperty->setNetCount(6);
        cap->IsSupportNameSetting = true;
        cap->m_monitorProperty->Temperature = true;
        cap->m_videoProcessProperty->Mosaic = true;
        cap->m_videoProcessProperty->AverageMosaic = true;
        DeviceSendCardParas *paras = set(QStringLiteral("COM1"), 0, 7, cap, ticked);
        paras->setParent(&owner);
        paras->m_pAudioParas->IsAudioOpen = false;
        paras->m_pPropertyParas->setDeviceName(QStringLiteral("Brellin"));
        paras->m_pOutputParas->getMosaicParas()->MosaicMode = 2;
        DeviceSendCardAssociateBase selection;
        selection.m_pDeviceSendCardParas = paras;
        if (current)
            adapter.setCurrentSet(paras);
        QList<ST_OperationRes> notices;
        connect(&adapter, &IDeviceDataAdapter::signal_NotifyCompletedApply, this,
                [&notices](const ST_OperationRes &res) { notices << res; });
        QSignalSpy shown(&adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheived);

        // The page's change, what the group holds and, for a page that stays
        // open, what it shows once the device is shown again.
        BrowsePropertyColortWidget colourPage;
        BrowsePropertyPriviewWidget propertyPage;
        BrowseMirrorFlipWidget mirrorDialog;
        BrowseThresholdWidget thresholdDialog;
        SpliceShowWidget splicePage;
        BrowseViewPipWidget pipPage(QSize(800, 600), nullptr);
        BrowsePropertyOutputWidget outputPage;
        std::function<QVariant()> held;
        std::function<QVariant()> onPage;
        QVariant before;
        QVariant changed;
        enum_TagApply tag = TagApply_None;
        if (setting == QLatin1String("audio switch")) {
            held = [paras] { return QVariant(paras->m_pAudioParas->getAudioOpen()); };
            before = false;
            changed = true;
            tag = TagApply_AudioOpen;
            paras->m_pAudioParas->setAudioOpen(true);
        } else if (setting == QLatin1String("colour")) {
            colourPage.updateWidgetUI();
            colourPage.slotCurrentDeviceChange(&selection);
            held = [paras] { return QVariant(paras->m_pColorParas->getContrast()); };
            onPage = [&colourPage] { return QVariant(colourPage.contrastRow().spin->value()); };
            before = 50;
            changed = 64;
            tag = TagApply_Color;
            connect(&adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheived, &colourPage,
                    [&colourPage, &selection] { colourPage.slotCurrentDeviceChange(&selection); });
            colourPage.contrastRow().spin->setValue(64);
            colourPage.slot_applayBtnClicked();
        } else if (setting == QLatin1String("mirror")) {
            mirrorDialog.initData(cap, paras);
            held = [paras] { return QVariant(int(paras->m_pMirrorFlipParas->getMirrorValue1_3())); };
            before = 0xC0;
            changed = 0xC3; // port 1 turned left-right
            mirrorDialog.customPage()->portBox(1)->setCurrentIndex(1);
            QTest::mouseClick(mirrorDialog.confirmButton(), Qt::LeftButton);
            tag = TagApply_MirrorFlip;
        } else if (setting == QLatin1String("rename")) {
            propertyPage.updateWidgetUI();
            propertyPage.slotCurrentDeviceChange(&selection);
            held = [paras] { return QVariant(paras->m_pPropertyParas->getDeviceName()); };
            onPage = [&propertyPage] { return QVariant(propertyPage.nameEdit()->text()); };
            before = QStringLiteral("Brellin");
            changed = QStringLiteral("Nova");
            tag = TagApply_Rename;
            connect(&adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheived, &propertyPage,
                    [&propertyPage, &selection] { propertyPage.slotCurrentDeviceChange(&selection); });
            propertyPage.nameEdit()->setText(QStringLiteral("Nova"));
            propertyPage.show();
            QTest::mouseClick(propertyPage.changeButton(), Qt::LeftButton);
        } else if (setting == QLatin1String("splicing")) {
            splicePage.setOutPutParas(paras->m_pOutputParas, cap);
            held = [paras] { return QVariant(paras->m_pOutputParas->getMosaicParas()->getMosaicTotalWidth()); };
            onPage = [&splicePage] { return QVariant(splicePage.box(SpliceShowWidget::EqualW)->value()); };
            before = 128;
            changed = 3840;
            tag = TagApply_Mosaic;
            connect(&adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheived, &splicePage,
                    [&splicePage, paras, cap] { splicePage.setOutPutParas(paras->m_pOutputParas, cap); });
            splicePage.box(SpliceShowWidget::EqualW)->setValue(3840);
            splicePage.applyButton()->click();
        } else if (setting == QLatin1String("splicing unticked") || setting == QLatin1String("second picture crop")) {
            // The tick box changes the group before the apply button sends it.
            cap->DeviceType = 1;
            outputPage.updateWidgetUI();
            outputPage.slotCurrentDeviceChange(&selection);
            outputPage.show();
            QVERIFY(QTest::qWaitForWindowExposed(&outputPage));
            connect(&adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheived, &outputPage,
                    [&outputPage, &selection] { outputPage.slotCurrentDeviceChange(&selection); });
            // On the box itself: the row is wider than box and label.
            auto tick = [](QCheckBox *box) {
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
            };
            if (setting == QLatin1String("splicing unticked")) {
                MosaicParas *mosaic = paras->m_pOutputParas->getMosaicParas();
                held = [mosaic] { return QVariant(mosaic->getMosaicMode() != 0); };
                onPage = [&outputPage] { return QVariant(outputPage.spliceBox()->isChecked()); };
                before = true;
                changed = false;
                tag = TagApply_Mosaic;
                QVERIFY(outputPage.spliceBox()->isChecked());
                tick(outputPage.spliceBox());
                QCOMPARE(held(), changed); // stored by the tick
                QTest::mouseClick(outputPage.spliceApply(), Qt::LeftButton);
            } else {
                PipParas *pip = paras->m_pOutputParas->getPipParas();
                OutPutSecondScreenWidget *second = outputPage.secondWidget();
                held = [pip] { return QVariant(pip->getPIPCropDisabl()); };
                onPage = [second] { return QVariant(second->cropSwitch()->isChecked()); };
                before = false;
                changed = true;
                tag = TagApply_Pip;
                if (!outputPage.secondBox()->isChecked())
                    tick(outputPage.secondBox());
                QVERIFY(second->isVisible());
                tick(second->cropSwitch());
                QCOMPARE(held(), changed); // stored by the tick
                QTest::mouseClick(second->applyButton(), Qt::LeftButton);
            }
        } else if (setting == QLatin1String("main picture drag")) {
            // The drag changes the group before the send.
            ScalingParas *scaling = paras->m_pOutputParas->getScalingParas();
            paras->m_pInfoParas->m_uXResolution = 400;
            paras->m_pInfoParas->m_uYResolution = 300;
            scaling->ScalingMode = 1;
            scaling->setWindowOffset(nullptr, QRectF(0, 0, 200, 150));
            pipPage.resize(800, 600);
            pipPage.show();
            QVERIFY(QTest::qWaitForWindowExposed(&pipPage));
            pipPage.slotCurrentDeviceChange(&selection);
            held = [scaling] { return QVariant(scaling->getWindowOffset().x()); };
            onPage = [&pipPage] { return QVariant(pipPage.mainRect()->pos().x()); };
            before = 0.0;
            changed = 100.0;
            tag = TagApply_Scaling;
            connect(&adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheived, &pipPage,
                    [&pipPage, &selection] { pipPage.slotCurrentDeviceChange(&selection); });
            QWidget *vp = pipPage.view()->viewport();
            auto at = [&pipPage](double x, double y) { return pipPage.view()->mapFromScene(QPointF(x, y)); };
            QTest::mouseMove(vp, at(100, 75));
            QTest::mousePress(vp, Qt::LeftButton, {}, at(100, 75));
            for (int x = 130; x <= 200; x += 35) {
                QMouseEvent move(QEvent::MouseMove, at(x, 75), vp->mapToGlobal(at(x, 75)), Qt::NoButton,
                                 Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(vp, &move);
            }
            QTest::mouseRelease(vp, Qt::LeftButton, {}, at(200, 75));
            QCOMPARE(held(), changed); // stored by the drag
            pipPage.slotSendHardWare();
        } else {
            thresholdDialog.initData(cap, paras);
            held = [paras] { return QVariant(paras->m_pThresholdParas->getTemperatureLowerLimit()); };
            before = -20.0;
            changed = 10.0;
            tag = TagApply_Threshold;
            thresholdDialog.minTemperature()->setValue(10);
            thresholdDialog.slot_confirmBtnClicked();
        }
        const bool sent = current && ticked;
        QCOMPARE(held(), sent ? changed : before);
        if (sent) {
            QCOMPARE(adapter.callCount(), 1);
            QCOMPARE(adapter.calls().first().tag, tag);
            return;
        }
        QCOMPARE(adapter.callCount(), 0);
        QTRY_COMPARE(notices.count(), 1);
        const ST_OperationRes res = notices.first();
        QCOMPARE(res.m_eTag, tag);
        QVERIFY(!res.m_bSuccess);
        QVERIFY(!res.m_bRunning);
        QCOMPARE(res.m_strMessage, IDeviceDataAdapter::refusalText(current ? IDeviceDataAdapter::Refusal::CurrentNotTicked
                                                                           : IDeviceDataAdapter::Refusal::NoCurrentDevice));
        QCOMPARE(shown.count(), current ? 1 : 0);
        QCOMPARE(held(), before);
        if (onPage && current)
            QCOMPARE(onPage(), before);
    }

    // The link raises its notifications on its own thread; the tree handles
    // them on the GUI thread.
    void notificationFromOtherThread()
    {
        FakeTreeAdapter adapter;
        QObject owner;
        DeviceCapability *cap = capability(&owner, 7, 2);
        DeviceModelMap model;
        model[QStringLiteral("COM1")].insert(0, set(QStringLiteral("COM1"), 0, 7, cap));
        QPointer<DeviceSendCardParas> lost = model[QStringLiteral("COM1")][0];
        BrowseDeviceTreeWidget tree(QSize(307, 425), nullptr);
        tree.updateModel(model);
        tree.updateLanguage(Chinese);
        QThread *seen = nullptr;
        connect(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChangeFailed, this,
                [&seen](DeviceSendCardAssociateBase *) { seen = QThread::currentThread(); }, Qt::DirectConnection);
        QSignalSpy failed(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChangeFailed);
        adapter.dropRegistrationFromOtherThread(); // the server quit: no controllers left
        QTRY_VERIFY(failed.count() >= 1);
        QCOMPARE(seen, QThread::currentThread());
        QVERIFY(adapter.log.contains(QStringLiteral("clear")));
        QTRY_VERIFY(!lost);
        QVERIFY(tree.items().isEmpty());
    }
};

QTEST_MAIN(TestDeviceTree)
#include "tst_devicetree.moc"
