/*
 * Shows one device as a card with a header, a strip of port items and a role button, and lets the
 * user change how the device is backed up. The card is in one of five states: plain, spliced (the
 * first half of its ports backed by the second half), paired with another device, or single main
 * or single backup. Plain and spliced states rebuild the port strip, while pairing and single
 * roles restyle the items already there. Relations go through the shared netportTransportData
 * store, which the slots read to refuse a change that clashes with an existing relation. The
 * constructor builds the widgets once, header first, because the port items use the name set
 * there.
 */
#include "hotbackupdevicewidget.h"
#include "hotbackup/hotbackuplog.h"

#include "cabinetbutton.h"
#include "connectnetportpublic.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"
#include "devicesupport.h"
#include "netportitems.h"
#include "netporttransportdata.h"
#include "uifont.h"

#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace HotBackupPorts;

namespace {
const QString kDir = QStringLiteral(":/Resource/Image/graphicsBackup/");
constexpr int kModelWithoutOfflineEdit = 29442;

// switchLook() takes these values as an int, since this enum is local to the file.
enum SwitchLook { LookMaster, LookSlave, LookNeutral };

// Fills one style sheet with four pictures from kDir; %1 is the folder and is used four times. The
// Disabled rule comes last so that it wins over Hover at equal weight.
QString fourStates(const QString &normal, const QString &hover, const QString &pressed, const QString &disabled)
{
    return QStringLiteral("QToolButton{border-image:url(%1%2);}QToolButton:Hover{border-image:url(%1%3);}"
                          "QToolButton:Pressed{border-image:url(%1%4);}QToolButton:Disabled{border-image:url(%1%5);}")
        .arg(kDir, normal, hover, pressed, disabled);
}

// Returns null for a null device, a missing collection or a model without an entry, so callers
// must check the result.
DeviceCapability *capabilityOf(const DeviceBaseInfo *device)
{
    DeviceCapabilityCollection *collection = DeviceCapabilityCollection::getInstance();
    if (!device || !collection)
        return nullptr;
    return collection->getDeviceCapMap().value(device->getDevModelID(), nullptr);
}

// takeAt() hands over the layout item, and deleting that does not delete the widget in it. The
// port widgets are freed by clearLsPort().
void clearLayout(QHBoxLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0))
        delete item;
}
} // namespace

QColor HotBackupDeviceWidget::grey()
{
    return QColor(153, 153, 153);
}

QColor HotBackupDeviceWidget::green()
{
    return QColor(47, 195, 123);
}

QColor HotBackupDeviceWidget::red()
{
    return QColor(213, 95, 95);
}

// Both tables are indexed by PortImage, so their entries must keep the order of that enum. The
// last picture is the same for both connector kinds.
QString HotBackupDeviceWidget::image(PortImage which) const
{
    static const char *const plain[] = {"portonline.png", "portnormal.png", "backPortEnable.png",
                                        "netportBackupNormal.png", "offLinePort.png", "icon_backSucess.png",
                                        "dotted box2x.png"};
    static const char *const coaxial[] = {"portonline_s1.png", "portnormal_s1.png", "backPortEnable_s1.png",
                                          "netportBackupNormal_s1.png", "offLinePort_s1.png",
                                          "icon_backSucess_s1.png", "dotted box2x.png"};
    return kDir + QLatin1String(m_bSurpportCoaxial ? coaxial[which] : plain[which]);
}

HotBackupDeviceWidget::HotBackupDeviceWidget(DeviceBaseInfo *device, QWidget *parent)
    : QWidget(parent), m_pDeviceBaseInfo(device)
{
    HotBackup::initResources();
    // Must be set before buildUI(), which passes the flag to the port items and picks picture
    // names by it.
    if (device)
        m_bSurpportCoaxial = DeviceSupportControl::instance()->isSendcardSurpportCoaxial(device->getDevModelID());
    // The width holds the 494 wide frames and the 10 wide arrow, with 2 left over. The height is
    // 30 for the header, 1 for the line and 110 for the role button.
    setFixedSize(506, 141);
    setStyleSheet(QStringLiteral("QToolTip{background-color:rgb(54,56,63);color:rgb(226,226,226);font-family: " UI_FONT_CSS_FAMILIES ";"
                                 "border:1px solid rgb(30,30,34);}"));
    setAttribute(Qt::WA_TranslucentBackground);
    buildUI();
}

HotBackupDeviceWidget::~HotBackupDeviceWidget() = default;

