/*
 * Holds a device's settings and readings in groups and passes changes on to the device adapter. A
 * group built with an owner has its own read-write lock and names its device to the adapter by the
 * owner's m_deviceInfo; with no owner, setters that store a value still do so, but nothing is
 * sent. Some setters only store and leave sending to a later apply call, others store and send in
 * one step, and some requests store nothing. Whether the lock is held during the adapter call
 * differs by method, because certain settings read the group back under that same lock.
 */
#include "otherparas.h"

#include "devicesendcardparas.h"
#include "ideviceadapter.h"
#include "toveldefs.h"

#include "devicecapability.h"

namespace Tovel {

namespace {
// Returned by value, so the adapter gets an identity of its own to work from. A null owner gives a
// default-constructed DeviceBaseInfo instead of a dereference.
DeviceBaseInfo ownerIdentity(const DeviceSendCardParas *owner)
{
    return owner ? owner->m_deviceInfo : DeviceBaseInfo();
}
} // namespace

// Defines the constructors and destructor that the groups share. The group owns its lock through a
// raw pointer and deletes it in the destructor, so that pointer must not be copied from one group
// to another. Each owned group allocates a separate lock: a long write in one group does not hold
// up readers of another. The owner is only referenced and is not deleted here.
#define GROUP_CTORS(Class)                                                                                            \
    Class::Class() = default;                                                                                        \
    Class::Class(DeviceSendCardParas *owner) : m_pOwner(owner), m_pLock(new QReadWriteLock) {}                       \
    Class::~Class() { delete m_pLock; }

// The return value is built from expr while the guard still exists, so the caller gets a copy
// taken under the read lock. Because expr is pasted in as text, it may be a conversion or a whole
// call, as in getVolume() and getPatternType(), and the members it uses are then read under one
// lock.
#define LOCKED_GET(Class, type, name, expr)                                                                           \
    type Class::name() const                                                                                         \
    {                                                                                                                \
        ReadGuard guard(m_pLock);                                                                                    \
        return expr;                                                                                                 \
    }

// Stores without telling the adapter. Groups that use this for several members send them together
// through their apply method, so a caller sets the values first and applies once. The type is
// pasted as written, which lets strings come in by const reference.
#define LOCKED_SET(Class, name, type, member)                                                                         \
    void Class::name(type v)                                                                                         \
    {                                                                                                                \
        WriteGuard guard(m_pLock);                                                                                   \
        member = v;                                                                                                  \
    }

// Stores, then hands the value to the adapter under the same write lock; a
// refused setting leaves the device's value in place.
#define QUEUE_SET(Class, name, type, member, call)                                                                    \
    void Class::name(type v)                                                                                         \
    {                                                                                                                \
        WriteGuard guard(m_pLock);                                                                                   \
        if (!m_pOwner) {                                                                                             \
            member = v;                                                                                              \
            return;                                                                                                  \
        }                                                                                                            \
        storeUnlessRefused(member, v,                                                                                \
                           [&](IDeviceDataAdapter *adapter) { adapter->call(ownerIdentity(m_pOwner), v); });         \
    }

// ---------------------------------------------------------------------------

int GExactUtils::setExactPatterType(enumExactPattern category, int index)
{
    // Packs category and index into one code by giving each category a block of 100: category 2
    // with index 5 gives 205. Index should stay below 100, or the code runs into the next
    // category's block. A category outside 0 to 3 yields 301.
    if (category >= 0 && category <= 3)
        return index + 100 * int(category);
    return 301;
}

int GExactUtils::getExactPatterData(enumExactPattern category, enumPatternType_Color code)
{
    // Reverses setExactPatterType() and needs the category that the code was built with: 205 with
    // category 2 gives 5, but with category 1 it gives 105. No check is made that the two belong
    // together.
    if (category >= 0 && category <= 3)
        return int(code) - 100 * int(category);
    return 301;
}

// ---------------------------------------------------------------------------

GROUP_CTORS(infoParas)
LOCKED_GET(infoParas, double, getFreq, m_dFreq)
QMap<int, ST_ComStatus> infoParas::getInfoComParas() const
{
    // The map is copied under the lock, so the caller can walk its copy without holding anything
    // while the group is updated.
    ReadGuard guard(m_pLock);
    return m_mapComStatus;
}

QMap<int, enum_OPTStatus> infoParas::getLstOPTInfo() const
{
    ReadGuard guard(m_pLock);
    return m_mapOPTStatus;
}

LOCKED_GET(infoParas, double, getTem, m_dTemperature)
LOCKED_GET(infoParas, double, getVol, m_dVoltage)
LOCKED_GET(infoParas, int, getFightness, m_iBrightness)

// ---------------------------------------------------------------------------

GROUP_CTORS(controlParas)
LOCKED_GET(controlParas, int, getVideoSourceInputCHA, m_iSourceCHA)
LOCKED_GET(controlParas, bool, getCHAActiveState, m_bCHAActive)
LOCKED_GET(controlParas, bool, getCHBActiveState, m_bCHBActive)
LOCKED_GET(controlParas, bool, getUSBCHAActiveState, m_bUSBCHAActive)
LOCKED_GET(controlParas, bool, getUSBCHBActiveState, m_bUSBCHBActive)
LOCKED_GET(controlParas, unsigned int, getDisplayControl, m_uDisplayControl)

void controlParas::setVideoSourceInputCHA(enumVideoSource source)
{
    // Nothing is stored here, and the setting's first step reads this group's
    // sources under its lock: holding the lock while queueing would deadlock.
    if (m_pOwner)
        deviceAdapter()->setVideoSourceInputCHA(ownerIdentity(m_pOwner), int(source));
}

void controlParas::setVideoSourceInputCHB(enumVideoSource source)
{
    // Nothing is stored here, and the setting's first step reads this group's
    // sources under its lock: holding the lock while queueing would deadlock.
    if (m_pOwner)
        deviceAdapter()->setVideoSourceInputCHB(ownerIdentity(m_pOwner), int(source));
}

// Unlike the QUEUE_SET setters, this stores the mode unconditionally, so a refusal by the adapter
// does not bring the former value back. The write lock stays held during the adapter call; that
// call must therefore not read this group through its locked getters on the same thread.
void controlParas::setDisplayControl(enumDisplayControl mode)
{
    WriteGuard guard(m_pLock);
    m_uDisplayControl = static_cast<unsigned int>(mode);
    if (m_pOwner)
        deviceAdapter()->setDisplayControl(ownerIdentity(m_pOwner), int(mode));
}

// ---------------------------------------------------------------------------

GROUP_CTORS(propertyParas)
LOCKED_SET(propertyParas, setName, const QString &, m_strName)
LOCKED_GET(propertyParas, QString, getSN, m_strSN)
LOCKED_SET(propertyParas, setSN, const QString &, m_strSN)
LOCKED_GET(propertyParas, double, getProtolVersion, m_dProtolVersion)
LOCKED_GET(propertyParas, QList<ST_ProgramInfo>, getProgramInfo, m_listProgramInfo)

QString propertyParas::getName() const
{
    ReadGuard guard(m_pLock);
    // The name comes from the owner's capability record, not from m_strName, so a value given to
    // setName() does not show up here. Both pointers are tested because an owner may have no
    // capability record; either one being null gives an empty string.
    if (m_pOwner && m_pOwner->m_pCapability)
        return m_pOwner->m_pCapability->Name;
    return QString();
}

QString propertyParas::getComName() const
{
    ReadGuard guard(m_pLock);
    return m_pOwner ? m_pOwner->m_deviceInfo.getCommPortName() : QString();
}

signed char propertyParas::getID() const
{
    ReadGuard guard(m_pLock);
    // Device IDs count from zero and the returned number from one: ID 0 gives 1. Using -1 for a
    // missing owner makes the result 0, which no device with a valid ID produces. The signed char
    // holds the result for IDs up to 126.
    const int id = m_pOwner ? int(m_pOwner->m_deviceInfo.getDeviceID()) : -1;
    return static_cast<signed char>(id + 1);
}

// Copies the values but leaves m_pOwner and m_pLock as they are, as do the other groups'
// assignment operators. The target stays bound to its own device, and the lock keeps a single
// owner; a memberwise copy would make two destructors delete the same lock. Assignment sends
// nothing to the adapter, even when the target has an owner.
propertyParas &propertyParas::operator=(const propertyParas &other)
{
    if (this == &other)
        return *this;
    m_strName = other.m_strName;
    m_strSN = other.m_strSN;
    m_dProtolVersion = other.m_dProtolVersion;
    m_listProgramInfo = other.m_listProgramInfo;
    m_strNewDeviceName = other.m_strNewDeviceName;
    return *this;
}

// Hands over the group itself, so the adapter takes the name from its members. No lock is held
// during the call, which leaves the adapter free to use the locked getters.
void propertyParas::changeDeviceName()
{
    if (m_pOwner)
        deviceAdapter()->changeDeviceRename(ownerIdentity(m_pOwner), this);
}

// ---------------------------------------------------------------------------

GROUP_CTORS(colorParas)
LOCKED_GET(colorParas, int, getHue, Hue)
LOCKED_GET(colorParas, int, getContrast, Contrast)
LOCKED_GET(colorParas, int, getSaturation, Saturation)
LOCKED_GET(colorParas, int, getAcutance, Acutance)
LOCKED_GET(colorParas, int, getBrightness, Brightness)
LOCKED_SET(colorParas, setHue, int, Hue)
LOCKED_SET(colorParas, setContrast, int, Contrast)
LOCKED_SET(colorParas, setSaturation, int, Saturation)
LOCKED_SET(colorParas, setAcutance, int, Acutance)
LOCKED_SET(colorParas, setBrightness, int, Brightness)

colorParas &colorParas::operator=(const colorParas &other)
{
    if (this == &other)
        return *this;
    Hue = other.Hue;
    Contrast = other.Contrast;
    Saturation = other.Saturation;
    Acutance = other.Acutance;
    Brightness = other.Brightness;
    // The flag travels with the values, so a copy of a group that is marked for sending is marked
    // as well.
    IsNeedToSend = other.IsNeedToSend;
    return *this;
}

// Sends the five colour values as one setting, since their setters only store. Holding the write
// lock keeps another thread's setter from changing one of them in the middle of the call. Code
// that the adapter runs inside this call must not go through the group's locked getters, as the
// lock is already taken.
void colorParas::setColor()
{
    WriteGuard guard(m_pLock);
    if (m_pOwner)
        deviceAdapter()->setColor(ownerIdentity(m_pOwner), this);
}

// ---------------------------------------------------------------------------

GROUP_CTORS(systemParas)
LOCKED_GET(systemParas, int, getChannelEffect, ChannelEffect)
LOCKED_GET(systemParas, int, get3DLeftFirstThenRight, LeftFirstThenRightType)
LOCKED_GET(systemParas, int, get3DMode, The3DMode)
LOCKED_GET(systemParas, bool, getSmartGrey, SmartGrey)
LOCKED_GET(systemParas, bool, getDeInterlacet, DeInterlace)
LOCKED_GET(systemParas, bool, getHardwareLCDLock, HardwareLCDLock)
LOCKED_GET(systemParas, bool, getGenLock, GenLock)
LOCKED_GET(systemParas, int, getZeroDelay, ZeroDelay)
LOCKED_GET(systemParas, int, get3DDenoise, Denoise)
QUEUE_SET(systemParas, set3DLeftFirstThenRight, enum3DLeftFirstThenRight, LeftFirstThenRightType,
          set3DLeftFirstThenRight)
QUEUE_SET(systemParas, set3DMode, enum3DMode, The3DMode, set3DMode)
QUEUE_SET(systemParas, setSmartGrey, bool, SmartGrey, setSmartGrey)
QUEUE_SET(systemParas, setDeInterlacet, bool, DeInterlace, setDeInterlacet)
QUEUE_SET(systemParas, setHardwareLCDLock, bool, HardwareLCDLock, setHardwareLCDLock)
QUEUE_SET(systemParas, set3DOpen, bool, Is3DOpen, set3DOpen)
QUEUE_SET(systemParas, setZeroDelay, enumZeroDelay, ZeroDelay, setZeroFrameDelay)
QUEUE_SET(systemParas, set3DDenoise, enum3DDenoise, Denoise, set3DDenoise)

void systemParas::setChannelEffect(enumChannelEffect v)
{
    qCDebug(lcTovelDevice) << "systemParas::setChannelEffect begin.";
    WriteGuard guard(m_pLock);
    if (!m_pOwner) {
        ChannelEffect = v;
        return;
    }
    // The lambda captures v and this by reference, so it has to run before this setter returns;
    // keeping it for later would leave v dangling. Only the stored member depends on the refusal
    // check: if the adapter turns the effect down, ChannelEffect keeps its former value and
    // getChannelEffect() goes on reporting what the device has.
    storeUnlessRefused(ChannelEffect, v, [&](IDeviceDataAdapter *adapter) {
        adapter->setChannelEffect(ownerIdentity(m_pOwner), v);
    });
}

// Every setting is assigned directly instead of through its setter, because the setters would
// queue a device command for each one. A new member has to be added here by hand, or copies will
// silently keep the target's old value.
systemParas &systemParas::operator=(const systemParas &other)
{
    if (this == &other)
        return *this;
    ChannelEffect = other.ChannelEffect;
    LeftFirstThenRightType = other.LeftFirstThenRightType;
    The3DMode = other.The3DMode;
    SmartGrey = other.SmartGrey;
    DeInterlace = other.DeInterlace;
    HardwareLCDLock = other.HardwareLCDLock;
    GenLock = other.GenLock;
    Is3DOpen = other.Is3DOpen;
    ZeroDelay = other.ZeroDelay;
    Denoise = other.Denoise;
    IsNeedToSend = other.IsNeedToSend;
    return *this;
}

// There is no member to update, so the switch exists only as a request to the adapter. The write
// lock keeps it from overlapping with the group's other locked setters.
void systemParas::setOneKeyBackup(bool on)
{
    WriteGuard guard(m_pLock);
    if (m_pOwner)
        deviceAdapter()->setOneKeyBackup(ownerIdentity(m_pOwner), on);
}

// Only the request is made here. The group's stored values stay as they were, so the getters
// return the old settings until something else refreshes them.
void systemParas::restoreConfig(enumRestoreMode mode)
{
    WriteGuard guard(m_pLock);
    if (m_pOwner)
        deviceAdapter()->restoreConfig(ownerIdentity(m_pOwner), int(mode));
}

// A one-off action with no value to keep, which is why no lock is taken; setADCAdjust() works the
// same way.
void systemParas::setVGAAdjust()
{
    if (m_pOwner)
        deviceAdapter()->setVGAAdjust(ownerIdentity(m_pOwner));
}

void systemParas::setADCAdjust()
{
    if (m_pOwner)
        deviceAdapter()->setADCAdjust(ownerIdentity(m_pOwner));
}

// ---------------------------------------------------------------------------

GROUP_CTORS(AudioParas)
LOCKED_GET(AudioParas, int, getVolume, int(Volume))
LOCKED_GET(AudioParas, int, getVoiceMode, VoiceMode)
LOCKED_GET(AudioParas, bool, getAudioOpen, IsAudioOpen)
QUEUE_SET(AudioParas, setVoiceMode, enumAudioSource, VoiceMode, setVoiceMode)
QUEUE_SET(AudioParas, setAudioOpen, bool, IsAudioOpen, setAudioOpen)

AudioParas &AudioParas::operator=(const AudioParas &other)
{
    if (this == &other)
        return *this;
    Volume = other.Volume;
    VoiceMode = other.VoiceMode;
    IsAudioOpen = other.IsAudioOpen;
    IsNeedToSend = other.IsNeedToSend;
    return *this;
}

void AudioParas::setVolume(int v)
{
    // Setting the current volume again sends nothing to the device.
    if (v == int(Volume))
        return;
    WriteGuard guard(m_pLock);
    if (!m_pOwner) {
        Volume = static_cast<unsigned char>(v);
        return;
    }
    // The member holds one byte, while the adapter receives the full int. The two agree only for 0
    // to 255; 300, for example, would be stored as 44.
    storeUnlessRefused(Volume, static_cast<unsigned char>(v),
                       [&](IDeviceDataAdapter *adapter) { adapter->setVolume(ownerIdentity(m_pOwner), v); });
}

// ---------------------------------------------------------------------------

GROUP_CTORS(thresholdParas)
LOCKED_GET(thresholdParas, double, getTemperatureUpperLimit, TemperatureUpperLimit)
LOCKED_GET(thresholdParas, double, getTemperatureLowerLimit, TemperatureLowerLimit)
LOCKED_GET(thresholdParas, double, getVoltageUpperLimit, VoltageUpperLimit)
LOCKED_GET(thresholdParas, double, getVoltageLowerLimit, VoltageLowerLimit)
LOCKED_SET(thresholdParas, setTemperatureUpperLimit, double, TemperatureUpperLimit)
LOCKED_SET(thresholdParas, setTemperatureLowerLimit, double, TemperatureLowerLimit)
LOCKED_SET(thresholdParas, setVoltageUpperLimit, double, VoltageUpperLimit)
LOCKED_SET(thresholdParas, setVoltageLowerLimit, double, VoltageLowerLimit)

thresholdParas &thresholdParas::operator=(const thresholdParas &other)
{
    // Self-assignment returns early, as there is nothing to copy. Otherwise all four limits move
    // together, so the target does not end up with an upper limit from one group and a lower limit
    // from another.
    if (this == &other)
        return *this;
    TemperatureUpperLimit = other.TemperatureUpperLimit;
    TemperatureLowerLimit = other.TemperatureLowerLimit;
    VoltageUpperLimit = other.VoltageUpperLimit;
    VoltageLowerLimit = other.VoltageLowerLimit;
    IsNeedToSend = other.IsNeedToSend;
    return *this;
}

// Sends the four limits as one setting after their setters have stored them. Changing a limit
// without calling this leaves the device on its old one.
void thresholdParas::applyThresholdParas()
{
    // The setting's first step reads this group under its lock: holding the
    // lock while queueing would deadlock.
    if (m_pOwner)
        deviceAdapter()->applyThresholdParas(ownerIdentity(m_pOwner), this);
}

// ---------------------------------------------------------------------------

GROUP_CTORS(MirrorFlipParas)
LOCKED_GET(MirrorFlipParas, unsigned char, getMirrorValue1_3, MirroVal1_3)
LOCKED_GET(MirrorFlipParas, unsigned char, getMirrorValue4_6, MirroVal4_6)
LOCKED_SET(MirrorFlipParas, setMirrorValue1_3, unsigned char, MirroVal1_3)
LOCKED_SET(MirrorFlipParas, setMirrorValue4_6, unsigned char, MirroVal4_6)

MirrorFlipParas &MirrorFlipParas::operator=(const MirrorFlipParas &other)
{
    if (this == &other)
        return *this;
    MirroVal1_3 = other.MirroVal1_3;
    MirroVal4_6 = other.MirroVal4_6;
    IsNeedToSend = other.IsNeedToSend;
    return *this;
}

// The two mirror values reach the device only through this call, so set both before making it.
void MirrorFlipParas::applyMirrorFlipParas()
{
    // The setting's first step reads this group under its lock: holding the
    // lock while queueing would deadlock.
    if (m_pOwner)
        deviceAdapter()->applyMirrorFlipParas(ownerIdentity(m_pOwner), this);
}

// ---------------------------------------------------------------------------

SourceBackup::SourceBackup(const SourceBackup &other)
    : QObject(), m_eMainSource(other.m_eMainSource), m_eBackupSource(other.m_eBackupSource)
{
}

// QObject cannot be copied, so only the two sources are taken over and the object's own parent,
// name and connections stay untouched. This operator and the copy constructor are what allow
// SourceBackup to be kept by value in a QList. Self-assignment needs no test, since it just writes
// the same values back.
SourceBackup &SourceBackup::operator=(const SourceBackup &other)
{
    m_eMainSource = other.m_eMainSource;
    m_eBackupSource = other.m_eBackupSource;
    return *this;
}

GROUP_CTORS(sourceParas)
LOCKED_GET(sourceParas, QList<SourceBackup>, getSourceParas, m_listSourceBackup)
LOCKED_GET(sourceParas, int, getSourceParasEnable, m_iSourceBackupEnable)

void sourceParas::setSourceParas(const QList<SourceBackup> &list)
{
    WriteGuard guard(m_pLock);
    // The comparison only saves a needless assignment. The adapter call below runs either way, so
    // setting an identical list sends it to the device again.
    if (!(list == m_listSourceBackup))
        m_listSourceBackup = list;
    if (m_pOwner)
        deviceAdapter()->setSourceParas(ownerIdentity(m_pOwner), m_listSourceBackup);
}

// ---------------------------------------------------------------------------

GROUP_CTORS(templateParas)

int templateParas::getTemplateState(int index) const
{
    ReadGuard guard(m_pLock);
    // The bounds test comes before the array access: -1 and SlotCount both give 0 without touching
    // m_aTemplateState. A caller cannot tell that 0 from a slot whose stored state is 0.
    return index >= 0 && index < SlotCount ? m_aTemplateState[index] : 0;
}

// Loading, saving and deleting only forward the slot index. None of them changes m_aTemplateState,
// so getTemplateState() keeps its old answer until the states are refreshed elsewhere.
void templateParas::loadTemplate(int index)
{
    if (m_pOwner)
        deviceAdapter()->loadTemplate(ownerIdentity(m_pOwner), index);
}

void templateParas::saveTemplate(int index)
{
    if (m_pOwner)
        deviceAdapter()->saveTemplate(ownerIdentity(m_pOwner), index);
}

void templateParas::deleteTemplate(int index)
{
    if (m_pOwner)
        deviceAdapter()->deleteTemplate(ownerIdentity(m_pOwner), index);
}

// ---------------------------------------------------------------------------

GROUP_CTORS(firmwareParas)
LOCKED_SET(firmwareParas, setPath, const QString &, m_strPath)
LOCKED_GET(firmwareParas, QString, getVersion, m_strVersion)
LOCKED_SET(firmwareParas, setVersion, const QString &, m_strVersion)
LOCKED_GET(firmwareParas, QString, getMark, m_strMark)
LOCKED_SET(firmwareParas, setMark, const QString &, m_strMark)

void firmwareParas::apply_update()
{
    // The call passes the identity alone, with no path, version or mark, so a path has to be
    // stored with setPath() beforehand for the update to find it in this group. The lock keeps
    // those strings from changing during the call.
    WriteGuard guard(m_pLock);
    if (m_pOwner)
        deviceAdapter()->apply_update(ownerIdentity(m_pOwner));
}

// ---------------------------------------------------------------------------

GROUP_CTORS(FnParas)
LOCKED_GET(FnParas, int, getKeyState, m_iKeyState)
QUEUE_SET(FnParas, setKeyState, enumFnState, m_iKeyState, setKeyState)

// ---------------------------------------------------------------------------

GROUP_CTORS(selfTestParas)
LOCKED_GET(selfTestParas, int, getBrightness, m_iBrightness)
LOCKED_GET(selfTestParas, int, getInterval, m_iInterval)
LOCKED_GET(selfTestParas, int, getSpeed, m_iSpeed)
LOCKED_GET(selfTestParas, int, getExactPattern, m_iExactPattern)
LOCKED_GET(selfTestParas, int, getPatternType,
           GExactUtils::getExactPatterData(enumExactPattern(m_iExactPattern), enumPatternType_Color(m_iPatternCode)))
LOCKED_SET(selfTestParas, setBrightness, int, m_iBrightness)
LOCKED_SET(selfTestParas, setInterval, int, m_iInterval)
LOCKED_SET(selfTestParas, setSpeed, int, m_iSpeed)
LOCKED_SET(selfTestParas, setExactPattern, enumExactPattern, m_iExactPattern)
LOCKED_SET(selfTestParas, setPatternType, int, m_iPatternCode)

selfTestParas &selfTestParas::operator=(const selfTestParas &other)
{
    if (this == &other)
        return *this;
    m_iBrightness = other.m_iBrightness;
    m_iInterval = other.m_iInterval;
    m_iSpeed = other.m_iSpeed;
    m_iExactPattern = other.m_iExactPattern;
    // The code is stored with its category offset still in it, and getPatternType() removes the
    // offset using m_iExactPattern. Both must therefore be copied together: category 2 with code
    // 205 reads as 5, but the same code beside category 1 would read as 105. The same holds for
    // callers, who should set the pattern and its matching code as a pair.
    m_iPatternCode = other.m_iPatternCode;
    return *this;
}

// Starts the self-test with the stored brightness, interval, speed and pattern, which the setters
// alone do not send. The write lock keeps the set consistent while the adapter is called.
void selfTestParas::apply_selfTestParas()
{
    WriteGuard guard(m_pLock);
    if (m_pOwner)
        deviceAdapter()->apply_selfTest(ownerIdentity(m_pOwner), this);
}

// This variant keeps a single pattern number without category offsets, so its getter returns the
// stored value unchanged, with no GExactUtils conversion.
GROUP_CTORS(selfTestParasTROther)
LOCKED_GET(selfTestParasTROther, int, getExactPattern, m_iPattern)
LOCKED_SET(selfTestParasTROther, setExactPattern, enumPatternType_ColorTROther, m_iPattern)

selfTestParasTROther &selfTestParasTROther::operator=(const selfTestParasTROther &other)
{
    if (this == &other)
        return *this;
    m_iPattern = other.m_iPattern;
    return *this;
}

// The pattern must be stored first, because the adapter is given the group and not a pattern
// argument.
void selfTestParasTROther::apply_selfTestParasOther()
{
    WriteGuard guard(m_pLock);
    if (m_pOwner)
        deviceAdapter()->apply_selfTestOther(ownerIdentity(m_pOwner), this);
}

// ---------------------------------------------------------------------------

GROUP_CTORS(UDiskParas)
LOCKED_GET(UDiskParas, int, getUdiskPlayState, m_iPlayState)
LOCKED_GET(UDiskParas, int, getUDiskLinkState, m_iLinkState)
LOCKED_GET(UDiskParas, bool, getVolumeState, m_bVolumeOn)
LOCKED_GET(UDiskParas, unsigned char, getVolume, m_ucVolume)
LOCKED_GET(UDiskParas, int, getDiskPlayRoundMode, m_iPlayRoundMode)
LOCKED_GET(UDiskParas, bool, getIsFrontInterface, m_bFrontInterface)
LOCKED_GET(UDiskParas, int, getUdiskSpeedState, m_iSpeedState)
QUEUE_SET(UDiskParas, setVolumeState, bool, m_bVolumeOn, apply_DiskVolumeState)
QUEUE_SET(UDiskParas, setDiskPlayRoundMode, enumuDiskPlayMode, m_iPlayRoundMode, apply_DiskPlayRoundMode)
QUEUE_SET(UDiskParas, setIsFrontInterface, bool, m_bFrontInterface, apply_DiskInterface)
QUEUE_SET(UDiskParas, setDiskPlayControl, enumuDiskPlayOper, m_iPlayControl, apply_DiskPlayControl)

void UDiskParas::setVolume(unsigned char v)
{
    // A repeated volume is dropped before any command is queued, which spares the device a stream
    // of equal settings, for instance from a slider that reports the same position twice.
    if (v == m_ucVolume)
        return;
    WriteGuard guard(m_pLock);
    if (!m_pOwner) {
        m_ucVolume = v;
        return;
    }
    // Here the parameter and the member are both one byte, so the stored volume and the one sent
    // are always the same number. If the adapter refuses, m_ucVolume keeps the old volume, and a
    // second try with the new one is not mistaken for a repeat.
    storeUnlessRefused(m_ucVolume, v,
                       [&](IDeviceDataAdapter *adapter) { adapter->apply_DiskVolume(ownerIdentity(m_pOwner), v); });
}

// ---------------------------------------------------------------------------

GROUP_CTORS(commuParas)
LOCKED_GET(commuParas, int, getComPrior, m_iComPrior)
LOCKED_GET(commuParas, int, getIP, m_iIP)
LOCKED_GET(commuParas, int, getIPMask, m_iIPMask)
LOCKED_GET(commuParas, int, getIPGate, m_iIPGate)
LOCKED_SET(commuParas, setComPrior, int, m_iComPrior)
LOCKED_SET(commuParas, setIP, int, m_iIP)
LOCKED_SET(commuParas, setIPMask, int, m_iIPMask)
LOCKED_SET(commuParas, setIPGate, int, m_iIPGate)

void commuParas::setParasApply()
{
    // Passes priority, address, mask and gateway to the adapter together. Their setters only
    // store, so the device is not sent a new address while the old mask or gateway is still
    // waiting to be changed. Call this once, after the last of them.
    if (m_pOwner)
        deviceAdapter()->setCommunication(ownerIdentity(m_pOwner), this);
}

} // namespace Tovel
