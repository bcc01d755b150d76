/*
 * Checks the records that describe a screen: cabinets with the device record each one owns, ports,
 * and the soft-space screen with its lists. Most of the cases turn on the change stamp: a test
 * copies a cabinet to stand for what was sent, changes the original and expects the stamps to
 * part, or expects them to stay equal where nothing that is sent has changed. Properties are
 * walked through Qt's meta-object, so a new one is covered without an edit here, while plain
 * setters come from a hand-kept table. Each test builds its own objects, so none depends on
 * another having run.
 */
#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "isoftspaceoperbase.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

// Qt Test runs the private slots in the order declared; a slot ending in _data fills the rows for
// the slot of the same name. There are no fields, so nothing carries over between slots.
class tst_ScreenRecords : public QObject
{
    Q_OBJECT
private slots:
    void defaultCabinet();
    void cabinetTexts();
    void propertyWidths();
    void positionDouble();
    void equalityIgnoresExtras();
    void copyOwnsItsDevice();
    void copyAndAssignmentTakeTheSameMembers();
    void portEquality();
    void everyPropertyWriteChangesTheStamp();
    void everySetterChangesTheStamp_data();
    void everySetterChangesTheStamp();
    void copiesKeepTheStamp();
    void stampsDifferAcrossThreads();
    void placementPutBack_data();
    void placementPutBack();
    void screenCopy();
    void prepareForSerialization();
    void softSpaceWidths();
};

void tst_ScreenRecords::defaultCabinet()
{
    CabinetInfo cabinet;
    // An unset id has all bits set: -1 as the signed port, 65535 as the 16-bit connection, 255 as
    // the device's byte. Zero is therefore a real id and must not be used to mean "none".
    QCOMPARE(int(cabinet.getUnPortID()), -1);
    QCOMPARE(int(cabinet.getUnConnectID()), 65535);
    QVERIFY(!cabinet.isConnected());
    QVERIFY(!cabinet.isBelongDevice());
    QCOMPARE(cabinet.sendInfo(), QStringLiteral("-1"));
    QCOMPARE(cabinet.receiveInfo(), QStringLiteral("NC"));
    QCOMPARE(cabinet.portInfo(), QStringLiteral("无主设备"));
    // The cast to quint8 makes an all-ones byte read as 255 whether the getter's type is signed or
    // not.
    QCOMPARE(int(quint8(cabinet.getDeviceInfo()->getDeviceID())), 255);
    QCOMPARE(cabinet.getDeviceInfo()->getDeviceName(), QStringLiteral("NA"));
    QVERIFY(cabinet.getDeviceInfo()->isHasChildPort());
    QCOMPARE(cabinet.getWidth(), 64u);
}

void tst_ScreenRecords::cabinetTexts()
{
    CabinetInfo cabinet;
    cabinet.setPortID(0);
    cabinet.setUnConnectID(0);
    cabinet.getDeviceInfo()->setDeviceID(0);
    // Ids are kept from zero but shown from one: port 0 reads "P-1", connection 0 reads "1" and
    // device 0 reads "C-1".
    QCOMPARE(cabinet.portInfo(), QStringLiteral("P-1"));
    QCOMPARE(cabinet.receiveInfo(), QStringLiteral("1"));
    QCOMPARE(cabinet.sendInfo(), QStringLiteral("C-1"));
}

void tst_ScreenRecords::propertyWidths()
{
    CabinetInfo cabinet;
    // A value too wide for its member is accepted and cut to its low bits, not refused: 300 - 256
    // = 44 in eight bits, 70000 - 65536 = 4464 in sixteen. The write still reports success, so a
    // caller cannot learn of the loss from the result.
    QVERIFY(cabinet.setProperty("Port", 300));
    QVERIFY(cabinet.setProperty("Connect", 70000u));
    QCOMPARE(cabinet.property("Port").toInt(), 44);
    QCOMPARE(cabinet.property("Connect").toUInt(), 4464u);
}

void tst_ScreenRecords::positionDouble()
{
    CabinetInfo cabinet;
    // The exact position keeps its fraction, and the whole one drops it towards zero: -2.7 gives
    // -2, where rounding or flooring would give -3.
    cabinet.setPositionX(-2.7);
    QCOMPARE(cabinet.getPosX(), -2.7);
    QCOMPARE(cabinet.getPositionX(), -2);
}

