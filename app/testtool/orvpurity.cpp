/*
 * Fills the test window with one flat colour at an adjustable grey level and runs the page that
 * controls it. OrvPurity paints: its slots store a colour or level and request a repaint.
 * OrvPurityCtrlDialog feeds those slots through signals from the colour buttons, the manual level
 * controls or a timer that steps the level. The constructor builds the widgets, connects them,
 * sets ranges and then restores saved values, because restoring works by moving controls and
 * letting their signals run. An auto run is described by the auto radio button, m_autoRunning and
 * m_autoTimer together; a null timer means stopped.
 */
#include "orvpurity.h"

#include "colorbuttons.h"
#include "commonhelper.h"
#include "controlsutil.h"
#include "toolenv.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

namespace {
// The colour is written at each pick; the other four entries are written by saveOrvPurityInfo().
const QString BaseColorKey = QStringLiteral("/setting/testWindowBaseColor");
const QString GreyKey = QStringLiteral("/setting/testPurityGreyLevel");
const QString SpeedKey = QStringLiteral("/setting/testPuritySpeed");
const QString AutoScaleKey = QStringLiteral("/setting/testAutoScale");
const QString AutoTestKey = QStringLiteral("/setting/AutoTest");
} // namespace

OrvPurity::OrvPurity(QWidget *drawWidget)
    : DrawerBase(drawWidget)
{
}

// The grey level applies to the base colours alone. Any other colour is painted exactly as given,
// so moving the level leaves it unchanged on screen.
QColor OrvPurity::paintColor() const
{
    if (BaseColors::indexOf(m_color) < 0)
        return m_color;
    return BaseColors::scaled(m_color, m_alpha);
}

// QPainter works on a widget only while that widget handles a paint event, which is why the slots
// call update() and do not paint themselves.
void OrvPurity::draw(bool paint)
{
    if (!paint || !drawWidget)
        return;
    QPainter painter(drawWidget);
    painter.fillRect(0, 0, drawWidget->width(), drawWidget->height(), paintColor());
}

void OrvPurity::slot_colorChanged(const QColor &color)
{
    // Both slots raise this flag and nothing here lowers it, so restoring saved settings in the
    // page's constructor raises it too.
    active = true;
    m_color = color;
    if (drawWidget)
        drawWidget->update();
}

void OrvPurity::slot_AlphaChanged(int alpha)
{
    active = true;
    m_alpha = alpha;
    if (drawWidget)
        drawWidget->update();
    // Reaches slot_puritySelect() on the page, so a level change from whatever source also sets
    // m_puritySelect.
    emit signal_puritySelect(true);
}

