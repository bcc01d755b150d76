/*
 * Gives the device panes one access point to device data, backed by a thin forwarder to the
 * adapter singleton or by an object put in its place. deviceTreeAdapter() looks at the replacement
 * pointer on every call, so a swap takes effect from the next call on. A separate helper decides
 * which models go with the interface language.
 */
#include "devicetreeadapter.h"

#include "devicedataadapterfortovel.h"

namespace Tovel {

namespace {

class ProductTreeAdapter : public DeviceTreeAdapter
{
public:
    static DeviceDataAdapterForTovel *a() { return DeviceDataAdapterForTovel::getInstance(); }
    IDeviceDataAdapter *notifier() override { return a(); }
    QList<DeviceBaseInfo> sendDeviceList() override
    {
        QList<DeviceBaseInfo> list;
        a()->GetSendDeviceList(list);
        return list;
    }
    QList<DeviceBaseInfo> offLineDeviceList() override { return a()->getOffLineDeviceList(); }
    DeviceSendCardParas *offlineDeviceParas() override { return a()->getOfflineDeviveParas(); }
    void initAdapterModel(DeviceModelMap &model) override { a()->initAdapterModel(model); }
    void clearAdapterModel(DeviceModelMap &model) override { a()->clearAdapterModel(model); }
    DeviceModelMap adapterModel() override { return a()->deviceModel(); }
    void getSendDeviceParasList(QList<DeviceBaseInfo> &devices, DeviceSendCardAssociateBase &selection) override
    {
        a()->GetSendDeviceParasList(devices, selection);
    }
    void forgetCurrentDevice(DeviceSendCardParas *set) override
    {
        // Another set may have become current in the meantime. Without this comparison a late call
        // for the old set would clear the new one.
        if (!set || a()->currentDeviceParas() != set)
            return;
        // A request without a set clears the adapter's current device.
        QList<DeviceBaseInfo> none;
        DeviceSendCardAssociateBase empty;
        a()->GetSendDeviceParasList(none, empty);
    }
};

DeviceTreeAdapter *g_treeAdapter = nullptr;

} // namespace

DeviceTreeAdapter *deviceTreeAdapter()
{
    static ProductTreeAdapter product;
    return g_treeAdapter ? g_treeAdapter : &product;
}

void setDeviceTreeAdapter(DeviceTreeAdapter *adapter)
{
    // The pointer is borrowed and not deleted here, so the object must outlive its use. Null
    // brings the product adapter back.
    g_treeAdapter = adapter;
}

bool countryFitsLanguage(int country, const QString &language, bool strict)
{
    const bool chinese = language == QStringLiteral("中文(zh-cn)");
    if (strict)
        return chinese ? (country == 0 || country == 2) : (country == 1 || country == 2);
    // Differs from the strict test only outside 0 to 2: country 3 is refused above and accepted
    // here.
    return chinese ? country != 1 : country != 0;
}

} // namespace Tovel
