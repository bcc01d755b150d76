#pragma once

#include "monitorview_export.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QVector>

class QLabel;
class QListWidget;

// One line of a cell: its text and the tool tip of its label.
struct MONITORVIEW_EXPORT CustomItem
{
    QString text;
    QString toolTip;
};

// One cell: its lines, top to bottom, and the column it goes into.
struct MONITORVIEW_EXPORT CustomListColItem
{
    QList<CustomItem> lines;
    int column = 0;
};

// One row: its cells, in the order they are placed.
struct MONITORVIEW_EXPORT CustomListWidgetItemInfo
{
    QList<CustomListColItem> cells;
};

// The table of the version page: every non-empty cell shows its lines one
// under the other, each with its own tool tip; a row is as high as its
// tallest cell. The cells are painted from the rows kept here, so a table of
// thousands of cards costs no widget per cell.
class MONITORVIEW_EXPORT CustomTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    CustomTableWidget(const QList<CustomListWidgetItemInfo> &rows, const QStringList &headers,
                      QWidget *parent = nullptr);

    void updateTableWidgetCustomData(const QList<CustomListWidgetItemInfo> &rows);
    void initTableWidgetCustom();
    void getMaxRowCount();
    void initTableWidgetCustomHeader();
    void initTableWidgetCustomData();
    void initTableWidgetCustomRowItem(int row, const CustomListWidgetItemInfo &info);
    void initTableWidgetCustomColItem(int row, const CustomListColItem &cell);
    void setTableWidgetCustomContentCenter();
    void setAlternatingRowColor(const QColor &even, const QColor &odd);

    int maxLineCount(int row) const { return m_maxLines.value(row); }
    static constexpr int LineHeight = 25;

    // The lines shown in a cell (none for a cell that was not given any).
    QList<CustomItem> cellLines(int row, int column) const;
    // Where line k of a cell is painted, in viewport coordinates; empty when
    // the cell has no such line.
    QRect lineRect(int row, int column, int line) const;
    // The height of each line of a cell, as the row's lines share it.
    int lineHeight(int row, int column) const;
    static int rowHeightFor(int mostLines);

    // Stand-ins that take the style of the cells: the painter reads their
    // look so that the cells look as small lists of labels.
    QListWidget *lookOfList(bool multiLine) const;
    QLabel *lookOfLine(bool multiLine) const;
    // The box a line's text is drawn in, within a line band of that size.
    QRect lineTextBox(bool multiLine, const QSize &band) const;

private:
    const CustomListColItem *cell(int row, int column) const;
    void dropRows(int first, int last);
    void insertEmptyRows(int first, int last);

    QList<CustomListWidgetItemInfo> m_rows;
    QStringList m_headers;
    int m_columnCount = 0;
    QVector<int> m_maxLines;
    // Row by row, column by column: the index of the cell in its row, or -1.
    QVector<int> m_cellOfColumn;
    QListWidget *m_singleLook = nullptr;
    QListWidget *m_multiLook = nullptr;
    QLabel *m_singleLine = nullptr;
    QLabel *m_multiLine = nullptr;
    bool m_filling = false;
};
