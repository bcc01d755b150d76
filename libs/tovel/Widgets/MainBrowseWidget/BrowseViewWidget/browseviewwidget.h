/*
 * Declares the pane that holds both pages and relays the device selection and form synchronisation
 * to them through its own signals. Outside code emits or connects to those signals and need not
 * know the pages.
 */
#pragma once

#include <QFrame>
#include <QString>

class QHBoxLayout;
class QTabWidget;

namespace Tovel {

class BrowseViewPipWidget;
class BrowseViewPreviewWidget;
class DeviceSendCardAssociateBase;

// The centre pane: the PIP layout editor and the overview as two tabs.
class BrowseViewWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowseViewWidget(QWidget *parent = nullptr);
    ~BrowseViewWidget() override;

    void updateLanguage();

    QTabWidget *tabs() const { return m_pTabs; }
    BrowseViewPipWidget *pipPage() const { return m_pPipPage; }
    BrowseViewPreviewWidget *previewPage() const { return m_pPreviewPage; }

signals:
    void sigCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *pDeviceSendCardAssociateBase);
    void sigShowPutOutProperty(const QString &tab);
    void signal_syncMainForm();

public slots:
    // True takes the tab out without destroying its page; false puts it back at the front and
    // selects it.
    void slotSetIsHidePipTab(bool bIsHide);
    void slotTabSelectChanged(int index);
    void slot_SetShowPipTab(const QString &tab);

private:
    QHBoxLayout *m_pBaseLayout = nullptr;
    QTabWidget *m_pTabs = nullptr;
    BrowseViewPreviewWidget *m_pPreviewPage = nullptr;
    BrowseViewPipWidget *m_pPipPage = nullptr;
};

} // namespace Tovel
