/*
 * Paints a fixed block of eight lamp-panel tiles in a graphics scene below a title row. The page
 * builds its frames first, then the title and the tiles, since both fill objects that buildUI has
 * to create beforehand. A tile keeps one state value, and paint derives its colours from that
 * value and from the selection flag the scene passes in. The page owns the scene and the scene
 * owns the tiles.
 */
#include "lamppanelmonitorwidget.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QVBoxLayout>
#include <QVariant>

// ---- tile

LampPanelMonitorItem::LampPanelMonitorItem(int width, int height)
    : QObject(nullptr)
    , QGraphicsItem(nullptr)
    , m_width(width)
    , m_height(height)
{
    // Selection by the scene is what sets State_Selected in the paint option. Hover events make
    // the default handlers repaint the tile when the pointer enters or leaves.
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setAcceptHoverEvents(true);
}

LampPanelMonitorItem::~LampPanelMonitorItem() = default;

QRectF LampPanelMonitorItem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

QPainterPath LampPanelMonitorItem::shape() const
{
    // Hit tests use this outline. It ends one unit before the bounding rectangle on the right and
    // at the bottom, so tiles laid 50 apart do not both claim a point: the first ends at 49, the
    // next starts at 50.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(QRectF(0, 0, m_width - 1, m_height - 1));
    return path;
}

void LampPanelMonitorItem::setLampPanelState(const LampPanelState &state)
{
    m_state = state;
    update(boundingRect());
}

void LampPanelMonitorItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget)
    QColor border(84, 84, 84);
    // Default colours are invalid. A state that matches neither branch below leaves them so, and
    // the tile then gets a border without filling or dots.
    QColor fill;
    QColor dot;
    const QStyle::State state = option ? option->state : QStyle::State(QStyle::State_None);
    if (m_state == LampPanelNormal) {
        const bool selected = state & QStyle::State_Selected;
        border = selected ? QColor(48, 172, 19) : QColor(84, 84, 84);
        fill = selected ? QColor(107, 215, 88) : QColor(146, 199, 132);
        dot = QColor(110, 178, 99);
    } else if (m_state == LampPanelSelected) {
        // Any flag at all counts here, State_Enabled included. The blue border is used when the
        // state is empty, for instance when no option was passed.
        const bool any = state != QStyle::State_None;
        border = any ? QColor(84, 84, 84) : QColor(49, 148, 229);
        fill = QColor(49, 148, 229);
        dot = QColor(37, 111, 219);
    }

    painter->save();
    const QPen pen(border, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QPainterPath path = shape();
    painter->strokePath(path, pen);
    if (fill.isValid())
        painter->fillPath(path, fill);
    painter->setPen(pen);
    painter->drawRect(QRect(QPoint(0, 0), QPoint(m_width - 1, m_height - 1)));

    if (m_width - 2 >= 4 && dot.isValid()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(dot);
        // For a 50 by 50 tile this gives 48 / 4 = 12 rows, at y = 1, 5 and so on up to 45, with 48
        // / 8 = 6 dots in each. Even rows run from x = 1 to 41 and odd rows from 5 to 45, which
        // staggers the dots.
        const int rows = (m_width - 2) / 4;
        for (int i = 0; i < rows; ++i) {
            const int y = 1 + 4 * i;
            if (m_height - 2 < 8)
                continue;
            const int first = i % 2 == 0 ? 1 : 5;
            const int count = (m_height - 2) / 8;
            for (int d = 0; d < count; ++d)
                painter->drawRect(QRect(first + 8 * d, y, 2, 2));
        }
    }
    painter->restore();
}

// ---- page

LampPanelMonitorWidget::LampPanelMonitorWidget(QWidget *parent)
    : QFrame(parent)
{
    buildUI();
}

LampPanelMonitorWidget::~LampPanelMonitorWidget()
{
    // The scene was made without a parent and a view does not take ownership of it, so it is
    // deleted here. After removeWidgetsParent the title frame and label have no owner either and
    // need their own deletes.
    m_scene->clear();
    delete m_scene;
    // A label still inside its frame went with it.
    delete m_titleFrame.data();
    delete m_titleLabel.data();
}

void LampPanelMonitorWidget::buildUI()
{
    m_titleFrame = new QFrame(this);
    m_titleFrame->setFixedHeight(30);
    auto *separator = new QLabel(this);
    separator->setFixedHeight(1);
    separator->setProperty("class", QStringLiteral("GrayLineLabel"));
    m_view = new QGraphicsView(this);
    m_view->setProperty("class", QStringLiteral("MonitorWidget"));
    m_scene = new QGraphicsScene;
    m_scene->setBackgroundBrush(QBrush(QColor(51, 51, 53), Qt::SolidPattern));
    m_view->setScene(m_scene);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_titleFrame);
    layout->addSpacing(10);
    layout->addWidget(separator);
    layout->addSpacing(20);
    layout->addWidget(m_view);
    layout->addStretch();
    buildTitleFrameUI();
    buildContentFrameUI();
}

void LampPanelMonitorWidget::buildTitleFrameUI()
{
    auto *icon = new QLabel(m_titleFrame);
    icon->setObjectName(QStringLiteral("LampPanelImageLabel"));
    icon->setFixedSize(26, 26);
    m_titleLabel = new QLabel(m_titleFrame);
    m_titleLabel->setText(tr("灯板检测"));
    auto *layout = new QHBoxLayout(m_titleFrame);
    layout->setSpacing(20);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(icon);
    layout->addWidget(m_titleLabel);
    layout->addStretch();
}

QString LampPanelMonitorWidget::tileToolTip()
{
    // No lamp-panel data source exists, so no reading is made up.
    const QString na = QStringLiteral("N/A");
    const QString gap = QStringLiteral("\n\n");
    return tr("连接：") + na + gap + tr("温度：") + na + gap + tr("湿度：") + na + gap + tr("电压：") + na;
}

void LampPanelMonitorWidget::buildContentFrameUI()
{
    const QString tip = tileToolTip();
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 4; ++c) {
            // The tiles touch each other and cover 200 by 100 units, the last one at (150, 50).
            // addItem passes ownership to the scene.
            auto *tile = new LampPanelMonitorItem(50, 50);
            tile->setPos(50 * c, 50 * r);
            tile->setLampPanelState(LampPanelNormal);
            tile->setToolTip(tip);
            m_scene->addItem(tile);
        }
    }
}

// Neither argument is read, so a null item is fine here.
void LampPanelMonitorWidget::initData(const QString &screenName, CabinetBaseItem *item)
{
    Q_UNUSED(screenName)
    Q_UNUSED(item)
}

void LampPanelMonitorWidget::updateLanguage()
{
    m_titleLabel->setText(tr("灯板检测"));
}

void LampPanelMonitorWidget::removeWidgetsParent()
{
    m_titleFrame->setParent(nullptr);
    m_titleLabel->setParent(nullptr);
}

void LampPanelMonitorWidget::resizeEvent(QResizeEvent *event)
{
    // A fixed scene rectangle stops the scene from growing its own around the tiles. It is 12
    // smaller than the view each way: a view of 400 by 300 gets 388 by 288.
    Q_UNUSED(event)
    m_scene->setSceneRect(0, 0, m_view->width() - 12, m_view->height() - 12);
}
