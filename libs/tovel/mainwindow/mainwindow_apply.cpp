/*
 * Turns each apply report into what the user sees and what the trace records. A running report
 * opens or updates the progress dialog, while an ending hides it and may show a message box.
 * Reports that get past the display step finish in one shared trace text, with success or failure
 * passed beside it. Some running reports return before that: those of backup and restore, which go
 * out as signals, and progress shown in a visible dialog.
 */
#include "mainwindow.h"
#include "tovellog.h"

#include "custommessagebox.h"
#include "descriptionhint.h"
#include "toveldialogprocessing.h"
#include "tovelmainwindow.h"
#include "usertrace.h"

#include <QDebug>

// Apply results: the progress dialog, the message box at the end, the trace
// line and the status bar, per operation tag.
namespace Tovel {

namespace {
QString progressText(enum_TagApply tag, const QString &title)
{
    // The comparison relies on the order of the enum: a tag placed after TagApply_MirrorFlip gets
    // no progress text, though it can still have a title up to TagApply_RestoreConfig.
    if (int(tag) < 0 || int(tag) > TagApply_MirrorFlip)
        return QString();
    return MainWindow::tr("正在%1，请稍候。").arg(title);
}

QString tagTitle(enum_TagApply tag)
{
    // Keeps tags outside the enum's range away from the title lookup. The empty result makes
    // slot_NotifyCompletedApply stop.
    if (int(tag) < 0 || int(tag) > TagApply_RestoreConfig)
        return QString();
    return ApplyTr::title(tag);
}

// The ending of an operation: a failure carries the warning icon.
void showEnding(QWidget *parent, const ST_OperationRes &res, const QString &text)
{
    if (res.m_bSuccess)
        CustomMegBox::informationMessageBox(parent, MainWindow::tr("提示"), text, MainWindow::tr("确定"));
    else
        CustomMegBox::waringMessageBox(parent, MainWindow::tr("提示"), text, MainWindow::tr("确定"));
}
} // namespace

bool MainWindow::windowVisible() const
{
    return m_pTopWindow && !m_pTopWindow->isHidden() && !m_pTopWindow->isMinimized();
}

void MainWindow::showProcessing()
{
    // A dialog already on screen is left alone, so repeated reports do not call showNormal on it
    // again.
    if (m_pProcessingDialog && windowVisible() && !m_pProcessingDialog->isVisible())
        m_pProcessingDialog->showNormal();
}

void MainWindow::slot_NotifyCompletedApply(ST_OperationRes res)
{
    m_lastOperationRes = res;
    const enum_TagApply tag = res.m_eTag;
    const QString title = tagTitle(tag);
    if (title.isEmpty())
        return;
    const QString progress = progressText(tag, title);
    // Null when the dialog is gone, so each use below is behind a test. It is not touched again
    // after a message box has been shown.
    Dialog_Processing *dialog = m_pProcessingDialog;

    if (res.m_bRunning) {
        switch (tag) {
        case TagApply_DisplayControl:
        case TagApply_Threshold:
        case TagApply_SelfTest:
        case TagApply_SelfTestOther:
            // Without a progress dialog there is no message box either; the report then only
            // reaches the trace.
            if (dialog) {
                dialog->hide();
                if (!res.m_bQuiet)
                    showEnding(this, res, title + res.m_strMessage + QStringLiteral("..."));
            }
            break;
        case TagApply_OneKeyBackup:
        case TagApply_RestoreConfig:
            if (dialog)
                dialog->hide();
            if (tag == TagApply_RestoreConfig)
                emit signal_updateRestoreUI(res.m_strMessage);
            else
                emit signal_updateBackupUI(res.m_strMessage);
            // Leaves before the trace and before the "-1" signals, so a running backup or restore
            // report never sends "-1", even when it is marked as failed.
            return;
        case TagApply_Save:
            if (dialog) {
                dialog->setTextLabelValue(tr("参数正在固化到硬件，请稍候。"), false);
                // showProcessing does nothing for an unseen window, so the else branch is what
                // takes down a dialog left open.
                if (windowVisible())
                    showProcessing();
                else
                    dialog->hide();
                dialog->setCloseButtonVisible(false);
            }
            break;
        default:
            if (!dialog)
                break;
            // The first kind of report opens the dialog without a close button and is traced.
            // Later progress reports only change the label and bring the button back.
            if (!res.m_bProgress) {
                dialog->setTextLabelValue(progress, false);
                showProcessing();
                dialog->setCloseButtonVisible(false);
                break;
            }
            // Progress does not reopen a hidden dialog; the report goes on to the trace instead.
            if (!dialog->isVisible())
                break;
            {
                QString text = title;
                QString info = res.m_strMessage;
                if (tag == TagApply_Update) {
                    text.clear();
                    const QStringList words = info.split(QLatin1Char(' '));
                    info.clear();
                    // Only whole words are matched, so each phrase must stand between spaces;
                    // numbers and names pass unchanged. For example "正在升级 A 5%" becomes " 正在升级 A
                    // 5%", with a leading space.
                    for (const QString &word : words) {
                        info += QLatin1Char(' ');
                        if (word == QStringLiteral("正在升级设备："))
                            info += tr("正在升级设备：");
                        else if (word == QStringLiteral("正在升级"))
                            info += tr("正在升级");
                        else if (word == QStringLiteral("当前更新进度："))
                            info += tr("，当前更新进度：");
                        else
                            info += word;
                    }
                }
                // Title "T" with message "50%" gives "T，50%", and an empty part drops its comma.
                // Both values go into one arg call, so a "%2" inside the title is not taken for a
                // placeholder.
                text = text.isEmpty() ? info : info.isEmpty() ? text : tr("%1，%2").arg(text, info);
                dialog->setTextLabelValue(tr("%1，请稍候。").arg(text), false);
                dialog->setCloseButtonVisible(true);
                if (windowVisible())
                    showProcessing();
                else
                    dialog->hide();
            }
            // Progress shown in the dialog is not traced, which keeps frequent reports out of the
            // log.
            return;
        }
    } else if (dialog) {
        dialog->hide();
        // The backup and restore dialogs show their own ending.
        const bool ownEnding = tag == TagApply_OneKeyBackup || tag == TagApply_RestoreConfig;
        if (!res.m_bQuiet && !ownEnding) {
            qCDebug(lcTovel) << "提示" << title << res.m_strMessage << "...";
            showEnding(this, res, title + res.m_strMessage + QStringLiteral("..."));
        }
    }

    // Stands outside the dialog branch so that a failed backup or restore is signalled even when
    // no progress dialog exists.
    if (!res.m_bSuccess) {
        if (tag == TagApply_RestoreConfig)
            emit signal_updateRestoreUI(QStringLiteral("-1"));
        else if (tag == TagApply_OneKeyBackup)
            emit signal_updateBackupUI(QStringLiteral("-1"));
    }

    QString trace;
    if (!res.m_bSuccess)
        trace = res.m_bRunning ? tr("正在%1-失败").arg(title) : tr("%1-失败").arg(title);
    else
        trace = res.m_bRunning ? tr("正在%1").arg(title) : tr("%1-成功").arg(title);
    // The device is added only to a failure that also has a message: title "T", message "M" and
    // device "D" give "T-失败-M-当前设备：D".
    if (!res.m_strMessage.isEmpty()) {
        trace += QStringLiteral("-") + res.m_strMessage;
        if (!res.m_bSuccess && !res.m_strDevice.isEmpty())
            trace += QStringLiteral("-") + tr("当前设备：%1").arg(res.m_strDevice);
    }
    GUserDataLogUtils::uploadUserTraceInfo(trace, QString(), QString());
    GUserDataLogUtils::uploadUserResultTraceInfo(trace, !res.m_bSuccess);
}

// The device tree lists only described controllers: the status bar says
// what to add for one it leaves out.
void MainWindow::slot_undescribedController(int model, const QString &version)
{
    const QString text = DescriptionHint::text(model, version);
    GUserDataLogUtils::uploadUserTraceInfo(text, QString(), QString());
    GUserDataLogUtils::uploadUserResultTraceInfo(text, true);
}

} // namespace Tovel
