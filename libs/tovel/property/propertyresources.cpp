#include "propertyresources.h"

#include <QtGlobal>

static void initTovelPropertyResources()
{
    Q_INIT_RESOURCE(tovelproperty);
}

namespace Tovel {

void initPropertyResources()
{
    static const bool done = (initTovelPropertyResources(), true);
    Q_UNUSED(done)
}

} // namespace Tovel
