#pragma once

#include "packagebase.h"

// Common leading constructor arguments of every request kind:
// port name, source, destination, device type, output port, receiving-card
// index, high and low address halves, reserved byte, time-out (ms), tag.

class HOSTLINK_EXPORT PackageRequestRead : public PackageBase
{
    Q_OBJECT
public:
    PackageRequestRead();
    PackageRequestRead(const QString &portName, quint8 scrAddr, quint8 desAddr, quint8 deviceType,
                       quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr,
                       quint8 reserved2, int timeout, const QString &tag, CommResults commResult,
                       int replyDataLength, ReadTypes readType);
    ~PackageRequestRead() override;

    int getReplyDataLength() const { return m_replyDataLength; }
    ReadTypes getReadType() const { return m_readType; }
    void setReplyDataLength(int length) { m_replyDataLength = length; }

    QString makePackageRequest() const;
    // makePackageRequest()'s text in the link's Latin-1 bytes, appended in
    // place (the kinds with fields of their own have their own text).
    void appendPackageRequestLatin1(QByteArray *bytes) const;
    // Bytes enough for what appendPackageRequestLatin1 appends.
    int packageRequestLatin1Room() const;
    // The same text written at `out`, which has packageRequestLatin1Room()
    // bytes; returns its end.
    char *writePackageRequestLatin1(char *out) const;
    QString makePackageReply() const;
    bool unPackageRequest(const QString &text);
    // The request from its Latin-1 bytes in one pass, with what
    // unPackageRequest makes of the same text.
    bool unPackageRequestLatin1(const char *text, int size);
    bool unPackageReply(const QString &text);

    int getPackageDataLength() override { return m_replyDataLength; }
    bool partCountFollowsPartSize() const override { return true; }
    void AppendDataToPackage(bool flag, QByteArray *bytes) override;
    bool ParseDataFromPackage(bool flag, const QByteArray &bytes, int start, int *consumed) override;

protected:
    void setReadType(ReadTypes type) { m_readType = type; }
    // The fields a request and its completion share, from their numbers in
    // text order (serial, port, ..., tag, results, part size) and names.
    void applyBaseFields(const qint64 *values, const QString &portName, const QString &tag);
    // What the request parse sets: those and the read's kind fields.
    void applyRequestFields(const qint64 *values, const QString &portName, const QString &tag);
    static constexpr int RequestKindFields = RequestFieldCount + 2;
    static constexpr int ReplyKindFields = ReplyFieldCount + 2;

private:
    int m_replyDataLength = 0;
    ReadTypes m_readType = ReadTypes::data;
};

class HOSTLINK_EXPORT PackageRequestReadData : public PackageRequestRead
{
    Q_OBJECT
public:
    PackageRequestReadData();
    PackageRequestReadData(const QString &portName, quint8 scrAddr, quint8 desAddr, quint8 deviceType,
                           quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr,
                           quint8 reserved2, int timeout, const QString &tag, CommResults commResult,
                           int length);
    PackageRequestReadData(const QString &portName, quint8 scrAddr, quint8 desAddr, quint8 deviceType,
                           quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr,
                           quint8 reserved2, int timeout, const QString &tag, int length);
    ~PackageRequestReadData() override;

    QByteArray data() const { return m_data; }
    unsigned dataLength() const { return m_dataLength; }
    void setData(const QByteArray &data) { m_data = data; }
    void setDataLength(unsigned length) { m_dataLength = length; }

    // The request text is that of PackageRequestRead.
    QString makePackageReply() const;
    // makePackageReply()'s text in the link's Latin-1 bytes, appended in place.
    void appendPackageReplyLatin1(QByteArray *bytes) const;
    // Bytes enough for what appendPackageReplyLatin1 appends.
    int packageReplyLatin1Room() const;
    // The same text written at `out`, which has packageReplyLatin1Room()
    // bytes of room; returns its end.
    char *writePackageReplyLatin1(char *out) const;
    bool unPackageReply(const QString &text);
    // The same from the link's Latin-1 bytes, in one pass over them.
    bool unPackageReplyLatin1(const char *text, int size);

    void AppendDataToPackage(bool flag, QByteArray *bytes) override;
    bool ParseDataFromPackage(bool flag, const QByteArray &bytes, int start, int *consumed) override;

private:
    QByteArray m_data;
    quint32 m_dataLength = 0;
};

