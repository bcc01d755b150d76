/*
 * Edits one cabinet type: maker, name, pixel size and electrical and mechanical data, with or
 * without an .rcfgx package. With a package the pixel size comes from the file, which
 * ManageCabinets parses; without one the user types it. Two flags steer the flow: m_edit marks an
 * existing type whose size is fixed, and m_moreShown the unfolded panel. accept checks the input,
 * builds a new record, copies a newly added package into the library and closes after a last
 * question about the pitch. setCabinetData has to be called before the dialog is used for an
 * existing type.
 */
#include "cabinetlib/cabineteditframe.h"

#include "cabinetlib/cabinetdialogsupport.h"
#include "cabinetlib/cabinetlibdefs.h"
#include "cabinetlib/managecabinets.h"

#include "controlsutil.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "projectrecords.h"
#include "toolbuttons.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QUuid>
#include <cmath>

namespace {

QFrame *darkLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("background-color: rgb(8,7,12);"));
    return line;
}

QLabel *unitLabel(QWidget *parent, const QString &text, int width)
{
    auto *label = new QLabel(text, parent);
    label->setFixedWidth(width);
    label->setMinimumHeight(20);
    return label;
}

} // namespace

// Builds the widgets with their start values first, then the layouts, then the connections, and
// sets the texts at the end, since updateLanguage measures the captions and fixes the dialog's
// size from them.
CabinetEditFrame::CabinetEditFrame(QWidget *parent)
    : BareDialog(parent)
    , m_style(CabinetDialogs::globalStyle())
{
    // Returns an empty string on cancel, which slotReadRCFGFile takes as "nothing new chosen". It
    // is kept as a function object, so the slot does not depend on a real file dialog.
    m_chooseFile = [](QWidget *owner) {
        QFileDialog dialog(owner, CabinetEditFrame::tr("打开文件"), QStringLiteral("."),
                           CabinetEditFrame::tr("箱体文件") + QStringLiteral(" (*.rcfgx)"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().first();
    };

    // Maker and name: no character that a file name forbids.
    auto *validator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^<>/\\\\|:\"*?]*")), this);
    m_makerLabel = fieldLabel();
    m_nameLabel = fieldLabel();
    m_makerEdit = new LineEditEx(this);
    m_nameEdit = new LineEditEx(this);
    for (LineEditEx *edit : {m_makerEdit, m_nameEdit}) {
        edit->setFixedSize(240, 20);
        edit->setObjectName(QStringLiteral("LineEditWithUnderLine"));
        // One validator serves both edits. Its pattern also matches an empty text, so emptiness is
        // left to the checks in accept.
        edit->setValidator(validator);
    }
    m_switch = new CheckBoxEx(this);
    m_switch->setObjectName(QStringLiteral("FstDifferSpaceCheckBox"));
    m_switch->setFixedWidth(150);
    m_switch->setMinimumHeight(20);
    // Set before the slot is connected, so slotRCFGChecked does not run for it; the pixel boxes
    // are therefore disabled by hand below.
    m_switch->setChecked(true);
    m_pathEdit = new LineEditEx(this);
    m_pathEdit->setFixedSize(240, 30);
    // Without focus nothing can be typed here. The path arrives through slotReadRCFGFile or
    // setCabinetData.
    m_pathEdit->setFocusPolicy(Qt::NoFocus);
    m_browseBtn = new QPushButton(this);
    m_browseBtn->setObjectName(QStringLiteral("ViewPushBtnInDialog"));
    Controls::setBrowsePicture(m_browseBtn);
    m_browseBtn->setFixedSize(30, 30);
    m_widthLabel = fieldLabel();
    m_heightLabel = fieldLabel();
    m_widthBox = new SpinBoxEx(this);
    m_heightBox = new SpinBoxEx(this);
    for (SpinBoxEx *box : {m_widthBox, m_heightBox}) {
        // The range goes before the value: a spin box starts with 0 to 99 and would cut 128 down
        // to 99.
        box->setRange(16, 4096);
        box->setValue(128);
        box->setFixedSize(70, 20);
        box->setEnabled(false);
    }
    m_moreBtn = new ToolButtonCombine(this, ToolButtonCombine::LeftImageRightText);
    m_moreBtn->setFixedSize(80, 30);
    m_moreBtn->setImageSize(25);
    m_moreBtn->setUISpace(5);
    m_moreBtn->setObjectName(QStringLiteral("MoreToolBtnInDialog"));
    // The object names are what the style sheet selects these labels by; slot_MoreInfoOpen changes
    // the image's name later.
    if (QLabel *image = m_moreBtn->getLeftImageLabel())
        image->setObjectName(QStringLiteral("MoreToolBtnCloseImageLabel"));
    if (QLabel *text = m_moreBtn->getRightTextLabel())
        text->setObjectName(QStringLiteral("MoreToolBtnTextLabel"));

    m_morePanel = new QFrame(this);
    m_morePanel->setFrameShape(QFrame::NoFrame);
    m_sizeLabel = fieldLabel();
    m_weightLabel = fieldLabel();
    m_powerLabel = fieldLabel();
    m_pitchLabel = fieldLabel();
    m_voltageLabel = fieldLabel();
    m_sizeWLabel = fieldLabel(13);
    m_sizeHLabel = fieldLabel(13);
    m_widthMmBox = new DoubleSpinBoxEx(m_morePanel);
    m_heightMmBox = new DoubleSpinBoxEx(m_morePanel);
    m_weightBox = new DoubleSpinBoxEx(m_morePanel);
    m_pitchBox = new DoubleSpinBoxEx(m_morePanel);
    m_powerBox = new SpinBoxEx(m_morePanel);
    m_voltageBox = new SpinBoxEx(m_morePanel);
    for (DoubleSpinBoxEx *box : {m_widthMmBox, m_heightMmBox, m_weightBox, m_pitchBox}) {
        // Ranges and values below are rounded to these two decimals, so double(0.01f), a hair
        // under 0.01, becomes 0.01.
        box->setDecimals(2);
        box->setSingleStep(0.01);
        box->setFixedSize(70, 20);
    }
    // Again range before value, since 500 lies above the 99.99 a double spin box starts with.
    m_widthMmBox->setRange(500, 5500);
    m_heightMmBox->setRange(500, 5500);
    m_widthMmBox->setValue(500);
    m_heightMmBox->setValue(500);
    m_weightBox->setRange(5, double(255.99f));
    m_weightBox->setValue(5);
    m_pitchBox->setRange(double(0.01f), 20);
    m_pitchBox->setValue(double(0.01f));
    m_powerBox->setRange(1, 9999);
    m_powerBox->setValue(10);
    m_voltageBox->setRange(100, 240);
    m_voltageBox->setValue(220);
    m_powerBox->setFixedSize(70, 20);
    m_voltageBox->setFixedSize(70, 20);

    auto *panel = new QVBoxLayout(m_morePanel);
    panel->setSpacing(10);
    panel->setContentsMargins(0, 0, 0, 0);
    auto *sizeRow = new QHBoxLayout;
    sizeRow->setSpacing(5);
    sizeRow->addWidget(m_sizeLabel);
    sizeRow->addWidget(m_sizeWLabel);
    sizeRow->addWidget(m_widthMmBox, 0, Qt::AlignVCenter);
    sizeRow->addWidget(unitLabel(m_morePanel, QStringLiteral("mm"), 32));
    sizeRow->addWidget(m_sizeHLabel);
    sizeRow->addWidget(m_heightMmBox, 0, Qt::AlignVCenter);
    sizeRow->addWidget(unitLabel(m_morePanel, QStringLiteral("mm"), 32));
    sizeRow->addStretch();
    // The captions were created as children of the dialog. Entering the panel's layout makes them
    // children of m_morePanel, so they are shown and hidden together with it.
    panel->addLayout(sizeRow);
    // Caption, box, unit and unit width of the four rows that are built alike; the size row above
    // differs, as it holds two boxes.
    const struct
    {
        QLabel *label;
        QWidget *box;
        const char *unit;
        int unitWidth;
    } rows[] = {{m_weightLabel, m_weightBox, "kg", 20}, {m_powerLabel, m_powerBox, "w", 20},
                {m_pitchLabel, m_pitchBox, "mm", 32}, {m_voltageLabel, m_voltageBox, "v", 32}};
    for (const auto &r : rows) {
        auto *row = new QHBoxLayout;
        row->setSpacing(5);
        row->addWidget(r.label);
        // The row's own spacing of 5 is taken off, so that caption and box stand 28 apart in all.
        row->addSpacing(28 - 5);
        row->addWidget(r.box, 0, Qt::AlignVCenter);
        row->addWidget(unitLabel(m_morePanel, QLatin1String(r.unit), r.unitWidth));
        row->addStretch();
        panel->addLayout(row);
    }
    // A hidden widget takes no room in its layout, so the folded dialog is measured without these
    // rows.
    m_morePanel->hide();

    auto *form = new QVBoxLayout;
    form->setSpacing(15);
    form->setContentsMargins(15, 0, 15, 0);
    auto *makerRow = new QHBoxLayout;
    makerRow->setSpacing(10);
    makerRow->addWidget(m_makerLabel);
    // The fields centred, not capping the rows below the captions' line.
    makerRow->addWidget(m_makerEdit, 0, Qt::AlignVCenter);
    makerRow->addStretch();
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(10);
    nameRow->addWidget(m_nameLabel);
    nameRow->addWidget(m_nameEdit, 0, Qt::AlignVCenter);
    nameRow->addStretch();
    auto *pathRow = new QHBoxLayout;
    pathRow->setSpacing(10);
    pathRow->addWidget(m_pathEdit);
    pathRow->addWidget(m_browseBtn);
    pathRow->addStretch();
    auto *pixelRow = new QHBoxLayout;
    pixelRow->setSpacing(0);
    pixelRow->addWidget(m_widthLabel);
    pixelRow->addSpacing(10);
    pixelRow->addWidget(m_widthBox, 0, Qt::AlignVCenter);
    pixelRow->addSpacing(5);
    pixelRow->addWidget(unitLabel(this, QStringLiteral("px"), 25));
    pixelRow->addSpacing(10);
    pixelRow->addWidget(m_heightLabel);
    pixelRow->addSpacing(10);
    pixelRow->addWidget(m_heightBox, 0, Qt::AlignVCenter);
    pixelRow->addSpacing(5);
    pixelRow->addWidget(unitLabel(this, QStringLiteral("px"), 25));
    pixelRow->addStretch();
    form->addLayout(makerRow);
    form->addLayout(nameRow);
    form->addWidget(m_switch);
    form->addLayout(pathRow);
    form->addLayout(pixelRow);
    form->addWidget(m_moreBtn);
    form->addWidget(m_morePanel);

    auto *content = new QVBoxLayout;
    content->setSpacing(15);
    content->setContentsMargins(4, 0, 4, 0);
    content->addWidget(darkLine(this));
    content->addLayout(form);
    content->addWidget(darkLine(this));
    content->addStretch();
    setLayout(content);

    CabinetDialogs::setupTitleBar(this, tr("关闭"));
    buttonLayout()->setSpacing(20);
    buttonLayout()->setContentsMargins(20, 10, 20, 20);
    for (QPushButton *button : {okButton(), cancelButton()}) {
        button->setFixedSize(75, 30);
        button->setStyleSheet(m_style);
    }
    CabinetDialogs::setButtonClass(okButton(), QStringLiteral("Active"));
    CabinetDialogs::setButtonClass(cancelButton(), QStringLiteral("NoActive"));
    setStyleSheet(m_style);

    // Connected after the start values are in place, so the slots react to changes made by the
    // user or by setCabinetData.
    connect(m_switch, &QCheckBox::stateChanged, this, &CabinetEditFrame::slotRCFGChecked);
    connect(m_browseBtn, &QPushButton::clicked, this, &CabinetEditFrame::slotReadRCFGFile);
    connect(m_moreBtn, &QToolButton::clicked, this, &CabinetEditFrame::slot_MoreInfoOpen);
    updateLanguage();
    okButton()->setText(tr("保存"));
}

