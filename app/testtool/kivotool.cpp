/*
 * Lets the user describe a grid of modules (size, count, colours, background, direction) and
 * passes it to an OrvGrid that the page owns. Construction builds the widgets, connects them, sets
 * defaults, restores stored values and finally fits the layout to the language. After that a
 * changed control writes its own value into the drawer at once, while the position button unlocks
 * the page and copies everything over through getData(). The page keeps its own colours and
 * picture path as the source for that copy. Picked colours are stored immediately, spin boxes and
 * radio choices when the page is destroyed.
 */
#include "kivotool.h"

#include "advancedsetup.h"
#include "commonhelper.h"
#include "controlsutil.h"
#include "framelessmessagebox.h"
#include "orvgrid.h"
#include "testtoollog.h"
#include "toolenv.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>

#include <safefile.h>

namespace {

// One row of the table below. The position of a row is its identity: advanceField() and
// boundAdvance() use the same index, so adding or moving a row means changing them together, along
// with the loops that count to 6.
struct AdvanceKey
{
    const char *key;
    int fallback;
    int minimum;
    int maximum;
};
// The advanced settings with their defaults and the ranges of their dialog.
const AdvanceKey AdvanceKeys[6] = {{"/setting/advanceFontSize", 10, 1, 100},
                                   {"/setting/advanceFontShape", 0, 0, 2},
                                   {"/setting/advanceBeginRow", 1, 0, 100},
                                   {"/setting/advanceBeginColumn", 1, 0, 100},
                                   {"/setting/advanceModeWidth", 1, 1, 10},
                                   {"/setting/advanceScanWidth", 4, 1, 100}};

// Returns a pointer into the grid, so one loop can fill six separate fields. The index must be 0
// to 5; it is not checked.
int *advanceField(OrvGrid *grid, int index)
{
    int *const fields[6] = {&grid->m_fontSize,   &grid->m_fontShape,       &grid->m_beginRow,
                            &grid->m_beginColumn, &grid->m_moduleLineWidth, &grid->m_scanLineWidth};
    return fields[index];
}

// A stored value taken within its dialog's range (a font shape outside it
// counts as regular, as the dialog does).
int boundAdvance(int index, int value)
{
    const AdvanceKey &k = AdvanceKeys[index];
    // A shape of 7 becomes 0, not the nearest limit 2. The other settings are clamped: a font size
    // of 250 becomes 100 and 0 becomes 1.
    if (index == 1)
        return value < k.minimum || value > k.maximum ? 0 : value;
    return qBound(k.minimum, value, k.maximum);
}

// The text serves twice: it colours the swatch now, and it is stored and applied again as it is at
// the next start. Red gives "background-color: rgb(255,0,0)".
QString swatchStyle(const QColor &c)
{
    return QString::asprintf("background-color: rgb(%d,%d,%d)", c.red(), c.green(), c.blue());
}

// Creates a widget as a child of the page, which therefore owns and deletes it; the Ui struct only
// keeps the pointer.
template<typename W>
W *place(QDialog *page, const char *name, const QRect &geometry)
{
    auto *widget = new W(page);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

// For widgets that have setText(), such as labels and buttons; the spin boxes and swatches use the
// form without a text.
template<typename W>
W *place(QDialog *page, const char *name, const QRect &geometry, const QString &text)
{
    W *widget = place<W>(page, name, geometry);
    widget->setText(text);
    return widget;
}

// The form is not a KivoTool and has no tr() of that class, so the context is named here. It must
// stay the same as the one the class's own tr() uses, or the two would look up different
// translations.
QString tx(const char *text)
{
    return QCoreApplication::translate("KivoTool", text);
}

} // namespace

// Lays the page out at its design positions. updateLanguage() starts from several of these and
// only shifts what longer texts push aside, so a number changed here often has a twin there, such
// as 337 or 259.
void Ui_KivoTool::setupUi(QDialog *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("KivoTool"));
    page->resize(585, 192);
    page->setMinimumSize(585, 192);
    page->setMaximumSize(585, 192);
    page->setWindowTitle(QStringLiteral("Dialog"));
    // The one-line texts take 22 px: 16 px cut their letters.
    radioBeginRight = place<QRadioButton>(page, "radioBeginRight", QRect(377, 157, 201, 22), tx("从右到左"));
    radioBeginLeft = place<QRadioButton>(page, "radioBeginLeft", QRect(377, 133, 201, 22), tx("从左到右"));
    buttonSetup = place<QPushButton>(page, "buttonSetup", QRect(25, 120, 71, 31), tx("高级设置"));
    buttonFixedPosition = place<QPushButton>(page, "buttonFixedPosition", QRect(25, 30, 71, 31), tx("定位"));
    labelModelRow = place<QLabel>(page, "labelModelRow", QRect(337, 44, 91, 22), tx("模块行数"));
    labelBoxHeight = place<QLabel>(page, "labelBoxHeight", QRect(337, 13, 91, 22), tx("模块高度"));
    boxWidth = place<QSpinBox>(page, "boxWidth", QRect(238, 15, 45, 20));
    boxHight = place<QSpinBox>(page, "boxHight", QRect(430, 14, 45, 20));
    boxColumn = place<QSpinBox>(page, "boxColumn", QRect(238, 46, 45, 20));
    labelMoldelCol = place<QLabel>(page, "labelMoldelCol", QRect(135, 45, 101, 22), tx("模块列数"));
    labelBoxWidth = place<QLabel>(page, "labelBoxWidth", QRect(135, 14, 101, 22), tx("模块宽度"));
    boxRow = place<QSpinBox>(page, "boxRow", QRect(431, 45, 45, 20));
    for (QSpinBox *box : {boxWidth, boxHight, boxColumn, boxRow})
        box->setFixedWidth(45);
    radioBackground = place<QRadioButton>(page, "radioBackground", QRect(141, 133, 111, 22), tx("纯色背景"));
    radioPicture = place<QRadioButton>(page, "radioPicture", QRect(141, 156, 111, 22), tx("背景图"));
    labelimage = place<CustomerQlabel>(page, "labelimage", QRect(259, 160, 71, 21));
    labelColor = place<CustomerQlabel>(page, "labelColor", QRect(259, 133, 91, 21));
    buttonScan = place<QPushButton>(page, "buttonScan", QRect(505, 90, 32, 20));
    labelScanColor = place<QLabel>(page, "labelScanColor", QRect(430, 89, 70, 22), tx("扫描板颜色"));
    labelFontColor = place<QLabel>(page, "labelFontColor", QRect(130, 89, 65, 22), tx("字体颜色"));
    buttonFont = place<QPushButton>(page, "buttonFont", QRect(205, 90, 32, 20));
    labelModelColor = place<QLabel>(page, "labelModelColor", QRect(280, 89, 70, 22), tx("模块线颜色"));
    buttonModeLine = place<QPushButton>(page, "buttonModeLine", QRect(355, 90, 32, 20));
    label = place<QLabel>(page, "label", QRect(120, 76, 441, 2));
    label_2 = place<QLabel>(page, "label_2", QRect(120, 118, 441, 2));
    for (QLabel *rule : {label, label_2}) {
        rule->setFixedHeight(2);
        rule->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));
    }
}

