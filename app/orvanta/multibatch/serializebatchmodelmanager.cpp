#include "serializebatchmodelmanager.h"

#include "batchmodelmanager.h"
#include "multibatchdata.h"
#include "multibatchlog.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QXmlStreamReader>

#include <charconv>
#include <cmath>
#include <limits>

#include <safefile.h>

const QString PropertyName_ColorMiterPrecision = QStringLiteral("ColorMiterPrecision");
const QString PropertyName_IsAdjustNomal = QStringLiteral("IsAdjustNomal");
const QString PropertyName_OpreType = QStringLiteral("OpreType");
const QString PropertyName_SelectedBatch = QStringLiteral("SelectedBatch");

namespace {

template<typename T>
QList<T *> namedChildren(const QObject *parent, const QString &name)
{
    QList<T *> found;
    for (QObject *child : parent->children()) {
        auto *typed = qobject_cast<T *>(child);
        if (typed && typed->objectName() == name)
            found.append(typed);
    }
    return found;
}

template<typename T>
T *firstNamedChild(const QObject *parent, const QString &name)
{
    const QList<T *> found = namedChildren<T>(parent, name);
    return found.isEmpty() ? nullptr : found.first();
}

bool isCoefficientInRange(const BatchCoefficient *c)
{
    for (int v : {c->redRCoef, c->redGCoef, c->redBCoef, c->greenRCoef, c->greenGCoef, c->greenBCoef,
                  c->blueRCoef, c->blueGCoef, c->blueBCoef})
        if (v < 0 || v > 2047)
            return false;
    return true;
}

bool isGamutFinite(const BatchAdjustColorGamut *g)
{
    for (double v : {g->BlueCx, g->BlueCy, g->BlueLum, g->GreenCx, g->GreenCy, g->GreenLum, g->RedCx, g->RedCy,
                     g->RedLum})
        if (!std::isfinite(v))
            return false;
    return true;
}

const QList<const QString *> &coefficientNames()
{
    static const QList<const QString *> names{
        &ObjName_OriginalCoef, &ObjName_ResultBatchSettingCoef, &ObjName_ResultAdjustBatchCoef,
        &ObjName_ResultBatchCoef, &ObjName_BalanceAdjustBatchCoef, &ObjName_BalanceRgbAdjustBatchCoef,
        &ObjName_BalanceWAdjustBatchCoef, &ObjName_BalanceChatAdjustBatchCoef,
        &ObjName_ColorTemperatureAdjustBatchCoef};
    return names;
}

using CoefSetter = void (SingleBatchData::*)(BatchCoefficient *);

const QList<CoefSetter> &coefficientSetters()
{
    static const QList<CoefSetter> setters{
        &SingleBatchData::setOriginalCoef, &SingleBatchData::setResultBatchSettingCoef,
        &SingleBatchData::setResultAdjustBatchCoef, &SingleBatchData::setResultBatchCoef,
        &SingleBatchData::setBalanceAdjustBatchCoef, &SingleBatchData::setBalanceRgbAdjustBatchCoef,
        &SingleBatchData::setBalanceWAdjustBatchCoef, &SingleBatchData::setBalanceChatAdjustBatchCoef,
        &SingleBatchData::setColorTemperatureAdjustBatchCoef};
    return setters;
}

// A batch is numbered from 0 in the order it was made, and a session holds
// no more batches, rows or columns than a screen holds cards (a 16-bit
// count). A card's region is 16 bits wide on the card, its size at least a
// pixel; its output port and sending card are addressed in a byte. The
// colorimeter's precision is a chromaticity step.
const QList<SerializeBatchModelManager::ValueRange> kValueRanges{
    {"BatchModelManager", "ColorMiterPrecision", 0, 1},
    {"SingleBatchData", "BatchIndex", 0, 0xFFFF},
    {"ScanBoardSelectedAreaInfo", "Row", 0, 0xFFFF},
    {"ScanBoardSelectedAreaInfo", "Column", 0, 0xFFFF},
    {"ScanBoardRegionInfo", "XInPort", 0, 0xFFFF},
    {"ScanBoardRegionInfo", "YInPort", 0, 0xFFFF},
    {"ScanBoardRegionInfo", "ConnectIndex", 0, 0xFFFF},
    {"ScanBoardRegionInfo", "X", 0, 0xFFFF},
    {"ScanBoardRegionInfo", "Y", 0, 0xFFFF},
    {"ScanBoardRegionInfo", "Width", 1, 0xFFFF},
    {"ScanBoardRegionInfo", "Height", 1, 0xFFFF},
    {"ScanBoardRegionInfo", "PortIndex", 0, 0xFF},
    {"ScanBoardRegionInfo", "SenderIndex", 0, 0xFF},
    // A sample area's state: its place and size on the card as the region's,
    // the screen it lies on as a count of the screen's, the whole screen's
    // size a 16-bit count of pixels or -1 while not known (both numbers of
    // "(width,height)" are held to it).
    {"BatchStateData", "ScreenIndex", 0, 0xFFFF},
    {"BatchStateData", "StartX", 0, 0xFFFF},
    {"BatchStateData", "StartY", 0, 0xFFFF},
    {"BatchStateData", "SelectWidth", 1, 0xFFFF},
    {"BatchStateData", "SelectHeight", 1, 0xFFFF},
    {"BatchStateData", "AllScreenSize", -1, 0xFFFF},
    // A measurement is of red, green or blue, a luminance no colorimeter
    // gives below 0 and a point of the chromaticity diagram: x and y
    // between 0 and 1, and x + y at most 1 (compared in single precision,
    // as measured).
    {"GunMeasurementPrecision", "GMPColor", Gun_Red, Gun_Blue},
    {"GunMeasurementPrecision", "Lum", 0, double(std::numeric_limits<float>::max())},
    {"GunMeasurementPrecision", "Cx", 0, 1},
    {"GunMeasurementPrecision", "Cy", 0, 1},
    {"GunMeasurementPrecision", "Cx + Cy", 0, 1},
    // A batch's gamut holds three such measurements, each x and y rounded
    // to four decimals: together they may pass 1 by the two roundings.
    {"BatchAdjustColorGamut", "RedLum", 0, double(std::numeric_limits<float>::max())},
    {"BatchAdjustColorGamut", "RedCx", 0, 1},
    {"BatchAdjustColorGamut", "RedCy", 0, 1},
    {"BatchAdjustColorGamut", "RedCx + RedCy", 0, 1.0001},
    {"BatchAdjustColorGamut", "GreenLum", 0, double(std::numeric_limits<float>::max())},
    {"BatchAdjustColorGamut", "GreenCx", 0, 1},
    {"BatchAdjustColorGamut", "GreenCy", 0, 1},
    {"BatchAdjustColorGamut", "GreenCx + GreenCy", 0, 1.0001},
    {"BatchAdjustColorGamut", "BlueLum", 0, double(std::numeric_limits<float>::max())},
    {"BatchAdjustColorGamut", "BlueCx", 0, 1},
    {"BatchAdjustColorGamut", "BlueCy", 0, 1},
    {"BatchAdjustColorGamut", "BlueCx + BlueCy", 0, 1.0001},
};

// As the file wrote it: a measurement held in single precision by its
// shortest single-precision digits.
QString shortest(double value)
{
    if (std::isfinite(value) && double(float(value)) == value) {
        char digits[32];
        const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, float(value));
        if (end.ec == std::errc())
            return QString::fromLatin1(digits, int(end.ptr - digits));
    }
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The first value of a read object outside its field's range; false when
// none is.
bool unfitValue(const QObject *object, SerializeBatchModelManager::ValueFault *fault)
{
    const char *record = object->metaObject()->className();
    for (const SerializeBatchModelManager::ValueRange &range : kValueRanges) {
        if (qstrcmp(range.record, record) != 0)
            continue;
        const double value = SerializeBatchModelManager::fieldValue(object, range);
        // Not-a-number lies in no range.
        if (!(value >= range.lowest && value <= range.highest)) {
            fault->field = QLatin1String(range.field);
            fault->value = shortest(value);
            fault->lowest = shortest(range.lowest);
            fault->highest = shortest(range.highest);
            return true;
        }
    }
    return false;
}

// The objects the file gave: each is named after its element; the members
// a record makes for itself are not.
bool unfitValueInTree(const QObject *root, SerializeBatchModelManager::ValueFault *fault)
{
    if (unfitValue(root, fault))
        return true;
    for (const QObject *child : root->children()) {
        if (!child->objectName().isEmpty() && unfitValueInTree(child, fault))
            return true;
    }
    return false;
}

bool isReadableSize(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.size() <= SerializeBatchModelManager::kMaxFileSize;
}

// What a read batch would take in; checked before anything is moved into the
// model, so that a refused file changes nothing.
bool isReadBatchSound(const SingleBatchData *batch)
{
    for (const QString *name : coefficientNames())
        for (const BatchCoefficient *c : namedChildren<BatchCoefficient>(batch, *name))
            if (!isCoefficientInRange(c))
                return false;
    for (const BatchAdjustColorGamut *g : namedChildren<BatchAdjustColorGamut>(batch, ObjName_BatchAdjustColorGamut))
        if (!isGamutFinite(g))
            return false;
    return true;
}

void takeAreas(SingleBatchData *batch, const QString &name, void (SingleBatchData::*setter)(QList<ScanBoardSelectedAreaInfo *> &))
{
    QList<ScanBoardSelectedAreaInfo *> areas = namedChildren<ScanBoardSelectedAreaInfo>(batch, name);
    (batch->*setter)(areas);
    for (ScanBoardSelectedAreaInfo *area : qAsConst(areas))
        area->setScanBoardInfo(firstNamedChild<ScanBoardRegionInfo>(area, ObjName_ScanBoardInfo));
}

void takeBatchMembers(SingleBatchData *batch)
{
    takeAreas(batch, ObjName_ListAreaInfo, &SingleBatchData::setListAreaInfo);
    takeAreas(batch, ObjName_ListApplyAreaInfo, &SingleBatchData::setListApplyAreaInfo);

    QList<BatchStateData *> states = namedChildren<BatchStateData>(batch, ObjName_BatchSData);
    batch->setListBatchSData(states);
    for (BatchStateData *state : qAsConst(states)) {
        QList<GunMeasurementPrecision *> entries = namedChildren<GunMeasurementPrecision>(state, ObjName_GunMPrecision);
        state->setGunMeasurementPrecisionList(entries);
    }

    QList<GunMeasurementPrecision *> guns = namedChildren<GunMeasurementPrecision>(batch, ObjName_BatchGunCfg);
    batch->setListBatchGunCfg(guns);

    const QList<const QString *> &names = coefficientNames();
    const QList<CoefSetter> &setters = coefficientSetters();
    for (int i = 0; i < names.size(); ++i)
        (batch->*setters.at(i))(firstNamedChild<BatchCoefficient>(batch, *names.at(i)));
    batch->setBatchAdjustColorGamut(firstNamedChild<BatchAdjustColorGamut>(batch, ObjName_BatchAdjustColorGamut));
}

} // namespace

