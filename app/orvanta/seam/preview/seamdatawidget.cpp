/*
 * Draws the seam window into an off-screen picture that paintEvent copies to the window.
 * Notifications first fill pending lists of marks, changed lines and zone numbers;
 * drawSeamDataOnImage then paints and empties them, and update asks for the copy. Target marks and
 * zone numbers are also kept in lists of their own, from which a timer rebuilds the whole picture
 * at each blink. Kept marks must therefore be changed as well as the picture, or the next tick
 * would undo the change. Labels for the key hint, the tip and the loading animation lie on top.
 */
#include "seamdatawidget.h"
#include "seam/data/seamlog.h"

#include "seamdatapreviewer.h"
#include "uifont.h"

#include "seam/data/seamadjustdatamodel.h"
#include "seam/data/seamlog.h"

#include "controlsutil.h"
#include "hardwareinteractbase.h"

#include <QDebug>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QPen>
#include <QTimerEvent>

#include <cmath>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this function stays outside the anonymous
// one below.
static void initPreviewResources()
{
    Q_INIT_RESOURCE(preview);
}

namespace {

constexpr int BlinkMs = 500;
constexpr double MarkTolerance = 1e-12;

QLineF line(int x1, int y1, int x2, int y2)
{
    return QLineF(x1, y1, x2, y2);
}

// Both ends are compared in order, so a line drawn the other way round counts as different.
bool near(const QLineF &a, const QLineF &b)
{
    return std::fabs(a.x1() - b.x1()) < MarkTolerance && std::fabs(a.y1() - b.y1()) < MarkTolerance
        && std::fabs(a.x2() - b.x2()) < MarkTolerance && std::fabs(a.y2() - b.y2()) < MarkTolerance;
}

// Rounding makes coordinates that differ only within the tolerance hash alike, which the hash
// lookup needs to agree with operator==.
uint hashLine(const QLineF &l, uint seed)
{
    // Mark coordinates are whole numbers.
    seed = ::qHash(qRound64(l.x1()), seed);
    seed = ::qHash(qRound64(l.y1()), seed);
    seed = ::qHash(qRound64(l.x2()), seed);
    return ::qHash(qRound64(l.y2()), seed);
}

} // namespace

// isTarget is left out on purpose of lookup: a mark computed for erasing, with isTarget false, has
// to find the kept one that was stored with true. The hash leaves it out as well, and the two must
// stay in step.
bool SeamLineMark::operator==(const SeamLineMark &other) const
{
    return near(startRun, other.startRun) && near(endRun, other.endRun) && near(startTick, other.startTick)
        && near(endTick, other.endTick);
}

uint qHash(const SeamLineMark &mark, uint seed)
{
    seed = hashLine(mark.startRun, seed);
    seed = hashLine(mark.endRun, seed);
    seed = hashLine(mark.startTick, seed);
    return hashLine(mark.endTick, seed);
}

QString SeamDataWidget::loadingMoviePath()
{
    return QStringLiteral(":/Resource/Image/Seam/seamLoading.gif");
}

QString SeamDataWidget::keyTipText()
{
    return QStringLiteral("[SHIFT+F1]:") + tr("显示") + QLatin1Char('/') + tr("隐藏提示") + QLatin1Char('\n')
        + QStringLiteral("[SHIFT+E]:") + tr("扩屏模式") + QLatin1Char('/') + tr("复制模式") + QLatin1Char('\n')
        + QStringLiteral("[SHIFT+H]:") + tr("显示") + QLatin1Char('/') + tr("隐藏打屏窗口");
}

