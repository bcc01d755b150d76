#pragma once

#include <QWidget>

class QLabel;

// The keyboard help page.
class OrvHelperCtrlWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OrvHelperCtrlWidget(QWidget *parent = nullptr);

    void updateLanguage();
    QLabel *keyLabel(int row) const { return m_keys[row]; }
    QLabel *noteLabel(int row) const { return m_notes[row]; }
    QLabel *macNote() const { return m_macNote; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Places the rows by the line height of the font the labels show.
    void placeRows();

    QWidget *m_columns[6] = {};
    QLabel *m_rules[2] = {};
    QLabel *m_keys[10] = {};
    QLabel *m_notes[10] = {};
    QLabel *m_macNote = nullptr;
};

// The about page.
class OrvAboutWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OrvAboutWidget(QWidget *parent = nullptr);

    void updateLanguage();
    QLabel *label(int row) const { return m_labels[row]; }

private:
    // Title, three notes, support line.
    QLabel *m_labels[5] = {};
};
