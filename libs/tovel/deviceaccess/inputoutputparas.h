/*
 * Declares the setting groups of a device's inputs and outputs as QObjects, from a single timing
 * up to the whole input and output group. The groups own their subrecords through raw pointers and
 * point back to a device record they do not own, which gives the address for sending. Fields are
 * public: the store methods and many setters add locking or signals, while the property accessors
 * write straight to the field without either. Code that fills a group through properties or
 * assignment therefore calls the matching setParasChanged() when listeners have to follow.
 */
#pragma once

#include "tovelenums.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QRectF>
#include <QReadWriteLock>

#include "devicecapability.h"

namespace Tovel {

// Pointers to it are enough here; the implementation includes the full type to read the device
// identity and capability.
class DeviceSendCardParas;

// One EDID timing that a controller announces on an input.
class InputSourceEDIDParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ValHBlank MEMBER ValHBlank)
    Q_PROPERTY(int ValVBlank MEMBER ValVBlank)
    Q_PROPERTY(int ValWidth MEMBER ValWidth)
    Q_PROPERTY(int ValHeight MEMBER ValHeight)
    Q_PROPERTY(int ValRate READ rateProperty WRITE setRateProperty)
    Q_PROPERTY(int ValHFrontProch MEMBER ValHFrontProch)
    Q_PROPERTY(int ValHTotal MEMBER ValHTotal)
    Q_PROPERTY(int ValHSync MEMBER ValHSync)
    Q_PROPERTY(int ValVFrontProch MEMBER ValVFrontProch)
    Q_PROPERTY(int ValVTotal MEMBER ValVTotal)
    Q_PROPERTY(int ValVSync MEMBER ValVSync)
    Q_PROPERTY(bool HPolarity MEMBER HPolarity)
    Q_PROPERTY(bool VPolarity MEMBER VPolarity)
    Q_PROPERTY(int SourceType READ getSourceType WRITE setSourceType)

public:
    // Allocates the lock that the getters and store methods share; the destructor frees it.
    InputSourceEDIDParam();
    InputSourceEDIDParam(const InputSourceEDIDParam &other);
    InputSourceEDIDParam &operator=(const InputSourceEDIDParam &other);
    ~InputSourceEDIDParam() override;

    int getWidth() const;
    int getHeight() const;
    // Whole part of the rate; use rate() where a value such as 59.94 matters.
    int getRate() const;
    int getHFrontProc() const;
    // Returns ValHBlank, as getVActive returns ValVBlank. Do not use the pair to obtain the
    // picture size.
    int getHActive() const;
    int getHSync() const;
    bool getHPolarity() const;
    int getVFrontProc() const;
    int getVActive() const;
    int getVSync() const;
    bool getVPolarity() const;
    // Read and written without the lock, unlike the getters above.
    int getSourceType() const { return m_iSourceType; }
    void setSourceType(int type) { m_iSourceType = type; }
    // The store methods do not signal, so a panel can write several fields and then call this
    // once.
    void setParasChanged() { emit sigParasChanged(); }

    // Writers for the panels, each under the record's write lock. A width or
    // height, and a horizontal or vertical blanking, also sets its total.
    void storeInt(int InputSourceEDIDParam::*field, int value);
    void storeBool(bool InputSourceEDIDParam::*field, bool value);
    // Takes fractions, in contrast to the ValRate property, which works in whole numbers.
    void storeRate(double rate);
    void storeWidth(int width);
    void storeHeight(int height);
    void storeHBlank(int blank);
    void storeVBlank(int blank);
    double rate() const;

    // The two blankings are left out when one record is assigned to another; the target keeps its
    // own.
    int ValHBlank = 0;
    int ValVBlank = 0;
    int ValWidth = 1920;
    int ValHeight = 1080;
    double m_dRate = 60.0;
    int ValHFrontProch = 0;
    // Width plus horizontal blanking, here 1920 + 0. storeWidth and storeHBlank keep the sum true;
    // a direct write to one of the parts does not. ValVTotal below follows the same rule with 1080
    // + 0.
    int ValHTotal = 1920;
    int ValHSync = 0;
    bool HPolarity = true;
    int ValVFrontProch = 0;
    int ValVTotal = 1080;
    int ValVSync = 0;
    bool VPolarity = true;
    int m_iSourceType = 16;
    // Held by pointer so that const getters can lock it too. It belongs to this record and is not
    // passed on by assignment.
    QReadWriteLock *m_pLock = nullptr;

