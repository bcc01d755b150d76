/*
 * Builds the text choices for input-source settings and the maps that turn those texts into enum
 * values. The fixed lists and the maps are written separately but must use identical spellings,
 * since a text picked from a list is the key into its map. The getters that depend on the
 * capability clear and refill a cached list on each call, so setCapability comes first; without a
 * capability those lists are empty. Two of them also emit signals while they build.
 */
#include "panels/datalistget.h"

#include "devicecapability.h"

#include <QSize>

namespace {

const int RefreshRates[] = {24, 30, 48, 50, 60, 72, 75, 85, 100, 120};
const QSize Resolutions[] = {{800, 600},   {1024, 768},  {1280, 720},  {1280, 768},  {1280, 800},  {1280, 1024},
                             {1366, 768},  {1440, 900},  {1440, 1080}, {1600, 900},  {1600, 1200}, {1680, 1050},
                             {1728, 1296}, {1792, 1344}, {1920, 540},  {1920, 1080}, {1920, 1200}, {2048, 1152},
                             {2560, 1600}, {3840, 1080}, {3840, 2160}};

int inputCount(const InputConnectorProperty *input)
{
    return input ? input->Number : 0;
}

} // namespace

DataListGet::DataListGet()
{
    createVideoSourceMap();
    createAudioSourceMap();
    createSpliceSourceMap();
    createDataBitSourceMap();
}

// A copy starts as a fresh QObject, as that class cannot be copied: it has no parent and no
// connections, and takes over the values listed in copyFrom. The capability pointer is shared, not
// cloned.
DataListGet::DataListGet(const DataListGet &other)
    : QObject()
{
    copyFrom(other);
}

