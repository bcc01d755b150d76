#pragma once

#include "hostlink_export.h"
#include "linkcodec.h"

#include <QByteArray>
#include <QObject>

#include <functional>

class QLocalSocket;
class MsgThread;

// The client's local socket to the device server: opens and closes the
// connection, writes frames and cuts the incoming stream into frames, handed
// over as they arrive. Lives in its owner's thread.
class HOSTLINK_EXPORT MsgSocketClient : public QObject
{
    Q_OBJECT
public:
    MsgSocketClient();
    ~MsgSocketClient() override;

    bool connectServer();
    bool disconnectFromServer();
    bool SendData(const QByteArray &payload);
    bool isConnected() const;

    // Asked once the frames that raised readyRead were handed over: true
    // while a written request still waits for its answer. The answer is then
    // awaited on the socket itself, for a few milliseconds at most, and
    // handed over without another pass of the event loop (a completion
    // handler that asks for the next read gets its answer this way).
    void setAnswerAwaited(std::function<bool()> awaited) { m_answerAwaited = std::move(awaited); }

public slots:
    void readyRead();
    void NotifyMsg(bool isLast);

signals:
    void receivedInfos(const QByteArray &payload);
    // The connection ended without our asking: the server closed it, or it
    // declared a frame above the size cap. Frames that had fully arrived were
    // handed over before.
    void serverLost();

private:
    void onSocketDisconnected();
    void dropConnection();
    void attachSocket();
    void pullDuringHandover();
    LinkFrameReader::Status pullArrived();
    // Hands over the whole frames buffered; false when this object went.
    bool handOverBuffered();
    void awaitAnswers();

    QLocalSocket *m_socket = nullptr;
    MsgThread *m_receiveTicker = nullptr;
    LinkFrameReader m_reader;
    bool m_writing = false;
    int m_handingOver = 0; // receivers running a frame handed over from readyRead
    bool m_tickAsked = false; // a tick queued by pullDuringHandover not yet run
    bool m_awaiting = false;  // awaitAnswers runs
    std::function<bool()> m_answerAwaited;
};
