/*
 * Builds a monitoring settings page in Qt and writes edits of its polling options into the
 * configuration held by a controller. The constructor lays out the frames first, then fills them
 * with option rows, a screen picker and a table of monitored kinds, then fits the widths to the
 * texts; later steps use widgets made by earlier ones. The table's rows, cell widgets and slots
 * share one index, so several arrays must keep the same order. A polling edit travels from a
 * control's signal to a slot, which returns early while the page is being updated or has no model.
 * A language change repeats the text and width steps on the existing widgets.
 */
#include "monitorconfigwidget.h"

#include "cabinetconfigdialogs.h"
#include "controlsutil.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "monitorconfigcommon.h"
#include "monitorcontentdataitemwidget.h"
#include "monitordevsourcecfg.h"
#include "monitorstorecontroller.h"
#include "multislider.h"
#include "screenboxselecte.h"
#include "sourceconfigdialogs.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QVariant>

namespace {
// Indexed by Row, so the order here must follow the enum. QT_TRANSLATE_NOOP only marks the strings
// for extraction and leaves them untranslated; tr() is applied at each use, which lets the same
// table serve after a language change. A Row added without a name here would leave a null pointer
// at the end.
const char *const kRowNames[MonitorConfigWidget::RowCount] = {
    QT_TRANSLATE_NOOP("MonitorConfigWidget", "温度"),   QT_TRANSLATE_NOOP("MonitorConfigWidget", "湿度"),
    QT_TRANSLATE_NOOP("MonitorConfigWidget", "电压"),   QT_TRANSLATE_NOOP("MonitorConfigWidget", "风扇"),
    QT_TRANSLATE_NOOP("MonitorConfigWidget", "电源"),   QT_TRANSLATE_NOOP("MonitorConfigWidget", "误码率"),
    QT_TRANSLATE_NOOP("MonitorConfigWidget", "箱门"),   QT_TRANSLATE_NOOP("MonitorConfigWidget", "烟雾"),
    QT_TRANSLATE_NOOP("MonitorConfigWidget", "排线")};
} // namespace

// ---- the form

