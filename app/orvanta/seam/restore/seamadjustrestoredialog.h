#pragma once

#include "baredialog.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <functional>

class CabinetAdjustKeeper;
class CabinetInfo;
class ComboBoxEx;
class DeviceBaseInfo;
class Dialog_Processing;
class IOrvServerBaseProxy;
class LineEditEx;
class PushButtonEx;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class ScreenDataInEditZone;
class SeamDataControl;

// Restores on the receiving cards the seam corrections of a seam file (each
// factor undone by its reciprocal) and repeals such a restore. The devices
// of the file are matched to the devices of its screen first; nothing is
// sent unless every record names a cabinet of that screen, lies inside it
// and carries a factor the cards can take (and undo).
class SeamAdjustRestoreDialog : public OrvantaSpace::BareDialog
{
    Q_OBJECT
public:
    // Shows a message box: parent, title, text, button text.
    using MessageHook = std::function<void(QWidget *, const QString &, const QString &, const QString &)>;
    // Asks for a file to open: parent, caption, filter; empty when cancelled.
    using FileChooser = std::function<QString(QWidget *, const QString &, const QString &)>;

    explicit SeamAdjustRestoreDialog(QWidget *parent = nullptr);
    ~SeamAdjustRestoreDialog() override;

    void setCurrentScreeData(QList<ScreenDataInEditZone *> *screens) { m_screens = screens; }
    void setScreeTabText(const QMap<QString, QString> &texts) { m_tabTexts = texts; }
    // The link the sequences use; null (the default) is the program's proxy.
    void setLinkProxy(IOrvServerBaseProxy *proxy) { m_proxy = proxy; }

    // Test seams for the modal parts; an empty function restores the default.
    static void setMessageHook(const MessageHook &hook);
    static void setFileChooser(const FileChooser &chooser);

    void updateLanguage();

    // 1: a restore may run; 0: a repeal may run.
    uint restoreState() const { return m_restoreState; }
    QString filePath() const { return m_filePath; }
    QList<CabinetAdjustKeeper *> records() const { return m_records; }
    PushButtonEx *restoreButton() const { return m_restoreButton; }
    PushButtonEx *repealButton() const { return m_repealButton; }
    PushButtonEx *browseButton() const { return m_browseButton; }
    LineEditEx *fileLineEdit() const { return m_fileEdit; }
    LineEditEx *screenLineEdit() const { return m_screenEdit; }
    QFrame *matchFrame() const { return m_matchFrame; }
    QLabel *tipLabel() const { return m_tipLabel; }
    QList<ComboBoxEx *> matchCombos() const { return m_combos; }
    QList<LineEditEx *> matchEdits() const { return m_edits; }
    Dialog_Processing *progressDialog() const { return m_progress; }
    bool isSequenceRunning() const { return m_sequence; }

    static QString getOneItemFromDevInfo(const DeviceBaseInfo *device);

public slots:
    void slot_BrowseClicked();
    void slot_currentIndexChanged(int index);
    void slot_RecoverClicked();
    void slot_RepealClicked();
    void slot_restoreFinished(QObject *sender, bool isSucceed);
    void slot_restoreSaveToFlashFinished(QObject *sender, bool isSucceed);
    void slot_backOutRestoreFinished(QObject *sender, bool isSucceed);
    void slot_repealSaveToFlashFinished(QObject *sender, bool isSucceed);

protected:
    void changeEvent(QEvent *event) override;

private:
    void creatFileAndScreenSelectUI();
    void creatDevMatchFrame();
    void creatTipAndSplitUI();
    void creatOKAndCancelButton();
    void deleteSeamAdjustList();
    void clearScreenCopies();
    bool parseSeamFile(const QString &path, ScreenDataInEditZone &screen, QList<CabinetAdjustKeeper *> &records);
    QList<DeviceBaseInfo *> getDevListFromFile(const QList<CabinetAdjustKeeper *> &records) const;
    QList<DeviceBaseInfo *> getDevListFromScreenData(const ScreenDataInEditZone &screen) const;
    bool updateDevMatchUI(const QList<DeviceBaseInfo *> &fileDevices, const QList<DeviceBaseInfo *> &screenDevices);
    void updateDevMatchUIState(bool show);
    void updateApplyUIState(bool enabled);
    void updateDevInFile(int row, DeviceBaseInfo *chosen);
    void removeAllItems();
    void setButtonLooks(bool restoreActive);

    // The checks before anything is sent; false with the reason shown.
    bool recordsFitScreen(const QList<CabinetAdjustKeeper *> &records);
    // Makes the sequence's control on copies of records; false when it
    // cannot start (then everything is cleaned up and the failure shown).
    bool startSequence(const QList<CabinetAdjustKeeper *> &records, bool backOut);
    void endSequence(const QString &message, bool failure = true);
    // A refusal or failure carries the warning icon.
    void showMessage(const QString &text, bool failure = true);
    // The progress dialog over this one, the actions off until endSequence.
    void showBusy(const QString &text);

    QList<ScreenDataInEditZone *> *m_screens = nullptr;
    QMap<QString, QString> m_tabTexts;
    QString m_filePath;
    QList<CabinetAdjustKeeper *> m_records;
    QList<DeviceBaseInfo *> m_fileDevices;
    // Copies, owned here, of the devices and cabinets of the screen the file
    // was made for, taken when the file was read.
    QList<DeviceBaseInfo *> m_screenDevices;
    QList<CabinetInfo *> m_screenCabinets;
    bool m_screenKnown = false;
    // Per matching row: the records of that row's file device.
    QList<QList<CabinetAdjustKeeper *>> m_rowRecords;
    // Copies of what the last successful restore sent; the repeal backs out these.
    QList<CabinetAdjustKeeper *> m_restored;
    QList<CabinetAdjustKeeper *> m_pendingRestore;

    QList<QHBoxLayout *> m_rows;
    QList<LineEditEx *> m_edits;
    QList<ComboBoxEx *> m_combos;

    QLabel *m_fileLabel = nullptr;
    QLabel *m_screenLabel = nullptr;
    LineEditEx *m_fileEdit = nullptr;
    LineEditEx *m_screenEdit = nullptr;
    PushButtonEx *m_browseButton = nullptr;
    QFrame *m_matchFrame = nullptr;
    QLabel *m_fileDevicesLabel = nullptr;
    QLabel *m_onlineDevicesLabel = nullptr;
    QVBoxLayout *m_addContent = nullptr;
    QLabel *m_tipLabel = nullptr;
    PushButtonEx *m_restoreButton = nullptr;
    PushButtonEx *m_repealButton = nullptr;
    Dialog_Processing *m_progress = nullptr;
    bool m_enabledBeforeSequence = true;
    QString m_buttonStyle;
    uint m_restoreState = 1;

    IOrvServerBaseProxy *m_proxy = nullptr;
    // The running sequence: its control owns nothing; the holder owns the
    // control, the models and the record copies.
    QPointer<QObject> m_sequence;
};

// The main window's seam restore action: a new dialog with the main window
// as parent, the hardware screens (may be null) and the screen tab texts,
// shown; it deletes itself when closed.
SeamAdjustRestoreDialog *openSeamRestoreDialog(QWidget *mainWindow, QList<ScreenDataInEditZone *> *screens,
                                               const QMap<QString, QString> &tabTexts);
