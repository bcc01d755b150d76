/*
 * Shows one seam as a grid of numbered tiles, four to a row, and turns the user's selection into
 * target ranges on the current zone. The owner sets the zone first and then adds the tiles,
 * because the tiles read their values from the zone's adjust lines as they are created. Mouse
 * input first changes flags on the tiles; on release the scene emits a signal, and the frame
 * gathers neighbouring selected tiles into runs and writes them to the zone. Two selections exist
 * side by side, the framework's and the tiles' own flag, and only the tiles' flag decides the
 * targets. Tile numbers count from 1 while the zone's lines count from 0, so each crossing between
 * them shifts by one.
 */
#include "seamdetailframe.h"

#include "seam/data/adjustrectzone.h"

#include "elidingcontrols.h"
#include "readfiletostring.h"
#include "uifont.h"

#include <QEvent>
#include <QFrame>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
#include <QVBoxLayout>

#include <algorithm>

static void initDetailResources()
{
    // Q_INIT_RESOURCE declares an external function and cannot be used inside a namespace, so this
    // wrapper stays out of the anonymous one below.
    Q_INIT_RESOURCE(zoneview);
}

namespace {

QString arrowStyle(const QString &side)
{
    // A single arg() call replaces every %1, so "left" yields the normal, hover and pressed
    // pictures of the left arrow. The names have to match those listed by imagePaths().
    return QStringLiteral("QPushButton{border-image: url(:/Resource/Image/Seam/arrow_%1_normal.png);}"
                          "QPushButton:hover{border-image: url(:/Resource/Image/Seam/arrow_%1_hover.png);}"
                          "QPushButton:pressed{border-image: url(:/Resource/Image/Seam/arrow_%1_pressed.png);}")
        .arg(side);
}

QString valueTip(float value)
{
    // Six significant digits without trailing zeros: 1.0 shows as "1" and 0.1234567 as "0.123457".
    return QStringLiteral("%1").arg(double(value), 0, 'g', 6);
}

} // namespace

// ---------------------------------------------------------------------------
// SeamPixelItem

SeamPixelItem::SeamPixelItem(int x, int y, int index, float value, bool hasValue)
    : m_x(x), m_y(y), m_index(index), m_value(value), m_hasValue(hasValue)
{
    // On the panel's grid x + y is 40 plus a multiple of 50, so it is even and the tiles there all
    // get z 0. Equal z leaves the stacking to insertion order, which sceneTiles() depends on for
    // walking the pixels in sequence.
    setZValue((x + y) % 2);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setFlag(QGraphicsItem::ItemIsFocusable, true);
    setAcceptHoverEvents(true);
    if (value != 0.0f)
        setToolTip(valueTip(value));
}

QRectF SeamPixelItem::boundingRect() const
{
    // Has to agree with the frame's m_tileWidth and m_tileHeight, which space the grid for tiles
    // of 30 by 30.
    return QRectF(0, 0, 30, 30);
}

QPainterPath SeamPixelItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void SeamPixelItem::setSelect(bool selected)
{
    // Changes only the tile's own flag; the framework's selection is separate, and callers that
    // want both to agree also call setSelected().
    m_selected = selected;
    update();
}

void SeamPixelItem::setValue(bool hasValue, float value)
{
    m_hasValue = hasValue;
    m_value = value;
    if (hasValue)
        setToolTip(valueTip(value));
}

QColor SeamPixelItem::fillColor() const
{
    if (m_hasValue)
        return m_selected ? m_selectedValueColor : m_valueColor;
    return m_selected ? m_selectedColor : m_normalColor;
}

void SeamPixelItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    // Hover and press adjust whichever of the four base colours applies, and both can act at once,
    // so the selection and value states stay recognisable under the mouse.
    QColor color = fillColor();
    if (option->state & QStyle::State_MouseOver)
        color = color.lighter(125);
    if (option->state & QStyle::State_Sunken)
        color = color.darker(120);
    painter->setBrush(color);
    painter->drawRect(boundingRect());
    painter->setPen(Qt::white);
    painter->drawText(boundingRect(), Qt::AlignCenter, QString::number(m_index));
}

void SeamPixelItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Clicks set the tile's own flag only; the framework's selection is the
    // rubber band's.
    if (event->button() == Qt::RightButton)
        m_selected = false;
    else if (event->button() == Qt::LeftButton)
        m_selected = true;
    // Lets the scene tell a click on a tile from a rubber band begun on the background. The base
    // handler is not called, and the event stays accepted, so the tile receives the moves and the
    // release that follow.
    m_pressed = true;
    update();
}

void SeamPixelItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
}

void SeamPixelItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_pressed = false;
    event->accept();
}

// ---------------------------------------------------------------------------
// SeamDetailScene

SeamDetailScene::SeamDetailScene(QObject *parent) : QGraphicsScene(parent)
{
}

QList<SeamPixelItem *> SeamDetailScene::tiles() const
{
    // The type() check is what makes the static_cast valid, so no other item class in this scene
    // may return DetailTile.
    QList<SeamPixelItem *> out;
    for (QGraphicsItem *item : items())
        if (item->type() == SeamItemType::DetailTile)
            out.append(static_cast<SeamPixelItem *>(item));
    return out;
}

void SeamDetailScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_pressed = true;
    QGraphicsScene::mousePressEvent(event);
}

void SeamDetailScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // A gesture that began on a tile latches m_itemPressed until the release. Without the latch, a
    // slight movement during a click would overwrite the clicked flag with the framework's older
    // selection.
    const QList<SeamPixelItem *> all = tiles();
    for (const SeamPixelItem *tile : all)
        if (tile->getPressed())
            m_itemPressed = true;
    if (m_pressed && !m_itemPressed) {
        m_lastSelected = selectedItems();
        // An empty selection changes nothing, so dragging across bare background keeps the flags
        // that clicks have set.
        if (!m_lastSelected.isEmpty()) {
            // The set gives each tile a quick membership test instead of a scan through the
            // selected list, which counts because this runs on every mouse move.
            QSet<QGraphicsItem *> chosen;
            for (QGraphicsItem *item : qAsConst(m_lastSelected))
                chosen.insert(item);
            for (SeamPixelItem *tile : all)
                tile->setSelect(chosen.contains(tile));
        }
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void SeamDetailScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Both gesture flags and the tiles' pressed marks are reset before the signal, so the next
    // gesture starts fresh. The tiles' selected flags are final by now, and the slot can read them
    // directly.
    m_pressed = false;
    m_itemPressed = false;
    for (SeamPixelItem *tile : tiles())
        tile->setPressed(false);
    emit signal_selectChange();
    QGraphicsScene::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------------------
// SeamDetailFrame

QStringList SeamDetailFrame::imagePaths()
{
    // Two sides times three states give six paths, the left arrow's first.
    QStringList paths;
    for (const QString &side : {QStringLiteral("left"), QStringLiteral("right")})
        for (const QString &state : {QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("pressed")})
            paths << QStringLiteral(":/Resource/Image/Seam/arrow_%1_%2.png").arg(side, state);
    return paths;
}

SeamDetailFrame::SeamDetailFrame(QWidget *parent) : QWidget(parent)
{
    // Registered before anything below loads a style sheet or picture through a ":/" path.
    initDetailResources();
    m_styleSheet = readStyleSheet(QStringLiteral(":/qss/seamadjustment.css"));

    // Button column.
    m_buttonColumn = new QWidget(this);
    // Holds the 2 pixel separator and the 15 pixel button exactly, and is what remains visible
    // when the panel is folded.
    m_buttonColumn->setFixedWidth(17);
    auto *separator = new QLabel(m_buttonColumn);
    separator->setFixedWidth(2);
    separator->setStyleSheet(QStringLiteral("background-color:rgb(8,7,12);"));
    m_hideBtn = new QPushButton(m_buttonColumn);
    m_hideBtn->setFixedSize(15, 30);
    // Clicking the arrow leaves the keyboard focus where it was.
    m_hideBtn->setFocusPolicy(Qt::NoFocus);
    m_hideBtn->setStyleSheet(arrowStyle(QStringLiteral("right")));
    connect(m_hideBtn, &QPushButton::clicked, this, &SeamDetailFrame::slot_Hide);
    auto *buttonBox = new QVBoxLayout;
    buttonBox->setContentsMargins(0, 0, 0, 0);
    buttonBox->addWidget(m_hideBtn);
    buttonBox->addStretch(10);
    auto *columnLayout = new QHBoxLayout(m_buttonColumn);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    columnLayout->addWidget(separator);
    columnLayout->addLayout(buttonBox);

    // Scene and view.
    m_scene = new SeamDetailScene(this);
    m_scene->setBackgroundBrush(QBrush(QColor(69, 69, 69), Qt::SolidPattern));
    connect(m_scene, &SeamDetailScene::signal_selectChange, this, &SeamDetailFrame::slot_selectChange);
    m_rightWidget = new QWidget(this);
    m_view = new QGraphicsView(m_scene, m_rightWidget);
    m_view->setStyleSheet(QStringLiteral("border:0px;"));
    m_view->setRenderHint(QPainter::Antialiasing, false);
    // The rubber band changes the framework's selection, which SeamDetailScene::mouseMoveEvent()
    // then copies to the tiles.
    m_view->setDragMode(QGraphicsView::RubberBandDrag);
    // The painter is not restored between items, so pen and brush carry over from one tile to the
    // next. An item that changes other state, such as a transform or clip, has to put it back
    // itself.
    m_view->setOptimizationFlag(QGraphicsView::DontSavePainterState, true);
    m_view->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    m_view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    m_view->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The scene follows the view's own size too, which the layout sets after the panel's.
    m_view->installEventFilter(this);

    // Header.
    m_headerFrame = new QFrame(m_rightWidget);
    m_headerFrame->setFixedHeight(35);
    m_titleLabel = new QLabel(tr("灯点详情"), m_headerFrame);
    m_titleLabel->setStyleSheet(QStringLiteral("color:rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";"));
    m_cabinetLabel = new LabelEx(m_headerFrame);
    m_cabinetLabel->setFixedWidth(120);
    m_cabinetLabel->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));
    m_selectAllBox = new CheckBoxEx(m_headerFrame);
    m_selectAllBox->setFixedWidth(80);
    m_selectAllBox->setText(tr("全选"));
    m_selectAllBox->setStyleSheet(m_styleSheet);
    // stateChanged also fires when code changes the box, so updates that must not select or clear
    // the tiles go through setCheckState(), which blocks it.
    connect(m_selectAllBox, &QCheckBox::stateChanged, this, &SeamDetailFrame::slot_SelectAll);
    auto *titleRow = new QHBoxLayout;
    titleRow->addStretch(9);
    titleRow->addWidget(m_titleLabel);
    titleRow->addStretch(9);
    auto *labelRow = new QHBoxLayout;
    labelRow->addWidget(m_cabinetLabel);
    labelRow->addStretch();
    labelRow->addWidget(m_selectAllBox);
    labelRow->addSpacing(m_labelSpacing);
    auto *headerLayout = new QVBoxLayout(m_headerFrame);
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(0, 0, 0, 5);
    headerLayout->addLayout(titleRow);
    headerLayout->addLayout(labelRow);

    auto *rightLayout = new QVBoxLayout(m_rightWidget);
    rightLayout->setContentsMargins(0, 0, 0, 5);
    rightLayout->setSpacing(0);
    rightLayout->addWidget(m_headerFrame);
    rightLayout->addWidget(m_view);

    for (QScrollBar *bar : {m_view->horizontalScrollBar(), m_view->verticalScrollBar()}) {
        bar->setObjectName(QStringLiteral("ScrollBarWithImage"));
        bar->setStyleSheet(m_styleSheet);
    }
    m_view->horizontalScrollBar()->hide();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_buttonColumn);
    layout->addWidget(m_rightWidget);
    setFixedWidth(m_shownWidth);
    setStyleSheet(QStringLiteral("QWidget{background:rgb(69, 69, 69);}"));
    // Nothing in this class enables these two again; the owner reaches them through view() and
    // selectAllBox().
    m_view->setEnabled(false);
    m_selectAllBox->setEnabled(false);

    // m_hidden starts as false, so this toggle leaves the panel folded. It has to come last
    // because it uses the button and the right widget.
    slot_Hide();
}

