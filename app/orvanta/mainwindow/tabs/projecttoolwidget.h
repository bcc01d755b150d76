#pragma once

#include "shell/commomtoolwidget.h"

#include <QFrame>

class ComboBoxEx;
class KVToolButton;

// The project commands (new, open, save, save as, export) and the language
// tile. The main window fills and connects the language combo box itself.
class ProjectToolWidget : public QFrame
{
    Q_OBJECT
public:
    explicit ProjectToolWidget(QWidget *parent = nullptr);

    ComboBoxEx *getLanguageSelectedComBox() const { return m_languageTile.comboBox; }
    void updateLanguage();

    KVToolButton *newButton() const { return m_newBtn; }
    KVToolButton *openButton() const { return m_openBtn; }
    KVToolButton *saveButton() const { return m_saveBtn; }
    KVToolButton *saveAsButton() const { return m_saveAsBtn; }
    KVToolButton *exportButton() const { return m_exportBtn; }
    QPushButton *languageTileButton() const { return m_languageTile.button; }

signals:
    void signal_fileNew();
    void signal_fileOpen();
    void signal_fileSave();
    void signal_fileSaveas();
    void signal_fileExport();

public slots:
    void slot_fileNewAction();
    void slot_fileOpenAction();
    void slot_fileSaveAction();
    void slot_fileSaveasAction();
    void slot_fileExportAction();
    void slot_btnLanguageSelected();

private:
    CommomToolWidget *m_fileGroup = nullptr;
    CommomToolWidget *m_languageGroup = nullptr;
    KVToolButton *m_newBtn = nullptr;
    KVToolButton *m_openBtn = nullptr;
    KVToolButton *m_saveBtn = nullptr;
    KVToolButton *m_saveAsBtn = nullptr;
    KVToolButton *m_exportBtn = nullptr;
    ToolTabKit::ComboTile m_languageTile;
};
