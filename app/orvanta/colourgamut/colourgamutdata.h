/*
 * Forms the object tree in which gamut settings travel between files, the dialog and the cards. A
 * CIEValue is the leaf, four of them make an RGBCIE, and two of those make a correction: the live
 * one (ColorRestoreInfo) or a stored, named one (AddColorRestoreInfo). Stored ones are grouped by
 * screen name in ColorRestoreInfoList, and the groups sit in ArrayOfColorRestoreInfoList.
 * ProfessorSettingParameter joins one such group with factory, adjustment and temperature parts.
 * Plain values are declared as properties but the nested parts are not, so prepareForSerializeData
 * has to run on the root before a write.
 */
#pragma once

// Records of the colour gamut correction: a gamut is four colour points (red,
// green, blue primaries and white) in CIE 1931 xyY; a correction pairs the
// measured (original) gamut with a wanted (target) one. The declared
// properties are the schema of the gamut files; the serialiser writes the
// object trees that prepareForSerializeData builds and re-creates records by
// element name through the factory functions at the end.
//
// Ownership: every record owns the parts it holds and deletes them at its
// destruction (once, also when they are its children in the object tree).
// Pointer setters take over the given part and delete the one held before;
// value setters and assignments copy values.

#include <QList>
#include <QObject>
#include <QString>

#include "serializer.h"

namespace ColourGamutNames {
// These strings are part of the file format and also the object names under which the dialog looks
// up loaded parts. Their spelling has to stay as it is, or the elements of existing files are no
// longer found.
extern const char *const OriginalCIE; // "OriganalCIE"
extern const char *const TargetCIE;   // "TagetCIE"
extern const char *const RLed;
extern const char *const GLed;
extern const char *const BLed;
extern const char *const WLed;
extern const char *const OriginalRGBCIE; // "OriganalRGBCIE"
} // namespace ColourGamutNames

// The dialog locks the target gamut for PAL and NTSC and leaves it editable for Custom.
enum class RGBCIEType : qint32 { Custom = 0, PAL = 1, NTSC = 2 };

// The MEMBER properties write straight into the fields and bypass the rounding in setCx, setCy and
// setLum. A point filled through the property system can therefore carry more decimals than one
// filled by the setters.
class CIEValue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double Cx MEMBER m_cx)
    Q_PROPERTY(double Cy MEMBER m_cy)
    Q_PROPERTY(double Y MEMBER m_lum)
public:
    CIEValue();
    ~CIEValue() override;
    // QObject forbids copying, so there is no copy constructor either: a copy is made by creating
    // a new point and assigning to it.
    CIEValue &operator=(const CIEValue &other);
    bool operator==(const CIEValue &other) const;
    bool operator!=(const CIEValue &other) const { return !(*this == other); }

    double Cx() const { return m_cx; }
    double Cy() const { return m_cy; }
    double Lum() const { return m_lum; }
    // Chromaticities are kept to 4 decimals, luminances to 2.
    void setCx(double value) { m_cx = round(value, 4); }
    // For example, 0.32904 is stored as 0.3290 and 0.32906 as 0.3291.
    void setCy(double value) { m_cy = round(value, 4); }
    void setLum(double value) { m_lum = round(value, 2); }
    // The decimal rounding that fixed-point formatting gives.
    static double round(double value, int decimals);

private:
    // The zero defaults do not form a usable point: isUsableGamut excludes y = 0, so a point that
    // was never filled in is refused before anything is computed from it.
    double m_cx = 0.0;
    double m_cy = 0.0;
    double m_lum = 0.0;
};

// Declares no properties: all its data is in the four points, which reach a file only as child
// objects.
class RGBCIE : public QObject
{
    Q_OBJECT
public:
    RGBCIE();
    ~RGBCIE() override;
    RGBCIE &operator=(const RGBCIE &other);
    bool operator==(const RGBCIE &other) const;
    bool operator!=(const RGBCIE &other) const { return !(*this == other); }

    // Lends the point without giving it away. A later setRLed deletes it, so a caller must not
    // keep the pointer across that call.
    CIEValue *getRLed() const { return m_r; }
    CIEValue *getGLed() const { return m_g; }
    CIEValue *getBLed() const { return m_b; }
    CIEValue *getWLed() const { return m_w; }
    void setRLed(CIEValue *value) { replace(m_r, value); }
    void setGLed(CIEValue *value) { replace(m_g, value); }
    void setBLed(CIEValue *value) { replace(m_b, value); }
    void setWLed(CIEValue *value) { replace(m_w, value); }
    // Tests only that the four points exist, not what they hold; isUsableGamut checks the ranges
    // as well.
    bool isComplete() const { return m_r && m_g && m_b && m_w; }