void tst_ScreenRecords::equalityIgnoresExtras()
{
    CabinetInfo a, b;
    // Pixel pitch, online state and serial number take no part in ==, while the group id does.
    // Pixel pitch does move the change stamp in the table further down, so differing stamps do not
    // prove that two cabinets are unequal.
    b.setProperty("PixelPitch", 2.5f);
    b.setToOnLine(true);
    b.setSerialNumber(QStringLiteral("X1"));
    QVERIFY(a == b);
    b.setGroupID(3);
    QVERIFY(!(a == b));
}

void tst_ScreenRecords::copyOwnsItsDevice()
{
    CabinetInfo source;
    DeviceBaseInfo device;
    device.setDevModelID(0x1103);
    device.setCommPortName(QStringLiteral("COM3"));
    device.setDeviceID(2);
    source.setDeviceinfo(&device);
    CabinetInfo copy(source);
    // The records must match by value yet be two objects, the copy's being a child of the copy. A
    // shared pointer would let an edit of one cabinet's device reach the other.
    QVERIFY(*copy.getDeviceInfo() == *source.getDeviceInfo());
    QVERIFY(copy.getDeviceInfo() != source.getDeviceInfo());
    QCOMPARE(copy.getDeviceInfo()->parent(), &copy);
    // No capability collection: no name for the model.
    QVERIFY(device.getDeviceName().isEmpty());
}

// The copy constructor lists the members itself: it must take what the
// assignment takes, and leave what the assignment leaves.
void tst_ScreenRecords::copyAndAssignmentTakeTheSameMembers()
{
    CabinetInfo source;
    const QMetaObject *meta = source.metaObject();
    // Starting at propertyOffset() leaves out what QObject itself declares, such as objectName,
    // which is no part of the record.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        QVariant value;
        // The index goes into nearly every value, so two members swapped in a copy would show. For
        // index 5 a double gets 1005.25 and a float 505.5; both are exact in binary, so they can
        // be compared without a tolerance.
        switch (property.userType()) {
        case QMetaType::QString: value = QStringLiteral("v%1").arg(i); break;
        case QMetaType::Double: value = 1000.25 + i; break;
        case QMetaType::Float: value = float(500.5 + i); break;
        default: value = property.isEnumType() ? QVariant(int(CabinetInfo::RightBottom)) : QVariant(i + 3); break;
        }
        // A refused write would leave the default in place, and the comparison below would then
        // pass without proving that the member is copied.
        QVERIFY2(property.write(&source, value), property.name());
    }
    // The order matters: the double overload sets both positions, then the int overload moves only
    // the whole one. That leaves 12.75 beside 40, a pair that a copy working out one from the
    // other could not reproduce.
    source.setPositionX(12.75);
    source.setPositionY(-3.5);
    source.setPositionX(40);
    source.setScannerAngle(9);
    source.setStrCommPortName(QStringLiteral("COM7"));
    // These four are set so that the checks at the end can tell "left behind" from "never had a
    // value".
    source.setToOnLine(true);
    source.setSerialNumber(QStringLiteral("S1"));
    source.setModelId(0x1103);
    source.setFirmwareInfo({{QStringLiteral("MCU"), QStringLiteral("1"), QString()}});
    DeviceBaseInfo device(0x1103, QStringLiteral("COM3"), 2, false, 8, 4, 1);
    device.setRefreshValue(120);
    device.setWidthActive(3840);
    source.setDeviceinfo(&device);

    const CabinetInfo copied(source);
    // Built first and assigned on the next line, because an initialisation from source would call
    // the copy constructor again and leave operator= untested.
    CabinetInfo assigned;
    assigned = source;
    // The cast gives both pointers the same type; without it the braced list has no single element
    // type to deduce.
    for (const CabinetInfo *c : {&copied, static_cast<const CabinetInfo *>(&assigned)}) {
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            QCOMPARE(meta->property(i).read(c), meta->property(i).read(&source));
        QVERIFY(*c == source);
        QCOMPARE(c->getPosX(), 12.75);
        QCOMPARE(c->getPositionX(), 40);
        QCOMPARE(c->getScannerAngle(), quint8(9));
        QCOMPARE(c->getStrCommPortName(), QStringLiteral("COM7"));
        const DeviceBaseInfo *d = c->getDeviceInfo();
        QCOMPARE(d->parent(), c);
        QCOMPARE(d->getPortCount(), quint8(8));
        QCOMPARE(d->isHasChildPort(), false);
        QCOMPARE(d->getDevConnectCount(), quint8(4));
        QCOMPARE(d->getDevOnlineState(), quint8(1));
        QCOMPARE(d->getRefreshValue(), 120.0);
        QCOMPARE(d->getWidthActive(), 3840);
        // The state of the moment stays with the source.
        QVERIFY(!c->isOnline());
        QVERIFY(c->getSerialNumber().isEmpty());
        QCOMPARE(c->getModelId(), quint16(65535));
        QVERIFY(c->getFirmwareInfo().isEmpty());
    }
}

