/*
 * Lets the user choose the source type, arrangement, resolution, refresh rate and bit depth of a
 * device's video input. setDeviceAttribute() comes first and fills the lists from the capability;
 * updateData() then shows the stored record of the current source and is ignored without a
 * capability. A new source type refills the lists that depend on it and shows that source's
 * record. accept() turns the shown texts back into values and writes them when the device is
 * online. m_refill tells changes made by the code from choices of the user.
 */
#include "panels/advancedsettingsdialog.h"
#include "installpaths.h"
#include "panels/panelrules.h"

#include "controlsutil.h"
#include "devicecapability.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "panels/panelslog.h"
#include "readfiletostring.h"
#include "uifont.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QSpacerItem>
#include <QVBoxLayout>

// The frames of the dialog's layout; the controls are placed into them.
class Ui_AdvancedSettingsDialog
{
public:
    // The pointers are set by setupUi(). The frames belong to their Qt parents, so deleting this
    // object does not delete them.
    QFrame *frame_top = nullptr;
    QFrame *frame_normal = nullptr;
    QFrame *frame_custom = nullptr;
    QFrame *frame_labelSourceType = nullptr;
    QFrame *frame_comboBoxSourceType = nullptr;
    QFrame *frame_labelArrangement = nullptr;
    QFrame *frame_comboBoxArrangement = nullptr;
    QFrame *frame_labelCurrentSource = nullptr;
    QFrame *frame_comBoxCurrentSource = nullptr;
    QFrame *frame_resoution = nullptr;
    QFrame *frame_labelResolution = nullptr;
    QFrame *frame_ComboBoxResolution = nullptr;
    QFrame *frame_labelRefresh = nullptr;
    QFrame *frame_comboBoxRefresh = nullptr;
    QFrame *frame_labelAdeep = nullptr;
    QFrame *frame_comboBoxAdeep = nullptr;
    QFrame *frame_ok = nullptr;
    QFrame *frame_cancel = nullptr;

    void setupUi(QDialog *dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("AdvancedSettingsDialog"));
        // The height is the 280 of the upper part plus the 52 of the button bar.
        dialog->resize(512, 332);
        const QString rowStyle = QStringLiteral("background-color: rgb(69, 69, 69);");
        auto frame = [](QWidget *parent, const char *name) {
            auto *f = new QFrame(parent);
            f->setObjectName(QString::fromLatin1(name));
            f->setFrameShape(QFrame::NoFrame);
            return f;
        };
        frame_top = frame(dialog, "frame_top");
        frame_top->setGeometry(0, 0, 512, 280);
        frame_top->setFixedHeight(280);
        frame_top->setStyleSheet(rowStyle);
        auto *outer = new QGridLayout(frame_top);
        outer->setObjectName(QStringLiteral("gridLayout_4"));
        // The 24 margin and six rows of 40 take 264 of the 280; the stretch item in row 6 takes
        // the remaining 16.
        outer->setContentsMargins(0, 24, 0, 0);
        outer->setSpacing(0);
        auto *rows = new QGridLayout;
        rows->setObjectName(QStringLiteral("gridLayout_3"));
        rows->setSpacing(0);
        outer->addLayout(rows, 0, 0);

        QFrame *selected = frame(frame_top, "frame_selected");
        selected->setFixedHeight(40);
        selected->setStyleSheet(rowStyle);
        auto *selectedGrid = new QGridLayout(selected);
        selectedGrid->setObjectName(QStringLiteral("gridLayout_6"));
        selectedGrid->setContentsMargins(40, 0, 0, 0);
        auto *modeGrid = new QGridLayout;
        modeGrid->setObjectName(QStringLiteral("gridLayout_5"));
        frame_normal = frame(selected, "frame_normal");
        frame_normal->setFixedWidth(100);
        frame_custom = frame(selected, "frame_custom");
        frame_custom->setFixedWidth(100);
        modeGrid->addWidget(frame_normal, 0, 0);
        modeGrid->addWidget(frame_custom, 0, 1);
        // Takes up the spare width so that the two mode frames stay at the left.
        modeGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
        selectedGrid->addLayout(modeGrid, 0, 0);
        rows->addWidget(selected, 0, 0);

