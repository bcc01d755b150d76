#pragma once

#include <QColor>
#include <QFrame>

class LabelEx;
class QToolButton;

// A tool button with a text label under it, styled entirely by a generated
// style sheet. No tab page of the main window places one.
class CombineToolBtnWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CombineToolBtnWidget(QWidget *parent = nullptr);

    void setUpToolBtnImage(const QString &normal, const QString &hover, const QString &pressed,
                           const QString &disabled);
    void setDownLabelText(const QString &text);
    void setUpToolBtnSize(int width, int height);
    void setDownLabelSize(int width, int height);
    void setBtnEnabled(bool enabled);
    void setBtnVisible(bool visible);

    QToolButton *toolButton() const { return m_toolButton; }
    LabelEx *downLabel() const { return m_downLabel; }

signals:
    void signal_toolBtnClicked();

private slots:
    void slot_toolBtnClicked();

private:
    QToolButton *m_toolButton = nullptr;
    LabelEx *m_downLabel = nullptr;
    QColor m_textColor{230, 230, 230};
    QColor m_normalBg{86, 86, 86};
    QColor m_hoverBg{69, 69, 69};
    QColor m_pressedBg{38, 38, 38};
    QColor m_disabledBg{86, 86, 86};
    int m_radius = 3;
};
