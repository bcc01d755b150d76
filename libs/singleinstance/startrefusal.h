#pragma once

#include "singleinstance.h"
#include "singleinstance_export.h"

#include <QString>

namespace LocalSocketPlace {
struct FolderCheck;
}

// A start refused for the folder of the local sockets or for the lock file,
// told to the user in the language of the program's translator: which
// folder or file, why, and what to do next. Every program with a window
// shows the same words, from this library's translation file, which its
// own translation merges in (context "StartRefusal").
namespace StartRefusal {

// The refusal of the folder of the local sockets as it stands now; empty
// when the folder is fine.
SINGLEINSTANCE_EXPORT QString socketFolderText();
// The same for a check already made.
SINGLEINSTANCE_EXPORT QString socketFolderText(const LocalSocketPlace::FolderCheck &check);

// The lock file at `lockPath` that could not be made; empty for None.
SINGLEINSTANCE_EXPORT QString lockText(SingleInstance::LockFailure failure, const QString &lockPath);

} // namespace StartRefusal
