/*
 * Drives an About dialog whose content label can scroll its own text. Showing the label calls
 * metrics(), which wraps the text, works out the length of one scroll cycle and, past a threshold,
 * arranges for startScroll(); the timer then advances m_offset, and paintEvent() draws from that
 * offset. Hiding stops the timer and rewinds. The dialog builds its widgets once in the
 * constructor and, having no window frame, turns left-button drags into window moves.
 */
#include "helpabout.h"
#include "ownedtimer.h"

#include "controlsutil.h"
#include "uifont.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tovel {

vScrollLabel::vScrollLabel(QWidget *parent, Qt::WindowFlags flags) : QLabel(parent, flags) {}

// Hides QLabel's non-virtual setText(), so a call through a QLabel pointer skips the comparison. A
// new text is stored unwrapped; on a visible label metrics() has to follow before line breaks and
// cycle height match it.
void vScrollLabel::setText(const QString &text)
{
    if (text != QLabel::text())
        QLabel::setText(text);
}

// Adds up character advances and breaks before the character that would pass the label's width. At
// a width of 100, seven characters of 30 px sum to 30, 60, 90, then 120, so breaks go in before
// the fourth and the seventh: three lines. The broken text is stored back in the label.
int vScrollLabel::wrapText()
{
    const QFontMetrics fm(font());
    const QString source = QLabel::text();
    QString wrapped;
    int lineWidth = 0;
    int lines = 1;
    for (const QChar c : source) {
        const int w = fm.horizontalAdvance(c);
        lineWidth += w;
        if (lineWidth < width()) {
            wrapped += c;
            if (c == QLatin1Char('\n')) {
                ++lines;
                lineWidth = 0;
            }
        } else if (lineWidth == width()) {
            wrapped += c;
        } else {
            wrapped += QLatin1Char('\n');
            wrapped += c;
            ++lines;
            lineWidth = w;
        }
    }
    if (wrapped != source)
        QLabel::setText(wrapped);
    return lines * fm.height();
}

void vScrollLabel::metrics()
{
    m_offset = 0;
    // The added label height is the blank gap after the text: the next copy reaches the bottom
    // edge just as the last line leaves at the top. With 240 px of text in a 200 px label the
    // cycle is 440, and this sum is what has to exceed m_threshold.
    m_cycleHeight = wrapText() + height();
    if (m_cycleHeight > m_threshold) {
        Tovel::singleShotOwned(500, this, &vScrollLabel::startScroll);
        update();
    }
}

void vScrollLabel::startScroll()
{
    // A second startTimer() would overwrite the id of the first, and hideEvent() could no longer
    // kill that one.
    if (m_timerId == 0)
        m_timerId = startTimer(50, Qt::CoarseTimer);
}

void vScrollLabel::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    metrics();
}

void vScrollLabel::hideEvent(QHideEvent *event)
{
    m_offset = 0;
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
    QLabel::hideEvent(event);
}

void vScrollLabel::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId || m_timerId == 0) {
        QLabel::timerEvent(event);
        return;
    }
    // The offset moves before scroll(), which shifts the existing pixels up and has the uncovered
    // strip repainted; paintEvent() must already use the new offset there.
    ++m_offset;
    if (m_offset >= m_cycleHeight)
        m_offset = 0;
    scroll(0, -1);
}

void vScrollLabel::paintEvent(QPaintEvent *)
{
    // Before the first metrics() the cycle is 0 and the loop below would not advance.
    if (m_cycleHeight <= 0)
        return;
    QPainter painter(this);
    // With a cycle of 440, a height of 200 and an offset of 300, copies are drawn at -300 and 140,
    // and the loop ends at 580. At offset 440 the second copy would stand where the first began,
    // so the jump back to 0 does not show.
    for (int top = -m_offset; top < height(); top += m_cycleHeight)
        painter.drawText(QRect(0, top, width(), m_cycleHeight), Qt::AlignLeft | Qt::AlignTop, QLabel::text());
}

