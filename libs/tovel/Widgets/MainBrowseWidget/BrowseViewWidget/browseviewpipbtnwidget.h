/*
 * Declares a toolbar that knows nothing of the rectangles it acts on. A click runs a small slot
 * that emits the matching signal, and the canvas widget connected to it does the work. The canvas
 * then calls back through on_updateToolBar, so the buttons follow its state and not their own
 * clicks.
 */
#pragma once

#include <QFrame>
#include <QSize>

class QHBoxLayout;
class QPushButton;

namespace Tovel {

class BrowseViewPipWidget;

// The twelve buttons above the PIP canvas: undo, redo, zoom, swap and the
// seven preset layouts.
class BrowseViewPipBtnWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowseViewPipBtnWidget(QWidget *parent = nullptr);
    BrowseViewPipBtnWidget(QSize size, QWidget *parent);
    ~BrowseViewPipBtnWidget() override;

    void updateLanguage();
    void rebuildUI(QSize) {}

    // The values index the button array and the tables in the source file, and loops there run
    // over ranges of them, so the order matters. ButtonCount must stay last.
    enum Button {
        Undo, Redo, ZoomIn, ZoomOut, ExchangViewData, HorizontalLay, VerticalLay, CenterLay, LeftTopLay,
        LeftBottomLay, RightTopLay, RightBottomLay, ButtonCount
    };
    // Null after the constructor without a size. ButtonCount is no valid argument.
    QPushButton *button(Button which) const { return m_buttons[which]; }

signals:
    void signalUndo();
    void signalRedo();
    void signalZoomIn(int nStep);
    void signalZoomOut(int nStep);
    void signalExChangeViewData();
    void signalHorizontalLay();
    void signalVerticalLay();
    void signalCenterLay();
    void signalLeftTopLay();
    void signalLeftBottomLay();
    void signalRightTopLay();
    void signalRightBottomLay();

public slots:
    void UndoClick() { emit signalUndo(); }
    void RedoClick() { emit signalRedo(); }
    void ZoomInClick() { emit signalZoomIn(m_iZoomStep); }
    void ZoomOutClick() { emit signalZoomOut(m_iZoomStep); }
    void ExChangeViewDataClick() { emit signalExChangeViewData(); }
    void HorizontalLayClick() { emit signalHorizontalLay(); }
    void VerticalLayClick() { emit signalVerticalLay(); }
    void CenterLayClick() { emit signalCenterLay(); }
    void LeftTopClick() { emit signalLeftTopLay(); }
    void LeftBottomClick() { emit signalLeftBottomLay(); }
    void RightTopClick() { emit signalRightTopLay(); }
    void RightBottomClick() { emit signalRightBottomLay(); }
    void on_updateToolBar(Tovel::BrowseViewPipWidget *pFrame);

private:
    QSize m_size{-1, -1};
    QHBoxLayout *m_pLayout = nullptr;
    QPushButton *m_buttons[ButtonCount] = {};
    // In hundredths of the scale: the canvas divides by 100, so a click changes the zoom by 0.02.
    int m_iZoomStep = 2;
    int m_iBtnSize = 20;
};

} // namespace Tovel
