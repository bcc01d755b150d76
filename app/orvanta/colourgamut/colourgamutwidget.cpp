/*
 * Shows a row-wise group of gamut buttons for one screen and sends the picked gamut to the cards.
 * A click picks an original and a target gamut, setColorRestoreInfoToHW checks them and starts a
 * send through the accessor, and the completion slot settles which button stays lit. Button ids
 * equal positions in the group: 0 is off, 1 PAL, 2 NTSC, and custom gamuts follow from 3. Three
 * states are kept apart: the button lit now (m_shownId), the one the cards last confirmed
 * (m_heldId) and the clicks still being sent (m_sendsInFlight). Custom gamuts come from the stored
 * file or from the dialog, which sends on its own.
 */
#include "colourgamut/colourgamutwidget.h"
#include "controlsutil.h"

#include "colourgamut/colorrestorecalcultor.h"
#include "colourgamut/colourgamutaccessor.h"
#include "colourgamut/colourgamutdialog.h"
#include "colourgamut/colourgamutlog.h"
#include "colourgamut/colourgamutserializecontroller.h"
#include "colourgamut/multifunctionbutton.h"

#include "cabinetinfo.h"
#include "custommessagebox.h"
#include "iorvserverbaseproxy.h"
#include "orvservermessageproxy.h"
#include "readfiletostring.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>

namespace {

// The two names are button text, record name and search key at once, so they are not translated.
const QString kPal = QStringLiteral("PAL");
const QString kNtsc = QStringLiteral("NTSC");
const int kPresetKelvin = 6510;
// slot_addCustomBtn and slot_deleteCustomBtn spell out the same row size in their own numbers, so
// a change here has to be made there too.
const int kButtonsPerRow = 4;

// Height that fits the rows in use for n buttons.
int heightFor(int buttons)
{
    // Each further row adds 46, the height of a button: 4 buttons give 133, 5 to 8 give 179, 9 and
    // more give 225. There is no fourth row, so the third takes all the rest.
    if (buttons <= kButtonsPerRow)
        return 133;
    if (buttons <= 2 * kButtonsPerRow)
        return 179;
    return 225;
}

QHBoxLayout *buttonRow()
{
    // Has no parent yet; the page layout takes it over in buildUI.
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    row->setContentsMargins(24, 0, 0, 0);
    return row;
}

} // namespace

ColourGamutWidget::ColourGamutWidget(QWidget *parent, IOrvServerBaseProxy *proxy) : QFrame(parent)
{
    // Has to run before the style sheet is read at the end, which comes out of these resources.
    initColourGamutResources();
    setObjectName(QStringLiteral("ColourGamutWidget"));
    // Without a proxy the shared server instance is used; dialog and accessor get the same link.
    IOrvServerBaseProxy *link = proxy ? proxy : static_cast<IOrvServerBaseProxy *>(InstanceServer::getInstance());
    // The dialog is made once; it is a window of its own over the panel's window.
    m_colourGamutDialog = new ColourGamutDialog(this, link);
    // Connects to the dialog's signals, so the dialog has to exist by now.
    buildUI();
    initPALAndNTSCData();
    m_colourGamutAccessor = new ColourGamutAccessor(link);
    m_colourGamutAccessor->setParent(this);
    connect(m_colourGamutAccessor, &ColourGamutAccessor::signal_completedSendSetColorRestoreInfo, this,
            &ColourGamutWidget::slot_completedSendSetColorRestoreInfo);
    connect(m_colourGamutAccessor, &ColourGamutAccessor::signal_completedReadColorRestoreInfo, this,
            &ColourGamutWidget::slot_completedReadColorRestoreInfo);
    // A finished switch read also ends the wait for a preset; a block report that comes after it
    // is ignored.
    connect(m_colourGamutAccessor, &ColourGamutAccessor::signal_completedReadColorRestoreSwitch, this,
            [this](void *, bool) { m_presetReadPending = false; });
    setStyleSheet(readStyleSheet(QStringLiteral(":/qss/colorconfiguration.css")));
}

