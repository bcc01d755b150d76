/*
 * Checks how CabinetsReassemble sorts a selection of cabinets into whole devices, whole ports and
 * single cabinets. A test gives it a device list, records how many cabinets each port is loaded
 * with, sets the selection and then calls GetAssembleInfo, which appends to three lists. A table
 * written in short text forms covers the grouping rules, and the remaining tests cover missing
 * input, devices with equal keys and the static helpers.
 */
#include "cabinetinfo.h"
#include "cabinetsreassemble.h"
#include "devicebaseinfo.h"

#include <QtTest>

namespace {

// Loading text: "0:5,1:5" (port:count), "" an empty loading, "-" none set.
QMap<int, int> *parseLoading(const QString &text)
{
    // Null and an empty map are different cases for the grouping: with no loading the cabinets
    // stay single, with an empty one the device counts as whole.
    if (text == QLatin1String("-"))
        return nullptr;
    auto *loading = new QMap<int, int>;
    // Splitting an empty string would otherwise give one empty part, which would be read as port 0
    // with count 0, and the loading would no longer be empty.
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts)
        loading->insert(part.section(QLatin1Char(':'), 0, 0).toInt(), part.section(QLatin1Char(':'), 1, 1).toInt());
    return loading;
}

// Gives "COM1-2:0" for port 0 of device 2 on COM1. The cast to int makes arg() print the id as a
// number.
QString portText(const PortInfo *p)
{
    return QStringLiteral("%1-%2:%3").arg(p->getCommPortName()).arg(int(p->getDeviceID())).arg(p->getPortIndex());
}

// Gives "COM1-2:1:0" for device 2, port 1, chain 0. regroup() sets the port with setPortID and
// this reads it with getUnPortID, so the expected texts also rely on the two agreeing.
QString cabinetText(const CabinetInfo *c)
{
    return QStringLiteral("%1:%2:%3")
        .arg(CabinetsReassemble::GetDeviceKey(c->getDeviceInfo()))
        .arg(int(c->getUnPortID()))
        .arg(c->getUnConnectID());
}

} // namespace

class tst_CabinetsReassemble : public QObject
{
    Q_OBJECT
private slots:
    void regroup_data();
    void regroup();
    void nothingToDo();
    void firstOfEqualDevicesStays();
    void deviceKeyAndLoadCount();
};

// Devices COM1-2 and COM1-10 (the key order puts 10 first). Selection text:
// "2:0:0-4" = device 2, port 0, chain 0 to 4; "255:0:0" a cabinet of no device.
void tst_CabinetsReassemble::regroup_data()
{
    QTest::addColumn<QString>("loading2");
    QTest::addColumn<QString>("loading10");
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QStringList>("cabinets");

    // Five cabinets on each port match the loading of 5 and 5, so the device is reported alone and
    // its ports and cabinets are not listed again.
    QTest::newRow("whole device") << "0:5,1:5" << "-" << QStringList{"2:0:0-4", "2:1:0-4"}
                                  << QStringList{"COM1-2"} << QStringList{} << QStringList{};
    // Port 0 is complete with 5 of 5. Port 1 has 4 of 5, so its cabinets are listed singly.
    QTest::newRow("nine of ten") << "0:5,1:5" << "-" << QStringList{"2:1:0-3", "2:0:0-4"} << QStringList{}
                                 << QStringList{"COM1-2:0"}
                                 << QStringList{"COM1-2:1:0", "COM1-2:1:1", "COM1-2:1:2", "COM1-2:1:3"};
    // Four chosen cabinets exceed the 3 loaded on port 0, which still makes a whole port, but port
    // 1 keeps the device from being whole.
    QTest::newRow("more than loaded") << "0:3,1:5" << "-" << QStringList{"2:0:0-3"} << QStringList{}
                                      << QStringList{"COM1-2:0"} << QStringList{};
    // Six chosen cabinets exceed the device's total load of 2, yet port 1 has none chosen. A
    // comparison of totals alone would wrongly report the whole device.
    QTest::newRow("more than loaded on one port, the other not chosen")
        << "0:1,1:1" << "-" << QStringList{"2:0:0-5"} << QStringList{} << QStringList{"COM1-2:0"} << QStringList{};
    // The singles keep the order of the selection within a port: chain 1 was chosen first and
    // comes out first.
    QTest::newRow("no loading recorded") << "-" << "-" << QStringList{"2:0:1", "2:0:0"} << QStringList{}
                                         << QStringList{} << QStringList{"COM1-2:0:1", "COM1-2:0:0"};
    QTest::newRow("empty loading") << "" << "-" << QStringList{"2:3:7"} << QStringList{"COM1-2"} << QStringList{}
                                   << QStringList{};
    // Port 5 has no entry in the loading, so its cabinet cannot complete a port and stays single.
    // Port 0 is listed first although port 5 was chosen first.
    QTest::newRow("port not loaded") << "0:2,1:2" << "-" << QStringList{"2:5:0", "2:0:0"} << QStringList{}
                                     << QStringList{} << QStringList{"COM1-2:0:0", "COM1-2:5:0"};
    QTest::newRow("no device") << "0:1" << "-" << QStringList{"255:0:0"} << QStringList{} << QStringList{}
                               << QStringList{};
    // The keys are compared as text, so "COM1-10" comes before "COM1-2", whatever the order of the
    // selection or the device list.
    QTest::newRow("key string order") << "0:1" << "0:1" << QStringList{"2:0:0", "10:0:0"}
                                      << QStringList{"COM1-10", "COM1-2"} << QStringList{} << QStringList{};
    QTest::newRow("key order of ports and singles")
        << "0:1,1:9" << "0:1,1:9" << QStringList{"2:1:0", "2:0:0", "10:1:0", "10:0:0"} << QStringList{}
        << QStringList{"COM1-10:0", "COM1-2:0"} << QStringList{"COM1-10:1:0", "COM1-2:1:0"};
    // The cards alternate in the selection: each cabinet still goes to its own.
    QTest::newRow("cards alternating") << "0:1,1:9" << "0:1,1:9"
                                       << QStringList{"2:1:0", "10:1:0", "2:0:0", "10:0:0", "2:1:1"} << QStringList{}
                                       << QStringList{"COM1-10:0", "COM1-2:0"}
                                       << QStringList{"COM1-10:1:0", "COM1-2:1:0", "COM1-2:1:1"};
    // Device 10 has 4 of 4 and is whole. On device 2, port 0 has 2 of 2 and port 1 has 1 of 2, so
    // each of the three result lists gets one entry.
    QTest::newRow("mixed") << "0:2,1:2" << "0:2,1:2" << QStringList{"10:0:0-1", "10:1:0-1", "2:1:1", "2:0:0-1"}
                           << QStringList{"COM1-10"} << QStringList{"COM1-2:0"} << QStringList{"COM1-2:1:1"};
}

