#include "paneresources.h"

#include <QtGlobal>

// At global scope: the resource functions are global.
static void registerAll()
{
    Q_INIT_RESOURCE(devicepane);
    Q_INIT_RESOURCE(browseview);
}

namespace Tovel {

void initPaneResources()
{
    static const bool done = [] {
        registerAll();
        return true;
    }();
    Q_UNUSED(done)
}

} // namespace Tovel
