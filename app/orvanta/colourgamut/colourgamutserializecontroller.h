#pragma once

#include <QObject>
#include <QString>

class ArrayOfColorRestoreInfoList;
class ProfessorSettingParameter;
class RGBCIE;

// Writes and reads the two gamut files: the stored gamut list
// "colourGamut.xml" in the user's application-data folder (the named gamuts
// of every screen) and the expert configuration files (".fcg") the user
// exports and imports. One instance per process. A read result belongs to
// the controller and stays valid until the next read of the same kind.
class ColourGamutSerializeController : public QObject
{
public:
    static ColourGamutSerializeController *getInstance();
    static void deleteInstance();

    // Largest expert or default primaries file taken.
    static constexpr qint64 kMaxImportFileSize = 1024 * 1024;

    static QString colourGamutFilePath();

    // Writes a copy of lists; false when the file could not be written (the
    // previous file then stays).
    bool serializeColourGamutData(ArrayOfColorRestoreInfoList *lists);
    // Never null; entries with an unusable gamut are dropped.
    ArrayOfColorRestoreInfoList *deserializeColourGamutData();

    bool serializeColourParameterData(ProfessorSettingParameter *parameter, const QString &path,
                                      QString *reason = nullptr);
    // Never null. ok tells whether the file was taken: at most 1 MiB, no file
    // or format error, every gamut in it usable; otherwise the result is a new
    // default parameter.
    ProfessorSettingParameter *deserializeColourParameterData(const QString &path, bool *ok = nullptr);

    // Gamut take-over: the loaded gamuts named `name` below `record`, each
    // point by its own name, into `into` (the last one found wins).
    static void takeOverGamut(QObject *record, const QString &name, RGBCIE *into);

private:
    ColourGamutSerializeController() = default;
    ~ColourGamutSerializeController() override;

    static ColourGamutSerializeController *m_pSerializeController;
    ArrayOfColorRestoreInfoList *m_lists = nullptr;
    ProfessorSettingParameter *m_parameter = nullptr;
};
