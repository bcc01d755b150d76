/*
 * Lets the user choose a colorimeter and type brightness, Cx and Cy for red, green and blue, and
 * keeps these as entries of the selected batch in BatchModelManager. A new choice writes precision
 * and operation type to the model, clears the measured entries of all batches and refills the
 * table. An edited cell is checked, rounded and judged, and then its row is stored or the colour's
 * entry dropped. Table row, GMPColor and LEDColorType share the numbers 0 to 2. Code that writes
 * cells blocks the table's signals, and m_isItemChangeBlocked lets one user edit through at a
 * time.
 */
#include "multibatchoriginalvaluewidget.h"
#include "installpaths.h"

#include "controlsutil.h"

#include "chromapointlocator.h"
#include "colorimeter.h"
#include "elidingcontrols.h"
#include "multibatchdata.h"
#include "multibatchviewsupport.h"
#include "serializer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The colorimeter file is a short list; anything larger is not one.
constexpr qint64 MaxColorimeterFileSize = 1024 * 1024;
// Limits the colorimeters taken from each file and the length of the merged list.
constexpr int MaxColorimeters = 64;

// One value for the whole process, made on first use. While it is empty, colorimeterConfigPath
// falls back to the installed data folder.
QString &programFolderOverride()
{
    static QString folder;
    return folder;
}

const QColor EnabledText(230, 230, 230);
const QColor DisabledText(112, 112, 112);
// Marks a row whose point lies outside the zone of its colour, or whose coordinates are not both
// typed yet.
const QColor InvalidText(255, 0, 0);
} // namespace

MultiBatchOriginalValueWidget::MultiBatchOriginalValueWidget(QWidget *parent) : QFrame(parent)
{
    // Set before anything is built, so cells changed during construction are not taken for the
    // user's input.
    m_isItemChangeBlocked = true;
    buildUI();
    // Needs the finished controls, because filling the combo box already runs
    // slot_currentIndexChanged.
    setDefalutColorimeter();
    setObjectName(QStringLiteral("MultiBatchOriginalValueWidget"));
    m_panelStyleSheet =
        MultiBatchViews::styleSheetText(QStringLiteral(":/multibatchresource/style/multibatchview.css"));
    setStyleSheet(m_panelStyleSheet);
}

MultiBatchOriginalValueWidget::~MultiBatchOriginalValueWidget()
{
    // Made without a parent, so no QObject tree frees it.
    delete m_defaultSetting;
}

namespace {

// The usable colorimeters of one file, read into `root`, which owns them; a
// missing or oversized file gives none.
QList<Colorimeter *> readColorimeters(const QString &path, OriginalValueDefalutSetting *root)
{
    QList<Colorimeter *> read;
    const QFileInfo info(path);
    // Checked before parsing, so an oversized file is never loaded.
    if (!info.isFile() || info.size() > MaxColorimeterFileSize)
        return read;
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("OriginalValueDefalutSetting"), [] { return new OriginalValueDefalutSetting; });
    factory.insert(QStringLiteral("Colorimeter"), [] { return new Colorimeter; });
    SerializeToXML serializer;
    serializer.loadXml(root, path, factory);
    // Only children of the right class and object name count. What is skipped stays with `root`
    // and goes with it.
    for (QObject *child : root->children()) {
        auto *colorimeter = qobject_cast<Colorimeter *>(child);
        if (!colorimeter || child->objectName() != QLatin1String("Colorimeter"))
            continue;
        // A precision that is no number cannot be taken over.
        if (!std::isfinite(colorimeter->getValue()))
            continue;
        read << colorimeter;
        if (read.size() == MaxColorimeters)
            break;
    }
    return read;
}

} // namespace

// Acts on lists read from now on. A panel reads its list while it is constructed, so the folder
// has to be set before that.
void MultiBatchOriginalValueWidget::setProgramFolder(const QString &folder)
{
    programFolderOverride() = folder;
}

QString MultiBatchOriginalValueWidget::colorimeterConfigPath()
{
    const QString folder =
        programFolderOverride().isEmpty() ? InstallPaths::dataFolder() : programFolderOverride();
    return folder + QStringLiteral("/colorimeterConfig/ColorimeterConfig.xml");
}

