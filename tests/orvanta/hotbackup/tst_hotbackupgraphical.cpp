// The graphical editor: loading relations, handing them back, its device
// list, tool bar and buttons, driven with the mouse and the keyboard.
#include "hotbackupfixture.h"

#include "devicecapability.h"
#include "hotbackup/deviceitemwidget.h"
#include "hotbackup/graphicalhotbackup.h"
#include "hotbackup/hotbackupdevicewidget.h"
#include "hotbackup/hotbackupitems.h"
#include "hotbackup/hotbackupscene.h"
#include "hotbackup/hotbackupview.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// Tests run the graphical editor from the outside: devices and relations go in through
// setDeviceData, mouse clicks or direct calls change the state, and the outcome is read from
// signal_backInfoData, from accessors or from the scene. apply() is the common way to collect one
// hand-over of relations, port names and roles. Between the two ends the relations live in the
// store behind netportTransportData::getInstance(), which editors share, so some tests read,
// replace or empty it directly. HotBackupFixture supplies the devices, records the message boxes
// and answers the questions.
Q_DECLARE_METATYPE(BackInfo)

namespace {
const QString kCom = QStringLiteral("COM3");

// Compares without regard to order. Equal sizes plus a check from a to b are enough for equality
// as long as a holds no relation twice, which is a precondition for the lists passed here.
bool sameSet(QList<BackInfo> a, QList<BackInfo> b)
{
    if (a.size() != b.size())
        return false;
    for (const BackInfo &r : a) {
        if (!HotBackup::containsRelation(b, r))
            return false;
    }
    return true;
}

// Port i of the master is backed by port i of the backup, which is the form the editor can
// recognise as a pair. The skipped index breaks that: pairRelations(0, 1, 4, 3) gives the three
// relations for ports 0 to 2. The default of -1 matches no port, so nothing is skipped.
QList<BackInfo> pairRelations(int master, int backup, int ports, int skip = -1)
{
    QList<BackInfo> list;
    for (int i = 0; i < ports; ++i) {
        if (i != skip)
            list << HotBackupFixture::relation(kCom, master, i, backup, i);
    }
    return list;
}
} // namespace

class TestHotBackupGraphical : public QObject
{
    Q_OBJECT
private:
    // Handed to the editors by address. As a member it outlives the editors, which are locals of
    // the test methods.
    DeviceCapability m_capability;

    // What one hand-over delivered. The port names are kept apart from the relations because a
    // port may be named with no relations at all, a case that several tests check.
    struct Result
    {
        QList<BackInfo> relations;
        QStringList ports;
        DeviceRoleMap roles;
    };

    // Triggers one hand-over and collects what the signal carried. The handler has to run before
    // getSendBackInfo returns, because the result is read straight afterwards.
    static Result apply(GraphicalHotBackup &editor)
    {
        Result result;
        int count = 0;
        // Connected without a context object, so the lambda runs directly inside the emission. It
        // writes to locals by reference; that is why the connection is cut before the method
        // returns, or a later emission would write to dead variables.
        const auto connection = QObject::connect(&editor, &GraphicalHotBackup::signal_backInfoData,
                                                 [&](HotBackupRelationMap map, DeviceRoleMap roles) {
                                                     ++count;
                                                     // The names are read before the map goes to
                                                     // takeRelations, so they do not depend on what that
                                                     // call does with the map.
                                                     result.ports = map.keys();
                                                     result.relations = takeRelations(map);
                                                     result.roles = roles;
                                                 });
        editor.getSendBackInfo();
        QObject::disconnect(connection);
        // No emission or more than one gives an empty result, so a caller that expects relations
        // fails. A caller that expects nothing at all cannot tell this case from a true empty
        // hand-over.
        return count == 1 ? result : Result();
    }

private slots:
    void initTestCase()
    {
    }

