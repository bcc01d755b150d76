#pragma once

#include "shell/backupparam.h"

#include <QList>
#include <QString>

class DeviceBaseInfo;

// The legality rules the table editor and its add dialog share. Sender texts
// name sending cards by device index plus one; texts are compared by value.
namespace HotBackupRules {

// The card of the port whose device index is the sender value minus one.
DeviceBaseInfo *cardOf(const QList<DeviceBaseInfo *> &cards, const QString &senderText);
int portCountOf(const QList<DeviceBaseInfo *> &cards, const QString &senderText);
bool sameText(const QString &a, const QString &b);
// Whether a pair uses the port (sender, port) as its main or its backup port.
bool holdsPort(const BackUpParam &pair, const QString &sender, const QString &port);
bool samePair(const BackUpParam &pair, const QString &ms, const QString &mp, const QString &ss, const QString &sp);

} // namespace HotBackupRules
