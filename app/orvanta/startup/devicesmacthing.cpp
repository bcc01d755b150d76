/*
 * Builds a modal dialog in which the user pairs each offline device group with an online one
 * through a combo box. addOneItem makes one row per offline group, and the records and widgets of
 * a row sit at the same index in parallel lists. Entry 0 of a box means no match, so entry k
 * stands for online group k - 1 of that row. A new choice runs through checkRow, which puts the
 * row back to entry 0 when the pair is refused. The chosen pairs are read afterwards from two
 * lists that correspond position by position.
 */
#include "devicesmacthing.h"

#include "comboboxex.h"
#include "custommessagebox.h"
#include "inputcontrols.h"
#include "programfolder.h"
#include "readfiletostring.h"
#include "titlebar.h"
#include "uifont.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

// The outer layout is created without a parent and is not installed here: the caller must set
// horizontalLayout_3 on the widget, or the lines and the frame are never laid out.
void Ui_DevicesMacthing::setupUi(QWidget *dialog)
{
    dialog->setObjectName(QStringLiteral("DevicesMacthing"));
    dialog->resize(779, 284);
    horizontalLayout_3 = new QHBoxLayout;
    verticalLayout_2 = new QVBoxLayout;
    horizontalLayout_3->addLayout(verticalLayout_2);

    const QString darkLine = QStringLiteral("background-color:rgb(8,7,12);");
    label_4 = new QLabel(dialog);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setFixedHeight(2);
    label_4->setStyleSheet(darkLine);
    verticalLayout_2->addWidget(label_4);

    frame_up = new QFrame(dialog);
    frame_up->setObjectName(QStringLiteral("frame_up"));
    frame_up->setFrameShape(QFrame::StyledPanel);
    frame_up->setFrameShadow(QFrame::Raised);
    frame_up->setLineWidth(0);
    verticalLayout_2->addWidget(frame_up);
    horizontalLayout_2 = new QHBoxLayout(frame_up);
    verticalLayout = new QVBoxLayout;
    horizontalLayout_2->addLayout(verticalLayout);
    horizontalLayout = new QHBoxLayout;
    verticalLayout->addLayout(horizontalLayout);
    const QString textStyle = QStringLiteral("color: rgb(230, 230, 230);font-family: " UI_FONT_CSS_FAMILIES ";");
    label = new QLabel(frame_up);
    label->setObjectName(QStringLiteral("label"));
    label->setStyleSheet(textStyle);
    label_2 = new QLabel(frame_up);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setStyleSheet(textStyle);
    horizontalLayout->addWidget(label);
    horizontalLayout->addWidget(label_2);

    widget = new QWidget(frame_up);
    widget->setObjectName(QStringLiteral("widget"));
    verticalLayout->addWidget(widget);
    gridLayout_2 = new QGridLayout(widget);
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(widget);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setStyleSheet(QStringLiteral("border:0;"));
    scrollArea->setLineWidth(0);
    // The contents follow the size of the viewport, so the geometry given below is only a starting
    // value.
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget;
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(0, 0, 737, 203);
    verticalLayout_addContent = new QVBoxLayout(scrollAreaWidgetContents);
    verticalLayout_addContent->setSpacing(18);
    verticalLayout_addContent->setContentsMargins(0, 0, 0, 0);
    // The expanding spacer stays the last item of the layout and pushes the rows to the top;
    // addOneItem relies on it being there.
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_addContent->addItem(verticalSpacer);
    scrollArea->setWidget(scrollAreaWidgetContents);
    gridLayout_2->addWidget(scrollArea, 0, 0);

    label_3 = new QLabel(dialog);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setFixedHeight(2);
    label_3->setStyleSheet(darkLine);
    verticalLayout_2->addWidget(label_3);

    // Comes last because it writes to labels that must already exist.
    retranslateUi(dialog);
}

