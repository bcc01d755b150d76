#pragma once

#include "dialogdrag.h"

#include "otherparas.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class DeviceCapability;
class PushButtonEx;
class QLabel;
class QProgressBar;

namespace Tovel {

class DeviceSendCardParas;

// Reads the controller's system configuration into a backup file of the
// device layer, follows its progress and copies the finished file to a
// place the user picks.
class BrowseBackupWidget : public QDialog
{
    Q_OBJECT
public:
    // Asks for the target; returns it, or an empty text when cancelled.
    using SaveFileChooser = std::function<QString(QWidget *parent, const QString &caption,
                                                  const QString &name, const QString &filter)>;
    static void setSaveFileChooser(SaveFileChooser chooser);

    explicit BrowseBackupWidget(QWidget *parent = nullptr);

    void initData(DeviceCapability *capability, DeviceSendCardParas *paras);
    void updateLanguage() {}

    // "QS13X_" and the device number (device index plus one).
    QString defaultFileName() const;
    QString backupFile() const { return m_strBackupFile; }

    QLabel *statusLabel() const { return m_pStatus; }
    QProgressBar *progressBar() const { return m_pProgress; }
    QLabel *percentLabel() const { return m_pPercent; }
    QLabel *hintLabel() const { return m_pHint; }
    PushButtonEx *saveButton() const { return m_pSaveBtn; }
    PushButtonEx *cancelButton() const { return m_pCancelBtn; }

public slots:
    void slot_updateUI(const QString &value);
    void slot_saveBtnClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void cancelClicked();
    bool copyBackup(const QString &target, QString *why);
    void showSaveError(const QString &why);

    QPointer<DeviceSendCardParas> m_pParas;
    QPointer<systemParas> m_pSystem;
    DeviceCapability *m_pCapability = nullptr;
    QString m_strBackupFile;
    DialogDrag m_drag{DialogDrag::FrameOffset};
    QLabel *m_pStatus = nullptr;
    QProgressBar *m_pProgress = nullptr;
    QLabel *m_pPercent = nullptr;
    QLabel *m_pHint = nullptr;
    PushButtonEx *m_pSaveBtn = nullptr;
    PushButtonEx *m_pCancelBtn = nullptr;
};

} // namespace Tovel