KivoTool::KivoTool(QWidget *drawWidget, QSettings *settings, QWidget *parent)
    : QDialog(parent)
    , m_grid(new OrvGrid(drawWidget))
    , ui(new Ui_KivoTool)
{
    ui->setupUi(this);
    m_settings = settings;
    // Connected before uiInit() on purpose: the values set there make the spin boxes emit
    // valueChanged, which carries them into the drawer. The drawer must therefore exist by now.
    connectByName();
    // The two buttons share one object name from here on, so they can no longer be told apart by
    // it. The connections go by pointer and are not affected.
    ui->buttonFixedPosition->setObjectName(QStringLiteral("normalContentPushBtn"));
    ui->buttonSetup->setObjectName(QStringLiteral("normalContentPushBtn"));
    uiInit();
    updateLanguage();
}

KivoTool::~KivoTool()
{
    // Saving reads the spin boxes and radio buttons through ui, so it has to come before the
    // delete. It also means that the settings object must live longer than the page.
    saveKivoBaseInfo();
    // Frees only the struct of pointers; the widgets belong to the dialog and go with it.
    delete ui;
    delete m_grid;
}

void KivoTool::connectByName()
{
    connect(ui->buttonSetup, &QPushButton::clicked, this, &KivoTool::on_buttonSetup_clicked);
    connect(ui->buttonFont, &QPushButton::clicked, this, &KivoTool::on_buttonFont_clicked);
    connect(ui->buttonModeLine, &QPushButton::clicked, this, &KivoTool::on_buttonModeLine_clicked);
    connect(ui->buttonScan, &QPushButton::clicked, this, &KivoTool::on_buttonScan_clicked);
    connect(ui->radioBeginLeft, &QRadioButton::clicked, this, &KivoTool::on_radioBeginLeft_clicked);
    connect(ui->radioBeginRight, &QRadioButton::clicked, this, &KivoTool::on_radioBeginRight_clicked);
    connect(ui->buttonFixedPosition, &QPushButton::clicked, this, &KivoTool::on_buttonFixedPosition_clicked);
    connect(ui->boxWidth, qOverload<int>(&QSpinBox::valueChanged), this, &KivoTool::on_boxWidth_valueChanged);
    connect(ui->boxHight, qOverload<int>(&QSpinBox::valueChanged), this, &KivoTool::on_boxHight_valueChanged);
    connect(ui->boxColumn, qOverload<int>(&QSpinBox::valueChanged), this, &KivoTool::on_boxColumn_valueChanged);
    connect(ui->boxRow, qOverload<int>(&QSpinBox::valueChanged), this, &KivoTool::on_boxRow_valueChanged);
}

