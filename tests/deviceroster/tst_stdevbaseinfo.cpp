/*
 * Checks the rows that DeviceRoster builds from a table of EquipmentInfo pointers, then the
 * equality and order of STDevBaseInfo and the roster's singleton. The row test flattens each
 * device to a line of text, so one list comparison covers content, count and order. The table only
 * borrows its entries, so each caller supplies the storage behind it.
 */
#include "deviceroster.h"

#include <QtTest>

class TestStDevBaseInfo : public QObject
{
    Q_OBJECT
private slots:
    void rowsOfTable_data();
    void rowsOfTable();
    void equalityIgnoresOnlineState();
    void orderComparesText();
    void listAppendsAndCloseProcessDoesNothing();
};

namespace {
QMap<QString, EquipmentInfo *> sampleTable(QList<EquipmentInfo> *storage)
{
    storage->clear();
    storage->reserve(2);
    EquipmentInfo usb;
    usb.setModuleID(1);
    usb.setEquipTypeCount(2);
    EquipmentInfo serial;
    serial.setModuleID(2);
    serial.setEquipTypeCount(1);
    storage->append(usb);
    storage->append(serial);
    QMap<QString, EquipmentInfo *> table;
    // The map points into storage, so these addresses are taken after the last append; the list
    // must outlive the map and not grow meanwhile.
    table.insert(QStringLiteral("USB.Port.3.Hub.20"), &(*storage)[0]);
    table.insert(QStringLiteral("cu.usbserail-A1B2"), &(*storage)[1]);
    return table;
}

QString rowText(const STDevBaseInfo &row)
{
    return QStringLiteral("%1/%2/%3/%4")
        .arg(row.getCommPortName())
        .arg(row.getDevModelID())
        .arg(int(row.getConnectID()))
        .arg(row.getPortCount());
}
} // namespace

void TestStDevBaseInfo::rowsOfTable_data()
{
    QTest::addColumn<QList<int>>("wanted");
    QTest::addColumn<QStringList>("rows");
    // A type count of 2 gives two rows, with connect IDs 0 and 1. The USB rows come first because
    // QMap sorts its keys and 'U' precedes 'c'.
    const QStringList all{QStringLiteral("USB.Port.3.Hub.20/1/0/2"), QStringLiteral("USB.Port.3.Hub.20/1/1/2"),
                          QStringLiteral("cu.usbserail-A1B2/2/0/1")};
    // An empty filter keeps every row, while a model that no entry has gives an empty list.
    QTest::newRow("no-filter") << QList<int>() << all;
    QTest::newRow("model-2") << QList<int>{2} << QStringList{all.at(2)};
    QTest::newRow("unknown-model") << QList<int>{9} << QStringList();
}

void TestStDevBaseInfo::rowsOfTable()
{
    QFETCH(QList<int>, wanted);
    QFETCH(QStringList, rows);
    QList<EquipmentInfo> storage;
    const QList<STDevBaseInfo> devices = DeviceRoster::devicesOf(sampleTable(&storage), wanted);
    QStringList texts;
    for (const STDevBaseInfo &row : devices) {
        texts.append(rowText(row));
        QVERIFY(row.getIsOnlineState());
    }
    QCOMPARE(texts, rows);
}

void TestStDevBaseInfo::equalityIgnoresOnlineState()
{
    const STDevBaseInfo a(1, QStringLiteral("p"), 0, 4, true);
    const STDevBaseInfo b(1, QStringLiteral("p"), 0, 4, false);
    QVERIFY(a == b);
    STDevBaseInfo c(a);
    c.setPortCount(3);
    QVERIFY(!(a == c));
    c = a;
    QVERIFY(c == a);
    // Checked separately, since equality would not show a lost online flag.
    QVERIFY(c.getIsOnlineState());
}

void TestStDevBaseInfo::orderComparesText()
{
    const STDevBaseInfo ten(1, QStringLiteral("USB.Port.3.Hub.20"), 10, 4, true);
    const STDevBaseInfo two(1, QStringLiteral("USB.Port.3.Hub.20"), 2, 4, true);
    // As text "10" sorts before "2", though 10 is the larger number.
    QVERIFY(ten < two);
    QVERIFY(!(two < ten));
}

void TestStDevBaseInfo::listAppendsAndCloseProcessDoesNothing()
{
    DeviceRoster *roster = DeviceRoster::getInstance();
    QCOMPARE(DeviceRoster::getInstance(), roster);
    // Starts with one entry, so a call that cleared the list would show too.
    QList<STDevBaseInfo> out{STDevBaseInfo(7, QStringLiteral("x"), 0, 1, true)};
    roster->GetSendDeviceList(out); // no proxy: nothing added
    QCOMPARE(out.size(), 1);
    QVERIFY(!roster->IsConnectHW());
    QVERIFY(!roster->closeProcess(QStringLiteral("DeviceServer")));
    DeviceRoster::deleteInstance();
}

QTEST_GUILESS_MAIN(TestStDevBaseInfo)
#include "tst_stdevbaseinfo.moc"
