/*
 * Checks that records, their defaults and their stored text follow whichever property set
 * PropertySet::setMainProgram has selected. The selection is one program-wide setting, so tests
 * take it through SetScope and cleanup() puts it back to the library's after each of them. The
 * direct writer in SoftSpaceJson is compared byte for byte with the text of the property
 * serialiser, using screens from sizeableScreens(). The last test sends records through a
 * simulated card with one set and reads them with both sets in turn.
 */
#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "isoftspaceoperbase.h"
#include "newsoftspaceoper.h"
#include "propertyset.h"
#include "serializer.h"
#include "softspacejson.h"

#include <fakelinkproxy.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Selects a property set for one test and restores the library's.
struct SetScope
{
    // The earlier selection is not remembered: the destructor selects the library's set whatever
    // was active before, so leaving a scope nested in a SetScope(true) would end the outer one's
    // choice too.
    explicit SetScope(bool main) { PropertySet::setMainProgram(main); }
    ~SetScope() { PropertySet::setMainProgram(false); }
};

// What the software space held before the direct writer: the property
// serialiser's compact JSON of a plain root with copies of the screens.
QByteArray serialiserText(const QList<ScreenDataInSoftSpace *> &screens)
{
    // The copies become children of this stack object, which deletes them on return; the screens
    // passed in are neither prepared nor given a parent. Children are kept in the order added, so
    // the text lists the screens in list order.
    QObject root;
    for (const ScreenDataInSoftSpace *screen : screens) {
        auto *copy = new ScreenDataInSoftSpace(*screen);
        copy->PrepareForSerilization();
        copy->setParent(&root);
    }
    QByteArray json;
    SerializeToJson serializer;
    if (!serializer.saveJson(&root, json, QJsonDocument::Compact))
        qWarning() << serializer.errorString();
    return json;
}

