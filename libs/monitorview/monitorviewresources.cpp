/*
 * Registers the built-in monitoring resources once and reads the style sheet from them.
 */
#include "monitorviewresources.h"
#include "readfiletostring.h"

// Stands outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void registerMonitorViewResources()
{
    Q_INIT_RESOURCE(monitorview);
}

namespace MonitorViewResources {

void init()
{
    static const bool done = (registerMonitorViewResources(), true);
    Q_UNUSED(done)
}

QString styleSheet()
{
    init();
    return readStyleSheet(QStringLiteral(":/resource/style/monitorviewstyle.css"));
}

} // namespace MonitorViewResources