void Ui_OrvPurityCtrlDialog::setupUi(QWidget *form)
{
    // A name the caller has already given the form is kept.
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("OrvPurityCtrlDialog"));
    form->resize(585, 192);
    form->setMaximumSize(585, 192);
    form->setWindowTitle(QCoreApplication::translate("OrvPurityCtrlDialog", "Form"));
    makeColorButtonRow(form, &layoutWidget_2, &horizontalLayout_7, colorButtons);

    // A label without text, two pixels high, serves as the dividing line under the colour row.
    label_2 = new QLabel(form);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(20, 70, 551, 2);
    label_2->setFixedHeight(2);
    label_2->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));

    layoutWidget1 = new QWidget(form);
    layoutWidget1->setObjectName(QStringLiteral("layoutWidget1"));
    // Starts at 20 and is 304 wide, so it ends at 324, just before the grey row that begins at
    // 325.
    layoutWidget1->setGeometry(20, 88, 304, 58);
    gridLayout = new QGridLayout(layoutWidget1);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    // One column per kind, so the two rows' sliders line up whatever the
    // radios' texts take.
    gridLayout->setColumnStretch(2, 1);

    radioButtonAuto = new QRadioButton(QCoreApplication::translate("OrvPurityCtrlDialog", "自动"),
                                       layoutWidget1);
    radioButtonAuto->setObjectName(QStringLiteral("radioButtonAuto"));
    label_4 = new QLabel(QCoreApplication::translate("OrvPurityCtrlDialog", "速度"), layoutWidget1);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setMinimumWidth(50);
    label_4->setMaximumWidth(80);
    hScrollBarSpeed = new QSlider(Qt::Horizontal, layoutWidget1);
    hScrollBarSpeed->setObjectName(QStringLiteral("hScrollBarSpeed"));
    // The sliders give the texts beside them their room.
    hScrollBarSpeed->setMinimumWidth(80);
    spinBoxSpeed = new QSpinBox(layoutWidget1);
    spinBoxSpeed->setObjectName(QStringLiteral("spinBoxSpeed"));
    spinBoxSpeed->setMaximumWidth(45);
    gridLayout->addWidget(radioButtonAuto, 0, 0);
    gridLayout->addWidget(label_4, 0, 1);
    gridLayout->addWidget(hScrollBarSpeed, 0, 2);
    gridLayout->addWidget(spinBoxSpeed, 0, 3);

    radioButtonMual = new QRadioButton(QCoreApplication::translate("OrvPurityCtrlDialog", "手动"),
                                       layoutWidget1);
    radioButtonMual->setObjectName(QStringLiteral("radioButtonMual"));
    label_3 = new QLabel(QCoreApplication::translate("OrvPurityCtrlDialog", "灰度"), layoutWidget1);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setMinimumWidth(50);
    label_3->setMaximumWidth(80);
    hScrollBarScale = new QSlider(Qt::Horizontal, layoutWidget1);
    hScrollBarScale->setObjectName(QStringLiteral("hScrollBarScale"));
    hScrollBarScale->setMinimumWidth(80);
    spinBoxScale = new QSpinBox(layoutWidget1);
    spinBoxScale->setObjectName(QStringLiteral("spinBoxScale"));
    spinBoxScale->setMaximumWidth(45);
    gridLayout->addWidget(radioButtonMual, 1, 0);
    gridLayout->addWidget(label_3, 1, 1);
    gridLayout->addWidget(hScrollBarScale, 1, 2);
    gridLayout->addWidget(spinBoxScale, 1, 3);

    layoutWidget = new QWidget(form);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(325, 89, 177, 25);
    auto *box = new QHBoxLayout(layoutWidget);
    box->setObjectName(QStringLiteral("horizontalLayout"));
    box->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(QCoreApplication::translate("OrvPurityCtrlDialog", "当前灰度"), layoutWidget);
    label->setObjectName(QStringLiteral("label"));
    spinBoxAutoScale = new QSpinBox(layoutWidget);
    spinBoxAutoScale->setObjectName(QStringLiteral("spinBoxAutoScale"));
    spinBoxAutoScale->setMaximumWidth(45);
    signalGreenButton = new QPushButton(layoutWidget);
    signalGreenButton->setObjectName(QStringLiteral("signalGreenButton"));
    signalGreyButton = new QPushButton(layoutWidget);
    signalGreyButton->setObjectName(QStringLiteral("signalGreyButton"));
    box->addWidget(label);
    box->addWidget(spinBoxAutoScale);
    box->addWidget(signalGreenButton);
    box->addWidget(signalGreyButton);

    buttonPauseResume = new QPushButton(QCoreApplication::translate("OrvPurityCtrlDialog", "开始"), form);
    buttonPauseResume->setObjectName(QStringLiteral("buttonPauseResume"));
    buttonPauseResume->setGeometry(510, 87, 81, 23);
}

OrvPurityCtrlDialog::OrvPurityCtrlDialog(QWidget *drawWidget, QSettings *settings, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_OrvPurityCtrlDialog)
    , m_drawer(drawWidget)
{
    m_ui->setupUi(this);
    m_settings = settings;
    // 256 lies outside the 0 to 3 that slot_changeColorByPageUpDown() accepts, so without settings
    // a page step does nothing until a colour button sets the index.
    m_colorIndex = 256;
    m_autoRunning = false;
    // Replaces the name given in setupUi(), so a style rule or lookup by object name has to use
    // this one.
    m_ui->buttonPauseResume->setObjectName(QStringLiteral("beginPushBtn"));
    for (QSpinBox *spin : {m_ui->spinBoxSpeed, m_ui->spinBoxAutoScale, m_ui->spinBoxScale})
        spin->setFixedHeight(20);
    // The order matters: initPurityStatus() relies on the connections to pass restored values to
    // the drawer, and on the ranges to accept them.
    initSlots();
    initCtrls();
    initPurityStatus();
}

