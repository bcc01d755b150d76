/*
 * Builds a dialog that shows the maker and size of the first of the given cabinets and lets the
 * user pick a .rcfgx package. The constructor creates the widgets and then has updateLanguage fill
 * in the captions and settle the sizes. The caller supplies the cabinets through setLsCabinetInfo,
 * the browse button fills m_filePath through the file chooser, and accept emits both together. The
 * path is only checked for being non-empty here; the package itself is not opened.
 */
#include "cabinetlib/parametricupdate.h"

#include "cabinetlib/cabinetdialogsupport.h"

#include "cabinetinfo.h"
#include "controlsutil.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "uifont.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

// The order matters: m_style is set before the body because createTopWidgets applies it to the
// controls, and the frames must exist before they are added to the column.
ParametricUpdate::ParametricUpdate(QWidget *parent)
    : BareDialog(parent)
    , m_style(CabinetDialogs::globalStyle())
{
    // The chooser is held as a replaceable function, so setFileChooser can supply a path without
    // the system dialog. An empty string stands for a cancelled choice.
    m_chooseFile = [](QWidget *owner) {
        return QFileDialog::getOpenFileName(owner, ParametricUpdate::tr("打开文件"), QString(),
                                            ParametricUpdate::tr("箱体文件") + QStringLiteral(" (*.rcfgx)"));
    };
    initDialog();
    createTopWidgets();
    createSplitLine();
    CabinetDialogs::setupTitleBar(this, tr("关闭"));
    buttonLayout()->setSpacing(20);
    buttonLayout()->setContentsMargins(20, 10, 20, 15);
    for (QPushButton *button : {okButton(), cancelButton()})
        button->setFixedSize(70, 30);
    CabinetDialogs::setButtonClass(okButton(), QStringLiteral("Active"));
    CabinetDialogs::setButtonClass(cancelButton(), QStringLiteral("NoActive"));

    auto *column = new QVBoxLayout;
    column->setSpacing(16);
    column->setContentsMargins(4, 0, 4, 0);
    column->addWidget(m_topLine);
    column->addWidget(m_paramFrame);
    column->addWidget(m_splitLine);
    setLayout(column);
    // Comes last because it dereferences the labels and radio buttons made above and measures the
    // finished layout.
    updateLanguage();
}

ParametricUpdate::~ParametricUpdate() = default;

// The size set here is only a starting value; updateLanguage replaces the height once the captions
// are known.
void ParametricUpdate::initDialog()
{
    setFixedSize(450, 300);
    setObjectName(QStringLiteral("ParametricUpdate"));
    setStyleSheet(QStringLiteral(
        "#ParametricUpdate{background-color:rgb(56,58,63);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"));
}

void ParametricUpdate::createTopWidgets()
{
    m_topLine = new QFrame(this);
    m_topLine->setFixedHeight(2);
    m_topLine->setStyleSheet(QStringLiteral("background-color:rgb(8,7,12);"));
    m_paramFrame = new QFrame(this);
    m_paramFrame->setStyleSheet(QStringLiteral(
        "background-color:rgb(56,58,63);color:rgb(230,230,230);border:none;font-family: " UI_FONT_CSS_FAMILIES ";"));
    auto *column = new QVBoxLayout(m_paramFrame);
    column->setSpacing(25);
    column->setContentsMargins(70, 20, 70, 20);

    // Adds one caption and value row. The pointers are taken by reference so that the call assigns
    // the member fields themselves; the value shows a placeholder until setLsCabinetInfo replaces
    // it.
    auto pair = [this, column](QLabel *&label, QLabel *&value) {
        label = new QLabel(m_paramFrame);
        label->setMaximumSize(80, 20);
        value = new QLabel(QStringLiteral("XXX"), m_paramFrame);
        auto *row = new QHBoxLayout;
        row->setSpacing(15);
        row->addWidget(label);
        row->addWidget(value);
        row->addStretch();
        column->addLayout(row);
    };
    pair(m_makerLabel, m_makerValue);
    pair(m_sizeLabel, m_sizeValue);

    m_localRadio = new RadioButtonEx(m_paramFrame);
    m_localRadio->setObjectName(QStringLiteral("DifferSpaceRadioBtn"));
    m_localRadio->setMinimumSize(200, 20);
    m_localRadio->setSpace(16);
    m_localRadio->setChecked(true);
    column->addWidget(m_localRadio);
    m_pathEdit = new LineEditEx(m_paramFrame);
    m_pathEdit->setMinimumSize(220, 30);
    // Without keyboard focus the field cannot be typed into, so for the user the path comes from
    // the browse button.
    m_pathEdit->setFocusPolicy(Qt::NoFocus);
    m_pathEdit->setStyleSheet(m_style);
    m_browseBtn = new QPushButton(m_paramFrame);
    m_browseBtn->setObjectName(QStringLiteral("ViewPushBtnInDialog"));
    Controls::setBrowsePicture(m_browseBtn);
    m_browseBtn->setFixedSize(30, 30);
    // The frame's own style would otherwise hide the button's image.
    m_browseBtn->setStyleSheet(m_style);
    auto *pathRow = new QHBoxLayout;
    pathRow->setSpacing(16);
    pathRow->setContentsMargins(30, 0, 0, 0);
    pathRow->addWidget(m_pathEdit);
    pathRow->addWidget(m_browseBtn);
    column->addLayout(pathRow);
    connect(m_browseBtn, &QPushButton::clicked, this, &ParametricUpdate::slot_openFileDialog);

    m_netRadio = new RadioButtonEx(m_paramFrame);
    m_netRadio->setObjectName(QStringLiteral("DifferSpaceRadioBtn"));
    m_netRadio->setMinimumSize(200, 20);
    m_netRadio->setSpace(16);
    m_netRadio->hide();
    column->addWidget(m_netRadio);
    m_netBox = new QComboBox(m_paramFrame);
    // setStyle does not take the style: the box frees it.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("windows"))) {
        style->setParent(m_netBox);
        m_netBox->setStyle(style);
    }
    m_netBox->setObjectName(QStringLiteral("ComBoxInMac"));
    m_netBox->setView(new QListView(m_netBox));
    m_netBox->setMinimumSize(220, 30);
    m_netBox->setStyleSheet(m_style);
    m_downloadBtn = new PushButtonEx(m_paramFrame);
    m_downloadBtn->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_downloadBtn->setIcon(QIcon(QStringLiteral(":/Resource/Image/parametricUpdate/icon_DownLoad.png")));
    m_downloadBtn->setFixedSize(30, 30);
    auto *netRow = new QHBoxLayout;
    netRow->setSpacing(16);
    netRow->setContentsMargins(30, 0, 0, 0);
    netRow->addWidget(m_netBox);
    netRow->addWidget(m_downloadBtn);
    column->addLayout(netRow);
    // Hidden widgets take no part in the layout, so this row adds no controls to the height that
    // updateLanguage measures.
    m_netBox->hide();
    m_downloadBtn->hide();
    connect(m_downloadBtn, &QPushButton::clicked, this, &ParametricUpdate::slot_formNetWorkDownLoad);
    column->addStretch();
}

