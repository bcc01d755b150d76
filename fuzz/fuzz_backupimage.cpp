// Fuzz harness of the controller plug-in's backup file (".pbk"): the check
// every restore passes before its first write, for the model the file names
// and for another one.

#include "deviceaccess/sendcardfortovelaccessor.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

int fuzzOneBackupImage(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(qMin<size_t>(size, 4 << 20)));
    const int model = bytes.size() >= 2 ? int(quint8(bytes.at(0))) | int(quint8(bytes.at(1))) << 8 : 0;
    QString why;
    Tovel::SendCardforTovelAccessor::checkRestoreData(bytes, model, &why);
    Tovel::SendCardforTovelAccessor::checkRestoreData(bytes, model ^ 1, &why);
    Tovel::SendCardforTovelAccessor::backupCheckResult(bytes);
    return 0;
}
