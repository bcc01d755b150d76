/*
 * Restores a controller from a backup file and shows how far the restore has come. The restore
 * slot reads the chosen file, gives its bytes to the system group, starts the restore and then
 * waits in a modal RestoreDialog. Progress arrives as texts in slot_updateUI, which passes them to
 * that dialog while it exists and ends the running state at a final text. The running state is
 * kept apart from the dialog, so closing the dialog early does not allow a second restore.
 */
#include "browserestorewidget.h"
#include "controlsutil.h"

#include "propertyhelpers.h"

#include "progresstext.h"

#include "devicesendcardparas.h"

#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "uifont.h"

#include <safefile.h>

#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace Tovel {

namespace {
// A backup holds one controller's parameters and its receiving cards'
// records, a few megabytes; a far larger file is none and is not read.
constexpr qint64 MaxBackupFileSize = 64 * 1024 * 1024;

const char *const DialogStyle = "QDialog{background:rgb(56,58,63);color:rgb(230,230,230);"
                                "border:1px solid rgb(8,7,12);font-family: " UI_FONT_CSS_FAMILIES ";}";
const char *const TextStyle = "color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";";
const char *const FailedStyle = "color: rgb(240, 70, 70);";
const char *const BrowseStyle =
    "QPushButton{background:rgb(56,58,63);border-image:url(:/resource/image/toolBtn/btn_view_normalDouble.png);}"
    "QPushButton:hover{background:rgb(56,58,63);border-image:url(:/resource/image/toolBtn/btn_view_hoverDouble.png);}"
    "QPushButton:pressed{background:rgb(56,58,63);"
    "border-image:url(:/resource/image/toolBtn/btn_view_pressedDouble.png);}";

// One hook for the whole program, made on first use. While it is empty, the file button opens Qt's
// own file dialog.
BrowseRestoreWidget::OpenFileChooser &chooser()
{
    static BrowseRestoreWidget::OpenFileChooser hook;
    return hook;
}

ToolDialogFrame::Look restoreLook()
{
    ToolDialogFrame::Look look;
    look.size = QSize(514, 263);
    look.titleBand = 32;
    look.contentBand = 179;
    look.buttonBand = 50;
    look.separator = 1;
    look.closeActivatesParent = true;
    return look;
}

// The row has no parent yet; the layout it is added to takes it over.
QHBoxLayout *indentedRow(int indent, int spacing = 0)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(indent, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}
} // namespace

// ---------------------------------------------------------------------------

RestoreDialog::RestoreDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RestoreDialog"));
    setFixedSize(394, 161);
    // Without a window frame there is no close button, so the hidden OK button is what the user
    // gets at the end.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Controls::placeFramelessWindow(this);
    setStyleSheet(QLatin1String(DialogStyle));

    auto *content = new QFrame(this);
    content->setFrameShape(QFrame::NoFrame);
    content->setFixedHeight(161);
    m_pStatus = new QLabel(content);
    m_pStatus->setStyleSheet(QLatin1String(TextStyle));
    m_pProgress = new QProgressBar(content);
    m_pProgress->setObjectName(QStringLiteral("ProgressBar"));
    m_pProgress->setFixedSize(295, 6);
    m_pProgress->setRange(0, 100);
    m_pProgress->setValue(0);
    m_pProgress->setTextVisible(false);
    m_pProgress->setStyleSheet(ToolDialogFrame::sharedStyle());
    m_pPercent = new QLabel(content);
    m_pPercent->setStyleSheet(QLatin1String(TextStyle));
    m_pOkBtn = new PushButtonEx(content);
    m_pOkBtn->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_pOkBtn->setFixedSize(70, 30);
    m_pOkBtn->setText(tr("确定"));
    // As wide as the language's text needs.
    m_pOkBtn->setFixedWidth(Controls::buttonWidthFor(m_pOkBtn, m_pOkBtn->text(), 70));
    m_pOkBtn->setText(m_pOkBtn->text());
    m_pOkBtn->setStyleSheet(ToolDialogFrame::sharedStyle());
    // Shown by updateUI on failure or at 100 percent.
    m_pOkBtn->hide();
    connect(m_pOkBtn, &PushButtonEx::clicked, this, &QDialog::close);

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 31, 0, 0);
    layout->setSpacing(0);
    QHBoxLayout *statusRow = indentedRow(32);
    statusRow->addWidget(m_pStatus);
    statusRow->addStretch();
    layout->addLayout(statusRow);
    layout->addSpacing(27);
    QHBoxLayout *progressRow = indentedRow(32, 12);
    progressRow->addWidget(m_pProgress);
    progressRow->addWidget(m_pPercent);
    progressRow->addStretch();
    layout->addLayout(progressRow);
    layout->addSpacing(38);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 15, 0);
    buttonRow->addStretch();
    buttonRow->addWidget(m_pOkBtn);
    layout->addLayout(buttonRow);
    layout->addStretch();

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(5, 0, 5, 0);
    outer->setSpacing(0);
    outer->addWidget(content);
}

