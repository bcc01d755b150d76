/*
 * Builds a row of picture buttons and keeps their state in step with the canvas. Two tables in the
 * order of the Button enum give a button its pictures and its click slot, and the slot passes the
 * click on as a signal. The way back is on_updateToolBar, which asks the canvas widget what is
 * possible at the moment and shows, hides, enables or greys the buttons to match.
 */
#include "browseviewpipbtnwidget.h"

#include "browseviewpipwidget.h"
#include "uifont.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace Tovel {

namespace {
// Indexed by the Button enum, so a new button needs its name at the same position. The name is the
// stem of four pictures: Undo gives Undo_normal.png, Undo_pressed.png, Undo_disable.png and
// Undo_hover.png.
const char *const kImages[] = {"Undo",        "Redo",      "ZoomIn",     "ZoomOut",       "ExchangViewData",
                               "HorizontalLay", "VerticalLay", "CenterLay", "LeftTopLay", "LeftBottomLay",
                               "RightTopLay", "RightBottomLay"};

// %5 is the background at rest, %6 the one for pressed, disabled and hover. Undo to ZoomOut get
// the dark colour in both, the swap button only at rest, and the layout buttons in neither.
QString buttonStyle(int index, const QString &base)
{
    const QString dir = QStringLiteral(":/resource/image/view/") + base;
    QString background;
    QString firstBackground;
    if (index <= BrowseViewPipBtnWidget::ZoomOut) {
        background = QStringLiteral("background-color:rgb(48,50,56);");
        firstBackground = background;
    } else if (index == BrowseViewPipBtnWidget::ExchangViewData) {
        firstBackground = QStringLiteral("background-color:rgb(48,50,56);");
    }
    return QStringLiteral("QPushButton{%5border-image:url(%1);}QPushButton:pressed{%6border-image:url(%2);}"
                          "QPushButton:disabled{%6border-image:url(%3);}QPushButton:hover{%6border-image:url(%4);}")
        .arg(dir + QStringLiteral("_normal.png"), dir + QStringLiteral("_pressed.png"),
             dir + QStringLiteral("_disable.png"), dir + QStringLiteral("_hover.png"), firstBackground, background);
}
} // namespace

BrowseViewPipBtnWidget::BrowseViewPipBtnWidget(QWidget *parent) : QFrame(parent) {}

BrowseViewPipBtnWidget::BrowseViewPipBtnWidget(QSize size, QWidget *parent) : QFrame(parent), m_size(size)
{
    // The style sheet below selects by this name, which keeps the frame's background off the child
    // buttons.
    setObjectName(QStringLiteral("BrowseViewPipBtnWidget"));
    setStyleSheet(QStringLiteral("#BrowseViewPipBtnWidget{background-color:rgb(48,50,56);font-family: " UI_FONT_CSS_FAMILIES ";}"
                                 "QToolTip{background-color:rgb(54,56,63);color:rgb(226,226,226);font-family: " UI_FONT_CSS_FAMILIES ";border:1px solid rgb(30,30,34);}"));
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    using Slot = void (BrowseViewPipBtnWidget::*)();
    // Same order as the enum and kImages, as the loop uses one index for the three.
    const Slot clickSlots[ButtonCount] = {
        &BrowseViewPipBtnWidget::UndoClick,          &BrowseViewPipBtnWidget::RedoClick,
        &BrowseViewPipBtnWidget::ZoomInClick,        &BrowseViewPipBtnWidget::ZoomOutClick,
        &BrowseViewPipBtnWidget::ExChangeViewDataClick, &BrowseViewPipBtnWidget::HorizontalLayClick,
        &BrowseViewPipBtnWidget::VerticalLayClick,   &BrowseViewPipBtnWidget::CenterLayClick,
        &BrowseViewPipBtnWidget::LeftTopClick,       &BrowseViewPipBtnWidget::LeftBottomClick,
        &BrowseViewPipBtnWidget::RightTopClick,      &BrowseViewPipBtnWidget::RightBottomClick};
    for (int i = 0; i < ButtonCount; ++i) {
        m_pLayout->addSpacing(5);
        auto *button = new QPushButton(this);
        button->setFixedSize(m_iBtnSize, m_iBtnSize);
        button->setStyleSheet(buttonStyle(i, QString::fromLatin1(kImages[i])));
        connect(button, &QPushButton::clicked, this, clickSlots[i]);
        m_pLayout->addWidget(button);
        m_buttons[i] = button;
    }
    m_pLayout->addStretch();
    updateLanguage();
    // There is no history yet; both stay grey until on_updateToolBar reports a step.
    m_buttons[Undo]->setEnabled(false);
    m_buttons[Redo]->setEnabled(false);
}

BrowseViewPipBtnWidget::~BrowseViewPipBtnWidget() = default;

void BrowseViewPipBtnWidget::updateLanguage()
{
    // The constructor without a size makes no buttons. The loop fills the whole array, so testing
    // the first entry is enough.
    if (!m_buttons[Undo])
        return;
    m_buttons[Undo]->setToolTip(tr("撤销"));
    m_buttons[Redo]->setToolTip(tr("恢复"));
    m_buttons[ZoomIn]->setToolTip(tr("放大"));
    m_buttons[ZoomOut]->setToolTip(tr("缩小"));
    m_buttons[ExchangViewData]->setToolTip(tr("主副交换"));
    m_buttons[HorizontalLay]->setToolTip(tr("水平分布"));
    m_buttons[VerticalLay]->setToolTip(tr("垂直分布"));
    m_buttons[CenterLay]->setToolTip(tr("居中"));
    m_buttons[LeftTopLay]->setToolTip(tr("左上分布"));
    m_buttons[LeftBottomLay]->setToolTip(tr("左下分布"));
    m_buttons[RightTopLay]->setToolTip(tr("右上分布"));
    m_buttons[RightBottomLay]->setToolTip(tr("右下分布"));
}

// Reads the state from pFrame at the time of the call and stores nothing. A null frame is ignored.
void BrowseViewPipBtnWidget::on_updateToolBar(BrowseViewPipWidget *pFrame)
{
    if (!pFrame || !m_buttons[Undo])
        return;
    // Relies on the seven layouts being the last run of the enum, from HorizontalLay to
    // RightBottomLay; the loop below starts one earlier to take in the swap button.
    for (int i = HorizontalLay; i <= RightBottomLay; ++i)
        m_buttons[i]->setVisible(pFrame->IsEableABLayout());
    m_buttons[ExchangViewData]->setVisible(pFrame->IsEanableABSwap());
    for (int i = ExchangViewData; i <= RightBottomLay; ++i)
        m_buttons[i]->setEnabled(pFrame->IsEanablePIPToolBar());
    m_buttons[Undo]->setEnabled(pFrame->canUndo());
    m_buttons[Redo]->setEnabled(pFrame->canRedo());
    m_buttons[ZoomOut]->setEnabled(pFrame->canZoomOut());
    m_buttons[ZoomIn]->setEnabled(pFrame->canZoomIn());
}

} // namespace Tovel