class HOSTLINK_EXPORT PackageRequestReadFile : public PackageRequestRead
{
    Q_OBJECT
public:
    PackageRequestReadFile();
    PackageRequestReadFile(const QString &portName, quint8 scrAddr, quint8 desAddr, quint8 deviceType,
                           quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr,
                           quint8 reserved2, int timeout, const QString &tag, CommResults commResult,
                           int replyDataLength, const QString &fileNameWithPath);
    PackageRequestReadFile(const QString &portName, quint8 scrAddr, quint8 desAddr, quint8 deviceType,
                           quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr,
                           quint8 reserved2, int timeout, const QString &tag, int replyDataLength,
                           const QString &fileNameWithPath);
    ~PackageRequestReadFile() override;

    QString fileNameWithPath() const { return m_fileNameWithPath; }
    void setFileNameWithPath(const QString &name) { m_fileNameWithPath = name; }

    QString makePackageRequest() const;
    QString makePackageReply() const;
    bool unPackageRequest(const QString &text);
    bool unPackageReply(const QString &text);

    void AppendDataToPackage(bool flag, QByteArray *bytes) override;
    bool ParseDataFromPackage(bool flag, const QByteArray &bytes, int start, int *consumed) override;

private:
    QString m_fileNameWithPath;
};

class HOSTLINK_EXPORT PackageRequestReadMemData : public PackageRequestRead
{
    Q_OBJECT
public:
    PackageRequestReadMemData();
    PackageRequestReadMemData(const QString &portName, quint8 scrAddr, quint8 desAddr, quint8 deviceType,
                              quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr,
                              quint8 reserved2, int timeout, const QString &tag, CommResults commResult,
                              int replyDataLength, qint64 offset);
    PackageRequestReadMemData(const QString &portName, quint8 scrAddr, quint8 desAddr, quint8 deviceType,
                              quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr,
                              quint8 reserved2, int timeout, const QString &tag, int replyDataLength,
                              qint64 offset);
    ~PackageRequestReadMemData() override;

    qint64 offset() const { return m_offset; }
    void setOffset(qint64 offset) { m_offset = offset; }

    QString makePackageRequest() const;
    QString makePackageReply() const;
    bool unPackageRequest(const QString &text);
    bool unPackageReply(const QString &text);

private:
    qint64 m_offset = 0;
};

class HOSTLINK_EXPORT PackageRequestWrite : public PackageBase
{
    Q_OBJECT
public:
    PackageRequestWrite();
    PackageRequestWrite(const QString &portName, quint8 scrAddr, quint8 desAddr, quint8 deviceType,
                        quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr,
                        quint8 reserved2, int timeout, const QString &tag, CommResults commResult,
                        bool broadcast, WriteTypes writeType);
    ~PackageRequestWrite() override;

    WriteTypes writeType() const { return m_writeType; }
    bool bBroadcast() const { return m_broadcast; }
    void setBroadcast(bool broadcast) { m_broadcast = broadcast; }

    QString makePackageRequest() const;
    QString makePackageReply() const;
    bool unPackageRequest(const QString &text);
    bool unPackageReply(const QString &text);

    void AppendDataToPackage(bool flag, QByteArray *bytes) override;
    bool ParseDataFromPackage(bool flag, const QByteArray &bytes, int start, int *consumed) override;

protected:
    void setWriteType(WriteTypes type) { m_writeType = type; }
    static constexpr int RequestKindFields = RequestFieldCount + 2;
    static constexpr int ReplyKindFields = ReplyFieldCount + 2;

private:
    WriteTypes m_writeType = WriteTypes::data;
    bool m_broadcast = false;
};

class HOSTLINK_EXPORT PackageRequestWriteData : public PackageRequestWrite
{
    Q_OBJECT
public:
    PackageRequestWriteData();
    // Keeps the first `length` bytes of `data`; bytes missing from a shorter
    // array are zeros.
    PackageRequestWriteData(const QString &portName, quint8 scrAddr, quint8 desAddr, quint8 deviceType,
                            quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr,
                            quint8 reserved2, int timeout, const QString &tag, CommResults commResult,
                            bool broadcast, const QByteArray &data, int length);
    PackageRequestWriteData(const QString &portName, quint8 scrAddr, quint8 desAddr, quint8 deviceType,
                            quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr,
                            quint8 reserved2, int timeout, const QString &tag, bool broadcast,
                            const QByteArray &data, int length);
    ~PackageRequestWriteData() override;

