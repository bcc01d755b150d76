/*
 * Collects what is needed to start a project (name, folder, device model, cabinets, screen size,
 * load and wiring) and checks name and folder on OK before storing it all in m_param. In smart
 * mode the user picks one type and a block of columns and rows; in normal mode the cabinets are
 * ticked in a tree. The widgets of both modes exist from the constructor on, and applyMode shows
 * those that m_smart and m_offline call for. The cabinet manager can change the library while the
 * form is open, so the form reads it again afterwards. accept fills m_param once its checks pass,
 * and then closes the form.
 */
#include "cabinetlib/createprojectform.h"

#include "controlsutil.h"

#include "cabinetlib/cabinetdialogsupport.h"
#include "cabinetlib/cabinetlibdefs.h"
#include "cabinetlib/cabinetmanageframe.h"
#include "cabinetlib/cabinetselectionframe.h"
#include "cabinetlib/managecabinets.h"
#include "cabinetlib/screenstructor.h"

#include "shell/treeviewex.h"

#include "controlsutil.h"
#include "custommessagebox.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "programfolder.h"
#include "projectrecords.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The index is the pattern number: button i, its picture, drawnPatternIcon and getCurConnectType
// all rely on this order, so a moved name would show one chain and store another.
const char *const kPatternNames[8] = {"LeftTopToRightBottom", "RightTopToLeftBottom", "RightBottomToLeftTop",
                                      "LeftBottomToRightTop", "TopRightToBottomLeft", "TopLeftToBottomRight",
                                      "BottomLeftToTopRight", "BottomRightToTopLeft"};

QLabel *caption(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setProperty("NormalLabel", true);
    return label;
}

QFrame *separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("background-color: rgb(8,7,12);border:0;"));
    return line;
}

// The chain of a 3 x 3 band in the pattern, for when the pattern images are
// not among the resources.
QIcon drawnPatternIcon(int pattern, bool enabled)
{
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = enabled ? QColor(230, 230, 230) : QColor(76, 80, 85);
    QPainterPath path;
    const QList<QPoint> cells = ScreenStructor::visitOrder(pattern, 3, 3);
    for (int i = 0; i < cells.size(); ++i) {
        // The cells lie 12 px apart from an offset of 8, so the three columns fall at 8, 20 and 32
        // in the 40 px picture; cell (2,1) is drawn at (32,20).
        const QPointF point(8 + cells.at(i).x() * 12, 8 + cells.at(i).y() * 12);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    painter.setPen(QPen(colour, 2));
    painter.drawPath(path);
    painter.setBrush(colour);
    // A dot marks where the chain starts. first() needs a non-empty list, so visitOrder has to
    // return at least one cell here.
    painter.drawEllipse(QPointF(8 + cells.first().x() * 12, 8 + cells.first().y() * 12), 3, 3);
    return QIcon(pixmap);
}

QMap<int, DeviceCapability *> capabilityMap()
{
    const DeviceCapabilityCollection *collection = DeviceCapabilityCollection::getInstance();
    return collection ? collection->getDeviceCapMap() : QMap<int, DeviceCapability *>();
}

} // namespace

CreateProjectForm::CreateProjectForm(QWidget *parent)
    : BareDialog(parent)
    , m_style(CabinetDialogs::globalStyle())
{
    CabinetDialogs::tellDamagedLibraryOnShow(this);
    m_chooseFolder = [](QWidget *owner, const QString &start) {
        return QFileDialog::getExistingDirectory(owner, CreateProjectForm::tr("选择目录"), start,
                                                 QFileDialog::ShowDirsOnly);
    };
    m_projectPath = QDir::currentPath();

    auto *content = new QVBoxLayout;
    content->setSpacing(6);
    content->setContentsMargins(25, 11, 25, 11);
    auto *outer = new QVBoxLayout;
    outer->setSpacing(8);
    outer->setContentsMargins(4, 0, 4, 0);
    outer->addWidget(separator(this));
    outer->addLayout(content);
    outer->addWidget(separator(this));
    setLayout(outer);

    // The order is fixed by what the functions read: createAiWidget takes the current model from
    // m_modelBox, which createEauipSel fills, and setScrollStyle needs the tree.
    createProName();
    createEauipSel();
    createCabinetSet();
    createAiWidget();
    m_tree = new TreeViewEx(this);
    m_tree->setFixedHeight(458);
    setScrollStyle();

    // Sections in form order.
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(3);
    nameRow->setContentsMargins(35, 3, 30, 3);
    nameRow->addWidget(m_nameLabel);
    nameRow->addWidget(m_nameEdit);
    nameRow->addStretch();
    auto *pathRow = new QHBoxLayout;
    pathRow->setSpacing(3);
    pathRow->setContentsMargins(35, 3, 0, 3);
    pathRow->addWidget(m_pathLabel);
    pathRow->addWidget(m_pathEdit);
    pathRow->addWidget(m_browseBtn);
    pathRow->addStretch();
    auto *cabinetHeader = new QHBoxLayout;
    cabinetHeader->addWidget(m_cabinetCaption);
    cabinetHeader->addStretch();
    cabinetHeader->addWidget(m_cabinetManageBtn);
    content->addWidget(m_nameCaption);
    content->addLayout(nameRow);
    content->addLayout(pathRow);
    content->addWidget(m_equipWidget);
    content->addLayout(cabinetHeader);
    content->addWidget(m_tree);
    content->addWidget(m_aiWidget);
    content->addStretch();

    createBtnLayout();
    setComboBoxScroll();

    CabinetDialogs::setupTitleBar(this, tr("关闭"));
    setWindowIcon(QIcon(Startup::programFolder() + QStringLiteral("/Resource/image/Orvanta.ico")));
    setAttribute(Qt::WA_ShowModal, true);
    setFixedSize(540, 730);
    applyMode();
    updateLanguage();
}