QString HotBackupDeviceWidget::switchLook(int look) const
{
    switch (look) {
    case LookMaster:
        return fourStates(QStringLiteral("mainDevice_normal.png"), QStringLiteral("mainDevice_hover.png"),
                          QStringLiteral("mainDevice_normal.png"), QStringLiteral("mainDevice_disabled.png"));
    case LookSlave:
        return fourStates(QStringLiteral("backDevice_normal.png"), QStringLiteral("backDevice_hover.png"),
                          QStringLiteral("backDevice_normal.png"), QStringLiteral("backDevice_disabled.png"));
    // The neutral look uses its normal picture when disabled too, so the locked button of a paired
    // or spliced card does not change its look.
    default:
        return fourStates(QStringLiteral("normalDevice_normal.png"), QStringLiteral("normalDevice_hover.png"),
                          QStringLiteral("normalDevice_normal.png"), QStringLiteral("normalDevice_normal.png"));
    }
}

// Example: cancel on a coaxial card gives btn_signal_normal_s1.png, btn_signal_hover_s1.png and so
// on. The disabled state reuses the normal picture.
QString HotBackupDeviceWidget::spliceLook(bool cancel) const
{
    const QString base = cancel ? QStringLiteral("btn_signal") : QStringLiteral("btn_double");
    const QString suffix = m_bSurpportCoaxial ? QStringLiteral("_s1.png") : QStringLiteral(".png");
    return fourStates(base + QStringLiteral("_normal") + suffix, base + QStringLiteral("_hover") + suffix,
                      base + QStringLiteral("_pressed") + suffix, base + QStringLiteral("_normal") + suffix);
}

void HotBackupDeviceWidget::buildUI()
{
    auto *top = new QFrame(this);
    // Goes first: it sets m_strCom, which makePortItem() hands to the port items while the lower
    // frame is built.
    buildTopWidget(top);
    auto *bottom = new QFrame(this);
    buildbottomWidget(bottom);

    m_rightArrow = new CabinetButton(this, CabinetButton::PlainButton);
    m_rightArrow->setFixedSize(10, 14);
    m_rightArrow->setIsChangeMouseStyle(true);
    m_rightArrow->setStyleSheet(QStringLiteral(
        "QToolButton{border-image:url(:/Resource/Image/graphicsBackup/equipBackuparrow.png);border:1px solid red;}"));
    // Stays hidden until enterEvent() finds that the card may show it.
    m_rightArrow->hide();
    connect(m_rightArrow, &QToolButton::clicked, this, &HotBackupDeviceWidget::slot_rightArrowClicked);

    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(top);
    column->addWidget(bottom);
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(column);
    row->addWidget(m_rightArrow);
    row->addStretch();
}

void HotBackupDeviceWidget::buildTopWidget(QFrame *top)
{
    top->setFrameShape(QFrame::NoFrame);
    top->setFixedSize(494, 30);
    top->setStyleSheet(QStringLiteral("QFrame{background:rgb(61,66,70);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"
                                      "border-top-left-radius:5px;border-top-right-radius:5px;}"));
    m_onlineDot = new QLabel(top);
    m_onlineDot->setFixedSize(8, 8);
    m_nameLabel = new QLabel(top);
    if (m_pDeviceBaseInfo) {
        // Needs m_onlineDot, which is why the label is created above.
        setIsOnlineFlag(m_pDeviceBaseInfo->getDevOnlineState());
        const DeviceCapability *capability = capabilityOf(m_pDeviceBaseInfo);
        // Device ids count from 0 and are shown from 1, so id 0 ends in "-1". A model without a
        // capability leaves the middle part empty.
        setStrCom(QStringLiteral("%1-%2-%3")
                      .arg(m_pDeviceBaseInfo->getCommPortName(), capability ? capability->Name : QString())
                      .arg(int(m_pDeviceBaseInfo->getDeviceID()) + 1));
    } else {
        setIsOnlineFlag(0);
    }
    m_withScreenLabel = new QLabel(top);
    m_spliceBtn = new QToolButton(top);
    m_spliceBtn->setFixedSize(20, 20);
    m_spliceBtn->setStyleSheet(spliceLook(false));
    m_spliceBtn->setToolTip(tr("备份"));
    connect(m_spliceBtn, &QToolButton::clicked, this, &HotBackupDeviceWidget::slot_switchSpliceBtnClicked);
    auto *separator = new QLabel(top);
    separator->setFixedWidth(1);
    separator->setStyleSheet(QStringLiteral("background:rgb(51,51,51);"));
    m_deleteBtn = new QToolButton(top);
    m_deleteBtn->setFixedSize(16, 26);
    m_deleteBtn->setToolTip(tr("删除设备"));
    const QString image = QStringLiteral("border-image:url(:/Resource/Image/graphicsBackup/btn_deleteDevice_normal.png);");
    m_deleteBtn->setStyleSheet(QStringLiteral("QToolButton{%1background:rgb(61,66,70);}"
                                              "QToolButton:Hover{%1background:rgb(222,90,90);}"
                                              "QToolButton:Pressed{%1background:rgb(194,71,64);}"
                                              "QToolButton:Disabled{%1background:rgb(61,66,70);}")
                                   .arg(image));
    connect(m_deleteBtn, &QToolButton::clicked, this, &HotBackupDeviceWidget::slot_deleteDeviceBtnClicked);

    auto *row = new QHBoxLayout(top);
    row->setSpacing(0);
    row->setContentsMargins(10, 0, 0, 0);
    row->addWidget(m_onlineDot);
    row->addSpacing(10);
    row->addWidget(m_nameLabel);
    row->addSpacing(10);
    row->addWidget(m_withScreenLabel);
    row->addStretch();
    row->addWidget(m_spliceBtn);
    row->addSpacing(10);
    row->addWidget(separator);
    row->addWidget(m_deleteBtn);
}

