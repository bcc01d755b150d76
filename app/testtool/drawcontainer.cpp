/*
 * Runs a frameless window that stays on top, shows a test pattern and can be moved, resized and
 * made full screen. A timer asks for a repaint every 100 ms, so most slots just change state and
 * leave it to the next paint to show it. Painting is left to the drawer given by setDrawer(), with
 * the optional texts put over it. Mouse moves with the left button up record the nearby edges in
 * m_edgeFlags, and the drag that follows reads them to choose between moving and resizing. Key
 * presses are handed to the CommonHelper in m_keyDispatcher.
 */
#include "drawcontainer.h"

#include "commonhelper.h"
#include "controlsutil.h"
#include "drawerbase.h"

#include <QAction>
#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QCloseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include <cmath>

namespace {

// For example 2.5 becomes 3 and -2.5 becomes -2.
QPoint roundedGlobal(const QMouseEvent *event)
{
    const QPointF p = event->screenPos();
    // Halves round up, as qRound does for positive and negative values alike
    // only with floor(x + 0.5).
    return QPoint(int(std::floor(p.x() + 0.5)), int(std::floor(p.y() + 0.5)));
}

// The flags are the sum built by findWidgetEdge(): top 1, bottom 2, left 4, right 8. So 5 is top
// left and 10 bottom right, which share one diagonal; 9 and 6 share the other.
Qt::CursorShape shapeFor(int flags)
{
    switch (flags) {
    case 1:
    case 2: return Qt::SizeVerCursor;
    case 4:
    case 8: return Qt::SizeHorCursor;
    case 5:
    case 10: return Qt::SizeFDiagCursor;
    case 9:
    case 6: return Qt::SizeBDiagCursor;
    default: return Qt::ArrowCursor;
    }
}

// In the order of BaseColors; m_colorKind holds the index plus 1.
const char *const ColorNames[] = {
    QT_TRANSLATE_NOOP("DrawContainer", "红"), QT_TRANSLATE_NOOP("DrawContainer", "绿"),
    QT_TRANSLATE_NOOP("DrawContainer", "蓝"), QT_TRANSLATE_NOOP("DrawContainer", "白"),
    QT_TRANSLATE_NOOP("DrawContainer", "黄"), QT_TRANSLATE_NOOP("DrawContainer", "青"),
    QT_TRANSLATE_NOOP("DrawContainer", "紫")};

} // namespace

DrawContainer::DrawContainer(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DrawContainer"));
    resize(0, 0);
    setMinimumSize(0, 0);
    setWindowTitle(tr("Form"));
    m_helpText = helpSource();

    // Without tracking, moves arrive only while a button is down, and findWidgetEdge() could not
    // set the flags ahead of a press.
    setAttribute(Qt::WA_MouseTracking);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                   | Qt::CustomizeWindowHint);
    Controls::placeFramelessWindow(this);
    // Read after the placement, since the size was set to 0 x 0 above. slot_setScreenMaxSize() can
    // replace both values.
    m_screenMaxWidth = width();
    m_screenMaxHeight = height();

    m_hideAction = new QAction(tr(" 隐藏"), this);
    addAction(m_hideAction);
    // With this policy Qt builds the context menu from the widget's actions, here the hide action.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_hideAction, &QAction::triggered, this, &DrawContainer::slot_hideWindow);

    m_ownDispatcher = new CommonHelper(this);
    m_keyDispatcher = m_ownDispatcher;
    connect(m_ownDispatcher, &CommonHelper::signal_keyShiftFPressed, this,
            &DrawContainer::slot_keyShiftFPressed);

    m_refreshTimer = new QTimer(this);
    connect(m_refreshTimer, &QTimer::timeout, this, &DrawContainer::slot_updateContainer);
    m_refreshTimer->start(100);
}

