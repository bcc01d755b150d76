#pragma once

#include "controls_export.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

// Text widgets that keep the whole text, show it cut with an ellipsis when it
// does not fit their current width and offer the whole text as tool tip only
// then. The rule runs in setText only; callers size the widget first, e.g.
// to widthFor(text), the width at which the text shows whole.

class CONTROLS_EXPORT LabelEx : public QLabel
{
    Q_OBJECT
public:
    explicit LabelEx(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_fullText; }
    // Forgets the whole text too, which QLabel::clear() would keep for the
    // next resize to show again.
    void clear() { setText(QString()); }
    int widthFor(const QString &text) const;

signals:
    void signal_mouseclicked();
    void signal_mouseenter();
    void signal_mouseleave();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showText();

    QString m_fullText;
};

class CONTROLS_EXPORT PushButtonEx : public QPushButton
{
    Q_OBJECT
public:
    explicit PushButtonEx(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_fullText; }

private:
    QString m_fullText;
};

class CONTROLS_EXPORT CheckBoxEx : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBoxEx(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_fullText; }
    int widthFor(const QString &text) const;

    int getSpace() const { return m_space; }
    void setSpace(int space) { m_space = space; }

    QVariant data() const { return m_data; }
    void setData(const QVariant &data) { m_data = data; }

    bool isLastSelectd() const { return m_lastSelected; }
    void setLastIsSelectd(bool selected) { m_lastSelected = selected; }

private:
    static constexpr int kIndicatorWidth = 16;
    QString m_fullText;
    int m_space = 8;
    QVariant m_data;
    bool m_lastSelected = false;
};

class CONTROLS_EXPORT RadioButtonEx : public QRadioButton
{
    Q_OBJECT
public:
    explicit RadioButtonEx(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_fullText; }
    int widthFor(const QString &text) const;

    int indicatorWidth() const { return m_indicatorWidth; }
    void setIndicatorWidth(int width) { m_indicatorWidth = width; }
    int space() const { return m_space; }
    void setSpace(int space) { m_space = space; }

private:
    QString m_fullText;
    int m_indicatorWidth = 16;
    int m_space = 8;
};
