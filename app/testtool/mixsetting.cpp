/*
 * Builds and runs a dialog that edits a grid's line width, line distance and background colour,
 * and picks which of eleven colours and line directions take part in a mixed test. The two halves
 * behave differently: grid changes go straight to the GridDrawer as they are made, while the ticks
 * stay in the widgets until OK writes them to the settings. The constructor creates the widgets,
 * loads the ticks, connects the signals and finally fills in the texts, and later steps rely on
 * the earlier ones. Drawer and settings may both be null; the dialog then works without passing on
 * or saving anything.
 */
#include "mixsetting.h"

#include "commonhelper.h"
#include "controlsutil.h"
#include "framelessmessagebox.h"
#include "griddrawer.h"
#include "toolenv.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The position in this table is the link to checkBox() and to the texts in updateLanguage(), so
// the three lists must keep the same order. Index 7, for example, is checkBoxH in all of them. The
// stored flag is the reverse of the tick: true means the box is off.
const char *const CheckBoxKeys[11] = {"/setting/checkBoxRed",    "/setting/checkBoxGreen", "/setting/checkBoxBlue",
                                      "/setting/checkBoxWhite",  "/setting/checkBoxYellow",
                                      "/setting/checkBoxCyan",   "/setting/checkBoxPurple", "/setting/checkBoxH",
                                      "/setting/checkBoxV",      "/setting/checkBoxSL",     "/setting/checkBoxSR"};
} // namespace

// An object name set beforehand is kept. The maximum height of 320 given here does not last,
// because initLayout() later fixes the size at 360 by 424, replacing both minimum and maximum.
void Ui_MixSetting::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("MixSetting"));
    dialog->resize(360, 320);
    dialog->setMinimumWidth(360);
    dialog->setMaximumSize(360, 320);
    dialog->setWindowTitle(QCoreApplication::translate("MixSetting", "Form"));
}

// The comma expression assigns the background colour first and then yields parent, so the base
// constructor receives just the parent and runs after the colour is set.
MixSetting::MixSetting(GridDrawer *drawer, QSettings *settings, QWidget *parent)
    : BareDialog((m_defaultBackgroundColor = QColor(48, 50, 56, 255), parent))
    , m_drawer(drawer)
    , m_style(CommonHelper::setStyle(QStringLiteral(":/qss/global_style.css")))
{
    m_ui = new Ui_MixSetting;
    m_ui->setupUi(this);
    m_settings = settings;
    // The order matters: initSelected() dereferences the tick boxes that initLayout() creates.
    initLayout();
    initSelected();

    setWindowTitle(tr("高级设置"));
    // The buttons of the base are hidden in favour of an own OK button, whose slot can refuse to
    // close the dialog when nothing is ticked.
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
    m_buttonLayout->setSpacing(20);
    m_buttonLayout->setContentsMargins(20, 20, 20, 20);

    m_pushButtonOK = new QPushButton(tr("确定"), this);
    m_pushButtonOK->setMinimumWidth(70);
    m_pushButtonOK->setObjectName(QStringLiteral("DialogPushBtn"));
    m_pushButtonOK->setStyleSheet(m_style);
    m_buttonLayout->addWidget(m_pushButtonOK);

    m_closeButton = m_titleBar->titleButton(KV::Widgets::TitleBar::CloseButton);
    if (m_closeButton)
        m_closeButton->setToolTip(tr("关闭"));
    m_titleBar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    m_titleBar->setTitleButtonVisible(0, false);
    m_titleBar->setStyleSheet(QStringLiteral("background-color:rgb(48,50,56);"));

    // Connected after initLayout() has put the drawer's values into the spin boxes, so filling
    // them in does not send the same values back to the drawer.
    connect(m_spinBoxPix, qOverload<int>(&QSpinBox::valueChanged), this,
            &MixSetting::slot_spinBoxPixValueChanged);
    connect(m_spinBoxDistance, qOverload<int>(&QSpinBox::valueChanged), this,
            &MixSetting::slot_spinBoxDistanceValueChanged);
    connect(m_pushButtonAll, &QPushButton::clicked, this, &MixSetting::slot_pushButtonAll);
    connect(m_pushButtonOK, &QPushButton::clicked, this, &MixSetting::slot_pushButtonOK);
    connect(m_pushButtonClear, &QPushButton::clicked, this, &MixSetting::slot_pushButtonClear);
    // Has to come last among the set-up steps, since it writes to the OK button and uses the close
    // button as well as the widgets from initLayout().
    updateLanguage();
}

// Runs at showing time so that the size hint reflects the current language and style. The width
// and height are floored separately: a hint of 400 by 410 gives a dialog of 400 by 424.
void MixSetting::showEvent(QShowEvent *event)
{
    // Taller and wider where the rows' texts, in the font the style sheet
    // gives, need more than the usual room.
    setFixedSize(qMax(360, sizeHint().width()), qMax(424, sizeHint().height()));
    BareDialog::showEvent(event);
}

