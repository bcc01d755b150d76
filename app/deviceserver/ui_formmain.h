/*
 * Creates the widgets of a main window in code, puts them at fixed pixel positions and gives them
 * their texts. setupUi has to run before any widget pointer is used, because they are null until
 * then; it calls retranslateUi once the widgets exist and wires slots by name last. Each widget
 * has the window or its central widget as parent, so Qt deletes them with the window and nothing
 * is freed here.
 */
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>

// The status form's widgets.
class Ui_FormMain
{
public:
    QWidget *centralWidget = nullptr;
    QPushButton *pushButton = nullptr;
    QLabel *label_Msg = nullptr;
    QLabel *label = nullptr;
    QLabel *label_Timers = nullptr;
    QPushButton *pushButton_Manlue = nullptr;
    QMenuBar *menuBar = nullptr;
    QToolBar *mainToolBar = nullptr;
    QStatusBar *statusBar = nullptr;

    void setupUi(QMainWindow *FormMain)
    {
        // A name the caller has already set is kept.
        if (FormMain->objectName().isEmpty())
            FormMain->setObjectName(QStringLiteral("FormMain"));
        // The FormMain constructor sets its own geometry after setupUi, so this size lasts only
        // until then.
        FormMain->resize(557, 321);
        centralWidget = new QWidget(FormMain);
        centralWidget->setObjectName(QStringLiteral("centralWidget"));
        pushButton = new QPushButton(centralWidget);
        pushButton->setObjectName(QStringLiteral("pushButton"));
        pushButton->setGeometry(QRect(138, 215, 80, 24));
        label_Msg = new QLabel(centralWidget);
        label_Msg->setObjectName(QStringLiteral("label_Msg"));
        label_Msg->setGeometry(QRect(16, 9, 515, 193));
        label = new QLabel(centralWidget);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(QRect(3, 217, 36, 16));
        label->setFrameShape(QFrame::NoFrame);
        label_Timers = new QLabel(centralWidget);
        label_Timers->setObjectName(QStringLiteral("label_Timers"));
        label_Timers->setGeometry(QRect(50, 218, 59, 16));
        pushButton_Manlue = new QPushButton(centralWidget);
        pushButton_Manlue->setObjectName(QStringLiteral("pushButton_Manlue"));
        pushButton_Manlue->setGeometry(QRect(224, 215, 80, 24));
        FormMain->setCentralWidget(centralWidget);
        menuBar = new QMenuBar(FormMain);
        menuBar->setObjectName(QStringLiteral("menuBar"));
        menuBar->setGeometry(QRect(0, 0, 557, 25));
        FormMain->setMenuBar(menuBar);
        mainToolBar = new QToolBar(FormMain);
        mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
        FormMain->addToolBar(Qt::TopToolBarArea, mainToolBar);
        statusBar = new QStatusBar(FormMain);
        statusBar->setObjectName(QStringLiteral("statusBar"));
        FormMain->setStatusBar(statusBar);

        retranslateUi(FormMain);
        // Matches slots named on_<object name>_<signal> to the children, so the object names set
        // above are part of the wiring: renaming "pushButton" would cut off on_pushButton_clicked.
        QMetaObject::connectSlotsByName(FormMain);
    }

    // Can run again after a language change, but it also empties label_Msg and sets label_Timers
    // back to "0".
    void retranslateUi(QMainWindow *FormMain)
    {
        FormMain->setWindowTitle(QCoreApplication::translate("FormMain", "FormMain"));
        pushButton->setText(QCoreApplication::translate("FormMain", "重连接"));
        label_Msg->setText(QString());
        label->setText(QCoreApplication::translate("FormMain", "次数:"));
        label_Timers->setText(QCoreApplication::translate("FormMain", "0"));
        pushButton_Manlue->setText(QCoreApplication::translate("FormMain", "手动重连"));
    }
};

namespace Ui {
class FormMain : public Ui_FormMain
{
};
} // namespace Ui
