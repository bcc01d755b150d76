#include "portload.h"

#include "cabinetcontrol.h"
#include "devicecontrol.h"
#include "screenscene.h"

#include "cabinetinfo.h"
#include "commonfunction.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"
#include "controlsutil.h"
#include "elidingcontrols.h"
#include "uifont.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace {

const char *const kIconStyle =
    "QLabel{border-image: url(:/Resource/Image/portLoad/%1);}QLabel:hover{background:rgb(80,80,80);"
    "border-image: url(:/Resource/Image/portLoad/%1);}QLabel:pressed{background:rgb(38,38,38);"
    "border-image: url(:/Resource/Image/portLoad/%1);}";

QString drawerStyle(const char *kind)
{
    return QStringLiteral("QLabel{border-image: url(:/Resource/Images/globalResource/drawer/btn_%1_normal.png);}"
                          "QLabel:hover{border-image: url(:/Resource/Images/globalResource/drawer/btn_%1_hover.png);}"
                          "QLabel:pressed{border-image: "
                          "url(:/Resource/Images/globalResource/drawer/btn_%1_Pressed.png);}")
        .arg(QLatin1String(kind));
}

const DeviceCapability *capabilityOf(int modelId)
{
    const DeviceCapabilityCollection *collection = DeviceCapabilityCollection::getInstance();
    if (!collection)
        return nullptr;
    const auto map = collection->getDeviceCapMap();
    for (const DeviceCapability *cap : map) {
        if (cap && int(cap->ModelID) == modelId)
            return cap;
    }
    return nullptr;
}

} // namespace

// ---- computation ----

PortLoadSummary PortLoad::compute(const QList<DeviceBaseInfo *> &devices, const QList<ScreenScene *> &scenes)
{
    PortLoadSummary summary;
    for (const DeviceBaseInfo *device : devices) {
        if (!device)
            continue;
        // The grouping and the zones only read the records: the cabinets'
        // own are taken, not copies of them.
        QList<CabinetInfo *> cabinets;
        for (ScreenScene *scene : scenes) {
            for (DeviceControl *frame : scene->getDeviceList()) {
                if (!(*frame->getDeviceInfo() == *device))
                    continue;
                const QList<QGraphicsItem *> inFrame = frame->cabinetControlsInDevice();
                for (QGraphicsItem *item : inFrame) {
                    if (item->type() != EditorItem::Cabinet)
                        continue;
                    CabinetInfo *info = static_cast<CabinetControl *>(item)->cabinetInfo();
                    if (*info->getDeviceInfo() == *device && info->isConnected())
                        cabinets.append(info);
                }
            }
        }
        const CabinetGroupByPort groups = CommonFunction::getCabinetGroupByPort(cabinets);
        const PortLoadMap sizes = CommonFunction::getAllPortLoadSizeByCabinet(groups);
        const DeviceCapability *cap = capabilityOf(device->getDevModelID());
        const QString key = PortLoadControls::getDevicePortLoadInfoKey(
            device->getCommPortName(), cap ? cap->Name : QString(), device->getDeviceID());
        summary.keys.append(key);
        // One rule for wiring and load: the support list says coaxial.
        const double capacity = ScreenScene::portCapacity(device->getDevModelID(), device->getIsEnabled8BitLoad());
        QList<StructPortLoadInfo> ports;
        for (int p = 0; p < device->getPortCount(); ++p) {
            QSize size(0, 0);
            CommonFunction::getPortLoading(sizes, p, size);
            StructPortLoadInfo info;
            info.load = size.width() * size.height();
            info.capacity = capacity;
            if (info.load > capacity)
                ++summary.overloaded;
            ports.append(info);
        }
        summary.loads.insert(key, ports);
        qDeleteAll(sizes);
        CommonFunction::deleteCabinetGroupByPort(groups);
    }
    return summary;
}

QString PortLoad::statusText(int overloaded)
{
    if (overloaded < 1)
        return QCoreApplication::translate("PortLoadControls", "带载正常");
    return QString::number(overloaded) + QCoreApplication::translate("PortLoadControls", "个输出口超出带载");
}

QString PortLoad::statusIconStyle(int overloaded)
{
    return QString::fromLatin1(kIconStyle)
        .arg(QLatin1String(overloaded < 1 ? "icon_right_normal.png" : "icon_Warning_normal.png"));
}

// ---- bar ----

ProgressBarEx::ProgressBarEx(QWidget *parent) : QProgressBar(parent)
{
    setTextVisible(false);
    setProgressBarStyle();
}

void ProgressBarEx::setValue(int value)
{
    QProgressBar::setValue(value);
}

void ProgressBarEx::setValueBgColor(const QColor &color)
{
    m_valueColor = color;
    setProgressBarStyle();
}

