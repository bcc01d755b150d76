#pragma once

#include <QColor>
#include <QGraphicsScene>
#include <QImage>
#include <QString>

// The background of the source canvas.
enum BackgroundMode { DefaultBackground = 0, GridBackground = 1, PictureBackground = 2 };

// The scene of the input source: its size, its background and the selection
// rules of the screen rectangles on it.
class SourceScene : public QGraphicsScene
{
    Q_OBJECT
public:
    SourceScene(double width, double height, QObject *parent = nullptr);

    int getNMoveStep() const { return m_nMoveStep; }
    void setNMoveStep(int step);
    QColor getGridColor() const { return m_gridColor; }
    void setGridColor(const QColor &color);
    QString getImagePath() const { return m_imagePath; }
    void setImagePath(const QString &path);
    BackgroundMode getBackgroundMode() const { return m_backgroundMode; }
    void setBackgroundMode(BackgroundMode mode);

    bool controlFlag() const { return m_control; }
    bool shiftFlag() const { return m_shift; }
    bool altFlag() const { return m_alt; }
    // How often the background picture was decoded (for checks).
    int pictureLoads() const { return m_pictureLoads; }

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    const QImage &picture();

    double m_width;
    double m_height;
    int m_nMoveStep = 10;
    QColor m_gridColor = QColor(126, 126, 126);
    QString m_imagePath;
    bool m_control = true;
    bool m_shift = true;
    bool m_alt = true;
    BackgroundMode m_backgroundMode = DefaultBackground;

    // The picture is decoded once per path, not at every repaint.
    QImage m_picture;
    QString m_picturePath;
    bool m_pictureLoaded = false;
    int m_pictureLoads = 0;
};
