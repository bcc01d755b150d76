/*
 * Builds the drawer entry of a port and its body of check boxes, and turns clicks on the boxes
 * into the m_bSelected flags of the devices. Every box carries the pointer of its device, so the
 * flags can be written from the boxes or the boxes set from the flags. Clicks follow list
 * selection rules that depend on whether Ctrl is held, which reaches the body through its two key
 * slots. After a change of selection a signal goes out, and listeners read the result from the
 * flags or boxes.
 */
#include "draweritemtovel.h"

#include "controlsutil.h"

#include "devicesendcardparas.h"
#include "paneresources.h"

#include "devicecapability.h"
#include "elidingcontrols.h"
#include "uifont.h"

#include <QVBoxLayout>

namespace Tovel {

// The model name comes from the entry with the lowest key, since a QMap is sorted. If that entry
// is null or has no capability, the name stays empty, even when later entries have one. The header
// itself is not filled until initData() is called.
DrawerItemTovel::DrawerItemTovel(const QString &portName, const QMap<int, DeviceSendCardParas *> &devices,
                                 QWidget *parent)
    : DrawerItem(parent), m_strPortName(portName), m_mapDevices(devices)
{
    if (!m_mapDevices.isEmpty()) {
        DeviceSendCardParas *first = m_mapDevices.first();
        if (first && first->m_pCapability)
            m_strDeviceName = first->m_pCapability->Name;
    }
    setStyleSheet(QStringLiteral("font-family: " UI_FONT_CSS_FAMILIES ";"));
}

// Null entries are left out: a map of three with one null pointer counts 2.
int DrawerItemTovel::deviceNumber() const
{
    int count = 0;
    for (DeviceSendCardParas *paras : m_mapDevices) {
        if (paras)
            ++count;
    }
    return count;
}

void DrawerItemTovel::initData()
{
    setDeviceName(m_strDeviceName);
    setDevicePortName(m_strPortName, true);
    setDeviceCountVisible(true);
    setDeviceCount(tr("数量") + QLatin1Char(' ') + QString::number(deviceNumber()));
}

void DrawerItemTovel::updateLanguage()
{
    // The number is kept apart from the word, so a translation with blanks
    // cannot lose it.
    setDeviceCount(tr("数量") + QLatin1Char(' ') + QString::number(deviceNumber()));
}

namespace {
// The markers %1 to %8 are filled by one arg() call in the constructor, so the order of the states
// here must match the order of the pictures there.
const char kCheckStyle[] =
    "QCheckBox{spacing:5px;color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";outline:none;border:none;}"
    "QCheckBox:hover,QCheckBox:pressed,QCheckBox:focus{color:rgb(229,229,229);}"
    "QCheckBox:disabled{color:rgb(76,80,85);}"
    "QCheckBox::indicator{width:16px;height:16px;}"
    "QCheckBox::indicator:unchecked{image:url(%1);}"
    "QCheckBox::indicator:unchecked:hover{image:url(%2);}"
    "QCheckBox::indicator:unchecked:disabled{image:url(%3);}"
    "QCheckBox::indicator:unchecked:pressed{image:url(%4);}"
    "QCheckBox::indicator:checked{image:url(%5);}"
    "QCheckBox::indicator:checked:hover{image:url(%6);}"
    "QCheckBox::indicator:checked:disabled{image:url(%7);}"
    "QCheckBox::indicator:checked:pressed{image:url(%8);}";
constexpr int kBoxHeight = 20;
constexpr int kSpacing = 15;
} // namespace

DrawItemContentTovel::DrawItemContentTovel(QWidget *parent) : QWidget(parent)
{
    // Registers the pictures before the sheet below refers to them.
    initPaneResources();
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(50, 15, 0, 0);
    m_pLayout->setSpacing(kSpacing);
    // The stretch stays the last item and keeps the boxes at the top; addWidget() inserts in front
    // of it.
    m_pLayout->addStretch();
    const QString dir = QStringLiteral(":/resource/image/checkbox/");
    m_strCheckStyle = QString::fromLatin1(kCheckStyle)
                          .arg(dir + QStringLiteral("unCheck_normal.png"), dir + QStringLiteral("unCheck_hover.png"),
                               dir + QStringLiteral("unCheck_disable.png"), dir + QStringLiteral("unCheck_pressed.png"),
                               dir + QStringLiteral("checked_normal.png"), dir + QStringLiteral("checked_hover.png"),
                               dir + QStringLiteral("checked_disable.png"), dir + QStringLiteral("checked_pressed.png"));
    // Set once here for all the boxes: a sheet of each box's own was parsed
    // again for every box of every rebuild.
    setStyleSheet(m_strCheckStyle);
    // Room for the top margin alone. addWidget() then adds the box height and one spacing: with
    // boxes 20 high the body grows from 15 to 50, then to 85.
    setFixedHeight(15);
}

DrawItemContentTovel::~DrawItemContentTovel()
{
    // Deleting a layout leaves its widgets alive, so the boxes are deleted separately. They leave
    // the parent's child list as they go and are not deleted again by QWidget.
    delete m_pLayout;
    m_pLayout = nullptr;
    qDeleteAll(m_lsCheckbox);
    m_lsCheckbox.clear();
}

