/*
 * Keeps the values known about one sending card in groups, such as readings, inputs, colour,
 * audio, limits and self test. Apart from SourceBackup, each group class is a QObject with a back
 * pointer to its DeviceSendCardParas and a pointer to a lock. The values are public fields, so
 * outside code can write them first and then, where the class offers it, call setParasChanged to
 * announce the new state. Groups with Q_PROPERTY entries can also be read and written by name, and
 * groups with an apply method keep collecting values apart from that call.
 */
#pragma once

#include "tovelenums.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QString>

#include "devicecapability.h"

namespace Tovel {

// A forward declaration is enough here, because the classes below hold only a pointer to the
// owner.
class DeviceSendCardParas;

// State of one output port: bit 4 master/slave, bit 0 link.
struct ST_ComStatus
{
    // With both named bits set the value is 0x11, that is 17; m_iPortState & 0x10 gives
    // master/slave and m_iPortState & 0x01 gives link.
    int m_iPortState = 0;
    bool m_bRedundant = false;
    // Compares the whole state word, so a change in a bit other than the two named ones also
    // counts as a difference. QMap needs this operator to compare two maps of port states.
    bool operator==(const ST_ComStatus &o) const
    {
        return m_iPortState == o.m_iPortState && m_bRedundant == o.m_bRedundant;
    }
};

// One program read from a device.
struct ST_ProgramInfo
{
    QString m_strName;
    QString m_strVersion;
    QString m_strMark;
};

// Pattern codes of the self test.
class GExactUtils
{
public:
    static int setExactPatterType(enumExactPattern category, int index);
    static int getExactPatterData(enumExactPattern category, enumPatternType_Color code);
};

// Readings of the device. There are no setters for them, so whoever has new readings writes the
// public fields directly and announces them with setParasChanged.
class infoParas : public QObject
{
    Q_OBJECT
public:
    infoParas();
    explicit infoParas(DeviceSendCardParas *owner);
    ~infoParas() override;

    unsigned int getXResulution() const { return m_uXResolution; }
    unsigned int getYResulution() const { return m_uYResolution; }
    double getFreq() const;
    QMap<int, ST_ComStatus> getInfoComParas() const;
    QMap<int, enum_OPTStatus> getLstOPTInfo() const;
    double getTem() const;
    double getVol() const;
    int getFightness() const;
    // Changes no field and compares nothing: the signal goes out on every call, even when the
    // values are the same as before. Call it after the last field is written, since directly
    // connected slots run inside the call and may read the fields at once.
    void setParasChanged() { emit sigParasChanged(); }

    DeviceSendCardParas *m_pOwner = nullptr;
    unsigned int m_uXResolution = 0;
    unsigned int m_uYResolution = 0;
    double m_dFreq = 0;
    // A port without an entry has no known state. QMap::value would return a default ST_ComStatus
    // for it, with state 0 and not redundant, so use contains where the two cases must be told
    // apart.
    QMap<int, ST_ComStatus> m_mapComStatus;
    QMap<int, enum_OPTStatus> m_mapOPTStatus;
    double m_dTemperature = 0;
    double m_dVoltage = 0;
    int m_iBrightness = 0;
    QReadWriteLock *m_pLock = nullptr;

signals:
    void sigParasChanged();
};

// Source selection for two channels, A and B, with an active flag for each and for its USB
// counterpart. The setters take enum values, while the fields are plain integers that can also
// hold a code the enum does not name.
class controlParas : public QObject
{
    Q_OBJECT
public:
    controlParas();
    explicit controlParas(DeviceSendCardParas *owner);
    ~controlParas() override;

    int getVideoSourceInputCHA() const;
    int getVideoSourceInputCHB() const { return m_iSourceCHB; }
    bool getCHAActiveState() const;
    bool getCHBActiveState() const;
    bool getUSBCHAActiveState() const;
    bool getUSBCHBActiveState() const;
    unsigned int getDisplayControl() const;
    void setVideoSourceInputCHA(enumVideoSource source);
    void setVideoSourceInputCHB(enumVideoSource source);
    void setDisplayControl(enumDisplayControl mode);
    void setParasChanged() { emit sigParasChanged(); }

