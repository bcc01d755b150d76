/*
 * Tells whether screens and cabinets differ from an earlier copy. Old cabinets are hashed by the
 * exact fields of Key, and each new cabinet searches its own bucket for one with nearly the same
 * geometry. screensChanged() first pairs the screens by name, runs that cabinet test on each pair
 * until one differs, and then renews the copy.
 */
#include "cabinetchange.h"

#include "screenmodel.h"

#include <QHash>
#include <QtGlobal>

#include <cmath>

namespace MonitorChange {

namespace {

struct Key
{
    QString comName;
    int connect = 0;
    int device = 0;
    int port = 0;
    int width = 0;
    int height = 0;
    int online = -1;

    bool operator==(const Key &other) const
    {
        return connect == other.connect && device == other.device && port == other.port && width == other.width
            && height == other.height && online == other.online && comName == other.comName;
    }
};

uint qHash(const Key &key, uint seed = 0)
{
    // The global overloads need the "::" because this function hides them for int. Colliding
    // hashes cost only time, since operator== compares every field.
    return ::qHash(key.comName, seed) ^ ::qHash(key.connect * 131071 + key.device * 257 + key.port, seed)
        ^ ::qHash(key.width * 65599 + key.height + key.online * 7, seed);
}

Key keyOf(const CabinetInScreenModelData *cabinet, bool withOnline)
{
    Key key;
    key.comName = cabinet->getStrComName();
    key.connect = cabinet->getConnnectID();
    key.device = cabinet->getDeviceID();
    key.port = cabinet->getNetPortID();
    key.width = cabinet->getWidth();
    key.height = cabinet->getHeight();
    // When the online state is not compared, both sides get -1, so it cannot separate two keys.
    key.online = withOnline ? (cabinet->getIsOnline() ? 1 : 0) : -1;
    return key;
}

bool near(double a, double b)
{
    // The float nearest to 1e-6, widened to double, which is slightly below 1e-6.
    static const double tolerance = double(1e-6f);
    return std::fabs(a - b) <= tolerance;
}

bool sameGeometry(const CabinetInScreenModelData *a, const CabinetInScreenModelData *b)
{
    return near(a->getRotationAngle(), b->getRotationAngle()) && near(a->getRotationCenterX(), b->getRotationCenterX())
        && near(a->getRotationCenterY(), b->getRotationCenterY()) && near(a->getXPos(), b->getXPos())
        && near(a->getYPos(), b->getYPos());
}

} // namespace

// Looks in one direction only: new [A] against old [A, B] gives false, so a caller that cares
// about removed cabinets has to compare the counts too. Null entries are skipped on both sides.
bool cabinetsChanged(const QList<CabinetInScreenModelData *> &newList,
                     const QList<CabinetInScreenModelData *> &oldList, const CabinetOptions &options)
{
    QHash<Key, QList<const CabinetInScreenModelData *>> buckets;
    buckets.reserve(oldList.size());
    for (const CabinetInScreenModelData *old : oldList) {
        if (old)
            buckets[keyOf(old, options.compareOnline)].append(old);
    }
    for (const CabinetInScreenModelData *cabinet : newList) {
        if (!cabinet)
            continue;
        auto bucket = buckets.find(keyOf(cabinet, options.compareOnline));
        if (bucket == buckets.end())
            return true;
        bool found = false;
        for (int i = 0; i < bucket->size(); ++i) {
            if (sameGeometry(cabinet, bucket->at(i))) {
                // Using up the match makes duplicates count: new [A, A] against old [A, B] is a
                // change, while without this both would match the same A.
                if (options.matchOnce)
                    bucket->removeAt(i);
                found = true;
                break;
            }
        }
        if (!found)
            return true;
    }
    return false;
}

// With a null model the result is true and an existing snapshot keeps its contents. A snapshot
// created here is left in the caller's pointer and is not deleted here.
bool screensChanged(const ScreenModelData *model, ScreenModelData *&snapshot, const CabinetOptions &options)
{
    bool changed = true;
    if (!snapshot) {
        snapshot = new ScreenModelData;
    } else if (model) {
        const QList<ScreenUnitModelData *> screens = model->getListScreenUnitModelData();
        const QList<ScreenUnitModelData *> old = snapshot->getListScreenUnitModelData();
        if (screens.size() == old.size() && !screens.isEmpty()) {
            QHash<QString, const ScreenUnitModelData *> oldByName;
            // The first namesake decides, as the walk in order would.
            for (int i = old.size() - 1; i >= 0; --i) {
                // insert() replaces an earlier entry of the same name, so the backward walk leaves
                // the one with the lowest index.
                if (old.at(i))
                    oldByName.insert(old.at(i)->getStrScreenName(), old.at(i));
            }
            changed = false;
            for (const ScreenUnitModelData *screen : screens) {
                if (!screen)
                    continue;
                const ScreenUnitModelData *before = oldByName.value(screen->getStrScreenName());
                if (!before) {
                    changed = true;
                    break;
                }
                const QList<CabinetInScreenModelData *> cabinets = screen->getListModelScanCardUnion();
                const QList<CabinetInScreenModelData *> oldCabinets = before->getListModelScanCardUnion();
                if (cabinets.size() != oldCabinets.size() || cabinetsChanged(cabinets, oldCabinets, options)) {
                    changed = true;
                    break;
                }
            }
        }
    }
    // The copy has to come after the comparison, which would otherwise compare the model with
    // itself.
    if (model)
        *snapshot = *model;
    return changed;
}

} // namespace MonitorChange
