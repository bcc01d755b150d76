/*
 * Turns sender texts into cards and compares port texts by number, so holdsPort and samePair also
 * match pairs whose texts are written differently but have the same positive value.
 */
#include "hotbackuprules.h"

#include "devicebaseinfo.h"
#include "hotbackuptypes.h"

namespace HotBackupRules {

// A text worth 3 finds the card with device ID 2; a value below 1, or no matching card, gives
// null.
DeviceBaseInfo *cardOf(const QList<DeviceBaseInfo *> &cards, const QString &senderText)
{
    const int value = HotBackup::textValue(senderText);
    if (value < 1)
        return nullptr;
    for (DeviceBaseInfo *card : cards) {
        if (card && card->getDeviceID() == value - 1)
            return card;
    }
    return nullptr;
}

int portCountOf(const QList<DeviceBaseInfo *> &cards, const QString &senderText)
{
    const DeviceBaseInfo *card = cardOf(cards, senderText);
    return card ? card->getPortCount() : 0;
}

// Two positive values compare as numbers. Otherwise the raw texts must be identical, so two texts
// do not match merely because neither has a value.
bool sameText(const QString &a, const QString &b)
{
    const int x = HotBackup::textValue(a);
    const int y = HotBackup::textValue(b);
    return x > 0 && y > 0 ? x == y : a == b;
}

bool holdsPort(const BackUpParam &pair, const QString &sender, const QString &port)
{
    return (sameText(pair.mainSenderNumber, sender) && sameText(pair.mainPortNumber, port))
           || (sameText(pair.backupSenderNumber, sender) && sameText(pair.backupPortNumber, port));
}

bool samePair(const BackUpParam &pair, const QString &ms, const QString &mp, const QString &ss, const QString &sp)
{
    return sameText(pair.mainSenderNumber, ms) && sameText(pair.mainPortNumber, mp)
           && sameText(pair.backupSenderNumber, ss) && sameText(pair.backupPortNumber, sp);
}

} // namespace HotBackupRules