ColourGamutWidget::~ColourGamutWidget()
{
    // The accessor is a child of the panel, but is deleted by hand so that it goes before the
    // gamuts do. Deleting a child takes it off its parent, so it is not deleted twice.
    delete m_colourGamutAccessor;
    // m_originalRGBCIE and m_targetRGBCIE only point to one of these or into a record, so they are
    // not deleted themselves.
    delete m_palOriginalRGBCIE;
    delete m_palTargetRGBCIE;
    delete m_ntscOriginalRGBCIE;
    delete m_ntscTargetRGBCIE;
    qDeleteAll(m_lsAddColorRestoreInfo);
}

void ColourGamutWidget::initPALAndNTSCData()
{
    m_palOriginalRGBCIE = new RGBCIE;
    m_ntscOriginalRGBCIE = new RGBCIE;
    m_palTargetRGBCIE = new RGBCIE;
    m_ntscTargetRGBCIE = new RGBCIE;
    // Both presets get their original gamut from the same call; what sets them apart is the
    // target.
    InherentRGBCIE::fillPresetOriginal(m_palOriginalRGBCIE);
    InherentRGBCIE::fillPresetOriginal(m_ntscOriginalRGBCIE);
    InherentRGBCIE::fillPresetTarget(RGBCIEType::PAL, m_palTargetRGBCIE);
    InherentRGBCIE::fillPresetTarget(RGBCIEType::NTSC, m_ntscTargetRGBCIE);
}

void ColourGamutWidget::buildUI()
{
    // The rows of buttons fit the panel's heights (133, 179, 225) whole.
    auto *separatorRow = new QHBoxLayout;
    separatorRow->setContentsMargins(0, 16, 0, 12);
    auto *separator = new QLabel(this);
    separator->setFixedHeight(1);
    separator->setProperty("class", QStringLiteral("LineLabel"));
    separatorRow->addWidget(separator);

    // These two make the frame and the three rows that the page takes in below, so they run first.
    buildTopFrame();
    buildButtonGroup();

    auto *page = new QVBoxLayout(this);
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 16, 0);
    page->addLayout(separatorRow);
    page->addSpacing(8);
    page->addWidget(m_topFrame);
    page->addSpacing(8);
    page->addLayout(m_firstRowLayout);
    page->addLayout(m_secondRowLayout);
    page->addLayout(m_thirdRowLayout);
    // Takes up spare height, so that the rows stay at the top.
    page->addStretch();

    connect(m_colourGamutDialog, &ColourGamutDialog::signal_updatCustomBtn, this,
            &ColourGamutWidget::slot_updateCustomBtn);
    connect(m_colourGamutDialog, &ColourGamutDialog::signal_addCustomBtn, this, &ColourGamutWidget::slot_addCustomBtn);
    connect(m_colourGamutDialog, &ColourGamutDialog::signal_deleteCustomBtn, this,
            &ColourGamutWidget::slot_deleteCustomBtn);
    connect(m_colourGamutDialog, &ColourGamutDialog::signal_notifyToStatusBar, this,
            &ColourGamutWidget::signal_notifyToStatusBar);
    // The dialog writes gamuts of its own, none of the panel's presets.
    connect(m_colourGamutDialog, &ColourGamutDialog::signal_sendColorSwitch, this, [this](bool on) {
        // Cleared before the signal is passed on, so that no receiver runs while the old name is
        // still held.
        m_sentPreset.clear();
        emit signal_sendColorSwitch(on);
    });
}

