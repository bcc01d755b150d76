/*
 * Builds the page that steers the test window's position, size and visibility, and restores and
 * stores them through QSettings. Each of the four numbers lives in a slider paired with a spin
 * box. A key slot, a stored setting or the window itself changes the slider, whose signal then
 * moves or resizes the window. The other slots read the sliders, and their values are what gets
 * saved.
 */
#include "drawctrlform.h"

#include "commonhelper.h"
#include "controlsutil.h"
#include "toolenv.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>

namespace {
QSlider *makeSlider(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QLatin1String(name));
    slider->setGeometry(geometry);
    return slider;
}
QSpinBox *makeSpin(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setGeometry(geometry);
    return spin;
}
QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}
} // namespace

void Ui_DrawCtrlForm::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("DrawCtrlForm"));
    form->resize(585, 192);
    form->setMaximumSize(585, 192);
    label = makeLabel(form, "label", QRect(40, 20, 16, 16));
    hScrollBarX = makeSlider(form, "hScrollBarX", QRect(90, 20, 390, 16));
    spinBoxX = makeSpin(form, "spinBoxX", QRect(500, 20, 51, 22));
    label_2 = makeLabel(form, "label_2", QRect(40, 50, 16, 16));
    hScrollBarY = makeSlider(form, "hScrollBarY", QRect(90, 50, 390, 16));
    spinBoxY = makeSpin(form, "spinBoxY", QRect(500, 50, 51, 22));
    // The captions as high as their spin boxes: 16 px cut their letters.
    labelWidth = makeLabel(form, "labelWidth", QRect(36, 80, 51, 22));
    hScrollBarWidth = makeSlider(form, "hScrollBarWidth", QRect(90, 86, 390, 16));
    spinBoxWidth = makeSpin(form, "spinBoxWidth", QRect(500, 80, 51, 22));
    labelHeight = makeLabel(form, "labelHeight", QRect(37, 110, 51, 22));
    hScrollBarHeight = makeSlider(form, "hScrollBarHeight", QRect(90, 115, 390, 19));
    spinBoxHeight = makeSpin(form, "spinBoxHeight", QRect(500, 110, 51, 22));
    label_3 = makeLabel(form, "label_3", QRect(30, 145, 531, 2));
    label_3->setFixedHeight(2);
    label_3->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));
    pushButtonShow = new QPushButton(form);
    pushButtonShow->setObjectName(QStringLiteral("pushButtonShow"));
    pushButtonShow->setGeometry(378, 155, 75, 23);
    pushButtonHide = new QPushButton(form);
    pushButtonHide->setObjectName(QStringLiteral("pushButtonHide"));
    pushButtonHide->setGeometry(474, 155, 75, 23);
    retranslateUi(form);
}

void Ui_DrawCtrlForm::retranslateUi(QWidget *form)
{
    form->setWindowTitle(QCoreApplication::translate("DrawCtrlForm", "Form"));
    label->setText(QStringLiteral("X"));
    label_2->setText(QStringLiteral("Y"));
    labelWidth->setText(QCoreApplication::translate("DrawCtrlForm", "宽"));
    labelHeight->setText(QCoreApplication::translate("DrawCtrlForm", "高"));
    pushButtonShow->setText(QCoreApplication::translate("DrawCtrlForm", "显示"));
    pushButtonHide->setText(QCoreApplication::translate("DrawCtrlForm", "隐藏"));
}

DrawCtrlForm::DrawCtrlForm(QWidget *drawWidget, QSettings *settings, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_DrawCtrlForm)
    , drawWidget(drawWidget)
    , settings(settings)
{
    ui->setupUi(this);
    ui->pushButtonShow->setObjectName(QStringLiteral("normalContentPushBtn"));
    ui->pushButtonHide->setObjectName(QStringLiteral("normalContentPushBtn"));
    // Signals first, then ranges, then values. A new slider runs from 0 to 99, so a stored width
    // of 800 set before initCtrls would be cut to 99, and without the connections it would not
    // reach the window.
    initSlots();
    initCtrls();
    initWindowPosition();
}

