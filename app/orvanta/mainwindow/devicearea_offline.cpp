// Offline devices, matching them to online ones, the hand-over of a device
// to the controller plug-in and the hot-backup ports of the drawer.
#include "mainwindow/devicearea.h"

#include "mainwindow/addofflinedevicesdialog.h"
#include "mainwindow/mainwindow.h"

#include "adapter/devicedataadapter.h"
#include "adapter/portcount.h"
#include "startup/devicesmacthing.h"

#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "drawer.h"
#include "draweritemcontent.h"
#include "offlineportitem.h"
#include "sharedini.h"
#include "startplugapp.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>

// ---------------------------------------------------------- offline devices

DeviceBaseInfo *MainWindowDevices::creatDeviceInfoByModelID(quint16 model) const
{
    return creatDeviceInfoByInfo(model, QStringLiteral("A1"), 0, 0);
}

DeviceBaseInfo *MainWindowDevices::creatDeviceInfoByInfo(quint16 model, const QString &port, int deviceId,
                                                         quint8 online) const
{
    const DeviceCapability *capability = capabilityOf(model);
    if (!capability)
        return nullptr;
    const int ports = PortCount::forOfflineDevice(*capability, coaxialBackupPorts());
    auto *device = new DeviceBaseInfo(model, port, qint8(deviceId), true, quint8(ports), 1, online);
    device->setDevModelID(model);
    return device;
}

void MainWindowDevices::addOfflineDeviceToCurDevList(quint16 model)
{
    if (DeviceBaseInfo *device = creatDeviceInfoByModelID(model)) {
        m_devices.append(device);
        emit devicesChanged();
    }
}

int MainWindowDevices::largestOfflinePortNumber() const
{
    int largest = 0;
    for (const DeviceBaseInfo *device : m_devices) {
        const QString name = device->getCommPortName();
        const int a = name.indexOf(QLatin1Char('A'));
        if (a < 0)
            continue;
        // The decimal number right after the "A"; none counts as 0.
        const QRegularExpressionMatch digits =
            QRegularExpression(QStringLiteral("^[0-9]+")).match(name.mid(a + 1));
        const int number = digits.hasMatch() ? digits.captured(0).toInt() : 0;
        largest = qMax(largest, number);
    }
    return largest;
}

void MainWindowDevices::slot_addOfflineDevices()
{
    delete m_offlineDialog;
    m_offlineDialog = new AddOffLineDevicesDialog(m_window);
    m_offlineDialog->setCurDevicesCount(drawer()->drawerItemList().size());
    m_offlineDialog->setComNameIndex(largestOfflinePortNumber());
    if (m_offlineDialog->exec() == QDialog::Accepted && m_offlineDialog)
        addOfflineDevice(m_offlineDialog->getRowLineDataList());
}

void MainWindowDevices::addOfflineDevice(const QList<QStringList> &rows)
{
    for (const QStringList &row : rows) {
        if (row.size() < 4)
            continue;
        const int count = row.at(3).toInt();
        const quint16 model = quint16(row.at(2).toInt());
        for (int index = 0; index < count; ++index) {
            DeviceBaseInfo *device = creatDeviceInfoByInfo(model, row.at(0), index, 0);
            if (!device)
                continue;
            m_devices.append(device);
            addDrawItem(drawer(), device, false, false);
        }
    }
    if (!rows.isEmpty()) {
        emit devicesChanged();
        emit devicesEdited();
    }
    if (!rows.isEmpty()) {
        setDrawerItemSelectStatus(drawer()->drawerItemList().size() - 1);
        if (EditorArea *area = editor())
            area->updatePortLoad(false);
    }
}

void MainWindowDevices::deleteDeviceInfoFromCurDevList(DeviceBaseInfo *device)
{
    if (!device)
        return;
    // The redundancy results and the first-online map belong to the hot
    // backup area; the relations are kept here.
    auto relations = m_hotBackup.find(device->getCommPortName());
    if (relations != m_hotBackup.end()) {
        const qint8 id = device->getDeviceID();
        relations->erase(std::remove_if(relations->begin(), relations->end(),
                                        [id](const BackInfo &r) { return r.mstDevice == id || r.slvDevice == id; }),
                         relations->end());
    }
    if (EditorArea *area = editor())
        area->removeDeviceOffsets(*device);
    emit deviceRemoving(device);
    if (m_currentDevice == device)
        m_currentDevice = nullptr;
    m_devices.removeAll(device);
    device->deleteLater();
    emit devicesChanged();
    emit devicesEdited();
}

