#pragma once

// The C functions the controller plug-in library exports, as the main
// program binds them by name at run time.

#include <QStringList>

class QWidget;

// Returns 0 when the plug-in's window was created.
using TovelMainDllFn = int (*)(int argc, const QStringList &argv, bool online, QWidget *parent,
                               bool hidden, double width, double height);
using SetBaseInfoListFn = void (*)(bool online, QWidget *parent, double width, double height);
using TovelWindowIsOpenFn = bool (*)();
using SetTovelWindowActiveShowFn = void (*)();
using ReleaseFn = void (*)();

static constexpr const char TOVEL_MAIN_DLL_SYMBOL[] = "TovelMainDll";
static constexpr const char SET_BASE_INFO_LIST_SYMBOL[] = "SetBaseInfoList";
static constexpr const char TOVEL_WINDOW_IS_OPEN_SYMBOL[] = "TovelWindowIsOpen";
static constexpr const char SET_TOVEL_WINDOW_ACTIVE_SHOW_SYMBOL[] = "SetTovelWindowActiveShow";
static constexpr const char RELEASE_SYMBOL[] = "Release";
