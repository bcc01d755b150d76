/*
 * Paints test colours in a frameless, always-on-top window that covers the bounding box of a set
 * of cabinets. The base class keeps its own copies of the cabinets and device positions, and
 * replacing either one recomputes the window's rectangle, size and position. The derived class
 * paints over that background in one of two modes: filled sample areas, or dashed outlines of
 * selected areas. Colour, brightness and auto-switch settings come from a shared settings object
 * that is read only when sample areas are set, so it has to be filled in before that call. A timer
 * then steps through the colour cycle and asks for a repaint.
 */
#include "multibatchscreenpreviewer.h"

#include "cabinetinfo.h"
#include "controlsutil.h"
#include "devicebaseinfo.h"
#include "multibatchviewsupport.h"
#include "uifont.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QScreen>
#include <QTimer>

// The QtInfoMsg threshold keeps the qCDebug lines below silent until logging rules enable debug
// output for this category.
Q_LOGGING_CATEGORY(lcPreviewer, "orvanta.multibatch.previewer", QtInfoMsg)

Batchscreenpreview *Batchscreenpreview::m_Batchscreenpreview = nullptr;

Batchscreenpreview::Batchscreenpreview() = default;

// Takes nothing from its argument: a copy starts with the default member values, not the source's
// settings.
Batchscreenpreview::Batchscreenpreview(const Batchscreenpreview &) {}

// Created on first use and kept until deleteScreenpreview().
Batchscreenpreview *Batchscreenpreview::instance()
{
    if (!m_Batchscreenpreview)
        m_Batchscreenpreview = new Batchscreenpreview;
    return m_Batchscreenpreview;
}

// Clearing the pointer lets the next instance() build a new object with default settings. Pointers
// obtained earlier dangle after this call.
void Batchscreenpreview::deleteScreenpreview()
{
    delete m_Batchscreenpreview;
    m_Batchscreenpreview = nullptr;
}

