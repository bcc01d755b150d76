/*
 * Shows the ports of a device as a grid of small frames, each with a number and a button. The
 * content frame creates the entries, numbers them from 1, places them four to a row and then fixes
 * its own size to fit. A press on a button goes from the entry to the content frame, which emits
 * it again with the entry as argument. The entry does not change its own look on a press; that
 * happens when setItemPressed() or setItemReleased() is called. The two Ui classes build the child
 * widgets and hold pointers to them.
 */
#include "offlineportitem.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>

using Controls::PortLook;

namespace {
// The entry size of the form, used when there is no entry to measure.
constexpr int kEntryWidth = 46;
constexpr int kEntryHeight = 32;
// Row count, port numbers, the spacer column and the fixed width all follow from this value.
constexpr int kPortsPerRow = 4;
} // namespace

void Ui_OfflinePortItemFrame::setupUi(QFrame *frame)
{
    // A name given before setupUi() is kept, so style rules that use it go on matching.
    if (frame->objectName().isEmpty())
        frame->setObjectName(QStringLiteral("OfflinePortItemFrame"));
    frame->resize(kEntryWidth, kEntryHeight);
    frame->setMinimumSize(46, 30);
    frame->setMaximumSize(53, 32);
    frame->setStyleSheet(QString());
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    horizontalLayout = new QHBoxLayout(frame);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    label_portIndex = new QLabel(frame);
    label_portIndex->setObjectName(QStringLiteral("label_portIndex"));
    label_portIndex->setMinimumSize(14, 20);
    label_portIndex->setMaximumSize(21, 20);
    label_portIndex->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    label_portIndex->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    horizontalLayout->addWidget(label_portIndex);
    toolButton = new QToolButton(frame);
    toolButton->setObjectName(QStringLiteral("toolButton"));
    toolButton->setMinimumSize(30, 30);
    toolButton->setMaximumSize(30, 30);
    horizontalLayout->addWidget(toolButton);
    retranslateUi(frame);
}

void Ui_OfflinePortItemFrame::retranslateUi(QFrame *frame)
{
    frame->setWindowTitle(QCoreApplication::translate("OfflinePortItemFrame", "Frame"));
    // Placeholder until setLineItemType() sets the real number. Running this method again later
    // would put it back over that number.
    label_portIndex->setText(QCoreApplication::translate("OfflinePortItemFrame", "16"));
    toolButton->setText(QString());
}

void Ui_OfflinePortItemContentFrame::setupUi(QFrame *frame)
{
    if (frame->objectName().isEmpty())
        frame->setObjectName(QStringLiteral("OfflinePortItemContentFrame"));
    frame->resize(169, 105);
    frame->setStyleSheet(QString());
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    gridLayout = new QGridLayout(frame);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(10);
    gridLayout->setVerticalSpacing(12);
    gridLayout->setContentsMargins(14, 18, 0, 0);
    retranslateUi(frame);
}

void Ui_OfflinePortItemContentFrame::retranslateUi(QFrame *frame)
{
    frame->setWindowTitle(QCoreApplication::translate("OfflinePortItemContentFrame", "Frame"));
}

OfflinePortItemFrame::OfflinePortItemFrame(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui_OfflinePortItemFrame)
{
    ui->setupUi(this);
    // Bound to pressed and not clicked, so the signal goes out when the button goes down, before
    // it is released.
    connect(ui->toolButton, &QToolButton::pressed, this, &OfflinePortItemFrame::on_itemPressed);
}

OfflinePortItemFrame::~OfflinePortItemFrame()
{
    // Frees just the holder of the pointers; label, button and layout are children of this frame
    // and go with it.
    delete ui;
}

QLabel *OfflinePortItemFrame::portLabel() const
{
    return ui->label_portIndex;
}

QToolButton *OfflinePortItemFrame::portButton() const
{
    return ui->toolButton;
}

void OfflinePortItemFrame::setLineItemType(int portIndex, ItemType type)
{
    m_portIndex = portIndex;
    m_type = type;
    // The number is shown as given, so it must already count from 1, and the look is drawn for
    // that same number.
    ui->label_portIndex->setText(QString::number(portIndex));
    Controls::applyPortButtonLook(ui->toolButton, m_type, m_portIndex, PortLook::Released);
}