DrawerBase *KivoTool::getDrawer()
{
    // The drawer is handed out switched off and becomes active again with the next change of a
    // control or a press of the position button. It stays the property of the page.
    m_grid->active = false;
    return m_grid;
}

void KivoTool::uiInit()
{
    m_lastPicturePath.clear();
    m_plainBackground = true;
    m_fromLeft = true;
    // The defaults come first, because initKivoStatus() overwrites them with stored values and
    // also needs the button groups created here.
    ControlInit();
    initKivoStatus();
}

void KivoTool::ControlInit()
{
    // The range goes before the value: a spin box cuts a value to its current range, which is 0 to
    // 99 at first, so 128 set too early would end up as 99.
    ui->boxWidth->setRange(m_widthMin, m_widthMax);
    ui->boxWidth->setValue(m_widthValue);
    ui->boxHight->setRange(m_heightMin, m_heightMax);
    ui->boxHight->setValue(m_heightValue);
    ui->boxRow->setRange(m_rowMin, m_rowMax);
    ui->boxRow->setValue(m_rowValue);
    ui->boxColumn->setRange(m_columnMin, m_columnMax);
    ui->boxColumn->setValue(m_columnValue);

    ui->radioBackground->setChecked(true);
    ui->labelColor->setStyleSheet(QStringLiteral("background-color: rgb(0,255,0)"));
    ui->radioPicture->setChecked(false);
    // Remains only when there are no settings; otherwise initKivoStatus() replaces it by the
    // stored colour or black.
    m_bgColor = Qt::green;
    ui->radioBeginLeft->setChecked(true);
    ui->radioBeginRight->setChecked(false);

    // Radio buttons with one parent exclude each other, so without two groups a choice of
    // direction would clear the choice of background. The ids matter elsewhere: 0 means plain
    // background or left to right, 1 the picture or right to left.
    m_bgGroup = new QButtonGroup(this);
    m_bgGroup->setExclusive(true);
    m_bgGroup->addButton(ui->radioBackground, 0);
    m_bgGroup->addButton(ui->radioPicture, 1);
    m_beginGroup = new QButtonGroup(this);
    m_beginGroup->setExclusive(true);
    m_beginGroup->addButton(ui->radioBeginLeft, 0);
    m_beginGroup->addButton(ui->radioBeginRight, 1);

    // The page starts locked. The position button is switched on again right after, since pressing
    // it is what unlocks the rest.
    setAllCtrolDisabled(true);
    ui->buttonFixedPosition->setEnabled(true);

    for (QSpinBox *box : {ui->boxWidth, ui->boxHight, ui->boxRow, ui->boxColumn}) {
        box->setAttribute(Qt::WA_MacShowFocusRect, false);
        box->setContextMenuPolicy(Qt::NoContextMenu);
    }
    // These use clicked, which setChecked() does not emit, so restoring a stored choice opens no
    // colour or file dialog.
    connect(ui->radioBackground, &QRadioButton::clicked, this, &KivoTool::slot_radioBackgroundRefresh);
    connect(ui->labelColor, &CustomerQlabel::clicked, this, &KivoTool::slot_radioBackgroundClicked);
    connect(ui->radioPicture, &QRadioButton::clicked, this, &KivoTool::slot_radioPictureRefresh);
    connect(ui->labelimage, &CustomerQlabel::clicked, this, &KivoTool::slot_radioPictureClicked);
}

// A file that cannot be read within the size limit gives a null pixmap, so the callers need just
// one isNull() test.
QPixmap KivoTool::loadPixmap(const QString &path)
{
    QByteArray bytes;
    if (!SafeFile::readFile(path, &bytes, ToolEnv::MaxPictureBytes))
        return QPixmap();
    return QPixmap::fromImage(OrvGrid::readPicture(bytes));
}

