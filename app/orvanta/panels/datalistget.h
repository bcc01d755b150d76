#pragma once

#include "panels/inputsourceenums.h"

#include <QMap>
#include <QObject>
#include <QStringList>

class DeviceCapability;

// The choices of a sending device's input-source settings and the
// translation between their texts and the values the device adapter sends.
// Some lists follow the capability of the device's model; the rest are
// fixed. It holds no hardware state and sends nothing.
class DataListGet : public QObject
{
    Q_OBJECT
public:
    DataListGet();
    DataListGet(const DataListGet &other);
    DataListGet &operator=(const DataListGet &other);

    // Not owned; the owner keeps it alive while it is set.
    void setCapability(DeviceCapability *capability) { m_capability = capability; }
    DeviceCapability *getCapability() const { return m_capability; }

    QMap<QString, enumVideoSource> getMapVideoSource() const { return m_videoMap; }
    QMap<QString, enumAudioSource> getMapAudioSource() const { return m_audioMap; }
    QMap<QString, enumSpliceType> getMapSpliceSource() const { return m_spliceMap; }
    QMap<QString, enumDataBit> getMapDataBitSource() const { return m_dataBitMap; }
    void setMapVideoSource(const QMap<QString, enumVideoSource> &map) { m_videoMap = map; }
    void setMapAudioSource(const QMap<QString, enumAudioSource> &map) { m_audioMap = map; }
    void setMapSpliceSource(const QMap<QString, enumSpliceType> &map) { m_spliceMap = map; }
    void setMapDataBitSource(const QMap<QString, enumDataBit> &map) { m_dataBitMap = map; }

    static QStringList getVideoSource();
    static QStringList getAudioSource();
    static QStringList getSpliceType();
    static QStringList getDataBit();
    static QStringList getVideoSourceSwitchType();

    QStringList getAudioSourceList();
    QStringList getDataBitList();
    QStringList getCurrentSourceList(const QString &source);
    QStringList getRefreshRateList();
    QStringList getResolutionList();
    // The sources among the five named ones for which the model has inputs.
    QStringList getVideoSourceList();
    // The arrangements of a DualLinkDVI source on a model with two or more
    // dual-link inputs; empty for every other source.
    QStringList getSpliceList(const QString &source);
    void updateLanguage() {}

    // Text to value (0 when missing) and value to the first text (empty).
    template <typename T>
    static T valueOf(const QMap<QString, T> &map, const QString &text)
    {
        return map.value(text, T(0));
    }
    template <typename T>
    static QString nameOf(const QMap<QString, T> &map, int value)
    {
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (int(it.value()) == value)
                return it.key();
        }
        return QString();
    }

signals:
    void signals_notifyEnabledDataBit(bool enabled);
    void signals_notifyVisivbleCurrentSource(bool visible);
    void signals_notifyVisivbleControl(bool visible);

private:
    void createVideoSourceMap();
    void createAudioSourceMap();
    void createSpliceSourceMap();
    void createDataBitSourceMap();
    void copyFrom(const DataListGet &other);

    DeviceCapability *m_capability = nullptr;
    QMap<QString, enumVideoSource> m_videoMap;
    QMap<QString, enumAudioSource> m_audioMap;
    QMap<QString, enumSpliceType> m_spliceMap;
    QMap<QString, enumDataBit> m_dataBitMap;
    QStringList m_videoList;
    QStringList m_audioList;
    QStringList m_spliceList;
    QStringList m_dataBitList;
    QStringList m_refreshList;
    QStringList m_resolutionList;
    QStringList m_currentList;
    QString m_separator = QStringLiteral("x");
};
