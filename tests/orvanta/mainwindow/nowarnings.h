#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects every warning Qt or the code under test prints (a failed
// connection, a bad style sheet ...), so that a test can insist on none.
class WarningCollector
{
public:
    WarningCollector() { s_previous = qInstallMessageHandler(&WarningCollector::handle); }
    ~WarningCollector() { qInstallMessageHandler(s_previous); }
    static QStringList &warnings()
    {
        static QStringList list;
        return list;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        // The offscreen platform's own remark on fixed-size windows.
        const bool platformNote = text.contains(QLatin1String("does not support propagateSizeHints"));
        if ((type == QtWarningMsg || type == QtCriticalMsg) && !platformNote)
            warnings() << text;
        if (s_previous)
            s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
};
