#include "propertypages.h"

#include "propertyhelpers.h"

#include "devicedataadapterfortovel.h"

namespace Tovel {

namespace {
void follow(QFrame *page, DeviceSendCardAssociateBase *selection)
{
    page->setEnabled(selection && selection->m_pDeviceSendCardParas);
}
} // namespace

BrowsePropertyPriviewWidget::BrowsePropertyPriviewWidget(QWidget *parent) : QFrame(parent)
{
    setStyleSheet(PropertyUi::pageStyle());
    setFixedWidth(382);
}

void BrowsePropertyPriviewWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase *selection)
{
    follow(this, selection);
}

BrowsePropertyColortWidget::BrowsePropertyColortWidget(QWidget *parent) : QFrame(parent)
{
    setStyleSheet(PropertyUi::pageStyle());
}

void BrowsePropertyColortWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase *selection)
{
    follow(this, selection);
}

BrowsePropertySystemWidget::BrowsePropertySystemWidget(QWidget *parent) : QFrame(parent)
{
    setStyleSheet(PropertyUi::pageStyle());
}

void BrowsePropertySystemWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase *selection)
{
    follow(this, selection);
}

BrowsePropertyAudioWidget::BrowsePropertyAudioWidget(QWidget *parent) : QFrame(parent)
{
    setStyleSheet(PropertyUi::pageStyle());
}

void BrowsePropertyAudioWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase *selection)
{
    follow(this, selection);
}

} // namespace Tovel
