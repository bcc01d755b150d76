#include "cabinetlib/cabinetdialogsupport.h"

#include "cabinetlib/managecabinets.h"

#include "shell/treeviewex.h"

#include "baredialog.h"
#include "cabinetbutton.h"
#include "custommessagebox.h"
#include "projectrecords.h"
#include "readfiletostring.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>
#include <QVariant>

namespace CabinetDialogs {

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("CabinetDialogs", text);
}
} // namespace

QString globalStyle()
{
    static const QString style = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    return style;
}

void setupTitleBar(KV::Widgets::BareDialog *dialog, const QString &closeTip)
{
    KV::Widgets::TitleBar *bar = dialog->titleBar();
    if (!bar)
        return;
    if (QAbstractButton *close = bar->titleButton(4)) {
        close->setToolTip(closeTip);
        close->setStyleSheet(globalStyle());
    }
    bar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    bar->setTitleButtonVisible(0, false);
}

void setButtonClass(QPushButton *button, const QString &cls)
{
    button->setProperty("class", cls);
}

int warning(QWidget *parent, const QString &text)
{
    return warning(parent, text, tr("确定"));
}

int warning(QWidget *parent, const QString &text, const QString &buttonText)
{
    return CustomMegBox::waringMessageBox(parent, tr("提示"), text, buttonText);
}

int question(QWidget *parent, const QString &text)
{
    return CustomMegBox::questionMessageBox(parent, tr("提示"), text, tr("是"), tr("否"));
}

bool reportLibrarySave(QWidget *parent, bool saved)
{
    if (!saved)
        warning(parent, tr("箱体库未能保存，此次更改只在本次运行中有效。\n%1")
                            .arg(ManageCabinets::getInstance()->libraryError()));
    return saved;
}

void addCabinetRow(TreeViewEx *tree, CabinetData *record, Qt::CheckState state, const QColor &makerColour,
                   bool makerToolTip)
{
    const QString maker = record->getFactory();
    QTreeWidgetItem *makerRow = nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(0) == maker) {
            makerRow = tree->topLevelItem(i);
            break;
        }
    }
    if (!makerRow) {
        makerRow = new QTreeWidgetItem(QStringList(maker));
        makerRow->setForeground(0, QBrush(makerColour));
        if (makerToolTip)
            makerRow->setToolTip(0, maker);
        tree->addTopLevelItem(makerRow);
    }
    tree->addTreeItem(makerRow, record->getCabinet(), QSize(record->getWidth(), record->getHeight()), record, state);
}

CabinetData *recordOf(TreeViewEx *tree, QTreeWidgetItem *item)
{
    auto *row = item ? qobject_cast<TreeItem *>(tree->itemWidget(item, 0)) : nullptr;
    return row ? qobject_cast<CabinetData *>(row->getObject()) : nullptr;
}

static QList<CabinetData *> collect(TreeViewEx *tree, bool checkedOnly)
{
    QList<CabinetData *> out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *maker = tree->topLevelItem(i);
        for (int j = 0; j < maker->childCount(); ++j) {
            QTreeWidgetItem *row = maker->child(j);
            if (checkedOnly && row->checkState(0) != Qt::Checked)
                continue;
            if (CabinetData *record = recordOf(tree, row))
                out.append(record);
        }
    }
    return out;
}

QList<CabinetData *> checkedRecords(TreeViewEx *tree)
{
    return collect(tree, true);
}

QList<CabinetData *> allRecords(TreeViewEx *tree)
{
    return collect(tree, false);
}

bool paletteHolds(const QList<QWidget *> &paletteButtons, const CabinetData *record)
{
    for (QWidget *widget : paletteButtons) {
        auto *button = qobject_cast<CabinetButton *>(widget);
        if (!button || button->buttonType() == CabinetButton::AddCabinet)
            continue;
        if (button->getMakerName() == record->getFactory() && button->getCabinetName() == record->getCabinet()
            && button->cabinetWidth() == record->getWidth() && button->cabinetHeight() == record->getHeight())
            return true;
    }
    return false;
}

} // namespace CabinetDialogs
