#pragma once

#include "hardwarescreenconfigoper.h"
#include "isoftspaceoperbase.h"
#include "screenconfig_export.h"

#include <QObject>
#include <QString>

class DeviceBaseInfo;
class IOrvServerBaseProxy;
class NewSoftSpaceOper;
class OldSoftspaceOper;
class PackageBase;

// The one object through which a device's screen configuration is read and
// written: reads from the hardware screen block, the new or the old layout,
// whichever the card holds; always writes the new layout.
class SCREENCONFIG_EXPORT SoftSpaceOper : public QObject, public SoftSpaceOperBase
{
    Q_OBJECT
public:
    explicit SoftSpaceOper(IOrvServerBaseProxy *proxy);
    ~SoftSpaceOper() override;

    void setDevice(DeviceBaseInfo *device) override;
    bool beginReadSoftSpaceData(HardwareOperCallback callback, void *user) override;
    bool beginWriteSoftSpaceData(HardwareOperCallback callback, void *user) override;
    // The caller goes away: the completion then reaches the callback with
    // a null user.
    void forgetUser()
    {
        m_readUser = nullptr;
        m_writeUser = nullptr;
    }
    bool setScreenData(QList<ScreenDataInSoftSpace *> *screens) override;
    bool getScreenData(QList<ScreenDataInSoftSpace *> *screens) override;

    DeviceBaseInfo *getCurrentDevice() const { return m_device; }
    bool isHardwareScreen() const { return m_isHardwareScreen; }
    // Clears the card's hardware screen flag, so that reads use the software space.
    void SetScreenFlag();

    void sendReadOperResult(HardwareOperResultEventArgs result);
    void sendWriteOperResult(HardwareOperResultEventArgs result);
    void sendReadOperResult(bool success, PackageBase *reply);

    friend void ReadSoftSpaceCallback(void *sender, HardwareOperResultEventArgs result, void *user);
    friend void WriteNewSoftSpaceCallback(void *sender, HardwareOperResultEventArgs result, void *user);

public slots:
    void onReadScreenConfigComplete(void *sender, HardwareOperResultEventArgs result);
    void onCompleteReadRequest(void *sender, PackageBase *reply);

private:
    bool readSoftSpaceFlag();

    const int m_flagTimeout = 800;
    const QString m_flagTag = QStringLiteral("ReadSoftSpaceFlag");
    const int m_flagLength = 4;
    OldSoftspaceOper *m_oldOper = nullptr;
    NewSoftSpaceOper *m_newOper = nullptr;
    DeviceBaseInfo *m_device = nullptr;
    qint8 m_deviceIndex = 0;
    QString m_comName;
    IOrvServerBaseProxy *m_proxy = nullptr;
    HardwareScreenConfigOper m_hardwareConfig;
    bool m_isNewLayout = false;
    bool m_isHardwareScreen = false;
    HardwareOperCallback m_readCallback = nullptr;
    void *m_readUser = nullptr;
    HardwareOperCallback m_writeCallback = nullptr;
    void *m_writeUser = nullptr;
};

SCREENCONFIG_EXPORT void ReadSoftSpaceCallback(void *sender, HardwareOperResultEventArgs result, void *user);
SCREENCONFIG_EXPORT void WriteNewSoftSpaceCallback(void *sender, HardwareOperResultEventArgs result, void *user);
