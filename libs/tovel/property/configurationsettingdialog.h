#pragma once

#include "inputoutputparas.h"
#include "otherparas.h"
#include "tooldialogframe.h"

#include "devicecapability.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QRect>

class ComboBoxEx;
class LabelEx;
class QComboBox;
class QSpinBox;

namespace Tovel {

// How the links of a spliced input are arranged and how large each
// sub-picture is. Online, OK lays the sub-pictures out and stores them in the
// input's record; offline it only answers the arrangement chosen.
class ConfigurationSettingDialog : public ToolDialogFrame
{
    Q_OBJECT
public:
    explicit ConfigurationSettingDialog(QWidget *parent = nullptr);

    void setInputCardParas(inputParas *input, int source, DeviceCapability *capability, infoParas *info);
    int eCurSplices() const { return m_iOfflineSplices; }
    void updateLanguage();
    void isVisibleSomeWidget(bool visible);

    // Names and pictures of the arrangements by key.
    static QString spliceName(int key);
    static QString spliceImage(int key);
    // The arrangements offered for a number of links, in key order.
    static QList<int> arrangementsFor(int links);
    // Lays sub-pictures out for an arrangement; false when too few are given.
    static bool layOut(int splices, int links, QList<QRect> &rects, int *totalWidth, int *totalHeight);

    ComboBoxEx *arrangementList() const { return m_pArrangement; }
    QComboBox *sourceList() const { return m_pSource; }
    QSpinBox *widthBox() const { return m_pWidth; }
    QSpinBox *heightBox() const { return m_pHeight; }
    int currentKey() const { return m_iCurrentKey; }
    QList<QRect> workingRects() const { return m_workRects; }

public slots:
    void accept() override;

private slots:
    void slot_configurationIndexChanged(int index);
    void slot_sourceCurrentIndexChanged(int index);
    void slot_widthValueChanged(int value);
    void slot_heightValueChanged(int value);

private:
    void buildContent();
    void initUI();
    void updateUI();
    int keyOfCurrent() const;
    void showRect(int index);

    QPointer<inputParas> m_pInput;
    QPointer<DeviceCapability> m_pCapability;
    QPointer<infoParas> m_pInfo;
    QPointer<InputSourceParam> m_pRecord;
    int m_iSource = 255;
    QMap<enumVideoSource, ST_DeviceUnit> m_sourceMap;
    QList<int> m_arrangementKeys;
    QMap<int, QList<QRect>> m_rects;
    QList<QRect> m_workRects;
    int m_iCurrentKey = 255;
    int m_iShown = 0;
    int m_iOfflineSplices = 3;
    bool m_bBound = false;

    QList<LabelEx *> m_captions;
    ComboBoxEx *m_pArrangement = nullptr;
    QComboBox *m_pSource = nullptr;
    QSpinBox *m_pWidth = nullptr;
    QSpinBox *m_pHeight = nullptr;
};

} // namespace Tovel