// The child widgets are destroyed through Qt's parent ownership; m_ui is deleted by hand.
MixSetting::~MixSetting()
{
    delete m_ui;
}

// Labels, tick boxes and buttons are created without text here; updateLanguage() supplies it, so a
// change of language needs no new layout.
void MixSetting::initLayout()
{
    auto *box = new QVBoxLayout;
    box->setSpacing(10);
    box->setContentsMargins(20, 0, 20, 0);

    m_labelGrid = new QLabel(this);
    m_labelBg = new QLabel(this);
    m_labelPix = new QLabel(this);
    m_labelDistance = new QLabel(this);
    m_labelMix = new QLabel(this);

    auto *gridBlock = new QGridLayout;
    gridBlock->setContentsMargins(5, 5, 5, 5);
    m_colorLabel = new CustomerQlabel(this);
    m_colorLabel->setObjectName(QStringLiteral("toolButtonColorPick"));
    m_colorLabel->setStyleSheet(QStringLiteral("background-color:rgb(0,0,0)"));
    connect(m_colorLabel, &CustomerQlabel::clicked, this, &MixSetting::pickColor);
    m_spinBoxPix = new QSpinBox(this);
    m_spinBoxPix->setObjectName(QStringLiteral("spinBoxPix"));
    m_spinBoxPix->setAlignment(Qt::AlignRight);
    m_spinBoxPix->setMinimumWidth(45);
    m_spinBoxPix->setRange(1, 5);
    m_spinBoxDistance = new QSpinBox(this);
    m_spinBoxDistance->setObjectName(QStringLiteral("spinBoxDistance"));
    m_spinBoxDistance->setAlignment(Qt::AlignRight);
    m_spinBoxDistance->setMinimumWidth(45);
    m_spinBoxDistance->setRange(3, 700);
    // The ranges must be set before the values. A spin box starts with a range of 0 to 99, so a
    // distance of 300 would be cut to 99 if it were set first. Without a drawer the boxes rest at
    // their minimums, 1 and 3.
    if (m_drawer) {
        m_spinBoxPix->setValue(m_drawer->getPix());
        m_spinBoxDistance->setValue(m_drawer->getLineDistance());
    }
    for (QSpinBox *spin : {m_spinBoxPix, m_spinBoxDistance}) {
        spin->setAttribute(Qt::WA_MacShowFocusRect, false);
        spin->setContextMenuPolicy(Qt::NoContextMenu);
    }
    gridBlock->addWidget(m_labelBg, 0, 0);
    gridBlock->addWidget(m_colorLabel, 0, 1);
    gridBlock->addWidget(m_labelPix, 1, 0);
    gridBlock->addWidget(m_spinBoxPix, 1, 1);
    gridBlock->addWidget(m_labelDistance, 1, 2);
    gridBlock->addWidget(m_spinBoxDistance, 1, 3);

    auto makeBox = [this](const char *name) {
        auto *check = new QCheckBox(this);
        check->setObjectName(QLatin1String(name));
        return check;
    };
    m_checkBoxRed = makeBox("checkBoxRed");
    m_checkBoxGreen = makeBox("checkBoxGreen");
    m_checkBoxBlue = makeBox("checkBoxBlue");
    m_checkBoxWhite = makeBox("checkBoxWhite");
    m_checkBoxYellow = makeBox("checkBoxYellow");
    m_checkBoxCyan = makeBox("checkBoxCyan");
    m_checkBoxPurple = makeBox("checkBoxPurple");
    m_checkBoxH = makeBox("checkBoxH");
    m_checkBoxV = makeBox("checkBoxV");
    m_checkBoxSL = makeBox("checkBoxSL");
    m_checkBoxSR = makeBox("checkBoxSR");
    auto *mixBlock = new QGridLayout;
    mixBlock->setSpacing(10);
    mixBlock->addWidget(m_checkBoxRed, 0, 0);
    mixBlock->addWidget(m_checkBoxGreen, 0, 1);
    mixBlock->addWidget(m_checkBoxBlue, 0, 2);
    mixBlock->addWidget(m_checkBoxWhite, 0, 3);
    mixBlock->addWidget(m_checkBoxYellow, 1, 0);
    mixBlock->addWidget(m_checkBoxCyan, 1, 1);
    mixBlock->addWidget(m_checkBoxPurple, 1, 2);
    mixBlock->addWidget(m_checkBoxH, 2, 0);
    mixBlock->addWidget(m_checkBoxV, 2, 1);
    mixBlock->addWidget(m_checkBoxSL, 2, 2);
    mixBlock->addWidget(m_checkBoxSR, 2, 3);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(10);
    buttonRow->setContentsMargins(0, 10, 0, 10);
    buttonRow->addStretch();
    m_pushButtonAll = new QPushButton(this);
    m_pushButtonAll->setObjectName(QStringLiteral("DialogPushBtn"));
    m_pushButtonAll->setMinimumWidth(70);
    m_pushButtonClear = new QPushButton(this);
    m_pushButtonClear->setObjectName(QStringLiteral("DialogPushBtn"));
    m_pushButtonClear->setMinimumWidth(70);
    buttonRow->addWidget(m_pushButtonAll);
    buttonRow->addWidget(m_pushButtonClear);

    auto *separator = new QLabel(this);
    separator->setObjectName(QStringLiteral("ContentSplitLabel"));
    separator->setFixedHeight(2);

    box->addWidget(CommonHelper::splitLine(this));
    box->addWidget(m_labelGrid);
    box->addLayout(gridBlock);
    box->addWidget(separator);
    box->addWidget(m_labelMix);
    box->addLayout(mixBlock);
    box->addLayout(buttonRow);
    box->addWidget(CommonHelper::splitLine(this));
    setLayout(box);
    setFixedSize(360, 424);
}

