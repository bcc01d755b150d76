/*
 * Runs the grid test page: it turns clicks, sliders and stored settings into calls on m_drawer,
 * and a repeating timer moves the picture on. Line buttons act through two signals, toggled for
 * the drawer's state and clicked for the page's own rules about pressed families. slot_TimerOut()
 * is the centre of the run; it scrolls the lines, steps the ageing or mixed test and obeys
 * m_isScroll, the flag that pausing flips. Line families are numbered alike in the tables and
 * arrays: 0 horizontal, 1 vertical, 2 slant left, 3 slant right. The constructor restores the last
 * state and the destructor saves it.
 */
#include "orvgridctrldialog.h"

#include "colorbuttons.h"
#include "commonhelper.h"
#include "controlsutil.h"
#include "mixsetting.h"
#include "toolenv.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

namespace {

const char *const CheckedKeys[4] = {"/setting/gridHorizontalChecked", "/setting/gridVerticalChecked",
                                    "/setting/gridSlantLeftChecked", "/setting/gridSlantRightChecked"};
const char *const PressKeys[4] = {"/setting/isHorizontalPress", "/setting/isVerticalPress",
                                  "/setting/isSlantLeftPress", "/setting/isSlantRightPress"};
// Indexed like BaseColors and m_colors. A stored true means that the colour is left out, so a
// missing key, which reads as false, leaves it in the mixed test.
const char *const MixColorKeys[7] = {"/setting/checkBoxRed",    "/setting/checkBoxGreen",
                                     "/setting/checkBoxBlue",   "/setting/checkBoxWhite",
                                     "/setting/checkBoxYellow", "/setting/checkBoxCyan",
                                     "/setting/checkBoxPurple"};
const char *const MixLineKeys[4] = {"/setting/checkBoxH", "/setting/checkBoxV", "/setting/checkBoxSL",
                                    "/setting/checkBoxSR"};

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

QPushButton *makeButton(QWidget *parent, const char *name, const QRect &geometry, const char *text)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setText(QCoreApplication::translate("OrvTestDialog", text));
    return button;
}

QLabel *makeRule(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));
    return label;
}

} // namespace

void Ui_OrvTestDialog::setupUi(QDialog *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("OrvTestDialog"));
    form->resize(585, 192);
    form->setFixedSize(585, 192);
    form->setWindowTitle(QCoreApplication::translate("OrvTestDialog", "显示屏测试工具-网格"));

    pushButtonPause = makeButton(form, "pushButtonPause", QRect(430, 150, 61, 23), "暂停");
    pushButtonSettings = makeButton(form, "pushButtonSettings", QRect(510, 150, 61, 23), "高级设置");

    horizontalLayoutWidget = new QWidget(form);
    horizontalLayoutWidget->setObjectName(QStringLiteral("horizontalLayoutWidget"));
    horizontalLayoutWidget->setGeometry(20, 151, 361, 31);
    auto *speedRow = new QHBoxLayout(horizontalLayoutWidget);
    speedRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    speedRow->setContentsMargins(0, 0, 0, 0);
    label_4 = new QLabel(QCoreApplication::translate("OrvTestDialog", "速度"), horizontalLayoutWidget);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setMinimumWidth(60);
    hScrollBarSpeed = new QSlider(Qt::Horizontal, horizontalLayoutWidget);
    hScrollBarSpeed->setObjectName(QStringLiteral("hScrollBarSpeed"));
    hScrollBarSpeed->setFixedWidth(230);
    labelSpeed = new QSpinBox(horizontalLayoutWidget);
    labelSpeed->setObjectName(QStringLiteral("labelSpeed"));
    speedRow->addWidget(label_4);
    speedRow->addWidget(hScrollBarSpeed);
    speedRow->addWidget(labelSpeed);

    horizontalLayoutWidget_2 = new QWidget(form);
    horizontalLayoutWidget_2->setObjectName(QStringLiteral("horizontalLayoutWidget_2"));
    horizontalLayoutWidget_2->setGeometry(20, 119, 361, 31);
    auto *greyRow = new QHBoxLayout(horizontalLayoutWidget_2);
    greyRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    greyRow->setContentsMargins(0, 0, 0, 0);
    label_2 = new QLabel(QCoreApplication::translate("OrvTestDialog", "灰度"), horizontalLayoutWidget_2);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setMinimumWidth(60);
    hScrollBarGrayLevel = new QSlider(Qt::Horizontal, horizontalLayoutWidget_2);
    hScrollBarGrayLevel->setObjectName(QStringLiteral("hScrollBarGrayLevel"));
    hScrollBarGrayLevel->setFixedWidth(230);
    labelGrayLevel = new QSpinBox(horizontalLayoutWidget_2);
    labelGrayLevel->setObjectName(QStringLiteral("labelGrayLevel"));
    greyRow->addWidget(label_2);
    greyRow->addWidget(hScrollBarGrayLevel);
    greyRow->addWidget(labelGrayLevel);

    // Both lamps lie on the same rectangle, so one is to be shown at a time; initCtrls() starts
    // with the grey one and slot_TimerOut() swaps them.
    signalGreenButton = makeButton(form, "signalGreenButton", QRect(400, 160, 21, 23), "");
    signalGreyButton = makeButton(form, "signalGreyButton", QRect(400, 160, 21, 23), "");
    signalGreenButton->setText(QString());
    signalGreyButton->setText(QString());

    makeColorButtonRow(form, &layoutWidget_2, &horizontalLayout_7, colorButtons);

    lineButtons[0] = makeButton(form, "radioButtonHorizontal", QRect(20, 80, 60, 25), "横");
    lineButtons[1] = makeButton(form, "radioButtonVertical", QRect(90, 80, 60, 25), "竖");
    lineButtons[2] = makeButton(form, "radioButtonSlantLeft", QRect(160, 80, 60, 25), "左斜");
    lineButtons[3] = makeButton(form, "radioButtonSlantRight", QRect(230, 80, 60, 25), "右斜");
    for (QPushButton *button : lineButtons)
        button->setCheckable(true);

    netGridCheckBox = new QCheckBox(QCoreApplication::translate("OrvTestDialog", "网格叠加"), form);
    netGridCheckBox->setObjectName(QStringLiteral("netGridCheckBox"));
    netGridCheckBox->setGeometry(310, 82, 80, 18);
    netGridCheckBox->setMinimumWidth(80);
    netGridCheckBox->setChecked(true);

    pushButtonOld = makeButton(form, "pushButtonOld", QRect(430, 80, 60, 25), "老化");
    pushButtonOld->setMaximumWidth(60);
    pushButtonMerged = makeButton(form, "pushButtonMerged", QRect(508, 80, 60, 25), "混测");
    pushButtonMerged->setMaximumWidth(60);

    label = makeRule(form, "label", QRect(20, 68, 551, 2));
    label->setFixedHeight(2);
    label_3 = makeRule(form, "label_3", QRect(20, 110, 551, 2));
    label_3->setFixedHeight(2);
    label_5 = makeRule(form, "label_5", QRect(400, 77, 2, 29));
}

