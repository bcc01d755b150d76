// The device card, its port strip and the port widgets.
#include "contextmarking.h"
#include "hotbackupfixture.h"

#include "cabinetbutton.h"
#include "hotbackup/connectnetportpublic.h"
#include "hotbackup/hotbackupdevicewidget.h"
#include "hotbackup/netportitems.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

// Drives a device card, its port items and single port widgets by clicks, synthetic events and
// direct calls, then reads back their roles, styles, tips and relations. Cards and ports share the
// relation list of the netportTransportData singleton: a splice or a drop writes to it, and the
// role, hover and drop rules read it. Tests therefore build a HotBackupFixture first, then the
// widgets, then change the list or the link states. Relations count devices and ports from 0,
// while the texts shown count from 1. The metatype declaration lets QList<BackInfo> be a column of
// a data table, so it has to precede the tests.
Q_DECLARE_METATYPE(BackInfo)

using namespace HotBackupPorts;

namespace {
// Shared by nearly all devices here, because drags and relations only match within one port name;
// COM5 serves as the foreign one.
const QString kCom = QStringLiteral("COM3");

// Reads the singleton's list afresh at every call, so a check sees what a click or drop has just
// written. The size checks count from an empty list.
QList<BackInfo> store()
{
    return netportTransportData::getInstance()->getNetPortBackUpList();
}

// Delivers the enter event at once and without a real pointer, so the result does not depend on
// where the cursor is. sendEvent does not take ownership, which is why the event can live on the
// stack.
void enter(QWidget *widget)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(widget, &event);
}
} // namespace

// QTest calls the private slots one after another; a slot ending in _data fills the table for the
// slot of the same name, which then runs once per row. Port types read as 0 for a plain port, 1
// for a port with a backup and 2 for a port serving as one.
class TestHotBackupCard : public QObject
{
    Q_OBJECT
private slots:
    void switchCyclesRoles()
    {
        // Declared before the card: locals are destroyed in reverse order, so the fixture is still
        // there while the card is torn down.
        HotBackupFixture f;
        HotBackupDeviceWidget card(f.device(kCom, 0, 4));
        // isVisible() is true only when the parents are shown as well. On a hidden card the later
        // check that the splice button is visible would fail, and the one that it is hidden would
        // prove nothing.
        card.show();
        // The tip names the role the next click gives, not the present one: with no role it offers
        // master, and as master it offers slave.
        QCOMPARE(card.switchButton()->toolTip(), QStringLiteral("设为主设备"));
        QTest::mouseClick(card.switchButton(), Qt::LeftButton);
        QCOMPARE(card.getSinglSetDeviceState(), DevMSTypeMaster);
        QCOMPARE(card.switchButton()->toolTip(), QStringLiteral("设为从设备"));
        QVERIFY(!card.isBackUp());
        QVERIFY(card.spliceButton()->isVisible());
        QTest::mouseClick(card.switchButton(), Qt::LeftButton);
        QCOMPARE(card.getSinglSetDeviceState(), DevMSTypeSlave);
        QVERIFY(card.isBackUp());
        QVERIFY(!card.spliceButton()->isVisible());
        // The third click closes the cycle none, master, slave, none, and takes the backup mark
        // off with it.
        QTest::mouseClick(card.switchButton(), Qt::LeftButton);
        QCOMPARE(card.getSinglSetDeviceState(), DevMSTypeNone);
        QVERIFY(!card.isBackUp());
        // In the no-backup role a device with a relation keeps no role.
        netportTransportData::getInstance()->addDataToBackUpList(HotBackupFixture::relation(kCom, 1, 0, 0, 1));
        // The relation makes port 1 of this device the backup of device 1. The click that gave the
        // master role at the start now leaves the role at none.
        QTest::mouseClick(card.switchButton(), Qt::LeftButton);
        QCOMPARE(card.getSinglSetDeviceState(), DevMSTypeNone);
    }

    void spliceOnFourPorts_data()
    {
        // QFETCH looks columns up by name and type, so both must match the fetches in the test
        // itself.
        QTest::addColumn<QStringList>("screens");
        QTest::addColumn<int>("relations");
        QTest::newRow("no screen") << QStringList{} << 2;
        // Splicing pairs the lower half with the upper half, 0 with 2 and 1 with 3. A screen on
        // port 3 rules out the second pair, which leaves one relation.
        QTest::newRow("port 3 carries a screen") << QStringList{QStringLiteral("COM3-0-3")} << 1;
    }

