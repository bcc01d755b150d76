/*
 * Holds the helpers the hot-backup editors share: comparison of relations, port keys, conversion
 * between 0-based fields and 1-based text, one-time resource registration and message boxes. Each
 * message function first tries a hook kept in file-level state and falls back to the styled box
 * when that hook is empty, so hooks must be set before the first message they are to catch.
 */
#include "hotbackuptypes.h"

#include "custommessagebox.h"

#include <QCoreApplication>

// Q_INIT_RESOURCE does not work inside a namespace, which is why this helper stands outside
// HotBackup.
static void registerHotBackupResources()
{
    Q_INIT_RESOURCE(hotbackup);
    Q_INIT_RESOURCE(hotbackupimages);
}

namespace HotBackup {
namespace {
InformationHook s_information;
QuestionHook s_question;

QString tipTitle()
{
    return QCoreApplication::translate("HotBackup", "提示");
}
} // namespace

void initResources()
{
    // A function-local static runs its initialiser once, so repeated calls cost only a check.
    static const bool done = [] {
        registerHotBackupResources();
        return true;
    }();
    Q_UNUSED(done)
}

bool sameRelation(const BackInfo &a, const BackInfo &b)
{
    return a.mstComName == b.mstComName && a.mstDevice == b.mstDevice && a.mstPort == b.mstPort
           && a.slvComName == b.slvComName && a.slvDevice == b.slvDevice && a.slvPort == b.slvPort;
}

bool containsRelation(const QList<BackInfo> &list, const BackInfo &relation)
{
    for (const BackInfo &entry : list) {
        if (sameRelation(entry, relation))
            return true;
    }
    return false;
}

// Both indexes pass through qint8, so 200 would appear as -56; keys built elsewhere must narrow
// the same way to match. Port 3 of device 1 on COM5 gives "COM5-1-3".
QString screenPortKey(const QString &comName, int deviceIndex, int portIndex)
{
    // The same form as the send area's port keys, which the editors receive.
    return comName + QLatin1Char('-') + QString::number(qint8(deviceIndex)) + QLatin1Char('-')
           + QString::number(qint8(portIndex));
}

QString indexToText(int index)
{
    return QString::number(index + 1);
}

int textValue(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

void setMessageHooks(InformationHook information, QuestionHook question)
{
    // Passing empty functions brings the styled boxes back.
    s_information = std::move(information);
    s_question = std::move(question);
}

void information(QWidget *parent, const QString &text)
{
    if (s_information) {
        s_information(parent, tipTitle(), text);
        return;
    }
    CustomMegBox::informationMessageBox(parent, tipTitle(), text, QCoreApplication::translate("HotBackup", "确定"));
}

void warning(QWidget *parent, const QString &text)
{
    if (s_information) {
        s_information(parent, tipTitle(), text);
        return;
    }
    CustomMegBox::waringMessageBox(parent, tipTitle(), text, QCoreApplication::translate("HotBackup", "确定"));
}

void error(QWidget *parent, const QString &text)
{
    const QString title = QCoreApplication::translate("HotBackup", "错误");
    if (s_information) {
        s_information(parent, title, text);
        return;
    }
    CustomMegBox::criticalMessageBox(parent, title, text, QCoreApplication::translate("HotBackup", "确定"));
}

bool question(QWidget *parent, const QString &text)
{
    if (s_question)
        return s_question(parent, tipTitle(), text);
    // Only the result 1 counts as acceptance; whatever else the box returns is taken as a refusal.
    return CustomMegBox::questionMessageBox(parent, tipTitle(), text, QCoreApplication::translate("HotBackup", "是"),
                                            QCoreApplication::translate("HotBackup", "否"))
           == 1;
}

} // namespace HotBackup
