/*
 * Runs a check script in the background and turns its standard output into a message box. run()
 * returns once the process has started; the handler of finished then decides whether the report is
 * shown, kept back or discarded. That handler and holdReports() share s_held and waiting(): while
 * the flag is set, reports collect in the list, and clearing it shows them in order of arrival.
 * Both functions belong on the GUI thread, as they share this state without a lock.
 */
#include "serialcheck.h"

#include "custommessagebox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QWidget>

#include <functional>
#include <utility>

namespace SerialCheck {

namespace {

bool s_held = false;
QList<std::function<void()>> &waiting()
{
    static QList<std::function<void()>> reports;
    return reports;
}

} // namespace

void holdReports(bool hold)
{
    s_held = hold;
    if (hold)
        return;
    // The list is emptied before the first box opens, so a report added while a box is up goes to
    // a fresh list, not into the one being walked.
    const QList<std::function<void()>> reports = std::exchange(waiting(), {});
    for (const std::function<void()> &show : reports)
        show();
}

QStringList arguments(const QString &language, bool onlyProblems)
{
    QStringList result{QStringLiteral("--to-caller")};
    if (onlyProblems)
        result << QStringLiteral("--only-problems");
    return result << QStringLiteral("--language") << language;
}

bool run(const QString &script, const QString &language, bool onlyProblems, QWidget *parent)
{
    // Owned by parent, or by the application without one; destroying it ends a script that is
    // still running.
    auto *process = new QProcess(parent ? static_cast<QObject *>(parent) : QCoreApplication::instance());
    process->setProgram(script);
    process->setArguments(arguments(language, onlyProblems));
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A held report can outlive the window; this pointer then turns null instead of dangling.
    QPointer<QWidget> over(parent);
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     [process, over, onlyProblems](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         const QString report = QString::fromUtf8(process->readAllStandardOutput()).trimmed();
                         // 0: all in place, 1: something needs the user.
                         const bool problems = status != QProcess::NormalExit || code != 0;
                         // With onlyProblems, exit code 0 stays silent whatever was printed, while
                         // code 1 or a crash goes on if there is text. Without it, code 0 with
                         // text gives the information box.
                         if (report.isEmpty() || (onlyProblems && !problems))
                             return;
                         // Unasked, nothing is put in front of a program that runs without a screen.
                         const QString platform = QGuiApplication::platformName();
                         if (onlyProblems && (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")))
                             return;
                         const auto show = [over, report, problems] {
                             const QString title = QCoreApplication::translate("SerialCheck", "控制器连接检查");
                             const QString ok = QCoreApplication::translate("SerialCheck", "确定");
                             if (problems)
                                 CustomMegBox::waringMessageBox(over, title, report, ok);
                             else
                                 CustomMegBox::informationMessageBox(over, title, report, ok);
                         };
                         if (s_held)
                             waiting().append(show);
                         else
                             show();
                     });
    process->start(QIODevice::ReadOnly);
    // Blocks the caller for up to ten seconds.
    if (!process->waitForStarted(10000)) {
        delete process;
        return false;
    }
    return true;
}

} // namespace SerialCheck
