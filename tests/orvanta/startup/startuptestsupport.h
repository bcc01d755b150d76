/*
 * Supplies the device side of the start page's tests: a link that reports a list set by the test,
 * and helpers that fill the fake proxy's memory with cards and stored screens. addCards comes
 * first, then storeScreens writes into that memory, and setCascade followed by connectAll
 * announces the devices to the page. The link and the helpers meet only in the FakeLinkProxy,
 * which the test creates and hands to both.
 */
#pragma once

#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "startup/devicelink.h"
#include "fakelinkproxy.h"
#include "hwscreendataaccessor.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

// A device link whose devices and events the test sets; software-space
// reads go through a fake link proxy.
class FakeDeviceLink : public DeviceLink
{
    Q_OBJECT
public:
    QList<DeviceBaseInfo> devices;
    // Separate answers for the first start and the retry let a test begin unconnected and connect
    // on a later refresh.
    bool initResult = true;
    bool restartResult = true;
    int inits = 0;
    int restarts = 0;
    int reconnects = 0;
    // Borrowed: the link never starts, stops or deletes it, and linkProxy() returns null until a
    // test sets it.
    FakeLinkProxy *proxy = nullptr;

    bool Init(const QString &) override
    {
        ++inits;
        return initResult;
    }
    bool restartSever(const QString &) override
    {
        ++restarts;
        return restartResult;
    }
    void ReconnectDevice() override { ++reconnects; }
    void GetSendDeviceList(QList<DeviceBaseInfo *> *out) override
    {
        // Hands out new heap copies and keeps no pointer to them, so deleting them leaves devices
        // untouched.
        for (const DeviceBaseInfo &device : qAsConst(devices))
            out->append(new DeviceBaseInfo(device));
    }
    void SetDeviceCapability(const QMap<int, DeviceCapability *> &) override {}
    void getCoaxialportdevModel(DeviceBaseInfo *) override {}
    IOrvServerBaseProxy *linkProxy() override { return proxy; }

    // Changing devices notifies nobody; the page learns of a new or emptied list through this
    // signal.
    void connectAll() { emit signals_completeConnectAllController(this, nullptr); }
    void registerError() { emit signals_notifyRegisterErrEvent(this, nullptr); }
    // A cascade of count devices on one port.
    void setCascade(const QString &port, int model, int count)
    {
        devices.clear();
        addCascade(port, model, count);
    }
    // Keeps what is already listed, so several ports can be combined. A count of 3 appends ids 0,
    // 1 and 2, each carrying the count 3; ids are cast to qint8, so count should not exceed 128.
    void addCascade(const QString &port, int model, int count)
    {
        for (int i = 0; i < count; ++i)
            devices.append(DeviceBaseInfo(model, port, qint8(i), true, 4, quint8(count), 1));
    }
};

namespace StartupTest {

constexpr int Model = 4355; // new software-space layout

// Capability files of the test models.
inline bool writeCapabilities(const QString &folder)
{
    struct Cap
    {
        int model;
        const char *name;
        bool tovel;
    };
    const Cap caps[] = {{Model, "Kivo4355", true}, {0x6101, "TR61", true}, {0x2000, "NoTovel", false}};
    for (const Cap &cap : caps) {
        // The number is written in decimal: 0x2000 gives m8192.xml. The folder must already exist,
        // since opening a file for writing does not create it.
        QFile f(folder + QStringLiteral("/m%1.xml").arg(cap.model));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write("<DeviceCapability>\n  <Version>1.0</Version>\n  <Name>" + QByteArray(cap.name) + "</Name>\n  <ModelID>"
                + QByteArray::number(cap.model) + "</ModelID>\n  <DeviceType>0</DeviceType>\n  <IsSupportTovel>"
                + (cap.tovel ? "true" : "false") + "</IsSupportTovel>\n</DeviceCapability>\n");
    }
    return true;
}

// Registers of the sending cards of a port in the fake proxy's memory.
inline void addCards(FakeLinkProxy *proxy, const QString &port, int count)
{
    for (int card = 0; card < count; ++card) {
        // Five keys are added per card, the sender key as it is made and one for each port 0 to 3,
        // so three cards take 15 calls.
        proxy->memory().addCard(SimulatedCardMemory::sender(port, quint8(card)));
        for (quint8 p = 0; p < 4; ++p) {
            CardKey perPort = SimulatedCardMemory::sender(port, quint8(card));
            perPort.port = p;
            proxy->memory().addCard(perPort);
        }
    }
}

// The size is fixed at 128x64, so cabinets at x 0, 128 and 256 together span 384x64. Positions are
// cast to quint16 and must lie within 0 to 65535.
inline CabinetInDevice *storedCabinet(int port, int connect, int x, int y, const QString &name = QString())
{
    auto *c = new CabinetInDevice;
    c->m_netPort = uint(port);
    c->m_connectId = uint(connect);
    c->m_xPos = quint16(x);
    c->m_yPos = quint16(y);
    c->m_width = 128;
    c->m_height = 64;
    c->m_screenName = name;
    return c;
}

// Screens stored on several devices under one uuid are expected back as a single entry in the
// page's list.
inline ScreenDataInSoftSpace *storedScreen(const QString &uuid, const QList<CabinetInDevice *> &cabinets)
{
    auto *s = new ScreenDataInSoftSpace;
    s->setUuidText(uuid);
    s->m_scrType = ScreenDataInSoftSpace::Complex;
    s->m_cabinetList = cabinets;
    return s;
}

// Writes the screens into the devices' software space through the proxy.
inline bool storeScreens(FakeLinkProxy *proxy, SoftSpaceScreenMap &map)
{
    bool ok = false;
    {
        // The writer holds the map's address, so this scope ends it before the map is emptied
        // below.
        HWScreenDataAccessor writer(proxy, &map);
        QSignalSpy spy(&writer, &HWAccessorResData::notifySendBkResult);
        writer.writeScreenDataToSoftwareSpace();
        // wait() counts only signals that arrive after it starts; the isEmpty() check covers one
        // emitted during the write itself.
        ok = spy.wait(5000) || !spy.isEmpty();
    }
    // The map's keys, lists and screens are used up here, also when no result came, so they must
    // be heap objects that the caller no longer touches.
    for (QList<ScreenDataInSoftSpace *> *list : qAsConst(map)) {
        qDeleteAll(*list);
        delete list;
    }
    qDeleteAll(map.keys());
    map.clear();
    proxy->clearRequests();
    return ok;
}

} // namespace StartupTest
