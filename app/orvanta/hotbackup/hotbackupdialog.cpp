/*
 * Edits port backup relations as a table of four numbers per row, one table for each communication
 * port. The relations passed in become text in m_pairsByPort; m_currentRows is the working copy
 * for the port chosen in the box, and adding, deleting, clearing or editing rows changes that copy
 * and then writes it back. Sending turns the current port's text into BackInfo objects, refuses
 * the whole set at the first number out of range, and otherwise emits it with what was handed over
 * before. The caller must use setBIsOnline to fill the button row, as the constructor leaves it
 * empty.
 */
#include "hotbackupdialog.h"

#include "addhotbackupinfo.h"
#include "comboboxex.h"
#include "controlsutil.h"
#include "devicebaseinfo.h"
#include "elidingcontrols.h"
#include "shell/tablewidgetcustom.h"
#include "uifont.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int PortCaptionWidth = 60;
} // namespace

// The order of the steps matters. The card copies fill the port box, the box's current port
// selects the first rows, and those rows build the table. The bottom buttons come after the table
// because making them ends in updateLanguage, which also writes the table's headers.
HotBackUpDialog::HotBackUpDialog(QList<DeviceBaseInfo *> cards, HotBackupRelationMap relations, QWidget *parent)
    : OrvantaSpace::BareDialog(parent, {}), m_relations(relations), m_allCards(cards)
{
    HotBackup::initResources();
    setWindowTitle(tr("热备份"));
    setFixedSize(515, 445);
    setObjectName(QStringLiteral("HotBackUpDialog"));
    createDeviceMap();
    createCommunicationPortWidget();
    initComBoBox();
    createHandleTableBtn();

    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_portLabel);
    top->addSpacing(24);
    top->addWidget(m_portBox);
    top->addStretch();
    top->addWidget(m_addBtn);
    top->addSpacing(16);
    top->addWidget(m_delBtn);
    top->addSpacing(16);
    top->addWidget(m_clearBtn);

    initTableWidget();
    createTableWidget();
    auto *tableRow = new QHBoxLayout;
    tableRow->addWidget(m_table);
    auto *body = new QVBoxLayout;
    body->setSpacing(24);
    body->setContentsMargins(28, 16, 28, 16);
    body->addLayout(top);
    body->addLayout(tableRow);

    createHandleDataBtn();

    using OrvantaSpace::TitleBar;
    if (QAbstractButton *close = titleBar()->titleButton(TitleBar::CloseButton))
        close->setToolTip(tr("关闭"));
    titleBar()->setTitleButtonIcon(TitleBar::CloseButton,
                                   QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    titleBar()->setTitleButtonVisible(TitleBar::CustomButton, false);
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
    m_buttonRow = buttonLayout();
    m_buttonRow->setSpacing(20);
    m_buttonRow->setContentsMargins(20, 10, 20, 12);
    // Deleting a layout item frees only the item, not a widget it holds. The row is left empty
    // until setBIsOnline fills it.
    while (QLayoutItem *item = m_buttonRow->takeAt(0))
        delete item;

    auto makeLine = [this] {
        auto *line = new QLabel(this);
        line->setFixedHeight(2);
        line->setStyleSheet(QStringLiteral("background-color:rgb(8,7,12);"));
        return line;
    };
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(4, 0, 4, 0);
    column->addWidget(makeLine());
    column->addLayout(body);
    column->addWidget(makeLine());
    setLayout(column);

    m_table->installEventFilter(this);
    // Without cards there is nothing a new relation could name.
    m_addBtn->setEnabled(!m_allCards.isEmpty());
}

// Frees the copies made by createDeviceMap; the cards passed to the constructor are not touched.
HotBackUpDialog::~HotBackUpDialog()
{
    for (const QList<DeviceBaseInfo *> &cards : qAsConst(m_mapDeviceInfo))
        qDeleteAll(cards);
}

