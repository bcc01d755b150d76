/*
 * Draws a cabinet button and turns mouse actions on it into signals and drags. Style sheets built
 * from the stored colours give the background of each state, and paintEvent lays the proportional
 * preview, the count and the size label over it. A left press notes the position, a move of at
 * least the button's width from there may start a drag, and a release sends the cabinet's values
 * out. The whole caption is kept apart from the shown one, so that it can be cut afresh whenever
 * the font, style or width changes.
 */
#include "cabinetbutton.h"
#include "controlsutil.h"
#include "uifont.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>

namespace {

const char kImages[] = ":/Resource/Images/globalResource/";

QString image(const char *rel)
{
    return QLatin1String(kImages) + QLatin1String(rel);
}

QString col(const QColor &c)
{
    return Controls::fromColorToStr(c);
}

} // namespace

// The kind is stored before the body runs, since it decides which sheet is built. A PlainButton
// gets none and keeps the look of its style or of its parent's sheet.
CabinetButton::CabinetButton(QWidget *parent, ButtonType type)
    : QToolButton(parent)
    , m_type(type)
{
    setAutoFillBackground(false);
    if (isCabinetKind())
        rebuildCabinetSheet();
    else if (m_type == AddCabinet)
        rebuildAddSheet();
}

void CabinetButton::setText(const QString &text)
{
    // Kept whole, because the base class receives a text that may be cut and could not be
    // lengthened again.
    m_fullText = text;
    QToolButton::setText(Controls::elideWithTip(this, text, textRoom()));
}

int CabinetButton::textRoom() const
{
    // The other kinds let the caption use the full width; just the plain kind has margins to take
    // off.
    if (m_type != PlainButton)
        return width();
    // A plain button draws its text inside the style's margins.
    ensurePolished();
    // Asked about a content of 0 x 0, the style answers with what it adds around the text. At a
    // width of 80 with 6 added, 74 pixels remain.
    QStyleOptionToolButton option;
    initStyleOption(&option);
    return width() - style()->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(0, 0), this).width();
}

int CabinetButton::widthForText(const QString &text, int minimum) const
{
    // The room textRoom() leaves at the present width, grown to the text.
    const int margins = width() - textRoom();
    // With 80 pixels of width and 74 of room the margins are 6, so a text of 100 pixels asks for
    // 106. For kinds other than PlainButton the margins come out as 0.
    return qMax(minimum, fontMetrics().horizontalAdvance(text) + margins);
}

// The normal look alone, without hover or pressed blocks. mouseMoveEvent applies it after a drag
// so that the button does not keep looking hovered or pressed.
QString CabinetButton::cabinetNormalStyleSheet() const
{
    return QStringLiteral("QToolButton{background:%1;color:%2;font-family:%3;border:%4px;}")
        .arg(col(m_normalBg), col(m_normalFont), UiFont::cssFamilies())
        .arg(m_normalBorderWidth);
}

// The order of the blocks counts: where two rules weigh the same, Qt lets the later one win.
// Pressed therefore follows Hover, as a pressed button is under the mouse as well. The disabled
// block takes over the normal font colour and border width and has just its background to itself.
QString CabinetButton::cabinetStyleSheet() const
{
    const QString font = UiFont::cssFamilies();
    return QStringLiteral("QToolButton{background:") + col(m_normalBg) + QStringLiteral(";color:") + col(m_normalFont)
           + QStringLiteral(";font-family:") + font + QStringLiteral(";border:") + QString::number(m_normalBorderWidth)
           + QStringLiteral("px;}QToolButton:Hover{background:") + col(m_hoverBg) + QStringLiteral(";color:")
           + col(m_hoverFont) + QStringLiteral("; border:") + QString::number(m_hoverBorderWidth)
           + QStringLiteral("px solid ") + col(m_hoverBorder)
           + QStringLiteral(";}QToolButton:Pressed{background:") + col(m_pressedBg) + QStringLiteral(";color:")
           + col(m_pressedFont) + QStringLiteral("; border:") + QString::number(m_pressedBorderWidth)
           + QStringLiteral("px solid ") + col(m_pressedBorder)
           + QStringLiteral(";}QToolButton:disabled{background:") + col(m_disabledBg) + QStringLiteral(";color:")
           + col(m_normalFont) + QStringLiteral(";font-family:") + font + QStringLiteral(";border:")
           + QString::number(m_normalBorderWidth)
           + QStringLiteral("px;}QToolTip{background-color:rgb(54,56,63);color:rgb(226,226,226);font-family: " UI_FONT_CSS_FAMILIES ";"
                            "border:1px solid rgb(30,30,34);}");
}

