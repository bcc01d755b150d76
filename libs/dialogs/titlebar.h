#pragma once

#include "dialogs_export.h"

#include <QMap>
#include <QPoint>
#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QToolButton;

namespace KV {
namespace Widgets {

// The title bar of a frameless window: its title and a row of title buttons.
// Ids: 0 a free button (hidden by most dialogs), 1 minimise, 2 maximise,
// 3 restore, 4 close. Dragging the bar moves the window it belongs to.
class DIALOGS_EXPORT TitleBar : public QWidget
{
    Q_OBJECT
public:
    enum ButtonId { CustomButton = 0, MinimizeButton = 1, MaximizeButton = 2, RestoreButton = 3,
                    CloseButton = 4 };

    explicit TitleBar(QWidget *parent = nullptr);

    QAbstractButton *titleButton(const int &id) const;
    void setTitleButtonIcon(const int &id, const QIcon &icon);
    void setTitleButtonVisible(const int &id, bool visible);

    void setTitle(const QString &title);
    QString title() const;
    QLabel *titleLabel() const { return m_title; }

    // Shows restore instead of maximise while the window is maximised.
    void setMaximized(bool maximized);
    bool isMaximized() const { return m_maximized; }
    // Whether a double click or the maximise button may change the size.
    void setResizable(bool resizable);

signals:
    void titleButtonClicked(int id);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QToolButton *makeButton(int id, const QString &objectName);
    void updateSizeButtons();

    QHBoxLayout *m_layout = nullptr;
    QLabel *m_title = nullptr;
    QMap<int, QToolButton *> m_buttons;
    QMap<int, bool> m_wantVisible;
    bool m_maximized = false;
    bool m_resizable = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
};

} // namespace Widgets
} // namespace KV

namespace OrvantaSpace {
using TitleBar = KV::Widgets::TitleBar;
}
