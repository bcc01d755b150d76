#pragma once

#include "drawerbase.h"

#include <QBrush>
#include <QColor>
#include <QPen>

class QPainter;

// Line-grid drawer: a background and up to four families of parallel lines
// (horizontal, vertical, slant-left, slant-right) that can scroll.
class GridDrawer : public DrawerBase
{
public:
    explicit GridDrawer(QWidget *drawWidget);

    void draw(bool paint) override;
    // Paints the pattern with an open painter onto its device of the given
    // size (the test window's paint handler, and images in tests).
    void paint(QPainter &painter, int width, int height);

    void drawHoriLines(QPainter &painter);
    void drawVertLines(QPainter &painter);
    void drawSlantLeftLines(QPainter &painter);
    void drawSlantRightLines(QPainter &painter);

    void slot_colorChanged(const QColor &color);
    void slot_changeGrayScale(int grey);
    void slot_horiToggled(bool on);
    void slot_vertLineToggled(bool on);
    void slot_slantLeftToggled(bool on);
    void slot_slantRightToggled(bool on);
    void setHoriLinesEnabled(bool on) { m_hori = on; }
    void setVertLinesEnabled(bool on) { m_vert = on; }
    void setSlantLeftLinesEnabled(bool on) { m_slantLeft = on; }
    void setSlantRightLinesEnabled(bool on) { m_slantRight = on; }
    void disableAll();
    void slot_setBgColor(const QColor &color) { m_baseBackground = color; }
    void slot_changeBgColor(const QColor &color);
    void slot_changePix(int width);
    void slot_changeDistance(int distance);
    void scrollLines();
    void slot_ScrollLines();
    void mergedTest();

    QColor getOldColor() const { return m_baseBackground; }
    int getPix() const { return m_lineWidth; }
    int getLineDistance() const { return m_distance; }

    // State, for the page and for tests.
    bool horiOn() const { return m_hori; }
    bool vertOn() const { return m_vert; }
    bool slantLeftOn() const { return m_slantLeft; }
    bool slantRightOn() const { return m_slantRight; }
    bool blankMode() const { return m_blank; }
    int offset() const { return m_offset; }
    int greyLevel() const { return m_grey; }
    QColor background() const { return m_background; }
    QColor lineColor() const { return m_lineColor; }
    QPen pen() const { return m_pen; }

private:
    void repaint();

    QPen m_pen;
    QBrush m_brush;
    bool m_hori = false;
    bool m_vert = false;
    bool m_slantLeft = false;
    bool m_slantRight = false;
    bool m_blank = false;
    int m_offset = 0;
    int m_distance = 10;
    int m_mergedIndex = 0;
    int m_grey = 255;
    QColor m_background;
    QColor m_lineColor;
    QColor m_baseBackground = Qt::black;
    int m_lineWidth = 1;
};
