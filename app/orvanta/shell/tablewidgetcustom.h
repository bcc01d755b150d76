#pragma once

#include "backupparam.h"

#include <QList>
#include <QStringList>
#include <QTableWidget>

// The hot backup dialog's table of backup pairs: four centred text columns
// of equal width, 40 px rows, a header that takes no clicks and one tool
// tip on every cell. It keeps only a display copy of the pairs.
class TableWidgetCustom : public QTableWidget
{
    Q_OBJECT
public:
    TableWidgetCustom(const QList<BackUpParam> &pairs, const QStringList &headerLabels, int rowCount,
                      int columnCount, QWidget *parent = nullptr);

    void updateUi(const QList<BackUpParam> &pairs);
    void setBackUpData();
    void setTableContentCenter();
    void insertHotBackUpInfo(const BackUpParam &pair);
    void setToolTipMsg(const QString &text) { m_toolTip = text; }
    void setSelectAll(bool select);

    int TableRowCount() const { return m_rowCount; }
    void setTableRowCount(int count) { m_rowCount = count; }
    int TableColumnCount() const { return m_columnCount; }
    void setTableColumnCount(int count) { m_columnCount = count; }
    QStringList TableHeaderList() const { return m_headerLabels; }
    void setTableHeaderList(const QStringList &labels) { m_headerLabels = labels; }
    QList<BackUpParam> pairs() const { return m_pairs; }

    static QString formColorToString(QColor &colour);

public slots:
    void on_itemEntered(QTableWidgetItem *item);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fillRow(int row, const BackUpParam &pair);
    void applyColumnWidths();

    QStringList m_headerLabels;
    QList<BackUpParam> m_pairs;
    int m_rowCount = 0;
    int m_columnCount = 0;
    QString m_toolTip;
};
