/*
 * Declares an editor page in which a scene, a view and two rectangle items stand for the picture
 * windows of one output. Undo, redo and zoom requests arrive through the slots, among others from
 * the view's own wheel and key handlers. The inline queries expose the zoom factor and the state
 * flags, and signalUpdateToolBtnsStatus passes the page itself so that a receiver can read them.
 * The parameter objects being edited are not owned here: the page watches them through QPointer.
 */
#pragma once

#include <QFrame>
#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>

class QVBoxLayout;

namespace Tovel {

class BroseGraphicsView;
class BrowseViewPipBtnWidget;
class DeviceSendCardAssociateBase;
class DeviceSendCardParas;
class PipParas;
class RectItem;
class ScalingParas;
class SourceScene;
class infoParas;
class outputParas;

// The PIP layout editor: the current controller's main and second picture
// windows as two rectangles on a canvas in device pixels.
class BrowseViewPipWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowseViewPipWidget(QWidget *parent = nullptr);
    BrowseViewPipWidget(QSize size, QWidget *parent);
    // Defined out of line because m_pKeptScaling is a unique_ptr to a type that is only
    // forward-declared here; its deletion must be compiled where ScalingParas is complete.
    ~BrowseViewPipWidget() override;

    void updateUI();
    void updateOffLineUI();
    void AddUndoCommand();
    void updateLanguage();

    bool canUndo() const;
    bool canRedo() const;
    // The limits are inclusive: at exactly 5 zooming in is still allowed, and canRestoreView()
    // turns true only above 5, so the two are never true together. At 0.2 zooming out is still
    // allowed, at 0.19 it is not.
    bool canZoomIn() const { return m_dZoom <= 5; }
    bool canZoomOut() const { return m_dZoom >= 0.2; }
    bool canRestoreView() const { return m_dZoom > 5; }
    bool IsEableABLayout() const { return m_bLayoutAllowed; }
    bool IsEanableABSwap() const { return m_bSwapAllowed; }
    bool IsEanablePIPToolBar() const { return m_bPipShown; }
    bool isEditable() const { return m_bEditable; }
    double zoomFactor() const { return m_dZoom; }

    SourceScene *scene() const { return m_pScene; }
    BroseGraphicsView *view() const { return m_pView; }
    BrowseViewPipBtnWidget *toolBar() const { return m_pToolBar; }
    RectItem *mainRect() const { return m_pMainRect; }
    RectItem *pipRect() const { return m_pPipRect; }

signals:
    void signalSetIsHidePipTab(bool bIsHide);
    void signalUpdateToolBtnsStatus(Tovel::BrowseViewPipWidget *page);

public slots:
    void slotCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
    void slot_syncMainForm();
    void slotUndo();
    void slotRedo();
    void slotZoomIn(int level);
    void slotZoomOut(int level);
    void slotExChangeViewData();
    void slotHorizontalLay();
    void slotVerticalLay();
    void slotCenterLay();
    void slotLeftTopLay();
    void slotLeftBottomLay();
    void slotRightTopLay();
    void slotRightBottomLay();
    void slotFirstItemChange();
    void slotSecondItemChange();
    void slotViewParasChanged(void *sender);
    void slotSendHardWare();

protected:
    // The empty body keeps QFrame from drawing its frame.
    void paintEvent(QPaintEvent *) override {}

private:
    void layout(int code, int button, bool refused);
    void applyZoom();
    void connectGroups(ScalingParas *scaling, PipParas *pip);
    outputParas *editedOutput() const;
    void refresh(outputParas *output, int width, int height);
    void keepScaling(ScalingParas *scaling);

    QSize m_size;
    // Width and height of -1 make an invalid QSize, so the first real size always compares as
    // different.
    QSize m_sceneSize{-1, -1};
    QSize m_barSize{-1, -1};
    BrowseViewPipBtnWidget *m_pToolBar = nullptr;
    SourceScene *m_pScene = nullptr;
    BroseGraphicsView *m_pView = nullptr;
    RectItem *m_pMainRect = nullptr;
    RectItem *m_pPipRect = nullptr;
    QVBoxLayout *m_pLayout = nullptr;
    double m_dZoom = 1.0;
    // A QPointer turns null when its object is deleted, so test these before each use and do not
    // keep a raw copy across an event.
    QPointer<outputParas> m_pOutput;
    QPointer<outputParas> m_pPrevOutput;
    QPointer<infoParas> m_pInfo;
    QPointer<ScalingParas> m_pConnectedScaling;
    QPointer<PipParas> m_pConnectedPip;
    // The main picture's values before the first drag since the last send:
    // what a refused send gives back.
    std::unique_ptr<ScalingParas> m_pKeptScaling;
    QPointer<ScalingParas> m_pKeptFor;
    bool m_bLayoutAllowed = true;
    bool m_bSwapAllowed = true;
    bool m_bPipShown = false;
    bool m_bEditable = true;
    QString m_strGlobalStyle;
};

} // namespace Tovel
