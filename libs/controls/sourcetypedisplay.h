#pragma once

#include "controls_export.h"

#include <QSize>
#include <QWidget>

class QToolButton;

// A video input's button, display only: its picture above its name;
// nothing is connected and no click is signalled.
class CONTROLS_EXPORT SourceTypeDisplay : public QWidget
{
    Q_OBJECT
public:
    SourceTypeDisplay(const QString &imagePath, const QString &hoverPath, const QString &text, const QSize &size,
                      QWidget *parent = nullptr);

    void setPath(const QString &imagePath, const QString &hoverPath);
    QString imagePath() const { return m_imagePath; }
    QString hoverPath() const { return m_hoverPath; }
    QString text() const;
    QToolButton *imageButton() const { return m_imageButton; }

private:
    void applyImageStyle();

    QToolButton *m_imageButton = nullptr;
    QToolButton *m_textButton = nullptr;
    QString m_imagePath;
    QString m_hoverPath;
    QSize m_size;
};
