/*
 * Implements the value records of the colour gamut correction as a tree of QObjects: colour points
 * make up gamuts, gamuts make up named records, records make up lists, and a settings object
 * gathers the parts. Each owner creates its fixed parts in its constructor and deletes them in its
 * destructor. Assignment and the copying setters write values into the parts already there, while
 * the replacing setters delete the old part and take over the pointer they are given.
 * prepareForSerializeData walks down a tree and gives its objects their QObject parents, which the
 * constructors leave unset. Comparison goes down to single coordinates with a small tolerance.
 */
#include "colourgamut/colourgamutdata.h"

#include <cmath>

namespace ColourGamutNames {
// These strings become QObject names of the parts, so a lookup by object name depends on the exact
// spelling used here.
const char *const OriginalCIE = "OriganalCIE";
const char *const TargetCIE = "TagetCIE";
const char *const RLed = "RLed";
const char *const GLed = "GLed";
const char *const BLed = "BLed";
const char *const WLed = "WLed";
const char *const OriginalRGBCIE = "OriganalRGBCIE";
} // namespace ColourGamutNames

namespace {

// 1e-6 as single precision, compared in double precision.
const double kEpsilon = double(1e-6f);

// The tolerance is absolute, whatever the size of the values: 0.3127 and 0.3127005 count as equal
// (difference 0.0000005), 0.3127 and 0.3128 do not. It is not transitive, so two values that each
// match a third may still differ from one another.
bool near(double a, double b)
{
    return std::fabs(a - b) <= kEpsilon; // false for NaN
}

// Two null pointers are equal and a null never equals an object, so parts can be compared without
// checking them first.
bool sameOrEqual(const CIEValue *a, const CIEValue *b)
{
    return a == b || (a && b && *a == *b);
}

bool sameOrEqual(const RGBCIE *a, const RGBCIE *b)
{
    return a == b || (a && b && *a == *b);
}

// The caller owns the result; it has no parent yet.
RGBCIE *namedGamut(const char *name)
{
    auto *gamut = new RGBCIE;
    gamut->setObjectName(QLatin1String(name));
    return gamut;
}

// Deletes a part this record holds; a part that is also a child goes once.
template<typename T>
void release(T *&part)
{
    // Runs in the owner's destructor body, before the QObject base destructor deletes the
    // remaining children. Deleting a part takes it off its parent's child list, so the base
    // destructor no longer finds it there.
    delete part;
    part = nullptr;
}

} // namespace

// ---- CIEValue

CIEValue::CIEValue() = default;
CIEValue::~CIEValue() = default;

// Copies the three numbers only. Object name and parent stay those of the left side, so a point
// named RLed keeps that name whatever is assigned to it.
CIEValue &CIEValue::operator=(const CIEValue &other)
{
    if (this != &other) {
        m_cx = other.m_cx;
        m_cy = other.m_cy;
        m_lum = other.m_lum;
    }
    return *this;
}

bool CIEValue::operator==(const CIEValue &other) const
{
    // Makes a point equal to itself even when it holds NaN, which near would reject.
    if (this == &other)
        return true;
    return near(m_cx, other.m_cx) && near(m_cy, other.m_cy) && near(m_lum, other.m_lum);
}

// Rounds by way of decimal text: round(0.31274, 3) prints "0.313" and reads back 0.313. Both
// conversions use the C locale, so the user's decimal separator has no effect.
double CIEValue::round(double value, int decimals)
{
    return QString::number(value, 'f', decimals).toDouble();
}

// ---- RGBCIE

RGBCIE::RGBCIE()
{
    m_r = new CIEValue;
    m_r->setObjectName(QLatin1String(ColourGamutNames::RLed));
    m_g = new CIEValue;
    m_g->setObjectName(QLatin1String(ColourGamutNames::GLed));
    m_b = new CIEValue;
    m_b->setObjectName(QLatin1String(ColourGamutNames::BLed));
    m_w = new CIEValue;
    m_w->setObjectName(QLatin1String(ColourGamutNames::WLed));
}

