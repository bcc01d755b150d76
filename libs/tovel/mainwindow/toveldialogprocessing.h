#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QMovie;
class QToolButton;

namespace Tovel {

// The plug-in's modal "please wait" dialog: a wait animation above one line
// of text, with an optional close button that cancels.
class Dialog_Processing : public QDialog
{
    Q_OBJECT
public:
    explicit Dialog_Processing(QWidget *parent = nullptr);

    void setTextLabelValue(const QString &text, bool showPanel);
    void setShowOrHideCancelButtonFormSize(bool show);
    void setCloseButtonVisible(bool visible);

    QString text() const;
    QToolButton *closeButton() const { return m_pCloseBtn; }
    QFrame *cancelPanel() const { return m_pCancelPanel; }
    QMovie *movie() const { return m_pMovie; }

signals:
    void cancelClicked();

public slots:
    void on_pushButton_Cancel_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_pWaitLabel = nullptr;
    QLabel *m_pTextLabel = nullptr;
    QMovie *m_pMovie = nullptr;
    QFrame *m_pCancelPanel = nullptr;
    bool m_bPanelShown = false;
    QToolButton *m_pCloseBtn = nullptr;
};

} // namespace Tovel
