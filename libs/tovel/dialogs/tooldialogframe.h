#pragma once

#include "dialogdrag.h"

#include <QDialog>
#include <QSize>

class QFrame;
class QLabel;
class QToolButton;
class PushButtonEx;

namespace Tovel {

// The frame the plug-in's tool dialogs share: a fixed-size frameless modal
// dialog with a title band (centred title, close button), a content band and
// a button band (confirm, optional cancel), moved by dragging.
class ToolDialogFrame : public QDialog
{
    Q_OBJECT
public:
    enum CloseLook { CloseThreeImages, CloseSingleImage };

    struct Look
    {
        QSize size;
        int titleBand = 0;
        int contentBand = 0;
        int buttonBand = 0;
        QSize closeSize{30, 20};
        CloseLook closeLook = CloseThreeImages;
        bool closeActivatesParent = false;
        DialogDrag::Rule drag = DialogDrag::FrameOffset;
        bool repaintOnMove = false;
        bool toolTipStyle = false;
        bool hasCancel = true;
        bool cancelRejects = false;
        int separator = 2;
    };

    ToolDialogFrame(const Look &look, QWidget *parent = nullptr);

    QFrame *titleBand() const { return m_pTitleBand; }
    QFrame *contentBand() const { return m_pContentBand; }
    QFrame *buttonBand() const { return m_pButtonBand; }
    QLabel *titleLabel() const { return m_pTitle; }
    QToolButton *closeButton() const { return m_pCloseBtn; }
    PushButtonEx *confirmButton() const { return m_pConfirmBtn; }
    PushButtonEx *cancelButton() const { return m_pCancelBtn; }
    const Look &look() const { return m_look; }

    // Titles and button texts, translated by the caller.
    void setFrameTexts(const QString &title, const QString &confirm, const QString &cancel);

    // The text of the shared style sheet, read once.
    static QString sharedStyle();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void buildTitleWidgetUI();
    void buildBtnWidgetUI();
    QLabel *makeSeparator();

    Look m_look;
    DialogDrag m_drag;
    QFrame *m_pTitleBand = nullptr;
    QFrame *m_pContentBand = nullptr;
    QFrame *m_pButtonBand = nullptr;
    QLabel *m_pTitle = nullptr;
    QToolButton *m_pCloseBtn = nullptr;
    PushButtonEx *m_pConfirmBtn = nullptr;
    PushButtonEx *m_pCancelBtn = nullptr;
};

} // namespace Tovel
