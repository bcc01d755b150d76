/*
 * Shows a table whose cells hold one or more lines of text, painted by a delegate instead of by a
 * widget in each cell. The kept rows are the source of the data; from them come two lookups, the
 * longest cell of each row and the cell that belongs to each column, which have to be rebuilt or
 * shifted whenever the rows change. The delegate asks the table for lines, heights and text boxes,
 * and takes fonts, colours and margins from two hidden sample lists, one for single-line and one
 * for multi-line cells.
 */
#include "customtablewidget.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace {

// Paints a cell's lines as the small list of labels it stands for: each line
// in its own band with the list's item look under the label's text.
class CellLinesDelegate : public QStyledItemDelegate
{
public:
    explicit CellLinesDelegate(CustomTableWidget *table)
        : QStyledItemDelegate(table)
        , m_table(table)
    {
    }

    // Each line gets a band of equal height, with line k starting k times that height below the
    // top of the cell. For each band the list's item background is drawn first and the text over
    // it.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QList<CustomItem> lines = m_table->cellLines(index.row(), index.column());
        if (lines.isEmpty())
            return;
        QListWidget *list = m_table->lookOfList(lines.size() >= 2);
        QLabel *label = m_table->lookOfLine(lines.size() >= 2);
        const int height = m_table->lineHeight(index.row(), index.column());
        // Style sheet fonts and colours reach the label when it is polished, and the hidden label
        // may not have been shown before, so this comes before they are read.
        label->ensurePolished();
        // Forcing the text direction makes the layout follow the label and not the first letters
        // of the text.
        const int align = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()))
            | (label->layoutDirection() == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
        painter->save();
        // Intersecting keeps the clip the view has already set, so text that is too long stays
        // inside both the cell and the area being repainted.
        painter->setClipRect(option.rect, Qt::IntersectClip);
        for (int k = 0; k < lines.size(); ++k) {
            const QRect band(option.rect.left(), option.rect.top() + k * height, option.rect.width(), height);
            if (band.top() > option.rect.bottom())
                break;
            QStyleOptionViewItem item;
            item.initFrom(list);
            item.rect = band;
            // Selection and hover flags are left out on purpose of this mask, so the style draws
            // the plain item look in either case.
            item.state = QStyle::State_Enabled | (option.state & QStyle::State_Active);
            item.widget = list;
            list->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, list);
            const QRect box = m_table->lineTextBox(lines.size() >= 2, band.size()).translated(band.topLeft());
            painter->setFont(label->font());
            label->style()->drawItemText(painter, box, align, label->palette(), label->isEnabled(), lines.at(k).text,
                                         label->foregroundRole());
        }
        painter->restore();
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        // Other help events and invalid positions go to the base class; below this point the tool
        // tip is handled here.
        if (!event || event->type() != QEvent::ToolTip || !index.isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QList<CustomItem> lines = m_table->cellLines(index.row(), index.column());
        QString tip;
        for (int k = 0; k < lines.size(); ++k) {
            const QRect band = m_table->lineRect(index.row(), index.column(), k);
            if (band.contains(event->pos())) {
                tip = lines.at(k).toolTip;
                if (!tip.isEmpty())
                    QToolTip::showText(event->globalPos(), tip, view->viewport(), band);
                break;
            }
        }
        // Reached with no text when the mouse is on a line without a tip or on no line, so a tip
        // left from another line disappears.
        if (tip.isEmpty())
            QToolTip::hideText();
        return true;
    }

private:
    CustomTableWidget *m_table;
};

} // namespace

CustomTableWidget::CustomTableWidget(const QList<CustomListWidgetItemInfo> &rows, const QStringList &headers,
                                     QWidget *parent)
    : QTableWidget(parent), m_rows(rows), m_headers(headers), m_columnCount(headers.size())
{
    // Hidden stand-ins of a cell's list and of one of its labels, where the
    // cells' lists were, so that the style sheets reach them the same way.
    for (bool multi : {false, true}) {
        auto *list = new QListWidget(viewport());
        list->setObjectName(multi ? QStringLiteral("customListWidgetMulRow") : QStringLiteral("customListWidget"));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->hide();
        auto *item = new QListWidgetItem(list);
        auto *label = new QLabel;
        label->setObjectName(QStringLiteral("customListWidgetLabel"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setMargin(5);
        // The list takes over the label here. The sample item stays the list's only one, and
        // lineTextBox() relies on finding it at index 0.
        list->setItemWidget(item, label);
        (multi ? m_multiLook : m_singleLook) = list;
        (multi ? m_multiLine : m_singleLine) = label;
    }

    setItemDelegate(new CellLinesDelegate(this));
    // The cells are read-only pictures of their lines, as the lists were.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Rows removed or inserted from outside keep the kept rows in step.
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
        // The refill in initTableWidgetCustomData() also removes and inserts rows. Without the
        // flag it would delete the very rows it is about to show and then add empty ones.
        if (!m_filling)
            dropRows(first, last);
    });
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        if (!m_filling)
            insertEmptyRows(first, last);
    });
    // The line counts have to exist before the rows are filled, because the row heights are
    // computed from them.
    getMaxRowCount();
    initTableWidgetCustomHeader();
    initTableWidgetCustomData();
}

