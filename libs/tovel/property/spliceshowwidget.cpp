#include "spliceshowwidget.h"

#include "controlsutil.h"

#include "propertyhelpers.h"

#include "ideviceadapter.h"
#include "toveldefs.h"

#include "elidingcontrols.h"
#include "inputcontrols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Tovel {

using namespace PropertyUi;

namespace {
MosaicParas *offlineMosaic()
{
    outputParas *output = offlineOutput();
    return output ? output->getMosaicParas() : nullptr;
}
} // namespace

SpliceShowWidget::SpliceShowWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *choices = new QHBoxLayout;
    m_pUnequal = new RadioButtonEx(this);
    m_pUnequal->setChecked(true);
    m_pEqual = new RadioButtonEx(this);
    m_pEqual->setFixedHeight(rowHeight());
    choices->addWidget(m_pUnequal);
    choices->addWidget(m_pEqual);
    choices->addStretch();
    layout->addLayout(choices);
    for (int i = 0; i < BoxCount; ++i) {
        auto *box = new SpinBoxEx(this);
        box->setFixedSize(60, 20);
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setStyleSheet(sharedStyle());
        m_pBoxes[i] = box;
        if (i == Position) {
            m_pCaptions[i] = new QLabel(this);
        } else {
            auto *caption = new LabelEx(this);
            caption->setFixedWidth(80);
            caption->setFixedHeight(Controls::lineHeight(caption, 20));
            caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_pCaptions[i] = caption;
        }
    }
    for (int i : {EqualW, EqualH, UnequalW, UnequalH})
        m_pBoxes[i]->setRange(128, 24576);
    for (int i : {Rows, Cols, Position})
        m_pBoxes[i]->setRange(1, 65535);
    auto row = [this, layout](int a, int b) {
        auto *line = new QHBoxLayout;
        line->setSpacing(0);
        line->addWidget(m_pCaptions[a]);
        line->addSpacing(10);
        line->addWidget(m_pBoxes[a]);
        if (b >= 0) {
            line->addSpacing(30);
            line->addWidget(m_pCaptions[b]);
            line->addSpacing(10);
            line->addWidget(m_pBoxes[b]);
        }
        line->addStretch();
        layout->addLayout(line);
    };
    row(EqualW, EqualH);
    row(UnequalW, UnequalH);
    row(Rows, Cols);
    m_pAreaCaption = new QLabel(this);
    layout->addWidget(m_pAreaCaption);
    row(Position, -1);
    row(Width, Height);
    row(StartX, StartY);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 10, 0);
    m_pApply = new PushButtonEx(this);
    m_pApply->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_pApply->setFixedSize(80, 30);
    m_pApply->setStyleSheet(sharedStyle());
    buttons->addStretch();
    buttons->addWidget(m_pApply);
    layout->addLayout(buttons);
    layout->addStretch();

    for (int i = 0; i < BoxCount; ++i) {
        if (i != Position && i != StartX && i != StartY) {
            connect(m_pBoxes[i], qOverload<int>(&QSpinBox::valueChanged), this,
                    [this, i](int v) { valueChanged(i, v); });
        }
        connect(m_pBoxes[i], &QSpinBox::editingFinished, this, [this, i] { editFinished(i); });
    }
    connect(m_pEqual, &RadioButtonEx::clicked, this, &SpliceShowWidget::slot_divideEquallyRadioClicked);
    connect(m_pUnequal, &RadioButtonEx::clicked, this, &SpliceShowWidget::slot_unDivideEquallyRadioClicked);
    connect(m_pApply, &PushButtonEx::clicked, this, &SpliceShowWidget::slot_applyBtnClicked);
    updateLanguage();
    unDivideEquallyRadioChecked();
    setContentHeight();
}

void SpliceShowWidget::updateLanguage()
{
    setWholeText(m_pUnequal, tr("不等分"));
    setWholeText(m_pEqual, tr("等分"));
    const QString total[2] = {tr("水平总点数"), tr("垂直总点数")};
    const QPair<int, QString> texts[] = {{EqualW, total[0]},     {EqualH, total[1]},   {UnequalW, total[0]},
                                         {UnequalH, total[1]},   {Rows, tr("拼接行数")}, {Cols, tr("拼接列数")},
                                         {Position, tr("带载区域位置")}, {Width, tr("宽度")}, {Height, tr("高度")},
                                         {StartX, tr("水平起始")}, {StartY, tr("垂直起始")}};
    QList<QWidget *> captions;
    QStringList captionTexts;
    for (const auto &t : texts) {
        if (qobject_cast<LabelEx *>(m_pCaptions[t.first])) {
            captions << m_pCaptions[t.first];
            captionTexts << t.second;
        }
    }
    // One column width for the captions, as wide as the longest needs.
    fitCaptions(captions, captionTexts, 80);
    for (const auto &t : texts) {
        if (auto *label = qobject_cast<LabelEx *>(m_pCaptions[t.first]))
            label->setText(t.second);
        else if (auto *plain = qobject_cast<QLabel *>(m_pCaptions[t.first]))
            plain->setText(t.second);
    }
    m_pAreaCaption->setText(tr("当前设备带载区域参数"));
    m_pApply->setText(tr("应用"));
    // As wide as the language's text needs.
    m_pApply->setFixedWidth(Controls::buttonWidthFor(m_pApply, m_pApply->text(), 80));
    m_pApply->setText(m_pApply->text());
}

