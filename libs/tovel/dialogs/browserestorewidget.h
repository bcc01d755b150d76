#pragma once

#include "tooldialogframe.h"

#include "otherparas.h"
#include "tovelenums.h"

#include <QPointer>

#include <functional>

class DeviceCapability;
class LabelEx;
class PushButtonEx;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class RadioButtonEx;

namespace Tovel {

class DeviceSendCardParas;

// The small modal dialog that follows one restore until it ends.
class RestoreDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RestoreDialog(QWidget *parent = nullptr);

    void initData(enumRestoreMode mode);
    void updateUI(const QString &value);

    enumRestoreMode mode() const { return m_eMode; }
    QLabel *statusLabel() const { return m_pStatus; }
    QProgressBar *progressBar() const { return m_pProgress; }
    QLabel *percentLabel() const { return m_pPercent; }
    PushButtonEx *okButton() const { return m_pOkBtn; }

private:
    void setStatus(const QString &text);

    enumRestoreMode m_eMode = RestoreSystem;
    QLabel *m_pStatus = nullptr;
    QProgressBar *m_pProgress = nullptr;
    QLabel *m_pPercent = nullptr;
    PushButtonEx *m_pOkBtn = nullptr;
};

// Picks a backup file and what to restore of it, hands the file's bytes to
// the controller's system group and queues the restore.
class BrowseRestoreWidget : public ToolDialogFrame
{
    Q_OBJECT
public:
    // Asks for a file; returns it, or an empty text when cancelled.
    using OpenFileChooser = std::function<QString(QWidget *parent, const QString &caption, const QString &filter)>;
    static void setOpenFileChooser(OpenFileChooser chooser);

    explicit BrowseRestoreWidget(QWidget *parent = nullptr);

    void initData(DeviceCapability *capability, DeviceSendCardParas *paras);
    void updateLanguage() {}

    enumRestoreMode restoreMode() const { return m_eMode; }
    bool restoreRunning() const { return m_bRunning; }
    RadioButtonEx *modeButton(int mode) const { return m_pModeBtns[mode]; }
    QLineEdit *pathEdit() const { return m_pPath; }
    QPushButton *browseButton() const { return m_pBrowseBtn; }
    QLabel *warningLabel() const { return m_pWarning; }
    PushButtonEx *restoreButton() const { return confirmButton(); }
    RestoreDialog *progressDialog() const { return m_pProgressDialog; }

public slots:
    void slot_updateUI(const QString &value);
    void slot_filePathBtnClicked();
    void slot_restoreBtnClicked();

private:
    void updateRestoreButton();

    QPointer<systemParas> m_pSystem;
    DeviceCapability *m_pCapability = nullptr;
    enumRestoreMode m_eMode = RestoreSystem;
    // From a request until its final text, also when its progress dialog
    // was closed before.
    bool m_bRunning = false;
    QPointer<RestoreDialog> m_pProgressDialog;
    RadioButtonEx *m_pModeBtns[3] = {};
    LabelEx *m_pFileCaption = nullptr;
    QLineEdit *m_pPath = nullptr;
    QPushButton *m_pBrowseBtn = nullptr;
    QLabel *m_pWarning = nullptr;
};

} // namespace Tovel
