#pragma once

#include <QPushButton>
#include <QSize>
#include <QString>

// A preset button of the colour gamut panel and dialog: a push button whose
// face is an inner content button (normal, hover and pressed looks through
// style-sheet properties), with a small delete button over its top-right
// corner that shows while the pointer is over it.
class MultiFunctionButton : public QPushButton
{
    Q_OBJECT
public:
    explicit MultiFunctionButton(QWidget *parent = nullptr);
    ~MultiFunctionButton() override;

    void setBtnSize(int width, int height);
    // The size given by setBtnSize: the program's sheet gives every push
    // button a smaller minimum height when it polishes it.
    QSize sizeHint() const override { return m_btnSize; }
    QSize minimumSizeHint() const override { return m_btnSize; }
    // Stores the text and shows it elided to the face, measured in the
    // face's own style; the tool tip holds it whole when it does not fit.
    void setText(const QString &text);
    QString strText() const { return m_strText; }
    void setStrText(const QString &text) { m_strText = text; }
    // Clicks on the face reach the button itself (and its group); hovering
    // shows the hover look.
    void setContentBtnAttribute();
    void setDeleteBtnIsVisible(bool visible) { m_isDeleteBtnVisible = visible; }
    // The face's look only; the checked state is the group's.
    void setChecked(bool checked);
    void setControlsPos();

    QPushButton *contentButton() const { return m_contentButton; }
    QPushButton *deleteButton() const { return m_deleteButton; }

signals:
    void signal_deleteClicked();
    void signal_contentClicked();

public slots:
    void slot_deleteClicked();
    void slot_contentClicked();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setLook(const char *property);
    void restyleFace();
    void showText();

    QPushButton *m_contentButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QSize m_deleteButtonSize{16, 16};
    QSize m_btnSize{60, 40};
    bool m_isContentAttribute = false;
    bool m_isDeleteBtnVisible = true;
    QString m_strText;
    QString m_styleSheet;
};