// Gives null for an index outside 0 to 10. The loops in this class stay inside that range and use
// the result unchecked, so a new box means extending this array, the key table, the texts and the
// loop bounds together.
QCheckBox *MixSetting::checkBox(int index) const
{
    QCheckBox *const boxes[11] = {m_checkBoxRed,    m_checkBoxGreen, m_checkBoxBlue, m_checkBoxWhite,
                                  m_checkBoxYellow, m_checkBoxCyan,  m_checkBoxPurple, m_checkBoxH,
                                  m_checkBoxV,      m_checkBoxSL,    m_checkBoxSR};
    return index >= 0 && index < 11 ? boxes[index] : nullptr;
}

// A missing key reads as false and, being negated, leaves its box ticked, so empty settings start
// with all eleven on. A stored true unticks its box. Without settings the same all-on state is set
// directly.
void MixSetting::initSelected()
{
    if (!m_settings) {
        slot_pushButtonAll();
        return;
    }
    for (int i = 0; i < 11; ++i)
        checkBox(i)->setChecked(!m_settings->value(QString::fromLatin1(CheckBoxKeys[i])).toBool());
}

// Writes the negated ticks, mirroring initSelected(); changing the sense in one of them alone
// would swap on and off at the next start.
void MixSetting::saveMixStatus()
{
    if (!m_settings)
        return;
    for (int i = 0; i < 11; ++i)
        m_settings->setValue(QString::fromLatin1(CheckBoxKeys[i]), !checkBox(i)->isChecked());
}

// Can be called again at any time after construction. Widths are worked out from the full texts
// before the CommonHelper setters receive them.
void MixSetting::updateLanguage()
{
    setWindowTitle(tr("高级设置"));
    if (m_closeButton)
        m_closeButton->setToolTip(tr("关闭"));
    m_labelGrid->setMaximumWidth(280);
    m_labelMix->setMaximumWidth(280);
    // The captions beside the fields share one width, that of the widest.
    m_labelBg->setText(tr("背景色"));
    m_labelPix->setText(tr("线条宽度"));
    m_labelDistance->setText(tr("线条间距"));
    Controls::fitTextColumn({m_labelBg, m_labelPix, m_labelDistance});
    // The headings as wide as their text, up to the room they have.
    for (const auto &heading : {qMakePair(m_labelGrid, tr("网格设置")), qMakePair(m_labelMix, tr("混测设置"))}) {
        // A heading needing 120 pixels gets 120, one needing 300 gets 280, which keeps the minimum
        // within the maximum set above.
        const int whole = qMin(280, Controls::textWidthFor(heading.first, heading.second));
        heading.first->setMinimumWidth(whole);
        heading.first->resize(whole, heading.first->height());
    }
    CommonHelper::setQLabelText(m_labelGrid, tr("网格设置"));
    CommonHelper::setQLabelText(m_labelBg, tr("背景色"));
    CommonHelper::setQLabelText(m_labelPix, tr("线条宽度"));
    CommonHelper::setQLabelText(m_labelDistance, tr("线条间距"));
    CommonHelper::setQLabelText(m_labelMix, tr("混测设置"));
    const QString texts[11] = {tr("红色"), tr("绿色"), tr("蓝色"), tr("白色"), tr("黄色"), tr("青色"),
                               tr("紫色"), tr("横线"), tr("竖线"), tr("左斜"), tr("右斜")};
    for (int i = 0; i < 11; ++i) {
        // Room for the whole word beside the tick, in any language.
        QCheckBox *box = checkBox(i);
        // The new word must be in the box before sizeHint() is asked, or the width would be that
        // of the previous text. A hint of 50 becomes 65, while 90 stays 90.
        box->setText(texts[i]);
        const int whole = qMax(65, box->sizeHint().width());
        box->setMinimumWidth(whole);
        box->setMaximumWidth(whole);
        box->resize(whole, box->height());
        CommonHelper::setQCheckBoxText(box, texts[i]);
    }
    // Together with the minimum of 70 from initLayout(), this pins both buttons to exactly 70; the
    // OK button has just a minimum and may grow.
    m_pushButtonAll->setMaximumWidth(70);
    m_pushButtonClear->setMaximumWidth(70);
    m_pushButtonOK->setMinimumWidth(70);
    CommonHelper::setQPushButtonText(m_pushButtonAll, tr("全选"));
    CommonHelper::setQPushButtonText(m_pushButtonClear, tr("清空"));
    CommonHelper::setQPushButtonText(m_pushButtonOK, tr("确定"));
}

