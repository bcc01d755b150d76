#pragma once

#include "chromadiagram_export.h"
#include "chromaeventargs.h"
#include "colortriangleobject.h"

#include <QCursor>
#include <QFrame>
#include <QGraphicsView>
#include <QList>

class CEIEGraphicsScene;
class CEIEGraphicsView;

// Cursor kinds of the view's own cursor signal (which nothing emits; the
// scene's cursor requests are applied by the view itself).
enum class MouseCursorStyle : int {
    Arrow = 0,
    Cross = 1,
    OpenHand = 2
};

// The zoomable graphics view inside CEIEGraphicsView: Control + wheel zooms,
// the wheel alone scrolls.
class CHROMADIAGRAM_EXPORT CEIEBaseGraphicsView : public QGraphicsView
{
public:
    explicit CEIEBaseGraphicsView(CEIEGraphicsView *owner);

protected:
    bool event(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    CEIEGraphicsView *m_owner = nullptr;
    double m_lastPinchScale = 1.0;
};

// The chromaticity diagram widget: the CIE 1931 diagram with the measured
// triangle ([0]) and the target triangle ([1]) whose vertices the user moves.
//
// Hand it at least two triangles. After every vertex placement
// signal_colorGamutValueChanged carries the whole target triangle (positions
// and luminances); signal_mouseRelease follows each release of the left
// button. Setters that change the image regenerate it before they return.
// Receivers of signal_colorTempertrueValueChang (sent on every paint) must
// not request a repaint from it.
class CHROMADIAGRAM_EXPORT CEIEGraphicsView : public QFrame
{
    Q_OBJECT

public:
    explicit CEIEGraphicsView(QWidget *parent = nullptr);
    ~CEIEGraphicsView() override;

    // The scale is 2^(level / 50); the level stays within -51..51.
    void zoomIn(int step);
    void zoomOut(int step);
    double zoomLevel() const { return m_zoomLevel; }

    void setImageWidth(int width);
    int imageWidth() const { return m_imageWidth; }
    void setImageHeight(int height);
    int imageHeight() const { return m_imageHeight; }
    void setIsDrawCoordinate(bool draw);
    bool isDrawCoordinate() const { return m_isDrawCoordinate; }
    void setIsDrawBBRLine(bool draw);
    bool isDrawBBRLine() const { return m_isDrawBBRLine; }
    void setIsDrawWaveLength(bool draw);
    bool isDrawWaveLength() const { return m_isDrawWaveLength; }
    void setLsColorTempertureValuePoints(QList<int> kelvins);
    QList<int> lsColorTempertureValuePoints() const { return m_lsColorTempertureValuePoints; }
    // [0] measured, [1] target; replaces the scene's triangles without a check.
    void setLsColorTriangleObject(QList<ColorTriangleObject> triangles);
    // The list last set here, not the one edited in the diagram.
    QList<ColorTriangleObject> lsColorTriangleObject() const { return m_lsColorTriangleObject; }
    void setColorTempertureChecked(bool checked);
    // false locks the vertices and lets a drag pan the diagram.
    void setRGBPointEnable(bool enable);
    CEIEBaseGraphicsView *getCEIEBaseGraphicsView() const { return m_baseGraphicsView; }
    CEIEGraphicsScene *scene() const { return m_scene; }

    void initData();
    void buildUI();

public slots:
    void slot_mouseCursorChange(QCursor mouseCursorStyle);

signals:
    void signal_colorGamutValueChanged(ColorTriangleObject colorTriangleObject);
    void signal_colorTempertrueValueChang(double colorTempertureValue);
    void signal_addCxCyPoint(AddCxCyPointEventArgs addCxCyPointEventArgs);
    void signal_mouseCursorChange(MouseCursorStyle mouseCursorStyle);
    void signal_targetInfoChanged(TargetInfoChangedEventArgs targetInfoChangedEventArgs);
    void signal_triangleObjecIinitialized(TriangleObjecIinitializedEventArgs triangleObjecIinitializedEventArgs);
    void signal_mouseRelease();

private:
    friend class CEIEBaseGraphicsView;
    void applyScale();
    // One step of the wheel or pinch; the level changes unless already
    // beyond the limit in that direction.
    void stepZoom(bool in);

    CEIEGraphicsScene *m_scene = nullptr;
    CEIEBaseGraphicsView *m_baseGraphicsView = nullptr;
    int m_imageWidth = 512;
    int m_imageHeight = 512;
    bool m_isDrawCoordinate = true;
    bool m_isDrawBBRLine = true;
    bool m_isDrawWaveLength = true;
    QList<ColorTriangleObject> m_lsColorTriangleObject;
    QList<int> m_lsColorTempertureValuePoints;
    double m_zoomLevel = 1.0;
};
