/*
 * Builds a device panel from two cooperating widgets. The inner list turns the controller's send
 * card model into one row of buttons per port, and the outer panel swaps that list for the diagram
 * of one device and back. A click goes from a device button to the list's slot, which forwards the
 * button's device to a queued slot of the panel. initData tears the rows down and rebuilds them,
 * while updateData keeps the buttons and gives them current devices and styles. The panel
 * remembers its view in m_detailMode, so expanding it after a shrink brings the same view back.
 */
#include "devicemonitorwidget.h"

#include "buttonwithline.h"
#include "controlsutil.h"
#include "devicesourceandportinfowidget.h"
#include "elidingcontrols.h"
#include "monitorstorecontroller.h"
#include "paintpushbutton.h"
#include "readfiletostring.h"
#include "sendcardmodel.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString StylePath = QStringLiteral(":/resource/style/monitorviewstyle.css");
const QColor ActiveBackground(48, 50, 56);
const QColor IdleBackground(36, 36, 43);
const QColor ActiveText(230, 112, 7);
const QColor IdleText(230, 230, 230);

// The newline keeps port and number apart: without it, port "COM1" with device 12 and port "COM11"
// with device 2 would both give "COM112".
QString deviceKey(const QString &port, int device)
{
    return port + QLatin1Char('\n') + QString::number(device);
}

} // namespace

// ---- the list

DeviceMonitorInfoWidget::DeviceMonitorInfoWidget(MonitorStoreController *controller, QWidget *parent)
    : QFrame(parent), m_controller(controller), m_style(readStyleSheet(StylePath))
{
    // The style sheet text is already loaded by the initializer list; the device rows are not made
    // here but in initData.
    buildUI();
}

DeviceMonitorInfoWidget::~DeviceMonitorInfoWidget()
{
    // The buttons are children; only the lists are released here.
    m_allButtons.clear();
    m_deviceButtons.clear();
}

void DeviceMonitorInfoWidget::buildUI()
{
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("PCLabel"));
    m_picture->setFixedSize(160, 140);
    m_connectorLine = new QLabel(this);
    m_connectorLine->setObjectName(QStringLiteral("DeviceMonitorInfoLeftLabel"));
    m_connectorLine->setFixedSize(37, 7);
    m_busLine = new QLabel(this);
    m_busLine->setObjectName(QStringLiteral("DeviceMonitorInfoRightLabel"));
    m_busLine->setFixedSize(1, 120);
    m_rowsFrame = new QFrame(this);
    m_rowsFrame->setFixedSize(400, 140);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    // These margins and the picture spacing come from the same members that calContentHeight adds
    // up, so the layout and the fixed size stay in step.
    layout->setContentsMargins(m_leftMargin, 0, 0, m_bottomMargin);
    layout->addStretch();
    layout->addWidget(m_picture, 0, Qt::AlignVCenter);
    layout->addSpacing(m_pictureSpacing);
    auto *connector = new QVBoxLayout;
    connector->setContentsMargins(0, 1, 0, 0);
    connector->addWidget(m_connectorLine, 0, Qt::AlignVCenter);
    layout->addLayout(connector);
    layout->addWidget(m_busLine, 0, Qt::AlignVCenter);
    layout->addWidget(m_rowsFrame, 0, Qt::AlignVCenter);
    layout->addStretch();
    // Needs the fixed sizes set above. The two lines are hidden only afterwards, and their widths
    // count in the sum either way.
    calContentHeight();
    m_connectorLine->hide();
    m_busLine->hide();
}

// Fixes the widget's size from its parts, as the scroll area around it does not resize it. With
// the initial 400 x 140 rows frame this gives 40 + 160 + 20 + 37 + 1 + 400 = 658 wide and 10 + 140
// = 150 high. Call it again after each change of the rows frame's size.
void DeviceMonitorInfoWidget::calContentHeight()
{
    setFixedWidth(m_leftMargin + m_picture->width() + m_pictureSpacing + m_connectorLine->width() + m_busLine->width()
                  + m_rowsFrame->width());
    setFixedHeight(m_bottomMargin + std::max(m_picture->height(), m_rowsFrame->height()));
}

