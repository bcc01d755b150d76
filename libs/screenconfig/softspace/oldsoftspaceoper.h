/*
 * Fixes where the blocks of the old layout lie and keeps what a transfer in several steps needs
 * between those steps. The head, the DVI zone and the screen head have constant places, while the
 * screen records vary in length, so their lengths are held in a list of their own. A begin call
 * answers with a bool, and the outcome arrives later through the slots and the stored callback.
 * Reading and writing each have their own callback and user pointer, so one result cannot reach
 * the other's receiver.
 */
#pragma once

#include "isoftspaceoperbase.h"
#include "screenconfig_export.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class DeviceBaseInfo;
class IOrvServerBaseProxy;
class PackageBase;

// The old fixed ("DSCI") software-space layout of one sending card: encodes
// the device's screens into the layout's blocks and back, and moves them to
// and from the card.
class SCREENCONFIG_EXPORT OldSoftspaceOper : public QObject, public SoftSpaceOperBase
{
    Q_OBJECT
public:
    // The head fills bytes 0 to 53 and the DVI zone starts right behind it at 54, so a longer head
    // would shift the blocks that follow.
    static constexpr int HeadLength = 54;
    static constexpr int DVIZoneOffset = 54;
    // 54 + 128 (m_dviZoneLength) = 182. The sum is written out as a number, so a change of the
    // zone length has to be repeated here.
    static constexpr int ScreenHeadOffset = 182;
    // The part of the screen head that does not grow with the number of screens. (256 - 133) / 4
    // gives 30 screens after integer division; their lengths end at byte 133 + 30 * 4 = 253,
    // inside the block that is read.
    static constexpr int ScreenHeadFixedLength = 133;
    // The screen head is read in one block of this many bytes.
    static constexpr int ScreenHeadReadLength = 256;
    // Record lengths that fit in the screen head as read.
    static constexpr int MaxScreens = (ScreenHeadReadLength - ScreenHeadFixedLength) / 4;

    explicit OldSoftspaceOper(IOrvServerBaseProxy *proxy);
    ~OldSoftspaceOper() override;

    // SoftSpaceOper deletes the object it passed last time before it calls this again, so the
    // earlier argument is no longer valid on entry.
    void setDevice(DeviceBaseInfo *device) override;
    // On false SoftSpaceOper reports the failure itself; calling the callback as well would
    // deliver two results for one read.
    bool beginReadSoftSpaceData(HardwareOperCallback callback, void *user) override;
    bool beginWriteSoftSpaceData(HardwareOperCallback callback, void *user) override;
    // Null is a legal argument: SoftSpaceOper passes it for a cascaded card without an old layout
    // and then reports a successful read.
    bool setScreenData(QList<ScreenDataInSoftSpace *> *screens) override;
    // SoftSpaceOper may overwrite the position of the first screen in the list after this returns
    // true.
    bool getScreenData(QList<ScreenDataInSoftSpace *> *screens) override;

    // Encoder; each rebuilds one member block.
    bool ConvertAllScreenToByte();
    bool ConvertSimpleScreenToByte(const ScreenDataInSoftSpace *screen, QByteArray *target);
    bool ConvertStandardScreenToByte(const ScreenDataInSoftSpace *screen, QByteArray *target);
    bool ConvertComplexScreenToByte(const ScreenDataInSoftSpace *screen, QByteArray *target);
    void AppendCabBytesToData(QByteArray *target, const QList<CabinetInDevice *> &cabinets);
    bool GetScreenHeadByteArray();
    bool GetScreenAdjustParamByteArray();
    bool GetDVIByteArray();
    void InitDVIZoneData();
    bool GetHeadByteArray();
    // The whole image; false when a screen cannot be encoded or the image
    // would reach into the backup area.
    bool GetScreenInfoTotalArray();

    // Decoder.
    bool ConvertByteArrayToHeadData(const QByteArray &bytes);
    bool ConvertByteArrayToScreenDataHead(const QByteArray &bytes);
    bool ConvertByteToScreen(const QByteArray &bytes, ScreenDataInSoftSpace *screen);
    bool ConvertSimplyScreenByteToScreen(const QByteArray &bytes, ScreenDataInSoftSpace *screen);
    bool ConvertStandardScreenByteToScreen(const QByteArray &bytes, ScreenDataInSoftSpace *screen);
    bool ConvertComplexScreenByteToScreen(const QByteArray &bytes, ScreenDataInSoftSpace *screen);
    bool ConvertByteToCab(const QByteArray &bytes, int first, int count, QList<CabinetInDevice *> *cabinets);
    bool ParseScreen();
    bool ParseUUID(const QByteArray &bytes);
    quint16 CaculateZoneHeadCRC() const;
    quint16 CaculateScreenHeadCRC() const;
    static quint16 CaculateCRC(const QByteArray &bytes, int start, int count);
    static bool IsOldSoftSpace(const QByteArray &bytes);
    QPair<int, int> GetScreenRealByteOffset() const;

