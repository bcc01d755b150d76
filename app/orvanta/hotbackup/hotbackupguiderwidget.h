/*
 * Declares a dialog that pages through six help screens and keeps its place in m_currentPage. The
 * slots serve the dialog's own buttons, and all page changes meet in selectCurPageBtn(). The
 * getters hand out inner widgets, which the dialog goes on owning.
 */
#pragma once

#include <QDialog>
#include <QList>

class CheckBoxEx;
class QFrame;
class QHBoxLayout;
class QLabel;
class QMovie;
class QPushButton;
class QToolButton;

// The six-page guide shown before the graphical editor opens. Its close
// button reports whether it may be shown again.
class HotBackUpGuiderWidget : public QDialog
{
    Q_OBJECT
public:
    explicit HotBackUpGuiderWidget(QWidget *parent = nullptr);

    // Ignores a page outside 0 to 5; currentPage() then keeps its old value.
    void selectCurPageBtn(int page);
    int currentPage() const { return m_currentPage; }

    QToolButton *previousArrow() const { return m_preBtn; }
    QToolButton *nextArrow() const { return m_nextBtn; }
    QPushButton *closeButton() const { return m_closeBtn; }
    QPushButton *nextStepButton() const { return m_nextStepBtn; }
    QList<QToolButton *> pageButtons() const { return m_pageBtns; }
    CheckBoxEx *tipCheck() const { return m_check; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *textLabel() const { return m_textLabel; }

public slots:
    // Takes the page from sender(), so it has to be triggered by the signal of a page dot.
    void slot_switchPage();
    void slot_prePage();
    void slot_nextPage();
    void slot_tipCheckClicked();

signals:
    // Carries the tick of the check box and is emitted before the dialog closes.
    void signal_hotBackUpGuiderVisible(bool doNotShowAgain);

private:
    void initUI();
    void buildUI();
    QFrame *buidPictureViewFrame();
    QFrame *buildTextFrame();
    QFrame *buildTipFrame();
    QString pageTitle(int page) const;
    QString pageText(int page) const;

    QFrame *m_pictureFrame = nullptr;
    QFrame *m_textFrame = nullptr;
    QFrame *m_tipFrame = nullptr;
    QLabel *m_movieLabel = nullptr;
    QMovie *m_movie = nullptr;
    CheckBoxEx *m_check = nullptr;
    // The position in the list is the page number.
    QList<QToolButton *> m_pageBtns;
    QString m_selectedStyle;
    QString m_normalStyle;
    QPushButton *m_closeBtn = nullptr;
    QToolButton *m_preBtn = nullptr;
    QToolButton *m_nextBtn = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QFrame *m_guiderFrame = nullptr;
    QFrame *m_contentFrame = nullptr;
    QHBoxLayout *m_textLayout = nullptr;
    QPushButton *m_nextStepBtn = nullptr;
    int m_currentPage = 0;
    // Read before the widgets are built, as buildTipFrame() applies it.
    QString m_checkStyle;
};
