/*
 * Builds the hot-backup editor dialog and carries data between its device list, its edit area and
 * the workflow that opened it. setDeviceData is the central entry: it rebuilds the list, hands the
 * relations to the scene and starts a port-state read. A click in the list then makes a card, and
 * the signals for added, cancelled and deleted cards switch the list entry off and on. Roles,
 * screen keys and the port-state reader must be set before setDeviceData, which uses all three.
 * Apply, confirm and save send the result through getSendBackInfo; cancel leaves without sending.
 */
#include "graphicalhotbackup.h"
#include "controlsutil.h"

#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"
#include "deviceitemwidget.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "hotbackupdevicewidget.h"
#include "hotbackupitems.h"
#include "hotbackupscene.h"
#include "hotbackupview.h"
#include "netporttransportdata.h"
#include "readfiletostring.h"
#include "uifont.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace {
const QString kToolDir = QStringLiteral(":/Resource/Image/graphicsBackup/");
const QString kTitleDir = QStringLiteral(":/Resource/Image/titleBar/");

// Only the thickness is fixed. The length is left to the layout, so the same helper draws rules
// between rows and between columns.
QLabel *makeLine(QWidget *parent, bool vertical, int thickness)
{
    auto *line = new QLabel(parent);
    if (vertical)
        line->setFixedWidth(thickness);
    else
        line->setFixedHeight(thickness);
    line->setStyleSheet(QStringLiteral("background:rgb(8,7,12);"));
    return line;
}
} // namespace

GraphicalHotBackup::GraphicalHotBackup(QWidget *parent) : OrvantaSpace::BareDialog(parent, {})
{
    HotBackup::initResources();
    // Read before buildUI, because buildLeftDeviceFrame applies this style to both scroll bars.
    m_scrollBarStyle = readStyleSheet(QStringLiteral(":/qss/hotbackup.css"));
    m_readDeadline = new QTimer(this);
    m_readDeadline->setSingleShot(true);
    // A read that never answers must not keep the wait notice up.
    connect(m_readDeadline, &QTimer::timeout, this, [this] {
        // Clearing the flag lets the next refresh start a new read. The notice pointer goes back
        // to null so that slot_refreshBtnClicked creates a new one instead of using a dialog that
        // is waiting for deletion.
        m_reading = false;
        if (m_processingDialog) {
            m_processingDialog->hide();
            m_processingDialog->deleteLater();
            m_processingDialog = nullptr;
        }
    });
    init();
    buildUI();
}

GraphicalHotBackup::~GraphicalHotBackup()
{
    // The entries are also children of m_listFrame. A deleted widget removes itself from its
    // parent, so the child clean-up that follows this destructor does not meet them a second time.
    clearLsDeviceItemWidget();
    releaseOwnedLists();
}

void GraphicalHotBackup::init()
{
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("热备份"));
    setMinimumSize(1050, 600);
    resize(1050, 600);
    // The selector names the class, so the background applies to the dialog itself and is not
    // inherited as a rule by the child widgets.
    setStyleSheet(QStringLiteral("GraphicalHotBackup{background:rgb(56,58,63);}"));
    setDialogResizable(true);
}

QToolButton *GraphicalHotBackup::makeToolButton(const QString &imageBase, bool enabled)
{
    auto *button = new QToolButton(this);
    button->setFixedSize(30, 30);
    // One rule per button state, with the selector as %1 and the picture path built from the other
    // three. For "trash" the first rule ends in
    // url(:/Resource/Image/graphicsBackup/trash_normal.png), so each image base needs four files:
    // normal, hover, pressed and disable.
    const QString rule = QStringLiteral("%1{background:rgb(56,58,63);border-image:url(%2%3_%4.png);}");
    button->setStyleSheet(rule.arg(QStringLiteral("QToolButton"), kToolDir, imageBase, QStringLiteral("normal"))
                          + rule.arg(QStringLiteral("QToolButton:Hover"), kToolDir, imageBase, QStringLiteral("hover"))
                          + rule.arg(QStringLiteral("QToolButton:Pressed"), kToolDir, imageBase,
                                     QStringLiteral("pressed"))
                          + rule.arg(QStringLiteral("QToolButton:Disabled"), kToolDir, imageBase,
                                     QStringLiteral("disable")));
    button->setEnabled(enabled);
    return button;
}