void KivoTool::initKivoStatus()
{
    if (!m_settings)
        return;
    const auto readCount = [this](const char *key, int fallback) {
        // A missing key and a text that is no number both read as 0, so 0 stands for "not stored"
        // and the fallback is taken. The spin box then cuts the result to its range.
        const int v = m_settings->value(QString::fromLatin1(key)).toInt();
        return v == 0 ? fallback : v;
    };
    ui->boxHight->setValue(readCount("/setting/kivoBoxHeight", 16));
    ui->boxWidth->setValue(readCount("/setting/kivoBoxWidth", 32));
    ui->boxColumn->setValue(readCount("/setting/kivoModelColumnCount", 2));
    ui->boxRow->setValue(readCount("/setting/kivoModelRowCount", 2));

    for (int i = 0; i < 6; ++i) {
        // Without a stored text the drawer keeps the value it already has. A text that is no
        // number counts as 0 and is then bounded, so "abc" as font size gives 1.
        const QString text = m_settings->value(QString::fromLatin1(AdvanceKeys[i].key)).toString();
        if (!text.isEmpty())
            *advanceField(m_grid, i) = boundAdvance(i, text.toInt());
    }

    struct ColorPair
    {
        const char *styleKey;
        const char *colorKey;
        QColor fallback;
        QWidget *swatch;
        QColor *pageColor;
    };
    // Ties two keys, a fallback, a swatch and a page colour together. In each row the style key
    // comes first and the colour key second, the reverse of the order chooseLineColor() takes them
    // in.
    const ColorPair pairs[4] = {
        {"/setting/kivoFontColor", "/setting/kivoFontFontColor", QColor(Qt::yellow), ui->buttonFont, &m_fontColor},
        {"/setting/kivoBoxLineColor", "/setting/kivoModuleLineColor", QColor(Qt::red), ui->buttonModeLine,
         &m_moduleLineColor},
        {"/setting/kivoModelColor", "/setting/kivoScanLineColor", QColor(Qt::blue), ui->buttonScan,
         &m_scanLineColor},
        {"/setting/kivoBackgroundColor", "/setting/kivoBackColor", QColor(Qt::black), ui->labelColor, &m_bgColor}};
    for (const ColorPair &pair : pairs) {
        // The style text decides for both: if it is there, the colour key is read too, as the two
        // are written together. Only the page's copy is set here; getData() brings the colours to
        // the drawer.
        const QString style = m_settings->value(QString::fromLatin1(pair.styleKey)).toString();
        if (!style.isEmpty()) {
            *pair.pageColor = QColor(m_settings->value(QString::fromLatin1(pair.colorKey)).toString());
            pair.swatch->setStyleSheet(style);
        } else {
            *pair.pageColor = pair.fallback;
            pair.swatch->setStyleSheet(swatchStyle(pair.fallback));
        }
    }

    const QString picture = ToolEnv::backgroundPicturePath();
    const QPixmap pixmap = loadPixmap(picture);
    // With no kept picture to show, the plain background is selected whatever the stored choice
    // says.
    if (pixmap.isNull()) {
        m_bgGroup->button(0)->setChecked(true);
        m_bgGroup->button(1)->setChecked(false);
    } else {
        ui->labelimage->setPixmap(pixmap);
        ui->labelimage->setScaledContents(true);
        m_picturePath = picture;
        m_grid->active = true;
        m_grid->setBackgroundImage(picture);
        m_grid->update();
    }
    // Despite the key's name, true means right to left, because saveKivoBaseInfo() stores the
    // state of radioBeginRight. Turning the meaning round would flip the direction for existing
    // settings.
    const bool fromRight = m_settings->value(QStringLiteral("/setting/kivoLeftToRight")).toBool();
    ui->radioBeginLeft->setChecked(!fromRight);
    ui->radioBeginRight->setChecked(fromRight);
    if (!pixmap.isNull()) {
        // A missing key reads as false, so a kept picture is shown unless the plain background was
        // stored.
        const bool plain = m_settings->value(QStringLiteral("/setting/kivoBackgroundSelect")).toBool();
        ui->radioBackground->setChecked(plain);
        ui->radioPicture->setChecked(!plain);
    }
}

