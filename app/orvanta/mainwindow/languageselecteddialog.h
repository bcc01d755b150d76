#pragma once

#include "mainwindow/framelessdrag.h"
#include "shell/mainwindowinterface.h"

#include <QDialog>
#include <QStringList>

class ComboBoxEx;
class PushButtonEx;
class QFrame;
class QLabel;
class QToolButton;

// The fixed widget tree of the language dialog.
class Ui_LanguageSelectedDialog
{
public:
    QLabel *label_language = nullptr;
    QFrame *frame_languageselected = nullptr;
    QFrame *frame_ok = nullptr;
    QFrame *frame_cancel = nullptr;
    QToolButton *toolButton = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

// The frameless dialog in which the user picks the program's language from
// the known display names.
class LanguageSelectedDialog : public QDialog, public LanguageDialogInterface
{
    Q_OBJECT
public:
    explicit LanguageSelectedDialog(QWidget *parent = nullptr);
    ~LanguageSelectedDialog() override;

    // What the start page uses.
    QWidget *widget() override { return this; }
    int exec() override { return QDialog::exec(); }
    // Offers the entries that are known display names, in list order.
    void setLanguageItems(const QStringList &items) override;
    QStringList getLanguageItems() const { return m_languageItems; }
    // Selects the last entry whose text equals lang; none changes nothing.
    void setCurrentLang(const QString &lang) override;
    void setStrLangType(const QString &lang) override;
    QString getStrLangType() const { return m_langType; }
    QString getCurrentLanguageText() const;
    QString getCurrentLanguageText() override { return static_cast<const LanguageSelectedDialog *>(this)->getCurrentLanguageText(); }

    void updateLanguage() override;

    Ui_LanguageSelectedDialog *form() const { return ui; }
    ComboBoxEx *languageComboBox() const { return m_comboBox; }
    PushButtonEx *okButton() const { return m_okButton; }
    PushButtonEx *cancelButton() const { return m_cancelButton; }
    QPoint dragOffset() const { return m_drag.offset(); }

public slots:
    void accept() override;
    void on_toolButton_clicked();
    void on_currentLangTextChanged(const QString &text);

signals:
    void signals_notifyCurrentLanguageIndex(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Ui_LanguageSelectedDialog *ui;
    ComboBoxEx *m_comboBox = nullptr;
    PushButtonEx *m_okButton = nullptr;
    PushButtonEx *m_cancelButton = nullptr;
    QString m_globalStyle;
    QStringList m_languageItems;
    QString m_langType;
    FramelessDrag m_drag;
};
