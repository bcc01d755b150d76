/*
 * Implements the data objects of a multi-batch adjustment: their copying, their ownership of one
 * another and their preparation for saving. A batch owns its areas, screen states, measurement
 * entries and coefficient sets through raw pointers; copies are deep, and the pointer setters take
 * over what they are given. Before a batch is saved, prepareForSerilization walks from the batch
 * down to its parts, gives them object names and makes them QObject children. Points, sizes and
 * rectangles have text getters and setters that must stay in step with each other.
 */
#include "multibatchdata.h"

#include <QStringList>

// These names tell the saved objects apart by role. They are part of the file format: a changed
// name would no longer match files already written.
const QString ObjName_ListAreaInfo = QStringLiteral("SingleBatchData_ListAreaInfo");
const QString ObjName_ListApplyAreaInfo = QStringLiteral("SingleBatchData_ListApplyAreaInfo");
const QString ObjName_BatchSData = QStringLiteral("SingleBatchData_BatchSData");
const QString ObjName_BatchGunCfg = QStringLiteral("SingleBatchData_BatchGunCfg");
const QString ObjName_OriginalCoef = QStringLiteral("SingleBatchData_OriginalCoef");
const QString ObjName_ResultBatchSettingCoef = QStringLiteral("SingleBatchData_ResultBatchSettingCoef");
const QString ObjName_ResultAdjustBatchCoef = QStringLiteral("SingleBatchData_ResultAdjustBatchCoef");
const QString ObjName_ResultBatchCoef = QStringLiteral("SingleBatchData_ResultBatchCoef");
const QString ObjName_BalanceAdjustBatchCoef = QStringLiteral("SingleBatchData_BalanceAdjustBatchCoef");
const QString ObjName_BalanceRgbAdjustBatchCoef = QStringLiteral("SingleBatchData_BalanceRgbAdjustBatchCoef");
const QString ObjName_BalanceWAdjustBatchCoef = QStringLiteral("SingleBatchData_BalanceWAdjustBatchCoef");
const QString ObjName_BalanceChatAdjustBatchCoef = QStringLiteral("SingleBatchData_BalanceChatAdjustBatchCoef");
// Misspelt in files already written; kept so that they still load.
const QString ObjName_ColorTemperatureAdjustBatchCoef = QStringLiteral("SingleBatchData_BolorTemperatureAdjustBatchCoef");
const QString ObjName_BatchAdjustColorGamut = QStringLiteral("SingleBatchData_BatchAdjustColorGamut");
const QString ObjName_SendToScanner = QStringLiteral("SingleBatchData_SendToScanner");
const QString ObjName_OriginalCoefToApply = QStringLiteral("SingleBatchData_OriginalCoefToApply");
const QString ObjName_ScanBoardInfo = QStringLiteral("ScanBoardRegionInfo_ScanBoardInfo");
const QString ObjName_GunMPrecision = QStringLiteral("GunMeasurementPrecision_GunMPrecision");

