#pragma once

#include "startup_export.h"

#include <QDialog>

class QLabel;

class Ui_LoadingDialog
{
public:
    QLabel *label_ver = nullptr;
    QLabel *label_information = nullptr;
    QLabel *label_loading = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

// The start-up splash: a picture with the version, a notice line and
// "loading...".
class STARTUP_EXPORT LoadingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LoadingDialog(QWidget *parent = nullptr);
    ~LoadingDialog() override;

    void setVersion(const QString &text);
    // A customised edition shows only "loading...".
    void setCustomMadeDisvisible();
    void SetLoadingInfoString(const QString &text);

private:
    Ui_LoadingDialog *ui;
};
