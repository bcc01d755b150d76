#pragma once

#include <QString>

// One backup pair of the hot backup dialog, copied by value.
struct BackUpParam
{
    QString mainSenderNumber;
    QString mainPortNumber;
    QString backupSenderNumber;
    QString backupPortNumber;
    bool selected = false;
};