void Ui_DevicesMacthing::retranslateUi(QWidget *dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("DevicesMacthing", "匹配设备"));
    label->setText(QCoreApplication::translate("DevicesMacthing", "离线设备"));
    label_2->setText(QCoreApplication::translate("DevicesMacthing", "在线设备"));
    label_3->setText(QString());
    label_4->setText(QString());
}

// ---------------------------------------------------------------------------

DevicesMacthing::DevicesMacthing(QWidget *parent) : OrvantaSpace::BareDialog(parent), m_pUi(new Ui_DevicesMacthing)
{
    m_strStyleSheet = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    auto *content = new QFrame(this);
    // The form is built on the inner frame, so the title and object name it sets land on that
    // frame. The dialog sets its own title below, and because both carry the same object name, the
    // style rule for #DevicesMacthing applies to both.
    m_pUi->setupUi(content);
    setWindowIcon(QIcon(Startup::programFolder() + QStringLiteral("/Resource/image/Orvanta.ico")));
    setWindowModality(Qt::ApplicationModal);
    setObjectName(QStringLiteral("DevicesMacthing"));
    setStyleSheet(QStringLiteral(
        "#DevicesMacthing{background:rgb(56,58,63);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    setWindowTitle(tr("匹配设备"));
    setFixedSize(719, 426);
    if (QAbstractButton *close = titleBar()->titleButton(OrvantaSpace::TitleBar::CloseButton)) {
        close->setToolTip(tr("关闭"));
        titleBar()->setTitleButtonIcon(OrvantaSpace::TitleBar::CloseButton,
                                       QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    }
    titleBar()->setTitleButtonVisible(OrvantaSpace::TitleBar::CustomButton, false);
    okButton()->setText(tr("确定"));
    okButton()->setFixedSize(70, 30);
    okButton()->setProperty("class", QStringLiteral("Active"));
    cancelButton()->setText(tr("取消"));
    cancelButton()->setFixedSize(70, 30);
    cancelButton()->setProperty("class", QStringLiteral("NoActive"));
    // Drops the connections already made from the two buttons to this dialog, so that a click
    // triggers just the accept or reject connected next. Done after those connects, it would
    // remove them as well.
    disconnect(okButton(), nullptr, this, nullptr);
    disconnect(cancelButton(), nullptr, this, nullptr);
    connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton(), &QPushButton::clicked, this, &QDialog::reject);
    m_pUi->frame_up->setStyleSheet(QStringLiteral("background:rgb(56,58,63);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));
    // Installs the layout that setupUi left without an owner; the frame owns it from here on.
    content->setLayout(m_pUi->horizontalLayout_3);
    auto *box = new QHBoxLayout;
    box->setSpacing(0);
    box->addWidget(content);
    setLayout(box);
    for (QScrollBar *bar : {m_pUi->scrollArea->verticalScrollBar(), m_pUi->scrollArea->horizontalScrollBar()})
        bar->setObjectName(QStringLiteral("ScrollBarWithImage"));
}

DevicesMacthing::~DevicesMacthing()
{
    // Frees only the struct of pointers; the widgets it points to are deleted through their Qt
    // parents.
    delete m_pUi;
}

// Gives the text shown in a row, for example port "P1", device "D" and count 2 become "P1 - D (2
// 台)" when untranslated. getMacthingDeviceInfoFromStr takes this form apart again, so the
// separators must change in both places.
QString DevicesMacthing::getOneItemFromDevInfo(const StructMacthingDeviceInfo &info)
{
    return info.strPortName + QStringLiteral(" - ") + info.strDevName + QStringLiteral(" (")
           + tr("%n 台", nullptr, info.nCount) + QLatin1Char(')');
}

// Splits "P1 - D (2 台)" at " - " into "P1" and "D (2 台)", then at " (" into "D" and "2 台)", and
// reads the 2 before the space. Neither name may contain a separator, and the translated count
// must start with the number followed by a space. Missing parts give empty strings and a count of
// 0.
StructMacthingDeviceInfo DevicesMacthing::getMacthingDeviceInfoFromStr(const QString &text)
{
    StructMacthingDeviceInfo info;
    const QStringList dash = text.split(QStringLiteral(" - "));
    info.strPortName = dash.value(0);
    const QStringList paren = dash.value(1).split(QStringLiteral(" ("));
    info.strDevName = paren.value(0);
    info.nCount = paren.value(1).split(QLatin1Char(' ')).value(0).toInt();
    // The text carries no model ID, so it cannot be recovered from it.
    info.nModelID = 0;
    return info;
}

bool DevicesMacthing::messageTextIsVialid(const QString &text)
{
    // Compares with the placeholder in the language active at the time of the call, while a row
    // keeps the text it was created with.
    return !text.isEmpty() && text != tr("未知");
}

void DevicesMacthing::addOneItem(const StructMacthingDeviceInfo &offline, const QList<StructMacthingDeviceInfo> &online)
{
    QStringList entries{tr("未知")};
    for (const StructMacthingDeviceInfo &group : online)
        entries.append(getOneItemFromDevInfo(group));
    // Both records are appended along with the widgets that createOneItem appends, which gives
    // them the same row index. Each row keeps its own online list, so rows may offer different
    // groups.
    m_offlineInfos.append(offline);
    m_onlineInfos.append(online);
    QFrame *row = createOneItem(getOneItemFromDevInfo(offline), entries);
    QVBoxLayout *rows = m_pUi->verticalLayout_addContent;
    // Inserts in front of the trailing spacer: with one row present the count is 2, so the new row
    // goes to position 1, below the first.
    rows->insertWidget(rows->count() - 1, row);
}

QFrame *DevicesMacthing::createOneItem(const QString &offlineText, const QStringList &entries)
{
    auto *frame = new QFrame(m_pUi->scrollAreaWidgetContents);
    frame->setFixedHeight(m_nItemHeight);
    auto *grid = new QGridLayout(frame);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    grid->addLayout(row, 0, 0);

    auto *edit = new LineEditEx(frame);
    edit->setObjectName(QStringLiteral("DeviceMatchLineEdit"));
    edit->setStyleSheet(m_strStyleSheet);
    edit->setEnabled(false);
    edit->setText(offlineText);
    edit->setFixedSize(325, m_nItemHeight);
    row->addWidget(edit);

    auto *box = new ComboBoxEx(frame, QStringLiteral(":/Resource/Image/combBox/combBox_normal.png"),
                               QStringLiteral(":/Resource/Image/combBox/combBox_down.png"),
                               QStringLiteral(":/Resource/Image/combBox/combBox_disabled.png"));
    box->addItems(entries);
    box->setItemHeight(m_nComboItemHeight);
    box->setFixedHeight(m_nItemHeight);
    box->setCurrentIndex(0);
    // Connected after the box is filled, so that filling it does not start a check.
    connect(box, &QComboBox::currentTextChanged, this, [this, box](const QString &text) { checkRow(box, text); });
    row->addWidget(box);

    m_lsLineEdits.append(edit);
    m_lsComboBoxes.append(box);
    m_lsItemWidgets.append(frame);
    return frame;
}

void DevicesMacthing::on_currentIndexChanged(const QString &text)
{
    // Works only when invoked by a signal; otherwise the sender is null, no row is found and
    // nothing happens.
    checkRow(qobject_cast<ComboBoxEx *>(sender()), text);
}

bool DevicesMacthing::chosenOnline(int row, StructMacthingDeviceInfo *out) const
{
    // value() gives null for a row out of range, so the at() below is reached only with a valid
    // row.
    const ComboBoxEx *box = m_lsComboBoxes.value(row);
    if (!box || !messageTextIsVialid(box->currentText()))
        return false;
    // Entry 0 is the placeholder, so entry 3 is online group 2. The range test also rejects the
    // placeholder when its text no longer equals the current translation.
    const int index = box->currentIndex() - 1;
    const QList<StructMacthingDeviceInfo> &online = m_onlineInfos.at(row);
    if (index < 0 || index >= online.size())
        return false;
    if (out)
        *out = online.at(index);
    return true;
}

void DevicesMacthing::resetRow(int row)
{
    m_lsComboBoxes.at(row)->setCurrentIndex(0);
}

// Tests the new choice in a fixed order and reports only the first reason for refusal: the port is
// listed as matched, the device names differ, or another row has chosen the same port. The counts
// are not compared.
void DevicesMacthing::checkRow(ComboBoxEx *box, const QString &text)
{
    if (!messageTextIsVialid(text))
        return;
    const int row = m_lsComboBoxes.indexOf(box);
    if (row < 0)
        return;
    StructMacthingDeviceInfo online;
    if (!chosenOnline(row, &online))
        return;
    const StructMacthingDeviceInfo &offline = m_offlineInfos.at(row);
    QString refusal;
    if (m_lsMacthedPortName.contains(online.strPortName)) {
        refusal = tr("该端口下设备已经被匹配，不能再次匹配！");
    } else if (offline.strDevName != online.strDevName) {
        refusal = tr("不同设备类型不能匹配！");
    } else {
        for (int other = 0; other < m_lsComboBoxes.size(); ++other) {
            StructMacthingDeviceInfo taken;
            // Rows are compared by port alone: if row 0 holds a group on "P1", row 1 cannot take
            // any group on "P1". The row itself is skipped, as its box already shows the new
            // choice.
            if (other != row && chosenOnline(other, &taken) && taken.strPortName == online.strPortName) {
                refusal = tr("该设备已经被匹配！");
                break;
            }
        }
    }
    if (refusal.isEmpty())
        return;
    CustomMegBox::waringMessageBox(nullptr, tr("提示"), refusal, tr("确定"));
    // Going back to entry 0 emits the text change again; that nested call returns at once because
    // the placeholder is not a valid choice.
    resetRow(row);
}

// Collects rows in order and leaves out unmatched ones, by the same test as
// getHasBeenMacthedOnlineDevices. With rows 0 and 2 matched, both lists have two entries, and
// entry 1 of each belongs to row 2.
QList<StructMacthingDeviceInfo> DevicesMacthing::getHasBeenMacthedOfflineDevices() const
{
    QList<StructMacthingDeviceInfo> out;
    for (int row = 0; row < m_lsComboBoxes.size(); ++row) {
        if (chosenOnline(row, nullptr))
            out.append(m_offlineInfos.at(row));
    }
    return out;
}

QList<StructMacthingDeviceInfo> DevicesMacthing::getHasBeenMacthedOnlineDevices() const
{
    QList<StructMacthingDeviceInfo> out;
    for (int row = 0; row < m_lsComboBoxes.size(); ++row) {
        StructMacthingDeviceInfo online;
        if (chosenOnline(row, &online))
            out.append(online);
    }
    return out;
}

void DevicesMacthing::removeAllItems()
{
    // The boxes and edits are children of the row frames, so they go first. Deleting the frames
    // first would destroy them too and leave dangling pointers in these lists.
    qDeleteAll(m_lsComboBoxes);
    m_lsComboBoxes.clear();
    qDeleteAll(m_lsLineEdits);
    m_lsLineEdits.clear();
    qDeleteAll(m_lsItemWidgets);
    m_lsItemWidgets.clear();
    // Cleared together with the widget lists, so that the next row added starts again at index 0
    // in each of them.
    m_offlineInfos.clear();
    m_onlineInfos.clear();
}

// Renews only the title and the buttons; the column labels and the existing rows keep their text.
void DevicesMacthing::updateLanguage()
{
    setWindowTitle(tr("匹配设备"));
    okButton()->setText(tr("确定"));
    cancelButton()->setText(tr("取消"));
}
