// The page furniture of every exported picture: frame, information block,
// notes and watermark, and the totals the notes show.
#include "exportimage.h"
#include "installpaths.h"

#include "cabinetinfo.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "screendataconvertor.h"
#include "uifont.h"

#include <QCoreApplication>
#include <QDate>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <cmath>
#include <safepicture.h>

// Draws the frame, the information block in the lower right corner and, for screen pictures, the
// notes at the left. It sets m_rectBorder and m_strCompanyName, which the watermark needs, so it
// has to run before drawWatermark. The notes print the pixel, weight, size and voltage members as
// they stand, so those must be computed first. Returns false, with the painter restored, when a
// custom company name is wider than twice the block.
bool ExportImage::DrawInfoCurrTable(QPainter &painter, QImage image, QString name, int scale)
{
    const int W = image.width();
    const int H = image.height();
    const int M = m_nPageMargin;
    const int IW = m_nInfoWidth;
    const int RH = m_nInfoRowHeight;
    const bool custom = isCustom();

    painter.save();
    QPen pen = painter.pen();
    pen.setColor(Qt::gray);
    painter.setPen(pen);
    QFont font = UiFont::font();
    font.setPointSize(18);
    painter.setFont(font);

    m_rectBorder = QRectF(M, M, W - 2 * M, H - 2 * M);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(m_rectBorder);

    const int x0 = W - IW - M;
    QRect textRect;
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::NoWrap);
    // The full block has four rows: logo, company name, title and date. It stands on the bottom
    // margin, so every change of rows needs a new top.
    int rows = 4;
    int top = H - 4 * RH - M;
    const QString field = m_pCompanyNameEdit->text();
    if (!custom) {
        m_strCompanyName = defaultCompanyName();
        textRect = QRect(x0 + 10, top + RH, IW, RH);
    } else {
        if (!field.isEmpty()) {
            const int w = painter.fontMetrics().horizontalAdvance(field);
            // With the default width of 400, a name up to 400 pixels takes one row, and one up to
            // 800 wraps over two rows and makes the block five rows high.
            if (w > 2 * IW) {
                painter.restore();
                return false;
            }
            m_strCompanyName = field;
            if (w > IW) {
                rows = 5;
                top = H - 5 * RH - M;
                textRect = QRect(x0 + 10, top + RH, IW, 2 * RH);
                option.setWrapMode(QTextOption::WordWrap);
            } else {
                textRect = QRect(x0 + 10, top + RH, IW, RH);
            }
        } else {
            m_strCompanyName.clear();
            rows = 3;
            top = H - 3 * RH - M;
        }
        // textRect stays valid when the logo row goes: with H 1000, RH 50 and M 40 the name sits
        // at 810 below a top of 760, and without the logo top itself becomes 810.
        if (m_strLogoPath.isNull()) {
            rows -= 1;
            top = H - rows * RH - M;
        }
    }
    m_nInfoRows = rows;
    m_nInfoTop = top;

    painter.drawRect(QRect(x0, top, IW, rows * RH));
    if (!custom || !field.isEmpty() || !m_pLogoLabel->toolTip().isEmpty())
        painter.drawLine(x0, H - 2 * RH - M, W - M, H - 2 * RH - M);
    painter.drawLine(x0, H - RH - M, W - M, H - RH - M);

    pen.setColor(Qt::black);
    painter.setPen(pen);

    m_strDrawLogoPath = custom ? m_strLogoPath
                               : InstallPaths::dataPath(QStringLiteral("Resource/image/export/logo.png"));
    if (!m_strDrawLogoPath.isEmpty()) {
        const QImage logo = SafeFile::readImage(m_strDrawLogoPath);
        if (!logo.isNull())
            painter.drawImage(QRect(x0 + 10, top, 280, 50), logo);
    }
    if (!m_strCompanyName.isEmpty())
        painter.drawText(QRectF(textRect), m_strCompanyName, option);
    painter.drawText(QRect(x0 + 10, H - 2 * RH - M, IW, RH), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("标题 : ") + name);
    painter.drawText(QRect(x0 + 10, H - RH - M, IW, RH), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("日期 : ") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));

    // The translated word is the switch here and in drawWatermark, so both must compare with the
    // same text.
    if (name != tr("设备")) {
        QFont noteFont = painter.font();
        noteFont.setPixelSize(16);
        painter.setFont(noteFont);
        // A missing logo or name moves top down by one row each. Taking that row off again keeps
        // the notes at the height they have beside a four-row block.
        int anchor = top;
        if (custom) {
            if (m_strDrawLogoPath.isEmpty())
                anchor -= RH;
            if (m_strCompanyName.isEmpty())
                anchor -= RH;
        }
        painter.drawText(QPoint(M + 10, anchor + M - 130), tr("注："));
        const int x = M + 40;
        const int B = anchor + M - 50;
        const QString px = QStringLiteral("px");
        const QStringList lines{
            tr("C-发送卡序号"),
            tr("P-网口序号"),
            tr("RV-接收卡序号"),
            tr("A-旋转角度"),
            tr("WH-箱体大小"),
            tr("压缩比例") + QStringLiteral("-1:") + QString::number(scale),
            m_bFrontView ? tr("正视图") : tr("背视图"),
            tr("屏体带载：") + QString::number(m_nPixelCount) + px,
            tr("实际带载像素点：") + QString::number(m_nCabinetArea) + px,
            tr("实际带载像素宽：") + QString::number(m_nPixelWidth) + px,
            tr("实际带载像素高：") + QString::number(m_nPixelHeight) + px,
            tr("电压：") + QString::number(m_nCabinetVoltage) + QStringLiteral("V"),
            tr("重量：") + QString::number(double(m_fCabinetWeight), 'g', 6) + QStringLiteral("kg"),
            tr("尺寸：") + QString::number(double(m_fScreenWidthMm), 'g', 6) + QStringLiteral("mm * ")
                + QString::number(double(m_fScreenHeightMm), 'g', 6) + QStringLiteral("mm"),
        };
        // With H 1000 and a four-row block the anchor is 760, so B is 750 and the fourteen lines
        // run from 690 to 950, just above the frame's lower edge at 960. Another line would cross
        // it.
        for (int i = 0; i < lines.size(); ++i)
            painter.drawText(QPoint(x, B - 60 + 20 * i), lines.at(i));
    }
    painter.restore();
    return true;
}

