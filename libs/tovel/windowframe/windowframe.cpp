/*
 * Builds a frameless main window with its own title bar and lets the user move it, minimise it and
 * switch it between full and restored size. The title's buttons emit signals that the frame
 * connects to its slots; a double click on the title acts like the maximise button. m_curSize,
 * m_restoreSize and m_bNormal hold the size state, and rebuildUI() applies a changed m_curSize to
 * the widgets. During a title drag a rubber band follows the mouse, and the window itself moves on
 * release. m_iDragDirect is the border zone, 0 to 7 clockwise from the top left corner, or 8 for
 * none.
 */
#include "windowframe.h"
#include "controlsutil.h"
#include "tovellog.h"

#include <QDebug>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace Tovel {

namespace {
// Has no leading colon: picture() puts one in front and setBtnMax() has it in its style template,
// so adding it here would double it.
const char kTitleButtons[] = "/Resource/Images/globalResource/titletbarbutton/";

QString buttonStyle(const QString &normal, const QString &pressed, const QString &hover)
{
    return QStringLiteral("QPushButton{border-image:url(%1);}QPushButton:pressed{border-image:url(%2);}"
                          "QPushButton:hover{border-image:url(%3);}")
        .arg(normal, pressed, hover);
}

QString picture(const QString &name)
{
    return QStringLiteral(":") + QString::fromLatin1(kTitleButtons) + name;
}

// Negative sides become 0, so an unset QSizeF of -1 by -1 gives 0 by 0. Fractions are rounded, not
// cut: 800.5 gives 801.
QSize rounded(const QSizeF &size)
{
    return QSize(qMax(0, qRound(size.width())), qMax(0, qRound(size.height())));
}
} // namespace

// ---------------------------------------------------------------------------
// WindowTitle

WindowTitle::WindowTitle(QWidget *parent) : QFrame(parent) {}

// An invalid size leaves the title free to follow its layout. The other constructor makes none of
// these children, which is why the setters test their pointers first.
WindowTitle::WindowTitle(QSize size, QWidget *parent) : QFrame(parent), m_size(size)
{
    setMouseTracking(true);
    if (m_size.isValid())
        setFixedSize(m_size);
    setObjectName(QStringLiteral("WindowTitle"));
    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainLayout->setSpacing(0);

    m_pLogoImage = new QLabel(this);
    m_pLogoImage->setFixedSize(23, 18);
    m_pLogoText = new QLabel(this);
    m_pLogoText->setFixedSize(100, 18);
    // Made without a parent; addLayout() at the end hands it to the main layout, which then owns
    // it. The button layout below works the same way.
    m_pLogoLayout = new QHBoxLayout;
    m_pLogoLayout->setContentsMargins(0, 0, 0, 0);
    m_pLogoLayout->setSpacing(0);
    m_pLogoLayout->addSpacing(10);
    m_pLogoLayout->addWidget(m_pLogoImage);
    m_pLogoLayout->addSpacing(10);
    m_pLogoLayout->addWidget(m_pLogoText);
    m_pLogoLayout->addSpacing(10);

    auto makeButton = [this](const QString &base) {
        auto *button = new QPushButton(this);
        button->setFixedSize(30, 20);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(buttonStyle(picture(base + QStringLiteral("_normal.png")),
                                          picture(base + QStringLiteral("_pressed.png")),
                                          picture(base + QStringLiteral("_hover.png"))));
        return button;
    };
    m_pCloseBtn = makeButton(QStringLiteral("btn_close"));
    connect(m_pCloseBtn, &QPushButton::clicked, this, &WindowTitle::signal_closeMainForm);
    m_pMinBtn = makeButton(QStringLiteral("btn_mix"));
    connect(m_pMinBtn, &QPushButton::clicked, this, &WindowTitle::signal_minimizeMainForm);
    m_pMaxBtn = makeButton(QStringLiteral("btn_max"));
    connect(m_pMaxBtn, &QPushButton::clicked, this, &WindowTitle::signal_maxMainForm);
    m_pBtnLayout = new QHBoxLayout;
    m_pBtnLayout->setContentsMargins(0, 0, 0, 0);
    m_pBtnLayout->setSpacing(0);
    // Takes up the spare width and so keeps the buttons at the right edge, however wide the title
    // gets.
    m_pBtnLayout->addStretch();
    m_pBtnLayout->addWidget(m_pMinBtn);
    m_pBtnLayout->addWidget(m_pMaxBtn);
    m_pBtnLayout->addWidget(m_pCloseBtn);

    m_pMainLayout->addLayout(m_pLogoLayout);
    m_pMainLayout->addLayout(m_pBtnLayout);
}

