/*
 * Builds a fixed-size frameless dialog from three stacked frames (title, table, buttons) and fills
 * the table with one row per communication port. setDeviceList keeps the devices whose model fits
 * the stored language, groups them by port and then writes the rows. That filter reads the
 * language left by the last updateLanguage, which does not filter the rows again itself. accept
 * turns the selected rows back into port names, emits them and closes the dialog.
 */
#include "adddevicedialog.h"
#include "controlsutil.h"

#include "devicetreeadapter.h"
#include "paneresources.h"

#include "custommessagebox.h"
#include "devicecapability.h"
#include "elidingcontrols.h"
#include "hovertables.h"
#include "readfiletostring.h"
#include "uifont.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tovel {

namespace {
constexpr int W = 510;
constexpr int H = 400;
const char kBarStyle[] = "color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";";
} // namespace

addDeviceDialog::addDeviceDialog(QWidget *parent) : QDialog(parent)
{
    // Comes ahead of the first read from a ":/resource" path on the next line.
    initPaneResources();
    // Has to be read before buildUI, which copies this string into the table and both buttons; in
    // the other order they would get an empty sheet.
    m_strGlobalStyle = readStyleSheet(QStringLiteral(":/resource/style/global_style.css"));
    setFixedSize(W, H);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Controls::placeFramelessWindow(this);
    setStyleSheet(QStringLiteral("QDialog{background:rgb(56,58,63);color:rgb(230,230,230);border:1px solid "
                                 "rgb(8,7,12);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    buildUI();
}

// The widgets are children of the dialog or of its frames, so Qt's parent ownership frees them.
addDeviceDialog::~addDeviceDialog() = default;

void addDeviceDialog::buildUI()
{
    buildTitleWidgetUI();
    m_pLine1 = new QLabel(this);
    m_pLine1->setFixedHeight(2);
    m_pLine1->setStyleSheet(QStringLiteral("background:rgb(8,7,12);"));
    buildContenWidgetUI();
    m_pLine2 = new QLabel(this);
    m_pLine2->setFixedHeight(2);
    m_pLine2->setStyleSheet(QStringLiteral("background:rgb(8,7,12);"));
    buildBtnWidgetUI();
    // The order of the addWidget calls below sets the order on screen, top to bottom; the frames
    // and lines have to exist by now.
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->addWidget(m_pTitleFrame);
    layout->addWidget(m_pLine1);
    layout->addWidget(m_pContentFrame);
    layout->addWidget(m_pLine2);
    layout->addWidget(m_pBtnFrame);
}

void addDeviceDialog::buildTitleWidgetUI()
{
    m_pTitleFrame = new QFrame(this);
    m_pTitleFrame->setFrameShape(QFrame::NoFrame);
    // Integer division: 400 / 12 gives 33 pixels.
    m_pTitleFrame->setFixedHeight(H / 12);
    m_pTitleFrame->setStyleSheet(QString::fromLatin1(kBarStyle));
    m_pTitle = new QLabel(tr("添加设备"), m_pTitleFrame);
    m_pCloseBtn = new QToolButton(m_pTitleFrame);
    // The three-argument arg fills %1 to %3 in one pass, so a path is not searched for further
    // place markers.
    m_pCloseBtn->setStyleSheet(
        QStringLiteral("QToolButton{border-image:url(%1);background:transparent;}QToolButton:hover{border-image:url(%2);}"
                       "QToolButton:pressed{border-image:url(%3);}")
            .arg(QStringLiteral(":/resource/image/menu/btn_close_normal.png"),
                 QStringLiteral(":/resource/image/menu/btn_close_hover.png"),
                 QStringLiteral(":/resource/image/menu/btn_close_pressed.png")));
    m_pCloseBtn->setFixedSize(30, 20);
    // Closing a visible QDialog ends in reject, so this way out emits no ports.
    connect(m_pCloseBtn, &QToolButton::clicked, this, &QDialog::close);
    auto *layout = new QHBoxLayout(m_pTitleFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The equal stretches centre the title in the room the 30 pixel button leaves, which puts it
    // 15 pixels left of the bar's own centre.
    layout->addStretch();
    layout->addWidget(m_pTitle);
    layout->addStretch();
    layout->addWidget(m_pCloseBtn);
}

void addDeviceDialog::buildContenWidgetUI()
{
    m_pContentFrame = new QFrame(this);
    m_pContentFrame->setFrameShape(QFrame::NoFrame);
    // Multiplied first: 3600 / 12 is 300, while H / 12 * 9 would round down to 297.
    m_pContentFrame->setFixedHeight(9 * H / 12);
    m_pContentFrame->setStyleSheet(QString::fromLatin1(kBarStyle));
    m_pTable = new NewTableWidget(m_pContentFrame);
    m_pTable->setObjectName(QStringLiteral("AddDeviceTableWidget"));
    m_pTable->setStyleSheet(m_strGlobalStyle);
    // A click on any cell selects the whole row, including the column 0 item that accept tests.
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Set before the widths and labels, which take effect only on columns that exist.
    m_pTable->setColumnCount(3);
    m_pTable->horizontalHeader()->setFixedHeight(40);
    // The widths split W - 60 = 450 in the ratio 2:2:1, so 180, 180 and 90.
    m_pTable->setColumnWidth(0, (2 * W - 120) / 5);
    m_pTable->setColumnWidth(1, (2 * W - 120) / 5);
    m_pTable->setColumnWidth(2, (W - 60) / 5);
    m_pTable->setHorizontalHeaderLabels({tr("通信口"), tr("类型"), tr("个数")});
    auto *layout = new QVBoxLayout(m_pContentFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(30, 30, 30, 30);
    layout->addWidget(m_pTable);
}

void addDeviceDialog::buildBtnWidgetUI()
{
    m_pBtnFrame = new QFrame(this);
    m_pBtnFrame->setFrameShape(QFrame::NoFrame);
    m_pBtnFrame->setFixedHeight(H / 6);
    m_pBtnFrame->setStyleSheet(QString::fromLatin1(kBarStyle));
    m_pOkBtn = new PushButtonEx(m_pBtnFrame);
    m_pOkBtn->setObjectName(QStringLiteral("ActivedPushButton"));
    m_pOkBtn->setFixedSize(70, 30);
    m_pOkBtn->setText(tr("确定"));
    m_pOkBtn->setStyleSheet(m_strGlobalStyle);
    connect(m_pOkBtn, &QPushButton::clicked, this, &addDeviceDialog::accept);
    m_pCancelBtn = new PushButtonEx(m_pBtnFrame);
    m_pCancelBtn->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_pCancelBtn->setFixedSize(70, 30);
    m_pCancelBtn->setText(tr("取消"));
    m_pCancelBtn->setStyleSheet(m_strGlobalStyle);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QHBoxLayout(m_pBtnFrame);
    layout->setSpacing(20);
    layout->setContentsMargins(0, 0, 15, 0);
    layout->addStretch();
    layout->addWidget(m_pOkBtn);
    layout->addWidget(m_pCancelBtn);
}

// True as soon as one non-null capability of the device's model fits the language. A misfit does
// not end the search, since a later entry may carry the same model ID. An unknown model gives
// false and so keeps the device out of the table.
bool addDeviceDialog::isSupportCurLang(const DeviceBaseInfo &device) const
{
    for (auto it = m_mapCapability.cbegin(); it != m_mapCapability.cend(); ++it) {
        if (it.key().m_iModelID != device.getDevModelID() || !it.value())
            continue;
        if (countryFitsLanguage(it.value()->Country, m_strLanguage, true))
            return true;
    }
    return false;
}

void addDeviceDialog::setDeviceList(const QList<DeviceBaseInfo> &devices, const CapabilityMap &capabilities)
{
    m_listDevices.clear();
    // Replaced before the loop, because isSupportCurLang searches this map; otherwise new devices
    // would be judged by the previous capabilities.
    m_mapCapability = capabilities;
    for (const DeviceBaseInfo &device : devices) {
        if (isSupportCurLang(device))
            m_listDevices.append(device);
    }
    createDeviceMap();
    setDeviceData();
}

// Groups by port name, then by device ID. A repeated ID on one port replaces the earlier record,
// so IDs 0, 1, 1 count as two devices. A port gets a key only together with a device, which
// setDeviceData relies on.
void addDeviceDialog::createDeviceMap()
{
    m_mapPorts.clear();
    for (const DeviceBaseInfo &device : qAsConst(m_listDevices))
        m_mapPorts[device.getCommPortName()].insert(int(device.getDeviceID()), device);
}

void addDeviceDialog::setDeviceData()
{
    m_pTable->clearContents();
    // The rows must exist before setItem is called for them. They follow the string order of the
    // port names, so "COM10" comes before "COM2".
    m_pTable->setRowCount(m_mapPorts.size());
    int row = 0;
    for (auto port = m_mapPorts.cbegin(); port != m_mapPorts.cend(); ++port, ++row) {
        // The inner map is not empty, and its first entry is the lowest device ID; that device's
        // model names the type for the whole port.
        const DeviceBaseInfo &first = port.value().first();
        DeviceCapability *capability =
            findCapability(m_mapCapability, first.getDevModelID(), CapabilityPolicy::Highest);
        m_pTable->setItem(row, 0, new QTableWidgetItem(port.key()));
        m_pTable->setItem(row, 1, new QTableWidgetItem(capability ? capability->Name : QString()));
        m_pTable->setItem(row, 2, new QTableWidgetItem(QString::number(port.value().size())));
    }
    initTableWidgetStyle();
}

// Runs after the cells are filled, because alignment belongs to the items; an empty cell has none
// and is skipped.
void addDeviceDialog::initTableWidgetStyle()
{
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        m_pTable->setRowHeight(row, 40);
        for (int column = 0; column < m_pTable->columnCount(); ++column) {
            if (QTableWidgetItem *item = m_pTable->item(row, column))
                item->setTextAlignment(Qt::AlignCenter);
        }
    }
}

void addDeviceDialog::setText(const QString &text, int column)
{
    Controls::setHeaderText(m_pTable, column, text);
}

// Stores the language for the next setDeviceList and translates the fixed texts again. Rows
// already shown stay as they are.
void addDeviceDialog::updateLanguage(const QString &language)
{
    m_strLanguage = language;
    m_pTitle->setText(tr("添加设备"));
    setText(tr("通信口"), 0);
    setText(tr("类型"), 1);
    setText(tr("个数"), 2);
    m_pOkBtn->setText(tr("确定"));
    m_pCancelBtn->setText(tr("取消"));
    // As wide as the language's texts need.
    for (PushButtonEx *button : {m_pOkBtn, m_pCancelBtn}) {
        button->setFixedWidth(Controls::buttonWidthFor(button, button->text(), 70));
        button->setText(button->text());
    }
}

void addDeviceDialog::accept()
{
    QStringList ports;
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        QTableWidgetItem *item = m_pTable->item(row, 0);
        if (item && item->isSelected())
            ports.append(item->text());
    }
    // Returning without QDialog::accept keeps the dialog open for another try.
    if (ports.isEmpty()) {
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("无选中项！"), tr("确定"));
        return;
    }
    // Emitted before the dialog closes, so directly connected receivers finish their work while it
    // is still open.
    emit signals_addDevice(ports);
    QDialog::accept();
}

// The three mouse handlers share m_drag, so a move is judged by the press that came before it.
// They stand in for the title bar that the frameless window lacks.
void addDeviceDialog::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
}

void addDeviceDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release(event);
}

void addDeviceDialog::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
}

} // namespace Tovel