OrvPurityCtrlDialog::~OrvPurityCtrlDialog()
{
    // Has to run before m_ui is deleted, since it reads the values from the widgets. The widgets
    // themselves are children of the page and go with it later.
    saveOrvPurityInfo();
    delete m_ui;
    m_ui = nullptr;
    deleteTimer();
}

DrawerBase *OrvPurityCtrlDialog::getDrawer()
{
    return &m_drawer;
}

void OrvPurityCtrlDialog::initSlots()
{
    connect(this, &OrvPurityCtrlDialog::signal_colorChanged, &m_drawer, &OrvPurity::slot_colorChanged);
    for (int i = 0; i < 7; ++i) {
        QPushButton *button = m_ui->colorButtons[i];
        // Both signals are needed: toggled covers changes made in code, while clicked also reports
        // a press on a button that is checked already. A press that changes the selection
        // therefore runs the handler twice with the same colour.
        connect(button, &QPushButton::toggled, this, [this, i](bool on) { colorButtonHandler(i, on); });
        connect(button, &QPushButton::clicked, this, [this, i](bool on) { colorButtonHandler(i, on); });
    }
    // Slider and spin box drive each other. The loop ends by itself because Qt emits valueChanged
    // only on a real change: moving the slider to 90 sets the spin box to 90, whose call back to
    // the slider changes nothing.
    connect(m_ui->hScrollBarScale, &QSlider::valueChanged, m_ui->spinBoxScale, &QSpinBox::setValue);
    connect(m_ui->hScrollBarScale, &QSlider::valueChanged, &m_drawer, &OrvPurity::slot_AlphaChanged);
    connect(m_ui->spinBoxScale, qOverload<int>(&QSpinBox::valueChanged), m_ui->hScrollBarScale,
            &QSlider::setValue);
    connect(m_ui->spinBoxScale, qOverload<int>(&QSpinBox::valueChanged), &m_drawer,
            &OrvPurity::slot_AlphaChanged);
    connect(m_ui->spinBoxScale, qOverload<int>(&QSpinBox::valueChanged), this,
            &OrvPurityCtrlDialog::slot_AutoScaleChanged);
    connect(m_ui->spinBoxAutoScale, qOverload<int>(&QSpinBox::valueChanged), &m_drawer,
            &OrvPurity::slot_AlphaChanged);
    connect(m_ui->spinBoxAutoScale, qOverload<int>(&QSpinBox::valueChanged), this,
            &OrvPurityCtrlDialog::slot_AutoScaleChanged);
    connect(&m_drawer, &OrvPurity::signal_puritySelect, this, &OrvPurityCtrlDialog::slot_puritySelect);
    connect(m_ui->radioButtonMual, &QRadioButton::toggled, this, &OrvPurityCtrlDialog::slot_MalPushed);
    connect(m_ui->radioButtonAuto, &QRadioButton::toggled, this, &OrvPurityCtrlDialog::slot_AutoPushed);
    connect(m_ui->buttonPauseResume, &QPushButton::clicked, this, &OrvPurityCtrlDialog::slot_PauseResume);
    connect(m_ui->hScrollBarSpeed, &QSlider::valueChanged, m_ui->spinBoxSpeed, &QSpinBox::setValue);
    connect(m_ui->hScrollBarSpeed, &QSlider::valueChanged, this, &OrvPurityCtrlDialog::slot_SpeedChanged);
    connect(m_ui->spinBoxSpeed, qOverload<int>(&QSpinBox::valueChanged), this,
            &OrvPurityCtrlDialog::slot_SpeedChanged);
    connect(m_ui->spinBoxSpeed, qOverload<int>(&QSpinBox::valueChanged), m_ui->hScrollBarSpeed,
            &QSlider::setValue);
    // Gives the drawer the manual level on a mode switch, when the manual controls have not moved
    // and so emit nothing.
    connect(this, &OrvPurityCtrlDialog::signal_switchToMal, &m_drawer, &OrvPurity::slot_AlphaChanged);
}

