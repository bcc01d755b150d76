#pragma once

#include <QDialog>
#include <QPushButton>

class QLabel;
class QMovie;

namespace Orvanta {
namespace MultiBatchUtils {

// A push button that takes the width of its text once, within the widths it
// was given, and elides longer texts (the whole text is then the tool tip).
// The size setters hide QPushButton's so that the widths are recorded here.
class MultiBatchPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit MultiBatchPushButton(QWidget *parent = nullptr);
    ~MultiBatchPushButton() override;

    void setFixedSize(int w, int h);
    void setFixedWidth(int w);
    void setMinimumSize(int w, int h);
    void setMinimumWidth(int w);
    void setMaximumSize(int w, int h);
    void setMaximumWidth(int w);
    void setText(const QString &text);
    QString text() const { return m_text; }

    int recordedMinimumWidth() const { return m_minWidth; }
    int recordedMaximumWidth() const { return m_maxWidth; }
    int recordedFixedWidth() const { return m_fixedWidth; }
    int recordedFixedHeight() const { return m_fixedHeight; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showFitted();

    QString m_text;
    bool m_wider = false; // the text is wider than the recorded maximum
    int m_minWidth = 0;
    int m_maxWidth = 0;
    int m_fixedWidth = 0;
    int m_fixedHeight = 0;
};

// The window-modal waiting overlay shown while cards are written or prepared.
class ProcessingWidget : public QDialog
{
    Q_OBJECT
public:
    explicit ProcessingWidget(QWidget *parent = nullptr);
    ~ProcessingWidget() override;

    void setTextLabelValue(const QString &text);
    virtual void hide();
    // Escape and the window manager's close leave it up: only its owner
    // takes it down, when the work it stands for has ended.
    void reject() override;

    QLabel *textLabel() const { return m_textLabel; }
    QMovie *movie() const { return m_movie; }

private:
    QMovie *m_movie = nullptr;
    QLabel *m_movieLabel = nullptr;
    QLabel *m_textLabel = nullptr;
};

} // namespace MultiBatchUtils
} // namespace Orvanta
