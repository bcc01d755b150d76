/*
 * Declares a double spin box whose text can be switched between its number and a placeholder, and
 * which reports arrow keys by signal. The overridden virtual functions are called by Qt while it
 * edits, checks and displays the value.
 */
#pragma once

#include <QColor>
#include <QDoubleSpinBox>

class QKeyEvent;

// The adjust spin box of the seam window. The arrow keys do not step it:
// they go to the window, which moves the seam selection with them.
class SeamSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit SeamSpinBox(QWidget *parent = nullptr);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &colour);
    QColor bordColor() const { return m_bordColor; }
    void setBordColor(const QColor &colour);
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &colour);
    QColor disabledFontColor() const { return m_disabledFontColor; }
    void setDisabledFontColor(const QColor &colour);
    int getButtonHeight() const { return m_buttonHeight; }
    void setButtonHeight(int height);
    bool showValue() const { return m_showValue; }
    // Sets only the flag; the displayed text follows the next time the box writes its value.
    void setShowValue(bool show) { m_showValue = show; }

    void setSpinBoxStyle();
    // Static and without arguments: the text is the same for every box.
    static QString spinBoxStyleText();
    static QString fromColorToStr(const QColor &colour);

signals:
    // The event is Qt's and ends with the key press, so a slot must not store it.
    void signal_setViewSceneFocus(QKeyEvent *event);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    double valueFromText(const QString &text) const override;
    QString textFromValue(double value) const override;
    QValidator::State validate(QString &text, int &pos) const override;

private:
    static bool isEditingKey(const QKeyEvent *event);
    void initStyle();

    QColor m_backgroundColor;
    QColor m_bordColor;
    QColor m_fontColor;
    QColor m_disabledFontColor;
    int m_buttonHeight = 10;
    bool m_showValue = true;
};