void SpliceShowWidget::updateWidgetUI()
{
    m_pApply->setVisible(DEVICE_ISONLINE);
}

int SpliceShowWidget::value(int which) const
{
    return m_pBoxes[which]->value();
}

void SpliceShowWidget::setRange(int which, int minimum, int maximum)
{
    m_pBoxes[which]->setRange(minimum, maximum);
}

void SpliceShowWidget::divideEquallyRadioChecked()
{
    for (int i : {EqualW, EqualH, Rows, Cols, Position}) {
        m_pBoxes[i]->show();
        m_pCaptions[i]->show();
    }
    for (int i : {UnequalW, UnequalH, Width, Height, StartX, StartY}) {
        m_pBoxes[i]->hide();
        m_pCaptions[i]->hide();
    }
}

void SpliceShowWidget::unDivideEquallyRadioChecked()
{
    for (int i : {EqualW, EqualH, Rows, Cols, Position}) {
        m_pBoxes[i]->hide();
        m_pCaptions[i]->hide();
    }
    for (int i : {UnequalW, UnequalH, Width, Height, StartX, StartY}) {
        m_pBoxes[i]->show();
        m_pCaptions[i]->show();
    }
}

void SpliceShowWidget::setOutPutParas(outputParas *output, DeviceCapability *capability)
{
    m_pOutput = output;
    m_pCapability = capability;
    if (!capability)
        return;
    if (DEVICE_ISONLINE) {
        if (!output)
            return;
        m_pMosaic = output->getMosaicParas();
        refresh(m_pMosaic);
    } else {
        refresh(offlineMosaic());
    }
}

void SpliceShowWidget::refresh(MosaicParas *group)
{
    if (!group)
        return;
    const bool average = m_pCapability->m_videoProcessProperty->AverageMosaic;
    m_pEqual->setVisible(average);
    m_pUnequal->setVisible(average);
    for (int i : {EqualW, EqualH, Rows, Cols, Position})
        m_pBoxes[i]->setEnabled(average);
    m_pBoxes[EqualW]->setValue(group->getMosaicTotalWidth());
    m_pBoxes[EqualH]->setValue(group->getMosaicTotalHeight());
    m_pBoxes[UnequalW]->setValue(group->getMosaicTotalWidth());
    m_pBoxes[UnequalH]->setValue(group->getMosaicTotalHeight());
    const int mode = group->getMosaicMode();
    if (mode == 2) {
        m_pEqual->setChecked(true);
        divideEquallyRadioChecked();
        m_pBoxes[Rows]->setValue(group->getMosaicAreaWidth());
        m_pBoxes[Cols]->setValue(group->getMosaicAreaHeight());
        m_pBoxes[Position]->setValue(group->getMosaicAreaOffsetX());
    } else if (mode == 1) {
        m_pUnequal->setChecked(true);
        unDivideEquallyRadioChecked();
        m_pBoxes[Width]->setValue(group->getMosaicAreaWidth());
        m_pBoxes[Height]->setValue(group->getMosaicAreaHeight());
        m_pBoxes[StartX]->setValue(group->getMosaicAreaOffsetX());
        m_pBoxes[StartY]->setValue(group->getMosaicAreaOffsetY());
    }
    setRange(Position, 1, value(Rows) * value(Cols));
    setRange(Width, 128, value(EqualW));
    setRange(Height, 64, value(EqualH));
    setRange(StartX, 0, value(EqualW) - value(Width));
    setRange(StartY, 0, value(EqualH) - value(Height));
    m_pEqual->setFixedHeight(average ? rowHeight() : 0);
    setContentHeight();
    emit signals_radioBtnVisible();
}

void SpliceShowWidget::valueChanged(int which, int v)
{
    switch (which) {
    case EqualW:
        setRange(Width, 128, v);
        setRange(StartX, 0, v - value(Width));
        m_pBoxes[UnequalW]->setValue(v);
        setRange(Cols, 1, v / 128);
        break;
    case EqualH:
        setRange(Height, 64, v);
        setRange(StartY, 0, v - value(Height));
        m_pBoxes[UnequalH]->setValue(v);
        setRange(Rows, 1, v / 64);
        break;
    case UnequalW:
        setRange(Width, 128, v);
        setRange(StartX, 0, v - value(Width));
        m_pBoxes[EqualW]->setValue(v);
        break;
    case UnequalH:
        setRange(Height, 64, v);
        setRange(StartY, 0, v - value(Height));
        m_pBoxes[EqualH]->setValue(v);
        break;
    case Width: setRange(StartX, 0, value(EqualW) - v); break;
    case Height: setRange(StartY, 0, value(EqualH) - v); break;
    case Rows: setRange(Position, 1, v * value(Cols)); break;
    case Cols: setRange(Position, 1, v * value(Rows)); break;
    default: break;
    }
}

