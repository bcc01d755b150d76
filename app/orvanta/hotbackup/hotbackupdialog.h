/*
 * Declares the dialog that edits main and backup port pairs as text and gives them back through
 * signals. m_currentRows mirrors the table, one BackUpParam of four texts for each row, and the
 * cell checks compare a typed text with that list, the current cards and the ports already used by
 * a screen. A refused cell is refilled from the same list, so the list must still hold the
 * previous text while a check runs. HotBackupEditors connects the signals before it shows the
 * dialog, and decides on closing or on the switch to the graphical editor.
 */
#pragma once

#include "baredialog.h"
#include "hotbackuprules.h"
#include "hotbackuptypes.h"

#include <QList>
#include <QMap>
#include <QStringList>

// Pointers are all this header needs of these types; a source file that looks inside one includes
// its header itself, as the checks do with devicebaseinfo.h.
class AddHotBackUpInfo;
class ComboBoxEx;
class DeviceBaseInfo;
class LabelEx;
class PushButtonEx;
class QBoxLayout;
class QTableWidgetItem;
class TableWidgetCustom;

// The table form of the hot-backup editor: the pairs of one communication
// port in four 1-based columns, with add, delete, clear and cell editing,
// handed back as a fresh list of relations.
//
// Use from the sending workflow: construct with all sending cards and the
// relation map, setLsWithScreen, setBIsOnline, connect sendHotBackUpInfo
// (its list and records pass to the receiver) and signal_closeWindows, show.
class HotBackUpDialog : public OrvantaSpace::BareDialog
{
    Q_OBJECT
public:
    // The cards come as raw pointers and the checks call into them, so the records must stay alive
    // as long as a cell can still be edited.
    HotBackUpDialog(QList<DeviceBaseInfo *> cards, HotBackupRelationMap relations, QWidget *parent = nullptr);
    ~HotBackUpDialog() override;

    // The keys must have the form HotBackup::screenPortKey builds, with card and port counted from
    // 0. With an empty list checkSportWithScreen accepts any backup port.
    void setLsWithScreen(const QList<QString> &keys) { m_lsWithScreen = keys; }
    QList<QString> getLsWithScreen() const { return m_lsWithScreen; }
    void setBIsOnline(bool online);
    void setLsAllCom(const QList<QString> &ports) { m_lsAllCom = ports; }
    QList<QString> getLsAllCom() const { return m_lsAllCom; }
    void setMapDeviceInfo(const QMap<QString, QList<DeviceBaseInfo *>> &cards) { m_mapDeviceInfo = cards; }
    QMap<QString, QList<DeviceBaseInfo *>> getMapDeviceInfo() const { return m_mapDeviceInfo; }
    void updateLanguage();

    // Cell checks.
    bool DataIsLegal(int row, int column, QTableWidgetItem *item);
    bool checkIsNum(QTableWidgetItem *item) const;
    // Takes the column before the row, the reverse of DataIsLegal and refuse. Both are int, so a
    // swapped call still compiles.
    void resetNum(int column, int row, QTableWidgetItem *item);
    bool senderIndexIsLegal(const QString &sender) const;
    bool portIndexIsLegal(const QString &sender, const QString &port, bool mainSide);
    // From here on, true means that the value may stay, even where the name suggests that a clash
    // was found. The row argument is the edited row, which is left out of the comparison with the
    // others.
    bool backUpInfoIsSame(const QString &ms, const QString &mp, const QString &ss, const QString &sp, int row) const;
    bool portInfoIsSame(const QString &ms, const QString &mp, const QString &ss, const QString &sp) const;
    bool checkPortIsExisted(const QString &sender, const QString &port, int row) const;
    bool checkMsenderIsExisted(const QString &ms, const QString &ss, int row) const;
    bool checkSsenderIsExisted(const QString &ms, const QString &ss, int row) const;
    bool checkSportWithScreen(const QString &ss, const QString &sp) const;
    bool checkSenderPortNum(const QString &sender) const;