QString MultiBatchOriginalValueWidget::userColorimeterConfigPath()
{
    return InstallPaths::userDataPath(QStringLiteral("colorimeterConfig/ColorimeterConfig.xml"));
}

// Rows are 0 red, 1 green and 2 blue, as in the table; any other number gives null.
QPushButton *MultiBatchOriginalValueWidget::primaryButton(int row) const
{
    switch (row) {
    case 0: return m_redPrimaryBtn;
    case 1: return m_greenPrimaryBtn;
    case 2: return m_bluePrimaryBtn;
    default: return nullptr;
    }
}

void MultiBatchOriginalValueWidget::buildUI()
{
    m_panelMainFrame = new QFrame(this);
    m_panelMainFrame->setFrameShape(QFrame::NoFrame);
    m_panelLeftFrame = buildMainLeftWidgetUI();
    m_panelRightFrame = buildMainRightWidgetUI();
    auto *mainLayout = new QHBoxLayout(m_panelMainFrame);
    mainLayout->setSpacing(78);
    mainLayout->setContentsMargins(32, 0, 32, 6);
    mainLayout->addWidget(m_panelLeftFrame);
    mainLayout->addWidget(m_panelRightFrame);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panelMainFrame);
    layout->addStretch();
}

// m_panelMainFrame must exist already, as it is the parent. The signals of the table are connected
// at the end, after all cells are in place.
QFrame *MultiBatchOriginalValueWidget::buildMainLeftWidgetUI()
{
    auto *frame = new QFrame(m_panelMainFrame);
    frame->setFrameShape(QFrame::NoFrame);
    m_panelTitleLabel = new QLabel(tr("原始值设置"), frame);
    m_panelTitleLabel->setFixedHeight(Controls::lineHeight(m_panelTitleLabel, 20));
    m_colorimeterLabel = new LabelEx(frame);
    m_colorimeterLabel->setFixedSize(120, Controls::lineHeight(m_colorimeterLabel, 20));
    m_colorimeterLabel->setText(tr("选择色度计"));
    m_colorimeterLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_colorimeterComboBox = new QComboBox(frame);
    m_colorimeterComboBox->setFixedSize(120, 30);
    // The combo box does not own its style: the panel frees it after the box.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("windows"))) {
        style->setParent(this);
        m_colorimeterComboBox->setStyle(style);
    }
    m_colorimeterComboBox->setObjectName(QStringLiteral("ComBoxInMac"));
    m_colorimeterComboBox->setView(new QListView(m_colorimeterComboBox));
    // The box is still empty here, so nothing is signalled before the spin box and the table,
    // which the slot uses, have been made.
    connect(m_colorimeterComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MultiBatchOriginalValueWidget::slot_currentIndexChanged);
    m_precisionLabel = new LabelEx(frame);
    m_precisionLabel->setFixedSize(150, Controls::lineHeight(m_precisionLabel, 20));
    m_precisionLabel->setText(tr("色度测量精度"));
    m_precisionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_precisionSpinBox = new QDoubleSpinBox(frame);
    m_precisionSpinBox->setFixedSize(70, 20);
    m_precisionSpinBox->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Comes before the value: with the default of two decimals, 0.004 would be rounded to 0.00.
    m_precisionSpinBox->setDecimals(4);
    m_precisionSpinBox->setSingleStep(0.0001);
    m_precisionSpinBox->setRange(0, 1);
    m_precisionSpinBox->setValue(0.004);
    // Connected after the starting value is set, so building the panel does not write 0.004 into
    // the model through this slot.
    connect(m_precisionSpinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &MultiBatchOriginalValueWidget::slot_valueChangedSpinBox);
    auto *rowLayout = new QHBoxLayout;
    rowLayout->setSpacing(16);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(m_colorimeterLabel);
    rowLayout->addWidget(m_colorimeterComboBox);
    rowLayout->addWidget(m_precisionLabel);
    rowLayout->addWidget(m_precisionSpinBox);
    rowLayout->addStretch();

    m_measuredValueTable = new QTableWidget(3, 4, frame);
    QTableWidget *table = m_measuredValueTable;
    table->setProperty("class", QStringLiteral("ColorimeterTableWidget"));
    table->setHorizontalHeaderLabels({tr("LED"), tr("亮度"), QStringLiteral("Cx"), QStringLiteral("Cy")});
    table->setFrameShape(QFrame::NoFrame);
    // Editing starts with a double click only, and that same click opens the gate in
    // slot_tableWidgetItemDoubleClicked.
    table->setEditTriggers(QAbstractItemView::DoubleClicked);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setContextMenuPolicy(Qt::NoContextMenu);
    table->setFocusPolicy(Qt::NoFocus);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView *header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    // The brightness column as wide as its header and values need; the
    // others share the rest, the last one too (stretched on its own it
    // would keep a least width and reach past the view).
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setFocusPolicy(Qt::NoFocus);
    header->setHighlightSections(false);
    header->setEnabled(false);
    header->setMinimumHeight(40);
    table->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->verticalHeader()->setMinimumWidth(132);
    table->verticalHeader()->hide();
    // The header at its least height of 40 and three rows of 40 make 160, which fits in 162. Both
    // scroll bars are off, so a further or taller row would be cut off.
    table->setFixedHeight(162);
    for (int row = 0; row < 3; ++row)
        table->setRowHeight(row, 40);

    const QStringList classes{QStringLiteral("TableWidgetRedBtn"), QStringLiteral("TableWidgetGreenBtn"),
                              QStringLiteral("TableWidgetBlueBtn")};
    const QStringList names{tr("红"), tr("绿"), tr("蓝")};
    // Pointers to the members, so that one loop can build the three rows and still fill the named
    // buttons and labels.
    QPushButton **buttons[3] = {&m_redPrimaryBtn, &m_greenPrimaryBtn, &m_bluePrimaryBtn};
    QLabel **labels[3] = {&m_redPrimaryLabel, &m_greenPrimaryLabel, &m_bluePrimaryLabel};
    for (int row = 0; row < 3; ++row) {
        auto *cell = new QFrame(table);
        auto *button = new QPushButton(cell);
        button->setFixedSize(22, 18);
        button->setProperty("class", classes.at(row));
        button->setObjectName(classes.at(row));
        auto *label = new QLabel(names.at(row), cell);
        // As wide as the colour's name in the language shown.
        label->setFixedWidth(Controls::textWidthFor(label, names.at(row), 50));
        label->setProperty("class", QStringLiteral("TableWidgetLabel"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto *inner = new QHBoxLayout;
        inner->setSpacing(5);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->addStretch();
        inner->addWidget(button);
        inner->addWidget(label);
        inner->addStretch();
        auto *outer = new QVBoxLayout(cell);
        outer->setSpacing(0);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addStretch();
        outer->addLayout(inner);
        outer->addStretch();
        // Column 0 holds a widget and no item, which is why the loops over values start at column
        // 1.
        table->setCellWidget(row, 0, cell);
        *buttons[row] = button;
        *labels[row] = label;
        // Every value cell gets an item, even if empty. updateTabValue and
        // slot_tableWidgetItemChanged use these items without a null check.
        for (int column = 1; column < 4; ++column)
            table->setItem(row, column, new QTableWidgetItem(QString()));
    }
    setTableContentCenter(table);

    auto *inner = new QVBoxLayout;
    inner->setSpacing(16);
    inner->setContentsMargins(8, 0, 0, 0);
    inner->addLayout(rowLayout);
    inner->addWidget(table);
    inner->addStretch();
    auto *outer = new QVBoxLayout(frame);
    outer->setSpacing(16);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_panelTitleLabel);
    outer->addLayout(inner);
    outer->addStretch();

    connect(m_redPrimaryBtn, &QPushButton::clicked, this, &MultiBatchOriginalValueWidget::slot_redBtnClicked);
    connect(m_greenPrimaryBtn, &QPushButton::clicked, this, &MultiBatchOriginalValueWidget::slot_greenBtnClicked);
    connect(m_bluePrimaryBtn, &QPushButton::clicked, this, &MultiBatchOriginalValueWidget::slot_blueBtnClicked);
    connect(table, &QTableWidget::itemChanged, this, &MultiBatchOriginalValueWidget::slot_tableWidgetItemChanged);
    connect(table, &QTableWidget::itemDoubleClicked, this,
            &MultiBatchOriginalValueWidget::slot_tableWidgetItemDoubleClicked);
    connect(table, &QTableWidget::currentItemChanged, this,
            &MultiBatchOriginalValueWidget::slot_tableWidgetCurrentItemChanged);
    return frame;
}

