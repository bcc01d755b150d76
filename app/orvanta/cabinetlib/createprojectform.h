/*
 * Declares the modal wizard that collects a project's name, its folder and the settings of its
 * first screen into one ScreenCreateParam. The start page works through the
 * CreateProjectFormInterface overrides, which set name, path and online state, run the dialog and
 * hand back the collected values. Two flags, m_smart and m_offline, hold the current mode, while
 * the private create methods and the slots work on one shared set of widgets. Getters expose those
 * widgets so that tests can drive the form as a user would.
 */
#pragma once

#include "cabinetlib/screencreateparam.h"

#include "shell/mainwindowinterface.h"

#include "baredialog.h"

#include <QList>
#include <QSize>

#include <functional>

// These types appear here as pointers, so a forward declaration is enough and a source file that
// uses one includes its header itself. ScreenCreateParam is held by value and the interface is a
// base class, so both need their full definitions above.
class CabinetData;
class CabinetSelectionFrame;
class CheckBoxEx;
class CreateScreenSizeFrame;
class LabelEx;
class LineEditEx;
class PushButtonEx;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class SpinBoxEx;
class TreeViewEx;

// The new-project wizard: project name and folder, and what the first
// screen is made of. Normal mode checks cabinet types in the library tree;
// smart mode picks one type, columns and rows, the load of one sending card
// and a wiring pattern (offline also the card model). The start page makes
// it once and runs it for every new project.
class CreateProjectForm : public KV::Widgets::BareDialog, public CreateProjectFormInterface
{
    Q_OBJECT
public:
    explicit CreateProjectForm(QWidget *parent = nullptr);
    ~CreateProjectForm() override;

    // The start page's hook (StartPageHooks::createProjectForm).
    static CreateProjectFormInterface *createForStartPage(QWidget *parent);

    // What the start page calls.
    QWidget *widget() override { return this; }
    // The call has to name BareDialog: a plain exec() here would call this override again and
    // recurse without end.
    int exec() override { return BareDialog::exec(); }
    bool getAutoLineState() override;
    // Hands out a reference to the form's own member, so it is valid as long as the form lives and
    // shows later changes. A caller that needs the values past the next run has to copy them.
    const ScreenCreateParam &getcreateParam() override { return m_param; }
    void readCabinetData() override;
    void setAutoLine(bool autoLine) override;
    void setOnLineEnable(bool online) override;
    void setProjectName(const QString &name) override;
    void setProjectPath(const QString &path) override;
    void updateCoopComboxData() override;
    void updateLanguage() override;

    bool fileNameIslegal(const QString &name);
    bool filePathIslegal(const QString &path);
    int getCurConnectType() const;
    bool isSmartMode() const { return m_smart; }
    bool isOffline() const { return m_offline; }

    // Widgets the tests drive.
    LineEditEx *nameEdit() const { return m_nameEdit; }
    LineEditEx *pathEdit() const { return m_pathEdit; }
    QComboBox *modelBox() const { return m_modelBox; }
    TreeViewEx *cabinetTree() const { return m_tree; }
    QWidget *deviceSection() const { return m_equipWidget; }
    QWidget *smartPanel() const { return m_aiWidget; }
    SpinBoxEx *loadWidthBox() const { return m_widthBox; }
    SpinBoxEx *loadHeightBox() const { return m_heightBox; }
    CheckBoxEx *autoLineBox() const { return m_autoLineBox; }
    // The list is a copy but its pointers are the form's own buttons, so changing a button through
    // it changes the form.
    QList<QToolButton *> lineButtons() const { return m_lineButtons; }
    CabinetSelectionFrame *selectionFrame() const { return m_selection; }
    CreateScreenSizeFrame *sizeFrame() const { return m_size; }
    PushButtonEx *modeButton() const { return m_modeBtn; }
    PushButtonEx *acceptButton() const { return m_okBtn; }
    PushButtonEx *cabinetManageButton() const { return m_cabinetManageBtn; }
    QStringList captionTexts() const;

