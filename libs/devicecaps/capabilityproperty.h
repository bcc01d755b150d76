/*
 * Declares records that can be used in two ways: code can reach the members directly, while a
 * reader or a copy goes by property name through the meta object. A new value therefore needs a
 * member with a default and a Q_PROPERTY line; without the line copyDeclaredProperties() does not
 * reach it. The defaults matter, as they stand when a file does not give the value. Most records
 * only hold values, but sendProperty derives flags from its counts and ProgramProperty builds a
 * list from its text. QObject cannot be copied by construction, so a record is duplicated by
 * creating one and assigning to it.
 */
#pragma once

// The sub-records of a device capability record: one per area of a device
// model. Their property names are the value names of the capability file,
// and each value is also a public member of the same name. Classes stored
// under another element name than their class name say so through their
// "SerializerKey" class info.

#include "devicecaps_export.h"

#include <QList>
#include <QObject>
#include <QString>

// Copies every declared property value (not objectName) from one record to
// another of the same class.
DEVICECAPS_EXPORT void copyDeclaredProperties(const QObject &from, QObject &to);

// The sending side of a model. Each count is -1 when the model has no output
// of that medium; its Enable flag follows every write of the count.
class DEVICECAPS_EXPORT sendProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool SupportScreen MEMBER SupportScreen)
    Q_PROPERTY(int CoaxialCount READ getCoaxialCount WRITE setCoaxialCount NOTIFY CoaxialCountChanged)
    Q_PROPERTY(int FibreCount READ getFibreCount WRITE setFibreCount NOTIFY FibreCountChanged)
    Q_PROPERTY(int NetPortCount READ getNetCount WRITE setNetCount NOTIFY NetCountChanged)
    Q_PROPERTY(bool Rotate MEMBER Rotate)
    Q_PROPERTY(int Width READ width WRITE setWidth)
    Q_PROPERTY(int Height READ height WRITE setHeight)
    Q_PROPERTY(bool SendScreenAndSave MEMBER SendScreenAndSave)
    Q_PROPERTY(bool VideoSourceSync MEMBER VideoSourceSync)
    Q_PROPERTY(bool IsSupportDeviceSplice MEMBER IsSupportDeviceSplice)
    Q_PROPERTY(bool IsSupportTakeMode MEMBER IsSupportTakeMode)
    Q_PROPERTY(bool IsSupportInputSync MEMBER IsSupportInputSync)
    Q_PROPERTY(bool IsSupportLog MEMBER IsSupportLog)
    Q_PROPERTY(bool IsSupportOSD MEMBER IsSupportOSD)
    Q_PROPERTY(bool IsSupportTakeEffect MEMBER IsSupportTakeEffect)
    Q_PROPERTY(bool IsCutInputEffect MEMBER IsCutInputEffect)
    Q_PROPERTY(bool EnableFibre MEMBER EnableFibre)
    Q_PROPERTY(bool RealTime MEMBER RealTime)
    Q_PROPERTY(QString SupportTakeEffectType MEMBER SupportTakeEffectType)
    Q_PROPERTY(QString SupportInputEffectType MEMBER SupportInputEffectType)

