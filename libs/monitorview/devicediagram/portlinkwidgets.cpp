/*
 * Draws a single output port, and a pair of ports joined by a link line. The pair hands the same
 * texts, colours and pictures to both of its ports, and each port uses the half that matches the
 * side its number is on, so that side has to be set before the values arrive. The state of the
 * line also steers hovering in a pair: the line reacts while it is there, the port markers while
 * it is gone. Changes come in through slots, and signals pass them on.
 */
#include "portlinkwidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

connectNetPortPublic::connectNetPortPublic(QWidget *parent)
    : QWidget(parent)
{
    m_topNumberLabel = new QLabel(QStringLiteral("1"), this);
    m_topNumberLabel->setStyleSheet(QStringLiteral("background:transparent;color:red;"));
    m_topNumberLabel->setFixedSize(m_labelSize);
    m_topNumberLabel->setAlignment(Qt::AlignCenter);

    m_upperMarkerLabel = new QLabel(this);
    m_upperMarkerLabel->setFixedSize(m_markerSize);
    m_lowerMarkerLabel = new QLabel(this);
    m_lowerMarkerLabel->setFixedSize(m_markerSize);

    m_portImageLabel = new QLabel(this);
    m_portImageLabel->setObjectName(QStringLiteral("LabelNetPortNormal"));
    m_portImageLabel->setFixedSize(m_labelSize);

    m_bottomNumberLabel = new QLabel(QStringLiteral("9"), this);
    m_bottomNumberLabel->setStyleSheet(QStringLiteral("background:transparent;color:greed;"));
    m_bottomNumberLabel->setAlignment(Qt::AlignCenter);
    m_bottomNumberLabel->setFixedSize(m_labelSize);

    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_topNumberLabel);
    // The stretches centre the narrow marker. A hidden marker leaves its row without height, so
    // the row takes up space only while the marker shows.
    auto *upperRow = new QHBoxLayout;
    upperRow->addStretch();
    upperRow->addWidget(m_upperMarkerLabel);
    upperRow->addStretch();
    m_layout->addLayout(upperRow);
    m_layout->addWidget(m_portImageLabel);
    auto *lowerRow = new QHBoxLayout;
    lowerRow->addStretch();
    lowerRow->addWidget(m_lowerMarkerLabel);
    lowerRow->addStretch();
    m_layout->addLayout(lowerRow);
    m_layout->addWidget(m_bottomNumberLabel);
}

// Each call adds a stretch to the layout and removes none, so a second call would leave extra
// empty space in it.
void connectNetPortPublic::setlabelGrouptype(bool numberOnTop)
{
    m_numberOnTop = numberOnTop;
    m_upperMarkerLabel->hide();
    m_lowerMarkerLabel->hide();
    if (numberOnTop) {
        m_topNumberLabel->show();
        m_bottomNumberLabel->hide();
        // This lands just before the hidden bottom label, so number and picture stay at the upper
        // edge. In the other case the stretch at index 0 pushes picture and number down to the
        // lower edge.
        m_layout->insertStretch(m_layout->count() - 1);
    } else {
        m_topNumberLabel->hide();
        m_bottomNumberLabel->show();
        m_layout->insertStretch(0);
    }
}

// Gives the text form used in style sheets: QColor(47, 195, 123) becomes "#2fc37b", and with alpha
// 128 "#802fc37b". An invalid colour becomes black.
QString connectNetPortPublic::fromColorToStr(const QColor &colour)
{
    if (!colour.isValid())
        return QStringLiteral("#000000");
    return colour.alpha() == 255 ? colour.name(QColor::HexRgb) : colour.name(QColor::HexArgb);
}

void connectNetPortPublic::setNetPortNumTemp(const QString &topText, const QColor &topColour,
                                             const QString &bottomText, const QColor &bottomColour)
{
    QLabel *label = m_numberOnTop ? m_topNumberLabel : m_bottomNumberLabel;
    label->setText(m_numberOnTop ? topText : bottomText);
    label->setStyleSheet(QStringLiteral("background:transparent;color:%1")
                             .arg(fromColorToStr(m_numberOnTop ? topColour : bottomColour)));
}

void connectNetPortPublic::setNetPortStringTemp(const QString &topPicture, const QString &bottomPicture)
{
    m_portImageLabel->setStyleSheet(
        QStringLiteral("border-image:url(%1)").arg(m_numberOnTop ? topPicture : bottomPicture));
}

void connectNetPortPublic::slot_NetPortmouseclicked()
{
    emit signal_NetPortmouseclicked();
}