// The window gets its size from the previewer first, because the picture and the label positions
// are taken from width() and height(). The previewer may be null; the window then keeps its
// default size.
SeamDataWidget::SeamDataWidget(SeamDataPreviewer *previewer, QWidget *parent)
    : QWidget(parent), m_pSeamDataPreviewer(previewer)
{
    initPreviewResources();
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(200, 200, 200)));
    setWindowFlags(Qt::WindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool | Qt::SubWindow));
    Controls::placeFramelessWindow(this);
    if (m_pSeamDataPreviewer) {
        const QRect *rect = m_pSeamDataPreviewer->getAdjustWidgetPositionAndSize();
        move(rect->left(), rect->top());
        resize(rect->right() - rect->left() + 1, rect->bottom() - rect->top() + 1);
    }
    m_pSeamDataImage = new QImage(width(), height(), QImage::Format_RGB32);
    m_pSeamDataImage->fill(QColor(200, 200, 200));

    const int w = width();
    const int h = height();
    m_pKeyTipLabel = new QLabel(keyTipText(), this);
    m_pKeyTipLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pKeyTipLabel->setStyleSheet(QStringLiteral("color:black;font-family: " UI_FONT_CSS_FAMILIES ";"));
    m_pKeyTipLabel->move(5, 5);
    // Needs the key hint label to exist, since it hides it when the window is too small.
    isMustVisibleLalel(w, h);

    m_pTipTextLabel = new QLabel(this);
    m_pTipTextLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pTipTextLabel->setStyleSheet(QStringLiteral("color:rgb(0,127,255);font-family: " UI_FONT_CSS_FAMILIES ";"));
    m_pTipTextLabel->move(w / 2, h / 2);
    m_pTipTextLabel->hide();

    m_pMovieLabel = new QLabel(this);
    m_pMovieLabel->setFixedSize(m_nMovieSize, m_nMovieSize);
    m_pMovie = new QMovie(loadingMoviePath(), QByteArray(), this);
    m_pMovieLabel->setMovie(m_pMovie);
    m_pMovie->start();
    m_pMovieLabel->move(w / 2 - 1, h / 2 - 1);
    m_pMovieLabel->hide();
}

// The labels and the movie are children, but deleting them here first is allowed: a deleted child
// leaves its parent's list, so QWidget does not delete it again. The movie goes after the label
// that shows it.
SeamDataWidget::~SeamDataWidget()
{
    m_blinkTimer.stop();
    delete m_pSeamDataImage;
    m_pSeamDataImage = nullptr;
    delete m_pKeyTipLabel;
    delete m_pTipTextLabel;
    delete m_pMovieLabel;
    delete m_pMovie;
}

QSize SeamDataWidget::sizeHint() const
{
    if (!m_pSeamDataPreviewer)
        return QWidget::sizeHint();
    const QRect *rect = m_pSeamDataPreviewer->getAdjustWidgetPositionAndSize();
    return QSize(rect->right() - rect->left() + 1, rect->bottom() - rect->top() + 1);
}

// --- colour and picture ----------------------------------------------------

QColor SeamDataWidget::getCurrBgColor(Qt::GlobalColor colour) const
{
    const int b = m_brightnessValue;
    switch (colour) {
    case Qt::white:
        return QColor(b, b, b);
    case Qt::red:
        return QColor(b, 0, 0);
    case Qt::green:
        return QColor(0, b, 0);
    case Qt::blue:
        return QColor(0, 0, b);
    default:
        return QColor(b, 0, 0);
    }
}

void SeamDataWidget::setCurrBgColor(Qt::GlobalColor colour)
{
    setPalette(QPalette(getCurrBgColor(colour)));
}

// The refill wipes marks and numbers too; the kept ones come back with a blink tick.
void SeamDataWidget::setBrightnessValue(int value)
{
    m_brightnessValue = value;
    setPalette(QPalette(getCurrBgColor(m_seamPalette)));
    resetSeamDataImage();
}

void SeamDataWidget::resetSeamDataImage()
{
    // A picture of the same size is filled again rather than made anew.
    if (!m_pSeamDataImage || m_pSeamDataImage->size() != size()) {
        // No painter may be open on the picture at this point, so callers reset first and create
        // their painter afterwards.
        delete m_pSeamDataImage;
        m_pSeamDataImage = new QImage(width(), height(), QImage::Format_RGB32);
    }
    m_pSeamDataImage->fill(getCurrBgColor(m_seamPalette));
}

