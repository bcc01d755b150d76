/*
 * Declares a frame that displays firmware records held by a controller, without owning them.
 * Public methods fill, clear and relabel the two tables, the slots start a refresh or take its
 * reply, and the two signals pass status text and the result to whoever listens. The widgets are
 * built in the constructor, so the accessors can be used as soon as it returns.
 */
#pragma once

#include "monitorenums.h"
#include "monitorview_export.h"

#include <QFrame>
#include <QList>

class CustomTableWidget;
class Dialog_Processing;
class FirmwareVersionInfo;
class MonitorStoreController;
class PushButtonEx;
class QLabel;
class QScrollArea;
class QTableWidget;
class QToolButton;
// Appears here only inside QList return types, so code that calls senderRows or receiverRows must
// include the full definition.
struct CustomListWidgetItemInfo;

// The version page: firmware versions of the sending devices and of the
// receiving cards, in two tables, each with its own refresh.
class MONITORVIEW_EXPORT VersionInfo : public QFrame
{
    Q_OBJECT
public:
    explicit VersionInfo(MonitorStoreController *controller, QWidget *parent = nullptr);
    explicit VersionInfo(QWidget *parent = nullptr);
    ~VersionInfo() override;

    void initData();
    // The list may hold nulls. Rows are built from the records at once and this class keeps no
    // pointer to them, so the store can delete them afterwards.
    void setDataToTableWidget(const QList<FirmwareVersionInfo *> &records);
    static int getMaxLengthOfVersionType(const QList<FirmwareVersionInfo *> &records);
    void setContentCenter(QTableWidget *table);
    void clearSendCardInfo();
    void clearRecieveCardInfo();
    void setText(CustomTableWidget *table, int kind, const QString &text, int row, int column);
    void showToolTip(CustomTableWidget *table);
    void updateTableWidgetHeaderInfo();
    void updateLanguage();

    // The rows the tables are given, open for checks.
    static QList<CustomListWidgetItemInfo> senderRows(const QList<FirmwareVersionInfo *> &senders, int maxLen);
    // Not static like senderRows, because the card names come from the controller's descriptions.
    QList<CustomListWidgetItemInfo> receiverRows(const QList<FirmwareVersionInfo *> &receivers) const;
    // A receiving card's place: its controller's port, then sending card,
    // output and card, each counted from 1.
    static QString receiverPosition(const FirmwareVersionInfo &record);

    CustomTableWidget *senderTable() const { return m_senderTable; }
    CustomTableWidget *receiverTable() const { return m_receiverTable; }
    QToolButton *senderRefreshButton() const { return m_senderRefresh; }
    QToolButton *receiverRefreshButton() const { return m_receiverRefresh; }
    QToolButton *senderCollapseButton() const { return m_senderCollapse; }
    QToolButton *receiverCollapseButton() const { return m_receiverCollapse; }
    PushButtonEx *refreshAllButton() const { return m_refreshAll; }
    QFrame *contentFrame() const { return m_content; }
    Dialog_Processing *progressDialog() const { return m_progress; }
    int refreshMarker() const { return m_marker; }

signals:
    // res is true only when the read was complete and the table it is judged by has rows.
    void signal_refreshNotifyResult(bool res, const QString &strText);
    void signal_notifyProcessToStatusBar(const QString &strText);

public slots:
    void slot_versionInfoModelNotifyData(bool ok, enum_socket_cmd_Type command);
    void slot_refreshDeviceInfo();
    void slot_refreshReceiveCardInfo();
    void slot_refreshVersionInfo();
    void slot_deployedDeviceWidget();
    void slot_deployedRcvDeviceWidget();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildUI();
    void fixContentHeight();
    void toggle(CustomTableWidget *table, QToolButton *button);

    CustomTableWidget *m_senderTable = nullptr;
    QLabel *m_senderTitle = nullptr;
    CustomTableWidget *m_receiverTable = nullptr;
    QLabel *m_receiverTitle = nullptr;
    QToolButton *m_senderRefresh = nullptr;
    QToolButton *m_receiverRefresh = nullptr;
    QToolButton *m_senderCollapse = nullptr;
    QToolButton *m_receiverCollapse = nullptr;
    PushButtonEx *m_refreshAll = nullptr;
    QFrame *m_content = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    Dialog_Processing *m_progress = nullptr;
    // Sheet text read once in buildUI and set again by toggle when a button changes its class.
    QString m_style;
    // Which table an empty reply may clear: 0 senders, 1 receiving cards.
    int m_marker = -1;
    // May be null, so it is checked before each use; this class does not delete it.
    MonitorStoreController *m_controller = nullptr;
};
