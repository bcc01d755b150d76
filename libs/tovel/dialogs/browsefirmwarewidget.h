#pragma once

#include "tooldialogframe.h"

#include "otherparas.h"

#include "devicecapability.h"

#include <QPointer>

#include <functional>

class LabelEx;
class LineEditEx;
class QLabel;
class QPushButton;

namespace Tovel {

class DeviceSendCardParas;

// Picks a program package folder for the current controller, shows its
// version, checks it is made for the controller's model and queues the
// upgrade.
class BrowseFirmwareWidget : public ToolDialogFrame
{
    Q_OBJECT
public:
    // Asks for a folder; returns it, or an empty text when cancelled.
    using FolderChooser = std::function<QString(QWidget *parent, const QString &caption)>;
    static void setFolderChooser(FolderChooser chooser);

    explicit BrowseFirmwareWidget(QWidget *parent = nullptr);

    void initData(DeviceCapability *capability, DeviceSendCardParas *paras);
    void updateUI();
    bool ReadXmlFile(const QString &folder);
    void updateLanguage();

    // The package fits a model when its module text, trimmed, is the model
    // identifier in hexadecimal digits (any case, no leading zeros).
    static bool moduleFits(const QString &moduleId, int modelId);

    LineEditEx *pathEdit() const { return m_pPath; }
    QPushButton *browseButton() const { return m_pBrowseBtn; }
    QLabel *versionText() const { return m_pVersion; }
    QString moduleId() const { return m_strModuleId; }

public slots:
    void slot_programPathBtnClicked();
    void slot_confirmBtnClicked();

private:
    QPointer<firmwareParas> m_pFirmware;
    QPointer<DeviceSendCardParas> m_pParas;
    QString m_strModuleId;
    LabelEx *m_pPathCaption = nullptr;
    LineEditEx *m_pPath = nullptr;
    QPushButton *m_pBrowseBtn = nullptr;
    LabelEx *m_pVersionCaption = nullptr;
    QLabel *m_pVersion = nullptr;
};

} // namespace Tovel
