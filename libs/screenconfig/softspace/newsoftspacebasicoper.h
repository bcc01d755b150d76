#pragma once

#include "isoftspaceoperbase.h"
#include "screenconfig_export.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class DeviceBaseInfo;
class IOrvServerBaseProxy;
class PackageBase;
class QFile;

// Unsigned as the main program declares them; both sets write the same numbers.
using SectionNumber = uint;

// One entry of the new layout's file table; its properties are the JSON keys.
class SCREENCONFIG_EXPORT SectionFormat : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString FileType MEMBER FileType)
    Q_PROPERTY(uint Addr MEMBER Addr)
    Q_PROPERTY(uint SrcLength MEMBER SrcLength)
    Q_PROPERTY(uint DestLength MEMBER DestLength)
    Q_PROPERTY(uint CheckSum READ checkSumProperty WRITE setCheckSumProperty)
    Q_PROPERTY(QString Version MEMBER Version)
    Q_PROPERTY(QString DecompressProps MEMBER DecompressProps)

public:
    SectionFormat() = default;
    void copyValuesFrom(const SectionFormat &other);
    // The 5 property bytes: character code when below 256, else 0; missing ones 0.
    QByteArray propsBytes() const;

    QString FileType = QStringLiteral("Type1");
    SectionNumber Addr = 0;
    SectionNumber SrcLength = 0;
    SectionNumber DestLength = 0;
    quint16 CheckSum = 0x55AA;
    QString Version = QStringLiteral("1001");
    QString DecompressProps = QStringLiteral("00000");

private:
    SectionNumber checkSumProperty() const { return CheckSum; }
    void setCheckSumProperty(SectionNumber sum) { CheckSum = quint16(sum); }
};

SCREENCONFIG_EXPORT QObject *CreateSectionFormat();

// Head fields of the new layout, each as the bytes of its width.
struct SpaceHead
{
    QByteArray SpaceMagic;
    QByteArray HeadCheck;
    QByteArray SpaceVersion;
    QByteArray UncompressLength;
    QByteArray UncompressCheck;
    QByteArray FileInfoLength;
    QByteArray FileInfoSrcLength;
    QByteArray FileInfoCheck;
    QByteArray HeadReserved;
};

// Builds and parses the new ("QXSD") software-space layout of one sending
// card and moves it to and from the card.
class SCREENCONFIG_EXPORT NewSoftSpaceBasicOper : public QObject
{
    Q_OBJECT
public:
    static constexpr int HeadBlockLength = 512;
    static constexpr int HeadFieldLength = 22;
    static constexpr int UncompressOffset = 512;
    static constexpr int FileInfoOffset = 1024;
    static constexpr quint32 FirstFileAddress = 0x05002000;
    static constexpr int MaxFileInfoLength = 8192 - 1024;
    // Bounds on lengths read back before memory is taken for them.
    static constexpr qint64 MaxFileInfoSrcLength = 1 << 20;
    static constexpr qint64 MaxFileSrcLength = 256 << 20;

    explicit NewSoftSpaceBasicOper(IOrvServerBaseProxy *proxy);
    ~NewSoftSpaceBasicOper() override;

    void SetDevice(DeviceBaseInfo *device);

    // False for empty content, for a failed compression and for content that
    // does not fit the layout (see errorString); nothing changes then.
    bool AddNewFileInfo(const QString &type, const QString &version, const QByteArray &content);
    bool UpdateFileInfo(const QString &type, const QString &version, const QByteArray &content);
    bool GetSpecFileInfo(const QString &type, const QString &version, QByteArray &result) const;
    int GetFileCount() const { return m_table.size(); }
    bool GetFileInfo(int index, QString &type, QByteArray &content) const;
    QString errorString() const { return m_errorString; }

    static quint16 CalculateCheck(const QByteArray &bytes);
    static quint16 CalculateCheck(QFile *file);
    static QByteArray UInt32ToByteArray(uint value, int count);
    static QByteArray UInt16ToByteArray(ushort value, int count);