// The colour has to be stored before the reset, which reads m_seamPalette. As the reset wipes the
// picture, the zone numbers, if switched on, and the target marks are then requested again through
// the previewer.
void SeamDataWidget::setSeamPalette(Qt::GlobalColor colour)
{
    setPalette(QPalette(getCurrBgColor(colour)));
    m_seamPalette = colour;
    resetSeamDataImage();
    if (!m_pSeamDataPreviewer)
        return;
    if (m_pSeamDataPreviewer->getEnableShowRectZoneNumber())
        m_pSeamDataPreviewer->notifyShowCabinetNumber(true);
    m_pSeamDataPreviewer->notifyAllSetTargetRectZone(nullptr, SeamAdjustDataInLine::LeftBorder, 0, 0);
}

// --- marks -----------------------------------------------------------------

QPoint SeamDataWidget::windowPos(const AdjustRectZone *zone) const
{
    const QPoint origin = m_pSeamDataPreviewer ? m_pSeamDataPreviewer->GetDVIOffset() : QPoint();
    return zone->getZonePosInScreen() - origin;
}

// Turns seam lines into pending marks, two short runs with a tick at the outer end of each, just
// inside the zone's border. For targets, or with both indices -1, the lines come from the zone's
// target list; otherwise the given seam and indices stand for one line. Example: a left border
// from 0 to 63 in a zone at (0, 0) gives runs at x 3 from y 4 to 10 and y 55 to 61, with ticks
// from x 1 to 3 at y 4 and 61. Returns false without a zone or lines.
bool SeamDataWidget::calcRectZone(AdjustRectZone *zone, SeamAdjustDataInLine::SeamType seam, int startIndex,
                                  int endIndex, bool isTarget)
{
    if (!zone)
        return false;
    // Lives only for this call; the marks copy what they need from it.
    SeamAdjustDataInLine temporary(seam, startIndex, endIndex, 1.0f);
    QList<SeamAdjustDataInLine *> lines;
    if (isTarget || (startIndex == -1 && endIndex == -1))
        lines = zone->getTargetList();
    else
        lines.append(&temporary);
    if (lines.isEmpty())
        return false;

    const QPoint pos = windowPos(zone);
    const int X = pos.x();
    const int Y = pos.y();
    const int W = zone->getWidth();
    const int H = zone->getHeight();
    for (const SeamAdjustDataInLine *l : qAsConst(lines)) {
        const int s = l->getStartIndex();
        const int e = l->getEndIndex();
        SeamLineMark mark;
        mark.isTarget = isTarget;
        switch (l->getType()) {
        case SeamAdjustDataInLine::LeftBorder:
            mark.startRun = line(X + 3, Y + s + 4, X + 3, Y + s + 10);
            mark.endRun = line(X + 3, Y + e - 8, X + 3, Y + e - 2);
            mark.startTick = line(X + 1, Y + s + 4, X + 3, Y + s + 4);
            mark.endTick = line(X + 1, Y + e - 2, X + 3, Y + e - 2);
            break;
        case SeamAdjustDataInLine::TopBorder:
            mark.startRun = line(X + s + 4, Y + 3, X + s + 10, Y + 3);
            mark.endRun = line(X + e - 8, Y + 3, X + e - 2, Y + 3);
            mark.startTick = line(X + s + 4, Y + 1, X + s + 4, Y + 3);
            mark.endTick = line(X + e - 2, Y + 1, X + e - 2, Y + 3);
            break;
        case SeamAdjustDataInLine::RightBorder:
            mark.startRun = line(X + W - 4, Y + s + 4, X + W - 4, Y + s + 10);
            mark.endRun = line(X + W - 4, Y + e - 8, X + W - 4, Y + e - 2);
            mark.startTick = line(X + W - 4, Y + s + 4, X + W - 2, Y + s + 4);
            mark.endTick = line(X + W - 2, Y + e - 2, X + W - 4, Y + e - 2);
            break;
        case SeamAdjustDataInLine::BottomBorder:
            mark.startRun = line(X + s + 4, Y + H - 4, X + s + 10, Y + H - 4);
            mark.endRun = line(X + e - 8, Y + H - 4, X + e - 2, Y + H - 4);
            mark.startTick = line(X + s + 4, Y + H - 4, X + s + 4, Y + H - 2);
            mark.endTick = line(X + e - 2, Y + H - 2, X + e - 2, Y + H - 4);
            break;
        default:
            continue; // corners get no mark
        }
        m_pendingMarks.push_back(mark);
    }
    return true;
}