// Colours are absent here because the methods that pick them store them at once.
void KivoTool::saveKivoBaseInfo()
{
    if (!m_settings || !ui)
        return;
    m_settings->setValue(QStringLiteral("/setting/kivoBoxHeight"), ui->boxHight->value());
    m_settings->setValue(QStringLiteral("/setting/kivoBoxWidth"), ui->boxWidth->value());
    m_settings->setValue(QStringLiteral("/setting/kivoModelColumnCount"), ui->boxColumn->value());
    m_settings->setValue(QStringLiteral("/setting/kivoModelRowCount"), ui->boxRow->value());
    m_settings->setValue(QStringLiteral("/setting/kivoLeftToRight"), ui->radioBeginRight->isChecked());
    m_settings->setValue(QStringLiteral("/setting/kivoBackgroundSelect"), ui->radioBackground->isChecked());
}

// Can be called again after each change of language. It measures the translated texts, moves and
// sizes the widgets from the results, and sets the texts last; a text that changes has to change
// in both the measuring and the setting call.
void KivoTool::updateLanguage()
{
    // Caption columns as wide as their widest text; what follows a caption
    // moves right from its design place only as far as the caption needs.
    const auto fitColumn = [](std::initializer_list<std::pair<QLabel *, QString>> captions, int minimum) {
        // The width found so far is passed on as the minimum for the next caption, so one value
        // comes out for the whole column.
        int width = minimum;
        for (const auto &caption : captions)
            width = Controls::textWidthFor(caption.first, caption.second, width);
        for (const auto &caption : captions)
            caption.first->setFixedSize(width, Controls::lineHeight(caption.first, 22));
        return width;
    };
    const int first = fitColumn({{ui->labelBoxWidth, tr("模块宽度")}, {ui->labelMoldelCol, tr("模块列数")}}, 101);
    // At the design width of 101 the boxes start at 135 + 101 + 2 = 238.
    const int firstBoxes = ui->labelBoxWidth->x() + first + 2;
    ui->boxWidth->move(firstBoxes, ui->boxWidth->y());
    ui->boxColumn->move(firstBoxes, ui->boxColumn->y());
    // The second column stays at 337 until the first caption is wider than 140. At 160 the boxes
    // start at 297 and the second column at 297 + 45 + 15 = 357.
    const int secondLeft = qMax(337, firstBoxes + ui->boxWidth->width() + 15);
    const int second = fitColumn({{ui->labelBoxHeight, tr("模块高度")}, {ui->labelModelRow, tr("模块行数")}}, 91);
    ui->labelBoxHeight->move(secondLeft, ui->labelBoxHeight->y());
    ui->labelModelRow->move(secondLeft, ui->labelModelRow->y());
    ui->boxHight->move(secondLeft + second + 2, ui->boxHight->y());
    ui->boxRow->move(secondLeft + second + 2, ui->boxRow->y());

    // The colour row: each caption, its colour button 5 px on, the next pair
    // at its design place or 15 px after.
    const std::pair<QLabel *, QString> colours[3] = {{ui->labelFontColor, tr("字体颜色")},
                                                     {ui->labelModelColor, tr("模块线颜色")},
                                                     {ui->labelScanColor, tr("扫描板颜色")}};
    QPushButton *const swatches[3] = {ui->buttonFont, ui->buttonModeLine, ui->buttonScan};
    const int designLeft[3] = {130, 280, 430};
    const int designWidth[3] = {65, 70, 70};
    // Holds the right end of the last pair. If the first caption grows to 140, its button lies at
    // 275 and ends at 307, so the next caption starts at 322 instead of 280.
    int right = 0;
    for (int i = 0; i < 3; ++i) {
        QLabel *caption = colours[i].first;
        const int left = qMax(designLeft[i], right + 15);
        caption->setFixedWidth(Controls::textWidthFor(caption, colours[i].second, designWidth[i]));
        caption->move(left, caption->y());
        swatches[i]->move(left + caption->width() + 5, swatches[i]->y());
        right = swatches[i]->x() + swatches[i]->width();
    }

    // Captions and choices as high as a line of their font, grown about
    // their middle so that the text stays where the design put it.
    for (QWidget *line : std::initializer_list<QWidget *>{ui->labelFontColor, ui->labelModelColor, ui->labelScanColor,
                                                          ui->radioBackground, ui->radioPicture}) {
        const int height = Controls::lineHeight(line, 22);
        // The shift is half the difference in height: a caption at y 89 that grows from 22 to 28
        // moves to 86. When the height is already right the shift is 0, so repeated calls do not
        // make the text wander.
        line->setGeometry(line->x(), line->y() + (line->height() - height) / 2, line->width(), height);
    }

    // Both choices get the wider of the two widths, which keeps their swatches in one column. At
    // 111 the swatches stay at 259; at 150 they move to 141 + 150 + 5 = 296.
    const int background = qMax(Controls::textWidthFor(ui->radioBackground, tr("纯色背景"), 111),
                                 Controls::textWidthFor(ui->radioPicture, tr("背景图"), 111));
    ui->radioBackground->setFixedWidth(background);
    ui->radioPicture->setFixedWidth(background);
    const int swatchLeft = qMax(259, ui->radioBackground->x() + background + 5);
    ui->labelColor->move(swatchLeft, ui->labelColor->y());
    ui->labelimage->move(swatchLeft, ui->labelimage->y());

    for (QPushButton *button : {ui->buttonSetup, ui->buttonFixedPosition}) {
        const QString text = button == ui->buttonSetup ? tr("高级设置") : tr("定位");
        button->setFixedWidth(Controls::buttonWidthFor(button, text, 71));
    }
    // The direction choices as high as a line of their font; the second
    // stays below the first.
    for (QRadioButton *radio : {ui->radioBeginLeft, ui->radioBeginRight})
        radio->setFixedHeight(Controls::lineHeight(radio, 22));
    // At 22 px the second choice lands exactly on its design place, 133 + 22 + 2 = 157; at 30 px
    // it moves down to 165.
    ui->radioBeginRight->move(ui->radioBeginRight->x(),
                              qMax(157, ui->radioBeginLeft->y() + ui->radioBeginLeft->height() + 2));
    CommonHelper::setQRadioButtonText(ui->radioBeginRight, tr("从右到左"));
    CommonHelper::setQRadioButtonText(ui->radioBeginLeft, tr("从左到右"));
    CommonHelper::setQPushButtonText(ui->buttonSetup, tr("高级设置"));
    CommonHelper::setQPushButtonText(ui->buttonFixedPosition, tr("定位"));
    CommonHelper::setQLabelText(ui->labelModelRow, tr("模块行数"));
    CommonHelper::setQLabelText(ui->labelBoxHeight, tr("模块高度"));
    CommonHelper::setQLabelText(ui->labelMoldelCol, tr("模块列数"));
    CommonHelper::setQLabelText(ui->labelBoxWidth, tr("模块宽度"));
    CommonHelper::setQRadioButtonText(ui->radioBackground, tr("纯色背景"));
    CommonHelper::setQRadioButtonText(ui->radioPicture, tr("背景图"));
    CommonHelper::setQLabelText(ui->labelScanColor, tr("扫描板颜色"));
    CommonHelper::setQLabelText(ui->labelFontColor, tr("字体颜色"));
    CommonHelper::setQLabelText(ui->labelModelColor, tr("模块线颜色"));
}