// Copies the fields the dialog needs and groups the copies by communication port, so later lookups
// do not depend on the caller's objects. Null cards are skipped.
void HotBackUpDialog::createDeviceMap()
{
    for (const DeviceBaseInfo *card : qAsConst(m_allCards)) {
        if (!card)
            continue;
        auto *copy = new DeviceBaseInfo;
        copy->setCommPortName(card->getCommPortName());
        copy->setDeviceID(card->getDeviceID());
        copy->setHasChildPort(card->isHasChildPort());
        copy->setPortCount(card->getPortCount());
        copy->setDeviceName(card->getDeviceName());
        m_mapDeviceInfo[card->getCommPortName()].append(copy);
    }
}

void HotBackUpDialog::createCommunicationPortWidget()
{
    m_portLabel = new LabelEx(this);
    m_portLabel->setFixedWidth(PortCaptionWidth);
    m_portLabel->setStyleSheet(QStringLiteral("QLabel{color:rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    m_portBox = new ComboBoxEx(this, QStringLiteral(":/Resource/Image/combBox/combBox_normal.png"),
                               QStringLiteral(":/Resource/Image/combBox/combBox_down.png"),
                               QStringLiteral(":/Resource/Image/combBox/combBox_disabled.png"));
    m_portBox->setFixedSize(220, 30);
    // Connected before the box is filled, so the first addItem already triggers the slot;
    // m_fillingPortBox and the missing table make it return at once.
    connect(m_portBox, &QComboBox::currentTextChanged, this, &HotBackUpDialog::on_currentTextChange);
}

// Fills the box in key order, since the map is sorted. The filling flag is lowered only once there
// is a port to choose.
void HotBackUpDialog::initComBoBox()
{
    for (auto it = m_mapDeviceInfo.cbegin(); it != m_mapDeviceInfo.cend(); ++it) {
        m_lsAllCom.append(it.key());
        m_portBox->addItem(it.key());
        m_portBox->setToolTip(it.key());
    }
    if (m_portBox->count() > 0)
        m_fillingPortBox = false;
}

void HotBackUpDialog::createHandleTableBtn()
{
    auto makeButton = [this](const QString &image) {
        auto *button = new PushButtonEx(this);
        button->setObjectName(QStringLiteral("NoActivedPushButton"));
        button->setFixedSize(30, 30);
        // One arg call replaces each %1, so a single name serves the normal, hover and pressed
        // pictures.
        button->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/Resource/Image/backup/%1_normal.png);}"
                                             "QPushButton:hover{border-image: url(:/Resource/Image/backup/%1_hover.png);}"
                                             "QPushButton:pressed{border-image: url(:/Resource/Image/backup/%1_pressed.png);}")
                                  .arg(image));
        return button;
    };
    m_addBtn = makeButton(QStringLiteral("add_back"));
    m_delBtn = makeButton(QStringLiteral("trash_back"));
    m_clearBtn = makeButton(QStringLiteral("Empty_back"));
    connect(m_addBtn, &QPushButton::clicked, this, &HotBackUpDialog::on_addHotBackUpInfo);
    connect(m_delBtn, &QPushButton::clicked, this, &HotBackUpDialog::on_delHotBackUpInfo);
    connect(m_clearBtn, &QPushButton::clicked, this, &HotBackUpDialog::on_clearHotBackUpInfo);
}

// Turns the given relations into rows of text. A port with a null list still gets an entry, an
// empty one, and null relations are skipped. getSendDatas goes the other way.
void HotBackUpDialog::initTableWidget()
{
    for (auto it = m_relations.cbegin(); it != m_relations.cend(); ++it) {
        QList<BackUpParam> pairs;
        if (it.value()) {
            for (const BackInfo *relation : *it.value()) {
                if (!relation)
                    continue;
                BackUpParam pair;
                pair.mainSenderNumber = HotBackup::indexToText(relation->mstDevice);
                pair.mainPortNumber = HotBackup::indexToText(relation->mstPort);
                pair.backupSenderNumber = HotBackup::indexToText(relation->slvDevice);
                pair.backupPortNumber = HotBackup::indexToText(relation->slvPort);
                pairs.append(pair);
            }
        }
        m_pairsByPort.insert(it.key(), pairs);
    }
    // Needs the port box filled already, as currentPort reads its text.
    m_currentRows = m_pairsByPort.value(currentPort());
    m_headerTexts = QStringList{tr("主发送卡序号"), tr("主网口序号"), tr("备份发送卡序号"), tr("备份网口序号")};
}

