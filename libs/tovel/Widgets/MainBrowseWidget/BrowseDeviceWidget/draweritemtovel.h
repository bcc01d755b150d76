#pragma once

#include "drawer.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class CheckBoxEx;
class QVBoxLayout;

namespace Tovel {

class DeviceSendCardParas;

// The drawer entry of one communication port: model name, port name and the
// number of devices in its header.
class DrawerItemTovel : public DrawerItem
{
    Q_OBJECT
public:
    DrawerItemTovel(const QString &portName, const QMap<int, DeviceSendCardParas *> &devices,
                    QWidget *parent = nullptr);

    void initData();
    void updateLanguage();
    QMap<int, DeviceSendCardParas *> getDeviceSendCardParasMapData() const { return m_mapDevices; }
    QString getDeviceNameTrasfer() const { return m_strDeviceName; }
    QString portName() const { return m_strPortName; }

private:
    int deviceNumber() const;

    QString m_strDeviceName;
    QString m_strPortName;
    QMap<int, DeviceSendCardParas *> m_mapDevices;
};

// The body of a port entry: one check box per device.
class DrawItemContentTovel : public QWidget
{
    Q_OBJECT
public:
    explicit DrawItemContentTovel(QWidget *parent = nullptr);
    ~DrawItemContentTovel() override;

    void addWidget(DeviceSendCardParas *paras);
    void addWidget(const QString &) {}
    void updateLanguage() {}
    void setlsCheckboxStatus(bool checked);
    // Checks the boxes of the selected devices only.
    void checkSelected();
    QList<CheckBoxEx *> lsCheckbox() const { return m_lsCheckbox; }
    void setLsCheckbox(const QList<CheckBoxEx *> &boxes) { m_lsCheckbox = boxes; }
    void clearCheckbox();
    bool controlHeld() const { return m_bControl; }

    static DeviceSendCardParas *parasOf(const CheckBoxEx *box);

signals:
    void signal_itemStateChandged(int index);

public slots:
    void slot_itemClicked(bool state);
    void slot_keyPressEvent(int key);
    void slot_keyReleaseEvent(int key);

private:
    void applyClick(CheckBoxEx *clicked, bool state);

    QVBoxLayout *m_pLayout = nullptr;
    QList<CheckBoxEx *> m_lsCheckbox;
    bool m_bControl = false;
    QString m_strCheckStyle;
};

} // namespace Tovel
