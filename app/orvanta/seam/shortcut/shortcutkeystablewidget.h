#pragma once

#include <QStyledItemDelegate>
#include <QTableWidget>

// Paints every cell of the shortcut table itself, so that the row under the
// mouse and the row last pressed show in both columns, also behind the key
// editors of column 1.
class ShortcutKeysTableWidgetDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ShortcutKeysTableWidgetDelegate(QObject *parent = nullptr);

    void setWidget(QTableWidget *table) { m_table = table; }
    void setHoverRow(int row) { m_hoverRow = row; }
    void setEditRow(int row, bool flag);
    void setWidgetEditRow(int row, bool flag);

    int hoverRow() const { return m_hoverRow; }
    int editRow() const { return m_editRow; }
    int widgetEditRow() const { return m_widgetEditRow; }
    bool isWidgetEdit() const { return m_widgetEdit; }

    // The background a cell of row gets for the given view state.
    QColor backgroundColor(int row, QStyle::State state) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void drawBackground(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void drawItemText(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

private:
    QTableWidget *m_table = nullptr;
    int m_hoverRow = -1;
    int m_editRow = -1;
    int m_widgetEditRow = -1;
    bool m_widgetEdit = false;
};

class ShortcutKeysQTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit ShortcutKeysQTableWidget(QWidget *parent = nullptr);
    ~ShortcutKeysQTableWidget() override;

    ShortcutKeysTableWidgetDelegate *getKeysTableWidgetDelegate() const { return m_delegate; }

signals:
    void signal_tableWidgetPressRow(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void initTableStyle();

    ShortcutKeysTableWidgetDelegate *m_delegate = nullptr;
};