void connectNetPortPublic::slot_NetPortmouseenter()
{
    // The marker faces the partner port of a pair.
    if (m_markerOnHover) {
        m_lowerMarkerLabel->setVisible(m_numberOnTop);
        m_upperMarkerLabel->setVisible(!m_numberOnTop);
    }
    emit signal_NetPortmouseenter();
}

// Hides both markers whatever the hover flag says, so a marker shown before the flag was cleared
// does not stay behind.
void connectNetPortPublic::slot_NetPortmouseleave()
{
    m_upperMarkerLabel->hide();
    m_lowerMarkerLabel->hide();
    emit signal_NetPortmouseleave();
}

netportitems::netportitems(QWidget *parent)
    : QWidget(parent)
{
    m_upperPort = new connectNetPortPublic(this);
    m_upperPort->setlabelGrouptype(true);
    m_upperPort->setGeometry(QRect(QPoint(0, 0), m_upperPortSize));

    m_linkLineLabel = new QLabel(this);
    m_linkLineLabel->setStyleSheet(QStringLiteral("border-image:url(:/resource/image/deviceview/linkline.png)"));
    // With these sizes the line covers y 40 to 54: it starts over the last rows of the upper port
    // (0 to 43) and ends where the lower port begins.
    m_linkLineLabel->setGeometry(QRect(m_linePos, m_lineSize));
    m_hoverLineLabel = new QLabel(this);
    m_hoverLineLabel->setGeometry(QRect(m_linePos, m_lineSize));

    m_lowerPort = new connectNetPortPublic(this);
    m_lowerPort->setlabelGrouptype(false);
    m_lowerPort->move(0, 54);
    m_lowerPort->setFixedSize(m_lowerPortSize);

    connect(m_upperPort, &connectNetPortPublic::signal_NetPortmouseclicked, this, &netportitems::slot_clickedforlineon);
    m_linkLineLabel->show();
    m_hoverLineLabel->hide();
    // The pair starts linked, so hover markers are off until the line is removed.
    m_upperPort->settriangleInvisible(false);
    m_lowerPort->settriangleInvisible(false);
}

void netportitems::setNetPortNum(const QString &upperText, const QColor &upperColour, const QString &lowerText,
                                 const QColor &lowerColour)
{
    // Text that is not a number is stored as 0, while -1 means that no numbers were given yet.
    m_upNetportNum = upperText.toInt();
    m_downNetportNum = lowerText.toInt();
    m_upperPort->setNetPortNumTemp(upperText, upperColour, lowerText, lowerColour);
    m_lowerPort->setNetPortNumTemp(upperText, upperColour, lowerText, lowerColour);
}

void netportitems::setNetPortString(const QString &upperPicture, const QString &lowerPicture)
{
    m_upperPort->setNetPortStringTemp(upperPicture, lowerPicture);
    m_lowerPort->setNetPortStringTemp(upperPicture, lowerPicture);
}

// The shared part of both ways to remove the line. Repeating it changes nothing, and it switches
// the hover markers on for both ports.
void netportitems::removeLine()
{
    m_lineRemoved = true;
    m_isLinkLine = false;
    m_linkLineLabel->hide();
    m_hoverLineLabel->hide();
    m_upperPort->settriangleInvisible(true);
    m_lowerPort->settriangleInvisible(true);
}

void netportitems::deletelinefromout()
{
    removeLine();
}

void netportitems::slot_clickedline()
{
    removeLine();
    // Sent after the state has changed, so a receiver already reads isLinkLine() as false.
    // deletelinefromout() makes the same change silently.
    emit signal_deleteLine();
}

void netportitems::slot_clickedforlineon()
{
    if (!m_isWithScreen)
        return;
    // Only a line that was really gone is reported as linked again; a click on a linked pair sends
    // nothing. Directly connected receivers run before the line is shown, but isLinkLine() is
    // already true for them.
    if (m_lineRemoved) {
        m_isLinkLine = true;
        emit signal_linkLine();
    }
    m_lineRemoved = false;
    m_linkLineLabel->show();
    m_upperPort->settriangleInvisible(false);
    m_lowerPort->settriangleInvisible(false);
}

void netportitems::slot_enterline()
{
    // Without this check, hovering would bring a removed line back on screen.
    if (m_lineRemoved)
        return;
    m_linkLineLabel->hide();
    m_hoverLineLabel->show();
}

void netportitems::slot_leaveline()
{
    if (m_lineRemoved)
        return;
    m_linkLineLabel->show();
    m_hoverLineLabel->hide();
}

void netportitems::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    emit signal_itemsmouseenter();
}

void netportitems::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit signal_itemsmouseleave();
}
