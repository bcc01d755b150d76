/*
 * Draws the device entries of an accordion and keeps at most one of them open when a header is
 * clicked. A click on the header or its arrow makes the entry emit notifyIsShrink; the Drawer
 * toggles that entry, collapses the others and then reports it with signal_notifyItem. Being
 * expanded, being marked and being online are separate states of an entry, each with its own
 * setter that also changes the look. The header and scroll area are built in one place and can be
 * rebuilt, so code outside should not keep pointers to them across init.
 */
#include "drawer.h"
#include "controlsutil.h"
#include "elidingcontrols.h"
#include "uifont.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The arrow's picture comes only from its sheet; setWorkSpaceisShow swaps these two.
const QString kExpandedSheet = QStringLiteral(
    "QToolButton{border-image: url(:/Resource/Images/globalResource/drawer/btn_open_normal.png);}"
    "QToolButton:hover{border-image: url(:/Resource/Images/globalResource/drawer/btn_open_hover.png);}"
    "QToolButton:pressed{border-image: url(:/Resource/Images/globalResource/drawer/btn_open_Pressed.png);}");
const QString kCollapsedSheet = QStringLiteral(
    "QToolButton{border-image: url(:/Resource/Images/globalResource/drawer/btn_close_normal.png);}"
    "QToolButton:hover{border-image: url(:/Resource/Images/globalResource/drawer/btn_close_hover.png);}"
    "QToolButton:pressed{border-image: url(:/Resource/Images/globalResource/drawer/btn_close_Pressed.png);}");
// Marked and unmarked in one sheet each, told apart by the "marked"
// property: a sheet set on the frame polishes every widget inside it again,
// and the entries are marked at every choice of a card.
const char *const kMarked = "marked";
// #FrameRight matches the object name given in createDrawerItem; rename one and the other must
// follow. The marked rule names :hover as well, so that a marked entry does not lighten under the
// mouse.
const QString kRightFrameSheet = QStringLiteral(
    "#FrameRight{background:rgb(68,72,79);border-radius:5px;}#FrameRight:hover{background:rgb(79,84,92);}"
    "#FrameRight[marked=\"true\"],#FrameRight[marked=\"true\"]:hover{background:rgb(36,38,40);}");
// Hover and pressed come after the marked rule and weigh the same, so they still win on a marked
// button.
const QString kSettingsSheet = QStringLiteral(
    "QToolButton{background:rgb(68,72,79);border-top-right-radius:5px;border-bottom-right-radius:5px;border-image:url(:/Resource/Images/globalResource/drawer/btn_settings_normalDouble.png);}"
    "QToolButton[marked=\"true\"]{background:rgb(36,38,40);}"
    "QToolButton:hover{background:rgb(79,84,92);border-top-right-radius:5px;border-bottom-right-radius:5px;border-image:url(:/Resource/Images/globalResource/drawer/btn_settings_hoverDouble.png);}"
    "QToolButton:pressed{background:rgb(26,27,29);border-top-right-radius:5px;border-bottom-right-radius:5px;border-image:url(:/Resource/Images/globalResource/drawer/btn_settings_pressedDouble.png);}");

const QString kDeleteSheet = QStringLiteral(
    "QToolButton{border-image:url(:/Resource/Images/globalResource/drawer/delete_normal.png);}"
    "QToolButton:hover{border-image:url(:/Resource/Images/globalResource/drawer/delete_hover.png);}"
    "QToolButton:pressed{border-image:url(:/Resource/Images/globalResource/drawer/delete_pressed.png);}"
    "QToolButton:disabled{border-image:url(:/Resource/Images/globalResource/drawer/delete_disabled.png);}");
const QString kCheckNormalSheet = QStringLiteral(
    "QCheckBox::indicator:unchecked{border-image: url(:/Resource/Images/globalResource/checkbox/unCheck_normal.png);}"
    "QCheckBox::indicator:checked {border-image: url(:/Resource/Images/globalResource/checkbox/checked_normal.png);}"
    "QCheckBox::indicator:unchecked:hover{border-image: url(:/Resource/Images/globalResource/checkbox/unCheck_hover.png);}"
    "QCheckBox::indicator:checked:hover{border-image: url(:/Resource/Images/globalResource/checkbox/checked_hover.png);}");
