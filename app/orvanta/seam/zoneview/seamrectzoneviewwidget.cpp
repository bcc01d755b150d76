/*
 * Shows the zones in a zoomable graphics view with a floating tool bar and a notice bar, and links
 * the scene to the rest of the program. Zone lists come in through slot_addCabinetItem, which
 * empties the scene and builds one item per zone; later data changes are sent on to these items by
 * signal. Selection and value calls go either to the scene or to the side items, which sideItems()
 * collects anew on each call. Zooming rests on one number, m_zoomLevel, that applyZoomLevel turns
 * into the view's scale. Whenever items are deleted, the scene's current zone item must be cleared
 * as well.
 */
#include "seamrectzoneviewwidget.h"

#include "rectzoneviewscene.h"
#include "seamgraphicsview.h"
#include "seamrectzoneitem.h"

#include "seam/data/adjustrectzone.h"

#include "cabinetinfo.h"
#include "readfiletostring.h"
#include "uifont.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Q_INIT_RESOURCE must not be used inside a namespace, so this helper stands outside the unnamed
// one below.
static void initZoneViewResources()
{
    Q_INIT_RESOURCE(zoneview);
}

namespace {

// Built during static initialisation, so nothing that uses it, imagePaths() included, may be
// called from the initialiser of a global in another source file.
const QString SeamImages = QStringLiteral(":/Resource/Image/Seam/");

// Builds the style sheet of an image button. An empty path leaves out the rule for that state, and
// the button then keeps its normal image there. Rules of equal weight are decided by order in a Qt
// style sheet: a pressed button is usually hovered too, so the pressed rule has to come after the
// hover rule, and the disabled rule comes last.
QString borderImageStyle(const QString &normal, const QString &hover, const QString &pressed,
                         const QString &disabled)
{
    QString style = QStringLiteral("QToolButton{border:none;border-image:url(%1);}").arg(normal);
    if (!hover.isEmpty())
        style += QStringLiteral("QToolButton:hover{border-image:url(%1);}").arg(hover);
    if (!pressed.isEmpty())
        style += QStringLiteral("QToolButton:pressed{border-image:url(%1);}").arg(pressed);
    if (!disabled.isEmpty())
        style += QStringLiteral("QToolButton:disabled{border-image:url(%1);}").arg(disabled);
    return style;
}

QString seamImage(const QString &name)
{
    return SeamImages + name;
}

} // namespace

// Lists the images the widget's style sheets refer to: 3 for the notice bar, 2 x 4 for the arrows
// that fold the tool bar and 4 x 3 for its buttons, 23 in all. The names are put together here
// separately from the constructor and createToolBarFrame, so a renamed or added image has to be
// changed in both places. "R" with "hover", for example, gives btn_R_xuanfu_hover.png.
QStringList SeamRectZoneViewWidget::imagePaths()
{
    QStringList paths = {QStringLiteral(":/Resource/Image/hoverBar/question.png"),
                         QStringLiteral(":/Resource/Image/hoverBar/closed_normal.png"),
                         QStringLiteral(":/Resource/Image/hoverBar/closed_pressed.png")};
    for (const QString &side : {QStringLiteral("R"), QStringLiteral("L")})
        for (const QString &state : {QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("pressed"),
                                     QStringLiteral("disable")})
            paths << seamImage(QStringLiteral("btn_%1_xuanfu_%2.png").arg(side, state));
    for (const QString &stem : {QStringLiteral("zoomin"), QStringLiteral("zoomout"), QStringLiteral("1-1"),
                                QStringLiteral("scale")})
        for (const QString &state : {QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("pressed")})
            paths << seamImage(QStringLiteral("%1_%2.png").arg(stem, state));
    return paths;
}

