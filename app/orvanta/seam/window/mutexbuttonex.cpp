#include "seam/window/mutexbuttonex.h"

#include <QButtonGroup>
#include <QToolButton>

MutexButtonEx::MutexButtonEx(QWidget *parent) : QFrame(parent), m_group(new QButtonGroup(this))
{
    m_group->setExclusive(true);
    setStyleSheet(QStringLiteral("QFrame{background:rgb(48,50,56);}"));
}

void MutexButtonEx::addButton(QToolButton *button)
{
    const int before = m_group->buttons().size();
    button->setCheckable(true);
    button->setGeometry(before * (m_buttonWidth + m_buttonSpace), 0, m_buttonWidth, m_buttonHeight);
    m_group->addButton(button);
    const int count = m_group->buttons().size();
    setFixedSize(count * (m_buttonWidth + m_buttonSpace) - m_buttonSpace, m_buttonHeight);
}
