/*
 * Declares two nested frames: the data item widget holds one label combination and hands it out
 * with its sliders, so that a page can drive them directly. User changes come back through the
 * widget's signals, an int for the single slider and floats for the three handles. Neither class
 * keeps a copy of a value; the sliders and labels are the only state.
 */
#pragma once

#include "monitorview_export.h"

#include <QFrame>

class MultiSlider;
class QHBoxLayout;
class QLabel;
class SliderEx;

// Up to three value labels beside a threshold slider.
class MONITORVIEW_EXPORT MultiLabelCombination : public QFrame
{
    Q_OBJECT
public:
    explicit MultiLabelCombination(QWidget *parent = nullptr);

    void setFstLabelIsVisable(bool visible);
    void setSecLabelIsVisable(bool visible);
    void setThirLabelIsVisable(bool visible);
    void setMultiLabelIsDisabled(bool disabled);
    void setFstLabelValue(const QString &text);
    void setSecLabelValue(const QString &text);
    void setThirLabelValue(const QString &text);
    QString getFstLabelValue() const;
    QString getSecLabelValue() const;
    QString getThirLabelValue() const;

    QLabel *fstLabel() const { return m_fstLabel; }
    QLabel *secLabel() const { return m_secLabel; }
    QLabel *thirLabel() const { return m_thirLabel; }

private:
    void buildUI();

    // Created in buildUI as children of this frame, so they are not null once the constructor ends
    // and Qt deletes them with the frame.
    QLabel *m_fstLabel = nullptr;
    QLabel *m_secLabel = nullptr;
    QLabel *m_thirLabel = nullptr;
};

// Column 1 of a row of the configuration table: a single integer slider, a
// three-handle float slider or a fixed text, with the value labels. It only
// relays the sliders; the page formats and stores the values.
class MONITORVIEW_EXPORT MonitorContentDataItemWidget : public QFrame
{
    Q_OBJECT
public:
    explicit MonitorContentDataItemWidget(QWidget *parent = nullptr);

    // The getters lend pointers to child widgets; callers must not delete them.
    QLabel *getDefaultLabel() const { return m_defaultLabel; }
    MultiSlider *getMultiSlider() const { return m_multiSlider; }
    SliderEx *getSingleSlider() const { return m_singleSlider; }
    MultiLabelCombination *getMultiLabelCombination() const { return m_labels; }

    void setMultiSliderIsVisible(bool visible);
    void setDefaultLabelIsVisible(bool visible);
    void setContentItemWidgetIsDisabled(bool disabled);
    void updateLanguage();

public slots:
    // Calling one of these slots directly emits the matching signal without moving a slider.
    void slot_valueChanged(int value);
    void slot_minValueChanged(float value);
    void slot_maxValueChanged(float value);
    void slot_curValueChanged(float value);

signals:
    void signal_monitorValueChange(int value);
    void signal_minValueChanged(float value);
    void signal_maxValueChanged(float value);
    void signal_curValueChanged(float value);

private:
    void buildUI();

    QHBoxLayout *m_layout = nullptr;
    QLabel *m_defaultLabel = nullptr;
    MultiSlider *m_multiSlider = nullptr;
    MultiLabelCombination *m_labels = nullptr;
    SliderEx *m_singleSlider = nullptr;
    // Read by buildUI during construction, so the value has to come from this initialiser.
    int m_labelWidth = 150;
};
