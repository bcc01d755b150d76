// The screen layout pictures of the image export.
#include "exportimage.h"

#include "cabinetinfo.h"
#include "commonfunction.h"
#include "custommessagebox.h"
#include "devicebaseinfo.h"
#include "devicelabels.h"
#include "dialogprocessing.h"
#include "drawscreeninfo.h"
#include "elidingcontrols.h"
#include "screendataconvertor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Signed position over a positive divisor, as integer division does it.
int divided(int value, int divisor)
{
    // Rounds towards zero, so -7 over 2 is -3. Positions have to pass through here everywhere, or
    // edges computed in different places would differ by a pixel.
    return value / divisor;
}

int dividedSize(quint32 value, int divisor)
{
    return int(value / quint32(divisor));
}
} // namespace

// Writes one picture per screen and returns true when all were written. A picture that fails is
// remembered and the next screen still follows, but a screen without devices or a refused
// reduction ends the run at once; pictures written before that remain.
bool ExportImage::paintScreenInfoImage(const QString &folder)
{
    if (m_lsScreenDataInEditZone.isEmpty())
        return false;
    const int M = m_nPageMargin;
    bool allWritten = true;
    for (int i = 0; i < m_lsScreenDataInEditZone.size(); ++i) {
        ScreenDataInEditZone *screen = m_lsScreenDataInEditZone.at(i);
        const QList<DeviceBaseInfo *> devices = screen ? screen->devicePoints.keys() : QList<DeviceBaseInfo *>();
        if (devices.isEmpty()) {
            if (m_pProcessing)
                m_pProcessing->hide();
            return false;
        }
        bool rotationCapable = false;
        for (const DeviceBaseInfo *device : devices) {
            if (device && CommonFunction::isDeviceSurpportRotation(device->getDevModelID()))
                rotationCapable = true;
        }

        int s = 1;
        QSize offset;
        qint64 K = 0;
        qint64 L = 0;
        // Looks for the smallest divisor s that brings both sides to 5000 or less. A screen of
        // 12000 by 6000 without rotation gives K 12080, 6080 and 4080, so s ends at 3. The size
        // must be computed before the offset, because getScreenOffset reads the cabinet lists that
        // getScreenInfoImageSize fills.
        for (;; ++s) {
            const QSize extent = getScreenInfoImageSize(screen, s);
            offset = getScreenOffset(s);
            K = qint64(extent.width()) + 2 * M;
            if (K < 1000)
                K = 1100;
            if (rotationCapable)
                K += offset.width();
            L = qint64(extent.height()) + offset.height() + 540;
            // Asked at s 1, before any reduction, so the user answers at most once per screen.
            if (s == 1 && (L > 5000 || K > 5000)) {
                const int answer = CustomMegBox::questionMessageBox(
                    this, tr("提示"),
                    tr("屏幕") + QString::number(i + 1)
                        + tr("导出图片已超出限定尺寸5000*5000，将被压缩处理，是否继续？"),
                    tr("是"), tr("否"));
                if (answer == 0)
                    return false; // a refused reduction counts as a failed picture
            }
            if (K <= 5000 && L <= 5000)
                break;
        }
        const int n = devices.size();
        // J is n over the K / 200 devices that fit in one row, rounded up. With K 1100 a row holds
        // 5, so 12 devices give 2.4 + 0.9999 and J is 3, which makes H equal to L + 40.
        const int J = int(float(n) / float(std::max<qint64>(1, K / 200)) + 0.9999f);
        const qint64 H = J <= 2 ? L + 40 * J - 40 : L + 40 * J - 80;

        QImage image = allocatePicture(QSize(int(K), int(H)));
        // Uses m_nScreenLeft and m_nScreenTop from the last pass of the loop, so s and offset must
        // be the values that pass ended with.
        const CabinetPaintMap records = getCabinetInfoOfDev(devices, s, offset, i);
        m_nCurrentScreen = i;
        bool written = false;
        // Handed over, so that clearing it does not copy the whole picture.
        if (!image.isNull())
            written = paintScreenInfo(0, std::move(image), records, folder, s, screen);
        // The records were created with new and the map copies given to the painting share their
        // pointers, so this comes after the painting and also runs when no image could be
        // allocated.
        deleteCabinetPaintMap(records);
        if (!written)
            allWritten = false;
    }
    return allWritten;
}