WindowTitle::~WindowTitle() = default; // the children and layouts go with the widget

// Only the fixed size changes; the layout then places the existing children anew.
void WindowTitle::rebuildUI(QSize size)
{
    m_size = size;
    if (m_size.isValid())
        setFixedSize(m_size);
}

void WindowTitle::setBtnMax(bool bIsMax)
{
    if (!m_pMaxBtn)
        return;
    // The picture shows what a click will do: btn_return while the window has its full size,
    // btn_max while it is restored.
    const QString base = QString::fromLatin1(kTitleButtons) + (bIsMax ? QStringLiteral("btn_return") : QStringLiteral("btn_max"));
    m_pMaxBtn->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:%1);}QPushButton:pressed{border-image: "
                                            "url(:%2);}QPushButton:hover{border-image: url(:%3);}")
                                 .arg(base + QStringLiteral("_normal.png"), base + QStringLiteral("_pressed.png"),
                                      base + QStringLiteral("_hover.png")));
}

void WindowTitle::SetLogoImageSize(const QSize &size)
{
    if (m_pLogoImage)
        m_pLogoImage->setFixedSize(size);
}

void WindowTitle::SetLogoTextSize(const QSize &size)
{
    if (m_pLogoText)
        m_pLogoText->setFixedSize(size);
}

void WindowTitle::SetLogoImagePath(const QString &path)
{
    // The path goes into the style sheet as given, so a resource path needs its leading colon
    // here.
    if (m_pLogoImage)
        m_pLogoImage->setStyleSheet(QStringLiteral("QLabel{border-image:url(%1);}").arg(path));
}

void WindowTitle::SetLogoTextStyleSheet(const QString &style)
{
    if (m_pLogoText)
        m_pLogoText->setStyleSheet(style);
}

void WindowTitle::SetLogoTextValue(const QString &text)
{
    if (m_pLogoText)
        m_pLogoText->setText(text);
}

void WindowTitle::SetBtnGroupVisable(bool visible)
{
    for (QPushButton *button : {m_pCloseBtn, m_pMinBtn, m_pMaxBtn}) {
        if (button)
            button->setVisible(visible);
    }
}

void WindowTitle::SetLogoGroupVisable(bool visible)
{
    if (m_pLogoImage)
        m_pLogoImage->setVisible(visible);
    if (m_pLogoText)
        m_pLogoText->setVisible(visible);
}

void WindowTitle::SetMinBtnToolTip(const QString &tip)
{
    if (m_pMinBtn)
        m_pMinBtn->setToolTip(tip);
}

void WindowTitle::SetMaxBtnToolTip(const QString &tip)
{
    if (m_pMaxBtn)
        m_pMaxBtn->setToolTip(tip);
}

void WindowTitle::SetCloseBtnToolTip(const QString &tip)
{
    if (m_pCloseBtn)
        m_pCloseBtn->setToolTip(tip);
}

// The base handler is not called, so the event stays accepted and does not travel on to the frame,
// which reacts to the signal alone.
void WindowTitle::mouseDoubleClickEvent(QMouseEvent *)
{
    emit signal_mouseDoubleClickIntitle();
}

// ---------------------------------------------------------------------------
// WindowFrame

WindowFrame::WindowFrame(QWidget *parent) : QMainWindow(parent) {}

