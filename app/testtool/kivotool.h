#pragma once

#include "drawerbase.h"

#include <QColor>
#include <QDialog>

class CustomerQlabel;
class OrvGrid;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QSettings;
class QSpinBox;

struct Ui_KivoTool
{
    QRadioButton *radioBeginRight = nullptr;
    QRadioButton *radioBeginLeft = nullptr;
    QPushButton *buttonSetup = nullptr;
    QPushButton *buttonFixedPosition = nullptr;
    QLabel *labelModelRow = nullptr;
    QLabel *labelBoxHeight = nullptr;
    QSpinBox *boxWidth = nullptr;
    QSpinBox *boxHight = nullptr;
    QSpinBox *boxColumn = nullptr;
    QLabel *labelMoldelCol = nullptr;
    QLabel *labelBoxWidth = nullptr;
    QSpinBox *boxRow = nullptr;
    QRadioButton *radioBackground = nullptr;
    QRadioButton *radioPicture = nullptr;
    CustomerQlabel *labelimage = nullptr;
    CustomerQlabel *labelColor = nullptr;
    QPushButton *buttonScan = nullptr;
    QLabel *labelScanColor = nullptr;
    QLabel *labelFontColor = nullptr;
    QPushButton *buttonFont = nullptr;
    QLabel *labelModelColor = nullptr;
    QPushButton *buttonModeLine = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;

    void setupUi(QDialog *page);
};

// The locate page: module size, modules per scan board, numbering direction,
// colours and background of the locating pattern.
class KivoTool : public QDialog, public ControlBase
{
    Q_OBJECT
public:
    KivoTool(QWidget *drawWidget, QSettings *settings, QWidget *parent = nullptr);
    ~KivoTool() override;
    // Writes the page's values into the settings (also done on destruction).
    void saveKivoBaseInfo();

    DrawerBase *getDrawer() override;
    void updateLanguage();
    void slot_forbidControls();
    void setAllCtrolDisabled(bool disabled);
    void getData();

    bool m_isLocating = false;

    // State, for tests.
    Ui_KivoTool *form() const { return ui; }
    OrvGrid *drawer() const { return m_grid; }
    QColor fontColor() const { return m_fontColor; }
    QColor moduleLineColor() const { return m_moduleLineColor; }
    QColor scanLineColor() const { return m_scanLineColor; }
    QColor backgroundColor() const { return m_bgColor; }
    QString picturePath() const { return m_picturePath; }
    QString lastPicturePath() const { return m_lastPicturePath; }

public slots:
    void slot_drawerSizeChanged(int width, int height);
    void on_buttonSetup_clicked();
    void on_buttonFont_clicked();
    void on_buttonModeLine_clicked();
    void on_buttonScan_clicked();
    void slot_radioBackgroundRefresh();
    void slot_radioBackgroundClicked();
    void slot_radioPictureRefresh();
    void slot_radioPictureClicked();
    void on_radioBeginLeft_clicked();
    void on_radioBeginRight_clicked();
    void on_buttonFixedPosition_clicked();
    void on_boxWidth_valueChanged(int value);
    void on_boxHight_valueChanged(int value);
    void on_boxColumn_valueChanged(int value);
    void on_boxRow_valueChanged(int value);

private:
    void uiInit();
    void ControlInit();
    void initKivoStatus();
    void connectByName();
    void touchDrawer();
    void chooseLineColor(QPushButton *button, const QString &colorKey, const QString &styleKey,
                         QColor *pageColor, QColor *drawerColor);
    static QPixmap loadPixmap(const QString &path);
    // Tells why the chosen picture is not shown or not kept.
    void showPictureMessage(const QString &text);

    OrvGrid *m_grid = nullptr;
    Ui_KivoTool *ui = nullptr;
    int m_widthMin = 16, m_widthValue = 32, m_widthMax = 100;
    int m_heightMin = 16, m_heightValue = 16, m_heightMax = 100;
    int m_rowMin = 1, m_rowValue = 2, m_rowMax = 100;
    int m_columnMin = 1, m_columnValue = 2, m_columnMax = 100;
    bool m_plainBackground = true;
    bool m_fromLeft = true;
    QButtonGroup *m_bgGroup = nullptr;
    QButtonGroup *m_beginGroup = nullptr;
    QColor m_fontColor;
    QColor m_moduleLineColor;
    QColor m_scanLineColor;
    QColor m_bgColor;
    QString m_picturePath;
    QSettings *m_settings = nullptr;
    QString m_lastPicturePath;
};
