/*
 * Reads saved seam adjustments from a file, sends them to the devices of the screen the file
 * names, and can take them back again. Browsing fills the records and the dialog's own copies of
 * that screen's devices and cabinets; where the devices differ, the user assigns them row by row,
 * which rewrites the records. Restore and repeal each build a RestoreSequence, whose control
 * reports by signals, first on the sending and then on the save to flash. m_sequence marks a
 * running sequence, and m_restoreState makes the two actions take turns.
 */
#include "seamadjustrestoredialog.h"

#include "seam/data/adjustrectzone.h"
#include "seam/data/cabinetadjustkeeper.h"
#include "seam/data/seamadjustdatamodel.h"
#include "seam/data/seamdatacontrol.h"
#include "seam/data/seamdataserializer.h"
#include "seam/data/seamrecordcheck.h"

#include "cabinetinfo.h"
#include "comboboxex.h"
#include "controlsutil.h"
#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "readfiletostring.h"
#include "screendataconvertor.h"
#include "uifont.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScrollArea>
#include <QThread>
#include <QUuid>
#include <QVBoxLayout>

// Stands outside the unnamed namespace because Q_INIT_RESOURCE declares an external function and
// does not work inside a namespace.
static void initSeamRestoreResources()
{
    Q_INIT_RESOURCE(seamrestore);
}

namespace {

// Shared by all instances of the dialog. While they are empty, the real message boxes and the real
// file dialog are used.
SeamAdjustRestoreDialog::MessageHook g_messageHook;
SeamAdjustRestoreDialog::FileChooser g_fileChooser;

// The window size while the device matching is hidden; MatchingSize is the one with the matching
// frame and the tip.
const QSize SmallSize(545, 282);
constexpr int CaptionWidth = 122;
constexpr int FieldWidth = 281;
const QSize MatchingSize(585, 492);
const char *LabelStyle = "QLabel{background-color:rgb(69, 69, 69);color:rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";}";
const char *SeparatorStyle = "background-color: rgb(8,7,12)";

// Copies the records themselves, not just the pointers. The caller owns the copies and has to
// delete them.
QList<CabinetAdjustKeeper *> deepCopies(const QList<CabinetAdjustKeeper *> &records)
{
    QList<CabinetAdjustKeeper *> copies;
    for (const CabinetAdjustKeeper *record : records)
        copies.append(new CabinetAdjustKeeper(*record));
    return copies;
}

QLabel *separator(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFixedHeight(2);
    label->setContentsMargins(0, 0, 0, 0);
    label->setStyleSheet(QString::fromLatin1(SeparatorStyle));
    return label;
}

// The objects of one restore or repeal: the control, its models and the
// record copies they refer to.
class RestoreSequence : public QObject
{
public:
    // Makes two separate sets of copies, one for each model, so that neither the dialog's records
    // nor the other model's set is shared. The control is built last because it takes all three
    // models.
    RestoreSequence(const QList<CabinetAdjustKeeper *> &records, IOrvServerBaseProxy *proxy, QObject *parent)
        : QObject(parent), sentRecords(deepCopies(records)), savedRecords(deepCopies(records))
    {
        sent = new SeamAdjustDataSentModel(sentRecords);
        saved = new SeamAdjustHWDataSaveModel(savedRecords);
        model = new SeamAdjustDataModel(nullptr);
        control = proxy ? new SeamDataControl(model, sent, saved, proxy) : new SeamDataControl(model, sent, saved);
    }
    // Deletes in the reverse order of use: the control refers to the models, and two of the models
    // were given the record lists, so the records go last.
    ~RestoreSequence() override
    {
        delete control;
        delete model;
        delete saved;
        delete sent;
        qDeleteAll(sentRecords);
        qDeleteAll(savedRecords);
    }

    QList<CabinetAdjustKeeper *> sentRecords;
    QList<CabinetAdjustKeeper *> savedRecords;
    SeamAdjustDataSentModel *sent = nullptr;
    SeamAdjustHWDataSaveModel *saved = nullptr;
    SeamAdjustDataModel *model = nullptr;
    SeamDataControl *control = nullptr;
};

// A static_cast, because RestoreSequence has no Q_OBJECT macro and qobject_cast would not know it.
// It is valid since startSequence stores nothing else in m_sequence. The result is null when no
// sequence runs.
RestoreSequence *sequenceOf(const QPointer<QObject> &holder)
{
    return static_cast<RestoreSequence *>(holder.data());
}

} // namespace

