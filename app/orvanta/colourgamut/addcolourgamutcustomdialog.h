#pragma once

#include "baredialog.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the name of a new custom gamut; refuses an empty name and one
// already in use (exact comparison).
class AddColourGamutCustomDialog : public OrvantaSpace::BareDialog
{
    Q_OBJECT
public:
    explicit AddColourGamutCustomDialog(QWidget *parent = nullptr);
    ~AddColourGamutCustomDialog() override;

    void setCustomColourGamutNameList(const QStringList &names) { m_nameList = names; }
    void setLineEditText(const QString &text);
    QString getCustomColourGamutNameText() const;
    void updateLanuage();

    QLineEdit *nameLineEdit() const { return m_nameLineEdit; }
    QPushButton *okButtonOfRow() const { return m_okButton; }
    QPushButton *cancelButtonOfRow() const { return m_cancelButton; }

public slots:
    void accept() override;

private:
    QWidget *m_closeButton = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLineEdit *m_nameLineEdit = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QStringList m_nameList;
};