void HotBackupDeviceWidget::buildbottomWidget(QFrame *bottom)
{
    bottom->setFrameShape(QFrame::NoFrame);
    bottom->setFixedWidth(494);
    bottom->setStyleSheet(QStringLiteral("QFrame{background:rgb(35,36,38);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"
                                         "border-bottom-left-radius:5px;border-bottom-right-radius:5px;}"));
    m_portStrip = new QFrame(bottom);
    m_portStrip->setFrameShape(QFrame::NoFrame);
    m_portLayout = new QHBoxLayout(m_portStrip);
    m_portLayout->setSpacing(0);
    m_portLayout->setContentsMargins(10, 0, 0, 0);
    // widgetNoBackUp() cannot be used yet, because it also touches the role button and the arrow,
    // which do not exist at this point.
    buildPlainPorts(false);

    auto *line = new QLabel(bottom);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:rgb(51,51,51);"));
    m_switchBtn = new QToolButton(bottom);
    m_switchBtn->setFixedSize(16, 110);
    m_switchBtn->setStyleSheet(switchLook(LookNeutral));
    m_switchBtn->setToolTip(tr("设为主设备"));
    const DeviceCapability *capability = capabilityOf(m_pDeviceBaseInfo);
    // A model known to lack stand-alone backup gets a disabled button without a tip. An unknown
    // model keeps the button enabled.
    if (capability && !capability->IsSupportBackupAlone) {
        m_switchBtn->setToolTip(QString());
        m_switchBtn->setEnabled(false);
    }
    connect(m_switchBtn, &QToolButton::clicked, this, &HotBackupDeviceWidget::slot_switchDeviceStateBtnClicked);
    auto *switchColumn = new QVBoxLayout;
    switchColumn->setSpacing(0);
    switchColumn->setContentsMargins(0, 0, 0, 0);
    switchColumn->addWidget(line);
    switchColumn->addWidget(m_switchBtn);

    auto *row = new QHBoxLayout(bottom);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_portStrip);
    row->addLayout(switchColumn);
}

// Callers create items in port order from 0, so the position in m_lsPort is the port index. The
// list is also what clearLsPort() uses to delete the items.
netportitems *HotBackupDeviceWidget::makePortItem(int index)
{
    Q_UNUSED(index)
    auto *item = new netportitems(m_bSurpportCoaxial, m_portStrip);
    if (m_pDeviceBaseInfo)
        item->setPortDevInfo(m_pDeviceBaseInfo->getCommPortName(), m_pDeviceBaseInfo->getDeviceID(), m_strCom);
    item->setFixedSize(32, 100);
    connect(item, &netportitems::signal_deleteLine, this, &HotBackupDeviceWidget::slot_deletLine);
    connect(item, &netportitems::signal_linkLine, this, &HotBackupDeviceWidget::slot_linktLine);
    m_portLayout->addWidget(item);
    m_lsPort.append(item);
    return item;
}

