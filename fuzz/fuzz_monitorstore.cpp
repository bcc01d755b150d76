#include "harnesses.h"
#include "monitorrequestranges.h"
#include "monitorstorecontroller.h"
#include "serializecontroller.h"
#include "socketpackagedata.h"

#include <QByteArray>

#include <cstdlib>

// What the monitoring server and client do with bytes from the monitoring
// socket: cut the length-prefixed frames, read each frame, and apply its
// payload as a request (server) and as a reply (client). The first byte
// chooses: even, the rest is the socket stream; odd, the rest is one payload
// applied under every command number.
namespace {

// A small model, so that the merge rules have something to keep.
void fillModel(MonitorStoreController &model)
{
    auto *screen = new ScreenUnitModelData;
    screen->setStrScreenName(QStringLiteral("S"));
    QList<CabinetInScreenModelData *> cabinets;
    for (int i = 0; i < 3; ++i) {
        cabinets << new CabinetInScreenModelData;
        cabinets.last()->setStrComName(QStringLiteral("COM3"));
        cabinets.last()->setDeviceID(0);
        cabinets.last()->setNetPortID(i);
        cabinets.last()->setIsOnline(i != 2);
    }
    screen->setListModelScanCardUnion(cabinets);
    QList<ScreenUnitModelData *> screens{screen};
    model.getScreenModeData()->setListScreenUnitModelData(screens, false);
    model.setListFirmwareVersionInfo({new FirmwareVersionInfo});
}

void apply(const QByteArray &payload, int command)
{
    MonitorStoreController model;
    fillModel(model);
    SerializeController serializer;
    serializer.setModelController(&model);
    const auto cmd = enum_socket_cmd_Type(command);
    serializer.deserializeServerMonitorData(payload, cmd);
    serializer.monitorClientDeserializeJsonData(cmd, payload);
    // What the views do next: derive and write again.
    model.slot_receiveMPNotifyData(true, cmd);
    serializer.serializeServerMonitorData(cmd);
}

// Every field of a refused row in a record the server took lies in its range.
void assertTaken(const QObject &record)
{
    for (const MonitorRequestRanges::Row &row : MonitorRequestRanges::rows()) {
        double value = 0;
        if (row.handling != MonitorRequestRanges::Handling::Refused
            || !MonitorRequestRanges::fieldValue(record, row.range, &value))
            continue;
        if (!(value >= row.range.lowest && value <= row.range.highest))
            std::abort();
    }
}

// A request as the monitoring server takes it: a payload with a field
// outside what a client can ask is left out; an error-rate request is
// judged when its check would start.
void serverTakes(const QByteArray &payload, int command)
{
    const auto cmd = enum_socket_cmd_Type(command);
    MonitorStoreController model;
    SerializeController serializer;
    serializer.setModelController(&model);
    if (cmd != CmdErrorRate && !MonitorRequestRanges::refusal(cmd, payload).isEmpty())
        return;
    serializer.deserializeServerMonitorData(payload, cmd);
    for (const SendCardPortModelData *port : model.getSendCardModelData()->getMapModelSendCardPort()) {
        for (const BackInfoModelData *relation : port->getListModelSendCardRedundancy())
            assertTaken(*relation);
    }
    for (const BackInfoModelData *relation : model.getHotBackupModelData()->getListModelSendCardRedundancy())
        assertTaken(*relation);
    for (const AppointRefreshModel *request : model.getAppointRefreshList()) {
        if (MonitorRequestRanges::refusal(*request).isEmpty())
            assertTaken(*request);
    }
}

} // namespace

int fuzzOneMonitorLink(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    if (data[0] & 1) {
        for (int command : {0, 2, 3, 6, 7, 10, 11, 12}) {
            apply(bytes, command);
            serverTakes(bytes, command);
        }
        return 0;
    }
    MonitorFrameBuffer buffer;
    // Arrives in two pieces, as it may on a socket.
    const int half = bytes.size() / 2;
    if (!buffer.append(bytes.left(half)))
        return 0;
    QList<QByteArray> frames = buffer.takeAllFrames();
    if (!buffer.append(bytes.mid(half)))
        return 0;
    frames += buffer.takeAllFrames();
    for (const QByteArray &frame : qAsConst(frames)) {
        SocketPackageData package;
        if (!package.unPackageReply(frame))
            continue;
        package.packSendRequest(package.offsetCode());
        apply(package.packageData(), package.offsetCode());
        serverTakes(package.packageData(), package.offsetCode());
    }
    return 0;
}