void Ui_MonitorConfigWidget::setupUi(QFrame *page)
{
    // A name given by the caller before this call is kept; only an unnamed page gets the default.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("MonitorConfigWidget"));
    page->resize(1101, 665);
    page->setFrameShape(QFrame::NoFrame);
    page->setFrameShadow(QFrame::Raised);
    page->setLineWidth(0);

    auto frameNamed = [](QWidget *parent, const char *name) {
        auto *f = new QFrame(parent);
        f->setObjectName(QLatin1String(name));
        return f;
    };
    // With a parent, the grid becomes that widget's own layout. With nullptr it belongs to nothing
    // yet and must be handed to another layout through addLayout(), as happens with gridLayout_4
    // and gridLayout_screenselected.
    auto gridNamed = [](QWidget *parent, const char *name, bool zeroMargins) {
        auto *g = parent ? new QGridLayout(parent) : new QGridLayout;
        g->setObjectName(QLatin1String(name));
        g->setSpacing(0);
        if (zeroMargins)
            g->setContentsMargins(0, 0, 0, 0);
        return g;
    };
    // The line is a label without text: the fixed height of 1 px and the background colour draw
    // it. retranslateUi() therefore sets an empty text on label_6 and label_7.
    auto separator = [](QWidget *parent, const char *name) {
        auto *l = new QLabel(parent);
        l->setObjectName(QLatin1String(name));
        l->setFixedHeight(1);
        l->setStyleSheet(QStringLiteral("background-color: rgb(75, 80, 87);"));
        return l;
    };

    // The page splits into two rows: frame takes the free height, while frame_2 is capped at 60 px
    // and later receives the save button.
    gridLayout = gridNamed(page, "gridLayout", true);
    frame = frameNamed(page, "frame");
    gridLayout->addWidget(frame, 0, 0);
    frame_2 = frameNamed(page, "frame_2");
    frame_2->setMaximumHeight(60);
    gridLayout->addWidget(frame_2, 1, 0);

    gridLayout_5 = gridNamed(frame, "gridLayout_5", true);
    gridLayout_4 = gridNamed(nullptr, "gridLayout_4", false);
    // Only the top margin is forced to 0; the other three are written back as the layout reports
    // them. The same pattern returns below wherever contentsMargins() is read inside a
    // setContentsMargins() call.
    const QMargins m = gridLayout_4->contentsMargins();
    gridLayout_4->setContentsMargins(m.left(), 0, m.right(), m.bottom());
    gridLayout_5->addLayout(gridLayout_4, 0, 0);

    // From here on, gridLayout_4 stacks four bands in one column: frame_3 in row 0, frame_5 in row
    // 1, frame_7 in row 2 and frame_cfg in row 3. The first three have fixed heights, so extra
    // height goes to frame_cfg.
    frame_3 = frameNamed(frame, "frame_3");
    frame_3->setFixedHeight(65);
    gridLayout_2 = gridNamed(frame_3, "gridLayout_2", true);
    verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(32, 0, 32, verticalLayout->contentsMargins().bottom());
    horizontalLayout_4 = new QHBoxLayout;
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout_4->setSpacing(0);
    horizontalLayout_4->setContentsMargins(18, horizontalLayout_4->contentsMargins().top(),
                                           horizontalLayout_4->contentsMargins().right(),
                                           horizontalLayout_4->contentsMargins().bottom());
    label_3 = new QLabel(frame_3);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setFixedHeight(30);
    label_3->setMargin(0);
    horizontalLayout_4->addWidget(label_3);
    verticalLayout->addLayout(horizontalLayout_4);
    // Left empty here; creatUI() installs a row layout on it for the refresh controls. frame_6 and
    // frame_monitoren are filled the same way, so none of the three may be given a layout in this
    // method: a widget accepts only one.
    frame_4 = frameNamed(frame_3, "frame_4");
    frame_4->setFixedHeight(35);
    verticalLayout->addWidget(frame_4);
    label_7 = separator(frame_3, "label_7");
    verticalLayout->addWidget(label_7);
    gridLayout_2->addLayout(verticalLayout, 0, 0);
    gridLayout_4->addWidget(frame_3, 0, 0);

    frame_5 = frameNamed(frame, "frame_5");
    frame_5->setFixedHeight(70);
    gridLayout_3 = gridNamed(frame_5, "gridLayout_3", false);
    verticalLayout_2 = new QVBoxLayout;
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(32, verticalLayout_2->contentsMargins().top(), 32, 2);
    horizontalLayout_5 = new QHBoxLayout;
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    horizontalLayout_5->setSpacing(0);
    horizontalLayout_5->setContentsMargins(18, horizontalLayout_5->contentsMargins().top(),
                                           horizontalLayout_5->contentsMargins().right(),
                                           horizontalLayout_5->contentsMargins().bottom());
    label_4 = new QLabel(frame_5);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setFixedHeight(30);
    horizontalLayout_5->addWidget(label_4);
    verticalLayout_2->addLayout(horizontalLayout_5);
    frame_6 = frameNamed(frame_5, "frame_6");
    frame_6->setFixedHeight(40);
    verticalLayout_2->addWidget(frame_6);
    label_6 = separator(frame_5, "label_6");
    verticalLayout_2->addWidget(label_6);
    gridLayout_3->addLayout(verticalLayout_2, 0, 0);
    gridLayout_4->addWidget(frame_5, 1, 0);

    frame_7 = frameNamed(frame, "frame_7");
    frame_7->setFixedHeight(30);
    // frame_7 has no layout, so the label keeps this explicit position and size and does not
    // follow the frame when it is resized.
    label_5 = new QLabel(frame_7);
    label_5->setObjectName(QStringLiteral("label_5"));
    // The whole band: 21 px are less than the line of its text.
    label_5->setGeometry(50, 0, 281, 30);
    gridLayout_4->addWidget(frame_7, 2, 0);

    frame_cfg = frameNamed(frame, "frame_cfg");
    frame_cfg->setFrameShadow(QFrame::Sunken);
    gridLayout_6 = gridNamed(frame_cfg, "gridLayout_6", true);
    gridLayout_6->setContentsMargins(50, 0, 0, 0);
    // Three columns: the screen picker with a fixed 162 px, the switch row above the table in the
    // middle, and a 43 px strip on the right. The middle one has no fixed width and absorbs
    // changes of the page's width.
    horizontalLayout_9 = new QHBoxLayout;
    horizontalLayout_9->setObjectName(QStringLiteral("horizontalLayout_9"));
    horizontalLayout_9->setSpacing(0);
    frame_screenSelect = frameNamed(frame_cfg, "frame_screenSelect");
    frame_screenSelect->setFixedWidth(162);
    gridLayout_8 = gridNamed(frame_screenSelect, "gridLayout_8", true);
    gridLayout_screenselected = gridNamed(nullptr, "gridLayout_screenselected", false);
    gridLayout_8->addLayout(gridLayout_screenselected, 0, 0);
    horizontalLayout_9->addWidget(frame_screenSelect);
    verticalLayout_3 = new QVBoxLayout;
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    frame_monitoren = frameNamed(frame_cfg, "frame_monitoren");
    frame_monitoren->setFixedHeight(60);
    verticalLayout_3->addWidget(frame_monitoren);
    frame_monitorcfgList = frameNamed(frame_cfg, "frame_monitorcfgList");
    gridLayout_9 = gridNamed(frame_monitorcfgList, "gridLayout_9", true);
    verticalLayout_3->addWidget(frame_monitorcfgList);
    horizontalLayout_9->addLayout(verticalLayout_3);
    frame__other = frameNamed(frame_cfg, "frame__other");
    frame__other->setFixedWidth(43);
    horizontalLayout_9->addWidget(frame__other);
    gridLayout_6->addLayout(horizontalLayout_9, 0, 0);
    gridLayout_4->addWidget(frame_cfg, 3, 0);

    // Comes last because it writes to labels that must all exist by then.
    retranslateUi(page);
}

// Sets the section headings only. It runs once from setupUi() and again from updateLanguage(), so
// it must stay free of anything that creates widgets. The strings are looked up in the translation
// context of MonitorConfigWidget, not of the form class.
void Ui_MonitorConfigWidget::retranslateUi(QFrame *page)
{
    page->setWindowTitle(QString());
    label_3->setText(MonitorConfigWidget::tr("基本信息"));
    label_7->setText(QString());
    label_4->setText(MonitorConfigWidget::tr("设备配置"));
    label_6->setText(QString());
    label_5->setText(MonitorConfigWidget::tr("显示屏配置"));
}