void ColourGamutWidget::buildTopFrame()
{
    m_topFrame = new QFrame(this);
    m_topFrame->setFrameShape(QFrame::NoFrame);
    m_titleLabel = new QLabel(tr("色域设置"), m_topFrame);
    m_customButton = new QPushButton(tr("自定义"), m_topFrame);
    // As wide as its text needs in the language shown, at least 60.
    m_customButton->setMinimumWidth(Controls::buttonWidthFor(m_customButton, m_customButton->text(), 60));
    m_customButton->setFixedHeight(30);
    m_customButton->setProperty("class", QStringLiteral("NoActive"));
    connect(m_customButton, &QPushButton::clicked, this, &ColourGamutWidget::slot_customBtnClicked);
    auto *row = new QHBoxLayout(m_topFrame);
    row->setSpacing(16);
    row->setContentsMargins(16, 0, 0, 0);
    row->addWidget(m_titleLabel);
    row->addWidget(m_customButton);
    row->addStretch();
}

// Used for the fixed and the custom buttons alike. The delete part stays hidden on the panel: a
// custom button goes when the dialog signals it or when the list is rebuilt.
MultiFunctionButton *ColourGamutWidget::makePresetButton(const QString &text)
{
    auto *button = new MultiFunctionButton(this);
    button->setBtnSize(70, 46);
    button->setCheckable(true);
    button->setText(text);
    button->setContentBtnAttribute();
    button->setDeleteBtnIsVisible(false);
    return button;
}

void ColourGamutWidget::buildButtonGroup()
{
    m_presetButtonGroup = new QButtonGroup(this);
    m_presetButtonGroup->setExclusive(true);
    m_notEnabledButton = makePresetButton(tr("不启用"));
    m_palButton = makePresetButton(kPal);
    m_ntscButton = makePresetButton(kNtsc);
    m_firstRowLayout = buttonRow();
    m_secondRowLayout = buttonRow();
    m_thirdRowLayout = buttonRow();
    // Gives off, PAL and NTSC the ids 0, 1 and 2. The completion slot relies on 0 being off, and
    // updateCustomBtn on the custom buttons starting at 3.
    int id = 0;
    for (MultiFunctionButton *button : {m_notEnabledButton, m_palButton, m_ntscButton}) {
        m_presetButtonGroup->addButton(button, id++);
        m_firstRowLayout->addWidget(button);
    }
    // The stretch stays the last item of each row and keeps the buttons to the left; later buttons
    // are inserted just before it.
    for (QHBoxLayout *row : {m_firstRowLayout, m_secondRowLayout, m_thirdRowLayout})
        row->addStretch();
    // idClicked comes from clicks, not from setChecked, so lighting a button in showChecked does
    // not start a send.
    connect(m_presetButtonGroup, &QButtonGroup::idClicked, this, &ColourGamutWidget::slot_buttonToggled);
}

// Gives 0 to 2 from the top, or -1 for a button that is in none of the rows.
int ColourGamutWidget::rowOf(QWidget *button) const
{
    const QHBoxLayout *rows[3] = {m_firstRowLayout, m_secondRowLayout, m_thirdRowLayout};
    for (int r = 0; r < 3; ++r) {
        if (rows[r]->indexOf(button) >= 0)
            return r;
    }
    return -1;
}

void ColourGamutWidget::setCurrScreenName(const QString &name)
{
    // Only the name changes here. The screen's records follow with the next
    // initAddColorRestorInfo, which looks them up by this name.
    m_currScreenName = name;
    m_colourGamutDialog->setCurrScreenName(name);
}

void ColourGamutWidget::setDeviceList(const QList<DeviceBaseInfo *> &devices)
{
    m_colourGamutDialog->setDeviceList(devices);
}