    void prepareForSerializeData(QObject *parent);

private:
    // Takes the slot by reference, so that one helper can exchange the pointer behind any of the
    // four setters.
    static void replace(CIEValue *&slot, CIEValue *value);

    CIEValue *m_r = nullptr;
    CIEValue *m_g = nullptr;
    CIEValue *m_b = nullptr;
    CIEValue *m_w = nullptr;
};

// A gamut the correction can be computed from: every x in 0..1, every y in
// 0 (excluded)..1, every luminance finite and not negative, all four points present.
bool isUsableGamut(const RGBCIE *gamut);

// Holds the type twice, as the text read from a file and as the enum used by the program. The
// setters do not keep the two in step, so after loading the caller has to translate the text into
// the enum. There is no assignment operator, and QObject forbids the default one, so copies are
// made part by part.
class ColorRestoreInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString TagetCIEType READ getType WRITE setType)
public:
    ColorRestoreInfo();
    ~ColorRestoreInfo() override;
    bool operator==(const ColorRestoreInfo &other) const;

    RGBCIE *getOrigannalCIE() const { return m_original; }
    RGBCIE *getTargetCIE() const { return m_target; }
    // Takes ownership, while the setter of the same name in AddColorRestoreInfo copies. A gamut
    // that belongs to somebody else must not be passed here, or it would be deleted twice.
    void setOrigannalCIE(RGBCIE *gamut) { replace(m_original, gamut); }
    void setTargetCIE(RGBCIE *gamut) { replace(m_target, gamut); }
    QList<quint16> lsAdjustMatrix() const { return m_adjustMatrix; }
    // The matrix is stored as given and is not recomputed when a gamut changes, so whoever changes
    // a gamut has to set a matching matrix too.
    void setLsAdjustMatrix(const QList<quint16> &matrix) { m_adjustMatrix = matrix; }
    // Tells a read-back that carries a correction from one of a card that was never set up; the
    // dialog uses the gamuts only when this is true.
    bool isEverSetted() const { return m_everSet; }
    void setIsEverSetted(bool everSet) { m_everSet = everSet; }
    RGBCIEType getRGBCIEType() const { return m_kind; }
    void setRGBCIEType(RGBCIEType kind) { m_kind = kind; }
    QString getType() const { return m_typeText; }
    void setType(const QString &text) { m_typeText = text; }

private:
    static void replace(RGBCIE *&slot, RGBCIE *gamut);

    RGBCIE *m_original = nullptr;
    RGBCIE *m_target = nullptr;
    QList<quint16> m_adjustMatrix;
    bool m_everSet = false;
    RGBCIEType m_kind = RGBCIEType::Custom;
    QString m_typeText;
};

// A correction stored under a name. The dialog finds it by that name, so names have to be unique
// within one screen's list.
class AddColorRestoreInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ColorTempertureValue MEMBER m_colourTemperature)
    Q_PROPERTY(QString ColorRestoreName MEMBER m_name)
    Q_PROPERTY(QString TagetCIEType READ getStrRGBCIEType WRITE setStrRGBCIEType)
public:
    AddColorRestoreInfo();
    ~AddColorRestoreInfo() override;
    AddColorRestoreInfo &operator=(const AddColorRestoreInfo &other);
    bool operator==(const AddColorRestoreInfo &other) const;

    RGBCIE *getOrigannalCIE() const { return m_original; }
    RGBCIE *getTargetCIE() const { return m_target; }
    // Value setters: the caller keeps its gamut.
    void setOrigannalCIE(const RGBCIE *gamut);
    void setTargetCIE(const RGBCIE *gamut);
    int getColorTempertureValue() const { return m_colourTemperature; }
    // Stores the number unchecked. The dialog's spin box keeps to 4000 to 10000, but a record read
    // through the property may hold another value, and a fresh one holds 0.
    void setColorTempertureValue(int kelvin) { m_colourTemperature = kelvin; }
    QString getColorRestoreName() const { return m_name; }
    void setColorRestoreName(const QString &name) { m_name = name; }
    RGBCIEType getRGBCIEType() const { return m_kind; }
    void setRGBCIEType(RGBCIEType kind) { m_kind = kind; }
    // The type is kept only as m_kind here, so the text for the file has to be derived from it and
    // turned back into it on loading.
    QString getStrRGBCIEType() const;
    void setStrRGBCIEType(const QString &text);

    void prepareForSerializeData(QObject *parent);

private:
    int m_colourTemperature = 0;
    RGBCIEType m_kind = RGBCIEType::Custom;
    RGBCIE *m_original = nullptr;
    RGBCIE *m_target = nullptr;
    QString m_name;
};