void OrvPurityCtrlDialog::initCtrls()
{
    // Qt's default range for sliders and spin boxes ends at 99, so a restored level of 255 would
    // be cut without these calls. Raising the speed minimum to 1 already fires
    // slot_SpeedChanged(), which returns because auto is not checked yet.
    m_ui->hScrollBarSpeed->setRange(1, 100);
    m_ui->spinBoxSpeed->setRange(1, 100);
    m_ui->hScrollBarScale->setRange(0, 255);
    m_ui->spinBoxScale->setRange(0, 255);
    m_ui->spinBoxAutoScale->setRange(0, 255);
    auto *modes = new QButtonGroup(this);
    modes->setExclusive(true);
    modes->addButton(m_ui->radioButtonAuto);
    modes->addButton(m_ui->radioButtonMual);
    auto *colors = new QButtonGroup(this);
    colors->setExclusive(true);
    for (QPushButton *button : m_ui->colorButtons)
        colors->addButton(button);
    // The lamp starts grey; slot_AutoTimerFinished() swaps the two buttons at each tick, so
    // exactly one of them must be shown at the start.
    m_ui->signalGreenButton->hide();
    m_ui->signalGreyButton->show();
    for (QSpinBox *spin : {m_ui->spinBoxSpeed, m_ui->spinBoxAutoScale, m_ui->spinBoxScale}) {
        spin->setAttribute(Qt::WA_MacShowFocusRect, false);
        spin->setContextMenuPolicy(Qt::NoContextMenu);
    }
}

void OrvPurityCtrlDialog::initPurityStatus()
{
    m_greyUp = true;
    m_greyDown = false;
    // Without settings neither mode is checked and the controls stay at their minimums; the
    // direction flags above are set in either case.
    if (!m_settings)
        return;
    // QVariant turns a stored QColor into its name, such as #ff0000, which QColor reads back. An
    // empty entry gives red.
    const QString colorText = m_settings->value(BaseColorKey).toString();
    const QColor color = colorText.isEmpty() ? QColor(Qt::red) : QColor(colorText);
    slot_changeSelectedPurityColor(color);
    m_colorIndex = CommonHelper::getColorIndex(color);
    // slot_changeSelectedPurityColor() returns early for a colour that has no button, so this
    // signal is what brings such a colour to the drawer.
    emit signal_colorChanged(color);

    const int grey = m_settings->value(GreyKey).toInt();
    const int speed = m_settings->value(SpeedKey).toInt();
    const int autoScale = m_settings->value(AutoScaleKey).toInt();
    // A missing entry reads as 0, so a saved 0 also comes back as the default. The auto level is
    // set last and is what the drawer keeps: with 200 manual and 40 auto it gets 200, then 40. In
    // manual mode slot_MalPushed() then sends 200 again.
    m_ui->hScrollBarScale->setValue(grey <= 0 ? 255 : grey);
    m_ui->hScrollBarSpeed->setValue(speed <= 0 ? 50 : speed);
    m_ui->spinBoxAutoScale->setValue(autoScale <= 0 ? 255 : autoScale);

    const bool autoTest = m_settings->value(AutoTestKey).toBool();
    // Checking auto runs slot_AutoPushed(), which already starts the timer; the speed call below
    // only restarts it at the same speed.
    m_ui->radioButtonAuto->setChecked(autoTest);
    if (autoTest)
        slot_SpeedChanged(m_ui->spinBoxSpeed->value());
    m_ui->radioButtonMual->setChecked(!autoTest);
    if (autoTest) {
        m_autoRunning = true;
        emit signal_greyChanged(QString::number(m_ui->spinBoxAutoScale->value()));
    } else {
        // Checking manual has just passed through startAutoRun(), which sets the flag, so it has
        // to be cleared here.
        m_autoRunning = false;
        emit signal_greyChanged(QString::number(m_ui->spinBoxScale->value()));
    }
}