public:
    // Connects each count signal to its slot, so the Enable flags follow from the first write on.
    explicit sendProperty(QObject *parent = nullptr);
    // Copies the properties first and the plain members after them, because the setters used on
    // the way set SizeStated and the Enable flags themselves. The target keeps its parent and its
    // connections.
    sendProperty &operator=(const sendProperty &other);

    // The count behind the NetPortCount property. It is -1 until one is written, which lies inside
    // the range allowed for user descriptions (-1 to 255), so a file that leaves the count out
    // passes that check.
    int getNetCount() const { return m_netPortCount; }
    int getCoaxialCount() const { return m_coaxialCount; }
    int getFibreCount() const { return m_fibreCount; }
    // Stores the count without checking it and emits the change signal, which updates EnableNet.
    // The ranges in userCapabilityRanges() are tested later, on the finished record, and only for
    // files from the user's folder.
    void setNetCount(int count);
    void setCoaxialCount(int count);
    void setFibreCount(int count);
    // Reads without regard to SizeStated, so 0 can mean that no file gave a width.
    int width() const { return Width; }
    int height() const { return Height; }
    // Marks the size as stated, also when the width given is 0. That lets capabilityFieldValue()
    // tell a written 0 from the default: the written one is tested against 1 to 65535 and refused
    // in a user's description, the default is left out of the test.
    void setWidth(int width)
    {
        Width = width;
        SizeStated = true;
    }
    // Shares SizeStated with the width. A user's file that gives Width 1920 but no Height
    // therefore has its Height of 0 tested as well, falls below the lowest value 1 and is refused
    // whole.
    void setHeight(int height)
    {
        Height = height;
        SizeStated = true;
    }

    bool SupportScreen = false;
    bool Rotate = false;
    // Writing this member directly leaves SizeStated as it was; setWidth() is the way that records
    // a stated size. The same holds for Height.
    int Width = 0;
    int Height = 0;
    bool SendScreenAndSave = false;
    bool VideoSourceSync = false;
    bool IsSupportDeviceSplice = false;
    bool IsSupportTakeMode = false;
    bool IsSupportInputSync = false;
    bool IsSupportLog = false;
    bool IsSupportOSD = false;
    bool IsSupportTakeEffect = false;
    bool IsCutInputEffect = false;
    // A property as well as a derived flag, unlike EnableNet and EnableCoaxial, so the last write
    // wins. FibreCount 2 makes it true, and a later EnableFibre value of false turns it off again
    // until the count is next written.
    bool EnableFibre = false;
    bool RealTime = false;
    QString SupportTakeEffectType;
    QString SupportInputEffectType;

    // Whether a file gave the width or the height: 0 then is no size.
    bool SizeStated = false;
    // Not properties: set only from the counts.
    bool EnableNet = false;
    bool EnableCoaxial = false;

signals:
    // Emitted on each write through the setter, even when the value stays the same. The signals
    // carry no argument, so a receiver reads the count through its getter.
    void NetCountChanged();
    void CoaxialCountChanged();
    void FibreCountChanged();

public slots:
    // Each slot works out its flag from the stored count alone, so calling it again gives the same
    // result.
    void slotNetCount();
    void slotCoaxialCount();
    void slotFibreCount();

private:
    // These start values must agree with the Enable flags' default of false, since no signal is
    // emitted for them. A start value of 0 would mean an existing output with its flag still off.
    int m_coaxialCount = -1;
    int m_fibreCount = -1;
    int m_netPortCount = -1;
};

// One item of ProgramProperty's Content after splitting: the piece before the "#" and the piece
// after it.
struct ST_ProgramUnit
{
    QString name;
    // Kept as the text found in Content; initData() neither converts nor checks it.
    QString address; // hexadecimal text
};

// The programs a model's sending card carries, as "name#address|name#address".
class DEVICECAPS_EXPORT ProgramProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Content MEMBER Content)

public:
    explicit ProgramProperty(QObject *parent = nullptr);
    // Copies the text and the units already built from it, so the copy is complete without another
    // initData().
    ProgramProperty &operator=(const ProgramProperty &other);

    // Appends one unit per item of Content that holds exactly one "#".
    void initData();

    // Setting the text does not touch m_programUnits. The list is built when initData() is called,
    // as readFolder() does after reading a file with a ProgramProperty element.
    QString Content;
    // Not a property, so copyDeclaredProperties() does not see it. It holds the units in the order
    // of Content and is empty until initData() has run or a filled record was assigned.
    QList<ST_ProgramUnit> m_programUnits;
};

// What the thirteen input connector records share: how many inputs of the
// kind, presented one by one (Type 0) or as one group (Type 1).
class DEVICECAPS_EXPORT InputConnectorProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Number MEMBER Number)
    Q_PROPERTY(int Type MEMBER Type)
    Q_PROPERTY(int WidthStep MEMBER WidthStep)

public:
    // The class has no assignment operator of its own, and QObject forbids the implicit one. Two
    // records can therefore be assigned only as one of the connector classes, not through
    // references to this base.
    explicit InputConnectorProperty(QObject *parent = nullptr);

    int Number = 0;
    int Type = 0;
    // Starts at 1 rather than 0, so a file that leaves it out gives a step of 1.
    int WidthStep = 1;
};

// The element name begins with a small letter and so differs from the class name; the
// SerializerKey entry makes the link. Renaming the C++ class leaves that link intact, changing the
// entry does not.
class DEVICECAPS_EXPORT OutputProperty : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("SerializerKey", "outputProperty")
    Q_PROPERTY(int OutputCount MEMBER OutputCount)
    Q_PROPERTY(int DualDVICount MEMBER DualDVICount)
    Q_PROPERTY(bool IsSupportDualDVI MEMBER IsSupportDualDVI)
    Q_PROPERTY(bool IsSupportImageQuality MEMBER IsSupportImageQuality)
    Q_PROPERTY(bool SyncAdjustResolution MEMBER SyncAdjustResolution)