void MainWindowDevices::removeOneDevice(DrawerItem *item)
{
    if (!item)
        return;
    if (EditorArea *area = editor())
        area->unwireDevice(item->getDevicePortName(), item->getSenderIndex());
    removeOfflineDrawItem(item);
    if (m_devices.isEmpty()) {
        m_currentPort.deviceId = -1;
        m_currentPort.portId = -1;
        if (EditorArea *area = editor())
            area->setPortOnEveryScreen(m_currentPort);
    }
}

void MainWindowDevices::clearAllDevices()
{
    const QList<DrawerItem *> items = drawer()->drawerItemList();
    for (DrawerItem *item : items) {
        if (!item->getBOnline())
            removeOneDevice(item);
    }
}

void MainWindowDevices::slot_clearOfflineDevices()
{
    const QList<DrawerItem *> items = drawer()->drawerItemList();
    const bool anyOffline = std::any_of(items.cbegin(), items.cend(), [](const DrawerItem *i) { return !i->getBOnline(); });
    if (!anyOffline) {
        m_window->setStatusBarMsg(tr("没有可删除的离线设备：在线设备在连接期间保留在列表中"), false);
        return;
    }
    // Only "是" deletes: closing the box keeps the devices.
    if (CustomMegBox::questionMessageBox(m_window, tr("提示"), tr("是否要删除所有离线设备？"), tr("是"), tr("否")) == 1)
        clearAllDevices();
}

void MainWindowDevices::on_deleteDeviceItem(DrawerItem *item)
{
    // The box runs its own event loop: a reconnect answered meanwhile may
    // have brought the device back online, or its entry may have gone.
    QPointer<DrawerItem> asked(item);
    if (CustomMegBox::questionMessageBox(m_window, tr("提示"), tr("是否要删除离线设备？"), tr("是"), tr("否")) != 1)
        return;
    if (!asked || drawer()->getItemIndexByDrawerItem(asked) < 0)
        return;
    if (asked->getBOnline()) {
        m_window->setStatusBarMsg(tr("设备已重新上线，未删除：在线设备在连接期间保留在列表中"), false);
        return;
    }
    removeOneDevice(asked);
}

// ------------------------------------------------------------------ matching

int MainWindowDevices::deviceMacthingPolicy()
{
    switch (getAllDevicesStatus()) {
    case 0:
        return 1;
    case 2: {
        const int answer = CustomMegBox::questionMessageBox(m_window, tr("提示"), tr("是否进行设备匹配?"), true,
                                                            tr("是"), tr("否"), tr("取消"));
        return answer <= 2 ? 2 - answer : 1;
    }
    default:
        CustomMegBox::waringMessageBox(m_window, tr("提示"), tr("未检测到接入设备，终止发送!"), tr("确定"));
        return 2;
    }
}

void MainWindowDevices::initOffLineDeviceList()
{
    QMap<QString, StructMacthingDeviceInfo> groups;
    for (const DeviceBaseInfo *device : qAsConst(m_devices)) {
        if (device->getDevOnlineState() == 1)
            continue;
        const QString key = device->getCommPortName() + QLatin1Char('-') + device->getDeviceName() + QLatin1Char('-')
                            + QString::number(device->getDevModelID());
        StructMacthingDeviceInfo &row = groups[key];
        row.strPortName = device->getCommPortName();
        row.strDevName = device->getDeviceName();
        row.nModelID = device->getDevModelID();
        ++row.nCount;
    }
    m_offlineSummary = groups.values();
}

