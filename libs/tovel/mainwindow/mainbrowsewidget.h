/*
 * Declares the frame through which MainWindow hands device data to the panes and hears back what
 * the user does there. Data enters through loadDevicesDatasFromHardware and the two functions that
 * add online or offline devices. A choice of device leaves as sigCurrentDeviceChange or
 * sigCurrentDeviceChangeFailed, which MainWindow turns into its current device. For a version
 * mismatch MainWindow first stores the reason with setNotice and then emits the signal tied to
 * slot_versionError, so the reason is in place when that slot runs. Requests to collapse a pane
 * also go up as signals and come back as setHide.
 */
#pragma once

#include "adaptersettingthread.h"
#include "devicebaseinfo.h"
#include "devicesendcardparas.h"

#include <QFrame>
#include <QList>
#include <QSize>
#include <QStringList>

class QLabel;
class QMouseEvent;
class QToolButton;

namespace Tovel {

class BrowseDeviceWidget;
class BrowseInfoWidget;
class BrowsePropertyWidget;
class BrowseViewWidget;
class DeviceSendCardAssociateBase;

// Names the panes setHide can collapse. The view pane has no value here, so it cannot be addressed
// that way.
enum enum_Widget { Widget_Device = 0, Widget_Info = 1, Widget_Property = 2 };

// The body of the central window: device pane left, view pane above the
// information pane in the centre, property pane right; three of them
// collapse, and a version mismatch replaces the centre and right panes by a
// notice.
class MainBrowseWidget : public QFrame
{
    Q_OBJECT
public:
    explicit MainBrowseWidget(QWidget *parent = nullptr);
    MainBrowseWidget(QSize size, QWidget *parent);

    void loadDevicesDatasFromHardware(DeviceModelMap &model, bool standAlone);
    void setDeviceBaseInfo(const QStringList &names);
    void addDeviceBaseInfo(const QList<DeviceBaseInfo> &devices);
    void addOffLineDeviceBaseInfo(const QList<DeviceBaseInfo> &devices);
    void deviceCurRefresh(DeviceSendCardAssociateBase *selection);
    void updateWidgetUI();
    void updateLanuage(const QString &language);
    // Called by MainWindow in answer to the three shrink signals. MainWindow keeps its own flag
    // for each pane and passes it as hide, so a second caller would leave that flag out of step
    // with what is on screen.
    void setHide(enum_Widget widget, bool hide);
    void rebuildUISelf();
    // Whether a device is current: its pages are shown only then.
    bool hasCurrentDevice() const { return m_bHasDevice; }
    // What the notice is about: why the controller could not be read, its
    // model, the program version read, the name of the description that was
    // found and the version to upgrade to (where an upgrade helps).
    void setNotice(DeviceSendCardParas::DescriptionGap gap, int model, const QString &version, const QString &name,
                   double upgradeTo);
    DeviceSendCardParas::DescriptionGap noticeGap() const { return m_eGap; }

    BrowseDeviceWidget *devicePane() const { return m_pDeviceWidget; }
    BrowseViewWidget *viewPane() const { return m_pViewWidget; }
    BrowseInfoWidget *infoPane() const { return m_pInfoWidget; }
    BrowsePropertyWidget *propertyPane() const { return m_pPropertyWidget; }
    QFrame *deviceFrame() const { return m_pDeviceFrame; }
    QFrame *infoFrame() const { return m_pInfoFrame; }
    QFrame *propertyFrame() const { return m_pPropertyFrame; }
    QFrame *tipFrame() const { return m_pTipFrame; }
    QToolButton *leftShrinkButton() const { return m_pLeftBtn; }
    QToolButton *downShrinkButton() const { return m_pDownBtn; }
    QToolButton *rightShrinkButton() const { return m_pRightBtn; }
    QLabel *versionLabel() const { return m_pVersionLabel; }
    QLabel *noticeLabel() const { return m_pNoticeLabel; }
    QLabel *upgradeLink() const { return m_pLinkLabel; }
    QLabel *descriptionLabel() const { return m_pDescriptionLabel; }

private:
    void showDevicePages();

signals:
    // MainWindow takes a null selection as "no device is current" and drops its device pointers,
    // so emit this with null before the announced set is freed. The types in these signals are
    // written with Tovel:: because Qt's string-based connections and meta types compare names as
    // text.
    void sigCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
    void sigCurrentDeviceChangeFailed(Tovel::DeviceSendCardAssociateBase *selection);
    void signal_addDeviceMainForm();
    void signal_leftShrink();
    void signal_downShrink();
    void signal_rightShrink();
    void signal_firmWareUpdate();
    void signals_testScreen();
    void signal_syncMainForm();
    void sigKeyPress(int key);
    void sigKeyRelease(int key);
    void sigUpdateDeviceChange(const Tovel::DeviceModelMap &model);
    void signal_mousePressEvent(QMouseEvent *event);
    void signal_mouseReleaseEvent(QMouseEvent *event);
    void signal_mouseMoveEvent(QMouseEvent *event);

public slots:
    // The list holds at most one entry when MainWindow sends it, the version to upgrade to. An
    // empty list with true reports that the device is in order.
    void slot_versionError(const QList<qreal> &lsVersion, bool bDeviceOK);
    void slot_updateVerSion(const QString &link);
    void slot_rightShrinkBtnShow();

private:
    void build();
    void setLinkText();
    static QString arrowStyle(const QString &arrow, bool withFont);

    QSize m_size;
    DeviceModelMap m_model;
    bool m_bStandAlone = false;
    bool m_bHasDevice = false;
    BrowseViewWidget *m_pViewWidget = nullptr;
    BrowseDeviceWidget *m_pDeviceWidget = nullptr;
    BrowseInfoWidget *m_pInfoWidget = nullptr;
    BrowsePropertyWidget *m_pPropertyWidget = nullptr;
    QFrame *m_pDeviceFrame = nullptr;
    QFrame *m_pInfoFrame = nullptr;
    QFrame *m_pPropertyFrame = nullptr;
    QFrame *m_pTipFrame = nullptr;
    QToolButton *m_pLeftBtn = nullptr;
    QToolButton *m_pDownBtn = nullptr;
    QToolButton *m_pRightBtn = nullptr;
    QLabel *m_pNoticeLabel = nullptr;
    QLabel *m_pVersionLabel = nullptr;
    QLabel *m_pLinkLabel = nullptr;
    QLabel *m_pDescriptionLabel = nullptr;
    QList<qreal> m_listVersion;
    DeviceSendCardParas::DescriptionGap m_eGap = DeviceSendCardParas::DescriptionGap::None;
    int m_iUndescribedModel = -1;
    QString m_strUndescribedVersion;
    QString m_strDescriptionName;
    double m_dUpgradeTo = 0;
    bool m_bDeviceOK = true;
    bool m_bLeftHidden = false;
    bool m_bInfoHidden = false;
    bool m_bRightHidden = false;
    int m_iLinkHeight = 25;
};

} // namespace Tovel