SeamRectZoneViewWidget::SeamRectZoneViewWidget(const QString &uid, QWidget *parent) : QWidget(parent), m_uid(uid)
{
    // Has to run before the first ":/" path is read, because resources linked in from a static
    // library are not registered by themselves.
    initZoneViewResources();
    m_scrollBarStyle = readStyleSheet(QStringLiteral(":/qss/seamadjustment.css"));

    m_scene = new RectZoneViewScene(this);
    m_scene->setBackgroundBrush(QBrush(QColor(91, 96, 106), Qt::SolidPattern));

    // Hover bar.
    m_hoverBar = new QFrame(this);
    m_hoverBar->setFixedHeight(22);
    // The font macro is joined to the text by the compiler, so it must stay a plain string
    // literal. A sheet without a selector also reaches the child widgets, which is why the label
    // needs no background of its own.
    m_hoverBar->setStyleSheet(QStringLiteral("background:rgb(227,227,188);font-family: " UI_FONT_CSS_FAMILIES ";"));
    auto *hoverIcon = new QLabel(m_hoverBar);
    hoverIcon->setFixedSize(16, 16);
    hoverIcon->setStyleSheet(QStringLiteral("border-image:url(:/Resource/Image/hoverBar/question.png);"));
    m_hoverText = new QLabel(tr("设备已变更，请重新连接，重新连接请单击此处，取消请关闭。"), m_hoverBar);
    m_hoverCloseBtn = new QToolButton(m_hoverBar);
    m_hoverCloseBtn->setFixedSize(8, 8);
    m_hoverCloseBtn->setStyleSheet(
        QStringLiteral("QToolButton{border:none;border-image:url(:/Resource/Image/hoverBar/closed_normal.png);}"
                       "QToolButton:pressed{border-image:url(:/Resource/Image/hoverBar/closed_pressed.png);}"));
    // A hidden widget takes no room in the layout, so the view fills the whole height until the
    // bar is shown.
    m_hoverBar->hide();
    connect(m_hoverCloseBtn, &QToolButton::clicked, this, &SeamRectZoneViewWidget::slot_closeHoverBar);
    auto *hoverLayout = new QHBoxLayout(m_hoverBar);
    hoverLayout->setSpacing(10);
    hoverLayout->setContentsMargins(13, 0, 13, 0);
    hoverLayout->addWidget(hoverIcon);
    hoverLayout->addWidget(m_hoverText);
    hoverLayout->addStretch();
    hoverLayout->addWidget(m_hoverCloseBtn);

    // View.
    m_view = new SeamGraphicsView(this);
    m_view->setScene(m_scene);
    m_view->setStyleSheet(QStringLiteral("background-color:rgb(60,65,71);border:none;font-family: " UI_FONT_CSS_FAMILIES ";"));
    m_view->setRenderHint(QPainter::Antialiasing, true);
    m_view->setCursor(Qt::ArrowCursor);
    // Dragging over empty ground draws a rubber band that selects the selectable items it touches.
    m_view->setDragMode(QGraphicsView::RubberBandDrag);
    m_view->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    for (QScrollBar *bar : {m_view->horizontalScrollBar(), m_view->verticalScrollBar()}) {
        bar->setObjectName(QStringLiteral("ScrollBarWithImage"));
        bar->setStyleSheet(m_scrollBarStyle);
    }
    auto *viewGrid = new QGridLayout;
    viewGrid->setContentsMargins(0, 0, 0, 0);
    viewGrid->addWidget(m_view, 0, 0);

    // Tool bar.
    m_toolBarFrame = new QFrame(this);
    m_toolBarFrame->setFrameShape(QFrame::NoFrame);
    m_toolBarFrame->setFixedHeight(30);
    m_toolBarFrame->setStyleSheet(QStringLiteral("QFrame{background:rgba(44,44,44,0.9);}"));
    createToolBarFrame();

    m_showToolBarBtn = makeToolButton(seamImage(QStringLiteral("btn_R_xuanfu_normal.png")),
                                      seamImage(QStringLiteral("btn_R_xuanfu_hover.png")),
                                      seamImage(QStringLiteral("btn_R_xuanfu_pressed.png")),
                                      seamImage(QStringLiteral("btn_R_xuanfu_disable.png")), QSize(12, 30));
    m_hideToolBarBtn = makeToolButton(seamImage(QStringLiteral("btn_L_xuanfu_normal.png")),
                                      seamImage(QStringLiteral("btn_L_xuanfu_hover.png")),
                                      seamImage(QStringLiteral("btn_L_xuanfu_pressed.png")),
                                      seamImage(QStringLiteral("btn_L_xuanfu_disable.png")), QSize(12, 30));
    // Only one of the two arrows is visible at a time. The tool bar starts unfolded, so the arrow
    // that would unfold it is hidden.
    m_showToolBarBtn->hide();
    connect(m_showToolBarBtn, &QToolButton::clicked, this, &SeamRectZoneViewWidget::slot_showToolBtns);
    connect(m_hideToolBarBtn, &QToolButton::clicked, this, &SeamRectZoneViewWidget::slot_showToolBtns);

    auto *toolLayout = new QHBoxLayout;
    toolLayout->setSpacing(0);
    toolLayout->addStretch();
    toolLayout->addWidget(m_showToolBarBtn);
    toolLayout->addWidget(m_hideToolBarBtn);
    toolLayout->addWidget(m_toolBarFrame);
    toolLayout->setAlignment(Qt::AlignRight);
    auto *outerGrid = new QGridLayout;
    outerGrid->setContentsMargins(0, 0, 0, 0);
    outerGrid->addLayout(viewGrid, 0, 0);
    // Shares cell 0,0 with the view's grid, so the tool bar floats over the top edge of the view
    // and takes no space from it.
    outerGrid->addLayout(toolLayout, 0, 0, Qt::AlignTop);

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(m_hoverBar);
    mainLayout->addLayout(outerGrid);

    m_view->resetTransform();
    m_zoomLevel = 1.0;
    m_canUndo = m_canRedo = false;

    connect(m_scene->undoStack(), &QUndoStack::canUndoChanged, this, &SeamRectZoneViewWidget::slot_canUndo);
    connect(m_scene->undoStack(), &QUndoStack::canRedoChanged, this, &SeamRectZoneViewWidget::slot_canRedo);
    connect(m_scene, &RectZoneViewScene::signal_clearSelectItems, this,
            &SeamRectZoneViewWidget::signal_clearSelectItems);
    connect(m_scene, &RectZoneViewScene::signal_adjustValue, this, &SeamRectZoneViewWidget::signal_adjustValue);
    connect(m_scene, &RectZoneViewScene::signal_dashLine, this, &SeamRectZoneViewWidget::signal_dashLine);

    // The timers get no parent, so the destructor has to delete them. They repeat until stopped,
    // and each timeout is one zoom step.
    m_zoomInTimer = new QTimer;
    m_zoomOutTimer = new QTimer;
    connect(m_zoomInTimer, &QTimer::timeout, this, &SeamRectZoneViewWidget::slot_ZoomIn);
    connect(m_zoomOutTimer, &QTimer::timeout, this, &SeamRectZoneViewWidget::slot_ZoomOut);

    // Lets eventFilter see the double click on the notice bar and the arrow keys on the scroll
    // bars.
    m_hoverBar->installEventFilter(this);
    m_view->horizontalScrollBar()->installEventFilter(this);
    m_view->verticalScrollBar()->installEventFilter(this);
}