// States 1 to 3 share one warning look and differ only in their tool tip. Any other nonzero value
// gives an empty string, for which styleDevice sets no class.
QString DeviceMonitorInfoWidget::statusClass(int status)
{
    switch (status) {
    case 0:
        return QStringLiteral("DeviceNormalStatus");
    case 1:
    case 2:
    case 3:
        return QStringLiteral("DeviceWarning");
    default:
        return QString();
    }
}

// State 1 reports that redundancy is in effect, 3 that the source has no signal, and 2 carries
// both messages. Every tool tip ends with the hint to click for details.
QString DeviceMonitorInfoWidget::statusToolTip(int status)
{
    QString message;
    if (status == 1)
        message = tr("冗余生效") + QLatin1Char('\n');
    else if (status == 3)
        message = tr("信号源无信号") + QLatin1Char('\n');
    else if (status == 2)
        message = tr("冗余生效") + QStringLiteral("\n\n") + tr("信号源无信号") + QLatin1Char('\n');
    if (message.isEmpty())
        return tr("单击查看详情");
    // The message already ends in a newline, so this second one leaves a blank line before the
    // hint.
    return message + QLatin1Char('\n') + tr("单击查看详情");
}

// Shared by initData and updateData, so a new button and a refreshed one follow the same rules.
void DeviceMonitorInfoWidget::styleDevice(ButtonWithLine *button, int status)
{
    QToolButton *tool = button->toolButton();
    const QString cls = statusClass(status);
    if (!cls.isEmpty())
        tool->setProperty("class", cls);
    tool->setToolTip(statusToolTip(status));
    // Applied after the class property: selectors that test a property are not re-evaluated when
    // it changes, but setting the sheet again makes the button take its new look.
    tool->setStyleSheet(m_style);
}