public:
    explicit OutputProperty(QObject *parent = nullptr);
    OutputProperty &operator=(const OutputProperty &other);

    int OutputCount = 0;
    int DualDVICount = 0;
    bool IsSupportDualDVI = false;
    bool IsSupportImageQuality = false;
    bool SyncAdjustResolution = false;
};

class DEVICECAPS_EXPORT PresetProperty : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("SerializerKey", "presetProperty")
    Q_PROPERTY(int PresetCount MEMBER PresetCount)
    Q_PROPERTY(bool IsSupportOutputSplice MEMBER IsSupportOutputSplice)
    Q_PROPERTY(bool IsSupportAutoPlay MEMBER IsSupportAutoPlay)

public:
    explicit PresetProperty(QObject *parent = nullptr);
    PresetProperty &operator=(const PresetProperty &other);

    int PresetCount = 0;
    bool IsSupportOutputSplice = false;
    bool IsSupportAutoPlay = false;
};

class DEVICECAPS_EXPORT WindowProperty : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("SerializerKey", "windowProperty")
    Q_PROPERTY(int WindowCount MEMBER WindowCount)
    Q_PROPERTY(bool IsImageQuality MEMBER IsImageQuality)
    Q_PROPERTY(bool IsRotation MEMBER IsRotation)
    Q_PROPERTY(bool IsTransparent MEMBER IsTransparent)
    Q_PROPERTY(bool IsLockSync MEMBER IsLockSync)
    Q_PROPERTY(int IsWindowCountOfDP MEMBER IsWindowCountOfDP)
    Q_PROPERTY(bool IsInputSwitch MEMBER IsInputSwitch)
    Q_PROPERTY(bool IsInputCut MEMBER IsInputCut)
    Q_PROPERTY(bool IsBorder MEMBER IsBorder)

public:
    explicit WindowProperty(QObject *parent = nullptr);
    WindowProperty &operator=(const WindowProperty &other);

    int WindowCount = 0;
    bool IsImageQuality = false;
    bool IsRotation = false;
    bool IsTransparent = false;
    bool IsLockSync = false;
    // A number in spite of its name, with 0 as default. Code that tests it as a flag sees any
    // count other than 0 as true.
    int IsWindowCountOfDP = 0;
    bool IsInputSwitch = false;
    bool IsInputCut = false;
    bool IsBorder = false;
};

// The key OSDProperty, not the class name, is what ties this record to its element in a file.
class DEVICECAPS_EXPORT Osdproperty : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("SerializerKey", "OSDProperty")
    Q_PROPERTY(int OSDTotalCount MEMBER OSDTotalCount)
    Q_PROPERTY(bool IsSupportEditAgainOfText MEMBER IsSupportEditAgainOfText)

public:
    explicit Osdproperty(QObject *parent = nullptr);
    Osdproperty &operator=(const Osdproperty &other);

    int OSDTotalCount = 0;
    bool IsSupportEditAgainOfText = false;
};

// Has no SerializerKey entry, so the class name itself, small first letter included, is the
// element name; renaming the class would cut it off from the files.
class DEVICECAPS_EXPORT protocolProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool DMX MEMBER DMX)
    Q_PROPERTY(bool ArtNet MEMBER ArtNet)
    Q_PROPERTY(bool IPSetting MEMBER IPSetting)

public:
    explicit protocolProperty(QObject *parent = nullptr);
    protocolProperty &operator=(const protocolProperty &other);

    bool DMX = false;
    bool ArtNet = false;
    bool IPSetting = false;
};

// Flags only, all off by default: one of them is on only when something sets it. The flags are
// independent; LeftFirst3D can be true while Display3D is false.
class DEVICECAPS_EXPORT SystemProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool GenLock MEMBER GenLock)
    Q_PROPERTY(bool SmartGrey MEMBER SmartGrey)
    Q_PROPERTY(bool DeInterlace MEMBER DeInterlace)
    Q_PROPERTY(bool Denoise3D MEMBER Denoise3D)
    Q_PROPERTY(bool ADCAuto MEMBER ADCAuto)
    Q_PROPERTY(bool VGAAuto MEMBER VGAAuto)
    Q_PROPERTY(bool Display3D MEMBER Display3D)
    Q_PROPERTY(bool LeftFirst3D MEMBER LeftFirst3D)
    Q_PROPERTY(bool ZeroFrameDelay MEMBER ZeroFrameDelay)
    Q_PROPERTY(bool MirrorMode MEMBER MirrorMode)

