#pragma once

#include <QFrame>
#include <QList>
#include <QMap>
#include <QSet>
#include <QVector>

#include "adapter/devicepropertydata.h"
#include "colourtargets.h"
#include "colourwriter.h"

#include <functional>
#include <memory>

class CabinetInfo;
class CheckBoxEx;
class DeviceBaseInfo;
class LabelEx;
class PortInfo;
class QSlider;

// What the colour panels share: the targets their values are written to,
// the online flag, and the writer (the device adapter unless set).
class ColourPanelBase : public QFrame
{
    Q_OBJECT
public:
    explicit ColourPanelBase(QWidget *parent = nullptr);

    // The rows' caption column: this wide, or as wide as its text needs.
    static constexpr int CaptionWidth = 60;
    // The rows' sliders: this wide where the row has room, narrower down to
    // the minimum where a longer caption takes it.
    static constexpr int SliderWidth = 128;
    static constexpr int SliderMinimumWidth = 48;

    // The targets this panel writes to: the page's set once shared, not
    // owned (null: the panel's own again).
    void shareTargets(ColourTargets *targets) { m_targets = targets ? targets : &m_ownTargets; }
    void setColorAdjustDevList(const QList<DeviceBaseInfo *> &list) { m_targets->setDevices(list); }
    void setColorAdjustPortList(const QList<PortInfo *> &list) { m_targets->setPorts(list); }
    void setColorAdjustCabList(const QList<CabinetInfo *> &list) { m_targets->setCabinets(list); }
    QList<DeviceBaseInfo *> getColorAdjustDevList() const { return m_targets->devices(); }
    QList<PortInfo *> getColorAdjustPortList() const { return m_targets->ports(); }
    QList<CabinetInfo *> getColorAdjustCabList() const { return m_targets->cabinets(); }

    // Offline nothing is written, and nothing kept waits to be.
    virtual void setIsOnline(bool online);
    bool getIsOnline() const { return m_online; }

    // Not owned; null goes back to the program's device adapter.
    void setWriter(ColourWriter *writer) { m_writer = writer; }
    ColourWriter *writer() const;

    // Values the cards did not take (no card known yet, a read of the cards
    // running, the cards not reached): the panel shows them over the cards'
    // and writes them again, to the targets of that moment, here; true when
    // none is left.
    bool hasKeptWrites() const { return !m_kept.isEmpty(); }
    bool writeKeptWrites();
    // Values kept for another screen are not this one's.
    void forgetKeptWrites()
    {
        m_kept.clear();
        m_writing.clear();
        m_unconfirmed.clear();
        unconfirmedChanged();
    }

