/*
 * Runs the dialog in which a screen's measured and wanted gamuts are edited, sent to the cards and
 * stored under names. m_OriginalCIE and m_TargetCIE are the working pair: a read-back, a preset,
 * an import or the defaults are copied into them, the tables are refilled from them, and
 * setColorRestoreInfoToHW computes the matrix from them. Reads and writes report through the
 * accessor's signals, so m_runsInFlight remembers what a write stood for. initData opens a session
 * and needs the cabinet lists filled first, because refreshData picks the cabinet to read from
 * them.
 */
#include "colourgamut/colourgamutdialog.h"
#include "installpaths.h"

#include "controlsutil.h"

#include "colourgamut/addcolourgamutcustomdialog.h"
#include "colourgamut/colorrestorecalcultor.h"
#include "colourgamut/colourgamutaccessor.h"
#include "colourgamut/colourgamutlog.h"
#include "colourgamut/colourgamutserializecontroller.h"
#include "colourgamut/multifunctionbutton.h"

#include "cabinetinfo.h"
#include "ceiegraphicsview.h"
#include "custommessagebox.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "hovertables.h"
#include "iorvserverbaseproxy.h"
#include "orvservermessageproxy.h"
#include "readfiletostring.h"
#include "serializer.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

#include <memory>

namespace {

// Shared by all dialogs of the process. The constructor reads the file, so a path set later has no
// effect on a dialog that already exists.
QString g_defaultPrimariesPath;
// When set, it replaces the file dialogs of export and import. It gets true for saving and false
// for opening, and an empty result counts as cancelled.
ColourGamutDialog::FileChooser g_fileChooser;

QLabel *splitLine(QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setFixedHeight(2);
    line->setProperty("class", QStringLiteral("DialogSpiltLine"));
    return line;
}

// A width of 0 leaves the line free to stretch with its layout. Thus 1 by 30 gives an upright
// separator in the tool bar and 0 by 1 a line across the right half.
QLabel *lineLabel(QWidget *parent, int width, int height)
{
    auto *line = new QLabel(parent);
    if (width > 0)
        line->setFixedWidth(width);
    line->setFixedHeight(height);
    line->setProperty("class", QStringLiteral("LineLabel"));
    return line;
}

// Serves as button text, as record name and as type text in the file, so it must stay untranslated
// for the comparisons to match.
const QString kPal = QStringLiteral("PAL");
const QString kNtsc = QStringLiteral("NTSC");
const int kPresetKelvin = 6510;
// The limit counts the PAL and NTSC buttons too, which leaves room for eight gamuts added by hand.
const int kMaxPresetButtons = 10;

// The first descendant of `root` named `name` of type T, or null.
template<typename T>
T *firstNamed(QObject *root, const QString &name)
{
    // Several matches are no error: the first one counts and the rest are ignored.
    const QList<T *> found = root->findChildren<T *>(name, Qt::FindChildrenRecursively);
    return found.isEmpty() ? nullptr : found.first();
}

// Copies the loaded points by element name into a gamut that must already have all four. A point
// missing from the file leaves the one in the gamut as it was, and the caller's isUsableGamut
// check then decides.
void takeFirstPoints(RGBCIE *loaded, RGBCIE *into)
{
    // The loaded gamut is null when the file has no such element.
    if (!loaded || !into)
        return;
    const struct {
        const char *name;
        CIEValue *point;
    } points[] = {{ColourGamutNames::BLed, into->getBLed()},
                  {ColourGamutNames::GLed, into->getGLed()},
                  {ColourGamutNames::RLed, into->getRLed()},
                  {ColourGamutNames::WLed, into->getWLed()}};
    for (const auto &p : points) {
        if (CIEValue *value = firstNamed<CIEValue>(loaded, QLatin1String(p.name)))
            *p.point = *value;
    }
}

} // namespace

// The order of the steps matters. The header labels and the style sheet must be ready before
// buildUI, which hands both to the tables, and updateLanguage comes last because it sets texts on
// widgets, the name dialog included, that must exist by then.
ColourGamutDialog::ColourGamutDialog(QWidget *parent, IOrvServerBaseProxy *proxy) : OrvantaSpace::BareDialog(parent)
{
    initColourGamutResources();
    m_OriginalCIE = new RGBCIE;
    m_TargetCIE = new RGBCIE;
    loadDefaultColorRestoreXml();
    m_horizontalHeaderLabels = QStringList{tr("亮度"), QStringLiteral("Cx"), QStringLiteral("Cy")};
    m_verticalHeaderLabels = QStringList{tr("红"), tr("绿"), tr("蓝"), tr("白")};

    setFixedSize(890, 710);
    setWindowTitle(tr("色域设置"));
    setObjectName(QStringLiteral("ColourGamutDialog"));
    m_styleSheet = readStyleSheet(QStringLiteral(":/qss/colorconfiguration.css"));

    if (OrvantaSpace::TitleBar *bar = titleBar()) {
        m_closeButton = bar->titleButton(4);
        bar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
        for (int id : {0, 2, 3})
            bar->setTitleButtonVisible(id, false);
    }
    // The dialog brings its own Send, Save and Cancel buttons, which buildUI puts into the base
    // class's button row.
    setOKButtonVisible(false);
    setCancelButtonVisible(false);

    buildUI();
    initPALAndNTSCData();

    m_processingDialog = new Dialog_Processing(this);
    m_addCustomDialog = new AddColourGamutCustomDialog(this);
    m_addCustomDialog->setStyleSheet(m_styleSheet);
    // A given proxy is used in place of the global server instance. The cast gives both branches
    // of the condition the same pointer type.
    m_colourGamutAccessor = new ColourGamutAccessor(proxy ? proxy : static_cast<IOrvServerBaseProxy *>(InstanceServer::getInstance()));
    connect(m_colourGamutAccessor, &ColourGamutAccessor::signal_completedReadColorRestoreSwitch, this,
            &ColourGamutDialog::slot_completedReadColorRestoreSwitch);
    connect(m_colourGamutAccessor, &ColourGamutAccessor::signal_completedReadColorRestoreInfo, this,
            &ColourGamutDialog::slot_completedReadColorRestoreInfo);
    connect(m_colourGamutAccessor, &ColourGamutAccessor::signal_completedSendSetColorRestoreInfo, this,
            &ColourGamutDialog::slot_completedSendSetColorRestoreInfo);
    connect(m_colourGamutAccessor, &ColourGamutAccessor::signal_completedSaveScanBoardParameters, this,
            &ColourGamutDialog::slot_completedSaveScanBoardParameters);

    // The outgoing record. It is apart from the working pair and is filled anew by
    // setColorRestoreInfoToHW for a write.
    m_colorRestoreInfo = new ColorRestoreInfo;
    setStyleSheet(m_styleSheet);
    updateLanguage();
}

// These objects have no Qt parent, so they must be deleted by hand, while the widgets go with the
// dialog. m_hwColorRestoreInfo came from the accessor and is not deleted here.
ColourGamutDialog::~ColourGamutDialog()
{
    delete m_colourGamutAccessor;
    delete m_colorRestoreInfo;
    delete m_defaultColorRestoreInfo;
    delete m_OriginalCIE;
    delete m_TargetCIE;
    delete m_palOriginalRGBCIE;
    delete m_palTargetRGBCIE;
    delete m_ntscOriginalRGBCIE;
    delete m_ntscTargetRGBCIE;
    qDeleteAll(m_lsAddColorRestoreInfo);
}

void ColourGamutDialog::setDefaultPrimariesPath(const QString &path)
{
    g_defaultPrimariesPath = path;
}

// An empty override means the installed file, so setting an empty path brings the installed one
// back.
QString ColourGamutDialog::defaultPrimariesPath()
{
    if (!g_defaultPrimariesPath.isEmpty())
        return g_defaultPrimariesPath;
    return InstallPaths::dataPath(QStringLiteral("defaultcolorrestordata/DefaultRGBCIE.bin"));
}

void ColourGamutDialog::setFileChooser(const FileChooser &chooser)
{
    g_fileChooser = chooser;
}

QCheckBox *ColourGamutDialog::originalColorTempCheckBox() const
{
    return m_originalColorTempCheckBox;
}

QCheckBox *ColourGamutDialog::targetColorTempCheckBox() const
{
    return m_targetColorTempCheckBox;
}

// One bad cell is enough to block a write. The rows are red, green, blue and white, the two
// columns Cx and Cy. Luminance has flags only for the target: three for the primaries and one for
// white.
bool ColourGamutDialog::allFlagsValid() const
{
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 2; ++c) {
            if (!m_originalCellValid[r][c] || !m_targetCellValid[r][c])
                return false;
        }
    }
    return m_targetLumValid[0] && m_targetLumValid[1] && m_targetLumValid[2] && m_targetWhiteLumValid;
}

