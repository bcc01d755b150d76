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
    if (m_depth == 0)
        return;
    if (--m_depth == 0)
        write(QString::fromLatin1(ResumeText));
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
