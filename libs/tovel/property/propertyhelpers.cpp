#include "propertyhelpers.h"

#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "readfiletostring.h"

#include "devicecapability.h"
#include "uifont.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleFactory>

namespace Tovel {
namespace PropertyUi {

QString pageStyle()
{
    return QStringLiteral("background:rgb(48,50,56);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";");
}

QString sharedStyle()
{
    static const QString text = readStyleSheet(QStringLiteral(":/resource/style/global_style.css"));
    return text;
}

QWidget *makeDivider(QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));
    return line;
}

void styleComboBox(QComboBox *box)
{
    if (QStyle *style = QStyleFactory::create(QStringLiteral("windows"))) {
        style->setParent(box);
        box->setStyle(style);
    }
    box->setObjectName(QStringLiteral("ComBoxInMac"));
    box->setView(new QListView(box));
    box->setStyleSheet(sharedStyle());
    QScrollBar *bar = box->view()->verticalScrollBar();
    bar->setObjectName(QStringLiteral("ComBoboxScrollBar"));
    bar->setStyleSheet(sharedStyle());
}

DeviceSendCardParas *offlineSet()
{
    return DeviceDataAdapterForTovel::getInstance()->getOfflineDeviveParas();
}

inputParas *offlineInput()
{
    DeviceSendCardParas *set = offlineSet();
    return set ? set->m_pInputParas : nullptr;
}

outputParas *offlineOutput()
{
    DeviceSendCardParas *set = offlineSet();
    return set ? set->m_pOutputParas : nullptr;
}

void fillValues(QComboBox *box, const NamedValues &values)
{
    const QSignalBlocker block(box);
    box->clear();
    for (const auto &entry : values)
        box->addItem(entry.second, entry.first);
}

bool showValue(QComboBox *box, int value)
{
    const int index = box->findData(value);
    if (index < 0)
        return false;
    const QSignalBlocker block(box);
    box->setCurrentIndex(index);
    return true;
}

int currentValue(const QComboBox *box, int fallback)
{
    const QVariant data = box->currentData();
    return data.isValid() ? data.toInt() : fallback;
}

void retitleValues(QComboBox *box, const NamedValues &values)
{
    const QSignalBlocker block(box);
    for (const auto &entry : values) {
        const int index = box->findData(entry.first);
        if (index >= 0)
            box->setItemText(index, entry.second);
    }
}

InputSourceParam *inputRecord(const inputParas *group, int source)
{
    return group ? group->m_mapInputSource.value(enumVideoSource(source), nullptr) : nullptr;
}

InputSourceEDIDParam *edidRecord(const inputParas *group, int source, int key)
{
    InputSourceParam *record = inputRecord(group, source);
    return record ? record->m_mapEDID.value(enumVideoSource(key), nullptr) : nullptr;
}

int linkCount(const DeviceCapability *capability, int source)
{
    return capability ? capability->m_videoSourceMap.value(enumVideoSource(source)).number : 0;
}

InputSourceEDIDParam *currentTiming(const inputParas *group, const DeviceCapability *capability, int source)
{
    if (!capability)
        return nullptr;
    const bool firstLink = capability->m_inputProperty->SetInput && linkCount(capability, source) >= 2;
    return edidRecord(group, source, firstLink ? source + 1 : source);
}

void fitCaptions(const QList<QWidget *> &labels, const QStringList &texts, int minimum)
{
    int width = minimum;
    for (int i = 0; i < labels.size() && i < texts.size(); ++i)
        width = Controls::textWidthFor(labels.at(i), texts.at(i), width);
    for (QWidget *label : labels)
        label->setFixedWidth(width);
}

} // namespace PropertyUi

} // namespace Tovel