QLabel *GraphicalHotBackup::makeSeparator()
{
    auto *separator = new QLabel(this);
    separator->setFixedSize(1, 30);
    separator->setStyleSheet(QStringLiteral("background:rgb(112,112,112);"));
    return separator;
}

QFrame *GraphicalHotBackup::buildToolBar()
{
    auto *bar = new QFrame(this);
    bar->setFrameShape(QFrame::NoFrame);
    bar->setFixedHeight(40);
    // The enabled flags given here hold until the view first emits scaleChanged; from then on
    // slot_scaleChanged sets the two zoom buttons and the 1:1 button from what the view allows.
    m_zoomInBtn = makeToolButton(QStringLiteral("zoomout"), false);
    m_zoomOutBtn = makeToolButton(QStringLiteral("zoomin"), true);
    m_oneBtn = makeToolButton(QStringLiteral("1-1"), false);
    m_oneBtn->setToolTip(QStringLiteral("1:1"));
    m_fitBtn = makeToolButton(QStringLiteral("scale"), true);
    m_clearDeviceBtn = makeToolButton(QStringLiteral("trash"), true);
    m_clearDataBtn = makeToolButton(QStringLiteral("clean2"), true);
    m_refreshBtn = makeToolButton(QStringLiteral("sync"), true);
    connect(m_zoomInBtn, &QToolButton::clicked, this, &GraphicalHotBackup::slot_zoomInBtnClicked);
    connect(m_zoomOutBtn, &QToolButton::clicked, this, &GraphicalHotBackup::slot_zoomOutBtnClicked);
    connect(m_oneBtn, &QToolButton::clicked, this, &GraphicalHotBackup::slot_onePastOneBtnClicked);
    connect(m_fitBtn, &QToolButton::clicked, this, &GraphicalHotBackup::slot_fitInBtnClicked);
    connect(m_clearDeviceBtn, &QToolButton::clicked, this, &GraphicalHotBackup::slot_clearDeviceBtnClicked);
    connect(m_clearDataBtn, &QToolButton::clicked, this, &GraphicalHotBackup::slot_clearDataBtnClicked);
    connect(m_refreshBtn, &QToolButton::clicked, this, &GraphicalHotBackup::slot_refreshBtnClicked);
    auto *row = new QHBoxLayout(bar);
    row->setSpacing(15);
    row->setContentsMargins(15, 0, 15, 0);
    row->addWidget(m_zoomInBtn);
    row->addWidget(m_zoomOutBtn);
    row->addWidget(makeSeparator());
    row->addWidget(m_oneBtn);
    row->addWidget(m_fitBtn);
    row->addWidget(makeSeparator());
    row->addWidget(m_clearDeviceBtn);
    row->addWidget(m_clearDataBtn);
    // Kept as a member, unlike the other separators, because setIsOnLineMode hides it together
    // with the refresh button.
    m_refreshSeparator = makeSeparator();
    row->addWidget(m_refreshSeparator);
    row->addWidget(m_refreshBtn);
    row->addStretch();
    return bar;
}

QFrame *GraphicalHotBackup::buildLeftDeviceFrame()
{
    auto *pane = new QFrame(this);
    pane->setFixedWidth(250);
    pane->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));
    m_deviceTitle = new QLabel(pane);
    m_deviceTitle->setFixedHeight(35);
    m_deviceTitle->setStyleSheet(QStringLiteral("color:rgb(230,112,7);font-family: " UI_FONT_CSS_FAMILIES ";"));
    auto *titleRow = new QHBoxLayout;
    titleRow->addStretch();
    titleRow->addWidget(m_deviceTitle);
    titleRow->addStretch();
    auto *line = new QLabel(pane);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:rgb(20,19,25);"));
    auto *lineRow = new QHBoxLayout;
    lineRow->setContentsMargins(8, 0, 8, 0);
    lineRow->addWidget(line);

    m_scrollArea = new QScrollArea(pane);
    m_scrollArea->setStyleSheet(QStringLiteral("background:rgb(56,58,63);border:none;"));
    m_scrollArea->verticalScrollBar()->setStyleSheet(m_scrollBarStyle);
    m_scrollArea->horizontalScrollBar()->setStyleSheet(m_scrollBarStyle);
    // Created without a parent because setWidget below takes ownership. The layout has to be in
    // place before setWidget is called, as QScrollArea requires. The area is not set to resize its
    // widget, so setDeviceData must size this frame by hand.
    m_listFrame = new QFrame;
    m_listFrame->setFrameShape(QFrame::NoFrame);
    m_listLayout = new QVBoxLayout(m_listFrame);
    m_listLayout->setSpacing(20);
    m_listLayout->setContentsMargins(10, 20, 0, 20);
    m_listLayout->addStretch();
    m_scrollArea->setWidget(m_listFrame);

    auto *column = new QVBoxLayout(pane);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(titleRow);
    column->addLayout(lineRow);
    column->addWidget(m_scrollArea);
    return pane;
}