namespace {

// "(x,y)" with optional parentheses; a part that is no number reads as 0.
QPair<int, int> parsePair(const QString &text)
{
    // A missing bracket gives -1, so a + 1 starts at the first character: "(12,34)" and "12,34"
    // both give 12 and 34. Without a comma the second number is 0, so "7" gives 7 and 0.
    const int a = text.indexOf(QLatin1Char('('));
    const int c = text.indexOf(QLatin1Char(','));
    const int p = text.indexOf(QLatin1Char(')'));
    const QString first = c < 0 ? text.mid(a + 1) : text.mid(a + 1, c - a - 1);
    QString second;
    if (c >= 0)
        second = p > c ? text.mid(c + 1, p - c - 1) : text.mid(c + 1);
    return {first.toInt(nullptr, 10), second.toInt(nullptr, 10)};
}

// Writes the form that parsePair reads, such as "(12,34)" for 12 and 34.
QString pairText(int a, int b)
{
    return QStringLiteral("(%1,%2)").arg(a).arg(b);
}

template<typename T>
void deleteItems(QList<T *> &list)
{
    // The list is emptied before the items are deleted, so it holds no dangling pointers while
    // their destructors run.
    const QList<T *> items = list;
    list.clear();
    qDeleteAll(items);
}

// Takes ownership of the given items and drops nulls among them. An empty list is ignored, so this
// cannot be used to clear one; the delete functions do that.
template<typename T>
void replaceList(QList<T *> &current, QList<T *> &given)
{
    if (given.isEmpty())
        return;
    const QList<T *> old = current;
    current.clear();
    for (T *item : given)
        if (item)
            current.append(item);
    // Items present in both lists survive: with A and B stored and B and C given, only A is
    // deleted.
    for (T *item : old)
        if (!current.contains(item))
            delete item;
}

// Takes ownership of the given object and deletes the old one, so pointers to the old one become
// invalid. Null is ignored, which keeps the member from becoming null, and passing the stored
// object itself must not delete it.
template<typename T>
void replaceObject(T *&current, T *given)
{
    if (!given || given == current)
        return;
    delete current;
    current = given;
}

// Fills the target with its own copies, so neither side can delete the other's items. The target
// is emptied first, which would lose everything if both were the same list; the callers rule out
// self-assignment beforehand.
template<typename T>
void copyList(QList<T *> &target, const QList<T *> &source)
{
    deleteItems(target);
    for (const T *item : source)
        target.append(new T(*item));
}

} // namespace

// A QObject cannot be copied, so the base is built fresh: the copy has the values but no name,
// parent or connections. The other data classes here copy in the same way.
BatchCoefficient::BatchCoefficient(const BatchCoefficient &other) : QObject()
{
    *this = other;
}

// Assigns the nine values and nothing of the QObject part, so a target owned by a batch keeps its
// name and parent.
BatchCoefficient &BatchCoefficient::operator=(const BatchCoefficient &other)
{
    if (this == &other)
        return *this;
    redRCoef = other.redRCoef;
    redGCoef = other.redGCoef;
    redBCoef = other.redBCoef;
    greenRCoef = other.greenRCoef;
    greenGCoef = other.greenGCoef;
    greenBCoef = other.greenBCoef;
    blueRCoef = other.blueRCoef;
    blueGCoef = other.blueGCoef;
    blueBCoef = other.blueBCoef;
    return *this;
}

BatchAdjustColorGamut::BatchAdjustColorGamut(const BatchAdjustColorGamut &other) : QObject()
{
    *this = other;
}

BatchAdjustColorGamut &BatchAdjustColorGamut::operator=(const BatchAdjustColorGamut &other)
{
    if (this == &other)
        return *this;
    BlueCx = other.BlueCx;
    BlueCy = other.BlueCy;
    BlueLum = other.BlueLum;
    GreenCx = other.GreenCx;
    GreenCy = other.GreenCy;
    GreenLum = other.GreenLum;
    RedCx = other.RedCx;
    RedCy = other.RedCy;
    RedLum = other.RedLum;
    return *this;
}

GunMeasurementPrecision::GunMeasurementPrecision(const GunMeasurementPrecision &other) : QObject()
{
    *this = other;
}

GunMeasurementPrecision &GunMeasurementPrecision::operator=(const GunMeasurementPrecision &other)
{
    if (this == &other)
        return *this;
    GMPColor = other.GMPColor;
    StrVersion = other.StrVersion;
    Cx = other.Cx;
    Cy = other.Cy;
    Lum = other.Lum;
    return *this;
}

