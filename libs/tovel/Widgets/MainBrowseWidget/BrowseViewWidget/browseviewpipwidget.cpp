/*
 * Shows the main and the PIP window of an output as two rectangles on a scene and keeps them in
 * step with the output's parameter groups. slotCurrentDeviceChange chooses the output, refresh
 * copies its groups into the rectangles, and a drag goes back through slotFirstItemChange and
 * slotSecondItemChange. Changes made elsewhere arrive in slotViewParasChanged, which redraws and
 * records an undo step. Writes from here carry this widget as sender, so they are not taken for
 * foreign ones. slotSendHardWare sends the scaling and restores the kept copy if the send is
 * refused.
 */
#include "browseviewpipwidget.h"
#include "tovellog.h"

#include "browseviewpipbtnwidget.h"
#include "devicetreeadapter.h"
#include "paneresources.h"
#include "sourcescene.h"

#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "inputoutputparas.h"
#include "otherparas.h"
#include "toveldefs.h"

#include "capabilityproperty.h"
#include "custommessagebox.h"
#include "devicecapability.h"
#include "readfiletostring.h"
#include "uifont.h"

#include <QDebug>
#include <QPushButton>
#include <QScrollBar>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cmath>

namespace Tovel {

namespace {
// Smallest window in pixels. The same pair is the lower limit for the scene and the test for the
// preset layouts.
constexpr int kMinWidth = 128;
constexpr int kMinHeight = 64;

void placeItem(RectItem *item, const QRectF &rect)
{
    item->setPos(rect.topLeft());
    item->SetRectWidth(rect.width());
    item->SetRectHeight(rect.height());
}
} // namespace

BrowseViewPipWidget::BrowseViewPipWidget(QWidget *parent) : QFrame(parent) {}

// Builds scene, rectangles, view and toolbar, in that order, since the later parts are connected
// to the earlier ones.
BrowseViewPipWidget::BrowseViewPipWidget(QSize size, QWidget *parent) : QFrame(parent), m_size(size)
{
    initPaneResources();
    m_strGlobalStyle = readStyleSheet(QStringLiteral(":/resource/style/global_style.css"));
    m_dZoom = 1.0;
    setObjectName(QStringLiteral("BrowseViewPipWidget"));
    setStyleSheet(QStringLiteral("#BrowseViewPipWidget{background:rgb(91,96,106);border:none;font-family: " UI_FONT_CSS_FAMILIES ";}"));

    // Made without a parent, so the destructor has to delete it.
    m_pScene = new SourceScene(m_sceneSize.width(), m_sceneSize.height(), nullptr);
    const QPointF c = m_pScene->sceneRect().center();

    m_pMainRect = new RectItem(500, 400);
    // Half of 500 x 400 is taken off the centre, which centres the rectangle. The PIP one below
    // does the same with half of 300 x 200.
    m_pMainRect->setPos(c - QPointF(250, 200));
    m_pMainRect->setObjectName(tr("主屏幕"));
    m_pMainRect->SetSceneWidth(m_sceneSize.width());
    m_pMainRect->SetSceneHeight(m_sceneSize.height());
    m_pMainRect->SetItemColor(QColor(112, 168, 188), QColor(110, 165, 185));
    m_pMainRect->setSelected(false);
    m_pMainRect->SetTopfloor(false);
    // Below the 1 of the PIP rectangle, so the PIP window is drawn on top where they overlap.
    // refresh sets both values again.
    m_pMainRect->setZValue(0.5);
    m_pScene->addItem(m_pMainRect);
    connect(m_pMainRect, &RectItem::signalAddUndoCmd, m_pScene, &SourceScene::slotAddUndoStack);
    connect(m_pMainRect, &RectItem::itemPosChange, this, &BrowseViewPipWidget::slotFirstItemChange);

    m_pPipRect = new RectItem(300, 200);
    m_pPipRect->setPos(c - QPointF(150, 100));
    m_pPipRect->setObjectName(tr("副屏幕"));
    m_pPipRect->SetSceneWidth(m_sceneSize.width());
    m_pPipRect->SetSceneHeight(m_sceneSize.height());
    m_pPipRect->SetItemColor(QColor(117, 193, 166), QColor(115, 190, 165));
    m_pScene->addItem(m_pPipRect);
    m_pPipRect->setSelected(true);
    m_pPipRect->SetTopfloor(true);
    m_pPipRect->setZValue(1);
    connect(m_pPipRect, &RectItem::signalAddUndoCmd, m_pScene, &SourceScene::slotAddUndoStack);
    connect(m_pPipRect, &RectItem::itemPosChange, this, &BrowseViewPipWidget::slotSecondItemChange);

    m_pView = new BroseGraphicsView(this);
    m_pView->setScene(m_pScene);
    m_pView->setStyleSheet(QStringLiteral("background:rgb(91,96,106);border:none;font-family: " UI_FONT_CSS_FAMILIES ";"));

    m_pToolBar = new BrowseViewPipBtnWidget(m_barSize, this);
    m_pToolBar->setFixedHeight(30);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalUndo, this, &BrowseViewPipWidget::slotUndo);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalRedo, this, &BrowseViewPipWidget::slotRedo);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalZoomIn, this, &BrowseViewPipWidget::slotZoomIn);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalZoomOut, this, &BrowseViewPipWidget::slotZoomOut);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalExChangeViewData, this,
            &BrowseViewPipWidget::slotExChangeViewData);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalHorizontalLay, this, &BrowseViewPipWidget::slotHorizontalLay);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalVerticalLay, this, &BrowseViewPipWidget::slotVerticalLay);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalCenterLay, this, &BrowseViewPipWidget::slotCenterLay);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalLeftTopLay, this, &BrowseViewPipWidget::slotLeftTopLay);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalLeftBottomLay, this, &BrowseViewPipWidget::slotLeftBottomLay);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalRightTopLay, this, &BrowseViewPipWidget::slotRightTopLay);
    connect(m_pToolBar, &BrowseViewPipBtnWidget::signalRightBottomLay, this,
            &BrowseViewPipWidget::slotRightBottomLay);
    connect(this, &BrowseViewPipWidget::signalUpdateToolBtnsStatus, m_pToolBar,
            &BrowseViewPipBtnWidget::on_updateToolBar);

    // The view's own sheet has no selector and so reaches its children too; the scroll bars get
    // the global style set on them directly.
    m_pView->verticalScrollBar()->setStyleSheet(m_strGlobalStyle);
    m_pView->horizontalScrollBar()->setStyleSheet(m_strGlobalStyle);

    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    // Toolbar at index 0, view at index 1. slotCurrentDeviceChange counts on these two and treats
    // a third entry as its stretch.
    m_pLayout->addWidget(m_pToolBar);
    m_pLayout->addWidget(m_pView);
    setFocus(Qt::OtherFocusReason);
}