// Builds the colour legend. Class and text belong together by index: the first three describe the
// current batch, the last three the other batches. In a row, margin 8, swatch 20, spacing 16 and
// text 240 make 284 of the frame's 288 pixels.
QFrame *MultiBatchOriginalValueWidget::buildMainRightWidgetUI()
{
    auto *frame = new QFrame(m_panelMainFrame);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFixedWidth(288);
    m_colorRemarkLabel = new LabelEx(frame);
    m_colorRemarkLabel->setFixedWidth(240);
    m_colorRemarkLabel->setText(tr("颜色说明"));
    auto *layout = new QVBoxLayout(frame);
    // Its six rows in the area's height at the window's opening size.
    layout->setSpacing(10);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_colorRemarkLabel);
    const QStringList classes{QStringLiteral("FstColorLabel"),   QStringLiteral("SecColorLabel"),
                              QStringLiteral("ThirColorLabel"),  QStringLiteral("FourColorLabel"),
                              QStringLiteral("FifthColorLabel"), QStringLiteral("SixColorLabel")};
    const QStringList texts{tr("当前批次样本区域"), tr("当前批次应用区域"),
                            tr("当前批次已调整区域"), tr("其他批次样本区域"),
                            tr("其他批次应用区域"), tr("其他批次已调整区域")};
    for (int i = 0; i < 6; ++i) {
        auto *swatch = new QLabel(frame);
        swatch->setFixedSize(20, 16);
        swatch->setProperty("class", classes.at(i));
        auto *text = new LabelEx(frame);
        text->setFixedSize(240, Controls::lineHeight(text, 20));
        text->setText(texts.at(i));
        auto *row = new QHBoxLayout;
        row->setSpacing(16);
        row->setContentsMargins(8, 0, 0, 0);
        row->addWidget(swatch);
        row->addWidget(text);
        row->addStretch();
        layout->addLayout(row);
        m_areaColorSwatches << swatch;
        m_areaColorTexts << text;
    }
    layout->addStretch();
    return frame;
}

