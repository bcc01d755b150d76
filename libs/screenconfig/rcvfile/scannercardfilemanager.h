#pragma once

#include "screenconfig_export.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

// One register block of a receiving card's configuration: the register
// address, the number of data bytes and the bytes. A well-formed block has
// BlockTotal == 32 + RealDataLength and exactly RealDataLength data bytes.
class SCREENCONFIG_EXPORT HWBinDataBlockInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int BlockTotal MEMBER m_blockTotal)
    Q_PROPERTY(uchar Type MEMBER m_type)
    Q_PROPERTY(int Register MEMBER m_register)
    Q_PROPERTY(int RealDataLength MEMBER m_realDataLength)
    Q_PROPERTY(int Timeout MEMBER m_timeout)

public:
    // Size of a block's header in the file.
    static constexpr int HeadSize = 32;
    // The only kind of block the accessor writes: register data.
    static constexpr int RegisterDataType = 1;

    HWBinDataBlockInfo();
    HWBinDataBlockInfo(int blockTotal, int type, int reg, int realDataLength, int timeout,
                       const QByteArray &data = QByteArray());

    // A new block with the same five values and data; no parent.
    HWBinDataBlockInfo *clone() const;

    int blockTotal() const { return m_blockTotal; }
    quint8 type() const { return m_type; }
    int registerAddress() const { return m_register; }
    int realDataLength() const { return m_realDataLength; }
    int timeout() const { return m_timeout; }
    const QByteArray &data() const { return m_data; }
    void setData(const QByteArray &data) { m_data = data; }

    bool isWellFormed() const;

private:
    int m_blockTotal = 0;
    uchar m_type = 0;
    int m_register = 0;
    int m_realDataLength = 0;
    int m_timeout = 1000;
    QByteArray m_data;
};

// Header of a receiving-card data file as the reader found it; informational.
struct SCREENCONFIG_EXPORT HWBinFileHeadInfo
{
    int totalLength = 0;
    quint16 checkCode = 0;
    QString version = QStringLiteral("1.0");
};

// Root of the XML form of a block list. Owns its listed blocks.
class SCREENCONFIG_EXPORT SerializerCfg : public QObject
{
public:
    SerializerCfg();
    ~SerializerCfg() override;

    // Makes every listed block a child, so that the serialiser writes it.
    void prepareForSerilization();
    void deleteCfgList();

    QList<HWBinDataBlockInfo *> m_cfgList;
};

// Object-factory entries of the XML form.
SCREENCONFIG_EXPORT QObject *createHWBinDataBlockInfo();
SCREENCONFIG_EXPORT QObject *createSerializerCfg();

// Writer and reader of the receiving-card data file (magic "RCCB"): a 64-byte
// header, then the blocks back to back, little-endian throughout.
//
// The file comes from cabinet packages, i.e. from outside: the reader checks
// every block's length against its header and the end of the file and rejects
// the whole file at the first malformed block instead of reading on.
class SCREENCONFIG_EXPORT ScannerCardFileManager
{
public:
    static constexpr int FileHeadSize = 64;
    static constexpr quint16 CheckSeed = 0x5555;
    // Far above any real configuration (the 27 blocks of a card hold about
    // 9 KB); bounds what a read allocates.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    ScannerCardFileManager() = default;

    // False, with nothing written, when a block is malformed, the file cannot
    // be opened or the write fails.
    bool creatScannerCardFile(const QString &path, const QList<HWBinDataBlockInfo *> &blocks);
    // On success the blocks are appended to the list as new objects the
    // caller owns; on failure the list is unchanged.
    bool loadScannerCardFile(const QString &path, QList<HWBinDataBlockInfo *> &blocks);
    bool loadScannerCardData(const QByteArray &bytes, QList<HWBinDataBlockInfo *> &blocks);

    bool checkFileHeaderInfo(const QByteArray &bytes, HWBinFileHeadInfo &head);
    // Appends the parsed blocks; false (list unchanged) at a malformed block.
    bool ParseAllBlockData(const QByteArray &bytes, QList<HWBinDataBlockInfo *> &blocks);
    // Sets block to a new block parsed at offset; false (block null) when it
    // does not fit the bytes or its lengths disagree.
    bool parseBlockData(const QByteArray &bytes, int offset, HWBinDataBlockInfo *&block);
    void ParseAllBlockDataToBytes(const QList<HWBinDataBlockInfo *> &blocks, QByteArray &bytes);
    void parseByteToData(const HWBinDataBlockInfo *block, QByteArray &bytes);

    static QByteArray convertIntToArray(qint64 value, int count);
    static int convertArrayToInt(const QByteArray &bytes, int start, int count);
    static quint16 calculateCheckCode(const QByteArray &bytes, int start, int count);

    void SerializerToXml(const QString &path, const QList<HWBinDataBlockInfo *> &blocks);
    void SerializerFormXml(const QString &path, QList<HWBinDataBlockInfo *> &blocks);

    // Why the last operation failed; empty after a success.
    QString errorString() const { return m_errorString; }

private:
    bool fail(const QString &text);

    QString m_errorString;
};
