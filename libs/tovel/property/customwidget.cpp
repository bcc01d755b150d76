/*
 * Edits the size and refresh rate in an input's EDID record, with further timing in a section that
 * folds out. setCurrentSource() picks the source and setInputCardParas() then loads its record,
 * from the bound input online and from offlineInput() otherwise. Size and rate are tied together
 * by the source's bandwidth, so a change to one recomputes a limit on another. Online the values
 * reach the record in sendInputParam() or when another link is picked; offline a finished edit is
 * stored at once. The widget's height is fixed, so it has to be recomputed after a row or the
 * section is shown or hidden.
 */
#include "customwidget.h"

#include "inputmorewidget.h"
#include "inputtiming.h"
#include "propertyhelpers.h"

#include "toveldefs.h"

#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "toolbuttons.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Tovel {

using namespace PropertyUi;

namespace {
// Used by the layouts and by the sums in setContentHeight(), which have to agree.
constexpr int RowSpacing = 10;
} // namespace

CustomWidget::CustomWidget(QWidget *parent) : QWidget(parent)
{
    m_pContent = new QFrame(this);
    m_pContent->setFrameShape(QFrame::NoFrame);
    auto *rows = new QVBoxLayout(m_pContent);
    rows->setSpacing(RowSpacing);
    rows->setContentsMargins(0, 0, 0, 0);
    auto row = [rows] {
        auto *r = new QHBoxLayout;
        r->setSpacing(15);
        rows->addLayout(r);
        return r;
    };
    auto label = [this](int align) {
        auto *l = new LabelEx(m_pContent);
        l->setFixedWidth(75);
        l->setAlignment(Qt::Alignment(align));
        return l;
    };
    QHBoxLayout *nameRow = row();
    m_pNameLabel = label(Qt::AlignRight | Qt::AlignVCenter);
    m_pNameList = new QComboBox(m_pContent);
    m_pNameList->setFixedSize(180, 30);
    styleComboBox(m_pNameList);
    nameRow->addWidget(m_pNameLabel);
    nameRow->addWidget(m_pNameList);
    nameRow->addStretch();

    QHBoxLayout *sizeRow = row();
    m_pResolutionLabel = label(Qt::AlignRight | Qt::AlignVCenter);
    m_pWidth = new SpinBoxEx(m_pContent);
    m_pWidth->setFixedSize(60, 20);
    // The range comes before the value: a new spin box ends at 99 and would clamp 1920.
    // updateResolutionLimit() later replaces these limits with the model's.
    m_pWidth->setRange(256, 4092);
    m_pWidth->setValue(1920);
    m_pWidth->setStyleSheet(sharedStyle());
    m_pHeight = new SpinBoxEx(m_pContent);
    m_pHeight->setFixedSize(60, 20);
    m_pHeight->setRange(256, 4095);
    m_pHeight->setValue(1080);
    m_pHeight->setStyleSheet(sharedStyle());
    sizeRow->addWidget(m_pResolutionLabel);
    sizeRow->addWidget(new QLabel(QStringLiteral("W"), m_pContent));
    sizeRow->addWidget(m_pWidth);
    sizeRow->addWidget(new QLabel(QStringLiteral("H"), m_pContent));
    sizeRow->addWidget(m_pHeight);
    sizeRow->addStretch();

    QHBoxLayout *refreshRow = row();
    m_pRefreshLabel = label(Qt::AlignRight | Qt::AlignVCenter);
    m_pRefresh = new QComboBox(m_pContent);
    m_pRefresh->setFixedSize(180, 30);
    styleComboBox(m_pRefresh);
    refreshRow->addWidget(m_pRefreshLabel);
    refreshRow->addWidget(m_pRefresh);
    refreshRow->addStretch();

    m_pMoreBtn = new ToolButtonCombine(this, ToolButtonCombine::LeftImageRightText);
    m_pMoreBtn->setObjectName(QStringLiteral("MoreToolBtn"));
    m_pMoreBtn->setFixedSize(70, 30);
    m_pMoreBtn->setImageSize(25);
    m_pMoreBtn->setUISpace(5);
    m_pMoreBtn->getLeftImageLabel()->setObjectName(QStringLiteral("MoreToolBtnCloseImageLabel"));
    m_pMoreBtn->getRightTextLabel()->setObjectName(QStringLiteral("MoreToolBtnTextLabel"));
    auto *moreRow = new QHBoxLayout;
    moreRow->setSpacing(0);
    moreRow->addWidget(m_pMoreBtn);
    moreRow->addStretch();

    m_pMore = new InputMoreWidget(this);
    m_pMore->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(RowSpacing);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pContent);
    layout->addLayout(moreRow);
    layout->addWidget(m_pMore);
    layout->addStretch();

    updateLanguage();
    // Connected after the start values are set and once the controls the slots touch exist.
    connect(m_pNameList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CustomWidget::slot_customSourceComBoxEx);
    connect(m_pWidth, qOverload<int>(&QSpinBox::valueChanged), this, &CustomWidget::slot_widthValuechanged);
    connect(m_pWidth, &QSpinBox::editingFinished, this, &CustomWidget::slot_widthValueEditFinished);
    connect(m_pHeight, qOverload<int>(&QSpinBox::valueChanged), this, &CustomWidget::slot_heightValuechanged);
    connect(m_pHeight, &QSpinBox::editingFinished, this, &CustomWidget::slot_heightValueEditFinished);
    connect(m_pMoreBtn, &ToolButtonCombine::clicked, this, &CustomWidget::slot_notifyIsShowMoreWidget);
    // currentTextChanged also fires when code sets the text and runs the bandwidth check;
    // activated comes from the user's pick alone and after it, so the storing slot sees the
    // outcome of the check.
    connect(m_pRefresh, &QComboBox::currentTextChanged, this, &CustomWidget::slot_customRefreshCurrentIndexChanged);
    connect(m_pRefresh, qOverload<int>(&QComboBox::activated), this, &CustomWidget::slot_customRefreshActivated);
    setWidgetContentFrameHeight();
    setStyleSheet(sharedStyle());
}