// Appends one item per port, so the strip must be empty beforehand; a 4-port card would otherwise
// show 8. A card without a device gets none. Port i is labelled i + 1 at both ends.
void HotBackupDeviceWidget::buildPlainPorts(bool resetStop)
{
    const int count = m_pDeviceBaseInfo ? m_pDeviceBaseInfo->getPortCount() : 0;
    for (int i = 0; i < count; ++i) {
        netportitems *item = makePortItem(i);
        if (resetStop)
            item->setIsStopBackup(false);
        item->setIsWithScreen(true);
        item->deletelinefromout();
        item->setNetPortItemsType(ClickTypeLine);
        item->setNetPortNum(QString::number(i + 1), grey(), QString::number(i + 1), grey());
        item->setNetPortString(kDir + QStringLiteral("portnormal.png"), image(DropPlace));
    }
}

// Detaches the layout items, then deletes the port widgets at once, not through deleteLater(). It
// must therefore not run while one of those items is still emitting a signal. The margins are left
// at 0; the widgetNoBackUp() and widgetHasBackUp() calls that follow set their own.
void HotBackupDeviceWidget::emptyPortStrip()
{
    clearLayout(m_portLayout);
    m_portLayout->setSpacing(0);
    m_portLayout->setContentsMargins(0, 0, 0, 0);
    clearLsPort();
}

void HotBackupDeviceWidget::clearLsPort()
{
    qDeleteAll(m_lsPort);
    m_lsPort.clear();
}

void HotBackupDeviceWidget::setStrCom(const QString &text)
{
    m_strCom = text;
    if (m_nameLabel)
        m_nameLabel->setText(text);
}

// Only 1 is drawn as online. isOfflineLocked() tests for 0, so any other value looks grey but does
// not lock the card.
void HotBackupDeviceWidget::setIsOnlineFlag(int flag)
{
    m_nIsOnlineFlag = flag;
    m_onlineDot->setStyleSheet(flag == 1 ? QStringLiteral("background:rgb(47,195,123);border-radius:2px;")
                                         : QStringLiteral("background:rgb(153,153,153);border-radius:2px;"));
}

// Compares the device, not the port number. Together with isOnBackup() it tells relations apart:
// both true means a link inside this device, one true means a link with another device. For device
// 0, 0:0 to 0:2 gives both, while 0:0 to 1:0 gives only the main side.
bool HotBackupDeviceWidget::isOnMain(const BackInfo &relation) const
{
    return m_pDeviceBaseInfo && relation.mstComName == m_pDeviceBaseInfo->getCommPortName()
           && relation.mstDevice == m_pDeviceBaseInfo->getDeviceID();
}

bool HotBackupDeviceWidget::isOnBackup(const BackInfo &relation) const
{
    return m_pDeviceBaseInfo && relation.slvComName == m_pDeviceBaseInfo->getCommPortName()
           && relation.slvDevice == m_pDeviceBaseInfo->getDeviceID();
}

// Takes a port index counted from 0 and uses the device without a check, so callers must have
// ruled out a null one.
QString HotBackupDeviceWidget::portKey(int port) const
{
    return HotBackup::screenPortKey(m_pDeviceBaseInfo->getCommPortName(), m_pDeviceBaseInfo->getDeviceID(), port);
}

// The splice and delete slots return early while this holds. It needs both flag 0 and this one
// model; other offline devices stay editable.
bool HotBackupDeviceWidget::isOfflineLocked() const
{
    return m_nIsOnlineFlag == 0 && m_pDeviceBaseInfo && m_pDeviceBaseInfo->getDevModelID() == kModelWithoutOfflineEdit;
}

// ---- roles ----

void HotBackupDeviceWidget::widgetNoBackUp(QHBoxLayout *layout)
{
    qCDebug(lcHotBackup) << "m_pDeviceBaseInfo:" << m_pDeviceBaseInfo << "-----------------";
    if (!layout || !m_pDeviceBaseInfo)
        return;
    // From here on the strip must already be empty, since new items are appended to it. The
    // callers run emptyPortStrip() first.
    layout->setContentsMargins(10, 0, 0, 0);
    m_spliceBtn->setStyleSheet(spliceLook(false));
    m_spliceBtn->setToolTip(tr("备份"));
    m_bIsBackUp = false;
    buildPlainPorts(true);
    updateNoBackPortState();
    m_spliceBtn->show();
    m_switchBtn->setStyleSheet(switchLook(LookNeutral));
    m_switchBtn->setToolTip(tr("设为主设备"));
    // Comes after the tip is set, because it clears the tip again if the button ends up disabled.
    setSwitchDeviceSateBtnEnabled(true);
    m_eSinglSetDeviceState = DevMSTypeNone;
    m_rightArrow->hide();
    m_lsBackInfo.clear();
}