WindowFrame::WindowFrame(const QSizeF &curSize, const QSizeF &maxSize, const QSizeF &minSize, QWidget *parent,
                         Qt::WindowFlags)
    : QMainWindow(parent), m_curSize(curSize), m_maxSize(maxSize), m_minSize(minSize)
{
    // The selector goes by object name, so the style applies to the frame and not to its children,
    // and takes effect through the setObjectName() call below.
    setStyleSheet(QStringLiteral("#WindowFrame{background-color:rgb(69, 69, 69);border-radius:0px; border-style: "
                                 "solid; border-color:rgb(255,255,255); border-width: 1px 1px 1px 1px;}"));
    setObjectName(QStringLiteral("WindowFrame"));
    // A dialog is a window of its own even with a parent, so it can be drawn beyond the frame's
    // edges. The parent deletes it.
    m_pRubberBand = new QDialog(this);
    Controls::placeFramelessWindow(m_pRubberBand);
    SetRubberBandShape(RubberBandOutline);
    setWindowFlags((windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint)
                   ^ Qt::WindowSystemMenuHint);
    Controls::placeFramelessWindow(this);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setAttribute(Qt::WA_MouseTracking);
    setCursor(Qt::ArrowCursor);
    // The frame starts in full size, whatever curSize was passed. The minimum size is put aside as
    // the one the first restore will use.
    m_curSize = m_maxSize;
    setFixedSize(rounded(m_maxSize));
    m_bNormal = false;
    m_restoreSize = m_minSize;
    // The 10 is the sum of the left and right layout margins of 5 set below: a frame 1920 wide
    // gets a title of 1910. rebuildUI() repeats this sum, so change both together with the
    // margins.
    m_titleSize = QSize(int(m_curSize.width() - 10), 30);
    auto *central = new QWidget(this);
    setCentralWidget(central);
    m_pTitle = new WindowTitle(m_titleSize, central);
    m_pBaseLayout = new QVBoxLayout(central);
    m_pBaseLayout->setContentsMargins(5, 0, 5, 0);
    m_pBaseLayout->setSpacing(0);
    m_pBaseLayout->addWidget(m_pTitle);
    // Keeps the title at the top while nothing else fills the frame.
    m_pBaseLayout->addStretch();
    // Matches m_bNormal being false from the start.
    m_pTitle->setBtnMax(true);
    connect(m_pTitle, &WindowTitle::signal_minimizeMainForm, this, &WindowFrame::slot_showMinimized);
    connect(m_pTitle, &WindowTitle::signal_maxMainForm, this, &WindowFrame::slot_showMaximized);
    connect(m_pTitle, &WindowTitle::signal_closeMainForm, this, &WindowFrame::slot_close);
    connect(m_pTitle, &WindowTitle::signal_mouseDoubleClickIntitle, this, &WindowFrame::slot_showMaximized);
    setCursor(Qt::ArrowCursor);
    // Without tracking, Qt sends move events only while a button is held, and the cursor could not
    // change on mere hovering.
    setMouseTracking(true);
    m_bPressedInTitle = false;
}

WindowFrame::~WindowFrame() = default;

// Changing the window flags makes Qt hide a visible window, so the band stays hidden until the
// next showRubberBand().
void WindowFrame::SetRubberBandShape(RubberBandShape shape)
{
    if (!m_pRubberBand)
        return;
    switch (shape) {
    case RubberBandOutline:
        m_pRubberBand->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        m_pRubberBand->setAttribute(Qt::WA_TranslucentBackground, true);
        m_pRubberBand->setAttribute(Qt::WA_NoSystemBackground, false);
        m_pRubberBand->setStyleSheet(QStringLiteral(
            "QDialog {border: 2px solid rgb(255,255,255);border-radius:3px; background-color: transparent;}"));
        break;
    case RubberBandTranslucent:
        m_pRubberBand->setWindowFlags(Qt::FramelessWindowHint);
        m_pRubberBand->setWindowOpacity(0.1);
        break;
    default:
        qCDebug(lcTovel) << "libs/tovel/windowframe" << "SetRubberBandShape" << "RubberBandShape set error!";
        break;
    }
}

