/*
 * Copies, stores and sends one device's input timings and its mosaic, scaling, PIP and output
 * settings. A setter puts the value into the group, and an apply method or a sending setter then
 * passes the owner's identity and the new value or the group to deviceAdapter(); apart from the
 * window swap, a group without an owner sends nothing. Assignment carries values across but leaves
 * owner and lock with the target, so a kept copy can be written back after a refused setting. The
 * input records and the mosaic values are read and written through m_pLock by their store and get
 * methods, while the scaling and PIP setters work without it.
 */
#include "inputoutputparas.h"

#include "devicesendcardparas.h"
#include "ideviceadapter.h"
#include "toveldefs.h"

#include "devicecapability.h"

#include <cmath>

namespace Tovel {

namespace {
// Returned by value, so what the adapter receives is separate from the owner's own member. A null
// owner yields a default identity, but the callers below test m_pOwner first and so do not send
// that one.
DeviceBaseInfo ownerIdentity(const DeviceSendCardParas *owner)
{
    return owner ? owner->m_deviceInfo : DeviceBaseInfo();
}
} // namespace

// ---------------------------------------------------------------------------
// InputSourceEDIDParam

InputSourceEDIDParam::InputSourceEDIDParam() : m_pLock(new QReadWriteLock) {}

// QObject cannot be copied, so the base is built fresh, without parent or connections, and the
// values alone come from the other record.
InputSourceEDIDParam::InputSourceEDIDParam(const InputSourceEDIDParam &other) : QObject()
{
    copyValues(other);
}

// Neither record is locked here and no signal is sent. A caller that shares the records between
// threads has to hold their locks itself, and calls setParasChanged() if listeners should know.
InputSourceEDIDParam &InputSourceEDIDParam::operator=(const InputSourceEDIDParam &other)
{
    if (this != &other)
        copyValues(other);
    return *this;
}

// The blanking values are the device's own and stay with the target.
void InputSourceEDIDParam::copyValues(const InputSourceEDIDParam &other)
{
    ValWidth = other.ValWidth;
    ValHeight = other.ValHeight;
    m_dRate = other.m_dRate;
    ValHFrontProch = other.ValHFrontProch;
    ValHTotal = other.ValHTotal;
    ValHSync = other.ValHSync;
    HPolarity = other.HPolarity;
    ValVFrontProch = other.ValVFrontProch;
    ValVTotal = other.ValVTotal;
    ValVSync = other.ValVSync;
    VPolarity = other.VPolarity;
    m_iSourceType = other.m_iSourceType;
}

InputSourceEDIDParam::~InputSourceEDIDParam()
{
    delete m_pLock;
}

// The generated getter holds the read lock until the return value has been copied, so it waits for
// a writer that is changing a size together with its total.
#define EDID_GETTER(type, name, expr)                                                                                 \
    type InputSourceEDIDParam::name() const                                                                          \
    {                                                                                                                \
        ReadGuard guard(m_pLock);                                                                                    \
        return expr;                                                                                                 \
    }
// getRate cuts the rate to a whole number, so 59.94 comes back as 59; rate() gives the full value.
// getHActive and getVActive return the blanking fields ValHBlank and ValVBlank, while the picture
// size comes from getWidth and getHeight.
EDID_GETTER(int, getWidth, ValWidth)
EDID_GETTER(int, getHeight, ValHeight)
EDID_GETTER(int, getRate, int(m_dRate))
EDID_GETTER(int, getHFrontProc, ValHFrontProch)
EDID_GETTER(int, getHActive, ValHBlank)
EDID_GETTER(int, getHSync, ValHSync)
EDID_GETTER(bool, getHPolarity, HPolarity)
EDID_GETTER(int, getVFrontProc, ValVFrontProch)
EDID_GETTER(int, getVActive, ValVBlank)
EDID_GETTER(int, getVSync, ValVSync)
EDID_GETTER(bool, getVPolarity, VPolarity)
#undef EDID_GETTER

double InputSourceEDIDParam::rate() const
{
    ReadGuard guard(m_pLock);
    return m_dRate;
}

// One writer serves the int fields through a pointer to member, for example
// storeInt(&InputSourceEDIDParam::ValHSync, 44). It does not touch the totals, so a size or
// blanking written this way leaves its total as it was; use the four methods below for those.
void InputSourceEDIDParam::storeInt(int InputSourceEDIDParam::*field, int value)
{
    WriteGuard guard(m_pLock);
    this->*field = value;
}

void InputSourceEDIDParam::storeBool(bool InputSourceEDIDParam::*field, bool value)
{
    WriteGuard guard(m_pLock);
    this->*field = value;
}

void InputSourceEDIDParam::storeRate(double rate)
{
    WriteGuard guard(m_pLock);
    m_dRate = rate;
}

// Keeps ValHTotal equal to width plus blanking in the same locked step, so a reader does not find
// a new width with an old total. With a blanking of 280, a width of 1920 gives a total of 2200.
void InputSourceEDIDParam::storeWidth(int width)
{
    WriteGuard guard(m_pLock);
    ValWidth = width;
    ValHTotal = ValHBlank + width;
}

// The vertical counterpart: with a blanking of 45, a height of 1080 gives a total of 1125.
void InputSourceEDIDParam::storeHeight(int height)
{
    WriteGuard guard(m_pLock);
    ValHeight = height;
    ValVTotal = ValVBlank + height;
}

// Works from the other side of the same sum, so width and blanking can be stored in either order.
// A width of 1920 and a blanking of 160 end at 2080 both ways.
void InputSourceEDIDParam::storeHBlank(int blank)
{
    WriteGuard guard(m_pLock);
    ValHBlank = blank;
    ValHTotal = blank + ValWidth;
}

void InputSourceEDIDParam::storeVBlank(int blank)
{
    WriteGuard guard(m_pLock);
    ValVBlank = blank;
    ValVTotal = blank + ValHeight;
}

// ---------------------------------------------------------------------------
// InputSourceParam

InputSourceParam::InputSourceParam() : m_pLock(new QReadWriteLock) {}

// The map starts empty here, so the clearEdid() inside copyFrom has nothing to delete.
InputSourceParam::InputSourceParam(const InputSourceParam &other) : QObject()
{
    copyFrom(other);
}

InputSourceParam &InputSourceParam::operator=(const InputSourceParam &other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

// The map holds plain pointers and clearing it would not free the records, so they are deleted
// first. Deleting a record also takes it out of its parent's child list, hence Qt does not delete
// it a second time.
void InputSourceParam::clearEdid()
{
    const QList<enumVideoSource> keys = m_mapEDID.keys();
    for (enumVideoSource key : keys)
        delete m_mapEDID.value(key);
    m_mapEDID.clear();
}

// Gives the target its own timing records instead of sharing pointers, since both sides delete
// what their map holds. The old records go first, so pointers taken from m_mapEDID before an
// assignment are dangling after it; callers have to rule out self-assignment, which would delete
// the source.
void InputSourceParam::copyFrom(const InputSourceParam &other)
{
    m_iSplices = other.m_iSplices;
    m_iDataBits = other.m_iDataBits;
    m_iLinkType = other.m_iLinkType;
    m_iTotalWidth = other.m_iTotalWidth;
    m_iTotalHeight = other.m_iTotalHeight;
    clearEdid();
    for (auto it = other.m_mapEDID.cbegin(); it != other.m_mapEDID.cend(); ++it) {
        // Built with the default constructor and then assigned, because that constructor is the
        // one that allocates a lock. A null entry in the source becomes a record with default
        // values, so the copied map holds no null.
        auto *copy = new InputSourceEDIDParam;
        if (it.value())
            *copy = *it.value();
        copy->setParent(this);
        m_mapEDID.insert(it.key(), copy);
    }
    m_iSourceType = other.m_iSourceType;
}

bool InputSourceParam::operator==(const InputSourceParam &other) const
{
    return m_iSplices == other.m_iSplices && m_iDataBits == other.m_iDataBits && m_iLinkType == other.m_iLinkType
           && m_iTotalWidth == other.m_iTotalWidth && m_listChannelRect == other.m_listChannelRect
           && m_mapEDID == other.m_mapEDID;
}

// The records are freed while the map still exists; the base destructor then finds no timing
// children left to delete.
InputSourceParam::~InputSourceParam()
{
    clearEdid();
    delete m_pLock;
}

void InputSourceParam::storeInt(int InputSourceParam::*field, int value)
{
    WriteGuard guard(m_pLock);
    this->*field = value;
}

// The four values describe one layout and change under a single lock, so a reader that holds the
// lock cannot see a new total size with the old rectangles. Data bits, link type and channel rates
// are left alone.
void InputSourceParam::storeLayout(int splices, int totalWidth, int totalHeight, const QList<QRect> &rects)
{
    WriteGuard guard(m_pLock);
    m_iSplices = splices;
    m_iTotalWidth = totalWidth;
    m_iTotalHeight = totalHeight;
    m_listChannelRect = rects;
}

int InputSourceParam::getSplices() const
{
    ReadGuard guard(m_pLock);
    return m_iSplices;
}

int InputSourceParam::getDataBits() const
{
    ReadGuard guard(m_pLock);
    return m_iDataBits;
}

int InputSourceParam::getLinkType() const
{
    ReadGuard guard(m_pLock);
    return m_iLinkType;
}

// Hangs the record under the given parent and its timings under the record, so that a walk over
// QObject children reaches them. This matters for timings put into the map from outside, which may
// have another parent or none.
void InputSourceParam::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    for (InputSourceEDIDParam *edid : qAsConst(m_mapEDID)) {
        if (edid)
            edid->setParent(this);
    }
}

// ---------------------------------------------------------------------------
// inputParas

inputParas::inputParas() = default;

// The owner is remembered but not owned: it is used to find the device when sending, and the
// destructor leaves it alone.
inputParas::inputParas(DeviceSendCardParas *owner) : m_pOwner(owner), m_pLock(new QReadWriteLock) {}

// Replaces the whole set of sources with deep copies and keeps this group's owner and lock.
// Without the self-assignment test the loop would delete the very records it is about to copy.
inputParas &inputParas::operator=(const inputParas &other)
{
    if (this == &other)
        return *this;
    IsNeedToSend = other.IsNeedToSend;
    m_iSourceType = other.m_iSourceType;
    const QList<enumVideoSource> keys = m_mapInputSource.keys();
    for (enumVideoSource key : keys)
        delete m_mapInputSource.value(key);
    m_mapInputSource.clear();
    for (auto it = other.m_mapInputSource.cbegin(); it != other.m_mapInputSource.cend(); ++it) {
        // Default construction gives the new record its own lock, and the assignment then copies
        // its timings in turn. As in the record's own map, a null source entry turns into a
        // default record.
        auto *copy = new InputSourceParam;
        if (it.value())
            *copy = *it.value();
        copy->setParent(this);
        m_mapInputSource.insert(it.key(), copy);
    }
    return *this;
}

inputParas::~inputParas()
{
    const QList<enumVideoSource> keys = m_mapInputSource.keys();
    for (enumVideoSource key : keys)
        delete m_mapInputSource.value(key);
    m_mapInputSource.clear();
    delete m_pLock;
}

// Only the source number goes to the adapter, not the group. The write lock stays held during the
// call, so code that the adapter runs on this thread must not lock the same group again: a default
// QReadWriteLock is not recursive and would block.
void inputParas::setInputParas(enumVideoSource source)
{
    WriteGuard guard(m_pLock);
    if (m_pOwner)
        deviceAdapter()->setInputParas(ownerIdentity(m_pOwner), int(source));
}

// Same path and same locking rule as setInputParas, with a different adapter request.
void inputParas::switchInputParas(enumVideoSource source)
{
    WriteGuard guard(m_pLock);
    if (m_pOwner)
        deviceAdapter()->switchInputParas(ownerIdentity(m_pOwner), int(source));
}

// Goes down two levels: the sources become children of this group, and each source then takes its
// timings as children.
void inputParas::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    for (InputSourceParam *param : qAsConst(m_mapInputSource)) {
        if (param)
            param->prepareForSerializeData(this);
    }
}