SeamDetailFrame::~SeamDetailFrame()
{
    // The view goes before the scene it displays. Deleting a child by hand also removes it from
    // its parent, so the QWidget destructor does not delete it again, and the null pointer is what
    // resizeEvent() checks.
    delete m_view;
    m_view = nullptr;
    delete m_scene;
    m_scene = nullptr;
}

void SeamDetailFrame::slot_Hide()
{
    m_hidden = !m_hidden;
    // The open panel has minimum and maximum width both fixed at 270. Folding has to lift both
    // limits, or the layout could not shrink the panel to the button column.
    setMinimumWidth(0);
    setMaximumWidth(m_maxWidth);
    m_hideBtn->setStyleSheet(arrowStyle(m_hidden ? QStringLiteral("left") : QStringLiteral("right")));
    // Receivers already see the new isFolded() state, while the right widget's visibility changes
    // only after they return.
    emit signal_hideColorTipWidget(m_hidden);
    m_rightWidget->setVisible(!m_hidden);
    if (!m_hidden)
        setFixedWidth(m_shownWidth);
}

void SeamDetailFrame::resetRightWidgetState()
{
    // Forces the open state whatever it was, whereas slot_Hide() toggles. It emits nothing and
    // leaves the width limits alone.
    m_hidden = false;
    m_rightWidget->show();
    m_hideBtn->setStyleSheet(arrowStyle(QStringLiteral("right")));
}