    // Folder dialog of the browse button; tests replace it.
    void setFolderChooser(std::function<QString(QWidget *, const QString &)> chooser) { m_chooseFolder = chooser; }

public slots:
    void accept() override;
    void slot_BrowseClicked();
    void slot_ModelClicked();
    void slot_CabinetManager();
    void slot_setLineButtonCheckState();
    void slot_AutoLineStateChanged(int state);
    void slot_chengeCurrentValue(const QString &model);
    void slot_getTestWidthWarning(int value);
    void slot_getTestHeightWarning(int value);
    void slot_selectCabinets(const QList<CabinetData *> &cabinets);

private:
    void createProName();
    void createEauipSel();
    void createCabinetSet();
    void createAiWidget();
    void createCoopFrame();
    void createScreenSizeFrame();
    void createScreenResolutionFrame();
    void createConnFrame();
    void setScrollStyle();
    void createBtnLayout();
    void setComboBoxScroll();
    void applyMode();
    void updateLanguageByMode();
    void addTreeViewItem(CabinetData *record);
    // What the library holds, to tell whether a cancelled library dialog
    // changed it.
    static QStringList libraryTypes();
    void appentCabinetList();
    void initEnterMoudel();
    void getDeviceMoudelID();
    void setWarning(SpinBoxEx *box, bool warn);

    QString m_style;
    QString m_projectPath;
    // Starts in normal mode; isSmartMode() reports this flag.
    bool m_smart = false;
    // Stated the other way round from the argument of setOnLineEnable(online), so mind the sense
    // when the two meet.
    bool m_offline = false;
    // Both lists hold plain pointers, so clearing them or destroying the form frees no record.
    QList<CabinetData *> m_libraryCabinets;
    QList<CabinetData *> m_preselected;
    // The three sizes are ordered minimum, default, warning in both directions: 800, 1920, 3840
    // for the width and 600, 1080, 3840 for the height. A default outside that span would start
    // the form with a load below its minimum or above its warning size.
    QSize m_defaultLoad{1920, 1080};
    QSize m_loadMinimum{800, 600};
    QSize m_loadWarning{3840, 3840};
    // Width and height have a flag of their own, so one can be in warning while the other is not.
    bool m_widthWarning = false;
    bool m_heightWarning = false;
    // A member rather than a local of one run, so its values stay after exec() returns and remain
    // until something overwrites them.
    ScreenCreateParam m_param;
    // An empty std::function throws std::bad_function_call when called, so a chooser must be in
    // place before the browse button uses it.
    std::function<QString(QWidget *, const QString &)> m_chooseFolder;

    // The widget pointers from here on start null and m_lineButtons starts empty, so code that
    // runs before a widget is built can test for that.
    QLabel *m_nameCaption = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_pathLabel = nullptr;
    LineEditEx *m_nameEdit = nullptr;
    LineEditEx *m_pathEdit = nullptr;
    QPushButton *m_browseBtn = nullptr;
    QWidget *m_equipWidget = nullptr;
    LabelEx *m_equipLabel = nullptr;
    QComboBox *m_modelBox = nullptr;
    QLabel *m_cabinetCaption = nullptr;
    PushButtonEx *m_cabinetManageBtn = nullptr;
    TreeViewEx *m_tree = nullptr;
    QWidget *m_aiWidget = nullptr;
    QFrame *m_coopFrame = nullptr;
    CabinetSelectionFrame *m_selection = nullptr;
    QLabel *m_sizeCaption = nullptr;
    CreateScreenSizeFrame *m_size = nullptr;
    QLabel *m_loadCaption = nullptr;
    QLabel *m_widthLabel = nullptr;
    QLabel *m_heightLabel = nullptr;
    SpinBoxEx *m_widthBox = nullptr;
    SpinBoxEx *m_heightBox = nullptr;
    QLabel *m_connCaption = nullptr;
    CheckBoxEx *m_autoLineBox = nullptr;
    QFrame *m_connectFrame = nullptr;
    QList<QToolButton *> m_lineButtons;
    PushButtonEx *m_modeBtn = nullptr;
    PushButtonEx *m_okBtn = nullptr;
    PushButtonEx *m_cancelBtn = nullptr;
};
