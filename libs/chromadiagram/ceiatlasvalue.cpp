/*
 * Fills the object's colour lists at construction, turning the plain rows of cietables.inc into
 * the public record types.
 */
#include "ceiatlasvalue.h"

namespace {

// Both row types have to stand before the include, as its tables are made of them.
struct CieCmfRow
{
    int waveLength;
    double xBar;
    double yBar;
    double zBar;
};

struct CieBlackBodyRow
{
    int temperature;
    double x;
    double y;
};

#include "cietables.inc"

} // namespace

CEIAtlasValue::CEIAtlasValue(QObject *parent) : QObject(parent)
{
    initData();
}

CEIAtlasValue::~CEIAtlasValue() = default;

void CEIAtlasValue::initData()
{
    // Primaries of the display colour system; the white is D65.
    m_colorSystem = {0.625f, 0.34f, 0.275f, 0.605f, 0.15f, 0.065f, 0.3127f, 0.3291f};

    for (const CieBlackBodyRow &row : kBlackBodyRows)
        m_lsBlackBodyRadiation.append({row.temperature, row.x, row.y});
    for (const CieCmfRow &row : kCieCmfRows)
        m_lsCEIAtlasCoordinate.append({row.waveLength, row.xBar, row.yBar, row.zBar});
}
