/*
 * Shows the messages that GUserDataLogUtils sends out, operations and their results, in a single
 * label. The last operation text is remembered and put in front of the next results, and a timer
 * blanks the label again. Timer and label are made in the constructor before the signals are
 * connected, because the slots use both without testing them.
 */
#include "mainstatusbar.h"

#include "elidingcontrols.h"
#include "toveldefs.h"
#include "usertrace.h"
#include "uifont.h"

#include <QColor>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace Tovel {

namespace {
int s_stopIntervalMs = 20000;

// QColor::name gives the #rrggbb form, so the failure colour (240, 70, 70) becomes
// "color:#f04646".
QString labelStyle(const QColor &colour)
{
    return QStringLiteral("color:%1;font-family: " UI_FONT_CSS_FAMILIES ";").arg(colour.name());
}
} // namespace

int MainStatusBar::stopIntervalMs()
{
    return s_stopIntervalMs;
}

void MainStatusBar::setStopIntervalMsForTesting(int ms)
{
    s_stopIntervalMs = ms;
}

MainStatusBar::MainStatusBar(QSize size, QWidget *parent) : QFrame(parent), m_size(size)
{
    setFrameShape(QFrame::NoFrame);
    setObjectName(QStringLiteral("MainBrowseWidget"));
    setStyleSheet(QStringLiteral("#MainBrowseWidget{background-color:rgb(48,50,56);border:none;font-family: " UI_FONT_CSS_FAMILIES ";}"));

    // Made without a parent, so the destructor has to stop it and hand it to deleteLater.
    m_pStopTimer = new QTimer;
    connect(m_pStopTimer, &QTimer::timeout, this, &MainStatusBar::slot_statusBarMsgStop);

    m_pLabelMsg = new LabelEx(this);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_pLabelMsg);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);

    GUserDataLogUtils *trace = GUserDataLogUtils::getInstance();
    connect(trace, &GUserDataLogUtils::sigUserDataLogOut, this, &MainStatusBar::setStatusBarMsgOperation);
    connectResult();

    setStatusBarMsgResult(tr("设备未就绪"), false);
}

MainStatusBar::~MainStatusBar()
{
    m_pStopTimer->stop();
    m_pStopTimer->deleteLater();
}

void MainStatusBar::connectResult()
{
    connect(GUserDataLogUtils::getInstance(), &GUserDataLogUtils::sigUserDataResultLogOut, this,
            &MainStatusBar::setStatusBarMsgResult, Qt::UniqueConnection);
}

// While no device is online the text stays light grey and gets no prefix, even for a failure.
void MainStatusBar::setStatusBarMsgResult(const QString &msg, bool bIsFailed)
{
    disconnect(GUserDataLogUtils::getInstance(), &GUserDataLogUtils::sigUserDataResultLogOut, this,
               &MainStatusBar::setStatusBarMsgResult);
    QColor colour(230, 230, 230);
    QString text = msg;
    if (DEVICE_ISONLINE) {
        if (bIsFailed)
            colour = QColor(240, 70, 70);
        if (!m_strLastOperation.isEmpty())
            text = m_strLastOperation + QStringLiteral("：") + msg;
    }
    m_pLabelMsg->setStyleSheet(labelStyle(colour));
    m_pLabelMsg->setText(text);
    connectResult();
    // A running timer is not restarted: with 20000 ms, a message that arrives 19 s after the first
    // is blanked 1 s later.
    if (!m_pStopTimer->isActive())
        m_pStopTimer->start(s_stopIntervalMs);
}

void MainStatusBar::setStatusBarMsgOperation(const QString &msg)
{
    // An operation text does not start the timer itself; a timer already running still blanks it.
    if (!DEVICE_ISONLINE)
        return;
    m_pLabelMsg->setStyleSheet(labelStyle(QColor(Qt::white)));
    m_pLabelMsg->setText(msg);
    m_strLastOperation = msg;
}

void MainStatusBar::slot_statusBarMsgStop()
{
    m_pStopTimer->stop();
    m_pLabelMsg->setText(QString());
}

void MainStatusBar::updateLanguage()
{
    m_pLabelMsg->setText(QString());
}

} // namespace Tovel
