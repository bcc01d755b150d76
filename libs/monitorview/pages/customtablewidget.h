#pragma once

#include "monitorview_export.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTableWidget>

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

// The table of the version page: every non-empty cell is a small list with
// one label per line; a row is as high as its last cell's lines.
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

private:
    QList<CustomListWidgetItemInfo> m_rows;
    QStringList m_headers;
    int m_columnCount = 0;
    QMap<int, int> m_maxLines;
};