// ---- the page

MonitorConfigWidget::MonitorConfigWidget(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui_MonitorConfigWidget)
{
    // Must run before anything else in this body, since the frames and layouts used by all the
    // steps below are null until then.
    ui->setupUi(this);
    // Dynamic properties such as these can be matched by style sheet selectors. They are set
    // before the page is first shown; Qt does not necessarily re-evaluate an applied style sheet
    // when a property changes later.
    for (QWidget *w : {static_cast<QWidget *>(ui->frame_monitorcfgList), static_cast<QWidget *>(ui->frame_monitoren),
                       static_cast<QWidget *>(ui->frame_screenSelect)})
        w->setProperty("monitor_cfg", true);
    for (QFrame *f : {ui->frame, ui->frame_3, ui->frame_4, ui->frame_5, ui->frame_6, ui->frame_7, ui->frame_cfg,
                      ui->frame__other})
        f->setProperty("monitor_cfg_other", true);
    ui->frame_4->setFrameShape(QFrame::NoFrame);
    ui->frame_6->setFrameShape(QFrame::NoFrame);

    // The order matters: createMonitorContentUI() puts its widgets into the table made by
    // createMonitorCfgUI(), and fitButtonsToText() and showToolTip() measure or write texts on
    // widgets made by the calls before them.
    creatUI();
    creatScreenSelecteUI();
    m_screenBox->setProperty("monitor_cfg", true);
    createMonitorCfgUI();
    createMonitorContentUI();
    fitButtonsToText();
    showToolTip();
    // Lets eventFilter() see the Return key and the focus changes of these boxes before the boxes
    // handle them themselves.
    m_periodBox->installEventFilter(this);
    m_retryBox->installEventFilter(this);

    // The check boxes use clicked, which setChecked() does not emit, so filling the page from code
    // does not look like an edit. The spin boxes use editingFinished rather than valueChanged, so
    // the slots run once an entry is complete and not at each typed digit.
    connect(m_saveButton, &QPushButton::clicked, this, &MonitorConfigWidget::slot_saveToolButtonClicked);
    connect(m_autoRefreshBox, &QCheckBox::clicked, this, &MonitorConfigWidget::slot_autoRefreshCheckBox);
    connect(m_periodBox, &QSpinBox::editingFinished, this, &MonitorConfigWidget::slot_refreshTimeValueSpinBox);
    connect(m_retryBox, &QSpinBox::editingFinished, this, &MonitorConfigWidget::slot_retryTimeSpinBox);
    connect(m_hotBackupBox, &QCheckBox::clicked, this, &MonitorConfigWidget::slot_hotbackupCheckBox);
    connect(m_signalSourceBox, &QCheckBox::clicked, this, &MonitorConfigWidget::slot_signalSourceCheckBox);
    connect(m_signalConfigButton, &QPushButton::clicked, this, &MonitorConfigWidget::slot_signalConfigBtnClicked);
    connect(m_monitorCardBox, &QCheckBox::clicked, this, &MonitorConfigWidget::slot_monitorCardStateCheckBox);
    connect(m_monitorCardButton, &QPushButton::clicked, this, &MonitorConfigWidget::slot_monitorCardBtnClicked);
    connect(m_hubBox, &QCheckBox::clicked, this, &MonitorConfigWidget::slot_hubStateCheckBox);
    connect(m_lampBox, &QCheckBox::clicked, this, &MonitorConfigWidget::slot_smartModuleStateCheckBox);
    connect(m_screenBox, &ScreenBoxSelecte::signal_selectedAllScreen, this, &MonitorConfigWidget::slot_selectedAllScreen);
    connect(m_screenBox, &ScreenBoxSelecte::signal_selectedItem, this, &MonitorConfigWidget::slot_selectedItem);
}

MonitorConfigWidget::~MonitorConfigWidget()
{
    // Frees only the struct of pointers. The widgets it points to are children of this page and
    // are deleted afterwards by the QWidget destructor, so they must not be deleted here as well.
    delete ui;
}

