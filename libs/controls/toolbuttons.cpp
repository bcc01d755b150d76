/*
 * Builds two kinds of button from child labels laid out on a QToolButton and restyles those labels
 * as the state changes. In KVToolButton, setStrDownText() measures the text and fixes the button's
 * width from it, while applyLook() picks picture and colour from the enabled state. In
 * ToolButtonCombine, the width functions turn a button width into text limits, and setText() goes
 * the other way, from the text to the button's width. Its mouse handlers and setIsPressed() all
 * draw through applyLook().
 */
#include "toolbuttons.h"
#include "controlsutil.h"
#include "uifont.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

QString textSheet(const QColor &colour)
{
    return QStringLiteral("color:") + Controls::fromColorToStr(colour) + QStringLiteral(";font-family: " UI_FONT_CSS_FAMILIES ";");
}

} // namespace

KVToolButton::KVToolButton(QWidget *parent, int type)
    : QToolButton(parent)
    , m_type(type)
{
    // For other types the labels and the layout stay null, which is why the functions below test
    // the pointers before using them.
    setAutoFillBackground(false);
    if (m_type == TopImageBottomText)
        buildTopToBottom();
    setObjectName(QStringLiteral("UpDownCombineKVToolBtn"));
}

void KVToolButton::buildTopToBottom()
{
    // The height is the sum of the parts built here: 8 margin + 30 image + 10 spacing + 14 text +
    // 8 margin = 70.
    setMinimumSize(50, 70);
    m_downLabelTextColor = QColor(230, 230, 230);
    m_downLabelTextDisabledColor = QColor(76, 80, 85);

    m_imageLabel = new QLabel(this);
    m_imageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_imageLabel->setFixedSize(30, 30);

    m_textLabel = new QLabel(this);
    m_textLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_textLabel->setAlignment(Qt::AlignCenter);
    // At least 14 px, and its text line where the font needs more.
    m_textLabel->setMinimumHeight(14);
    m_textLabel->setStyleSheet(textSheet(m_downLabelTextColor));

    // Equal stretches on both sides keep a label in the middle when the button is wider: a 30 px
    // image in a 60 px button gets 15 px on each side. The box has no parent until addLayout()
    // hands it to m_layout.
    const auto centred = [](QLabel *label) {
        auto *box = new QHBoxLayout;
        box->setSpacing(0);
        box->setContentsMargins(0, 0, 0, 0);
        box->addStretch();
        box->addWidget(label);
        box->addStretch();
        return box;
    };
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(10);
    m_layout->setContentsMargins(0, 8, 0, 8);
    m_layout->addLayout(centred(m_imageLabel));
    m_layout->addLayout(centred(m_textLabel));
}

void KVToolButton::applyLook()
{
    if (!m_imageLabel)
        return;
    const bool enabled = isEnabled();
    // border-image stretches the picture to the label's size, so setUpLabelSize() scales it as
    // well.
    m_imageLabel->setStyleSheet(QStringLiteral("border-image: url(") + (enabled ? m_normalImage : m_disabledImage)
                                + QStringLiteral(");"));
    if (m_textLabel)
        m_textLabel->setStyleSheet(textSheet(enabled ? m_downLabelTextColor : m_downLabelTextDisabledColor));
}

void KVToolButton::setUpLabelImg(const QString &normalImage, const QString &disabledImage)
{
    if (m_type != TopImageBottomText || !m_imageLabel)
        return;
    m_normalImage = normalImage;
    m_disabledImage = disabledImage;
    applyLook();
}

// The state is set first because applyLook() reads isEnabled(). That also stays false while a
// parent is disabled, and the button then keeps its disabled look even when true is passed.
void KVToolButton::setBtnEnabled(bool enabled)
{
    setEnabled(enabled);
    applyLook();
}

void KVToolButton::setText(const QString &text)
{
    m_text = text;
    // The width is the one at this moment; a later resize does not shorten the text anew. text()
    // keeps returning the whole text.
    QToolButton::setText(Controls::elideWithTip(this, text, width()));
}

// The text width picks one of three cases. With the default limits 50 and 84 and border 5, a text
// of 30 px gives a button of 60, one of 70 gives 80, and one of 120 is cut and gives 94. The
// limits and the border are read here, so they have to be set beforehand. The height is fixed at
// its present value.
void KVToolButton::setStrDownText(const QString &text)
{
    m_strDownText = text;
    if (m_type != TopImageBottomText || !m_textLabel)
        return;

    // Measure in the font the label's sheet gives it, not the unpolished one.
    m_textLabel->ensurePolished();
    const QFontMetrics fm(m_textLabel->font());
    const int textWidth = fm.horizontalAdvance(text);
    const int h = height();
    if (textWidth < m_minTextWidth) {
        setFixedSize(m_minTextWidth + 2 * m_borderWidth, h);
        setToolTip(QString());
    } else if (textWidth > m_maxTextWidth) {
        setToolTip(text);
        QString cut = text;
        // Characters go from the end until the rest fits, then two more to make room for the dots.
        // chop() empties a string shorter than that, so a very small limit leaves just "...".
        while (!cut.isEmpty() && fm.horizontalAdvance(cut) > m_maxTextWidth)
            cut.chop(1);
        cut.chop(2);
        m_strDownText = cut + QStringLiteral("...");
        setFixedSize(m_maxTextWidth + 2 * m_borderWidth, h);
    } else {
        setFixedSize(textWidth + 2 * m_borderWidth, h);
    }
    m_textLabel->setText(m_strDownText);
}