// Rebuilds all rows from the model. Without a controller or model data it returns before deleteUI,
// so the rows already shown stay.
void DeviceMonitorInfoWidget::initData()
{
    if (!m_controller || !m_controller->getSendCardModelData())
        return;
    // A QMap iterates in key order, so the rows are sorted by port name as text: "COM10" comes
    // before "COM2".
    const QMap<QString, SendCardPortModelData *> ports = m_controller->getSendCardModelData()->getMapModelSendCardPort();
    deleteUI();
    if (ports.isEmpty()) {
        // Nothing read: no line of the devices before stays beside the picture.
        m_connectorLine->hide();
        m_busLine->hide();
        m_rowsFrame->setFixedSize(400, 140);
        calContentHeight();
        return;
    }

    m_connectorLine->show();
    m_busLine->show();
    // The loop below reads the frame's height back and adds to it, so it has to start from zero.
    m_rowsFrame->setFixedSize(0, 0);
    m_allButtons.clear();
    m_column = new QVBoxLayout;
    m_column->setSpacing(20);
    m_column->setContentsMargins(0, 0, 0, 0);
    int maxWidth = 0;
    for (auto it = ports.cbegin(); it != ports.cend(); ++it) {
        const QString portName = it.key();
        auto *row = new QHBoxLayout;
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);

        auto *portButton = new ButtonWithLine(m_rowsFrame);
        m_allButtons.append(portButton);
        QToolButton *icon = portButton->toolButton();
        // The name decides the icon: "COM" is tested first, then "USB", and whatever contains
        // neither gets the IP icon.
        if (portName.contains(QLatin1String("COM"))) {
            icon->setProperty("class", QStringLiteral("ComLabel"));
            icon->setFixedSize(30, 16);
        } else if (portName.contains(QLatin1String("USB"))) {
            icon->setProperty("class", QStringLiteral("USBLabel"));
            icon->setFixedSize(29, 12);
        } else {
            icon->setProperty("class", QStringLiteral("IPLabel"));
            icon->setFixedSize(28, 22);
        }
        // The button takes the icon's height but a constant width of 45, which is where the row's
        // width count starts.
        portButton->setFixedSize(45, icon->height());
        icon->setStyleSheet(m_style);
        row->addWidget(portButton);
        int rowWidth = 45;

        // A port with a null model still gets its row, with the port icon alone.
        const QList<DeviceModelData *> devices = it.value() ? it.value()->getListModelSendCardUnit()
                                                            : QList<DeviceModelData *>();
        for (int i = 0; i < devices.size(); ++i) {
            DeviceModelData *device = devices.at(i);
            if (!device)
                continue;
            auto *button = new ButtonWithLine(m_rowsFrame);
            // The first button is wider because its line carries the port name. A port with three
            // devices gives a row of 45 + 280 + 120 + 120 = 565.
            button->setFixedSize(i == 0 ? 280 : 120, 32);
            button->setStrComName(portName);
            button->setDeviceModelData(device);
            if (i == 0)
                button->lineTextLabel()->setText(portName);
            QToolButton *tool = button->toolButton();
            tool->setFixedSize(100, 32);
            // Ids are shown one higher than stored, so id 0 reads as "-1" after the type.
            // deviceKey uses the stored id.
            tool->setText(device->getDeviceType() + QLatin1Char('-') + QString::number(device->getDeviceId() + 1));
            styleDevice(button, device->getDeviceStatusValue());
            row->addWidget(button);
            rowWidth += button->width();
            connect(button, &ButtonWithLine::signal_toolBtnClicked, this,
                    &DeviceMonitorInfoWidget::slot_buttonWithLineClicked);
            m_deviceButtons.append(button);
            m_allButtons.append(button);
        }
        row->addStretch();
        m_column->addLayout(row);
        const int h = m_rowsFrame->height();
        // Each row adds its 32 of height and 20 of spacing, and the width only grows, ending at
        // the widest row. Two ports bring the height to 104.
        m_rowsFrame->setFixedSize(std::max(rowWidth, maxWidth), h + 32 + 20);
        maxWidth = m_rowsFrame->width();
    }
    // The last row has no spacing below it: for two ports 104 - 20 = 84, which is two rows of 32
    // and one gap of 20.
    m_rowsFrame->setFixedSize(m_rowsFrame->width(), m_rowsFrame->height() - 20);
    // The bus line runs from the middle of the first row to the middle of the last, half a row
    // short at either end: 84 - 32 = 52 for two ports. For one port that would be 0, so it gets a
    // height of 1.
    m_busLine->setFixedHeight(ports.size() == 1 ? 1 : m_rowsFrame->height() - 32);
    // QWidget::setLayout does not replace a layout that is already installed; this works on a
    // rebuild because deleteUI has deleted the old one.
    m_rowsFrame->setLayout(m_column);
    calContentHeight();
}

// Refreshes the existing buttons in place. It neither adds nor removes any, so a device that has
// no button yet is skipped until initData runs.
void DeviceMonitorInfoWidget::updateData()
{
    if (!m_controller || !m_controller->getSendCardModelData() || m_deviceButtons.isEmpty())
        return;
    // Each button answers for its own device, wherever that now stands.
    QHash<QString, ButtonWithLine *> byDevice;
    for (ButtonWithLine *button : qAsConst(m_deviceButtons)) {
        if (DeviceModelData *own = button->getDeviceModelData())
            byDevice.insert(deviceKey(button->getStrComName(), own->getDeviceId()), button);
    }
    const QMap<QString, SendCardPortModelData *> ports = m_controller->getSendCardModelData()->getMapModelSendCardPort();
    for (auto it = ports.cbegin(); it != ports.cend(); ++it) {
        if (!it.value())
            continue;
        for (DeviceModelData *device : it.value()->getListModelSendCardUnit()) {
            if (!device)
                continue;
            // Looked up by port and id, not by position, so a changed order in the model's list
            // does not mix up the buttons.
            ButtonWithLine *button = byDevice.value(deviceKey(it.key(), device->getDeviceId()));
            if (!button)
                continue;
            button->setDeviceModelData(device);
            styleDevice(button, device->getDeviceStatusValue());
        }
    }
}

// Restyling the buttons calls statusToolTip again, and its tr() calls then return the text of the
// current language. With no device buttons there is nothing to translate.
void DeviceMonitorInfoWidget::updateLanguage()
{
    updateData();
}

