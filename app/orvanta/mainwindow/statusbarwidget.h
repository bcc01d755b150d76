#pragma once

#include <QWidget>

class QHBoxLayout;
class QSpacerItem;

class Ui_StatusBarWidget
{
public:
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QWidget *widget_left = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QWidget *widget_right = nullptr;

    void setupUi(QWidget *form);
};

// The status line's frame: the message area on the left, the port-load
// area on the right.
class StatusBarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StatusBarWidget(QWidget *parent = nullptr);
    ~StatusBarWidget() override;

    QWidget *leftWidget() const { return ui->widget_left; }
    QWidget *rightWidget() const { return ui->widget_right; }

private:
    Ui_StatusBarWidget *ui;
};