void ColourGamutWidget::initAddColorRestorInfo()
{
    m_lsAddColorRestoreInfo = ColourGamutCommonFunction::clearListAddRestorInfo(m_lsAddColorRestoreInfo);
    // The controller keeps what it read only until its next read: copies.
    ArrayOfColorRestoreInfoList *stored = ColourGamutSerializeController::getInstance()->deserializeColourGamutData();
    for (const ColorRestoreInfoList *list : stored->lsColorRestoreInfoList()) {
        // The first list with the screen's name is taken, and later ones of that name are not
        // looked at.
        if (list->ScreenName() == m_currScreenName) {
            m_lsAddColorRestoreInfo = copyListAddColorRestoreInfo(list->lsAddColorRestoreInfo());
            break;
        }
    }
    // Covers a screen that is not in the file as well as one whose stored records were all dropped
    // on reading.
    if (m_lsAddColorRestoreInfo.isEmpty()) {
        m_lsAddColorRestoreInfo << ColourGamutCommonFunction::makeRecord(kPal, kPresetKelvin, RGBCIEType::PAL,
                                                                         m_palOriginalRGBCIE, m_palTargetRGBCIE)
                                << ColourGamutCommonFunction::makeRecord(kNtsc, kPresetKelvin, RGBCIEType::NTSC,
                                                                         m_ntscOriginalRGBCIE, m_ntscTargetRGBCIE);
    }
    // updateCustomBtn removes by id, so ids have to match positions before it runs.
    updateButtonGroupId();
    updateCustomBtn();
    updateButtonGroupId();
}

void ColourGamutWidget::updateButtonGroupId()
{
    // The group lists its buttons in the order they were added. After id 3 is removed from 0 to 4,
    // the button with id 4 gets 3, and no gap is left.
    const QList<QAbstractButton *> buttons = m_presetButtonGroup->buttons();
    for (int i = 0; i < buttons.size(); ++i)
        m_presetButtonGroup->setId(buttons.at(i), i);
}

void ColourGamutWidget::updateCustomBtn()
{
    // Each removal renumbers the rest, so id 3 is again the first custom button until only the
    // three fixed ones are left. With five buttons this takes two rounds.
    while (m_presetButtonGroup->buttons().size() >= 4)
        slot_deleteCustomBtn(3);
    for (const AddColorRestoreInfo *record : qAsConst(m_lsAddColorRestoreInfo)) {
        // PAL and NTSC records already have their fixed buttons; a second one would share the same
        // search text.
        const QString name = record->getColorRestoreName();
        if (name != kPal && name != kNtsc)
            slot_addCustomBtn(name);
    }
}

QList<AddColorRestoreInfo *> ColourGamutWidget::copyListAddColorRestoreInfo(const QList<AddColorRestoreInfo *> &list)
{
    return ColourGamutCommonFunction::copyList(list);
}

void ColourGamutWidget::clearLayoutItems(QHBoxLayout *row)
{
    // Only the layout items go; the buttons stay with the panel.
    while (QLayoutItem *item = row->takeAt(0))
        delete item;
}

void ColourGamutWidget::askHeight(int wanted)
{
    // The panel does not resize itself but asks by signal, and stays silent when the height
    // already fits.
    if (wanted != height())
        emit signal_colourGamutWidgetHeightChanged(wanted);
}

void ColourGamutWidget::slot_addCustomBtn(const QString &text)
{
    MultiFunctionButton *button = makePresetButton(text);
    // Counted before the new button joins, so n is also its id. With n = 3 it is the fourth button
    // and still goes in the first row; n = 4 opens the second row and height 179, n = 8 the third
    // and 225.
    const int n = m_presetButtonGroup->buttons().size();
    QHBoxLayout *row = n <= 3 ? m_firstRowLayout : n <= 7 ? m_secondRowLayout : m_thirdRowLayout;
    // The last item is the stretch, so the button goes in right before it.
    row->insertWidget(row->count() - 1, button);
    // A child made while the panel is already visible does not become visible at once by itself.
    button->show();
    askHeight(n <= 3 ? 133 : n <= 7 ? 179 : 225);
    m_presetButtonGroup->addButton(button, n);
}

