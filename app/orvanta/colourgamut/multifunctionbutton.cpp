/*
 * Builds a two-layer button: the outer push button owns an inner face and a small corner button,
 * and relays their clicks as its own signals. The full text is stored, and setText and setBtnSize
 * cut it to the face's room. The look is held in three boolean properties of the face, so a change
 * of look sets the properties first and then applies the style sheet again. Enter and leave events
 * of the outer button drive the hover look and the corner button.
 */
#include "colourgamut/multifunctionbutton.h"

#include "readfiletostring.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOption>
#include <QVariant>

namespace {
const char *const kNormal = "nomalContentBtn";
const char *const kHover = "hoverContentBtn";
const char *const kPressed = "pressedContentBtn";
} // namespace

MultiFunctionButton::MultiFunctionButton(QWidget *parent) : QPushButton(parent)
{
    // Kept in a member because restyleFace applies the same sheet again after a change of look.
    m_styleSheet = readStyleSheet(QStringLiteral(":/qss/colorconfiguration.css"));
    setObjectName(QStringLiteral("MultiFunctionButton"));
    m_contentButton = new QPushButton(this);
    m_contentButton->setProperty(kNormal, true);
    m_deleteButton = new QPushButton(this);
    m_deleteButton->setProperty("deleteToolButton", true);
    m_deleteButton->hide();
    // Styled from the start, so the text is measured in the face's own
    // padding and font.
    m_contentButton->setStyleSheet(m_styleSheet);
    setBtnSize(60, 40);
    connect(m_deleteButton, &QPushButton::clicked, this, &MultiFunctionButton::slot_deleteClicked);
    connect(m_contentButton, &QPushButton::clicked, this, &MultiFunctionButton::slot_contentClicked);
}

MultiFunctionButton::~MultiFunctionButton() = default;

void MultiFunctionButton::setBtnSize(int width, int height)
{
    const int dw = m_deleteButtonSize.width();
    const int dh = m_deleteButtonSize.height();
    m_btnSize = QSize(width, height);
    setFixedSize(width, height);
    // The face leaves half the delete button's width free on the right and half its height above
    // and below. At 60 by 40 with a 16 by 16 delete button it is 52 by 24.
    m_contentButton->setFixedSize(width - dw / 2, height - dh);
    m_deleteButton->setFixedSize(dw, dh);
    setControlsPos();
    // A text shown before is cut anew to the new face.
    if (!m_strText.isEmpty())
        showText();
}

// Reads the face's current width, so the sizes must be set first. At 60 by 40 the face goes to (0,
// 8) and the delete button to (52 - 3 - 8, 8 - 8 + 3), which is (41, 3).
void MultiFunctionButton::setControlsPos()
{
    const int dw = m_deleteButtonSize.width();
    const int dh = m_deleteButtonSize.height();
    m_contentButton->move(0, dh / 2);
    m_deleteButton->move(m_contentButton->x() + m_contentButton->width() - 3 - dw / 2,
                         m_contentButton->y() - dh / 2 + 3);
}

void MultiFunctionButton::setText(const QString &text)
{
    m_strText = text;
    showText();
}

void MultiFunctionButton::showText()
{
    const QString &text = m_strText;
    // Cut to the face's room inside its border and padding, not its width.
    m_contentButton->ensurePolished();
    QStyleOptionButton option;
    option.initFrom(m_contentButton);
    option.text = text;
    const int room =
        m_contentButton->style()->subElementRect(QStyle::SE_PushButtonContents, &option, m_contentButton).width();
    const QFontMetrics metrics(m_contentButton->font());
    const QString tip = metrics.horizontalAdvance(text) > room ? text : QString();
    setToolTip(tip);
    m_contentButton->setToolTip(tip);
    m_contentButton->setText(metrics.elidedText(text, Qt::ElideRight, room));
}

void MultiFunctionButton::setContentBtnAttribute()
{
    m_isContentAttribute = true;
    // Mouse events now pass through the face to the outer button, so a mouse click no longer
    // raises signal_contentClicked.
    m_contentButton->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setAttribute(Qt::WA_Hover, true);
}

void MultiFunctionButton::setLook(const char *property)
{
    for (const char *name : {kNormal, kHover, kPressed})
        m_contentButton->setProperty(name, qstrcmp(name, property) == 0);
    // Qt does not match property selectors again when a property changes; setting the sheet once
    // more forces it.
    restyleFace();
}

void MultiFunctionButton::restyleFace()
{
    m_contentButton->setStyleSheet(m_styleSheet);
}

// Hides the base class's non-virtual setChecked: a call through a QAbstractButton pointer changes
// the checked state instead of the look.
void MultiFunctionButton::setChecked(bool checked)
{
    setLook(checked ? kPressed : kNormal);
}

void MultiFunctionButton::slot_deleteClicked()
{
    emit signal_deleteClicked();
}

void MultiFunctionButton::slot_contentClicked()
{
    emit signal_contentClicked();
}

void MultiFunctionButton::enterEvent(QEvent *event)
{
    if (m_isDeleteBtnVisible) {
        m_deleteButton->show();
        m_deleteButton->raise();
    }
    if (m_isContentAttribute) {
        m_contentButton->setProperty(kNormal, false);
        m_contentButton->setProperty(kHover, true);
        restyleFace();
    }
    QPushButton::enterEvent(event);
}

void MultiFunctionButton::leaveEvent(QEvent *event)
{
    m_deleteButton->hide();
    // The pressed property is not touched on enter or leave, so a face set as checked keeps it.
    if (m_isContentAttribute) {
        m_contentButton->setProperty(kHover, false);
        m_contentButton->setProperty(kNormal, true);
        restyleFace();
    }
    QPushButton::leaveEvent(event);
}