        auto row = [&](const char *name, int index) {
            QFrame *f = frame(frame_top, name);
            f->setFixedHeight(40);
            f->setStyleSheet(rowStyle);
            rows->addWidget(f, index, 0);
            return f;
        };
        // The rows have no layout of their own, so a cell stays exactly where it is put. That is
        // what lets placeCells() move the cells later.
        auto cell = [&](QFrame *host, const char *name, int x, int y, int w, int h) {
            QFrame *f = frame(host, name);
            f->setGeometry(x, y, w, h);
            return f;
        };
        QFrame *sourceRow = row("frame_sourcetype", 1);
        frame_labelSourceType = cell(sourceRow, "frame_labelSourceType", 30, 4, 91, 31);
        frame_comboBoxSourceType = cell(sourceRow, "frame_comboBoxSourceType", 130, 4, 136, 31);
        frame_labelArrangement = cell(sourceRow, "frame_labelArrangement", 292, 4, 61, 31);
        frame_comboBoxArrangement = cell(sourceRow, "frame_comboBoxArrangement", 352, 4, 136, 31);
        QFrame *currentRow = row("frame_currentsource", 2);
        frame_labelCurrentSource = cell(currentRow, "frame_labelCurrentSource", 30, 4, 91, 31);
        frame_comBoxCurrentSource = cell(currentRow, "frame_comBoxCurrentSource", 130, 4, 136, 31);
        // The row itself is kept as well as its cells, because the custom width and height boxes
        // are placed directly in it.
        frame_resoution = row("frame_resoution", 3);
        frame_labelResolution = cell(frame_resoution, "frame_labelResolution", 30, 4, 91, 31);
        frame_ComboBoxResolution = cell(frame_resoution, "frame_ComboBoxResolution", 130, 4, 136, 31);
        QFrame *refreshRow = row("frame_refreshrate", 4);
        frame_labelRefresh = cell(refreshRow, "frame_labelRefresh", 30, 4, 91, 31);
        frame_comboBoxRefresh = cell(refreshRow, "frame_comboBoxRefresh", 130, 4, 136, 31);
        QFrame *adeepRow = row("frame_adeep", 5);
        frame_labelAdeep = cell(adeepRow, "frame_labelAdeep", 30, 6, 91, 31);
        frame_comboBoxAdeep = cell(adeepRow, "frame_comboBoxAdeep", 130, 4, 136, 31);
        rows->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 0);

        // Not kept as a member: placeCells() finds this frame by its object name, and the line in
        // it by the name "label", so both names must stay as they are.
        QFrame *bottom = frame(dialog, "frame_bottom");
        bottom->setGeometry(0, 280, 512, 52);
        bottom->setFixedHeight(52);
        bottom->setStyleSheet(rowStyle);
        frame_ok = cell(bottom, "frame_ok", 306, 12, 70, 30);
        frame_cancel = cell(bottom, "frame_cancel", 412, 12, 70, 30);
        auto *line = new QLabel(bottom);
        line->setObjectName(QStringLiteral("label"));
        line->setGeometry(0, 0, 512, 2);
        line->setStyleSheet(QStringLiteral("background-color: rgb(56, 56, 56);"));
        dialog->setWindowTitle(QCoreApplication::translate("AdvancedSettingsDialog", "高级"));
    }
};

namespace {

const char CaptionStyle[] = "color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";";

// Takes the host's size once; the child does not follow later changes, which is why placeCells()
// sets the children's geometry again.
void fill(QWidget *host, QWidget *child)
{
    child->setGeometry(0, 0, host->width(), host->height());
}

} // namespace

