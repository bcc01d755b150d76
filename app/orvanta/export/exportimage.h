#pragma once

#include "baredialog.h"
#include "cabientpaintinfo.h"
#include "devicetable.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

struct BackInfo;
class CabinetInfo;
class CheckBoxEx;
class Dialog_Processing;
class DeviceBaseInfo;
class DrawScreenInfo;
class LabelEx;
class LineEditEx;
class QFrame;
class QPainter;
class QTableWidget;
class RadioButtonEx;
class ScreenDataInEditZone;

// The colour swatch of one row of the colour table and its device's colour.
struct ExportColorItem
{
    LabelEx *swatch = nullptr;
    QColor color;
};

using BackInfoMap = QMap<QString, QList<BackInfo *> *>;

// The image export: the dialog of its options and the export run behind its
// export button, which writes one PNG picture with the device tables and one
// per screen into a folder "ScreenExport" inside the chosen folder.
class ExportImage : public OrvantaSpace::BareDialog
{
    Q_OBJECT
public:
    explicit ExportImage(QWidget *parent = nullptr);
    ~ExportImage() override;

    void setLsScreenDataInEditZone(const QList<ScreenDataInEditZone *> &screens);
    void setDeviceList(const QList<DeviceBaseInfo *> &devices);
    void setBackInfoMap(const BackInfoMap &map);
    void setColorTableWidget();
    void updateLanguage();
    QString getExportPath() const { return m_strExportPath; }

    void accept() override;

    // --- drawing stages (also used on their own by tests) ---
    bool DrawInfoCurrTable(QPainter &painter, QImage image, QString name, int scale);
    void drawWatermark(QPainter &painter, QRectF rect, QString name);
    void calculateCabinetsWeight(ScreenDataInEditZone *screen);
    void calculateScreenPhysicsPixel(ScreenDataInEditZone *screen);
    void calculateCabinetVoltage(ScreenDataInEditZone *screen);

    bool paintScreenInfoImage(const QString &folder);
    QSize getScreenInfoImageSize(ScreenDataInEditZone *screen, int scale);
    QSize getScreenOffset(int scale);
    CabinetPaintMap getCabinetInfoOfDev(const QList<DeviceBaseInfo *> &devices, int scale, const QSize &offset,
                                        int screenIndex);
    CabinetPaintMap backViewScreeninfo(QPainter *painter, CabinetPaintMap &records);
    bool paintScreenInfo(int unused, QImage image, CabinetPaintMap records, const QString &folder, int scale,
                         ScreenDataInEditZone *screen);

    bool paintDeviceTable(const QString &folder);
    void setDeviceConnectTableInfo();
    QMap<QString, QList<DeviceHotBackupTableInfo>> setDeviceHotBackupTableInfo();
    void getComDeviceList();
    QSize getHotBackTabalWidth();

    static QList<QColor> getColorList();
    // A picture of this size, or a null one when it cannot be allocated or
    // would need more than MaxPictureBytes.
    static QImage allocatePicture(const QSize &size);
    static constexpr qint64 MaxPictureBytes = qint64(1) << 30;
    // The angle of the watermark against the horizontal, in degrees.
    static double watermarkAngle(const QRectF &rect);
    // The default company name and watermark text of the default mode.
    static QString defaultCompanyName();
    static QString defaultWatermarkText();

    // --- state the tests look at ---
    bool isFrontView() const { return m_bFrontView; }
    QString logoPath() const { return m_strLogoPath; }
    QRectF borderRect() const { return m_rectBorder; }
    QString companyName() const { return m_strCompanyName; }
    int infoRowCount() const { return m_nInfoRows; }
    int infoBlockTop() const { return m_nInfoTop; }
    int screenLeft() const { return m_nScreenLeft; }
    int screenTop() const { return m_nScreenTop; }
    quint32 colorTableHeight() const { return m_nColorTableHeight; }
    QList<ExportColorItem *> colorItems() const { return m_lsColorItem; }
    QList<DeviceConnectTableInfo> deviceConnectInfo() const { return m_lsDeviceConnectInfo; }
    QMap<QString, QList<DeviceBaseInfo *>> comDevices() const { return m_mapComDevice; }
    DeviceTable *deviceTable() const { return m_pDeviceTable; }
    DrawScreenInfo *screenPainter() const { return m_pDrawScreenInfo; }
    Dialog_Processing *processingDialog() const { return m_pProcessing; }
    float cabinetWeight() const { return m_fCabinetWeight; }
    float screenWidthMm() const { return m_fScreenWidthMm; }
    float screenHeightMm() const { return m_fScreenHeightMm; }
    int cabinetVoltage() const { return m_nCabinetVoltage; }
    // The picture files the last run wrote, in order.
    QStringList writtenPictures() const { return m_writtenPictures; }

