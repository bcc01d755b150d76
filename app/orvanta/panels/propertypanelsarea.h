#pragma once

#include "editor/propertypanels.h"
#include "shell/areas.h"
#include "panels/datalistget.h"

#include <QObject>
#include <QPointer>

class CabinetPropertyFrame;
class CanvasPropertyFrame;
class PropertyBinding;
class QTabWidget;
class QVBoxLayout;
class QWidget;
class ScreenScene;

// The cabinet panel as the editor's binding sees it.
class CabinetPanelAdapter : public CabinetPropertyPanel
{
public:
    explicit CabinetPanelAdapter(CabinetPropertyFrame *panel) : m_panel(panel) {}

    void setFrameVisible(Frame frame, bool visible) override;
    bool isFrameVisible(Frame frame) const override;
    int frameHeight(Frame frame) const override;
    void setSuportQS16(bool qs16) override;
    void setMappingPositionEnabled(bool enabled) override;
    void setCabinetXEnabled(bool single) override;
    void setCabinetYEnabled(bool enabled) override;
    void setPostionSpinBoxVisible(bool show) override;
    void setMappingPosX(const QString &text) override;
    void setMappingPosY(const QString &text) override;
    int getMappingPostionXValue() const override;
    int getMappingPostionYValue() const override;
    void setCabinetRotationControlShow(bool show) override;
    void setMakerName(const QString &name) override;
    void setCabinetType(const QString &type) override;
    void setCabinetInfo(int count, const QString &factory, const QString &name, float weight, int power, int voltage,
                        int pixelWidth, int pixelHeight, float width, float height, float pitch) override;
    void setDeviceInfo(const QString &device) override;
    void setDevicePortName(const QString &port) override;
    void setConnectedInfo(int device, int port, int connect) override;
    bool isSelectCabinetsMultiple() const override;
    void setLineEditAngleValue(const QString &text) override;
    void setPostionX(int x) override;
    void setPostionY(int y) override;
    int postionX() const override;
    int postionY() const override;
    void setXToFocus() override;
    void setYToFocus() override;
    void setSpinBoxPositionAngle(int angle) override;
    void setScannerRotationControlShow(bool show) override;
    void setIsScannerSupportRotation(bool rotates) override;
    void setCabinetRotationCenterPos(const QPointF &point) override;
    void setCardInformation(const QList<ScannerBoardFirmwareInfo> &firmware, const QString &serial) override;
    void setSpinBoxGroupPositionX(int x) override;
    void setSpinBoxGroupPositionY(int y) override;
    void setSpinBoxGroupCenterPosX(double x) override;
    void setSpinBoxGroupCenterPosY(double y) override;
    void setDoubleSpinBoxGroupAngle(int angle) override;
    void setEditGroupName(const QString &name) override;
    void setGroupColor(const QColor &color) override;
    void HidePartGroupProperty(bool show) override;
    void visibleSpinBoxGroupPositionX(bool show) override;
    void visibleSpinBoxGroupPositionY(bool show) override;
    void visibleSpinBoxGroupCenterPosX(bool show) override;
    void visibleSpinBoxGroupCenterPosY(bool show) override;
    void setIsSelectGroupMultiple(bool several) override;
    bool isSelectGroupMultiple() const override;

private:
    QWidget *frame(Frame which) const;
    QPointer<CabinetPropertyFrame> m_panel;
};

// The canvas panel as the editor's binding sees it.
class CanvasPanelAdapter : public CanvasPropertyPanel
{
public:
    explicit CanvasPanelAdapter(CanvasPropertyFrame *panel) : m_panel(panel) {}

    void setVisible(bool visible) override;
    bool isVisible() const override;
    int height() const override;
    void setCurrScreenName(const QString &name) override;
    void clearScreenNameFucos() override;
    void setGridColor(const QColor &color) override;
    void setGridWidthValue(int width) override;
    void setGridHeightValue(int height) override;
    void setDisabledCanvas(bool locked) override;

private:
    QPointer<CanvasPropertyFrame> m_panel;
};

// The property page of the right-hand panel: the cabinet panel's four frames
// and the canvas panel stacked in the page's column, the mode passed on, the
// texts re-applied, and the option lists that follow the device chosen in
// the drawer. The binding to the canvas connects to the two panels'
// signals and fills them through their setters.
class PropertyPanelsArea : public QObject, public PanelsArea
{
    Q_OBJECT
public:
    // `propertyContent` is the widget of the property page (its first
    // layout item is the column the frames go into); the panels become its
    // children.
    explicit PropertyPanelsArea(QWidget *propertyContent, QObject *parent = nullptr);
    ~PropertyPanelsArea() override;

    CabinetPropertyFrame *cabinetPanel() const { return m_cabinet; }
    CanvasPropertyFrame *canvasPanel() const { return m_canvas; }
    // The two panels for PropertyBinding::setPanels.
    CabinetPropertyPanel *cabinetPanelForBinding() { return &m_cabinetAdapter; }
    CanvasPropertyPanel *canvasPanelForBinding() { return &m_canvasAdapter; }
    // Hands the panels to the binding and connects the cabinet panel's
    // edits to the binding's slots.
    void connectBinding(PropertyBinding *binding);
    // The page follows the editor's current screen, however it became
    // current (a new screen, a read-back, a removal): it shows that screen's
    // selection, never the one of the screen left, and what is left of it
    // after an edit took it away (grouping, deleting); the canvas panel's
    // lock box says whether that screen is locked now, whatever locked it or
    // returned it to editing. After connectBinding.
    void followScreens(QTabWidget *screenTabs);
    DataListGet *optionLists() { return &m_lists; }
    // Another area (the colour panels) that also answers the window's calls.
    void setNext(PanelsArea *next) { m_next = next; }

    void setAllSenderIsOnline(bool online) override;
    void initRightProperty() override;
    void updateLanguage() override;
    void setDeviceCapability(DeviceCapability *capability, bool online) override;

private:
    QVBoxLayout *column(QWidget *content) const;
    ScreenScene *currentScene() const;
    void showCurrentScreen();
    void watch(ScreenScene *scene);
    void showLock(ScreenScene *scene);

    QPointer<CabinetPropertyFrame> m_cabinet;
    QPointer<CanvasPropertyFrame> m_canvas;
    DataListGet m_lists;
    CabinetPanelAdapter m_cabinetAdapter{nullptr};
    CanvasPanelAdapter m_canvasAdapter{nullptr};
    PanelsArea *m_next = nullptr;
    QPointer<QTabWidget> m_screenTabs;
    QList<QPointer<ScreenScene>> m_watched;
    bool m_showQueued = false;
};
