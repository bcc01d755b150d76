/*
 * Keeps the spin boxes of the splice load area in one array indexed by the Box enum, so that range
 * setting, value reading and edit handling can take an index instead of needing a method per box.
 * The data to edit comes in through setOutPutParas() and is held by guarded pointers. The
 * accessors hand out the child controls themselves, so a caller can change them without passing
 * through this class.
 */
#pragma once

#include "inputoutputparas.h"

#include "devicecapability.h"

#include <QPointer>
#include <QWidget>

class LabelEx;
class PushButtonEx;
class QLabel;
class QSpinBox;
class RadioButtonEx;

namespace Tovel {

// The splice load area of the output page: the total size of the spliced
// picture and the area this controller loads, by equal division (rows,
// columns, position) or unequal division (size and start).
class SpliceShowWidget : public QWidget
{
    Q_OBJECT
public:
    // The values are indices into m_pBoxes and m_pCaptions. BoxCount sizes both arrays and so has
    // to stay last.
    enum Box { EqualW, EqualH, UnequalW, UnequalH, Rows, Cols, Position, Width, Height, StartX, StartY, BoxCount };

    explicit SpliceShowWidget(QWidget *parent = nullptr);

    void setOutPutParas(outputParas *output, DeviceCapability *capability);
    void updateWidgetUI();
    void updateLanguage();
    int getHeight() const { return height(); }

    // The index is not checked: BoxCount is a valid enum value but lies one past the end of the
    // array.
    QSpinBox *box(Box which) const { return m_pBoxes[which]; }
    RadioButtonEx *equalRadio() const { return m_pEqual; }
    RadioButtonEx *unequalRadio() const { return m_pUnequal; }
    PushButtonEx *applyButton() const { return m_pApply; }

signals:
    void signals_radioBtnVisible();

public slots:
    void slot_spliceShowChecked(bool on);
    void slot_divideEquallyRadioClicked();
    void slot_unDivideEquallyRadioClicked();
    void slot_applyBtnClicked();

private:
    void refresh(MosaicParas *group);
    void valueChanged(int which, int value);
    void editFinished(int which);
    void storeMode(bool equal);
    void divideEquallyRadioChecked();
    void unDivideEquallyRadioChecked();
    int rowHeight() const;
    void setContentHeight();
    void setRange(int which, int minimum, int maximum);
    int value(int which) const;

    // These become null by themselves when the object they point to is deleted, so test them
    // before each use.
    QPointer<outputParas> m_pOutput;
    QPointer<DeviceCapability> m_pCapability;
    QPointer<MosaicParas> m_pMosaic;

    RadioButtonEx *m_pUnequal = nullptr;
    RadioButtonEx *m_pEqual = nullptr;
    QSpinBox *m_pBoxes[BoxCount] = {};
    QWidget *m_pCaptions[BoxCount] = {};
    QLabel *m_pAreaCaption = nullptr;
    PushButtonEx *m_pApply = nullptr;
};

} // namespace Tovel
