#pragma once

#include "chromadiagram_export.h"

#include <QList>
#include <QObject>

// The constant colour data of the diagram: the display colour system, the
// black-body locus at 54 temperatures and the CIE 1931 2-degree
// colour-matching functions from 360 nm to 830 nm at 1 nm. Filled once by
// the constructor.
class CHROMADIAGRAM_EXPORT CEIAtlasValue : public QObject
{
    Q_OBJECT

public:
    struct TColorSystem
    {
        float redX;
        float redY;
        float greenX;
        float greenY;
        float blueX;
        float blueY;
        float whiteX;
        float whiteY;
    };

    struct BlackBodyRadiation
    {
        qint32 temperature; // kelvin
        double x;
        double y;
    };

    struct CEIAtlasCoordinate
    {
        qint32 waveLength; // nanometres
        double xBar;
        double yBar;
        double zBar;
    };

    explicit CEIAtlasValue(QObject *parent = nullptr);
    ~CEIAtlasValue() override;

    // Appends the tables; the constructor calls it once on empty lists.
    void initData();

    TColorSystem m_colorSystem{};
    QList<BlackBodyRadiation> m_lsBlackBodyRadiation;
    QList<CEIAtlasCoordinate> m_lsCEIAtlasCoordinate;
};

Q_DECLARE_TYPEINFO(CEIAtlasValue::BlackBodyRadiation, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(CEIAtlasValue::CEIAtlasCoordinate, Q_PRIMITIVE_TYPE);