DrawContainer::~DrawContainer()
{
    // The drawers are not deleted here; a drawer has to stay valid for as long as a paint can
    // reach it.
    m_currentDrawer = nullptr;
    m_lastDrawer = nullptr;
    m_refreshTimer->stop();
}

QString DrawContainer::helpSource()
{
    // The keys as a PC keyboard names them (the tool runs on Linux); Enter is
    // the keypad key.
    return tr("[Home]:显示/隐藏窗口右下角处提示\n"
              "[End]:显示/隐藏窗口中心处提示\n"
              "[PageUp]:功能向上切换\n"
              "[PageDown]:功能向下切换\n"
              "[Shift+↑↓←→]:窗口大小\n"
              "[Shift+F/双击]:全屏/取消全屏\n"
              "[Ctrl+↑↓←→]:窗口位置\n"
              "[↑↓←→]:灰度调节\n"
              "[Enter/Backspace]:自动增加/减少灰度\n"
              "[Shift+H]:显示/隐藏窗口\n");
}

// Swaps the pointer and connects nothing: the constructor wires Shift+F for its own dispatcher
// alone, so the signals of another one have to be connected by the caller. Null keeps the present
// one.
void DrawContainer::setKeyDispatcher(CommonHelper *dispatcher)
{
    if (dispatcher)
        m_keyDispatcher = dispatcher;
}

// Null keeps the current drawer. m_lastDrawer is left to paintEvent(), which sets it once an
// active drawer has painted; so after a switch to an inactive drawer the previous one goes on
// being drawn.
void DrawContainer::setDrawer(DrawerBase *drawer, bool active)
{
    if (!drawer)
        return;
    drawer->active = active;
    m_currentDrawer = drawer;
}

void DrawContainer::updateLanguage()
{
    m_helpText = helpSource();
    m_hideAction->setText(tr(" 隐藏"));
    // Looked up again by number, because the stored name is already translated and cannot serve as
    // a source text.
    if (m_colorKind >= 1 && m_colorKind <= 7)
        m_colorName = tr(ColorNames[m_colorKind - 1]);
}

void DrawContainer::slot_hideWindow()
{
    hide();
    emit signal_containerWidgetHide();
}

void DrawContainer::slot_keyShiftFPressed()
{
    // Taken before the branches, as both of them show the window.
    const bool wasHidden = !isVisible();
    // A window manager may keep a tool window from going full screen (or
    // back): the frameless window then covers its screen, and gets its
    // place back, by its own geometry.
    if (windowState() == Qt::WindowFullScreen) {
        showNormal();
        // Not valid until the other branch has saved a place.
        if (m_normalGeometry.isValid())
            setGeometry(m_normalGeometry);
    } else {
        // Has to be saved before the screen's geometry replaces it.
        m_normalGeometry = geometry();
        // Before the state: a geometry set after it would end full screen.
        if (QScreen *on = screen())
            setGeometry(on->geometry());
        showFullScreen();
    }
    // Shown by it: told as Shift+H tells it, so that the window page offers
    // Hide and keeps the window shown for the next start.
    if (wasHidden)
        emit signal_containerWidgetShow();
}

void DrawContainer::slot_keyShiftHPressed()
{
    if (isVisible()) {
        hide();
        emit signal_containerWidgetHide();
    } else {
        show();
        emit signal_containerWidgetShow();
    }
}

void DrawContainer::slot_keyHomePressed()
{
    m_showHelpText = !m_showHelpText;
}

void DrawContainer::slot_keyEndPressed()
{
    m_showMousePos = !m_showMousePos;
}

void DrawContainer::slot_keySpacePressed()
{
}

void DrawContainer::slot_updateContainer()
{
    update();
}

void DrawContainer::slot_changeSelectedDrawColor(const QColor &color)
{
    m_colorName = CommonHelper::getColorName(color);
    for (int i = 0; i < 7; ++i) {
        if (m_colorName == QString::fromUtf8(ColorNames[i])) {
            m_colorKind = i + 1;
            m_colorName = tr(ColorNames[i]);
            return;
        }
    }
}

