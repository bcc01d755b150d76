/*
 * Keeps the data of adjustment batches as QObject records whose simple values are properties, so
 * generic code can read and write them by name. SingleBatchData is the root: it leads to selected
 * areas, which lead to board regions, to screen states, which lead to gun entries, and to the
 * coefficient sets. These links are raw pointers or pointer lists and not properties, so a walk
 * over the properties alone does not reach them. Getters hand out the live objects, and a change
 * made through them shows in the batch at once. ColorGamutInfo stands apart and groups similar
 * records in maps by key.
 */
#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUuid>

// Object names of the records in the batch model file; the import finds
// children and creates records by them, so the texts (misspelling included)
// must stay as they are.
extern const QString ObjName_ListAreaInfo;
// These are QString objects built at run time, not compile-time literals. A global in another
// source file must not use them in its own initialiser, because the order of initialisation
// between source files is not fixed.
extern const QString ObjName_ListApplyAreaInfo;
extern const QString ObjName_BatchSData;
extern const QString ObjName_BatchGunCfg;
extern const QString ObjName_OriginalCoef;
extern const QString ObjName_ResultBatchSettingCoef;
extern const QString ObjName_ResultAdjustBatchCoef;
extern const QString ObjName_ResultBatchCoef;
extern const QString ObjName_BalanceAdjustBatchCoef;
extern const QString ObjName_BalanceRgbAdjustBatchCoef;
extern const QString ObjName_BalanceWAdjustBatchCoef;
extern const QString ObjName_BalanceChatAdjustBatchCoef;
extern const QString ObjName_ColorTemperatureAdjustBatchCoef;
extern const QString ObjName_BatchAdjustColorGamut;
extern const QString ObjName_SendToScanner;
extern const QString ObjName_OriginalCoefToApply;
extern const QString ObjName_ScanBoardInfo;
extern const QString ObjName_GunMPrecision;

// The numbers themselves travel through the int property GMPColor, so renumbering would change the
// meaning of entries already written.
enum Gun_Color_Type { Gun_Red = 0, Gun_Green = 1, Gun_Blue = 2 };

// The property names are the lookup keys for setProperty(). A name that matches none of them does
// not fail loudly: Qt returns false and attaches a dynamic property, leaving the nine members
// unchanged.
class BatchCoefficient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int redRCoef MEMBER redRCoef)
    Q_PROPERTY(int redGCoef MEMBER redGCoef)
    Q_PROPERTY(int redBCoef MEMBER redBCoef)
    Q_PROPERTY(int greenRCoef MEMBER greenRCoef)
    Q_PROPERTY(int greenGCoef MEMBER greenGCoef)
    Q_PROPERTY(int greenBCoef MEMBER greenBCoef)
    Q_PROPERTY(int blueRCoef MEMBER blueRCoef)
    Q_PROPERTY(int blueGCoef MEMBER blueGCoef)
    Q_PROPERTY(int blueBCoef MEMBER blueBCoef)
public:
    BatchCoefficient() = default;
    // QObject deletes its copy operations, so the compiler cannot generate these and their bodies
    // decide what is carried over. The same holds for the other records here that declare a copy
    // constructor and assignment.
    BatchCoefficient(const BatchCoefficient &other);
    BatchCoefficient &operator=(const BatchCoefficient &other);

    // A new record is all zeros, not an identity matrix: until it is filled, multiplying by it
    // would give 0 and not the input.
    int redRCoef = 0, redGCoef = 0, redBCoef = 0;
    int greenRCoef = 0, greenGCoef = 0, greenBCoef = 0;
    int blueRCoef = 0, blueGCoef = 0, blueBCoef = 0;
};

