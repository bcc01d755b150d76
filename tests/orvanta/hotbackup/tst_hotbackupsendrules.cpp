// The sending workflow's decisions: editor choice, backup-port check,
// clean-up after a factory reset, mirror bytes.
#include "hotbackupfixture.h"

#include "cabinetinfo.h"
#include "hotbackup/hotbackupsendrules.h"

#include <QTest>

// The data tables carry QList<BackInfo> columns. Qt registers a QList as soon as its element type
// is a known metatype, so declaring BackInfo is enough. The macro specialises a Qt template and
// has to stand outside any namespace.
Q_DECLARE_METATYPE(BackInfo)

using namespace HotBackupSending;

namespace {
const QString kCom = QStringLiteral("COM1");

// Main port p is backed by port p of the other card, so pairOf(0, 1, 8) gives 0:0 to 1:0 up to 0:7
// to 1:7.
QList<BackInfo> pairOf(int main, int backup, int ports)
{
    QList<BackInfo> list;
    for (int p = 0; p < ports; ++p)
        list << HotBackupFixture::relation(kCom, main, p, backup, p);
    return list;
}

// The lower half of a card's ports is backed by the upper half: with 16 ports, 0 goes to 8 and 7
// to 15.
QList<BackInfo> innerSplice(int card, int ports)
{
    QList<BackInfo> list;
    for (int p = 0; p < ports / 2; ++p)
        list << HotBackupFixture::relation(kCom, card, p, card, p + ports / 2);
    return list;
}

QList<quint8> bytes(quint8 a, quint8 b)
{
    return {a, b};
}
} // namespace

