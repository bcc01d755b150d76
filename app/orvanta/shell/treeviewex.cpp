/*
 * Shows cabinet types as checkable rows, each drawn by an entry widget with the name above the
 * size. Adding a row creates the tree item first, then the entry, styles it and hands it to the
 * tree. A click on a row flips its check state only when the cursor lies in the zone computed from
 * the row's rectangle. Title and content styles are read while a row is added, so they must be set
 * beforehand; later changes leave existing entries as they are.
 */
#include "treeviewex.h"

#include "tooltabslog.h"
#include "uifont.h"

#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

TreeItem::TreeItem(const QString &name, const QSize &size, QWidget *parent) : QWidget(parent), m_size(size)
{
    // Neither the entry nor its labels fill a background, so the row's hover and selection colours
    // show through.
    setAutoFillBackground(false);
    m_nameLabel = new QLabel(name, this);
    m_nameLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_nameLabel->setStyleSheet(QStringLiteral("font-family: " UI_FONT_CSS_FAMILIES ";color: rgb(230,230,230);"));
    m_sizeLabel = new QLabel(QString::number(size.width()) + QStringLiteral("x") + QString::number(size.height()), this);
    m_sizeLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_sizeLabel->setStyleSheet(QStringLiteral("font-family: " UI_FONT_CSS_FAMILIES ";color: rgb(153,153,153);"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(m_nameLabel);
    layout->addWidget(m_sizeLabel);
}

void TreeItem::setTilteStyleSheet(const QString &style)
{
    // A null string keeps the style from the constructor, while an empty but non-null one replaces
    // it.
    if (!style.isNull())
        m_nameLabel->setStyleSheet(style);
}

void TreeItem::setContentStyleSheet(const QString &style)
{
    if (!style.isNull())
        m_sizeLabel->setStyleSheet(style);
}

QString TreeItem::getCabinetName() const
{
    return m_nameLabel->text();
}

void TreeItem::setCabinetName(const QString &name)
{
    m_nameLabel->setText(name);
}

void TreeItem::setCabinetSize(const QSize &size)
{
    // The stored size and the label change together, so getCabinetSize() matches what is shown:
    // 500 by 250 reads "500x250".
    m_size = size;
    m_sizeLabel->setText(QString::number(size.width()) + QStringLiteral("x") + QString::number(size.height()));
}

void TreeItem::resizeEvent(QResizeEvent *)
{
}

TreeViewEx::TreeViewEx(QWidget *parent) : QTreeWidget(parent)
{
    // Resources are registered before the style sheet below refers to images by resource path.
    ToolTabKit::initResources();
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setItemsExpandable(true);
    setHeaderHidden(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(true);
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, &TreeViewEx::on_rangeChanged);
    connect(this, &QTreeWidget::itemClicked, this, &TreeViewEx::on_itemClicked);
    connect(this, &QTreeWidget::itemChanged, this, &TreeViewEx::slot_itemChanged);
    setTreeWidgetStyleSheet();
}

void TreeViewEx::setTreeWidgetStyleSheet()
{
    setStyleSheet(QStringLiteral(
        "QTreeView{outline:none;border:none;padding-top:15px;}QTreeView::branch{background:rgb(33,33,37);}"
        "QTreeView::branch:has-children:!has-siblings:closed,QTreeView::branch:closed:has-children:has-siblings"
        "{background:rgb(33,33,37);border-image: none;image: url(:/Resource/Images/globalResource/drawer/close.png);}"
        "QTreeView::branch:open:has-children:!has-siblings,QTreeView::branch:open:has-children:has-siblings"
        "{background:rgb(33,33,37);border-image: none;image: url(:/Resource/Images/globalResource/drawer/open.png);}"
        "QTreeView{background:rgb(33,33,37);padding-top:15px;}"
        "QTreeView:item{background:rgb(33,33,37);image: none;border-radius:5px;height:24px;}"
        "QTreeView:item:hover{image: none;background-color:rgb(62,62,62);}"
        "QTreeView:item:selected{image: none;background-color:rgb(26,26,26);}"
        "QTreeView::indicator{width:15px;height:15px;spacing:10px;}"
        "QTreeView::indicator:checked{image: url(:/Resource/Images/globalResource/checkbox/checked_normal.png);}"
        "QTreeView::indicator:unchecked{image: url(:/Resource/Images/globalResource/checkbox/unCheck_normal.png);}"));
}

void TreeViewEx::addTreeItem(QTreeWidgetItem *parent, const QString &name, const QSize &size, QObject *object,
                             Qt::CheckState state)
{
    if (!parent)
        return;
    auto *item = new QTreeWidgetItem(parent);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // The item already has its parent here, so if that parent is in a tree, this can emit
    // itemChanged before the entry widget exists.
    item->setCheckState(0, state);

    auto *entry = new TreeItem(name, size);
    entry->setObject(object);
    entry->resize(width(), entry->height());
    entry->setTilteStyleSheet(m_titleStyle);
    entry->setContentStyleSheet(m_contentStyle);
    entry->setAttribute(Qt::WA_TranslucentBackground);
    setColumnWidth(0, width() - 30);
    // The tree takes ownership of the entry and places it over the item's cell.
    setItemWidget(item, 0, entry);
}

void TreeViewEx::removeAllItem()
{
    // Going from the last row down keeps the remaining indexes valid. A taken row belongs to the
    // caller, so it is deleted here along with its children; clear() then removes row 0.
    for (int i = topLevelItemCount() - 1; i >= 1; --i)
        delete takeTopLevelItem(i);
    clear();
}

QRect TreeViewEx::checkZone(QTreeWidgetItem *item) const
{
    const QRect r = visualItemRect(item);
    // For a row with top 100 and bottom 123 the centre is 111, so the zone runs from 91 to 131
    // vertically and 30 pixels right from the row's left edge.
    const int centre = (r.top() + r.bottom()) / 2;
    // Mapped through the tree itself, not its viewport, as the check rule says.
    const QPoint topLeft = mapToGlobal(QPoint(r.left(), centre - 20));
    const QPoint bottomRight = mapToGlobal(QPoint(r.left() + 30, centre + 20));
    return QRect(topLeft, bottomRight);
}

void TreeViewEx::on_itemClicked(QTreeWidgetItem *item, int column)
{
    // Rows without an entry widget, such as the callers' maker rows, are left alone.
    if (!item || !itemWidget(item, column))
        return;
    if (!checkZone(item).contains(QCursor::pos()))
        return;
    // A partially checked item becomes checked, as only Checked turns to Unchecked.
    item->setCheckState(column, item->checkState(column) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TreeViewEx::on_rangeChanged(int, int max)
{
    // Each change of range scrolls the view to its right end.
    horizontalScrollBar()->setValue(max);
    qCDebug(lcToolTabs) << max;
}

void TreeViewEx::slot_itemChanged(QTreeWidgetItem *, int column)
{
    qCDebug(lcToolTabs) << "slot_itemChanged=====" << column;
}

void TreeViewEx::resizeEvent(QResizeEvent *)
{
}
