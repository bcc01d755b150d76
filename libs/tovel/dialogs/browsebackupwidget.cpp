/*
 * Follows a backup from its start to the saved copy. initData raises the backup flag on the system
 * parameters, and progress texts then reach slot_updateUI, which takes the layer's file name at
 * 100 percent and opens the Save button. Saving copies that file to the chosen target and deletes
 * the original only after the copy is committed; cancelling deletes it without a copy.
 * m_strBackupFile ties these steps together and stays empty until a finished backup or a save
 * fills it.
 */
#include "browsebackupwidget.h"
#include "controlsutil.h"

#include "progresstext.h"
#include "tooldialogframe.h"

#include "devicesendcardparas.h"
#include "ideviceadapter.h"

#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "uifont.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QVBoxLayout>

#include <safefile.h>

namespace Tovel {

namespace {
// UI_FONT_CSS_FAMILIES has to be a string literal macro, as the compiler joins it with the text on
// either side.
const char *const DialogStyle = "QDialog{background:rgb(56,58,63);color:rgb(230,230,230);"
                                "border:1px solid rgb(8,7,12);font-family: " UI_FONT_CSS_FAMILIES ";}";
const char *const TextStyle = "color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";";
const char *const HintStyle = "color: rgb(153, 153, 153);";
const char *const FailedStyle = "color: rgb(240, 70, 70);";

// A static inside the function is built on first use, so a hook can be set at any time during
// start-up. It is empty until then, and saving falls back to the file dialog.
BrowseBackupWidget::SaveFileChooser &chooser()
{
    static BrowseBackupWidget::SaveFileChooser hook;
    return hook;
}

// The row is made without a parent; the addLayout call that takes it also takes ownership.
QHBoxLayout *indentedRow(int indent)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(indent, 0, 0, 0);
    row->setSpacing(0);
    return row;
}
} // namespace

// The hook is shared by all instances of the dialog. An empty function brings the file dialog
// back.
void BrowseBackupWidget::setSaveFileChooser(SaveFileChooser hook)
{
    chooser() = std::move(hook);
}

BrowseBackupWidget::BrowseBackupWidget(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BrowseBackupWidget"));
    // The height is the sum of the parts: 160 for the content, 1 for the line and 51 for the
    // buttons make 212. Change one of them and this has to follow.
    setFixedSize(394, 212);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Controls::placeFramelessWindow(this);
    setStyleSheet(QLatin1String(DialogStyle));
    const QString shared = ToolDialogFrame::sharedStyle();

    auto *content = new QFrame(this);
    content->setFrameShape(QFrame::NoFrame);
    content->setFixedHeight(160);
    m_pStatus = new QLabel(tr("正在准备备份数据"), content);
    m_pStatus->setStyleSheet(QLatin1String(TextStyle));
    m_pProgress = new QProgressBar(content);
    m_pProgress->setObjectName(QStringLiteral("ProgressBar"));
    m_pProgress->setFixedSize(295, 6);
    m_pProgress->setRange(0, 100);
    m_pProgress->setValue(0);
    m_pProgress->setTextVisible(false);
    m_pProgress->setStyleSheet(shared);
    m_pPercent = new QLabel(content);
    m_pPercent->setStyleSheet(QLatin1String(TextStyle));
    m_pHint = new QLabel(tr("请求数据中"), content);
    m_pHint->setStyleSheet(QLatin1String(HintStyle));

    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 31, 0, 0);
    contentLayout->setSpacing(0);
    QHBoxLayout *statusRow = indentedRow(32);
    statusRow->addWidget(m_pStatus);
    statusRow->addStretch();
    contentLayout->addLayout(statusRow);
    contentLayout->addSpacing(26);
    QHBoxLayout *progressRow = indentedRow(32);
    // Replaces the zero spacing set by indentedRow, to part the bar from its percent text. Indent
    // 32, bar 295 and gap 12 put that text at 339, so little width is left for it.
    progressRow->setSpacing(12);
    progressRow->addWidget(m_pProgress);
    progressRow->addWidget(m_pPercent);
    progressRow->addStretch();
    contentLayout->addLayout(progressRow);
    contentLayout->addSpacing(20);
    QHBoxLayout *hintRow = indentedRow(32);
    hintRow->addWidget(m_pHint);
    hintRow->addStretch();
    contentLayout->addLayout(hintRow);
    contentLayout->addStretch();

    auto *line = new QLabel(this);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: rgb(8,7,12);"));

    auto *buttons = new QFrame(this);
    buttons->setFrameShape(QFrame::NoFrame);
    buttons->setFixedHeight(51);
    m_pSaveBtn = new PushButtonEx(buttons);
    m_pSaveBtn->setObjectName(QStringLiteral("ActivedPushButton"));
    m_pSaveBtn->setFixedSize(70, 30);
    m_pSaveBtn->setText(tr("保存"));
    // As wide as the language's text needs.
    m_pSaveBtn->setFixedWidth(Controls::buttonWidthFor(m_pSaveBtn, m_pSaveBtn->text(), 70));
    m_pSaveBtn->setText(m_pSaveBtn->text());
    // Stays off until slot_updateUI sees 100 percent, as there is no complete file to copy before
    // that.
    m_pSaveBtn->setEnabled(false);
    m_pSaveBtn->setStyleSheet(shared);
    m_pCancelBtn = new PushButtonEx(buttons);
    m_pCancelBtn->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_pCancelBtn->setFixedSize(70, 30);
    m_pCancelBtn->setText(tr("取消"));
    // As wide as the language's text needs.
    m_pCancelBtn->setFixedWidth(Controls::buttonWidthFor(m_pCancelBtn, m_pCancelBtn->text(), 70));
    m_pCancelBtn->setText(m_pCancelBtn->text());
    m_pCancelBtn->setStyleSheet(shared);
    // Shown by slot_updateUI once the backup has ended, either way.
    m_pCancelBtn->hide();
    auto *buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 0, 15, 0);
    buttonLayout->setSpacing(20);
    buttonLayout->addStretch();
    buttonLayout->addWidget(m_pSaveBtn);
    buttonLayout->addWidget(m_pCancelBtn);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->addWidget(content);
    layout->addWidget(line);
    layout->addWidget(buttons);
    layout->addStretch();

    connect(m_pSaveBtn, &PushButtonEx::clicked, this, &BrowseBackupWidget::slot_saveBtnClicked);
    connect(m_pCancelBtn, &PushButtonEx::clicked, this, &BrowseBackupWidget::cancelClicked);
}

