#pragma once

#include <QSize>
#include <QTreeWidget>
#include <QWidget>

class QLabel;

// The entry widget of one cabinet type: its name above its size, with a
// pointer to the caller's record for it (not owned).
class TreeItem : public QWidget
{
    Q_OBJECT
public:
    TreeItem(const QString &name, const QSize &size, QWidget *parent = nullptr);

    void setTilteStyleSheet(const QString &style);
    void setContentStyleSheet(const QString &style);
    QString getCabinetName() const;
    void setCabinetName(const QString &name);
    void setCabinetSize(const QSize &size);
    QSize getCabinetSize() const { return m_size; }
    QObject *getObject() const { return m_object; }
    void setObject(QObject *object) { m_object = object; }

    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *sizeLabel() const { return m_sizeLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_nameLabel = nullptr;
    QLabel *m_sizeLabel = nullptr;
    QObject *m_object = nullptr;
    QSize m_size;
};

// The dark checkable tree of cabinet types grouped by maker. Callers make
// the maker rows; the tree adds the cabinet entries under them.
class TreeViewEx : public QTreeWidget
{
    Q_OBJECT
public:
    explicit TreeViewEx(QWidget *parent = nullptr);

    void addTreeItem(QTreeWidgetItem *parent, const QString &name, const QSize &size, QObject *object,
                     Qt::CheckState state);
    void removeAllItem();
    QString strTitleStyle() const { return m_titleStyle; }
    void setStrTitleStyle(const QString &style) { m_titleStyle = style; }
    QString strContentStyle() const { return m_contentStyle; }
    void setStrContentStyle(const QString &style) { m_contentStyle = style; }
    void setTreeWidgetStyleSheet();

    // Where the check box of an item reacts, in screen coordinates.
    QRect checkZone(QTreeWidgetItem *item) const;

public slots:
    void on_itemClicked(QTreeWidgetItem *item, int column);
    void on_rangeChanged(int min, int max);
    void slot_itemChanged(QTreeWidgetItem *item, int column);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_titleStyle;
    QString m_contentStyle;
};