SeamAdjustRestoreDialog::SeamAdjustRestoreDialog(QWidget *parent) : OrvantaSpace::BareDialog(parent)
{
    initSeamRestoreResources();
    setAttribute(Qt::WA_ShowModal, true);
    setStyleSheet(QStringLiteral("QDialog{background-color:rgb(69, 69, 69)}"));
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
    if (QAbstractButton *close = titleBar()->titleButton(4))
        close->setToolTip(tr("关闭"));
    titleBar()->setTitleButtonIcon(4, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    titleBar()->setTitleButtonVisible(0, false);
    setWindowTitle(tr("恢复亮暗线"));

    m_buttonStyle = readStyleSheet(QStringLiteral(":/qss/seamadjustment.css"));
    m_progress = new Dialog_Processing(this);
    m_progress->hide();

    auto *content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(15);
    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    top->setContentsMargins(10, 0, 10, 0);
    top->addWidget(separator(this));
    content->addLayout(top);
    // The creat functions below fetch this layout through layout() and cast it to QVBoxLayout, so
    // it must be installed, and be of that type, before they run.
    setLayout(content);

    // The calls add their rows from top to bottom. The button row has to come last, because it
    // ends with updateLanguage, which sets the texts of the labels made by the three calls before
    // it.
    creatFileAndScreenSelectUI();
    creatDevMatchFrame();
    creatTipAndSplitUI();
    creatOKAndCancelButton();

    updateDevMatchUIState(false);
    updateApplyUIState(false);
    raise();
}

SeamAdjustRestoreDialog::~SeamAdjustRestoreDialog()
{
    // Deleted here rather than left to the QObject parent, which would delete it after this
    // class's members are gone. The sequence holds its own record copies, so the lists below can
    // be freed independently.
    delete m_sequence.data();
    deleteSeamAdjustList();
    clearScreenCopies();
    qDeleteAll(m_restored);
    qDeleteAll(m_pendingRestore);
}

void SeamAdjustRestoreDialog::setMessageHook(const MessageHook &hook)
{
    g_messageHook = hook;
}

void SeamAdjustRestoreDialog::setFileChooser(const FileChooser &chooser)
{
    g_fileChooser = chooser;
}

void SeamAdjustRestoreDialog::creatFileAndScreenSelectUI()
{
    auto *content = static_cast<QVBoxLayout *>(layout());

    auto *fileRow = new QHBoxLayout;
    fileRow->setContentsMargins(24, 0, 32, 0);
    fileRow->setSpacing(15);
    m_fileLabel = new QLabel(this);
    m_fileLabel->setFixedSize(122, 30);
    m_fileLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_fileLabel->setStyleSheet(QString::fromLatin1(LabelStyle));
    m_fileEdit = new LineEditEx(this);
    m_fileEdit->setFixedSize(281, 30);
    // Disabled because the path is shown here but not typed: it comes from slot_BrowseClicked.
    m_fileEdit->setEnabled(false);
    m_fileEdit->setProperty("shownText", true);
    m_browseButton = new PushButtonEx(this);
    m_browseButton->setObjectName(QStringLiteral("DifferRadiusNoActivedPushBtn"));
    m_browseButton->setStyleSheet(m_buttonStyle);
    m_browseButton->setFixedSize(30, 30);
    // Three dots do not fit the square with the sheet's padding: the
    // program's browse picture does.
    Controls::setBrowsePicture(m_browseButton);
    connect(m_browseButton, &QPushButton::clicked, this, &SeamAdjustRestoreDialog::slot_BrowseClicked);
    fileRow->addWidget(m_fileLabel);
    fileRow->addWidget(m_fileEdit);
    fileRow->addWidget(m_browseButton);
    fileRow->addStretch();
    content->addLayout(fileRow);

    auto *screenRow = new QHBoxLayout;
    screenRow->setContentsMargins(24, 0, 32, 0);
    screenRow->setSpacing(15);
    m_screenLabel = new QLabel(this);
    m_screenLabel->setFixedSize(122, 30);
    m_screenLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_screenLabel->setStyleSheet(QString::fromLatin1(LabelStyle));
    m_screenEdit = new LineEditEx(this);
    m_screenEdit->setFixedSize(281, 30);
    m_screenEdit->setEnabled(false);
    m_screenEdit->setProperty("shownText", true);
    screenRow->addWidget(m_screenLabel);
    screenRow->addWidget(m_screenEdit);
    screenRow->addStretch();
    content->addLayout(screenRow);
}

void SeamAdjustRestoreDialog::creatDevMatchFrame()
{
    auto *content = static_cast<QVBoxLayout *>(layout());
    m_matchFrame = new QFrame(this);
    m_matchFrame->setContentsMargins(0, 0, 0, 0);
    m_matchFrame->setStyleSheet(QStringLiteral(
        "QFrame{background-color: rgb(33,33,37);border:0;}QWidget{background-color: rgb(33,33,37);border:0;}"
        "QLineEdit{background-color:rgb(56, 56, 56);color:rgb(210,210,210); font-family: " UI_FONT_CSS_FAMILIES ";}"
        "QLabel{background-color:rgb(56, 56, 56);color:rgb(210,210,210); font-family: " UI_FONT_CSS_FAMILIES ";}"
        "QComboBox{background-color:rgb(61, 61, 61);color:rgb(210,210,210); font-family: " UI_FONT_CSS_FAMILIES ";}"));
    auto *frameLayout = new QVBoxLayout(m_matchFrame);
    frameLayout->setContentsMargins(0, 10, 0, 0);
    frameLayout->setSpacing(5);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(20, 0, 25, 0);
    header->setSpacing(1);
    m_fileDevicesLabel = new QLabel(m_matchFrame);
    m_fileDevicesLabel->setFixedSize(230, 30);
    m_onlineDevicesLabel = new QLabel(m_matchFrame);
    m_onlineDevicesLabel->setFixedSize(230, 30);
    header->addWidget(m_fileDevicesLabel);
    header->addWidget(m_onlineDevicesLabel);
    header->addStretch();
    frameLayout->addLayout(header);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(15, 0, 9, 0);
    auto *holder = new QWidget(m_matchFrame);
    auto *grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto *scroll = new QScrollArea(holder);
    // Lets the content widget follow the size of the scroll area, so that rows added later by
    // updateDevMatchUI are laid out without resizing it by hand.
    scroll->setWidgetResizable(true);
    auto *scrollContent = new QWidget(scroll);
    m_addContent = new QVBoxLayout(scrollContent);
    m_addContent->setObjectName(QStringLiteral("verticalLayout_addContent"));
    m_addContent->setContentsMargins(0, 0, 0, 0);
    m_addContent->setSpacing(18);
    scroll->setWidget(scrollContent);
    grid->addWidget(scroll, 0, 0);
    body->addWidget(holder);
    frameLayout->addLayout(body, 1);
    frameLayout->addStretch();

    auto *row = new QHBoxLayout;
    row->setContentsMargins(30, 0, 30, 0);
    row->addWidget(m_matchFrame);
    content->addLayout(row);
}

void SeamAdjustRestoreDialog::creatTipAndSplitUI()
{
    auto *content = static_cast<QVBoxLayout *>(layout());
    auto *tipRow = new QHBoxLayout;
    tipRow->setContentsMargins(56, 0, 30, 0);
    m_tipLabel = new QLabel(this);
    // The whole row, on two lines where the language needs them.
    m_tipLabel->setWordWrap(true);
    // The width is what the row's margins leave: 585 - 56 - 30 = 499 pixels. The height is a
    // minimum that updateLanguage raises when the text wraps.
    m_tipLabel->setFixedSize(MatchingSize.width() - 56 - 30, 30);
    tipRow->addWidget(m_tipLabel);
    tipRow->addStretch();
    content->addLayout(tipRow);

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(10, -5, 10, 0);
    bottom->addWidget(separator(this));
    content->addLayout(bottom);
}

void SeamAdjustRestoreDialog::creatOKAndCancelButton()
{
    while (QLayoutItem *item = m_buttonLayout->takeAt(0))
        delete item; // the base's hidden buttons stay its own widgets
    m_buttonLayout->setContentsMargins(20, 0, 20, 10);
    m_buttonLayout->setSpacing(20);
    m_buttonLayout->addStretch();
    m_restoreButton = new PushButtonEx(this);
    m_restoreButton->setFixedSize(70, 30);
    m_repealButton = new PushButtonEx(this);
    m_repealButton->setFixedSize(70, 30);
    // Sets the looks of both buttons at once, so it has to follow the creation of both.
    setButtonLooks(true);
    m_buttonLayout->addWidget(m_restoreButton);
    m_buttonLayout->addWidget(m_repealButton);
    connect(m_restoreButton, &QPushButton::clicked, this, &SeamAdjustRestoreDialog::slot_RecoverClicked);
    connect(m_repealButton, &QPushButton::clicked, this, &SeamAdjustRestoreDialog::slot_RepealClicked);
    updateLanguage();
}

void SeamAdjustRestoreDialog::updateLanguage()
{
    setWindowTitle(tr("恢复亮暗线"));
    if (QAbstractButton *close = titleBar()->titleButton(4))
        close->setToolTip(tr("关闭"));
    m_fileLabel->setText(tr("亮暗线调节文件"));
    m_screenLabel->setText(tr("显示屏"));
    // The captions take the room their language needs, the fields the rest.
    const int captions = Controls::fitTextColumn({m_fileLabel, m_screenLabel}, CaptionWidth);
    // Caption and field share a constant 122 + 281 = 403 pixels. A caption column of 150 leaves
    // 281 - 28 = 253 for the field; from 243 upwards the field stays at its minimum of 160 and the
    // row grows instead.
    const int field = qMax(160, FieldWidth - (captions - CaptionWidth));
    m_fileEdit->setFixedWidth(field);
    m_screenEdit->setFixedWidth(field);
    m_fileDevicesLabel->setText(tr("文件中的设备"));
    m_onlineDevicesLabel->setText(tr("在线的设备"));
    m_tipLabel->setText(tr("提示:文件中的设备和当前显示屏中的设备不一致，需要设备匹配后进行还原"));
    // Applies the style sheet's font first; otherwise the font metrics on the next line could
    // still be those of the default font.
    m_tipLabel->ensurePolished();
    // Measures the wrapped text at the label's fixed width. The 1000 is just ample height for the
    // wrapping. A text 34 pixels high gives a label of 38, one of 17 keeps the minimum of 30.
    const QRect tipNeeds = m_tipLabel->fontMetrics().boundingRect(QRect(0, 0, m_tipLabel->width(), 1000),
                                                                  Qt::TextWordWrap, m_tipLabel->text());
    m_tipLabel->setFixedHeight(qMax(30, tipNeeds.height() + 4));
    if (m_restoreButton) {
        // At least 70 px, as wide as the language's text needs.
        const QString restore = tr("还原");
        const QString repeal = tr("撤销");
        m_restoreButton->setFixedWidth(Controls::buttonWidthFor(m_restoreButton, restore, 70));
        m_repealButton->setFixedWidth(Controls::buttonWidthFor(m_repealButton, repeal, 70));
        m_restoreButton->setText(restore);
        m_repealButton->setText(repeal);
    }
}

void SeamAdjustRestoreDialog::changeEvent(QEvent *event)
{
    // The restore button is made after the labels, so testing it keeps a language change during
    // construction from reaching labels that do not exist yet.
    if (event->type() == QEvent::LanguageChange && m_restoreButton)
        updateLanguage();
    OrvantaSpace::BareDialog::changeEvent(event);
}

// Marks one button as the suggested next action by swapping the object names that the style sheet
// selects on. A changed name does not restyle a widget by itself, so the sheet is set again on
// both.
void SeamAdjustRestoreDialog::setButtonLooks(bool restoreActive)
{
    m_restoreButton->setObjectName(restoreActive ? QStringLiteral("ActivedPushButton")
                                                 : QStringLiteral("NoActivedPushButton"));
    m_repealButton->setObjectName(restoreActive ? QStringLiteral("NoActivedPushButton")
                                                : QStringLiteral("ActivedPushButton"));
    m_restoreButton->setStyleSheet(m_buttonStyle);
    m_repealButton->setStyleSheet(m_buttonStyle);
}

// A hook replaces both kinds of box and is not told whether the message is a failure.
void SeamAdjustRestoreDialog::showMessage(const QString &text, bool failure)
{
    if (g_messageHook)
        g_messageHook(this, tr("提示"), text, tr("确定"));
    else if (failure)
        CustomMegBox::waringMessageBox(this, tr("提示"), text, tr("确定"));
    else
        CustomMegBox::informationMessageBox(this, tr("提示"), text, tr("确定"));
}

QString SeamAdjustRestoreDialog::getOneItemFromDevInfo(const DeviceBaseInfo *device)
{
    if (!device)
        return QString();
    // Gives a text such as "COM3 - Name - 5". The device ID is read as a signed byte, so 0xFF
    // appears as -1.
    return device->getCommPortName() + QStringLiteral(" - ") + device->getDeviceName() + QStringLiteral(" - ")
        + QString::number(int(qint8(device->getDeviceID())));
}

// Frees the records together with the two lists that point into them: m_fileDevices holds device
// objects owned by the records, and m_rowRecords holds the records themselves. The members are
// emptied before the deletion, so none of them refers to a freed object.
void SeamAdjustRestoreDialog::deleteSeamAdjustList()
{
    const QList<CabinetAdjustKeeper *> records = m_records;
    m_records.clear();
    m_fileDevices.clear();
    m_rowRecords.clear();
    qDeleteAll(records);
}

// Drops the copies and resets m_screenKnown with them, which makes recordsFitScreen refuse until a
// file has been loaded again.
void SeamAdjustRestoreDialog::clearScreenCopies()
{
    const QList<CabinetInfo *> cabinets = m_screenCabinets;
    const QList<DeviceBaseInfo *> devices = m_screenDevices;
    m_screenCabinets.clear();
    m_screenDevices.clear();
    m_screenKnown = false;
    qDeleteAll(cabinets);
    qDeleteAll(devices);
}

void SeamAdjustRestoreDialog::slot_BrowseClicked()
{
    QString path;
    const QString filter = tr("亮暗线文件") + QStringLiteral(" (*.saj)");
    if (g_fileChooser) {
        path = g_fileChooser(this, tr("打开文件"), filter);
    } else {
        auto *dialog = new QFileDialog(this, tr("打开文件"), QString(), filter);
        dialog->setFileMode(QFileDialog::ExistingFile);
        if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            path = dialog->selectedFiles().first();
        dialog->deleteLater();
    }
    // Cancelling ends here, before anything is changed: the earlier file, its records and the
    // matching stay in use.
    if (path.isEmpty())
        return;

    m_filePath = path;
    m_fileEdit->setText(path);
    // Must come before the parsing, which appends to m_records. Without it, the records of two
    // files would be mixed.
    deleteSeamAdjustList();
    clearScreenCopies();
    ScreenDataInEditZone screen;
    bool ok = parseSeamFile(path, screen, m_records);
    // The screen records belong to the start page, which replaces them when
    // the device list changes while this dialog is open: the dialog keeps
    // copies of what it matches and sends to.
    if (ok) {
        for (const DeviceBaseInfo *device : getDevListFromScreenData(screen))
            m_screenDevices.append(new DeviceBaseInfo(*device));
    }
    // A screen without devices cannot take any record.
    if (ok && m_screenDevices.isEmpty()) {
        deleteSeamAdjustList();
        ok = false;
    }
    if (!ok) {
        clearScreenCopies();
        updateApplyUIState(false);
        updateDevMatchUIState(false);
        showMessage(tr("请选择正确的亮暗线调节文件."));
        return;
    }
    // Set once the file has been read and the screen has at least one device. The cabinets are
    // copied from this point on, and recordsFitScreen later checks the records against them.
    m_screenKnown = true;
    for (const CabinetInfo *cabinet : qAsConst(screen.cabinets))
        if (cabinet)
            m_screenCabinets.append(new CabinetInfo(*cabinet));
    updateApplyUIState(true);
    m_fileDevices = getDevListFromFile(m_records);
    // Fixes which records belong to which row while the devices are still those of the file. Once
    // the user has given two rows the same device, comparing devices could no longer tell their
    // records apart. With devices A and B, setting row 0 to B and then to C changes just the
    // records that came with A.
    for (const DeviceBaseInfo *device : qAsConst(m_fileDevices)) {
        QList<CabinetAdjustKeeper *> rowRecords;
        for (CabinetAdjustKeeper *record : qAsConst(m_records))
            if (*record->getCabinetInf()->getDeviceInfo() == *device)
                rowRecords.append(record);
        m_rowRecords.append(rowRecords);
    }
    // Identical device lists need no matching, so the frame is hidden; otherwise the rows have
    // been built and the window grows to show them.
    updateDevMatchUIState(!updateDevMatchUI(m_fileDevices, m_screenDevices));
    const QString uid = screen.uuid.toString();
    if (m_tabTexts.contains(uid))
        m_screenEdit->setText(m_tabTexts.value(uid));
}

// Finds the open screen whose uuid matches the name read from the file, then reads the records.
// The screen is filled with that screen's own device and cabinet pointers, so the caller must copy
// what it wants to keep. Returns false when there are no screens, the file cannot be loaded, no
// screen matches or the records cannot be read.
bool SeamAdjustRestoreDialog::parseSeamFile(const QString &path, ScreenDataInEditZone &screen,
                                            QList<CabinetAdjustKeeper *> &records)
{
    if (!m_screens || m_screens->isEmpty())
        return false;
    QByteArray payload;
    QString name;
    if (!SeamDataSerializer::loadFileToQByteArray(path, &payload, name))
        return false;
    const ScreenDataInEditZone *found = nullptr;
    for (const ScreenDataInEditZone *candidate : qAsConst(*m_screens))
        if (candidate && candidate->uuid.toString() == name) {
            found = candidate;
            break;
        }
    if (!found)
        return false;
    screen.uuid = found->uuid;
    screen.devicePoints = found->devicePoints;
    screen.cabinets = found->cabinets;
    QList<CabinetAdjustKeeper *> read;
    const bool ok = SeamDataSerializer::unSerializeSeamAdjustDataKeeper(&payload, read);
    // Handed over even when the reading has failed, so that records read up to then have an owner
    // who deletes them.
    records.append(read);
    return ok;
}

// Lists each distinct device once, in the order of its first record: records on A, B, A give A, B.
// The pointers still belong to the records and become invalid with them.
QList<DeviceBaseInfo *> SeamAdjustRestoreDialog::getDevListFromFile(const QList<CabinetAdjustKeeper *> &records) const
{
    QList<DeviceBaseInfo *> devices;
    for (const CabinetAdjustKeeper *record : records) {
        DeviceBaseInfo *device = record->getCabinetInf()->getDeviceInfo();
        bool known = false;
        for (const DeviceBaseInfo *d : qAsConst(devices))
            known = known || *d == *device;
        if (!known)
            devices.append(device);
    }
    return devices;
}

QList<DeviceBaseInfo *> SeamAdjustRestoreDialog::getDevListFromScreenData(const ScreenDataInEditZone &screen) const
{
    QList<DeviceBaseInfo *> devices;
    for (auto it = screen.devicePoints.cbegin(); it != screen.devicePoints.cend(); ++it) {
        // Null keys are skipped, so callers may dereference each device in the result. The devices
        // remain the screen's property.
        if (!it.key())
            continue;
        bool known = false;
        for (const DeviceBaseInfo *d : qAsConst(devices))
            known = known || *d == *it.key();
        if (!known)
            devices.append(it.key());
    }
    return devices;
}

// Returns true, and builds nothing, when both lists hold equal devices in the same order.
// Otherwise it replaces the rows by one for each file device, with a combo listing the screen's
// devices, and returns false. The position of a row is also its index in m_fileDevices and
// m_rowRecords.
bool SeamAdjustRestoreDialog::updateDevMatchUI(const QList<DeviceBaseInfo *> &fileDevices,
                                               const QList<DeviceBaseInfo *> &screenDevices)
{
    if (fileDevices.size() == screenDevices.size()) {
        bool same = true;
        for (int i = 0; i < fileDevices.size() && same; ++i)
            same = *fileDevices.at(i) == *screenDevices.at(i);
        if (same)
            return true;
    }
    removeAllItems();
    for (const DeviceBaseInfo *device : fileDevices) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto *edit = new LineEditEx(m_matchFrame);
        edit->setEnabled(false);
        edit->setFixedSize(234, 40);
        edit->setText(getOneItemFromDevInfo(device));
        auto *combo = new ComboBoxEx(m_matchFrame, QStringLiteral(":/Resource/Image/combBox/combBox_normal.png"),
                                     QStringLiteral(":/Resource/Image/combBox/combBox_down.png"),
                                     QStringLiteral(":/Resource/Image/combBox/combBox_disabled.png"));
        combo->setFixedSize(254, 40);
        combo->setItemHeight(40);
        // Takes index 0, which shifts the screen's devices by one: entry 3 stands for
        // m_screenDevices.at(2).
        combo->addItem(tr("未知"));
        for (const DeviceBaseInfo *screenDevice : screenDevices)
            combo->addItem(getOneItemFromDevInfo(screenDevice));
        combo->setCurrentIndex(0);
        // Connected after the combo is filled and set, so that building the row does not call the
        // slot.
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &SeamAdjustRestoreDialog::slot_currentIndexChanged);
        row->addWidget(edit);
        row->addWidget(combo);
        row->addStretch();
        m_addContent->addLayout(row);
        m_rows.append(row);
        m_edits.append(edit);
        m_combos.append(combo);
    }
    m_addContent->addStretch();
    return false;
}