// The library's set wrote no main-program keys; the records now declare
// them for reading, so the serialiser's text is cut back to that set.
QByteArray withoutMainKeys(const QByteArray &json)
{
    // value() and at() return copies, so a change deep inside must be written back at each level:
    // properties into child, child into children, children into screen, screen into root. Dropping
    // one of these steps would silently lose the removal.
    QJsonObject root = QJsonDocument::fromJson(json).object();
    QJsonArray screens = root.value(QStringLiteral("children")).toArray();
    for (int s = 0; s < screens.size(); ++s) {
        QJsonObject screen = screens.at(s).toObject();
        QJsonArray children = screen.value(QStringLiteral("children")).toArray();
        for (int c = 0; c < children.size(); ++c) {
            QJsonObject child = children.at(c).toObject();
            QJsonObject properties = child.value(QStringLiteral("properties")).toObject();
            for (const char *key : {"ScreenOffsetX", "ScreenOffsetY", "cabinetVoltage"})
                properties.remove(QLatin1String(key));
            child.insert(QStringLiteral("properties"), properties);
            children[c] = child;
        }
        if (!children.isEmpty())
            screen.insert(QStringLiteral("children"), children);
        screens[s] = screen;
    }
    root.insert(QStringLiteral("children"), screens);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Three screens of a send: a large regular one, one with awkward values
// (fractions, negatives, texts that need escaping, enumeration values
// without a name, numbers beyond the exact range) and one without records.
QList<ScreenDataInSoftSpace *> sizeableScreens()
{
    QList<ScreenDataInSoftSpace *> screens;
    auto *large = new ScreenDataInSoftSpace;
    large->m_scrX = 1920;
    large->m_scrY = 0;
    large->m_cabinetCol = 50;
    large->m_cabinetRow = 50;
    large->m_deviceId = 3;
    for (int p = 0; p < 8; ++p) {
        auto *load = new OnePortLoadInfo;
        load->m_lineType = OnePortLoadInfo::LineConnectType(p);
        load->m_port = quint8(p);
        load->m_endCabCol = quint16(49);
        load->m_endCabRow = quint16(p * 6 + 5);
        large->m_portLoadList.append(load);
    }
    // 2500 cabinets fill the 50 by 50 grid row by row and are shared out at 313 to a port. Cabinet
    // 2499 gets port 2499 / 313 = 7, connection 2499 - 2191 = 308 and position 3136, 3136.
    for (int i = 0; i < 2500; ++i) {
        auto *c = new CabinetInDevice;
        c->m_devId = 3;
        c->m_netPort = uint(i / 313);
        c->m_connectId = uint(i % 313);
        c->m_xPos = quint16(64 * (i % 50));
        c->m_yPos = quint16(64 * (i / 50));
        c->m_width = 64;
        c->m_height = 64;
        c->m_groupId = quint8(i % 7);
        c->m_rotationCenterX = 32.0 + i;
        c->m_rotationCenterY = (i % 3) * 0.5;
        c->m_rotationAngle = i % 4 == 0 ? 90.0 : 0.0;
        c->m_groupName = QStringLiteral("G%1").arg(i % 7);
        c->m_groupColor = 0xFFF6;
        c->m_screenOffsetX = i % 11;
        c->m_screenOffsetY = -(i % 5);
        c->m_cabinetSize = 500;
        c->m_cabinetWeight = 5;
        c->m_screenName = QStringLiteral("Screen (S-1)");
        c->m_cabinetFactory = QStringLiteral("Maker");
        c->m_cabinetName = QStringLiteral("P2.5 %1").arg(i % 3);
        c->m_cabinetConfigFilePath = QStringLiteral("/cabinets/p25.rcfgx");
        large->m_cabinetList.append(c);
    }
    screens << large;

    auto *odd = new ScreenDataInSoftSpace;
    odd->m_scrType = ScreenDataInSoftSpace::Simply;
    odd->m_virMode = ScreenDataInSoftSpace::VirtualMode(200);
    odd->m_scrX = -40;
    odd->setUuidText(QStringLiteral("not a uuid \"quoted\""));
    auto *load = new OnePortLoadInfo;
    load->m_lineType = OnePortLoadInfo::LineConnectType(9);
    odd->m_portLoadList.append(load);
    // Each of the 12 numbers meets each of the 6 texts, giving 72 cabinets. The numbers cover
    // negative zero, exponents, digits that do not end, and NaN and the infinities, for which JSON
    // has no notation, so both writers must put the same substitute.
    const double doubles[] = {0.1, -0.0, 1e-7, 2.5e-300, 1e15, 1e20, -3.25, 1.0 / 3.0,
                              std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), 123456789.125};
    const QString texts[] = {QStringLiteral("机柜 \"A\""), QStringLiteral("back\\slash"), QStringLiteral("tab\tline\n"),
                             QString(QChar(0x01)), QString(), QStringLiteral("é/ü")};
    int n = 0;
    for (double d : doubles) {
        for (const QString &text : texts) {
            auto *c = new CabinetInDevice;
            c->m_rotationCenterX = d;
            c->m_groupX = -d;
            c->m_groupAngle = d * 3;
            c->m_groupWidth = -n;
            c->m_groupColor = 0xFFFFFFFFu;
            c->m_cabinetName = text;
            c->m_groupName = text + text;
            c->m_cabinetPower = 0.01f * float(n);
            c->m_cabinetPointspace = 1.5f;
            c->m_cabinetSize = 512.25f;
            c->m_cabinetVoltage = -n;
            odd->m_cabinetList.append(c);
            ++n;
        }
    }
    screens << odd << new ScreenDataInSoftSpace;
    return screens;
}

} // namespace

class tst_PropertySet : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { PropertySet::setMainProgram(false); }

    void directTextMatchesSerialiser_data();
    void directTextMatchesSerialiser();
    void defaultsBySet();
    void wholeNumbersBySet_data();
    void wholeNumbersBySet();
    void softSpaceAcrossSets();
};

void tst_PropertySet::directTextMatchesSerialiser_data()
{
    QTest::addColumn<bool>("mainSet");
    QTest::newRow("main program's set") << true;
    QTest::newRow("library's set") << false;
}

void tst_PropertySet::directTextMatchesSerialiser()
{
    QFETCH(bool, mainSet);
    SetScope scope(mainSet);
    const QList<ScreenDataInSoftSpace *> screens = sizeableScreens();
    QByteArray expected = serialiserText(screens);
    if (!mainSet)
        expected = withoutMainKeys(expected);
    const QByteArray direct = SoftSpaceJson::screens(screens);
    QVERIFY(direct.size() > 1000000);
    if (direct != expected) {
        int at = 0;
        while (at < direct.size() && at < expected.size() && direct.at(at) == expected.at(at))
            ++at;
        // Shows up to 160 bytes starting 80 before the difference, or from the start when it lies
        // nearer: position 50 gives a window from 0. The two texts go into one arg() call, so a %3
        // inside the first is not taken for a place marker.
        QFAIL(qPrintable(QStringLiteral("first difference at %1:\n direct   %2\n expected %3")
                             .arg(at)
                             .arg(QString::fromUtf8(direct.mid(qMax(0, at - 80), 160)),
                                  QString::fromUtf8(expected.mid(qMax(0, at - 80), 160)))));
    }
    // One screen alone: the text the check value sums.
    QCOMPARE(SoftSpaceJson::screen(screens.at(1)), mainSet ? serialiserText({screens.at(1)})
                                                           : withoutMainKeys(serialiserText({screens.at(1)})));
    qDeleteAll(screens);
}