    bool CompressData(const QByteArray &source, QByteArray *target);
    bool CompressDataInList(const QList<QByteArray *> &sources, QList<QByteArray *> &targets);
    static bool DecompressData(QByteArray *source, QByteArray *target, qulonglong targetLength,
                               const uchar *props, qulonglong propsLength);
    // False when the serialiser cannot write the table.
    static bool SerializeFileInfoData(const QList<SectionFormat *> &table, QByteArray *json);
    static void DeserializeFileInfoData(QByteArray *json, QList<SectionFormat *> &table);
    static QByteArray GetByteArrayFromSectionFormat(const SectionFormat *entry);
    void GetHeadInfo(const QByteArray &head);

    void DeleteSectionFormatList(QList<SectionFormat *> &table);
    void DeleteDataInMapFileData();
    void DeleteDataInMapFileDataCompress();

    bool BeginReadSoftSpaceData(HardwareOperCallback callback, void *user);
    bool BeginWriteSoftSpaceData(HardwareOperCallback callback, void *user);

    // The built blocks (empty before the first build).
    QByteArray headBlock() const { return m_headBlock; }
    QByteArray uncompressData() const { return m_uncompressData; }
    QByteArray fileInfoData() const { return m_fileInfoData; }
    QByteArray compressedFile(const QString &type) const { return m_fileDataCompress.value(type); }
    QList<SectionFormat *> fileTable() const { return m_table; }
    const SpaceHead &spaceHead() const { return m_head; }

public slots:
    void HeaderReadComplete(void *sender, PackageBase *reply);
    void UncompressDataReadComplete(void *sender, PackageBase *reply);
    void CompressFileInfoDataReadComplete(void *sender, PackageBase *reply);
    void CompressFileDataReadComplete(void *sender, PackageBase *reply);
    void UncompressDataWriteComplete(void *sender, PackageBase *reply);
    void CompressFileInfoDataWriteComplete(void *sender, PackageBase *reply);
    void CompressFileDataWriteComplete(void *sender, PackageBase *reply);
    void HeaderWriteComplete(void *sender, PackageBase *reply);

private:
    using Slot = void (NewSoftSpaceBasicOper::*)(void *, PackageBase *);

    bool ConstractData(const QString &type, const QString &version, const QByteArray &content, bool update);
    bool ConstructFileInfoData();
    void ConstructUncompressData();
    void ConstructHeader();

    bool sendRead(int offset, int length, Slot slot);
    bool sendWrite(int offset, const QByteArray &data, Slot slot);
    bool writeFile(int index);
    bool readFile(int index);
    void sendReadOperResult(bool success, PackageBase *reply);
    void sendWriteOperResult(bool success, PackageBase *reply);
    // Ends a chain: releases the reply, then reports (the callee may delete us).
    void finishRead(bool success, PackageBase *reply, int commOverride = -1);
    void finishWrite(bool success, PackageBase *reply);
    void failEmptyRead(PackageBase *reply);

    IOrvServerBaseProxy *m_proxy = nullptr;
    DeviceBaseInfo *m_device = nullptr;
    SectionFormat m_working;
    SpaceHead m_head;
    QByteArray m_propsLength;
    QByteArray m_props;
    QByteArray m_propsBuffer;
    QList<SectionFormat *> m_table;
    QMap<QString, QByteArray> m_fileData;
    QMap<QString, QByteArray> m_fileDataCompress;
    QByteArray m_headBlock;
    QByteArray m_uncompressData;
    QByteArray m_fileInfoData;
    int m_fileIndex = 0;
    HardwareOperCallback m_readCallback = nullptr;
    void *m_readUser = nullptr;
    HardwareOperCallback m_writeCallback = nullptr;
    void *m_writeUser = nullptr;
    QString m_errorString;
};
