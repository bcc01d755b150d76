/*
 * Stores and loads gamut records as XML through SerializeToXML. Each read registers creators by
 * element name, loads the file below a root object, then finds the loaded objects by type and
 * object name and copies them into the members the getters return. These copies run from inner to
 * outer, points before gamuts and gamuts before records, since an outer copy carries only what is
 * inside it at that moment. A gamut that fails isUsableGamut costs the stored list that one
 * record, while an expert file is refused whole. Each kind of read deletes its own previous result
 * first.
 */
#include "colourgamut/colourgamutserializecontroller.h"

#include "colourgamut/colourgamutdata.h"
#include "colourgamut/colourgamutlog.h"
#include "serializer.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

ColourGamutSerializeController *ColourGamutSerializeController::m_pSerializeController = nullptr;

namespace {

// Searches at any depth below root, root itself excluded; the type has to match as well as the
// object name.
template<typename T>
QList<T *> descendants(QObject *root, const QString &name)
{
    return root->findChildren<T *>(name, Qt::FindChildrenRecursively);
}

// One creator makes all four points, so only the name tells them apart when takeOverGamut sorts
// them.
void addCIEValueCreators(Serializer::ObjectFactory &factory)
{
    for (const char *name : {ColourGamutNames::RLed, ColourGamutNames::GLed, ColourGamutNames::BLed,
                              ColourGamutNames::WLed})
        factory.insert(QLatin1String(name), &createColorCIEValue);
}

// The loaded gamut records below `list` become the list's own members.
void takeOverList(ColorRestoreInfoList *list)
{
    QList<AddColorRestoreInfo *> loaded;
    // The gamuts are filled in while collecting, so a record is complete before it enters the
    // list. A list with no records below it ends up empty.
    for (AddColorRestoreInfo *record : descendants<AddColorRestoreInfo>(list, QStringLiteral("AddColorRestoreInfo"))) {
        ColourGamutSerializeController::takeOverGamut(record, QLatin1String(ColourGamutNames::OriginalCIE),
                                                      record->getOrigannalCIE());
        ColourGamutSerializeController::takeOverGamut(record, QLatin1String(ColourGamutNames::TargetCIE),
                                                      record->getTargetCIE());
        loaded << record;
    }
    list->setLsAddColorRestoreInfo(loaded);
}

// Content errors count as loadable here, so a stricter caller has to look at the error itself, as
// the expert read does.
bool loadable(const SerializeToXML &xml)
{
    // Unknown elements are skipped; a missing or broken file is not taken.
    return xml.error() == Serializer::Error::None || xml.error() == Serializer::Error::Content;
}

} // namespace

ColourGamutSerializeController *ColourGamutSerializeController::getInstance()
{
    // Made on first use; after deleteInstance the next call makes a new one that holds no results.
    if (!m_pSerializeController)
        m_pSerializeController = new ColourGamutSerializeController;
    return m_pSerializeController;
}

void ColourGamutSerializeController::deleteInstance()
{
    delete m_pSerializeController;
    // Without the reset getInstance would go on returning the deleted object.
    m_pSerializeController = nullptr;
}

ColourGamutSerializeController::~ColourGamutSerializeController()
{
    // Results handed out by the reads end here, so callers must not keep them past deleteInstance.
    delete m_lists;
    delete m_parameter;
}

QString ColourGamutSerializeController::colourGamutFilePath()
{
    // Qt builds this location from the organization and application names, so these have to be set
    // before the first call for the path to stay the same.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/colourGamut.xml");
}

void ColourGamutSerializeController::takeOverGamut(QObject *record, const QString &name, RGBCIE *into)
{
    // A null on either side does nothing. A record with no matching gamut changes nothing either,
    // and `into` keeps the values it had.
    if (!record || !into)
        return;
    for (RGBCIE *gamut : descendants<RGBCIE>(record, name)) {
        const struct {
            const char *name;
            CIEValue *point;
        } points[] = {{ColourGamutNames::RLed, gamut->getRLed()},
                      {ColourGamutNames::GLed, gamut->getGLed()},
                      {ColourGamutNames::BLed, gamut->getBLed()},
                      {ColourGamutNames::WLed, gamut->getWLed()}};
        // The points go into the gamut before the gamut goes into `into`; the other way round the
        // copy would miss the loaded values.
        for (const auto &p : points) {
            for (CIEValue *value : descendants<CIEValue>(gamut, QLatin1String(p.name)))
                *p.point = *value;
        }
        *into = *gamut;
    }
}