AdvancedSettingsDialog::AdvancedSettingsDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_AdvancedSettingsDialog)
{
    // The frames must exist before createUi() puts controls into them, and the style text must be
    // loaded before it too, since comboBox() applies it to each list.
    ui->setupUi(this);
    m_globalStyle = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    setWindowIcon(QIcon(InstallPaths::dataPath(QStringLiteral("Resource/image/Orvanta.ico"))));
    // Makes the dialog modal when it is opened with show() as well, not only with exec().
    setAttribute(Qt::WA_ShowModal, true);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    createUi();
    // setChecked() in createUi() does not emit clicked, so the slot is called directly to set up
    // the normal mode.
    on_radioButtonNormalChecked();
    connect(&m_lists, &DataListGet::signals_notifyVisivbleControl, this,
            &AdvancedSettingsDialog::on_notifyVisivbleControl);
    connect(&m_lists, &DataListGet::signals_notifyVisivbleCurrentSource, this,
            &AdvancedSettingsDialog::on_notifyVisivbleCurrentSource);
    connect(&m_lists, &DataListGet::signals_notifyEnabledDataBit, this,
            &AdvancedSettingsDialog::on_notifyEnableDataBit);
    setStyleSheet(m_globalStyle);
    // Comes last because it sets texts on controls made by createUi() and then measures them.
    updateLanguage();
}

AdvancedSettingsDialog::~AdvancedSettingsDialog()
{
    // Frees only the holder of the pointers; the frames go with the dialog as its children.
    delete ui;
}

QComboBox *AdvancedSettingsDialog::comboBox(QWidget *host)
{
    auto *box = new QComboBox(host);
    setOwnedStyle(box, QStringLiteral("windows"));
    // A hook for the style sheet, shared by all the lists here, so it cannot be used to look up a
    // particular one.
    box->setObjectName(QStringLiteral("ComBoxInMac"));
    box->setView(new QListView(box));
    box->setStyleSheet(m_globalStyle);
    // Must follow setView(): the scroll bars belong to the view in place at that moment.
    for (QScrollBar *bar : {box->view()->verticalScrollBar(), box->view()->horizontalScrollBar()}) {
        bar->setObjectName(QStringLiteral("ScrollBarWithImage"));
        bar->setStyleSheet(m_globalStyle);
    }
    fill(host, box);
    return box;
}