// Returns a new object that the caller owns. A colour other than green or blue gives the red
// entry, also for values outside the enumeration.
GunMeasurementPrecision *GunMeasurementPrecision::getDefaultGunMeasurementPrecision(int color)
{
    auto *entry = new GunMeasurementPrecision;
    switch (color) {
    case Gun_Green:
        entry->GMPColor = Gun_Green;
        entry->StrVersion = QStringLiteral("Green");
        entry->Cx = 0.17f;
        entry->Cy = 0.74f;
        entry->Lum = 1800.0f;
        break;
    case Gun_Blue:
        entry->GMPColor = Gun_Blue;
        entry->StrVersion = QStringLiteral("Blue");
        entry->Cx = 0.13f;
        entry->Cy = 0.08f;
        entry->Lum = 300.0f;
        break;
    default:
        entry->GMPColor = Gun_Red;
        entry->StrVersion = QStringLiteral("Red");
        entry->Cx = 0.69f;
        entry->Cy = 0.30f;
        entry->Lum = 900.0f;
        break;
    }
    return entry;
}

ScanBoardRegionInfo::ScanBoardRegionInfo(const ScanBoardRegionInfo &other) : QObject()
{
    *this = other;
}

ScanBoardRegionInfo &ScanBoardRegionInfo::operator=(const ScanBoardRegionInfo &other)
{
    if (this == &other)
        return *this;
    XInPort = other.XInPort;
    YInPort = other.YInPort;
    ConnectIndex = other.ConnectIndex;
    Height = other.Height;
    Width = other.Width;
    X = other.X;
    Y = other.Y;
    PortIndex = other.PortIndex;
    SenderIndex = other.SenderIndex;
    PortName = other.PortName;
    ScreenName = other.ScreenName;
    return *this;
}

// Compares the same fields that the assignment copies, so a copy equals its source. A new field
// has to be added in both places.
bool ScanBoardRegionInfo::operator==(const ScanBoardRegionInfo &other) const
{
    if (this == &other)
        return true;
    return XInPort == other.XInPort && YInPort == other.YInPort && ConnectIndex == other.ConnectIndex
           && Height == other.Height && Width == other.Width && X == other.X && Y == other.Y
           && PortIndex == other.PortIndex && SenderIndex == other.SenderIndex
           && PortName == other.PortName && ScreenName == other.ScreenName;
}

// The board record is created at once, so the area can be filled or copied without a null test.
ScanBoardSelectedAreaInfo::ScanBoardSelectedAreaInfo() : ScanBoardInfo(new ScanBoardRegionInfo) {}

// Allocates a record of its own before assigning, so that both areas do not end up deleting the
// same one.
ScanBoardSelectedAreaInfo::ScanBoardSelectedAreaInfo(const ScanBoardSelectedAreaInfo &other)
    : QObject(), ScanBoardInfo(new ScanBoardRegionInfo)
{
    *this = other;
}

ScanBoardSelectedAreaInfo &ScanBoardSelectedAreaInfo::operator=(const ScanBoardSelectedAreaInfo &other)
{
    if (this == &other)
        return *this;
    if (!ScanBoardInfo)
        ScanBoardInfo = new ScanBoardRegionInfo;
    // The record is copied by value into the existing object. If the source has none, this area
    // keeps the board data it had.
    if (other.ScanBoardInfo)
        *ScanBoardInfo = *other.ScanBoardInfo;
    SelectedRectInSB = other.SelectedRectInSB;
    SelectedSbPosInScreen = other.SelectedSbPosInScreen;
    IsAdjusted = other.IsAdjusted;
    Column = other.Column;
    Row = other.Row;
    return *this;
}

// After prepareForSerilization the record is also a QObject child. Deleting it here is still
// right: a deleted child leaves its parent's list before the base destructor goes through that
// list.
ScanBoardSelectedAreaInfo::~ScanBoardSelectedAreaInfo()
{
    delete ScanBoardInfo;
}

// The area takes over the record and deletes its old one; null leaves the old one in place.
void ScanBoardSelectedAreaInfo::setScanBoardInfo(ScanBoardRegionInfo *info)
{
    replaceObject(ScanBoardInfo, info);
}

// As a named child the record can be found through the area's object tree. Without a record there
// is nothing to prepare.
void ScanBoardSelectedAreaInfo::prepareForSerilization()
{
    if (!ScanBoardInfo)
        return;
    ScanBoardInfo->setObjectName(ObjName_ScanBoardInfo);
    ScanBoardInfo->setParent(this);
}

