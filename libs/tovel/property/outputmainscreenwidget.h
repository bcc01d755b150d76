/*
 * Declares the two widgets that show and edit how the main picture is cropped, scaled and placed.
 * The outer block holds the mode buttons, the offsets and the labels for the resulting window, and
 * contains the inner widget with its eight spin boxes. Parameter groups are handed in through one
 * setter on each class and held by QPointer, so neither class owns them. The page above reaches
 * single controls through plain accessors and brackets its own refresh with a flag on the outer
 * block.
 */
#pragma once

#include "inputoutputparas.h"
#include "otherparas.h"

#include "devicecapability.h"

#include <QPointer>
#include <QWidget>

// Only pointers to these classes appear below, so forward declarations are enough and users of
// this header don't pull in the control headers.
class CheckBoxEx;
class LabelEx;
class PushButtonEx;
class QBoxLayout;
class QLabel;
class QSpacerItem;
class QSpinBox;
class RadioButtonEx;

namespace Tovel {

// Named here because the block only keeps a pointer back to its page.
class BrowsePropertyOutputWidget;

// Process-wide size of the source while offline.
extern const double SOURCE_WIDTH;
extern const double SOURCE_HEIGHT;

// The eight custom scaling fields: input crop and output window, each field
// bounded by its partner and by the source and screen sizes.
class OutPutCustomWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OutPutCustomWidget(QWidget *parent = nullptr);

    void setScalingParas(ScalingParas *group, infoParas *info, controlParas *control, inputParas *input);
    void changeScreenSize();
    void updateLanguage();

    // The literal indexes in these eight accessors must agree with the order of Field below: 0 is
    // CropW, 3 is CropY, 4 is OutW and 7 is OutY. Reordering the enum without them would hand
    // callers the wrong box.
    QSpinBox *cropWidth() const { return m_pBoxes[0]; }
    QSpinBox *cropHeight() const { return m_pBoxes[1]; }
    QSpinBox *cropX() const { return m_pBoxes[2]; }
    QSpinBox *cropY() const { return m_pBoxes[3]; }
    QSpinBox *outWidth() const { return m_pBoxes[4]; }
    QSpinBox *outHeight() const { return m_pBoxes[5]; }
    QSpinBox *outX() const { return m_pBoxes[6]; }
    QSpinBox *outY() const { return m_pBoxes[7]; }
    int refreshCount() const { return m_iRefreshes; }

public slots:
    void slotParasChanged(void *sender);

private:
    // FieldCount must stay last, because it gives m_pBoxes its length of eight.
    enum Field { CropW, CropH, CropX, CropY, OutW, OutH, OutX, OutY, FieldCount };
    void refresh();
    void fieldChanged(int field, int value);
    void narrow(int field, int minimum, int maximum);
    ScalingParas *groupInUse() const;
    bool sourceSize(int *width, int *height) const;
    void setAllRanges();

    // These pointers turn null when their object is destroyed, so test them before each use, even
    // after a successful setScalingParas().
    QPointer<ScalingParas> m_pGroup;
    QPointer<infoParas> m_pInfo;
    QPointer<controlParas> m_pControl;
    QPointer<inputParas> m_pInput;
    // Stored handles allow two single connections to be cut without touching the widget's others.
    // A handle that was never connected can be disconnected without effect.
    QMetaObject::Connection m_links[2];
    int m_iScreenW = 0;
    int m_iScreenH = 0;
    int m_iSourceW = 0;
    int m_iSourceH = 0;
    bool m_bLoading = false;
    int m_iRefreshes = 0;
    // The entries start out null, so the accessors above return null until the boxes have been
    // created.
    QSpinBox *m_pBoxes[FieldCount] = {};
    QList<LabelEx *> m_captions;
    QSpacerItem *m_pIndent = nullptr;
};