bool SerializeBatchModelManager::serializeToXml(const QString &path, BatchModelManager *manager, QString *reason)
{
    if (!manager)
        return false;
    manager->prepareForSerilization();
    SerializeToXML writer;
    if (writer.saveXml(manager, path, QStringList(), false, true))
        return true;
    if (reason)
        *reason = writer.fileReason().isEmpty() ? writer.errorString() : writer.fileReason();
    return false;
}

const QList<SerializeBatchModelManager::ValueRange> &SerializeBatchModelManager::valueRanges()
{
    return kValueRanges;
}

double SerializeBatchModelManager::fieldValue(const QObject *record, const ValueRange &range)
{
    const QString field = QLatin1String(range.field);
    // A sum of two chromaticities, "Cx + Cy", in the precision they are held in.
    const int plus = field.indexOf(QLatin1String(" + "));
    if (plus > 0) {
        const QVariant x = record->property(field.left(plus).toLatin1().constData());
        const QVariant y = record->property(field.mid(plus + 3).toLatin1().constData());
        if (x.userType() == QMetaType::Float)
            return double(x.toFloat() + y.toFloat());
        return x.toDouble() + y.toDouble();
    }
    if (const auto *state = qobject_cast<const BatchStateData *>(record)) {
        if (field == QLatin1String("AllScreenSize")) {
            const int width = state->AllScreenSize.width();
            return width >= range.lowest && width <= range.highest ? state->AllScreenSize.height() : width;
        }
    }
    if (const auto *region = qobject_cast<const ScanBoardRegionInfo *>(record)) {
        if (region->unheldField() && qstrcmp(region->unheldField(), range.field) == 0)
            return region->unheldValue();
    }
    return record->property(range.field).toDouble();
}

