/*
 * Converts cabinets to flat property records and back, and uses those records to write and read
 * one screen as an XML scene file. Saving runs from the cabinet through fromCabinet and fromDevice
 * to the serializer, in two passes: the screen record first, then the cabinets appended to it.
 * Loading goes the other way and checks each cabinet twice, with fitsFields before values are
 * narrowed and with plausible once the cabinet is built; cabinets reach the caller's Content only
 * when all have passed. The QIODevice overloads go through a temporary file and reuse the path
 * versions.
 */
#include "scenefile.h"
#include "scenerecords.h"

#include "cabinetinfo.h"
#include "commonfunction.h"
#include "devicebaseinfo.h"
#include "serializer.h"

#include <QFile>
#include <QIODevice>
#include <QTemporaryFile>

#include <cmath>
#include <memory>
#include <safefile.h>

// The record belongs to parent. For a cabinet that parent is its cabinet record, and being a
// direct child is how toCabinet finds it again.
SceneDeviceRecord *SceneDeviceRecord::fromDevice(const DeviceBaseInfo &device, QObject *parent)
{
    auto *r = new SceneDeviceRecord(parent);
    r->PortName = device.getCommPortName();
    r->DeviceID = device.getDeviceID();
    r->HasChildPort = device.isHasChildPort();
    r->PortCount = device.getPortCount();
    r->DeviceName = device.getDeviceName();
    r->DeviceType = device.getDevModelID();
    r->ConnectCount = device.getDevConnectCount();
    // Read by property name; a missing or non-numeric property gives 0.
    r->OnlineState = device.property("OnlineState").toInt();
    r->Enabled8BitLoad = device.getIsEnabled8BitLoad();
    return r;
}

void SceneDeviceRecord::toDevice(DeviceBaseInfo *device) const
{
    device->setCommPortName(PortName);
    // The casts cut silently: a DeviceID of 200 would arrive as -56 and a PortCount of 256 as 0.
    // load rules such values out with fitsFields before it gets here.
    device->setDeviceID(qint8(DeviceID));
    device->setHasChildPort(HasChildPort);
    device->setPortCount(quint8(PortCount));
    // The stored name wins over the one the model would give.
    device->setProperty("DeviceType", DeviceType);
    device->setDeviceName(DeviceName);
    device->setDevConnectCount(quint8(ConnectCount));
    device->setProperty("OnlineState", OnlineState);
    device->setIsEnabled8BitLoad(Enabled8BitLoad);
}

SceneCabinetRecord *SceneCabinetRecord::fromCabinet(const CabinetInfo &c, QObject *parent)
{
    auto *r = new SceneCabinetRecord(parent);
    r->Port = c.getUnPortID();
    r->Connect = c.getUnConnectID();
    r->PixelPitch = c.getPixelPitch();
    r->Angle = c.getRotationAngle();
    r->GroupAngle = c.getGroupAngle();
    // The record holds whole numbers, and the conversion to int drops a fraction instead of
    // rounding: 99.9999 would be stored as 99. Cabinets prepared by recordForFile are already
    // rounded to 100.
    r->ScenePosX = c.getPositionX();
    r->ScenePosY = c.getPositionY();
    r->Width = c.getWidth();
    r->Height = c.getHeight();
    r->Catalog = c.getCatalogID();
    r->GroupID = c.getGroupID();
    r->Factory = c.getFactory();
    r->Name = c.getCabinetName();
    r->FilePath = c.getStrFilePath();
    r->Uuid = c.getStrUuid();
    r->OffsetX = c.getOffsetX();
    r->OffsetY = c.getOffsetY();
    r->ScreenOffsetX = c.getScreenOffsetX();
    r->ScreenOffsetY = c.getScreenOffsetY();
    // Narrowed to float, so about seven significant digits survive a save.
    r->RotationCenterX = float(c.getRotationCenter().x());
    r->RotationCenterY = float(c.getRotationCenter().y());
    r->GroupName = c.getGroupName();
    r->GroupColor = c.getGroupColor();
    r->GroupCenterX = c.getGroupCenterX();
    r->GroupCenterY = c.getGroupCenterY();
    r->GroupX = c.getGroupPosX();
    r->GroupY = c.getGroupPosY();
    r->GroupWidth = c.getGroupWidth();
    r->GroupHeihgt = c.getGroupHeight();
    r->cabinetsize = float(c.getCabinetsize());
    r->cabinetHsize = float(c.getCabinetHsize());
    r->cabinetweight = float(c.getCabinetweight());
    r->cabinetpower = int(c.getCabinetpower());
    r->cabinetPointspace = float(c.getCabinetPointspace());
    r->SCreenName = c.getScreenName();
    r->CabinetConfigPath = c.getCabinetConfigPath();
    r->cabinetVoltage = c.getCabinetVoltage();
    // The return value is not needed, because r owns the new record as its child. getDeviceInfo()
    // is dereferenced, so the cabinet must have a device object, even when it is unconnected.
    SceneDeviceRecord::fromDevice(*c.getDeviceInfo(), r);
    return r;
}

