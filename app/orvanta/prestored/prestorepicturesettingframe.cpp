/*
 * Runs the page that picks a picture, previews it, has it written to the cards and sets when they
 * show it. It emits signal_get... requests and reads m_screen, m_ports, m_devices and the like
 * straight afterwards, so a receiver must fill them before the emit returns. The buttons pass
 * these lists to m_control, whose signals come back to drive the progress dialog, hide the preview
 * or store the page's settings in the project record. A view of the stored picture on the cards
 * lasts ten seconds and is ended on copies of the cards it began on.
 */
#include "prestored/prestorepicturesettingframe.h"

#include "controlsutil.h"

#include "prestored/prestoredatacontrol.h"
#include "prestored/prestoreimage.h"
#include "prestored/prestorepicdatawidget.h"
#include "prestored/wraprow.h"

#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "screendataconvertor.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "toolbuttons.h"
#include "readfiletostring.h"
#include "uifont.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>

namespace {

PrestorePictureSettingFrame::MessageHook &messageHook()
{
    // One hook shared by all frames, created on first use. While it is empty, message() opens the
    // real box.
    static PrestorePictureSettingFrame::MessageHook hook;
    return hook;
}

PrestorePictureSettingFrame::FileChooser &fileChooser()
{
    // Shared in the same way; while it is empty, slot_browseBtnClicked opens the QFileDialog.
    static PrestorePictureSettingFrame::FileChooser chooser;
    return chooser;
}

// Null when there is no project configuration. The methods that load or store settings then return
// without touching anything, so each caller has to test the result.
PrestorePicture *record(SystemConfig *config)
{
    return config ? config->getPrestorePicture() : nullptr;
}

// The texts widen their controls from the design's width where they need
// more; the rows then break where the panel cannot hold them.
template <typename Control>
void setFittedText(Control *control, const QString &text, int width)
{
    // The given width is a lower limit: at 78, a text needing 95 makes the control 95 wide, while
    // one needing 50 leaves it at 78. The width is fixed, so it has to be set again with each new
    // text.
    control->setFixedWidth(qMax(width, control->widthFor(text)));
    control->setText(text);
}

} // namespace

void PrestorePictureSettingFrame::setMessageHook(const MessageHook &hook)
{
    messageHook() = hook;
}

void PrestorePictureSettingFrame::setFileChooser(const FileChooser &chooser)
{
    fileChooser() = chooser;
}

PrestorePictureSettingFrame::PrestorePictureSettingFrame(QWidget *parent, IOrvServerBaseProxy *proxy,
                                                         SystemConfig *config)
    : QFrame(parent)
{
    // Read before buildUI, which gives the sheet to the header button and the effect list. buildUI
    // itself runs before m_config, m_preview and m_control are set, so nothing it calls may use
    // them.
    m_styleSheet = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    buildUI();
    setObjectName(QStringLiteral("PrestorePictureFrame"));
    m_config = config ? config : SystemConfigLoader::getInstance()->getSystemConfig();

    m_viewTimer = new QTimer(this);
    // One tick a second drives the countdown on the view button. The timer starts with a view, not
    // here.
    m_viewTimer->setInterval(1000);
    connect(m_viewTimer, &QTimer::timeout, this, &PrestorePictureSettingFrame::slot_timeOut);

    // Without a parent the preview is a window of its own, and Qt's parent ownership does not free
    // it; the destructor has to.
    m_preview = new PrestorePicDataWidget(nullptr);
    connect(m_preview, &PrestorePicDataWidget::signal_isHideDataWidget, this,
            &PrestorePictureSettingFrame::slot_isHideDataWidget);

    // The control is created after m_config is settled, as it works on the same configuration as
    // this page. Its signals are connected at once, before a command can be sent through it.
    m_control = new PrestoreDataControl(proxy, m_config);
    connect(m_control, &PrestoreDataControl::signal_prestorePic, this, &PrestorePictureSettingFrame::slot_prestorePic);
    connect(m_control, &PrestoreDataControl::signal_saveEffectParams, this,
            &PrestorePictureSettingFrame::slot_saveEffectParams);
    connect(m_control, &PrestoreDataControl::signal_saveFunParams, this,
            &PrestorePictureSettingFrame::slot_saveFunParams);
    // Settings the cards did not take show as the project holds them, not
    // as chosen: a save stores what the page shows.
    connect(m_control, &PrestoreDataControl::signal_funParamsNotTaken, this,
            &PrestorePictureSettingFrame::showStoredFunctions);
    connect(m_control, &PrestoreDataControl::signal_closeLoadDialog, this,
            &PrestorePictureSettingFrame::slot_closeLoadDialog);
    connect(m_control, &PrestoreDataControl::signal_openLoadDialog, this,
            &PrestorePictureSettingFrame::slot_openLoadDialog);
    connect(m_control, &PrestoreDataControl::signal_hideDataWidget, this,
            &PrestorePictureSettingFrame::slot_hideDataWidget);
    connect(m_control, &PrestoreDataControl::signal_sendSaveParams, this,
            &PrestorePictureSettingFrame::slot_settingSaveToHW);

    m_progress = new Dialog_Processing(this);
}

PrestorePictureSettingFrame::~PrestorePictureSettingFrame()
{
    if (m_viewTimer->isActive())
        m_viewTimer->stop();
    // The preview and the control were created without this frame as parent, so they are deleted
    // by hand. The timer and the progress dialog are children and go with the frame. The kept view
    // cards are plain copies that belong to this frame.
    delete m_preview;
    delete m_control;
    forgetViewCards();
}

