#include "multibatchviewcontentwidget.h"

#include "controlsutil.h"

#include "batchadjustscreen.h"
#include "batchmodelmanager.h"
#include "cabinetinfo.h"
#include "multibatchdata.h"
#include "zoomlevelrule.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

Q_LOGGING_CATEGORY(lcMultiBatchView, "orvanta.multibatch.view", QtInfoMsg)

namespace {
const ZoomLevelRule ViewZoom{M_E, 50.0, 200.0};
const QRectF SceneClip(0, 0, 30000, 30000);

QLabel *splitLine(QWidget *parent, const char *property, int w, int h)
{
    auto *line = new QLabel(parent);
    line->setProperty(property, true);
    if (w > 0)
        line->setFixedSize(w, h);
    else
        line->setFixedHeight(h);
    return line;
}

QToolButton *toolButton(QWidget *parent, const QString &objectName, const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setFixedSize(20, 20);
    button->setObjectName(objectName);
    if (!tip.isEmpty())
        button->setToolTip(tip);
    return button;
}

QPushButton *areaButton(QWidget *parent, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setProperty("class", QStringLiteral("NoActive"));
    // At least 120 px, wider where the language's text needs it.
    button->setFixedSize(Controls::buttonWidthFor(button, text, 120), 22);
    return button;
}
} // namespace

MultiBatchViewContentWidget::MultiBatchViewContentWidget(QWidget *parent) : QFrame(parent)
{
    buildUI();
    setStyleSheet(MultiBatchViews::styleSheetText(QStringLiteral(":/multibatchresource/style/multibatchview.css"),
                                                  false));
    m_zoomInTimer = new QTimer(this);
    m_zoomOutTimer = new QTimer(this);
    connect(m_zoomInTimer, &QTimer::timeout, this, &MultiBatchViewContentWidget::slot_zoominToolButtonClicked);
    connect(m_zoomOutTimer, &QTimer::timeout, this, &MultiBatchViewContentWidget::slot_zoomoutToolButtonClicked);
}

MultiBatchViewContentWidget::~MultiBatchViewContentWidget()
{
    // The views go with the widget; the scenes have no parent.
    m_cabinetView->setScene(nullptr);
    m_lampView->setScene(nullptr);
    delete m_cabinetScene;
    delete m_lampScene;
}

void MultiBatchViewContentWidget::buildUI()
{
    m_viewToolBarFrame = new QFrame(this);
    m_viewToolBarFrame->setFixedHeight(30);
    m_viewToolBarFrame->setFrameShape(QFrame::NoFrame);
    m_cardInfoFrame = new QFrame(this);
    m_cardInfoFrame->setFixedHeight(60);
    m_cardInfoFrame->setFrameShape(QFrame::NoFrame);
    m_cardInfoFrame->hide();

    m_cabinetScene = new MultiBatchGraphicsScene;
    m_lampScene = new MultiBatchGraphicsScene;
    m_cabinetView = new MultiBatchGraphicsView(this);
    m_lampView = new MultiBatchGraphicsView(this);
    setupView(m_cabinetView, m_cabinetScene);
    setupView(m_lampView, m_lampScene);
    m_cabinetView->viewport()->installEventFilter(this);
    m_lampView->viewport()->installEventFilter(this);
    m_lampView->hide();

    buildViewToolBarFrame();
    buildScannerCardInfoFrame();

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_viewToolBarFrame);
    layout->addWidget(splitLine(this, "MainWidgetSplitLine", 0, 1));
    layout->addWidget(m_cardInfoFrame);
    layout->addWidget(splitLine(this, "MainWidgetSplitLine", 0, 1));
    layout->addWidget(m_cabinetView);
    layout->addWidget(m_lampView);

    connect(m_cabinetScene, &MultiBatchGraphicsScene::signal_itemDoubleClick, this,
            &MultiBatchViewContentWidget::slot_itemDoubleClick);
    connectScene(m_cabinetScene);
    connectScene(m_lampScene);
}

void MultiBatchViewContentWidget::setupView(MultiBatchGraphicsView *view, MultiBatchGraphicsScene *scene)
{
    scene->setSceneRect(0, 0, 30000, 30000);
    scene->setBackgroundBrush(QColor(91, 96, 106));
    view->setScene(scene);
    view->setContentWidget(this);
    view->setLastPinchScale(1.0);
    view->setRenderHint(QPainter::Antialiasing, true);
    view->setDragMode(QGraphicsView::RubberBandDrag);
    view->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    view->grabGesture(Qt::PinchGesture);
}

