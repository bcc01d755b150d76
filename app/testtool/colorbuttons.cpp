#include "colorbuttons.h"

#include "uifont.h"

#include <QFont>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

void makeColorButtonRow(QWidget *form, QWidget **layoutWidget, QHBoxLayout **layout,
                        QPushButton *buttons[7], bool checkable)
{
    static const char *const names[7] = {"radioButtonRed",    "radioButtonGreen", "radioButtonBlue",
                                         "radioButtonWhite",  "radioButtonYellow",
                                         "radioButtonCyan",   "radioButtonPurple"};
    static const char *const texts[7] = {"红", "绿", "蓝", "白", "黄", "青", "紫"};
    auto *widget = new QWidget(form);
    widget->setObjectName(QStringLiteral("layoutWidget_2"));
    widget->setGeometry(20, 10, 551, 51);
    QFont font;
    UiFont::apply(font);
    font.setPointSize(17);
    font.setWeight(75);
    widget->setFont(font);
    auto *box = new QHBoxLayout(widget);
    box->setObjectName(QStringLiteral("horizontalLayout_7"));
    box->setSpacing(40);
    box->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 7; ++i) {
        buttons[i] = new QPushButton(widget);
        buttons[i]->setObjectName(QLatin1String(names[i]));
        buttons[i]->setCheckable(checkable);
        buttons[i]->setText(QString::fromUtf8(texts[i]));
        box->addWidget(buttons[i]);
    }
    *layoutWidget = widget;
    *layout = box;
}