// Called after the tables have been refilled from a gamut, because flags left over from the
// earlier contents would go on blocking writes.
void ColourGamutDialog::setAllFlagsValid()
{
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 2; ++c)
            m_originalCellValid[r][c] = m_targetCellValid[r][c] = true;
    }
    m_targetLumValid[0] = m_targetLumValid[1] = m_targetLumValid[2] = true;
    m_targetWhiteLumValid = true;
}

// ---- default primaries

void ColourGamutDialog::loadDefaultColorRestoreXml()
{
    // A fresh record comes first and is what remains if a check below fails. The file is read into
    // a separate object and copied over only when both gamuts have passed, so a half-read file
    // never becomes the default.
    delete m_defaultColorRestoreInfo;
    m_defaultColorRestoreInfo = new ColorRestoreInfo;
    const QString path = defaultPrimariesPath();
    const QFileInfo info(path);
    // The size is checked before parsing, with the same limit as for imports, so an oversized file
    // is not loaded at all.
    if (!info.isFile() || info.size() > ColourGamutSerializeController::kMaxImportFileSize) {
        qCWarning(lcColourGamut) << "default primaries file missing or too large:" << path;
        return;
    }
    // Elements are created by name while the file is read, so the root, both gamuts and the four
    // points all have to be registered.
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("ColorRestoreInfo"), &createColorRestoreInfo);
    factory.insert(QLatin1String(ColourGamutNames::OriginalCIE), &createRGBCIE);
    factory.insert(QLatin1String(ColourGamutNames::TargetCIE), &creatTargetRGBCIE);
    for (const char *name : {ColourGamutNames::BLed, ColourGamutNames::GLed, ColourGamutNames::RLed,
                              ColourGamutNames::WLed})
        factory.insert(QLatin1String(name), &createCIEValue);
    // Lives on the stack, and the loaded objects hang below it and go with it. That is why values
    // are copied out at the end, not pointers.
    ColorRestoreInfo read;
    SerializeToXML xml;
    xml.loadXml(&read, path, factory);
    // Only these two errors end the load here. After any other the reading goes on, and the gamut
    // check below decides whether the content can be used.
    if (xml.error() == Serializer::Error::File || xml.error() == Serializer::Error::Format) {
        qCWarning(lcColourGamut) << "default primaries file not read:" << xml.errorString();
        return;
    }
    // Translates the file's text into the enum. An unknown text leaves the kind as it was.
    const QString type = read.getType();
    if (type == QLatin1String("Custom"))
        read.setRGBCIEType(RGBCIEType::Custom);
    else if (type == kPal)
        read.setRGBCIEType(RGBCIEType::PAL);
    else if (type == kNtsc)
        read.setRGBCIEType(RGBCIEType::NTSC);
    // The loaded gamuts arrive as named child objects, not in the slots that getOrigannalCIE and
    // getTargetCIE return, so their points have to be copied across first.
    takeFirstPoints(firstNamed<RGBCIE>(&read, QLatin1String(ColourGamutNames::OriginalCIE)), read.getOrigannalCIE());
    takeFirstPoints(firstNamed<RGBCIE>(&read, QLatin1String(ColourGamutNames::TargetCIE)), read.getTargetCIE());
    if (!isUsableGamut(read.getOrigannalCIE()) || !isUsableGamut(read.getTargetCIE())) {
        qCWarning(lcColourGamut) << "default primaries file refused: a gamut is not usable";
        return;
    }
    // Only the type and the two gamuts are taken over; the matrix and the ever-set flag of the
    // default record stay untouched.
    m_defaultColorRestoreInfo->setType(read.getType());
    m_defaultColorRestoreInfo->setRGBCIEType(read.getRGBCIEType());
    *m_defaultColorRestoreInfo->getOrigannalCIE() = *read.getOrigannalCIE();
    *m_defaultColorRestoreInfo->getTargetCIE() = *read.getTargetCIE();
}

// Both presets get their original gamut from the same call and differ only in the target. The four
// gamuts are kept because the preset records are built from them again whenever a stored or
// imported list is empty.
void ColourGamutDialog::initPALAndNTSCData()
{
    m_palOriginalRGBCIE = new RGBCIE;
    m_ntscOriginalRGBCIE = new RGBCIE;
    m_palTargetRGBCIE = new RGBCIE;
    m_ntscTargetRGBCIE = new RGBCIE;
    InherentRGBCIE::fillPresetOriginal(m_palOriginalRGBCIE);
    InherentRGBCIE::fillPresetOriginal(m_ntscOriginalRGBCIE);
    InherentRGBCIE::fillPresetTarget(RGBCIEType::PAL, m_palTargetRGBCIE);
    InherentRGBCIE::fillPresetTarget(RGBCIEType::NTSC, m_ntscTargetRGBCIE);
}

// Gives the working pair defined values when no card data can be had: the original from the
// default file, the target from the PAL preset. It only fills the pair; the caller has to refresh
// the tables.
void ColourGamutDialog::useFallbackPrimaries()
{
    *m_OriginalCIE = *m_defaultColorRestoreInfo->getOrigannalCIE();
    // getRGBCIE hands over a new object, which the unique_ptr deletes once its values have been
    // copied.
    const std::unique_ptr<RGBCIE> pal(InherentRGBCIE::getRGBCIE(RGBCIEType::PAL, 600, 0.3127, 0.329));
    *m_TargetCIE = *pal;
}

// ---- layout

void ColourGamutDialog::buildUI()
{
    auto *layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(4, 0, 4, 0);
    buildToolBarFrame();
    m_contentFrame = new QFrame(this);
    m_contentFrame->setFrameShape(QFrame::NoFrame);
    m_contentLeftFrame = new QFrame(m_contentFrame);
    m_contentRightFrame = new QFrame(m_contentFrame);
    m_contentRightFrame->setObjectName(QStringLiteral("ContentRightFrame"));
    buildContentLeftFrame();
    buildContentRightFrame();

    m_addButton = new QToolButton(m_contentFrame);
    m_addButton->setObjectName(QStringLiteral("AddBtn"));
    m_addButton->setFixedSize(30, 30);
    m_addButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    connect(m_addButton, &QToolButton::clicked, this, &ColourGamutDialog::slot_addBtnClicked);
    m_presetButtonGroup = new QButtonGroup(this);
    // Keeps one gamut selected at a time. Code that wants to clear the selection has to lift this
    // first.
    m_presetButtonGroup->setExclusive(true);
    m_presetButtonLayout = new QHBoxLayout;
    m_presetButtonLayout->setSpacing(10);
    m_presetButtonLayout->setContentsMargins(0, 0, 0, 0);
    m_presetButtonLayout->addWidget(m_addButton);
    m_presetButtonLayout->addSpacing(16);
    // PAL gets id 0 and NTSC id 1, and both must stay the first two buttons: the clean-up loops
    // delete from index 2 upwards, and the import selects id 0.
    int id = 0;
    for (MultiFunctionButton **button : {&m_palButton, &m_ntscButton}) {
        const QString name = id == 0 ? kPal : kNtsc;
        *button = new MultiFunctionButton(m_contentFrame);
        (*button)->setBtnSize(70, 46);
        (*button)->setCheckable(true);
        (*button)->setText(name);
        (*button)->setContentBtnAttribute();
        (*button)->setDeleteBtnIsVisible(false);
        // Collects the names in use, which slot_addBtnClicked passes to the name dialog.
        m_presetButtonNames.insert(*button, name);
        m_presetButtonGroup->addButton(*button, id++);
        m_presetButtonLayout->addWidget(*button);
    }
    // The stretch has to stay the last item, because addCustomBtn inserts new buttons just in
    // front of it.
    m_presetButtonLayout->addStretch();
    // idClicked reports clicks by the user and not setChecked calls, so clearing the selection in
    // code does not load a gamut.
    connect(m_presetButtonGroup, &QButtonGroup::idClicked, this,
            &ColourGamutDialog::slot_buttonToggled);

    auto *halves = new QHBoxLayout;
    halves->setSpacing(60);
    halves->setContentsMargins(0, 0, 0, 0);
    halves->addWidget(m_contentLeftFrame);
    halves->addWidget(m_contentRightFrame);
    auto *content = new QVBoxLayout(m_contentFrame);
    // Room for the preset buttons' whole height under the two halves.
    content->setSpacing(6);
    content->setContentsMargins(48, 12, 32, 8);
    content->addLayout(halves);
    content->addLayout(m_presetButtonLayout);

    layout->addWidget(splitLine(this));
    layout->addWidget(m_toolBarFrame);
    layout->addWidget(splitLine(this));
    layout->addWidget(m_contentFrame);
    layout->addWidget(splitLine(this));
    setLayout(layout);

    m_sendButton = new QPushButton(this);
    m_saveButton = new QPushButton(this);
    m_cancelButton = new QPushButton(this);
    m_sendButton->setProperty("class", QStringLiteral("Active"));
    m_saveButton->setProperty("class", QStringLiteral("Active"));
    m_cancelButton->setProperty("class", QStringLiteral("NoActive"));
    if (QBoxLayout *row = buttonLayout()) {
        row->setSpacing(20);
        row->setContentsMargins(0, 10, 36, 10);
        row->addStretch();
        for (QPushButton *button : {m_sendButton, m_saveButton, m_cancelButton}) {
            button->setFixedSize(70, 30);
            row->addWidget(button);
        }
    }
    connect(m_sendButton, &QPushButton::clicked, this, &ColourGamutDialog::slot_sendPushButtonClicked);
    connect(m_saveButton, &QPushButton::clicked, this, &ColourGamutDialog::slot_savePushButtonClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &ColourGamutDialog::reject);
}

