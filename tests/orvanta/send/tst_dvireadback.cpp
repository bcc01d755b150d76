/*
 * Has HardwareScreenConfigOper read a screen configuration from a fake sending card and checks
 * when the two DVI offsets are read, how their bytes are decoded and how they shift the port
 * centres. Each test prepares card memory or reply rules and then calls readOnce(), which runs one
 * complete read and waits for its completion signal. A single proxy serves all tests, so init()
 * removes the rules and requests of the previous test and restores the screen and rotation blocks.
 */
#include "devicebaseinfo.h"
#include "hardwarescreenconfigoper.h"

#include <fakelinkproxy.h>

#include <QSignalSpy>
#include <QtTest>

// Lets the signal's argument travel through a QVariant, from which readOnce() takes it back out.
Q_DECLARE_METATYPE(HardwareOperResultEventArgs)

// The main program's hardware screen read: DVI offsets before the rotation
// block, and the port centres taken against them.
namespace {

constexpr int RotatingModel = 0x1104;
// The two offsets lie two bytes apart, which is the width of each, but they are read with separate
// requests.
constexpr quint32 DviX = 0x02000028;
constexpr quint32 DviY = 0x0200002A;

// Stores the low byte first: 1000 is 0x03E8 and becomes E8 03. The caller makes sure that at +
// count stays within the array.
void put(QByteArray &bytes, int at, qint64 value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

QByteArray screenBlock()
{
    // Bytes not set below stay zero.
    QByteArray b(15, '\0');
    b[0] = 1;
    b[1] = char(0x55);
    put(b, 6, 128, 2);
    put(b, 8, 128, 2);
    b[10] = 4;
    b[11] = 6;
    put(b, 13, 6, 2);
    return b;
}

} // namespace

class TestDviReadBack : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void offsets_data();
    void offsets();
    void centresAgainstTheOffsets();
    void modelWithoutRotationReadsNoOffsets();
    void failedOffsetReadEndsTheRead();

private:
    // True only if the read completed exactly once. When it returns false for a read that did not
    // start or finish, success keeps the caller's value.
    bool readOnce(HardwareScreenConfigOper &oper, int model, bool *success);
    FakeLinkProxy *m_proxy = nullptr;
    CardKey m_card;
};

void TestDviReadBack::initTestCase()
{
    qRegisterMetaType<HardwareOperResultEventArgs>();
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    m_card = SimulatedCardMemory::sender(QStringLiteral("COM2"), 0);
}

void TestDviReadBack::cleanupTestCase()
{
    m_proxy->stop();
    delete m_proxy;
}

void TestDviReadBack::init()
{
    m_proxy->clearRules();
    m_proxy->clearRequests();
    // The rotation block is zeroed because centresAgainstTheOffsets() fills it. The offset
    // addresses are not reset, so a test that checks offsets sets them itself.
    m_proxy->memory().setBytes(m_card, 0x02100000, screenBlock());
    m_proxy->memory().setBytes(m_card, 0x02700000, QByteArray(512, '\0'));
}

bool TestDviReadBack::readOnce(HardwareScreenConfigOper &oper, int model, bool *success)
{
    DeviceBaseInfo device(model, QStringLiteral("COM2"), 0, true, 4);
    oper.setMainProgramVariant(true);
    oper.SetProxyAndDevice(m_proxy, &device);
    // Attached before the read begins, so an early completion is counted too.
    QSignalSpy spy(&oper, &HardwareScreenConfigOper::readScreenConfigComplete);
    if (!oper.beginReadScreenConfig() || !spy.wait(3000))
        return false;
    *success = spy.first().at(1).value<HardwareOperResultEventArgs>().success;
    // Leaves the event loop running a little longer, so that a second completion would show in the
    // count.
    QTest::qWait(20);
    return spy.size() == 1;
}