// ---------------------------------------------------------------------------
// MosaicParas

MosaicParas::MosaicParas() = default;
MosaicParas::MosaicParas(DeviceSendCardParas *owner) : m_pOwner(owner), m_pLock(new QReadWriteLock) {}

// Leaves the lock to the caller, because restoreIfRefused assigns the kept values with the group's
// write lock already held and a second lock would block. The owner is not copied either, so
// restoring from an ownerless copy does not cut the group off from its device.
MosaicParas &MosaicParas::operator=(const MosaicParas &other)
{
    if (this == &other)
        return *this;
    MosaicMode = other.MosaicMode;
    MosaicTotalWidth = other.MosaicTotalWidth;
    MosaicTotalHeight = other.MosaicTotalHeight;
    MosaicAreaWidth = other.MosaicAreaWidth;
    MosaicAreaHeight = other.MosaicAreaHeight;
    MosaicAreaOffsetX = other.MosaicAreaOffsetX;
    MosaicAreaOffsetY = other.MosaicAreaOffsetY;
    return *this;
}

MosaicParas::~MosaicParas()
{
    delete m_pLock;
}

#define MOSAIC_GETTER(name, member)                                                                                   \
    int MosaicParas::name() const                                                                                    \
    {                                                                                                                \
        ReadGuard guard(m_pLock);                                                                                    \
        return member;                                                                                               \
    }
