/*
 * Cuts a block of identical cabinets into a grid of sending cards and their output ports, then
 * creates one record per cabinet with its position, card, port and chain index. The wired
 * CreateScreen variants let cardGrid fill a list of DeviceLoadInfo and pass each entry to
 * createCabinetList, which walks the cells in the order visitOrder gives. cardGrid works on the
 * object's own copies of the capability records, so a wired build needs them to be present. It
 * leaves its reason for some refusals in m_refusal, which its next run clears. createFromParam
 * picks the variant and runs it on a temporary object.
 */
#include "cabinetlib/screenstructor.h"

#include "cabinetlib/cabinetlibdefs.h"
#include "cabinetlib/portcapacity.h"
#include "cabinetlib/screencreateparam.h"

#include "adapter/portcount.h"
#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"
#include "devicesupport.h"
#include "projectrecords.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcScreenStructor, "orvanta.cabinetlib.structor", QtInfoMsg)

namespace {

// a / b rounded up, for a >= 0 and b > 0.
int ceilDiv(int a, int b)
{
    // Adds the unit for the remainder after dividing, since a + b - 1 could overflow for a large
    // a. For example, 10 cabinets at 3 per card give 3 + 1 = 4 cards, and 9 give exactly 3.
    return a / b + (a % b ? 1 : 0);
}

// Device IDs are one signed byte.
constexpr int MaxCards = 127;

struct PatternWalk
{
    bool columnRuns;  // runs go down or up a column
    bool startRight;  // start in the right-most column
    bool startBottom; // start in the bottom row
};

PatternWalk walkOf(int pattern)
{
    // The patterns with column runs, 1, 3, 5 and 7, must be ones for which isRowPattern is false,
    // or cardGrid would cut its bands across the runs. Pattern 0 and values outside the table,
    // such as the -1 passed for a port without a matching card, go by rows from the top left.
    switch (pattern) {
    case 1: return {true, true, false};
    case 2: return {false, true, true};
    case 3: return {true, false, true};
    case 4: return {false, true, false};
    case 5: return {true, false, false};
    case 6: return {false, false, true};
    case 7: return {true, true, true};
    default: return {false, false, false};
    }
}

} // namespace

ScreenStructor::ScreenStructor(const QMap<int, DeviceCapability *> &capabilities)
{
    for (auto it = capabilities.cbegin(); it != capabilities.cend(); ++it) {
        const DeviceCapability *source = it.value();
        if (!source)
            continue;
        auto *copy = new DeviceCapability;
        if (source->m_sendProperty) {
            *copy = *source;
        } else {
            // The assignment needs every sub-record; a model without a
            // sending side only keeps its identity.
            copy->Name = source->Name;
            copy->ModelID = source->ModelID;
            // Frees any sending side the new record came with before the pointer is cleared. The
            // null then makes cardGrid refuse the model.
            delete copy->m_sendProperty;
            copy->m_sendProperty = nullptr;
        }
        m_capabilities.insert(it.key(), copy);
    }
}

ScreenStructor::~ScreenStructor()
{
    DeleteDeviceInfo();
}

void ScreenStructor::DeleteDeviceInfo()
{
    // The pointers are dropped right after the records are deleted, so the destructor can run this
    // again after an explicit call without deleting twice. From then on cardGrid finds no model
    // and refuses every wired build.
    qDeleteAll(m_capabilities);
    m_capabilities.clear();
}

bool ScreenStructor::isRowPattern(int pattern)
{
    return pattern == 0 || pattern == 2 || pattern == 4 || pattern == 6;
}

bool ScreenStructor::getLoadCabDeviceListForH(int modelId, int portType, const QSize &cabinetSize, int columns,
                                              int rows, QList<DeviceBaseInfo *> *devices,
                                              QList<DeviceLoadInfo> *loads, const QSize &maxLoad)
{
    return cardGrid(true, modelId, portType, cabinetSize, columns, rows, devices, loads, maxLoad);
}

bool ScreenStructor::getLoadCabDeviceListForV(int modelId, int portType, const QSize &cabinetSize, int columns,
                                              int rows, QList<DeviceBaseInfo *> *devices,
                                              QList<DeviceLoadInfo> *loads, const QSize &maxLoad)
{
    return cardGrid(false, modelId, portType, cabinetSize, columns, rows, devices, loads, maxLoad);
}

