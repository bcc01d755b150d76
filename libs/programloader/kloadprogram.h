#pragma once

#include "datapackage.h"
#include "programloader_export.h"
#include "programloaderdefines.h"

#include <QList>
#include <QObject>
#include <QString>

class IOrvServerBaseProxy;

namespace KV {
namespace Load {

class LoadProgramAccessor;

// Entry of the program loader: construct on the link proxy, connect both
// signals, setUpdataDevList, then update. The result can come before update
// returns (a package with nothing to do).
class PROGRAMLOADER_EXPORT KLoadprogram : public QObject
{
    Q_OBJECT
public:
    explicit KLoadprogram(IOrvServerBaseProxy *proxy);
    ~KLoadprogram() override;

    void setUpdataDevList(const QList<KV::KCDEFINE::load_DeviceBase> &devices);
    bool getFileInfo(const QString &folder, int &modelId, QString &version);
    // 1 folder missing or empty, 2 no description, 3 package does not fit the
    // devices, 4 started, 5 the description does not read cleanly, 6 a
    // program file it names cannot be loaded (0 only without an engine). A
    // running load is first marked idle without a report.
    int update(const QString &folder);
    // The checks of update without a load: 0 when the package fits the
    // devices, else the refusal code of update; -1 while a load runs.
    int checkPackage(const QString &folder);
    // How many program files the package of the started load names.
    int fileCount() const;
    // Where the last refused package is at fault (codes 5 and 6).
    KV::KLoad::DescriptionFault descriptionFault() const;
    bool update(const QString &folder, const QList<KV::KCDEFINE::enum_ProgramType> &kinds);
    void exitLoad(bool stop);

    LoadProgramAccessor *accessor() const { return m_accessor; }

public slots:
    void slot_exitLoad(bool bexit = true);

signals:
    void signal_upDatePercent(KV::KCDEFINE::ST_DATAPROCESS process);
    void signal_upDataResult(bool res);

private:
    LoadProgramAccessor *m_accessor = nullptr;
};

} // namespace Load
} // namespace KV