void tst_CabinetsReassemble::regroup()
{
    QFETCH(QString, loading2);
    QFETCH(QString, loading10);
    QFETCH(QStringList, selection);
    QFETCH(QStringList, devices);
    QFETCH(QStringList, ports);
    QFETCH(QStringList, cabinets);

    DeviceBaseInfo d2(0x1001, QStringLiteral("COM1"), 2, true, 16);
    DeviceBaseInfo d10(0x1001, QStringLiteral("COM1"), 10, true, 16);
    QList<DeviceBaseInfo *> deviceList{&d2, &d10};
    CabinetsReassemble regrouper(&deviceList);
    // The scoped pointers keep the maps alive until the test ends, past the call to
    // GetAssembleInfo, so the grouping can read them whether or not it made a copy.
    QScopedPointer<QMap<int, int>> l2(parseLoading(loading2));
    QScopedPointer<QMap<int, int>> l10(parseLoading(loading10));
    regrouper.SetDevicePortLoading(&d2, l2.data());
    regrouper.SetDevicePortLoading(&d10, l10.data());

    QList<CabinetInfo *> selected;
    for (const QString &item : qAsConst(selection)) {
        const QStringList f = item.split(QLatin1Char(':'));
        const int id = f.at(0).toInt();
        const int first = f.at(2).section(QLatin1Char('-'), 0, 0).toInt();
        // "0-4" gives chains 0 to 4, and a lone "7" gives first and last both 7, so the loop
        // builds one cabinet.
        const int last = f.at(2).contains(QLatin1Char('-')) ? f.at(2).section(QLatin1Char('-'), 1, 1).toInt() : first;
        for (int chain = first; chain <= last; ++chain) {
            auto *c = new CabinetInfo;
            c->setDeviceinfo(id == 2 ? &d2 : &d10);
            // The device is attached first so that getDeviceInfo() returns an object whose id can
            // be changed. In a signed 8-bit id, 255 is the same as -1.
            if (id == 255)
                c->getDeviceInfo()->setDeviceID(-1);
            c->setPortID(qint8(f.at(1).toInt()));
            c->setUnConnectID(quint16(chain));
            selected << c;
        }
    }
    regrouper.SetCabinets(&selected);

    QList<DeviceBaseInfo *> wholeDevices;
    QList<PortInfo *> wholePorts;
    QList<CabinetInfo *> singles;
    regrouper.GetAssembleInfo(&wholeDevices, &wholePorts, &singles);

    QStringList gotDevices, gotPorts, gotCabinets;
    for (DeviceBaseInfo *d : qAsConst(wholeDevices)) {
        // The result must point to the objects of the device list itself; a copy with an equal key
        // would not pass.
        QVERIFY(d == &d2 || d == &d10);
        gotDevices << CabinetsReassemble::GetDeviceKey(d);
    }
    for (const PortInfo *p : qAsConst(wholePorts))
        gotPorts << portText(p);
    for (const CabinetInfo *c : qAsConst(singles)) {
        // Singles must be the selected objects too. The const_cast is there because the list holds
        // non-const pointers.
        QVERIFY(selected.contains(const_cast<CabinetInfo *>(c)));
        gotCabinets << cabinetText(c);
    }
    QCOMPARE(gotDevices, devices);
    QCOMPARE(gotPorts, ports);
    QCOMPARE(gotCabinets, cabinets);

    // The reported ports are objects the caller has to delete. Singles are not deleted separately,
    // since they are the same objects as in the selection.
    qDeleteAll(wholePorts);
    qDeleteAll(selected);
}

