#pragma once

// Stand-ins for the device panes and the parameter panels with their tool
// dialogs: the interfaces the shell wires, with empty pages, until those
// areas are built.

#include "devicebaseinfo.h"
#include "adaptersettingthread.h"
#include "capabilitylookup.h"
#include "browsebackupwidget.h"
#include "browsefirmwarewidget.h"
#include "browsefnkeyswidget.h"
#include "browsemirrorflipwidget.h"
#include "browserestorewidget.h"
#include "browsesourcewidget.h"
#include "browsetestwidget.h"
#include "browsethresholdwidget.h"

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

} // namespace Tovel
