/*
 * Paints a slider from a generated style sheet and decides which input reaches QSlider. The colour
 * and size fields feed sliderStyleText(), and setSliderStyle() applies the result, so a changed
 * field shows only after that call; the setters make it themselves. Wheel events are stopped in an
 * event filter the slider installs on itself, while mouse releases and key presses are announced
 * by signals before the base class acts on them.
 */
#include "seam/window/seamslider.h"

#include "seam/data/seamlog.h"

#include <QEvent>
#include <QKeyEvent>
#include <QVariant>

SeamSlider::SeamSlider(QWidget *parent, Qt::Orientation orientation)
    : QSlider(orientation, parent), m_orientation(orientation)
{
    // Runs after m_orientation is set, because the first style sheet is built from it.
    initSliderStyle();
    // An object may filter its own events: eventFilter() then sees a wheel event before QSlider
    // handles it.
    installEventFilter(this);
}

void SeamSlider::initSliderStyle()
{
    m_addPageColor = QColor(31, 31, 31);
    m_subPageColor = QColor(125, 133, 145);
    m_handleColor = QColor(125, 133, 145);
    m_handleHoverColor = QColor(191, 191, 191);
    m_grooveWidth = 4;
    m_grooveHeight = 4;
    m_handleWidth = 14;
    m_handleHeight = 14;
    m_wheelEffective = false;
    // Called once after all the fields are filled, so the sheet is built from a complete set.
    setSliderStyle();
}

// Generates one setter per field. Each rebuilds the whole sheet, as a style sheet cannot be
// changed in part; setting several fields in a row costs one rebuild for each.
#define SEAM_SLIDER_SETTER(name, member, type)                                                                 \
    void SeamSlider::name(type value)                                                                            \
    {                                                                                                            \
        member = value;                                                                                          \
        setSliderStyle();                                                                                        \
    }
SEAM_SLIDER_SETTER(setHandleHeight, m_handleHeight, int)
SEAM_SLIDER_SETTER(setHandleWidth, m_handleWidth, int)
SEAM_SLIDER_SETTER(setGrooveHeight, m_grooveHeight, int)
SEAM_SLIDER_SETTER(setGrooveWidth, m_grooveWidth, int)
SEAM_SLIDER_SETTER(setHandleColor, m_handleColor, const QColor &)
SEAM_SLIDER_SETTER(setHandleHoverColor, m_handleHoverColor, const QColor &)
SEAM_SLIDER_SETTER(setSubPageColor, m_subPageColor, const QColor &)
SEAM_SLIDER_SETTER(setAddPageColor, m_addPageColor, const QColor &)
#undef SEAM_SLIDER_SETTER

QString SeamSlider::fromColorToStr(const QColor &colour)
{
    // QVariant writes an opaque colour as "#rrggbb", which the style sheet reads directly:
    // QColor(31, 31, 31) becomes "#1f1f1f".
    return QVariant(colour).toString();
}

QString SeamSlider::sliderStyleText() const
{
    const QString a = fromColorToStr(m_addPageColor);
    const QString s = fromColorToStr(m_subPageColor);
    const QString h = fromColorToStr(m_handleColor);
    const QString v = fromColorToStr(m_handleHoverColor);
    const QString hw = QString::number(m_handleWidth);
    const QString hh = QString::number(m_handleHeight);
    const bool horizontal = m_orientation == Qt::Horizontal;
    const QString o = horizontal ? QStringLiteral("Horizontal") : QStringLiteral("vertical");
    const QString across = horizontal ? QStringLiteral("height") : QStringLiteral("width");
    const QString groove = QString::number(horizontal ? m_grooveHeight : m_grooveWidth);
    // The horizontal handle reaches past the groove by 5 on both sides: with the default groove of
    // 4 that gives 4 + 2 * 5 = 14, the default handle height. The margin is fixed text and does
    // not follow the setters.
    const QString margin = horizontal ? QStringLiteral("-5 -1px") : QStringLiteral("0 -1px");
    // Shared tail of the four handle rules below. It ends with the closing brace, so a rule that
    // appends it must not add its own.
    const QString handle = QStringLiteral("width:") + hw + QStringLiteral("px;height:") + hh
        + QStringLiteral("px;margin:") + margin + QStringLiteral(";border-radius:7px;}");

    QString t;
    t += QStringLiteral("QSlider::add-page:%1{background-color:").arg(o) + a + QStringLiteral(";border:1px solid ") + a;
    // Each arg() fills only the literal it is called on; the colours are joined on afterwards.
    // Here %1 is the thickness property and %2 the orientation, so the order of the two arguments
    // matters.
    t += QStringLiteral(";%1:4px;border-radius:2px;}QSlider::sub-page:%2{background-color:").arg(across, o) + s
        + QStringLiteral(";border:1px solid ") + s;
    t += QStringLiteral(";%1:4px;border-radius:2px;}QSlider::groove:%2{border:1px solid ").arg(across, o) + s
        + QStringLiteral(";%1:").arg(across) + groove;
    t += QStringLiteral("px;border-radius: 2px;}QSlider::handle:%1{border:1px;background:").arg(o) + h
        + QStringLiteral(";") + handle;
    t += QStringLiteral("QSlider::handle:%1:hover{border:1px;background:").arg(o) + v + QStringLiteral(";") + handle;
    t += QStringLiteral("QSlider::handle:%1:pressed{border:1px;background:rgb(84,98,120);").arg(o) + handle;
    t += QStringLiteral("QSlider::disabled{background-color: rgb(56,58,63);border-color: rgb(56,58,63);"
                        "border-style: solid;}QSlider::add-page:%1:disabled{background-color:rgb(31,31,31);"
                        "height:4px;border-radius: 2px;}QSlider::sub-page:%1:disabled{background-color:"
                        "rgb(76,76,76);height:4px;border-radius: 2px;}QSlider::handle:%1:disabled{border:1px;"
                        "background:rgb(63,63,63);")
             .arg(o)
        + handle;
    return t;
}

void SeamSlider::setSliderStyle()
{
    setStyleSheet(sliderStyleText());
}

bool SeamSlider::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true ends the handling here, so QSlider never steps its value. The flag is read on
    // every event, and a change to it needs no new style sheet.
    if (watched == this && event->type() == QEvent::Wheel && !m_wheelEffective)
        return true;
    return QSlider::eventFilter(watched, event);
}

void SeamSlider::mouseReleaseEvent(QMouseEvent *event)
{
    // Sent before the base class handles the release, so a directly connected slot still finds the
    // slider in its pressed state.
    emit sliderMouseRealse();
    QSlider::mouseReleaseEvent(event);
}

void SeamSlider::keyPressEvent(QKeyEvent *event)
{
    qCDebug(lcSeam) << "*********SeamSlider keyPress111";
    // Emitted for every key, ahead of the switch. The event belongs to Qt and lives only during
    // this call, so receivers must be connected directly and must not keep the pointer.
    emit signal_setViewSceneFocus(event);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        qCDebug(lcSeam) << "*********SeamSlider keyPress222";
        // Leaving without the base call keeps the arrow keys from stepping the value.
        return;
    default:
        qCDebug(lcSeam) << "*********SeamSlider keyPress333";
        QSlider::keyPressEvent(event);
    }
}
