#pragma once

#include "shell/commomtoolwidget.h"

#include <QFrame>
#include <QList>

class AdvancedDialogHook;
class ComboBoxEx;
class KVToolButton;
class LabelEx;
class QHBoxLayout;
class WidgetControllBoard;

// The screen editor's page: the cabinet palette, the frame of wiring
// buttons, and break connection, editor options, view, send and solidify.
class EditToolWidget : public QFrame
{
    Q_OBJECT
public:
    explicit EditToolWidget(QWidget *parent = nullptr);

    // Not owned; the screen editor installs its options dialog here.
    void setAdvancedDialog(AdvancedDialogHook *dialog);
    AdvancedDialogHook *advancedDialog() const { return m_advancedDialog; }

    void addControlBoardLinesWidget(QWidget *widget);
    void setControlBoardLinesFrameIsEnable(bool enabled);
    void setControlBoardCabinetsWidgetIsEnable(bool enabled);

    WidgetControllBoard *getControlBoardCabinetsWidget() const { return m_palette; }
    ComboBoxEx *getChangedViewComboBox() const { return m_viewTile.comboBox; }
    KVToolButton *getAdvancedComboBox() const { return m_advancedBtn; }
    KVToolButton *getBreakConnectionBtn() const { return m_breakConnectionBtn; }

    void setSendBtnIsVisible(bool visible);
    void setSolidifyBtnIsVisible(bool visible);
    void setBreakConnectionBtnIsEnable(bool enabled);
    void setSendBtnIsEnable(bool enabled);
    void setSolidifyBtnIsEnable(bool enabled);
    void setOnlineStateCheckBoxDisabled(bool disabled);

    void updateLanguage();

    KVToolButton *sendButton() const { return m_sendBtn; }
    KVToolButton *solidifyButton() const { return m_solidifyBtn; }
    QFrame *linesFrame() const { return m_linesFrame; }
    LabelEx *linesTitle() const { return m_linesTitle; }
    QHBoxLayout *linesButtonRow() const { return m_linesRow; }
    QPushButton *viewTileButton() const { return m_viewTile.button; }

signals:
    void signal_breakConnectionClicked();
    void signal_sendClicked();
    void signal_solidifyClicked();
    void signal_viewConfigChange();

public slots:
    void slot_breakConnectionClicked();
    void slot_advancedClicked();
    void slot_btnChangedView();
    void slot_sendClicked();
    void slot_solidifyClicked();

private:
    CommomToolWidget *m_group = nullptr;
    AdvancedDialogHook *m_advancedDialog = nullptr;
    bool m_onlineStateDisabled = false;
    QList<QWidget *> m_lineButtons;
    WidgetControllBoard *m_palette = nullptr;
    QFrame *m_linesFrame = nullptr;
    QHBoxLayout *m_linesRow = nullptr;
    LabelEx *m_linesTitle = nullptr;
    KVToolButton *m_breakConnectionBtn = nullptr;
    KVToolButton *m_advancedBtn = nullptr;
    ToolTabKit::ComboTile m_viewTile;
    KVToolButton *m_sendBtn = nullptr;
    KVToolButton *m_solidifyBtn = nullptr;
};