QFrame *GraphicalHotBackup::buildNoteFrame()
{
    auto *frame = new QFrame(this);
    frame->setFixedHeight(50);
    frame->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));
    auto *row = new QHBoxLayout(frame);
    row->setSpacing(20);
    row->setContentsMargins(25, 0, 0, 0);
    m_noteLabel = new LabelEx(frame);
    row->addWidget(m_noteLabel);
    // The order is fixed: updateLanguage assigns the legend texts by index, so picture 0 gets text
    // 0 and so on. A further picture needs a further text there, or the loop would read past the
    // end of that array.
    const QString pictures[] = {QStringLiteral("offLinePort.png"), QStringLiteral("icon_backSucess.png"),
                                QStringLiteral("mainDevice.png"), QStringLiteral("backDevice.png")};
    for (const QString &picture : pictures) {
        auto *image = new QLabel(frame);
        image->setFixedSize(22, 18);
        image->setStyleSheet(QStringLiteral("QLabel{border-image:url(%1);}").arg(kToolDir + picture));
        // As wide as its text needs; where the row has no room for all, cut
        // with the whole text as tool tip.
        auto *label = new LabelEx(frame);
        label->setMinimumWidth(40);
        m_legend.append(label);
        auto *entry = new QHBoxLayout;
        entry->setSpacing(10);
        entry->setContentsMargins(0, 0, 0, 0);
        entry->addWidget(image);
        entry->addWidget(label, 1);
        row->addLayout(entry, 1);
    }
    row->addStretch();
    return frame;
}

QFrame *GraphicalHotBackup::buildRightEditArea()
{
    auto *pane = new QFrame(this);
    // Has no parent yet; adding it to the column layout below makes the pane its parent.
    m_view = new HotBackupView;
    connect(m_view->getScene(), &HotBackupScene::signal_itemAdded, this, &GraphicalHotBackup::slot_deviceItemHasAdded);
    connect(m_view->getScene(), &HotBackupScene::signal_itemAddCanceled, this,
            &GraphicalHotBackup::slot_deviceItemAddCanceled);
    connect(m_view, &HotBackupView::scaleChanged, this, &GraphicalHotBackup::slot_scaleChanged);
    auto *column = new QVBoxLayout(pane);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_view, 1);
    column->addWidget(makeLine(pane, false, 2));
    column->addWidget(buildNoteFrame());
    return pane;
}

QFrame *GraphicalHotBackup::buildContentFrame()
{
    auto *frame = new QFrame(this);
    auto *row = new QHBoxLayout(frame);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(buildLeftDeviceFrame());
    row->addWidget(makeLine(frame, true, 2));
    // The stretch factor gives all spare width to the edit area, while the device list keeps its
    // fixed 250 pixels.
    row->addWidget(buildRightEditArea(), 1);
    return frame;
}

