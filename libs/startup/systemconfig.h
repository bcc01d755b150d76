/*
 * Holds the start-up settings in memory as QObject records whose values can be reached by property
 * name as well as through typed accessors. SystemConfigLoader keeps one SystemConfig and lets the
 * serialiser fill it through the factory functions declared at the end. Loaded ProjectInfo and
 * PrestorePicture records hang below it for a moment: the loader moves the first kind into the
 * project map, copies one picture record into the configuration's own, then deletes them. A save
 * goes the other way, from a fresh copy and temporary ProjectInfo records. The accessors store
 * without checking; ranges are applied by the loader after a read.
 */
#pragma once

// Records of the system configuration file and the product information,
// with the factory functions through which the object serialiser creates
// them. Their declared properties are their file schema.

#include "startup_export.h"

#include <QColor>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>

// Settings of the picture stored in the hardware.
class STARTUP_EXPORT PrestorePicture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int SolidifyParmTimeBase READ getSolidifyParmTimeBase WRITE setSolidifyParmTimeBase)
    Q_PROPERTY(int SavePicTimeBase READ getSavePicTimeBase WRITE setSavePicTimeBase)
    Q_PROPERTY(QString PicPath READ getPicPath WRITE setPicPath)
    Q_PROPERTY(bool IsOpenPic READ getIsOpenPic WRITE setIsOpenPic)
    Q_PROPERTY(int OpenTime READ getOpenTime WRITE setOpenTime)
    Q_PROPERTY(int PreEffectSet READ getPreEffectSet WRITE setPreEffectSet)
    Q_PROPERTY(int PreScreenSelect READ getPreScreenSelect WRITE setPreScreenSelect)
    Q_PROPERTY(int PreCabinetSelect READ getPreCabinetSelect WRITE setPreCabinetSelect)
    Q_PROPERTY(int OfflineDisplay READ getOfflineDisplay WRITE setOfflineDisplay)
    Q_PROPERTY(int NoDviDisplay READ getNoDviDisplay WRITE setNoDviDisplay)

public:
    // The loader also builds a bare record as the source of defaults when a stored value is out of
    // range, so what construction leaves in the fields is what such a value falls back to.
    explicit PrestorePicture(QObject *parent = nullptr);
    // QObject cannot be copied, so assignment has to be declared by hand. The loader uses it to
    // bring the values of a loaded record into the one the configuration owns, and checks the
    // ranges afterwards on the target.
    PrestorePicture &operator=(const PrestorePicture &other);

    int getSolidifyParmTimeBase() const { return m_SolidifyParmTimeBase; }
    // Takes what it is given, like the other setters here. The loader's 0..1024 limit is applied
    // to a loaded record, so a value of 2000 set by code stays in force in memory, while the same
    // value read from a file becomes 62.
    void setSolidifyParmTimeBase(int value) { m_SolidifyParmTimeBase = value; }
    int getSavePicTimeBase() const { return m_SavePicTimeBase; }
    void setSavePicTimeBase(int value) { m_SavePicTimeBase = value; }
    QString getPicPath() const { return m_PicPath; }
    void setPicPath(const QString &value) { m_PicPath = value; }
    bool getIsOpenPic() const { return m_IsOpenPic; }
    void setIsOpenPic(bool value) { m_IsOpenPic = value; }
    int getOpenTime() const { return m_OpenTime; }
    void setOpenTime(int value) { m_OpenTime = value; }
    int getPreEffectSet() const { return m_PreEffectSet; }
    void setPreEffectSet(int value) { m_PreEffectSet = value; }
    int getPreScreenSelect() const { return m_PreScreenSelect; }
    void setPreScreenSelect(int value) { m_PreScreenSelect = value; }
    int getPreCabinetSelect() const { return m_PreCabinetSelect; }
    void setPreCabinetSelect(int value) { m_PreCabinetSelect = value; }
    int getOfflineDisplay() const { return m_OfflineDisplay; }
    void setOfflineDisplay(int value) { m_OfflineDisplay = value; }
    int getNoDviDisplay() const { return m_NoDviDisplay; }
    void setNoDviDisplay(int value) { m_NoDviDisplay = value; }