void tst_ScreenRecords::portEquality()
{
    PortInfo a(1, QStringLiteral("COM1"), 0, true, 4, 2);
    PortInfo b(a);
    QVERIFY(a == b);
    // After the same change on both sides the records hold the same values and yet compare
    // unequal: == on ports needs more than matching members. Code that looks up a port without
    // child ports by == will not find its copy.
    a.setHasChildPort(false);
    b.setHasChildPort(false);
    QVERIFY(!(a == b));
}

namespace {

// A value of the property's type that differs from the one it holds.
QVariant otherValue(const QMetaProperty &property, const QObject *object)
{
    const QVariant now = property.read(object);
    // Enums are handled before the switch, since adding 3 there could leave the range. The step by
    // one stays within 0 to 8 and always differs, with 8 going round to 0.
    if (property.isEnumType())
        return (now.toInt() + 1) % 9;
    // The steps are small enough to survive narrowing: an unset connection of 65535 becomes 65538,
    // which is cut to 2 and still differs. Unsigned values have their own case because toInt()
    // cannot hold those above the int range.
    switch (property.userType()) {
    case QMetaType::QString: return QString(now.toString() + QLatin1Char('x'));
    case QMetaType::Double: return now.toDouble() + 1.5;
    case QMetaType::Float: return now.toFloat() + 1.5f;
    case QMetaType::Bool: return !now.toBool();
    case QMetaType::UInt: return now.toUInt() + 3;
    default: return now.toInt() + 3;
    }
}

} // namespace

// Files are read and the editor writes through the properties: a property
// that writes its member directly (MEMBER) would change a cabinet while its
// stamp says it is the one last sent, and a delta send would skip it.
void tst_ScreenRecords::everyPropertyWriteChangesTheStamp()
{
    const QMetaObject *cabinetMeta = &CabinetInfo::staticMetaObject;
    const QMetaObject *deviceMeta = &DeviceBaseInfo::staticMetaObject;
    for (const QMetaObject *meta : {cabinetMeta, deviceMeta}) {
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            // A new cabinet for each property, so that the stamp moved by one write cannot hide a
            // later property that fails to move it.
            CabinetInfo cabinet;
            const CabinetInfo sent(cabinet);
            QCOMPARE(sent.changeStamp(), cabinet.changeStamp());
            // Device properties are written on the record the cabinet owns, but the stamp checked
            // below is the cabinet's: it has to cover its device record as well.
            QObject *target = meta == cabinetMeta ? static_cast<QObject *>(&cabinet) : cabinet.getDeviceInfo();
            const QVariant before = property.read(target);
            QVERIFY2(property.write(target, otherValue(property, target)), property.name());
            // Shows that the write took effect; a stamp that moved while the value stayed would
            // prove nothing about the property.
            QVERIFY2(property.read(target) != before, property.name());
            QVERIFY2(cabinet.changeStamp() != sent.changeStamp(), property.name());
            QVERIFY2(!cabinet.sameStampAs(sent), property.name());
        }
    }
}

