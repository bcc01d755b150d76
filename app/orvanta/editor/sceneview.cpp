/*
 * Runs one screen's editing canvas: a tool bar above a zoomable graphics view that shows a
 * ScreenScene, with a label for the scale laid over it. Buttons, shortcuts and scene signals end
 * in the same handlers, which act on the scene or send signals outward, and updateActions then
 * decides what is enabled. Zooming keeps three things in step, the level, the scale derived from
 * it and the view's transform, and a step of 0 just reapplies them. An automatic fit stays pending
 * from fitWhenShown until the user zooms, scrolls or clicks on the canvas. Construction is
 * ordered: tool bar, view and label, scene, then signals, as each relies on those before it.
 */
#include "sceneview.h"

#include "cabinetcontrol.h"
#include "devicecontrol.h"
#include "screenscene.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "readfiletostring.h"
#include "uifont.h"

#include <QAction>
#include <QFocusEvent>
#include <QGestureEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPinchGesture>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QUndoGroup>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace {

// Indexed by OperateDeviceItemStatus, as is kOperateTips: the entries must stay in the order
// offset, rotate, close, with OperateOffset as 0 and OperateClose as 2. applyOperateLook checks
// that range before it reads either array.
const char *const kOperateStyles[3] = {
    "QToolButton{border-image:url(:/Resource/Image/viewToolBar/btn_offset_normalDouble.png);}"
    "QToolButton:hover{border-image:url(:/Resource/Image/viewToolBar/btn_offset_hoverDouble.png);}"
    "QToolButton:pressed{border-image:url(:/Resource/Image/viewToolBar/btn_offset_pressedDouble.png);}"
    "QToolButton:disabled{border-image:url(:/Resource/Image/viewToolBar/btn_offset_disableDouble.png);}",
    "QToolButton{border-image:url(:/Resource/Image/viewToolBar/btn_rotation__normalDouble.png);}"
    "QToolButton:hover{border-image:url(:/Resource/Image/viewToolBar/btn_rotation_hoverDouble.png);}"
    "QToolButton:pressed{border-image:url(:/Resource/Image/viewToolBar/btn_rotation_pressedDouble.png);}"
    "QToolButton:disabled{border-image:url(:/Resource/Image/viewToolBar/btn_rotation__disableDouble.png);}",
    "QToolButton{border-image:url(:/Resource/Image/viewToolBar/btn_close_normalDouble.png);}"
    "QToolButton:hover{border-image:url(:/Resource/Image/viewToolBar/btn_close_hoverDouble.png);}"
    "QToolButton:pressed{border-image:url(:/Resource/Image/viewToolBar/btn_close_pressedDouble.png);}"
    "QToolButton:disabled{border-image:url(:/Resource/Image/viewToolBar/btn_close_disableDouble.png);}",
};

// Kept as untranslated source text and passed through tr() at each use, so that a language change
// can look them up again. The context named here has to be the class whose tr() reads them.
const char *const kOperateTips[3] = {QT_TRANSLATE_NOOP("SceneView", "偏移"), QT_TRANSLATE_NOOP("SceneView", "旋转"),
                                     QT_TRANSLATE_NOOP("SceneView", "退出")};

} // namespace

// The owner is a plain back pointer for sending zoom and focus requests to. No parent is given
// here; the view becomes a child widget when the layouts in construct are joined.
GraphicsView::GraphicsView(SceneView *owner)
    : m_owner(owner)
{
}

// A lost focus ends here and is passed on to the owner, while a pinch zooms and then still goes to
// the base class with all other events.
bool GraphicsView::event(QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        m_owner->clearFocus();
        return true;
    }
    if (event->type() == QEvent::Gesture) {
        auto *gestures = static_cast<QGestureEvent *>(event);
        // gesture() returns null when the event carries no pinch, and the cast keeps that null, so
        // other gestures drop through.
        if (auto *pinch = static_cast<QPinchGesture *>(gestures->gesture(Qt::PinchGesture))) {
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) {
                m_owner->cancelPendingFit();
                // Only the direction of the pinch counts: a factor of 1.02 and one of 1.5 both
                // give a single step of 2, and the speed comes from how many changes arrive.
                if (pinch->scaleFactor() >= 1)
                    m_owner->zoomIn(2);
                else
                    m_owner->zoomOut(2);
            }
        }
    }
    return QGraphicsView::event(event);
}

void GraphicsView::wheelEvent(QWheelEvent *event)
{
    // Without Control the wheel scrolls as in any graphics view; with it, each wheel event is one
    // zoom step.
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    if (event->angleDelta().y() > 0)
        m_owner->zoomIn(2);
    else
        m_owner->zoomOut(2);
    // Accepting the event keeps it from going up to a parent widget, which could scroll as well.
    event->accept();
    m_owner->setInitialFlag(false);
    m_owner->cancelPendingFit();
}

// Asks for the cabinets to be fitted into the canvas as soon as it can be seen. If the viewport is
// still hidden, only the request is kept, and the Show event caught in eventFilter starts the fit.
void SceneView::fitWhenShown()
{
    m_fitPending = true;
    if (m_view->viewport()->isVisible())
        fitLater();
}

void SceneView::fitLater()
{
    // Once the caller has put the cabinets in and the layout has settled.
    if (m_fitScheduled)
        return;
    // Several requests in one pass of the event loop, such as a Show followed by a Resize, share
    // this one timer shot. The flag is dropped first thing in the callback, so that a later
    // request can schedule again.
    m_fitScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_fitScheduled = false;
        // The conditions are tested again when the timer fires, since the user may have clicked or
        // the canvas been hidden in between. The request is not cleared after the fit, so a later
        // resize fits again until the user takes over.
        if (m_fitPending && m_view->viewport()->isVisible() && !calculateItemsRect().isEmpty())
            zoomTofit();
    });
}

bool SceneView::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the canvas starts the user's work where the view is.
    if (watched == m_view->viewport() && event->type() == QEvent::MouseButtonPress)
        m_fitPending = false;
    // This test comes after the mouse press has cleared the request, and the event is always
    // handed on to the base class, so watching the viewport takes nothing from the canvas.
    if (watched == m_view->viewport() && m_fitPending
        && (event->type() == QEvent::Show || event->type() == QEvent::Resize)) {
        fitLater();
    }
    return QFrame::eventFilter(watched, event);
}