RGBCIE::~RGBCIE()
{
    release(m_r);
    release(m_g);
    release(m_b);
    release(m_w);
}

// Takes ownership of value and deletes the part it replaces, so pointers to the old part become
// invalid. The object name is not carried over: value keeps the one it has.
void RGBCIE::replace(CIEValue *&slot, CIEValue *value)
{
    // Setting the part already held must do nothing; otherwise it would be deleted and then stored
    // as a dangling pointer.
    if (slot == value)
        return;
    delete slot;
    slot = value;
}

// Assigns through the pointers, so the four point objects, their names and their parents stay and
// pointers to them remain valid. Both sides need all four points.
RGBCIE &RGBCIE::operator=(const RGBCIE &other)
{
    if (this == &other)
        return *this;
    *m_r = *other.m_r;
    *m_g = *other.m_g;
    *m_b = *other.m_b;
    *m_w = *other.m_w;
    return *this;
}

bool RGBCIE::operator==(const RGBCIE &other) const
{
    if (this == &other)
        return true;
    return sameOrEqual(m_r, other.m_r) && sameOrEqual(m_g, other.m_g) && sameOrEqual(m_b, other.m_b)
        && sameOrEqual(m_w, other.m_w);
}

// Makes parent the QObject parent of this gamut and this gamut the parent of its points, in the
// order red, green, blue, white. From then on deleting parent deletes the gamut too.
void RGBCIE::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    m_r->setParent(this);
    m_g->setParent(this);
    m_b->setParent(this);
    m_w->setParent(this);
}

// Tells whether a gamut can be calculated with. The completeness check has to come first, because
// the loop dereferences all four points.
bool isUsableGamut(const RGBCIE *gamut)
{
    if (!gamut || !gamut->isComplete())
        return false;
    for (const CIEValue *v : {gamut->getRLed(), gamut->getGLed(), gamut->getBLed(), gamut->getWLed()}) {
        // Written as a negated range check so that NaN, for which every comparison is false, is
        // rejected as well.
        if (!(v->Cx() >= 0.0 && v->Cx() <= 1.0))
            return false;
        // Unlike x, y must be above zero: converting xyY to XYZ divides by y. For example x = 0, y
        // = 0.5 passes, while x = 0.3, y = 0 fails.
        if (!(v->Cy() > 0.0 && v->Cy() <= 1.0))
            return false;
        // Zero luminance is accepted; infinities, NaN and negative values are not.
        if (!std::isfinite(v->Lum()) || v->Lum() < 0.0)
            return false;
    }
    return true;
}

// ---- ColorRestoreInfo

ColorRestoreInfo::ColorRestoreInfo() : m_original(new RGBCIE), m_target(new RGBCIE) {}

ColorRestoreInfo::~ColorRestoreInfo()
{
    release(m_original);
    release(m_target);
}

// Same ownership rule as for the points of a gamut: the record deletes the old gamut and owns the
// new one, so the caller must not delete it or give it to a second record.
void ColorRestoreInfo::replace(RGBCIE *&slot, RGBCIE *gamut)
{
    if (slot == gamut)
        return;
    delete slot;
    slot = gamut;
}

bool ColorRestoreInfo::operator==(const ColorRestoreInfo &other) const
{
    if (this == &other)
        return true;
    return sameOrEqual(m_original, other.m_original) && sameOrEqual(m_target, other.m_target)
        && m_everSet == other.m_everSet && m_kind == other.m_kind;
}

// ---- AddColorRestoreInfo

AddColorRestoreInfo::AddColorRestoreInfo()
    : m_original(namedGamut(ColourGamutNames::OriginalCIE)), m_target(namedGamut(ColourGamutNames::TargetCIE))
{
}

AddColorRestoreInfo::~AddColorRestoreInfo()
{
    release(m_original);
    release(m_target);
}

