/*
 * Builds a scrollable page with two tables, sending devices above and receiving cards below, and
 * fills both from records the controller holds. A refresh slot shows the progress dialog and asks
 * the controller for new data; the controller's signal then reaches
 * slot_versionInfoModelNotifyData, which reloads through initData and setDataToTableWidget and
 * reports the outcome. senderRows and receiverRows turn records into rows, and fixContentHeight
 * fits the frame to the tables. m_marker remembers which single-table refresh was last asked for,
 * so that an empty result clears just that table.
 */
#include "versioninfo.h"
#include "refreshbutton.h"

#include "customtablewidget.h"
#include "devicescancard.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "monitorstorecontroller.h"
#include "readfiletostring.h"
#include "sendcardmodel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString Blank = QStringLiteral("---");

// An empty list becomes one line of dashes, so a record without version data still gets a visible
// cell in its column. Both fields of that line hold the dashes.
CustomListColItem cell(int column, const QList<CustomItem> &lines)
{
    CustomListColItem item;
    item.column = column;
    item.lines = lines.isEmpty() ? QList<CustomItem>{{Blank, Blank}} : lines;
    return item;
}

// The first program in the record's list counts as the main one. An empty list or a null first
// entry gives no lines, which cell then turns into dashes.
QList<CustomItem> mainVersion(const FirmwareVersionInfo *record)
{
    const QList<ProgramModelData *> programs = record->getListProgramInfo();
    if (programs.isEmpty() || !programs.first())
        return {};
    return {{programs.first()->getStrFrimware(), programs.first()->getStrMark()}};
}

} // namespace

VersionInfo::VersionInfo(MonitorStoreController *controller, QWidget *parent)
    : QFrame(parent), m_controller(controller)
{
    // window() is the top-level ancestor reached through parent, or this widget itself when there
    // is no parent. The dialog is made before the signal is connected, because the connected slot
    // relies on it.
    m_progress = new Dialog_Processing(window());
    if (m_controller)
        connect(m_controller, &MonitorStoreController::signal_versionInfoModelNotifyData, this,
                &VersionInfo::slot_versionInfoModelNotifyData);
    // The tables have to exist before initData hands them rows.
    buildUI();
    initData();
}

// Gives a page with no controller: the tables start empty, and the refresh slots return before
// showing the dialog or asking for data.
VersionInfo::VersionInfo(QWidget *parent) : VersionInfo(nullptr, parent) {}

VersionInfo::~VersionInfo() = default;