CreateProjectForm::~CreateProjectForm() = default;

CreateProjectFormInterface *CreateProjectForm::createForStartPage(QWidget *parent)
{
    return new CreateProjectForm(parent);
}

void CreateProjectForm::createProName()
{
    m_nameCaption = caption(this);
    m_nameLabel = caption(this);
    m_pathLabel = caption(this);
    for (QLabel *label : {m_nameLabel, m_pathLabel}) {
        label->setFixedWidth(60);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setContentsMargins(0, 0, 6, 0);
    }
    m_nameEdit = new LineEditEx(this);
    m_nameEdit->setObjectName(QStringLiteral("LineEditWithUnderLine"));
    m_nameEdit->setMaxLength(25);
    m_nameEdit->setText(tr("工程"));
    m_nameEdit->setFixedWidth(336);
    m_pathEdit = new LineEditEx(this);
    // Without focus the field cannot be typed into, so the path changes through the browse button
    // or setProjectPath.
    m_pathEdit->setFocusPolicy(Qt::NoFocus);
    m_pathEdit->setFixedSize(336, 30);
    m_pathEdit->setText(QDir::currentPath());
    m_browseBtn = new QPushButton(this);
    m_browseBtn->setObjectName(QStringLiteral("ViewPushBtnInDialog"));
    Controls::setBrowsePicture(m_browseBtn);
    m_browseBtn->setFixedSize(30, 30);
    connect(m_browseBtn, &QPushButton::clicked, this, &CreateProjectForm::slot_BrowseClicked);
}

void CreateProjectForm::createEauipSel()
{
    m_equipWidget = new QWidget(this);
    auto *row = new QHBoxLayout(m_equipWidget);
    row->setSpacing(8);
    row->setContentsMargins(0, 6, 0, 0);
    m_equipLabel = new LabelEx(m_equipWidget);
    m_equipLabel->setFixedWidth(96);
    m_equipLabel->setContentsMargins(0, 0, 4, 0);
    m_modelBox = new QComboBox(m_equipWidget);
    // setStyle does not take the style: the box frees it.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("windows"))) {
        style->setParent(m_modelBox);
        m_modelBox->setStyle(style);
    }
    m_modelBox->setObjectName(QStringLiteral("ComBoxInMac"));
    m_modelBox->setView(new QListView(m_modelBox));
    m_modelBox->setStyleSheet(m_style);
    m_modelBox->setFixedSize(130, 28);
    row->addWidget(m_equipLabel);
    row->addWidget(m_modelBox);
    row->addStretch();

    // Model 4360 is listed only when isQemSupported allows it. Keying the names by ModelID gives
    // one entry for a model and sorts them by number.
    const bool qem = CabinetLib::isQemSupported();
    QMap<quint16, QString> names;
    const QMap<int, DeviceCapability *> capabilities = capabilityMap();
    for (const DeviceCapability *record : capabilities) {
        if (record && (record->ModelID != 4360 || qem))
            names.insert(record->ModelID, record->Name);
    }
    // Runs in step with the rows of the box, so that an index into it is also a box index; append
    // and addItem must stay paired.
    QList<quint16> order;
    // These models lead the list in this order. take removes each from the map, so the loop below
    // adds only the rest in rising number: 4353, 4356 and 5000 keep that order, while 4355 would
    // go before them.
    for (quint16 first : {quint16(4355), quint16(4353), quint16(24833), quint16(24839), quint16(4356)}) {
        if (names.contains(first)) {
            order.append(first);
            m_modelBox->addItem(names.take(first));
        }
    }
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        order.append(it.key());
        m_modelBox->addItem(it.value());
    }
    // The first model whose description gives it outputs is chosen: a
    // screen made for one without could not be wired.
    for (int i = 0; i < order.size(); ++i) {
        const DeviceCapability *record = capabilities.value(order.at(i));
        const sendProperty *send = record ? record->m_sendProperty : nullptr;
        // A coaxial count of -1 hands over to the network count; another value decides alone, so 0
        // coaxial outputs skip the model whatever its network count. With -1 and 16 the model has
        // 16 outputs and is chosen. If no model has outputs, the first row stays current.
        const int outputs = !send ? -1 : send->getCoaxialCount() != -1 ? send->getCoaxialCount() : send->getNetCount();
        if (outputs > 0) {
            m_modelBox->setCurrentIndex(i);
            break;
        }
    }
}

