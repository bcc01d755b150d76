#include "tooldialogframe.h"

#include "controlsutil.h"
#include "elidingcontrols.h"
#include "readfiletostring.h"
#include "uifont.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tovel {

namespace {
const char *const DialogStyle = "QDialog{background:rgb(56,58,63);color:rgb(230,230,230);"
                                "border:1px solid rgb(8,7,12);font-family: " UI_FONT_CSS_FAMILIES ";}";
const char *const ToolTipStyle = "QToolTip{background:rgb(54,56,63);color:rgb(226,226,226);"
                                 "border:1px solid rgb(30,30,34);}";
const char *const BandStyle = "QFrame{color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}";
const char *const ThreeImageClose =
    "QToolButton{border-image:url(:/resource/image/menu/btn_close_normal.png);background:transparent;}"
    "QToolButton:hover{border-image:url(:/resource/image/menu/btn_close_hover.png);}"
    "QToolButton:pressed{border-image:url(:/resource/image/menu/btn_close_pressed.png);}";
const char *const SingleImageClose =
    "QToolButton{border-image:url(:/resource/image/menu/Btn_main_closed.png);background:transparent;}";
} // namespace

QString ToolDialogFrame::sharedStyle()
{
    static const QString text = readStyleSheet(QStringLiteral(":/resource/style/global_style.css"));
    return text;
}

ToolDialogFrame::ToolDialogFrame(const Look &look, QWidget *parent)
    : QDialog(parent), m_look(look), m_drag(look.drag)
{
    setFixedSize(look.size);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Controls::placeFramelessWindow(this);
    setStyleSheet(QLatin1String(DialogStyle) + (look.toolTipStyle ? QLatin1String(ToolTipStyle) : QLatin1String()));

    buildTitleWidgetUI();
    QLabel *upper = makeSeparator();
    m_pContentBand = new QFrame(this);
    m_pContentBand->setFrameShape(QFrame::NoFrame);
    m_pContentBand->setFixedHeight(look.contentBand);
    m_pContentBand->setStyleSheet(QLatin1String(BandStyle));
    QLabel *lower = makeSeparator();
    buildBtnWidgetUI();

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->addWidget(m_pTitleBand);
    layout->addWidget(upper);
    layout->addWidget(m_pContentBand);
    layout->addWidget(lower);
    layout->addWidget(m_pButtonBand);
}

QLabel *ToolDialogFrame::makeSeparator()
{
    auto *line = new QLabel(this);
    line->setFixedHeight(m_look.separator);
    line->setStyleSheet(QStringLiteral("background:rgb(8,7,12);"));
    return line;
}

void ToolDialogFrame::buildTitleWidgetUI()
{
    m_pTitleBand = new QFrame(this);
    m_pTitleBand->setFrameShape(QFrame::NoFrame);
    m_pTitleBand->setFixedHeight(m_look.titleBand);
    m_pTitleBand->setStyleSheet(QLatin1String(BandStyle));
    m_pTitle = new QLabel(m_pTitleBand);
    m_pCloseBtn = new QToolButton(m_pTitleBand);
    m_pCloseBtn->setObjectName(QStringLiteral("closeButton"));
    m_pCloseBtn->setFixedSize(m_look.closeSize);
    m_pCloseBtn->setStyleSheet(QLatin1String(m_look.closeLook == CloseSingleImage ? SingleImageClose
                                                                                  : ThreeImageClose));
    if (m_look.closeActivatesParent) {
        m_pCloseBtn->setFocusPolicy(Qt::NoFocus);
        connect(m_pCloseBtn, &QToolButton::clicked, this, [this] {
            if (parentWidget())
                parentWidget()->window()->activateWindow();
            close();
        });
    } else {
        connect(m_pCloseBtn, &QToolButton::clicked, this, &QDialog::close);
    }
    auto *layout = new QHBoxLayout(m_pTitleBand);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(m_pTitle);
    layout->addStretch();
    layout->addWidget(m_pCloseBtn);
}

void ToolDialogFrame::buildBtnWidgetUI()
{
    m_pButtonBand = new QFrame(this);
    m_pButtonBand->setFrameShape(QFrame::NoFrame);
    m_pButtonBand->setFixedHeight(m_look.buttonBand);
    m_pButtonBand->setStyleSheet(QLatin1String(BandStyle));
    m_pConfirmBtn = new PushButtonEx(m_pButtonBand);
    m_pConfirmBtn->setObjectName(QStringLiteral("ActivedPushButton"));
    m_pConfirmBtn->setFixedSize(70, 30);
    m_pConfirmBtn->setStyleSheet(sharedStyle());
    auto *layout = new QHBoxLayout(m_pButtonBand);
    layout->setSpacing(20);
    layout->setContentsMargins(0, 0, 15, 0);
    layout->addStretch();
    layout->addWidget(m_pConfirmBtn);
    if (m_look.hasCancel) {
        m_pCancelBtn = new PushButtonEx(m_pButtonBand);
        m_pCancelBtn->setObjectName(QStringLiteral("NoActivedPushButton"));
        m_pCancelBtn->setFixedSize(70, 30);
        m_pCancelBtn->setStyleSheet(sharedStyle());
        if (m_look.cancelRejects)
            connect(m_pCancelBtn, &PushButtonEx::clicked, this, &QDialog::reject);
        else
            connect(m_pCancelBtn, &PushButtonEx::clicked, this, &QDialog::close);
        layout->addWidget(m_pCancelBtn);
    }
}

void ToolDialogFrame::setFrameTexts(const QString &title, const QString &confirm, const QString &cancel)
{
    m_pTitle->setText(title);
    // The buttons grow with the language's texts.
    m_pConfirmBtn->setFixedWidth(Controls::buttonWidthFor(m_pConfirmBtn, confirm, 70));
    m_pConfirmBtn->setText(confirm);
    if (m_pCancelBtn) {
        m_pCancelBtn->setFixedWidth(Controls::buttonWidthFor(m_pCancelBtn, cancel, 70));
        m_pCancelBtn->setText(cancel);
    }
}

void ToolDialogFrame::mousePressEvent(QMouseEvent *event)
{
    if (!m_drag.press(this, event))
        QDialog::mousePressEvent(event);
}

void ToolDialogFrame::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint before = pos();
    if (!m_drag.move(this, event)) {
        QDialog::mouseMoveEvent(event);
        return;
    }
    if (m_look.repaintOnMove && pos() != before)
        update();
}

void ToolDialogFrame::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_drag.release(event))
        QDialog::mouseReleaseEvent(event);
}

} // namespace Tovel
