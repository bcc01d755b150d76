/*
 * Builds the card of one device: a title bar above a row of output ports, port pairs or input
 * source buttons, with a role strip at the right. The constructor creates the frames; a build
 * method then empties the content frame, refills it and colours the result from the device's
 * status. Single-port rows share buildNoBackUpWidget, which branches on m_state; inner backup and
 * input sources have their own builders. Ports count from 1 on screen but from 0 in the relations.
 * Relation, partner and source records are borrowed, except the entries in m_ownSources, which the
 * widget deletes.
 */
#include "devicewidget.h"

#include "devicecapability.h"
#include "devxmlserialize.h"
#include "monitorconfig.h"
#include "monitorstorecontroller.h"
#include "portlinkwidgets.h"
#include "sendcardmodel.h"
#include "sourcetypedisplay.h"
#include "uifont.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Fills one stylesheet from picture names: the role mainDevice gives mainDevice_normal.png and
// mainDevice_hover.png in the deviceview folder. The pressed state reuses the normal picture. The
// disabled name is passed separately so that a role without such a picture can borrow another's.
QString roleStyle(const char *role, const char *disabledRole)
{
    const QString base = QStringLiteral(":/resource/image/deviceview/");
    return QStringLiteral("QToolButton{border-image:url(%1%2_normal.png);}"
                          "QToolButton:Hover{border-image:url(%1%2_hover.png);}"
                          "QToolButton:Pressed{border-image:url(%1%2_normal.png);}"
                          "QToolButton:Disabled{border-image:url(%1%3_disabled.png);}")
        .arg(base, QLatin1String(role), QLatin1String(disabledRole));
}

// The status entry of a port number counted from 1, or null past the list.
NetPortHotBackupStatus *statusOf(const QList<NetPortHotBackupStatus *> &list, int number)
{
    return number >= 1 && number <= list.size() ? list.at(number - 1) : nullptr;
}

// A missing entry is neither online nor offline, so callers that test for both leave that port as
// it was drawn before.
bool isOnline(const NetPortHotBackupStatus *status)
{
    return status && status->getResultType() == 1;
}

// Any result but 1 (0, 255 and unknown values) draws as not online.
bool isOffline(const NetPortHotBackupStatus *status)
{
    return status && status->getResultType() != 1;
}

// Both limits are included, and a count of 0 accepts nothing. Relation ports must be shifted to
// start at 1 before they are tested here.
bool portInRange(int number, int count)
{
    return number >= 1 && number <= count;
}

} // namespace

