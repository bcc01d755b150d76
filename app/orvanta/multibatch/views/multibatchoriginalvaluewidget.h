#pragma once

#include "batchmodelmanager.h"
#include "ledcolortype.h"

#include <QFrame>
#include <QList>

class Colorimeter;
class LabelEx;
class OriginalValueDefalutSetting;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// The original-value panel under the screen view: colorimeter choice,
// chromaticity precision, the measured brightness and x, y of the selected
// batch's primaries, and the legend of the area colours.
class MultiBatchOriginalValueWidget : public QFrame
{
    Q_OBJECT
public:
    explicit MultiBatchOriginalValueWidget(QWidget *parent = nullptr);
    ~MultiBatchOriginalValueWidget() override;

    void updateUIUsedFile();
    void updateTableWidgetItemValue(bool reset);
    void updateUIUsedImportFile();
    void setOriginalWidgetDisabeld(bool disabled);
    void updateScreenPreviewerWidget();
    bool isColorGamutWithinRange(double x, double y, baseCommon::LEDColorType color) const;

    // The folder the colorimeter file is looked for in ("/colorimeterConfig/
    // ColorimeterConfig.xml" below it); the program folder unless a test sets
    // another. Read when a panel is built.
    static void setProgramFolder(const QString &folder);
    static QString colorimeterConfigPath();
    // The user's own file of the same name in the per-user data folder,
    // read after the program's.
    static QString userColorimeterConfigPath();

    QComboBox *colorimeterComboBox() const { return m_colorimeterComboBox; }
    QDoubleSpinBox *precisionSpinBox() const { return m_precisionSpinBox; }
    QTableWidget *measuredValueTable() const { return m_measuredValueTable; }
    QPushButton *primaryButton(int row) const;
    QList<Colorimeter *> colorimeters() const { return m_colorimeterList; }
    LabelEx *precisionLabel() const { return m_precisionLabel; }

signals:
    void signal_currentPreviewColor(Qt::GlobalColor color);
    void signal_rectListShow();

private slots:
    void slot_currentIndexChanged(int index);
    void slot_valueChangedSpinBox(double value);
    void slot_redBtnClicked();
    void slot_greenBtnClicked();
    void slot_blueBtnClicked();
    void slot_tableWidgetItemDoubleClicked(QTableWidgetItem *pItem);
    void slot_tableWidgetItemChanged(QTableWidgetItem *pItem);
    void slot_tableWidgetCurrentItemChanged(QTableWidgetItem *pCurItem, QTableWidgetItem *pPreItem);

private:
    void buildUI();
    QFrame *buildMainLeftWidgetUI();
    QFrame *buildMainRightWidgetUI();
    void setDefalutColorimeter();
    void deserializeColorimeter(OriginalValueDefalutSetting *setting);
    void updateDefalutColorimeterUI();
    void changeGunColor(BatchAdjust_OpreType type);
    void updateTabValue();
    void setTableWidgetItemEnable(bool enable, QTableWidgetItem *item);
    void setTableContentCenter(QTableWidget *table);
    void tableItemValueStateSetting(QTableWidgetItem *item);
    bool checkData(QTableWidgetItem *item) const;
    bool judgeItemValueIsValid(int row) const;
    void addGunColorValue(double brightness, double x, double y, baseCommon::LEDColorType color);
    void setValueItemsEnabled(bool enable);

    QString m_panelStyleSheet;
    QFrame *m_panelMainFrame = nullptr;
    QFrame *m_panelRightFrame = nullptr;
    QFrame *m_panelLeftFrame = nullptr;
    QLabel *m_panelTitleLabel = nullptr;
    LabelEx *m_colorimeterLabel = nullptr;
    QComboBox *m_colorimeterComboBox = nullptr;
    LabelEx *m_precisionLabel = nullptr;
    QDoubleSpinBox *m_precisionSpinBox = nullptr;
    QTableWidget *m_measuredValueTable = nullptr;
    LabelEx *m_colorRemarkLabel = nullptr;
    QList<QLabel *> m_areaColorSwatches;
    QList<LabelEx *> m_areaColorTexts;
    QPushButton *m_redPrimaryBtn = nullptr;
    QPushButton *m_greenPrimaryBtn = nullptr;
    QPushButton *m_bluePrimaryBtn = nullptr;
    QLabel *m_redPrimaryLabel = nullptr;
    QLabel *m_greenPrimaryLabel = nullptr;
    QLabel *m_bluePrimaryLabel = nullptr;
    bool m_isItemChangeBlocked = true;
    OriginalValueDefalutSetting *m_defaultSetting = nullptr;
    QList<Colorimeter *> m_colorimeterList;
};