private:
    // Milliseconds of wait per 1024 pixels of the largest card area. A 128 x 128 card has 16384
    // pixels, 16 such units, so it waits 16 x 62 = 992 ms.
    int m_SolidifyParmTimeBase = 62;
    // Same unit as the field above: the 128 x 128 card waits 16 x 154 = 2464 ms, the 2.5 s the
    // loader's table speaks of.
    int m_SavePicTimeBase = 154;
    // A new record holds this text and not an empty string, so isEmpty() does not tell that no
    // picture has been chosen.
    QString m_PicPath = QStringLiteral("N/A");
    bool m_IsOpenPic = false;
    // Seconds; a load accepts 0..180 and puts this default in place of anything else.
    int m_OpenTime = 2;
    // The loader accepts 0 or 1 here, and 0..2 for the four choices that follow.
    int m_PreEffectSet = 0;
    int m_PreScreenSelect = 1;
    int m_PreCabinetSelect = 1;
    int m_OfflineDisplay = 0;
    int m_NoDviDisplay = 0;
};

// The general settings, the recent projects and the owned picture record. The loader finds
// range-checked settings by the class name and property name as text, so renaming either one here
// means changing its table too.
class STARTUP_EXPORT SystemConfig : public QObject
{
    Q_OBJECT
public:
    // Declared ahead of the properties because SceneType has this type. Q_ENUM makes the key names
    // known to the meta-object, so the property can be set by name as well as by number.
    enum enumScnenType { Pix = 0, Millim = 1 };
    Q_ENUM(enumScnenType)

private:
    // The spelling of these names is part of the file format: a renamed property no longer matches
    // what existing files hold. Standing in a private section does not hide them, as the
    // meta-object ignores access here.
    Q_PROPERTY(bool AutoLine READ getAutoLine WRITE setAutoLine)
    Q_PROPERTY(bool EnableScnee READ getEnableScnee WRITE setEnableScnee)
    Q_PROPERTY(bool OnlineStates READ getOnlineStates WRITE setOnlineStates)
    Q_PROPERTY(bool ShowGird READ getShowGird WRITE setShowGird)
    Q_PROPERTY(bool SnapGird READ getSnapGird WRITE setSnapGird)
    Q_PROPERTY(bool SnapCabinet READ getSnapCabinet WRITE setSnapCabinet)
    Q_PROPERTY(bool SendInfo READ getSendInfo WRITE setSendInfo)
    Q_PROPERTY(bool ReciveInfo READ getReciveInfo WRITE setReciveInfo)
    Q_PROPERTY(bool NetInfo READ getNetInfo WRITE setNetInfo)
    Q_PROPERTY(bool FrontMode READ getFrontMode WRITE setFrontMode)
    Q_PROPERTY(bool FirstLoad READ getFirstLoad WRITE setFirstLoad)
    Q_PROPERTY(enumScnenType SceneType READ getSceneType WRITE setSceneType)
    Q_PROPERTY(QColor GridColol READ getGridColol WRITE setGridColol)
    Q_PROPERTY(QString Image READ getImage WRITE setImage)
    Q_PROPERTY(QString ManagePath READ getManagePath WRITE setManagePath)
    Q_PROPERTY(QString ManageFile READ getManageFile WRITE setManageFile)
    Q_PROPERTY(int StackCount READ getStackCount WRITE setStackCount)
    Q_PROPERTY(int HistoryCount READ getHistoryCount WRITE setHistoryCount)
    Q_PROPERTY(int MoveStep READ getMoveStep WRITE setMoveStep)
    Q_PROPERTY(QString LangType READ getLangType WRITE setLangType)
    Q_PROPERTY(int MaxCabinetNum READ getMaxCabinetNum WRITE setMaxCabinetNum)
    Q_PROPERTY(int SourceMapBackgroundType READ getSourceMapBackgroundType WRITE setSourceMapBackgroundType)
    Q_PROPERTY(QColor SourceMapBackgroundGridColor READ getSourceMapBackgroundGridColor WRITE setSourceMapBackgroundGridColor)
    Q_PROPERTY(QString SourceMapBackgroundImagePath READ getSourceMapBackgroundImagePath WRITE setSourceMapBackgroundImagePath)
    Q_PROPERTY(bool HotBackUpGuiderWidgetVisible READ getHotBackUpGuiderWidgetVisible WRITE setHotBackUpGuiderWidgetVisible)
    Q_PROPERTY(QString Version READ getVersion WRITE setVersion)
    Q_PROPERTY(QString ModeSelect READ getModeSelect WRITE setModeSelect)
    Q_PROPERTY(QString SideSelected READ getSideSelected WRITE setSideSelected)
    Q_PROPERTY(QString SideRegulate READ getSideRegulate WRITE setSideRegulate)
    Q_PROPERTY(QString EraseSelectedSide READ getEraseSelectedSide WRITE setEraseSelectedSide)
    Q_PROPERTY(QString EraseAllSide READ getEraseAllSide WRITE setEraseAllSide)
    Q_PROPERTY(int MoveWidth READ getMoveWidth WRITE setMoveWidth)
    Q_PROPERTY(int MoveHeight READ getMoveHeight WRITE setMoveHeight)
    Q_PROPERTY(int GlobalBrightnessValue READ getGlobalBrightnessValue WRITE setGlobalBrightnessValue)
    Q_PROPERTY(int GlobalGammaValue READ getGlobalGammaValue WRITE setGlobalGammaValue)

public:
    // Besides the long-lived object, the loader makes a temporary one at each read to take
    // defaults from, and another at each save to copy the settings into.
    explicit SystemConfig(QObject *parent = nullptr);
    // Copies the properties, the prestored-picture values and the recent projects.
    SystemConfig &operator=(const SystemConfig &other);

