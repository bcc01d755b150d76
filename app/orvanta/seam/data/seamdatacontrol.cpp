/*
 * Turns seam corrections into register writes for the receiving cards and sends them through the
 * proxy one request at a time. An operation fills m_wrDataPackList, and runChain moves that list
 * into a Chain that either starts at once or waits behind the active one. Each reply comes back to
 * onCompleteRequest, which sends the next request directly, or after a timer pause for area
 * writes, until endChain updates the stores and emits the result. m_token ties replies to the
 * running chain, and m_sendIndex marks the request in flight. initialize has to run before the
 * commands that address whole links, because it fills m_devices and the gamma tables that
 * recoverInitialize writes back.
 */
#include "seamdatacontrol.h"

#include "adjustrectzone.h"
#include "seamadjustdatamodel.h"

#include "multibatch/areacoefcommand.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "hardwareinteractbase.h"
#include "iorvserverbaseproxy.h"
#include "orvservermessageproxy.h"
#include "packagerequest.h"

#include "seamlog.h"
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr quint8 SourceAddress = 0xFE;
constexpr quint8 ReceivingCard = 1;
// As card address this reaches all cards of a link. A failed reply carrying it names no single
// card, so onCompleteRequest records no failed card for it.
constexpr quint16 EveryCard = 0xFFFF;

// Register addresses are 32 bits wide; makeWrite and initialize split them into a high and a low
// word, so 0x02000051 goes out as 0x0200 and 0x0051.
constexpr quint32 GammaRegister = 0x05000000;
constexpr quint32 SwitchRegister = 0x02000051;
constexpr quint32 ParameterSaveRegister = 0x01000011;
constexpr quint32 SaveRegister = 0x01000004;
constexpr quint32 LoadRegister = 0x01000006;
constexpr quint32 AreaRegister = AreaCoefCommand::CommandRegister;
// Length of the read request as well as of the table getGammaTableOne builds, so a table read from
// a card and the linear one are written the same way.
constexpr int GammaBytes = 1024;

// A tag travels with its request and is copied from the reply into m_lastTag. The next step of a
// chain is chosen by its Kind, not by the tag.
const QString TagReadGamma = QStringLiteral("ReadGammaTable");
const QString TagWriteGamma = QStringLiteral("WriteGammaTable");
const QString TagOpenSwitch = QStringLiteral("OpenCorrectSwitch");
const QString TagSavePara = QStringLiteral("SavaPara");
const QString TagCorrectionOn = QStringLiteral("CorrectionOn");
const QString TagSaveFlash = QStringLiteral("SaveToFlash");
const QString TagSaveFactory = QStringLiteral("SaveToFactory");
const QString TagCloseAdjust = QStringLiteral("CloseAdjust");
const QString TagRecoverFactory = QStringLiteral("RecoverToFactory");
const QString TagRecoverUser = QStringLiteral("RecoverToUser");
const QString TagApply = QStringLiteral("SetAreaAdjustMatrix");
const QString TagEraseSelect = QStringLiteral("eraseSelectSeamEffect");
const QString TagEraseAll = QStringLiteral("eraseAreaAdjustMatrix");
const QString TagRestore = QStringLiteral("RestoreAreaAdjustMatrix");
const QString TagBackOut = QStringLiteral("BackOutRestoreAreaAdjustMatrix");

// Cuts the fraction off, clamps to the int range and keeps the low 16 bits. 2150.4 gives 2150
// (0x0866), -1.0 gives 0xFFFF, and 81920.0 (0x14000) wraps to 0x4000.
quint16 truncToWord(double product)
{
    // NaN and infinity have no integer value, and converting them would be undefined, so they
    // become 0.
    if (!std::isfinite(product))
        return 0;
    const double t = std::trunc(product);
    qint64 v;
    // The clamp has to come before the conversion: casting a double outside the target's range is
    // undefined in C++.
    if (t >= double(std::numeric_limits<int>::max()))
        v = std::numeric_limits<int>::max();
    else if (t <= double(std::numeric_limits<int>::min()))
        v = std::numeric_limits<int>::min();
    else
        v = qint64(t);
    return quint16(quint32(qint32(v)) & 0xFFFF);
}

// The rectangle of a seam line in cabinet pixels (left, top, right, bottom
// inclusive); null when the line covers no pixel.
bool lineRect(const AdjustRectZone &zone, const SeamAdjustDataInLine &line, QRect *out)
{
    // The right and bottom edges are inclusive: a zone at (0, 0) of 64 x 32 pixels has r = 63 and
    // b = 31.
    const int x = zone.getXInCab();
    const int y = zone.getYInCab();
    const int r = x + zone.getWidth() - 1;
    const int b = y + zone.getHeight() - 1;
    const int s = line.getStartIndex();
    const int e = line.getEndIndex();
    // A side with its end before its start covers nothing. Corners skip this test, since their
    // rectangle does not use the indices.
    if (SeamAdjustDataInLine::isSide(line.getType()) && e < s)
        return false;
    switch (line.getType()) {
    // Side indices start one pixel after the corner, because corners are lines of their own. For a
    // zone 32 pixels high at y = 0, indices 0 to 29 cover rows 1 to 30 and leave rows 0 and 31 to
    // the corners.
    case SeamAdjustDataInLine::LeftBorder: *out = QRect(QPoint(x, y + s + 1), QPoint(x, y + e + 1)); break;
    case SeamAdjustDataInLine::TopBorder: *out = QRect(QPoint(x + s + 1, y), QPoint(x + e + 1, y)); break;
    case SeamAdjustDataInLine::RightBorder: *out = QRect(QPoint(r, y + s + 1), QPoint(r, y + e + 1)); break;
    case SeamAdjustDataInLine::BottomBorder: *out = QRect(QPoint(x + s + 1, b), QPoint(x + e + 1, b)); break;
    case SeamAdjustDataInLine::LeftTopPos: *out = QRect(QPoint(x, y), QPoint(x, y)); break;
    case SeamAdjustDataInLine::RightTopPos: *out = QRect(QPoint(r, y), QPoint(r, y)); break;
    case SeamAdjustDataInLine::LeftBottomPos: *out = QRect(QPoint(x, b), QPoint(x, b)); break;
    case SeamAdjustDataInLine::RightBottomPos: *out = QRect(QPoint(r, b), QPoint(r, b)); break;
    default: return false;
    }
    return true;
}

