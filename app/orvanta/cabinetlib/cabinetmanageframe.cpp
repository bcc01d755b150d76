/*
 * Shows the cabinet library as a tree of makers with a checkable row for each type, and adds,
 * edits, deletes and exports types from it. Rows lead back to the records ManageCabinets holds, so
 * the ticked rows give the very pointers its calls take. Ticks decide what is edited, deleted,
 * exported as a selection and handed out by accept(); adding uses just the current row, to suggest
 * a maker. Add and edit both run a CabinetEditFrame and answer its name question through
 * setIsAddCabinetFail() while it is open.
 */
#include "cabinetlib/cabinetmanageframe.h"

#include "cabinetlib/cabinetdialogsupport.h"
#include "cabinetlib/cabineteditframe.h"
#include "cabinetlib/cabinetlibdefs.h"
#include "cabinetlib/managecabinets.h"

#include "shell/treeviewex.h"

#include "inputcontrols.h"

#include "projectrecords.h"

#include <QBoxLayout>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStyle>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {

QFrame *darkLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("background-color: rgb(8,7,12);border:0;"));
    return line;
}

QToolButton *toolButton(QWidget *parent, const QString &image, QStyle::StandardPixmap fallback)
{
    auto *button = new QToolButton(parent);
    button->setFixedSize(30, 30);
    const QString base = QStringLiteral(":/Resource/Image/CabinetManage/") + image;
    // Without the tool images a standard icon tells the buttons apart.
    if (!QFile::exists(base + QStringLiteral("_normal.png")))
        button->setIcon(parent->style()->standardIcon(fallback));
    // One arg() call replaces all three "%1" marks with the same base path, so the normal, hover
    // and pressed images must share it and differ in their suffix alone.
    button->setStyleSheet(QStringLiteral("QToolButton{background:rgb(56,58,63);border-image:url(%1_normal.png);}"
                                         "QToolButton:hover{border-image:url(%1_hover.png);}"
                                         "QToolButton:pressed{border-image:url(%1_pressed.png);}")
                              .arg(base));
    return button;
}

} // namespace

