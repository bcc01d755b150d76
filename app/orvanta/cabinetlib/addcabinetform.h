/*
 * Declares two dialogs around the cabinet types of the library. AddCabinetImportForm gathers a
 * maker, a name and a file and sends them out as three strings;
 * AddCabinetForm::on_notifyCabinetData takes the same three strings, so an import can be passed
 * straight to the dialog that holds the tree. AddCabinetForm itself works with CabinetData
 * pointers: library list, ticked list and signal_notifyAddCabine carry pointers to records, not
 * copies of them.
 */
#pragma once

#include "baredialog.h"

#include <QList>

#include <functional>

class AddCabinetImportForm;
class CabinetData;
class LabelEx;
class LineEditEx;
class PushButtonEx;
class QComboBox;
class TreeViewEx;

// Imports a cabinet type from a single-file configuration (".rcfg"): maker,
// name and file are checked and handed on by notifyCabinetData.
class AddCabinetImportForm : public KV::Widgets::BareDialog
{
    Q_OBJECT
public:
    explicit AddCabinetImportForm(QWidget *parent = nullptr);
    ~AddCabinetImportForm() override;

    void setLsCabinets(const QList<CabinetData *> &cabinets);
    // Returns a copy of the list, but its pointers lead to the same records, so a change made
    // through one of them shows here too.
    QList<CabinetData *> lsCabinets() const { return m_cabinets; }
    void updateLanguage();
    void createUi();

    QComboBox *makerBox() const { return m_makerBox; }
    LineEditEx *nameEdit() const { return m_nameEdit; }
    LineEditEx *fileEdit() const { return m_fileEdit; }
    PushButtonEx *acceptButton() const { return m_okBtn; }
    // The function gets a widget as the dialog's parent and returns a path; setting another one
    // supplies a path without a file dialog being opened.
    void setFileChooser(std::function<QString(QWidget *)> chooser) { m_chooseFile = chooser; }

signals:
    void notifyCabinetData(const QString &makerName, const QString &cabinetName, const QString &filePath);

public slots:
    void on_accept();
    void on_browsePath();
    // The body is empty, so activating an entry changes nothing here; the current maker is to be
    // read from makerBox().
    void on_comboBoxActivated(int) {}

private:
    QList<CabinetData *> m_cabinets;
    QString m_style;
    std::function<QString(QWidget *)> m_chooseFile;
    LabelEx *m_makerLabel = nullptr;
    LabelEx *m_nameLabel = nullptr;
    LabelEx *m_fileLabel = nullptr;
    QComboBox *m_makerBox = nullptr;
    LineEditEx *m_nameEdit = nullptr;
    LineEditEx *m_fileEdit = nullptr;
    PushButtonEx *m_okBtn = nullptr;
    PushButtonEx *m_cancelBtn = nullptr;
};

// Picks cabinet types of the library for the cabinet palette; the types the
// palette holds start ticked. The ticked entries go out by signal.
class AddCabinetForm : public KV::Widgets::BareDialog
{
    Q_OBJECT
public:
    explicit AddCabinetForm(QWidget *parent = nullptr);
    ~AddCabinetForm() override;

    void setLsCabinetToolButtons(const QList<QWidget *> &buttons);
    QList<QWidget *> lsCabinetToolButtons() const { return m_paletteButtons; }
    void readCabinetList();
    void addTreeViewItem(const QString &maker, const QString &name, CabinetData *record, Qt::CheckState state);
    void updateLanguage();
    void setScrollStyle() {}

    TreeViewEx *tree() const { return m_tree; }
    PushButtonEx *importButton() const { return m_importBtn; }
    PushButtonEx *acceptButton() const { return m_okBtn; }
    AddCabinetImportForm *importForm() const { return m_import; }
    // The pointers stay usable only as long as the records they lead to exist.
    QList<CabinetData *> tickedEntries() const { return m_ticked; }

signals:
    void signal_notifyAddCabine(const QList<CabinetData *> &cabinets);

public slots:
    void on_importClicked();
    void on_notifyCabinetData(const QString &makerName, const QString &cabinetName, const QString &filePath);
    void on_ManageCabinet();
    // Overrides the virtual slot, so a call through a base pointer ends up here as well.
    void accept() override;

private:
    void initDialog();
    void createTreeView();
    void initTreeView() { createTreeView(); }
    void createButton();

    TreeViewEx *m_tree = nullptr;
    PushButtonEx *m_importBtn = nullptr;
    PushButtonEx *m_okBtn = nullptr;
    PushButtonEx *m_cancelBtn = nullptr;
    AddCabinetImportForm *m_import = nullptr;
    QList<CabinetData *> m_library;
    QList<QWidget *> m_paletteButtons;
    QList<CabinetData *> m_ticked;
    QString m_style;
};
