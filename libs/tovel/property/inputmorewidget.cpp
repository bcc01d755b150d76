/*
 * Shows and edits one EDID timing: front porch, blanking, sync width and polarity for each
 * direction. The owner binds a record with setInputSourceEDIDParam(), which loads the controls
 * from it. Offline, each edit slot then asks offlineTarget() for the record and stores its one
 * field at once; online that call yields null, and the values stay in the controls until
 * getInputSourceEDIDParam() copies them across. A loading flag keeps updateUI() from being taken
 * for a user's edit. The record is held through a QPointer, so it may vanish between calls.
 */
#include "inputmorewidget.h"

#include "inputoutputparas.h"
#include "toveldefs.h"

#include "elidingcontrols.h"
#include "inputcontrols.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Tovel {

namespace {
QSpinBox *makeBox(QWidget *parent)
{
    auto *box = new SpinBoxEx(parent);
    box->setFixedSize(60, 20);
    // The range has to come before any value because a QSpinBox clamps to it; with Qt's default
    // maximum of 99 a blanking of 280 would be cut to 99.
    box->setRange(0, 65535);
    box->setValue(0);
    return box;
}
} // namespace

InputMoreWidget::InputMoreWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(0, 0, 0, 0);
    // The horizontal block must be built first: buildBlock() appends four labels per call, and
    // updateLanguage() pairs labels with texts by position.
    layout->addWidget(buildBlock(true));
    layout->addWidget(buildBlock(false));
    updateLanguage();

    // The boxes are followed through valueChanged, which setValue() raises too, while the radios
    // use clicked, which setChecked() does not raise. That is why loading needs its flag for the
    // boxes.
    connect(m_pHFront, qOverload<int>(&QSpinBox::valueChanged), this, &InputMoreWidget::slot_formatPorchHValueChanged);
    connect(m_pHBlank, qOverload<int>(&QSpinBox::valueChanged), this, &InputMoreWidget::slot_activeHValueChanged);
    connect(m_pHSync, qOverload<int>(&QSpinBox::valueChanged), this, &InputMoreWidget::slot_syncHValueChanged);
    connect(m_pVFront, qOverload<int>(&QSpinBox::valueChanged), this, &InputMoreWidget::slot_formatPorchVValueChanged);
    connect(m_pVBlank, qOverload<int>(&QSpinBox::valueChanged), this, &InputMoreWidget::slot_activeVValueChanged);
    connect(m_pVSync, qOverload<int>(&QSpinBox::valueChanged), this, &InputMoreWidget::slot_syncVValueChanged);
    connect(m_pHPlus, &QRadioButton::clicked, this, &InputMoreWidget::slot_addHRadioClicked);
    connect(m_pHMinus, &QRadioButton::clicked, this, &InputMoreWidget::slot_minusHRadioClicked);
    connect(m_pVPlus, &QRadioButton::clicked, this, &InputMoreWidget::slot_addVRadioClicked);
    connect(m_pVMinus, &QRadioButton::clicked, this, &InputMoreWidget::slot_minusVRadioClicked);
}

QWidget *InputMoreWidget::buildBlock(bool horizontal)
{
    auto *block = new QWidget(this);
    auto *layout = new QVBoxLayout(block);
    layout->setSpacing(15);
    layout->setContentsMargins(0, 0, 0, 0);
    // Filled through the reference in the loop below, in the order front porch, blanking, sync.
    // The assignments at the end and the label texts rely on that order.
    QSpinBox *boxes[3];
    for (QSpinBox *&box : boxes) {
        auto *row = new QHBoxLayout;
        row->setSpacing(15);
        auto *label = new LabelEx(block);
        label->setFixedWidth(100);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_labels.append(label);
        box = makeBox(block);
        row->addWidget(label);
        row->addWidget(box);
        row->addStretch();
        layout->addLayout(row);
    }
    // Qt makes radio buttons with the same parent exclude each other. This frame is the parent of
    // just one pair, so choosing a horizontal polarity does not disturb the vertical one.
    auto *polarity = new QFrame(block);
    polarity->setFrameShape(QFrame::NoFrame);
    auto *row = new QHBoxLayout(polarity);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    auto *label = new LabelEx(polarity);
    label->setFixedWidth(100);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_labels.append(label);
    auto *plus = new RadioButtonEx(polarity);
    plus->setText(QStringLiteral("+"));
    plus->setChecked(true);
    auto *minus = new RadioButtonEx(polarity);
    minus->setText(QStringLiteral("-"));
    row->addWidget(label);
    row->addSpacing(15);
    row->addWidget(plus);
    row->addSpacing(40);
    row->addWidget(minus);
    row->addStretch();
    layout->addWidget(polarity);
    if (horizontal) {
        m_pHFront = boxes[0];
        m_pHBlank = boxes[1];
        m_pHSync = boxes[2];
        m_pHPlus = plus;
        m_pHMinus = minus;
    } else {
        m_pVFront = boxes[0];
        m_pVBlank = boxes[1];
        m_pVSync = boxes[2];
        m_pVPlus = plus;
        m_pVMinus = minus;
    }
    return block;
}