DataListGet &DataListGet::operator=(const DataListGet &other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

void DataListGet::copyFrom(const DataListGet &other)
{
    m_capability = other.m_capability;
    m_videoMap = other.m_videoMap;
    m_audioMap = other.m_audioMap;
    m_spliceMap = other.m_spliceMap;
    m_dataBitMap = other.m_dataBitMap;
    m_videoList = other.m_videoList;
    m_audioList = other.m_audioList;
    m_spliceList = other.m_spliceList;
    m_dataBitList = other.m_dataBitList;
    m_refreshList = other.m_refreshList;
    m_resolutionList = other.m_resolutionList;
    m_separator = other.m_separator;
}

void DataListGet::createVideoSourceMap()
{
    // QMap sorts by key, so walking this map gives DP, DVI, DualLinkDVI, HDMI, SDI. A caller that
    // needs the order starting with SDI has to use getVideoSource.
    m_videoMap = {{QStringLiteral("SDI"), VideoSource_SDI},
                  {QStringLiteral("HDMI"), VideoSource_HDMI},
                  {QStringLiteral("DVI"), VideoSource_DVI},
                  {QStringLiteral("DP"), VideoSource_DP},
                  {QStringLiteral("DualLinkDVI"), VideoSource_DualDVI}};
}

void DataListGet::createAudioSourceMap()
{
    // The second key is translated text, so a lookup finds it only while getAudioSource yields the
    // same translation as when the map was built.
    m_audioMap = {{QStringLiteral("HDMI"), AudioSource_HDMI}, {tr("外部音频"), AudioSource_External}};
}

void DataListGet::createSpliceSourceMap()
{
    m_spliceMap = {{QStringLiteral("2X2"), SpliceType_2X2}, {QStringLiteral("4X1"), SpliceType_4X1},
                   {QStringLiteral("1X4"), SpliceType_1X4}, {QStringLiteral("2X1"), SpliceType_2X1},
                   {QStringLiteral("1X2"), SpliceType_1X2}, {QStringLiteral("1X3"), SpliceType_1X3},
                   {QStringLiteral("3X1"), SpliceType_3X1}, {QStringLiteral("unknow"), SpliceType_Unknow}};
}

void DataListGet::createDataBitSourceMap()
{
    m_dataBitMap = {{QStringLiteral("8"), DataBit_8}, {QStringLiteral("12"), DataBit_12}};
}

QStringList DataListGet::getVideoSource()
{
    return {QStringLiteral("SDI"), QStringLiteral("HDMI"), QStringLiteral("DVI"), QStringLiteral("DP"),
            QStringLiteral("DualLinkDVI")};
}

QStringList DataListGet::getAudioSource()
{
    return {QStringLiteral("HDMI"), tr("外部音频")};
}

QStringList DataListGet::getSpliceType()
{
    // getSpliceList cuts off the last entry, so "unknow" has to stay at the end.
    return {QStringLiteral("2X2"), QStringLiteral("4X1"), QStringLiteral("1X4"), QStringLiteral("2X1"),
            QStringLiteral("1X2"), QStringLiteral("1X3"), QStringLiteral("3X1"), QStringLiteral("unknow")};
}

QStringList DataListGet::getDataBit()
{
    return {QStringLiteral("8"), QStringLiteral("12")};
}

QStringList DataListGet::getVideoSourceSwitchType()
{
    return {QStringLiteral("0"), QStringLiteral("1")};
}

QStringList DataListGet::getAudioSourceList()
{
    m_audioList.clear();
    if (m_capability && m_capability->m_audioInputProperty && m_capability->m_audioInputProperty->HDMIAudio)
        m_audioList << QStringLiteral("HDMI");
    return m_audioList;
}

// The signal says whether 12 bit is available. With 8 bit alone the list is "8" and the signal
// carries false; with 12 bit alone it is "12" and true; with both, true is emitted twice; with
// neither, the list is empty and no signal is sent.
QStringList DataListGet::getDataBitList()
{
    m_dataBitList.clear();
    if (!m_capability || !m_capability->m_inputProperty)
        return m_dataBitList;
    const inputProperty *input = m_capability->m_inputProperty;
    if (input->Databit8) {
        m_dataBitList << QStringLiteral("8");
        emit signals_notifyEnabledDataBit(input->Databit12);
    }
    if (input->Databit12) {
        m_dataBitList << QStringLiteral("12");
        emit signals_notifyEnabledDataBit(true);
    }
    return m_dataBitList;
}

QStringList DataListGet::getCurrentSourceList(const QString &source)
{
    m_currentList.clear();
    if (m_capability) {
        m_currentList << source;
        emit signals_notifyVisivbleCurrentSource(false);
    }
    return m_currentList;
}

QStringList DataListGet::getRefreshRateList()
{
    m_refreshList.clear();
    for (int rate : RefreshRates)
        m_refreshList << QString::number(rate);
    return m_refreshList;
}

QStringList DataListGet::getResolutionList()
{
    m_resolutionList.clear();
    // {1920, 1080} becomes "1920x1080" with the default separator.
    for (const QSize &size : Resolutions)
        m_resolutionList << QString::number(size.width()) + m_separator + QString::number(size.height());
    return m_resolutionList;
}

QStringList DataListGet::getVideoSourceList()
{
    m_videoList.clear();
    if (!m_capability)
        return m_videoList;
    // Matched by index with the names of getVideoSource, so both need the same order and length; a
    // sixth name without a pointer here would read past the end. With two SDI inputs, one DP input
    // and null or zero elsewhere, the result is "SDI", "DP".
    const InputConnectorProperty *inputs[] = {m_capability->m_sdiInput, m_capability->m_hdmiInput,
                                              m_capability->m_dviInput, m_capability->m_dpInput,
                                              m_capability->m_dualDviInput};
    const QStringList names = getVideoSource();
    for (int i = 0; i < names.size(); ++i) {
        if (inputCount(inputs[i]) > 0)
            m_videoList << names.at(i);
    }
    return m_videoList;
}

QStringList DataListGet::getSpliceList(const QString &source)
{
    m_spliceList.clear();
    if (m_capability && source == QLatin1String("DualLinkDVI") && inputCount(m_capability->m_dualDviInput) > 1) {
        m_spliceList = getSpliceType();
        m_spliceList.removeLast(); // "unknow" is read back, not offered
    }
    return m_spliceList;
}