// The stored corrections of one screen. ScreenName is the key: the dialog compares it exactly and
// takes the first list that matches.
class ColorRestoreInfoList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ScreenName READ ScreenName WRITE setScreenName)
public:
    ColorRestoreInfoList();
    ~ColorRestoreInfoList() override;
    // The members are owned pointers. Copying just the QList would leave two lists deleting the
    // same records, so the copy has to go down to the records.
    ColorRestoreInfoList &operator=(const ColorRestoreInfoList &other);

    QString ScreenName() const { return m_screenName; }
    void setScreenName(const QString &name) { m_screenName = name; }
    // The members themselves; they stay the list's.
    QList<AddColorRestoreInfo *> lsAddColorRestoreInfo() const { return m_members; }
    // Deletes the members, then appends copies of the given records.
    void setLsAddColorRestoreInfo(const QList<AddColorRestoreInfo *> &records);

    void prepareForSerializeData(QObject *parent);

private:
    QString m_screenName;
    // setLsAddColorRestoreInfo deletes these records before it copies the given ones, so its
    // argument must not contain the same pointers.
    QList<AddColorRestoreInfo *> m_members;
};

// The root of the stored gamuts. It holds the lists of all screens, so a caller that changes one
// screen has to write the others back with it.
class ArrayOfColorRestoreInfoList : public QObject
{
    Q_OBJECT
public:
    ArrayOfColorRestoreInfoList();
    ~ArrayOfColorRestoreInfoList() override;
    ArrayOfColorRestoreInfoList &operator=(const ArrayOfColorRestoreInfoList &other);

    QList<ColorRestoreInfoList *> lsColorRestoreInfoList() const { return m_members; }
    // Takes the list itself as a member.
    void appendColorRestoreInfo(ColorRestoreInfoList *list);
    void setLsColorRestoreInfoList(const QList<ColorRestoreInfoList *> &lists);

    void prepareForSerializeData(QObject *parent);

private:
    QList<ColorRestoreInfoList *> m_members;
};

class ColorBrightInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int BrightValue MEMBER m_bright)
    Q_PROPERTY(int RedGain MEMBER m_redGain)
    Q_PROPERTY(int GreenGain MEMBER m_greenGain)
    Q_PROPERTY(int BlueGain MEMBER m_blueGain)
    Q_PROPERTY(int RedBright MEMBER m_redBright)
    Q_PROPERTY(int GreenBright MEMBER m_greenBright)
    Q_PROPERTY(int BlueBright MEMBER m_blueBright)
public:
    ColorBrightInfo();
    ~ColorBrightInfo() override;
    ColorBrightInfo &operator=(const ColorBrightInfo &other);

    int getBrightValue() const { return m_bright; }
    void setBrightValue(int v) { m_bright = v; }
    int getRedGain() const { return m_redGain; }
    void setRedGain(int v) { m_redGain = v; }
    int getGreenGain() const { return m_greenGain; }
    void setGreenGain(int v) { m_greenGain = v; }
    int getBlueGain() const { return m_blueGain; }
    void setBlueGain(int v) { m_blueGain = v; }
    int getRedBright() const { return m_redBright; }
    void setRedBright(int v) { m_redBright = v; }
    int getGreenBright() const { return m_greenBright; }
    void setGreenBright(int v) { m_greenBright = v; }
    int getBlueBright() const { return m_blueBright; }
    void setBlueBright(int v) { m_blueBright = v; }

    // Has no parts to hang below itself, so joining the tree is all there is to do. A child
    // destroyed before its parent takes itself off the parent's list.
    void prepareForSerializeData(QObject *parent) { setParent(parent); }

private:
    int m_bright = 0;
    int m_redGain = 0;
    int m_greenGain = 0;
    int m_blueGain = 0;
    // The three channel brightnesses start at 255 while the gains and BrightValue start at 0, so a
    // value missing from a file keeps a default that is not zero.
    int m_redBright = 255;
    int m_greenBright = 255;
    int m_blueBright = 255;
};

class FactorySettingValue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsGainSynchronous MEMBER m_gainSynchronous)
    Q_PROPERTY(bool IsBrightSynchronous MEMBER m_brightSynchronous)
