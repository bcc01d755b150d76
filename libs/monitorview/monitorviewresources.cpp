#include "monitorviewresources.h"

#include <QFile>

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
    QFile file(QStringLiteral(":/resource/style/monitorviewstyle.css"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace MonitorViewResources
