/*
 * Shows a scene in a graphics view under a floating tool bar and turns wheel, pinch, button and
 * shortcut input into zoom steps. The steps meet in slot_zoomIn and slot_zoomOut, which move
 * m_level and let applyLevel derive the transform, the scaleChanged signal, the label and the
 * scene's own scale from it. Restore and fit set the level themselves, and fit ends with a normal
 * zoom-out step. refreshLabel comes last in these paths because it reads the level and the scale.
 * The frame owns its current scene and relays that scene's selection changes.
 */
#include "screencanvasview.h"

#include "screencanvasscene.h"
#include "uifont.h"

#include <QEvent>
#include <QGestureEvent>
#include <QGraphicsItem>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPinchGesture>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QtMath>

namespace {

constexpr double E = 2.718281828459045;
constexpr double SceneSize = 30000;

} // namespace

MonitorGraphicsView::MonitorGraphicsView(ScreenCanvasView *owner)
    : QGraphicsView(static_cast<QWidget *>(nullptr))
    , m_owner(owner)
{
}

MonitorGraphicsView::~MonitorGraphicsView() = default;

bool MonitorGraphicsView::event(QEvent *event)
{
    if (event->type() == QEvent::Gesture) {
        auto *gesture = static_cast<QGestureEvent *>(event);
        if (auto *pinch = static_cast<QPinchGesture *>(gesture->gesture(Qt::PinchGesture))) {
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) {
                const double factor = pinch->scaleFactor();
                // Only the direction against the previous factor counts, not its size: going from
                // 1.0 to 1.2 is one step in, and from 1.2 to 1.1 one step out.
                if (factor > m_lastPinchFactor)
                    m_owner->slot_zoomIn();
                else
                    m_owner->slot_zoomOut();
                m_lastPinchFactor = factor;
            }
        }
    } else if (event->type() == QEvent::FocusAboutToChange) {
        m_owner->clearFocus();
        return false;
    }
    return QGraphicsView::event(event);
}

void MonitorGraphicsView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // One event is one step however large its delta is. Accepting it and returning keeps the
        // base class from also scrolling the canvas.
        if (event->angleDelta().y() > 0)
            m_owner->slot_zoomIn();
        else
            m_owner->slot_zoomOut();
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