void CreateProjectForm::createCabinetSet()
{
    m_cabinetCaption = caption(this);
    m_cabinetManageBtn = new PushButtonEx(this);
    m_cabinetManageBtn->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_cabinetManageBtn->setFixedSize(80, 30);
    connect(m_cabinetManageBtn, &QPushButton::clicked, this, &CreateProjectForm::slot_CabinetManager);
}

void CreateProjectForm::createAiWidget()
{
    m_aiWidget = new QWidget(this);
    auto *column = new QVBoxLayout(m_aiWidget);
    // The rows take their text line's height; the gaps give it back within
    // the dialog's fixed height.
    column->setSpacing(8);
    column->setContentsMargins(0, 6, 0, 6);
    // Each function appends to the same column, so the calls are in display order.
    // createScreenSizeFrame also connects to m_selection, which createCoopFrame makes.
    createCoopFrame();
    createScreenSizeFrame();
    createScreenResolutionFrame();
    createConnFrame();
}

void CreateProjectForm::createCoopFrame()
{
    m_coopFrame = new QFrame(m_aiWidget);
    m_coopFrame->setFixedHeight(115);
    m_coopFrame->setStyleSheet(QStringLiteral("background:rgb(33,33,37)"));
    auto *column = new QVBoxLayout(m_coopFrame);
    column->setContentsMargins(10, 0, 0, 0);
    m_selection = new CabinetSelectionFrame(m_coopFrame);
    column->addStretch();
    column->addWidget(m_selection);
    column->addStretch();
    m_aiWidget->layout()->addWidget(m_coopFrame);
}

void CreateProjectForm::createScreenSizeFrame()
{
    m_sizeCaption = caption(m_aiWidget);
    m_size = new CreateScreenSizeFrame(m_aiWidget);
    connect(m_selection, &CabinetSelectionFrame::signal_selectCabinetSizeChanged, m_size,
            &CreateScreenSizeFrame::slot_setScreenSize);
    // The signal reports later changes only, so the present size is passed once by hand. The lists
    // are still empty here, so it is 0 by 0, which replaces the frame's starting 104 by 104 and
    // lifts the pixel limit until a type is shown.
    m_size->slot_setScreenSize(QSize(m_selection->getNCurCabinetWidth(), m_selection->getNCurCabinetHeight()));
    auto *indent = new QHBoxLayout;
    indent->setContentsMargins(10, 0, 0, 0);
    indent->addWidget(m_size);
    auto *column = static_cast<QVBoxLayout *>(m_aiWidget->layout());
    column->addWidget(m_sizeCaption);
    column->addLayout(indent);
}

