#pragma once

#include "packdll_export.h"

#include <QVector>

// The few libusb-1.0 calls the USB transport makes, behind an interface so
// that its command, zero-length packet and read-retry logic can run against
// a fake. Results are libusb's: 0 success, negative error codes.
class PACKDLL_EXPORT UsbBackend
{
public:
    using Handle = void *;

    struct Device
    {
        int bus = 0;
        int port = 0;
        bool descriptorOk = false;
        quint16 vendorId = 0;
        quint16 productId = 0;
        void *device = nullptr; // backend's own reference
    };

    virtual ~UsbBackend();

    // A reference on the default context (libusb_init / libusb_exit).
    virtual bool acquireContext() = 0;
    virtual void releaseContext() = 0;
    // Fills `devices` with referenced devices; freeDeviceList drops the references.
    virtual bool getDeviceList(QVector<Device> *devices) = 0;
    virtual void freeDeviceList(QVector<Device> *devices) = 0;
    virtual int open(const Device &device, Handle *handle) = 0;
    virtual bool configDescriptor(const Device &device, int *interfaceCount, int *configurationValue) = 0;
    virtual int setConfiguration(Handle handle, int configurationValue) = 0;
    virtual void setAutoDetachKernelDriver(Handle handle, bool enable) = 0;
    virtual int claimInterface(Handle handle, int number) = 0;
    virtual void releaseInterface(Handle handle, int number) = 0;
    virtual void close(Handle handle) = 0;
    virtual int bulkTransfer(Handle handle, unsigned char endpoint, unsigned char *data, int length,
                             int *transferred, unsigned int timeoutMs) = 0;
    virtual int clearHalt(Handle handle, unsigned char endpoint) = 0;

    // The process-wide backend: libusb unless a test installed another one.
    static UsbBackend *instance();
    // Installs `backend` (not owned); nullptr restores libusb.
    static void setInstance(UsbBackend *backend);
};
