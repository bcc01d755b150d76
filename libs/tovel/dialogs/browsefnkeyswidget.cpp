/*
 * Lets the user pick one of four states for the Fn key and stores it in the parameters of the
 * selected device. slotCurrentDeviceChange supplies those parameters and shows their present
 * state; confirming writes the checked button's index back. That index is the state itself, so
 * buttons, captions and stored numbers share one order.
 */
#include "browsefnkeyswidget.h"

#include "propertyhelpers.h"

#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"

#include "elidingcontrols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Tovel {

namespace {
ToolDialogFrame::Look fnLook()
{
    ToolDialogFrame::Look look;
    look.size = QSize(395, 275);
    look.titleBand = 34;
    look.contentBand = 206;
    look.buttonBand = 68;
    look.closeSize = QSize(14, 14);
    look.closeLook = ToolDialogFrame::CloseSingleImage;
    return look;
}
} // namespace

BrowseFnKeysWidget::BrowseFnKeysWidget(QWidget *parent) : ToolDialogFrame(fnLook(), parent)
{
    QWidget *band = contentBand();
    m_pCaption = new QLabel(band);
    // The loop variable is a reference to the array's pointer; a plain copy would leave the array
    // unfilled.
    for (RadioButtonEx *&button : m_pButtons)
        button = new RadioButtonEx(band);
    m_pButtons[0]->setChecked(true);
    auto *first = new QHBoxLayout;
    first->setSpacing(100);
    first->setContentsMargins(35, 0, 0, 0);
    first->addWidget(m_pButtons[0]);
    first->addWidget(m_pButtons[1]);
    first->addStretch();
    auto *second = new QHBoxLayout;
    second->setSpacing(75);
    second->setContentsMargins(35, 0, 0, 0);
    second->addWidget(m_pButtons[2]);
    second->addWidget(m_pButtons[3]);
    second->addStretch();
    auto *layout = new QVBoxLayout(band);
    layout->setSpacing(0);
    layout->setContentsMargins(40, 30, 40, 0);
    layout->addWidget(m_pCaption);
    layout->addSpacing(30);
    layout->addLayout(first);
    layout->addSpacing(15);
    layout->addLayout(second);
    layout->addStretch();
    connect(confirmButton(), &PushButtonEx::clicked, this, &BrowseFnKeysWidget::slot_confirmClicked);
    // Without a device there is nothing to write.
    confirmButton()->setEnabled(false);
    updateLanguage();
}

// Gives null for a state outside 0 to 3, so a value read from the device cannot index past the
// array.
RadioButtonEx *BrowseFnKeysWidget::stateButton(int state) const
{
    return (state >= 0 && state < 4) ? m_pButtons[state] : nullptr;
}

void BrowseFnKeysWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase *selection)
{
    DeviceSendCardParas *set = selection ? selection->m_pDeviceSendCardParas : nullptr;
    if (!set)
        return;
    m_pFn = set->m_pFnParas;
    // A device without Fn parameters turns the confirm button off again.
    confirmButton()->setEnabled(!m_pFn.isNull());
    updateUI();
}

void BrowseFnKeysWidget::updateUI()
{
    if (!m_pFn)
        return;
    // A state with no button leaves the present choice as it is.
    if (RadioButtonEx *button = stateButton(m_pFn->getKeyState()))
        button->setChecked(true);
}

void BrowseFnKeysWidget::slot_confirmClicked()
{
    if (!m_pFn)
        return;
    for (int state = 0; state < 4; ++state) {
        if (m_pButtons[state]->isChecked()) {
            // The cast is needed because states 1 to 3 have no enumerator.
            m_pFn->setKeyState(enumFnState(state));
            break;
        }
    }
    accept();
}

void BrowseFnKeysWidget::updateLanguage()
{
    setFrameTexts(tr("Fn键配置"), tr("确定"), tr("取消"));
    m_pCaption->setText(tr("将Fn键配置为:"));
    // Position is meaning here: checking the third text, index 2, stores 2. Reordering the texts
    // alone would make the buttons write the wrong state.
    const QString texts[] = {tr("黑屏"), tr("锁定"), tr("正常显示"), tr("开启双画面")};
    for (int i = 0; i < 4; ++i)
        PropertyUi::setWholeText(m_pButtons[i], texts[i]);
}

} // namespace Tovel