bool MainWindowDevices::macthDevicesInfo()
{
    const int policy = deviceMacthingPolicy();
    if (policy == 2)
        return false;
    if (policy == 1) {
        CustomMegBox::waringMessageBox(m_window, tr("提示"), tr("无数据发送!"), tr("确定"));
        return false;
    }
    // The question waited on the user: a server lost meanwhile took the
    // controllers, and the start page has said why.
    if (m_published.isEmpty())
        return false;
    DevicesMacthing dialog(m_window);
    initOffLineDeviceList();
    m_onlineSummary = getOnlineDevInfo();
    for (const StructMacthingDeviceInfo &row : qAsConst(m_offlineSummary))
        dialog.addOneItem(row, m_onlineSummary);
    dialog.setLsMacthedPortName(m_matchedPortNames);
    m_matchingDialog = &dialog;
    const int result = m_matchingRunner ? m_matchingRunner(&dialog) : dialog.exec();
    m_matchingDialog = nullptr;
    // The server went while the dialog was open: the controllers picked are
    // no longer reachable, and the start page has said why.
    if (result != QDialog::Accepted || m_published.isEmpty())
        return false;
    const QList<StructMacthingDeviceInfo> offline = dialog.getHasBeenMacthedOfflineDevices();
    // Nothing matched: sending would go to made-up ports.
    if (offline.isEmpty()) {
        CustomMegBox::waringMessageBox(
            m_window, tr("提示"),
            tr("没有离线设备匹配到在线设备，未发送。请为离线设备选择一台型号相同的在线设备后再发送。"), tr("确定"));
        return false;
    }
    macthingDevices(offline, dialog.getHasBeenMacthedOnlineDevices());
    m_devicesMatched = true;
    return true;
}

bool MainWindowDevices::takeDevicesMatched()
{
    const bool matched = m_devicesMatched;
    m_devicesMatched = false;
    return matched;
}

void MainWindowDevices::macthingDevices(const QList<StructMacthingDeviceInfo> &offline,
                                        const QList<StructMacthingDeviceInfo> &online)
{
    bool matchedAny = false;
    for (int pair = 0; pair < offline.size() && pair < online.size(); ++pair) {
        const StructMacthingDeviceInfo &o = offline.at(pair);
        const StructMacthingDeviceInfo &n = online.at(pair);
        const int offlineCount = o.nCount;
        const int usable = qMin(o.nCount, n.nCount);
        if (offlineCount <= 0)
            continue;
        for (int i = 0; i < m_devices.size(); ++i) {
            DeviceBaseInfo *device = m_devices.at(i);
            const int id = device->getDeviceID();
            if (id >= offlineCount || device->getDeviceName() != o.strDevName
                || device->getCommPortName() != o.strPortName)
                continue;
            const bool nowOnline = id < usable;
            // The device's own entry, found before its port changes.
            updateDrawItemAfterMacthed(n.strPortName, drawer()->getItemIndexByDrawerItem(getDrawerItemByDevInfo(device)),
                                       nowOnline);
            setMacthedInfosForUpdateCabinets(n.strDevName, n.strPortName, id, o.strDevName, o.strPortName);
            const DeviceBaseInfo before(*device);
            device->setCommPortName(n.strPortName);
            device->setDevOnlineState(nowOnline ? 1 : 0);
            device->setDevConnectCount(quint8(n.nCount));
            if (EditorArea *area = editor())
                area->moveDeviceOffsets(before, *device);
            if (m_hotBackup.contains(o.strPortName)) {
                QList<BackInfo> relations = m_hotBackup.take(o.strPortName);
                for (BackInfo &relation : relations)
                    relation.mstComName = relation.slvComName = n.strPortName;
                m_hotBackup.insert(n.strPortName, relations);
            }
            emit devicePortMatched(o.strPortName, n.strPortName);
            matchedAny = true;
        }
    }
    if (!matchedAny)
        return;
    emit devicesChanged();
    m_window->setUiVisible(true);
    // The mode switch rebuilt the rows when the mode changed; build them
    // anyway, the ports of the matched items are new.
    const QList<DrawerItem *> items = drawer()->drawerItemList();
    for (DrawerItem *item : items)
        addPortsToDrawItem(item, item->getMoudelID());
    setHotBackPortInfo();
    const int selected = drawer()->getSelectItem();
    setFirtPortSeclected(selected, m_currentPort.portId);
    EditorArea *area = editor();
    if (area)
        area->updatePortLoad(false);
    if (selected >= 0 && selected < items.size()) {
        DrawerItem *item = items.at(selected);
        selectedCurrentItem(item, false);
        item->setWorkSpaceisShow(false);
        item->setWorkSpaceisShow(true);
        if (area && area->screenCount() > 0)
            area->showSelectedCabinetProperties();
    }
    emit devicesMatched();
    emit devicesEdited();
    m_refreshAfterSend = true;
}