signals:
    void sigParasChanged();

private:
    // The property is an int, so a rate of 59.94 is read as 59, and writing that back sets the
    // rate to 59.0.
    int rateProperty() const { return int(m_dRate); }
    void setRateProperty(int rate) { m_dRate = rate; }
    void copyValues(const InputSourceEDIDParam &other);
};

// One input source with its EDID timings and 4K channel layout.
class InputSourceParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Splices READ getSplicesType WRITE setSplicesType)
    Q_PROPERTY(int DataBits READ getDataBitsType WRITE setDataBitsType)
    Q_PROPERTY(int SourceType READ getSourceType WRITE setSourceType)

public:
    InputSourceParam();
    InputSourceParam(const InputSourceParam &other);
    InputSourceParam &operator=(const InputSourceParam &other);
    bool operator==(const InputSourceParam &other) const;
    ~InputSourceParam() override;

    // These three getters take the read lock. The ones ending in Type further down serve the
    // properties and read the fields directly, so prefer these when another thread may be writing.
    int getSplices() const;
    int getDataBits() const;
    int getLinkType() const;
    int getSplicesType() const { return m_iSplices; }
    // Writes without lock or signal, for filling the record through its property; storeInt is the
    // locked way.
    void setSplicesType(int v) { m_iSplices = v; }
    int getDataBitsType() const { return m_iDataBits; }
    void setDataBitsType(int v) { m_iDataBits = v; }
    int getSourceType() const { return m_iSourceType; }
    void setSourceType(int v) { m_iSourceType = v; }
    void setParasChanged() { emit sigParasChanged(); }
    // Makes the record a child of parent and its timings children of the record; the values are
    // not changed.
    void prepareForSerializeData(QObject *parent);
    // Writers for the panels, under the record's write lock.
    void storeInt(int InputSourceParam::*field, int value);
    // Replaces splices, total size and channel rectangles in one locked step. Use it instead of
    // several storeInt calls when they belong together.
    void storeLayout(int splices, int totalWidth, int totalHeight, const QList<QRect> &rects);

    int m_iSplices = 0;
    int m_iDataBits = 5;
    int m_iLinkType = 0;
    int m_iSourceType = 16;
    int m_iTotalWidth = 0;
    int m_iTotalHeight = 0;
    // Written by storeLayout together with the totals; copying a record does not transfer it.
    QList<QRect> m_listChannelRect;
    QList<int> m_listChannelRate;
    // Owned: the records are deleted when this record is destroyed or assigned to. An entry put in
    // from outside must be allocated with new and must not be held by a second map.
    QMap<enumVideoSource, InputSourceEDIDParam *> m_mapEDID;
    QReadWriteLock *m_pLock = nullptr;

signals:
    void sigParasChanged();

private:
    // Takes no lock and expects other to be a different object; both callers see to that.
    void copyFrom(const InputSourceParam &other);
    void clearEdid();
};

// The set of input sources of one device, keyed by source. It owns its records and sends requests
// that name a source, leaving it to the adapter to find the values.
class inputParas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsNeedToSend MEMBER IsNeedToSend)
    Q_PROPERTY(int SourceType READ getSourceType WRITE setSourceType)