// Makes the buttons from a table, so a new one needs a row there, a member, a slot and an
// addWidget call below. The object names are what the style sheet can select by; restyle later
// exchanges them for the enable pair.
void ColourGamutDialog::buildToolBarFrame()
{
    m_toolBarFrame = new QFrame(this);
    m_toolBarFrame->setFrameShape(QFrame::NoFrame);
    m_toolBarFrame->setFixedHeight(40);
    auto *row = new QHBoxLayout(m_toolBarFrame);
    row->setSpacing(16);
    row->setContentsMargins(16, 0, 16, 0);
    // The style sheet's images are not in the tree; standard icons stand in.
    const struct {
        // The address of the member pointer, so that the loop can store the new button in it.
        QToolButton **button;
        const char *name;
        QStyle::StandardPixmap icon;
        void (ColourGamutDialog::*slot)();
    } buttons[] = {
        {&m_enableButton, "EnableBtn", QStyle::SP_DialogApplyButton, &ColourGamutDialog::slot_enableBtnClicked},
        {&m_notEnableButton, "NotEnableBtn", QStyle::SP_DialogCancelButton, &ColourGamutDialog::slot_notEnableBtnClicked},
        {&m_zoomInButton, "ZoomInBtn", QStyle::SP_ArrowUp, &ColourGamutDialog::slot_zoomInBtnClicked},
        {&m_zoomOutButton, "ZoomOutBtn", QStyle::SP_ArrowDown, &ColourGamutDialog::slot_zoomOutBtnClicked},
        {&m_importButton, "ImportBtn", QStyle::SP_DialogOpenButton, &ColourGamutDialog::slot_importBtnClicked},
        {&m_exportButton, "ExportBtn", QStyle::SP_DialogSaveButton, &ColourGamutDialog::slot_exportBtnClicked},
        {&m_refreshButton, "RefreshBtn", QStyle::SP_BrowserReload, &ColourGamutDialog::slot_refreshBtnClicked},
    };
    for (const auto &b : buttons) {
        *b.button = new QToolButton(m_toolBarFrame);
        (*b.button)->setObjectName(QLatin1String(b.name));
        (*b.button)->setFixedSize(30, 30);
        (*b.button)->setIcon(style()->standardIcon(b.icon));
        connect(*b.button, &QToolButton::clicked, this, b.slot);
    }
    // Made apart from the table because it has its own size and no standard icon. Its object name
    // changes with the switch in showSwitchState.
    m_colorAdjustSwitchButton = new QToolButton(m_toolBarFrame);
    m_colorAdjustSwitchButton->setObjectName(QStringLiteral("ColoseColorAdjustBtn"));
    m_colorAdjustSwitchButton->setFixedSize(26, 21);
    connect(m_colorAdjustSwitchButton, &QToolButton::clicked, this, &ColourGamutDialog::slot_openColorAdjustBtnClicked);

    row->addWidget(m_enableButton);
    row->addWidget(m_notEnableButton);
    row->addWidget(m_zoomInButton);
    row->addWidget(m_zoomOutButton);
    row->addWidget(lineLabel(m_toolBarFrame, 1, 30));
    row->addWidget(m_importButton);
    row->addWidget(m_exportButton);
    row->addWidget(lineLabel(m_toolBarFrame, 1, 30));
    row->addWidget(m_refreshButton);
    row->addStretch();
    row->addWidget(m_colorAdjustSwitchButton);
}

void ColourGamutDialog::buildContentLeftFrame()
{
    auto *column = new QVBoxLayout(m_contentLeftFrame);
    column->setSpacing(16);
    column->setContentsMargins(0, 0, 0, 0);
    m_cieView = new CEIEGraphicsView(m_contentLeftFrame);
    m_cieView->setObjectName(QStringLiteral("CEIEGraphicsView"));
    m_cieView->setFrameShape(QFrame::NoFrame);
    m_cieView->setImageWidth(440);
    m_cieView->setImageHeight(440);
    m_cieView->setFixedSize(442, 442);
    m_drawColorTempCheckBox = new QCheckBox(m_contentLeftFrame);
    connect(m_drawColorTempCheckBox, &QCheckBox::clicked, this, &ColourGamutDialog::slot_drawColorTempClicked);
    // A drag in the diagram arrives as a stream of value changes and ends with a mouse release, so
    // the two have separate slots.
    connect(m_cieView, &CEIEGraphicsView::signal_colorGamutValueChanged, this,
            &ColourGamutDialog::slot_updateTargetValue);
    connect(m_cieView, &CEIEGraphicsView::signal_mouseRelease, this, &ColourGamutDialog::slot_mouseRelease);
    auto *row = new QHBoxLayout;
    row->addWidget(m_drawColorTempCheckBox);
    row->addStretch();
    column->addWidget(m_cieView);
    column->addLayout(row);
}