// Fills the four empty frames of the form with horizontal rows of controls. Positions come from
// fixed spacings and fixed widths with a stretch taking up the rest; fitButtonsToText() may later
// replace those widths to suit the language.
void MonitorConfigWidget::creatUI()
{
    auto row = [](QWidget *parent) {
        auto *layout = new QHBoxLayout(parent);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        return layout;
    };

    // Save row.
    QHBoxLayout *saveRow = row(ui->frame_2);
    saveRow->setContentsMargins(0, 15, 20, 15);
    ui->frame_2->setFixedHeight(60);
    saveRow->addStretch();
    m_saveButton = new PushButtonEx(ui->frame_2);
    // setFixedSize() makes the minimum and maximum widths equal. fitButtonsToText() tests exactly
    // that to decide which buttons it may resize.
    m_saveButton->setFixedSize(75, 30);
    m_saveButton->setProperty("class", QStringLiteral("RefreshPushBtnActive"));
    m_saveButton->setText(tr("保存"));
    saveRow->addWidget(m_saveButton);

    // Refresh row.
    QHBoxLayout *refreshRow = row(ui->frame_4);
    refreshRow->addSpacing(110);
    m_autoRefreshBox = new CheckBoxEx(ui->frame_4);
    m_autoRefreshBox->setFixedWidth(160);
    m_autoRefreshBox->setMinimumHeight(20);
    refreshRow->addWidget(m_autoRefreshBox);
    refreshRow->addSpacing(90);
    m_periodLabel = new LabelEx(ui->frame_4);
    m_periodLabel->setFixedWidth(110);
    m_periodLabel->setMinimumHeight(20);
    refreshRow->addWidget(m_periodLabel);
    refreshRow->addSpacing(10);
    m_periodBox = new QSpinBox(ui->frame_4);
    m_periodBox->setFixedSize(60, 20);
    // Both limits are in seconds, derived from millisecond constants in the header.
    // getRefreshCycleValue() clamps to the same two fields, so box and clamp stay in step when one
    // of them changes.
    m_periodBox->setRange(m_minPeriod, m_maxPeriod);
    refreshRow->addWidget(m_periodBox);
    refreshRow->addSpacing(4);
    m_unitLabel = new QLabel(QStringLiteral("S"), ui->frame_4);
    m_unitLabel->setFixedWidth(20);
    m_unitLabel->setMinimumHeight(20);
    refreshRow->addWidget(m_unitLabel);
    refreshRow->addSpacing(126);
    m_retryLabel = new LabelEx(ui->frame_4);
    m_retryLabel->setFixedWidth(110);
    m_retryLabel->setMinimumHeight(20);
    refreshRow->addWidget(m_retryLabel);
    refreshRow->addSpacing(10);
    m_retryBox = new QSpinBox(ui->frame_4);
    m_retryBox->setFixedSize(60, 20);
    m_retryBox->setRange(m_minRetry, m_maxRetry);
    refreshRow->addWidget(m_retryBox);
    refreshRow->addStretch();
    // The first attribute turns off the native focus ring on macOS. NoContextMenu removes the
    // box's own menu and leaves the event to the parent widget.
    for (QSpinBox *box : {m_periodBox, m_retryBox}) {
        box->setAttribute(Qt::WA_MacShowFocusRect, false);
        box->setContextMenuPolicy(Qt::NoContextMenu);
    }

    // Device row.
    QHBoxLayout *deviceRow = row(ui->frame_6);
    deviceRow->setContentsMargins(0, 0, 0, 10);
    deviceRow->addSpacing(110);
    m_hotBackupBox = new CheckBoxEx(ui->frame_6);
    m_hotBackupBox->setFixedWidth(160);
    m_hotBackupBox->setMinimumHeight(20);
    deviceRow->addWidget(m_hotBackupBox);
    deviceRow->addSpacing(90);
    m_signalSourceBox = new CheckBoxEx(ui->frame_6);
    m_signalSourceBox->setFixedWidth(150);
    m_signalSourceBox->setMinimumHeight(20);
    deviceRow->addWidget(m_signalSourceBox);
    deviceRow->addSpacing(10);
    m_signalConfigButton = new PushButtonEx(ui->frame_6);
    m_signalConfigButton->setFixedSize(80, 30);
    m_signalConfigButton->setProperty("isSignalConfigBtn", true);
    deviceRow->addWidget(m_signalConfigButton);
    deviceRow->addStretch();

    // Screen switch row.
    QHBoxLayout *screenRow = row(ui->frame_monitoren);
    screenRow->addSpacing(10);
    m_monitorCardBox = new CheckBoxEx(ui->frame_monitoren);
    m_monitorCardBox->setFixedWidth(140);
    m_monitorCardBox->setMinimumHeight(20);
    screenRow->addWidget(m_monitorCardBox);
    screenRow->addSpacing(10);
    m_monitorCardButton = new PushButtonEx(ui->frame_monitoren);
    m_monitorCardButton->setFixedSize(80, 30);
    m_monitorCardButton->setProperty("isMonitorCardConfigBtn", true);
    screenRow->addWidget(m_monitorCardButton);
    screenRow->addSpacing(75);
    m_hubBox = new CheckBoxEx(ui->frame_monitoren);
    m_hubBox->setFixedWidth(110);
    m_hubBox->setMinimumHeight(20);
    screenRow->addWidget(m_hubBox);
    screenRow->addSpacing(75);
    m_lampBox = new CheckBoxEx(ui->frame_monitoren);
    m_lampBox->setFixedWidth(110);
    m_lampBox->setMinimumHeight(20);
    screenRow->addWidget(m_lampBox);
    screenRow->addStretch();

    // These captions are repeated in updateLanguage(). A control added here with a text needs a
    // line there too, or it keeps the old language after a switch.
    m_autoRefreshBox->setText(tr("自动刷新"));
    m_periodLabel->setText(tr("刷新周期:"));
    m_retryLabel->setText(tr("重试次数:"));
    m_hotBackupBox->setText(tr("冗余状态"));
    m_signalSourceBox->setText(tr("信号源状态"));
    m_signalConfigButton->setText(tr("配置"));
    m_monitorCardBox->setText(tr("监控卡状态"));
    m_monitorCardButton->setText(tr("配置"));
    m_hubBox->setText(tr("HUB状态"));
    m_lampBox->setText(tr("灯板状态"));
}

