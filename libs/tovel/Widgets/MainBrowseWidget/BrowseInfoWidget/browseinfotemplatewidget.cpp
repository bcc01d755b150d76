/*
 * Runs the template tab, where numbered slot buttons are clicked to load a template or dragged
 * onto a target to save or delete one. A target can also open a dialog that asks for the slot.
 * Both routes end in saveTemplate or deleteTemplate, which queue the slot and send the request to
 * the current device's templateParas; its completion signal takes the slot off the queue and
 * restyles the button. slotCurrentDeviceChange has to bind a device first, as requests are dropped
 * without one. Indexes count from 0 inside, while button and drag texts count from 1.
 */
#include "browseinfotemplatewidget.h"

#include "infopaneresources.h"
#include "browseinfotemplatedialogs.h"
#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"

#include "cabinetbutton.h"
#include "capabilityproperty.h"
#include "controlsutil.h"
#include "custommessagebox.h"
#include "devicecapability.h"
#include "readfiletostring.h"
#include "uifont.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tovel {

// ---------------------------------------------------------------------------
// Drop targets

BrowseInfoTemplateDropTarget::BrowseInfoTemplateDropTarget(QWidget *parent, const QString &icon) : QWidget(parent)
{
    // Without this Qt delivers no drag or drop events to the widget.
    setAcceptDrops(true);
    m_normalStyle = QStringLiteral("QToolButton{background:transparent;border:none;}"
                                   "QToolButton:hover{background:rgb(113,117,128);}"
                                   "QToolButton:pressed{background:rgb(34,32,38);}");
    // Uses the pressed colour and no hover rule, so the button looks held down for as long as a
    // drag is over it.
    m_highlightStyle = QStringLiteral("QToolButton{background:rgb(34,32,38);border:none;}");
    // The button does not accept drops itself, so Qt offers a drag over it to this parent.
    m_button = new QToolButton(this);
    m_button->setFixedSize(70, 75);
    m_button->move(0, 0);
    m_button->setIcon(QIcon(icon));
    m_button->setIconSize(QSize(70, 75));
    m_button->setStyleSheet(m_normalStyle);
}

// Reads the slot number from the drag text and lets the installed check decide. Text "5" yields 5,
// while text that is no integer yields 0, which the tab's check refuses. Without a check installed
// nothing is accepted. The number is written even when the answer is no, so look at the result
// first.
bool BrowseInfoTemplateDropTarget::accepts(const QDropEvent *event, int *number) const
{
    bool ok = false;
    const int n = event->mimeData() ? event->mimeData()->text().toInt(&ok) : 0;
    if (number)
        *number = ok ? n : 0;
    // Only the tab's own slots may land here: a text from another window
    // must not save or delete a template on the controllers.
    QObject *source = dragSourceOverride() ? dragSourceOverride().data() : event->source();
    return m_check && m_check(source, ok ? n : 0);
}

// One pointer shared by all targets and returned by reference, so it can be assigned. While it is
// set it stands in for the event's own source; when it is null, or its object has been destroyed,
// the event's source counts again.
QPointer<QObject> &BrowseInfoTemplateDropTarget::dragSourceOverride()
{
    static QPointer<QObject> source;
    return source;
}

void BrowseInfoTemplateDropTarget::setHighlighted(bool on)
{
    m_highlighted = on;
    m_button->setStyleSheet(on ? m_highlightStyle : m_normalStyle);
}

