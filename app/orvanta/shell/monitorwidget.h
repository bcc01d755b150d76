/*
 * Declares a page that turns clicks on its buttons into signals of its own, so a listener needs no
 * knowledge of the buttons. The getters hand out the buttons themselves, for code that enables,
 * shows or checks them from outside.
 */
#pragma once

#include <QFrame>

class CommomToolWidget;
class KVToolButton;
class QButtonGroup;

// The monitoring page: six mutually exclusive page selectors. All but the
// real-time button start disabled; the program enables them once
// monitoring data are available.
class MonitorWidget : public QFrame
{
    Q_OBJECT
public:
    explicit MonitorWidget(QWidget *parent = nullptr);

    KVToolButton *getRealTimeMonitorToolBtn() const { return m_realTimeBtn; }
    KVToolButton *getErrorRateTestToolBtn() const { return m_errorRateBtn; }
    KVToolButton *getVersionInfoToolBtn() const { return m_versionBtn; }
    KVToolButton *getMonitorConfigureToolBtn() const { return m_configureBtn; }
    KVToolButton *getIntelligentControlToolBtn() const { return m_intelligentBtn; }
    KVToolButton *getEmailWarningToolBtn() const { return m_emailBtn; }
    // The group is a child of the page and goes with it; callers must not delete it.
    QButtonGroup *buttonGroup() const { return m_buttonGroup; }

    void updateLanguage();

signals:
    // Sent on a user's click; checking a button from code sends none of these.
    void signal_realTimeMonitorClicked();
    void signal_errorRateTestClicked();
    void signal_versionInfoClicked();
    void signal_monitorConfigureClicked();
    void signal_intelligentControlClicked();
    void signal_emailWarningClicked();

private:
    CommomToolWidget *m_group = nullptr;
    QButtonGroup *m_buttonGroup = nullptr;
    KVToolButton *m_realTimeBtn = nullptr;
    KVToolButton *m_errorRateBtn = nullptr;
    KVToolButton *m_versionBtn = nullptr;
    KVToolButton *m_configureBtn = nullptr;
    KVToolButton *m_intelligentBtn = nullptr;
    KVToolButton *m_emailBtn = nullptr;
};
