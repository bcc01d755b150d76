/*
 * Declares the self-test dialog, whose content depends on the model's family. The static functions
 * turn a SelfTestCfg into lists without needing a dialog, and the instance shows them and sends
 * the choice. initData is the entry point and calls initUI and updateUI itself.
 */
#pragma once

#include "tooldialogframe.h"

#include "otherparas.h"

#include "devicecapability.h"

#include <QList>
#include <QPointer>

class ComboBoxEx;
class LabelEx;
class PushButtonEx;
class QComboBox;
class QFrame;
class QLabel;
class SliderEx;
class SpinBoxEx;

namespace Tovel {

class DeviceSendCardParas;

// Makes the current controller show a built-in test pattern, and return to
// normal display.
class BrowseTestWidget : public ToolDialogFrame
{
    Q_OBJECT
public:
    // One entry of a list: its value, image and caption.
    struct Pattern
    {
        // The number sent to the controller, unrelated to the entry's place in the list.
        int value;
        QString image;
        QString caption;
    };

    explicit BrowseTestWidget(QWidget *parent = nullptr);

    void initData(DeviceCapability *capability, DeviceSendCardParas *paras);
    void initUI();
    void updateUI();
    void updateLanguage();
    // Takes an index of the category list, not a category number; -1 empties the picture list.
    void changeTestScreenCombbContent(int index);

    // The categories and pictures a model offers (TR family).
    static QList<QPair<int, QString>> categories(const SelfTestCfg *cfg);
    // Empty for a null cfg, as is categories().
    static QList<Pattern> pictures(const SelfTestCfg *cfg, int category);
    static QList<Pattern> otherPatterns();

    QComboBox *categoryList() const { return m_pCategory; }
    ComboBoxEx *pictureList() const { return m_pPicture; }
    SliderEx *brightnessSlider() const { return m_rows[0].slider; }
    SpinBoxEx *spacingSpin() const { return m_rows[1].spin; }
    PushButtonEx *normalButton() const { return m_pNormalBtn; }
    QFrame *parameterBox() const { return m_pParamBox; }

public slots:
    void slot_currentIndexChanged(int index);
    void slot_resetSelfTestPara();
    void slot_normalBtnClicked();
    void slot_confirmBtnClicked();

private:
    struct Row
    {
        LabelEx *label = nullptr;
        SliderEx *slider = nullptr;
        SpinBoxEx *spin = nullptr;
        // Const because the row's pointers stay the same; the controls they point to do change.
        void setValue(int value) const;
        void setVisible(bool on) const;
    };
    bool trFamily() const;
    void fillPictures(const QList<Pattern> &list);
    // True if a picture is listed and the family's parameter object exists.
    bool canWrite() const;

    // Owned elsewhere; each becomes null when its object is destroyed, so they are tested before
    // use.
    QPointer<DeviceCapability> m_pCapability;
    QPointer<selfTestParas> m_pSelfTest;
    QPointer<selfTestParasTROther> m_pOther;
    QPointer<controlParas> m_pControl;
    // Category number and caption, filled for the TR family.
    QList<QPair<int, QString>> m_categories;
    // Kept parallel to the filled picture list; the current index is looked up here on confirm.
    QList<Pattern> m_pictures;
    LabelEx *m_pCategoryLabel = nullptr;
    QComboBox *m_pCategory = nullptr;
    LabelEx *m_pPictureLabel = nullptr;
    ComboBoxEx *m_pPicture = nullptr;
    QLabel *m_pParamHeading = nullptr;
    PushButtonEx *m_pResetBtn = nullptr;
    QFrame *m_pParamBox = nullptr;
    // Brightness, spacing and speed, in that order.
    Row m_rows[3];
    PushButtonEx *m_pNormalBtn = nullptr;
};

} // namespace Tovel