    DeviceSendCardParas *m_pOwner = nullptr;
    int m_iSourceCHA = 0;
    int m_iSourceCHB = 0;
    bool m_bCHAActive = false;
    bool m_bCHBActive = false;
    bool m_bUSBCHAActive = false;
    bool m_bUSBCHBActive = false;
    unsigned int m_uDisplayControl = 0;
    // The initial -1 has every bit set, so a test of a single flag succeeds until a real value is
    // stored; compare with -1 first to tell that state apart.
    int m_iSourceSignalFlags = -1;
    bool m_bHWVersionFlag = false;
    // The controller has an HDBaseT input.
    bool m_bHDBaseT = false;
    QReadWriteLock *m_pLock = nullptr;

signals:
    void sigParasChanged();
};

// Identity of the device. QObject cannot be copied, so the assignment operator has to be written
// by hand, and a new field takes part in a copy only when it is added there too.
class propertyParas : public QObject
{
    Q_OBJECT
public:
    propertyParas();
    explicit propertyParas(DeviceSendCardParas *owner);
    propertyParas &operator=(const propertyParas &other);
    ~propertyParas() override;

    void setName(const QString &name);
    QString getName() const;
    QString getComName() const;
    signed char getID() const;
    // The value is dropped: calling this changes no field, and the same holds for setID below.
    void setComName(const QString &) {}
    void setID(signed char) {}
    QString getSN() const;
    void setSN(const QString &sn);
    double getProtolVersion() const;
    QList<ST_ProgramInfo> getProgramInfo() const;
    QString getDeviceName() const { return m_strNewDeviceName; }
    // Only keeps the wanted name in m_strNewDeviceName; m_strName stays as it is. Call this before
    // changeDeviceName, which takes no argument.
    void setDeviceName(const QString &name) { m_strNewDeviceName = name; }
    void changeDeviceName();
    void setParasChanged() { emit sigParasChanged(); }

    DeviceSendCardParas *m_pOwner = nullptr;
    QString m_strName;
    QString m_strSN;
    double m_dProtolVersion = 0;
    QList<ST_ProgramInfo> m_listProgramInfo;
    QString m_strNewDeviceName;
    QReadWriteLock *m_pLock = nullptr;

signals:
    void sigParasChanged();
};

// The properties are tied to the fields with MEMBER, so a write by name goes straight into the
// field: it does not pass through setHue and the other setters, and it does not emit
// sigParasChanged. The property names are looked up as strings at run time, so renaming one breaks
// callers without any compile error.
class colorParas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Hue MEMBER Hue)
    Q_PROPERTY(int Contrast MEMBER Contrast)
    Q_PROPERTY(int Saturation MEMBER Saturation)
    Q_PROPERTY(int Acutance MEMBER Acutance)
    Q_PROPERTY(int Brightness MEMBER Brightness)
    Q_PROPERTY(bool IsNeedToSend MEMBER IsNeedToSend)

public:
    colorParas();
    explicit colorParas(DeviceSendCardParas *owner);
    colorParas &operator=(const colorParas &other);
    ~colorParas() override;

    int getHue() const;
    int getContrast() const;
    int getSaturation() const;
    int getAcutance() const;
    int getBrightness() const;
    void setHue(int v);
    void setContrast(int v);
    void setSaturation(int v);
    void setAcutance(int v);
    void setBrightness(int v);
    void setColor();
    void setParasChanged() { emit sigParasChanged(); }

    DeviceSendCardParas *m_pOwner = nullptr;
    int Hue = 0;
    // Contrast and Saturation start at 50 and Acutance at 12, so a new object is not all zero.
    int Contrast = 50;
    int Saturation = 50;
    int Acutance = 12;
    int Brightness = 0;
    // Also a property, so code that copies all properties by name carries this flag along with the
    // colour values.
    bool IsNeedToSend = false;
    QReadWriteLock *m_pLock = nullptr;

signals:
    void sigParasChanged();
};

// Several settings here are enums, but their properties are declared as int. That is why there are
// two sets of accessors: the typed ones for callers in code, and the ones ending in Type for the
// property system.
class systemParas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ChannelEffect READ getChannelEffectType WRITE setChannelEffectType)
    Q_PROPERTY(int LeftFirstThenRightType READ get3DLeftFirstThenRightType WRITE set3DLeftFirstThenRightType)
    Q_PROPERTY(int The3DMode READ get3DModeType WRITE set3DModeType)
    Q_PROPERTY(bool SmartGrey MEMBER SmartGrey)
    Q_PROPERTY(bool DeInterlace MEMBER DeInterlace)
    Q_PROPERTY(bool HardwareLCDLock MEMBER HardwareLCDLock)
    Q_PROPERTY(bool GenLock MEMBER GenLock)
    Q_PROPERTY(bool Is3DOpen MEMBER Is3DOpen)
    Q_PROPERTY(int ZeroDelay READ getZeroDelayType WRITE setZeroDelayType)
    Q_PROPERTY(int Denoise READ get3DDenoiseType WRITE set3DDenoiseType)
    Q_PROPERTY(bool IsNeedToSend MEMBER IsNeedToSend)