// Brings the page back to its locked state from the start, with the position button as the way on.
void KivoTool::slot_forbidControls()
{
    setAllCtrolDisabled(true);
    ui->buttonFixedPosition->setEnabled(true);
}

void KivoTool::slot_drawerSizeChanged(int width, int height)
{
    Q_UNUSED(width)
    Q_UNUSED(height)
    m_grid->updateBackgroundImage();
}

void KivoTool::setAllCtrolDisabled(bool disabled)
{
    // The list holds direct children only, which is enough because disabling a widget disables
    // what lies inside it. Other objects, such as the button groups, fail the cast and are passed
    // over.
    const auto children = this->children();
    for (QObject *child : children) {
        auto *widget = qobject_cast<QWidget *>(child);
        // An open dialog of the page (advanced settings, picture choice) is
        // modal: switched off, nothing could close it any more.
        if (widget && !widget->isWindow())
            widget->setDisabled(disabled);
    }
}

// Copies the whole page into the drawer in one go. Values restored at the start may have gone only
// to the page, since setChecked() emits no clicked and the colours are kept in page members, so
// this is where they arrive.
void KivoTool::getData()
{
    if (!m_grid)
        return;
    if (m_bgGroup->checkedId() != 0) {
        m_grid->m_bgPicturePath = m_picturePath;
    } else {
        m_grid->m_bgColor = m_bgColor;
        m_grid->m_bgPicturePath.clear();
    }
    m_grid->m_moduleWidth = ui->boxWidth->value();
    m_grid->m_moduleHeight = ui->boxHight->value();
    m_grid->m_moduleRows = ui->boxRow->value();
    m_grid->m_moduleColumns = ui->boxColumn->value();
    m_grid->m_fontColor = m_fontColor;
    m_grid->m_moduleLineColor = m_moduleLineColor;
    m_grid->m_scanLineColor = m_scanLineColor;
    m_grid->m_leftToRight = m_beginGroup->checkedId() == 0;
    if (m_settings) {
        for (int i = 0; i < 6; ++i) {
            // Read afresh on each call, so values stored since the last one take effect. Unlike in
            // initKivoStatus(), a missing text resets the field to the table's default, for
            // example font size 10.
            const QString text = m_settings->value(QString::fromLatin1(AdvanceKeys[i].key)).toString();
            *advanceField(m_grid, i) = text.isEmpty() ? AdvanceKeys[i].fallback : boundAdvance(i, text.toInt());
        }
    }
    m_grid->active = true;
}