void CreateProjectForm::createScreenResolutionFrame()
{
    m_loadCaption = caption(m_aiWidget);
    m_widthLabel = caption(m_aiWidget);
    m_heightLabel = caption(m_aiWidget);
    for (QLabel *label : {m_widthLabel, m_heightLabel}) {
        label->setFixedWidth(100);
        label->setMinimumHeight(20);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_widthBox = new SpinBoxEx(m_aiWidget);
    m_heightBox = new SpinBoxEx(m_aiWidget);
    for (SpinBoxEx *box : {m_widthBox, m_heightBox}) {
        box->setObjectName(QStringLiteral("NormalColorSpinBox"));
        box->setFixedSize(80, 22);
        box->setStyleSheet(m_style);
    }
    auto *row = new QHBoxLayout;
    row->setSpacing(15);
    row->setContentsMargins(10, 0, 0, 0);
    row->addWidget(m_widthLabel);
    // The fields centred, not capping the row below the captions' line.
    row->addWidget(m_widthBox, 0, Qt::AlignVCenter);
    row->addWidget(m_heightLabel);
    row->addWidget(m_heightBox, 0, Qt::AlignVCenter);
    row->addStretch();
    auto *column = static_cast<QVBoxLayout *>(m_aiWidget->layout());
    column->addWidget(m_loadCaption);
    column->addLayout(row);

    connect(m_widthBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &CreateProjectForm::slot_getTestWidthWarning);
    connect(m_heightBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &CreateProjectForm::slot_getTestHeightWarning);
    // Adding the items to the model box happened before anything listened, so the chosen model is
    // applied once by hand; the connection below then covers later choices. Both load boxes must
    // exist by now, as the slot sets their ranges.
    slot_chengeCurrentValue(m_modelBox->currentText());
    connect(m_modelBox, &QComboBox::currentTextChanged, this, &CreateProjectForm::slot_chengeCurrentValue);
}

void CreateProjectForm::createConnFrame()
{
    m_connCaption = caption(m_aiWidget);
    m_autoLineBox = new CheckBoxEx(m_aiWidget);
    m_autoLineBox->setFixedWidth(120);
    m_autoLineBox->setMinimumHeight(20);
    m_autoLineBox->setStyleSheet(m_style);
    m_connectFrame = new QFrame(m_aiWidget);
    m_connectFrame->setObjectName(QStringLiteral("ConnectFrame"));
    m_connectFrame->setStyleSheet(QStringLiteral("#ConnectFrame{background:rgb(33,33,37)}"));
    m_connectFrame->setFixedHeight(80);
    auto *buttons = new QHBoxLayout(m_connectFrame);
    for (int i = 0; i < 8; ++i) {
        auto *button = new QToolButton(m_connectFrame);
        button->setCheckable(true);
        button->setFixedSize(40, 40);
        const QString base = QStringLiteral(":/Resource/Image/editTab/CanibetLines/btn_") + QLatin1String(kPatternNames[i]);
        button->setStyleSheet(QStringLiteral("QToolButton{background:rgb(33,33,37);border-image:url(%1_normalDouble.png);}"
                                             "QToolButton:hover{background:rgb(62,62,62);border-image:url(%1_normalDouble.png);}"
                                             "QToolButton:checked{background:rgb(26,26,26);border-image:url(%1_normalDouble.png);}"
                                             "QToolButton:disabled{background:rgb(33,33,37);border-image:url(%1_disableDouble.png);}")
                                  .arg(base));
        if (!QFile::exists(base + QStringLiteral("_normalDouble.png"))) {
            QIcon icon = drawnPatternIcon(i, true);
            icon.addPixmap(drawnPatternIcon(i, false).pixmap(40, 40), QIcon::Disabled);
            button->setIcon(icon);
            button->setIconSize(QSize(36, 36));
        }
        buttons->addWidget(button);
        m_lineButtons.append(button);
        // clicked is not emitted by setChecked, so the slot can change the check marks without
        // calling itself.
        connect(button, &QToolButton::clicked, this, &CreateProjectForm::slot_setLineButtonCheckState);
    }
    auto *boxRow = new QHBoxLayout;
    boxRow->setContentsMargins(14, 0, 0, 0);
    boxRow->addWidget(m_autoLineBox);
    boxRow->addStretch();
    auto *column = static_cast<QVBoxLayout *>(m_aiWidget->layout());
    column->addWidget(m_connCaption);
    column->addLayout(boxRow);
    column->addWidget(m_connectFrame);
    connect(m_autoLineBox, &QCheckBox::stateChanged, this, &CreateProjectForm::slot_AutoLineStateChanged);
    // Done last and after the connection: the change from unchecked fires
    // slot_AutoLineStateChanged, which checks the first pattern and needs all buttons in
    // m_lineButtons.
    m_autoLineBox->setChecked(true);
}

void CreateProjectForm::setScrollStyle()
{
    for (QScrollBar *bar : {m_tree->verticalScrollBar(), m_tree->horizontalScrollBar()}) {
        bar->setObjectName(QStringLiteral("TreeWidgetScrollBar"));
        bar->setStyleSheet(m_style);
    }
    m_tree->horizontalScrollBar()->hide();
}

void CreateProjectForm::createBtnLayout()
{
    okButton()->hide();
    cancelButton()->hide();
    QBoxLayout *row = buttonLayout();
    // takeAt hands the layout item to the caller, who must delete it; the widget behind the item
    // is not deleted with it.
    while (row->count() > 0) {
        QLayoutItem *item = row->takeAt(0);
        delete item;
    }
    m_modeBtn = new PushButtonEx(this);
    m_modeBtn->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_okBtn = new PushButtonEx(this);
    m_okBtn->setObjectName(QStringLiteral("ActivedPushButton"));
    m_cancelBtn = new PushButtonEx(this);
    m_cancelBtn->setObjectName(QStringLiteral("NoActivedPushButton"));
    for (PushButtonEx *button : {m_modeBtn, m_okBtn, m_cancelBtn})
        button->setFixedSize(80, 30);
    row->addWidget(m_modeBtn);
    row->addStretch();
    row->addWidget(m_okBtn);
    row->addWidget(m_cancelBtn);
    connect(m_modeBtn, &QPushButton::clicked, this, &CreateProjectForm::slot_ModelClicked);
    connect(m_okBtn, &QPushButton::clicked, this, &CreateProjectForm::accept);
    connect(m_cancelBtn, &QPushButton::clicked, this, &CreateProjectForm::reject);
}

void CreateProjectForm::setComboBoxScroll()
{
    if (QScrollBar *bar = m_modelBox->view()->verticalScrollBar()) {
        bar->setObjectName(QStringLiteral("ScrollBarWithImage"));
        bar->setStyleSheet(m_style);
    }
}

// ---- inputs ----

void CreateProjectForm::setProjectName(const QString &)
{
    m_nameEdit->setText(tr("工程"));
}

void CreateProjectForm::setProjectPath(const QString &path)
{
    m_projectPath = path;
    m_pathEdit->setText(path);
}

void CreateProjectForm::setAutoLine(bool autoLine)
{
    // Setting the state the box already has emits nothing, so a pattern chosen by hand stays; a
    // change to on goes back to the first pattern.
    if (m_autoLineBox)
        m_autoLineBox->setChecked(autoLine);
}

bool CreateProjectForm::getAutoLineState()
{
    return m_autoLineBox && m_autoLineBox->isChecked();
}

void CreateProjectForm::setOnLineEnable(bool online)
{
    // Offline starts in smart mode and online in the tree mode. With online devices the equipment
    // row stays hidden in either mode, as applyMode asks for both flags.
    m_offline = !online;
    m_smart = m_offline;
    applyMode();
}

void CreateProjectForm::updateCoopComboxData()
{
    if (m_selection)
        m_selection->updateComboxData();
}

void CreateProjectForm::slot_BrowseClicked()
{
    // The browse dialog opens at the stored path. An empty result counts as a cancel and leaves
    // both the path and the field as they were.
    const QString folder = m_chooseFolder ? m_chooseFolder(this, m_projectPath) : QString();
    if (folder.isEmpty())
        return;
    m_projectPath = folder;
    m_pathEdit->setText(folder);
}

void CreateProjectForm::slot_ModelClicked()
{
    m_smart = !m_smart;
    // The switch to the tree reads the library afresh, so the rows match it at that moment and the
    // ticks are those of m_preselected.
    applyMode();
    if (!m_smart)
        readCabinetData();
}

void CreateProjectForm::slot_CabinetManager()
{
    auto *manager = new CabinetManageFrame(this);
    // Connected before exec, because the selection arrives while the dialog runs; readCabinetData
    // below then finds it in m_preselected.
    connect(manager, &CabinetManageFrame::signal_selectCabinets, this, &CreateProjectForm::slot_selectCabinets);
    // A snapshot for the cancel case, to tell whether the dialog changed the library at all;
    // without a change the tree and its ticks are left alone.
    const QStringList before = libraryTypes();
    if (manager->exec() == QDialog::Accepted) {
        readCabinetData();
        m_selection->updateComboxData();
    } else if (libraryTypes() != before) {
        // Cancel refuses only the selection: what the dialog added, edited or
        // deleted is in the library already, so the types offered follow it,
        // and the ticks on the types still there stay.
        const QList<CabinetData *> ticked = CabinetDialogs::checkedRecords(m_tree);
        // The ticks are collected first because this empties the tree. The loop then sets every
        // row by record, which also overrides a tick that came from m_preselected.
        readCabinetData();
        for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem *maker = m_tree->topLevelItem(i);
            for (int j = 0; j < maker->childCount(); ++j) {
                QTreeWidgetItem *row = maker->child(j);
                row->setCheckState(0, ticked.contains(CabinetDialogs::recordOf(m_tree, row)) ? Qt::Checked
                                                                                               : Qt::Unchecked);
            }
        }
    }
    // The form is the parent and would keep the dialog until it is destroyed itself, so every
    // opening would leave one behind.
    delete manager;
}