void MultiBatchViewContentWidget::connectScene(MultiBatchGraphicsScene *scene)
{
    connect(scene, &MultiBatchGraphicsScene::signal_addToSampleAreaAction, this,
            &MultiBatchViewContentWidget::slot_addToSmapleAreaClicked);
    connect(scene, &MultiBatchGraphicsScene::signal_removeSampleAreaAction, this,
            &MultiBatchViewContentWidget::slot_removeSampleAreaClicked);
    connect(scene, &MultiBatchGraphicsScene::signal_addToApplyAreaAction, this,
            &MultiBatchViewContentWidget::slot_addToApplyAreaClicked);
    connect(scene, &MultiBatchGraphicsScene::signal_removeApplyAreaAction, this,
            &MultiBatchViewContentWidget::slot_removeApplyAreaClicked);
    connect(scene, &MultiBatchGraphicsScene::signal_itemSelected, this,
            &MultiBatchViewContentWidget::slot_itemSelected);
}

void MultiBatchViewContentWidget::buildViewToolBarFrame()
{
    QWidget *bar = m_viewToolBarFrame;
    m_selectAllAction = new QAction(this);
    m_selectAllAction->setShortcut(QKeySequence::SelectAll);
    m_selectAllAction->setToolTip(tr("全选"));
    m_selectAllBtn = toolButton(bar, QStringLiteral("SelecteAllToolButton"), QString());
    m_selectAllBtn->setDefaultAction(m_selectAllAction);
    m_zoomInAction = new QAction(this);
    m_zoomInAction->setShortcut(QKeySequence::ZoomIn);
    m_zoomInBtn = toolButton(bar, QStringLiteral("ZoominToolButton"), tr("放大"));
    m_zoomOutAction = new QAction(this);
    m_zoomOutAction->setShortcut(QKeySequence::ZoomOut);
    m_zoomOutBtn = toolButton(bar, QStringLiteral("ZoomoutToolButton"), tr("缩小"));
    m_zoomToFitBtn = toolButton(bar, QStringLiteral("ZoomTofitToolButton"), tr("适合窗口"));
    m_restoreBtn = toolButton(bar, QStringLiteral("RestoreToolButton"), QStringLiteral("1:1"));
    m_returnBtn = toolButton(bar, QStringLiteral("ReturnToolButton"), tr("返回"));
    m_returnBtn->hide();
    m_returnSplitLine = splitLine(bar, "MainWidgetSplitLine", 1, 25);
    m_returnSplitLine->hide();
    m_addToSampleBtn = areaButton(bar, tr("添加到样本区域"));
    m_removeSampleBtn = areaButton(bar, tr("移除样本区域"));
    m_addToApplyBtn = areaButton(bar, tr("添加到应用区域"));
    m_removeApplyBtn = areaButton(bar, tr("移除应用区域"));

    auto *layout = new QHBoxLayout(bar);
    layout->setSpacing(10);
    layout->setContentsMargins(10, 0, 0, 0);
    layout->addWidget(m_returnBtn);
    layout->addWidget(m_returnSplitLine);
    layout->addWidget(m_zoomInBtn);
    layout->addWidget(m_zoomOutBtn);
    layout->addWidget(m_zoomToFitBtn);
    layout->addWidget(m_restoreBtn);
    layout->addWidget(m_selectAllBtn);
    layout->addWidget(splitLine(bar, "ViewToolBarSpiltLine", 1, 20));
    layout->addWidget(m_addToSampleBtn);
    layout->addWidget(m_removeSampleBtn);
    layout->addWidget(m_addToApplyBtn);
    layout->addWidget(m_removeApplyBtn);
    layout->addStretch();

    connect(m_selectAllAction, &QAction::triggered, this, &MultiBatchViewContentWidget::slot_selectAllToolButtonClicked);
    connect(m_selectAllBtn, &QToolButton::clicked, this, &MultiBatchViewContentWidget::slot_selectAllToolButtonClicked);
    connect(m_zoomInAction, &QAction::triggered, this, &MultiBatchViewContentWidget::slot_zoominToolButtonClicked);
    connect(m_zoomInBtn, &QToolButton::clicked, this, &MultiBatchViewContentWidget::slot_zoominToolButtonClicked);
    connect(m_zoomOutAction, &QAction::triggered, this, &MultiBatchViewContentWidget::slot_zoomoutToolButtonClicked);
    connect(m_zoomOutBtn, &QToolButton::clicked, this, &MultiBatchViewContentWidget::slot_zoomoutToolButtonClicked);
    connect(m_zoomToFitBtn, &QToolButton::clicked, this, &MultiBatchViewContentWidget::slot_zoomToFitToolButtonClicked);
    connect(m_restoreBtn, &QToolButton::clicked, this, &MultiBatchViewContentWidget::slot_restoreToolButtonClicked);
    connect(m_zoomOutBtn, &QToolButton::pressed, this, &MultiBatchViewContentWidget::slot_startTimer);
    connect(m_zoomInBtn, &QToolButton::pressed, this, &MultiBatchViewContentWidget::slot_startTimer);
    connect(m_zoomOutBtn, &QToolButton::released, this, &MultiBatchViewContentWidget::slot_stopTimer);
    connect(m_zoomInBtn, &QToolButton::released, this, &MultiBatchViewContentWidget::slot_stopTimer);
    connect(m_returnBtn, &QToolButton::clicked, this, &MultiBatchViewContentWidget::slot_returnToolButtonClicked);
    connect(m_addToSampleBtn, &QPushButton::clicked, this, &MultiBatchViewContentWidget::slot_addToSmapleAreaClicked);
    connect(m_removeSampleBtn, &QPushButton::clicked, this, &MultiBatchViewContentWidget::slot_removeSampleAreaClicked);
    connect(m_addToApplyBtn, &QPushButton::clicked, this, &MultiBatchViewContentWidget::slot_addToApplyAreaClicked);
    connect(m_removeApplyBtn, &QPushButton::clicked, this, &MultiBatchViewContentWidget::slot_removeApplyAreaClicked);
}

