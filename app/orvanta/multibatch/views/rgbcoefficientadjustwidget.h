/*
 * Binds nine label, slider and spin box rows to one coefficient matrix, three rows to a page. The
 * row index is the common key: the named getters, the value slots and the release slots are all
 * generated from it by macro. While a control moves, its value slot mirrors the number within the
 * row; the release slot then hands the row index to commit(). The owner sets coefficient, range
 * and values through the setters and reads them back as copies.
 */
#pragma once

#include "coefficientsliderrow.h"
#include "colourcoefficient.h"
#include "multibatchdata.h"

#include <QFrame>

class QPushButton;
class QLabel;
class QSlider;
class QSpinBox;

// The compact editor of one batch's 3 x 3 coefficient matrix: a red, green
// and blue page of three controls each, in RGB, HSI or manual mode. Every
// committed change goes through the colour computation; a refused value is
// rolled back and the owner is told either way.
class RGBCoefficientAdjustWidget : public QFrame
{
    Q_OBJECT
public:
    explicit RGBCoefficientAdjustWidget(QWidget *parent = nullptr);
    ~RGBCoefficientAdjustWidget() override;

    void setWidgetWidth(int width);

#define ORVANTA_RGB_EDITOR_ACCESSORS(X, i)                                                                             \
    QLabel *get##X##Label() const { return m_rows[i].label; }                                                          \
    QSlider *get##X##Slider() const { return m_rows[i].slider; }                                                       \
    QSpinBox *get##X##SpinBox() const { return m_rows[i].spinBox; }
    // The name gives page, then component, and the number must be page * 3 + component. GreenB is
    // 1 * 3 + 2 = 5, and the slot list further down has to use the same numbers.
    ORVANTA_RGB_EDITOR_ACCESSORS(RedR, 0)
    ORVANTA_RGB_EDITOR_ACCESSORS(RedG, 1)
    ORVANTA_RGB_EDITOR_ACCESSORS(RedB, 2)
    ORVANTA_RGB_EDITOR_ACCESSORS(GreenR, 3)
    ORVANTA_RGB_EDITOR_ACCESSORS(GreenG, 4)
    ORVANTA_RGB_EDITOR_ACCESSORS(GreenB, 5)
    ORVANTA_RGB_EDITOR_ACCESSORS(BlueR, 6)
    ORVANTA_RGB_EDITOR_ACCESSORS(BlueG, 7)
    ORVANTA_RGB_EDITOR_ACCESSORS(BlueB, 8)
#undef ORVANTA_RGB_EDITOR_ACCESSORS

    QPushButton *redPageButton() const { return m_pageButtons[0]; }
    QPushButton *greenPageButton() const { return m_pageButtons[1]; }
    QPushButton *bluePageButton() const { return m_pageButtons[2]; }
    // The index is not checked and must be 0 to 2. The pointer is null until the page has been
    // assigned.
    QFrame *page(int index) const { return m_pages[index]; }

    void setLabelText(QLabel *label, const QString &text);
    void setPushBtnText(QPushButton *button, const QString &text);

    Qt::GlobalColor getColor() const { return m_color; }
    HSAdjustType getHsAdjustType() const { return m_hsAdjustType; }
    // Only stores the type; nothing on screen is refreshed here.
    void setHsAdjustType(const HSAdjustType &type) { m_hsAdjustType = type; }
    // Returned by value, so changing the result does not reach the editor; setCoefficient() is the
    // way back in.
    BatchCoefficient getCoefficient() const { return m_coefficient; }
    void setCoefficient(const BatchCoefficient &coefficient);
    AdjustRange getAdjustRange() const { return m_adjustRange; }
    void setAdjustRange(const AdjustRange &range);
    void updateUIAdjustRange();
    AdjustValue getAdjustRGBValue() const { return m_adjustValue; }
    void setAdjustRGBValue(const AdjustValue &value);
    void updateUIAdjustValue();

    void rgbAdjust(RodFlag flag, int v0, int v1, int v2);
    void hsiAdjust(RodFlag flag, int v0, int v1, int v2);
    void manualAdjust(RodFlag flag, int v0, int v1, int v2);

signals:
    // Carries no numbers: a receiver that needs them reads getCoefficient() or
    // getAdjustRGBValue().
    void signal_valueChanged(adjust_Type type, RodFlag flag);
    void signal_rgbShowPreview(Qt::GlobalColor color);

public slots:
    void slot_RCoefficentBtnClicked();
    void slot_GCoefficentBtnClicked();
    void slot_BCoefficentBtnClicked();

public:
    // The controls' value and release slots (connected by function pointer).
#define ORVANTA_RGB_EDITOR_SLOTS(X, i)                                                                                 \
    void slot_##X##ValueChanged(int value) { m_rows[i].mirror(value); }                                                \
    void slot_##X##SliderReleased() { commit(i); }
    // These stand outside the slots section, so a string-based SLOT() connection would not find
    // them. RedR expands to slot_RedRValueChanged(), which mirrors row 0, and
    // slot_RedRSliderReleased(), which calls commit(0).
    ORVANTA_RGB_EDITOR_SLOTS(RedR, 0)
    ORVANTA_RGB_EDITOR_SLOTS(RedG, 1)
    ORVANTA_RGB_EDITOR_SLOTS(RedB, 2)
    ORVANTA_RGB_EDITOR_SLOTS(GreenR, 3)
    ORVANTA_RGB_EDITOR_SLOTS(GreenG, 4)
    ORVANTA_RGB_EDITOR_SLOTS(GreenB, 5)
    ORVANTA_RGB_EDITOR_SLOTS(BlueR, 6)
    ORVANTA_RGB_EDITOR_SLOTS(BlueG, 7)
    ORVANTA_RGB_EDITOR_SLOTS(BlueB, 8)
#undef ORVANTA_RGB_EDITOR_SLOTS

private:
    void buildUI();
    QFrame *buildPage(int first);
    void showPage(int page);
    // Takes the row index 0 to 8 that the release slots pass, not an index within a page.
    void commit(int control);
    void logCoefficient(const char *prefix) const;

    QString m_styleSheet;
    QPushButton *m_pageButtons[3] = {};
    QFrame *m_contentFrame = nullptr;
    QFrame *m_pages[3] = {};
    CoefficientSliderRow m_rows[9];
    int m_widgetWidth = 276;
    int m_widgetHeight = 138;
    int m_frameHeight = 106;
    AdjustValue m_adjustValue;
    AdjustRange m_adjustRange;
    BatchCoefficient m_coefficient;
    // The white editor starts with BalanceDialogAdjust instead.
    HSAdjustType m_hsAdjustType = CoefficientPanelAdjust;
    Qt::GlobalColor m_color = Qt::red;
};