QString ScanBoardSelectedAreaInfo::getSelectedSbPosInScreen() const
{
    return pairText(SelectedSbPosInScreen.x(), SelectedSbPosInScreen.y());
}

// Accepts what the getter writes, for example "(128,64)". Unreadable parts become 0 and raise no
// error.
void ScanBoardSelectedAreaInfo::setSelectedSbPosInScreen(const QString &text)
{
    const auto v = parsePair(text);
    SelectedSbPosInScreen = QPoint(v.first, v.second);
}

// Each rectangle is written as left, top, width, height, and rectangles are joined by a bar:
// "0,0,64,32|64,0,64,32". No rectangles give an empty text.
QString ScanBoardSelectedAreaInfo::getSelectedRectInSB() const
{
    QStringList parts;
    parts.reserve(SelectedRectInSB.size());
    for (const QRect &r : SelectedRectInSB)
        parts.append(QStringLiteral("%1,%2,%3,%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height()));
    return parts.join(QLatin1Char('|'));
}

// Replaces the stored rectangles by those in the text. Parts with fewer than four fields are left
// out, which also covers empty text, since splitting it yields one empty part; fields after the
// fourth are ignored.
void ScanBoardSelectedAreaInfo::setSelectedRectInSB(const QString &text)
{
    SelectedRectInSB.clear();
    const QStringList parts = text.split(QLatin1Char('|'));
    for (const QString &part : parts) {
        const QStringList f = part.split(QLatin1Char(','));
        if (f.size() < 4)
            continue;
        // The third and fourth numbers are width and height, as the getter writes them. Qt's
        // right() and bottom() are one less than left plus width and top plus height, so they
        // would not fit here.
        SelectedRectInSB.append(QRect(f[0].toInt(nullptr, 10), f[1].toInt(nullptr, 10),
                                      f[2].toInt(nullptr, 10), f[3].toInt(nullptr, 10)));
    }
}

BatchStateData::BatchStateData(const BatchStateData &other) : QObject()
{
    *this = other;
}

BatchStateData &BatchStateData::operator=(const BatchStateData &other)
{
    if (this == &other)
        return *this;
    AllScreenSize = other.AllScreenSize;
    AllScreenStartPoint = other.AllScreenStartPoint;
    ScreenIndex = other.ScreenIndex;
    SelectHeight = other.SelectHeight;
    SelectWidth = other.SelectWidth;
    SerialPort = other.SerialPort;
    StartX = other.StartX;
    StartY = other.StartY;
    // The entries are duplicated, because each state deletes its own list in its destructor.
    copyList(GunMeasurementPrecisionList, other.GunMeasurementPrecisionList);
    return *this;
}

BatchStateData::~BatchStateData()
{
    deleteItems(GunMeasurementPrecisionList);
}

// AllScreenStartPoint and the measurement entries take no part, so two states that differ only
// there count as equal.
bool BatchStateData::operator==(const BatchStateData &other) const
{
    if (this == &other)
        return true;
    return AllScreenSize == other.AllScreenSize && ScreenIndex == other.ScreenIndex
           && SelectHeight == other.SelectHeight && SelectWidth == other.SelectWidth
           && SerialPort == other.SerialPort && StartX == other.StartX && StartY == other.StartY;
}

QString BatchStateData::getAllScreenSize() const
{
    return pairText(AllScreenSize.width(), AllScreenSize.height());
}

// The pair is read as width, then height: "(1920,1080)". Text without numbers gives a size of 0 by
// 0.
void BatchStateData::setAllScreenSize(const QString &text)
{
    const auto v = parsePair(text);
    AllScreenSize = QSize(v.first, v.second);
}

QString BatchStateData::getAllScreenStartPoint() const
{
    return pairText(AllScreenStartPoint.x(), AllScreenStartPoint.y());
}

void BatchStateData::setAllScreenStartPoint(const QString &text)
{
    const auto v = parsePair(text);
    AllScreenStartPoint = QPoint(v.first, v.second);
}

// Takes over the entries in the list; an empty list leaves the stored ones alone.
void BatchStateData::setGunMeasurementPrecisionList(QList<GunMeasurementPrecision *> &list)
{
    replaceList(GunMeasurementPrecisionList, list);
}

// Entries share one object name, so the name tells their role and not their position. QObject
// appends children as they are parented, so newly parented entries follow the order of the list.
void BatchStateData::prepareForSerilization()
{
    for (GunMeasurementPrecision *entry : qAsConst(GunMeasurementPrecisionList))
        entry->setObjectName(ObjName_GunMPrecision);
    for (GunMeasurementPrecision *entry : qAsConst(GunMeasurementPrecisionList))
        entry->setParent(this);
}

// A batch made without arguments gets a fresh random UUID.
SingleBatchData::SingleBatchData() : Uuid(QUuid::createUuid())
{
    createOwnObjects();
}

// The UUID text also serves as the batch's name until another one is set.
SingleBatchData::SingleBatchData(const QUuid &uuid, int index)
    : Uuid(uuid), BatchIndex(index), UuidStr(uuid.toString()), BatchName(uuid.toString())
{
    createOwnObjects();
}

SingleBatchData::SingleBatchData(const SingleBatchData &other) : QObject()
{
    // The owned objects must exist first, because copyFrom writes through their pointers.
    createOwnObjects();
    copyFrom(other);
}

SingleBatchData &SingleBatchData::operator=(const SingleBatchData &other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

// Deletes the owned objects before the QObject base is destroyed. Those that
// prepareForSerilization made children leave the child list as they go and are not deleted twice.
// SendToScanner is held by value and needs no delete.
SingleBatchData::~SingleBatchData()
{
    deleteItems(ListAreaInfo);
    deleteItems(ListApplyAreaInfo);
    deleteItems(BatchSData);
    deleteItems(BatchGunCfg);
    delete OriginalCoef;
    delete ResultBatchSettingCoef;
    delete ResultAdjustBatchCoef;
    delete ResultBatchCoef;
    delete BalanceAdjustBatchCoef;
    delete BalanceRgbAdjustBatchCoef;
    delete BalanceWAdjustBatchCoef;
    delete BalanceChatAdjustBatchCoef;
    delete ColorTemperatureAdjustBatchCoef;
    delete ColorTemperatureResultBatchCoef;
    delete BatchAdjustColorGamutPtr;
    delete OriginalCoefToApply;
}

// Called once from each constructor, so that the coefficient and gamut pointers are set from the
// start. A second call would lose the objects of the first.
void SingleBatchData::createOwnObjects()
{
    OriginalCoef = new BatchCoefficient;
    ResultBatchSettingCoef = new BatchCoefficient;
    ResultAdjustBatchCoef = new BatchCoefficient;
    ResultBatchCoef = new BatchCoefficient;
    BalanceAdjustBatchCoef = new BatchCoefficient;
    BalanceRgbAdjustBatchCoef = new BatchCoefficient;
    BalanceWAdjustBatchCoef = new BatchCoefficient;
    BalanceChatAdjustBatchCoef = new BatchCoefficient;
    ColorTemperatureAdjustBatchCoef = new BatchCoefficient;
    ColorTemperatureResultBatchCoef = new BatchCoefficient;
    BatchAdjustColorGamutPtr = new BatchAdjustColorGamut;
    OriginalCoefToApply = new BatchCoefficient;
}

// The copy takes over the identity too: UUID, name and index are the same as in the source.
// Coefficient sets and the gamut are assigned in place, so pointers to them stay valid, while the
// list items are deleted and built anew.
void SingleBatchData::copyFrom(const SingleBatchData &other)
{
    Uuid = other.Uuid;
    UuidStr = other.UuidStr;
    BatchName = other.BatchName;
    BatchIndex = other.BatchIndex;
    SendToScanner = other.SendToScanner;
    copyList(ListAreaInfo, other.ListAreaInfo);
    copyList(ListApplyAreaInfo, other.ListApplyAreaInfo);
    copyList(BatchSData, other.BatchSData);
    copyList(BatchGunCfg, other.BatchGunCfg);
    IsFixedBatch = other.IsFixedBatch;
    IsDisplayScreen = other.IsDisplayScreen;
    IsAdjustApplied = other.IsAdjustApplied;
    *OriginalCoef = *other.OriginalCoef;
    *ResultBatchSettingCoef = *other.ResultBatchSettingCoef;
    *ResultAdjustBatchCoef = *other.ResultAdjustBatchCoef;
    *ResultBatchCoef = *other.ResultBatchCoef;
    *BalanceAdjustBatchCoef = *other.BalanceAdjustBatchCoef;
    *BalanceRgbAdjustBatchCoef = *other.BalanceRgbAdjustBatchCoef;
    *BalanceWAdjustBatchCoef = *other.BalanceWAdjustBatchCoef;
    *BalanceChatAdjustBatchCoef = *other.BalanceChatAdjustBatchCoef;
    *ColorTemperatureAdjustBatchCoef = *other.ColorTemperatureAdjustBatchCoef;
    *ColorTemperatureResultBatchCoef = *other.ColorTemperatureResultBatchCoef;
    *BatchAdjustColorGamutPtr = *other.BatchAdjustColorGamutPtr;
    *OriginalCoefToApply = *other.OriginalCoefToApply;
}

// The argument is not used: each call gives the batch a new random UUID and brings UuidStr in line
// with it.
void SingleBatchData::setUUID(const QString &)
{
    Uuid = QUuid::createUuid();
    UuidStr = Uuid.toString();
}

// The four list setters take ownership through replaceList: old items that are not in the new list
// are deleted, and an empty list changes nothing.
void SingleBatchData::setListAreaInfo(QList<ScanBoardSelectedAreaInfo *> &list) { replaceList(ListAreaInfo, list); }
void SingleBatchData::setListApplyAreaInfo(QList<ScanBoardSelectedAreaInfo *> &list) { replaceList(ListApplyAreaInfo, list); }
void SingleBatchData::setListBatchSData(QList<BatchStateData *> &list) { replaceList(BatchSData, list); }
void SingleBatchData::setListBatchGunCfg(QList<GunMeasurementPrecision *> &list) { replaceList(BatchGunCfg, list); }

// These setters take ownership of the passed object and delete the one it replaces, so it must be
// allocated with new and belong to no one else. Null is ignored, which the code that dereferences
// these members without a test relies on.
void SingleBatchData::setOriginalCoef(BatchCoefficient *c) { replaceObject(OriginalCoef, c); }
void SingleBatchData::setResultBatchSettingCoef(BatchCoefficient *c) { replaceObject(ResultBatchSettingCoef, c); }
void SingleBatchData::setResultAdjustBatchCoef(BatchCoefficient *c) { replaceObject(ResultAdjustBatchCoef, c); }
void SingleBatchData::setResultBatchCoef(BatchCoefficient *c) { replaceObject(ResultBatchCoef, c); }
void SingleBatchData::setBalanceAdjustBatchCoef(BatchCoefficient *c) { replaceObject(BalanceAdjustBatchCoef, c); }
void SingleBatchData::setBalanceRgbAdjustBatchCoef(BatchCoefficient *c) { replaceObject(BalanceRgbAdjustBatchCoef, c); }
void SingleBatchData::setBalanceWAdjustBatchCoef(BatchCoefficient *c) { replaceObject(BalanceWAdjustBatchCoef, c); }
void SingleBatchData::setBalanceChatAdjustBatchCoef(BatchCoefficient *c) { replaceObject(BalanceChatAdjustBatchCoef, c); }
void SingleBatchData::setColorTemperatureAdjustBatchCoef(BatchCoefficient *c) { replaceObject(ColorTemperatureAdjustBatchCoef, c); }
void SingleBatchData::setBatchAdjustColorGamut(BatchAdjustColorGamut *g) { replaceObject(BatchAdjustColorGamutPtr, g); }

// Unlike the pointer setters this copies the values: the caller keeps its object, and later
// changes to it do not reach the set waiting to be written.
void SingleBatchData::setSendToScanner(BatchCoefficient &c)
{
    SendToScanner = c;
}

// These four empty a list and delete its items, which the list setters cannot do with an empty
// list. Pointers to the items are invalid afterwards.
void SingleBatchData::deletelistAreaInfo() { deleteItems(ListAreaInfo); }
void SingleBatchData::deletelistApplyAreaInfo() { deleteItems(ListApplyAreaInfo); }
void SingleBatchData::deletelistBatchSData() { deleteItems(BatchSData); }
void SingleBatchData::deleteBatchGunCfg() { deleteItems(BatchGunCfg); }

// Keeps one entry per colour and takes ownership of the argument. If the colour is already there,
// its values are overwritten and the argument is deleted, so the caller must not use it
// afterwards: a second red entry with luminance 950 sets the stored red to 950 and the list does
// not grow.
void SingleBatchData::addGunColor(GunMeasurementPrecision *entry)
{
    if (!entry)
        return;
    for (GunMeasurementPrecision *existing : qAsConst(BatchGunCfg)) {
        if (existing->GMPColor != entry->GMPColor)
            continue;
        // Adding the stored entry itself must change nothing; without this test it would be
        // deleted while still in the list.
        if (existing == entry)
            return;
        // The values are copied into the existing object and the object is not exchanged, so
        // pointers to the stored entry stay valid.
        existing->StrVersion = entry->StrVersion;
        existing->Cx = entry->Cx;
        existing->Cy = entry->Cy;
        existing->Lum = entry->Lum;
        delete entry;
        return;
    }
    BatchGunCfg.append(entry);
}

// Appends directly, without the merging done by addGunColor. On a list that already has these
// colours each would then appear twice.
void SingleBatchData::createDefaultGunColor()
{
    for (int color : {Gun_Red, Gun_Green, Gun_Blue})
        BatchGunCfg.append(GunMeasurementPrecision::getDefaultGunMeasurementPrecision(color));
}

void SingleBatchData::setMemberObjectName()
{
    // Sample areas and apply areas are of the same class, so once both are children of the batch
    // only the object name shows which list an area belongs to.
    for (auto *a : qAsConst(ListAreaInfo))
        a->setObjectName(ObjName_ListAreaInfo);
    for (auto *a : qAsConst(ListApplyAreaInfo))
        a->setObjectName(ObjName_ListApplyAreaInfo);
    for (auto *s : qAsConst(BatchSData))
        s->setObjectName(ObjName_BatchSData);
    for (auto *g : qAsConst(BatchGunCfg))
        g->setObjectName(ObjName_BatchGunCfg);
    // The coefficient sets are all of one class as well, and each needs its own name to be told
    // apart.
    OriginalCoef->setObjectName(ObjName_OriginalCoef);
    ResultBatchSettingCoef->setObjectName(ObjName_ResultBatchSettingCoef);
    ResultAdjustBatchCoef->setObjectName(ObjName_ResultAdjustBatchCoef);
    ResultBatchCoef->setObjectName(ObjName_ResultBatchCoef);
    BalanceAdjustBatchCoef->setObjectName(ObjName_BalanceAdjustBatchCoef);
    BalanceRgbAdjustBatchCoef->setObjectName(ObjName_BalanceRgbAdjustBatchCoef);
    BalanceWAdjustBatchCoef->setObjectName(ObjName_BalanceWAdjustBatchCoef);
    BalanceChatAdjustBatchCoef->setObjectName(ObjName_BalanceChatAdjustBatchCoef);
    ColorTemperatureAdjustBatchCoef->setObjectName(ObjName_ColorTemperatureAdjustBatchCoef);
    BatchAdjustColorGamutPtr->setObjectName(ObjName_BatchAdjustColorGamut);
}

// Names come first, then each part becomes a child of the batch and prepares its own parts in
// turn. Items added to a list later have neither name nor parent, so this has to run again before
// the next save.
void SingleBatchData::prepareForSerilization()
{
    setMemberObjectName();
    for (auto *a : qAsConst(ListAreaInfo)) {
        a->setParent(this);
        a->prepareForSerilization();
    }
    for (auto *a : qAsConst(ListApplyAreaInfo)) {
        a->setParent(this);
        a->prepareForSerilization();
    }
    for (auto *s : qAsConst(BatchSData)) {
        s->setParent(this);
        s->prepareForSerilization();
    }
    for (auto *g : qAsConst(BatchGunCfg))
        g->setParent(this);
    // The element type is written out because the list mixes two pointer types, from which it
    // could not be deduced. ColorTemperatureResultBatchCoef, OriginalCoefToApply and SendToScanner
    // are not made children here.
    for (QObject *o : std::initializer_list<QObject *>{
             OriginalCoef, ResultBatchSettingCoef, ResultAdjustBatchCoef, ResultBatchCoef,
             BalanceAdjustBatchCoef, BalanceRgbAdjustBatchCoef, BalanceWAdjustBatchCoef,
             BalanceChatAdjustBatchCoef, ColorTemperatureAdjustBatchCoef, BatchAdjustColorGamutPtr})
        o->setParent(this);
}

ColorGamutInfo::ColorGamutInfo() : ExtendCG(new BatchAdjustColorGamut) {}

// Starts with its own ExtendCG and empty maps, which the assignment then fills with copies.
ColorGamutInfo::ColorGamutInfo(const ColorGamutInfo &other) : QObject(), ExtendCG(new BatchAdjustColorGamut)
{
    *this = other;
}

ColorGamutInfo &ColorGamutInfo::operator=(const ColorGamutInfo &other)
{
    if (this == &other)
        return *this;
    // The old records are deleted first, so keys that the source lacks do not survive the
    // assignment.
    clearRecords();
    // Each map gets its own copies under the same keys. A null value in the source becomes a
    // default object, so the key is kept and the copied maps hold no nulls.
    for (auto it = other.BatchColorGamut.cbegin(); it != other.BatchColorGamut.cend(); ++it)
        BatchColorGamut.insert(it.key(), it.value() ? new BatchAdjustColorGamut(*it.value()) : new BatchAdjustColorGamut);
    for (auto it = other.BatchSData.cbegin(); it != other.BatchSData.cend(); ++it)
        BatchSData.insert(it.key(), it.value() ? new BatchStateData(*it.value()) : new BatchStateData);
    for (auto it = other.ExtendCoefResult.cbegin(); it != other.ExtendCoefResult.cend(); ++it)
        ExtendCoefResult.insert(it.key(), it.value() ? new BatchCoefficient(*it.value()) : new BatchCoefficient);
    DicBatchName = other.DicBatchName;
    if (!ExtendCG)
        ExtendCG = new BatchAdjustColorGamut;
    // A source without an ExtendCG leaves the values of this one as they are.
    if (other.ExtendCG)
        *ExtendCG = *other.ExtendCG;
    return *this;
}

ColorGamutInfo::~ColorGamutInfo()
{
    clearRecords();
    delete ExtendCG;
}

// Empties the maps but leaves ExtendCG alone; the destructor deletes that separately.
void ColorGamutInfo::clearRecords()
{
    // On a map qDeleteAll deletes the values but leaves the entries in place, so each map has to
    // be cleared straight afterwards to drop the dangling pointers.
    qDeleteAll(BatchColorGamut);
    BatchColorGamut.clear();
    qDeleteAll(BatchSData);
    BatchSData.clear();
    qDeleteAll(ExtendCoefResult);
    ExtendCoefResult.clear();
    DicBatchName.clear();
}