OrvGridCtrlDialog::OrvGridCtrlDialog(QWidget *drawWidget, QSettings *settings, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_OrvTestDialog)
    , m_drawer(drawWidget)
{
    ui->setupUi(this);
    m_settings = settings;
    ui->pushButtonSettings->setObjectName(QStringLiteral("beginPushBtn"));
    ui->pushButtonPause->setObjectName(QStringLiteral("beginPushBtn"));
    // The order matters. initParameters() fills m_colors, which the restore reads; initSlots()
    // comes before initCtrls() so that the start values set there travel through the signals to
    // the drawer; initGridStatus() then lays the stored values over them. The closing initTimer()
    // needs the restored m_isOldTest and m_isMix, because they decide the period.
    initParameters();
    initSlots();
    initCtrls();
    initGridStatus();
    initTimer(ui->hScrollBarSpeed->value());
}

OrvGridCtrlDialog::~OrvGridCtrlDialog()
{
    // Saving reads the widgets through ui, so it must come before ui is deleted. Deleting ui frees
    // the struct of pointers; the widgets belong to the dialog as their parent.
    saveGridBaseInfo();
    delete ui;
    ui = nullptr;
    m_colors.clear();
    m_mixColors.clear();
    m_timer.reset();
}

void OrvGridCtrlDialog::initParameters()
{
    m_colorIndex = 0;
    m_lineIndex = 0;
    m_isOldTest = false;
    m_isMix = false;
    m_isScroll = false;
    m_oldTestIndex = 0;
    m_mixStep = 0;
    m_colors.clear();
    for (int i = 0; i < BaseColors::Count; ++i)
        m_colors.append(BaseColors::color(i));
    m_mixColors = m_colors;
    for (int i = 0; i < 4; ++i) {
        m_mixLines[i] = true;
        m_mixLinePending[i] = true;
    }
    m_mixLineCount = 4;
    m_mixColorCount = 0;
    m_greyAutoUp = m_greyAutoDown = false;
    m_scrollEnabled = false;
    m_tickCount = 0;
}

void OrvGridCtrlDialog::initSlots()
{
    initTestFormSlots();
    initGrayScaleSlots();
    initColorRadioSlots();
    initLinesSlots();
    initSpeedCtrlSlots();
    initOldTestSlots();
    // Spin box and slider drive each other. The circle ends by itself, because setValue() with the
    // value already held emits no signal.
    connect(ui->labelGrayLevel, qOverload<int>(&QSpinBox::valueChanged), ui->hScrollBarGrayLevel,
            &QSlider::setValue);
    connect(ui->labelSpeed, qOverload<int>(&QSpinBox::valueChanged), ui->hScrollBarSpeed,
            &QSlider::setValue);
    connect(ui->pushButtonSettings, &QPushButton::clicked, this,
            &OrvGridCtrlDialog::on_pushButtonSettings_clicked);
}

void OrvGridCtrlDialog::initTestFormSlots()
{
    connect(this, &OrvGridCtrlDialog::signal_colorChanged, this,
            [this](const QColor &color) { m_drawer.slot_colorChanged(color); });
}

void OrvGridCtrlDialog::initGrayScaleSlots()
{
    connect(ui->hScrollBarGrayLevel, &QSlider::valueChanged, this, [this](int value) {
        emit signal_greyChanged(QString::number(value));
        ui->labelGrayLevel->setValue(value);
    });
    connect(ui->hScrollBarGrayLevel, &QSlider::valueChanged, this,
            [this](int value) { m_drawer.slot_changeGrayScale(value); });
}

