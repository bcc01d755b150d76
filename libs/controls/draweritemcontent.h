/*
 * Declares a port row and the column that holds such rows. A row is set up in the order
 * setLineItemType(), AddLineItem() per group, addScrollWidget(); setCabinets() later swaps the
 * groups without a new row. The column offers the rows' signals again as its own, so a user of the
 * column need not connect to single rows.
 */
#pragma once

#include "controls_export.h"
#include "controlsutil.h"
#include "structcabinet.h"

#include <QList>
#include <QWidget>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class CabinetButton;
class WidgetWithScrollEx;

// One output port of a device: its number, a numbered port button and a
// scrolling strip of the cabinet groups wired to it.
class CONTROLS_EXPORT RowLineItem : public QWidget
{
    Q_OBJECT
public:
    // Equals the strip's fixed height; DrawerItemContent multiplies it by the row count for its
    // own height.
    static constexpr int kRowHeight = 74;

    explicit RowLineItem(QWidget *parent = nullptr);
    ~RowLineItem() override;

    void setLineItemType(int portIndex, ItemType type);
    void AddLineItem(StructCabinet cabinet);
    // Called once the groups are added; from then on the strip's scroll area owns the strip
    // widget.
    void addScrollWidget();
    // The cabinet groups shown in place of the row's present ones.
    void setCabinets(const QList<StructCabinet> &cabinets);
    QList<CabinetButton *> cabinetButtonList() const { return m_buttons; }
    // Swaps the list alone: no button is created, moved or deleted. The next AddLineItem()
    // computes its position from the new list's size.
    void setCabinetButtonList(const QList<CabinetButton *> &buttons) { m_buttons = buttons; }
    int portIndex() const { return m_portIndex; }
    // Stores the number without touching the label; the next look change uses it.
    void setPortIndex(int index) { m_portIndex = index; }
    void setItemReleased();
    void setItemPressed();
    void setItemDisabled(bool disabled);
    bool getItemIsEnabled() const;
    bool bPressed() const { return m_pressed; }

    ItemType itemType() const { return m_type; }
    QLabel *portLabel() const { return m_portLabel; }
    CabinetButton *portButton() const { return m_portButton; }
    WidgetWithScrollEx *cabinetStrip() const { return m_strip; }
    QWidget *stripWidget() const { return m_stripWidget; }

signals:
    void signal_notifyAddBeenTakenCabinetModel(StructCabinet info);
    // Carries the row itself, so the receiver can set its pressed or disabled state directly.
    void signal_portItemPressed(RowLineItem *item);
    void signal_notifyChangedPortInfo(StructCabinet info);

private slots:
    void on_notifyAddBeenTakenCabinetModel(StructCabinet info);
    void on_itemPressed();
    void on_itemReleased();
    void on_notifyChangedPortInfo(StructCabinet info);

private:
    QLabel *m_portLabel = nullptr;
    CabinetButton *m_portButton = nullptr;
    WidgetWithScrollEx *m_strip = nullptr;
    // Parent of the buttons in the strip; replaced by a new widget when setCabinets() gets an
    // empty list or the old one was never handed over.
    QWidget *m_stripWidget = nullptr;
    QHBoxLayout *m_rowLayout = nullptr;
    QGridLayout *m_gridLayout = nullptr;
    // In order from left to right; the buttons belong to m_stripWidget, not to this list.
    QList<CabinetButton *> m_buttons;
    // Stays -1 until setLineItemType() or setPortIndex() is called.
    int m_portIndex = -1;
    ItemType m_type = NetPortItem;
    bool m_pressed = false;
};

// The column of port rows of one device.
class CONTROLS_EXPORT DrawerItemContent : public QWidget
{
    Q_OBJECT
public:
    explicit DrawerItemContent(QWidget *parent = nullptr);
    ~DrawerItemContent() override;

    void addRowLineItem(int portIndex, ItemType type, QList<StructCabinet> cabinets);
    QList<RowLineItem *> lsRowLineItems() const { return m_rows; }
    // Replaces the list only; layout and height stay as they are until addRowLineItem() next sets
    // the height from the list's size.
    void setLsRowLineItems(const QList<RowLineItem *> &rows) { m_rows = rows; }
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    void setToolTipText(const QString &text);

signals:
    void signal_notifyAddBeenTakenCabinetModel(StructCabinet info);
    void signal_notifyChangedPortInfo(StructCabinet info);
    void signal_ItemContentPortItemPressed(RowLineItem *item);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private slots:
    void notifyAddBeenTakenCabinetModel(StructCabinet cabinetInfo);
    void on_portItemPressed(RowLineItem *item);
    void on_notifyChangedPortInfo(StructCabinet info);

private:
    QVBoxLayout *m_layout = nullptr;
    QList<RowLineItem *> m_rows;
    // Goes up by one per added row, but setIndex() can change it, so it need not equal the row
    // count.
    int m_index = 0;
};
