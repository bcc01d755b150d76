/*
 * Declares a toolbar that knows nothing about devices beyond whether one is online: a click
 * becomes a signal, and MainWindow connects the signals to its slots. Captions and visibility are
 * pushed in from outside through updateLanguage, updateWidgetUI and the three visibility setters.
 * The accessors hand out the buttons without giving up ownership.
 */
#pragma once

#include <QFrame>
#include <QSize>
#include <QString>

class ComboBoxEx;
class KVToolButton;
class LabelEx;
class QPushButton;

namespace Tovel {

// The row of command buttons at the top of the plug-in's central window; each
// button emits one signal, the window does the work.
class MainToolBar : public QFrame
{
    Q_OBJECT
public:
    // Makes an empty bar: the accessors below return null on it.
    explicit MainToolBar(QWidget *parent = nullptr);
    MainToolBar(QSize size, QWidget *parent);

    void updateLanguage();
    void updateWidgetUI();
    void setMonitorThresholdBtnIsVisible(bool visible);
    void setMirrorFlipBtnIsVisible(bool visible);
    void setBackupBtnIsVisible(bool visible);
    // Null on a bar made without a size. The box is a child of the language button, so hiding that
    // button hides the box as well.
    ComboBoxEx *getLanguageSelectCombox() const { return m_pLanguageCombox; }
    void rebuildUI(QSize size) { m_size = size; }

    KVToolButton *saveButton() const { return m_pSaveBtn; }
    KVToolButton *reconnectButton() const { return m_pReconnectBtn; }
    // Named after what the button does, not after the member: refreshButton returns m_pSyncBtn,
    // and factoryResetButton returns m_pRefreshBtn.
    KVToolButton *refreshButton() const { return m_pSyncBtn; }
    KVToolButton *factoryResetButton() const { return m_pRefreshBtn; }
    KVToolButton *solidifyButton() const { return m_pSolidifyBtn; }
    KVToolButton *firmwareButton() const { return m_pFirmwareBtn; }
    KVToolButton *selfTestButton() const { return m_pSelfTestBtn; }
    KVToolButton *thresholdButton() const { return m_pThresholdBtn; }
    KVToolButton *mirrorFlipButton() const { return m_pMirrorFlipBtn; }
    KVToolButton *backupButton() const { return m_pBackupBtn; }
    KVToolButton *restoreButton() const { return m_pRestoreBtn; }
    KVToolButton *aboutButton() const { return m_pAboutBtn; }
    QPushButton *languageButton() const { return m_pLanguageBtn; }

signals:
    void signal_reconnectMainForm();
    void signal_refreshMainForm();
    // Emitted by the factory reset button. MainWindow asks for confirmation before it resets the
    // devices.
    void signal_syncMainForm();
    void signal_solidfyMainForm();
    void signal_firmWareUpdate();
    void signal_selfTest();
    void signal_monitorThreshold();
    void signal_mirrorFlip();
    void signal_saveMainForm();
    void signal_backup();
    void signal_restore();
    void signal_about();

public slots:
    void slot_btnLanguageSelected();

private:
    KVToolButton *buildButton(const QString &image, void (MainToolBar::*signal)());
    void buildLanguageSelectCombox();
    void buildAboutBtn();
    void layoutButtons();

    QSize m_size;
    KVToolButton *m_pReconnectBtn = nullptr;
    KVToolButton *m_pSyncBtn = nullptr;
    KVToolButton *m_pRefreshBtn = nullptr;
    KVToolButton *m_pSolidifyBtn = nullptr;
    KVToolButton *m_pSaveBtn = nullptr;
    KVToolButton *m_pFirmwareBtn = nullptr;
    KVToolButton *m_pSelfTestBtn = nullptr;
    KVToolButton *m_pThresholdBtn = nullptr;
    KVToolButton *m_pMirrorFlipBtn = nullptr;
    KVToolButton *m_pAboutBtn = nullptr;
    KVToolButton *m_pBackupBtn = nullptr;
    KVToolButton *m_pRestoreBtn = nullptr;
    QPushButton *m_pLanguageBtn = nullptr;
    ComboBoxEx *m_pLanguageCombox = nullptr;
    LabelEx *m_pLanguageLabel = nullptr;
    // Style sheet text shared by the buttons. It is filled in by the sized constructor before the
    // first one is built.
    QString m_strButtonStyle;
};

} // namespace Tovel
