#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcColourGamut)

// Registers the area's resources (style sheet) once; the library is static.
void initColourGamutResources();
