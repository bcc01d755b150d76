#pragma once

#include "hostlink_export.h"
#include "linkcodec.h"

#include <QByteArray>
#include <QObject>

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

    QLocalSocket *m_socket = nullptr;
    MsgThread *m_receiveTicker = nullptr;
    LinkFrameReader m_reader;
    bool m_writing = false;
    int m_handingOver = 0; // receivers running a frame handed over from readyRead
    bool m_tickAsked = false; // a tick queued by pullDuringHandover not yet run
};
