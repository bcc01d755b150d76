/*
 * Turns a refused socket folder or a failed lock file into a message with the reason and a way
 * out. The socketFolderText without arguments runs the folder check and passes the result to its
 * overload, which words it by the kind of refusal; lockText does the same for the failure a
 * SingleInstance reports.
 */
#include "startrefusal.h"

#include "localsocketplace.h"

#include <QCoreApplication>
#include <QDir>

#include <cstring>

namespace StartRefusal {

QString socketFolderText()
{
    return socketFolderText(LocalSocketPlace::checkFolder());
}

QString socketFolderText(const LocalSocketPlace::FolderCheck &check)
{
    const QString path = QDir::toNativeSeparators(check.path);
    // The system's text is copied into a QString at once, because strerror may reuse its buffer on
    // the next call. Only the CannotMake and Unreadable texts use it.
    const QString system = QString::fromLocal8Bit(std::strerror(check.error));
    QString why;
    switch (check.refusal) {
    case LocalSocketPlace::Refusal::None:
        return QString();
    case LocalSocketPlace::Refusal::TooLong:
        // The number passed last replaces %n and lets a translation choose its plural form; %1
        // stays in the text until arg() fills it.
        return QCoreApplication::translate(
                   "StartRefusal",
                   "本地通讯所用的文件夹 %1 的路径太长，本地套接字的地址放不下，超出 %n 个字节。\n"
                   "请把 XDG_RUNTIME_DIR（未设置时为 TMPDIR）设为路径至少短这么多的文件夹，然后再启动软件。",
                   nullptr, check.bytesOver)
            .arg(path);
    case LocalSocketPlace::Refusal::CannotMake:
        return QCoreApplication::translate("StartRefusal",
                                           "本地通讯所用的文件夹 %1 无法创建（%2）。\n请把 XDG_RUNTIME_DIR "
                                           "设为只有您能进入的文件夹（权限 0700），然后再启动软件。")
            .arg(path, system);
    // From here on the cases only choose the reason; the sentence around it is built once after
    // the switch.
    case LocalSocketPlace::Refusal::Unreadable:
        why = QCoreApplication::translate("StartRefusal", "无法查看它（%1）").arg(system);
        break;
    case LocalSocketPlace::Refusal::Link:
        why = QCoreApplication::translate("StartRefusal", "它是一个链接，不是文件夹");
        break;
    case LocalSocketPlace::Refusal::NotFolder:
        why = QCoreApplication::translate("StartRefusal", "它不是文件夹");
        break;
    case LocalSocketPlace::Refusal::OtherOwner:
        why = QCoreApplication::translate("StartRefusal", "它属于另一个用户（%1）").arg(check.owner);
        break;
    case LocalSocketPlace::Refusal::OpenToOthers:
        // The mode is shown in octal, padded with zeros to four digits: 493 becomes 0755.
        why = QCoreApplication::translate("StartRefusal", "其他用户也能进入它（权限 %1）")
                  .arg(check.mode, 4, 8, QLatin1Char('0'));
        break;
    }
    // Both strings go into one arg() call, so a percent sign followed by a digit inside the path
    // is not taken for a placeholder.
    return QCoreApplication::translate("StartRefusal",
                                       "本地通讯所用的文件夹 %1 不能使用：%2。\n请删除它，或把 XDG_RUNTIME_DIR "
                                       "设为只有您能进入的文件夹（权限 0700），然后再启动软件。")
        .arg(path, why);
}

QString lockText(SingleInstance::LockFailure failure, const QString &lockPath)
{
    if (failure == SingleInstance::LockFailure::None)
        return QString();
    // This wording stands for Unwritable; the two more exact failures replace it below.
    QString why = QCoreApplication::translate("StartRefusal", "无法写入它，请检查其所在磁盘是否还有空间");
    if (failure == SingleInstance::LockFailure::NoRight)
        why = QCoreApplication::translate("StartRefusal", "没有在其文件夹中写入的权限");
    else if (failure == SingleInstance::LockFailure::DiskFull)
        why = QCoreApplication::translate("StartRefusal", "其所在磁盘已满，请释放一些空间");
    return QCoreApplication::translate("StartRefusal",
                                       "锁文件 %1 无法创建：%2。\n或把 XDG_RUNTIME_DIR "
                                       "设为只有您能进入的文件夹（权限 0700），然后再启动软件。")
        .arg(QDir::toNativeSeparators(lockPath), why);
}

} // namespace StartRefusal