// The gamuts are written in place and therefore keep the object names given in the constructor;
// only their values change.
AddColorRestoreInfo &AddColorRestoreInfo::operator=(const AddColorRestoreInfo &other)
{
    if (this == &other)
        return *this;
    m_colourTemperature = other.m_colourTemperature;
    m_kind = other.m_kind;
    *m_original = *other.m_original;
    *m_target = *other.m_target;
    m_name = other.m_name;
    return *this;
}

bool AddColorRestoreInfo::operator==(const AddColorRestoreInfo &other) const
{
    if (this == &other)
        return true;
    return m_colourTemperature == other.m_colourTemperature && m_kind == other.m_kind
        && sameOrEqual(m_original, other.m_original) && sameOrEqual(m_target, other.m_target)
        && m_name == other.m_name;
}

// Copies the values and leaves gamut with the caller. Null changes nothing.
void AddColorRestoreInfo::setOrigannalCIE(const RGBCIE *gamut)
{
    if (gamut && gamut != m_original)
        *m_original = *gamut;
}

void AddColorRestoreInfo::setTargetCIE(const RGBCIE *gamut)
{
    if (gamut && gamut != m_target)
        *m_target = *gamut;
}

// The inverse of setStrRGBCIEType; any kind other than NTSC and PAL comes out as "Custom".
QString AddColorRestoreInfo::getStrRGBCIEType() const
{
    switch (m_kind) {
    case RGBCIEType::NTSC: return QStringLiteral("NTSC");
    case RGBCIEType::PAL: return QStringLiteral("PAL");
    default: return QStringLiteral("Custom");
    }
}

// The match is exact and case-sensitive, so "pal" or an empty text gives Custom rather than an
// error.
void AddColorRestoreInfo::setStrRGBCIEType(const QString &text)
{
    if (text == QLatin1String("PAL"))
        m_kind = RGBCIEType::PAL;
    else if (text == QLatin1String("NTSC"))
        m_kind = RGBCIEType::NTSC;
    else
        m_kind = RGBCIEType::Custom;
}

void AddColorRestoreInfo::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    m_original->prepareForSerializeData(this);
    m_target->prepareForSerializeData(this);
}

// ---- ColorRestoreInfoList

ColorRestoreInfoList::ColorRestoreInfoList() = default;

ColorRestoreInfoList::~ColorRestoreInfoList()
{
    qDeleteAll(m_members);
}

ColorRestoreInfoList &ColorRestoreInfoList::operator=(const ColorRestoreInfoList &other)
{
    // Without this check the contents would survive self-assignment, but every member would be
    // replaced by a copy and pointers to the old ones would dangle.
    if (this == &other)
        return *this;
    m_screenName = other.m_screenName;
    setLsAddColorRestoreInfo(other.m_members);
    return *this;
}

// Stores deep copies in the given order and skips nulls, so the list can end up shorter than
// records. The caller keeps its own objects, and pointers to the former members become invalid.
void ColorRestoreInfoList::setLsAddColorRestoreInfo(const QList<AddColorRestoreInfo *> &records)
{
    // Copies first, so that handing the list its own members is harmless.
    QList<AddColorRestoreInfo *> copies;
    for (const AddColorRestoreInfo *record : records) {
        if (!record)
            continue;
        auto *copy = new AddColorRestoreInfo;
        *copy = *record;
        copies << copy;
    }
    qDeleteAll(m_members);
    m_members = copies;
}

// Parents are set only for the members present now; records stored later need another call.
void ColorRestoreInfoList::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    for (AddColorRestoreInfo *record : qAsConst(m_members))
        record->prepareForSerializeData(this);
}

// ---- ArrayOfColorRestoreInfoList

ArrayOfColorRestoreInfoList::ArrayOfColorRestoreInfoList() = default;

