#pragma once

#include "controls_export.h"

#include <QSize>
#include <QVariant>
#include <QWidget>

class CabinetButton;
class QToolButton;

// A video input's button: its picture above its name. Display only by
// default (the name is greyed out of reach); made clickable, a click on
// either half emits signal_sourceTypeClicked() once.
class CONTROLS_EXPORT SourceTypeDisplay : public QWidget
{
    Q_OBJECT
public:
    SourceTypeDisplay(const QString &imagePath, const QString &hoverPath, const QString &text, const QSize &size,
                      QWidget *parent = nullptr);
    ~SourceTypeDisplay() override;

    void setClickable(bool clickable);
    bool isClickable() const { return m_clickable; }

    void setPath(const QString &imagePath, const QString &hoverPath);
    QString path() const { return m_imagePath; }
    QString imagePath() const { return m_imagePath; }
    QString hoverPath() const { return m_hoverPath; }

    void setText(const QString &text);
    QString text() const { return m_text; }

    void setData(const QVariant &data) { m_data = data; }
    QVariant data() { return m_data; }

    QToolButton *imageButton() const { return m_imageButton; }
    CabinetButton *textButton() const { return m_textButton; }

signals:
    void signal_sourceTypeClicked();

public slots:
    void slot_imageBtnClicked();
    void slot_textBtnClicked();

private:
    void applyImageStyle();
    void applyTextStyle();

    QToolButton *m_imageButton = nullptr;
    CabinetButton *m_textButton = nullptr;
    QString m_text;
    QVariant m_data;
    QString m_imagePath;
    QString m_hoverPath;
    QSize m_size;
    bool m_clickable = false;
};