BrowseViewPipWidget::~BrowseViewPipWidget()
{
    if (m_pScene) {
        // items() returns a list of its own, so the scene can lose items during the loop.
        // removeItem hands ownership to the caller, hence the delete.
        const QList<QGraphicsItem *> items = m_pScene->items();
        for (QGraphicsItem *item : items) {
            m_pScene->removeItem(item);
            delete item;
        }
        m_pMainRect = nullptr;
        m_pPipRect = nullptr;
    }
    delete m_pView; // before its scene
    m_pView = nullptr;
    delete m_pScene;
    m_pScene = nullptr;
}

// Also false while the scaling mode locks the rectangles, even if the stack holds steps.
bool BrowseViewPipWidget::canUndo() const
{
    return m_pScene && m_pScene->undoStack()->canUndo() && m_bEditable;
}

bool BrowseViewPipWidget::canRedo() const
{
    return m_pScene && m_pScene->undoStack()->canRedo() && m_bEditable;
}

// Either group ends up in slotViewParasChanged, so a change in one redraws both rectangles. A null
// group is left unconnected.
void BrowseViewPipWidget::connectGroups(ScalingParas *scaling, PipParas *pip)
{
    // One connection per group: the previous groups' are dropped first.
    if (m_pConnectedScaling)
        disconnect(m_pConnectedScaling, &ScalingParas::sigPIPParasChanged, this,
                   &BrowseViewPipWidget::slotViewParasChanged);
    if (m_pConnectedPip)
        disconnect(m_pConnectedPip, &PipParas::sigPIPParasChanged, this, &BrowseViewPipWidget::slotViewParasChanged);
    m_pConnectedScaling = scaling;
    m_pConnectedPip = pip;
    if (scaling) {
        disconnect(scaling, &ScalingParas::sigPIPParasChanged, this, &BrowseViewPipWidget::slotViewParasChanged);
        connect(scaling, &ScalingParas::sigPIPParasChanged, this, &BrowseViewPipWidget::slotViewParasChanged);
    }
    if (pip) {
        disconnect(pip, &PipParas::sigPIPParasChanged, this, &BrowseViewPipWidget::slotViewParasChanged);
        connect(pip, &PipParas::sigPIPParasChanged, this, &BrowseViewPipWidget::slotViewParasChanged);
    }
}