ArrayOfColorRestoreInfoList::~ArrayOfColorRestoreInfoList()
{
    qDeleteAll(m_members);
}

ArrayOfColorRestoreInfoList &ArrayOfColorRestoreInfoList::operator=(const ArrayOfColorRestoreInfoList &other)
{
    if (this != &other)
        setLsColorRestoreInfoList(other.m_members);
    return *this;
}

// Takes ownership of the list itself, unlike setLsColorRestoreInfoList, which copies.
void ArrayOfColorRestoreInfoList::appendColorRestoreInfo(ColorRestoreInfoList *list)
{
    // A pointer held twice would be deleted twice by qDeleteAll, so a repeated one is ignored. The
    // test is by address: a different object with equal contents is still added.
    if (list && !m_members.contains(list))
        m_members.append(list);
}

// All copies are made before the old members are deleted, because lists may refer to m_members
// itself or hold the same pointers.
void ArrayOfColorRestoreInfoList::setLsColorRestoreInfoList(const QList<ColorRestoreInfoList *> &lists)
{
    QList<ColorRestoreInfoList *> copies;
    for (const ColorRestoreInfoList *list : lists) {
        if (!list)
            continue;
        auto *copy = new ColorRestoreInfoList;
        *copy = *list;
        copies << copy;
    }
    qDeleteAll(m_members);
    m_members = copies;
}

void ArrayOfColorRestoreInfoList::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    for (ColorRestoreInfoList *list : qAsConst(m_members))
        list->prepareForSerializeData(this);
}

// ---- ColorBrightInfo, ColorAdjustInfoList, ColorTempTable

ColorBrightInfo::ColorBrightInfo() = default;
ColorBrightInfo::~ColorBrightInfo() = default;

ColorBrightInfo &ColorBrightInfo::operator=(const ColorBrightInfo &other)
{
    if (this != &other) {
        m_bright = other.m_bright;
        m_redGain = other.m_redGain;
        m_greenGain = other.m_greenGain;
        m_blueGain = other.m_blueGain;
        m_redBright = other.m_redBright;
        m_greenBright = other.m_greenBright;
        m_blueBright = other.m_blueBright;
    }
    return *this;
}

ColorAdjustInfoList::ColorAdjustInfoList() = default;
ColorAdjustInfoList::~ColorAdjustInfoList() = default;

ColorAdjustInfoList &ColorAdjustInfoList::operator=(const ColorAdjustInfoList &other)
{
    if (this != &other) {
        m_tone = other.m_tone;
        m_contrast = other.m_contrast;
        m_saturation = other.m_saturation;
    }
    return *this;
}

ColorTempSegmentList::ColorTempSegmentList() = default;
ColorTempSegmentList::~ColorTempSegmentList() = default;

ColorTempTable::ColorTempTable() : m_segments(new ColorTempSegmentList) {}

ColorTempTable::~ColorTempTable()
{
    release(m_segments);
}

// Takes ownership of list and deletes the former one. Null is allowed and leaves the table without
// segments.
void ColorTempTable::setColorTempSegmentList(ColorTempSegmentList *list)
{
    if (list == m_segments)
        return;
    delete m_segments;
    m_segments = list;
}

void ColorTempTable::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    // The segment list may have been set to null.
    if (m_segments)
        m_segments->setParent(this);
}

// ---- FactorySettingValue

FactorySettingValue::FactorySettingValue()
    : m_primaries(namedGamut(ColourGamutNames::OriginalRGBCIE)), m_bright(new ColorBrightInfo)
{
}

FactorySettingValue::~FactorySettingValue()
{
    release(m_primaries);
    release(m_bright);
}

// Both parts are written in place, so the gamut keeps its object name and pointers to either part
// stay valid.
FactorySettingValue &FactorySettingValue::operator=(const FactorySettingValue &other)
{
    if (this != &other) {
        *m_primaries = *other.m_primaries;
        *m_bright = *other.m_bright;
    }
    return *this;
}