void BrowseInfoTemplateDropTarget::dragEnterEvent(QDragEnterEvent *event)
{
    QObject *source = dragSourceOverride() ? dragSourceOverride().data() : event->source();
    // The -1 asks about the source alone. The slot number is checked later, in dropEvent, so a
    // highlighted target may still refuse the drop.
    if (!m_check || !m_check(source, -1)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    setHighlighted(true);
}

void BrowseInfoTemplateDropTarget::dragLeaveEvent(QDragLeaveEvent *event)
{
    setHighlighted(false);
    QWidget::dragLeaveEvent(event);
}

void BrowseInfoTemplateDropTarget::dropEvent(QDropEvent *event)
{
    // Qt sends no leave event after a drop, so the highlight has to be cleared here too, and
    // before the check so that a refused drop also restores the normal look.
    setHighlighted(false);
    int number = 0;
    if (!accepts(event, &number)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Turns the visible number into an index: a drag of slot 5 reports 4.
    emitChosen(number - 1);
}

BrowseInfoTemplateLeftSave::BrowseInfoTemplateLeftSave(QWidget *parent)
    : BrowseInfoTemplateDropTarget(parent, QStringLiteral(":/resource/image/info/btn_save.png"))
{
    connect(button(), &QToolButton::clicked, this, &BrowseInfoTemplateLeftSave::slot_saveBtnClicked);
}

BrowseInfoTemplateLeftDelete::BrowseInfoTemplateLeftDelete(QWidget *parent)
    : BrowseInfoTemplateDropTarget(parent, QStringLiteral(":/resource/image/info/btn_trssh.png"))
{
    connect(button(), &QToolButton::clicked, this, &BrowseInfoTemplateLeftDelete::slot_deleteBtnClicked);
}

// ---------------------------------------------------------------------------
// The tab

namespace {

// Fixes only the thickness; the layout stretches the other direction.
QLabel *line(QWidget *parent, bool vertical)
{
    auto *label = new QLabel(parent);
    if (vertical)
        label->setFixedWidth(2);
    else
        label->setFixedHeight(2);
    label->setStyleSheet(QStringLiteral("background:rgb(8,7,12);"));
    return label;
}

// Puts the parts together without separators, so background and hover must each end with a
// semicolon. An empty hover adds no rule, which leaves the empty and unavailable slots without a
// reaction to the mouse.
QString slotStyle(const QString &background, const QString &hover, const QString &colour)
{
    const QString font = QStringLiteral("font-family:%1;").arg(DefineCommonData::getNormalFont());
    QString sheet = QStringLiteral("QToolButton{%1border-radius:3px;color:%2;%3padding-left:15px;padding-top:10px;}")
                        .arg(background, colour, font);
    if (!hover.isEmpty())
        sheet += QStringLiteral("QToolButton:hover{%1}").arg(hover);
    return sheet;
}

// Setting a style sheet makes Qt parse it and polish the widget again even when the text is the
// same. updateUI goes through the whole list on each refresh, so unchanged sheets are skipped.
void setSheet(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

} // namespace

BrowseInfoTemplateWidget::BrowseInfoTemplateWidget(QWidget *parent) : QFrame(parent)
{
    initInfoPaneResources();
    // Read before buildUI, because the slot buttons are given this sheet as they are created.
    m_globalStyle = readStyleSheet(QStringLiteral(":/resource/style/global_style.css"));
    setObjectName(QStringLiteral("BrowseInfoTemplateWidget"));
    setStyleSheet(QStringLiteral(
        "#BrowseInfoTemplateWidget{background:rgb(48,50,56);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    buildUI();
    // Both dialogs are children of the tab and are reused for each run, so their signals are
    // connected just once.
    m_deleteDialog = new BrowseInfoTemplateDeleteDialog(this);
    m_saveDialog = new BrowseInfoTemplateSaveDialog(this);
    connect(m_deleteDialog, &BrowseInfoTemplateDeleteDialog::signals_deleteTemplate, this,
            &BrowseInfoTemplateWidget::slot_deleteTemplate);
    connect(m_saveDialog, &BrowseInfoTemplateSaveDialog::signals_saveTemplate, this,
            &BrowseInfoTemplateWidget::slot_saveTemplate);
    // The three looks are composed once and kept, so setSheet can compare a button's sheet with
    // them. They must exist before the first updateUI.
    m_emptyStyle = slotStyle(QStringLiteral("background:rgb(99,99,99);"), QString(),
                             QStringLiteral("rgb(210,210,210)"));
    m_filledStyle = slotStyle(QStringLiteral("border-image:url(:/resource/image/info/template_normal.png);"),
                              QStringLiteral("border-image:url(:/resource/image/info/template_hover.png);"),
                              QStringLiteral("rgb(210,210,210)"));
    m_unavailableStyle = slotStyle(QStringLiteral("background:rgb(79,79,79);"), QString(),
                                   QStringLiteral("rgb(112,112,112)"));
}

BrowseInfoTemplateWidget::~BrowseInfoTemplateWidget()
{
    // The buttons are also children of this widget. Deleting them here is sound because a QObject
    // leaves its parent's child list when it is destroyed, so they are not deleted a second time.
    qDeleteAll(m_slots);
    m_slots.clear();
}

void BrowseInfoTemplateWidget::buildUI()
{
    QVBoxLayout *left = buildLeftWidgetUI();
    QVBoxLayout *right = buildRightWidgetUI();
    m_verticalLine = line(this, true);
    m_mainLayout = new QHBoxLayout(this);
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(0, 20, 0, 20);
    // The two columns come back without a parent; adding them here hands them to the main layout.
    m_mainLayout->addLayout(left);
    m_mainLayout->addWidget(m_verticalLine);
    m_mainLayout->addSpacing(15);
    m_mainLayout->addLayout(right);
    m_mainLayout->addStretch();
}

QVBoxLayout *BrowseInfoTemplateWidget::buildLeftWidgetUI()
{
    m_saveTarget = new BrowseInfoTemplateLeftSave(this);
    m_saveTarget->setFixedSize(70, 75);
    m_horizontalLine = line(this, false);
    m_deleteTarget = new BrowseInfoTemplateLeftDelete(this);
    m_deleteTarget->setFixedSize(70, 75);
    // Both targets share one check. It captures this, which is valid because the targets are
    // children of the tab, and it reads the shown count at the time of the drop rather than now.
    auto check = [this](QObject *source, int number) { return acceptsDrop(source, number); };
    m_saveTarget->setDropCheck(check);
    m_deleteTarget->setDropCheck(check);
    connect(m_saveTarget, &BrowseInfoTemplateLeftSave::signals_saveBtnClicked, this,
            &BrowseInfoTemplateWidget::slot_saveBtnClicked);
    connect(m_deleteTarget, &BrowseInfoTemplateLeftDelete::signals_deleteBtnClicked, this,
            &BrowseInfoTemplateWidget::slot_deleteBtnClicked);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_saveTarget);
    column->addWidget(m_horizontalLine);
    column->addWidget(m_deleteTarget);
    column->addStretch();
    return column;
}

QVBoxLayout *BrowseInfoTemplateWidget::buildRightWidgetUI()
{
    auto *column = new QVBoxLayout;
    column->setSpacing(15);
    column->setContentsMargins(0, 20, 0, 0);
    buildAllTemplate(column);
    return column;
}

void BrowseInfoTemplateWidget::buildAllTemplate(QVBoxLayout *column)
{
    for (int row = 0; row < 2; ++row) {
        auto *rowLayout = new QHBoxLayout;
        rowLayout->setSpacing(0);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < 8; ++i) {
            // Row 1, column 2 gives 1 * 8 + 2 + 1 = 11.
            const QString number = QString::number(row * 8 + i + 1);
            auto *button = new CabinetButton(this, CabinetButton::PlainButton);
            button->setObjectName(QStringLiteral("NoActivedToolButton"));
            button->setStyleSheet(m_globalStyle);
            button->setFixedSize(40, 30);
            button->setText(number);
            button->setBIsTovel(true);
            button->setTovelText(number);
            // The append order defines the slot index: the button numbered 11 sits at index 10.
            // Lookups, states and requests all depend on this, so do not reorder the list.
            m_slots.append(button);
            connect(button, &CabinetButton::clicked, this, &BrowseInfoTemplateWidget::slot_templateClicked);
            rowLayout->addWidget(button);
            rowLayout->addSpacing(25);
        }
        rowLayout->addStretch();
        column->addLayout(rowLayout);
    }
}

// Compares addresses only, so the source is never dereferenced. A drag from another application
// has a null source and matches no button. With 8 slots shown, 1 to 8 pass, while 0 and 9 are
// refused.
bool BrowseInfoTemplateWidget::acceptsDrop(QObject *source, int number) const
{
    bool ours = false;
    for (CabinetButton *button : m_slots)
        ours = ours || button == source;
    if (!ours)
        return false;
    // -1 asks only whether the drag may enter.
    return number == -1 || (number >= 1 && number <= m_shownCount);
}

// Switches the tab to another device. Without a device the tab is disabled and lets go of the old
// group and capability, so the request methods return early.
void BrowseInfoTemplateWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase *selection)
{
    DeviceSendCardParas *set = selection ? selection->m_pDeviceSendCardParas : nullptr;
    if (!set) {
        setEnabled(false);
        bindGroup(nullptr);
        m_capability = nullptr;
        return;
    }
    setEnabled(true);
    m_capability = set->m_pCapability;
    if (!m_capability || !m_capability->m_templateProperty || !m_capability->m_templateProperty->IsSupport) {
        bindGroup(set->m_pTemplateParas);
        return;
    }
    // The group is bound first because updateUI reads its slot states, and initUI runs before
    // updateUI to settle which buttons are visible.
    bindGroup(set->m_pTemplateParas);
    initUI();
    updateUI();
}

// Moves the tab from one device's group to another. Binding the same group again returns at once,
// which keeps its waiting requests and avoids a second set of connections that would handle each
// completion twice.
void BrowseInfoTemplateWidget::bindGroup(templateParas *group)
{
    if (group == m_templateParas)
        return;
    // One connection, to the current device's group only: an earlier
    // device's completion must not restyle this device's slots.
    if (m_templateParas)
        disconnect(m_templateParas, nullptr, this, nullptr);
    // The queued slots belong to the earlier group. Left in place, they could be matched with
    // completions from the new one.
    m_pendingSaves.clear();
    m_pendingDeletes.clear();
    m_templateParas = group;
    if (group) {
        connect(group, &templateParas::sigSaveTemplate, this, &BrowseInfoTemplateWidget::slot_saveTemplateSuccess);
        connect(group, &templateParas::sigDeleteTemplate, this,
                &BrowseInfoTemplateWidget::slot_deleteTemplateSuccess);
    }
}

// Clamps the model's number to the list: 20 becomes 16, a negative number becomes 0, and a missing
// capability or template property also gives 0. This keeps initUI within m_slots.
int BrowseInfoTemplateWidget::offeredCount() const
{
    // The list has 16 slots; a model claiming more shows those 16.
    const int number = m_capability && m_capability->m_templateProperty ? m_capability->m_templateProperty->Number : 0;
    return qBound(0, number, int(SlotCount));
}

void BrowseInfoTemplateWidget::initUI()
{
    // Hides everything before showing the offered slots. Going from a model with 16 slots to one
    // with 8 would otherwise leave 9 to 16 visible.
    hideAllTemplate();
    m_shownCount = offeredCount();
    for (int i = 0; i < m_shownCount; ++i)
        m_slots.at(i)->show();
}

// Copies the group's slot states to the buttons, hidden ones included. State 0 is empty, 1 is
// filled, and any other value makes the slot unavailable, which turns off both clicking and
// dragging.
void BrowseInfoTemplateWidget::updateUI()
{
    if (!m_templateParas)
        return;
    for (int i = 0; i < m_slots.size(); ++i) {
        CabinetButton *button = m_slots.at(i);
        const int state = m_templateParas->getTemplateState(i);
        if (state == 0 || state == 1) {
            setSheet(button, state == 1 ? m_filledStyle : m_emptyStyle);
            // This flag decides later whether a click offers to load and whether a save asks
            // before overwriting, so it has to agree with the style set above.
            button->setIsHasData(state == 1);
            button->setBTovelDrag(true);
            button->setTovelText(QString::number(i + 1));
            // A slot the controller once reported unavailable is usable again.
            button->setEnabled(true);
        } else {
            setSheet(button, m_unavailableStyle);
            button->setBTovelDrag(false);
            button->setEnabled(false);
        }
    }
}

void BrowseInfoTemplateWidget::hideAllTemplate()
{
    for (CabinetButton *button : qAsConst(m_slots))
        button->hide();
}

void BrowseInfoTemplateWidget::slot_templateClicked()
{
    if (!m_templateParas)
        return;
    // All slot buttons share this handler, so the sender's place in the list gives the index. A
    // sender that is not in the list gives -1, and isSlotIndex guards the access below.
    const int index = m_slots.indexOf(qobject_cast<CabinetButton *>(sender()));
    if (!isSlotIndex(index))
        return;
    if (m_slots.at(index)->getIsHasData()) {
        const int answer = CustomMegBox::eraseQuestionMessageBox(QApplication::activeWindow(), tr("提示"),
                                                                 tr("是否加载模板？"), tr("确定"), tr("取消"));
        // Events are processed while the question is open and the group may be gone by then, so it
        // is tested again before the load.
        if (answer == 1 && m_templateParas)
            m_templateParas->loadTemplate(index);
        return;
    }
    CustomMegBox::waringMessageBox(QApplication::activeWindow(), tr("提示"), tr("模板参数不正确！"), tr("确定"));
}

// An index other than -1 names the dropped slot and is saved directly. With -1 the dialog asks for
// the slot; its result comes back through signals_saveTemplate while exec is still running, so
// nothing is read afterwards.
void BrowseInfoTemplateWidget::slot_saveBtnClicked(int index)
{
    if (index != -1) {
        saveTemplate(index);
        return;
    }
    if (!m_capability)
        return;
    // Refilled on each opening, so the list fits the current device and starts at the first slot.
    m_saveDialog->setTempLateCount(offeredCount());
    m_saveDialog->exec();
}

// Works like the save counterpart: a dropped slot is deleted directly, and -1 opens the delete
// dialog.
void BrowseInfoTemplateWidget::slot_deleteBtnClicked(int index)
{
    if (index != -1) {
        deleteTemplate(index);
        return;
    }
    if (!m_capability)
        return;
    m_deleteDialog->setTempLateCount(offeredCount());
    m_deleteDialog->exec();
}

// Receives the index from the dialog. It may be -1 when the list was empty, which the range check
// in saveTemplate has to stop.
void BrowseInfoTemplateWidget::slot_saveTemplate(int index)
{
    saveTemplate(index);
}

void BrowseInfoTemplateWidget::slot_deleteTemplate(int index)
{
    deleteTemplate(index);
}

// Asks before overwriting when the slot is marked as filled, then queues the request. The button
// keeps its look until the completion arrives.
void BrowseInfoTemplateWidget::saveTemplate(int index)
{
    if (!m_templateParas || !isSlotIndex(index))
        return;
    if (m_slots.at(index)->getIsHasData()) {
        // Only a clear yes overwrites: closing the box refuses.
        const int answer = CustomMegBox::eraseQuestionMessageBox(QApplication::activeWindow(), tr("提示"),
                                                                 tr("是否覆盖模板？"), tr("确定"), tr("取消"));
        if (answer != 1 || !m_templateParas)
            return;
    }
    request(m_pendingSaves, index, &templateParas::saveTemplate);
}

// Unlike saving, this asks no question of its own, so a slot dropped on the delete target is
// requested at once.
void BrowseInfoTemplateWidget::deleteTemplate(int index)
{
    if (!m_templateParas || !isSlotIndex(index))
        return;
    request(m_pendingDeletes, index, &templateParas::deleteTemplate);
}

// A refused request never completes, so only an accepted one waits for its
// completion; the slot keeps its look.
void BrowseInfoTemplateWidget::request(QQueue<int> &pending, int index, void (templateParas::*send)(int))
{
    // Taken before the send, so that a rise during the call shows the request was refused: 4
    // before and 5 after, for instance.
    const quint64 refusals = deviceAdapter()->refusalCount();
    // Queued before sending, because a completion that arrives within the call must already find
    // its slot here.
    pending.enqueue(index);
    (m_templateParas.data()->*send)(index);
    // The refused request is the newest entry, so it is taken from the end. The empty test covers
    // a queue that was already drained during the call.
    if (deviceAdapter()->refusalCount() != refusals && !pending.isEmpty())
        pending.removeLast();
}

// The request a completion ends. A waiting request is replaced by a newer one
// of its kind and then never completes, so a completion that names its slot
// also ends the requests before it; one not asked for here ends nothing.
int BrowseInfoTemplateWidget::takePending(QQueue<int> &pending, int index)
{
    // A negative index names no slot, so the completion is credited to the oldest waiting request,
    // or to none when the queue is empty.
    if (index < 0)
        return pending.isEmpty() ? -1 : pending.dequeue();
    const int at = pending.indexOf(index);
    if (at < 0)
        return -1;
    // Removes the match and what waited before it. With 2, 5, 7 queued, a completion for 5 removes
    // 2 and 5, returns 5 and leaves 7 waiting.
    pending.erase(pending.begin(), pending.begin() + at + 1);
    return index;
}

void BrowseInfoTemplateWidget::slot_saveTemplateSuccess(bool isSuccess, int index)
{
    // Counts every completion that arrives, including those that match no request.
    ++m_completionCalls;
    // Taken off the queue before success is looked at, so a failed save does not stay behind and
    // get matched with a later completion.
    const int slot = takePending(m_pendingSaves, index);
    if (slot >= 0)
        updateTemplateState(isSuccess, slot, m_filledStyle, true);
}

// Mirrors the save completion with its own queue, so a finished delete cannot end a waiting save
// of the same slot.
void BrowseInfoTemplateWidget::slot_deleteTemplateSuccess(bool isSuccess, int index)
{
    ++m_completionCalls;
    const int slot = takePending(m_pendingDeletes, index);
    if (slot >= 0)
        updateTemplateState(isSuccess, slot, m_emptyStyle, false);
}

// A failed request changes nothing, so the button goes on showing the earlier state. On success
// the flag and the style change together, because the flag steers the next click and the style is
// what the user sees.
void BrowseInfoTemplateWidget::updateTemplateState(bool success, int index, const QString &style, bool hasData)
{
    if (!success || !isSlotIndex(index))
        return;
    m_slots.at(index)->setIsHasData(hasData);
    setSheet(m_slots.at(index), style);
}

// The slot buttons show bare numbers and the message boxes call tr when they open, so the two
// long-lived dialogs are what needs new texts here.
void BrowseInfoTemplateWidget::updateLanguage()
{
    m_deleteDialog->updateLanguage();
    m_saveDialog->updateLanguage();
}

QString BrowseInfoTemplateWidget::fromColorToStr(const QColor &colour)
{
    return Controls::fromColorToStr(colour);
}

} // namespace Tovel
