/*
 * Holds the settings of a sending device and its video sources as copyable values, and counts its
 * cabinets by size. Both classes derive from QObject, which cannot be copied, so the copy
 * constructor and the assignment of each go through a hand-written copyFrom. The sources are
 * VideoSourceParam objects inside a map, so copying a DevicePropertyData runs their copy code as
 * well. GetCabinet walks the cabinet map port by port and leaves the counting to
 * IsExistIdenticallyCabinet.
 */
#include "adapter/devicepropertydata.h"

#include <QSize>

VideoSourceParam::VideoSourceParam() = default;

// The base is default-constructed, so the copy has no parent, object name or connections of the
// original.
VideoSourceParam::VideoSourceParam(const VideoSourceParam &other) : QObject()
{
    copyFrom(other);
}

VideoSourceParam &VideoSourceParam::operator=(const VideoSourceParam &other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

VideoSourceParam::~VideoSourceParam() = default;

// A field added to the class must be added here too; otherwise a new copy keeps its default and an
// assigned one its old value.
void VideoSourceParam::copyFrom(const VideoSourceParam &o)
{
    m_scaleEnabled = o.m_scaleEnabled;
    m_autoFullScreen = o.m_autoFullScreen;
    m_inputCut = o.m_inputCut;
    m_outputWindow = o.m_outputWindow;
    m_contrast = o.m_contrast;
    m_hue = o.m_hue;
    m_saturation = o.m_saturation;
    m_edidMode = o.m_edidMode;
    m_refreshRate = o.m_refreshRate;
    m_hdMode = o.m_hdMode;
    m_width = o.m_width;
    m_height = o.m_height;
    m_timings = o.m_timings;
    m_resolutions = o.m_resolutions;
}

QSize VideoSourceParam::sourceSize() const
{
    // QMap is ordered by key: with 3 -> (800, 600) and 1 -> (1280, 720) the result is 1280 x 720.
    // An empty map falls through to the stored width and height.
    if (m_edidMode == 168 && !m_resolutions.isEmpty()) {
        const QPair<int, int> first = m_resolutions.first();
        return QSize(first.first, first.second);
    }
    return QSize(m_width, m_height);
}

DevicePropertyData::DevicePropertyData() = default;

DevicePropertyData::DevicePropertyData(const DevicePropertyData &other) : QObject()
{
    copyFrom(other);
}

DevicePropertyData &DevicePropertyData::operator=(const DevicePropertyData &other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

DevicePropertyData::~DevicePropertyData() = default;

void DevicePropertyData::copyFrom(const DevicePropertyData &o)
{
    m_readSuccess = o.m_readSuccess;
    m_coaxialFlag = o.m_coaxialFlag;
    m_enable8BitLoad = o.m_enable8BitLoad;
    m_key = o.m_key;
    m_mcuVersion = o.m_mcuVersion;
    m_outputMode = o.m_outputMode;
    m_outputModeValue = o.m_outputModeValue;
    // Rebuilt entry by entry: the copy must not share any map data.
    m_colorParams.clear();
    for (auto it = o.m_colorParams.cbegin(); it != o.m_colorParams.cend(); ++it)
        m_colorParams.insert(it.key(), it.value());
    m_inputParam.dviOffsetX = o.m_inputParam.dviOffsetX;
    m_inputParam.dviOffsetY = o.m_inputParam.dviOffsetY;
    m_inputParam.audioSource = o.m_inputParam.audioSource;
    m_inputParam.manualSource = o.m_inputParam.manualSource;
    m_inputParam.currentSource = o.m_inputParam.currentSource;
    // On assignment the target may hold sources that the other object lacks; they would survive
    // the inserts without this.
    m_inputParam.sources.clear();
    for (auto it = o.m_inputParam.sources.cbegin(); it != o.m_inputParam.sources.cend(); ++it)
        m_inputParam.sources.insert(it.key(), it.value());
    m_cabinetParams.clear();
    for (auto it = o.m_cabinetParams.cbegin(); it != o.m_cabinetParams.cend(); ++it)
        m_cabinetParams.insert(it.key(), it.value());
}

// Compares width and height exactly and appends a new group with count 1 when none matches, so the
// counts of a list add up to the cards passed in. The groups pointer must not be null.
bool DevicePropertyData::IsExistIdenticallyCabinet(QList<CabinetsGroup> *groups, const CabinetParam &card)
{
    for (CabinetsGroup &group : *groups) {
        if (group.width == card.width && group.height == card.height) {
            ++group.count;
            return true;
        }
    }
    groups->append(CabinetsGroup{card.width, card.height, 1});
    return false;
}

// A port with cards of 128x128, 256x128 and 128x128 gives two groups, 128x128 with count 2 and
// 256x128 with count 1, in the order the sizes first appear.
bool DevicePropertyData::GetCabinet(QMap<int, QList<CabinetsGroup>> *result) const
{
    if (m_cabinetParams.isEmpty() || !result)
        return false;
    result->clear();
    for (auto it = m_cabinetParams.cbegin(); it != m_cabinetParams.cend(); ++it) {
        QList<CabinetsGroup> groups;
        for (const CabinetParam &card : it.value())
            IsExistIdenticallyCabinet(&groups, card);
        // A port whose card list is empty still gets its key, with an empty group list.
        result->insert(it.key(), groups);
    }
    return true;
}
