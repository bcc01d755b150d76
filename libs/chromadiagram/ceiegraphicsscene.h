#pragma once

#include "chromadiagram_export.h"
#include "chromaeventargs.h"
#include "colortriangleobject.h"
#include "ledcolortype.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QList>
#include <QPointF>
#include <QSize>

class DrawCEIPicture;
class QImage;
class QPainter;

// Vertex and centre marks of the target triangle.
enum TabSelectedType : int {
    TabNone = 0,
    TabGreen = 1,
    TabWhite = 2,
    TabBlue = 3,
    TabRed = 4
};

// Which target vertex is selected.
enum ColorArea : int {
    AreaNone = 0,
    AreaRed = 1,
    AreaGreen = 2,
    AreaBlue = 3
};

// The scene of the chromaticity diagram: the CIE 1931 image as background,
// the triangles over it ([0] measured, [1] target, further ones only drawn),
// and editing of the target's vertices with the mouse and the arrow keys.
// Every move stays inside the measured triangle and inside the colour zone in
// which it started; after each placement the target's white point (or, in
// white-point mode, its luminances) is recomputed and the target emitted.
//
// The triangle list must hold at least two triangles for editing; with fewer
// the scene only draws.
class CHROMADIAGRAM_EXPORT CEIEGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit CEIEGraphicsScene(QList<ColorTriangleObject> triangles);
    ~CEIEGraphicsScene() override;

    void getBitMap();
    QImage *getBackImage() const { return m_backImage; }

    int imageWidth() const { return m_imageWidth; }
    void setImageWidth(int width);
    int imageHeight() const { return m_imageHeight; }
    void setImageHeight(int height);
    bool isDrawCoordinate() const { return m_isDrawCoordinate; }
    void setIsDrawCoordinate(bool draw);
    bool isDrawBBRLine() const { return m_isDrawBBRLine; }
    void setIsDrawBBRLine(bool draw);
    bool isDrawWaveLength() const { return m_isDrawWaveLength; }
    void setIsDrawWaveLength(bool draw);
    QList<int> getLsColorTempertureValuePoints() const { return m_lsColorTempertureValuePoints; }
    void setLsColorTempertureValuePoints(QList<int> kelvins);
    QList<ColorTriangleObject> getLsColorTriangleObject() const { return m_lsColorTriangleObject; }
    // Replaces the triangles without checking them and without a signal.
    void setLsColorTriangleObject(QList<ColorTriangleObject> triangles);
    bool getIsMouseOper() const { return m_isMouseOper; }
    void setIsMouseOper(bool handled) { m_isMouseOper = handled; }
    // White-point mode: keep the target white and derive the luminances.
    void setColorTempertureChecked(bool checked) { m_colorTempertureChecked = checked; }
    // false locks the vertices.
    void setRGBPointEnable(bool enable) { m_pointEditMode = enable ? 0 : 2; }

    // The mapping between chromaticity and scene pixels.
    double originX() const { return m_originX; }
    double originY() const { return m_originY; }
    int unitLength() const { return m_unitLength; }
    QPointF ChromaToCurCoordinate(QPointF chroma) const;
    QPointF CurCoordinateToChroma(QPointF scenePos) const;

    // State the view and its tests look at.
    bool isVertexSelected() const { return m_isVertexSelected; }
    ColorArea selectedVertex() const { return m_selectedVertex; }
    bool isCentreSelected() const { return m_isCentreSelected; }
    bool isOutOfBounds() const { return m_isOutOfBounds; }
    bool isLeftPressed() const { return m_isLeftPressed; }
    bool isHoverShown() const { return m_isHoverShown; }
    bool isKeyInput() const { return m_isKeyInput; }
    QPointF curPos() const { return m_curPos; }
    QPointF keyBasePos() const { return m_keyBasePos; }
    QPointF centrePos() const { return m_centrePos; }
    double colourTemperature() const { return m_colourTemperature; }
    TabSelectedType hoverMark() const { return m_hoverMark; }