void MultiBatchViewContentWidget::buildScannerCardInfoFrame()
{
    QWidget *bar = m_cardInfoFrame;
    m_receiveCardLabel = new QLabel(tr("接收卡"), bar);
    m_cardAddressLabel = new QLabel(QStringLiteral("(0-0-0)"), bar);
    m_posXLabel = new QLabel(QStringLiteral("128"), bar);
    m_posYLabel = new QLabel(QStringLiteral("128"), bar);
    m_widthLabel = new QLabel(QStringLiteral("128"), bar);
    m_heightLabel = new QLabel(QStringLiteral("128"), bar);
    m_areaSizeLabel = new QLabel(tr("灯板尺寸"), bar);
    m_lampWidthSpin = new QSpinBox(bar);
    m_lampHeightSpin = new QSpinBox(bar);
    for (QSpinBox *spin : {m_lampWidthSpin, m_lampHeightSpin}) {
        spin->setFixedWidth(60);
        spin->setRange(16, 30000);
        spin->setValue(16);
        spin->setAttribute(Qt::WA_MacShowFocusRect, false);
    }
    auto text = [bar](const QString &t) { return new QLabel(t, bar); };
    auto *layout = new QHBoxLayout(bar);
    layout->setSpacing(0);
    layout->setContentsMargins(34, 0, 0, 0);
    layout->addWidget(m_receiveCardLabel);
    layout->addWidget(m_cardAddressLabel);
    layout->addSpacing(16);
    layout->addWidget(text(QStringLiteral("X:")));
    layout->addWidget(m_posXLabel);
    layout->addSpacing(20);
    layout->addWidget(text(QStringLiteral("Y:")));
    layout->addWidget(m_posYLabel);
    layout->addSpacing(30);
    layout->addWidget(text(QStringLiteral("W:")));
    layout->addWidget(m_widthLabel);
    layout->addSpacing(20);
    layout->addWidget(text(QStringLiteral("H:")));
    layout->addWidget(m_heightLabel);
    layout->addStretch();
    layout->addWidget(m_areaSizeLabel);
    layout->addSpacing(16);
    layout->addWidget(text(QStringLiteral("W")));
    layout->addSpacing(8);
    layout->addWidget(m_lampWidthSpin);
    layout->addSpacing(8);
    layout->addWidget(text(QStringLiteral("px")));
    layout->addSpacing(40);
    layout->addWidget(text(QStringLiteral("H")));
    layout->addSpacing(8);
    layout->addWidget(m_lampHeightSpin);
    layout->addSpacing(8);
    layout->addWidget(text(QStringLiteral("px")));
    layout->addStretch();
    connect(m_lampWidthSpin, &QSpinBox::editingFinished, this, &MultiBatchViewContentWidget::slot_wSpinBoxEditingFinished);
    connect(m_lampHeightSpin, &QSpinBox::editingFinished, this,
            &MultiBatchViewContentWidget::slot_hSpinBoxEditingFinished);
}