void MonitorConfigWidget::creatScreenSelecteUI()
{
    m_screenBox = new ScreenBoxSelecte(ui->frame_screenSelect);
    ui->gridLayout_screenselected->addWidget(m_screenBox, 0, 0);
}

// Creates the empty grid with its column rules. The rows are filled by createMonitorContentUI(),
// which relies on the RowCount rows being present.
void MonitorConfigWidget::createMonitorCfgUI()
{
    m_table = new QTableWidget(RowCount, 4, ui->frame_monitorcfgList);
    m_table->setObjectName(QStringLiteral("MonitorcfgTableWidget"));
    ui->gridLayout_9->addWidget(m_table, 0, 0);
    // The table serves purely as a grid: its cells cannot be edited, selected or focused, and user
    // input goes to the widgets placed in the cells.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->verticalHeader()->setVisible(false);
    m_table->setFocusPolicy(Qt::NoFocus);
    QHeaderView *header = m_table->horizontalHeader();
    // Fixed columns cannot be dragged by the user but still obey setColumnWidth(), which
    // showToolTip() uses to widen column 0. Column 1 is stretched and gives up or takes whatever
    // the other three leave.
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Fixed);
    header->setSectionResizeMode(3, QHeaderView::Fixed);
    m_table->setColumnWidth(0, 110);
    m_table->setColumnWidth(2, 136);
    m_table->setColumnWidth(3, 168);
    header->setFixedHeight(40);
    header->setHighlightSections(false);
    m_table->verticalHeader()->setDefaultSectionSize(40);
    m_table->horizontalScrollBar()->setObjectName(QStringLiteral("MonitorcfgTableWidgetScrollBar"));
    m_table->verticalScrollBar()->setObjectName(QStringLiteral("MonitorcfgTableWidgetScrollBar"));
    // horizontalHeaderItem() returns null for a column that has no item, so empty ones are put in
    // place before showToolTip() writes the header texts.
    for (int column = 0; column < 4; ++column)
        m_table->setHorizontalHeaderItem(column, new QTableWidgetItem);
}

