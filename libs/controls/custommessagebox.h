#pragma once

#include "controls_export.h"

#include <QDialog>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QSet>

#include <functional>

class QFormLayout;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;
class PushButtonEx;

// The font texts the styled widgets put into their style sheets.
class CONTROLS_EXPORT DefineCommonData
{
public:
    static QString getNormalFont();
    static QString getBigFont();
    static QString getBiggerFont();
};

// The fixed widget tree of the message box; object names are what style
// sheets and connections select on.
class CONTROLS_EXPORT Ui_CustomMessageBox
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QGridLayout *gridLayout = nullptr;
    QWidget *widgetTitleBar = nullptr;
    QGridLayout *gridLayout_7 = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLabel *labelTitle = nullptr;
    QToolButton *toolButton = nullptr;
    QLabel *label_upLine = nullptr;
    QFrame *frame = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    QWidget *widgetCentral = nullptr;
    QGridLayout *gridLayout_8 = nullptr;
    QFormLayout *formLayout = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QLabel *labelIcon = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QLabel *labelTips = nullptr;
    QLabel *label_down = nullptr;
    QWidget *widgetBottom = nullptr;
    QGridLayout *gridLayout_4 = nullptr;
    QFrame *frame_apply = nullptr;
    QFrame *frame_ok = nullptr;
    QFrame *frame_cancel = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

// Frameless, translucent message box with a painted shadow, up to three
// buttons (Apply, OK, Cancel) and an optional close button. Result codes:
// 1 OK or Return/Enter, 0 Cancel or Escape, 2 Apply, 255 close button.
class CONTROLS_EXPORT CustomMessageBox : public QDialog
{
    Q_OBJECT
public:
    explicit CustomMessageBox(QWidget *parent = nullptr);
    ~CustomMessageBox() override;

    void setBoxInformation(const QString &title, const QString &text, const QPixmap &icon, bool applyFlag,
                           bool hideOk, bool hideCancel, bool hideApply, const QString &applyText,
                           const QString &okText, const QString &cancelText);
    void setCloseBtnIsVisible(bool visible);
    void setAppltBtnSize(int width, int height);
    void setOkBtnSize(int width, int height);
    void setCancleBtnSize(int width, int height);
    void moveWindow(QWidget *parent);

    // The code a Return or Enter key ends the box with (1 unless changed).
    int returnKeyCode() const { return m_returnKeyCode; }
    void setReturnKeyCode(int code) { m_returnKeyCode = code; }

    // The growth rule of setBoxInformation: the size a box of `current` size
    // takes for a text `excess` pixels wider than its room.
    static QSize grownSize(const QSize &current, int excess, int lineHeight);

    Ui_CustomMessageBox *form() const { return ui; }
    PushButtonEx *applyButton() const { return m_applyBtn; }
    PushButtonEx *okButton() const { return m_okBtn; }
    PushButtonEx *cancelButton() const { return m_cancelBtn; }

public slots:
    void on_handleOkClicked();
    void on_handleCancelClicked();
    void on_handleApplyClicked();
    void slot_closeBtnClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Ui_CustomMessageBox *ui;
    PushButtonEx *m_applyBtn = nullptr;
    PushButtonEx *m_okBtn = nullptr;
    PushButtonEx *m_cancelBtn = nullptr;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_applyFlag = false;
    int m_returnKeyCode = 1;
    QPointer<QWidget> m_parent;
};

// The message functions of the system: each builds a box, runs it modally
// and returns its result code.
class CONTROLS_EXPORT CustomMegBox
{
public:
    static int questionMessageBox(QWidget *parent, const QString &title, const QString &text, bool applyFlag,
                                  const QString &applyText, const QString &okText, const QString &cancelText);
    static int tipMessageBox(QWidget *parent, const QString &title, const QString &text, bool applyFlag,
                             const QString &applyText, const QString &okText, const QString &cancelText,
                             bool closeVisible, int applyWidth, int okWidth, int cancelWidth);
    static int questionMessageBox(QWidget *parent, const QString &title, const QString &text,
                                  const QString &okText, const QString &cancelText);
    static int informationMessageBox(QWidget *parent, const QString &title, const QString &text,
                                     const QString &okText);
    static int waringMessageBox(QWidget *parent, const QString &title, const QString &text,
                                const QString &okText);
    static int criticalMessageBox(QWidget *parent, const QString &title, const QString &text,
                                  const QString &okText);

    // Tests answer the boxes through this: when set, a box is not shown and
    // the hook's value (1, 0 or 255) is its result.
    using AnswerHook = std::function<int(const QString &title, const QString &text)>;
    static void setAnswerHook(AnswerHook hook);
};
