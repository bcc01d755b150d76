/*
 * Copies the colour temperature model and table, looks brightnesses up in the table, and fills
 * both from two files below the program folder. The model is read into a scratch copy and taken
 * over only when ColorTempMath::unfitValues finds nothing wrong with it. Table rows are created
 * through a factory while reading, then copied into the list that the table owns and findColorTemp
 * searches.
 */
#include "colortempdata.h"
#include "colour/colourlog.h"
#include "colour/colortempmath.h"

#include "serializer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

// QObject cannot be copied, so the base is built fresh and without a parent; only the nine values
// come across.
ColorTempData::ColorTempData(const ColorTempData &other) : QObject()
{
    *this = other;
}

ColorTempData &ColorTempData::operator=(const ColorTempData &other)
{
    if (this == &other)
        return *this;
    m_redCx = other.m_redCx;
    m_redCy = other.m_redCy;
    m_redY = other.m_redY;
    m_greenCx = other.m_greenCx;
    m_greenCy = other.m_greenCy;
    m_greenY = other.m_greenY;
    m_blueCx = other.m_blueCx;
    m_blueCy = other.m_blueCy;
    m_blueY = other.m_blueY;
    return *this;
}

ColorTempRGBMapping::ColorTempRGBMapping(const ColorTempRGBMapping &other) : QObject()
{
    *this = other;
}

ColorTempRGBMapping &ColorTempRGBMapping::operator=(const ColorTempRGBMapping &other)
{
    if (this == &other)
        return *this;
    m_colorTemp = other.m_colorTemp;
    m_mapType = other.m_mapType;
    m_redBright = other.m_redBright;
    m_greenBright = other.m_greenBright;
    m_blueBright = other.m_blueBright;
    return *this;
}

ColorTempRGBMapping *creatColorTempRGBMapping()
{
    return new ColorTempRGBMapping;
}

ColorTempRGBConfig::ColorTempRGBConfig(const ColorTempRGBConfig &other) : QObject()
{
    *this = other;
}

// A deep copy: each table deletes its own records, so sharing the pointers would free them twice.
ColorTempRGBConfig &ColorTempRGBConfig::operator=(const ColorTempRGBConfig &other)
{
    if (this == &other)
        return *this;
    QList<ColorTempRGBMapping *> copies;
    for (const ColorTempRGBMapping *record : other.m_list)
        copies << new ColorTempRGBMapping(*record);
    setListColorTempRGBMapping(copies);
    return *this;
}

ColorTempRGBConfig::~ColorTempRGBConfig()
{
    qDeleteAll(m_list);
}

// Records present in both the old and the new list survive, so a caller may pass an edited copy of
// the current list.
void ColorTempRGBConfig::setListColorTempRGBMapping(const QList<ColorTempRGBMapping *> &list)
{
    const QList<ColorTempRGBMapping *> old = m_list;
    m_list = list;
    for (ColorTempRGBMapping *record : old) {
        if (!m_list.contains(record))
            delete record;
    }
}

// Only an exact match of all three brightnesses counts. Without one, *temperature stays untouched;
// a null temperature just asks whether a row exists.
bool ColorTempRGBConfig::findColorTemp(int red, int green, int blue, int *temperature) const
{
    for (const ColorTempRGBMapping *record : m_list) {
        if (record->redBright() == red && record->greenBright() == green && record->blueBright() == blue) {
            if (temperature)
                *temperature = record->colorTemp();
            return true;
        }
    }
    return false;
}

namespace ColorTempFiles {

QString colorDataPath(const QString &programFolder)
{
    return programFolder + QStringLiteral("/ColorTempData/ColorData.txt");
}

QString mappingPath(const QString &programFolder)
{
    return programFolder + QStringLiteral("/ColorTempData/ColorTRGBMapping.bin");
}

void loadColorDataFromFile(ColorTempData *model, ColorTempRGBConfig *table, const QString &programFolder,
                           QString *refusal)
{
    // Cleared first, so a text left from an earlier load is not taken for a new refusal.
    if (refusal)
        refusal->clear();
    if (model) {
        SerializeToXML reader;
        ColorTempData read(*model);
        // A failed read is only logged; what the copy then holds still goes through the check
        // below.
        if (!reader.loadXml(&read, colorDataPath(programFolder), Serializer::ObjectFactory()))
            qCDebug(lcColour) << "colour temperature model not read:" << reader.errorString();
        const QStringList unfit = ColorTempMath::unfitValues(read);
        if (unfit.isEmpty()) {
            *model = read;
        } else {
            const QString path = QDir::toNativeSeparators(colorDataPath(programFolder));
            qCWarning(lcColour).noquote() << "colour temperature model" << path << "refused:" << unfit.join(QLatin1String(", "));
            if (refusal)
                *refusal = QCoreApplication::translate("ColourTab", "色温模型文件 %1 中的值无法使用：%2。色温按默认模型计算；请修正该文件后重新启动程序。")
                               .arg(path, unfit.join(QLatin1String(", ")));
        }
    }
    if (!table)
        return;
    Serializer::ObjectFactory factory;
    // The loader creates rows by this name; the model above has no nested objects and gets an
    // empty factory.
    factory.insert(QStringLiteral("ColorTempRGBMapping"), [] { return creatColorTempRGBMapping(); });
    SerializeToXML reader;
    if (!reader.loadXml(table, mappingPath(programFolder), factory))
        qCDebug(lcColour) << "colour temperature table not read completely:" << reader.errorString();
    // Rows are found by name, in child order, at any depth.
    QList<ColorTempRGBMapping *> copies;
    // The name compared is the objectName, so a row without it is passed over.
    const QList<ColorTempRGBMapping *> loaded =
        table->findChildren<ColorTempRGBMapping *>(QStringLiteral("ColorTempRGBMapping"), Qt::FindChildrenRecursively);
    // The copies have no parent, which leaves the list as their one owner; the loaded rows remain
    // children of the table.
    for (const ColorTempRGBMapping *record : loaded)
        copies << new ColorTempRGBMapping(*record);
    // Runs after a failed read too: rows found are used, and with none the list becomes empty.
    table->setListColorTempRGBMapping(copies);
}

} // namespace ColorTempFiles
