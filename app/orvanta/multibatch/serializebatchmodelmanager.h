#pragma once

#include "fieldrange.h"
#include "serializer.h"

#include <QList>
#include <QString>

class BatchModelManager;

extern const QString PropertyName_ColorMiterPrecision;
extern const QString PropertyName_IsAdjustNomal;
extern const QString PropertyName_OpreType;
extern const QString PropertyName_SelectedBatch;

// The batch session file: the whole batch model as an object-tree XML file.
class SerializeBatchModelManager
{
public:
    // What a numeric field of the file can mean, as a closed range; `record`
    // is the class of the object that holds it.
    using ValueRange = FieldRange;
    // Every bounded field, once; a file holding a value outside its range
    // is refused.
    static const QList<ValueRange> &valueRanges();
    // The value a read record holds for a range's field, as the file gave
    // it: a number held in 16 bits as written, "AllScreenSize" the first of
    // its two numbers outside the range (else the height), a field "A + B"
    // the sum of the two in the precision they are held in.
    static double fieldValue(const QObject *record, const ValueRange &range);

    // Files above this size are refused before they are read.
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

    // Names the model's tree and writes it; false when nothing was written.
    // reason: why a write failed, for the user.
    static bool serializeToXml(const QString &path, BatchModelManager *manager, QString *reason = nullptr);
    // A value of a file outside its field's range, as the file gave it.
    struct ValueFault
    {
        QString field;
        QString value;
        QString lowest;
        QString highest;
    };
    // Reads the file into the model. On false the model is as it was; fault
    // (when given) is set when a value outside its range was the reason.
    static bool deSerializeFromXml(const QString &path, BatchModelManager *manager, ValueFault *fault = nullptr);
    static bool isFileExist(const QString &path);
    static void registerCreator(Serializer::ObjectFactory &factory);
    // Quick check of a file before it is imported.
    static bool isValidityXmlFile(const QString &path);
};