// The widgets are deleted first, which also takes them out of their row layouts. The layouts
// themselves are still items of m_addContent and are deleted by the loop below, so m_rows is just
// cleared and must not be deleted as well.
void SeamAdjustRestoreDialog::removeAllItems()
{
    qDeleteAll(m_combos);
    m_combos.clear();
    qDeleteAll(m_edits);
    m_edits.clear();
    m_rows.clear();
    // The row layouts and the stretch after them.
    while (QLayoutItem *item = m_addContent->takeAt(0))
        delete item;
}

void SeamAdjustRestoreDialog::updateDevMatchUIState(bool show)
{
    m_matchFrame->setVisible(show);
    m_tipLabel->setVisible(show);
    setFixedSize(show ? MatchingSize : SmallSize);
}

void SeamAdjustRestoreDialog::updateApplyUIState(bool enabled)
{
    m_restoreButton->setEnabled(enabled);
    m_repealButton->setEnabled(enabled);
}

void SeamAdjustRestoreDialog::slot_currentIndexChanged(int index)
{
    // Index 0 names no device, and -1 means no selection; neither changes a record.
    if (index <= 0)
        return;
    const int row = m_combos.indexOf(static_cast<ComboBoxEx *>(sender()));
    // Old combos outlive their lists when a later file cannot be used, since the rows are removed
    // in updateDevMatchUI but the lists already in slot_BrowseClicked. Both indexes are therefore
    // checked.
    if (row < 0 || row >= m_fileDevices.size() || index - 1 >= m_screenDevices.size())
        return;
    updateDevInFile(row, m_screenDevices.at(index - 1));
}

