/*
 * Gives the cabinet dialogs a common look, common message boxes and one way to fill and read the
 * two-level maker tree. A record goes into the tree through addCabinetRow and comes back through
 * recordOf, which the two list functions use for each cabinet row. The notice about a damaged
 * library hangs on a view's show event and is asked for from ManageCabinets, so the views need not
 * know of each other. Nothing here keeps records; the functions pass on pointers owned elsewhere.
 */
#include "cabinetlib/cabinetdialogsupport.h"

#include "cabinetlib/managecabinets.h"

#include "shell/treeviewex.h"

#include "baredialog.h"
#include "cabinetbutton.h"
#include "custommessagebox.h"
#include "projectrecords.h"
#include "readfiletostring.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <QPushButton>
#include <QVariant>

namespace CabinetDialogs {

namespace {
QString tr(const char *text)
{
    // Free functions have no tr() of their own, so the context is named here; translations of
    // these texts are looked up under "CabinetDialogs".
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
    // A dialog without a title bar is left as it is.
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
    // Qt evaluates property selectors when a widget is polished, so changing the class of a button
    // already styled does not restyle it by itself.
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

int eraseQuestion(QWidget *parent, const QString &text)
{
    return CustomMegBox::eraseQuestionMessageBox(parent, tr("提示"), text, tr("是"), tr("否"));
}

bool reportLibrarySave(QWidget *parent, bool saved)
{
    if (!saved)
        warning(parent, tr("箱体库未能保存，此次更改只在本次运行中有效。\n%1")
                            .arg(ManageCabinets::getInstance()->libraryError()));
    // Hands the argument back unchanged, so a caller can report and test in one expression.
    return saved;
}

namespace {

void tellDamagedLibrary(QWidget *parent)
{
    QString file;
    QString keptAs;
    // False means there is nothing to tell, and no box appears.
    if (!ManageCabinets::getInstance()->takeDamagedLibrary(&file, &keptAs))
        return;
    // An empty keptAs means the damaged file could not be moved aside. The text then has to say
    // that changes will not be saved, and it names the original path.
    if (keptAs.isEmpty()) {
        warning(parent, tr("箱体库文件无法读取，箱体类型暂以默认箱体代替；该文件也无法移到一旁，已保持原样，"
                           "本次运行中的箱体库更改不会保存。\n%1\n请检查该文件夹的权限和剩余空间，关闭程序后修复该文件或换成备份，再重新启动。")
                        .arg(QDir::toNativeSeparators(file)));
        return;
    }
    // The arg call with two arguments fills both places in one pass, so a "%2" within the path is
    // not replaced by the file name.
    warning(parent, tr("箱体库文件无法读取，箱体类型暂以默认箱体代替。\n原文件已保存为：%1\n"
                       "要找回箱体类型，请关闭程序，修复该文件或换成备份，改名为 %2 后重新启动。")
                    .arg(QDir::toNativeSeparators(keptAs), QFileInfo(file).fileName()));
}

class ShowWatcher : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // After the view is on the screen, so the box stands in front of it.
            QPointer<QWidget> view = qobject_cast<QWidget *>(watched);
            // With the watcher as context the timer's call is dropped if the watcher dies first.
            // The QPointer covers the view, and the visibility test a view hidden again before the
            // event loop came round.
            QTimer::singleShot(0, this, [view] {
                if (view && view->isVisible())
                    tellDamagedLibrary(view);
            });
        }
        // False lets the event go on to the view.
        return false;
    }
};

} // namespace

void tellDamagedLibraryOnShow(QWidget *view)
{
    // The watcher is a child of the view and is deleted with it, so nobody has to remove the
    // filter.
    view->installEventFilter(new ShowWatcher(view));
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
    // A maker row has no TreeItem widget, so the cast gives null and so does the function; a null
    // item is allowed as well.
    auto *row = item ? qobject_cast<TreeItem *>(tree->itemWidget(item, 0)) : nullptr;
    return row ? qobject_cast<CabinetData *>(row->getObject()) : nullptr;
}

// Walks makers and their rows from the top, so the result follows the order on the screen. A row
// without a record is passed over.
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
        // Name and size count together: the same maker and name at 128x128 and at 128x256 are two
        // types, and holding one does not hide the other.
        if (button->getMakerName() == record->getFactory() && button->getCabinetName() == record->getCabinet()
            && button->cabinetWidth() == record->getWidth() && button->cabinetHeight() == record->getHeight())
            return true;
    }
    return false;
}

} // namespace CabinetDialogs
