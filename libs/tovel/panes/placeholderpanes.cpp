#include "placeholderpanes.h"

#include "devicedataadapterfortovel.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Tovel {

namespace {
QTabWidget *addTabs(QWidget *owner, const QStringList &titles)
{
    auto *tabs = new QTabWidget(owner);
    for (const QString &title : titles)
        tabs->addTab(new QWidget(tabs), title);
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);
    return tabs;
}
} // namespace

BrowseDeviceWidget::BrowseDeviceWidget(const DeviceModelMap &model, QSize, QWidget *parent)
    : QFrame(parent), m_model(model)
{
    setObjectName(QStringLiteral("BrowseDeviceWidget"));
    m_pTitle = new QLabel(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pTitle);
    layout->addStretch();
    updateLanguage(QString());
}

void BrowseDeviceWidget::initSelfFlag(bool standAlone)
{
    m_bStandAlone = standAlone;
}

void BrowseDeviceWidget::slotUpdateDeviceChange(const DeviceModelMap &model)
{
    if (!m_bStandAlone)
        return;
    m_model = model;
    DeviceDataAdapterForTovel::getInstance()->initAdapterModel(m_model);
}

void BrowseDeviceWidget::addDeviceBaseInfo(const QList<DeviceBaseInfo> &devices)
{
    m_online += devices;
}

void BrowseDeviceWidget::addOffLineDeviceBaseInfo(const QList<DeviceBaseInfo> &devices)
{
    m_offline += devices;
}

void BrowseDeviceWidget::setDeviceBaseInfo(const QStringList &names)
{
    m_names = names;
}

void BrowseDeviceWidget::deviceCurRefresh(DeviceSendCardAssociateBase *) {}

void BrowseDeviceWidget::updateLanguage(const QString &)
{
    m_pTitle->setText(tr("设备"));
}

void BrowseDeviceWidget::updateWidgetUI() {}

BrowseViewWidget::BrowseViewWidget(QWidget *parent) : QFrame(parent)
{
    m_pTabs = addTabs(this, {QString(), QString(), QString()});
    updateLanguage();
}

void BrowseViewWidget::updateLanguage()
{
    m_pTabs->setTabText(0, tr("总览"));
    m_pTabs->setTabText(1, tr("画中画"));
    m_pTabs->setTabText(2, tr("输出"));
}

void BrowseViewWidget::slot_SetShowPipTab(const QString &tab)
{
    if (tab == QLatin1String("PIP"))
        m_pTabs->setCurrentIndex(1);
}

BrowsePropertyWidget::BrowsePropertyWidget(QWidget *parent) : QFrame(parent)
{
    m_pTabs = addTabs(this, {QString(), QString(), QString(), QString(), QString(), QString()});
    updateLanguage();
}

void BrowsePropertyWidget::updateLanguage()
{
    m_pTabs->setTabText(0, tr("属性"));
    m_pTabs->setTabText(1, tr("输入"));
    m_pTabs->setTabText(2, tr("输出"));
    m_pTabs->setTabText(3, tr("颜色"));
    m_pTabs->setTabText(4, tr("系统"));
    m_pTabs->setTabText(5, tr("音频"));
}

void BrowsePropertyWidget::updateWidgetUI() {}

void BrowsePropertyWidget::slot_SetShowPutOutPropertyTab(const QString &tab)
{
    if (tab == tr("输出"))
        m_pTabs->setCurrentIndex(2);
}

addDeviceDialog::addDeviceDialog(QWidget *parent) : QDialog(parent) {}

void addDeviceDialog::setDeviceList(const QList<DeviceBaseInfo> &, const CapabilityMap &) {}

void addDeviceDialog::updateLanguage(const QString &) {}

ToolDialogStandIn::ToolDialogStandIn(QWidget *parent) : QDialog(parent) {}

void ToolDialogStandIn::initData(DeviceCapability *capability, DeviceSendCardParas *paras)
{
    m_pCapability = capability;
    m_pParas = paras;
}

} // namespace Tovel
