/*
 * Gives two QObject types value-like copying, which QObject itself does not offer: each copy
 * starts as a new object without a parent and takes over just the data. The list owner copies its
 * entries deeply, so no two owners share a pointer.
 */
#include "colorimeter.h"

#include <cmath>

Colorimeter::Colorimeter(const Colorimeter &other) : QObject(), m_name(other.m_name), m_value(other.m_value) {}

Colorimeter &Colorimeter::operator=(const Colorimeter &other)
{
    if (this != &other) {
        m_name = other.m_name;
        m_value = other.m_value;
    }
    return *this;
}

bool Colorimeter::operator==(const Colorimeter &other) const
{
    if (this == &other)
        return true;
    // 0.0030000 and 0.0030005 are equal here, 0.003 and 0.004 are not.
    return std::fabs(m_value - other.m_value) <= double(1e-6f);
}

OriginalValueDefalutSetting::OriginalValueDefalutSetting(const OriginalValueDefalutSetting &other) : QObject()
{
    setLsColorimeter(other.m_lsColorimeter);
}

OriginalValueDefalutSetting &OriginalValueDefalutSetting::operator=(const OriginalValueDefalutSetting &other)
{
    if (this != &other)
        setLsColorimeter(other.m_lsColorimeter);
    return *this;
}

OriginalValueDefalutSetting::~OriginalValueDefalutSetting()
{
    qDeleteAll(m_lsColorimeter);
}

void OriginalValueDefalutSetting::setLsColorimeter(const QList<Colorimeter *> &list)
{
    // Copies first: the given list may be this record's own.
    QList<Colorimeter *> copies;
    for (const Colorimeter *entry : list)
        if (entry)
            copies << new Colorimeter(*entry);
    // Pointers handed out earlier by lsColorimeter dangle after this swap.
    const QList<Colorimeter *> old = m_lsColorimeter;
    m_lsColorimeter = copies;
    qDeleteAll(old);
}
