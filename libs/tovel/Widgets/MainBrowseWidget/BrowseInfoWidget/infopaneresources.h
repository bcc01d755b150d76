#pragma once

namespace Tovel {

// Registers the pictures of the info pane and the plug-in's style sheet
// (the plug-in is a static library: its resources need a call). Any page
// may be made first, so each calls it; it acts once.
void initInfoPaneResources();

} // namespace Tovel
