/*
 * Builds a frameless progress dialog whose size is computed by hand from its text and from whether
 * Cancel is shown. The text setters fill the label, in two cases fit the width, and then pass the
 * Cancel choice to the one method that sets the height for it. m_baseHeight and m_cancelShown tie
 * that method to setVisible, which drops the button row on hiding so that the next showing starts
 * without it. A click on Cancel asks first, and a confirmed one is only emitted as a signal.
 */
#include "dialogprocessing.h"

#include "controlsutil.h"
#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "uifont.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMetaObject>
#include <QMovie>
#include <QVBoxLayout>

void Ui_Dialog_Processing::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("Dialog_Processing"));
    dialog->resize(131, 70);
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    dialog->setStyleSheet(QString());
    frame_buttonContain = new QFrame(dialog);
    frame_buttonContain->setObjectName(QStringLiteral("frame_buttonContain"));
    frame_buttonContain->setGeometry(QRect(50, 30, 70, 30));
    frame_buttonContain->setFrameShape(QFrame::StyledPanel);
    frame_buttonContain->setFrameShadow(QFrame::Raised);
    // The frame is the dialog's only child at this point; the button is made later and connected
    // explicitly in the constructor.
    QMetaObject::connectSlotsByName(dialog);
}

Dialog_Processing::Dialog_Processing(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_Dialog_Processing)
{
    ui->setupUi(this);
    resize(260, 100);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Controls::placeFramelessWindow(this);
    setWindowModality(Qt::WindowModal);
    setContentsMargins(0, 0, 0, 0);
    setStyleSheet(QStringLiteral(
        "background-color: rgb(56,58,63);font-family: " UI_FONT_CSS_FAMILIES ";color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));

    // The animation's frames are 60 x 60; the label keeps that size so that
    // the width rule of setTextLabelValue gives the same width for a text
    // however often it is shown.
    m_animationLabel = new QLabel(this);
    m_animationLabel->setFixedSize(60, 60);
    m_animationLabel->setAlignment(Qt::AlignCenter);
    m_movie = new QMovie(QStringLiteral(":/Resource/Image/process/wait.gif"), QByteArray(), this);
    m_animationLabel->setMovie(m_movie);
    // If the picture can't be read, the label stays blank at its fixed size.
    if (m_movie->isValid())
        m_movie->start();

    m_textLabel = new QLabel(this);
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 10, 0, 10);
    layout->addWidget(m_animationLabel, 0, Qt::AlignCenter);
    layout->addWidget(m_textLabel, 0, Qt::AlignCenter);
    layout->addStretch();

    m_cancelButton = new PushButtonEx(ui->frame_buttonContain);
    m_cancelButton->setObjectName(QStringLiteral("ActivedPushButton"));
    m_cancelButton->setProperty("class", QStringLiteral("Active"));
    m_cancelButton->setGeometry(0, 0, ui->frame_buttonContain->width(), ui->frame_buttonContain->height());
    connect(m_cancelButton, &QPushButton::clicked, this, &Dialog_Processing::on_pushButton_Cancel_clicked);
    ui->frame_buttonContain->hide();

    // Taken before a button row exists; the later heights are computed from it. With 100 they are
    // 140 with the button and 110 without.
    m_baseHeight = height();
    updateLanguage();
}

Dialog_Processing::~Dialog_Processing()
{
    // Frees only the plain struct: the frame it points to is a child of the dialog and goes with
    // it.
    delete ui;
}

void Dialog_Processing::fitWidth(const QString &text)
{
    // A text 100 px wide gives 100 + 210 - 60 = 250.
    const int textWidth = QFontMetrics(m_animationLabel->font()).horizontalAdvance(text);
    layout()->activate(); // take the new text's minimum width now, not on the next pass
    resize(textWidth + 210 - m_animationLabel->width(), height());
}

void Dialog_Processing::setTextLabelValue(const QString &text, bool showCancel)
{
    // The text first: while shown, the layout holds the dialog at least as
    // wide as the text it has.
    m_textLabel->setText(text);
    fitWidth(text);
    setShowOrHideCancelButtonFormSize(showCancel);
}

void Dialog_Processing::setProcessValue(int value, bool showCancel)
{
    m_value = value;
    m_textLabel->setText(QString::number(value) + QLatin1Char('%'));
    setShowOrHideCancelButtonFormSize(showCancel);
}

void Dialog_Processing::setProcessValue(const QString &text, bool showCancel)
{
    // m_value is left alone, so processValue() still returns the last number given.
    m_textLabel->setText(text);
    setShowOrHideCancelButtonFormSize(showCancel);
}

void Dialog_Processing::setProcessValue(int value, const QString &text, bool showCancel)
{
    m_value = value;
    const QString shown = text + QStringLiteral(" (") + QString::number(value) + QStringLiteral("%)");
    m_textLabel->setText(shown);
    fitWidth(shown);
    setShowOrHideCancelButtonFormSize(showCancel);
}

void Dialog_Processing::setShowOrHideCancelButtonFormSize(bool show)
{
    if (show == m_cancelShown)
        return;
    QFrame *frame = ui->frame_buttonContain;
    if (show) {
        // The frame is outside the layout and has to be placed by hand. At width 260 and base
        // height 100 the dialog becomes 140 high and the 70 x 30 frame goes to (180, 100), 10 px
        // from the right and bottom edges. Its x depends on width(), which is why the setters call
        // fitWidth first.
        resize(width(), m_baseHeight + frame->height() + 10);
        frame->move(width() - 10 - frame->width(), m_baseHeight);
        frame->show();
    } else {
        resize(width(), m_baseHeight + 10);
        frame->hide();
    }
    m_cancelShown = show;
}

void Dialog_Processing::hide()
{
    setVisible(false);
}

// Hiding through a plain QWidget pointer ends here too, because QWidget::hide calls this virtual.
// m_cancelShown must be cleared with the frame: left true, the next request for the button would
// return early and show none.
void Dialog_Processing::setVisible(bool visible)
{
    if (!visible) {
        ui->frame_buttonContain->hide();
        if (m_cancelShown) {
            resize(width(), m_baseHeight + 10);
            m_cancelShown = false;
        }
    }
    QDialog::setVisible(visible);
}

// QDialog sends both Escape and a close request through here and ignores the close event if the
// dialog is still visible afterwards.
void Dialog_Processing::reject()
{
}

void Dialog_Processing::updateLanguage()
{
    m_cancelButton->setText(tr("取消"));
}

void Dialog_Processing::on_pushButton_Cancel_clicked()
{
    const int answer = CustomMegBox::questionMessageBox(this, tr("提示"), tr("是否取消当前操作?"), tr("是"), tr("否"));
    // 1 counts as yes. The dialog stays visible after the signal; the receiver has to hide it.
    if (answer == 1)
        emit cancelClicked();
}
