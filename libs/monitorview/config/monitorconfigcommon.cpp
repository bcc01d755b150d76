/*
 * Helpers for the monitoring configuration page and its dialogs: they prepare dialog frames and
 * buttons, fit table texts, and find screen configurations and cabinet items. They keep no state
 * of their own, but the background colour they set is shared by the dialog class. The lookups
 * return pointers to existing objects, not copies, so changes made through them reach the
 * originals.
 */
#include "monitorconfigcommon.h"

#include "baredialog.h"
#include "cabinetbaseitem.h"
#include "controlsutil.h"
#include "monitorstorecontroller.h"
#include "monitorviewresources.h"
#include "readfiletostring.h"
#include "screenmodel.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVariant>

namespace MonitorConfigCommon {

QString styleText()
{
    // Has to come first, because a ":/" path can be read only once its resources are registered.
    MonitorViewResources::init();
    return readStyleSheet(QStringLiteral(":/resource/style/monitorviewstyle.css"));
}

// Accepts a null controller; the later checks are then not evaluated.
bool hasModel(const MonitorStoreController *controller)
{
    return controller && controller->getScreenModeData() && controller->getMonitorConfigData();
}

void setElidedTableText(QTableWidget *table, int kind, const QString &text, int row, int column)
{
    if (!table)
        return;
    // Stays null where the table has no item yet. None is created, and the text is then dropped.
    QTableWidgetItem *item = nullptr;
    if (kind == 0)
        item = table->horizontalHeaderItem(column);
    else if (kind == 1)
        item = table->item(row, column);
    else
        return;
    // Measured against the room the text is drawn in: a header section
    // keeps its padding, a cell its text margins.
    QWidget *drawn = kind == 0 ? static_cast<QWidget *>(table->horizontalHeader()) : table;
    // A style sheet's font takes effect on polishing; without this, a table not yet shown would be
    // measured in the wrong font.
    drawn->ensurePolished();
    const QFontMetrics metrics(drawn->font());
    const int margins = kind == 0 ? 2 * drawn->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, drawn)
                                  : 2 * (drawn->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, drawn) + 1);
    // With margins of 6, a 100 pixel column leaves 94, and a 4 pixel column leaves 0 instead of
    // -2.
    const int width = qMax(0, table->columnWidth(column) - margins);
    const bool cut = width < metrics.horizontalAdvance(text);
    if (item) {
        // The empty string removes the tool tip of an earlier cut. Callers must pass the whole
        // text each time, as the item may hold just the shortened one.
        item->setToolTip(cut ? text : QString());
        item->setText(Controls::elidedToFit(metrics, text, width));
    }
}

QAbstractButton *prepareConfigDialog(KV::Widgets::BareDialog *dialog, const QString &title, const QString &closeTip)
{
    // Takes effect only when set before the dialog is shown.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(title);
    dialog->setObjectName(QStringLiteral("isMonitorConfigDialog"));
    KV::Widgets::TitleBar *bar = dialog->titleBar();
    bar->setTitleButtonVisible(0, false);
    bar->setTitleButtonIcon(4, QIcon(closeIconPath()));
    QAbstractButton *close = bar->titleButton(4);
    if (close)
        close->setToolTip(closeTip);
    return close;
}

QPushButton *addRowButton(KV::Widgets::BareDialog *dialog, const QString &text, const char *styleClass,
                          const QString &style)
{
    auto *button = new QPushButton(text, dialog);
    button->setFixedSize(70, 30);
    // Set before the style sheet, since property selectors are evaluated when the sheet is
    // applied.
    button->setProperty("class", QString::fromLatin1(styleClass));
    button->setStyleSheet(style);
    dialog->buttonLayout()->addWidget(button);
    return button;
}

QWidget *withConfigBackground(QWidget *parent)
{
    KV::Widgets::BareDialog::m_defaultBackgroundColor = QColor(56, 58, 63);
    return parent;
}

QList<ScreenMonitorConfig *> screenConfigsNamed(const MonitorStoreController *controller, const QString &name)
{
    QList<ScreenMonitorConfig *> found;
    if (!controller || !controller->getMonitorConfigData())
        return found;
    // Does not stop at the first match, because names can repeat; null entries are skipped.
    for (ScreenMonitorConfig *config : controller->getMonitorConfigData()->getLsScreenConfigData()) {
        if (config && config->getStrScreenName() == name)
            found.append(config);
    }
    return found;
}

// A multi-hash, since several items can stand for one cabinet. Null items and items without
// cabinet information are left out, so the result can be smaller than the list.
QMultiHash<CabinetIdentity, CabinetBaseItem *> itemsByIdentity(const QList<CabinetBaseItem *> &items)
{
    QMultiHash<CabinetIdentity, CabinetBaseItem *> hash;
    hash.reserve(items.size());
    // Inserted backwards, so that values() lists them in the given order.
    for (int i = items.size() - 1; i >= 0; --i) {
        CabinetBaseItem *item = items.at(i);
        if (item && item->getCabinetInfo())
            hash.insert(CabinetIdentity::of(*item->getCabinetInfo()), item);
    }
    return hash;
}

QList<CabinetBaseItem *> cabinetItems(QGraphicsScene *scene, int itemType, bool selectedOnly)
{
    QList<CabinetBaseItem *> items;
    if (!scene)
        return items;
    // Selected items come in no particular order, all items from the bottom of the stack upwards.
    const QList<QGraphicsItem *> all = selectedOnly ? scene->selectedItems() : scene->items(Qt::AscendingOrder);
    items.reserve(all.size());
    for (QGraphicsItem *item : all) {
        // The cast rests on this check alone, so itemType must belong to a CabinetBaseItem class.
        if (item->type() == itemType)
            items.append(static_cast<CabinetBaseItem *>(item));
    }
    return items;
}

} // namespace MonitorConfigCommon