// The index maps a mark to its place in the vector, so a target announced again is found without a
// search and is not kept twice.
void SeamDataWidget::addTargetMark(const SeamLineMark &mark)
{
    if (m_targetIndex.contains(mark))
        return;
    m_targetIndex.insert(mark, m_targetMarks.size());
    m_targetMarks.push_back(mark);
}

// The last mark moves into the gap, so nothing behind it has to shift. With A, B, C kept, removing
// A puts C at 0, sets its index to 0 and drops the last place. An unknown mark is ignored.
void SeamDataWidget::removeTargetMark(const SeamLineMark &mark)
{
    const auto it = m_targetIndex.find(mark);
    if (it == m_targetIndex.end())
        return;
    // Every kept mark is painted alike at a tick, so their order is free.
    const size_t index = it.value();
    m_targetIndex.erase(it);
    const size_t last = m_targetMarks.size() - 1;
    // When the removed mark is itself the last one, writing its index again would bring back the
    // entry just erased.
    if (index != last) {
        m_targetMarks[index] = m_targetMarks[last];
        m_targetIndex[m_targetMarks[index]] = index;
    }
    m_targetMarks.pop_back();
}

// Forgetting the kept marks stops the blinking; painting the zones' target lines in the background
// colour also clears them at once. That second part works from target lists the zones still hold.
bool SeamDataWidget::resetAllSelectedRectZone(QList<AdjustRectZone *> zones)
{
    m_targetMarks.clear();
    m_targetIndex.clear();
    for (AdjustRectZone *zone : qAsConst(zones))
        calcRectZone(zone, SeamAdjustDataInLine::LeftBorder, -1, -1, false);
    drawSeamDataOnImage();
    update();
    return true;
}

void SeamDataWidget::slot_seamSetTarget(QObject *, AdjustRectZone *rectZone, SeamAdjustDataInLine::SeamType seam,
                                        int startIndex, int endIndex)
{
    if (!calcRectZone(rectZone, seam, startIndex, endIndex, true))
        return;
    // Has to come before drawing, which empties the pending list.
    for (const SeamLineMark &mark : m_pendingMarks)
        addTargetMark(mark);
    drawSeamDataOnImage();
    update();
}

// With real indices the mark is computed from the arguments, so it is found even if the zone has
// already dropped that target. It leaves the kept list first and is then painted over in the
// background colour.
void SeamDataWidget::slot_seamCancelTarget(QObject *, AdjustRectZone *rectZone,
                                           SeamAdjustDataInLine::SeamType seam, int startIndex, int endIndex)
{
    const bool computed = calcRectZone(rectZone, seam, startIndex, endIndex, false);
    for (const SeamLineMark &mark : m_pendingMarks)
        removeTargetMark(mark);
    if (computed) {
        drawSeamDataOnImage();
        update();
    }
}

// --- adjusted lines --------------------------------------------------------

