#pragma once

#include "controllerprocessor.h"

#include <QMainWindow>

class OrvServerStub;
class Ui_FormMain;

// The device server's status form: never visible (one pixel far off screen,
// fully transparent). It owns the controller processor and the server stub
// and passes the processor's connect reports on to the stub's clients.
class FormMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit FormMain(QWidget *parent = nullptr);
    ~FormMain() override;

    ControllerProcessor *controllerProcessor() const { return m_processor; }
    OrvServerStub *serverStub() const { return m_stub; }
    Ui_FormMain *form() const { return m_form; }
    int reconnectCount() const { return m_reconnectCount; }

    // One line of the status text for a completed port.
    static QString connectLine(const KivoServer::ConnectEquipmentEventArgs &args);

public slots:
    void CallBeginConnectAllEquipment(void *sender, KivoServer::SeverEventArgs args);
    void CallBeginConnectEquipment(void *sender, KivoServer::BeginConnectEquipmentEventArgs args);
    void CallCompleteConnectAllEquipment(void *sender, KivoServer::SeverEventArgs args);
    void CallCompleteConnectEquipment(void *sender, KivoServer::ConnectEquipmentEventArgs args);
    void CallEquipmentChangeEvent(void *sender, KivoServer::SeverEventArgs args);

    void on_pushButton_clicked();
    void on_pushButton_Manlue_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Ui_FormMain *m_form;
    ControllerProcessor *m_processor = nullptr;
    OrvServerStub *m_stub = nullptr;
    int m_reconnectCount = 0;
};