void MainWindowDevices::setMacthedInfosForUpdateCabinets(const QString &onlineName, const QString &onlinePort,
                                                         int deviceId, const QString &offlineName,
                                                         const QString &offlinePort)
{
    QList<DeviceBaseInfo> olds;
    for (const DeviceBaseInfo *device : qAsConst(m_devices)) {
        if (device->getDeviceName() == offlineName && device->getCommPortName() == offlinePort
            && device->getDeviceID() == deviceId)
            olds.append(*device);
    }
    QList<DeviceBaseInfo> news;
    int otherModel = -1;
    for (const DeviceBaseInfo *device : qAsConst(m_published)) {
        if (device->getDeviceName() != onlineName || device->getCommPortName() != onlinePort)
            continue;
        if (device->getDeviceID() == deviceId) {
            news.append(*device);
            m_matchedPortNames.append(onlinePort);
        } else {
            otherModel = device->getDevModelID();
        }
    }
    if (news.isEmpty()) {
        DeviceBaseInfo made(otherModel, onlinePort, qint8(deviceId), true, 0, 1, 0);
        made.setDevModelID(otherModel);
        news.append(made);
        m_matchedPortNames.append(onlinePort);
    }
    if (EditorArea *area = editor()) {
        for (int i = 0; i < olds.size() && i < news.size(); ++i)
            area->replaceDevice(olds.at(i), news.at(i));
    }
    const int selected = drawer()->getSelectItem();
    if (selected >= 0)
        setFirtPortSeclected(selected, m_lastPortIndex);
}

void MainWindowDevices::updateDrawItemAfterMacthed(const QString &port, int index, bool online)
{
    const QList<DrawerItem *> items = drawer()->drawerItemList();
    if (index < 0 || index >= items.size())
        return;
    DrawerItem *item = items.at(index);
    item->setBOnline(online);
    item->setDevicePortName(port, true);
}

// ------------------------------------------------- plug-in hand-over

QString MainWindowDevices::traserferDeviceBase(const DeviceBaseInfo *device, int count)
{
    if (!device)
        return QString();
    // The port name is encoded by Qt's JSON writer, so that quotes and
    // backslashes in it stay inside the one string; the members keep the
    // order the plug-in reads them in.
    const QString port = QString::fromUtf8(QJsonDocument(QJsonArray{device->getCommPortName()})
                                               .toJson(QJsonDocument::Compact))
                             .mid(1)
                             .chopped(1);
    return QStringLiteral("[{\"PortName\":%1,\"DeviceID\":%2,\"DeviceModelID\":%3,\"DeviceCount\":%4}]")
        .arg(port, QString::number(int(device->getDeviceID())), QString::number(device->getDevModelID()),
             QString::number(count));
}

QString MainWindowDevices::deviceUpdateIniPath()
{
    return SharedIni::deviceIniPath();
}

void MainWindowDevices::on_curDeviceSettings(DrawerItem *item)
{
    // The entry's own card: the drawer's order is not the device list's once
    // cards join known ports.
    const DeviceBaseInfo *device = getDeviceInfoByDrawerItem(item);
    if (!device)
        return;
    const bool online = device->getDevOnlineState() == 1;
    if (const DeviceCapability *capability = capabilityOf(device->getDevModelID())) {
        if (online && !capability->IsSupportTovel) {
            CustomMegBox::waringMessageBox(m_window, tr("提示"), tr("Tovel不支持当前设备的设置!"), tr("确定"));
            return;
        }
        if (!online && !capability->IsSupportOfflineTovel) {
            CustomMegBox::waringMessageBox(m_window, tr("提示"), tr("Tovel不支持当前设备的离线设置!"), tr("确定"));
            return;
        }
    }
    const int count = int(std::count_if(m_devices.cbegin(), m_devices.cend(), [device](const DeviceBaseInfo *d) {
        return d->getCommPortName() == device->getCommPortName();
    }));
    const QString descriptor = traserferDeviceBase(device, count);
    // The plug-in opens in the device's own mode; the window's mode, which
    // decides the drawer's rows, stays as it is.
    m_settingsItem = item;
    m_settingsOnline = online;
    startDeviceBaseOfSender(descriptor);
}

