/*
 * Reads the device's name and writes a new one as a chain of acknowledged steps. A rename starts
 * in changeDeviceName, which builds the front-panel image before the first write; each completion
 * handler then starts the next step through stepDone, so a refused reply ends the chain where it
 * is. The members m_pPropertyParas and m_byteRenameImage carry the name and the image between
 * steps, and an empty image ends the rename after the name area. Reading is a single link of the
 * full read and passes control on to ReadCommunincationProtol.
 */
#include "sendcardfortovelaccessor_p.h"

#include "characterfontencoding.h"
#include "devicesendcardparas.h"
#include "toveldefs.h"

#include "capabilityproperty.h"
#include "devicecapability.h"
#include "tgprotocolparser.h"

namespace Tovel {

using TG = TGProtocolParser;

namespace {
constexpr int NameAreaSize = 4096;
// 12288 is 8192 + 4096, so the part after GlyphOffset holds at most 4096 bytes of glyph data.
constexpr int NameImageSize = 12288;
constexpr int GlyphOffset = 8192;
} // namespace

// Stores the name as UTF-16 units, low byte first, in a zero-filled block of fixed size. 'A'
// (0x0041) becomes the bytes 41 00. The loop bound stops at unit 2047, so a longer name is cut and
// never writes past the block.
QByteArray SendCardforTovelAccessor::deviceNameArea(const QString &name)
{
    QByteArray area(NameAreaSize, '\0');
    for (int i = 0; i < name.size() && 2 * i + 1 < NameAreaSize; ++i) {
        const ushort unit = name.at(i).unicode();
        area[2 * i] = char(unit & 0xFF);
        area[2 * i + 1] = char(unit >> 8);
    }
    return area;
}

// Lays out the count and codes from offset 0 and the glyphs from GlyphOffset. The caller's image
// is assigned only on success, so it keeps its old content whenever false is returned.
bool SendCardforTovelAccessor::deviceNameImage(const QString &name, const CharacterDiscription *format,
                                               QByteArray *image)
{
    if (!format || !image)
        return false;
    const QPair<QByteArray, QByteArray> coding = CharacterFontEncoding::getLCDCoding(name, *format, 0);
    // The count byte holds the length; glyphs live between 8192 and the end.
    if (coding.first.size() - 1 > 255 || coding.second.size() > NameImageSize - GlyphOffset)
        return false;
    QByteArray out(NameImageSize, '\0');
    // The replaced length equals the inserted length, so the bytes are overwritten in place and
    // the buffer stays 12288 bytes long. A different length would shift the glyphs away from their
    // offset.
    out.replace(0, coding.first.size(), coding.first);
    out.replace(GlyphOffset, coding.second.size(), coding.second);
    *image = out;
    return true;
}

// Decodes at most 64 bytes, that is 32 units. Zero units are skipped and do not end the name, so
// 41 00 00 00 42 00 gives "AB". If no unit is left, or those left are all 0xFFFF, the default name
// is returned.
QString SendCardforTovelAccessor::decodeDeviceName(const QByteArray &bytes)
{
    QString name;
    bool erased = true;
    for (int i = 0; i + 1 < bytes.size() && i < 64; i += 2) {
        // The quint8 casts keep bytes from 0x80 upwards from being sign-extended where char is
        // signed, which would set the upper bits of the unit.
        const ushort unit = ushort(quint8(bytes.at(i)) | (quint8(bytes.at(i + 1)) << 8));
        if (unit == 0)
            continue;
        if (unit != 0xFFFF)
            erased = false;
        name.append(QChar(unit));
    }
    if (name.isEmpty() || erased)
        return QStringLiteral("Brellin");
    return name;
}

// The capability of the property group's owner takes precedence over the accessor's own. A null
// result means that no character format is known, and the rename then goes without an image.
const CharacterDiscription *SendCardforTovelAccessor::renameFormat() const
{
    const DeviceSendCardParas *owner = m_pPropertyParas ? m_pPropertyParas->m_pOwner : nullptr;
    const DeviceCapability *capability = owner && owner->m_pCapability ? owner->m_pCapability : m_pCapability;
    return capability ? capability->m_characterDiscription : nullptr;
}

// ---------------------------------------------------------------------------
// Name read of the full read

void SendCardforTovelAccessor::ReadDeviceRename()
{
    sendRead(TG::ReadDeviceRenameData(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                      QStringLiteral("IsSupportDeviceRename")),
             &SendCardforTovelAccessor::CompletedReadDeviceRename, tr("设备重命名读取错误"));
}

void SendCardforTovelAccessor::CompletedReadDeviceRename(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    auto *reply = qobject_cast<PackageRequestReadData *>(package);
    if (!reply || !good(package) || reply->data().size() != 64) {
        failReply(package, tr("设备重命名读取错误"));
        return;
    }
    if (reply->getTag() != QStringLiteral("IsSupportDeviceRename"))
        return;
    // Without a property group the name is dropped, but the full read still goes on to its next
    // step.
    if (m_pPropertyParas)
        m_pPropertyParas->setDeviceName(decodeDeviceName(reply->data()));
    ReadCommunincationProtol();
}

// ---------------------------------------------------------------------------
// Rename: start, file number, name area, front-panel image, transfer end.

void SendCardforTovelAccessor::changeDeviceName(propertyParas *paras)
{
    beginOperation(false);
    // A null argument keeps the group already stored, so a rename can be started again from it.
    if (paras)
        m_pPropertyParas = paras;
    if (!needGroup(m_pPropertyParas))
        return;
    const QString name = m_pPropertyParas->getDeviceName();
    m_byteRenameImage.clear();
    // With no format the image stays empty, which setDeviceRenameFilePseudoData later takes as the
    // sign to stop after the name area. A name of 2048 units fills the area exactly; 2049 units
    // need 4098 bytes and are refused.
    const CharacterDiscription *format = renameFormat();
    // Checked before anything is written, so that no half rename is left.
    if (name.size() * 2 > NameAreaSize || (format && !deviceNameImage(name, format, &m_byteRenameImage))) {
        fail(tr("设备名称过长"));
        return;
    }
    setEnabledDeviceRename();
}

void SendCardforTovelAccessor::setEnabledDeviceRename()
{
    writeStep(TG::setEnabledDeviceRenameData(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                             QStringLiteral("EnabledDeviceRename"), false, 0x9A),
              &SendCardforTovelAccessor::CompletedEnabledDeviceRename);
}

void SendCardforTovelAccessor::CompletedEnabledDeviceRename(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] { setConfigFileNumber(); });
}