void PrestorePictureSettingFrame::buildUI()
{
    setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(0, 0, 0, 0);

    m_header = new ToolButtonCombine(this, ToolButtonCombine::LeftTextRightImage);
    m_header->setObjectName(QStringLiteral("MoreToolBtn"));
    m_header->buildUI();
    m_header->setImageSize(25);
    m_header->setUISpace(5);
    m_header->setFixedSize(300, 30);
    if (QLabel *image = m_header->getRightImageLabel())
        image->setObjectName(QStringLiteral("MoreToolBtnOpenImageLabel"));
    if (QLabel *text = m_header->getLeftTextLabel())
        text->setObjectName(QStringLiteral("MoreToolBtnTextLabel"));
    m_header->setStyleSheet(m_styleSheet);
    connect(m_header, &QToolButton::clicked, this, &PrestorePictureSettingFrame::slot_pictureSettingClicked);
    auto *headerRow = new QHBoxLayout;
    headerRow->addWidget(m_header);
    headerRow->addStretch();
    layout->addLayout(headerRow);

    buildPictureSettingUI();
    layout->addWidget(m_pictureSection);
    buildFunctionSettingUI();
    layout->addWidget(m_functionSection);
    layout->addStretch();
    // The controls get their texts and final widths here. It has to follow both section builders,
    // because applyTexts writes to controls of each.
    applyTexts();
}

void PrestorePictureSettingFrame::buildPictureSettingUI()
{
    m_pictureSection = new QFrame(this);
    m_pictureSection->setObjectName(QStringLiteral("PrestorePictureFrame"));
    // Taller only where a language's texts need a second line.
    m_pictureSection->setMinimumHeight(175);
    auto *layout = new QVBoxLayout(m_pictureSection);
    layout->setContentsMargins(10, 0, 10, 0);

    m_pictureLabel = new LabelEx(m_pictureSection);
    m_pictureLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pictureLabel->setFixedWidth(80);
    m_pictureLabel->setMinimumHeight(20);
    m_pathEdit = new LineEditEx(m_pictureSection);
    m_pathEdit->setReadOnly(true);
    // The path gives way to the texts beside it.
    m_pathEdit->setMinimumWidth(60);
    m_pathEdit->setFixedHeight(30);
    m_pathEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_browse = new PushButtonEx(m_pictureSection);
    m_browse->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_browse->setFixedSize(60, 30);
    connect(m_browse, &QPushButton::clicked, this, &PrestorePictureSettingFrame::slot_browseBtnClicked);
    auto *row1 = new QHBoxLayout;
    row1->addWidget(m_pictureLabel);
    row1->addWidget(m_pathEdit);
    row1->addWidget(m_browse);
    layout->addLayout(row1);

    m_effectLabel = new LabelEx(m_pictureSection);
    m_effectLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_effectLabel->setFixedWidth(80);
    m_effectLabel->setMinimumHeight(20);
    m_effectBox = new QComboBox(m_pictureSection);
    // setStyle does not take the style: the box frees it.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("windows"))) {
        style->setParent(m_effectBox);
        m_effectBox->setStyle(style);
    }
    m_effectBox->setObjectName(QStringLiteral("ComBoxInMac"));
    m_effectBox->setView(new QListView(m_effectBox));
    m_effectBox->setStyleSheet(m_styleSheet);
    m_effectBox->setMinimumWidth(130);
    m_effectBox->setFixedHeight(30);
    // Two empty entries hold the places; refillEffectBox puts in the texts. The slot is connected
    // after them, because adding the first entry already changes the current index, and the slot
    // would then use fill buttons and a preview that do not exist yet.
    m_effectBox->addItem(QString());
    m_effectBox->addItem(QString());
    m_effectBox->setCurrentIndex(0);
    m_effectBox->setEnabled(false);
    connectEffectBox(true);
    m_previewBox = new CheckBoxEx(m_pictureSection);
    m_previewBox->setFixedWidth(70);
    m_previewBox->setMinimumHeight(20);
    connect(m_previewBox, &QCheckBox::clicked, this, &PrestorePictureSettingFrame::slot_previewClicked);
    // The tick box goes under the list where the line cannot hold both.
    m_effectRow = new WrapRow(m_pictureSection);
    m_effectRow->addGroup({m_effectLabel, m_effectBox});
    m_effectRow->addGroup({m_previewBox});
    layout->addWidget(m_effectRow);
    m_wrapRows << m_effectRow;

    // The button ids equal the positions in m_fill, which are also the fill values, so checkedId()
    // can be used directly as an index of m_previewCurrent.
    m_fillGroup = new QButtonGroup(this);
    auto *row3 = new WrapRow(m_pictureSection, 20, 20);
    for (int i = 0; i < 3; ++i) {
        m_fill[i] = new RadioButtonEx(m_pictureSection);
        m_fill[i]->setFixedWidth(78);
        m_fill[i]->setMinimumHeight(20);
        // The effect list and the fill buttons stay disabled until a preview is on;
        // setIsPreviewUIUpdate switches them together.
        m_fill[i]->setEnabled(false);
        m_fillGroup->addButton(m_fill[i], i);
        row3->addGroup({m_fill[i]});
    }
    // The slots hang on clicked, which setChecked does not emit. Code can therefore move the mark
    // without starting a preview, and the other methods rely on this.
    m_fill[PrestoreSelectTile]->setChecked(true);
    connect(m_fill[0], &QRadioButton::clicked, this, &PrestorePictureSettingFrame::slot_tileRadioClicked);
    connect(m_fill[1], &QRadioButton::clicked, this, &PrestorePictureSettingFrame::slot_stretchRadioClicked);
    connect(m_fill[2], &QRadioButton::clicked, this, &PrestorePictureSettingFrame::slot_centerRadioClicked);
    layout->addWidget(row3);
    m_wrapRows << row3;

    m_pictureApply = new PushButtonEx(m_pictureSection);
    m_pictureApply->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_pictureApply->setFixedSize(80, 30);
    connect(m_pictureApply, &QPushButton::clicked, this, &PrestorePictureSettingFrame::slot_pictureSaveToHWBtnClicked);
    m_view = new PushButtonEx(m_pictureSection);
    m_view->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_view->setFixedSize(80, 30);
    connect(m_view, &QPushButton::clicked, this, &PrestorePictureSettingFrame::slot_viewPictureBtnClicked);
    auto *row4 = new QHBoxLayout;
    row4->addStretch();
    row4->addWidget(m_pictureApply);
    row4->addWidget(m_view);
    layout->addLayout(row4);

    auto *separator = new QLabel(m_pictureSection);
    separator->setStyleSheet(QStringLiteral("background:rgb(75, 80, 87);"));
    separator->setFixedHeight(1);
    layout->addWidget(separator);
}