void OrvGridCtrlDialog::initColorRadioSlots()
{
    for (int i = 0; i < 7; ++i) {
        QPushButton *button = ui->colorButtons[i];
        // toggled also reports changes made with setChecked(), while clicked covers a click on the
        // colour that is already on, where nothing toggles. A click that changes the colour thus
        // runs the handler twice.
        connect(button, &QPushButton::toggled, this, [this, i](bool on) { colorButtonHandler(i, on); });
        connect(button, &QPushButton::clicked, this, [this, i](bool on) { colorButtonHandler(i, on); });
    }
    connect(this, &OrvGridCtrlDialog::signal_colorChanged, this, &OrvGridCtrlDialog::slot_colorChanged);
}

void OrvGridCtrlDialog::initLinesSlots()
{
    using Toggle = void (GridDrawer::*)(bool);
    const Toggle toggles[4] = {&GridDrawer::slot_horiToggled, &GridDrawer::slot_vertLineToggled,
                               &GridDrawer::slot_slantLeftToggled, &GridDrawer::slot_slantRightToggled};
    using Click = void (OrvGridCtrlDialog::*)();
    const Click clicks[4] = {&OrvGridCtrlDialog::slot_toggledHorizontal,
                             &OrvGridCtrlDialog::slot_toggledVertical,
                             &OrvGridCtrlDialog::slot_toggledSlantLeft,
                             &OrvGridCtrlDialog::slot_toggledSlantRight};
    // On a click Qt flips the button first, so toggled has already told the drawer before the
    // clicked slot runs. lineClicked() then corrects the button if its own rules differ, and that
    // correction reaches the drawer through toggled again.
    for (int f = 0; f < 4; ++f) {
        const Toggle toggle = toggles[f];
        connect(ui->lineButtons[f], &QPushButton::toggled, this,
                [this, toggle](bool on) { (m_drawer.*toggle)(on); });
        connect(ui->lineButtons[f], &QPushButton::clicked, this, clicks[f]);
    }
    connect(ui->netGridCheckBox, &QCheckBox::toggled, this, &OrvGridCtrlDialog::slot_changeGridStatus);
    connect(ui->pushButtonMerged, &QPushButton::clicked, this, &OrvGridCtrlDialog::slot_mixTest);
    connect(ui->pushButtonMerged, &QPushButton::clicked, this, &OrvGridCtrlDialog::enableAdvanceSettings);
    connect(ui->pushButtonMerged, &QPushButton::clicked, this, [this] {
        for (QPushButton *button : ui->lineButtons)
            button->setChecked(false);
    });
}

void OrvGridCtrlDialog::initSpeedCtrlSlots()
{
    connect(ui->hScrollBarSpeed, &QSlider::valueChanged, ui->labelSpeed, &QSpinBox::setValue);
    // A changed slider value replaces the timer, so a new speed holds at once and does not wait
    // for the running period to end.
    connect(ui->hScrollBarSpeed, &QSlider::valueChanged, this, &OrvGridCtrlDialog::initTimer);
    connect(ui->pushButtonPause, &QPushButton::clicked, this, &OrvGridCtrlDialog::onPauseClicked);
}

void OrvGridCtrlDialog::initOldTestSlots()
{
    connect(ui->pushButtonOld, &QPushButton::clicked, this, &OrvGridCtrlDialog::slot_OldTest);
    connect(ui->pushButtonOld, &QPushButton::clicked, this, &OrvGridCtrlDialog::enableAdvanceSettings);
}

void OrvGridCtrlDialog::initCtrls()
{
    // Ranges come first because setValue() clips to the current range: both widget types start
    // with a maximum of 99, so the 128 set below would end as 99.
    ui->hScrollBarGrayLevel->setRange(0, 255);
    ui->labelGrayLevel->setRange(0, 255);
    ui->hScrollBarSpeed->setRange(1, 100);
    ui->labelSpeed->setRange(1, 100);
    ui->colorButtons[0]->setChecked(true);
    ui->hScrollBarGrayLevel->setValue(128);
    ui->signalGreenButton->hide();
    ui->signalGreyButton->show();
    for (QSpinBox *spin : {ui->labelGrayLevel, ui->labelSpeed}) {
        spin->setAttribute(Qt::WA_MacShowFocusRect, false);
        spin->setContextMenuPolicy(Qt::NoContextMenu);
    }
    for (QPushButton *button : ui->lineButtons)
        button->setMaximumWidth(60);
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QPushButton *button : ui->colorButtons)
        group->addButton(button);
}