void GraphicalHotBackup::buildBtnGroup()
{
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
    // takeAt removes only the layout items, so the base dialog's own buttons continue to exist,
    // hidden by the two calls above. The row is then filled again from the left.
    while (QLayoutItem *item = m_buttonLayout->takeAt(0))
        delete item;
    m_buttonLayout->setSpacing(20);
    m_buttonLayout->setContentsMargins(15, 0, 15, 10);
    auto makeButton = [this](const char *objectName, int width) {
        auto *button = new PushButtonEx(this);
        button->setObjectName(QLatin1String(objectName));
        button->setFixedSize(width, 30);
        return button;
    };
    m_modeBtn = makeButton("NoActivedPushButton", 100);
    m_applyBtn = makeButton("ActivedPushButton", 70);
    m_confirmBtn = makeButton("ActivedPushButton", 70);
    m_saveBtn = makeButton("ActivedPushButton", 70);
    m_cancelBtn = makeButton("NoActivedPushButton", 70);
    // Matches the initial online mode, in which apply and confirm are shown. setIsOnLineMode later
    // swaps these two with the save button, but keeps the mode button hidden in both modes.
    m_modeBtn->hide();
    m_saveBtn->hide();
    m_hintLabel = new QLabel(this);
    m_hintLabel->setStyleSheet(QStringLiteral("color: rgb(230, 230, 230)"));
    connect(m_modeBtn, &QPushButton::clicked, this, &GraphicalHotBackup::slot_modeSwitchBtnClicked);
    connect(m_applyBtn, &QPushButton::clicked, this, &GraphicalHotBackup::slot_applyBtnClicked);
    connect(m_confirmBtn, &QPushButton::clicked, this, &GraphicalHotBackup::slot_confirmBtnClicked);
    connect(m_saveBtn, &QPushButton::clicked, this, &GraphicalHotBackup::slot_saveBtnClicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &GraphicalHotBackup::reject);
    m_buttonLayout->addWidget(m_modeBtn);
    m_buttonLayout->addWidget(m_hintLabel);
    m_buttonLayout->addStretch();
    m_buttonLayout->addWidget(m_applyBtn);
    m_buttonLayout->addWidget(m_confirmBtn);
    m_buttonLayout->addWidget(m_saveBtn);
    m_buttonLayout->addWidget(m_cancelBtn);
}

void GraphicalHotBackup::setTitleButtonTips()
{
    using OrvantaSpace::TitleBar;
    TitleBar *bar = titleBar();
    // Each button is looked up and checked first, so a title bar that returns none for a role is
    // simply skipped.
    if (QAbstractButton *button = bar->titleButton(TitleBar::MaximizeButton))
        button->setToolTip(tr("最大化"));
    if (QAbstractButton *button = bar->titleButton(TitleBar::RestoreButton))
        button->setToolTip(tr("向下还原"));
    if (QAbstractButton *button = bar->titleButton(TitleBar::CloseButton))
        button->setToolTip(tr("关闭"));
}

void GraphicalHotBackup::buildUI()
{
    // The tool bar comes first: slot_scaleChanged is connected while the content is built, and it
    // uses the zoom buttons without a null check.
    QFrame *toolBar = buildToolBar();
    QFrame *content = buildContentFrame();
    buildBtnGroup();
    using OrvantaSpace::TitleBar;
    TitleBar *bar = titleBar();
    bar->setTitleButtonVisible(TitleBar::MaximizeButton, true);
    bar->setTitleButtonVisible(TitleBar::RestoreButton, true);
    bar->setTitleButtonVisible(TitleBar::CustomButton, false);
    setTitleButtonTips();
    bar->setTitleButtonIcon(TitleBar::MaximizeButton, QIcon(kTitleDir + QStringLiteral("btn_max_normal@2x.png")));
    bar->setTitleButtonIcon(TitleBar::RestoreButton, QIcon(kTitleDir + QStringLiteral("btn_return_normal@2x.png")));
    bar->setTitleButtonIcon(TitleBar::CloseButton, QIcon(kTitleDir + QStringLiteral("btn_close_normal@2x.png")));

    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(5, 0, 5, 8);
    column->addWidget(makeLine(this, false, 2));
    column->addWidget(toolBar);
    column->addWidget(makeLine(this, false, 2));
    column->addWidget(content, 1);
    column->addWidget(makeLine(this, false, 2));
    setLayout(column);
    // Has to come last, since it writes to widgets from all the build steps above, including the
    // scene inside the view.
    updateLanguage();
}

