/*
 * Groups cabinets by output port, measures the areas they cover, matches devices to backup
 * relations, frees the containers handed out, and creates or removes folders. The grouping feeds
 * the load figures: the getCabinetGroupByPort overloads share one template, their map goes into
 * getAllPortLoadSizeByCabinet, and that result into getPortLoading. Inner maps and sizes are heap
 * objects the caller must free, while the grouped cabinets stay with their owner. The area methods
 * treat a cabinet's angle differently, so one can't stand in for another.
 */
#include "commonfunction.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "screenconfiglog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

// onCabinet runs once per cabinet, in list order and after the insert, so the overloads can
// collect rotation facts in the same pass.
template <typename OnCabinet>
CabinetGroupByPort group(const QList<CabinetInfo *> &cabinets, OnCabinet onCabinet)
{
    CabinetGroupByPort groups;
    quint16 substitute = 0xFFFF;
    for (CabinetInfo *cabinet : cabinets) {
        const quint8 port = quint8(cabinet->getUnPortID());
        auto it = groups.find(port);
        if (it == groups.end())
            it = groups.insert(port, new QMap<quint16, CabinetInfo *>);
        // Inserting a taken key would replace the earlier cabinet, so a duplicate gets a
        // substitute counted down from 0xFFFF. With two cabinets of chain key 3 on one port, the
        // first keeps 3 and the second gets 65534, which sorts it behind the low keys. The counter
        // runs on across ports.
        quint16 key = cabinet->getUnConnectID();
        if ((*it)->contains(key))
            key = --substitute;
        (*it)->insert(key, cabinet);
        onCabinet(cabinet, port);
    }
    return groups;
}

// An exact test: the smallest angle counts, and so does NaN. getAllPortLoadSizeByCabinet allows a
// tolerance instead, so the two can differ on tiny angles.
bool rotated(double angle)
{
    return angle != 0 || std::isnan(angle);
}

} // namespace

CabinetGroupByPort CommonFunction::getCabinetGroupByPort(const QList<CabinetInfo *> &cabinets)
{
    return group(cabinets, [](CabinetInfo *, quint8) {});
}

CabinetGroupByPort CommonFunction::getCabinetGroupByPort(const QList<CabinetInfo *> &cabinets, bool &anyRotated)
{
    anyRotated = false;
    return group(cabinets, [&](CabinetInfo *c, quint8) { anyRotated = anyRotated || rotated(c->getRotationAngle()); });
}

// rotatedPorts lists each port once, in the order its first rotated cabinet turns up, not in
// ascending order.
CabinetGroupByPort CommonFunction::getCabinetGroupByPort(const QList<CabinetInfo *> &cabinets,
                                                         QList<quint8> &rotatedPorts)
{
    rotatedPorts.clear();
    return group(cabinets, [&](CabinetInfo *c, quint8 port) {
        if (rotated(c->getRotationAngle()) && !rotatedPorts.contains(port))
            rotatedPorts.append(port);
    });
}

// Frees the inner maps but not the cabinets in them. The map comes in by value, so the caller's
// own copy still holds the freed pointers and must not be used afterwards.
void CommonFunction::deleteCabinetGroupByPort(CabinetGroupByPort groups)
{
    for (auto *inner : qAsConst(groups)) {
        inner->clear();
        delete inner;
    }
}

QRectF CommonFunction::getCabinetsRectRegionNormal(const QList<CabinetInfo *> &cabinets)
{
    CabinetBounds bounds;
    for (const CabinetInfo *c : cabinets)
        bounds.add(c);
    return bounds.rect();
}

