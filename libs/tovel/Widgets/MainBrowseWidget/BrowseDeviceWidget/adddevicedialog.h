/*
 * Declares a dialog whose data is derived in steps: the capability map and the language filter the
 * devices into m_listDevices, these are grouped into m_mapPorts, and the table rows are written
 * from that. The widgets are created while the constructor runs, so the accessors have something
 * to return as soon as the dialog exists.
 */
#pragma once

#include "capabilitylookup.h"
#include "devicebaseinfo.h"
#include "dialogdrag.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QStringList>

// Declared outside the namespace on purpose: inside Tovel these names would denote different
// classes.
class NewTableWidget;
class PushButtonEx;
class QFrame;
class QLabel;
class QToolButton;

namespace Tovel {

// Lists the communication ports with connected controllers and emits the
// names of the ports the user picks.
class addDeviceDialog : public QDialog
{
    Q_OBJECT
public:
    explicit addDeviceDialog(QWidget *parent = nullptr);
    ~addDeviceDialog() override;

    void setDeviceList(const QList<DeviceBaseInfo> &devices, const CapabilityMap &capabilities);
    void updateLanguage(const QString &language);
    bool isSupportCurLang(const DeviceBaseInfo &device) const;

    NewTableWidget *table() const { return m_pTable; }
    PushButtonEx *okButton() const { return m_pOkBtn; }
    PushButtonEx *cancelButton() const { return m_pCancelBtn; }
    QToolButton *closeButton() const { return m_pCloseBtn; }
    QLabel *titleLabel() const { return m_pTitle; }
    QFrame *titleBar() const { return m_pTitleFrame; }

signals:
    // Carries port names in row order, at least one, since accept returns early when no row is
    // selected.
    void signals_addDevice(const QStringList &mapDeviceBaseInfo);

public slots:
    void accept() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void buildUI();
    void buildTitleWidgetUI();
    void buildContenWidgetUI();
    void buildBtnWidgetUI();
    void createDeviceMap();
    void setDeviceData();
    void initTableWidgetStyle();
    void setText(const QString &text, int column);

    QLabel *m_pTitle = nullptr;
    QToolButton *m_pCloseBtn = nullptr;
    QLabel *m_pLine1 = nullptr;
    QLabel *m_pLine2 = nullptr;
    PushButtonEx *m_pOkBtn = nullptr;
    PushButtonEx *m_pCancelBtn = nullptr;
    QFrame *m_pTitleFrame = nullptr;
    QFrame *m_pContentFrame = nullptr;
    QFrame *m_pBtnFrame = nullptr;
    NewTableWidget *m_pTable = nullptr;
    DialogDrag m_drag{DialogDrag::FrameOffset};
    QList<DeviceBaseInfo> m_listDevices;
    // Port name, then device ID. Rebuilt from m_listDevices on each setDeviceList.
    QMap<QString, QMap<int, DeviceBaseInfo>> m_mapPorts;
    CapabilityMap m_mapCapability;
    // Empty until the first updateLanguage.
    QString m_strLanguage;
    QString m_strGlobalStyle;
};

} // namespace Tovel