    bool getAutoLine() const { return m_AutoLine; }
    void setAutoLine(bool value) { m_AutoLine = value; }
    bool getEnableScnee() const { return m_EnableScnee; }
    void setEnableScnee(bool value) { m_EnableScnee = value; }
    bool getOnlineStates() const { return m_OnlineStates; }
    void setOnlineStates(bool value) { m_OnlineStates = value; }
    bool getShowGird() const { return m_ShowGird; }
    void setShowGird(bool value) { m_ShowGird = value; }
    bool getSnapGird() const { return m_SnapGird; }
    void setSnapGird(bool value) { m_SnapGird = value; }
    bool getSnapCabinet() const { return m_SnapCabinet; }
    void setSnapCabinet(bool value) { m_SnapCabinet = value; }
    bool getSendInfo() const { return m_SendInfo; }
    void setSendInfo(bool value) { m_SendInfo = value; }
    bool getReciveInfo() const { return m_ReciveInfo; }
    void setReciveInfo(bool value) { m_ReciveInfo = value; }
    bool getNetInfo() const { return m_NetInfo; }
    void setNetInfo(bool value) { m_NetInfo = value; }
    bool getFrontMode() const { return m_FrontMode; }
    void setFrontMode(bool value) { m_FrontMode = value; }
    bool getFirstLoad() const { return m_FirstLoad; }
    void setFirstLoad(bool value) { m_FirstLoad = value; }
    enumScnenType getSceneType() const { return m_SceneType; }
    void setSceneType(enumScnenType value) { m_SceneType = value; }
    QColor getGridColol() const { return m_GridColol; }
    void setGridColol(const QColor &value) { m_GridColol = value; }
    QString getImage() const { return m_Image; }
    void setImage(const QString &value) { m_Image = value; }
    QString getManagePath() const { return m_ManagePath; }
    void setManagePath(const QString &value) { m_ManagePath = value; }
    QString getManageFile() const { return m_ManageFile; }
    void setManageFile(const QString &value) { m_ManageFile = value; }
    int getStackCount() const { return m_StackCount; }
    // A load accepts 0..65535 for this and for HistoryCount, so zero is a legal setting that users
    // of either value have to cope with.
    void setStackCount(int value) { m_StackCount = value; }
    int getHistoryCount() const { return m_HistoryCount; }
    void setHistoryCount(int value) { m_HistoryCount = value; }
    int getMoveStep() const { return m_MoveStep; }
    // The value is read elsewhere as an 8-bit step, hence the load range 1..255: a stored 300
    // comes back as the default 10.
    void setMoveStep(int value) { m_MoveStep = value; }
    QString getLangType() const { return m_LangType; }
    // Stores the text and nothing more; signal_languageChanged is not emitted from here, so
    // listeners learn nothing from this call alone.
    void setLangType(const QString &value) { m_LangType = value; }
    int getMaxCabinetNum() const { return m_MaxCabinetNum; }
    // Each screen receives this as a 16-bit count. A load therefore accepts 1..65535 and turns a
    // stored 0 or 70000 into 2500.
    void setMaxCabinetNum(int value) { m_MaxCabinetNum = value; }
    int getSourceMapBackgroundType() const { return m_SourceMapBackgroundType; }
    // Chooses between grey, grid and picture, with 0..2 accepted on load. The grid colour and
    // image path below are kept whatever the choice, so switching back and forth loses neither.
    void setSourceMapBackgroundType(int value) { m_SourceMapBackgroundType = value; }
    QColor getSourceMapBackgroundGridColor() const { return m_SourceMapBackgroundGridColor; }
    void setSourceMapBackgroundGridColor(const QColor &value) { m_SourceMapBackgroundGridColor = value; }
    QString getSourceMapBackgroundImagePath() const { return m_SourceMapBackgroundImagePath; }
    void setSourceMapBackgroundImagePath(const QString &value) { m_SourceMapBackgroundImagePath = value; }
    bool getHotBackUpGuiderWidgetVisible() const { return m_HotBackUpGuiderWidgetVisible; }
    void setHotBackUpGuiderWidgetVisible(bool value) { m_HotBackUpGuiderWidgetVisible = value; }
    QString getVersion() const { return m_Version; }
    void setVersion(const QString &value) { m_Version = value; }
    QString getModeSelect() const { return m_ModeSelect; }
    void setModeSelect(const QString &value) { m_ModeSelect = value; }
    QString getSideSelected() const { return m_SideSelected; }
    void setSideSelected(const QString &value) { m_SideSelected = value; }
    QString getSideRegulate() const { return m_SideRegulate; }
    void setSideRegulate(const QString &value) { m_SideRegulate = value; }
    QString getEraseSelectedSide() const { return m_EraseSelectedSide; }
    void setEraseSelectedSide(const QString &value) { m_EraseSelectedSide = value; }
    QString getEraseAllSide() const { return m_EraseAllSide; }
    void setEraseAllSide(const QString &value) { m_EraseAllSide = value; }
    int getMoveWidth() const { return m_MoveWidth; }
    void setMoveWidth(int value) { m_MoveWidth = value; }
    int getMoveHeight() const { return m_MoveHeight; }
    void setMoveHeight(int value) { m_MoveHeight = value; }
    int getGlobalBrightnessValue() const { return m_GlobalBrightnessValue; }
    // A load accepts 0..255, both ends included.
    void setGlobalBrightnessValue(int value) { m_GlobalBrightnessValue = value; }
    int getGlobalGammaValue() const { return m_GlobalGammaValue; }
    // A load accepts 10..40; a stored 0 is out of range and becomes 24.
    void setGlobalGammaValue(int value) { m_GlobalGammaValue = value; }