// Row bands and column bands are the same cut with the axes exchanged: "along"
// is the direction of a band (columns for row bands), "across" the direction
// in which the bands follow each other.
bool ScreenStructor::cardGrid(bool rowBands, int modelId, int portType, const QSize &cabinetSize, int columns,
                              int rows, QList<DeviceBaseInfo *> *devices, QList<DeviceLoadInfo> *loads,
                              const QSize &maxLoad)
{
    // Every return of false lies before the loop that creates cards, so a refused call adds
    // nothing to either list. Only the refusals with a text for the user fill m_refusal; an
    // unknown model or a null list gives false with an empty text.
    m_refusal.clear();
    const DeviceCapability *capability = m_capabilities.value(modelId);
    if (!capability || !capability->m_sendProperty || !devices || !loads)
        return false;
    const int portCount = PortCount::forBuilder(*capability);
    // Column bands need at least one port. Row bands go on without any: the cards are still
    // returned, but the loop below leaves before it adds a load for them.
    if (!rowBands && portCount <= 0)
        return false;
    const double capacity = PortCapacity::getPortMaxLoadingPixels(portType);

    const int cabAlong = rowBands ? cabinetSize.width() : cabinetSize.height();
    const int cabAcross = rowBands ? cabinetSize.height() : cabinetSize.width();
    const int loadAlong = rowBands ? maxLoad.width() : maxLoad.height();
    const int loadAcross = rowBands ? maxLoad.height() : maxLoad.width();
    const int countAlong = rowBands ? columns : rows;
    const int countAcross = rowBands ? rows : columns;
    // Sizes that would divide by zero are refused before any division.
    if (cabAlong <= 0 || cabAcross <= 0 || countAlong <= 0 || countAcross <= 0)
        return false;
    // Whole cabinets that fit a card's maximum load in each direction. A load 1920 wide holds 3
    // cabinets of 500; one 400 wide holds none and is refused before ceilDiv would divide by zero.
    const int alongPerCard = loadAlong / cabAlong;
    const int acrossPerCard = loadAcross / cabAcross;
    if (alongPerCard <= 0 || acrossPerCard <= 0) {
        qCWarning(lcScreenStructor) << "cabinet larger than the maximum load";
        m_refusal = QCoreApplication::translate("ScreenStructor",
                                                "箱体%1×%2大于设备的最大带载%3×%4，未生成屏体。请调大最大带载，或选用更小的箱体。")
                        .arg(cabinetSize.width())
                        .arg(cabinetSize.height())
                        .arg(maxLoad.width())
                        .arg(maxLoad.height());
        return false;
    }
    const int cardsAlong = ceilDiv(countAlong, alongPerCard);
    const int cardsAcross = ceilDiv(countAcross, acrossPerCard);
    // Whole cabinets that one port carries by pixel count. The product is formed in double because
    // two large int sides could overflow. With a capacity of 100000 pixels, a 200 x 200 cabinet
    // gives 2.5, cut to 2.
    const int perPort = int(capacity / (double(cabAlong) * double(cabAcross)));
    if (perPort <= 0) {
        qCWarning(lcScreenStructor) << "cabinet holds more pixels than one port carries";
        m_refusal = QCoreApplication::translate("ScreenStructor",
                                                "箱体%1×%2的像素超出一个输出口的带载，未生成屏体。请选用更小的箱体。")
                        .arg(cabinetSize.width())
                        .arg(cabinetSize.height());
        return false;
    }
    // IDs are handed out from 0, so 127 cards use 0 to 126, which the qint8 cast for setDeviceID
    // still holds.
    if (cardsAlong * cardsAcross > MaxCards) {
        qCWarning(lcScreenStructor) << "screen needs more sending cards than can be numbered";
        m_refusal = QCoreApplication::translate("ScreenStructor",
                                                "屏体需要%1台设备，最多只能编号%2台，未生成屏体。请减少箱体行列数，或调大最大带载。")
                        .arg(cardsAlong * cardsAcross)
                        .arg(MaxCards);
        return false;
    }

    // Even out the band length over the cards.
    const int q = countAlong / cardsAlong;
    // For 10 columns at 3 per card there are 4 cards and q is 2, so the band becomes ceilDiv(10,
    // 4) = 3 and the cards take 3, 3, 3 and 1. Rounding down to 2 would leave 2 columns without a
    // card.
    int bandLength = alongPerCard;
    if (alongPerCard > q)
        bandLength = q == 0 ? countAlong : ceilDiv(countAlong, cardsAlong);
    // A port takes whole bands if it can: 10 cabinets per port with bands of 4 make 2 bands, and
    // room for 2 cabinets stays unused. With 3 per port the result is 0, and piecesPerBand becomes
    // 2, for pieces of 3 and 1.
    const int bandsPerPort = perPort / bandLength;
    // A port that cannot carry one whole band carries a piece of one.
    const int piecesPerBand = bandsPerPort > 0 ? 1 : ceilDiv(bandLength, perPort);

    // Bands (rows or columns) per card: the same for every card.
    const int q2 = countAcross / cardsAcross;
    int perCard = q2 == 0 ? countAcross : q2;
    if (acrossPerCard <= q2)
        perCard = acrossPerCard;
    // Takes one more than the rounded-down share as long as the card's limit allows it. For 10
    // rows at no more than 4 per card, cardsAcross and q2 are both 3, so perCard becomes 4 and the
    // cards take 4, 4 and 2. Without the extra one, 3 times 3 would miss the last row.
    if (perCard < acrossPerCard)
        perCard += 1;

    for (int b = 0; b < cardsAcross; ++b) {
        for (int a = 0; a < cardsAlong; ++a) {
            const int firstAcross = perCard * b;
            const int left = countAcross - firstAcross;
            // The block needs so many port bands; those beyond the card's ports
            // stay unwired, so that no cabinet of the block goes missing.
            int needed = 0;
            if (left > 0) {
                needed = bandsPerPort > 0 ? qMin(ceilDiv(left, bandsPerPort), ceilDiv(perCard, bandsPerPort))
                                         : qMin(left, perCard) * piecesPerBand;
            }
            const int cardRow = rowBands ? b : a;
            const int cardColumn = rowBands ? a : b;
            const int cardColumns = rowBands ? cardsAlong : cardsAcross;
            // IDs run row by row over the grid whatever the band direction, while the cards are
            // created band by band. For column bands on a 2 x 2 grid the list therefore holds the
            // IDs 0, 2, 1, 3, so a card has to be found by its ID and not by its place in the
            // list.
            const int id = cardRow * cardColumns + cardColumn;
            auto *card = new DeviceBaseInfo;
            card->setDevModelID(modelId);
            card->setPortCount(quint8(portCount));
            card->setDeviceID(qint8(id));
            card->setCommPortName(QStringLiteral("A1"));

            const int firstAlong = a * bandLength;
            const int blockAlong = qMin(bandLength, countAlong - firstAlong);
            for (int p = 0; p < needed; ++p) {
                int offsetAlong = 0;
                int lengthAlong = blockAlong;
                int t = 0;
                int count = 0;
                if (bandsPerPort > 0) {
                    // The last port of a card takes the rest: with perCard 5 and 2 bands per port,
                    // the ports get 2, 2 and 1. Subtracting t from left cuts the count again where
                    // the screen ends inside the card's block.
                    t = p * bandsPerPort;
                    count = (p + 1) * bandsPerPort <= perCard ? qMin(bandsPerPort, left - t)
                                                              : qMin(perCard - t, left - t);
                } else {
                    t = p / piecesPerBand;
                    offsetAlong = (p % piecesPerBand) * perPort;
                    // The pieces are counted for the full band length, so on a shorter last card
                    // this can reach zero or less. With bands of 3, one cabinet per port and 1
                    // cabinet left, the lengths are 1, 0 and -1; createCabinetList builds nothing
                    // for the last two.
                    lengthAlong = qMin(perPort, blockAlong - offsetAlong);
                    count = 1;
                }
                DeviceLoadInfo load;
                load.deviceIndex = id;
                // A card without ports keeps no cabinets at all.
                if (p >= portCount && portCount <= 0)
                    break;
                load.wired = p < portCount;
                load.portIndex = load.wired ? p : -1;
                load.device = load.wired ? card : nullptr;
                const int alongPx = (firstAlong + offsetAlong) * cabAlong;
                const int acrossPx = (firstAcross + t) * cabAcross;
                if (rowBands) {
                    load.rows = count;
                    load.columns = lengthAlong;
                    load.left = alongPx;
                    load.top = acrossPx;
                } else {
                    load.rows = lengthAlong;
                    load.columns = count;
                    load.left = acrossPx;
                    load.top = alongPx;
                }
                loads->append(load);
            }
            devices->append(card);
        }
    }
    return true;
}

