#pragma once

#include <QString>

// Small rules the cabinet library, its packages and its dialogs share.
namespace CabinetLib {

// Reads a boolean key (outside any group) of an INI file in the program
// folder; a missing file or key gives false.
bool readManufactureIni(const QString &fileName, const QString &key);
// "IsSupportQEM" of "ManufactureSupport.ini".
bool isQemSupported();

// A maker or cabinet name may become part of a file name only when it holds
// no separator and no "..", and is not empty.
bool isSafeNamePart(const QString &part);

// "<maker>_<name>_<w>x<h>.rcfgx"; empty when the maker or the name is not a
// safe name part.
QString packageFileName(const QString &maker, const QString &name, int width, int height);

// "/Cabinets/<package file name>", relative to the application-data folder,
// as the cabinets of a screen store it; empty for an unsafe maker or name.
QString packageConfigPath(const QString &maker, const QString &name, int width, int height);

// The same for a library type whose package is at filePath: the library may
// have given it a spare name ("..._1.rcfgx") when another type's package has
// the standard one. A package outside the library's cabinet folder, or none,
// gives the standard name.
QString packageConfigPath(const QString &filePath, const QString &maker, const QString &name, int width,
                          int height);

// True when path (existing or not) resolves to a place strictly inside folder.
bool isInsideFolder(const QString &path, const QString &folder);

// The text of a path's file name up to its first dot.
QString baseNameOf(const QString &path);

} // namespace CabinetLib
