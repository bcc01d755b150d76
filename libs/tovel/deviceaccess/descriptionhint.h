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
    // No description of the model fits the version (or none exists at all).
    static QString text(int model, const QString &version);
    // The model's descriptions all start above the version read.
    static QString versionBelowText(int model, const QString &version, double lowest);
    // The fitting description has no program list to read the versions by.
    static QString noProgramListText(int model, const QString &version, const QString &name);
    static QString folder();
};

} // namespace Tovel
