/*
 * Shows one device as a card and paints its ports from the relations, the card's role and the live
 * link states. The painting methods walk m_lsPort and look states up in m_mapPortLinkState, which
 * is keyed by device pointer; an empty map is handled as a case of its own, with no live states at
 * all. Which painting method fits depends on how the card is backed up: not at all, inside itself,
 * or as one half of a pair with m_pOtherDeviceBaseInfo. User actions come in through the slots,
 * and removed lines go out again through signal_deleteLine.
 */
#pragma once

#include "hotbackuptypes.h"

#include <QList>
#include <QMap>
#include <QWidget>

class CabinetButton;
class DeviceBaseInfo;
class QFrame;
class QHBoxLayout;
class QLabel;
class QToolButton;
namespace HotBackupPorts {
class netportitems;
}

// The card of one sending device in the graphical editor: top bar with the
// online dot, name, with-screen mark, splice switch and delete button; the
// strip of its output ports with the master/slave switch; and a small arrow
// that starts joining it to another card.
class HotBackupDeviceWidget : public QWidget
{
    Q_OBJECT
public:
    HotBackupDeviceWidget(DeviceBaseInfo *device, QWidget *parent = nullptr);
    ~HotBackupDeviceWidget() override;

    DeviceBaseInfo *getDeviceInfo() const { return m_pDeviceBaseInfo; }
    void setStrCom(const QString &text);
    QString strCom() const { return m_strCom; }
    void setIsOnlineFlag(int flag);
    int isOnlineFlag() const { return m_nIsOnlineFlag; }
    void setIsAddDeviceFinised(bool finished) { m_bIsAddDeviceFinised = finished; }
    bool getIsWithScreen() const { return m_bIsWithScreen; }
    bool hasSetHotBackupInfo() const { return false; }
    bool isBackUp() const { return m_bIsBackUp; }
    void setIsBackUp(bool backUp) { m_bIsBackUp = backUp; }
    bool deviceStateFlag() const { return m_bDeviceStateFlag; }
    bool isInnerBackup() const { return m_bInnerBackup; }
    bool spliceState() const { return m_bSpliceState; }
    DeviceBaseInfo *getPOtherDeviceBaseInfo() const { return m_pOtherDeviceBaseInfo; }
    // The pointer is stored as it is and later used as a key into the link states, so it must be
    // the very object those states were filed under.
    void setPOtherDeviceBaseInfo(DeviceBaseInfo *other) { m_pOtherDeviceBaseInfo = other; }
    enumDevMStypeReult getSinglSetDeviceState() const { return m_eSinglSetDeviceState; }
    void setDeviceSinglSetState(enumDevMStypeReult state);
    void setDeviceSignal(bool isMaster);
    void setDevState(const DeviceRoleMap &states);
    void setDeviceStateFlag(bool isMaster, DeviceBaseInfo *other);
    void setLsBackInfo(const QList<BackInfo> &relations);
    // Returns a copy, so changing the result leaves the card's own relations as they were.
    QList<BackInfo> getLsBackInfo() const { return m_lsBackInfo; }
    void restorWidget();
    void restorWidgetRelease() { restorWidget(); }
    void widgetNoBackUp(QHBoxLayout *layout);
    void widgetHasBackUp(QHBoxLayout *layout);
    void setSpilceBtnVisible(bool visible);
    void setSpilceBtnState(bool on);
    void setSwitchDeviceSateBtnEnabled(bool enable);
    void setLsWithScreen(const QList<QString> &keys);
    void setPortLinkState(const PortLinkStateMap &states);
    void updateLanguage();

    // The port strip.
    QList<HotBackupPorts::netportitems *> getLsPort() const { return m_lsPort; }
    void clearLsPort();
    QMap<int, LinkBKinfo> getPortStateMap(DeviceBaseInfo *device) const;
    void updatePortState(bool isMaster);
    void updateNoBackPortState();
    void updateDeviceInnerBackPortState();
    void updateSetSiglPortState(bool isMaster);
    void deleteLine(HotBackupPorts::netportitems *item, const QString &text, int port);