// The three enabled states show the same picture over different backgrounds; the disabled state
// alone changes the picture.
QString CabinetButton::addStyleSheet() const
{
    const QString normal = image("addBtn/box-add_normalDouble.png");
    return QStringLiteral("QToolButton{background:") + col(m_addNormal) + QStringLiteral(";border-image: url(") + normal
           + QStringLiteral(");font-family: " UI_FONT_CSS_FAMILIES ";}QToolButton:hover{background:") + col(m_addHover)
           + QStringLiteral(";border-image: url(") + normal + QStringLiteral(");}QToolButton:pressed{background:")
           + col(m_addPressed) + QStringLiteral(";border-image: url(") + normal
           + QStringLiteral(");}QToolButton:disabled{background:") + col(m_addDisabled)
           + QStringLiteral(";border-image: url(") + image("addBtn/box-add_disableDouble.png") + QStringLiteral(");}");
}

void CabinetButton::rebuildCabinetSheet()
{
    // The cabinet setters may be called on any kind. On an add or plain button they store the
    // value and leave the sheet as it is.
    if (isCabinetKind())
        setStyleSheet(cabinetStyleSheet());
}

void CabinetButton::rebuildAddSheet()
{
    // Replaces the sheet whatever the kind, so the add setters belong to an AddCabinet button.
    setStyleSheet(addStyleSheet());
}

// Each generated setter applies the new sheet at once, so a run of calls polishes the button once
// per call.
#define CABINET_LOOK_SETTER(name, member)                                                                         \
    void CabinetButton::name(const QColor &c)                                                                      \
    {                                                                                                               \
        member = c;                                                                                                 \
        rebuildCabinetSheet();                                                                                      \
    }
CABINET_LOOK_SETTER(setCabinetNormalBgColor, m_normalBg)
CABINET_LOOK_SETTER(setCabinetHoverBgColor, m_hoverBg)
CABINET_LOOK_SETTER(setCabinetPressedBgColor, m_pressedBg)
CABINET_LOOK_SETTER(setCabinetNormalFontColor, m_normalFont)
CABINET_LOOK_SETTER(setCabinetHoverFontColor, m_hoverFont)
CABINET_LOOK_SETTER(setCabinetPressedFontColor, m_pressedFont)
CABINET_LOOK_SETTER(setCabinetHoverBorderColor, m_hoverBorder)
CABINET_LOOK_SETTER(setCabinetPressedBorderColor, m_pressedBorder)
#undef CABINET_LOOK_SETTER

void CabinetButton::setCanbinetNormalBorder(int px)
{
    m_normalBorderWidth = px;
    rebuildCabinetSheet();
}

void CabinetButton::setCanbinetHoverBorder(int px)
{
    m_hoverBorderWidth = px;
    rebuildCabinetSheet();
}

void CabinetButton::setCanbinetPressedBorder(int px)
{
    m_pressedBorderWidth = px;
    rebuildCabinetSheet();
}

void CabinetButton::setCabinetAddNormalBgColor(const QColor &c)
{
    m_addNormal = c;
    rebuildAddSheet();
}

void CabinetButton::setCabinetAddHoverBgColor(const QColor &c)
{
    m_addHover = c;
    rebuildAddSheet();
}

void CabinetButton::setCabinetAddPressedBgColor(const QColor &c)
{
    m_addPressed = c;
    rebuildAddSheet();
}

void CabinetButton::setCabinetAddDisabledBgColor(const QColor &c)
{
    m_addDisabled = c;
    rebuildAddSheet();
}

void CabinetButton::setCabinetSize(int width, int height)
{
    // The tip uses the name held at this moment, so setCabinetName has to come first. Name A with
    // 128 and 256 gives A_128x256. Other kinds keep whatever tip they have.
    if (m_type == CabinetTypeButton)
        setToolTip(m_cabinetName + QStringLiteral("_") + QString::number(width) + QStringLiteral("x")
                   + QString::number(height));
    setCabinetWidth(width);
    setCabinetHeight(height);
}

void CabinetButton::setCabinetWidth(int width)
{
    // Held within 1 to 65536. Zero stays reserved for a width not given yet, which previewRect
    // reads as no preview.
    m_cabinetWidth = qBound(1, width, 65536);
    update();
}

void CabinetButton::setCabinetHeight(int height)
{
    // The same range as the width; it also keeps the ratio in previewRect from dividing by zero.
    m_cabinetHeight = qBound(1, height, 65536);
    update();
}