    // Recent projects: archive path -> time of last use, ordered by path.
    QMap<QString, QDateTime> getProjectMap() const { return m_projectMap; }
    // Replaces the whole map. The loader calls it at the end of every load with the entries it
    // kept, so projects added before a load do not survive it, even when the file does not exist.
    void setProjectMap(const QMap<QString, QDateTime> &map) { m_projectMap = map; }
    // A path already present gets the new time, so there is one entry per path. Paths are compared
    // as exact text: two spellings of one file that differ in case make two entries. HistoryCount
    // is not applied here.
    void insertProject(const QString &path, const QDateTime &time) { m_projectMap.insert(path, time); }
    // Does nothing when the path is not in the map.
    void removeProject(const QString &path) { m_projectMap.remove(path); }

    // Gives out the live record, not a copy, and the configuration keeps ownership. Leave its
    // object name empty: the loader searches for loaded records by the name "PrestorePicture", and
    // if this one came first in that search the loaded values would be skipped.
    PrestorePicture *getPrestorePicture() const { return m_prestorePicture; }

signals:
    // The sender travels as an untyped pointer without ownership. Over a queued connection it has
    // to outlive the delivery if a slot is to use it as more than an identity.
    void signal_languageChanged(void *sender, const QString &language);

private:
    // These initial values serve twice: as the settings in force before anything is loaded, and as
    // replacements for range-checked values that do not fit.
    bool m_AutoLine = false;
    bool m_EnableScnee = false;
    bool m_OnlineStates = true;
    bool m_ShowGird = true;
    bool m_SnapGird = false;
    bool m_SnapCabinet = true;
    bool m_SendInfo = true;
    bool m_ReciveInfo = true;
    bool m_NetInfo = true;
    bool m_FrontMode = true;
    bool m_FirstLoad = true;
    enumScnenType m_SceneType = Pix;
    QColor m_GridColol = QColor(106, 108, 117);
    QString m_Image;
    QString m_ManagePath;
    QString m_ManageFile;
    int m_StackCount = 20;
    int m_HistoryCount = 10;
    int m_MoveStep = 10;
    QString m_LangType;
    // Has to stay inside the loader's 1..65535, as do the other bounded defaults in their own
    // ranges; a default outside its range would be put back and reported at every read.
    int m_MaxCabinetNum = 2500;
    int m_SourceMapBackgroundType = 0;
    QColor m_SourceMapBackgroundGridColor = QColor(126, 126, 126);
    QString m_SourceMapBackgroundImagePath;
    bool m_HotBackUpGuiderWidgetVisible = true;
    QString m_Version;
    // Kept as text although it looks like a number, and not covered by the loader's range table,
    // so readers have to expect any string.
    QString m_ModeSelect = QStringLiteral("2");
    // A comma separates the entries in this list and the next; in the next, a plus sign joins the
    // parts of one entry.
    QString m_SideSelected = QStringLiteral("Up,Down,Left,Right");
    QString m_SideRegulate = QStringLiteral("1+Up,1+Down");
    QString m_EraseSelectedSide = QStringLiteral("F1");
    QString m_EraseAllSide = QStringLiteral("F4");
    int m_MoveWidth = 10;
    int m_MoveHeight = 10;
    int m_GlobalBrightnessValue = 128;
    int m_GlobalGammaValue = 24;
    // Not a declared property, so it is saved by turning each entry into a ProjectInfo record.
    QMap<QString, QDateTime> m_projectMap;
    // The loader dereferences this without a null test, so it has to point to a record from
    // construction on.
    PrestorePicture *m_prestorePicture = nullptr;
};

