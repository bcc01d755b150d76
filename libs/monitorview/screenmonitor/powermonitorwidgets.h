/*
 * Declares three monitoring pages on top of one shared base. The base holds the channel rows, the
 * flash timer, the channel names and the evaluated state of the bars, while a derived page
 * supplies its title, its translated channel names and its own flash methods. Data comes in
 * through initData, the timer slot drives the flashing, and callers read the result back with
 * accessors such as stateOf. The pure virtual text methods keep the base from being created on its
 * own.
 */
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QTimer>
#include "elidingcontrols.h"
#include "monitorview_export.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPointer>

class CabinetBaseItem;
class LabelEx;
class MonitorStoreController;
class QLabel;
class QProgressBar;
class QScrollArea;
class QTimer;

// One channel row of the fan and power pages: name, value and bar.
class MONITORVIEW_EXPORT ProgressBarItem : public QFrame
{
    Q_OBJECT
public:
    explicit ProgressBarItem(QWidget *parent = nullptr);
    ~ProgressBarItem() override;

    LabelEx *nameLabel() const { return m_name; }
    QLabel *valueLabel() const { return m_value; }
    QProgressBar *progressBar() const { return m_bar; }
    void setValueLabelIsVisible(bool visible);
    void removeWidgetsParent();

private:
    // These clear themselves when the widget is destroyed elsewhere, so the accessors above can
    // return null and callers have to check.
    QPointer<LabelEx> m_name;
    QPointer<QLabel> m_value;
    QPointer<QProgressBar> m_bar;
};

// What the fan page, the power-supply page and the receiving-card power page
// share: the layout, the channel rows and the bars that flash every 500 ms
// between two classes while their channel is not normal.
class MONITORVIEW_EXPORT MonitorBarPage : public QFrame
{
    Q_OBJECT
public:
    ~MonitorBarPage() override;

    void initData(const QString &screenName, CabinetBaseItem *item);
    void updateLanguage();
    void removeWidgetsParent();

    QList<ProgressBarItem *> items() const;
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *imageLabel() const { return m_imageLabel; }
    QFrame *contentFrame() const { return m_contentFrame; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    QTimer *flashTimer() const { return m_timer; }
    int itemCount() const { return m_itemCount; }
    int contentMinimumWidth() const { return m_contentMinimumWidth; }
    // The evaluated state of a bar, -1 when it has none.
    int stateOf(QProgressBar *bar) const { return m_states.value(bar, -1); }
    // An unknown key gives an empty string, not an error.
    QString channelName(int key) const { return m_channelNames.value(key); }

public slots:
    void slot_warningTimeOut();

protected:
    enum class Kind { Fan, Power, ScannerPower };

    // Virtual calls made while this constructor runs would not reach the derived class, and
    // titleText() is pure virtual here. Work that needs the translated texts therefore belongs in
    // construct(), which has to run once the derived part exists.
    MonitorBarPage(Kind kind, MonitorStoreController *controller, QWidget *parent);
    // Builds what the constructor of a page builds; the page's own class
    // gives the translated texts.
    void construct();
    virtual QString titleText() const = 0;
    virtual QString translatedChannelName(int key) const = 0;
    void buildChannelNames();
    // The phase map is passed by reference, so the on/off phase of a bar can be kept apart for the
    // warning, error and no-value cases.
    void flash(QProgressBar *bar, QMap<QProgressBar *, bool> &phases, const char *onClass, const char *offClass);
    void resizeEvent(QResizeEvent *event) override;

    // The keys are raw pointers and do not clear when a bar is deleted. Entries must go together
    // with their bars, because a later bar may get the same address and would inherit the old
    // phase.
    QMap<QProgressBar *, bool> m_warningPhase;
    QMap<QProgressBar *, bool> m_errorPhase;
    QMap<QProgressBar *, bool> m_noValuePhase;

private:
    void buildUI();
    void buildTitleFrameUI();
    void buildContentFrameUI();
    void setBarClass(QProgressBar *bar, const char *styleClass);
    void fitChannelNames();

    Kind m_kind;
    MonitorStoreController *m_controller = nullptr;
    QPointer<QFrame> m_titleFrame;
    QPointer<QFrame> m_contentFrame;
    QPointer<QLabel> m_titleLabel;
    QPointer<QLabel> m_imageLabel;
    int m_itemCount = 0;
    QList<QPointer<ProgressBarItem>> m_items;
    QMap<int, QString> m_channelNames;
    int m_contentMinimumWidth = 0;
    QPointer<QScrollArea> m_scrollArea;
    QString m_style;
    QPointer<QTimer> m_timer;
    // Keyed by raw pointer like the phase maps, with the same duty to drop entries of deleted
    // bars. A missing entry is what stateOf reports as -1.
    QMap<QProgressBar *, int> m_states;
};

class MONITORVIEW_EXPORT FanMonitorWidget : public MonitorBarPage
{
    Q_OBJECT
public:
    // The number 2 means zero value here but MonitorError in the two power pages, so a plain int
    // state can be read only together with its page.
    enum FanObjectState { FanNormal = 0, FanWarning = 1, FanZeroValue = 2 };

    FanMonitorWidget(MonitorStoreController *controller, QWidget *parent = nullptr);
    ~FanMonitorWidget() override;

    void initFanMap() { buildChannelNames(); }
    void flashProgressBar(QProgressBar *bar);
    void noValueFlashProgressBar(QProgressBar *bar);

protected:
    QString titleText() const override;
    QString translatedChannelName(int key) const override;
};

class MONITORVIEW_EXPORT PowerMonitorWidget : public MonitorBarPage
{
    Q_OBJECT
public:
    enum MonitorObjectState { MonitorNormal = 0, MonitorWarning = 1, MonitorError = 2, MonitorZeroValue = 3 };

    PowerMonitorWidget(MonitorStoreController *controller, QWidget *parent = nullptr);
    ~PowerMonitorWidget() override;

    void initFanMap() { buildChannelNames(); }
    void warningFlashProgressBar(QProgressBar *bar);
    void errorFlashProgressBar(QProgressBar *bar);
    void noValueFlashProgressBar(QProgressBar *bar);

protected:
    QString titleText() const override;
    QString translatedChannelName(int key) const override;
};

class MONITORVIEW_EXPORT PowerScannerCardWidget : public MonitorBarPage
{
    Q_OBJECT
public:
    enum MonitorObjectState { MonitorNormal = 0, MonitorWarning = 1, MonitorError = 2, MonitorZeroValue = 3 };

    PowerScannerCardWidget(MonitorStoreController *controller, QWidget *parent = nullptr);
    ~PowerScannerCardWidget() override;

    void initPowerMap() { buildChannelNames(); }
    void errorFlashProgressBar(QProgressBar *bar);

protected:
    QString titleText() const override;
    QString translatedChannelName(int key) const override;
};