    void splitsRelationsIntoPairsAndLinks_data()
    {
        QTest::addColumn<int>("devices");
        QTest::addColumn<int>("ports");
        // QList<BackInfo> can be a column type because BackInfo is declared as a metatype above;
        // Qt then handles the list of it by itself.
        QTest::addColumn<QList<BackInfo>>("relations");
        QTest::addColumn<int>("pairs");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("linkedDevices");
        // Four ports and four relations with equal indexes make one pair, and nothing is left over
        // as a link.
        QTest::newRow("full pair") << 2 << 4 << pairRelations(0, 1, 4) << 1 << 0 << 0;
        // Three of four ports are not a pair, so the three relations stay single links between two
        // linked devices.
        QTest::newRow("missing last port") << 2 << 4 << pairRelations(0, 1, 4, 3) << 0 << 3 << 2;
        // Both ports of device 1 are backed up to, but by different masters, so neither master
        // forms a pair. Three devices take part in the two links.
        QTest::newRow("two masters on one backup")
            << 3 << 2
            << QList<BackInfo>{HotBackupFixture::relation(kCom, 0, 0, 1, 0), HotBackupFixture::relation(kCom, 2, 1, 1, 1)}
            << 0 << 2 << 3;
        // The number of relations fits the single port, but port 0 goes to port 1, and a pair
        // needs equal indexes.
        QTest::newRow("cross index") << 2 << 1 << QList<BackInfo>{HotBackupFixture::relation(kCom, 0, 0, 1, 1)} << 0
                                     << 1 << 2;
        // A pair whose backup is not a device of the port stays as links.
        QTest::newRow("pair with a missing device") << 1 << 2 << pairRelations(0, 5, 2) << 0 << 2 << 0;
    }

    void splitsRelationsIntoPairsAndLinks()
    {
        QFETCH(int, devices);
        QFETCH(int, ports);
        QFETCH(QList<BackInfo>, relations);
        QFETCH(int, pairs);
        QFETCH(int, links);
        QFETCH(int, linkedDevices);
        HotBackupFixture f;
        for (int i = 0; i < devices; ++i)
            f.device(kCom, i, ports);
        GraphicalHotBackup editor;
        editor.setDeviceData(f.all(), f.map(relations), &m_capability, false);
        QCOMPARE(editor.devicePairs().size(), pairs);
        // A communication port without links may have no list at all, so null counts as zero
        // links.
        const QList<BackInfo *> *left = editor.portLinks().value(kCom, nullptr);
        QCOMPARE(left ? left->size() : 0, links);
        QCOMPARE(editor.linkedDevices().size(), linkedDevices);
        // The pair is keyed by its master, here device 0. Both devices of the pair already stand
        // in the edit area, so their entries in the device list must be disabled, or a second card
        // could be placed for the same device.
        if (pairs == 1) {
            QCOMPARE(editor.devicePairs().firstKey(), f.all().at(0));
            for (DeviceItemWidget *entry : editor.deviceItems())
                QVERIFY(!entry->isDeviceItemEnabled());
        }
    }

    void roundTripIsLossless_data()
    {
        QTest::addColumn<QList<BackInfo>>("relations");
        QList<BackInfo> mixed = pairRelations(0, 1, 4);
        // One link crosses port indexes between devices 2 and 3, the other stays inside device 2.
        // With the four relations of the pair that makes six, of which only the first four may be
        // treated as a pair.
        mixed << HotBackupFixture::relation(kCom, 2, 0, 3, 1) << HotBackupFixture::relation(kCom, 2, 1, 2, 3);
        QTest::newRow("pair") << pairRelations(0, 1, 4);
        // Master and backup are the same device: port 0 goes to port 2 and port 1 to port 3.
        QTest::newRow("inner splice")
            << QList<BackInfo>{HotBackupFixture::relation(kCom, 0, 0, 0, 2), HotBackupFixture::relation(kCom, 0, 1, 0, 3)};
        // Port 1 is left out, so the three remaining relations travel as links and not as a pair.
        QTest::newRow("links between devices") << pairRelations(2, 3, 4, 1);
        QTest::newRow("pair and links") << mixed;
        QTest::newRow("nothing") << QList<BackInfo>{};
    }

