#pragma once

#include <QCoreApplication>
#include <QString>

namespace Tovel {

// What a user does when no device description fits a controller: the
// model, the program version read from it and the folder a description of
// the model goes into (the user's own descriptions folder).
class DescriptionHint
{
    Q_DECLARE_TR_FUNCTIONS(Tovel::DescriptionHint)

public:
    static QString text(int model, const QString &version);
};

} // namespace Tovel