    QByteArray data() const { return m_data; }
    int dataLength() const { return m_dataLength; }
    void setData(const QByteArray &data) { m_data = data; }
    void setDataLength(int length) { m_dataLength = length; }

    QString makePackageRequest() const;
    QString makePackageReply() const;
    bool unPackageRequest(const QString &text);
    bool unPackageReply(const QString &text);
    // The same texts in the link's Latin-1 bytes, appended to `bytes` or read
    // from `size` bytes at `text`: the data field never goes through a
    // QString. Whatever parses one way parses the same the other.
    void appendPackageRequestLatin1(QByteArray *bytes) const;
    void appendPackageReplyLatin1(QByteArray *bytes) const;
    bool unPackageRequestLatin1(const char *text, int size);
    bool unPackageReplyLatin1(const char *text, int size);
    // The same, for the echo of a write this side sent: where the reply's
    // data field and count are those written for `sentData`, the data is
    // `sentData` (the same text reads the same); anything else is read as
    // above.
    bool unPackageReplyLatin1(const char *text, int size, const QByteArray &sentData);

    int getPackageDataLength() override { return m_dataLength; }
    bool partCountFollowsPartSize() const override { return true; }
    void AppendDataToPackage(bool flag, QByteArray *bytes) override;
    bool ParseDataFromPackage(bool flag, const QByteArray &bytes, int start, int *consumed) override;

private:
    QByteArray m_data;
    int m_dataLength = 0;
};

class HOSTLINK_EXPORT PackageRequestWriteFile : public PackageRequestWrite
{
    Q_OBJECT
public:
    PackageRequestWriteFile();
    PackageRequestWriteFile(const QString &portName, quint8 scrAddr, quint8 desAddr, quint8 deviceType,
                            quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr,
                            quint8 reserved2, int timeout, const QString &tag, CommResults commResult,
                            bool broadcast, const QString &fileNameWithPath, int offset);
    PackageRequestWriteFile(const QString &portName, quint8 scrAddr, quint8 desAddr, quint8 deviceType,
                            quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr,
                            quint8 reserved2, int timeout, const QString &tag, bool broadcast,
                            const QString &fileNameWithPath, int offset);
    ~PackageRequestWriteFile() override;

    QString FileNameWithPaht() const { return m_fileNameWithPath; }
    int Offset() const { return m_offset; }
    void setFileNameWithPaht(const QString &name) { m_fileNameWithPath = name; }

    QString makePackageRequest() const;
    QString makePackageReply() const;
    bool unPackageRequest(const QString &text);
    bool unPackageReply(const QString &text);

    // Size of the named file, read from the file system each time; 0 when missing.
    int getPackageDataLength() override;
    void AppendDataToPackage(bool flag, QByteArray *bytes) override;
    bool ParseDataFromPackage(bool flag, const QByteArray &bytes, int start, int *consumed) override;

private:
    QString m_fileNameWithPath;
    int m_offset = 0;
};

class HOSTLINK_EXPORT PackageRequestWriteMemData : public PackageRequestWrite
{
    Q_OBJECT
public:
    PackageRequestWriteMemData(const QString &portName, quint8 scrAddr, quint8 desAddr, quint8 deviceType,
                               quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr,
                               quint8 reserved2, int timeout, const QString &tag, CommResults commResult,
                               bool broadcast, qint64 offset, int validDataLength);
    PackageRequestWriteMemData(const QString &portName, quint8 scrAddr, quint8 desAddr, quint8 deviceType,
                               quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr,
                               quint8 reserved2, int timeout, const QString &tag, bool broadcast,
                               qint64 offset, int validDataLength);
    ~PackageRequestWriteMemData() override;

    qint64 offset() const { return m_offset; }
    int validDataLength() const { return m_validDataLength; }
    void setOffset(qint64 offset) { m_offset = offset; }
    void setValidDataLength(int length) { m_validDataLength = length; }

    QString makePackageRequest() const;
    QString makePackageReply() const;
    bool unPackageRequest(const QString &text);
    bool unPackageReply(const QString &text);

    int getPackageDataLength() override { return m_validDataLength; }

private:
    qint64 m_offset = 0;
    int m_validDataLength = 0;
};