QStringList CreateProjectForm::libraryTypes()
{
    // One text for a record, compared as a whole list. The address is part of it, so a record
    // replaced by an equal one at another address still counts as a change, as does a new order.
    QStringList types;
    for (const CabinetData *record : ManageCabinets::getInstance()->getCabinets()) {
        types << QStringLiteral("%1/%2/%3/%4x%5")
                     .arg(quintptr(record))
                     .arg(record->getFactory(), record->getCabinet())
                     .arg(record->getWidth())
                     .arg(record->getHeight());
    }
    return types;
}

void CreateProjectForm::slot_selectCabinets(const QList<CabinetData *> &cabinets)
{
    m_preselected = cabinets;
}

void CreateProjectForm::slot_setLineButtonCheckState()
{
    // All marks are cleared before the sender is checked, so one pattern is chosen at a time. A
    // click on the checked button has already unchecked it, and it is checked again here, so the
    // choice cannot become empty by clicking.
    for (QToolButton *button : qAsConst(m_lineButtons))
        button->setChecked(false);
    if (auto *button = qobject_cast<QToolButton *>(sender()))
        button->setChecked(true);
}

void CreateProjectForm::slot_AutoLineStateChanged(int state)
{
    // Both directions clear the marks: off leaves none, so getCurConnectType gives -1; on starts
    // again from the first pattern, number 0.
    const bool on = state == Qt::Checked;
    m_connectFrame->setEnabled(on);
    for (QToolButton *button : qAsConst(m_lineButtons)) {
        button->setEnabled(on);
        button->setChecked(false);
    }
    if (on)
        m_lineButtons.first()->setChecked(true);
}

