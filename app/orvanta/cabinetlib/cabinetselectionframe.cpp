/*
 * Lets the user choose a maker, then one of its cabinet types, and turns the type's text into a
 * pixel size that limits the columns and rows of a screen. updateComboxData loads the library and
 * must run before the lists hold anything. The rest follows by signals: a new maker refills the
 * type list, a new type text is parsed, and signal_selectCabinetSizeChanged carries the size out.
 * Connected to slot_setScreenSize of the second frame, it makes that frame trim its two counts to
 * the pixel and cabinet limits.
 */
#include "cabinetlib/cabinetselectionframe.h"

#include "controlsutil.h"

#include "cabinetlib/cabinetdialogsupport.h"
#include "cabinetlib/managecabinets.h"

#include "comboboxex.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "projectrecords.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

CabinetSelectionFrame::CabinetSelectionFrame(QWidget *parent)
    : QFrame(parent)
    , m_style(CabinetDialogs::globalStyle())
{
    // Both create functions add their row through layout(), so this layout has to be on the frame
    // before they run. The boxes must exist before their scroll bars are styled, and the labels
    // before they are given text.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    createManufactureUI();
    createTypeUI();
    setComboBoxScroll();
    updateLanguage();
}

void CabinetSelectionFrame::createManufactureUI()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(14);
    m_makerLabel = new LabelEx(this);
    m_makerLabel->setFixedWidth(100);
    m_makerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_makerBox = new QComboBox(this);
    // setStyle does not take the style: the box frees it.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("windows"))) {
        style->setParent(m_makerBox);
        m_makerBox->setStyle(style);
    }
    m_makerBox->setObjectName(QStringLiteral("ComBoxInMac"));
    m_makerBox->setView(new QListView(m_makerBox));
    m_makerBox->setStyleSheet(m_style);
    // Wide enough for the longest name in the list (set where it is filled).
    m_makerBox->setMinimumWidth(135);
    m_makerBox->setFixedHeight(28);
    row->addWidget(m_makerLabel);
    row->addWidget(m_makerBox);
    row->addStretch();
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
    // The handler looks types up by maker name, so the index is turned into its text; index -1 of
    // an emptied box gives an empty text.
    connect(m_makerBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { slot_manufacturerNameCurrentIndexChanged(m_makerBox->itemText(index)); });
}

void CabinetSelectionFrame::createTypeUI()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(14);
    m_typeLabel = new LabelEx(this);
    m_typeLabel->setFixedWidth(100);
    m_typeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_typeBox = new ComboBoxEx(this, QStringLiteral(":/Resource/Image/combBox/combBox_normal.png"),
                               QStringLiteral(":/Resource/Image/combBox/combBox_down.png"), QString());
    // Wide enough for the longest name in the list (set where it is filled).
    m_typeBox->setMinimumWidth(135);
    m_typeBox->setFixedHeight(28);
    m_typeBox->setListViewWidth(220);
    row->addWidget(m_typeLabel);
    row->addWidget(m_typeBox);
    row->addStretch();
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
    connect(m_typeBox, &QComboBox::currentTextChanged, this, &CabinetSelectionFrame::slot_UpdateType);
}

void CabinetSelectionFrame::setComboBoxScroll()
{
    for (QComboBox *box : {m_makerBox, static_cast<QComboBox *>(m_typeBox)}) {
        if (QScrollBar *bar = box->view()->verticalScrollBar()) {
            bar->setObjectName(QStringLiteral("ScrollBarWithImage"));
            bar->setStyleSheet(m_style);
        }
    }
}

QComboBox *CabinetSelectionFrame::typeBox() const
{
    return m_typeBox;
}

void CabinetSelectionFrame::updateLanguage()
{
    m_makerLabel->setText(tr("厂商"));
    m_typeLabel->setText(tr("类型"));
    Controls::fitTextColumn({m_makerLabel, m_typeLabel}, 100);
}