void ColourGamutDialog::buildContentRightFrame()
{
    auto *column = new QVBoxLayout(m_contentRightFrame);
    column->setSpacing(10);
    column->setContentsMargins(0, 0, 0, 0);
    m_originalLabel = new QLabel(m_contentRightFrame);
    m_targetLabel = new QLabel(m_contentRightFrame);
    m_originalTableWidget = new KVTableWidget(m_contentRightFrame);
    m_targetTableWidget = new KVTableWidget(m_contentRightFrame);
    for (KVTableWidget *table : {m_originalTableWidget, m_targetTableWidget}) {
        table->setFixedSize(TableWidth, 152);
        table->setProperty("class", QStringLiteral("ColourGamutTableWidget"));
        table->setStyleSheet(m_styleSheet);
        initTableWidget(table, 3, 4, m_horizontalHeaderLabels, m_verticalHeaderLabels);
        fitTableColumns(table);
    }
    // Connected only after initTableWidget has set the tables up, so the set-up itself does not
    // run the handlers.
    connect(m_originalTableWidget, &QTableWidget::itemChanged, this,
            &ColourGamutDialog::slot_originalTableWidgetItemChanged);
    connect(m_originalTableWidget, &QTableWidget::itemDoubleClicked, this,
            &ColourGamutDialog::slot_originalTableWidgetItemDoubleClicked);
    connect(m_originalTableWidget, &QTableWidget::currentItemChanged, this,
            &ColourGamutDialog::slot_originalTableWidgetCurrentItemChanged);
    connect(m_targetTableWidget, &QTableWidget::itemChanged, this, &ColourGamutDialog::slot_targetTableWidgetItemChanged);
    connect(m_targetTableWidget, &QTableWidget::itemDoubleClicked, this,
            &ColourGamutDialog::slot_targetTableWidgetItemDoubleClicked);
    connect(m_targetTableWidget, &QTableWidget::currentItemChanged, this,
            &ColourGamutDialog::slot_targetTableWidgetCurrentItemChanged);

    // Takes the member pointers by reference, so the same code fills either the original or the
    // target set. The slider and the spin box share the range 4000 to 10000, so a value of one
    // fits the other, and both start disabled to match the unchecked box.
    auto makeTempRow = [this](CheckBoxEx *&check, QSlider *&slider, QSpinBox *&spin) {
        auto *row = new QHBoxLayout;
        row->setSpacing(16);
        row->setContentsMargins(0, 0, 0, 0);
        check = new CheckBoxEx(m_contentRightFrame);
        slider = new QSlider(Qt::Horizontal, m_contentRightFrame);
        slider->setFixedSize(120, 20);
        slider->setRange(4000, 10000);
        slider->setSingleStep(1000);
        spin = new QSpinBox(m_contentRightFrame);
        spin->setFixedSize(65, 20);
        spin->setRange(4000, 10000);
        spin->setSingleStep(1000);
        slider->setEnabled(false);
        spin->setEnabled(false);
        row->addWidget(check);
        row->addWidget(slider);
        row->addWidget(spin);
        row->addStretch();
        return row;
    };
    QHBoxLayout *originalTemp = makeTempRow(m_originalColorTempCheckBox, m_originalColorTempSlider,
                                            m_originalColorTempSpinBox);
    QHBoxLayout *targetTemp = makeTempRow(m_targetColorTempCheckBox, m_targetColorTempSlider,
                                          m_targetColorTempSpinBox);
    // clicked reports only the user's own clicks, so setting the box from code does not run this
    // slot.
    connect(m_originalColorTempCheckBox, &QCheckBox::clicked, this,
            &ColourGamutDialog::slot_originalEnableColorTCheckBoxClicked);
    connect(m_targetColorTempCheckBox, &QCheckBox::clicked, this,
            &ColourGamutDialog::slot_targetEnableColorTCheckBoxClicked);
    // valueChanged fires for the steps of a drag and sliderReleased once at its end, which keeps a
    // running change apart from a finished one.
    connect(m_originalColorTempSlider, &QSlider::valueChanged, this,
            &ColourGamutDialog::slot_originalEnableColorTSliderValueChanged);
    connect(m_originalColorTempSlider, &QSlider::sliderReleased, this,
            &ColourGamutDialog::slot_originalEnableColorTSliderReleased);
    // The overload has to be named, because in Qt 5 the spin box also has a valueChanged signal
    // with a text argument.
    connect(m_originalColorTempSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ColourGamutDialog::slot_originalEnableColorTSpinBoxValueChanged);
    connect(m_originalColorTempSpinBox, &QSpinBox::editingFinished, this,
            &ColourGamutDialog::slot_originalEnableColorTSpinBoxEditFinished);
    connect(m_targetColorTempSlider, &QSlider::valueChanged, this,
            &ColourGamutDialog::slot_targetEnableColorTSliderValueChanged);
    connect(m_targetColorTempSlider, &QSlider::sliderReleased, this,
            &ColourGamutDialog::slot_targetEnableColorTSliderReleased);
    connect(m_targetColorTempSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ColourGamutDialog::slot_targetEnableColorTSpinBoxValueChanged);
    connect(m_targetColorTempSpinBox, &QSpinBox::editingFinished, this,
            &ColourGamutDialog::slot_targetEnableColorTSpinBoxEditFinished);

    auto captionRow = [](QLabel *label) {
        auto *row = new QHBoxLayout;
        row->addWidget(label);
        row->addStretch();
        return row;
    };
    column->addLayout(captionRow(m_originalLabel));
    column->addWidget(m_originalTableWidget);
    column->addLayout(originalTemp);
    column->addWidget(lineLabel(m_contentRightFrame, 0, 1));
    column->addLayout(captionRow(m_targetLabel));
    column->addWidget(m_targetTableWidget);
    column->addLayout(targetTemp);
    column->addWidget(lineLabel(m_contentRightFrame, 0, 1));
    column->addStretch();
}

// Sets the fixed look and behaviour that both tables share. The column widths given here are only
// a start, as fitTableColumns replaces them once the header texts can be measured.
void ColourGamutDialog::initTableWidget(KVTableWidget *table, int columns, int rows,
                                        const QStringList &horizontalLabels, const QStringList &verticalLabels)
{
    table->setEditTriggers(QAbstractItemView::DoubleClicked);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setFocusPolicy(Qt::NoFocus);
    // The counts must be set before the labels, because the label calls fill only sections that
    // already exist.
    table->setColumnCount(columns);
    table->setRowCount(rows);
    table->setHorizontalHeaderLabels(horizontalLabels);
    table->setVerticalHeaderLabels(verticalLabels);
    table->setContextMenuPolicy(Qt::NoContextMenu);
    QHeaderView *horizontal = table->horizontalHeader();
    horizontal->setMinimumHeight(30);
    horizontal->setSectionResizeMode(QHeaderView::Fixed);
    horizontal->setStretchLastSection(true);
    horizontal->setDefaultAlignment(Qt::AlignCenter);
    horizontal->setFocusPolicy(Qt::NoFocus);
    horizontal->setHighlightSections(false);
    horizontal->setEnabled(false);
    QHeaderView *vertical = table->verticalHeader();
    vertical->setMinimumWidth(50);
    vertical->setFocusPolicy(Qt::NoFocus);
    vertical->setSectionResizeMode(QHeaderView::Fixed);
    vertical->setDefaultAlignment(Qt::AlignCenter);
    vertical->setVisible(true);
    vertical->setHighlightSections(false);
    vertical->setEnabled(false);
    for (int c = 0; c < columns; ++c)
        table->setColumnWidth(c, 77);
    for (int r = 0; r < rows; ++r)
        table->setRowHeight(r, 30);
}

// Measures what the row names and the columns need, widens the table beyond TableWidth only if
// that is not enough, and shares out what is left over. It has to run again whenever the header
// texts change, as updateLanguage does.
void ColourGamutDialog::fitTableColumns(KVTableWidget *table)
{
    const int columns = table->columnCount();
    if (columns <= 0)
        return;
    QHeaderView *rows = table->verticalHeader();
    QHeaderView *top = table->horizontalHeader();
    // Applies the style sheet's fonts now; without this the metrics below could still be those of
    // the default font.
    table->ensurePolished();
    rows->ensurePolished();
    top->ensurePolished();
    // The text itself, the style's header margin on both sides and 2 spare pixels.
    const auto textWidth = [](const QHeaderView *header, const QString &text) {
        return header->fontMetrics().horizontalAdvance(text)
               + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
    };
    // Starts from the minimum of 50 set in initTableWidget, so short row names do not shrink the
    // header below it.
    int names = rows->minimumWidth();
    for (int r = 0; r < table->rowCount(); ++r) {
        if (const QTableWidgetItem *item = table->verticalHeaderItem(r))
            names = qMax(names, textWidth(rows, item->text()));
    }
    rows->setFixedWidth(names);
    QVector<int> needs(columns);
    int total = names + 2 * table->frameWidth();
    for (int c = 0; c < columns; ++c) {
        // A value as the tables show it, at the least.
        needs[c] = textWidth(top, QStringLiteral("0.0000"));
        if (const QTableWidgetItem *item = table->horizontalHeaderItem(c))
            needs[c] = qMax(needs[c], textWidth(top, item->text()));
        for (int r = 0; r < table->rowCount(); ++r) {
            if (const QTableWidgetItem *item = table->item(r, c))
                needs[c] = qMax(needs[c], textWidth(top, item->text()));
        }
        total += needs[c];
    }
    // Room for a vertical scroll bar, which a taller header brings; the
    // last column stretches over it when there is none.
    total += table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table->verticalScrollBar());
    // The table keeps its width where that holds everything, and grows
    // where a language needs more.
    table->setFixedWidth(qMax(TableWidth, total));
    // Whole pixels are shared evenly and the remainder goes one by one to the first columns. With
    // 11 spare pixels and 3 columns, 11 / 3 gives 3 each and 11 % 3 leaves 2, so the columns gain
    // 4, 4 and 3.
    const int extra = table->width() - total;
    for (int c = 0; c < columns; ++c)
        table->setColumnWidth(c, needs[c] + extra / columns + (c < extra % columns ? 1 : 0));
}

// Reaches only cells that already have an item, so it has to run after a table has been filled.
void ColourGamutDialog::setTableContentCenter(KVTableWidget *table)
{
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            if (QTableWidgetItem *item = table->item(r, c))
                item->setTextAlignment(Qt::AlignCenter);
        }
    }
}