void CabinetButton::setCabinetCount(int count)
{
    // A negative count is ignored, yet the enabled state is still refreshed from the count held:
    // -1 after 3 leaves 3 and an enabled button, 0 disables it.
    if (count >= 0)
        m_count = count;
    setEnabled(m_count > 0);
}

void CabinetButton::setCabnetInfo(const StructCabinet &info)
{
    // The record is stored as given, even when its count is negative and the drawn count stays as
    // it was. Unlike setCabinetCount, this does not touch the enabled state.
    m_info = info;
    if (info.count >= 0)
        m_count = info.count;
}

QRect CabinetButton::previewRect() const
{
    // The size is unset (0 x 0) until the caller gives one: no ratio, no preview.
    if (m_cabinetWidth <= 0 || m_cabinetHeight <= 0)
        return QRect();
    const int band = bandHeight();
    // Integer division makes the scale move in steps: widths up to 511 give q = 0 and a factor of
    // 0.7, a width of 512 gives q = 1 and a factor of 1.0. Below 64 the negative numerator also
    // truncates to 0.
    const int q = (qMax(m_cabinetWidth, band) - 64) / 448;
    const double f = 0.7 + 0.3 * q;
    // The longer side of the preview; the ratio then shortens the other one. A 128 x 256 cabinet
    // in a 69 x 89 button with a band of 20 has l = 0.7 * 69 = 48.3 and r = 0.5, so it is drawn 24
    // wide and 48 high at (22, 10).
    const double l = f * qMin(width(), height() - band);
    const double r = double(m_cabinetWidth) / double(m_cabinetHeight);
    const double pw = r < 1.0 ? r * l : l;
    const double ph = r < 1.0 ? l : l / r;
    const int left = int((width() - pw) * 0.5);
    const int top = int((height() - band - ph) * 0.5);
    return QRect(left, top, int(pw), int(ph));
}

void CabinetButton::changeEvent(QEvent *event)
{
    // The base class goes first, so that the new font or style is in force when the room is
    // measured.
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        recut();
}

void CabinetButton::resizeEvent(QResizeEvent *event)
{
    QToolButton::resizeEvent(event);
    recut();
}

void CabinetButton::recut()
{
    // Only a text that is or was cut is touched; a tool tip set by others stays.
    const int room = textRoom();
    // The first test catches a caption that is cut now and may fit again, the second a whole one
    // that has become too long. When neither holds, nothing is set.
    if (QToolButton::text() != m_fullText || Controls::textExceeds(font(), m_fullText, room))
        QToolButton::setText(Controls::elideWithTip(this, m_fullText, room));
}

void CabinetButton::paintEvent(QPaintEvent *event)
{
    // The button itself is painted first; the preview and labels would otherwise vanish under its
    // background.
    QToolButton::paintEvent(event);
    if (!isCabinetKind())
        return;
    const QRect preview = previewRect();
    if (preview.isNull())
        return;

    QPainter painter(this);
    painter.setBrush(QColor(218, 218, 218));
    painter.setPen(QColor(112, 112, 112));
    const int band = bandHeight();
    if (m_type == CabinetTypeButton) {
        // The small font suits the 12 pixel band of this kind, and the count is drawn with it too.
        QFont f;
        f.setPixelSize(9);
        painter.setFont(f);
    }
    painter.drawRect(preview);
    if (m_drawCount)
        painter.drawText(preview, Qt::AlignCenter, QString::number(m_count));

    painter.setPen(QColor(153, 153, 153));
    const QString sizeText = QString::number(m_cabinetWidth) + QStringLiteral("x") + QString::number(m_cabinetHeight);
    if (m_type == CabinetTypeButton) {
        painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignBottom, sizeText);
    } else {
        // A font wider than the one the sheet names would cut "1920x1080" in
        // a 69 px button: shrink it until the size text fits.
        QFont f = font();
        // pixelSize() is -1 for a font set in points, so the first step starts from the size
        // QFontInfo reports. Each pass takes off one pixel, and 6 ends the loop even if the text
        // is still too wide.
        while (QFontMetrics(f).horizontalAdvance(sizeText) > width() && f.pixelSize() != 6) {
            const int px = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
            f.setPixelSize(qMax(6, px - 1));
        }
        painter.setFont(f);
        const QFontMetrics fm(f);
        const int tw = fm.horizontalAdvance(sizeText);
        const int th = fm.height();
        // With flags of 0 the text starts at the top left of the rectangle, so the centring is
        // worked into its corner. In a button 89 high with a band of 20 and a text height of 14, y
        // is 3 + 69 = 72.
        painter.drawText(QRect((width() - tw) / 2, (band - th) / 2 + height() - band, tw, band), 0, sizeText);
    }
}

