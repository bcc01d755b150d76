/*
 * Turns a CabinetInfo into a small record and later tells whether the edited cabinet still matches
 * it. Some members are copied as they are; the others are folded into one 64-bit digest, with a
 * flag for values that are not numbers. Building a record and comparing with it use the same
 * digest routine, so both sides read the same members in the same order. When many records are
 * made in a row, a memo spares repeated texts from being digested again.
 */
#include "sentcabinet.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"

#include <cstring>

namespace {

// A 64-bit digest: one wrong "unchanged" in 2^64 comparisons is far below
// any other fault of a send.
class Digest
{
public:
    // The running state enters each step, so the order of the values counts too. An int argument
    // would be ambiguous between the quint64 and double overloads, hence the casts at the callers.
    void add(quint64 v)
    {
        m_h ^= v + 0x9E3779B97F4A7C15ull + (m_h << 6) + (m_h >> 2);
        m_h *= 0xFF51AFD7ED558CCDull;
        m_h ^= m_h >> 33;
    }
    void add(double v)
    {
        // The bits of two NaNs can be equal although the values never compare equal, so the flag
        // is kept beside the digest.
        if (std::isnan(v))
            m_nan = true;
        v += 0.0; // -0 and 0 compare equal
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        add(bits);
    }
    // The length goes in first, then four UTF-16 units per step, then the rest singly: 6
    // characters take four steps.
    void add(const QString &text)
    {
        // Null and empty compare equal.
        add(quint64(text.size()));
        const ushort *chars = text.utf16();
        const int n = text.size();
        int i = 0;
        for (; i + 4 <= n; i += 4)
            add(quint64(chars[i]) | quint64(chars[i + 1]) << 16 | quint64(chars[i + 2]) << 32
                | quint64(chars[i + 3]) << 48);
        for (; i < n; ++i)
            add(quint64(chars[i]));
    }
    quint64 value() const { return m_h; }
    bool nan() const { return m_nan; }

private:
    quint64 m_h = 0x243F6A8885A308D3ull;
    bool m_nan = false;
};

quint64 textDigest(const QString &text)
{
    Digest d;
    d.add(text);
    return d.value();
}

// Every member CabinetInfo's comparison reads besides those kept as they are.
Digest restOf(const CabinetInfo &c, SentTextMemo *memo)
{
    Digest d;
    // Slots follow the order of the text calls, 0 to 8 here; a further text must stay within the
    // 12 of SentTextMemo.
    int slot = 0;
    const auto text = [&d, &slot, memo](const QString &value) {
        // Both branches give the same number, so a record made with a memo can be compared without
        // one.
        d.add(memo ? memo->digestOf(slot, value) : textDigest(value));
        ++slot;
    };
    d.add(quint64(c.getRotateCenterType()));
    d.add(quint64(c.getCatalogID()));
    d.add(quint64(c.getGroupID()));
    text(c.getGroupName());
    d.add(quint64(c.getGroupColor()));
    text(c.getCabinetName());
    text(c.getFactory());
    text(c.getStrUuid());
    text(c.getStrFilePath());
    d.add(quint64(quint32(c.getOffsetX())));
    d.add(quint64(quint32(c.getOffsetY())));
    d.add(c.getGroupAngle());
    d.add(c.getGroupCenterX());
    d.add(c.getGroupCenterY());
    d.add(c.getGroupPosX());
    d.add(c.getGroupPosY());
    d.add(quint64(quint32(c.getGroupWidth())));
    d.add(quint64(quint32(c.getGroupHeight())));
    d.add(double(c.getCabinetsize()));
    d.add(double(c.getCabinetHsize()));
    d.add(double(c.getCabinetweight()));
    d.add(double(c.getCabinetpower()));
    d.add(double(c.getCabinetPointspace()));
    text(c.getScreenName());
    text(c.getCabinetConfigPath());
    d.add(quint64(c.getScannerAngle()));
    text(c.getStrCommPortName());
    const DeviceBaseInfo *device = c.getDeviceInfo();
    // No device counts as model -1, an empty port name and id 0.
    d.add(quint64(quint32(device ? device->getDevModelID() : -1)));
    text(device ? device->getCommPortName() : QString());
    d.add(quint64(quint8(device ? device->getDeviceID() : 0)));
    return d;
}

} // namespace