void SendCardforTovelAccessor::setConfigFileNumber()
{
    writeStep(TG::setDeviceRenameFileNumberData(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                QStringLiteral("DeviceRenameFileNumber"), false, 1),
              &SendCardforTovelAccessor::CompletedDeviceRenameFileNumber);
}

void SendCardforTovelAccessor::CompletedDeviceRenameFileNumber(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] { setDeviceRename(); });
}

void SendCardforTovelAccessor::setDeviceRename()
{
    // The name is taken from the group again here, while the image was built at the start. The
    // group and its name must therefore stay unchanged between the two, or the area and the image
    // would carry different names.
    writeStep(TG::setDeviceRenameData(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                      QStringLiteral("writeDeviceRename"), false,
                                      deviceNameArea(m_pPropertyParas->getDeviceName())),
              &SendCardforTovelAccessor::CompletedDeviceRename);
}

void SendCardforTovelAccessor::CompletedDeviceRename(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] { setDeviceRenameFilePseudoData(); });
}

void SendCardforTovelAccessor::setDeviceRenameFilePseudoData()
{
    if (m_byteRenameImage.isEmpty()) {
        // No front-panel display on this model.
        finishOperation(true);
        return;
    }
    writeStep(TG::setDeviceRenameFilePseudoData(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                                QStringLiteral("writeDeviceRenameFilePseudoLength"), false,
                                                m_byteRenameImage),
              &SendCardforTovelAccessor::CompletedDeviceRenamePseudoData);
}

void SendCardforTovelAccessor::CompletedDeviceRenamePseudoData(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] { sendFileCompleteCmd(); });
}

void SendCardforTovelAccessor::sendFileCompleteCmd()
{
    writeStep(TG::setFileSendCompleted(m_deviceBase.comName, m_deviceBase.senderIndex, 3000,
                                       QStringLiteral("setFileSendCompleted"), false, QByteArray(1, char(1))),
              &SendCardforTovelAccessor::CompletedSetFileSendCompleted);
}

void SendCardforTovelAccessor::CompletedSetFileSendCompleted(void *, PackageBase *package)
{
    stepDone(package, QString(), [this] { finishOperation(true); });
}

} // namespace Tovel