public:
    systemParas();
    explicit systemParas(DeviceSendCardParas *owner);
    systemParas &operator=(const systemParas &other);
    ~systemParas() override;

    int getChannelEffect() const;
    int get3DLeftFirstThenRight() const;
    int get3DMode() const;
    bool getSmartGrey() const;
    bool getDeInterlacet() const;
    bool getHardwareLCDLock() const;
    bool getGenLock() const;
    int getZeroDelay() const;
    int get3DDenoise() const;
    void setChannelEffect(enumChannelEffect v);
    void set3DLeftFirstThenRight(enum3DLeftFirstThenRight v);
    void set3DMode(enum3DMode v);
    void setSmartGrey(bool v);
    void setDeInterlacet(bool v);
    void setHardwareLCDLock(bool v);
    void set3DOpen(bool v);
    void setZeroDelay(enumZeroDelay v);
    void set3DDenoise(enum3DDenoise v);
    // Only stores the bytes; it emits nothing and starts nothing. QByteArray shares its data until
    // one side changes, so the copy is cheap even for a large backup.
    void setBackupData(const QByteArray &data) { m_byteBackupData = data; }
    void setOneKeyBackup(bool on);
    void restoreConfig(enumRestoreMode mode);
    void setVGAAdjust();
    void setADCAdjust();
    void setParasChanged() { emit sigParasChanged(); }

    int getChannelEffectType() const { return ChannelEffect; }
    // Used for a property write. The integer is kept as given, also when no enumChannelEffect
    // value matches it, and sigParasChanged is not emitted. The other setters ending in Type work
    // the same way.
    void setChannelEffectType(int v) { ChannelEffect = v; }
    int get3DLeftFirstThenRightType() const { return LeftFirstThenRightType; }
    void set3DLeftFirstThenRightType(int v) { LeftFirstThenRightType = v; }
    int get3DModeType() const { return The3DMode; }
    void set3DModeType(int v) { The3DMode = v; }
    int getZeroDelayType() const { return ZeroDelay; }
    void setZeroDelayType(int v) { ZeroDelay = v; }
    int get3DDenoiseType() const { return Denoise; }
    void set3DDenoiseType(int v) { Denoise = v; }

    DeviceSendCardParas *m_pOwner = nullptr;
    int ChannelEffect = 0;
    // This field and The3DMode start at 32 and 8, not at 0, so zero must not be taken to mean "not
    // set" for them.
    int LeftFirstThenRightType = 32;
    int The3DMode = 8;
    bool SmartGrey = false;
    bool DeInterlace = false;
    bool HardwareLCDLock = false;
    bool GenLock = false;
    bool Is3DOpen = false;
    int ZeroDelay = 0;
    int Denoise = 0;
    QByteArray m_byteBackupData;
    bool IsNeedToSend = false;
    QReadWriteLock *m_pLock = nullptr;

signals:
    void sigParasChanged();
};

// The volume is one byte, but its property is an int, so a property write goes through a private
// setter that records a value the byte cannot hold.
class AudioParas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Volume READ volumeProperty WRITE setVolumeProperty)
    Q_PROPERTY(int VoiceMode READ getAudioSourceType WRITE setAudioSourceType)
    Q_PROPERTY(bool IsAudioOpen MEMBER IsAudioOpen)
    Q_PROPERTY(bool IsNeedToSend MEMBER IsNeedToSend)

public:
    AudioParas();
    explicit AudioParas(DeviceSendCardParas *owner);
    AudioParas &operator=(const AudioParas &other);
    ~AudioParas() override;

    int getVolume() const;
    int getVoiceMode() const;
    bool getAudioOpen() const;
    void setVolume(int v);
    void setVoiceMode(enumAudioSource v);
    void setAudioOpen(bool on);
    int getAudioSourceType() const { return VoiceMode; }
    void setAudioSourceType(int v) { VoiceMode = v; }

    DeviceSendCardParas *m_pOwner = nullptr;
    unsigned char Volume = 10;
    int VoiceMode = 0;
    bool IsAudioOpen = false;
    bool IsNeedToSend = false;
    QReadWriteLock *m_pLock = nullptr;

    // "Volume=<n>" when a property write gave more than the byte keeps (a
    // file may hold anything); empty otherwise.
    QString cutPropertyValue() const { return m_strCut; }