// Switches the canvas to the selected device. Without parameters it hides the view, disables the
// widget and forgets the output. Otherwise a changed output renews the toolbar flags, the
// connections and the undo history before the rectangles are redrawn.
void BrowseViewPipWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase *selection)
{
    DeviceSendCardParas *paras = selection ? selection->m_pDeviceSendCardParas : nullptr;
    if (!paras) {
        m_pView->hide();
        // With the view hidden, a stretch keeps the toolbar at the top. The count stops a second
        // empty selection from adding another; the way back removes it at index 2.
        if (m_pLayout->count() == 2)
            m_pLayout->addStretch();
        setEnabled(false);
        m_pOutput = nullptr;
        // Cleared as well, so that selecting the same device again counts as a change and connects
        // its groups anew.
        m_pPrevOutput = nullptr;
        m_pInfo = nullptr;
        return;
    }
    setEnabled(true);
    m_pView->show();
    if (m_pLayout->count() == 3)
        delete m_pLayout->takeAt(2);
    m_pOutput = paras->m_pOutputParas;
    m_pInfo = paras->m_pInfoParas;
    if (m_pOutput != m_pPrevOutput) {
        // Without a capability the method ends before m_pPrevOutput is updated, so the next
        // selection of this output runs the set-up again.
        DeviceCapability *capability = paras->m_pCapability;
        if (!capability)
            return;
        emit signalSetIsHidePipTab(false);
        if (capability->DeviceType == 1) {
            emit signalSetIsHidePipTab(false);
            if (capability->m_videoProcessProperty) {
                m_bLayoutAllowed = capability->m_videoProcessProperty->ABLayout;
                m_bSwapAllowed = capability->m_videoProcessProperty->ABSwap;
                emit signalUpdateToolBtnsStatus(this);
            }
        } else {
            emit signalSetIsHidePipTab(true);
        }
        // The groups to listen to are those being edited, which offline belong to the offline
        // device and not to the selection.
        outputParas *edited = editedOutput();
        connectGroups(edited ? edited->getScalingParas() : nullptr, edited ? edited->getPipParas() : nullptr);
        // No step may write one device's windows into another's.
        m_pScene->undoStack()->clear();
        // The kept copy belongs to the former output's group; clearing the mark makes the next
        // drag take a new one.
        m_pKeptFor = nullptr;
    }
    m_pPrevOutput = m_pOutput;
    if (DEVICE_ISONLINE)
        updateUI();
    else
        updateOffLineUI();
}

// Tells which output a drag writes to: the selected one online, the offline device's otherwise.
// Null if there is none, so callers test it.
outputParas *BrowseViewPipWidget::editedOutput() const
{
    if (DEVICE_ISONLINE)
        return m_pOutput;
    DeviceSendCardParas *offline = deviceTreeAdapter()->offlineDeviceParas();
    return offline ? offline->m_pOutputParas : nullptr;
}