CabinetManageFrame::CabinetManageFrame(QWidget *parent)
    : BareDialog(parent)
    , m_style(CabinetDialogs::globalStyle())
{
    CabinetDialogs::tellDamagedLibraryOnShow(this);
    // Kept as a callable so that the folder choice can be replaced; exportRecords() takes an empty
    // result as cancelled.
    m_chooseFolder = [](QWidget *owner) {
        return QFileDialog::getExistingDirectory(owner, CabinetManageFrame::tr("选择目录"), QString(),
                                                 QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };
    auto *inner = new QVBoxLayout;
    inner->setSpacing(16);
    inner->setContentsMargins(20, 0, 20, 0);
    // Has to run before the tool row is filled, since it creates the buttons added there. The same
    // holds for createTreeView() and the tree.
    createActionGroup();
    auto *tools = new QHBoxLayout;
    tools->setSpacing(10);
    tools->addWidget(m_exportSelected);
    tools->addWidget(m_exportAll);
    tools->addStretch(10);
    tools->addWidget(m_delete);
    tools->addWidget(m_add);
    tools->addWidget(m_edit);
    inner->addLayout(tools);
    createTreeView();
    inner->addWidget(m_tree);

    auto *content = new QVBoxLayout;
    content->setSpacing(16);
    content->setContentsMargins(4, 0, 4, 0);
    content->addWidget(darkLine(this));
    content->addLayout(inner);
    content->addWidget(darkLine(this));
    setLayout(content);

    CabinetDialogs::setupTitleBar(this, tr("关闭"));
    buttonLayout()->setSpacing(20);
    buttonLayout()->setContentsMargins(20, 10, 20, 10);
    for (QPushButton *button : {okButton(), cancelButton()}) {
        button->setFixedSize(80, 30);
        button->setStyleSheet(m_style);
    }
    CabinetDialogs::setButtonClass(okButton(), QStringLiteral("Active"));
    CabinetDialogs::setButtonClass(cancelButton(), QStringLiteral("NoActive"));
    setStyleSheet(m_style);
    setAttribute(Qt::WA_ShowModal, true);
    setFixedSize(400, 500);
    // Sets texts on buttons that must exist by now.
    updateLanguage();
    // No palette buttons are known yet at this point; setLsCabinetToolButtons() fills the tree
    // again once they are.
    resetCabinetDataTree();
}

CabinetManageFrame::~CabinetManageFrame() = default;

void CabinetManageFrame::createActionGroup()
{
    m_exportSelected = toolButton(this, QStringLiteral("btn_Export"), QStyle::SP_DialogSaveButton);
    m_exportAll = toolButton(this, QStringLiteral("btn_ExportAll"), QStyle::SP_DriveHDIcon);
    m_delete = toolButton(this, QStringLiteral("btn_Delete"), QStyle::SP_TrashIcon);
    m_add = toolButton(this, QStringLiteral("btn_Add"), QStyle::SP_FileDialogNewFolder);
    m_edit = toolButton(this, QStringLiteral("btn_Edit"), QStyle::SP_FileDialogDetailedView);
    connect(m_exportSelected, &QToolButton::clicked, this, &CabinetManageFrame::slotExportCabinet);
    connect(m_exportAll, &QToolButton::clicked, this, &CabinetManageFrame::slotExportAllCabinet);
    connect(m_delete, &QToolButton::clicked, this, &CabinetManageFrame::slotDeleteCabinet);
    connect(m_add, &QToolButton::clicked, this, &CabinetManageFrame::slotAddCabinet);
    connect(m_edit, &QToolButton::clicked, this, &CabinetManageFrame::slotEditCabinet);
}

void CabinetManageFrame::createTreeView()
{
    m_tree = new TreeViewEx(this);
    // Fits the dialog's fixed width: 400 less the margins of 2 x 4 and 2 x 20 leaves 352.
    m_tree->setFixedWidth(350);
    m_tree->horizontalScrollBar()->hide();
    setScrollStyle();
}

void CabinetManageFrame::setScrollStyle()
{
    for (QScrollBar *bar : {m_tree->verticalScrollBar(), m_tree->horizontalScrollBar()}) {
        bar->setObjectName(QStringLiteral("TreeWidgetScrollBar"));
        bar->setStyleSheet(m_style);
    }
}

void CabinetManageFrame::updateLanguage()
{
    setWindowTitle(tr("管理箱体"));
    okButton()->setText(tr("确定"));
    cancelButton()->setText(tr("取消"));
    m_exportSelected->setToolTip(tr("导出选中箱体"));
    m_exportAll->setToolTip(tr("导出全部箱体"));
    m_delete->setToolTip(tr("删除"));
    m_add->setToolTip(tr("添加"));
    m_edit->setToolTip(tr("编辑"));
}

// Rebuilds the tree because a row's tick starts from whether the palette holds its record. Ticks
// the user has set since the last fill are replaced.
void CabinetManageFrame::setLsCabinetToolButtons(const QList<QWidget *> &buttons)
{
    m_paletteButtons = buttons;
    resetCabinetDataTree();
}

void CabinetManageFrame::resetCabinetDataTree()
{
    // Fetches the list afresh, so the rows follow the library's present records and not an earlier
    // copy of the list.
    m_library = ManageCabinets::getInstance()->getCabinets();
    if (!m_library.isEmpty())
        m_tree->removeAllItem();
    for (CabinetData *record : qAsConst(m_library)) {
        addTreeViewItem(record, CabinetDialogs::paletteHolds(m_paletteButtons, record) ? Qt::Checked : Qt::Unchecked);
    }
    m_tree->expandAll();
    m_tree->setFocus();
}

void CabinetManageFrame::addTreeViewItem(CabinetData *record, Qt::CheckState state)
{
    CabinetDialogs::addCabinetRow(m_tree, record, state, QColor(210, 210, 210));
}

// Finds the row by its tick and not by the record, so it relies on slotEditCabinet() letting
// exactly one ticked type through. With two ticks both rows would show this record's name and
// size. The maker heading needs no change, as an edit leaves the maker alone.
void CabinetManageFrame::updateTreeViewItem(CabinetData *record)
{
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *maker = m_tree->topLevelItem(i);
        for (int j = 0; j < maker->childCount(); ++j) {
            QTreeWidgetItem *row = maker->child(j);
            if (row->checkState(0) != Qt::Checked)
                continue;
            // The name and size are shown by a widget placed on the row, so they are set there and
            // not as item text.
            if (auto *entry = qobject_cast<TreeItem *>(m_tree->itemWidget(row, 0))) {
                entry->setCabinetName(record->getCabinet());
                entry->setCabinetSize(QSize(record->getWidth(), record->getHeight()));
            }
        }
    }
}