void MultiBatchViewContentWidget::initData(const QList<CabinetInfo *> &cabinets)
{
    m_curCabinet = nullptr;
    m_curCabinetItem = nullptr;
    m_lampScene->destroyItemsInScene();
    m_cabinetScene->addCabinets(cabinets);
    m_isCabinetMode = true;
    m_keepFitted = true;
    slot_zoomToFitToolButtonClicked();
    for (QGraphicsItem *item : m_cabinetScene->createdItems())
        item->setToolTip(tr("双击查看详情"));
    restoreData();
}

void MultiBatchViewContentWidget::restoreData()
{
    m_isCabinetMode = true;
    m_cardInfoFrame->hide();
    m_lampView->hide();
    m_returnBtn->hide();
    m_returnSplitLine->hide();
    m_cabinetView->show();
    for (QPushButton *button : {m_addToSampleBtn, m_removeSampleBtn, m_addToApplyBtn, m_removeApplyBtn})
        button->setEnabled(false);
    m_cabinetScene->setAddToSampleAreaActionIsEnable(false);
    m_cabinetScene->setRemoveSampleAreaActionIsEnable(false);
    m_cabinetScene->setAddToApplyAreaActionIsEnable(false);
    m_cabinetScene->setRemoveApplyAreaActionIsEnable(false);
}

void MultiBatchViewContentWidget::setAddToApplyEnable(bool enable, bool cabinetScene)
{
    m_addToApplyBtn->setEnabled(enable);
    (cabinetScene ? m_cabinetScene : m_lampScene)->setAddToApplyAreaActionIsEnable(enable);
}

void MultiBatchViewContentWidget::setAddToSampleEnable(bool enable, bool cabinetScene)
{
    m_addToSampleBtn->setEnabled(enable);
    (cabinetScene ? m_cabinetScene : m_lampScene)->setAddToSampleAreaActionIsEnable(enable);
}

void MultiBatchViewContentWidget::setRemoveFromSampleEnable(bool enable, bool cabinetScene)
{
    m_removeSampleBtn->setEnabled(enable);
    (cabinetScene ? m_cabinetScene : m_lampScene)->setRemoveSampleAreaActionIsEnable(enable);
}

void MultiBatchViewContentWidget::setRemoveFromApplyEnable(bool enable, bool cabinetScene)
{
    m_removeApplyBtn->setEnabled(enable);
    (cabinetScene ? m_cabinetScene : m_lampScene)->setRemoveApplyAreaActionIsEnable(enable);
}

void MultiBatchViewContentWidget::setCabinetViewScene(MultiBatchGraphicsScene *scene)
{
    if (!scene || scene == m_cabinetScene)
        return;
    delete m_cabinetScene;
    m_cabinetScene = scene;
    setupView(m_cabinetView, scene);
    connect(scene, &MultiBatchGraphicsScene::signal_itemDoubleClick, this,
            &MultiBatchViewContentWidget::slot_itemDoubleClick);
    connectScene(scene);
}

void MultiBatchViewContentWidget::setLampViewScene(MultiBatchGraphicsScene *scene)
{
    if (!scene || scene == m_lampScene)
        return;
    delete m_lampScene;
    m_lampScene = scene;
    setupView(m_lampView, scene);
    connectScene(scene);
}

// Zoom

void MultiBatchViewContentWidget::setViewScale()
{
    const double scale = ViewZoom.scaleForLevel(m_zoomLevel);
    currentView()->setTransform(QTransform::fromScale(scale, scale));
}

