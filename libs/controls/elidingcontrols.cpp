#include "elidingcontrols.h"
#include "controlsutil.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

LabelEx::LabelEx(QWidget *parent)
    : QLabel(parent)
{
    // Host style sheets select every such label through this property.
    setProperty("isLabelEx", true);
}

void LabelEx::setText(const QString &text)
{
    m_fullText = text;
    showText();
}

void LabelEx::showText()
{
    // A wrapping label takes more lines instead of cutting its text; markup
    // is not what a label shows, and cutting it would break a link or a
    // style, so a rich text shows whole.
    const bool rich = textFormat() == Qt::RichText
                      || (textFormat() == Qt::AutoText && Qt::mightBeRichText(m_fullText));
    if (wordWrap() || rich) {
        setToolTip(QString());
        QLabel::setText(m_fullText);
        return;
    }
    QLabel::setText(Controls::elideWithTip(this, m_fullText, width()));
}

int LabelEx::widthFor(const QString &text) const
{
    // One measure for every caption: the layouts that line captions up use it too.
    return Controls::textWidthFor(const_cast<LabelEx *>(this), text);
}

void LabelEx::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // A text set before the layout gave the label its width is cut anew to
    // the width it has now.
    if (!m_fullText.isEmpty())
        showText();
}

void LabelEx::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit signal_mouseclicked();
    QLabel::mousePressEvent(event);
}

void LabelEx::enterEvent(QEvent *)
{
    emit signal_mouseenter();
}

void LabelEx::leaveEvent(QEvent *)
{
    emit signal_mouseleave();
}

PushButtonEx::PushButtonEx(QWidget *parent)
    : QPushButton(parent)
{
}

void PushButtonEx::setText(const QString &text)
{
    m_fullText = text;
    QPushButton::setText(Controls::elideWithTip(this, text, width()));
}

CheckBoxEx::CheckBoxEx(QWidget *parent)
    : QCheckBox(parent)
{
}

void CheckBoxEx::setText(const QString &text)
{
    m_fullText = text;
    QCheckBox::setText(Controls::elideWithTip(this, text, width() - kIndicatorWidth - m_space));
}

int CheckBoxEx::widthFor(const QString &text) const
{
    // One measure for every caption: the layouts that line captions up use it too.
    return Controls::textWidthFor(const_cast<CheckBoxEx *>(this), text);
}

RadioButtonEx::RadioButtonEx(QWidget *parent)
    : QRadioButton(parent)
{
}

void RadioButtonEx::setText(const QString &text)
{
    m_fullText = text;
    const int decoration = m_indicatorWidth + m_space;
    const int avail = decoration < width() ? width() - decoration : width();
    QRadioButton::setText(Controls::elideWithTip(this, text, avail));
}

int RadioButtonEx::widthFor(const QString &text) const
{
    // One measure for every caption: the layouts that line captions up use it too.
    return Controls::textWidthFor(const_cast<RadioButtonEx *>(this), text);
}