// Fills the combo box with "no colorimeter", the names read from the files, and "other
// colorimeter", in that order. The slot recognises the choice by its text, so the first and last
// entries must be spelled as in the comparisons elsewhere.
void MultiBatchOriginalValueWidget::setDefalutColorimeter()
{
    m_defaultSetting = new OriginalValueDefalutSetting;
    deserializeColorimeter(m_defaultSetting);
    m_colorimeterList = m_defaultSetting->lsColorimeter();
    // The first entry added to an empty combo box becomes current and signals it.
    // slot_currentIndexChanged therefore runs here: it sets the model to OpreType_Manual and gives
    // each batch its default colours. m_colorimeterList has to be filled before this, as the slot
    // searches it.
    m_colorimeterComboBox->addItem(tr("无色度计"));
    for (const Colorimeter *colorimeter : qAsConst(m_colorimeterList))
        m_colorimeterComboBox->addItem(colorimeter->getName());
    m_colorimeterComboBox->addItem(tr("其他色度计"));
    m_colorimeterComboBox->setCurrentText(tr("无色度计"));
    // Its names whole in the language shown.
    m_colorimeterComboBox->setFixedWidth(Controls::comboWidthFor(m_colorimeterComboBox, 120));
    updateDefalutColorimeterUI();
}

// Merges by name. Shipped A and B with the user's own B and C give A, the own B, and C. If the
// user's file has a name twice, the later one wins. A full list still allows replacing but takes
// no new names.
void MultiBatchOriginalValueWidget::deserializeColorimeter(OriginalValueDefalutSetting *setting)
{
    if (!setting)
        return;
    // The shipped list, then the user's own file: a colorimeter of the same
    // name takes the shipped one's place, any other follows.
    OriginalValueDefalutSetting shipped, own;
    QList<Colorimeter *> read = readColorimeters(colorimeterConfigPath(), &shipped);
    for (Colorimeter *added : readColorimeters(userColorimeterConfigPath(), &own)) {
        const auto same = std::find_if(read.begin(), read.end(), [added](const Colorimeter *c) {
            return c->getName() == added->getName();
        });
        if (same != read.end())
            *same = added;
        else if (read.size() < MaxColorimeters)
            read << added;
    }
    // The pointers belong to the two local roots, so they are handed over while those still exist.
    setting->setLsColorimeter(read);
}