bool SeamDataWidget::calcDataLinePosChanged(AdjustRectZone *zone, bool)
{
    if (!zone)
        return false;
    const QList<SeamAdjustDataInLine *> lines = zone->getAllAdjustList();
    for (const SeamAdjustDataInLine *l : lines)
        m_pendingChangedLines.enqueue(
            {zone->getRectNum(), l->getType(), l->getStartIndex(), l->getEndIndex(), l->getAdjustValue()});
    return !lines.isEmpty();
}

bool SeamDataWidget::resetAllSeamData(QList<AdjustRectZone *> zones)
{
    for (AdjustRectZone *zone : qAsConst(zones))
        calcDataLinePosChanged(zone, false);
    drawSeamDataOnImage();
    update();
    return true;
}

// Repaints only when the zone has adjusted lines.
void SeamDataWidget::slot_adjustDataChanged(QObject *, AdjustRectZone *rectZone)
{
    if (calcDataLinePosChanged(rectZone, true)) {
        drawSeamDataOnImage();
        update();
    }
}

// --- zone numbers ----------------------------------------------------------

bool SeamDataWidget::calcAdjustRectZoneNumber(AdjustRectZone *zone, bool isShow)
{
    if (!zone)
        return false;
    const QPoint pos = windowPos(zone);
    m_pendingZoneNumbers.push_back({zone->getRectNum(), QRectF(pos, zone->getZoneSize()), isShow});
    return true;
}

bool SeamDataWidget::calcAdjustRectZoneNumberVec(AdjustRectZone *zone, bool isShow)
{
    if (!zone)
        return false;
    const QPoint pos = windowPos(zone);
    m_zoneNumbers.push_back({zone->getRectNum(), QRectF(pos, zone->getZoneSize()), isShow});
    return true;
}

// The kept list is replaced as a whole. Entries with isShow false stay in it too and paint
// background over the number's area at each tick.
void SeamDataWidget::setRectZoneNumber(QList<AdjustRectZone *> zones, bool isShow)
{
    m_zoneNumbers.clear();
    m_zoneNumbers.reserve(size_t(zones.size()));
    for (AdjustRectZone *zone : qAsConst(zones)) {
        calcAdjustRectZoneNumberVec(zone, isShow);
        calcAdjustRectZoneNumber(zone, isShow);
        drawSeamDataOnImage();
        update();
    }
}

void SeamDataWidget::slot_showAdjustRectZoneNumber(QObject *, AdjustRectZone *rectZone, bool isShow)
{
    calcAdjustRectZoneNumber(rectZone, isShow);
    drawSeamDataOnImage();
    update();
}

// Clears marks and numbers of all given zones in one pass of drawing: everything is queued first,
// in the background colour or with isShow false, then painted once.
bool SeamDataWidget::resetAllRectZoneData(QList<AdjustRectZone *> zones)
{
    m_targetMarks.clear();
    m_targetIndex.clear();
    for (AdjustRectZone *zone : qAsConst(zones)) {
        calcRectZone(zone, SeamAdjustDataInLine::LeftBorder, -1, -1, false);
        calcDataLinePosChanged(zone, false);
        calcAdjustRectZoneNumber(zone, false);
    }
    drawSeamDataOnImage();
    update();
    return true;
}

// --- zone list slots -------------------------------------------------------

void SeamDataWidget::slot_rectZoneRemoved(QObject *, AdjustRectZone *rectZone)
{
    if (!rectZone)
        return;
    qCDebug(lcSeam) << "Removed one" << rectZone->getRectNum() << rectZone->getHeight() << rectZone->getWidth();
    calcRectZone(rectZone, SeamAdjustDataInLine::LeftBorder, -1, -1, false);
    for (const SeamLineMark &mark : m_pendingMarks)
        removeTargetMark(mark);
    calcDataLinePosChanged(rectZone, false);
    calcAdjustRectZoneNumber(rectZone, false);
    drawSeamDataOnImage();
    update();
}