void VersionInfo::buildUI()
{
    m_style = readStyleSheet(QStringLiteral(":/resource/style/monitorviewstyle.css"));
    // Made without a parent; setWidget on the scroll area below takes ownership, and the widgets
    // parented to the frame go with it.
    m_content = new QFrame;
    m_content->setObjectName(QStringLiteral("VersionFrame"));

    auto makeTool = [this](const QString &cls) {
        auto *button = new QToolButton(m_content);
        button->setFixedSize(30, 30);
        button->setProperty("class", cls);
        return button;
    };
    m_senderCollapse = makeTool(QStringLiteral("OpenDeployToolButton"));
    m_receiverCollapse = makeTool(QStringLiteral("OpenDeployToolButton"));
    m_senderRefresh = makeTool(QStringLiteral("refreshBtn"));
    m_receiverRefresh = makeTool(QStringLiteral("refreshBtn"));
    m_senderRefresh->setToolTip(tr("刷新"));
    m_receiverRefresh->setToolTip(tr("刷新"));
    m_senderTitle = new QLabel(tr("主控设备"), m_content);
    m_senderTitle->setMargin(5);
    m_receiverTitle = new QLabel(tr("接收卡"), m_content);
    m_receiverTitle->setMargin(5);
    m_refreshAll = new PushButtonEx(m_content);
    m_refreshAll->setFixedSize(75, 30);
    m_refreshAll->setText(tr("刷新"));
    fitRefreshButton(m_refreshAll);
    m_refreshAll->setProperty("class", QStringLiteral("RefreshPushBtnActive"));

    m_senderTable = new CustomTableWidget({}, {tr("设备"), tr("通信口"), tr("主版本"), tr("子版本")}, m_content);
    m_senderTable->setObjectName(QStringLiteral("deviceVersionTableWidget"));
    m_receiverTable = new CustomTableWidget({}, {tr("接收卡"), tr("位置"), tr("主版本"), tr("子版本")}, m_content);
    for (CustomTableWidget *table : {m_senderTable, m_receiverTable}) {
        table->setAlternatingRowColors(true);
        table->setFocusPolicy(Qt::NoFocus);
        // The floor of 100 matters while the window is still small: a window 150 wide would
        // otherwise give a table of 50. resizeEvent later replaces this width.
        table->setFixedWidth(std::max(window()->width() - 100, 100));
    }

    // The row is returned without a parent; addLayout makes it part of the frame's layout, which
    // then owns it.
    auto headerRow = [](QToolButton *collapse, QLabel *title, QToolButton *refresh) {
        auto *row = new QHBoxLayout;
        row->addWidget(collapse);
        row->addWidget(title);
        row->addStretch();
        row->addWidget(refresh);
        return row;
    };
    auto *line = new QLabel(m_content);
    line->setFixedHeight(1);
    line->setProperty("class", QStringLiteral("VerSionLineLabel"));

    auto *layout = new QVBoxLayout(m_content);
    layout->setSpacing(0);
    // The top and bottom margins (25 + 25) and the gaps added below (25 + 30 + 25 + 25 + 30) make
    // up the 185 in fixContentHeight. Change one of them and that constant has to follow.
    layout->setContentsMargins(40, 25, 40, 25);
    layout->addLayout(headerRow(m_senderCollapse, m_senderTitle, m_senderRefresh));
    layout->addSpacing(25);
    layout->addWidget(m_senderTable);
    layout->addSpacing(30);
    layout->addWidget(line);
    layout->addSpacing(25);
    layout->addLayout(headerRow(m_receiverCollapse, m_receiverTitle, m_receiverRefresh));
    layout->addSpacing(25);
    layout->addWidget(m_receiverTable);
    layout->addSpacing(30);
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 10, 0);
    bottom->addStretch();
    bottom->addWidget(m_refreshAll);
    layout->addLayout(bottom);
    layout->addStretch();

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setProperty("class", QStringLiteral("NoImageScrollArea"));
    m_scrollArea->horizontalScrollBar()->setObjectName(QStringLiteral("ScrollBarWidthPadding"));
    m_scrollArea->verticalScrollBar()->setObjectName(QStringLiteral("ScrollBarWidthPadding"));
    // The scroll area is not told to resize its widget, so the frame keeps the size it is given;
    // fixContentHeight and resizeEvent are what set it.
    m_scrollArea->setWidget(m_content);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scrollArea);

    fixContentHeight();
    // Shortens the headers to their column widths while the items still hold the full titles.
    showToolTip(m_senderTable);
    showToolTip(m_receiverTable);

    connect(m_senderCollapse, &QToolButton::clicked, this, &VersionInfo::slot_deployedDeviceWidget);
    connect(m_senderRefresh, &QToolButton::clicked, this, &VersionInfo::slot_refreshDeviceInfo);
    connect(m_receiverCollapse, &QToolButton::clicked, this, &VersionInfo::slot_deployedRcvDeviceWidget);
    connect(m_receiverRefresh, &QToolButton::clicked, this, &VersionInfo::slot_refreshReceiveCardInfo);
    connect(m_refreshAll, &QPushButton::clicked, this, &VersionInfo::slot_refreshVersionInfo);
}

void VersionInfo::fixContentHeight()
{
    // The sender refresh button stands for the height of both header rows. Tables 200 and 300 high
    // with buttons of 30 give 200 + 300 + 60 + 30 + 185 = 775. Run this after a table's height
    // changes, or the frame no longer matches its content.
    m_content->setFixedHeight(m_senderTable->height() + m_receiverTable->height() + 2 * m_senderRefresh->height()
                              + m_refreshAll->height() + 185);
}

void VersionInfo::initData()
{
    // The store's records are asked for each time: it deletes them when it
    // forgets what was read.
    if (!m_controller)
        return;
    setDataToTableWidget(m_controller->getListFirmwareVersionInfo());
}

// Longest version name, counted in characters rather than pixels, over senders and receiving cards
// alike. Null records and null programs are skipped, and 0 comes back when there is nothing to
// measure.
int VersionInfo::getMaxLengthOfVersionType(const QList<FirmwareVersionInfo *> &records)
{
    int most = 0;
    for (const FirmwareVersionInfo *record : records) {
        if (!record)
            continue;
        for (const ProgramModelData *program : record->getListProgramInfo()) {
            if (program)
                most = std::max(most, int(program->getVersionName().size()));
        }
    }
    return most;
}

