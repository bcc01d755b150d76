#pragma once

#include "cabinetbounds.h"
#include "screenconfig_export.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <array>
#include <cmath>

class CabinetInfo;

// The digests of the texts last seen at each place of a cabinet's digest,
// for records made of many cabinets in a row.
class SCREENCONFIG_EXPORT SentTextMemo
{
public:
    quint64 digestOf(int slot, const QString &text);

private:
    struct Slot
    {
        QString text;
        quint64 digest = 0;
        bool known = false;
    };
    std::array<Slot, 12> m_slots;
};

// What is kept of a cabinet sent to a card: the members its register steps
// are built from, the stamp of the state sent and a digest of every other
// member the cabinets' comparison reads. A later comparison with the edited
// cabinet tells what it told with a whole copy, at a tenth of the size and
// without an object of its own.
class SCREENCONFIG_EXPORT SentCabinet
{
public:
    SentCabinet() = default;
    explicit SentCabinet(const CabinetInfo &cabinet);
    SentCabinet(const CabinetInfo &cabinet, SentTextMemo *memo);

    qint8 getUnPortID() const { return m_port; }
    quint16 getUnConnectID() const { return m_connect; }
    int getPositionX() const { return m_sceneX; }
    int getPositionY() const { return m_sceneY; }
    double getPosX() const { return m_posX; }
    double getPosY() const { return m_posY; }
    uint getWidth() const { return m_width; }
    uint getHeight() const { return m_height; }
    double getRotationAngle() const { return m_angle; }
    QPointF getRotationCenter() const { return QPointF(m_centreX, m_centreY); }
    quint64 changeStamp() const { return m_stamp; }

    // As CabinetInfo's comparison of the cabinet with the one recorded.
    bool sameAs(const CabinetInfo &cabinet) const;
    // Equal stamps: the cabinet is still in the state recorded, told without
    // reading more of it (a rotation that is not a number is left to sameAs).
    bool sameStampAs(const CabinetInfo &cabinet) const;

private:
    quint64 m_stamp = 0;
    quint64 m_rest = 0;
    double m_posX = 0;
    double m_posY = 0;
    double m_centreX = 0;
    double m_centreY = 0;
    double m_angle = 0;
    int m_sceneX = 0;
    int m_sceneY = 0;
    uint m_width = 0;
    uint m_height = 0;
    quint16 m_connect = 65535;
    qint8 m_port = -1;
    // A member of the digest is not a number: never equal, as the comparison has it.
    bool m_unequal = false;
};

Q_DECLARE_TYPEINFO(SentCabinet, Q_MOVABLE_TYPE);

using SentCabinets = QVector<SentCabinet>;
// Port → connection number → the recorded cabinet (not owned), grouped as
// CommonFunction::getCabinetGroupByPort groups cabinets.
using SentGroupByPort = QMap<quint8, QMap<quint16, const SentCabinet *>>;

namespace SentCabinetRules {

SCREENCONFIG_EXPORT SentGroupByPort groupByPort(const SentCabinets &cabinets);
SCREENCONFIG_EXPORT SentCabinets recordsOf(const QList<CabinetInfo *> &cabinets);

// The exact zone of cabinets or of their records, as CommonFunction's
// normal region.
using Bounds = CabinetBounds;

template <typename List>
QRectF zoneOf(const List &cabinets)
{
    Bounds bounds;
    for (const auto *c : cabinets)
        bounds.add(c);
    return bounds.rect();
}

} // namespace SentCabinetRules
