/*
 * Runs the export dialog: the user picks a folder, front or back view and optional custom details,
 * and pictures of the devices and screens are written there. The constructor builds the widgets
 * and sets their texts; the setters then hand in devices and screens, and setColorTableWidget()
 * turns the device list into rows with one colour each. accept() drives the export: it checks the
 * input, settles the target folder, paints the device table and then the screens, and reports
 * through exportImageIsSuccess. picturePath() and savePicture() keep the used names, the written
 * files and the first write failure in members that accept() clears before painting and reads
 * afterwards.
 */
#include "exportimage.h"

#include "controlsutil.h"
#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "devicelabels.h"
#include "dialogchooser.h"
#include "dialogprocessing.h"
#include "drawscreeninfo.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "readfiletostring.h"
#include "screendataconvertor.h"
#include "uifont.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <safepicture.h>
#include <QBuffer>

namespace {
// Subfolder made inside the folder the user picked; accept() also shows it in the question about
// replacing.
const char *const ExportFolderName = "ScreenExport";
// UI_FONT_CSS_FAMILIES has to be a string literal, because it is joined to its neighbours by
// literal concatenation. With no selector, the style reaches the frame and the widgets inside it.
const char *const FrameStyle = "background:rgb(56,58,63);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";";
// The selector matches the object name given to the logo label in buildCustomUI(); renaming one
// without the other loses the dashed border.
const char *const LogoHintStyle =
    "#logoShowLabel{color:rgb(99,99,99);font-family: " UI_FONT_CSS_FAMILIES ";border:1px dashed rgb(128,128,128);}";

// Shared by the first fill of the table and by a later colour change, so both look alike. #f6bfbc
// becomes rgb(246,191,188); alpha is dropped.
QString swatchStyle(const QColor &color)
{
    return QString::asprintf("background-color: rgb(%d,%d,%d)", color.red(), color.green(), color.blue());
}
} // namespace

// The order matters: createWidgets() must come before updateLanguage(), which uses the labels and
// buttons without checking them.
ExportImage::ExportImage(QWidget *parent)
    : OrvantaSpace::BareDialog(parent, Qt::WindowFlags())
{
    // Read first, because the builders called by createWidgets() hand this text to the line edits.
    m_strGlobalStyle = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    createWidgets();
    initDiaog();
    m_lsConnectHeader = QStringList{tr("接口"), tr("序号"), tr("设备名称"), tr("颜色")};
    m_lsHotBackupHeader = QStringList{tr("接口"), tr("设备名称"), tr("序号")};
    // The captions take their widths from the texts there.
    updateLanguage();
}

// Frees the colour records and the devices held in m_mapComDevice, so a device may stand in that
// map only once. The devices and screens passed in through the setters are left alone; child
// widgets go with their Qt parent.
ExportImage::~ExportImage()
{
    qDeleteAll(m_lsColorItem);
    m_lsColorItem.clear();
    for (const QList<DeviceBaseInfo *> &devices : qAsConst(m_mapComDevice))
        qDeleteAll(devices);
}

void ExportImage::initDiaog()
{
    setWindowTitle(tr("导出"));
    // The folded size; applyCustomSize() returns to the same numbers, so change both together.
    setFixedSize(480, 237);
    // The style sheet below selects the dialog by this name.
    setObjectName(QStringLiteral("ExportImage"));
    setStyleSheet(QStringLiteral(
        "#ExportImage{background-color:rgb(56,58,63);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"));
}