void WindowFrame::SetRubberBandLineStyle(const QString &style)
{
    // Replaces the whole sheet, including the border that the outline shape has set.
    if (m_pRubberBand)
        m_pRubberBand->setStyleSheet(style);
}

void WindowFrame::SetTitleBarVisable(bool visible)
{
    if (m_pTitle)
        m_pTitle->setVisible(visible);
}

Qt::CursorShape WindowFrame::dragCursor(int index) const
{
    // Opposite zones share a cursor: corners 0 and 4 give one diagonal, 2 and 6 the other. An
    // index outside the table, such as 8 for no zone, gives the move cursor.
    static const Qt::CursorShape shapes[8] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                              Qt::SizeHorCursor,   Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                              Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    return (index >= 0 && index < 8) ? shapes[index] : Qt::SizeAllCursor;
}

// Lays the zones across the window's edge, half outside and half inside. With a band of 10 and a
// window 800 wide, h is 5: the top left corner starts at -5, the top edge runs from 5 for 790, and
// the top right corner starts at 795. dragCursor() and GetNewWindowRect() depend on this clockwise
// order.
void WindowFrame::CreateDragRectListEx()
{
    const double W = m_curSize.width();
    const double H = m_curSize.height();
    const int B = m_iBandWidth;
    const int h = B / 2;
    m_dragRects[0] = QRectF(-h, -h, B, B);
    m_dragRects[1] = QRectF(h, -h, int(W - B), B);
    m_dragRects[2] = QRectF(int(W - h), -h, B, B);
    m_dragRects[3] = QRectF(int(W - h), h, B, int(H - B));
    m_dragRects[4] = QRectF(int(W - h), int(H - h), B, B);
    m_dragRects[5] = QRectF(h, int(H - h), int(W - B), B);
    m_dragRects[6] = QRectF(-h, int(H - h), B, B);
    m_dragRects[7] = QRectF(-h, h, B, int(H - B));
}

// Uses the same order, but keeps the zones wholly inside the window: with a band of 10 and a width
// of 800, the top edge starts at 10, is 780 wide and meets the right corner at 790.
void WindowFrame::CreateDragRectList()
{
    const double W = m_curSize.width();
    const double H = m_curSize.height();
    const int B = m_iBandWidth;
    m_dragRects[0] = QRectF(0, 0, B, B);
    m_dragRects[1] = QRectF(B, 0, int(W - 2 * B), B);
    m_dragRects[2] = QRectF(int(W - B), 0, B, B);
    m_dragRects[3] = QRectF(int(W - B), B, B, int(H - 2 * B));
    m_dragRects[4] = QRectF(int(W - B), int(H - B), B, B);
    m_dragRects[5] = QRectF(B, int(H - B), int(W - 2 * B), B);
    m_dragRects[6] = QRectF(0, int(H - B), B, B);
    m_dragRects[7] = QRectF(0, B, B, int(H - 2 * B));
}

bool WindowFrame::IsInDragRect(const QPointF &point, QCursor &cursor)
{
    // Built anew on each call, because m_curSize may have changed since the last one.
    CreateDragRectListEx();
    // The zone is stored as well as returned, so even hovering sets m_iDragDirect. Without a hit
    // it stays 8 and the cursor is the move cursor, which mouseMoveEvent() replaces by the arrow.
    m_iDragDirect = 8;
    cursor = QCursor(Qt::SizeAllCursor);
    // Neighbouring zones share an edge and the lowest index wins: with a band of 10, the point (5,
    // 0) lies in zones 0 and 1 and counts as the corner.
    for (int i = 0; i < 8; ++i) {
        const QRectF &r = m_dragRects.at(i);
        // Edges included.
        if (point.x() >= r.left() && point.x() <= r.left() + r.width() && point.y() >= r.top()
            && point.y() <= r.top() + r.height()) {
            m_iDragDirect = i;
            cursor = QCursor(dragCursor(i));
            return true;
        }
    }
    return false;
}