// These getters read the widgets, not the settings, so they show a changed tick before OK has been
// pressed.
bool MixSetting::getRedChecked() const { return m_checkBoxRed->isChecked(); }
bool MixSetting::getGreenChecked() const { return m_checkBoxGreen->isChecked(); }
bool MixSetting::getBlueChecked() const { return m_checkBoxBlue->isChecked(); }
bool MixSetting::getWhiteChecked() const { return m_checkBoxWhite->isChecked(); }
bool MixSetting::getYellowChecked() const { return m_checkBoxYellow->isChecked(); }
bool MixSetting::getCyanChecked() const { return m_checkBoxCyan->isChecked(); }
bool MixSetting::getPurpleChecked() const { return m_checkBoxPurple->isChecked(); }
bool MixSetting::getHChecked() const { return m_checkBoxH->isChecked(); }
bool MixSetting::getVChecked() const { return m_checkBoxV->isChecked(); }
bool MixSetting::getSLChecked() const { return m_checkBoxSL->isChecked(); }
bool MixSetting::getSRChecked() const { return m_checkBoxSR->isChecked(); }

// One tick among the eleven is enough, whether it is a colour or a direction.
bool MixSetting::isSelectedCheckBox() const
{
    for (int i = 0; i < 11; ++i) {
        if (checkBox(i)->isChecked())
            return true;
    }
    return false;
}

void MixSetting::slot_pushButtonAll()
{
    for (int i = 0; i < 11; ++i)
        checkBox(i)->setChecked(true);
}

// Leaves a state that slot_pushButtonOK() refuses until something is ticked again.
void MixSetting::slot_pushButtonClear()
{
    for (int i = 0; i < 11; ++i)
        checkBox(i)->setChecked(false);
}

// Saves before accept(), so the settings are already up to date when whoever waits for the
// dialog's result goes on. With nothing ticked, neither happens and the dialog stays open.
void MixSetting::slot_pushButtonOK()
{
    if (isSelectedCheckBox()) {
        saveMixStatus();
        accept();
        return;
    }
    auto *box = new KV::Widgets::FramelessMessageBox(
        QMessageBox::Warning, tr("提示"), tr("混测设置：请至少选中一项！"), QMessageBox::Ok, this,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    if (QPushButton *ok = box->button(QMessageBox::Ok)) {
        ok->setText(tr("确定"));
        ok->setMinimumWidth(70);
        ok->setObjectName(QStringLiteral("DialogPushBtn"));
        ok->setStyleSheet(m_style);
    }
    // At least the designed size, and as large as its text needs.
    box->resize(box->sizeHint().expandedTo(QSize(206, 131)));
    // show() does not wait for an answer, and none is needed: the slot ends here with the ticks
    // unchanged.
    box->show();
}

// Takes effect at once, independently of OK; closing the dialog does not take the change back. The
// spin box limits the value to 1 to 5.
void MixSetting::slot_spinBoxPixValueChanged(int value)
{
    if (m_drawer)
        m_drawer->slot_changePix(value);
}

void MixSetting::slot_spinBoxDistanceValueChanged(int value)
{
    if (m_drawer)
        m_drawer->slot_changeDistance(value);
}

// The picker is handed green as its colour on each call, not the one chosen last.
void MixSetting::pickColor()
{
    const QColor color = ToolEnv::pickColor(QColor(Qt::green));
    // A cancelled choice leaves the background as it is.
    if (!color.isValid())
        return;
    if (m_drawer) {
        m_drawer->slot_changeBgColor(color);
        m_drawer->slot_setBgColor(color);
    }
    // name() gives the form #rrggbb, so pure red yields "background:#ff0000" and any alpha is
    // dropped. The swatch follows the choice even without a drawer.
    m_colorLabel->setStyleSheet(QStringLiteral("background:") + color.name());
}
