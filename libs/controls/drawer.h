/*
 * Declares an accordion in two halves: entries that hold their own look and state, and a column
 * that decides which of them is open. An entry does not touch its neighbours; it emits signals
 * that carry itself, so one listener can serve many entries. The column listens to notifyIsShrink
 * alone; the other signals are for the host. Widgets are freed through Qt's parent ownership or
 * deleteLater, while the column's list holds plain pointers.
 */
#pragma once

#include "controls_export.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class LabelEx;
class RowLineItem;
class OfflinePortItemFrame;

// Look of a drawer entry's check-all box.
enum checkStateEx { AllChecked = 0, NoneChecked = 1, PartChecked = 2 };

// One device entry of the drawer: a 42 px header naming the device and a body
// that can be expanded and collapsed.
class CONTROLS_EXPORT DrawerItem : public QWidget
{
    Q_OBJECT
public:
    explicit DrawerItem(QWidget *parent = nullptr);
    ~DrawerItem() override;

    // Rebuilds the parts but leaves the arrow without its picture; follow it with
    // setWorkSpaceisShow, as init does.
    void createDrawerItem();
    void init();

    void addItem(QWidget *w);
    QWidget *getItem() const;
    void removeItem();
    void setScrollAreaHeight(int h);
    void addContentWidget(QWidget *w);
    QWidget *widgetContent() const { return m_contentWidget; }
    // Changes with each rebuild; fetch it again after init.
    QScrollArea *scrollArea() const { return m_scrollArea; }
    // The parent a content for addItem is made with: made elsewhere, its
    // widgets are polished once more when it moves in.
    QWidget *contentParent() const;
    void setScrollArea(QScrollArea *area) { m_scrollArea = area; }

    // Expansion and the mark below are independent: one opens the body, the other darkens the
    // header.
    void setWorkSpaceisShow(bool show);
    bool getWorkSpaceIsShow() const { return m_expanded; }
    void setDrawItemPressed(bool marked);
    bool getItemPressed() const { return m_marked; }
    void setBOnline(bool online);
    bool getBOnline() const { return m_online; }
    void setWidgetVisible(bool visible);
    void setIsVisibleScrollBar(bool visible);
    void setBVisibleScrolArea(bool visible);
    bool getBVisibleScrolArea() const { return m_scrollAreaMode; }
    // While editing, clicks on the header, the arrow and settings are swallowed; delete and
    // check-all still report.
    void setIsInEditMode(bool edit) { m_editMode = edit; }
    bool getIsInEditMode() const { return m_editMode; }

    void setDeviceName(const QString &name);
    QString getDeviceName() const;
    void setDevicePortName(const QString &text, bool store);
    // The last text stored, which may differ from the one displayed.
    QString getDevicePortName() const { return m_portName; }
    void setDeviceCount(const QString &count);
    QString deviceCount() const;
    void setDeviceCountVisible(bool visible);
    void setCheckAllVisible(bool visible);
    void setCheckAllIsCheck(bool checked);
    void setCheckAllStyle(checkStateEx state);
    // The id and the sender index are kept for the host; the entry itself does not act on them.
    void setMoudelID(int id) { m_moduleId = id; }
    int getMoudelID() const { return m_moduleId; }
    void setSenderIndex(int index) { m_senderIndex = index; }
    int getSenderIndex() const { return m_senderIndex; }

    // Parts of the header, for hosts and tests.
    QFrame *headerFrame() const { return m_header; }
    QToolButton *expandButton() const { return m_expandBtn; }
    QToolButton *settingsButton() const { return m_settingsBtn; }
    QToolButton *deleteButton() const { return m_deleteBtn; }
    QToolButton *statusDot() const { return m_statusDot; }
    QLabel *deviceNameLabel() const { return m_deviceNameLabel; }
    LabelEx *portNameLabel() const { return m_portLabel; }
    LabelEx *deviceCountLabel() const { return m_countLabel; }
    QCheckBox *checkAllBox() const { return m_checkAll; }
    QFrame *rightFrame() const { return m_rightFrame; }