void SeamAdjustRestoreDialog::updateDevInFile(int row, DeviceBaseInfo *chosen)
{
    if (!chosen)
        return;
    // Overwrites the device object inside each record instead of replacing the pointer, so the
    // entry of m_fileDevices that points to one of them shows the new device too. An unknown row
    // yields an empty list and changes nothing.
    for (CabinetAdjustKeeper *record : m_rowRecords.value(row))
        *record->getCabinetInf()->getDeviceInfo() = *chosen;
}

// Accepts the records if there is at least one, each record's device is among the screen's
// devices, and they fit its cabinets. A row left unmatched keeps the file's device, which fails
// here unless the screen has an equal one. On refusal it also shows the message, so callers simply
// return.
bool SeamAdjustRestoreDialog::recordsFitScreen(const QList<CabinetAdjustKeeper *> &records)
{
    bool fits = m_screenKnown && !records.isEmpty();
    for (const CabinetAdjustKeeper *record : records) {
        if (!fits)
            break;
        bool deviceKnown = false;
        for (const DeviceBaseInfo *device : qAsConst(m_screenDevices))
            deviceKnown = deviceKnown || *device == *record->getCabinetInf()->getDeviceInfo();
        fits = deviceKnown;
    }
    fits = fits && seamRecordsFit(records, m_screenCabinets);
    if (!fits)
        showMessage(tr("亮暗线调节文件与当前显示屏不符，无法还原."));
    return fits;
}

