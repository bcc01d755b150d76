/*
 * A timer polls for the active modal message box, so a test can queue its answers and then make
 * the call that blocks in the box's event loop.
 */
#pragma once

#include "custommessagebox.h"
#include "elidingcontrols.h"

#include <QApplication>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTest>
#include <QTimer>

// Answers the styled message boxes of a test one after the other, in the
// order given, and keeps their texts.
class BoxScript : public QObject
{
public:
    enum Action { Ok, Cancel, Apply, Escape };

    BoxScript()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &BoxScript::poll);
        m_timer.start();
    }

    void answer(Action action) { m_actions.enqueue(action); }
    // Stays above zero when fewer boxes appeared than answers were queued.
    int pending() const { return m_actions.size(); }

    QStringList texts;

private:
    void poll()
    {
        auto *box = qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget());
        // A box still open at the next tick must not use up a second answer.
        if (!box || box == m_last || !box->isVisible())
            return;
        m_last = box;
        texts << box->text();
        // An unexpected box gets Escape, and its text is still kept.
        const Action action = m_actions.isEmpty() ? Escape : m_actions.dequeue();
        switch (action) {
        case Ok: QTest::mouseClick(box->okButton(), Qt::LeftButton); break;
        case Cancel: QTest::mouseClick(box->cancelButton(), Qt::LeftButton); break;
        case Apply: QTest::mouseClick(box->applyButton(), Qt::LeftButton); break;
        case Escape: QTest::keyClick(box, Qt::Key_Escape); break;
        }
    }

    QTimer m_timer;
    QQueue<Action> m_actions;
    // Becomes null when the box is deleted, so a new box at the same address still counts as new.
    QPointer<CustomMessageBox> m_last;
};