// Relies on sender(), so it has to be reached through a button's signal; a direct call normally
// finds no button and returns. The list check also drops a button that is no longer part of the
// current rows.
void DeviceMonitorInfoWidget::slot_buttonWithLineClicked()
{
    auto *button = qobject_cast<ButtonWithLine *>(sender());
    if (!button || !m_allButtons.contains(button))
        return;
    if (!m_controller || !m_controller->getSendCardModelData())
        return;
    emit signal_buttonWithLineClicked(button->getDeviceModelData());
}

// Deletes every row with its buttons at once and leaves m_rowsFrame without a layout. The two
// lists are cleared first so that they never hold deleted buttons.
void DeviceMonitorInfoWidget::deleteUI()
{
    m_allButtons.clear();
    m_deviceButtons.clear();
    QLayout *column = m_rowsFrame->layout();
    if (!column)
        return;
    // takeAt hands the item over to the caller, and deleting a layout does not delete the widgets
    // placed in it, so each level is emptied and deleted by hand.
    while (QLayoutItem *rowItem = column->takeAt(0)) {
        if (QLayout *row = rowItem->layout()) {
            while (QLayoutItem *item = row->takeAt(0)) {
                // The stretch at the end of a row has no widget; deleting the null pointer does
                // nothing.
                delete item->widget();
                delete item;
            }
        }
        // For a nested layout the item is the row layout itself, so this frees the row.
        delete rowItem;
    }
    delete column;
    m_column = nullptr;
}

// ---- the panel

DeviceMonitorWidget::DeviceMonitorWidget(MonitorStoreController *controller, QWidget *parent)
    : QFrame(parent), m_controller(controller)
{
    // buildUI does not use m_style, so the sheet can be read after it; it is needed from the first
    // shrink or expand on.
    buildUI();
    resize(width(), m_normalHeight);
    setMinimumHeight(m_normalHeight);
    setMaximumHeight(m_maxHeight);
    m_style = readStyleSheet(StylePath);
}

DeviceMonitorWidget::~DeviceMonitorWidget() = default;