// The builders run first because the layouts below place the widgets they create. The title bar is
// optional here, while m_okButton and m_cancelButton are used unchecked and must already exist.
void ExportImage::createWidgets()
{
    QWidget *radioFrame = buildRadioFrameUI();
    QWidget *saveFrame = buildSaveFrameUI();
    buildCustomUI();

    auto *upperLine = new QLabel(this);
    upperLine->setFixedHeight(2);
    upperLine->setStyleSheet(QStringLiteral("background-color:rgb(8,7,12);"));
    auto *lowerLine = new QLabel(this);
    lowerLine->setFixedHeight(2);
    lowerLine->setStyleSheet(QStringLiteral("background-color:rgb(8,7,12);"));

    if (m_titleBar) {
        if (QAbstractButton *close = m_titleBar->titleButton(4))
            close->setToolTip(tr("关闭"));
        m_titleBar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
        m_titleBar->setTitleButtonVisible(0, false);
    }
    m_okButton->setText(tr("导出"));
    m_okButton->setFixedSize(70, 30);
    m_okButton->setProperty("class", QStringLiteral("Active"));
    m_cancelButton->setText(tr("取消"));
    m_cancelButton->setFixedSize(70, 30);
    m_cancelButton->setProperty("class", QStringLiteral("NoActive"));

    auto *customRow = new QHBoxLayout;
    customRow->setContentsMargins(35, 0, 30, 0);
    customRow->addWidget(m_pCustomCheckBox);
    customRow->addStretch();

    auto *inner = new QVBoxLayout;
    inner->setSpacing(20);
    inner->setContentsMargins(0, 16, 0, 16);
    inner->addWidget(radioFrame);
    inner->addWidget(saveFrame);
    inner->addLayout(customRow);
    inner->addWidget(m_pCustomFrame);

    auto *outer = new QVBoxLayout;
    outer->setSpacing(0);
    outer->setContentsMargins(4, 0, 4, 0);
    outer->addWidget(upperLine);
    outer->addLayout(inner);
    outer->addWidget(lowerLine);
    // Takes up spare height, so the rows stay together at the top.
    outer->addStretch();
    setLayout(outer);
    // Matches the unchecked box and the folded height set in initDiaog().
    m_pCustomFrame->hide();
}

// The two radio buttons share one parent, which makes them exclude each other without a button
// group.
QWidget *ExportImage::buildRadioFrameUI()
{
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setStyleSheet(QString::fromLatin1(FrameStyle));
    m_pFrontRadio = new RadioButtonEx(frame);
    m_pFrontRadio->setFixedWidth(110);
    m_pFrontRadio->setText(tr("正视图"));
    // setChecked() does not emit clicked, so this leaves m_bFrontView as it is; button and member
    // have to start out in agreement.
    m_pFrontRadio->setChecked(true);
    m_pBackRadio = new RadioButtonEx(frame);
    m_pBackRadio->setFixedWidth(110);
    m_pBackRadio->setText(tr("背视图"));
    connect(m_pFrontRadio, &QRadioButton::clicked, this, &ExportImage::slot_frontViewRadioBtnClicked);
    connect(m_pBackRadio, &QRadioButton::clicked, this, &ExportImage::slot_backViewRadioBtnClicked);
    auto *layout = new QHBoxLayout(frame);
    layout->setSpacing(45);
    layout->setContentsMargins(35, 0, 30, 0);
    layout->addWidget(m_pFrontRadio);
    layout->addWidget(m_pBackRadio);
    layout->addStretch();
    return frame;
}

QWidget *ExportImage::buildSaveFrameUI()
{
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setStyleSheet(QString::fromLatin1(FrameStyle));
    m_pPathLabel = new LabelEx(frame);
    m_pPathLabel->setFixedWidth(100);
    m_pPathLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pPathLabel->setText(tr("存储路径"));
    m_pPathEdit = new LineEditEx(frame);
    m_pPathEdit->setFixedSize(180, 30);
    // No focus and read-only: the path changes only through the browse button, which keeps the
    // shown text equal to m_strExportPath, the value accept() uses.
    m_pPathEdit->setFocusPolicy(Qt::NoFocus);
    m_pPathEdit->setReadOnly(true);
    m_pPathEdit->setStyleSheet(m_strGlobalStyle);
    m_pBrowseButton = new QPushButton(frame);
    m_pBrowseButton->setObjectName(QStringLiteral("ViewPushBtnInDialog"));
    Controls::setBrowsePicture(m_pBrowseButton);
    m_pBrowseButton->setFixedSize(30, 30);
    connect(m_pBrowseButton, &QPushButton::clicked, this, &ExportImage::slot_openFileDialog);
    auto *layout = new QHBoxLayout(frame);
    layout->setSpacing(15);
    layout->setContentsMargins(35, 0, 30, 0);
    layout->addWidget(m_pPathLabel);
    layout->addWidget(m_pPathEdit);
    layout->addWidget(m_pBrowseButton);
    layout->addStretch();
    return frame;
}