void CustomWidget::updateLanguage()
{
    m_pMoreBtn->setText(tr("更多"));
    m_pNameLabel->setText(tr("源"));
    m_pResolutionLabel->setText(tr("分辨率"));
    m_pRefreshLabel->setText(tr("刷新率"));
    m_pMore->updateLanguage();
}

// Loads the record of m_iSource, so setCurrentSource() has to come first; that call loads nothing
// by itself. A null capability stops before loading and leaves the fields and m_sourceMap as they
// were.
void CustomWidget::setInputCardParas(inputParas *input, DeviceCapability *capability, controlParas *control,
                                     const DeviceBaseInfo &identity)
{
    m_pInput = input;
    m_pCapability = capability;
    m_pControl = control;
    m_identity = identity;
    if (!capability)
        return;
    m_sourceMap = capability->m_videoSourceMap;
    if (DEVICE_ISONLINE)
        updateUI();
    else
        updateOffLineUI();
}

void CustomWidget::setCurrentSource(int source)
{
    m_iSource = source;
    // Starts on the source's own key; updateUI() moves it to source + 1 when it lists the links.
    // The limits are recomputed because the bandwidth depends on the source.
    m_iSelectedLink = source;
    updateResolutionLimit(true);
}

int CustomWidget::getMaxBandWidth() const
{
    return InputTiming::maxBandWidth(m_iSource);
}

int CustomWidget::widthStep() const
{
    // A source missing from the map, or one with a step of 0 or less, gets step 1, so callers can
    // count on a positive step.
    const auto it = m_sourceMap.constFind(enumVideoSource(m_iSource));
    return it == m_sourceMap.constEnd() ? 1 : qMax(1, it->widthStep);
}

void CustomWidget::ShowVisible(bool visible)
{
    m_pNameLabel->setVisible(visible);
    m_pNameList->setVisible(visible);
    m_pMoreBtn->setVisible(visible);
    m_pMore->ShowVisible(visible);
}

void CustomWidget::fillRefreshList()
{
    // Blocked so that a half-filled list does not run the bandwidth check or change m_strAccepted.
    // Without a 60 in the list its first entry stays selected. Callers must have checked
    // m_pCapability.
    const QSignalBlocker block(m_pRefresh);
    m_pRefresh->clear();
    m_pRefresh->addItems(InputTiming::splitList(m_pCapability->m_resolutionParam->RefresRate));
    const int sixty = m_pRefresh->findText(QStringLiteral("60"));
    if (sixty >= 0)
        m_pRefresh->setCurrentIndex(sixty);
}