bool SerializeBatchModelManager::deSerializeFromXml(const QString &path, BatchModelManager *manager,
                                                    ValueFault *fault)
{
    if (!manager || !isFileExist(path) || !isReadableSize(path))
        return false;

    Serializer::ObjectFactory factory;
    registerCreator(factory);

    // Read into a model of our own first; the session only changes once the
    // whole file was read and found sound.
    BatchModelManager staging;
    SerializeToXML reader;
    // Values that do not fit their fields would open as defaults, which the
    // user would then adjust and write to the cards: such a file is refused.
    if (!reader.loadXml(&staging, path, factory)
        && (reader.error() != Serializer::Error::Content || !reader.onlyUnknownKeysSkipped()))
        return false;

    // An operation type the program does not know makes the file unsound.
    if (staging.opreTypeRefused())
        return false;
    // A batch's place, size or number that no screen has, a measurement no
    // colorimeter gives.
    ValueFault unfit;
    if (unfitValueInTree(&staging, &unfit)) {
        qCWarning(lcMultiBatch).noquote() << "batch session" << path << "refused:" << unfit.field << unfit.value
                                          << "lies outside" << unfit.lowest + QStringLiteral("..") + unfit.highest;
        if (fault)
            *fault = unfit;
        return false;
    }
    QList<SingleBatchData *> batches = namedChildren<SingleBatchData>(&staging, ObjName_BatchList);
    for (const SingleBatchData *batch : qAsConst(batches))
        if (!isReadBatchSound(batch))
            return false;

    manager->setOpreTypeIntType(staging.getOpreTypeIntType());
    manager->setSelectedBatchString(staging.getSelectedBatchString());
    manager->setColorMiterPrecision(staging.getColorMiterPrecision());
    manager->setIsAdjustNomal(staging.getIsAdjustNomal());

    for (SingleBatchData *batch : qAsConst(batches)) {
        batch->setParent(manager);
        takeBatchMembers(batch);
    }
    manager->setBatchList(batches);
    return true;
}