void OrvGridCtrlDialog::initGridStatus()
{
    if (!m_settings)
        return;
    // The key stores the opposite of the tick. With nothing stored, toBool() gives false and the
    // overlay starts ticked.
    ui->netGridCheckBox->setChecked(!m_settings->value(QStringLiteral("/setting/gridNetChecked")).toBool());
    for (int f = 0; f < 4; ++f) {
        const bool on = m_settings->value(key(CheckedKeys[f])).toBool();
        // setChecked() emits toggled but not clicked: the drawer learns of the line family, while
        // lineClicked() and its rules about m_press stay out of it.
        ui->lineButtons[f]->setChecked(on);
        if (on) {
            enableRunControls();
            m_scrollEnabled = true;
            m_isScroll = true;
            m_lineIndex = short(f);
        }
    }
    // These modes have to be read before the speed slider is set, since its change calls
    // initTimer(), whose period depends on them.
    m_isOldTest = m_settings->value(QStringLiteral("/setting/gridIsOldTest")).toBool();
    m_isScroll = m_settings->value(QStringLiteral("/setting/gridIsScroll")).toBool();
    m_isMix = m_settings->value(QStringLiteral("/setting/gridIsMix")).toBool();
    const int grey = m_settings->value(QStringLiteral("/setting/gridGreyLevel")).toInt();
    // Zero is taken as nothing stored: grey then becomes 255 and, below, speed becomes 50.
    ui->hScrollBarGrayLevel->setValue(grey > 0 ? grey : 255);
    const int speed = m_settings->value(QStringLiteral("/setting/gridSpeed")).toInt();
    ui->hScrollBarSpeed->setValue(speed > 0 ? speed : 50);
    const QVariant stored = m_settings->value(QStringLiteral("/setting/gradualChangeColor"));
    const QColor color = stored.isValid() ? QColor(stored.toString()) : QColor();
    // Checking the button runs colorButtonHandler(), which writes m_colorIndex too. The index is
    // therefore assigned after this call, so that the value from getColorIndex() stays.
    slot_changeSelectedGridColor(color);
    m_colorIndex = short(CommonHelper::getColorIndex(color));
    for (int f = 0; f < 4; ++f)
        m_press[f] = m_settings->value(key(PressKeys[f])).toBool();
    m_pushButtonPauseChecked = m_settings->value(QStringLiteral("/setting/pushButtonPauseChecked")).toBool();
    initMixSettings();
}

void OrvGridCtrlDialog::saveGridBaseInfo()
{
    if (!m_settings || !ui)
        return;
    m_settings->setValue(QStringLiteral("/setting/gridNetChecked"), !ui->netGridCheckBox->isChecked());
    for (int f = 0; f < 4; ++f)
        m_settings->setValue(key(CheckedKeys[f]), ui->lineButtons[f]->isChecked());
    m_settings->setValue(QStringLiteral("/setting/gridIsOldTest"), m_isOldTest);
    m_settings->setValue(QStringLiteral("/setting/gridIsScroll"), m_isScroll);
    m_settings->setValue(QStringLiteral("/setting/gridIsMix"), m_isMix);
    m_settings->setValue(QStringLiteral("/setting/gridGreyLevel"), ui->labelGrayLevel->value());
    m_settings->setValue(QStringLiteral("/setting/gridSpeed"), ui->labelSpeed->value());
    for (int f = 0; f < 4; ++f)
        m_settings->setValue(key(PressKeys[f]), m_press[f]);
    // A caption of start is saved as true, and a caption of pause on an enabled button as false.
    // If the button is disabled and shows pause, the value held since the restore is written back
    // unchanged.
    if (!m_pauseShowsStart && ui->pushButtonPause->isEnabled())
        m_pushButtonPauseChecked = false;
    else if (m_pauseShowsStart)
        m_pushButtonPauseChecked = true;
    m_settings->setValue(QStringLiteral("/setting/pushButtonPauseChecked"), m_pushButtonPauseChecked);
}

int OrvGridCtrlDialog::tickPeriod(int speed) const
{
    // Milliseconds before scaling, falling evenly with the speed. Speeds 1, 50 and 100 give 8080,
    // 4160 and 160 for the ageing and mixed tests, and 707, 364 and 14 for plain scrolling. The
    // speed range of 1 to 100 keeps both results above zero; 102 would bring both to zero.
    return (m_isOldTest || m_isMix) ? 8160 - 80 * speed : 714 - 7 * speed;
}

void OrvGridCtrlDialog::initTimer(int speed)
{
    // reset() deletes the running timer, and the new one begins a full period. The period is fixed
    // here, so code that changes m_isOldTest or m_isMix must call this method again, as
    // lineClicked(), slot_OldTest() and slot_mixTest() do.
    m_timer.reset(new QTimer(this));
    m_timer->start(ToolEnv::scaledInterval(tickPeriod(speed)));
    connect(m_timer.get(), &QTimer::timeout, this, &OrvGridCtrlDialog::slot_TimerOut);
}

void OrvGridCtrlDialog::initMixSettings()
{
    if (!m_settings)
        return;
    bool colorOff[7];
    bool lineOff[4];
    for (int i = 0; i < 7; ++i)
        colorOff[i] = m_settings->value(key(MixColorKeys[i])).toBool();
    for (int i = 0; i < 4; ++i)
        lineOff[i] = m_settings->value(key(MixLineKeys[i])).toBool();
    // The stored flags mean off. With red and H stored as true, six colours and three line
    // families remain, and one round of the mixed test takes nine steps.
    m_mixColors.clear();
    m_mixColorCount = 0;
    for (int i = 0; i < 7; ++i) {
        if (!colorOff[i]) {
            m_mixColors.append(m_colors.at(i));
            ++m_mixColorCount;
        }
    }
    for (int i = 0; i < 4; ++i)
        m_mixLines[i] = !lineOff[i];
    getSelectedHVLRCount();
}