// The check box is a child of the dialog and not of m_pCustomFrame, since it must stay visible
// while the frame it opens is hidden.
void ExportImage::buildCustomUI()
{
    m_pCustomCheckBox = new CheckBoxEx(this);
    m_pCustomCheckBox->setText(tr("自定义"));
    // As wide as its text: a width the layout gave one language's text
    // would cut the next language's.
    Controls::fitTextColumn({m_pCustomCheckBox});
    m_pCustomCheckBox->setChecked(false);
    connect(m_pCustomCheckBox, &QCheckBox::clicked, this, &ExportImage::slot_customCheckboxClicked);

    m_pCustomFrame = new QFrame(this);
    m_pCustomFrame->setFrameShape(QFrame::NoFrame);
    // The QFrame rule also covers labels, as QLabel derives from QFrame. The QColorDialog rule is
    // for a dialog parented to this frame, which slot_changeColor() passes to the chooser.
    m_pCustomFrame->setStyleSheet(QStringLiteral(
        "QFrame{background:rgb(56,58,63);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"
        "QColorDialog{background:rgb(56,58,63);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"));

    auto *companyRow = new QHBoxLayout;
    companyRow->setSpacing(15);
    companyRow->setContentsMargins(0, 0, 0, 0);
    m_pCompanyLabel = new LabelEx(m_pCustomFrame);
    m_pCompanyLabel->setFixedWidth(100);
    m_pCompanyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pCompanyLabel->setText(tr("公司名称"));
    m_pCompanyNameEdit = new LineEditEx(m_pCustomFrame);
    m_pCompanyNameEdit->setFixedSize(180, 30);
    m_pCompanyNameEdit->setObjectName(QStringLiteral("LineEditWithUnderLine"));
    m_pCompanyNameEdit->setStyleSheet(m_strGlobalStyle);
    companyRow->addWidget(m_pCompanyLabel);
    companyRow->addWidget(m_pCompanyNameEdit);
    companyRow->addStretch();

    auto *logoRow = new QHBoxLayout;
    logoRow->setSpacing(15);
    logoRow->setContentsMargins(0, 0, 0, 0);
    m_pLogoTitleLabel = new LabelEx(m_pCustomFrame);
    m_pLogoTitleLabel->setFixedWidth(100);
    m_pLogoTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pLogoTitleLabel->setText(tr("公司logo"));
    m_pLogoLabel = new LabelEx(m_pCustomFrame);
    // slot_selectLogo() scales the preview to this size.
    m_pLogoLabel->setFixedSize(180, 30);
    m_pLogoLabel->setObjectName(QStringLiteral("logoShowLabel"));
    m_pLogoLabel->setStyleSheet(QString::fromLatin1(LogoHintStyle));
    m_pLogoLabel->setText(tr("推荐尺寸4:1"));
    m_pLogoButton = new QPushButton(m_pCustomFrame);
    m_pLogoButton->setObjectName(QStringLiteral("ViewPushBtnInDialog"));
    Controls::setBrowsePicture(m_pLogoButton);
    m_pLogoButton->setFixedSize(30, 30);
    connect(m_pLogoButton, &QPushButton::clicked, this, &ExportImage::slot_selectLogo);
    logoRow->addWidget(m_pLogoTitleLabel);
    logoRow->addWidget(m_pLogoLabel);
    logoRow->addWidget(m_pLogoButton);
    logoRow->addStretch();

    auto *watermarkRow = new QHBoxLayout;
    watermarkRow->setContentsMargins(0, 0, 0, 0);
    m_pWatermarkCheckBox = new CheckBoxEx(m_pCustomFrame);
    m_pWatermarkCheckBox->setFixedWidth(200);
    m_pWatermarkCheckBox->setText(tr("启用水印"));
    m_pWatermarkCheckBox->setChecked(true);
    watermarkRow->addWidget(m_pWatermarkCheckBox);
    watermarkRow->addStretch();

    auto *colorBlock = new QVBoxLayout;
    colorBlock->setSpacing(5);
    colorBlock->setContentsMargins(0, 0, 0, 0);
    m_pColorLabel = new LabelEx(m_pCustomFrame);
    m_pColorLabel->setFixedWidth(100);
    m_pColorLabel->setText(tr("箱体颜色"));
    m_pColorTable = new QTableWidget(m_pCustomFrame);
    m_pColorTable->setObjectName(QStringLiteral("ExportColorTableWidget"));
    m_pColorTable->setFocusPolicy(Qt::NoFocus);
    m_pColorTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pColorTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_pColorTable->setFrameShape(QFrame::NoFrame);
    // The user cannot drag the columns; setColorTableWidget() sets their widths.
    m_pColorTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pColorTable->horizontalHeader()->setFixedHeight(30);
    m_pColorTable->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pColorTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pColorTable->verticalHeader()->setFixedWidth(20);
    m_pColorTable->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // With no horizontal bar, the columns have to fit the fixed width that setColorTableWidget()
    // gives the table.
    m_pColorTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pColorTable->verticalScrollBar()->setObjectName(QStringLiteral("TableWidgetScrollBar"));
    colorBlock->addWidget(m_pColorLabel);
    colorBlock->addWidget(m_pColorTable);

    auto *frameLayout = new QVBoxLayout(m_pCustomFrame);
    frameLayout->setSpacing(20);
    frameLayout->setContentsMargins(35, 0, 30, 0);
    frameLayout->addLayout(companyRow);
    frameLayout->addLayout(logoRow);
    frameLayout->addLayout(watermarkRow);
    frameLayout->addLayout(colorBlock);
}

