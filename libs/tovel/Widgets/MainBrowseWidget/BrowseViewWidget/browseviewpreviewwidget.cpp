/*
 * Shows the selected device's model as a photo with text, drawn by one PixItem in a graphics
 * scene. A device change stores the model id and the capability object, then loadPip() looks the
 * id up in a table of bundled photos and hands the row to the item. Where the capability matches
 * the model, a text generated from it replaces the table's description. A language change rebuilds
 * the table and runs the same load again. The page's enabled state doubles as the mark that there
 * is a device to show.
 */
#include "browseviewpreviewwidget.h"
#include "paneresources.h"

#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"

#include "capabilityproperty.h"
#include "devicecapability.h"

#include "readfiletostring.h"
#include "uifont.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QScrollBar>

namespace Tovel {

BrowseViewPreviewWidget::BrowseViewPreviewWidget(QWidget *parent) : QFrame(parent) {}

// The unnamed size has no effect: the scene and the item take their first size from the new view.
// This constructor is the one that builds the view, the scene, the item and the model table.
BrowseViewPreviewWidget::BrowseViewPreviewWidget(QSize, QWidget *parent) : QFrame(parent)
{
    initPaneResources();
    m_strGlobalStyle = readStyleSheet(QStringLiteral(":/resource/style/global_style.css"));
    setObjectName(QStringLiteral("BrowseViewPreviewWidget"));
    setStyleSheet(QStringLiteral("#BrowseViewPreviewWidget{background-color:rgb(91,96,106);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    m_pView = new QGraphicsView;
    m_pScene = new QGraphicsScene(0, 0, m_pView->width(), m_pView->height());
    // Taken before the layout resizes the view; the first device derives the lasting scene size
    // from these two values.
    m_iBaseWidth = m_pView->width();
    m_iBaseHeight = m_pView->height() + 150;
    m_pItem = new PixItem(m_pView->size());
    m_pScene->addItem(m_pItem);
    m_pView->setScene(m_pScene);
    m_pView->setStyleSheet(QStringLiteral("background-color:rgb(91,96,106);border:none;font-family: " UI_FONT_CSS_FAMILIES ";"));
    m_pView->verticalScrollBar()->setStyleSheet(m_strGlobalStyle);
    m_pView->horizontalScrollBar()->setStyleSheet(m_strGlobalStyle);
    m_pLayout = new QHBoxLayout;
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pLayout->addWidget(m_pView);
    setLayout(m_pLayout);
    InitPipImageInfo();
    centreScrollBars();
}

BrowseViewPreviewWidget::~BrowseViewPreviewWidget()
{
    delete m_pView; // before its scene; the layout goes with the page
    m_pView = nullptr;
    delete m_pScene; // deletes the item
    m_pScene = nullptr;
    m_pItem = nullptr;
}

// Scrolls to the top and to the horizontal middle: a scene 1000 wide in a view 600 wide gives 200.
// A scene narrower than the view gives a negative value, which the scroll bar bounds to its own
// range.
void BrowseViewPreviewWidget::centreScrollBars()
{
    m_pView->verticalScrollBar()->setValue(0);
    m_pView->horizontalScrollBar()->setValue(int((m_pScene->width() - m_pView->width()) * 0.5));
}

void BrowseViewPreviewWidget::InitPipImageInfo()
{
    // Refilled from scratch because the names and descriptions are translated at the moment a row
    // is built; rows kept from before would stay in the old language.
    m_mapTable.clear();
    const QString dir = QStringLiteral(":/resource/image/pipView/");
    // Rows are keyed by model id, so adding an id twice replaces the earlier row. File names are
    // relative to the resource directory above.
    auto add = [this, &dir](int id, const QStringList &photos, const QString &name, const QString &desc) {
        stgFilePip row;
        row.modelId = id;
        for (const QString &photo : photos)
            row.photos.append(dir + photo);
        row.name = name;
        row.description = desc;
        m_mapTable.insert(id, row);
    };
    add(0x6110, {QStringLiteral("QS17 HD.png")}, tr("QS17 HD"), tr("QS17的设备介绍"));
    add(0x6112, {QStringLiteral("JX72-front.png")}, tr("JX72"), tr("JX72的设备介绍"));
    add(0x6113, {QStringLiteral("JX72A-front.png")}, tr("JX72A"), tr("JX72A的设备介绍"));
    add(0x1103, {QStringLiteral("QS15.png")}, tr("QS15"), tr("QS15的设备介绍"));
    add(0x0001, {QStringLiteral("QS11-back.png")}, tr("QS11"), tr("QS11的设备介绍"));
    add(0x0101, {QStringLiteral("QS12-front.png")}, tr("QS12"), tr("QS12的设备介绍"));
    add(0x1101, {QStringLiteral("QS13-front.png"), QStringLiteral("QS13-back.png")}, tr("QS13/18"),
        tr("QS13/18的设备介绍"));
    add(0x6101, {QStringLiteral("Kivomax HD-front.png")}, tr("Kivomax HD"), tr("Kivomax HD的设备介绍"));
    add(0x6108, {QStringLiteral("PL51.png")}, tr("PL51"), tr("PL51的设备介绍"));
    add(0x6103, {QStringLiteral("PL52.png")}, tr("PL52"), tr("PL52的设备介绍"));
    add(0x6104, {QStringLiteral("PL53.png")}, tr("PL53"), tr("PL53的设备介绍"));
    add(0x6105, {QStringLiteral("TR61.png")}, tr("TR61"), tr("TR61的设备介绍"));
    add(0x6106, {QStringLiteral("TR62.png")}, tr("TR62"), tr("TR62的设备介绍"));
    add(0x6107, {QStringLiteral("TR62A.png")}, tr("TR62A"), tr("TR62A的设备介绍"));
    add(0x6116, {QStringLiteral("TR61E.png")}, tr("TR61E"), tr("TR61E的设备介绍"));
    add(0x6117, {QStringLiteral("TR62E.png")}, tr("TR62E"), tr("TR62E的设备介绍"));
    add(0x6118, {QStringLiteral("JX71E.png")}, tr("JX71E"), tr("JX71E的设备介绍"));
    add(0x6119, {QStringLiteral("JX72E.png")}, tr("JX72E"), tr("JX72E的设备介绍"));
    add(0x1107, {QStringLiteral("QS13X.png")}, tr("QS13 X"), tr("QS13 X的设备介绍"));
    add(0x1108, {QStringLiteral("QS13W.png")}, tr("QS13 W"), tr("QS13 W的设备介绍"));
    add(0x1105, {QStringLiteral("QS14.png")}, tr("QS14"), tr("QS14的设备介绍"));
    add(0x1104, {QStringLiteral("QS16.png")}, tr("QS16"), tr("QS16的设备介绍"));
}

// Without a device the view is hidden and the page disabled, which also turns later loadPip()
// calls into no-ops. With one, the page must be enabled again before loadPip() runs, or the load
// would be skipped.
void BrowseViewPreviewWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase *selection)
{
    if (!selection || !selection->m_pDeviceSendCardParas) {
        m_pView->hide();
        setEnabled(false);
        return;
    }
    if (m_bFirstDevice) {
        // Done once, for the first device. The scene rectangle must be set before the item's,
        // since setItemRect() reads its height and centring from the scene. A view of 640 by 480
        // gives a base height of 630 and so a scene of 620 by 930, with the item filling it from x
        // = 0.
        m_pScene->setSceneRect(0, 0, m_iBaseWidth - 20, m_iBaseHeight + 300);
        m_pItem->setItemRect(QRect(0, 0, m_iBaseWidth - 20, 0));
        m_bFirstDevice = false;
        centreScrollBars();
    }
    m_pView->show();
    setEnabled(true);
    const DeviceBaseInfo identity(selection->m_pDeviceSendCardParas->m_deviceInfo);
    m_iModelId = identity.getDevModelID();
    // Kept so that a language change can generate the text again without a new selection; it reads
    // as null once the capability object is deleted.
    m_pCapability = selection->m_pDeviceSendCardParas->m_pCapability;
    loadPip();
}

// Joins the parts that have something to say and ends with a full stop. The model number is padded
// to four hexadecimal digits, so 0x101 is shown as 0x0101.
QString BrowseViewPreviewWidget::overview(const DeviceCapability &capability)
{
    QStringList parts;
    parts << tr("%1（型号 0x%2）").arg(capability.Name).arg(int(capability.ModelID), 4, 16, QLatin1Char('0'));
    QStringList inputs;
    // Several units may share a name; each name is listed once, in map order, and nameless units
    // are left out.
    for (const ST_DeviceUnit &unit : capability.m_videoSourceMap) {
        if (!unit.name.isEmpty() && !inputs.contains(unit.name))
            inputs << unit.name;
    }
    if (!inputs.isEmpty())
        parts << tr("输入：%1").arg(inputs.join(tr("、")));
    // A null send property or a count of zero leaves the port part out instead of showing a zero.
    if (const sendProperty *send = capability.m_sendProperty) {
        if (send->getNetCount() > 0)
            parts << tr("%1 个网口输出").arg(send->getNetCount());
        if (send->getFibreCount() > 0)
            parts << tr("%1 个光纤口输出").arg(send->getFibreCount());
    }
    return parts.join(tr("；")) + tr("。");
}

void BrowseViewPreviewWidget::loadPip()
{
    // This attribute is also set while a parent widget is disabled, not only by the device slot.
    if (testAttribute(Qt::WA_Disabled))
        return;
    auto row = m_mapTable.constFind(m_iModelId);
    if (row != m_mapTable.constEnd()) {
        // LoadPicuture() fills in the table's description, so the generated text has to be set
        // after it. The ids are compared because the capability may describe another model than
        // the one looked up; then the table's text stays.
        if (m_pItem->LoadPicuture(row.value())) {
            // The device's own description tells what it is.
            if (m_pCapability && int(m_pCapability->ModelID) == m_iModelId)
                m_pItem->setStrDescInfo(overview(*m_pCapability));
            m_pScene->update();
        }
        return;
    }
    // A model without a row blanks the item, so the previous device's photo does not stay on
    // screen. The text setters do not repaint by themselves, hence the scene update.
    m_pItem->setPPixMap(QString());
    m_pItem->setStrName(QString());
    m_pItem->setStrDescInfo(QString());
    m_pScene->update();
}

void BrowseViewPreviewWidget::updateLanguage()
{
    // The table first: loadPip() copies its strings into the item.
    InitPipImageInfo();
    loadPip();
}

void BrowseViewPreviewWidget::resizeEvent(QResizeEvent *)
{
    // The item is null when the page was made with the one-argument constructor.
    if (!m_pItem)
        return;
    // Only the item follows the view's width; the scene rectangle stays. With a scene 620 wide and
    // a view 820 wide the item becomes 800 wide and is placed at x = -90, centred on the scene.
    m_pItem->setItemRect(QRect(0, 0, m_pView->width() - 20, 0));
    centreScrollBars();
}

} // namespace Tovel