void DeviceMonitorWidget::buildUI()
{
    m_returnBtn = new QToolButton(this);
    m_returnBtn->setProperty("class", QStringLiteral("ReturnBtn"));
    m_returnBtn->setToolTip(tr("返回"));
    m_shrinkBtn = new QToolButton(this);
    m_shrinkBtn->setFixedSize(16, 29);
    m_shrinkBtn->setObjectName(QStringLiteral("BottomNoShrinkBtn"));

    // Created without a parent, because setWidget below makes the scroll area its owner.
    m_list = new DeviceMonitorInfoWidget(m_controller);
    m_list->setObjectName(QStringLiteral("DeviceMonitorInfoWidget"));
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setContentsMargins(0, 0, 0, 0);
    m_scrollArea->setProperty("class", QStringLiteral("NoImageScrollArea"));
    m_scrollArea->horizontalScrollBar()->setObjectName(QStringLiteral("ContentAreaScrollBar"));
    m_scrollArea->verticalScrollBar()->setObjectName(QStringLiteral("ContentAreaScrollBar"));
    m_scrollArea->setWidget(m_list);

    m_diagram = new DeviceSourceAndPortInfoWidget(m_controller, this);
    m_backUpBtn = new PaintPushButton(this);
    m_sourceBtn = new PaintPushButton(this);
    for (PaintPushButton *button : {m_backUpBtn, m_sourceBtn}) {
        button->setFixedWidth(30);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    m_backUpBtn->setBtnText(tr("热备份"));
    m_sourceBtn->setBtnText(tr("输入源"));
    for (PaintPushButton *button : {m_backUpBtn, m_sourceBtn}) {
        button->isOpenRotation(true);
        button->setRotationDirection(false);
    }
    // The backup tab starts as the active one, matching the tab that opening a device selects.
    m_backUpBtn->setBgColor(ActiveBackground);
    m_sourceBtn->setBgColor(IdleBackground);

    auto *header = new QHBoxLayout;
    header->setSpacing(0);
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(m_returnBtn);
    header->addStretch();
    header->addWidget(m_shrinkBtn);

    auto *tabs = new QVBoxLayout;
    tabs->setSpacing(0);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->addWidget(m_backUpBtn);
    tabs->addWidget(m_sourceBtn);
    auto *detail = new QHBoxLayout;
    detail->setSpacing(0);
    detail->setContentsMargins(0, 0, 0, 0);
    detail->addLayout(tabs);
    detail->addWidget(m_diagram);

    auto *left = new QVBoxLayout;
    left->setSpacing(0);
    left->setContentsMargins(0, 0, 0, 0);
    left->addLayout(header);
    left->addWidget(m_scrollArea);
    // The scroll area and the detail row share this column. Hidden widgets take no space, so
    // whichever of the two is visible gets the room.
    left->addLayout(detail);

    auto *split = new QLabel(this);
    split->setFixedWidth(2);
    split->setProperty("class", QStringLiteral("SplitLine"));

    m_rightFrame = new QFrame(this);
    m_rightFrame->setFixedWidth(240);
    m_refreshBtn = new PushButtonEx(m_rightFrame);
    m_refreshBtn->setProperty("class", QStringLiteral("RefreshPushBtnActive"));
    m_refreshBtn->setFixedHeight(30);
    setRefreshText();
    auto *right = new QVBoxLayout(m_rightFrame);
    right->setSpacing(0);
    right->setContentsMargins(0, 0, 20, 20);
    right->addStretch();
    auto *refreshRow = new QHBoxLayout;
    refreshRow->setSpacing(0);
    refreshRow->setContentsMargins(0, 0, 0, 0);
    refreshRow->addStretch();
    refreshRow->addWidget(m_refreshBtn);
    right->addLayout(refreshRow);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left);
    layout->addWidget(split);
    layout->addWidget(m_rightFrame);

    // The panel starts with the list, in line with m_detailMode being 0.
    setDeviceSourceAndPortInfoWidgetVisible(false);

    connect(m_shrinkBtn, &QToolButton::clicked, this, &DeviceMonitorWidget::slot_bottomShrinkBtnClicked);
    connect(m_returnBtn, &QToolButton::clicked, this, &DeviceMonitorWidget::slot_returnBtnClicked);
    connect(m_refreshBtn, &QPushButton::clicked, this, &DeviceMonitorWidget::signal_refreshRealTimeData);
    // A click on either tab button reaches two objects: the diagram through its own slot, and this
    // panel, which recolours the buttons.
    connect(m_sourceBtn, &QPushButton::clicked, m_diagram, &DeviceSourceAndPortInfoWidget::slot_inputSourceBtnClicked);
    connect(m_sourceBtn, &QPushButton::clicked, this, &DeviceMonitorWidget::slot_inputSourceBtnClicked);
    connect(m_backUpBtn, &QPushButton::clicked, m_diagram, &DeviceSourceAndPortInfoWidget::slot_backUpBtnClicked);
    connect(m_backUpBtn, &QPushButton::clicked, this, &DeviceMonitorWidget::slot_backUpBtnClicked);
    // Queued, so the view changes only after the device button's click handling has returned to
    // the event loop, not in the middle of it.
    connect(m_list, &DeviceMonitorInfoWidget::signal_buttonWithLineClicked, this,
            &DeviceMonitorWidget::slot_buttonWithLineClicked, Qt::QueuedConnection);
}

// Switches the diagram, its tabs and the return button together. The scroll area is not touched;
// callers show or hide it themselves.
void DeviceMonitorWidget::setDeviceSourceAndPortInfoWidgetVisible(bool visible)
{
    m_returnBtn->setVisible(visible);
    m_backUpBtn->setVisible(visible);
    m_sourceBtn->setVisible(visible);
    m_diagram->setVisible(visible);
}

void DeviceMonitorWidget::initData()
{
    m_list->initData();
    if (!m_controller || !m_controller->getSendCardModelData())
        return;
    // Without ports there is no device to show in detail, so the panel goes back to the list.
    if (m_controller->getSendCardModelData()->getMapModelSendCardPort().isEmpty())
        slot_returnBtnClicked();
    else
        m_diagram->initData();
}

// Keeps the current view and the list's buttons, unlike initData, which rebuilds the rows.
void DeviceMonitorWidget::updataData()
{
    m_list->updateData();
    m_diagram->initData();
}

