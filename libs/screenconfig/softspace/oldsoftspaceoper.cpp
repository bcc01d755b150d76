/*
 * Stores the screens of a card as one binary image and reads them back through asynchronous
 * requests. For a write, the screens are encoded into records, the blocks around them are built
 * from the records' sizes, and the joined image goes out part by part, each reply releasing the
 * next part. A read runs through head, DVI zone, screen head, records and adjust block in that
 * order, because the earlier replies give the lengths and positions of the later requests. Both
 * directions share the block members and the record list, so a write started during a read would
 * replace the records collected so far.
 */
#include "oldsoftspaceoper.h"

#include "devicebaseinfo.h"
#include "screenconfiglog.h"
#include "softspacebytes.h"

#include <iorvserverbaseproxy.h>
#include <packagerequest.h>
#include <tgprotocolparser.h>

#include <QUuid>

using SoftSpaceBytes::bytesToUint;
using SoftSpaceBytes::replyBytes;
using SoftSpaceBytes::sum16;
using SoftSpaceBytes::transferTimeout;
using SoftSpaceBytes::uintToBytes;

namespace {

// Room of the layout: everything ends before the backup area.
constexpr qint64 LayoutRoom = qint64(SoftSpaceBytes::BackupAreaAddress) - SoftSpaceBytes::SoftSpaceBase;

// Overwrites count bytes from at on, low byte first, so 0x1234 put at 6 with count 2 gives 0x34 at
// 6 and 0x12 at 7. Callers size the block before they fill it.
void put(QByteArray &bytes, int at, quint32 value, int count)
{
    // Bits above the count bytes are dropped: 300 stored in one byte becomes 44.
    for (int i = 0; i < count; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

// Grows the block instead of overwriting it. In the record builders the order of these calls
// therefore sets the offsets, and the decoders read at those same fixed offsets.
void append(QByteArray &bytes, quint32 value, int count)
{
    bytes.append(uintToBytes(value, count));
}

// UUID as stored: the first three groups little-endian, the rest in text order.
QByteArray uuidToBytes(const QUuid &uuid)
{
    // The result is 16 bytes long. {00112233-4455-6677-8899-aabbccddeeff} starts with 33 22 11 00
    // 55 44 77 66 and goes on with 88 99 aa in text order.
    QByteArray bytes;
    append(bytes, uuid.data1, 4);
    append(bytes, uuid.data2, 2);
    append(bytes, uuid.data3, 2);
    for (uchar b : uuid.data4)
        bytes.append(char(b));
    return bytes;
}

// Reverses uuidToBytes. Sixteen bytes must be there from at on; the caller checks that.
QUuid bytesToUuid(const QByteArray &bytes, int at)
{
    // The last eight bytes are taken one at a time, as no byte order applies to them.
    const auto *d = reinterpret_cast<const uchar *>(bytes.constData() + at + 8);
    return QUuid(bytesToUint(bytes, at, 4), quint16(bytesToUint(bytes, at + 4, 2)),
                 quint16(bytesToUint(bytes, at + 6, 2)), d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
}

} // namespace

// Without a proxy the object can still encode and decode, but sendRead and
// writeByteDataToSoftSpace return false.
OldSoftspaceOper::OldSoftspaceOper(IOrvServerBaseProxy *proxy) : m_proxy(proxy) {}

// Screens, records and the device copy are held by plain pointers and belong to this object.
OldSoftspaceOper::~OldSoftspaceOper()
{
    deleteScreenData();
    deleteByteArray();
    delete m_device;
}

// Keeps a copy, so the caller's object may go away. Null drops the device, and each later transfer
// then fails before a request is made.
void OldSoftspaceOper::setDevice(DeviceBaseInfo *device)
{
    delete m_device;
    m_device = device ? new DeviceBaseInfo(*device) : nullptr;
}

// Replaces the stored screens with copies; the caller keeps its list and the objects in it. Null
// means no screens and is not an error.
bool OldSoftspaceOper::setScreenData(QList<ScreenDataInSoftSpace *> *screens)
{
    deleteScreenData();
    if (screens) {
        for (const ScreenDataInSoftSpace *screen : qAsConst(*screens))
            m_screens.append(new ScreenDataInSoftSpace(*screen));
    }
    return true;
}

// Appends new copies that the caller must delete. The target list is not cleared first, and having
// no screens still counts as success.
bool OldSoftspaceOper::getScreenData(QList<ScreenDataInSoftSpace *> *screens)
{
    if (!screens)
        return false;
    for (const ScreenDataInSoftSpace *screen : qAsConst(m_screens))
        screens->append(new ScreenDataInSoftSpace(*screen));
    return true;
}

// Gives the records of the last encoding or read by value, so they outlive the next change of
// m_records.
QList<QByteArray> OldSoftspaceOper::screenRecords() const
{
    QList<QByteArray> records;
    for (const QByteArray *record : m_records)
        records.append(*record);
    return records;
}

void OldSoftspaceOper::deleteScreenData()
{
    qDeleteAll(m_screens);
    m_screens.clear();
}

// Drops the encoded blocks and the image only; m_screens stays as it is.
void OldSoftspaceOper::deleteByteArray()
{
    qDeleteAll(m_records);
    m_records.clear();
    m_headBytes.clear();
    m_dviBytes.clear();
    m_screenHeadBytes.clear();
    m_adjustBytes.clear();
    m_image.clear();
}

// ---- encoder -------------------------------------------------------------

bool OldSoftspaceOper::ConvertAllScreenToByte()
{
    // Records of an earlier write or read must go first, because the screen head, the checks and
    // the image take in whatever m_records holds.
    qDeleteAll(m_records);
    m_records.clear();
    // More records than the screen head read can list could never be read back.
    if (m_screens.size() > MaxScreens) {
        qCWarning(lcScreenConfig) << "old software space holds at most" << MaxScreens << "screens";
        return false;
    }
    for (const ScreenDataInSoftSpace *screen : qAsConst(m_screens)) {
        auto *record = new QByteArray;
        // The list owns the record before it is filled, so a failed conversion does not leak it.
        m_records.append(record);
        bool ok = false;
        // A null screen becomes -1 and ends in the default branch, like an unknown type.
        switch (screen ? int(screen->m_scrType) : -1) {
        case ScreenDataInSoftSpace::Simply:
            ok = ConvertSimpleScreenToByte(screen, record);
            break;
        case ScreenDataInSoftSpace::Standard:
            ok = ConvertStandardScreenToByte(screen, record);
            break;
        case ScreenDataInSoftSpace::Complex:
            ok = ConvertComplexScreenToByte(screen, record);
            break;
        default:
            // An empty record would make the whole image unreadable.
            qCWarning(lcScreenConfig) << "screen of unknown type cannot be stored in the old software space";
            break;
        }
        if (!ok)
            return false;
    }
    return true;
}

// Builds 17 fixed bytes followed by 10 bytes for each port load. The number of loads is not
// stored: the decoder takes it as port columns times port rows, so the load list has to match that
// product. With 2 columns and 1 row the record has 17 + 20 = 37 bytes.
bool OldSoftspaceOper::ConvertSimpleScreenToByte(const ScreenDataInSoftSpace *screen, QByteArray *target)
{
    if (!screen || !target)
        return false;
    target->clear();
    append(*target, 0, 1);
    append(*target, quint32(screen->m_virMode), 1);
    append(*target, quint16(screen->m_scrX), 2);
    append(*target, quint16(screen->m_scrY), 2);
    append(*target, screen->m_deviceId, 1);
    append(*target, screen->m_portCols, 1);
    append(*target, screen->m_portRows, 1);
    append(*target, screen->m_cabinetCol, 2);
    append(*target, screen->m_cabinetRow, 2);
    append(*target, screen->m_cabinetWidth, 2);
    append(*target, screen->m_cabinetHeight, 2);
    for (const OnePortLoadInfo *load : screen->m_portLoadList) {
        append(*target, quint32(load->m_lineType), 1);
        append(*target, load->m_port, 1);
        append(*target, load->m_startCabCol, 2);
        append(*target, load->m_startCabRow, 2);
        append(*target, load->m_endCabCol, 2);
        append(*target, load->m_endCabRow, 2);
    }
    return true;
}

// Builds 10 fixed bytes followed by the cabinets. Their number is implied by cabinet columns times
// rows, which the decoder multiplies again.
bool OldSoftspaceOper::ConvertStandardScreenToByte(const ScreenDataInSoftSpace *screen, QByteArray *target)
{
    if (!screen || !target)
        return false;
    target->clear();
    append(*target, 1, 1);
    append(*target, quint32(screen->m_virMode), 1);
    append(*target, quint16(screen->m_scrX), 2);
    append(*target, quint16(screen->m_scrY), 2);
    append(*target, screen->m_cabinetCol, 2);
    append(*target, screen->m_cabinetRow, 2);
    AppendCabBytesToData(target, screen->m_cabinetList);
    return true;
}

// Builds 6 fixed bytes followed by the cabinets. There is no grid to derive their number from, so
// it is stored as a 4-byte count.
bool OldSoftspaceOper::ConvertComplexScreenToByte(const ScreenDataInSoftSpace *screen, QByteArray *target)
{
    if (!screen || !target)
        return false;
    target->clear();
    append(*target, 2, 1);
    append(*target, quint32(screen->m_virMode), 1);
    append(*target, quint32(screen->m_cabinetList.size()), 4);
    AppendCabBytesToData(target, screen->m_cabinetList);
    return true;
}

// Each cabinet takes 16 bytes: device 0, port 1, connection 2, x 4, y 6, group 8, width 12, height
// 14. ConvertByteToCab reads the same offsets and steps by m_cabinetRecordLength, so a change here
// has to be made there as well.
void OldSoftspaceOper::AppendCabBytesToData(QByteArray *target, const QList<CabinetInDevice *> &cabinets)
{
    for (const CabinetInDevice *cabinet : cabinets) {
        append(*target, cabinet->m_devId, 1);
        append(*target, cabinet->m_netPort, 1);
        append(*target, cabinet->m_connectId, 2);
        append(*target, cabinet->m_xPos, 2);
        append(*target, cabinet->m_yPos, 2);
        append(*target, cabinet->m_groupId, 1);
        // These three zero bytes keep width and height at offsets 12 and 14.
        append(*target, 0, 3);
        append(*target, cabinet->m_width, 2);
        append(*target, cabinet->m_height, 2);
    }
}

// Needs finished records, since it lists their sizes. Two records of 37 and 26 bytes give a count
// of 2 at byte 132 and the entries 37 and 26 behind the fixed part.
bool OldSoftspaceOper::GetScreenHeadByteArray()
{
    const int n = m_records.size();
    m_screenHeadBytes = QByteArray(ScreenHeadFixedLength + 4 * n, '\0');
    put(m_screenHeadBytes, 0, m_screenHeadVersion, 2);
    put(m_screenHeadBytes, 132, quint32(n), 1);
    for (int i = 0; i < n; ++i)
        put(m_screenHeadBytes, ScreenHeadFixedLength + 4 * i, quint32(m_records.at(i)->size()), 4);
    // The sum comes last because it covers the count, the length table and the records. It starts
    // at byte 4, so neither the version nor the sum itself is included.
    put(m_screenHeadBytes, 2, CaculateScreenHeadCRC(), 2);
    return true;
}

// Slot i belongs to screen i and holds its UUID from byte 5 on; the rest of the slot stays zero. A
// text that is no UUID gives a null UUID, which ParseUUID skips when reading.
bool OldSoftspaceOper::GetScreenAdjustParamByteArray()
{
    const int n = m_screens.size();
    m_adjustBytes = QByteArray(ScreenHeadFixedLength + m_adjustSlotLength * n, '\0');
    put(m_adjustBytes, 0, m_adjustVersion, 2);
    put(m_adjustBytes, 132, quint32(n), 1);
    for (int i = 0; i < n; ++i)
        m_adjustBytes.replace(ScreenHeadFixedLength + m_adjustSlotLength * i + 5, 16,
                              uuidToBytes(QUuid(m_screens.at(i)->uuidText())));
    put(m_adjustBytes, 2, sum16(m_adjustBytes, 4), 2);
    return true;
}

// Builds a default zone for the case that no zone of the right length is held. The sum is written
// last, over everything from byte 4 on.
void OldSoftspaceOper::InitDVIZoneData()
{
    m_dviBytes = QByteArray(m_dviZoneLength, '\0');
    put(m_dviBytes, 0, m_dviZoneVersion, 2);
    put(m_dviBytes, 4, 1, 1);
    put(m_dviBytes, 5, 1, 1);
    put(m_dviBytes, 6, 1920, 2);
    put(m_dviBytes, 8, 1080, 2);
    put(m_dviBytes, 2, sum16(m_dviBytes, 4), 2);
}

// A zone read from the card earlier is kept and written back, with only its version and sum
// renewed. Otherwise the default zone is built.
bool OldSoftspaceOper::GetDVIByteArray()
{
    if (m_dviBytes.size() != m_dviZoneLength)
        return InitDVIZoneData(), true;
    put(m_dviBytes, 0, m_dviZoneVersion, 2);
    put(m_dviBytes, 2, sum16(m_dviBytes, 4), 2);
    return true;
}

// Has to run after the other blocks are complete, because it stores their lengths and sums over
// them. On false, m_imageLength keeps the 0 that GetScreenInfoTotalArray set.
bool OldSoftspaceOper::GetHeadByteArray()
{
    // The screen area is the screen head with its length table plus the records. Adding in 64 bits
    // lets the limit be tested before the total is narrowed to int. The adjust block has a limit
    // of its own, since its length has just two bytes in the head.
    qint64 screenArea = m_screenHeadBytes.size();
    for (const QByteArray *record : qAsConst(m_records))
        screenArea += record->size();
    const qint64 imageLength = HeadLength + m_dviBytes.size() + screenArea + m_adjustBytes.size();
    if (imageLength > LayoutRoom || m_adjustBytes.size() > 0xFFFF) {
        qCWarning(lcScreenConfig) << "old software space image of" << imageLength
                                  << "bytes would reach into the backup area";
        return false;
    }
    m_headBytes = QByteArray(HeadLength, '\0');
    // Head layout: mark at 0, zone check at 4, DVI length at 6, screen area length at 10, adjust
    // length at 14.
    m_headBytes.replace(0, 4, "DSCI");
    put(m_headBytes, 6, quint32(m_dviBytes.size()), 4);
    put(m_headBytes, 10, quint32(screenArea), 4);
    put(m_headBytes, 14, quint32(m_adjustBytes.size()), 2);
    m_imageLength = int(imageLength);
    m_screenAreaLength = quint32(screenArea);
    m_adjustLength = quint16(m_adjustBytes.size());
    // Zone check last: it covers the blocks built before.
    m_zoneCheck = 0;
    put(m_headBytes, 4, CaculateZoneHeadCRC(), 2);
    m_zoneCheck = quint16(bytesToUint(m_headBytes, 4, 2));
    return true;
}

// Builds the blocks in the order of their dependencies: records, screen head, adjust block, DVI
// zone, head. They are then joined in the order of the layout, which starts with the head. The
// image is cleared first, so a failure cannot leave an older one to be sent.
bool OldSoftspaceOper::GetScreenInfoTotalArray()
{
    m_image.clear();
    m_imageLength = 0;
    if (!ConvertAllScreenToByte())
        return false;
    GetScreenHeadByteArray();
    GetScreenAdjustParamByteArray();
    GetDVIByteArray();
    if (!GetHeadByteArray())
        return false;
    m_image.reserve(m_imageLength);
    m_image.append(m_headBytes);
    m_image.append(m_dviBytes);
    m_image.append(m_screenHeadBytes);
    for (const QByteArray *record : qAsConst(m_records))
        m_image.append(*record);
    m_image.append(m_adjustBytes);
    return m_image.size() == m_imageLength;
}

// ---- decoder -------------------------------------------------------------

bool OldSoftspaceOper::IsOldSoftSpace(const QByteArray &bytes)
{
    return bytes.size() >= 4 && bytes.startsWith("DSCI");
}

// Takes over the lengths that steer the rest of the read. Members change only once the checks have
// passed.
bool OldSoftspaceOper::ConvertByteArrayToHeadData(const QByteArray &bytes)
{
    if (bytes.size() < HeadLength || !IsOldSoftSpace(bytes))
        return false;
    // A screen area of 0 is accepted and means that no screens are stored. Any other value must at
    // least cover the fixed part of the screen head. The sum with the adjust length is formed in
    // 64 bits, so a huge length cannot wrap round and pass.
    const quint32 screenArea = bytesToUint(bytes, 10, 4);
    const quint16 adjustLength = quint16(bytesToUint(bytes, 14, 2));
    // Lengths from the card are only believed when they stay in the layout.
    if ((screenArea != 0 && screenArea < quint32(ScreenHeadFixedLength))
        || ScreenHeadOffset + qint64(screenArea) + adjustLength > LayoutRoom) {
        qCWarning(lcScreenConfig) << "old software space head announces lengths beyond the layout";
        return false;
    }
    m_headBytes = bytes.left(HeadLength);
    m_zoneCheck = quint16(bytesToUint(bytes, 4, 2));
    m_dviLengthRead = bytesToUint(bytes, 6, 4);
    m_screenAreaLength = screenArea;
    m_adjustLength = adjustLength;
    return true;
}

// Turns the length table into m_recordLengths. That list is cleared first and set only at the end,
// so a refused head leaves it empty.
bool OldSoftspaceOper::ConvertByteArrayToScreenDataHead(const QByteArray &bytes)
{
    m_recordLengths.clear();
    if (bytes.size() < ScreenHeadReadLength)
        return false;
    m_screenHeadVersionRead = quint16(bytesToUint(bytes, 0, 2));
    m_screenHeadCheck = quint16(bytesToUint(bytes, 2, 2));
    // The count byte is read as signed, so values from 128 on turn negative and are taken as 0
    // screens.
    const int n = qMax(0, int(qint8(bytes.at(132))));
    if (n > MaxScreens) {
        qCWarning(lcScreenConfig) << "old software space screen head lists" << n << "screens";
        return false;
    }
    // Tracks where the current record ends within the screen area. If 63 bytes follow the table,
    // lengths 37 and 26 just fit, while 37 and 27 are refused at the second record. A length of 0
    // is refused too, as a record needs at least its type byte.
    qint64 end = ScreenHeadFixedLength + 4 * n;
    QList<int> lengths;
    for (int i = 0; i < n; ++i) {
        const quint32 length = bytesToUint(bytes, ScreenHeadFixedLength + 4 * i, 4);
        end += length;
        if (length == 0 || end > qint64(m_screenAreaLength)) {
            qCWarning(lcScreenConfig) << "old software space record" << i << "lies outside the screen area";
            return false;
        }
        lengths.append(int(length));
    }
    m_recordLengths = lengths;
    // The read fetched a fixed length that may reach into the first records. Only head and table
    // are kept, as the checks would otherwise count those record bytes twice.
    m_screenHeadBytes = bytes.left(ScreenHeadFixedLength + 4 * n);
    return true;
}

// Gives the offset of the first record, just behind the length table, and the number of records.
QPair<int, int> OldSoftspaceOper::GetScreenRealByteOffset() const
{
    const int n = m_recordLengths.size();
    return qMakePair(ScreenHeadOffset + ScreenHeadFixedLength + 4 * n, n);
}

quint16 OldSoftspaceOper::CaculateCRC(const QByteArray &bytes, int start, int count)
{
    if (start < 0 || start >= bytes.size())
        return 0;
    return sum16(bytes, start, count);
}

// Carries one running sum from the screen head through the records, as if they were one block.
// Used both to write the check and to verify it.
quint16 OldSoftspaceOper::CaculateScreenHeadCRC() const
{
    quint16 sum = sum16(m_screenHeadBytes, 4);
    for (const QByteArray *record : m_records)
        sum = sum16(*record, 0, -1, sum);
    return sum;
}

// Starts at byte 6, behind the check field itself, and goes on through DVI zone, screen head and
// records. This is why a read has to fetch the DVI zone as well. The adjust block is not included;
// it carries its own sum.
quint16 OldSoftspaceOper::CaculateZoneHeadCRC() const
{
    quint16 sum = sum16(m_headBytes, 6, HeadLength - 6);
    sum = sum16(m_dviBytes, 0, -1, sum);
    sum = sum16(m_screenHeadBytes, 0, -1, sum);
    for (const QByteArray *record : m_records)
        sum = sum16(*record, 0, -1, sum);
    return sum;
}

// The first byte, written by the matching encoder, picks the decoder. After false the screen may
// be partly filled, so ParseScreen throws it away.
bool OldSoftspaceOper::ConvertByteToScreen(const QByteArray &bytes, ScreenDataInSoftSpace *screen)
{
    if (bytes.isEmpty() || !screen)
        return false;
    switch (quint8(bytes.at(0))) {
    case 0:
        return ConvertSimplyScreenByteToScreen(bytes, screen);
    case 1:
        return ConvertStandardScreenByteToScreen(bytes, screen);
    case 2:
        return ConvertComplexScreenByteToScreen(bytes, screen);
    default:
        return false;
    }
}

bool OldSoftspaceOper::ConvertSimplyScreenByteToScreen(const QByteArray &bytes, ScreenDataInSoftSpace *screen)
{
    if (bytes.size() < 17)
        return false;
    screen->m_scrType = ScreenDataInSoftSpace::ScreenType(quint8(bytes.at(0)));
    screen->m_virMode = ScreenDataInSoftSpace::VirtualMode(quint8(bytes.at(1)));
    screen->m_scrX = int(bytesToUint(bytes, 2, 2));
    screen->m_scrY = int(bytesToUint(bytes, 4, 2));
    screen->m_deviceId = quint8(bytes.at(6));
    screen->m_portCols = quint8(bytes.at(7));
    screen->m_portRows = quint8(bytes.at(8));
    screen->m_cabinetCol = quint16(bytesToUint(bytes, 9, 2));
    screen->m_cabinetRow = quint16(bytesToUint(bytes, 11, 2));
    screen->m_cabinetWidth = quint16(bytesToUint(bytes, 13, 2));
    screen->m_cabinetHeight = quint16(bytesToUint(bytes, 15, 2));
    // Both factors come from single bytes, so the product fits an int. For 2 columns and 1 row the
    // record must have at least 37 bytes.
    const int loads = screen->m_portCols * screen->m_portRows;
    if (bytes.size() < 17 + 10 * loads)
        return false;
    for (int k = 0; k < loads; ++k) {
        const int at = 17 + 10 * k;
        auto *load = new OnePortLoadInfo;
        load->m_lineType = OnePortLoadInfo::LineConnectType(quint8(bytes.at(at)));
        load->m_port = quint8(bytes.at(at + 1));
        load->m_startCabCol = quint16(bytesToUint(bytes, at + 2, 2));
        load->m_startCabRow = quint16(bytesToUint(bytes, at + 4, 2));
        load->m_endCabCol = quint16(bytesToUint(bytes, at + 6, 2));
        load->m_endCabRow = quint16(bytesToUint(bytes, at + 8, 2));
        screen->m_portLoadList.append(load);
    }
    return true;
}

bool OldSoftspaceOper::ConvertStandardScreenByteToScreen(const QByteArray &bytes, ScreenDataInSoftSpace *screen)
{
    if (bytes.size() < 10)
        return false;
    screen->m_scrType = ScreenDataInSoftSpace::Standard;
    screen->m_virMode = ScreenDataInSoftSpace::VirtualMode(quint8(bytes.at(1)));
    screen->m_scrX = int(bytesToUint(bytes, 2, 2));
    screen->m_scrY = int(bytesToUint(bytes, 4, 2));
    screen->m_cabinetCol = quint16(bytesToUint(bytes, 6, 2));
    screen->m_cabinetRow = quint16(bytesToUint(bytes, 8, 2));
    // Two 16-bit factors can exceed an int, hence 64 bits. A grid of 3 by 2 with 16-byte cabinets
    // needs 10 + 96 = 106 bytes. Since the size test comes before the narrowing, an oversized
    // count never reaches ConvertByteToCab.
    const qint64 count = qint64(screen->m_cabinetCol) * screen->m_cabinetRow;
    if (bytes.size() < 10 + m_cabinetRecordLength * count)
        return false;
    return ConvertByteToCab(bytes, 10, int(count), &screen->m_cabinetList);
}

bool OldSoftspaceOper::ConvertComplexScreenByteToScreen(const QByteArray &bytes, ScreenDataInSoftSpace *screen)
{
    if (bytes.size() < 6)
        return false;
    screen->m_scrType = ScreenDataInSoftSpace::Complex;
    screen->m_virMode = ScreenDataInSoftSpace::VirtualMode(quint8(bytes.at(1)));
    // The count comes straight from the record, so it is widened and tested against the bytes
    // present before the loop relies on it.
    const qint64 count = bytesToUint(bytes, 2, 4);
    if (bytes.size() < 6 + m_cabinetRecordLength * count)
        return false;
    return ConvertByteToCab(bytes, 6, int(count), &screen->m_cabinetList);
}

bool OldSoftspaceOper::ConvertByteToCab(const QByteArray &bytes, int first, int count,
                                        QList<CabinetInDevice *> *cabinets)
{
    // Callers have checked that count records follow first.
    const bool withGroup = m_screenHeadVersionRead >= 1101;
    // Group numbers are read only from screen head version 1101 on; for lower versions m_groupId
    // keeps its initial value. The version comes from ConvertByteArrayToScreenDataHead, which
    // therefore has to run first.
    for (int k = 0; k < count; ++k) {
        const int at = first + m_cabinetRecordLength * k;
        auto *cabinet = new CabinetInDevice;
        cabinet->m_devId = quint8(bytes.at(at));
        cabinet->m_netPort = quint8(bytes.at(at + 1));
        cabinet->m_connectId = bytesToUint(bytes, at + 2, 2);
        cabinet->m_xPos = quint16(bytesToUint(bytes, at + 4, 2));
        cabinet->m_yPos = quint16(bytesToUint(bytes, at + 6, 2));
        if (withGroup)
            cabinet->m_groupId = quint8(bytes.at(at + 8));
        cabinet->m_width = bytesToUint(bytes, at + 12, 2);
        cabinet->m_height = bytesToUint(bytes, at + 14, 2);
        cabinets->append(cabinet);
    }
    return true;
}

// Decodes the collected records once both checks agree with the blocks as read. The result is all
// or nothing: a failed check or a single bad record leaves no screens.
bool OldSoftspaceOper::ParseScreen()
{
    deleteScreenData();
    if (m_screenHeadCheck != CaculateScreenHeadCRC() || m_zoneCheck != CaculateZoneHeadCRC()) {
        qCDebug(lcScreenConfig) << "old software space check failed";
        return false;
    }
    for (const QByteArray *record : qAsConst(m_records)) {
        auto *screen = new ScreenDataInSoftSpace;
        // Appended before decoding, so that deleteScreenData also frees the screen that failed.
        m_screens.append(screen);
        if (!ConvertByteToScreen(*record, screen)) {
            deleteScreenData();
            return false;
        }
    }
    // The result is ignored on purpose: without a usable adjust block the screens are still valid
    // and merely keep the UUIDs they were created with.
    ParseUUID(m_adjustBytes);
    return true;
}

// Assigns the stored UUIDs by position, so the count has to match the records exactly. Any
// mismatch returns before the first screen is touched. An empty block, as when the card announced
// none, already fails the size test.
bool OldSoftspaceOper::ParseUUID(const QByteArray &bytes)
{
    if (bytes.size() < int(m_adjustLength) || bytes.size() <= 132)
        return false;
    if (quint16(bytesToUint(bytes, 2, 2)) != sum16(bytes, 4))
        return false;
    const int n = quint8(bytes.at(132));
    if (n != m_records.size() || n > m_screens.size())
        return false;
    if (bytes.size() < ScreenHeadFixedLength + m_adjustSlotLength * n)
        return false;
    for (int i = 0; i < n; ++i) {
        const QUuid uuid = bytesToUuid(bytes, ScreenHeadFixedLength + m_adjustSlotLength * i + 5);
        // A null UUID marks a slot without one and must not replace the screen's own.
        if (!uuid.isNull())
            m_screens.at(i)->setUuidText(uuid.toString());
    }
    return true;
}

// ---- transfers -----------------------------------------------------------

bool OldSoftspaceOper::sendRead(const QString &tag, int offset, int length, int timeout)
{
    // The tag passed in comes back with the reply and tells onCompleteReadRequest which block has
    // arrived.
    if (!m_proxy || !m_device)
        return false;
    PackageRequestReadData *request = TGProtocolParser::readSoftwareSpace(
        m_device->getCommPortName(), quint8(m_device->getDeviceID()), timeout, tag, offset, length);
    // Connected before sending, so that a reply cannot arrive unheard. A refused request is
    // cleared here; an accepted one is released in the completion handler.
    connect(request, &PackageBase::CompleteRequestEvent, this, &OldSoftspaceOper::onCompleteReadRequest);
    if (!m_proxy->SendRequestReadData(request)) {
        PackageBase::clear(request);
        return false;
    }
    return true;
}

bool OldSoftspaceOper::readHead()
{
    return sendRead(m_headTag, 0, HeadLength, m_timeoutUnit);
}

bool OldSoftspaceOper::readDVIData()
{
    return sendRead(m_dviTag, DVIZoneOffset, m_dviZoneLength, m_timeoutUnit);
}

// The number of screens is not known yet, so a fixed length is read that has room for the longest
// table allowed.
bool OldSoftspaceOper::readScreenHead()
{
    return sendRead(m_screenHeadTag, ScreenHeadOffset, ScreenHeadReadLength, m_timeoutUnit);
}

bool OldSoftspaceOper::readSpecScreenData(int index)
{
    if (index < 0 || index >= m_recordLengths.size())
        return false;
    // Records lie back to back, so the lengths before index add up to its offset. With lengths 37,
    // 26 and 40, record 2 starts 63 bytes after the first.
    int offset = GetScreenRealByteOffset().first;
    for (int i = 0; i < index; ++i)
        offset += m_recordLengths.at(i);
    const int length = m_recordLengths.at(index);
    return sendRead(m_recordTag, offset, length, transferTimeout(length));
}

bool OldSoftspaceOper::readScreenParam()
{
    // The adjust block follows the screen area directly, whose length already includes the screen
    // head.
    return sendRead(m_adjustTag, ScreenHeadOffset + int(m_screenAreaLength), m_adjustLength,
                    transferTimeout(m_adjustLength));
}

// Starts the chain of reads. False means that the head request could not be sent; later failures
// are reported through the callback. The stored screens stay until the read finds the card empty
// or ParseScreen replaces them.
bool OldSoftspaceOper::beginReadSoftSpaceData(HardwareOperCallback callback, void *user)
{
    m_readCallback = callback;
    m_readUser = user;
    m_recordLengths.clear();
    qDeleteAll(m_records);
    m_records.clear();
    m_adjustBytes.clear();
    m_currentRecord = 0;
    return readHead();
}

// Each branch checks its block, releases the reply and requests the next block. Once the reply is
// released, a request that fails to start is reported with a null reply.
void OldSoftspaceOper::onCompleteReadRequest(void *, PackageBase *reply)
{
    if (!reply)
        return;
    const QString tag = reply->getTag();
    if (tag != m_headTag && tag != m_dviTag && tag != m_screenHeadTag && tag != m_recordTag && tag != m_adjustTag) {
        PackageBase::clear(reply);
        return;
    }
    if (!reply->isPackageSuccess())
        return finishRead(false, reply);
    const QByteArray bytes = replyBytes(reply);
    if (tag == m_headTag) {
        if (!ConvertByteArrayToHeadData(bytes))
            return finishRead(false, reply);
        if (m_screenAreaLength == 0) {
            // A card without screens is a successful read with an empty result, so screens from
            // before must not remain.
            deleteScreenData();
            return finishRead(true, reply);
        }
        PackageBase::clear(reply);
        if (!readDVIData())
            finishRead(false, nullptr);
    } else if (tag == m_dviTag) {
        // The length has to be exact: the zone enters the zone check, and a later write reuses it
        // only at this length.
        if (bytes.size() != m_dviZoneLength)
            return finishRead(false, reply);
        m_dviBytes = bytes;
        PackageBase::clear(reply);
        if (!readScreenHead())
            finishRead(false, nullptr);
    } else if (tag == m_screenHeadTag) {
        if (!ConvertByteArrayToScreenDataHead(bytes))
            return finishRead(false, reply);
        if (m_recordLengths.isEmpty()) {
            deleteScreenData();
            return finishRead(true, reply);
        }
        m_currentRecord = 0;
        PackageBase::clear(reply);
        if (!readSpecScreenData(0))
            finishRead(false, nullptr);
    } else if (tag == m_recordTag) {
        // Requests go out one at a time, so the reply belongs to m_currentRecord. A reply of
        // another size is refused, since the records are decoded and summed as whole blocks.
        if (m_currentRecord >= m_recordLengths.size() || bytes.size() != m_recordLengths.at(m_currentRecord))
            return finishRead(false, reply);
        m_records.append(new QByteArray(bytes));
        ++m_currentRecord;
        if (m_currentRecord < m_recordLengths.size()) {
            PackageBase::clear(reply);
            if (!readSpecScreenData(m_currentRecord))
                finishRead(false, nullptr);
            return;
        }
        // With no adjust block announced, the last record completes the data and decoding can
        // start.
        if (m_adjustLength != 0) {
            PackageBase::clear(reply);
            if (!readScreenParam())
                finishRead(false, nullptr);
            return;
        }
        finishRead(ParseScreen(), reply);
    } else {
        m_adjustBytes = bytes;
        finishRead(ParseScreen(), reply);
    }
}

bool OldSoftspaceOper::writeByteDataToSoftSpace(int offset, int *partLength)
{
    // The last part takes what is left. If the part size were 256, an image of 600 bytes would go
    // out as 256, 256 and 88.
    const int length = offset + m_writePartSize < m_imageLength ? int(m_writePartSize) : m_imageLength - offset;
    if (partLength)
        *partLength = length;
    if (!m_proxy || !m_device || length <= 0)
        return false;
    PackageRequestWriteData *request = TGProtocolParser::writeSoftwareSpace(
        m_device->getCommPortName(), quint8(m_device->getDeviceID()), transferTimeout(length), m_writeTag, false,
        offset, length, m_image.mid(offset, length));
    connect(request, &PackageBase::CompleteRequestEvent, this, &OldSoftspaceOper::onCompleteWriteRequest);
    if (!m_proxy->SendRequestWriteData(request)) {
        PackageBase::clear(request);
        return false;
    }
    return true;
}

// Encodes the screens and sends the first part. False means that encoding or sending failed and
// nothing is under way; the callback reports what happens afterwards.
bool OldSoftspaceOper::beginWriteSoftSpaceData(HardwareOperCallback callback, void *user)
{
    m_writeCallback = callback;
    m_writeUser = user;
    if (!GetScreenInfoTotalArray())
        return false;
    m_bytesWritten = 0;
    int length = 0;
    if (!writeByteDataToSoftSpace(0, &length))
        return false;
    // Counts bytes handed over for sending, not bytes confirmed by the card.
    m_bytesWritten = length;
    return true;
}

void OldSoftspaceOper::onCompleteWriteRequest(void *, PackageBase *reply)
{
    if (!reply)
        return;
    if (reply->getTag() != m_writeTag) {
        PackageBase::clear(reply);
        return;
    }
    if (!reply->isPackageSuccess())
        return finishWrite(false, reply);
    // The count already includes the part this reply confirms. With the 600-byte image it is 256,
    // then 512, then 600, and the reply that finds 600 confirms the last part.
    if (m_bytesWritten < m_imageLength) {
        PackageBase::clear(reply);
        int length = 0;
        if (!writeByteDataToSoftSpace(m_bytesWritten, &length))
            return finishWrite(false, nullptr);
        m_bytesWritten += length;
        return;
    }
    finishWrite(true, reply);
}

// Callers of the callback's result should go by success. When a block arrives intact but fails its
// check, success is false while the codes still describe a good transfer.
void OldSoftspaceOper::sendReadOperResult(bool success, PackageBase *reply)
{
    if (!m_readCallback)
        return;
    HardwareOperResultEventArgs result;
    result.success = success;
    if (reply) {
        result.commResult = int(reply->getCommResult());
        result.packageResult = int(reply->getPackageResults());
        result.ackCode = reply->getAckCode();
    } else if (!success) {
        // With no reply to take codes from, the failure is entered here so that the codes do not
        // keep their defaults.
        result.packageResult = int(PackageResults::failure);
    }
    m_readCallback(this, result, m_readUser);
}

void OldSoftspaceOper::sendWriteOperResult(bool success, PackageBase *reply)
{
    if (!m_writeCallback)
        return;
    HardwareOperResultEventArgs result;
    result.success = success;
    if (reply) {
        result.commResult = int(reply->getCommResult());
        result.packageResult = int(reply->getPackageResults());
        result.ackCode = reply->getAckCode();
    } else if (!success) {
        result.packageResult = int(PackageResults::failure);
    }
    m_writeCallback(this, result, m_writeUser);
}

// Copies the reply's codes into a local package, so that the reply is already released when the
// callback runs.
void OldSoftspaceOper::finishRead(bool success, PackageBase *reply)
{
    if (!reply)
        return sendReadOperResult(success, nullptr);
    PackageBase results;
    results.setCommResult(reply->getCommResult());
    results.setPackageResults(reply->getPackageResults());
    results.setAckCode(reply->getAckCode());
    PackageBase::clear(reply);
    sendReadOperResult(success, &results);
}

// Works like finishRead, for the write callback.
void OldSoftspaceOper::finishWrite(bool success, PackageBase *reply)
{
    if (!reply)
        return sendWriteOperResult(success, nullptr);
    PackageBase results;
    results.setCommResult(reply->getCommResult());
    results.setPackageResults(reply->getPackageResults());
    results.setAckCode(reply->getAckCode());
    PackageBase::clear(reply);
    sendWriteOperResult(success, &results);
}
