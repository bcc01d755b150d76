#pragma once

#include <QColor>
#include <QSlider>

class QKeyEvent;

// The adjust slider of the seam window. It hands every key press to the
// window (so the arrow keys keep moving the seam selection) and uses all but
// the arrow keys itself; the wheel moves it only when allowed.
class SeamSlider : public QSlider
{
    Q_OBJECT
public:
    SeamSlider(QWidget *parent, Qt::Orientation orientation);

    int handleHeight() const { return m_handleHeight; }
    void setHandleHeight(int value);
    int handleWidth() const { return m_handleWidth; }
    void setHandleWidth(int value);
    int grooveHeight() const { return m_grooveHeight; }
    void setGrooveHeight(int value);
    int grooveWidth() const { return m_grooveWidth; }
    void setGrooveWidth(int value);
    QColor handleColor() const { return m_handleColor; }
    void setHandleColor(const QColor &colour);
    QColor handleHoverColor() const { return m_handleHoverColor; }
    void setHandleHoverColor(const QColor &colour);
    QColor subPageColor() const { return m_subPageColor; }
    void setSubPageColor(const QColor &colour);
    QColor addPageColor() const { return m_addPageColor; }
    void setAddPageColor(const QColor &colour);

    void setWheelEventEffective(bool effective) { m_wheelEffective = effective; }
    bool wheelEventEffective() const { return m_wheelEffective; }

    void setSliderStyle();
    QString sliderStyleText() const;
    static QString fromColorToStr(const QColor &colour);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void sliderMouseRealse();
    void signal_setViewSceneFocus(QKeyEvent *keyEvent);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void initSliderStyle();

    Qt::Orientation m_orientation;
    QColor m_addPageColor;
    QColor m_subPageColor;
    QColor m_handleColor;
    QColor m_handleHoverColor;
    int m_grooveWidth = 4;
    int m_grooveHeight = 4;
    int m_handleWidth = 14;
    int m_handleHeight = 14;
    bool m_wheelEffective = false;
};