// Opens the detail view of one device. A null device, which a button without one would send,
// leaves the view as it is.
void DeviceMonitorWidget::slot_buttonWithLineClicked(DeviceModelData *pDeviceModelData)
{
    if (!pDeviceModelData)
        return;
    m_detailMode = 1;
    m_scrollArea->hide();
    setDeviceSourceAndPortInfoWidgetVisible(true);
    m_diagram->setDeviceModelData(pDeviceModelData);
    m_diagram->setCurrentTabIsSource(true);
    // Selects the backup tab without a click, so both slots that the button's signal would reach
    // are called here: this panel's for the colours and the diagram's.
    slot_backUpBtnClicked();
    m_diagram->slot_backUpBtnClicked();
}

void DeviceMonitorWidget::slot_returnBtnClicked()
{
    m_detailMode = 0;
    setDeviceSourceAndPortInfoWidgetVisible(false);
    m_scrollArea->show();
    // A full rebuild, so ports and devices that were added or removed while the diagram was open
    // show up in the list.
    m_list->initData();
}

// Only recolours the tabs. slot_inputSourceBtnClicked is its mirror image, so a change of colours
// belongs in both.
void DeviceMonitorWidget::slot_backUpBtnClicked()
{
    m_backUpBtn->setBgColor(ActiveBackground);
    m_backUpBtn->setTextColor(ActiveText);
    m_sourceBtn->setBgColor(IdleBackground);
    m_sourceBtn->setTextColor(IdleText);
}

void DeviceMonitorWidget::slot_inputSourceBtnClicked()
{
    m_sourceBtn->setBgColor(ActiveBackground);
    m_sourceBtn->setTextColor(ActiveText);
    m_backUpBtn->setBgColor(IdleBackground);
    m_backUpBtn->setTextColor(IdleText);
}

void DeviceMonitorWidget::slot_bottomShrinkBtnClicked()
{
    // setIsShrinkDown does not change m_shrunk; the flag is flipped here. From the expanded state
    // this passes true, sets the flag to true and emits true.
    setIsShrinkDown(!m_shrunk);
    m_shrunk = !m_shrunk;
    emit signal_shrinkBtnClicked(m_shrunk);
}

// Hides both views when shrinking but leaves m_detailMode alone, which is how the expanding branch
// knows which view to show again.
void DeviceMonitorWidget::setIsShrinkDown(bool shrink)
{
    if (shrink) {
        resize(width(), 30);
        setMinimumHeight(30);
        m_scrollArea->hide();
        setDeviceSourceAndPortInfoWidgetVisible(false);
        m_shrinkBtn->setObjectName(QStringLiteral("BottomShrinkBtn"));
    } else {
        setMinimumHeight(m_normalHeight);
        resize(width(), m_normalHeight);
        if (m_detailMode == 0) {
            setDeviceSourceAndPortInfoWidgetVisible(false);
            m_scrollArea->show();
        } else {
            m_scrollArea->hide();
            setDeviceSourceAndPortInfoWidgetVisible(true);
        }
        m_shrinkBtn->setObjectName(QStringLiteral("BottomNoShrinkBtn"));
    }
    // The object name was changed above, and selectors by name take effect only when the sheet is
    // applied again, so this has to come last.
    m_shrinkBtn->setStyleSheet(m_style);
}

// The width is fixed to fit the text, so a new translation has to pass through here; a plain
// setText would keep the old width.
void DeviceMonitorWidget::setRefreshText()
{
    const QString text = tr("刷新");
    m_refreshBtn->setFixedWidth(Controls::buttonWidthFor(m_refreshBtn, text, 70));
    m_refreshBtn->setText(text);
}

// tr() translates at the moment of the call, so each text set in buildUI has to be set again here.
// The list and the diagram renew their own.
void DeviceMonitorWidget::updateLanguage()
{
    m_returnBtn->setToolTip(tr("返回"));
    m_backUpBtn->setBtnText(tr("热备份"));
    m_sourceBtn->setBtnText(tr("输入源"));
    setRefreshText();
    m_list->updateLanguage();
    m_diagram->updateLanguage();
}
