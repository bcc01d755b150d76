/*
 * Keeps one shortcut as text and asks its owner before a proposed text is shown. The owner listens
 * to signal_judgetKeyIsValid, compares the text with the other commands and answers through one of
 * the five inline setters, all of which end in keyTextDisplay with the verdict and the text. The
 * key tables are handed over after construction and are empty until then.
 */
#pragma once

#include "seam/data/seamkeymap.h"

#include <QLineEdit>
#include <QMap>

// The shortcut cell of one seam command: takes no typed text, turns key
// presses into the command's shortcut text and proposes it to the dialog,
// which answers through the setter of the command.
class LineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit LineEdit(QWidget *parent = nullptr);
    LineEdit(const QString &text, KeyLineEditType type, int keyLimit, QWidget *parent = nullptr);
    ~LineEdit() override;

    static QString normalStyle();

    // Taken by value and moved in, so the editor holds its own copy of the table and does not
    // depend on the lifetime of the caller's.
    void setAllKeysValueMap(QMap<Qt::Key, QString> map) { m_allKeys = std::move(map); }
    void setUnsupportedKeysValueMap(QMap<Qt::Key, QString> map) { m_unsupportedKeys = std::move(map); }
    void setFKeysValueMap(QMap<Qt::Key, QString> map) { m_fKeys = std::move(map); }
    void setDirectionKeysValueMap(QMap<Qt::Key, QString> map) { m_directionKeys = std::move(map); }
    void setDeleteKeysValueMap(QMap<Qt::Key, QString> map) { m_deleteKeys = std::move(map); }

    KeyLineEditType type() const { return m_type; }
    int keyLimit() const { return m_keyLimit; }

    void selectModeKeyPress(Qt::Key key, bool shift, bool ctrl, bool alt);
    void sideSelectedKeyPress(Qt::Key key);
    void sideRegulateKeyPress(Qt::Key key);
    void eraseSelectedDataKeyPress(Qt::Key key);
    void eraseAllDataKeyPress(Qt::Key key);

    void judgetCurrentKeyIsValid(KeyLineEditType type, const QString &text);
    void keyTextDisplay(bool valid, const QString &text);
    static int getSideSelectedValidKeyCount(const QString &text);
    static bool judgeSideSelectedIsValid(const QString &text, const QString &name);

    // The five setters do the same thing, so it is the choice of editor, not of setter, that
    // decides where a verdict lands.
    void setSelectedModeKeyIsValid(bool valid, const QString &text) { keyTextDisplay(valid, text); }
    void setSideSelectedKeyIsValid(bool valid, const QString &text) { keyTextDisplay(valid, text); }
    void setSideRegulateKeyIsValid(bool valid, const QString &text) { keyTextDisplay(valid, text); }
    void setEraseSelectedDataKeyIsValid(bool valid, const QString &text) { keyTextDisplay(valid, text); }
    void setEraseAllDataKeyIsValid(bool valid, const QString &text) { keyTextDisplay(valid, text); }

signals:
    void signal_keyTips(const QString &str);
    // Within one thread a default connection runs the slot inside the emit, so the answer has
    // already arrived when the emit returns.
    void signal_judgetKeyIsValid(KeyLineEditType type, const QString &str);
    // Carries no row; the dialog adds it when it connects.
    void signal_lineEditMove();
    void signal_lineEditPress();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;

private:
    void refuse(Qt::Key key);

    QString m_keyName;
    int m_keyLimit = 1;
    KeyLineEditType m_type = KeySelectMode;
    QString m_notSupportedTip;
    QString m_duplicateTip;
    QMap<Qt::Key, QString> m_allKeys;
    QMap<Qt::Key, QString> m_unsupportedKeys;
    QMap<Qt::Key, QString> m_fKeys;
    QMap<Qt::Key, QString> m_directionKeys;
    QMap<Qt::Key, QString> m_deleteKeys;
};
