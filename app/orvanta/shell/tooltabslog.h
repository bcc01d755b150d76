#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcToolTabs)

namespace ToolTabKit {
// The library's pictures live in a static library: registered on first use.
void initResources();
// The looks the pages, the palette and the alignment dialog take from their
// selectors, read once.
QString styleText();
} // namespace ToolTabKit
