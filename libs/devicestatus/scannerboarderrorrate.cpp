#include "scannerboarderrorrate.h"

#include "devicestatuslog.h"
#include "monitorstorecontroller.h"
#include "tgprotocolparser.h"
#include "videocontroldataconversion.h"

ScannerBoardErrorRate::ScannerBoardErrorRate(en_dev_Factory_Type type)
    : ScannerBoardErrorRate(nullptr, type)
{
}

ScannerBoardErrorRate::ScannerBoardErrorRate(IOrvServerBaseProxy *proxy, en_dev_Factory_Type type)
    : HWDataControllerBase(proxy, type)
{
    m_walk.screenFilter = [this](const ScreenUnitModelData *screen) { return screenChosen(screen); };
    connect(&m_chain, &RequestChain::deadlinePassed, this, [this]() { finish(false); });
}

ScannerBoardErrorRate::ScannerBoardErrorRate(const ScannerBoardErrorRate &other)
    : ScannerBoardErrorRate(other.serverProxy, other.factoryType)
{
}

ScannerBoardErrorRate &ScannerBoardErrorRate::operator=(const ScannerBoardErrorRate &)
{
    return *this;
}

ScannerBoardErrorRate::~ScannerBoardErrorRate() = default;

void ScannerBoardErrorRate::readDeviceInfo(en_dev_Factory_Type type)
{
    if (type != FactoryErrorRate || isRunning())
        return;
    beginRun();
    m_chain.begin();
    m_walk.restart();
    readNextScreen();
}

bool ScannerBoardErrorRate::screenChosen(const ScreenUnitModelData *screen) const
{
    if (!modelController)
        return true;
    // Only the first request for one screen by name counts.
    for (const AppointRefreshModel *request : modelController->getAppointRefreshList()) {
        if (request && request->selectType() == AppointOneScreen)
            return request->screenName() == screen->getKeyName();
    }
    return true;
}

void ScannerBoardErrorRate::readNextScreen()
{
    switch (m_walk.settle(modelController)) {
    case CabinetWalk::Step::Cabinet:
        readErrorRate();
        sendProcessResult();
        break;
    case CabinetWalk::Step::End:
        finish(true);
        break;
    case CabinetWalk::Step::NullScreen:
        finish(false);
        break;
    }
}

void ScannerBoardErrorRate::finish(bool result)
{
    m_chain.end();
    finishRun(result, FactoryErrorRate);
}

CabinetInScreenModelData *ScannerBoardErrorRate::getCabinet() const
{
    return m_walk.cabinet(modelController);
}

void ScannerBoardErrorRate::readErrorRate()
{
    CabinetInScreenModelData *cabinet = getCabinet();
    if (!cabinet) {
        m_walk.nextCabinet();
        readNextScreen();
        return;
    }
    auto *request = TGProtocolParser::ReadBitErrorRateData(cabinet->getStrComName(), cabinet->getDeviceID(),
                                                           RequestTimeoutMs, cabinet->getNetPortID(),
                                                           cabinet->getConnnectID(), m_tag);
    m_chain.sendRead(serverProxy, request, this, &ScannerBoardErrorRate::slot_completedReadErrorRateInfo);
}

void ScannerBoardErrorRate::sendProcessResult()
{
    CabinetInScreenModelData *cabinet = getCabinet();
    if (!cabinet)
        return;
    CabinetWalk::fillProgress(modelController, cabinet, CmdErrorRate);
    emit signal_resultProcess(modelController->getRefreshResult()->readType());
}

void ScannerBoardErrorRate::slot_completedReadErrorRateInfo(void *, PackageBase *e)
{
    if (!m_chain.accept(e)) {
        TGProtocolParser::DeletcPackage(e);
        return;
    }
    CabinetInScreenModelData *cabinet = getCabinet();
    QByteArray bytes;
    auto *reply = qobject_cast<PackageRequestReadData *>(e);
    if (!cabinet) {
        m_walk.nextCabinet();
        readNextScreen();
    } else if (e->isPackageSuccess() && e->getTag() == m_tag && reply
               && TGProtocolParser::ParseBitErrorRateData(reply, &bytes) && bytes.size() == 2) {
        int next = 0;
        const int count = int(VideoControlDataConversion::GetVauleFromBytes(bytes, 0, 2, &next));
        qCDebug(lcDeviceStatus) << "ScannerBoardErrorRate:   " << bytes.toHex(' ') << "  " << count;
        ErrorRateModelData *record = cabinet->getMonitorDataModel()->scannerMonitorData()->getErrorRateModelData();
        QList<int> counts = record->getErrorRateList();
        counts << count;
        record->setErrorRateList(counts);
        m_walk.nextCabinet();
        readNextScreen();
    } else {
        // The rest of this port gets no count in this pass.
        notePartialFailure();
        m_walk.nextPort();
        readNextScreen();
    }
    TGProtocolParser::DeletcPackage(e);
}