    CheckBoxEx *customCheckBox() const { return m_pCustomCheckBox; }
    LineEditEx *companyNameEdit() const { return m_pCompanyNameEdit; }
    LabelEx *logoLabel() const { return m_pLogoLabel; }
    CheckBoxEx *watermarkCheckBox() const { return m_pWatermarkCheckBox; }
    LineEditEx *pathEdit() const { return m_pPathEdit; }
    QTableWidget *colorTable() const { return m_pColorTable; }
    QFrame *customFrame() const { return m_pCustomFrame; }
    RadioButtonEx *frontViewButton() const { return m_pFrontRadio; }
    RadioButtonEx *backViewButton() const { return m_pBackRadio; }
    QPushButton *browseButton() const { return m_pBrowseButton; }
    QPushButton *logoButton() const { return m_pLogoButton; }

signals:
    void exportImageIsSuccess(const QString &msg, bool flags);

public slots:
    void slot_openFileDialog();
    void slot_frontViewRadioBtnClicked();
    void slot_backViewRadioBtnClicked();
    void slot_customCheckboxClicked();
    void slot_selectLogo();
    void slot_changeColor();

private:
    void createWidgets();
    void initDiaog();
    QWidget *buildRadioFrameUI();
    QWidget *buildSaveFrameUI();
    void buildBtnFrameUI() {}
    void buildCustomUI();
    void applyCustomSize();
    bool isCustom() const;
    void resetLogoPreview();
    // The file of one picture of this run, or an empty text when the name
    // may not become a file name. Names taken earlier in the run get " (n)".
    QString picturePath(const QString &folder, const QString &name);
    bool savePicture(QImage &image, const QString &path);

    QString m_strExportPath;
    bool m_bFrontView = true;
    QList<ScreenDataInEditZone *> m_lsScreenDataInEditZone;
    QList<DeviceBaseInfo *> m_lsDeviceInfo;
    qint32 m_nScreenLeft = 0;
    qint32 m_nScreenTop = 0;
    BackInfoMap m_mapBackInfo;
    QMap<QString, QList<DeviceBaseInfo *>> m_mapComDevice;
    QList<DeviceConnectTableInfo> m_lsDeviceConnectInfo;
    QList<CabinetInfo *> m_lsLeftCabinets;
    QList<CabinetInfo *> m_lsTopCabinets;
    QStringList m_lsConnectHeader;
    QStringList m_lsHotBackupHeader;
    QStringList m_lsColorTableHeader;
    qint32 m_nInfoWidth = 400;
    qint32 m_nInfoRowHeight = 50;
    qint32 m_nPageMargin = 40;
    QList<ExportColorItem *> m_lsColorItem;
    QString m_strDrawLogoPath;
    QRectF m_rectBorder;
    QString m_strCompanyName;
    QString m_strLogoPath;
    quint32 m_nColorTableHeight = 0;
    quint32 m_nPixelWidth = 0;
    quint32 m_nPixelHeight = 0;
    quint32 m_nPixelCount = 0;
    quint32 m_nCabinetArea = 0;
    float m_fCabinetWeight = 0;
    float m_fScreenWidthMm = 0;
    float m_fScreenHeightMm = 0;
    qint32 m_nCabinetVoltage = 220;
    QString m_strGlobalStyle;
    DeviceTable *m_pDeviceTable = nullptr;
    DrawScreenInfo *m_pDrawScreenInfo = nullptr;
    Dialog_Processing *m_pProcessing = nullptr;

    RadioButtonEx *m_pFrontRadio = nullptr;
    RadioButtonEx *m_pBackRadio = nullptr;
    LabelEx *m_pPathLabel = nullptr;
    LineEditEx *m_pPathEdit = nullptr;
    QPushButton *m_pBrowseButton = nullptr;
    CheckBoxEx *m_pCustomCheckBox = nullptr;
    QFrame *m_pCustomFrame = nullptr;
    LabelEx *m_pCompanyLabel = nullptr;
    LineEditEx *m_pCompanyNameEdit = nullptr;
    LabelEx *m_pLogoTitleLabel = nullptr;
    LabelEx *m_pLogoLabel = nullptr;
    QPushButton *m_pLogoButton = nullptr;
    CheckBoxEx *m_pWatermarkCheckBox = nullptr;
    LabelEx *m_pColorLabel = nullptr;
    QTableWidget *m_pColorTable = nullptr;

    int m_nInfoRows = 0;
    int m_nInfoTop = 0;
    QSet<QString> m_usedPictureNames;
    QStringList m_writtenPictures;
    QString m_writeFailure; // why the disk refused a picture of this run, first refusal only
    int m_nCurrentScreen = 0;
};
