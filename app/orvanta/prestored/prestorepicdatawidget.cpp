#include "prestored/prestorepicdatawidget.h"

#include "prestored/prestoreimage.h"

#include "cabinetinfo.h"
#include "controlsutil.h"
#include "devicebaseinfo.h"
#include "screendataconvertor.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QScreen>

Q_LOGGING_CATEGORY(lcPrestorePaint, "orvanta.prestored.paint", QtInfoMsg)

namespace {

constexpr Qt::WindowFlags PreviewFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

int primaryAvailableWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 0;
}

} // namespace

PrestorePicDataWidget::PrestorePicDataWidget(QWidget *parent) : QWidget(parent, PreviewFlags)
{
    Controls::placeFramelessWindow(this);
    QPalette palette(QColor(0, 0, 0, 255));
    palette.setColor(QPalette::Window, QColor(0, 0, 0, 255));
    setPalette(palette);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("PrestoreDataWidgetLabel"));
    m_label->setText(labelText());
    m_label->adjustSize();
    m_label->move(5, 5);
    calcAdjustWidgetPositionAndSize();
    move(m_area.topLeft());
    resize(m_area.size());
}

PrestorePicDataWidget::~PrestorePicDataWidget() = default;

QString PrestorePicDataWidget::labelText() const
{
    return QStringLiteral("[SHIFT+F1]:") + tr("显示") + QStringLiteral("/") + tr("隐藏提示") + QStringLiteral("\n")
           + QStringLiteral("[SHIFT+H]:") + tr("显示") + QStringLiteral("/") + tr("隐藏打屏窗口");
}

void PrestorePicDataWidget::updateLanguage()
{
    m_label->setText(labelText());
    m_label->adjustSize();
}

void PrestorePicDataWidget::setImagePath(const QString &path)
{
    m_image = PrestoreImage::load(path);
    m_pixmap = m_image.isNull() ? QPixmap() : QPixmap::fromImage(m_image);
    update();
}

void PrestorePicDataWidget::setEffectSetting(enumPrestoreEffectSet setting)
{
    m_effectSetting = setting;
    update();
}

void PrestorePicDataWidget::setEffectSelect(enumPrestoreEffectSelect select)
{
    m_effectSelect = select;
    update();
}

QRect PrestorePicDataWidget::calcArea(const QList<CabinetInfo *> &cabinets,
                                      const QMap<DeviceBaseInfo *, QPoint> &devicePoints, QPoint *offset,
                                      QPoint *least)
{
    if (cabinets.isEmpty() || devicePoints.isEmpty())
        return QRect(0, 0, 128, 128);
    const DeviceBaseInfo *first = cabinets.first()->getDeviceInfo();
    if (first) {
        for (auto it = devicePoints.cbegin(); it != devicePoints.cend(); ++it) {
            if (it.key() && *it.key() == *first) {
                *offset = it.value();
                break;
            }
        }
    }
    int minX = cabinets.first()->getPositionX();
    int minY = cabinets.first()->getPositionY();
    const CabinetInfo *right = cabinets.first();
    const CabinetInfo *bottom = cabinets.first();
    for (const CabinetInfo *cabinet : cabinets) {
        minX = qMin(minX, cabinet->getPositionX());
        minY = qMin(minY, cabinet->getPositionY());
        if (cabinet->getPositionX() > right->getPositionX())
            right = cabinet;
        if (cabinet->getPositionY() > bottom->getPositionY())
            bottom = cabinet;
    }
    if (least)
        *least = QPoint(minX, minY);
    const int rightEdge = right->getPositionX() + int(right->getWidth());
    const int bottomEdge = bottom->getPositionY() + int(bottom->getHeight());
    return QRect(QPoint(minX - offset->x(), minY - offset->y()),
                 QPoint(rightEdge - offset->x() - 1, bottomEdge - offset->y() - 1));
}

void PrestorePicDataWidget::calcAdjustWidgetPositionAndSize()
{
    if (!m_screen) {
        m_area = QRect(0, 0, 128, 128);
        return;
    }
    m_cabinets = m_screen->cabinets;
    m_area = calcArea(m_cabinets, m_screen->devicePoints, &m_deviceOffset);
}

void PrestorePicDataWidget::calcCabinetPositionAndSize()
{
    if (!m_screen || m_screen->cabinets.isEmpty() || m_screen->devicePoints.isEmpty()) {
        m_area = QRect(0, 0, 128, 128);
        return;
    }
    m_cabinets = m_screen->cabinets;
    QPoint least;
    m_area = calcArea(m_cabinets, m_screen->devicePoints, &m_deviceOffset, &least);
    m_cabinetRects.clear();
    for (const CabinetInfo *cabinet : qAsConst(m_cabinets))
        m_cabinetRects.append(QRect(cabinet->getPositionX() - least.x(), cabinet->getPositionY() - least.y(),
                                    int(cabinet->getWidth()), int(cabinet->getHeight())));
}

void PrestorePicDataWidget::showPrestorePreviewWidget(bool show, bool extended)
{
    m_shown = show;
    m_extended = extended;
    if (m_effectSetting == PrestoreEffectPerCabinet)
        calcCabinetPositionAndSize();
    else if (m_effectSetting == PrestoreEffectFullScreen)
        calcAdjustWidgetPositionAndSize();
    update();
    if (show)
        this->show();
    else
        hide();
    move(extended ? QPoint(primaryAvailableWidth(), 0) : m_area.topLeft());
    resize(m_area.size());
    m_labelFits = width() >= 320 && height() >= 55;
    m_label->setVisible(m_labelFits);
}