    // Public as in QObject; it handles the events of the header frame and passes those of other
    // objects to QWidget.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void notifyIsShrink(DrawerItem *item);
    void signal_notifySettings(DrawerItem *item);
    void signal_deleteItem(DrawerItem *item);
    void signals_selectedCurrentItem(DrawerItem *item);
    void signal_ItemContentPortItemPressed(DrawerItem *item, RowLineItem *rowItem);
    void signal_offlineItemContentPortItemPressed(DrawerItem *item, OfflinePortItemFrame *portItem);
    void signal_drawItemContentStateChandged(DrawerItem *item, int index);
    void signal_checkAllItemContent(DrawerItem *item, bool isCheckAll);
    // Sent before the box's state is read, while signal_checkAllHasClicked closes the same
    // sequence.
    void signal_currentCheckBoxCheck(DrawerItem *item);
    void signal_drawItemPressed(DrawerItem *item);
    void signal_checkAllHasClicked(DrawerItem *item);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The QEvent parameter is Qt 5's signature; Qt 6 passes a QEnterEvent, and this override would
    // not compile there.
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private slots:
    void on_toolButton_shrink_clicked();
    void on_toolButton_RightClicked();
    void on_itemContentPortItemPressed(RowLineItem *rowItem);
    void on_toolButton_deleteClicked();
    void slot_itemStateChandged(int index);
    void slot_checkAllClicked();
    void slot_itemContentPortItemPressed(OfflinePortItemFrame *item);

private:
    void destroyParts();
    void setPortLabelWidth(int width);
    void applySettingsLook();

    // Set by a press on the header and cleared by the left release that completes the click.
    bool m_pressFlag = false;
    // Null until the first build; destroyParts uses that to tell whether there is anything to
    // remove.
    QVBoxLayout *m_mainLayout = nullptr;
    QFrame *m_header = nullptr;
    QToolButton *m_expandBtn = nullptr;
    QToolButton *m_settingsBtn = nullptr;
    QToolButton *m_deleteBtn = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QFrame *m_rightFrame = nullptr;
    QFrame *m_nameFrame = nullptr;
    QToolButton *m_statusDot = nullptr;
    QLabel *m_deviceNameLabel = nullptr;
    LabelEx *m_portLabel = nullptr;
    LabelEx *m_countLabel = nullptr;
    QCheckBox *m_checkAll = nullptr;
    int m_moduleId = -1;
    int m_senderIndex = -1;
    bool m_expanded = false;
    // Kept beside the widgets' property so that getItemPressed and setBOnline can read it.
    bool m_marked = false;
    bool m_online = false;
    QString m_portName;
    bool m_wantScrollBar = false;
    // Chooses the body that expanding shows: the scroll area when true, m_contentWidget when
    // false. It survives a rebuild.
    bool m_scrollAreaMode = true;
    // Owned by the entry through Qt once added, and deleted with the other parts on a rebuild.
    QWidget *m_contentWidget = nullptr;
    bool m_editMode = false;
    // Tells the hover handling whether it may show the delete button and which port width to
    // restore.
    bool m_headerWidgetsVisible = true;
};

// The accordion column of device entries.
class CONTROLS_EXPORT Drawer : public QWidget
{
    Q_OBJECT
public:
    explicit Drawer(QWidget *parent = nullptr);

    void addDrawerItem(DrawerItem *item);
    void removeDrawerItem(int index);
    void removeDrawerItem(DrawerItem *item);
    void clearDrawerItems();
    QVBoxLayout *pVBoxlayout() const { return m_layout; }
    // addDrawerItem inserts before the last element, so a layout given here needs a stretch at its
    // end.
    void setPVBoxlayout(QVBoxLayout *layout) { m_layout = layout; }
    QList<DrawerItem *> drawerItemList() const { return m_items; }
    // Replaces the list only; placing an entry in the layout and connecting it is done by
    // addDrawerItem.
    void setDrawerItemList(const QList<DrawerItem *> &items) { m_items = items; }
    void setDrawerItemContentShow(DrawerItem *item);
    void setSelectItemByIndex(int index);
    int getSelectItem() const;
    int getItemIndexByDrawerItem(DrawerItem *item) const;

signals:
    void signal_notifyItem(DrawerItem *item);

public slots:
    void on_notifyIsShrink(DrawerItem *item);

private:
    // addDrawerItem appends here and inserts at the layout's end, so an index counts entries from
    // the top. The removing methods take an entry out before scheduling its deletion, so that the
    // loops over this list do not meet a dead pointer.
    QList<DrawerItem *> m_items;
    QVBoxLayout *m_layout = nullptr;
};
