#pragma once

#include "shell/mainwindowinterface.h"

// The program's areas put together behind the start page: the main window
// with its device panel, editor, project commands, sending, hot backup,
// monitoring and colour tools. Shared by the program and its whole-job tests.
StartPageHooks programHooks();
