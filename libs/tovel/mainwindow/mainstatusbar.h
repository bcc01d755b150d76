#pragma once

#include <QFrame>
#include <QSize>
#include <QString>

class LabelEx;
class QTimer;

namespace Tovel {

// The one-line message strip at the bottom of the plug-in window: the last
// operation result, cleared 20 seconds after the first message of a period.
class MainStatusBar : public QFrame
{
    Q_OBJECT
public:
    MainStatusBar(QSize size, QWidget *parent = nullptr);
    ~MainStatusBar() override;

    void rebuildUI(QSize size) { m_size = size; }
    LabelEx *labelStatusBarMsg() const { return m_pLabelMsg; }
    QTimer *stopTimer() const { return m_pStopTimer; }
    void updateLanguage();

    // Period after which a message is cleared; tests shorten it.
    static int stopIntervalMs();
    static void setStopIntervalMsForTesting(int ms);

public slots:
    void setStatusBarMsgResult(const QString &msg, bool bIsFailed);
    void setStatusBarMsgOperation(const QString &msg);
    void slot_statusBarMsgStop();

private:
    void connectResult();

    LabelEx *m_pLabelMsg = nullptr;
    QTimer *m_pStopTimer = nullptr;
    QSize m_size;
    QString m_strLastOperation;
};

} // namespace Tovel
