#pragma once

// Whether a program started by a test ends its threads before its statics
// go: a thread still running then may touch what is being destroyed, and the
// program crashes on its way out now and then.

#include <QFile>
#include <QProcessEnvironment>
#include <QStringList>

namespace ThreadsAtExit {

// The sanitizers' runtime must come first in a program: no preload there.
inline bool available()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

// Makes the program write the threads it leaves running to `report`.
inline void watch(QProcessEnvironment *env, const QString &report)
{
    if (!available())
        return;
    QFile::remove(report);
    env->insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(THREADS_AT_EXIT_LIBRARY));
    env->insert(QStringLiteral("THREADS_AT_EXIT_FILE"), report);
}

// The threads named in `report`; an empty list when nothing was watched.
inline QStringList left(const QString &report)
{
    QFile file(report);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.isEmpty())
            names.append(QString::fromUtf8(line));
    }
    return names;
}

} // namespace ThreadsAtExit