// Works like BatchCoefficient, but with doubles, so fractional values survive a property write
// unrounded.
class BatchAdjustColorGamut : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double BlueCx MEMBER BlueCx)
    Q_PROPERTY(double BlueCy MEMBER BlueCy)
    Q_PROPERTY(double BlueLum MEMBER BlueLum)
    Q_PROPERTY(double GreenCx MEMBER GreenCx)
    Q_PROPERTY(double GreenCy MEMBER GreenCy)
    Q_PROPERTY(double GreenLum MEMBER GreenLum)
    Q_PROPERTY(double RedCx MEMBER RedCx)
    Q_PROPERTY(double RedCy MEMBER RedCy)
    Q_PROPERTY(double RedLum MEMBER RedLum)
public:
    BatchAdjustColorGamut() = default;
    BatchAdjustColorGamut(const BatchAdjustColorGamut &other);
    BatchAdjustColorGamut &operator=(const BatchAdjustColorGamut &other);

    double BlueCx = 0, BlueCy = 0, BlueLum = 0;
    double GreenCx = 0, GreenCy = 0, GreenLum = 0;
    double RedCx = 0, RedCy = 0, RedLum = 0;
};

// Only the colour passes through accessors; the other properties are bound straight to their
// members. The members are public too, so direct access and property access see the same values.
class GunMeasurementPrecision : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int GMPColor READ getColorIntType WRITE setColorIntType)
    Q_PROPERTY(QString StrVersion MEMBER StrVersion)
    Q_PROPERTY(float Cx MEMBER Cx)
    Q_PROPERTY(float Cy MEMBER Cy)
    Q_PROPERTY(float Lum MEMBER Lum)
public:
    GunMeasurementPrecision() = default;
    GunMeasurementPrecision(const GunMeasurementPrecision &other);
    GunMeasurementPrecision &operator=(const GunMeasurementPrecision &other);

    int getColorIntType() const { return GMPColor; }
    void setColorIntType(int color) { GMPColor = color; }

    // A new entry that the caller owns.
    static GunMeasurementPrecision *getDefaultGunMeasurementPrecision(int color);

    // Held as a plain int, so the setter keeps whatever number it gets: 2 equals Gun_Blue, while 7
    // stays 7 and matches no enumerator. The default is a real colour, so an untouched entry reads
    // as red.
    int GMPColor = Gun_Red;
    QString StrVersion;
    float Cx = 0;
    float Cy = 0;
    float Lum = 0;
};

// Numbers arrive as int and are narrowed to 16 bits by the setters, which also remember the first
// value that did not fit. Readers can therefore load a whole record first and check unheldField()
// once at the end.
class ScanBoardRegionInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int XInPort READ xInPort WRITE setXInPort)
    Q_PROPERTY(int YInPort READ yInPort WRITE setYInPort)
    Q_PROPERTY(int ConnectIndex READ connectIndex WRITE setConnectIndex)
    Q_PROPERTY(int Height READ height WRITE setHeight)
    Q_PROPERTY(int Width READ width WRITE setWidth)
    Q_PROPERTY(int X READ x WRITE setX)
    Q_PROPERTY(int Y READ y WRITE setY)
    Q_PROPERTY(int PortIndex READ portIndex WRITE setPortIndex)
    Q_PROPERTY(int SenderIndex READ senderIndex WRITE setSenderIndex)
    Q_PROPERTY(QString PortName MEMBER PortName)
    Q_PROPERTY(QString ScreenName MEMBER ScreenName)