// Creates the control for one run and starts it. m_sequence and the connections are in place
// before the start, because the slots compare the sender with the control held there. On false the
// caller has to call endSequence, which disposes of the sequence.
bool SeamAdjustRestoreDialog::startSequence(const QList<CabinetAdjustKeeper *> &records, bool backOut)
{
    auto *sequence = new RestoreSequence(records, m_proxy, this);
    m_sequence = sequence;
    SeamDataControl *control = sequence->control;
    if (backOut) {
        connect(control, &SeamDataControl::signal_backOutRestoreFinished, this,
                &SeamAdjustRestoreDialog::slot_backOutRestoreFinished);
        // The same signal leads to a different slot for each direction, so that the closing
        // message names the right action.
        connect(control, &SeamDataControl::signal_saveToFlashFinished, this,
                &SeamAdjustRestoreDialog::slot_repealSaveToFlashFinished);
        return control->backoutRestoreSentSeamData();
    }
    connect(control, &SeamDataControl::signal_restoreFinished, this, &SeamAdjustRestoreDialog::slot_restoreFinished);
    connect(control, &SeamDataControl::signal_saveToFlashFinished, this,
            &SeamAdjustRestoreDialog::slot_restoreSaveToFlashFinished);
    return control->restoreSentSeamData();
}