MOSAIC_GETTER(getMosaicMode, MosaicMode)
MOSAIC_GETTER(getMosaicTotalWidth, MosaicTotalWidth)
MOSAIC_GETTER(getMosaicTotalHeight, MosaicTotalHeight)
MOSAIC_GETTER(getMosaicAreaWidth, MosaicAreaWidth)
MOSAIC_GETTER(getMosaicAreaHeight, MosaicAreaHeight)
MOSAIC_GETTER(getMosaicAreaOffsetX, MosaicAreaOffsetX)
MOSAIC_GETTER(getMosaicAreaOffsetY, MosaicAreaOffsetY)
#undef MOSAIC_GETTER

void MosaicParas::store(int &member, int v)
{
    {
        // The inner block releases the lock before the signal goes out. A directly connected slot
        // may call the locking getters, and these would wait forever if the write lock were still
        // held.
        WriteGuard guard(m_pLock);
        member = v;
    }
    emit sigParasChanged();
}

// Unlike the scaling setters, these signal even when the value is unchanged, so a listener that
// writes back the value it was told must guard against an endless round itself.
void MosaicParas::setMosaicMode(enumMosaicMode v) { store(MosaicMode, int(v)); }
void MosaicParas::setMosaicTotalWidth(int v) { store(MosaicTotalWidth, v); }
void MosaicParas::setMosaicTotalHeight(int v) { store(MosaicTotalHeight, v); }
void MosaicParas::setMosaicAreaWidth(int v) { store(MosaicAreaWidth, v); }
void MosaicParas::setMosaicAreaHeight(int v) { store(MosaicAreaHeight, v); }
void MosaicParas::setMosaicAreaOffsetX(int v) { store(MosaicAreaOffsetX, v); }
void MosaicParas::setMosaicAreaOffsetY(int v) { store(MosaicAreaOffsetY, v); }