namespace {

// One named change to a cabinet. The name becomes the test row's name, and apply receives a newly
// made cabinet.
struct Mutation
{
    const char *name;
    std::function<void(CabinetInfo &)> apply;
};

// Every way besides the properties that changes what a copy takes.
const std::vector<Mutation> &mutations()
{
    // Setters cannot be listed through the meta-object, so a new one has to be added here by hand.
    // Give it a value that a new cabinet does not already hold, as 48 for the width that starts at
    // 64. The list is built once, so the indexes in the data rows and in the test mean the same
    // entries.
    static const std::vector<Mutation> all{
        {"setUnPortID", [](CabinetInfo &c) { c.setUnPortID(3); }},
        {"setPortID", [](CabinetInfo &c) { c.setPortID(4); }},
        {"setUnConnectID", [](CabinetInfo &c) { c.setUnConnectID(7); }},
        {"setCatalogID", [](CabinetInfo &c) { c.setCatalogID(2); }},
        {"setPositionX(int)", [](CabinetInfo &c) { c.setPositionX(9); }},
        {"setPositionY(int)", [](CabinetInfo &c) { c.setPositionY(9); }},
        {"setPositionX(double)", [](CabinetInfo &c) { c.setPositionX(9.5); }},
        {"setPositionY(double)", [](CabinetInfo &c) { c.setPositionY(9.5); }},
        {"setWidth", [](CabinetInfo &c) { c.setWidth(48); }},
        {"setHeight", [](CabinetInfo &c) { c.setHeight(48); }},
        {"setRotateType", [](CabinetInfo &c) { c.setRotateType(CabinetInfo::LeftTop); }},
        {"setRotationAngle", [](CabinetInfo &c) { c.setRotationAngle(90); }},
        {"setRotationCenter(QPointF)", [](CabinetInfo &c) { c.setRotationCenter(QPointF(5, 6)); }},
        {"setRotationCenter(float, float)", [](CabinetInfo &c) { c.setRotationCenter(5.0f, 6.0f); }},
        {"setGroupID", [](CabinetInfo &c) { c.setGroupID(5); }},
        {"setGroupName", [](CabinetInfo &c) { c.setGroupName(QStringLiteral("g")); }},
        {"setGroupColor", [](CabinetInfo &c) { c.setGroupColor(1); }},
        {"setGroupAngle", [](CabinetInfo &c) { c.setGroupAngle(30); }},
        {"setGroupCenterX", [](CabinetInfo &c) { c.setGroupCenterX(1); }},
        {"setGroupCenterY", [](CabinetInfo &c) { c.setGroupCenterY(1); }},
        {"setGroupPosX", [](CabinetInfo &c) { c.setGroupPosX(1); }},
        {"setGroupPosY", [](CabinetInfo &c) { c.setGroupPosY(1); }},
        {"setGroupWidth", [](CabinetInfo &c) { c.setGroupWidth(1); }},
        {"setGroupHeight", [](CabinetInfo &c) { c.setGroupHeight(1); }},
        {"setFactory", [](CabinetInfo &c) { c.setFactory(QStringLiteral("f")); }},
        {"setCabinetName", [](CabinetInfo &c) { c.setCabinetName(QStringLiteral("n")); }},
        {"setStrFilePath", [](CabinetInfo &c) { c.setStrFilePath(QStringLiteral("p")); }},
        {"setStrUuid", [](CabinetInfo &c) { c.setStrUuid(QStringLiteral("u")); }},
        {"setOffsetX", [](CabinetInfo &c) { c.setOffsetX(1); }},
        {"setOffsetY", [](CabinetInfo &c) { c.setOffsetY(1); }},
        {"setScreenOffsetX", [](CabinetInfo &c) { c.setScreenOffsetX(1); }},
        {"setScreenOffsetY", [](CabinetInfo &c) { c.setScreenOffsetY(1); }},
        {"setPixelPitch", [](CabinetInfo &c) { c.setPixelPitch(2.5f); }},
        {"setCabinetsize", [](CabinetInfo &c) { c.setCabinetsize(70); }},
        {"setCabinetHsize", [](CabinetInfo &c) { c.setCabinetHsize(70); }},
        {"setCabinetweight", [](CabinetInfo &c) { c.setCabinetweight(7); }},
        {"setCabinetpower", [](CabinetInfo &c) { c.setCabinetpower(7); }},
        {"setCabinetPointspace", [](CabinetInfo &c) { c.setCabinetPointspace(3); }},
        {"setScreenName", [](CabinetInfo &c) { c.setScreenName(QStringLiteral("s")); }},
        {"setCabinetConfigPath", [](CabinetInfo &c) { c.setCabinetConfigPath(QStringLiteral("c")); }},
        {"setCabinetVoltage", [](CabinetInfo &c) { c.setCabinetVoltage(110); }},
        {"setScannerAngle", [](CabinetInfo &c) { c.setScannerAngle(2); }},
        {"setStrCommPortName", [](CabinetInfo &c) { c.setStrCommPortName(QStringLiteral("COM2")); }},
        {"setDeviceinfo",
         [](CabinetInfo &c) {
             // The record ends with this lambda, before the test compares stamps, so the case
             // relies on the cabinet taking its values and not the pointer.
             const DeviceBaseInfo device(0x1103, QStringLiteral("COM3"), 2, false, 8);
             c.setDeviceinfo(&device);
         }},
        {"device record: setDeviceID", [](CabinetInfo &c) { c.getDeviceInfo()->setDeviceID(1); }},
        {"device record: setCommPortName",
         [](CabinetInfo &c) { c.getDeviceInfo()->setCommPortName(QStringLiteral("COM5")); }},
        {"device record: setDevModelID", [](CabinetInfo &c) { c.getDeviceInfo()->setDevModelID(0x1104); }},
        {"device record: setDeviceName",
         [](CabinetInfo &c) { c.getDeviceInfo()->setDeviceName(QStringLiteral("d")); }},
        {"device record: setPortCount", [](CabinetInfo &c) { c.getDeviceInfo()->setPortCount(4); }},
        {"device record: assigned",
         [](CabinetInfo &c) {
             *c.getDeviceInfo() = DeviceBaseInfo(0x1103, QStringLiteral("COM4"), 3, false, 8);
         }},
        {"assigned from another cabinet",
         [](CabinetInfo &c) {
             CabinetInfo other;
             other.setCabinetName(QStringLiteral("other"));
             c = other;
         }},
    };
    return all;
}

} // namespace