void TestDviReadBack::offsets_data()
{
    QTest::addColumn<QByteArray>("replyX");
    QTest::addColumn<int>("x");
    // Low byte first: 10 02 is 0x0210, or 528. A reply of a single byte is taken as the whole
    // value, and ff ff has to stay unsigned.
    QTest::newRow("two bytes") << QByteArray::fromHex("1002") << 528;
    QTest::newRow("one byte") << QByteArray::fromHex("05") << 5;
    QTest::newRow("largest") << QByteArray::fromHex("ffff") << 65535;
}

void TestDviReadBack::offsets()
{
    QFETCH(QByteArray, replyX);
    QFETCH(int, x);
    // X is answered by a rule, because the reply's length varies from row to row; Y comes from
    // card memory, where 07 00 gives 7.
    m_proxy->replyWhen(FakeLinkProxy::addressIs(DviX), replyX);
    m_proxy->memory().setBytes(m_card, DviY, QByteArray::fromHex("0700"));
    HardwareScreenConfigOper oper;
    bool success = false;
    QVERIFY(readOnce(oper, RotatingModel, &success));
    QVERIFY(success);
    QCOMPARE(oper.dviOffsetX(), x);
    QCOMPARE(oper.dviOffsetY(), 7);
    // X, then Y, then the rotation block.
    QStringList tags;
    for (const FakeRequest &r : m_proxy->requests())
        tags << r.tag;
    // The first request is left out; exactly these three have to follow it.
    QCOMPARE(tags.mid(1), (QStringList{QStringLiteral("readDviOffsetX"), QStringLiteral("readDviOffsetY"),
                                       QStringLiteral("readRotationFlag")}));
}

void TestDviReadBack::centresAgainstTheOffsets()
{
    m_proxy->memory().setBytes(m_card, DviX, QByteArray::fromHex("6400")); // 100
    m_proxy->memory().setBytes(m_card, DviY, QByteArray::fromHex("3200")); // 50
    QByteArray rotation(512, '\0');
    rotation[0] = char(0xA8);
    put(rotation, 1, 0x0001, 2);
    rotation[16] = char(0xA8);
    put(rotation, 48, 1000, 2);
    put(rotation, 50, 20000, 4);
    put(rotation, 54, 30000, 4);
    m_proxy->memory().setBytes(m_card, 0x02700000, rotation);
    HardwareScreenConfigOper oper;
    bool success = false;
    QVERIFY(readOnce(oper, RotatingModel, &success));
    QVERIFY(success);
    // Belongs to oper, so it is used only while oper is alive.
    const OnePortLoadInfo *port0 = oper.getScreen()->m_portLoadList.at(0);
    // Comes to 402, and Y to 453: each centre is reduced by the offset of its own axis, so swapped
    // offsets would fail.
    QCOMPARE(port0->m_rotationCenterX, 2.0 + 500 - 100);
    QCOMPARE(port0->m_rotationCenterY, 3.0 + 500 - 50);
}

void TestDviReadBack::modelWithoutRotationReadsNoOffsets()
{
    HardwareScreenConfigOper oper;
    bool success = false;
    QVERIFY(readOnce(oper, 0x6101, &success));
    QVERIFY(success);
    for (const FakeRequest &r : m_proxy->requests())
        QVERIFY(r.address != DviX && r.address != DviY);
}

void TestDviReadBack::failedOffsetReadEndsTheRead()
{
    m_proxy->failWhen(FakeLinkProxy::addressIs(DviY), CommResults::timeout);
    HardwareScreenConfigOper oper;
    // Starts as true, so the false checked below must come from the read itself.
    bool success = true;
    QVERIFY(readOnce(oper, RotatingModel, &success));
    QVERIFY(!success);
    for (const FakeRequest &r : m_proxy->requests())
        QVERIFY(r.tag != QLatin1String("readRotationFlag"));
}

QTEST_MAIN(TestDviReadBack)
#include "tst_dvireadback.moc"