// Copies the pointers only: the screens stay the caller's and must outlive their use here.
void ExportImage::setLsScreenDataInEditZone(const QList<ScreenDataInEditZone *> &screens)
{
    m_lsScreenDataInEditZone = screens;
}

// Copies the pointers only and does not touch the colour table, so setColorTableWidget() has to be
// called afterwards to show the new devices.
void ExportImage::setDeviceList(const QList<DeviceBaseInfo *> &devices)
{
    m_lsDeviceInfo = devices;
}

void ExportImage::setBackInfoMap(const BackInfoMap &map)
{
    m_mapBackInfo = map;
}

// The null check lets this be asked before buildCustomUI() has made the box; the answer is then
// no.
bool ExportImage::isCustom() const
{
    return m_pCustomCheckBox && m_pCustomCheckBox->isChecked();
}

// Shows or hides the custom part and resizes the dialog to fit. m_nColorTableHeight must be
// current: with two devices it is 92, which gives a height of 92 + 360 + 60 = 512.
void ExportImage::applyCustomSize()
{
    if (isCustom()) {
        m_pCustomFrame->show();
        setFixedSize(480, int(m_nColorTableHeight) + 360 + 60);
    } else {
        m_pCustomFrame->hide();
        setFixedSize(480, 237);
    }
}

