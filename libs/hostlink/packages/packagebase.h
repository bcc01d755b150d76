#pragma once

#include "hostlink_export.h"

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <memory>

// Transport result of a request.
enum class CommResults : int {
    pending = 0,
    ok = 1,
    crcErr = 2,
    lengthErr = 3,
    portErr = 4,
    timeout = 5,
    codeErr = 6,
    forcedCancel = 7,
};

// The device server's verdict on a request.
enum class PackageResults : int {
    ok = 0,
    fileErr = 1,
    memErr = 2,
    fileDeleteErr = 3,
    directoryCreateErr = 4,
    invalidPort = 5,
    parseFailure = 6,
    messageDisconnect = 7,
    forceCancel = 8,
    sendError = 9,
    parsePackAddrFailure = 10,
    failure = 245,
    disConnect = 246,
    fileNoExist = 247,
    fileReadFailure = 248,
    fileCreatFailure = 249,
    fileWriteFailure = 250,
    deviceSpaceNoEnough = 251,
    cancelWait = 252,
    cancel = 253,
    abort = 254,
    timeOut = 255,
};

// The card's acknowledgement in a reply: 0 accepted, anything else refused.
enum AckResults : unsigned { AckOk = 0 };

// Device-type byte of a request; the monitoring model's device kinds share
// this declaration.
#ifndef ORVANTA_DEVICE_TYPE_CODES
#define ORVANTA_DEVICE_TYPE_CODES
enum DeviceTypes : int { DeviceTypeSender = 0, DeviceTypeReceiver = 1 };
#endif

enum class PackTypes : int { read = 0, write = 1 };
enum class ReadTypes : int { data = 0, file = 1, memory = 2 };
enum class WriteTypes : int { data = 0, file = 1, memory = 2 };

// Address and length of one part of a request.
class HOSTLINK_EXPORT QPartInfo : public QObject
{
    Q_OBJECT
public:
    explicit QPartInfo(QObject *parent = nullptr);
    ~QPartInfo() override;

    int highAddr = 0;
    int partIndex = 0;
    int lowAddr = 0;
    int length = 0;
};

// Declared by the link vocabulary; carries nothing.
class HOSTLINK_EXPORT AddressMapping : public QObject
{
    Q_OBJECT
public:
    explicit AddressMapping(QObject *parent = nullptr) : QObject(parent) {}
    ~AddressMapping() override;
};

// The comma-separated fields of a package text, as views into the text,
// which it holds: a view stays valid while this object (or a copy) lives.
class HOSTLINK_EXPORT PackageFields
{
public:
    explicit PackageFields(const QString &text);
    int size() const { return int(m_bounds.size()); }
    // Same text data (a copy of the text, or the text itself).
    bool holds(const QString &text) const
    {
        return text.constData() == m_text.constData() && text.size() == m_text.size();
    }
    QStringView at(int i) const
    {
        const Bound &bound = m_bounds.at(i);
        return QStringView(m_text.constData() + bound.start, bound.length);
    }

private:
    struct Bound
    {
        int start;
        int length;
    };
    QString m_text;
    QVarLengthArray<Bound, 32> m_bounds;
};

class PackageBase;

// The reply of a completed request on its way to the completion's slots. Until
// a slot is called with it, the reply belongs to its delivery: the emit, and
// each call queued for a receiver in another thread. When the last of them
// ends and no slot took it (its receiver went first, its thread stopped with
// the call still queued, or nobody was connected), the reply is freed. The
// first slot called with it takes it over and frees it as before.
class HOSTLINK_EXPORT CompletedReply
{
public:
    CompletedReply() = default;
    // Implicit, so that a completion is emitted with the new reply as it is.
    CompletedReply(PackageBase *reply);
    // Hands the reply over to the slot being called (every connected slot
    // receives the reply through this).
    operator PackageBase *() const;
    // The reply without taking it over.
    PackageBase *peek() const;
    // True once a slot took the reply over.
    bool taken() const;

    CompletedReply(const CompletedReply &other);
    CompletedReply &operator=(const CompletedReply &other);
    ~CompletedReply();

private:
    // A reply that is never copied (a completion whose slots are all called
    // at once) is held right here, without an allocation; the first copy
    // (a queued call, or a slot that keeps it) moves it into a shared holder.
    // That happens while the emit runs, in the emitting thread.
    struct Holder;
    void share() const;

    mutable PackageBase *m_reply = nullptr;
    mutable bool m_taken = false;
    mutable Holder *m_shared = nullptr;
};

// One register access to one card behind one controller: addressing, tag,
// time-out and, once completed, the three results. Both ends of the device
// link use it; the text form travels on the link.
class HOSTLINK_EXPORT PackageBase : public QObject
{
    Q_OBJECT
public:
    static constexpr int RequestFieldCount = 16;
    static constexpr int ReplyFieldCount = 17;

