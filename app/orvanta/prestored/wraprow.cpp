/*
 * Breaks the groups of controls in a row onto as many lines as its width asks for. linesFor()
 * works out the lines for a given width without touching a control; the size hints and
 * heightForWidth() measure its result, while build() alone moves the controls into new line
 * layouts. m_lines holds what was built last, and breakLines() rebuilds only when a resize or
 * relayout() gives other lines.
 */
#include "prestored/wraprow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <climits>

namespace {

// The width a layout gives a control at the least.
int leastWidth(const QWidget *widget)
{
    return widget->minimumWidth() > 0 ? widget->minimumWidth() : widget->minimumSizeHint().width();
}

int lineHeightOf(const QWidget *widget)
{
    return qBound(widget->minimumHeight(), widget->sizeHint().height(), widget->maximumHeight());
}

} // namespace

WrapRow::WrapRow(QWidget *parent, int indent, int continuation)
    : QWidget(parent), m_indent(indent), m_continuation(continuation)
{
    // The lines live in a child: a layout of the row's own would stand for
    // the row's height for width, which only the row knows.
    m_lineHolder = new QWidget(this);
    m_column = new QVBoxLayout(m_lineHolder);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(Spacing);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrapRow::addGroup(const QList<QWidget *> &widgets)
{
    m_groups << widgets;
    // One line whatever the width; the next resize or relayout() breaks it.
    build(linesFor(INT_MAX));
}

int WrapRow::groupWidth(int group) const
{
    int width = 0;
    for (const QWidget *widget : m_groups[group])
        width += leastWidth(widget);
    return width + Spacing * (m_groups[group].size() - 1);
}

WrapRow::Lines WrapRow::linesFor(int width) const
{
    Lines lines;
    int used = 0;
    for (int group = 0; group < m_groups.size(); ++group) {
        const int needed = groupWidth(group);
        // The first group of a line is taken even when it is too wide. With no indent, a
        // continuation of 20 and groups of 100, 80 and 60, a width of 200 holds two (100 + 6 + 80
        // = 186); the third would make 252, so it starts a new line with 20 + 60 used.
        if (!lines.isEmpty() && used + Spacing + needed <= width) {
            lines.last() << group;
            used += Spacing + needed;
            continue;
        }
        lines << QList<int>{group};
        used = (lines.size() == 1 ? m_indent : m_continuation) + needed;
    }
    return lines;
}

int WrapRow::heightOf(const Lines &lines) const
{
    int height = 0;
    for (const QList<int> &line : lines) {
        int tallest = 0;
        for (int group : line) {
            for (const QWidget *widget : m_groups[group])
                tallest = qMax(tallest, lineHeightOf(widget));
        }
        height += tallest;
    }
    return height + Spacing * qMax(0, lines.size() - 1);
}

int WrapRow::heightForWidth(int width) const
{
    return heightOf(linesFor(width));
}

QSize WrapRow::sizeHint() const
{
    const Lines oneLine = linesFor(INT_MAX);
    int width = m_indent;
    for (int group = 0; group < m_groups.size(); ++group)
        width += groupWidth(group) + (group ? Spacing : 0);
    return QSize(width, heightOf(oneLine));
}

QSize WrapRow::minimumSizeHint() const
{
    int widest = 0;
    // A group is not broken, so the widest one with its indent gives the least width.
    for (int group = 0; group < m_groups.size(); ++group)
        widest = qMax(widest, groupWidth(group) + (group ? m_continuation : m_indent));
    return QSize(widest, heightOf(linesFor(widest)));
}

void WrapRow::relayout()
{
    // New control sizes change the hints too, so the parent layout is told before the lines are
    // broken for the present width.
    updateGeometry();
    breakLines();
}

void WrapRow::breakLines()
{
    const Lines lines = linesFor(width());
    if (lines != m_lines)
        build(lines);
}

void WrapRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The sizes the row tells do not depend on its width: only the lines
    // change.
    breakLines();
    // No layout holds m_lineHolder, so it has to follow the row's size by hand.
    m_lineHolder->setGeometry(rect());
}

void WrapRow::build(const Lines &lines)
{
    while (QLayoutItem *item = m_column->takeAt(0))
        delete item; // the lines' layouts; the controls stay
    m_lines = lines;
    for (int i = 0; i < lines.size(); ++i) {
        auto *line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(Spacing);
        const int indent = i == 0 ? m_indent : m_continuation;
        if (indent > 0)
            line->addSpacing(indent);
        for (int group : lines[i]) {
            for (QWidget *widget : m_groups[group])
                line->addWidget(widget);
        }
        // Broken lines keep to the left, one under the other.
        if (m_stretch || lines.size() > 1)
            line->addStretch();
        // Adding the line to the column makes its controls children of m_lineHolder.
        m_column->addLayout(line);
    }
}
