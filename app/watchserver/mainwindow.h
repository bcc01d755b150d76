#pragma once

#include "monitorenums.h"

#include <QFrame>

class MonitorDaraAccessor;
class ServerStub;

// The monitoring server's hidden window: it makes the link server, the
// command queue with its collectors and the device list, loads the device
// descriptions and starts the device server through the device roster.
class MainWindow : public QFrame
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    static QString devicesFolder();
    void loadDevicesFromXML();

    ServerStub *serverStub() const { return m_stub; }
    MonitorDaraAccessor *accessor() const { return m_accessor; }

public slots:
    void slot_reconnectDev(enum_socket_cmd_Type type);

private:
    ServerStub *m_stub = nullptr;
    MonitorDaraAccessor *m_accessor = nullptr;
};
