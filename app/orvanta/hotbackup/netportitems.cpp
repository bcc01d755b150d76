/*
 * Builds the widget for one output port and its backup place, with a link picture between them
 * that turns into a delete mark under the mouse. Two flags drive it: m_lineDeleted decides whether
 * the mouse may switch the pictures, m_linked tells callers whether the link stands. Clicking the
 * delete mark removes the line and reports it through signal_deleteLine; clicking either port
 * draws it again and reports signal_linkLine. Mouse events reach the slots through the widget's
 * own enter and leave signals, connected in the constructor.
 */
#include "netportitems.h"

#include "connectnetportpublic.h"
#include "elidingcontrols.h"

#include <QVBoxLayout>

namespace HotBackupPorts {

netportitems::netportitems(bool coaxial, QWidget *parent) : QWidget(parent), m_coaxial(coaxial)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_up = new connectNetPortPublic(coaxial, this);
    m_up->setlabelGrouptype(true);
    m_up->setGeometry(0, 0, 32, 44);
    m_link = new LabelEx(this);
    m_link->setStyleSheet(QStringLiteral("border-image:url(:/Resource/Image/graphicsBackup/linkline.png);"));
    m_link->setGeometry(6, 40, 7, 15);
    m_deleteLink = new LabelEx(this);
    m_deleteLink->setStyleSheet(QStringLiteral("border-image:url(:/Resource/Image/graphicsBackup/deletelinkline.png);"));
    m_deleteLink->setGeometry(6, 40, 7, 15);
    m_down = new connectNetPortPublic(coaxial, this);
    m_down->setlabelGrouptype(false);
    m_down->move(0, 54);
    m_down->setFixedSize(32, 44);
    layout->addWidget(m_up, 0, Qt::AlignHCenter);
    layout->addWidget(m_link, 0, Qt::AlignHCenter);
    layout->addWidget(m_deleteLink, 0, Qt::AlignHCenter);
    layout->addWidget(m_down, 0, Qt::AlignHCenter);

    // Both ports act alike: a click on either can restore the line, and a type reported by either
    // ends up in the one m_portType.
    for (connectNetPortPublic *port : {m_up, m_down}) {
        connect(port, &connectNetPortPublic::signal_NetPortmouseclicked, this, &netportitems::slot_clickedforlineon);
        connect(port, &connectNetPortPublic::signal_SetNetportItemType, this, &netportitems::slot_setCurrentPortType);
    }
    connect(m_deleteLink, &LabelEx::signal_mouseclicked, this, &netportitems::slot_clickedline);
    connect(this, &netportitems::signal_itemsmouseenter, this, &netportitems::slot_enterline);
    connect(this, &netportitems::signal_itemsmouseleave, this, &netportitems::slot_leaveline);
    // The widget starts as linked, with the plain line shown and the delete mark hidden, in step
    // with the initial values of m_linked and m_lineDeleted.
    m_link->setVisible(true);
    m_deleteLink->setVisible(false);
    m_up->settriangleInvisible(false);
    m_down->settriangleInvisible(false);
}

// Both port widgets receive the upper text, colour and ID; the lower text is kept only as
// m_downNumber. Text that is no number is stored as 0.
void netportitems::setNetPortNum(const QString &upperText, const QColor &upperColour, const QString &lowerText,
                                 const QColor &lowerColour)
{
    m_upNumber = upperText.toInt();
    m_downNumber = lowerText.toInt();
    m_up->setNetPortNumTemp(upperText, upperColour, QString(), lowerColour);
    m_down->setNetPortNumTemp(upperText, upperColour, QString(), lowerColour);
    m_up->setCurrentPortID(m_upNumber);
    m_down->setCurrentPortID(m_upNumber);
}

void netportitems::setNetPortColor(const QColor &upperColour, const QColor &lowerColour)
{
    m_up->setNetPortColorTemp(upperColour, lowerColour);
    m_down->setNetPortColorTemp(upperColour, lowerColour);
}

void netportitems::setNetPortString(const QString &upperImage, const QString &lowerImage)
{
    m_up->setNetPortStringTemp(upperImage, lowerImage);
    m_down->setNetPortStringTemp(upperImage, lowerImage);
}

void netportitems::setPortDevInfo(const QString &comName, const signed char &deviceIndex, const QString &deviceName)
{
    m_up->setPortDevInfo(comName, deviceIndex, deviceName);
    m_down->setPortDevInfo(comName, deviceIndex, deviceName);
}

void netportitems::setIsStopBackup(bool stop)
{
    m_up->setIsStopBackup(stop);
    m_down->setIsStopBackup(stop);
}

// isHidden looks only at the label's own state, so the answer also holds while the card around it
// is not on screen; isVisible would be false then.
bool netportitems::isLineShown() const
{
    return !m_link->isHidden() || !m_deleteLink->isHidden();
}

// Removes the line without emitting anything, so code outside can call it without causing a
// signal_deleteLine of its own. It leaves m_portType alone; only the click on the delete mark
// resets that.
void netportitems::deletelinefromout()
{
    m_linked = false;
    m_lineDeleted = true;
    m_link->hide();
    m_deleteLink->hide();
    // With its line gone, the upper port may be dragged.
    m_up->setIsCanDrag(true);
    const QColor grey(153, 153, 153);
    m_up->setNetPortColorTemp(grey, grey);
    m_down->setNetPortColorTemp(grey, grey);
}

void netportitems::slot_enterline()
{
    // Without this check, moving the mouse over the widget would bring back the picture of a
    // deleted line.
    if (m_lineDeleted)
        return;
    m_link->hide();
    m_deleteLink->show();
}

void netportitems::slot_leaveline()
{
    if (m_lineDeleted)
        return;
    m_deleteLink->hide();
    m_link->show();
}

void netportitems::slot_clickedline()
{
    deletelinefromout();
    m_portType = 0;
    // Emitted last, so that receivers already see the widget unlinked. The port IDs count from 1
    // and the signal carries a 0-based port: ID 3 is sent as 2.
    emit signal_deleteLine(m_down->getDeletePortNum(), m_up->getCurrentPortID() - 1);
}

// A port without a screen ignores the click.
void netportitems::slot_clickedforlineon()
{
    if (!m_withScreen)
        return;
    // Only a line that was deleted counts as a new link; a click on a linked port refreshes the
    // pictures and emits nothing.
    if (m_lineDeleted) {
        m_linked = true;
        emit signal_linkLine();
    }
    m_lineDeleted = false;
    m_link->show();
    m_deleteLink->hide();
    m_up->settriangleInvisible(false);
    m_down->settriangleInvisible(false);
}

void netportitems::enterEvent(QEvent *event)
{
    emit signal_itemsmouseenter();
    // The base handler still runs, after the pictures have been switched.
    QWidget::enterEvent(event);
}

void netportitems::leaveEvent(QEvent *event)
{
    emit signal_itemsmouseleave();
    QWidget::leaveEvent(event);
}

} // namespace HotBackupPorts
