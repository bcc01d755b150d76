/*
 * Fills a modal dialog with one row per known device model, lets the user copy rows into a second
 * table of chosen devices, and checks the counts before the dialog closes. The constructor loads
 * the style, builds the widgets and then fills the left table, in that order, since each step uses
 * what the one before made. Edits of a count run through on_cellChanged, which puts a refused text
 * back. on_addDevice and on_removeDevice change the right table, and accept totals it through
 * getRowLineDataList, the same rows a caller reads afterwards. The running number behind the port
 * names is static, so it is shared by all dialogs of the process.
 */
#include "mainwindow/addofflinedevicesdialog.h"
#include "cabinetlib/cabinetlibdefs.h"
#include "installpaths.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindowlog.h"

#include "controlsutil.h"
#include "custommessagebox.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"
#include "orvantadefines.h"
#include "readfiletostring.h"
#include "toolbuttons.h"
#include "uifont.h"

#include <safefile.h>

#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVariantMap>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

// Holds the last number given, not the next one: on_addDevice raises it first, so a fresh process
// starts with A1.
int AddOffLineDevicesDialog::m_comNameIndex = 0;

namespace {

// Made without a parent: the line gets the dialog as its parent when the layout holding it is
// installed by setLayout.
QFrame *separatorLine()
{
    auto *line = new QFrame;
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("background-color:rgb(8,7,12);"));
    return line;
}

