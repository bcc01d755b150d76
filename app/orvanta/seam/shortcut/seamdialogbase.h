#pragma once

#include "seamdialogbase_export.h"

#include <baredialog.h>

#include <QList>

class QWidget;

// The frame every dialog of the seam adjustment starts from: the frameless
// dialog with its close button (tool tip, icon), title button 0 and the
// base's own OK and Cancel buttons hidden. Dialogs with buttons of their own
// put them in the bottom row with setButtonRow().
class SEAMDIALOGBASE_EXPORT SeamDialogBase : public OrvantaSpace::BareDialog
{
    Q_OBJECT
public:
    explicit SeamDialogBase(QWidget *parent = nullptr);
    ~SeamDialogBase() override;

    // Empties the bottom row (the base's hidden buttons are taken out, not
    // deleted) and fills it with a stretch followed by the given buttons.
    void setButtonRow(const QList<QWidget *> &buttons, const QMargins &margins, int spacing);

protected:
    // Re-applies the close button's tool tip; subclasses call it from their
    // own language update.
    void updateFrameLanguage();
};
