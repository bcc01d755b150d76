/*
 * Shows one port with its number and picture and lets ports be paired by drag and drop. A press on
 * an upper widget starts the drag and records the widget in a shared static pointer; a lower
 * widget looks the source up there, checks it and stores the relation in the shared
 * netportTransportData instance. The source then marks itself as used once the drag has ended as a
 * move. Hover effects and drag checks read the same shared lists. Port numbers are 1-based in the
 * widgets and zero-based in the relations and screen keys.
 */
#include "connectnetportpublic.h"

#include "elidingcontrols.h"
#include "netporttransportdata.h"

#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace HotBackupPorts {

namespace {
const QString kImageDir = QStringLiteral(":/Resource/Image/graphicsBackup/");

QString borderImage(const QString &file)
{
    return QStringLiteral("border-image:url(%1%2);").arg(kImageDir, file);
}

QString numberStyle(const QColor &colour)
{
    return QStringLiteral("background:transparent;color:%1").arg(colour.name());
}

// Serves to give the drag its own format. A drop takes its port data from the source widget
// through dragRecord(), not from these bytes.
QByteArray encode(const connectNetPortPublic::DragRecord &record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(record.portNumber) << qint32(record.deviceIndex) << record.comName << record.deviceName;
    return bytes;
}
} // namespace

const char *const connectNetPortPublic::MimeType = "application/x-orvanta-netport";
// Set only while QDrag::exec() runs in mousePressEvent(), and null at other times.
connectNetPortPublic *connectNetPortPublic::s_dragSource = nullptr;

// Creates the parts for both roles; setlabelGrouptype() later hides those that the widget does not
// need. The texts 1 and 9 are just starting values.
connectNetPortPublic::connectNetPortPublic(bool coaxial, QWidget *parent) : QWidget(parent), m_coaxial(coaxial)
{
    setAcceptDrops(true);
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);

    m_upperLabel = new QLabel(QStringLiteral("1"), this);
    m_upperLabel->setStyleSheet(QStringLiteral("background:transparent;color:red;"));
    m_upperLabel->setFixedSize(32, 18);
    m_upperLabel->setAlignment(Qt::AlignCenter);
    m_upArrow = new QLabel(this);
    m_upArrow->setFixedSize(5, 4);
    m_upArrow->setStyleSheet(borderImage(QStringLiteral("portBackuparrowUp.png")));
    m_picture = new LabelEx(this);
    m_picture->setFixedSize(22, 18);
    m_picture->setStyleSheet(borderImage(coaxial ? QStringLiteral("portnormal_s1.png") : QStringLiteral("portnormal.png")));
    m_downArrow = new QLabel(this);
    m_downArrow->setFixedSize(5, 4);
    m_downArrow->setStyleSheet(borderImage(QStringLiteral("portBackuparrowDown.png")));
    m_lowerLabel = new QLabel(QStringLiteral("9"), this);
    m_lowerLabel->setStyleSheet(QStringLiteral("background:transparent;color:green;"));
    m_lowerLabel->setFixedSize(32, 18);
    m_lowerLabel->setAlignment(Qt::AlignCenter);

    m_layout->addWidget(m_upperLabel, 0, Qt::AlignHCenter);
    m_layout->addWidget(m_upArrow, 0, Qt::AlignHCenter);
    m_layout->addWidget(m_picture, 0, Qt::AlignHCenter);
    m_layout->addWidget(m_downArrow, 0, Qt::AlignHCenter);
    m_layout->addWidget(m_lowerLabel, 0, Qt::AlignHCenter);

    connect(m_picture, &LabelEx::signal_mouseclicked, this, &connectNetPortPublic::slot_NetPortmouseclicked);
    connect(m_picture, &LabelEx::signal_mouseenter, this, &connectNetPortPublic::slot_NetPortmouseenter);
    connect(m_picture, &LabelEx::signal_mouseleave, this, &connectNetPortPublic::slot_NetPortmouseleave);
}

// Chooses the role and leaves one number label visible. The stretch goes where the hidden label
// was, so the picture sits at the lower end for an upper widget's counterpart and keeps to its own
// number. Each call inserts another stretch, so call it once per widget.
void connectNetPortPublic::setlabelGrouptype(bool upper)
{
    m_upper = upper;
    m_upperLabel->setVisible(upper);
    m_lowerLabel->setVisible(!upper);
    if (upper)
        m_layout->insertStretch(m_layout->indexOf(m_lowerLabel));
    else
        m_layout->insertStretch(0);
    m_upArrow->hide();
    m_downArrow->hide();
}

