/*
 * Runs a dialog for the font, start numbers and line widths of a grid drawing. On opening, stored
 * settings are read, brought into range and copied to both the boxes and the grid. From then on
 * each change goes straight to the settings and the grid, which is redrawn at once, so the OK
 * button has nothing left to do but close. Settings and grid may each be null: without settings
 * the defaults are used and nothing is saved, without a grid changes are ignored.
 */
#include "advancedsetup.h"

#include "commonhelper.h"
#include "controlsutil.h"
#include "orvgrid.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Indexed by Field, so the order must match that of the enum; a swapped pair would load and save
// values under each other's key.
const char *const FieldKeys[AdvancedSetup::FieldCount] = {"/setting/advanceFontSize", "/setting/advanceBeginRow",
                                                           "/setting/advanceBeginColumn",
                                                           "/setting/advanceModeWidth",
                                                           "/setting/advanceScanWidth"};
const QString ShapeKey = QStringLiteral("/setting/advanceFontShape");

// With a limit of 160, a text needing 90 px gets a minimum of 90, and one needing 200 px is held
// at 160.
QLabel *fieldLabel(QWidget *parent, int maxWidth, const QString &text)
{
    auto *label = new QLabel(parent);
    // At least as wide as the whole text, so the layout keeps it whole.
    const int whole = Controls::textWidthFor(label, text);
    label->setMinimumWidth(qMin(whole, maxWidth));
    label->setMaximumWidth(maxWidth);
    label->resize(qMin(whole, maxWidth), label->height());
    CommonHelper::setQLabelText(label, text);
    return label;
}
} // namespace

void Ui_AdvancedSetup::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("AdvancedSetup"));
    // Only a first size. The setFixedSize() calls that follow replace both the minimum and the
    // maximum, and with them this limit of 220.
    dialog->resize(360, 220);
    dialog->setMaximumSize(360, 220);
    dialog->setStyleSheet(QString());
    dialog->setWindowTitle(QCoreApplication::translate("AdvancedSetup", "高级设置"));
}

AdvancedSetup::AdvancedSetup(QSettings *settings, OrvGrid *drawer, QWidget *parent)
    : BareDialog((m_defaultBackgroundColor = QColor(48, 50, 56, 255), parent))
    , m_drawer(drawer)
    , m_style(CommonHelper::setStyle(QStringLiteral(":/qss/global_style.css")))
{
    m_ui = new Ui_AdvancedSetup;
    m_ui->setupUi(this);
    // Has to be set before dataInit(), which reads from it.
    m_settings = settings;
    setWindowModality(Qt::WindowModal);

    setWindowTitle(tr("高级设置"));
    m_closeButton = m_titleBar->titleButton(KV::Widgets::TitleBar::CloseButton);
    if (m_closeButton)
        m_closeButton->setToolTip(tr("关闭"));
    m_titleBar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    m_titleBar->setTitleButtonVisible(0, false);
    m_titleBar->setStyleSheet(QStringLiteral("background-color:rgb(48,50,56)"));

    setOKButtonVisible(true);
    setCancelButtonVisible(false);
    m_okButton->setMinimumWidth(70);
    m_okButton->setObjectName(QStringLiteral("DialogPushBtn"));
    m_okButton->setStyleSheet(m_style);
    m_okButton->setText(tr("确定"));

    // The order counts: initLayout() makes the boxes, dataInit() works out ranges and values, and
    // ControlInit() puts the one into the other.
    initLayout();
    dataInit();
    ControlInit();
    // 360 wide, or what the captions of a longer language need beside their
    // boxes, once these know their ranges.
    ensurePolished();
    // Each side takes the larger of its floor and the size hint: a hint of 410 by 330 gives a
    // dialog of 410 by 340.
    m_buttonLayout->setSpacing(20);
    m_buttonLayout->setContentsMargins(20, 20, 20, 20);
    // Measured with the button row's margins, so no row is squeezed below
    // the line of its font.
    setFixedSize(qMax(360, sizeHint().width()), qMax(340, sizeHint().height()));

    // Connected only after ControlInit() has filled the controls, so that setting the first values
    // does not write them back to the settings.
    connect(m_okButton, &QPushButton::clicked, this, &AdvancedSetup::slot_closeWindow);
    connect(m_boxes[FontSize], qOverload<int>(&QSpinBox::valueChanged), this,
            &AdvancedSetup::slot_boxFontSizeValueChanged);
    connect(m_boxes[BeginRow], qOverload<int>(&QSpinBox::valueChanged), this,
            &AdvancedSetup::slot_boxBeginRowValueChanged);
    connect(m_boxes[BeginColumn], qOverload<int>(&QSpinBox::valueChanged), this,
            &AdvancedSetup::slot_boxBeginColumnValueChanged);
    connect(m_boxes[ModeWidth], qOverload<int>(&QSpinBox::valueChanged), this,
            &AdvancedSetup::slot_boxModeWidthValueChanged);
    connect(m_boxes[ScanWidth], qOverload<int>(&QSpinBox::valueChanged), this,
            &AdvancedSetup::slot_boxScanWidthValueChanged);
    connect(m_comboFontShape, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &AdvancedSetup::slot_comboFontShapeCurrentIndexChanged);
}