// Copies the groups of the output into the scene and the rectangles for a screen of width by
// height. If there is no scaling group, the scene still gets its size but the rectangles stay as
// they are.
void BrowseViewPipWidget::refresh(outputParas *output, int width, int height)
{
    const QRectF r = m_pScene->sceneRect();
    m_pScene->setSceneRect(r.x(), r.y(), width, height);
    ScalingParas *scaling = output ? output->getScalingParas() : nullptr;
    if (!scaling)
        return;
    m_pMainRect->SetSceneWidth(width);
    m_pMainRect->SetSceneHeight(height);
    // Comes before the size setters, because a graphics scene must be told of a new outline before
    // it takes effect.
    m_pMainRect->geometryWillChange();
    // Mode 2 takes the size from the screen, other modes take position and size from the stored
    // window.
    if (scaling->getScalingMode() == 2) {
        m_pMainRect->SetRectWidth(width);
        m_pMainRect->SetRectHeight(height);
    } else {
        placeItem(m_pMainRect, scaling->getWindowOffset());
    }
    m_pMainRect->setZValue(0.5);
    m_pMainRect->SetItemInScenePos();

    // Remembered because slotSecondItemChange sets the visibility from it again.
    m_bPipShown = output->getShowPipParas();
    m_pPipRect->setVisible(m_bPipShown);
    PipParas *pip = output->getPipParas();
    if (m_bPipShown && pip) {
        m_pPipRect->SetSceneWidth(width);
        m_pPipRect->SetSceneHeight(height);
        // Transparency counts in fifteenths: 0 is opaque, 15 invisible, 5 gives an opacity of
        // about 0.67. slotSecondItemChange turns it back.
        m_pPipRect->setOpacity(1.0 - pip->getPipTransparency() / 15.0);
        m_pPipRect->geometryWillChange();
        placeItem(m_pPipRect, pip->getPIPWindowOffset());
        m_pPipRect->setZValue(1);
        m_pPipRect->SetItemInScenePos();
    }
    // Only mode 1 lets the user change the main rectangle; m_bEditable also blocks undo and redo
    // in the other modes.
    if (scaling->getScalingMode() == 1) {
        m_bEditable = true;
        m_pMainRect->EnableItemChange();
    } else {
        m_bEditable = false;
        m_pMainRect->DisableItemChange();
    }
    m_pScene->update();
    emit signalUpdateToolBtnsStatus(this);
}

void BrowseViewPipWidget::updateUI()
{
    if (!m_pOutput || !m_pInfo)
        return;
    // A screen reported as 96 x 48 is shown as 128 x 64, a larger one at its own size.
    const int w = qMax(int(m_pInfo->getXResulution()), kMinWidth);
    const int h = qMax(int(m_pInfo->getYResulution()), kMinHeight);
    refresh(m_pOutput, w, h);
}

// Takes the screen size from SCREEN_WIDTH and SCREEN_HEIGHT and the windows from the offline
// device. If that device has no output, the scene is resized and the rectangles are left alone.
void BrowseViewPipWidget::updateOffLineUI()
{
    if (!m_pOutput || !m_pOutput->getScalingParas() || !m_pInfo)
        return;
    const int w = qMax(int(SCREEN_WIDTH), kMinWidth);
    const int h = qMax(int(SCREEN_HEIGHT), kMinHeight);
    DeviceSendCardParas *offline = deviceTreeAdapter()->offlineDeviceParas();
    if (!offline || !offline->m_pOutputParas) {
        const QRectF r = m_pScene->sceneRect();
        m_pScene->setSceneRect(r.x(), r.y(), w, h);
        return;
    }
    refresh(offline->m_pOutputParas, w, h);
}

void BrowseViewPipWidget::slotFirstItemChange()
{
    if (!m_pOutput || !m_pOutput->getScalingParas())
        return;
    outputParas *edited = editedOutput();
    ScalingParas *scaling = edited ? edited->getScalingParas() : nullptr;
    if (!scaling)
        return;
    // Must come before the write below, or the copy would already hold the dragged window.
    keepScaling(scaling);
    scaling->setWindowOffset(this, QRectF(m_pMainRect->pos().x(), m_pMainRect->pos().y(),
                                          m_pMainRect->GetRectWidth(), m_pMainRect->GetRectHeight()));
    emit signalUpdateToolBtnsStatus(this);
}

void BrowseViewPipWidget::slotSecondItemChange()
{
    // Done before the checks and before isVisible() is read below, so the value written back to
    // the group is the stored flag.
    m_pPipRect->setVisible(m_bPipShown);
    if (!m_pOutput || !m_pOutput->getPipParas())
        return;
    outputParas *edited = editedOutput();
    PipParas *pip = edited ? edited->getPipParas() : nullptr;
    if (!pip)
        return;
    pip->setPIPWindowOffset(this, QRectF(m_pPipRect->pos().x(), m_pPipRect->pos().y(), m_pPipRect->GetRectWidth(),
                                         m_pPipRect->GetRectHeight()));
    // Inverse of the opacity formula in refresh: 0.67 gives 0.33 x 15 = 4.95, which rounds to 5.
    // Cutting off instead could lose a step on each round trip.
    pip->setPipTransparency(this, int(std::lround((1.0 - m_pPipRect->opacity()) * 15.0)));
    edited->setShowPipParas(this, m_pPipRect->isVisible());
    emit signalUpdateToolBtnsStatus(this);
}