void ProgressBarEx::setProgressBarStyle()
{
    setStyleSheet(QStringLiteral("QProgressBar{background-color:") + m_backgroundColor.name()
                  + QStringLiteral(";border-radius: 2px;height:10px;text-align: right;color: #878787;}"
                                   "QProgressBar::chunk{border-radius:2px;border:1px solid ")
                  + m_valueColor.name() + QStringLiteral(";background-color:") + m_valueColor.name()
                  + QStringLiteral(";}"));
}

// ---- one port ----

PortLoadInfo::PortLoadInfo(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PortLoadingInfo"));
    m_layout = new QGridLayout(this);
    m_layout->setSpacing(0);
    m_layout->setHorizontalSpacing(5);
    m_layout->setVerticalSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_bar = new ProgressBarEx(this);
    m_bar->setFixedSize(120, 12);
    m_bar->setRange(0, 100);
    m_label = new QLabel(this);
    m_label->setFixedSize(70, 12);
    m_layout->addWidget(m_bar, 0, 0);
    m_layout->addWidget(m_label, 0, 1);
    setFixedSize(195, 12);
    setStyleSheet(QStringLiteral("QFrame#PortLoadingInfo{background:rgb(48,50,56);border:0;}QLabel{background:rgb(48,"
                                 "50,56);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    // 12 px is a line of the old 9 px bitmap font; the percentage takes the
    // line of the font it is shown in.
    const int line = Controls::lineHeight(m_label, 12);
    m_label->setFixedHeight(line);
    setFixedHeight(line);
}

void PortLoadInfo::updatePortLoadingInfoData(int load, int capacity)
{
    m_bar->setRange(0, capacity);
    m_bar->setValue(load > capacity ? capacity : load);
    m_bar->setValueBgColor(load <= capacity ? QColor(66, 145, 240, 255) : QColor(240, 70, 70, 255));
    // A port without capacity counts as full.
    const double r = capacity > 0 ? double(load) / capacity * 100.0 : (load > 0 ? 1001.0 : 0.0);
    QString text;
    if (r > 1000)
        text = QStringLiteral(">1000%");
    else if (r > 100)
        text = QString::number(r, 'f', 1) + QLatin1Char('%');
    else
        text = QString::number(r, 'f', 2) + QLatin1Char('%');
    m_label->setText(text);
}

QString PortLoadInfo::percentText() const
{
    return m_label->text();
}

void PortLoadInfo::setLoadInfoWidth(int width)
{
    const int w = qBound(90, width, 190);
    setFixedWidth(w);
    m_bar->setFixedWidth(w - 70 - 5);
}

// ---- one line ----

PortRowLineItemInfos::PortRowLineItemInfos(QWidget *parent) : QFrame(parent)
{
    // Not "PortLoadingInfos", which the sheet below paints red: a red band
    // beside every port would read as an overload.
    setObjectName(QStringLiteral("PortLoadingLine"));
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(10);
    m_layout->setContentsMargins(10, 0, 0, 0);
    m_label = new LabelEx(this);
    m_label->setFixedSize(75, 12);
    m_layout->addWidget(m_label);
    m_layout->addStretch();
    setStyleSheet(QStringLiteral("QFrame#PortLoadingInfos{background:rgb(255,69,69);}QLabel{background:rgb(48,50,56); "
                                 "color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    // As tall as a line of the range label's font.
    const int line = Controls::lineHeight(m_label, 12);
    m_label->setFixedHeight(line);
    setFixedHeight(line);
}

void PortRowLineItemInfos::setPortTipText(const QString &text)
{
    if (!m_label)
        return;
    // The range is shown whole, in every language.
    m_label->setFixedWidth(Controls::textWidthFor(m_label, text, 75));
    m_label->setText(text);
    if (m_maxCount > 0)
        setMaxRowLineCount(m_maxCount);
}

QString PortRowLineItemInfos::getPortTipText() const
{
    return m_label ? m_label->text() : QString();
}

void PortRowLineItemInfos::addLoadingInfo(const QList<StructPortLoadInfo> &infos)
{
    for (const StructPortLoadInfo &info : infos) {
        auto *entry = new PortLoadInfo(this);
        entry->updatePortLoadingInfoData(info.load, int(info.capacity));
        m_layout->insertWidget(m_layout->count() - 1, entry);
        m_infos.append(entry);
    }
}

void PortRowLineItemInfos::updateLoadingInfo(const QList<StructPortLoadInfo> &infos)
{
    for (int i = 0; i < m_infos.size() && i < infos.size(); ++i)
        m_infos.at(i)->updatePortLoadingInfoData(infos.at(i).load, int(infos.at(i).capacity));
}

void PortRowLineItemInfos::removeLoadingInfo(int index)
{
    if (index < 0 || index >= m_infos.size())
        return;
    PortLoadInfo *entry = m_infos.takeAt(index);
    m_layout->removeWidget(entry);
    delete entry;
}

void PortRowLineItemInfos::clearLoadingInfos()
{
    while (!m_infos.isEmpty())
        removeLoadingInfo(0);
}

void PortRowLineItemInfos::setItemWidth(int width)
{
    setFixedWidth(width);
    for (PortLoadInfo *entry : qAsConst(m_infos))
        entry->setLoadInfoWidth((width - 64) / 4);
}

void PortRowLineItemInfos::setMaxRowLineCount(int count)
{
    m_maxCount = count;
    const int entryWidth = m_infos.isEmpty() ? 0 : m_infos.first()->width();
    setFixedWidth(m_label->width() + count * (m_layout->spacing() + entryWidth) + 20);
}

// ---- one device's content ----

PortLoadContent::PortLoadContent(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PortLoadContent"));
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(8);
    m_layout->addStretch(10);
    setFixedWidth(782);
    setStyleSheet(QStringLiteral("QFrame#PortLoadContent{background:rgb(48,50,56);}"));
}

void PortLoadContent::addPortLoadRowLineItem(const QList<StructPortLoadInfo> &infos)
{
    const int groups = (infos.size() + 3) / 4;
    int largest = 0;
    for (int k = 0; k < groups; ++k) {
        const QList<StructPortLoadInfo> group = infos.mid(4 * k, 4);
        auto *line = new PortRowLineItemInfos(this);
        line->setPortTipText(m_portText + QLatin1Char(' ') + QString::number(4 * k + 1) + QLatin1Char('-')
                             + QString::number(4 * k + group.size()));
        line->addLoadingInfo(group);
        largest = qMax(largest, group.size());
        line->setMaxRowLineCount(largest);
        m_layout->insertWidget(m_layout->count() - 1, line);
        m_lines.append(line);
    }
    const int width = m_lines.isEmpty() ? this->width() : m_lines.last()->width();
    // Lines taller than 12 px take their extra height too.
    const int extra = m_lines.isEmpty() ? 0 : m_lines.last()->height() - 12;
    setFixedSize(width, m_layout->spacing() * (2 * groups + 1) + 10 + groups * qMax(0, extra));
}

void PortLoadContent::updatePortLoadRowLineItem(const QList<StructPortLoadInfo> &infos)
{
    for (int k = 0; k < m_lines.size(); ++k)
        m_lines.at(k)->updateLoadingInfo(infos.mid(4 * k, 4));
}

void PortLoadContent::removePortLoadRowLineItem(int index)
{
    if (index < 0 || index >= m_lines.size())
        return;
    PortRowLineItemInfos *line = m_lines.takeAt(index);
    m_layout->removeWidget(line);
    delete line;
}

void PortLoadContent::clearPortLoadRowLineItems()
{
    while (!m_lines.isEmpty())
        removePortLoadRowLineItem(0);
}

void PortLoadContent::setLoadContentWidth(int width)
{
    setFixedWidth(width);
    for (PortRowLineItemInfos *line : qAsConst(m_lines))
        line->setItemWidth(width);
}

void PortLoadContent::setStrPortText(const QString &text)
{
    const QString old = m_portText;
    m_portText = text;
    for (PortRowLineItemInfos *line : qAsConst(m_lines)) {
        QString range = line->getPortTipText().mid(old.size()).trimmed();
        line->setPortTipText(text + QLatin1Char(' ') + range);
    }
}

// ---- one device ----

PortLoadItem::PortLoadItem(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PortLoadingTitle"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(0);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(12);
    m_shrink = new QLabel(this);
    m_shrink->setObjectName(QStringLiteral("label_shrik"));
    m_shrink->setFixedSize(16, 16);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label_title"));
    m_title->setMinimumSize(300, 16);
    m_title->setMaximumHeight(16);
    row->addWidget(m_shrink);
    row->addWidget(m_title);
    row->addStretch();
    grid->addLayout(row, 0, 0);
    m_contentFrame = new QFrame(this);
    m_contentFrame->setObjectName(QStringLiteral("frame_content"));
    m_contentFrame->setFrameShape(QFrame::StyledPanel);
    m_contentFrame->setFrameShadow(QFrame::Raised);
    m_contentFrame->setLineWidth(0);
    grid->addWidget(m_contentFrame, 1, 0);
    // The item's height leaves the spacer out: it gives way, never the rows.
    grid->addItem(new QSpacerItem(0, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    setFixedWidth(row->spacing() + 16 + 300 + 712);
    setStyleSheet(QStringLiteral("QFrame{background:rgb(48,50,56);border:0;}QLabel{background:rgb(48,50,56); "
                                 "color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    // The device key takes a whole line of its font.
    const int titleLine = Controls::lineHeight(m_title, 16);
    m_title->setMaximumHeight(titleLine);
    m_title->setMinimumHeight(titleLine);
    m_shrink->installEventFilter(this);
    m_title->installEventFilter(this);
    m_expanded = false;
    setFixedHeight(m_title->height());
    setWorkSpaceisShow(true);
}

void PortLoadItem::setTitleText(const QString &text)
{
    m_title->setText(text);
}

QString PortLoadItem::getTitleText() const
{
    return m_title->text();
}

bool PortLoadItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_shrink || watched == m_title) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressed = true;
        } else if (event->type() == QEvent::MouseButtonRelease && m_pressed) {
            m_pressed = false;
            setWorkSpaceisShow(!m_expanded);
            emit signals_setWorkSpaceIsShow();
        }
    }
    return QFrame::eventFilter(watched, event);
}

void PortLoadItem::setWorkSpaceisShow(bool show)
{
    if (show == m_expanded && m_shrink->styleSheet().size())
        return;
    const bool was = m_expanded;
    m_expanded = show;
    m_shrink->setStyleSheet(drawerStyle(show ? "open" : "close"));
    m_contentFrame->setVisible(show);
    if (show != was)
        setFixedHeight(height() + (show ? 1 : -1) * m_contentFrame->height());
}

void PortLoadItem::addPortLoadItemContent(const QList<StructPortLoadInfo> &infos)
{
    if (!m_content) {
        m_content = new PortLoadContent(m_contentFrame);
        auto *fill = new QVBoxLayout(m_contentFrame);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(m_content);
    }
    m_content->setStrPortText(m_portText);
    m_content->addPortLoadRowLineItem(infos);
    m_contentFrame->setFixedSize(m_content->size());
    setFixedHeight(m_title->height() + m_content->height());
}

void PortLoadItem::updatePortLoadItem(const QList<StructPortLoadInfo> &infos)
{
    if (m_content)
        m_content->updatePortLoadRowLineItem(infos);
}

void PortLoadItem::setItemWidth(int width)
{
    setFixedWidth(width);
    if (width - 16 > 0 && m_content)
        m_content->setLoadContentWidth(width - 16);
}

void PortLoadItem::setStrPortText(const QString &text)
{
    m_portText = text;
    if (m_content)
        m_content->setStrPortText(text);
}

// ---- panel ----

PortLoadControls::PortLoadControls(QWidget *parent) : QFrame(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(12);
    m_layout->addStretch(10);
    setStyleSheet(QStringLiteral("QFrame{background:rgb(48,50,56);border:0;}"));
}

QString PortLoadControls::getDevicePortLoadInfoKey(const QString &portName, const QString &modelName, int deviceId)
{
    return portName + QLatin1Char('-') + modelName + QLatin1Char('-') + QString::number(deviceId + 1);
}

void PortLoadControls::addPortLoadItem(const PortLoadInfoMap &loads)
{
    for (const QString &key : qAsConst(m_keys)) {
        auto *item = new PortLoadItem(this);
        item->setStrPortText(m_portText);
        connect(item, &PortLoadItem::signals_setWorkSpaceIsShow, this,
                &PortLoadControls::on_resetPortLoadControlsHeight);
        item->setTitleText(key);
        item->addPortLoadItemContent(loads.value(key));
        m_layout->insertWidget(m_layout->count() - 1, item);
        m_items.append(item);
    }
    on_resetPortLoadControlsHeight();
}

void PortLoadControls::updatePortLoadItems(const PortLoadInfoMap &loads)
{
    for (auto it = loads.cbegin(); it != loads.cend(); ++it) {
        for (PortLoadItem *item : qAsConst(m_items)) {
            if (item->getTitleText() == it.key())
                item->updatePortLoadItem(it.value());
        }
    }
}

void PortLoadControls::clearPortLoadItems()
{
    for (PortLoadItem *item : qAsConst(m_items)) {
        m_layout->removeWidget(item);
        delete item;
    }
    m_items.clear();
}

void PortLoadControls::setControlWidth(int width)
{
    setFixedWidth(width);
    for (PortLoadItem *item : qAsConst(m_items))
        item->setItemWidth(width);
}

void PortLoadControls::setStrPortText(const QString &text)
{
    m_portText = text;
    for (PortLoadItem *item : qAsConst(m_items))
        item->setStrPortText(text);
}

void PortLoadControls::on_resetPortLoadControlsHeight()
{
    if (m_items.isEmpty())
        return;
    int height = 0;
    for (PortLoadItem *item : qAsConst(m_items))
        height += item->height() + m_layout->spacing();
    setFixedHeight(height + 6 + m_layout->spacing());
}