// Deletes the view before the scene, so the view never outlives what it displays. Both are
// children of this widget, but a deleted child leaves its parent's list, so they are not deleted
// twice. The timers have no parent and would leak without the calls here.
SeamRectZoneViewWidget::~SeamRectZoneViewWidget()
{
    delete m_view;
    m_view = nullptr;
    delete m_scene;
    m_scene = nullptr;
    delete m_zoomInTimer;
    m_zoomInTimer = nullptr;
    delete m_zoomOutTimer;
    m_zoomOutTimer = nullptr;
}

QToolButton *SeamRectZoneViewWidget::makeToolButton(const QString &normal, const QString &hover,
                                                    const QString &pressed, const QString &disabled,
                                                    const QSize &size)
{
    auto *button = new QToolButton(this);
    button->setFixedSize(size);
    // A click must not take the keyboard focus away, because the seam keys are handled through the
    // focused view or widget.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(borderImageStyle(normal, hover, pressed, disabled));
    return button;
}

// Fills the tool bar frame, so the constructor has to create m_toolBarFrame before it calls this.
void SeamRectZoneViewWidget::createToolBarFrame()
{
    const QSize size(m_toolBtnSize, m_toolBtnSize);
    // These buttons are children of the frame, unlike those of makeToolButton, so they vanish with
    // it when the bar is folded. The empty last path leaves out a disabled image.
    auto makeIn = [&](const QString &stem) {
        auto *button = new QToolButton(m_toolBarFrame);
        button->setFixedSize(size);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(borderImageStyle(seamImage(stem + QStringLiteral("_normal.png")),
                                               seamImage(stem + QStringLiteral("_hover.png")),
                                               seamImage(stem + QStringLiteral("_pressed.png")), QString()));
        return button;
    };
    m_zoomInBtn = makeIn(QStringLiteral("zoomin"));
    m_zoomInBtn->setToolTip(tr("缩小"));
    m_zoomOutBtn = makeIn(QStringLiteral("zoomout"));
    m_zoomOutBtn->setToolTip(tr("放大"));
    auto *separator = new QLabel(m_toolBarFrame);
    separator->setFixedSize(1, 20);
    // A QLabel is a QFrame too, so the frame's own rule would paint this line in the bar's colour;
    // its own sheet overrides that.
    separator->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));
    m_scaleBtn = makeIn(QStringLiteral("1-1"));
    m_scaleBtn->setToolTip(QStringLiteral("1:1"));
    m_adjustBtn = makeIn(QStringLiteral("scale"));
    m_adjustBtn->setToolTip(tr("自适应"));

    connect(m_zoomInBtn, &QToolButton::clicked, this, &SeamRectZoneViewWidget::slot_ZoomIn);
    connect(m_zoomOutBtn, &QToolButton::clicked, this, &SeamRectZoneViewWidget::slot_ZoomOut);
    connect(m_scaleBtn, &QToolButton::clicked, this, &SeamRectZoneViewWidget::slot_Scale);
    connect(m_adjustBtn, &QToolButton::clicked, this, &SeamRectZoneViewWidget::slot_Adjust);
    // Holding a zoom button repeats the step through the timers, while the clicked signal still
    // adds one step on release. A press of about 350 ms gives three timeouts and one click, so
    // four steps.
    for (QToolButton *button : {m_zoomInBtn, m_zoomOutBtn}) {
        connect(button, &QToolButton::pressed, this, &SeamRectZoneViewWidget::slot_startTimer);
        connect(button, &QToolButton::released, this, &SeamRectZoneViewWidget::slot_stopTimer);
    }
    m_zoomInBtn->setShortcut(QKeySequence(QKeySequence::ZoomIn));
    m_zoomOutBtn->setShortcut(QKeySequence(QKeySequence::ZoomOut));

    auto *layout = new QHBoxLayout(m_toolBarFrame);
    layout->setSpacing(15);
    layout->setContentsMargins(0, 0, 12, 0);
    layout->addWidget(m_zoomInBtn);
    layout->addWidget(m_zoomOutBtn);
    layout->addWidget(separator);
    layout->addWidget(m_scaleBtn);
    layout->addWidget(m_adjustBtn);
}