void BrowseViewPipWidget::slotViewParasChanged(void *sender)
{
    // Skips changes this widget wrote itself; handling them would redraw during a drag and record
    // a second undo step.
    if (sender == this)
        return;
    // The old shapes are saved before the redraw, so AddUndoCommand can compare before and after.
    m_pMainRect->SaveOldShape();
    m_pPipRect->SaveOldShape();
    if (DEVICE_ISONLINE)
        updateUI();
    else
        updateOffLineUI();
    AddUndoCommand();
}

// One command covers both rectangles, so a change that moves both is undone in a single step.
// Nothing is recorded if neither has changed.
void BrowseViewPipWidget::AddUndoCommand()
{
    if (m_pMainRect->isItemHaveChanged() || m_pPipRect->isItemHaveChanged())
        m_pScene->slotAddUndoStack(new PipViewCommand({m_pMainRect, m_pPipRect}));
    emit signalUpdateToolBtnsStatus(this);
}

// Drops the history, so earlier steps can no longer be undone, and lets the toolbar grey its
// buttons.
void BrowseViewPipWidget::slot_syncMainForm()
{
    m_pScene->undoStack()->clear();
    emit signalUpdateToolBtnsStatus(this);
}

void BrowseViewPipWidget::slotUndo()
{
    if (!m_pScene->undoStack()->canUndo() || !m_bEditable)
        return;
    m_pScene->undoStack()->undo();
    m_pScene->update();
    // The stack moves the rectangles; these two calls then write the shapes back to the parameter
    // groups. A step can touch either rectangle, so both are written.
    slotFirstItemChange();
    slotSecondItemChange();
}

void BrowseViewPipWidget::slotRedo()
{
    if (!m_pScene->undoStack()->canRedo() || !m_bEditable)
        return;
    m_pScene->undoStack()->redo();
    m_pScene->update();
    slotFirstItemChange();
    slotSecondItemChange();
}

void BrowseViewPipWidget::applyZoom()
{
    // setTransform replaces the former scale and does not multiply it, so m_dZoom is the total
    // zoom.
    m_pView->setTransform(QTransform::fromScale(m_dZoom, m_dZoom));
    emit signalUpdateToolBtnsStatus(this);
}

void BrowseViewPipWidget::slotZoomIn(int level)
{
    // The limit is tested before the step, so the last step may end slightly above 5. A level of 2
    // adds 0.02; zero and negative levels are ignored.
    if (level <= 0 || m_dZoom > 5)
        return;
    m_dZoom += level / 100.0;
    applyZoom();
}

void BrowseViewPipWidget::slotZoomOut(int level)
{
    // Tested before the step as well: from 0.2 a level of 2 still leads to 0.18, and the next call
    // is ignored.
    if (level <= 0 || m_dZoom < 0.2)
        return;
    m_dZoom -= level / 100.0;
    qCDebug(lcTovel) << "PIP zoom" << m_dZoom;
    applyZoom();
}

// Common part of the seven presets. code is cast to PIPLayout, so the 1 to 7 passed below must
// match that enum; button only supplies the tooltip, already translated, for the refusal message.
// The rectangles are not moved here: the layout is handed to the output.
void BrowseViewPipWidget::layout(int code, int button, bool refused)
{
    if (refused) {
        const QString name = m_pToolBar->button(BrowseViewPipBtnWidget::Button(button))->toolTip();
        CustomMegBox::waringMessageBox(nullptr, tr("提示"), tr("屏体小于128*64，不支持") + name + tr("!"),
                                       tr("确定"));
        return;
    }
    if (!m_pMainRect || !m_pPipRect)
        return;
    m_pMainRect->SaveOldShape();
    m_pPipRect->SaveOldShape();
    if (m_pOutput)
        m_pOutput->setPIPLayout(PIPLayout(code));
}