public:
    ScanBoardRegionInfo() = default;
    ScanBoardRegionInfo(const ScanBoardRegionInfo &other);
    ScanBoardRegionInfo &operator=(const ScanBoardRegionInfo &other);
    bool operator==(const ScanBoardRegionInfo &other) const;
    // Derived from ==, so the two cannot disagree. Through pointers, == and != compare addresses;
    // dereference both sides to compare contents.
    bool operator!=(const ScanBoardRegionInfo &other) const { return !(*this == other); }

    // Widening quint16 to int means this and the getters below return 0 to 65535 and never a
    // negative number, whatever was given to the setter.
    int xInPort() const { return XInPort; }
    int yInPort() const { return YInPort; }
    int connectIndex() const { return ConnectIndex; }
    int height() const { return Height; }
    int width() const { return Width; }
    int x() const { return X; }
    int y() const { return Y; }
    int portIndex() const { return PortIndex; }
    int senderIndex() const { return SenderIndex; }
    // The numbers are 16 bits wide on the cards: a write keeps the low bits.
    void setXInPort(int v) { XInPort = hold("XInPort", v); }
    // The text passed to hold() is what unheldField() later reports, so it has to match the
    // property that is being set.
    void setYInPort(int v) { YInPort = hold("YInPort", v); }
    void setConnectIndex(int v) { ConnectIndex = hold("ConnectIndex", v); }
    void setHeight(int v) { Height = hold("Height", v); }
    void setWidth(int v) { Width = hold("Width", v); }
    void setX(int v) { X = hold("X", v); }
    void setY(int v) { Y = hold("Y", v); }
    void setPortIndex(int v) { PortIndex = hold("PortIndex", v); }
    void setSenderIndex(int v) { SenderIndex = hold("SenderIndex", v); }
    // The first value set that 16 bits do not hold, as it was given (a
    // file's -32 is held as 65504); null when there was none.
    const char *unheldField() const { return m_unheldField; }
    // Has a meaning only while unheldField() is not null. A recorded value is never 0, since 0
    // always fits.
    int unheldValue() const { return m_unheldValue; }

    // Assigning these members directly skips hold(): the value is narrowed just the same, but
    // nothing is recorded.
    quint16 XInPort = 0, YInPort = 0, ConnectIndex = 0, Height = 0, Width = 0;
    quint16 X = 0, Y = 0, PortIndex = 0, SenderIndex = 0;
    QString PortName;
    QString ScreenName;

private:
    // Narrows v and records only the first misfit. If 70000 is set as Width and then -1 as Height,
    // the members become 4464 and 65535, while the record stays at Width and 70000. A later value
    // that fits does not clear it.
    quint16 hold(const char *field, int v)
    {
        // The round trip through quint16 changes exactly the values outside 0 to 65535: 65535
        // comes back equal, 65536 comes back as 0. The null test keeps a later misfit from
        // replacing the first.
        if (v != int(quint16(v)) && !m_unheldField) {
            m_unheldField = field;
            m_unheldValue = v;
        }
        // Conversion to an unsigned type is defined as modulo 65536, so 70000 gives 70000 - 65536
        // = 4464.
        return quint16(v);
    }

    // Keeps the pointer, not a copy of the text. That works because the setters pass string
    // literals, which live as long as the program; a temporary buffer would leave it dangling.
    const char *m_unheldField = nullptr;
    int m_unheldValue = 0;
};

// Position and rectangles cross the property system as text, while Row and Column go as ints.
// ScanBoardInfo and IsAdjusted are not properties, so reading or writing by property name does not
// touch them.
class ScanBoardSelectedAreaInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString SelectedSbPosInScreen READ getSelectedSbPosInScreen WRITE setSelectedSbPosInScreen)
    Q_PROPERTY(QString SelectedRectInSB READ getSelectedRectInSB WRITE setSelectedRectInSB)
    Q_PROPERTY(int Row MEMBER Row)
    Q_PROPERTY(int Column MEMBER Column)
public:
    ScanBoardSelectedAreaInfo();
    ScanBoardSelectedAreaInfo(const ScanBoardSelectedAreaInfo &other);
    ScanBoardSelectedAreaInfo &operator=(const ScanBoardSelectedAreaInfo &other);
    ~ScanBoardSelectedAreaInfo() override;

    // Returns the held pointer and not a copy, so edits through it change this area. The member
    // starts as null.
    ScanBoardRegionInfo *getScanBoardInfo() const { return ScanBoardInfo; }
    void setScanBoardInfo(ScanBoardRegionInfo *info);
    void prepareForSerilization();

    QString getSelectedSbPosInScreen() const;
    void setSelectedSbPosInScreen(const QString &text);
    QString getSelectedRectInSB() const;
    void setSelectedRectInSB(const QString &text);

    ScanBoardRegionInfo *ScanBoardInfo = nullptr;
    // The whole list goes through one string property, so the text form has to carry any number of
    // rectangles, including none.
    QList<QRect> SelectedRectInSB;
    QPoint SelectedSbPosInScreen;
    bool IsAdjusted = false;
    int Column = 0;
    int Row = 0;
};