    void spliceOnFourPorts()
    {
        QFETCH(QStringList, screens);
        QFETCH(int, relations);
        HotBackupFixture f;
        HotBackupDeviceWidget card(f.device(kCom, 0, 4, 0x1111, 1));
        // Has to come before the click, since the splice decides then which ports it may use as
        // backups.
        card.setLsWithScreen(screens);
        card.show();
        QTest::mouseClick(card.spliceButton(), Qt::LeftButton);
        QCOMPARE(store().size(), relations);
        // This pair is expected in both rows: a screen on port 3 must not cost port 0 its backup.
        QVERIFY(HotBackup::containsRelation(store(), HotBackupFixture::relation(kCom, 0, 0, 0, 2)));
        QVERIFY(card.isBackUp() && card.isInnerBackup() && card.spliceState());
        QCOMPARE(card.spliceButton()->toolTip(), QStringLiteral("取消备份"));
        QCOMPARE(card.getLsPort().at(0)->getCurrentPortType(), 1);
        // The text is device and port counted from 1: device 0, port 2 becomes 1-3.
        QCOMPARE(card.getLsPort().at(0)->getDownNetport()->getDeletePortNum(), QStringLiteral("1-3"));
        QCOMPARE(card.getLsPort().at(2)->getCurrentPortType(), 2);
        // While the card is spliced its role is fixed, so the role button is locked until the
        // splice is cancelled.
        QVERIFY(!card.switchButton()->isEnabled());
        // The same button undoes the splice. The store must end up empty, so the relations go from
        // the shared list and not just from the card.
        QTest::mouseClick(card.spliceButton(), Qt::LeftButton);
        QVERIFY(store().isEmpty());
        QVERIFY(!card.isBackUp());
        QVERIFY(!card.spliceState());
        QCOMPARE(card.spliceButton()->toolTip(), QStringLiteral("备份"));
    }

    void spliceStateOnlineAndOffline()
    {
        HotBackupFixture f;
        DeviceBaseInfo *device = f.device(kCom, 0, 4, 0x1111, 1);
        const QStringList screen{HotBackup::screenPortKey(kCom, 0, 3)};
        // The same relation goes into the shared list here and into the card below; the card is
        // handed its own relations separately.
        netportTransportData::getInstance()->setNetPortBackUpList({HotBackupFixture::relation(kCom, 0, 0, 0, 2)});
        // Online: the port with a screen is passed over, 0 to 2 is enough.
        HotBackupDeviceWidget online(device);
        online.setLsWithScreen(screen);
        online.setLsBackInfo({HotBackupFixture::relation(kCom, 0, 0, 0, 2)});
        online.setIsOnlineFlag(1);
        PortLinkStateMap states;
        // The nested operator[] creates the entries it does not find, so naming one port is
        // enough. The other ports stay absent from the map.
        states[device][0].result = 1;
        online.setPortLinkState(states);
        QVERIFY(online.spliceState());
        // Offline: both halves must be backed up, whatever carries a screen.
        DeviceBaseInfo *offlineDevice = f.device(kCom, 0, 4, 0x1111, 0);
        HotBackupDeviceWidget offline(offlineDevice);
        offline.setLsWithScreen(screen);
        offline.setLsBackInfo({HotBackupFixture::relation(kCom, 0, 0, 0, 2)});
        QVERIFY(!offline.spliceState());
        // Four ports need both 0 to 2 and 1 to 3 here. With the first alone the card counted as
        // not spliced, although port 3 still carries a screen.
        offline.setLsBackInfo({HotBackupFixture::relation(kCom, 0, 0, 0, 2), HotBackupFixture::relation(kCom, 0, 1, 0, 3)});
        QVERIFY(offline.spliceState());
    }

