#pragma once

// The editor options dialog that the edit tab opens from its advanced
// button. The screen editor provides it (AdvancedDialog); until one is
// installed the advanced button opens nothing.
class AdvancedDialogHook
{
public:
    virtual ~AdvancedDialogHook() = default;
    // Loads the current editor options from the system configuration.
    virtual void updateUI() = 0;
    // Runs the dialog modally; 1 when the options were accepted and written back.
    virtual int exec() = 0;
    virtual void updateLanguage() = 0;
    // Greys out (true) or releases (false) the "在线状态" option.
    virtual void setOnlineStateCheckBoxDisabled(bool disabled) = 0;
};
