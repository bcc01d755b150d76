/*
 * Shows backup pairs as rows of text cells in a table of fixed look. Pairs come in through the
 * constructor, updateUi or insertHotBackUpInfo, and fillRow turns each into cells that
 * setTableContentCenter then centres. The wanted row and column counts are kept apart from the
 * table's own counts, so the loops guard against the two differing. Each resize sets column widths
 * and row heights anew.
 */
#include "tablewidgetcustom.h"

#include "tooltabslog.h"
#include "uifont.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

namespace {
constexpr int kRowHeight = 40;
}

TableWidgetCustom::TableWidgetCustom(const QList<BackUpParam> &pairs, const QStringList &headerLabels, int rowCount,
                                     int columnCount, QWidget *parent)
    : QTableWidget(parent), m_headerLabels(headerLabels), m_pairs(pairs), m_rowCount(rowCount),
      m_columnCount(columnCount)
{
    ToolTabKit::initResources();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);

    setColumnCount(m_columnCount);
    setRowCount(m_rowCount);
    // Labels reach existing columns only, so the column count is set first.
    setHorizontalHeaderLabels(m_headerLabels);

    QHeaderView *header = horizontalHeader();
    header->setHighlightSections(false);
    header->setFocusPolicy(Qt::NoFocus);
    // Equal widths of width / columns, set on every resize (stretching would
    // spread the remainder over some columns).
    header->setSectionResizeMode(QHeaderView::Fixed);
    horizontalScrollBar()->setObjectName(QStringLiteral("TableWidgetScrollBar"));
    verticalScrollBar()->setObjectName(QStringLiteral("TableWidgetScrollBar"));
    header->setMinimumHeight(kRowHeight);
    header->setEnabled(false);

    // Cells must exist before they can be centred, so the filling comes first.
    setBackUpData();
    setTableContentCenter();
    applyColumnWidths();

    setStyleSheet(QStringLiteral(
        "QCheckBox::indicator:enabled:checked{image:url(:/Resource/Images/globalResource/tableWidget/check.png);}"
        "QCheckBox::indicator:enabled:unchecked{image:url(:/Resource/Images/globalResource/tableWidget/unchecked.png);}"
        "QCheckBox{margin-left:6px;width:16px;height:16px;background-color:transparent;}"
        "QTableWidget{background-color:rgb(56,56,56);border:1px solid rgb(56,56,56);color:rgb(210,210,210);"
        "font-family: " UI_FONT_CSS_FAMILIES ";gridline-color:rgb(69,69,69);text-align:center;}"
        "QTableWidget:item:hover{background-color:rgb(128,128,128);}"
        "QTableWidget:item:selected{background-color:rgb(45,46,48);color:white;}"
        "QHeaderView::section{background-color:rgb(52,52,52);color:rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";"
        "border:1px solid #454545;}"));

    // itemEntered is sent only while mouse tracking is on.
    setMouseTracking(true);
    connect(this, &QTableWidget::itemEntered, this, &TableWidgetCustom::on_itemEntered);
}

void TableWidgetCustom::fillRow(int row, const BackUpParam &pair)
{
    const QString texts[4] = {pair.mainSenderNumber, pair.mainPortNumber, pair.backupSenderNumber,
                              pair.backupPortNumber};
    // A table with fewer than four columns shows just the leading fields. setItem takes ownership
    // of the new cell and deletes the one it replaces.
    for (int column = 0; column < 4 && column < columnCount(); ++column)
        setItem(row, column, new QTableWidgetItem(texts[column]));
    setRowHeight(row, kRowHeight);
}

void TableWidgetCustom::applyColumnWidths()
{
    // Guards the division below against a table without columns.
    if (m_columnCount <= 0)
        return;
    // Whole-number division: 803 px over 4 columns gives 200 each and leaves 3 px free at the
    // right.
    const int w = width() / m_columnCount;
    for (int column = 0; column < m_columnCount; ++column) {
        horizontalHeader()->resizeSection(column, w);
        setColumnWidth(column, w);
    }
}

void TableWidgetCustom::updateUi(const QList<BackUpParam> &pairs)
{
    m_pairs = pairs;
    // fillRow makes new cells with the default alignment, so the centring has to follow each time.
    setBackUpData();
    setTableContentCenter();
}

void TableWidgetCustom::setBackUpData()
{
    // Rows past the last pair stay as they are: no pair beyond the list is read.
    const int rows = qMin(qMin(m_rowCount, m_pairs.size()), rowCount());
    // With 10 wanted rows, 10 table rows and 3 pairs, rows 0 to 2 are filled.
    for (int row = 0; row < rows; ++row)
        fillRow(row, m_pairs.at(row));
}

void TableWidgetCustom::setTableContentCenter()
{
    for (int row = 0; row < m_rowCount; ++row) {
        for (int column = 0; column < m_columnCount; ++column) {
            // item returns null for a cell never filled and for a position outside the table.
            if (QTableWidgetItem *cell = item(row, column))
                cell->setTextAlignment(Qt::AlignCenter);
        }
    }
}

void TableWidgetCustom::insertHotBackUpInfo(const BackUpParam &pair)
{
    // The place is m_rowCount - 1, kept within 0 and the table's row count. With m_rowCount 5, a
    // table of 4 rows gets the pair at its end, as row 4; a table of 5 rows gets it before its
    // last row. m_rowCount itself does not change here.
    const int row = qBound(0, m_rowCount - 1, rowCount());
    insertRow(row);
    fillRow(row, pair);
    m_pairs.append(pair);
    setTableContentCenter();
    setRowHeight(row, kRowHeight);
}

void TableWidgetCustom::setSelectAll(bool select)
{
    Q_UNUSED(select)
}

QString TableWidgetCustom::formColorToString(QColor &colour)
{
    // Gives the "#rrggbb" form: QColor(56, 56, 56) becomes "#383838".
    return colour.name();
}

void TableWidgetCustom::on_itemEntered(QTableWidgetItem *item)
{
    // Set as the pointer enters, so a text changed through setToolTipMsg reaches cells made
    // earlier.
    if (item)
        item->setToolTip(m_toolTip);
}

void TableWidgetCustom::mousePressEvent(QMouseEvent *event)
{
    // The constructor's NoFocus holds until the first press; from then on the table accepts focus
    // by click.
    setFocusPolicy(Qt::ClickFocus);
    QTableWidget::mousePressEvent(event);
}

void TableWidgetCustom::mouseMoveEvent(QMouseEvent *event)
{
    // A tool tip shows only while the pointer rests.
    QToolTip::showText(QPoint(0, 0), QString());
    QTableWidget::mouseMoveEvent(event);
}

void TableWidgetCustom::resizeEvent(QResizeEvent *)
{
    applyColumnWidths();
    // Covers every table row, including those that no pair has filled.
    for (int row = 0; row < rowCount(); ++row)
        setRowHeight(row, kRowHeight);
}
