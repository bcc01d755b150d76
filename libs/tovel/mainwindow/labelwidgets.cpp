/*
 * Cuts label texts to a pixel width and turns mouse, hover and focus events on a label into
 * signals and colour changes. MakeElided() relies on elidedTextEx() for its unelided lines, and
 * the clickable label inherits it. Hover and background colours are stored first and take effect
 * when the cursor enters or leaves.
 */
#include "labelwidgets.h"

#include <QMouseEvent>
#include <QVariant>

namespace Tovel {

// For ElideNone, Qt's right elision finds the cut and the ellipsis is then dropped. At width 100
// with a 12 px ellipsis, a 300 px text is elided to 112, which leaves up to 100 px of text. A 105
// px text would fit into 112 uncut, so it is elided to 100 instead.
QString FontMetricsEx::elidedTextEx(const QString &text, Qt::TextElideMode mode, int width, int flags) const
{
    if (mode != Qt::ElideNone)
        return m_metrics.elidedText(text, mode, width, flags);
    const int whole = m_metrics.horizontalAdvance(text);
    if (whole <= width)
        return text;
    const QString ellipsis(QChar(0x2026));
    const int e = m_metrics.horizontalAdvance(ellipsis);
    QString cut = m_metrics.elidedText(text, Qt::ElideRight, whole > width + e ? width + e : width, flags);
    if (cut.endsWith(ellipsis))
        cut.chop(ellipsis.size());
    else
        cut.chop(1);
    return cut;
}

// Fills the lines before the last with plain cuts and gives the last one the whole rest, elided.
// The result replaces the label's text, so fitting to another width needs the full text set again
// first.
void GElidedLabel::MakeElided(int lines, int width)
{
    if (lines < 1)
        return;
    if (width == 0)
        width = this->width();
    const FontMetricsEx metrics(font());
    QString rest = text();
    if (rest.isEmpty())
        return;
    if (lines == 1) {
        QLabel::setText(fontMetrics().elidedText(rest, Qt::ElideRight, width));
        return;
    }
    QStringList pieces;
    int left = lines;
    while (!rest.isEmpty()) {
        if (left == 1) {
            pieces << rest;
            break;
        }
        QString piece = metrics.elidedTextEx(rest, Qt::ElideNone, width);
        // When not even one character fits, one is taken anyway, so the line is not left blank.
        if (piece.isEmpty())
            piece = rest.left(1);
        pieces << piece;
        rest.remove(0, piece.size());
        --left;
    }
    if (pieces.size() == lines)
        pieces.last() = fontMetrics().elidedText(pieces.last(), Qt::ElideRight, width);
    QLabel::setText(pieces.join(QLatin1Char('\n')));
}

GClickLabel::GClickLabel(QWidget *parent) : GElidedLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

// Also resets the hover colour, so setTextHoverColor() has to come after it.
void GClickLabel::setTextColor(const QColor &colour)
{
    m_textColor = colour;
    m_hoverTextColor = colour;
    setStyleSheet(QStringLiteral("Tovel--GClickLabel {color: %1;}").arg(colour.name()));
}

void GClickLabel::setText(const QString &text)
{
    setProperty("Text4GTF", text);
    QLabel::setText(text);
}

void GClickLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::RightButton)
        emit sigUserSelToolsMenu();
}

void GClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!rect().contains(event->pos()))
        return;
    if (event->button() == Qt::LeftButton)
        emit clicked();
    else if (event->button() == Qt::RightButton)
        emit rightclicked();
}

// Qt sends a release after each press of a double click, so clicked() comes both before and after
// this signal.
void GClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (rect().contains(event->pos()) && event->button() == Qt::LeftButton)
        emit doubleclicked();
}

void GClickLabel::enterEvent(QEvent *)
{
    // With automatic style off, the hover flag and enterLabel() are skipped as well.
    if (m_autoStyleOff)
        return;
    if (!text().isEmpty()) {
        // Qt style sheets write the :: of a namespaced class as two hyphens.
        if (m_hoverBackColor.isValid())
            setStyleSheet(QStringLiteral("Tovel--GClickLabel {color: %1;background-color: %2}")
                              .arg(m_hoverTextColor.name(), m_hoverBackColor.name()));
        else
            setStyleSheet(QStringLiteral("Tovel--GClickLabel {color: %1}").arg(m_hoverTextColor.name()));
    }
    QFont f = font();
    f.setUnderline(m_underline);
    setFont(f);
    m_hovered = true;
    emit enterLabel();
}

void GClickLabel::leaveEvent(QEvent *)
{
    if (m_autoStyleOff)
        return;
    if (!text().isEmpty()) {
        if (m_backColor.isValid())
            setStyleSheet(QStringLiteral("Tovel--GClickLabel {color: %1;background-color: %2}")
                              .arg(m_textColor.name(), m_backColor.name()));
        else
            setStyleSheet(QStringLiteral("Tovel--GClickLabel {color: %1;}").arg(m_textColor.name()));
    }
    QFont f = font();
    f.setUnderline(false);
    setFont(f);
    m_hovered = false;
    emit leaveLabel();
}

void GClickLabel::focusOutEvent(QFocusEvent *)
{
    emit sigFocusOutEvent();
}

} // namespace Tovel