// The caller owns the returned cabinet. Nothing is checked here, so values read from a file must
// pass fitsFields first: a Connect of 70000 would otherwise wrap to 4464, a valid-looking index.
CabinetInfo *SceneCabinetRecord::toCabinet() const
{
    auto *c = new CabinetInfo;
    c->setUnPortID(qint8(Port));
    c->setUnConnectID(quint16(Connect));
    c->setPixelPitch(PixelPitch);
    c->setRotationAngle(float(Angle));
    c->setGroupAngle(GroupAngle);
    c->setPositionX(double(ScenePosX));
    c->setPositionY(double(ScenePosY));
    c->setWidth(Width);
    c->setHeight(Height);
    c->setCatalogID(quint16(Catalog));
    c->setGroupID(GroupID);
    c->setFactory(Factory);
    c->setCabinetName(Name);
    c->setStrFilePath(FilePath);
    c->setStrUuid(Uuid);
    c->setOffsetX(OffsetX);
    c->setOffsetY(OffsetY);
    c->setScreenOffsetX(ScreenOffsetX);
    c->setScreenOffsetY(ScreenOffsetY);
    c->setRotationCenter(RotationCenterX, RotationCenterY);
    c->setGroupName(GroupName);
    c->setGroupColor(GroupColor);
    c->setGroupCenterX(GroupCenterX);
    c->setGroupCenterY(GroupCenterY);
    c->setGroupPosX(GroupX);
    c->setGroupPosY(GroupY);
    c->setGroupWidth(GroupWidth);
    c->setGroupHeight(GroupHeihgt);
    c->setCabinetsize(CabinetMeasure(cabinetsize));
    c->setCabinetHsize(CabinetMeasure(cabinetHsize));
    c->setCabinetweight(CabinetMeasure(cabinetweight));
    c->setCabinetpower(CabinetPower(cabinetpower));
    c->setCabinetPointspace(CabinetMeasure(cabinetPointspace));
    c->setScreenName(SCreenName);
    c->setCabinetConfigPath(CabinetConfigPath);
    c->setCabinetVoltage(cabinetVoltage);
    // Only direct children count, and if there are several the first one is used.
    const auto devices = findChildren<SceneDeviceRecord *>(QString(), Qt::FindDirectChildrenOnly);
    if (!devices.isEmpty()) {
        devices.first()->toDevice(c->getDeviceInfo());
    } else {
        DeviceBaseInfo none;
        c->setDeviceinfo(&none);
    }
    return c;
}

void SceneFile::Content::clear()
{
    // qDeleteAll frees the objects but leaves their pointers in the list; without the clear()
    // after it, the destructor would free them a second time. Pointers a caller kept from this
    // list are invalid from here on.
    qDeleteAll(cabinets);
    cabinets.clear();
    sceneIndex = -1;
    screenName.clear();
    uuid = QUuid();
}