void OfflinePortItemFrame::setPortIndex(int index)
{
    // Takes an index counted from 0, unlike setLineItemType(): 4 shows as 5. Only the label text
    // changes here.
    ui->label_portIndex->setText(QString::number(index + 1));
}

void OfflinePortItemFrame::setItemReleased()
{
    m_pressed = false;
    Controls::applyPortButtonLook(ui->toolButton, m_type, m_portIndex, PortLook::Released);
}

void OfflinePortItemFrame::setItemPressed()
{
    m_pressed = true;
    Controls::applyPortButtonLook(ui->toolButton, m_type, m_portIndex, PortLook::Pressed);
}

void OfflinePortItemFrame::setItemDisabled(bool disabled)
{
    // Network and coaxial ports get their own look for the disabled state; other types keep their
    // sheet and are only switched on or off.
    if (m_type == NetPortItem || m_type == CoaxialItem)
        ui->toolButton->setStyleSheet(Controls::portButtonStyle(m_type, m_portIndex,
                                                                disabled ? PortLook::Disabled : PortLook::Released));
    ui->toolButton->setEnabled(!disabled);
}

bool OfflinePortItemFrame::getItemIsEnabled() const
{
    return ui->toolButton->isEnabled();
}

void OfflinePortItemFrame::on_itemPressed()
{
    // The entry sends itself along, so one receiver can serve all ports and still tell which was
    // pressed.
    emit signal_portItemPressed(this);
}

OfflinePortItemContentFrame::OfflinePortItemContentFrame(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui_OfflinePortItemContentFrame)
{
    ui->setupUi(this);
}

OfflinePortItemContentFrame::~OfflinePortItemContentFrame()
{
    delete ui;
}

QGridLayout *OfflinePortItemContentFrame::gridLayout() const
{
    return ui->gridLayout;
}

void OfflinePortItemContentFrame::addPortItem(int count, ItemType type)
{
    // A negative count is treated as 0, which gives no rows and no entries.
    const int n = qMax(0, count);
    // Rounds up: 10 ports give 2 full rows and 1 more for the remaining 2, while 8 ports give
    // exactly 2.
    const int rows = n / kPortsPerRow + (n % kPortsPerRow ? 1 : 0);
    for (int r = 0; r < rows; ++r) {
        const bool last = r == rows - 1;
        // The last row holds the remainder, or a full four when the count divides evenly; without
        // that test 8 ports would lose their second row.
        const int inRow = last && n % kPortsPerRow ? n % kPortsPerRow : kPortsPerRow;
        for (int c = 0; c < inRow; ++c) {
            auto *item = new OfflinePortItemFrame(this);
            connect(item, &OfflinePortItemFrame::signal_portItemPressed, this,
                    &OfflinePortItemContentFrame::slot_portItemPressed);
            // Numbers run along the rows from 1: row 2, column 1 gives 1 + 8 + 1 = 10.
            item->setLineItemType(1 + kPortsPerRow * r + c, type);
            ui->gridLayout->addWidget(item, r, c);
            m_items.append(item);
        }
    }
    if (n > 0) {
        // The two spacers take up spare space to the right of the first row and below the last
        // one, which keeps the entries together at the top left.
        ui->gridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0,
                                qMin(n, kPortsPerRow));
        ui->gridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), rows, 0);
    }
    // Without ports there is no first entry to measure: size as for the form's entry.
    const QSize entry = m_items.isEmpty() ? QSize(kEntryWidth, kEntryHeight) : m_items.first()->size();
    // The width allows for four columns even when fewer are filled. For 10 ports, entries of 46 x
    // 32 and spacings of 10 and 12, it comes to 4 * 56 + 20 = 244 by 3 * 44 + 12 = 144; with no
    // ports the height is 12.
    setFixedSize(kPortsPerRow * (entry.width() + ui->gridLayout->horizontalSpacing()) + 20,
                 rows * (entry.height() + ui->gridLayout->verticalSpacing()) + 12);
}

void OfflinePortItemContentFrame::slot_portItemPressed(OfflinePortItemFrame *portItem)
{
    emit signal_portItemPressed(portItem);
}