public:
    explicit SystemProperty(QObject *parent = nullptr);
    SystemProperty &operator=(const SystemProperty &other);

    bool GenLock = false;
    bool SmartGrey = false;
    bool DeInterlace = false;
    bool Denoise3D = false;
    bool ADCAuto = false;
    bool VGAAuto = false;
    bool Display3D = false;
    bool LeftFirst3D = false;
    bool ZeroFrameDelay = false;
    bool MirrorMode = false;
};

class DEVICECAPS_EXPORT audioInputProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool AudioInput MEMBER AudioInput)
    Q_PROPERTY(bool HDMIAudio MEMBER HDMIAudio)
    Q_PROPERTY(bool OutlineAudio MEMBER OutlineAudio)
    Q_PROPERTY(bool EnableDisable MEMBER EnableDisable)
    Q_PROPERTY(bool Volume MEMBER Volume)

public:
    explicit audioInputProperty(QObject *parent = nullptr);
    audioInputProperty &operator=(const audioInputProperty &other);

    bool AudioInput = false;
    bool HDMIAudio = false;
    bool OutlineAudio = false;
    bool EnableDisable = false;
    // A flag like the others here, not a level.
    bool Volume = false;
};

class DEVICECAPS_EXPORT Color : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Brightness MEMBER Brightness)
    Q_PROPERTY(bool Hue MEMBER Hue)
    Q_PROPERTY(bool Saturation MEMBER Saturation)
    Q_PROPERTY(bool Contrast MEMBER Contrast)
    Q_PROPERTY(bool Sharpness MEMBER Sharpness)
    Q_PROPERTY(int Sharpnessmin MEMBER Sharpnessmin)
    Q_PROPERTY(int Sharpnessmax MEMBER Sharpnessmax)
    Q_PROPERTY(int Sharpnessdefault MEMBER Sharpnessdefault)

public:
    explicit Color(QObject *parent = nullptr);
    Color &operator=(const Color &other);

    bool Brightness = false;
    bool Hue = false;
    bool Saturation = false;
    bool Contrast = false;
    bool Sharpness = false;
    // These three stand at 0 until they are written and are not tied to the Sharpness flag.
    // Nothing here orders them either: minimum, maximum and default are stored just as given.
    int Sharpnessmin = 0;
    int Sharpnessmax = 0;
    int Sharpnessdefault = 0;
};

class DEVICECAPS_EXPORT TemplateProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsSupport MEMBER IsSupport)
    Q_PROPERTY(int Number MEMBER Number)

public:
    explicit TemplateProperty(QObject *parent = nullptr);
    TemplateProperty &operator=(const TemplateProperty &other);

    bool IsSupport = false;
    // Stored apart from IsSupport: a file may give a number while IsSupport stays false.
    int Number = 0;
};

// Both values are flags about the model, not measured readings.
class DEVICECAPS_EXPORT MonitorProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Temperature MEMBER Temperature)
    Q_PROPERTY(bool Voltage MEMBER Voltage)

public:
    explicit MonitorProperty(QObject *parent = nullptr);
    MonitorProperty &operator=(const MonitorProperty &other);

    bool Temperature = false;
    bool Voltage = false;
};

class DEVICECAPS_EXPORT LCDProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool BrightnessAdjust MEMBER BrightnessAdjust)
    Q_PROPERTY(bool Lock MEMBER Lock)
    Q_PROPERTY(bool ReturnTime MEMBER ReturnTime)

public:
    explicit LCDProperty(QObject *parent = nullptr);
    LCDProperty &operator=(const LCDProperty &other);

    bool BrightnessAdjust = false;
    bool Lock = false;
    bool ReturnTime = false;
};

class DEVICECAPS_EXPORT VideoProcessProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool AChannel MEMBER AChannel)
    Q_PROPERTY(bool ApplyMainSetToAllInput MEMBER ApplyMainSetToAllInput)
    Q_PROPERTY(bool BChannel MEMBER BChannel)
    Q_PROPERTY(bool ABLayout MEMBER ABLayout)
    Q_PROPERTY(bool ABSwap MEMBER ABSwap)
    Q_PROPERTY(bool ChannelBOpacity MEMBER ChannelBOpacity)
    Q_PROPERTY(bool Mosaic MEMBER Mosaic)
    Q_PROPERTY(bool ChannelSwitchEffect MEMBER ChannelSwitchEffect)
    Q_PROPERTY(bool AverageMosaic MEMBER AverageMosaic)

