/*
 * Sets how the picture is mirrored at the output ports, one mode for all ports or one for each,
 * and packs the choice into two bytes of three ports each. initData hands the controller's groups
 * to both pages, and the two radio buttons show one page and hide the other. That visibility is
 * the state the confirm slot goes by: it lets the page that is not hidden write its bytes. Both
 * pages write through writeBytes, which picks the live group or the offline set. The confirm
 * button stays disabled until initData has found something to write to.
 */
#include "browsemirrorflipwidget.h"

#include "controlsutil.h"
#include "propertyhelpers.h"

#include "mirrorbytes.h"

#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "toveldefs.h"

#include "comboboxex.h"
#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "uifont.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace Tovel {

namespace {
// The value of ZeroDelay at which the confirm slot refuses to write a mirror mode.
constexpr int ZeroDelayOn = 120;
// Two bytes with three ports each. Ports above the sixth get a list but no place in the bytes.
constexpr int CoveredPorts = 6;
// The lists' widths where the language's modes fit them; a longer mode text
// widens them.
constexpr int PortListWidth = 90;
constexpr int AllPortsListWidth = 120;
// A row's left margin and the gaps between its captions and lists; widened
// lists take the tight ones, so that two cells still fit beside each other.
constexpr int RowMargin = 25;
constexpr int RowGap = 12;
constexpr int TightRowMargin = 8;
constexpr int TightRowGap = 6;

// Can be null; offlineMirror and the confirm slot test for it before they use the set.
DeviceSendCardParas *offlineParas()
{
    return DeviceDataAdapterForTovel::getInstance()->getOfflineDeviveParas();
}

MirrorFlipParas *offlineMirror()
{
    DeviceSendCardParas *set = offlineParas();
    return set ? set->m_pMirrorFlipParas : nullptr;
}

// Online through the group's setters and one queued write; offline straight
// into the offline set.
bool writeBytes(MirrorFlipParas *online, unsigned char first, const unsigned char *second)
{
    // The pages have checked their own group before they call this, so online is not tested here.
    // True means that the edit was handed on, not that it was accepted.
    if (DEVICE_ISONLINE) {
        editUnlessRefused(online, [&] {
            online->setMirrorValue1_3(first);
            if (second)
                online->setMirrorValue4_6(*second);
            // Applied after both setters, so that the two bytes travel together.
            online->applyMirrorFlipParas();
        });
        return true;
    }
    // Offline the group passed in is left alone and the stored one is looked up instead. A null
    // second keeps the stored byte of ports 4-6.
    MirrorFlipParas *stored = offlineMirror();
    if (!stored)
        return false;
    stored->MirroVal1_3 = first;
    if (second)
        stored->MirroVal4_6 = *second;
    return true;
}

ToolDialogFrame::Look mirrorLook()
{
    ToolDialogFrame::Look look;
    look.size = QSize(460, 280);
    look.titleBand = 280 / 9;
    look.contentBand = 280 * 7 / 9;
    look.buttonBand = 280 * 2 / 9;
    return look;
}
} // namespace

// The map has to exist before buildUI, which fills the list from it.
MirrorAllPort::MirrorAllPort(QWidget *parent) : QWidget(parent)
{
    createMirrorMap();
    buildUI();
}

// Keyed by the mode and not by position: QMap iterates in key order, so the list is sorted by the
// mode values whatever the order of the inserts. Called again after a language change to fetch the
// new texts.
void MirrorAllPort::createMirrorMap()
{
    m_modes.clear();
    m_modes.insert(MirrorBytes::NoFlip, tr("不翻转"));
    m_modes.insert(MirrorBytes::LeftRight, tr("左右翻转"));
    m_modes.insert(MirrorBytes::UpDown, tr("上下翻转"));
}

void MirrorAllPort::buildUI()
{
    m_pLabel = new QLabel(tr("镜像翻转设置"), this);
    m_pCombo = new ComboBoxEx(this);
    m_pCombo->setFixedHeight(30);
    fillCombo();
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(40);
    layout->setContentsMargins(80, 0, 0, 0);
    layout->addWidget(m_pLabel);
    layout->addWidget(m_pCombo);
    layout->addStretch();
}

