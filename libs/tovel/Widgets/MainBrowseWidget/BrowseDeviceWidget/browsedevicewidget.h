/*
 * Declares a frame that takes in device lists and a device model from outside and reports the
 * user's choice, key presses and button actions through signals. Lists come in through the
 * setters, a changed model through slotUpdateDeviceChange(), and the frame keeps a DeviceModelMap
 * and a QSize of its own. The getters hand out raw pointers to the child widgets, which are null
 * until those widgets are built.
 */
#pragma once

#include "adaptersettingthread.h"
#include "devicebaseinfo.h"

#include <QFrame>
#include <QList>
#include <QSize>
#include <QStringList>

// These types are global, unlike the two declared inside Tovel below. Moved into the namespace,
// the lines would declare different types.
class LabelEx;
class QLabel;
class QScrollArea;
class QToolButton;
class ToolButtonCombine;

namespace Tovel {

class BrowseDeviceTreeWidget;
class DeviceSendCardAssociateBase;

// The left column of the browse area: title, device tree, add-device button
// and the new-device hint.
class BrowseDeviceWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowseDeviceWidget(QWidget *parent = nullptr);
    BrowseDeviceWidget(const DeviceModelMap &model, QSize size, QWidget *parent = nullptr);
    ~BrowseDeviceWidget() override;

    void setDeviceBaseInfo(const QStringList &ports);
    void addDeviceBaseInfo(const QList<DeviceBaseInfo> &devices);
    void addOffLineDeviceBaseInfo(const QList<DeviceBaseInfo> &devices);
    void updateLanguage(const QString &language);
    void updateWidgetUI();
    void deviceCurRefresh(DeviceSendCardAssociateBase *selection);
    void initSelfFlag(bool flag);
    // Stores the size and nothing more; no child is laid out again by this call.
    void rebuildUI(QSize size) { m_size = size; }
    void setText(const QString &text, QToolButton *button);
    void initScrollBarStyle();

    bool selfFlag() const { return m_bSelf; }
    BrowseDeviceTreeWidget *tree() const { return m_pTree; }
    LabelEx *titleLabel() const { return m_pTitle; }
    ToolButtonCombine *addButton() const { return m_pAddBtn; }
    QLabel *splitLine() const { return m_pSplitLine; }
    QLabel *newDeviceHint() const { return m_pHint; }
    QScrollArea *scrollArea() const { return m_pScrollArea; }

signals:
    // The types carry their namespace because moc records a signature as text, and string-based
    // connections match on that text.
    void sigCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
    void sigCurrentDeviceChangeFailed(Tovel::DeviceSendCardAssociateBase *selection);
    void sigKeyPress(int key);
    void sigKeyRelease(int key);
    void signal_addDeviceMainForm();
    void signal_leftShrink();

public slots:
    void slotUpdateDeviceChange(const Tovel::DeviceModelMap &model);
    void slotDeviceHaveAdded(bool bAdded);

private:
    void buildUI();
    void buildTitleLabel();
    void buildAddDeviceBtn();
    void buildDeviceTree();
    void buildSpiltLine();

    // Qt calls a size of -1 by -1 invalid, so isValid() can tell whether one was given.
    QSize m_size{-1, -1};
    DeviceModelMap m_model;
    LabelEx *m_pTitle = nullptr;
    BrowseDeviceTreeWidget *m_pTree = nullptr;
    QLabel *m_pSplitLine = nullptr;
    ToolButtonCombine *m_pAddBtn = nullptr;
    QScrollArea *m_pScrollArea = nullptr;
    bool m_bNewDevice = false;
    bool m_bSelf = false;
    QLabel *m_pHint = nullptr;
    QString m_strGlobalStyle;
    QSize m_titleSize{100, 25};
    QSize m_addBtnSize{120, 35};
};

} // namespace Tovel
