#pragma once

#include "baredialog.h"

#include <QFrame>
#include <QStringList>
#include <QUuid>

class LabelEx;
class QAction;
class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class RenameBatchItemDialog;

// One row of the batch list: check box (shown on the screen view), the name
// with in-place editing, fix and delete buttons on hover, and a context
// menu with Delete and Rename.
class BatchItemWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BatchItemWidget(QWidget *parent = nullptr);
    ~BatchItemWidget() override;

    void setBatchItemText(const QString &text);
    QString getBatchItemText() const { return m_batchItemText; }
    void setBatchItemPressed(bool pressed);
    bool getBatchItemIsPressed() const { return m_isPressed; }
    void setBatchItemChecked(bool checked);
    bool getBatchItemIsChecked() const { return m_isChecked; }
    void setBatchItemFixed(bool fixed);
    bool getBatchItemIsFixed() const { return m_isFixed; }
    void setFixBtnIsVisible(bool visible);
    // Disables the delete button and the menu's Delete together.
    void setDelBtnDisabeld(bool disabled);
    void setUuid(const QUuid &uuid) { m_uuid = uuid; }
    QUuid getUuid() const { return m_uuid; }
    void setBIsLoadFromFile(bool on) { m_bIsLoadFromFile = on; }
    bool bIsLoadFromFile() const { return m_bIsLoadFromFile; }
    void setBatchLineEditHasFocus(bool on) { m_lineEditHasFocus = on; }
    bool getBatchLineEditHasFocus() const { return m_lineEditHasFocus; }
    void setBatchItemNameList(const QStringList &names) { m_batchItemNameList = names; }

    QCheckBox *checkBox() const { return m_checkBox; }
    QLineEdit *lineEdit() const { return m_lineEdit; }
    QToolButton *fixButton() const { return m_fixBtn; }
    QToolButton *deleteButton() const { return m_delBtn; }
    QMenu *menu() const { return m_menu; }
    QAction *deleteAction() const { return m_delAction; }
    QAction *renameAction() const { return m_renameAction; }
    RenameBatchItemDialog *renameDialog() const { return m_renameDialog; }

    static constexpr int RowWidth = 243;
    static constexpr int RowHeight = 40;
    int lineEditWidthWithoutButtons() const;
    int lineEditWidthWithButtons() const;

signals:
    void signal_selectedCurrentItem(BatchItemWidget *item);
    void signal_fixBtnClicked(BatchItemWidget *item);
    void signal_delBtnClicked(BatchItemWidget *item);
    void signal_checkBoxClicked(BatchItemWidget *item);
    void signal_batchItemNameChanged(QString text, BatchItemWidget *item);
    void signal_batchItemsName(BatchItemWidget *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private slots:
    void slot_checkBoxClicked();
    void slot_fixBtnClicked();
    void slot_delBtnClicked();
    void slot_delActionTriggered();
    void slot_lineEditReturnPressed();
    void slot_renameActionTriggered();
    void slot_lineEditDoubleClickTimeOut();

private:
    void buildUI();
    void applyNames(const QString &row, const QString &edit);

    QUuid m_uuid;
    QString m_styleSheet;
    QString m_batchItemText;
    QCheckBox *m_checkBox = nullptr;
    QLineEdit *m_lineEdit = nullptr;
    QToolButton *m_fixBtn = nullptr;
    QToolButton *m_delBtn = nullptr;
    QHBoxLayout *m_itemLayout = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_delAction = nullptr;
    QAction *m_renameAction = nullptr;
    bool m_isPressed = false;
    bool m_isChecked = false;
    bool m_isFixed = false;
    RenameBatchItemDialog *m_renameDialog = nullptr;
    bool m_bIsLoadFromFile = false;
    bool m_isDoubleClicked = false;
    QStringList m_batchItemNameList;
    bool m_lineEditHasFocus = false;
    int m_checkBoxSize = 16;
    int m_btnSize = 30;
    int m_itemSpacing = 10;
    int m_itemMargin = 10;
};

// The frameless name dialogs of the batch list.
class BatchNameDialogBase : public OrvantaSpace::BareDialog
{
    Q_OBJECT
public:
    void setBatchItemNameList(const QStringList &names) { m_batchItemNameList = names; }
    QLineEdit *nameLineEdit() const { return m_nameLineEdit; }
    QPushButton *confirmButton() const { return m_confirmBtn; }
    QPushButton *cancelButton() const { return m_cancelBtn; }
    QWidget *closeButton() const { return m_closeBtn; }
    // The name a new batch is proposed under, in the program's language.
    static QString defaultBatchName(int number);

public slots:
    void slot_confirmBtnClicked();

protected:
    BatchNameDialogBase(QWidget *parent, const QString &title, const QString &objectName, const QString &label);
    virtual const QString *ownName() const { return nullptr; }

    LabelEx *m_nameLabel = nullptr;
    QLineEdit *m_nameLineEdit = nullptr;
    QWidget *m_closeBtn = nullptr;
    QPushButton *m_confirmBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QStringList m_batchItemNameList;
};

class AddBatchItemDialog : public BatchNameDialogBase
{
    Q_OBJECT
public:
    explicit AddBatchItemDialog(QWidget *parent = nullptr);

    void setLineEditText(const QString &text);
    QString getBatchItemNameText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

class RenameBatchItemDialog : public BatchNameDialogBase
{
    Q_OBJECT
public:
    explicit RenameBatchItemDialog(QWidget *parent = nullptr);

    void setCurrentName(const QString &name);
    QString getCurrentName() const;

protected:
    const QString *ownName() const override { return &m_currentName; }

private:
    QString m_currentName;
};