// The common end of a change: getDrawer() may have switched the drawer off, so it is made active
// before the update is asked for.
void KivoTool::touchDrawer()
{
    m_grid->active = true;
    m_grid->update();
}

void KivoTool::on_buttonFixedPosition_clicked()
{
    setAllCtrolDisabled(false);
    m_grid->m_locateEnabled = true;
    // Must come before update(), so that the drawing starts from a complete set of values.
    getData();
    m_grid->update();
    m_isLocating = true;
}

// Runs for setValue() as well as for the user's input, so also while the page is being built.
void KivoTool::on_boxWidth_valueChanged(int value)
{
    m_grid->m_moduleWidth = value;
    touchDrawer();
}

void KivoTool::on_boxHight_valueChanged(int value)
{
    m_grid->m_moduleHeight = value;
    touchDrawer();
}

void KivoTool::on_boxColumn_valueChanged(int value)
{
    m_grid->m_moduleColumns = value;
    touchDrawer();
}

void KivoTool::on_boxRow_valueChanged(int value)
{
    m_grid->m_moduleRows = value;
    touchDrawer();
}

void KivoTool::on_radioBeginLeft_clicked()
{
    m_grid->m_leftToRight = true;
    touchDrawer();
}

void KivoTool::on_radioBeginRight_clicked()
{
    m_grid->m_leftToRight = false;
    touchDrawer();
}

// Picks a colour and puts it in four places: the swatch, the settings, the page and the drawer.
// Leaving out the page's copy would show the colour now but lose it at the next getData(). An
// invalid colour from the picker leaves everything as it was.
void KivoTool::chooseLineColor(QPushButton *button, const QString &colorKey, const QString &styleKey,
                               QColor *pageColor, QColor *drawerColor)
{
    const QColor color = ToolEnv::pickColor(QColor(Qt::green));
    if (!color.isValid())
        return;
    const QString style = swatchStyle(color);
    button->setStyleSheet(style);
    if (m_settings) {
        m_settings->setValue(colorKey, color);
        m_settings->setValue(styleKey, style);
    }
    *pageColor = color;
    *drawerColor = color;
    touchDrawer();
}

void KivoTool::on_buttonFont_clicked()
{
    // The similar key names are easy to swap: kivoFontFontColor holds the colour and kivoFontColor
    // the swatch's style text.
    chooseLineColor(ui->buttonFont, QStringLiteral("/setting/kivoFontFontColor"),
                    QStringLiteral("/setting/kivoFontColor"), &m_fontColor, &m_grid->m_fontColor);
}

void KivoTool::on_buttonModeLine_clicked()
{
    chooseLineColor(ui->buttonModeLine, QStringLiteral("/setting/kivoModuleLineColor"),
                    QStringLiteral("/setting/kivoBoxLineColor"), &m_moduleLineColor,
                    &m_grid->m_moduleLineColor);
}

void KivoTool::on_buttonScan_clicked()
{
    chooseLineColor(ui->buttonScan, QStringLiteral("/setting/kivoScanLineColor"),
                    QStringLiteral("/setting/kivoModelColor"), &m_scanLineColor, &m_grid->m_scanLineColor);
}

void KivoTool::slot_radioBackgroundRefresh()
{
    m_grid->m_bgColor = m_bgColor;
    m_grid->m_bgPicturePath.clear();
    // The page's path is cleared as well; choosing the picture again takes it from the kept copy
    // in slot_radioPictureRefresh().
    m_picturePath.clear();
    touchDrawer();
}