// Picks the precision by the entry's text: a listed colorimeter brings its own, "other
// colorimeter" gives 0.004, and "no colorimeter" leaves the precision alone. Every entry except
// the last of these sets OpreType_Colorimeter. Changing the entry clears the measured values of
// all batches, not just the selected one.
void MultiBatchOriginalValueWidget::slot_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    BatchModelManager *model = BatchModelManager::instance();
    const QString text = m_colorimeterComboBox->currentText();
    for (const Colorimeter *colorimeter : qAsConst(m_colorimeterList)) {
        if (colorimeter->getName() == text) {
            // Written directly as well, because the spin box signals nothing when it already shows
            // this value.
            model->setColorMiterPrecision(colorimeter->getValue());
            // The spin box rounds to four decimals and keeps to 0 to 1. If its value changes,
            // slot_valueChangedSpinBox stores the result: 0.00456 ends up in the model as 0.0046.
            m_precisionSpinBox->setValue(colorimeter->getValue());
            break;
        }
    }
    if (text == tr("其他色度计")) {
        model->setColorMiterPrecision(0.004);
        m_precisionSpinBox->setValue(model->getColorMiterPrecision());
    }
    const BatchAdjust_OpreType type = text == tr("无色度计") ? OpreType_Manual : OpreType_Colorimeter;
    model->setOpreType(type);
    // Must come before updateTabValue, or the table would show the values that are about to be
    // deleted.
    changeGunColor(type);
    updateTabValue();
    updateDefalutColorimeterUI();
}

// Runs for values set by code as well as for those typed by the user.
void MultiBatchOriginalValueWidget::slot_valueChangedSpinBox(double value)
{
    BatchModelManager::instance()->setColorMiterPrecision(value);
}

// Enabling sets exactly these two flags and puts the normal text colour back, also on a cell
// marked InvalidText. A null item is ignored.
void MultiBatchOriginalValueWidget::setTableWidgetItemEnable(bool enable, QTableWidgetItem *item)
{
    if (!item)
        return;
    // Changing colour or flags counts as a change of the item and would come back through
    // slot_tableWidgetItemChanged. The model inside the table still signals, so the view is
    // repainted.
    const QSignalBlocker blocker(m_measuredValueTable);
    if (enable) {
        item->setForeground(EnabledText);
        item->setFlags(Qt::ItemIsEditable | Qt::ItemIsEnabled);
    } else {
        item->setForeground(DisabledText);
        item->setFlags(item->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsEnabled));
    }
}

void MultiBatchOriginalValueWidget::setValueItemsEnabled(bool enable)
{
    for (int row = 0; row < 3; ++row)
        for (int column = 1; column < 4; ++column)
            setTableWidgetItemEnable(enable, m_measuredValueTable->item(row, column));
}

// Without a colorimeter nothing is measured, so the precision controls are hidden and the cells
// locked; the table still shows the batch's default colours.
void MultiBatchOriginalValueWidget::updateDefalutColorimeterUI()
{
    const bool none = m_colorimeterComboBox->currentText() == tr("无色度计");
    m_precisionLabel->setVisible(!none);
    m_precisionSpinBox->setVisible(!none);
    m_measuredValueTable->setEnabled(!none);
    setValueItemsEnabled(!none);
}

void MultiBatchOriginalValueWidget::setOriginalWidgetDisabeld(bool disabled)
{
    m_colorimeterLabel->setDisabled(disabled);
    m_colorimeterComboBox->setDisabled(disabled);
    m_precisionLabel->setDisabled(disabled);
    m_precisionSpinBox->setDisabled(disabled);
    // Unlocking does not simply enable the table: whether it can be edited depends on the entry
    // chosen in the combo box.
    if (!disabled) {
        updateDefalutColorimeterUI();
    } else {
        m_measuredValueTable->setEnabled(false);
        setValueItemsEnabled(false);
    }
}

// For a session opened from a file the choice of colorimeter disappears and the stored values can
// only be read. Any other operation type leaves the panel unchanged.
void MultiBatchOriginalValueWidget::updateUIUsedFile()
{
    if (BatchModelManager::instance()->getOpreType() != OpreType_FromFile)
        return;
    m_colorimeterLabel->hide();
    m_colorimeterComboBox->hide();
    m_precisionLabel->hide();
    m_precisionSpinBox->hide();
    updateTabValue();
    m_measuredValueTable->setEnabled(false);
    setValueItemsEnabled(false);
}

