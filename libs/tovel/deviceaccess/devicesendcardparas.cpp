/*
 * Builds, copies and frees the group objects that make up one controller's parameter set, and
 * supplies the creation functions for reading such sets from a file. A set made with a device
 * identity gets its groups at once, while one made by a creation function starts with null group
 * pointers. Copying therefore works group by group and skips what is absent on either side.
 * Ownership rests on QObject parents together with explicit deletes in the destructor.
 */
#include "devicesendcardparas.h"

#include "capabilityproperty.h"
#include "devicecapability.h"

namespace Tovel {

// Leaves each group pointer null and m_bVersionMatched false, the values given in the class. Code
// that receives such a set must expect missing groups.
DeviceSendCardParas::DeviceSendCardParas() = default;

DeviceSendCardParas::DeviceSendCardParas(const DeviceBaseInfo &info, bool offline)
    : Version(QStringLiteral("1.0")), m_bSelected(false), m_bVersionMatched(true), m_bOffline(offline)
{
    m_deviceInfo = info;
    m_pInfoParas = new infoParas(this);
    m_pControlParas = new controlParas(this);
    m_pPropertyParas = new propertyParas(this);
    m_pInputParas = new inputParas(this);
    m_pOutputParas = new outputParas(this);
    m_pColorParas = new colorParas(this);
    m_pAudioParas = new AudioParas(this);
    m_pSystemParas = new systemParas(this);
    m_pThresholdParas = new thresholdParas(this);
    m_pSourceParas = new sourceParas(this);
    m_pMirrorFlipParas = new MirrorFlipParas(this);
    // Created without an argument, so the loop below is what attaches it. The destructor does not
    // delete it explicitly and relies on that parent link; leaving it out of the loop would leak
    // it.
    m_pFileDeviceInfo = new DeviceBaseInfo;
    for (QObject *child : std::initializer_list<QObject *>{
             m_pInfoParas, m_pControlParas, m_pPropertyParas, m_pInputParas, m_pOutputParas, m_pColorParas,
             m_pAudioParas, m_pSystemParas, m_pThresholdParas, m_pSourceParas, m_pMirrorFlipParas,
             m_pFileDeviceInfo})
        child->setParent(this);
    // An offline set stops here, so its template, firmware, Fn, self-test, U-disk and
    // communication groups stay null. Code that handles both kinds of set has to test these
    // pointers.
    if (offline)
        return;
    m_pTemplateParas = new templateParas(this);
    m_pFirmwareParas = new firmwareParas(this);
    m_pFnParas = new FnParas(this);
    m_pSelfTestParas = new selfTestParas(this);
    m_pSelfTestParasOther = new selfTestParasTROther(this);
    m_pUDiskParas = new UDiskParas(this);
    m_pCommuParas = new commuParas(this);
    for (QObject *child : std::initializer_list<QObject *>{m_pTemplateParas, m_pFirmwareParas, m_pFnParas,
                                                           m_pSelfTestParas, m_pSelfTestParasOther,
                                                           m_pUDiskParas, m_pCommuParas})
        child->setParent(this);
}

DeviceSendCardParas::~DeviceSendCardParas()
{
    // Groups a reader attached as children die with the QObject children.
    delete m_pInfoParas;
    delete m_pControlParas;
    delete m_pPropertyParas;
    delete m_pInputParas;
    delete m_pOutputParas;
    delete m_pColorParas;
    delete m_pAudioParas;
    delete m_pSystemParas;
    delete m_pThresholdParas;
    delete m_pSourceParas;
    delete m_pMirrorFlipParas;
    // From here on the pointers are null in an offline set, and deleting null does nothing. A
    // group deleted elsewhere must have its pointer set to null, or it would be freed twice.
    delete m_pTemplateParas;
    delete m_pFirmwareParas;
    delete m_pFnParas;
    delete m_pSelfTestParas;
    delete m_pSelfTestParasOther;
    delete m_pUDiskParas;
    delete m_pCommuParas;
}

// Carries over the capability pointer, seven groups and the identity read from file. Version, the
// flags, the description gap and m_deviceInfo keep the target's values, so the target remains the
// same controller with new parameters.
DeviceSendCardParas &DeviceSendCardParas::operator=(const DeviceSendCardParas &other)
{
    if (this == &other)
        return *this;
    // Only the address is copied: both sets then share one description, which is why the
    // destructor leaves it alone.
    m_pCapability = other.m_pCapability;
    setInputParas(other.m_pInputParas);
    setOutputParas(other.m_pOutputParas);
    setColorParas(other.m_pColorParas);
    setSystemParas(other.m_pSystemParas);
    setAudioParas(other.m_pAudioParas);
    setThresholdParas(other.m_pThresholdParas);
    setMirrorFlipParas(other.m_pMirrorFlipParas);
    setDeviceBaseInfo(other.m_pFileDeviceInfo);
    return *this;
}

namespace {
template<class Group>
void copyGroup(Group *target, Group *source)
{
    // A null on either side leaves the target as it was; no group is created. Copying from a file
    // set without a colour group, for example, keeps the target's colours. Group addresses do not
    // change, so pointers to them held elsewhere stay valid.
    if (target && source && target != source)
        *target = *source;
}
} // namespace

// The setters copy contents and do not adopt the argument; the caller still owns the group it
// passed.
void DeviceSendCardParas::setInputParas(inputParas *other) { copyGroup(m_pInputParas, other); }
void DeviceSendCardParas::setOutputParas(outputParas *other) { copyGroup(m_pOutputParas, other); }
void DeviceSendCardParas::setColorParas(colorParas *other) { copyGroup(m_pColorParas, other); }
void DeviceSendCardParas::setSystemParas(systemParas *other) { copyGroup(m_pSystemParas, other); }
void DeviceSendCardParas::setAudioParas(AudioParas *other) { copyGroup(m_pAudioParas, other); }
void DeviceSendCardParas::setThresholdParas(thresholdParas *other) { copyGroup(m_pThresholdParas, other); }
void DeviceSendCardParas::setMirrorFlipParas(MirrorFlipParas *other) { copyGroup(m_pMirrorFlipParas, other); }

void DeviceSendCardParas::setDeviceBaseInfo(DeviceBaseInfo *info)
{
    // Writes the file identity, never m_deviceInfo, so loading a set made for another controller
    // does not change which device this one stands for.
    if (m_pFileDeviceInfo && info && info != m_pFileDeviceInfo)
        *m_pFileDeviceInfo = *info;
}

void DeviceSendCardParas::prepareForSerializeData(QObject *parent)
{
    // A non-null parent takes over ownership: deleting it deletes this set too, so the set must
    // not also be freed by another owner. A null parent detaches it.
    setParent(parent);
    // Input and output groups have a preparation step of their own and get the call passed on; the
    // simpler groups below are just made children of this set.
    if (m_pInputParas)
        m_pInputParas->prepareForSerializeData(this);
    if (m_pOutputParas)
        m_pOutputParas->prepareForSerializeData(this);
    for (QObject *group : std::initializer_list<QObject *>{m_pColorParas, m_pSystemParas, m_pAudioParas,
                                                           m_pThresholdParas, m_pMirrorFlipParas}) {
        if (group)
            group->setParent(this);
    }
}

// Each creation function returns a new object without a parent, which the caller has to attach or
// delete.
QObject *creatDeviceSendCardParas() { return new DeviceSendCardParas; }
QObject *creatDeviceBaseInfo() { return new DeviceBaseInfo; }
QObject *creatinputParas() { return new inputParas; }
QObject *creatInputSourceParam() { return new InputSourceParam; }
QObject *creatInputSourceEDIDParam() { return new InputSourceEDIDParam; }
QObject *creatoutputParas() { return new outputParas; }
QObject *creatMosaicParas() { return new MosaicParas; }
QObject *creatScalingParas() { return new ScalingParas; }
QObject *creatPipParas() { return new PipParas; }
QObject *creatcolorParas() { return new colorParas; }
QObject *creatsystemParas() { return new systemParas; }
QObject *creatAudioParas() { return new AudioParas; }
QObject *creatthresholdParas() { return new thresholdParas; }
QObject *creatMirrorFlipParas() { return new MirrorFlipParas; }

// The keys are matched as exact, case-sensitive text. A class missing here yields an empty
// function from QMap::value, and calling that throws, so a new group class needs both a creation
// function and an entry.
QMap<QString, ParasFactory> tovelConfigFactories()
{
    return {
        {QStringLiteral("DeviceSendCardParas"), creatDeviceSendCardParas},
        {QStringLiteral("DeviceBaseInfo"), creatDeviceBaseInfo},
        {QStringLiteral("inputParas"), creatinputParas},
        {QStringLiteral("InputSourceParam"), creatInputSourceParam},
        {QStringLiteral("InputSourceEDIDParam"), creatInputSourceEDIDParam},
        {QStringLiteral("outputParas"), creatoutputParas},
        {QStringLiteral("MosaicParas"), creatMosaicParas},
        {QStringLiteral("ScalingParas"), creatScalingParas},
        {QStringLiteral("PipParas"), creatPipParas},
        {QStringLiteral("colorParas"), creatcolorParas},
        {QStringLiteral("systemParas"), creatsystemParas},
        {QStringLiteral("AudioParas"), creatAudioParas},
        {QStringLiteral("thresholdParas"), creatthresholdParas},
        {QStringLiteral("MirrorFlipParas"), creatMirrorFlipParas},
    };
}

QObject *createDVIInput()
{
    auto *input = new DVIInput;
    input->Number = 0;
    input->Type = 0;
    // The step starts at 1, so a record whose step is not set afterwards still has a nonzero one.
    input->WidthStep = 1;
    return input;
}

QObject *createHDBaseTInput()
{
    auto *input = new HDBaseTInput;
    input->Number = 0;
    input->Type = 0;
    input->WidthStep = 1;
    return input;
}

QObject *createCharacterDiscription()
{
    // The assignments run after the class's constructor and so override its defaults; values read
    // later replace them in turn. The character cell starts 14 wide and 24 high.
    auto *c = new CharacterDiscription;
    c->threshold = 10;
    c->nameFontPointSize = 9;
    c->charWidth = 14;
    c->charHeight = 24;
    c->charByteSequenceType = 4;
    c->highLowBitsType = 3;
    c->byteDataType = 0;
    return c;
}

} // namespace Tovel
