#pragma once

// Chooses a language as a user does: the project page's language tile, then
// the row whose text ends with the language's suffix, e.g. "(en)".

#include "mainwindow/mainwindow.h"
#include "mainwindow/tabs/projecttoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"

#include "comboboxex.h"
#include "kvtabwidget.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

namespace UserDriving {

inline void chooseLanguage(MainWindow *window, const QString &suffix)
{
    window->menuTabWidget()->setCurrentIndex(MainWindow::ProjectTab);
    ProjectToolWidget *page = window->toolTabs()->projectPage();
    QTest::mouseClick(page->languageTileButton(), Qt::LeftButton);
    ComboBoxEx *box = page->getLanguageSelectedComBox();
    int index = -1;
    for (int i = 0; i < box->count(); ++i) {
        if (box->getItemText(i).endsWith(suffix))
            index = i;
    }
    QVERIFY2(index >= 0, qPrintable(suffix));
    auto *row = qobject_cast<ComboboxItem *>(box->getPListWidget()->itemWidget(box->getWidgetItemList().at(index)));
    QVERIFY(row);
    QTest::mouseClick(row, Qt::LeftButton);
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

} // namespace UserDriving
