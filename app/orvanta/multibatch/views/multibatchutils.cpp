#include "multibatchutils.h"

#include "controlsutil.h"
#include "multibatchviewsupport.h"
#include "uifont.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMovie>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace Orvanta {
namespace MultiBatchUtils {

MultiBatchPushButton::MultiBatchPushButton(QWidget *parent)
    : QPushButton(parent)
{
}

MultiBatchPushButton::~MultiBatchPushButton() = default;

void MultiBatchPushButton::setFixedSize(int w, int h)
{
    QPushButton::setFixedSize(w, h);
    m_fixedWidth = w;
    m_fixedHeight = h;
    m_minWidth = w;
    m_maxWidth = w;
}

void MultiBatchPushButton::setFixedWidth(int w)
{
    QPushButton::setFixedWidth(w);
    m_fixedWidth = w;
    m_minWidth = w;
    m_maxWidth = w;
}

void MultiBatchPushButton::setMinimumSize(int w, int h)
{
    QPushButton::setMinimumSize(w, h);
    m_minWidth = w;
    if (m_maxWidth == 0)
        m_maxWidth = w;
}

void MultiBatchPushButton::setMinimumWidth(int w)
{
    QPushButton::setMinimumWidth(w);
    m_minWidth = w;
    if (m_maxWidth == 0)
        m_maxWidth = w;
}

void MultiBatchPushButton::setMaximumSize(int w, int h)
{
    QPushButton::setMaximumSize(w, h);
    m_maxWidth = w;
    if (m_minWidth == 0)
        m_minWidth = w;
}

void MultiBatchPushButton::setMaximumWidth(int w)
{
    QPushButton::setMaximumWidth(w);
    m_maxWidth = w;
    if (m_minWidth == 0)
        m_minWidth = w;
}

void MultiBatchPushButton::setText(const QString &text)
{
    m_text = text;
    const QFontMetrics metrics(font());
    const int w = metrics.horizontalAdvance(text);
    int d = 0;
    m_wider = w > m_maxWidth;
    if (m_wider)
        d = m_maxWidth;
    else
        d = w < m_minWidth ? m_minWidth : w + 4;
    // The width is settled once: later texts are measured against it.
    setFixedWidth(d);
    showFitted();
}

// The text has the room the style leaves inside the border and padding, not
// the whole width: wider than that room it is elided and shown whole in the
// tool tip rather than cut off at both ends. The room is known only once the
// style sheets of the windows around the button apply, so it is measured
// again whenever the style, the font or the size changes.
void MultiBatchPushButton::showFitted()
{
    const QFontMetrics metrics(font());
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = m_text;
    int room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
    if (!icon().isNull())
        room -= iconSize().width() + 4;
    room = qMax(0, qMin(room, width()));
    // Cut by its rounded width, as the widths for texts are measured: a text
    // that just fits shows whole, and a cut one always has its tool tip.
    const QString shown = Controls::elidedToFit(metrics, m_text, room);
    setToolTip(m_wider || shown != m_text ? m_text : QString());
    if (shown != QPushButton::text())
        QPushButton::setText(shown);
}

void MultiBatchPushButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        showFitted();
}

void MultiBatchPushButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    showFitted();
}

ProcessingWidget::ProcessingWidget(QWidget *parent)
    : QDialog(parent)
{
    MultiBatchViews::initResources();
    resize(260, 100);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Controls::placeFramelessWindow(this);
    setWindowModality(Qt::WindowModal);
    setContentsMargins(0, 0, 0, 0);

    m_movieLabel = new QLabel(this);
    m_textLabel = new QLabel(this);
    m_textLabel->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));
    m_movie = new QMovie(QStringLiteral(":/multibatchresource/image/multiBatchUtils/wait.gif"), QByteArray(), this);
    m_movieLabel->setMovie(m_movie);
    m_movie->start();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_movieLabel, 0, Qt::AlignCenter);
    layout->addWidget(m_textLabel, 0, Qt::AlignCenter);
    setStyleSheet(QStringLiteral("background-color: rgb(56,58,63);font-family: " UI_FONT_CSS_FAMILIES ";color:rgb(230,230,230);"
                                 "font-family: " UI_FONT_CSS_FAMILIES ";"));
}

ProcessingWidget::~ProcessingWidget() = default;

void ProcessingWidget::setTextLabelValue(const QString &text)
{
    const int width = QFontMetrics(m_movieLabel->font()).horizontalAdvance(text) + 210 - m_movieLabel->width();
    resize(width, height());
    m_textLabel->setText(text);
}

void ProcessingWidget::hide()
{
    QDialog::hide();
}

void ProcessingWidget::reject()
{
}

} // namespace MultiBatchUtils
} // namespace Orvanta