// The device pointer travels in the box's QVariant. A null box, or one without such data, gives
// null; the box does not own the device.
DeviceSendCardParas *DrawItemContentTovel::parasOf(const CheckBoxEx *box)
{
    return box ? box->data().value<DeviceSendCardParas *>() : nullptr;
}

void DrawItemContentTovel::addWidget(DeviceSendCardParas *paras)
{
    if (!paras || !paras->m_pCapability)
        return;
    auto *box = new CheckBoxEx(this);
    // clicked is not emitted by setChecked(), so setting boxes from code does not run the
    // selection rules again.
    connect(box, &CheckBoxEx::clicked, this, &DrawItemContentTovel::slot_itemClicked);
    box->setFixedSize(200, Controls::lineHeight(box, kBoxHeight));
    // Device numbers are shown from 1: ID 0 of model X reads "X-1".
    box->setText(QStringLiteral("%1-%2").arg(paras->m_pCapability->Name).arg(int(paras->m_deviceInfo.getDeviceID()) + 1));
    box->setData(QVariant::fromValue(paras));
    m_pLayout->insertWidget(m_pLayout->count() - 1, box);
    box->setChecked(paras->m_bSelected);
    setFixedHeight(height() + box->height() + m_pLayout->spacing());
    m_lsCheckbox.append(box);
}

// Writes one state to the boxes and to their devices, then tells listeners once instead of once
// per box.
void DrawItemContentTovel::setlsCheckboxStatus(bool checked)
{
    for (CheckBoxEx *box : qAsConst(m_lsCheckbox)) {
        box->setChecked(checked);
        if (DeviceSendCardParas *paras = parasOf(box))
            paras->m_bSelected = checked;
    }
    // Records the final state as the last one, after every box has been set.
    for (CheckBoxEx *box : qAsConst(m_lsCheckbox))
        box->setLastIsSelectd(box->isChecked());
    emit signal_itemStateChandged(0);
}

// The opposite direction to setlsCheckboxStatus(): the flags of the devices decide and the boxes
// follow. A box without a device ends up unchecked.
void DrawItemContentTovel::checkSelected()
{
    for (CheckBoxEx *box : qAsConst(m_lsCheckbox)) {
        const DeviceSendCardParas *paras = parasOf(box);
        const bool on = paras && paras->m_bSelected;
        box->setChecked(on);
        box->setLastIsSelectd(on);
    }
    emit signal_itemStateChandged(0);
}

void DrawItemContentTovel::clearCheckbox()
{
    qDeleteAll(m_lsCheckbox);
    m_lsCheckbox.clear();
}

namespace {
void setSelected(CheckBoxEx *box, bool on)
{
    if (DeviceSendCardParas *paras = DrawItemContentTovel::parasOf(box))
        paras->m_bSelected = on;
}
} // namespace

// Applies list selection to a click. Without Ctrl a click leaves the clicked box as the single
// selection, or none if it was the only checked one; with Ctrl the other boxes keep their checks.
// The state given is the one the box has already taken.
void DrawItemContentTovel::applyClick(CheckBoxEx *clicked, bool state)
{
    // Read after Qt has toggled the clicked box. When a click unchecks it, this is therefore true
    // only if another box is still checked.
    bool anyChecked = false;
    for (CheckBoxEx *box : qAsConst(m_lsCheckbox))
        anyChecked = anyChecked || box->isChecked();
    bool before = true;
    for (CheckBoxEx *box : qAsConst(m_lsCheckbox)) {
        if (box == clicked) {
            before = false;
            if (state) {
                box->setLastIsSelectd(true);
                setSelected(box, true);
            } else if (!m_bControl && anyChecked) {
                // With A and B checked, a plain click on A unchecks it first. B still counts, so A
                // is checked again here and B is cleared in its own turn, leaving A alone.
                box->setChecked(true);
                setSelected(box, true);
                box->setLastIsSelectd(true);
            } else {
                // Reached with Ctrl held, or when the clicked box was the only checked one: the
                // device is really deselected.
                setSelected(box, false);
                box->setLastIsSelectd(false);
            }
            continue;
        }
        // With Ctrl the other boxes keep their checks and flags; only their last-state marks are
        // renewed.
        if (state && m_bControl) {
            box->setLastIsSelectd(before ? box->isChecked() : false);
        } else if (state) {
            box->setChecked(false);
            setSelected(box, false);
            if (before)
                box->setLastIsSelectd(false);
        } else if (m_bControl) {
            box->setLastIsSelectd(box->isChecked());
        } else {
            box->setChecked(false);
            setSelected(box, false);
            box->setLastIsSelectd(false);
        }
    }
}

void DrawItemContentTovel::slot_itemClicked(bool state)
{
    // sender() is set only during a signal call. Called directly, or by a box not in the list, the
    // slot changes nothing and just sends the signal.
    auto *clicked = qobject_cast<CheckBoxEx *>(sender());
    if (clicked && m_lsCheckbox.contains(clicked))
        applyClick(clicked, state);
    emit signal_itemStateChandged(0);
}

void DrawItemContentTovel::slot_keyPressEvent(int key)
{
    // The widget does not watch the keyboard itself. Press and release must both be passed on, or
    // the Ctrl state stays as it was.
    if (key == Qt::Key_Control)
        m_bControl = true;
}

void DrawItemContentTovel::slot_keyReleaseEvent(int key)
{
    if (key == Qt::Key_Control)
        m_bControl = false;
}

} // namespace Tovel