AdvancedSetup::~AdvancedSetup()
{
    // Not a child of any widget, so nothing else would delete it.
    delete m_ui;
}

void AdvancedSetup::initLayout()
{
    // A reference to the pointer, so that the new box lands in m_boxes and not in a loop copy.
    for (QSpinBox *&box : m_boxes) {
        box = new QSpinBox(this);
        box->setAttribute(Qt::WA_MacShowFocusRect, false);
        box->setContextMenuPolicy(Qt::NoContextMenu);
    }
    m_comboFontShape = new QComboBox(this);

    auto *fontBlock = new QGridLayout;
    fontBlock->setContentsMargins(10, 10, 10, 10);
    fontBlock->addWidget(fieldLabel(this, 300, tr("大小")), 0, 0);
    fontBlock->addWidget(m_boxes[FontSize], 0, 1);
    fontBlock->addWidget(fieldLabel(this, 110, tr("字形")), 0, 2);
    fontBlock->addWidget(m_comboFontShape, 0, 3);

    auto *numbers = new QGridLayout;
    numbers->setSpacing(10);
    numbers->addWidget(fieldLabel(this, 160, tr("行起始数")), 0, 0);
    numbers->addWidget(m_boxes[BeginRow], 0, 1);
    numbers->addWidget(fieldLabel(this, 160, tr("列起始数")), 0, 2);
    numbers->addWidget(m_boxes[BeginColumn], 0, 3);
    numbers->addWidget(fieldLabel(this, 160, tr("模块线宽")), 1, 0);
    numbers->addWidget(m_boxes[ModeWidth], 1, 1);
    numbers->addWidget(fieldLabel(this, 160, tr("扫描版线宽")), 1, 2);
    numbers->addWidget(m_boxes[ScanWidth], 1, 3);

    auto *separator = new QLabel(this);
    separator->setObjectName(QStringLiteral("ContentSplitLabel"));
    separator->setFixedHeight(2);

    auto *box = new QVBoxLayout;
    box->setSpacing(10);
    box->setContentsMargins(20, 0, 20, 0);
    box->addWidget(CommonHelper::splitLine(this));
    box->addSpacing(10);
    box->addWidget(fieldLabel(this, 75, tr("字体")));
    box->addLayout(fontBlock);
    box->addWidget(separator);
    box->addSpacing(10);
    box->addLayout(numbers);
    box->addSpacing(20);
    box->addWidget(CommonHelper::splitLine(this));
    setLayout(box);
    // Provisional; the constructor widens it once the boxes have their ranges and the size hint
    // can be trusted.
    setFixedSize(360, 340);
}

