#include "infopaneresources.h"

#include <QtGlobal>

// At global scope: the resource functions are global.
static void registerInfoPane()
{
    Q_INIT_RESOURCE(infopane);
    Q_INIT_RESOURCE(tovel);
}

namespace Tovel {

void initInfoPaneResources()
{
    static const bool done = [] {
        registerInfoPane();
        return true;
    }();
    Q_UNUSED(done)
}

} // namespace Tovel
