#pragma once

// What the tests of the assembled program do as a user: find a start page
// button by its text, answer the next modal dialog.

#include "toolbuttons.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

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

// Runs `act` on the dialog of type T once it runs modally.
template<typename T>
void whenModal(QObject *context, const std::function<void(T *)> &act)
{
    QTimer::singleShot(0, context, [act] {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<T *>(QApplication::activeModalWidget()), 10000);
        act(qobject_cast<T *>(QApplication::activeModalWidget()));
    });
}

} // namespace UserDriving
