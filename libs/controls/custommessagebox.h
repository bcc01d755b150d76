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
    // The text as given, whatever breaks were put in to wrap it.
    QString text() const { return m_text; }
    // Room kept free on either side of a box as wide as the screen allows.
    static constexpr int ScreenMargin = 40;
    // The box's height as designed, with one line of text.
    static constexpr int DesignHeight = 203;

    // The code a Return or Enter key ends the box with (1 unless changed).
    // Its button carries the highlighted frame and the first focus; a button
    // the user moves the focus to takes the frame and Return with it.
    int returnKeyCode() const { return m_returnKeyCode; }
    void setReturnKeyCode(int code);
    // The button of a result code (2 Apply, 1 OK, 0 Cancel), or null.
    PushButtonEx *buttonOf(int code) const;
    // The button that has the highlighted frame.
    PushButtonEx *answerButton() const { return m_answerBtn; }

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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Never wider than the screen's free area less its margins: a text that
    // would not fit wraps.
    void fitIntoScreen();
    int codeOf(const QWidget *button) const;
    void markAnswerButton(PushButtonEx *answer);

    Ui_CustomMessageBox *ui;
    PushButtonEx *m_applyBtn = nullptr;
    PushButtonEx *m_okBtn = nullptr;
    PushButtonEx *m_cancelBtn = nullptr;
    PushButtonEx *m_answerBtn = nullptr;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_applyFlag = false;
    int m_returnKeyCode = 1;
    QPointer<QWidget> m_parent;
    QString m_text;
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
    // A question whose yes (okText, 1) erases what a card or a file holds
    // for good: Return, the focus and the frame are on the refusing button
    // (0), so that a key pressed out of habit erases nothing.
    static int eraseQuestionMessageBox(QWidget *parent, const QString &title, const QString &text,
                                       const QString &okText, const QString &cancelText);
    // The same with a third, first button (2) that erases nothing either.
    static int eraseQuestionMessageBox(QWidget *parent, const QString &title, const QString &text,
                                       const QString &applyText, const QString &okText,
                                       const QString &cancelText);
    // The question before work may be thrown away: 2 saves (the first
    // button), 1 discards (the second), 0 (the third, or Escape) keeps all as
    // it is. Return, the focus and the frame are on the saving button, by its
    // place, whatever the language of the texts.
    static int saveQuestionMessageBox(QWidget *parent, const QString &title, const QString &text,
                                      const QString &saveText, const QString &discardText,
                                      const QString &cancelText);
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

    // The same with what the box would show beside its texts; it wins over
    // the answer hook when both are set.
    enum class BoxKind { Question, Information, Warning, Critical };
    struct ShownBox
    {
        QString title;
        QString text;
        BoxKind kind = BoxKind::Information;
        int returnCode = 1; // what Return would give
    };
    using ShownBoxHook = std::function<int(const ShownBox &box)>;
    static void setShownBoxHook(ShownBoxHook hook);
};