private:
    // Widens the byte to the int that the property declares, so a read by name gives 0 to 255.
    int volumeProperty() const { return Volume; }
    // Keeps the low eight bits and remembers the full number when bits were lost. 300 stores 44
    // (300 - 256) and records "Volume=300"; -1 stores 255 and records "Volume=-1"; 255 fits and
    // leaves the record empty.
    void setVolumeProperty(int v)
    {
        // The record is replaced on every write, so a later value in range clears an earlier
        // report. Read cutPropertyValue before the property is written again.
        m_strCut = v < 0 || v > 255 ? QStringLiteral("Volume=%1").arg(v) : QString();
        Volume = static_cast<unsigned char>(v & 0xFF);
    }
    QString m_strCut;
};

// Upper and lower limits for temperature and voltage. There is no change signal in this class, so
// other code has to read the limits when it needs them.
class thresholdParas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double TemperatureUpperLimit MEMBER TemperatureUpperLimit)
    Q_PROPERTY(double TemperatureLowerLimit MEMBER TemperatureLowerLimit)
    Q_PROPERTY(double VoltageUpperLimit MEMBER VoltageUpperLimit)
    Q_PROPERTY(double VoltageLowerLimit MEMBER VoltageLowerLimit)
    Q_PROPERTY(bool IsNeedToSend MEMBER IsNeedToSend)

public:
    thresholdParas();
    explicit thresholdParas(DeviceSendCardParas *owner);
    thresholdParas &operator=(const thresholdParas &other);
    ~thresholdParas() override;

    double getTemperatureUpperLimit() const;
    double getTemperatureLowerLimit() const;
    double getVoltageUpperLimit() const;
    double getVoltageLowerLimit() const;
    void setTemperatureUpperLimit(double v);
    void setTemperatureLowerLimit(double v);
    void setVoltageUpperLimit(double v);
    void setVoltageLowerLimit(double v);
    void applyThresholdParas();

    DeviceSendCardParas *m_pOwner = nullptr;
    // The defaults give a temperature range of -20 to 85 and a voltage range of 3.5 to 7.5, with
    // each lower limit below its upper one.
    double TemperatureUpperLimit = 85.0;
    double TemperatureLowerLimit = -20.0;
    double VoltageUpperLimit = 7.5;
    double VoltageLowerLimit = 3.5;
    bool IsNeedToSend = false;
    QReadWriteLock *m_pLock = nullptr;
};

// Two mirror values of one byte each, exposed as int properties. As with the audio volume, a
// property write that does not fit is cut and recorded, here separately for each value.
class MirrorFlipParas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int MirroVal1_3 READ mirror13Property WRITE setMirror13Property)
    Q_PROPERTY(int MirroVal4_6 READ mirror46Property WRITE setMirror46Property)
    Q_PROPERTY(bool IsNeedToSend MEMBER IsNeedToSend)

public:
    MirrorFlipParas();
    explicit MirrorFlipParas(DeviceSendCardParas *owner);
    MirrorFlipParas &operator=(const MirrorFlipParas &other);
    ~MirrorFlipParas() override;

    unsigned char getMirrorValue1_3() const;
    unsigned char getMirrorValue4_6() const;
    void setMirrorValue1_3(unsigned char v);
    void setMirrorValue4_6(unsigned char v);
    void applyMirrorFlipParas();

    DeviceSendCardParas *m_pOwner = nullptr;
    // 0xC0 is 192, which means bits 7 and 6 are set and the lower six are clear.
    unsigned char MirroVal1_3 = 0xC0;
    unsigned char MirroVal4_6 = 0xC0;
    bool IsNeedToSend = false;
    QReadWriteLock *m_pLock = nullptr;

    // "MirroVal1_3=<n>" or "MirroVal4_6=<n>" when a property write gave more
    // than the byte keeps; empty otherwise.
    QString cutPropertyValue() const { return !m_strCut1_3.isEmpty() ? m_strCut1_3 : m_strCut4_6; }

