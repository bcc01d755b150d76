#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "isoftspaceoperbase.h"

#include <QtTest>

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
    void screenCopy();
    void prepareForSerialization();
    void softSpaceWidths();
};

void tst_ScreenRecords::defaultCabinet()
{
    CabinetInfo cabinet;
    QCOMPARE(int(cabinet.getUnPortID()), -1);
    QCOMPARE(int(cabinet.getUnConnectID()), 65535);
    QVERIFY(!cabinet.isConnected());
    QVERIFY(!cabinet.isBelongDevice());
    QCOMPARE(cabinet.sendInfo(), QStringLiteral("-1"));
    QCOMPARE(cabinet.receiveInfo(), QStringLiteral("NC"));
    QCOMPARE(cabinet.portInfo(), QStringLiteral("无主设备"));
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
    QCOMPARE(cabinet.portInfo(), QStringLiteral("P-1"));
    QCOMPARE(cabinet.receiveInfo(), QStringLiteral("1"));
    QCOMPARE(cabinet.sendInfo(), QStringLiteral("C-1"));
}

void tst_ScreenRecords::propertyWidths()
{
    CabinetInfo cabinet;
    QVERIFY(cabinet.setProperty("Port", 300));
    QVERIFY(cabinet.setProperty("Connect", 70000u));
    QCOMPARE(cabinet.property("Port").toInt(), 44);
    QCOMPARE(cabinet.property("Connect").toUInt(), 4464u);
}

void tst_ScreenRecords::positionDouble()
{
    CabinetInfo cabinet;
    cabinet.setPositionX(-2.7);
    QCOMPARE(cabinet.getPosX(), -2.7);
    QCOMPARE(cabinet.getPositionX(), -2);
}

void tst_ScreenRecords::equalityIgnoresExtras()
{
    CabinetInfo a, b;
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
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        QVariant value;
        switch (property.userType()) {
        case QMetaType::QString: value = QStringLiteral("v%1").arg(i); break;
        case QMetaType::Double: value = 1000.25 + i; break;
        case QMetaType::Float: value = float(500.5 + i); break;
        default: value = property.isEnumType() ? QVariant(int(CabinetInfo::RightBottom)) : QVariant(i + 3); break;
        }
        QVERIFY2(property.write(&source, value), property.name());
    }
    source.setPositionX(12.75);
    source.setPositionY(-3.5);
    source.setPositionX(40);
    source.setScannerAngle(9);
    source.setStrCommPortName(QStringLiteral("COM7"));
    source.setToOnLine(true);
    source.setSerialNumber(QStringLiteral("S1"));
    source.setModelId(0x1103);
    source.setFirmwareInfo({{QStringLiteral("MCU"), QStringLiteral("1"), QString()}});
    DeviceBaseInfo device(0x1103, QStringLiteral("COM3"), 2, false, 8, 4, 1);
    device.setRefreshValue(120);
    device.setWidthActive(3840);
    source.setDeviceinfo(&device);

    const CabinetInfo copied(source);
    CabinetInfo assigned;
    assigned = source;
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
    a.setHasChildPort(false);
    b.setHasChildPort(false);
    QVERIFY(!(a == b));
}

static ScreenDataInSoftSpace *makeScreen(int cabinets, int loads)
{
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
    QCOMPARE(a.uuidText().size(), 38);

    QScopedPointer<ScreenDataInSoftSpace> source(makeScreen(3, 2));
    QScopedPointer<ScreenDataInSoftSpace> target(makeScreen(5, 0));
    target->m_checkValue = 77;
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
    target->m_cabinetList.at(0)->m_width = 1;
    QCOMPARE(source->m_cabinetList.at(0)->m_width, 64u);
}

void tst_ScreenRecords::prepareForSerialization()
{
    QScopedPointer<ScreenDataInSoftSpace> screen(makeScreen(3, 2));
    screen->PrepareForSerilization();
    const QObjectList children = screen->children();
    QCOMPARE(children.size(), 5);
    QVERIFY(qobject_cast<OnePortLoadInfo *>(children.at(0)));
    QVERIFY(qobject_cast<OnePortLoadInfo *>(children.at(1)));
    QVERIFY(qobject_cast<CabinetInDevice *>(children.at(2)));
}

void tst_ScreenRecords::softSpaceWidths()
{
    CabinetInDevice cabinet;
    cabinet.setProperty("XPos", 70000u);
    cabinet.setProperty("GroupID", 300u);
    QCOMPARE(cabinet.property("XPos").toUInt(), 4464u);
    QCOMPARE(cabinet.property("GroupID").toUInt(), 44u);
    ScreenDataInSoftSpace screen;
    screen.setProperty("DeviceID", 256u);
    QCOMPARE(screen.property("DeviceID").toUInt(), 0u);
}

QTEST_GUILESS_MAIN(tst_ScreenRecords)
#include "tst_screenrecords.moc"