void AdvancedSetup::dataInit()
{
    // Minimum, default and maximum: the font size starts at 10 and may run from 1 to 100.
    m_ranges[FontSize] = {1, 10, 100};
    m_ranges[BeginRow] = {0, 1, 100};
    m_ranges[BeginColumn] = {0, 1, 100};
    m_ranges[ModeWidth] = {1, 1, 10};
    m_ranges[ScanWidth] = {1, 4, 100};
    m_fontShape = 0;
    if (!m_settings)
        return;
    for (int f = 0; f < FieldCount; ++f) {
        // An absent key keeps the default. Text that is no number reads as 0 and is then bounded,
        // so for the font size "abc" gives 1 and "500" gives 100.
        const QString text = m_settings->value(QString::fromLatin1(FieldKeys[f])).toString();
        // A stored value out of range is taken within it, so that a broken
        // settings file cannot ask for a huge font or line width.
        if (!text.isEmpty())
            m_ranges[f].value = qBound(m_ranges[f].minimum, text.toInt(), m_ranges[f].maximum);
    }
    // Not bounded here, because the number of shapes is known only once ControlInit() has filled
    // the combo box.
    const QString shape = m_settings->value(ShapeKey).toString();
    if (!shape.isEmpty())
        m_fontShape = shape.toInt();
}

void AdvancedSetup::ControlInit()
{
    if (!m_drawer)
        return;
    // In the order of Field again, so that one index serves the box, its range and the grid's
    // member.
    int *const fields[FieldCount] = {&m_drawer->m_fontSize, &m_drawer->m_beginRow, &m_drawer->m_beginColumn,
                                     &m_drawer->m_moduleLineWidth, &m_drawer->m_scanLineWidth};
    for (int f = 0; f < FieldCount; ++f) {
        // The range must come before the value: a new spin box allows 0 to 99 and would cut a
        // stored 100 down to 99.
        m_boxes[f]->setRange(m_ranges[f].minimum, m_ranges[f].maximum);
        m_boxes[f]->setValue(m_ranges[f].value);
        *fields[f] = m_ranges[f].value;
    }
    // The settings hold the index, not the name, so changing the order of these items would change
    // the meaning of saved files.
    m_comboFontShape->addItems({tr("常规"), tr("加粗"), tr("斜体")});
    if (m_fontShape < 0 || m_fontShape >= m_comboFontShape->count())
        m_fontShape = 0;
    m_comboFontShape->setCurrentIndex(m_fontShape);
    // Written directly, as the combo box is not connected yet and its signal reaches no slot.
    m_drawer->m_fontShape = m_fontShape;
    m_drawer->active = true;
    m_drawer->update();
}

// The common path of the five number boxes: save, pass to the grid, redraw. The value needs no
// check, since the box has already kept it within its range.
void AdvancedSetup::apply(Field field, int value)
{
    if (!m_drawer)
        return;
    if (m_settings)
        m_settings->setValue(QString::fromLatin1(FieldKeys[field]), value);
    switch (field) {
    case FontSize: m_drawer->m_fontSize = value; break;
    case BeginRow: m_drawer->m_beginRow = value; break;
    case BeginColumn: m_drawer->m_beginColumn = value; break;
    case ModeWidth: m_drawer->m_moduleLineWidth = value; break;
    case ScanWidth: m_drawer->m_scanLineWidth = value; break;
    default: break;
    }
    m_drawer->active = true;
    // Only asks for a repaint, which Qt carries out later, so several quick changes may end in one
    // drawing.
    m_drawer->update();
}

// Spin boxes report while the user types: entering 25 calls this with 2 and then with 25, and both
// are applied.
void AdvancedSetup::slot_boxFontSizeValueChanged(int value) { apply(FontSize, value); }
void AdvancedSetup::slot_boxBeginRowValueChanged(int value) { apply(BeginRow, value); }
void AdvancedSetup::slot_boxBeginColumnValueChanged(int value) { apply(BeginColumn, value); }
void AdvancedSetup::slot_boxModeWidthValueChanged(int value) { apply(ModeWidth, value); }
void AdvancedSetup::slot_boxScanWidthValueChanged(int value) { apply(ScanWidth, value); }

// Stands apart from apply() because the shape has its own key and no entry in m_ranges, but
// follows the same steps.
void AdvancedSetup::slot_comboFontShapeCurrentIndexChanged(int index)
{
    if (!m_drawer)
        return;
    if (m_settings)
        m_settings->setValue(ShapeKey, index);
    m_drawer->m_fontShape = index;
    m_drawer->active = true;
    m_drawer->update();
}

// Nothing is saved or undone here, every change having been applied when it was made.
void AdvancedSetup::slot_closeWindow()
{
    close();
}
