#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QLabel>

namespace Tovel {

// Font metrics that can also cut a text to a width without an ellipsis.
class FontMetricsEx
{
public:
    explicit FontMetricsEx(const QFontMetrics &metrics) : m_metrics(metrics) {}
    FontMetricsEx(const QFont &font, QPaintDevice *device) : m_metrics(font, device) {}
    explicit FontMetricsEx(const QFont &font) : m_metrics(font) {}

    QString elidedTextEx(const QString &text, Qt::TextElideMode mode, int width, int flags = 0) const;

private:
    QFontMetrics m_metrics;
};

// A label that spreads its text over a number of lines and elides the last.
class GElidedLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    void MakeElided(int lines, int width = 0);
};

// A clickable label with hover colours and optional underline on hover.
class GClickLabel : public GElidedLabel
{
    Q_OBJECT
public:
    explicit GClickLabel(QWidget *parent = nullptr);

    void setTextColor(const QColor &colour);
    void setTextHoverColor(const QColor &colour) { m_hoverTextColor = colour; }
    void setHoverColor(const QColor &colour) { m_hoverBackColor = colour; }
    void setBackColor(const QColor &colour) { m_backColor = colour; }
    void setEnterNeedUnderLine(bool underline) { m_underline = underline; }
    void setIsDisableAutoStyle(bool off) { m_autoStyleOff = off; }
    void setCursorStyle(const QCursor &cursor) { setCursor(cursor); }
    void setIsDisableCurser() { setCursor(Qt::ArrowCursor); }
    void setText(const QString &text);
    bool isHovered() const { return m_hovered; }

signals:
    void clicked();
    void rightclicked();
    void doubleclicked();
    void enterLabel();
    void leaveLabel();
    void sigUserSelToolsMenu();
    void sigFocusOutEvent();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_underline = false;
    bool m_hovered = false;
    bool m_autoStyleOff = false;
    QColor m_textColor;
    QColor m_hoverTextColor;
    QColor m_hoverBackColor;
    QColor m_backColor;
};

} // namespace Tovel
