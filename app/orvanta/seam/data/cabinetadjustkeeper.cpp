/*
 * Keeps pixel rectangles with brightness factors for each cabinet and merges new rectangles into
 * them in three ways: by multiplying the factors of equal rectangles, by splitting at an overlap,
 * or by overwriting an area. Two stores map the text from seamCabinetKey to one keeper per
 * cabinet. Adding the first keeper for a key stores the caller's object itself and later ones
 * merge into it, whereas a write for a new key stores a copy parented to the store. Before
 * sending, saved keepers are copied and joined with the current ones, so the saved factors stay as
 * they were.
 */
#include "cabinetadjustkeeper.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"

#include <QSet>

namespace {

// QRect corners are inclusive, so a right edge of -1 beside a left edge of 0 means no pixels.
// isValidArea rejects this value, which is how callers of intersectRect detect that there is no
// overlap.
QRect emptyRect()
{
    return QRect(QPoint(0, 0), QPoint(-1, -1));
}

// Equal edges are valid: left 5 and right 5 is one column of pixels.
bool isValidArea(const QRect &r)
{
    return r.right() >= r.left() && r.bottom() >= r.top();
}

} // namespace

AdjustRectInfo::AdjustRectInfo() = default;

AdjustRectInfo::AdjustRectInfo(const QRect &area, float value) : m_adjustValue(value)
{
    setArea(area);
}

// A QObject cannot be copied, so the base starts afresh without a parent and only the fields are
// taken over. Whoever makes the copy must free it or hand it to a keeper.
AdjustRectInfo::AdjustRectInfo(const AdjustRectInfo &other) : QObject(nullptr)
{
    *this = other;
}

AdjustRectInfo &AdjustRectInfo::operator=(const AdjustRectInfo &other)
{
    if (&other == this)
        return *this;
    m_x = other.m_x;
    m_y = other.m_y;
    m_width = other.m_width;
    m_height = other.m_height;
    m_rect = other.m_rect;
    m_adjustValue = other.m_adjustValue;
    m_isUsed = other.m_isUsed;
    m_seamInfoStr = other.m_seamInfoStr;
    m_isReCalCul = other.m_isReCalCul;
    return *this;
}

// Keeps both forms in step. The +1 counts both inclusive edges: left 4 and right 7 give a width of
// 4. The setters for X and Width do not touch m_rect, so merging, which goes by getRect, still
// sees the area set here.
void AdjustRectInfo::setArea(const QRect &area)
{
    m_rect = area;
    m_x = area.left();
    m_y = area.top();
    m_width = area.right() - area.left() + 1;
    m_height = area.bottom() - area.top() + 1;
}

CabinetAdjustKeeper::CabinetAdjustKeeper() : m_cabinet(new CabinetInfo) {}

// The cabinet record is copied, so the caller keeps its own. With a null cabinet the keeper holds
// a default record, and m_cabinet is never null after construction.
CabinetAdjustKeeper::CabinetAdjustKeeper(CabinetInfo *cabinet, QObject *parent)
    : QObject(parent), m_cabinet(new CabinetInfo)
{
    if (cabinet)
        *m_cabinet = *cabinet;
}

CabinetAdjustKeeper::CabinetAdjustKeeper(const CabinetAdjustKeeper &other)
    : QObject(nullptr), m_cabinet(new CabinetInfo)
{
    *m_cabinet = *other.m_cabinet;
    for (const AdjustRectInfo *r : other.m_rects)
        m_rects.append(new AdjustRectInfo(*r));
}

// Runs before the QObject base destroys its children. Rectangles and record that
// prepareForSerialization made children leave the parent's list when deleted here, so they are not
// freed twice.
CabinetAdjustKeeper::~CabinetAdjustKeeper()
{
    clearRects();
    delete m_cabinet;
}

void CabinetAdjustKeeper::clearRects()
{
    const QList<AdjustRectInfo *> rects = m_rects;
    m_rects.clear();
    qDeleteAll(rects);
}

CabinetAdjustKeeper &CabinetAdjustKeeper::operator=(const CabinetAdjustKeeper &other)
{
    // Assigning a keeper to itself would otherwise delete the rectangles it is about to copy.
    if (&other == this)
        return *this;
    clearRects();
    for (const AdjustRectInfo *r : other.m_rects)
        m_rects.append(new AdjustRectInfo(*r));
    *m_cabinet = *other.m_cabinet;
    return *this;
}

CabinetAdjustKeeper &CabinetAdjustKeeper::operator+=(const CabinetAdjustKeeper &other)
{
    // Without this check each rectangle would match itself and have its factor squared, for
    // example 1.5 becoming 2.25.
    if (&other == this)
        return *this;
    for (const AdjustRectInfo *r : other.m_rects) {
        auto *copy = new AdjustRectInfo(*r);
        // A false return means an equal rectangle absorbed the factor, so the copy still belongs
        // to this loop and is freed here.
        if (!addAdjustRegion(copy))
            delete copy;
    }
    return *this;
}

