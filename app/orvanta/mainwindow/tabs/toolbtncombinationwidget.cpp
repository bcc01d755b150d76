#include "toolbtncombinationwidget.h"

#include "toolbuttons.h"

#include <QHBoxLayout>
#include <QLabel>

ToolBtnCombinationWidget::ToolBtnCombinationWidget(QWidget *parent) : QFrame(parent)
{
    buildUI();
}

void ToolBtnCombinationWidget::buildUI()
{
    m_rowLayout = new QHBoxLayout(this);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->setSpacing(30);
    m_rowLayout->addStretch();
}

void ToolBtnCombinationWidget::addWidget(ToolButtonCombine *button)
{
    if (!button)
        return;
    const int beforeStretch = m_rowLayout->count() - 1;
    if (!m_buttons.isEmpty()) {
        auto *separator = new QLabel(this);
        separator->setFixedSize(1, m_separatorHeight);
        separator->setStyleSheet(QStringLiteral("background:rgb(61,71,77)"));
        auto *pair = new QHBoxLayout;
        pair->setContentsMargins(0, 0, 0, 0);
        pair->setSpacing(30);
        pair->addWidget(separator);
        pair->addWidget(button);
        m_rowLayout->insertLayout(beforeStretch, pair);
    } else {
        m_rowLayout->insertWidget(beforeStretch, button);
    }
    m_buttons.append(button);
    connect(button, &QToolButton::clicked, this, &ToolBtnCombinationWidget::slot_btnClicked);
}

void ToolBtnCombinationWidget::slot_btnClicked()
{
    const int index = m_buttons.indexOf(qobject_cast<ToolButtonCombine *>(sender()));
    if (index >= 0)
        emit signal_btnIndexClicked(index);
}