public:
    // Creates a group without owner or lock, which can hold values but sends nothing.
    // editUnlessRefused builds its kept copy of a group this way, so a group used there needs this
    // constructor.
    inputParas();
    explicit inputParas(DeviceSendCardParas *owner);
    inputParas &operator=(const inputParas &other);
    ~inputParas() override;

    // Returns a copy of the map, but the pointers in it still lead to this group's records. They
    // become invalid when the group is assigned to or destroyed.
    QMap<enumVideoSource, InputSourceParam *> getInputParas() const { return m_mapInputSource; }
    // Holds the group's write lock while the adapter runs, so do not call it with that lock
    // already taken.
    void setInputParas(enumVideoSource source);
    void switchInputParas(enumVideoSource source);
    void setParasChanged() { emit sigParasChanged(); }
    void prepareForSerializeData(QObject *parent);
    int getSourceType() const { return m_iSourceType; }
    void setSourceType(int v) { m_iSourceType = v; }

    // Not owned, and left as it is by assignment. It has to outlive the group or be cleared first,
    // since sending reads the identity through it.
    DeviceSendCardParas *m_pOwner = nullptr;
    bool IsNeedToSend = false;
    int m_iSourceType = 16;
    // Owned records; assignment and the destructor delete them, and null entries are tolerated by
    // both.
    QMap<enumVideoSource, InputSourceParam *> m_mapInputSource;
    QReadWriteLock *m_pLock = nullptr;

signals:
    void sigParasChanged();
};

// Mosaic mode, total size and the area within it. Its setters lock, store, unlock and then signal;
// applyMosaic() is a separate step that sends the values together.
class MosaicParas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int MosaicMode READ getMosaicModeType WRITE setMosaicModeType)
    Q_PROPERTY(int MosaicTotalWidth MEMBER MosaicTotalWidth)
    Q_PROPERTY(int MosaicTotalHeight MEMBER MosaicTotalHeight)
    Q_PROPERTY(int MosaicAreaWidth MEMBER MosaicAreaWidth)
    Q_PROPERTY(int MosaicAreaHeight MEMBER MosaicAreaHeight)
    Q_PROPERTY(int MosaicAreaOffsetX MEMBER MosaicAreaOffsetX)
    Q_PROPERTY(int MosaicAreaOffsetY MEMBER MosaicAreaOffsetY)

public:
    MosaicParas();
    explicit MosaicParas(DeviceSendCardParas *owner);
    // Copies the seven values without locking or signalling; the caller holds the locks if the
    // groups are shared.
    MosaicParas &operator=(const MosaicParas &other);
    ~MosaicParas() override;

    int getMosaicMode() const;
    int getMosaicTotalWidth() const;
    int getMosaicTotalHeight() const;
    int getMosaicAreaWidth() const;
    int getMosaicAreaHeight() const;
    int getMosaicAreaOffsetX() const;
    int getMosaicAreaOffsetY() const;
    void setMosaicMode(enumMosaicMode v);
    void setMosaicTotalWidth(int v);
    void setMosaicTotalHeight(int v);
    void setMosaicAreaWidth(int v);
    void setMosaicAreaHeight(int v);
    void setMosaicAreaOffsetX(int v);
    void setMosaicAreaOffsetY(int v);
    void applyMosaic();
    // Access for the MosaicMode property, without the lock and the signal that getMosaicMode and
    // setMosaicMode bring.
    int getMosaicModeType() const { return MosaicMode; }
    void setMosaicModeType(int v) { MosaicMode = v; }

    DeviceSendCardParas *m_pOwner = nullptr;
    int MosaicMode = 0;
    int MosaicTotalWidth = 128;
    int MosaicTotalHeight = 128;
    int MosaicAreaWidth = 128;
    int MosaicAreaHeight = 64;
    int MosaicAreaOffsetX = 0;
    int MosaicAreaOffsetY = 0;
    QReadWriteLock *m_pLock = nullptr;

signals:
    void sigParasChanged();

private:
    // Takes a reference to one of this group's own fields, so that the lock it takes is the one
    // guarding that field.
    void store(int &member, int v);
};

