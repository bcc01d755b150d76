/*
 * Builds the settings objects, copies settings from one object to another, and offers factory
 * functions that return them as plain QObject pointers. QObject itself cannot be copied, so the
 * assignment operators copy member by member and leave parent, object name and connections of the
 * target alone. SystemConfig owns a PrestorePicture as its child; assigning a SystemConfig copies
 * the contents of that child and keeps the pointer, so the two objects never share one.
 */
#include "systemconfig.h"

#include "orvantadefines.h"

#include <QStandardPaths>

PrestorePicture::PrestorePicture(QObject *parent)
    : QObject(parent)
{
}

// A member added to the class must be added here as well, or the target silently keeps its old
// value. SystemConfig's assignment relies on this operator for its picture settings.
PrestorePicture &PrestorePicture::operator=(const PrestorePicture &other)
{
    m_SolidifyParmTimeBase = other.m_SolidifyParmTimeBase;
    m_SavePicTimeBase = other.m_SavePicTimeBase;
    m_PicPath = other.m_PicPath;
    m_IsOpenPic = other.m_IsOpenPic;
    m_OpenTime = other.m_OpenTime;
    m_PreEffectSet = other.m_PreEffectSet;
    m_PreScreenSelect = other.m_PreScreenSelect;
    m_PreCabinetSelect = other.m_PreCabinetSelect;
    m_OfflineDisplay = other.m_OfflineDisplay;
    m_NoDviDisplay = other.m_NoDviDisplay;
    return *this;
}

SystemConfig::SystemConfig(QObject *parent)
    : QObject(parent)
    , m_prestorePicture(new PrestorePicture(this))
{
    // Qt derives this location from the organization and application names, so they have to be set
    // before the object is built.
    m_ManagePath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + SYS_CONFIG_FILE_PATH;
    m_ManageFile = MANAGER_CABINETS_FILE_NAME;
    m_LangType = SYS_LANG_EN;
}

SystemConfig &SystemConfig::operator=(const SystemConfig &other)
{
    // Needed for more than speed: the project map is cleared before it is copied, so assigning an
    // object to itself would lose its projects.
    if (this == &other)
        return *this;
    m_AutoLine = other.m_AutoLine;
    m_EnableScnee = other.m_EnableScnee;
    m_OnlineStates = other.m_OnlineStates;
    m_ShowGird = other.m_ShowGird;
    m_SnapGird = other.m_SnapGird;
    m_SnapCabinet = other.m_SnapCabinet;
    m_SendInfo = other.m_SendInfo;
    m_ReciveInfo = other.m_ReciveInfo;
    m_NetInfo = other.m_NetInfo;
    m_FrontMode = other.m_FrontMode;
    m_FirstLoad = other.m_FirstLoad;
    m_SceneType = other.m_SceneType;
    m_GridColol = other.m_GridColol;
    m_Image = other.m_Image;
    m_ManagePath = other.m_ManagePath;
    m_ManageFile = other.m_ManageFile;
    m_StackCount = other.m_StackCount;
    m_HistoryCount = other.m_HistoryCount;
    m_MoveStep = other.m_MoveStep;
    m_LangType = other.m_LangType;
    m_MaxCabinetNum = other.m_MaxCabinetNum;
    m_SourceMapBackgroundType = other.m_SourceMapBackgroundType;
    m_SourceMapBackgroundGridColor = other.m_SourceMapBackgroundGridColor;
    m_SourceMapBackgroundImagePath = other.m_SourceMapBackgroundImagePath;
    m_HotBackUpGuiderWidgetVisible = other.m_HotBackUpGuiderWidgetVisible;
    m_Version = other.m_Version;
    m_ModeSelect = other.m_ModeSelect;
    m_SideSelected = other.m_SideSelected;
    m_SideRegulate = other.m_SideRegulate;
    m_EraseSelectedSide = other.m_EraseSelectedSide;
    m_EraseAllSide = other.m_EraseAllSide;
    m_MoveWidth = other.m_MoveWidth;
    m_MoveHeight = other.m_MoveHeight;
    m_GlobalBrightnessValue = other.m_GlobalBrightnessValue;
    m_GlobalGammaValue = other.m_GlobalGammaValue;
    *m_prestorePicture = *other.m_prestorePicture;
    m_projectMap.clear();
    m_projectMap = other.m_projectMap;
    return *this;
}

ProjectInfo::ProjectInfo(QObject *parent)
    : QObject(parent)
    , m_UpdateTime(QDateTime::currentDateTime())
{
}

CopyRightInfo::CopyRightInfo(QObject *parent)
    : QObject(parent)
{
}

// Like the other factories below, returns a new object without a parent on each call; the caller
// has to delete it or give it one.
QObject *createSystemConfig()
{
    return new SystemConfig;
}

QObject *createProjectInfo()
{
    return new ProjectInfo;
}

// Independent of the picture settings inside any SystemConfig: changes made here reach those only
// through an assignment.
QObject *createPrestorePicture()
{
    return new PrestorePicture;
}

QObject *createCopyRight()
{
    return new CopyRightInfo;
}