// Callers pass the values for both roles, and the widget applies only the half that fits its own,
// so an upper and a lower widget can be given the same arguments.
void connectNetPortPublic::setNetPortNumTemp(const QString &upperText, const QColor &upperColour,
                                             const QString &lowerText, const QColor &lowerColour)
{
    if (m_upper) {
        m_upperLabel->setText(upperText);
        m_upperLabel->setStyleSheet(numberStyle(upperColour));
    } else {
        m_lowerLabel->setText(lowerText);
        m_lowerLabel->setStyleSheet(numberStyle(lowerColour));
    }
}

void connectNetPortPublic::setNetPortColorTemp(const QColor &upperColour, const QColor &lowerColour)
{
    if (m_upper)
        m_upperLabel->setStyleSheet(numberStyle(upperColour));
    else
        m_lowerLabel->setStyleSheet(numberStyle(lowerColour));
}

// Expects complete image paths, unlike borderImage(), which puts kImageDir in front of a file
// name.
void connectNetPortPublic::setNetPortStringTemp(const QString &upperImage, const QString &lowerImage)
{
    m_picture->setStyleSheet(QStringLiteral("border-image:url(%1)").arg(m_upper ? upperImage : lowerImage));
}

void connectNetPortPublic::setDownNetPortID(const QString &text)
{
    m_lowerLabel->setText(text);
}

void connectNetPortPublic::setDeleteDownPortNum(const QString &text)
{
    m_lowerLabel->setText(text);
}

QString connectNetPortPublic::getDeletePortNum() const
{
    return m_lowerLabel->text();
}

void connectNetPortPublic::setPortDevInfo(const QString &comName, const signed char &deviceIndex,
                                          const QString &deviceName)
{
    m_comName = comName;
    m_deviceIndex = deviceIndex;
    m_deviceName = deviceName;
}

QString connectNetPortPublic::pictureStyle() const
{
    return m_picture->styleSheet();
}

QString connectNetPortPublic::upperLabelText() const
{
    return m_upperLabel->text();
}

QString connectNetPortPublic::lowerLabelText() const
{
    return m_lowerLabel->text();
}

QString connectNetPortPublic::upperLabelStyle() const
{
    return m_upperLabel->styleSheet();
}

QString connectNetPortPublic::lowerLabelStyle() const
{
    return m_lowerLabel->styleSheet();
}

// The key holds a zero-based port, so port 3 is looked up as 2. setPortDevInfo() and
// setCurrentPortID() must have run first, or the lookup uses the defaults.
bool connectNetPortPublic::hasScreen() const
{
    return netportTransportData::getInstance()->getWithsSreenList().contains(
        HotBackup::screenPortKey(m_comName, m_deviceIndex, m_currentPortId - 1));
}

// True when this port already has a backup. The name, device and port must all match, since port
// numbers repeat from device to device.
bool connectNetPortPublic::isMasterOfRelation() const
{
    const QList<BackInfo> list = netportTransportData::getInstance()->getNetPortBackUpList();
    for (const BackInfo &relation : list) {
        if (relation.mstComName == m_comName && relation.mstDevice == m_deviceIndex
            && relation.mstPort == m_currentPortId - 1)
            return true;
    }
    return false;
}

// Uses the flags stored by the last mouse enter instead of searching the lists again, so enter and
// leave decide on the same basis unless dragging has been switched off in between.
bool connectNetPortPublic::mayHover() const
{
    return m_upper && m_canDrag && !m_stopBackup && !m_hasScreen && !m_isMaster;
}