CabinetEditFrame::~CabinetEditFrame() = default;

// The label is right-aligned so that captions of different length end at the same line. The width
// is a start value for the columns that updateLanguage fits again.
QLabel *CabinetEditFrame::fieldLabel(int width)
{
    auto *label = new QLabel(this);
    label->setFixedWidth(width);
    label->setMinimumHeight(20);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Can be called again at any time after construction. The texts come first, because the column and
// button widths are measured from them.
void CabinetEditFrame::updateLanguage()
{
    okButton()->setText(tr("保存"));
    cancelButton()->setText(tr("取消"));
    m_widthLabel->setText(tr("宽度"));
    m_heightLabel->setText(tr("高度"));
    m_switch->setText(tr("来自.rcfgx文件"));
    m_makerLabel->setText(tr("制造商"));
    m_nameLabel->setText(tr("  名称"));
    m_moreBtn->setText(tr("更多"));
    m_sizeLabel->setText(tr("尺寸"));
    m_sizeWLabel->setText(tr("宽"));
    m_sizeHLabel->setText(tr("高"));
    m_weightLabel->setText(tr("重量"));
    m_powerLabel->setText(tr("功率"));
    m_pitchLabel->setText(tr("点间距"));
    m_voltageLabel->setText(tr("电压"));
    // Captions that share a column are as wide as the widest of them in the
    // language shown; the dialog grows with them.
    Controls::fitTextColumn({m_makerLabel, m_nameLabel}, 45);
    Controls::fitTextColumn({m_widthLabel}, 45);
    Controls::fitTextColumn({m_heightLabel}, 45);
    Controls::fitTextColumn({m_sizeLabel, m_weightLabel, m_powerLabel, m_pitchLabel, m_voltageLabel}, 45);
    for (QPushButton *button : {okButton(), cancelButton()})
        button->setFixedWidth(Controls::buttonWidthFor(button, button->text(), 75));
    // Captions and buttons may now be wider or narrower, so the fixed size has to be worked out
    // again.
    applySize();
}

// Fills in the maker for a new type and leaves the field editable, unlike setCabinetData.
void CabinetEditFrame::setFactoryName(const QString &maker)
{
    m_makerEdit->setText(maker);
}

// Loads an existing type into the fields and switches to edit mode. A null record leaves the
// dialog as it was, ready to add a type.
void CabinetEditFrame::setCabinetData(CabinetData *record)
{
    if (!record)
        return;
    m_record = record;
    // Set before the switch is touched below: slotRCFGChecked returns at once in this mode and so
    // cannot enable the pixel boxes.
    m_edit = true;
    m_makerEdit->setEnabled(false);
    m_makerEdit->setText(record->getFactory());
    m_nameEdit->setText(record->getCabinet());
    m_widthBox->setEnabled(false);
    m_heightBox->setEnabled(false);
    // The boxes limit what they are given to 16 to 4096, so a record outside that range is shown
    // at the nearest limit.
    m_widthBox->setValue(record->getWidth());
    m_heightBox->setValue(record->getHeight());
    m_powerBox->setValue(record->getCabinetpower());
    m_voltageBox->setValue(record->getCabinetVoltage());
    // In the record getCabinetsize is the width in mm and getCabinetHsize the height.
    m_widthMmBox->setValue(double(record->getCabinetsize()));
    m_heightMmBox->setValue(double(record->getCabinetHsize()));
    m_weightBox->setValue(double(record->getCabinetweight()));
    m_pitchBox->setValue(double(record->getCabinetPointspace()));
    if (!record->getFilePath().isEmpty()) {
        m_switch->setChecked(true);
        m_pathEdit->setText(record->getFilePath());
    } else {
        // A type without a package is edited by the add rules.
        m_switch->setChecked(false);
        // Cleared after the switch was set, so the slot ignored that change and the pixel boxes
        // are enabled by hand here.
        m_edit = false;
        m_widthBox->setEnabled(true);
        m_heightBox->setEnabled(true);
    }
}

// Stricter than the validator of the field, which just keeps out characters a file name forbids:
// "A+B" can be typed but is refused here. Shows its own message, so the caller merely stops.
bool CabinetEditFrame::cabinetProductIslegal(const QString &maker)
{
    if (maker.isEmpty()) {
        CabinetDialogs::warning(this, tr("制造商不能为空!"));
        return false;
    }
    // Letters, digits, underscore, Chinese characters, hyphen, dot and space are let through,
    // anchored at both ends so that one other character refuses the whole text. Static, so the
    // pattern is compiled once.
    static const QRegularExpression rule(QStringLiteral("^[a-zA-Z0-9_\\x{4e00}-\\x{9fa5}\\-. ]+$"));
    if (!rule.match(maker).hasMatch()) {
        CabinetDialogs::warning(this, tr("制造商只能为数字、字母、下划线、汉字!"));
        return false;
    }
    return true;
}

// Emptiness is the one thing tested; typed characters have already passed the field's validator.
bool CabinetEditFrame::cabinetNameIsIegal(const QString &name)
{
    if (name.isEmpty()) {
        CabinetDialogs::warning(this, tr("名称不能为空!"));
        return false;
    }
    return true;
}

// Compares the entered pitch with the one that follows from size in mm and pixels. True means go
// on, either because the pitch is plausible or because the user insists.
bool CabinetEditFrame::calculatePointSpaceRange()
{
    const int width = m_widthBox->value();
    const int height = m_heightBox->value();
    // Guards the divisions below; without pixels there is nothing to compare with.
    if (width == 0 || height == 0)
        return true;
    const float rw = float(m_widthMmBox->value() / width);
    const float rh = float(m_heightMmBox->value() / height);
    // Twice the larger of both pitches is tolerated. At 500 mm and 128 px each way the pitch is
    // about 3.91 mm, so the limit is about 7.81: an entry of 7 passes in silence and 8 brings up
    // the question.
    const float limit = 2.0f * qMax(rw, rh);
    if (float(m_pitchBox->value()) > limit)
        return CabinetDialogs::question(this, tr("当前点间距大小不合理，是否继续？")) == 1;
    return true;
}

// Cuts to two decimals without rounding: 2.757 splits into 2 and 0.757, 75.7 is cut to 75, and
// 2.75 comes back. Splitting off the whole part keeps the product small, which saves float
// precision.
float CabinetEditFrame::calcuPrecision(float value)
{
    const float whole = std::trunc(value);
    return whole + std::trunc((value - whole) * 100.0f) / 100.0f;
}

// Prepares a positive value for cutting, so that cutting rounds instead: 2.757 becomes 2.762,
// which calcuPrecision turns into 2.76.
float CabinetEditFrame::dealDecimalData(float value)
{
    const float fraction = value - std::trunc(value);
    // A whole number, up to float noise, is returned untouched.
    if (std::fabs(fraction) <= 0.00001f)
        return value;
    return float(double(value) + 0.005);
}

// Decides who supplies the pixel size: with a package the boxes are locked and browsing is
// possible, without one it is the other way round. An existing type keeps its size, so in edit
// mode nothing is switched.
void CabinetEditFrame::slotRCFGChecked(int state)
{
    if (m_edit)
        return;
    const bool package = state == Qt::Checked;
    m_widthBox->setEnabled(!package);
    m_heightBox->setEnabled(!package);
    m_browseBtn->setEnabled(package);
}

// Chooses a package, has it parsed and takes over size, path and, if still missing, the name. Each
// early return leaves the fields shown as they were.
void CabinetEditFrame::slotReadRCFGFile()
{
    // The signal brackets the chooser: true before it opens and false after it closes, on cancel
    // too, so a receiver can rely on the pair.
    emit signal_addRCFGFile(true);
    const QString chosen = m_chooseFile ? m_chooseFile(this) : QString();
    if (!chosen.isEmpty())
        m_packagePath = chosen;
    emit signal_addRCFGFile(false);
    // Nothing was chosen now or earlier: the dialog is brought to the front again and the path on
    // display becomes the remembered one.
    if (m_packagePath.isEmpty()) {
        raise();
        m_packagePath = m_pathEdit->text();
        return;
    }
    ManageCabinets *library = ManageCabinets::getInstance();
    // Parsing also sets the library's current cabinet. The size is read from there right below,
    // and again in accept, so another parse in between would change the result.
    if (!library->parseRcfgxFile(m_packagePath)) {
        CabinetDialogs::warning(this, tr("文件错误!"));
        return;
    }
    const int width = library->getCurrentCabinet()->getWidth();
    const int height = library->getCurrentCabinet()->getHeight();
    if (m_edit) {
        // Compared with the record and not with the boxes, which may have limited the value. For a
        // type of 128x128 a package of 128x256 is refused and the old path stays.
        if (!m_record || width != m_record->getWidth() || height != m_record->getHeight()) {
            CabinetDialogs::warning(this, tr("箱体规格与当前箱体不符"));
            return;
        }
    } else {
        m_widthBox->setValue(width);
        m_heightBox->setValue(height);
    }
    // Written after the checks, so a package that could not be parsed or does not fit never
    // appears in the field.
    m_pathEdit->setText(m_packagePath);
    // A name already entered is kept; otherwise the file's base name serves as a proposal.
    if (m_nameEdit->text().isEmpty())
        m_nameEdit->setText(CabinetLib::baseNameOf(m_packagePath));
}

// Fixes the dialog to the room its content needs, but to no less than 357 wide and 344 high, or
// 500 high with the panel open. If the open content asks for 530, the height is 530.
void CabinetEditFrame::applySize()
{
    // The rows just shown or hidden count in the size only once the
    // content's layout has taken them in.
    if (QLayout *content = layout())
        content->activate();
    // Lifts the limits left by the last fixed size, so that the new one does not start from them.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Taller where the rows' text lines need more than the usual height.
    setFixedSize(qMax(357, minimumSizeHint().width()), qMax(m_moreShown ? 500 : 344, sizeHint().height()));
}

// Flag and panel change before applySize, which uses the flag for the least height and the panel's
// visibility for the content's height.
void CabinetEditFrame::slot_MoreInfoOpen()
{
    m_moreShown = !m_moreShown;
    m_morePanel->setVisible(m_moreShown);
    applySize();
    if (QLabel *image = m_moreBtn->getLeftImageLabel()) {
        image->setObjectName(m_moreShown ? QStringLiteral("MoreToolBtnOpenImageLabel")
                                         : QStringLiteral("MoreToolBtnCloseImageLabel"));
        // A new object name alone does not restyle a widget; setting the style sheet again makes
        // Qt match the selectors anew and show the other image.
        image->setStyleSheet(m_style);
    }
}

// Runs from the cheap checks to the ones with effects: the text rules, the duplicate test, then
// building the record and copying the package, and the pitch question at the end. A failed step
// shows its reason and returns, which keeps the dialog open.
void CabinetEditFrame::accept()
{
    // Trimmed for the checks, so a maker or name of nothing but blanks counts as empty.
    const QString maker = m_makerEdit->text().trimmed();
    const QString name = m_nameEdit->text().trimmed();
    if (!cabinetProductIslegal(maker) || !cabinetNameIsIegal(name))
        return;
    // m_duplicate is read straight after the emit, so a slot that is to set it must run in a
    // direct connection; a queued one would come too late.
    emit signal_currentName(maker, name);
    if (m_duplicate) {
        CabinetDialogs::warning(this, tr("箱体名称重复！"));
        return;
    }
    // A new record with a UUID of its own is built in edit mode too; the one given to
    // setCabinetData is not written to here.
    auto *record = new CabinetData(this);
    m_record = record;
    record->setFactory(m_makerEdit->text());
    record->setUUID(QUuid::createUuid());
    record->setCabinetpower(m_powerBox->value());
    record->setCabinetVoltage(m_voltageBox->value());
    record->setCabinetHsize(float(m_heightMmBox->value()));
    record->setCabinetsize(float(m_widthMmBox->value()));
    record->setCabinetweight(float(m_weightBox->value()));
    record->setCabinetPointspace(float(m_pitchBox->value()));
    record->setCabinet(m_nameEdit->text());
    if (m_switch->isChecked()) {
        if (m_pathEdit->text().isEmpty()) {
            CabinetDialogs::warning(this, tr("请选择.rcfgx文件"), tr("关闭"));
            return;
        }
        record->setFilePath(m_pathEdit->text());
        const CabinetData *read = ManageCabinets::getInstance()->getCurrentCabinet();
        record->setWidth(read->getWidth());
        record->setHeight(read->getHeight());
        // A type being edited keeps the path shown in the field. A new one gets its package
        // copied, so that it no longer depends on the place the user picked it from.
        if (!m_edit) {
            // The package goes into the library under its standard name.
            const QString fileName = CabinetLib::packageFileName(record->getFactory(), record->getCabinet(),
                                                                 record->getWidth(), record->getHeight());
            if (fileName.isEmpty()) {
                CabinetDialogs::warning(this, tr("制造商和名称不能包含“/”、“\\”或“..”!"));
                return;
            }
            // The file name is made from maker, name, width and height, which is why these are set
            // on the record before.
            const QString copied = ManageCabinets::getInstance()->copyIntoLibrary(record->getFilePath(), fileName);
            if (copied.isEmpty()) {
                // Why the library folder took no copy: read-only, full, ...
                const QString reason = ManageCabinets::getInstance()->lastPackageError();
                CabinetDialogs::warning(this, reason.isEmpty() ? tr("箱体文件复制失败!")
                                                               : tr("箱体文件复制失败!") + QLatin1Char('\n') + reason);
                return;
            }
            // From here on the record points to the copy in the library and not to the chosen
            // file.
            record->setFilePath(copied);
        }
    } else {
        // Without a package the size is what the user typed; the boxes are enabled in this case
        // and keep it within 16 to 4096.
        record->setFilePath(m_pathEdit->text());
        record->setWidth(m_widthBox->value());
        record->setHeight(m_heightBox->value());
    }
    // Answering no to the pitch question leaves the dialog open, so the value can be corrected.
    if (calculatePointSpaceRange())
        QDialog::accept();
}