public:
    FactorySettingValue();
    ~FactorySettingValue() override;
    // Copies the primaries and the brightness values; the flags stay.
    FactorySettingValue &operator=(const FactorySettingValue &other);

    RGBCIE *getRGBCIE() const { return m_primaries; }
    // Takes a const gamut and leaves it with the caller, unlike setColorBrightInfo below. The
    // export relies on this when it passes the dialog's own working gamut.
    void setRGBCIE(const RGBCIE *gamut);
    ColorBrightInfo *getColorBrightInfo() const { return m_bright; }
    void setColorBrightInfo(ColorBrightInfo *info);
    bool getGainSynchronous() const { return m_gainSynchronous; }
    void setGainSynchronous(bool on) { m_gainSynchronous = on; }
    bool getBrightSynchronous() const { return m_brightSynchronous; }
    void setBrightSynchronous(bool on) { m_brightSynchronous = on; }

    void prepareForSerializeData(QObject *parent);

private:
    RGBCIE *m_primaries = nullptr;
    ColorBrightInfo *m_bright = nullptr;
    bool m_gainSynchronous = false;
    bool m_brightSynchronous = false;
};

// Holds three plain numbers and no list, in spite of its name.
class ColorAdjustInfoList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ToneValue MEMBER m_tone)
    Q_PROPERTY(int ContrastValue MEMBER m_contrast)
    Q_PROPERTY(int SaturationValue MEMBER m_saturation)
public:
    ColorAdjustInfoList();
    ~ColorAdjustInfoList() override;
    ColorAdjustInfoList &operator=(const ColorAdjustInfoList &other);

    int getToneValue() const { return m_tone; }
    void setToneValue(int v) { m_tone = v; }
    int getContrastValue() const { return m_contrast; }
    void setContrastValue(int v) { m_contrast = v; }
    int getSaturationValue() const { return m_saturation; }
    void setSaturationValue(int v) { m_saturation = v; }

    void prepareForSerializeData(QObject *parent) { setParent(parent); }

private:
    int m_tone = 0;
    int m_contrast = 0;
    int m_saturation = 0;
};

class ColorTempSegmentList : public QObject
{
    Q_OBJECT
public:
    ColorTempSegmentList();
    ~ColorTempSegmentList() override;
    // The class has no fields, so there is nothing to copy. A field added later needs a real
    // assignment here and in ColorTempTable.
    ColorTempSegmentList &operator=(const ColorTempSegmentList &) { return *this; }
};

class ColorTempTable : public QObject
{
    Q_OBJECT
public:
    ColorTempTable();
    ~ColorTempTable() override;
    // Leaves the target with its own segment object instead of sharing the pointer, which both
    // tables would otherwise delete.
    ColorTempTable &operator=(const ColorTempTable &) { return *this; }

    ColorTempSegmentList *getColorTempSegmentList() const { return m_segments; }
    void setColorTempSegmentList(ColorTempSegmentList *list);

    void prepareForSerializeData(QObject *parent);

private:
    ColorTempSegmentList *m_segments = nullptr;
};

// The root of an expert file. On export the dialog fills in the gamut list and the original
// primaries; the other parts go out with their defaults.
class ProfessorSettingParameter : public QObject
{
    Q_OBJECT
public:
    ProfessorSettingParameter();
    ~ProfessorSettingParameter() override;
    ProfessorSettingParameter &operator=(const ProfessorSettingParameter &other);

    FactorySettingValue *getFactorySettingValue() const { return m_factory; }
    ColorRestoreInfoList *getColorRestoreInfoList() const { return m_gamuts; }
    ColorAdjustInfoList *getColorAdjustInfoList() const { return m_adjust; }
    ColorTempTable *getColorTempTable() const { return m_tempTable; }
    void setFactorySettingValue(FactorySettingValue *value);
    void setColorRestoreInfoList(ColorRestoreInfoList *list);
    void setColorAdjustInfoList(ColorAdjustInfoList *list);
    void setColorTempTable(ColorTempTable *table);

    void prepareForSerializeData(QObject *parent);

private:
    FactorySettingValue *m_factory = nullptr;
    ColorRestoreInfoList *m_gamuts = nullptr;
    ColorAdjustInfoList *m_adjust = nullptr;
    ColorTempTable *m_tempTable = nullptr;
};

// Creators the readers register in their Serializer::ObjectFactory.
QObject *createColorRestoreInfo();
// The creators share one signature, so that a factory can map any element name to one of them. The
// dialog uses this one for the original gamut, the next for the target, and createCIEValue for all
// four point names.
QObject *createRGBCIE();
QObject *creatTargetRGBCIE();
QObject *createCIEValue();
QObject *createArrayOfColorRestoreInfoList();
QObject *createColorRestoreInfoList();
QObject *createAddColorRestoreInfo();
QObject *createColorRGBCIE();
QObject *createColorCIEValue();
QObject *createProfessorSettingParameter();
QObject *createFactorySettingValue();
QObject *createColorBrightInfo();
QObject *createColorAdjustInfoList();
QObject *createColorTempTable();
QObject *createColorTempSegmentList();