// Refreshes the cached flags before mayHover() reads them. A port that already has a backup
// returns early, with no hover picture, arrow or signal.
void connectNetPortPublic::slot_NetPortmouseenter()
{
    m_hasScreen = hasScreen();
    m_isMaster = isMasterOfRelation();
    if (m_isMaster)
        return;
    if (mayHover()) {
        const QString style = m_picture->styleSheet();
        // The current picture is known only from its style text. The hover file names contain the
        // same stems, so a repeated enter still finds the right state, and m_wasOnline tells the
        // leave slot what to restore.
        if (style.contains(QLatin1String("portnormal"))) {
            m_picture->setStyleSheet(borderImage(QStringLiteral("portnormal_hover.png")));
            m_wasOnline = false;
        } else if (style.contains(QLatin1String("portonline"))) {
            m_picture->setStyleSheet(borderImage(QStringLiteral("portonline_hover.png")));
            m_wasOnline = true;
        }
    }
    // The arrow points towards the other half of the pair: down from an upper widget, up from a
    // lower one.
    if (m_arrows) {
        if (m_upper)
            m_downArrow->show();
        else
            m_upArrow->show();
    }
    emit signal_NetPortmouseenter();
}

void connectNetPortPublic::slot_NetPortmouseleave()
{
    if (mayHover())
        m_picture->setStyleSheet(borderImage(m_wasOnline ? QStringLiteral("portonline.png")
                                                         : QStringLiteral("portnormal.png")));
    m_upArrow->hide();
    m_downArrow->hide();
    emit signal_NetPortmouseleave();
}

// The port asked about would be the backup and this port the main one. The tests go from this
// exact port, through pairs on one device, to the roles of whole devices.
bool connectNetPortPublic::isNetPortCanSetBackup(const QString &comName, const signed char &deviceIndex,
                                                 const signed char &portNumber) const
{
    const QList<BackInfo> list = netportTransportData::getInstance()->getNetPortBackUpList();
    const int ownPort = m_currentPortId - 1;
    for (const BackInfo &relation : list) {
        // This port must be free in both roles: it may neither back up another port nor have a
        // backup already.
        if (relation.slvComName == m_comName && relation.slvDevice == m_deviceIndex && relation.slvPort == ownPort)
            return false;
        if (relation.mstComName == m_comName && relation.mstDevice == m_deviceIndex && relation.mstPort == ownPort)
            return false;
    }
    // On the same device the port just has to differ from this one: port 3 refuses 3 and takes 4.
    // The device rules below are not reached.
    if (comName == m_comName && deviceIndex == m_deviceIndex)
        return portNumber != m_currentPortId;
    // Only relations between two devices fix a device's role. If device 0 is backed up by device
    // 1, device 0 cannot supply a backup for device 2, and device 1 cannot receive one from device
    // 2.
    for (const BackInfo &relation : list) {
        const bool crossDevice = relation.mstComName != relation.slvComName || relation.mstDevice != relation.slvDevice;
        if (!crossDevice)
            continue;
        if (relation.mstComName == comName && relation.mstDevice == deviceIndex)
            return false;
        if (relation.slvComName == m_comName && relation.slvDevice == m_deviceIndex)
            return false;
    }
    return true;
}

// The port number is read from the upper label, so that label must hold a plain number; toInt()
// turns other text into 0.
connectNetPortPublic::DragRecord connectNetPortPublic::dragRecord() const
{
    DragRecord record;
    record.portNumber = m_upperLabel->text().toInt();
    record.deviceIndex = m_deviceIndex;
    record.comName = m_comName;
    record.deviceName = m_deviceName;
    return record;
}

// Searches the lists afresh rather than using the hover flags, which may be out of date by the
// time of the press.
bool connectNetPortPublic::canStartDrag() const
{
    if (m_stopBackup || !m_canDrag || !m_upper)
        return false;
    return !hasScreen() && !isMasterOfRelation();
}

// Only a lower widget takes a drop, and never from itself. The last test also keeps both ports
// under one com name, so pairs between devices are possible only within it.
bool connectNetPortPublic::acceptsDragFrom(const connectNetPortPublic *source) const
{
    if (!source || m_stopBackup || source == this || m_upper)
        return false;
    const DragRecord record = source->dragRecord();
    if (!isNetPortCanSetBackup(record.comName, record.deviceIndex, qint8(record.portNumber)))
        return false;
    return record.comName == m_comName;
}

