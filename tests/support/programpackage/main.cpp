// makereceiverpackage FOLDER MODULEID [BYTES]: writes a receiving-card
// program package for a person to load from the program's upgrade button.
#include "receiverpackage.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: makereceiverpackage FOLDER MODULEID [BYTES]\n");
        return 2;
    }
    const int size = args.size() > 3 ? args.at(3).toInt() : 3000;
    if (!ReceiverPackage::write(args.at(1), args.at(2), ReceiverPackage::programBytes(size))) {
        std::fprintf(stderr, "makereceiverpackage: cannot write the package\n");
        return 1;
    }
    return 0;
}
