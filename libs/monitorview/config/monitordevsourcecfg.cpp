/*
 * Shows a table with a row for each ST_Dev_Signal and a combo box for each of its inputs, and
 * writes every accepted choice straight into m_rows. setSignalList starts the work: creatUI drops
 * the old table, builds the cells and has updateUI fill them while m_updating keeps
 * slot_indexChanged quiet. Later choices go from a box through slot_indexChanged into
 * selectedSignals. accept refuses rows that name one source twice, and otherwise emits
 * signal_sourceSignalChanged before it closes. Input slot n sits in table column n + 2, after the
 * device and port columns.
 */
#include "monitordevsourcecfg.h"

#include "custommessagebox.h"
#include "monitorconfigcommon.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVariant>

using namespace MonitorConfigCommon;

ST_Dev_Signal::ST_Dev_Signal(quint8 devId, int modelId, const QString &devName, const QString &commPortName,
                             int signalTotal, const QMap<int, QString> &selectedSignals, const QStringList &signalNames)
    : devId(devId)
    , modelId(modelId)
    , devName(devName)
    , commPortName(commPortName)
    , signalTotal(signalTotal)
    , selectedSignals(selectedSignals)
    , signalNames(signalNames)
{
}

// devId counts from 0 and the label from 1, so devId 0 ends in "-1". The sum is done in int, so
// 255 gives 256 and does not wrap.
QString ST_Dev_Signal::label() const
{
    return devName + QStringLiteral("-") + QString::number(int(devId) + 1);
}

MonitorDevSourceCfg::MonitorDevSourceCfg(QWidget *parent)
    : KV::Widgets::BareDialog(withConfigBackground(parent))
{
    m_closeButton = prepareConfigDialog(this, tr("输入源配置"), tr("关闭"));
    resize(825, 485);
    // Kept because creatUI applies the same style text to each new table and its scroll bars.
    m_style = MonitorConfigCommon::styleText();
    setStyleSheet(m_style);
    m_titleBar->setMaximized(isMaximized());
    m_buttonLayout->setSpacing(20);
    m_buttonLayout->setContentsMargins(20, 20, 20, 25);
    for (QPushButton *button : {m_okButton, m_cancelButton}) {
        button->setFixedSize(70, 30);
        button->setStyleSheet(m_style);
    }
    m_okButton->setProperty("class", QStringLiteral("Active"));
    m_cancelButton->setProperty("class", QStringLiteral("NoActive"));
    m_okButton->setText(tr("确定"));
    m_cancelButton->setText(tr("取消"));
}

// Finds the box inside the cell widget that getSignalWidget made. The result is null before the
// first table exists and for a slot at or past the row's signalTotal, since such cells get no
// widget.
QComboBox *MonitorDevSourceCfg::combo(int row, int slot) const
{
    if (!m_table)
        return nullptr;
    QWidget *cell = m_table->cellWidget(row, slot + 2);
    return cell ? cell->findChild<QComboBox *>() : nullptr;
}

// Replaces all rows and rebuilds the table, so pointers taken earlier from table() or combo() are
// dead afterwards.
void MonitorDevSourceCfg::setSignalList(const QList<ST_Dev_Signal> &rows)
{
    m_rows = rows;
    creatUI();
}

// Deleting the table also deletes its cells and combo boxes. The pointers are reset because combo,
// showToolTip and updateLanguage test m_table, and because deleting null makes the first call
// harmless.
void MonitorDevSourceCfg::deleteControls()
{
    delete m_table;
    m_table = nullptr;
    delete m_upperLine;
    m_upperLine = nullptr;
    delete m_lowerLine;
    m_lowerLine = nullptr;
}

// The largest input count of the rows decides the number of source columns; it is 0 for an empty
// list.
int MonitorDevSourceCfg::getSignalMaxTotal() const
{
    int most = 0;
    for (const ST_Dev_Signal &row : m_rows)
        most = qMax(most, row.signalTotal);
    return most;
}

// Source columns are numbered from 1, so column 2 gets number 1 and column 4 number 3. If no
// device has inputs, the one remaining column has a blank title.
QString MonitorDevSourceCfg::headerText(int column) const
{
    if (column == 0)
        return tr("设备");
    if (column == 1)
        return tr("通信口");
    if (getSignalMaxTotal() == 0)
        return QStringLiteral(" ");
    return tr("信号源") + QString::number(column - 1);
}