// Brings the card back to the plain state, dropping its own relations and the partner device. It
// does nothing if the strip has not been built.
void HotBackupDeviceWidget::restorWidget()
{
    if (!m_portLayout)
        return;
    emptyPortStrip();
    m_lsBackInfo.clear();
    widgetNoBackUp(m_portLayout);
    m_pOtherDeviceBaseInfo = nullptr;
}

// Shows the given relations as a splice inside the device. An empty list is ignored, so this
// cannot be used to clear the card; restorWidget() does that.
void HotBackupDeviceWidget::setLsBackInfo(const QList<BackInfo> &relations)
{
    if (relations.isEmpty())
        return;
    // Has to be stored before widgetHasBackUp(), which draws the ports from this member and copies
    // it to the shared store.
    m_lsBackInfo = relations;
    emptyPortStrip();
    widgetHasBackUp(m_portLayout);
    m_bInnerBackup = true;
}

// Styles one port by the first relation that names it; later ones are not looked at. The port type
// becomes 1 for a main port, 2 for a backup port and 0 if no relation matches.
void HotBackupDeviceWidget::setupInnerItem(netportitems *item, int index, const QList<BackInfo> &relations)
{
    for (const BackInfo &relation : relations) {
        const bool main = isOnMain(relation) && relation.mstPort == index;
        const bool backup = isOnBackup(relation) && relation.slvPort == index;
        if (!main && !backup)
            continue;
        if (main && !backup) {
            // The label names the backup end, counted from 1. On device 0, a link from port 0 to
            // port 2 puts "1-3" on the main port.
            const QString x = QString::number(int(relation.slvDevice) + 1);
            const QString y = QString::number(int(relation.slvPort) + 1);
            const QString text = x + QLatin1Char('-') + y;
            item->setNetPortNum(QString::number(index + 1), grey(), text, grey());
            item->setNetPortString(kDir + QStringLiteral("portnormal.png"),
                                   kDir + QStringLiteral("netportBackupNormal.png"));
            item->getDownNetport()->setBackupTip(relation.slvComName, x, y);
            item->getDownNetport()->setDownNetPortID(text);
            item->setCurrentPortType(1);
            item->setIsStopBackup(true);
        } else if (backup && !main) {
            item->deletelinefromout();
            item->setNetPortString(image(DropPlace), image(DropPlace));
            item->setCurrentPortType(2);
            item->setIsStopBackup(true);
        }
        return;
    }
    item->deletelinefromout();
    item->setCurrentPortType(0);
}

// Draws the spliced state from m_lsBackInfo, which must be filled beforehand, into a strip that
// must be empty. It also publishes those relations to the shared store.
void HotBackupDeviceWidget::widgetHasBackUp(QHBoxLayout *layout)
{
    if (!layout || !m_pDeviceBaseInfo)
        return;
    layout->setContentsMargins(20, 0, 0, 0);
    m_spliceBtn->setStyleSheet(spliceLook(true));
    m_spliceBtn->setToolTip(tr("取消备份"));
    m_bIsBackUp = true;
    netportTransportData *store = netportTransportData::getInstance();
    // Read once before the loop, so it does not see what the loop adds. m_lsBackInfo must
    // therefore be free of duplicates itself.
    const QList<BackInfo> present = store->getNetPortBackUpList();
    for (const BackInfo &relation : m_lsBackInfo) {
        if (!HotBackup::containsRelation(present, relation))
            store->addDataToBackUpList(relation);
    }
    for (int i = 0; i < m_pDeviceBaseInfo->getPortCount(); ++i) {
        netportitems *item = makePortItem(i);
        item->setIsWithScreen(true);
        item->setNetPortItemsType(ClickTypeNone);
        item->setNetPortNum(QString::number(i + 1), grey(), QString(), grey());
        item->setNetPortString(kDir + QStringLiteral("portnormal.png"), image(DropPlace));
        setupInnerItem(item, i, m_lsBackInfo);
    }
    updateDeviceInnerBackPortState();
    m_switchBtn->setStyleSheet(switchLook(LookNeutral));
    setSwitchDeviceSateBtnEnabled(false);
    m_eSinglSetDeviceState = DevMSTypeNone;
    m_rightArrow->hide();
    // For a card with flag 0 the splice state is worked out from the store: each port of the first
    // half must be linked to its partner in the second. With 4 ports that takes 0 to 2 and 1 to 3;
    // with just one of them it is false. Fewer than 2 ports also give false.
    if (m_nIsOnlineFlag == 0) {
        const QList<BackInfo> list = store->getNetPortBackUpList();
        const int half = m_pDeviceBaseInfo->getPortCount() / 2;
        bool spliced = half > 0;
        for (int j = 0; j < half && spliced; ++j) {
            BackInfo wanted;
            wanted.mstComName = wanted.slvComName = m_pDeviceBaseInfo->getCommPortName();
            wanted.mstDevice = wanted.slvDevice = m_pDeviceBaseInfo->getDeviceID();
            wanted.mstPort = qint8(j);
            wanted.slvPort = qint8(j + half);
            spliced = HotBackup::containsRelation(list, wanted);
        }
        m_bSpliceState = spliced;
    }
}