// Sets the visible texts anew, both at the end of construction and after a change of language.
// Sizes that depend on a text are worked out again here as well.
void ColourGamutDialog::updateLanguage()
{
    const struct {
        QWidget *widget;
        QString tip;
    } tips[] = {{m_enableButton, tr("使能")},   {m_notEnableButton, tr("禁用")}, {m_zoomInButton, tr("放大")},
                {m_zoomOutButton, tr("缩小")},  {m_importButton, tr("导入")},    {m_exportButton, tr("导出")},
                {m_refreshButton, tr("刷新")},  {m_addButton, tr("添加")},       {m_closeButton, tr("关闭")}};
    for (const auto &t : tips) {
        // The close button is null when the base dialog has no title bar.
        if (t.widget)
            t.widget->setToolTip(t.tip);
    }
    m_colorAdjustSwitchButton->setToolTip(m_isOpenColorAdjust ? tr("关闭色域调节") : tr("启用色域调节"));
    m_drawColorTempCheckBox->setText(tr("绘制黑体线和常见色温点"));
    m_originalLabel->setText(tr("原始色域"));
    m_targetLabel->setText(tr("目标色域"));
    m_originalColorTempCheckBox->setText(tr("启用色温"));
    m_targetColorTempCheckBox->setText(tr("启用色温"));
    // The switches as wide as their text; the sliders beside them give back
    // what that takes, so the rows keep the tables' width.
    const int check = Controls::fitTextColumn({m_originalColorTempCheckBox, m_targetColorTempCheckBox});
    // The slider gets what remains of 283 after the check box, two gaps of 16 and the spin box of
    // 65, kept within 60 to 120. A check box of 66 leaves 120, one of 100 leaves 86, and one of
    // 140 would leave 46 and is raised to 60.
    for (QSlider *slider : {m_originalColorTempSlider, m_targetColorTempSlider})
        slider->setFixedWidth(qBound(60, 283 - check - 2 * 16 - 65, 120));
    m_sendButton->setText(tr("发送"));
    m_saveButton->setText(tr("固化"));
    m_cancelButton->setText(tr("取消"));
    m_horizontalHeaderLabels = QStringList{tr("亮度"), QStringLiteral("Cx"), QStringLiteral("Cy")};
    m_verticalHeaderLabels = QStringList{tr("红"), tr("绿"), tr("蓝"), tr("白")};
    for (KVTableWidget *table : {m_originalTableWidget, m_targetTableWidget}) {
        table->setHorizontalHeaderLabels(m_horizontalHeaderLabels);
        table->setVerticalHeaderLabels(m_verticalHeaderLabels);
        fitTableColumns(table);
    }
    setWindowTitle(tr("色域设置"));
    // Tested because the name dialog is created later than the tables and may not exist yet.
    if (m_addCustomDialog)
        m_addCustomDialog->updateLanuage();
}

// A new object name alone does not make Qt match the style rules again; setting the style sheet
// once more does.
void ColourGamutDialog::restyle(QWidget *widget, const QString &objectName)
{
    widget->setObjectName(objectName);
    widget->setStyleSheet(m_styleSheet);
}

// Only shows m_isOpenColorAdjust. It neither changes the state nor writes to the cards, which is
// why readBackEnded can use it for the fallback.
void ColourGamutDialog::showSwitchState()
{
    if (m_isOpenColorAdjust) {
        m_colorAdjustSwitchButton->setToolTip(tr("关闭色域调节"));
        restyle(m_colorAdjustSwitchButton, QStringLiteral("OPenColorAdjustBtn"));
    } else {
        m_colorAdjustSwitchButton->setToolTip(tr("启用色域调节"));
        restyle(m_colorAdjustSwitchButton, QStringLiteral("ColoseColorAdjustBtn"));
    }
}

// ---- opening and read-back

CabinetInfo *ColourGamutDialog::getFirstValidCabinet(const QList<CabinetInfo *> &cabinets)
{
    // Null entries in the list are skipped, and null is returned when no cabinet is online.
    for (CabinetInfo *cabinet : cabinets) {
        if (cabinet && cabinet->isOnline())
            return cabinet;
    }
    return nullptr;
}

bool ColourGamutDialog::colorRestorInfoIsExist(const QString &name) const
{
    return entryNamed(name) != nullptr;
}

// Compares names exactly and returns the first match, or null. The record stays the dialog's and
// is valid only until the list is cleared or the entry deleted.
AddColorRestoreInfo *ColourGamutDialog::entryNamed(const QString &name) const
{
    for (AddColorRestoreInfo *record : m_lsAddColorRestoreInfo) {
        if (record->getColorRestoreName() == name)
            return record;
    }
    return nullptr;
}

// Begins a session with no preset sent and the type Custom. If a read could be started, its
// completion slot goes on from there; if not, the fallback is shown at once.
void ColourGamutDialog::initData()
{
    m_sentPreset.clear();
    m_rgbcieType = RGBCIEType::Custom;
    m_targetColorTempValue = m_targetColorTempSpinBox->value();
    m_ignoreTargetItemChange = true;
    m_ignoreOriginalItemChange = true;
    m_cieView->setColorTempertureChecked(m_targetColorTempCheckBox->isChecked());
    if (refreshData())
        return;
    useFallbackPrimaries();
    readBackEnded(false);
}

// Returns whether a read was started, not whether it succeeded. On true the progress box stays
// open until a completion slot hides it; on false it has been hidden again or was never shown.
bool ColourGamutDialog::refreshData()
{
    if (!m_colourGamutAccessor)
        return false;
    m_processingDialog->setTextLabelValue(tr("正在刷新，请稍候。"), false);
    m_processingDialog->show();
    CabinetInfo *cabinet = getFirstValidCabinet(m_colorSelectCabList);
    if (!cabinet) {
        m_processingDialog->hide();
        return false;
    }
    // The lists are handed over anew before a job, so that the accessor works with the current
    // devices. The same is done before writing and saving.
    m_colourGamutAccessor->setListDeviceBase(m_colorAdjustDevList, m_colorAdjustPortList, m_colorAdjustCabList);
    if (m_colourGamutAccessor->getInfoFromHW(cabinet))
        return true;
    m_processingDialog->hide();
    return false;
}

// The common end of opening and reading back. The tables are filled from the working pair first,
// then the widgets are set up, and only after that are the validity flags reset, because the flags
// must describe the new contents.
void ColourGamutDialog::readBackEnded(bool brought)
{
    updateOriginTableWidget(true);
    updateTargetTableWidget(false, true);
    initWidgets();
    setAllFlagsValid();
    if (brought) {
        // The card's own correction is shown, switched on and written back.
        m_isOpenColorAdjust = false;
        // The slot flips the flag, so false becomes true and the write goes out with the
        // correction on. The flags were reset above because this write refuses to start while one
        // of them is false.
        slot_openColorAdjustBtnClicked();
        return;
    }
    // Nothing usable came from the card: show the fallback, write nothing;
    // the next write is the user's.
    m_isOpenColorAdjust = true;
    showSwitchState();
}

// A successful switch read needs no action: the progress box stays up until
// slot_completedReadColorRestoreInfo closes it. Only a failure ends the read-back here.
void ColourGamutDialog::slot_completedReadColorRestoreSwitch(void *, bool ok)
{
    if (ok)
        return;
    m_processingDialog->hide();
    CustomMegBox::waringMessageBox(this, tr("提示"), tr("获取色彩还原信息失败！"), tr("确定"));
    useFallbackPrimaries();
    readBackEnded(false);
}

// Has three outcomes: a failed read and a card that was never set up both warn and show the
// fallback, and only a stored correction is taken into the working pair.
void ColourGamutDialog::slot_completedReadColorRestoreInfo(void *, bool ok)
{
    m_processingDialog->hide();
    if (!ok) {
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("获取色彩还原信息失败！"), tr("确定"));
        useFallbackPrimaries();
        readBackEnded(false);
        return;
    }
    m_hwColorRestoreInfo = m_colourGamutAccessor->getColorRestoreInfo();
    // A read can succeed on a card that holds no correction, so the gamuts count only when the
    // ever-set flag is on as well.
    if (m_hwColorRestoreInfo && m_hwColorRestoreInfo->isEverSetted()) {
        *m_OriginalCIE = *m_hwColorRestoreInfo->getOrigannalCIE();
        *m_TargetCIE = *m_hwColorRestoreInfo->getTargetCIE();
        m_rgbcieType = m_hwColorRestoreInfo->getRGBCIEType();
        readBackEnded(true);
        return;
    }
    CustomMegBox::waringMessageBox(this, tr("提示"), tr("未设置过色彩还原信息，请设置！"), tr("确定"));
    useFallbackPrimaries();
    readBackEnded(false);
}

// A failed refresh shows the fallback gamut like the opening does, but leaves the switch as it is
// and writes nothing. A refresh that started ends in the same slots as the read at opening.
void ColourGamutDialog::slot_refreshBtnClicked()
{
    if (refreshData())
        return;
    CustomMegBox::waringMessageBox(this, tr("提示"), tr("获取色彩还原信息失败！"), tr("确定"));
    useFallbackPrimaries();
    updateOriginTableWidget(true);
    updateTargetTableWidget(false, true);
    initWidgets();
    setAllFlagsValid();
}

