// Writes the colour temperature files the main program reads at start: the
// default colour temperature model, and the table derived from it with the
// same computation the colour panel sends, one row per step of the panel's
// colour temperature range.
// Usage: makecolortempdata <folder>   (writes ColorData.txt and ColorTRGBMapping.bin)
#include "colour/colortempdata.h"
#include "colour/colortempmath.h"
#include "serializer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {
// The colour temperature slider's range and step.
constexpr int FirstTemperature = 4000;
constexpr int LastTemperature = 9500;
constexpr int Step = 100;
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: makecolortempdata <folder>\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        err << "cannot create " << folder << '\n';
        return 1;
    }
    const ColorTempData model;
    SerializeToXML writer;
    if (!writer.saveXml(&model, folder + QStringLiteral("/ColorData.txt"))) {
        err << writer.errorString() << '\n';
        return 1;
    }
    ColorTempRGBConfig table;
    for (int t = FirstTemperature; t <= LastTemperature; t += Step) {
        ColorTempMath::Brightness rgb;
        if (!ColorTempMath::brightnessFromColorTemp(model, t, &rgb)) {
            err << "no brightness for " << t << " K\n";
            return 1;
        }
        auto *row = new ColorTempRGBMapping;
        row->setParent(&table);
        row->setObjectName(QStringLiteral("ColorTempRGBMapping"));
        row->setColorTemp(t);
        row->setRedBright(rgb.red);
        row->setGreenBright(rgb.green);
        row->setBlueBright(rgb.blue);
    }
    if (!writer.saveXml(&table, folder + QStringLiteral("/ColorTRGBMapping.bin"))) {
        err << writer.errorString() << '\n';
        return 1;
    }
    return 0;
}