// With `reset` the values of all batches are dropped first, and under OpreType_Manual the default
// colours are made again. Without it the table is only read anew from the selected batch.
void MultiBatchOriginalValueWidget::updateTableWidgetItemValue(bool reset)
{
    if (reset)
        changeGunColor(BatchModelManager::instance()->getOpreType());
    updateTabValue();
}

void MultiBatchOriginalValueWidget::updateUIUsedImportFile()
{
    BatchModelManager *model = BatchModelManager::instance();
    // The imported measured values are the user's work: showing their
    // colorimeter again must not empty them.
    QMap<QString, QList<GunMeasurementPrecision *>> measured;
    for (const QString &key : model->getBatchKeys()) {
        const SingleBatchData *batch = model->getSingleBatchDataToStr(key);
        if (!batch)
            continue;
        QList<GunMeasurementPrecision *> copies;
        for (const GunMeasurementPrecision *entry : batch->getBatchGunCfg()) {
            if (!entry)
                continue;
            // A copy of each entry, not just the pointer, because deleteBatchGunCfg is about to
            // run on the batch that holds the originals.
            auto *copy = new GunMeasurementPrecision;
            *copy = *entry;
            copies << copy;
        }
        measured.insert(key, copies);
    }
    QString entry;
    switch (model->getOpreType()) {
    case OpreType_Colorimeter: entry = tr("其他色度计"); break;
    case OpreType_CS100A: entry = QStringLiteral("CS100A"); break;
    case OpreType_CS2000: entry = QStringLiteral("CS2000"); break;
    default: entry = tr("无色度计"); break;
    }
    // If this changes the entry, slot_currentIndexChanged runs at once, sets the operation type
    // anew and clears the entries of all batches. If the entry is current already, no slot runs,
    // and the changeGunColor call below does the clearing.
    m_colorimeterComboBox->setCurrentText(entry);
    m_precisionSpinBox->setValue(model->getColorMiterPrecision());
    changeGunColor(model->getOpreType());
    for (auto it = measured.begin(); it != measured.end(); ++it) {
        // Looked up again by key. The batch's present entries are deleted before the list is
        // overwritten, since the assignment alone would lose them.
        SingleBatchData *batch = model->getSingleBatchDataToStr(it.key());
        if (batch && model->getOpreType() != OpreType_Manual) {
            batch->deleteBatchGunCfg();
            // From here on the copies belong to the batch. Those that find no place are deleted in
            // the other branch, so each copy ends up in exactly one of the two.
            batch->getBatchGunCfg() = it.value();
        } else {
            qDeleteAll(it.value()); // without a colorimeter the defaults stand
        }
    }
    // Waits until the entries are back, because the table is filled from the batch.
    updateTabValue();
    updateDefalutColorimeterUI();
}

void MultiBatchOriginalValueWidget::updateScreenPreviewerWidget()
{
    emit signal_rectListShow();
}

// Works on every batch of the model. Under OpreType_Manual each one ends with the default colours;
// under any other type it ends without entries, which updateTabValue shows as blank cells to be
// filled in.
void MultiBatchOriginalValueWidget::changeGunColor(BatchAdjust_OpreType type)
{
    BatchModelManager *model = BatchModelManager::instance();
    for (const QString &key : model->getBatchKeys()) {
        SingleBatchData *batch = model->getSingleBatchDataToStr(key);
        if (!batch)
            continue;
        batch->deleteBatchGunCfg();
        if (type == OpreType_Manual)
            batch->createDefaultGunColor();
    }
}