// Collects the existing sides of all zones, leaving out null ones. The pointers are valid only
// until the zones are removed or the scene is filled again, so the list is built for each use and
// should not be stored.
QList<SeamRectZoneLineItem *> SeamRectZoneViewWidget::sideItems() const
{
    QList<SeamRectZoneLineItem *> lines;
    for (SeamRectZoneItem *zone : m_scene->zoneItems())
        for (SeamRectZoneLineItem *line : {zone->getCabinetTop(), zone->getCabinetTopLeft(), zone->getCabinetTopRight(),
                                           zone->getCabinetBottom(), zone->getCabinetBottomLeft(),
                                           zone->getCabinetBottomRight(), zone->getCabinetLeft(),
                                           zone->getCabinetRight()})
            if (line)
                lines.append(line);
    return lines;
}

// Both the scene and the side items keep the mode, so it has to be set on both or they would act
// on different modes.
void SeamRectZoneViewWidget::setSelectType(enSelectType type)
{
    m_scene->setEnType(type);
    for (SeamRectZoneLineItem *line : sideItems())
        line->setSelectType(type);
}

void SeamRectZoneViewWidget::setSelectedSideType(SelectedSideType type)
{
    m_scene->setSelectedSideType(type);
}

void SeamRectZoneViewWidget::setSelectSeamKeys(const QList<Qt::Key> &keys)
{
    m_scene->setSelectSeamKeys(keys);
}