void DrawContainer::slot_changeSelectedDrawGrey(QString grey)
{
    m_greyText = grey;
}

// Caps resizing by mouse in mouseMoveEvent(); the switch to full screen does not look at it.
void DrawContainer::slot_setScreenMaxSize(int width, int height)
{
    m_screenMaxWidth = width;
    m_screenMaxHeight = height;
}

void DrawContainer::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (m_currentDrawer) {
        if (m_currentDrawer->active) {
            m_currentDrawer->draw(true);
            m_lastDrawer = m_currentDrawer;
        } else if (m_lastDrawer) {
            m_lastDrawer->draw(true);
        }
    }
    if (!m_showMousePos && !m_showHelpText)
        return;
    // Opened after draw() has returned, as Qt allows one active painter per device at a time;
    // painting later also puts the texts on top.
    QPainter painter(this);
    if (m_showMousePos)
        drawMousePos(painter);
    if (m_showHelpText)
        drawHelperInfo(painter);
}

QString DrawContainer::mousePosText(const QPoint &p) const
{
    QString text;
    // Outside the window the coordinates are left out and the rest stays: "(5,7)红:128" shrinks to
    // "红:128".
    if (p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height())
        text = QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
    text += QStringLiteral("%1:%2").arg(m_colorName, m_greyText);
    return text;
}

void DrawContainer::drawMousePos(QPainter &painter)
{
    const QPoint p = mapFromGlobal(QCursor::pos());
    painter.setPen(Qt::white);
    // Just the top left corner places the text: a 400 x 300 window starts it at (180, 140).
    painter.drawText(QRect(QPoint(width() / 2 - 20, height() / 2 - 10), size()), 0,
                     mousePosText(p));
}

void DrawContainer::drawHelperInfo(QPainter &painter)
{
    painter.setPen(Qt::white);
    const QFontMetrics metrics(font());
    int maxWidth = 0;
    const QStringList lines = m_helpText.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        maxWidth = qMax(maxWidth, metrics.horizontalAdvance(line));
    // The help is left out when its longest line and a margin of 10 do not fit. With a longest
    // line of 200 the window needs 210, and at a width of 800 the text starts at x 590.
    if (width() < maxWidth + 10)
        return;
    painter.drawText(QRect(QPoint(width() - maxWidth - 10, height() - 190), size()), 0,
                     m_helpText);
}

// Expects screen coordinates, like those of frameGeometry(). Besides returning the flags it stores
// them for the next drag and sets the cursor. Top is tested before bottom and left before right,
// so in a window smaller than the margins opposite edges are never set together.
int DrawContainer::findWidgetEdge(const QPoint &c)
{
    const QRect frame = frameGeometry();
    const int dl = qAbs(c.x() - frame.left());
    const int dr = qAbs(c.x() - frame.right());
    const int dt = qAbs(c.y() - frame.top());
    const int db = qAbs(c.y() - frame.bottom());
    int flags = 0;
    if (dt < m_edgeMargin)
        flags += 1;
    else if (db < m_edgeMargin)
        flags += 2;
    if (dl < m_edgeMargin)
        flags += 4;
    else if (dr < m_edgeMargin)
        flags += 8;
    m_edgeFlags = flags;
    QCursor shape = cursor();
    shape.setShape(shapeFor(flags));
    setCursor(shape);
    return flags;
}

void DrawContainer::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setCursor(Qt::PointingHandCursor);
    // The distance from the window's corner to the pointer. With the window at x 500 and a press
    // at 510 it is 10, so a drag to 560 moves the window to 550 and the grabbed point stays under
    // the pointer.
    m_dragPosition = roundedGlobal(event) - pos();
}