void ScreenStructor::createCabinetList(const CabinetData *cabinet, int rows, int columns, int port,
                                       bool setConnectIndex, int pattern, int originX, int originY,
                                       DeviceBaseInfo *device, QList<CabinetInfo *> *cabinets)
{
    if (!cabinet || !cabinets || rows <= 0 || columns <= 0 || qint64(rows) * columns <= 0)
        return;
    const int width = cabinet->getWidth();
    const int height = cabinet->getHeight();
    const QString configPath =
        CabinetLib::packageConfigPath(cabinet->getFilePath(), cabinet->getFactory(), cabinet->getCabinet(), width, height);
    // Starts again at 0 with each call, and a wired call covers one port, so the index is the
    // cabinet's place in that port's chain.
    quint16 index = 0;
    for (const QPoint &cell : visitOrder(pattern, rows, columns)) {
        const int col = cell.x();
        const int row = cell.y();
        auto *info = new CabinetInfo;
        info->setPositionX(double(originX) + double(width) * col);
        info->setPositionY(double(originY) + double(height) * row);
        info->setWidth(uint(width));
        info->setHeight(uint(height));
        info->setPortID(qint8(port));
        info->setFactory(cabinet->getFactory());
        info->setCabinetName(cabinet->getCabinet());
        info->setCabinetConfigPath(configPath);
        info->setCabinetweight(CabinetMeasure(cabinet->getCabinetweight()));
        info->setCabinetpower(CabinetPower(cabinet->getCabinetpower()));
        info->setCabinetPointspace(CabinetMeasure(cabinet->getCabinetPointspace()));
        info->setCabinetVoltage(cabinet->getCabinetVoltage());
        info->setCabinetHsize(CabinetMeasure(cabinet->getCabinetHsize()));
        info->setCabinetsize(CabinetMeasure(cabinet->getCabinetsize()));
        if (setConnectIndex)
            info->setUnConnectID(index++);
        if (device)
            info->setDeviceinfo(device);
        cabinets->append(info);
    }
}

