#pragma once

#include "devicebaseinfo.h"

#include <QFrame>
#include <QList>
#include <QPointer>

class CheckBoxEx;
class DeviceBaseInfo;
class LabelEx;
class ProgressBarEx;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;

// The load of a device's output ports: under "带载" one row per port with its
// name, a bar of load against capacity and the percentage.
class CalcBandFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CalcBandFrame(QWidget *parent = nullptr);

    void addItem(const QString &text, int minimum, int maximum, int value);
    // A row index outside the rows changes nothing.
    void updatePortLoadInfo(int row, int capacity, int load);
    void setPortText(const QString &text);
    void setScrollAreaPosition(int position);

    QList<QLabel *> lsLabel() const { return m_names; }
    void setLsLabel(const QList<QLabel *> &labels) { m_names = labels; }
    QList<QLabel *> lsLabelPer() const { return m_percents; }
    void setLsLabelPer(const QList<QLabel *> &labels) { m_percents = labels; }
    QList<ProgressBarEx *> lsProgressBars() const { return m_bars; }
    void setLsProgressBars(const QList<ProgressBarEx *> &bars) { m_bars = bars; }
    void setCabinetScrollBarStyle() {}
    void updateLanguage();

    QGridLayout *rowGrid() const { return m_rowGrid; }
    QScrollArea *scrollArea() const { return m_scrollArea; }

public slots:
    void on_rangeChanged(int min, int max);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_title = nullptr;
    QFrame *m_rowFrame = nullptr;
    QHBoxLayout *m_lastRow = nullptr;
    QHBoxLayout *m_contentLayout = nullptr;
    QGridLayout *m_rowGrid = nullptr;
    QLabel *m_lastName = nullptr;
    QLabel *m_lastPercent = nullptr;
    ProgressBarEx *m_lastBar = nullptr;
    int m_rowCount = 0;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_scrollContent = nullptr;
    QList<ProgressBarEx *> m_bars;
    QList<QLabel *> m_names;
    QList<QLabel *> m_percents;
};

// The phase-lock block: "锁相同步", "自动" and the low-latency switch.
class PhaseLockedFrame : public QFrame
{
    Q_OBJECT
public:
    explicit PhaseLockedFrame(QWidget *parent = nullptr);
    void updateLanguage();
    CheckBoxEx *lowLatencyBox() const { return m_lowLatency; }

signals:
    void signals_lowLatencyStateChanged(int state);

public slots:
    void on_lowLatencyStateChanged(int state);

private:
    QLabel *m_title = nullptr;
    QLabel *m_auto = nullptr;
    CheckBoxEx *m_lowLatency = nullptr;
    QLabel *m_separator = nullptr;
};

// A device's model, port, port count and firmware, with its mapping
// position and resolution and the link "高级".
class EquipmentProperty : public QFrame
{
    Q_OBJECT
public:
    explicit EquipmentProperty(QWidget *parent = nullptr);

    QFrame *frameEquipmentInfo() const { return m_infoBlock; }
    void setFrameEquipmentInfo(QFrame *frame) { m_infoBlock = frame; }
    QFrame *frameEquipmentMapping() const { return m_mappingBlock; }
    void setFrameEquipmentMapping(QFrame *frame) { m_mappingBlock = frame; }
    void setDeviceName(const QString &text);
    void setPortName(const QString &text);
    void setPortCount(int count);
    void setHWVersion(const QString &text);
    void setX(int x);
    void setY(int y);
    void setWidth(int width);
    void setHeight(int height);
    DeviceBaseInfo *currentDeviceInfo() const { return m_device; }
    void setCurrentDeviceInfo(DeviceBaseInfo *device) { m_device = device; }
    bool eventFilter(QObject *watched, QEvent *event) override;
    void updateLanguage();

    QLabel *advancedLink() const { return m_link; }
    QLabel *portCountValue() const { return m_portCountValue; }
    QLabel *xValue() const { return m_xValue; }

signals:
    void signals_advancedMapping(int width, int height);

private:
    QFrame *m_infoBlock = nullptr;
    QLabel *m_modelCaption = nullptr;
    QLabel *m_modelValue = nullptr;
    QLabel *m_portCaption = nullptr;
    QLabel *m_portValue = nullptr;
    QLabel *m_portCountCaption = nullptr;
    QLabel *m_portCountValue = nullptr;
    QLabel *m_firmwareCaption = nullptr;
    QLabel *m_firmwareValue = nullptr;
    QLabel *m_separator = nullptr;
    QFrame *m_mappingBlock = nullptr;
    LabelEx *m_mappingCaption = nullptr;
    LabelEx *m_resolutionCaption = nullptr;
    QLabel *m_xCaption = nullptr;
    QLabel *m_yCaption = nullptr;
    QLabel *m_wCaption = nullptr;
    QLabel *m_hCaption = nullptr;
    QLabel *m_wValue = nullptr;
    QLabel *m_hValue = nullptr;
    QLabel *m_link = nullptr;
    QLabel *m_xValue = nullptr;
    QLabel *m_yValue = nullptr;
    bool m_pressed = false;
    // The drawer's record: gone when the drawer replaces its devices.
    QPointer<DeviceBaseInfo> m_device;
};