public:
    explicit VideoProcessProperty(QObject *parent = nullptr);
    VideoProcessProperty &operator=(const VideoProcessProperty &other);

    bool AChannel = false;
    bool ApplyMainSetToAllInput = false;
    bool BChannel = false;
    bool ABLayout = false;
    bool ABSwap = false;
    bool ChannelBOpacity = false;
    bool Mosaic = false;
    // Within this class the name means this flag and hides the class ChannelSwitchEffect declared
    // below. The two are stored separately: the flag in this record, the other under the element
    // name SwitchEffect.
    bool ChannelSwitchEffect = false;
    bool AverageMosaic = false;
};

class DEVICECAPS_EXPORT ChannelSwitchEffect : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("SerializerKey", "SwitchEffect")
    Q_PROPERTY(bool IsSupportChannel_Off MEMBER IsSupportChannel_Off)
    Q_PROPERTY(bool IsSupportChannel_Cut MEMBER IsSupportChannel_Cut)
    Q_PROPERTY(bool IsSupportChannel_Fade MEMBER IsSupportChannel_Fade)
    Q_PROPERTY(bool IsSupportChannel_Popup MEMBER IsSupportChannel_Popup)
    Q_PROPERTY(bool IsSupportChannel_CenterMin MEMBER IsSupportChannel_CenterMin)
    Q_PROPERTY(bool IsSupportChannel_CenterMax MEMBER IsSupportChannel_CenterMax)
    Q_PROPERTY(bool IsSupportChannel_LeftMin MEMBER IsSupportChannel_LeftMin)
    Q_PROPERTY(bool IsSupportChannel_LeftMax MEMBER IsSupportChannel_LeftMax)

public:
    explicit ChannelSwitchEffect(QObject *parent = nullptr);
    ChannelSwitchEffect &operator=(const ChannelSwitchEffect &other);

    bool IsSupportChannel_Off = false;
    bool IsSupportChannel_Cut = false;
    bool IsSupportChannel_Fade = false;
    bool IsSupportChannel_Popup = false;
    bool IsSupportChannel_CenterMin = false;
    bool IsSupportChannel_CenterMax = false;
    bool IsSupportChannel_LeftMin = false;
    bool IsSupportChannel_LeftMax = false;
};

// Integers where ChannelSwitchEffect has flags, so a file can give each effect a number; 0 remains
// for those it leaves out.
class DEVICECAPS_EXPORT EffectType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int FadeInFadeOut MEMBER FadeInFadeOut)
    Q_PROPERTY(int UpperLeftFlyIn MEMBER UpperLeftFlyIn)
    Q_PROPERTY(int LeftFlyIn MEMBER LeftFlyIn)
    Q_PROPERTY(int DownLeftFlyIn MEMBER DownLeftFlyIn)
    Q_PROPERTY(int BottomFlyIn MEMBER BottomFlyIn)
    Q_PROPERTY(int TopFlyIn MEMBER TopFlyIn)
    Q_PROPERTY(int DownRightFlyIn MEMBER DownRightFlyIn)
    Q_PROPERTY(int UpperRightFlyIn MEMBER UpperRightFlyIn)
    Q_PROPERTY(int RightFlyIn MEMBER RightFlyIn)
    Q_PROPERTY(int LeftRightExtension MEMBER LeftRightExtension)
    Q_PROPERTY(int UpDownExtension MEMBER UpDownExtension)
    Q_PROPERTY(int ZoomIn MEMBER ZoomIn)
    Q_PROPERTY(int UpperLeftCutIn MEMBER UpperLeftCutIn)
    Q_PROPERTY(int LeftCutIn MEMBER LeftCutIn)
    Q_PROPERTY(int DownLeftCutIn MEMBER DownLeftCutIn)
    Q_PROPERTY(int BottomCutIn MEMBER BottomCutIn)
    Q_PROPERTY(int TopCutIn MEMBER TopCutIn)
    Q_PROPERTY(int DownRightCutIn MEMBER DownRightCutIn)
    Q_PROPERTY(int UpperRightCutIn MEMBER UpperRightCutIn)
    Q_PROPERTY(int RightCutIn MEMBER RightCutIn)
    Q_PROPERTY(int CutIn MEMBER CutIn)
    Q_PROPERTY(int windowShade MEMBER windowShade)