void tst_ScreenRecords::everySetterChangesTheStamp_data()
{
    // The rows carry an index instead of the function itself, which would have to be declared to
    // Qt's meta-type system first.
    QTest::addColumn<int>("mutation");
    for (size_t i = 0; i < mutations().size(); ++i)
        QTest::newRow(mutations().at(i).name) << int(i);
}

void tst_ScreenRecords::everySetterChangesTheStamp()
{
    QFETCH(int, mutation);
    CabinetInfo cabinet;
    const CabinetInfo sent(cabinet);
    mutations().at(size_t(mutation)).apply(cabinet);
    QVERIFY(cabinet.changeStamp() != sent.changeStamp());
    QVERIFY(!cabinet.sameStampAs(sent));
}

void tst_ScreenRecords::copiesKeepTheStamp()
{
    CabinetInfo source(64, 32);
    source.setPositionX(10.5);
    // Touches the device record too, so that the copies below must carry over its part of the
    // stamp and not just the cabinet's.
    source.getDeviceInfo()->setDeviceID(2);
    const CabinetInfo copied(source);
    QVERIFY(copied.sameStampAs(source));
    CabinetInfo assigned;
    assigned = source;
    QVERIFY(assigned.sameStampAs(source));
    // The state of the moment is no part of what is sent.
    CabinetInfo live(source);
    live.setToOnLine(true);
    live.setSerialNumber(QStringLiteral("S1"));
    live.setModelId(0x1103);
    QVERIFY(live.sameStampAs(source));
    // Equal members made apart: equal, but not known by the stamp.
    CabinetInfo twin(64, 32);
    // The same steps as for source, but each change takes a new stamp. A false sameStampAs
    // therefore means "not known to be the same", and only == can settle whether the members
    // differ.
    twin.setPositionX(10.5);
    twin.getDeviceInfo()->setDeviceID(2);
    QVERIFY(twin == source);
    QVERIFY(!twin.sameStampAs(source));
    // A rotation that is not a number is never taken as unchanged.
    for (const auto set : {+[](CabinetInfo &c) { c.setRotationAngle(std::nanf("")); },
                           +[](CabinetInfo &c) { c.setRotationCenter(std::nanf(""), 0.0f); },
                           +[](CabinetInfo &c) { c.setRotationCenter(0.0f, std::nanf("")); }}) {
        CabinetInfo turned;
        set(turned);
        // A copy keeps the stamp, so by the numbers alone the two would match; the value that is
        // not a number must by itself turn the answer to false. It is unequal even to itself, so
        // no comparison could confirm it as unchanged.
        QVERIFY(!turned.sameStampAs(CabinetInfo(turned)));
    }
}