// Differs from the normal sheet in the checked pictures only: a partly checked box is really a
// checked one with another image.
const QString kCheckPartSheet = QStringLiteral(
    "QCheckBox::indicator:unchecked{border-image: url(:/Resource/Images/globalResource/checkbox/unCheck_normal.png);}"
    "QCheckBox::indicator:checked {border-image: url(:/Resource/Images/globalResource/checkbox/partCheck_normal.png);}"
    "QCheckBox::indicator:unchecked:hover{border-image: url(:/Resource/Images/globalResource/checkbox/unCheck_hover.png);}"
    "QCheckBox::indicator:checked:hover {border-image: url(:/Resource/Images/globalResource/checkbox/partCheck_hover.png);}");
const QString kDotOffline = QStringLiteral("background:rgb(153,153,153);border-radius:2px;");
const QString kDotOnline = QStringLiteral("background:rgb(47,195,123);border-radius:2px;");
const QString kNameOffline = QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";");
const QString kNameOnline = QStringLiteral("color:rgb(230,112,7);font-family: " UI_FONT_CSS_FAMILIES ";");

// A sheet set again is parsed and polished again though nothing changes;
// the entries are told their state often.
void restyle(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

// The widget alone takes the look its sheet gives `name`'s new value; the
// widgets inside it keep theirs, which the property does not touch.
void mark(QWidget *widget, const char *name, bool on, const QString &sheet)
{
    if (widget->styleSheet() != sheet) {
        // The property goes first, so that the polish caused by the new sheet already sees it.
        widget->setProperty(name, on);
        widget->setStyleSheet(sheet);
        return;
    }
    // A property that was never set reads as false here.
    if (widget->property(name).toBool() == on)
        return;
    widget->setProperty(name, on);
    // Qt does not evaluate property selectors again when a property changes; without this the old
    // colours would stay.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace

DrawerItem::DrawerItem(QWidget *parent)
    : QWidget(parent)
{
    // Building leaves the arrow without a sheet and the scroll area unhidden; the collapse that
    // follows settles both. init relies on the same order.
    createDrawerItem();
    setWorkSpaceisShow(false);
}

DrawerItem::~DrawerItem() = default;

void DrawerItem::destroyParts()
{
    // No layout means nothing has been built yet, as on the first call from the constructor.
    if (!m_mainLayout)
        return;
    for (QWidget *w : {static_cast<QWidget *>(m_header), static_cast<QWidget *>(m_scrollArea), m_contentWidget}) {
        if (w) {
            w->hide();
            // Deferred, because a rebuild may be started by a signal from one of these very
            // widgets. They live on until the event loop runs, hence the hide before it.
            w->deleteLater();
        }
    }
    // Deleted at once: a widget can hold only one layout, and the new one could not be installed
    // while this one exists.
    delete m_mainLayout;
    m_mainLayout = nullptr;
    m_contentWidget = nullptr;
}

// Builds the header and body afresh, dropping any content the entry held. The new labels are
// empty, so name, port text and count have to be set again; the module id, sender index, stored
// port name and body mode carry over.
void DrawerItem::createDrawerItem()
{
    destroyParts();

    m_header = new QFrame(this);
    m_header->setFixedHeight(42);
    m_header->setFrameShape(QFrame::NoFrame);
    // Labels and frames in the header let mouse presses through to it, so watching the header
    // alone catches clicks on the name. The buttons keep their own clicks.
    m_header->installEventFilter(this);

    m_expandBtn = new QToolButton(m_header);
    m_expandBtn->setFixedSize(10, 10);
    connect(m_expandBtn, &QToolButton::clicked, this, &DrawerItem::on_toolButton_shrink_clicked);

    m_checkAll = new QCheckBox(m_header);
    m_checkAll->setFixedSize(20, 20);
    m_checkAll->setStyleSheet(kCheckNormalSheet);
    m_checkAll->hide();
    // clicked comes from the user only. A setChecked call from code does not raise it, so
    // setCheckAllStyle can't start this handler.
    connect(m_checkAll, &QCheckBox::clicked, this, &DrawerItem::slot_checkAllClicked);

    m_rightFrame = new QFrame(m_header);
    m_rightFrame->setObjectName(QStringLiteral("FrameRight"));
    m_rightFrame->setFrameShape(QFrame::NoFrame);

    m_statusDot = new QToolButton(m_rightFrame);
    m_statusDot->setFixedSize(8, 8);
    m_statusDot->setStyleSheet(kDotOffline);

    m_nameFrame = new QFrame(m_rightFrame);
    m_nameFrame->setFrameShape(QFrame::NoFrame);
    m_deviceNameLabel = new QLabel(m_nameFrame);
    m_deviceNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_deviceNameLabel->setStyleSheet(kNameOffline);
    m_portLabel = new LabelEx(m_nameFrame);
    m_portLabel->setFixedWidth(160);
    m_portLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_portLabel->setStyleSheet(QStringLiteral("color:rgb(180,180,180);font-family: " UI_FONT_CSS_FAMILIES ";"));
    auto *nameLayout = new QVBoxLayout(m_nameFrame);
    nameLayout->setSpacing(0);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    nameLayout->addWidget(m_deviceNameLabel);
    nameLayout->addWidget(m_portLabel);

    m_deleteBtn = new QToolButton(m_rightFrame);
    m_deleteBtn->setFixedSize(30, 30);
    m_deleteBtn->setStyleSheet(kDeleteSheet);
    m_deleteBtn->hide();
    connect(m_deleteBtn, &QToolButton::clicked, this, &DrawerItem::on_toolButton_deleteClicked);

    m_settingsBtn = new QToolButton(m_rightFrame);
    m_settingsBtn->setFixedSize(43, 42);
    mark(m_settingsBtn, kMarked, false, kSettingsSheet);
    connect(m_settingsBtn, &QToolButton::clicked, this, &DrawerItem::on_toolButton_RightClicked);

    m_countLabel = new LabelEx(m_rightFrame);
    m_countLabel->setFixedSize(55, qMax(20, m_countLabel->fontMetrics().height()));
    m_countLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_countLabel->setStyleSheet(QStringLiteral("color:rgb(230,230,230);"));
    m_countLabel->hide();

    auto *rightLayout = new QHBoxLayout(m_rightFrame);
    rightLayout->setSpacing(6);
    rightLayout->setContentsMargins(5, 0, 0, 0);
    rightLayout->addWidget(m_statusDot);
    rightLayout->addWidget(m_nameFrame);
    rightLayout->addStretch();
    rightLayout->addWidget(m_deleteBtn);
    rightLayout->addWidget(m_settingsBtn);
    rightLayout->addWidget(m_countLabel);

    auto *headerLayout = new QHBoxLayout(m_header);
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->addWidget(m_expandBtn);
    headerLayout->addSpacing(6);
    headerLayout->addWidget(m_checkAll);
    headerLayout->addSpacing(12);
    headerLayout->addWidget(m_rightFrame);

    m_scrollArea = new QScrollArea(this);
    // The content keeps its own size; whoever makes it must size it.
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setStyleSheet(QStringLiteral("background:rgb(48,50,56);"));
    m_scrollArea->verticalScrollBar()->setObjectName(QStringLiteral("DrawItemScrollBar"));

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addWidget(m_header);
    // The scroll area is made in both modes, merely hidden and out of the layout in the second, so
    // methods that use it never meet a null pointer.
    if (m_scrollAreaMode)
        m_mainLayout->addWidget(m_scrollArea);
    else
        m_scrollArea->hide();

    m_expanded = false;
    m_marked = false;
    m_online = false;
    m_headerWidgetsVisible = true;
}

// Returns the entry to its freshly built, collapsed state. Connections to the entry's own signals
// survive, since the entry object stays the same.
void DrawerItem::init()
{
    m_editMode = false;
    createDrawerItem();
    setWorkSpaceisShow(false);
}

// The scroll area takes ownership and deletes the content it had before. Adding does not expand
// the entry.
void DrawerItem::addItem(QWidget *w)
{
    m_scrollArea->setWidget(w);
}

QWidget *DrawerItem::getItem() const
{
    return m_scrollArea->widget();
}

// QScrollArea keeps its content as a child of the viewport, so a widget made with this parent is
// not reparented by addItem.
QWidget *DrawerItem::contentParent() const
{
    return m_scrollArea->viewport();
}

// With no content this does nothing. The deletion is immediate, unlike that in destroyParts, so a
// handler running inside the content must not call it.
void DrawerItem::removeItem()
{
    // Deleted where it is: taken out first, it became a window of its own
    // and was polished once more on the way out.
    delete m_scrollArea->widget();
}

// The header adds its 42 to this: with h = 120 an open entry needs 162.
void DrawerItem::setScrollAreaHeight(int h)
{
    m_scrollArea->setFixedHeight(h);
}

void DrawerItem::addContentWidget(QWidget *w)
{
    m_contentWidget = w;
    // Null only clears the pointer; the entry then has no body to show in this mode.
    if (!w)
        return;
    m_mainLayout->addWidget(w);
    w->hide();
}

// Changes this entry alone and emits nothing; collapsing the others is up to the Drawer.
void DrawerItem::setWorkSpaceisShow(bool show)
{
    if (show) {
        if (m_scrollAreaMode) {
            // An entry without content still turns its arrow and counts as expanded, but no empty
            // area opens below it.
            if (m_scrollArea->widget())
                m_scrollArea->show();
        } else if (m_contentWidget) {
            m_contentWidget->show();
        }
        restyle(m_expandBtn, kExpandedSheet);
    } else {
        if (m_scrollAreaMode)
            m_scrollArea->hide();
        else if (m_contentWidget)
            m_contentWidget->hide();
        restyle(m_expandBtn, kCollapsedSheet);
    }
    m_expanded = show;
}

void DrawerItem::setDrawItemPressed(bool marked)
{
    mark(m_rightFrame, kMarked, marked, kRightFrameSheet);
    mark(m_settingsBtn, kMarked, marked, kSettingsSheet);
    m_marked = marked;
}

void DrawerItem::setBOnline(bool online)
{
    m_online = online;
    if (online) {
        restyle(m_deviceNameLabel, kNameOnline);
        restyle(m_statusDot, kDotOnline);
        mark(m_settingsBtn, kMarked, m_marked, kSettingsSheet);
    } else {
        restyle(m_deviceNameLabel, kNameOffline);
        restyle(m_statusDot, kDotOffline);
    }
    // Online entries offer settings, offline ones delete. The delete button appears at once, and
    // from the next time the mouse leaves the header it shows only on hover.
    m_settingsBtn->setVisible(online);
    m_deleteBtn->setVisible(!online);
}

void DrawerItem::setPortLabelWidth(int width)
{
    m_portLabel->setFixedWidth(width);
    // The label elides only when given its text: give it again at the new width.
    m_portLabel->setText(m_portLabel->text());
}

// Shows or hides settings and delete together, whatever the online state; a later setBOnline picks
// one of the two again. Without them the port text gets 180 instead of 160.
void DrawerItem::setWidgetVisible(bool visible)
{
    m_headerWidgetsVisible = visible;
    m_settingsBtn->setVisible(visible);
    m_statusDot->setVisible(visible);
    m_deleteBtn->setVisible(visible);
    setPortLabelWidth(visible ? 160 : 180);
}

void DrawerItem::setIsVisibleScrollBar(bool visible)
{
    m_wantScrollBar = visible;
    // As needed means the bar appears once the content is taller than the height given to
    // setScrollAreaHeight.
    m_scrollArea->setVerticalScrollBarPolicy(visible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void DrawerItem::setBVisibleScrolArea(bool visible)
{
    m_scrollAreaMode = visible;
    m_scrollArea->setVisible(visible);
}

void DrawerItem::setDeviceName(const QString &name)
{
    m_deviceNameLabel->setText(name);
}

QString DrawerItem::getDeviceName() const
{
    return m_deviceNameLabel->text();
}

// With store false only the label changes. After ("A", true) and then ("B", false) the label reads
// B while getDevicePortName() returns A.
void DrawerItem::setDevicePortName(const QString &text, bool store)
{
    m_portLabel->setText(text);
    if (store)
        m_portName = text;
}

void DrawerItem::setDeviceCount(const QString &count)
{
    // 55 wide, or what the count's text needs in its language.
    m_countLabel->setFixedWidth(Controls::textWidthFor(m_countLabel, count, 55));
    m_countLabel->setText(count);
}

QString DrawerItem::deviceCount() const
{
    return m_countLabel->text();
}

void DrawerItem::setDeviceCountVisible(bool visible)
{
    m_countLabel->setVisible(visible);
}

void DrawerItem::setCheckAllVisible(bool visible)
{
    m_checkAll->setVisible(visible);
}

// Emits even when the box already had this state, so it acts on the entry's content. To mirror the
// content's state back into the box use setCheckAllStyle, which emits no signal of the entry.
void DrawerItem::setCheckAllIsCheck(bool checked)
{
    m_checkAll->setChecked(checked);
    emit signal_checkAllItemContent(this, checked);
}

void DrawerItem::setCheckAllStyle(checkStateEx state)
{
    switch (state) {
    case AllChecked:
        m_checkAll->setChecked(true);
        restyle(m_checkAll, kCheckNormalSheet);
        break;
    case NoneChecked:
        m_checkAll->setChecked(false);
        restyle(m_checkAll, kCheckNormalSheet);
        break;
    case PartChecked:
        // The box is set to checked, not to Qt's third state. A user's click on it therefore
        // unchecks it, and slot_checkAllClicked reports false.
        m_checkAll->setChecked(true);
        restyle(m_checkAll, kCheckPartSheet);
        break;
    }
}

bool DrawerItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_header)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_pressFlag = true;
        break;
    case QEvent::MouseButtonRelease:
        // A click needs a press on the header first. A double click toggles once: its second press
        // arrives as MouseButtonDblClick, which does not set the flag, so the second release is
        // ignored.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && m_pressFlag) {
            if (!m_editMode) {
                // notifyIsShrink goes first, so that with direct connections a listener of the
                // second signal already finds the Drawer's entries toggled.
                emit notifyIsShrink(this);
                emit signals_selectedCurrentItem(this);
            }
            m_pressFlag = false;
        }
        break;
    case QEvent::Enter:
        if (!m_online) {
            // Offline, the port text shrinks from 160 to 110 to make room for the 30 px delete
            // button. With the header widgets hidden there is no button and the width stays 180.
            setPortLabelWidth(m_headerWidgetsVisible ? 110 : 180);
            m_deleteBtn->setVisible(m_headerWidgetsVisible);
        }
        break;
    case QEvent::Leave:
        setPortLabelWidth(m_headerWidgetsVisible ? 160 : 180);
        m_deleteBtn->hide();
        break;
    default:
        break;
    }
    // The header still handles the event itself; this filter only watches.
    return false;
}