ScreenCanvasView::ScreenCanvasView(QWidget *parent)
    : QFrame(parent)
{
    m_scaleLabel = new QLabel;
    m_scaleLabel->setAttribute(Qt::WA_TranslucentBackground);
    // The label lies over the canvas, so without this it would catch clicks meant for the view.
    m_scaleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_scaleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scaleLabel->setContentsMargins(16, 16, 0, 0);
    m_scaleLabel->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255); font: 12pt " UI_FONT_CSS_FAMILIES ";"));
    m_scaleLabel->setText(QStringLiteral("100%"));

    m_contentFrame = new QFrame;
    m_contentFrame->setObjectName(QStringLiteral("ViewContentFrame"));
    m_contentFrame->setFixedHeight(30);
    auto makeButton = [](const char *name) {
        auto *button = new QToolButton;
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(20, 20);
        return button;
    };
    m_zoomOutButton = makeButton("ZoomOutBtn");
    m_zoomInButton = makeButton("ZoomInBtn");
    m_restoreButton = makeButton("RestorView");
    m_fitButton = makeButton("ZoomToFit");
    auto *separator = new QLabel;
    separator->setFixedSize(1, 20);
    separator->setProperty("class", QStringLiteral("VerSionLineLabel"));
    auto *contentLayout = new QHBoxLayout(m_contentFrame);
    contentLayout->setSpacing(15);
    contentLayout->setContentsMargins(0, 0, 12, 0);
    contentLayout->addWidget(m_zoomOutButton);
    contentLayout->addWidget(m_zoomInButton);
    contentLayout->addWidget(separator);
    contentLayout->addWidget(m_restoreButton);
    contentLayout->addWidget(m_fitButton);

    auto makeFoldButton = [](const char *name) {
        auto *button = new QToolButton;
        button->setObjectName(QLatin1String(name));
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setFixedSize(12, 30);
        button->setAttribute(Qt::WA_TranslucentBackground);
        return button;
    };
    m_unfoldButton = makeFoldButton("ContentToolBtnShrink");
    m_foldButton = makeFoldButton("ContentToolBtnNoShrink");
    m_unfoldButton->setVisible(false);

    auto *toolRow = new QHBoxLayout;
    toolRow->setSpacing(0);
    toolRow->addStretch();
    toolRow->addWidget(m_unfoldButton);
    toolRow->addWidget(m_foldButton);
    toolRow->addWidget(m_contentFrame);
    toolRow->setAlignment(Qt::AlignRight);

    auto *labelRow = new QHBoxLayout;
    labelRow->setSpacing(0);
    labelRow->setContentsMargins(0, 0, 20, 0);
    labelRow->addStretch();
    labelRow->addWidget(m_scaleLabel);

    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(toolRow);
    column->addLayout(labelRow);
    column->addStretch();

    auto *outerRow = new QHBoxLayout;
    outerRow->addStretch();
    outerRow->addLayout(column);
    outerRow->setAlignment(Qt::AlignRight);

    m_overlay = new QVBoxLayout;
    m_overlay->setContentsMargins(0, 0, 12, 0);
    m_overlay->addLayout(outerRow);
    m_overlay->addStretch();

    m_zoomInButton->setShortcut(QKeySequence(QKeySequence::ZoomIn));
    m_zoomOutButton->setShortcut(QKeySequence(QKeySequence::ZoomOut));

    m_view = new MonitorGraphicsView(this);
    m_view->setObjectName(QStringLiteral("GraphicsView"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setDragMode(QGraphicsView::NoDrag);
    m_view->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    m_view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    m_view->grabGesture(Qt::PinchGesture);
    m_scene = new ScreenCanvasScene;
    m_scene->setSceneRect(0, 0, SceneSize, SceneSize);
    m_view->setScene(m_scene);
    connect(m_scene, &QGraphicsScene::selectionChanged, this, &ScreenCanvasView::slot_sceneSelectChanged);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    // Both share cell (0, 0), which lays the tool bar over the canvas. The view goes in first
    // because child widgets added later are stacked above earlier ones; swapped, it would cover
    // the buttons.
    grid->addWidget(m_view, 0, 0);
    grid->addLayout(m_overlay, 0, 0);
    auto *frameLayout = new QVBoxLayout(this);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addLayout(grid);

    m_zoomInTimer = new QTimer(this);
    // While a zoom button is held, its timer repeats the step every 100 ms, and the click on
    // release adds one more. Holding for 350 ms gives about three timed steps and the click, so
    // the level moves by 8.
    m_zoomInTimer->setInterval(100);
    m_zoomOutTimer = new QTimer(this);
    m_zoomOutTimer->setInterval(100);

    connect(m_zoomOutButton, &QToolButton::clicked, this, &ScreenCanvasView::slot_zoomOut);
    connect(m_zoomInButton, &QToolButton::clicked, this, &ScreenCanvasView::slot_zoomIn);
    connect(m_restoreButton, &QToolButton::clicked, this, &ScreenCanvasView::slot_restoreView);
    connect(m_fitButton, &QToolButton::clicked, this, &ScreenCanvasView::slot_zoomTofit);
    connect(m_zoomOutButton, &QToolButton::pressed, this, &ScreenCanvasView::slot_startTimer);
    connect(m_zoomInButton, &QToolButton::pressed, this, &ScreenCanvasView::slot_startTimer);
    connect(m_zoomOutButton, &QToolButton::released, this, &ScreenCanvasView::slot_stopTimer);
    connect(m_zoomInButton, &QToolButton::released, this, &ScreenCanvasView::slot_stopTimer);
    connect(m_unfoldButton, &QToolButton::clicked, this, &ScreenCanvasView::slot_showToolBtns);
    connect(m_foldButton, &QToolButton::clicked, this, &ScreenCanvasView::slot_showToolBtns);
    connect(m_zoomInTimer, &QTimer::timeout, this, &ScreenCanvasView::slot_zoomIn);
    connect(m_zoomOutTimer, &QTimer::timeout, this, &ScreenCanvasView::slot_zoomOut);

    updateLanguage();
}

ScreenCanvasView::~ScreenCanvasView()
{
    // The view is a child widget and outlives this body, so it is detached before its scene goes.
    // Deleting the label by hand causes no second deletion, because a destroyed widget leaves its
    // parent's child list.
    m_view->setScene(nullptr);
    delete m_scene;
    m_scene = nullptr;
    delete m_scaleLabel;
    m_scaleLabel = nullptr;
}

QGraphicsView *ScreenCanvasView::view() const
{
    return m_view;
}

// Works in the coordinates of the popup's parent, which must be an ancestor of the canvas for
// mapTo to hold. A null popup or one without a parent is left alone.
void ScreenCanvasView::movePopupTo(QWidget *popup, const QPointF &scenePos) const
{
    QWidget *parent = popup ? popup->parentWidget() : nullptr;
    if (!parent)
        return;
    const QWidget *canvas = m_view->viewport();
    const QRect inside(canvas->mapTo(parent, QPoint(0, 0)), canvas->size());
    QPoint at = canvas->mapTo(parent, m_view->mapFromScene(scenePos));
    const QSize size = popup->size();
    // With a canvas 800 wide at x 0, a popup 200 wide for x 700 would end at 900, so it flips to
    // 500. The sum is used because QRect::right() is one less than x plus width.
    if (at.x() + size.width() > inside.x() + inside.width())
        at.rx() -= size.width();
    if (at.y() + size.height() > inside.y() + inside.height())
        at.ry() -= size.height();
    // A popup larger than the canvas keeps its top left corner in view.
    at.rx() = qMax(inside.x(), qMin(at.x(), inside.x() + inside.width() - size.width()));
    at.ry() = qMax(inside.y(), qMin(at.y(), inside.y() + inside.height() - size.height()));
    popup->move(at);
}

void ScreenCanvasView::setViewScene(ScreenCanvasScene *scene)
{
    // The old connection is cut first, since the replaced scene may live on and would still report
    // its selection here. Setting the same scene again leaves a single connection. Null is
    // accepted: refreshLabel and calculateItemsRect check for it.
    if (m_scene)
        disconnect(m_scene, &QGraphicsScene::selectionChanged, this, &ScreenCanvasView::slot_sceneSelectChanged);
    m_scene = scene;
    m_view->setScene(scene);
    if (scene)
        connect(scene, &QGraphicsScene::selectionChanged, this, &ScreenCanvasView::slot_sceneSelectChanged);
}

void ScreenCanvasView::updateLanguage()
{
    m_zoomOutButton->setToolTip(tr("缩小"));
    m_zoomInButton->setToolTip(tr("放大"));
    m_restoreButton->setToolTip(tr("1:1"));
    m_fitButton->setToolTip(tr("自适应"));
}

bool ScreenCanvasView::canZoomIn()
{
    // The bound matches the one in slot_zoomIn, so the button is enabled exactly when a step would
    // be taken.
    const bool can = m_level <= 80;
    m_zoomInButton->setEnabled(can);
    return can;
}

bool ScreenCanvasView::canZoomOut()
{
    const bool can = m_level > -60;
    m_zoomOutButton->setEnabled(can);
    return can;
}

bool ScreenCanvasView::canRestoreView()
{
    const bool can = m_level != 1.0;
    m_restoreButton->setEnabled(can);
    return can;
}

void ScreenCanvasView::applyLevel()
{
    // Equal level steps multiply the scale equally: two levels are a factor of e^0.04, about 1.04.
    // Level 51 gives e^1.02, about 2.77, and is shown as 277%.
    const double scale = qPow(E, m_level / 50.0);
    m_view->setTransform(QTransform::fromScale(scale, scale));
    emit scaleChanged(scale);
    m_currentScale = scale;
    refreshLabel();
}

void ScreenCanvasView::slot_zoomIn()
{
    // Counting up from level 1, the last step goes from 79 to 81, a scale of about 5.05.
    if (m_level > 80)
        return;
    m_level += 2;
    applyLevel();
}

void ScreenCanvasView::slot_zoomOut()
{
    if (m_level < -60)
        return;
    m_level -= 2;
    applyLevel();
}

void ScreenCanvasView::slot_restoreView()
{
    // Level 1.0 stands for 100% in canRestoreView and refreshLabel although e^(1/50) is about
    // 1.02, so the transform is reset here rather than computed by applyLevel.
    m_view->resetTransform();
    m_level = 1.0;
    m_currentScale = 1.0;
    emit scaleChanged(1.0);
    refreshLabel();
}

QString ScreenCanvasView::scaleText() const
{
    return QString::number(int(m_currentScale * 100)) + QLatin1Char('%');
}

void ScreenCanvasView::refreshLabel()
{
    if (m_level == 1.0)
        m_currentScale = 1.0;
    m_scaleLabel->setText(scaleText());
    if (m_scene)
        m_scene->setScale(m_currentScale);
}

// Joins the rectangles of the items whose type is m_currentItemType, widens the result by
// m_fitMargin and clamps it to the scene size. One item at (100, 300) with bounds (0, 0, 128, 128)
// reaches to (228, 428); the margin of 200 makes that (0, 100) to (428, 628), the left edge being
// stopped at 0. Without a scene or a matching item the result is a null rectangle, which
// slot_zoomTofit tests for.
QRectF ScreenCanvasView::calculateItemsRect() const
{
    if (!m_scene)
        return QRectF();
    bool found = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    const QList<QGraphicsItem *> items = m_scene->items(Qt::AscendingOrder);
    for (const QGraphicsItem *item : items) {
        if (item->type() != m_currentItemType)
            continue;
        const QPointF pos = item->scenePos();
        const QRectF bounds = item->boundingRect();
        const double l = pos.x();
        const double t = pos.y();
        const double r = pos.x() + bounds.x() + bounds.width();
        const double b = pos.y() + bounds.y() + bounds.height();
        if (!found) {
            // The first match sets the edges as they are; comparing it with the initial zeros
            // would pull left and top to 0.
            left = l, top = t, right = r, bottom = b;
            found = true;
        } else {
            left = qMin(left, l);
            top = qMin(top, t);
            right = qMax(right, r);
            bottom = qMax(bottom, b);
        }
    }
    if (!found)
        return QRectF(0, 0, 0, 0);
    left = qMax(0.0, left - m_fitMargin);
    top = qMax(0.0, top - m_fitMargin);
    right = qMin(SceneSize, right + m_fitMargin);
    bottom = qMin(SceneSize, bottom + m_fitMargin);
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// fitInView works out the scale, which is read back from the transform and turned into a level
// with the inverse of applyLevel's formula. The closing slot_zoomOut sets the final transform two
// levels lower and so leaves a thin border: a fit at 1.0 becomes level 0, then -2, and shows 96%.
// scaleChanged is sent twice on the way, the second time with the final value.
void ScreenCanvasView::slot_zoomTofit()
{
    const QRectF rect = calculateItemsRect();
    if (!rect.isNull())
        m_view->fitInView(rect, Qt::KeepAspectRatio);
    double x = qAbs(m_view->transform().m11());
    // This floor keeps the level at about -45.8 or more, well inside the lower limit, so the
    // closing zoom-out step is not refused.
    if (x < 0.4)
        x = 0.4;
    // With nothing to fit, the transform still holds the previous zoom, so a fixed scale replaces
    // it; after the closing step the label reads 57%.
    if (rect.width() == 0 && rect.height() == 0)
        x = double(0.6f);
    m_level = 50.0 * qLn(x);
    m_currentScale = qPow(E, m_level / 50.0);
    emit scaleChanged(m_currentScale);
    refreshLabel();
    // The border step keeps the fitted centre: anchored under a pointer that
    // rests on the canvas, it would bring back the scene point the pointer
    // last moved over and push the screen out of the view.
    const QGraphicsView::ViewportAnchor anchor = m_view->transformationAnchor();
    m_view->setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    slot_zoomOut();
    m_view->setTransformationAnchor(anchor);
}

void ScreenCanvasView::slot_sceneSelectChanged()
{
    emit signal_sceneItemSelectChanged();
}

void ScreenCanvasView::slot_startTimer()
{
    // sender() tells which button was pressed, so a direct call, with no signal behind it, starts
    // neither timer.
    if (sender() == m_zoomOutButton)
        m_zoomOutTimer->start();
    else if (sender() == m_zoomInButton)
        m_zoomInTimer->start();
}

void ScreenCanvasView::slot_stopTimer()
{
    if (sender() == m_zoomOutButton)
        m_zoomOutTimer->stop();
    else if (sender() == m_zoomInButton)
        m_zoomInTimer->stop();
}

void ScreenCanvasView::slot_showToolBtns()
{
    // Both fold buttons lead here, so the state is toggled; the visibilities follow the flag,
    // which leaves one of the two buttons on show.
    m_toolBarShown = !m_toolBarShown;
    m_foldButton->setVisible(m_toolBarShown);
    m_contentFrame->setVisible(m_toolBarShown);
    m_unfoldButton->setVisible(!m_toolBarShown);
}

void ScreenCanvasView::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    m_view->verticalScrollBar()->setValue(0);
    m_view->horizontalScrollBar()->setValue(0);
}