signals:
    void signal_colorGamutValueChanged(ColorTriangleObject colorTriangleObject);
    void signal_colorTempertrueValueChang(double colorTempertureValue);
    void signal_addCxCyPoint(AddCxCyPointEventArgs addCxCyPointEventArgs);
    void signal_mouseCursorChange(QCursor mouseCursorStyle);
    void signal_targetInfoChanged(TargetInfoChangedEventArgs targetInfoChangedEventArgs);
    void signal_triangleObjecIinitialized(TriangleObjecIinitializedEventArgs triangleObjecIinitializedEventArgs);
    void signal_mouseRelease();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    // Editing.
    void CoordinateTransformation(int width, int height);
    static PointF convertPointF(QPointF point);
    bool LimitInRectangle(QPointF scenePos) const;
    bool inMeasuredTriangle(QPointF scenePos) const;
    bool inTargetTriangle(QPointF scenePos) const;
    void SetCentreTriangle();
    void MouseClickAire(QPointF scenePos);
    void MouseSelectedPoint(QPointF scenePos);
    bool IsSelectedCenterEllipes(QPointF scenePos);
    bool IsClickEllipseSign(QPointF scenePos);
    void IsEllipseAire(QPointF scenePos);
    void AddLedColorAndPoint();
    void GetSelectedEllipseSign(QPointF scenePos);
    bool GetIntersectionPoint(QPointF a, QPointF p, QPointF c, QPointF d, QPointF &result) const;
    QPointF ComparePointPosition(QPointF point) const;
    float SpeedUpThePace(Qt::Key key);
    void ClearSpeedUpStep();
    void MoveEllipseSign();

    // Painting and checks.
    void refreshArea(QPainter *painter);
    void DrawThreeEllipseSign(QPainter *painter);
    void SetEllipseDieplay(QPainter *painter, QPointF chroma, QSize size, TabSelectedType mark, ColorArea area);
    void DrawEllipseSign(QPainter *painter, QPointF chroma, QSize size);
    void DrawCenterEllipse(QPainter *painter, double &whiteLum, double &whiteX, double &whiteY, QSize size);
    void DrawEllipseSignPosition(QPainter *painter, QPointF scenePos, double &x, double &y);
    static double round(double value);
    void SetControlGraphData();
    bool CheckOriginalAndTarget(ColorTriangleObject measured, ColorTriangleObject target,
                                baseCommon::LEDColorType &beyond);
    bool CompareSetBrightValueIsValid();

    QList<ColorTriangleObject> m_lsColorTriangleObject;
    DrawCEIPicture *m_drawCEIPicture = nullptr;
    QImage *m_backImage = nullptr;
    int m_imageWidth = 512;
    int m_imageHeight = 512;
    bool m_isDrawCoordinate = true;
    bool m_isDrawBBRLine = true;
    bool m_isDrawWaveLength = true;
    QList<int> m_lsColorTempertureValuePoints;
    double m_originX = 0.0;
    double m_originY = 0.0;
    int m_unitLength = 0;
    TrianglePoint m_measuredTriangle;
    TrianglePoint m_targetTriangle;
    bool m_isMouseOper = true;
    int m_pointEditMode = 0;
    bool m_colorTempertureChecked = false;
    bool m_isVertexSelected = false;
    ColorArea m_selectedVertex = AreaNone;
    bool m_isCentreSelected = false;
    TabSelectedType m_hoverMark = TabNone;
    TabSelectedType m_pressZoneMark = TabNone;
    int m_placeZone = baseCommon::LEDAllColor;
    QPointF m_curPos;
    QPointF m_keyBasePos;
    QPointF m_hoverPos;
    bool m_isHoverShown = false;
    bool m_isKeyInput = false;
    bool m_isLeftPressed = false;
    bool m_isDragInTarget = false;
    bool m_isOutOfBounds = false;
    int m_keyPressCount = 0;
    int m_speedUpStep = 0;
    Qt::Key m_lastArrowKey = Qt::Key_unknown;
    QPointF m_centrePos;
    double m_colourTemperature = 0.0;
    TargetInfoChangedEventArgs m_targetInfoArgs;
    double m_measuredWhiteLum = 0.0;
};