DrawCtrlForm::~DrawCtrlForm()
{
    // Saving comes first because it reads the sliders through ui. Deleting ui frees just the
    // struct of pointers; the widgets are children of this form and go with it afterwards.
    saveWindowBaseInfo();
    delete ui;
}

void DrawCtrlForm::initSlots()
{
    // Each half sets the other. The loop ends by itself because setValue with the present value
    // emits nothing: a slider moved to 50 sets the spin box to 50, whose signal sets the slider to
    // 50 again, and that call is silent.
    const auto pair = [](QSlider *slider, QSpinBox *spin) {
        connect(slider, &QSlider::valueChanged, spin, &QSpinBox::setValue);
        connect(spin, qOverload<int>(&QSpinBox::valueChanged), slider, &QSlider::setValue);
    };
    pair(ui->hScrollBarX, ui->spinBoxX);
    pair(ui->hScrollBarY, ui->spinBoxY);
    pair(ui->hScrollBarWidth, ui->spinBoxWidth);
    pair(ui->hScrollBarHeight, ui->spinBoxHeight);

    // Qt calls slots in the order of connection. With the pairs connected above, slider and spin
    // box already agree when these slots run.
    connect(ui->hScrollBarX, &QSlider::valueChanged, this, &DrawCtrlForm::slot_MoveX);
    connect(ui->spinBoxX, qOverload<int>(&QSpinBox::valueChanged), this, &DrawCtrlForm::slot_MoveX);
    connect(ui->hScrollBarY, &QSlider::valueChanged, this, &DrawCtrlForm::slot_MoveY);
    connect(ui->spinBoxY, qOverload<int>(&QSpinBox::valueChanged), this, &DrawCtrlForm::slot_MoveY);
    connect(ui->hScrollBarWidth, &QSlider::valueChanged, this,
            [this](int v) { slot_resetWidth(unsigned(qMax(0, v))); });
    connect(ui->spinBoxWidth, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int v) { slot_resetWidth(unsigned(qMax(0, v))); });
    connect(ui->hScrollBarHeight, &QSlider::valueChanged, this,
            [this](int v) { slot_resetHeight(unsigned(qMax(0, v))); });
    connect(ui->spinBoxHeight, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int v) { slot_resetHeight(unsigned(qMax(0, v))); });

    connect(ui->pushButtonShow, &QPushButton::clicked, this, &DrawCtrlForm::slot_showPushed);
    connect(ui->pushButtonHide, &QPushButton::clicked, this, &DrawCtrlForm::slot_HidePushed);
}

void DrawCtrlForm::watchScreen(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, [this] { slot_dealScreenChange(0); });
}

void DrawCtrlForm::initCtrls()
{
    getScreenSize();
    // QDesktopWidget's screen signals are gone in later Qt; the screens
    // themselves say when they come, go or change size.
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (app) {
        connect(app, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
            watchScreen(screen);
            slot_dealScreenChange(0);
        });
        connect(app, &QGuiApplication::screenRemoved, this, [this] { slot_dealScreenChange(0); });
        connect(app, &QGuiApplication::primaryScreenChanged, this, [this] { slot_dealScreenChange(0); });
        const auto screens = QGuiApplication::screens();
        for (QScreen *screen : screens)
            watchScreen(screen);
    }
    ui->pushButtonShow->setEnabled(false);
    for (QSpinBox *spin : {ui->spinBoxX, ui->spinBoxY, ui->spinBoxWidth, ui->spinBoxHeight}) {
        spin->setAttribute(Qt::WA_MacShowFocusRect, false);
        spin->setContextMenuPolicy(Qt::NoContextMenu);
    }
}