QTableWidgetItem *centred(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

// init reads m_globalStyle, which createUi puts on the tables and arrow labels, and initData
// writes into the table that createUi makes. Changing this order would leave the style empty or
// dereference a null table.
AddOffLineDevicesDialog::AddOffLineDevicesDialog(QWidget *parent, Qt::WindowFlags flags)
    : OrvantaSpace::BareDialog(parent, flags)
{
    init();
    createUi();
    initData();
}

AddOffLineDevicesDialog::~AddOffLineDevicesDialog() = default;

void AddOffLineDevicesDialog::init()
{
    setFixedSize(720, 430);
    setModal(true);
    setWindowIcon(QIcon(InstallPaths::dataPath(QStringLiteral("Resource/image/Orvanta.ico"))));
    setStyleSheet(QStringLiteral("AddOffLineDevicesDialog{background:rgb(56,58,63);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}QLabel{color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    // Kept as a member because createUi applies the same text to several widgets one by one.
    m_globalStyle = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    titleBar()->setTitleButtonIcon(OrvantaSpace::TitleBar::CloseButton,
                                   QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    titleBar()->setTitleButtonVisible(OrvantaSpace::TitleBar::CustomButton, false);
    okButton()->setFixedSize(70, 30);
    okButton()->setProperty("class", QStringLiteral("Active"));
    cancelButton()->setFixedSize(70, 30);
    cancelButton()->setProperty("class", QStringLiteral("NoActive"));
}

void AddOffLineDevicesDialog::createUi()
{
    auto *content = new QVBoxLayout;
    content->setSpacing(16);
    content->setContentsMargins(4, 0, 4, 0);
    content->addWidget(separatorLine());

    auto *row = new QHBoxLayout;
    row->setSpacing(30);
    row->addStretch();

    auto *left = new QVBoxLayout;
    left->setSpacing(8);
    auto *leftCaptionRow = new QHBoxLayout;
    m_availableCaption = new QLabel;
    // As high as its font needs, like the caption over the other table.
    m_availableCaption->setFixedWidth(100);
    leftCaptionRow->addWidget(m_availableCaption);
    leftCaptionRow->addStretch();
    left->addLayout(leftCaptionRow);
    auto *leftFrame = new QFrame;
    leftFrame->setStyleSheet(QStringLiteral("QFrame{background-color:rgb(41,42,48);}"));
    auto *leftFrameLayout = new QVBoxLayout(leftFrame);
    leftFrameLayout->setContentsMargins(0, 0, 0, 0);
    m_available = new QTableWidget(0, 2, leftFrame);
    m_available->setObjectName(QStringLiteral("AddDeviceTableWidget"));
    m_available->setFixedSize(254, 280);
    m_available->setColumnWidth(0, 152);
    m_available->setColumnWidth(1, 102);
    // A double click opens the count for editing and also raises cellDoubleClicked, by which the
    // old text is remembered for a refused edit.
    m_available->setEditTriggers(QAbstractItemView::DoubleClicked);
    leftFrameLayout->addWidget(m_available);
    left->addWidget(leftFrame);
    left->addStretch();

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(30);
    buttons->addStretch();
    m_addBtn = new ToolButtonCombine(this, ToolButtonCombine::LeftTextRightImage);
    m_removeBtn = new ToolButtonCombine(this, ToolButtonCombine::LeftImageRightText);
    // Both buttons start at 72 px; updateLanguage widens one whose caption needs more.
    for (ToolButtonCombine *button : {m_addBtn, m_removeBtn}) {
        button->setObjectName(QStringLiteral("AddOffLineDevicesBtn"));
        button->setFixedSize(72, 30);
        button->setImageSize(12);
        button->setIsEnableEvent(false);
        buttons->addWidget(button);
    }
    m_addBtn->setUIContentMargin(2, 0, 4, 0);
    m_removeBtn->setUIContentMargin(4, 0, 2, 0);
    // The arrows come from the global style sheet, by the labels' names.
    if (QLabel *image = m_addBtn->getRightImageLabel()) {
        image->setObjectName(QStringLiteral("AddOffLineDevicesBtnRImageLabel"));
        image->setStyleSheet(m_globalStyle);
    }
    if (QLabel *text = m_addBtn->getLeftTextLabel())
        text->setObjectName(QStringLiteral("AddOffLineDevicesBtnTextLabel"));
    if (QLabel *image = m_removeBtn->getLeftImageLabel()) {
        image->setObjectName(QStringLiteral("AddOffLineDevicesBtnLImageLabel"));
        image->setStyleSheet(m_globalStyle);
    }
    if (QLabel *text = m_removeBtn->getRightTextLabel())
        text->setObjectName(QStringLiteral("AddOffLineDevicesBtnTextLabel"));
    buttons->addStretch();

    auto *right = new QVBoxLayout;
    right->setSpacing(8);
    m_selectedCaption = new QLabel;
    right->addWidget(m_selectedCaption);
    auto *rightFrame = new QFrame;
    rightFrame->setStyleSheet(QStringLiteral("QFrame{background-color:rgb(41,42,48);}"));
    auto *rightFrameLayout = new QVBoxLayout(rightFrame);
    rightFrameLayout->setContentsMargins(0, 0, 0, 0);
    m_selected = new QTableWidget(0, 3, rightFrame);
    m_selected->setObjectName(QStringLiteral("AddDeviceTableWidget"));
    m_selected->setFixedSize(282, 280);
    m_selected->setColumnWidth(0, 80);
    m_selected->setColumnWidth(1, 122);
    m_selected->setColumnWidth(2, 80);
    m_selected->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rightFrameLayout->addWidget(m_selected);
    right->addWidget(rightFrame);
    right->addStretch();

    // The type column gives up the width a vertical scroll bar takes, so
    // that no column runs under it and the table never scrolls sideways.
    m_available->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_selected->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Whole rows are selected, several at a time if wanted, so selectedItems returns more than one
    // cell per row and the add and remove slots have to reduce the cells to rows.
    for (QTableWidget *table : {m_available, m_selected}) {
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::ExtendedSelection);
        table->horizontalHeader()->setFixedHeight(40);
        table->verticalHeader()->setDefaultSectionSize(40);
        table->verticalHeader()->hide();
        table->setStyleSheet(m_globalStyle);
    }

    row->addLayout(left);
    row->addLayout(buttons);
    row->addLayout(right);
    row->addStretch();
    content->addLayout(row);
    content->addWidget(separatorLine());
    setLayout(content);

    // Connected before initData fills the table, which is why addModelRow has to run with the
    // table's signals blocked.
    connect(m_available, &QTableWidget::itemChanged, this, &AddOffLineDevicesDialog::on_itemChanged);
    connect(m_available, &QTableWidget::cellChanged, this, &AddOffLineDevicesDialog::on_cellChanged);
    connect(m_available, &QTableWidget::cellDoubleClicked, this, &AddOffLineDevicesDialog::on_cellDoubleClicked);
    connect(m_addBtn, &QToolButton::clicked, this, &AddOffLineDevicesDialog::on_addDevice);
    connect(m_removeBtn, &QToolButton::clicked, this, &AddOffLineDevicesDialog::on_removeDevice);
    // Comes last, as it sets texts and sizes on the tables, captions and buttons made above.
    updateLanguage();
}

// Collects the models by identifier first, so a model listed twice gives one row, and leaves out
// model 4360 where isQemSupported says no. Without a capability collection the table simply stays
// empty.
void AddOffLineDevicesDialog::initData()
{
    const bool qem = CabinetLib::isQemSupported();
    QMap<int, QString> models;
    if (DeviceCapabilityCollection *collection = DeviceCapabilityCollection::getInstance()) {
        const QMap<int, DeviceCapability *> map = collection->getDeviceCapMap();
        for (const DeviceCapability *capability : map) {
            if (!capability || (capability->ModelID == 4360 && !qem))
                continue;
            models.insert(capability->ModelID, capability->Name);
        }
    }
    // Blocks the table's own signals, so that on_cellChanged does not judge cells still being set
    // up. The model's signals to the view are not affected, and the rows still appear.
    const QSignalBlocker blocker(m_available);
    // These models lead the list in this order. take removes each from the map, so the loop below
    // adds the remaining ones in ascending identifier order without repeating any.
    for (int model : {4355, 4353, 24833, 24839, 4356}) {
        if (models.contains(model))
            addModelRow(model, models.take(model));
    }
    for (auto it = models.cbegin(); it != models.cend(); ++it)
        addModelRow(it.key(), it.value());
}

// Appends one row with a cascade count of 1. The caller has to hold the table's signals, since
// setting the items would otherwise raise cellChanged.
void AddOffLineDevicesDialog::addModelRow(int model, const QString &name)
{
    const int row = m_available->rowCount();
    m_available->insertRow(row);
    QTableWidgetItem *type = centred(name);
    // Leaves the count as the one cell of the row a double click can edit.
    type->setFlags(type->flags() & ~Qt::ItemIsEditable);
    // The identifier travels with the type cell: on_addDevice copies it to the chosen row, and
    // getRowLineData reads it from there.
    type->setData(ModelRole, model);
    m_available->setItem(row, 0, type);
    m_available->setItem(row, 1, centred(QStringLiteral("1")));
}

// Turns three columns into four strings by putting the model identifier after the type. A row
// showing A3, a type with identifier 4353 and count 2 gives A3, the type's name, 4353, 2. A
// missing cell gives an empty string, and a missing type cell also gives identifier 0, so the
// positions hold either way.
QStringList AddOffLineDevicesDialog::getRowLineData(int row) const
{
    QStringList data;
    for (int column = 0; column < 3; ++column) {
        const QTableWidgetItem *item = m_selected->item(row, column);
        data << (item ? item->text() : QString());
        if (column == 1)
            data << QString::number(item ? item->data(ModelRole).toInt() : 0);
    }
    return data;
}

QList<QStringList> AddOffLineDevicesDialog::getRowLineDataList() const
{
    QList<QStringList> rows;
    for (int row = 0; row < m_selected->rowCount(); ++row)
        rows << getRowLineData(row);
    return rows;
}

void AddOffLineDevicesDialog::on_itemChanged(QTableWidgetItem *)
{
}

void AddOffLineDevicesDialog::on_cellDoubleClicked(int row, int column)
{
    if (const QTableWidgetItem *item = m_available->item(row, column))
        m_cellTextBeforeEdit = item->text();
}

QString AddOffLineDevicesDialog::countProblem(const QString &text) const
{
    // Needs digits with at least one that is not zero: "05" passes, while an empty text, "0", "-3"
    // and "2a" are refused.
    static const QRegularExpression digits(QStringLiteral("^[0-9]*[1-9][0-9]*$"));
    if (!digits.match(text).hasMatch())
        return tr("只能输入数字!");
    // Compared without converting, so that any number of digits is refused
    // like "21" once it is above the limit.
    QString value = text;
    while (value.startsWith(QLatin1Char('0')))
        value.remove(0, 1);
    // With leading zeros gone, the length check settles anything of three digits or more, and
    // toInt sees two at most. "020" becomes "20" and passes, "0021" becomes "21" and is refused,
    // and "100" is refused by its length.
    if (value.size() > 2 || value.toInt() > MaxCascade)
        return tr("设备级联个数不能超过20!");
    return QString();
}

void AddOffLineDevicesDialog::information(const QString &text)
{
    // Every box of this dialog is a refusal.
    CustomMegBox::waringMessageBox(this, tr("提示"), text, tr("确定"));
}

// Runs after an edit is committed and looks at the count column alone. An acceptable text stays as
// typed, leading zeros included.
void AddOffLineDevicesDialog::on_cellChanged(int row, int column)
{
    if (column != 1)
        return;
    QTableWidgetItem *item = m_available->item(row, column);
    if (!item)
        return;
    const QString problem = countProblem(item->text());
    if (problem.isEmpty())
        return;
    // setText below changes the cell again; without the block that would call this slot a second
    // time from within itself.
    const QSignalBlocker blocker(m_available);
    information(problem);
    item->setText(m_cellTextBeforeEdit);
}

// Copies the selected rows and leaves them in the left table, so the same model can be added again
// with another count.
void AddOffLineDevicesDialog::on_addDevice()
{
    QList<int> rows;
    const QList<QTableWidgetItem *> cells = m_available->selectedItems();
    for (const QTableWidgetItem *cell : cells) {
        if (!rows.contains(cell->row()))
            rows << cell->row();
    }
    if (rows.isEmpty()) {
        information(tr("请先在可选设备列表中选择要添加的设备。"));
        return;
    }
    for (int source : qAsConst(rows)) {
        const QTableWidgetItem *type = m_available->item(source, 0);
        const QTableWidgetItem *count = m_available->item(source, 1);
        if (!type || !count)
            continue;
        const int row = m_selected->rowCount();
        m_selected->insertRow(row);
        // Raised once per row added and not lowered on removal, so adding after removing A2 does
        // not hand out A2 again. From 4, two rows become A5 and A6.
        ++m_comNameIndex;
        m_selected->setItem(row, 0, centred(QStringLiteral("A") + QString::number(m_comNameIndex)));
        auto *name = new QTableWidgetItem(type->text());
        name->setData(ModelRole, type->data(ModelRole));
        m_selected->setItem(row, 1, name);
        m_selected->setItem(row, 2, centred(count->text()));
    }
}

void AddOffLineDevicesDialog::on_removeDevice()
{
    QList<int> rows;
    const QList<QTableWidgetItem *> cells = m_selected->selectedItems();
    for (const QTableWidgetItem *cell : cells) {
        if (!rows.contains(cell->row()))
            rows << cell->row();
    }
    if (rows.isEmpty()) {
        information(tr("请先在已选设备列表中选择要移除的设备。"));
        return;
    }
    // From the bottom up, because removing a row moves those below it: with rows 1 and 3 chosen,
    // removing 1 first would turn row 3 into row 2 and the wrong one would go next.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : qAsConst(rows))
        m_selected->removeRow(row);
}

// Adds the cascade counts of the chosen rows to the devices already there and keeps the dialog
// open when the sum passes MaxDevices. With 190 present, counts of 5 and 5 make 200 and are
// accepted; 5 and 6 make 201 and are refused.
void AddOffLineDevicesDialog::accept()
{
    qint64 total = m_curDevicesCount;
    const QList<QStringList> rows = getRowLineDataList();
    // Index 3 is the cascade count in the order getRowLineData gives; an empty text counts as 0.
    for (const QStringList &row : rows)
        total += row.value(3).toLongLong();
    if (total > MaxDevices) {
        information(tr("设备数目不能超过200个！"));
        return;
    }
    OrvantaSpace::BareDialog::accept();
}

// Splits the label at spaces and measures its widest word, as the header can wrap between words
// but must not cut one. A column without a header item gives 0, and the caller's least width then
// decides.
int AddOffLineDevicesDialog::headerWidthFor(QTableWidget *table, int column)
{
    QHeaderView *header = table->horizontalHeader();
    const QTableWidgetItem *item = table->horizontalHeaderItem(column);
    if (!item)
        return 0;
    // Polished first, so that the font measured is the one the style sheet sets.
    header->ensurePolished();
    const QFontMetrics metrics(header->font());
    int widest = 0;
    for (const QString &word : item->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = qMax(widest, metrics.horizontalAdvance(word));
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return widest + margin + 8;
}

// Sizes the other columns before the type column, because the type column gets what they leave,
// and then sets the height from the final widths. It has to run again whenever the header labels
// change.
void AddOffLineDevicesDialog::fitHeaders(QTableWidget *table, int typeColumn, int least)
{
    QHeaderView *header = table->horizontalHeader();
    header->setTextElideMode(Qt::ElideNone);
    int others = 0;
    for (int column = 0; column < table->columnCount(); ++column) {
        if (QTableWidgetItem *item = table->horizontalHeaderItem(column))
            item->setTextAlignment(int(Qt::AlignCenter | Qt::TextWordWrap));
        if (column == typeColumn)
            continue;
        const int width = qMax(least, headerWidthFor(table, column));
        table->setColumnWidth(column, width);
        others += width;
    }
    // For the left table, 254 px wide with one other column at its least of 102, this leaves 152;
    // for the right one, 282 less twice 80 leaves 122. The floor of 60 keeps the type column from
    // vanishing beside long headers.
    table->setColumnWidth(typeColumn, qMax(60, table->width() - others));
    // Two lines where the font needs more than the header's 40 px for them.
    const QFontMetrics metrics(header->font());
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int height = 40;
    for (int column = 0; column < table->columnCount(); ++column) {
        if (const QTableWidgetItem *item = table->horizontalHeaderItem(column)) {
            // The rectangle is 1000 px high, so that just the column's width makes the text wrap.
            // A wrapped text 40 px high asks for 46 and raises the header, while one of 20 asks
            // for 26 and leaves it at 40.
            const QRect needed = metrics.boundingRect(QRect(0, 0, table->columnWidth(column) - margin, 1000),
                                                      item->textAlignment(), item->text());
            height = qMax(height, needed.height() + 6);
        }
    }
    header->setFixedHeight(height);
}

// Sets every text of the dialog again and then the sizes that depend on it. The header labels go
// in before fitHeaders, which measures them.
void AddOffLineDevicesDialog::updateLanguage()
{
    setWindowTitle(tr("添加设备"));
    titleBar()->titleButton(OrvantaSpace::TitleBar::CloseButton)->setToolTip(tr("关闭"));
    m_available->setHorizontalHeaderLabels({tr("类型"), tr("级联个数")});
    m_selected->setHorizontalHeaderLabels({tr("通信口"), tr("类型"), tr("级联个数")});
    // The tables keep their widths; the type column gives the others what
    // their headers need, over two lines where one is not enough.
    fitHeaders(m_available, 0, 102);
    fitHeaders(m_selected, 1, 80);
    m_availableCaption->setText(tr("可选设备"));
    m_selectedCaption->setText(tr("已选设备"));
    m_availableCaption->setFixedWidth(Controls::textWidthFor(m_availableCaption, m_availableCaption->text(), 100));
    for (ToolButtonCombine *button : {m_addBtn, m_removeBtn}) {
        const QString text = button == m_addBtn ? tr("添加") : tr("移除");
        // Back to the base width first, so that a button widened for one language can become
        // narrow again in the next.
        button->setFixedSize(72, 30);
        QLabel *label = button == m_addBtn ? button->getLeftTextLabel() : button->getRightTextLabel();
        if (label) {
            // What the button needs beside its text, such as the arrow. An overhead of 30 and a
            // text of 50 need 80, so the button grows from 72 to 80.
            const int overhead = button->width() - label->width();
            const int needed = overhead + Controls::textWidthFor(label, text);
            if (needed > 72)
                button->setFixedSize(needed, 30);
        }
        button->setText(text);
    }
    okButton()->setText(tr("确定"));
    cancelButton()->setText(tr("取消"));
}