public:
    explicit EffectType(QObject *parent = nullptr);
    EffectType &operator=(const EffectType &other);

    int FadeInFadeOut = 0;
    int UpperLeftFlyIn = 0;
    int LeftFlyIn = 0;
    int DownLeftFlyIn = 0;
    int BottomFlyIn = 0;
    int TopFlyIn = 0;
    int DownRightFlyIn = 0;
    int UpperRightFlyIn = 0;
    int RightFlyIn = 0;
    int LeftRightExtension = 0;
    int UpDownExtension = 0;
    int ZoomIn = 0;
    int UpperLeftCutIn = 0;
    int LeftCutIn = 0;
    int DownLeftCutIn = 0;
    int BottomCutIn = 0;
    int TopCutIn = 0;
    int DownRightCutIn = 0;
    int UpperRightCutIn = 0;
    int RightCutIn = 0;
    int CutIn = 0;
    int windowShade = 0;
};

class DEVICECAPS_EXPORT inputProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsSupportEDIDMore MEMBER IsSupportEDIDMore)
    Q_PROPERTY(bool IsSupportHotBack MEMBER IsSupportHotBack)
    Q_PROPERTY(bool AutoSwitchInput MEMBER AutoSwitchInput)
    Q_PROPERTY(bool ManualSwitchInput MEMBER ManualSwitchInput)
    Q_PROPERTY(bool SetInput MEMBER SetInput)
    Q_PROPERTY(bool Databit8 MEMBER Databit8)
    Q_PROPERTY(bool Databit10 MEMBER Databit10)
    Q_PROPERTY(bool Databit12 MEMBER Databit12)
    Q_PROPERTY(bool SupportInputSwitch MEMBER SupportInputSwitch)
    Q_PROPERTY(bool IsSupportImageQuality MEMBER IsSupportImageQuality)

public:
    explicit inputProperty(QObject *parent = nullptr);
    inputProperty &operator=(const inputProperty &other);

    bool IsSupportEDIDMore = false;
    bool IsSupportHotBack = false;
    bool AutoSwitchInput = false;
    bool ManualSwitchInput = false;
    bool SetInput = false;
    bool Databit8 = false;
    bool Databit10 = false;
    bool Databit12 = false;
    // These two start as true, unlike the flags above: a file that does not mention them leaves
    // both on, and one that wants them off has to say so. Changing the default would alter each
    // model whose file is silent.
    bool SupportInputSwitch = true;
    bool IsSupportImageQuality = true;
};

class DEVICECAPS_EXPORT SelfTestCfg : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("SerializerKey", "SelfTestScreen")
    Q_PROPERTY(bool IsSupportTestProperty MEMBER IsSupportTestProperty)
    Q_PROPERTY(int Spacing MEMBER Spacing)
    Q_PROPERTY(int Brightness MEMBER Brightness)
    Q_PROPERTY(int Speed MEMBER Speed)
    Q_PROPERTY(bool IsSupportSpacing MEMBER IsSupportSpacing)
    Q_PROPERTY(bool IsSupportBrighting MEMBER IsSupportBrighting)
    Q_PROPERTY(bool IsSupportSpeed MEMBER IsSupportSpeed)
    Q_PROPERTY(bool IsSupportBlack MEMBER IsSupportBlack)
    Q_PROPERTY(bool IsSupportRed MEMBER IsSupportRed)
    Q_PROPERTY(bool IsSupportGreen MEMBER IsSupportGreen)
    Q_PROPERTY(bool IsSupportBlue MEMBER IsSupportBlue)
    Q_PROPERTY(bool IsSupportWhite MEMBER IsSupportWhite)
    Q_PROPERTY(bool IsSupportMorecolor_H MEMBER IsSupportMorecolor_H)
    Q_PROPERTY(bool IsSupportMorecolor_V MEMBER IsSupportMorecolor_V)
    Q_PROPERTY(bool IsSupportBlack_white MEMBER IsSupportBlack_white)
    Q_PROPERTY(bool IsSupportRedgradient_H MEMBER IsSupportRedgradient_H)
    Q_PROPERTY(bool IsSupportGreengradient_H MEMBER IsSupportGreengradient_H)
    Q_PROPERTY(bool IsSupportBluegradient_H MEMBER IsSupportBluegradient_H)
    Q_PROPERTY(bool IsSupportWhitegradient_H MEMBER IsSupportWhitegradient_H)
    Q_PROPERTY(bool IsSupportRedgradient_V MEMBER IsSupportRedgradient_V)
    Q_PROPERTY(bool IsSupportGreengradient_V MEMBER IsSupportGreengradient_V)
    Q_PROPERTY(bool IsSupportBluegradient_V MEMBER IsSupportBluegradient_V)
    Q_PROPERTY(bool IsSupportWhitegradient_V MEMBER IsSupportWhitegradient_V)
    Q_PROPERTY(bool IsSupportLine_H MEMBER IsSupportLine_H)
    Q_PROPERTY(bool IsSupportLine_V MEMBER IsSupportLine_V)
    Q_PROPERTY(bool IsSupportSlash_L MEMBER IsSupportSlash_L)
    Q_PROPERTY(bool IsSupportSlash_R MEMBER IsSupportSlash_R)
    Q_PROPERTY(bool IsSupportGrid MEMBER IsSupportGrid)
    Q_PROPERTY(bool IsSupportGridoblique MEMBER IsSupportGridoblique)
    Q_PROPERTY(bool IsSupportlock MEMBER IsSupportlock)