void ColourGamutWidget::slot_deleteCustomBtn(int removeIndex)
{
    // With -1, or an id not in the group, no button goes, but the rows are still laid out again.
    if (removeIndex != -1) {
        if (QAbstractButton *button = m_presetButtonGroup->button(removeIndex)) {
            m_presetButtonGroup->removeButton(button);
            delete button;
            // The lit id moves with its button: with 5 lit and 3 removed it becomes 4. When the
            // lit button itself goes, none counts as lit.
            if (m_shownId == removeIndex)
                m_shownId = -1;
            else if (m_shownId > removeIndex)
                --m_shownId;
        }
    }
    updateButtonGroupId();
    // The rows are filled anew because buttons move up. When id 3 of nine goes, the former id 4
    // moves to the first row and id 8 to the second, and the height asked for drops from 225 to
    // 179.
    for (QHBoxLayout *row : {m_firstRowLayout, m_secondRowLayout, m_thirdRowLayout}) {
        clearLayoutItems(row);
        row->addStretch();
    }
    const QList<QAbstractButton *> buttons = m_presetButtonGroup->buttons();
    askHeight(heightFor(buttons.size()));
    for (int i = 0; i < buttons.size(); ++i) {
        QHBoxLayout *row = i < 4 ? m_firstRowLayout : i < 8 ? m_secondRowLayout : m_thirdRowLayout;
        row->insertWidget(row->count() - 1, buttons.at(i));
    }
}

// Changes the look only and sends nothing. An id of -1 matches no button, so all go dark.
void ColourGamutWidget::showChecked(int id)
{
    m_shownId = id;
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted while
    // the states are set.
    m_presetButtonGroup->setExclusive(false);
    for (QAbstractButton *button : m_presetButtonGroup->buttons()) {
        const bool checked = m_presetButtonGroup->id(button) == id;
        button->setChecked(checked);
        // QAbstractButton::setChecked is not virtual, so the call above stays in the base class;
        // this one goes through the button's own type.
        static_cast<MultiFunctionButton *>(button)->setChecked(checked);
    }
    m_presetButtonGroup->setExclusive(true);
}

void ColourGamutWidget::slot_buttonToggled(int index)
{
    // The look shown before this click stays the cards' state until the send succeeds.
    m_previousCheckedId = m_shownId;
    // With a send on its way the lit button is not confirmed yet, so m_heldId stays. With PAL held
    // (1), a click on NTSC (2) and then on 3 leaves m_heldId at 1, while m_previousCheckedId
    // becomes 2.
    if (m_sendsInFlight.isEmpty())
        m_heldId = m_shownId;
    // The click outranks a read still under way, whose answer would otherwise move the light
    // again.
    m_presetReadPending = false;
    showChecked(index);
    auto *button = static_cast<MultiFunctionButton *>(m_presetButtonGroup->button(index));
    if (!button)
        return;
    // Set before setColorRestoreInfoToHW, which puts it in the queue of sends.
    m_sendingId = index;
    if (button == m_notEnabledButton) {
        // Switching off takes the same path, which needs a sendable pair and a matrix, so the PAL
        // pair is sent along with the switch off.
        m_originalRGBCIE = m_palOriginalRGBCIE;
        m_targetRGBCIE = m_palTargetRGBCIE;
        m_rgbcieType = RGBCIEType::PAL;
        setColorRestoreInfoToHW(false);
        return;
    }
    // The screen's records come first, so a stored PAL or NTSC gamut is used before the built-in
    // one.
    for (const AddColorRestoreInfo *record : qAsConst(m_lsAddColorRestoreInfo)) {
        if (record->getColorRestoreName() == button->strText()) {
            // These point into the record and hold only until the record list is replaced; each
            // click sets them anew.
            m_originalRGBCIE = record->getOrigannalCIE();
            m_targetRGBCIE = record->getTargetCIE();
            m_rgbcieType = record->getRGBCIEType();
            setColorRestoreInfoToHW(true);
            return;
        }
    }
    // Before the screen's gamuts are known the two presets are their own data.
    if (button == m_palButton || button == m_ntscButton) {
        const bool pal = button == m_palButton;
        m_originalRGBCIE = pal ? m_palOriginalRGBCIE : m_ntscOriginalRGBCIE;
        m_targetRGBCIE = pal ? m_palTargetRGBCIE : m_ntscTargetRGBCIE;
        m_rgbcieType = pal ? RGBCIEType::PAL : RGBCIEType::NTSC;
        setColorRestoreInfoToHW(true);
        return;
    }
    // Nothing to send: the cards' state stands, and so does its button.
    sendFailed();
}

