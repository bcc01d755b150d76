#pragma once

#include <QGraphicsView>

class SeamRectZoneViewWidget;

// The view of the zone editor: Ctrl and the wheel zoom it in steps of the
// owner's zoom level; a plain wheel scrolls.
class SeamGraphicsView : public QGraphicsView
{
public:
    explicit SeamGraphicsView(SeamRectZoneViewWidget *owner, QWidget *parent = nullptr);

    double lastPinchFactor() const { return m_lastPinchFactor; }

protected:
    bool event(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    SeamRectZoneViewWidget *m_owner = nullptr;
    double m_lastPinchFactor = 1.0;
};
