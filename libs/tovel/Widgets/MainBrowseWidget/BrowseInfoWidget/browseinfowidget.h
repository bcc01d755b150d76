/*
 * Declares a pane that keeps three pages and their scroll areas for its whole life and shows them
 * as tabs. A device change enters through sigCurrentDeviceChange, and two guarded capability
 * pointers tell whether the tabs need arranging again.
 */
#pragma once

#include <QFrame>
#include <QPointer>

class DeviceCapability;
class QHBoxLayout;
class QScrollArea;
class TableWidgetEx;

namespace Tovel {

class BrowseInfoConrtolWidget;
class BrowseInfoPreviewWidget;
class BrowseInfoTemplateWidget;
class DeviceSendCardAssociateBase;

// The bottom pane of the browse area: the info, control and template tabs
// of the current device, the latter two offered by model and online state.
class BrowseInfoWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowseInfoWidget(QWidget *parent = nullptr);
    ~BrowseInfoWidget() override;

    void updateLanguage();
    void updateWidgetUI();
    void setTabWidgetStyle(int height);
    void initScrollBarStyle(QScrollArea *area);

    TableWidgetEx *tabWidget() const { return m_tabWidget; }
    BrowseInfoPreviewWidget *infoPage() const { return m_infoPage; }
    BrowseInfoConrtolWidget *controlPage() const { return m_controlPage; }
    BrowseInfoTemplateWidget *templatePage() const { return m_templatePage; }
    QScrollArea *infoArea() const { return m_infoArea; }
    // Stays valid while its tab is removed; tabWidget()->indexOf() gives -1 then.
    QScrollArea *controlArea() const { return m_controlArea; }
    QScrollArea *templateArea() const { return m_templateArea; }
    int arrangeCount() const { return m_arrangeCount; }

signals:
    // Emitting this reaches the pane and its three pages, while calling slotCurrentDeviceChange()
    // directly handles only the tabs.
    void sigCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
    void signal_downShrink();
    void signals_testScreen();

public slots:
    void slotCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);

private:
    void buildUI();
    void initUI();
    QScrollArea *makeArea(const QString &name, QWidget *page);
    void setTabHeight(int tabs);
    void resizeEvent(QResizeEvent *event) override;
    // Height of the tab widget at the last resize that changed it; 0 until then, which leaves the
    // tab height uncapped.
    int m_iTabRoom = 0;

    QHBoxLayout *m_layout = nullptr;
    TableWidgetEx *m_tabWidget = nullptr;
    BrowseInfoPreviewWidget *m_infoPage = nullptr;
    BrowseInfoConrtolWidget *m_controlPage = nullptr;
    BrowseInfoTemplateWidget *m_templatePage = nullptr;
    QScrollArea *m_infoArea = nullptr;
    QScrollArea *m_controlArea = nullptr;
    QScrollArea *m_templateArea = nullptr;
    QPointer<DeviceCapability> m_capability;
    // The capability the tabs were last arranged for, null after an empty selection.
    QPointer<DeviceCapability> m_arrangedCapability;
    QString m_globalStyle;
    // Goes up only when initUI() has a capability, so selecting the same one again leaves it
    // unchanged.
    int m_arrangeCount = 0;
};

} // namespace Tovel