void RestoreDialog::setStatus(const QString &text)
{
    m_pStatus->setText(text);
    // 394 wide, or what the status of a longer language needs on its line;
    // it does not shrink again while the restore runs.
    m_pStatus->ensurePolished();
    // The text, the row's indent of 32, the outer margins of 5 on both sides and 20 to spare. A
    // text 300 wide needs 362 and leaves the dialog at 394; one of 400 widens it to 462. The label
    // is polished first so that the style sheet's font is the one measured.
    const int needed = m_pStatus->fontMetrics().horizontalAdvance(text) + 32 + 2 * 5 + 20;
    setFixedWidth(qMax(width(), needed));
}

void RestoreDialog::initData(enumRestoreMode mode)
{
    m_eMode = mode;
    // The cast to int lets the default branch take a value outside the three modes; it empties the
    // status and leaves the width alone.
    switch (int(mode)) {
    case RestoreSystem: setStatus(tr("正在还原系统配置，请稍候")); break;
    case RestoreReceivingCard: setStatus(tr("正在还原接收卡配置，请稍候")); break;
    case RestoreSendingCard: setStatus(tr("正在还原发送卡配置，请稍候")); break;
    default: m_pStatus->clear(); break;
    }
}

// Takes one progress text and changes the dialog to fit its kind. The dialog does not close by
// itself: on failure and at 100 percent it shows the OK button and waits for the user.
void RestoreDialog::updateUI(const QString &value)
{
    const ProgressText text = ProgressText::parse(value);
    switch (text.kind) {
    case ProgressText::Failed:
        setStatus(tr("还原失败！"));
        // Set after the text, and not reset by the other branches.
        m_pStatus->setStyleSheet(QLatin1String(FailedStyle));
        m_pOkBtn->show();
        break;
    case ProgressText::Finish:
        // The controller writes into its memory: no share to show.
        m_pProgress->setRange(0, 0);
        setStatus(tr("硬件正在写入发送卡数据，请稍候。"));
        break;
    case ProgressText::Percent:
        // Brings the bar back from the busy state, a range of 0 to 0, into which a Finish text may
        // have put it.
        m_pProgress->setRange(0, 100);
        m_pProgress->setValue(text.percent);
        // Shows the received text itself, so "45" becomes "45%", while the bar takes the parsed
        // number.
        m_pPercent->setText(QStringLiteral("%1%").arg(value));
        if (text.percent == 100) {
            m_pOkBtn->show();
            setStatus(tr("还原完成"));
        }
        break;
    }
}

// ---------------------------------------------------------------------------

void BrowseRestoreWidget::setOpenFileChooser(OpenFileChooser hook)
{
    // Replaces the hook for all later file choices; an empty function brings back Qt's file
    // dialog.
    chooser() = std::move(hook);
}

