/*
 * Declares a dialog that keeps a caller's cabinet list and a chosen package path until the user
 * confirms, then hands both back in one signal. The widgets are created once by the constructor
 * and stay owned by their Qt parents, so the accessors return borrowed pointers.
 */
#pragma once

#include "baredialog.h"

#include <QList>

#include <functional>

class CabinetInfo;
class LabelEx;
class LineEditEx;
class PushButtonEx;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class RadioButtonEx;

// "参数更新": asks for the cabinet package with which the receiving cards of
// the given cabinets are to be updated, and reports it by signal; it sends
// nothing itself and stays open after "更新".
class ParametricUpdate : public KV::Widgets::BareDialog
{
    Q_OBJECT
public:
    explicit ParametricUpdate(QWidget *parent = nullptr);
    ~ParametricUpdate() override;

    // Call before the user confirms; until then the signal would carry an empty list.
    void setLsCabinetInfo(const QList<CabinetInfo *> &cabinets);
    QString filePath() const { return m_filePath; }
    void updateLanguage();

    QLabel *makerValue() const { return m_makerValue; }
    QLabel *sizeValue() const { return m_sizeValue; }
    LineEditEx *pathEdit() const { return m_pathEdit; }
    QPushButton *browseButton() const { return m_browseBtn; }
    // Replaces the file dialog opened by the browse button. An empty function is allowed and acts
    // like a cancelled choice.
    void setFileChooser(std::function<QString(QWidget *)> chooser) { m_chooseFile = chooser; }

signals:
    // Emitted on each confirmation with a non-empty path. The list holds the same pointers that
    // setLsCabinetInfo received.
    void sendUpdateParam(const QList<CabinetInfo *> &lsCabinetInfo, const QString &filePath);

public slots:
    void accept() override;
    void slot_openFileDialog();
    void slot_formNetWorkDownLoad() {}
    void slot_updateBtn() {}

private:
    void initDialog();
    void createTopWidgets();
    void createBottomWidgets() {}
    void createSplitLine();

    QList<CabinetInfo *> m_cabinets;
    QString m_filePath;
    QString m_style;
    std::function<QString(QWidget *)> m_chooseFile;
    QFrame *m_topLine = nullptr;
    QFrame *m_paramFrame = nullptr;
    QFrame *m_splitLine = nullptr;
    QLabel *m_makerLabel = nullptr;
    QLabel *m_makerValue = nullptr;
    QLabel *m_sizeLabel = nullptr;
    QLabel *m_sizeValue = nullptr;
    RadioButtonEx *m_localRadio = nullptr;
    RadioButtonEx *m_netRadio = nullptr;
    LineEditEx *m_pathEdit = nullptr;
    QPushButton *m_browseBtn = nullptr;
    QComboBox *m_netBox = nullptr;
    PushButtonEx *m_downloadBtn = nullptr;
};