// Creates the widgets of each row, gives the threshold sliders their starting values and only then
// connects the signals. Because of that order, the starting values set here do not reach this
// page's value slots.
void MonitorConfigWidget::createMonitorContentUI()
{
    const char *const *names = kRowNames;
    for (int row = 0; row < RowCount; ++row) {
        m_table->setRowHeight(row, 40);
        auto *item = new QTableWidgetItem(tr(names[row]));
        item->setTextAlignment(Qt::AlignCenter);
        m_table->setItem(row, 0, item);

        auto *content = new MonitorContentDataItemWidget(m_table);
        m_contents[row] = content;
        // setCellWidget() hands the holder to the table, which deletes it together with the
        // content inside. The pointer kept in m_contents is only for access.
        m_table->setCellWidget(row, 1, getWidget(m_table, content, 0, 0));

        auto *check = new QCheckBox(m_table);
        check->setFixedSize(16, 16);
        check->setProperty("isMonitorContentCheckBox", true);
        m_rowChecks[row] = check;
        // The margins centre the box: column 2 is 136 px wide, and 60 + 16 + 60 = 136. A change to
        // the column width or the box size needs new margins.
        m_table->setCellWidget(row, 2, getWidget(m_table, check, 60, 60));

        // Only the first five rows, RowTemperature to RowPower, get a configure button; this 5
        // matches the size of m_rowButtons and of buttonSlots below. For the later rows column 3
        // stays empty.
        if (row < 5) {
            auto *button = new PushButtonEx(m_table);
            button->setFixedSize(80, 20);
            button->setProperty("isMonitorContentScreenToolBtn", true);
            button->setText(tr("配置"));
            m_rowButtons[row] = button;
            m_table->setCellWidget(row, 3, getWidget(m_table, button, 0, 0));
        }
    }

    // For rows with one threshold. The range goes in before the value, because QSlider clamps a
    // value to its current range: with the default 0 to 99, the fan's 5000 would be cut to 99. The
    // second and third labels are hidden, as there is just one number to show.
    auto single = [this](int row, int minimum, int maximum, int value) {
        QSlider *slider = m_contents[row]->getSingleSlider();
        slider->setRange(minimum, maximum);
        slider->setValue(value);
        slider->setSingleStep(1);
        m_contents[row]->getMultiLabelCombination()->setSecLabelIsVisable(false);
        m_contents[row]->getMultiLabelCombination()->setThirLabelIsVisable(false);
    };
    // For rows with a lower, a current and an upper value. They start at 2, 6 and 10 on a scale
    // from 0 to 12, so minimum, current and maximum are in ascending order.
    auto triple = [this](int row) {
        MultiSlider *slider = m_contents[row]->getMultiSlider();
        m_contents[row]->setMultiSliderIsVisible(true);
        slider->setMinRange(0);
        slider->setMaxRange(12);
        slider->setCurRange(6);
        slider->setMinValue(2);
        slider->setMaxValue(10);
        slider->setCurValue(6);
    };
    single(RowTemperature, -19, 79, 30);
    single(RowHumidity, 0, 100, 40);
    triple(RowVoltage);
    single(RowFan, 0, 100000, 5000);
    m_contents[RowFan]->getSingleSlider()->setObjectName(QStringLiteral("FanDataSlider"));
    triple(RowPower);
    single(RowErrorRate, 0, 127, 40);
    // These rows have no threshold to set: the three value labels are hidden and the default label
    // is shown in their place.
    for (int row : {RowDoor, RowSmoke, RowCable}) {
        m_contents[row]->setDefaultLabelIsVisible(true);
        MultiLabelCombination *labels = m_contents[row]->getMultiLabelCombination();
        labels->setFstLabelIsVisable(false);
        labels->setSecLabelIsVisable(false);
        labels->setThirLabelIsVisable(false);
    }
    // The row is hidden, not removed. Its widgets exist and are connected like the others, so row
    // numbers continue to match the Row values and code can address the row without a special
    // case.
    m_table->setRowHidden(RowHumidity, true);

    // The signal depends on the kind of slider: rows set up by single() report one integer, while
    // voltage and power, set up by triple(), report minimum, current and maximum separately as
    // floats. Door, smoke and cable have no value signal connected.
    connect(m_contents[RowTemperature], &MonitorContentDataItemWidget::signal_monitorValueChange, this,
            &MonitorConfigWidget::slot_temperatureValueChange);
    connect(m_contents[RowHumidity], &MonitorContentDataItemWidget::signal_monitorValueChange, this,
            &MonitorConfigWidget::slot_humidityValueChange);
    connect(m_contents[RowVoltage], &MonitorContentDataItemWidget::signal_minValueChanged, this,
            &MonitorConfigWidget::slot_minVoltValueChanged);
    connect(m_contents[RowVoltage], &MonitorContentDataItemWidget::signal_maxValueChanged, this,
            &MonitorConfigWidget::slot_maxVoltValueChanged);
    connect(m_contents[RowVoltage], &MonitorContentDataItemWidget::signal_curValueChanged, this,
            &MonitorConfigWidget::slot_curVoltValueChanged);
    connect(m_contents[RowFan], &MonitorContentDataItemWidget::signal_monitorValueChange, this,
            &MonitorConfigWidget::slot_fanValueChange);
    connect(m_contents[RowPower], &MonitorContentDataItemWidget::signal_minValueChanged, this,
            &MonitorConfigWidget::slot_minPowerValueChanged);
    connect(m_contents[RowPower], &MonitorContentDataItemWidget::signal_maxValueChanged, this,
            &MonitorConfigWidget::slot_maxPowerValueChanged);
    connect(m_contents[RowPower], &MonitorContentDataItemWidget::signal_curValueChanged, this,
            &MonitorConfigWidget::slot_curPowerValueChanged);
    connect(m_contents[RowErrorRate], &MonitorContentDataItemWidget::signal_monitorValueChange, this,
            &MonitorConfigWidget::slot_errorRateValueChange);

    using CheckSlot = void (MonitorConfigWidget::*)();
    // Indexed by Row, so entry 0 serves the temperature row and entry 8 the cable row. Swapping
    // two entries would still compile but would let one row's check box run another row's slot.
    // The checked argument of clicked is dropped, since these slots take none.
    const CheckSlot checkSlots[RowCount] = {
        &MonitorConfigWidget::slot_temperatureCheckBox, &MonitorConfigWidget::slot_humidityCheckBox,
        &MonitorConfigWidget::slot_voltageCheckBox,     &MonitorConfigWidget::slot_fanCheckBox,
        &MonitorConfigWidget::slot_powerCheckBox,       &MonitorConfigWidget::slot_errorRateCheckBox,
        &MonitorConfigWidget::slot_cabinetDoorCheckBox, &MonitorConfigWidget::slot_smookCheckBox,
        &MonitorConfigWidget::slot_wireLineCheckBox};
    for (int row = 0; row < RowCount; ++row)
        connect(m_rowChecks[row], &QCheckBox::clicked, this, checkSlots[row]);
    // Same order as the first five Row values. The loop below uses the buttons without a null
    // check, which holds because the row loop above created exactly these five.
    const CheckSlot buttonSlots[5] = {
        &MonitorConfigWidget::slot_pushBtnTemperatureClicked, &MonitorConfigWidget::slot_pushBtnHumidityClicked,
        &MonitorConfigWidget::slot_pushBtnVoltageClicked, &MonitorConfigWidget::slot_pushBtnFanClicked,
        &MonitorConfigWidget::slot_pushBtnPowerClicked};
    for (int row = 0; row < 5; ++row)
        connect(m_rowButtons[row], &QPushButton::clicked, this, buttonSlots[row]);
}

// Wraps a control in a plain widget so that it can have margins inside a table cell; a control set
// directly as cell widget would be stretched over the whole cell. addWidget() moves the child
// under the holder, so whoever takes the holder also takes the child.
QWidget *MonitorConfigWidget::getWidget(QWidget *parent, QWidget *child, int left, int right)
{
    auto *holder = new QWidget(parent);
    auto *layout = new QHBoxLayout(holder);
    layout->setSpacing(0);
    // Keeps the holder from being made smaller than the control plus its margins.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->setContentsMargins(left, 0, right, 0);
    layout->addWidget(child);
    return holder;
}