private:
    // Builds the report for one property, or an empty string when the value fits.
    // cut("MirroVal1_3", 448) gives "MirroVal1_3=448", while 192 gives nothing.
    static QString cut(const char *name, int v)
    {
        return v < 0 || v > 255 ? QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(v) : QString();
    }
    int mirror13Property() const { return MirroVal1_3; }
    void setMirror13Property(int v)
    {
        m_strCut1_3 = cut("MirroVal1_3", v);
        // The conversion to unsigned char takes the value modulo 256, so 448 is stored as 192. The
        // report has to be made from v, because the stored byte no longer shows that anything was
        // lost.
        MirroVal1_3 = static_cast<unsigned char>(v);
    }
    int mirror46Property() const { return MirroVal4_6; }
    void setMirror46Property(int v)
    {
        m_strCut4_6 = cut("MirroVal4_6", v);
        MirroVal4_6 = static_cast<unsigned char>(v);
    }
    // One string for each property, so a fitting write to one does not erase the report of the
    // other. When both are filled, cutPropertyValue returns the one for MirroVal1_3 first.
    QString m_strCut1_3;
    QString m_strCut4_6;
};

// One main source with the source that stands in for it.
class SourceBackup : public QObject
{
    Q_OBJECT
public:
    SourceBackup() = default;
    // Written by hand because QObject has no copy constructor, while QList<SourceBackup> keeps its
    // entries by value and must be able to copy them. A new field has to be copied here and in the
    // assignment operator.
    SourceBackup(const SourceBackup &other);
    SourceBackup &operator=(const SourceBackup &other);
    // Compares the two sources only; the QObject part, such as its parent or connections, plays no
    // role.
    bool operator==(const SourceBackup &other) const
    {
        return m_eMainSource == other.m_eMainSource && m_eBackupSource == other.m_eBackupSource;
    }

    // Both sources start at 16, so two new entries compare equal.
    int m_eMainSource = 16;
    int m_eBackupSource = 16;
};

class sourceParas : public QObject
{
    Q_OBJECT
public:
    sourceParas();
    explicit sourceParas(DeviceSendCardParas *owner);
    ~sourceParas() override;

    QList<SourceBackup> getSourceParas() const;
    int getSourceParasEnable() const;
    void setSourceParas(const QList<SourceBackup> &list);

    DeviceSendCardParas *m_pOwner = nullptr;
    QList<SourceBackup> m_listSourceBackup;
    // An int, not a bool: the initial 255 is not zero, so a plain truth test would take it as
    // switched on.
    int m_iSourceBackupEnable = 255;
    QReadWriteLock *m_pLock = nullptr;
};

class templateParas : public QObject
{
    Q_OBJECT
public:
    // The number of template slots and the size of the state array, which makes 0 to 15 the range
    // of a slot index.
    static constexpr int SlotCount = 16;
    templateParas();
    explicit templateParas(DeviceSendCardParas *owner);
    ~templateParas() override;

    int getTemplateState(int index) const;
    // Returns nothing, as do saveTemplate and deleteTemplate; success or failure has its own
    // signal for each of the three.
    void loadTemplate(int index);
    void saveTemplate(int index);
    void deleteTemplate(int index);
    void setParasChanged() { emit sigParasChanged(); }

    DeviceSendCardParas *m_pOwner = nullptr;
    // The empty braces set all 16 states to 0.
    int m_aTemplateState[SlotCount] = {};
    QReadWriteLock *m_pLock = nullptr;

signals:
    void sigParasChanged();
    // Carries no slot index, unlike the save and delete signals, so a receiver that needs the slot
    // must remember which one it asked for.
    void sigLoadTemplate(bool bSuccess);
    // index: the slot of the request that completed (-1 when not known).
    void sigSaveTemplate(bool bSuccess, int index = -1);
    // The default -1 lies outside 0 to 15, so it cannot be mistaken for a slot; check for it
    // before using index on the state array.
    void sigDeleteTemplate(bool bSuccess, int index = -1);
};

class firmwareParas : public QObject
{
    Q_OBJECT
public:
    firmwareParas();
    explicit firmwareParas(DeviceSendCardParas *owner);
    ~firmwareParas() override;

    QString getPath() const { return m_strPath; }
    void setPath(const QString &path);
    QString getVersion() const;
    void setVersion(const QString &v);
    QString getMark() const;
    void setMark(const QString &v);
    void apply_update();
    void setParasChanged() { emit sigParasChanged(); }

    DeviceSendCardParas *m_pOwner = nullptr;
    QString m_strPath;
    QString m_strVersion;
    QString m_strMark;
    QReadWriteLock *m_pLock = nullptr;

signals:
    void sigParasChanged();
};

class FnParas : public QObject
{
    Q_OBJECT
public:
    FnParas();
    explicit FnParas(DeviceSendCardParas *owner);
    ~FnParas() override;