// Pairs with endSequence, which hides the progress and puts the buttons back.
void SeamAdjustRestoreDialog::showBusy(const QString &text)
{
    // Nothing that would start a sequence again while one runs.
    m_enabledBeforeSequence = m_restoreButton->isEnabled();
    updateApplyUIState(false);
    m_browseButton->setEnabled(false);
    m_progress->setTextLabelValue(text, false);
    m_progress->showNormal();
    // Centres the progress over the dialog. With the dialog at x = 100 and 545 wide, a progress
    // 245 wide goes to 100 + 150 = 250.
    m_progress->move(x() + (width() - m_progress->width()) / 2, y() + (height() - m_progress->height()) / 2);
    m_progress->raise();
}

void SeamAdjustRestoreDialog::endSequence(const QString &message, bool failure)
{
    // Deleted once the control's signal has returned.
    if (m_sequence)
        m_sequence->deleteLater();
    // Cleared now rather than when the deferred deletion happens: the click slots test it before
    // starting, and a late signal from the old control no longer matches it.
    m_sequence = nullptr;
    m_progress->hide();
    updateApplyUIState(m_enabledBeforeSequence);
    m_browseButton->setEnabled(true);
    // Comes last, so the controls are usable again and the progress is hidden before a message box
    // waits for the user.
    if (!message.isEmpty())
        showMessage(message, failure);
}