void AdvancedSettingsDialog::createUi()
{
    // The two radio buttons have different parents, so Qt does not make them exclusive; their
    // click slots switch each other off.
    m_normalButton = new RadioButtonEx(ui->frame_normal);
    fill(ui->frame_normal, m_normalButton);
    m_normalButton->setChecked(true);
    connect(m_normalButton, &QRadioButton::clicked, this, &AdvancedSettingsDialog::on_radioButtonNormalChecked);
    m_customButton = new RadioButtonEx(ui->frame_custom);
    fill(ui->frame_custom, m_customButton);
    connect(m_customButton, &QRadioButton::clicked, this, &AdvancedSettingsDialog::on_radioButtonCustomChecked);

    auto caption = [](QWidget *host) {
        auto *label = new QLabel(host);
        label->setStyleSheet(QString::fromLatin1(CaptionStyle));
        fill(host, label);
        return label;
    };
    m_sourceTypeCaption = caption(ui->frame_labelSourceType);
    m_arrangementCaption = caption(ui->frame_labelArrangement);
    m_resolutionCaption = caption(ui->frame_labelResolution);
    m_refreshCaption = caption(ui->frame_labelRefresh);
    m_bitDepthCaption = caption(ui->frame_labelAdeep);
    m_currentSourceCaption = caption(ui->frame_labelCurrentSource);

    m_sourceType = comboBox(ui->frame_comboBoxSourceType);
    connect(m_sourceType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AdvancedSettingsDialog::on_sourceTypeCurrentIndexChanged);
    // The text change, not the index change, refills the dependent lists. It also comes with an
    // empty text when a filled box is cleared.
    connect(m_sourceType, &QComboBox::currentTextChanged, this,
            &AdvancedSettingsDialog::on_sourceTypeCurrentTextChanged);
    // Lies in the same frame as the source list; updateUiVisible() shows one of the two.
    m_readOnlySource = new LineEditEx(ui->frame_comboBoxSourceType);
    fill(ui->frame_comboBoxSourceType, m_readOnlySource);
    m_readOnlySource->setEnabled(false);
    m_arrangement = comboBox(ui->frame_comboBoxArrangement);
    connect(m_arrangement, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AdvancedSettingsDialog::on_arrangementCurrentIndexChanged);
    m_currentSource = comboBox(ui->frame_comBoxCurrentSource);
    connect(m_currentSource, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AdvancedSettingsDialog::on_currentSourceIndexChanged);
    connect(m_currentSource, &QComboBox::currentTextChanged, this,
            &AdvancedSettingsDialog::on_CurrentSouceCurrentTextChanged);
    m_resolution = comboBox(ui->frame_ComboBoxResolution);
    connect(m_resolution, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AdvancedSettingsDialog::on_resolutionCurrentChanged);

    // The custom size boxes share the row with the resolution list, and the mode slots show one or
    // the other.
    m_width = new SpinBoxEx(ui->frame_resoution);
    m_width->setGeometry(130, 10, 60, 20);
    // setValue() clamps to this range, so a stored width of 640 would appear as 800.
    m_width->setRange(800, 3840);
    m_sizeSeparator = new QLabel(QStringLiteral("X"), ui->frame_resoution);
    m_sizeSeparator->setGeometry(200, 10, 40, 20);
    m_sizeSeparator->setStyleSheet(QStringLiteral("color:rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";"));
    m_height = new SpinBoxEx(ui->frame_resoution);
    m_height->setGeometry(226, 10, 60, 20);
    m_height->setRange(600, 3840);

    m_refreshRate = comboBox(ui->frame_comboBoxRefresh);
    connect(m_refreshRate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AdvancedSettingsDialog::on_refreshRateCurrentIndexChanged);
    m_bitDepth = comboBox(ui->frame_comboBoxAdeep);
    connect(m_bitDepth, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AdvancedSettingsDialog::on_adeepCurrentIndexChanged);

    m_ok = new PushButtonEx(ui->frame_ok);
    m_ok->setObjectName(QStringLiteral("ActivedPushButton"));
    fill(ui->frame_ok, m_ok);
    connect(m_ok, &QPushButton::clicked, this, &AdvancedSettingsDialog::accept);
    m_cancel = new PushButtonEx(ui->frame_cancel);
    m_cancel->setObjectName(QStringLiteral("NoActivedPushButton"));
    fill(ui->frame_cancel, m_cancel);
    // Closing rejects the dialog, so accept() does not run and nothing is written.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
}

void AdvancedSettingsDialog::updateLanguage()
{
    setWindowTitle(tr("高级"));
    m_normalButton->setText(tr("常规"));
    m_customButton->setText(tr("自定义"));
    m_sourceTypeCaption->setText(tr("源类型"));
    m_arrangementCaption->setText(tr("排布"));
    m_resolutionCaption->setText(tr("分辨率"));
    m_refreshCaption->setText(tr("刷新率"));
    m_bitDepthCaption->setText(tr("位深"));
    m_currentSourceCaption->setText(tr("当前源"));
    m_ok->setText(tr("确定"));
    m_cancel->setText(tr("取消"));
    m_readOnlySource->setText(tr("当前源"));
    // Has to follow the texts, as the columns are sized from them.
    placeCells();
}

void AdvancedSettingsDialog::placeCells()
{
    // The design's columns (captions at 30, 91 wide; lists at 130, 136
    // wide; the arrangement beside them), moved right and the dialog widened
    // as far as the language's captions need.
    const int left = Controls::fitTextColumn({m_sourceTypeCaption, m_resolutionCaption, m_refreshCaption,
                                              m_bitDepthCaption, m_currentSourceCaption}, 91);
    const int arrangement = Controls::fitTextColumn({m_arrangementCaption}, 61);
    // With column widths of 91 and 61 these sums give back the layout of setupUi(): lists at 130,
    // arrangement at 292 and 352, dialog width 512. A caption column of 120 moves them to 159, 321
    // and 381 and widens the dialog to 541.
    const int list = 30 + left + 9;
    const int arrangementX = list + 136 + 26;
    const int arrangementList = arrangementX + arrangement - 1;
    const int width = qMax(512, arrangementList + 136 + 24);
    // Changes x and width but keeps y and height. Direct children are stretched to the host even
    // while hidden, so the source list and the read-only field stay the same size.
    const auto place = [](QWidget *host, int x, int w) {
        host->setGeometry(x, host->y(), w, host->height());
        for (QWidget *child : host->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            child->setGeometry(0, 0, w, host->height());
    };
    for (QWidget *caption : {ui->frame_labelSourceType, ui->frame_labelCurrentSource, ui->frame_labelResolution,
                             ui->frame_labelRefresh, ui->frame_labelAdeep})
        place(caption, 30, left);
    for (QWidget *box : {ui->frame_comboBoxSourceType, ui->frame_comBoxCurrentSource, ui->frame_ComboBoxResolution,
                         ui->frame_comboBoxRefresh, ui->frame_comboBoxAdeep})
        place(box, list, 136);
    place(ui->frame_labelArrangement, arrangementX, arrangement);
    place(ui->frame_comboBoxArrangement, arrangementList, 136);
    // The offsets 0, 70 and 96 are those of createUi(), where the three stand at 130, 200 and 226.
    m_width->move(list, m_width->y());
    m_sizeSeparator->move(list + 70, m_sizeSeparator->y());
    m_height->move(list + 96, m_height->y());
    const std::pair<QFrame *, RadioButtonEx *> modes[] = {{ui->frame_normal, m_normalButton},
                                                          {ui->frame_custom, m_customButton}};
    for (const auto &mode : modes)
        mode.first->setFixedWidth(Controls::fitTextColumn({mode.second}, 100));
    // The buttons as wide as their texts, kept to the right edge.
    const int cancel = Controls::buttonWidthFor(m_cancel, m_cancel->text(), 70);
    const int ok = Controls::buttonWidthFor(m_ok, m_ok->text(), 70);
    // Laid out from the right: 30 margin, cancel, 36 gap, ok. At 70 each and a width of 512 that
    // gives 412 and 306, as in setupUi().
    place(ui->frame_cancel, width - 30 - cancel, cancel);
    place(ui->frame_ok, width - 30 - cancel - 36 - ok, ok);
    m_ok->setText(m_ok->text());
    m_cancel->setText(m_cancel->text());
    // The rows inside follow through the grid layout; the button bar has none for its line, so
    // that is widened by hand below.
    ui->frame_top->setGeometry(0, 0, width, ui->frame_top->height());
    if (auto *bottom = findChild<QFrame *>(QStringLiteral("frame_bottom"))) {
        bottom->setGeometry(0, bottom->y(), width, bottom->height());
        if (auto *line = bottom->findChild<QLabel *>(QStringLiteral("label")))
            line->setGeometry(0, 0, width, line->height());
    }
    resize(width, height());
}

void AdvancedSettingsDialog::on_radioButtonNormalChecked()
{
    // Checking this button again keeps it on when it is clicked while already on, and the other
    // must be cleared by hand.
    m_normalButton->setChecked(true);
    m_customButton->setChecked(false);
    // The buttons are set before this return, so they are right even when the mode does not
    // change.
    if (m_normalMode)
        return;
    ui->frame_ComboBoxResolution->show();
    m_width->hide();
    m_height->hide();
    m_sizeSeparator->hide();
    // accept() reads m_normalMode to choose between the list text and the two boxes, so both flags
    // change together with what is visible.
    m_normalMode = true;
    m_customMode = false;
}

void AdvancedSettingsDialog::on_radioButtonCustomChecked()
{
    m_customButton->setChecked(true);
    m_normalButton->setChecked(false);
    if (m_customMode)
        return;
    // Only the list is hidden; its selection survives for a return to the normal mode.
    ui->frame_ComboBoxResolution->hide();
    m_width->show();
    m_height->show();
    m_sizeSeparator->show();
    m_customMode = true;
    m_normalMode = false;
}

// Hiding does not take the arrangement out of the record: accept() still reads the text of the
// list.
void AdvancedSettingsDialog::on_notifyVisivbleControl(bool visible)
{
    m_arrangementCaption->setVisible(visible);
    m_arrangement->setVisible(visible);
}

// This list is for display; accept() takes the source from the source type list instead.
void AdvancedSettingsDialog::on_notifyVisivbleCurrentSource(bool visible)
{
    m_currentSourceCaption->setVisible(visible);
    m_currentSource->setVisible(visible);
}

void AdvancedSettingsDialog::on_notifyEnableDataBit(bool enabled)
{
    m_bitDepth->setEnabled(enabled);
}

// Has the same effect as the notification slot above, so the later of the two calls decides.
void AdvancedSettingsDialog::setAdeepEnabled(bool enabled)
{
    m_bitDepth->setEnabled(enabled);
}

// The pointer is kept, not copied, and is read again later, so the object must outlive its use
// here. The list source needs the capability before updateUiData() asks it for lists.
void AdvancedSettingsDialog::setDeviceAttribute(DeviceCapability *capability)
{
    m_capability = capability;
    m_lists.setCapability(capability);
    updateUiData();
}

void AdvancedSettingsDialog::updateUiVisible()
{
    // Without input properties the controls stay as they were.
    if (!m_capability || !m_capability->m_inputProperty)
        return;
    const inputProperty *input = m_capability->m_inputProperty;
    // With manual switching the list is shown, otherwise the greyed field. SetInput decides
    // separately whether the list can be used.
    if (input->ManualSwitchInput) {
        m_sourceType->show();
        m_readOnlySource->hide();
        m_sourceTypeCaption->setStyleSheet(QStringLiteral("color:rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";"));
    } else {
        m_sourceType->hide();
        m_readOnlySource->show();
        m_sourceTypeCaption->setStyleSheet(QStringLiteral("color:rgb(112,112,112);font-family: " UI_FONT_CSS_FAMILIES ";"));
    }
    m_sourceType->setEnabled(input->SetInput);
}

// Clearing a filled box and adding to an empty one both emit change signals, so connected handlers
// run. The earlier selection is lost and the first new item becomes current.
void AdvancedSettingsDialog::replaceItems(QComboBox *box, const QStringList &list)
{
    box->clear();
    box->addItems(list);
}

// An empty list leaves the box as it is. The source types come before the current sources and
// arrangements, because both are asked for by the selected source type.
void AdvancedSettingsDialog::updateUiData()
{
    updateUiVisible();
    const QStringList bits = m_lists.getDataBitList();
    if (!bits.isEmpty())
        replaceItems(m_bitDepth, bits);
    const QStringList sources = m_lists.getVideoSourceList();
    if (!sources.isEmpty())
        setVideoSource(sources);
    const QStringList current = m_lists.getCurrentSourceList(m_sourceType->currentText());
    if (!current.isEmpty())
        replaceItems(m_currentSource, current);
    const QStringList splices = m_lists.getSpliceList(m_sourceType->currentText());
    if (!splices.isEmpty())
        replaceItems(m_arrangement, splices);
    const QStringList resolutions = m_lists.getResolutionList();
    if (!resolutions.isEmpty())
        replaceItems(m_resolution, resolutions);
    const QStringList rates = m_lists.getRefreshRateList();
    if (!rates.isEmpty())
        replaceItems(m_refreshRate, rates);
}

void AdvancedSettingsDialog::setVideoSource(const QStringList &list)
{
    if (list.isEmpty())
        return;
    // Clearing a filled box emits an empty text, and the handler uses up the flag on it. An empty
    // box emits nothing when cleared.
    if (m_sourceType->count() > 0)
        m_refill = true;
    m_sourceType->clear();
    // Set again because the first added item becomes current and emits a second text change.
    m_refill = true;
    m_sourceType->addItems(list);
    // A refill whose text change did not come (same first text) leaves no
    // flag behind for the user's next choice.
    m_refill = false;
}

// An empty list empties the box here and in the setters below, whereas updateUiData() skips empty
// lists.
void AdvancedSettingsDialog::setCurrentVideoSource(const QStringList &list)
{
    replaceItems(m_currentSource, list);
}

void AdvancedSettingsDialog::setResolution(const QStringList &list)
{
    replaceItems(m_resolution, list);
}

void AdvancedSettingsDialog::setRefreshRate(const QStringList &list)
{
    replaceItems(m_refreshRate, list);
}

void AdvancedSettingsDialog::setAdeepList(const QStringList &list)
{
    replaceItems(m_bitDepth, list);
}

void AdvancedSettingsDialog::setArrangement(const QStringList &list)
{
    replaceItems(m_arrangement, list);
}

void AdvancedSettingsDialog::on_sourceTypeCurrentTextChanged(const QString &text)
{
    // The dependent lists are refilled even when the change came from the code, since they must
    // match the source type in either case.
    const QStringList splices = m_lists.getSpliceList(text);
    if (!splices.isEmpty())
        replaceItems(m_arrangement, splices);
    const QStringList current = m_lists.getCurrentSourceList(text);
    if (!current.isEmpty())
        replaceItems(m_currentSource, current);
    // The flag covers one text change and is used up here. Without this return a refill would load
    // a stored record as if the user had picked the source.
    if (m_refill) {
        m_refill = false;
        return;
    }
    updateCurrentUI(DataListGet::valueOf(m_lists.getMapVideoSource(), text));
}

void AdvancedSettingsDialog::updateData(DevicePropertyData *data)
{
    // Data that arrives while offline or before a capability is set is dropped, and the earlier
    // pointer stays.
    if (!m_online || !m_capability)
        return;
    // The pointer is kept for later source changes, so the data must stay valid. Null is allowed:
    // the display then stays, and the next updateCurrentUI() starts from an empty InputParam.
    m_data = data;
    if (data)
        updateCurrentUI(data->m_inputParam.currentSource);
}

void AdvancedSettingsDialog::updateCurrentUI(int source)
{
    // Without property data there is nothing stored to show but the name.
    m_inputParam = m_data ? m_data->m_inputParam : InputParam();
    const bool stored = m_inputParam.sources.contains(source);
    // A source without a record gives a default-constructed one, so stored must be checked to tell
    // the two apart.
    const VideoSourceParam record = m_inputParam.sources.value(source);
    const QString name = DataListGet::nameOf(m_lists.getMapVideoSource(), source);
    m_currentVideoSource = name;
    {
        // Showing the source is not a choice of the user.
        const bool wasRefill = m_refill;
        // If the text changes, the handler refills the dependent lists and clears the flag;
        // without the flag it would call this method again. Restoring the old value also covers an
        // unchanged text, for which the handler does not run.
        m_refill = true;
        m_sourceType->setCurrentText(name);
        m_refill = wasRefill;
    }
    // Must follow the source type, because its handler may just have refilled the arrangement
    // list. Without a record these three lists keep their selection.
    if (stored) {
        m_arrangement->setCurrentText(DataListGet::nameOf(m_lists.getMapSpliceSource(), record.m_edidMode));
        m_refreshRate->setCurrentText(QString::number(record.m_refreshRate));
        m_bitDepth->setCurrentText(DataListGet::nameOf(m_lists.getMapDataBitSource(), record.m_hdMode));
    }
    // On a list that cannot be edited, setCurrentText() selects a matching item and otherwise
    // changes nothing, so m_separator must be the one used in the list texts.
    m_resolution->setCurrentText(QString::number(record.m_width) + m_separator + QString::number(record.m_height));
    m_currentSource->setCurrentText(name);
    m_width->setValue(record.m_width);
    m_height->setValue(record.m_height);
}

void AdvancedSettingsDialog::setSenderObject()
{
    m_writer.selectDevice(m_device);
}

void AdvancedSettingsDialog::accept()
{
    // Offline, nothing is written, but the dialog still closes as accepted and the source name is
    // still remembered.
    if (m_online) {
        // The lists hold names, so each is turned back into its value through the map that
        // updateCurrentUI() uses for the opposite direction.
        const int source = DataListGet::valueOf(m_lists.getMapVideoSource(), m_sourceType->currentText());
        const int dataBit = DataListGet::valueOf(m_lists.getMapDataBitSource(), m_bitDepth->currentText());
        const int splice = DataListGet::valueOf(m_lists.getMapSpliceSource(), m_arrangement->currentText());
        // Gives 0 when the text is not a plain number.
        const int rate = m_refreshRate->currentText().toInt();
        int w = 1920;
        int h = 1080;
        if (m_normalMode) {
            // A text that is not "width x height" keeps the record's 1920 by 1080.
            PanelRules::parseResolution(m_resolution->currentText(), &w, &h);
        } else {
            // Already limited by the ranges set in createUi(), so no further check is made.
            w = m_width->value();
            h = m_height->value();
        }
        const VideoSourceEDIDParam record = PanelRules::edidRecord(source, splice, rate, dataBit, w, h);
        // Selects the device for the writer, so it has to come before the write.
        setSenderObject();
        m_writer.writer()->switchVideoSourceParam(source, record);
    }
    m_currentVideoSource = m_sourceType->currentText();
    QDialog::accept();
}
