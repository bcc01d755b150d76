#pragma once

#include "devicecapability.h"

#include <QFrame>
#include <QPointer>

class KVTabBar;
class KVTabWidget;
class QHBoxLayout;
class QScrollArea;
class QToolButton;

namespace Tovel {

class BrowsePropertyAudioWidget;
class BrowsePropertyColortWidget;
class BrowsePropertyInputWidget;
class BrowsePropertyOutputWidget;
class BrowsePropertyPriviewWidget;
class BrowsePropertySystemWidget;
class DeviceSendCardAssociateBase;

// The right-hand pane of the plug-in's window: the pages of the current
// controller, with the colour, output, system and audio tabs present only
// when the model has what they edit.
class BrowsePropertyWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowsePropertyWidget(QWidget *parent = nullptr);

    void updateLanguage();
    void updateWidgetUI();

    KVTabWidget *tabWidget() const { return m_pTabs; }
    BrowsePropertyPriviewWidget *propertyPage() const { return m_pProperty; }
    BrowsePropertyInputWidget *inputPage() const { return m_pInput; }
    BrowsePropertyOutputWidget *outputPage() const { return m_pOutput; }
    BrowsePropertyColortWidget *colourPage() const { return m_pColour; }
    BrowsePropertySystemWidget *systemPage() const { return m_pSystem; }
    BrowsePropertyAudioWidget *audioPage() const { return m_pAudio; }
    QToolButton *shrinkButton() const { return m_pShrinkBtn; }
    // The widget that stands in the tab widget for a page (its scroll area or
    // the page itself).
    QWidget *holderOf(QWidget *page) const;

    // Which of the optional tabs a model gets.
    static bool needsColour(const DeviceCapability *capability);
    static bool needsOutput(const DeviceCapability *capability);
    static bool needsSystem(const DeviceCapability *capability);
    static bool needsAudio(const DeviceCapability *capability);

signals:
    void sigCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
    void signal_rightShrink();
    void signal_firmWareUpdate();
    void sig_SetShowPipViewTab(const QString &tab);
    void sig_SetShowPropertyTab(const QString &tab);

public slots:
    void slotCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
    void tabSelectChanged(int index);
    void slot_SetShowPutOutPropertyTab(const QString &tab);
    void slot_rightShrinkPushBtnClicked();

private:
    QScrollArea *makeScrollArea(QWidget *page, const QString &name);
    void initUI();
    void arrange(bool needed, QWidget *page, const QString &title);
    QString titleOf(QWidget *page) const;

    static constexpr int WidthReduction = 2;
    QHBoxLayout *m_pLayout = nullptr;
    KVTabWidget *m_pTabs = nullptr;
    KVTabBar *m_pTabBar = nullptr;
    BrowsePropertyPriviewWidget *m_pProperty = nullptr;
    BrowsePropertyInputWidget *m_pInput = nullptr;
    BrowsePropertyOutputWidget *m_pOutput = nullptr;
    BrowsePropertyColortWidget *m_pColour = nullptr;
    BrowsePropertySystemWidget *m_pSystem = nullptr;
    BrowsePropertyAudioWidget *m_pAudio = nullptr;
    QScrollArea *m_pPropertyArea = nullptr;
    QScrollArea *m_pInputArea = nullptr;
    QScrollArea *m_pOutputArea = nullptr;
    QToolButton *m_pShrinkBtn = nullptr;
    QPointer<DeviceCapability> m_pCapability;
    QPointer<DeviceCapability> m_pArranged;
    QString m_strStyle;
};

} // namespace Tovel