void CabinetButton::mousePressEvent(QMouseEvent *event)
{
    QToolButton::mousePressEvent(event);
    if (!(event->buttons() & Qt::LeftButton))
        return;
    m_pressed = true;
    if (isCabinetKind()) {
        m_pressPos = event->pos();
        // A button that shows a count announces its record at the press, before it is known
        // whether a release or a drag follows.
        if (m_drawCount)
            emit signal_notifyChangedPortInfo(m_info);
    }
}

void CabinetButton::mouseReleaseEvent(QMouseEvent *event)
{
    QToolButton::mouseReleaseEvent(event);
    // A release without a left press noted before it sends nothing.
    if (!isCabinetKind() || !m_pressed)
        return;
    if (m_drawCount) {
        // The single setters change the members and not the record, so the current values are
        // copied in before it goes out.
        m_info.weight = m_weight;
        m_info.power = m_power;
        m_info.voltage = m_voltage;
        m_info.uiSize = m_uiSize;
        m_info.uiHsize = m_uiHsize;
        m_info.pointSpace = m_pointSpace;
        emit signal_notifyAddBeenTakenCabinetModel(m_info);
    } else {
        // A button without a count passes its values one by one, including the names and the path
        // of the configuration file.
        emit notifyAddCabineModel(QSize(m_cabinetWidth, m_cabinetHeight), m_makerName, m_cabinetName, m_uiSize,
                                  m_uiHsize, m_weight, m_power, m_voltage, m_pointSpace, m_configFilePath);
    }
    setCursor(QCursor(QPixmap(image("toolbutton/mouseAdd.png"))));
    m_pressed = false;
}

Qt::DropAction CabinetButton::execDrag(QDrag *drag)
{
    // Does not return until the drop or the cancel, so the lines after a call run when the drag is
    // over.
    return drag->exec(Qt::MoveAction);
}

void CabinetButton::mouseMoveEvent(QMouseEvent *event)
{
    QToolButton::mouseMoveEvent(event);
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint d = event->pos() - m_pressPos;
    // Horizontal and vertical distance are added: on a button 69 wide, 40 across and 30 down make
    // 70 and count as a drag.
    const bool farEnough = qAbs(d.x()) + qAbs(d.y()) >= width();

    // Plug-in mode comes before the test of the kind and returns in each case, so such a button
    // does not start a cabinet drag.
    if (m_tovel) {
        if (!farEnough) {
            m_tovelDrag = false;
            return;
        }
        setCursor(Qt::ArrowCursor);
        auto *mime = new QMimeData;
        mime->setText(m_tovelText);
        QPixmap picture(m_hasData ? image("tovel/clear.png") : image("tovel/save.png"));
        {
            // The inner block ends this painter before the drag takes its copy of the picture.
            QPainter p(&picture);
            p.setPen(QPen(Qt::white, 1));
            p.drawText(QRect(15, 5, 20, 20), Qt::AlignCenter, m_tovelText);
        }
        auto *drag = new QDrag(this);
        // The drag owns the mime data from here on, so it is not deleted separately.
        drag->setMimeData(mime);
        drag->setPixmap(picture);
        drag->setHotSpot(QPoint(15, 15));
        execDrag(drag);
        drag->deleteLater();
        return;
    }

    // A cabinet drag needs a RowCabinet button that shows its count; other buttons answer a long
    // move with nothing.
    if (m_type != RowCabinet || !farEnough || !m_drawCount)
        return;
    setCursor(Qt::ArrowCursor);
    auto *drag = new QDrag(this);
    drag->setMimeData(m_info.toMimeData());
    drag->setPixmap(QPixmap(image("toolbutton/cabinetchanged.png")));
    drag->setHotSpot(QPoint(15, 15));
    execDrag(drag);
    drag->deleteLater();
    // The hover and pressed blocks come back with the next enter event.
    setStyleSheet(cabinetNormalStyleSheet());
}

void CabinetButton::enterEvent(QEvent *event)
{
    QToolButton::enterEvent(event);
    // Needed after a drag, which leaves the button with the normal block alone.
    rebuildCabinetSheet();
    if (m_customCursor)
        setCursor(QCursor(QPixmap(image("toolbutton/cursor.png"))));
}

void CabinetButton::leaveEvent(QEvent *event)
{
    // The arrow is put back just for a button that changes the cursor on entry; others keep the
    // cursor they were given.
    QToolButton::leaveEvent(event);
    if (m_customCursor)
        setCursor(Qt::ArrowCursor);
}