// Hands over the group itself, with the write lock held. During the call on this thread the values
// can be read from the public fields, but the locking getters of this group would block.
void MosaicParas::applyMosaic()
{
    WriteGuard guard(m_pLock);
    if (m_pOwner)
        deviceAdapter()->applyMosaic(ownerIdentity(m_pOwner), this);
}

// ---------------------------------------------------------------------------
// ScalingParas

ScalingParas::ScalingParas() = default;
ScalingParas::ScalingParas(DeviceSendCardParas *owner) : m_pOwner(owner), m_pLock(new QReadWriteLock) {}

// Copies without signals, so listeners learn of it when setParasChanged() is called. Owner and
// lock stay with the target.
ScalingParas &ScalingParas::operator=(const ScalingParas &other)
{
    if (this == &other)
        return *this;
    ScalingMode = other.ScalingMode;
    m_iScreenOffsetX = other.m_iScreenOffsetX;
    m_iScreenOffsetY = other.m_iScreenOffsetY;
    m_iInputCutWidth = other.m_iInputCutWidth;
    m_iInputCutHeight = other.m_iInputCutHeight;
    m_iInputCutOffsetX = other.m_iInputCutOffsetX;
    m_iInputCutOffsetY = other.m_iInputCutOffsetY;
    m_iWindowWidth = other.m_iWindowWidth;
    m_iWindowHeight = other.m_iWindowHeight;
    m_iWindowOffsetX = other.m_iWindowOffsetX;
    m_iWindowOffsetY = other.m_iWindowOffsetY;
    IsApplyOtherOpen = other.IsApplyOtherOpen;
    return *this;
}

ScalingParas::~ScalingParas()
{
    delete m_pLock;
}

QRectF ScalingParas::getWindowOffset() const
{
    return QRectF(m_iWindowOffsetX, m_iWindowOffsetY, m_iWindowWidth, m_iWindowHeight);
}