// Scaling mode, screen offset, input cut and output window. Two signals divide the listeners:
// sigParasChanged for the offset and cut values, sigPIPParasChanged for the window, and both for
// the mode. The setters skip unchanged values and do not use m_pLock, so other threads need the
// lock from outside.
class ScalingParas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ScalingMode READ getScalingModeType WRITE setScalingModeType)
    Q_PROPERTY(int m_iScreenOffsetX MEMBER m_iScreenOffsetX)
    Q_PROPERTY(int m_iScreenOffsetY MEMBER m_iScreenOffsetY)
    Q_PROPERTY(int m_iInputCutWidth MEMBER m_iInputCutWidth)
    Q_PROPERTY(int m_iInputCutHeight MEMBER m_iInputCutHeight)
    Q_PROPERTY(int m_iInputCutOffsetX MEMBER m_iInputCutOffsetX)
    Q_PROPERTY(int m_iInputCutOffsetY MEMBER m_iInputCutOffsetY)
    Q_PROPERTY(int m_iWindowWidth MEMBER m_iWindowWidth)
    Q_PROPERTY(int m_iWindowHeight MEMBER m_iWindowHeight)
    Q_PROPERTY(int m_iWindowOffsetX MEMBER m_iWindowOffsetX)
    Q_PROPERTY(int m_iWindowOffsetY MEMBER m_iWindowOffsetY)
    Q_PROPERTY(bool IsApplyOtherOpen MEMBER IsApplyOtherOpen)

public:
    ScalingParas();
    explicit ScalingParas(DeviceSendCardParas *owner);
    ScalingParas &operator=(const ScalingParas &other);
    ~ScalingParas() override;

    int getScalingMode() const { return ScalingMode; }
    int getScreenOffsetX() const { return m_iScreenOffsetX; }
    int getScreenOffsetY() const { return m_iScreenOffsetY; }
    int getInputCutWidth() const { return m_iInputCutWidth; }
    int getInputCutHeight() const { return m_iInputCutHeight; }
    int getInputCutOffsetX() const { return m_iInputCutOffsetX; }
    int getInputCutOffsetY() const { return m_iInputCutOffsetY; }
    int getWindowWidth() const { return m_iWindowWidth; }
    int getWindowHeight() const { return m_iWindowHeight; }
    int getWindowOffsetX() const { return m_iWindowOffsetX; }
    int getWindowOffsetY() const { return m_iWindowOffsetY; }
    // The full window rectangle, position as well as size, despite the shorter name.
    QRectF getWindowOffset() const;

    // The sender is an opaque pointer that is compared or passed on, not dereferenced here; a
    // caller gives its own address to recognise the echo of its change.
    void setScalingMode(void *sender, enumScalingMode v);
    void setScreenOffsetX(void *sender, int v);
    void setScreenOffsetY(void *sender, int v);
    void setInputCutWidth(void *sender, int v);
    void setInputCutHeight(void *sender, int v);
    void setInputCutOffsetX(void *sender, int v);
    void setInputCutOffsetY(void *sender, int v);
    void setWindowWidth(void *sender, int v);
    void setWindowHeight(void *sender, int v);
    void setWindowOffsetX(void *sender, int v);
    void setWindowOffsetY(void *sender, int v);
    void setWindowOffset(void *sender, const QRectF &rect);
    // Announces with the group itself as sender and does not send sigPIPParasChanged, so window
    // listeners are not reached by it.
    void setParasChanged() { emit sigParasChanged(this); }
    void applyScaling();
    // Sends at once, unlike the setters above. After a refusal IsApplyOtherOpen is back at its
    // former value, but no signal is sent from here.
    void applyScalingOther(bool on);
    int getScalingModeType() const { return ScalingMode; }
    void setScalingModeType(int v) { ScalingMode = v; }

    DeviceSendCardParas *m_pOwner = nullptr;
    int ScalingMode = 1;
    int m_iScreenOffsetX = 0;
    int m_iScreenOffsetY = 0;
    int m_iInputCutWidth = 64;
    int m_iInputCutHeight = 48;
    int m_iInputCutOffsetX = 0;
    int m_iInputCutOffsetY = 0;
    int m_iWindowWidth = 128;
    int m_iWindowHeight = 128;
    int m_iWindowOffsetX = 0;
    int m_iWindowOffsetY = 0;
    bool IsApplyOtherOpen = false;
    QReadWriteLock *m_pLock = nullptr;