QString CabinetSelectionFrame::typeText(const CabinetData *record)
{
    // Name and size are joined rather than put into one pattern, so a percent sign in a type name
    // is not taken for a placeholder. A type P3 of 640 by 480 becomes P3(640,480), the form
    // slot_UpdateType reads back.
    return record->getCabinet() + QStringLiteral("(%1").arg(record->getWidth())
        + QStringLiteral(",%1)").arg(record->getHeight());
}

// The size is the text's last parenthesis: a type name may hold others.
QString CabinetSelectionFrame::typeName(const QString &typeText)
{
    // P3(indoor)(640,480) gives P3(indoor); a text without a parenthesis comes back whole.
    const int open = typeText.lastIndexOf(QLatin1Char('('));
    return open < 0 ? typeText : typeText.left(open);
}

void CabinetSelectionFrame::updateComboxData()
{
    // The maker map is emptied before the boxes, because clearing the maker box fires its handler,
    // which must then find no old types.
    m_cabinets.clear();
    m_byMaker.clear();
    m_makerBox->clear();
    m_typeBox->clear();
    m_cabinets = ManageCabinets::getInstance()->getCabinets();
    for (CabinetData *record : qAsConst(m_cabinets))
        m_byMaker[record->getFactory()].append(record);
    for (auto it = m_byMaker.cbegin(); it != m_byMaker.cend(); ++it)
        m_makerBox->addItem(it.key());
    m_makerBox->setCurrentIndex(0);
    m_makerBox->setMinimumWidth(Controls::comboWidthFor(m_makerBox, 135));
    fillTypes(m_makerBox->currentText());
}

void CabinetSelectionFrame::fillTypes(const QString &maker)
{
    // The first item added to an empty box becomes current by itself, which sends its text to
    // slot_UpdateType, so a refill also reports the new size.
    m_typeBox->clear();
    for (const CabinetData *record : m_byMaker.value(maker))
        m_typeBox->addItem(typeText(record));
    m_typeBox->setCurrentIndex(0);
    m_typeBox->setMinimumWidth(Controls::comboWidthFor(m_typeBox, 135));
}

void CabinetSelectionFrame::slot_manufacturerNameCurrentIndexChanged(const QString &maker)
{
    fillTypes(maker);
}

void CabinetSelectionFrame::slot_UpdateType(const QString &type)
{
    // An emptied list sends an empty text: the last size then stays and no signal goes out.
    // Otherwise P3(640,480) leaves 640,480) after the cut, loses the parenthesis and splits into
    // 640 and 480.
    const int open = type.lastIndexOf(QLatin1Char('('));
    if (type.isEmpty() || open < 0)
        return;
    QString size = type.mid(open + 1);
    size.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    const QStringList parts = size.split(QLatin1Char(','));
    // A missing part counts as 0.
    m_width = parts.value(0).toInt();
    m_height = parts.value(1).toInt();
    emit signal_selectCabinetSizeChanged(QSize(m_width, m_height));
}

QString CabinetSelectionFrame::getCurrentManufacturerText() const
{
    return m_makerBox->currentText();
}

QString CabinetSelectionFrame::getCurrentType() const
{
    return m_typeBox->currentText();
}

QList<CabinetData *> CabinetSelectionFrame::getCurrentCabinetInfo() const
{
    return m_byMaker.value(m_makerBox->currentText());
}

// ---- CreateScreenSizeFrame ----

CreateScreenSizeFrame::CreateScreenSizeFrame(QWidget *parent)
    : QFrame(parent)
{
    buildUI();
    updateLanguage();
}