void SeamDetailFrame::updateLanguage()
{
    m_selectAllBox->setText(tr("全选"));
    m_titleLabel->setText(tr("灯点详情"));
}

void SeamDetailFrame::setCurrentZone(AdjustRectZone *zone, SeamAdjustDataInLine::SeamType type)
{
    // Only the pointer is kept and this class does not delete the zone, so the zone has to live
    // until clearDataItems() or another call here replaces it. Call this before
    // addItemByDataLine(), which reads the zone's adjust lines.
    m_curZone = zone;
    m_seamType = type;
}

QList<QGraphicsItem *> SeamDetailFrame::sceneTiles() const
{
    // Descending order puts the topmost item first, and among tiles of equal z that is the one
    // added last. Pixels 1 to 5 therefore come back as 5, 4, 3, 2, 1, and the first pixel sits at
    // the end.
    QList<QGraphicsItem *> out;
    for (QGraphicsItem *item : m_scene->items(Qt::DescendingOrder))
        if (item->type() == SeamItemType::DetailTile)
            out.append(item);
    return out;
}

void SeamDetailFrame::addItemByDataLine(SeamAdjustDataInLine::SeamType type, int start, int end)
{
    // start and end are 0-based and inclusive; a negative one means there is nothing to add.
    if (start < 0 || end < 0)
        return;
    m_seamType = type;
    // Continues from what the scene already holds, so a second call extends the grid instead of
    // covering it.
    m_tileCount = m_scene->items().size();
    const QList<SeamAdjustDataInLine *> lines =
        m_curZone ? m_curZone->getSeamAdjustList(type) : QList<SeamAdjustDataInLine *>();
    for (int a = start; a <= end; ++a) {
        const int n = m_tileCount;
        // For n = 5, the sixth tile, column and row are both 1, giving x = 20 + 50 = 70 and y =
        // 70.
        const int x = m_gap + (m_tileWidth + m_gap) * (n % 4);
        const int y = m_gap + (m_tileHeight + m_gap) * (n / 4);
        m_rowTop = y;
        float value = 0.0f;
        bool carries = false;
        // The search does not stop at the first match, so where lines overlap the last one in the
        // list supplies the value.
        for (const SeamAdjustDataInLine *line : lines)
            if (line->getStartIndex() <= a && a <= line->getEndIndex()) {
                value = line->getAdjustValue();
                carries = true;
            }
        // The tile shows a 1-based number; the slots that write targets subtract the 1 again.
        auto *tile = new SeamPixelItem(x, y, a + 1, value, carries);
        tile->setPos(x, y);
        m_scene->addItem(tile);
        ++m_tileCount;
    }
    // If the box was already ticked, no signal is sent and slot_SelectAll() does not run, so the
    // loop below marks the new tiles itself.
    m_selectAllBox->setChecked(true);
    for (SeamPixelItem *tile : m_scene->tiles()) {
        tile->setSelect(true);
        tile->setSelected(true);
    }
    resizeSceneSize();
}