signals:
    void sigParasChanged(void *sender);
    void sigPIPParasChanged(void *pSender);

private:
    // Both helpers return early on an equal value; they differ just in the signal, so a new field
    // has to pick the one its listeners are connected to.
    void storeParas(void *sender, int &member, int v);
    void storeWindow(void *sender, int &member, int v);
};

// PIP transparency, window and crop values. Several property names differ from their fields, such
// as ipTransparency for m_iPipTransparency; lookup by name needs the property's exact spelling, so
// renaming one breaks code or data that uses it.
class PipParas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ShowPipParas MEMBER ShowPipParas)
    Q_PROPERTY(int ipTransparency MEMBER m_iPipTransparency)
    Q_PROPERTY(int IPWindowWidth MEMBER m_iPIPWindowWidth)
    Q_PROPERTY(int IPWindowHeight MEMBER m_iPIPWindowHeight)
    Q_PROPERTY(int IPWindowOffsetX MEMBER m_iPIPWindowOffsetX)
    Q_PROPERTY(int IPWindowOffsetY MEMBER m_iPIPWindowOffsetY)
    Q_PROPERTY(bool PIPCropDisabl MEMBER PIPCropDisabl)
    Q_PROPERTY(int PIPCropWidth MEMBER m_iPIPCropWidth)
    Q_PROPERTY(int PIPCropHeight MEMBER m_iPIPCropHeight)
    Q_PROPERTY(int PIPCropOffsetX MEMBER m_iPIPCropOffsetX)
    Q_PROPERTY(int PIPCropOffsetY MEMBER m_iPIPCropOffsetY)

public:
    PipParas();
    explicit PipParas(DeviceSendCardParas *owner);
    PipParas &operator=(const PipParas &other);
    ~PipParas() override;

    int getPipTransparency() const { return m_iPipTransparency; }
    int getPIPWindowWidth() const { return m_iPIPWindowWidth; }
    int getPIPWindowHeight() const { return m_iPIPWindowHeight; }
    int getPIPWindowOffsetX() const { return m_iPIPWindowOffsetX; }
    int getPIPWindowOffsetY() const { return m_iPIPWindowOffsetY; }
    bool getPIPCropDisabl() const { return PIPCropDisabl; }
    int getPIPCropWidth() const { return m_iPIPCropWidth; }
    int getPIPCropHeight() const { return m_iPIPCropHeight; }
    int getPIPCropOffsetX() const { return m_iPIPCropOffsetX; }
    int getPIPCropOffsetY() const { return m_iPIPCropOffsetY; }
    QRectF getPIPWindowOffset() const;

    // These setters signal on every call, even with an equal value, so a listener should not write
    // back unconditionally.
    void setPipTransparency(void *sender, int v);
    void setPIPWindowWidth(void *sender, int v);
    void setPIPWindowHeight(void *sender, int v);
    void setPIPWindowOffsetX(void *sender, int v);
    void setPIPWindowOffsetY(void *sender, int v);
    void setPIPCropDisabl(void *sender, bool v);
    void setPIPCropWidth(void *sender, int v);
    void setPIPCropHeight(void *sender, int v);
    void setPIPCropOffsetX(void *sender, int v);
    void setPIPCropOffsetY(void *sender, int v);
    void setPIPWindowOffset(void *sender, const QRectF &rect);
    void setParasChanged() { emit sigParasChanged(this); }
    // The two announcing calls are separate: this one reaches the window and transparency
    // listeners, setParasChanged() the crop listeners. After a whole-group assignment both are
    // needed.
    void setPIPParasChanged() { emit sigPIPParasChanged(this); }
    void applyPip();
    void apply_WindowSwap();

    DeviceSendCardParas *m_pOwner = nullptr;
    // Has a twin in outputParas. Change it through outputParas::setShowPipParas, which writes both
    // and signals.
    bool ShowPipParas = false;
    int m_iPipTransparency = 0;
    int m_iPIPWindowWidth = 128;
    int m_iPIPWindowHeight = 128;
    int m_iPIPWindowOffsetX = 0;
    int m_iPIPWindowOffsetY = 0;
    bool PIPCropDisabl = false;
    int m_iPIPCropWidth = 64;
    int m_iPIPCropHeight = 48;
    int m_iPIPCropOffsetX = 0;
    int m_iPIPCropOffsetY = 0;
    QReadWriteLock *m_pLock = nullptr;