    int getKeyState() const;
    void setKeyState(enumFnState state);

    DeviceSendCardParas *m_pOwner = nullptr;
    int m_iKeyState = 0;
    QReadWriteLock *m_pLock = nullptr;
};

// Settings of the self test. The pattern takes two fields, a category in m_iExactPattern and a
// code in m_iPatternCode, so set both before apply_selfTestParas.
class selfTestParas : public QObject
{
    Q_OBJECT
public:
    selfTestParas();
    explicit selfTestParas(DeviceSendCardParas *owner);
    selfTestParas &operator=(const selfTestParas &other);
    ~selfTestParas() override;

    int getBrightness() const;
    int getInterval() const;
    int getSpeed() const;
    int getExactPattern() const;
    int getPatternType() const;
    void setBrightness(int v);
    void setInterval(int v);
    void setSpeed(int v);
    void setExactPattern(enumExactPattern v);
    void setPatternType(int code);
    void apply_selfTestParas();
    void setParasChanged() { emit sigParasChanged(); }

    DeviceSendCardParas *m_pOwner = nullptr;
    int m_iBrightness = 0;
    int m_iInterval = 0;
    int m_iSpeed = 0;
    int m_iExactPattern = 0;
    int m_iPatternCode = 0;
    QReadWriteLock *m_pLock = nullptr;

signals:
    void sigParasChanged();
};

// Self test with a single pattern, taken from another enum than the one in selfTestParas; the
// codes of the two classes are not interchangeable.
class selfTestParasTROther : public QObject
{
    Q_OBJECT
public:
    selfTestParasTROther();
    explicit selfTestParasTROther(DeviceSendCardParas *owner);
    selfTestParasTROther &operator=(const selfTestParasTROther &other);
    ~selfTestParasTROther() override;

    int getExactPattern() const;
    void setExactPattern(enumPatternType_ColorTROther v);
    void apply_selfTestParasOther();
    void setParasChanged() { emit sigParasChanged(); }

    DeviceSendCardParas *m_pOwner = nullptr;
    // Starts at 255, where the pattern fields of selfTestParas start at 0.
    int m_iPattern = 255;
    QReadWriteLock *m_pLock = nullptr;

signals:
    void sigParasChanged();
};

class UDiskParas : public QObject
{
    Q_OBJECT
public:
    UDiskParas();
    explicit UDiskParas(DeviceSendCardParas *owner);
    ~UDiskParas() override;

    int getUdiskPlayState() const;
    int getUDiskLinkState() const;
    bool getVolumeState() const;
    unsigned char getVolume() const;
    int getDiskPlayRoundMode() const;
    bool getIsFrontInterface() const;
    int getUdiskSpeedState() const;
    void setVolumeState(bool on);
    void setVolume(unsigned char v);
    void setDiskPlayRoundMode(enumuDiskPlayMode mode);
    void setIsFrontInterface(bool front);
    void setDiskPlayControl(enumuDiskPlayOper oper);

    DeviceSendCardParas *m_pOwner = nullptr;
    int m_iPlayState = 0;
    int m_iLinkState = 0;
    bool m_bVolumeOn = false;
    // One byte, so 0 to 255; the volume switch is a separate flag, and a volume of 0 is not the
    // same state as m_bVolumeOn being false.
    unsigned char m_ucVolume = 0;
    int m_iPlayRoundMode = 0;
    bool m_bFrontInterface = false;
    int m_iSpeedState = 0;
    int m_iPlayControl = 0;
    QReadWriteLock *m_pLock = nullptr;
};

// Communication settings. Each address is packed into one int, which is negative when its top bit
// is set, so the sign says nothing about whether an address is present.
class commuParas : public QObject
{
    Q_OBJECT
public:
    commuParas();
    explicit commuParas(DeviceSendCardParas *owner);
    ~commuParas() override;

    int getComPrior() const;
    int getIP() const;
    int getIPMask() const;
    int getIPGate() const;
    void setComPrior(int v);
    void setIP(int v);
    void setIPMask(int v);
    void setIPGate(int v);
    // Takes no arguments: the priority and the addresses have to be set through the other setters
    // first.
    void setParasApply();
    void setParasChanged() { emit sigParasChanged(); }

    DeviceSendCardParas *m_pOwner = nullptr;
    int m_iComPrior = 0;
    int m_iIP = 0;
    int m_iIPMask = 0;
    int m_iIPGate = 0;
    QReadWriteLock *m_pLock = nullptr;

signals:
    void sigParasChanged();
};

} // namespace Tovel