void CabinetAdjustKeeper::setCabInf(CabinetInfo *cabinet)
{
    if (cabinet && cabinet != m_cabinet)
        *m_cabinet = *cabinet;
}

// Appends the pointers as they are, without looking for equal or overlapping rectangles. The
// keeper deletes them later, so the caller must not.
void CabinetAdjustKeeper::addAdjustReionList(const QList<AdjustRectInfo *> &rects)
{
    m_rects.append(rects);
}

bool CabinetAdjustKeeper::addAdjustRegion(AdjustRectInfo *rect)
{
    if (!rect)
        return false;
    for (AdjustRectInfo *e : qAsConst(m_rects)) {
        // Only an identical area is merged. A rectangle that merely overlaps is appended beside
        // the old one, and both keep their factors.
        if (e->getRect() == rect->getRect()) {
            e->setAdjustValue(e->getAdjustValue() * rect->getAdjustValue());
            return false;
        }
    }
    m_rects.append(rect);
    return true;
}

bool CabinetAdjustKeeper::splitAdjustRegion(AdjustRectInfo *rect)
{
    if (!rect)
        return false;
    const QList<AdjustRectInfo *> snapshot = m_rects;
    for (AdjustRectInfo *e : snapshot) {
        if (e->getRect() == rect->getRect()) {
            e->setAdjustValue(e->getAdjustValue() * rect->getAdjustValue());
            return false;
        }
        const QRect common = intersectRect(e->getRect(), rect->getRect());
        if (!isValidArea(common))
            continue;
        // The shared area takes the product of both factors: 1.5 held and 2.0 added give 3.0. The
        // parts outside it go in as separate rectangles with the factor they had.
        m_rects.append(new AdjustRectInfo(common, e->getAdjustValue() * rect->getAdjustValue()));
        for (const QRect &piece : splitRectByRect(e->getRect(), common))
            if (isValidArea(piece))
                m_rects.append(new AdjustRectInfo(piece, e->getAdjustValue()));
        // e can go only now, because its area and factor were still read for the pieces above.
        m_rects.removeOne(e);
        delete e;
        for (const QRect &piece : splitRectByRect(rect->getRect(), common))
            if (isValidArea(piece))
                m_rects.append(new AdjustRectInfo(piece, rect->getAdjustValue()));
        // The factor of rect now lives in newly made rectangles, so rect itself was not taken and
        // stays with the caller to free.
        return false;
    }
    m_rects.append(rect);
    return true;
}

void CabinetAdjustKeeper::addCabinetAdjustKeeperBySplit(const CabinetAdjustKeeper &other)
{
    const QList<AdjustRectInfo *> rects = other.m_rects;
    for (const AdjustRectInfo *r : rects) {
        auto *copy = new AdjustRectInfo(*r);
        if (!splitAdjustRegion(copy))
            delete copy;
    }
}

// Rebuilds the list so that no held rectangle overlaps the new area. With columns and rows 0 to 9
// held at 1.5 and an area of 4 to 5 both ways at 2.0, the left and right pieces have 40 pixels
// each, those above and below 8 each, and the area 4, which makes the original 100. Writing the
// same area again replaces the factor and does not multiply it. An invalid area changes nothing.
void CabinetAdjustKeeper::setAdjustRegion(const AdjustRectInfo &rect)
{
    const QRect area = rect.getRect();
    if (!isValidArea(area))
        return;
    QList<AdjustRectInfo *> kept;
    const QList<AdjustRectInfo *> held = m_rects;
    for (AdjustRectInfo *e : held) {
        const QRect old = e->getRect();
        const QRect common = intersectRect(old, area);
        if (!isValidArea(common)) {
            kept.append(e);
            continue;
        }
        // The parts of e around the common area, without overlaps: full
        // height left and right of it, its own width above and below.
        const QRect pieces[] = {
            QRect(QPoint(old.left(), old.top()), QPoint(common.left() - 1, old.bottom())),
            QRect(QPoint(common.right() + 1, old.top()), QPoint(old.right(), old.bottom())),
            QRect(QPoint(common.left(), old.top()), QPoint(common.right(), common.top() - 1)),
            QRect(QPoint(common.left(), common.bottom() + 1), QPoint(common.right(), old.bottom()))};
        // Where the common area touches an edge of e, the piece on that side comes out empty and
        // is dropped. If it covers e entirely, nothing of e remains.
        for (const QRect &piece : pieces)
            if (isValidArea(piece))
                kept.append(new AdjustRectInfo(piece, e->getAdjustValue()));
        delete e;
    }
    kept.append(new AdjustRectInfo(area, rect.getAdjustValue()));
    m_rects = kept;
}