// A cabinet without a sending device gets an empty port name and device 0xFF, so such cabinets
// still produce a link value that can be compared. The connect ID goes in as the first card of the
// link.
SendHWInfo linkOf(const CabinetInfo &cabinet)
{
    const DeviceBaseInfo *device = cabinet.getDeviceInfo();
    return SendHWInfo(device ? device->getCommPortName() : QString(), quint8(cabinet.getUnPortID()),
                      device ? quint8(device->getDeviceID()) : quint8(0xFF), cabinet.getUnConnectID());
}

// A link's gamma table is read from the card nearest the sending card: that
// one answers whenever any card of the chain does, however the chain runs
// over the screen (reversed, the top cabinet is the chain's far end).
void appendLink(QList<SendHWInfo *> &links, const CabinetInfo &cabinet)
{
    // Cabinets with connect IDs 3, 0 and 1 on one link leave a single entry whose m_firstConnect
    // is 0. New entries are allocated here and belong to whoever holds the list.
    const SendHWInfo link = linkOf(cabinet);
    for (SendHWInfo *known : qAsConst(links)) {
        if (known->sameLink(link)) {
            known->m_firstConnect = qMin(known->m_firstConnect, link.m_firstConnect);
            return;
        }
    }
    links.append(new SendHWInfo(link));
}

// Rectangles of a keeper to send, in list order: horizontal strips take in
// the single pixels just left and right of them in their row; the single
// pixels no strip took in are sent by themselves.
QList<AdjustRectInfo *> sendableRects(CabinetAdjustKeeper *keeper)
{
    // The strips are widened in place, so the keeper's own rectangles change. This should run once
    // per keeper: on a second run the widened strips are skipped by their getIsReCalCul mark, and
    // the pixels they took in would be returned again.
    const QList<AdjustRectInfo *> rects = keeper->getAdjustRectInfoList();
    QList<AdjustRectInfo *> singles;
    for (AdjustRectInfo *r : rects)
        if (r->getWidth() == 1 && r->getHeight() == 1)
            singles.append(r);
    QSet<AdjustRectInfo *> taken;
    if (!singles.isEmpty()) {
        for (AdjustRectInfo *r : rects) {
            // Rectangles one pixel wide are passed over, so a corner joins the horizontal strip
            // beside it and not the vertical one.
            if (singles.contains(r) || r->getWidth() == 1 || r->getIsReCalCul())
                continue;
            // Both neighbours are looked up before the strip changes, as the tests rely on its
            // original x and width.
            AdjustRectInfo *left = nullptr;
            AdjustRectInfo *right = nullptr;
            for (AdjustRectInfo *p : qAsConst(singles)) {
                if (p->getY() != r->getY())
                    continue;
                if (!left && p->getX() == r->getX() - 1)
                    left = p;
                if (!right && p->getX() == r->getX() + r->getWidth())
                    right = p;
            }
            // A strip at x = 1 of width 62 with single pixels at x = 0 and x = 63 first becomes x
            // = 0, width 63, and then width 64. The two singles land in taken and are not sent
            // again.
            if (left) {
                r->setX(r->getX() - 1);
                r->setWidth(r->getWidth() + 1);
                r->setIsReCalCul(true);
                taken.insert(left);
            }
            if (right) {
                r->setWidth(r->getWidth() + 1);
                r->setIsReCalCul(true);
                taken.insert(right);
            }
        }
    }
    QList<AdjustRectInfo *> out;
    for (AdjustRectInfo *r : rects)
        if (!taken.contains(r))
            out.append(r);
    return out;
}

} // namespace

// Uses the shared server instance as proxy; apart from that both constructors do the same work
// through init.
SeamDataControl::SeamDataControl(SeamAdjustDataModel *dataModel, SeamAdjustDataSentModel *sentModel,
                                 SeamAdjustHWDataSaveModel *saveModel)
    : m_proxy(InstanceServer::getInstance())
{
    init(dataModel, sentModel, saveModel);
}

// The caller supplies the proxy, which is not deleted here. A null proxy is accepted: handOver
// then refuses every request, so no chain can start.
SeamDataControl::SeamDataControl(SeamAdjustDataModel *dataModel, SeamAdjustDataSentModel *sentModel,
                                 SeamAdjustHWDataSaveModel *saveModel, IOrvServerBaseProxy *proxy)
    : m_proxy(proxy)
{
    init(dataModel, sentModel, saveModel);
}

// The cabinet list and the list of sent keepers are taken once, at construction, while zones()
// asks the data model on each call. Each of the three models may be null.
void SeamDataControl::init(SeamAdjustDataModel *dataModel, SeamAdjustDataSentModel *sentModel,
                           SeamAdjustHWDataSaveModel *saveModel)
{
    m_initSucceeded = false;
    m_dataModel = dataModel;
    m_sentModel = sentModel;
    m_saveModel = saveModel;
    if (dataModel)
        m_cabinets = dataModel->getCabinetInfoList();
    if (sentModel)
        m_sentKeepers = sentModel->getCabinetAdjustList();
    m_timer = new QTimer(this);
    // A coarse timer may fire up to 5 % early; the settle time is a minimum.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &SeamDataControl::slot_UpdateSettingThread);
    m_linearGamma = getGammaTableOne();
}

// No result is emitted for chains cut off here. Requests already handed to the proxy are not
// touched, since their places in the chain hold null; the unsent ones of the active and the
// waiting chains are deleted.
SeamDataControl::~SeamDataControl()
{
    m_timer->stop();
    clearWrDataPackList();
    dropChain();
    for (Chain &chain : m_waiting) {
        qDeleteAll(chain.requests);
        qDeleteAll(chain.sent);
    }
    m_waiting.clear();
    ClearSendHWInfo();
}

