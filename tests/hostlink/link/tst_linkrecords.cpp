/*
 * Pins down the defaults, comma-separated text form, copying and disposal of the link's record
 * types, along with the lifetime of the shared server proxy. Where a test has a table, each row
 * carries the input together with the result expected from it. Records are mostly built on the
 * stack; the exceptions are the proxy, obtained through InstanceServer, and one heap record that
 * is handed over for deletion.
 */
#include "orvservermessageproxy.h"

#include <QtTest>

// Qt Test runs the private slots as tests, and a slot named X_data fills the table for X, which
// then runs once per row.
class TestLinkRecords : public QObject
{
    Q_OBJECT
private slots:
    void equipmentInfoDefaults();
    void specialMake_data();
    void specialMake();
    void specialUnPackage_data();
    void specialUnPackage();
    void notifyStructIds();
    void wndPackageCopy();
    void instanceIsOne();
    void getInfo_data();
    void getInfo();
    void deletcPackage();
};

void TestLinkRecords::equipmentInfoDefaults()
{
    const EquipmentInfo info;
    QCOMPARE(info.moduleID(), quint16(0xFFFF));
    QCOMPARE(info.equipTypeCount(), 0);
    QCOMPARE(info.bEthenetController(), false);
    QVERIFY(info.firstSenderSN().isEmpty());
    QCOMPARE(info.maxCommuPackageSize(), 256u);
}

void TestLinkRecords::specialMake_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("timeOut");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("full") << 5 << 1000 << QStringLiteral("abc") << QStringLiteral("5,1000,abc");
    // A null string adds nothing after the second comma, so the line still has three fields: 7,
    // 300 and an empty one.
    QTest::newRow("empty text keeps the comma") << 7 << 300 << QString() << QStringLiteral("7,300,");
}

void TestLinkRecords::specialMake()
{
    QFETCH(int, id);
    QFETCH(int, timeOut);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    SpecialPackageRequest request(id, quint16(timeOut));
    request.setStrData(text);
    QCOMPARE(request.MakePackage(), expected);
}

void TestLinkRecords::specialUnPackage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("timeOut");
    QTest::addColumn<QString>("data");
    // Previous values: 9, 99, "old".
    QTest::newRow("too few fields") << QStringLiteral("1,2") << false << 9 << 99 << QStringLiteral("old");
    // 70000 - 65536 = 4464: a time-out above 65535 wraps and the call still succeeds.
    QTest::newRow("time-out cut to 16 bits") << QStringLiteral("1,70000,x") << true << 1 << 4464 << QStringLiteral("x");
    // The fields are 1, 2, a and b; the third becomes the text and the fourth is dropped.
    QTest::newRow("text cut at its comma") << QStringLiteral("1,2,a,b") << true << 1 << 2 << QStringLiteral("a");
}

void TestLinkRecords::specialUnPackage()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, id);
    QFETCH(int, timeOut);
    QFETCH(QString, data);
    // Start from values no row sends, so that a rejected line can be seen to leave all three
    // fields as they were.
    SpecialPackageRequest request(9, 99);
    request.setStrData(QStringLiteral("old"));
    QCOMPARE(request.UnPackage(text), ok);
    QCOMPARE(request.id(), id);
    QCOMPARE(int(request.timeOut()), timeOut);
    QCOMPARE(request.strData(), data);
}

void TestLinkRecords::notifyStructIds()
{
    NotifyStruct a;
    NotifyStruct b;
    QVERIFY(a.getId() != b.getId());
    QVERIFY(a.getId().startsWith(QLatin1Char('{')));
    QCOMPARE(int(a.notify()), 0);
    QCOMPARE(int(a.sendID()), 0);
    QVERIFY(!a.packe());
}

void TestLinkRecords::wndPackageCopy()
{
    // The package is on the stack while several records hold its address, so the test relies on
    // records copying the pointer and not owning what it points to.
    PackageBase package;
    WndPackageBase record(42, &package);
    WndPackageBase copy(record);
    QCOMPARE(copy.wndHandle(), qint64(42));
    QCOMPARE(copy.package(), &package);
    WndPackageBase assigned;
    assigned = record;
    QCOMPARE(assigned.package(), &package);
    assigned = qAsConst(assigned); // to itself
    QCOMPARE(assigned.wndHandle(), qint64(42));
}

void TestLinkRecords::instanceIsOne()
{
    OrvServerMessageProxy *first = InstanceServer::getInstance();
    QVERIFY(first);
    QCOMPARE(InstanceServer::getInstance(), first);
    QCOMPARE(first->packageType(), TextPackageType);
    {
        InstanceServer holder; // its destructor releases the proxy
    }
    // Asking again after the release gives a usable proxy. Its address is not compared with the
    // earlier one, because the allocator may reuse it.
    QVERIFY(InstanceServer::getInstance());
    InstanceServer holder;
}

void TestLinkRecords::getInfo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("value");
    QTest::newRow("markup line") << QStringLiteral("<Ver>1.2.3</Ver>") << true << QStringLiteral("1.2.3");
    QTest::newRow("no markup") << QStringLiteral("plain") << false << QString();
}

void TestLinkRecords::getInfo()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, value);
    QString got;
    QCOMPARE(OrvServerMessageProxy::GetInfo(text, &got), ok);
    QCOMPARE(got, value);
}

void TestLinkRecords::deletcPackage()
{
    QVERIFY(!OrvServerMessageProxy::DeletcPackage(nullptr));
    PackageBase plain;
    // Refusal matters here: deleting an object that lives on the stack would be undefined
    // behaviour.
    QVERIFY(!OrvServerMessageProxy::DeletcPackage(&plain));
    // QPointer clears itself when its object is destroyed. No event loop runs before the check
    // below, so it also shows that the deletion is immediate, not deferred.
    QPointer<PackageRequestReadData> read = new PackageRequestReadData;
    QVERIFY(OrvServerMessageProxy::DeletcPackage(read));
    QVERIFY(read.isNull());
}

QTEST_GUILESS_MAIN(TestLinkRecords)
#include "tst_linkrecords.moc"