void CabinetAdjustKeeper::setAdjustRegions(const CabinetAdjustKeeper &other)
{
    // setAdjustRegion deletes the rectangles it overlaps before it reads the new factor, so a
    // keeper must not be written onto itself.
    if (&other == this)
        return;
    const QList<AdjustRectInfo *> rects = other.m_rects;
    // Applied in list order, so where rectangles of other overlap one another, the later one
    // decides the factor.
    for (const AdjustRectInfo *r : rects)
        setAdjustRegion(*r);
}

// Edges are inclusive, so rectangles that share one column do overlap: columns 0 to 5 and 5 to 9
// give column 5, while 0 to 4 and 5 to 9 give the empty rectangle.
QRect CabinetAdjustKeeper::intersectRect(const QRect &a, const QRect &b) const
{
    if (a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom())
        return QRect(QPoint(qMax(a.left(), b.left()), qMax(a.top(), b.top())),
                     QPoint(qMin(a.right(), b.right()), qMin(a.bottom(), b.bottom())));
    return emptyRect();
}

QList<QRect> CabinetAdjustKeeper::splitRectByRect(const QRect &outer, const QRect &inner) const
{
    QList<QRect> pieces;
    // Touching edges count as contained, so an inner rectangle equal to outer passes this test and
    // then yields no pieces.
    if (!outer.contains(inner, false))
        return pieces;
    if (inner.left() > outer.left())
        pieces.append(QRect(QPoint(outer.left(), outer.top()), QPoint(inner.left() - 1, outer.bottom())));
    if (inner.top() > outer.top())
        pieces.append(QRect(QPoint(outer.left(), outer.top()), QPoint(outer.right(), inner.top() - 1)));
    if (inner.right() < outer.right())
        pieces.append(QRect(QPoint(inner.right() + 1, outer.top()), QPoint(outer.right(), outer.bottom())));
    if (inner.bottom() < outer.bottom())
        pieces.append(QRect(QPoint(outer.left(), inner.bottom() + 1), QPoint(outer.right(), outer.bottom())));
    return pieces;
}

// Makes the record and the current rectangles QObject children of the keeper, so they can be
// reached through its children. Rectangles added afterwards have no parent until this is called
// again.
void CabinetAdjustKeeper::prepareForSerialization()
{
    m_cabinet->setParent(this);
    for (AdjustRectInfo *r : qAsConst(m_rects))
        r->setParent(this);
}

QString seamCabinetKey(const CabinetInfo &cabinet)
{
    const DeviceBaseInfo *device = cabinet.getDeviceInfo();
    const QString port = device ? device->getCommPortName() : QString();
    // The index wraps into the signed 8-bit range, so 255 becomes -1, the same number a cabinet
    // without a device gets. The port name at the front, empty without a device, also takes part
    // in the key.
    const int deviceIndex = device ? int(qint8(device->getDeviceID())) : -1;
    return QStringLiteral("%1-%2-%3-%4")
        .arg(port)
        .arg(deviceIndex)
        .arg(int(qint8(cabinet.getUnPortID())))
        .arg(uint(quint16(cabinet.getUnConnectID())));
}

SeamAdjustDataSentModel::SeamAdjustDataSentModel(const QList<CabinetAdjustKeeper *> &keepers, QObject *parent)
    : QObject(parent)
{
    for (CabinetAdjustKeeper *keeper : keepers)
        addCabinetAdjustInfo(keeper);
}

SeamAdjustDataSentModel::~SeamAdjustDataSentModel() = default;

// The first keeper for a key is stored by pointer, so it must outlive its use here, and later
// keepers with that key multiply their factors into that same object.
void SeamAdjustDataSentModel::addCabinetAdjustInfo(CabinetAdjustKeeper *keeper)
{
    if (!keeper || !keeper->getCabinetInf())
        return;
    const QString key = seamCabinetKey(*keeper->getCabinetInf());
    CabinetAdjustKeeper *entry = m_keepers.value(key);
    if (!entry)
        m_keepers.insert(key, keeper);
    else
        *entry += *keeper;
}

namespace {

void writeInto(QMap<QString, CabinetAdjustKeeper *> &keepers, QObject *store, const CabinetAdjustKeeper &keeper)
{
    if (!keeper.getCabinetInf())
        return;
    const QString key = seamCabinetKey(*keeper.getCabinetInf());
    if (CabinetAdjustKeeper *entry = keepers.value(key)) {
        entry->setAdjustRegions(keeper);
        return;
    }
    // The parent makes the store free this copy. Filling it through setAdjustRegions rather than
    // the copy constructor also resolves overlaps within keeper itself.
    auto *copy = new CabinetAdjustKeeper(keeper.getCabinetInf(), store);
    copy->setAdjustRegions(keeper);
    keepers.insert(key, copy);
}

// Takes out the map entry without deleting the keeper; a copy made by writeInto stays a child of
// its store until the store is destroyed. An empty erased function removes nothing.
void forgetIn(QMap<QString, CabinetAdjustKeeper *> &keepers, const std::function<bool(const CabinetInfo &)> &erased)
{
    for (auto it = keepers.begin(); it != keepers.end();) {
        const CabinetAdjustKeeper *keeper = it.value();
        if (keeper && keeper->getCabinetInf() && erased && erased(*keeper->getCabinetInf()))
            it = keepers.erase(it);
        else
            ++it;
    }
}

} // namespace