namespace {

// The error string is optional. Nothing is written on success, so callers must go by the return
// value and not by the text, which may be left from an earlier call.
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
        // The finite test is needed on its own: a nan compares false with everything, so the limit
        // alone would let it through.
        if (!finite(v) || std::abs(v) > limit)
            return false;
    }
    // These four come from int fields of the record, so they cannot be nan and only their range
    // matters.
    return std::abs(record->getPositionX()) <= limit && std::abs(record->getPositionY()) <= limit
           && std::abs(record->getGroupWidth()) <= limit && std::abs(record->getGroupHeight()) <= limit;
}

// The stored values fit the fields they are narrowed into: an index never
// wraps onto another device or port, and no measure is lost to nan or inf.
bool fitsFields(const SceneCabinetRecord *record)
{
    // Ports and device indexes are kept in 8 signed bits.
    auto index = [](int v) { return v >= -128 && v <= 127; };
    // Connect may be 65535 itself, since that value marks an unconnected cabinet.
    if (!index(record->Port) || record->Connect > 65535 || record->Catalog > 65535)
        return false;
    const float measures[] = {record->PixelPitch, record->cabinetsize, record->cabinetHsize, record->cabinetweight,
                              record->cabinetPointspace};
    for (float v : measures) {
        if (!std::isfinite(v))
            return false;
    }
    // Every direct device child is checked, though toCabinet uses only the first. A cabinet
    // without one passes.
    const auto devices = record->findChildren<SceneDeviceRecord *>(QString(), Qt::FindDirectChildrenOnly);
    for (const SceneDeviceRecord *device : devices) {
        if (!index(device->DeviceID) || device->PortCount > 255 || device->ConnectCount > 255
            || !index(device->OnlineState))
            return false;
    }
    return true;
}

} // namespace

bool SceneFile::save(const QString &path, int sceneIndex, const QString &screenName, const QUuid &uuid,
                     const QList<const CabinetInfo *> &cabinets, QString *error)
{
    SceneInfo screen;
    // Not checked here, but load accepts only 0 to 255, so a scene saved with another index cannot
    // be read back.
    screen.ScnenIndex = sceneIndex;
    screen.ScreenName = screenName;
    // A null id also has a text form, which would look like a real one in the file, so the field
    // is left at its default.
    if (!uuid.isNull())
        screen.Uuid = uuid.toString();
    SerializeToXML writer;
    // Scene files are put together in a project's working folder and then
    // packed: the archive is what must reach the disk.
    writer.setSafeWrites(false);
    // This pass has to come first, because the second one appends to the file it writes. If the
    // second fails, the file is not removed, so after false the caller must not take it for a
    // complete scene.
    if (!writer.saveXml(&screen, path, QStringList(), false, true)) {
        setError(error, writer.errorString());
        return false;
    }
    // A plain holder: its children follow the screen record.
    QObject holder;
    // The holder owns the records and frees them when it goes out of scope, on the failure path
    // too. The cabinet pointers must not be null.
    for (const CabinetInfo *cabinet : cabinets)
        SceneCabinetRecord::fromCabinet(*cabinet, &holder);
    if (!writer.appendXml(&holder, path, QStringList(), false, false)) {
        setError(error, writer.errorString());
        return false;
    }
    return true;
}

bool SceneFile::save(QIODevice *device, int sceneIndex, const QString &screenName, const QUuid &uuid,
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
    // Closing keeps the file and its name, so the path version can open it itself. QTemporaryFile
    // removes it when this method returns.
    file.close();
    if (!save(file.fileName(), sceneIndex, screenName, uuid, cabinets, error))
        return false;
    QFile written;
    if (!SafeFile::openForReading(&written, file.fileName(), kMaxFileSize)) {
        setError(error, written.errorString());
        return false;
    }
    const QByteArray bytes = written.readAll();
    // A short write counts as a failure, as does -1. Part of the scene may already have reached
    // the device by then.
    if (device->write(bytes) != bytes.size()) {
        setError(error, device->errorString());
        return false;
    }
    return true;
}

