// The device connection and redundancy tables picture of the image export.
#include "exportimage.h"

#include "devicebaseinfo.h"
#include "devicelabels.h"
#include "devicerecords.h"
#include "elidingcontrols.h"
#include "uifont.h"

#include <QPainter>

#include <algorithm>

bool ExportImage::paintDeviceTable(const QString &folder)
{
    const QSize size = getHotBackTabalWidth();
    if (!m_pDeviceTable)
        return false;
    const QString name = tr("设备");
    // A picture that cannot be allocated fails before anything is drawn.
    QImage image = allocatePicture(size);
    if (image.isNull())
        return false;

    m_pDeviceTable->setDeviceConnectTableTitle(tr("设备连接及颜色标识表"));
    m_pDeviceTable->setDeviceHotBackUpTableTitle(tr("设备冗余关系表"));
    m_pDeviceTable->setDeviceConnectTableHeaderInfo(m_lsConnectHeader);
    m_pDeviceTable->setDeviceConnectTableColumn(m_lsConnectHeader.size());
    setDeviceConnectTableInfo();
    m_pDeviceTable->setLsDeviceHotBackupHader(m_lsHotBackupHeader);
    m_pDeviceTable->setMapDeviceHotBackupTableInfo(setDeviceHotBackupTableInfo());

    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QPen pen = painter.pen();
    pen.setColor(Qt::black);
    painter.setPen(pen);
    QFont font = UiFont::font();
    font.setPointSize(20);
    painter.setFont(font);

    if (!DrawInfoCurrTable(painter, image, name, 1))
        return false;
    if (!isCustom() || (m_pWatermarkCheckBox->isChecked() && !m_strCompanyName.isEmpty()))
        drawWatermark(painter, m_rectBorder, name);
    m_pDeviceTable->drawDeviceHotBackUpTable(&painter);
    m_pDeviceTable->drawDeviceConnectTable(&painter);
    painter.end();
    return savePicture(image, picturePath(folder, name));
}

void ExportImage::setDeviceConnectTableInfo()
{
    m_lsDeviceConnectInfo.clear();
    for (int i = 0; i < m_lsDeviceInfo.size(); ++i) {
        const DeviceBaseInfo *device = m_lsDeviceInfo.at(i);
        if (!device)
            continue;
        DeviceConnectTableInfo row;
        row.commPortName = device->getCommPortName();
        row.deviceId = int(device->getDeviceID());
        row.modelName = DeviceLabels::modelName(device->getDevModelID());
        if (i < m_lsColorItem.size())
            row.deviceColor = m_lsColorItem.at(i)->color;
        m_lsDeviceConnectInfo << row;
    }
    if (m_pDeviceTable) {
        m_pDeviceTable->setLsDeviceTableContent(m_lsDeviceConnectInfo);
        m_pDeviceTable->setDeviceConnectTableRow(m_lsDeviceConnectInfo.size() + 1);
    }
}

void ExportImage::getComDeviceList()
{
    for (const QList<DeviceBaseInfo *> &devices : qAsConst(m_mapComDevice))
        qDeleteAll(devices);
    m_mapComDevice.clear();
    for (const DeviceBaseInfo *device : qAsConst(m_lsDeviceInfo)) {
        if (!device)
            continue;
        auto *copy = new DeviceBaseInfo;
        copy->setDevModelID(device->getDevModelID());
        copy->setCommPortName(device->getCommPortName());
        copy->setDeviceID(device->getDeviceID());
        copy->setHasChildPort(device->isHasChildPort());
        copy->setPortCount(device->getPortCount());
        copy->setDeviceName(device->getDeviceName());
        m_mapComDevice[device->getCommPortName()] << copy;
    }
}

QMap<QString, QList<DeviceHotBackupTableInfo>> ExportImage::setDeviceHotBackupTableInfo()
{
    getComDeviceList();
    QMap<QString, QList<DeviceHotBackupTableInfo>> result;
    for (auto it = m_mapBackInfo.cbegin(); it != m_mapBackInfo.cend(); ++it) {
        const QList<BackInfo *> relations = it.value() ? *it.value() : QList<BackInfo *>();
        QList<DeviceHotBackupTableInfo> rows;
        for (const DeviceBaseInfo *device : m_mapComDevice.value(it.key())) {
            DeviceHotBackupTableInfo row;
            row.commPortName = it.key();
            row.deviceId = int(device->getDeviceID());
            row.modelName = DeviceLabels::modelName(device->getDevModelID());
            row.portCount = int(device->getPortCount());
            for (int q = 0; q < row.portCount; ++q) {
                QString label;
                for (const BackInfo *relation : relations) {
                    if (!relation)
                        continue;
                    const QString main = QString::number(int(relation->mstDevice) + 1) + QLatin1Char('-')
                        + QString::number(int(relation->mstPort) + 1);
                    if (int(relation->mstPort) == q && int(relation->mstDevice) == row.deviceId)
                        label = main;
                    if (int(relation->slvPort) == q && int(relation->slvDevice) == row.deviceId)
                        label = main + QLatin1Char('B');
                }
                if (!label.isEmpty())
                    row.portRelations.insert(q, label);
            }
            rows << row;
        }
        if (!rows.isEmpty())
            result.insert(it.key(), rows);
    }
    return result;
}

QSize ExportImage::getHotBackTabalWidth()
{
    int ports = 0;
    for (const DeviceBaseInfo *device : qAsConst(m_lsDeviceInfo)) {
        if (device)
            ports = std::max(ports, int(device->getPortCount()));
    }
    return QSize(160 * ports + 1100, 160 * m_lsDeviceInfo.size() + 1000);
}
