#include "formmain.h"

#include "orvserverstub.h"
#include "ui_formmain.h"

#include <QCoreApplication>

FormMain::FormMain(QWidget *parent) : QMainWindow(parent), m_form(new Ui_FormMain)
{
    m_form->setupUi(this);
    setGeometry(110000, 0, 1, 1);
    setWindowOpacity(0.0);
    setWindowFlags(Qt::Tool | Qt::X11BypassWindowManagerHint);

    m_processor = new ControllerProcessor;
    connect(m_processor, &ControllerProcessor::BeginConnectAllEquipment, this,
            &FormMain::CallBeginConnectAllEquipment);
    connect(m_processor, &ControllerProcessor::BeginConnectEquipment, this, &FormMain::CallBeginConnectEquipment);
    connect(m_processor, &ControllerProcessor::CompleteConnectAllEquipment, this,
            &FormMain::CallCompleteConnectAllEquipment);
    connect(m_processor, &ControllerProcessor::CompleteConnectEquipment, this,
            &FormMain::CallCompleteConnectEquipment);
    connect(m_processor, &ControllerProcessor::EquipmentChangeEvent, this, &FormMain::CallEquipmentChangeEvent);
    m_processor->run();

    m_stub = new OrvServerStub(m_processor);
    m_stub->Initalize();
    m_stub->runThread();
}

FormMain::~FormMain()
{
    // The ports stop here and complete what they still held (a write waiting
    // for its card) with posts to the stub: delivered now, or they go with
    // the stub and the request, its frame and its records are never freed.
    m_processor->Dispose();
    QCoreApplication::sendPostedEvents(m_stub, QEvent::MetaCall);
    m_stub->Terminate();
    // The stub first: its ticker and local server go before the table.
    delete m_stub;
    delete m_processor;
    // The event loop has ended: what the last completions handed to it for
    // deletion (their frames, the stub's shared handlers) goes now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_form;
}

QString FormMain::connectLine(const KivoServer::ConnectEquipmentEventArgs &args)
{
    return QStringLiteral("name:") + args.portName() + QStringLiteral("   ID:") + QString::number(args.moduleID())
           + tr("   个数:") + QString::number(args.equipTypeCount()) + QStringLiteral("   SN:")
           + args.firstSenderSN() + QLatin1Char('\n');
}

void FormMain::CallBeginConnectAllEquipment(void *, KivoServer::SeverEventArgs)
{
    m_stub->SendBeginConnectAllEquipment(0);
}

void FormMain::CallBeginConnectEquipment(void *, KivoServer::BeginConnectEquipmentEventArgs args)
{
    m_stub->SendBeginConnectEquipment(args.portName(), 0);
}

void FormMain::CallCompleteConnectAllEquipment(void *, KivoServer::SeverEventArgs)
{
    m_stub->SendCompleteConnectAllEquipment(0);
}

void FormMain::CallCompleteConnectEquipment(void *, KivoServer::ConnectEquipmentEventArgs args)
{
    m_form->label_Msg->setText(connectLine(args) + m_form->label_Msg->text());
    m_form->label_Timers->setText(QString::number(m_reconnectCount));
    m_stub->SendCompleteConnectEquipment(args.portName(), 0);
}

void FormMain::CallEquipmentChangeEvent(void *, KivoServer::SeverEventArgs)
{
    m_stub->SendEquipmentChange(0);
}

void FormMain::on_pushButton_clicked()
{
    ++m_reconnectCount;
    m_processor->ConnectEquipment(true);
    m_form->label_Msg->clear();
}

void FormMain::on_pushButton_Manlue_clicked() {}

void FormMain::paintEvent(QPaintEvent *) {}
