#pragma once

#include <QFrame>
#include <QVector>

class QHBoxLayout;
class ToolButtonCombine;

// A left-aligned row of image-and-text buttons separated by thin lines; it
// reports clicks by position and keeps no selection.
class ToolBtnCombinationWidget : public QFrame
{
    Q_OBJECT
public:
    explicit ToolBtnCombinationWidget(QWidget *parent = nullptr);

    void addWidget(ToolButtonCombine *button);
    QVector<ToolButtonCombine *> getToolButtonCombineLs() const { return m_buttons; }

signals:
    void signal_btnIndexClicked(int index);

private slots:
    void slot_btnClicked();

private:
    void buildUI();

    QHBoxLayout *m_rowLayout = nullptr;
    QVector<ToolButtonCombine *> m_buttons;
    int m_separatorHeight = 20;
};
