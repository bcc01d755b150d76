#pragma once

#include "shell/advanceddialoghook.h"

#include "baredialog.h"

class CheckBoxEx;
class QBoxLayout;
class QFrame;
class QLabel;
class RadioButtonEx;
class SystemConfig;

// "高级": the screen editor's six view options, read from and written to the
// system configuration in memory; the edit tab applies them to the screens
// after an accept.
class AdvancedDialog : public OrvantaSpace::BareDialog, public AdvancedDialogHook
{
    Q_OBJECT
public:
    explicit AdvancedDialog(QWidget *parent = nullptr);

    // The configuration read and written (the loader's when unset).
    void setSystemConfig(SystemConfig *config) { m_config = config; }

    void updateUI() override;
    int exec() override { return QDialog::exec(); }
    void updateLanguage() override;
    void setOnlineStateCheckBoxDisabled(bool disabled) override;

    CheckBoxEx *onlineStateBox() const { return m_onlineState; }
    CheckBoxEx *receiveInfoBox() const { return m_receiveInfo; }
    CheckBoxEx *autoLineBox() const { return m_autoLine; }
    CheckBoxEx *showGridBox() const { return m_showGrid; }
    RadioButtonEx *snapToCabinetRadio() const { return m_snapToCabinet; }
    RadioButtonEx *snapToGridRadio() const { return m_snapToGrid; }

public slots:
    void accept() override;
    void slot_snapToGridRadioClicked();
    void slot_snapToCabinetRadioClicked();

private:
    void buildUI();
    void buildCotentWidgetUI();
    SystemConfig *config() const;

    SystemConfig *m_config = nullptr;
    QFrame *m_content = nullptr;
    CheckBoxEx *m_onlineState = nullptr;
    CheckBoxEx *m_receiveInfo = nullptr;
    CheckBoxEx *m_autoLine = nullptr;
    CheckBoxEx *m_showGrid = nullptr;
    QLabel *m_heading = nullptr;
    RadioButtonEx *m_snapToCabinet = nullptr;
    RadioButtonEx *m_snapToGrid = nullptr;
    QBoxLayout *m_snapRow = nullptr;
};
