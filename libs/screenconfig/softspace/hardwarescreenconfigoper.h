#pragma once

#include "isoftspaceoperbase.h"
#include "screenconfig_export.h"

#include <QMap>
#include <QObject>
#include <QPointF>

class DeviceBaseInfo;
class IOrvServerBaseProxy;
class PackageBase;

// Reads the card's own 15-byte screen block (and, for models that rotate,
// its rotation block) into one simple screen; writes the block's flag bytes.
class SCREENCONFIG_EXPORT HardwareScreenConfigOper : public QObject
{
    Q_OBJECT
public:
    explicit HardwareScreenConfigOper(QObject *parent = nullptr);
    ~HardwareScreenConfigOper() override;

    void SetProxyAndDevice(IOrvServerBaseProxy *proxy, DeviceBaseInfo *device);
    bool beginReadScreenConfig();
    bool readRotationFlag();
    // The main program's read: models that rotate read their DVI offsets
    // before the rotation block, and the port rotation centres are taken as
    // centre + 500 - DVI offset. Set before beginReadScreenConfig.
    void setMainProgramVariant(bool on) { m_mainVariant = on; }
    bool readDviOffsetX();
    bool readDviOffsetY();
    int dviOffsetX() const { return m_dviOffsetX; }
    int dviOffsetY() const { return m_dviOffsetY; }
    bool setScreenConfigFlag();

    bool isHasScreen() const { return m_hasScreen; }
    bool isHasOffset() const { return m_hasOffset; }
    ScreenDataInSoftSpace *getScreen() const { return m_screen; }
    quint16 getScreenX() const { return m_offsetX; }
    quint16 getScreenY() const { return m_offsetY; }

    static OnePortLoadInfo::LineConnectType GetScanBoardConnectType(quint8 code);
    static bool IsConnectHorizontal(OnePortLoadInfo::LineConnectType type);
    // Decodes a 15-byte block into a new screen; false for an invalid block.
    bool parseHardwareScreen(PackageBase *reply);

signals:
    void readScreenConfigComplete(void *sender, HardwareOperResultEventArgs res);

public slots:
    void onCompleteReadRequest(void *sender, PackageBase *reply);
    void slot_readRotationFlagComplete(void *sender, PackageBase *reply);
    void slot_readDviOffsetComplete(void *sender, PackageBase *reply);

private:
    void emitResult(bool success);
    bool readDviOffset(const QString &tag);
    void setRotationParasToCabinets();

    const int m_timeout = 800;
    const QString m_readTag = QStringLiteral("readHardwareScreenConfig");
    const QString m_flagTag = QStringLiteral("setHardwareScreenConfigFlag");
    const QString m_rotationTag = QStringLiteral("readRotationFlag");
    const QString m_dviXTag = QStringLiteral("readDviOffsetX");
    const QString m_dviYTag = QStringLiteral("readDviOffsetY");
    // Added to the port centres of the main program's read.
    const int m_centreBase = 500;
    bool m_mainVariant = false;
    qint32 m_dviOffsetX = 0;
    qint32 m_dviOffsetY = 0;
    bool m_hasScreen = false;
    bool m_hasOffset = false;
    ScreenDataInSoftSpace *m_screen = nullptr;
    quint16 m_offsetX = 0;
    quint16 m_offsetY = 0;
    IOrvServerBaseProxy *m_proxy = nullptr;
    DeviceBaseInfo *m_device = nullptr;
    bool m_wholeRotation = false;
    bool m_portRotation = false;
    double m_wholeCentreX = 0;
    double m_wholeCentreY = 0;
    QMap<unsigned char, QPointF> m_portCentres;
    double m_wholeAngle = 0;
    QMap<unsigned char, double> m_portAngles;
    quint16 m_rotatedPorts = 0;
};
