#include "scenefile.h"

#include "cabinetinfo.h"
#include "commonfunction.h"
#include "devicebaseinfo.h"
#include "serializer.h"

#include <QFile>
#include <QIODevice>
#include <QTemporaryFile>

#include <cmath>
#include <memory>

SceneInfo *createSceneInfo()
{
    return new SceneInfo;
}

CabinetInfo *createCabinetInfo()
{
    return new CabinetInfo;
}

DeviceBaseInfo *createDeviceInfo()
{
    return new DeviceBaseInfo;
}

void SceneFile::Content::clear()
{
    qDeleteAll(cabinets);
    cabinets.clear();
    sceneIndex = -1;
    screenName.clear();
}

namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

bool finite(double value)
{
    return std::isfinite(value);
}

// A record the canvas can place: a real size within the canvas, finite
// numbers and a position near it.
bool plausible(const CabinetInfo *record)
{
    const double limit = 1e6;
    if (record->getWidth() == 0 || record->getHeight() == 0 || record->getWidth() > 30000 || record->getHeight() > 30000)
        return false;
    const double values[] = {record->getRotationAngle(), record->getRotationCenter().x(),
                             record->getRotationCenter().y(), record->getGroupAngle(), record->getGroupCenterX(),
                             record->getGroupCenterY(), record->getGroupPosX(), record->getGroupPosY()};
    for (double v : values) {
        if (!finite(v) || std::abs(v) > limit)
            return false;
    }
    return std::abs(record->getPositionX()) <= limit && std::abs(record->getPositionY()) <= limit
           && std::abs(record->getGroupWidth()) <= limit && std::abs(record->getGroupHeight()) <= limit;
}

} // namespace

bool SceneFile::save(const QString &path, int sceneIndex, const QString &screenName,
                     const QList<const CabinetInfo *> &cabinets, QString *error)
{
    SceneInfo screen;
    screen.ScnenIndex = sceneIndex;
    screen.ScreenName = screenName;
    SerializeToXML writer;
    if (!writer.saveXml(&screen, path, QStringList(), false, true)) {
        setError(error, writer.errorString());
        return false;
    }
    // A plain holder: its children follow the screen record.
    QObject holder;
    for (const CabinetInfo *cabinet : cabinets) {
        auto *copy = new CabinetInfo(*cabinet);
        copy->setParent(&holder);
    }
    if (!writer.appendXml(&holder, path, QStringList(), false, false)) {
        setError(error, writer.errorString());
        return false;
    }
    return true;
}

bool SceneFile::save(QIODevice *device, int sceneIndex, const QString &screenName,
                     const QList<const CabinetInfo *> &cabinets, QString *error)
{
    if (!device || !device->isWritable()) {
        setError(error, QStringLiteral("device not writable"));
        return false;
    }
    QTemporaryFile file;
    if (!file.open()) {
        setError(error, file.errorString());
        return false;
    }
    file.close();
    if (!save(file.fileName(), sceneIndex, screenName, cabinets, error))
        return false;
    QFile written(file.fileName());
    if (!written.open(QIODevice::ReadOnly)) {
        setError(error, written.errorString());
        return false;
    }
    const QByteArray bytes = written.readAll();
    if (device->write(bytes) != bytes.size()) {
        setError(error, device->errorString());
        return false;
    }
    return true;
}

bool SceneFile::load(const QString &path, Content &content, QString *error)
{
    content.clear();
    if (path.isEmpty()) {
        setError(error, QStringLiteral("no path"));
        return false;
    }
    QFile file(path);
    if (file.exists() && file.size() > kMaxFileSize) {
        setError(error, QStringLiteral("file too large"));
        return false;
    }
    const Serializer::ObjectFactory factory{
        {QStringLiteral("SceneInfo"), [] { return static_cast<QObject *>(createSceneInfo()); }},
        {QStringLiteral("CabinetInfo"), [] { return static_cast<QObject *>(createCabinetInfo()); }},
        {QStringLiteral("DeviceBaseInfo"), [] { return static_cast<QObject *>(createDeviceInfo()); }},
    };
    SceneInfo screen;
    SerializeToXML reader;
    if (!reader.loadXml(&screen, path, factory)) {
        setError(error, reader.errorString());
        return false;
    }
    if (screen.ScnenIndex < 0 || screen.ScnenIndex > 255) {
        setError(error, QStringLiteral("no screen index"));
        return false;
    }
    const QList<CabinetInfo *> records = screen.findChildren<CabinetInfo *>(QStringLiteral("CabinetInfo"));
    if (records.size() > kMaxCabinets) {
        setError(error, QStringLiteral("too many cabinets"));
        return false;
    }
    QList<CabinetInfo *> cabinets;
    for (CabinetInfo *record : records) {
        if (record->parent() != &screen || !plausible(record)) {
            qDeleteAll(cabinets);
            setError(error, QStringLiteral("a cabinet record is out of range"));
            return false;
        }
        auto *cabinet = new CabinetInfo(*record);
        const auto devices = record->findChildren<DeviceBaseInfo *>(QStringLiteral("DeviceBaseInfo"),
                                                                    Qt::FindDirectChildrenOnly);
        if (!devices.isEmpty())
            cabinet->setDeviceinfo(devices.first());
        else
            cabinet->setDeviceinfo(std::unique_ptr<DeviceBaseInfo>(createDeviceInfo()).get());
        cabinets.append(cabinet);
    }
    content.sceneIndex = screen.ScnenIndex;
    content.screenName = screen.ScreenName;
    content.cabinets = cabinets;
    return true;
}

bool SceneFile::load(QIODevice *device, Content &content, QString *error)
{
    content.clear();
    if (!device || !device->isReadable()) {
        setError(error, QStringLiteral("device not readable"));
        return false;
    }
    const QByteArray bytes = device->read(kMaxFileSize + 1);
    if (bytes.size() > kMaxFileSize) {
        setError(error, QStringLiteral("file too large"));
        return false;
    }
    QTemporaryFile file;
    if (!file.open() || file.write(bytes) != bytes.size()) {
        setError(error, file.errorString());
        return false;
    }
    file.close();
    return load(file.fileName(), content, error);
}

CabinetInfo *SceneFile::recordForFile(const CabinetInfo &cabinet)
{
    auto *copy = new CabinetInfo(cabinet);
    if (copy->getUnConnectID() == 65535) {
        DeviceBaseInfo *device = copy->getDeviceInfo();
        device->setDeviceID(qint8(-1));
        device->setDevModelID(-1); // takes a name from the capabilities; "NA" below wins
        device->setDeviceName(QStringLiteral("NA"));
        device->setCommPortName(QString());
    }
    const QRectF unrotated = CommonFunction::getCabinetsRectRegionWithoutRotation({copy});
    copy->setPositionX(unrotated.x());
    copy->setPositionY(unrotated.y());
    return copy;
}