// Law of cosines for the angle between the width and the diagonal. A rectangle of 400 by 300 has
// the diagonal 500, which gives acos(0.8), about 36.9 degrees. A rectangle without width gives 0
// instead of a division by zero.
double ExportImage::watermarkAngle(const QRectF &rect)
{
    const double b = rect.width();
    const double c = rect.height();
    const double d = std::sqrt(b * b + c * c);
    if (b <= 0 || d <= 0)
        return 0;
    return std::acos((d * d + b * b - c * c) / (2 * b * d)) * 180.0 / M_PI;
}

// Writes the text along the rising diagonal of rect. In custom mode the text is the company name
// that DrawInfoCurrTable stored last.
void ExportImage::drawWatermark(QPainter &painter, QRectF rect, QString name)
{
    painter.save();
    QFont f1 = UiFont::font();
    f1.setPointSize(20);
    f1.setWeight(75);
    painter.setFont(f1);
    const QString text = isCustom() ? m_strCompanyName : defaultWatermarkText();
    painter.setOpacity(0.3);
    QPen pen = painter.pen();

    const double b = rect.width();
    const double c = rect.height();
    const double d = std::sqrt(b * b + c * c);
    const double angle = watermarkAngle(rect);

    // Size 50 stays when the text at 20 points is shorter than half the diagonal; longer texts get
    // their size from the search below.
    int size = 50;
    if (QFontMetricsF(f1, painter.device()).horizontalAdvance(text) >= d / 2) {
        // The first point size whose width reaches the whole diagonal.
        for (int k = 1; k < 2000; ++k) {
            QFont probe = UiFont::font();
            probe.setPointSize(k);
            probe.setWeight(75);
            size = k;
            if (QFontMetricsF(probe, painter.device()).horizontalAdvance(text) >= d)
                break;
        }
    }

    double ax = 0;
    double ay = 0;
    if (name == tr("设备")) {
        ax = rect.x() * 0.8;
        ay = (rect.y() + rect.height()) * ((c > 0 && b / c > 2) ? 0.8 : 0.9);
    } else {
        ax = rect.x() * 0.9;
        ay = (rect.y() + rect.height()) * 0.9;
    }
    f1.setPixelSize(size);
    painter.setFont(f1);
    pen.setColor(Qt::lightGray);
    painter.setPen(pen);
    // Moves the origin near the lower left corner and turns the axes counter-clockwise, so the x
    // axis climbs with the diagonal. The text box is as wide as the diagonal d, which lets
    // AlignHCenter centre the text along it.
    painter.translate(ax, ay);
    painter.rotate(-angle);
    painter.drawText(QRectF(rect.x(), rect.y(), d, d), Qt::AlignHCenter, text);
    painter.restore();
}

// The sum restarts at 0 for each call, so nothing carries over from the previous screen.
void ExportImage::calculateCabinetsWeight(ScreenDataInEditZone *screen)
{
    m_fCabinetWeight = 0;
    if (!screen)
        return;
    for (const CabinetInfo *cabinet : qAsConst(screen->cabinets)) {
        if (cabinet)
            m_fCabinetWeight += float(cabinet->getCabinetweight());
    }
}

void ExportImage::calculateScreenPhysicsPixel(ScreenDataInEditZone *screen)
{
    m_fScreenWidthMm = 0;
    m_fScreenHeightMm = 0;
    if (!screen || screen->cabinets.isEmpty() || !screen->cabinets.first())
        return;
    const float pitch = float(screen->cabinets.first()->getCabinetPointspace());
    m_fScreenWidthMm = pitch * float(m_nPixelWidth);
    m_fScreenHeightMm = pitch * float(m_nPixelHeight);
}

// Takes the voltage of the first cabinet for the whole screen, or 220 when there is none.
void ExportImage::calculateCabinetVoltage(ScreenDataInEditZone *screen)
{
    m_nCabinetVoltage = 220;
    if (!screen || screen->cabinets.isEmpty() || !screen->cabinets.first())
        return;
    m_nCabinetVoltage = screen->cabinets.first()->getCabinetVoltage();
}