// Passes its arguments on to the shared helper for this table. Callers here use kind 0 for header
// texts, where row is given as 0, and kind 1 for the cells of the body.
void MonitorConfigWidget::setText(int kind, const QString &text, int row, int column)
{
    MonitorConfigCommon::setElidedTableText(m_table, kind, text, row, column);
}

// Does more than its name says: it sizes the first column for the current language and then writes
// the header texts and row names. It can be repeated, and updateLanguage() does so after each
// switch.
void MonitorConfigWidget::showToolTip()
{
    // The kinds' column as wide as its longest name needs, the design's
    // width at least; the threshold column beside it stretches and gives
    // the room.
    const char *const *names = kRowNames;
    const QFontMetrics metrics(m_table->font());
    int widest = metrics.horizontalAdvance(tr("类型"));
    for (int row = 0; row < RowCount; ++row)
        widest = qMax(widest, metrics.horizontalAdvance(tr(names[row])));
    // Two average characters are added as padding. With a widest name of 150 px and an average of
    // 7 px the column becomes 164 px; with 80 px it would be 94, so the minimum of 110 applies.
    // The width is set before the texts, so that eliding can work with the new column width.
    m_table->setColumnWidth(0, qMax(110, widest + 2 * metrics.averageCharWidth()));
    setText(0, tr("类型"), 0, 0);
    setText(0, tr("阈值"), 0, 1);
    setText(0, tr("故障检测"), 0, 2);
    setText(0, tr("配置"), 0, 3);
    for (int row = 0; row < RowCount; ++row)
        setText(1, tr(names[row]), row, 0);
}

// The controller is stored as a plain pointer and is not owned, so it has to stay alive as long as
// the page uses it. Null is accepted: the connection is skipped, and the edit slots ask hasModel()
// before they touch the controller.
void MonitorConfigWidget::setMonitorStoreData(MonitorStoreController *controller)
{
    m_controller = controller;
    if (controller)
        connect(controller, &MonitorStoreController::signal_realTimeModelNotifyData, this,
                &MonitorConfigWidget::slot_realTimeModelNotifyData);
}

void MonitorConfigWidget::setScreenNameList(const QStringList &names)
{
    m_screenBox->setScreenList(names);
}

// Guards the slots below: they call getMonitorConfigData() and use the result at once, so this
// check has to come first.
bool MonitorConfigWidget::hasModel() const
{
    return MonitorConfigCommon::hasModel(m_controller);
}