bool ColourGamutSerializeController::serializeColourGamutData(ArrayOfColorRestoreInfoList *lists)
{
    const QString path = colourGamutFilePath();
    // The folder may not exist on a first run; mkpath also succeeds when it is already there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QObject holder;
    auto *copy = new ArrayOfColorRestoreInfoList;
    // A null lists does not fail: the newly made, unfilled object is written instead.
    if (lists)
        *copy = *lists;
    copy->prepareForSerializeData(&holder);
    SerializeToXML xml;
    const bool written = xml.saveXml(copy, path, QStringList(), false, true);
    if (!written)
        qCWarning(lcColourGamut) << "stored gamut list not written:" << xml.errorString();
    return written;
}

ArrayOfColorRestoreInfoList *ColourGamutSerializeController::deserializeColourGamutData()
{
    delete m_lists;
    // Each return below hands out this object, so the caller gets a valid one even when the file
    // is missing or broken.
    m_lists = new ArrayOfColorRestoreInfoList;

    Serializer::ObjectFactory factory;
    // The take-over searches for objects by these same names, so a name changed here has to change
    // there too.
    factory.insert(QStringLiteral("ArrayOfColorRestoreInfoList"), &createArrayOfColorRestoreInfoList);
    factory.insert(QStringLiteral("ColorRestoreInfoList"), &createColorRestoreInfoList);
    factory.insert(QStringLiteral("AddColorRestoreInfo"), &createAddColorRestoreInfo);
    factory.insert(QLatin1String(ColourGamutNames::OriginalCIE), &createColorRGBCIE);
    factory.insert(QLatin1String(ColourGamutNames::TargetCIE), &createColorRGBCIE);
    addCIEValueCreators(factory);

    const QString path = colourGamutFilePath();
    // Having no file yet is a normal state, so nothing is logged.
    if (!QFileInfo(path).isFile())
        return m_lists;
    SerializeToXML xml;
    xml.loadXml(m_lists, path, factory);
    if (!loadable(xml))
        return m_lists;

    QList<ColorRestoreInfoList *> loaded;
    for (ColorRestoreInfoList *list : descendants<ColorRestoreInfoList>(m_lists, QStringLiteral("ColorRestoreInfoList"))) {
        // Has to come before the check, which looks at the gamuts this call fills.
        takeOverList(list);
        // An entry whose gamuts cannot be used would reach the cards unchecked.
        QList<AddColorRestoreInfo *> usable;
        for (AddColorRestoreInfo *record : list->lsAddColorRestoreInfo()) {
            if (isUsableGamut(record->getOrigannalCIE()) && isUsableGamut(record->getTargetCIE()))
                usable << record;
            else
                qCWarning(lcColourGamut) << "stored gamut dropped:" << record->getColorRestoreName();
        }
        // With three records and one unusable, 2 differs from 3 and the shorter list is set; with
        // none dropped the list stays as it is.
        if (usable.size() != list->lsAddColorRestoreInfo().size())
            list->setLsAddColorRestoreInfo(usable);
        // A list that lost all its records is still kept, with no records in it.
        loaded << list;
    }
    m_lists->setLsColorRestoreInfoList(loaded);
    return m_lists;
}

bool ColourGamutSerializeController::serializeColourParameterData(ProfessorSettingParameter *parameter,
                                                                  const QString &path, QString *reason)
{
    QObject holder;
    auto *copy = new ProfessorSettingParameter;
    // A null parameter writes a newly made one, with its default values.
    if (parameter)
        *copy = *parameter;
    copy->prepareForSerializeData(&holder);
    SerializeToXML xml;
    const bool written = xml.saveXml(copy, path, QStringList(), false, true);
    if (!written) {
        qCWarning(lcColourGamut) << "expert file not written:" << xml.errorString();
        // Set only on failure: the file's own reason comes first, and the serializer's text stands
        // in when that is empty.
        if (reason)
            *reason = xml.fileReason().isEmpty() ? xml.errorString() : xml.fileReason();
    }
    return written;
}