void tst_CabinetsReassemble::nothingToDo()
{
    DeviceBaseInfo dev(0x1001, QStringLiteral("COM1"), 0, true, 16);
    CabinetInfo c;
    c.setDeviceinfo(&dev);
    c.setPortID(0);
    QList<CabinetInfo *> selected{&c};
    QMap<int, int> loading{{0, 1}};

    // This list serves as the input of some regroupers and as the output of all the calls below,
    // so a size still at 1 shows that no whole device was appended.
    QList<DeviceBaseInfo *> devices{&dev};
    QList<PortInfo *> ports;
    QList<CabinetInfo *> singles{&c}; // earlier contents stay

    // Loading is set but SetCabinets is not called, so there is nothing to group.
    CabinetsReassemble noCabinets(&devices);
    noCabinets.SetDevicePortLoading(&dev, &loading);
    noCabinets.GetAssembleInfo(&devices, &ports, &singles);
    QCOMPARE(devices.size(), 1);
    QCOMPARE(singles.size(), 1);

    // An empty device list and a null one must both give no result, even with a cabinet selected.
    QList<DeviceBaseInfo *> none;
    CabinetsReassemble noDevices(&none);
    noDevices.SetCabinets(&selected);
    noDevices.GetAssembleInfo(&devices, &ports, &singles);
    CabinetsReassemble nullDevices(nullptr);
    nullDevices.SetCabinets(&selected);
    nullDevices.GetAssembleInfo(&devices, &ports, &singles);
    QCOMPARE(devices.size(), 1);
    QVERIFY(ports.isEmpty());
    QCOMPARE(singles.size(), 1);

    // Loading for a null device or a null loading is ignored.
    CabinetsReassemble regrouper(&devices);
    regrouper.SetDevicePortLoading(nullptr, &loading);
    regrouper.SetDevicePortLoading(&dev, nullptr);
    regrouper.SetCabinets(&selected);
    regrouper.GetAssembleInfo(&devices, &ports, &singles);
    // One entry was there from the start and the other was appended: with neither loading
    // accepted, the cabinet counts as single, as in the row without a recorded loading.
    QCOMPARE(singles, (QList<CabinetInfo *>{&c, &c}));
}

void tst_CabinetsReassemble::firstOfEqualDevicesStays()
{
    // Both devices have the key "COM4-3"; their first and last constructor arguments differ, but
    // those are not part of the key.
    DeviceBaseInfo first(0x1001, QStringLiteral("COM4"), 3, true, 16);
    DeviceBaseInfo second(0x2002, QStringLiteral("COM4"), 3, true, 8);
    QList<DeviceBaseInfo *> devices{&first, &second};
    CabinetsReassemble regrouper(&devices);
    QMap<int, int> loading{{0, 1}};
    regrouper.SetDevicePortLoading(&second, &loading); // same key as first
    CabinetInfo c;
    c.setDeviceinfo(&second);
    c.setPortID(0);
    QList<CabinetInfo *> selected{&c};
    regrouper.SetCabinets(&selected);
    QList<DeviceBaseInfo *> wholeDevices;
    QList<PortInfo *> ports;
    QList<CabinetInfo *> singles;
    regrouper.GetAssembleInfo(&wholeDevices, &ports, &singles);
    // Loading and cabinet were both given through the second device, yet the result names the
    // first, because the lookup goes by key and the earlier list entry is kept.
    QCOMPARE(wholeDevices, (QList<DeviceBaseInfo *>{&first}));
}

void tst_CabinetsReassemble::deviceKeyAndLoadCount()
{
    DeviceBaseInfo dev(0x1001, QStringLiteral("USB.Port.2"), 7, true, 16);
    QCOMPARE(CabinetsReassemble::GetDeviceKey(&dev), QStringLiteral("USB.Port.2-7"));
    dev.setDeviceID(qint8(quint8(255)));
    // The key joins name and id with a hyphen, so the id -1 leads to two hyphens in a row.
    QCOMPARE(CabinetsReassemble::GetDeviceKey(&dev), QStringLiteral("USB.Port.2--1"));
    QMap<int, int> loading{{0, 10}, {1, 0}, {3, 7}};
    // The counts are added over the ports, 10 + 0 + 7; port 2 has no entry and adds nothing.
    QCOMPARE(CabinetsReassemble::GetDeviceLoadCnt(&loading), 17);
    QCOMPARE(CabinetsReassemble::GetDeviceLoadCnt(nullptr), 0);
}

// The guiless main creates a QCoreApplication, which is enough here because no widgets are used.
QTEST_GUILESS_MAIN(tst_CabinetsReassemble)
#include "tst_cabinetsreassemble.moc"
