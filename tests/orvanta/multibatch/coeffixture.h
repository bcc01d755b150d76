#pragma once

// Batches, areas and card blocks for the coefficient reader, writer and
// controller tests.
#include "carddecoder.h"

#include "multibatch/batchmodelmanager.h"
#include "multibatch/multibatchdata.h"

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QUuid>

namespace CoefFixture {

inline ScanBoardSelectedAreaInfo *area(const QString &com, quint8 sender, quint8 port, quint16 connect,
                                       const QRect &rect, int cardWidth = 256, int cardHeight = 128)
{
    auto *a = new ScanBoardSelectedAreaInfo;
    ScanBoardRegionInfo *r = a->getScanBoardInfo();
    r->PortName = com;
    r->setSenderIndex(sender);
    r->setPortIndex(port);
    r->setConnectIndex(connect);
    r->setWidth(cardWidth);
    r->setHeight(cardHeight);
    a->SelectedRectInSB = {rect};
    return a;
}

// Left, top, right, bottom as the card's pixel corners.
inline QRect corners(int l, int t, int r, int b)
{
    return QRect(QPoint(l, t), QPoint(r, b));
}

inline BatchCoefficient coefficient(std::initializer_list<int> nine)
{
    BatchCoefficient c;
    int *v[] = {&c.redRCoef, &c.redGCoef, &c.redBCoef, &c.greenRCoef, &c.greenGCoef, &c.greenBCoef,
                &c.blueRCoef, &c.blueGCoef, &c.blueBCoef};
    int i = 0;
    for (int x : nine)
        *v[i++] = x;
    return c;
}

inline BatchCoefficient identity()
{
    return coefficient({2047, 0, 0, 0, 2047, 0, 0, 0, 2047});
}

// The nine coefficients of a set in the editors' order.
inline QVector<int> nine(const BatchCoefficient &c)
{
    return {c.redRCoef,   c.redGCoef,   c.redBCoef,  c.greenRCoef, c.greenGCoef,
            c.greenBCoef, c.blueRCoef, c.blueGCoef, c.blueBCoef};
}

// The 32 bytes a card returns for a set.
inline QByteArray block(const BatchCoefficient &c)
{
    return CardDecoder::coefficientBlockBytes(nine(c));
}

// The area command that asks the card for the average of `rect`
// (operation 0), or with a set sets it for `rect` (operation 1).
inline QByteArray areaCommand(const QRect &rect)
{
    return CardDecoder::areaCommandBytes(0, rect);
}
inline QByteArray areaCommand(const QRect &rect, const BatchCoefficient &c)
{
    return CardDecoder::areaCommandBytes(1, rect, block(c));
}

inline QString coefText(const BatchCoefficient &c)
{
    return QStringLiteral("%1 %2 %3 / %4 %5 %6 / %7 %8 %9")
        .arg(c.redRCoef).arg(c.redGCoef).arg(c.redBCoef)
        .arg(c.greenRCoef).arg(c.greenGCoef).arg(c.greenBCoef)
        .arg(c.blueRCoef).arg(c.blueGCoef).arg(c.blueBCoef);
}

inline void setGun(SingleBatchData *b, int color, float lum, float x, float y)
{
    auto *g = new GunMeasurementPrecision;
    g->GMPColor = color;
    g->Lum = lum;
    g->Cx = x;
    g->Cy = y;
    b->addGunColor(g);
}

// A batch ready for a start: one state record, the three default entries
// (scaled by lumScale) and the given sample areas.
inline SingleBatchData *addBatch(const QList<ScanBoardSelectedAreaInfo *> &areas, double lumScale = 1.0)
{
    BatchModelManager *model = BatchModelManager::instance();
    const QUuid id = QUuid::createUuid();
    model->addSingleBatchData(id);
    SingleBatchData *b = model->getSingleBatchData(id);
    b->getBatchSData().append(new BatchStateData);
    setGun(b, Gun_Red, float(900 * lumScale), 0.69f, 0.30f);
    setGun(b, Gun_Green, float(1800 * lumScale), 0.17f, 0.74f);
    setGun(b, Gun_Blue, float(300 * lumScale), 0.13f, 0.08f);
    b->getListAreaInfo().append(areas);
    return b;
}

inline QList<SingleBatchData *> batchesInKeyOrder()
{
    QList<SingleBatchData *> out;
    BatchModelManager *model = BatchModelManager::instance();
    for (const QString &key : model->getBatchKeys())
        out.append(model->getSingleBatchDataToStr(key));
    return out;
}

inline void resetModel()
{
    BatchModelManager *model = BatchModelManager::instance();
    model->clearBatchDataList();
    model->setOpreType(OpreType_Manual);
    model->setIsAdjustNomal(true);
}

} // namespace CoefFixture