helpAbout::helpAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("helpAboutDialog"));
    resize(510, 380);
    setStyleSheet(QStringLiteral("background-color:rgb(56,58,63);"));

    auto *layoutWidget = new QWidget(this);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    // The main layout belongs to this child and not to the dialog, so this fixed geometry decides
    // the space it fills.
    layoutWidget->setGeometry(0, 0, 511, 381);
    auto *mainLayout = new QVBoxLayout(layoutWidget);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("topHBoxLayout"));
    top->setSpacing(0);
    top->setContentsMargins(-1, 5, 15, -1);
    top->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pCloseBtn = new QToolButton(layoutWidget);
    m_pCloseBtn->setObjectName(QStringLiteral("closeBtn"));
    m_pCloseBtn->setFixedSize(30, 20);
    m_pCloseBtn->setStyleSheet(QStringLiteral("QToolButton{border-image:url(%1);}QToolButton:hover{border-image:url(%2);}"
                                              "QToolButton:pressed{border-image:url(%3);}")
                                   .arg(QStringLiteral(":/resource/image/menu/btn_close_normal.png"),
                                        QStringLiteral(":/resource/image/menu/btn_close_hover.png"),
                                        QStringLiteral(":/resource/image/menu/btn_close_pressed.png")));
    connect(m_pCloseBtn, &QToolButton::clicked, this, &QDialog::close);
    top->addWidget(m_pCloseBtn);

    auto *logoRow = new QHBoxLayout;
    logoRow->setObjectName(QStringLiteral("topLogoHBoxLayout"));
    logoRow->setSpacing(20);
    logoRow->setContentsMargins(26, 0, 26, 26);
    auto *logo = new QLabel(layoutWidget);
    logo->setObjectName(QStringLiteral("logoLabel"));
    logo->setMinimumSize(52, 40);
    logo->setMaximumSize(52, 40);
    logo->setPixmap(QPixmap(QStringLiteral(":/resource/image/logo/Logo_about.png")));
    logoRow->addWidget(logo);
    auto *nameColumn = new QVBoxLayout;
    nameColumn->setObjectName(QStringLiteral("topRightVBoxLayout"));
    nameColumn->setSpacing(0);
    auto *name = new QLabel(tr("Tovel"), layoutWidget);
    name->setObjectName(QStringLiteral("nameLabel"));
    name->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    name->setFixedHeight(30);
    QFont nameFont = UiFont::font(20, 50);
    nameFont.setKerning(false);
    name->setFont(nameFont);
    name->setStyleSheet(QStringLiteral("color:rgb(230,230,230);"));
    auto *version = new QLabel(tr("V1.0"), layoutWidget);
    version->setObjectName(QStringLiteral("versionLabel"));
    version->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    version->setFixedHeight(15);
    version->setFont(UiFont::font(10, 50));
    version->setStyleSheet(QStringLiteral("color:rgb(225,225,225);"));
    nameColumn->addWidget(name, 2);
    nameColumn->addWidget(version, 1);
    logoRow->addLayout(nameColumn);
    logoRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto *content = new QVBoxLayout;
    content->setObjectName(QStringLiteral("contentVBoxLayout"));
    content->setSpacing(5);
    content->setContentsMargins(26, -1, 26, -1);
    auto *separatorTop = new QLabel(layoutWidget);
    separatorTop->setFixedHeight(2);
    separatorTop->setStyleSheet(QStringLiteral("QLabel{background-color:rgb(8,7,12);}"));
    m_pContent = new vScrollLabel(layoutWidget);
    m_pContent->setFixedWidth(460);
    m_pContent->setStyleSheet(QStringLiteral(
        "QLabel{color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";font-size:13px;}"));
    auto *separatorBottom = new QLabel(layoutWidget);
    separatorBottom->setFixedHeight(2);
    separatorBottom->setStyleSheet(QStringLiteral("QLabel{background-color:rgb(8,7,12);}"));
    content->addWidget(separatorTop, 0);
    content->addWidget(m_pContent, 1);
    content->addWidget(separatorBottom, 2);

    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("bottomHBoxLayout"));
    bottom->setSpacing(0);
    bottom->setContentsMargins(26, 10, 26, 26);
    auto *notice = new QLabel(tr("版权所有，保留一切权利。"), layoutWidget);
    notice->setFixedHeight(20);
    notice->setFont(UiFont::font(10));
    notice->setStyleSheet(QStringLiteral("color:rgb(230,230,230);"));
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bottom->addWidget(notice);

    mainLayout->addLayout(top, 1);
    mainLayout->addLayout(logoRow, 2);
    mainLayout->addLayout(content, 8);
    mainLayout->addLayout(bottom, 2);
    // Without a title bar, the close button and the drag handlers below take over closing and
    // moving.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Controls::placeFramelessWindow(this);
}

void helpAbout::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Distance from the window's corner to the cursor. A press at (500,300) with the window at
        // (400,250) gives (100,50); a move to (520,310) then puts the window at (420,260).
        m_dragOffset = event->globalPos() - pos();
    }
    QDialog::mousePressEvent(event);
}

void helpAbout::mouseMoveEvent(QMouseEvent *event)
{
    // The flag says that the drag began with a press handled here, the button state that the left
    // button is still down.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPos() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void helpAbout::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing any button ends the drag, even with the left one still held.
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

} // namespace Tovel