// The main picture block of the output page: scaling mode, the resulting
// window and the custom fields, applied with tags 22 and 23.
class OutPutMainScreenWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OutPutMainScreenWidget(QWidget *parent = nullptr);

    // The page is stored as a raw pointer and is not owned. Unlike the QPointer members, it isn't
    // cleared when its object dies, so the page has to outlive its use here.
    void setWindowPropertyOutput(BrowsePropertyOutputWidget *page) { m_pPage = page; }
    void setOutPutParas(outputParas *output, DeviceCapability *capability, infoParas *info, controlParas *control,
                        inputParas *input);
    void getScalingData();
    int getHeight() const { return height(); }
    void updateWidgetUI();
    void updateLanguage();
    // The output page's own refresh runs the mode handlers through the splice
    // state; while it runs they store nothing.
    void setRefreshing(bool on) { m_bRefreshing = on; }

    RadioButtonEx *disableRadio() const { return m_pDisable; }
    RadioButtonEx *customRadio() const { return m_pCustomRadio; }
    RadioButtonEx *fullRadio() const { return m_pFull; }
    QSpinBox *offsetX() const { return m_pOffsetX; }
    QSpinBox *offsetY() const { return m_pOffsetY; }
    QLabel *sizeW() const { return m_pSizeW; }
    QLabel *sizeH() const { return m_pSizeH; }
    QLabel *posX() const { return m_pPosX; }
    QLabel *posY() const { return m_pPosY; }
    // Gives access to the eight boxes through the inner widget's own accessors.
    OutPutCustomWidget *customWidget() const { return m_pCustom; }
    CheckBoxEx *applyAllBox() const { return m_pApplyAll; }
    PushButtonEx *applyButton() const { return m_pApply; }

signals:
    void signals_radioBtnClicked();

public slots:
    void slot_spliceShowChecked(bool on);
    void slot_zoomDisEnableRadioClicked();
    void slot_customRadioClicked();
    void slot_zoomScreenRadioClicked();
    void slot_offSetXSpinBoxeditingFinished();
    void slot_offSetYSpinBoxeditingFinished();
    void slot_applyBtnClicked();
    void slot_applyOtherBtnClicked();

private:
    void refreshOnline();
    void refreshOffline();
    void setOffsetRanges();
    void setContentHeight();
    void showWindow(int width, int height, int x, int y);
    ScalingParas *offlineScaling() const;

    // The width the output page leaves the row of scaling modes.
    static constexpr int kModeRowRoom = 340;
    QBoxLayout *m_pModes = nullptr;
    // None of these groups is owned here, and each one can become null on its own when its object
    // is destroyed.
    QPointer<outputParas> m_pOutput;
    QPointer<DeviceCapability> m_pCapability;
    QPointer<infoParas> m_pInfo;
    QPointer<controlParas> m_pControl;
    QPointer<inputParas> m_pInput;
    QPointer<ScalingParas> m_pScaling;
    BrowsePropertyOutputWidget *m_pPage = nullptr;
    // Set while a device is shown: the mode handlers then only show.
    bool m_bRefreshing = false;

    LabelEx *m_pTitle = nullptr;
    RadioButtonEx *m_pDisable = nullptr;
    RadioButtonEx *m_pCustomRadio = nullptr;
    RadioButtonEx *m_pFull = nullptr;
    QWidget *m_pOffsetRow = nullptr;
    LabelEx *m_pOffsetLabel = nullptr;
    QSpinBox *m_pOffsetX = nullptr;
    QSpinBox *m_pOffsetY = nullptr;
    QWidget *m_pSizeRow = nullptr;
    LabelEx *m_pSizeLabel = nullptr;
    QLabel *m_pSizeW = nullptr;
    QLabel *m_pSizeH = nullptr;
    QWidget *m_pPosRow = nullptr;
    LabelEx *m_pPosLabel = nullptr;
    QLabel *m_pPosX = nullptr;
    QLabel *m_pPosY = nullptr;
    OutPutCustomWidget *m_pCustom = nullptr;
    CheckBoxEx *m_pApplyAll = nullptr;
    PushButtonEx *m_pApply = nullptr;
};

} // namespace Tovel
