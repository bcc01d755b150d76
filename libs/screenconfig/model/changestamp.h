#pragma once

#include "screenconfig_export.h"

#include <QtGlobal>

// Tells the states of a record apart without reading its members: every
// change takes a number never given before (in any thread), a copy takes its
// original's. Equal stamps therefore mean equal members, as long as every
// change of a member goes through changed() or placementChanged().
class SCREENCONFIG_EXPORT ChangeStamp
{
public:
    ChangeStamp() : m_state(next()), m_base(m_state) {}

    quint64 state() const { return m_state; }
    bool operator==(const ChangeStamp &other) const { return m_state == other.m_state; }
    bool operator!=(const ChangeStamp &other) const { return m_state != other.m_state; }

    void changed() { m_state = m_base = next(); }
    // A change of the placement alone (the members restorePlacement puts
    // back); the rest of the state keeps its number.
    void placementChanged() { m_state = next(); }
    // Back to `taken` after the placement was put back as it was then; only
    // when nothing but the placement changed since, otherwise a new state.
    void placementRestored(const ChangeStamp &taken)
    {
        if (m_base == taken.m_base)
            *this = taken;
        else
            placementChanged();
    }

private:
    static quint64 next();

    quint64 m_state;
    // The state as of the last change that was not of the placement alone.
    quint64 m_base;
};
