#pragma once

#include "seam/data/seamkeymap.h"
#include "seamdialogbase.h"

#include <QMap>
#include <QString>

class LineEdit;
class PushButtonEx;
class QLabel;
class ShortcutKeysQTableWidget;
class SystemConfig;
class ValidKeysData;

// The dialog in which the user binds the five seam commands to keys: one
// table row per command with a key-capturing editor, the checks of the
// texts, their storage in the system configuration and the key map model
// the seam adjustment window works from.
class SeamShortCutKeyDialog : public SeamDialogBase
{
    Q_OBJECT
public:
    explicit SeamShortCutKeyDialog(QWidget *parent = nullptr);
    ~SeamShortCutKeyDialog() override;

    void initSeamShortCutKeyData();
    SeamKeyMapModel getKeyMapModel() const { return m_keyMapModel; }
    ValidKeysData *getValidKeysData() const { return m_validKeysData; }
    void updateLanguage();

    // The full check of the five editor texts; the first failure is shown
    // in a message box.
    bool judgetCurrentKeyIsValid();

    bool judgetSelectModeKeyIsExist(const QString &s) const;
    bool judgetSelectModeKeyIsValid(const QString &s) const;
    bool judgetSelectModeKeyIsRepeat(const QString &s) const;
    bool judgetSideSelectedKeyIsValid(const QString &s) const;
    bool judgetSideSelectedKeyIsExist(const QString &s) const;
    bool judgetSideRegulateKeyIsExist(const QString &s) const;
    bool judgetSideRegulateKeyIsValid(const QString &s) const;
    bool judgetSideRegulateKeyIsRepeat(const QString &s) const;
    bool judgetEraseSelectedKeyIsExist(const QString &s) const;
    bool judgetEraseSelectedKeyIsValid(const QString &s) const;
    bool judgetEraseAllKeyIsExist(const QString &s) const;
    bool judgetEraseAllKeyIsValid(const QString &s) const;

    static QString editorNormalStyle();
    static QString editorErrorStyle();

    LineEdit *editor(int row) const { return m_editors.value(row); }
    ShortcutKeysQTableWidget *tableWidget() const { return m_table; }
    QLabel *tipLabel() const { return m_tipLabel; }
    PushButtonEx *applyButton() const { return m_applyButton; }
    PushButtonEx *dialogOkButton() const { return m_okButtonEx; }
    PushButtonEx *dialogCancelButton() const { return m_cancelButtonEx; }
    PushButtonEx *restoreDefaultButton() const { return m_restoreButton; }

public slots:
    void slot_apply();
    void slot_ok();
    void slot_cancel();
    void slot_restoreDefaultBtnClicked();
    void slot_keyTips(const QString &tipStr);
    void slot_judgetKeyIsValid(KeyLineEditType type, const QString &keyStr);
    void slot_lineEditMove(int row);
    void slot_lineEditPress(int row);
    void slot_tableWidgetPressRow(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showButtonTexts();
    void initAllUsedKeysData();
    void buildUI();
    void initTableWidget();
    void showTableWidgetToolTip();
    void setContentCenter();
    void setTableWidgetText(int kind, const QString &text, int row, int column);
    void saveToConfigFile();
    void saveToKeyModel();
    void initUsedKeysMap(const QString &mode, const QString &side, const QString &regulate,
                         const QString &eraseSelected, const QString &eraseAll);
    QString editorText(int row) const;
    bool isKnownName(const QString &name) const;
    bool isRegulateKey(const QString &key) const;
    static bool isRegulateKeyOf(const QString &alternative, const QString &key);

    QWidget *m_closeButton = nullptr;
    ShortcutKeysQTableWidget *m_table = nullptr;
    PushButtonEx *m_restoreButton = nullptr;
    PushButtonEx *m_okButtonEx = nullptr;
    PushButtonEx *m_cancelButtonEx = nullptr;
    PushButtonEx *m_applyButton = nullptr;
    QLabel *m_tipLabel = nullptr;
    QList<LineEdit *> m_editors;
    QString m_keyTexts[5];
    SystemConfig *m_systemConfig = nullptr;
    ValidKeysData *m_validKeysData = nullptr;
    QMap<Qt::Key, QString> m_allKeys;
    QMap<Qt::Key, QString> m_unsupportedKeys;
    QMap<Qt::Key, QString> m_fKeys;
    QMap<Qt::Key, QString> m_directionKeys;
    QMap<Qt::Key, QString> m_deleteKeys;
    SeamKeyMapModel m_keyMapModel;
};