// Without a data model this returns a shared empty list, so callers can loop over it or test
// isEmpty without a null check.
const QList<AdjustRectZone *> &SeamDataControl::zones() const
{
    static const QList<AdjustRectZone *> none;
    return m_dataModel ? m_dataModel->getAdjustRectZoneList() : none;
}

// Builders

QByteArray SeamDataControl::getGammaTableOne()
{
    // The table is two bytes per entry. Entries 0 to 254 become (0, j), so entry 3 holds 00 03,
    // and the remaining 514 bytes from entry 255 on keep 0xFF.
    QByteArray table(GammaBytes, char(0xFF));
    for (int j = 0; j < 255; ++j) {
        table[2 * j] = 0;
        table[2 * j + 1] = char(j);
    }
    return table;
}

// Factors are fixed point with 2048 standing for 1.0: 1.0 becomes 0x0800, and 1.25 becomes 2560,
// or 0x0A00.
quint16 SeamDataControl::factorWord(float factor)
{
    return truncToWord(double(factor * 2048.0f));
}

quint16 SeamDataControl::factorWord(double factor)
{
    return truncToWord(factor * 2048.0);
}

// The same factor goes into places 0, 5 and 10 of the block, and the other places stay zero. The
// trailer is stored low byte first after 0x05, so 0x5866 gives the tail 05 66 58 00.
QByteArray SeamDataControl::areaRecord(int x, int y, int width, int height, quint16 factor, quint16 trailer)
{
    AreaCoefCommand::Block block{};
    block[0] = block[5] = block[10] = factor;
    QByteArray tail(4, '\0');
    tail[0] = 0x05;
    tail[1] = char(trailer & 0xFF);
    tail[2] = char(trailer >> 8);
    return AreaCoefCommand::encode(0x01, QRect(x, y, width, height), block, tail);
}

// Same block layout as areaRecord, but no tail is passed to encode. Width and height are counted
// from inclusive edges: left 0 and right 63 give 64.
QByteArray SeamDataControl::restoreRecord(const QRect &area, quint16 factor)
{
    AreaCoefCommand::Block block{};
    block[0] = block[5] = block[10] = factor;
    return AreaCoefCommand::encode(0x01, QRect(area.left(), area.top(), area.right() - area.left() + 1,
                                               area.bottom() - area.top() + 1),
                                   block);
}

// The pause in milliseconds before the next area write, at 0.18 per pixel. A 64 x 32 area gives
// 2048 * 0.18 = 368.64, cut to 368. Null requests and data of another length than 45 bytes yield
// 0, which the callers raise to 10.
int SeamDataControl::getAreaAdjustWaitTime(const PackageRequestWriteData *request)
{
    if (!request)
        return 0;
    const QByteArray data = request->data();
    if (data.size() != 45)
        return 0;
    // Width and height are read back from the encoded record, low byte first, so these offsets
    // have to follow the layout AreaCoefCommand::encode writes.
    const int width = quint8(data[5]) | (quint8(data[6]) << 8);
    const int height = quint8(data[7]) | (quint8(data[8]) << 8);
    return int(double(width * height) * 0.18);
}

// One entry per link, in the order the links first appear among the cabinets. The caller owns the
// entries; initialize stores them in m_devices, where ClearSendHWInfo deletes them.
QList<SendHWInfo *> SeamDataControl::getSendHWInfoList() const
{
    QList<SendHWInfo *> links;
    for (const CabinetInfo *cabinet : m_cabinets)
        if (cabinet)
            appendLink(links, *cabinet);
    return links;
}

// Same result as getSendHWInfoList, but taken from the cabinets of the sent keepers, so links on
// which nothing was sent are left out.
QList<SendHWInfo *> SeamDataControl::getSendHWInfoFormSentList() const
{
    QList<SendHWInfo *> links;
    for (const CabinetAdjustKeeper *keeper : m_sentKeepers)
        if (keeper && keeper->getCabinetInf())
            appendLink(links, *keeper->getCabinetInf());
    return links;
}

// Builds one keeper per zone that has lines, so a cabinet divided into several zones appears
// several times until combineCurAdjustDataForWrite merges the list into a map. The caller owns the
// keepers.
QList<CabinetAdjustKeeper *> SeamDataControl::convertDataModelToSentModel(bool allLines) const
{
    QList<CabinetAdjustKeeper *> keepers;
    for (AdjustRectZone *zone : zones()) {
        const QList<SeamAdjustDataInLine *> lines = allLines ? zone->getAllAdjustList() : zone->getTargetList();
        if (lines.isEmpty())
            continue;
        auto *keeper = new CabinetAdjustKeeper(zone->getCabInfo(), nullptr);
        for (const SeamAdjustDataInLine *line : lines) {
            QRect area;
            if (!lineRect(*zone, *line, &area))
                continue;
            auto *rect = new AdjustRectInfo(area, line->getAdjustValue());
            // A rectangle the keeper refuses still belongs to this method and has to be deleted;
            // an accepted one is left to the keeper.
            if (!keeper->addAdjustRegion(rect))
                delete rect;
        }
        keepers.append(keeper);
    }
    return keepers;
}

// Each request is connected to onCompleteRequest and appended to m_wrDataPackList, which owns it
// until runChain takes the list over. The order of the calls is therefore the order of sending.
PackageRequestWriteData *SeamDataControl::makeWrite(const SendHWInfo &link, quint16 card, quint32 address,
                                                    const QString &tag, const QByteArray &data)
{
    auto *request = new PackageRequestWriteData(link.m_portName, SourceAddress, link.m_deviceIndex, ReceivingCard,
                                                link.m_portIndex, card, quint16(address >> 16),
                                                quint16(address & 0xFFFF), 0, m_timeout, tag, false, data,
                                                data.size());
    ConnectPackageCompleteSignal(request, true);
    m_wrDataPackList.append(request);
    return request;
}