// Each object is created only after the set it is checked against has been selected, because its
// members get their defaults at construction. The inner block ends the main program's scope before
// the library half begins.
void tst_PropertySet::defaultsBySet()
{
    {
        SetScope scope(true);
        CabinetInDevice stored;
        QCOMPARE(stored.property("Width").toUInt(), 128u);
        QCOMPARE(stored.property("Height").toUInt(), 128u);
        QCOMPARE(stored.property("cabinetVoltage").toInt(), 220);
        QCOMPARE(stored.m_modelId, quint16(65535));
        QCOMPARE(stored.property("cabinetsize").toFloat(), 500.0f);
        QCOMPARE(stored.property("cabinetpower").toFloat(), 10.0f);
        CabinetInfo cabinet;
        QCOMPARE(cabinet.getWidth(), 128u);
        QCOMPARE(cabinet.getCabinetHsize(), 500.0f);
        QCOMPARE(cabinet.getCabinetpower(), 10.0f);
        QCOMPARE(cabinet.getCabinetVoltage(), 220);
        const QByteArray json = SoftSpaceJson::screens({});
        QCOMPARE(json, QByteArray("{\"key\":\"QObject\"}"));
    }
    CabinetInDevice stored;
    // The two cabinet types do not share the library's sizes: the stored record starts at 0 by 0,
    // the CabinetInfo below at a width of 64, whereas both start at 128 in the main program's set.
    QCOMPARE(stored.m_width, 0u);
    QCOMPARE(stored.m_height, 0u);
    QCOMPARE(stored.m_cabinetSize, 50.0f);
    QCOMPARE(stored.m_cabinetPower, 0.01f);
    CabinetInfo cabinet;
    QCOMPARE(cabinet.getWidth(), 64u);
    QCOMPARE(cabinet.getCabinetsize(), 50.0f);
    ScreenDataInSoftSpace screen;
    // The record is needed for the checks that follow: a screen without cabinets would lack those
    // keys in either set and prove nothing.
    screen.m_cabinetList.append(new CabinetInDevice);
    const QByteArray json = SoftSpaceJson::screen(&screen);
    QVERIFY(!json.contains("cabinetVoltage"));
    QVERIFY(!json.contains("ScreenOffsetX"));
    // 0.01f is widened to double before it is written, which exposes the float's rounding: the
    // text is 0.009999999776482582 and not 0.01.
    QVERIFY(json.contains("\"cabinetpower\":0.009999999776482582"));
}

// The two sets drop fractions from opposite fields: the main program's cuts the power, the
// library's cuts sizes, weight and point spacing. Cutting goes toward zero, so 512.75 becomes 512
// and -2.5 becomes -2, where rounding down would give -3.
void tst_PropertySet::wholeNumbersBySet_data()
{
    QTest::addColumn<bool>("mainSet");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("measure"); // size, height, weight, point spacing
    QTest::addColumn<float>("power");
    QTest::newRow("main, fraction") << true << 512.75f << 512.75f << 512.0f;
    QTest::newRow("main, negative fraction") << true << -2.5f << -2.5f << -2.0f;
    QTest::newRow("library, fraction") << false << 512.75f << 512.0f << 512.75f;
    QTest::newRow("library, negative fraction") << false << -2.5f << -2.0f << -2.5f;
    QTest::newRow("library, whole") << false << 7.0f << 7.0f << 7.0f;
}

