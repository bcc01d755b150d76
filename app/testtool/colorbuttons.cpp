/*
 * Builds a row of seven colour buttons in a caller's form and labels them. makeColorButtonRow()
 * hands the new widgets back through its out parameters and ends with setColorButtonTexts(), which
 * can also run alone to renew the texts after a language change.
 */
#include "colorbuttons.h"

#include "commonhelper.h"
#include "uifont.h"

#include <QCoreApplication>

#include <QFont>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

void makeColorButtonRow(QWidget *form, QWidget **layoutWidget, QHBoxLayout **layout,
                        QPushButton *buttons[7], bool checkable)
{
    // Same order as the texts in setColorButtonTexts(): 0 is red and 6 purple in both.
    static const char *const names[7] = {"radioButtonRed",    "radioButtonGreen", "radioButtonBlue",
                                         "radioButtonWhite",  "radioButtonYellow",
                                         "radioButtonCyan",   "radioButtonPurple"};
    // The form owns this widget, which owns the layout and the buttons, so callers must not delete
    // the pointers they get.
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
        box->addWidget(buttons[i]);
    }
    // Needs all seven buttons, as each text is fitted to its button's width.
    setColorButtonTexts(buttons);
    *layoutWidget = widget;
    *layout = box;
}

void setColorButtonTexts(QPushButton *const buttons[7])
{
    // The macro just marks the texts for translation; the lookup happens in the loop, at each
    // call.
    static const char *const texts[7] = {
        QT_TRANSLATE_NOOP("ColorButtons", "红"), QT_TRANSLATE_NOOP("ColorButtons", "绿"),
        QT_TRANSLATE_NOOP("ColorButtons", "蓝"), QT_TRANSLATE_NOOP("ColorButtons", "白"),
        QT_TRANSLATE_NOOP("ColorButtons", "黄"), QT_TRANSLATE_NOOP("ColorButtons", "青"),
        QT_TRANSLATE_NOOP("ColorButtons", "紫")};
    for (int i = 0; i < 7; ++i)
        CommonHelper::setQPushButtonText(buttons[i], QCoreApplication::translate("ColorButtons", texts[i]));
}