SceneView::SceneView(unsigned char sceneIndex, const QString &sceneFilePath, bool flag, QWidget *parent)
    : QFrame(parent)
{
    construct(sceneIndex, sceneFilePath, flag, nullptr);
}

// Builds the screen from content already in memory. Its address is passed to construct just to
// choose the matching ScreenScene constructor; the view itself keeps no pointer to it.
SceneView::SceneView(unsigned char sceneIndex, SceneFile::Content &content, QWidget *parent)
    : QFrame(parent)
{
    construct(sceneIndex, QString(), false, &content);
}

// Shared by both constructors. With content given, the path and the flag are not used; without it,
// the scene is built from the path and the flag.
void SceneView::construct(unsigned char sceneIndex, const QString &sceneFilePath, bool flag,
                          SceneFile::Content *content)
{
    setObjectName(QStringLiteral("SceneView"));
    m_styleSheet = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    m_undoGroup = new QUndoGroup(this);
    m_toolBarFrame = new QFrame(this);
    m_toolBarFrame->setFrameShape(QFrame::NoFrame);
    m_toolBarFrame->setFixedHeight(30);
    m_toolBarFrame->setObjectName(QStringLiteral("ViewToolBarFrame"));
    // The buttons must exist before connectEvents runs, because that sets the undo and redo
    // buttons at once through canUndoSlot and canRedoSlot.
    createToolBarFrame();

    m_view = new GraphicsView(this);
    m_view->setObjectName(QStringLiteral("GraphicsView"));
    m_scaleLabel = new QLabel;
    setLabelStyle();
    setLabeltext();
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setDragMode(QGraphicsView::NoDrag);
    m_view->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    m_view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    // Without this grab the view gets no gesture events, and the pinch branch in
    // GraphicsView::event is never reached.
    m_view->grabGesture(Qt::PinchGesture);

    m_scene = content ? new ScreenScene(sceneIndex, *content) : new ScreenScene(sceneIndex, sceneFilePath, flag);
    // The canvas is a fixed square of 30000 by 30000. calculateItemsRect limits its result to the
    // same 30000 and setViewMode turns about its middle, 15000, so these numbers have to change
    // together.
    m_scene->setSceneRect(0, 0, 30000, 30000);
    m_view->setScene(m_scene);
    // The canvas gives hover itself: it needs every move, buttons or not.
    m_view->viewport()->setMouseTracking(true);
    m_view->viewport()->installEventFilter(this);
    // The user's own scrolling keeps the view where he put it.
    for (QScrollBar *bar : {m_view->horizontalScrollBar(), m_view->verticalScrollBar()})
        connect(bar, &QAbstractSlider::actionTriggered, this, [this] { m_fitPending = false; });
    // Needs both the scene and the tool buttons, so it comes after the two have been made.
    connectEvents();

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_view, 0, 0);
    // The label shares the view's grid cell and is added after it, so it floats over the top left
    // corner of the canvas instead of taking space from it.
    grid->addWidget(m_scaleLabel, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_toolBarFrame);
    layout->addLayout(grid);

    m_zoomInTimer = new QTimer(this);
    m_zoomOutTimer = new QTimer(this);
    connect(m_zoomInTimer, &QTimer::timeout, this, &SceneView::zoomInClicked);
    connect(m_zoomOutTimer, &QTimer::timeout, this, &SceneView::zoomOutClicked);
    // Holding the button repeats the step every 100 ms, and the clicked signal adds one more on
    // release. A quick click gives one step, while a hold of 250 ms gives two from the timer and
    // one from the click.
    connect(m_zoomInButton, &QToolButton::pressed, this, [this] { m_zoomInTimer->start(100); });
    connect(m_zoomInButton, &QToolButton::released, m_zoomInTimer, &QTimer::stop);
    connect(m_zoomOutButton, &QToolButton::pressed, this, [this] { m_zoomOutTimer->start(100); });
    connect(m_zoomOutButton, &QToolButton::released, m_zoomOutTimer, &QTimer::stop);
    setStyleSheet(m_styleSheet);
    // A new screen has nothing selected or copied yet: its tool bar says so
    // before the first selection change does.
    updateActions();
}

// The view lets go of the scene before the scene is deleted, so it never holds a dead pointer.
// Whichever scene was set last, by construct or by setViewScene, is owned and deleted here.
SceneView::~SceneView()
{
    m_view->setScene(nullptr);
    delete m_scene;
    m_scene = nullptr;
    delete m_scaleLabel;
    m_scaleLabel = nullptr;
    delete m_zoomInTimer;
    delete m_zoomOutTimer;
}

