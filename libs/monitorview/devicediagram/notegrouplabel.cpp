/*
 * Builds a legend entry from two labels side by side; each setter keeps the new value and redraws
 * its own label.
 */
#include "notegrouplabel.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

QString imageStyle(const QString &path)
{
    return QStringLiteral("QLabel{border-image:url(%1);}").arg(path);
}

} // namespace

NoteGroupLabel::NoteGroupLabel(const QString &imagePath, const QString &noteText, QWidget *parent)
    : QWidget(parent)
    , m_imagePath(imagePath)
    , m_noteText(noteText)
{
    m_imageLabel = new QLabel(this);
    m_imageLabel->setStyleSheet(imageStyle(m_imagePath));
    // The picture is a border image, which gives the label no size of its own, so without this
    // fixed size the layout would have nothing to go by.
    m_imageLabel->setFixedSize(m_imageSize);
    m_textLabel = new QLabel(this);
    m_textLabel->setText(m_noteText);
    auto *layout = new QHBoxLayout;
    layout->setSpacing(m_spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_imageLabel);
    layout->addWidget(m_textLabel);
    setLayout(layout);
}

void NoteGroupLabel::setImagePath(const QString &path)
{
    m_imagePath = path;
    m_imageLabel->setStyleSheet(imageStyle(m_imagePath));
}

void NoteGroupLabel::setNoteText(const QString &text)
{
    m_noteText = text;
    m_textLabel->setText(m_noteText);
}