void HotBackUpDialog::createTableWidget()
{
    m_table = new TableWidgetCustom(m_currentRows, m_headerTexts, m_currentRows.size(), 4, this);
    m_table->setToolTipMsg(tr("双击编辑"));
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked);
    connect(m_table, &QTableWidget::itemDoubleClicked, this, &HotBackUpDialog::on_itemDoubleClicked);
    connect(m_table, &QTableWidget::itemChanged, this, &HotBackUpDialog::on_itemChanged);
}

void HotBackUpDialog::createHandleDataBtn()
{
    auto makeButton = [this](const char *objectName, int width) {
        auto *button = new PushButtonEx(this);
        button->setObjectName(QLatin1String(objectName));
        button->setFixedSize(width, 30);
        // Hidden from the start because the buttons have no place in a layout until setBIsOnline
        // puts them there.
        button->hide();
        return button;
    };
    m_applyBtn = makeButton("ActivedPushButton", 70);
    m_confirmBtn = makeButton("ActivedPushButton", 70);
    m_cancelBtn = makeButton("NoActivedPushButton", 70);
    m_saveBtn = makeButton("ActivedPushButton", 70);
    m_simpleModeBtn = makeButton("NoActivedPushButton", 100);
    connect(m_applyBtn, &QPushButton::clicked, this, &HotBackUpDialog::on_applyBtnClicked);
    connect(m_confirmBtn, &QPushButton::clicked, this, &HotBackUpDialog::on_confirmBtnClicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(m_saveBtn, &QPushButton::clicked, this, &HotBackUpDialog::on_saveBtnClicked);
    connect(m_simpleModeBtn, &QPushButton::clicked, this, &HotBackUpDialog::slot_simpleModeBtnClicked);
    updateLanguage();
}

// Rebuilds the bottom row: Apply and Confirm when online, Save when not, and Cancel at the end in
// both cases. It can be called again, since the old layout items are taken out first and the
// buttons themselves live on. The value is also sent along with the relations, so it must be set
// before anything is sent.
void HotBackUpDialog::setBIsOnline(bool online)
{
    m_online = online;
    while (QLayoutItem *item = m_buttonRow->takeAt(0))
        delete item;
    m_applyBtn->setVisible(online);
    m_confirmBtn->setVisible(online);
    m_saveBtn->setVisible(!online);
    m_cancelBtn->show();
    m_buttonRow->addWidget(m_simpleModeBtn);
    m_buttonRow->addStretch();
    if (online) {
        m_buttonRow->addWidget(m_applyBtn);
        m_buttonRow->addWidget(m_confirmBtn);
    } else {
        m_buttonRow->addWidget(m_saveBtn);
    }
    m_buttonRow->addWidget(m_cancelBtn);
    m_simpleModeBtn->hide();
}

void HotBackUpDialog::setText(const QString &text, int column)
{
    // Cut where the header draws it, inside the section's padding.
    Controls::setHeaderText(m_table, column, text);
}

// Also gives the controls their first texts, being called while the dialog is built. One pointer
// is tested for each group of buttons, as those of a group are created together.
void HotBackUpDialog::updateLanguage()
{
    setWindowTitle(tr("热备份"));
    if (m_portLabel) {
        // At least its own 60 px, as wide as the language's caption needs.
        const QString caption = tr("通信口");
        m_portLabel->setFixedWidth(qMax(PortCaptionWidth, m_portLabel->widthFor(caption)));
        m_portLabel->setText(caption);
    }
    if (m_addBtn) {
        m_addBtn->setToolTip(tr("添加"));
        m_delBtn->setToolTip(tr("删除"));
        m_clearBtn->setToolTip(tr("清空"));
    }
    if (m_applyBtn) {
        m_applyBtn->setText(tr("应用"));
        m_confirmBtn->setText(tr("确定"));
        m_cancelBtn->setText(tr("取消"));
        m_saveBtn->setText(tr("保存"));
        m_simpleModeBtn->setText(tr("简洁模式"));
    }
    if (m_table) {
        const QString titles[] = {tr("主发送卡序号"), tr("主网口序号"), tr("备份发送卡序号"), tr("备份网口序号")};
        for (int column = 0; column < 4; ++column)
            setText(titles[column], column);
    }
}

QString HotBackUpDialog::currentPort() const
{
    return m_portBox ? m_portBox->currentText() : QString();
}

// The list is a copy but the cards in it still belong to the dialog; they must not be deleted or
// kept beyond its life.
QList<DeviceBaseInfo *> HotBackUpDialog::currentCards() const
{
    return m_mapDeviceInfo.value(currentPort());
}

// Loads the rows of the newly chosen port. The rows of the port being left are not saved here,
// which works because each edit has already written them to m_pairsByPort.
void HotBackUpDialog::on_currentTextChange(const QString &port)
{
    if (m_fillingPortBox || !m_table)
        return;
    while (m_table->rowCount() > 0) {
        m_table->removeRow(0);
        // The table keeps a row count of its own beside Qt's, and the two are brought back in step
        // after each removal.
        m_table->setTableRowCount(m_table->rowCount());
    }
    m_currentRows = m_pairsByPort.value(port);
    m_table->setTableRowCount(m_currentRows.size());
    m_table->setRowCount(m_currentRows.size());
    m_table->updateUi(m_currentRows);
    m_table->setSelectAll(false);
}

// Opens a fresh dialog each time, started with the cards and rows of the current port. show
// returns at once, so the result arrives later through slot_addHotbackUpData.
void HotBackUpDialog::on_addHotBackUpInfo()
{
    delete m_addDialog;
    m_addDialog = new AddHotBackUpInfo(currentCards(), m_currentRows, this);
    m_addDialog->setLsWithScreen(m_lsWithScreen);
    m_addDialog->setCurrentCom(currentPort());
    connect(m_addDialog, &AddHotBackUpInfo::signals_addHotbackUpData, this, &HotBackUpDialog::slot_addHotbackUpData);
    // Blocks input to this window while the add dialog is open, so the user cannot switch ports
    // and a new pair is filed under the port it was made for.
    m_addDialog->setWindowModality(Qt::WindowModal);
    m_addDialog->show();
}

// Takes one new pair. The add dialog may stay open for more, so it is given the longer list before
// the pair is stored and shown.
void HotBackUpDialog::slot_addHotbackUpData(BackUpParam param)
{
    m_currentRows.append(param);
    if (m_addDialog)
        m_addDialog->setLsBackDatas(m_currentRows);
    m_pairsByPort.insert(currentPort(), m_currentRows);
    // Filling cells would emit itemChanged and run on_itemChanged as if the user had typed.
    const QSignalBlocker blocker(m_table);
    m_table->setTableRowCount(m_table->TableRowCount() + 1);
    m_table->insertHotBackUpInfo(param);
    m_table->updateUi(m_currentRows);
}

// Copies the table's selection into the rows and returns how many are selected. The last column
// speaks for its row: a selection in other columns alone does not count. The loop is bounded by
// both counts, so a table and list of different length cannot lead outside either.
int HotBackUpDialog::checkIsSelected()
{
    m_selectedCount = 0;
    for (int row = 0; row < m_table->rowCount() && row < m_currentRows.size(); ++row) {
        QTableWidgetItem *last = m_table->item(row, m_table->columnCount() - 1);
        const bool selected = last && last->isSelected();
        m_currentRows[row].selected = selected;
        if (selected)
            ++m_selectedCount;
    }
    return m_selectedCount;
}

void HotBackUpDialog::on_delHotBackUpInfo()
{
    if (checkIsSelected() == 0) {
        HotBackup::warning(this, tr("无选中项！"));
        return;
    }
    if (!HotBackup::question(this, tr("是否删除选中项？")))
        return;
    const QSignalBlocker blocker(m_table);
    // Removes one row per round and searches again from the top, because each removal shifts the
    // rows below. With rows 1 and 3 selected, row 1 goes first and the old row 3 is then found at
    // 2. List and table lose the same index, which keeps them aligned.
    for (;;) {
        int found = -1;
        for (int row = 0; row < m_currentRows.size(); ++row) {
            if (m_currentRows.at(row).selected) {
                found = row;
                break;
            }
        }
        if (found < 0)
            break;
        m_currentRows.removeAt(found);
        m_table->removeRow(found);
        m_table->setTableRowCount(m_table->TableRowCount() - 1);
    }
    if (m_currentRows.isEmpty())
        m_table->setSelectAll(false);
    m_table->updateUi(m_currentRows);
    m_pairsByPort.insert(currentPort(), m_currentRows);
}

// Empties only the current port, after a question. The port's entry is removed rather than set to
// an empty list, but value() reads both alike, so sending afterwards hands over an empty set for
// it.
void HotBackUpDialog::on_clearHotBackUpInfo()
{
    if (!HotBackup::question(this, tr("是否清空当前热备份信息？")))
        return;
    const QSignalBlocker blocker(m_table);
    while (m_table->rowCount() > 0)
        m_table->removeRow(0);
    m_table->setTableRowCount(0);
    m_currentRows.clear();
    m_pairsByPort.remove(currentPort());
    m_table->setSelectAll(false);
    m_table->updateUi(m_currentRows);
}

// Opens the lock for one edit; on_itemChanged closes it again with the first change it takes.
void HotBackUpDialog::on_itemDoubleClicked(QTableWidgetItem *item)
{
    m_editLock = false;
    if (item)
        m_table->editItem(item);
}

// Gives the text behind a table column as a reference, so the caller can write through it. Column
// 3 and any number outside 0 to 2 lead to backupPortNumber, so callers that write must check the
// range first.
QString &HotBackUpDialog::field(BackUpParam &pair, int column)
{
    switch (column) {
    case 0:
        return pair.mainSenderNumber;
    case 1:
        return pair.mainPortNumber;
    case 2:
        return pair.backupSenderNumber;
    default:
        return pair.backupPortNumber;
    }
}

// Works on a copy because field needs a pair it may change; the text is returned by value, so it
// outlives that copy.
QString HotBackUpDialog::fieldOf(const BackUpParam &pair, int column)
{
    BackUpParam copy = pair;
    return field(copy, column);
}

// Takes over an edited cell. Changes that arrive while the lock is closed are ignored, which
// leaves one accepted change per double click.
void HotBackUpDialog::on_itemChanged(QTableWidgetItem *item)
{
    if (m_editLock || !item)
        return;
    // Closed before the check, so a change made to the item while it is being checked does not
    // come back in here.
    m_editLock = true;
    const int row = item->row();
    const int column = item->column();
    // On refusal the stored rows keep the old text, and the lock stays closed until the next
    // double click.
    if (!DataIsLegal(row, column, item))
        return;
    if (row < 0 || row >= m_currentRows.size() || column < 0 || column > 3)
        return;
    field(m_currentRows[row], column) = item->text();
    m_pairsByPort.insert(currentPort(), m_currentRows);
}

// Sends the pairs of the current port only; edits under other ports stay in m_pairsByPort until
// their port is chosen and sent. A port without pairs sends an empty list.
void HotBackUpDialog::getSendDatas()
{
    const QString port = currentPort();
    const QList<BackUpParam> pairs = m_pairsByPort.value(port);
    const QList<DeviceBaseInfo *> cards = currentCards();
    auto *list = new QList<BackInfo *>;
    auto discard = [list] {
        qDeleteAll(*list);
        delete list;
    };
    for (const BackUpParam &pair : pairs) {
        auto *relation = new BackInfo;
        relation->mstComName = port;
        relation->slvComName = port;
        // Listed before it is checked, so that discard frees a refused relation together with the
        // earlier ones. Nothing is emitted in that case.
        list->append(relation);
        // Each index must name a card of this port, and each port a port of
        // that card: a relation to a card or port that is not there is refused.
        const DeviceBaseInfo *mainCard = HotBackupRules::cardOf(cards, pair.mainSenderNumber);
        const DeviceBaseInfo *backupCard = HotBackupRules::cardOf(cards, pair.backupSenderNumber);
        if (!mainCard || !backupCard) {
            HotBackup::warning(this, tr("设备序号已超过设备总数！"));
            discard();
            return;
        }
        // The table counts from 1 and the relation from 0, so the text "2" becomes device 1.
        relation->mstDevice = qint8(HotBackup::textValue(pair.mainSenderNumber) - 1);
        relation->slvDevice = qint8(HotBackup::textValue(pair.backupSenderNumber) - 1);
        const int mainPort = HotBackup::textValue(pair.mainPortNumber);
        const int backupPort = HotBackup::textValue(pair.backupPortNumber);
        // The range is checked on the int, before the narrowing to qint8. On a card with 4 ports,
        // 1 to 4 pass and become 0 to 3, while 0 and 5 are refused.
        if (mainPort < 1 || backupPort < 1 || mainPort > mainCard->getPortCount()
            || backupPort > backupCard->getPortCount()) {
            HotBackup::warning(this, tr("网口序号已超过网口总数！"));
            discard();
            return;
        }
        relation->mstPort = qint8(mainPort - 1);
        relation->slvPort = qint8(backupPort - 1);
    }
    // Stores the same BackInfo pointers that the signal carries, not copies. The dialog does not
    // free them after handing them over, so whoever changes their ownership must keep both lists
    // in mind.
    m_handedOver.insert(port, *list);
    // Rebuilt from the map each time: after sending one port and then another the list holds both,
    // while sending the same port again replaces its earlier relations instead of adding to them.
    m_allHandedOver.clear();
    for (const QList<BackInfo *> &handed : qAsConst(m_handedOver))
        m_allHandedOver.append(handed);
    emit sendHotBackUpInfo(list, port, m_allHandedOver, m_online);
}

void HotBackUpDialog::on_applyBtnClicked()
{
    // Moves the focus away from an open cell editor first. With Qt's standard delegate that
    // commits the typed text, so it reaches m_pairsByPort before the pairs are read.
    m_applyBtn->setFocus(Qt::OtherFocusReason);
    getSendDatas();
}

void HotBackUpDialog::on_confirmBtnClicked()
{
    m_confirmBtn->setFocus(Qt::OtherFocusReason);
    emit signal_closeWindows();
    getSendDatas();
}

void HotBackUpDialog::on_saveBtnClicked()
{
    m_saveBtn->setFocus(Qt::OtherFocusReason);
    getSendDatas();
}

// QDialog leads both Escape and closing a visible dialog to this method, so the Cancel button,
// which is connected to close, is announced from here as well.
void HotBackUpDialog::reject()
{
    QDialog::reject();
    emit signal_closeWindows();
}

void HotBackUpDialog::slot_simpleModeBtnClicked()
{
    emit signal_simpleModeBtnClicked();
}

void HotBackUpDialog::slot_closeWidget()
{
    close();
    emit signal_closeWindows();
}

// A click on the bare dialog takes the focus from the control that had it, so an open cell edit
// can end without a button being pressed.
void HotBackUpDialog::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    OrvantaSpace::BareDialog::mousePressEvent(event);
}