    void hoverShowsTheHoverPicture()
    {
        HotBackupFixture f;
        netportitems item(false);
        item.setPortDevInfo(kCom, 0, QStringLiteral("A"));
        item.setNetPortNum(QStringLiteral("1"), Qt::gray, QStringLiteral("1"), Qt::gray);
        // The hover picture's name is formed from this one: portnormal.png becomes
        // portnormal_hover.png.
        item.setNetPortString(QStringLiteral(":/Resource/Image/graphicsBackup/portnormal.png"), QString());
        item.getUpNetport()->slot_NetPortmouseenter();
        QVERIFY(item.getUpNetport()->pictureStyle().contains("portnormal_hover.png"));
        item.getUpNetport()->slot_NetPortmouseleave();
        // Tells the two pictures apart, because portnormal_hover.png does not contain the text
        // portnormal.png.
        QVERIFY(item.getUpNetport()->pictureStyle().contains("portnormal.png"));
        // A master port shows no hover picture.
        netportTransportData::getInstance()->addDataToBackUpList(HotBackupFixture::relation(kCom, 0, 0, 0, 1));
        // The item itself was not told of the relation; entering it has to look the port up in the
        // shared list.
        item.getUpNetport()->slot_NetPortmouseenter();
        QVERIFY(!item.getUpNetport()->pictureStyle().contains("hover"));
    }

    void spliceRefusals()
    {
        HotBackupFixture f;
        // With a single port there is no upper half to pair with. The card still takes the backup
        // mark, but no relation is stored.
        HotBackupDeviceWidget one(f.device(kCom, 0, 1));
        one.show();
        QTest::mouseClick(one.spliceButton(), Qt::LeftButton);
        QVERIFY(one.isBackUp());
        QVERIFY(store().isEmpty());

        HotBackupDeviceWidget paired(f.device(kCom, 1, 4));
        paired.show();
        // Port 0 of this device is already backed up by device 2, so splicing it within itself is
        // refused: the list keeps its one relation and the card stays unmarked.
        netportTransportData::getInstance()->addDataToBackUpList(HotBackupFixture::relation(kCom, 1, 0, 2, 0));
        QTest::mouseClick(paired.spliceButton(), Qt::LeftButton);
        QCOMPARE(store().size(), 1);
        QVERIFY(!paired.isBackUp());

        // An offline device of this model can be neither spliced nor deleted.
        HotBackupDeviceWidget locked(f.device(kCom, 5, 4, 29442, 0));
        locked.show();
        // Attached before the clicks, as a spy records only what is emitted after it is made.
        QSignalSpy deleted(&locked, &HotBackupDeviceWidget::signal_deleteDevice);
        QTest::mouseClick(locked.spliceButton(), Qt::LeftButton);
        QTest::mouseClick(locked.deleteButton(), Qt::LeftButton);
        QVERIFY(!locked.isBackUp());
        QCOMPARE(deleted.count(), 0);
        // The online flag alone lifts the lock: the same click on the same button now emits the
        // signal once.
        locked.setIsOnlineFlag(1);
        QTest::mouseClick(locked.deleteButton(), Qt::LeftButton);
        QCOMPARE(deleted.count(), 1);
    }

    void pairRoleAppendsOncePerPort()
    {
        HotBackupFixture f;
        DeviceBaseInfo *other = f.device(kCom, 1, 4);
        HotBackupDeviceWidget card(f.device(kCom, 0, 4));
        card.setDeviceStateFlag(true, other);
        // Repeating the call must not double the relations: four ports give four, not eight.
        card.setDeviceStateFlag(true, other);
        QCOMPARE(card.getLsBackInfo().size(), 4);
        // The card counts as backed up but not as an inner backup, because the partner is another
        // device.
        QVERIFY(card.isBackUp() && !card.isInnerBackup());
        QCOMPARE(card.getLsPort().size(), 4);
        QVERIFY(!card.switchButton()->isEnabled());
        // Undoes the pairing as a whole: the mark, the relations and the pointer to the partner
        // all have to go, or the card would still refer to the other device.
        card.restorWidget();
        QVERIFY(!card.isBackUp());
        QVERIFY(card.getLsBackInfo().isEmpty());
        QVERIFY(!card.getPOtherDeviceBaseInfo());
    }

