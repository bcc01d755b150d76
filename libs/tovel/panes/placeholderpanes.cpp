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

ToolDialogStandIn::ToolDialogStandIn(QWidget *parent) : QDialog(parent) {}

void ToolDialogStandIn::initData(DeviceCapability *capability, DeviceSendCardParas *paras)
{
    m_pCapability = capability;
    m_pParas = paras;
}

} // namespace Tovel