void DrawCtrlForm::getScreenSize()
{
    // Summing covers screens side by side as well as stacked. 1920x1080 and 1280x1024 give w =
    // 3200 and h = 2104, so X runs from -3199 to 3199; the negative half reaches screens left of
    // the origin.
    int w = 0;
    int h = 0;
    const auto screens = ToolEnv::screenGeometries();
    for (const QRect &screen : screens) {
        w += screen.width();
        h += screen.height();
    }
    // Narrowing a range can clamp the value, which emits valueChanged and moves or resizes the
    // window at once. Without screens w is 0, and the range 1 to -1 collapses to the single value
    // 1.
    ui->hScrollBarX->setRange(1 - w, w - 1);
    ui->spinBoxX->setRange(1 - w, w - 1);
    ui->hScrollBarY->setRange(1 - h, h - 1);
    ui->spinBoxY->setRange(1 - h, h - 1);
    ui->hScrollBarWidth->setRange(1, w);
    ui->spinBoxWidth->setRange(1, w);
    ui->hScrollBarHeight->setRange(1, h);
    ui->spinBoxHeight->setRange(1, h);
    // The emission from the constructor comes before a caller can connect. A listener that needs
    // the size has to call this slot again after connecting.
    emit signal_screenMaxSizeChanged(w, h);
}

void DrawCtrlForm::initWindowPosition()
{
    if (!settings) {
        ui->hScrollBarX->setValue(0);
        ui->hScrollBarY->setValue(0);
        ui->hScrollBarWidth->setValue(200);
        ui->hScrollBarHeight->setValue(200);
        return;
    }
    int width = settings->value(QStringLiteral("/setting/testWindowWidth")).toInt();
    int height = settings->value(QStringLiteral("/setting/testWindowHeight")).toInt();
    const int x = settings->value(QStringLiteral("/setting/testWindowPointX")).toInt();
    const int y = settings->value(QStringLiteral("/setting/testWindowPointY")).toInt();
    // The key holds true for a hidden window: saveWindowBaseInfo stores whether Show is enabled,
    // which it is while the window is hidden. A missing key reads as false, so a first start shows
    // the window.
    const bool hidden = settings->value(QStringLiteral("/setting/testWindowVisible")).toBool();
    // A missing or unreadable number reads as 0, and anything below 1 becomes 256. The slider cuts
    // values above its range to the summed screen size.
    ui->hScrollBarWidth->setValue(width < 1 ? 256 : width);
    ui->hScrollBarHeight->setValue(height < 1 ? 256 : height);
    // Through a different value first, so the window moves even when the
    // stored position equals the slider's present one.
    ui->hScrollBarX->setValue(-9999);
    ui->hScrollBarX->setValue(x);
    ui->hScrollBarY->setValue(-9999);
    ui->hScrollBarY->setValue(y);
    // Takes the stored place, not the slider's: clamping may have pulled a place off every screen
    // back onto the edge of one, and the loss would go unnoticed.
    keepOnAScreen(QPoint(x, y), QSize(ui->hScrollBarWidth->value(), ui->hScrollBarHeight->value()));
    if (hidden)
        slot_HidePushed();
    else
        slot_showPushed();
}

void DrawCtrlForm::saveWindowBaseInfo()
{
    if (!settings)
        return;
    settings->setValue(QStringLiteral("/setting/testWindowHeight"), ui->hScrollBarHeight->value());
    settings->setValue(QStringLiteral("/setting/testWindowWidth"), ui->hScrollBarWidth->value());
    settings->setValue(QStringLiteral("/setting/testWindowPointX"), ui->hScrollBarX->value());
    settings->setValue(QStringLiteral("/setting/testWindowPointY"), ui->hScrollBarY->value());
    settings->setValue(QStringLiteral("/setting/testWindowVisible"), ui->pushButtonShow->isEnabled());
}