// True means that the send was handed to the accessor, not that it worked; the result comes
// through slot_completedSendSetColorRestoreInfo. A false has already put the previous button back
// and left the queue untouched.
bool ColourGamutWidget::setColorRestoreInfoToHW(bool enable)
{
    if (!ColourGamutCommonFunction::isSendable(m_originalRGBCIE, m_targetRGBCIE)) {
        CustomMegBox::waringMessageBox(
            this, tr("提示"), tr("目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！"), tr("确定"));
        sendFailed();
        return false;
    }
    // The record for this send holds copies, so it never shares a gamut.
    ColorRestoreInfo info;
    *info.getOrigannalCIE() = *m_originalRGBCIE;
    *info.getTargetCIE() = *m_targetRGBCIE;
    info.setRGBCIEType(m_rgbcieType);
    QList<quint16> matrix;
    // The matrix is worked out from this pair on every send, so a pair without one is not sent.
    if (!ColorRestoreCalcultor::adjustMatrixFor(m_originalRGBCIE, m_targetRGBCIE, &matrix)) {
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("设置失败！"), tr("确定"));
        sendFailed();
        return false;
    }
    info.setLsAdjustMatrix(matrix);
    // Before the send: a run that cannot start reports at once.
    m_sendsInFlight.append(m_sendingId);
    // The targets are handed over with each send, so it goes to the cards set last.
    m_colourGamutAccessor->setListDeviceBase(m_colorAdjustDevList, m_colorAdjustPortList, m_colorAdjustCabList);
    // Marks a report that arrives from inside the call below. That one belongs to the send just
    // queued, not to the oldest.
    m_startingSend = true;
    // info is a local object, so the pointer is good only for the length of this call.
    m_colourGamutAccessor->setColorRestoreInfoToHW(&info, enable);
    m_startingSend = false;
    return true;
}

void ColourGamutWidget::sendFailed()
{
    // The buttons mirror the cards: the previous one stands again.
    showChecked(m_previousCheckedId);
    m_sendingId = -1;
}

void ColourGamutWidget::slot_completedSendSetColorRestoreInfo(void *, bool res)
{
    // A second preset clicked before the first send ended has a run of its
    // own: this report is the oldest run's, not the last click's.
    const bool starting = m_startingSend;
    // Cleared at once, so that a further report is not taken for one of this start as well.
    m_startingSend = false;
    // With 1 and 2 in the queue, an ordinary report takes 1, the oldest, while a report from
    // inside the start takes 2, the one just added. An empty queue falls back to the last click.
    const int id = m_sendsInFlight.isEmpty() ? m_sendingId
                   : starting                ? m_sendsInFlight.takeLast()
                                             : m_sendsInFlight.takeFirst();
    const bool last = m_sendsInFlight.isEmpty();
    if (last)
        m_sendingId = -1;
    if (res) {
        // Noted for each success, even with newer sends out, so that a later failure returns to
        // what the cards really took.
        m_heldId = id;
        const bool on = id != 0;
        // The button may have been removed while the send ran; the preset name is then left empty.
        auto *sent = static_cast<MultiFunctionButton *>(m_presetButtonGroup->button(id));
        m_sentPreset = on && sent ? sent->strText() : QString();
        // The cards hold what was sent, whatever a card shown meanwhile
        // (or a read of its block) said before; a later click still on its
        // way keeps its look.
        if (last && id >= 0) {
            m_presetReadPending = false;
            showChecked(id);
        }
        emit signal_sendColorSwitch(on);
        emit signal_notifyToStatusBar(tr("色域调节设置成功！"), true);
        return;
    }
    // An ordinary failure with newer sends still out changes no button, because the look belongs
    // to the latest click.
    CustomMegBox::waringMessageBox(this, tr("提示"), tr("设置失败！"), tr("确定"));
    // The buttons mirror the cards: what they hold, or the send still on
    // its way before this one, stands again.
    if (starting)
        showChecked(m_previousCheckedId);
    else if (last)
        showChecked(m_heldId);
}