// Only the last text of each slot is remembered. Without the known flag, a null text could match a
// fresh slot and get its initial digest of 0.
quint64 SentTextMemo::digestOf(int slot, const QString &text)
{
    Slot &s = m_slots[size_t(slot)];
    // The slot's copy keeps the text's buffer alive, so an equal address is
    // the same text.
    if (!s.known || s.text.constData() != text.constData() || s.text.size() != text.size()) {
        s.text = text;
        s.digest = textDigest(text);
        s.known = true;
    }
    return s.digest;
}

SentCabinet::SentCabinet(const CabinetInfo &c) : SentCabinet(c, nullptr) {}

SentCabinet::SentCabinet(const CabinetInfo &c, SentTextMemo *memo)
    : m_stamp(c.changeStamp()),
      m_posX(c.getPosX()),
      m_posY(c.getPosY()),
      m_centreX(c.getRotationCenter().x()),
      m_centreY(c.getRotationCenter().y()),
      m_angle(c.getRotationAngle()),
      m_sceneX(c.getPositionX()),
      m_sceneY(c.getPositionY()),
      m_width(c.getWidth()),
      m_height(c.getHeight()),
      m_connect(c.getUnConnectID()),
      m_port(c.getUnPortID())
{
    const Digest rest = restOf(c, memo);
    m_rest = rest.value();
    m_unequal = rest.nan();
}

// False does not mean changed, only that the stamp cannot settle it.
bool SentCabinet::sameStampAs(const CabinetInfo &c) const
{
    return c.changeStamp() == m_stamp && !std::isnan(m_angle) && !std::isnan(m_centreX) && !std::isnan(m_centreY);
}

bool SentCabinet::sameAs(const CabinetInfo &c) const
{
    // The plain members are compared first; the digest, which walks through the texts, is built
    // only if they all match.
    if (m_unequal || c.getUnPortID() != m_port || c.getUnConnectID() != m_connect
        || c.getRotationAngle() != m_angle || c.getPositionX() != m_sceneX || c.getPositionY() != m_sceneY
        || c.getWidth() != m_width || c.getHeight() != m_height || c.getPosX() != m_posX || c.getPosY() != m_posY)
        return false;
    const QPointF centre = c.getRotationCenter();
    if (centre.x() != m_centreX || centre.y() != m_centreY)
        return false;
    const Digest rest = restOf(c, nullptr);
    return !rest.nan() && rest.value() == m_rest;
}

namespace SentCabinetRules {

SentGroupByPort groupByPort(const SentCabinets &cabinets)
{
    SentGroupByPort groups;
    quint16 substitute = 0xFFFF;
    for (const SentCabinet &c : cabinets) {
        // The port is signed: -1 becomes key 255.
        QMap<quint16, const SentCabinet *> &port = groups[quint8(c.getUnPortID())];
        quint16 key = c.getUnConnectID();
        // A repeated number would replace the earlier cabinet, so it gets a substitute counted
        // down from 65534, with one counter for all ports.
        if (port.contains(key))
            key = --substitute;
        // Points into the caller's vector: the groups are valid only while it lives unchanged.
        port.insert(key, &c);
    }
    return groups;
}

SentCabinets recordsOf(const QList<CabinetInfo *> &cabinets)
{
    SentCabinets records;
    records.reserve(cabinets.size());
    // A screen's cabinets share most of their texts.
    SentTextMemo memo;
    for (const CabinetInfo *c : cabinets)
        records.append(SentCabinet(*c, &memo));
    return records;
}

} // namespace SentCabinetRules