// Stamps taken in several threads at once (cabinets are made in worker
// threads too) never meet, also past the numbers a thread takes at a time.
void tst_ScreenRecords::stampsDifferAcrossThreads()
{
    constexpr int Threads = 3;
    constexpr int PerThread = 150000;
    // Sized before any thread starts: the outer vector never moves, and each thread writes its own
    // inner one, so no lock is needed.
    std::vector<std::vector<quint64>> taken(Threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        // The index is captured by value, because the loop goes on changing t while the thread
        // runs.
        threads.emplace_back([&taken, t] {
            ChangeStamp stamp;
            taken[size_t(t)].reserve(PerThread);
            for (int i = 0; i < PerThread; ++i) {
                stamp.changed();
                taken[size_t(t)].push_back(stamp.state());
            }
        });
    }
    // Joining comes before any reading of the results; until then the threads may still be
    // appending.
    for (std::thread &thread : threads)
        thread.join();
    std::vector<quint64> all;
    for (const std::vector<quint64> &one : taken)
        all.insert(all.end(), one.cbegin(), one.cend());
    // Sorting the 450000 stamps brings equal ones side by side, so one pass over neighbours finds
    // any duplicate among or within the threads.
    std::sort(all.begin(), all.end());
    QVERIFY(std::adjacent_find(all.cbegin(), all.cend()) == all.cend());
}

void tst_ScreenRecords::placementPutBack_data()
{
    QTest::addColumn<bool>("widthToo");
    QTest::addColumn<bool>("deviceToo");
    // The expected answer for both the stamp and ==, as the width and the device id each count in
    // both.
    QTest::addColumn<bool>("stampBack");
    QTest::newRow("placement alone") << false << false << true;
    QTest::newRow("placement and width") << true << false << false;
    QTest::newRow("placement and device record") << false << true << false;
}

// The screen sender lays its working copies out for the card and puts the
// placement back before the change detection keeps them: the stamp may come
// back only when nothing else changed meanwhile.
void tst_ScreenRecords::placementPutBack()
{
    QFETCH(bool, widthToo);
    QFETCH(bool, deviceToo);
    QFETCH(bool, stampBack);
    CabinetInfo given;
    given.setPositionX(100.75);
    given.setPositionY(20.25);
    given.setPositionX(99); // the whole-pixel position kept apart
    given.setRotationCenter(30.5f, 40.5f);
    // Taken before the copy is laid out, and it has to hold the exact and the whole position
    // separately: x is 100.75 beside 99, and neither gives the other.
    const CabinetInfo::Placement taken = given.placement();
    CabinetInfo copy(given);
    copy.setPositionX(4.0);
    copy.setPositionY(5.0);
    copy.setRotationCenter(1.0f, 2.0f);
    if (widthToo)
        copy.setWidth(32);
    if (deviceToo)
        copy.getDeviceInfo()->setDeviceID(5);
    // Brings x back from 4.0 to 100.75 and 99. In the rows that also changed the width or the
    // device id, that change stays, and a returning stamp would hide it.
    copy.restorePlacement(taken);
    QCOMPARE(copy.getPosX(), 100.75);
    QCOMPARE(copy.getPosY(), 20.25);
    QCOMPARE(copy.getPositionX(), 99);
    QCOMPARE(copy.getPositionY(), 20);
    QCOMPARE(copy.getRotationCenter(), QPointF(30.5, 40.5));
    QCOMPARE(copy.sameStampAs(given), stampBack);
    QCOMPARE(copy == given, stampBack);
}

