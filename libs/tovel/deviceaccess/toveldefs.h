#pragma once

#include <QLoggingCategory>
#include <QReadWriteLock>

#include "packagebase.h"

namespace Tovel {

// Process-wide values set by the plug-in shell.
extern bool DEVICE_ISONLINE;
extern double SCREEN_WIDTH;
extern double SCREEN_HEIGHT;

Q_DECLARE_LOGGING_CATEGORY(lcTovelDevice)

// Groups made by their default constructor have no lock; these accept null.
class ReadGuard
{
public:
    explicit ReadGuard(QReadWriteLock *lock) : m_lock(lock)
    {
        if (m_lock)
            m_lock->lockForRead();
    }
    ~ReadGuard()
    {
        if (m_lock)
            m_lock->unlock();
    }
    ReadGuard(const ReadGuard &) = delete;
    ReadGuard &operator=(const ReadGuard &) = delete;

private:
    QReadWriteLock *m_lock;
};

class WriteGuard
{
public:
    explicit WriteGuard(QReadWriteLock *lock) : m_lock(lock)
    {
        if (m_lock)
            m_lock->lockForWrite();
    }
    ~WriteGuard()
    {
        if (m_lock)
            m_lock->unlock();
    }
    WriteGuard(const WriteGuard &) = delete;
    WriteGuard &operator=(const WriteGuard &) = delete;

private:
    QReadWriteLock *m_lock;
};

// Releases a reply when its completion slot returns. At once, not deferred:
// the reply belongs to the link's thread, whose loop would delete it while
// the slot still reads it.
class ReplyGuard
{
public:
    explicit ReplyGuard(PackageBase *reply) : m_reply(reply) {}
    ~ReplyGuard() { PackageBase::clear(m_reply); }
    ReplyGuard(const ReplyGuard &) = delete;
    ReplyGuard &operator=(const ReplyGuard &) = delete;

private:
    PackageBase *m_reply;
};

} // namespace Tovel
