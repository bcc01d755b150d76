#include "preinstallwidget.h"

#include "inputtiming.h"
#include "propertyhelpers.h"

#include "inputoutputparas.h"
#include "otherparas.h"
#include "toveldefs.h"

#include "elidingcontrols.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Tovel {

using namespace PropertyUi;

PreinstallWidget::PreinstallWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(0, 0, 0, 0);
    auto makeRow = [this, layout](LabelEx *&label, QComboBox *&list) {
        auto *row = new QHBoxLayout;
        row->setSpacing(15);
        row->setContentsMargins(0, 0, 0, 0);
        label = new LabelEx(this);
        label->setFixedWidth(75);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        list = new QComboBox(this);
        list->setFixedSize(180, 30);
        styleComboBox(list);
        row->addWidget(label);
        row->addWidget(list);
        row->addStretch();
        layout->addLayout(row);
    };
    makeRow(m_pResolutionLabel, m_pResolution);
    makeRow(m_pRefreshLabel, m_pRefresh);
    updateLanguage();
    connect(m_pResolution, &QComboBox::currentTextChanged, this, &PreinstallWidget::slot_currentResolutionChanged);
    connect(m_pRefresh, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PreinstallWidget::slot_preinstallRefreshCurrentIndexChanged);
}

void PreinstallWidget::updateLanguage()
{
    const QStringList captions{tr("分辨率"), tr("刷新率")};
    fitCaptions({m_pResolutionLabel, m_pRefreshLabel}, captions, 75);
    m_pResolutionLabel->setText(captions.at(0));
    m_pRefreshLabel->setText(captions.at(1));
}

void PreinstallWidget::setInputCardParas(inputParas *input, DeviceCapability *capability, controlParas *control)
{
    m_pInput = input;
    m_pCapability = capability;
    m_pControl = control;
    if (capability)
        m_sourceMap = capability->m_videoSourceMap;
    if (DEVICE_ISONLINE)
        updateUI();
    else
        updateOffLineUI();
}

void PreinstallWidget::updateUI()
{
    if (!m_pInput || !m_pCapability)
        return;
    refreshFrom(m_pInput, false);
}

void PreinstallWidget::updateOffLineUI()
{
    if (!m_pCapability)
        return;
    refreshFrom(offlineInput(), true);
}

void PreinstallWidget::refreshFrom(inputParas *group, bool ownKey)
{
    // Refills and selections made here send nothing and write nothing.
    const QSignalBlocker blockRefresh(m_pRefresh);
    const QSignalBlocker blockResolution(m_pResolution);
    m_pRefresh->clear();
    m_pRefresh->addItems(InputTiming::splitList(m_pCapability->m_resolutionParam->RefresRate));
    const int sixty = m_pRefresh->findText(QStringLiteral("60"));
    if (sixty >= 0)
        m_pRefresh->setCurrentIndex(sixty);
    m_dRefresh = 60;
    InputSourceEDIDParam *timing = ownKey ? edidRecord(group, m_iSource, m_iSource)
                                          : currentTiming(group, m_pCapability, m_iSource);
    if (!timing)
        return;
    const QString text = QStringLiteral("%1*%2").arg(timing->getWidth()).arg(timing->getHeight());
    const int resolution = m_pResolution->findText(text);
    if (resolution >= 0) {
        m_pResolution->setCurrentIndex(resolution);
        m_strResolution = text;
    }
    const int rate = m_pRefresh->findText(QString::number(timing->getRate()));
    if (rate >= 0) {
        m_pRefresh->setCurrentIndex(rate);
        m_dRefresh = timing->getRate();
    }
}

void PreinstallWidget::setResolutionList(const QStringList &list)
{
    QStringList items = list;
    if (m_bDrop1366)
        items.removeOne(QStringLiteral("1366*768"));
    QString keep = m_pResolution->currentText();
    if (!DEVICE_ISONLINE) {
        InputSourceEDIDParam *timing = edidRecord(offlineInput(), m_iSource, m_iSource);
        if (!timing)
            return;
        keep = QStringLiteral("%1*%2").arg(timing->getWidth()).arg(timing->getHeight());
    }
    // The refill is no user choice: nothing reaches the timings.
    const QSignalBlocker block(m_pResolution);
    m_pResolution->clear();
    m_pResolution->addItems(items);
    const int index = m_pResolution->findText(keep);
    if (index >= 0)
        m_pResolution->setCurrentIndex(index);
    m_strResolution = m_pResolution->currentText();
}

void PreinstallWidget::setCurrentRefresh(const QString &text)
{
    const QSignalBlocker block(m_pRefresh);
    const int index = m_pRefresh->findText(text);
    if (index >= 0)
        m_pRefresh->setCurrentIndex(index);
    m_dRefresh = text.toDouble();
}

void PreinstallWidget::slot_currentResolutionChanged(const QString &text)
{
    m_strResolution = text;
    if (DEVICE_ISONLINE)
        return;
    InputSourceEDIDParam *timing = edidRecord(offlineInput(), m_iSource, m_iSource);
    const QStringList parts = text.split(QLatin1Char('*'));
    if (!timing || parts.size() != 2)
        return;
    timing->storeInt(&InputSourceEDIDParam::ValWidth, parts.at(0).toInt());
    timing->storeInt(&InputSourceEDIDParam::ValHeight, parts.at(1).toInt());
}

void PreinstallWidget::slot_preinstallRefreshCurrentIndexChanged(int index)
{
    emit signals_preinstallRefreshCurrentIndexChanged(m_pRefresh->itemText(index));
}

void PreinstallWidget::sendInputParam()
{
    // A send that stops early names no record of an earlier one.
    m_pSent = nullptr;
    if (!m_pInput)
        return;
    m_pSent = inputRecord(m_pInput, m_iSource);
    if (!m_pSent)
        return;
    const QStringList parts = m_pResolution->currentText().split(QLatin1Char('*'));
    const bool sized = parts.size() >= 2;
    const int width = sized ? parts.at(0).toInt() : 0;
    const int height = sized ? parts.at(1).toInt() : 0;
    // Without an offered rate the timing keeps the controller's own.
    const double rate = InputTiming::rateFromText(m_pRefresh->currentText());
    auto write = [&](InputSourceEDIDParam *timing) {
        if (sized) {
            timing->storeInt(&InputSourceEDIDParam::ValWidth, width);
            timing->storeInt(&InputSourceEDIDParam::ValHeight, height);
        }
        if (rate > 0)
            timing->storeRate(rate);
    };
    const auto &timings = m_pSent->m_mapEDID;
    if (timings.contains(enumVideoSource(m_iSource))) {
        if (InputSourceEDIDParam *own = timings.value(enumVideoSource(m_iSource)))
            write(own);
        return;
    }
    if (m_sourceMap.value(enumVideoSource(m_iSource)).number >= 2) {
        for (InputSourceEDIDParam *timing : timings) {
            if (timing)
                write(timing);
        }
    }
}

} // namespace Tovel
