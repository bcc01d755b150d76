#include "colourpanelbase.h"

#include "colortempmath.h"
#include "elidingcontrols.h"

#include <QSlider>

ColourPanelBase::ColourPanelBase(QWidget *parent)
    : QFrame(parent), m_adapterWriter(std::make_unique<AdapterColourWriter>())
{
}

ColourWriter *ColourPanelBase::writer() const
{
    return m_writer ? m_writer : m_adapterWriter.get();
}

void ColourPanelBase::setIsOnline(bool online)
{
    if (!online) {
        m_kept.clear();
        m_writing.clear();
        m_unconfirmed.clear();
        unconfirmedChanged();
    }
    m_online = online;
}

bool ColourPanelBase::writeTaken(const std::function<bool(ColourWriter *)> &send)
{
    ColourWriter *target = selectTargets();
    return send(target) && !target->readingCards();
}

void ColourPanelBase::writeOrKeep(int kind, const QVector<int> &shown, std::function<bool(ColourWriter *)> send)
{
    // A later write of the kind replaces what was kept, also while this
    // one waits for its answers.
    m_kept.remove(kind);
    const bool wasUnconfirmed = m_unconfirmed.remove(kind);
    m_failedNow.remove(kind);
    m_writing.insert(kind, shown);
    const bool taken = writeTaken(send);
    m_writing.remove(kind);
    // Reported failed: shown as not confirmed, never sent again unasked.
    const bool failed = m_failedNow.remove(kind);
    if (!taken && !failed && !m_kept.contains(kind))
        m_kept.insert(kind, KeptWrite{shown, std::move(send)});
    if (wasUnconfirmed || failed)
        unconfirmedChanged();
}

void ColourPanelBase::writeUnanswered()
{
    if (m_writing.isEmpty())
        return;
    for (auto it = m_writing.cbegin(); it != m_writing.cend(); ++it) {
        m_failedNow.insert(it.key());
        m_unconfirmed.insert(it.key(), it.value());
    }
}

bool ColourPanelBase::writeKeptWrites()
{
    if (!getIsOnline())
        return m_kept.isEmpty();
    const QMap<int, KeptWrite> kept = m_kept;
    bool failedAny = false;
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        m_failedNow.remove(it.key());
        m_writing.insert(it.key(), it.value().shown);
        const bool taken = writeTaken(it.value().send);
        m_writing.remove(it.key());
        const bool failed = m_failedNow.remove(it.key());
        failedAny = failedAny || failed;
        if (taken || failed)
            m_kept.remove(it.key());
    }
    if (failedAny)
        unconfirmedChanged();
    return m_kept.isEmpty();
}

ColourWriter *ColourPanelBase::selectTargets() const
{
    m_targets->refresh();
    ColourWriter *target = writer();
    target->setCurrentDevice(m_targets->devices(), m_targets->ports(), m_targets->cabinets());
    return target;
}

void ColourPanelBase::markUnconfirmed(QWidget *box, bool unconfirmed)
{
    // Marked again, the tooltip takes the language of the moment.
    static const char *const OwnStyle = "styleBeforeUnconfirmed";
    const bool marked = box && box->property(UnconfirmedProperty).toBool();
    if (!box || (!unconfirmed && !marked))
        return;
    box->setProperty(UnconfirmedProperty, unconfirmed);
    box->setToolTip(unconfirmed ? tr("卡没有回答这次写入：此值未确认，读取接收卡后显示卡上的值") : QString());
    // Drawn apart from a value the cards confirmed, over the box's own style.
    // Upright said outright once the mark goes: a style sheet's font keeps
    // what the box's font had where the sheet says nothing, so without it
    // the italic of the mark stays with the box and the line inside it.
    static const QString Upright = QStringLiteral("\n* { font-style: normal; }");
    if (unconfirmed && !marked) {
        QString own = box->styleSheet();
        if (own.endsWith(Upright))
            own.chop(Upright.size());
        box->setProperty(OwnStyle, own);
        box->setStyleSheet(own + QStringLiteral("\n* { color: rgb(255, 170, 60); font-style: italic; }"));
    } else if (!unconfirmed) {
        box->setStyleSheet(box->property(OwnStyle).toString() + Upright);
    }
}

QString ColourPanelBase::percentText(int value, int maximum)
{
    return QString::number(ColorTempMath::percent(value, maximum)) + QLatin1Char('%');
}

void ColourPanelBase::setCaption(LabelEx *label, const QString &text)
{
    label->setFixedWidth(qMax(CaptionWidth, label->widthFor(text)));
    label->setText(text);
}

void ColourPanelBase::setCheckText(CheckBoxEx *box, const QString &text, int width)
{
    box->setFixedWidth(qMax(width, box->widthFor(text)));
    box->setText(text);
}

void ColourPanelBase::makeRowSlider(QSlider *slider)
{
    slider->setMinimumWidth(SliderMinimumWidth);
    slider->setMaximumWidth(SliderWidth);
    slider->setFixedHeight(20);
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int ColourPanelBase::percentWidth(LabelEx *label, int width)
{
    return qMax(width, label->widthFor(percentText(1, 1)));
}