QList<QPoint> ScreenStructor::visitOrder(int pattern, int rows, int columns)
{
    QList<QPoint> cells;
    if (rows <= 0 || columns <= 0)
        return cells;
    const PatternWalk walk = walkOf(pattern);
    const int runs = walk.columnRuns ? columns : rows;
    const int runLength = walk.columnRuns ? rows : columns;
    cells.reserve(runs * runLength);
    for (int r = 0; r < runs; ++r) {
        // Serpentine: every other run goes back.
        const bool runBack = (r % 2 == 1);
        for (int k = 0; k < runLength; ++k) {
            if (walk.columnRuns) {
                // The comparison flips the starting side on every second run. Pattern 1 on 2 x 2
                // cells starts at the top right with (1,0), (1,1), then turns and goes up with
                // (0,1), (0,0).
                const bool up = walk.startBottom != runBack;
                cells.append(QPoint(walk.startRight ? columns - 1 - r : r, up ? rows - 1 - k : k));
            } else {
                const bool leftwards = walk.startRight != runBack;
                cells.append(QPoint(leftwards ? columns - 1 - k : k, walk.startBottom ? rows - 1 - r : r));
            }
        }
    }
    return cells;
}

bool ScreenStructor::CreateScreen(const CabinetData *cabinet, int modelId, int portType, int columns, int rows,
                                  int pattern, QList<CabinetInfo *> *cabinets, QList<DeviceBaseInfo *> *devices,
                                  const QSize &maxLoad)
{
    if (!cabinets || !devices)
        return false;
    // Only the pointers are dropped here; records from an earlier build stay with the caller, who
    // has to free them.
    cabinets->clear();
    devices->clear();
    if (pattern == -1 || !cabinet)
        return false;
    QList<DeviceLoadInfo> loads;
    const QSize cabinetSize(cabinet->getWidth(), cabinet->getHeight());
    if (!cardGrid(isRowPattern(pattern), modelId, portType, cabinetSize, columns, rows, devices, &loads, maxLoad))
        return false;
    for (const DeviceLoadInfo &load : qAsConst(loads)) {
        qCDebug(lcScreenStructor) << "Screen:Port:  " << load.portIndex;
        createCabinetList(cabinet, load.rows, load.columns, load.portIndex, load.wired, load.wired ? pattern : 0,
                          load.left + Origin, load.top + Origin, load.device, cabinets);
    }
    return true;
}

