#pragma once

#include "lookcheck.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QMap>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <functional>

// The language a look run is for, from the environment CTest sets: "zh"
// (the source language), "en", "fr", "de", "es" or "ru".
inline QString lookLanguage()
{
    const QString language = qEnvironmentVariable("ORVANTA_LOOK_LANGUAGE");
    return language.isEmpty() ? QStringLiteral("zh") : language;
}

inline bool lookTranslated()
{
    return lookLanguage() != QLatin1String("zh");
}

// The display name of the run's language, as the system configuration holds it.
inline QString lookLanguageName()
{
    static const QMap<QString, QString> names = {
        {QStringLiteral("zh"), QStringLiteral("中文(zh-cn)")}, {QStringLiteral("en"), QStringLiteral("English(en)")},
        {QStringLiteral("fr"), QStringLiteral("français(fr)")}, {QStringLiteral("de"), QStringLiteral("Deutsch(de)")},
        {QStringLiteral("es"), QStringLiteral("español(es)")},  {QStringLiteral("ru"), QStringLiteral("русский(ru)")},
    };
    return names.value(lookLanguage(), QStringLiteral("中文(zh-cn)"));
}

// A text of the program that does not read in the run's language: Chinese
// in the Chinese program, no Chinese anywhere else. Empty when it does.
inline QString notInLookLanguage(const QString &what, const QString &text)
{
    if (LookCheck::hasChinese(text) == lookTranslated())
        return QStringLiteral("%1 \"%2\" is not in the program's language").arg(what, text);
    return QString();
}

// Runs the steps the event loop holds, and those they queue in turn, until
// two rounds in a row find nothing to do: what a queued step shows is up
// then. A dispatcher that does not count posted events still sends them
// all, those posted meanwhile included, in each round.
inline void runQueuedSteps()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    for (int round = 0, idle = 0; round < 10000 && idle < 2; ++round)
        idle = dispatcher->processEvents(QEventLoop::AllEvents) ? 0 : idle + 1;
}

// Checks the dialog that open() shows modally, then closes it; empty when
// open() and the steps it queued showed none.
inline QStringList checkModal(const std::function<void()> &open, const QList<LookCheck::Allowed> &allowed = {},
                              bool *shown = nullptr)
{
    QStringList problems;
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    const auto look = [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || seen)
            return;
        seen = true;
        poll.stop();
        problems = LookCheck::check(dialog, allowed);
        dialog->reject();
    };
    QObject::connect(&poll, &QTimer::timeout, &poll, look);
    poll.start();
    open();
    if (!seen) {
        runQueuedSteps();
        look();
    }
    poll.stop();
    if (shown)
        *shown = seen;
    return problems;
}

// Checks every window that open() brings up, modal or not, each once, and
// closes it again: a dialog is rejected, or accepted when seen() says so.
// seen() is called with each window after it was checked; it may open more
// windows from it through checkOpened() itself. *count is the number seen.
inline QStringList checkOpened(const std::function<void()> &open, const QList<LookCheck::Allowed> &allowed = {},
                               int *count = nullptr, const std::function<bool(QWidget *)> &seen = {})
{
    QStringList problems;
    QSet<QWidget *> known;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            known.insert(top);
    }
    int windows = 0;
    bool busy = false;
    const auto look = [&] {
        if (busy)
            return;
        busy = true;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || known.contains(top) || top->inherits("QMenu") || top->inherits("QTipLabel")
                || top->windowType() == Qt::ToolTip || top->windowType() == Qt::Popup)
                continue;
            known.insert(top);
            ++windows;
            problems << LookCheck::check(top, allowed);
            const bool accept = seen && seen(top);
            if (auto *dialog = qobject_cast<QDialog *>(top))
                accept ? dialog->accept() : dialog->reject();
            else
                top->close();
        }
        busy = false;
    };
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, look);
    poll.start();
    open();
    // A window shown after a queued step, also one that closing a window
    // queued.
    for (int before = -1; before != windows;) {
        before = windows;
        runQueuedSteps();
        look();
    }
    poll.stop();
    if (count)
        *count = windows;
    problems.removeDuplicates();
    return problems;
}

// Every horizontal header text of the visible tables under `window` fits
// inside its section's padding, whole or cut with the whole text as tool tip.
inline QStringList headersFit(QWidget *window)
{
    QStringList problems;
    for (QTableWidget *table : window->findChildren<QTableWidget *>()) {
        QHeaderView *header = table->horizontalHeader();
        if (!table->isVisible() || !header->isVisible())
            continue;
        const int padding = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *item = table->horizontalHeaderItem(column);
            if (!item || item->text().isEmpty() || header->isSectionHidden(column))
                continue;
            const int needed = header->fontMetrics().horizontalAdvance(item->text()) + padding;
            if (needed > header->sectionSize(column))
                problems << QStringLiteral("%1: header \"%2\" needs %3 px, has %4")
                                .arg(LookCheck::pathOf(table), item->text())
                                .arg(needed)
                                .arg(header->sectionSize(column));
            if (item->text().contains(QChar(0x2026)) && item->toolTip().isEmpty())
                problems << QStringLiteral("%1: header \"%2\" is cut without a tool tip")
                                .arg(LookCheck::pathOf(table), item->text());
        }
    }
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