namespace Orvanta {
namespace MultiBatchUtils {

MultiBatchScreenPreviewerBaseWidget::MultiBatchScreenPreviewerBaseWidget(
    const QList<CabinetInfo *> &cabinets, const QMap<DeviceBaseInfo *, QPoint> &devicePositions, bool extendScreen,
    QWidget *parent)
    : QWidget(parent), m_isExtendScreen(extendScreen)
{
    takeCabinets(cabinets);
    takeDevicePositions(devicePositions);
    setBackgroundRole(QPalette::Window);
    // Qt::Tool includes the window flag, so even with a parent this is a top-level window and
    // move() works in screen coordinates.
    setAutoFillBackground(true);
    // A frameless tool window above everything else.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    Controls::placeFramelessWindow(this);
    reAdjustWidgetPosAndSize();
}

void MultiBatchScreenPreviewerBaseWidget::setExtendScreen(bool on)
{
    m_isExtendScreen = on;
    reAdjustWidgetPosAndSize();
}

MultiBatchScreenPreviewerBaseWidget::~MultiBatchScreenPreviewerBaseWidget()
{
    takeCabinets({});
    takeDevicePositions({});
}

// Deep-copies the list, so the caller keeps ownership of its cabinets. Null entries stay in place
// as nulls, which the geometry code has to skip. The old copies are deleted only after the new
// ones are built and stored; passing an empty list just frees everything, as the destructor does.
void MultiBatchScreenPreviewerBaseWidget::takeCabinets(const QList<CabinetInfo *> &cabinets)
{
    QList<CabinetInfo *> copies;
    for (const CabinetInfo *cabinet : cabinets)
        copies.append(cabinet ? new CabinetInfo(*cabinet) : nullptr);
    const QList<CabinetInfo *> old = m_listCabinetInfo;
    m_listCabinetInfo = copies;
    qDeleteAll(old);
}

void MultiBatchScreenPreviewerBaseWidget::takeDevicePositions(const QMap<DeviceBaseInfo *, QPoint> &devicePositions)
{
    QMap<DeviceBaseInfo *, QPoint> copies;
    for (auto it = devicePositions.cbegin(); it != devicePositions.cend(); ++it) {
        // Null devices are dropped here, unlike null cabinets. The new keys are pointers to
        // copies, so a lookup by the caller's pointer would never match.
        if (it.key())
            copies.insert(new DeviceBaseInfo(*it.key()), it.value());
    }
    const QList<DeviceBaseInfo *> old = m_devPosInEditZone.keys();
    m_devPosInEditZone = copies;
    qDeleteAll(old);
}

void MultiBatchScreenPreviewerBaseWidget::setListCabinetInfo(const QList<CabinetInfo *> &cabinets)
{
    takeCabinets(cabinets);
    reAdjustWidgetPosAndSize();
}

void MultiBatchScreenPreviewerBaseWidget::setDevPosInEditZone(const QMap<DeviceBaseInfo *, QPoint> &devicePositions)
{
    takeDevicePositions(devicePositions);
    reAdjustWidgetPosAndSize();
}

void MultiBatchScreenPreviewerBaseWidget::calcAdjustWidgetPositionAndSize()
{
    if (m_listCabinetInfo.isEmpty() || !m_listCabinetInfo.first()) {
        // This QRect constructor takes inclusive corners, so the fallback window is 128 by 128
        // pixels.
        m_rectAdjustWidget = QRect(QPoint(0, 0), QPoint(127, 127));
        return;
    }
    const CabinetInfo *first = m_listCabinetInfo.first();
    if (const DeviceBaseInfo *device = first->getDeviceInfo()) {
        for (auto it = m_devPosInEditZone.cbegin(); it != m_devPosInEditZone.cend(); ++it) {
            // Compares device values, not addresses, because the map holds copies of the devices.
            if (it.key() && *it.key() == *device) {
                m_devOffsetX = it.value().x();
                m_devOffsetY = it.value().y();
                break;
            }
        }
    }
    double minX = first->getPosX();
    double maxX = minX;
    double minY = first->getPosY();
    double maxY = minY;
    double w = first->getWidth();
    double h = first->getHeight();
    // The extent runs from the smallest position to the largest, plus the size of the cabinet at
    // that largest position. With cabinets at x 0 (width 128) and x 128 (width 64), w ends as 64
    // and the total width is 64 + 128 = 192.
    for (const CabinetInfo *cabinet : qAsConst(m_listCabinetInfo)) {
        if (!cabinet)
            continue;
        const double x = cabinet->getPosX();
        const double y = cabinet->getPosY();
        if (x < minX)
            minX = x;
        if (y < minY)
            minY = y;
        if (x > maxX) {
            maxX = x;
            w = cabinet->getWidth();
        }
        if (y > maxY) {
            maxY = y;
            h = cabinet->getHeight();
        }
    }
    // Cabinet positions are made relative to the first cabinet's device; the conversion to int
    // drops any fraction.
    const int left = int(minX - m_devOffsetX);
    const int top = int(minY - m_devOffsetY);
    m_rectAdjustWidget = QRect(left, top, int(w + (maxX - minX)), int(h + (maxY - minY)));
}

void MultiBatchScreenPreviewerBaseWidget::reAdjustWidgetPosAndSize()
{
    calcAdjustWidgetPositionAndSize();
    // Keeps the window at least one pixel in each direction when the cabinets report no size.
    setFixedSize(std::max(1, m_rectAdjustWidget.width()), std::max(1, m_rectAdjustWidget.height()));
    int x = m_rectAdjustWidget.x();
    // In extended mode the window moves right by the primary screen's available width, onto a
    // display placed to its right: with 1920 available, x 10 becomes 1930.
    if (m_isExtendScreen) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            x += screen->availableGeometry().width();
    }
    move(x, m_rectAdjustWidget.y());
    qCDebug(lcPreviewer) << "...............m_rectAdjustWidget.x()" << m_rectAdjustWidget.x();
    qCDebug(lcPreviewer) << "...............m_rectAdjustWidget.y()" << m_rectAdjustWidget.y();
}

void MultiBatchScreenPreviewerBaseWidget::setBgColor(const QColor &color)
{
    m_bgColor = color;
    update();
}

void MultiBatchScreenPreviewerBaseWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(0, 0), m_rectAdjustWidget.size()), m_bgColor);
}

MultiBatchScreenPreviewerWidget::MultiBatchScreenPreviewerWidget(const QList<CabinetInfo *> &cabinets,
                                                                 const QMap<DeviceBaseInfo *, QPoint> &devicePositions,
                                                                 bool extendScreen, QWidget *parent)
    : MultiBatchScreenPreviewerBaseWidget(cabinets, devicePositions, extendScreen, parent)
{
    for (int colour : MultiBatchViews::previewColourCycle())
        m_listBgColor << Qt::GlobalColor(colour);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &MultiBatchScreenPreviewerWidget::slot_timeOut);
    m_tipLabel = new QLabel(this);
    m_tipLabel->setText(QStringLiteral("[SHIFT+F1]:") + tr("显示") + QStringLiteral("/") + tr("隐藏提示")
                        + QStringLiteral("\n[SHIFT+E]:") + tr("扩屏模式") + QStringLiteral("/") + tr("复制模式")
                        + QStringLiteral("\n[SHIFT+H]:") + tr("显示") + QStringLiteral("/") + tr("隐藏打屏窗口"));
    m_tipLabel->setAttribute(Qt::WA_TranslucentBackground);
    QFont font = m_tipLabel->font();
    UiFont::apply(font);
    m_tipLabel->setFont(font);
    QPalette palette = m_tipLabel->palette();
    // All three groups are set so that the text colour holds when the window is inactive or
    // disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, Qt::black);
    m_tipLabel->setPalette(palette);
    // Must follow the text and font changes, since the size is computed from both.
    m_tipLabel->adjustSize();
    m_tipLabel->move(5, 5);
    // The base constructor has already fixed the window size, so width() and height() are final
    // here. The hint needs at least 320 by 55 pixels.
    if (width() < 320 || height() <= 54) {
        m_tipLabel->hide();
        m_isLabelEnabled = false;
    }
    setFocusPolicy(Qt::NoFocus);
}

