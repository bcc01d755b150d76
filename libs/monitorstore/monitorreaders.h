#pragma once

#include "serializer.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <QHash>

class ErrorRateModelData;
class MonitorConfigData;
class MonitorDataModel;
class ScreenUnitModelData;
class SendCardModelData;
struct CabinetIdentity;

// Shared steps of the payload and file readers (not exported). Re-created
// records stay in the loaded tree, which alone owns them: setters that take
// records over or delete the given ones are handed copies, so no tree object
// is ever deleted twice, whatever nesting a text holds.
namespace MonitorReaders {

// Loads json below root; false when the text is not usable at all (then
// nothing was created). skipped: what was left out (unknown keys, values
// that do not fit their field), empty when everything was read.
bool loadTree(QObject *root, const QByteArray &json, const Serializer::ObjectFactory &factory,
              bool *onlyKnownKeys = nullptr, QString *skipped = nullptr);

template <class T>
QList<T *> findRecords(const QObject *base, const char *key)
{
    return base->findChildren<T *>(QLatin1String(key));
}

// Copies the quantity records found below set into set's own records and
// lists. The error-rate records found are copied only when takeErrorRate.
void fillSensorSet(MonitorDataModel *set, bool takeErrorRate);

// The whole-model readers: false when the text does not parse or holds no
// record of the kind (then target is untouched). Several records of the
// kind: the last one decides.
bool readSendCardModel(const QByteArray &json, SendCardModelData *target);
bool readMonitorConfig(const QByteArray &json, MonitorConfigData *target);
// The received screens (new records, the caller's). With previousErrorRates,
// an online cabinet takes the bit-error counts of the previous cabinet of
// the same identity, an offline one keeps the defaults; without, the counts
// come from the text.
bool readScreens(const QByteArray &json, const QHash<CabinetIdentity, const ErrorRateModelData *> *previousErrorRates,
                 QList<ScreenUnitModelData *> *screens);

} // namespace MonitorReaders