// Puts the card into a pair with another device, isMaster telling which side this card is on. The
// splice and role buttons are taken away, as neither applies to a paired device.
void HotBackupDeviceWidget::setDeviceStateFlag(bool isMaster, DeviceBaseInfo *other)
{
    m_pOtherDeviceBaseInfo = other;
    m_bDeviceStateFlag = isMaster;
    m_bIsBackUp = true;
    m_switchBtn->setStyleSheet(switchLook(LookNeutral));
    // Main and backup are worked out from this card's side, so the cards of both devices would
    // build the same relations. If other is null, the look changes but no relation is added.
    DeviceBaseInfo *master = isMaster ? m_pDeviceBaseInfo : other;
    DeviceBaseInfo *slave = isMaster ? other : m_pDeviceBaseInfo;
    updatePortState(isMaster);
    m_spliceBtn->hide();
    setSwitchDeviceSateBtnEnabled(false);
    m_eSinglSetDeviceState = DevMSTypeNone;
    if (master && slave) {
        // Links equal port numbers, 0-0, 1-1 and so on, unlike a splice. The list is not cleared
        // first, and the check keeps a repeated call from adding relations twice.
        for (int i = 0; i < master->getPortCount(); ++i) {
            BackInfo relation;
            relation.mstComName = master->getCommPortName();
            relation.mstDevice = master->getDeviceID();
            relation.mstPort = qint8(i);
            relation.slvComName = slave->getCommPortName();
            relation.slvDevice = slave->getDeviceID();
            relation.slvPort = qint8(i);
            if (!HotBackup::containsRelation(m_lsBackInfo, relation))
                m_lsBackInfo.append(relation);
        }
    }
    // Makes setPortLinkState() treat the card as paired and not as spliced.
    m_bInnerBackup = false;
}

// Applies the look of a single role to the existing port items. It does not set
// m_eSinglSetDeviceState, so callers must do that themselves.
void HotBackupDeviceWidget::setDeviceSignal(bool isMaster)
{
    m_switchBtn->setStyleSheet(switchLook(isMaster ? LookMaster : LookSlave));
    m_switchBtn->setToolTip(isMaster ? tr("设为从设备") : tr("设为主设备"));
    updateSetSiglPortState(isMaster);
    m_spliceBtn->setVisible(isMaster);
    m_rightArrow->hide();
    // A single main still counts as not backed up, so it keeps the splice button and can show the
    // arrow. A single backup gets neither.
    m_bIsBackUp = !isMaster;
    m_lsBackInfo.clear();
}

void HotBackupDeviceWidget::setDeviceSinglSetState(enumDevMStypeReult state)
{
    m_eSinglSetDeviceState = state;
    if (state == DevMSTypeSlave)
        setDeviceSignal(false);
    else if (state == DevMSTypeMaster)
        setDeviceSignal(true);
    else
        restorWidget();
}

// Takes the role of this device from the map. An empty map, or one without the device, leaves the
// current role as it is.
void HotBackupDeviceWidget::setDevState(const DeviceRoleMap &states)
{
    m_mapDevState = states;
    if (states.isEmpty() || !m_pDeviceBaseInfo)
        return;
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        // Compares the devices themselves and not the pointers, so a key that is another object
        // for the same device still matches.
        if (it.key() && *it.key() == *m_pDeviceBaseInfo) {
            setDeviceSinglSetState(it.value());
            return;
        }
    }
}