MultiBatchScreenPreviewerWidget::~MultiBatchScreenPreviewerWidget()
{
    delete m_timer;
}

void MultiBatchScreenPreviewerWidget::setSampleAreaRectBgColor(const QList<QRect> &rects)
{
    m_paintMode = 0;
    m_bgColor = QColor(0, 0, 0);
    m_listSampleAreaRect = rects;
    const Batchscreenpreview *settings = Batchscreenpreview::instance();
    m_currBgColor = settings->rectAreaBgColor();
    m_brightnessValue = settings->brightnessValue();
    if (settings->isAutoSwitch()) {
        // A colour outside the cycle gives -1, so the first tick moves to entry 0.
        m_bgColorIndex = m_listBgColor.indexOf(m_currBgColor);
        m_timer->start(settings->isAutoSwitchSecond() * 1000);
    } else {
        m_timer->stop();
        update();
    }
}

void MultiBatchScreenPreviewerWidget::setSelectSampleArea(const QList<QRect> &rects)
{
    m_bgColor = QColor(76, 76, 76);
    m_listSelectSampleArea = rects;
    m_paintMode = 1;
    update();
}

void MultiBatchScreenPreviewerWidget::setIsAutoChangeBgcolor(bool on, int seconds)
{
    if (on) {
        m_bgColorIndex = m_listBgColor.indexOf(m_currBgColor);
        m_timer->start(seconds * 1000);
    } else {
        // Stopping leaves the colour the cycle had reached on screen.
        m_timer->stop();
        update();
    }
}

void MultiBatchScreenPreviewerWidget::setVisibleLabel(bool visible)
{
    // A request to show the hint has no effect once the window was found too small for it.
    m_tipLabel->setVisible(visible && m_isLabelEnabled);
}

void MultiBatchScreenPreviewerWidget::isMustVisibleLalel(int width, int height)
{
    if (width > 319 && height > 54)
        return;
    m_tipLabel->hide();
    m_isLabelEnabled = false;
}

// Scales a named colour to the configured brightness, which must lie within 0 to 255: at 128,
// magenta becomes (128, 0, 128). Colours outside the seven listed give full red whatever the
// brightness.
QColor MultiBatchScreenPreviewerWidget::getCurrBgColor(Qt::GlobalColor color) const
{
    const int v = m_brightnessValue;
    switch (color) {
    case Qt::red: return QColor(v, 0, 0, 255);
    case Qt::green: return QColor(0, v, 0, 255);
    case Qt::blue: return QColor(0, 0, v, 255);
    case Qt::cyan: return QColor(0, v, v, 255);
    case Qt::magenta: return QColor(v, 0, v, 255);
    case Qt::yellow: return QColor(v, v, 0, 255);
    case Qt::white: return QColor(v, v, v, 255);
    default: return QColor(255, 0, 0, 255);
    }
}

void MultiBatchScreenPreviewerWidget::slot_timeOut()
{
    // Wraps after the last entry: with seven colours, index 6 is followed by 0.
    const int next = (m_bgColorIndex + 1 == m_listBgColor.size()) ? 0 : m_bgColorIndex + 1;
    m_bgColorIndex = next;
    m_currBgColor = m_listBgColor.at(next);
    update();
}

void MultiBatchScreenPreviewerWidget::paintEvent(QPaintEvent *event)
{
    // The base painter is finished when this returns, which matters because only one painter may
    // be active on a widget at a time.
    MultiBatchScreenPreviewerBaseWidget::paintEvent(event);
    const bool dark = m_bgColor == QColor(0, 0, 0) || m_bgColor == QColor(76, 76, 76);
    QPalette palette = m_tipLabel->palette();
    const QColor text = dark ? Qt::white : Qt::black;
    // The palette is set only when the colour differs, because setting it makes the label repaint
    // and this runs on every paint.
    if (palette.color(QPalette::WindowText) != text) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::WindowText, text);
        m_tipLabel->setPalette(palette);
    }
    QPainter painter(this);
    if (m_paintMode == 0) {
        const QColor colour = getCurrBgColor(m_currBgColor);
        for (const QRect &rect : qAsConst(m_listSampleAreaRect))
            painter.fillRect(rect, colour);
    } else if (m_paintMode == 1) {
        for (const QRect &rect : qAsConst(m_listSelectSampleArea)) {
            painter.save();
            painter.setPen(QPen(QColor(255, 255, 0), 2, Qt::DashLine));
            // Insets the area by 2 pixels per side to keep the outline inside it: a 100 by 50 area
            // at (10, 10) gives 96 by 46 at (12, 12).
            const QRect inner(rect.x() + 2, rect.y() + 2, rect.width() - 4, rect.height() - 4);
            painter.drawRect(inner);
            painter.fillRect(inner, QColor(127, 127, 127));
            painter.restore();
        }
    }
}

} // namespace MultiBatchUtils
} // namespace Orvanta
