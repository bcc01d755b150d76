#pragma once

#include "monitorview_export.h"

#include <QSize>
#include <QWidget>

class QLabel;

// One legend entry: a symbol picture followed by what it means. The owner
// passes texts already translated.
class MONITORVIEW_EXPORT NoteGroupLabel : public QWidget
{
    Q_OBJECT
public:
    NoteGroupLabel(const QString &imagePath, const QString &noteText, QWidget *parent = nullptr);

    QString imagePath() const { return m_imagePath; }
    void setImagePath(const QString &path);
    QString noteText() const { return m_noteText; }
    void setNoteText(const QString &text);

    QLabel *imageLabel() const { return m_imageLabel; }
    QLabel *textLabel() const { return m_textLabel; }

private:
    QLabel *m_imageLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QString m_imagePath;
    QString m_noteText;
    QSize m_imageSize{22, 18};
    int m_spacing = 10;
};