// Styles and pictures are prepared before the frames, because buildbottomWidget already reads
// m_normalDeviceStyle. Model 0 selects the plain picture set until a device is known. buildUI
// needs both frames and so comes last.
DeviceWidget::DeviceWidget(MonitorStoreController *controller, DeviceWidgetState state, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_state(state)
{
    m_masterDeviceStyle = roleStyle("mainDevice", "mainDevice");
    m_backupDeviceStyle = roleStyle("backDevice", "backDevice");
    // The resources hold no disabled picture of their own for other devices.
    m_normalDeviceStyle = roleStyle("normalDevice", "backDevice");
    updateDevicePortStyle(0);
    m_mapVideoSourceInfo = createSourceMap();
    init();
    buildTopWidget();
    buildbottomWidget();
    buildUI();
}

DeviceWidget::~DeviceWidget()
{
    clearShownSources();
}

// The frames inside are 494 wide, 12 less than the widget; buildInputSourceWidget keeps that
// difference when it widens the card.
void DeviceWidget::init()
{
    setFixedSize(506, 127);
    setStyleSheet(QStringLiteral("QToolTip{background-color:rgb(54,56,63);color:rgb(226,226,226);font-family: " UI_FONT_CSS_FAMILIES ";"
                                 "border:1px solid rgb(30,30,34);}"));
    setAttribute(Qt::WA_TranslucentBackground);
}

void DeviceWidget::buildTopWidget()
{
    m_topFrame = new QFrame(this);
    m_topFrame->setFrameShape(QFrame::NoFrame);
    m_topFrame->setFixedHeight(30);
    m_topFrame->setStyleSheet(QStringLiteral("QFrame{background:rgb(61,66,70);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";border-top-left-radius:5px;border-top-right-radius:5px;}"));
    m_stateDotLabel = new QLabel(m_topFrame);
    m_stateDotLabel->setFixedSize(8, 8);
    m_stateDotLabel->setStyleSheet(QStringLiteral("background:rgb(47,195,123);border-radius:2px;"));
    m_nameLabel = new QLabel(QStringLiteral("N/A"), m_topFrame);
    m_spareLabel = new QLabel(m_topFrame);
    auto *layout = new QHBoxLayout(m_topFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(10, 0, 0, 0);
    layout->addWidget(m_stateDotLabel);
    layout->addSpacing(10);
    layout->addWidget(m_nameLabel);
    layout->addSpacing(10);
    layout->addWidget(m_spareLabel);
    layout->addSpacing(0);
    layout->addStretch();
}

// m_contentFrame gets no layout here, as the build methods install a new one each time. The role
// button is disabled, so the Disabled rule of its stylesheet decides which picture shows.
void DeviceWidget::buildbottomWidget()
{
    m_bottomFrame = new QFrame(this);
    m_bottomFrame->setFrameShape(QFrame::NoFrame);
    m_bottomFrame->setStyleSheet(QStringLiteral("QFrame{background:rgb(35,36,38);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";border-bottom-left-radius:5px;border-bottom-right-radius:5px;}"));
    m_contentFrame = new QFrame(m_bottomFrame);
    m_contentFrame->setFrameShape(QFrame::NoFrame);
    m_roleButton = new QToolButton(m_bottomFrame);
    m_roleButton->setFixedSize(16, 111);
    m_roleButton->setStyleSheet(m_normalDeviceStyle);
    m_roleButton->setToolTip(QString());
    m_roleButton->setEnabled(false);
    auto *layout = new QHBoxLayout(m_bottomFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_contentFrame);
    layout->addWidget(m_roleButton);
}

void DeviceWidget::buildUI()
{
    m_topFrame->setFixedWidth(494);
    m_bottomFrame->setFixedWidth(494);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_topFrame);
    layout->addWidget(m_bottomFrame);
}

// The role button's tooltip is blank from construction until this runs.
void DeviceWidget::updateLanguage()
{
    m_roleButton->setToolTip(tr("设为主设备"));
}

// The title lasts until a build method calls setDeviceName, which writes to the same label.
void DeviceWidget::setStrCom(const QString &text)
{
    m_strCom = text;
    m_nameLabel->setText(text);
}

// The path depends on the model last passed to updateDevicePortStyle. An unknown value gives a
// null string.
QString DeviceWidget::portImage(int which) const
{
    switch (which) {
    case PortOnline:
        return m_portOnlineImage;
    case PortNormal:
        return m_portNormalImage;
    case BackupEnable:
        return m_backupPortEnableImage;
    case BackupNormal:
        return m_backupPortNormalImage;
    case PortOffline:
        return m_portOfflineImage;
    case BackupSuccess:
        return m_backupSuccessImage;
    default:
        return QString();
    }
}

// Switches the six picture paths together: model 29442 takes the files ending in _s1.png, other
// models the plain ones. Only the paths change, so widgets already drawn need a redraw to show the
// new set.
void DeviceWidget::updateDevicePortStyle(int modelId)
{
    const QString suffix = modelId == 29442 ? QStringLiteral("_s1.png") : QStringLiteral(".png");
    const QString base = QStringLiteral(":/resource/image/deviceview/");
    m_portOnlineImage = base + QStringLiteral("portonline") + suffix;
    m_portNormalImage = base + QStringLiteral("portnormal") + suffix;
    m_backupPortEnableImage = base + QStringLiteral("backPortEnable") + suffix;
    m_backupPortNormalImage = base + QStringLiteral("netportBackupNormal") + suffix;
    m_portOfflineImage = base + QStringLiteral("offLinePort") + suffix;
    m_backupSuccessImage = base + QStringLiteral("icon_backSucess") + suffix;
}

// Empties the content frame for the next build. The layout itself must go too, because
// QWidget::setLayout does not replace a layout that is still installed. Pointers held in
// m_portWidgets, m_portPairs or m_mapSourceDisplay no longer point to live widgets afterwards, so
// a builder clears the container it is about to fill.
void DeviceWidget::delteUI()
{
    QLayout *layout = m_contentFrame->layout();
    if (!layout)
        return;
    while (QLayoutItem *item = layout->takeAt(0)) {
        // Deleting a layout item does not delete its widget, so the widget is deleted first. An
        // item without a widget gives null, which delete accepts.
        delete item->widget();
        delete item;
    }
    delete layout;
}

// Ids count from 0 and are shown from 1: id 0 on COM3 reads as COM3, the device type and 1, joined
// by hyphens.
void DeviceWidget::setDeviceName(DeviceModelData *device)
{
    m_nameLabel->setText(device->getStrCommPortName() + QLatin1Char('-') + device->getDeviceType() + QLatin1Char('-')
                         + QString::number(device->getDeviceId() + 1));
}

// Redraws an existing port widget; number 1 is index 0 of m_portWidgets. Numbers outside the list
// are ignored, and the same picture is passed for both picture arguments.
void DeviceWidget::drawPort(int number, const QString &text, const QColor &colour, const QString &picture)
{
    if (number < 1 || number > m_portWidgets.size())
        return;
    connectNetPortPublic *port = m_portWidgets.at(number - 1);
    port->setNetPortNumTemp(QString(), QColor(), text, colour);
    port->setNetPortStringTemp(picture, picture);
}

// Builds the row of single ports and then colours it according to m_state. Ports start grey and
// stay so when the status list is empty or their entry is missing. For outer backup,
// m_partnerDevice and m_isMasterCard must be set beforehand, as buildDeviceouterBackUpWidget does.
void DeviceWidget::buildNoBackUpWidget(DeviceModelData *device)
{
    if (!device)
        return;
    // Read afresh at each build, so relations of an earlier device cannot remain; the list stays
    // empty when the store has no record for this port name.
    m_portRelations.clear();
    if (m_controller && m_controller->getSendCardModelData()) {
        const auto ports = m_controller->getSendCardModelData()->getMapModelSendCardPort();
        if (SendCardPortModelData *port = ports.value(device->getStrCommPortName()))
            m_portRelations = port->getListModelSendCardRedundancy();
    }
    setDeviceName(device);
    const QList<NetPortHotBackupStatus *> status = device->getLsNetPortRedundancyStatus();

    delteUI();
    m_portWidgets.clear();
    auto *layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(10, 0, 0, 0);
    for (int n = 1; n <= device->getNetportCount(); ++n) {
        auto *port = new connectNetPortPublic(m_contentFrame);
        port->setFixedSize(22, 45);
        port->setlabelGrouptype(false);
        port->settriangleInvisible(false);
        port->setNetPortNumTemp(QString(), QColor(), QString::number(n), m_greyColour);
        port->setNetPortStringTemp(m_portNormalImage, m_portNormalImage);
        layout->addWidget(port);
        m_portWidgets.append(port);
    }
    m_contentFrame->setLayout(layout);
    // The status drawing below takes its pictures from the members filled here, so the model's set
    // has to be chosen first.
    updateDevicePortStyle(device->getModelID());

    if (status.isEmpty())
        return;
    switch (m_state) {
    case StateDeviceBackup:
        if (device->getDeviceHotBackupType() == 1)
            updateSetSiglPortState(status, false);
        else if (device->getDeviceHotBackupType() == 0)
            updateSetSiglPortState(status, true);
        break;
    case StateOuterBackup:
        if (m_partnerDevice) {
            const QList<NetPortHotBackupStatus *> partner = m_partnerDevice->getLsNetPortRedundancyStatus();
            // The arguments go in the order master, slave, whichever of the two this card shows.
            if (m_isMasterCard)
                updateDeviceOuterPortState(status, partner);
            else
                updateDeviceOuterPortState(partner, status);
        }
        break;
    // The redundant flag plays no part without a backup; the result type alone decides between
    // grey and green.
    case StateNoBackup:
        for (int n = 1; n <= m_portWidgets.size(); ++n) {
            const NetPortHotBackupStatus *entry = statusOf(status, n);
            if (isOffline(entry))
                drawPort(n, QString::number(n), m_greyColour, m_portNormalImage);
            else if (isOnline(entry))
                drawPort(n, QString::number(n), m_greenColour, m_portOnlineImage);
        }
        break;
    default:
        break;
    }
}

// Sets the role strip, then leaves the port row to buildNoBackUpWidget. Type 0 is styled as master
// and type 1 as backup; another type leaves the strip as it was.
void DeviceWidget::buildDeviceSignalBackUpWidget(DeviceModelData *device)
{
    if (!device)
        return;
    if (device->getDeviceHotBackupType() == 0)
        m_roleButton->setStyleSheet(m_masterDeviceStyle);
    else if (device->getDeviceHotBackupType() == 1)
        m_roleButton->setStyleSheet(m_backupDeviceStyle);
    buildNoBackUpWidget(device);
}

// The redundant flag is tested first and wins over the result type: a port that is both redundant
// and online draws red on the master, and green with the success picture on the backup.
void DeviceWidget::updateSetSiglPortState(const QList<NetPortHotBackupStatus *> &status, bool master)
{
    for (int n = 1; n <= m_portWidgets.size(); ++n) {
        const NetPortHotBackupStatus *entry = statusOf(status, n);
        if (!entry)
            continue;
        const QString text = QString::number(n);
        if (entry->getIsRedundant()) {
            if (master)
                drawPort(n, text, m_redColour, m_portOfflineImage);
            else
                drawPort(n, text, m_greenColour, m_backupSuccessImage);
        } else if (isOffline(entry)) {
            drawPort(n, text, m_greyColour, master ? m_portNormalImage : m_backupPortNormalImage);
        } else if (isOnline(entry)) {
            drawPort(n, text, m_greenColour, master ? m_portOnlineImage : m_backupPortEnableImage);
        }
    }
}

// Both members are stored before the build because the outer backup branch of buildNoBackUpWidget
// reads them. With a null partner that branch draws nothing and the ports stay grey.
void DeviceWidget::buildDeviceouterBackUpWidget(DeviceModelData *device, DeviceModelData *partner, bool isMaster)
{
    m_partnerDevice = partner;
    m_isMasterCard = isMaster;
    buildNoBackUpWidget(device);
}

// Fills output so that index p - 1 holds the slave port for master port p. Related ports get their
// given partner, then the gaps take the unused numbers in list order. For ports 1 to 4 and the
// single relation 1 to 3, free is left with 1, 2, 4 and output becomes 3, 1, 2, 4. Zero marks a
// gap, which works because port numbers start at 1.
void DeviceWidget::getBkvalueBetweenDev(const QList<int> &ports, const QMap<int, int> &relations, QVector<int> &output)
{
    output = QVector<int>(ports.size(), 0);
    QList<int> free = ports;
    for (auto it = relations.cbegin(); it != relations.cend(); ++it) {
        free.removeOne(it.value());
        // A relation outside the card's ports has no position.
        if (it.key() >= 1 && it.key() <= output.size())
            output[it.key() - 1] = it.value();
    }
    int next = 0;
    for (int &entry : output) {
        if (entry == 0 && next < free.size())
            entry = free.at(next++);
    }
}

// Colours the one card this widget shows, master or slave, from the status of both. The master
// card labels position p with p itself, the slave card with the partner number worked out for p.
void DeviceWidget::updateDeviceOuterPortState(const QList<NetPortHotBackupStatus *> &master,
                                              const QList<NetPortHotBackupStatus *> &slave)
{
    const int count = m_portWidgets.size();
    QList<int> ports;
    for (int n = 1; n <= count; ++n)
        ports.append(n);
    QMap<int, int> relations;
    for (const BackInfoModelData *relation : qAsConst(m_portRelations)) {
        // Relations count ports from 0, hence the shift. One that falls outside the drawn ports is
        // dropped, and a later relation for the same master port replaces the earlier one in the
        // QMap.
        const int master = relation->getMstPort() + 1;
        const int slave = relation->getSlvPort() + 1;
        if (portInRange(master, count) && portInRange(slave, count))
            relations.insert(master, slave);
    }
    QVector<int> partners;
    getBkvalueBetweenDev(ports, relations, partners);
    if (partners.size() != count || count < 1)
        return;

    for (int p = 1; p <= count; ++p) {
        const NetPortHotBackupStatus *masterEntry = statusOf(master, p);
        const NetPortHotBackupStatus *slaveEntry = statusOf(slave, p);
        // The slave's entry is needed on both cards because the redundant flag is read from it.
        // The master card also needs its own entry for the result type.
        if (!slaveEntry || (m_isMasterCard && !masterEntry))
            continue;
        const bool redundant = slaveEntry->getIsRedundant();
        // On the slave card this chooses between the backup pictures and the plain ones; a
        // position whose number merely filled a gap gets the plain ones.
        const bool related = relations.contains(p);
        const NetPortHotBackupStatus *own = m_isMasterCard ? masterEntry : slaveEntry;
        if (m_isMasterCard) {
            const QString text = QString::number(p);
            if (redundant)
                drawPort(p, text, m_redColour, m_portOfflineImage);
            else if (isOffline(own))
                drawPort(p, text, m_greyColour, m_portNormalImage);
            else if (isOnline(own))
                drawPort(p, text, m_greenColour, m_portOnlineImage);
        } else {
            const int partner = partners.at(p - 1);
            // No free number left for this position: grey, without a number.
            if (partner == 0) {
                drawPort(p, QString(), m_greyColour, m_portNormalImage);
                continue;
            }
            const QString text = QString::number(partner);
            if (redundant)
                drawPort(p, text, m_greenColour, related ? m_backupSuccessImage : m_portNormalImage);
            else if (isOffline(own))
                drawPort(p, text, m_greyColour, related ? m_backupPortNormalImage : m_portNormalImage);
            else if (isOnline(own))
                drawPort(p, text, m_greenColour, related ? m_backupPortEnableImage : m_portOnlineImage);
        }
    }
}

// Puts the pair master to backup into pairing and joins up the ports that lose their partner
// through it. The four slots collect those old partners, looked up with each port as key and then
// as value. Starting from 1-3 and 2-4, the new pair 1-2 frees 3 and 4, so the result is 1-2 and
// 3-4. Zero marks an empty slot, so port numbers must start at 1.
void DeviceWidget::getmyltuMapOfNew(const int &master, const int &backup, QMultiMap<int, int> &pairing)
{
    int freed[4] = {0, 0, 0, 0};
    if (pairing.contains(master)) {
        freed[1] = pairing.value(master);
        pairing.remove(master);
    }
    if (pairing.contains(backup)) {
        freed[3] = pairing.value(backup);
        pairing.remove(backup);
    }
    const auto firstKeyOf = [&pairing](int value, int *key) {
        for (auto it = pairing.cbegin(); it != pairing.cend(); ++it) {
            if (it.value() == value) {
                *key = it.key();
                return true;
            }
        }
        return false;
    };
    // The search by value follows the removals by key, so an old pair of just these two ports is
    // already gone and fills one slot, not two.
    int key = 0;
    if (firstKeyOf(master, &key)) {
        freed[0] = key;
        pairing.remove(key);
    }
    if (firstKeyOf(backup, &key)) {
        freed[2] = key;
        pairing.remove(key);
    }
    // Sorting moves the zeros to the front and leaves the freed ports in the last two slots, the
    // smaller one as the key. Putting 1-4 into 1-3 and 2-4 gives 0, 0, 2, 3, so 2-3 is added.
    // Putting in 1-3 again frees only 3, which is the new backup itself; freed[2] is 0 and no
    // second pair arises.
    std::sort(std::begin(freed), std::end(freed));
    pairing.insert(master, backup);
    if (freed[2] != 0)
        pairing.insert(freed[2], freed[3]);
}

// Starts from a default pairing and works the relations of m_backInfoList into it one at a time,
// so a later relation can break up a pair made by an earlier one. The pairs are drawn grey first
// and coloured by status at the end.
void DeviceWidget::buildDeviceInnerBackUpWidget(DeviceModelData *device)
{
    if (!device)
        return;
    setDeviceName(device);
    const QList<NetPortHotBackupStatus *> status = device->getLsNetPortRedundancyStatus();
    delteUI();
    auto *layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(10, 0, 0, 0);
    m_portPairs.clear();
    m_portCount = device->getNetportCount();

    QMultiMap<int, int> pairing;
    if (m_portCount >= 2) {
        // With 8 ports the defaults are 1-5, 2-6, 3-7 and 4-8. An odd count leaves the last port
        // without a default pair.
        for (int k = 1; k <= m_portCount / 2; ++k)
            pairing.insert(k, k + m_portCount / 2);
    }
    for (const BackInfoModelData *relation : qAsConst(m_backInfoList)) {
        const int master = relation->getMstPort() + 1;
        const int slave = relation->getSlvPort() + 1;
        if (portInRange(master, m_portCount) && portInRange(slave, m_portCount))
            getmyltuMapOfNew(master, slave, pairing);
    }

    // uniqueKeys returns the keys in ascending order, so the pairs run from left to right by their
    // upper port number.
    const QList<int> keys = pairing.uniqueKeys();
    for (int k : keys) {
        // A key held twice gives two pairs, each showing the latest value.
        const int value = pairing.value(k);
        for (int i = 0; i < pairing.count(k); ++i) {
            auto *pair = new netportitems(m_contentFrame);
            pair->setIsWithScreen(true);
            pair->setNetPortNum(QString::number(k), m_greyColour, QString::number(value), m_greyColour);
            pair->setFixedSize(22, 100);
            pair->setNetPortString(m_portNormalImage, m_backupPortNormalImage);
            layout->addWidget(pair);
            m_portPairs.append(pair);
        }
    }
    m_contentFrame->setLayout(layout);

    for (netportitems *pair : qAsConst(m_portPairs)) {
        const int count = m_portCount;
        // A pair is backed by data if some relation has its upper port as master and a slave port
        // in range. The others only fill the row: they lose their link line and get the normal
        // picture at both ends.
        const bool real = std::any_of(m_backInfoList.cbegin(), m_backInfoList.cend(), [pair, count](const BackInfoModelData *r) {
            return r->getMstPort() + 1 == pair->upNetportNum() && portInRange(r->getSlvPort() + 1, count);
        });
        if (!real) {
            pair->deletelinefromout();
            pair->setNetPortString(m_portNormalImage, m_portNormalImage);
        }
    }
    // Has to precede the status drawing, which picks from the paths set here.
    updateDevicePortStyle(device->getModelID());
    updateDeviceInnerBackPortState(status);
}

// Recolours the pairs already built. A status list shorter than the number of pairs changes
// nothing, and a pair is skipped unless both its ports have an entry; it then keeps its grey look
// from the build.
void DeviceWidget::updateDeviceInnerBackPortState(const QList<NetPortHotBackupStatus *> &status)
{
    if (m_portPairs.isEmpty() || status.size() < m_portPairs.size())
        return;
    const auto result = [](const NetPortHotBackupStatus *entry) { return entry->getResultType() == 1 ? 1 : 0; };
    for (netportitems *pair : qAsConst(m_portPairs)) {
        const int u = pair->upNetportNum();
        const int d = pair->downNetportNum();
        const NetPortHotBackupStatus *upper = statusOf(status, u);
        const NetPortHotBackupStatus *lower = statusOf(status, d);
        if (!upper || !lower)
            continue;
        // One redundant port is enough for the whole pair: a linked pair turns red above and green
        // below, whatever the result types say.
        const bool redundant = upper->getIsRedundant() || lower->getIsRedundant();
        const bool linked = pair->isLinkLine();
        const QString up = QString::number(u);
        const QString down = QString::number(d);
        if (redundant) {
            if (linked) {
                pair->setNetPortNum(up, m_redColour, down, m_greenColour);
                pair->setNetPortString(m_portOfflineImage, m_backupSuccessImage);
            } else {
                pair->setNetPortNum(up, m_greyColour, down, m_greyColour);
                pair->setNetPortString(m_portNormalImage, m_backupPortNormalImage);
            }
            continue;
        }
        // Without redundancy each port is coloured by its own result. Upper online and lower not
        // gives green over grey. The link line affects the lower picture only, as the upper port
        // has no backup picture.
        const int ru = result(upper);
        const int rd = result(lower);
        const QColor upColour = ru == 1 ? m_greenColour : m_greyColour;
        const QColor downColour = rd == 1 ? m_greenColour : m_greyColour;
        const QString upPicture = ru == 1 ? m_portOnlineImage : m_portNormalImage;
        QString downPicture;
        if (rd == 1)
            downPicture = linked ? m_backupPortEnableImage : m_portOnlineImage;
        else
            downPicture = linked ? m_backupPortNormalImage : m_portNormalImage;
        pair->setNetPortNum(up, upColour, down, downColour);
        pair->setNetPortString(upPicture, downPicture);
    }
}

// Drops borrowed pointers and deletes nothing. Entries made by the widget remain in m_ownSources,
// from where clearShownSources deletes them.
void DeviceWidget::forgetStoreRecords()
{
    m_partnerDevice = nullptr;
    m_backInfoList.clear();
    m_portRelations.clear();
    m_listShownSource.clear();
}

// m_listShownSource can mix borrowed inputs with entries made by the widget, so it is emptied
// without deleting, and only the contents of m_ownSources are freed.
void DeviceWidget::clearShownSources()
{
    m_listShownSource.clear();
    qDeleteAll(m_ownSources);
    m_ownSources.clear();
}

// Collects the configured inputs of this device in m_listShownSource. For models 4355 and 4357 a
// dual DVI input is then replaced by entries for its single inputs, as many as the device
// description gives.
void DeviceWidget::getListSignalSourceTypeConfig(const QList<SignalSourceTypeConfig *> &inputs,
                                                 DeviceModelData *device)
{
    if (!device)
        return;
    clearShownSources();
    // Port name, id and model must all agree. The device's id is cut to 8 bits for the comparison,
    // so 257 compares as 1.
    const auto matches = [device](const SignalSourceTypeConfig *input) {
        return input && input->getStrCommPortName() == device->getStrCommPortName()
            && input->getDeviceID() == quint8(device->getDeviceId()) && input->getDevModelID() == device->getModelID();
    };
    for (SignalSourceTypeConfig *input : inputs) {
        if (matches(input))
            m_listShownSource.append(input);
    }
    const int model = device->getModelID();
    if (model != 4355 && model != 4357)
        return;

    // Reset first, so a model without a description does not keep the one found for an earlier
    // device. setSourceDVIfor4K relies on the result as well.
    m_pDeviceCapability = nullptr;
    const auto caps = DevXmlserialize::getInstance()->getDeviceCapMap();
    for (auto it = caps.cbegin(); it != caps.cend(); ++it) {
        if (it.key().modelId == model) {
            m_pDeviceCapability = it.value();
            break;
        }
    }
    SignalSourceTypeConfig *dual = nullptr;
    for (SignalSourceTypeConfig *input : inputs) {
        if (matches(input) && input->getVideoSourceType() == VideoSource_DualDVI) {
            dual = input;
            break;
        }
    }
    // Without a description there is no count: the configured input stays.
    if (!dual || !m_pDeviceCapability || !m_pDeviceCapability->m_dualDviInput)
        return;
    m_listShownSource.removeOne(dual);
    const int count = m_pDeviceCapability->m_dualDviInput->Number;
    for (int j = 0; j < count; ++j) {
        // With Number 2, the dual input gives way to two entries typed VideoSource_DualDVI + 1 and
        // + 2, placed after the other inputs. Each goes into both lists: one for display, the
        // other for deletion.
        auto *entry = new SignalSourceTypeConfig;
        entry->setStrCommPortName(dual->getStrCommPortName());
        entry->setDeviceID(dual->getDeviceID());
        entry->setDevModelID(dual->getDevModelID());
        entry->setSignalIndex(dual->getSignalIndex());
        entry->setVideoSourceType(VideoSource_DualDVI + 1 + j);
        m_listShownSource.append(entry);
        m_ownSources.append(entry);
    }
}

// Selects the inputs, makes one button for each known type and then applies the current signal
// state. m_mapSourceDisplay keys the buttons by source type, which is how the state methods find
// them.
void DeviceWidget::buildInputSourceWidget(DeviceModelData *device)
{
    if (!device)
        return;
    setDeviceName(device);
    QList<SignalSourceTypeConfig *> inputs;
    if (m_controller && m_controller->getMonitorConfigData()
        && m_controller->getMonitorConfigData()->getSignalSourceConfig())
        inputs = m_controller->getMonitorConfigData()->getSignalSourceConfig()->getListSourceTypeConfig();
    getListSignalSourceTypeConfig(inputs, device);

    delteUI();
    auto *layout = new QHBoxLayout;
    layout->setSpacing(20);
    layout->setContentsMargins(10, 0, 0, 0);
    m_mapSourceDisplay.clear();
    m_iSourceCount = m_listShownSource.size();
    const QSize buttonSize(60, 40);
    for (const SignalSourceTypeConfig *input : qAsConst(m_listShownSource)) {
        const enumVideoSource value = enumVideoSource(input->getVideoSourceType());
        const QStringList entry = m_mapVideoSourceInfo.value(value);
        // A type without display data gets no button, though m_iSourceCount still includes it in
        // the width.
        if (entry.isEmpty())
            continue;
        auto *button = new SourceTypeDisplay(entry.at(VideoSourceNormalImage), entry.at(VideoSourceHoverImage),
                                             entry.at(VideoSourceName), buttonSize, m_contentFrame);
        button->setFixedSize(buttonSize);
        layout->addWidget(button);
        m_mapSourceDisplay.insert(value, button);
    }
    m_contentFrame->setLayout(layout);

    // Each source takes 80 pixels and the edges take 32. Five sources need 432 and fit the
    // standard 506; six need 512, so the card becomes 512 wide and its frames 500.
    const int width = m_iSourceCount * (60 + 20) + 2 * 16;
    if (width > 506) {
        setFixedSize(width, 127);
        m_topFrame->setFixedWidth(width - 12);
        m_bottomFrame->setFixedWidth(width - 12);
    } else {
        // Restores the standard size, since an earlier build with more sources may have widened
        // the card.
        setFixedSize(506, 127);
        m_topFrame->setFixedWidth(494);
        m_bottomFrame->setFixedWidth(494);
    }

    SignalSourceModelData *source = device->getSignalSource();
    // Without a signal record the buttons keep the normal picture they were created with.
    if (!source)
        return;
    if (device->getModelID() == 4355 || device->getModelID() == 4357)
        setSourceDVIfor4K(source);
    else
        applySourceState(source->getVideoSource(), source->getStatusType());
}

// Changes the button of the given source and no other. State 0 takes the no-signal picture, 1 the
// signal, 2 the red and 3 the normal one; any other value passes empty paths. A source without
// display data or without a button is ignored.
void DeviceWidget::applySourceState(enumVideoSource source, int state)
{
    const QStringList entry = m_mapVideoSourceInfo.value(source);
    if (entry.isEmpty())
        return;
    QString image;
    QString hover;
    if (state >= 0 && state <= 3) {
        static const int imageOfState[] = {VideoSourceNoSignalImage, VideoSourceSignalImage, VideoSourceRedImage,
                                           VideoSourceNormalImage};
        image = entry.at(imageOfState[state]);
        hover = entry.at(VideoSourceHoverImage);
    }
    if (SourceTypeDisplay *button = m_mapSourceDisplay.value(source))
        button->setPath(image, hover);
}

// Spreads the state of a dual DVI source over the buttons of its single inputs; another source is
// handled by applySourceState as on other models. The input count comes from m_pDeviceCapability,
// so getListSignalSourceTypeConfig has to run first. A count below 1 changes nothing.
void DeviceWidget::setSourceDVIfor4K(SignalSourceModelData *source)
{
    if (!source)
        return;
    const enumVideoSource current = source->getVideoSource();
    if (current != VideoSource_DualDVI) {
        applySourceState(current, source->getStatusType());
        return;
    }
    const int count = m_pDeviceCapability && m_pDeviceCapability->m_dualDviInput
        ? m_pDeviceCapability->m_dualDviInput->Number
        : 0;
    if (count < 1)
        return;
    const quint8 flags = source->getIDviFlagFor4K();
    for (int i = 0; i < count; ++i) {
        // Must use the same numbering as the entries made in getListSignalSourceTypeConfig, or the
        // button lookup finds nothing.
        const enumVideoSource value = enumVideoSource(VideoSource_DualDVI + 1 + i);
        const QStringList entry = m_mapVideoSourceInfo.value(value);
        if (entry.isEmpty())
            break;
        // Input i is read from bit i + 2. With flags equal to 4, binary 100, input 0 has a signal
        // and input 1 has none.
        const bool signal = (flags >> (i + 2)) & 1;
        if (SourceTypeDisplay *button = m_mapSourceDisplay.value(value))
            button->setPath(entry.at(signal ? VideoSourceSignalImage : VideoSourceNoSignalImage),
                            entry.at(VideoSourceHoverImage));
    }
}