// Each click moves the role one step: none to main, main to backup, backup to none.
void HotBackupDeviceWidget::slot_switchDeviceStateBtnClicked()
{
    if (!m_pDeviceBaseInfo)
        return;
    switch (m_eSinglSetDeviceState) {
    case DevMSTypeSlave:
        m_eSinglSetDeviceState = DevMSTypeNone;
        restorWidget();
        break;
    case DevMSTypeMaster:
        m_eSinglSetDeviceState = DevMSTypeSlave;
        setDeviceSignal(false);
        break;
    case DevMSTypeNone: {
        // A device already named in a stored relation, on either side, cannot take a single role,
        // so the click has no effect.
        const QList<BackInfo> list = netportTransportData::getInstance()->getNetPortBackUpList();
        for (const BackInfo &relation : list) {
            if (isOnMain(relation) || isOnBackup(relation))
                return;
        }
        m_eSinglSetDeviceState = DevMSTypeMaster;
        setDeviceSignal(true);
        break;
    }
    }
}

// Toggles the splice inside the device. All checks come before the strip is emptied, so a refused
// click leaves the card unchanged.
void HotBackupDeviceWidget::slot_switchSpliceBtnClicked()
{
    if (!m_pDeviceBaseInfo || isOfflineLocked())
        return;
    netportTransportData *store = netportTransportData::getInstance();
    const QList<BackInfo> list = store->getNetPortBackUpList();
    const QList<QString> withScreen = store->getWithsSreenList();
    bool innerSeen = false;
    for (const BackInfo &relation : list) {
        const bool main = isOnMain(relation);
        const bool backup = isOnBackup(relation);
        if ((main && !backup) || (backup && !main))
            return; // the device is paired with another device
        if (main && backup)
            innerSeen = true;
    }
    emptyPortStrip();
    m_lsBackInfo.clear();
    // Cancels the splice. Relations with other devices have led to a return above, so removing
    // those with this device as main takes out just its inner links.
    if (innerSeen || m_bSpliceState) {
        widgetNoBackUp(m_portLayout);
        QList<BackInfo> kept;
        for (const BackInfo &relation : list) {
            if (!isOnMain(relation))
                kept.append(relation);
        }
        store->setNetPortBackUpList(kept);
        m_bSpliceState = false;
        return;
    }
    const int count = m_pDeviceBaseInfo->getPortCount();
    if (count >= 2) {
        // With 4 ports the links are 0 to 2 and 1 to 3. With an odd count such as 5, half is 2 and
        // the last port stays without a partner.
        const int half = count / 2;
        for (int j = 0; j < half; ++j) {
            // The second-half port would become a backup, so one that already drives a screen is
            // left out along with its partner's link.
            if (withScreen.contains(portKey(j + half)))
                continue;
            BackInfo relation;
            relation.mstComName = relation.slvComName = m_pDeviceBaseInfo->getCommPortName();
            relation.mstDevice = relation.slvDevice = m_pDeviceBaseInfo->getDeviceID();
            relation.mstPort = qint8(j);
            relation.slvPort = qint8(j + half);
            if (!HotBackup::containsRelation(m_lsBackInfo, relation))
                m_lsBackInfo.append(relation);
        }
    }
    // Runs after the list is complete, because it sends m_lsBackInfo to the store.
    widgetHasBackUp(m_portLayout);
    m_bInnerBackup = true;
    // Set after widgetHasBackUp(), which may have worked out false on an offline card when a port
    // was left out. With true, the next click cancels the splice in that case too.
    m_bSpliceState = true;
}

// Only announces the request; taking the card away is left to the receiver of the signal. The
// pointer is null for a card without a device.
void HotBackupDeviceWidget::slot_deleteDeviceBtnClicked()
{
    if (isOfflineLocked())
        return;
    m_lsBackInfo.clear();
    emit signal_deleteDevice(m_pDeviceBaseInfo);
}

void HotBackupDeviceWidget::slot_rightArrowClicked()
{
    emit signal_rightArrowClicked();
}

// This is the Qt 5 signature; Qt 6 passes a QEnterEvent here. The arrow appears for plain and
// single main cards once m_bIsAddDeviceFinised is set, not for spliced, paired or single backup
// ones.
void HotBackupDeviceWidget::enterEvent(QEvent *event)
{
    m_rightArrow->setVisible(m_bIsAddDeviceFinised && !m_bIsBackUp);
    event->accept();
}

void HotBackupDeviceWidget::leaveEvent(QEvent *event)
{
    m_rightArrow->hide();
    event->accept();
}