int SeamDetailFrame::getAdjustTarget(int position, SeamAdjustDataInLine *line)
{
    if (position < 0)
        return 0;
    // Walks towards position 0, which is towards higher pixel numbers, and widens the line while
    // the tiles are selected. The result is the position of the first unselected tile, or 0 when
    // the tiles run out.
    const QList<QGraphicsItem *> items = sceneTiles();
    while (position >= 0 && position < items.size()) {
        auto *tile = static_cast<SeamPixelItem *>(items.at(position));
        if (!tile->isSelect())
            return position;
        // -1 means the start is not set yet, so only the first tile of the run sets it, while the
        // end moves with each further tile.
        if (line->getStartIndex() == -1)
            line->setStartIndex(tile->getIndex());
        line->setEndIndex(tile->getIndex());
        --position;
    }
    return 0;
}

QList<SeamAdjustDataInLine *> SeamDetailFrame::getTargetList()
{
    QList<SeamAdjustDataInLine *> list;
    int p = sceneTiles().size();
    // With tiles 1, 2 and 4 of 5 selected, p starts at 5. The first call covers 1 to 2 and returns
    // 2, the second covers 4 and returns 0, which ends the loop. The result is never above p - 1,
    // so p falls on every pass. A call that starts on an unselected tile leaves the line at -1,
    // and that line is deleted.
    while (p > 0) {
        auto *line = new SeamAdjustDataInLine(m_seamType, -1, -1, 1.0f);
        p = getAdjustTarget(p - 1, line);
        if (line->getEndIndex() != -1)
            list.append(line);
        else
            delete line;
    }
    return list;
}

void SeamDetailFrame::slot_selectChange()
{
    const QList<SeamAdjustDataInLine *> targets = getTargetList();
    // With no tile selected the zone's targets are left as they were. Otherwise the type is
    // cleared once, before the loop, because the selection can consist of several runs that have
    // to stand together.
    if (!targets.isEmpty() && m_curZone) {
        m_curZone->clearTargetSeam(m_seamType);
        for (const SeamAdjustDataInLine *line : targets)
            m_curZone->setTargetSeam(m_seamType, line->getStartIndex() - 1, line->getEndIndex() - 1);
    }
    qDeleteAll(targets);
    // An empty scene counts as fully selected and ticks the box.
    bool all = true;
    for (const SeamPixelItem *tile : m_scene->tiles())
        all = all && tile->isSelect();
    setCheckState(all);
}

void SeamDetailFrame::slot_SelectAll(int state)
{
    if (state == Qt::Unchecked) {
        // Both selections are cleared together; a framework selection left behind would be copied
        // back into the tiles by a later mouse move.
        m_scene->clearSelection();
        for (SeamPixelItem *tile : m_scene->tiles())
            tile->setSelect(false);
    } else if (state == Qt::Checked) {
        for (SeamPixelItem *tile : m_scene->tiles()) {
            tile->setSelect(true);
            tile->setSelected(true);
        }
        // With every tile selected there is normally one run: tiles numbered 1 to 60 give the
        // target 0 to 59.
        const QList<SeamAdjustDataInLine *> targets = getTargetList();
        if (m_curZone)
            for (const SeamAdjustDataInLine *line : targets)
                m_curZone->setTargetSeam(m_seamType, line->getStartIndex() - 1, line->getEndIndex() - 1);
        qDeleteAll(targets);
    }
}

