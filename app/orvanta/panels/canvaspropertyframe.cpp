/*
 * Builds the form for the grid colour, cell size, screen name and edit lock of a canvas, and keeps
 * its fields in step with what the widgets show. An edit runs from a widget through its slot,
 * which emits the matching signal; the setters for size and lock write into the same widgets and
 * so take that path too. The constructor creates the widgets before it lays them out, styles them
 * and fills in the texts, since those steps use the pointers.
 */
#include "panels/canvaspropertyframe.h"
#include "panels/panelrules.h"

#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "panels/panelslog.h"
#include "readfiletostring.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "uifont.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListView>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

// The second rule can reach the colour dialog because on_colorFilterClicked passes this frame as
// its parent, and style sheets pass down to children.
const char PanelStyle[] = "QFrame{background:rgb(48,50,56);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"
                          "QColorDialog{background:rgb(48,50,56);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}";

LabelEx *caption(QWidget *parent)
{
    auto *label = new LabelEx(parent);
    label->setFixedWidth(85);
    label->setMinimumHeight(20);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

CanvasPropertyFrame::CanvasPropertyFrame(QWidget *parent)
    : QFrame(parent)
{
    m_globalStyle = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    // getColor blocks until the dialog closes and returns an invalid colour on cancel; a chooser
    // set through setColourChooser has to return one as well to say that nothing was picked.
    m_chooseColour = [](const QColor &initial, QWidget *owner) {
        return QColorDialog::getColor(initial, owner, QString());
    };

    // The unit row stays out of the grid of initFrameLayout: it is hidden and placed by fixed
    // coordinates, so it takes no room in the form.
    m_unitCaption = caption(this);
    m_unitCaption->setGeometry(0, 22, 85, 20);
    m_unitCaption->hide();
    m_unitBox = new QComboBox(this);
    setOwnedStyle(m_unitBox, QStringLiteral("windows"));
    m_unitBox->setView(new QListView(m_unitBox));
    m_unitBox->setObjectName(QStringLiteral("ComBoxInMac"));
    m_unitBox->addItem(QStringLiteral("pix"));
    m_unitBox->setGeometry(100, 16, 108, 30);
    m_unitBox->setStyleSheet(m_globalStyle);
    m_unitBox->hide();
    connect(m_unitBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CanvasPropertyFrame::on_unitCurrentIndexChanged);

    m_colorCaption = caption(this);
    m_colorButton = new QToolButton(this);
    m_colorButton->setFixedSize(28, 20);
    m_colorButton->setCursor(Qt::PointingHandCursor);
    connect(m_colorButton, &QToolButton::clicked, this, &CanvasPropertyFrame::on_colorFilterClicked);

    m_widthCaption = caption(this);
    m_widthBox = new SpinBoxEx(this);
    m_widthBox->setFixedSize(60, 20);
    // The lower bound equals the initial m_gridWidth of 5, so field and box agree before a setter
    // runs. The range is set ahead of the connect, so lifting the box to 5 does not run the slot.
    m_widthBox->setRange(5, 512);
    connect(m_widthBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CanvasPropertyFrame::slot_gridWidthValueChanged);
    m_heightCaption = caption(this);
    m_heightBox = new SpinBoxEx(this);
    m_heightBox->setFixedSize(60, 20);
    m_heightBox->setRange(5, 512);
    connect(m_heightBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CanvasPropertyFrame::slot_gridHeightValueChanged);

    m_nameCaption = caption(this);
    m_nameField = new LineEditEx(this);
    m_nameField->setObjectName(QStringLiteral("NoBorderLineEdit"));
    m_nameField->setFixedSize(105, 20);
    m_nameField->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Setting a validator does not hand over ownership; having the field as parent gets it
    // deleted.
    m_nameField->setValidator(new QRegularExpressionValidator(PanelRules::screenNamePattern(), m_nameField));
    m_nameField->setStyleSheet(m_globalStyle);
    connect(m_nameField, &QLineEdit::returnPressed, this, &CanvasPropertyFrame::slot_changeScreenName);

    m_lockBox = new CheckBoxEx(this);
    m_lockBox->setObjectName(QStringLiteral("ThirDifferSpaceCheckBox"));
    m_lockBox->setFixedWidth(200);
    m_lockBox->setMinimumHeight(20);
    m_lockBox->setStyleSheet(m_globalStyle);
    connect(m_lockBox, &QCheckBox::stateChanged, this, &CanvasPropertyFrame::on_enabledCanvasStateChanged);

    initFrameLayout();
    setStyleSheet(QString::fromLatin1(PanelStyle));
    const SystemConfig *config = SystemConfigLoader::getInstance()->getSystemConfig();
    paintColourButton(config ? config->getGridColol() : m_gridColor);
    updateLanguage();
}

void CanvasPropertyFrame::initFrameLayout()
{
    setFixedHeight(220);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_colorCaption, 0, 0);
    grid->addWidget(m_colorButton, 0, 1);
    grid->addWidget(m_widthCaption, 1, 0);
    grid->addWidget(m_widthBox, 1, 1);
    grid->addWidget(m_heightCaption, 2, 0);
    grid->addWidget(m_heightBox, 2, 1);
    grid->addWidget(m_nameCaption, 3, 0);
    grid->addWidget(m_nameField, 3, 1);
    grid->addWidget(m_lockBox, 4, 0, 1, 2, Qt::AlignCenter);
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addLayout(grid);
    row->addStretch();
}

