#include "newsoftspaceoper.h"

#include "devicebaseinfo.h"
#include "newsoftspacebasicoper.h"
#include "propertyset.h"
#include "softspacejson.h"

#include <serializer.h>

const char NewSoftSpaceOper::ScreenFileType[] = "ScreenDataType";
const char NewSoftSpaceOper::ScreenFileVersion[] = "1001";

QObject *CreateSCreenData()
{
    return new ScreenDataInSoftSpace;
}

QObject *CreateCabinetInDevic()
{
    return new CabinetInDevice;
}

QObject *CreateOnePortLoadInfo()
{
    return new OnePortLoadInfo;
}

bool IsNewSoftSpace(const QByteArray &bytes)
{
    return bytes.size() >= 4 && bytes.startsWith("QXSD");
}

NewSoftSpaceOper::NewSoftSpaceOper(IOrvServerBaseProxy *proxy) : m_basic(new NewSoftSpaceBasicOper(proxy))
{
    m_basic->setParent(this);
}

NewSoftSpaceOper::~NewSoftSpaceOper()
{
    delete m_device;
}

void NewSoftSpaceOper::setDevice(DeviceBaseInfo *device)
{
    delete m_device;
    m_device = device ? new DeviceBaseInfo(*device) : nullptr;
    m_basic->SetDevice(device);
}

bool NewSoftSpaceOper::beginReadSoftSpaceData(HardwareOperCallback callback, void *user)
{
    return m_basic->BeginReadSoftSpaceData(callback, user);
}

bool NewSoftSpaceOper::beginWriteSoftSpaceData(HardwareOperCallback callback, void *user)
{
    return m_basic->BeginWriteSoftSpaceData(callback, user);
}

QString NewSoftSpaceOper::errorString() const
{
    return m_basic->errorString();
}

bool NewSoftSpaceOper::setScreenData(QList<ScreenDataInSoftSpace *> *screens)
{
    if (!screens || screens->isEmpty() || screens->contains(nullptr))
        return false;
    m_json = SoftSpaceJson::screens(*screens);
    QByteArray found;
    m_basic->GetSpecFileInfo(QLatin1String(ScreenFileType), QLatin1String(ScreenFileVersion), found);
    if (found.isEmpty())
        return m_basic->AddNewFileInfo(QLatin1String(ScreenFileType), QLatin1String(ScreenFileVersion), m_json);
    return m_basic->UpdateFileInfo(QLatin1String(ScreenFileType), QLatin1String(ScreenFileVersion), m_json);
}

bool NewSoftSpaceOper::getScreenData(QList<ScreenDataInSoftSpace *> *screens)
{
    if (!screens)
        return false;
    if (!m_basic->GetSpecFileInfo(QLatin1String(ScreenFileType), QLatin1String(ScreenFileVersion), m_content))
        return false;
    return screensFromText(m_content, screens);
}

QByteArray NewSoftSpaceOper::builtText() const
{
    for (const SectionFormat *entry : m_basic->fileTable()) {
        if (entry->FileType != QLatin1String(ScreenFileType))
            continue;
        QByteArray packed = m_basic->compressedFile(entry->FileType);
        QByteArray plain;
        const QByteArray props = entry->propsBytes();
        if (!NewSoftSpaceBasicOper::DecompressData(&packed, &plain, quint32(entry->SrcLength),
                                                   reinterpret_cast<const uchar *>(props.constData()),
                                                   qulonglong(props.size())))
            return QByteArray();
        return plain;
    }
    return QByteArray();
}

bool NewSoftSpaceOper::screensFromText(const QByteArray &content, QList<ScreenDataInSoftSpace *> *screens) const
{
    if (!screens)
        return false;
    screens->clear();
    ScreenDataInSoftSpace root;
    const Serializer::ObjectFactory factory{
        {QStringLiteral("ScreenDataInSoftSpace"), &CreateSCreenData},
        {QStringLiteral("OnePortLoadInfo"), &CreateOnePortLoadInfo},
        {QStringLiteral("CabinetInDevice"), &CreateCabinetInDevic},
    };
    SerializeToJson serializer;
    serializer.loadJson(&root, content, factory);
    const uint deviceIndex = m_device ? uint(int(m_device->getDeviceID())) : 0;
    const bool mainSet = PropertySet::isMainProgram();
    const QList<ScreenDataInSoftSpace *> found = root.findChildren<ScreenDataInSoftSpace *>(
        QStringLiteral("ScreenDataInSoftSpace"), Qt::FindChildrenRecursively);
    for (const ScreenDataInSoftSpace *loaded : found) {
        auto *screen = new ScreenDataInSoftSpace(*loaded);
        const QList<CabinetInDevice *> cabinets = loaded->findChildren<CabinetInDevice *>(
            QStringLiteral("CabinetInDevice"), Qt::FindChildrenRecursively);
        for (const CabinetInDevice *cabinet : cabinets) {
            if (cabinet->m_width == 0 || cabinet->m_height == 0)
                continue;
            // The main program drops cabinets stored without a device.
            if (mainSet && cabinet->m_devId == 255)
                continue;
            auto *copy = new CabinetInDevice(*cabinet);
            copy->m_devId = deviceIndex;
            screen->m_cabinetList.append(copy);
        }
        const QList<OnePortLoadInfo *> loads = loaded->findChildren<OnePortLoadInfo *>(
            QStringLiteral("OnePortLoadInfo"), Qt::FindChildrenRecursively);
        for (const OnePortLoadInfo *load : loads) {
            auto *copy = new OnePortLoadInfo;
            copy->copyValuesFrom(*load);
            screen->m_portLoadList.append(copy);
        }
        screens->append(screen);
    }
    root.deleteAll();
    return true;
}
