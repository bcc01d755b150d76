#pragma once

#include <QPushButton>

// A push button that draws nothing but its image: the pressed image while
// pressed, the normal one otherwise, scaled to the whole button.
class PushButtonWithImgEx : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString strNormalPath READ strNormalPath WRITE setStrNormalPath)
    Q_PROPERTY(QString strPressPath READ strPressPath WRITE setStrPressPath)
public:
    PushButtonWithImgEx(const QString &normalPath, const QString &pressPath, QWidget *parent = nullptr);

    QString strNormalPath() const { return m_normalPath; }
    void setStrNormalPath(const QString &path) { m_normalPath = path; }
    QString strPressPath() const { return m_pressPath; }
    void setStrPressPath(const QString &path) { m_pressPath = path; }
    bool isPressedMark() const { return m_pressed; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_normalPath;
    QString m_pressPath;
    bool m_pressed = false;
};
