#include "customtablewidget.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

CustomTableWidget::CustomTableWidget(const QList<CustomListWidgetItemInfo> &rows, const QStringList &headers,
                                     QWidget *parent)
    : QTableWidget(parent), m_rows(rows), m_headers(headers), m_columnCount(headers.size())
{
    getMaxRowCount();
    initTableWidgetCustomHeader();
    initTableWidgetCustomData();
}

void CustomTableWidget::updateTableWidgetCustomData(const QList<CustomListWidgetItemInfo> &rows)
{
    // All rows at once: removing them one by one moves every remaining cell
    // widget each time.
    setUpdatesEnabled(false);
    setRowCount(0);
    setUpdatesEnabled(true);
    m_rows = rows;
    m_maxLines.clear();
    getMaxRowCount();
    initTableWidgetCustomData();
}

void CustomTableWidget::initTableWidgetCustom()
{
    initTableWidgetCustomHeader();
    initTableWidgetCustomData();
}

void CustomTableWidget::getMaxRowCount()
{
    for (int i = 0; i < m_rows.size(); ++i) {
        int most = 0;
        for (const CustomListColItem &cell : m_rows.at(i).cells)
            most = std::max(most, int(cell.lines.size()));
        m_maxLines.insert(i, most);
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
    header->setMinimumWidth(250 * m_columnCount);
    header->setEnabled(false);
}

void CustomTableWidget::initTableWidgetCustomData()
{
    // The rows are added in one step and filled with painting held back, so
    // that a table of thousands of cards is not laid out once per row.
    setUpdatesEnabled(false);
    setRowCount(rowCount() + m_rows.size());
    for (int i = 0; i < m_rows.size(); ++i)
        initTableWidgetCustomRowItem(i, m_rows.at(i));
    setUpdatesEnabled(true);
}

void CustomTableWidget::initTableWidgetCustomRowItem(int row, const CustomListWidgetItemInfo &info)
{
    for (const CustomListColItem &cell : info.cells)
        initTableWidgetCustomColItem(row, cell);
}

void CustomTableWidget::initTableWidgetCustomColItem(int row, const CustomListColItem &cell)
{
    const int n = cell.lines.size();
    const int most = m_maxLines.value(row);
    if (n > 0) {
        auto *list = new QListWidget;
        for (int k = 0; k < n; ++k) {
            auto *item = new QListWidgetItem(list);
            auto *label = new QLabel;
            label->setObjectName(QStringLiteral("customListWidgetLabel"));
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            label->setText(cell.lines.at(k).text);
            label->setToolTip(cell.lines.at(k).toolTip);
            label->setMargin(5);
            const int h = most > 1 ? int(float(LineHeight) * (float(most) / float(n))) : 2 * LineHeight;
            // A size without a width is dropped by the item: keep none as 0.
            QSize hint = item->sizeHint();
            hint.setWidth(qMax(0, hint.width()));
            hint.setHeight(h);
            item->setSizeHint(hint);
            list->setObjectName(n >= 2 ? QStringLiteral("customListWidgetMulRow") : QStringLiteral("customListWidget"));
            list->setItemWidget(item, label);
        }
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        list->setSelectionMode(QAbstractItemView::NoSelection);
        list->setFocusPolicy(Qt::NoFocus);
        setCellWidget(row, cell.column, list);
    }
    // As high as the row's lines are: a row of one-line cells holds their
    // 50 px lines whole, and the cell given last does not decide it.
    setRowHeight(row, (most > 1 ? LineHeight * most : 2 * LineHeight) + 2);
}

void CustomTableWidget::setTableWidgetCustomContentCenter()
{
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (QTableWidgetItem *it = item(r, c))
                it->setTextAlignment(Qt::AlignCenter);
        }
    }
}

void CustomTableWidget::setAlternatingRowColor(const QColor &even, const QColor &odd)
{
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (QTableWidgetItem *it = item(r, c))
                it->setBackground(r % 2 == 0 ? even : odd);
        }
    }
}