bool MultiBatchViewContentWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == currentView()->viewport()) {
        switch (event->type()) {
        case QEvent::Resize:
            if (m_keepFitted)
                slot_zoomToFitToolButtonClicked();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            // The user takes the view over.
            m_keepFitted = false;
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void MultiBatchViewContentWidget::zoomIn()
{
    if (!m_fitting)
        m_keepFitted = false;
    if (m_zoomLevel > 80)
        return;
    m_zoomLevel += 2;
    setViewScale();
    updateActions();
}

void MultiBatchViewContentWidget::zoomOut()
{
    if (!m_fitting)
        m_keepFitted = false;
    if (m_zoomLevel < -60)
        return;
    m_zoomLevel -= 2;
    setViewScale();
    updateActions();
}

void MultiBatchViewContentWidget::updateActions()
{
    if (!m_cabinetScene || !m_lampScene)
        return;
    m_zoomInBtn->setEnabled(canZoomIn());
    m_zoomInAction->setEnabled(canZoomIn());
    m_zoomOutBtn->setEnabled(canZoomOut());
    m_zoomOutAction->setEnabled(canZoomOut());
    m_restoreBtn->setEnabled(canRestoreView());
}

void MultiBatchViewContentWidget::slot_zoominToolButtonClicked()
{
    zoomIn();
}

void MultiBatchViewContentWidget::slot_zoomoutToolButtonClicked()
{
    zoomOut();
}

void MultiBatchViewContentWidget::slot_restoreToolButtonClicked()
{
    m_keepFitted = false;
    currentView()->setTransform(QTransform());
    m_zoomLevel = 1;
    updateActions();
}

void MultiBatchViewContentWidget::slot_zoomToFitToolButtonClicked()
{
    const QRectF rect = calculateItemsRect();
    MultiBatchGraphicsView *view = currentView();
    view->fitInView(rect, Qt::KeepAspectRatio);
    const double m = view->transform().m11();
    const double v = (rect.width() == 0 && rect.height() == 0) ? double(0.6f) : std::max(0.4, std::fabs(m));
    m_zoomLevel = ViewZoom.levelForScale(v);
    m_fitting = true;
    zoomOut();
    m_fitting = false;
}

QRectF MultiBatchViewContentWidget::calculateItemsRect() const
{
    const QList<QGraphicsItem *> items = currentScene()->items();
    if (items.isEmpty())
        return QRectF(0, 0, 0, 0);
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    for (const QGraphicsItem *item : items) {
        const QPointF p = item->scenePos();
        const QRectF b = item->boundingRect();
        const double right = p.x() + b.x() + b.width();
        const double bottom = p.y() + b.y() + b.height();
        if (first) {
            minX = p.x();
            minY = p.y();
            maxX = right;
            maxY = bottom;
            first = false;
            continue;
        }
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
        maxX = std::max(maxX, right);
        maxY = std::max(maxY, bottom);
    }
    ZoomLevelRule rule = ViewZoom;
    rule.margin = m_itemsRectMargin;
    return rule.fitRect(QRectF(QPointF(minX, minY), QPointF(maxX, maxY)), true, SceneClip);
}

void MultiBatchViewContentWidget::slot_startTimer()
{
    if (sender() == m_zoomOutBtn)
        m_zoomOutTimer->start(100);
    else if (sender() == m_zoomInBtn)
        m_zoomInTimer->start(100);
}

void MultiBatchViewContentWidget::slot_stopTimer()
{
    if (sender() == m_zoomOutBtn)
        m_zoomOutTimer->stop();
    else if (sender() == m_zoomInBtn)
        m_zoomInTimer->stop();
}

// Selection

void MultiBatchViewContentWidget::slot_selectAllToolButtonClicked()
{
    currentScene()->selectAll();
    updateActions();
    slot_itemSelected();
}

void MultiBatchViewContentWidget::setSelecteAll()
{
    currentScene()->selectAll();
}

void MultiBatchViewContentWidget::resetItemSelectState()
{
    for (QGraphicsItem *item : currentScene()->items())
        if (item->type() == MultiBatchGraphicsItem::Type)
            item->setSelected(false);
    for (QPushButton *button : {m_addToSampleBtn, m_removeSampleBtn, m_addToApplyBtn, m_removeApplyBtn})
        button->setEnabled(false);
    for (MultiBatchGraphicsScene *scene : {m_cabinetScene, m_lampScene}) {
        scene->setAddToSampleAreaActionIsEnable(false);
        scene->setRemoveSampleAreaActionIsEnable(false);
        scene->setAddToApplyAreaActionIsEnable(false);
        scene->setRemoveApplyAreaActionIsEnable(false);
    }
}

void MultiBatchViewContentWidget::refreshBatchCache()
{
    BatchModelManager *model = BatchModelManager::instance();
    m_selectedBatchUuid = model->getSelectedBatch();
    m_curBatch = model->getSingleBatchData(m_selectedBatchUuid);
    m_opreType = int(model->getOpreType());
}

QList<MultiBatchGraphicsItem *> MultiBatchViewContentWidget::selectedBatchItems() const
{
    QList<MultiBatchGraphicsItem *> result;
    for (QGraphicsItem *item : currentScene()->selectedItems())
        if (item->type() == MultiBatchGraphicsItem::Type)
            result << static_cast<MultiBatchGraphicsItem *>(item);
    return result;
}

QList<MultiBatchGraphicsItem *> MultiBatchViewContentWidget::cabinetItems() const
{
    QList<MultiBatchGraphicsItem *> result;
    for (QGraphicsItem *item : m_cabinetScene->createdItems())
        if (item->type() == MultiBatchGraphicsItem::Type)
            result << static_cast<MultiBatchGraphicsItem *>(item);
    return result;
}

void MultiBatchViewContentWidget::slot_itemSelected()
{
    refreshBatchCache();
    const QList<MultiBatchGraphicsItem *> selected = selectedBatchItems();
    const bool cabinetScene = m_isCabinetMode;
    if (currentScene()->selectedItems().isEmpty()) {
        setAddToSampleEnable(false, cabinetScene);
        setAddToApplyEnable(false, cabinetScene);
        setRemoveFromSampleEnable(false, cabinetScene);
        setRemoveFromApplyEnable(false, cabinetScene);
    } else {
        using MultiBatchViews::CardAreaIndex;
        CardAreaIndex own[2];
        CardAreaIndex other[2];
        if (m_curBatch) {
            own[0].add(m_curBatch->ListAreaInfo);
            own[1].add(m_curBatch->ListApplyAreaInfo);
        }
        const QString selectedKey = m_selectedBatchUuid.toString();
        const QMap<QString, SingleBatchData *> batches = BatchModelManager::instance()->getBatchList();
        for (auto it = batches.cbegin(); it != batches.cend(); ++it) {
            if (it.key() == selectedKey || !it.value())
                continue;
            other[0].add(it.value()->ListAreaInfo);
            other[1].add(it.value()->ListApplyAreaInfo);
        }
        bool flags[4] = {false, false, false, false}; // S, A, OS, OA
        const CardAreaIndex *indexes[4] = {&own[0], &own[1], &other[0], &other[1]};
        for (MultiBatchGraphicsItem *item : selected) {
            CabinetInfo *cabinet = item->cabinetInfo();
            if (!cabinet)
                continue;
            QRect itemRect;
            QPoint shift;
            if (m_isCabinetMode) {
                itemRect = QRect(cabinet->getPositionX(), cabinet->getPositionY(), int(cabinet->getWidth()),
                                 int(cabinet->getHeight()));
                shift = QPoint(cabinet->getPositionX(), cabinet->getPositionY());
            } else if (LampPanelInfo *panel = item->lampPanelInfo()) {
                itemRect = QRect(int(panel->lampPanelX()), int(panel->lampPanelY()), int(panel->lampPanelWidth()),
                                 int(panel->lampPanelHeight()));
                shift = QPoint(50, 50);
            }
            for (int k = 0; k < 4; ++k) {
                if (flags[k])
                    continue;
                for (const ScanBoardSelectedAreaInfo *area : indexes[k]->areasOf(cabinet)) {
                    if (area->SelectedRectInSB.isEmpty())
                        continue;
                    if (itemRect.intersects(area->SelectedRectInSB.first().translated(shift))) {
                        flags[k] = true;
                        break;
                    }
                }
            }
        }
        const bool s = flags[0], a = flags[1], os = flags[2], oa = flags[3];
        qCDebug(lcMultiBatchView) << "isSampleInsert............" << s;
        qCDebug(lcMultiBatchView) << "isApplyInsert............" << a;
        qCDebug(lcMultiBatchView) << "isotherSampleInsert............" << os;
        qCDebug(lcMultiBatchView) << "isOtherApplyInsert............" << oa;
        if (!s && !a && !os && !oa) {
            setAddToApplyEnable(true, cabinetScene);
            setAddToSampleEnable(!m_isStartAdjust, cabinetScene);
            setRemoveFromSampleEnable(false, cabinetScene);
            setRemoveFromApplyEnable(false, cabinetScene);
        } else {
            setAddToApplyEnable(false, cabinetScene);
            setAddToSampleEnable(false, cabinetScene);
            if (os && !s)
                setRemoveFromSampleEnable(false, cabinetScene);
            if (oa && !a)
                setRemoveFromApplyEnable(false, cabinetScene);
            if (s)
                setRemoveFromSampleEnable(!m_isStartAdjust, cabinetScene);
            if (a)
                setRemoveFromApplyEnable(true, cabinetScene);
        }
    }
    if (m_opreType == OpreType_FromFile) {
        m_addToSampleBtn->setEnabled(false);
        m_removeSampleBtn->setEnabled(false);
        for (MultiBatchGraphicsScene *scene : {m_cabinetScene, m_lampScene}) {
            scene->setAddToSampleAreaActionIsEnable(false);
            scene->setRemoveSampleAreaActionIsEnable(false);
        }
    }
    QList<QRect> rects;
    for (MultiBatchGraphicsItem *item : selected) {
        CabinetInfo *cabinet = item->cabinetInfo();
        if (!cabinet)
            continue;
        const QPoint p = BatchAdjustScreen::getCabPoint(cabinet);
        if (m_isCabinetMode) {
            const int x = int(cabinet->getPosX() - p.x() - cabinet->getOffsetX() - cabinet->getScreenOffsetX());
            const int y = int(cabinet->getPosY() - p.y() - cabinet->getOffsetY() - cabinet->getScreenOffsetY());
            rects << QRect(x, y, int(cabinet->getWidth()), int(cabinet->getHeight()));
        } else if (LampPanelInfo *panel = item->lampPanelInfo()) {
            const int x = int(panel->lampPanelX()) + cabinet->getPositionX() - p.x() - cabinet->getOffsetX()
                - cabinet->getScreenOffsetX() - 50;
            const int y = int(panel->lampPanelY()) + cabinet->getPositionY() - p.y() - cabinet->getOffsetY()
                - cabinet->getScreenOffsetY() - 50;
            rects << QRect(x, y, int(panel->lampPanelWidth()), int(panel->lampPanelHeight()));
        }
    }
    emit signal_selectArea(rects);
}

// Area queries

QList<ScanBoardSelectedAreaInfo *>
MultiBatchViewContentWidget::currentCabibetAreaInfo(CabinetInfo *cabinet,
                                                    const QList<ScanBoardSelectedAreaInfo *> &areas) const
{
    QList<ScanBoardSelectedAreaInfo *> result;
    for (ScanBoardSelectedAreaInfo *area : areas)
        if (MultiBatchViews::areaOnCabinetCard(area, cabinet))
            result << area;
    return result;
}

QList<ScanBoardSelectedAreaInfo *>
MultiBatchViewContentWidget::getCurrentScreenAreaInfo(const QList<ScanBoardSelectedAreaInfo *> &areas) const
{
    QList<ScanBoardSelectedAreaInfo *> result;
    for (ScanBoardSelectedAreaInfo *area : areas)
        if (area && area->ScanBoardInfo && area->ScanBoardInfo->ScreenName == m_screenName)
            result << area;
    return result;
}

QList<QRect> MultiBatchViewContentWidget::getCurrentCabinetSampleRect(const QList<ScanBoardSelectedAreaInfo *> &areas,
                                                                      bool appliedOnly) const
{
    QList<QRect> result;
    for (const ScanBoardSelectedAreaInfo *area : areas) {
        if (!area || area->SelectedRectInSB.isEmpty() || !area->ScanBoardInfo)
            continue;
        if (appliedOnly && !area->IsAdjusted)
            continue;
        const QRect r = area->SelectedRectInSB.first();
        if (r.width() >= int(area->ScanBoardInfo->Width) && r.height() >= int(area->ScanBoardInfo->Height))
            result << QRect(QPoint(0, 0), r.size());
        else
            result << r;
    }
    return result;
}

void MultiBatchViewContentWidget::judgeItemIsAdd(CabinetInfo *cabinet, bool &isAdd,
                                                 const QList<ScanBoardSelectedAreaInfo *> &areas) const
{
    for (const ScanBoardSelectedAreaInfo *area : areas)
        if (MultiBatchViews::areaOnCabinetCard(area, cabinet)) {
            isAdd = true;
            return;
        }
}