int CreateProjectForm::getCurConnectType() const
{
    // Gives 0 to 7 for the checked button, or -1 when automatic wiring is off; initEnterMoudel
    // reads -1 as no wiring.
    for (int i = 0; i < m_lineButtons.size(); ++i) {
        if (m_lineButtons.at(i)->isChecked())
            return i;
    }
    return -1;
}

void CreateProjectForm::slot_chengeCurrentValue(const QString &model)
{
    // The first record with this name is used. An unknown name changes none of the three sizes,
    // and a record without resolution data keeps the limits of the model before it.
    const QMap<int, DeviceCapability *> capabilities = capabilityMap();
    for (const DeviceCapability *record : capabilities) {
        if (!record || record->Name != model)
            continue;
        // A description without a load size keeps the last one.
        if (record->m_sendProperty && record->m_sendProperty->Width > 0 && record->m_sendProperty->Height > 0)
            m_defaultLoad = QSize(record->m_sendProperty->Width, record->m_sendProperty->Height);
        if (record->m_resolutionParam) {
            m_loadMinimum = QSize(record->m_resolutionParam->minWidthResolution,
                                  record->m_resolutionParam->minHeightResolution);
            m_loadWarning = QSize(record->m_resolutionParam->maxWidthResolution,
                                  record->m_resolutionParam->maxHeightResolution);
        }
        break;
    }
    // The range goes first because setValue is cut to it: under a minimum of 800, a default of 640
    // would become 800.
    m_widthBox->setRange(m_loadMinimum.width(), 7680);
    m_widthBox->setValue(m_defaultLoad.width());
    m_heightBox->setRange(m_loadMinimum.height(), 7680);
    m_heightBox->setValue(m_defaultLoad.height());
    // Setting an unchanged value emits nothing; the warning must follow the model.
    slot_getTestWidthWarning(m_widthBox->value());
    slot_getTestHeightWarning(m_heightBox->value());
}

void CreateProjectForm::setWarning(SpinBoxEx *box, bool warn)
{
    // A style rule that names the object is matched when the sheet is applied, so the same sheet
    // is set again after the name changes; without it the old look could stay.
    box->setObjectName(warn ? QStringLiteral("AbnormalColorSpinBox") : QStringLiteral("NormalColorSpinBox"));
    box->setStyleSheet(m_style);
    box->setToolTip(warn ? tr("超出最优带载") : QString());
}

void CreateProjectForm::slot_getTestWidthWarning(int value)
{
    // The limit itself still passes: with 1920, a width of 1920 gives no warning and 1921 does.
    // The warning does not stop accept.
    m_widthWarning = value > m_loadWarning.width();
    setWarning(m_widthBox, m_widthWarning);
}

void CreateProjectForm::slot_getTestHeightWarning(int value)
{
    m_heightWarning = value > m_loadWarning.height();
    setWarning(m_heightBox, m_heightWarning);
}

// ---- cabinet tree ----

void CreateProjectForm::readCabinetData()
{
    // The rows stand for records in m_libraryCabinets, so the old ones go before the list is
    // replaced; when the last read found no cabinets there is nothing to remove.
    if (!m_libraryCabinets.isEmpty())
        m_tree->removeAllItem();
    m_selection->updateComboxData();
    m_libraryCabinets = ManageCabinets::getInstance()->getCabinets();
    for (CabinetData *record : qAsConst(m_libraryCabinets))
        addTreeViewItem(record);
    m_tree->horizontalScrollBar()->hide();
    m_tree->expandAll();
}

