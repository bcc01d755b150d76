/*
 * Declares the alignment window and, apart from it, the struct of its widgets, which the dialog
 * allocates in its constructor and deletes in its destructor. A click passes from a button through
 * one of the public slots to signals_alignmentType(), and the aligning is left to whoever connects
 * to that signal. The closed flag and the drag state live in the dialog itself.
 */
#pragma once

#include "cabinetalignmenttype.h"
#include "mainwindow/framelessdrag.h"

#include <QDialog>
#include <QSize>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

// The widgets of the alignment dialog, named as in its form.
struct Ui_CabinetsAlignmentDialog
{
    QWidget *layoutWidget = nullptr;
    QLabel *lbTitle = nullptr;
    QToolButton *toolButton_close = nullptr;
    QLabel *label = nullptr;
    QFrame *frame = nullptr;
    QPushButton *pushButton_top = nullptr;
    QPushButton *pushButton_vercenter = nullptr;
    QPushButton *pushButton_bottom = nullptr;
    QPushButton *pushButton_left = nullptr;
    QPushButton *pushButton_horcenter = nullptr;
    QPushButton *pushButton_right = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

// A small frameless tool window with six buttons that align the selected
// cabinets of the current screen; it only reports the chosen alignment.
class CabinetsAlignmentDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CabinetsAlignmentDialog(QWidget *parent = nullptr);
    ~CabinetsAlignmentDialog() override;

    void setAligmentEnabled(bool enabled);
    // The close button's slot sets the flag to true; nothing in the dialog clears it, so the owner
    // has to do that here.
    void setIsClosed(bool closed) { m_closed = closed; }
    bool isClosed() const { return m_closed; }
    void updateLanguage();

    // The struct is const but the widgets it points to are not, so a caller can still change them.
    const Ui_CabinetsAlignmentDialog *form() const { return ui; }
    QPoint dragOffset() const { return m_drag.offset(); }

signals:
    void signals_alignmentType(CabinetAlignMentType type);

public slots:
    void on_pushButton_top_clicked();
    void on_pushButton_vercenter_clicked();
    void on_pushButton_bottom_clicked();
    void on_pushButton_left_clicked();
    void on_pushButton_horcenter_clicked();
    void on_pushButton_right_clicked();
    void on_toolButton_close_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Ui_CabinetsAlignmentDialog *ui = nullptr;
    FramelessDrag m_drag;
    bool m_closed = false;
    QSize m_size{304, 100};
};