// With the zone-update switch off the target lines are painted in the background colour and stay
// unseen; with the number switch off the number areas are cleared in the same way.
void SeamDataWidget::slot_RectZoneAdded(QObject *, QList<AdjustRectZone *> zones)
{
    const bool targets = m_pSeamDataPreviewer && m_pSeamDataPreviewer->getEnableRectZoneUpdated();
    const bool numbers = m_pSeamDataPreviewer && m_pSeamDataPreviewer->getEnableShowRectZoneNumber();
    for (AdjustRectZone *zone : qAsConst(zones)) {
        if (!zone)
            continue;
        qCDebug(lcSeam) << "add zone" << zone->getRectNum() << zone->getHeight() << zone->getWidth();
        calcRectZone(zone, SeamAdjustDataInLine::LeftBorder, -1, -1, targets);
        calcAdjustRectZoneNumber(zone, numbers);
    }
    drawSeamDataOnImage();
    update();
}

// The previewer chains this signal without changing its argument, so the sender is the model
// itself; any other type is ignored. Only zones still in the model's list can be painted over.
void SeamDataWidget::slot_rectZoneRemovedAll(QObject *sender)
{
    qCDebug(lcSeam) << "remove all";
    if (auto *model = qobject_cast<SeamAdjustDataModel *>(sender))
        resetAllRectZoneData(model->getAdjustRectZoneList());
}

// --- painting --------------------------------------------------------------

void SeamDataWidget::drawMark(QPainter *painter, const SeamLineMark &mark, const QColor &colour) const
{
    // A pen of width 0 is cosmetic, one pixel wide whatever the transform.
    painter->setPen(QPen(QBrush(colour), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(mark.startRun);
    painter->drawLine(mark.endRun);
    painter->drawLine(mark.startTick);
    painter->drawLine(mark.endTick);
}

// Paints whatever is pending; each step empties its own list. Numbers come last because
// drawRectZoneNumber leaves antialiasing on in the painter, and the marks should be drawn without
// it.
void SeamDataWidget::drawSeamDataOnImage()
{
    if (!m_pSeamDataImage) {
        qCWarning(lcSeam) << "m_pSeamDataImage error.";
        return;
    }
    QPainter painter(m_pSeamDataImage);
    if (!m_pendingChangedLines.isEmpty())
        drawDataLinePosChanged(&painter);
    if (!m_pendingMarks.empty())
        drawDataLinePosAdded(&painter);
    if (!m_pendingZoneNumbers.empty())
        drawRectZoneNumber(&painter);
}

void SeamDataWidget::drawDataLinePosChanged(QPainter *)
{
    // Adjusted values show on the LED screen through the cards, not here.
    m_pendingChangedLines.clear();
}

// New target marks appear black at once, without waiting for the blink. Restarting the timer gives
// them a full interval before the next tick.
void SeamDataWidget::drawDataLinePosAdded(QPainter *painter)
{
    const QColor background = getCurrBgColor(m_seamPalette);
    for (const SeamLineMark &mark : m_pendingMarks)
        drawMark(painter, mark, mark.isTarget ? QColor(Qt::black) : background);
    m_pendingMarks.clear();
    m_blinkTimer.start(HardwareInteractBase::scaledMs(BlinkMs), this);
}

// Draws the kept marks in the current phase and restarts the timer, so the interval counts anew
// from this drawing. Black and background alternate because blinkTick flips m_bBlinkOn before
// calling this.
void SeamDataWidget::timerDrawDataLinePos(QPainter *painter)
{
    m_blinkTimer.stop();
    const QColor background = getCurrBgColor(m_seamPalette);
    const QColor shown = m_bBlinkOn ? QColor(Qt::black) : background;
    for (const SeamLineMark &mark : m_targetMarks)
        drawMark(painter, mark, mark.isTarget ? shown : background);
    m_blinkTimer.start(HardwareInteractBase::scaledMs(BlinkMs), this);
}

// Five rows or five columns are enough; the counts are written to the previewer from outside.
bool SeamDataWidget::smallNumberFont() const
{
    return m_pSeamDataPreviewer && (m_pSeamDataPreviewer->m_nRowCount >= 5 || m_pSeamDataPreviewer->m_nColCount >= 5);
}

void SeamDataWidget::drawZoneNumber(QPainter *painter, const ZoneNumberInfo &info) const
{
    if (info.isShow) {
        painter->setPen(QColor(Qt::black));
        if (smallNumberFont()) {
            QFont font;
            font.setPixelSize(5);
            painter->setFont(font);
        }
        painter->drawText(info.rect, Qt::AlignCenter, info.text);
    } else {
        const QColor background = getCurrBgColor(m_seamPalette);
        QPen pen;
        pen.setColor(background);
        painter->setPen(pen);
        painter->setBrush(QBrush(background, Qt::SolidPattern));
        // The inset spares the marks at the border. In a zone 64 wide at x 0 the rectangle runs
        // from 4.5 to 4.5 + 54.5 = 59, and with half the pen from 4 to 59.5, while the marks use
        // columns 1 to 3 and 60 to 62.
        painter->drawRect(QRectF(info.rect.x() + 4.5, info.rect.y() + 4.5, info.rect.width() - 9.5,
                                 info.rect.height() - 9.5));
    }
}

void SeamDataWidget::drawRectZoneNumber(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    for (const ZoneNumberInfo &info : m_pendingZoneNumbers)
        drawZoneNumber(painter, info);
    m_pendingZoneNumbers.clear();
}

// Unlike drawRectZoneNumber it keeps its list, since the picture is refilled before every tick.
void SeamDataWidget::drawRectZoneNumberVec(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    for (const ZoneNumberInfo &info : m_zoneNumbers)
        drawZoneNumber(painter, info);
}

// Nothing is composed here, so a change shows only after it has been drawn into the picture and
// update has been called.
void SeamDataWidget::paintEvent(QPaintEvent *)
{
    if (!m_pSeamDataImage)
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), *m_pSeamDataImage, QRect(0, 0, width(), height()), Qt::ThresholdDither);
}