// Addresses the cabinet's own card, where buildCommands addresses all cards of a link.
PackageRequestWriteData *SeamDataControl::makeWrite(const CabinetInfo &cabinet, quint32 address, const QString &tag,
                                                    const QByteArray &data)
{
    return makeWrite(linkOf(cabinet), cabinet.getUnConnectID(), address, tag, data);
}

// One write per link in m_devices, replacing whatever was built before. With m_devices empty
// nothing is built, and runChain then returns false.
void SeamDataControl::buildCommands(quint32 address, const QString &tag, const QByteArray &data)
{
    clearWrDataPackList();
    for (const SendHWInfo *link : qAsConst(m_devices))
        makeWrite(*link, EveryCard, address, tag, data);
}

// Goes from seam lines to requests in four steps: zones to keepers, keepers merged with what the
// cards hold, rectangles queued in turn across the cabinets, and one write per rectangle.
// Alongside, m_builtSent records what the stores should hold if the whole chain succeeds.
void SeamDataControl::buildAreaRequests(bool allLines, bool erase)
{
    const QList<CabinetAdjustKeeper *> cur = convertDataModelToSentModel(allLines);
    clearBuiltSent();
    // What the cards hold once the chain is through: the areas of cur with
    // their factors, 1.0 for an erase. Taken before the send marks the
    // rectangles as used.
    for (const CabinetAdjustKeeper *k : cur) {
        auto *copy = new CabinetAdjustKeeper(*k);
        if (erase) {
            for (AdjustRectInfo *r : copy->getAdjustRectInfoList())
                r->setAdjustValue(1.0f);
        }
        m_builtSent.append(copy);
    }
    // A write sets an area's gain: the new values replace what the cards
    // held there, and the rest of the cabinet's seams go again as held. An
    // erase touches only the chosen seams.
    SeamKeeperMap map;
    if (m_saveModel && !erase) {
        map = m_saveModel->combineCurAdjustDataForWrite(cur);
    } else {
        // An empty store makes the merge return just the chosen areas. An erase takes this way,
        // and so does a write without a save model.
        SeamAdjustHWDataSaveModel nothingSaved;
        map = nothingSaved.combineCurAdjustDataForWrite(cur);
    }

    // The lists are worked out once, ahead of the loop, because sendableRects changes the
    // rectangles and gives a different answer when repeated.
    QMap<QString, QList<AdjustRectInfo *>> candidates;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        candidates.insert(it.key(), sendableRects(it.value()));

    // One rectangle of every cabinet per pass, cabinets in key order.
    QList<AdjustRectInfo *> queue;
    // With three rectangles for cabinet A and one for B the queue becomes A1, B1, A2, A3. A
    // cabinet is marked finished in the pass that finds nothing left for it, and the loop ends
    // after a pass that queues nothing.
    bool open = true;
    while (open) {
        open = false;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            CabinetAdjustKeeper *keeper = it.value();
            if (keeper->getIsSendFinish())
                continue;
            AdjustRectInfo *next = nullptr;
            for (AdjustRectInfo *r : candidates.value(it.key()))
                if (!r->getIsUsed()) {
                    next = r;
                    break;
                }
            if (next) {
                next->setIsUsed(true);
                // The map key is stored on the rectangle so that the loop building the requests
                // can find its cabinet again.
                next->setSeamInfoStr(it.key());
                queue.append(next);
                open = true;
            } else {
                keeper->setIsSendFinish(true);
            }
        }
    }

    // The low 12 bits hold the factor of m_adjustValue: 1.25 gives 0x5000 | 0x0A00 = 0x5A00. The
    // erase value 0x5800 is what 1.0 would give. All requests of one build share this trailer,
    // while the block carries each rectangle's own factor.
    const quint16 trailer = erase ? quint16(0x5800)
                                  : quint16(0x5000 | (factorWord(m_adjustValue) & 0x0FFF));
    for (const AdjustRectInfo *r : qAsConst(queue)) {
        const CabinetAdjustKeeper *keeper = map.value(r->getSeamInfoStr());
        if (!keeper || !keeper->getCabinetInf())
            continue;
        const quint16 factor = erase ? quint16(0x0800) : factorWord(r->getAdjustValue());
        makeWrite(*keeper->getCabinetInf(), AreaRegister, erase ? TagEraseSelect : TagApply,
                  areaRecord(r->getX(), r->getY(), r->getWidth(), r->getHeight(), factor, trailer));
    }
    if (!erase)
        qCDebug(lcSeam) << "lsAdjustRectInfo.count()......." << queue.size();

    // The merged map may hold keepers that are also in cur, so both go into a set and each is
    // deleted once. This has to wait until the requests are built, because queue points to
    // rectangles of these keepers.
    QSet<CabinetAdjustKeeper *> owned(cur.cbegin(), cur.cend());
    for (CabinetAdjustKeeper *k : map)
        owned.insert(k);
    qDeleteAll(owned);
}

void SeamDataControl::getApplySeamAdjustDataPackage(bool allLines)
{
    buildAreaRequests(allLines, false);
}

void SeamDataControl::eraseSelectSeamEffectDataPackage(bool allLines)
{
    buildAreaRequests(allLines, true);
}

// Writes factor 1.0 (0x0800) over the full size of each cabinet, addressed to every card of its
// link. The cabinets come from m_cabinets, not from the zones, and the argument is ignored.
void SeamDataControl::eraseAllSeamEffectDataPackage(bool)
{
    struct Group
    {
        QString key;
        SendHWInfo link;
        QList<const CabinetInfo *> cabinets;
    };
    QList<Group> groups;
    for (const CabinetInfo *cabinet : qAsConst(m_cabinets)) {
        if (!cabinet)
            continue;
        const SendHWInfo link = linkOf(*cabinet);
        // Cabinets are grouped with sameLink; the text key serves for sorting alone.
        auto found = std::find_if(groups.begin(), groups.end(), [&](const Group &g) { return g.link.sameLink(link); });
        if (found == groups.end()) {
            const QString key = link.m_portName + QString::number(link.m_deviceIndex)
                + QString::number(link.m_portIndex);
            groups.append(Group{key, link, {cabinet}});
        } else {
            found->cabinets.append(cabinet);
        }
    }
    // Keys compare as text, so port 10 comes before port 2 of the same device. The stable sort
    // keeps links with equal keys in the order they were found.
    std::stable_sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) { return a.key < b.key; });
    for (const Group &group : qAsConst(groups))
        for (const CabinetInfo *cabinet : group.cabinets)
            makeWrite(group.link, EveryCard, AreaRegister, TagEraseAll,
                      areaRecord(0, 0, int(cabinet->getWidth()), int(cabinet->getHeight()), 0x0800, 0xF800));
}