// One recent project as written to the file.
class STARTUP_EXPORT ProjectInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ProjectPath READ getProjectPath WRITE setProjectPath)
    Q_PROPERTY(QDateTime UpdateTime READ getUpdateTime WRITE setUpdateTime)

public:
    // The parent decides the lifetime. A save hangs its records below a local holder that frees
    // them on return; loaded ones are detached and deleted by the loader once their values are
    // taken.
    explicit ProjectInfo(QObject *parent = nullptr);

    QString getProjectPath() const { return m_ProjectPath; }
    // Becomes the key of the project map. When a file lists a path twice, the first entry that is
    // not too old wins and later ones are skipped.
    void setProjectPath(const QString &value) { m_ProjectPath = value; }
    QDateTime getUpdateTime() const { return m_UpdateTime; }
    // Age is counted in local calendar days: 60 days ago is kept and 61 is dropped, whatever the
    // hour. A time in the future gives a negative age and is kept.
    void setUpdateTime(const QDateTime &value) { m_UpdateTime = value; }

private:
    QString m_ProjectPath;
    // Invalid until set, and the loader keeps a project whose time is invalid.
    QDateTime m_UpdateTime;
};

// Product information; ISCustom marks a customised edition.
class STARTUP_EXPORT CopyRightInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ISCustom READ getISCustom WRITE setISCustom)
    Q_PROPERTY(QString SoftName READ getSoftName WRITE setSoftName)
    Q_PROPERTY(QString Versioin READ getVersioin WRITE setVersioin)
    Q_PROPERTY(QString Company READ getCompany WRITE setCompany)
    Q_PROPERTY(QString CopyRight READ getCopyRight WRITE setCopyRight)
    Q_PROPERTY(QString Url READ getUrl WRITE setUrl)

public:
    // The loader creates this before it looks for a product file, so the object exists with the
    // values below even when none is found.
    explicit CopyRightInfo(QObject *parent = nullptr);

    bool getISCustom() const { return m_ISCustom; }
    void setISCustom(bool value) { m_ISCustom = value; }
    QString getSoftName() const { return m_SoftName; }
    void setSoftName(const QString &value) { m_SoftName = value; }
    // The property name shares this spelling, and product files are matched against it.
    QString getVersioin() const { return m_Versioin; }
    void setVersioin(const QString &value) { m_Versioin = value; }
    QString getCompany() const { return m_Company; }
    void setCompany(const QString &value) { m_Company = value; }
    QString getCopyRight() const { return m_CopyRight; }
    void setCopyRight(const QString &value) { m_CopyRight = value; }
    QString getUrl() const { return m_Url; }
    void setUrl(const QString &value) { m_Url = value; }

private:
    bool m_ISCustom = false;
    QString m_SoftName;
    QString m_Versioin;
    QString m_Company;
    QString m_CopyRight;
    QString m_Url;
};

// Takes no argument and returns the base class, so that its address fits the serialiser's factory
// table, where the loader registers it under the class name.
STARTUP_EXPORT QObject *createSystemConfig();
// Called for project entries during a read; the loader later finds the results by object name at
// any depth below the configuration.
STARTUP_EXPORT QObject *createProjectInfo();
// A file may yield several pictures: the first one found supplies the values, and all loaded ones
// are deleted.
STARTUP_EXPORT QObject *createPrestorePicture();
STARTUP_EXPORT QObject *createCopyRight();