void CustomWidget::updateUI()
{
    if (!m_pInput || !m_pCapability || !m_pControl)
        return;
    ShowVisible(m_pCapability->m_inputProperty->IsSupportEDIDMore);
    fillRefreshList();
    InputSourceParam *record = inputRecord(m_pInput, m_iSource);
    if (!record)
        return;
    const bool setInput = m_pCapability->m_inputProperty->SetInput;
    const ST_DeviceUnit unit = m_sourceMap.value(enumVideoSource(m_iSource));
    // A source with several links keeps their records under the keys after its own: with source 10
    // and two links the first is 11 and the second 12. A single link, or a model without SetInput,
    // uses 10 itself.
    const int key = (!setInput || unit.number < 2) ? m_iSource : m_iSource + 1;
    InputSourceEDIDParam *edid = record->m_mapEDID.value(enumVideoSource(key), nullptr);
    if (!edid)
        return;
    const bool links = setInput && unit.number >= 2 && record->getSplices() == 168;
    m_pNameLabel->setVisible(links);
    m_pNameList->setVisible(links);
    if (links) {
        // Filling shows the first link; it writes nothing into any link.
        const QSignalBlocker block(m_pNameList);
        m_pNameList->clear();
        for (int i = 1; i <= record->m_mapEDID.size(); ++i)
            m_pNameList->addItem(QStringLiteral("%1-%2").arg(unit.name).arg(i));
        m_pNameList->setCurrentIndex(0);
        // Has to match list position 0, since slot_customSourceComBoxEx() stores the fields into
        // this link when the user moves to another.
        m_iSelectedLink = m_iSource + 1;
    }
    updateUI(edid);
    // Comes last because the height depends on whether the name row was hidden above.
    setWidgetContentFrameHeight();
}

// Unlike updateUI(), takes the record from offlineInput() under the source's own key, the
// arrangement from m_iOfflineSplices and the number of links from the model. m_pInput must be set
// all the same.
void CustomWidget::updateOffLineUI()
{
    if (!m_pInput || !m_pCapability || !m_pControl)
        return;
    ShowVisible(m_pCapability->m_inputProperty->IsSupportEDIDMore);
    fillRefreshList();
    InputSourceParam *record = inputRecord(offlineInput(), m_iSource);
    if (!record)
        return;
    InputSourceEDIDParam *edid = record->m_mapEDID.value(enumVideoSource(m_iSource), nullptr);
    if (!edid)
        return;
    const ST_DeviceUnit unit = m_sourceMap.value(enumVideoSource(m_iSource));
    const bool links = m_pCapability->m_inputProperty->SetInput && unit.number >= 2 && m_iOfflineSplices == 168;
    m_pNameLabel->setVisible(links);
    m_pNameList->setVisible(links);
    if (links) {
        const QSignalBlocker block(m_pNameList);
        m_pNameList->clear();
        for (int i = 1; i <= unit.number; ++i)
            m_pNameList->addItem(QStringLiteral("%1-%2").arg(unit.name).arg(i));
        m_pNameList->setCurrentIndex(0);
    }
    updateUI(edid);
    setWidgetContentFrameHeight();
}

void CustomWidget::updateUI(InputSourceEDIDParam *record)
{
    if (!record)
        return;
    // A changed value runs the change slots, so the width goes in first and the height is then
    // clamped against the maximum worked out for that width. Setting the rate text can likewise
    // run the bandwidth check.
    m_pWidth->setValue(record->getWidth());
    m_pHeight->setValue(record->getHeight());
    m_pWidth->setSingleStep(widthStep());
    m_pRefresh->setCurrentText(QString::number(record->getRate()));
    m_pMore->setInputSourceEDIDParam(record);
}

// Limits the other dimension, not the one being edited: a new width gives the height its maximum,
// a new height the width. Both minimums come from the model each time.
void CustomWidget::updateResolutionLimit(bool widthChanged)
{
    if (!m_pCapability)
        return;
    const ResolutionParam *res = m_pCapability->m_resolutionParam;
    const int maxMHz = getMaxBandWidth();
    m_pWidth->setMinimum(res->minWidthResolution);
    m_pHeight->setMinimum(res->minHeightResolution);
    const double rate = InputTiming::checkRate(InputTiming::rateFromText(m_pRefresh->currentText()));
    if (widthChanged) {
        const int limit = InputTiming::maxHeight(rate, res->hBlankPix, res->vBlankPix, m_pWidth->value(), maxMHz);
        // The tighter of bandwidth and model wins: a limit of 1600 against a maxHeightResolution
        // of 2160 gives 1600. A negative limit leaves the old maximum in place.
        if (limit >= 0)
            m_pHeight->setMaximum(qMin(limit, res->maxHeightResolution));
    } else {
        const int limit = InputTiming::maxWidth(rate, res->hBlankPix, res->vBlankPix, m_pHeight->value(), maxMHz);
        if (limit >= 0)
            m_pWidth->setMaximum(qMin(limit, res->maxWidthResolution));
    }
}