void SeamAdjustRestoreDialog::slot_RecoverClicked()
{
    if (m_sequence)
        return;
    if (m_filePath.isEmpty() || m_records.isEmpty()) {
        showMessage(tr("请选择正确的亮暗线调节文件."));
        return;
    }
    // 0 means that a restore has been sent and not yet repealed. A second one would replace
    // m_restored, the records that the repeal works on.
    if (m_restoreState == 0) {
        showMessage(tr("请先进行撤销操作."));
        return;
    }
    if (!recordsFitScreen(m_records))
        return;
    showBusy(tr("正在还原亮暗线，请稍候。"));
    qDeleteAll(m_pendingRestore);
    // Keeps the records as they are sent now. m_records can change with the next file or match,
    // and m_restored must stay as it is until the sending has succeeded.
    m_pendingRestore = deepCopies(m_records);
    if (!startSequence(m_records, false))
        endSequence(tr("还原亮暗线失败."));
}

void SeamAdjustRestoreDialog::slot_RepealClicked()
{
    if (m_sequence)
        return;
    // 1 means there is nothing to take back, as after a finished repeal.
    if (m_restoreState == 1) {
        showMessage(tr("请先进行还原操作."));
        return;
    }
    showBusy(tr("正在撤销亮暗线，请稍候。"));
    // Works on the records of the last successful sending, not on m_records, so a file opened in
    // the meantime does not change what is repealed.
    if (!startSequence(m_restored, true))
        endSequence(tr("撤销亮暗线失败."));
}