void PrestorePictureSettingFrame::buildFunctionSettingUI()
{
    m_functionSection = new QFrame(this);
    m_functionSection->setObjectName(QStringLiteral("PrestorePictureFrame"));
    m_functionSection->setMinimumHeight(262);
    auto *layout = new QVBoxLayout(m_functionSection);
    layout->setContentsMargins(10, 0, 10, 0);

    m_functionTitle = new LabelEx(m_functionSection);
    m_functionTitle->setFixedWidth(200);
    m_functionTitle->setMinimumHeight(20);
    layout->addWidget(m_functionTitle);

    m_startUp = new CheckBoxEx(m_functionSection);
    m_startUp->setFixedWidth(110);
    m_startUp->setMinimumHeight(20);
    m_startUp->setChecked(true);
    connect(m_startUp, &QCheckBox::clicked, this, &PrestorePictureSettingFrame::slot_bootScreenEnabled);
    m_timeLabel = new LabelEx(m_functionSection);
    m_timeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_timeLabel->setFixedWidth(90);
    m_timeLabel->setMinimumHeight(20);
    m_timeBox = new SpinBoxEx(m_functionSection);
    // The hold time is limited to 0 to 180; the unit stands in a label beside the box, so the
    // box's text is the bare number.
    m_timeBox->setRange(0, 180);
    m_timeBox->setSingleStep(1);
    m_timeBox->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_timeBox->setFixedSize(60, 20);
    connect(m_timeBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &PrestorePictureSettingFrame::slot_screenTimeValueChanged);
    m_unitLabel = new QLabel(m_functionSection);
    m_unitLabel->setStyleSheet(QStringLiteral("QLabel{color:rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    // The time stays with its caption and unit on a line of its own where
    // the line cannot hold the tick box too.
    auto *row = new WrapRow(m_functionSection);
    row->setTrailingStretch(true);
    row->addGroup({m_startUp});
    row->addGroup({m_timeLabel, m_timeBox, m_unitLabel});
    layout->addWidget(row);
    m_wrapRows << row;

    // Builds one titled row of three display modes and is used for both the cable and the signal
    // case. The pointer to the mode member is captured by value, so each row writes to its own
    // member, and it does so on a user's click, not when code sets the mark.
    const auto radios = [this, layout](RadioButtonEx **target, LabelEx **title, enumDisplayModeType *mode) {
        *title = new LabelEx(m_functionSection);
        (*title)->setFixedWidth(200);
        (*title)->setMinimumHeight(20);
        layout->addWidget(*title);
        // Both rows share one parent, and radio buttons of one parent exclude each other by
        // default. A group for each row keeps a choice in one from clearing the other.
        auto *group = new QButtonGroup(m_functionSection);
        auto *line = new WrapRow(m_functionSection, 20, 20);
        for (int i = 0; i < 3; ++i) {
            target[i] = new RadioButtonEx(m_functionSection);
            target[i]->setFixedWidth(78);
            target[i]->setMinimumHeight(20);
            group->addButton(target[i], i);
            line->addGroup({target[i]});
            connect(target[i], &QRadioButton::clicked, this, [mode, i] { *mode = enumDisplayModeType(i); });
        }
        target[DisplayModeBlack]->setChecked(true);
        layout->addWidget(line);
        m_wrapRows << line;
    };
    radios(m_cableRadio, &m_cableTitle, &m_cableLoss);
    radios(m_noSignalRadio, &m_noSignalTitle, &m_noSignal);

    m_functionApply = new PushButtonEx(m_functionSection);
    m_functionApply->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_functionApply->setFixedSize(80, 30);
    connect(m_functionApply, &QPushButton::clicked, this, &PrestorePictureSettingFrame::slot_sendBtnClicked);
    auto *last = new QHBoxLayout;
    last->addStretch();
    last->addWidget(m_functionApply);
    layout->addLayout(last);
}

void PrestorePictureSettingFrame::applyTexts()
{
    m_header->setText(tr("预存画面设置"));
    // The two captions of the picture rows share one width.
    const QString picture = tr("选择图片");
    const QString effect = tr("效果设置");
    // Both captions take the wider need, with 80 as the minimum: needs of 95 and 70 make both 95,
    // so the path field and the effect list start at the same place.
    const int captions = qMax(80, qMax(m_pictureLabel->widthFor(picture), m_effectLabel->widthFor(effect)));
    setFittedText(m_pictureLabel, picture, captions);
    const QString browse = tr("浏览");
    m_browse->setFixedWidth(Controls::buttonWidthFor(m_browse, browse, 60));
    m_browse->setText(browse);
    setFittedText(m_effectLabel, effect, captions);
    // A second line starts under the list.
    m_effectRow->setContinuation(captions + 6);
    refillEffectBox();
    setFittedText(m_previewBox, tr("预览"), 70);
    setFittedText(m_fill[0], tr("平铺"), 78);
    setFittedText(m_fill[1], tr("拉伸"), 78);
    setFittedText(m_fill[2], tr("居中"), 78);
    m_pictureApply->setText(tr("应用"));
    m_view->setText(tr("开启"));
    // The buttons keep their 80 px where the language's word fits.
    m_pictureApply->setFixedWidth(Controls::buttonWidthFor(m_pictureApply, m_pictureApply->text(), 80));
    m_view->setFixedWidth(Controls::buttonWidthFor(m_view, m_view->text(), 80));
    setFittedText(m_functionTitle, tr("功能设置"), 200);
    setFittedText(m_startUp, tr("开机画面"), 110);
    setFittedText(m_timeLabel, tr("画面时间："), 90);
    m_unitLabel->setText(tr("秒"));
    setFittedText(m_cableTitle, tr("网线断开"), 200);
    setFittedText(m_noSignalTitle, tr("无DVI信号"), 200);
    for (RadioButtonEx **set : {m_cableRadio, m_noSignalRadio}) {
        setFittedText(set[0], tr("黑屏"), 78);
        setFittedText(set[1], tr("上一帧"), 78);
        setFittedText(set[2], tr("预存画面"), 78);
    }
    m_functionApply->setText(tr("应用"));
    m_functionApply->setFixedWidth(Controls::buttonWidthFor(m_functionApply, m_functionApply->text(), 80));
    // The rows decide their line breaks from the widths just set, so this comes after the last
    // text.
    for (WrapRow *row : m_wrapRows)
        row->relayout();
    // The owner asks for the height the new texts take at once, before the
    // next layout pass would refresh the sizes the layouts keep.
    for (QFrame *section : {m_pictureSection, m_functionSection}) {
        section->layout()->invalidate();
        section->updateGeometry();
    }
    layout()->invalidate();
}

void PrestorePictureSettingFrame::connectEffectBox(bool on)
{
    // The unique connection makes a repeated call with true harmless: the slot still runs once for
    // each change.
    if (on)
        connect(m_effectBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &PrestorePictureSettingFrame::slot_setEffectCurrentIndexChanged, Qt::UniqueConnection);
    else
        disconnect(m_effectBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &PrestorePictureSettingFrame::slot_setEffectCurrentIndexChanged);
}

void PrestorePictureSettingFrame::refillEffectBox()
{
    // Clearing the list loses the choice, so the index is saved first and restored after the
    // refill. The slot is disconnected meanwhile; otherwise the passing index 0 would turn a
    // per-cabinet setting into full screen and could raise a preview or a message.
    const int index = m_effectBox->currentIndex();
    connectEffectBox(false);
    m_effectBox->clear();
    m_effectBox->addItem(tr("全屏效果"));
    m_effectBox->addItem(tr("单箱效果"));
    // A list that had no choice, index -1, falls back to the first entry.
    m_effectBox->setCurrentIndex(index < 0 ? 0 : index);
    m_effectBox->setMinimumWidth(Controls::comboWidthFor(m_effectBox, 130));
    connectEffectBox(true);
}

void PrestorePictureSettingFrame::updateLanguage()
{
    applyTexts();
    m_preview->updateLanguage();
}

void PrestorePictureSettingFrame::setSysBackInfoList(const QList<BackInfo *> &relations)
{
    m_control->setSysBackInfoList(relations);
}

// Brings the tick box, the effect list and the fill buttons into one state. It does not show or
// hide the preview window, so callers do that separately. setChecked emits no clicked, so
// slot_previewClicked is not entered again.
void PrestorePictureSettingFrame::setIsPreviewUIUpdate(bool on)
{
    m_previewBox->setChecked(on);
    m_effectBox->setEnabled(on);
    for (RadioButtonEx *radio : m_fill)
        radio->setEnabled(on);
}

void PrestorePictureSettingFrame::setFramePictureSettingIsVisible(bool visible)
{
    m_pictureSection->setVisible(visible);
}

void PrestorePictureSettingFrame::setFrameFunctionSettingIsVisible(bool visible)
{
    m_functionSection->setVisible(visible);
}

void PrestorePictureSettingFrame::refresh()
{
    // Asks for the current screen and hands the answer to the preview. m_screen may be null or
    // another record afterwards, so callers test screenValid() after this call, not before it.
    emit signal_getScreenDataModel();
    m_preview->setScreenDataInfo(m_screen);
}

bool PrestorePictureSettingFrame::screenValid() const
{
    // A screen counts once it has at least one cabinet and one device; a null record, or one with
    // either list empty, is refused.
    return m_screen && !m_screen->cabinets.isEmpty() && !m_screen->devicePoints.isEmpty();
}

// Every box of this frame is a refusal.
void PrestorePictureSettingFrame::message(const QString &text, const QString &button)
{
    // This may be null when no window of the application is active; the box then has no parent.
    QWidget *parent = QApplication::activeWindow();
    if (messageHook())
        messageHook()(parent, tr("提示"), text, button);
    else
        CustomMegBox::waringMessageBox(parent, tr("提示"), text, button);
}

void PrestorePictureSettingFrame::invalidScreenDataTip()
{
    message(tr("当前未获取到硬件中的配屏数据，请配屏或执行重连操作."), tr("关闭"));
}

// The full reaction to a missing screen: tell the user, close the preview and untick it. Where the
// countdown is running, the caller has to stop it itself.
void PrestorePictureSettingFrame::invalidScreenReaction()
{
    invalidScreenDataTip();
    m_preview->showPrestorePreviewWidget(false, false);
    setIsPreviewUIUpdate(false);
}

bool PrestorePictureSettingFrame::isValidPrestoreFile()
{
    const QString path = m_pathEdit->text();
    if (path.isEmpty()) {
        message(tr("选择预存画面图片路径不可为空，请选择图片！"), tr("确定"));
        return false;
    }
    // Unreadable, undecodable and oversized pictures are refused alike.
    if (PrestoreImage::load(path).isNull()) {
        message(tr("选择预存画面图片无法加载，请重新选择！"), tr("确定"));
        return false;
    }
    return true;
}

enumPrestoreEffectSelect PrestorePictureSettingFrame::currentFill() const
{
    // Each effect remembers its own fill. With stretch for the full screen and centre for single
    // cabinets, switching the effect list switches between the two without losing either.
    return m_effectSetting == PrestoreEffectPerCabinet ? m_cabinetFill : m_screenFill;
}

void PrestorePictureSettingFrame::showTestDisplay()
{
    // The screen, path, effect and fill are all handed over before the window is shown, so the
    // preview does not open with values from an earlier choice. Callers have checked the screen
    // and the file by now.
    refresh();
    m_preview->setImagePath(m_pathEdit->text());
    m_preview->setEffectSetting(m_effectSetting);
    m_preview->setEffectSelect(currentFill());
    m_preview->showPrestorePreviewWidget(true, false);
}

void PrestorePictureSettingFrame::hideTestDisplay()
{
    refresh();
    m_preview->showPrestorePreviewWidget(false, false);
}

void PrestorePictureSettingFrame::stopViewTimer()
{
    // The count goes back to 10 even when the timer is not running, so the next view starts with
    // the full time.
    m_countdown = 10;
    if (m_viewTimer->isActive())
        m_viewTimer->stop();
}

// Despite its name, it returns true when the screen is usable. Otherwise it closes the preview as
// well as telling the user, while judgetScreenIsValid gives the message alone.
bool PrestorePictureSettingFrame::isHideInvalidDataWidget()
{
    refresh();
    if (screenValid())
        return true;
    invalidScreenReaction();
    return false;
}

bool PrestorePictureSettingFrame::judgetScreenIsValid()
{
    refresh();
    if (screenValid())
        return true;
    invalidScreenDataTip();
    return false;
}

void PrestorePictureSettingFrame::slot_prestorePic(const QString &text, bool failed)
{
    emit signal_prestorePic(text, failed);
}

void PrestorePictureSettingFrame::slot_saveEffectParams()
{
    PrestorePicture *r = record(m_config);
    if (!r)
        return;
    // Both fills are stored, not just the one in use, so the other effect finds its fill again
    // when the project is loaded.
    r->setPicPath(m_pathEdit->text());
    r->setPreEffectSet(m_effectSetting);
    r->setPreScreenSelect(m_screenFill);
    r->setPreCabinetSelect(m_cabinetFill);
}

void PrestorePictureSettingFrame::slot_saveFunParams()
{
    PrestorePicture *r = record(m_config);
    if (!r)
        return;
    // What the page holds now is stored, which is why settings that were not taken are first put
    // back by showStoredFunctions.
    r->setIsOpenPic(m_startUp->isChecked());
    r->setOpenTime(m_startUpTime);
    r->setOfflineDisplay(m_cableLoss);
    r->setNoDviDisplay(m_noSignal);
}

void PrestorePictureSettingFrame::slot_closeLoadDialog()
{
    if (m_progress->isVisible())
        m_progress->hide();
}

void PrestorePictureSettingFrame::slot_openLoadDialog(const QString &text)
{
    m_progress->setTextLabelValue(text, false);
    m_progress->show();
}

void PrestorePictureSettingFrame::slot_hideDataWidget()
{
    refresh();
    m_preview->showPrestorePreviewWidget(false, false);
    setIsPreviewUIUpdate(false);
}

void PrestorePictureSettingFrame::slot_settingSaveToHW()
{
    // The two requests refresh m_largestArea and m_commPorts. The area goes to the control before
    // the save command, so that the save does not run with the value of an earlier screen.
    emit signal_getMaxScanCardAreaValue();
    emit signal_getCommPortInfoModel();
    m_control->setScreenScanCardAreaValue(m_largestArea);
    m_control->sendSaveParams(m_commPorts);
}

// The preview window asks through this slot to be shown, hidden or extended. The request is
// carried out only while the screen is still usable.
void PrestorePictureSettingFrame::slot_isHideDataWidget(bool show, bool extended)
{
    refresh();
    if (screenValid())
        showPreviewWidget(show, extended);
    else
        invalidScreenReaction();
}

void PrestorePictureSettingFrame::showPreviewWidget(bool show, bool extended)
{
    // A refused file ends the call before anything changes: the window, the tick box and the fill
    // buttons stay as they were.
    if (!isValidPrestoreFile())
        return;
    refresh();
    m_preview->setImagePath(m_pathEdit->text());
    m_preview->setEffectSetting(m_effectSetting);
    m_preview->setEffectSelect(currentFill());
    m_preview->showPrestorePreviewWidget(show, extended);
    setIsPreviewUIUpdate(show);
}

void PrestorePictureSettingFrame::slot_pictureSettingClicked()
{
    QLabel *image = m_header->getRightImageLabel();
    if (image) {
        // The icon and the signal both use the value from before the flip, so they agree; the flip
        // has to stay last. The sheet is set again because it selects by object name, and a
        // changed name alone does not restyle the label.
        image->setObjectName(m_headerToggle ? QStringLiteral("MoreToolBtnOpenImageLabel")
                                            : QStringLiteral("MoreToolBtnCloseImageLabel"));
        image->setStyleSheet(m_styleSheet);
    }
    emit signal_isShowPrestorePictureFrame(m_headerToggle);
    m_headerToggle = !m_headerToggle;
}

void PrestorePictureSettingFrame::slot_browseBtnClicked()
{
    // The preview shows the old picture, so it is closed before the dialog opens, and it stays
    // closed even if the user cancels.
    m_preview->showPrestorePreviewWidget(false, false);
    setIsPreviewUIUpdate(false);
    const QString caption = tr("打开文件");
    const QString filter = QStringLiteral("file (*.bmp *.jpg *.png)");
    const QString chosen = fileChooser() ? fileChooser()(this, caption, filter)
                                         : QFileDialog::getOpenFileName(this, caption, QString(), filter);
    // A cancelled dialog gives an empty string, and the earlier path is kept. The file is not
    // examined here; the actions that need it do so.
    if (!chosen.isEmpty())
        m_pathEdit->setText(chosen);
}

void PrestorePictureSettingFrame::slot_setEffectCurrentIndexChanged(int index)
{
    // The effect is taken before the screen is checked, so the choice holds even when no preview
    // can be shown. The mark moves to the fill remembered for that effect, and as setChecked emits
    // no clicked, fillClicked does not run as well.
    if (index == 1) {
        m_effectSetting = PrestoreEffectPerCabinet;
        m_fill[m_cabinetFill]->setChecked(true);
    } else if (index == 0) {
        m_effectSetting = PrestoreEffectFullScreen;
        m_fill[m_screenFill]->setChecked(true);
    }
    refresh();
    if (!screenValid()) {
        invalidScreenReaction();
        return;
    }
    // A changed effect is drawn at once if the file can be loaded; otherwise the user has been
    // told why, and an open preview is closed.
    if (isValidPrestoreFile())
        showTestDisplay();
    else
        hideTestDisplay();
}

void PrestorePictureSettingFrame::fillClicked(enumPrestoreEffectSelect fill)
{
    // m_previewCurrent[effect][fill] marks a fill whose preview is already up. A click on one fill
    // clears the marks of the other two under both effects, so going back to them draws again.
    for (int f = 0; f < 3; ++f) {
        if (f == fill)
            continue;
        m_previewCurrent[0][f] = false;
        m_previewCurrent[1][f] = false;
    }
    const int index = m_effectBox->currentIndex();
    if (index == 0) {
        // The fill is remembered before the early return and the checks. With the full-screen
        // effect, a first click on centre draws the preview and sets its mark; a second click on
        // centre stops at the mark, without loading the picture again.
        m_screenFill = fill;
        if (m_previewCurrent[0][fill])
            return;
    } else if (index == 1) {
        m_cabinetFill = fill;
        if (m_previewCurrent[1][fill])
            return;
    } else {
        return;
    }
    refresh();
    if (!screenValid()) {
        invalidScreenReaction();
        return;
    }
    if (isValidPrestoreFile()) {
        showTestDisplay();
        // Marked only after the preview was really shown; after a refusal the same button can be
        // clicked again to retry.
        m_previewCurrent[index][fill] = true;
    } else {
        hideTestDisplay();
    }
}

void PrestorePictureSettingFrame::slot_tileRadioClicked()
{
    fillClicked(PrestoreSelectTile);
}

void PrestorePictureSettingFrame::slot_stretchRadioClicked()
{
    fillClicked(PrestoreSelectStretch);
}

void PrestorePictureSettingFrame::slot_centerRadioClicked()
{
    fillClicked(PrestoreSelectCenter);
}

void PrestorePictureSettingFrame::slot_previewClicked(bool checked)
{
    if (checked) {
        // The old preview is closed first, so none is left standing if the screen or the file is
        // refused below. Each refusal also takes back the tick the click has just set.
        m_preview->showPrestorePreviewWidget(false, false);
        refresh();
        if (!screenValid()) {
            invalidScreenDataTip();
            setIsPreviewUIUpdate(false);
            return;
        }
        if (!isValidPrestoreFile()) {
            setIsPreviewUIUpdate(false);
            return;
        }
        // checkedId() is -1 when no button is marked, and qMax turns that into 0. With id 2, both
        // rows of marks become false, false, true, so a click on the fill already shown does not
        // draw it again.
        const int f = qMax(0, m_fillGroup->checkedId());
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < 3; ++i)
                m_previewCurrent[s][i] = i == f;
        showTestDisplay();
        setIsPreviewUIUpdate(true);
        return;
    }
    refresh();
    if (!screenValid()) {
        invalidScreenDataTip();
        setIsPreviewUIUpdate(false);
        m_preview->showPrestorePreviewWidget(false, false);
        return;
    }
    // Unticking needs no picture, so the file is not checked and the preview just closes.
    hideTestDisplay();
    setIsPreviewUIUpdate(false);
}

void PrestorePictureSettingFrame::slot_pictureSaveToHWBtnClicked()
{
    // Tested before the countdown is touched: a refused file leaves a running view going.
    if (!isValidPrestoreFile())
        return;
    stopViewTimer();
    m_viewIdle = true;
    m_view->setText(tr("开启"));
    refresh();
    if (!screenValid()) {
        // The view's button and timer are already reset, so the view must also end on the cards,
        // even though the current screen is not usable. The kept copies make that possible.
        endViewOnItsCards();
        invalidScreenReaction();
        return;
    }
    slot_openLoadDialog(tr("正在保存预存画面到硬件，请稍候。"));
    // The lists are requested before the view is ended, because endViewOnItsCards compares the
    // view's ports with the new m_ports.
    emit signal_getPortInfoModel();
    emit signal_getDeviceInfoModel();
    emit signal_getMaxScanCardAreaValue();
    hideTestDisplay();
    setIsPreviewUIUpdate(false);
    // Ports of the current screen are left out here, since the next command switches the view off
    // on them; just ports that belong to another screen get a command of their own.
    endViewOnItsCards(m_ports);
    m_control->sendCheckHWPictureCmd(m_devices, m_ports, false);
    showTestDisplay();
    setIsPreviewUIUpdate(true);
    // The area has to reach the control before the call that follows, as it is not among that
    // call's arguments.
    m_control->setScreenScanCardAreaValue(m_largestArea);
    m_control->sendReadHDEnable(m_devices, m_ports);
}

// Common preparation for switching the view on or off: closes the preview on the computer and
// refreshes m_ports and m_devices, which the caller passes to the control next.
void PrestorePictureSettingFrame::prepareView()
{
    hideTestDisplay();
    setIsPreviewUIUpdate(false);
    emit signal_getPortInfoModel();
    emit signal_getDeviceInfoModel();
}

void PrestorePictureSettingFrame::keepViewCards()
{
    // Earlier copies are freed first, so a repeated call does not leak them. Copies are needed
    // because the lent port records are deleted when the next port list is built, which can happen
    // while the view is running.
    forgetViewCards();
    for (const PortInfo *port : qAsConst(m_ports))
        if (port)
            m_viewPorts << new PortInfo(*port);
    for (const DeviceBaseInfo *device : qAsConst(m_devices))
        if (device)
            m_viewDevices << new DeviceBaseInfo(*device);
}

void PrestorePictureSettingFrame::forgetViewCards()
{
    qDeleteAll(m_viewPorts);
    m_viewPorts.clear();
    qDeleteAll(m_viewDevices);
    m_viewDevices.clear();
}

bool PrestorePictureSettingFrame::endViewOnItsCards(const QList<PortInfo *> &covered)
{
    // Another screen may be current by now: the one showing the stored
    // picture would keep showing it.
    if (m_viewPorts.isEmpty())
        return false;
    QList<PortInfo *> ports;
    for (PortInfo *port : qAsConst(m_viewPorts)) {
        // A port is the same when communication port, device id and port index agree. For a view
        // on ports 0 and 1 of one device with port 1 covered, just port 0 is sent the command;
        // with an empty covered list, all of them are.
        if (std::none_of(covered.cbegin(), covered.cend(),
                         [port](const PortInfo *other) {
                             return other && other->getCommPortName() == port->getCommPortName()
                                    && other->getDeviceID() == port->getDeviceID()
                                    && other->getPortIndex() == port->getPortIndex();
                         }))
            ports << port;
    }
    if (!ports.isEmpty())
        m_control->sendCheckHWPictureCmd(m_viewDevices, ports, false);
    // Freed after the command, because ports holds the same pointers as m_viewPorts and the
    // command is given both.
    forgetViewCards();
    // True means that a view had been kept, even if all its ports were covered and nothing was
    // sent. Callers use it to skip the fallback to the current screen.
    return true;
}

void PrestorePictureSettingFrame::slot_viewPictureBtnClicked()
{
    // Both directions begin by resetting the countdown, which makes the "(10)" written below match
    // the counter. m_viewIdle then decides whether this click starts or ends a view.
    stopViewTimer();
    if (m_viewIdle) {
        refresh();
        if (!screenValid()) {
            invalidScreenReaction();
            return;
        }
        m_viewIdle = false;
        m_view->setText(tr("关闭") + QStringLiteral("(10)"));
        m_viewTimer->start();
        prepareView();
        m_control->sendCheckHWPictureCmd(m_devices, m_ports, true);
        // Kept while m_ports and m_devices are still those the command was sent to; a later
        // request may replace them with another screen's.
        keepViewCards();
        return;
    }
    m_viewIdle = true;
    m_view->setText(tr("开启"));
    // Ending on the kept cards needs no usable current screen, so this comes before the check
    // below. The rest of the method serves a view for which no port was kept.
    if (!m_viewPorts.isEmpty()) {
        hideTestDisplay();
        setIsPreviewUIUpdate(false);
        endViewOnItsCards();
        return;
    }
    refresh();
    if (!screenValid()) {
        invalidScreenReaction();
        return;
    }
    prepareView();
    m_control->sendCheckHWPictureCmd(m_devices, m_ports, false);
}

void PrestorePictureSettingFrame::slot_timeOut()
{
    // The old value decides. The first tick finds 10 and shows 9, the ninth shows 1, and the tenth
    // finds 1 and ends the view, ten seconds after the start.
    const int was = m_countdown--;
    if (was == 1) {
        stopViewTimer();
        m_viewIdle = true;
        m_view->setText(tr("开启"));
        hideTestDisplay();
        // Without kept ports, the command goes to the cards of the screen that is current now.
        if (endViewOnItsCards())
            return;
        emit signal_getPortInfoModel();
        emit signal_getDeviceInfoModel();
        m_control->sendCheckHWPictureCmd(m_devices, m_ports, false);
        return;
    }
    m_view->setText(tr("关闭") + QStringLiteral("(") + QString::number(m_countdown) + QStringLiteral(")"));
}

void PrestorePictureSettingFrame::slot_sendBtnClicked()
{
    refresh();
    if (!screenValid()) {
        invalidScreenReaction();
        return;
    }
    slot_openLoadDialog(tr("正在保存参数，请稍候。"));
    emit signal_getPortInfoModel();
    emit signal_getDeviceInfoModel();
    // Reads the number as it stands in the box. This works because the box has no unit in its
    // text; a suffix would make toInt() return 0.
    m_startUpTime = m_timeBox->text().toInt();
    m_control->sendStartHoldTimeCmd(m_devices, m_ports, m_startUp->isChecked(), m_startUpTime, m_cableLoss,
                                    m_noSignal);
}

void PrestorePictureSettingFrame::slot_bootScreenEnabled()
{
    // The hold time matters only with the start-up picture, so its box follows the tick.
    m_timeBox->setEnabled(m_startUp->isChecked());
}

void PrestorePictureSettingFrame::slot_screenTimeValueChanged(int value)
{
    m_startUpTime = value;
}

void PrestorePictureSettingFrame::updateUI()
{
    PrestorePicture *r = record(m_config);
    if (!r)
        return;
    // "N/A" stands for no picture in the record and is shown as an empty path, which
    // isValidPrestoreFile then refuses as not chosen.
    m_pathEdit->setText(r->getPicPath() == QLatin1String("N/A") ? QString() : r->getPicPath());
    // A number that names no choice (a damaged or foreign record) is not
    // taken: the choice shown stays.
    const int effect = r->getPreEffectSet();
    const int screen = r->getPreScreenSelect();
    const int cabinet = r->getPreCabinetSelect();
    const auto validFill = [](int f) { return f >= PrestoreSelectTile && f <= PrestoreSelectCenter; };
    const bool validEffect = effect == PrestoreEffectFullScreen || effect == PrestoreEffectPerCabinet;
    // Each number is judged on its own: a screen fill of 9 is ignored, while a valid effect and
    // cabinet fill from the same record are still taken. The check also keeps the values within
    // the three entries of m_fill.
    if (validEffect)
        m_effectSetting = enumPrestoreEffectSet(effect);
    if (validFill(screen))
        m_screenFill = enumPrestoreEffectSelect(screen);
    if (validFill(cabinet))
        m_cabinetFill = enumPrestoreEffectSelect(cabinet);
    // Loading a project must not open a preview or raise a message, which the slot could do on an
    // index change; it is disconnected while the list is set.
    connectEffectBox(false);
    if (effect == PrestoreEffectPerCabinet && validFill(cabinet)) {
        m_effectBox->setCurrentIndex(1);
        m_fill[m_cabinetFill]->setChecked(true);
        m_previewCurrent[1][m_cabinetFill] = true;
    } else if (effect == PrestoreEffectFullScreen && validFill(screen)) {
        m_effectBox->setCurrentIndex(0);
        m_fill[m_screenFill]->setChecked(true);
        m_previewCurrent[0][m_screenFill] = true;
    }
    connectEffectBox(true);
    showStoredFunctions();
}

void PrestorePictureSettingFrame::showStoredFunctions()
{
    PrestorePicture *r = record(m_config);
    if (!r)
        return;
    m_startUp->setChecked(r->getIsOpenPic());
    {
        // The blocker keeps setValue from running slot_screenTimeValueChanged and ends with these
        // braces; m_startUpTime is set directly below instead.
        const QSignalBlocker blocker(m_timeBox);
        m_timeBox->setValue(r->getOpenTime());
    }
    m_startUpTime = r->getOpenTime();
    // Set by hand, because setChecked emits no clicked and slot_bootScreenEnabled therefore does
    // not run.
    m_timeBox->setEnabled(r->getIsOpenPic());
    const auto validMode = [](int m) { return m >= DisplayModeBlack && m <= DisplayModePrestored; };
    const int cable = r->getOfflineDisplay();
    const int signal = r->getNoDviDisplay();
    // The mode is both stored and used as an index of the three buttons, so a number outside the
    // range must not get through; the row then keeps its present choice, and the other row is
    // still loaded.
    if (validMode(cable)) {
        m_cableLoss = enumDisplayModeType(cable);
        m_cableRadio[m_cableLoss]->setChecked(true);
    }
    if (validMode(signal)) {
        m_noSignal = enumDisplayModeType(signal);
        m_noSignalRadio[m_noSignal]->setChecked(true);
    }
}