// Does not empty the list first; a caller that refills it must clear it, or the modes would stand
// in it twice. The width comes last because it is measured on the items.
void MirrorAllPort::fillCombo()
{
    for (auto it = m_modes.cbegin(); it != m_modes.cend(); ++it)
        m_pCombo->addItem(it.value(), it.key());
    m_pCombo->setFixedWidth(Controls::comboWidthFor(m_pCombo, AllPortsListWidth));
}

// A null argument keeps the former pair. Unlike the page with one list per port, this one reads no
// stored mode into its list.
void MirrorAllPort::setMirrorFlipParas(MirrorFlipParas *mirror, DeviceCapability *capability)
{
    if (!mirror || !capability)
        return;
    m_pMirror = mirror;
    m_pCapability = capability;
}

bool MirrorAllPort::setAllPortMirror()
{
    // Both are QPointers and read as null once their object is gone. They are required offline
    // too, although the bytes then go to the offline set.
    if (!m_pMirror || !m_pCapability)
        return false;
    // The mode rides as item data, so a language change cannot lose it.
    const unsigned char value = MirrorBytes::allPortsByte(m_pCombo->currentData().toInt());
    // One byte describes three ports, so the same value serves ports 1-3 and 4-6.
    return writeBytes(m_pMirror, value, &value);
}

// clear() drops the selection, so the index is saved and put back. It still names the same mode,
// since the keys and with them the order do not depend on the language.
void MirrorAllPort::updateLanuage()
{
    m_pLabel->setText(tr("镜像翻转设置"));
    const int index = m_pCombo->currentIndex();
    m_pCombo->clear();
    createMirrorMap();
    fillCombo();
    m_pCombo->setCurrentIndex(index);
}

MirrorCustomPort::MirrorCustomPort(QWidget *parent) : QWidget(parent)
{
    buildUI();
}

void MirrorCustomPort::buildUI()
{
    buildCustomPortFlipUI();
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pFrame);
}

// Creates all 16 cells once; later calls just show, hide and resize them. The texts of m_modes
// stand in the order of the indexes that MirrorBytes reads and returns, so their order must not
// change.
void MirrorCustomPort::buildCustomPortFlipUI()
{
    m_cells.clear();
    m_pFrame = new QFrame(this);
    m_pFrame->setFrameShape(QFrame::NoFrame);
    m_pFrame->setFixedWidth(380);
    auto *rows = new QVBoxLayout(m_pFrame);
    rows->setSpacing(10);
    rows->setContentsMargins(0, 0, 0, 0);
    m_modes = QStringList{tr("不翻转"), tr("左右翻转"), tr("上下翻转")};
    for (int r = 0; r < CellCount / 2; ++r) {
        auto *row = new QHBoxLayout;
        row->setSpacing(RowGap);
        row->setContentsMargins(RowMargin, 0, 0, 0);
        // Row 0 holds ports 1 and 2, row 7 ports 15 and 16.
        for (int port = 2 * r + 1; port <= 2 * r + 2; ++port) {
            auto *label = new QLabel(tr("网口") + QString::number(port) + tr("设置"), m_pFrame);
            auto *combo = new ComboBoxEx(m_pFrame);
            combo->setFixedSize(PortListWidth, 30);
            combo->addItems(m_modes);
            // Appended in port order, so port N is found at index N - 1.
            m_cells.append({label, combo});
            row->addWidget(label);
            row->addWidget(combo);
        }
        row->addStretch();
        rows->addLayout(row);
    }
    m_pFrame->setFixedHeight((cellHeight() + 10) * (CellCount / 2));
    // fitCells walks the rows of the frame's layout and so needs them built. setWidgetHeight
    // copies the frame's size and has to come after it.
    fitCells();
    setWidgetHeight();
}