// The size and start point are properties in text form, the other simple values in their own
// types. The gun entries are not a property and are reached through the list getter.
class BatchStateData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString AllScreenSize READ getAllScreenSize WRITE setAllScreenSize)
    Q_PROPERTY(QString AllScreenStartPoint READ getAllScreenStartPoint WRITE setAllScreenStartPoint)
    Q_PROPERTY(int ScreenIndex MEMBER ScreenIndex)
    Q_PROPERTY(int SelectHeight MEMBER SelectHeight)
    Q_PROPERTY(int SelectWidth MEMBER SelectWidth)
    Q_PROPERTY(QString SerialPort MEMBER SerialPort)
    Q_PROPERTY(int StartX MEMBER StartX)
    Q_PROPERTY(int StartY MEMBER StartY)
public:
    BatchStateData() = default;
    BatchStateData(const BatchStateData &other);
    BatchStateData &operator=(const BatchStateData &other);
    ~BatchStateData() override;
    bool operator==(const BatchStateData &other) const;
    bool operator!=(const BatchStateData &other) const { return !(*this == other); }

    QString getAllScreenSize() const;
    void setAllScreenSize(const QString &text);
    QString getAllScreenStartPoint() const;
    void setAllScreenStartPoint(const QString &text);

    // Gives the list itself, so appending to the result changes this record. The const overload
    // protects only the list: the entries it points to can still be modified.
    QList<GunMeasurementPrecision *> &getGunMeasurementPrecisionList() { return GunMeasurementPrecisionList; }
    const QList<GunMeasurementPrecision *> &getGunMeasurementPrecisionList() const { return GunMeasurementPrecisionList; }
    void setGunMeasurementPrecisionList(QList<GunMeasurementPrecision *> &list);
    void prepareForSerilization();

    // A size of -1 by -1 is what QSize treats as invalid, so isValid() tells an unset size from a
    // real 0 by 0. The start point has no such mark: unset and (0, 0) look the same.
    QSize AllScreenSize{-1, -1};
    QPoint AllScreenStartPoint;
    int ScreenIndex = 0;
    int SelectHeight = 0;
    int SelectWidth = 0;
    QString SerialPort;
    int StartX = 0;
    int StartY = 0;
    // QList frees its pointers, not the objects behind them, so clearing or destroying the list
    // alone does not delete the entries.
    QList<GunMeasurementPrecision *> GunMeasurementPrecisionList;
};

// Five simple values are properties; the areas, states, gun entries and coefficients hang on the
// batch as separate objects. A new member that must be readable by property name needs its own
// Q_PROPERTY line.
class SingleBatchData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int BatchIndex MEMBER BatchIndex)
    Q_PROPERTY(QString UuidStr READ getUUID WRITE setUUID)
    Q_PROPERTY(QString BatchName MEMBER BatchName)
    Q_PROPERTY(bool IsFixedBatch MEMBER IsFixedBatch)
    Q_PROPERTY(bool IsDisplayScreen MEMBER IsDisplayScreen)
