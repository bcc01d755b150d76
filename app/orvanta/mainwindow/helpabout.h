#pragma once

#include "mainwindow/framelessdrag.h"

#include <QDialog>
#include <QUrl>

#include <functional>

class CopyRightInfo;
class QLabel;
class QToolButton;
class QVBoxLayout;

class Ui_helpAboutDialog
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QToolButton *closeBtn = nullptr;
    QLabel *logoLabel = nullptr;
    QLabel *nameLabel = nullptr;
    QLabel *versionLabel = nullptr;
    QVBoxLayout *contentVBoxLayout = nullptr;
    QLabel *CopyrightLabel = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

// The about box: product name, version, a short text, the licence link.
class helpAbout : public QDialog
{
    Q_OBJECT
public:
    helpAbout(const QString &version, QWidget *parent = nullptr);
    ~helpAbout() override;

    // Where the logo and the licence pages are found; the running
    // program's folder unless set.
    void setProgramFolder(const QString &folder);
    // The language whose licence page is linked.
    void setLanguage(const QString &lang);
    void setCopyRightInfo(CopyRightInfo *info);
    // What opens the licence page (the desktop's handler unless set).
    void setUrlOpener(std::function<bool(const QUrl &)> opener) { m_openUrl = std::move(opener); }

    Ui_helpAboutDialog *form() const { return ui; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QLabel *licenceLabel() const { return m_licenceLabel; }

public slots:
    void on_closeBtn_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updateFolderParts();
    void openLicence(const QString &link);

    Ui_helpAboutDialog *ui;
    QString m_version;
    QString m_programFolder;
    QString m_language;
    QLabel *m_contentLabel = nullptr;
    QLabel *m_licenceLabel = nullptr;
    CopyRightInfo *m_copyRightInfo = nullptr;
    FramelessDrag m_drag;
    std::function<bool(const QUrl &)> m_openUrl;
};