void MirrorCustomPort::fitCells()
{
    // One width for the port captions, the widest "port N" of the
    // language, and one for the lists, the longest mode of the language;
    // the frame grows where two of them and their lists need it.
    QList<QWidget *> labels;
    QStringList texts;
    for (const auto &cell : qAsConst(m_cells)) {
        labels << cell.first;
        texts << cell.first->text();
    }
    PropertyUi::fitCaptions(labels, texts, 0);
    const int caption = labels.isEmpty() ? 0 : labels.first()->width();
    // All lists hold the same modes, so measuring the first is enough.
    const int list = m_cells.isEmpty() ? PortListWidth : Controls::comboWidthFor(m_cells.first().second, PortListWidth);
    for (const auto &cell : qAsConst(m_cells))
        cell.second->setFixedWidth(list);
    // A list wider than 90 switches each row to the tight margin and gaps, 8 and 6 in place of 25
    // and 12.
    const bool grown = list > PortListWidth;
    const int margin = grown ? TightRowMargin : RowMargin;
    const int gap = grown ? TightRowGap : RowGap;
    for (int i = 0; i < m_pFrame->layout()->count(); ++i) {
        if (QLayout *row = m_pFrame->layout()->itemAt(i)->layout()) {
            row->setSpacing(gap);
            row->setContentsMargins(margin, 0, 0, 0);
        }
    }
    // Margin, two cells of caption, gap and list, and the gap between the cells. With captions of
    // 60 and lists of 90 this is 25 + 2 * 162 + 12 = 361, so the frame stays at 380; lists of 120
    // give 8 + 2 * 186 + 6 = 386 and widen it.
    m_pFrame->setFixedWidth(qMax(380, margin + 2 * (caption + gap + list) + gap));
}

// A row is as high as its taller widget, the list, so that no row is cut.
int MirrorCustomPort::cellHeight() const
{
    // Needs at least one cell, which holds once buildCustomPortFlipUI has run.
    return qMax(m_cells.first().first->sizeHint().height(), m_cells.first().second->height());
}

// Zero without a capability, which hides all cells and leaves nothing to write.
int MirrorCustomPort::portCount() const
{
    return m_pCapability ? m_pCapability->m_sendProperty->getNetCount() : 0;
}

// With a null argument the former groups and the shown values stay. Otherwise the cells are fitted
// to the port count first and then filled from the bytes.
void MirrorCustomPort::setMirrorFlipParas(MirrorFlipParas *mirror, DeviceCapability *capability)
{
    if (!mirror || !capability)
        return;
    m_pMirror = mirror;
    m_pCapability = capability;
    updatePortListUI();
    updateMirrorData();
}

void MirrorCustomPort::updateUI()
{
    updatePortListUI();
    updateMirrorData();
}

void MirrorCustomPort::hidePortListUI()
{
    for (const auto &cell : qAsConst(m_cells)) {
        cell.first->hide();
        cell.second->hide();
    }
}

// Hides all cells before it shows the first ones, so that none is left over from a controller with
// more ports. Five ports take (5 + 1) / 2 = 3 rows; with cells 30 high the frame becomes 40 * 3 =
// 120.
void MirrorCustomPort::updatePortListUI()
{
    hidePortListUI();
    const int count = qMin(portCount(), int(CellCount));
    for (int i = 0; i < count; ++i) {
        m_cells.at(i).first->show();
        m_cells.at(i).second->show();
    }
    // Two ports a row; an odd last port needs its row too, or its list is cut.
    m_pFrame->setFixedHeight(count > 0 ? (cellHeight() + 10) * ((count + 1) / 2) : 0);
    setWidgetHeight();
}

void MirrorCustomPort::setWidgetHeight()
{
    // The scroll area keeps its widget at the widget's own size, so this fixed size decides when
    // scroll bars appear.
    setFixedSize(m_pFrame->width(), m_pFrame->height() + 15);
}

void MirrorCustomPort::updateMirrorData()
{
    // The same choice of source as in writeBytes, so the lists show what a confirm would change.
    MirrorFlipParas *mirror = DEVICE_ISONLINE ? m_pMirror.data() : offlineMirror();
    if (!mirror)
        return;
    // Port 5 has i = 4 and is read from bytes[1] at place 4 % 3 = 1.
    const unsigned char bytes[2] = {mirror->getMirrorValue1_3(), mirror->getMirrorValue4_6()};
    const int count = qMin(portCount(), int(CellCount));
    for (int i = 0; i < count; ++i) {
        // The two bytes cover six ports; the others show no flip.
        const int index = i < CoveredPorts ? MirrorBytes::indexOf(bytes[i / 3], i % 3) : 0;
        m_cells.at(i).second->setCurrentIndex(index);
    }
}

