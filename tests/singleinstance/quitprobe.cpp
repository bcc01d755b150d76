// A program that holds an instance channel and lock and ends on quit
// signals, as the system's programs do; it sends itself the signals given
// on its command line, one right after the other, once its loop runs.
#include "quitsignals.h"
#include "singleinstance.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return 3;
    SingleInstance instance(arguments.at(1));
    if (!instance.tryRun())
        return 4;
    QuitSignals quitSignals;
    if (!quitSignals.isActive())
        return 5;
    quitSignals.quitApplicationOnSignal();
    QTimer::singleShot(0, &app, [&arguments] {
        for (int i = 2; i < arguments.size(); ++i)
            ::raise(arguments.at(i).toInt());
    });
    return app.exec();
}