// Rebuilds the preset buttons and then unlocks the target, since no preset is selected after that.
// Which cells of the original table are locked depends on its temperature box, as for the target
// in setNoCustomTypeReadOnly.
void ColourGamutDialog::initWidgets()
{
    initCustomColourGamut();
    setNoCustomTypeReadOnly(RGBCIEType::Custom);
    initOrignalColorTemp();
    initTargetColorTemp();
    if (m_originalColorTempCheckBox->isChecked())
        RGBLumDisabled(m_originalTableWidget, false);
    else
        whiteCxCYLumDisabled(m_originalTableWidget);
}

// ---- presets and custom gamuts

void ColourGamutDialog::initCustomColourGamut()
{
    // Index 2 is right on every pass, because deleteCustomBtn takes the button out of the group
    // and the next one moves up. PAL and NTSC at 0 and 1 remain.
    while (m_presetButtonGroup->buttons().size() > 2)
        deleteCustomBtn(static_cast<MultiFunctionButton *>(m_presetButtonGroup->buttons().at(2)), 2);
    m_lsAddColorRestoreInfo = ColourGamutCommonFunction::clearListAddRestorInfo(m_lsAddColorRestoreInfo);
    ArrayOfColorRestoreInfoList *stored = ColourGamutSerializeController::getInstance()->deserializeColourGamutData();
    // Copies are taken from this screen's list, since the records in the stored tree belong to
    // that tree and the dialog deletes its own.
    for (const ColorRestoreInfoList *list : stored->lsColorRestoreInfoList()) {
        if (list->ScreenName() == m_currScreenName) {
            m_lsAddColorRestoreInfo = ColourGamutCommonFunction::copyList(list->lsAddColorRestoreInfo());
            break;
        }
    }
    // A screen with nothing stored starts with the two built-in presets.
    if (m_lsAddColorRestoreInfo.isEmpty()) {
        m_lsAddColorRestoreInfo << ColourGamutCommonFunction::makeRecord(kPal, kPresetKelvin, RGBCIEType::PAL,
                                                                         m_palOriginalRGBCIE, m_palTargetRGBCIE)
                                << ColourGamutCommonFunction::makeRecord(kNtsc, kPresetKelvin, RGBCIEType::NTSC,
                                                                         m_ntscOriginalRGBCIE, m_ntscTargetRGBCIE);
    }
    // PAL and NTSC already have their fixed buttons, so only other names get a new one.
    for (const AddColorRestoreInfo *record : qAsConst(m_lsAddColorRestoreInfo)) {
        const QString name = record->getColorRestoreName();
        if (name != kPal && name != kNtsc)
            addCustomBtn(name);
    }
    // No gamut is selected at opening: a send then leaves the stored list alone.
    m_presetButtonGroup->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, hence the switch to
    // non-exclusive around this loop. setChecked is not virtual in Qt, so the call through the
    // base pointer cannot reach a version declared by MultiFunctionButton; both calls are made.
    for (QAbstractButton *button : m_presetButtonGroup->buttons()) {
        button->setChecked(false);
        static_cast<MultiFunctionButton *>(button)->setChecked(false);
    }
    m_presetButtonGroup->setExclusive(true);
}

// Adds only the button; the caller adds the record of the same name.
void ColourGamutDialog::addCustomBtn(const QString &name)
{
    auto *button = new MultiFunctionButton(m_contentFrame);
    button->setBtnSize(70, 46);
    button->setCheckable(true);
    button->setText(name);
    button->setContentBtnAttribute();
    // The ids run without gaps from 0, so the number of buttons is the next free id: with PAL at 0
    // and NTSC at 1, the first custom gamut gets 2.
    m_presetButtonGroup->addButton(button, m_presetButtonGroup->buttons().size());
    m_presetButtonNames.insert(button, name);
    connect(button, &MultiFunctionButton::signal_deleteClicked, this, &ColourGamutDialog::slot_deleteCustomBtn);
    m_presetButtonLayout->insertWidget(m_presetButtonLayout->count() - 1, button);
}

// Removes the button from the name map, the group and the layout. The record behind it is not
// touched; that is up to the caller. An index of -1 or a null button removes nothing.
void ColourGamutDialog::deleteCustomBtn(MultiFunctionButton *button, int index)
{
    if (index != -1 && button) {
        m_presetButtonNames.remove(button);
        m_presetButtonGroup->removeButton(button);
        m_presetButtonLayout->removeWidget(button);
        button->hide();
        // The button may be the sender of the click being handled.
        button->deleteLater();
    }
    // Closes the gap in the ids. If id 2 of 0 to 3 was removed, the old 3 becomes 2, and 3 is free
    // again for addCustomBtn.
    const QList<QAbstractButton *> buttons = m_presetButtonGroup->buttons();
    for (int i = 0; i < buttons.size(); ++i)
        m_presetButtonGroup->setId(buttons.at(i), i);
}

// The cast is unchecked, so the group may hold nothing but MultiFunctionButton objects. Null gives
// an empty name.
QString ColourGamutDialog::presetName(QAbstractButton *button) const
{
    auto *preset = static_cast<MultiFunctionButton *>(button);
    return preset ? preset->strText() : QString();
}

// The index is taken while the button is still in the group, and the stored list is written before
// the button goes. The signal carries the index plus one, so the first custom gamut, at index 2,
// is reported as 3.
void ColourGamutDialog::slot_deleteCustomBtn()
{
    auto *button = qobject_cast<MultiFunctionButton *>(sender());
    if (!button)
        return;
    const int index = m_presetButtonGroup->buttons().indexOf(button);
    // The name is the only link between a button and its record. Once the record is gone,
    // updateListAddColorRestoreInfo finds nothing to update if the deleted gamut was the selected
    // one.
    if (AddColorRestoreInfo *record = entryNamed(button->strText())) {
        m_lsAddColorRestoreInfo.removeOne(record);
        delete record;
    }
    updateListAddColorRestoreInfo();
    savePALAndNTSCxml();
    deleteCustomBtn(button, index);
    emit signal_deleteCustomBtn(index + 1);
}

// Loads the selected gamut into the working pair by value, so later edits reach the record only
// through updateListAddColorRestoreInfo. The import calls it directly with 0.
void ColourGamutDialog::slot_buttonToggled(int id)
{
    const QList<QAbstractButton *> buttons = m_presetButtonGroup->buttons();
    for (QAbstractButton *button : buttons)
        static_cast<MultiFunctionButton *>(button)->setChecked(m_presetButtonGroup->id(button) == id);
    QAbstractButton *button = m_presetButtonGroup->button(id);
    if (!button)
        return;
    button->setChecked(true);
    // A button without a record leaves the working pair and the tables as they are.
    if (AddColorRestoreInfo *record = entryNamed(presetName(button))) {
        *m_OriginalCIE = *record->getOrigannalCIE();
        *m_TargetCIE = *record->getTargetCIE();
        m_rgbcieType = record->getRGBCIEType();
        updateOriginTableWidget(true);
        updateTargetTableWidget(false, true);
        setNoCustomTypeReadOnly(m_rgbcieType);
        initOrignalColorTemp();
        initTargetColorTemp();
    }
    passAllCellsThroughHandlers();
}

// Locks the target for PAL and NTSC and frees it for Custom. Both branches end by calling a click
// slot that flips its own flag, so that flag is set to the opposite value beforehand.
void ColourGamutDialog::setNoCustomTypeReadOnly(RGBCIEType type)
{
    if (type == RGBCIEType::PAL || type == RGBCIEType::NTSC) {
        setTargetTableWidgetEnable(false);
        m_targetColorTempCheckBox->setEnabled(false);
        m_targetColorTempSlider->setEnabled(false);
        m_targetColorTempSpinBox->setEnabled(false);
        // Must be set before the slot is called, because the slot reads it to keep the points
        // fixed.
        m_isPresetReadOnly = true;
        // slot_notEnableBtnClicked turns this into true, so the button ends up shown as pressed
        // whatever it was before.
        m_isNotEnableChecked = false;
        m_enableButton->setEnabled(false);
        slot_notEnableBtnClicked();
        return;
    }
    // The temperature box decides which target cells are locked, and the slider and spin box are
    // usable only while it is checked.
    const bool temperature = m_targetColorTempCheckBox->isChecked();
    if (temperature)
        RGBLumDisabled(m_targetTableWidget, true);
    else
        whiteCxCYLumDisabled(m_targetTableWidget);
    m_targetColorTempCheckBox->setEnabled(true);
    m_targetColorTempSlider->setEnabled(temperature);
    m_targetColorTempSpinBox->setEnabled(temperature);
    // slot_enableBtnClicked flips this to true, which leaves the enable button pressed and the
    // points movable.
    m_isEnableChecked = false;
    m_isPresetReadOnly = false;
    m_enableButton->setEnabled(true);
    slot_enableBtnClicked();
}