void CabinetManageFrame::slotAddCabinet()
{
    CabinetEditFrame editor(this);
    // Connected before exec(), because the question comes while the editor runs and its answer
    // must be in place when the signal returns.
    connect(&editor, &CabinetEditFrame::signal_currentName, this, &CabinetManageFrame::slot_currentName);
    connect(&editor, &CabinetEditFrame::signal_addRCFGFile, this, &CabinetManageFrame::signal_addRCFGFile);
    editor.setWindowTitle(tr("添加箱体"));
    editor.getPushButton()->setText(tr("添加"));
    editor.setBIsEditCabinet(false);
    QString maker;
    // On a maker's heading this walks down to that maker's first type; on a type's row it stays
    // put. Without a current row, or a record behind it, the maker stays empty.
    if (QTreeWidgetItem *row = m_tree->currentItem()) {
        while (row->childCount() > 0)
            row = row->child(0);
        if (CabinetData *record = CabinetDialogs::recordOf(m_tree, row))
            maker = record->getFactory();
    }
    editor.setFactoryName(maker);
    if (m_editorHook)
        m_editorHook(&editor);
    // Acceptance alone is not enough: the editor's record pointer starts as null.
    if (editor.exec() != QDialog::Accepted || !editor.getCabinet())
        return;
    ManageCabinets *library = ManageCabinets::getInstance();
    const bool saved = library->appendCabinet({editor.getCabinet()});
    // The row holds the library's own copy, which outlives the editor.
    CabinetData *stored = library->getCabinets().isEmpty() ? nullptr : library->getCabinets().last();
    if (stored)
        addTreeViewItem(stored, Qt::Checked);
    m_tree->expandAll();
    CabinetDialogs::reportLibrarySave(this, saved);
}

