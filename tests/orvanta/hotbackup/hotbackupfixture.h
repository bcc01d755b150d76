/*
 * Gives the hot-backup tests their devices, relation maps and scripted answers to message boxes.
 * While a fixture lives, process-wide hooks route boxes and questions into its lists, and the
 * shared transport data is emptied at both ends of its life. Devices and maps built here belong to
 * the fixture, while takeRelations copies and frees a map that an editor handed over, so the two
 * kinds of map must not be mixed.
 */
#pragma once

#include "../mainwindow/shownboxes.h"
#include "devicebaseinfo.h"
#include "hotbackup/hotbackuptypes.h"
#include "hotbackup/netporttransportdata.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <vector>

// Devices, relation maps and scripted message answers for the editors.
struct HotBackupFixture
{
    // Held by pointer so that the raw addresses given to tests stay valid while the vector grows.
    std::vector<std::unique_ptr<DeviceBaseInfo>> devices;
    std::vector<std::unique_ptr<QList<BackInfo *>>> lists;
    std::vector<std::unique_ptr<BackInfo>> records;
    QStringList informations;
    QStringList icons; // the icon of each of the informations
    QStringList questions;
    QList<QWidget *> questionParents; // the window each question was asked over
    // Read when a question comes up, so a test can change it between two questions.
    bool answer = true;

    // The hooks capture this and are shared by the process, so only one fixture may live at a
    // time.
    HotBackupFixture()
    {
        // The one-button boxes are built as shown, so that their icons count.
        CustomMegBox::setShownBoxHook([this](const CustomMegBox::ShownBox &box) {
            informations << box.text;
            icons << ShownBoxes::iconName(box.kind);
            return box.returnCode;
        });
        HotBackup::setMessageHooks({}, [this](QWidget *parent, const QString &, const QString &text) {
            questions << text;
            questionParents << parent;
            return answer;
        });
        netportTransportData::getInstance()->clearDataFromList();
        netportTransportData::getInstance()->setWithsSreenList({});
    }
    ~HotBackupFixture()
    {
        HotBackup::setMessageHooks({}, {});
        CustomMegBox::setShownBoxHook({});
        netportTransportData::getInstance()->clearDataFromList();
        netportTransportData::getInstance()->setWithsSreenList({});
    }

    DeviceBaseInfo *device(const QString &com, int index, int ports, int model = 0x1111, int online = 0)
    {
        devices.emplace_back(new DeviceBaseInfo(model, com, qint8(index), true, quint8(ports), 1, quint8(online)));
        return devices.back().get();
    }
    QList<DeviceBaseInfo *> all() const
    {
        QList<DeviceBaseInfo *> list;
        for (const auto &d : devices)
            list.append(d.get());
        return list;
    }
    static BackInfo relation(const QString &com, int md, int mp, int sd, int sp)
    {
        BackInfo r;
        r.mstComName = com;
        r.mstDevice = qint8(md);
        r.mstPort = qint8(mp);
        r.slvComName = com;
        r.slvDevice = qint8(sd);
        r.slvPort = qint8(sp);
        return r;
    }
    // Groups by the master's port name and keeps the given order within each list: two relations
    // on COM1 and one on COM2 give two lists, of two records and one.
    HotBackupRelationMap map(const QList<BackInfo> &relations)
    {
        HotBackupRelationMap result;
        for (const BackInfo &r : relations) {
            QList<BackInfo *> *list = result.value(r.mstComName, nullptr);
            if (!list) {
                lists.emplace_back(new QList<BackInfo *>);
                list = lists.back().get();
                result.insert(r.mstComName, list);
            }
            records.emplace_back(new BackInfo(r));
            list->append(records.back().get());
        }
        return result;
    }
};

// Takes the lists and records an editor handed over.
inline QList<BackInfo> takeRelations(const HotBackupRelationMap &map)
{
    QList<BackInfo> result;
    for (QList<BackInfo *> *list : map) {
        // Each record is copied before it is freed, so the map must not be used again after the
        // call.
        for (BackInfo *r : *list) {
            result.append(*r);
            delete r;
        }
        delete list;
    }
    return result;
}