void SeamRectZoneViewWidget::setKeys(Qt::Key up, Qt::Key down, Qt::Key left, Qt::Key right)
{
    m_scene->setKeys(up, down, left, right);
}

void SeamRectZoneViewWidget::setKeyMap(const SeamKeyMapModel &keyMap)
{
    // A missing or empty entry keeps the key the scene had.
    QList<Qt::Key> keys = m_scene->keys();
    for (int entry = 0; entry < 4; ++entry)
        keys[entry] = seamKeyAt(keyMap, KeySideSelected, entry, 0, keys.at(entry));
    m_scene->setKeys(keys.at(0), keys.at(1), keys.at(2), keys.at(3));
}

void SeamRectZoneViewWidget::selectSeamByKeyPress(QKeyEvent *event)
{
    m_scene->selectSeamByKeyPress(event);
}

// The calls run from the inside out and the last one counts: this widget itself ends up asking for
// the keyboard focus.
void SeamRectZoneViewWidget::setViewFocus()
{
    m_view->setFocus(Qt::OtherFocusReason);
    m_scene->setFocus(Qt::OtherFocusReason);
    setFocus(Qt::OtherFocusReason);
}

// A NoFocus policy stops focus by click or Tab, but setFocus() still works, so setViewFocus can
// take the focus again without restoring the policy.
void SeamRectZoneViewWidget::setViewNoFocus()
{
    setFocusPolicy(Qt::NoFocus);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_scene->clearFocus();
}

void SeamRectZoneViewWidget::setAdjustValue(double value)
{
    m_scene->setAdjustValue(value);
}

// Calls each item's slot directly with its own zone instead of emitting the change signal, which
// would send every zone to every item.
void SeamRectZoneViewWidget::refreshValueItem()
{
    for (SeamRectZoneItem *zone : m_scene->zoneItems())
        zone->slot_adjustRectZoneDataChange(this, zone->getRectZone());
}

void SeamRectZoneViewWidget::clearItemsValue()
{
    for (SeamRectZoneLineItem *line : sideItems())
        line->clearValueState();
}

// Touches the sides of one zone only, matched by pointer. A null zone matches the sides that have
// no zone.
void SeamRectZoneViewWidget::clearZoneValue(const AdjustRectZone *zone)
{
    for (SeamRectZoneLineItem *line : sideItems())
        if (line->getRectZone() == zone)
            line->setisChangeSub(false, 1.0);
}

// Clears what is seen of the selection only. The target seams in the zone data and the config tags
// stay; resetSeamLineItemTag clears those too.
void SeamRectZoneViewWidget::clearSeamLineItemState()
{
    for (SeamRectZoneLineItem *line : sideItems()) {
        line->setSelected(false);
        line->setIsSelectColor(false);
    }
    m_scene->clearCurSeamRectZoneItem();
    m_scene->update();
}

// Goes further than clearSeamLineItemState: besides the selection it withdraws each side's target
// seam from the zone data and resets the config tag, so display and data forget the choice
// together.
void SeamRectZoneViewWidget::resetSeamLineItemTag()
{
    for (SeamRectZoneLineItem *line : sideItems()) {
        line->setSelected(false);
        line->setIsSelectColor(false);
        if (line->getRectZone())
            line->getRectZone()->cancelTargetSeam(line->getEnType());
        line->resetConfigTag(false);
    }
    m_scene->clearCurSeamRectZoneItem();
}

