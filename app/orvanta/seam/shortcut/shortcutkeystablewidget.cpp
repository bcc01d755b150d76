#include "shortcutkeystablewidget.h"
#include "uifont.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

ShortcutKeysTableWidgetDelegate::ShortcutKeysTableWidgetDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void ShortcutKeysTableWidgetDelegate::setEditRow(int row, bool flag)
{
    m_editRow = row;
    m_widgetEdit = flag;
}

void ShortcutKeysTableWidgetDelegate::setWidgetEditRow(int row, bool flag)
{
    m_widgetEditRow = row;
    m_widgetEdit = flag;
}

QColor ShortcutKeysTableWidgetDelegate::backgroundColor(int row, QStyle::State state) const
{
    if (m_widgetEdit && row == m_widgetEditRow)
        return QColor(23, 23, 25);
    if (!m_widgetEdit && row == m_editRow)
        return QColor(23, 23, 25);
    if ((state & (QStyle::State_Enabled | QStyle::State_MouseOver)) && row == m_hoverRow)
        return QColor(70, 80, 87);
    return QColor(41, 42, 48);
}

void ShortcutKeysTableWidgetDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    drawBackground(painter, opt, index);
    drawItemText(painter, opt, index);
}

void ShortcutKeysTableWidgetDelegate::drawBackground(QPainter *painter, const QStyleOptionViewItem &option,
                                                     const QModelIndex &index) const
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(backgroundColor(index.row(), option.state));
    painter->drawRect(option.rect);
    painter->restore();
}

void ShortcutKeysTableWidgetDelegate::drawItemText(QPainter *painter, const QStyleOptionViewItem &option,
                                                   const QModelIndex &index) const
{
    if (index.column() != 0 || !m_table)
        return;
    QRect rect = option.rect;
    rect.setLeft(rect.left() + 16);
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Text, QColor(230, 230, 230));
    const QTableWidgetItem *item = m_table->item(index.row(), index.column());
    const QString text = item ? item->text() : QString();
    QApplication::style()->drawItemText(painter, rect, Qt::AlignCenter, palette, true, text, QPalette::Text);
}

ShortcutKeysQTableWidget::ShortcutKeysQTableWidget(QWidget *parent) : QTableWidget(parent)
{
    initTableStyle();
    m_delegate = new ShortcutKeysTableWidgetDelegate;
    setItemDelegate(m_delegate);
    m_delegate->setWidget(this);
}

ShortcutKeysQTableWidget::~ShortcutKeysQTableWidget()
{
    setItemDelegate(nullptr);
    delete m_delegate;
}

void ShortcutKeysQTableWidget::initTableStyle()
{
    setStyleSheet(QStringLiteral(
        "QTableWidget{background-color:rgb(41,42,48);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"
        "gridline-color:rgb(67,69,76);text-align:center;border:1px solid rgb(23,23,25);}"
        "QTableWidget:item:selected{background-color:rgb(23,23,25);color:rgb(230,230,230);}"
        "QHeaderView::section{background-color:rgb(55,58,62);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"
        "border:1px solid rgb(67,69,76);}"
        "QTableCornerButton::section{background-color: rgb(55,58,62);border: 1px solid rgb(67,69,76);"
        "color:rgb(230,230,230);}"));
}

void ShortcutKeysQTableWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    m_delegate->setHoverRow(index.isValid() ? index.row() : -1);
    viewport()->update();
    QTableWidget::mouseMoveEvent(event);
}

void ShortcutKeysQTableWidget::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid()) {
        m_delegate->setEditRow(index.row(), false);
        emit signal_tableWidgetPressRow(index.row());
    } else {
        m_delegate->setEditRow(-1, false);
    }
    viewport()->update();
    QTableWidget::mousePressEvent(event);
}

void ShortcutKeysQTableWidget::leaveEvent(QEvent *event)
{
    m_delegate->setHoverRow(-1);
    viewport()->update();
    QTableWidget::leaveEvent(event);
}
