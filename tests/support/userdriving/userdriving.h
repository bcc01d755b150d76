#pragma once

// What the tests of the assembled program do as a user: find a start page
// button by its text, answer the next modal dialog.

#include "testtime.h"
#include "toolbuttons.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace UserDriving {

// Types a value into a spin box as a user does: select it, type, Enter.
inline void typeInto(QAbstractSpinBox *box, const QString &text)
{
    box->setFocus();
    QLineEdit *edit = box->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(box, Qt::Key_Enter);
}

inline ToolButtonCombine *buttonWithText(QWidget *parent, const QString &text)
{
    for (ToolButtonCombine *button : parent->findChildren<ToolButtonCombine *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// What a dialog says, for a failure: its class, title and texts.
inline QString describeDialog(QWidget *dialog)
{
    QStringList texts;
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return QStringLiteral("%1 \"%2\": %3")
        .arg(QString::fromLatin1(dialog->metaObject()->className()), dialog->windowTitle(),
             texts.join(QStringLiteral(" | ")));
}

// Runs `act` on the dialog of type T once it runs modally. Polled rather
// than waited for, so that a box shown first (a save question) can be
// answered meanwhile; fails the test when none comes within 30 s (a loaded
// machine takes seconds). After that, whatever dialog runs modally is
// rejected, the awaited one too once it comes, so that the failed test ends
// instead of waiting on a dialog of its own or on one above it. While `act`
// runs, a dialog it opened that nothing answers (a refusal the test did not
// expect) would hold the test until ctest's time-out: after
// `strayMilliseconds` (a minute, scaled) it fails the test with what the
// dialog says, and is rejected.
template<typename T>
void whenModal(QObject *context, const std::function<void(T *)> &act, int strayMilliseconds = 60000)
{
    auto *timer = new QTimer(context);
    auto clock = std::make_shared<QElapsedTimer>();
    auto failed = std::make_shared<bool>(false);
    clock->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, failed, act, strayMilliseconds] {
        QWidget *top = QApplication::activeModalWidget();
        T *dialog = qobject_cast<T *>(top);
        if (dialog && *failed) {
            timer->stop();
            timer->deleteLater();
            dialog->reject();
            return;
        }
        if (*failed) {
            if (auto *other = qobject_cast<QDialog *>(top)) {
                qWarning().noquote() << "rejected after the failure:" << other->metaObject()->className()
                                     << other->windowTitle();
                other->reject();
            }
            return;
        }
        if (!dialog) {
            if (!*failed && clock->elapsed() >= TestTime::bound(30000)) {
                *failed = true;
                QTest::qFail("the dialog never ran modally", __FILE__, __LINE__);
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        QTimer watch;
        QPointer<QWidget> stray;
        QElapsedTimer strayFor;
        watch.setInterval(50);
        QObject::connect(&watch, &QTimer::timeout, &watch, [&stray, &strayFor, dialog, strayMilliseconds] {
            QWidget *top = QApplication::activeModalWidget();
            if (!top || top == dialog) {
                stray.clear();
                return;
            }
            if (top != stray) {
                stray = top;
                strayFor.start();
                return;
            }
            if (strayFor.elapsed() < TestTime::bound(strayMilliseconds))
                return;
            const QString said = describeDialog(top);
            stray.clear();
            QTest::qFail(qPrintable(QStringLiteral("a dialog no one answers holds the test: ") + said), __FILE__,
                         __LINE__);
            if (auto *box = qobject_cast<QDialog *>(top))
                box->reject();
            else
                top->close();
        });
        watch.start();
        act(dialog);
    });
    timer->start();
}

} // namespace UserDriving
