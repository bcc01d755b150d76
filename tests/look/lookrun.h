#pragma once

#include "lookcheck.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>

#include <functional>

// The language a look run is for, from the environment CTest sets: "en" or
// "zh" (the source language).
inline QString lookLanguage()
{
    const QString language = qEnvironmentVariable("ORVANTA_LOOK_LANGUAGE");
    return language.isEmpty() ? QStringLiteral("zh") : language;
}

// Checks the dialog that open() shows modally, then closes it; empty when no
// dialog came up within a few seconds.
inline QStringList checkModal(const std::function<void()> &open, const QList<LookCheck::Allowed> &allowed = {},
                              bool *shown = nullptr)
{
    QStringList problems;
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || seen)
            return;
        seen = true;
        poll.stop();
        problems = LookCheck::check(dialog, allowed);
        dialog->reject();
    });
    poll.start();
    open();
    if (!seen)
        QTest::qWaitFor([&] { return seen; }, 100);
    poll.stop();
    if (shown)
        *shown = seen;
    return problems;
}

// Fails the test with every problem, one warning each.
#define LOOK_VERIFY(problems)                                                                                          \
    do {                                                                                                               \
        const QStringList lookProblems = (problems);                                                                   \
        for (const QString &lookProblem : lookProblems)                                                                \
            qWarning("%s", qPrintable(lookProblem));                                                                   \
        QVERIFY2(lookProblems.isEmpty(), qPrintable(QStringLiteral("%1 problems").arg(lookProblems.size())));         \
    } while (false)