// Rebuilds the table from m_lsDeviceInfo. Colours the user had picked are lost, because each row
// starts again from the palette.
void ExportImage::setColorTableWidget()
{
    qDeleteAll(m_lsColorItem);
    m_lsColorItem.clear();
    m_pColorTable->clear();
    m_pColorTable->setRowCount(m_lsDeviceInfo.size());
    m_pColorTable->setColumnCount(3);
    // One 30 pixel line per device plus the header, and 2 more, capped at 140: three devices give
    // 122, four would give 152 and get 140, the rest being scrolled. It has to be set before
    // applyCustomSize(), which reads it.
    m_nColorTableHeight = quint32(qMin(140, 30 * (m_lsDeviceInfo.size() + 1) + 2));
    applyCustomSize();

    m_lsColorTableHeader = QStringList{tr("设备名-ID"), tr("通信口"), tr("颜色")};
    m_pColorTable->setHorizontalHeaderLabels(m_lsColorTableHeader);
    // The columns' widths also without a device, so that the headers show
    // whole; the colour column as wide as its header needs, taken from the
    // port column's, which has room to spare.
    QHeaderView *header = m_pColorTable->horizontalHeader();
    // A style sheet's font takes effect when the widget is polished; measuring earlier could use
    // the wrong font.
    header->ensurePolished();
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int colour = qMax(60, header->fontMetrics().horizontalAdvance(m_lsColorTableHeader.at(2)) + margin);
    m_pColorTable->setColumnWidth(0, 130);
    // Gives up what the colour column gains beyond 60, so the three columns always add up to 380.
    // A header needing 75 leaves 175 here.
    m_pColorTable->setColumnWidth(1, 190 - (colour - 60));
    m_pColorTable->setColumnWidth(2, colour);
    const QList<QColor> palette = getColorList();
    // A null device leaves its row blank but still uses up its palette place. It gets no colour
    // record, so positions in m_lsColorItem can differ from row numbers.
    for (int i = 0; i < m_lsDeviceInfo.size(); ++i) {
        const DeviceBaseInfo *device = m_lsDeviceInfo.at(i);
        if (!device)
            continue;
        auto *name = new QTableWidgetItem(DeviceLabels::nameWithIndex(device->getDeviceName(), device->getDeviceID()));
        name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_pColorTable->setItem(i, 0, name);
        auto *port = new QTableWidgetItem(device->getCommPortName());
        port->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_pColorTable->setItem(i, 1, port);

        // A cell widget is stretched to fill its cell; the container takes that stretch, so the
        // swatch keeps its 20 by 15 size.
        auto *container = new QWidget(m_pColorTable);
        auto *layout = new QHBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto *swatch = new LabelEx(container);
        swatch->setFixedSize(20, 15);
        layout->addWidget(swatch);
        m_pColorTable->setCellWidget(i, 2, container);
        connect(swatch, &LabelEx::signal_mouseclicked, this, &ExportImage::slot_changeColor);

        // Wraps round after the palette's 20 colours: the device at index 20 gets the first colour
        // again.
        const QColor color = palette.at(i % palette.size());
        if (color.isValid()) {
            swatch->setStyleSheet(swatchStyle(color));
            // The swatch pointer is the key by which slot_changeColor() finds the record. The
            // records belong to this dialog and are freed on the next rebuild or in the
            // destructor.
            m_lsColorItem.append(new ExportColorItem{swatch, color});
        }
    }
    // The 380 of the columns, 20 for the vertical header and 2 to spare, 402 in all.
    m_pColorTable->setFixedSize(130 + 20 + 190 + 60 + 2, int(m_nColorTableHeight));
}

// The order decides which device gets which colour. The list must not become empty, as
// setColorTableWidget() takes a remainder by its size.
QList<QColor> ExportImage::getColorList()
{
    static const char *const names[] = {"#f6bfbc", "#bc763c", "#d0af4c", "#80aba9", "#7a4171",
                                        "#c85179", "#98623c", "#a69425", "#84a2d4", "#d3cbc6",
                                        "#ede4cd", "#f6ad49", "#cee4ae", "#274a78", "#3f312b",
                                        "#f8e58c", "#88cb7f", "#706caa", "#7b7c7d", "#df7163"};
    QList<QColor> colors;
    for (const char *name : names)
        colors << QColor(QLatin1String(name));
    return colors;
}

// Returns a null image for an empty size or one above MaxPictureBytes, and savePicture() refuses a
// null image. The pixels of a good one are uninitialised, so the caller has to fill them before
// painting.
QImage ExportImage::allocatePicture(const QSize &size)
{
    // Four bytes per pixel, multiplied in 64 bits: 30000 by 30000 needs 3,600,000,000 bytes, which
    // would overflow an int.
    if (size.width() <= 0 || size.height() <= 0 || qint64(size.width()) * size.height() * 4 > MaxPictureBytes)
        return QImage();
    return QImage(size, QImage::Format_ARGB32);
}

QString ExportImage::defaultCompanyName()
{
    return tr("Orvanta");
}

// Not translated, unlike the default company name, so it reads the same in every language.
QString ExportImage::defaultWatermarkText()
{
    return QStringLiteral("Orvanta");
}