    // The write this panel has under way was reported failed: the cards
    // may hold its value or the one before, nobody knows until they are
    // read again. Its value stays shown, not confirmed, over what the cards
    // were last read to hold, and it is not written again by itself: one
    // write, one report.
    void writeUnanswered();
    bool hasUnconfirmedWrites() const { return !m_unconfirmed.isEmpty(); }
    // Whether this panel has a write under way.
    bool writing() const { return !m_writing.isEmpty(); }
    // What became of one write reported failed, once the cards were read.
    enum Written { WrittenBrightness, WrittenGamma, WrittenTemperature, WrittenRed, WrittenGreen, WrittenBlue };
    struct Settled
    {
        Written written;
        bool took;
    };
    // The cards were read again after writes reported failed: each gives
    // way to what the card shown (key in data) holds, and where the card
    // holds another value the screen's entry takes it too, so that what a
    // save stores is what the page shows. Nothing changes where data holds
    // no values of the card. A panel whose values no entry keeps shows the
    // card's and reports nothing.
    virtual QList<Settled> settleUnconfirmed(const QString &key, const DevicePropertyData &data)
    {
        if (data.m_colorParams.contains(key))
            forgetUnconfirmed();
        return {};
    }
    // The property a box carries while it shows a value not confirmed.
    static constexpr const char *UnconfirmedProperty = "unconfirmed";
    // The cards were read again: what they hold is shown from now on.
    void forgetUnconfirmed()
    {
        m_unconfirmed.clear();
        unconfirmedChanged();
    }

protected:
    // One write to the targets of the moment: true when the cards took it.
    // A write made while the cards are read may be reported over by the
    // card as it was, so it does not count as taken.
    bool writeTaken(const std::function<bool(ColourWriter *)> &send);
    // writeTaken, and a write not taken is kept under its kind with the
    // values the panel shows for it (a later write of the kind replaces it).
    void writeOrKeep(int kind, const QVector<int> &shown, std::function<bool(ColourWriter *)> send);
    // The values kept under kind, or those of its write still waiting for
    // the cards' answers, or of its write reported failed; empty when none.
    QVector<int> keptValues(int kind) const
    {
        const auto kept = m_kept.constFind(kind);
        if (kept != m_kept.cend())
            return kept->shown;
        const auto writing = m_writing.constFind(kind);
        return writing != m_writing.cend() ? *writing : m_unconfirmed.value(kind);
    }
    void forgetKept(int kind)
    {
        m_kept.remove(kind);
        if (m_unconfirmed.remove(kind))
            unconfirmedChanged();
    }
    // The values of the write of kind reported failed; empty when none.
    QVector<int> unconfirmedValues(int kind) const { return m_unconfirmed.value(kind); }
    QList<int> unconfirmedKinds() const { return m_unconfirmed.keys(); }
    // The unconfirmed values as a whole, to be put back with the screen
    // they were typed for.
    QMap<int, QVector<int>> takeUnconfirmed()
    {
        QMap<int, QVector<int>> taken;
        taken.swap(m_unconfirmed);
        unconfirmedChanged();
        return taken;
    }
    void restoreUnconfirmed(const QMap<int, QVector<int>> &values)
    {
        m_unconfirmed = values;
        unconfirmedChanged();
    }
    // Values of kind shown as not confirmed, as for a write reported failed.
    void keepUnconfirmed(int kind, const QVector<int> &values)
    {
        m_unconfirmed.insert(kind, values);
        unconfirmedChanged();
    }
    // A write of kind was answered: its value is no longer unconfirmed.
    void confirm(int kind)
    {
        if (m_unconfirmed.remove(kind))
            unconfirmedChanged();
    }
    // The unconfirmed values changed: a panel marks what it shows.
    virtual void unconfirmedChanged() {}
    // Keeps a value under kind without writing it now, as a write not taken.
    void keep(int kind, const QVector<int> &shown, std::function<bool(ColourWriter *)> send)
    {
        m_kept.insert(kind, KeptWrite{shown, std::move(send)});
    }

    // Hands the targets to the writer and returns it, ready for one send.
    ColourWriter *selectTargets() const;
    // The percentage text of a slider value.
    static QString percentText(int value, int maximum);
    // Marks a box (or its percentage) as showing a value not confirmed.
    static void markUnconfirmed(QWidget *box, bool unconfirmed);
    // Sets a row caption, widened to show it whole.
    static void setCaption(LabelEx *label, const QString &text);
    // Sets a check box's text, widened from `width` to show it whole.
    static void setCheckText(CheckBoxEx *box, const QString &text, int width);
    // Sizes a row slider; the row adds it with a stretch factor.
    static void makeRowSlider(QSlider *slider);
    // The width of a percentage label that shows "100%" whole.
    static int percentWidth(LabelEx *label, int width);

private:
    ColourTargets m_ownTargets;
    ColourTargets *m_targets = &m_ownTargets;
    bool m_online = false;
    ColourWriter *m_writer = nullptr;
    std::unique_ptr<AdapterColourWriter> m_adapterWriter;
    struct KeptWrite
    {
        QVector<int> shown;
        std::function<bool(ColourWriter *)> send;
    };
    // By kind: written again in the order of the kinds.
    QMap<int, KeptWrite> m_kept;
    // By kind, the values of writes that wait for the cards' answers: a
    // card shown meanwhile still holds its value of before.
    QMap<int, QVector<int>> m_writing;
    // By kind, the values of writes reported failed, until the cards are
    // read again or another write of the kind replaces them.
    QMap<int, QVector<int>> m_unconfirmed;
    // Kinds whose write under way was reported failed.
    QSet<int> m_failedNow;
};