// Turns each cabinet's position back by its angle about its rotation centre and joins the upright
// rectangles found there. A 100 x 100 cabinet at (100, 0), turned 90 degrees about (50, 50), goes
// back to (0, 0) and so covers 0 to 100 both ways.
QRectF CommonFunction::getCabinetsRectRegionWithoutRotation(const QList<CabinetInfo *> &cabinets)
{
    if (cabinets.isEmpty())
        return QRectF(0, 0, 0, 0);
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    // The first cabinet sets all four bounds. Starting from the zeros would pull the origin into
    // the area of cabinets that lie away from it.
    bool first = true;
    // A screen's cabinets mostly share one angle: its sine and cosine are
    // taken once per run of it, not once per cabinet.
    double angle = 0, cosine = 1, sine = 0;
    bool angleKnown = false;
    for (const CabinetInfo *c : cabinets) {
        const double t = -c->getRotationAngle() * M_PI / 180.0;
        // 0.0 and -0.0 compare equal but have sines of different sign, so the sign is checked too
        // and the result is the same as without the cache. NaN differs from itself and is worked
        // out anew each time.
        if (!angleKnown || t != angle || std::signbit(t) != std::signbit(angle)) {
            angle = t;
            cosine = std::cos(t);
            sine = std::sin(t);
            angleKnown = true;
        }
        const QPointF centre = c->getRotationCenter();
        const double dx = c->getPosX() - centre.x(), dy = c->getPosY() - centre.y();
        // As calculatePositionAfterRotation works it out.
        const QPointF p(centre.x() + dx * cosine - dy * sine, centre.y() + dx * sine + dy * cosine);
        if (first || p.x() + c->getWidth() > maxX)
            maxX = p.x() + c->getWidth();
        if (first || p.y() + c->getHeight() > maxY)
            maxY = p.y() + c->getHeight();
        if (first || p.x() < minX)
            minX = p.x();
        if (first || p.y() < minY)
            minY = p.y();
        first = false;
    }
    return QRectF(minX, minY, maxX - minX, maxY - minY);
}

// The box around the cabinets as they stand rotated. Each turns about its own position, not about
// getRotationCenter: a 100 x 50 cabinet at (0, 0) turned 90 degrees spans x -50 to 0 and y 0 to
// 100. An empty list gives the position (-1, -1), unlike the zero rectangle of
// getCabinetsRectRegionWithoutRotation.
QRectF CommonFunction::getCabinetsRectRegion(const QList<CabinetInfo *> &cabinets)
{
    if (cabinets.isEmpty())
        return QRectF(-1, -1, 0, 0);
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    for (const CabinetInfo *c : cabinets) {
        double a = c->getRotationAngle();
        // Brings the angle into 0 to 360: 450 gives k = 1 and 90, -90 gives k = -1 and 270. The
        // cast cuts towards zero, hence the extra step down for negative angles.
        int k = int(a / 360.0);
        if (a < 0)
            k -= 1;
        a -= 360.0 * k;
        const double r = a * M_PI / 180.0;
        const double x = c->getPosX(), y = c->getPosY(), w = c->getWidth(), h = c->getHeight();
        const QPointF corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        for (const QPointF &corner : corners) {
            QPointF p = corner;
            // The pivot corner stays where it is, so it skips the rotation and keeps its exact
            // coordinates.
            if (corner != QPointF(x, y))
                p = calculatePositionAfterRotation(corner, QPointF(x, y), r);
            if (first || p.x() < minX)
                minX = p.x();
            if (first || p.y() < minY)
                minY = p.y();
            if (first || p.x() > maxX)
                maxX = p.x();
            if (first || p.y() > maxY)
                maxY = p.y();
            first = false;
        }
    }
    return QRectF(minX, minY, maxX - minX, maxY - minY);
}

bool CommonFunction::getZoneNormal(const QList<CabinetInfo *> &cabinets, QPoint &point, QSize &size)
{
    const QRectF rect = getCabinetsRectRegionNormal(cabinets);
    point = QPoint(int(rect.x()), int(rect.y()));
    size = QSize(int(rect.width()), int(rect.height()));
    return true;
}

// The casts cut fractions towards zero rather than rounding, so a width of 99.9 becomes 99. The
// result is true even for an empty list, which gives a zero point and size.
bool CommonFunction::getZone(const QList<CabinetInfo *> &cabinets, QPoint &point, QSize &size)
{
    const QRectF rect = getCabinetsRectRegionWithoutRotation(cabinets);
    point = QPoint(int(rect.x()), int(rect.y()));
    size = QSize(int(rect.width()), int(rect.height()));
    return true;
}