// The devices are borrowed: the panel uses the list for its own sends, hands it to the dialog and
// does not delete what it points to. The port and cabinet lists below work the same way.
void ColourGamutWidget::setColorAdjustDevList(const QList<DeviceBaseInfo *> &list)
{
    m_colorAdjustDevList = list;
    if (m_colourGamutDialog)
        m_colourGamutDialog->setColorAdjustDevList(list);
}

void ColourGamutWidget::setColorAdjustPortList(const QList<PortInfo *> &list)
{
    m_colorAdjustPortList = list;
    if (m_colourGamutDialog)
        m_colourGamutDialog->setColorAdjustPortList(list);
}

void ColourGamutWidget::setColorAdjustCabList(const QList<CabinetInfo *> &list)
{
    m_colorAdjustCabList = list;
    if (m_colourGamutDialog)
        m_colourGamutDialog->setColorAdjustCabList(list);
}

void ColourGamutWidget::slot_customBtnClicked()
{
    m_presetReadPending = false;
    // Goes out before the lists are handed over, so that lists a directly connected receiver sets
    // in response still reach the dialog.
    emit signal_customBtnClicked();
    m_colourGamutDialog->setColorAdjustDevList(m_colorAdjustDevList);
    m_colourGamutDialog->setColorAdjustPortList(m_colorAdjustPortList);
    m_colourGamutDialog->setColorAdjustCabList(m_colorAdjustCabList);
    m_colourGamutDialog->setColorSelectCabList(m_colorSelectCabList);
    // Set before show, since Qt applies a changed modality only when a window is shown.
    m_colourGamutDialog->setWindowModality(Qt::WindowModal);
    m_colourGamutDialog->show();
    m_colourGamutDialog->initData();
    // Blocks until the dialog closes. Its signals are still served meanwhile, so buttons and
    // records may have changed by the time the next line runs.
    m_colourGamutDialog->exec();
    m_lsAddColorRestoreInfo = ColourGamutCommonFunction::clearListAddRestorInfo(m_lsAddColorRestoreInfo);
    m_lsAddColorRestoreInfo = copyListAddColorRestoreInfo(m_colourGamutDialog->getLsAddColorRestoreInfo());
    const bool open = m_colourGamutDialog->getIsOpenColorAdjust();
    qCDebug(lcColourGamut) << "isOpenColorAdjust........." << open;
    // The panel lights what the dialog sent, a preset or a custom gamut.
    const QString sent = m_colourGamutDialog->sentPreset();
    // Off lights the off button. On with a known preset lights that one. On without one only
    // clears an off button that is still lit, as it would contradict the switch; any other light
    // stays.
    if (!open)
        showChecked(0);
    else if (!sent.isEmpty() && showPreset(sent))
        m_sentPreset = sent;
    else if (m_notEnabledButton->isChecked())
        showChecked(-1);
}