// The mode concerns listeners of both signals, so both are sent. The early return ends the round
// when a listener writes the same mode back.
void ScalingParas::setScalingMode(void *sender, enumScalingMode v)
{
    if (ScalingMode == int(v))
        return;
    ScalingMode = int(v);
    emit sigParasChanged(sender);
    emit sigPIPParasChanged(sender);
}

// Shared by the screen offset and input cut setters. The sender is passed on untouched so that a
// listener can recognise a change it made itself.
void ScalingParas::storeParas(void *sender, int &member, int v)
{
    if (member == v)
        return;
    member = v;
    emit sigParasChanged(sender);
}

// Same as storeParas, but for the window rectangle, which is announced by sigPIPParasChanged.
void ScalingParas::storeWindow(void *sender, int &member, int v)
{
    if (member == v)
        return;
    member = v;
    emit sigPIPParasChanged(sender);
}

void ScalingParas::setScreenOffsetX(void *sender, int v) { storeParas(sender, m_iScreenOffsetX, v); }
void ScalingParas::setScreenOffsetY(void *sender, int v) { storeParas(sender, m_iScreenOffsetY, v); }
void ScalingParas::setInputCutWidth(void *sender, int v) { storeParas(sender, m_iInputCutWidth, v); }
void ScalingParas::setInputCutHeight(void *sender, int v) { storeParas(sender, m_iInputCutHeight, v); }
void ScalingParas::setInputCutOffsetX(void *sender, int v) { storeParas(sender, m_iInputCutOffsetX, v); }
void ScalingParas::setInputCutOffsetY(void *sender, int v) { storeParas(sender, m_iInputCutOffsetY, v); }
void ScalingParas::setWindowWidth(void *sender, int v) { storeWindow(sender, m_iWindowWidth, v); }
void ScalingParas::setWindowHeight(void *sender, int v) { storeWindow(sender, m_iWindowHeight, v); }
void ScalingParas::setWindowOffsetX(void *sender, int v) { storeWindow(sender, m_iWindowOffsetX, v); }
void ScalingParas::setWindowOffsetY(void *sender, int v) { storeWindow(sender, m_iWindowOffsetY, v); }

// Moves and resizes the window with one signal instead of up to four, so listeners do not see a
// half-changed rectangle. The comparison uses the unrounded values and the store cuts them towards
// zero: an x of 10.7 is stored as 10, and passing 10.7 again counts as a change and signals again.
void ScalingParas::setWindowOffset(void *sender, const QRectF &rect)
{
    if (rect.x() == m_iWindowOffsetX && rect.y() == m_iWindowOffsetY && rect.width() == m_iWindowWidth
        && rect.height() == m_iWindowHeight)
        return;
    m_iWindowOffsetX = int(rect.x());
    m_iWindowOffsetY = int(rect.y());
    m_iWindowWidth = int(rect.width());
    m_iWindowHeight = int(rect.height());
    emit sigPIPParasChanged(sender);
}

// Sends the values as they stand in the group, so the setters have to run before it.
void ScalingParas::applyScaling()
{
    if (m_pOwner)
        deviceAdapter()->applyScaling(ownerIdentity(m_pOwner), this);
}

// With an owner the flag is set before the send, so the adapter already sees the new value in the
// group. If refusalCount() moves during the call the old flag returns: switching from false to
// true and being refused ends at false. Without an owner there is nothing to refuse and the flag
// is just stored.
void ScalingParas::applyScalingOther(bool on)
{
    if (!m_pOwner) {
        IsApplyOtherOpen = on;
        return;
    }
    storeUnlessRefused(IsApplyOtherOpen, on, [&](IDeviceDataAdapter *adapter) {
        adapter->applyScalingOther(ownerIdentity(m_pOwner), on);
    });
}

// ---------------------------------------------------------------------------
// PipParas

PipParas::PipParas() = default;
PipParas::PipParas(DeviceSendCardParas *owner) : m_pOwner(owner), m_pLock(new QReadWriteLock) {}