// Sets the translated texts in one place, both for the first display and after a language change.
// Widths are computed again along with the texts, because a translation can be longer than the
// text before it. New translated labels belong here and not in the build methods.
void GraphicalHotBackup::updateLanguage()
{
    setWindowTitle(tr("热备份"));
    setTitleButtonTips();
    m_zoomInBtn->setToolTip(tr("放大"));
    m_zoomOutBtn->setToolTip(tr("缩小"));
    m_fitBtn->setToolTip(tr("自适应"));
    m_clearDeviceBtn->setToolTip(tr("删除所有设备"));
    m_clearDataBtn->setToolTip(tr("删除所有数据"));
    m_refreshBtn->setToolTip(tr("刷新"));
    m_modeBtn->setText(tr("高级模式"));
    m_applyBtn->setText(tr("应用"));
    m_confirmBtn->setText(tr("确定"));
    m_saveBtn->setText(tr("保存"));
    m_cancelBtn->setText(tr("取消"));
    // The bottom buttons grow with the language's texts.
    for (PushButtonEx *button : {m_modeBtn, m_applyBtn, m_confirmBtn, m_saveBtn, m_cancelBtn}) {
        if (!button)
            continue;
        // The 100 and 70 are the widths buildBtnGroup gave these buttons, passed along so that the
        // measured width is worked out with the same base values.
        button->setFixedWidth(Controls::buttonWidthFor(button, button->text(), button == m_modeBtn ? 100 : 70));
        button->setText(button->text());
    }
    m_deviceTitle->setText(tr("设备"));
    m_noteLabel->setText(tr("备注："));
    m_noteLabel->setMinimumWidth(Controls::textWidthFor(m_noteLabel, m_noteLabel->text()));
    const QString legend[] = {tr("主网口掉线"), tr("备份网口启用"), tr("主备份设备"), tr("从备份设备")};
    // The legend shows whole: the window is at least as wide as it needs.
    for (int i = 0; i < m_legend.size(); ++i) {
        // The minimum is set from the new text before the text itself, replacing the 40 pixels
        // that buildNoteFrame started with.
        m_legend.at(i)->setMinimumWidth(Controls::textWidthFor(m_legend.at(i), legend[i], 40));
        m_legend.at(i)->setText(legend[i]);
    }
    m_hintLabel->setText(tr("提示：同一个端口的设备才能进行设备间备份"));
    // Cards carry texts of their own and are reached through the scene. An item without a card
    // widget is passed over.
    for (HotBackupDeviceitem *item : m_view->getScene()->lsDeviceItem()) {
        if (item->getDeviceWidget())
            item->getDeviceWidget()->updateLanguage();
    }
}

// Chooses which controls fit the mode: online shows refresh, apply and confirm, offline shows save
// instead. Cancel is available in both, and the mode button in neither.
void GraphicalHotBackup::setIsOnLineMode(bool online)
{
    m_isOnLineMode = online;
    m_refreshSeparator->setVisible(online);
    m_refreshBtn->setVisible(online);
    m_applyBtn->setVisible(online);
    m_confirmBtn->setVisible(online);
    m_saveBtn->setVisible(!online);
    m_modeBtn->hide();
}

void GraphicalHotBackup::setDevStateAndPortLinkState(DeviceRoleMap &roles, PortLinkStateMap &states)
{
    // Both maps are copied although they arrive by reference, so the later removal of empty roles
    // in setDeviceData does not reach the caller's map.
    m_devMStypeMap = roles;
    m_portLinkStateMap = states;
}

void GraphicalHotBackup::resetScrollBarPos()
{
    m_view->graphicsView()->verticalScrollBar()->setValue(0);
    m_view->graphicsView()->horizontalScrollBar()->setValue(0);
}

void GraphicalHotBackup::clearLsDeviceItemWidget()
{
    // Pointers handed out earlier by deviceItems() or getCurrDeviceItemOnLeft() dangle after this,
    // so callers must fetch them again.
    qDeleteAll(m_lsDeviceItemWidget);
    m_lsDeviceItemWidget.clear();
}

// Returns the first device with this ID, or null when there is none. Null entries in the list are
// tolerated.
DeviceBaseInfo *GraphicalHotBackup::getDeviceBaseInfo(const QList<DeviceBaseInfo *> &devices, int deviceIndex)
{
    for (DeviceBaseInfo *device : devices) {
        if (device && device->getDeviceID() == deviceIndex)
            return device;
    }
    return nullptr;
}

// Compares the devices with their == operator and not by address, so a different object that
// compares equal also finds the entry. Null when the device is null or not listed; the slots below
// rely on that and do nothing in such a case.
DeviceItemWidget *GraphicalHotBackup::getCurrDeviceItemOnLeft(DeviceBaseInfo *device) const
{
    if (!device)
        return nullptr;
    for (DeviceItemWidget *entry : m_lsDeviceItemWidget) {
        if (entry->getDeviceBaseInfo() && *entry->getDeviceBaseInfo() == *device)
            return entry;
    }
    return nullptr;
}