void PrestorePicDataWidget::setIsVisibleLabelText(bool visible)
{
    if (m_labelFits) {
        m_labelWanted = visible;
        m_label->setVisible(visible);
    } else {
        m_labelWanted = false;
    }
}

void PrestorePicDataWidget::centreRects(int W, int H, int w, int h, QRectF *target, QRectF *source)
{
    if (W < w && H < h) {
        *target = QRectF(0, 0, W, H);
        *source = QRectF((w - W) / 2, (h - H) / 2, W, H);
    } else if (W < w) {
        *target = QRectF(0, (H - h) / 2, W, h);
        *source = QRectF((w - W) / 2, 0, W, h);
    } else if (H < h) {
        *target = QRectF((W - w) / 2, 0, w, H);
        *source = QRectF(0, (h - H) / 2, w, H);
    } else {
        *target = QRectF((W - w) / 2, (H - h) / 2, w, h);
        *source = QRectF(0, 0, w, h);
    }
}

void PrestorePicDataWidget::paintInto(QPainter &painter, const QRect &box)
{
    if (m_image.isNull())
        return;
    switch (m_effectSelect) {
    case PrestoreSelectTile:
        painter.drawTiledPixmap(QRectF(box), m_pixmap);
        break;
    case PrestoreSelectStretch:
        painter.drawImage(QRectF(box), m_image);
        break;
    case PrestoreSelectCenter: {
        QRectF target;
        QRectF source;
        centreRects(box.width(), box.height(), m_image.width(), m_image.height(), &target, &source);
        painter.drawImage(target.translated(box.topLeft()), m_image, source);
        break;
    }
    }
}

void PrestorePicDataWidget::paintScreenEffect(QPainter &painter)
{
    static const char *const names[] = {"paintScreenEffect TileEffect", "paintScreenEffect StretchEffect",
                                        "paintScreenEffect CenterEffect"};
    if (m_effectSelect < PrestoreSelectTile || m_effectSelect > PrestoreSelectCenter)
        return;
    qCDebug(lcPrestorePaint) << names[m_effectSelect];
    paintInto(painter, QRect(0, 0, m_area.width(), m_area.height()));
}

void PrestorePicDataWidget::paintCabinetEffect(QPainter &painter)
{
    static const char *const names[] = {"paintCabinetEffect TileEffect", "paintCabinetEffect StretchEffect",
                                        "paintCabinetEffect CenterEffect"};
    if (m_effectSelect < PrestoreSelectTile || m_effectSelect > PrestoreSelectCenter)
        return;
    qCDebug(lcPrestorePaint) << names[m_effectSelect];
    for (const QRect &box : qAsConst(m_cabinetRects))
        paintInto(painter, box);
}

void PrestorePicDataWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    if (m_effectSetting == PrestoreEffectFullScreen)
        paintScreenEffect(painter);
    else if (m_effectSetting == PrestoreEffectPerCabinet)
        paintCabinetEffect(painter);
}

void PrestorePicDataWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::ShiftModifier) {
        if (event->key() == Qt::Key_F1) {
            if (m_labelFits) {
                m_labelWanted = !m_labelWanted;
                m_label->setVisible(m_labelWanted);
            } else {
                m_labelWanted = false;
            }
        } else if (event->key() == Qt::Key_H) {
            emit signal_isHideDataWidget(!m_shown, m_extended);
        }
    }
    QWidget::keyPressEvent(event);
}

ScreenPreviewerWidget::ScreenPreviewerWidget(const QList<CabinetInfo *> &cabinets,
                                             const QMap<DeviceBaseInfo *, QPoint> &devicePoints, bool extended,
                                             QWidget *parent)
    : QWidget(parent, PreviewFlags), m_cabinets(cabinets), m_devicePoints(devicePoints), m_extended(extended)
{
    Controls::placeFramelessWindow(this);
    QPalette palette(QColor(200, 200, 200, 255));
    palette.setColor(QPalette::Window, QColor(200, 200, 200, 255));
    setPalette(palette);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    place();
}

void ScreenPreviewerWidget::setListCabinetInfo(const QList<CabinetInfo *> &cabinets)
{
    m_cabinets = cabinets;
    place();
}

void ScreenPreviewerWidget::setDevPosInEditZone(const QMap<DeviceBaseInfo *, QPoint> &devicePoints)
{
    m_devicePoints = devicePoints;
    place();
}

void ScreenPreviewerWidget::setExtendScreen(bool extended)
{
    m_extended = extended;
    place();
}

void ScreenPreviewerWidget::place()
{
    if (m_cabinets.isEmpty()) {
        m_area = QRect(0, 0, 128, 128);
    } else {
        // Its own device map may be empty: the offset then stays as it was.
        QMap<DeviceBaseInfo *, QPoint> points = m_devicePoints;
        if (points.isEmpty())
            points.insert(nullptr, m_deviceOffset);
        m_area = PrestorePicDataWidget::calcArea(m_cabinets, points, &m_deviceOffset);
    }
    setFixedSize(m_area.size());
    move(m_extended ? QPoint(primaryAvailableWidth(), 0) : m_area.topLeft());
}
