#pragma once

#include <QFrame>

class CommomToolWidget;
class KVToolButton;

// The help page: test tool, serial driver update, user guide and about.
class HelpToolWidget : public QFrame
{
    Q_OBJECT
public:
    explicit HelpToolWidget(QWidget *parent = nullptr);

    void updateLanguage();

    KVToolButton *testToolButton() const { return m_testToolBtn; }
    KVToolButton *serialDriverButton() const { return m_serialBtn; }
    KVToolButton *userGuideButton() const { return m_userGuideBtn; }
    KVToolButton *aboutButton() const { return m_aboutBtn; }

signals:
    void signal_toolKivoTestClicked();
    void signal_updateSerialDriverClicked();
    void signal_helpUserGuideClicked();
    void signal_helpAboutClicked();

public slots:
    void slot_helpUserGuideClicked();
    void slot_helpAboutClicked();

private:
    CommomToolWidget *m_group = nullptr;
    KVToolButton *m_testToolBtn = nullptr;
    KVToolButton *m_serialBtn = nullptr;
    KVToolButton *m_userGuideBtn = nullptr;
    KVToolButton *m_aboutBtn = nullptr;
};

// The tools page: calculator, test tool and serial driver update. The main
// window does not place it.
class ToolMenuWidget : public QFrame
{
    Q_OBJECT
public:
    explicit ToolMenuWidget(QWidget *parent = nullptr);

    void updateLanguage();

    KVToolButton *calculatorButton() const { return m_calculatorBtn; }
    KVToolButton *testToolButton() const { return m_testToolBtn; }
    KVToolButton *serialDriverButton() const { return m_serialBtn; }

signals:
    void signal_toolCalcuClicked();
    void signal_toolKivoTestClicked();
    void signal_updateSerialDriverClicked();

public slots:
    void slot_toolCalcuClicked();
    void slot_toolKivoTestClicked();
    void slot_updateSerialDriverClicked();

private:
    CommomToolWidget *m_group = nullptr;
    KVToolButton *m_calculatorBtn = nullptr;
    KVToolButton *m_testToolBtn = nullptr;
    KVToolButton *m_serialBtn = nullptr;
};
