/*
 * Stacks a tool button over a text label, each centred, and passes the button's click on as a
 * signal of its own. The look of the button and of the label comes from style sheets put together
 * from the colour members at the time a setter runs.
 */
#include "combinetoolbtnwidget.h"

#include "elidingcontrols.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// HexRgb drops the alpha channel: QColor(86, 86, 86) gives "#565656".
QString hex(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

} // namespace

CombineToolBtnWidget::CombineToolBtnWidget(QWidget *parent) : QFrame(parent)
{
    m_toolButton = new QToolButton(this);
    m_downLabel = new LabelEx(this);
    m_downLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_downLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addStretch();
    top->addWidget(m_toolButton, 0, Qt::AlignCenter);
    top->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addStretch();
    bottom->addWidget(m_downLabel, 0, Qt::AlignCenter);
    bottom->addStretch();
    layout->addLayout(top);
    layout->addLayout(bottom);

    connect(m_toolButton, &QToolButton::clicked, this, &CombineToolBtnWidget::slot_toolBtnClicked);
}

// Builds one sheet with a rule for each state and replaces the button's previous one. The rules
// with a state are equally specific, so the last match wins: pressed has to follow hover, since a
// button pressed with the mouse is hovered too, and disabled comes last.
void CombineToolBtnWidget::setUpToolBtnImage(const QString &normal, const QString &hover, const QString &pressed,
                                             const QString &disabled)
{
    const QString sheet = QStringLiteral("QToolButton{background:") + hex(m_normalBg)
                          + QStringLiteral(";border-radius:") + QString::number(m_radius)
                          + QStringLiteral(";border-image:url(") + normal
                          + QStringLiteral(");}QToolButton:hover{background:") + hex(m_hoverBg)
                          + QStringLiteral(";border-image:url(") + hover
                          + QStringLiteral(");border:0px solid rgb(96,96,96);}QToolButton:Pressed{background:")
                          + hex(m_pressedBg) + QStringLiteral(";border-image:url(") + pressed
                          + QStringLiteral(");border:0px solid rgb(64,64,64);}QToolButton:disabled{background:")
                          + hex(m_disabledBg) + QStringLiteral(";border-image:url(") + disabled
                          + QStringLiteral(");}");
    m_toolButton->setStyleSheet(sheet);
}

void CombineToolBtnWidget::setDownLabelText(const QString &text)
{
    m_downLabel->setText(text);
    // With the default m_textColor this gives "color:#e6e6e6;".
    m_downLabel->setStyleSheet(QStringLiteral("color:") + hex(m_textColor) + QStringLiteral(";"));
}

void CombineToolBtnWidget::setUpToolBtnSize(int width, int height)
{
    m_toolButton->setFixedSize(width, height);
}

void CombineToolBtnWidget::setDownLabelSize(int width, int height)
{
    m_downLabel->setFixedSize(width, height);
}

// Only the button is disabled; the label stays enabled and keeps its colour.
void CombineToolBtnWidget::setBtnEnabled(bool enabled)
{
    m_toolButton->setEnabled(enabled);
}

// Hides only the button; the label under it stays.
void CombineToolBtnWidget::setBtnVisible(bool visible)
{
    m_toolButton->setVisible(visible);
}

void CombineToolBtnWidget::slot_toolBtnClicked()
{
    // The checked argument of clicked() is dropped here.
    emit signal_toolBtnClicked();
}