void DrawCtrlForm::updateLanguage()
{
    // The caption column is as wide as its widest text; the sliders give the
    // room back and keep their right end.
    const int caption = qMax(Controls::textWidthFor(ui->labelWidth, tr("宽"), 51),
                             Controls::textWidthFor(ui->labelHeight, tr("高"), 51));
    // Taller lines grow about the row's middle.
    const int line = Controls::lineHeight(ui->labelHeight, 22);
    ui->labelWidth->setGeometry(ui->labelWidth->x(), 80 - (line - 22) / 2, caption, line);
    ui->labelHeight->setGeometry(ui->labelHeight->x(), 110 - (line - 22) / 2, caption, line);
    // With setupUi's numbers 36 + 51 + 3 gives 90. A caption of 60 gives 99, and the width 480 -
    // 99 = 381 keeps the right end at 480.
    const int sliderLeft = qMax(90, ui->labelWidth->x() + caption + 3);
    for (QSlider *slider : {ui->hScrollBarX, ui->hScrollBarY, ui->hScrollBarWidth, ui->hScrollBarHeight})
        slider->setGeometry(sliderLeft, slider->y(), 480 - sliderLeft, slider->height());
    CommonHelper::setQLabelText(ui->labelHeight, tr("高"));
    CommonHelper::setQLabelText(ui->labelWidth, tr("宽"));
    // The two buttons as wide as the longer text needs, the pair keeping its
    // right end and its gap.
    const int button = qMax(Controls::buttonWidthFor(ui->pushButtonShow, tr("显示"), 75),
                            Controls::buttonWidthFor(ui->pushButtonHide, tr("隐藏"), 75));
    // In setupUi the pair ends at 474 + 75 = 549 with a gap of 21. At a width of 90, Hide starts
    // at 459 and Show runs from 348 to 438.
    ui->pushButtonHide->setGeometry(549 - button, ui->pushButtonHide->y(), button, ui->pushButtonHide->height());
    ui->pushButtonShow->setGeometry(549 - button - 21 - button, ui->pushButtonShow->y(), button,
                                    ui->pushButtonShow->height());
    CommonHelper::setQPushButtonText(ui->pushButtonShow, tr("显示"));
    CommonHelper::setQPushButtonText(ui->pushButtonHide, tr("隐藏"));
}

void DrawCtrlForm::slot_MoveX(int x)
{
    // The other coordinate comes from the window itself, so a move along X leaves Y alone whatever
    // the Y slider says. A null drawWidget is allowed; the page then just keeps its values.
    if (drawWidget)
        drawWidget->move(x, drawWidget->y());
}

void DrawCtrlForm::slot_MoveY(int y)
{
    if (drawWidget)
        drawWidget->move(drawWidget->x(), y);
}

void DrawCtrlForm::slot_resetWidth(unsigned int width)
{
    // Unlike in the move slots, the other dimension comes from its slider, so the window takes on
    // the page's height along with the new width.
    if (drawWidget)
        drawWidget->resize(int(width), ui->hScrollBarHeight->value());
}

void DrawCtrlForm::slot_resetHeight(unsigned int height)
{
    if (drawWidget)
        drawWidget->resize(ui->hScrollBarWidth->value(), int(height));
}

void DrawCtrlForm::slot_showPushed()
{
    if (drawWidget)
        drawWidget->show();
    ui->pushButtonHide->setEnabled(true);
    ui->pushButtonShow->setEnabled(false);
}

void DrawCtrlForm::slot_HidePushed()
{
    if (drawWidget)
        drawWidget->hide();
    ui->pushButtonHide->setEnabled(false);
    ui->pushButtonShow->setEnabled(true);
}

// Changes the buttons alone, for a window that something else has already hidden. Their enabled
// state is also what saveWindowBaseInfo stores as the visibility.
void DrawCtrlForm::slot_enableShowButton()
{
    ui->pushButtonHide->setEnabled(false);
    ui->pushButtonShow->setEnabled(true);
}

void DrawCtrlForm::slot_disableShowButton()
{
    ui->pushButtonHide->setEnabled(true);
    ui->pushButtonShow->setEnabled(false);
}

void DrawCtrlForm::slot_drawWidgetSizeChange(int width, int height)
{
    // The sliders' signals resize the window in turn. With sliders at 200x200 and a new size of
    // 300x400, this line resizes to 300x200 and the next to 300x400; values that already match
    // emit nothing, which ends the exchange.
    ui->hScrollBarWidth->setValue(width);
    ui->hScrollBarHeight->setValue(height);
}

void DrawCtrlForm::slot_drawWidgetPositionChange(int x, int y)
{
    ui->hScrollBarX->setValue(x);
    ui->hScrollBarY->setValue(y);
}

