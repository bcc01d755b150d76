/*
 * Declares the mirror dialog and its two pages, one with a single mode for all ports and one with
 * a list per port. The dialog receives the controller's groups in initData and passes the mirror
 * group to both pages. On confirm, the page that is not hidden writes its choice and reports
 * whether there was something to write to, from which the dialog marks the offline set. The groups
 * are held in QPointers, so a deleted one reads as null.
 */
#pragma once

#include "tooldialogframe.h"

#include "otherparas.h"

#include "devicecapability.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class ComboBoxEx;
class QFrame;
class QLabel;
class QScrollArea;
class RadioButtonEx;

namespace Tovel {

class DeviceSendCardParas;

// One mirror mode for all output ports.
class MirrorAllPort : public QWidget
{
    Q_OBJECT
public:
    explicit MirrorAllPort(QWidget *parent = nullptr);

    void createMirrorMap();
    void buildUI();
    void setMirrorFlipParas(MirrorFlipParas *mirror, DeviceCapability *capability);
    // Writes the chosen mode to every port; false when there was nothing to
    // write to.
    bool setAllPortMirror();
    void updateLanuage();
    void updateUI() {}

    ComboBoxEx *modeBox() const { return m_pCombo; }

private:
    // Appends the modes and widens the list to the longest of them.
    void fillCombo();

    QLabel *m_pLabel = nullptr;
    ComboBoxEx *m_pCombo = nullptr;
    // Mode value to translated text; the value also rides in the list as item data.
    QMap<int, QString> m_modes;
    QPointer<MirrorFlipParas> m_pMirror;
    QPointer<DeviceCapability> m_pCapability;
};

// A mirror mode per output port.
class MirrorCustomPort : public QWidget
{
    Q_OBJECT
public:
    // The cells built in advance; a controller with more ports shows the first 16.
    static constexpr int CellCount = 16;

    explicit MirrorCustomPort(QWidget *parent = nullptr);

    void buildUI();
    void buildCustomPortFlipUI();
    void setMirrorFlipParas(MirrorFlipParas *mirror, DeviceCapability *capability);
    void updateUI();
    void updatePortListUI();
    void updateMirrorData();
    bool setCustomPortMirror();
    void hidePortListUI();
    void fitCells();
    void setWidgetHeight();
    void updateLanuage();

    int portCount() const;
    // Ports count from 1 and the cells from 0. There is no range check: port must lie within 1 to
    // CellCount.
    ComboBoxEx *portBox(int port) const { return m_cells.at(port - 1).second; }
    QLabel *portLabel(int port) const { return m_cells.at(port - 1).first; }
    QFrame *cellFrame() const { return m_pFrame; }

private:
    int cellHeight() const;

    QFrame *m_pFrame = nullptr;
    // Caption and list of port N at index N - 1. The widgets belong to m_pFrame, so dropping a
    // pair deletes neither.
    QList<QPair<QLabel *, ComboBoxEx *>> m_cells;
    QStringList m_modes;
    QPointer<MirrorFlipParas> m_pMirror;
    QPointer<DeviceCapability> m_pCapability;
};

// The mirror and flip dialog of the current controller.
class BrowseMirrorFlipWidget : public ToolDialogFrame
{
    Q_OBJECT
public:
    explicit BrowseMirrorFlipWidget(QWidget *parent = nullptr);

    void initData(DeviceCapability *capability, DeviceSendCardParas *paras);
    void updateLanguage();
    void initUI();
    void updateUI();
    void initScrollBarStyle(QScrollArea *area);

    RadioButtonEx *allRadio() const { return m_pAllRadio; }
    RadioButtonEx *customRadio() const { return m_pCustomRadio; }
    MirrorAllPort *allPage() const { return m_pAllPage; }
    MirrorCustomPort *customPage() const { return m_pCustomPage; }
    QScrollArea *scrollArea() const { return m_pScroll; }

public slots:
    void slot_confirmBtn();
    void slot_allFlipBtn();
    void slot_customFlipBtn();

private:
    // False hides both pages too; true leaves them as they are.
    void setModeControlsVisible(bool visible);

    RadioButtonEx *m_pAllRadio = nullptr;
    RadioButtonEx *m_pCustomRadio = nullptr;
    MirrorAllPort *m_pAllPage = nullptr;
    MirrorCustomPort *m_pCustomPage = nullptr;
    QScrollArea *m_pScroll = nullptr;
    QPointer<DeviceCapability> m_pCapability;
    QPointer<MirrorFlipParas> m_pMirror;
    // Read by the confirm slot online; offline the system group of the offline set takes its
    // place.
    QPointer<systemParas> m_pSystem;
};

} // namespace Tovel