    void noBackupPortPaint_data()
    {
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("back");
        QTest::addColumn<bool>("tookOver");
        QTest::addColumn<QString>("upperColour");
        QTest::addColumn<QString>("lowerColour");
        QTest::addColumn<QString>("upperImage");
        QTest::addColumn<QString>("lowerImage");
        // Upper and lower half are coloured separately: green for a link that is up, grey for one
        // that is down, red for a port whose backup has taken over.
        const QString grey = "#999999", green = "#2fc37b", red = "#d55f5f";
        QTest::newRow("both up") << 1 << 1 << false << green << green << "portonline.png" << "backPortEnable.png";
        QTest::newRow("own down, backup up") << 0 << 1 << false << grey << green << "portnormal.png"
                                             << "backPortEnable.png";
        QTest::newRow("own up, backup down") << 1 << 0 << false << green << grey << "portonline.png"
                                             << "netportBackupNormal.png";
        QTest::newRow("both down") << 0 << 0 << false << grey << grey << "portnormal.png" << "netportBackupNormal.png";
        // Both links are up, as in the first row, so only the take-over flag can turn the upper
        // half red. It outranks the port's own link state.
        QTest::newRow("taken over") << 1 << 1 << true << red << green << "offLinePort.png" << "icon_backSucess.png";
    }

    void noBackupPortPaint()
    {
        QFETCH(int, own);
        QFETCH(int, back);
        QFETCH(bool, tookOver);
        QFETCH(QString, upperColour);
        QFETCH(QString, lowerColour);
        QFETCH(QString, upperImage);
        QFETCH(QString, lowerImage);
        HotBackupFixture f;
        DeviceBaseInfo *device = f.device(kCom, 0, 4);
        HotBackupDeviceWidget card(device);
        netportitems *item = card.getLsPort().at(0);
        item->setCurrentPortType(1);
        // The lower half finds its link state through this text: port 3 counted from 1 is index 2,
        // the entry filled below.
        item->getDownNetport()->setDownNetPortID(QStringLiteral("1-3"));
        PortLinkStateMap states;
        states[device][0].result = own;
        states[device][2].result = back;
        // The flag sits on the backup port's entry, yet it is the master's upper half that
        // changes.
        states[device][2].isRedundant = tookOver;
        card.setPortLinkState(states);
        QVERIFY(item->getUpNetport()->upperLabelStyle().contains(upperColour));
        QVERIFY(item->getDownNetport()->lowerLabelStyle().contains(lowerColour));
        // The leading slash and the closing bracket of the style make this compare the whole file
        // name, not just a part of it.
        QVERIFY(item->getUpNetport()->pictureStyle().endsWith("/" + upperImage + ")"));
        QVERIFY(item->getDownNetport()->pictureStyle().endsWith("/" + lowerImage + ")"));
    }

    void otherDevicesStatesPaintGrey()
    {
        HotBackupFixture f;
        DeviceBaseInfo *stranger = f.device(kCom, 7, 4);
        HotBackupDeviceWidget card(f.device(kCom, 0, 4));
        PortLinkStateMap states;
        // The map is keyed by the device pointer. Port 0 is up on the stranger only, so a lookup
        // by port number alone would paint this card's port 0 green.
        states[stranger][0].result = 1;
        card.setPortLinkState(states);
        for (netportitems *item : card.getLsPort()) {
            QVERIFY(item->getUpNetport()->upperLabelStyle().contains("#999999"));
            QVERIFY(item->getUpNetport()->pictureStyle().endsWith("/portnormal.png)"));
        }
    }

    void pairMasterShowsPartnerTakeOver()
    {
        HotBackupFixture f;
        DeviceBaseInfo *other = f.device(kCom, 1, 4);
        DeviceBaseInfo *device = f.device(kCom, 0, 4);
        HotBackupDeviceWidget card(device);
        card.setDeviceStateFlag(true, other);
        PortLinkStateMap states;
        states[device][2].result = 1;
        // The card's own port 2 is up, and the partner's port 2 reports the take-over. The card
        // has to look under the partner set by setDeviceStateFlag, at the same port index, to turn
        // red.
        states[other][2].isRedundant = true;
        card.setPortLinkState(states);
        netportitems *item = card.getLsPort().at(2);
        QVERIFY(item->getUpNetport()->upperLabelStyle().contains("#d55f5f"));
        QVERIFY(item->getUpNetport()->pictureStyle().endsWith("/offLinePort.png)"));
    }