// With any argument or the system parameters missing, nothing is stored and no backup is asked
// for. The flag is set last, when the pointers are already in place.
void BrowseBackupWidget::initData(DeviceCapability *capability, DeviceSendCardParas *paras)
{
    if (!capability || !paras || !paras->m_pSystemParas)
        return;
    m_pCapability = capability;
    m_pParas = paras;
    m_pSystem = paras->m_pSystemParas;
    m_pSystem->setOneKeyBackup(true);
}

// Index 2 gives QS13X_3. The guarded pointer turns null when the parameters are destroyed, and the
// name then falls back to index 0, QS13X_1.
QString BrowseBackupWidget::defaultFileName() const
{
    const int index = m_pParas ? m_pParas->m_deviceInfo.getDeviceID() : 0;
    return QStringLiteral("QS13X_") + QString::number(index + 1);
}

// Takes one progress text at a time and may be called often. A failure ends here early: the bar
// keeps its last value, Save is not enabled, and Cancel appears as the way out.
void BrowseBackupWidget::slot_updateUI(const QString &value)
{
    const ProgressText text = ProgressText::parse(value);
    if (text.kind == ProgressText::Failed) {
        m_pStatus->setText(tr("备份失败!"));
        m_pStatus->setStyleSheet(QLatin1String(FailedStyle));
        m_pCancelBtn->show();
        return;
    }
    m_pProgress->setValue(text.percent);
    // Shows the text as received, so 42 becomes 42%. The closing percent sign has no digit after
    // it and is left alone by arg.
    m_pPercent->setText(QStringLiteral("%1%").arg(value));
    m_pStatus->setText(tr("开始备份数据"));
    // The kind is checked along with the number, so a text of another kind cannot pass for
    // completion.
    if (text.kind == ProgressText::Percent && text.percent == 100) {
        // The layer names its own file for this backup; it is read now, when
        // the file is complete.
        m_strBackupFile = deviceAdapter()->backupFilePath();
        m_pSaveBtn->setEnabled(true);
        m_pStatus->setText(tr("备份成功"));
        m_pHint->clear();
        m_pCancelBtn->show();
    }
}