void CanvasPropertyFrame::paintColourButton(const QColor &color)
{
    m_colorButton->setStyleSheet(QStringLiteral("QToolButton{background:") + fromColorToStr(color)
                                 + QStringLiteral(";border:1px solid rgb(99,104,118);}"));
}

// Leaves the alpha part out for an opaque colour: red with alpha 255 gives #ff0000, with alpha 128
// it gives #80ff0000.
QString CanvasPropertyFrame::fromColorToStr(const QColor &color)
{
    return color.alpha() == 255 ? color.name(QColor::HexRgb) : color.name(QColor::HexArgb);
}

// The box limits the value to 5..512 and its signal corrects the field: 600 with the box at 100
// puts 600 in the field, then 512 in the box, and the slot stores and reports 512. A value the box
// already shows emits nothing.
void CanvasPropertyFrame::setGridWidthValue(int width)
{
    m_gridWidth = width;
    m_widthBox->setValue(width);
}

void CanvasPropertyFrame::setGridHeightValue(int height)
{
    m_gridHeight = height;
    m_heightBox->setValue(height);
}

void CanvasPropertyFrame::setDisabledCanvas(bool locked)
{
    m_lockBox->setChecked(locked);
}

bool CanvasPropertyFrame::getDisabledCanvas() const
{
    return m_lockBox->isChecked();
}

// setText does not trigger returnPressed, so a name given here is not reported back as a change.
void CanvasPropertyFrame::setCurrScreenName(const QString &name)
{
    m_nameField->setText(name);
}

void CanvasPropertyFrame::clearScreenNameFucos()
{
    m_nameField->clearFocus();
}

void CanvasPropertyFrame::updateLanguage()
{
    m_unitCaption->setText(tr("单位"));
    // The captions' column is as wide as its longest text needs.
    const QList<QPair<LabelEx *, QString>> captions = {{m_colorCaption, tr("网格颜色")},
                                                       {m_widthCaption, tr("网格宽")},
                                                       {m_heightCaption, tr("网格高")},
                                                       {m_nameCaption, tr("显示屏名称")}};
    // Starts from 85 on each call, so the column can shrink again after a switch to shorter texts.
    // The widths are measured before one is applied: texts needing 60, 110, 70 and 90 give the
    // four captions a width of 110.
    int column = 85;
    for (const auto &caption : captions)
        column = qMax(column, caption.first->widthFor(caption.second));
    for (const auto &caption : captions) {
        caption.first->setFixedWidth(column);
        caption.first->setText(caption.second);
    }
    m_lockBox->setText(tr("禁止编辑"));
    m_nameField->setStrToolTips(tr("不能输入") + QStringLiteral(" /:*?\"<>|"));
}

void CanvasPropertyFrame::on_colorFilterClicked()
{
    const QColor chosen = m_chooseColour(m_gridColor, this);
    if (!chosen.isValid())
        return;
    // Listeners run before m_gridColor changes: over a direct connection, getGridColor still
    // returns the old colour inside the signal.
    emit signals_notifyGridColor(chosen);
    m_gridColor = chosen;
    paintColourButton(chosen);
}

void CanvasPropertyFrame::on_gridStepValueChanged(int step)
{
    m_gridStep = step;
    emit signals_notifyStepValue(step);
}

void CanvasPropertyFrame::on_enabledCanvasStateChanged(int state)
{
    emit signals_notifyDisabledCanvas(state == Qt::Checked);
}

void CanvasPropertyFrame::on_unitCurrentIndexChanged(int)
{
}

void CanvasPropertyFrame::slot_changeScreenName()
{
    // returnPressed comes only for text the validator accepts.
    emit signals_changeScreenName(m_nameField->text());
}

// Runs for user input and setGridWidthValue alike. The field is stored first, so a listener that
// asks getGridWidthValue gets the new number.
void CanvasPropertyFrame::slot_gridWidthValueChanged(int width)
{
    m_gridWidth = width;
    emit signals_notifyWidthValue(width);
}

void CanvasPropertyFrame::slot_gridHeightValueChanged(int height)
{
    m_gridHeight = height;
    emit signals_notifyHeightValue(height);
}