    // Splitting into pairs and links must neither lose nor invent a relation. The output of the
    // first editor becomes the input of a second one, which shows that the emitted form can be
    // loaded again.
    void roundTripIsLossless()
    {
        QFETCH(QList<BackInfo>, relations);
        HotBackupFixture f;
        for (int i = 0; i < 4; ++i)
            f.device(kCom, i, 4);
        GraphicalHotBackup first;
        first.setDeviceData(f.all(), f.map(relations), &m_capability, false);
        const Result once = apply(first);
        // Order is not compared: pairs and links are taken apart on loading, so they may come back
        // in another sequence.
        QVERIFY(sameSet(once.relations, relations));
        // Online, a port without relations and without a card online is
        // left out: no write could reach it.
        QCOMPARE(once.ports, relations.isEmpty() ? QStringList() : QStringList{kCom});

        // Back into a new editor: the same relations come out again.
        netportTransportData::getInstance()->clearDataFromList();
        GraphicalHotBackup second;
        second.setDeviceData(f.all(), f.map(once.relations), &m_capability, false);
        // The store was emptied before this editor was filled, so relations found here come from
        // the map it was given and not from what the first editor left behind.
        QVERIFY(sameSet(apply(second).relations, relations));
    }

    // Roles are set before setDeviceData, since loading the devices uses them to decide which
    // cards to place.
    void rolesTravelBothWays()
    {
        HotBackupFixture f;
        DeviceBaseInfo *a = f.device(kCom, 0, 4);
        DeviceBaseInfo *b = f.device(kCom, 1, 4);
        DeviceRoleMap roles{{a, DevMSTypeSlave}, {b, DevMSTypeNone}};
        PortLinkStateMap states;
        GraphicalHotBackup editor;
        editor.setDevStateAndPortLinkState(roles, states);
        editor.setDeviceData(f.all(), {}, &m_capability, false);
        // Only the device with a real role gets a card; DevMSTypeNone does not place one.
        QCOMPARE(editor.view()->getScene()->lsDeviceItem().size(), 1);
        const Result result = apply(editor);
        QCOMPARE(result.roles.value(a), DevMSTypeSlave);
        QVERIFY(!result.roles.contains(b));
        // The port is named although it has no relations, because it has a role to carry. Without
        // the role the same kind of devices give no port, as the row with no relations in
        // roundTripIsLossless shows.
        QCOMPARE(result.ports, QStringList{kCom});
        QVERIFY(result.relations.isEmpty());
    }

    // Four relations are loaded, three on COM3 and one on COM5. After the one on COM5 is gone the
    // result must still name COM5, or the receiver would never learn that its relations were
    // removed.
    void everyPortWithDevicesGetsAnEntry()
    {
        HotBackupFixture f;
        f.device(kCom, 0, 4);
        f.device(kCom, 1, 4);
        f.device(QStringLiteral("COM5"), 0, 4);
        f.device(QStringLiteral("COM5"), 1, 4);
        QList<BackInfo> relations = pairRelations(0, 1, 4, 2);
        relations << HotBackupFixture::relation(QStringLiteral("COM5"), 0, 0, 1, 0);
        GraphicalHotBackup editor;
        editor.setDeviceData(f.all(), f.map(relations), &m_capability, false);
        // Remove the only link of COM5 in the store, as a deleted line does.
        QList<BackInfo> store = netportTransportData::getInstance()->getNetPortBackUpList();
        QList<BackInfo> kept;
        for (const BackInfo &r : store) {
            if (r.mstComName == kCom)
                kept << r;
        }
        netportTransportData::getInstance()->setNetPortBackUpList(kept);
        const Result result = apply(editor);
        QCOMPARE(result.ports, (QStringList{kCom, QStringLiteral("COM5")}));
        // Only the three relations of COM3 are left, so COM5 is named with nothing in it.
        QCOMPARE(result.relations.size(), 3);
    }