// Besides counting, this arms each selected family again for the current round. Families that are
// not selected keep their old pending flag, which has no effect because the tick tests m_mixLines
// as well.
int OrvGridCtrlDialog::getSelectedHVLRCount()
{
    m_mixLineCount = 0;
    for (int i = 0; i < 4; ++i) {
        if (m_mixLines[i]) {
            ++m_mixLineCount;
            m_mixLinePending[i] = true;
        }
    }
    return m_mixLineCount;
}

void OrvGridCtrlDialog::enableRunControls()
{
    ui->hScrollBarSpeed->setEnabled(true);
    ui->hScrollBarGrayLevel->setEnabled(true);
    ui->labelSpeed->setEnabled(true);
    ui->labelGrayLevel->setEnabled(true);
    ui->pushButtonPause->setEnabled(true);
    ui->pushButtonSettings->setEnabled(true);
}

void OrvGridCtrlDialog::enableAdvanceSettings()
{
    enableRunControls();
    m_scrollEnabled = true;
    m_isScroll = true;
}

void OrvGridCtrlDialog::disableAdvanceSettings()
{
    ui->hScrollBarSpeed->setEnabled(false);
    ui->hScrollBarGrayLevel->setEnabled(false);
    ui->labelSpeed->setEnabled(false);
    ui->labelGrayLevel->setEnabled(false);
    ui->pushButtonPause->setEnabled(false);
    m_scrollEnabled = false;
}

// More than a getter: each call disables the run controls, holds the scrolling and marks the
// drawer inactive, so it does not suit a mere look at the drawer. The pointer refers to a member
// of this dialog; the caller must not delete it or keep it after the dialog is gone.
DrawerBase *OrvGridCtrlDialog::getDrawer()
{
    disableAdvanceSettings();
    m_drawer.active = false;
    return &m_drawer;
}

void OrvGridCtrlDialog::setScrollEnabled(bool on)
{
    m_isScroll = on;
    if (on)
        ui->pushButtonPause->setEnabled(true);
    m_scrollEnabled = on;
}

void OrvGridCtrlDialog::slot_stopStartPauseStatus()
{
    m_isScroll = true;
}

void OrvGridCtrlDialog::slot_stopPauseStatus()
{
    m_isScroll = false;
}

// These four mark a single family in m_press without touching the buttons or the drawer.
// gridBtnClick() later turns the mark into a real click.
void OrvGridCtrlDialog::isHorizontalPressTrue() { m_press[0] = true; m_press[1] = m_press[2] = m_press[3] = false; }
void OrvGridCtrlDialog::isVerticalPressTrue() { m_press[1] = true; m_press[0] = m_press[2] = m_press[3] = false; }
void OrvGridCtrlDialog::isSlantLeftPressTrue() { m_press[2] = true; m_press[0] = m_press[1] = m_press[3] = false; }
void OrvGridCtrlDialog::isSlantRightPressTrue() { m_press[3] = true; m_press[0] = m_press[1] = m_press[2] = false; }

void OrvGridCtrlDialog::colorButtonHandler(int index, bool checked)
{
    if (!checked)
        return;
    m_colorIndex = short(index);
    const QColor color = BaseColors::color(index);
    if (m_settings)
        m_settings->setValue(QStringLiteral("/setting/testWindowBaseColor"), color);
    enableRunControls();
    m_scrollEnabled = true;
    m_isScroll = true;
    emit signal_colorChanged(color);
}

void OrvGridCtrlDialog::slot_changeSelectedGridColor(const QColor &color)
{
    const int index = BaseColors::indexOf(color);
    if (index < 0)
        return;
    ui->colorButtons[index]->setChecked(true);
    // Written here as well, because checking a button that is already on emits nothing and
    // colorButtonHandler() does not run.
    if (m_settings)
        m_settings->setValue(QStringLiteral("/setting/testWindowBaseColor"), color);
}

void OrvGridCtrlDialog::lineClicked(int family)
{
    QPushButton *button = ui->lineButtons[family];
    if (ui->netGridCheckBox->isChecked()) {
        bool otherPressed = false;
        for (int f = 0; f < 4; ++f)
            otherPressed = otherPressed || (f != family && m_press[f]);
        // In overlay mode a click switches the family, but the last pressed one cannot be
        // released. With H and V pressed, a click on V releases it; a further click on H finds no
        // other family pressed and leaves H on, so setChecked(true) undoes the flip that Qt made.
        if (m_press[family] && otherPressed) {
            button->setChecked(false);
            m_press[family] = false;
        } else {
            button->setChecked(true);
            m_press[family] = true;
        }
    } else {
        using Enable = void (GridDrawer::*)(bool);
        const Enable enables[4] = {&GridDrawer::setHoriLinesEnabled, &GridDrawer::setVertLinesEnabled,
                                   &GridDrawer::setSlantLeftLinesEnabled,
                                   &GridDrawer::setSlantRightLinesEnabled};
        for (int f = 0; f < 4; ++f) {
            if (f != family)
                ui->lineButtons[f]->setChecked(false);
        }
        button->setChecked(true);
        for (int f = 0; f < 4; ++f)
            m_press[f] = f == family;
        // The mixed test switches line families on in the drawer without checking their buttons.
        // Unchecking such a button changes nothing and emits nothing, so the other families are
        // also switched off in the drawer directly.
        for (int f = 0; f < 4; ++f) {
            if (f != family)
                (m_drawer.*enables[f])(false);
        }
    }
    m_isOldTest = false;
    m_isMix = false;
    enableRunControls();
    m_scrollEnabled = true;
    m_isScroll = true;
    initTimer(ui->hScrollBarSpeed->value());
}