// Gives the sides that are marked as selected their Qt selection back and drops their changed
// colour with value 1.0. Sides without the mark are left as they are.
void SeamRectZoneViewWidget::resetLineItemsSelected()
{
    for (SeamRectZoneLineItem *line : sideItems()) {
        if (!line->getIsSelectedColor())
            continue;
        line->setSelected(true);
        line->setIsSelectColor(true);
        line->setIsChangedColor(false, 1.0);
    }
    m_scene->update();
}

// The stack does nothing when there is no command to undo. A change in what can be undone comes
// back through slot_canUndo.
void SeamRectZoneViewWidget::undo()
{
    m_scene->undoStack()->undo();
}

void SeamRectZoneViewWidget::redo()
{
    m_scene->undoStack()->redo();
}

// The scale doubles every 50 levels: level 0 is 1.0, 50 is 2.0 and -50 is 0.5. The transform is
// replaced, not multiplied into the old one, so repeated calls build up no rounding error.
void SeamRectZoneViewWidget::applyZoomLevel(double level)
{
    m_zoomLevel = level;
    const double s = std::pow(2.0, m_zoomLevel / 50.0);
    m_view->setTransform(QTransform::fromScale(s, s), false);
}

// "In" lowers the level here, so the zones get smaller; zoomOut does the opposite. The limit is
// tested before the step, so the level can end beyond -100 by up to the step taken. Zero steps
// skip the test and just apply the current level again.
void SeamRectZoneViewWidget::zoomIn(int steps)
{
    if (steps != 0 && m_zoomLevel < -100)
        return;
    applyZoomLevel(m_zoomLevel - steps);
}

void SeamRectZoneViewWidget::zoomOut(int steps)
{
    if (steps != 0 && m_zoomLevel > 100)
        return;
    applyZoomLevel(m_zoomLevel + steps);
}

// Used by both the button and its timer. Starting at level 1.0 the steps run 1, -1, ... -99, -101
// and then stop, which is a scale of about 0.25.
void SeamRectZoneViewWidget::slot_ZoomIn()
{
    if (m_zoomLevel < -100)
        return;
    applyZoomLevel(m_zoomLevel - 2);
}

// Mirrors slot_ZoomIn: from 1.0 the level climbs to 101, a scale of about 4, and further calls do
// nothing.
void SeamRectZoneViewWidget::slot_ZoomOut()
{
    if (m_zoomLevel > 100)
        return;
    applyZoomLevel(m_zoomLevel + 2);
}

void SeamRectZoneViewWidget::slot_Scale()
{
    m_view->resetTransform();
    m_zoomLevel = 1.0;
}

void SeamRectZoneViewWidget::restoreView()
{
    slot_Scale();
}

void SeamRectZoneViewWidget::slot_Adjust()
{
    fitView();
}

// Returns the area around all zones with a margin of 200, kept within 0 to 30000 on both axes, or
// an empty rectangle when there are no zones. A single zone at (100, 300) with bounds (0, 0, 400,
// 200) reaches to (500, 500); the margin gives (-100, 100) to (700, 700), and clamping the left
// edge to 0 leaves x 0, y 100, width 700, height 600.
QRectF SeamRectZoneViewWidget::calculateItemsRect() const
{
    const QList<SeamRectZoneItem *> zones = m_scene->zoneItems();
    if (zones.isEmpty())
        return QRectF(0, 0, 0, 0);
    double minX = zones.first()->scenePos().x();
    double minY = zones.first()->scenePos().y();
    double maxX = minX;
    double maxY = minY;
    bool first = true;
    for (const SeamRectZoneItem *zone : zones) {
        const QPointF pos = zone->scenePos();
        const QRectF bounds = zone->boundingRect();
        const double right = pos.x() + bounds.x() + bounds.width();
        const double bottom = pos.y() + bounds.y() + bounds.height();
        if (first) {
            minX = pos.x();
            minY = pos.y();
            maxX = right;
            maxY = bottom;
            first = false;
            continue;
        }
        minX = std::min(minX, pos.x());
        minY = std::min(minY, pos.y());
        maxX = std::max(maxX, right);
        maxY = std::max(maxY, bottom);
    }
    const double left = std::max(0.0, minX - 200);
    const double top = std::max(0.0, minY - 200);
    const double right = std::min(30000.0, maxX + 200);
    const double bottom = std::min(30000.0, maxY + 200);
    return QRectF(left, top, right - left, bottom - top);
}