PortLoadMap CommonFunction::getAllPortLoadSizeByCabinet(const CabinetGroupByPort &groups)
{
    PortLoadMap loads;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        // values() follows the keys, so the cabinets come in chain order; the row packing below
        // depends on that order.
        const QList<CabinetInfo *> cabinets = it.value()->values();
        bool isRotated = false;
        for (const CabinetInfo *c : cabinets)
            isRotated = isRotated || std::fabs(c->getRotationAngle()) > 0.00001;
        QSize size;
        if (!isRotated) {
            QPoint point;
            getZone(cabinets, point, size);
        } else {
            // Rotated cabinets are packed into rows by their unrotated sizes. A cabinet that
            // brings the row to 1024 or more opens the next one, and the closed row adds its
            // tallest height. Three of 512 x 256 take a row each: total reaches 512, the open row
            // adds 256, and the load is 1024 x 768.
            int rowWidth = 0, rowHeight = 0, total = 0;
            for (const CabinetInfo *c : cabinets) {
                rowWidth += int(c->getWidth());
                if (rowWidth >= 1024) {
                    rowWidth = int(c->getWidth());
                    total += rowHeight;
                    rowHeight = 0;
                }
                rowHeight = qMax(rowHeight, int(c->getHeight()));
            }
            // The open last row is loaded as well.
            size = total != 0 ? QSize(1024, total + rowHeight) : QSize(rowWidth, rowHeight);
        }
        loads.insert(it.key(), new QSize(size));
    }
    return loads;
}

// Returns the load's area, such as 786432 for 1024 x 768. For a port without an entry it returns 0
// and leaves size as the caller set it.
int CommonFunction::getPortLoading(const PortLoadMap &loads, int port, QSize &size)
{
    const QSize *load = loads.value(quint8(port), nullptr);
    if (!load)
        return 0;
    size = *load;
    return load->width() * load->height();
}

// The angle is in radians: (10, 0) about (0, 0) by a quarter turn gives (0, 10).
// getCabinetsRectRegionWithoutRotation repeats this formula with its cached sine and cosine, so
// change both together.
QPointF CommonFunction::calculatePositionAfterRotation(const QPointF &p, const QPointF &c, double a)
{
    const double dx = p.x() - c.x(), dy = p.y() - c.y();
    return QPointF(c.x() + dx * std::cos(a) - dy * std::sin(a), c.y() + dx * std::sin(a) + dy * std::cos(a));
}

bool CommonFunction::isDeviceSurpportRotation(int modelId)
{
    return modelId == 0x1104;
}

bool CommonFunction::isScannerSurpportRotation(int modelId)
{
    static const QList<int> ids{0x4186, 0x4187, 0x4509, 0x450A, 0x4584, 0x4585};
    return ids.contains(modelId);
}

bool CommonFunction::isScannerSurpportFirmwareRead(int modelId)
{
    // Holds every model of isScannerSurpportRotation and four more, so a true here says nothing
    // about rotation.
    static const QList<int> ids{0x4186, 0x4187, 0x4506, 0x4508, 0x4509, 0x450A, 0x4584, 0x4585, 0x4586, 0x4587};
    return ids.contains(modelId);
}

// Keeps the order of the input; the result points at the same records and owns none.
QList<DeviceBaseInfo *> CommonFunction::getSupportSyncDevice(const QList<DeviceBaseInfo *> &devices)
{
    static const QList<int> ids{0x6101, 0x6102, 0x6104, 0x6105, 0x6106, 0x6107,
                                0x6108, 0x6109, 0x6112, 0x6113, 0x7101};
    QList<DeviceBaseInfo *> result;
    for (DeviceBaseInfo *device : devices) {
        if (ids.contains(device->getDevModelID()))
            result.append(device);
    }
    return result;
}

// The contains() check compares pointers: a card that backs up several ports is listed once, but
// two separate records of one device would both be listed.
QList<DeviceBaseInfo *> CommonFunction::getSlvDeviceList(const QMap<QString, QList<BackInfo *> *> &relations,
                                                         const QList<DeviceBaseInfo *> &devices)
{
    QList<DeviceBaseInfo *> result;
    for (auto it = relations.cbegin(); it != relations.cend(); ++it) {
        if (!it.value())
            continue;
        for (const BackInfo *relation : qAsConst(*it.value())) {
            for (DeviceBaseInfo *device : devices) {
                // The backup card is the one on the relation's link with its index.
                if (device->getCommPortName() == it.key()
                    && quint8(device->getDeviceID()) == quint8(relation->slvDevice) && !result.contains(device))
                    result.append(device);
            }
        }
    }
    return result;
}