void MonitorDevSourceCfg::creatUI()
{
    deleteControls();
    const int rows = m_rows.size();
    const int most = getSignalMaxTotal();
    // Two fixed columns plus one for each input of the largest device: a maximum of 4 gives 6
    // columns. A maximum of 0 still gives 3, so that a blank column fills the width.
    const int columns = most == 0 ? 3 : most + 2;
    m_table = new QTableWidget(rows, columns, this);
    m_table->setObjectName(QStringLiteral("MonitorcfgTableWidget"));
    m_table->setStyleSheet(m_style);
    // Room for the header and six rows, 40 + 6 * 50 = 340; further rows scroll.
    m_table->setFixedHeight(m_headerHeight + 6 * m_rowHeight);
    // 205 + 4 * 140 = 765, which is the dialog width of 825 less the side margins of 30 set in
    // setMainLayout.
    m_table->setFixedWidth(m_portWidth + 4 * m_columnWidth);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->verticalHeader()->setVisible(false);
    m_table->setFocusPolicy(Qt::NoFocus);
    QHeaderView *header = m_table->horizontalHeader();
    header->setHighlightSections(false);
    // The call without a column sets every section, so it must come before the two that fix
    // columns 0 and 1, or it would undo them.
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    m_table->setColumnWidth(0, m_columnWidth);
    m_table->setColumnWidth(1, m_portWidth);
    header->setFixedHeight(m_headerHeight);
    for (QScrollBar *bar : {m_table->horizontalScrollBar(), m_table->verticalScrollBar()}) {
        bar->setObjectName(QStringLiteral("MonitorcfgTableWidgetScrollBar"));
        bar->setStyleSheet(m_style);
    }
    for (int column = 0; column < columns; ++column)
        m_table->setHorizontalHeaderItem(column, new QTableWidgetItem(headerText(column)));
    // The 765 of the table less 140 and 205 leaves 420, just three columns of 140. Up to three
    // source columns therefore stretch.
    if (most > 3) {
        // Too many for the width: fixed columns and a sideways scroll.
        for (int column = 2; column < columns; ++column) {
            header->setSectionResizeMode(column, QHeaderView::Fixed);
            m_table->setColumnWidth(column, m_columnWidth);
        }
    }
    for (int row = 0; row < rows; ++row) {
        const ST_Dev_Signal &entry = m_rows.at(row);
        m_table->setRowHeight(row, m_rowHeight);
        auto *name = new QTableWidgetItem(entry.label());
        name->setTextAlignment(Qt::AlignCenter);
        m_table->setItem(row, 0, name);
        auto *port = new QTableWidgetItem(entry.commPortName);
        port->setTextAlignment(Qt::AlignCenter);
        m_table->setItem(row, 1, port);
        // Only the inputs the device has get a box; a device with 2 inputs in a table for 4 leaves
        // its last two cells empty.
        for (int slot = 0; slot < entry.signalTotal; ++slot)
            m_table->setCellWidget(row, slot + 2, getSignalWidget(row, slot + 2, m_table));
    }
    setMainLayout();
    // Filling looks the boxes up through combo, so the cells must already be in the table.
    updateUI();
    showToolTip();
    update();
}

// Makes an empty box in a margin; updateUI adds the entries later.
QWidget *MonitorDevSourceCfg::getSignalWidget(int row, int column, QWidget *parent)
{
    auto *cell = new QWidget(parent);
    auto *grid = new QGridLayout(cell);
    grid->setSpacing(0);
    grid->setContentsMargins(10, 10, 10, 10);
    auto *box = new QComboBox(cell);
    box->setView(new QListView(box));
    grid->addWidget(box);
    connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, row, column, box](int index) { slot_indexChanged(row, column, box, box->itemText(index)); });
    return cell;
}

void MonitorDevSourceCfg::setMainLayout()
{
    auto makeLine = [this] {
        auto *line = new QLabel(this);
        line->setProperty("class", QStringLiteral("SplitLine"));
        line->setFixedHeight(2);
        return line;
    };
    m_upperLine = makeLine();
    m_lowerLine = makeLine();
    auto *tableRow = new QHBoxLayout;
    tableRow->setContentsMargins(30, 24, 30, 30);
    tableRow->addWidget(m_table);
    auto *layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_upperLine);
    layout->addLayout(tableRow);
    layout->addWidget(m_lowerLine);
    setLayout(layout);
}