bool SceneFile::load(const QString &path, Content &content, QString *error)
{
    // Cleared before any check, so a failed load never leaves the cabinets of an earlier one
    // behind.
    content.clear();
    if (path.isEmpty()) {
        setError(error, QStringLiteral("no path"));
        return false;
    }
    QFile file(path);
    // A file of exactly 268435456 bytes still passes. A missing file passes too and is left to
    // loadXml, whose error is then reported.
    if (file.exists() && file.size() > kMaxFileSize) {
        setError(error, QStringLiteral("file too large"));
        return false;
    }
    // The keys for cabinets and devices match the SerializerKey of the record classes and must
    // change with them. The casts give both lambdas the same QObject pointer return type.
    const Serializer::ObjectFactory factory{
        {QStringLiteral("SceneInfo"), &createSceneInfo},
        {QStringLiteral("CabinetInfo"), [] { return static_cast<QObject *>(new SceneCabinetRecord); }},
        {QStringLiteral("DeviceBaseInfo"), [] { return static_cast<QObject *>(new SceneDeviceRecord); }},
    };
    // The loaded records hang below this local object and are freed with it on every return; the
    // cabinets built from them are separate objects.
    SceneInfo screen;
    SerializeToXML reader;
    if (!reader.loadXml(&screen, path, factory)) {
        setError(error, reader.errorString());
        return false;
    }
    if (screen.ScnenIndex < 0 || screen.ScnenIndex > 255) {
        // A screen record without a screen still names it.
        if (screen.ScnenIndex == -1)
            content.screenName = screen.ScreenName;
        setError(error, QStringLiteral("no screen index"));
        return false;
    }
    // This search goes through all levels, so a nested cabinet record is found as well and refused
    // by the parent check below instead of being silently passed over.
    const QList<SceneCabinetRecord *> records =
        screen.findChildren<SceneCabinetRecord *>(QStringLiteral("CabinetInfo"));
    if (records.size() > kMaxCabinets) {
        setError(error, QStringLiteral("too many cabinets"));
        return false;
    }
    // Kept apart from content until all records have passed; each early return therefore has to
    // free what was collected so far.
    QList<CabinetInfo *> cabinets;
    for (const SceneCabinetRecord *record : records) {
        if (record->parent() != &screen) {
            qDeleteAll(cabinets);
            setError(error, QStringLiteral("a cabinet record is out of place"));
            return false;
        }
        // Must come before toCabinet: once narrowed, a Port of 200 is -56 and can no longer be
        // told from a real one.
        if (!fitsFields(record)) {
            qDeleteAll(cabinets);
            setError(error, QStringLiteral("a cabinet record does not fit its fields"));
            return false;
        }
        CabinetInfo *cabinet = record->toCabinet();
        if (!plausible(cabinet)) {
            // This cabinet is not in the list yet, so qDeleteAll would miss it.
            delete cabinet;
            qDeleteAll(cabinets);
            setError(error, QStringLiteral("a cabinet record is out of range"));
            return false;
        }
        cabinets.append(cabinet);
    }
    content.sceneIndex = screen.ScnenIndex;
    content.screenName = screen.ScreenName;
    // Unreadable text gives a null id and does not make the load fail.
    content.uuid = QUuid::fromString(screen.Uuid.trimmed());
    // Ownership passes to content here; the local list holds the same pointers and must not free
    // them.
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
    const QByteArray bytes = SafeFile::readAtMost(device, kMaxFileSize);
    if (bytes.size() > kMaxFileSize) {
        setError(error, QStringLiteral("file too large"));
        return false;
    }
    QTemporaryFile file;
    if (!file.open() || file.write(bytes) != bytes.size()) {
        setError(error, file.errorString());
        return false;
    }
    // Closing flushes buffered bytes, so the path version reads the whole scene when it opens the
    // file by name. The temporary file lives until that call has returned.
    file.close();
    return load(file.fileName(), content, error);
}

// The caller owns the copy, and the original cabinet stays unchanged.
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
    // Rounded: turning back by the angle leaves 99.9999 for a corner at 100.
    const QRectF unrotated = CommonFunction::getCabinetsRectRegionWithoutRotation({copy});
    // Both coordinates come from one rectangle taken before the copy is moved, so the first call
    // cannot affect the second.
    copy->setPositionX(double(qRound(unrotated.x())));
    copy->setPositionY(double(qRound(unrotated.y())));
    return copy;
}
