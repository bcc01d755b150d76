#pragma once

namespace Tovel {

// Registers the pictures and style sheets of the device and view panes once.
void initPaneResources();

} // namespace Tovel
