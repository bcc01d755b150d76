#pragma once

#include "shell/mainwindowinterface.h"

// The program's areas put together behind the start page: the main window
// with its device panel, editor, project commands, sending, hot backup,
// monitoring and colour tools. Shared by the program and its whole-job tests.
StartPageHooks programHooks();

// Ends the program's link to the device server: the adapter, then the
// process-wide proxy, each with its threads. Called after the last window
// has gone and before the application object goes, so that no link thread
// still runs while the program's statics are destroyed.
void endDeviceLink();