void KVToolButton::setUpLabelSize(int width, int height)
{
    if (m_imageLabel)
        m_imageLabel->setFixedSize(width, height);
}

void KVToolButton::setDownLabelSize(int width, int height)
{
    if (m_textLabel)
        m_textLabel->setFixedSize(width, height);
}

void KVToolButton::setDownLabelHeight(int height)
{
    if (m_textLabel)
        m_textLabel->setFixedHeight(height);
}

void KVToolButton::setTopToBottomBtnVlayoutSpace(int space)
{
    if (m_type == TopImageBottomText && m_layout)
        m_layout->setSpacing(space);
}

void KVToolButton::setTopToBottomBtnVlayoutMargins(int left, int top, int right, int bottom)
{
    if (m_type == TopImageBottomText && m_layout)
        m_layout->setContentsMargins(left, top, right, bottom);
}

QString KVToolButton::fromColorToStr(const QColor &colour)
{
    return Controls::fromColorToStr(colour);
}

ToolButtonCombine::ToolButtonCombine(QWidget *parent, int type)
    : QToolButton(parent)
    , m_type(type)
{
    buildUI();
}

// Can be called again: existing labels and layout are reused, and sizes, margins and spacing are
// applied afresh. Types other than 0 and 1 build nothing.
void ToolButtonCombine::buildUI()
{
    if (m_type == LeftImageRightText) {
        if (!m_leftImageLabel) {
            m_leftImageLabel = new QLabel(this);
            m_rightTextLabel = new QLabel(this);
            m_layout0 = new QHBoxLayout(this);
        }
        m_leftImageLabel->setFixedSize(m_imageSize, m_imageSize);
        m_rightTextLabel->setAttribute(Qt::WA_TranslucentBackground);
        m_rightTextLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_layout0->setContentsMargins(m_margins0);
        m_layout0->setSpacing(m_uiSpace);
        m_layout0->addWidget(m_leftImageLabel);
        m_layout0->addWidget(m_rightTextLabel);
    } else if (m_type == LeftTextRightImage) {
        if (!m_leftTextLabel) {
            m_leftTextLabel = new QLabel(this);
            m_rightImageLabel = new QLabel(this);
            m_layout1 = new QHBoxLayout(this);
        }
        m_leftTextLabel->setAttribute(Qt::WA_TranslucentBackground);
        m_leftTextLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_rightImageLabel->setFixedSize(m_imageSize, m_imageSize);
        m_layout1->setContentsMargins(m_margins1);
        m_layout1->setSpacing(m_uiSpace);
        m_layout1->addWidget(m_leftTextLabel);
        m_layout1->addWidget(m_rightImageLabel);
    }
}

// This and the next two functions map the type to its own label or layout and give null for plain
// types, so callers have to test the result.
QLabel *ToolButtonCombine::imageLabel() const
{
    return m_type == LeftImageRightText ? m_leftImageLabel : m_type == LeftTextRightImage ? m_rightImageLabel : nullptr;
}

QLabel *ToolButtonCombine::textLabel() const
{
    return m_type == LeftImageRightText ? m_rightTextLabel : m_type == LeftTextRightImage ? m_leftTextLabel : nullptr;
}

QHBoxLayout *ToolButtonCombine::typeLayout() const
{
    return m_type == LeftImageRightText ? m_layout0 : m_type == LeftTextRightImage ? m_layout1 : nullptr;
}

// Width of everything beside the text; at the defaults 20 + 5 + 0 + 0 = 25.
int ToolButtonCombine::overhead() const
{
    return m_imageSize + m_uiSpace + m_leftMargin + m_rightMargin;
}

void ToolButtonCombine::setFixedSize(int width, int height)
{
    QToolButton::setFixedSize(width, height);
    QLabel *label = textLabel();
    if (!label)
        return;
    // Both limits become the same, so later texts leave the button's width alone: a width of 125
    // less 25 gives every text 100 px. The image size, spacing and margins must be set before
    // this, as changing them does not recompute the limits.
    const int textWidth = width - overhead();
    m_maxTextWidth = textWidth;
    m_minTextWidth = textWidth;
    label->setFixedSize(textWidth, height);
}

void ToolButtonCombine::setFixedHeight(int height)
{
    QToolButton::setFixedHeight(height);
}

void ToolButtonCombine::setMinimumWidth(int width)
{
    QToolButton::setMinimumWidth(width);
    m_minTextWidth = width - overhead();
    if (QLabel *label = textLabel())
        label->setMinimumWidth(m_minTextWidth);
}

