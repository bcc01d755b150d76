#include "sourcetypedisplay.h"

#include <QToolButton>
#include <QVBoxLayout>

SourceTypeDisplay::SourceTypeDisplay(const QString &imagePath, const QString &hoverPath, const QString &text,
                                     const QSize &size, QWidget *parent)
    : QWidget(parent)
    , m_imagePath(imagePath)
    , m_hoverPath(hoverPath)
    , m_size(size)
{
    setFixedSize(size);
    m_imageButton = new QToolButton(this);
    applyImageStyle();
    m_textButton = new QToolButton(this);
    m_textButton->setText(text);
    m_textButton->setFixedSize(size.width(), size.height() / 2);
    m_textButton->setStyleSheet(QStringLiteral("background:transparent;font:SimSun Arial;color:rgb(210,210,210);"));
    m_textButton->setEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_imageButton);
    layout->addWidget(m_textButton);
}

QString SourceTypeDisplay::text() const
{
    return m_textButton->text();
}

void SourceTypeDisplay::setPath(const QString &imagePath, const QString &hoverPath)
{
    m_imagePath = imagePath;
    m_hoverPath = hoverPath;
    applyImageStyle();
}

void SourceTypeDisplay::applyImageStyle()
{
    m_imageButton->setStyleSheet(QStringLiteral("QToolButton{background:transparent;font:SimSun "
                                                "Arial;color:rgb(210,210,210);border-image:url(")
                                 + m_imagePath + QStringLiteral(");}QToolButton:hover{border-image:url(")
                                 + m_hoverPath + QStringLiteral(");}"));
    m_imageButton->setIconSize(QSize(m_size.width(), m_size.height() / 2));
}
