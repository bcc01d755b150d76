/*
 * Declares the property page and the row widget it uses for each program. The page holds guarded
 * pointers to the selected device's property group and capability, and slotCurrentDeviceChange
 * replaces both before updateUI fills the controls. The rows are created and deleted as devices
 * change, while the other controls live as long as the page. Two state members, the toggle flag
 * and the row list, must stay in step with what the "more" area shows.
 */
#pragma once

#include "otherparas.h"

#include "devicecapability.h"

#include <QFrame>
#include <QList>
#include <QPointer>

class LabelEx;
class LineEditEx;
class PushButtonEx;
class QLabel;
class QToolButton;
class QVBoxLayout;
class ToolButtonCombine;

namespace Tovel {

class DeviceSendCardAssociateBase;

// One program of the controller in the property page's "more" area.
class PropertyPriviewProtocolVersion : public QWidget
{
    Q_OBJECT
public:
    explicit PropertyPriviewProtocolVersion(QWidget *parent = nullptr);
    // Sets the text that nameText returns, which is the program's name.
    void setprotocolVersionText(const QString &text);
    // Pass the version without prefix; a "V" is put before it and versionText returns it with that
    // prefix.
    void setFirmwareVersionText(const QString &text);
    // Sets the text that remarkText returns.
    void setPorgramVersionText(const QString &text);
    void updateLanguage();

    QString nameText() const;
    QString versionText() const;
    QString remarkText() const;

private:
    LabelEx *m_pName = nullptr;
    LabelEx *m_pVersionLabel = nullptr;
    QLabel *m_pVersion = nullptr;
    LabelEx *m_pRemarkLabel = nullptr;
    QLabel *m_pRemark = nullptr;
};

// The property tab: model, name, port, ID, protocol and program versions of
// the current controller, its renaming and the way to the firmware upgrade.
class BrowsePropertyPriviewWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowsePropertyPriviewWidget(QWidget *parent = nullptr);

    void updateWidgetUI();
    void updateLanguage();
    // Reads the property group again, rebuilds the rows and closes the "more" area.
    void updateUI();

    // Static because it depends on the number alone, so it can be used without a page.
    static QString versionText(double version);

    LineEditEx *typeEdit() const { return m_pTypeEdit; }
    LineEditEx *nameEdit() const { return m_pNameEdit; }
    PushButtonEx *changeButton() const { return m_pChangeBtn; }
    QLabel *portValue() const { return m_pPortValue; }
    QLabel *idValue() const { return m_pIdValue; }
    QLabel *protocolValue() const { return m_pProtocolValue; }
    QLabel *programValue() const { return m_pProgramValue; }
    ToolButtonCombine *moreButton() const { return m_pMoreBtn; }
    QToolButton *upgradeButton() const { return m_pUpgradeBtn; }
    QFrame *upperBlock() const { return m_pUpper; }
    QFrame *moreArea() const { return m_pMoreArea; }
    // The list is a copy, but its pointers are the live rows. They dangle after the next updateUI,
    // so do not keep them.
    QList<PropertyPriviewProtocolVersion *> versionRows() const { return m_rows; }

signals:
    void signal_firmWareUpdate();

public slots:
    void slotCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
    void slot_notifyIsShowMoreWidget();
    void slot_changeNameBtnClicked();
    void slot_updateBtnClicked();

private:
    void initProtgramInfo();
    void clearProgramInfo();
    void closeMoreArea();
    void setPageSize();
    void setUpperHeight(int height);

    // Null while no device is selected, and also once the group is destroyed.
    QPointer<propertyParas> m_pProperty;
    QPointer<DeviceCapability> m_pCapability;
    // What the next toggle does: true opens the area, false closes it. It is inverted after each
    // toggle, so true means the area is closed now.
    bool m_bOpenNext = false;

    QFrame *m_pUpper = nullptr;
    LabelEx *m_pTypeLabel = nullptr;
    LineEditEx *m_pTypeEdit = nullptr;
    LabelEx *m_pNameLabel = nullptr;
    LineEditEx *m_pNameEdit = nullptr;
    PushButtonEx *m_pChangeBtn = nullptr;
    LabelEx *m_pPortLabel = nullptr;
    QLabel *m_pPortValue = nullptr;
    QLabel *m_pIdLabel = nullptr;
    QLabel *m_pIdValue = nullptr;
    QWidget *m_pDivider = nullptr;
    LabelEx *m_pProtocolLabel = nullptr;
    QLabel *m_pProtocolValue = nullptr;
    LabelEx *m_pProgramLabel = nullptr;
    QLabel *m_pProgramValue = nullptr;
    ToolButtonCombine *m_pMoreBtn = nullptr;
    QToolButton *m_pUpgradeBtn = nullptr;
    QFrame *m_pMoreArea = nullptr;
    QVBoxLayout *m_pMoreLayout = nullptr;
    // The rows in display order, for updating their language. The widgets belong to the "more"
    // area; clearProgramInfo empties this list when it deletes them.
    QList<PropertyPriviewProtocolVersion *> m_rows;
};

} // namespace Tovel