PipParas &PipParas::operator=(const PipParas &other)
{
    if (this == &other)
        return *this;
    ShowPipParas = other.ShowPipParas;
    m_iPipTransparency = other.m_iPipTransparency;
    m_iPIPWindowWidth = other.m_iPIPWindowWidth;
    m_iPIPWindowHeight = other.m_iPIPWindowHeight;
    m_iPIPWindowOffsetX = other.m_iPIPWindowOffsetX;
    m_iPIPWindowOffsetY = other.m_iPIPWindowOffsetY;
    PIPCropDisabl = other.PIPCropDisabl;
    m_iPIPCropWidth = other.m_iPIPCropWidth;
    m_iPIPCropHeight = other.m_iPIPCropHeight;
    m_iPIPCropOffsetX = other.m_iPIPCropOffsetX;
    m_iPIPCropOffsetY = other.m_iPIPCropOffsetY;
    return *this;
}

PipParas::~PipParas()
{
    delete m_pLock;
}

QRectF PipParas::getPIPWindowOffset() const
{
    return QRectF(m_iPIPWindowOffsetX, m_iPIPWindowOffsetY, m_iPIPWindowWidth, m_iPIPWindowHeight);
}

// The PIP setters store and signal without comparing first. Transparency and the window rectangle
// go out as sigPIPParasChanged, the crop values as sigParasChanged.
void PipParas::setPipTransparency(void *sender, int v) { m_iPipTransparency = v; emit sigPIPParasChanged(sender); }
void PipParas::setPIPWindowWidth(void *sender, int v) { m_iPIPWindowWidth = v; emit sigPIPParasChanged(sender); }
void PipParas::setPIPWindowHeight(void *sender, int v) { m_iPIPWindowHeight = v; emit sigPIPParasChanged(sender); }
void PipParas::setPIPWindowOffsetX(void *sender, int v) { m_iPIPWindowOffsetX = v; emit sigPIPParasChanged(sender); }
void PipParas::setPIPWindowOffsetY(void *sender, int v) { m_iPIPWindowOffsetY = v; emit sigPIPParasChanged(sender); }
void PipParas::setPIPCropDisabl(void *sender, bool v) { PIPCropDisabl = v; emit sigParasChanged(sender); }
void PipParas::setPIPCropWidth(void *sender, int v) { m_iPIPCropWidth = v; emit sigParasChanged(sender); }
void PipParas::setPIPCropHeight(void *sender, int v) { m_iPIPCropHeight = v; emit sigParasChanged(sender); }
void PipParas::setPIPCropOffsetX(void *sender, int v) { m_iPIPCropOffsetX = v; emit sigParasChanged(sender); }
void PipParas::setPIPCropOffsetY(void *sender, int v) { m_iPIPCropOffsetY = v; emit sigParasChanged(sender); }

// Stores the four parts before one signal, so a listener reads a complete rectangle. Fractions are
// cut towards zero, for example a width of 99.9 becomes 99.
void PipParas::setPIPWindowOffset(void *sender, const QRectF &rect)
{
    m_iPIPWindowOffsetX = int(rect.x());
    m_iPIPWindowOffsetY = int(rect.y());
    m_iPIPWindowWidth = int(rect.width());
    m_iPIPWindowHeight = int(rect.height());
    emit sigPIPParasChanged(sender);
}

void PipParas::applyPip()
{
    if (m_pOwner)
        deviceAdapter()->applyPip(ownerIdentity(m_pOwner), this);
}

// Takes no device identity and therefore does not look at the owner; the request goes out even
// from a group that has none.
void PipParas::apply_WindowSwap()
{
    deviceAdapter()->apply_WindowSwap();
}

// ---------------------------------------------------------------------------
// outputParas

outputParas::outputParas()
    : m_pMosaicParas(new MosaicParas), m_pScalingParas(new ScalingParas), m_pPipParas(new PipParas)
{
    m_pMosaicParas->setParent(this);
    m_pScalingParas->setParent(this);
    m_pPipParas->setParent(this);
}

// The owner is handed down to the three subgroups, since each of them sends on its own.
outputParas::outputParas(DeviceSendCardParas *owner)
    : m_pOwner(owner), m_pMosaicParas(new MosaicParas(owner)), m_pScalingParas(new ScalingParas(owner)),
      m_pPipParas(new PipParas(owner)), m_pLock(new QReadWriteLock)
{
    m_pMosaicParas->setParent(this);
    m_pScalingParas->setParent(this);
    m_pPipParas->setParent(this);
}

