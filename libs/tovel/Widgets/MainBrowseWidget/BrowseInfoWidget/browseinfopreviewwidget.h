/*
 * Declares the info tab and the two small tile widgets it is made of. A tile pairs a picture with
 * a text and keeps its port number as a separate integer, so the number survives a change of
 * wording. The tab holds its tiles in two lists, one per port kind, and learns of a new device
 * through slotCurrentDeviceChange. The device data is held through QPointer members, so the tab
 * watches those objects without owning them.
 */
#pragma once

#include "otherparas.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QWidget>

class DeviceCapability;
class LabelEx;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace Tovel {

class DeviceSendCardAssociateBase;

// One Ethernet output port: its state picture and its name.
class PortTypeListDispLay : public QWidget
{
    Q_OBJECT
public:
    PortTypeListDispLay(const ST_ComStatus &status, QWidget *parent = nullptr);
    ~PortTypeListDispLay() override;

    void setPortText(const QString &text);
    QString portText() const;
    ST_ComStatus portType() const { return m_status; }
    void setPortType(const ST_ComStatus &status);
    // The port number the name is built from, kept apart from the words.
    void setPortNumber(int number) { m_number = number; }
    int portNumber() const { return m_number; }
    // Static, so the picture for a state can be looked up without a tile at hand.
    static QString imagePath(const ST_ComStatus &status);
    QLabel *iconLabel() const { return m_icon; }

private:
    void initStyle();

    int m_iconSize = 30;
    QLabel *m_icon = nullptr;
    LabelEx *m_text = nullptr;
    ST_ComStatus m_status;
    int m_number = 0;
};

// One optical output port: its state picture and its name.
class OPTTypeListDisplay : public QWidget
{
    Q_OBJECT
public:
    OPTTypeListDisplay(enum_OPTStatus status, QWidget *parent = nullptr);
    ~OPTTypeListDisplay() override;

    void setOPTText(const QString &text);
    QString getOPTText() const;
    enum_OPTStatus getOPTType() const { return m_status; }
    void setOPTType(const enum_OPTStatus &status);
    // Stores the number and nothing else. The visible text changes through setOPTText, so a caller
    // that changes one has to bring the other in line itself.
    void setOPTNumber(int number) { m_number = number; }
    int getOPTNumber() const { return m_number; }
    static QString imagePath(int status);
    QLabel *iconLabel() const { return m_icon; }

private:
    void initStyle();

    int m_iconSize = 30;
    QLabel *m_icon = nullptr;
    LabelEx *m_text = nullptr;
    // An enum member without an initialiser starts out indeterminate, so the constructor has to
    // set it before getOPTType is called.
    enum_OPTStatus m_status;
    int m_number = 0;
};

// The info tab: resolution, output and optical port states and the
// temperature, voltage and brightness readings of the current device.
class BrowseInfoPreviewWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowseInfoPreviewWidget(QWidget *parent = nullptr);
    ~BrowseInfoPreviewWidget() override;

    void initUI();
    void updateUI();
    void updatePortList();
    void updateOPTListUI();
    void setContentWidth();
    void updateLanguage();
    void clearPortList();
    void hideAllPort();
    void hideAllOPT();

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *resolutionLabel() const { return m_resolutionLabel; }
    QLabel *temperatureLabel() const { return m_temLabel; }
    QLabel *voltageLabel() const { return m_volLabel; }
    QLabel *brightnessLabel() const { return m_brightLabel; }
    QFrame *temperatureFrame() const { return m_temFrame; }
    QFrame *voltageFrame() const { return m_volFrame; }
    QFrame *brightnessFrame() const { return m_brightFrame; }
    QFrame *portFrame() const { return m_portFrame; }
    QFrame *optFrame() const { return m_optFrame; }
    // Returns a copy of the list, which is cheap because QList shares its data. The pointers in it
    // still lead to the tab's own tiles, so callers must not delete them or keep them past a
    // rebuild.
    QList<PortTypeListDispLay *> ports() const { return m_ports; }
    QList<OPTTypeListDisplay *> opticalPorts() const { return m_opts; }

public slots:
    // The parameter type is written with its namespace because moc records signatures as text, and
    // string-based connections match on that text.
    void slotCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);

private:
    void buildUI();
    void buildScreenUI();
    void buildPortListUI();
    void buildAllPort();
    void buildTempUI();
    void buildOPTListUI();
    void buildAllOPT();
    // icon and value are out parameters: the caller passes the addresses of its two label members
    // and gets the surrounding frame as the result.
    QFrame *monitorFrame(QLabel **icon, QLabel **value, const QString &image, int iconSize);

    QVBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_screenRow = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_resolutionLabel = nullptr;
    QFrame *m_portFrame = nullptr;
    QList<PortTypeListDispLay *> m_ports;
    QHBoxLayout *m_monitorRow = nullptr;
    QFrame *m_temFrame = nullptr;
    QFrame *m_volFrame = nullptr;
    QFrame *m_brightFrame = nullptr;
    QLabel *m_temIcon = nullptr;
    QLabel *m_volIcon = nullptr;
    QLabel *m_brightIcon = nullptr;
    QLabel *m_temLabel = nullptr;
    QLabel *m_volLabel = nullptr;
    QLabel *m_brightLabel = nullptr;
    int m_temIconSize = 30;
    int m_volIconSize = 30;
    int m_brightIconSize = 30;
    QFrame *m_optFrame = nullptr;
    QList<OPTTypeListDisplay *> m_opts;
    int m_optCount = 8;
    // These three become null when the watched object is destroyed, so test them before each use,
    // even if they were set earlier.
    QPointer<infoParas> m_infoParas;
    QPointer<thresholdParas> m_thresholdParas;
    QPointer<DeviceCapability> m_capability;
};

} // namespace Tovel
