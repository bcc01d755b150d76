#include "descriptionhint.h"

#include "capabilityfolder.h"

#include <QDir>

namespace Tovel {

QString DescriptionHint::text(int model, const QString &version)
{
    return tr("没有适合型号 %1（0x%2）程序版本 %3 的设备描述文件。请把该型号的设备描述文件（.xml）放入文件夹 %4 后重新刷新设备。")
        .arg(model)
        .arg(model, 4, 16, QLatin1Char('0'))
        .arg(version, QDir::toNativeSeparators(userCapabilityFolder()));
}

} // namespace Tovel
