#pragma once

#include "monitorkit_export.h"

#include <QFrame>

class DeviceModelData;
class QLabel;
class QToolButton;

// One element of the device panel's list: a caption over a connecting line
// and the device's button. It keeps its own copy of the device record.
class MONITORKIT_EXPORT ButtonWithLine : public QFrame
{
    Q_OBJECT
public:
    explicit ButtonWithLine(QWidget *parent = nullptr);
    ~ButtonWithLine() override;

    QLabel *lineLabel() const { return m_line; }
    QToolButton *toolButton() const { return m_button; }
    QLabel *lineTextLabel() const { return m_text; }

    void setStrComName(const QString &name) { m_comName = name; }
    QString getStrComName() const { return m_comName; }

    // Copies the given record into the own one (made on the first call).
    void setDeviceModelData(DeviceModelData *device);
    DeviceModelData *getDeviceModelData() const { return m_device; }

signals:
    void signal_toolBtnClicked();

private:
    QLabel *m_text = nullptr;
    QLabel *m_line = nullptr;
    QToolButton *m_button = nullptr;
    QString m_comName;
    DeviceModelData *m_device = nullptr;
};