    void removingALine()
    {
        HotBackupFixture f;
        HotBackupDeviceWidget card(f.device(kCom, 0, 4, 0x1111, 1));
        card.show();
        // No port carries a screen here, so the splice yields both relations and removing one line
        // must leave exactly one.
        QTest::mouseClick(card.spliceButton(), Qt::LeftButton);
        QCOMPARE(card.getLsBackInfo().size(), 2);
        QSignalSpy removed(&card, &HotBackupDeviceWidget::signal_deleteLine);
        netportitems *item = card.getLsPort().at(0);
        item->slot_clickedline();
        QCOMPARE(removed.count(), 1);
        // The port item holds 1-3; the card passes on only the part after the dash, the port
        // counted from 1.
        QCOMPARE(removed.at(0).at(0).toString(), QStringLiteral("3"));
        QCOMPARE(removed.at(0).at(1).toInt(), 0);
        QCOMPARE(card.getLsBackInfo().size(), 1);
        QCOMPARE(item->getCurrentPortType(), 0);
        // Once its line is gone the port is a plain one again, with type 0, and may be dragged as
        // a backup for another.
        QVERIFY(item->getUpNetport()->isCanDrag());
        // A text without "-" names only the backup port: nothing is removed.
        QMetaObject::invokeMethod(card.getLsPort().at(1), "signal_deleteLine", Q_ARG(QString, QStringLiteral("4")),
                                  Q_ARG(int, 1));
        // Still the one relation of port 1 to port 3. The text 4 has no device part to split off,
        // so it must not be taken for that line.
        QCOMPARE(card.getLsBackInfo().size(), 1);
    }

    void screenMarkAndArrow()
    {
        HotBackupFixture f;
        HotBackupDeviceWidget card(f.device(kCom, 0, 4));
        card.setLsWithScreen({HotBackup::screenPortKey(kCom, 0, 1)});
        QVERIFY(card.getIsWithScreen());
        QCOMPARE(card.withScreenLabel()->text(), QStringLiteral("（已配屏）"));
        // An empty list does not take the mark back; the flag set by the earlier list stays.
        card.setLsWithScreen({});
        QVERIFY(card.getIsWithScreen());
        card.show();
        enter(&card);
        // The arrow depends on two things besides the pointer: it stays hidden until the adding of
        // devices is finished, and it is hidden again once the card has the slave role.
        QVERIFY(card.rightArrow()->isHidden());
        card.setIsAddDeviceFinised(true);
        enter(&card);
        QVERIFY(!card.rightArrow()->isHidden());
        card.setDeviceSinglSetState(DevMSTypeSlave);
        enter(&card);
        QVERIFY(card.rightArrow()->isHidden());
    }

    void emptyInputsChangeNothing()
    {
        HotBackupFixture f;
        HotBackupDeviceWidget card(f.device(kCom, 0, 4));
        // Empty lists and maps must be accepted as they are and leave both the backup mark and the
        // role untouched.
        card.setLsBackInfo({});
        card.setDevState({});
        card.setPortLinkState({});
        QVERIFY(!card.isBackUp());
        QCOMPARE(card.getSinglSetDeviceState(), DevMSTypeNone);
    }

    void backupRules_data()
    {
        QTest::addColumn<QList<BackInfo>>("relations");
        QTest::addColumn<QString>("com");
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("allowed");
        // The target is port 2 of device 0 on COM3.
        QTest::newRow("same port of the same device") << QList<BackInfo>{} << kCom << 0 << 2 << false;
        QTest::newRow("other port of the same device") << QList<BackInfo>{} << kCom << 0 << 5 << true;
        QTest::newRow("other device") << QList<BackInfo>{} << kCom << 1 << 1 << true;
        QTest::newRow("target already a backup")
            << QList<BackInfo>{HotBackupFixture::relation(kCom, 2, 0, 0, 1)} << kCom << 1 << 1 << false;
        QTest::newRow("target already a master")
            << QList<BackInfo>{HotBackupFixture::relation(kCom, 0, 1, 2, 0)} << kCom << 1 << 1 << false;
        // The relation concerns port 3 of device 1, not the port being dragged. A device that is a
        // master anywhere may not lend another of its ports to a different device.
        QTest::newRow("dragged device is a master device")
            << QList<BackInfo>{HotBackupFixture::relation(kCom, 1, 3, 2, 3)} << kCom << 1 << 1 << false;
        // Likewise for the target: device 0 backs up device 2 with port 3, and that bars its other
        // ports from getting a backup on another device.
        QTest::newRow("target device is a backup device")
            << QList<BackInfo>{HotBackupFixture::relation(kCom, 2, 3, 0, 3)} << kCom << 1 << 1 << false;
    }