// An empty handler leaves the event accepted, where QWidget's would ignore it, so a press on the
// entry ends here and does not travel on to the Drawer or its parents.
void DrawerItem::mousePressEvent(QMouseEvent *) {}
void DrawerItem::mouseReleaseEvent(QMouseEvent *) {}
void DrawerItem::enterEvent(QEvent *) {}
void DrawerItem::leaveEvent(QEvent *) {}

// The arrow keeps its clicks from the header, so it has to send the same two signals, in the same
// order, as the event filter does.
void DrawerItem::on_toolButton_shrink_clicked()
{
    if (m_editMode)
        return;
    emit notifyIsShrink(this);
    emit signals_selectedCurrentItem(this);
}

void DrawerItem::on_toolButton_RightClicked()
{
    if (!m_editMode)
        emit signal_notifySettings(this);
}

void DrawerItem::on_itemContentPortItemPressed(RowLineItem *rowItem)
{
    emit signal_ItemContentPortItemPressed(this, rowItem);
}

void DrawerItem::on_toolButton_deleteClicked()
{
    // Only a report: the entry does not remove itself. The button's click is still running here,
    // which is why the Drawer removes entries with deleteLater.
    emit signal_deleteItem(this);
}

void DrawerItem::slot_itemStateChandged(int index)
{
    emit signal_drawItemContentStateChandged(this, index);
}

