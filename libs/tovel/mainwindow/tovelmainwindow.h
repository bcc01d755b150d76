#pragma once

#include "devicebaseinfo.h"

#include <QList>
#include <QMainWindow>
#include <QStringList>

class ComboBoxEx;
class DeviceCapability;
class QCoreApplication;

namespace Tovel {

class MainWindow;

// The plug-in's top-level window: frames the central window and its status
// bar, owns the language choice, and hides on close in plug-in use or quits
// the stand-alone program.
class TovelMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    TovelMainWindow(const QList<DeviceBaseInfo> &devices, bool standAlone, QWidget *parent = nullptr);
    ~TovelMainWindow() override;

    void initData(DeviceCapability *capability);
    void showWindowMaximized();
    void updateWidgetUI();
    void setAppCur(QCoreApplication *application) { m_pApplication = application; }
    void updateLanguage() {}

    MainWindow *centralMainWindow() const { return m_pMainWindow; }
    ComboBoxEx *languageBox() const { return m_pLanguageBox; }
    bool standAlone() const { return m_bStandAlone; }
    bool isSaveFile() const { return m_bSaveFile; }

    // Display names offered for the translation files of a folder.
    static QStringList loadLanguageFile(const QString &folder);
    void createLanguageMenus(const QStringList &names);

signals:
    void signal_notifyWriteLanguageIni(const QString &language);

public slots:
    void slot_languageChange(int index);
    void slot_NotifyDeviceAdd(const QString &devices);
    void slot_languageChanged(const QString &language);
    void slot_isSaveFile(bool saved) { m_bSaveFile = saved; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildLanguageMenu();

    MainWindow *m_pMainWindow = nullptr;
    bool m_bStandAlone = false;
    QCoreApplication *m_pApplication = nullptr;
    DeviceCapability *m_pCapability = nullptr;
    ComboBoxEx *m_pLanguageBox = nullptr;
    bool m_bSaveFile = false;
    QString m_strStyleSheet;
};

} // namespace Tovel
