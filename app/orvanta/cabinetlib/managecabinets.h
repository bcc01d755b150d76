#pragma once

#include "safefile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class CabinetData;
class CabinetsManageToFile;
class SerializeToXML;

// The pixel size stored in a cabinet package's description (".xml" member)
// and in a single-file cabinet configuration (".rcfg").
class ParsePell : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Width MEMBER Width)
    Q_PROPERTY(int Height MEMBER Height)

public:
    explicit ParsePell(QObject *parent = nullptr) : QObject(parent) {}
    // A cabinet has at least one pixel each way.
    bool isValid() const { return Width > 0 && Height > 0; }

    int Width = -1;
    int Height = -1;
};

// The user's cabinet library: "KivoManageCabinets.xml" in the folder
// "Cabinets" of the application-data folder, held in memory for the whole
// run, with the cabinet package operations. Main thread only.
class ManageCabinets
{
public:
    static ManageCabinets *getInstance();
    // Forgets the library so that the next getInstance loads it again (tests).
    static void destroyInstance();

    // The cabinet folder, ending with "/".
    QString cabinetDir() const { return m_cabinetDir; }
    QString libraryFilePath() const { return m_libraryFile; }
    // The entries; the library owns them.
    QList<CabinetData *> getCabinets() const { return m_cabinets; }
    // The scratch record: the size read last and the values of the last add.
    CabinetData *getCurrentCabinet() const { return m_current; }
    bool isQemSupported() const { return m_qem; }

    // 0 added, 1 an argument missing, 2 the file gives no valid size,
    // 3 maker and name exist already.
    int addCabinet(const QString &maker, const QString &name, const QString &configPath);
    // The changes stay in memory; false when the library file could not be
    // written (libraryError() says why, the file keeps the previous library).
    bool appendCabinet(const QList<CabinetData *> &records);
    bool editCabinet(const CabinetData *record);
    bool deleteCabinets(const QList<CabinetData *> &records);

    // Library file writes; false when the file could not be written.
    bool saveFile();
    bool appendData();
    bool createFile(const QString &fileName);

    void loadLocalFile(const QString &path = QString());
    bool parseCabinetsFile(const QString &path);
    void readManufactureIni(const QString &fileName, const QString &key);

    // Copies a file into the cabinet folder under its own name; an existing
    // file of that name with other content is kept and the copy gets a
    // numbered name. Returns the path in the cabinet folder, empty on failure.
    QString copyFile(const QString &path);
    static QString getFileName(const QString &path);
    // Copies source into the cabinet folder as fileName, or under a numbered
    // name when another file of that name is there; the same content already
    // there is reused. The path in the cabinet folder, empty on failure.
    QString copyIntoLibrary(const QString &source, const QString &fileName);
    // Puts source into the cabinet folder as fileName, replacing a file of
    // that name: the name a type's package is sent by. The path in the
    // cabinet folder, empty on failure (the file there is then unchanged).
    QString installPackage(const QString &source, const QString &fileName);
    // Deletes a package of the cabinet folder that no type names any more.
    void dropUnusedPackage(const QString &path);

    // Packages. Working folders are private temporary folders; each holds
    // one folder named after the base name of the package or target.
    QString createTempDir(const QString &path);
    // Removes the working folder made by createTempDir that the given folder
    // (the working folder or any folder below it) lies in.
    void removeTempDir(const QString &workingFolder);
    bool compressDir(const QString &zipPath, const QString &folder);
    // The extracted files, empty for a refused or unreadable package; the
    // working folder is the files' folder and is the caller's to remove.
    QStringList extraRcfgxFile(const QString &packagePath);
    static QString getFileFromList(const QStringList &files, const QString &suffix);
    bool parseRcfgFile(const QString &xmlPath);
    bool parseRcfgxFile(const QString &packagePath);
    bool parseNewRcfgxFile(const QString &folder);
    bool appendRcfgxData(const QString &makerFolder, const QString &xmlPath,
                         const QString &packagePath = QString());
    bool removeNewRcfgxFile(const QString &folder);
    // Copies the records' packages into folder (a file of that name there is
    // kept); false when the list is empty or a copy failed, lastPackageError()
    // then saying why for each package that could not be copied.
    bool saveCabinetList(const QList<CabinetData *> &records, const QString &folder);

    // Why the last package operation refused its package (for messages).
    QString lastPackageError() const { return m_packageError; }
    // Why the last write of the library file failed; empty after one that succeeded.
    QString libraryError() const { return m_libraryError; }

    // When the library file could not be read at loading and the default
    // entry took its place: the damaged file's path and where it was kept
    // (empty when it could not be moved aside and was left in place, the
    // library then being kept in memory only). Answers once, then false.
    bool takeDamagedLibrary(QString *file, QString *keptAs);

private:
    ManageCabinets();
    ~ManageCabinets();
    Q_DISABLE_COPY(ManageCabinets)

    bool readPell(const QString &xmlPath, ParsePell *pell);
    void keepDamagedFile(const QString &path);
    CabinetData *findByName(const QString &maker, const QString &name) const;

    QString m_cabinetDir;
    QString m_libraryFile;
    QList<CabinetData *> m_cabinets;
    QList<CabinetData *> m_retired; // deleted entries, kept alive for views still showing them
    SerializeToXML *m_serializer = nullptr;
    CabinetData *m_current = nullptr;
    CabinetsManageToFile *m_root = nullptr;
    bool m_qem = false;
    QString m_packageError;
    QString m_libraryError;
    SafeFile::DamagedFile m_damaged;

    static ManageCabinets *s_instance;
};
