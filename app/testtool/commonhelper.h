#pragma once

#include <QColor>
#include <QLabel>
#include <QObject>

class QCheckBox;
class QKeyEvent;
class QMouseEvent;
class QPushButton;
class QRadioButton;

// The tool's key dispatcher: one key press becomes at most one of its
// signals. Also the small shared helpers: style sheet text, colour index and
// name, and text setters that fit a text into its widget.
class CommonHelper : public QObject
{
    Q_OBJECT
public:
    explicit CommonHelper(QObject *parent = nullptr);

    void dealKeyPressEvent(QKeyEvent *event);

    bool keyHomePress(QKeyEvent *event);
    bool keyEndPress(QKeyEvent *event);
    bool keyPageUpPress(QKeyEvent *event);
    bool keyPageDownPress(QKeyEvent *event);
    bool keyShiftUpPress(QKeyEvent *event);
    bool keyShiftDownPress(QKeyEvent *event);
    bool keyShiftLeftPress(QKeyEvent *event);
    bool keyShiftRightPress(QKeyEvent *event);
    bool keyShiftFPress(QKeyEvent *event);
    bool keyCtrlUpPress(QKeyEvent *event);
    bool keyCtrlDownPress(QKeyEvent *event);
    bool keyCtrlLeftPress(QKeyEvent *event);
    bool keyCtrlRightPress(QKeyEvent *event);
    bool keyUpPress(QKeyEvent *event);
    bool keyDownPress(QKeyEvent *event);
    bool keyLeftPress(QKeyEvent *event);
    bool keyRightPress(QKeyEvent *event);
    bool keyInsertPress(QKeyEvent *event);
    bool keyDeletePress(QKeyEvent *event);
    bool keyShiftHPress(QKeyEvent *event);

    static QString setStyle(const QString &path);
    static int getColorIndex(const QColor &color);
    static QString getColorName(const QColor &color);

    static void setQLabelText(QLabel *label, const QString &text);
    static void setQPushButtonText(QPushButton *button, const QString &text);
    static void setQCheckBoxText(QCheckBox *box, const QString &text);
    static void setQRadioButtonText(QRadioButton *button, const QString &text);

    // The thin rule between the rows of the setting dialogs.
    static QLabel *splitLine(QWidget *parent);

signals:
    void signal_keyHomePressed();
    void signal_keyEndPressed();
    void signal_keySpacePressed();
    void signal_keyPageUpPressed();
    void signal_keyPageDownPressed();
    void signal_keyShiftUpPressed();
    void signal_keyShiftDownPressed();
    void signal_keyShiftLeftPressed();
    void signal_keyShiftRightPressed();
    void signal_keyShiftFPressed();
    void signal_keyCtrlUpPressed();
    void signal_keyCtrlDownPressed();
    void signal_keyCtrlLeftPressed();
    void signal_keyCtrlRightPressed();
    void signal_keyUpPressed();
    void signal_keyDownPressed();
    void signal_keyLeftPressed();
    void signal_keyRightPressed();
    void signal_keyInsertPressed();
    void signal_keyDeletePressed();
    void signal_keyShiftHPressed();
};

// A label that reports every mouse release as a click.
class CustomerQlabel : public QLabel
{
    Q_OBJECT
public:
    explicit CustomerQlabel(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    explicit CustomerQlabel(const QString &text, QWidget *parent = nullptr,
                            Qt::WindowFlags flags = {});

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The seven base colours of the pattern pages, in index order, and the grey
// scaling that the pure-colour, grid and old/mixed tests share.
namespace BaseColors {
constexpr int Count = 7;
QColor color(int index);
// Index 0..6 of an exactly equal base colour, or -1.
int indexOf(const QColor &color);
// The base colour with its full components set to the grey level (alpha
// 255); any other colour unchanged.
QColor scaled(const QColor &color, int grey);
} // namespace BaseColors