void OrvGridCtrlDialog::slot_toggledHorizontal() { lineClicked(0); }
void OrvGridCtrlDialog::slot_toggledVertical() { lineClicked(1); }
void OrvGridCtrlDialog::slot_toggledSlantLeft() { lineClicked(2); }
void OrvGridCtrlDialog::slot_toggledSlantRight() { lineClicked(3); }

void OrvGridCtrlDialog::slot_changeGridStatus(bool overlay)
{
    if (overlay)
        return;
    // Without overlay one family may remain, and the first pressed one in index order is kept:
    // with V and slant right pressed, V stays. With none pressed the buttons stay as they are.
    for (int f = 0; f < 4; ++f) {
        if (!m_press[f])
            continue;
        ui->lineButtons[f]->setChecked(true);
        for (int o = 0; o < 4; ++o) {
            if (o != f)
                ui->lineButtons[o]->setChecked(false);
            m_press[o] = o == f;
        }
        return;
    }
}

void OrvGridCtrlDialog::gridBtnClick()
{
    for (int f = 0; f < 4; ++f) {
        if (!m_press[f])
            continue;
        // click() runs lineClicked() before it returns, which may change m_press during this loop
        // and ends the ageing and mixed tests. The setChecked() after it leaves the button on
        // whatever lineClicked() decided.
        ui->lineButtons[f]->click();
        ui->lineButtons[f]->setChecked(true);
    }
}

void OrvGridCtrlDialog::canclePageUpDownSelect()
{
    if (ui->lineButtons[0]->isChecked())
        ui->lineButtons[0]->setChecked(false);
    if (ui->lineButtons[3]->isChecked())
        ui->lineButtons[3]->setChecked(false);
}

void OrvGridCtrlDialog::slot_changeColorByPageDown()
{
    // The overlay goes first so that slot_changeLineState() below takes the branch of
    // lineClicked() that leaves a single family on.
    ui->netGridCheckBox->setChecked(false);
    enableRunControls();
    m_scrollEnabled = true;
    m_isScroll = true;
    if (m_colorIndex < 0 || m_colorIndex > 3)
        return;
    slot_changeSelectedGridColor(BaseColors::color(m_colorIndex));
    slot_changeLineState();
}

void OrvGridCtrlDialog::slot_changeLineState()
{
    if (m_lineIndex < 0 || m_lineIndex > 3)
        return;
    // click() already leads to lineClicked(), except on a disabled button, where it does nothing;
    // the direct call covers that case. Running both relies on the overlay being off, where a
    // second pass gives the same result. With the overlay on and another family pressed, the
    // second pass would undo the first.
    ui->lineButtons[m_lineIndex]->click();
    lineClicked(m_lineIndex);
}

void OrvGridCtrlDialog::greyUp()
{
    QSlider *s = ui->hScrollBarGrayLevel;
    // Wraps round: 255 is followed by 0. The slider's signal then updates the spin box and the
    // drawer.
    s->setValue(s->value() < s->maximum() ? s->value() + 1 : s->minimum());
}

void OrvGridCtrlDialog::greyDown()
{
    QSlider *s = ui->hScrollBarGrayLevel;
    s->setValue(s->value() > s->minimum() ? s->value() - 1 : s->maximum());
}

void OrvGridCtrlDialog::slot_keyUpPressed()
{
    // setValue() works on a disabled slider too, so the arrow keys have to check this themselves.
    if (ui->hScrollBarGrayLevel->isEnabled())
        greyUp();
}

void OrvGridCtrlDialog::slot_keyRightPressed()
{
    if (ui->hScrollBarGrayLevel->isEnabled())
        greyUp();
}

void OrvGridCtrlDialog::slot_keyDownPressed()
{
    if (ui->hScrollBarGrayLevel->isEnabled())
        greyDown();
}

void OrvGridCtrlDialog::slot_keyLeftPressed()
{
    if (ui->hScrollBarGrayLevel->isEnabled())
        greyDown();
}

void OrvGridCtrlDialog::slot_keyInsertPressed()
{
    if (!m_isScroll)
        return;
    // One direction excludes the other. The flags take effect in slot_TimerOut(), one grey step on
    // each fifth scrolling tick, and starting an ageing or mixed test clears them.
    m_greyAutoUp = true;
    m_greyAutoDown = false;
}

void OrvGridCtrlDialog::slot_keyDeletePressed()
{
    if (!m_isScroll)
        return;
    m_greyAutoDown = true;
    m_greyAutoUp = false;
}

void OrvGridCtrlDialog::setPauseText(bool start)
{
    // onPauseClicked() and saveGridBaseInfo() test this flag and not the caption, which changes
    // with the language.
    m_pauseShowsStart = start;
    CommonHelper::setQPushButtonText(ui->pushButtonPause, start ? tr("开始") : tr("暂停"));
}