    TableWidgetCustom *table() const { return m_table; }
    ComboBoxEx *portBox() const { return m_portBox; }
    PushButtonEx *addButton() const { return m_addBtn; }
    PushButtonEx *deleteButton() const { return m_delBtn; }
    PushButtonEx *clearButton() const { return m_clearBtn; }
    PushButtonEx *applyButton() const { return m_applyBtn; }
    PushButtonEx *confirmButton() const { return m_confirmBtn; }
    PushButtonEx *cancelButton() const { return m_cancelBtn; }
    PushButtonEx *saveButton() const { return m_saveBtn; }
    AddHotBackUpInfo *addDialog() const { return m_addDialog; }
    QList<BackUpParam> currentRows() const { return m_currentRows; }
    QMap<QString, QList<BackUpParam>> pairsByPort() const { return m_pairsByPort; }

public slots:
    void on_addHotBackUpInfo();
    void on_delHotBackUpInfo();
    void on_clearHotBackUpInfo();
    void on_currentTextChange(const QString &port);
    void on_applyBtnClicked();
    void on_confirmBtnClicked();
    void on_itemChanged(QTableWidgetItem *item);
    void on_itemDoubleClicked(QTableWidgetItem *item);
    void on_saveBtnClicked();
    void slot_addHotbackUpData(BackUpParam param);
    void slot_simpleModeBtnClicked();
    void slot_closeWidget();
    // An empty body keeps the dialog open when accept() is called, where QDialog would hide it and
    // set a result.
    void accept() override {}
    void reject() override;

signals:
    // May come after signal_closeWindows, so the receiver of that signal must not delete the
    // dialog at once; HotBackupEditors puts the disposal off with a zero timer.
    void sendHotBackUpInfo(QList<BackInfo *> *lsBackInfo, QString currentText, QList<BackInfo *> allComBackInfo,
                           bool isOnline);
    // HotBackupEditors may answer this with a question. On a no the dialog is shown again with its
    // rows, on a yes it is hidden, not deleted.
    void signal_simpleModeBtnClicked();
    void signal_closeWindows();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void createDeviceMap();
    void createCommunicationPortWidget();
    void initComBoBox();
    void createHandleTableBtn();
    void initTableWidget();
    void createTableWidget();
    void createHandleDataBtn();
    void setText(const QString &text, int column);
    int checkIsSelected();
    void getSendDatas();
    QList<DeviceBaseInfo *> currentCards() const;
    QString currentPort() const;
    void refuse(int row, int column, QTableWidgetItem *item, const QString &message);
    // Columns 0 to 3 are main card, main port, backup card and backup port. The reference points
    // into the pair and must not outlive it.
    static QString &field(BackUpParam &pair, int column);
    static QString fieldOf(const BackUpParam &pair, int column);

    TableWidgetCustom *m_table = nullptr;
    // Element n belongs to table row n; checks and refills index it by row, so both must grow and
    // shrink together.
    QList<BackUpParam> m_currentRows;
    QStringList m_headerTexts;
    LabelEx *m_portLabel = nullptr;
    ComboBoxEx *m_portBox = nullptr;
    PushButtonEx *m_addBtn = nullptr;
    PushButtonEx *m_delBtn = nullptr;
    PushButtonEx *m_clearBtn = nullptr;
    PushButtonEx *m_applyBtn = nullptr;
    PushButtonEx *m_confirmBtn = nullptr;
    PushButtonEx *m_cancelBtn = nullptr;
    PushButtonEx *m_saveBtn = nullptr;
    AddHotBackUpInfo *m_addDialog = nullptr;
    bool m_fillingPortBox = true;
    int m_selectedCount = 0;
    QMap<QString, QList<BackUpParam>> m_pairsByPort;
    HotBackupRelationMap m_relations;
    QMap<QString, QList<DeviceBaseInfo *>> m_mapDeviceInfo;
    QMap<QString, QList<BackInfo *>> m_handedOver;
    QList<BackInfo *> m_allHandedOver;
    QList<QString> m_lsAllCom;
    QList<DeviceBaseInfo *> m_allCards;
    QList<QString> m_lsWithScreen;
    bool m_online = false;
    bool m_editLock = true;
    PushButtonEx *m_simpleModeBtn = nullptr;
    QBoxLayout *m_buttonRow = nullptr;
};