signals:
    void sigParasChanged(void *sender);
    void sigPIPParasChanged(void *pSender);
};

// Bundles the mosaic, scaling and PIP groups with the output's own values. The subgroups exist
// from construction to destruction and are overwritten in place, so their pointers can be kept as
// long as this object lives.
class outputParas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int PIPLayoutValue READ getPIPLayoutType WRITE setPIPLayoutType)
    Q_PROPERTY(bool ShowPipParas MEMBER ShowPipParas)
    Q_PROPERTY(bool Sync MEMBER Sync)
    Q_PROPERTY(int HorOffset MEMBER HorOffset)
    Q_PROPERTY(int VerOffset MEMBER VerOffset)
    Q_PROPERTY(bool IsNeedToSend MEMBER IsNeedToSend)

public:
    // The form without an owner also builds ownerless subgroups, so edits made on it stay local.
    outputParas();
    explicit outputParas(DeviceSendCardParas *owner);
    outputParas &operator=(const outputParas &other);
    ~outputParas() override;

    // The three getters lend the subgroup; the caller must not delete it.
    MosaicParas *getMosaicParas() const { return m_pMosaicParas; }
    ScalingParas *getScalingParas() const { return m_pScalingParas; }
    PipParas *getPipParas() const { return m_pPipParas; }
    bool getShowPipParas() const;
    // Pass this object as sender to reach the window listeners as well as the crop listeners.
    void setShowPipParas(void *sender, bool show);
    void setSync(bool on);
    // Stores without queueing, under the group's write lock.
    void storeSync(bool on);
    void storeInt(int outputParas::*field, int value);
    // Stores and sends in one call and falls back to the old layout when the adapter refuses.
    void setPIPLayout(PIPLayout layout);
    // Makes the owner's device the adapter's current one as a side effect, then sends both
    // offsets.
    void setDevOffset(int x, int y);
    // Copies from other, which stays with the caller; the same holds for the next two setters.
    void setMosaicParas(MosaicParas *other);
    void setScalingParas(ScalingParas *other);
    void setPipParas(PipParas *other);
    void prepareForSerializeData(QObject *parent);
    int getPIPLayoutType() const { return m_iPIPLayout; }
    // Stores without sending, for the PIPLayoutValue property; setPIPLayout is the way to reach
    // the device.
    void setPIPLayoutType(int v) { m_iPIPLayout = v; }

    DeviceSendCardParas *m_pOwner = nullptr;
    // Not null after construction, which is why the methods use the three pointers without a test;
    // do not reset them.
    MosaicParas *m_pMosaicParas = nullptr;
    ScalingParas *m_pScalingParas = nullptr;
    PipParas *m_pPipParas = nullptr;
    int m_iPIPLayout = 0;
    bool ShowPipParas = false;
    bool Sync = false;
    int HorOffset = 0;
    int VerOffset = 0;
    bool IsNeedToSend = false;
    // Allocated just by the constructor that takes an owner. It covers this group's own fields;
    // the subgroups have their own locks.
    QReadWriteLock *m_pLock = nullptr;
};

} // namespace Tovel