void CreateProjectForm::addTreeViewItem(CabinetData *record)
{
    bool preselected = false;
    // Compared by maker, name and both sizes rather than by address, so a record rebuilt with the
    // same values is ticked as well. The chosen records are read here and must still exist. An
    // empty selection ticks nothing.
    for (const CabinetData *chosen : qAsConst(m_preselected)) {
        preselected = preselected
            || (chosen->getFactory() == record->getFactory() && chosen->getCabinet() == record->getCabinet()
                && chosen->getWidth() == record->getWidth() && chosen->getHeight() == record->getHeight());
    }
    CabinetDialogs::addCabinetRow(m_tree, record, preselected ? Qt::Checked : Qt::Unchecked, QColor(210, 210, 210));
}

// ---- modes ----

void CreateProjectForm::applyMode()
{
    m_equipWidget->setVisible(m_smart && m_offline);
    m_tree->setVisible(!m_smart);
    m_aiWidget->setVisible(m_smart);
    updateLanguageByMode();
}

void CreateProjectForm::updateLanguageByMode()
{
    // One width for both texts, so that the button keeps its place when the mode changes.
    const QString smart = tr("智能模式");
    const QString normal = tr("普通模式");
    m_modeBtn->setFixedWidth(
        qMax(Controls::buttonWidthFor(m_modeBtn, smart, 80), Controls::buttonWidthFor(m_modeBtn, normal, 80)));
    // In the tree mode the size, load and wiring sections are hidden, so their captions are left
    // as they are. The button names the mode a click leads to, not the current one.
    if (!m_smart) {
        m_modeBtn->setText(smart);
        m_cabinetCaption->setText(tr("2.箱体选择"));
        return;
    }
    m_modeBtn->setText(normal);
    // Offline, the model row is section 2 and pushes the cabinets to 3; online it is hidden and
    // the numbers move up by one. This has to stay in step with the visibility set in applyMode.
    if (m_offline) {
        m_cabinetCaption->setText(tr("3.箱体选择"));
        m_sizeCaption->setText(tr("4.屏体大小"));
        m_loadCaption->setText(tr("5.设备最大带载"));
        m_connCaption->setText(tr("6.连线方式"));
    } else {
        m_cabinetCaption->setText(tr("2.箱体选择"));
        m_sizeCaption->setText(tr("3.屏体大小"));
        m_loadCaption->setText(tr("4.设备最大带载"));
        m_connCaption->setText(tr("5.连线方式"));
    }
}

QStringList CreateProjectForm::captionTexts() const
{
    // isVisibleTo asks whether a part would show once the form is shown, so the list is right even
    // before that.
    QStringList texts{m_nameCaption->text()};
    if (m_equipWidget->isVisibleTo(this))
        texts << m_equipLabel->text();
    texts << m_cabinetCaption->text();
    if (m_aiWidget->isVisibleTo(this))
        texts << m_sizeCaption->text() << m_loadCaption->text() << m_connCaption->text();
    return texts;
}

void CreateProjectForm::updateLanguage()
{
    if (QAbstractButton *close = titleBar() ? titleBar()->titleButton(4) : nullptr)
        close->setToolTip(tr("关闭"));
    setWindowTitle(tr("创建项目"));
    // The name and path fields are not touched here, so a language change keeps what the user
    // entered.
    m_nameCaption->setText(tr("1.项目名称"));
    m_nameLabel->setText(tr("名称"));
    m_pathLabel->setText(tr("路径"));
    for (const std::pair<PushButtonEx *, QString> &button :
         {std::make_pair(m_okBtn, tr("确定")), std::make_pair(m_cancelBtn, tr("取消")),
          std::make_pair(m_cabinetManageBtn, tr("箱体管理"))}) {
        button.first->setFixedWidth(Controls::buttonWidthFor(button.first, button.second, 80));
        button.first->setText(button.second);
    }
    m_equipLabel->setText(tr("2.设备选择"));
    Controls::fitTextColumn({m_equipLabel}, 96);
    if (m_selection)
        m_selection->updateLanguage();
    if (m_size)
        m_size->updateLanguage();
    m_widthLabel->setText(tr("最大宽度"));
    m_heightLabel->setText(tr("最大高度"));
    Controls::fitTextColumn({m_widthLabel, m_heightLabel}, 100);
    updateLanguageByMode();
    // Wide enough first: the box cuts its text to the width it has.
    const QString autoLine = tr("自动连线");
    m_autoLineBox->setFixedWidth(Controls::textWidthFor(m_autoLineBox, autoLine, 120));
    m_autoLineBox->setText(autoLine);
    // setWarning sets the tooltip when a value changes, not when the language does, so a warning
    // that is on is translated again here.
    if (m_widthWarning)
        m_widthBox->setToolTip(tr("超出最优带载"));
    if (m_heightWarning)
        m_heightBox->setToolTip(tr("超出最优带载"));
}

// ---- acceptance ----