public:
    SingleBatchData();
    SingleBatchData(const QUuid &uuid, int index);
    SingleBatchData(const SingleBatchData &other);
    SingleBatchData &operator=(const SingleBatchData &other);
    ~SingleBatchData() override;

    QString getUUID() const { return UuidStr; }
    // Every batch read from a file gets an identity of its own, so the given
    // text is not used.
    void setUUID(const QString &ignored);

    // The identity is held twice, as QUuid here and as text in UuidStr. Assigning one member does
    // not update the other, so code that writes them directly has to set both.
    QUuid getUuid() const { return Uuid; }
    int getBatchIndex() const { return BatchIndex; }
    QString getBatchName() const { return BatchName; }
    bool getIsFixedBatch() const { return IsFixedBatch; }
    bool getIsDisplayScreen() const { return IsDisplayScreen; }
    bool getIsAdjustApplied() const { return IsAdjustApplied; }

    QList<ScanBoardSelectedAreaInfo *> &getListAreaInfo() { return ListAreaInfo; }
    QList<ScanBoardSelectedAreaInfo *> &getListApplyAreaInfo() { return ListApplyAreaInfo; }
    QList<BatchStateData *> &getBatchSData() { return BatchSData; }
    QList<GunMeasurementPrecision *> &getBatchGunCfg() { return BatchGunCfg; }
    const QList<ScanBoardSelectedAreaInfo *> &getListAreaInfo() const { return ListAreaInfo; }
    const QList<ScanBoardSelectedAreaInfo *> &getListApplyAreaInfo() const { return ListApplyAreaInfo; }
    const QList<BatchStateData *> &getBatchSData() const { return BatchSData; }
    const QList<GunMeasurementPrecision *> &getBatchGunCfg() const { return BatchGunCfg; }

    // These getters are const, yet the object they return can be modified. The pointers start as
    // null and are returned without a check.
    BatchCoefficient *getOriginalCoef() const { return OriginalCoef; }
    BatchCoefficient *getResultBatchSettingCoef() const { return ResultBatchSettingCoef; }
    BatchCoefficient *getResultAdjustBatchCoef() const { return ResultAdjustBatchCoef; }
    BatchCoefficient *getResultBatchCoef() const { return ResultBatchCoef; }
    BatchCoefficient *getBalanceAdjustBatchCoef() const { return BalanceAdjustBatchCoef; }
    BatchCoefficient *getBalanceRgbAdjustBatchCoef() const { return BalanceRgbAdjustBatchCoef; }
    BatchCoefficient *getBalanceWAdjustBatchCoef() const { return BalanceWAdjustBatchCoef; }
    BatchCoefficient *getBalanceChatAdjustBatchCoef() const { return BalanceChatAdjustBatchCoef; }
    BatchCoefficient *getColorTemperatureAdjustBatchCoef() const { return ColorTemperatureAdjustBatchCoef; }
    BatchCoefficient *getColorTemperatureResultBatchCoef() const { return ColorTemperatureResultBatchCoef; }
    BatchCoefficient *getOriginalCoefToApply() const { return OriginalCoefToApply; }
    BatchAdjustColorGamut *getBatchAdjustColorGamut() const { return BatchAdjustColorGamutPtr; }
    // Returns a reference to an object inside the batch: it cannot be null, must not be deleted,
    // and is valid only as long as the batch.
    BatchCoefficient &getSendToScanner() { return SendToScanner; }

    void setListAreaInfo(QList<ScanBoardSelectedAreaInfo *> &list);
    void setListApplyAreaInfo(QList<ScanBoardSelectedAreaInfo *> &list);
    void setListBatchSData(QList<BatchStateData *> &list);
    void setListBatchGunCfg(QList<GunMeasurementPrecision *> &list);

    void setOriginalCoef(BatchCoefficient *c);
    void setResultBatchSettingCoef(BatchCoefficient *c);
    void setResultAdjustBatchCoef(BatchCoefficient *c);
    void setResultBatchCoef(BatchCoefficient *c);
    void setBalanceAdjustBatchCoef(BatchCoefficient *c);
    void setBalanceRgbAdjustBatchCoef(BatchCoefficient *c);
    void setBalanceWAdjustBatchCoef(BatchCoefficient *c);
    void setBalanceChatAdjustBatchCoef(BatchCoefficient *c);
    void setColorTemperatureAdjustBatchCoef(BatchCoefficient *c);
    void setBatchAdjustColorGamut(BatchAdjustColorGamut *g);
    void setSendToScanner(BatchCoefficient &c);

    void deletelistAreaInfo();
    void deletelistApplyAreaInfo();
    void deletelistBatchSData();
    void deleteBatchGunCfg();

    void addGunColor(GunMeasurementPrecision *entry);
    void createDefaultGunColor();
    void prepareForSerilization();
    // A member's variable name means nothing to QObject: objectName() is empty until it is set,
    // and a lookup by one of the ObjName_ texts finds only objects that carry that name.
    void setMemberObjectName();

    QUuid Uuid;
    int BatchIndex = 0;
    QString UuidStr;
    QString BatchName;
    // Two lists or two batches holding the same pointer share one object, so deleting it through
    // one leaves the other dangling.
    QList<ScanBoardSelectedAreaInfo *> ListAreaInfo;
    QList<ScanBoardSelectedAreaInfo *> ListApplyAreaInfo;
    QList<BatchStateData *> BatchSData;
    QList<GunMeasurementPrecision *> BatchGunCfg;
    bool IsFixedBatch = false;
    bool IsDisplayScreen = false;
    bool IsAdjustApplied = false;
    // The null start makes it well defined to test or delete one of these pointers before an
    // object has been assigned.
    BatchCoefficient *OriginalCoef = nullptr;
    BatchCoefficient *ResultBatchSettingCoef = nullptr;
    BatchCoefficient *ResultAdjustBatchCoef = nullptr;
    BatchCoefficient *ResultBatchCoef = nullptr;
    BatchCoefficient *BalanceAdjustBatchCoef = nullptr;
    BatchCoefficient *BalanceRgbAdjustBatchCoef = nullptr;
    BatchCoefficient *BalanceWAdjustBatchCoef = nullptr;
    BatchCoefficient *BalanceChatAdjustBatchCoef = nullptr;
    BatchCoefficient *ColorTemperatureAdjustBatchCoef = nullptr;
    BatchCoefficient *ColorTemperatureResultBatchCoef = nullptr;
    // The suffix avoids a clash: a member named exactly like its type would hide the type name
    // inside this class.
    BatchAdjustColorGamut *BatchAdjustColorGamutPtr = nullptr;
    // Held by value, unlike the other coefficient sets, so it is created and destroyed with the
    // batch.
    BatchCoefficient SendToScanner;
    BatchCoefficient *OriginalCoefToApply = nullptr;

