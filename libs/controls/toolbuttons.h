/*
 * Two buttons whose picture and text are shown by child labels instead of by QToolButton itself.
 * The type given to the constructor decides which labels exist, and the label getters return null
 * for those not built. Many setters only store a value that a later call puts on the labels, so
 * the order of calls matters. Several functions hide non-virtual ones of the Qt base classes, so a
 * call through a QWidget or QAbstractButton pointer bypasses them.
 */
#pragma once

#include "controls_export.h"

#include <QColor>
#include <QToolButton>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// Image above a short text; the button is as wide as its text needs, within
// limits. Type 0 builds the two labels; other types are plain tool buttons.
class CONTROLS_EXPORT KVToolButton : public QToolButton
{
    Q_OBJECT
public:
    enum ToolButtonType { TopImageBottomText = 0 };

    KVToolButton(QWidget *parent, int type);

    int type() const { return m_type; }

    void setUpLabelImg(const QString &normalImage, const QString &disabledImage);
    // To be used in place of setEnabled(), which changes the state but not the picture or the text
    // colour.
    void setBtnEnabled(bool enabled);

    void setText(const QString &text);
    QString text() const { return m_text; }

    void setStrDownText(const QString &text);
    // Returns the text as shown: after a cut it ends in "..." and the full text is only in the
    // tooltip.
    QString strDownText() const { return m_strDownText; }

    void setUpLabelSize(int width, int height);
    void setDownLabelSize(int width, int height);
    void setDownLabelHeight(int height);

    void setTopToBottomBtnVlayoutSpace(int space);
    void setTopToBottomBtnVlayoutMargins(int left, int top, int right, int bottom);
    // The two limits and the border are only stored; the next setStrDownText() uses them.
    void setTopToBottomBtnMaxWidth(int width) { m_maxTextWidth = width; }
    void setTopToBottomBtnMinWidth(int width) { m_minTextWidth = width; }
    // Added on both sides, so a text of 60 px with border 5 makes a button of 70.
    void setTopToBottomBtnBorderWidth(int width) { m_borderWidth = width; }

    QColor downLabelTextColor() const { return m_downLabelTextColor; }
    // Shows at the next setBtnEnabled() or setUpLabelImg(), which restyle the label.
    void setDownLabelTextColor(const QColor &colour) { m_downLabelTextColor = colour; }
    QColor downLabelTextDisabledColor() const { return m_downLabelTextDisabledColor; }
    void setDownLabelTextDisabledColor(const QColor &colour) { m_downLabelTextDisabledColor = colour; }

    QLabel *upLabel() const { return m_imageLabel; }
    QLabel *downLabel() const { return m_textLabel; }

    static QString fromColorToStr(const QColor &colour);

private:
    void buildTopToBottom();
    void applyLook();

    int m_type;
    QLabel *m_imageLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QString m_strDownText;
    QString m_text;
    QString m_normalImage;
    QString m_disabledImage;
    QColor m_downLabelTextColor;
    QColor m_downLabelTextDisabledColor;
    int m_maxTextWidth = 84;
    int m_minTextWidth = 50;
    int m_borderWidth = 5;
};

// Image beside a text with a normal, a hover and a pressed look. Type 0 puts
// the image left of the text, type 1 right of it; other types build no labels.
class CONTROLS_EXPORT ToolButtonCombine : public QToolButton
{
    Q_OBJECT
public:
    enum ToolButtonCombineType { LeftImageRightText = 0, LeftTextRightImage = 1 };

    ToolButtonCombine(QWidget *parent, int type);

    void buildUI();

    // These hide the widget functions of the same names: they also derive the
    // text limits from the button's width.
    void setFixedSize(int width, int height);
    // Passes straight to the base class, as the height has no part in the text limits.
    void setFixedHeight(int height);
    void setMinimumWidth(int width);
    void setMaximumWidth(int width);

    void setText(const QString &text);
    QString text() const { return m_text; }

    // The paths and colours set here are not drawn at once; setIsPressed(false) after them shows
    // the normal look.
    void setNormalImageStr(const QString &path) { m_normalImage = path; }
    void setHoverImageStr(const QString &path) { m_hoverImage = path; }
    void setPressedImageStr(const QString &path) { m_pressedImage = path; }
    void setNormalTextColor(const QColor &colour) { m_normalColor = colour; }
    void setHoverTextColor(const QColor &colour) { m_hoverColor = colour; }
    void setPressedTextColor(const QColor &colour) { m_pressedColor = colour; }
    QString getLabelTextFont() const { return m_labelTextFont; }
    // Goes into the style sheet as the value of "font:", without a semicolon; empty adds no such
    // entry. The label takes it with the next look drawn, so setText() has to follow that to
    // measure in the new font.
    void setLabelTextFont(const QString &font) { m_labelTextFont = font; }

    void setIsPressed(bool pressed);
    bool isPressed() const { return m_pressed; }
    // Off at first. While off, mouse events leave the look alone, but setIsPressed() still changes
    // it.
    void setIsEnableEvent(bool enable) { m_eventEnabled = enable; }
    bool isEnableEvent() const { return m_eventEnabled; }

    void setUISpace(int space);
    void setUIContentMargin(int left, int top, int right, int bottom);
    void setImageSize(int size);

    // Type 0 has the left image and right text labels, type 1 the left text and right image
    // labels.
    QLabel *getLeftImageLabel() const { return m_leftImageLabel; }
    QLabel *getRightImageLabel() const { return m_rightImageLabel; }
    QLabel *getLeftTextLabel() const { return m_leftTextLabel; }
    QLabel *getRightTextLabel() const { return m_rightTextLabel; }

    int maxTextWidth() const { return m_maxTextWidth; }
    int minTextWidth() const { return m_minTextWidth; }

    static QString fromColorToStr(const QColor &colour);

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    enum class Look { Normal, Hover, Pressed };
    void applyLook(Look look);
    QLabel *imageLabel() const;
    QLabel *textLabel() const;
    QHBoxLayout *typeLayout() const;
    int overhead() const;

    int m_type;
    QLabel *m_leftImageLabel = nullptr;
    QLabel *m_rightTextLabel = nullptr;
    QLabel *m_leftTextLabel = nullptr;
    QLabel *m_rightImageLabel = nullptr;
    QHBoxLayout *m_layout0 = nullptr;
    QHBoxLayout *m_layout1 = nullptr;
    QString m_text;
    bool m_pressed = false;
    bool m_eventEnabled = false;
    QString m_normalImage;
    QString m_hoverImage;
    QString m_pressedImage;
    QColor m_normalColor;
    QColor m_hoverColor;
    QColor m_pressedColor;
    int m_imageSize = 20;
    int m_uiSpace = 5;
    // One set of margins per type. m_leftMargin and m_rightMargin repeat the sides of the set in
    // use, and setUIContentMargin() writes them together.
    QMargins m_margins0;
    QMargins m_margins1;
    int m_leftMargin = 0;
    int m_rightMargin = 0;
    // Text room left after overhead(). Both are 0 until a width function sets them, and setText()
    // then gives a label no width.
    int m_maxTextWidth = 0;
    int m_minTextWidth = 0;
    QString m_labelTextFont;
};