void DrawCtrlForm::slot_dealScreenChange(int)
{
    // Read before getScreenSize, which may clamp the sliders. With two 1920 wide screens side by
    // side and the window at x 2500, losing the second cuts the slider to 1919, which still
    // touches the first screen's last column; the old 2500 touches none, so the window is brought
    // back.
    const QPoint at(ui->hScrollBarX->value(), ui->hScrollBarY->value());
    const QSize size(ui->hScrollBarWidth->value(), ui->hScrollBarHeight->value());
    getScreenSize();
    keepOnAScreen(at, size);
}

void DrawCtrlForm::keepOnAScreen(const QPoint &at, const QSize &size)
{
    // A place that no screen shows (kept from a screen that has gone, or
    // one that went while the tool ran) would leave the frameless test
    // window out of sight: it goes to the top left of the first screen.
    const auto screens = ToolEnv::screenGeometries();
    if (screens.isEmpty())
        return;
    // Far beyond any desktop is as good as far: no corner of it overflows
    // (a rectangle is made only of the bounded corner).
    const int far = 1 << 24;
    // With both parts bounded at 16777216, the right edge is at most 16777216 + 16777216 - 1 =
    // 33554431, well within an int. The floor of 1x1 matters because an empty rectangle intersects
    // nothing.
    const QRect asked(QPoint(qBound(-far, at.x(), far), qBound(-far, at.y(), far)),
                      size.expandedTo(QSize(1, 1)).boundedTo(QSize(far, far)));
    // One shared pixel is enough to leave the window where it is.
    for (const QRect &screen : screens) {
        if (screen.intersects(asked))
            return;
    }
    ui->hScrollBarX->setValue(screens.first().x());
    ui->hScrollBarY->setValue(screens.first().y());
}

void DrawCtrlForm::slot_keyShiftUpPressed()
{
    // The Shift slots change the size and the Ctrl slots the position, one pixel per call. Going
    // through the sliders keeps the spin box, the window and the saved value in step. A height of
    // 2 still becomes 1, and 1 is left alone.
    if (ui->hScrollBarHeight->value() >= 2)
        ui->hScrollBarHeight->setValue(ui->hScrollBarHeight->value() - 1);
}

void DrawCtrlForm::slot_keyShiftDownPressed()
{
    if (ui->hScrollBarHeight->value() < ui->hScrollBarHeight->maximum())
        ui->hScrollBarHeight->setValue(ui->hScrollBarHeight->value() + 1);
}

void DrawCtrlForm::slot_keyShiftLeftPressed()
{
    if (ui->hScrollBarWidth->value() >= 2)
        ui->hScrollBarWidth->setValue(ui->hScrollBarWidth->value() - 1);
}

void DrawCtrlForm::slot_keyShiftRightPressed()
{
    if (ui->hScrollBarWidth->value() < ui->hScrollBarWidth->maximum())
        ui->hScrollBarWidth->setValue(ui->hScrollBarWidth->value() + 1);
}

void DrawCtrlForm::slot_keyCtrlUpPressed()
{
    // The limit is the negative end of the range from getScreenSize, not 0, so the keys can reach
    // screens above the origin.
    if (ui->hScrollBarY->value() > ui->hScrollBarY->minimum())
        ui->hScrollBarY->setValue(ui->hScrollBarY->value() - 1);
}

void DrawCtrlForm::slot_keyCtrlDownPressed()
{
    if (ui->hScrollBarY->value() < ui->hScrollBarY->maximum())
        ui->hScrollBarY->setValue(ui->hScrollBarY->value() + 1);
}

void DrawCtrlForm::slot_keyCtrlLeftPressed()
{
    if (ui->hScrollBarX->value() > ui->hScrollBarX->minimum())
        ui->hScrollBarX->setValue(ui->hScrollBarX->value() - 1);
}

void DrawCtrlForm::slot_keyCtrlRightPressed()
{
    // The maximum is w - 1: on a single screen 1920 wide that starts at 0, the window stops at
    // 1919, with its left column on the screen's last one.
    if (ui->hScrollBarX->value() < ui->hScrollBarX->maximum())
        ui->hScrollBarX->setValue(ui->hScrollBarX->value() + 1);
}