public:
    explicit SelfTestCfg(QObject *parent = nullptr);
    SelfTestCfg &operator=(const SelfTestCfg &other);

    bool IsSupportTestProperty = false;
    // These three start at values other than 0 and hold them whether or not the IsSupport flags
    // are set. A file that gives only Speed 5 ends with Spacing 4, Brightness 2 and Speed 5.
    int Spacing = 4;
    int Brightness = 2;
    int Speed = 2;
    bool IsSupportSpacing = false;
    bool IsSupportBrighting = false;
    bool IsSupportSpeed = false;
    bool IsSupportBlack = false;
    bool IsSupportRed = false;
    bool IsSupportGreen = false;
    bool IsSupportBlue = false;
    bool IsSupportWhite = false;
    bool IsSupportMorecolor_H = false;
    bool IsSupportMorecolor_V = false;
    bool IsSupportBlack_white = false;
    bool IsSupportRedgradient_H = false;
    bool IsSupportGreengradient_H = false;
    bool IsSupportBluegradient_H = false;
    bool IsSupportWhitegradient_H = false;
    bool IsSupportRedgradient_V = false;
    bool IsSupportGreengradient_V = false;
    bool IsSupportBluegradient_V = false;
    bool IsSupportWhitegradient_V = false;
    bool IsSupportLine_H = false;
    bool IsSupportLine_V = false;
    bool IsSupportSlash_L = false;
    bool IsSupportSlash_R = false;
    bool IsSupportGrid = false;
    bool IsSupportGridoblique = false;
    bool IsSupportlock = false;
};

class DEVICECAPS_EXPORT ResolutionParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Resolution MEMBER Resolution)
    Q_PROPERTY(QString RefresRate MEMBER RefresRate)
    Q_PROPERTY(int hBlankPix MEMBER hBlankPix)
    Q_PROPERTY(int vBlankPix MEMBER vBlankPix)
    Q_PROPERTY(int minWidthResolution MEMBER minWidthResolution)
    Q_PROPERTY(int minHeightResolution MEMBER minHeightResolution)
    Q_PROPERTY(int maxWidthResolution MEMBER maxWidthResolution)
    Q_PROPERTY(int maxHeightResolution MEMBER maxHeightResolution)

public:
    explicit ResolutionParam(QObject *parent = nullptr);
    ResolutionParam &operator=(const ResolutionParam &other);

    QString Resolution;
    // The property has the same spelling, and that is the value name in a file; another spelling
    // would leave values stored under this name unread.
    QString RefresRate;
    int hBlankPix = 100;
    int vBlankPix = 40;
    // Each limit falls back on its own. A file that gives only maxWidthResolution 4096 yields 800
    // to 4096 wide and 600 to 1920 high. Nothing here checks that a minimum stays below its
    // maximum.
    int minWidthResolution = 800;
    int minHeightResolution = 600;
    int maxWidthResolution = 3840;
    int maxHeightResolution = 1920;
};

class DEVICECAPS_EXPORT CharacterDiscription : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int threshold MEMBER threshold)
    Q_PROPERTY(int nameFontPointSize MEMBER nameFontPointSize)
    Q_PROPERTY(int charWidth MEMBER charWidth)
    Q_PROPERTY(int charHeight MEMBER charHeight)
    Q_PROPERTY(int charByteSequenceType MEMBER charByteSequenceType)
    Q_PROPERTY(int highLowBitsType MEMBER highLowBitsType)
    Q_PROPERTY(int byteDataType MEMBER byteDataType)

