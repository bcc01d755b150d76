#include "kloadprogram.h"

#include "loadprogramaccessor.h"

namespace KV {
namespace Load {

KLoadprogram::KLoadprogram(IOrvServerBaseProxy *proxy)
    : m_accessor(new LoadProgramAccessor(proxy))
{
    KV::KCDEFINE::registerProgramLoaderMetaTypes();
    connect(m_accessor, &LoadProgramAccessor::signal_upDatePercent, this, &KLoadprogram::signal_upDatePercent);
    connect(m_accessor, &LoadProgramAccessor::signal_upDataResult, this, &KLoadprogram::signal_upDataResult);
}

KLoadprogram::~KLoadprogram() { delete m_accessor; }

void KLoadprogram::setUpdataDevList(const QList<KV::KCDEFINE::load_DeviceBase> &devices)
{
    if (m_accessor)
        m_accessor->setUpdataDevList(devices);
}

bool KLoadprogram::getFileInfo(const QString &folder, int &modelId, QString &version)
{
    return m_accessor && m_accessor->getFileInfo(folder, modelId, version);
}

int KLoadprogram::update(const QString &folder)
{
    if (!m_accessor)
        return 0;
    m_accessor->exit(false);
    return m_accessor->update(folder);
}

bool KLoadprogram::update(const QString &folder, const QList<KV::KCDEFINE::enum_ProgramType> &kinds)
{
    if (!m_accessor)
        return false;
    m_accessor->exit(false);
    return m_accessor->update(folder, kinds);
}

int KLoadprogram::checkPackage(const QString &folder)
{
    return m_accessor ? m_accessor->checkPackage(folder) : 0;
}

int KLoadprogram::fileCount() const
{
    return m_accessor ? m_accessor->fileCount() : 0;
}

KV::KLoad::DescriptionFault KLoadprogram::descriptionFault() const
{
    return m_accessor ? m_accessor->descriptionFault() : KV::KLoad::DescriptionFault();
}

void KLoadprogram::exitLoad(bool stop)
{
    if (m_accessor)
        m_accessor->exit(stop);
}

void KLoadprogram::slot_exitLoad(bool bexit) { exitLoad(bexit); }

} // namespace Load
} // namespace KV
