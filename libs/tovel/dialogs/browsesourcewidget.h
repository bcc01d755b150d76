/*
 * Declares a dialog for backup inputs and the row widget it is built from. The dialog owns the
 * mapping between input names and codes, while a row knows names alone and reports changes by
 * signal. Call initData before showing real content; it runs initSourceBackContent and updateUI in
 * that order.
 */
#pragma once

#include "tooldialogframe.h"

#include "otherparas.h"

#include "devicecapability.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class CheckBoxEx;
class LineEditEx;
class QComboBox;
class QFrame;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace Tovel {

class DeviceSendCardParas;

// One input and the input that backs it up.
class InputSourceOnceWidget : public QWidget
{
    Q_OBJECT
public:
    explicit InputSourceOnceWidget(QWidget *parent = nullptr);

    // Refills the backup list without emitting siganls_currentTextChanged.
    void setContentList(const QStringList &names);
    void setInputSourceText(const QString &text);
    QString inputSourceText() const;
    // Ignores an empty text and a name that is not in the list.
    void setBackSourceCombbCurrentText(const QString &text);
    QString getBackSourceCombbCurrentText() const;
    QComboBox *backupBox() const { return m_pBackup; }

signals:
    void siganls_currentTextChanged(const QString &text);

public slots:
    void slot_currentTextChanged(const QString &text);

private:
    LineEditEx *m_pSource = nullptr;
    QComboBox *m_pBackup = nullptr;
};

// Input hot backup of the current controller: a backup input per input and
// the switch.
class BrowseSourceWidget : public ToolDialogFrame
{
    Q_OBJECT
public:
    explicit BrowseSourceWidget(QWidget *parent = nullptr);

    void initData(DeviceCapability *capability, DeviceSendCardParas *paras);
    void initSourceBackContent();
    void updateUI();
    void updateLanguage();

    CheckBoxEx *enableBox() const { return m_pEnable; }
    QList<InputSourceOnceWidget *> rows() const { return m_rows; }

public slots:
    void slot_currentTextChanged(const QString &text);
    void slot_confirmBtnClicked();

private:
    // Code of the input with this name, or 255 if there is none.
    int codeOf(const QString &name) const;

    // Both pointers refer to objects owned elsewhere and turn null when those are destroyed.
    QPointer<DeviceCapability> m_pCapability;
    QPointer<sourceParas> m_pSource;
    // Copy of the model's map from the last rebuild; names and codes are translated through it.
    QMap<enumVideoSource, ST_DeviceUnit> m_sources;
    // In the key order of m_sources. The widgets are children of m_pRowFrame and are replaced on a
    // rebuild, so pointers from rows() do not outlive it.
    QList<InputSourceOnceWidget *> m_rows;
    CheckBoxEx *m_pEnable = nullptr;
    QLabel *m_pSourceHeader = nullptr;
    QLabel *m_pBackupHeader = nullptr;
    QScrollArea *m_pArea = nullptr;
    QFrame *m_pRowFrame = nullptr;
    QVBoxLayout *m_pRowLayout = nullptr;
};

} // namespace Tovel
