/*
 * Shows a source type as an image button above a name button, both sending the same click signal.
 * Whether a click counts is decided by one flag, which also controls whether the name button is
 * enabled and how it is styled. The look comes from style sheets that are rebuilt from the stored
 * paths and the flag, so these must be set before a sheet is applied.
 */
#include "sourcetypedisplay.h"

#include "cabinetbutton.h"
#include "uifont.h"

#include <QToolButton>
#include <QVBoxLayout>

SourceTypeDisplay::SourceTypeDisplay(const QString &imagePath, const QString &hoverPath, const QString &text,
                                     const QSize &size, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_imagePath(imagePath)
    , m_hoverPath(hoverPath)
    , m_size(size)
{
    setFixedSize(size);
    m_imageButton = new QToolButton(this);
    applyImageStyle();
    m_textButton = new CabinetButton(this, CabinetButton::PlainButton);
    // Sized first: a long name is cut to the button's own width, with the whole name as tool tip.
    m_textButton->setFixedSize(size.width(), size.height() / 2);
    m_textButton->setText(text);
    applyTextStyle();
    // Starts as plain display; setClickable() enables the name later.
    m_textButton->setEnabled(false);
    connect(m_imageButton, &QToolButton::clicked, this, &SourceTypeDisplay::slot_imageBtnClicked);
    connect(m_textButton, &QToolButton::clicked, this, &SourceTypeDisplay::slot_textBtnClicked);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_imageButton);
    layout->addWidget(m_textButton);
}

// Buttons and layout are children of this widget, so Qt deletes them and nothing is left to do
// here.
SourceTypeDisplay::~SourceTypeDisplay() = default;

void SourceTypeDisplay::setClickable(bool clickable)
{
    m_clickable = clickable;
    m_textButton->setEnabled(clickable);
    // Must follow the change of m_clickable, because the sheet is chosen by it.
    applyTextStyle();
}

void SourceTypeDisplay::setText(const QString &text)
{
    m_text = text;
    m_textButton->setText(text);
}

void SourceTypeDisplay::setPath(const QString &imagePath, const QString &hoverPath)
{
    // Every redraw of the source rows sets the pair again; a new sheet costs a repolish.
    if (imagePath == m_imagePath && hoverPath == m_hoverPath && !m_imageButton->styleSheet().isEmpty())
        return;
    m_imagePath = imagePath;
    m_hoverPath = hoverPath;
    applyImageStyle();
}

void SourceTypeDisplay::slot_imageBtnClicked()
{
    // The image button stays enabled in both modes, so the flag has to be tested here to hold back
    // its clicks.
    if (m_clickable)
        emit signal_sourceTypeClicked();
}

void SourceTypeDisplay::slot_textBtnClicked()
{
    if (m_clickable)
        emit signal_sourceTypeClicked();
}

void SourceTypeDisplay::applyImageStyle()
{
    m_imageButton->setStyleSheet(QStringLiteral("QToolButton{background:transparent;font-family: " UI_FONT_CSS_FAMILIES ";color:rgb(210,210,210);border-image:url(")
                                 + m_imagePath + QStringLiteral(");}QToolButton:hover{border-image:url(")
                                 + m_hoverPath + QStringLiteral(");}"));
    // The image gets the upper half: a widget of 80 x 60 gives 80 x 30, the same as the name
    // button below it.
    m_imageButton->setIconSize(QSize(m_size.width(), m_size.height() / 2));
}

void SourceTypeDisplay::applyTextStyle()
{
    // Display only, the name keeps its colour although it takes no clicks.
    QString sheet = QStringLiteral("QToolButton{background:transparent;font-family: " UI_FONT_CSS_FAMILIES ";color:rgb(210,210,210);}");
    if (m_clickable)
        sheet += QStringLiteral("QToolButton:disabled{font-family: " UI_FONT_CSS_FAMILIES ";color:rgb(112,112,112);}");
    m_textButton->setStyleSheet(sheet);
}
