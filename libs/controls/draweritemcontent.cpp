/*
 * Fills a column with port rows and passes what happens in them outwards. addRowLineItem() creates
 * a row, connects it, gives it its number and type, adds the cabinet groups and only then hands
 * the finished strip widget to the scroll area. Signals climb from CabinetButton to RowLineItem to
 * DrawerItemContent with their argument unchanged, and a press changes no state on the way:
 * whoever receives it decides whether to call setItemPressed(). Within a row, m_buttons settles
 * where the next group goes and how wide the strip widget is.
 */
#include "draweritemcontent.h"
#include "cabinetbutton.h"
#include "widgetwithscrollex.h"
#include "uifont.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

using Controls::PortLook;

RowLineItem::RowLineItem(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(kRowHeight);

    m_portLabel = new QLabel(this);
    m_portLabel->setFixedSize(16, 20);
    m_portLabel->setStyleSheet(QStringLiteral("QLabel{background:rgb(48,50,56); color:rgb(210,210,210);}"));

    m_portButton = new CabinetButton(this, CabinetButton::PlainButton);
    m_portButton->setFixedSize(30, 30);
    // Wired to pressed, not clicked, so the row reports as soon as the mouse goes down.
    connect(m_portButton, &QToolButton::pressed, this, &RowLineItem::on_itemPressed);
    connect(m_portButton, &QToolButton::released, this, &RowLineItem::on_itemReleased);

    // The strip's look given as it is made: set after, it polished the
    // strip's widgets once more.
    m_strip = new WidgetWithScrollEx(this, QStringLiteral("background:rgb(48,50,56);"));
    // At most two whole 69 px groups fit into 180 px; a third starts at 138 and is cut.
    m_strip->setFixedSize(180, 74);

    // Has no parent until addScrollWidget() or setCabinets() hands it over; the destructor and
    // setCabinets() read the missing parent as "still ours to delete".
    m_stripWidget = new QWidget;

    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setSpacing(0);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout = new QHBoxLayout;
    m_rowLayout->setSpacing(6);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->addWidget(m_portLabel);
    m_rowLayout->addWidget(m_portButton);
    m_rowLayout->addWidget(m_strip);
    m_gridLayout->addLayout(m_rowLayout, 0, 0);
    // The expanding spacer in column 1 takes the spare width, so label, button and strip stay
    // together at the left: 16 + 6 + 30 + 6 + 180 = 238 px.
    m_gridLayout->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Expanding), 0, 1);
}

RowLineItem::~RowLineItem()
{
    // The strip widget was created without parent; once handed to the strip
    // it belongs to the strip's scroll area.
    if (m_stripWidget && !m_stripWidget->parent())
        delete m_stripWidget;
}

void RowLineItem::setLineItemType(int portIndex, ItemType type)
{
    // Both fields are stored because every later look change reads them back instead of taking
    // them as arguments.
    m_portIndex = portIndex;
    m_type = type;
    m_portLabel->setText(QString::number(portIndex));
    Controls::applyPortButtonLook(m_portButton, m_type, m_portIndex, PortLook::Released);
}

// Puts the group to the right of the present ones. m_buttons.size() is read before the append for
// the position and after it for the strip width: the third button lands at x = 2 * 69 = 138 and
// the strip widget becomes 3 * 69 = 207 px wide.
void RowLineItem::AddLineItem(StructCabinet cabinet)
{
    auto *button = new CabinetButton(m_stripWidget, CabinetButton::RowCabinet);
    connect(button, &CabinetButton::signal_notifyAddBeenTakenCabinetModel, this,
            &RowLineItem::on_notifyAddBeenTakenCabinetModel);
    connect(button, &CabinetButton::signal_notifyChangedPortInfo, this, &RowLineItem::on_notifyChangedPortInfo);
    // Sized before move(), which multiplies by button->width().
    button->setFixedSize(69, 69);
    button->setCabinetNormalBgColor(QColor(48, 50, 56, 255));
    button->move(m_buttons.size() * button->width(), 0);
    button->setCabinetSize(cabinet.width, cabinet.height);
    button->setIsDrawCabinetCount(true);
    button->setCabinetCount(cabinet.count);
    button->setCabinetInitCount(cabinet.count);
    button->setCabinetuisize(cabinet.uiSize);
    button->setCabinetuiHsize(cabinet.uiHsize);
    button->setCabinetpower(cabinet.power);
    button->setCabinetPointspace(cabinet.pointSpace);
    button->setCabinetVoltage(cabinet.voltage);
    button->setCabinetweight(cabinet.weight);
    button->setCabnetInfo(cabinet);
    m_buttons.append(button);
    m_stripWidget->setFixedSize(button->width() * m_buttons.size(), button->height());
}

void RowLineItem::addScrollWidget()
{
    // The strip has its look from the constructor and shows with the row:
    // setting either again here polished the whole strip once more per row.
    m_strip->addWidget(m_stripWidget);
}

