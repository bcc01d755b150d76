/*
 * Form for one cabinet type that an opener configures, runs with exec() and then reads through
 * getCabinet(). Before the run the opener sets the edit flag and hands over either an existing
 * record or a maker to start from. While the form is still open, signal_currentName puts the maker
 * and name to the opener, which answers within that same emission by calling
 * setIsAddCabinetFail(). The form can therefore refuse a taken name without knowing the library
 * itself.
 */
#pragma once

#include "baredialog.h"

#include <functional>

// Pointers are all this header needs of these types, so it stays light to include. Code that calls
// through an accessor, such as widthBox()->value(), has to include the control's own header.
class CabinetData;
class CheckBoxEx;
class DoubleSpinBoxEx;
class LineEditEx;
class QFrame;
class QLabel;
class QPushButton;
class SpinBoxEx;
class ToolButtonCombine;

// Enters or changes one cabinet type: maker, name, pixel size (from a
// cabinet package or typed) and the further data. Hands a new record to its
// opener; changes neither the library's list nor its file.
class CabinetEditFrame : public KV::Widgets::BareDialog
{
    Q_OBJECT
public:
    explicit CabinetEditFrame(QWidget *parent = nullptr);
    ~CabinetEditFrame() override;

    void setCabinetData(CabinetData *record);
    // Null until a record is set, so openers test it even after an accepted run. After an edit,
    // getting back the very pointer given to setCabinetData() means there is nothing to copy.
    CabinetData *getCabinet() const { return m_record; }
    QPushButton *getPushButton() const { return okButton(); }
    void setBIsEditCabinet(bool edit) { m_edit = edit; }
    bool isEditCabinet() const { return m_edit; }
    void setIsAddCabinetFail(bool fail) { m_duplicate = fail; }
    // The maker may be empty, as when the opener has no current row to take one from.
    void setFactoryName(const QString &maker);

    bool cabinetProductIslegal(const QString &maker);
    bool cabinetNameIsIegal(const QString &name);
    bool calculatePointSpaceRange();
    static float calcuPrecision(float value);
    static float dealDecimalData(float value);
    void updateLanguage();

    // Package file dialog; tests replace it. Gives the chosen file or "".
    void setFileChooser(std::function<QString(QWidget *)> chooser) { m_chooseFile = chooser; }

    // These reach the live controls. An opener answering signal_currentName reads the name and
    // pixel size here, because the final record is collected only after the run.
    LineEditEx *makerEdit() const { return m_makerEdit; }
    LineEditEx *nameEdit() const { return m_nameEdit; }
    CheckBoxEx *packageSwitch() const { return m_switch; }
    LineEditEx *pathEdit() const { return m_pathEdit; }
    QPushButton *browseButton() const { return m_browseBtn; }
    SpinBoxEx *widthBox() const { return m_widthBox; }
    SpinBoxEx *heightBox() const { return m_heightBox; }
    DoubleSpinBoxEx *widthMmBox() const { return m_widthMmBox; }
    DoubleSpinBoxEx *heightMmBox() const { return m_heightMmBox; }
    DoubleSpinBoxEx *weightBox() const { return m_weightBox; }
    SpinBoxEx *powerBox() const { return m_powerBox; }
    DoubleSpinBoxEx *pitchBox() const { return m_pitchBox; }
    SpinBoxEx *voltageBox() const { return m_voltageBox; }
    ToolButtonCombine *moreButton() const { return m_moreBtn; }

signals:
    void signal_addRCFGFile(bool flag);
    void signal_currentName(const QString &makerName, const QString &cabinateName);

public slots:
    void accept() override;
    void slotRCFGChecked(int state);
    void slotReadRCFGFile();
    void slot_MoreInfoOpen();

private:
    QLabel *fieldLabel(int width = 45);
    void applySize();

    CabinetData *m_record = nullptr;
    bool m_edit = false;
    // Holds the opener's latest answer to signal_currentName; true means the name cannot be used.
    bool m_duplicate = false;
    bool m_moreShown = false;
    QString m_packagePath;
    QString m_style;
    std::function<QString(QWidget *)> m_chooseFile;

    QLabel *m_makerLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_widthLabel = nullptr;
    QLabel *m_heightLabel = nullptr;
    QLabel *m_sizeLabel = nullptr;
    QLabel *m_sizeWLabel = nullptr;
    QLabel *m_sizeHLabel = nullptr;
    QLabel *m_weightLabel = nullptr;
    QLabel *m_powerLabel = nullptr;
    QLabel *m_pitchLabel = nullptr;
    QLabel *m_voltageLabel = nullptr;
    LineEditEx *m_makerEdit = nullptr;
    LineEditEx *m_nameEdit = nullptr;
    CheckBoxEx *m_switch = nullptr;
    LineEditEx *m_pathEdit = nullptr;
    QPushButton *m_browseBtn = nullptr;
    SpinBoxEx *m_widthBox = nullptr;
    SpinBoxEx *m_heightBox = nullptr;
    ToolButtonCombine *m_moreBtn = nullptr;
    QFrame *m_morePanel = nullptr;
    DoubleSpinBoxEx *m_widthMmBox = nullptr;
    DoubleSpinBoxEx *m_heightMmBox = nullptr;
    DoubleSpinBoxEx *m_weightBox = nullptr;
    SpinBoxEx *m_powerBox = nullptr;
    DoubleSpinBoxEx *m_pitchBox = nullptr;
    SpinBoxEx *m_voltageBox = nullptr;
};