void SeamAdjustRestoreDialog::slot_restoreFinished(QObject *sender, bool isSucceed)
{
    RestoreSequence *sequence = sequenceOf(m_sequence);
    // Ignores signals that do not come from the current sequence's control, including those that
    // arrive after endSequence has cleared it.
    if (!sequence || sender != sequence->control)
        return;
    if (!isSucceed) {
        endSequence(tr("还原亮暗线失败."));
        return;
    }
    // Changes as soon as the sending has succeeded, before the save to flash. If that save fails,
    // the devices have still been sent the data, and the repeal is available for it.
    m_restoreState = 0;
    setButtonLooks(false);
    qDeleteAll(m_restored);
    // Passes ownership from the pending list to m_restored. The pending list has to be cleared
    // afterwards, or the next restore would delete the same records again.
    m_restored = m_pendingRestore;
    m_pendingRestore.clear();
    // When the save starts, the sequence stays alive and slot_restoreSaveToFlashFinished ends it;
    // when it does not, the sequence ends here.
    if (!sequence->control->saveSentModelToFlash())
        endSequence(tr("还原亮暗线失败."));
}

void SeamAdjustRestoreDialog::slot_restoreSaveToFlashFinished(QObject *sender, bool isSucceed)
{
    RestoreSequence *sequence = sequenceOf(m_sequence);
    if (!sequence || sender != sequence->control)
        return;
    endSequence(isSucceed ? tr("还原亮暗线成功.") : tr("还原亮暗线失败."), !isSucceed);
}

void SeamAdjustRestoreDialog::slot_backOutRestoreFinished(QObject *sender, bool isSucceed)
{
    RestoreSequence *sequence = sequenceOf(m_sequence);
    if (!sequence || sender != sequence->control)
        return;
    if (!isSucceed) {
        endSequence(tr("撤销亮暗线失败."));
        return;
    }
    // Allows the next restore. m_restored keeps its records, but the state stops them from being
    // repealed a second time.
    m_restoreState = 1;
    setButtonLooks(true);
    if (!sequence->control->saveSentModelToFlash())
        endSequence(tr("撤销亮暗线失败."));
}

void SeamAdjustRestoreDialog::slot_repealSaveToFlashFinished(QObject *sender, bool isSucceed)
{
    RestoreSequence *sequence = sequenceOf(m_sequence);
    if (!sequence || sender != sequence->control)
        return;
    endSequence(isSucceed ? tr("撤销亮暗线成功.") : tr("撤销亮暗线失败."), !isSucceed);
}

// Shows the dialog and returns at once, although the dialog is modal. It deletes itself when
// closed, so the caller must not delete it after that or use a plain pointer to it any longer.
SeamAdjustRestoreDialog *openSeamRestoreDialog(QWidget *mainWindow, QList<ScreenDataInEditZone *> *screens,
                                               const QMap<QString, QString> &tabTexts)
{
    auto *dialog = new SeamAdjustRestoreDialog(mainWindow);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setCurrentScreeData(screens);
    dialog->setScreeTabText(tabTexts);
    dialog->show();
    // Placed over the window by us rather than by the window manager, so
    // that the progress it shows over itself knows where it is.
    if (mainWindow)
        dialog->move(mainWindow->frameGeometry().center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    return dialog;
}
