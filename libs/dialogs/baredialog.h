#pragma once

#include "dialogs_export.h"
#include "titlebar.h"

#include <QColor>
#include <QDialog>

class QBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace KV {
namespace Widgets {

// A dialog without the platform's frame: its own title bar on top, the
// content layout a subclass hands over with setLayout() in the middle, and a
// button row with an OK and a Cancel button at the bottom. OK calls the
// virtual accept(), Cancel and the title bar's close button reject().
class DIALOGS_EXPORT BareDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BareDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~BareDialog() override;

    // Background of dialogs made after it is set; dialogs set it first thing.
    static QColor m_defaultBackgroundColor;

    void setWindowTitle(const QString &title);
    // Installs the content layout; layout() returns it (not the frame's own).
    void setLayout(QLayout *layout);
    QLayout *layout() const;

    void setOKButtonVisible(bool visible);
    void setCancelButtonVisible(bool visible);
    void setDialogResizable(bool resizable);
    bool isDialogResizable() const { return m_resizable; }

    TitleBar *titleBar() const { return m_titleBar; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QBoxLayout *buttonLayout() const { return m_buttonLayout; }
    QColor backgroundColor() const { return m_backgroundColor; }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    TitleBar *m_titleBar = nullptr;
    QBoxLayout *m_buttonLayout = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;

private:
    Qt::Edges edgesAt(const QPoint &pos) const;

    QVBoxLayout *m_frameLayout = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_buttonRow = nullptr;
    QLayout *m_contentLayout = nullptr;
    QColor m_backgroundColor;
    bool m_resizable = false;
    Qt::Edges m_resizeEdges;
    QPoint m_pressGlobal;
    QRect m_pressGeometry;
    // The buttons' own texts as last put on them.
    QString m_okText;
    QString m_cancelText;
};

} // namespace Widgets
} // namespace KV

namespace OrvantaSpace {
using BareDialog = KV::Widgets::BareDialog;
}
