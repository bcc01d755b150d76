/*
 * Shows a device's resolution, network ports, monitor readings and fibre ports in a pane whose
 * size follows its content. The tiles are created once by the constructor; later updates only
 * show, hide, relabel or restyle them. A device change stores the parameter objects, then initUI
 * picks the readings that are visible and updateUI fills in the values. The port and fibre updates
 * both end in setContentWidth, which derives the pane's size from the frames they have just
 * resized.
 */
#include "browseinfopreviewwidget.h"

#include "infopaneresources.h"
#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "toveldefs.h"

#include "capabilityproperty.h"
#include "devicecapability.h"
#include "elidingcontrols.h"
#include "uifont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Tovel {

namespace {

// The font macro has to expand to a string literal, because neighbouring literals are joined into
// one style sheet at compile time.
const char ValueStyle[] = "color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";";
const char AlarmStyle[] = "color:red;font-family: " UI_FONT_CSS_FAMILIES ";";
constexpr int PortCount = 16;
// Decimal 4359, the same number as ModelQS13X in the control tab.
constexpr int QS13X = 0x1107;

QString iconSheet(const QString &path)
{
    return QStringLiteral("QLabel{border-image:url(%1);}").arg(path);
}

// Setting a style sheet makes Qt parse it and polish the widget again even when the text is
// unchanged. Comparing first keeps repeated refreshes cheap.
void setSheet(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

// Passing the owner to the constructor installs the layout on it and hands over ownership, so
// callers may ignore the returned pointer.
QHBoxLayout *indicatorLayout(QWidget *owner, QLabel *icon, QLabel *text)
{
    auto *layout = new QHBoxLayout(owner);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(icon);
    // Narrow enough a gap that "port 16" and "fibre port 8" fit the 100 px tile.
    layout->addSpacing(6);
    layout->addWidget(text);
    return layout;
}

} // namespace

// ---------------------------------------------------------------------------

PortTypeListDispLay::PortTypeListDispLay(const ST_ComStatus &status, QWidget *parent)
    : QWidget(parent)
    , m_status(status)
{
    // The icon has to exist before initStyle runs, since that puts the style sheet on it straight
    // away.
    m_icon = new QLabel(this);
    m_icon->setFixedSize(m_iconSize, m_iconSize);
    m_text = new LabelEx(this);
    indicatorLayout(this, m_icon, m_text);
    initStyle();
}

PortTypeListDispLay::~PortTypeListDispLay()
{
    // Deleting a child removes it from its parent's child list, so the base destructor does not
    // delete these labels a second time.
    delete m_icon;
    delete m_text;
}

void PortTypeListDispLay::setPortText(const QString &text)
{
    m_text->setText(text);
}

QString PortTypeListDispLay::portText() const
{
    return m_text->text();
}

// The whole status is replaced, not merged, so a caller has to fill in the redundant flag as well
// as the state code.
void PortTypeListDispLay::setPortType(const ST_ComStatus &status)
{
    m_status = status;
    initStyle();
}

// The order of the tests matters. An unlisted code gives an empty path even with the redundant
// flag set, while for the four listed codes that flag outweighs the code. State 16 with the flag
// gives icon_backSucess.png, without it icon_hotbackPortDisEnable.png, and state 5 gives no image
// either way.
QString PortTypeListDispLay::imagePath(const ST_ComStatus &status)
{
    const int code = status.m_iPortState;
    if (code != 0 && code != 1 && code != 16 && code != 17)
        return QString();
    if (status.m_bRedundant)
        return QStringLiteral(":/resource/image/info/icon_backSucess.png");
    switch (code) {
    case 0:
        return QStringLiteral(":/resource/image/info/icon_portDisEnable.png");
    case 1:
        return QStringLiteral(":/resource/image/info/icon_port.png");
    case 16:
        return QStringLiteral(":/resource/image/info/icon_hotbackPortDisEnable.png");
    // Only 17 gets here, because the first test has already turned away the other unlisted codes.
    // A new code needs an entry in that test as well as a case of its own.
    default:
        return QStringLiteral(":/resource/image/info/icon_hotBackPort.png");
    }
}

void PortTypeListDispLay::initStyle()
{
    setSheet(m_icon, iconSheet(imagePath(m_status)));
}

OPTTypeListDisplay::OPTTypeListDisplay(enum_OPTStatus status, QWidget *parent)
    : QWidget(parent)
    , m_status(status)
{
    m_icon = new QLabel(this);
    m_icon->setFixedSize(m_iconSize, m_iconSize);
    m_text = new LabelEx(this);
    indicatorLayout(this, m_icon, m_text);
    initStyle();
}

OPTTypeListDisplay::~OPTTypeListDisplay()
{
    delete m_icon;
    delete m_text;
}

void OPTTypeListDisplay::setOPTText(const QString &text)
{
    m_text->setText(text);
}

QString OPTTypeListDisplay::getOPTText() const
{
    return m_text->text();
}

void OPTTypeListDisplay::setOPTType(const enum_OPTStatus &status)
{
    m_status = status;
    initStyle();
}

// Takes a plain integer, so a value outside the two handled states can be passed and yields an
// empty path, which leaves the tile without an image.
QString OPTTypeListDisplay::imagePath(int status)
{
    if (status == 0)
        return QStringLiteral(":/resource/image/info/icon_OPTDisEnable.png");
    if (status == 1)
        return QStringLiteral(":/resource/image/info/icon_OPT.png");
    return QString();
}

void OPTTypeListDisplay::initStyle()
{
    setSheet(m_icon, iconSheet(imagePath(m_status)));
}

// ---------------------------------------------------------------------------

BrowseInfoPreviewWidget::BrowseInfoPreviewWidget(QWidget *parent) : QFrame(parent)
{
    initInfoPaneResources();
    // The selector in the style sheet below uses this name to confine the background to the pane
    // itself. Renaming one without the other drops the background and text colour.
    setObjectName(QStringLiteral("BrowseInfoPreviewWidget"));
    setStyleSheet(QStringLiteral(
        "#BrowseInfoPreviewWidget{background:rgb(48,50,56);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    buildUI();
}

BrowseInfoPreviewWidget::~BrowseInfoPreviewWidget()
{
    // This runs before the base destructor deletes the frames that own the tiles, so the pointers
    // are still valid. Each deleted tile leaves its frame's child list, which prevents a second
    // delete.
    qDeleteAll(m_ports);
    m_ports.clear();
    qDeleteAll(m_opts);
    m_opts.clear();
}

void BrowseInfoPreviewWidget::buildUI()
{
    // The four parts are built first because the main layout takes in their rows and frames. The
    // size comes last, as it reads the finished tiles, both frames and the layout's minimum size.
    buildScreenUI();
    buildPortListUI();
    buildTempUI();
    buildOPTListUI();
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(25, 10, 0, 0);
    m_mainLayout->addSpacing(20);
    m_mainLayout->addLayout(m_screenRow);
    m_mainLayout->addSpacing(20);
    m_mainLayout->addWidget(m_portFrame);
    m_mainLayout->addSpacing(20);
    m_mainLayout->addLayout(m_monitorRow);
    m_mainLayout->addSpacing(20);
    m_mainLayout->addWidget(m_optFrame);
    m_mainLayout->addStretch();
    setContentWidth();
}

void BrowseInfoPreviewWidget::buildScreenUI()
{
    m_titleLabel = new QLabel(tr("屏幕"), this);
    m_titleLabel->setStyleSheet(QLatin1String(ValueStyle));
    m_resolutionLabel = new QLabel(this);
    m_resolutionLabel->setStyleSheet(QLatin1String(ValueStyle));
    // Created without a parent; the main layout takes ownership when the row is added to it in
    // buildUI.
    m_screenRow = new QHBoxLayout;
    m_screenRow->setSpacing(0);
    m_screenRow->setContentsMargins(0, 0, 0, 0);
    m_screenRow->addWidget(m_titleLabel);
    m_screenRow->addSpacing(15);
    m_screenRow->addWidget(m_resolutionLabel);
    m_screenRow->addStretch();
}

void BrowseInfoPreviewWidget::buildPortListUI()
{
    m_portFrame = new QFrame(this);
    m_portFrame->setFrameShape(QFrame::NoFrame);
    buildAllPort();
}

void BrowseInfoPreviewWidget::buildAllPort()
{
    auto *column = new QVBoxLayout(m_portFrame);
    column->setSpacing(20);
    column->setContentsMargins(0, 0, 0, 0);
    for (int row = 0; row < 2; ++row) {
        auto *rowLayout = new QHBoxLayout;
        rowLayout->setSpacing(40);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < 8; ++i) {
            // Numbers run from 1 across the rows, so the first tile of the second row is 1 * 8 + 0
            // + 1 = 9. Tiles are appended in the same order, which puts port n at index n - 1, and
            // updatePortList depends on that.
            const int number = row * 8 + i + 1;
            auto *port = new PortTypeListDispLay(ST_ComStatus(), m_portFrame);
            port->setPortNumber(number);
            port->setPortText(tr("网口") + QLatin1Char(' ') + QString::number(number));
            // The sizes worked out in updatePortList assume this tile size and the gaps of 40 and
            // 20, so they have to change together.
            port->setFixedSize(100, 30);
            rowLayout->addWidget(port);
            m_ports.append(port);
        }
        // The stretch takes up spare width, so the visible tiles stay together on the left.
        rowLayout->addStretch();
        column->addLayout(rowLayout);
    }
    // Room for the full grid: 8 tiles of 100 with 7 gaps of 40 make 1080, and 2 rows of 30 with
    // one gap of 20 make 80.
    m_portFrame->setFixedSize(1080, 80);
}

// Hands the two labels back through the pointer arguments, which must not be null. Both are
// children of the returned frame, so hiding the frame hides the whole reading.
QFrame *BrowseInfoPreviewWidget::monitorFrame(QLabel **icon, QLabel **value, const QString &image, int iconSize)
{
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    *icon = new QLabel(frame);
    (*icon)->setFixedSize(iconSize, iconSize);
    (*icon)->setStyleSheet(
        QStringLiteral("QLabel{border-image:url(%1);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}").arg(image));
    *value = new QLabel(frame);
    (*value)->setStyleSheet(QLatin1String(ValueStyle));
    auto *layout = new QHBoxLayout(frame);
    layout->setSpacing(15);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(*icon);
    layout->addWidget(*value);
    return frame;
}

void BrowseInfoPreviewWidget::buildTempUI()
{
    m_temFrame = monitorFrame(&m_temIcon, &m_temLabel, QStringLiteral(":/resource/image/info/icon_temNormal.png"),
                              m_temIconSize);
    m_volFrame = monitorFrame(&m_volIcon, &m_volLabel, QStringLiteral(":/resource/image/info/icon_ elecNormal.png"),
                              m_volIconSize);
    m_brightFrame = monitorFrame(&m_brightIcon, &m_brightLabel,
                                 QStringLiteral(":/resource/image/info/icon_brightness.png"), m_brightIconSize);
    m_monitorRow = new QHBoxLayout;
    m_monitorRow->setSpacing(40);
    m_monitorRow->setContentsMargins(0, 0, 0, 0);
    m_monitorRow->addWidget(m_temFrame);
    m_monitorRow->addWidget(m_volFrame);
    m_monitorRow->addWidget(m_brightFrame);
    m_monitorRow->addStretch();
}

void BrowseInfoPreviewWidget::buildOPTListUI()
{
    m_optFrame = new QFrame(this);
    m_optFrame->setFrameShape(QFrame::NoFrame);
    buildAllOPT();
}

void BrowseInfoPreviewWidget::buildAllOPT()
{
    auto *row = new QHBoxLayout(m_optFrame);
    row->setSpacing(40);
    row->setContentsMargins(0, 0, 0, 0);
    for (int k = 1; k <= m_optCount; ++k) {
        auto *opt = new OPTTypeListDisplay(OPTStatus_Off, m_optFrame);
        opt->setOPTNumber(k);
        opt->setOPTText(tr("光纤口") + QLatin1Char(' ') + QString::number(k));
        row->addWidget(opt);
        m_opts.append(opt);
    }
    // Each tile counts 100 plus a gap of 40, less the gap after the last one: 4 tiles would give 4
    // * 140 - 40 = 520.
    m_optFrame->setFixedSize(m_optCount * (100 + 40) - 40, 30);
}

// Without a selection or its parameter set, the stored pointers are cleared and the pane is
// disabled, but the last values stay on show. Otherwise the pointers have to be stored first,
// because both update steps return early without them. Visibility is settled before the values,
// since hidden frames do not count towards the monitor row's width when the pane is sized.
void BrowseInfoPreviewWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase *selection)
{
    DeviceSendCardParas *set = selection ? selection->m_pDeviceSendCardParas : nullptr;
    if (!set) {
        m_infoParas = nullptr;
        m_thresholdParas = nullptr;
        m_capability = nullptr;
        setEnabled(false);
        return;
    }
    setEnabled(true);
    m_infoParas = set->m_pInfoParas;
    m_thresholdParas = set->m_pThresholdParas;
    m_capability = set->m_pCapability;
    initUI();
    updateUI();
}

void BrowseInfoPreviewWidget::initUI()
{
    if (!m_capability)
        return;
    if (DEVICE_ISONLINE) {
        // The monitor and colour groups may be null, in which case the readings that depend on
        // them stay hidden.
        const MonitorProperty *monitor = m_capability->m_monitorProperty;
        m_temFrame->setVisible(monitor && monitor->Temperature);
        m_volFrame->setVisible(monitor && monitor->Voltage);
        m_brightFrame->setVisible(m_capability->m_color && m_capability->m_color->Brightness);
    } else {
        m_temFrame->hide();
        m_volFrame->hide();
        m_brightFrame->hide();
    }
}

void BrowseInfoPreviewWidget::updateUI()
{
    if (!m_infoParas || !m_capability)
        return;
    // An online device supplies its own reported resolution; otherwise the configured screen size
    // is shown.
    int width = 0;
    int height = 0;
    if (DEVICE_ISONLINE) {
        width = int(m_infoParas->getXResulution());
        height = int(m_infoParas->getYResulution());
    } else {
        width = int(SCREEN_WIDTH);
        height = int(SCREEN_HEIGHT);
    }
    m_resolutionLabel->setText(QString::number(width) + QLatin1Char('x') + QString::number(height));
    updatePortList();
    const MonitorProperty *monitor = m_capability->m_monitorProperty;
    // Format 'g' with 6 keeps at most six significant digits and drops trailing zeros, so 45.50
    // reads 45.5. With an upper limit of 60, a value of 60 keeps the normal colour and 60.1 turns
    // red.
    const auto showReading = [](QLabel *label, double value, double upper, double lower, const QString &unit) {
        label->setText(QString::number(value, 'g', 6) + unit);
        // A value on a limit is still inside it.
        setSheet(label, QLatin1String(value > upper || value < lower ? AlarmStyle : ValueStyle));
    };
    if (monitor && monitor->Temperature) {
        // Without threshold parameters the limits become plus and minus infinity, so no finite
        // reading is coloured as an alarm.
        showReading(m_temLabel, m_infoParas->getTem(),
                    m_thresholdParas ? m_thresholdParas->getTemperatureUpperLimit() : qInf(),
                    m_thresholdParas ? m_thresholdParas->getTemperatureLowerLimit() : -qInf(), QStringLiteral("℃"));
    }
    if (monitor && monitor->Voltage) {
        showReading(m_volLabel, m_infoParas->getVol(),
                    m_thresholdParas ? m_thresholdParas->getVoltageUpperLimit() : qInf(),
                    m_thresholdParas ? m_thresholdParas->getVoltageLowerLimit() : -qInf(), QStringLiteral("V"));
    }
    if (m_capability->m_color && m_capability->m_color->Brightness)
        m_brightLabel->setText(QString::number(m_infoParas->getFightness()));
    // Comes after the readings because it ends by sizing the pane, and that measures the monitor
    // row with its new texts.
    updateOPTListUI();
}

void BrowseInfoPreviewWidget::updatePortList()
{
    if (!m_infoParas || !m_capability || !m_capability->m_sendProperty) {
        // A frame of size zero clips its tiles, so they need not be hidden one by one.
        m_portFrame->setFixedSize(0, 0);
        setContentWidth();
        return;
    }
    const QMap<int, ST_ComStatus> states = m_infoParas->getInfoComParas();
    const int netPorts = m_capability->m_sendProperty->getNetCount();
    // Online, only ports that have a reported state are shown: 16 ports with 10 states give 10.
    // Offline, and for the QS13X model, the full port count is used. The bound then keeps the
    // count within the tiles that exist, so the index below cannot run past the list.
    int count = netPorts;
    if (DEVICE_ISONLINE && m_capability->ModelID != QS13X)
        count = qMin(netPorts, states.size());
    count = qBound(0, count, int(m_ports.size()));
    // Hiding all of them first removes tiles left over from a device with more ports.
    hideAllPort();
    for (int i = 0; i < count; ++i) {
        PortTypeListDispLay *port = m_ports.at(i);
        port->show();
        // States are keyed from 0 while captions count from 1, so key 0 belongs to port 1. A
        // missing key gets a default status.
        port->setPortType(states.value(i, ST_ComStatus()));
    }
    // Ten ports fill 8 columns and (10 + 7) / 8 = 2 rows, giving 1080 by 80; three give 380 by 30.
    // With no ports the formulas yield -40 and -20, which the lower bound of 0 catches.
    const int columns = qMin(count, 8);
    const int rows = (count + 7) / 8;
    m_portFrame->setFixedSize(qMax(0, columns * 140 - 40), qMax(0, rows * 50 - 20));
    setContentWidth();
}

void BrowseInfoPreviewWidget::updateOPTListUI()
{
    if (!m_infoParas || !m_capability || !m_capability->m_sendProperty) {
        m_optFrame->setFixedSize(0, 0);
        setContentWidth();
        return;
    }
    // The same count is used online and offline, limited to the tiles built. A fibre port without
    // a reported state is shown as off.
    const int fibres = qBound(0, m_capability->m_sendProperty->getFibreCount(), int(m_opts.size()));
    const QMap<int, enum_OPTStatus> states = m_infoParas->getLstOPTInfo();
    hideAllOPT();
    for (int i = 0; i < fibres; ++i) {
        OPTTypeListDisplay *opt = m_opts.at(i);
        opt->show();
        opt->setOPTType(states.value(i, OPTStatus_Off));
    }
    // Two fibre ports give 2 * 140 - 40 = 240. With none the width drops to 0 while the height
    // stays 30.
    m_optFrame->setFixedSize(qMax(0, fibres * 140 - 40), 30);
    setContentWidth();
}

void BrowseInfoPreviewWidget::setContentWidth()
{
    // An empty tile list means there is no grid to measure, so a fixed size is used.
    if (m_ports.isEmpty()) {
        setFixedSize(400, 210);
        return;
    }
    // A device without ports still shows its screen row and readings whole.
    int width = qMax(m_portFrame->width(), m_optFrame->width());
    for (QLayout *row : {static_cast<QLayout *>(m_screenRow), static_cast<QLayout *>(m_monitorRow)}) {
        if (row)
            width = qMax(width, row->sizeHint().width());
    }
    // The left margin takes 25 of these 50 and the other 25 stay free on the right: a full grid of
    // 1080 gives 1130.
    width += 50;
    // The 90 matches the top margin of 10 plus four gaps of 20. Offline, two port rows and a fibre
    // row come to 80 + 30 + 90 = 200. Online the monitor icons add their own height and the
    // constant is 110.
    int height = DEVICE_ISONLINE ? m_portFrame->height() + m_temIconSize + m_optFrame->height() + 110
                                 : m_portFrame->height() + m_optFrame->height() + 90;
    // Never less than its rows need: the screen row's line in a larger font.
    if (m_mainLayout)
        height = qMax(height, m_mainLayout->minimumSize().height());
    setFixedSize(width, height);
}

// The resolution and the readings hold no translated words, so only the title and the tile
// captions are set again.
void BrowseInfoPreviewWidget::updateLanguage()
{
    m_titleLabel->setText(tr("屏幕"));
    // Built from the kept numbers: a translation holding a blank must not
    // take the place of the number.
    for (PortTypeListDispLay *port : qAsConst(m_ports))
        port->setPortText(tr("网口") + QLatin1Char(' ') + QString::number(port->portNumber()));
    for (OPTTypeListDisplay *opt : qAsConst(m_opts))
        opt->setOPTText(tr("光纤口") + QLatin1Char(' ') + QString::number(opt->getOPTNumber()));
}

void BrowseInfoPreviewWidget::clearPortList()
{
    // Updates do not create the tiles again: with the list empty, updatePortList shows no ports
    // and setContentWidth falls back to its fixed size.
    qDeleteAll(m_ports);
    m_ports.clear();
}

void BrowseInfoPreviewWidget::hideAllPort()
{
    // The const view stops the loop from detaching a shared list. A hidden tile takes no space in
    // its row, so the ones shown later close up from the left.
    for (PortTypeListDispLay *port : qAsConst(m_ports))
        port->hide();
}

void BrowseInfoPreviewWidget::hideAllOPT()
{
    // Called before the fibre tiles in use are shown, so that a device with fewer fibre ports does
    // not keep tiles from the previous one.
    for (OPTTypeListDisplay *opt : qAsConst(m_opts))
        opt->hide();
}

} // namespace Tovel
