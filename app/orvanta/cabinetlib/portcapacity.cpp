/*
 * Treats every port type except Coaxial as Ethernet; halving coaxial gives 1,035,000.
 */
#include "cabinetlib/portcapacity.h"

namespace PortCapacity {

double getPortMaxLoadingPixels(int portType, bool halve)
{
    const double pixels = portType == Coaxial ? 2070000.0 : 659722.1875;
    return halve ? pixels / 2.0 : pixels;
}

} // namespace PortCapacity