    // Which ports without relations the result names: those a write can
    // reach, all of them when the editor only stores, and those that held
    // relations, also ones the editor itself handed out before.
    void portsWithoutRelations_data()
    {
        QTest::addColumn<bool>("onlineMode");
        QTest::addColumn<bool>("cardOnline");
        QTest::addColumn<bool>("linkAppliedBefore");
        QTest::addColumn<bool>("named");
        QTest::newRow("card online") << true << true << false << true;
        QTest::newRow("no card online") << true << false << false << false;
        QTest::newRow("offline editor") << false << false << false << true;
        // The cards are offline, so the port would be left out as in the second row. It is named
        // only because an earlier hand-over contained a link on it, which now has to be taken
        // back.
        QTest::newRow("link applied, then deleted") << true << false << true << true;
    }

    // The editor is loaded without relations, so anything that makes the port appear comes from
    // the mode, from the online state of the cards or from the earlier hand-over.
    void portsWithoutRelations()
    {
        QFETCH(bool, onlineMode);
        QFETCH(bool, cardOnline);
        QFETCH(bool, linkAppliedBefore);
        QFETCH(bool, named);
        HotBackupFixture f;
        f.device(kCom, 0, 4, 0x1111, cardOnline ? 1 : 0);
        f.device(kCom, 1, 4, 0x1111, cardOnline ? 1 : 0);
        GraphicalHotBackup editor;
        editor.setIsOnLineMode(onlineMode);
        editor.setDeviceData(f.all(), {}, &m_capability, false);
        // Puts a link into the store, hands it out once and empties the store again. The editor
        // has to remember from that first hand-over that the port held a relation.
        if (linkAppliedBefore) {
            const BackInfo link = HotBackupFixture::relation(kCom, 0, 0, 1, 0);
            netportTransportData::getInstance()->setNetPortBackUpList({link});
            QCOMPARE(apply(editor).relations, QList<BackInfo>{link});
            netportTransportData::getInstance()->clearDataFromList();
        }
        const Result result = apply(editor);
        QVERIFY(result.relations.isEmpty());
        QCOMPARE(result.ports, named ? QStringList{kCom} : QStringList());
    }

    void deviceListAndPlacingACard()
    {
        HotBackupFixture f;
        for (int i = 0; i < 4; ++i)
            f.device(kCom, i, 4, 0x1111, i == 0 ? 1 : 0);
        GraphicalHotBackup editor;
        editor.setDeviceData(f.all(), {}, &m_capability, false);
        QCOMPARE(editor.listFrame()->size(), QSize(230, 280));
        QCOMPARE(editor.deviceItems().size(), 4);
        // The shown number counts from one, so the device with index 1 ends in 2.
        QCOMPARE(editor.deviceItems().at(1)->strDeviceName(), QStringLiteral("-2"));
        // Device 0 is the only one created online; this is the colour that deviceEntryColours sees
        // after setIsOnLine(1).
        QVERIFY(editor.deviceItems().at(0)->indicator()->styleSheet().contains("47,195,123"));
        editor.show();
        editor.resetScrollBarPos();
        // Mapping scene points to the viewport depends on the final layout, so the window has to
        // be on screen before the mouse is used.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));

        DeviceItemWidget *entry = editor.deviceItems().at(2);
        QTest::mouseClick(entry, Qt::LeftButton);
        HotBackupScene *scene = editor.view()->getScene();
        QVERIFY(scene->itemUnderAddition());
        // Escape cancels the card hanging at the mouse; the dialog stays.
        QTest::keyClick(&editor, Qt::Key_Escape);
        QVERIFY(!scene->itemUnderAddition());
        QVERIFY(editor.isVisible());
        // Cancelling must give the entry back completely: enabled, and in its normal style and not
        // the pressed one, so that the next click can start again.
        QVERIFY(entry->isDeviceItemEnabled());
        QCOMPARE(entry->styleSheet(), QString::fromLatin1(DeviceItemWidget::NormalStyle));

        QTest::mouseClick(entry, Qt::LeftButton);
        QGraphicsView *view = editor.view()->graphicsView();
        // Mouse events of a QGraphicsView arrive at its viewport, so the scene point is mapped to
        // viewport coordinates and the events are sent there.
        const QPoint where = view->mapFromScene(QPointF(100, 100));
        // The hanging card follows the mouse, so the move comes before the click that puts it
        // down. The card ends with its origin exactly at the mouse, at (100, 100).
        QTest::mouseMove(view->viewport(), where);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, where);
        QCOMPARE(scene->lsDeviceItem().size(), 1);
        QCOMPARE(scene->lsDeviceItem().first()->pos(), QPointF(100, 100));
        QVERIFY(!entry->isDeviceItemEnabled());