static ScreenDataInSoftSpace *makeScreen(int cabinets, int loads)
{
    // The caller owns the screen. Its cabinets and loads are made without a parent, so they are
    // reachable through the lists alone.
    auto *screen = new ScreenDataInSoftSpace;
    for (int i = 0; i < cabinets; ++i) {
        auto *c = new CabinetInDevice;
        c->m_connectId = uint(i);
        c->m_width = 64;
        c->m_height = 32;
        c->m_strComName = QStringLiteral("COM9");
        c->m_deviceModelId = 0x1104;
        screen->m_cabinetList.append(c);
    }
    for (int i = 0; i < loads; ++i) {
        auto *l = new OnePortLoadInfo;
        l->m_port = quint8(i);
        l->m_rotationAngle = 30;
        screen->m_portLoadList.append(l);
    }
    return screen;
}

void tst_ScreenRecords::screenCopy()
{
    ScreenDataInSoftSpace a, b;
    QVERIFY(a.uuidText() != b.uuidText());
    QCOMPARE(QUuid(a.uuidText()), a.m_uuid);
    // The text form with braces: 32 hex digits, 4 dashes and 2 braces.
    QCOMPARE(a.uuidText().size(), 38);

    QScopedPointer<ScreenDataInSoftSpace> source(makeScreen(3, 2));
    // More cabinets and fewer loads than the source, so the assignment has to shrink one list, 5
    // to 3, and grow the other, 0 to 2.
    QScopedPointer<ScreenDataInSoftSpace> target(makeScreen(5, 0));
    target->m_checkValue = 77;
    // A QPointer turns null when its object is deleted, which shows that the assignment frees the
    // replaced cabinets and does not merely drop them from the list. The check value, in contrast,
    // stays with the target.
    QPointer<CabinetInDevice> old = target->m_cabinetList.first();
    *target = *source;
    QVERIFY(old.isNull());
    QCOMPARE(target->m_cabinetList.size(), 3);
    QCOMPARE(target->m_portLoadList.size(), 2);
    QCOMPARE(target->m_checkValue, 77);
    QCOMPARE(target->uuidText(), source->uuidText());
    QCOMPARE(target->m_cabinetList.at(1)->m_strComName, QStringLiteral("COM9"));
    QCOMPARE(target->m_cabinetList.at(1)->m_deviceModelId, 0x1104);
    QCOMPARE(target->m_portLoadList.at(1)->m_rotationAngle, 30.0);
    // The lists hold pointers, so this shows that the cabinets themselves were copied: the source
    // keeps 64.
    target->m_cabinetList.at(0)->m_width = 1;
    QCOMPARE(source->m_cabinetList.at(0)->m_width, 64u);
}

void tst_ScreenRecords::prepareForSerialization()
{
    QScopedPointer<ScreenDataInSoftSpace> screen(makeScreen(3, 2));
    screen->PrepareForSerilization();
    const QObjectList children = screen->children();
    // The 2 loads and 3 cabinets become children of the screen, loads first. QObject keeps
    // children in the order they were added, so whatever walks them meets the loads at 0 and 1 and
    // the first cabinet at 2.
    QCOMPARE(children.size(), 5);
    QVERIFY(qobject_cast<OnePortLoadInfo *>(children.at(0)));
    QVERIFY(qobject_cast<OnePortLoadInfo *>(children.at(1)));
    QVERIFY(qobject_cast<CabinetInDevice *>(children.at(2)));
}

void tst_ScreenRecords::softSpaceWidths()
{
    CabinetInDevice cabinet;
    // The same cutting to low bits as for the cabinet's properties: sixteen bits for the position,
    // eight for the group. A device id of 256 comes out as 0 and can no longer be told from a real
    // 0.
    cabinet.setProperty("XPos", 70000u);
    cabinet.setProperty("GroupID", 300u);
    QCOMPARE(cabinet.property("XPos").toUInt(), 4464u);
    QCOMPARE(cabinet.property("GroupID").toUInt(), 44u);
    ScreenDataInSoftSpace screen;
    screen.setProperty("DeviceID", 256u);
    QCOMPARE(screen.property("DeviceID").toUInt(), 0u);
}

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(tst_ScreenRecords)
#include "tst_screenrecords.moc"
