#pragma once

#include "hostlink_export.h"
#include "linkcodec.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>

#include <functional>

class QSocketNotifier;
class MsgThread;

// The client's local socket to the device server: opens and closes the
// connection, writes frames and cuts the incoming stream into frames, handed
// over as they arrive. Lives in its owner's thread. Once connected, it works
// the socket's descriptor itself: what arrives is received straight into the
// frame reader, without a buffer, a size query or a signal of the socket in
// between.
class HOSTLINK_EXPORT MsgSocketClient : public QObject
{
    Q_OBJECT
public:
    MsgSocketClient();
    ~MsgSocketClient() override;

    bool connectServer();
    bool disconnectFromServer();
    bool SendData(const QByteArray &payload);
    bool SendData(const char *payload, int size);
    // From any thread: the frame written whole at once, when the socket is
    // open, nothing waits to go before it and the descriptor takes it all
    // without waiting; false when nothing was written (the caller then
    // hands it to this object's thread). Saves the caller's wait for that
    // thread to wake up, once per request.
    bool sendWholeNow(const char *payload, int size);
    bool isConnected() const;

    // Asked once the frames that raised readyRead were handed over: true
    // while a written request still waits for its answer. The answer is then
    // awaited on the socket itself, for a few milliseconds at most, and
    // handed over without another pass of the event loop (a completion
    // handler that asks for the next read gets its answer this way).
    void setAnswerAwaited(std::function<bool()> awaited) { m_answerAwaited = std::move(awaited); }

    // Where the frames go instead of receivedInfos once set (null: back to
    // the signal), called with the payload and, for a large one, the array
    // that holds it (null for a small one, which comes from a copy on the
    // stack: no allocation per frame). The payload is valid during the call.
    using FrameSink = void (*)(void *context, const char *payload, int size, const QByteArray *whole);
    void setFrameSink(FrameSink sink, void *context)
    {
        m_sink = sink;
        m_sinkContext = context;
    }

public slots:
    // Takes what arrived and hands over the whole frames.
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
    void attachSocket(int descriptor);
    void closeDescriptor();
    // The thread's event loop is about to wait: a frame buffered during a
    // handover goes the ticked way, and the answer to a request just
    // written is awaited on the socket instead.
    void beforeBlocking();
    LinkFrameReader::Status pullArrived();
    // Pulls what arrived; false when that ended the connection.
    bool pullOrEnd(LinkFrameReader::Status *status);
    void writeQueued();
    void peerGone();
    // Hands over the whole frames buffered; false when this object went.
    bool handOverBuffered();
    // A frame taken off the reader, on its way to the sink or the signal.
    struct TakenFrame
    {
        static constexpr int SmallBytes = 2048;
        char small[SmallBytes];
        QByteArray whole; // a large frame, or every frame without a sink
        const char *data = nullptr;
        int size = 0;
    };
    bool takeFrame(TakenFrame *frame);
    void handOver(const TakenFrame &frame);
    void awaitAnswers();

    // Tells code that calls out of this object (to a receiver that may
    // delete it) whether it still exists afterwards, without the shared
    // counter a QPointer takes. Guards nest on the stack of the object's
    // thread; the destructor clears them all.
    class AliveGuard
    {
    public:
        explicit AliveGuard(MsgSocketClient *client) : m_client(client), m_next(client->m_guards)
        {
            client->m_guards = this;
        }
        ~AliveGuard()
        {
            if (m_client)
                m_client->m_guards = m_next;
        }
        AliveGuard(const AliveGuard &) = delete;
        AliveGuard &operator=(const AliveGuard &) = delete;
        explicit operator bool() const { return m_client != nullptr; }

    private:
        friend class MsgSocketClient;
        MsgSocketClient *m_client;
        AliveGuard *m_next;
    };
    AliveGuard *m_guards = nullptr;

    // Taken by every write and by the descriptor's opening and closing, so
    // that sendWholeNow from another thread never writes to a closed or
    // reused descriptor, nor between the parts of another frame.
    QMutex m_wireLock;
    int m_fd = -1;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QByteArray m_unsent;      // what the descriptor did not take yet, in order
    bool m_peerClosed = false; // end of stream or an error seen, not reported yet
    MsgThread *m_receiveTicker = nullptr;
    LinkFrameReader m_reader;
    bool m_writing = false;
    int m_handingOver = 0; // receivers running a frame handed over from readyRead
    bool m_tickAsked = false; // a tick queued by beforeBlocking not yet run
    bool m_awaiting = false;  // awaitAnswers runs
    bool m_wroteSinceWait = false; // a frame went out after the last wait for answers
    std::function<bool()> m_answerAwaited;
    FrameSink m_sink = nullptr;
    void *m_sinkContext = nullptr;
};