// Copies the values, whereas setColorBrightInfo below takes over the object it is given. After
// this call the caller still owns gamut.
void FactorySettingValue::setRGBCIE(const RGBCIE *gamut)
{
    if (gamut && gamut != m_primaries)
        *m_primaries = *gamut;
}

void FactorySettingValue::setColorBrightInfo(ColorBrightInfo *info)
{
    if (info == m_bright)
        return;
    delete m_bright;
    m_bright = info;
}

void FactorySettingValue::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    m_primaries->prepareForSerializeData(this);
    m_bright->prepareForSerializeData(this);
}

// ---- ProfessorSettingParameter

ProfessorSettingParameter::ProfessorSettingParameter()
    : m_factory(new FactorySettingValue),
      m_gamuts(new ColorRestoreInfoList),
      m_adjust(new ColorAdjustInfoList),
      m_tempTable(new ColorTempTable)
{
}

ProfessorSettingParameter::~ProfessorSettingParameter()
{
    release(m_factory);
    release(m_gamuts);
    release(m_adjust);
    release(m_tempTable);
}

ProfessorSettingParameter &ProfessorSettingParameter::operator=(const ProfessorSettingParameter &other)
{
    if (this != &other) {
        *m_factory = *other.m_factory;
        *m_gamuts = *other.m_gamuts;
        *m_adjust = *other.m_adjust;
    }
    return *this;
}

namespace {
// Shared by the four setters below: slot's owner takes over value and deletes the old part. The
// value must not be a child or part of the old object, or it would be deleted along with it.
template<typename T>
void replacePart(T *&slot, T *value)
{
    if (slot == value)
        return;
    delete slot;
    slot = value;
}
} // namespace

void ProfessorSettingParameter::setFactorySettingValue(FactorySettingValue *value)
{
    replacePart(m_factory, value);
}

void ProfessorSettingParameter::setColorRestoreInfoList(ColorRestoreInfoList *list)
{
    replacePart(m_gamuts, list);
}

void ProfessorSettingParameter::setColorAdjustInfoList(ColorAdjustInfoList *list)
{
    replacePart(m_adjust, list);
}

void ProfessorSettingParameter::setColorTempTable(ColorTempTable *table)
{
    replacePart(m_tempTable, table);
}

// Hands itself down as parent, so one call on the top object links the levels below it.
void ProfessorSettingParameter::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    m_factory->prepareForSerializeData(this);
    m_gamuts->prepareForSerializeData(this);
    m_adjust->prepareForSerializeData(this);
    m_tempTable->prepareForSerializeData(this);
}

// ---- factory functions

QObject *createColorRestoreInfo() { return new ColorRestoreInfo; }
// Returns an object without parent, owned by the caller. The gamut has no object name, but its
// four points are already there and named.
QObject *createRGBCIE() { return new RGBCIE; }
QObject *creatTargetRGBCIE() { return new RGBCIE; }
QObject *createCIEValue() { return new CIEValue; }
QObject *createArrayOfColorRestoreInfoList() { return new ArrayOfColorRestoreInfoList; }
QObject *createColorRestoreInfoList() { return new ColorRestoreInfoList; }
QObject *createAddColorRestoreInfo() { return new AddColorRestoreInfo; }
QObject *createColorRGBCIE() { return new RGBCIE; }
QObject *createColorCIEValue() { return new CIEValue; }
// Comes with its whole default tree; giving one of its setters another part deletes the default
// one.
QObject *createProfessorSettingParameter() { return new ProfessorSettingParameter; }
QObject *createFactorySettingValue() { return new FactorySettingValue; }
QObject *createColorBrightInfo() { return new ColorBrightInfo; }
QObject *createColorAdjustInfoList() { return new ColorAdjustInfoList; }
QObject *createColorTempTable() { return new ColorTempTable; }
QObject *createColorTempSegmentList() { return new ColorTempSegmentList; }
