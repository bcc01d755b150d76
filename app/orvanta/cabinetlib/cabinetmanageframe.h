/*
 * Declares the dialog that shows the cabinet library as a tree and remembers which types its
 * opener is to receive. The create-project form connects to signal_selectCabinets, runs the dialog
 * with exec, then reads the library again, even after a cancel if the library has changed
 * meanwhile. Records pass through as plain CabinetData pointers, so a list taken from here is only
 * usable while its library entries exist.
 */
#pragma once

#include "baredialog.h"

#include <QList>

#include <functional>

class CabinetData;
class CabinetEditFrame;
class QToolButton;
class QTreeWidgetItem;
class TreeViewEx;

// "管理箱体": the cabinet library grouped by maker; adds, edits, deletes and
// exports types, and hands the checked types to its opener on OK.
class CabinetManageFrame : public KV::Widgets::BareDialog
{
    Q_OBJECT
public:
    explicit CabinetManageFrame(QWidget *parent = nullptr);
    ~CabinetManageFrame() override;

    void setLsCabinetToolButtons(const QList<QWidget *> &buttons);
    QList<QWidget *> lsCabinetToolButtons() const { return m_paletteButtons; }
    // Returns a copy of the list, yet the pointers in it are the same records the dialog holds.
    QList<CabinetData *> lsSelectCabinets() const { return m_selected; }
    void resetCabinetDataTree();
    void addTreeViewItem(CabinetData *record, Qt::CheckState state);
    void updateTreeViewItem(CabinetData *record);
    bool checkExportCabinetList(const QList<CabinetData *> &records);
    void setScrollStyle();
    void updateLanguage();

    TreeViewEx *tree() const { return m_tree; }
    QToolButton *exportSelectedButton() const { return m_exportSelected; }
    QToolButton *exportAllButton() const { return m_exportAll; }
    QToolButton *deleteButton() const { return m_delete; }
    QToolButton *addButton() const { return m_add; }
    QToolButton *editButton() const { return m_edit; }

    // Folder dialog of the exports; tests replace it.
    void setFolderChooser(std::function<QString(QWidget *)> chooser) { m_chooseFolder = chooser; }
    // Called with every type editor before it runs (tests drive it).
    void setEditorHook(std::function<void(CabinetEditFrame *)> hook) { m_editorHook = hook; }

signals:
    void signal_addRCFGFile(bool flag);
    void signal_selectCabinets(const QList<CabinetData *> &lsSelectCabinets);

public slots:
    void accept() override;
    void slotExportAllCabinet();
    void slotExportCabinet();
    void slotDeleteCabinet();
    void slotAddCabinet();
    void slotEditCabinet();
    void slot_currentName(const QString &makerName, const QString &cabinateName);

private:
    void createActionGroup();
    void createTreeView();
    void exportRecords(const QList<CabinetData *> &records);

    QList<QWidget *> m_paletteButtons;
    QList<CabinetData *> m_library;
    QList<CabinetData *> m_selected;
    QString m_style;
    // The widget pointers start null, so the accessors above return null until the widgets are
    // built.
    TreeViewEx *m_tree = nullptr;
    QToolButton *m_exportSelected = nullptr;
    QToolButton *m_exportAll = nullptr;
    QToolButton *m_delete = nullptr;
    QToolButton *m_add = nullptr;
    QToolButton *m_edit = nullptr;
    // An empty std::function throws when it is called, so code that may have been given an empty
    // one has to test it first.
    std::function<QString(QWidget *)> m_chooseFolder;
    std::function<void(CabinetEditFrame *)> m_editorHook;
};