// The records must be non-null, which setDataToTableWidget sees to before calling. maxLen has to
// cover the names in them for the versions to line up.
QList<CustomListWidgetItemInfo> VersionInfo::senderRows(const QList<FirmwareVersionInfo *> &senders, int maxLen)
{
    QList<CustomListWidgetItemInfo> rows;
    for (const FirmwareVersionInfo *record : senders) {
        CustomListWidgetItemInfo row;
        // Device IDs count from 0 and are shown from 1, so a device named A with ID 0 reads A-1.
        row.cells << cell(0, {{record->getDeviceName() + QLatin1Char('-') + QString::number(record->getIDeviceID() + 1),
                               QString()}});
        row.cells << cell(1, {{record->getStrPortName(), QString()}});
        row.cells << cell(2, mainVersion(record));
        QList<CustomItem> lines;
        for (const ProgramModelData *program : record->getListProgramInfo()) {
            if (!program)
                continue;
            const QString name = program->getVersionName();
            // Pads so that the versions start after maxLen + 4 characters. With maxLen 8, a name
            // of 5 gets 6 + 1 spaces and a name of 8 gets 3 + 1, so both versions start after 12.
            // The max with 0 covers a maxLen shorter than the name.
            const int pad = std::max(0, maxLen + 3 - int(name.size()));
            lines << CustomItem{name + QLatin1Char(' ') + QString(pad, QLatin1Char(' ')) + program->getStrFrimware(),
                                program->getStrMark()};
        }
        row.cells << cell(3, lines);
        rows << row;
    }
    return rows;
}

QString VersionInfo::receiverPosition(const FirmwareVersionInfo &record)
{
    // IDs 0, 1 and 4 behind a port named COM3 give "COM3 1-2-5", or just "1-2-5" when the port
    // name is empty.
    const QString place = QStringLiteral("%1-%2-%3")
                              .arg(record.getIDeviceID() + 1)
                              .arg(record.getINetPortID() + 1)
                              .arg(record.getIConnectID() + 1);
    // Cards of two controllers share their positions: the controller's port
    // goes in front, as the sending-device table names it.
    const QString controller = record.getStrPortName();
    return controller.isEmpty() ? place : controller + QLatin1Char(' ') + place;
}

// Without a controller or a loader the result is empty even when there are receivers, and the
// table is then handed an empty list. The records must be non-null, as in senderRows.
QList<CustomListWidgetItemInfo> VersionInfo::receiverRows(const QList<FirmwareVersionInfo *> &receivers) const
{
    QList<CustomListWidgetItemInfo> rows;
    LoadDeviceScanCardXml *loader = m_controller ? m_controller->getLoadDeviceScanCard() : nullptr;
    if (!loader)
        return rows;
    const QMap<int, DeviceScanCardBase *> descriptions = loader->getMapDeviceScanCardBase();
    for (const FirmwareVersionInfo *record : receivers) {
        CustomListWidgetItemInfo row;
        // value() gives a null pointer for a model that has no description, which leads to the
        // fallback below.
        const DeviceScanCardBase *description = descriptions.value(record->getModeID());
        if (description && description->cardBasicInformation()) {
            row.cells << cell(0, {{description->cardBasicInformation()->Name, QString()}});
        } else {
            // A bare number reads as a count; the card's model is written
            // as model numbers are.
            const QString model = tr("型号 0x%1").arg(quint16(record->getModeID()), 4, 16, QLatin1Char('0'));
            // The model text keeps the low 16 bits as four hex digits: 418 becomes 0x01a2, and -1
            // becomes 0xffff. The second field says why there is no name.
            row.cells << cell(0, {{model, tr("没有该型号的接收卡描述文件。")}});
        }
        row.cells << cell(1, {{receiverPosition(*record), QString()}});
        row.cells << cell(2, mainVersion(record));
        QList<CustomItem> lines;
        for (const ProgramModelData *program : record->getListProgramInfo()) {
            if (program)
                lines << CustomItem{program->getVersionName() + QLatin1Char(' ') + program->getStrFrimware(),
                                    program->getStrMark()};
        }
        row.cells << cell(3, lines);
        rows << row;
    }
    return rows;
}