// Appends to the request list without clearing it, so the callers clear it first. For a stored
// value of 1.25 a restore sends the reciprocal 0.8, which is 1638 (0x0666), and a back-out sends
// 1.25 itself, which is 0x0A00.
void SeamDataControl::getRestoreSentSeamDataPackage(bool backOut)
{
    for (const CabinetAdjustKeeper *keeper : qAsConst(m_sentKeepers)) {
        if (!keeper || !keeper->getCabinetInf())
            continue;
        for (const AdjustRectInfo *r : keeper->getAdjustRectInfoList()) {
            const float value = r->getAdjustValue();
            const quint16 factor = backOut ? factorWord(value) : factorWord(1.0f / value);
            makeWrite(*keeper->getCabinetInf(), AreaRegister, backOut ? TagBackOut : TagRestore,
                      restoreRecord(r->getRect(), factor));
        }
    }
}

// Operations

bool SeamDataControl::initialize()
{
    if (!m_proxy || m_cabinets.isEmpty())
        return false;
    ClearSendHWInfo();
    m_devices = getSendHWInfoList();
    m_readTables.clear();
    clearWrDataPackList();
    // One read per link, from the first card of its chain.
    for (const SendHWInfo *link : qAsConst(m_devices)) {
        auto *request = new PackageRequestReadData(link->m_portName, SourceAddress, link->m_deviceIndex,
                                                   ReceivingCard, link->m_portIndex, link->m_firstConnect,
                                                   quint16(GammaRegister >> 16), quint16(GammaRegister & 0xFFFF), 0,
                                                   m_timeout, TagReadGamma, GammaBytes);
        ConnectPackageCompleteSignal(request, true);
        m_wrDataPackList.append(request);
    }
    return runChain(Kind::ReadGamma);
}

// Writes back the tables initialize read. A link whose table was never read is skipped, and with
// no table at all the result is false.
bool SeamDataControl::recoverInitialize()
{
    if (!m_proxy)
        return false;
    return writeGamma(false);
}

// The linear flag also travels in the chain, as it decides which signal reports the end: a
// successful linear write emits nothing, while a failed one reports through
// signal_initializeFinished.
bool SeamDataControl::writeGamma(bool linear)
{
    if (m_devices.isEmpty())
        return false;
    m_linearFlag = linear;
    clearWrDataPackList();
    for (const SendHWInfo *link : qAsConst(m_devices)) {
        if (linear)
            makeWrite(*link, EveryCard, GammaRegister, TagWriteGamma, m_linearGamma);
        else if (m_readTables.contains(link->linkKey()))
            makeWrite(*link, EveryCard, GammaRegister, TagWriteGamma, m_readTables.value(link->linkKey()));
    }
    return runChain(Kind::WriteGamma, linear);
}

// True means the chain was started or queued and signal_applyFinished will follow unless this
// object is destroyed first. False means nothing was started and no signal comes.
bool SeamDataControl::applyAllSeamData()
{
    if (!m_proxy || zones().isEmpty())
        return false;
    clearWrDataPackList();
    getApplySeamAdjustDataPackage(true);
    return runChain(Kind::Apply);
}

// Sends the lines selected as targets and reports through the same signal as applyAllSeamData, so
// a listener cannot tell the two apart by the signal.
bool SeamDataControl::applyTargetSeamData()
{
    if (!m_proxy || zones().isEmpty())
        return false;
    clearWrDataPackList();
    getApplySeamAdjustDataPackage(false);
    return runChain(Kind::Apply);
}

// Sets the target lines back to factor 1.0. On success the stores record 1.0 for these areas
// through the keepers kept in m_builtSent.
bool SeamDataControl::eraseSelectSeamEffect()
{
    if (!m_proxy || zones().isEmpty())
        return false;
    clearWrDataPackList();
    eraseSelectSeamEffectDataPackage(false);
    return runChain(Kind::EraseSelect);
}

// Needs at least one zone to run, although the requests are made from the cabinets. Success also
// removes the cabinets on these links from both stores.
bool SeamDataControl::eraseAllSeamEffect()
{
    if (!m_proxy || zones().isEmpty())
        return false;
    clearWrDataPackList();
    eraseAllSeamEffectDataPackage(false);
    return runChain(Kind::EraseAll);
}

bool SeamDataControl::restoreSentSeamData()
{
    if (!m_proxy || m_sentKeepers.isEmpty())
        return false;
    clearWrDataPackList();
    getRestoreSentSeamDataPackage(false);
    return runChain(Kind::Restore);
}

bool SeamDataControl::backoutRestoreSentSeamData()
{
    if (!m_proxy || m_sentKeepers.isEmpty())
        return false;
    clearWrDataPackList();
    getRestoreSentSeamDataPackage(true);
    return runChain(Kind::BackOut);
}

// The save and close operations share SaveRegister and differ in the one byte sent: 0xA2 saves to
// flash, 0xA1 saves to factory, 0xAA closes the adjustment.
bool SeamDataControl::saveToFlash()
{
    if (!m_proxy || m_devices.isEmpty())
        return false;
    buildCommands(SaveRegister, TagSaveFlash, QByteArray(1, char(0xA2)));
    return runChain(Kind::SaveFlash);
}

bool SeamDataControl::saveToFactory()
{
    if (!m_proxy || m_devices.isEmpty())
        return false;
    buildCommands(SaveRegister, TagSaveFactory, QByteArray(1, char(0xA1)));
    return runChain(Kind::SaveFactory);
}