void OrvPurityCtrlDialog::saveOrvPurityInfo()
{
    if (!m_settings || !m_ui)
        return;
    m_settings->setValue(AutoTestKey, m_ui->radioButtonAuto->isChecked());
    m_settings->setValue(GreyKey, m_ui->spinBoxScale->value());
    m_settings->setValue(SpeedKey, m_ui->spinBoxSpeed->value());
    m_settings->setValue(AutoScaleKey, m_ui->spinBoxAutoScale->value());
}

void OrvPurityCtrlDialog::updateLanguage()
{
    setColorButtonTexts(m_ui->colorButtons);
    // A start on this tab lays the rows out while they show the source
    // texts: the translated texts go in whole and the rows are laid out
    // again first, so that the fitting measures the room they get.
    m_ui->radioButtonMual->setText(tr("手动"));
    m_ui->radioButtonAuto->setText(tr("自动"));
    m_ui->label_3->setText(tr("灰度"));
    m_ui->label_4->setText(tr("速度"));
    m_ui->gridLayout->activate();
    CommonHelper::setQRadioButtonText(m_ui->radioButtonMual, tr("手动"));
    CommonHelper::setQRadioButtonText(m_ui->radioButtonAuto, tr("自动"));
    CommonHelper::setQLabelText(m_ui->label, tr("当前灰度"));
    CommonHelper::setQLabelText(m_ui->label_3, tr("灰度"));
    CommonHelper::setQLabelText(m_ui->label_4, tr("速度"));
    // Start and pause share one button: its width holds either text.
    QPushButton *pause = m_ui->buttonPauseResume;
    // Measured for both texts, so that the button does not change size each time a run starts or
    // stops.
    pause->setFixedWidth(qMax(Controls::buttonWidthFor(pause, tr("开始"), 60),
                              Controls::buttonWidthFor(pause, tr("暂停"), 60)));
    // A wider button stays inside the page: it moves left from its design
    // place and the grey row before it gives the room back.
    const int pauseLeft = qMin(510, 580 - pause->width());
    // With a width of 90 the button goes to min(510, 580 - 90) = 490, and the grey row, which
    // starts at 325, shrinks to 490 - 8 - 325 = 157. At 510 the same sum gives the full 177.
    pause->move(pauseLeft, pause->y());
    m_ui->layoutWidget->resize(qMin(177, pauseLeft - 8 - m_ui->layoutWidget->x()), m_ui->layoutWidget->height());
    CommonHelper::setQPushButtonText(m_ui->buttonPauseResume, tr("开始"));
}

void OrvPurityCtrlDialog::canclePageUpDownSelect()
{
    if (m_ui->colorButtons[3]->isChecked())
        m_ui->colorButtons[3]->setChecked(false);
}

void OrvPurityCtrlDialog::colorButtonHandler(int index, bool checked)
{
    // In the exclusive group a new choice also unchecks the old button; that signal is dropped
    // here, so one colour is announced and not two.
    if (!checked)
        return;
    m_colorIndex = index;
    const QColor color = BaseColors::color(index);
    if (m_settings)
        m_settings->setValue(BaseColorKey, color);
    emit signal_colorChanged(color);
    // While m_firstSelect is set, one pick passes without marking the page as selected; that pick
    // clears it, and later ones set m_puritySelect.
    if (!m_firstSelect)
        m_puritySelect = true;
    m_firstSelect = false;
}

void OrvPurityCtrlDialog::slot_changeSelectedPurityColor(const QColor &color)
{
    const int index = BaseColors::indexOf(color);
    if (index < 0)
        return;
    // Announcing is left to colorButtonHandler(), which the toggled signal calls if the button was
    // not checked before.
    m_ui->colorButtons[index]->setChecked(true);
    // White is announced even when it was checked already (the page keys
    // step onto it from the gradient and grid tabs).
    if (index == 3)
        m_ui->colorButtons[3]->click();
    if (m_settings)
        m_settings->setValue(BaseColorKey, color);
}

