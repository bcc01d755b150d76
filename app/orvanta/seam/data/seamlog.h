#pragma once

#include <QLoggingCategory>

// The seam correction's trace of its request chains.
Q_DECLARE_LOGGING_CATEGORY(lcSeam)
