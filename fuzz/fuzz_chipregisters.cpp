#include "chipregistorconfigbase.h"
#include "gaincaculatoraccessor.h"
#include "harnesses.h"
#include "packagerequest.h"
#include "tgprotocolparser.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace {

// A driver chip's register image as read back from a card.
void readChipImage(int type, const QByteArray &image)
{
    std::unique_ptr<ChipRegistorConfigBase> config(
        GainCaculatorAccessor::CreateRegistorConfig(KivoEnumDefine::ChipType(type)));
    if (!config)
        return;
    config->registerImage = image;
    if (config->fromBytes())
        config->toBytes();
    int step = 0;
    float factor = 0;
    config->getStepCurrentGain(config->redGain, &step, &factor);
    config->getDefaultGainValue();
}

// The register map's reply parsers over one completed read.
void parseReply(int which, int count, PackageRequestReadData *reply)
{
    QByteArray bytes;
    int value = 0;
    int length = 0;
    // The two decoders size their output by the reply's own length: like
    // every register parser, they run only behind the length check.
    if (TGProtocolParser::IsPackageIntegrated(reply, count)) {
        TGProtocolParser::ParseData(reply, &value);
        TGProtocolParser::ParseBytes(reply, &bytes);
    }
    switch (which % 20) {
    case 0: TGProtocolParser::Parse_VideoControlFPGAStatusData(reply, &bytes, &value); break;
    case 1: TGProtocolParser::Parse_VideoControlInputResolutionData(reply, count, &bytes); break;
    case 2: TGProtocolParser::Parse_VideoControlFrmTotalData(reply, &value); break;
    case 3: TGProtocolParser::Parse_VideoControlFrmData(reply, count, &bytes); break;
    case 4: TGProtocolParser::Parse_VideoControlFrmInputSourceCropData(reply, count, &bytes); break;
    case 5: TGProtocolParser::Parse_VideoControlScreenTotalData(reply, &bytes); break;
    case 6: TGProtocolParser::Parse_VideoControlScreenData(reply, count, &bytes); break;
    case 7: TGProtocolParser::Parse_VideoControlImageQualityAdjustmentData(reply, count, &bytes); break;
    case 8: TGProtocolParser::Parse_VideoControlOSDData(reply, &bytes, count, &value); break;
    case 9: TGProtocolParser::Parse_VideoControlOSDData(*reply, &bytes, &length); break;
    case 10: TGProtocolParser::Parse_VideoControlLoadLogoData(reply, &bytes, count, &value); break;
    case 11: TGProtocolParser::Parse_VideoControlLoadLogoData(*reply, &bytes, &length); break;
    case 12: TGProtocolParser::Parse_VideoAllData(reply, &bytes); break;
    case 13: TGProtocolParser::Parse_VideoControlScenesData(reply, &bytes, count, &value); break;
    case 14: TGProtocolParser::Parse_VideoControlScenesData(reply, &bytes, &value); break;
    case 15: TGProtocolParser::Parse_VideoControlTimeTableOfScenesData(reply, &bytes, &value); break;
    case 16: TGProtocolParser::Parse_VideoControlReNameScenesDontHaveCharacterLibraryData(reply, &bytes); break;
    case 17: TGProtocolParser::Parse_VideoControlReNameInputSourceData(reply, &bytes, &value, count); break;
    case 18: TGProtocolParser::Parse_VideoControlEDIDData(reply, &bytes, count); break;
    default: TGProtocolParser::Parse_VideoContrastData(reply, &bytes); break;
    }
}

} // namespace

// First byte: 0x80 picks a chip image (second byte: chip type), otherwise a
// register reply: 0x40 read from the link text (else from the byte form),
// the low bits pick the parser, the second byte is the count it is given.
int fuzzOneChipRegisters(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data + 2), int(size - 2));
    if (data[0] & 0x80) {
        // Within the chip type enumeration's value range.
        readChipImage(data[1] % 128, rest);
        return 0;
    }
    PackageRequestReadData reply;
    bool accepted;
    if (data[0] & 0x40) {
        accepted = reply.unPackageReply(QString::fromLatin1(rest));
    } else {
        int consumed = 0;
        bool full = false;
        accepted = reply.UnPackageReply(rest, 0, &consumed, &full);
    }
    if (accepted)
        parseReply(data[0] & 0x3F, data[1], &reply);
    return 0;
}