    // The blocks as last read or built, for callers and tests.
    QByteArray headBytes() const { return m_headBytes; }
    QByteArray dviZoneBytes() const { return m_dviBytes; }
    QByteArray screenHeadBytes() const { return m_screenHeadBytes; }
    QByteArray adjustParamBytes() const { return m_adjustBytes; }
    // Builds a new list, because the records are held as pointers while callers get values.
    QList<QByteArray> screenRecords() const;
    QByteArray image() const { return m_image; }
    QList<int> recordLengths() const { return m_recordLengths; }
    quint32 screenAreaLength() const { return m_screenAreaLength; }
    quint16 adjustParamLength() const { return m_adjustLength; }

public slots:
    void onCompleteReadRequest(void *sender, PackageBase *reply);
    void onCompleteWriteRequest(void *sender, PackageBase *reply);

private:
    bool readHead();
    bool readDVIData();
    bool readScreenHead();
    bool readSpecScreenData(int index);
    bool readScreenParam();
    bool sendRead(const QString &tag, int offset, int length, int timeout);
    bool writeByteDataToSoftSpace(int offset, int *partLength);
    void sendReadOperResult(bool success, PackageBase *reply);
    void sendWriteOperResult(bool success, PackageBase *reply);
    // Release the reply, then report; nothing of this object is touched after.
    void finishRead(bool success, PackageBase *reply);
    void finishWrite(bool success, PackageBase *reply);
    void continueAfterRecords();
    void deleteScreenData();
    void deleteByteArray();

    // The tags differ for each read stage and for the write, so a reply can be matched to the
    // request it answers.
    const QString m_headTag = QStringLiteral("readSoftwareSpace_Head");
    const QString m_dviTag = QStringLiteral("readSoftwareSpace_readDVIData");
    const QString m_screenHeadTag = QStringLiteral("readSoftwareSpace_readScreenHead");
    const QString m_recordTag = QStringLiteral("readSoftwareSpace_readSpecScreenData");
    const QString m_adjustTag = QStringLiteral("readSoftwareSpace_readScreenParam");
    const QString m_writeTag = QStringLiteral("writeByteDataToSoftSpace");
    const QString m_nullUuidText = QStringLiteral("{00000000-0000-0000-0000-000000000000}");
    const int m_timeoutUnit = 1000;
    const int m_dviZoneLength = 128;
    const int m_adjustSlotLength = 40;
    const int m_cabinetRecordLength = 16;
    const quint16 m_screenHeadVersion = 1101;
    const quint16 m_dviZoneVersion = 1001;
    const quint16 m_adjustVersion = 1002;
    // With parts of 4096 bytes, an image of 10000 bytes takes three: 4096, 4096 and 1808.
    const quint16 m_writePartSize = 4096;

    IOrvServerBaseProxy *m_proxy = nullptr;
    DeviceBaseInfo *m_device = nullptr;
    QList<ScreenDataInSoftSpace *> m_screens;
    HardwareOperCallback m_readCallback = nullptr;
    void *m_readUser = nullptr;
    HardwareOperCallback m_writeCallback = nullptr;
    void *m_writeUser = nullptr;
    QByteArray m_headBytes;
    QByteArray m_dviBytes;
    QByteArray m_screenHeadBytes;
    // QList does not delete what its pointers refer to, so the arrays have to be deleted before
    // the list is cleared.
    QList<QByteArray *> m_records;
    QByteArray m_adjustBytes;
    QByteArray m_image;
    int m_imageLength = 0;
    int m_bytesWritten = 0;
    quint16 m_zoneCheck = 0;
    quint32 m_dviLengthRead = 0;
    quint32 m_screenAreaLength = 0;
    quint16 m_adjustLength = 0;
    quint16 m_screenHeadVersionRead = 0;
    quint16 m_screenHeadCheck = 0;
    QList<int> m_recordLengths;
    // Eight bits are enough for an index here, as MaxScreens is 30.
    quint8 m_currentRecord = 0;
};
