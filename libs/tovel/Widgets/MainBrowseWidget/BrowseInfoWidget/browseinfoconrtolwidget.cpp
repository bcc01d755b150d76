/*
 * Shows the inputs and playback controls of the current device and sends the user's choices to its
 * parameter groups. slotCurrentDeviceChange() binds the groups; for a new control group initUI()
 * picks and lays out the source buttons, and updateUI() then redraws pictures, frames and the
 * playback strip. Source buttons are created once for the whole source table and afterwards only
 * shown, hidden and rearranged. Hidden frames are also set to zero size, because setContentSize()
 * adds up frame sizes without asking whether they are visible. The groups are borrowed pointers
 * and may be null, so most slots test them first.
 */
#include "browseinfoconrtolwidget.h"

#include "infopaneresources.h"
#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "toveldefs.h"

#include "capabilityproperty.h"
#include "custommessagebox.h"
#include "controlsutil.h"
#include "elidingcontrols.h"
#include "readfiletostring.h"
#include "sourcetypedisplay.h"
#include "videosourcetable.h"
#include "uifont.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tovel {

namespace {

constexpr int PerRow = 16;
// Keys of the source table that need special treatment. The keys just above KeyDualDVI, from 81
// on, stand for the single links that updateDVIof4K() puts in its place.
constexpr int KeyDVI = 16;
constexpr int KeyDualDVI = 80;
constexpr int KeyUSB = 176;
constexpr int KeyHDBaseT = 192;

// Setting a style sheet makes Qt parse it and polish the widget again, even if the text is the
// same. Redraws come often, so an equal sheet is skipped.
void setSheet(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

// Table entries may be shorter than the position asked for; that gives an empty string. The
// position must not be negative.
QString entryAt(const QStringList &entry, int position)
{
    return position < entry.size() ? entry.at(position) : QString();
}

// The grid has no parent yet. It gets its owner when the caller adds it to a row.
QGridLayout *newGrid()
{
    auto *grid = new QGridLayout;
    grid->setSpacing(20);
    grid->setContentsMargins(0, 0, 0, 0);
    return grid;
}

} // namespace

BrowseInfoConrtolWidget::BrowseInfoConrtolWidget(QWidget *parent) : QFrame(parent)
{
    // The style sheet read next is a resource, so the resources have to be registered first.
    initInfoPaneResources();
    m_globalStyle = readStyleSheet(QStringLiteral(":/resource/style/global_style.css"));
    setObjectName(QStringLiteral("BrowseInfoConrtolWidget"));
    setStyleSheet(QStringLiteral(
        "#BrowseInfoConrtolWidget{background:rgb(48,50,56);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    // The source buttons are made from this table, so it must be filled before buildUI(). The icon
    // paths and USB styles below are needed there as well.
    createSourceMap();
    m_playIcon = QStringLiteral(":/resource/image/play/play.png");
    m_pauseIcon = QStringLiteral(":/resource/image/play/pause.png");
    m_singleLoopIcon = QStringLiteral(":/resource/image/play/signalCycle.png");
    m_listLoopIcon = QStringLiteral(":/resource/image/play/listCycle.png");
    m_playIconImage = QIcon(m_playIcon);
    m_pauseIconImage = QIcon(m_pauseIcon);
    m_usbNormalStyle = QStringLiteral(
        "QToolButton{background:rgb(91,94,102);color:rgb(230,230,230);border-radius:6px;font-family: " UI_FONT_CSS_FAMILIES ";}"
        "QToolButton:hover{background:rgb(113,117,128);}QToolButton:pressed{background:rgb(34,32,38);}");
    m_usbSelectedStyle = QStringLiteral(
        "QToolButton{background:rgb(34,32,38);color:rgb(230,230,230);border-radius:6px;font-family: " UI_FONT_CSS_FAMILIES ";}");
    buildUI();
    // These two styles can wait until after buildUI(): they are first used in showSources(), once
    // a device is bound.
    const QString font = DefineCommonData::getNormalFont();
    m_enabledSourceStyle = QStringLiteral("color:rgb(230,230,230);font-family:%1;").arg(font);
    m_disabledSourceStyle =
        QStringLiteral("background:rgb(79,79,79);border-radius:5px;color:rgb(112,112,112);font-family:%1;").arg(font);
}

BrowseInfoConrtolWidget::~BrowseInfoConrtolWidget()
{
    // Ends the connection before the members are destroyed, so a late change signal cannot run the
    // slot on a half-destroyed object.
    disconnect(m_pipConnection);
}

void BrowseInfoConrtolWidget::createSourceMap()
{
    // The leading :: is needed. Without it the name would find this member function, not the free
    // one that returns the table.
    m_sourceMap = ::createSourceMap();
}

// ---------------------------------------------------------------------------
// Construction

void BrowseInfoConrtolWidget::buildUI()
{
    // The frames and the display row must exist before the layouts below take them in, and
    // setContentSize() at the end reads the frames and the status label.
    buildMainScreen();
    buildBackScreen();
    buildQtherWidget();
    buildPlayControlWidget();

    m_statusLabel = new LabelEx(this);
    m_statusLabel->setFixedSize(m_statusLabelSize);
    m_statusLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *statusBox = new QVBoxLayout;
    statusBox->setSpacing(0);
    statusBox->setContentsMargins(0, 0, 0, 0);
    statusBox->addWidget(m_statusLabel);
    m_secondRow = new QHBoxLayout;
    m_secondRow->setSpacing(20);
    m_secondRow->setContentsMargins(0, 0, 0, 0);
    m_secondRow->addWidget(m_backFrame);
    m_secondRow->addLayout(statusBox);
    m_secondRow->addStretch();

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(20);
    outer->setContentsMargins(25, 20, 0, 0);
    outer->addWidget(m_mainFrame);
    outer->addLayout(m_secondRow);
    outer->addLayout(m_displayRow);
    outer->addWidget(m_playFrame);
    outer->addStretch();
    // Hiding alone is not enough, as the strip would still count in setContentSize().
    m_playFrame->hide();
    m_playFrame->setFixedSize(0, 0);
    setContentSize();
}

void BrowseInfoConrtolWidget::buildMainScreen()
{
    m_mainFrame = new QFrame(this);
    m_mainFrame->setFrameShape(QFrame::NoFrame);
    m_mainLayout = new QVBoxLayout(m_mainFrame);
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLabel = new LabelEx(m_mainFrame);
    // Sized before the sources are built, since the width of the frame is computed from the width
    // of this label.
    m_mainLabel->setFixedSize(captionSize());
    m_mainLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    buildMainAllSources();
}

void BrowseInfoConrtolWidget::buildBackScreen()
{
    m_backFrame = new QFrame(this);
    m_backFrame->setFrameShape(QFrame::NoFrame);
    m_backLayout = new QVBoxLayout(m_backFrame);
    m_backLayout->setSpacing(0);
    m_backLayout->setContentsMargins(0, 0, 0, 0);
    m_backLabel = new LabelEx(m_backFrame);
    m_backLabel->setFixedSize(captionSize());
    m_backLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    buildBackAllSources();
}

void BrowseInfoConrtolWidget::buildMainAllSources()
{
    m_mainLabel->setText(tr("主画面"));
    buildAllSources(m_mainFrame, m_mainLabel, m_mainLayout, &m_mainRow, &m_mainLabelBox, m_mainSourceButtons, true);
}

void BrowseInfoConrtolWidget::buildBackAllSources()
{
    m_backLabel->setText(tr("副画面"));
    buildAllSources(m_backFrame, m_backLabel, m_backLayout, &m_backRow, &m_backLabelBox, m_backSourceButtons, false);
}

// Creates one button for every entry of the source table, whatever the device offers, and hands
// the new row and label box back through the pointers. The label box goes in first and the grid
// second; layoutShown() relies on that order when it replaces the grid.
void BrowseInfoConrtolWidget::buildAllSources(QFrame *frame, LabelEx *label, QVBoxLayout *frameLayout,
                                              QHBoxLayout **row, QVBoxLayout **labelBox,
                                              QList<SourceTypeDisplay *> &buttons, bool main)
{
    *labelBox = new QVBoxLayout;
    (*labelBox)->setSpacing(0);
    (*labelBox)->setContentsMargins(0, 0, 0, 0);
    (*labelBox)->addWidget(label);
    *row = new QHBoxLayout;
    (*row)->setSpacing(20);
    (*row)->setContentsMargins(0, 0, 0, 0);
    QGridLayout *grid = newGrid();
    // One width for every source, wide enough for the longest name
    // ("HDMI2.04") with room for the tool button's frame.
    int widest = 60;
    for (auto it = m_sourceMap.cbegin(); it != m_sourceMap.cend(); ++it)
        widest = qMax(widest, frame->fontMetrics().horizontalAdvance(entryAt(it.value(), VideoSourceName)) + 12);
    const QSize size(widest, 40);
    int at = 0;
    for (auto it = m_sourceMap.cbegin(); it != m_sourceMap.cend(); ++it) {
        const QStringList &entry = it.value();
        auto *button = new SourceTypeDisplay(entryAt(entry, VideoSourceNormalImage), entryAt(entry, VideoSourceHoverImage),
                                             entryAt(entry, VideoSourceName), size, frame);
        button->setClickable(true);
        // The key is stored in the button, so keyOf() can find the source again without going
        // through the caption.
        button->setData(QVariant(int(it.key())));
        if (main) {
            connect(button, &SourceTypeDisplay::signal_sourceTypeClicked, this,
                    &BrowseInfoConrtolWidget::slot_mainScreenSourceClicked);
        } else {
            button->setFixedSize(size);
            connect(button, &SourceTypeDisplay::signal_sourceTypeClicked, this,
                    &BrowseInfoConrtolWidget::slot_backScreenSourceClicked);
        }
        buttons.append(button);
        // Sixteen buttons to a row: index 18 lands in row 1, column 2.
        grid->addWidget(button, at / PerRow, at % PerRow);
        ++at;
    }
    const int n = buttons.size();
    // The first button stands for the size of all of them.
    const QSize first = buttons.isEmpty() ? size : buttons.first()->size();
    const int width = n <= PerRow ? label->width() + n * (first.width() + 20) - 20
                                  : label->width() + PerRow * first.width() + 300;
    // The row count is rounded up: with buttons 40 high, 5 sources give 1 row and 40 pixels, 20
    // sources give 2 rows and 100.
    const int height = (n + PerRow - 1) / PerRow * (first.height() + 20) - 20;
    // With no sources the height works out at -20, so both values are held at zero or above.
    frame->setFixedSize(qMax(0, width), qMax(0, height));
    (*row)->addLayout(*labelBox);
    (*row)->addLayout(grid);
    frameLayout->addLayout(*row);
}

void BrowseInfoConrtolWidget::buildQtherWidget()
{
    m_displayLabel = new LabelEx(this);
    m_displayLabel->setFixedSize(captionSize());
    m_displayLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QString style = QStringLiteral(
        "QToolButton{background:rgb(91,94,102);border-radius:5px;padding-left:0px;}"
        "QToolButton:hover{background:rgb(113,117,128);}QToolButton:pressed{background:rgb(34,32,38);}"
        "QToolButton:disabled{background:rgb(60,65,70);}");
    // The lambda refers to the local style text and must not be kept beyond this function.
    const auto make = [this, &style](const QString &icon) {
        auto *button = new QToolButton(this);
        button->setFixedSize(m_displayButtonSize);
        button->setStyleSheet(style);
        button->setIcon(QIcon(icon));
        // The pictures are drawn for the whole button; at the default icon
        // size their marks shrink to a few pixels.
        button->setIconSize(m_displayButtonSize);
        return button;
    };
    m_blankBtn = make(QStringLiteral(":/resource/image/screencontrol/black.png"));
    m_freezeBtn = make(QStringLiteral(":/resource/image/screencontrol/block.png"));
    m_normalBtn = make(QStringLiteral(":/resource/image/screencontrol/normal.png"));
    m_testBtn = make(QStringLiteral(":/resource/image/screencontrol/test.png"));
    connect(m_blankBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_blank);
    connect(m_freezeBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_lock);
    connect(m_normalBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_normal);
    connect(m_testBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_testScreen);
    // Has no parent at first; buildUI() adds it to the outer layout.
    m_displayRow = new QHBoxLayout;
    m_displayRow->setSpacing(20);
    m_displayRow->setContentsMargins(0, 0, 0, 0);
    m_displayRow->addWidget(m_displayLabel);
    m_displayRow->addWidget(m_blankBtn);
    m_displayRow->addWidget(m_freezeBtn);
    m_displayRow->addWidget(m_normalBtn);
    m_displayRow->addWidget(m_testBtn);
    m_displayRow->addStretch();
    m_displayLabel->setText(tr("画面控制"));
    m_blankBtn->setToolTip(tr("画面黑屏"));
    m_freezeBtn->setToolTip(tr("画面冻结"));
    m_normalBtn->setToolTip(tr("正常显示"));
    m_testBtn->setToolTip(tr("测试画面"));
}

void BrowseInfoConrtolWidget::buildPlayControlWidget()
{
    m_playFrame = new QFrame(this);
    m_playFrame->setFrameShape(QFrame::NoFrame);
    m_playLabel = new LabelEx(m_playFrame);
    m_playLabel->setFixedSize(captionSize());
    m_playLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_playLabel->setText(tr("播放控制"));
    // An empty icon path marks the two USB buttons. They show text and get their own sheets below
    // instead of the global one.
    const auto make = [this](const QString &icon) {
        auto *button = new QToolButton(m_playFrame);
        button->setFixedSize(m_playButtonSize);
        if (!icon.isEmpty()) {
            // The global sheet addresses the button by this object name, so the name is set before
            // the sheet is applied.
            button->setObjectName(QStringLiteral("DifferRadiusNoActivedToolBtn"));
            button->setStyleSheet(m_globalStyle);
            button->setIcon(QIcon(icon));
        }
        return button;
    };
    m_playBtn = make(m_pauseIcon);
    // The path is kept beside the icon, because a QIcon cannot be compared with a file name later.
    m_playShown = m_pauseIcon;
    m_stopBtn = make(QStringLiteral(":/resource/image/play/stop.png"));
    m_fastForwardBtn = make(QStringLiteral(":/resource/image/play/fastForward.png"));
    m_rewindBtn = make(QStringLiteral(":/resource/image/play/rewind.png"));
    m_previousBtn = make(QStringLiteral(":/resource/image/play/previous.png"));
    m_nextBtn = make(QStringLiteral(":/resource/image/play/next.png"));
    m_loopBtn = make(m_listLoopIcon);
    m_loopShown = m_listLoopIcon;
    m_frontUsbBtn = make(QString());
    m_rearUsbBtn = make(QString());
    m_frontUsbBtn->setStyleSheet(m_usbNormalStyle);
    m_rearUsbBtn->setStyleSheet(m_usbNormalStyle);
    m_playBtn->setToolTip(tr("播放"));
    m_stopBtn->setToolTip(tr("停止"));
    m_fastForwardBtn->setToolTip(tr("快进"));
    m_rewindBtn->setToolTip(tr("快退"));
    m_previousBtn->setToolTip(tr("上一曲"));
    m_nextBtn->setToolTip(tr("下一曲"));
    m_frontUsbBtn->setText(tr("前USB"));
    m_rearUsbBtn->setText(tr("后USB"));
    connect(m_playBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_playStartOrPauseBtnClicked);
    connect(m_stopBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_playStopBtnClicked);
    connect(m_fastForwardBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_fastForwardBtnClicked);
    connect(m_rewindBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_rewindBtnClicked);
    connect(m_previousBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_previousPieceBtnClicked);
    connect(m_nextBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_nextPieceBtnClicked);
    connect(m_loopBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_loopTypeBtnClicked);
    connect(m_frontUsbBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_previousUSBBtnClicked);
    connect(m_rearUsbBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_nextUSBBtnClicked);
    auto *layout = new QHBoxLayout(m_playFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_playLabel);
    for (QToolButton *button : {m_playBtn, m_stopBtn, m_fastForwardBtn, m_rewindBtn, m_previousBtn, m_nextBtn,
                                m_loopBtn, m_frontUsbBtn}) {
        layout->addSpacing(20);
        layout->addWidget(button);
    }
    // Added without spacing, so the two USB buttons sit side by side.
    layout->addWidget(m_rearUsbBtn);
    layout->addStretch();
}

QList<QToolButton *> BrowseInfoConrtolWidget::displayButtons() const
{
    return {m_blankBtn, m_freezeBtn, m_normalBtn, m_testBtn};
}

// ---------------------------------------------------------------------------
// Inputs of the bound device

int BrowseInfoConrtolWidget::modelId() const
{
    // Without a bound capability the model is 0.
    return m_capability ? int(m_capability->ModelID) : 0;
}

bool BrowseInfoConrtolWidget::supportInputSwitch() const
{
    // A missing capability or input property counts as not switchable.
    return m_capability && m_capability->m_inputProperty && m_capability->m_inputProperty->SupportInputSwitch;
}

// Returns a copy, so callers can remove and insert entries without changing the capability's own
// map.
QMap<enumVideoSource, ST_DeviceUnit> BrowseInfoConrtolWidget::inputList() const
{
    return m_capability ? m_capability->m_videoSourceMap : QMap<enumVideoSource, ST_DeviceUnit>();
}

// Replaces the one dual-link entry by an entry per link. With a Number of 4, key 80 goes and keys
// 81 to 84 come in, named DualDVI1 to DualDVI4, each with number 1 and the shared type and width
// step. Without a dual-link input only the removal happens.
QMap<enumVideoSource, ST_DeviceUnit> BrowseInfoConrtolWidget::updateDVIof4K() const
{
    QMap<enumVideoSource, ST_DeviceUnit> list = inputList();
    list.remove(enumVideoSource(KeyDualDVI));
    const DualDVIInput *dual = m_capability ? m_capability->m_dualDviInput : nullptr;
    const int count = dual ? dual->Number : 0;
    for (int i = 1; i <= count; ++i) {
        ST_DeviceUnit unit;
        unit.name = QStringLiteral("DualDVI%1").arg(i);
        unit.number = 1;
        unit.type = dual->Type;
        unit.widthStep = dual->WidthStep;
        list.insert(enumVideoSource(KeyDualDVI + i), unit);
    }
    return list;
}

// The inputs offered for the main picture, adjusted to the model. The back picture uses
// inputList() unchanged, so the two rows can differ for the same device.
QMap<enumVideoSource, ST_DeviceUnit> BrowseInfoConrtolWidget::mainInputList() const
{
    QMap<enumVideoSource, ST_DeviceUnit> list = inputList();
    if (modelId() == ModelQS16) {
        // This model shows its dual-link input as plain DVI: key 80 is replaced by key 16.
        // updateUI() and the click slot translate between the two keys, and the three places must
        // agree.
        list.remove(enumVideoSource(KeyDualDVI));
        ST_DeviceUnit unit;
        unit.name = QStringLiteral("DVI");
        if (const DVIInput *dvi = m_capability->m_dviInput) {
            unit.number = dvi->Number;
            unit.type = dvi->Type;
            unit.widthStep = dvi->WidthStep;
        }
        list.insert(enumVideoSource(KeyDVI), unit);
    } else if (modelId() == ModelQS15) {
        list = updateDVIof4K();
    }
    // Drops HDBaseT only if the bound control group says the hardware flag is off. Without a
    // control group the input stays.
    if (modelId() == ModelQS13X && m_controlParas && !m_controlParas->m_bHWVersionFlag)
        list.remove(enumVideoSource(KeyHDBaseT));
    return list;
}

// Looks a caption up by the first text of each table entry. An unknown caption gives 160, so the
// caller gets a key in every case.
enumVideoSource BrowseInfoConrtolWidget::getInputSource(const QString &caption) const
{
    for (auto it = m_sourceMap.cbegin(); it != m_sourceMap.cend(); ++it) {
        if (!it.value().isEmpty() && it.value().first() == caption)
            return it.key();
    }
    return enumVideoSource(160);
}

enumVideoSource BrowseInfoConrtolWidget::keyOf(SourceTypeDisplay *button)
{
    bool ok = false;
    // Data that cannot be read as a number gives key 0.
    const int key = button->data().toInt(&ok);
    return enumVideoSource(ok ? key : 0);
}

// ---------------------------------------------------------------------------
// Binding and laying out

void BrowseInfoConrtolWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase *selection)
{
    DeviceSendCardParas *set = selection ? selection->m_pDeviceSendCardParas : nullptr;
    if (!set) {
        // With no device the panel is disabled and every pointer dropped, so later clicks and
        // signals find null instead of the former device's groups.
        setEnabled(false);
        m_uDiskParas = nullptr;
        m_inputParas = nullptr;
        m_capability = nullptr;
        m_controlParas = nullptr;
        bindPip(nullptr);
        m_outputParas = nullptr;
        // Forgetting the last group makes initUI() run on the next binding, even if the same
        // device comes back.
        m_lastControlParas = nullptr;
        return;
    }
    setEnabled(true);
    m_controlParas = set->m_pControlParas;
    m_capability = set->m_pCapability;
    m_outputParas = set->m_pOutputParas;
    m_uDiskParas = set->m_pUDiskParas;
    m_inputParas = set->m_pInputParas;
    // Choosing and laying out the buttons depends on the device, not on its current values, so it
    // is left out while the control group is the same.
    if (m_controlParas != m_lastControlParas || !m_lastControlParas) {
        initUI();
        m_lastControlParas = m_controlParas;
    }
    // The picture-in-picture group first: the redraw marks a hidden back
    // picture red from the first announcement on.
    bindPip(m_outputParas ? m_outputParas->getPipParas() : nullptr);
    updateUI();
}

// Moves the change signal from the former group to the new one. Null just ends the connection.
void BrowseInfoConrtolWidget::bindPip(PipParas *pip)
{
    // The same group is left alone only if its connection still exists; Qt reports a connection as
    // false once it is gone.
    if (pip == m_pipParas && (pip == nullptr || m_pipConnection))
        return;
    // One connection, to the current device's group only.
    disconnect(m_pipConnection);
    m_pipConnection = QMetaObject::Connection();
    m_pipParas = pip;
    if (pip)
        m_pipConnection = connect(pip, &PipParas::sigParasChanged, this, &BrowseInfoConrtolWidget::slot_ParasChanged);
}

// Chooses the buttons for the bound device. Device type 0 has no back picture: its frame and
// status label are hidden and the frame set to zero size.
void BrowseInfoConrtolWidget::initUI()
{
    if (!m_capability)
        return;
    if (m_capability->DeviceType != 0) {
        m_backFrame->show();
        m_statusLabel->show();
        initMainScreen();
        initBackScreen();
    } else {
        m_backFrame->hide();
        m_statusLabel->hide();
        m_backFrame->setFixedSize(0, 0);
        initMainScreen();
    }
    setContentSize();
}

// Shows the buttons that match the given inputs and collects them in key order. It does not hide
// anything, so the caller hides the whole row first.
void BrowseInfoConrtolWidget::showSources(const QMap<enumVideoSource, ST_DeviceUnit> &inputs,
                                          const QList<SourceTypeDisplay *> &all, QList<SourceTypeDisplay *> &shown)
{
    shown.clear();
    QMap<int, SourceTypeDisplay *> byKey;
    // Buttons are indexed by the key their caption leads to. An input without a button is passed
    // over.
    for (SourceTypeDisplay *button : all)
        byKey.insert(getInputSource(button->text()), button);
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
        SourceTypeDisplay *button = byKey.value(int(it.key()));
        // Guards against putting one button into the grid twice.
        if (button && !shown.contains(button)) {
            button->show();
            shown.append(button);
        }
    }
    // With no inputs, style and enabled state stay as they were.
    if (inputs.isEmpty())
        return;
    // Buttons react only if the device can switch inputs and is online. This is set on the hidden
    // ones too, so the whole row agrees.
    const bool usable = supportInputSwitch() && DEVICE_ISONLINE;
    for (SourceTypeDisplay *button : all) {
        setSheet(button, usable ? m_enabledSourceStyle : m_disabledSourceStyle);
        button->setEnabled(usable);
    }
}

// Fixes the frame to the space its buttons need. n gives the number of rows and tells one row from
// several; multiplier is the number of button widths counted in a single row. With a label 80 wide
// and buttons of 80 by 40, 5 and 5 give 580 by 40.
void BrowseInfoConrtolWidget::sizeFrame(QFrame *frame, int n, const QSize &button, int multiplier)
{
    // Any frame but the main one is measured with the back label.
    const LabelEx *label = frame == m_mainFrame ? m_mainLabel : m_backLabel;
    const int width = n <= PerRow ? label->width() + multiplier * (button.width() + 20)
                                  : label->width() + PerRow * button.width() + 320;
    const int height = (n + PerRow - 1) / PerRow * (button.height() + 20) - 20;
    frame->setFixedSize(qMax(0, width), qMax(0, height));
}

// Puts the shown buttons into a new grid without gaps, so hidden sources leave no holes. n and
// shownCount go on to sizeFrame() as its count and multiplier.
void BrowseInfoConrtolWidget::layoutShown(QFrame *frame, QHBoxLayout *row, const QList<SourceTypeDisplay *> &shown,
                                          int n, int shownCount, SourceTypeDisplay *first)
{
    QGridLayout *grid = newGrid();
    for (int i = 0; i < shown.size(); ++i)
        grid->addWidget(shown.at(i), i / PerRow, i % PerRow);
    // The label box stays first; the former grid gives way to the new one.
    while (row->count() > 1) {
        // takeAt() hands the old grid over, so it must be deleted here. That frees the layout
        // only; the buttons belong to the frame and live on.
        delete row->takeAt(1);
    }
    row->addLayout(grid);
    // The fallback size serves when there are no source buttons at all.
    sizeFrame(frame, n, first ? first->size() : QSize(60, 40), shownCount);
}

void BrowseInfoConrtolWidget::initMainScreen()
{
    m_mainLabel->show();
    // Hiding comes first: showSources() only shows, and buttons of the previous device would
    // otherwise remain visible.
    hideMainAllSources();
    const QMap<enumVideoSource, ST_DeviceUnit> inputs = mainInputList();
    showSources(inputs, m_mainSourceButtons, m_shownMainButtons);
    layoutShown(m_mainFrame, m_mainRow, m_shownMainButtons, inputs.size(), inputs.size(),
                m_mainSourceButtons.value(0));
}

void BrowseInfoConrtolWidget::initBackScreen()
{
    // Same order as for the main picture: hide the row, show the matching buttons, then lay them
    // out.
    hideBackAllSources();
    const QMap<enumVideoSource, ST_DeviceUnit> inputs = inputList();
    showSources(inputs, m_backSourceButtons, m_shownBackButtons);
    layoutShown(m_backFrame, m_backRow, m_shownBackButtons, inputs.size(), m_shownBackButtons.size(),
                m_backSourceButtons.value(0));
    setContentSize();
}

// ---------------------------------------------------------------------------
// Redrawing

void BrowseInfoConrtolWidget::restoreOthersSourceStyle(const QList<SourceTypeDisplay *> &buttons, const QString &name)
{
    for (SourceTypeDisplay *button : buttons) {
        if (button->text() == name)
            continue;
        const QStringList entry = m_sourceMap.value(keyOf(button));
        if (entry.size() < 2)
            return;
        button->setPath(entry.at(VideoSourceNormalImage), entryAt(entry, VideoSourceHoverImage));
    }
}

// Redraws everything that depends on the current values. It needs the control, capability and disk
// groups and does nothing if one is missing. Online, the selected source gets its signal pictures;
// offline, the other buttons go back to normal.
void BrowseInfoConrtolWidget::updateUI()
{
    if (!m_controlParas || !m_capability || !m_uDiskParas)
        return;
    int a = m_controlParas->getVideoSourceInputCHA();
    const int b = m_controlParas->getVideoSourceInputCHB();
    const QMap<enumVideoSource, ST_DeviceUnit> inputs = mainInputList();
    const int model = modelId();
    // The device reports key 80, but this model's main list holds key 16 instead. Only the local
    // copy is changed; the control group keeps its value.
    if (model == ModelQS16 && a == KeyDualDVI)
        a = KeyDVI;

    if (supportInputSwitch()) {
        m_mainFrame->show();
        sizeFrame(m_mainFrame, inputs.size(), m_mainSourceButtons.value(0)->size(), inputs.size());
    } else {
        m_mainFrame->hide();
        // The zero size takes the hidden frame out of the sum in setContentSize().
        m_mainFrame->setFixedSize(0, 0);
    }

    // The strip belongs to playback from USB and appears if either picture uses that source while
    // the device is online.
    if (a == KeyUSB || b == KeyUSB) {
        if (DEVICE_ISONLINE) {
            m_playFrame->show();
            m_playFrame->setFixedSize(10 * m_playBtn->width() + 180, m_playBtn->height());
        } else {
            m_playFrame->hide();
            m_playFrame->setFixedSize(0, 0);
        }
        // Runs offline too, so the buttons are up to date whenever the strip is shown.
        updatePlayControlState();
    } else {
        m_playFrame->hide();
        m_playFrame->setFixedSize(0, 0);
    }

    // The name comes from the model's own input list, the pictures from the general table. For the
    // QS15 with key 80 the list no longer holds that key, so the name is empty and the links are
    // matched by key below.
    const QString name = inputs.value(enumVideoSource(a)).name;
    const QStringList entry = m_sourceMap.value(enumVideoSource(a));
    const QString noSignal = entryAt(entry, VideoSourceNoSignalImage);
    const QString signal = entryAt(entry, VideoSourceSignalImage);
    const QString hover = entryAt(entry, VideoSourceHoverImage);

    if (DEVICE_ISONLINE) {
        // Each button's image is decided once: the selected source (with
        // the QS15's dual-link inputs, each of them by its own signal bit)
        // or the button's normal pair.
        const bool dualLink = model == ModelQS15 && a == KeyDualDVI;
        const int flags = m_controlParas->m_iSourceSignalFlags;
        // USB has an active state of its own, separate from that of the other sources on the
        // channel.
        const bool active = a == KeyUSB ? m_controlParas->getUSBCHAActiveState() : m_controlParas->getCHAActiveState();
        for (SourceTypeDisplay *button : qAsConst(m_shownMainButtons)) {
            bool selected = false;
            bool hasSignal = active;
            if (dualLink) {
                const int key = keyOf(button);
                // Links 1 to 4 have keys 81 to 84, and a link counts only if the device's list
                // holds it. Several buttons can be selected at once here.
                selected = key > KeyDualDVI && key <= KeyDualDVI + 4 && inputs.contains(enumVideoSource(key));
                // Bits 2 to 5 of the flags, one per link; other buttons have none.
                hasSignal = selected && ((flags >> (key - KeyDualDVI + 1)) & 1);
            } else {
                // An empty name must not match, or a source the device does not list could select
                // a button without a caption.
                selected = !name.isEmpty() && button->text() == name;
            }
            if (selected) {
                // The pictures are those of the selected source key. The dual links therefore
                // share the pictures of key 80 and differ only in signal or no signal.
                button->setPath(hasSignal ? signal : noSignal, hover);
                continue;
            }
            const QStringList own = m_sourceMap.value(keyOf(button));
            // An entry without both pictures leaves the button as it is.
            if (own.size() >= 2)
                button->setPath(own.at(VideoSourceNormalImage), entryAt(own, VideoSourceHoverImage));
        }
        if (m_capability->DeviceType != 0)
            updateUIVideoSourceInputCHB();
    } else {
        // Offline nothing is marked as having a signal; the selected buttons are left out and keep
        // their last picture.
        restoreOthersSourceStyle(m_shownMainButtons, name);
        restoreOthersSourceStyle(m_shownBackButtons, inputList().value(enumVideoSource(b)).name);
    }
    // Comes last, since the frames may have been resized or set to zero above.
    setContentSize();
}

// Redraws the back picture's row. updateUI() calls it while the device is online, and the
// picture-in-picture signal calls it directly, so it tests the groups for itself.
void BrowseInfoConrtolWidget::updateUIVideoSourceInputCHB()
{
    if (!m_controlParas || !m_capability)
        return;
    m_backLabel->show();
    const int b = m_controlParas->getVideoSourceInputCHB();
    const QMap<enumVideoSource, ST_DeviceUnit> inputs = inputList();
    // isHidden() is true only for a widget that was hidden itself, so this also works while the
    // window is not on screen. A frame hidden here stays so until initUI() shows it again.
    if (!m_backFrame->isHidden()) {
        if (supportInputSwitch()) {
            m_backFrame->show();
            m_statusLabel->show();
            sizeFrame(m_backFrame, inputs.size(), m_backSourceButtons.value(0)->size(), inputs.size());
        } else {
            m_backFrame->hide();
            m_statusLabel->hide();
            m_backFrame->setFixedSize(0, 0);
        }
    }
    const QString name = inputs.value(enumVideoSource(b)).name;
    const QStringList entry = m_sourceMap.value(enumVideoSource(b));
    const QString red = entryAt(entry, VideoSourceRedImage);
    const QString noSignal = entryAt(entry, VideoSourceNoSignalImage);
    const QString signal = entryAt(entry, VideoSourceSignalImage);
    const QString hover = entryAt(entry, VideoSourceHoverImage);
    // As for the main picture, USB has its own active state.
    const bool active = b == KeyUSB ? m_controlParas->getUSBCHBActiveState() : m_controlParas->getCHBActiveState();
    for (SourceTypeDisplay *button : qAsConst(m_shownBackButtons)) {
        if (name.isEmpty() || button->text() != name) {
            const QStringList own = m_sourceMap.value(keyOf(button));
            if (own.size() >= 2)
                button->setPath(own.at(VideoSourceNormalImage), entryAt(own, VideoSourceHoverImage));
            continue;
        }
        // The red picture wins over both signal pictures when the back picture is turned off.
        // Without a picture-in-picture group the signal alone decides.
        QString path = active ? signal : noSignal;
        if (m_pipParas && !m_pipParas->ShowPipParas)
            path = red;
        button->setPath(path, hover);
    }
}

// Fixes the panel to the widest row plus the status label, and to the sum of the row heights. With
// display buttons 40 wide the display row asks for 280; a main frame of 580 is wider and decides.
// Call it after any change to a frame's size, since the size is not computed anywhere else.
void BrowseInfoConrtolWidget::setContentSize()
{
    const int d = m_displayButtonSize.width();
    const int width = qMax(qMax(5 * d + 80, m_mainFrame->width()), qMax(m_backFrame->width(), m_playFrame->width()))
        + m_statusLabel->width() + 45;
    const int height = m_displayButtonSize.height() + m_mainFrame->height() + m_backFrame->height()
        + m_playFrame->height() + 100;
    setFixedSize(width, height);
}

void BrowseInfoConrtolWidget::hideMainAllSources()
{
    // Goes through the full list, not just the shown buttons, so no button of an earlier device is
    // missed.
    for (SourceTypeDisplay *button : qAsConst(m_mainSourceButtons))
        button->hide();
}

void BrowseInfoConrtolWidget::hideBackAllSources()
{
    for (SourceTypeDisplay *button : qAsConst(m_backSourceButtons))
        button->hide();
}

void BrowseInfoConrtolWidget::clearLsMainScreenSource()
{
    // The shown list holds some of the same pointers, so it is emptied before the buttons are
    // deleted.
    m_shownMainButtons.clear();
    qDeleteAll(m_mainSourceButtons);
    m_mainSourceButtons.clear();
}

void BrowseInfoConrtolWidget::clearLsBackScreenSource()
{
    // Emptied first for the same reason as in the main row.
    m_shownBackButtons.clear();
    qDeleteAll(m_backSourceButtons);
    m_backSourceButtons.clear();
}

// ---------------------------------------------------------------------------
// Clicks

void BrowseInfoConrtolWidget::slot_mainScreenSourceClicked()
{
    if (!m_capability)
        return;
    const int model = modelId();
    if (model == ModelQS15 && m_inputParas) {
        const InputSourceParam *dual = m_inputParas->getInputParas().value(enumVideoSource(KeyDualDVI));
        // In this state the click is refused with a message before anything is written, and the
        // selection stays as it was.
        if (dual && dual->getSplices() == 168) {
            CustomMegBox::waringMessageBox(QApplication::activeWindow(), tr("提示"), tr("独立发送已开启！"),
                                           QStringLiteral("确定"));
            return;
        }
    }
    // sender() names the clicked button. It must be among those shown for this device; otherwise
    // nothing is set and the panel is just redrawn.
    auto *button = qobject_cast<SourceTypeDisplay *>(sender());
    if (button && m_shownMainButtons.contains(button) && m_controlParas) {
        int key = keyOf(button);
        // The reverse of the translation in updateUI(): the button carries 16, the device is given
        // 80.
        if (model == ModelQS16 && key == KeyDVI)
            key = KeyDualDVI;
        if (model == ModelQS15) {
            const int shown = m_shownMainButtons.size();
            // The links are not switched one by one. With 5 buttons shown, a click on any key from
            // 81 to 84 selects key 80 as a whole.
            if (shown >= 2 && key >= KeyDualDVI + 1 && key <= KeyDualDVI + shown - 1) {
                m_controlParas->setVideoSourceInputCHA(enumVideoSource(KeyDualDVI));
                updateUI();
                return;
            }
        }
        m_controlParas->setVideoSourceInputCHA(enumVideoSource(key));
    }
    updateUI();
}

// The back picture needs no translation, because its buttons follow the unchanged input list and
// carry the device's own keys.
void BrowseInfoConrtolWidget::slot_backScreenSourceClicked()
{
    auto *button = qobject_cast<SourceTypeDisplay *>(sender());
    if (button && m_shownBackButtons.contains(button) && m_controlParas)
        m_controlParas->setVideoSourceInputCHB(keyOf(button));
    updateUI();
}

void BrowseInfoConrtolWidget::slot_blank()
{
    // The three display slots differ only in the value they send: 2 blanks the picture, 1 freezes
    // it and 0 returns to normal.
    if (m_controlParas)
        m_controlParas->setDisplayControl(enumDisplayControl(2));
}

void BrowseInfoConrtolWidget::slot_lock()
{
    if (m_controlParas)
        m_controlParas->setDisplayControl(enumDisplayControl(1));
}

void BrowseInfoConrtolWidget::slot_normal()
{
    if (m_controlParas)
        m_controlParas->setDisplayControl(enumDisplayControl(0));
}

void BrowseInfoConrtolWidget::slot_testScreen()
{
    // The test picture is left to whoever receives the signal; no parameter is written here.
    emit signals_testScreen();
}

// Runs when the bound picture-in-picture group changes. The argument is not used; the values are
// read from the group, and the redraw then switches the back source between red and its signal
// picture.
void BrowseInfoConrtolWidget::slot_ParasChanged(void *)
{
    ++m_pipChangeCalls;
    if (m_pipParas)
        m_statusLabel->setText(m_pipParas->ShowPipParas ? tr("副画面已开启") : tr("副画面已关闭"));
    updateUIVideoSourceInputCHB();
}

// Only the visibility of the display row changes. Its height stays in setContentSize(), which uses
// the fixed button size, so the panel does not shrink when the device goes offline.
void BrowseInfoConrtolWidget::updateWidgetUI()
{
    const bool online = DEVICE_ISONLINE;
    m_displayLabel->setVisible(online);
    for (QToolButton *button : displayButtons())
        button->setVisible(online);
}

// One size for the four captions, so the columns line up. It follows the longest translated text
// but is at least 80 by 25: a text 95 wide gives 96.
QSize BrowseInfoConrtolWidget::captionSize() const
{
    const QFontMetrics metrics = fontMetrics();
    int width = 80;
    for (const QString &text : {tr("主画面"), tr("副画面"), tr("画面控制"), tr("播放控制")})
        width = qMax(width, metrics.horizontalAdvance(text) + 1);
    return QSize(width, qMax(25, metrics.height()));
}

// The new words can be wider than the old ones, so the labels are measured again with the current
// translation.
void BrowseInfoConrtolWidget::fitCaptions()
{
    const QSize size = captionSize();
    for (LabelEx *label : {m_mainLabel, m_backLabel, m_displayLabel, m_playLabel})
        label->setFixedSize(size);
}

// Sets the texts again after a change of language. The translator must already be installed,
// because tr() is evaluated right here. Texts that depend on device state are renewed only while
// their groups are bound.
void BrowseInfoConrtolWidget::updateLanguage()
{
    fitCaptions();
    m_mainLabel->setText(tr("主画面"));
    m_backLabel->setText(tr("副画面"));
    m_blankBtn->setToolTip(tr("画面黑屏"));
    m_freezeBtn->setToolTip(tr("画面冻结"));
    m_normalBtn->setToolTip(tr("正常显示"));
    m_displayLabel->setText(tr("画面控制"));
    m_testBtn->setToolTip(tr("测试画面"));

    m_playLabel->setText(tr("播放控制"));
    m_previousBtn->setToolTip(tr("上一曲"));
    m_nextBtn->setToolTip(tr("下一曲"));
    m_frontUsbBtn->setText(tr("前USB"));
    m_rearUsbBtn->setText(tr("后USB"));
    m_stopBtn->setToolTip(tr("停止"));
    if (m_uDiskParas) {
        m_loopBtn->setToolTip(m_uDiskParas->getDiskPlayRoundMode() == 0 ? tr("单曲循环") : tr("列表循环"));
        // The words go with the same states as in updatePlayControlState(): 0 is paused, 1 to 4
        // are playing in some form.
        const int play = m_uDiskParas->getUdiskPlayState();
        if (play == 0)
            m_playBtn->setToolTip(tr("暂停"));
        else if (play >= 1 && play <= 4)
            m_playBtn->setToolTip(tr("播放"));
        // The factor shown is kept, whatever the new words hold.
        m_rewindBtn->setToolTip(m_rewindSpeed > 1 ? tr("快退") + QLatin1Char('X') + QString::number(m_rewindSpeed)
                                                  : tr("快退"));
        m_fastForwardBtn->setToolTip(m_fastForwardSpeed > 1
                                         ? tr("快进") + QLatin1Char('X') + QString::number(m_fastForwardSpeed)
                                         : tr("快进"));
    }
    // Without these groups the status label keeps its former text.
    if (m_uDiskParas && m_outputParas && m_pipParas)
        m_statusLabel->setText(m_pipParas->ShowPipParas ? tr("副画面已开启") : tr("副画面已关闭"));
}

// ---------------------------------------------------------------------------
// Playback strip

void BrowseInfoConrtolWidget::restyleSpeedButton(QToolButton *button)
{
    // The name is what the global sheet looks for, so it has to be in place before the sheet is
    // set.
    button->setObjectName(QStringLiteral("DifferRadiusNoActivedToolBtn"));
    setSheet(button, m_globalStyle);
}

// Gives the factor that follows the current one and writes it into the tooltip. Repeated clicks go
// 1, 2, 4, 8, 16 and then back to 1, where the tooltip is the plain word again. The caller has to
// store the result.
int BrowseInfoConrtolWidget::updateFastBtnState(int speed, const QString &text, QToolButton *button)
{
    int next = 1;
    if (speed > 15) {
        button->setToolTip(text);
    } else {
        next = 2 * speed;
        button->setToolTip(text + QLatin1Char('X') + QString::number(next));
    }
    restyleSpeedButton(button);
    return next;
}

// Resets both directions together, the stored factors as well as the tooltips, so the next click
// on either button starts at 2 again.
void BrowseInfoConrtolWidget::restorRewindBtnOrfastBtnState()
{
    m_rewindBtn->setToolTip(tr("快退"));
    m_fastForwardBtn->setToolTip(tr("快进"));
    restyleSpeedButton(m_rewindBtn);
    restyleSpeedButton(m_fastForwardBtn);
    m_fastForwardSpeed = 1;
    m_rewindSpeed = 1;
}

// Called at the end of the slots that may end fast play. It does not test the disk group; the
// callers have done so.
void BrowseInfoConrtolWidget::speedCheck()
{
    // The factors stay only while the player fast-forwards or rewinds.
    const int play = m_uDiskParas->getUdiskPlayState();
    if (play != 3 && play != 4)
        restorRewindBtnOrfastBtnState();
}

// The path is remembered together with the picture, so the two must be changed through this
// function.
void BrowseInfoConrtolWidget::setPlayIcon(const QString &path, const QString &toolTip)
{
    m_playShown = path;
    updatePlayBtnState(QIcon(path), toolTip);
}

void BrowseInfoConrtolWidget::setLoopIcon(const QString &path, const QString &toolTip)
{
    m_loopShown = path;
    updateLoopBtnState(QIcon(path), toolTip);
}

void BrowseInfoConrtolWidget::updatePlayBtnState(const QIcon &icon, const QString &toolTip)
{
    // Tolerates a call before the button exists.
    if (!m_playBtn)
        return;
    m_playBtn->setIcon(icon);
    m_playBtn->setToolTip(toolTip);
}

void BrowseInfoConrtolWidget::updateLoopBtnState(const QIcon &icon, const QString &toolTip)
{
    if (!m_loopBtn)
        return;
    m_loopBtn->setIcon(icon);
    m_loopBtn->setToolTip(toolTip);
}

// The two sheets are passed as a pair, so one USB button is shown as selected and the other as
// normal. Equal sheets are skipped.
void BrowseInfoConrtolWidget::updateUSBBtnState(const QString &frontStyle, const QString &rearStyle)
{
    if (m_frontUsbBtn)
        setSheet(m_frontUsbBtn, frontStyle);
    if (m_rearUsbBtn)
        setSheet(m_rearUsbBtn, rearStyle);
}

// Starts playback from state 0 and pauses it from states 1 to 4; in other states no command is
// sent. The picture changes at once and matches what updatePlayControlState() shows for the new
// state.
void BrowseInfoConrtolWidget::slot_playStartOrPauseBtnClicked()
{
    if (!m_uDiskParas)
        return;
    const int play = m_uDiskParas->getUdiskPlayState();
    if (play == 0) {
        m_uDiskParas->setDiskPlayControl(enumuDiskPlayOper(0));
        setPlayIcon(m_pauseIcon, tr("播放"));
    } else if (play >= 1 && play <= 4) {
        m_uDiskParas->setDiskPlayControl(enumuDiskPlayOper(1));
        setPlayIcon(m_playIcon, tr("暂停"));
    }
    speedCheck();
}

void BrowseInfoConrtolWidget::slot_playStopBtnClicked()
{
    if (!m_uDiskParas)
        return;
    // The picture of the play button is left alone here; it follows at the next
    // updatePlayControlState().
    m_uDiskParas->setDiskPlayControl(enumuDiskPlayOper(2));
    speedCheck();
}

void BrowseInfoConrtolWidget::slot_fastForwardBtnClicked()
{
    if (!m_uDiskParas)
        return;
    // The factor is advanced locally for the tooltip, while the command carries no factor.
    m_fastForwardSpeed = updateFastBtnState(m_fastForwardSpeed, tr("快进"), m_fastForwardBtn);
    m_uDiskParas->setDiskPlayControl(enumuDiskPlayOper(3));
    // The two directions exclude each other, so rewind falls back to 1. speedCheck() is not called
    // here: it would drop the new factor if the state read back were not yet 3 or 4.
    m_rewindBtn->setToolTip(tr("快退"));
    restyleSpeedButton(m_rewindBtn);
    m_rewindSpeed = 1;
}

void BrowseInfoConrtolWidget::slot_rewindBtnClicked()
{
    if (!m_uDiskParas)
        return;
    // Mirrors the fast-forward slot: rewind doubles its factor, fast-forward goes back to 1, and
    // speedCheck() is left out for the same reason.
    m_rewindSpeed = updateFastBtnState(m_rewindSpeed, tr("快退"), m_rewindBtn);
    m_uDiskParas->setDiskPlayControl(enumuDiskPlayOper(4));
    m_fastForwardBtn->setToolTip(tr("快进"));
    restyleSpeedButton(m_fastForwardBtn);
    m_fastForwardSpeed = 1;
}

void BrowseInfoConrtolWidget::slot_previousPieceBtnClicked()
{
    if (!m_uDiskParas)
        return;
    m_uDiskParas->setDiskPlayControl(enumuDiskPlayOper(5));
    // Changing the piece may end fast play, so the factors are checked again.
    speedCheck();
}

void BrowseInfoConrtolWidget::slot_nextPieceBtnClicked()
{
    if (!m_uDiskParas)
        return;
    m_uDiskParas->setDiskPlayControl(enumuDiskPlayOper(6));
    speedCheck();
}

// Switches between mode 0, single loop, and mode 1, list loop. The picture shows the mode just
// chosen; with another value nothing is sent.
void BrowseInfoConrtolWidget::slot_loopTypeBtnClicked()
{
    if (!m_uDiskParas)
        return;
    const int mode = m_uDiskParas->getDiskPlayRoundMode();
    if (mode == 0) {
        m_uDiskParas->setDiskPlayRoundMode(enumuDiskPlayMode(1));
        setLoopIcon(m_listLoopIcon, tr("列表循环"));
    } else if (mode == 1) {
        m_uDiskParas->setDiskPlayRoundMode(enumuDiskPlayMode(0));
        setLoopIcon(m_singleLoopIcon, tr("单曲循环"));
    }
    speedCheck();
}

void BrowseInfoConrtolWidget::slot_previousUSBBtnClicked()
{
    if (!m_uDiskParas)
        return;
    // The flag is true for the front socket and false for the rear one, and the highlight follows
    // without waiting for the device.
    m_uDiskParas->setIsFrontInterface(true);
    updateUSBBtnState(m_usbSelectedStyle, m_usbNormalStyle);
    speedCheck();
}

void BrowseInfoConrtolWidget::slot_nextUSBBtnClicked()
{
    if (!m_uDiskParas)
        return;
    m_uDiskParas->setIsFrontInterface(false);
    updateUSBBtnState(m_usbNormalStyle, m_usbSelectedStyle);
    speedCheck();
}

// Brings the strip in line with the disk group: play picture, speed factor, loop mode and USB
// socket. It overrides what the click slots have shown in advance.
void BrowseInfoConrtolWidget::updatePlayControlState()
{
    if (!m_uDiskParas)
        return;
    const int play = m_uDiskParas->getUdiskPlayState();
    if (play == 0)
        setPlayIcon(m_playIcon, tr("暂停"));
    else if (play >= 1 && play <= 4)
        setPlayIcon(m_pauseIcon, tr("播放"));
    const int speed = m_uDiskParas->getUdiskSpeedState();
    // Speed codes 0 to 3 become 2, 4, 8 and 16, the same steps updateFastBtnState() runs through.
    // Other codes give 1, which shows the plain word.
    const int factor = speed >= 0 && speed <= 3 ? 2 << speed : 1;
    if (play == 3) {
        // Storing the device's factor lets the next click go on from the real speed: after code 1
        // the factor is 4 and a click shows 8.
        m_fastForwardSpeed = factor;
        m_fastForwardBtn->setToolTip(factor > 1 ? tr("快进") + QLatin1Char('X') + QString::number(factor) : tr("快进"));
        restyleSpeedButton(m_fastForwardBtn);
    } else if (play == 4) {
        m_rewindSpeed = factor;
        m_rewindBtn->setToolTip(factor > 1 ? tr("快退") + QLatin1Char('X') + QString::number(factor) : tr("快退"));
        restyleSpeedButton(m_rewindBtn);
    } else {
        // Outside states 3 and 4 neither direction is active, so both factors go back to 1.
        restorRewindBtnOrfastBtnState();
    }
    const int mode = m_uDiskParas->getDiskPlayRoundMode();
    // An unknown mode leaves the last loop picture in place.
    if (mode == 0)
        setLoopIcon(m_singleLoopIcon, tr("单曲循环"));
    else if (mode == 1)
        setLoopIcon(m_listLoopIcon, tr("列表循环"));
    if (m_uDiskParas->getIsFrontInterface())
        updateUSBBtnState(m_usbSelectedStyle, m_usbNormalStyle);
    else
        updateUSBBtnState(m_usbNormalStyle, m_usbSelectedStyle);
}

} // namespace Tovel