// Assigns into the existing subgroups rather than replacing them, so pointers from
// getMosaicParas() and its siblings, and connections made to them, stay valid.
outputParas &outputParas::operator=(const outputParas &other)
{
    if (this == &other)
        return *this;
    *m_pMosaicParas = *other.m_pMosaicParas;
    *m_pScalingParas = *other.m_pScalingParas;
    *m_pPipParas = *other.m_pPipParas;
    m_iPIPLayout = other.m_iPIPLayout;
    ShowPipParas = other.ShowPipParas;
    Sync = other.Sync;
    HorOffset = other.HorOffset;
    VerOffset = other.VerOffset;
    IsNeedToSend = other.IsNeedToSend;
    return *this;
}

// The subgroups are also Qt children, but deleting them here first removes them from the child
// list, so they are freed once.
outputParas::~outputParas()
{
    delete m_pMosaicParas;
    delete m_pScalingParas;
    delete m_pPipParas;
    delete m_pLock;
}

// Reads the flag of the PIP group, not the one of the same name in this class; setShowPipParas
// keeps the two equal.
bool outputParas::getShowPipParas() const
{
    return m_pPipParas->ShowPipParas;
}

void outputParas::setShowPipParas(void *sender, bool show)
{
    ShowPipParas = show;
    m_pPipParas->ShowPipParas = show;
    // The sender given is the PIP group and not the caller, so a listener that compares the sender
    // with its own pointer does not mistake this for its own change.
    emit m_pPipParas->sigParasChanged(m_pPipParas);
    // The second signal goes out just when this group is named as the sender; for other callers
    // the window listeners are not told.
    if (sender == this)
        emit m_pPipParas->sigPIPParasChanged(sender);
}

void outputParas::storeSync(bool on)
{
    WriteGuard guard(m_pLock);
    Sync = on;
}

void outputParas::storeInt(int outputParas::*field, int value)
{
    WriteGuard guard(m_pLock);
    this->*field = value;
}

// storeSync has released the lock by the time the adapter is called, so the adapter may lock this
// group.
void outputParas::setSync(bool on)
{
    storeSync(on);
    if (m_pOwner)
        deviceAdapter()->setSync(ownerIdentity(m_pOwner), on);
}

// Follows the same store, send and restore path as applyScalingOther: going from layout 0 to 2 and
// being refused leaves 0.
void outputParas::setPIPLayout(PIPLayout layout)
{
    if (!m_pOwner) {
        m_iPIPLayout = int(layout);
        return;
    }
    storeUnlessRefused(m_iPIPLayout, int(layout), [&](IDeviceDataAdapter *adapter) {
        adapter->setPIPLayout(ownerIdentity(m_pOwner), int(layout));
    });
}

// The two DVI offset calls carry no device, so the device has to be made current before them.
// Nothing is stored in HorOffset or VerOffset, and without an owner the call has no effect.
void outputParas::setDevOffset(int x, int y)
{
    if (!m_pOwner)
        return;
    IDeviceDataAdapter *adapter = deviceAdapter();
    DeviceBaseInfo identity = m_pOwner->m_deviceInfo;
    // The adapter wants a list of pointers, so a temporary copy is made for this one call. It is
    // deleted right afterwards, which means the pointer is valid during the call and no longer.
    auto *device = new DeviceBaseInfo(identity);
    adapter->setCurrentDevice(QList<DeviceBaseInfo *>{device}, QList<PortInfo *>());
    delete device;
    adapter->setCurrentDeviceDVIOffsetX(x);
    adapter->setCurrentDeviceDVIOffsetY(y);
    // This further request is sent just for a device whose capability is known and has the flag
    // set; a missing capability counts as not supported. It names its device explicitly.
    if (m_pOwner->m_pCapability && m_pOwner->m_pCapability->IsSupport0220Address)
        adapter->setCurrentDeviceOffset(&identity, x, y);
}

// Copies the values and does not take over the object, which remains the caller's. Null and the
// group's own pointer are ignored.
void outputParas::setMosaicParas(MosaicParas *other)
{
    if (other && other != m_pMosaicParas)
        *m_pMosaicParas = *other;
}

void outputParas::setScalingParas(ScalingParas *other)
{
    if (other && other != m_pScalingParas)
        *m_pScalingParas = *other;
}

void outputParas::setPipParas(PipParas *other)
{
    if (other && other != m_pPipParas)
        *m_pPipParas = *other;
}

// Restores the parent links that the constructors set, in case a subgroup was given another parent
// in the meantime.
void outputParas::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    m_pMosaicParas->setParent(this);
    m_pScalingParas->setParent(this);
    m_pPipParas->setParent(this);
}

} // namespace Tovel
