/*
 * Keeps two borrowed pointers for the getters; a further initData call replaces both, and neither
 * is freed here.
 */
#include "placeholderpanes.h"

#include "devicedataadapterfortovel.h"

namespace Tovel {

ToolDialogStandIn::ToolDialogStandIn(QWidget *parent) : QDialog(parent) {}

void ToolDialogStandIn::initData(DeviceCapability *capability, DeviceSendCardParas *paras)
{
    m_pCapability = capability;
    m_pParas = paras;
}

} // namespace Tovel