void SeamDetailFrame::slot_adjustDataChange(QObject *, AdjustRectZone *zone)
{
    // Zones are matched by number, not by pointer, so a different object for the same zone is
    // accepted.
    if (!m_curZone || !zone || zone->getRectNum() != m_curZone->getRectNum())
        return;
    const QList<SeamPixelItem *> tiles = m_scene->tiles();
    for (const SeamAdjustDataInLine *line : zone->getAllAdjustList()) {
        if (line->getType() != m_seamType)
            continue;
        for (SeamPixelItem *tile : tiles) {
            const int i = tile->getIndex();
            // Compares a 0-based line with a 1-based tile: a line from 2 to 4 covers tiles 3, 4
            // and 5. Tiles outside the lines keep their state; clearZoneValue() is what removes
            // values.
            if (line->getStartIndex() < i && line->getEndIndex() >= i - 1)
                tile->setValue(true, line->getAdjustValue());
        }
    }
    update();
    m_scene->update();
}

void SeamDetailFrame::slot_ScenePress()
{
    // Unticks the box without touching the tiles, because setCheckState() blocks its signal.
    setCheckState(false);
}

void SeamDetailFrame::slot_seamSetTarget(QObject *, AdjustRectZone *, SeamAdjustDataInLine::SeamType, int, int)
{
}

void SeamDetailFrame::slot_seamCancelTarget(QObject *, AdjustRectZone *, SeamAdjustDataInLine::SeamType, int, int)
{
}

void SeamDetailFrame::clearDataItems()
{
    m_curZone = nullptr;
    m_cabinetLabel->setText(QString());
    // removeItem() hands ownership back to the caller, so the items are deleted from this copy of
    // the list, which stays valid while the scene empties.
    const QList<QGraphicsItem *> items = m_scene->items();
    for (QGraphicsItem *item : items)
        m_scene->removeItem(item);
    qDeleteAll(items);
    m_scene->clear();
    m_tileCount = 0;
    m_rowTop = 0;
    resizeView(false);
}

void SeamDetailFrame::clearDataItemsValue()
{
    for (SeamPixelItem *tile : m_scene->tiles()) {
        // Leaves every tile selected and without a value, while clearZoneValue() keeps the
        // selection as it is.
        tile->setSelect(true);
        tile->setValue(false, 0.0f);
    }
}

void SeamDetailFrame::clearZoneValue(const AdjustRectZone *zone)
{
    if (!m_curZone || !zone || zone->getRectNum() != m_curZone->getRectNum())
        return;
    for (SeamPixelItem *tile : m_scene->tiles())
        tile->setValue(false, 0.0f);
}

void SeamDetailFrame::setCheckState(bool checked)
{
    // Without the blocker the change would run slot_SelectAll() and overwrite the very selection
    // that the box is meant to reflect.
    const QSignalBlocker blocker(m_selectAllBox);
    m_selectAllBox->setChecked(checked);
}

void SeamDetailFrame::setCabinetLabelInfo(const QString &text)
{
    m_cabinetLabel->setText(text);
}

void SeamDetailFrame::resizeView(bool on)
{
    // Scrolls back to the top in either case, so new content is seen from its first row.
    m_view->verticalScrollBar()->setValue(0);
    m_view->verticalScrollBar()->setEnabled(on);
    m_view->verticalScrollBar()->setVisible(on);
    m_view->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void SeamDetailFrame::resizeSceneSize()
{
    const int w = m_view->width();
    const int h = m_view->height();
    const int tiles = m_scene->tiles().size();
    if (tiles == 0)
        return;
    // The height reaches 100 below the top of the last row. For 60 tiles that row starts at 20 +
    // 50 * 14 = 720, so the scene is 820 high unless the view is taller.
    if (tiles == 1)
        m_scene->setSceneRect(0, 0, w, h);
    else
        m_scene->setSceneRect(0, 0, w, std::max(h, m_rowTop + m_bottomMargin));
}

bool SeamDetailFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::Resize)
        resizeSceneSize();
    // The resize is only observed; passing it on lets the view handle it as well.
    return QWidget::eventFilter(watched, event);
}

void SeamDetailFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The pointer is null until the constructor creates the view and again once the destructor has
    // deleted it.
    if (m_view)
        resizeSceneSize();
}
