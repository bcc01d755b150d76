/*
 * Declares the two widgets behind a window that supplies its own border and title bar. WindowTitle
 * reports what happens on the bar through signals, and WindowFrame offers slots for closing,
 * minimising and maximising. The drag state sits together in WindowFrame: eight band rectangles,
 * the index of the current band, and the current, largest and smallest sizes. The inline setters
 * only store these values, so a new size has no effect until other code reads it.
 */
#pragma once

#include <QCursor>
#include <QFrame>
#include <QMainWindow>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QVector>

// Forward declarations are enough because the header handles these classes only through pointers
// and dereferences none of them. Code that calls into a returned layout, button or dialog has to
// include the real Qt header.
class QDialog;
class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QVBoxLayout;

namespace Tovel {

// The title bar of a frameless frame: logo, minimise, maximise and close.
class WindowTitle : public QFrame
{
    Q_OBJECT
public:
    explicit WindowTitle(QWidget *parent = nullptr);
    WindowTitle(QSize size, QWidget *parent);
    ~WindowTitle() override;

    void rebuildUI(QSize size);
    void setBtnMax(bool bIsMax);
    void SetLogoImageSize(const QSize &size);
    void SetLogoTextSize(const QSize &size);
    void SetLogoImagePath(const QString &path);
    void SetLogoTextStyleSheet(const QString &style);
    void SetLogoTextValue(const QString &text);
    void SetBtnGroupVisable(bool visible);
    void SetLogoGroupVisable(bool visible);
    void SetMinBtnToolTip(const QString &tip);
    void SetMaxBtnToolTip(const QString &tip);
    void SetCloseBtnToolTip(const QString &tip);

    // The three getters return the member as it is, so the result is null until a button has been
    // created.
    QPushButton *closeButton() const { return m_pCloseBtn; }
    QPushButton *minButton() const { return m_pMinBtn; }
    QPushButton *maxButton() const { return m_pMaxBtn; }

signals:
    void signal_minimizeMainForm();
    void signal_maxMainForm();
    void signal_closeMainForm();
    void signal_mouseDoubleClickIntitle();
    void signal_test();
    // The event belongs to Qt and lives only while it is being delivered. A receiver must use it
    // during a direct call and must not keep the pointer or take it through a queued connection.
    void signal_mouseMoveIntitle(QMouseEvent *event);
    void signal_mousePressIntitle(QPoint point);
    void signal_mouseReleaseIntitle(QPoint point);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // A QSize of -1 by -1 is invalid in Qt's sense, so isValid() can tell "not set yet" from a
    // real size.
    QSize m_size{-1, -1};
    QLabel *m_pLogoImage = nullptr;
    QLabel *m_pLogoText = nullptr;
    QPushButton *m_pCloseBtn = nullptr;
    QPushButton *m_pMinBtn = nullptr;
    QPushButton *m_pMaxBtn = nullptr;
    QHBoxLayout *m_pMainLayout = nullptr;
    QHBoxLayout *m_pLogoLayout = nullptr;
    QHBoxLayout *m_pBtnLayout = nullptr;
};

enum RubberBandShape { RubberBandOutline = 0, RubberBandTranslucent = 1 };

// A frameless frame with eight drag bands around its edge, a rubber band that
// previews a move, and the geometry rule that turns a drag on a band into a
// rectangle within the minimum and maximum sizes.
class WindowFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit WindowFrame(QWidget *parent = nullptr);
    // The order is current, maximum, minimum. All three share one type, so the compiler does not
    // notice swapped arguments.
    WindowFrame(const QSizeF &curSize, const QSizeF &maxSize, const QSizeF &minSize, QWidget *parent = nullptr,
                Qt::WindowFlags flags = Qt::WindowFlags());
    ~WindowFrame() override;

    void SetFrameCurSize(const QSizeF &size) { m_curSize = size; }
    void SetFrameMaxSize(const QSizeF &size) { m_maxSize = size; }
    void SetFrameMinSize(const QSizeF &size) { m_minSize = size; }
    QSizeF frameCurSize() const { return m_curSize; }
    QSizeF frameMaxSize() const { return m_maxSize; }
    QSizeF frameMinSize() const { return m_minSize; }

    void CreateDragRectList();
    void CreateDragRectListEx();
    // value() returns a null rectangle for an index outside the list, so passing the initial drag
    // direction 8 is harmless, where at() would assert.
    QRectF dragRect(int index) const { return m_dragRects.value(index); }
    Qt::CursorShape dragCursor(int index) const;
    // The cursor is a non-const reference, so the call can hand a shape back through it as well as
    // the bool result.
    bool IsInDragRect(const QPointF &point, QCursor &cursor);
    QRectF GetNewWindowRect(const QPointF &topLeft, const QPointF &mouse) const;
    QPointF GetItemInParentScenePos(const QPointF &pos) const;
    int GetCurDragDirect() const { return m_iDragDirect; }
    void ReSetCurDragDirect();

    void SetRubberBandShape(RubberBandShape shape);
    void SetRubberBandLineStyle(const QString &style);
    void SetTitleBarVisable(bool visible);
    WindowTitle *GetTitleWidget() const { return m_pTitle; }
    QVBoxLayout *GetBaseFrameLayout() const { return m_pBaseLayout; }
    QLayout *GetBaseFrameHHHLayout() const { return m_pHLayout; }
    void SetWidget(QWidget *) {}
    void rebuildUI();
    bool isNormalState() const { return m_bNormal; }
    QSizeF restoreSize() const { return m_restoreSize; }
    QDialog *rubberBand() const { return m_pRubberBand; }

signals:
    void WindowPositionChange(QSizeF size);

public slots:
    void slot_close();
    void slot_showMinimized();
    void slot_showMaximized();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *) override {}
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *) override {}

private:
    void showRubberBand(const QRect &rect);

    QSizeF m_curSize{-1, -1};
    QSizeF m_maxSize{-1, -1};
    QSizeF m_minSize{-1, -1};
    // The bands are numbered 0 to 7; the starting value 8 lies one past the last and so names no
    // band.
    int m_iDragDirect = 8;
    // Holds eight null rectangles from the start. Indices 0 to 7 are therefore valid before any
    // band is computed, and a null rectangle contains no point.
    QVector<QRectF> m_dragRects = QVector<QRectF>(8);
    int m_iBandWidth = 16;
    QDialog *m_pRubberBand = nullptr;
    QRect m_rubberRect;
    bool m_bPressed = false;
    bool m_bPressedInTitle = false;
    QPointF m_pressOffset;
    WindowTitle *m_pTitle = nullptr;
    QSize m_titleSize{-1, -1};
    bool m_bNormal = false;
    // Unlike the -1 sizes above, 0 by 0 counts as valid for QSizeF, though empty; test it with
    // isEmpty() and not with isValid().
    QSizeF m_restoreSize{0, 0};
    QVBoxLayout *m_pBaseLayout = nullptr;
    QLayout *m_pHLayout = nullptr;
};

} // namespace Tovel