// The reset comes first because it may replace the picture, which must not happen under an open
// painter. The phase flips before the marks are drawn. update only schedules painting, so this
// painter is finished by the time paintEvent reads the picture.
void SeamDataWidget::blinkTick()
{
    resetSeamDataImage();
    QPainter painter(m_pSeamDataImage);
    m_bBlinkOn = !m_bBlinkOn;
    timerDrawDataLinePos(&painter);
    drawRectZoneNumberVec(&painter);
    update();
}

void SeamDataWidget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_blinkTimer.timerId()) {
        blinkTick();
        return;
    }
    // Any other timer rebuilds the picture in the current phase, without flipping it.
    QWidget::timerEvent(event);
    resetSeamDataImage();
    QPainter painter(m_pSeamDataImage);
    timerDrawDataLinePos(&painter);
    drawRectZoneNumberVec(&painter);
    update();
}

// --- key hint, tip and animation ------------------------------------------

void SeamDataWidget::isMustVisibleLalel(int width, int height)
{
    if (width < 320 || height <= 54) {
        m_pKeyTipLabel->hide();
        m_bCanShowKeyTip = false;
    }
}

void SeamDataWidget::setisVisibleLalel(bool visible)
{
    if (m_bCanShowKeyTip) {
        m_bIsVisibleLalel = visible;
        m_pKeyTipLabel->setVisible(visible);
    } else {
        m_bIsVisibleLalel = false;
        m_pKeyTipLabel->hide();
    }
}

void SeamDataWidget::updateLanguage()
{
    m_pKeyTipLabel->setText(keyTipText());
}

// A tip that setTipText found too large for the window stays hidden even when asked for.
void SeamDataWidget::setLabelIsVisible(bool visible)
{
    m_pTipTextLabel->setVisible(visible && m_tipFits);
}

void SeamDataWidget::setMovieLabelIsVisible(bool visible)
{
    m_pMovieLabel->setVisible(visible);
}

