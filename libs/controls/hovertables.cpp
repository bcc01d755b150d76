/*
 * Gives two table widgets a highlight that follows the pointer from row to row. Qt's cellEntered
 * signal leads to enterCell(), which puts the row left behind back to the default colour, tints
 * the new one and returns its number for m_hoverRow; leaving the table repaints that row once
 * more. NewTableWidget also manages a column of check boxes with one box above it that sets them
 * all.
 */
#include "hovertables.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QScrollBar>

namespace {

// Needs no column count: item() returns null past the last column, which ends the loop. It also
// ends at the first cell without an item, and a row of -1 colours nothing.
void colourRow(QTableWidget *table, int row, const QColor &colour)
{
    for (int column = 0;; ++column) {
        QTableWidgetItem *item = table->item(row, column);
        if (!item)
            break;
        item->setBackground(colour);
    }
}

// The hover rule both tables share; returns the new hover row.
int enterCell(QTableWidget *table, int hoverRow, int row, int column, const QColor &defaultBg, const QColor &hoverBg)
{
    // Null for the initial -1 and for a row that has since been removed, so neither needs a check
    // of its own.
    if (table->item(hoverRow, 0))
        colourRow(table, hoverRow, defaultBg);
    if (QTableWidgetItem *entered = table->item(row, column)) {
        // A selected row is not tinted but still becomes the hover row, so it gets the default
        // background when the pointer moves on.
        if (entered->isSelected())
            return row;
        // Only a cell with text lights up its row. Going from row 2 to row 5 resets 2 and tints 5;
        // going on to an empty cell of row 5 takes the tint away again.
        if (!entered->text().isEmpty())
            colourRow(table, row, hoverBg);
    }
    return row;
}

} // namespace

NewTableWidget::NewTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    initTable();
    connect(this, &QTableWidget::cellEntered, this, &NewTableWidget::slot_cellEntered);
}

void NewTableWidget::initTable()
{
    // Without tracking, cellEntered comes only while a mouse button is held down.
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->resizeSections(QHeaderView::Stretch);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setEnabled(false);
    verticalHeader()->setVisible(false);
    setFrameShape(QFrame::NoFrame);
    horizontalScrollBar()->setEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->setObjectName(QStringLiteral("TableWidgetScrollBar"));
    verticalScrollBar()->setObjectName(QStringLiteral("TableWidgetScrollBar"));
    // initTable() is public and the constructor has already run it; the unique connection keeps a
    // second call from connecting twice.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &NewTableWidget::on_valueChange,
            Qt::UniqueConnection);
}

void NewTableWidget::setAddCheckBoxVisible(bool visible)
{
    m_checkColumn = visible;
    if (visible) {
        createCheckBoxColumn();
        return;
    }
    delete m_headerCheck;
    // Set to null so that createCheckBoxColumn() builds a new box and placeHeaderCheckBox()
    // returns early.
    m_headerCheck = nullptr;
    for (int row = 0; row < rowCount(); ++row) {
        if (cellWidget(row, 0))
            removeCellWidget(row, 0);
    }
}

void NewTableWidget::createCheckBoxColumn()
{
    insertColumn(0);
    // The style's minimum section size would widen the 30 px column.
    if (horizontalHeader()->minimumSectionSize() > 30)
        horizontalHeader()->setMinimumSectionSize(30);
    setColumnWidth(0, 30);
    if (!m_headerCheck) {
        m_headerCheck = new QCheckBox(this);
        m_headerCheck->setAttribute(Qt::WA_TranslucentBackground);
        // The box is a child of the table, not of the header, so it does not move with the
        // columns; placeHeaderCheckBox() moves it.
        m_headerCheck->setGeometry(0, 10, 26, 26);
        connect(m_headerCheck, &QCheckBox::stateChanged, this, &NewTableWidget::on_notifyStateChange);
    }
    // Only rows that exist at this moment get a box, and the table takes ownership of it.
    for (int row = 0; row < rowCount(); ++row) {
        auto *box = new QCheckBox;
        box->setAttribute(Qt::WA_TranslucentBackground);
        setCellWidget(row, 0, box);
    }
}

void NewTableWidget::setRowColor(int row, const QColor &colour)
{
    colourRow(this, row, colour);
}

void NewTableWidget::slot_cellEntered(int row, int column)
{
    m_hoverRow = enterCell(this, m_hoverRow, row, column, m_defaultBg, m_hoverBg);
}

void NewTableWidget::on_notifyStateChange(int state)
{
    if (state == Qt::PartiallyChecked)
        return;
    for (int row = 0; row < rowCount(); ++row) {
        // The cast gives null for a row without a check box, which is then passed over.
        if (auto *box = qobject_cast<QCheckBox *>(cellWidget(row, 0)))
            box->setChecked(state == Qt::Checked);
    }
}

void NewTableWidget::placeHeaderCheckBox()
{
    if (!m_checkColumn || !m_headerCheck || rowCount() < 1)
        return;
    // The cell widget's x counts from the viewport, the box's from the table. They agree because
    // the vertical header is hidden and there is no frame.
    if (QWidget *w = cellWidget(0, 0))
        m_headerCheck->setGeometry(w->x(), 10, 26, 26);
}

void NewTableWidget::on_valueChange(int)
{
    placeHeaderCheckBox();
}

void NewTableWidget::leaveEvent(QEvent *event)
{
    // Does nothing while m_hoverRow is -1, before any cell was entered.
    setRowColor(m_hoverRow, m_defaultBg);
    QTableWidget::leaveEvent(event);
}

void NewTableWidget::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    placeHeaderCheckBox();
}

KVTableWidget::KVTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    setMouseTracking(true);
    connect(this, &QTableWidget::cellEntered, this, &KVTableWidget::slot_cellEntered);
}

// Forgets the hover row without repainting it; the constructor does not call this, as the field
// initialisers hold the same values.
void KVTableWidget::initTable()
{
    m_hoverRow = -1;
    m_defaultBg = QColor(41, 42, 48, 255);
    m_hoverBg = QColor(77, 80, 87, 255);
    setMouseTracking(true);
}

void KVTableWidget::setRowColor(int row, const QColor &colour)
{
    colourRow(this, row, colour);
}

void KVTableWidget::resetDoubleClickedTableColor()
{
    setRowColor(m_hoverRow, m_defaultBg);
}

void KVTableWidget::slot_cellEntered(int row, int column)
{
    m_hoverRow = enterCell(this, m_hoverRow, row, column, m_defaultBg, m_hoverBg);
}

void KVTableWidget::leaveEvent(QEvent *event)
{
    setRowColor(m_hoverRow, m_defaultBg);
    QTableWidget::leaveEvent(event);
}
