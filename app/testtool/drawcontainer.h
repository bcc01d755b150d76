#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

class CommonHelper;
class DrawerBase;
class QAction;
class QTimer;

// The frameless, always-on-top test window. It paints the current drawer
// (or the one it painted last), two optional overlays, and can be moved and
// resized with the mouse.
class DrawContainer : public QWidget
{
    Q_OBJECT
public:
    explicit DrawContainer(QWidget *parent = nullptr);
    ~DrawContainer() override;

    void setDrawer(DrawerBase *drawer, bool active);
    void updateLanguage();

    // Replaces the dispatcher that receives key presses on this window.
    void setKeyDispatcher(CommonHelper *dispatcher);

    DrawerBase *currentDrawer() const { return m_currentDrawer; }
    DrawerBase *lastDrawer() const { return m_lastDrawer; }
    QString colorName() const { return m_colorName; }
    QString greyText() const { return m_greyText; }
    bool isHelpTextShown() const { return m_showHelpText; }
    bool isMousePosShown() const { return m_showMousePos; }
    int edgeFlags() const { return m_edgeFlags; }
    QSize screenMaxSize() const { return QSize(m_screenMaxWidth, m_screenMaxHeight); }
    QString helpText() const { return m_helpText; }
    QTimer *refreshTimer() const { return m_refreshTimer; }

    // The overlay texts as they would be painted now.
    QString mousePosText(const QPoint &cursorInWindow) const;
    // Edges within reach of a global cursor position (sum of 1 top,
    // 2 bottom, 4 left, 8 right); also sets the cursor shape.
    int findWidgetEdge(const QPoint &globalCursor);

public slots:
    void slot_hideWindow();
    void slot_keyShiftFPressed();
    void slot_keyShiftHPressed();
    void slot_keyHomePressed();
    void slot_keyEndPressed();
    void slot_keySpacePressed();
    void slot_updateContainer();
    void slot_changeSelectedDrawColor(const QColor &color);
    void slot_changeSelectedDrawGrey(QString grey);
    void slot_setScreenMaxSize(int width, int height);

signals:
    void signal_containerWidgetHide();
    void signal_containerWidgetShow();
    void signal_drawWidgetSizeChange(int width, int height);
    void signal_drawWidgetPositionChange(int x, int y);

protected:
    // A close by the window manager hides the window as its own menu does.
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void drawMousePos(QPainter &painter);
    void drawHelperInfo(QPainter &painter);
    void showWindowInfo();
    static QString helpSource();

    QString m_colorName;
    QString m_greyText;
    CommonHelper *m_keyDispatcher = nullptr;
    CommonHelper *m_ownDispatcher = nullptr;
    DrawerBase *m_currentDrawer = nullptr;
    DrawerBase *m_lastDrawer = nullptr;
    QPoint m_dragPosition;
    QString m_helpText;
    QTimer *m_refreshTimer = nullptr;
    // The place before full screen, given back after it.
    QRect m_normalGeometry;
    bool m_showMousePos = false;
    bool m_showHelpText = false;
    int m_edgeMargin = 4;
    int m_edgeFlags = 0;
    QAction *m_hideAction = nullptr;
    int m_screenMaxWidth = 0;
    int m_screenMaxHeight = 0;
    int m_colorKind = 0;
};