bool MirrorCustomPort::setCustomPortMirror()
{
    if (!m_pMirror || !m_pCapability)
        return false;
    QList<int> indexes;
    // Lists beyond the sixth port are shown but not collected.
    const int count = qMin(portCount(), CoveredPorts);
    for (int i = 0; i < count; ++i)
        indexes.append(m_cells.at(i).second->currentIndex());
    const QList<unsigned char> bytes = MirrorBytes::formBytes(indexes);
    if (bytes.isEmpty())
        return false;
    // With three ports or fewer the byte of ports 4-6 keeps its value.
    return writeBytes(m_pMirror, bytes.at(0), bytes.size() > 1 ? &bytes.at(1) : nullptr);
}

void MirrorCustomPort::updateLanuage()
{
    m_modes = QStringList{tr("不翻转"), tr("左右翻转"), tr("上下翻转")};
    for (int i = 0; i < m_cells.size(); ++i) {
        m_cells.at(i).first->setText(tr("网口") + QString::number(i + 1) + tr("设置"));
        ComboBoxEx *combo = m_cells.at(i).second;
        const int index = combo->currentIndex();
        combo->clear();
        combo->addItems(m_modes);
        combo->setCurrentIndex(index);
    }
    // Both widths depend on the new texts, and the page's size on the frame's, hence this order.
    fitCells();
    setWidgetHeight();
}