void CreateScreenSizeFrame::buildUI()
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(15);
    m_colLabel = new LabelEx(this);
    m_rowLabel = new LabelEx(this);
    m_colBox = new SpinBoxEx(this);
    m_rowBox = new SpinBoxEx(this);
    for (LabelEx *label : {m_colLabel, m_rowLabel}) {
        // As tall as the spin boxes: room for the letters' descenders.
        label->setFixedSize(120, 22);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (SpinBoxEx *box : {m_colBox, m_rowBox}) {
        box->setFixedSize(65, 22);
        // The lower bound of 1 keeps the divisions by a box's value in the changed slots from
        // dividing by zero. The slots are connected after the start value, so 5 by 5 is set
        // without running them.
        box->setRange(1, 1000);
        box->setValue(5);
    }
    row->addWidget(m_colLabel);
    row->addWidget(m_colBox);
    row->addWidget(m_rowLabel);
    row->addWidget(m_rowBox);
    row->addStretch();
    connect(m_colBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &CreateScreenSizeFrame::slot_cabinetColChanged);
    connect(m_rowBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &CreateScreenSizeFrame::slot_cabinetRowChanged);
}

void CreateScreenSizeFrame::updateLanguage()
{
    m_colLabel->setText(tr("箱体列数"));
    m_rowLabel->setText(tr("箱体行数"));
    Controls::fitTextColumn({m_colLabel, m_rowLabel}, 120);
    // As tall as the spin boxes, or as the accents of the language's letters.
    const int height = qMax(Controls::textHeightFor(m_colLabel, m_colLabel->text(), 22),
                            Controls::textHeightFor(m_rowLabel, m_rowLabel->text(), 22));
    m_colLabel->setFixedHeight(height);
    m_rowLabel->setFixedHeight(height);
}

int CreateScreenSizeFrame::getCabinetCol() const
{
    return m_colBox->value();
}

int CreateScreenSizeFrame::getCabinetRow() const
{
    return m_rowBox->value();
}

// A size of 0 (no type shown yet) puts no pixel limit on its axis.
void CreateScreenSizeFrame::slot_setScreenSize(const QSize &size)
{
    m_width = size.width();
    m_height = size.height();
    int columns = m_colBox->value();
    int rows = m_rowBox->value();
    // Integer division gives the most cabinets that fit: at 1000 px wide that is 30 columns, so 50
    // columns become 30. For a size of 0 the present count is its own maximum.
    const int maxColumns = m_width > 0 ? MaxPixels / m_width : columns;
    const int maxRows = m_height > 0 ? MaxPixels / m_height : rows;
    columns = qMin(columns, maxColumns);
    rows = qMin(rows, maxRows);
    if (columns * rows > MaxCabinets) {
        if (rows < columns)
            columns = qMin(maxColumns, MaxCabinets / qMax(rows, 1));
        else
            rows = qMin(maxRows, MaxCabinets / qMax(columns, 1));
    }
    m_rowBox->setValue(rows);
    m_colBox->setValue(columns);
}

void CreateScreenSizeFrame::slot_cabinetColChanged(int columns)
{
    // The product is taken in 64 bits so that a large size cannot overflow int. At 640 px, 60
    // columns make 38400 px and drop to 46, which is 29440 px; that setValue enters this slot
    // again, where 46 passes.
    if (m_width > 0 && qint64(columns) * m_width > MaxPixels && MaxPixels / m_width > 0)
        m_colBox->setValue(MaxPixels / m_width);
    // Reads the box, not the argument, since the step above may have lowered it. With 100 rows, 30
    // columns make 3000 cabinets and are cut to 25; the rows stay as they are.
    if (m_colBox->value() * m_rowBox->value() > MaxCabinets)
        m_colBox->setValue(MaxCabinets / m_rowBox->value());
}

void CreateScreenSizeFrame::slot_cabinetRowChanged(int rows)
{
    // The same two limits for rows; here the rows give way and the columns stay.
    if (m_height > 0 && qint64(rows) * m_height > MaxPixels && MaxPixels / m_height > 0)
        m_rowBox->setValue(MaxPixels / m_height);
    if (m_colBox->value() * m_rowBox->value() > MaxCabinets)
        m_rowBox->setValue(MaxCabinets / m_colBox->value());
}