void CustomTableWidget::updateTableWidgetCustomData(const QList<CustomListWidgetItemInfo> &rows)
{
    m_rows = rows;
    getMaxRowCount();
    initTableWidgetCustomData();
}

void CustomTableWidget::initTableWidgetCustom()
{
    initTableWidgetCustomHeader();
    initTableWidgetCustomData();
}

// Rebuilds both lookups from the kept rows and has to run after each replacement of them.
void CustomTableWidget::getMaxRowCount()
{
    m_maxLines.clear();
    m_maxLines.reserve(m_rows.size());
    // One flat table holds the cell index for every row and column, with -1 for none. With 4
    // columns, row 2 and column 1 are at entry 2 * 4 + 1 = 9.
    m_cellOfColumn.fill(-1, m_rows.size() * m_columnCount);
    for (int i = 0; i < m_rows.size(); ++i) {
        int most = 0;
        const QList<CustomListColItem> &cells = m_rows.at(i).cells;
        for (int k = 0; k < cells.size(); ++k) {
            const CustomListColItem &cell = cells.at(k);
            most = std::max(most, int(cell.lines.size()));
            // A later cell for the same column takes its place.
            if (!cell.lines.isEmpty() && cell.column >= 0 && cell.column < m_columnCount)
                m_cellOfColumn[i * m_columnCount + cell.column] = k;
        }
        m_maxLines.append(most);
    }
}

void CustomTableWidget::initTableWidgetCustomHeader()
{
    verticalHeader()->setVisible(false);
    verticalHeader()->setMinimumSectionSize(0);
    setColumnCount(m_columnCount);
    QHeaderView *header = horizontalHeader();
    header->setHighlightSections(false);
    header->setFocusPolicy(Qt::NoFocus);
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMinimumHeight(40);
    setHorizontalHeaderLabels(m_headers);
    header->setObjectName(QStringLiteral("customTableWidgetHeader"));
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setStretchLastSection(true);
    // Reserves an average of 250 pixels for each column, for example 1000 for four.
    header->setMinimumWidth(250 * m_columnCount);
    header->setEnabled(false);
}

void CustomTableWidget::initTableWidgetCustomData()
{
    // New rows come at the height most rows have; only the others are resized.
    QMap<int, int> heights;
    for (int most : qAsConst(m_maxLines))
        ++heights[rowHeightFor(most)];
    // With no rows the current default height stays. Heights are visited in ascending order and
    // only a higher count replaces the choice, so on a tie the smaller height wins.
    int common = verticalHeader()->defaultSectionSize();
    int count = 0;
    for (auto it = heights.cbegin(); it != heights.cend(); ++it) {
        if (it.value() > count) {
            common = it.key();
            count = it.value();
        }
    }
    // The kept rows are the whole table: all rows go and come back at once.
    setUpdatesEnabled(false);
    m_filling = true;
    setRowCount(0);
    // Set while the table is empty, so that the rows created next start at this height. If 8 of 10
    // rows share it, only the other 2 are resized below.
    verticalHeader()->setDefaultSectionSize(common);
    setRowCount(m_rows.size());
    m_filling = false;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (rowHeightFor(m_maxLines.at(i)) != common)
            setRowHeight(i, rowHeightFor(m_maxLines.at(i)));
    }
    setUpdatesEnabled(true);
}

// Takes the same rows out of the kept rows and both lookups. The end is clamped to the kept rows,
// and a start outside them changes nothing.
void CustomTableWidget::dropRows(int first, int last)
{
    if (first < 0 || first >= m_rows.size())
        return;
    last = std::min(last, int(m_rows.size()) - 1);
    const int count = last - first + 1;
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
    m_maxLines.remove(first, count);
    // The flat lookup loses a whole block of columns per row: with 3 columns, removing rows 1 to 2
    // takes 6 entries from index 3 on.
    m_cellOfColumn.remove(first * m_columnCount, count * m_columnCount);
}

// A start equal to the number of kept rows is allowed and appends. The new rows have no lines and
// no cell entries, so the delegate paints nothing in them.
void CustomTableWidget::insertEmptyRows(int first, int last)
{
    if (first < 0 || first > m_rows.size())
        return;
    const int count = last - first + 1;
    for (int i = 0; i < count; ++i)
        m_rows.insert(first, CustomListWidgetItemInfo());
    m_maxLines.insert(first, count, 0);
    m_cellOfColumn.insert(first * m_columnCount, count * m_columnCount, -1);
}