bool SeamDataControl::closeAdjust()
{
    if (!m_proxy || m_devices.isEmpty())
        return false;
    buildCommands(SaveRegister, TagCloseAdjust, QByteArray(1, char(0xAA)));
    return runChain(Kind::CloseAdjust);
}

// The caller's bytes go unchanged to the register openCorrectSwitch uses, but this chain settles
// and reports by itself and is not followed by a save.
bool SeamDataControl::changeCorrectionOn(const QByteArray &data)
{
    if (!m_proxy || m_devices.isEmpty())
        return false;
    buildCommands(SwitchRegister, TagCorrectionOn, data);
    return runChain(Kind::CorrectionOn);
}

// The load bytes mirror the save bytes: 0xA1 for factory and 0xA2 for user.
bool SeamDataControl::recoverToFactory()
{
    if (!m_proxy || m_devices.isEmpty())
        return false;
    buildCommands(LoadRegister, TagRecoverFactory, QByteArray(1, char(0xA1)));
    return runChain(Kind::RecoverFactory);
}

bool SeamDataControl::recoverToUser()
{
    if (!m_proxy || m_devices.isEmpty())
        return false;
    buildCommands(LoadRegister, TagRecoverUser, QByteArray(1, char(0xA2)));
    return runChain(Kind::RecoverUser);
}

// Sends 0x00 for off, whatever second says, 0x01 for on, and 0x41 for on with second set. When the
// last link has answered, onCompleteRequest goes on with SaveCorrectSwitch.
bool SeamDataControl::openCorrectSwitch(bool on, bool second)
{
    if (m_devices.isEmpty())
        return false;
    const char value = !on ? char(0x00) : (second ? char(0x41) : char(0x01));
    buildCommands(SwitchRegister, TagOpenSwitch, QByteArray(1, value));
    return runChain(Kind::OpenSwitch);
}

bool SeamDataControl::SaveCorrectSwitch()
{
    if (m_devices.isEmpty())
        return false;
    buildCommands(ParameterSaveRegister, TagSavePara, QByteArray(1, char(0x01)));
    return runChain(Kind::SaveSwitch);
}

// m_devices is replaced by the links of the sent keepers and stays so afterwards: later commands
// to whole links reach just these until initialize fills the list again.
bool SeamDataControl::saveSentModelToFlash()
{
    ClearSendHWInfo();
    m_devices = getSendHWInfoFormSentList();
    return saveToFlash();
}

// Small operations

void SeamDataControl::clearWrDataPackList()
{
    // The member is emptied before the deletes, so code that runs during a delete finds no
    // dangling pointers in it. Requests already moved into a chain are not affected.
    const QList<PackageBase *> built = m_wrDataPackList;
    m_wrDataPackList.clear();
    qDeleteAll(built);
    clearBuiltSent();
}

void SeamDataControl::clearBuiltSent()
{
    const QList<CabinetAdjustKeeper *> built = m_builtSent;
    m_builtSent.clear();
    qDeleteAll(built);
}

// The cards took the data: the sent store and the store of what is not fixed
// yet both hold, for every area written, the value written there.
void SeamDataControl::keepSent(const QList<CabinetAdjustKeeper *> &sent)
{
    // Takes ownership of the keepers: each is deleted after the stores have been given its values,
    // even when neither store exists.
    for (CabinetAdjustKeeper *keeper : sent) {
        if (m_sentModel)
            m_sentModel->writeCabinetAdjustInfo(*keeper);
        if (m_saveModel)
            m_saveModel->writeCabinetAdjustInfo(*keeper);
        delete keeper;
    }
}

// An erase of everything reached every card of the screen's links: what the
// stores held for those cards is gone from them.
void SeamDataControl::forgetErasedCards()
{
    QList<SendHWInfo> links;
    for (const CabinetInfo *cabinet : qAsConst(m_cabinets))
        if (cabinet)
            links.append(linkOf(*cabinet));
    // The predicate holds its own copy of the links and compares links, not card numbers, because
    // the erase was addressed to every card of each link.
    const auto erased = [links](const CabinetInfo &cabinet) {
        const SendHWInfo link = linkOf(cabinet);
        return std::any_of(links.cbegin(), links.cend(), [&link](const SendHWInfo &l) { return l.sameLink(link); });
    };
    if (m_sentModel)
        m_sentModel->forgetCabinets(erased);
    if (m_saveModel)
        m_saveModel->forgetCabinets(erased);
}

void SeamDataControl::ClearSendHWInfo()
{
    const QList<SendHWInfo *> links = m_devices;
    m_devices.clear();
    qDeleteAll(links);
}

void SeamDataControl::ConnectPackageCompleteSignal(PackageBase *request, bool on)
{
    if (!request)
        return;
    if (on)
        connect(request, &PackageBase::CompleteRequestEvent, this, &SeamDataControl::onCompleteRequest);
    else
        disconnect(request, &PackageBase::CompleteRequestEvent, this, &SeamDataControl::onCompleteRequest);
}

// Lists the failed card's cabinet and those with higher connect IDs on the same link: with card 3
// failed, cabinets 3, 4 and 5 are returned but not 2. The list is empty until an area write to a
// single card fails, and starting another chain resets it.
QList<CabinetInfo *> SeamDataControl::unansweredCabinets() const
{
    QList<CabinetInfo *> cabinets;
    if (!m_failedCard.set)
        return cabinets;
    for (CabinetInfo *cabinet : m_cabinets) {
        const DeviceBaseInfo *device = cabinet ? cabinet->getDeviceInfo() : nullptr;
        // Device and port are narrowed to 8 bits as in linkOf, so they compare equal to the
        // addresses in the reply.
        if (device && device->getCommPortName() == m_failedCard.portName
            && int(quint8(device->getDeviceID())) == m_failedCard.device
            && int(quint8(cabinet->getUnPortID())) == m_failedCard.port
            && int(cabinet->getUnConnectID()) >= m_failedCard.card)
            cabinets << cabinet;
    }
    return cabinets;
}

void SeamDataControl::startUpdateSettingTimer(int ms)
{
    m_timer->setInterval(HardwareInteractBase::scaledMs(ms));
    m_timer->start();
}

