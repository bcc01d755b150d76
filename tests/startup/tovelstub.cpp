// A stand-in for the controller plug-in: exports the plug-in's C functions,
// records every call and keeps a window-open flag instead of a window.
// Built in variants that each lack one function.

#include "tovelplugin.h"

#include <QStringList>
#include <QWidget>

namespace {
QStringList s_calls;
bool s_windowOpen = false;

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString parentText(QWidget *parent)
{
    return parent ? parent->objectName() : QStringLiteral("none");
}
} // namespace

extern "C" {

#ifndef TOVEL_STUB_WITHOUT_MAIN
Q_DECL_EXPORT int TovelMainDll(int argc, const QStringList &argv, bool online, QWidget *parent,
                               bool hidden, double width, double height)
{
    s_calls << QStringLiteral("TovelMainDll %1 [%2] online=%3 parent=%4 hidden=%5 %6x%7")
                   .arg(argc)
                   .arg(argv.join(QLatin1Char('|')))
                   .arg(flag(online))
                   .arg(parentText(parent))
                   .arg(flag(hidden))
                   .arg(width)
                   .arg(height);
    if (argc <= 1 || argc != argv.size())
        return -1;
    s_windowOpen = true;
    return 0;
}
#endif

Q_DECL_EXPORT void SetBaseInfoList(bool online, QWidget *parent, double width, double height)
{
    s_calls << QStringLiteral("SetBaseInfoList online=%1 parent=%2 %3x%4")
                   .arg(flag(online))
                   .arg(parentText(parent))
                   .arg(width)
                   .arg(height);
}

Q_DECL_EXPORT bool TovelWindowIsOpen()
{
    s_calls << QStringLiteral("TovelWindowIsOpen");
    return s_windowOpen;
}

#ifndef TOVEL_STUB_WITHOUT_ACTIVE_SHOW
Q_DECL_EXPORT void SetTovelWindowActiveShow()
{
    s_calls << QStringLiteral("SetTovelWindowActiveShow");
}
#endif

Q_DECL_EXPORT void Release()
{
    s_calls << QStringLiteral("Release");
    s_windowOpen = false;
}

// Test controls, not part of the plug-in's interface.
Q_DECL_EXPORT QStringList TovelStubTakeCalls()
{
    const QStringList calls = s_calls;
    s_calls.clear();
    return calls;
}

Q_DECL_EXPORT void TovelStubSetWindowOpen(bool open)
{
    s_windowOpen = open;
}

} // extern "C"