namespace {
// Exactly 128 x 64 is accepted; one pixel less in either direction is refused.
bool cornerRefused(const QRectF &r)
{
    return r.width() < kMinWidth || r.height() < kMinHeight;
}
} // namespace

void BrowseViewPipWidget::slotLeftTopLay()
{
    layout(1, BrowseViewPipBtnWidget::LeftTopLay, cornerRefused(m_pScene->sceneRect()));
}

void BrowseViewPipWidget::slotLeftBottomLay()
{
    layout(2, BrowseViewPipBtnWidget::LeftBottomLay, cornerRefused(m_pScene->sceneRect()));
}

void BrowseViewPipWidget::slotRightTopLay()
{
    layout(3, BrowseViewPipBtnWidget::RightTopLay, cornerRefused(m_pScene->sceneRect()));
}

void BrowseViewPipWidget::slotRightBottomLay()
{
    layout(4, BrowseViewPipBtnWidget::RightBottomLay, cornerRefused(m_pScene->sceneRect()));
}

void BrowseViewPipWidget::slotCenterLay()
{
    layout(5, BrowseViewPipBtnWidget::CenterLay, cornerRefused(m_pScene->sceneRect()));
}

void BrowseViewPipWidget::slotVerticalLay()
{
    // The windows share the height, so half of it must reach 64: a height of 128 passes, 120 gives
    // 60 and is refused.
    layout(6, BrowseViewPipBtnWidget::VerticalLay, m_pScene->sceneRect().height() * 0.5 < kMinHeight);
}

void BrowseViewPipWidget::slotHorizontalLay()
{
    // Same rule for the width: 256 gives 128 and passes, 250 gives 125 and is refused.
    layout(7, BrowseViewPipBtnWidget::HorizontalLay, m_pScene->sceneRect().width() * 0.5 < kMinWidth);
}

// Saves the shapes and leaves the swap to the PIP group; the rectangles are not touched here.
void BrowseViewPipWidget::slotExChangeViewData()
{
    if (!m_pMainRect || !m_pPipRect)
        return;
    m_pMainRect->SaveOldShape();
    m_pPipRect->SaveOldShape();
    if (m_pOutput && m_pOutput->getPipParas())
        m_pOutput->getPipParas()->apply_WindowSwap();
}

// Copies the group once, before its first change. Later calls for the same group return at once,
// so the copy stays at the state before the first drag until a send or a change of output clears
// the mark.
void BrowseViewPipWidget::keepScaling(ScalingParas *scaling)
{
    if (m_pKeptFor == scaling)
        return;
    if (!m_pKeptScaling)
        m_pKeptScaling = std::make_unique<ScalingParas>();
    // Held while copying, so that the values belong together.
    ReadGuard guard(scaling->m_pLock);
    *m_pKeptScaling = *scaling;
    m_pKeptFor = scaling;
}

void BrowseViewPipWidget::slotSendHardWare()
{
    if (!m_pOutput || !m_pOutput->getScalingParas())
        return;
    ScalingParas *scaling = m_pOutput->getScalingParas();
    // The drags changed the group before this send: a refused send gives it
    // back the values from before the first of them.
    keepScaling(scaling);
    IDeviceDataAdapter *adapter = deviceAdapter();
    // A refusal shows as a changed count: 4 before and 5 after the call means this send was
    // refused.
    const quint64 refusals = adapter->refusalCount();
    scaling->applyScaling();
    // The second test makes sure the copy still belongs to this group and has not been given up
    // during the send.
    if (adapter->refusalCount() != refusals && m_pKeptFor == scaling) {
        WriteGuard guard(scaling->m_pLock);
        *scaling = *m_pKeptScaling;
    }
    // Ends the round in both cases, so the next drag keeps a fresh copy.
    m_pKeptFor = nullptr;
}

// The rectangles carry their translated titles as object names, so these are set again along with
// the tooltips.
void BrowseViewPipWidget::updateLanguage()
{
    m_pMainRect->setObjectName(tr("主屏幕"));
    m_pPipRect->setObjectName(tr("副屏幕"));
    m_pToolBar->updateLanguage();
}

} // namespace Tovel