public:
    explicit CharacterDiscription(QObject *parent = nullptr);
    CharacterDiscription &operator=(const CharacterDiscription &other);

    // All but byteDataType start at a value other than 0, and each default stands by itself when a
    // file leaves the value out: charWidth 16 alone gives 16 by 24.
    int threshold = 10;
    int nameFontPointSize = 9;
    int charWidth = 14;
    int charHeight = 24;
    int charByteSequenceType = 4;
    int highLowBitsType = 3;
    int byteDataType = 0;
};

// Adds no value to the base. Q_OBJECT gives it a meta object and class name of its own, and that
// name is its element name; without the macro it would report itself as InputConnectorProperty.
class DEVICECAPS_EXPORT DVIInput : public InputConnectorProperty
{
    Q_OBJECT

public:
    explicit DVIInput(QObject *parent = nullptr);
    DVIInput &operator=(const DVIInput &other);
};

class DEVICECAPS_EXPORT CVBSInput : public InputConnectorProperty
{
    Q_OBJECT

public:
    explicit CVBSInput(QObject *parent = nullptr);
    CVBSInput &operator=(const CVBSInput &other);
};

class DEVICECAPS_EXPORT HDMIInput : public InputConnectorProperty
{
    Q_OBJECT

public:
    explicit HDMIInput(QObject *parent = nullptr);
    HDMIInput &operator=(const HDMIInput &other);
};

class DEVICECAPS_EXPORT SDIInput : public InputConnectorProperty
{
    Q_OBJECT

public:
    explicit SDIInput(QObject *parent = nullptr);
    SDIInput &operator=(const SDIInput &other);
};

class DEVICECAPS_EXPORT VGAInput : public InputConnectorProperty
{
    Q_OBJECT

public:
    explicit VGAInput(QObject *parent = nullptr);
    VGAInput &operator=(const VGAInput &other);
};

// Derives from the shared base, not from DVIInput, so a qobject_cast to DVIInput gives null and
// its Number is separate from that record's.
class DEVICECAPS_EXPORT DualDVIInput : public InputConnectorProperty
{
    Q_OBJECT

public:
    explicit DualDVIInput(QObject *parent = nullptr);
    DualDVIInput &operator=(const DualDVIInput &other);
};

class DEVICECAPS_EXPORT DPInput : public InputConnectorProperty
{
    Q_OBJECT

public:
    explicit DPInput(QObject *parent = nullptr);
    DPInput &operator=(const DPInput &other);
};

class DEVICECAPS_EXPORT DP12Input : public InputConnectorProperty
{
    Q_OBJECT

public:
    explicit DP12Input(QObject *parent = nullptr);
    DP12Input &operator=(const DP12Input &other);
};

// A sibling of HDMIInput and HDMI20Input, not a special case of them. Each has its own Number, so
// code that wants the HDMI inputs of all three kinds has to look at three records.
class DEVICECAPS_EXPORT HDMI14Input : public InputConnectorProperty
{
    Q_OBJECT

public:
    explicit HDMI14Input(QObject *parent = nullptr);
    HDMI14Input &operator=(const HDMI14Input &other);
};

class DEVICECAPS_EXPORT HDMI20Input : public InputConnectorProperty
{
    Q_OBJECT

public:
    explicit HDMI20Input(QObject *parent = nullptr);
    HDMI20Input &operator=(const HDMI20Input &other);
};

class DEVICECAPS_EXPORT YPbPrInput : public InputConnectorProperty
{
    Q_OBJECT

public:
    explicit YPbPrInput(QObject *parent = nullptr);
    YPbPrInput &operator=(const YPbPrInput &other);
};

class DEVICECAPS_EXPORT USBInput : public InputConnectorProperty
{
    Q_OBJECT

public:
    explicit USBInput(QObject *parent = nullptr);
    USBInput &operator=(const USBInput &other);
};

class DEVICECAPS_EXPORT HDBaseTInput : public InputConnectorProperty
{
    Q_OBJECT

public:
    explicit HDBaseTInput(QObject *parent = nullptr);
    // The operator has to be declared in each connector class, because an implicit one would be
    // deleted along with QObject's.
    HDBaseTInput &operator=(const HDBaseTInput &other);
};