bool SerializeBatchModelManager::isFileExist(const QString &path)
{
    return QFile::exists(path);
}

void SerializeBatchModelManager::registerCreator(Serializer::ObjectFactory &factory)
{
    factory.insert(ObjName_BatchList, [] { return new SingleBatchData(QUuid(QString()), 0); });
    factory.insert(ObjName_ListAreaInfo, [] { return new ScanBoardSelectedAreaInfo; });
    factory.insert(ObjName_ListApplyAreaInfo, [] { return new ScanBoardSelectedAreaInfo; });
    factory.insert(ObjName_BatchSData, [] { return new BatchStateData; });
    factory.insert(ObjName_BatchGunCfg, [] { return new GunMeasurementPrecision; });
    for (const QString *name : coefficientNames())
        factory.insert(*name, [] { return new BatchCoefficient; });
    factory.insert(ObjName_BatchAdjustColorGamut, [] { return new BatchAdjustColorGamut; });
    factory.insert(ObjName_SendToScanner, [] { return new BatchCoefficient; });
    factory.insert(ObjName_OriginalCoefToApply, [] { return new BatchCoefficient; });
    factory.insert(ObjName_ScanBoardInfo, [] { return new ScanBoardRegionInfo; });
    factory.insert(ObjName_GunMPrecision, [] { return new GunMeasurementPrecision; });
}

bool SerializeBatchModelManager::isValidityXmlFile(const QString &path)
{
    if (!isFileExist(path) || !isReadableSize(path))
        return false;
    QFile file;
    if (!SafeFile::openForReading(&file, path))
        return false;

    QXmlStreamReader reader(&file);
    QString rootTag;
    QStringList childTags;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // Our files carry no document type; one with entities is not ours.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (rootTag.isEmpty()) {
            rootTag = reader.name().toString();
            continue;
        }
        childTags.append(reader.name().toString());
        // Only the root's children count; what lies below them is only parsed.
        reader.skipCurrentElement();
    }
    if (reader.hasError() || rootTag.isEmpty())
        return false;

    return rootTag == ObjName_BatchModelManager && childTags.count(ObjName_BatchList) >= 2
        && childTags.count(PropertyName_ColorMiterPrecision) == 1 && childTags.count(PropertyName_IsAdjustNomal) == 1
        && childTags.count(PropertyName_OpreType) == 1 && childTags.count(PropertyName_SelectedBatch) == 1;
}
