/*
 * Looks up whether a feature is switched on and applies style classes to widgets. The controller
 * overload of featureOn checks the pointers, then hands the list to the other one.
 */
#include "screenmonitorcommon.h"

#include "monitorstorecontroller.h"
#include "monitorviewresources.h"
#include "readfiletostring.h"
#include "userconfigure.h"

#include <QVariant>
#include <QWidget>

namespace ScreenMonitorCommon {

bool featureOn(enum_userConfigure_type id, const QList<ConfigureProperty *> &list)
{
    for (const ConfigureProperty *property : list) {
        if (property && property->getConfigureType() == int(id))
            return property->getIsOpen();
    }
    return false;
}

bool featureOn(const MonitorStoreController *controller, enum_userConfigure_type id)
{
    if (!controller || !controller->getUserConfigureInfo())
        return false;
    return featureOn(id, controller->getUserConfigureInfo()->getListConfigureProperty());
}

QString styleText()
{
    // Runs before the read because the path below lies in the Qt resource system.
    MonitorViewResources::init();
    return readStyleSheet(QStringLiteral(":/resource/style/monitorviewstyle.css"));
}

void setStyleClass(QWidget *widget, const char *styleClass, const QString &style)
{
    if (!widget)
        return;
    // The property goes first; the style sheet set afterwards is then matched against the new
    // class.
    widget->setProperty("class", QString::fromLatin1(styleClass));
    widget->setStyleSheet(style);
}

} // namespace ScreenMonitorCommon