void DrawContainer::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint g = roundedGlobal(event);
    // During a drag the flags stay as they were, so a fast pointer that leaves the margin goes on
    // resizing the same edge.
    if (!(event->buttons() & Qt::LeftButton)) {
        findWidgetEdge(g);
        return;
    }
    if (m_edgeFlags == 0) {
        move(g - m_dragPosition);
        emit signal_drawWidgetPositionChange(pos().x(), pos().y());
        showWindowInfo();
        return;
    }
    const QRect frame = frameGeometry();
    int left = frame.left();
    int top = frame.top();
    int right = frame.right();
    int bottom = frame.bottom();
    const int h = height();
    const int w = width();
    if (m_edgeFlags & 1) {
        // At the minimum height the edge may only move outwards: with top at 100, a pointer at 120
        // leaves it and one at 90 moves it to 90. At the maximum it may only move inwards. The
        // other three edges follow the same rule.
        if (h == minimumHeight())
            top = qMin(top, g.y());
        else if (h == maximumHeight())
            top = qMax(top, g.y());
        else
            top = g.y();
    } else if (m_edgeFlags & 2) {
        if (h == minimumHeight())
            bottom = qMax(bottom, g.y());
        else if (h == maximumHeight())
            bottom = qMin(bottom, g.y());
        else
            bottom = g.y();
    }
    if (m_edgeFlags & 4) {
        if (w == minimumWidth())
            left = qMin(left, g.x());
        else if (w == maximumWidth())
            left = qMax(left, g.x());
        else
            left = g.x();
    } else if (m_edgeFlags & 8) {
        if (w == minimumWidth())
            right = qMax(right, g.x());
        else if (w == maximumWidth())
            right = qMin(right, g.x());
        else
            right = g.x();
    }
    // An edge pulled past the opposite one is ignored, with no signal.
    if (bottom < top || right < left)
        return;
    // QRect's right and bottom are inclusive, hence the 1: left 100 with a limit of 800 gives
    // right 899.
    if (right - left + 1 > m_screenMaxWidth)
        right = left + m_screenMaxWidth - 1;
    if (bottom - top + 1 > m_screenMaxHeight)
        bottom = top + m_screenMaxHeight - 1;
    // The edges came from frameGeometry(), while this call sets the area inside a frame; the two
    // agree because the window is frameless.
    setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
    emit signal_drawWidgetSizeChange(frameGeometry().width(), frameGeometry().height());
    showWindowInfo();
}

void DrawContainer::showWindowInfo()
{
    const QString text = QStringLiteral("%1\n(X,Y):(%2,%3)\n(W,H):(%4,%5)")
                             .arg(tr("窗口信息："))
                             .arg(x())
                             .arg(y())
                             .arg(width())
                             .arg(height());
    // A tool window's pos() is in screen coordinates, as showText() expects: a 400 x 300 window at
    // (100, 50) gets its tip at (500, 330).
    QToolTip::showText(QPoint(pos().x() + width(), pos().y() + height() - 20), text, this,
                       QRect(width(), height(), 130, 60));
}

void DrawContainer::mouseReleaseEvent(QMouseEvent *event)
{
    // After a resize the pointer may no longer be near that edge, so flags and cursor are worked
    // out anew. After a plain move the flags are 0 already, and the next move with the button up
    // renews the cursor.
    if (m_edgeFlags != 0)
        findWidgetEdge(roundedGlobal(event));
}

void DrawContainer::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    slot_keyShiftFPressed();
}

void DrawContainer::closeEvent(QCloseEvent *event)
{
    // Alt+F4 and the like: told as a hide, so that the window page offers
    // Show to bring it back (a plain close would leave Show switched off).
    event->ignore();
    slot_hideWindow();
}

// While a main window exists, Application::notify() lets just digits, Backspace and Delete through
// to widgets, so of the dispatcher's keys Backspace is the one that arrives this way.
void DrawContainer::keyPressEvent(QKeyEvent *event)
{
    if (m_keyDispatcher)
        m_keyDispatcher->dealKeyPressEvent(event);
}