void ToolButtonCombine::setMaximumWidth(int width)
{
    QToolButton::setMaximumWidth(width);
    m_maxTextWidth = width - overhead();
    if (QLabel *label = textLabel())
        label->setMaximumWidth(m_maxTextWidth);
}

void ToolButtonCombine::setText(const QString &text)
{
    m_text = text;
    QLabel *label = textLabel();
    QWidget *measured = label ? static_cast<QWidget *>(label) : this;
    // Polishing applies the style sheet's font first; without it the text would be measured in the
    // wrong font.
    measured->ensurePolished();
    const int textWidth = QFontMetrics(measured->font()).horizontalAdvance(text);
    int labelWidth;
    // With limits 40 and 100, a text of 120 px is elided to 100 and gets a tooltip, one of 70
    // keeps 70, and one of 10 is widened to 40.
    if (textWidth > m_maxTextWidth) {
        measured->setToolTip(text);
        labelWidth = m_maxTextWidth;
    } else {
        measured->setToolTip(QString());
        labelWidth = qMax(textWidth, m_minTextWidth);
    }
    const QString shown = textWidth > labelWidth
                              ? QFontMetrics(measured->font()).elidedText(text, Qt::ElideRight, qMax(0, labelWidth))
                              : text;
    if (label) {
        label->setFixedWidth(labelWidth);
        // Reverses the subtraction made in the width functions: a label of 100 px gives a button
        // of 125.
        QToolButton::setFixedWidth(labelWidth + overhead());
        label->setText(shown);
    } else {
        QToolButton::setFixedWidth(labelWidth);
        QToolButton::setText(shown);
    }
}

void ToolButtonCombine::applyLook(Look look)
{
    QLabel *image = imageLabel();
    QLabel *label = textLabel();
    if (!image || !label)
        return;
    const QString &path = look == Look::Hover ? m_hoverImage : look == Look::Pressed ? m_pressedImage : m_normalImage;
    const QColor &colour = look == Look::Hover ? m_hoverColor : look == Look::Pressed ? m_pressedColor : m_normalColor;
    image->setStyleSheet(QStringLiteral("QLabel{border-image:url(%1);}").arg(path));
    // The family always comes from the shared list; a set label font (a
    // size such as "14pt") is added as the shorthand after it.
    const QString size = m_labelTextFont.isEmpty() ? QString() : QStringLiteral("font:") + m_labelTextFont + QLatin1Char(';');
    label->setStyleSheet(QStringLiteral("QLabel{color:") + Controls::fromColorToStr(colour)
                         + QStringLiteral(";font-family:") + UiFont::cssFamilies() + QLatin1Char(';') + size
                         + QLatin1Char('}'));
}

// While pressed, enter and leave events change nothing, so the look holds. Releasing draws the
// normal look even under the mouse; hover returns with the next enter event.
void ToolButtonCombine::setIsPressed(bool pressed)
{
    m_pressed = pressed;
    applyLook(pressed ? Look::Pressed : Look::Normal);
}

void ToolButtonCombine::setUISpace(int space)
{
    m_uiSpace = space;
    if (QHBoxLayout *l = typeLayout())
        l->setSpacing(space);
}

void ToolButtonCombine::setUIContentMargin(int left, int top, int right, int bottom)
{
    if (m_type != LeftImageRightText && m_type != LeftTextRightImage)
        return;
    m_leftMargin = left;
    m_rightMargin = right;
    // Writing through the reference keeps the type's own margins up to date, so a later buildUI()
    // applies the same values. Left and right are copied above for overhead().
    QMargins &m = m_type == LeftImageRightText ? m_margins0 : m_margins1;
    m = QMargins(left, top, right, bottom);
    if (QHBoxLayout *l = typeLayout())
        l->setContentsMargins(m);
}

void ToolButtonCombine::setImageSize(int size)
{
    m_imageSize = size;
    if (QLabel *image = imageLabel())
        image->setFixedSize(size, size);
}

QString ToolButtonCombine::fromColorToStr(const QColor &colour)
{
    return Controls::fromColorToStr(colour);
}

// Takes effect only when the button is installed as an event filter on itself, which the
// constructor does not do. It can only switch the pressed look on; setIsPressed(false) takes it
// off.
bool ToolButtonCombine::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::MouseButtonRelease && m_eventEnabled
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        m_pressed = true;
        applyLook(Look::Pressed);
    }
    // Passing the release on lets QToolButton still finish the click.
    return false;
}

void ToolButtonCombine::enterEvent(QEvent *event)
{
    if (!m_eventEnabled || m_pressed)
        return;
    // Types with labels show hover through their style sheets; plain ones leave it to the base
    // class.
    if (textLabel())
        applyLook(Look::Hover);
    else
        QToolButton::enterEvent(event);
}

void ToolButtonCombine::leaveEvent(QEvent *event)
{
    if (!m_eventEnabled || m_pressed)
        return;
    if (textLabel())
        applyLook(Look::Normal);
    else
        QToolButton::leaveEvent(event);
}
