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
#include <QLineEdit>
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

// Runs `act` on the dialog of type T once it runs modally. Polled rather
// than waited for, so that a box shown first (a save question) can be
// answered meanwhile; fails the test when none comes within 30 s (a loaded
// machine takes seconds). After that, whatever dialog runs modally is
// rejected, the awaited one too once it comes, so that the failed test ends
// instead of waiting on a dialog of its own or on one above it.
template<typename T>
void whenModal(QObject *context, const std::function<void(T *)> &act)
{
    auto *timer = new QTimer(context);
    auto clock = std::make_shared<QElapsedTimer>();
    auto failed = std::make_shared<bool>(false);
    clock->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, failed, act] {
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
        act(dialog);
    });
    timer->start();
}

} // namespace UserDriving