// Each early return leaves the dialog open and the backup in place, so the user can try again.
void BrowseBackupWidget::slot_saveBtnClicked()
{
    const QString caption = tr("保存文件");
    const QString filter = tr("备份文件") + QStringLiteral(" (*.pbk)");
    const QString name = defaultFileName();
    const QString chosen = chooser() ? chooser()(this, caption, name, filter)
                                     : QFileDialog::getSaveFileName(this, caption, name, filter);
    if (chosen.isEmpty())
        return;
    // The file dialog adds no ending, and the restore lists only backup
    // files: the default name would otherwise be saved bare.
    QString target = chosen;
    // The suffix is what follows the last dot, in any case: a.PBK stays as it is, while a.b
    // becomes a.b.pbk. The file dialog asked about the name it returned, not the lengthened one,
    // hence the question that follows; any answer but 1 stops the save.
    if (QFileInfo(target).suffix().compare(QLatin1String("pbk"), Qt::CaseInsensitive) != 0)
        target += QStringLiteral(".pbk");
    // The backup stays, so that another name can be given.
    if (Controls::replacesUnaskedFile(chosen, target)
        && CustomMegBox::eraseQuestionMessageBox(this, tr("提示"), Controls::replaceFileQuestion(target), tr("确定"),
                                                 tr("取消"))
               != 1)
        return;
    QString why;
    if (!copyBackup(target, &why)) {
        showSaveError(why);
        return;
    }
    // Only a committed copy lets the backup go.
    QFile::remove(m_strBackupFile);
    close();
}

// Copies the backup in pieces and returns true only after the commit. On failure it returns false
// and the reason goes to why, which must not be null.
bool BrowseBackupWidget::copyBackup(const QString &target, QString *why)
{
    // Asks the layer once more when no name was kept. If there is still none, why stays empty and
    // showSaveError shows its general text alone.
    if (m_strBackupFile.isEmpty())
        m_strBackupFile = deviceAdapter()->backupFilePath();
    QFile source;
    if (m_strBackupFile.isEmpty() || !SafeFile::openForReading(&source, m_strBackupFile, why))
        return false;
    SafeFile::Writer copy(target);
    if (!copy.open()) {
        *why = copy.reason();
        return false;
    }
    QByteArray chunk;
    // Reads at most 65536 bytes at a time, so memory use does not grow with the file. A file of
    // 150000 bytes takes pieces of 65536, 65536 and 18928, and the next, empty read ends the loop.
    while (!(chunk = source.read(1 << 16)).isEmpty()) {
        if (!copy.write(chunk)) {
            *why = copy.reason();
            return false;
        }
    }
    // An empty read means either the end or a read error. Without this check a file cut short by
    // an error would be committed as complete, and the caller would then delete the original.
    if (source.error() != QFileDevice::NoError) {
        *why = source.errorString();
        copy.cancel();
        return false;
    }
    // The commit can fail even when every write went through, so its result decides.
    if (!copy.commit()) {
        *why = copy.reason();
        return false;
    }
    return true;
}

void BrowseBackupWidget::showSaveError(const QString &why)
{
    QString text = tr("备份文件保存失败");
    if (!why.isEmpty())
        text += QStringLiteral(": ") + why;
    CustomMegBox::waringMessageBox(this, tr("提示"), text, tr("确定"));
}

void BrowseBackupWidget::cancelClicked()
{
    // The name is still empty after a backup that failed before completion, and nothing is removed
    // then. isFile follows links, which is why a link is tested for separately.
    if (!m_strBackupFile.isEmpty()) {
        // Only the regular file the backup wrote is removed.
        if (QFileInfo(m_strBackupFile).isFile() && !QFileInfo(m_strBackupFile).isSymLink())
            QFile::remove(m_strBackupFile);
    }
    close();
}

// The frameless window has no title bar to drag, so the three mouse handlers offer each event to
// m_drag first and pass on to QDialog what it does not take.
void BrowseBackupWidget::mousePressEvent(QMouseEvent *event)
{
    if (!m_drag.press(this, event))
        QDialog::mousePressEvent(event);
}

void BrowseBackupWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_drag.move(this, event))
        QDialog::mouseMoveEvent(event);
}

void BrowseBackupWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_drag.release(event))
        QDialog::mouseReleaseEvent(event);
}

} // namespace Tovel