void SeamRectZoneViewWidget::fitView()
{
    const QRectF rect = calculateItemsRect();
    // Qt ignores a null rectangle here, so an empty scene keeps its transform and takes the else
    // branch below.
    m_view->fitInView(rect, Qt::KeepAspectRatio);
    if (rect.width() != 0 || rect.height() != 0) {
        // Reads the scale that fitInView chose and turns it back into a level, the reverse of
        // applyZoomLevel: 0.5 gives -50. Without this the next zoom step would jump back to the
        // old level. The floor of 0.1 keeps log2 away from zero and means about -166, which is
        // below the limit of the steps, so from there only zooming out works.
        const double s = std::max(0.1, std::fabs(m_view->transform().m11()));
        m_zoomLevel = 50.0 * std::log2(s);
    } else {
        m_zoomLevel = 1.0;
    }
    applyZoomLevel(m_zoomLevel);
}

// Serves both arrows, and the flag decides the direction. It has to match what is visible, so the
// bar should not be shown or hidden anywhere else without updating it.
void SeamRectZoneViewWidget::slot_showToolBtns()
{
    if (m_isToolBarShown) {
        m_hideToolBarBtn->hide();
        m_toolBarFrame->hide();
        m_showToolBarBtn->show();
    } else {
        m_hideToolBarBtn->show();
        m_toolBarFrame->show();
        m_showToolBarBtn->hide();
    }
    m_isToolBarShown = !m_isToolBarShown;
}

// The sender decides which timer starts, so this works only as a slot of the two zoom buttons; a
// direct call does nothing. At 100 ms per step of 2 the level moves by about 20 a second, and the
// zoom slots still enforce the limits.
void SeamRectZoneViewWidget::slot_startTimer()
{
    if (sender() == m_zoomInBtn)
        m_zoomInTimer->start(100);
    else if (sender() == m_zoomOutBtn)
        m_zoomOutTimer->start(100);
}

void SeamRectZoneViewWidget::slot_stopTimer()
{
    if (sender() == m_zoomInBtn)
        m_zoomInTimer->stop();
    else if (sender() == m_zoomOutBtn)
        m_zoomOutTimer->stop();
}

void SeamRectZoneViewWidget::slot_closeHoverBar()
{
    m_hoverBar->hide();
}

// Stores the state before it emits, so that a receiver reading it during the signal gets the new
// value.
void SeamRectZoneViewWidget::slot_canUndo(bool on)
{
    m_canUndo = on;
    emit signal_resetmainActionState();
}

void SeamRectZoneViewWidget::slot_canRedo(bool on)
{
    m_canRedo = on;
    emit signal_resetmainActionState();
}