void KivoTool::slot_radioBackgroundClicked()
{
    // A click on the swatch counts only while the plain background is chosen, so it cannot replace
    // a picture in use.
    if (m_bgGroup->checkedId() != 0)
        return;
    const QColor color = ToolEnv::pickColor(QColor(Qt::green));
    if (!color.isValid())
        return;
    const QString style = swatchStyle(color);
    m_bgColor = color;
    ui->labelColor->setStyleSheet(style);
    if (m_settings) {
        m_settings->setValue(QStringLiteral("/setting/kivoBackColor"), color);
        m_settings->setValue(QStringLiteral("/setting/kivoBackgroundColor"), style);
    }
    m_grid->m_bgColor = color;
    m_grid->m_bgPicturePath.clear();
    m_picturePath.clear();
    touchDrawer();
}

void KivoTool::slot_radioPictureRefresh()
{
    const QString picture = ToolEnv::backgroundPicturePath();
    // With no usable kept picture the user is asked for one. The radio button is already checked
    // when clicked arrives, so the test at the start of slot_radioPictureClicked() lets this call
    // through.
    if (loadPixmap(picture).isNull()) {
        slot_radioPictureClicked();
        return;
    }
    m_picturePath = picture;
    m_grid->active = true;
    m_grid->setBackgroundImage(picture);
    m_grid->update();
}

void KivoTool::slot_radioPictureClicked()
{
    if (m_bgGroup->checkedId() != 1)
        return;
    if (m_lastPicturePath.isEmpty())
        m_lastPicturePath = QStringLiteral(".");
    const QString chosen = ToolEnv::pickOpenFile(this, tr("选择背景图"), m_lastPicturePath,
                                                 tr("图片文件 (*.jpg *.png *.bmp)"));
    if (chosen.isEmpty())
        return;
    QByteArray bytes;
    QString refused;
    // The file is read once, and the same bytes are decoded and saved, so the kept copy is what
    // was checked even if the file changes in between.
    if (!SafeFile::readFile(chosen, &bytes, ToolEnv::MaxPictureBytes, &refused)) {
        qCWarning(lcTestTool).noquote() << refused;
        showPictureMessage(tr("所选文件未能读取，背景图未改变，请选择其他图片。\n%1").arg(refused));
        return;
    }
    // Remembered once the file could be read, even if it proves to be no picture, so the next file
    // dialog starts from there.
    m_lastPicturePath = chosen;
    // A file that shows no picture must not take the place of the kept one.
    const QImage image = OrvGrid::readPicture(bytes);
    if (image.isNull()) {
        showPictureMessage(tr("所选文件不是可显示的图片（或超过一亿像素），背景图未改变。请选择 JPG、PNG 或 BMP 图片。"));
        return;
    }
    // The copy is written whole or not at all.
    QString reason;
    // A failed save gives a message but does not stop: the picture is still used for this session.
    if (!SafeFile::writeFile(ToolEnv::backgroundPicturePath(), bytes, &reason))
        showPictureMessage(tr("背景图已用于本次测试，但未能保存，下次启动时不会再显示它。\n%1").arg(reason));
    const QPixmap pixmap = QPixmap::fromImage(image);
    ui->labelimage->setPixmap(pixmap);
    ui->labelimage->setScaledContents(true);
    // For now the path is that of the chosen file, not of the copy; the copy is what the next
    // start loads.
    m_picturePath = chosen;
    m_grid->active = true;
    m_grid->setBackgroundImage(chosen);
    m_grid->update();
}

// Returns at once, as the box is shown and not waited for. It therefore lives on the heap and
// deletes itself when closed.
void KivoTool::showPictureMessage(const QString &text)
{
    auto *box = new KV::Widgets::FramelessMessageBox(QMessageBox::Warning, tr("提示"), text, QMessageBox::Ok, this,
                                                     Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (QPushButton *ok = box->button(QMessageBox::Ok)) {
        ok->setText(tr("确定"));
        ok->setMinimumWidth(70);
        ok->setObjectName(QStringLiteral("DialogPushBtn"));
    }
    // Wrapped lines need the height of the width they get.
    box->ensurePolished();
    const int width = qMax(box->minimumWidth(), 440);
    const int height = box->heightForWidth(width);
    // heightForWidth() gives a negative number when the height does not depend on the width; then
    // the size hint supplies it.
    box->resize(width, height > 0 ? height : box->sizeHint().height());
    box->show();
}

void KivoTool::on_buttonSetup_clicked()
{
    auto *dialog = new AdvancedSetup(m_settings, m_grid, this);
    // A closed dialog goes at once instead of piling up as the page's child.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    // Returns while the dialog is still open, so code added after this line would run before the
    // user has chosen anything.
    dialog->show();
}
