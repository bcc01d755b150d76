/*
 * Registers the compiled-in resources and serves the style text, each done once however often it
 * is called.
 */
#include "tooltabslog.h"

#include "readfiletostring.h"

Q_LOGGING_CATEGORY(lcToolTabs, "orvanta.tooltabs", QtWarningMsg)

static void registerTabResources()
{
    // The macro declares a function, so it must expand outside any namespace.
    Q_INIT_RESOURCE(tabs);
}

namespace ToolTabKit {

void initResources()
{
    static const bool done = [] {
        registerTabResources();
        return true;
    }();
    Q_UNUSED(done)
}

QString styleText()
{
    initResources();
    static const QString text = readStyleSheet(QStringLiteral(":/qss/tooltabs.css"));
    return text;
}

} // namespace ToolTabKit