void SpliceShowWidget::editFinished(int which)
{
    if (DEVICE_ISONLINE)
        return;
    MosaicParas *g = offlineMosaic();
    if (!g)
        return;
    switch (which) {
    case EqualW:
        g->MosaicTotalWidth = value(EqualW);
        g->MosaicAreaWidth = value(Rows);
        g->MosaicAreaOffsetX = value(Position);
        break;
    case EqualH:
        g->MosaicTotalHeight = value(EqualH);
        g->MosaicAreaHeight = value(Cols);
        g->MosaicAreaOffsetX = value(Position);
        break;
    case UnequalW:
        g->MosaicTotalWidth = value(UnequalW);
        g->MosaicAreaWidth = value(Width);
        g->MosaicAreaOffsetX = value(StartX);
        break;
    case UnequalH:
        g->MosaicTotalHeight = value(UnequalH);
        g->MosaicAreaHeight = value(Height);
        g->MosaicAreaOffsetY = value(StartY);
        break;
    case Rows: g->MosaicAreaWidth = value(Rows); break;
    case Cols: g->MosaicAreaHeight = value(Cols); break;
    case Position: g->MosaicAreaOffsetX = value(Position); break;
    case Width:
        g->MosaicAreaWidth = value(Width);
        g->MosaicAreaOffsetX = value(StartX);
        break;
    case Height:
        g->MosaicAreaHeight = value(Height);
        g->MosaicAreaOffsetY = value(StartY);
        break;
    case StartX: g->MosaicAreaOffsetX = value(StartX); break;
    case StartY: g->MosaicAreaOffsetY = value(StartY); break;
    default: break;
    }
}

void SpliceShowWidget::storeMode(bool equal)
{
    if (DEVICE_ISONLINE)
        return;
    MosaicParas *g = offlineMosaic();
    if (!g)
        return;
    if (equal) {
        g->MosaicMode = 2;
        g->MosaicTotalWidth = value(EqualW);
        g->MosaicAreaWidth = value(Rows);
        g->MosaicTotalHeight = value(EqualH);
        g->MosaicAreaHeight = value(Cols);
        g->MosaicAreaOffsetX = value(Position);
    } else {
        g->MosaicMode = 1;
        g->MosaicTotalWidth = value(UnequalW);
        g->MosaicAreaWidth = value(Width);
        g->MosaicAreaOffsetX = value(StartX);
        g->MosaicTotalHeight = value(UnequalH);
        g->MosaicAreaHeight = value(Height);
        g->MosaicAreaOffsetY = value(StartY);
    }
}

void SpliceShowWidget::slot_divideEquallyRadioClicked()
{
    if (m_pEqual->isChecked())
        divideEquallyRadioChecked();
    else
        unDivideEquallyRadioChecked();
    storeMode(m_pEqual->isChecked());
}

void SpliceShowWidget::slot_unDivideEquallyRadioClicked()
{
    slot_divideEquallyRadioClicked();
}

void SpliceShowWidget::slot_spliceShowChecked(bool on)
{
    if (!DEVICE_ISONLINE && on)
        storeMode(m_pEqual->isChecked());
}

void SpliceShowWidget::slot_applyBtnClicked()
{
    MosaicParas *g = m_pMosaic;
    if (!g)
        return;
    editUnlessRefused(g, [&] {
        if (m_pEqual->isChecked()) {
            g->setMosaicTotalWidth(value(EqualW));
            g->setMosaicTotalHeight(value(EqualH));
            g->setMosaicMode(enumMosaicMode(2));
            g->setMosaicAreaWidth(value(Rows));
            g->setMosaicAreaHeight(value(Cols));
            g->setMosaicAreaOffsetX(value(Position));
        } else {
            g->setMosaicTotalWidth(value(UnequalW));
            g->setMosaicTotalHeight(value(UnequalH));
            g->setMosaicMode(enumMosaicMode(1));
            g->setMosaicAreaWidth(value(Width));
            g->setMosaicAreaHeight(value(Height));
            g->setMosaicAreaOffsetX(value(StartX));
            g->setMosaicAreaOffsetY(value(StartY));
        }
        g->applyMosaic();
    });
}

int SpliceShowWidget::rowHeight() const
{
    // 20, or the line of the captions' font where taller.
    return qMax(20, fontMetrics().height());
}

void SpliceShowWidget::setContentHeight()
{
    const int row = rowHeight();
    int h = m_pEqual->maximumHeight() == 0 ? 0 : row;
    h += 4 * row;
    h += DEVICE_ISONLINE ? m_pApply->height() + 75 : 60;
    setFixedHeight(h);
}

} // namespace Tovel