// Replaces the content of the editor. The device pointers are stored as they are and must not be
// null, since the loops below dereference each of them.
void GraphicalHotBackup::setDeviceData(QList<DeviceBaseInfo *> devices, HotBackupRelationMap relations,
                                       DeviceCapability *capability, bool unused)
{
    Q_UNUSED(unused)
    m_lsDevice = devices;
    m_backInfoMap = relations;
    // Keeps only ports that hold at least one record. With two records under COM1, an empty list
    // under COM2 and a null list under COM3, the set becomes {COM1}. It is cleared first so that
    // ports of an earlier call do not linger.
    m_portsWithRelations.clear();
    for (auto it = relations.cbegin(); it != relations.cend(); ++it) {
        if (it.value() && !it.value()->isEmpty())
            m_portsWithRelations.insert(it.key());
    }
    m_deviceCapability = capability;
    getComAllDev();
    clearLsDeviceItemWidget();
    // Emitted ahead of the early return, so receivers are told about an empty device list or a
    // missing capability as well.
    emit signal_clearEditAreaWidget();
    if (!m_deviceCapability || m_lsDevice.isEmpty())
        return;

    // The old entries left the layout when they were deleted above. What remains is spacing, such
    // as the closing stretch of the last fill, which would otherwise push the new entries down.
    while (QLayoutItem *item = m_listLayout->takeAt(0))
        delete item;
    // The height is summed up from zero: each entry adds its own height plus the spacing of 20,
    // and a last 20 follows the loop. Three entries of height h give 3h + 80, which is the top
    // margin of 20, two gaps of 20 and the bottom margin of 20.
    m_listFrame->setFixedSize(0, 0);
    DeviceCapabilityCollection *collection = DeviceCapabilityCollection::getInstance();
    for (DeviceBaseInfo *device : qAsConst(m_lsDevice)) {
        auto *entry = new DeviceItemWidget(device, m_listFrame);
        const DeviceCapability *record =
            collection ? collection->getDeviceCapMap().value(device->getDevModelID(), nullptr) : nullptr;
        // IDs count from 0 but are shown from 1: a model named ABC with device ID 0 appears as
        // "ABC-1". Without a capability record the name part is empty and only "-1" is left.
        entry->setStrDeviceName((record ? record->Name : QString()) + QLatin1Char('-')
                                + QString::number(int(device->getDeviceID()) + 1));
        entry->setStrCom(device->getCommPortName());
        entry->setIsOnLine(device->getDevOnlineState());
        connect(entry, &DeviceItemWidget::signal_deviceItemWidgetClicked, this,
                &GraphicalHotBackup::slot_addDeviceItem);
        m_lsDeviceItemWidget.append(entry);
        m_listLayout->addWidget(entry);
        // The 10 is the left margin of the list layout; its right margin is 0.
        m_listFrame->setFixedWidth(entry->width() + 10);
        m_listFrame->setFixedHeight(m_listFrame->height() + entry->height() + m_listLayout->spacing());
    }
    m_listLayout->addStretch();
    m_listFrame->setFixedHeight(m_listFrame->height() + 20);

    updateDeviceItemState();
    // Drops roles that say nothing, so the map holds no entry for a listed device without a role.
    // The loop runs over the device list and not over the map, which makes removing entries in it
    // harmless; removing an absent key does nothing.
    for (DeviceBaseInfo *device : qAsConst(m_lsDevice)) {
        if (m_devMStypeMap.value(device, DevMSTypeNone) == DevMSTypeNone)
            m_devMStypeMap.remove(device);
    }
    getUpdateEditAreaData(false);
    // The scene receives its five data sets before initBackupItems is called, and the cards are
    // fetched from it only afterwards. A new data set for the scene has to be handed over ahead of
    // that call too.
    HotBackupScene *scene = m_view->getScene();
    scene->setMapDeviceBackState(m_devMStypeMap);
    scene->setMapBackupInfoInner(m_mapBackupInfoInner);
    scene->setMapBackupInfoOuter(m_mapBackupInfoOuter);
    scene->setMapBackupInfoOuterAdvance(m_mapBackupInfoOuterAdvance);
    scene->setBackUpInfoAdvance(m_backInfoMap);
    scene->initBackupItems();
    for (HotBackupDeviceitem *item : scene->lsDeviceItem()) {
        if (HotBackupDeviceWidget *card = item->getDeviceWidget()) {
            card->setLsWithScreen(m_lsWithScreen);
            // The connection is unique, so a card that is already connected to this slot does not
            // report its deletion twice.
            connect(card, &HotBackupDeviceWidget::signal_deleteDevice, this, &GraphicalHotBackup::slot_deviceitemClosed,
                    Qt::UniqueConnection);
        }
    }
    // Runs last so that the cards are in the scene when the answer arrives, because
    // slot_getPortLinkStateMap passes the states to the cards it finds there. The editor shows no
    // wait notice for this first read.
    refreshPortstate();
}

