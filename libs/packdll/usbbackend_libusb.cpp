#include "usbbackend.h"

#include <libusb.h>

#include <atomic>

namespace {

class LibUsbBackend final : public UsbBackend
{
public:
    bool acquireContext() override { return libusb_init(nullptr) == 0; }
    void releaseContext() override { libusb_exit(nullptr); }

    bool getDeviceList(QVector<Device> *devices) override
    {
        devices->clear();
        libusb_device **list = nullptr;
        const ssize_t count = libusb_get_device_list(nullptr, &list);
        if (count < 0)
            return false;
        for (ssize_t i = 0; i < count; ++i) {
            libusb_device *dev = list[i];
            Device d;
            d.bus = libusb_get_bus_number(dev);
            d.port = libusb_get_port_number(dev);
            libusb_device_descriptor desc{};
            d.descriptorOk = libusb_get_device_descriptor(dev, &desc) == 0;
            d.vendorId = desc.idVendor;
            d.productId = desc.idProduct;
            d.device = libusb_ref_device(dev);
            devices->append(d);
        }
        libusb_free_device_list(list, 1);
        return true;
    }

    void freeDeviceList(QVector<Device> *devices) override
    {
        for (const Device &d : qAsConst(*devices))
            libusb_unref_device(static_cast<libusb_device *>(d.device));
        devices->clear();
    }

    int open(const Device &device, Handle *handle) override
    {
        libusb_device_handle *h = nullptr;
        const int rc = libusb_open(static_cast<libusb_device *>(device.device), &h);
        *handle = h;
        return rc;
    }

    bool configDescriptor(const Device &device, int *interfaceCount, int *configurationValue) override
    {
        libusb_config_descriptor *config = nullptr;
        if (libusb_get_config_descriptor(static_cast<libusb_device *>(device.device), 0, &config) != 0 || !config)
            return false;
        *interfaceCount = config->bNumInterfaces;
        *configurationValue = config->bConfigurationValue;
        libusb_free_config_descriptor(config);
        return true;
    }

    int setConfiguration(Handle handle, int value) override
    {
        return libusb_set_configuration(static_cast<libusb_device_handle *>(handle), value);
    }

    void setAutoDetachKernelDriver(Handle handle, bool enable) override
    {
        libusb_set_auto_detach_kernel_driver(static_cast<libusb_device_handle *>(handle), enable ? 1 : 0);
    }

    int claimInterface(Handle handle, int number) override
    {
        return libusb_claim_interface(static_cast<libusb_device_handle *>(handle), number);
    }

    void releaseInterface(Handle handle, int number) override
    {
        libusb_release_interface(static_cast<libusb_device_handle *>(handle), number);
    }

    void close(Handle handle) override { libusb_close(static_cast<libusb_device_handle *>(handle)); }

    int bulkTransfer(Handle handle, unsigned char endpoint, unsigned char *data, int length, int *transferred,
                     unsigned int timeoutMs) override
    {
        return libusb_bulk_transfer(static_cast<libusb_device_handle *>(handle), endpoint, data, length,
                                    transferred, timeoutMs);
    }

    int clearHalt(Handle handle, unsigned char endpoint) override
    {
        return libusb_clear_halt(static_cast<libusb_device_handle *>(handle), endpoint);
    }
};

LibUsbBackend g_libusb;
std::atomic<UsbBackend *> g_installed{nullptr};

} // namespace

UsbBackend::~UsbBackend() = default;

UsbBackend *UsbBackend::instance()
{
    UsbBackend *installed = g_installed.load();
    return installed ? installed : &g_libusb;
}

void UsbBackend::setInstance(UsbBackend *backend)
{
    g_installed = backend;
}