void OrvPurityCtrlDialog::slot_changeColorByPageUpDown()
{
    // Applies the index as it stands and does not step it. Values outside 0 to 3 are ignored, so
    // the last three colour buttons are not reached this way.
    if (m_colorIndex >= 0 && m_colorIndex <= 3)
        slot_changeSelectedPurityColor(BaseColors::color(m_colorIndex));
}

// Goes through the slider so that the spin box, the drawer and the grey text follow by signal. It
// wraps at the end: 254 gives 255, and 255 gives 0.
void OrvPurityCtrlDialog::stepUp()
{
    QSlider *s = m_ui->hScrollBarScale;
    s->setValue(s->value() < s->maximum() ? s->value() + 1 : s->minimum());
}

// The mirror of stepUp(): 1 gives 0, and 0 gives 255.
void OrvPurityCtrlDialog::stepDown()
{
    QSlider *s = m_ui->hScrollBarScale;
    s->setValue(s->value() > s->minimum() ? s->value() - 1 : s->maximum());
}

void OrvPurityCtrlDialog::slot_keyUpPressed() { stepUp(); }
void OrvPurityCtrlDialog::slot_keyRightPressed() { stepUp(); }
void OrvPurityCtrlDialog::slot_keyDownPressed() { stepDown(); }
void OrvPurityCtrlDialog::slot_keyLeftPressed() { stepDown(); }

void OrvPurityCtrlDialog::slot_AutoScaleChanged(int value)
{
    emit signal_greyChanged(QString::number(value));
}

void OrvPurityCtrlDialog::deleteTimer()
{
    // Deleting a null pointer is harmless, so no check is needed. Clearing it afterwards matters,
    // because slot_PauseResume() and slot_stopChangeGrey() read the pointer as the running state.
    delete m_autoTimer;
    m_autoTimer = nullptr;
}

void OrvPurityCtrlDialog::slot_SpeedChanged(int speed)
{
    // Restoring and moving the speed controls also end up here, so a paused or manual page must
    // not get a timer from a mere speed change.
    if (!m_ui->radioButtonAuto->isChecked() || !m_autoRunning)
        return;
    // The old timer goes first, or two would step the level at once. A fresh timer starts its
    // period anew, so the next tick is counted from the last speed change.
    deleteTimer();
    m_autoTimer = new QTimer(this);
    m_autoTimer->start(ToolEnv::scaledInterval(stepPeriod(speed)));
    CommonHelper::setQPushButtonText(m_ui->buttonPauseResume, tr("暂停"));
    connect(m_autoTimer, &QTimer::timeout, this, &OrvPurityCtrlDialog::slot_AutoTimerFinished);
}

void OrvPurityCtrlDialog::slot_AutoTimerFinished()
{
    int v = m_ui->spinBoxAutoScale->value();
    // One of the two flags is expected to be set. Counting up goes 254, 255, 0; counting down goes
    // 1, 0, 255. With both set the two steps would cancel out.
    if (m_greyUp)
        v = v == 255 ? 0 : v + 1;
    if (m_greyDown)
        v = v == 0 ? 255 : v - 1;
    // The lamp's own hidden state, not its on-screen visibility, so that it
    // blinks the same whether or not the page is on screen.
    if (!m_ui->signalGreenButton->isHidden()) {
        m_ui->signalGreenButton->hide();
        m_ui->signalGreyButton->show();
    } else {
        m_ui->signalGreenButton->show();
        m_ui->signalGreyButton->hide();
    }
    // Repeated at each tick because updateLanguage() writes the start text even during a run; the
    // next tick puts the pause text back.
    CommonHelper::setQPushButtonText(m_ui->buttonPauseResume, tr("暂停"));
    m_drawer.slot_AlphaChanged(v);
    // The changed value also fires valueChanged, which sends the new level out as text through
    // slot_AutoScaleChanged().
    m_ui->spinBoxAutoScale->setValue(v);
}

void OrvPurityCtrlDialog::startAutoRun()
{
    const int speed = m_ui->hScrollBarSpeed->value();
    emit signal_purityAutoChange();
    // Must be set before the call below, which returns without a timer while the flag is false.
    m_autoRunning = true;
    slot_SpeedChanged(speed);
}