// The first matching relation wins. With a relation from port 2 to port 5, a master port of 2
// gives backup port 5. A master port of 255 matches on link and card alone and is passed on as
// 255.
bool CommonFunction::getBackupDeviceInfo(const DeviceBase &master, DeviceBase &backup, const QList<BackInfo *> &relations)
{
    for (const BackInfo *relation : relations) {
        if (relation->mstComName != master.comName || quint8(relation->mstDevice) != master.senderIndex)
            continue;
        quint8 port = 0;
        if (master.portIndex == 255)
            port = 255;
        else if (quint8(relation->mstPort) == master.portIndex)
            port = quint8(relation->slvPort);
        else
            continue;
        backup.comName = relation->slvComName;
        backup.senderIndex = quint8(relation->slvDevice);
        backup.portIndex = port;
        backup.scannerIndex = master.scannerIndex;
        return true;
    }
    return false;
}

// Compares link and index only, not the model as DeviceBaseInfo's operator== does. The signed
// index is read as unsigned, so a record with index -1 matches sender 255.
bool CommonFunction::deviceIsExit(const QList<DeviceBaseInfo *> &devices, const DeviceBase &address)
{
    for (const DeviceBaseInfo *device : devices) {
        if (device->getCommPortName() == address.comName && quint8(device->getDeviceID()) == address.senderIndex)
            return true;
    }
    return false;
}

// Returns copies with an empty guid; the relations passed in keep theirs.
QList<BackInfo> CommonFunction::getDeviceBackupInfo(const QList<BackInfo *> &relations)
{
    QList<BackInfo> result;
    for (const BackInfo *relation : relations) {
        BackInfo copy = *relation;
        copy.guid.clear();
        result.append(copy);
    }
    return result;
}

void CommonFunction::deleteCabinetList(const QList<CabinetInfo *> &cabinets)
{
    // At once: a deferred delete each would post tens of thousands of
    // events, and the event queue keeps the room it grew to.
    qDeleteAll(cabinets);
}

// Frees the cabinets and their lists, not the devices used as keys. The caller's map still holds
// the freed list pointers.
void CommonFunction::deleteCabinetMap(const QMap<DeviceBaseInfo *, QList<CabinetInfo *> *> &cabinets)
{
    for (QList<CabinetInfo *> *list : cabinets) {
        if (!list)
            continue;
        deleteCabinetList(*list);
        delete list;
    }
}

void CommonFunction::deleteAllScreenRectInfo(const QMap<DeviceBaseInfo *, QList<ScreenInfoInDevice *> *> &screens)
{
    for (QList<ScreenInfoInDevice *> *list : screens) {
        if (!list)
            continue;
        qDeleteAll(*list);
        list->clear();
        delete list;
    }
}

// Goes on after a failure to remove as much as it can, and returns false if anything was left. The
// folder itself comes last, since rmdir only takes an empty one.
static bool removeTree(const QString &path)
{
    QDir dir(path);
    bool ok = true;
    // Hidden and system entries must be listed too, or they would stay behind and make rmdir fail.
    // Without NoDotAndDotDot the recursion would enter the folder itself and its parent.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        const QString entryPath = entry.absoluteFilePath();
        // Must come before isDir(), which follows links and would send the recursion into the
        // target folder.
        if (entry.isSymLink()) {
            // Only the link goes; its target is never touched.
            if (!QFile::remove(entryPath)) {
                qCDebug(lcScreenConfig) << "remove file" << entryPath << " failed!";
                ok = false;
            }
        } else if (entry.isDir()) {
            // The call stands before ok so that it runs even when an earlier entry failed.
            ok = removeTree(entryPath) && ok;
        } else {
            // A read-only file can't be removed on Windows until it is made writable. This follows
            // links, so it must stay out of the link branch.
            QFile::setPermissions(entryPath, QFile::WriteOwner | QFile::ReadOwner);
            if (!QFile::remove(entryPath)) {
                qCDebug(lcScreenConfig) << "remove file" << entryPath << " failed!";
                ok = false;
            }
        }
    }
    if (!dir.rmdir(dir.absolutePath())) {
        qCDebug(lcScreenConfig) << "remove dir" << dir.absolutePath() << " failed!";
        ok = false;
    }
    return ok;
}

bool deleteDir(const QString &path)
{
    const QFileInfo info(path);
    // exists() is false for a link whose target is gone, so links are asked for separately. A path
    // with nothing there counts as deleted.
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isSymLink() || !info.isDir())
        return false;
    return removeTree(info.absoluteFilePath());
}

// The parent folder must exist already: mkdir makes a single level and returns false otherwise.
bool createDir(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        return false;
    return QDir().mkdir(path);
}