// Measures the reduced screen from its smallest position to the far edge of the cabinets with the
// largest x and y. It also leaves the left and top position and the cabinets lying there in
// members, for getScreenOffset and getCabinetInfoOfDev. With s 2, cabinets 512 wide at x 100 and
// 612 give 306 - 50 + 256 = 512.
QSize ExportImage::getScreenInfoImageSize(ScreenDataInEditZone *screen, int s)
{
    if (!screen || screen->cabinets.isEmpty())
        return QSize(0, 0);
    const QList<CabinetInfo *> &cabinets = screen->cabinets;
    int left = 0;
    int top = 0;
    const CabinetInfo *rightCabinet = nullptr;
    const CabinetInfo *bottomCabinet = nullptr;
    bool first = true;
    for (const CabinetInfo *cabinet : cabinets) {
        if (!cabinet)
            continue;
        const int x = divided(cabinet->getPositionX(), s);
        const int y = divided(cabinet->getPositionY(), s);
        if (first) {
            left = x;
            top = y;
            rightCabinet = cabinet;
            bottomCabinet = cabinet;
            first = false;
            continue;
        }
        left = std::min(left, x);
        top = std::min(top, y);
        if (x > divided(rightCabinet->getPositionX(), s))
            rightCabinet = cabinet;
        if (y > divided(bottomCabinet->getPositionY(), s))
            bottomCabinet = cabinet;
    }
    if (!rightCabinet)
        return QSize(0, 0);
    m_nScreenLeft = left;
    m_nScreenTop = top;
    m_lsLeftCabinets.clear();
    m_lsTopCabinets.clear();
    // Needs a second pass, since left and top are final only after the first. Positions are
    // compared after the division: with s 2, cabinets at 100 and 101 both count as leftmost.
    for (CabinetInfo *cabinet : cabinets) {
        if (!cabinet)
            continue;
        if (divided(cabinet->getPositionX(), s) == left)
            m_lsLeftCabinets << cabinet;
        if (divided(cabinet->getPositionY(), s) == top)
            m_lsTopCabinets << cabinet;
    }
    const int width = divided(rightCabinet->getPositionX(), s) - left + dividedSize(rightCabinet->getWidth(), s);
    const int height = divided(bottomCabinet->getPositionY(), s) - top + dividedSize(bottomCabinet->getHeight(), s);
    return QSize(width, height);
}

// Tells how far turned cabinets reach left of the leftmost and above the topmost position, so that
// the picture can be shifted by that much. Reads the lists of the last getScreenInfoImageSize
// call, which must have used the same s.
QSize ExportImage::getScreenOffset(int s)
{
    auto lowest = [s](const QList<CabinetInfo *> &cabinets, bool horizontal) {
        int minimum = 0;
        for (const CabinetInfo *cabinet : cabinets) {
            if (!cabinet || !(std::fabs(cabinet->getRotationAngle()) > double(1e-5f)))
                continue;
            const double w = dividedSize(cabinet->getWidth(), s);
            const double h = dividedSize(cabinet->getHeight(), s);
            const double theta = cabinet->getRotationAngle() * M_PI / 180.0;
            const double corners[4][2] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
            // Turns each corner about the cabinet's own upper left corner and keeps the lowest
            // coordinate. A cabinet of 200 by 100 turned by 90 degrees reaches x -100 and no
            // negative y, so it adds 100 to the width and 0 to the height. The minimum starts at
            // 0, so a cabinet that does not stick out adds nothing.
            for (const auto &corner : corners) {
                const double value = horizontal ? corner[0] * std::cos(theta) - corner[1] * std::sin(theta)
                                                : corner[0] * std::sin(theta) + corner[1] * std::cos(theta);
                minimum = std::min(minimum, int(value));
            }
        }
        return std::abs(minimum);
    };
    return QSize(lowest(m_lsLeftCabinets, true), lowest(m_lsTopCabinets, false));
}

