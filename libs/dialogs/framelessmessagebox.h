#pragma once

#include "baredialog.h"

#include <QMap>
#include <QMessageBox>

class QLabel;

namespace KV {
namespace Widgets {

// A message box in the frameless style: icon, text and the standard buttons
// asked for. The result of exec() (and finished()) is the clicked button's
// QMessageBox::StandardButton value; closing it counts as Cancel or, without
// one, as the last button.
class DIALOGS_EXPORT FramelessMessageBox : public BareDialog
{
    Q_OBJECT
public:
    FramelessMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                        QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    QPushButton *button(QMessageBox::StandardButton which) const;
    QMessageBox::StandardButton clickedButton() const { return m_clicked; }
    QString text() const;
    void setText(const QString &text);

public slots:
    void reject() override;

private:
    QMessageBox::StandardButton escapeButton() const;

    QLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
    QMap<QMessageBox::StandardButton, QPushButton *> m_buttons;
    QMessageBox::StandardButton m_clicked = QMessageBox::NoButton;
};

} // namespace Widgets
} // namespace KV
