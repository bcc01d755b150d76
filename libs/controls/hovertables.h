/*
 * Declares two tables that keep their own hover row and colours but share the highlighting code.
 * Only NewTableWidget lets callers change the colours and adds check boxes.
 */
#pragma once

#include "controls_export.h"

#include <QColor>
#include <QTableWidget>

class QCheckBox;

// Read-only, row-selecting dark table whose row under the pointer is
// highlighted; optionally a check box in front of every row.
class CONTROLS_EXPORT NewTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit NewTableWidget(QWidget *parent = nullptr);

    void initTable();
    // True inserts a new column 0, which moves the existing columns one to the right.
    void setAddCheckBoxVisible(bool visible);
    void createCheckBoxColumn();
    // Lasts until the pointer has entered and left the row, which then takes the default colour.
    void setRowColor(int row, const QColor &colour);
    QColor getDefaultBgColor() const { return m_defaultBg; }
    void setDefaultBgColor(const QColor &c) { m_defaultBg = c; }
    QColor getHoverBgColor() const { return m_hoverBg; }
    // Repaints nothing; the colour shows from the next cell entered.
    void setHoverBgColor(const QColor &c) { m_hoverBg = c; }

    // Keeps the last row entered even after the pointer has left the table; -1 before the first.
    int hoverRow() const { return m_hoverRow; }
    QCheckBox *headerCheckBox() const { return m_headerCheck; }
    bool isCheckColumnShown() const { return m_checkColumn; }

private slots:
    void slot_cellEntered(int row, int column);
    void on_notifyStateChange(int state);
    void on_valueChange(int value);

protected:
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeHeaderCheckBox();

    int m_hoverRow = -1;
    QColor m_defaultBg{41, 42, 48, 255};
    QColor m_hoverBg{77, 80, 87, 255};
    bool m_checkColumn = false;
    // Null unless the check column is on.
    QCheckBox *m_headerCheck = nullptr;
};

// Plain item table with the same hover highlight.
class CONTROLS_EXPORT KVTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit KVTableWidget(QWidget *parent = nullptr);

    void initTable();
    void setRowColor(int row, const QColor &colour);
    // Repaints the last hovered row in the default colour and keeps its number.
    void resetDoubleClickedTableColor();
    int hoverRow() const { return m_hoverRow; }

private slots:
    void slot_cellEntered(int row, int column);

protected:
    void leaveEvent(QEvent *event) override;

private:
    int m_hoverRow = -1;
    QColor m_defaultBg{41, 42, 48, 255};
    QColor m_hoverBg{77, 80, 87, 255};
};
