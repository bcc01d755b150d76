#pragma once

#include "devicerecords.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

#include <functional>

class DeviceBaseInfo;
class QWidget;

// Single hot-backup role of a sending device.
enum enumDevMStypeReult : int {
    DevMSTypeMaster = 0,
    DevMSTypeSlave = 1,
    DevMSTypeNone = 255,
};

// Live state of one output port: result 1 while its cable link is up;
// isRedundant while the backup path has taken over from it.
struct LinkBKinfo
{
    int result = 0;
    bool isRedundant = false;
};

Q_DECLARE_METATYPE(enumDevMStypeReult)
Q_DECLARE_METATYPE(LinkBKinfo)

using HotBackupRelationMap = QMap<QString, QList<BackInfo *> *>;
using PortLinkStateMap = QMap<DeviceBaseInfo *, QMap<int, LinkBKinfo>>;
using DeviceRoleMap = QMap<DeviceBaseInfo *, enumDevMStypeReult>;

namespace HotBackup {

// Two relations are the same relation when both ends are; the identifier
// text plays no part.
bool sameRelation(const BackInfo &a, const BackInfo &b);
bool containsRelation(const QList<BackInfo> &list, const BackInfo &relation);

// Key of one output port that carries a screen: port name, device index and
// port index (0-based) joined by "-", so that (1, 11) and (11, 1) differ; the
// same form as ScreenSendArea::portKey.
QString screenPortKey(const QString &comName, int deviceIndex, int portIndex);

// 0-based record field to the 1-based text of the editors, and back.
QString indexToText(int index);
// The decimal value of a 1-based text (0 for no number).
int textValue(const QString &text);

// Registers the style sheet and pictures of the editors; safe to call often.
void initResources();

// The messages of the hot-backup editors. Tests replace the boxes with a
// hook; without one the styled message boxes are shown.
using InformationHook = std::function<void(QWidget *parent, const QString &title, const QString &text)>;
using QuestionHook = std::function<bool(QWidget *parent, const QString &title, const QString &text)>;
void setMessageHooks(InformationHook information, QuestionHook question);
void information(QWidget *parent, const QString &text);
// A refusal or failure: the warning icon; through the information hook in tests.
void warning(QWidget *parent, const QString &text);
// An error box with the title "错误"; through the information hook in tests.
void error(QWidget *parent, const QString &text);
// True for the accepting button.
bool question(QWidget *parent, const QString &text);

} // namespace HotBackup
