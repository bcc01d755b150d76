#pragma once

#include "drawerbase.h"

#include <QBrush>
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QPen>
#include <QPixmap>

class QPainter;

// Locating-pattern drawer: background colour or picture, module lines,
// scan-board lines and a row/column number in every scan-board cell.
class OrvGrid : public DrawerBase
{
    Q_OBJECT
public:
    explicit OrvGrid(QWidget *widget);

    bool m_locateEnabled = false;
    QColor m_bgColor;
    QString m_bgPicturePath;
    int m_moduleWidth = 0;
    int m_moduleHeight = 0;
    int m_moduleRows = 0;
    int m_moduleColumns = 0;
    QColor m_fontColor;
    QColor m_moduleLineColor;
    QColor m_scanLineColor;
    bool m_leftToRight = false;
    int m_fontSize = 0;
    int m_fontShape = 0;
    int m_beginRow = 0;
    int m_beginColumn = 0;
    int m_moduleLineWidth = 0;
    int m_scanLineWidth = 0;
    QPen m_pen;
    QBrush m_brush;
    QPixmap m_bgPixmap;

    void setBackgroundImage(const QString &path);
    void updateBackgroundImage();
    // Paints the pattern with an open painter onto its device.
    void paint(QPainter &painter);
    void setBgColor(QPainter &painter, const QColor &color);
    void loadBgPicture(QPainter &painter);
    void drawModuleLines(QPainter &painter);
    void drawScanLines(QPainter &painter);
    void drawText(QPainter &painter);

    // The number shown in cell (row, column).
    QString cellText(int row, int column) const;
    // Reads a picture file whose pixel count stays within the limit; a null
    // image otherwise.
    static QImage readPicture(const QByteArray &bytes);

public slots:
    void draw(bool paint) override;
    void update() override;

private:
    // The last picture decoded, so that resizing the window only rescales
    // it while its file stays the same.
    QString m_decodedPath;
    QDateTime m_decodedStamp;
    qint64 m_decodedSize = -1;
    QImage m_decoded;

    void drawLines(QPainter &painter, const QColor &color, int width, int stepX, int stepY);
};