void ColourGamutWidget::slot_updateCustomBtn(const QList<AddColorRestoreInfo *> &lsAddColorRestoreInfo)
{
    // An empty list is ignored, so the panel keeps the records and buttons it has.
    if (lsAddColorRestoreInfo.isEmpty())
        return;
    // Copied before the old list is cleared, so that the call also works with records the panel
    // itself holds.
    const QList<AddColorRestoreInfo *> copies = copyListAddColorRestoreInfo(lsAddColorRestoreInfo);
    m_lsAddColorRestoreInfo = ColourGamutCommonFunction::clearListAddRestorInfo(m_lsAddColorRestoreInfo);
    m_lsAddColorRestoreInfo = copies;
    updateButtonGroupId();
    updateCustomBtn();
    updateButtonGroupId();
}

void ColourGamutWidget::updateData(bool isColorAdjust)
{
    qCDebug(lcColourGamut) << "isColorAdjust....." << isColorAdjust;
    m_presetReadPending = false;
    // The switch alone does not tell which gamut is on, so on lights nothing and off lights the
    // off button.
    showChecked(isColorAdjust ? -1 : 0);
}

void ColourGamutWidget::showNotRead()
{
    m_presetReadPending = false;
    // Nothing lit stands for an unknown state, as lighting the off button would claim that the
    // switch is off.
    showChecked(-1);
}

void ColourGamutWidget::updateData(bool isColorAdjust, const QString &preset, const CabinetInfo *card)
{
    // Sets the plain on or off look first and drops an older read; the preset is then lit on top
    // of it.
    updateData(isColorAdjust);
    if (!isColorAdjust)
        return;
    // Without a name the card has to tell. The wait is on only if getInfoFromHW reports true; with
    // no card, or one offline, nothing stays lit.
    if (preset.isEmpty()) {
        // Only a card with the switch on is asked: off shows as "不启用" anyway.
        m_presetReadPending = card && card->isOnline() && m_colourGamutAccessor->getInfoFromHW(card);
        return;
    }
    // A name without a button leaves all of them dark.
    showPreset(preset);
}

bool ColourGamutWidget::showPreset(const QString &preset)
{
    for (QAbstractButton *button : m_presetButtonGroup->buttons()) {
        // The off button is left out because its text is a translated label, not a gamut name, and
        // could equal the name of a custom gamut.
        if (button != m_notEnabledButton && static_cast<MultiFunctionButton *>(button)->strText() == preset) {
            showChecked(m_presetButtonGroup->id(button));
            return true;
        }
    }
    return false;
}

void ColourGamutWidget::slot_completedReadColorRestoreInfo(void *, bool res)
{
    // An answer counts only while it is awaited: a click, the dialog or a newer updateData in
    // between has already decided the look.
    if (!m_presetReadPending)
        return;
    // Cleared before the checks, so that a failed read ends the wait too.
    m_presetReadPending = false;
    const ColorRestoreInfo *held = m_colourGamutAccessor->getColorRestoreInfo();
    // The block names only PAL and NTSC; a custom gamut stays unmarked.
    if (!res || !m_colourGamutAccessor->getColorRestoreSwitch() || !held || !held->isEverSetted())
        return;
    if (held->getRGBCIEType() == RGBCIEType::PAL)
        showPreset(QStringLiteral("PAL"));
    else if (held->getRGBCIEType() == RGBCIEType::NTSC)
        showPreset(QStringLiteral("NTSC"));
}

void ColourGamutWidget::updateLanguage()
{
    m_titleLabel->setText(tr("色域设置"));
    m_customButton->setText(tr("自定义"));
    // The new text may be longer or shorter, so the width is worked out again.
    m_customButton->setMinimumWidth(Controls::buttonWidthFor(m_customButton, m_customButton->text(), 60));
    m_notEnabledButton->setText(tr("不启用"));
    for (QAbstractButton *button : m_presetButtonGroup->buttons()) {
        auto *preset = static_cast<MultiFunctionButton *>(button);
        // Gamut names are not translated; each button gets its own text back.
        if (preset != m_notEnabledButton)
            preset->setText(preset->strText());
    }
    m_colourGamutDialog->updateLanguage();
}
