/*
 * Declares a port entry, the grid that holds such entries, and the two plain holders for their
 * child widgets. The grid creates entries and passes on their press signals, so a user of the grid
 * needs to connect to the grid alone.
 */
#pragma once

#include "controls_export.h"
#include "controlsutil.h"

#include <QFrame>
#include <QList>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QToolButton;

class CONTROLS_EXPORT Ui_OfflinePortItemFrame
{
public:
    // Null until setupUi() has run; the widgets then belong to the frame passed in, not to this
    // holder.
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label_portIndex = nullptr;
    QToolButton *toolButton = nullptr;

    void setupUi(QFrame *frame);
    void retranslateUi(QFrame *frame);
};

class CONTROLS_EXPORT Ui_OfflinePortItemContentFrame
{
public:
    QGridLayout *gridLayout = nullptr;

    void setupUi(QFrame *frame);
    void retranslateUi(QFrame *frame);
};

// One port of an offline device: its number and a numbered port button.
class CONTROLS_EXPORT OfflinePortItemFrame : public QFrame
{
    Q_OBJECT
public:
    explicit OfflinePortItemFrame(QWidget *parent = nullptr);
    ~OfflinePortItemFrame() override;

    void setLineItemType(int portIndex, ItemType type);
    void setPortIndex(int index);
    // Gives -1 until setLineItemType() has set a number.
    int portIndex() const { return m_portIndex; }
    void setItemReleased();
    void setItemPressed();
    void setItemDisabled(bool disabled);
    bool getItemIsEnabled() const;
    // Follows the last setItemPressed() or setItemReleased() call, not the mouse.
    bool bPressed() const { return m_pressed; }

    QLabel *portLabel() const;
    QToolButton *portButton() const;

signals:
    void signal_portItemPressed(OfflinePortItemFrame *item);

private slots:
    void on_itemPressed();

private:
    Ui_OfflinePortItemFrame *ui;
    int m_portIndex = -1;
    ItemType m_type = NetPortItem;
    bool m_pressed = false;
};

// The grid of an offline device's ports, four per row.
class CONTROLS_EXPORT OfflinePortItemContentFrame : public QFrame
{
    Q_OBJECT
public:
    explicit OfflinePortItemContentFrame(QWidget *parent = nullptr);
    ~OfflinePortItemContentFrame() override;

    void addPortItem(int count, ItemType type);
    // The list is a copy, but its pointers are the live entries, which the frame owns as their
    // parent.
    QList<OfflinePortItemFrame *> lsOfflinePortItems() const { return m_items; }
    // Replaces the list alone; the grid and the parents of the entries stay as they are.
    void setLsOfflinePortItems(const QList<OfflinePortItemFrame *> &items) { m_items = items; }

    QGridLayout *gridLayout() const;

signals:
    void signal_portItemPressed(OfflinePortItemFrame *portItem);

private slots:
    void slot_portItemPressed(OfflinePortItemFrame *portItem);

private:
    Ui_OfflinePortItemContentFrame *ui;
    QList<OfflinePortItemFrame *> m_items;
};