// Splits the records by device type, 0 for senders and 1 for receiving cards; nulls and other
// types are dropped. A kind that has records refills its table. A kind that has none clears its
// table only if m_marker names it, so a reply about senders alone leaves the receiving cards on
// screen.
void VersionInfo::setDataToTableWidget(const QList<FirmwareVersionInfo *> &records)
{
    // Measured over the whole list before the split, so names of receiving cards can widen the
    // padding of the senders too.
    const int maxLen = getMaxLengthOfVersionType(records);
    QList<FirmwareVersionInfo *> senders;
    QList<FirmwareVersionInfo *> receivers;
    for (FirmwareVersionInfo *record : records) {
        if (!record)
            continue;
        if (record->getDeviceType() == 0)
            senders << record;
        else if (record->getDeviceType() == 1)
            receivers << record;
    }
    if (!senders.isEmpty()) {
        m_senderTable->updateTableWidgetCustomData(senderRows(senders, maxLen));
        setContentCenter(m_senderTable);
    } else if (m_marker == 0) {
        clearSendCardInfo();
    }
    if (!receivers.isEmpty()) {
        m_receiverTable->updateTableWidgetCustomData(receiverRows(receivers));
        setContentCenter(m_receiverTable);
    } else if (m_marker == 1) {
        clearRecieveCardInfo();
    }
    fixContentHeight();
}

// Alignment belongs to the items, not to the table, so it is applied again after each fill. Cells
// without an item are skipped.
void VersionInfo::setContentCenter(QTableWidget *table)
{
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            if (QTableWidgetItem *item = table->item(r, c))
                item->setTextAlignment(Qt::AlignCenter);
        }
    }
}

void VersionInfo::clearSendCardInfo()
{
    if (!m_senderTable)
        return;
    // clearContents removes the cell items but leaves the header items, so the column titles
    // survive.
    m_senderTable->clearContents();
    // Every row in one step: one at a time moves all the rows behind it.
    m_senderTable->setRowCount(0);
}

void VersionInfo::clearRecieveCardInfo()
{
    if (!m_receiverTable)
        return;
    m_receiverTable->clearContents();
    // Every row in one step: one at a time moves all the rows behind it.
    m_receiverTable->setRowCount(0);
}

// A kind of 0 addresses a header item and ignores row; any other value addresses a cell. The item
// keeps only the shortened text, so the caller must pass the full string each time.
void VersionInfo::setText(CustomTableWidget *table, int kind, const QString &text, int row, int column)
{
    QTableWidgetItem *item = kind == 0 ? table->horizontalHeaderItem(column) : table->item(row, column);
    if (!item)
        return;
    const QFontMetrics metrics(table->font());
    const int width = table->columnWidth(column);
    // A tip is set only when the text is cut: in a column of 60 pixels, text 80 wide gets one and
    // text exactly 60 wide does not. The empty string removes a tip left from when the column was
    // narrower.
    item->setToolTip(width < metrics.horizontalAdvance(text) ? text : QString());
    item->setText(metrics.elidedText(text, Qt::ElideRight, width));
}

// Reads the text back from the header itself, so it suits headers that have not been shortened
// yet. Later updates go through updateTableWidgetHeaderInfo, which starts from the full titles.
void VersionInfo::showToolTip(CustomTableWidget *table)
{
    for (int c = 0; c < table->columnCount(); ++c) {
        if (QTableWidgetItem *item = table->horizontalHeaderItem(c))
            setText(table, 0, item->text(), 0, c);
    }
}

// Passing the full titles lets a column that grew wider show its whole text again. Both lists must
// keep the order and number of the columns made in buildUI.
void VersionInfo::updateTableWidgetHeaderInfo()
{
    const QStringList senders{tr("设备"), tr("通信口"), tr("主版本"), tr("子版本")};
    const QStringList receivers{tr("接收卡"), tr("位置"), tr("主版本"), tr("子版本")};
    for (int c = 0; c < 4; ++c) {
        setText(m_senderTable, 0, senders.at(c), 0, c);
        setText(m_receiverTable, 0, receivers.at(c), 0, c);
    }
}

// The order matters: the frame takes its width from the scroll area, the tables take theirs from
// the frame, and the headers come last because they measure the columns. Nothing happens until
// buildUI has made both the frame and the scroll area.
void VersionInfo::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event)
    if (!m_scrollArea || !m_content)
        return;
    m_content->setFixedWidth(m_scrollArea->width() - 15);
    setDataToTableWidget(m_controller ? m_controller->getListFirmwareVersionInfo() : QList<FirmwareVersionInfo *>());
    // 80 is the frame's left and right margin of 40 each.
    m_senderTable->setFixedWidth(m_content->width() - 80);
    m_receiverTable->setFixedWidth(m_content->width() - 80);
    updateTableWidgetHeaderInfo();
}

void VersionInfo::updateLanguage()
{
    m_senderTitle->setText(tr("主控设备"));
    m_receiverTitle->setText(tr("接收卡"));
    m_senderRefresh->setToolTip(tr("刷新"));
    m_receiverRefresh->setToolTip(tr("刷新"));
    m_refreshAll->setText(tr("刷新"));
    fitRefreshButton(m_refreshAll);
    // New titles may need cutting where the old ones fitted, so the headers are measured again.
    updateTableWidgetHeaderInfo();
}

