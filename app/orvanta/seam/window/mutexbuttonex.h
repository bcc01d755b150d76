#pragma once

#include <QFrame>

class QButtonGroup;
class QToolButton;

// A row of equally sized tool buttons of which exactly one can be checked.
// The frame places the buttons itself (no layout) and takes their size.
class MutexButtonEx : public QFrame
{
    Q_OBJECT
public:
    explicit MutexButtonEx(QWidget *parent = nullptr);

    void setButtonWidth(int width) { m_buttonWidth = width; }
    void setButtonHeight(int height) { m_buttonHeight = height; }
    void setButtonSpace(int space) { m_buttonSpace = space; }
    int buttonWidth() const { return m_buttonWidth; }
    int buttonHeight() const { return m_buttonHeight; }
    int buttonSpace() const { return m_buttonSpace; }

    void addButton(QToolButton *button);
    QButtonGroup *buttonGroup() const { return m_group; }

private:
    QButtonGroup *m_group = nullptr;
    int m_buttonWidth = 38;
    int m_buttonHeight = 26;
    int m_buttonSpace = 0;
};
