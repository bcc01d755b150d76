/*
 * Sets up the area's log category, info and above by default, and a resource registration that
 * runs once.
 */
#include "colourgamut/colourgamutlog.h"

#include <QtGlobal>

Q_LOGGING_CATEGORY(lcColourGamut, "orvanta.colourgamut", QtInfoMsg)

static void registerColourGamutResources()
{
    Q_INIT_RESOURCE(colourgamut);
}

void initColourGamutResources()
{
    static const bool registered = (registerColourGamutResources(), true);
    Q_UNUSED(registered)
}
