/*
 * Implements the D2xxApi calls on libftdi1 and keeps the process-wide pointer that decides which
 * implementation callers get. A handle from openEx owns one libftdi context and a byte store until
 * close frees both. Received data takes two steps: getQueueStatus pulls bytes from the adapter
 * into the store, and read hands them out from there.
 */
#include "d2xxapi.h"

#include "packdll_log.h"

#include <ftdi.h>

#include <QMutex>

#include <atomic>

namespace {

constexpr int FtdiVendor = 0x0403;
constexpr int FtdiProducts[] = {0x6001, 0x6010, 0x6011, 0x6014, 0x6015};

// One opened adapter; libftdi has no queue status, so bytes read ahead are
// kept here until taken.
struct FtdiHandle
{
    ftdi_context *ctx = nullptr;
    QByteArray pending;
};

class LibFtdiApi final : public D2xxApi
{
public:
    int listDevices(QList<QByteArray> *serials) override
    {
        serials->clear();
        ftdi_context *ctx = ftdi_new();
        if (!ctx)
            return FT_OTHER_ERROR;
        ftdi_device_list *list = nullptr;
        // Vendor and product 0: every id libftdi knows as FTDI's.
        const int count = ftdi_usb_find_all(ctx, &list, 0, 0);
        if (count < 0) {
            ftdi_free(ctx);
            return FT_OTHER_ERROR;
        }
        for (ftdi_device_list *it = list; it; it = it->next) {
            char serial[64] = {};
            // An adapter whose strings cannot be read is left out, so FT_OK may come with fewer
            // entries than count.
            if (ftdi_usb_get_strings(ctx, it->dev, nullptr, 0, nullptr, 0, serial, sizeof serial) == 0)
                serials->append(QByteArray(serial));
        }
        ftdi_list_free(&list);
        ftdi_free(ctx);
        return FT_OK;
    }

    int openEx(const QByteArray &serial, Handle *handle) override
    {
        *handle = nullptr;
        ftdi_context *ctx = ftdi_new();
        if (!ctx)
            return FT_OTHER_ERROR;
        for (int product : FtdiProducts) {
            // The first product id with a matching serial wins; the context then belongs to the
            // handle and is not freed here.
            if (ftdi_usb_open_desc(ctx, FtdiVendor, product, nullptr, serial.constData()) == 0) {
                // Short latency so that small replies come back quickly.
                ftdi_set_latency_timer(ctx, 2);
                auto *h = new FtdiHandle;
                h->ctx = ctx;
                *handle = h;
                return FT_OK;
            }
        }
        ftdi_free(ctx);
        return FT_DEVICE_NOT_FOUND;
    }

    int setBaudRate(Handle handle, int baud) override
    {
        FtdiHandle *h = cast(handle);
        return h && ftdi_set_baudrate(h->ctx, baud) == 0 ? FT_OK : FT_IO_ERROR;
    }

    int setDataCharacteristics(Handle handle, int dataBits, int stopBits, int parity) override
    {
        FtdiHandle *h = cast(handle);
        if (!h)
            return FT_INVALID_HANDLE;
        const ftdi_bits_type bits = dataBits == 7 ? BITS_7 : BITS_8;
        // Stop bits arrive in D2XX numbering: 0 means one, 1 means one and a half, and anything
        // else, such as 2, means two.
        const ftdi_stopbits_type stop = stopBits == 0 ? STOP_BIT_1 : (stopBits == 1 ? STOP_BIT_15 : STOP_BIT_2);
        const ftdi_parity_type par = ftdi_parity_type(parity);
        return ftdi_set_line_property(h->ctx, bits, stop, par) == 0 ? FT_OK : FT_IO_ERROR;
    }

    int setTimeouts(Handle handle, int readTimeoutMs, int writeTimeoutMs) override
    {
        FtdiHandle *h = cast(handle);
        if (!h)
            return FT_INVALID_HANDLE;
        // Only stored in the context here; libftdi applies them to later transfers, so the read
        // time-out concerns getQueueStatus, while read never waits.
        h->ctx->usb_read_timeout = readTimeoutMs;
        h->ctx->usb_write_timeout = writeTimeoutMs;
        return FT_OK;
    }

    int write(Handle handle, const char *bytes, int count, int *written) override
    {
        FtdiHandle *h = cast(handle);
        if (!h)
            return FT_INVALID_HANDLE;
        const int rc = ftdi_write_data(h->ctx, reinterpret_cast<const unsigned char *>(bytes), count);
        if (rc < 0)
            return FT_IO_ERROR;
        *written = rc;
        return FT_OK;
    }

    int getQueueStatus(Handle handle, int *waiting) override
    {
        FtdiHandle *h = cast(handle);
        if (!h)
            return FT_INVALID_HANDLE;
        unsigned char chunk[4096];
        // Fetches at most 4096 bytes per call, and 0 is a normal answer when nothing has come.
        // With 10 bytes pending and 20 arriving, waiting becomes 30.
        const int rc = ftdi_read_data(h->ctx, chunk, sizeof chunk);
        if (rc < 0)
            return FT_IO_ERROR;
        h->pending.append(reinterpret_cast<const char *>(chunk), rc);
        *waiting = h->pending.size();
        return FT_OK;
    }

    int read(Handle handle, char *buffer, int count, int *got) override
    {
        FtdiHandle *h = cast(handle);
        if (!h)
            return FT_INVALID_HANDLE;
        // Serves from the store alone: with 30 bytes pending and 12 asked, 12 are copied and 18
        // stay in order. An empty store gives 0 with FT_OK.
        const int n = qMin(count, h->pending.size());
        memcpy(buffer, h->pending.constData(), size_t(n));
        h->pending.remove(0, n);
        *got = n;
        return FT_OK;
    }

    int close(Handle handle) override
    {
        FtdiHandle *h = cast(handle);
        if (!h)
            return FT_INVALID_HANDLE;
        ftdi_usb_close(h->ctx);
        ftdi_free(h->ctx);
        delete h;
        return FT_OK;
    }

private:
    // No type check: the handle must come from this class's openEx and not be closed yet. Null
    // stays null, which the callers test.
    static FtdiHandle *cast(Handle handle) { return static_cast<FtdiHandle *>(handle); }
};

LibFtdiApi g_libFtdi;
std::atomic<D2xxApi *> g_installedApi{nullptr};

} // namespace

D2xxApi::~D2xxApi() = default;

D2xxApi *D2xxApi::instance()
{
    // Loaded once, so that the test and the returned pointer agree even if setInstance runs in
    // between.
    D2xxApi *installed = g_installedApi.load();
    return installed ? installed : &g_libFtdi;
}

void D2xxApi::setInstance(D2xxApi *api)
{
    g_installedApi = api;
}