void ColourGamutDialog::slot_addBtnClicked()
{
    if (m_presetButtonGroup->buttons().size() >= kMaxPresetButtons) {
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("最多允许添加10个色域信息！"), tr("确定"));
        return;
    }
    // Records are looked up by name alone, so the dialog is given the names already in use.
    m_addCustomDialog->setCustomColourGamutNameList(m_presetButtonNames.values());
    m_addCustomDialog->setLineEditText(QStringLiteral("Custom"));
    // The working gamut goes to the cards before the name is asked for, so cancelling the name
    // dialog does not take that write back.
    setColorRestoreInfoToHW();
    if (m_addCustomDialog->exec() != QDialog::Accepted)
        return;
    const QString name = m_addCustomDialog->getCustomColourGamutNameText();
    addCustomBtn(name);
    // The new record gets the working pair and the type Custom, so it stays editable even when it
    // was made from a preset.
    m_lsAddColorRestoreInfo << ColourGamutCommonFunction::makeRecord(
        name, m_targetColorTempSpinBox->value(), RGBCIEType::Custom, m_OriginalCIE, m_TargetCIE);
    // The new button is not checked, so this stores the working pair in the gamut that was
    // selected before, if there was one.
    updateListAddColorRestoreInfo();
    savePALAndNTSCxml();
    emit signal_addCustomBtn(name);
}

// Copies the working pair and the target temperature back into the selected record. With no
// selection it does nothing, so edits made without a chosen gamut do not reach the stored list.
// The record's name and type stay as they are.
void ColourGamutDialog::updateListAddColorRestoreInfo()
{
    QAbstractButton *checked = m_presetButtonGroup->checkedButton();
    if (!checked)
        return;
    if (AddColorRestoreInfo *record = entryNamed(presetName(checked))) {
        record->setOrigannalCIE(m_OriginalCIE);
        record->setTargetCIE(m_TargetCIE);
        record->setColorTempertureValue(m_targetColorTempSpinBox->value());
    }
}

// Reads the whole stored tree, replaces only the list of the current screen and writes everything
// back, so other screens keep theirs. Custom gamuts are saved as well as the two presets.
void ColourGamutDialog::savePALAndNTSCxml()
{
    ColourGamutSerializeController *controller = ColourGamutSerializeController::getInstance();
    ArrayOfColorRestoreInfoList *stored = controller->deserializeColourGamutData();
    ColorRestoreInfoList *mine = nullptr;
    for (ColorRestoreInfoList *list : stored->lsColorRestoreInfoList()) {
        if (list->ScreenName() == m_currScreenName) {
            mine = list;
            break;
        }
    }
    if (mine) {
        // Copies the records, so m_lsAddColorRestoreInfo stays the dialog's own.
        mine->setLsAddColorRestoreInfo(m_lsAddColorRestoreInfo);
    } else {
        auto *list = new ColorRestoreInfoList;
        list->setScreenName(m_currScreenName);
        list->setLsAddColorRestoreInfo(m_lsAddColorRestoreInfo);
        // The tree takes over the new list, so it must not be deleted here.
        stored->appendColorRestoreInfo(list);
    }
    if (!controller->serializeColourGamutData(stored))
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("保存色域信息失败！"), tr("确定"));
}

// ---- writing and saving

bool ColourGamutDialog::setColorRestoreInfoToHW()
{
    // The path of a write: check the pair, compute the matrix, fill the outgoing record, note the
    // run and start the accessor. A true result means the write was handed on, not that the cards
    // accepted it; that arrives in slot_completedSendSetColorRestoreInfo.
    m_targetColorTempValue = m_targetColorTempSpinBox->value();
    // The flags speak for single cells and isSendable for the two gamuts together, so both have to
    // pass before a matrix is computed.
    if (!allFlagsValid() || !ColourGamutCommonFunction::isSendable(m_OriginalCIE, m_TargetCIE)) {
        CustomMegBox::waringMessageBox(
            this, tr("提示"), tr("目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！"), tr("确定"));
        return false;
    }
    QList<quint16> matrix;
    if (!ColorRestoreCalcultor::adjustMatrixFor(m_OriginalCIE, m_TargetCIE, &matrix)) {
        // Both checks passed and still no matrix: nothing may be sent.
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("设置失败！"), tr("确定"));
        return false;
    }
    *m_colorRestoreInfo->getOrigannalCIE() = *m_OriginalCIE;
    *m_colorRestoreInfo->getTargetCIE() = *m_TargetCIE;
    m_colorRestoreInfo->setRGBCIEType(m_rgbcieType);
    m_colorRestoreInfo->setLsAdjustMatrix(matrix);
    qCDebug(lcColourGamut) << "write: type" << int(m_rgbcieType) << "matrix" << matrix;
    if (m_colourGamutAccessor) {
        auto *checked = static_cast<MultiFunctionButton *>(m_presetButtonGroup->checkedButton());
        // Notes the switch state, the preset name and whether the Send button waits for this run.
        // It is appended before the call because the accessor may report while the call is still
        // running.
        m_runsInFlight.append({m_isOpenColorAdjust, checked ? checked->strText() : QString(), m_sendAnswered});
        // The Send button's box belongs to this run alone.
        m_sendAnswered = false;
        m_colourGamutAccessor->setListDeviceBase(m_colorAdjustDevList, m_colorAdjustPortList, m_colorAdjustCabList);
        // Lets the completion slot see that a report comes from inside this very call and so
        // belongs to the run just appended, not to the oldest.
        m_startingSend = true;
        m_colourGamutAccessor->setColorRestoreInfoToHW(m_colorRestoreInfo, m_isOpenColorAdjust);
        m_startingSend = false;
    }
    // Brings the selected record up to date in memory only; writing the file is left to the
    // callers.
    updateListAddColorRestoreInfo();
    return true;
}

// Flips the switch first, because the write carries the new state. readBackEnded relies on this
// flip to turn the correction on.
void ColourGamutDialog::slot_openColorAdjustBtnClicked()
{
    m_isOpenColorAdjust = !m_isOpenColorAdjust;
    showSwitchState();
    setColorRestoreInfoToHW();
}

void ColourGamutDialog::slot_sendPushButtonClicked()
{
    // The dialog covers the window's status line: the send shows its own progress and end.
    m_processingDialog->setTextLabelValue(tr("正在发送，请稍候。"), false);
    m_processingDialog->showNormal();
    // Set before the call, which moves it into the run it starts. If the write is refused no run
    // takes it, so it is cleared below, or the next write from elsewhere would be answered as if
    // Send had been pressed.
    m_sendAnswered = true;
    if (!setColorRestoreInfoToHW()) {
        m_sendAnswered = false;
        m_processingDialog->hide();
        return;
    }
    // The stored list is written only when a gamut is selected; checkedId is -1 when none is.
    if (m_presetButtonGroup->checkedId() != -1)
        savePALAndNTSCxml();
}

void ColourGamutDialog::slot_completedSendSetColorRestoreInfo(void *, bool ok)
{
    // A write started while an earlier one is still out has a run of its
    // own: this report is the oldest run's, not the latest state's.
    const bool starting = m_startingSend;
    // Cleared at once, so a further report arriving before the call returns is matched to the
    // oldest run again.
    m_startingSend = false;
    // Used when no run is noted: the current switch state, no preset and no answer box.
    SentRun run{m_isOpenColorAdjust, QString(), false};
    // With runs A and B still out, a normal report belongs to A, the first. If a new run C reports
    // from inside its own call, C is the last entry, and taking that leaves A and B waiting in
    // order.
    if (!m_runsInFlight.isEmpty())
        run = starting ? m_runsInFlight.takeLast() : m_runsInFlight.takeFirst();
    const bool answered = run.answered;
    // Only the run started by Send closes the progress box, so a write started elsewhere does not
    // hide it early.
    if (answered)
        m_processingDialog->hide();
    if (ok) {
        // Taken from the run, since the selection may have changed while the write was out. It is
        // empty when the correction was switched off or no gamut was selected.
        m_sentPreset = run.on ? run.preset : QString();
        emit signal_sendColorSwitch(run.on);
        emit signal_notifyToStatusBar(tr("色域调节设置成功！"), true);
        if (answered)
            CustomMegBox::informationMessageBox(this, tr("提示"), tr("色域调节设置成功！"), tr("确定"));
        return;
    }
    emit signal_notifyToStatusBar(tr("色域调节设置失败！"), false);
    // A failure is shown for every run, while the success box appears only for one started by
    // Send.
    CustomMegBox::waringMessageBox(this, tr("提示"), tr("设置失败！"), tr("确定"));
}

