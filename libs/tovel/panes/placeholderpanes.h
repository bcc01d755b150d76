#pragma once

// Stand-ins for the device panes and the parameter panels with their tool
// dialogs: the interfaces the shell wires, with empty pages, until those
// areas are built.

#include "devicebaseinfo.h"
#include "adaptersettingthread.h"
#include "capabilitylookup.h"

#include <QDialog>
#include <QFrame>
#include <QList>
#include <QMap>
#include <QSize>
#include <QStringList>
#include <QWidget>

class DeviceCapability;
class QLabel;
class QTabWidget;

namespace Tovel {

class DeviceSendCardAssociateBase;
class DeviceSendCardParas;

class BrowseDeviceWidget : public QFrame
{
    Q_OBJECT
public:
    BrowseDeviceWidget(const DeviceModelMap &model, QSize size, QWidget *parent = nullptr);

    void initSelfFlag(bool standAlone);
    void addDeviceBaseInfo(const QList<DeviceBaseInfo> &devices);
    void addOffLineDeviceBaseInfo(const QList<DeviceBaseInfo> &devices);
    void setDeviceBaseInfo(const QStringList &names);
    void deviceCurRefresh(DeviceSendCardAssociateBase *selection);
    void updateLanguage(const QString &language);
    void updateWidgetUI();

    bool standAlone() const { return m_bStandAlone; }
    QList<DeviceBaseInfo> onlineDevices() const { return m_online; }
    QList<DeviceBaseInfo> offlineDevices() const { return m_offline; }
    QStringList names() const { return m_names; }

signals:
    void sigCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
    void sigCurrentDeviceChangeFailed(Tovel::DeviceSendCardAssociateBase *selection);
    void signal_leftShrink();
    void signal_addDeviceMainForm();
    void sigKeyPress(int key);
    void sigKeyRelease(int key);

public slots:
    void slotUpdateDeviceChange(const Tovel::DeviceModelMap &model);

private:
    QLabel *m_pTitle = nullptr;
    bool m_bStandAlone = false;
    DeviceModelMap m_model;
    QList<DeviceBaseInfo> m_online;
    QList<DeviceBaseInfo> m_offline;
    QStringList m_names;
};

class BrowseViewWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowseViewWidget(QWidget *parent = nullptr);
    void updateLanguage();
    QTabWidget *tabs() const { return m_pTabs; }

signals:
    void sigShowPutOutProperty(const QString &tab);
    void signal_syncMainForm();
    void sigCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);

public slots:
    void slot_SetShowPipTab(const QString &tab);

private:
    QTabWidget *m_pTabs = nullptr;
};

class BrowsePropertyWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowsePropertyWidget(QWidget *parent = nullptr);
    void updateLanguage();
    void updateWidgetUI();
    QTabWidget *tabs() const { return m_pTabs; }

signals:
    void signal_rightShrink();
    void signal_firmWareUpdate();
    void sig_SetShowPipViewTab(const QString &tab);
    void sigCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);

public slots:
    void slot_SetShowPutOutPropertyTab(const QString &tab);

private:
    QTabWidget *m_pTabs = nullptr;
};

class addDeviceDialog : public QDialog
{
    Q_OBJECT
public:
    explicit addDeviceDialog(QWidget *parent = nullptr);
    void setDeviceList(const QList<DeviceBaseInfo> &devices, const CapabilityMap &capabilities);
    void updateLanguage(const QString &language);

signals:
    void signals_addDevice(const QStringList &models);
};

// Base of the tool dialog stand-ins: remembers what it was given.
class ToolDialogStandIn : public QDialog
{
    Q_OBJECT
public:
    explicit ToolDialogStandIn(QWidget *parent = nullptr);
    void updateLanguage() {}
    void initData(DeviceCapability *capability, DeviceSendCardParas *paras);
    DeviceCapability *capability() const { return m_pCapability; }
    DeviceSendCardParas *paras() const { return m_pParas; }
    QString lastText() const { return m_strText; }

public slots:
    void slot_updateUI(const QString &text) { m_strText = text; }

private:
    DeviceCapability *m_pCapability = nullptr;
    DeviceSendCardParas *m_pParas = nullptr;
    QString m_strText;
};

class Name : public ToolDialogStandIn
{
    Q_OBJECT
public:
    explicit Name(QWidget *parent = nullptr) : ToolDialogStandIn(parent)
    {
        setObjectName(QStringLiteral("Name"));
    }
};

class BrowseFirmwareWidget : public ToolDialogStandIn
{
    Q_OBJECT
public:
    explicit BrowseFirmwareWidget(QWidget *parent = nullptr) : ToolDialogStandIn(parent)
    {
        setObjectName(QStringLiteral("BrowseFirmwareWidget"));
    }
};

class BrowseThresholdWidget : public ToolDialogStandIn
{
    Q_OBJECT
public:
    explicit BrowseThresholdWidget(QWidget *parent = nullptr) : ToolDialogStandIn(parent)
    {
        setObjectName(QStringLiteral("BrowseThresholdWidget"));
    }
};

class BrowseMirrorFlipWidget : public ToolDialogStandIn
{
    Q_OBJECT
public:
    explicit BrowseMirrorFlipWidget(QWidget *parent = nullptr) : ToolDialogStandIn(parent)
    {
        setObjectName(QStringLiteral("BrowseMirrorFlipWidget"));
    }
};

class BrowseTestWidget : public ToolDialogStandIn
{
    Q_OBJECT
public:
    explicit BrowseTestWidget(QWidget *parent = nullptr) : ToolDialogStandIn(parent)
    {
        setObjectName(QStringLiteral("BrowseTestWidget"));
    }
};

class BrowseRestoreWidget : public ToolDialogStandIn
{
    Q_OBJECT
public:
    explicit BrowseRestoreWidget(QWidget *parent = nullptr) : ToolDialogStandIn(parent)
    {
        setObjectName(QStringLiteral("BrowseRestoreWidget"));
    }
};

class BrowseBackupWidget : public ToolDialogStandIn
{
    Q_OBJECT
public:
    explicit BrowseBackupWidget(QWidget *parent = nullptr) : ToolDialogStandIn(parent)
    {
        setObjectName(QStringLiteral("BrowseBackupWidget"));
    }
};

class BrowseFnKeysWidget : public ToolDialogStandIn
{
    Q_OBJECT
public:
    explicit BrowseFnKeysWidget(QWidget *parent = nullptr) : ToolDialogStandIn(parent)
    {
        setObjectName(QStringLiteral("BrowseFnKeysWidget"));
    }
};

class BrowseSourceWidget : public ToolDialogStandIn
{
    Q_OBJECT
public:
    explicit BrowseSourceWidget(QWidget *parent = nullptr) : ToolDialogStandIn(parent)
    {
        setObjectName(QStringLiteral("BrowseSourceWidget"));
    }
};


} // namespace Tovel
