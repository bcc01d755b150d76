/*
 * Counts open pauses and calls the writer when the count leaves or returns to zero, so nested
 * Scopes send nothing of their own. Holders sit in a list apart from the count, and holder() joins
 * the two.
 */
#include "adapter/monitorpause.h"

#include "adapter/adapterlog.h"

MonitorPause &MonitorPause::instance()
{
    static MonitorPause pause;
    return pause;
}

void MonitorPause::setWriter(Writer writer)
{
    m_writer = std::move(writer);
}

void MonitorPause::pause()
{
    if (m_depth++ == 0)
        write(QString::fromLatin1(StopText));
}

void MonitorPause::resume()
{
    // Without this the depth would fall to -1, and the next pause would not find 0 and would send
    // no stop text.
    if (m_depth == 0)
        return;
    if (--m_depth == 0)
        write(QString::fromLatin1(ResumeText));
}

void MonitorPause::setHolder(const void *owner, Holder holder)
{
    // Dropping the old entry first moves an owner named again to the end, where holder() looks for
    // the latest.
    clearHolder(owner);
    m_holders.append(qMakePair(owner, std::move(holder)));
}

void MonitorPause::clearHolder(const void *owner)
{
    for (int i = m_holders.size() - 1; i >= 0; --i) {
        if (m_holders.at(i).first == owner)
            m_holders.removeAt(i);
    }
}

const MonitorPause::Holder *MonitorPause::holder() const
{
    if (m_depth == 0 || m_holders.isEmpty())
        return nullptr;
    // Points into the list, so it must not be kept across setHolder or clearHolder.
    return &m_holders.last().second;
}

void MonitorPause::write(const QString &text)
{
    if (!m_writer) {
        qCInfo(lcAdapter) << "no monitoring signal writer; not sent:" << text;
        return;
    }
    if (!m_writer(text))
        qCWarning(lcAdapter) << "monitoring signal not written:" << text;
}

MonitorPause::Scope::Scope(MonitorPause &pause) : m_pause(pause)
{
    m_pause.pause();
}

MonitorPause::Scope::~Scope()
{
    m_pause.resume();
}