// Adding the first entry to an empty box already changes its index. Without m_updating that would
// reach slot_indexChanged and overwrite the stored choice with the first name.
void MonitorDevSourceCfg::updateUI()
{
    m_updating = true;
    for (int row = 0; row < m_rows.size(); ++row) {
        const ST_Dev_Signal &entry = m_rows.at(row);
        for (int slot = 0; slot < entry.signalTotal; ++slot) {
            QComboBox *box = combo(row, slot);
            if (!box)
                continue;
            box->addItems(entry.signalNames);
            // The stored choice has to be among signalNames, because a box that is not editable
            // ignores a text it does not hold.
            box->setCurrentText(entry.selectedSignals.value(slot));
        }
    }
    m_updating = false;
}

void MonitorDevSourceCfg::showToolTip()
{
    if (!m_table)
        return;
    // In the calls here kind 0 goes with header texts and kind 1 with cell texts.
    for (int column = 0; column < m_table->columnCount(); ++column)
        setText(0, headerText(column), 0, column);
    for (int row = 0; row < m_rows.size(); ++row) {
        setText(1, m_rows.at(row).label(), row, 0);
        setText(1, m_rows.at(row).commPortName, row, 1);
    }
}

void MonitorDevSourceCfg::setText(int kind, const QString &text, int row, int column)
{
    setElidedTableText(m_table, kind, text, row, column);
}

void MonitorDevSourceCfg::updateLanguage()
{
    setWindowTitle(tr("输入源配置"));
    if (m_closeButton)
        m_closeButton->setToolTip(tr("关闭"));
    m_okButton->setText(tr("确定"));
    m_cancelButton->setText(tr("取消"));
    if (!m_table)
        return;
    setText(0, headerText(0), 0, 0);
    setText(0, headerText(1), 0, 1);
    // With no inputs at all, column 2 has only its blank title and nothing to translate.
    if (getSignalMaxTotal() != 0) {
        for (int column = 2; column < m_table->columnCount(); ++column)
            setText(0, headerText(column), 0, column);
    }
}

// Stores the choice first and then counts the slots without a source; if that is all of them, the
// old choice is put back. With two inputs set to A and none, choosing none for the first makes the
// count 2 of 2, so A returns.
void MonitorDevSourceCfg::slot_indexChanged(int row, int column, QComboBox *sender, const QString &text)
{
    if (m_updating || row < 0 || row >= m_rows.size())
        return;
    ST_Dev_Signal &entry = m_rows[row];
    const int slot = column - 2;
    const QString old = entry.selectedSignals.value(slot);
    entry.selectedSignals.insert(slot, text);
    int none = 0;
    for (int i = 0; i < entry.signalTotal; ++i) {
        if (entry.selectedSignals.value(i) == MonitorConfigCommon::noSignalChoice())
            ++none;
    }
    if (none == entry.signalTotal) {
        // A device keeps at least one watched input.
        entry.selectedSignals.insert(slot, old);
        // This changes the index and so enters the slot again with the old text, which is stored
        // once more and passes the count, so the nesting ends there.
        if (sender)
            sender->setCurrentText(old);
    }
}

// Collects every device that uses a source twice, so that one message names them all. The dialog
// then stays open and no signal is sent.
void MonitorDevSourceCfg::accept()
{
    QStringList faulty;
    for (const ST_Dev_Signal &entry : qAsConst(m_rows)) {
        bool twice = false;
        for (int k = 0; k < entry.signalTotal && !twice; ++k) {
            const QString choice = entry.selectedSignals.value(k);
            // Several inputs may be without a source, so that choice never counts as a duplicate.
            // A, none, A is refused because of slots 0 and 2; A, none, none passes.
            if (choice == MonitorConfigCommon::noSignalChoice())
                continue;
            for (int j = 0; j < entry.signalTotal; ++j) {
                if (j != k && entry.selectedSignals.value(j) == choice) {
                    twice = true;
                    break;
                }
            }
        }
        if (twice)
            faulty.append(entry.label());
    }
    if (!faulty.isEmpty()) {
        CustomMegBox::waringMessageBox(this, tr("提示"),
                                       tr("设备") + QStringLiteral(" ") + faulty.join(QStringLiteral("、"))
                                           + QStringLiteral(" ") + tr("信号源选择错误！"),
                                       tr("确定"));
        return;
    }
    // Sent while the dialog is still open; receivers can read the checked rows with getSignalList.
    emit signal_sourceSignalChanged();
    KV::Widgets::BareDialog::accept();
}

// Closes without the signal. Choices are written to m_rows as they are made, so the signal, not
// the content of the rows, tells that they were confirmed.
void MonitorDevSourceCfg::reject()
{
    KV::Widgets::BareDialog::reject();
}