    void backupRules()
    {
        QFETCH(QList<BackInfo>, relations);
        QFETCH(QString, com);
        QFETCH(int, device);
        QFETCH(int, port);
        QFETCH(bool, allowed);
        HotBackupFixture f;
        // Replaces the whole shared list, so a row sees its own relations and none of the row
        // before.
        netportTransportData::getInstance()->setNetPortBackUpList(relations);
        connectNetPortPublic target(false);
        target.setlabelGrouptype(false);
        target.setPortDevInfo(kCom, 0, QStringLiteral("A"));
        target.setCurrentPortID(2);
        // The columns are fetched as int, the type they were declared with, and narrowed only for
        // the call.
        QCOMPARE(target.isNetPortCanSetBackup(com, qint8(device), qint8(port)), allowed);
    }

    void dragsFromElsewhereAreRefused()
    {
        HotBackupFixture f;
        netportitems five(false);
        five.setPortDevInfo(kCom, 0, QStringLiteral("A"));
        five.setNetPortNum(QStringLiteral("5"), Qt::gray, QStringLiteral("5"), Qt::gray);
        five.show();
        // Another program's drag in the old text form, or copying the format.
        for (const QString &format : {QStringLiteral("text/plain"), QString::fromLatin1(connectNetPortPublic::MimeType)}) {
            // Made anew in each round, so that the data carries one format at a time.
            QMimeData mime;
            mime.setData(format, QByteArray("2,0,COM3,A"));
            // No drag of this program is running, so the event has no source widget. A known
            // format with readable data must not be enough on its own.
            QDragEnterEvent entered(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(five.getDownNetport(), &entered);
            QVERIFY(!entered.isAccepted());
            // Sent although the enter event was refused: the drop has to check its origin for
            // itself.
            QDropEvent dropped(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(five.getDownNetport(), &dropped);
        }
        QVERIFY(store().isEmpty());
        QCOMPARE(five.getDownNetport()->getDeletePortNum(), QString());
    }

    void dropMakesARelation()
    {
        HotBackupFixture f;
        netportitems five(false);
        // The comma would shift the fields if the device name travelled in a comma separated text
        // like the one in the test before.
        five.setPortDevInfo(kCom, 0, QStringLiteral("A,with comma"));
        five.setNetPortNum(QStringLiteral("5"), Qt::gray, QStringLiteral("5"), Qt::gray);
        netportitems two(false);
        two.setPortDevInfo(kCom, 0, QStringLiteral("A,with comma"));
        two.setNetPortNum(QStringLiteral("2"), Qt::gray, QStringLiteral("2"), Qt::gray);
        netportitems other(false);
        other.setPortDevInfo(QStringLiteral("COM5"), 0, QStringLiteral("B"));
        other.setNetPortNum(QStringLiteral("1"), Qt::gray, QStringLiteral("1"), Qt::gray);
        // In order: a port cannot back up itself, a port of another port name is refused, and the
        // upper half takes no drops. Only the lower half of port 5 accepts port 2.
        QVERIFY(!two.getDownNetport()->acceptsDragFrom(two.getUpNetport()));
        QVERIFY(!five.getDownNetport()->acceptsDragFrom(other.getUpNetport()));
        QVERIFY(!five.getUpNetport()->acceptsDragFrom(two.getUpNetport()));
        QVERIFY(five.getDownNetport()->acceptsDragFrom(two.getUpNetport()));
        QSignalSpy changed(netportTransportData::getInstance(), &netportTransportData::signal_backInfoChanged);
        five.getDownNetport()->dropFrom(two.getUpNetport());
        QCOMPARE(five.getDownNetport()->getDeletePortNum(), QStringLiteral("1-2"));
        QCOMPARE(five.getCurrentPortType(), 1);
        // The port dropped on is the master and the dragged one its backup: 5 and 2 become the
        // indexes 4 and 1.
        QCOMPARE(store(), QList<BackInfo>{HotBackupFixture::relation(kCom, 0, 4, 0, 1)});
        // Completes the move on the source's side: port 2 becomes a backup and can no longer be
        // dragged.
        two.getUpNetport()->dragMoved();
        QVERIFY(!two.getUpNetport()->isCanDrag());
        QCOMPARE(two.getCurrentPortType(), 2);
        // The relation is already stored, so the list must not grow. The spy, set before the drop,
        // counts two signals over all the calls from there to here.
        netportTransportData::getInstance()->addDataToBackUpList(HotBackupFixture::relation(kCom, 0, 4, 0, 1));
        QCOMPARE(store().size(), 1);
        QCOMPARE(changed.count(), 2);
        // A master port neither starts a drag nor takes a second backup.
        QVERIFY(!five.getUpNetport()->canStartDrag());
        QVERIFY(!five.getDownNetport()->acceptsDragFrom(other.getUpNetport()));
    }

    void portTipsFollowALanguageSwitch()
    {
        UserDriving::ContextMarking english("HotBackupPorts::connectNetPortPublic");
        // Builds the expected text line by line, with the prefix before each of the three labels,
        // because each is translated separately. The values are not translated and carry no
        // prefix.
        const auto tip = [](const QString &prefix, const QString &com, const QString &device,
                            const QString &port) -> QString {
            return prefix + QStringLiteral("Port Name: ") + com + QLatin1Char('\n') + prefix
                   + QStringLiteral("Device ID: ") + device + QLatin1Char('\n') + prefix
                   + QStringLiteral("BackUp PortID: ") + port;
        };
        HotBackupFixture f;
        HotBackupDeviceWidget card(f.device(kCom, 0, 4, 0x1111, 1));
        card.show();
        // Ports 1 and 2 backed up by 3 and 4 within the device.
        QTest::mouseClick(card.spliceButton(), Qt::LeftButton);
        connectNetPortPublic *first = card.getLsPort().at(0)->getDownNetport();
        connectNetPortPublic *second = card.getLsPort().at(1)->getDownNetport();
        QCOMPARE(first->toolTip(), tip(QString(), kCom, QStringLiteral("1"), QStringLiteral("3")));
        QCOMPARE(second->toolTip(), tip(QString(), kCom, QStringLiteral("1"), QStringLiteral("4")));
        // A dropped relation on another device names its port as well.
        HotBackupDeviceWidget other(f.device(kCom, 1, 4, 0x1111, 1));
        other.show();
        connectNetPortPublic *dropped = other.getLsPort().at(0)->getDownNetport();
        dropped->dropFrom(other.getLsPort().at(1)->getUpNetport());
        // Device 1, port 1 shows as 2 and 2. This tip comes from a drop instead of a splice, so
        // both ways of setting it are covered.
        QCOMPARE(dropped->toolTip(), tip(QString(), kCom, QStringLiteral("2"), QStringLiteral("2")));
        // The port of a removed line has its tip cleared, and it stays so.
        second->setToolTip(QString());

        QCoreApplication::installTranslator(&english);
        // A failing QCOMPARE leaves the function at once. The guard still removes the translator
        // then, and as it is declared after it, it runs while the translator exists.
        const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
        // A tip is stored as finished text, so installing a translator does not alter it; the card
        // has to build it again.
        card.updateLanguage();
        other.updateLanguage();
        const QString en = QStringLiteral("EN:");
        QCOMPARE(first->toolTip(), tip(en, kCom, QStringLiteral("1"), QStringLiteral("3")));
        // The rebuild must skip a port whose tip was cleared, or a removed line would get its tip
        // back on a language switch.
        QCOMPARE(second->toolTip(), QString());
        QCOMPARE(dropped->toolTip(), tip(en, kCom, QStringLiteral("2"), QStringLiteral("2")));
    }
};

// Creates the QApplication that widgets need, then runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestHotBackupCard)
#include "tst_hotbackupcard.moc"
