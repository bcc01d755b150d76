#pragma once

#include "isoftspaceoperbase.h"
#include "screenconfig_export.h"

#include <QByteArray>
#include <QObject>

class DeviceBaseInfo;
class IOrvServerBaseProxy;
class NewSoftSpaceBasicOper;

SCREENCONFIG_EXPORT QObject *CreateSCreenData();
SCREENCONFIG_EXPORT QObject *CreateCabinetInDevic();
SCREENCONFIG_EXPORT QObject *CreateOnePortLoadInfo();

// The screens of one sending card as the one content file
// "ScreenDataType" of the new software-space layout.
class SCREENCONFIG_EXPORT NewSoftSpaceOper : public QObject, public SoftSpaceOperBase
{
    Q_OBJECT
public:
    static const char ScreenFileType[];
    static const char ScreenFileVersion[];

    explicit NewSoftSpaceOper(IOrvServerBaseProxy *proxy);
    ~NewSoftSpaceOper() override;

    void setDevice(DeviceBaseInfo *device) override;
    bool beginReadSoftSpaceData(HardwareOperCallback callback, void *user) override;
    bool beginWriteSoftSpaceData(HardwareOperCallback callback, void *user) override;
    bool setScreenData(QList<ScreenDataInSoftSpace *> *screens) override;
    bool getScreenData(QList<ScreenDataInSoftSpace *> *screens) override;

    NewSoftSpaceBasicOper *basicOper() const { return m_basic; }
    // The screen text of the last setScreenData as it reaches the card,
    // unpacked the way a read unpacks it; empty when nothing was built.
    QByteArray builtText() const;
    // The screens of a stored screen text, as a read of this device gives them.
    bool screensFromText(const QByteArray &content, QList<ScreenDataInSoftSpace *> *screens) const;
    // Forgets what screensFromText kept of a text to give copies of when the
    // same text is read again.
    static void forgetText(const QByteArray &content);
    // Why the last setScreenData failed, when it did.
    QString errorString() const;

private:
    NewSoftSpaceBasicOper *m_basic = nullptr;
    QByteArray m_json;
    QByteArray m_content;
    DeviceBaseInfo *m_device = nullptr;
};

SCREENCONFIG_EXPORT bool IsNewSoftSpace(const QByteArray &bytes);