BrowseMirrorFlipWidget::BrowseMirrorFlipWidget(QWidget *parent) : ToolDialogFrame(mirrorLook(), parent)
{
    QFrame *band = contentBand();
    band->setStyleSheet(QStringLiteral("color: rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";"));
    titleBand()->setStyleSheet(QStringLiteral("color: rgb(210,210,210); font-family: " UI_FONT_CSS_FAMILIES ";"));
    auto *modeFrame = new QFrame(band);
    m_pAllRadio = new RadioButtonEx(modeFrame);
    m_pCustomRadio = new RadioButtonEx(modeFrame);
    modeFrame->setFixedHeight(Controls::lineHeight(m_pAllRadio, 20));
    for (RadioButtonEx *radio : {m_pAllRadio, m_pCustomRadio})
        radio->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Matches the start state below, in which the page for all ports is hidden and the scroll area
    // shown.
    m_pCustomRadio->setChecked(true);
    auto *modeLayout = new QHBoxLayout(modeFrame);
    modeLayout->setSpacing(95);
    modeLayout->setContentsMargins(30, 0, 10, 0);
    modeLayout->addWidget(m_pCustomRadio);
    modeLayout->addWidget(m_pAllRadio);

    m_pAllPage = new MirrorAllPort(band);
    m_pAllPage->hide();
    // Created without a parent; setWidget makes the scroll area its owner.
    m_pCustomPage = new MirrorCustomPort;
    m_pScroll = new QScrollArea(band);
    m_pScroll->setStyleSheet(QStringLiteral("background:rgb(56,58,63);border:0px;font-family: " UI_FONT_CSS_FAMILIES ";"));
    m_pScroll->setFixedHeight(120);
    m_pScroll->setWidget(m_pCustomPage);

    auto *layout = new QVBoxLayout(band);
    layout->setSpacing(10);
    layout->setContentsMargins(20, 15, 0, 45);
    layout->addWidget(modeFrame);
    auto *allRow = new QHBoxLayout;
    allRow->setSpacing(0);
    allRow->setContentsMargins(0, 0, 0, 0);
    allRow->addWidget(m_pAllPage);
    layout->addLayout(allRow);
    auto *scrollRow = new QHBoxLayout;
    scrollRow->setSpacing(0);
    scrollRow->setContentsMargins(0, 0, 0, 0);
    scrollRow->addWidget(m_pScroll);
    layout->addLayout(scrollRow);
    initScrollBarStyle(m_pScroll);

    // clicked comes from the user and not from setChecked, so checking a button in code does not
    // switch the page.
    connect(m_pAllRadio, &QRadioButton::clicked, this, &BrowseMirrorFlipWidget::slot_allFlipBtn);
    connect(m_pCustomRadio, &QRadioButton::clicked, this, &BrowseMirrorFlipWidget::slot_customFlipBtn);
    connect(confirmButton(), &PushButtonEx::clicked, this, &BrowseMirrorFlipWidget::slot_confirmBtn);
    // Nothing to write until a device is given.
    confirmButton()->setEnabled(false);
    setFrameTexts(tr("镜像翻转"), tr("确定"), tr("取消"));
    updateLanguage();
}

void BrowseMirrorFlipWidget::initScrollBarStyle(QScrollArea *area)
{
    area->verticalScrollBar()->setStyleSheet(sharedStyle());
    area->horizontalScrollBar()->setStyleSheet(sharedStyle());
}

// Hiding takes the pages along, after which a confirm finds no page to write. Showing brings back
// just the radio buttons; the page is left to their slots.
void BrowseMirrorFlipWidget::setModeControlsVisible(bool visible)
{
    m_pAllRadio->setVisible(visible);
    m_pCustomRadio->setVisible(visible);
    if (!visible) {
        m_pAllPage->hide();
        m_pCustomPage->hide();
        m_pScroll->hide();
    }
}

void BrowseMirrorFlipWidget::initData(DeviceCapability *capability, DeviceSendCardParas *paras)
{
    // With either pointer missing the dialog keeps its former groups and button state.
    if (!capability || !paras)
        return;
    m_pCapability = capability;
    m_pMirror = paras->m_pMirrorFlipParas;
    m_pSystem = paras->m_pSystemParas;
    initUI();
    m_pCustomPage->setMirrorFlipParas(m_pMirror, m_pCapability);
    m_pAllPage->setMirrorFlipParas(m_pMirror, m_pCapability);
    // Online both live groups are needed, offline just the offline set, since the confirm slot
    // fetches the system group from there.
    const bool target = DEVICE_ISONLINE ? (m_pMirror && m_pSystem) : (offlineParas() != nullptr);
    confirmButton()->setEnabled(target);
}

void BrowseMirrorFlipWidget::initUI()
{
    if (m_pCapability && !m_pCapability->m_systemProperty->MirrorMode)
        setModeControlsVisible(false);
}

void BrowseMirrorFlipWidget::updateUI()
{
    m_pCustomPage->setMirrorFlipParas(m_pMirror, m_pCapability);
    m_pAllPage->setMirrorFlipParas(m_pMirror, m_pCapability);
}

void BrowseMirrorFlipWidget::slot_allFlipBtn()
{
    // The custom page is hidden itself, not just its scroll area, because the confirm slot asks
    // the page.
    m_pAllPage->show();
    m_pCustomPage->hide();
    m_pScroll->hide();
}

void BrowseMirrorFlipWidget::slot_customFlipBtn()
{
    m_pScroll->show();
    m_pCustomPage->show();
    m_pAllPage->hide();
}

void BrowseMirrorFlipWidget::slot_confirmBtn()
{
    // Stays null online, which later keeps the offline mark from being set.
    DeviceSendCardParas *offline = DEVICE_ISONLINE ? nullptr : offlineParas();
    systemParas *system = DEVICE_ISONLINE ? m_pSystem.data() : (offline ? offline->m_pSystemParas : nullptr);
    if (!system)
        return;
    // Warns and returns without accept(), so the dialog stays open and nothing is written.
    if (system->ZeroDelay == ZeroDelayOn) {
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("零帧延迟已开启！"), tr("确定"));
        return;
    }
    bool wrote = false;
    // isHidden() tells the page's own state, whether or not the dialog around it is on screen.
    if (!m_pAllPage->isHidden()) {
        wrote = m_pAllPage->setAllPortMirror();
        // Reads the bytes back, so that the lists per port follow the common mode.
        m_pCustomPage->updateMirrorData();
    } else if (!m_pCustomPage->isHidden()) {
        wrote = m_pCustomPage->setCustomPortMirror();
    }
    // Marks the offline set as changed; online the write has already been queued.
    if (wrote && offline)
        system->IsNeedToSend = true;
    // Closes the dialog also when neither page wrote anything.
    accept();
}

void BrowseMirrorFlipWidget::updateLanguage()
{
    for (const auto &radio : {qMakePair(m_pAllRadio, tr("全部网口")), qMakePair(m_pCustomRadio, tr("自定义网口"))})
        PropertyUi::setWholeText(radio.first, radio.second);
    confirmButton()->setText(tr("确定"));
    cancelButton()->setText(tr("取消"));
    m_pCustomPage->updateLanuage();
    m_pAllPage->updateLanuage();
}

} // namespace Tovel
