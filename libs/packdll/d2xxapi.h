#pragma once

#include "packdll_export.h"

#include <QByteArray>
#include <QList>

// The FTDI calls the FTDI serial transport makes, shaped like the D2XX
// library's (status 0 is FT_OK). The process-wide instance talks to the
// adapters through libftdi1; tests install a fake.
class PACKDLL_EXPORT D2xxApi
{
public:
    using Handle = void *;
    enum Status { FT_OK = 0, FT_INVALID_HANDLE = 1, FT_DEVICE_NOT_FOUND = 2, FT_DEVICE_NOT_OPENED = 3,
                  FT_IO_ERROR = 4, FT_OTHER_ERROR = 18 };

    virtual ~D2xxApi();

    // FT_ListDevices(..., FT_LIST_ALL | FT_OPEN_BY_SERIAL_NUMBER)
    virtual int listDevices(QList<QByteArray> *serialNumbers) = 0;
    // FT_OpenEx(serial, FT_OPEN_BY_SERIAL_NUMBER, &handle)
    virtual int openEx(const QByteArray &serialNumber, Handle *handle) = 0;
    virtual int setBaudRate(Handle handle, int baud) = 0;
    virtual int setDataCharacteristics(Handle handle, int dataBits, int stopBits, int parity) = 0;
    virtual int setTimeouts(Handle handle, int readTimeoutMs, int writeTimeoutMs) = 0;
    virtual int write(Handle handle, const char *bytes, int count, int *written) = 0;
    virtual int getQueueStatus(Handle handle, int *waiting) = 0;
    virtual int read(Handle handle, char *buffer, int count, int *got) = 0;
    virtual int close(Handle handle) = 0;

    static D2xxApi *instance();
    // Installs `api` (not owned); nullptr restores the libftdi1 one.
    static void setInstance(D2xxApi *api);
};