void DrawerItem::slot_checkAllClicked()
{
    emit signal_currentCheckBoxCheck(this);
    // Read after the first signal, so a listener that changes the box there decides what is
    // reported next.
    const bool checked = m_checkAll->checkState() == Qt::Checked;
    m_checkAll->setChecked(checked);
    emit signal_checkAllItemContent(this, checked);
    // Marks and opens this entry without notifyIsShrink, so the Drawer does not collapse the
    // others. The last signal goes out when both are done.
    setDrawItemPressed(true);
    setWorkSpaceisShow(true);
    emit signal_checkAllHasClicked(this);
}

void DrawerItem::slot_itemContentPortItemPressed(OfflinePortItemFrame *item)
{
    emit signal_offlineItemContentPortItemPressed(this, item);
}

Drawer::Drawer(QWidget *parent)
    : QWidget(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(10);
    // The stretch stays last and keeps the entries pushed to the top.
    m_layout->addStretch();
}

void Drawer::addDrawerItem(DrawerItem *item)
{
    if (!item)
        return;
    // Goes in before the stretch: with two entries the count is 3 and the new one lands at index
    // 2. Add an entry once only; a second connection would toggle its body twice for each click.
    m_layout->insertWidget(m_layout->count() - 1, item);
    connect(item, &DrawerItem::notifyIsShrink, this, &Drawer::on_notifyIsShrink);
    m_items.append(item);
}

