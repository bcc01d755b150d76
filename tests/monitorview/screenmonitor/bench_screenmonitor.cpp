// Update and language passes of the screen view on screens of 100, 1,000
// and 5,000 cabinets: run by hand, prints milliseconds per pass and per
// 1,000 cabinets so that the growth can be compared.
#include "monitormodelbuilder.h"
#include "monitorsensorbuilder.h"
#include "monitorviewresources.h"
#include "screenmonitorwidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

using namespace MonitorModelBuilder;
using namespace MonitorSensorBuilder;

namespace {

// Sorts the timings and returns the middle one, so a single slow round does not move the result:
// of 7 rounds it is the fourth smallest, of 3 the second. An even number of rounds gives the upper
// of the two middle values. rounds must be at least 1, since an empty list has no element to
// return.
double medianMs(const std::function<void()> &pass, int rounds)
{
    QList<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        pass();
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is built, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MonitorViewResources::init();
    QTextStream out(stdout);
    out << "cabinets  update ms  language ms  update ms/1000  language ms/1000\n";
    for (int count : {100, 1000, 5000}) {
        MonitorStoreController controller;
        const int columns = 100;
        // The number of rows is rounded up and the surplus cut off: 250 cabinets would take 3 rows
        // of 100 and drop the last 50.
        addScreen(&controller, QStringLiteral("S"), grid(columns, (count + columns - 1) / columns, 64, 64).mid(0, count));
        setAllFeatures(&controller, true);
        ScreenMonitorConfig *config = addScreenConfig(&controller, QStringLiteral("S"));
        const QList<CabinetInScreenModelData *> cabinets = heldCabinets(&controller, QStringLiteral("S"));
        for (int i = 0; i < cabinets.size(); ++i) {
            fillNormal(cabinets.at(i));
            addCabinetConfig(config, cabinets.at(i));
            if (i % 7 == 0)
                setTemperature(cabinets.at(i)->getMonitorDataModel()->scannerMonitorData(), 90);
            if (i % 11 == 0)
                cabinets.at(i)->setIsOnline(false);
        }
        controller.initMonitorStatisticsModelData();
        ScreenMonitorWidget view(&controller);
        view.initData(QStringLiteral("S"));
        // This first update stays outside the timing, so the medians cover repeated passes over a
        // view that is already filled.
        view.updateData(QStringLiteral("S"));
        const int rounds = count >= 5000 ? 3 : 7;
        const double update = medianMs([&] { view.updateData(QStringLiteral("S")); }, rounds);
        const double language = medianMs([&] { view.updateLanguage(); }, rounds);
        // A field width stays in force until the next one is set, hence the 0 before the newline.
        out << qSetFieldWidth(8) << count << qSetFieldWidth(11) << update << qSetFieldWidth(13) << language
            << qSetFieldWidth(16) << update * 1000 / count << qSetFieldWidth(18) << language * 1000 / count
            << qSetFieldWidth(0) << "\n";
        out.flush();
    }
    return 0;
}