void CustomWidget::slot_widthValuechanged(int)
{
    if (m_bWidthBusy)
        return;
    // A lower height maximum can change the height, whose slot then limits the width and may
    // change that again. The flag ends this loop when it comes back here; the height slot has its
    // own flag for the opposite direction.
    m_bWidthBusy = true;
    updateResolutionLimit(true);
    m_bWidthBusy = false;
}

void CustomWidget::slot_heightValuechanged(int)
{
    if (m_bHeightBusy)
        return;
    m_bHeightBusy = true;
    updateResolutionLimit(false);
    m_bHeightBusy = false;
}

InputSourceEDIDParam *CustomWidget::offlineOwnRecord() const
{
    return edidRecord(offlineInput(), m_iSource, m_iSource);
}

void CustomWidget::slot_widthValueEditFinished()
{
    if (!m_pCapability)
        return;
    // Done once editing ends, so digits are not altered while typing. The box may clamp the result
    // to its maximum, which is why the stored value is read back from it.
    m_pWidth->setValue(InputTiming::roundUpToStep(m_pWidth->value(), widthStep()));
    if (!DEVICE_ISONLINE) {
        if (InputSourceEDIDParam *edid = offlineOwnRecord())
            edid->storeWidth(m_pWidth->value());
        else
            return;
    }
    // Called directly because valueChanged stays silent when rounding left the number as it was.
    slot_widthValuechanged(m_pWidth->value());
}

void CustomWidget::slot_heightValueEditFinished()
{
    if (!m_pCapability)
        return;
    // The height has no step to round to. Online nothing is stored here; the record gets the value
    // in sendInputParam().
    if (!DEVICE_ISONLINE) {
        if (InputSourceEDIDParam *edid = offlineOwnRecord())
            edid->storeHeight(m_pHeight->value());
        else
            return;
    }
    slot_heightValuechanged(m_pHeight->value());
}

void CustomWidget::slot_customRefreshCurrentIndexChanged(const QString &text)
{
    if (!m_pCapability)
        return;
    const ResolutionParam *res = m_pCapability->m_resolutionParam;
    const double rate = InputTiming::checkRate(InputTiming::rateFromText(text));
    // The new rate is tested with the size now in the boxes. If it fits, it becomes the text to
    // fall back on, and the height limit is recomputed because it depends on the rate.
    if (InputTiming::fits(rate, res->hBlankPix, res->vBlankPix, m_pWidth->value(), m_pHeight->value(),
                          getMaxBandWidth())) {
        m_strAccepted = text;
        emit signals_customRefreshCurrentIndexChanged(text);
        updateResolutionLimit(true);
        return;
    }
    // Listeners get the last accepted rate again and the list goes back to it. Setting the text
    // re-enters this slot, but setting the same text once more emits nothing, so the nesting ends.
    emit signals_customRefreshCurrentIndexChanged(m_strAccepted);
    m_pRefresh->setCurrentText(m_strAccepted);
}

void CustomWidget::slot_customRefreshActivated(int)
{
    // Only the user's pick: a fill or a loaded record sets the text too,
    // and would cut a stored 59.94 to the list's 59.
    if (DEVICE_ISONLINE || !m_pCapability || m_strAccepted.isEmpty() || m_pRefresh->currentText() != m_strAccepted)
        return;
    // After a refused pick the list is back on the accepted text, so that rate is stored and not
    // the refused one.
    const double rate = InputTiming::rateFromText(m_strAccepted);
    if (InputSourceEDIDParam *edid = offlineOwnRecord(); edid && rate > 0)
        edid->storeRate(rate);
}

// Sets the list without the check: no signal goes out, so two lists kept in step cannot call each
// other in turn, and m_strAccepted keeps its value.
void CustomWidget::setCurrentRefresh(const QString &text)
{
    const QSignalBlocker block(m_pRefresh);
    m_pRefresh->setCurrentText(text);
}

