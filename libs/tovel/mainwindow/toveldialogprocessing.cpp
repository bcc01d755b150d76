/*
 * Builds a fixed-size, frameless wait box whose text, side panel and close button its owner
 * changes from outside. The close button and Escape act alike: cancelClicked goes out first, then
 * the box hides, with no accept or reject. Nothing here stops the work being waited for, so that
 * has to happen in whatever is connected to the signal. The child widgets have the dialog as
 * parent and are freed with it.
 */
#include "toveldialogprocessing.h"
#include "controlsutil.h"
#include "uifont.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tovel {

Dialog_Processing::Dialog_Processing(QWidget *parent) : QDialog(parent)
{
    setFixedSize(450, 130);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Controls::placeFramelessWindow(this);
    setWindowModality(Qt::WindowModal);
    setContentsMargins(0, 0, 0, 0);
    // Qt style sheets write the :: of a C++ class name as --, so the first rule matches
    // Tovel::Dialog_Processing.
    setStyleSheet(QStringLiteral(
        "Tovel--Dialog_Processing{background-color:rgb(56,58,63);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"
        "QDialog{background-color:rgb(56,58,63);}"));

    m_pWaitLabel = new QLabel(this);
    m_pTextLabel = new QLabel(this);
    m_pTextLabel->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));
    // A long English progress text takes a second line within the width.
    m_pTextLabel->setWordWrap(true);
    m_pTextLabel->setAlignment(Qt::AlignCenter);
    m_pMovie = new QMovie(QStringLiteral(":/resource/image/loading/wait.gif"), QByteArray(), this);
    m_pWaitLabel->setMovie(m_pMovie);
    m_pMovie->start();

    auto *layout = new QVBoxLayout;
    layout->addWidget(m_pWaitLabel, 0, Qt::AlignCenter);
    layout->addWidget(m_pTextLabel);
    setLayout(layout);

    // Kept out of the layout and placed by hand, so it can appear without shifting the animation
    // or the text.
    m_pCancelPanel = new QFrame(this);
    m_pCancelPanel->setFrameShape(QFrame::StyledPanel);
    m_pCancelPanel->setFrameShadow(QFrame::Raised);
    m_pCancelPanel->setGeometry(50, 30, 70, 30);
    m_pCancelPanel->hide();

    m_pCloseBtn = new QToolButton(this);
    m_pCloseBtn->setFixedSize(14, 14);
    const QString image = QStringLiteral(":/resource/image/menu/Btn_main_closed.png");
    m_pCloseBtn->setStyleSheet(QStringLiteral("QToolButton{border-image:url(%1);font-family: " UI_FONT_CSS_FAMILIES ";}"
                                              "QToolButton:pressed{border-image:url(%2);}"
                                              "QToolButton:hover{border-image:url(%3);}")
                                   .arg(image, image, image));
    // Needs the fixed width set above: 450 - 14 - 5 puts the button at x = 431, 5 pixels from the
    // right edge.
    m_pCloseBtn->move(width() - 14 - 5, 5);
    connect(m_pCloseBtn, &QToolButton::clicked, this, &Dialog_Processing::on_pushButton_Cancel_clicked);
    m_pCloseBtn->hide();
}

QString Dialog_Processing::text() const
{
    return m_pTextLabel->text();
}

void Dialog_Processing::setTextLabelValue(const QString &text, bool showPanel)
{
    m_pTextLabel->setText(text);
    setShowOrHideCancelButtonFormSize(showPanel);
}

void Dialog_Processing::setShowOrHideCancelButtonFormSize(bool show)
{
    // Compares with the stored flag because isVisible() on a child is also false while the dialog
    // itself is hidden.
    if (show == m_bPanelShown)
        return;
    if (show) {
        // Flush with the right edge: 450 - 70 gives x = 380, while y stays 30.
        m_pCancelPanel->move(width() - m_pCancelPanel->width(), m_pCancelPanel->y());
        m_pCancelPanel->show();
    } else {
        m_pCancelPanel->hide();
    }
    m_bPanelShown = show;
}

void Dialog_Processing::setCloseButtonVisible(bool visible)
{
    m_pCloseBtn->setVisible(visible);
}

// The base handler is not called, which keeps QDialog's own Enter and Escape handling out.
void Dialog_Processing::keyPressEvent(QKeyEvent *event)
{
    // No key accepts or closes the dialog; Escape cancels.
    if (event->key() == Qt::Key_Escape) {
        emit cancelClicked();
        hide();
    }
}

void Dialog_Processing::on_pushButton_Cancel_clicked()
{
    emit cancelClicked();
    hide();
}

} // namespace Tovel