bool CreateProjectForm::fileNameIslegal(const QString &name)
{
    if (name.isEmpty()) {
        CabinetDialogs::warning(this, tr("名称不能为空!"));
        return false;
    }
    // Anchored at both ends, so each character must be allowed: Wall_1 passes, Wall-1 and Wall 1
    // do not. No dot or slash can pass, so the name stays a plain file name. accept trims the name
    // first, so outer spaces are not refused.
    static const QRegularExpression rule(QStringLiteral("^[a-zA-Z0-9_\\x{4e00}-\\x{9fa5}]+$"));
    if (!rule.match(name).hasMatch()) {
        CabinetDialogs::warning(this, tr("名称只能为数字、字母、下划线、汉字!"));
        return false;
    }
    return true;
}

bool CreateProjectForm::filePathIslegal(const QString &path)
{
    if (path.isEmpty()) {
        CabinetDialogs::warning(this, tr("路径不能为空!"));
        return false;
    }
    if (!QFileInfo(path).isDir()) {
        CabinetDialogs::warning(this, tr("路径不存在!"));
        return false;
    }
    return true;
}

void CreateProjectForm::accept()
{
    m_preselected.clear();
    const QString name = m_nameEdit->text().trimmed();
    const QString folder = m_pathEdit->text();
    if (!fileNameIslegal(name))
        return;
    // A new account may not have its documents folder yet; the folder the
    // wizard proposes is made rather than refused.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Another missing folder is left to filePathIslegal to refuse, as is this one if making it
    // fails. cleanPath lets paths that differ by a trailing slash compare equal.
    if (!documents.isEmpty() && QDir::cleanPath(folder) == QDir::cleanPath(documents) && !QFileInfo::exists(folder))
        QDir().mkpath(folder);
    if (!filePathIslegal(folder))
        return;
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".srcx");
    if (QFileInfo::exists(file)) {
        const int answer = CustomMegBox::eraseQuestionMessageBox(this, tr("提示"),
                                                                 tr("工程文件 ") + file + tr(" 已存在，是否替换？"),
                                                                 tr("是"), tr("否"));
        // An answer of 0 returns to the form with the name marked for retyping. After another
        // answer the old file is still there, as nothing is written here.
        if (answer == 0) {
            m_nameEdit->selectAll();
            return;
        }
    }
    // Nothing is stored before this point, so a refused check leaves m_param as it was. The base
    // accept ends the dialog and so comes last, when the parameters are complete.
    m_param.projectFile = file;
    appentCabinetList();
    initEnterMoudel();
    getDeviceMoudelID();
    BareDialog::accept();
}

void CreateProjectForm::appentCabinetList()
{
    m_param.cabinets.clear();
    if (m_smart) {
        // The box text carries the size, so it is cut to the bare name before the maker's records
        // are searched. The loop stops at the first match; with no match the list stays empty.
        const QString name = CabinetSelectionFrame::typeName(m_selection->getCurrentType());
        for (CabinetData *record : m_selection->getCurrentCabinetInfo()) {
            if (record->getCabinet() == name) {
                m_param.cabinets.append(record);
                break;
            }
        }
        return;
    }
    m_param.cabinets = CabinetDialogs::checkedRecords(m_tree);
}

void CreateProjectForm::initEnterMoudel()
{
    m_param.useOnlineDevices = !m_offline;
    m_param.cabinetFromLibrary = !m_smart;
    // The spin boxes run from 1 to 1000, so the counts fit 16 bits. They are stored in the tree
    // mode too, and cabinetFromLibrary tells which mode filled the list.
    m_param.columns = quint16(m_size->getCabinetCol());
    m_param.rows = quint16(m_size->getCabinetRow());
    m_param.lineConnectType = getCurConnectType();
    // Pattern number 0 is a real choice, which is why the test is against -1 and not 0.
    m_param.connectEnabled = m_param.lineConnectType != -1;
    m_param.maxLoadWidth = m_widthBox->value();
    m_param.maxLoadHeight = m_heightBox->value();
    m_param.makerName = m_selection->getCurrentManufacturerText();
    m_param.cabinetTypeText = m_selection->getCurrentType();
}

void CreateProjectForm::getDeviceMoudelID()
{
    const QString text = m_modelBox->currentText();
    const QMap<int, DeviceCapability *> capabilities = capabilityMap();
    // Goes from the shown name back to the number. For a key, the name comes from the first record
    // whose ModelID equals it; if two keys carry the chosen name the later one is kept, and if
    // none does deviceModelId keeps its value.
    for (auto it = capabilities.cbegin(); it != capabilities.cend(); ++it) {
        QString name;
        for (const DeviceCapability *record : capabilities) {
            if (record && record->ModelID == quint16(it.key())) {
                name = record->Name;
                break;
            }
        }
        if (text == name)
            m_param.deviceModelId = quint16(it.key());
    }
}