bool ScreenStructor::CreateScreen(const CabinetData *cabinet, QList<DeviceBaseInfo *> givenDevices, int portType,
                                  int columns, int rows, int pattern, QList<CabinetInfo *> *cabinets,
                                  bool &tooFewCards, const QSize &maxLoad)
{
    if (!cabinets)
        return false;
    cabinets->clear();
    if (pattern == -1 || !cabinet)
        return false;
    const int modelId = givenDevices.isEmpty() || !givenDevices.first() ? 0 : givenDevices.first()->getDevModelID();
    QList<DeviceBaseInfo *> grid;
    QList<DeviceLoadInfo> loads;
    const QSize cabinetSize(cabinet->getWidth(), cabinet->getHeight());
    if (!cardGrid(isRowPattern(pattern), modelId, portType, cabinetSize, columns, rows, &grid, &loads, maxLoad)) {
        qDeleteAll(grid);
        return false;
    }
    if (grid.size() > givenDevices.size())
        tooFewCards = true;
    // The cards in grid serve only to lay out the loads, and load.device points to them. They are
    // deleted below, so the cabinets must get the given card found by its ID, not load.device.
    for (const DeviceLoadInfo &load : qAsConst(loads)) {
        if (!load.wired) {
            createCabinetList(cabinet, load.rows, load.columns, -1, false, 0, load.left + Origin, load.top + Origin,
                              nullptr, cabinets);
            continue;
        }
        DeviceBaseInfo *match = nullptr;
        for (DeviceBaseInfo *given : qAsConst(givenDevices)) {
            if (given && given->getDeviceID() == qint8(load.deviceIndex)) {
                match = given;
                break;
            }
        }
        // Without a matching card the cabinets still get their port and chain index, but no
        // device. Their pattern -1 has no entry of its own in walkOf and so runs by rows.
        createCabinetList(cabinet, load.rows, load.columns, load.portIndex, true, match ? pattern : -1,
                          load.left + Origin, load.top + Origin, match, cabinets);
    }
    qDeleteAll(grid);
    return true;
}

bool ScreenStructor::CreateScreen(const CabinetData *cabinet, int columns, int rows, QList<CabinetInfo *> *cabinets)
{
    createCabinetList(cabinet, rows, columns, -1, false, 0, Origin, Origin, nullptr, cabinets);
    return true;
}

bool ScreenStructor::createFromParam(const ScreenCreateParam &param, const QList<DeviceBaseInfo *> &onlineDevices,
                                     QList<CabinetInfo *> *cabinets, QList<DeviceBaseInfo *> *devices,
                                     bool *tooFewCards, QString *refusal)
{
    // These outputs are emptied before the first return, so a caller does not see the results of
    // an earlier build. tooFewCards is different: it is written only on the path with online
    // cards.
    if (refusal)
        refusal->clear();
    if (cabinets)
        cabinets->clear();
    if (devices)
        devices->clear();
    if (param.cabinets.isEmpty() || !param.cabinets.first())
        return false;
    const CabinetData *cabinet = param.cabinets.first();
    const DeviceCapabilityCollection *collection = DeviceCapabilityCollection::getInstance();
    ScreenStructor structor(collection ? collection->getDeviceCapMap() : QMap<int, DeviceCapability *>());
    const QSize maxLoad(param.maxLoadWidth, param.maxLoadHeight);
    if (param.lineConnectType == -1)
        return structor.CreateScreen(cabinet, param.columns, param.rows, cabinets);
    // The online cards stay the caller's, so devices remains empty on this path. They are reckoned
    // with the Ethernet capacity whatever their model; the coaxial check further down applies to
    // new cards only.
    if (param.useOnlineDevices) {
        bool tooFew = false;
        const bool ok = structor.CreateScreen(cabinet, onlineDevices, PortCapacity::Ethernet, param.columns,
                                              param.rows, param.lineConnectType, cabinets, tooFew, maxLoad);
        if (tooFewCards)
            *tooFewCards = tooFew;
        if (refusal)
            *refusal = structor.refusal();
        return ok;
    }
    const bool coaxial = DeviceSupportControl::instance()->isSendcardSurpportCoaxial(param.deviceModelId);
    const bool ok =
        structor.CreateScreen(cabinet, param.deviceModelId, coaxial ? PortCapacity::Coaxial : PortCapacity::Ethernet,
                              param.columns, param.rows, param.lineConnectType, cabinets, devices, maxLoad);
    if (refusal)
        *refusal = structor.refusal();
    return ok;
}