    // Widgets the editor and its tests look at.
    QToolButton *spliceButton() const { return m_spliceBtn; }
    QToolButton *deleteButton() const { return m_deleteBtn; }
    QToolButton *switchButton() const { return m_switchBtn; }
    CabinetButton *rightArrow() const { return m_rightArrow; }
    QLabel *withScreenLabel() const { return m_withScreenLabel; }
    QLabel *onlineDot() const { return m_onlineDot; }
    QHBoxLayout *portStripLayout() const { return m_portLayout; }

    // Images of a port state by the card's image set.
    enum PortImage { PortLinked, PortIdle, BackupLinked, BackupIdle, PortDropped, BackupInService, DropPlace };
    // Pictures are handed to a port item in pairs, the port itself first and its backup second.
    // DropPlace fills the half that has nothing to show.
    QString image(PortImage which) const;
    static QColor grey();
    static QColor green();
    static QColor red();

public slots:
    void slot_switchSpliceBtnClicked();
    void slot_switchDeviceStateBtnClicked();
    void slot_deleteDeviceBtnClicked();
    void slot_deletLine(const QString &text, int mstPortID);
    // Relies on sender() being a port item; called directly, outside a signal, it does nothing.
    void slot_linktLine();
    void slot_rightArrowClicked();

signals:
    void signal_deleteDevice(DeviceBaseInfo *device);
    void signal_rightArrowClicked();
    // The text is the bare number of the backup port: a line labelled "2-3" is reported as "3",
    // without its card number.
    void signal_deleteLine(const QString &text, int mstPortID);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void buildUI();
    void buildTopWidget(QFrame *top);
    void buildbottomWidget(QFrame *bottom);
    HotBackupPorts::netportitems *makePortItem(int index);
    void emptyPortStrip();
    void buildPlainPorts(bool resetStop);
    void setupInnerItem(HotBackupPorts::netportitems *item, int index, const QList<BackInfo> &relations);
    bool isOnMain(const BackInfo &relation) const;
    bool isOnBackup(const BackInfo &relation) const;
    // The result is compared with the entries of the store's with-screen list by plain equality,
    // so both must be written in the same form.
    QString portKey(int port) const;
    bool keyedLinkState(const QString &comName, qint8 device, int port, LinkBKinfo *state) const;
    static int backupPortNumber(const QString &text);
    void applyPair(HotBackupPorts::netportitems *item, bool own, bool back);
    bool isOfflineLocked() const;
    QString switchLook(int look) const;
    QString spliceLook(bool cancel) const;
    void applySwitchTip();

    bool m_bIsBackUp = false;
    bool m_bDeviceStateFlag = true;
    int m_nIsOnlineFlag = 0;
    QString m_strCom;
    // Order matters: the item at index i stands for port index i in relations and link states, and
    // is labelled i + 1.
    QList<HotBackupPorts::netportitems *> m_lsPort;
    DeviceBaseInfo *m_pDeviceBaseInfo = nullptr;
    DeviceBaseInfo *m_pOtherDeviceBaseInfo = nullptr;
    // This list is the card's own; slot_deletLine trims it, while updateDeviceInnerBackPortState
    // reads the shared store instead.
    QList<BackInfo> m_lsBackInfo;
    enumDevMStypeReult m_eSinglSetDeviceState = DevMSTypeNone;
    QList<QString> m_lsWithScreen;
    bool m_bIsWithScreen = false;
    bool m_bInnerBackup = false;
    bool m_bIsAddDeviceFinised = false;
    DeviceRoleMap m_mapDevState;
    // Two levels: device pointer, then zero-based port index. A missing device or port reads as a
    // default LinkBKinfo.
    PortLinkStateMap m_mapPortLinkState;
    bool m_bSurpportCoaxial = false;
    // Worked out by updateDeviceInnerBackPortState from the stored relations, at the end of its
    // pass over live states.
    bool m_bSpliceState = false;

    QLabel *m_onlineDot = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_withScreenLabel = nullptr;
    QToolButton *m_spliceBtn = nullptr;
    QToolButton *m_deleteBtn = nullptr;
    QToolButton *m_switchBtn = nullptr;
    CabinetButton *m_rightArrow = nullptr;
    QFrame *m_portStrip = nullptr;
    QHBoxLayout *m_portLayout = nullptr;
};