// The rules are free functions over relation maps, device lists and mirror bytes, so no test here
// needs a link or an event loop. Each test builds its own fixture where it needs devices or
// relation maps; nothing is carried from one test to the next.
class TestHotBackupSendRules : public QObject
{
    Q_OBJECT
private slots:
    void editorChoice_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("ports");
        QTest::addColumn<QList<BackInfo>>("relations");
        QTest::addColumn<bool>("table");
        QTest::newRow("inner halves of 16 ports") << 1 << 16 << innerSplice(0, 16) << false;
        // On 16 ports the halves pattern would pair port 0 with port 8, so a backup on port 9
        // calls for the table.
        QTest::newRow("inner 0 by 9") << 1 << 16 << QList<BackInfo>{HotBackupFixture::relation(kCom, 0, 0, 0, 9)}
                                      << true;
        QTest::newRow("8 of 8 ports between cards") << 2 << 8 << pairOf(0, 1, 8) << false;
        QTest::newRow("7 of 8 ports between cards") << 2 << 8 << pairOf(0, 1, 7) << true;
        // Three cards have the indexes 0 to 2; a relation naming card 3 points past them.
        QTest::newRow("card beyond the port") << 3 << 4 << QList<BackInfo>{HotBackupFixture::relation(kCom, 0, 0, 3, 0)}
                                              << true;
        QTest::newRow("nothing") << 2 << 4 << QList<BackInfo>{} << false;
    }

    void editorChoice()
    {
        QFETCH(int, cards);
        QFETCH(int, ports);
        QFETCH(QList<BackInfo>, relations);
        QFETCH(bool, table);
        HotBackupFixture f;
        for (int i = 0; i < cards; ++i)
            f.device(kCom, i, ports);
        QCOMPARE(needsTableEditor(f.map(relations), devicesByPort(f.all())), table);
    }

    void portsWithoutCardsAreNotLookedAt()
    {
        HotBackupFixture f;
        f.device(QStringLiteral("COM2"), 0, 4);
        // On four ports 0 to 3 breaks the halves pattern, which would be 0 to 2. It still does not
        // ask for the table, because COM1 has no card here.
        const auto map = f.map({HotBackupFixture::relation(kCom, 0, 0, 0, 3)});
        QVERIFY(!needsTableEditor(map, devicesByPort(f.all())));
    }

    void backupPortConflict_data()
    {
        QTest::addColumn<QList<BackInfo>>("relations");
        QTest::addColumn<QString>("message");
        // The relation counts from 0 and the message from 1: card 0, port 3 reads as card 1, port
        // 4.
        QTest::newRow("backup port") << QList<BackInfo>{HotBackupFixture::relation(kCom, 1, 0, 0, 3)}
                                     << QStringLiteral("发送卡1,网口4 已被配置为备份网口");
        // The same card and port as in the row above, now on the main side: a main port may carry
        // a screen.
        QTest::newRow("main port") << QList<BackInfo>{HotBackupFixture::relation(kCom, 0, 3, 1, 0)} << QString();
        QTest::newRow("no relation") << QList<BackInfo>{} << QString();
    }

    void backupPortConflict()
    {
        QFETCH(QList<BackInfo>, relations);
        QFETCH(QString, message);
        HotBackupFixture f;
        DeviceBaseInfo *card0 = f.device(kCom, 0, 4);
        CabinetInfo onPort3;
        onPort3.setDeviceinfo(card0);
        onPort3.setUnPortID(3);
        CabinetInfo onPort1;
        onPort1.setDeviceinfo(card0);
        onPort1.setUnPortID(1);
        // The namespace is spelled out because this slot has the same name and hides the free
        // function. The cabinet on port 1 comes first and is no conflict, so the check has to go
        // on to the second one.
        QCOMPARE(HotBackupSending::backupPortConflict(f.map(relations), {&onPort1, &onPort3}), message);
    }

    void resetRemovesThePortAndTheRoles()
    {
        HotBackupFixture f;
        DeviceBaseInfo *card0 = f.device(kCom, 0, 4);
        DeviceBaseInfo *card1 = f.device(kCom, 1, 4);
        DeviceBaseInfo *other = f.device(QStringLiteral("COM2"), 1, 4);
        HotBackupRelationMap map = f.map(pairOf(0, 1, 4) + QList<BackInfo>{HotBackupFixture::relation(
                                                                QStringLiteral("COM2"), 0, 0, 0, 2)});
        // The reset card as the device list knows it anew: equal, not the same object.
        DeviceBaseInfo again(card1->getDevModelID(), kCom, card1->getDeviceID(), true, 4, 1, 1);
        // The COM2 relation names card 0 alone, so card 1 of COM2 finds nothing to take and the
        // map stays as it is.
        QCOMPARE(takePortOfCard(map, *other), nullptr);
        QList<BackInfo *> *removed = takePortOfCard(map, again);
        QVERIFY(removed);
        // The whole port's list comes out of the map and is handed back to the caller.
        QCOMPARE(removed->size(), 4);
        QCOMPARE(map.keys(), QStringList{QStringLiteral("COM2")});
        DeviceRoleMap roles{{card0, DevMSTypeMaster}, {card1, DevMSTypeSlave}, {other, DevMSTypeSlave}};
        removeRolesOfCard(roles, again);
        // A role goes when both port and card index match: card 0 of COM1 and card 1 of COM2 each
        // match in one of them and stay.
        QCOMPARE(roles, (DeviceRoleMap{{card0, DevMSTypeMaster}, {other, DevMSTypeSlave}}));
    }

    void snapshotOwnsItsRecords()
    {
        HotBackupFixture f;
        const HotBackupRelationMap map = f.map(pairOf(0, 1, 2));
        HotBackupRelationMap copy = copyRelations(map);
        QCOMPARE(copy.keys(), map.keys());
        // The map holds pointers to lists of pointers, so a plain copy would share both levels.
        // Hence the checks on the list and on a record.
        QVERIFY(copy.value(kCom) != map.value(kCom));
        QVERIFY(copy.value(kCom)->first() != map.value(kCom)->first());
        QCOMPARE(*copy.value(kCom)->first(), *map.value(kCom)->first());
        clearRelations(copy);
        QVERIFY(copy.isEmpty());
    }

    void mirrorCodes()
    {
        // Bits 6 and 7 are not codes and are always written as 1.
        QCOMPARE(decodeMirror(bytes(0xE4, 0x1B)), (QVector<int>{0, 1, 2, 3, 2, 1}));
        QCOMPARE(encodeMirror({0, 1, 2, 3, 2, 1}), bytes(0xE4, 0xDB));
        // Missing bytes read as code 0 for all six ports.
        QCOMPARE(decodeMirror({}), QVector<int>(6, 0));
        QCOMPARE(encodeMirror(QVector<int>(6, 0)), bytes(0xC0, 0xC0));
    }

    void mirrorAfterWrite_data()
    {
        QTest::addColumn<QList<BackInfo>>("written");
        QTest::addColumn<QList<BackInfo>>("before");
        QTest::addColumn<QList<quint8>>("card0");
        QTest::addColumn<QList<quint8>>("card1");
        // Card 0 codes: port 0 = 2, port 1 = 1, port 3 = 3. Card 1: port 2 = 1.
        const QList<quint8> c0 = bytes(0xC6, 0xC3);
        const QList<quint8> c1 = bytes(0xD0, 0xC0);
        // Port 2 takes code 2 from its main port 0: 0xC6 | 2 << 4 is 0xE6. Card 1 is left empty
        // here, which skips its comparison.
        QTest::newRow("inside one card") << QList<BackInfo>{HotBackupFixture::relation(kCom, 0, 0, 0, 2)}
                                         << QList<BackInfo>{} << bytes(0xE6, 0xC3) << QList<quint8>{};
        // Main port 3 has code 3, and backup port 0 sits in the lowest bits: 0xD0 | 3 is 0xD3.
        QTest::newRow("between two cards") << QList<BackInfo>{HotBackupFixture::relation(kCom, 0, 3, 1, 0)}
                                           << QList<BackInfo>{} << c0 << bytes(0xD3, 0xC0);
        // Codes exist for ports 0 to 5. Main port 7 has none, so the backup port gets 0 and loses
        // its old 1.
        QTest::newRow("main port beyond the codes")
            << QList<BackInfo>{HotBackupFixture::relation(kCom, 0, 7, 1, 2)} << QList<BackInfo>{} << c0
            << bytes(0xC0, 0xC0);
        // Port 0 of card 1 takes code 2, while port 2, no longer a backup, goes from 1 back to 0.
        QTest::newRow("one of two removed")
            << QList<BackInfo>{HotBackupFixture::relation(kCom, 0, 0, 1, 0)}
            << QList<BackInfo>{HotBackupFixture::relation(kCom, 0, 0, 1, 0),
                               HotBackupFixture::relation(kCom, 0, 1, 1, 2)}
            << c0 << bytes(0xC2, 0xC0);
    }

    void mirrorAfterWrite()
    {
        QFETCH(QList<BackInfo>, written);
        QFETCH(QList<BackInfo>, before);
        QFETCH(QList<quint8>, card0);
        QFETCH(QList<quint8>, card1);
        HotBackupFixture f;
        MirrorData data;
        data[kCom][0] = bytes(0xC6, 0xC3);
        data[kCom][1] = bytes(0xD0, 0xC0);
        const MirrorData out = HotBackupSending::mirrorAfterWrite(data, f.map(written), f.map(before));
        QCOMPARE(out.keys(), QStringList{kCom});
        QCOMPARE(out.value(kCom).value(0), card0);
        if (!card1.isEmpty())
            QCOMPARE(out.value(kCom).value(1), card1);
    }

    void mirrorWhenEveryRelationOfAPortIsGone()
    {
        HotBackupFixture f;
        MirrorData data;
        data[kCom][0] = bytes(0xC6, 0xC3);
        data[kCom][1] = bytes(0xD6, 0xC0);
        const auto before = f.map({HotBackupFixture::relation(kCom, 0, 0, 1, 0),
                                   HotBackupFixture::relation(kCom, 0, 2, 1, 2)});
        const MirrorData out = HotBackupSending::mirrorAfterWrite(data, {}, before);
        // With nothing written for the port, the main card is cleared as a whole, ports 1 and 3
        // included, which no relation named.
        QCOMPARE(out.value(kCom).value(0), bytes(0xC0, 0xC0));
        // The backup ports lose their codes; the card's other port keeps its own.
        QCOMPARE(out.value(kCom).value(1), bytes(0xC4, 0xC0));
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestHotBackupSendRules)
#include "tst_hotbackupsendrules.moc"