    PackageBase();
    PackageBase(const QString &portName, quint8 ackCode, quint8 scrAddr, quint8 desAddr,
                quint8 deviceType, quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr,
                quint16 lowAddr, PackTypes packType, quint8 reserved2, int timeout,
                const QString &tag, CommResults commResult);
    PackageBase(const PackageBase &other);
    PackageBase &operator=(const PackageBase &other);
    ~PackageBase() override;

    unsigned getAckCode() const { return m_ackCode; }
    void setAckCode(unsigned code) { m_ackCode = code; }
    CommResults getCommResult() const { return m_commResult; }
    void setCommResult(CommResults result) { m_commResult = result; }
    int getCurPartIndex() const { return m_curPartIndex; }
    void setCurPartIndex(int index) { m_curPartIndex = index; }
    quint16 getDesAddr() const { return m_desAddr; }
    void setDesAddr(quint8 addr) { m_desAddr = addr; }
    int getDeviceType() const { return m_deviceType; }
    void setDeviceType(int type) { m_deviceType = quint8(type); }
    quint16 getHighAddr() const { return m_highAddr; }
    void setHighAddr(quint16 addr) { m_highAddr = addr; }
    quint16 getLowAddr() const { return m_lowAddr; }
    void setLowAddr(quint16 addr) { m_lowAddr = addr; }
    int getMaxPartSize() const { return m_maxPartSize; }
    void setMaxPartSize(int size) { m_maxPartSize = size; }
    PackageResults getPackResult() const { return m_packResult; }
    PackageResults getPackageResults() const { return m_packResult; }
    void setPackResult(PackageResults result) { m_packResult = result; }
    void setPackageResults(const PackageResults &result) { m_packResult = result; }
    PackTypes getPackageType() const { return m_packageType; }
    void setPackageType(const PackTypes &type) { m_packageType = type; }
    int getPartCount() const { return m_partCount; }
    void setPartCount(int count) { m_partCount = count; }
    quint8 getPortAddr() const { return m_portAddr; }
    void setPortAddr(quint8 addr) { m_portAddr = addr; }
    QString getPortName() const { return m_portName; }
    void setPortName(const QString &name) { m_portName = name; }
    unsigned getReserved2() const { return m_reserved2; }
    void setReserved2(int value) { m_reserved2 = quint8(value); }
    unsigned getScanBoardAddr() const { return m_scanBoardAddr; }
    void setScanBoardAddr(int addr) { m_scanBoardAddr = quint16(addr); }
    void SetScanBoardAddr(quint8 addr) { m_scanBoardAddr = addr; }
    quint8 getScrAddr() const { return m_scrAddr; }
    void setScrAddr(quint8 addr) { m_scrAddr = addr; }
    unsigned getSerialNum() const { return m_serialNum; }
    void setSerialNum(int serial) { m_serialNum = unsigned(serial); }
    QString getTag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }
    void *getUserToken() const { return m_userToken; }
    void setUserToken(void *token) { m_userToken = token; }
    int getTimeout() const { return m_timeout; }
    void setTimeout(int timeout) { m_timeout = timeout; }
    unsigned getByteReplyStatus() const { return m_byteReplyStatus; }
    void setByteReplyStatus(unsigned status) { m_byteReplyStatus = quint8(status); }

    // The 32-bit register address made of the two halves.
    quint32 address() const { return (quint32(m_highAddr) << 16) | m_lowAddr; }

    // What keeps the package among its pending requests (a link proxy): it
    // is told when the package is deleted first, so that it never completes
    // a package that is gone.
    class LinkHolder
    {
    public:
        virtual void packageGone(PackageBase *package) = 0;

    protected:
        ~LinkHolder() = default;
    };
    // Set while a link proxy keeps the package among its pending requests,
    // so that it never holds one package twice. Not copied with the fields.
    bool isLinkPending() const { return m_linkHolder != nullptr; }
    void setLinkHolder(LinkHolder *holder) { m_linkHolder = holder; }

    // Asked by a requester whose receivers of the completion all live in the
    // package's thread: a link working in another thread then hands the
    // reply to the package itself (postCompletion), and the completion is
    // raised in the package's thread with its receivers called directly.
    // The queued call of each receiver would otherwise hold the receiver's
    // connection lock while it wakes that thread, whose next request then
    // waits for the lock. Not copied with the fields.
    void setCompletedInOwnThread(bool own) { m_completedInOwnThread = own; }
    bool completedInOwnThread() const { return m_completedInOwnThread; }
    // Raises the completion in the package's thread: `deliver(sender,
    // package, reply)` runs there once the event loop gets to it. When the
    // package is deleted first, the reply is freed instead.
    using CompletionDelivery = void (*)(void *sender, PackageBase *package, PackageBase *reply);
    static void postCompletion(PackageBase *package, void *sender, PackageBase *reply, CompletionDelivery deliver);

    // True when transport, package and card all reported success.
    bool isPackageSuccess() const;

    static QString GetCommResultsToStr(CommResults result);
    static QString GetPackageResultsToStr(PackageResults result);
    static CommResults GetCommResults(const QString &text);
    static PackageResults GetPackageResultsStr(const QString &text);

    // Fills the part whose index the caller put into `part`.
    bool getPartInfo(QPartInfo *part);
    bool partSendComplete(int sentParts) const { return sentParts >= m_partCount; }

    // Deletes the package at once: its signals reach no receiver after this,
    // also inside their own delivery.
    static void clear(PackageBase *package);

    // Number of the next request made in this process: 1 .. 0x7FFFFFFF, then 1 again.
    static unsigned takeSerialNumber();
    // Resets the process-wide counter; only tests need this.
    static void setSerialCounter(unsigned value);

    // Text form (not virtual: each kind has its own writers and parsers).
    QString makePackage() const;
    QString makePackageRequest() const { return makePackage(); }
    QString makePackageReply() const;
    bool unPackage(const QString &text);
    bool unPackageRequest(const QString &text) { return unPackage(text); }
    bool unPackageReply(const QString &text);

    // Byte form.
    virtual int getPackageDataLength();
    virtual QByteArray MackPackageRequest();
    virtual bool UnPackageRequest(const QByteArray &bytes, int start, int *consumed);
    virtual QByteArray MackPackageReply(bool full);
    virtual bool UnPackageReply(const QByteArray &bytes, int start, int *consumed, bool *full);
    virtual void AppendDataToPackage(bool flag, QByteArray *bytes);
    virtual bool ParseDataFromPackage(bool flag, const QByteArray &bytes, int start, int *consumed);

    // Text helpers shared by the kinds and the link codec.
    static QString escapePortName(const QString &name);
    static QString unescapePortName(const QString &text);
    static PackageFields splitFields(const QString &text);
    static quint64 fieldToUnsigned(QStringView field);
    static qint64 fieldToSigned(QStringView field);
    static void appendDataField(QString *text, const QByteArray &data, int length);
    // Appends the decimal text of `value` in place.
    static void appendNumber(QString *text, qint64 value);
    // The decimal text of `value` written at `out` (room for 20 characters);
    // returns its end.
    static char *writeNumber(char *out, qint64 value);
    static bool parseDataField(QStringView field, int length, QByteArray *data);
    // The same data field in the link's Latin-1 bytes, without a QString.
    static void appendDataFieldLatin1(QByteArray *bytes, const QByteArray &data, int length);
    // The same field written at `out` (room for 4 bytes a data byte); returns its end.
    static char *writeDataFieldLatin1(char *out, const QByteArray &data, int length);
    static bool parseDataFieldLatin1(const char *field, int size, int length, QByteArray *data);
    // Whether the field is byte for byte what appendDataFieldLatin1 writes
    // for `data` and `length`: a few times faster than reading it, and with
    // no allocation.
    static bool isDataFieldLatin1Of(const char *field, int size, const QByteArray &data, int length);
    // Part count of T bytes in parts of S bytes; 0 when S is not positive.
    static int partCountFor(qint64 total, int partSize);