void CustomTableWidget::initTableWidgetCustomRowItem(int row, const CustomListWidgetItemInfo &info)
{
    for (const CustomListColItem &cell : info.cells)
        initTableWidgetCustomColItem(row, cell);
}

// The cell itself is not needed, as the text is painted from the kept rows; this only sets the
// height again. A row outside the lookup counts as having no lines and gets the one-line height.
void CustomTableWidget::initTableWidgetCustomColItem(int row, const CustomListColItem &)
{
    setRowHeight(row, rowHeightFor(m_maxLines.value(row)));
}

int CustomTableWidget::rowHeightFor(int mostLines)
{
    // A row of one-line cells holds their 50 px lines whole.
    return (mostLines > 1 ? LineHeight * mostLines : 2 * LineHeight) + 2;
}

// Returns null for positions outside the table and for cells without lines. The pointer leads into
// the kept rows, so it must not be held across a change to them.
const CustomListColItem *CustomTableWidget::cell(int row, int column) const
{
    // The check against rowCount() matters during a refill, when the table can have fewer rows
    // than are kept.
    if (row < 0 || row >= m_rows.size() || row >= rowCount() || column < 0 || column >= m_columnCount)
        return nullptr;
    const int k = m_cellOfColumn.value(row * m_columnCount + column, -1);
    return k >= 0 ? &m_rows.at(row).cells.at(k) : nullptr;
}

QList<CustomItem> CustomTableWidget::cellLines(int row, int column) const
{
    const CustomListColItem *found = cell(row, column);
    return found ? found->lines : QList<CustomItem>();
}

int CustomTableWidget::lineHeight(int row, int column) const
{
    const CustomListColItem *found = cell(row, column);
    if (!found)
        return 0;
    const int n = found->lines.size();
    const int most = m_maxLines.value(row);
    // Shorter cells stretch their lines to fill the row: next to a 3-line cell, each line of a
    // 2-line cell is 1.5 line heights tall, cut to whole pixels. The divisor is not zero, since
    // cells without lines never enter the lookup.
    return most > 1 ? int(float(LineHeight) * (float(most) / float(n))) : 2 * LineHeight;
}

// The result is in viewport coordinates, like the mouse position the delegate tests against it. It
// is cut to the cell, and an unknown cell or line gives an empty rectangle.
QRect CustomTableWidget::lineRect(int row, int column, int line) const
{
    const CustomListColItem *found = cell(row, column);
    if (!found || line < 0 || line >= found->lines.size())
        return QRect();
    const QRect box = visualRect(model()->index(row, column));
    const int height = lineHeight(row, column);
    return QRect(box.left(), box.top() + line * height, box.width(), height).intersected(box);
}

QListWidget *CustomTableWidget::lookOfList(bool multiLine) const
{
    return multiLine ? m_multiLook : m_singleLook;
}

QLabel *CustomTableWidget::lookOfLine(bool multiLine) const
{
    return multiLine ? m_multiLine : m_singleLine;
}

// Measures on the hidden sample list, which it resizes although the method is const. The result is
// relative to the top left of the band, so the caller has to move it there.
QRect CustomTableWidget::lineTextBox(bool multiLine, const QSize &band) const
{
    // Where a label of that size stands in its list item, and the text box
    // it draws in: its styled contents less its margin.
    QListWidget *list = lookOfList(multiLine);
    QLabel *label = lookOfLine(multiLine);
    QListWidgetItem *item = list->item(0);
    // Layout is repeated only when the band size differs from the last one measured, so
    // neighbouring cells of equal size reuse it.
    if (item->sizeHint() != QSize(0, band.height()) || list->width() != band.width()) {
        item->setSizeHint(QSize(0, band.height()));
        list->resize(band.width(), std::max(band.height(), 1));
        list->ensurePolished();
        label->ensurePolished();
        // Runs the layout at once, because the label's position is read right after it.
        list->doItemsLayout();
    }
    const int margin = label->margin();
    const QPoint at = list->viewport()->pos() + label->pos();
    return label->contentsRect().adjusted(margin, margin, -margin, -margin).translated(at);
}

// Only cells that own a QTableWidgetItem are touched; item() returns null for the others.
void CustomTableWidget::setTableWidgetCustomContentCenter()
{
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (QTableWidgetItem *it = item(r, c))
                it->setTextAlignment(Qt::AlignCenter);
        }
    }
}

// Rows count from 0, so the first row gets the even colour. The colours are set on the items
// present now and do not follow rows that move later.
void CustomTableWidget::setAlternatingRowColor(const QColor &even, const QColor &odd)
{
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (QTableWidgetItem *it = item(r, c))
                it->setBackground(r % 2 == 0 ? even : odd);
        }
    }
}
