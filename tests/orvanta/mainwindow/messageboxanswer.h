#pragma once

#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "shownboxes.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

// Answers the next styled message box as soon as it runs modally, and keeps
// its text, so that code that asks a question can be driven from a test. A
// box that has not come while the answer lives is not answered: its waiting
// goes with it.
class MessageBoxAnswer
{
public:
    enum class Action { Ok, Cancel, Apply, Return, Escape, Close };

    void answerNext(Action action)
    {
        auto *timer = new QTimer(&m_waiting);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, action] {
            auto *box = qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            timer->stop();
            timer->deleteLater();
            texts << box->text();
            titles << box->form()->labelTitle->text();
            icons << ShownBoxes::iconOf(box);
            switch (action) {
            case Action::Ok: QTest::mouseClick(box->okButton(), Qt::LeftButton); break;
            case Action::Cancel: QTest::mouseClick(box->cancelButton(), Qt::LeftButton); break;
            case Action::Apply: QTest::mouseClick(box->applyButton(), Qt::LeftButton); break;
            case Action::Return: QTest::keyClick(box, Qt::Key_Return); break;
            case Action::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
            case Action::Close: box->slot_closeBtnClicked(); break;
            }
        });
        timer->start();
    }

    QStringList texts;
    QStringList titles;
    QStringList icons; // "warning", "error", "question" or "information" per box

private:
    QObject m_waiting; // parent of the pending timers
};

// Answers every styled message box shown while it lives with its first
// button and keeps the texts.
class AnswerEveryBox
{
public:
    AnswerEveryBox()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            auto *box = qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts << box->text();
            icons << ShownBoxes::iconOf(box);
            QTest::mouseClick(box->okButton(), Qt::LeftButton);
        });
        m_timer.start();
    }

    QStringList texts;
    QStringList icons;

private:
    QTimer m_timer;
};