void Drawer::removeDrawerItem(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    DrawerItem *item = m_items.takeAt(index);
    // The entry lives until the event loop deletes it; a click in between must not reach the
    // Drawer.
    disconnect(item, &DrawerItem::notifyIsShrink, this, &Drawer::on_notifyIsShrink);
    item->deleteLater();
}

// Also schedules deletion of an entry that is not in the list.
void Drawer::removeDrawerItem(DrawerItem *item)
{
    if (!item)
        return;
    m_items.removeAll(item);
    item->deleteLater();
}

void Drawer::clearDrawerItems()
{
    while (!m_items.isEmpty())
        m_items.takeFirst()->deleteLater();
}

// With A open, a call for B closes A and opens B; a second call for B closes it, and none is open.
// A null or unknown item collapses all. Marks are not touched.
void Drawer::setDrawerItemContentShow(DrawerItem *item)
{
    for (DrawerItem *entry : qAsConst(m_items)) {
        if (entry == item)
            entry->setWorkSpaceisShow(!entry->getWorkSpaceIsShow());
        else
            entry->setWorkSpaceisShow(false);
    }
}

// Opens and marks one entry after clearing all, without emitting a signal. An index out of range,
// such as -1, leaves nothing selected.
void Drawer::setSelectItemByIndex(int index)
{
    for (DrawerItem *entry : qAsConst(m_items)) {
        entry->setWorkSpaceisShow(false);
        entry->setDrawItemPressed(false);
    }
    if (index < 0 || index >= m_items.size())
        return;
    m_items.at(index)->setWorkSpaceisShow(true);
    m_items.at(index)->setDrawItemPressed(true);
}

// Goes by the mark, not by which entry is open. A check-all click can mark a second entry; the
// lowest index wins then.
int Drawer::getSelectItem() const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i)->getItemPressed())
            return i;
    }
    return -1;
}

int Drawer::getItemIndexByDrawerItem(DrawerItem *item) const
{
    return m_items.indexOf(item);
}

void Drawer::on_notifyIsShrink(DrawerItem *item)
{
    // Toggles first, so that listeners see the final state.
    setDrawerItemContentShow(item);
    emit signal_notifyItem(item);
}