void OrvGridCtrlDialog::slot_TimerOut()
{
    if (m_isScroll) {
        setPauseText(false);
        emit signal_gridAutoChange();
        if (m_scrollEnabled) {
            m_drawer.scrollLines();
            // isHidden() tells whether the lamp itself was hidden, even while the whole page is
            // not on screen; isVisible() would then be false for both lamps and the swap would
            // stick.
            if (!ui->signalGreenButton->isHidden()) {
                ui->signalGreenButton->hide();
                ui->signalGreyButton->show();
            } else {
                ui->signalGreenButton->show();
                ui->signalGreyButton->hide();
            }
            // Automatic grey moves on each fifth tick: in plain scrolling at speed 50 that is 5
            // times 364, or 1820 ms before scaling.
            if (++m_tickCount >= 5) {
                m_tickCount = 0;
                if (m_greyAutoUp)
                    greyUp();
                if (m_greyAutoDown)
                    greyDown();
            }
            emit signal_greyChanged(QString::number(ui->labelGrayLevel->value()));
        }
    } else {
        ui->signalGreenButton->show();
        ui->signalGreyButton->hide();
        setPauseText(true);
    }

    if (m_isOldTest && m_isScroll) {
        m_drawer.disableAll();
        // The round has four colours, m_colors 0 to 3: after 3 the index becomes 4, and the next
        // tick puts it back to 0 before use.
        if (m_oldTestIndex >= 4)
            m_oldTestIndex = 0;
        const QColor color = m_colors.at(m_oldTestIndex);
        emit signal_oldMixColorChanged(color);
        m_drawer.slot_changeBgColor(BaseColors::scaled(color, ui->hScrollBarGrayLevel->value()));
        m_oldTestIndex = (m_oldTestIndex + 1) % m_colors.size();
    }

    if (m_isMix && m_isScroll) {
        m_drawer.disableAll();
        // A round shows the chosen colours first, then the chosen line families, one step per
        // tick. With two colours, H and slant right, steps 0 and 1 are the colours, step 2 is H
        // and step 3 is slant right; the counter then reaches 4 and the round begins again.
        if (m_mixStep < m_mixColorCount) {
            const QColor color = m_mixColors.at(m_mixStep);
            emit signal_oldMixColorChanged(color);
            m_drawer.slot_changeBgColor(BaseColors::scaled(color, ui->hScrollBarGrayLevel->value()));
            ++m_mixStep;
        } else if (m_mixStep < m_mixColorCount + m_mixLineCount) {
            using Toggle = void (GridDrawer::*)(bool);
            const Toggle toggles[4] = {&GridDrawer::slot_horiToggled, &GridDrawer::slot_vertLineToggled,
                                       &GridDrawer::slot_slantLeftToggled,
                                       &GridDrawer::slot_slantRightToggled};
            for (int f = 0; f < 4; ++f) {
                if (m_mixLines[f] && m_mixLinePending[f]) {
                    (m_drawer.*toggles[f])(true);
                    ++m_mixStep;
                    m_mixLinePending[f] = false;
                    break;
                }
            }
        }
        // Greater-or-equal also catches a round shortened in the settings dialog: at step 5 with a
        // new total of 3 neither branch above runs, and this tick brings the step back to 0. With
        // nothing chosen the total is 0 and the step stays there.
        if (m_mixStep >= m_mixColorCount + m_mixLineCount) {
            m_mixStep = 0;
            for (bool &pending : m_mixLinePending)
                pending = true;
        }
    }
}

void OrvGridCtrlDialog::onPauseClicked()
{
    m_isScroll = !m_isScroll;
    // Resuming clicks the marked line buttons again. After slot_OldTest() or slot_mixTest() no
    // family is marked, so gridBtnClick() does nothing and the test goes on where it stood.
    if (m_pauseShowsStart)
        gridBtnClick();
}

void OrvGridCtrlDialog::slot_OldTest()
{
    setPauseText(false);
    for (QPushButton *button : ui->lineButtons)
        button->setChecked(false);
    // Marks left here would be clicked by gridBtnClick() when the test is resumed after a pause,
    // and lineClicked() would then end the test.
    for (bool &press : m_press)
        press = false;
    m_isScroll = true;
    m_isOldTest = true;
    m_isMix = false;
    m_greyAutoUp = m_greyAutoDown = false;
    initTimer(ui->hScrollBarSpeed->value());
}

void OrvGridCtrlDialog::slot_mixTest()
{
    m_isOldTest = false;
    m_isMix = true;
    m_isScroll = true;
    setPauseText(false);
    for (QPushButton *button : ui->lineButtons)
        button->setChecked(false);
    for (bool &press : m_press)
        press = false;
    m_greyAutoUp = m_greyAutoDown = false;
    initTimer(ui->hScrollBarSpeed->value());
}

void OrvGridCtrlDialog::slot_colorChanged(const QColor &color)
{
    if (m_isOldTest && !m_isScroll)
        m_drawer.slot_changeBgColor(BaseColors::scaled(color, ui->hScrollBarGrayLevel->value()));
}