// Shows the entries of the selected batch. If the selection matches no key of the model, the table
// stays as it is.
void MultiBatchOriginalValueWidget::updateTabValue()
{
    BatchModelManager *model = BatchModelManager::instance();
    const QString selected = model->getSelectedBatch().toString();
    SingleBatchData *batch = nullptr;
    for (const QString &key : model->getBatchKeys())
        if (key == selected) {
            batch = model->getSingleBatchDataToStr(key);
            break;
        }
    if (!batch)
        return;
    // setText would otherwise signal each cell as edited, and with the gate open the shown values
    // would be written back to the batch.
    const QSignalBlocker blocker(m_measuredValueTable);
    if (batch->BatchGunCfg.isEmpty()) {
        for (int row = 0; row < 3; ++row)
            for (int column = 1; column < 4; ++column)
                if (QTableWidgetItem *item = m_measuredValueTable->item(row, column))
                    item->setText(QString());
    } else {
        for (const GunMeasurementPrecision *entry : qAsConst(batch->BatchGunCfg)) {
            // The colour serves as the row number, and the table has rows 0 to 2 only.
            if (!entry || entry->GMPColor < 0 || entry->GMPColor > 2)
                continue;
            const int row = entry->GMPColor;
            // Rounded for display only: a Cx of 0.31271 appears as 0.313 while the entry keeps its
            // value.
            m_measuredValueTable->item(row, 1)->setText(QString::number(double(entry->Lum), 'f', 3));
            m_measuredValueTable->item(row, 2)->setText(QString::number(double(entry->Cx), 'f', 3));
            m_measuredValueTable->item(row, 3)->setText(QString::number(double(entry->Cy), 'f', 3));
        }
    }
    setTableContentCenter(m_measuredValueTable);
}

void MultiBatchOriginalValueWidget::setTableContentCenter(QTableWidget *table)
{
    // Setting the alignment also counts as a change of the item.
    const QSignalBlocker blocker(table);
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 1; column < table->columnCount(); ++column)
            if (QTableWidgetItem *item = table->item(row, column))
                item->setTextAlignment(Qt::AlignCenter);
}

// The table sends this signal before it opens the editor, so the gate is open when the typed text
// arrives.
void MultiBatchOriginalValueWidget::slot_tableWidgetItemDoubleClicked(QTableWidgetItem *pItem)
{
    Q_UNUSED(pItem)
    m_isItemChangeBlocked = false;
}

// Opens the gate too when the current cell moves without a double click.
void MultiBatchOriginalValueWidget::slot_tableWidgetCurrentItemChanged(QTableWidgetItem *pCurItem,
                                                                       QTableWidgetItem *pPreItem)
{
    Q_UNUSED(pCurItem)
    Q_UNUSED(pPreItem)
    m_isItemChangeBlocked = false;
}

// Handles one finished edit. Text of 0.64 and 0.33 gives a sum of 0.97, so with a brightness
// present the row is stored. With 0.7 and 0.4 the sum is 1.1, and the colour's entry is removed
// from the batch.
void MultiBatchOriginalValueWidget::slot_tableWidgetItemChanged(QTableWidgetItem *pItem)
{
    if (m_isItemChangeBlocked)
        return;
    // Closes the gate again, so each opening lets one change through and later changes made by
    // code are ignored.
    m_isItemChangeBlocked = true;
    if (!pItem)
        return;
    // Comes before the cells are read, as it may round the text or empty it.
    tableItemValueStateSetting(pItem);
    const int row = pItem->row();
    if (row < 0 || row > 2)
        return;
    // The entry is built from the text of all three cells, so it holds the numbers as shown, with
    // three decimals.
    const QString b = m_measuredValueTable->item(row, 1)->text();
    const QString x = m_measuredValueTable->item(row, 2)->text();
    const QString y = m_measuredValueTable->item(row, 3)->text();
    // Only a point of the chromaticity diagram is kept (x + y at most 1, in
    // single precision as the entry holds them): a session holding another
    // would not open again. The cells keep what was typed, marked outside the
    // colour's zone, until the other coordinate is typed too.
    if (!b.isEmpty() && !x.isEmpty() && !y.isEmpty()
        && float(x.toDouble()) + float(y.toDouble()) <= 1.0f) {
        addGunColorValue(b.toDouble(), x.toDouble(), y.toDouble(), baseCommon::LEDColorType(row));
        return;
    }
    // A refused text emptied its cell, or the point lies off the diagram:
    // the colour's earlier value, no longer shown, must not be used either.
    BatchModelManager *model = BatchModelManager::instance();
    if (SingleBatchData *batch = model->getSingleBatchData(model->getSelectedBatch())) {
        // A reference to the batch's own list, so taking an entry out here removes it from the
        // batch.
        QList<GunMeasurementPrecision *> &entries = batch->getBatchGunCfg();
        // Runs from the end because takeAt moves the later entries down; going forward, the entry
        // after a removed one would be skipped.
        for (int i = entries.size() - 1; i >= 0; --i) {
            if (entries.at(i) && entries.at(i)->GMPColor == row)
                delete entries.takeAt(i);
        }
    }
}