// Asking to enable is not enough: the model must support stand-alone backup. Without a capability
// the button keeps the state it had.
void HotBackupDeviceWidget::setSwitchDeviceSateBtnEnabled(bool enable)
{
    if (enable) {
        if (const DeviceCapability *capability = capabilityOf(m_pDeviceBaseInfo))
            m_switchBtn->setEnabled(capability->IsSupportBackupAlone);
    } else {
        m_switchBtn->setEnabled(false);
    }
    // Callers set the tip before calling this, so that a disabled button ends up without one.
    if (!m_switchBtn->isEnabled())
        m_switchBtn->setToolTip(QString());
}

void HotBackupDeviceWidget::setSpilceBtnVisible(bool visible)
{
    m_spliceBtn->setVisible(visible);
}

void HotBackupDeviceWidget::setSpilceBtnState(bool on)
{
    // isVisibleTo() ignores whether the card itself is on screen yet, so the look is also updated
    // before the first show. A button hidden by a pair or a single backup role is skipped. This
    // changes the look only, not the backup flags.
    if (!m_spliceBtn->isVisibleTo(this))
        return;
    m_spliceBtn->setStyleSheet(spliceLook(on));
    m_spliceBtn->setToolTip(on ? tr("取消备份") : tr("备份"));
}

// The keys also go to the shared store, where the splice slot reads them. Ports of this card that
// drive a screen then lose their line.
void HotBackupDeviceWidget::setLsWithScreen(const QList<QString> &keys)
{
    m_lsWithScreen = keys;
    netportTransportData::getInstance()->setWithsSreenList(keys);
    if (!m_pDeviceBaseInfo)
        return;
    for (int port = 0; port < m_pDeviceBaseInfo->getPortCount(); ++port) {
        if (keys.contains(portKey(port))) {
            m_withScreenLabel->setText(tr("（已配屏）"));
            m_bIsWithScreen = true;
            break;
        }
    }
    // Walks a copy, so that the loop keeps its list if deleteLine() changes m_lsPort. The copy
    // does not keep the items alive.
    const QList<netportitems *> items = m_lsPort;
    for (netportitems *item : items) {
        // Port labels count from 1 and keys from 0, hence the minus one: label 3 is looked up as
        // port 2.
        const QString key = portKey(item->downNetportNum() - 1);
        for (const QString &entry : qAsConst(m_lsWithScreen)) {
            if (entry != key)
                continue;
            deleteLine(item, item->getDownNetport()->getDeletePortNum(), item->getUpNetport()->getCurrentPortID() - 1);
            item->deletelinefromout();
        }
    }
}

void HotBackupDeviceWidget::applySwitchTip()
{
    if (!m_switchBtn->isEnabled())
        m_switchBtn->setToolTip(QString());
    else
        m_switchBtn->setToolTip(m_eSinglSetDeviceState == DevMSTypeMaster ? tr("设为从设备") : tr("设为主设备"));
}

// Sets the translated texts again for the current state, as they are not renewed by themselves.
// The port items refresh their own tips.
void HotBackupDeviceWidget::updateLanguage()
{
    // m_bIsBackUp is also true for paired and single backup cards, so the cancel text needs
    // m_bInnerBackup as well.
    m_spliceBtn->setToolTip(m_bIsBackUp && m_bInnerBackup ? tr("取消备份") : tr("备份"));
    m_deleteBtn->setToolTip(tr("删除设备"));
    applySwitchTip();
    for (netportitems *item : qAsConst(m_lsPort))
        item->getDownNetport()->updateLanguage();
    if (!m_pDeviceBaseInfo)
        return;
    for (int port = 0; port < m_pDeviceBaseInfo->getPortCount(); ++port) {
        if (m_lsWithScreen.contains(portKey(port))) {
            m_withScreenLabel->setText(tr("（已配屏）"));
            m_bIsWithScreen = true;
        }
    }
}

// Stores the link states and redraws the ports in the way that fits the current role. An empty map
// is stored but redraws nothing.
void HotBackupDeviceWidget::setPortLinkState(const PortLinkStateMap &states)
{
    m_mapPortLinkState = states;
    if (states.isEmpty())
        return;
    // Single roles must be tested before the flags. A single backup also has m_bIsBackUp set, and
    // a single main has it cleared, so the flags alone would pick the redraw meant for a spliced,
    // paired or plain card.
    if (m_eSinglSetDeviceState == DevMSTypeSlave)
        updateSetSiglPortState(false);
    else if (m_eSinglSetDeviceState == DevMSTypeMaster)
        updateSetSiglPortState(true);
    else if (!m_bIsBackUp)
        updateNoBackPortState();
    else if (m_bInnerBackup)
        updateDeviceInnerBackPortState();
    else
        updatePortState(m_bDeviceStateFlag);
}