void OrvGridCtrlDialog::on_pushButtonSettings_clicked()
{
    // The dialog gets the page's own drawer, so it can change the picture while open. exec() runs
    // its own event loop, so the page's timer keeps ticking meanwhile.
    MixSetting dialog(&m_drawer, m_settings, this);
    dialog.setModal(true);
    // Only an accepted dialog changes the mixed test; closing it through its
    // title bar leaves the choice as it was.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const bool colors[7] = {dialog.getRedChecked(),    dialog.getGreenChecked(), dialog.getBlueChecked(),
                            dialog.getWhiteChecked(),  dialog.getYellowChecked(),
                            dialog.getCyanChecked(),   dialog.getPurpleChecked()};
    m_mixColors.clear();
    m_mixColorCount = 0;
    for (int i = 0; i < 7; ++i) {
        if (colors[i]) {
            m_mixColors.append(m_colors.at(i));
            ++m_mixColorCount;
        }
    }
    m_mixLines[0] = dialog.getHChecked();
    m_mixLines[1] = dialog.getVChecked();
    m_mixLines[2] = dialog.getSLChecked();
    m_mixLines[3] = dialog.getSRChecked();
    // Arms the new choice for a fresh pass over the lines. m_mixStep is kept, and the tick
    // corrects it if it now lies past the end.
    getSelectedHVLRCount();
}

// Positions are worked out from the design's constants and not from where the widgets stand now,
// so repeated language changes do not push them further. Widths have to be known first, as a
// widget's place depends on its neighbour's.
void OrvGridCtrlDialog::updateLanguage()
{
    ui->label_2->setMaximumWidth(60);
    ui->label_4->setMaximumWidth(60);
    CommonHelper::setQLabelText(ui->label_2, tr("灰度"));
    CommonHelper::setQLabelText(ui->label_4, tr("速度"));
    setColorButtonTexts(ui->colorButtons);
    // The buttons of a row are as wide as their texts (the design's width at
    // least) and follow each other from the design's places.
    const auto placeButton = [](QPushButton *button, const QString &text, int left, int minimum) {
        const int width = Controls::buttonWidthFor(button, text, minimum);
        button->setFixedWidth(width);
        button->move(left, button->y());
        CommonHelper::setQPushButtonText(button, text);
        return left + width;
    };
    const QString lines[4] = {tr("横"), tr("竖"), tr("左斜"), tr("右斜")};
    int right = 20;
    for (int f = 0; f < 4; ++f)
        right = placeButton(ui->lineButtons[f], lines[f], f == 0 ? 20 : right + 10, 60);
    const QString overlay = tr("网格叠加");
    const int overlayWidth = Controls::textWidthFor(ui->netGridCheckBox, overlay, 75);
    const int overlayHeight = Controls::lineHeight(ui->netGridCheckBox, 18);
    ui->netGridCheckBox->setFixedSize(overlayWidth, overlayHeight);
    // Taller lines grow about the row's middle.
    ui->netGridCheckBox->move(qMax(310, right + 15), 82 - (overlayHeight - 18) / 2);
    CommonHelper::setQCheckBoxText(ui->netGridCheckBox, overlay);
    const QRect tick = ui->netGridCheckBox->geometry();
    // With the tick box 75 wide at 310 its right edge is 384, and 390 is below 400, so the rule
    // keeps its place; a box 100 wide ends at 409 and moves the rule to 415.
    ui->label_5->move(qMax(400, tick.right() + 6), ui->label_5->y());
    // The ageing button after the rule, where the tick box pushed it.
    right = placeButton(ui->pushButtonOld, tr("老化"), qMax(430, ui->label_5->geometry().right() + 29), 60);
    const QString merged = tr("混测");
    // The right edge may not pass 575. At 60 wide the limit of 515 leaves the button at 508; at 80
    // wide the limit pulls it back to 495.
    placeButton(ui->pushButtonMerged, merged,
                qMin(qMax(508, right + 10), 575 - Controls::buttonWidthFor(ui->pushButtonMerged, merged, 60)), 60);
    // Start and pause share one button: its width holds either text.
    const int pauseWidth = qMax(Controls::buttonWidthFor(ui->pushButtonPause, tr("开始"), 61),
                                Controls::buttonWidthFor(ui->pushButtonPause, tr("暂停"), 61));
    ui->pushButtonPause->setFixedWidth(pauseWidth);
    // The bottom row is laid from the right edge: the settings button, the
    // pause button, the lamp, and the grey and speed rows, whose sliders give
    // back what the buttons need beyond the design's places.
    const QString settings = tr("高级设置");
    // With both buttons 61 wide these formulas return the design's places: 510, 430, 400 and 381.
    // A settings button 81 wide moves to 490, the pause button to 410 and the lamp to 380; the
    // rows then end at 361, and the sliders shrink by 20 to 210.
    const int settingsLeft = qMin(510, 571 - Controls::buttonWidthFor(ui->pushButtonSettings, settings, 61));
    const int pauseLeft = qMin(430, settingsLeft - 19 - pauseWidth);
    const int lampLeft = qMin(400, pauseLeft - 9 - 21);
    const int rowsRight = qMin(381, lampLeft - 19);
    placeButton(ui->pushButtonSettings, settings, settingsLeft, 61);
    ui->pushButtonPause->move(pauseLeft, ui->pushButtonPause->y());
    // The caption is set to start in the new language for now; the next tick chooses it again by
    // m_isScroll.
    setPauseText(true);
    for (QPushButton *lamp : {ui->signalGreenButton, ui->signalGreyButton})
        lamp->move(lampLeft, lamp->y());
    for (QWidget *row : {ui->horizontalLayoutWidget, ui->horizontalLayoutWidget_2})
        row->resize(rowsRight - row->x(), row->height());
    for (QSlider *slider : {ui->hScrollBarSpeed, ui->hScrollBarGrayLevel})
        slider->setFixedWidth(230 - (381 - rowsRight));
}