void RowLineItem::setCabinets(const QList<StructCabinet> &cabinets)
{
    // The row keeps its widgets; only the strip of cabinet groups is made
    // anew, and the port shows as a new row's would.
    const QList<CabinetButton *> old = m_buttons;
    // Emptied before AddLineItem() runs, which would otherwise place the new groups behind the old
    // ones.
    m_buttons.clear();
    // An empty list takes the other branch: only AddLineItem() sizes the strip widget, so a kept
    // one would hold its old width with nothing in it.
    if (m_stripWidget->parent() && !cabinets.isEmpty()) {
        // The strip keeps its widget: only the groups' buttons are new.
        qDeleteAll(old);
        // A child created under a visible parent stays hidden until show() is called; under a
        // hidden parent it appears together with the parent.
        const bool shown = m_stripWidget->isVisible();
        for (const StructCabinet &cabinet : cabinets) {
            AddLineItem(cabinet);
            if (shown)
                m_buttons.last()->show();
        }
        m_strip->restart();
    } else {
        // The strip's scroll area deletes the widget it held.
        QWidget *previous = m_stripWidget;
        // Read before addWidget(), after which the previous widget may be gone and can no longer
        // be asked for its parent.
        const bool handed = previous->parent() != nullptr;
        m_stripWidget = new QWidget;
        for (const StructCabinet &cabinet : cabinets)
            AddLineItem(cabinet);
        m_strip->addWidget(m_stripWidget);
        if (!handed)
            delete previous;
    }
    // A new row is enabled and released; the look is applied again only if this row differs from
    // that.
    if (m_pressed || !m_portButton->isEnabled()) {
        m_pressed = false;
        m_portButton->setEnabled(true);
        Controls::applyPortButtonLook(m_portButton, m_type, m_portIndex, PortLook::Released);
    }
}

void RowLineItem::setItemReleased()
{
    m_pressed = false;
    Controls::applyPortButtonLook(m_portButton, m_type, m_portIndex, PortLook::Released);
}

// Marks this row only; releasing another row that is still pressed is up to the caller.
void RowLineItem::setItemPressed()
{
    m_pressed = true;
    Controls::applyPortButtonLook(m_portButton, m_type, m_portIndex, PortLook::Pressed);
}

void RowLineItem::setItemDisabled(bool disabled)
{
    // These two types change their style along with the enabled state; for other types only the
    // state changes.
    if (m_type == NetPortItem || m_type == CoaxialItem)
        m_portButton->setStyleSheet(Controls::portButtonStyle(m_type, m_portIndex,
                                                              disabled ? PortLook::Disabled : PortLook::Released));
    m_portButton->setEnabled(!disabled);
}

bool RowLineItem::getItemIsEnabled() const
{
    // Qt also reports false here while a parent of the button is disabled.
    return m_portButton->isEnabled();
}

void RowLineItem::on_notifyAddBeenTakenCabinetModel(StructCabinet info)
{
    emit signal_notifyAddBeenTakenCabinetModel(info);
}

void RowLineItem::on_itemPressed()
{
    emit signal_portItemPressed(this);
}

// Letting go of the mouse changes nothing: m_pressed stays set until setItemReleased() or
// setCabinets() clears it.
void RowLineItem::on_itemReleased()
{
}

void RowLineItem::on_notifyChangedPortInfo(StructCabinet info)
{
    emit signal_notifyChangedPortInfo(info);
}

DrawerItemContent::DrawerItemContent(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DrawerItemContent"));
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // The background rule selects by the object name set above, so it does not match the rows
    // inside; renaming the object would lose it.
    setStyleSheet(QStringLiteral(
        "QWidget#DrawerItemContent{background:rgb(48,50,56);}"
        "QToolTip{background-color:rgb(54,56,63);color:rgb(226,226,226);font-family: " UI_FONT_CSS_FAMILIES ";border:1px solid rgb(30,30,34);}"));
}

DrawerItemContent::~DrawerItemContent() = default;

void DrawerItemContent::addRowLineItem(int portIndex, ItemType type, QList<StructCabinet> cabinets)
{
    auto *row = new RowLineItem(this);
    connect(row, &RowLineItem::signal_notifyAddBeenTakenCabinetModel, this,
            &DrawerItemContent::notifyAddBeenTakenCabinetModel);
    connect(row, &RowLineItem::signal_portItemPressed, this, &DrawerItemContent::on_portItemPressed);
    connect(row, &RowLineItem::signal_notifyChangedPortInfo, this, &DrawerItemContent::on_notifyChangedPortInfo);
    row->setLineItemType(portIndex, type);
    for (const StructCabinet &cabinet : qAsConst(cabinets))
        row->AddLineItem(cabinet);
    row->addScrollWidget();
    m_layout->addWidget(row);
    m_rows.append(row);
    ++m_index;
    // The column is as high as its rows with no gaps: three rows give 3 * 74 = 222 px.
    setFixedHeight(RowLineItem::kRowHeight * m_rows.size());
}

void DrawerItemContent::setToolTipText(const QString &)
{
}

void DrawerItemContent::enterEvent(QEvent *) {}
void DrawerItemContent::leaveEvent(QEvent *) {}

void DrawerItemContent::notifyAddBeenTakenCabinetModel(StructCabinet cabinetInfo)
{
    emit signal_notifyAddBeenTakenCabinetModel(cabinetInfo);
}

void DrawerItemContent::on_portItemPressed(RowLineItem *item)
{
    emit signal_ItemContentPortItemPressed(item);
}

void DrawerItemContent::on_notifyChangedPortInfo(StructCabinet info)
{
    emit signal_notifyChangedPortInfo(info);
}