// Gives the new card the screen keys, roles and last known port states before the scene gets it.
// The list entry is not disabled here but in slot_deviceItemHasAdded, once the scene reports the
// card as added.
void GraphicalHotBackup::slot_addDeviceItem(DeviceBaseInfo *device)
{
    if (!device)
        return;
    auto *card = new HotBackupDeviceWidget(device);
    card->setLsWithScreen(m_lsWithScreen);
    card->setDevState(m_devMStypeMap);
    card->setPortLinkState(m_portLinkStateMap);
    connect(card, &HotBackupDeviceWidget::signal_deleteDevice, this, &GraphicalHotBackup::slot_deviceitemClosed);
    m_view->getScene()->addDeviceItem(card, true);
}

void GraphicalHotBackup::slot_deviceItemHasAdded(DeviceBaseInfo *device)
{
    if (DeviceItemWidget *entry = getCurrDeviceItemOnLeft(device))
        entry->setDeviceItemEnabled(false);
}

void GraphicalHotBackup::slot_deviceItemAddCanceled(DeviceBaseInfo *device)
{
    if (DeviceItemWidget *entry = getCurrDeviceItemOnLeft(device))
        entry->setDeviceItemEnabled(true);
}

// Deleting a card frees its device for another placement, the same effect as a cancelled one.
void GraphicalHotBackup::slot_deviceitemClosed(DeviceBaseInfo *device)
{
    if (DeviceItemWidget *entry = getCurrDeviceItemOnLeft(device))
        entry->setDeviceItemEnabled(true);
}

void GraphicalHotBackup::slot_zoomInBtnClicked()
{
    m_view->zoomIn();
}

void GraphicalHotBackup::slot_zoomOutBtnClicked()
{
    m_view->zoomOut();
}

void GraphicalHotBackup::slot_onePastOneBtnClicked()
{
    m_view->restoreView();
}

void GraphicalHotBackup::slot_fitInBtnClicked()
{
    m_view->zoomTofit();
}

// The view decides what is possible at its present scale; the buttons only mirror it, so no zoom
// limits are kept here.
void GraphicalHotBackup::slot_scaleChanged()
{
    m_zoomInBtn->setEnabled(m_view->canZoomIn());
    m_zoomOutBtn->setEnabled(m_view->canZoomOut());
    m_oneBtn->setEnabled(m_view->canRestoreView());
}

void GraphicalHotBackup::slot_clearDeviceBtnClicked()
{
    // An empty edit area is reported before the question is asked, so the user never has to
    // confirm a deletion that has nothing to delete.
    HotBackupScene *scene = m_view->getScene();
    if (scene->lsDeviceItem().isEmpty()) {
        HotBackup::warning(this, tr("编辑区无设备！"));
        return;
    }
    if (!HotBackup::question(this, tr("是否删除所有设备？")))
        return;
    scene->deleteAllDeviceItems(false);
    scene->update();
}

void GraphicalHotBackup::slot_clearDataBtnClicked()
{
    HotBackupScene *scene = m_view->getScene();
    const QList<HotBackupDeviceitem *> items = scene->lsDeviceItem();
    if (items.isEmpty()) {
        HotBackup::warning(this, tr("编辑区无设备！"));
        return;
    }
    // One card with a role is enough to count as backup data, even when no relation has been drawn
    // yet.
    bool anyRole = false;
    for (HotBackupDeviceitem *item : items) {
        if (item->getDeviceWidget() && item->getDeviceWidget()->getSinglSetDeviceState() != DevMSTypeNone)
            anyRole = true;
    }
    // Backup data can sit in three places: the scene's outer map, the shared net-port list and the
    // roles on the cards. The warning appears only if all three are empty; data in a single one
    // leads on to the question.
    if (scene->mapBackupInfoOuter().isEmpty() && netportTransportData::getInstance()->getNetPortBackUpList().isEmpty()
        && !anyRole) {
        HotBackup::warning(this, tr("设备未备份，无备份数据！"));
        return;
    }
    if (!HotBackup::question(this, tr("是否清除所有备份数据？")))
        return;
    scene->clearBackupInfoOfAllDevice();
    scene->update();
}