// Sets the texts again and refits the widths that depend on them. The constructor calls it too, so
// it must work before any export has run.
void ExportImage::updateLanguage()
{
    if (m_titleBar) {
        if (QAbstractButton *close = m_titleBar->titleButton(4))
            close->setToolTip(tr("关闭"));
    }
    m_pFrontRadio->setText(tr("正视图"));
    m_pBackRadio->setText(tr("背视图"));
    m_pPathLabel->setText(tr("存储路径"));
    Controls::fitTextColumn({m_pFrontRadio, m_pBackRadio}, 110);
    m_pPathLabel->setFixedWidth(Controls::textWidthFor(m_pPathLabel, m_pPathLabel->text(), 100));
    m_okButton->setText(tr("导出"));
    m_cancelButton->setText(tr("取消"));
    setWindowTitle(tr("导出"));
    // accept() creates the table, so there may be none yet.
    if (m_pDeviceTable) {
        m_pDeviceTable->setDeviceConnectTableTitle(tr("设备连接及颜色标识表"));
        m_pDeviceTable->setDeviceHotBackUpTableTitle(tr("设备冗余关系表"));
    }
    m_pCustomCheckBox->setText(tr("自定义"));
    Controls::fitTextColumn({m_pCustomCheckBox});
    m_pCompanyLabel->setText(tr("公司名称"));
    m_pLogoTitleLabel->setText(tr("公司logo"));
    // The tool tip holds the chosen logo's path, and setting the label's text would overwrite it;
    // it is kept aside here and put back after the text.
    const QString chosenLogo = m_pLogoLabel->toolTip();
    m_pLogoLabel->setText(tr("推荐尺寸4:1"));
    Controls::fitTextColumn({m_pLogoLabel}, 180);
    m_pLogoLabel->setToolTip(chosenLogo);
    m_pWatermarkCheckBox->setText(tr("启用水印"));
    m_pColorLabel->setText(tr("箱体颜色"));
    // The captions as wide as the language's texts; the colour table's
    // title keeps its text line above the table.
    Controls::fitTextColumn({m_pCompanyLabel, m_pLogoTitleLabel}, 100);
    Controls::fitTextColumn({m_pColorLabel}, 100);
    m_pColorLabel->setMinimumHeight(Controls::lineHeight(m_pColorLabel, 20));
    m_lsConnectHeader = QStringList{tr("接口"), tr("序号"), tr("设备名称"), tr("颜色")};
    m_lsHotBackupHeader = QStringList{tr("接口"), tr("设备名称"), tr("序号")};
    m_lsColorTableHeader = QStringList{tr("设备名-ID"), tr("通信口"), tr("颜色")};
}

void ExportImage::slot_openFileDialog()
{
    // Whatever the chooser returns replaces the earlier path; an empty result makes accept() stop
    // at its first warning.
    m_strExportPath = DialogChooser::existingFolder(this, tr("选择目录"));
    m_pPathEdit->setText(m_strExportPath);
}

void ExportImage::slot_frontViewRadioBtnClicked()
{
    m_bFrontView = true;
}

void ExportImage::slot_backViewRadioBtnClicked()
{
    m_bFrontView = false;
}

// Connected to clicked, which only a user's action emits; checking the box from code would have to
// call applyCustomSize() itself.
void ExportImage::slot_customCheckboxClicked()
{
    applyCustomSize();
}

// Goes back to having no logo. The tool tip is cleared after the text, because setting the text
// sets the tool tip.
void ExportImage::resetLogoPreview()
{
    m_pLogoLabel->setPixmap(QPixmap());
    m_pLogoLabel->setText(tr("推荐尺寸4:1"));
    m_pLogoLabel->setToolTip(QString());
    m_pLogoLabel->setStyleSheet(QString::fromLatin1(LogoHintStyle));
    // A null string and not merely an empty one: accept() tests isNull() to ask about a missing
    // logo.
    m_strLogoPath = QString();
}

