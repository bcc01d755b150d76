/*
 * Declares a slot-picking dialog base and its save and delete variants. The base owns the widgets
 * and the closing logic, and confirm calls the pure virtual emitChosen, which a variant answers by
 * emitting its own signal. Indexes in those signals count from 0 while the visible slot numbers
 * count from 1.
 */
#pragma once

#include "dialogdrag.h"

#include <QDialog>
#include <QSize>
#include <QString>

class LabelEx;
class PushButtonEx;
class QComboBox;
class QFrame;
class QLabel;
class QToolButton;

namespace Tovel {

// The frameless modal dialog that lists a model's template slots ("模板 k")
// and hands back the chosen slot's list index. The save and the delete
// dialog differ only in their texts and their signal.
class BrowseInfoTemplateSlotDialog : public QDialog
{
    Q_OBJECT
public:
    void setTempLateCount(int count);
    void updateLanguage();

    QComboBox *comboBox() const { return m_comboBox; }
    PushButtonEx *confirmButton() const { return m_confirmBtn; }
    PushButtonEx *cancelButton() const { return m_cancelBtn; }
    QToolButton *closeButton() const { return m_closeBtn; }
    QFrame *titleFrame() const { return m_titleFrame; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *promptLabel() const { return m_promptLabel; }

protected:
    BrowseInfoTemplateSlotDialog(QWidget *parent, const char *title, const char *prompt, const char *confirm);
    // Protected, so outside code cannot delete through a base pointer. A Qt parent still can,
    // since it deletes through QObject's virtual destructor.
    ~BrowseInfoTemplateSlotDialog() override;

    // Emits the dialog's own signal, then closes it as accepted.
    void confirm();
    // Called from confirm before the dialog closes. index is the combo box position, or -1 when
    // the list is empty.
    virtual void emitChosen(int index) = 0;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void buildUI();
    void buildTitleWidgetUI();
    void buildContenWidgetUI();
    void buildBtnWidgetUI();
    void setComboBoxScroll();
    static QString slotText(int number);

    // Borrowed, untranslated source strings. They are read on each updateLanguage, so they must
    // stay valid as long as the dialog.
    const char *m_title;
    const char *m_prompt;
    const char *m_confirm;
    QString m_globalStyle;
    QFrame *m_titleFrame = nullptr;
    QLabel *m_titleLabel = nullptr;
    QToolButton *m_closeBtn = nullptr;
    QFrame *m_contentFrame = nullptr;
    QLabel *m_promptLabel = nullptr;
    LabelEx *m_templateLabel = nullptr;
    QComboBox *m_comboBox = nullptr;
    QFrame *m_btnFrame = nullptr;
    PushButtonEx *m_confirmBtn = nullptr;
    PushButtonEx *m_cancelBtn = nullptr;
    QLabel *m_topLine = nullptr;
    QLabel *m_bottomLine = nullptr;
    DialogDrag m_drag{DialogDrag::Position};
    // Initialised in the class, so these sizes are ready when the constructor body calls buildUI.
    const QSize m_closeSize{30, 20};
    const QSize m_comboSize{180, 30};
    const QSize m_buttonSize{70, 30};
};

class BrowseInfoTemplateSaveDialog : public BrowseInfoTemplateSlotDialog
{
    Q_OBJECT
public:
    explicit BrowseInfoTemplateSaveDialog(QWidget *parent = nullptr);

signals:
    // The slot shown with number 3 arrives here as index 2.
    void signals_saveTemplate(int index);

public slots:
    void slot_confirmClicked() { confirm(); }

protected:
    void emitChosen(int index) override { emit signals_saveTemplate(index); }
};

class BrowseInfoTemplateDeleteDialog : public BrowseInfoTemplateSlotDialog
{
    Q_OBJECT
public:
    explicit BrowseInfoTemplateDeleteDialog(QWidget *parent = nullptr);

signals:
    void signals_deleteTemplate(int index);

public slots:
    // Takes the same path as a click on the confirm button, including the close.
    void slot_deleteTemplate() { confirm(); }

protected:
    void emitChosen(int index) override { emit signals_deleteTemplate(index); }
};

} // namespace Tovel