ProfessorSettingParameter *ColourGamutSerializeController::deserializeColourParameterData(const QString &path,
                                                                                        bool *ok)
{
    delete m_parameter;
    m_parameter = new ProfessorSettingParameter;
    // Set before anything can fail, so each early return reports false without further code.
    if (ok)
        *ok = false;

    const QFileInfo info(path);
    // A missing path or a folder fails isFile. The limit is inclusive: 1048576 bytes are read,
    // 1048577 are not.
    if (!info.isFile() || info.size() > kMaxImportFileSize)
        return m_parameter;

    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("ProfessorSettingParameter"), &createProfessorSettingParameter);
    factory.insert(QStringLiteral("FactorySettingValue"), &createFactorySettingValue);
    factory.insert(QStringLiteral("ColorTempTable"), &createColorTempTable);
    factory.insert(QStringLiteral("ColorAdjustInfoList"), &createColorAdjustInfoList);
    factory.insert(QStringLiteral("ColorRestoreInfoList"), &createColorRestoreInfoList);
    factory.insert(QStringLiteral("ColorBrightInfo"), &createColorBrightInfo);
    factory.insert(QStringLiteral("ColorTempSegmentList"), &createColorTempSegmentList);
    factory.insert(QLatin1String(ColourGamutNames::OriginalRGBCIE), &createColorRGBCIE);
    factory.insert(QStringLiteral("AddColorRestoreInfo"), &createAddColorRestoreInfo);
    factory.insert(QLatin1String(ColourGamutNames::OriginalCIE), &createColorRGBCIE);
    factory.insert(QLatin1String(ColourGamutNames::TargetCIE), &createColorRGBCIE);
    addCIEValueCreators(factory);

    // Read into a scratch record, so that a refused file leaves a clean default.
    auto *read = new ProfessorSettingParameter;
    SerializeToXML xml;
    xml.loadXml(read, path, factory);
    // An expert file whose values do not fit is refused whole, not taken
    // with defaults in their place.
    if (!loadable(xml) || (xml.error() == Serializer::Error::Content && !xml.onlyUnknownKeysSkipped())) {
        delete read;
        return m_parameter;
    }
    // Gamut and brightness go into the setting first, because the setting is then copied into read
    // as a whole. With several elements of one name the last one found wins, here and in the two
    // loops below.
    for (FactorySettingValue *factorySetting : descendants<FactorySettingValue>(read, QStringLiteral("FactorySettingValue"))) {
        takeOverGamut(factorySetting, QLatin1String(ColourGamutNames::OriginalRGBCIE), factorySetting->getRGBCIE());
        for (ColorBrightInfo *bright : descendants<ColorBrightInfo>(factorySetting, QStringLiteral("ColorBrightInfo")))
            *factorySetting->getColorBrightInfo() = *bright;
        *read->getFactorySettingValue() = *factorySetting;
    }
    for (ColorTempTable *table : descendants<ColorTempTable>(read, QStringLiteral("ColorTempTable"))) {
        for (ColorTempSegmentList *segments : descendants<ColorTempSegmentList>(table, QStringLiteral("ColorTempSegmentList")))
            *table->getColorTempSegmentList() = *segments;
        *read->getColorTempTable() = *table;
    }
    for (ColorRestoreInfoList *list : descendants<ColorRestoreInfoList>(read, QStringLiteral("ColorRestoreInfoList"))) {
        takeOverList(list);
        *read->getColorRestoreInfoList() = *list;
    }

    // Checked only now, when the loaded gamuts are in place. With no records the factory gamut
    // alone decides; one bad gamut among many records is enough to refuse the file.
    bool usable = isUsableGamut(read->getFactorySettingValue()->getRGBCIE());
    for (const AddColorRestoreInfo *record : read->getColorRestoreInfoList()->lsAddColorRestoreInfo())
        usable = usable && isUsableGamut(record->getOrigannalCIE()) && isUsableGamut(record->getTargetCIE());
    if (!usable) {
        qCWarning(lcColourGamut) << "expert file refused, a gamut is not usable:" << path;
        delete read;
        return m_parameter;
    }
    // Only what the file format carries is taken: the colour adjustment and
    // the two flags keep their defaults.
    *m_parameter = *read;
    delete read;
    if (ok)
        *ok = true;
    return m_parameter;
}