// Groups the screen's cabinets by device and port into newly allocated records with picture
// coordinates. Devices and ports without cabinets get no entry. The caller has to release the
// records.
CabinetPaintMap ExportImage::getCabinetInfoOfDev(const QList<DeviceBaseInfo *> &devices, int s, const QSize &offset,
                                                 int screenIndex)
{
    CabinetPaintMap result;
    ScreenDataInEditZone *screen = m_lsScreenDataInEditZone.value(screenIndex);
    if (!screen)
        return result;
    const int M = m_nPageMargin;
    auto keyOf = [](const QString &port, const QString &model, int index) {
        return QStringLiteral("%1_%2_%3").arg(port, model, QString::number(index));
    };
    for (DeviceBaseInfo *device : devices) {
        if (!device)
            continue;
        QMap<int, QList<CabientPaintInfo *>> ports;
        // The cabinets below are equal to the device, so they share its key.
        const QString key = keyOf(device->getCommPortName(), DeviceLabels::modelName(device->getDevModelID()),
                                  int(device->getDeviceID()));
        QColor color;
        // The first matching row of the connection table decides the colour. Without a match the
        // colour stays invalid, so m_lsDeviceConnectInfo has to be filled beforehand.
        for (const DeviceConnectTableInfo &row : qAsConst(m_lsDeviceConnectInfo)) {
            if (keyOf(row.commPortName, row.modelName, row.deviceId) == key) {
                color = row.deviceColor;
                break;
            }
        }
        const int portCount = device->getPortCount();
        for (int p = 0; p < portCount; ++p) {
            QList<CabientPaintInfo *> list;
            for (const CabinetInfo *cabinet : qAsConst(screen->cabinets)) {
                // Devices are compared by value, not by pointer. The cast to qint8 turns a port
                // number of 255 into -1, which matches no port.
                if (!cabinet || !cabinet->getDeviceInfo() || !(*cabinet->getDeviceInfo() == *device)
                    || int(qint8(cabinet->getUnPortID())) != p)
                    continue;
                auto *record = new CabientPaintInfo;
                // Puts the leftmost cabinet at the margin plus the offset. With s 2, a position of
                // 612, a left of 50, a margin of 40 and no offset, x is 306 + 40 - 50 = 296.
                record->x = divided(cabinet->getPositionX(), s) + M + offset.width() - m_nScreenLeft;
                record->y = divided(cabinet->getPositionY(), s) + M + offset.height() - m_nScreenTop;
                record->width = cabinet->getWidth() / quint32(s);
                record->height = cabinet->getHeight() / quint32(s);
                // The record gets its own copy of the device, which has to be released along with
                // it.
                record->device = new DeviceBaseInfo(*cabinet->getDeviceInfo());
                record->port = quint8(cabinet->getUnPortID());
                record->connect = cabinet->getUnConnectID();
                record->angle = cabinet->getRotationAngle();
                record->rotateCenterX = cabinet->getRotationCenter().x();
                record->rotateCenterY = cabinet->getRotationCenter().y();
                record->rotateCenterType = cabinet->getRotateCenterType();
                record->screenName = cabinet->getScreenName();
                record->color = color;
                list << record;
            }
            if (!list.isEmpty())
                ports.insert(p, list);
        }
        if (!ports.isEmpty())
            result.insert(device, ports);
    }
    return result;
}

// Mirrors the x positions for the view from behind. It changes the shared records themselves, so
// other copies of the map see the new positions and a second call would turn them back. In a
// picture 1100 wide with margin 40, a record at x 40 with width 256 moves to 1099 - 40 - 40 - 256
// = 763.
CabinetPaintMap ExportImage::backViewScreeninfo(QPainter *painter, CabinetPaintMap &records)
{
    painter->save();
    const int width = painter->device() ? painter->device()->width() : 0;
    for (auto &ports : records) {
        for (auto &list : ports) {
            for (CabientPaintInfo *record : list)
                record->x = (width - 1) - m_nPageMargin - record->x - int(record->width);
        }
    }
    painter->restore();
    return records;
}

// Paints one screen and saves it. Returns false when there is no image or screen painter, when the
// company name does not fit, or when saving fails.
bool ExportImage::paintScreenInfo(int, QImage image, CabinetPaintMap records, const QString &folder, int s,
                                  ScreenDataInEditZone *screen)
{
    if (image.isNull() || !m_pDrawScreenInfo)
        return false;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QPen pen = painter.pen();
    pen.setColor(Qt::black);
    painter.setPen(pen);
    QFont font = painter.font();
    font.setPixelSize(20);
    painter.setFont(font);

    m_pDrawScreenInfo->setMapCabientPaintInfo(m_bFrontView ? records : backViewScreeninfo(&painter, records));

    QString name;
    if (!records.isEmpty() && !records.first().isEmpty() && !records.first().first().isEmpty())
        name = records.first().first().first()->screenName;

    // These counters come first, because calculateScreenPhysicsPixel multiplies two of them and
    // DrawInfoCurrTable prints all four.
    m_pDrawScreenInfo->computPixelPoints(m_nPixelWidth, m_nPixelHeight, m_nPixelCount, m_nCabinetArea);
    calculateCabinetsWeight(screen);
    calculateScreenPhysicsPixel(screen);
    calculateCabinetVoltage(screen);

    if (!DrawInfoCurrTable(painter, image, name, s))
        return false;
    m_pDrawScreenInfo->drawScreenInfo(&painter, m_bFrontView, s);
    m_pDrawScreenInfo->paintScreenNote(&painter, image, records);
    // Drawn last so that it lies over the cabinets. The default mode always has it; custom mode
    // needs the checked box and a company name.
    if (!isCustom() || (m_pWatermarkCheckBox->isChecked() && !m_strCompanyName.isEmpty()))
        drawWatermark(painter, m_rectBorder, name);
    // The painter has to let go of the image before savePicture works on it.
    painter.end();

    // A screen without a name is written under its number.
    const QString fileName = name.isEmpty() ? tr("屏幕") + QString::number(m_nCurrentScreen + 1) : name;
    return savePicture(image, picturePath(folder, fileName));
}
