#pragma once

// Pixels one output port of a sending card may carry: 2,070,000 on a coaxial
// port (type 1), 659,722.1875 on an Ethernet port; halved when the caller's
// rule asks for it (cards without 8-bit load enabled, in the canvas wiring).
namespace PortCapacity {

enum PortType { Ethernet = 0, Coaxial = 1 };

double getPortMaxLoadingPixels(int portType, bool halve = false);

} // namespace PortCapacity