void SeamAdjustDataSentModel::writeCabinetAdjustInfo(const CabinetAdjustKeeper &keeper)
{
    writeInto(m_keepers, this, keeper);
}

void SeamAdjustDataSentModel::forgetCabinets(const std::function<bool(const CabinetInfo &)> &erased)
{
    forgetIn(m_keepers, erased);
}

void SeamAdjustHWDataSaveModel::writeCabinetAdjustInfo(const CabinetAdjustKeeper &keeper)
{
    writeInto(m_keepers, this, keeper);
}

void SeamAdjustHWDataSaveModel::forgetCabinets(const std::function<bool(const CabinetInfo &)> &erased)
{
    forgetIn(m_keepers, erased);
}

SeamAdjustHWDataSaveModel::SeamAdjustHWDataSaveModel(const QList<CabinetAdjustKeeper *> &keepers, QObject *parent)
    : QObject(parent)
{
    for (CabinetAdjustKeeper *keeper : keepers)
        addCabinetAdjustInfo(keeper);
}

SeamAdjustHWDataSaveModel::~SeamAdjustHWDataSaveModel()
{
    // Only empties the map. Keepers that writeInto created are freed afterwards by the QObject
    // base as children, and those passed in stay with their owner.
    clearCabinetAdjustList();
}

void SeamAdjustHWDataSaveModel::addCabinetAdjustInfo(CabinetAdjustKeeper *keeper)
{
    if (!keeper || !keeper->getCabinetInf())
        return;
    const QString key = seamCabinetKey(*keeper->getCabinetInf());
    CabinetAdjustKeeper *entry = m_keepers.value(key);
    if (!entry)
        m_keepers.insert(key, keeper);
    else
        entry->addCabinetAdjustKeeperBySplit(*keeper);
}

namespace {
// Copies of the saved keepers of the cabinets in `cur`, each of `cur`
// joined with its cabinet's saved one by `join` (or taken as it is).
template <typename Join>
SeamKeeperMap combineWithSaved(const SeamKeeperMap &saved, const QList<CabinetAdjustKeeper *> &cur, Join join)
{
    SeamKeeperMap result;
    if (cur.isEmpty())
        return result;
    QSet<QString> curKeys;
    for (const CabinetAdjustKeeper *k : cur)
        if (k && k->getCabinetInf())
            curKeys.insert(seamCabinetKey(*k->getCabinetInf()));
    // Only cabinets present in cur are copied, and the joins below work on these copies, so the
    // saved rectangles are not altered.
    for (auto it = saved.cbegin(); it != saved.cend(); ++it)
        if (curKeys.contains(it.key()))
            result.insert(it.key(), new CabinetAdjustKeeper(*it.value()));
    for (CabinetAdjustKeeper *k : cur) {
        if (!k || !k->getCabinetInf())
            continue;
        const QString key = seamCabinetKey(*k->getCabinetInf());
        CabinetAdjustKeeper *entry = result.value(key);
        // A cabinet with nothing saved contributes the caller's own keeper, not a copy. If cur
        // holds a second keeper with that key, it is joined into that first one.
        if (!entry)
            result.insert(key, k);
        else
            join(entry, *k);
    }
    return result;
}
} // namespace

// Factors build on the saved ones: an area saved at 1.5 with 2.0 in cur is sent as 3.0, where
// combineCurAdjustDataForWrite would give 2.0.
SeamKeeperMap SeamAdjustHWDataSaveModel::tempCombineCurAdjustDataForSend(const QList<CabinetAdjustKeeper *> &cur) const
{
    return combineWithSaved(m_keepers, cur, [](CabinetAdjustKeeper *entry, const CabinetAdjustKeeper &k) {
        entry->addCabinetAdjustKeeperBySplit(k);
    });
}

SeamKeeperMap SeamAdjustHWDataSaveModel::combineCurAdjustDataForWrite(const QList<CabinetAdjustKeeper *> &cur) const
{
    // A write sets the gain of its area: the current value replaces the saved.
    return combineWithSaved(m_keepers, cur, [](CabinetAdjustKeeper *entry, const CabinetAdjustKeeper &k) {
        entry->setAdjustRegions(k);
    });
}