// Creates each button together with its action where a shortcut is wanted, and connects both to
// the same handler, so that key and click behave alike. Copy, paste and alignment are merely
// passed on as signals, for the receiver to carry out.
void SceneView::createToolBarFrame()
{
    auto makeButton = [this](const char *name, const char *tip) {
        auto *button = new QToolButton(m_toolBarFrame);
        button->setObjectName(QString::fromLatin1(name));
        button->setFixedSize(20, 20);
        // The tips are marked with QT_TR_NOOP at the call and translated here. A null tip leaves
        // the text empty, as for the 1:1 button, whose tip reads the same in every language.
        button->setToolTip(tip ? tr(tip) : QString());
        return button;
    };
    // Plain actions: the group's own would undo once more beside Undo().
    m_undoAction = new QAction(this);
    m_redoAction = new QAction(this);
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_redoAction->setShortcut(QKeySequence::Redo);
    m_copyAction = new QAction(this);
    m_copyAction->setShortcut(QKeySequence::Copy);
    m_pasteAction = new QAction(this);
    m_pasteAction->setShortcut(QKeySequence::Paste);
    m_selectAllAction = new QAction(this);
    m_selectAllAction->setShortcut(QKeySequence::SelectAll);
    m_deleteAction = new QAction(this);
    m_zoomInAction = new QAction(this);
    m_zoomInAction->setShortcut(QKeySequence::ZoomIn);
    m_zoomOutAction = new QAction(this);
    m_zoomOutAction->setShortcut(QKeySequence::ZoomOut);
    for (QAction *action : {m_undoAction, m_redoAction, m_copyAction, m_pasteAction, m_selectAllAction,
                            m_zoomInAction, m_zoomOutAction}) {
        // The shortcuts work only while the focus is in this view or one of its children, so two
        // open screens do not compete for the same keys. The action must also be added to the
        // widget, or its shortcut would have no place to act.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }

    m_undoButton = makeButton("UndoToolButton", QT_TR_NOOP("撤销"));
    m_redoButton = makeButton("RedoToolButton", QT_TR_NOOP("重做"));
    m_zoomInButton = makeButton("ZoominToolButton", QT_TR_NOOP("放大"));
    m_zoomOutButton = makeButton("ZoomoutToolButton", QT_TR_NOOP("缩小"));
    m_fitButton = makeButton("ZoomTofitToolButton", QT_TR_NOOP("自适应"));
    m_restoreButton = makeButton("RestoreToolButton", nullptr);
    m_restoreButton->setToolTip(QStringLiteral("1:1"));
    m_copyButton = makeButton("CopyToolButton", QT_TR_NOOP("复制"));
    m_pasteButton = makeButton("PasteToolButton", QT_TR_NOOP("粘贴"));
    m_selectAllButton = makeButton("SelecteAllToolButton", QT_TR_NOOP("全选"));
    m_deleteButton = makeButton("DeleteToolButton", QT_TR_NOOP("删除"));
    m_setGroupButton = makeButton("SetGroupToolButton", QT_TR_NOOP("组合"));
    m_unGroupButton = makeButton("UnGroupToolButton", QT_TR_NOOP("解组"));
    m_alignmentButton = makeButton("AlignmentToolButton", QT_TR_NOOP("对齐"));
    m_operateButton = new QToolButton(m_toolBarFrame);
    m_operateButton->setFixedSize(20, 20);
    // Sets only the look of the button. It is given no object name, so toolButton() cannot find it
    // by one.
    applyOperateLook(OperateOffset);

    connect(m_undoButton, &QToolButton::clicked, this, [this] { Undo(); updateActions(); });
    connect(m_undoAction, &QAction::triggered, this, [this] { Undo(); updateActions(); });
    connect(m_redoButton, &QToolButton::clicked, this, [this] { Redo(); updateActions(); });
    connect(m_redoAction, &QAction::triggered, this, [this] { Redo(); updateActions(); });
    connect(m_zoomInButton, &QToolButton::clicked, this, &SceneView::zoomInClicked);
    connect(m_zoomInAction, &QAction::triggered, this, &SceneView::zoomInClicked);
    connect(m_zoomOutButton, &QToolButton::clicked, this, &SceneView::zoomOutClicked);
    connect(m_zoomOutAction, &QAction::triggered, this, &SceneView::zoomOutClicked);
    connect(m_fitButton, &QToolButton::clicked, this, &SceneView::fitClicked);
    connect(m_restoreButton, &QToolButton::clicked, this, &SceneView::restoreView);
    connect(m_copyButton, &QToolButton::clicked, this, &SceneView::signal_copyToolButtonClicked);
    connect(m_copyAction, &QAction::triggered, this, &SceneView::signal_copyToolButtonClicked);
    connect(m_pasteButton, &QToolButton::clicked, this, &SceneView::signal_pasteToolButtonClicked);
    connect(m_pasteAction, &QAction::triggered, this, &SceneView::signal_pasteToolButtonClicked);
    connect(m_selectAllButton, &QToolButton::clicked, this, &SceneView::selectAllClicked);
    connect(m_selectAllAction, &QAction::triggered, this, &SceneView::selectAllClicked);
    auto deleteNow = [this] {
        deleteSomethings();
        updateActions();
    };
    connect(m_deleteButton, &QToolButton::clicked, this, deleteNow);
    connect(m_deleteAction, &QAction::triggered, this, deleteNow);
    connect(m_setGroupButton, &QToolButton::clicked, this, [this] { setGroup(); updateActions(); });
    connect(m_unGroupButton, &QToolButton::clicked, this, [this] { unGroup(); updateActions(); });
    connect(m_alignmentButton, &QToolButton::clicked, this, &SceneView::signal_alignmentToolButtonClicked);
    connect(m_operateButton, &QToolButton::clicked, this, &SceneView::slot_operateSceneBtnClicked);

    auto *layout = new QHBoxLayout(m_toolBarFrame);
    layout->setSpacing(10);
    layout->setContentsMargins(20, 0, 0, 0);
    for (QToolButton *button : {m_undoButton, m_redoButton, m_zoomInButton, m_zoomOutButton, m_fitButton,
                                m_restoreButton, m_copyButton, m_pasteButton, m_selectAllButton, m_deleteButton,
                                m_setGroupButton, m_unGroupButton, m_alignmentButton, m_operateButton})
        layout->addWidget(button);
    layout->addStretch();
}

// Returns null when no button on the tool bar has this name, so the caller has to test the result.
QToolButton *SceneView::toolButton(const QString &objectName) const
{
    return m_toolBarFrame->findChild<QToolButton *>(objectName);
}

// The path for the button, the shortcut, the repeat timer and the scene's own zoom action. It
// drops a pending fit, which would otherwise undo the user's zoom at the next resize, and
// refreshes the buttons because the level may have reached its limit.
void SceneView::zoomInClicked()
{
    m_fitPending = false;
    zoomIn(2);
    updateActions();
}

void SceneView::zoomOutClicked()
{
    m_fitPending = false;
    zoomOut(2);
    updateActions();
}

void SceneView::selectAllClicked()
{
    m_scene->selectAll();
    // Set after selectAll(), not before: a change of selection runs sceneSelectedChangedEvent,
    // which clears this flag.
    m_isSelectAll = true;
    updateActions();
}

// A fit the user asks for may enlarge beyond 1:1, so the initial flag goes first; zoomTofit would
// otherwise fall back to 0.6 for a small screen.
void SceneView::fitClicked()
{
    m_initialFlag = false;
    m_fitPending = false;
    zoomTofit();
}

// Connects the view with the current m_scene in both directions. It needs a scene that is not null
// and a finished tool bar.
void SceneView::connectEvents()
{
    connect(this, &SceneView::scaleChanged, m_scene, &ScreenScene::viewScaleChanged);
    connect(m_scene, &ScreenScene::restoreViewSignal, this, &SceneView::restoreView);
    connect(m_scene, &ScreenScene::enableViewSignal, this, &SceneView::setEnableView);
    connect(m_scene, &QGraphicsScene::selectionChanged, this, &SceneView::sceneSelectedChangedEvent);
    connect(m_scene, &ScreenScene::sendInfoVisableChanged, this, &SceneView::sceneShowInfoChanged);
    connect(m_scene, &ScreenScene::receiveInfoVisableChanged, this, &SceneView::sceneShowInfoChanged);
    connect(m_scene, &ScreenScene::netportInfoVisableChanged, this, &SceneView::sceneShowInfoChanged);
    connect(m_scene, &ScreenScene::signal_enterEditMode, this, &SceneView::slot_enterEditMode);
    connect(m_scene, &ScreenScene::signal_keySpaceOperate, this, &SceneView::slot_keySpaceOperate);
    connect(m_scene, &ScreenScene::signal_clearFocus, this, &SceneView::slot_clearFocus);
    connect(m_scene, &ScreenScene::changSceneMode, this, &SceneView::setSceneMode);
    connect(m_scene, &ScreenScene::addCabinetsSignal, this, &SceneView::sceneAddCabinet);
    connect(m_scene, &ScreenScene::showPropertySignal, this, &SceneView::showSceneProperty);
    connect(m_scene, &ScreenScene::paraUpdateCabinets, this, &SceneView::getCabinetsForUpdatingPara);
    connect(m_scene, &ScreenScene::updateStatusBarMessage, this, &SceneView::updateStatusBarMessage);
    connect(m_scene, &ScreenScene::signal_cabinetPaste, this, &SceneView::slot_cabinetPaste);
    connect(m_scene, &ScreenScene::signal_actionSelectALLTriggered, this, &SceneView::selectAllClicked);
    connect(m_scene, &ScreenScene::signal_actionFitInTriggered, this, &SceneView::fitClicked);
    connect(m_scene, &ScreenScene::signal_actionZoomInTriggered, this, &SceneView::zoomInClicked);
    connect(m_scene, &ScreenScene::signal_actionZoomOutTriggered, this, &SceneView::zoomOutClicked);
    connect(m_scene->undoStack(), &QUndoStack::canUndoChanged, this, &SceneView::canUndoSlot);
    connect(m_scene->undoStack(), &QUndoStack::canRedoChanged, this, &SceneView::canRedoSlot);
    connect(m_scene, &ScreenScene::signal_editModeChanged, this, &SceneView::slot_enterEditOperateSceneBtnState);
    connect(m_scene, &ScreenScene::signal_deviceSelectChanged, this, &SceneView::slot_devChangeOperateSceneBtnState);
    connect(this, &SceneView::signal_operateSceneBtnClicked, m_scene, &ScreenScene::slot_currDeviceModeChanged);
    // The group takes each stack once, even when the same scene is connected again.
    if (!m_undoGroup->stacks().contains(m_scene->undoStack()))
        m_undoGroup->addStack(m_scene->undoStack());
    // The buttons start where the scene's history is: a screen made from a
    // file has no step to undo, and the stack says nothing until its first.
    canUndoSlot(m_scene->undoStack()->canUndo());
    canRedoSlot(m_scene->undoStack()->canRedo());
}

// The old scene's signals to this view are cut before the new scene takes its place. The new one
// must not be null, as connectEvents uses it straight away, and from then on the destructor
// deletes it.
void SceneView::setViewScene(ScreenScene *scene)
{
    if (m_scene)
        disconnect(m_scene, nullptr, this, nullptr);
    m_scene = scene;
    m_view->setScene(scene);
    connectEvents();
}

// Replaces the whole transform rather than multiplying it, so repeated zooming adds up no rounding
// errors. The back view mirrors left and right through a negative x factor: a scale of 0.5 becomes
// -0.5 across and 0.5 down.
void SceneView::applyScale(double s)
{
    QTransform t;
    t.scale(m_viewMode == ViewBack ? -s : s, s);
    m_view->setTransform(t);
}

// The scale is e to the power of level / 50, so equal steps of the level change the size by equal
// ratios. A step of 0 skips the limit and reapplies the current level, which setViewMode uses
// after changing the side.
void SceneView::zoomIn(int step)
{
    // The limit is tested before the step is added, so a level of 80 still goes to 82. Counting up
    // from 1 in steps of 2, the last level reached is 81.
    if (step != 0 && m_zoomLevel > 80)
        return;
    m_zoomLevel += step;
    const double s = std::exp(m_zoomLevel / 50);
    applyScale(s);
    emit scaleChanged(s);
    m_scale = s;
    setLabeltext();
    // The info of the current device is placed by the view's scale, so it is worked out again once
    // the new transform is in.
    if (m_scene && m_scene->getCurrDeviceItem())
        m_scene->getCurrDeviceItem()->slot_recalculateInfoPos();
}

// Mirrors zoomIn downwards; restoreView and zoomTofit call it with 0 to apply a level they have
// set themselves.
void SceneView::zoomOut(int step)
{
    // Tested before the step, as in zoomIn: from 1 in steps of 2, the level goes down to -61 and
    // stops there. A fit can set a lower level, and zooming out from that is refused.
    if (step != 0 && m_zoomLevel < -60)
        return;
    m_zoomLevel -= step;
    const double s = std::exp(m_zoomLevel / 50);
    applyScale(s);
    emit scaleChanged(s);
    m_scale = s;
    setLabeltext();
    if (m_scene && m_scene->getCurrDeviceItem())
        m_scene->getCurrDeviceItem()->slot_recalculateInfoPos();
}

QString SceneView::scaleText() const
{
    // The fraction is cut off, not rounded: a scale of 0.456 reads 45%.
    const QString percent = QString::number(int(m_scale * 100)) + QStringLiteral("%");
    if (m_viewMode == ViewBack)
        return tr("背视图") + QStringLiteral("    ") + percent;
    return percent;
}

void SceneView::setLabelStyle()
{
    // The label lies over the canvas, so mouse events must pass through it or its corner could not
    // be clicked.
    m_scaleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_scaleLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_scaleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scaleLabel->setContentsMargins(16, 16, 0, 0);
    m_scaleLabel->setStyleSheet(QStringLiteral("QLabel{color: rgb(255, 255, 255); font: 12pt " UI_FONT_CSS_FAMILIES ";}"));
}

void SceneView::setLabeltext()
{
    // Level 1 stands for 1:1, so the scale is set to exactly 1 here and the label reads 100%
    // whatever the exponential gave.
    if (m_zoomLevel == 1)
        m_scale = 1;
    m_scaleLabel->setText(scaleText());
    // construct calls this once before there is a scene, hence the test. Later calls also hand the
    // scale to the scene, so the label and the scene agree.
    if (m_scene)
        m_scene->setScale(m_scale);
}

// Goes back to 1:1 and drops a pending fit. Level and scale are set by hand because the reset
// concerns only the transform.
void SceneView::restoreView()
{
    m_fitPending = false;
    m_view->resetTransform();
    m_zoomLevel = 1;
    m_scale = 1;
    emit scaleChanged(1.0);
    setLabeltext();
    // resetTransform() has also removed the mirroring of the back view; a step of 0 brings it back
    // through applyScale.
    zoomOut(0);
}

// Gives the area around all cabinets, with a margin and kept inside the canvas. An empty rectangle
// means no scene or no cabinets, which fitLater and zoomTofit both test for.
QRectF SceneView::calculateItemsRect() const
{
    if (!m_scene)
        return QRectF(0, 0, 0, 0);
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    const auto all = m_scene->items();
    for (QGraphicsItem *item : all) {
        if (item->type() != EditorItem::Cabinet)
            continue;
        const QPointF p = item->scenePos();
        const QRectF b = item->boundingRect();
        // A cabinet at (500, 400) with a bounding rectangle of (0, 0, 128, 256) ends at 628 across
        // and 656 down.
        const double right = p.x() + b.left() + b.width(), bottom = p.y() + b.top() + b.height();
        // The first cabinet sets all four limits. Starting from the zeros instead would stretch
        // the area to the canvas origin every time.
        if (!any) {
            minX = p.x();
            minY = p.y();
            maxX = right;
            maxY = bottom;
            any = true;
            continue;
        }
        minX = qMin(minX, p.x());
        minY = qMin(minY, p.y());
        maxX = qMax(maxX, right);
        maxY = qMax(maxY, bottom);
    }
    if (!any)
        return QRectF(0, 0, 0, 0);
    double left = qMax(0.0, minX - m_fitMargin), top = qMax(0.0, minY - m_fitMargin);
    double right = qMin(30000.0, maxX + m_fitMargin), bottom = qMin(30000.0, maxY + m_fitMargin);
    // If either side is too long, both are set to the largest extent, measured from the top left.
    // The fit then shows the beginning of a very large screen instead of shrinking all of it.
    if (right - left > m_maxFitExtent || bottom - top > m_maxFitExtent) {
        right = left + m_maxFitExtent;
        bottom = top + m_maxFitExtent;
    }
    return QRectF(left, top, right - left, bottom - top);
}

// Fits the cabinets into the viewport, then turns the resulting factor back into a zoom level, so
// that later zoom steps go on from there.
void SceneView::zoomTofit()
{
    const QRectF r = calculateItemsRect();
    m_view->fitInView(r, Qt::KeepAspectRatio);
    // The horizontal factor is negative in the back view, and the logarithm below needs a positive
    // number.
    const double m = std::abs(m_view->transform().m11());
    double d;
    // With no cabinets, or when an initial fit would enlarge, the scale is 0.6. A factor of 3 thus
    // gives 0.6 at first, but stays 3 once the initial flag is off. Otherwise 0.1 is the smallest
    // scale, which also keeps the logarithm away from zero.
    if ((r.width() == 0 && r.height() == 0) || (m_initialFlag && m > 1))
        d = double(0.6f);
    else
        d = qMax(m, 0.1);
    // The inverse of the formula in zoomIn: a scale of 3 gives a level of about 55, and 0.1 gives
    // about -115, well below the -60 at which zoomOut stops.
    m_zoomLevel = 50 * std::log(d);
    m_scale = std::exp(m_zoomLevel / 50);
    zoomOut(0);
    emit scaleChanged(m_scale);
    if (m_scene && m_scene->getCurrDeviceItem())
        m_scene->getCurrDeviceItem()->slot_recalculateInfoPos();
}

// Changes between the front and the mirrored back view while keeping the zoom level, and records
// the side for the whole application as well as for this view.
void SceneView::setViewMode(ViewMode mode)
{
    if (mode == ViewBack) {
        QTransform t;
        // Turns about the vertical line through the middle of the canvas, so x = 10000 lands at
        // 20000.
        t.translate(15000, 15000);
        t.rotate(180, Qt::YAxis);
        t.translate(-15000, -15000);
        m_view->setTransform(t);
    } else {
        m_view->resetTransform();
    }
    // Must be stored before zoomIn(0), which rebuilds the transform from this mode and the zoom
    // level in place of the one set above, and also renews the label text.
    m_viewMode = mode;
    zoomIn(0);
    m_scene->setViewToFront(mode == ViewFront);
    theApp::m_appViewMode = mode;
    emit updateMainAction();
    if (m_scene->getCurrDeviceItem())
        m_scene->getCurrDeviceItem()->slot_recalculateInfoPos();
}

bool SceneView::isLockedView() const
{
    return m_scene && m_scene->isLockedMode();
}

// Sets the mode in the scene and then the cursor, the drag behaviour and the scene's controls to
// suit it. It also answers the scene's changSceneMode signal, so changes begun on the canvas take
// the same path.
void SceneView::setSceneMode(SceneMode mode)
{
    m_scene->setMode(mode);
    switch (mode) {
    case SceneModeLocked:
        m_view->setCursor(Qt::BusyCursor);
        m_view->setDragMode(QGraphicsView::ScrollHandDrag);
        m_scene->setopControlVisible(false);
        break;
    case SceneModeAddCabinets:
        m_view->setCursor(Qt::ArrowCursor);
        m_view->setDragMode(QGraphicsView::NoDrag);
        m_scene->showOpacityCtrlWhileAddCabinetsNonManual(m_addCabinetsNonManual);
        if (!m_addCabinetsNonManual)
            m_scene->setopControlVisible(true);
        // The flag counts for one entry into this mode only: it is read by the two steps above and
        // then cleared, so the next entry is a manual one unless it is set again.
        m_addCabinetsNonManual = false;
        m_scene->setAddCabinetsMode(true);
        break;
    case SceneModeAddLine:
    case SceneModeRotate:
        m_view->setCursor(Qt::ArrowCursor);
        m_view->setDragMode(QGraphicsView::NoDrag);
        break;
    case SceneModeNormal:
        m_view->setCursor(Qt::ArrowCursor);
        // Only in this mode does dragging on empty canvas draw a selection band; in the locked
        // mode it scrolls.
        m_view->setDragMode(QGraphicsView::RubberBandDrag);
        m_scene->setopControlVisible(false);
        m_scene->setAddCabinetsMode(false);
        emit cancelAddCabinetMode();
        break;
    }
    emit updateMainAction();
}

// Despite the method's name, true locks the screen and false releases it.
void SceneView::setEnableView(bool locked)
{
    if (locked) {
        m_view->setDragMode(QGraphicsView::ScrollHandDrag);
        setSceneMode(SceneModeLocked);
        m_scene->setopControlVisible(false);
    } else {
        m_view->setCursor(Qt::ArrowCursor);
        m_view->setDragMode(QGraphicsView::RubberBandDrag);
        m_scene->setopControlVisible(false);
        m_scene->setAddCabinetsMode(false);
        m_scene->setMode(SceneModeNormal);
    }
    emit updateMainAction();
}

// The argument is not used. Line drawing is stopped before the step is taken, and the two notices
// at the end go out even when there was nothing to undo.
void SceneView::Undo(int)
{
    m_scene->StopAddLineMode();
    if (m_scene->undoStack()->canUndo()) {
        m_scene->undoStack()->undo();
        m_scene->update();
        // The property panel shows the selection as the step left it, as
        // after Ctrl+Z, whose Control release tells the scene.
        m_scene->sceneHasChanged();
    }
    m_scene->screenDataChanged();
    emit updateMainAction();
}

void SceneView::Redo(int)
{
    m_scene->StopAddLineMode();
    if (m_scene->undoStack()->canRedo()) {
        m_scene->undoStack()->redo();
        m_scene->update();
        // The property panel shows the selection as the step left it, as
        // after Ctrl+Y, whose Control release tells the scene.
        m_scene->sceneHasChanged();
    }
    m_scene->screenDataChanged();
    emit updateMainAction();
}

void SceneView::canUndoSlot(bool can)
{
    // Remembered because updateActions sets the button and the action again from this value,
    // without asking the stack.
    m_canUndo = can;
    // Steps pushed from outside the view (a wiring from the edit page) are
    // undoable from its tool bar at once.
    m_undoButton->setEnabled(can);
    m_undoAction->setEnabled(can);
    emit updateMainAction();
}

void SceneView::canRedoSlot(bool can)
{
    m_canRedo = can;
    m_redoButton->setEnabled(can);
    m_redoAction->setEnabled(can);
    emit updateMainAction();
}

// Works out afresh what the tool bar offers, from the zoom level, the selection, the copied items
// and the lock. It changes no cabinets, so it can be called after any step.
void SceneView::updateActions()
{
    if (!m_scene)
        return;
    // Only a stack that belongs to the group can be made its active one, so membership is tested
    // first.
    if (m_undoGroup->stacks().contains(m_scene->undoStack()))
        m_undoGroup->setActiveStack(m_scene->undoStack());
    m_undoButton->setEnabled(m_canUndo);
    m_undoAction->setEnabled(m_canUndo);
    m_redoButton->setEnabled(m_canRedo);
    m_redoAction->setEnabled(m_canRedo);
    m_zoomInButton->setEnabled(canZoomIn());
    m_zoomInAction->setEnabled(canZoomIn());
    m_scene->setZoomInBtnEnabled(canZoomIn());
    m_zoomOutButton->setEnabled(canZoomOut());
    m_zoomOutAction->setEnabled(canZoomOut());
    m_scene->setZoomOutBtnEnabled(canZoomOut());
    // A locked screen offers nothing that would change its cabinets.
    const bool editable = !m_scene->isLockedMode();
    // During a frame edit these three stay as slot_enterEditMode left them, disabled. Copying
    // needs only a selection, as it changes nothing, so it is offered on a locked screen too;
    // deleting and pasting are not.
    if (!m_isInEditMode) {
        const bool anySelected = m_scene->hasSelectedCabinet();
        m_copyButton->setEnabled(anySelected);
        m_copyAction->setEnabled(anySelected);
        m_deleteButton->setEnabled(anySelected && editable);
        m_deleteAction->setEnabled(anySelected && editable);
        const bool canPaste = !m_scene->getCopiedItems().isEmpty() && editable;
        m_pasteButton->setEnabled(canPaste);
        m_pasteAction->setEnabled(canPaste);
    }
    m_setGroupButton->setEnabled(editable && m_scene->canUseSetGroup());
    m_unGroupButton->setEnabled(editable && m_scene->canUseUnGroup());
    m_restoreButton->setEnabled(m_zoomLevel != 1);
}

QList<CabinetInfo *> SceneView::getSceneCabinets() const
{
    return m_scene->getAllCabinetsInCurrScreen();
}

// Looks for the control of a device by comparing the records, not their addresses, so another
// object that describes the same device finds it too. Returns the first match, or null for a null
// device or none found.
DeviceControl *SceneView::deviceControl(DeviceBaseInfo *device) const
{
    if (!device)
        return nullptr;
    for (DeviceControl *frame : m_scene->getDeviceList()) {
        if (*frame->getDeviceInfo() == *device)
            return frame;
    }
    return nullptr;
}

bool SceneView::sceneIsEmpty() const
{
    // Counts every item in the scene, not cabinets alone.
    return m_scene->items().isEmpty();
}

void SceneView::setCabinetsStates(bool online)
{
    m_scene->updateAllCabinetsStatus(online);
}

void SceneView::resetCabinets(unsigned char deviceIndex, const QString &portName)
{
    m_scene->resetCabinetsWhenDeviceRemoved(deviceIndex, portName);
}

void SceneView::setOperateSceneBtnIsEnabled(bool enabled)
{
    m_operateButton->setEnabled(enabled);
}

void SceneView::setOperateSceneBtnIsDisabled(bool disabled)
{
    m_operateButton->setDisabled(disabled);
}

void SceneView::getCabinetsForUpdatingPara(QList<CabinetInfo *> cabinets)
{
    emit updateCabinetsPara(cabinets);
}

void SceneView::showSceneProperty(QColor color, bool locked, int width, int height)
{
    emit sceneProperty(color, locked, width, height);
}

void SceneView::sceneAddCabinet()
{
    emit updateMainAction();
}

void SceneView::sceneShowInfoChanged(bool)
{
    emit updateMainAction();
}

void SceneView::slot_keySpaceOperate()
{
    emit updateMainAction();
}

void SceneView::slot_cabinetPaste()
{
    // Away from the limits the level ends where it began, for example 11, 13, 11, but scaleChanged
    // is sent twice, and the scene gets its scale again with the pasted cabinets in it.
    zoomIn(2);
    zoomOut(2);
    // The pasted cabinets are the selection: a paste on another screen, or
    // far from where the canvas is scrolled, would land out of sight.
    QRectF pasted;
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    for (QGraphicsItem *item : selected) {
        if (item->type() == EditorItem::Cabinet)
            pasted |= item->sceneBoundingRect();
    }
    // The rectangle stays null when no cabinet is selected, and the canvas is then left where it
    // is. Otherwise it scrolls just far enough, with a margin of 20 pixels.
    if (!pasted.isNull())
        m_view->ensureVisible(pasted, 20, 20);
}

void SceneView::slot_clearFocus()
{
    clearFocus();
}

void SceneView::slot_enterEditMode(DeviceControl *, bool entering)
{
    // Stored before updateActions is called below, which would otherwise skip copy, paste and
    // delete and leave them disabled.
    m_isInEditMode = entering;
    m_alignmentButton->setEnabled(!entering);
    if (!entering) {
        // Back to the cabinets: what is offered follows the selection and
        // the clipboard again, not merely the end of the frame edit.
        updateActions();
        return;
    }
    for (QAction *action : {m_copyAction, m_pasteAction, m_deleteAction})
        action->setEnabled(false);
    for (QToolButton *button : {m_copyButton, m_pasteButton, m_deleteButton})
        button->setEnabled(false);
}

void SceneView::applyOperateLook(OperateDeviceItemStatus status)
{
    // The arrays hold three entries, so any other status, such as the disabled one, must not get
    // past this line.
    if (status < OperateOffset || status > OperateClose)
        return;
    m_operateButton->setToolTip(tr(kOperateTips[status]));
    // A sheet set again is parsed and polished again: every choice of a
    // card tells the button its look, mostly the one it has.
    const QString sheet = QString::fromLatin1(kOperateStyles[status]);
    if (m_operateButton->styleSheet() != sheet)
        m_operateButton->setStyleSheet(sheet);
}

// Called when the scene's edit mode changes. A status outside the three looks enables the button
// but keeps the look and the remembered state.
void SceneView::slot_enterEditOperateSceneBtnState(OperateDeviceItemStatus status)
{
    m_operateButton->setEnabled(true);
    if (status >= OperateOffset && status <= OperateClose) {
        applyOperateLook(status);
        m_operateSceneBtnState = status;
    }
}

// Follows the choice of a device outside edit mode. While a frame is being edited it does nothing,
// so the button keeps its meaning of leaving the edit.
void SceneView::slot_devChangeOperateSceneBtnState(OperateDeviceItemStatus status)
{
    if (m_scene->isInEditMode())
        return;
    // The remembered state is left alone, so the tip can still be translated while the button is
    // disabled.
    if (status == OperateDisabled) {
        m_operateButton->setEnabled(false);
        return;
    }
    m_operateSceneBtnState = status;
    m_operateButton->setEnabled(true);
    if (status == OperateOffset || status == OperateRotate)
        applyOperateLook(status);
}

// Passes the remembered state to the scene through the signal. In edit mode the only thing a click
// can do is close, and any other state is ignored.
void SceneView::slot_operateSceneBtnClicked()
{
    if (m_scene->isInEditMode()) {
        if (m_operateSceneBtnState == OperateClose) {
            applyOperateLook(OperateClose);
            emit signal_operateSceneBtnClicked(OperateClose);
        }
        return;
    }
    applyOperateLook(m_operateSceneBtnState);
    emit signal_operateSceneBtnClicked(m_operateSceneBtnState);
}

void SceneView::ClearSelection()
{
    m_scene->clearSelection();
}

void SceneView::StopAddLineMode()
{
    m_scene->StopAddLineMode();
}

// Uses the same source texts as createToolBarFrame; a text changed in one place has to be changed
// in the other. The 1:1 button is left out, as its tip is not translated.
void SceneView::updateLanguage()
{
    m_undoButton->setToolTip(tr("撤销"));
    m_redoButton->setToolTip(tr("重做"));
    m_zoomInButton->setToolTip(tr("放大"));
    m_zoomOutButton->setToolTip(tr("缩小"));
    m_fitButton->setToolTip(tr("自适应"));
    m_copyButton->setToolTip(tr("复制"));
    m_pasteButton->setToolTip(tr("粘贴"));
    m_selectAllButton->setToolTip(tr("全选"));
    m_deleteButton->setToolTip(tr("删除"));
    m_setGroupButton->setToolTip(tr("组合"));
    m_unGroupButton->setToolTip(tr("解组"));
    m_alignmentButton->setToolTip(tr("对齐"));
    if (m_operateSceneBtnState >= OperateOffset && m_operateSceneBtnState <= OperateClose)
        m_operateButton->setToolTip(tr(kOperateTips[m_operateSceneBtnState]));
    // The label names the back view in words, so it has to be written again too.
    setLabeltext();
}

// Rebuilds the two lists of selected cabinets, item and info at matching positions. They are up to
// date when selectedChanged goes out, but not yet at updateMainAction.
void SceneView::sceneSelectedChangedEvent()
{
    emit updateMainAction();
    // Any change of selection ends the select-all state. After selecting all and releasing one
    // cabinet, a delete takes only what is still selected.
    m_isSelectAll = false;
    m_selectedCabinetItems.clear();
    m_selectedCabinetInfos.clear();
    const auto selected = m_scene->selectedItems();
    // Grown one append at a time, a big card's lists are copied several
    // times over.
    m_selectedCabinetItems.reserve(selected.size());
    m_selectedCabinetInfos.reserve(selected.size());
    for (QGraphicsItem *item : selected) {
        // Other kinds of items can be selected as well; the type test is what makes the cast below
        // valid.
        if (item->type() == EditorItem::Cabinet) {
            auto *cabinet = static_cast<CabinetControl *>(item);
            m_selectedCabinetItems.append(cabinet);
            m_selectedCabinetInfos.append(cabinet->cabinetInfo());
        }
    }
    emit selectedChanged(this, QList<DeviceBaseInfo *>(), m_selectedCabinetInfos);
}

// These setters pass the value straight to the current scene and keep no copy in the view, so a
// scene set later through setViewScene does not get it from here.
void SceneView::setShowGrid(bool show) { m_scene->showGrid(show); }
void SceneView::setSnapToGrid(bool snap) { m_scene->snapToGrid(snap); }
void SceneView::setSnapToCabinet(bool snap) { m_scene->snapToCabinet(snap); }
void SceneView::setMoveStep(int step) { m_scene->moveStep(step); }
void SceneView::setMoveWidth(int width) { m_scene->moveWidth(width); }
void SceneView::setMoveHeight(int height) { m_scene->moveHeight(height); }
void SceneView::setGridColor(const QColor &color) { m_scene->setGridColor(color); }
void SceneView::setShowCabinetSendInfo(bool show) { m_scene->showSendInfo(show); }
void SceneView::setShowCabinetReciveInfo(bool show) { m_scene->showReciveInfo(show); }
void SceneView::setShowCabinetPortInfo(bool show) { m_scene->showNetPortInfo(show); }
void SceneView::setShowOnlineState(bool show) { m_scene->showOnlineState(show); }
void SceneView::setAutoLined(bool autoLine) { m_scene->setAutoLine(autoLine); }

void SceneView::setCabinetPos(const QPointF &position)
{
    m_scene->setCabinetPos(position);
    m_scene->update();
}

void SceneView::setAddCabinetSize(const QSize &size, int count) { m_scene->setCabinetSize(size, count); }

void SceneView::setAddCabinetInfo(const QString &factory, const QString &name, float width, float height,
                                  float weight, int power, int voltage, float pointSpace, const QString &configPath)
{
    m_scene->setCabinetFactory(factory, name, width, height, weight, power, voltage, pointSpace, configPath);
}

void SceneView::setAddHavedCabinet(bool hasDevice, const StructCabinet &record)
{
    // The scene takes the two arguments in the opposite order.
    m_scene->setAddHavedCabinet(record, hasDevice);
}

void SceneView::setAddCabinetFlag(bool flag) { m_scene->setAddNormarCabinet(flag); }

void SceneView::setSelecteAll()
{
    // As in selectAllClicked, the flag comes after the selection, but the tool bar is not
    // refreshed here.
    m_scene->selectAll();
    m_isSelectAll = true;
}

void SceneView::deleteSomethings()
{
    // A locked screen keeps its cabinets, as against the Delete key.
    if (m_scene->isLockedMode())
        return;
    // The flag holds only while the selection has not changed since everything was selected.
    if (m_isSelectAll)
        m_scene->deleteAll();
    else
        m_scene->deleteSelected();
}

// The returned list is the scene's own set of copied items, the same one updateActions looks at to
// decide whether pasting is offered.
QList<QGraphicsItem *> SceneView::copyCabinets()
{
    m_scene->copyItems();
    return m_scene->getCopiedItems();
}

// The list passed in is not used: the scene pastes from its copied items.
void SceneView::pasteCabinets(const QList<QGraphicsItem *> &)
{
    if (!m_scene->isLockedMode())
        m_scene->pasteItems();
}

void SceneView::setGroup()
{
    // The lock is tested here as well as in updateActions, so a call that does not come from the
    // button also respects it; unGroup does the same.
    if (!m_scene->isLockedMode())
        m_scene->cabinetSetGroupAction();
}

void SceneView::unGroup()
{
    if (!m_scene->isLockedMode())
        m_scene->cabinetUnGroupAction();
}

void SceneView::deleteLine() { m_scene->cabinetDelLineAction(); }
void SceneView::revolveLine() { m_scene->invertedLine(); }

void SceneView::setConnectLineType(LineConnectType type)
{
    if (m_scene->isLockedMode()) {
        emit updateStatusBarMessage(tr("当前屏幕已禁止编辑，不能连线。"), false);
        return;
    }
    // In the mirrored back view the type is moved on by four within the eight: 1 becomes 5, and 6
    // becomes 2. Doing it twice gives the first type again, and negative types stay as they are.
    if (m_viewMode == ViewBack && type >= 0)
        type = LineConnectType((int(type) + 4) % 8);
    m_scene->addLineForCabinets(type, QList<QGraphicsItem *>());
    emit updateMainAction();
}