void CustomWidget::slot_customSourceComBoxEx(int index)
{
    if (index < 0)
        return;
    InputSourceParam *record = inputRecord(m_pInput, m_iSource);
    if (!record)
        return;
    if (m_sourceMap.value(enumVideoSource(m_iSource)).number < 2 || record->getSplices() != 168)
        return;
    // The list has already moved on, but the fields still hold the values of the link being left;
    // they are stored before updateUI() overwrites them.
    if (InputSourceEDIDParam *selected = record->m_mapEDID.value(enumVideoSource(m_iSelectedLink), nullptr)) {
        const double rate = InputTiming::rateFromText(m_pRefresh->currentText());
        if (rate > 0)
            selected->storeRate(rate);
        selected->storeWidth(m_pWidth->value());
        selected->storeHeight(m_pHeight->value());
    }
    // Positions count from 0 and links start after the source's key: source 10 at position 1 gives
    // 12. If that record is missing, the fields keep their values.
    const int link = m_iSource + 1 + index;
    InputSourceEDIDParam *next = record->m_mapEDID.value(enumVideoSource(link), nullptr);
    updateUI(next);
    m_pMore->setInputSourceEDIDParam(next);
    m_iSelectedLink = link;
}

void CustomWidget::sendInputParam()
{
    // A send that stops early names no record of an earlier one.
    m_pSendSource = nullptr;
    if (!m_pInput || !m_pControl)
        return;
    m_pSendSource = inputRecord(m_pInput, m_iSource);
    for (auto it = m_sourceMap.constBegin(); it != m_sourceMap.constEnd(); ++it) {
        // The empty text is ruled out first, as it would match a source that has no name.
        if (!m_pNameList->currentText().isEmpty() && it->name == m_pNameList->currentText())
            m_pInput->setInputParas(it.key());
    }
    if (!m_pSendSource)
        return;
    // Looks under the source's own key. If nothing is there and the source has several links, the
    // record comes from the "more" section; with one link the send ends without storing a size.
    InputSourceEDIDParam *edid = m_pSendSource->m_mapEDID.value(enumVideoSource(m_iSource), nullptr);
    if (!edid && m_sourceMap.value(enumVideoSource(m_iSource)).number > 1)
        edid = m_pMore->getInputSourceEDIDParam();
    else if (edid && edid == m_pMore->boundRecord() && m_pCapability
             && m_pCapability->m_inputProperty->IsSupportEDIDMore)
        // The porches, sync widths and polarities offered in the "more"
        // section go out with the size they belong to.
        m_pMore->getInputSourceEDIDParam();
    if (!edid)
        return;
    // A description that names no refresh rates leaves the list without a
    // rate: the timing keeps the one the controller reported, as a rate of
    // 0 gives no pixel clock and no controller takes it.
    const double rate = InputTiming::rateFromText(m_pRefresh->currentText());
    if (rate > 0)
        edid->storeRate(rate);
    // Stored after the "more" section has been asked, so the record ends up with the size shown
    // here.
    edid->storeWidth(m_pWidth->value());
    edid->storeHeight(m_pHeight->value());
}

void CustomWidget::setWidgetContentFrameHeight()
{
    // With the height box at 20, this gives 60 for the size and refresh rows (20 + 10 + 30) and
    // 100 with the name row, which adds 30 and a gap of 10. isHidden() reports the list's own
    // state even while the parent is not on screen, where isVisible() would be false.
    m_pContent->setFixedHeight(m_pHeight->height() + (m_pNameList->isHidden() ? 40 : 80));
    setContentHeight();
}

void CustomWidget::setContentHeight()
{
    // With a frame of 60 the total is 60 without the button, 60 + 10 + 30 = 100 with it, and 60 +
    // 20 + 295 = 375 with the section open. The button is tested first, so a hidden button leaves
    // no room for the section either.
    const int frame = m_pContent->height();
    if (m_pMoreBtn->isHidden())
        setFixedHeight(frame);
    else if (m_pMore->isHidden())
        setFixedHeight(frame + RowSpacing + 30);
    else
        setFixedHeight(frame + 2 * RowSpacing + 295);
}

void CustomWidget::slot_notifyIsShowMoreWidget()
{
    m_bMoreOpen = !m_bMoreOpen;
    // The style sheet picks the arrow by object name, and Qt does not restyle a widget when its
    // name changes, so the sheet is set again below.
    m_pMoreBtn->getLeftImageLabel()->setObjectName(m_bMoreOpen ? QStringLiteral("MoreToolBtnOpenImageLabel")
                                                               : QStringLiteral("MoreToolBtnCloseImageLabel"));
    m_pMore->setVisible(m_bMoreOpen);
    m_pMoreBtn->getLeftImageLabel()->setStyleSheet(sharedStyle());
    // Reads whether the section is hidden, so it follows setVisible(); the signal comes last so
    // that listeners find the new height in place.
    setContentHeight();
    emit siganls_moreBtnClicked();
}

} // namespace Tovel