// Works on the single ticked type, whatever row is current. The editor delivers a separate record
// whose values are copied into the library's own one, so pointers held by the tree stay valid.
void CabinetManageFrame::slotEditCabinet()
{
    const QList<CabinetData *> checked = CabinetDialogs::checkedRecords(m_tree);
    if (checked.size() >= 2) {
        CabinetDialogs::warning(this, tr("不支持多个箱体同时修改"));
        return;
    }
    if (checked.isEmpty()) {
        CabinetDialogs::warning(this, tr("请选择需要修改的箱体"));
        return;
    }
    CabinetData *target = checked.first();
    // A type without a package is edited by the add rules, its pixel boxes
    // open: the size shown at saving is the type's size from then on.
    const bool sizeEdited = target->getFilePath().isEmpty();
    CabinetEditFrame editor(this);
    editor.setWindowTitle(tr("编辑箱体"));
    editor.getPushButton()->setText(tr("保存"));
    editor.setBIsEditCabinet(true);
    editor.setCabinetData(target);
    // The package goes under the type's new name: a name another type has,
    // or the file of that name another type uses, would lose that type's
    // package. The editor then stays open for another name.
    connect(&editor, &CabinetEditFrame::signal_currentName, this,
            [&editor, target, sizeEdited](const QString &maker, const QString &name) {
                const ManageCabinets *library = ManageCabinets::getInstance();
                // Named as the save below names it: by the name as typed.
                const QString fileName = CabinetLib::packageFileName(
                    target->getFactory(), editor.nameEdit()->text(),
                    sizeEdited ? editor.widthBox()->value() : target->getWidth(),
                    sizeEdited ? editor.heightBox()->value() : target->getHeight());
                // An empty file name, from a maker or name unfit for a file, leaves this empty too
                // and switches off the path comparison below. The comparison of names still
                // applies.
                const QString package = fileName.isEmpty() ? QString() : library->cabinetDir() + fileName;
                bool taken = false;
                for (const CabinetData *record : library->getCabinets()) {
                    // The type being edited is no rival to itself, so saving it under its present
                    // name is allowed.
                    if (record == target)
                        continue;
                    // Comparing names is not enough, because different pairs can give one file:
                    // maker "A_B" with name "C" and maker "A" with name "B_C" both start with
                    // "A_B_C_". Both sides are made absolute so that two spellings of a path still
                    // match.
                    taken = taken
                        || (record->getFactory().trimmed() == maker && record->getCabinet().trimmed() == name)
                        || (!package.isEmpty() && !record->getFilePath().isEmpty()
                            && QFileInfo(record->getFilePath()).absoluteFilePath()
                                == QFileInfo(package).absoluteFilePath());
                }
                editor.setIsAddCabinetFail(taken);
            });
    if (m_editorHook)
        m_editorHook(&editor);
    if (editor.exec() != QDialog::Accepted)
        return;
    const CabinetData *edited = editor.getCabinet();
    // The same pointer back means the editor made no new record, so there is nothing to copy or
    // save.
    if (!edited || edited == target)
        return;
    // A send finds a type's package in the library folder by the type's
    // maker, name and size, so the edited type's package goes there under
    // the name the type has now.
    ManageCabinets *library = ManageCabinets::getInstance();
    // Remembered before setFilePath() overwrites it, since the old package can be dropped only
    // after the save.
    const QString previous = target->getFilePath();
    // A type that had a package keeps its own size, whatever the editor's record says. Only one
    // that started without a package takes the edited size, and sizeEdited was settled before the
    // editor ran, so choosing a package now does not change that.
    const int width = sizeEdited ? edited->getWidth() : target->getWidth();
    const int height = sizeEdited ? edited->getHeight() : target->getHeight();
    QString package = edited->getFilePath();
    if (!package.isEmpty()) {
        const QString fileName = CabinetLib::packageFileName(target->getFactory(), edited->getCabinet(), width, height);
        // An empty result means the package was not put in place. The edit still goes on with the
        // path the editor gave, after a warning that carries the library's reason.
        const QString placed = fileName.isEmpty() ? QString() : library->installPackage(package, fileName);
        if (!placed.isEmpty())
            package = placed;
        else if (!fileName.isEmpty())
            // A send would not find the package under the type's new name.
            CabinetDialogs::warning(this, library->lastPackageError());
    }
    // Written into the existing record field by field. The maker is left out, which is why the
    // file name above is built from the target's maker and the edited name.
    target->setFilePath(package);
    target->setWidth(width);
    target->setHeight(height);
    target->setCabinet(edited->getCabinet());
    target->setCabinetsize(edited->getCabinetsize());
    target->setCabinetHsize(edited->getCabinetHsize());
    target->setCabinetweight(edited->getCabinetweight());
    target->setCabinetpower(edited->getCabinetpower());
    target->setCabinetPointspace(edited->getCabinetPointspace());
    target->setCabinetVoltage(edited->getCabinetVoltage());
    const bool saved = library->editCabinet(target);
    // The previous library file may still name the previous package.
    if (saved && previous != package)
        library->dropUnusedPackage(previous);
    updateTreeViewItem(target);
    CabinetDialogs::reportLibrarySave(this, saved);
}