// Chains

bool SeamDataControl::isArea(Kind kind)
{
    return kind == Kind::Apply || kind == Kind::EraseAll || kind == Kind::EraseSelect || kind == Kind::Restore
        || kind == Kind::BackOut;
}

bool SeamDataControl::isSettled(Kind kind)
{
    return kind == Kind::SaveFlash || kind == Kind::SaveFactory || kind == Kind::CloseAdjust
        || kind == Kind::CorrectionOn;
}

// Moves the built requests into a chain and empties the member lists, so the next build cannot
// delete what this chain still needs. Returns false when there is nothing to send or the first
// request is refused; a queued chain counts as true.
bool SeamDataControl::runChain(Kind kind, bool linearGamma)
{
    Chain chain;
    chain.kind = kind;
    chain.linearGamma = linearGamma;
    chain.requests = m_wrDataPackList;
    m_wrDataPackList.clear();
    // Apply and EraseSelect change single areas, so their keepers go along to update the stores on
    // success. For other kinds they are dropped.
    if (kind == Kind::Apply || kind == Kind::EraseSelect)
        chain.sent = m_builtSent;
    else
        qDeleteAll(m_builtSent);
    m_builtSent.clear();
    if (chain.requests.isEmpty()) {
        qDeleteAll(chain.sent);
        return false;
    }
    if (m_active) {
        m_waiting.append(chain);
        return true;
    }
    return startChain(chain);
}

// Resets the state of the previous chain and sends the first request. On failure the chain is
// discarded without a signal, and the caller has to report it.
bool SeamDataControl::startChain(Chain chain)
{
    m_failedCard = FailedCard();
    m_lastChainReached = false;
    m_chain = chain;
    m_active = true;
    m_settling = false;
    m_sendIndex = 0;
    // Every request carries the new token as a plain number in its pointer-sized user field.
    // dropChain raises the token again, so replies to an ended chain no longer match.
    ++m_token;
    for (PackageBase *request : qAsConst(m_chain.requests))
        request->setUserToken(reinterpret_cast<void *>(quintptr(m_token)));
    // m_pause belongs to the request about to be sent and is used after its reply. It has to be
    // read before sendCurrent, which gives the request away.
    if (isArea(m_chain.kind))
        m_pause = qMax(10, getAreaAdjustWaitTime(qobject_cast<PackageRequestWriteData *>(m_chain.requests.first())));
    if (sendCurrent())
        return true;
    dropChain();
    return false;
}

bool SeamDataControl::handOver(PackageBase *request)
{
    if (!m_proxy || !request)
        return false;
    if (auto *read = qobject_cast<PackageRequestReadData *>(request))
        return m_proxy->SendRequestReadData(read);
    if (auto *write = qobject_cast<PackageRequestWriteData *>(request))
        return m_proxy->SendRequestWriteData(write);
    return false;
}

// An index past the end gives a null request, which handOver refuses. On success the slot is set
// to null so that dropChain does not delete what the proxy now owns.
bool SeamDataControl::sendCurrent()
{
    PackageBase *request = m_chain.requests.value(m_sendIndex);
    if (handOver(request)) {
        m_chain.requests[m_sendIndex] = nullptr; // the proxy's now
        return true;
    }
    return false;
}

void SeamDataControl::dropChain()
{
    // Requests never handed over are ours to delete; a refused one too.
    const QList<PackageBase *> left = m_chain.requests;
    m_chain.requests.clear();
    qDeleteAll(left);
    const QList<CabinetAdjustKeeper *> sent = m_chain.sent;
    m_chain.sent.clear();
    qDeleteAll(sent);
    m_active = false;
    m_settling = false;
    ++m_token;
    if (m_timer)
        m_timer->stop();
}

void SeamDataControl::emitResult(Kind kind, bool linearGamma, bool ok)
{
    switch (kind) {
    case Kind::ReadGamma:
    case Kind::OpenSwitch:
    case Kind::SaveSwitch: emit signal_initializeFinished(this, ok); break;
    case Kind::WriteGamma:
        if (linearGamma) {
            if (!ok)
                emit signal_initializeFinished(this, false);
        } else {
            emit signal_recoverInitializeFinished(this, ok);
        }
        break;
    case Kind::Apply:
        qCDebug(lcSeam) << (ok ? "emit signal_applyFinished **** true" : "emit signal_applyFinished **** false");
        emit signal_applyFinished(this, ok);
        break;
    case Kind::EraseAll: emit signal_eraseSeamEffectFinished(this, ok); break;
    case Kind::EraseSelect: emit signal_eraseSelectSeamEffectFinished(this, ok); break;
    case Kind::Restore: emit signal_restoreFinished(this, ok); break;
    case Kind::BackOut: emit signal_backOutRestoreFinished(this, ok); break;
    case Kind::SaveFlash: emit signal_saveToFlashFinished(this, ok); break;
    case Kind::SaveFactory: emit signal_saveToFactoryFinished(this, ok); break;
    case Kind::CloseAdjust: emit signal_closeAdjustFinished(this, ok); break;
    case Kind::CorrectionOn: emit signal_correctionOnFinished(this, ok); break;
    case Kind::RecoverFactory: emit signal_recoverToFactoryFinished(this, ok); break;
    case Kind::RecoverUser: emit signal_recoverToUserFinished(this, ok); break;
    }
}

// Ends the active chain in a fixed order: state cleared, stores updated, result emitted, next
// chain started. A slot on the result signal therefore sees updated stores and may start an
// operation at once.
void SeamDataControl::endChain(bool ok)
{
    // The requests go one after the other: one taken before a failure means
    // some card holds what this chain wrote.
    m_lastChainReached = ok || m_sendIndex > 0;
    const Kind kind = m_chain.kind;
    const bool linear = m_chain.linearGamma;
    // The keepers are taken out before dropChain, which would delete them, since keepSent still
    // needs them on success.
    const QList<CabinetAdjustKeeper *> sent = m_chain.sent;
    m_chain.sent.clear();
    dropChain();
    if (ok)
        keepSent(sent);
    else
        qDeleteAll(sent);
    if (ok && kind == Kind::EraseAll)
        forgetErasedCards();
    // A slot may delete this object while the signal is being emitted; the guard keeps
    // startWaiting from running on a destroyed object.
    QPointer<SeamDataControl> self(this);
    emitResult(kind, linear, ok);
    if (self)
        startWaiting();
}