void ParametricUpdate::createSplitLine()
{
    m_splitLine = new QFrame(this);
    m_splitLine->setFixedHeight(2);
    m_splitLine->setObjectName(QStringLiteral("splitLine"));
    m_splitLine->setStyleSheet(QStringLiteral("#splitLine{background-color:rgb(8,7,12)}"));
}

// Can be called again after a language change: it sets every caption anew and recomputes the sizes
// from the new texts, leaving the chosen path and the cabinet values as they are.
void ParametricUpdate::updateLanguage()
{
    setWindowTitle(tr("参数更新"));
    m_makerLabel->setText(tr("制造商"));
    m_sizeLabel->setText(tr("规格"));
    // The sizes below are the least each control gets: a caption as wide and
    // every line as high as the language's text in the font shown, and the
    // dialog as high as its rows then need.
    for (QLabel *label : {m_makerLabel, m_sizeLabel, m_makerValue, m_sizeValue})
        label->setMinimumHeight(Controls::lineHeight(label, 0));
    // Replaces the 80 by 20 cap given at creation, which would cut off a longer translated caption
    // or a taller font.
    for (QLabel *label : {m_makerLabel, m_sizeLabel})
        label->setMaximumSize(Controls::textWidthFor(label, label->text(), 80), Controls::lineHeight(label, 20));
    const QString local = tr("来自本地rcfgx文件");
    const QString net = tr("来自网络");
    // The width is measured from the new text before it is set; 200 remains the lower bound, so a
    // text needing 260 gives 260 and one needing 150 gives 200.
    m_localRadio->setMinimumSize(qMax(200, m_localRadio->widthFor(local)), Controls::lineHeight(m_localRadio, 20));
    m_netRadio->setMinimumSize(qMax(200, m_netRadio->widthFor(net)), Controls::lineHeight(m_netRadio, 20));
    m_localRadio->setText(local);
    m_netRadio->setText(net);
    okButton()->setText(tr("更新"));
    cancelButton()->setText(tr("取消"));
    // A fixed size pins minimum and maximum to the same values, so both are released before the
    // new height is measured and fixed.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The width stays 450 and only the height grows: a hint of 340 gives 450 by 340, a hint of 280
    // gives 450 by 300.
    setFixedSize(450, qMax(300, sizeHint().height()));
}

// Stores the whole list for the later signal but displays only its first entry. With an empty list
// or a null first entry the list is still replaced, while the labels keep their previous text. The
// pointers are kept as given, so the cabinets must outlive their use by this dialog.
void ParametricUpdate::setLsCabinetInfo(const QList<CabinetInfo *> &cabinets)
{
    m_cabinets = cabinets;
    if (cabinets.isEmpty() || !cabinets.first())
        return;
    const CabinetInfo *first = cabinets.first();
    m_makerValue->setText(first->getFactory());
    // A cabinet 128 wide and 256 high is shown as 128x256.
    m_sizeValue->setText(QStringLiteral("%1x%2").arg(first->getWidth()).arg(first->getHeight()));
}

void ParametricUpdate::slot_openFileDialog()
{
    const QString file = m_chooseFile ? m_chooseFile(this) : QString();
    if (!file.isEmpty()) {
        m_filePath = file;
        m_pathEdit->setText(file);
        return;
    }
    // After a cancelled choice the path is taken from the field again, so an earlier selection
    // survives, as does a text put there through pathEdit().
    m_filePath = m_pathEdit->text();
    m_pathEdit->setText(m_filePath);
}

// Does not call the base accept, which is why the dialog stays open and the update can be sent
// again with the same or another path.
void ParametricUpdate::accept()
{
    if (m_filePath.isEmpty()) {
        CabinetDialogs::warning(this, tr("文件路径不能为空!"));
        return;
    }
    emit sendUpdateParam(m_cabinets, m_filePath);
}