// Opaque colours give #rrggbb, others put alpha first: red with alpha 128 becomes #80ff0000.
QString SeamDataWidget::fromColorToStr(const QColor &colour)
{
    return colour.alpha() == 255 ? colour.name(QColor::HexRgb) : colour.name(QColor::HexArgb);
}

void SeamDataWidget::setTipLabelFontColor(const QColor &colour)
{
    m_pTipTextLabel->setStyleSheet(QStringLiteral("color:") + fromColorToStr(colour)
                                   + QStringLiteral(";font-family: " UI_FONT_CSS_FAMILIES ";"));
}

// Rounds up: a text 250 wide in 100 gives 2 + 1 = 3 lines, one 200 wide gives 2. The first test
// also keeps the division from meeting 0.
int SeamDataWidget::tipLineCount(int textWidth, int avail)
{
    if (avail <= 0)
        return 0;
    if (textWidth <= avail)
        return 1;
    return textWidth / avail + (textWidth % avail ? 1 : 0);
}

// Lays the tip out with 30 pixels free at either side, together with the loading animation when
// that is visible. It is shown only if at least 120 pixels of height remain. Example: a text 20
// high in a window 200 high leaves 180, so the label goes to y 90. The outcome stays in m_tipFits
// for setLabelIsVisible.
void SeamDataWidget::setTipText(const QString &text)
{
    if (text.trimmed().isEmpty())
        return;
    const QFont font = UiFont::font(12);
    const QFontMetrics metrics(font);
    const int textWidth = metrics.horizontalAdvance(text);
    const int lineHeight = metrics.height();
    const int avail = width() - 60;
    // Cleared before the early return, so a window too narrow for text also counts as not fitting.
    m_tipFits = false;
    if (avail <= 0) {
        m_pMovieLabel->hide();
        m_pTipTextLabel->hide();
        return;
    }
    const int textHeight = tipLineCount(textWidth, avail) * lineHeight;
    m_pTipTextLabel->setFont(font);
    m_pTipTextLabel->setFixedWidth(avail);
    m_pTipTextLabel->setFixedHeight(textHeight);
    m_pTipTextLabel->setWordWrap(true);
    m_pTipTextLabel->setText(text);
    m_pTipTextLabel->setAlignment(Qt::AlignCenter);
    // isVisible is also false while the window itself is hidden, so the layout without the
    // animation is used then.
    if (!m_pMovieLabel->isVisible()) {
        const int room = height() - textHeight;
        m_tipFits = room > 119;
        if (m_tipFits) {
            m_pTipTextLabel->move(30, room / 2);
            m_pTipTextLabel->show();
        } else {
            m_pTipTextLabel->hide();
        }
        return;
    }
    // Animation, spacing and text are centred as one block: the animation starts at half the
    // remaining height and the text follows below it.
    const int room = height() - (textHeight + m_nMovieSize + m_nMovieSpacing);
    m_tipFits = room > 119;
    if (m_tipFits) {
        m_pMovieLabel->move((avail - m_nMovieSize) / 2 + 15, room / 2);
        m_pTipTextLabel->move(30, m_nMovieSize + m_nMovieSpacing + room / 2);
        m_pMovieLabel->show();
        m_pTipTextLabel->show();
    } else {
        m_pMovieLabel->hide();
        m_pTipTextLabel->hide();
    }
}

// Centres the label for a text of the given size, or hides it when the text is larger than the
// window or leaves less than 120 pixels of height. The parameters hide the widget's own width()
// and height(), hence this->.
void SeamDataWidget::setTipLabelVisiblePos(int width, int height)
{
    const int dx = this->width() - width;
    const int dy = this->height() - height;
    if (dx < 0 || dy < 0 || dy <= 119) {
        m_pTipTextLabel->hide();
        return;
    }
    m_pTipTextLabel->move(dx / 2, dy / 2);
    m_pTipTextLabel->show();
}