void SeamDataControl::startWaiting()
{
    // A slot may also have started a chain during the emit, so m_active is tested in each round. A
    // waiting chain that cannot start is reported as failed, and the next one is tried.
    while (!m_active && !m_waiting.isEmpty()) {
        const Chain next = m_waiting.takeFirst();
        if (startChain(next))
            return;
        // It could not start: its one report is a failure.
        QPointer<SeamDataControl> self(this);
        emitResult(next.kind, next.linearGamma, false);
        if (!self)
            return;
    }
}

void SeamDataControl::advanceAtOnce(bool)
{
    // The index moves before the send, so a refusal here leaves it above 0 and endChain notes that
    // earlier requests did reach the cards.
    ++m_sendIndex;
    if (!sendCurrent())
        endChain(false);
}

void SeamDataControl::onCompleteRequest(void *, PackageBase *reply)
{
    // The reply is owned here and deleted on every return path, including for replies that are
    // ignored.
    std::unique_ptr<PackageBase> owned(reply);
    if (!reply || !m_active || m_settling
        || quint64(quintptr(reply->getUserToken())) != m_token)
        return; // a late reply of an ended chain changes nothing
    m_lastTag = reply->getTag();
    const bool ok = reply->isPackageSuccess();
    if (!ok) {
        // Just area writes addressed to a single card can name the cabinet that did not answer.
        // The first failure ends the chain, and its remaining requests are not sent.
        if (isArea(m_chain.kind) && reply->getScanBoardAddr() != 0xFFFF) {
            m_failedCard.set = true;
            m_failedCard.portName = reply->getPortName();
            m_failedCard.device = reply->getDesAddr();
            m_failedCard.port = reply->getPortAddr();
            m_failedCard.card = int(reply->getScanBoardAddr());
        }
        endChain(false);
        return;
    }
    const bool last = m_sendIndex + 1 >= m_chain.requests.size();
    switch (m_chain.kind) {
    case Kind::ReadGamma: {
        if (auto *read = qobject_cast<PackageRequestReadData *>(reply))
            if (const SendHWInfo *link = m_devices.value(m_sendIndex))
                m_readTables.insert(link->linkKey(), read->data());
        if (!last) {
            advanceAtOnce(false);
            return;
        }
        // The chain has to be dropped first, or openCorrectSwitch would find it active and be
        // queued behind chains already waiting. The signal here tells whether the switch chain
        // started; that chain or the save after it reports again through the same signal.
        dropChain();
        QPointer<SeamDataControl> self(this);
        const bool started = openCorrectSwitch(true, false);
        emit signal_initializeFinished(this, started);
        if (self)
            startWaiting();
        return;
    }
    case Kind::OpenSwitch: {
        if (!last) {
            advanceAtOnce(false);
            return;
        }
        // Dropped first for the same reason as after the gamma read: the save has to start right
        // away, ahead of waiting chains.
        dropChain();
        QPointer<SeamDataControl> self(this);
        if (!SaveCorrectSwitch())
            emit signal_initializeFinished(this, false);
        if (self)
            startWaiting();
        return;
    }
    case Kind::SaveSwitch:
    case Kind::WriteGamma:
    case Kind::RecoverFactory:
    case Kind::RecoverUser:
        if (!last)
            advanceAtOnce(false);
        else
            endChain(true);
        return;
    case Kind::SaveFlash:
    case Kind::SaveFactory:
    case Kind::CloseAdjust:
    case Kind::CorrectionOn:
        if (!last) {
            advanceAtOnce(false);
        } else {
            // The last card has answered, but success is reported after SettleMs. Until then the
            // chain stays active, so new operations queue, and further replies are ignored.
            m_settling = true;
            startUpdateSettingTimer(SettleMs);
        }
        return;
    case Kind::Apply:
    case Kind::EraseAll:
    case Kind::EraseSelect:
    case Kind::Restore:
    case Kind::BackOut:
        // The index already points to the next request while the pause runs, and the timer slot
        // sends that one. After the last request the chain ends at once, without a pause.
        ++m_sendIndex;
        if (m_chain.kind == Kind::Apply)
            qCDebug(lcSeam) << " SetAreaAdjustMatrix  m_sendIndex ****" << m_sendIndex << m_chain.requests.size();
        if (m_sendIndex < m_chain.requests.size()) {
            if (m_chain.kind == Kind::Apply)
                qCDebug(lcSeam) << "emit startUpdateSettingTimer **** true";
            startUpdateSettingTimer(m_pause);
        } else {
            endChain(true);
        }
        return;
    }
}

void SeamDataControl::slot_UpdateSettingThread()
{
    // The timer repeats by default, so it is stopped here to make each start fire once.
    m_timer->stop();
    if (!m_active)
        return;
    // The same timer serves two waits: with m_settling set its end completes the chain, otherwise
    // it releases the next area write.
    if (m_settling) {
        endChain(true);
        return;
    }
    if (!isArea(m_chain.kind))
        return;
    qCDebug(lcSeam) << "%%%%%%%%%%%%%%%m_sendIndex" << m_sendIndex;
    qCDebug(lcSeam) << "%%%%%%%%%%%%%%%m_wrDataPackList" << m_chain.requests.size();
    auto *request = qobject_cast<PackageRequestWriteData *>(m_chain.requests.value(m_sendIndex));
    if (!request) {
        endChain(false);
        return;
    }
    // Worked out while the request is still ours; after sendCurrent it belongs to the proxy. A 64
    // x 1 strip gives 11 ms, and smaller areas are raised to 10.
    m_pause = qMax(10, getAreaAdjustWaitTime(request));
    if (!sendCurrent())
        endChain(false);
}
