#pragma once

#include "devicecapability.h"
#include "inputoutputparas.h"
#include "otherparas.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

class LabelEx;
class QComboBox;

namespace Tovel {


// The preset body of the input page's source configuration: a resolution
// list and a refresh list for the page's current source.
class PreinstallWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PreinstallWidget(QWidget *parent = nullptr);

    void setCurrentSource(int source) { m_iSource = source; }
    int currentSource() const { return m_iSource; }
    void setInputCardParas(inputParas *input, DeviceCapability *capability, controlParas *control);
    void setResolutionList(const QStringList &list);
    void delete1366Resolution(bool drop) { m_bDrop1366 = drop; }
    void setCurrentRefresh(const QString &text);
    QString getcurrentResolution() const { return m_strResolution; }
    double getcurrentRefresh() const { return m_dRefresh; }
    InputSourceParam *getSendSourceParam() const { return m_pSent; }
    void sendInputParam();
    void updateUI();
    void updateOffLineUI();
    void updateLanguage();

    QComboBox *resolutionList() const { return m_pResolution; }
    QComboBox *refreshList() const { return m_pRefresh; }

signals:
    void signals_preinstallRefreshCurrentIndexChanged(const QString &text);

private slots:
    void slot_currentResolutionChanged(const QString &text);
    void slot_preinstallRefreshCurrentIndexChanged(int index);

private:
    void refreshFrom(inputParas *group, bool ownKey);

    QPointer<inputParas> m_pInput;
    QPointer<DeviceCapability> m_pCapability;
    QPointer<controlParas> m_pControl;
    int m_iSource = 255;
    // The set's record, freed when the configuration is read again.
    QPointer<InputSourceParam> m_pSent;
    QMap<enumVideoSource, ST_DeviceUnit> m_sourceMap;
    double m_dRefresh = 0;
    QString m_strResolution;
    bool m_bDrop1366 = false;
    LabelEx *m_pResolutionLabel = nullptr;
    LabelEx *m_pRefreshLabel = nullptr;
    QComboBox *m_pResolution = nullptr;
    QComboBox *m_pRefresh = nullptr;
};

} // namespace Tovel