// Takes the ticked records before touching the tree, because removing the rows also removes the
// ticks they are read from. The question comes before any change, so declining leaves tree and
// library as they were.
void CabinetManageFrame::slotDeleteCabinet()
{
    m_library = ManageCabinets::getInstance()->getCabinets();
    const QList<CabinetData *> checked = CabinetDialogs::checkedRecords(m_tree);
    if (checked.isEmpty()) {
        CabinetDialogs::warning(this, tr("请选择需要删除的箱体"));
        return;
    }
    // At least one type has to remain: of five types four may go, but not five. The list was
    // fetched just above so that the count includes types added since the tree was filled.
    if (checked.size() >= m_library.size()) {
        CabinetDialogs::warning(this, tr("箱体不能全部删除"));
        return;
    }
    if (CabinetDialogs::eraseQuestion(this, tr("是否删除选中箱体")) != 1)
        return;
    // Advances only past a maker that stays. When the heading at index 0 is removed, the next one
    // moves to index 0 and would be skipped if i went up.
    for (int i = 0; i < m_tree->topLevelItemCount();) {
        QTreeWidgetItem *maker = m_tree->topLevelItem(i);
        // Runs backwards because taking a child shifts those after it: with rows 0, 1 and 2,
        // removing 2 leaves 0 and 1 where they were.
        for (int j = maker->childCount() - 1; j >= 0; --j) {
            if (maker->child(j)->checkState(0) == Qt::Checked)
                delete maker->takeChild(j);
        }
        // A maker whose last type has gone loses its heading too. takeTopLevelItem() only detaches
        // the item, so it has to be deleted here.
        if (maker->childCount() == 0) {
            delete m_tree->takeTopLevelItem(i);
            continue;
        }
        ++i;
    }
    CabinetDialogs::reportLibrarySave(this, ManageCabinets::getInstance()->deleteCabinets(checked));
}

void CabinetManageFrame::slotExportAllCabinet()
{
    exportRecords(CabinetDialogs::allRecords(m_tree));
}

void CabinetManageFrame::slotExportCabinet()
{
    exportRecords(CabinetDialogs::checkedRecords(m_tree));
}

// The folder is asked for first, so a cancelled choice ends quietly and the check for packages
// warns only when an export was really wanted.
void CabinetManageFrame::exportRecords(const QList<CabinetData *> &records)
{
    const QString folder = m_chooseFolder ? m_chooseFolder(this) : QString();
    if (folder.isEmpty()) {
        raise();
        return;
    }
    if (!checkExportCabinetList(records))
        return;
    ManageCabinets *library = ManageCabinets::getInstance();
    if (!library->saveCabinetList(records, folder))
        CabinetDialogs::warning(this, tr("箱体导出失败，以下箱体文件未能复制到所选目录：\n%1")
                                          .arg(library->lastPackageError()));
}

// One record with a package is enough to go on: of three types with a single package among them,
// the export proceeds. An empty list, as when nothing is ticked, ends in the warning.
bool CabinetManageFrame::checkExportCabinetList(const QList<CabinetData *> &records)
{
    for (const CabinetData *record : records) {
        if (!record->getFilePath().isEmpty())
            return true;
    }
    CabinetDialogs::warning(this, tr("导出的箱体未包含配置文件"));
    return false;
}

// Answers the add dialog's name question. Library names are trimmed before comparing, so a stored
// " A1 " still clashes with "A1"; case does count. The edit dialog uses its own check instead,
// which leaves out the type being edited.
void CabinetManageFrame::slot_currentName(const QString &makerName, const QString &cabinateName)
{
    // The whole library is asked, so that two types can never share a
    // package name.
    bool exists = false;
    for (const CabinetData *record : ManageCabinets::getInstance()->getCabinets()) {
        exists = exists
            || (record->getFactory().trimmed() == makerName && record->getCabinet().trimmed() == cabinateName);
    }
    // sender() finds the editor that asked, so this works only as a slot called by a signal. A
    // direct call would leave the answer unset.
    if (auto *editor = qobject_cast<CabinetEditFrame *>(sender()))
        editor->setIsAddCabinetFail(exists);
}

// Hands out the ticked records before the dialog closes, so receivers have the selection by the
// time exec() returns. They get pointers to the library's records, not copies, and an empty list
// when nothing is ticked.
void CabinetManageFrame::accept()
{
    m_selected = CabinetDialogs::checkedRecords(m_tree);
    emit signal_selectCabinets(m_selected);
    QDialog::accept();
}
