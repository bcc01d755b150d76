/*
 * Lays out and draws one photo with a name and a description beneath it, and loads photos through
 * a shared cache. All positions derive from the item's rectangle and the photo's aspect ratio, so
 * a new width or a new photo moves the text too. LoadPicuture() swaps photo and texts together,
 * and painting is skipped while there is no usable photo.
 */
#include "pixitem.h"

#include "Loger/loger.h"
#include "uifont.h"

#include <QFile>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QPainter>
#include <QHash>
#include <safepicture.h>

namespace Tovel {

PixItem::PixItem(QSize size) : m_rect(0, 0, size.width(), size.height()), m_size(size) {}

QRectF PixItem::boundingRect() const
{
    return QRectF(0, 0, m_rect.width(), m_rect.height());
}

QFont PixItem::nameFont()
{
    QFont font = UiFont::font(12, 57, false);
    return font;
}

// The photo takes 90% of the width, starts at y = 50 and is at most 400 high. For an item 1000
// wide and a photo of 1800 by 600 this gives x 50, width 900 and height 300. The null test also
// keeps the ratio from dividing by zero.
QRect PixItem::pictureRect() const
{
    if (m_pixmap.isNull() || m_pixmap.width() == 0)
        return QRect();
    const int W = m_rect.width();
    const int pw = int(W * 0.9);
    const int ph = qMin(400, int(double(m_pixmap.height()) / double(m_pixmap.width()) * pw));
    return QRect(W / 2 - pw / 2, 50, pw, ph);
}

QRect PixItem::nameRect() const
{
    const QRect pic = pictureRect();
    const int fh = QFontMetrics(nameFont()).height();
    // 99 is the photo's top offset of 50 plus a gap of 49: a photo 300 high ends at 350 and the
    // name starts at 399. The description's 123 leaves 24 below the name line.
    return QRect(pic.x(), pic.height() + 99, pic.width(), fh);
}

QRect PixItem::descriptionRect() const
{
    const QRect pic = pictureRect();
    const int fh = QFontMetrics(nameFont()).height();
    return QRect(pic.x(), pic.height() + fh + 123, pic.width(), m_rect.height() - pic.height() - fh - 94);
}

void PixItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!m_bLoaded || m_pixmap.isNull())
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(QColor(210, 210, 210, 255), 1, Qt::SolidLine));
    painter->drawPixmap(pictureRect(), m_pixmap);
    // Save and restore confine the name's font to the name; the description uses the painter's own
    // font.
    painter->save();
    painter->setFont(nameFont());
    painter->drawText(nameRect(), Qt::TextWordWrap, m_strName);
    painter->restore();
    painter->drawText(descriptionRect(), Qt::TextWordWrap, m_strDesc);
}

// Only the width of the argument counts; the height comes from the scene, so the item must already
// be in one. prepareGeometryChange() has to come before m_rect changes, because boundingRect()
// depends on it.
void PixItem::setItemRect(QRect rect)
{
    const int w = rect.width();
    const QRectF S = scene() ? scene()->sceneRect() : QRectF();
    prepareGeometryChange();
    setPos((S.width() - w) * 0.5, 0);
    m_size = QSize(w, int(S.height()));
    m_rect = QRect(QPoint(0, 0), m_size);
    update();
}

void PixItem::setPPixMap(const QString &path)
{
    // Cleared first, so an empty path or an unreadable file leaves no photo.
    m_pixmap = QPixmap();
    if (path.isEmpty())
        return;
    // Decoded once per photo: every re-announcement of a device reloads. The
    // photos are a small fixed set, the cache is bounded all the same.
    static QHash<QString, QPixmap> decoded;
    auto hit = decoded.constFind(path);
    if (hit != decoded.constEnd()) {
        m_pixmap = hit.value();
        return;
    }
    const QPixmap pixmap = SafeFile::readPixmap(path);
    if (pixmap.isNull())
        return;
    // At 32 entries the whole cache is dropped before the insert. Failed reads are not stored and
    // are tried again next time.
    if (decoded.size() >= 32)
        decoded.clear();
    decoded.insert(path, pixmap);
    m_pixmap = pixmap;
}

// Returns true only when a photo was decoded and the texts were replaced with it. The early checks
// return before anything is touched, so the item keeps what it had; a failed decode leaves it
// without a photo and marked as not loaded.
bool PixItem::LoadPicuture(const stgFilePip &row)
{
    if (row.photos.isEmpty() || m_iIndex >= row.photos.size())
        return false;
    const QString path = row.photos.at(m_iIndex);
    if (!QFile::exists(path))
        return false;
    if (row.name.isEmpty())
        return false;
    setPPixMap(path);
    if (!m_pixmap.isNull()) {
        m_strName = row.name;
        m_strDesc = row.description;
        m_bLoaded = true;
        update();
        return true;
    }
    Loger::GetLoger().WriteLog(LOG_LEVEL_3, "libs/tovel/Widgets/MainBrowseWidget/BrowseViewWidget/pixitem",
                                "LoadPicuture", __LINE__, "加载概览图片失败!-%s", path.toUtf8().constData());
    m_bLoaded = false;
    return false;
}

void PixItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    event->accept();
}

} // namespace Tovel
