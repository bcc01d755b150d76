#pragma once

// The property, colour, system and audio pages of the property pane.
#include "browsepropertyaudiowidget.h"
#include "browsepropertycolortwidget.h"
#include "browsepropertypriviewwidget.h"
#include "browsepropertysystemwidget.h"
