#pragma once

#include "controls_export.h"

#include <QDialog>

class QFrame;
class QLabel;
class QMovie;
class PushButtonEx;

// The form of the progress dialog: only the frame that holds its Cancel button.
class CONTROLS_EXPORT Ui_Dialog_Processing
{
public:
    QFrame *frame_buttonContain = nullptr;

    void setupUi(QDialog *dialog);
};

// The small window-modal progress dialog: a wait animation, one line of text
// and, when the operation can be stopped, a Cancel button that asks before
// it reports. It only displays: whoever shows it hides it again.
class CONTROLS_EXPORT Dialog_Processing : public QDialog
{
    Q_OBJECT
public:
    explicit Dialog_Processing(QWidget *parent = nullptr);
    ~Dialog_Processing() override;

    // Shows text, fitting the dialog's width to it.
    void setTextLabelValue(const QString &text, bool showCancel);
    // Shows "<value>%" without changing the width.
    void setProcessValue(int value, bool showCancel);
    // Shows text without changing the width.
    void setProcessValue(const QString &text, bool showCancel);
    // Shows "<text> (<value>%)", fitting the width like setTextLabelValue.
    void setProcessValue(int value, const QString &text, bool showCancel);
    void setShowOrHideCancelButtonFormSize(bool show);
    double processValue() const { return m_value; }
    // Hiding also takes the Cancel button away and shrinks the dialog back.
    virtual void hide();
    void setVisible(bool visible) override;
    // Escape and the window manager's close leave it up: the work it stands
    // for still runs, and only that work's own ending takes it down.
    void reject() override;
    void updateLanguage();
    void setButtonVisible() {}

    QLabel *textLabel() const { return m_textLabel; }
    QLabel *animationLabel() const { return m_animationLabel; }
    PushButtonEx *cancelButton() const { return m_cancelButton; }
    QFrame *cancelFrame() const { return ui->frame_buttonContain; }
    bool isCancelShown() const { return m_cancelShown; }

signals:
    void cancelClicked();

public:
    // The Cancel button's click; a plain function, so that the form's
    // by-name wiring finds no slot without a child to it.
    void on_pushButton_Cancel_clicked();

public slots:
    // The name the monitoring views know the same handling by.
    void slot_pushButton_Cancel_clicked() { on_pushButton_Cancel_clicked(); }

private:
    void fitWidth(const QString &text);

    Ui_Dialog_Processing *ui;
    QLabel *m_animationLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QMovie *m_movie = nullptr;
    PushButtonEx *m_cancelButton = nullptr;
    double m_value = 0;
    int m_baseHeight = 0;
    bool m_cancelShown = false;
};