// Refused text empties the cell and leaves the row's colours alone. Accepted text is first
// rounded, so 0.3127 becomes 0.313, and the rounded number is the one judged. All three cells take
// the same colour, since they describe one measured point.
void MultiBatchOriginalValueWidget::tableItemValueStateSetting(QTableWidgetItem *item)
{
    const QSignalBlocker blocker(m_measuredValueTable);
    if (!checkData(item)) {
        if (item)
            item->setText(QString());
        return;
    }
    item->setText(QString::number(item->text().toDouble(), 'f', 3));
    const int row = item->row();
    const QColor colour = judgeItemValueIsValid(row) ? EnabledText : InvalidText;
    for (int column = 1; column < 4; ++column)
        if (QTableWidgetItem *cell = m_measuredValueTable->item(row, column))
            cell->setForeground(colour);
}

bool MultiBatchOriginalValueWidget::checkData(QTableWidgetItem *item) const
{
    if (!item || item->text().isEmpty())
        return false;
    static const QRegularExpression number(QStringLiteral("^[0-9]+([.]{1}[0-9]+){0,1}$"));
    // The entry keeps single precision: a longer number would be stored as
    // infinity and reach the exported file and the computation so.
    if (!number.match(item->text()).hasMatch() || item->text().toDouble() > double(std::numeric_limits<float>::max()))
        return false;
    // A chromaticity x or y is at most 1.
    return (item->column() != 2 && item->column() != 3) || float(item->text().toDouble()) <= 1.0f;
}

// An empty cell reads as 0 and fails the lower limit, so a row with one coordinate still missing
// counts as invalid. Otherwise the zone found for the point must have the same number as the row.
bool MultiBatchOriginalValueWidget::judgeItemValueIsValid(int row) const
{
    if (row < 0 || row > 2)
        return false;
    const double x = m_measuredValueTable->item(row, 2)->text().toDouble();
    const double y = m_measuredValueTable->item(row, 3)->text().toDouble();
    if (x < 0.00001 || y < 0.00001)
        return false;
    return ChromaPointLocator::judgePointColor(PointF(float(x), float(y))) == row;
}

// Makes the same test as judgeItemValueIsValid, but on given numbers instead of the cells of the
// table.
bool MultiBatchOriginalValueWidget::isColorGamutWithinRange(double x, double y, baseCommon::LEDColorType color) const
{
    if (x < 0.00001 || y < 0.00001)
        return false;
    return ChromaPointLocator::judgePointColor(PointF(float(x), float(y))) == color;
}

void MultiBatchOriginalValueWidget::addGunColorValue(double brightness, double x, double y,
                                                     baseCommon::LEDColorType color)
{
    BatchModelManager *model = BatchModelManager::instance();
    SingleBatchData *batch = model->getSingleBatchData(model->getSelectedBatch());
    // Leaves before anything is allocated when no batch is selected.
    if (!batch)
        return;
    auto *entry = new GunMeasurementPrecision;
    entry->Cx = float(x);
    entry->Cy = float(y);
    entry->Lum = float(brightness);
    static const QStringList names{QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue")};
    // A colour outside 0 to 2 has no name in the list; GMPColor and StrVersion then stay as the
    // new entry has them.
    if (color >= 0 && color <= 2) {
        entry->GMPColor = int(color);
        entry->StrVersion = names.at(int(color));
    }
    batch->addGunColor(entry);
}

void MultiBatchOriginalValueWidget::slot_redBtnClicked()
{
    // The colour goes out before the request to show the areas, so a directly connected listener
    // knows it when it draws. The green and blue slots keep the same order.
    emit signal_currentPreviewColor(Qt::red);
    emit signal_rectListShow();
}

void MultiBatchOriginalValueWidget::slot_greenBtnClicked()
{
    emit signal_currentPreviewColor(Qt::green);
    emit signal_rectListShow();
}

void MultiBatchOriginalValueWidget::slot_blueBtnClicked()
{
    emit signal_currentPreviewColor(Qt::blue);
    emit signal_rectListShow();
}