// Takes p as the window's top left corner and m as the mouse position, both in the same
// coordinates. The dragged edges follow the mouse and the opposite ones stay. The minimum size is
// applied before the outer limits, so where they conflict the limits win.
QRectF WindowFrame::GetNewWindowRect(const QPointF &p, const QPointF &m) const
{
    const double W = m_curSize.width();
    const double H = m_curSize.height();
    const QPointF d = m - p;
    double x = p.x();
    double y = p.y();
    double w = W;
    double h = H;
    bool left = false, right = false, top = false, bottom = false;
    switch (m_iDragDirect) {
    case 0: left = top = true; break;
    case 1: top = true; break;
    case 2: right = top = true; break;
    case 3: right = true; break;
    case 4: right = bottom = true; break;
    case 5: bottom = true; break;
    case 6: left = bottom = true; break;
    case 7: left = true; break;
    default: return QRectF(x, y, w, h);
    }
    // With p.x 100, a width of 800 and the mouse at 150, d.x is 50: the left edge goes to 150, the
    // width becomes 750 and the right edge stays at 900.
    if (left) {
        x = m.x();
        w = W - d.x();
    }
    if (right)
        w = d.x();
    if (top) {
        y = m.y();
        h = H - d.y();
    }
    if (bottom)
        h = d.y();
    const double minW = m_minSize.width();
    const double minH = m_minSize.height();
    // Raising the width to the minimum has to move x back too. With p.x 100, width 800, minimum
    // 600 and the mouse at 400, the width would be 500; x becomes 300, which keeps the right edge
    // at 900. The top edge is treated alike.
    if (left && w < minW) {
        x = p.x() + W - minW;
        w = minW;
    }
    if (right && w < minW)
        w = minW;
    if (top && h < minH) {
        y = p.y() + H - minH;
        h = minH;
    }
    if (bottom && h < minH)
        h = minH;
    // Cuts off the part beyond the origin without moving the far edge: x -20 with width 820
    // becomes x 0 with width 800.
    if (x < 0) {
        w += x;
        x = 0;
    }
    if (y < 0) {
        h += y;
        y = 0;
    }
    // The maximum size also serves as the limit of the area: with a maximum of 1920 and x at 100,
    // a width of 1900 is cut to 1820.
    if (x + w >= m_maxSize.width())
        w = m_maxSize.width() - x;
    if (y + h >= m_maxSize.height())
        h = m_maxSize.height() - y;
    return QRectF(x, y, w, h);
}

// Shifts a position so that the window stays within the maximum size. For a window of 800 by 600
// in 1600 by 900, the position (1000, -5) becomes (800, 0).
QPointF WindowFrame::GetItemInParentScenePos(const QPointF &pos) const
{
    double x = qMax(pos.x(), 0.0);
    double y = qMax(pos.y(), 0.0);
    if (m_maxSize.width() < x + m_curSize.width())
        x = m_maxSize.width() - m_curSize.width();
    if (m_maxSize.height() < y + m_curSize.height())
        y = m_maxSize.height() - m_curSize.height();
    return QPointF(x, y);
}

void WindowFrame::ReSetCurDragDirect()
{
    m_iDragDirect = 8;
    setCursor(Qt::ArrowCursor);
}

void WindowFrame::showRubberBand(const QRect &rect)
{
    // Stored even when nothing is shown, since mouseMoveEvent() reads it again. The test below
    // leaves out empty rectangles; a default QRect has left 0 and right -1.
    m_rubberRect = rect;
    if (m_pRubberBand && rect.left() <= rect.right() && rect.top() <= rect.bottom()) {
        m_pRubberBand->setGeometry(rect);
        m_pRubberBand->show();
    }
}

