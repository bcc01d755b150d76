#pragma once

#include <QDialog>
#include <QLabel>
#include <QPoint>

class QToolButton;

namespace Tovel {

// A label that wraps its text by characters to its width and, when the text
// is taller than its threshold, scrolls it upwards endlessly (20 px/s).
class vScrollLabel : public QLabel
{
    Q_OBJECT
public:
    explicit vScrollLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    int offset() const { return m_offset; }
    int cycleHeight() const { return m_cycleHeight; }
    bool isScrolling() const { return m_timerId != 0; }

public slots:
    void setText(const QString &text);
    void metrics();
    void startScroll();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int wrapText();

    int m_offset = 0;
    int m_timerId = 0;
    int m_cycleHeight = 0;
    int m_threshold = 424;
};

// The plug-in's About dialog: logo, name, version, an empty content area
// between two separators and a notice line; frameless, moved by dragging.
class helpAbout : public QDialog
{
    Q_OBJECT
public:
    explicit helpAbout(QWidget *parent = nullptr);

    QToolButton *closeButton() const { return m_pCloseBtn; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPoint m_dragOffset;
    bool m_dragging = false;
    vScrollLabel *m_pContent = nullptr;
    QToolButton *m_pCloseBtn = nullptr;
};

} // namespace Tovel
