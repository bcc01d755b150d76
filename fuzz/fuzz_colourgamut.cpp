// Harness body of the colour gamut expert configuration file (".fcg"), which
// users bring in from other installations.
#include "colourgamut/colourgamutdata.h"
#include "colourgamut/colourgamutserializecontroller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

int fuzzOneGamutExpertFile(const uint8_t *data, size_t size)
{
    const QString path = QDir::temp().filePath(
        QStringLiteral("orvanta-fuzz-%1-expert.fcg").arg(QCoreApplication::applicationPid()));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(reinterpret_cast<const char *>(data), qint64(size));
        file.close();
        ColourGamutSerializeController *controller = ColourGamutSerializeController::getInstance();
        bool ok = false;
        ProfessorSettingParameter *parameter = controller->deserializeColourParameterData(path, &ok);
        // What was taken must write and read again the same.
        if (ok) {
            ProfessorSettingParameter copy;
            copy = *parameter;
            controller->serializeColourParameterData(&copy, path);
            ProfessorSettingParameter *again = controller->deserializeColourParameterData(path, &ok);
            if (!ok || !(*again->getFactorySettingValue()->getRGBCIE() == *copy.getFactorySettingValue()->getRGBCIE()))
                __builtin_trap();
        }
    }
    QFile::remove(path);
    return 0;
}