void ExportImage::slot_selectLogo()
{
    const QString file = DialogChooser::openFile(this, tr("打开文件"), tr("图片") + QStringLiteral(" (*.png;*.jpg)"));
    // No file means no logo: one chosen earlier is dropped as well.
    if (file.isEmpty()) {
        resetLogoPreview();
        return;
    }
    // The label's text rule sets the tool tip, so the text comes first.
    m_pLogoLabel->setText(QString());
    m_pLogoLabel->setToolTip(file);
    // Stretched to the label without keeping its proportions; this affects the preview only, and
    // the path is kept separately.
    m_pLogoLabel->setPixmap(
        SafeFile::readPixmap(file).scaled(m_pLogoLabel->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_strLogoPath = file;
}

// Serves all swatches: sender() tells which one was clicked, so this only works when called
// through a signal.
void ExportImage::slot_changeColor()
{
    auto *swatch = qobject_cast<LabelEx *>(sender());
    const QColor color = DialogChooser::color(QColor(Qt::green), m_pCustomFrame, QString());
    if (!swatch || !color.isValid())
        return;
    swatch->setStyleSheet(swatchStyle(color));
    // The style only shows the colour; the record holds it as a value, so both have to change
    // together.
    for (ExportColorItem *item : qAsConst(m_lsColorItem)) {
        if (item->swatch == swatch) {
            item->color = color;
            break;
        }
    }
}

// Returns the path for a picture, or an empty string for a refused name, which savePicture() then
// turns into a failure. Names are unique within one run: "A" asked for three times gives "A", "A
// (1)" and "A (2)".
QString ExportImage::picturePath(const QString &folder, const QString &name)
{
    // A name that would leave the folder, or name a path, makes no file.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String("..")
        || name == QLatin1String(".")
        || QDir::isAbsolutePath(name) || name.contains(QChar(0)))
        return QString();
    QString base = name;
    for (int n = 1; m_usedPictureNames.contains(base); ++n)
        base = name + QStringLiteral(" (%1)").arg(n);
    m_usedPictureNames.insert(base);
    const QDir dir(folder);
    const QString path = dir.filePath(base + QStringLiteral(".png"));
    // A second check on the finished path: its parent must be exactly the given folder.
    if (QFileInfo(path).absolutePath() != QFileInfo(dir.absolutePath()).absoluteFilePath())
        return QString();
    return path;
}

// Returns true only once the file is written. Only then does the path join m_writtenPictures, from
// which accept() tells whether a new folder got anything.
bool ExportImage::savePicture(QImage &image, const QString &path)
{
    if (path.isEmpty() || image.isNull())
        return false;
    // Encoded here and saved whole, as every other file is.
    QByteArray png;
    QBuffer buffer(&png);
    // PNG is lossless at any quality; the number sets only the compression, with 100 the least.
    // QBuffer writes straight into the array, so it is complete without closing the buffer.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG", 100))
        return false;
    QString reason;
    if (!SafeFile::writeFile(path, png, &reason)) {
        // The first refusal of the disk is the one the user is told.
        if (m_writeFailure.isEmpty())
            m_writeFailure = reason;
        return false;
    }
    m_writtenPictures << path;
    return true;
}

// Checks everything first, so a return up to the folder question leaves the disk untouched and the
// dialog open. The dialog closes on success or on cancelling the folder question; after a failure
// it stays open for another try.
void ExportImage::accept()
{
    if (m_strExportPath.isEmpty()) {
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("请选择保存路径！"), tr("确定"));
        return;
    }
    if (isCustom()) {
        const QString name = m_pCompanyNameEdit->text();
        if (!name.isEmpty()) {
            QFont font = UiFont::font();
            font.setPointSize(20);
            // Measured in pixels at 20 points and not by counting characters, since wide and
            // narrow letters take different room.
            if (QFontMetrics(font).horizontalAdvance(name) > 2 * m_nInfoWidth - 10) {
                CustomMegBox::waringMessageBox(this, tr("提示"), tr("公司名字输入过长，请重新输入！"), tr("确定"));
                return;
            }
        } else if (CustomMegBox::questionMessageBox(this, tr("提示"), tr("公司名称为空，是否继续？"), tr("是"),
                                                    tr("否"))
                   == 0) {
            return;
        }
        // Answering no returns to the dialog with all entries kept.
        if (m_strLogoPath.isNull()
            && CustomMegBox::questionMessageBox(this, tr("提示"), tr("公司logo为空，是否继续？"), tr("是"), tr("否"))
                   == 0)
            return;
    }

    QString target = QDir(m_strExportPath).absoluteFilePath(QLatin1String(ExportFolderName));
    if (QFileInfo::exists(target)) {
        const int answer = CustomMegBox::eraseQuestionMessageBox(
            this, tr("提示"), tr("文件夹 ") + QLatin1String(ExportFolderName) + tr(" 已存在，是否替换？"),
            tr("保留两者"), tr("替换"), tr("取消"));
        // Cancelling here ends the whole dialog. The signal carries an empty message, and true as
        // its second argument, as for a failure.
        if (answer == 0) {
            reject();
            emit exportImageIsSuccess(QString(), true);
            return;
        }
        // Keeping both takes the lowest free number: with "ScreenExport" and "ScreenExport (1)"
        // present, the result is "ScreenExport (2)". Any other answer keeps the plain name and
        // writes into the existing folder.
        if (answer == 2) {
            QString candidate;
            for (int n = 1;; ++n) {
                candidate = target + QStringLiteral(" (%1)").arg(n);
                if (!QFileInfo::exists(candidate))
                    break;
            }
            target = candidate;
        }
    }
    // Has to be asked before mkpath() creates the folder. It limits the clean-up below to a folder
    // of this run; one that was there before is never removed.
    const bool made = !QFileInfo::exists(target);
    // mkpath() also succeeds for a folder that already exists; isDir() makes sure that the name is
    // not taken by a file.
    if (!QDir().mkpath(target) || !QFileInfo(target).isDir()) {
        const QString reason = QFileInfo::exists(target) && !QFileInfo(target).isDir()
            ? tr("%1 是一个文件，不是文件夹。").arg(QDir::toNativeSeparators(target))
            : SafeFile::saveFailure(target, tr("无法创建文件夹"));
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("导出目录创建失败！\n%1").arg(reason), tr("确定"));
        return;
    }

    // A run that failed leaves its child widgets behind, and the dialog would free them only at
    // its own end; deleting them first keeps one of each.
    delete m_pProcessing;
    m_pProcessing = new Dialog_Processing(this);
    m_pProcessing->setTextLabelValue(tr("正在导出设备及屏体信息，请稍候。"), false);
    m_pProcessing->showNormal();

    delete m_pDeviceTable;
    m_pDeviceTable = new DeviceTable(this);
    delete m_pDrawScreenInfo;
    m_pDrawScreenInfo = new DrawScreenInfo(this);
    // Left from an earlier run, the names would cause needless numbers and the written paths would
    // stop an empty new folder from being removed.
    m_usedPictureNames.clear();
    m_writtenPictures.clear();

    m_writeFailure.clear();
    // The screens are still tried when the table fails. Clearing m_writeFailure before each half
    // gives each its own reason.
    const bool tableWritten = paintDeviceTable(target);
    // One line each: the window's status bar shows it.
    const QString tableFailure = m_writeFailure.simplified();
    m_writeFailure.clear();
    const bool screensWritten = paintScreenInfoImage(target);
    const QString screensFailure = m_writeFailure.simplified();
    m_pProcessing->hide();
    if (tableWritten && screensWritten) {
        emit exportImageIsSuccess(tr("已导出到目录") + target, false);
        // Named with its class, because a plain accept() would call this method again.
        QDialog::accept();
        return;
    }
    // A folder made for this run that got nothing is not left behind.
    if (made && m_writtenPictures.isEmpty())
        QDir().rmdir(target);
    // Each half reports for itself, so one run can emit two failures. The reason is added only if
    // a write recorded one; a half can fail without it, for instance on a null image.
    if (!tableWritten)
        emit exportImageIsSuccess(tableFailure.isEmpty() ? tr("设备关系表导出失败")
                                                         : tr("设备关系表导出失败：%1").arg(tableFailure),
                                  true);
    if (!screensWritten)
        emit exportImageIsSuccess(screensFailure.isEmpty() ? tr("屏体图导出失败")
                                                           : tr("屏体图导出失败：%1").arg(screensFailure),
                                  true);
}