void ColourGamutDialog::slot_savePushButtonClicked()
{
    // Without a device nothing is started, and the progress box is not shown at all.
    if (m_deviceList.isEmpty()) {
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("无在线设备，不允许固化！"), tr("确定"));
        return;
    }
    m_processingDialog->setTextLabelValue(tr("正在固化，请稍候。"), false);
    m_processingDialog->showNormal();
    if (!m_colourGamutAccessor) {
        m_processingDialog->hide();
        return;
    }
    m_colourGamutAccessor->setListDeviceBase(m_colorAdjustDevList, m_colorAdjustPortList, m_colorAdjustCabList);
    // False means the job did not start, so it is dealt with on the spot. The result of a started
    // job arrives in slot_completedSaveScanBoardParameters, which hides the progress box.
    if (!m_colourGamutAccessor->sendSaveRestoreInfoToHW()) {
        m_processingDialog->hide();
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("固化失败！"), tr("确定"));
    }
}

void ColourGamutDialog::slot_completedSaveScanBoardParameters(void *, bool ok)
{
    m_processingDialog->hide();
    if (ok)
        emit signal_notifyToStatusBar(tr("色域调节固化成功！"), true);
    else
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("固化失败！"), tr("确定"));
}

// ---- diagram tool buttons

void ColourGamutDialog::slot_enableBtnClicked()
{
    // The flag only changes the button's look. The points become movable on every call, so a
    // second click does not lock them again.
    m_isEnableChecked = !m_isEnableChecked;
    restyle(m_enableButton, m_isEnableChecked ? QStringLiteral("EnableBtnOpen") : QStringLiteral("EnableBtn"));
    restyle(m_notEnableButton, QStringLiteral("NotEnableBtn"));
    m_isNotEnableChecked = false;
    m_cieView->setRGBPointEnable(true);
}

void ColourGamutDialog::slot_notEnableBtnClicked()
{
    // Unlike the enable button, this one works as a switch: a second click makes the points
    // movable again. With a preset selected the block at the end overrules that.
    m_isNotEnableChecked = !m_isNotEnableChecked;
    restyle(m_notEnableButton,
            m_isNotEnableChecked ? QStringLiteral("NotEnableBtnOpen") : QStringLiteral("NotEnableBtn"));
    restyle(m_enableButton, QStringLiteral("EnableBtn"));
    m_isEnableChecked = false;
    m_cieView->setRGBPointEnable(!m_isNotEnableChecked);
    if (m_isPresetReadOnly) {
        // A preset's points stay fixed.
        restyle(m_notEnableButton, QStringLiteral("NotEnableBtnOpen"));
        m_cieView->setRGBPointEnable(false);
    }
}

void ColourGamutDialog::slot_zoomInBtnClicked()
{
    m_cieView->zoomIn(2);
}

void ColourGamutDialog::slot_zoomOutBtnClicked()
{
    m_cieView->zoomOut(2);
}

// ---- expert configuration files

void ColourGamutDialog::slot_exportBtnClicked()
{
    const QString filter = tr("专家配置文件") + QStringLiteral(" (*.fcg)");
    // An empty path means the user cancelled, both from the chooser and from the Qt dialog.
    const QString chosen = g_fileChooser ? g_fileChooser(this, true, tr("另存为"), filter)
                                         : QFileDialog::getSaveFileName(this, tr("另存为"), QString(), filter);
    if (chosen.isEmpty())
        return;
    // The dialog adds no ending, and the import lists only expert files.
    QString path = chosen;
    // Any case of the ending is accepted: "a.FCG" stays, "a" becomes "a.fcg" and "a.xml" becomes
    // "a.xml.fcg".
    if (QFileInfo(path).suffix().compare(QLatin1String("fcg"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".fcg");
    // Adding the ending can lead to an existing file other than the chosen one, about which the
    // file dialog has not asked. Only the answer 1, yes, goes on to overwrite it.
    if (Controls::replacesUnaskedFile(chosen, path)
        && CustomMegBox::eraseQuestionMessageBox(this, tr("提示"), Controls::replaceFileQuestion(path), tr("是"),
                                                 tr("否"))
               != 1)
        return;
    // A local object filled through copying setters, so nothing of the dialog is deleted with it.
    // The working target is not written by itself; targets are exported only with the records.
    ProfessorSettingParameter parameter;
    parameter.getColorRestoreInfoList()->setLsAddColorRestoreInfo(m_lsAddColorRestoreInfo);
    parameter.getColorRestoreInfoList()->setScreenName(m_currScreenName);
    parameter.getFactorySettingValue()->setRGBCIE(m_OriginalCIE);
    QString reason;
    if (!ColourGamutSerializeController::getInstance()->serializeColourParameterData(&parameter, path, &reason))
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("导出配置文件失败：%1").arg(reason), tr("确定"));
}

void ColourGamutDialog::slot_importBtnClicked()
{
    const QString filter = tr("专家配置文件") + QStringLiteral(" (*.fcg)");
    QString path;
    if (g_fileChooser) {
        path = g_fileChooser(this, false, tr("打开"), filter);
    } else {
        QFileDialog dialog(this, tr("打开"), QString(), filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().first();
    }
    if (path.isEmpty())
        return;
    // A path from the chooser may name something that does not exist or is a folder.
    if (!QFileInfo(path).isFile()) {
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("文件不存在！"), tr("确定"));
        return;
    }
    // Asked before the file is read and before anything is changed, so a no leaves the dialog as
    // it was.
    if (CustomMegBox::questionMessageBox(this, tr("提示"), tr("载入后当前所有参数将被覆盖，是否继续？"), tr("是"),
                                         tr("否"))
        != 1)
        return;
    bool ok = false;
    ProfessorSettingParameter *parameter =
        ColourGamutSerializeController::getInstance()->deserializeColourParameterData(path, &ok);
    if (!parameter)
        return;
    // Up to here the dialog's own data is untouched, so a file that cannot be read leaves the
    // current gamuts in place.
    if (!ok) {
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("导入配置文件失败！"), tr("确定"));
        return;
    }
    m_lsAddColorRestoreInfo = ColourGamutCommonFunction::clearListAddRestorInfo(m_lsAddColorRestoreInfo);
    // The records are copied out of the loaded tree. The screen name in the file is not looked at:
    // the gamuts go to the current screen, whichever one they were exported from.
    m_lsAddColorRestoreInfo =
        ColourGamutCommonFunction::copyList(parameter->getColorRestoreInfoList()->lsAddColorRestoreInfo());
    *m_OriginalCIE = *parameter->getFactorySettingValue()->getRGBCIE();
    updateOriginTableWidget(true);

    // From here on the buttons are rebuilt as at opening: custom ones removed, the two presets
    // supplied for an empty list, a button added for each other name and the selection cleared.
    while (m_presetButtonGroup->buttons().size() > 2)
        deleteCustomBtn(static_cast<MultiFunctionButton *>(m_presetButtonGroup->buttons().at(2)), 2);
    if (m_lsAddColorRestoreInfo.isEmpty()) {
        m_lsAddColorRestoreInfo << ColourGamutCommonFunction::makeRecord(kPal, kPresetKelvin, RGBCIEType::PAL,
                                                                         m_palOriginalRGBCIE, m_palTargetRGBCIE)
                                << ColourGamutCommonFunction::makeRecord(kNtsc, kPresetKelvin, RGBCIEType::NTSC,
                                                                         m_ntscOriginalRGBCIE, m_ntscTargetRGBCIE);
    }
    for (const AddColorRestoreInfo *record : qAsConst(m_lsAddColorRestoreInfo)) {
        const QString name = record->getColorRestoreName();
        if (name != kPal && name != kNtsc)
            addCustomBtn(name);
    }
    m_presetButtonGroup->setExclusive(false);
    for (QAbstractButton *button : m_presetButtonGroup->buttons()) {
        button->setChecked(false);
        static_cast<MultiFunctionButton *>(button)->setChecked(false);
    }
    m_presetButtonGroup->setExclusive(true);
    emit signal_updatCustomBtn(m_lsAddColorRestoreInfo);
    CustomMegBox::informationMessageBox(this, tr("提示"), tr("导入配置文件成功！"), tr("确定"));
    // No button is checked at this point, so this changes nothing. With a selection it would
    // overwrite an imported record with the old working target.
    updateListAddColorRestoreInfo();
    savePALAndNTSCxml();
    // Loads the gamut with id 0, PAL, which brings the working target in line with the import. Its
    // record also replaces the original gamut taken from the factory part above. If the import has
    // no record named PAL, the working pair stays as it is.
    slot_buttonToggled(0);
}