void GraphicalHotBackup::slot_refreshBtnClicked()
{
    // A click during a running read is ignored, including the silent read that setDeviceData
    // starts.
    if (m_lsDevice.isEmpty() || m_reading)
        return;
    // The notice goes up before the read begins. If the read cannot start, refreshPortstate takes
    // it down again at once.
    if (!m_processingDialog)
        m_processingDialog = new Dialog_Processing(this);
    m_processingDialog->setTextLabelValue(tr("正在刷新网口状态，请稍候。"), false);
    m_processingDialog->show();
    refreshPortstate();
}

void GraphicalHotBackup::refreshPortstate()
{
    // One read at a time: a second refresh waits for the first answer.
    if (m_reading)
        return;
    bool started = false;
    if (m_portStateReader) {
        m_reading = true;
        // The answer may arrive after the editor has been destroyed. The guarded pointer is null
        // by then, and the answer is dropped instead of reaching a dead object.
        QPointer<GraphicalHotBackup> self(this);
        started = m_portStateReader(m_lsDevice, [self](PortLinkStateMap states) {
            if (self)
                self->slot_getPortLinkStateMap(states);
        });
    }
    // The limit grows with the number of devices: at the default 12000 ms, three devices get 36 s.
    // An empty list counts as one device, so the timer never starts with zero and fires at once.
    if (started)
        m_readDeadline->start(m_deadlinePerDevice * qMax(1, m_lsDevice.size()));
    // Covers both a missing reader and one that returns false. No answer will come in either case,
    // so the flag and the notice are reset here and not left to the timer.
    if (!started) {
        m_reading = false;
        if (m_processingDialog) {
            m_processingDialog->hide();
            m_processingDialog->deleteLater();
            m_processingDialog = nullptr;
        }
    }
}

// Ends a read that was answered. The timer is stopped so that it cannot later cut short a
// following read. The states are stored as well as passed on, because cards placed afterwards take
// them from the member in slot_addDeviceItem.
void GraphicalHotBackup::slot_getPortLinkStateMap(PortLinkStateMap &states)
{
    m_reading = false;
    m_readDeadline->stop();
    m_portLinkStateMap = states;
    for (HotBackupDeviceitem *item : m_view->getScene()->lsDeviceItem()) {
        if (item->getDeviceWidget())
            item->getDeviceWidget()->setPortLinkState(m_portLinkStateMap);
    }
    if (m_processingDialog) {
        // deleteLater puts the deletion off until control is back in the event loop, while the
        // null pointer makes the next refresh create a new notice.
        m_processingDialog->hide();
        m_processingDialog->deleteLater();
        m_processingDialog = nullptr;
    }
}

// Sends the current state and leaves the editor open, so it can be applied again after more
// changes. The shared net-port data is kept for that reason.
void GraphicalHotBackup::slot_applyBtnClicked()
{
    getSendBackInfo();
}

void GraphicalHotBackup::slot_saveBtnClicked()
{
    getSendBackInfo();
}

// Sending comes first, while the shared net-port data is still filled; it is cleared only
// afterwards. Nothing here hides the dialog, so closing it is up to the receiver of
// signal_closeWindows.
void GraphicalHotBackup::slot_confirmBtnClicked()
{
    getSendBackInfo();
    netportTransportData::getInstance()->clearDataFromList();
    emit signal_closeWindows();
}

// Hides the dialog through QDialog and then clears the shared net-port data, so leftovers do not
// show up in the next session. getSendBackInfo is not called, hence the changes made since the
// last apply are not sent.
void GraphicalHotBackup::reject()
{
    QDialog::reject();
    netportTransportData::getInstance()->clearDataFromList();
    emit signal_closeWindows();
}

void GraphicalHotBackup::slot_modeSwitchBtnClicked()
{
    // Emitted before close(), so directly connected receivers run while the dialog is still open.
    emit signal_modeSwitchBtnClicked();
    close();
}

void GraphicalHotBackup::keyPressEvent(QKeyEvent *event)
{
    if (event->key() & 0x01000000)
        m_view->getScene()->cancelAddDevItem();
    // The base handler is not called, so QDialog's own key handling, Escape to reject and Enter to
    // press the default button, does not run for keys that arrive here.
    event->accept();
}

void GraphicalHotBackup::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
}
