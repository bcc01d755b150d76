#pragma once

#include "monitorview_export.h"

#include <QColor>
#include <QPushButton>

// A push button that can show its caption turned by a quarter turn, drawn
// into an image of the button's size that becomes its icon.
class MONITORVIEW_EXPORT PaintPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PaintPushButton(QWidget *parent = nullptr);

    void setBtnText(const QString &text);
    QString getBtnText() const { return m_caption; }
    void isOpenRotation(bool on);
    bool rotationOn() const { return m_rotation; }
    // true: clockwise, reads top to bottom; false: reads bottom to top.
    void setRotationDirection(bool clockwise);
    void setBgColor(const QColor &colour);
    QColor getBgColor() const { return m_background; }
    void setTextColor(const QColor &colour);
    QColor getTextColor() const { return m_textColour; }
    // The plain caption, elided to the button's height.
    void setText(const QString &text);
    // The last caption image (null before the first).
    QImage captionImage() const { return m_image; }
    // The turned caption as last drawn, and its font.
    QString shownCaption() const { return m_shown; }
    QFont shownFont() const { return m_shownFont; }

    // A turned caption asks for its length as height, whatever the caption
    // image's size.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    static constexpr int CaptionMargin = 2;
    QFont captionFontUsed() const;
    // The caption font, made smaller where the caption is longer than room.
    QFont fittedCaptionFont(int room) const;
    void paintText();

    QString m_caption;
    bool m_rotation = false;
    bool m_clockwise = true;
    QColor m_background = QColor(48, 50, 56);
    QColor m_textColour = QColor(230, 230, 230);
    QImage m_image;
    QString m_shown;
    QFont m_shownFont;
};
