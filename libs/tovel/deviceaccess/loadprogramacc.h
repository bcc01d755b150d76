#pragma once

#include "applytypes.h"
#include "devicebaseinfo.h"

#include "datapackage.h"
#include "programloaderdefines.h"

#include <QList>
#include <QObject>
#include <QString>

class IOrvServerBaseProxy;

namespace KV {
namespace Load {
class KLoadprogram;
}
} // namespace KV

namespace Tovel {

// The plug-in's side of a firmware update: the program loader on the
// driver's link proxy, its device rows and its progress as apply results.
class loadProgramAcc : public QObject
{
    Q_OBJECT
public:
    explicit loadProgramAcc(IOrvServerBaseProxy *proxy);
    ~loadProgramAcc() override;

    void initTagApply(enum_TagApply tag) { m_eTagApply = tag; }
    void SetDeviceInfoList(const QList<DeviceBaseInfo> &devices);
    // 0 started, 1 the loader refused to start (reported once, as a failed end).
    int update(const QString &folder);
    // Why the last update was refused, for the user; empty when it was not.
    QString refusal() const { return m_refusal; }
    void SetExitUpdate();

    static QList<KV::KCDEFINE::load_DeviceBase> deviceRows(const QList<DeviceBaseInfo> &devices);
    // "正在升级设备： 01 当前更新进度：   7% (2/3)" and the whole-port form.
    static QString progressText(const KV::KCDEFINE::st_updataProcess &process);
    // The refusal of a start code other than 4: the package is invalid, and
    // which of its files cannot be loaded where the loader names one.
    static QString refusalText(int code, const KV::KLoad::DescriptionFault &fault);

signals:
    void signal_NotifyCompletedApply(Tovel::ST_OperationRes operationRes);
    void signal_CompletedUpdate(bool bSuccess);

private slots:
    void upDatePercent(KV::KCDEFINE::st_updataProcess process);

private:
    KV::Load::KLoadprogram *m_pLoader = nullptr;
    enum_TagApply m_eTagApply = TagApply_None;
    QString m_refusal;
};

} // namespace Tovel
