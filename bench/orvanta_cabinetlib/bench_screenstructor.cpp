// Times the screen builder on screens of 1,000 and 10,000 cabinets (128 x
// 128 px, 16 Ethernet ports per card, load 1920 x 1080), wired in a row and
// a column pattern and unwired, and prints the median of the rounds and the
// cost per cabinet, so that linear growth shows as a flat per-cabinet cost.

#include "cabinetlib/screenstructor.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "projectrecords.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

double medianMs(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The builder's per-port trace would be timed with it.
    QLoggingCategory::setFilterRules(QStringLiteral("orvanta.cabinetlib.*.debug=false"));
    const int rounds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 9;

    DeviceCapability model;
    model.ModelID = 4355;
    model.m_sendProperty->setNetCount(16);
    QMap<int, DeviceCapability *> capabilities{{4355, &model}};
    CabinetData type;
    type.setFactory(QStringLiteral("Bench"));
    type.setCabinet(QStringLiteral("P4"));
    type.setWidth(128);
    type.setHeight(128);

    QTextStream out(stdout);
    out << "cabinets  pattern   median ms   us/cabinet   cards\n";
    const struct
    {
        int columns;
        int rows;
    } sizes[] = {{40, 25}, {100, 100}};
    for (const auto &size : sizes) {
        for (int pattern : {0, 1, -1}) {
            std::vector<double> samples;
            int cards = 0;
            int count = 0;
            for (int r = 0; r < rounds; ++r) {
                ScreenStructor structor(capabilities);
                QList<CabinetInfo *> cabinets;
                QList<DeviceBaseInfo *> devices;
                QElapsedTimer timer;
                timer.start();
                const bool ok = pattern == -1
                    ? structor.CreateScreen(&type, size.columns, size.rows, &cabinets)
                    : structor.CreateScreen(&type, 4355, 0, size.columns, size.rows, pattern, &cabinets, &devices,
                                            QSize(1920, 1080));
                samples.push_back(double(timer.nsecsElapsed()) / 1e6);
                if (!ok)
                    return 1;
                count = cabinets.size();
                cards = devices.size();
                qDeleteAll(cabinets);
                qDeleteAll(devices);
            }
            const double ms = medianMs(samples);
            out << QStringLiteral("%1  %2  %3  %4  %5\n")
                       .arg(count, 8)
                       .arg(pattern == -1 ? QStringLiteral("unwired") : QString::number(pattern), 7)
                       .arg(ms, 10, 'f', 2)
                       .arg(ms * 1000.0 / count, 11, 'f', 2)
                       .arg(cards, 6);
        }
    }
    return 0;
}