void WindowFrame::mousePressEvent(QMouseEvent *event)
{
    m_bPressedInTitle = false;
    if (event->button() == Qt::LeftButton) {
        m_bPressed = true;
        // The distance from the window's corner to the mouse. With the window at (100, 50) and a
        // press at (300, 60) it is (200, 10), so a release at (500, 260) puts the window at (300,
        // 250).
        m_pressOffset = QPointF(event->globalPos() - pos());
        const QPoint local = event->pos();
        const int tw = m_pTitle ? m_pTitle->width() : 0;
        const int th = m_pTitle ? m_pTitle->height() : 0;
        m_bPressedInTitle = local.x() >= 0 && local.y() >= 0 && local.x() <= tw && local.y() <= th;
    }
    QMainWindow::mousePressEvent(event);
}

void WindowFrame::mouseMoveEvent(QMouseEvent *event)
{
    // Zones are looked up only while no left press is active, so the zone found when hovering
    // stays fixed until the release.
    if (!m_bPressed) {
        QCursor cursor;
        if (IsInDragRect(QPointF(mapFromGlobal(event->globalPos())), cursor))
            setCursor(cursor);
        else
            setCursor(Qt::ArrowCursor);
    } else if (m_iDragDirect != 8) {
        if (m_rubberRect.left() <= m_rubberRect.right() && m_rubberRect.top() <= m_rubberRect.bottom())
            showRubberBand(m_rubberRect);
    } else if ((event->buttons() & Qt::LeftButton) && m_bPressedInTitle) {
        QRect rect = frameGeometry();
        // Subtracting the press offset keeps the grabbed point under the mouse.
        rect.moveTopLeft(event->globalPos() - m_pressOffset.toPoint());
        showRubberBand(rect);
    }
    QMainWindow::mouseMoveEvent(event);
}

void WindowFrame::mouseReleaseEvent(QMouseEvent *event)
{
    setCursor(Qt::ArrowCursor);
    if (m_pRubberBand)
        m_pRubberBand->hide();
    if (event->button() == Qt::LeftButton) {
        // Comes before the resets below because it needs the flags of the press. A drag that began
        // in a border zone does not move the window.
        if (!(m_bPressed && m_iDragDirect != 8) && m_bPressedInTitle)
            move(event->globalPos() - m_pressOffset.toPoint());
        m_iDragDirect = 8;
        m_bPressed = false;
        m_bPressedInTitle = false;
    } else {
        // Releasing another button cancels a title drag: the later left release finds the flag
        // cleared and leaves the window in place.
        m_bPressedInTitle = false;
    }
    QMainWindow::mouseReleaseEvent(event);
}

void WindowFrame::leaveEvent(QEvent *event)
{
    QMainWindow::leaveEvent(event);
}

void WindowFrame::slot_close()
{
    // The window's own close handling, with a close event of its own.
    close();
}

void WindowFrame::slot_showMinimized()
{
    if (windowState() != Qt::WindowMinimized)
        setWindowState(Qt::WindowMinimized);
}

// Switches between the two sizes, so the same slot serves the maximise button in both states and
// the double click.
void WindowFrame::slot_showMaximized()
{
    if (m_bNormal) {
        setWindowState(Qt::WindowMaximized);
        // Saved before m_curSize is overwritten, so the next restore returns to this size.
        m_restoreSize = m_curSize;
        m_curSize = m_maxSize;
        move(0, 0);
        m_bNormal = false;
    } else {
        setWindowState(Qt::WindowNoState);
        // Centres the restored window in the full one: widths of 1920 and 1200 give x 360. It
        // needs the old m_curSize and so has to stand before the assignment below.
        move(int((m_curSize.width() - m_restoreSize.width()) * 0.5),
             int((m_curSize.height() - m_restoreSize.height()) * 0.5));
        m_curSize = m_restoreSize;
        m_bNormal = true;
    }
    if (m_pTitle)
        m_pTitle->setBtnMax(!m_bNormal);
    rebuildUI();
}

void WindowFrame::rebuildUI()
{
    // The size is fixed, so a new m_curSize has no visible effect until this runs.
    setFixedSize(rounded(m_curSize));
    m_titleSize = QSize(int(m_curSize.width() - 10), 30);
    if (m_pTitle)
        m_pTitle->rebuildUI(m_titleSize);
}

} // namespace Tovel