        // Deleting the card from the edit area enables its entry again.
        HotBackupDeviceWidget *card = scene->lsDeviceItem().first()->getDeviceWidget();
        QTest::mouseClick(card->deleteButton(), Qt::LeftButton);
        QVERIFY(scene->lsDeviceItem().isEmpty());
        QVERIFY(entry->isDeviceItemEnabled());
    }

    // Walks one entry through its styles. Enter and Leave are sent by hand, so the result does not
    // depend on where the real pointer is.
    void deviceEntryColours()
    {
        HotBackupFixture f;
        DeviceBaseInfo *device = f.device(kCom, 0, 4);
        DeviceItemWidget entry(device);
        QSignalSpy clicked(&entry, &DeviceItemWidget::signal_deviceItemWidgetClicked);
        entry.show();
        QCOMPARE(entry.size(), QSize(220, 45));
        QCOMPARE(entry.styleSheet(), QString::fromLatin1(DeviceItemWidget::NormalStyle));
        QVERIFY(entry.indicator()->styleSheet().contains("153,153,153"));
        entry.setIsOnLine(1);
        QVERIFY(entry.indicator()->styleSheet().contains("47,195,123"));
        auto send = [&entry](QEvent::Type type) {
            QEvent event(type);
            QApplication::sendEvent(&entry, &event);
        };
        send(QEvent::Enter);
        QTest::mouseClick(&entry, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        // Leaving after a click keeps the pressed style. Only the next Enter turns it into the
        // hover style, and the Leave after that into the normal one.
        send(QEvent::Leave);
        QCOMPARE(entry.styleSheet(), QString::fromLatin1(DeviceItemWidget::PressedStyle));
        send(QEvent::Enter);
        QCOMPARE(entry.styleSheet(), QString::fromLatin1(DeviceItemWidget::HoverStyle));
        send(QEvent::Leave);
        QCOMPARE(entry.styleSheet(), QString::fromLatin1(DeviceItemWidget::NormalStyle));
        // A disabled entry ignores the pointer: Enter does not give it the hover style, and a
        // click emits nothing, so the count stays at one.
        entry.setDeviceItemEnabled(false);
        send(QEvent::Enter);
        QCOMPARE(entry.styleSheet(), QString::fromLatin1(DeviceItemWidget::DisabledStyle));
        QTest::mouseClick(&entry, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }

    void zoomButtons()
    {
        GraphicalHotBackup editor;
        editor.show();
        // A new editor stands at its largest and original scale, so there is nothing to enlarge or
        // to restore.
        QVERIFY(!editor.zoomInButton()->isEnabled());
        QVERIFY(!editor.oneToOneButton()->isEnabled());
        QTest::mouseClick(editor.zoomOutButton(), Qt::LeftButton);
        QVERIFY(editor.zoomInButton()->isEnabled());
        QVERIFY(editor.oneToOneButton()->isEnabled());
        // With the click above this makes six, enough to reach the lowest scale, where the button
        // turns itself off.
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(editor.zoomOutButton(), Qt::LeftButton);
        QVERIFY(!editor.zoomOutButton()->isEnabled());
        // The limit is a float widened to double, about 0.400000006. QCOMPARE on doubles is far
        // stricter than that difference, so a plain 0.4 would not match.
        QCOMPARE(editor.view()->currentScale(), double(0.4f));
        QTest::mouseClick(editor.oneToOneButton(), Qt::LeftButton);
        QVERIFY(!editor.oneToOneButton()->isEnabled());
        QVERIFY(editor.view()->graphicsView()->transform().isIdentity());
    }

    // Follows the two clear buttons through their three cases: nothing there gives a warning, a
    // refused question changes nothing, and an accepted one clears.
    void clearingAskAndTell()
    {
        HotBackupFixture f;
        f.device(kCom, 0, 4);
        f.device(kCom, 1, 4);
        GraphicalHotBackup editor;
        editor.show();
        QTest::mouseClick(editor.clearDevicesButton(), Qt::LeftButton);
        QTest::mouseClick(editor.clearDataButton(), Qt::LeftButton);
        QCOMPARE(f.informations, (QStringList{"编辑区无设备！", "编辑区无设备！"}));
        QCOMPARE(f.icons, (QStringList{QStringLiteral("warning"), QStringLiteral("warning")}));

        // Port 0 goes to port 1, so this is a single link and not a pair; both linked devices
        // still get their cards.
        editor.setDeviceData(f.all(), f.map({HotBackupFixture::relation(kCom, 0, 0, 1, 1)}), &m_capability, false);
        HotBackupScene *scene = editor.view()->getScene();
        QCOMPARE(scene->lsDeviceItem().size(), 2);
        f.informations.clear();
        f.icons.clear();
        // The fixture answers the question with no, so the relation must still be in the store
        // after the click.
        f.answer = false;
        QTest::mouseClick(editor.clearDataButton(), Qt::LeftButton);
        QCOMPARE(netportTransportData::getInstance()->getNetPortBackUpList().size(), 1);
        f.answer = true;
        QTest::mouseClick(editor.clearDataButton(), Qt::LeftButton);
        QCOMPARE(f.questions, (QStringList{"是否清除所有备份数据？", "是否清除所有备份数据？"}));
        QVERIFY(netportTransportData::getInstance()->getNetPortBackUpList().isEmpty());
        // Clearing the data removes relations only; the cards stay where they are.
        QCOMPARE(scene->lsDeviceItem().size(), 2);
        // With cards but no relations left, the button warns without asking; the questions stay at
        // two until the devices are cleared.
        QTest::mouseClick(editor.clearDataButton(), Qt::LeftButton);
        QCOMPARE(f.informations, QStringList{"设备未备份，无备份数据！"});
        QCOMPARE(f.icons, QStringList{QStringLiteral("warning")});

        // The spy is made before the click because the card is deleted by it; what was recorded
        // stays readable afterwards.
        QSignalSpy deleted(scene->lsDeviceItem().first()->getDeviceWidget(), &HotBackupDeviceWidget::signal_deleteDevice);
        QTest::mouseClick(editor.clearDevicesButton(), Qt::LeftButton);
        QCOMPARE(f.questions.last(), QStringLiteral("是否删除所有设备？"));
        QCOMPARE(deleted.count(), 1);
        QVERIFY(scene->lsDeviceItem().isEmpty());
        for (DeviceItemWidget *entry : editor.deviceItems())
            QVERIFY(entry->isDeviceItemEnabled());
    }

    // Confirm hands over the data before it asks for closing, so a receiver that closes the window
    // already has the relations. Cancel must close without any data.
    void confirmCancelAndModes()
    {
        HotBackupFixture f;
        f.device(kCom, 0, 4);
        f.device(kCom, 1, 4);
        GraphicalHotBackup editor;
        editor.setDeviceData(f.all(), f.map({HotBackupFixture::relation(kCom, 0, 0, 1, 1)}), &m_capability, false);
        editor.show();
        QStringList order;
        connect(&editor, &GraphicalHotBackup::signal_backInfoData, [&](HotBackupRelationMap map, DeviceRoleMap) {
            order << "data";
            takeRelations(map);
        });
        connect(&editor, &GraphicalHotBackup::signal_closeWindows, [&] { order << "close"; });
        QTest::mouseClick(editor.confirmButton(), Qt::LeftButton);
        QCOMPARE(order, (QStringList{"data", "close"}));
        // Confirming also empties the shared store, so the next editor does not start with
        // relations from this one.
        QVERIFY(netportTransportData::getInstance()->getNetPortBackUpList().isEmpty());

        order.clear();
        QTest::mouseClick(editor.cancelButton(), Qt::LeftButton);
        QCOMPARE(order, QStringList{"close"});
        QVERIFY(!editor.isVisible());

        editor.setIsOnLineMode(false);
        // Cancel has hidden the window, and isVisible is false for each child of a hidden window.
        // It has to be shown again, or the checks for hidden buttons would pass without meaning.
        editor.show();
        QVERIFY(editor.saveButton()->isVisible());
        QVERIFY(!editor.applyButton()->isVisible());
        QVERIFY(!editor.confirmButton()->isVisible());
        QVERIFY(!editor.refreshButton()->isVisible());
        QVERIFY(!editor.modeButton()->isVisible());
    }

    // The reader stub only counts and keeps the callback, so the test decides when a read ends and
    // can click while one is still open.
    void refreshReadsOnceAtATime()
    {
        HotBackupFixture f;
        DeviceBaseInfo *a = f.device(kCom, 0, 4);
        GraphicalHotBackup editor;
        int reads = 0;
        std::function<void(PortLinkStateMap)> answer;
        editor.setPortStateReader([&](const QList<DeviceBaseInfo *> &, std::function<void(PortLinkStateMap)> done) {
            ++reads;
            answer = done;
            return true;
        });
        editor.setDeviceData(f.all(), {}, &m_capability, false);
        // Loading the devices starts the first read by itself; the click that follows falls into
        // that open read and must not start another.
        QCOMPARE(reads, 1);
        editor.show();
        QTest::mouseClick(editor.refreshButton(), Qt::LeftButton);
        QCOMPARE(reads, 1);
        PortLinkStateMap states;
        // The index operators create the missing entries, so this is an answer for port 0 of one
        // device.
        states[a][0].result = 1;
        answer(states);
        QVERIFY(!editor.isReadingPortStates());
        QTest::mouseClick(editor.refreshButton(), Qt::LeftButton);
        QCOMPARE(reads, 2);
        answer(states);
        QVERIFY(!editor.isReadingPortStates());
    }

    // The reader claims to have started but drops its callback. Only the deadline can end such a
    // read; otherwise the refresh button would stay without effect for good.
    void aReadThatNeverAnswersEnds()
    {
        HotBackupFixture f;
        f.device(kCom, 0, 4);
        GraphicalHotBackup editor;
        // One device is loaded, so the whole deadline is this small value, well inside the time
        // that QTRY_VERIFY waits.
        editor.setPortStateDeadlinePerDevice(20);
        editor.setPortStateReader([](const QList<DeviceBaseInfo *> &, std::function<void(PortLinkStateMap)>) {
            return true;
        });
        editor.setDeviceData(f.all(), {}, &m_capability, false);
        editor.show();
        QVERIFY(editor.isReadingPortStates());
        QTRY_VERIFY(!editor.isReadingPortStates());
        // A refresh that works again proves that the deadline reset the state. Unlike the first
        // read, this one is checked for the progress dialog too.
        QTest::mouseClick(editor.refreshButton(), Qt::LeftButton);
        QVERIFY(editor.isReadingPortStates());
        QVERIFY(editor.findChild<Dialog_Processing *>());
        QTRY_VERIFY(!editor.isReadingPortStates());
        // Waited for separately, since the dialog need not disappear in the same moment as the
        // reading state.
        QTRY_VERIFY(!editor.findChild<Dialog_Processing *>());
    }
};

QTEST_MAIN(TestHotBackupGraphical)
#include "tst_hotbackupgraphical.moc"
