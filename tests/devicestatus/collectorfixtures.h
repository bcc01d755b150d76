/*
 * Turns short number lists into the in-memory models and simulated card keys that collector tests
 * work with. The cabinet address a test writes down serves twice: it becomes a cabinet in the
 * model, and it becomes the key under which the fake proxy's card memory answers. After a run the
 * same numbers find the cabinet again, and the requests the proxy recorded can be listed by tag.
 * Screens are appended call by call, while the sending-card model is built whole in a single call.
 */
#pragma once

#include "fakelinkproxy.h"
#include "monitorstorecontroller.h"
#include "screenmodel.h"
#include "sendcardmodel.h"

#include <QFile>
#include <QList>
#include <QString>

// Small monitoring models for the collector tests.
namespace CollectorFixtures {

// Tests fill this by position: {Com, 0, 2, 1} is device 0, port 2, card 1. The int values are
// narrowed later, device and port to 8 bits and card to 16, so a device of 256 would become 0.
struct CabinetSpec
{
    QString com;
    int device;
    int port;
    int card;
};

// The cabinet starts online, so a test that finds it offline later has seen the collector change
// it. The screen name is left to addScreen.
inline CabinetInScreenModelData *makeCabinet(const CabinetSpec &spec)
{
    auto *cabinet = new CabinetInScreenModelData;
    cabinet->setStrComName(spec.com);
    cabinet->setDeviceID(quint8(spec.device));
    cabinet->setNetPortID(quint8(spec.port));
    cabinet->setConnnectID(quint16(spec.card));
    cabinet->setIsOnline(true);
    return cabinet;
}

// Appends one screen with these cabinets to the model's screen list.
inline void addScreen(MonitorStoreController *model, const QString &name, const QList<CabinetSpec> &cabinets)
{
    // The setter takes a complete list, so the screens already held are copied into new objects
    // first and the new screen goes last. A screen's index is therefore the order of the addScreen
    // calls.
    QList<ScreenUnitModelData *> screens;
    for (ScreenUnitModelData *held : model->getScreenModeData()->getListScreenUnitModelData())
        screens << new ScreenUnitModelData(*held);
    auto *screen = new ScreenUnitModelData;
    screen->setStrScreenName(name);
    QList<CabinetInScreenModelData *> list;
    for (const CabinetSpec &spec : cabinets) {
        list << makeCabinet(spec);
        list.last()->setStrScreenName(name);
    }
    screen->setListModelScanCardUnion(list);
    screens << screen;
    model->getScreenModeData()->setListScreenUnitModelData(screens, true);
}

// Read {0, 0, 1, 3} as device 0 port 0 backed by device 1 port 3. Both ends lie on the same com
// name, because setSendCards writes that name to both.
struct Relation
{
    int mstDevice, mstPort, slvDevice, slvPort;
};

// There is no id here: the position in the list becomes the device id.
struct DeviceSpec
{
    int modelId;
    int netPorts;
};

// Replaces the sending-card model: one port record per name with its devices
// (indexes 0..n-1) and backup relations.
inline void setSendCards(MonitorStoreController *model,
                         const QMap<QString, QList<DeviceSpec>> &devices,
                         const QMap<QString, QList<Relation>> &relations = {})
{
    QMap<QString, SendCardPortModelData *> ports;
    QStringList names = devices.keys();
    // A name that has relations but no devices still gets a port record, with an empty device
    // list. The check keeps a name found in both maps from being built twice.
    for (const QString &name : relations.keys()) {
        if (!names.contains(name))
            names << name;
    }
    for (const QString &name : names) {
        auto *port = new SendCardPortModelData;
        port->setStrCommPortName(name);
        QList<DeviceModelData *> units;
        const QList<DeviceSpec> specs = devices.value(name);
        for (int i = 0; i < specs.size(); ++i) {
            auto *unit = new DeviceModelData;
            unit->setStrCommPortName(name);
            unit->setDeviceId(i);
            unit->setModelID(specs.at(i).modelId);
            unit->setNetportCount(specs.at(i).netPorts);
            units << unit;
        }
        port->setListModelSendCardUnit(units);
        QList<BackInfoModelData *> list;
        for (const Relation &r : relations.value(name)) {
            auto *record = new BackInfoModelData;
            record->setMstComName(name);
            record->setSlvComName(name);
            record->setMstDevice(r.mstDevice);
            record->setMstPort(r.mstPort);
            record->setSlvDevice(r.slvDevice);
            record->setSlvPort(r.slvPort);
            list << record;
        }
        port->setListModelSendCardRedundancy(list);
        ports.insert(name, port);
    }
    // This object is local, so the pointer handed to the model is valid only until the function
    // returns.
    SendCardModelData sendCards;
    sendCards.setMapModelSendCardPort(ports, true);
    model->setSendCardModelData(&sendCards);
}

inline QList<CabinetInScreenModelData *> cabinetsOf(const MonitorStoreController &model, int screen = 0)
{
    return model.getScreenModeData()->getListScreenUnitModelData().at(screen)->getListModelScanCardUnion();
}

inline CabinetInScreenModelData *cabinetAt(const MonitorStoreController &model, int device, int port, int card,
                                          int screen = 0)
{
    // The com name is not compared, so with equal numbers on two com names the first match wins.
    // Without a match the result is null.
    for (CabinetInScreenModelData *cabinet : cabinetsOf(model, screen)) {
        if (cabinet->getDeviceID() == device && cabinet->getNetPortID() == port && cabinet->getConnnectID() == card)
            return cabinet;
    }
    return nullptr;
}

inline CardKey receiverKey(const CabinetSpec &spec)
{
    // Uses the same narrowing as makeCabinet, so key and cabinet agree on the address.
    return SimulatedCardMemory::receiver(spec.com, quint8(spec.device), quint8(spec.port), quint16(spec.card));
}

// Requests whose tag is `tag`, as (destination, port, card) triples.
inline QList<QList<int>> targets(const FakeLinkProxy &proxy, const QString &tag)
{
    QList<QList<int>> result;
    // Order and repeats are kept, so comparing the result also checks the sequence and number of
    // requests.
    for (const FakeRequest &request : proxy.requests()) {
        if (request.tag == tag)
            result << QList<int>{request.destination, request.port, request.card};
    }
    return result;
}

} // namespace CollectorFixtures

namespace CollectorFixtures {

// One capability description file in `folder`; `extra` is put inside the
// root element as it stands.
inline bool writeCapability(const QString &folder, int model, const QString &name, const QByteArray &extra = {})
{
    // The model number is written in decimal: 0x1101 gives m4353.xml. A second call for the same
    // model replaces the file.
    QFile file(folder + QStringLiteral("/m%1.xml").arg(model));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("<DeviceCapability>\n  <Version>1.0</Version>\n  <Name>" + name.toUtf8() + "</Name>\n  <ModelID>"
               + QByteArray::number(model) + "</ModelID>\n  <DeviceType>0</DeviceType>\n" + extra
               + "</DeviceCapability>\n");
    return true;
}

// A 256-byte program block: version bytes 4-7 and a remark from byte 8.
inline QByteArray programBlock(const QByteArray &version, const QByteArray &remark)
{
    // The block stays 256 bytes long only if the version has exactly 4 bytes and the remark at
    // most 248, since 8 + 248 = 256.
    QByteArray block(256, 0);
    block.replace(4, 4, version);
    block.replace(8, remark.size(), remark);
    return block;
}

} // namespace CollectorFixtures