BrowseRestoreWidget::BrowseRestoreWidget(QWidget *parent) : ToolDialogFrame(restoreLook(), parent)
{
    setObjectName(QStringLiteral("BrowseRestoreWidget"));
    const QString shared = sharedStyle();
    setFrameTexts(tr("还原"), tr("还原"), tr("取消"));

    QWidget *band = contentBand();
    // The position of a text is cast to enumRestoreMode when its button is clicked, so the texts
    // must keep the order of the enum's values.
    const QString modeTexts[3] = {tr("还原系统配置"), tr("还原接收卡配置"), tr("还原发送卡配置")};
    QHBoxLayout *modeRow = indentedRow(28, 25);
    for (int mode = 0; mode < 3; ++mode) {
        m_pModeBtns[mode] = new RadioButtonEx(band);
        PropertyUi::setWholeText(m_pModeBtns[mode], modeTexts[mode]);
        connect(m_pModeBtns[mode], &RadioButtonEx::clicked, this,
                [this, mode] { m_eMode = enumRestoreMode(mode); });
        modeRow->addWidget(m_pModeBtns[mode]);
    }
    // setChecked sends no clicked signal, so the lambda does not run here; the choice agrees with
    // m_eMode because that starts as RestoreSystem.
    m_pModeBtns[0]->setChecked(true);
    modeRow->addStretch();

    m_pFileCaption = new LabelEx(band);
    m_pFileCaption->setStyleSheet(shared);
    m_pFileCaption->setText(tr("备份文件"));
    m_pPath = new QLineEdit(band);
    m_pPath->setFixedSize(286, 30);
    // Takes no keyboard focus, so the path is not typed but set by the file button.
    m_pPath->setFocusPolicy(Qt::NoFocus);
    m_pPath->setStyleSheet(shared);
    m_pBrowseBtn = new QPushButton(band);
    m_pBrowseBtn->setFixedSize(30, 30);
    m_pBrowseBtn->setStyleSheet(QLatin1String(BrowseStyle));
    QHBoxLayout *fileRow = indentedRow(47, 15);
    fileRow->addWidget(m_pFileCaption);
    fileRow->addWidget(m_pPath);
    fileRow->addWidget(m_pBrowseBtn);
    fileRow->addStretch();

    m_pWarning = new QLabel(tr("还原操作会将整个系统当前运行状态还原到备份文件备份的状态"), band);
    m_pWarning->setFixedWidth(400);
    m_pWarning->setWordWrap(true);
    m_pWarning->setStyleSheet(QStringLiteral("color: rgb(153, 153, 153);"));
    // Every wrapped line of the warning, also where it takes three.
    m_pWarning->ensurePolished();
    m_pWarning->setMinimumHeight(m_pWarning->heightForWidth(m_pWarning->width()));
    QHBoxLayout *warningRow = indentedRow(47);
    warningRow->addWidget(m_pWarning);
    warningRow->addStretch();

    auto *layout = new QVBoxLayout(band);
    layout->setContentsMargins(0, 30, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(modeRow);
    layout->addSpacing(33);
    layout->addLayout(fileRow);
    layout->addSpacing(15);
    layout->addLayout(warningRow);
    layout->addStretch();

    connect(m_pBrowseBtn, &QPushButton::clicked, this, &BrowseRestoreWidget::slot_filePathBtnClicked);
    connect(confirmButton(), &PushButtonEx::clicked, this, &BrowseRestoreWidget::slot_restoreBtnClicked);
    // No system group is known yet, so the button starts disabled.
    updateRestoreButton();
}

// Takes the new groups just when both pointers are given, else keeps the former ones. The button
// is brought up to date in both cases.
void BrowseRestoreWidget::initData(DeviceCapability *capability, DeviceSendCardParas *paras)
{
    if (capability && paras) {
        m_pCapability = capability;
        m_pSystem = paras->m_pSystemParas;
    }
    updateRestoreButton();
}

void BrowseRestoreWidget::updateRestoreButton()
{
    // The system group is a QPointer, so this also gives false once the group has been deleted. It
    // is evaluated just when called, so each change of either value needs a call here.
    confirmButton()->setEnabled(m_pSystem && !m_bRunning);
}

void BrowseRestoreWidget::slot_filePathBtnClicked()
{
    const QString caption = tr("打开文件");
    const QString filter = tr("备份文件") + QStringLiteral(" (*.pbk)");
    const QString path = chooser() ? chooser()(this, caption, filter)
                                   : QFileDialog::getOpenFileName(this, caption, QString(), filter);
    // A cancelled choice returns an empty text and so clears an earlier path, after which the
    // restore button does nothing.
    m_pPath->setText(path);
}

void BrowseRestoreWidget::slot_restoreBtnClicked()
{
    // The slot is public and can be called without the button, so the button's condition is tested
    // again.
    if (!m_pSystem || m_bRunning)
        return;
    // Without a chosen file it returns without a message.
    if (m_pPath->text().isEmpty())
        return;
    // A pipe, a device or a folder in the file's place is refused, and no
    // more than a backup can hold is read.
    QByteArray backup;
    QString refused;
    if (!SafeFile::readFile(m_pPath->text(), &backup, MaxBackupFileSize, &refused)) {
        const QFileInfo info(m_pPath->text());
        // The limit is 64 * 1024 * 1024 = 67108864 bytes, and a file of just that size does not
        // count as too large. An oversized regular file gets its own message; for other failures
        // the reason from readFile is shown.
        const bool tooLarge = info.isFile() && info.size() > MaxBackupFileSize;
        CustomMegBox::waringMessageBox(
            this, tr("提示"), tooLarge ? tr("文件过大，不是备份文件，请选择正确的备份文件！") : refused, tr("确定"));
        return;
    }
    // The bytes have to be in the group before restoreConfig starts the work on them.
    m_pSystem->setBackupData(backup);
    // Set before the restore starts, which also disables the button for its whole length.
    m_bRunning = true;
    updateRestoreButton();
    m_pSystem->restoreConfig(m_eMode);

    auto *dialog = new RestoreDialog(this);
    // Lets slot_updateUI reach the dialog while exec() below blocks this method; exec() runs its
    // own event loop, in which the progress texts can come in.
    m_pProgressDialog = dialog;
    dialog->initData(m_eMode);
    dialog->exec();
    // The QPointer turns null with this, so later texts pass the dialog by.
    delete dialog;
}

void BrowseRestoreWidget::slot_updateUI(const QString &value)
{
    // The dialog may be gone before the restore ends, so the running state is handled apart from
    // it.
    if (m_pProgressDialog)
        m_pProgressDialog->updateUI(value);
    // Failure or completion frees the button for the next restore. A final text that comes while
    // nothing is running changes nothing here.
    if (m_bRunning && ProgressText::parse(value).isFinal()) {
        m_bRunning = false;
        updateRestoreButton();
    }
}

} // namespace Tovel