// Checks typed numbers in the two spin boxes before the boxes act on the event themselves. Events
// that are not consumed go on to the base class.
bool MonitorConfigWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The cast to QKeyEvent is only reached when the type is KeyPress, because && stops at the
    // first false operand. Key_Return is the main key and Key_Enter the one on the keypad.
    const bool isReturn = event->type() == QEvent::KeyPress
        && (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return
            || static_cast<QKeyEvent *>(event)->key() == Qt::Key_Enter);
    if (watched == m_periodBox) {
        // Returning true consumes the key, so the spin box does not run its own Return handling,
        // which would emit editingFinished. The slot is then reached when the box loses focus.
        if (isReturn) {
            getRefreshCycleValue();
            return true;
        }
        // Not consumed: the text is corrected first, then the box handles the focus loss itself
        // and emits editingFinished, so the slot reads a value inside the limits.
        if (event->type() == QEvent::FocusOut)
            getRefreshCycleValue();
    } else if (watched == m_retryBox && isReturn) {
        getRereadValue();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

// Reads the text and not value(), because a number that is still incomplete or too small may stand
// in the box without having become its value. An empty text fails the conversion and leaves the
// box as it is, and a number within the limits needs no change.
void MonitorConfigWidget::getRefreshCycleValue()
{
    bool ok = false;
    const int typed = m_periodBox->cleanText().toInt(&ok, 10);
    if (!ok)
        return;
    if (typed < m_minPeriod)
        m_periodBox->setValue(m_minPeriod);
    else if (typed > m_maxPeriod)
        m_periodBox->setValue(m_maxPeriod);
}

// Same clamping for the retry count, with the limits 0 and 3: a text of 7 would set the box to 3,
// while 2 is left alone.
void MonitorConfigWidget::getRereadValue()
{
    bool ok = false;
    const int typed = m_retryBox->cleanText().toInt(&ok, 10);
    if (!ok)
        return;
    if (typed < m_minRetry)
        m_retryBox->setValue(m_minRetry);
    else if (typed > m_maxRetry)
        m_retryBox->setValue(m_maxRetry);
}

// Pattern of the polling slots: leave when the page is updating or has no model, write the
// control's state into the configuration, then call refreshData() with CmdMonitorConfig. Without
// the first check, changes made by the page itself could be written back as user edits.
void MonitorConfigWidget::slot_autoRefreshCheckBox()
{
    if (m_isUpdating || !hasModel())
        return;
    m_controller->getMonitorConfigData()->setIsAutoRefresh(m_autoRefreshBox->isChecked());
    m_controller->refreshData(CmdMonitorConfig);
}

void MonitorConfigWidget::slot_refreshTimeValueSpinBox()
{
    if (m_isUpdating || !hasModel())
        return;
    // The box shows seconds and the configuration holds milliseconds: a shown 60 is stored as
    // 60000. Whoever fills the box has to divide by the same 1000.
    m_controller->getMonitorConfigData()->setRefreshCycle(m_periodBox->value() * 1000);
    m_controller->refreshData(CmdMonitorConfig);
}

// Forwards to the slot above, which is the one the constructor connects to the period box.
void MonitorConfigWidget::slot_refreshTimeSpinBox()
{
    slot_refreshTimeValueSpinBox();
}

void MonitorConfigWidget::slot_retryTimeSpinBox()
{
    if (m_isUpdating || !hasModel())
        return;
    m_controller->getMonitorConfigData()->setRetryTime(m_retryBox->value());
    m_controller->refreshData(CmdMonitorConfig);
}

// Stores the flag in the configuration only; unlike the refresh and retry slots it makes no
// refreshData() call.
void MonitorConfigWidget::slot_hotbackupCheckBox()
{
    if (m_isUpdating || !hasModel())
        return;
    m_controller->getMonitorConfigData()->setIsCollectHotbackupStatus(m_hotBackupBox->isChecked());
}

// Gives the number, one space and the translated unit, so 40 becomes "40 个". updateLanguage()
// splits the label at that space to get the number back, so both places have to keep this format.
QString MonitorConfigWidget::errorRateText(int value) const
{
    return QString::number(value) + QStringLiteral(" ") + tr("个");
}

// The "configure" buttons are as wide as their text in the language shown.
void MonitorConfigWidget::fitButtonsToText()
{
    // The switches and captions at their design widths, or as wide as the
    // language's text needs.
    const std::pair<QWidget *, int> texts[] = {{m_autoRefreshBox, 160}, {m_periodLabel, 110}, {m_retryLabel, 110},
                                               {m_hotBackupBox, 160},   {m_signalSourceBox, 150}, {m_monitorCardBox, 140},
                                               {m_hubBox, 110},         {m_lampBox, 110}};
    // Each entry pairs a widget with its design width, the same number that creatUI() gave it. A
    // width changed there has to be changed here too, or this call works from the old one.
    for (const auto &text : texts)
        Controls::fitTextColumn({text.first}, text.second);
    QList<QPushButton *> buttons{m_signalConfigButton, m_monitorCardButton, m_saveButton};
    for (PushButtonEx *button : m_rowButtons)
        buttons << button;
    for (QPushButton *button : buttons) {
        // Resizes only buttons of fixed width. setFixedWidth() keeps minimum and maximum equal, so
        // a button passes this test again at the next language change.
        if (button && button->minimumWidth() == button->maximumWidth())
            button->setFixedWidth(Controls::buttonWidthFor(button, button->text(), 80));
    }
}

// Applies the current translation to the widgets that already exist; the page declares no
// changeEvent() of its own, so the owner has to call this after installing a new translator. All
// texts are set before fitButtonsToText(), which measures them.
void MonitorConfigWidget::updateLanguage()
{
    ui->retranslateUi(this);
    m_autoRefreshBox->setText(tr("自动刷新"));
    m_periodLabel->setText(tr("刷新周期:"));
    m_retryLabel->setText(tr("重试次数:"));
    m_hotBackupBox->setText(tr("冗余状态"));
    m_signalSourceBox->setText(tr("信号源状态"));
    m_signalConfigButton->setText(tr("配置"));
    m_monitorCardButton->setText(tr("配置"));
    for (PushButtonEx *button : m_rowButtons)
        button->setText(tr("配置"));
    m_monitorCardBox->setText(tr("监控卡状态"));
    m_hubBox->setText(tr("HUB状态"));
    m_lampBox->setText(tr("灯板状态"));
    m_saveButton->setText(tr("保存"));
    fitButtonsToText();
    showToolTip();

    MultiLabelCombination *errorLabels = m_contents[RowErrorRate]->getMultiLabelCombination();
    // Keeps the number and replaces the unit: "40 个" splits into "40" and "个", and the first part
    // gets the newly translated unit. value(0) returns an empty string instead of failing when
    // there is no such part.
    const QString number = errorLabels->getFstLabelValue().split(QLatin1Char(' ')).value(0);
    errorLabels->setFstLabelValue(number + QStringLiteral(" ") + tr("个"));

    m_screenBox->updateLanguage();
    for (MonitorContentDataItemWidget *content : m_contents)
        content->updateLanguage();
    // The dialogs are held in QPointers, which are null before a dialog is assigned and again
    // after it is destroyed, so each is tested before it is used.
    if (m_sourceDialog)
        m_sourceDialog->updateLanguage();
    if (m_monitorCardDialog)
        m_monitorCardDialog->updateLanguage();
    if (m_temperatureDialog)
        m_temperatureDialog->updateLanguage();
    if (m_humidityDialog)
        m_humidityDialog->updateLanguage();
    if (m_voltageDialog)
        m_voltageDialog->updateLanguage();
    if (m_fanDialog)
        m_fanDialog->updateLanguage();
    if (m_powerDialog)
        m_powerDialog->updateLanguage();
}
