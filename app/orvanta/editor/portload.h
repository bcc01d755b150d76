#pragma once

#include <QFrame>
#include <QList>
#include <QMap>
#include <QProgressBar>
#include <QStringList>

class DeviceBaseInfo;
class LabelEx;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class ScreenScene;

// The load of one output port, in pixels.
struct StructPortLoadInfo
{
    int load = 0;
    double capacity = 0;
};

using PortLoadInfoMap = QMap<QString, QList<StructPortLoadInfo>>;

// The loads of every port of every device over all screens.
struct PortLoadSummary
{
    PortLoadInfoMap loads;
    QStringList keys;   // in the order of the devices
    int overloaded = 0; // ports whose load exceeds their capacity
};

namespace PortLoad {
// Counts, for each device, the cabinets in its frames on the given screens
// that belong to it and are connected.
PortLoadSummary compute(const QList<DeviceBaseInfo *> &devices, const QList<ScreenScene *> &scenes);
// "带载正常", or the count followed by "个输出口超出带载".
QString statusText(int overloaded);
// The icon style of the status area for that count.
QString statusIconStyle(int overloaded);
} // namespace PortLoad

// A styled bar for loads and levels.
class ProgressBarEx : public QProgressBar
{
    Q_OBJECT
public:
    explicit ProgressBarEx(QWidget *parent = nullptr);
    void setValue(int value);
    void setValueBgColor(const QColor &color);
    QColor valueColor() const { return m_valueColor; }
    void setProgressBarStyle();

private:
    QColor m_valueColor = QColor(66, 145, 240, 255);
    QColor m_backgroundColor = QColor(28, 29, 30, 255);
};

// One port: a bar and a percentage.
class PortLoadInfo : public QFrame
{
    Q_OBJECT
public:
    explicit PortLoadInfo(QWidget *parent = nullptr);
    void updatePortLoadingInfoData(int load, int capacity);
    void setLoadInfoWidth(int width);
    ProgressBarEx *bar() const { return m_bar; }
    QString percentText() const;

private:
    QGridLayout *m_layout = nullptr;
    ProgressBarEx *m_bar = nullptr;
    QLabel *m_label = nullptr;
};

// One line of up to four ports with its range label.
class PortRowLineItemInfos : public QFrame
{
    Q_OBJECT
public:
    explicit PortRowLineItemInfos(QWidget *parent = nullptr);
    void setPortTipText(const QString &text);
    QString getPortTipText() const;
    void addLoadingInfo(const QList<StructPortLoadInfo> &infos);
    void updateLoadingInfo(const QList<StructPortLoadInfo> &infos);
    void removeLoadingInfo(int index);
    void clearLoadingInfos();
    void setItemWidth(int width);
    void setMaxRowLineCount(int count);
    int maxRowLineCount() const { return m_maxCount; }
    QList<PortLoadInfo *> infos() const { return m_infos; }

private:
    QList<PortLoadInfo *> m_infos;
    QHBoxLayout *m_layout = nullptr;
    LabelEx *m_label = nullptr;
    int m_maxCount = 0;
};

// The ports of one device, four to a line.
class PortLoadContent : public QFrame
{
    Q_OBJECT
public:
    explicit PortLoadContent(QWidget *parent = nullptr);
    void addPortLoadRowLineItem(const QList<StructPortLoadInfo> &infos);
    void updatePortLoadRowLineItem(const QList<StructPortLoadInfo> &infos);
    void removePortLoadRowLineItem(int index);
    void clearPortLoadRowLineItems();
    void setLoadContentWidth(int width);
    void setStrPortText(const QString &text);
    QString strPortText() const { return m_portText; }
    QList<PortRowLineItemInfos *> lines() const { return m_lines; }

private:
    QVBoxLayout *m_layout = nullptr;
    QList<PortRowLineItemInfos *> m_lines;
    QString m_portText;
};

// One device: a title row that collapses and expands its content.
class PortLoadItem : public QFrame
{
    Q_OBJECT
public:
    explicit PortLoadItem(QWidget *parent = nullptr);
    void setTitleText(const QString &text);
    QString getTitleText() const;
    void addPortLoadItemContent(const QList<StructPortLoadInfo> &infos);
    void updatePortLoadItem(const QList<StructPortLoadInfo> &infos);
    void setItemWidth(int width);
    void setStrPortText(const QString &text);
    QString getStrPortText() const { return m_portText; }
    void setWorkSpaceisShow(bool show);
    bool getWorkSpaceisShow() const { return m_expanded; }
    PortLoadContent *content() const { return m_content; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *shrinkLabel() const { return m_shrink; }

signals:
    void signals_setWorkSpaceIsShow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *) override {}
    void mouseReleaseEvent(QMouseEvent *) override {}

private:
    QLabel *m_shrink = nullptr;
    QLabel *m_title = nullptr;
    QFrame *m_contentFrame = nullptr;
    bool m_expanded = true;
    bool m_pressed = false;
    PortLoadContent *m_content = nullptr;
    QString m_portText;
};

// The panel: one item per device.
class PortLoadControls : public QFrame
{
    Q_OBJECT
public:
    explicit PortLoadControls(QWidget *parent = nullptr);
    void addKeys(const QStringList &keys) { m_keys = keys; }
    void addPortLoadItem(const PortLoadInfoMap &loads);
    void updatePortLoadItems(const PortLoadInfoMap &loads);
    void clearPortLoadItems();
    void setControlWidth(int width);
    void setStrPortText(const QString &text);
    QString getStrPortText() const { return m_portText; }
    QList<PortLoadItem *> items() const { return m_items; }
    // Port name, "-", model name, "-", device index + 1.
    static QString getDevicePortLoadInfoKey(const QString &portName, const QString &modelName, int deviceId);

public slots:
    void on_resetPortLoadControlsHeight();

private:
    QVBoxLayout *m_layout = nullptr;
    QList<PortLoadItem *> m_items;
    QString m_portText;
    QStringList m_keys;
};