private:
    void createOwnObjects();
    // Copying the pointer values alone would make both batches share their records, so an edit or
    // a delete in one would reach the other.
    void copyFrom(const SingleBatchData &other);
};

// In-memory form of the colour gamut information file.
class ColorGamutInfo : public QObject
{
public:
    // Without Q_OBJECT, metaObject() reports plain QObject, and the maps below cannot be reached
    // by property name.
    ColorGamutInfo();
    ColorGamutInfo(const ColorGamutInfo &other);
    ColorGamutInfo &operator=(const ColorGamutInfo &other);
    ~ColorGamutInfo() override;

    // Text keys sort as text, so iteration visits "10" before "2". The int keys of the other maps
    // sort by number.
    QMap<QString, BatchAdjustColorGamut *> BatchColorGamut;
    // A missing key behaves differently by access: operator[] inserts a null pointer for it, while
    // value() returns null and leaves the map unchanged.
    QMap<int, BatchStateData *> BatchSData;
    QMap<int, QString> DicBatchName;
    // One value is held per key. Inserting under a key already present replaces the pointer, and
    // the map does not delete the earlier object.
    QMap<int, BatchCoefficient *> ExtendCoefResult;
    BatchAdjustColorGamut *ExtendCG = nullptr;

private:
    // QMap::clear() drops pointers without deleting what they point to, so emptying the maps and
    // freeing the records are two separate steps.
    void clearRecords();
};
