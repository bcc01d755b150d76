#pragma once

namespace Tovel {

// Registers the pictures of the parameter panels (kept in the static library).
void initPropertyResources();

} // namespace Tovel
