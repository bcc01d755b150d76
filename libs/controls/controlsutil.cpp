#include "controlsutil.h"
#include "controlslog.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QIcon>
#include <QWidget>

Q_LOGGING_CATEGORY(lcControls, "orvanta.controls", QtWarningMsg)

namespace Controls {

QString fromColorToStr(const QColor &colour)
{
    return colour.name(colour.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

bool textExceeds(const QFont &font, const QString &text, int room)
{
    return QFontMetrics(font).horizontalAdvance(text) > room;
}

QString elideWithTip(QWidget *widget, const QString &text, int availWidth)
{
    const QFontMetrics fm(widget->font());
    const bool cut = availWidth < fm.horizontalAdvance(text);
    widget->setToolTip(cut ? text : QString());
    // A text that fits by its rounded advance is shown whole: eliding it
    // against its fractional width could still cut it by a pixel.
    return cut ? fm.elidedText(text, Qt::ElideRight, qMax(0, availWidth)) : text;
}

QString portButtonStyle(ItemType kind, int portNumber, PortLook look)
{
    QString base;
    if (kind == NetPortItem)
        base = QStringLiteral("btn_Port_");
    else if (kind == CoaxialItem)
        base = QStringLiteral("btn_coaxial_");
    else
        return QString();

    const QString n = QString::number(portNumber);
    const QString dir = QStringLiteral(":/Resource/Images/globalResource/drawer/") + base;
    switch (look) {
    case PortLook::Released:
        return QStringLiteral("QToolButton{border-image: url(") + dir + QStringLiteral("normal_") + n
               + QStringLiteral(".png);}QToolButton:hover{border-image: url(") + dir + QStringLiteral("hover_") + n
               + QStringLiteral(".png);}");
    case PortLook::Pressed:
        return QStringLiteral("QToolButton{border-image: url(") + dir + QStringLiteral("pressed_") + n
               + QStringLiteral(".png);}");
    case PortLook::Disabled:
        return QStringLiteral("QToolButton{border-image: url(") + dir + QStringLiteral("disabled_") + n
               + QStringLiteral(".png);}");
    }
    return QString();
}

void applyPortButtonLook(QAbstractButton *button, ItemType kind, int portNumber, PortLook requested)
{
    if (!button || (kind != NetPortItem && kind != CoaxialItem))
        return;
    const PortLook look = button->isEnabled() ? requested : PortLook::Disabled;
    button->setStyleSheet(portButtonStyle(kind, portNumber, look));
}

void setBrowsePicture(QAbstractButton *button)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/Resource/Image/dialog/btn_browse_normal.svg"), QSize(30, 30), QIcon::Normal);
    icon.addFile(QStringLiteral(":/Resource/Image/dialog/btn_browse_disable.svg"), QSize(30, 30), QIcon::Disabled);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
}

} // namespace Controls
