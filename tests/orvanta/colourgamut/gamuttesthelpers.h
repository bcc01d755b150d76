#pragma once

#include "custommessagebox.h"
#include "elidingcontrols.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

// Answers every styled message box that runs modally (OK, or the answer
// set for the next one) and keeps its text; other modal windows go to
// `other`, which returns true when it handled one.
class BoxWatcher
{
public:
    BoxWatcher()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    void answerNextWithCancel() { m_cancelNext = true; }

    QStringList texts;
    std::function<bool(QWidget *)> other;

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            m_handling = nullptr;
            return;
        }
        if (modal == m_handling)
            return;
        if (auto *box = qobject_cast<CustomMessageBox *>(modal)) {
            m_handling = box;
            texts << box->text();
            QTest::mouseClick(m_cancelNext ? static_cast<QWidget *>(box->cancelButton())
                                           : static_cast<QWidget *>(box->okButton()),
                              Qt::LeftButton);
            m_cancelNext = false;
            return;
        }
        if (other)
            other(modal); // it closes what it handles at once
    }

    QTimer m_timer;
    QPointer<QWidget> m_handling;
    bool m_cancelNext = false;
};