// Replaces the whole scene content: the old items are deleted first, and their connections end
// with them. Null entries in the list are skipped.
void SeamRectZoneViewWidget::slot_addCabinetItem(QObject *, QList<AdjustRectZone *> zones)
{
    m_scene->clear();
    // The items are gone after clear(), so the scene must not go on referring to one of them as
    // its current zone.
    m_scene->clearCurSeamRectZoneItem();
    for (AdjustRectZone *zone : qAsConst(zones)) {
        if (!zone)
            continue;
        const QString number = zone->getRectNum();
        auto *item = new SeamRectZoneItem(zone->getWidth(), zone->getHeight(), number,
                                          number.contains(QLatin1Char('-')));
        connect(this, &SeamRectZoneViewWidget::signal_adjustRectZoneDataChange, item,
                &SeamRectZoneItem::slot_adjustRectZoneDataChange);
        connect(item, &SeamRectZoneItem::signal_doubleClickSpliteCabinet, this,
                &SeamRectZoneViewWidget::signal_doubleClickRectZoneItem);
        connect(item, &SeamRectZoneItem::signal_modifyValueToLine, this,
                &SeamRectZoneViewWidget::slot_modifyValueToLine);
        connect(item, &SeamRectZoneItem::signal_adjustValue, this, &SeamRectZoneViewWidget::signal_adjustValue);
        connect(item, &SeamRectZoneItem::signal_dashLine, this, &SeamRectZoneViewWidget::signal_dashLine);
        const CabinetInfo *cabinet = zone->getCabInfo();
        // A zone's position is relative to its cabinet, so the two are added: a cabinet at x 256
        // and a zone at 64 inside it give 320. A zone without a cabinet is placed from the origin.
        const int cx = cabinet ? cabinet->getPositionX() : 0;
        const int cy = cabinet ? cabinet->getPositionY() : 0;
        item->setPos(cx + zone->getXInCab(), cy + zone->getYInCab());
        item->setRectZone(zone);
        m_scene->addItem(item);
    }
}

// Matches by number, so every item that carries the number of the given zone goes, even if it was
// built for another zone object.
void SeamRectZoneViewWidget::slot_rectZoneRemoved(QObject *, AdjustRectZone *zone)
{
    if (!zone)
        return;
    const QString number = zone->getRectNum();
    bool removed = false;
    for (SeamRectZoneItem *item : m_scene->zoneItems()) {
        if (item->getStrCabinetNum() != number)
            continue;
        // removeItem hands the item back to the caller, so it has to be deleted here.
        m_scene->removeItem(item);
        delete item;
        removed = true;
    }
    if (removed)
        m_scene->clearCurSeamRectZoneItem();
}

void SeamRectZoneViewWidget::slot_rectZoneRemovedAll(QObject *)
{
    m_scene->clear();
    m_scene->clearCurSeamRectZoneItem();
}

// Passes the change on to all zone items through the signal connected in slot_addCabinetItem.
void SeamRectZoneViewWidget::slot_adjustDataChange(QObject *, AdjustRectZone *zone)
{
    emit signal_adjustRectZoneDataChange(this, zone);
}

// Runs when any one zone item reports a new value, but switches on all eight sides of every zone.
// This happens before the signal goes out, so receivers find the sides already set.
void SeamRectZoneViewWidget::slot_modifyValueToLine(double value)
{
    static const SeamAdjustDataInLine::SeamType order[] = {
        SeamAdjustDataInLine::TopBorder,     SeamAdjustDataInLine::LeftTopPos,    SeamAdjustDataInLine::RightTopPos,
        SeamAdjustDataInLine::BottomBorder,  SeamAdjustDataInLine::LeftBottomPos, SeamAdjustDataInLine::RightBottomPos,
        SeamAdjustDataInLine::LeftBorder,    SeamAdjustDataInLine::RightBorder};
    for (SeamRectZoneItem *zone : m_scene->zoneItems())
        for (SeamAdjustDataInLine::SeamType type : order)
            zone->keyPressLineItem(type, true);
    emit signal_modifyValueToLine(value);
}

// Swallows the arrow keys that would move a scroll bar along its own axis, so they do not scroll
// the view; the other arrows pass. The test on m_view covers the destructor, which sets it to null
// after deleting the view.
bool SeamRectZoneViewWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && m_view) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == m_view->horizontalScrollBar() && (key == Qt::Key_Left || key == Qt::Key_Right))
            return true;
        if (watched == m_view->verticalScrollBar() && (key == Qt::Key_Up || key == Qt::Key_Down))
            return true;
    }
    // Hides the notice bar but does not consume the double click, which still goes through the
    // normal handling below.
    if (watched == m_hoverBar && event->type() == QEvent::MouseButtonDblClick)
        m_hoverBar->hide();
    return QWidget::eventFilter(watched, event);
}