void VersionInfo::slot_refreshDeviceInfo()
{
    // Emptied even without a controller. The reply slot counts this table's rows to decide whether
    // the refresh worked.
    clearSendCardInfo();
    if (!m_controller)
        return;
    if (m_progress->isHidden())
        m_progress->showNormal();
    m_controller->refreshData(CmdSenderVersion);
    m_marker = 0;
}

// Unlike the sender refresh, this one does not empty its table first. A successful reply without
// cards clears the old rows through m_marker; a failed reply does not reload, so they stay.
void VersionInfo::slot_refreshReceiveCardInfo()
{
    if (!m_controller)
        return;
    const QString text = tr("正在刷新接收卡版本信息...");
    emit signal_notifyProcessToStatusBar(text);
    if (m_progress->isHidden())
        m_progress->showNormal();
    m_progress->setTextLabelValue(text, false);
    m_controller->refreshData(CmdScannerVersion);
    m_marker = 1;
}

// Both tables are emptied up front, so m_marker is left as it was: an empty reply has no old rows
// to remove.
void VersionInfo::slot_refreshVersionInfo()
{
    clearRecieveCardInfo();
    clearSendCardInfo();
    if (!m_controller)
        return;
    if (m_progress->isHidden())
        m_progress->showNormal();
    m_progress->setTextLabelValue(tr("正在刷新版本信息..."), false);
    m_controller->refreshData(CmdAllVersion);
}

void VersionInfo::slot_versionInfoModelNotifyData(bool ok, enum_socket_cmd_Type command)
{
    // The reload comes first because the row counts below must see the new rows.
    if (ok)
        initData();
    if (m_progress->isVisible())
        m_progress->hide();
    // What the server read before a device or card failed is shown, as a
    // failure that says which kind did not answer and what to do.
    const bool partial = m_controller && m_controller->isReadIncomplete();
    if (partial)
        ok = false;
    // Success needs both ok and at least one row; a refresh of everything is judged by the sender
    // table alone. If three senders were read but a card stayed silent, the tables are filled and
    // the result is still a failure, with the text for a partial read. Other commands report
    // nothing.
    switch (command) {
    case CmdAllVersion:
        if (ok && m_senderTable->rowCount() > 0)
            emit signal_refreshNotifyResult(true, tr("版本信息刷新成功！"));
        else
            emit signal_refreshNotifyResult(false, partial ? tr("版本信息刷新失败！部分设备或接收卡没有应答，请检查其连接后再刷新。")
                                                           : tr("版本信息刷新失败！"));
        break;
    case CmdScannerVersion:
        if (ok && m_receiverTable->rowCount() > 0)
            emit signal_refreshNotifyResult(true, tr("接收卡版本信息刷新成功！"));
        else
            emit signal_refreshNotifyResult(false, partial ? tr("接收卡版本信息刷新失败！部分接收卡没有应答，请检查其连接后再刷新。")
                                                           : tr("接收卡版本信息刷新失败！"));
        break;
    case CmdSenderVersion:
        if (ok && m_senderTable->rowCount() > 0)
            emit signal_refreshNotifyResult(true, tr("发送卡版本信息刷新成功！"));
        else
            emit signal_refreshNotifyResult(false, partial ? tr("发送卡版本信息刷新失败！部分设备没有应答，请检查其连接后再刷新。")
                                                           : tr("发送卡版本信息刷新失败！"));
        break;
    default:
        break;
    }
}

void VersionInfo::toggle(CustomTableWidget *table, QToolButton *button)
{
    // isHidden looks at the table's own state. isVisible would also be false while the whole page
    // is off screen, and the toggle would then go the wrong way.
    if (!table->isHidden()) {
        table->hide();
        button->setProperty("class", QStringLiteral("CloseDeployToolButton"));
    } else {
        table->show();
        button->setProperty("class", QStringLiteral("OpenDeployToolButton"));
    }
    // Changing a dynamic property does not restyle a widget by itself; setting the sheet again
    // makes Qt match the class selectors anew.
    button->setStyleSheet(m_style);
}

void VersionInfo::slot_deployedDeviceWidget()
{
    toggle(m_senderTable, m_senderCollapse);
}

void VersionInfo::slot_deployedRcvDeviceWidget()
{
    toggle(m_receiverTable, m_receiverCollapse);
}

void VersionInfo::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The view's sheet (its padding) is set after this page was built.
    fitRefreshButton(m_refreshAll);
}