void InputMoreWidget::updateLanguage()
{
    // Entries 0 to 3 belong to the horizontal block and 4 to 7 to the vertical one. The loop stops
    // at the shorter of the two lists.
    const QStringList texts{tr("水平前肩"), tr("水平消隐"), tr("水平同步"), tr("水平同步极性"),
                            tr("垂直前肩"), tr("垂直消隐"), tr("垂直同步"), tr("垂直同步极性")};
    for (int i = 0; i < m_labels.size() && i < texts.size(); ++i)
        m_labels.at(i)->setText(texts.at(i));
}

void InputMoreWidget::setInputSourceEDIDParam(InputSourceEDIDParam *record)
{
    // A null record is accepted: updateUI() then returns at once, the controls keep showing the
    // previous timing, and later edits have no target.
    m_record = record;
    updateUI();
}

void InputMoreWidget::updateUI()
{
    if (!m_record)
        return;
    // Loading shows a record; it writes nothing back.
    m_bLoading = true;
    // A setValue() that changes a box runs its slot before returning. Without the flag, a figure
    // above 65535 would be clamped by the box and, offline, written back into the record just by
    // being shown.
    m_pHFront->setValue(m_record->getHFrontProc());
    m_pHBlank->setValue(m_record->getHActive());
    m_pHSync->setValue(m_record->getHSync());
    m_pVFront->setValue(m_record->getVFrontProc());
    m_pVBlank->setValue(m_record->getVActive());
    m_pVSync->setValue(m_record->getVSync());
    (m_record->getHPolarity() ? m_pHPlus : m_pHMinus)->setChecked(true);
    (m_record->getVPolarity() ? m_pVPlus : m_pVMinus)->setChecked(true);
    m_bLoading = false;
}

InputSourceEDIDParam *InputMoreWidget::getInputSourceEDIDParam()
{
    if (!m_record)
        return nullptr;
    // The guard lives until the return, so all the assignments below happen under the record's
    // lock as one batch.
    WriteGuard guard(m_record->m_pLock);
    m_record->ValHFrontProch = m_pHFront->value();
    m_record->ValHBlank = m_pHBlank->value();
    m_record->ValHSync = m_pHSync->value();
    // With neither radio of the pair checked there is no choice to copy, and the record keeps the
    // polarity it has.
    if (m_pHPlus->isChecked() || m_pHMinus->isChecked())
        m_record->HPolarity = m_pHPlus->isChecked();
    m_record->ValVFrontProch = m_pVFront->value();
    m_record->ValVBlank = m_pVBlank->value();
    m_record->ValVSync = m_pVSync->value();
    if (m_pVPlus->isChecked() || m_pVMinus->isChecked())
        m_record->VPolarity = m_pVPlus->isChecked();
    return m_record;
}

void InputMoreWidget::ShowVisible(bool visible)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_pHFront, m_pHBlank, m_pHSync, m_pVFront, m_pVBlank, m_pVSync,
                                                        m_pHPlus, m_pHMinus, m_pVPlus, m_pVMinus})
        w->setVisible(visible);
    for (LabelEx *label : qAsConst(m_labels))
        label->setVisible(visible);
}

InputSourceEDIDParam *InputMoreWidget::offlineTarget() const
{
    // This is the one gate for all edit slots. A record deleted in the meantime also reads as null
    // through the QPointer, so a slot has a single pointer to test.
    if (DEVICE_ISONLINE || m_bLoading)
        return nullptr;
    return m_record;
}

void InputMoreWidget::slot_formatPorchHValueChanged(int value)
{
    if (InputSourceEDIDParam *r = offlineTarget())
        r->storeInt(&InputSourceEDIDParam::ValHFrontProch, value);
}

void InputMoreWidget::slot_activeHValueChanged(int value)
{
    if (InputSourceEDIDParam *r = offlineTarget())
        r->storeHBlank(value);
}

void InputMoreWidget::slot_syncHValueChanged(int value)
{
    if (InputSourceEDIDParam *r = offlineTarget())
        r->storeInt(&InputSourceEDIDParam::ValHSync, value);
}

void InputMoreWidget::slot_formatPorchVValueChanged(int value)
{
    if (InputSourceEDIDParam *r = offlineTarget())
        r->storeInt(&InputSourceEDIDParam::ValVFrontProch, value);
}

void InputMoreWidget::slot_activeVValueChanged(int value)
{
    if (InputSourceEDIDParam *r = offlineTarget())
        r->storeVBlank(value);
}

void InputMoreWidget::slot_syncVValueChanged(int value)
{
    if (InputSourceEDIDParam *r = offlineTarget())
        r->storeInt(&InputSourceEDIDParam::ValVSync, value);
}

// Plus is stored as true and minus as false. Clicking a radio that is already checked emits
// clicked again and just stores the same value once more.
void InputMoreWidget::slot_addHRadioClicked()
{
    if (InputSourceEDIDParam *r = offlineTarget())
        r->storeBool(&InputSourceEDIDParam::HPolarity, true);
}

void InputMoreWidget::slot_minusHRadioClicked()
{
    if (InputSourceEDIDParam *r = offlineTarget())
        r->storeBool(&InputSourceEDIDParam::HPolarity, false);
}

void InputMoreWidget::slot_addVRadioClicked()
{
    if (InputSourceEDIDParam *r = offlineTarget())
        r->storeBool(&InputSourceEDIDParam::VPolarity, true);
}

void InputMoreWidget::slot_minusVRadioClicked()
{
    if (InputSourceEDIDParam *r = offlineTarget())
        r->storeBool(&InputSourceEDIDParam::VPolarity, false);
}

} // namespace Tovel