signals:
    void BeginRequestEvent(void *sender, PackageBase *args);
    void CompleteRequestEvent(void *sender, CompletedReply args);

protected:
    bool event(QEvent *e) override;
    // The names without a copy of the string, for the text writers.
    const QString &portNameRef() const { return m_portName; }
    const QString &tagRef() const { return m_tag; }
    QByteArray baseRequestBytes() const;
    bool readBaseRequestBytes(const QByteArray &bytes, int start, int *position);
    QByteArray baseReplyBytes(bool full);
    bool readBaseReplyBytes(const QByteArray &bytes, int start, int *consumed, bool *full);
    // Sets the part count for T bytes at the current max part size.
    void setPartCountForLength(qint64 total) { m_partCount = partCountFor(total, m_maxPartSize); }

    // Reads and data writes recount their parts whenever the part size changes;
    // file and memory writes keep the count their request parser gave them.
    virtual bool partCountFollowsPartSize() const { return false; }

private:
    void copyFields(const PackageBase &other);

    quint32 m_ackCode = 0;
    CommResults m_commResult = CommResults::ok;
    int m_curPartIndex = 0;
    quint16 m_desAddr = 0;
    int m_deviceType = 0;
    quint16 m_highAddr = 0;
    quint16 m_lowAddr = 0;
    int m_maxPartSize = 2048;
    PackageResults m_packResult = PackageResults::ok;
    PackTypes m_packageType = PackTypes::read;
    int m_partCount = 0;
    quint8 m_portAddr = 0;
    QString m_portName;
    quint32 m_reserved2 = 0;
    quint32 m_scanBoardAddr = 0;
    quint8 m_scrAddr = 0;
    quint32 m_serialNum = 0;
    QString m_tag;
    void *m_userToken = nullptr;
    int m_timeout = 3;
    quint32 m_byteReplyStatus = 0;
    LinkHolder *m_linkHolder = nullptr;
    bool m_completedInOwnThread = false;
};

Q_DECLARE_METATYPE(CommResults)
Q_DECLARE_METATYPE(PackageResults)
Q_DECLARE_METATYPE(PackageBase *)
Q_DECLARE_METATYPE(CompletedReply)