// Makes this port the main one and the dragged port its backup. It checks only for null, so ask
// acceptsDragFrom() first. Dropping port 3 of device index 1 on port 5 of device index 0 shows 2-3
// and stores main device 0, port 4 and backup device 1, port 2.
void connectNetPortPublic::dropFrom(const connectNetPortPublic *source)
{
    if (!source)
        return;
    const DragRecord record = source->dragRecord();
    const QString text = QStringLiteral("%1-%2").arg(int(record.deviceIndex) + 1).arg(record.portNumber);
    if (m_upper)
        m_upperLabel->setText(text);
    else
        m_lowerLabel->setText(text);
    setBackupTip(record.comName, QString::number(int(record.deviceIndex) + 1), QString::number(record.portNumber));
    BackInfo relation;
    relation.mstComName = m_comName;
    relation.mstDevice = m_deviceIndex;
    relation.mstPort = qint8(m_currentPortId - 1);
    relation.slvComName = record.comName;
    relation.slvDevice = record.deviceIndex;
    relation.slvPort = qint8(record.portNumber - 1);
    // Handed over before the signals go out, so that receivers which read the shared list come
    // after the update.
    netportTransportData::getInstance()->addDataToBackUpList(relation);
    emit signal_SetNetportItemType(1);
    emit signal_NetPortmouseclicked();
}

void connectNetPortPublic::setBackupTip(const QString &comName, const QString &deviceId, const QString &portId)
{
    m_tipComName = comName;
    m_tipDeviceId = deviceId;
    m_tipPortId = portId;
    setToolTip(tr("Port Name: ") + comName + QLatin1Char('\n') + tr("Device ID: ") + deviceId + QLatin1Char('\n')
               + tr("BackUp PortID: ") + portId);
}

void connectNetPortPublic::updateLanguage()
{
    // A cleared tip stays cleared: the relation it named is gone.
    if (!toolTip().isEmpty() && !m_tipComName.isEmpty())
        setBackupTip(m_tipComName, m_tipDeviceId, m_tipPortId);
}

// Clearing m_canDrag blocks a second drag and also makes mayHover() false, so moving the mouse
// does not replace the dotted picture. setIsCanDrag(true) allows dragging again.
void connectNetPortPublic::dragMoved()
{
    setNetPortColorTemp(m_grey, m_grey);
    m_picture->setStyleSheet(borderImage(QStringLiteral("dotted box2x.png")));
    m_canDrag = false;
    emit signal_SetNetportItemType(2);
}

void connectNetPortPublic::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !canStartDrag()) {
        QWidget::mousePressEvent(event);
        return;
    }
    // setMimeData() passes ownership of the data to the drag, and Qt disposes of the drag object
    // after exec(), so neither is deleted here.
    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(MimeType), encode(dragRecord()));
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(QPixmap(QStringLiteral(":/Resource/Image/backup/netPortMove2x.png"))
                        .scaled(14, 16, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    drag->setHotSpot(QPoint(0, 0));
    setCursor(Qt::ArrowCursor);
    // exec() handles events until the drop, and this widget may be destroyed meanwhile. The
    // guarded pointer shows that, and resetting the static member touches no object data.
    QPointer<connectNetPortPublic> self(this);
    s_dragSource = this;
    const Qt::DropAction action = drag->exec(Qt::MoveAction);
    s_dragSource = nullptr;
    if (self && action == Qt::MoveAction)
        dragMoved();
}

connectNetPortPublic *connectNetPortPublic::sourceOf(const QMimeData *mime, QObject *eventSource)
{
    // Only a drag of a port of this program counts; other programs' drags
    // carry no port even when they copy the format.
    if (!mime || !mime->hasFormat(QString::fromLatin1(MimeType)) || !s_dragSource)
        return nullptr;
    // When the event names a source, it must be the very widget whose drag is running.
    if (eventSource && eventSource != s_dragSource)
        return nullptr;
    return s_dragSource;
}

void connectNetPortPublic::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptsDragFrom(sourceOf(event->mimeData(), event->source())))
        event->acceptProposedAction();
    else
        event->ignore();
}

// Needs no check of its own, as Qt sends move events only after dragEnterEvent() has accepted the
// drag.
void connectNetPortPublic::dragMoveEvent(QDragMoveEvent *event)
{
    event->acceptProposedAction();
}

void connectNetPortPublic::dropEvent(QDropEvent *event)
{
    connectNetPortPublic *source = sourceOf(event->mimeData(), event->source());
    event->setDropAction(Qt::MoveAction);
    event->accept();
    // The full check is repeated here because dropFrom() would store whatever relation it is
    // given.
    if (acceptsDragFrom(source))
        dropFrom(source);
}

} // namespace HotBackupPorts