void MainWindowDevices::startDeviceBaseOfSender(const QString &descriptor)
{
    const QString ini = deviceUpdateIniPath();
    SharedIni::createCfgFile(SharedIni::applicationFolder());
    if (!SharedIni::writeIni(ini, QStringLiteral("Device"), descriptor))
        m_window->setStatusBarMsg(tr("写入设备配置失败!"), true);
    const QString library = StartPlugApp::defaultLibraryPath();
    const QStringList arguments = {QStringLiteral("appname"), QStringLiteral("-sender"), descriptor};
    int width = 128;
    int height = 128;
    const DeviceBaseInfo *device = m_settingsItem ? getDeviceInfoByDrawerItem(m_settingsItem) : nullptr;
    if (device && editor()) {
        const QSize size = editor()->deviceScreenSize(*device);
        if (size.isValid()) {
            width = size.width();
            height = size.height();
        }
    }
    if (m_startPlugin)
        m_startPlugin(library, arguments, m_settingsOnline, width, height);
    else if (!StartPlugApp::GetInstance()->StartTovel(library, arguments, m_settingsOnline, width, height, m_window,
                                                      false)
             && !StartPlugApp::GetInstance()->lastError().isEmpty())
        CustomMegBox::waringMessageBox(m_window, tr("提示"), StartPlugApp::GetInstance()->lastError(), tr("确定"));
}

void MainWindowDevices::setHotBackPortInfo()
{
    for (const DeviceBaseInfo *device : qAsConst(m_devices)) {
        const auto relations = m_hotBackup.constFind(device->getCommPortName());
        if (relations == m_hotBackup.cend())
            continue;
        const int entry = drawer()->getItemIndexByDrawerItem(getDrawerItemByDevInfo(device));
        for (int port = 0; port < device->getPortCount(); ++port)
            setHotBackPort(entry, port, false);
        for (const BackInfo &relation : *relations) {
            if (relation.slvComName == device->getCommPortName() && relation.slvDevice == device->getDeviceID())
                setHotBackPort(entry, relation.slvPort, true);
        }
    }
    setFirtPortSeclected(drawer()->getSelectItem(), getFirstPortNotHotBack());
}

void MainWindowDevices::setHotBackPort(int drawerIndex, int portIndex, bool disabled)
{
    const QList<DrawerItem *> items = drawer()->drawerItemList();
    if (drawerIndex < 0 || drawerIndex >= items.size() || !items.at(drawerIndex)->getItem() || portIndex < 0)
        return;
    QWidget *content = items.at(drawerIndex)->getItem();
    if (auto *rows = qobject_cast<DrawerItemContent *>(content)) {
        if (m_online && portIndex < rows->lsRowLineItems().size())
            rows->lsRowLineItems().at(portIndex)->setItemDisabled(disabled);
    } else if (auto *grid = qobject_cast<OfflinePortItemContentFrame *>(content)) {
        if (!m_online && portIndex < grid->lsOfflinePortItems().size())
            grid->lsOfflinePortItems().at(portIndex)->setItemDisabled(disabled);
    }
}

int MainWindowDevices::getFirstPortNotHotBack() const
{
    const QList<DrawerItem *> items = drawer()->drawerItemList();
    const int selected = drawer()->getSelectItem();
    if (selected < 0 || selected >= items.size() || !items.at(selected)->getItem())
        return -1;
    QWidget *content = items.at(selected)->getItem();
    if (auto *rows = qobject_cast<DrawerItemContent *>(content)) {
        const QList<RowLineItem *> list = rows->lsRowLineItems();
        for (int i = 0; m_online && i < list.size(); ++i) {
            if (list.at(i)->getItemIsEnabled())
                return i;
        }
    } else if (auto *grid = qobject_cast<OfflinePortItemContentFrame *>(content)) {
        const QList<OfflinePortItemFrame *> list = grid->lsOfflinePortItems();
        for (int i = 0; !m_online && i < list.size(); ++i) {
            if (list.at(i)->getItemIsEnabled())
                return i;
        }
    }
    return -1;
}

AddOffLineDevicesDialog *MainWindowDevices::lastOfflineDialog() const
{
    return m_offlineDialog;
}
