#pragma once

#include "cabinetwalk.h"
#include "hwdatacontrollerbase.h"
#include "requestchain.h"

#include <QString>

class PackageBase;

// Collector of type 9: one pass of the bit-error check over the screens the
// appointed refresh names (every screen without such a request); each
// receiving card's error counter is appended to its cabinet's list.
class DEVICESTATUS_EXPORT ScannerBoardErrorRate : public HWDataControllerBase
{
    Q_OBJECT
public:
    static constexpr int RequestTimeoutMs = 5000;

    explicit ScannerBoardErrorRate(en_dev_Factory_Type type);
    ScannerBoardErrorRate(IOrvServerBaseProxy *proxy, en_dev_Factory_Type type);
    ScannerBoardErrorRate(const ScannerBoardErrorRate &other);
    ScannerBoardErrorRate &operator=(const ScannerBoardErrorRate &other);
    ~ScannerBoardErrorRate() override;

    void readNextScreen();
    CabinetInScreenModelData *getCabinet() const;
    void readErrorRate();
    void sendProcessResult();
    // Whether a pass reads this screen (the appointed refresh's choice).
    bool screenChosen(const ScreenUnitModelData *screen) const;

public slots:
    void readDeviceInfo(en_dev_Factory_Type type) override;
    void slot_completedReadErrorRateInfo(void *sender, PackageBase *e);

private:
    void finish(bool result);

    CabinetWalk m_walk;
    QString m_tag = QStringLiteral("ReadBitErrorRateData");
    RequestChain m_chain;
};