void tst_PropertySet::wholeNumbersBySet()
{
    QFETCH(bool, mainSet);
    QFETCH(float, value);
    QFETCH(float, measure);
    QFETCH(float, power);
    SetScope scope(mainSet);
    CabinetInfo cabinet;
    cabinet.setCabinetsize(value);
    cabinet.setCabinetHsize(value);
    cabinet.setCabinetweight(value);
    cabinet.setCabinetPointspace(value);
    cabinet.setCabinetpower(value);
    QCOMPARE(cabinet.getCabinetsize(), measure);
    QCOMPARE(cabinet.getCabinetHsize(), measure);
    QCOMPARE(cabinet.getCabinetweight(), measure);
    QCOMPARE(cabinet.getCabinetPointspace(), measure);
    QCOMPARE(cabinet.getCabinetpower(), power);
    // A stored cabinet read from a text takes its values the same way.
    CabinetInDevice stored;
    // setProperty returns true only for a declared property that accepted the value. A misspelt
    // name would merely create a dynamic property and return false, so the QVERIFY also checks the
    // names.
    QVERIFY(stored.setProperty("cabinetweight", value));
    QVERIFY(stored.setProperty("cabinetpower", value));
    QCOMPARE(stored.m_cabinetWeight, measure);
    QCOMPARE(stored.m_cabinetPower, power);
}

// The main program writes a card; the monitoring server (library's set)
// reads it, and the main program reads it back.
void tst_PropertySet::softSpaceAcrossSets()
{
    FakeLinkProxy proxy;
    proxy.start();
    DeviceBaseInfo device;
    device.setCommPortName(QStringLiteral("COM7"));
    device.setDeviceID(1);
    proxy.memory().setBytes(SimulatedCardMemory::sender(QStringLiteral("COM7"), 1), 0x05000000,
                            QByteArray(0x66000, '\0'));

    // Three states are needed: 0 while the operation runs, 1 for success, 2 for failure. With a
    // plain bool the wait could not tell a failure from an answer that has not come yet.
    auto done = [](void *, HardwareOperResultEventArgs result, void *user) {
        *static_cast<int *>(user) = result.success ? 1 : 2;
    };
    QList<ScreenDataInSoftSpace *> screens{new ScreenDataInSoftSpace};
    {
        SetScope scope(true);
        // Device 255 marks the cabinet that belongs to no device. It is stored like the other, and
        // the two reads below treat it differently.
        for (uint dev : {1u, 255u}) {
            auto *c = new CabinetInDevice;
            c->m_devId = dev;
            c->m_cabinetSize = 512.75f;
            c->m_screenOffsetX = 30;
            c->m_cabinetVoltage = 110;
            screens.first()->m_cabinetList.append(c);
        }
        NewSoftSpaceOper writer(&proxy);
        writer.setDevice(&device);
        QVERIFY(writer.setScreenData(&screens));
        int outcome = 0;
        QVERIFY(writer.beginWriteSoftSpaceData(done, &outcome));
        // The callback writes through a pointer to outcome, so the wait has to finish before
        // outcome and writer leave this block.
        QTRY_VERIFY_WITH_TIMEOUT(outcome != 0, 10000);
        QCOMPARE(outcome, 1);
    }
    // Keeps the requested set selected for the whole read, including getScreenData, and returns
    // false for a read that does not start, times out or fails, or that yields anything but one
    // screen.
    const auto readBack = [&](bool mainSet, QList<ScreenDataInSoftSpace *> &out) {
        SetScope scope(mainSet);
        NewSoftSpaceOper reader(&proxy);
        reader.setDevice(&device);
        int outcome = 0;
        if (!reader.beginReadSoftSpaceData(done, &outcome) || !QTest::qWaitFor([&] { return outcome != 0; }, 10000))
            return false;
        return outcome == 1 && reader.getScreenData(&out) && out.size() == 1;
    };
    QList<ScreenDataInSoftSpace *> library, main;
    QVERIFY(readBack(false, library));
    QVERIFY(readBack(true, main));
    // The library keeps both cabinets and whole sizes; the main program
    // drops the one stored without a device.
    QCOMPARE(library.first()->m_cabinetList.size(), 2);
    QCOMPARE(main.first()->m_cabinetList.size(), 1);
    const CabinetInDevice *l = library.first()->m_cabinetList.first();
    const CabinetInDevice *m = main.first()->m_cabinetList.first();
    QCOMPARE(l->m_cabinetSize, 512.0f);
    QCOMPARE(m->m_cabinetSize, 512.75f);
    // The library's set leaves these keys out of the text it writes, yet it still reads them when
    // the main program has written them.
    for (const CabinetInDevice *c : {l, m}) {
        QCOMPARE(c->m_screenOffsetX, 30);
        QCOMPARE(c->m_cabinetVoltage, 110);
    }
    qDeleteAll(library);
    qDeleteAll(main);
    qDeleteAll(screens);
    proxy.stop();
}

QTEST_MAIN(tst_PropertySet)
#include "tst_propertyset.moc"