void OrvPurityCtrlDialog::slot_PauseResume()
{
    // A toggle that goes by the timer and not by the button's text. Pausing also turns the
    // direction back to up, so a run that counted down counts up when resumed.
    if (m_autoTimer) {
        deleteTimer();
        CommonHelper::setQPushButtonText(m_ui->buttonPauseResume, tr("开始"));
        m_ui->signalGreenButton->hide();
        m_ui->signalGreyButton->show();
        m_autoRunning = false;
        m_greyUp = true;
        m_greyDown = false;
    } else {
        startAutoRun();
    }
}

void OrvPurityCtrlDialog::slot_stopChangeGrey()
{
    // Unlike slot_PauseResume() this can only stop: with no timer it does nothing, and it leaves
    // the counting direction alone.
    if (!m_autoTimer)
        return;
    deleteTimer();
    CommonHelper::setQPushButtonText(m_ui->buttonPauseResume, tr("开始"));
    m_ui->signalGreenButton->hide();
    m_ui->signalGreyButton->show();
    m_autoRunning = false;
}

void OrvPurityCtrlDialog::slot_keyInsertPressed()
{
    // In auto mode the key just picks the direction, even while paused; it does not start a run.
    if (m_ui->radioButtonAuto->isChecked()) {
        m_greyUp = true;
        m_greyDown = false;
        return;
    }
    if (m_ui->radioButtonMual->isChecked())
        m_ui->radioButtonAuto->setChecked(true);
    // Checking auto above has already started a run through slot_AutoPushed(). Starting again is
    // harmless, as slot_SpeedChanged() replaces the timer.
    startAutoRun();
}

void OrvPurityCtrlDialog::slot_keyDeletePressed()
{
    // As with Insert, auto mode takes only the direction from the key: the next tick after 120
    // gives 119.
    if (m_ui->radioButtonAuto->isChecked()) {
        m_greyUp = false;
        m_greyDown = true;
        return;
    }
    if (m_ui->radioButtonMual->isChecked())
        m_ui->radioButtonAuto->setChecked(true);
    startAutoRun();
}

void OrvPurityCtrlDialog::slot_MalPushed(bool checked)
{
    if (checked) {
        // Stops a running timer. If there is none, the call goes on to startAutoRun(), but no
        // timer comes of it: the group unchecks auto before this slot runs, and
        // slot_SpeedChanged() then returns.
        slot_PauseResume();
        m_ui->buttonPauseResume->setEnabled(false);
        m_ui->hScrollBarSpeed->setEnabled(false);
        m_ui->spinBoxSpeed->setEnabled(false);
        m_ui->spinBoxAutoScale->setEnabled(false);
        m_ui->hScrollBarScale->setEnabled(true);
        m_ui->spinBoxScale->setEnabled(true);
        // The drawer still holds the last auto level. With the manual control at 200 and auto
        // stopped at 37, this brings it back to 200.
        emit signal_switchToMal(m_ui->spinBoxScale->value());
        emit signal_greyChanged(QString::number(m_ui->spinBoxScale->value()));
    }
    // Outside the branch on purpose of effect: leaving manual mode marks the page as selected too.
    m_puritySelect = true;
}

void OrvPurityCtrlDialog::slot_AutoPushed(bool checked)
{
    if (!checked)
        return;
    // Manual mode has no timer, so on arrival from there the toggle starts a run.
    slot_PauseResume();
    m_ui->buttonPauseResume->setEnabled(true);
    m_ui->hScrollBarSpeed->setEnabled(true);
    m_ui->spinBoxSpeed->setEnabled(true);
    m_ui->spinBoxAutoScale->setEnabled(true);
    m_ui->spinBoxScale->setEnabled(false);
    m_ui->hScrollBarScale->setEnabled(false);
    emit signal_greyChanged(QString::number(m_ui->spinBoxAutoScale->value()));
}

// Lets the drawer's signal set the flag that the colour and mode handlers set directly.
void OrvPurityCtrlDialog::slot_puritySelect(bool flag)
{
    m_puritySelect = flag;
}
