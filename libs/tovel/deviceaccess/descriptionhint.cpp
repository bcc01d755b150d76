/*
 * Builds the translated advice shown when a controller's description is absent, too new or without
 * a program list. The model appears in decimal and as four hex digits, so 291 reads 0x0123.
 * Version, name and folder go in through one multi-argument call, so a percent sign inside one of
 * them is not taken for a place marker.
 */
#include "descriptionhint.h"

#include "capabilityfolder.h"

#include <QDir>

namespace Tovel {

QString DescriptionHint::folder()
{
    return QDir::toNativeSeparators(userCapabilityFolder());
}

QString DescriptionHint::text(int model, const QString &version)
{
    return tr("没有适合型号 %1（0x%2）程序版本 %3 的设备描述文件。请把该型号的设备描述文件（.xml）放入文件夹 %4 后重新刷新设备。")
        .arg(model)
        .arg(model, 4, 16, QLatin1Char('0'))
        .arg(version, folder());
}

QString DescriptionHint::versionBelowText(int model, const QString &version, double lowest)
{
    return tr("型号 %1（0x%2）的程序版本 %3 低于该型号设备描述文件的最低版本 %4。请把设备程序升级到 V%4 或以上版本。")
        .arg(model)
        .arg(model, 4, 16, QLatin1Char('0'))
        .arg(version, QString::number(lowest, 'g', 6));
}

QString DescriptionHint::noProgramListText(int model, const QString &version, const QString &name)
{
    return tr("型号 %1（0x%2）的设备描述文件“%3”没有程序列表（ProgramProperty），无法读取程序版本 %4 的设备参数。"
              "请把含程序列表的该型号设备描述文件（.xml）放入文件夹 %5 后重新刷新设备。")
        .arg(model)
        .arg(model, 4, 16, QLatin1Char('0'))
        .arg(name, version, folder());
}

} // namespace Tovel
