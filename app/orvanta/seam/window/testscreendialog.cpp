/*
 * Builds a dialog with four colour buttons and a brightness value that a slider and a number box
 * share. Each of the two copies its value to the other with signals blocked, so they stay equal
 * without answering each other. The outside is told of a brightness only when the slider is
 * released or the editing of the box ends, and of a colour on each click.
 */
#include "seam/window/testscreendialog.h"

#include "inputcontrols.h"
#include "readfiletostring.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

TestScreenDialog::TestScreenDialog(QWidget *parent) : SeamDialogBase(parent)
{
    setDialogResizable(false);
    setWindowTitle(tr("屏显颜色"));
    setFixedSize(400, 200);
    buildUI();
    // Named before the style sheet is set, so that selectors using the object name can match.
    setObjectName(QStringLiteral("TestScreenDialog"));
    setStyleSheet(readStyleSheet(QStringLiteral(":/qss/global_style.css")));
}

TestScreenDialog::~TestScreenDialog()
{
    // A focused box that loses its focus while the widget goes would run
    // its send slot on what is left of it.
    const auto parts = findChildren<QObject *>();
    // Cuts only the connections that lead to this dialog. It has to happen here, before the base
    // class destructor deletes the children.
    for (QObject *part : parts)
        part->disconnect(this);
}

void TestScreenDialog::buildUI()
{
    // The position in this list is the button's id, which signal_buttonClicked() carries: 0 for
    // RedToolBtn up to 3 for WhiteToolBtn. The loop bound below must match the number of names.
    static const char *const names[] = {"RedToolBtn", "GreenToolBtn", "BlueToolBtn", "WhiteToolBtn"};
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    auto *colourRow = new QHBoxLayout;
    colourRow->setContentsMargins(85, 10, 30, 0);
    colourRow->setSpacing(16);
    for (int id = 0; id < 4; ++id) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(names[id]));
        button->setCheckable(true);
        button->setFixedSize(35, 35);
        m_group->addButton(button, id);
        colourRow->addWidget(button);
    }
    colourRow->addStretch();

    m_label = new QLabel(tr("亮度"), this);
    m_slider = new SliderEx(this);
    m_slider->setOrientation(Qt::Horizontal);
    m_slider->setFixedWidth(120);
    m_slider->setRange(0, 255);
    m_slider->setSingleStep(1);
    m_slider->setValue(200);
    m_spinBox = new QSpinBox(this);
    m_spinBox->setFixedSize(50, 20);
    m_spinBox->setRange(0, 255);
    m_spinBox->setSingleStep(1);
    // Must equal the slider's start value: nothing is connected yet that would bring the two
    // together.
    m_spinBox->setValue(200);
    m_spinBox->setAttribute(Qt::WA_MacShowFocusRect, false);
    auto *brightnessRow = new QHBoxLayout;
    brightnessRow->setContentsMargins(85, 0, 30, 0);
    brightnessRow->setSpacing(24);
    brightnessRow->addWidget(m_label);
    brightnessRow->addWidget(m_slider);
    brightnessRow->addWidget(m_spinBox);
    brightnessRow->addStretch();

    m_line = new QLabel(this);
    m_line->setObjectName(QStringLiteral("lableLine"));
    m_line->setFixedHeight(2);

    auto *main = new QVBoxLayout;
    main->setContentsMargins(4, 0, 4, 25);
    main->setSpacing(24);
    main->addWidget(m_line);
    main->addLayout(colourRow);
    main->addLayout(brightnessRow);
    main->addStretch();
    setLayout(main);

    // Connected last, so the start values set above send nothing. Dragging the slider from 200 to
    // 120 moves the box along and emits signal_valueChange(120) once, on release.
    connect(m_group, &QButtonGroup::idClicked, this, &TestScreenDialog::slot_buttonGroupClicked);
    connect(m_slider, &QSlider::sliderReleased, this, &TestScreenDialog::slot_sliderReleased);
    connect(m_slider, &QSlider::valueChanged, this, &TestScreenDialog::slot_sliderValueChanged);
    connect(m_spinBox, &QSpinBox::editingFinished, this, &TestScreenDialog::slot_editingFinished);
    connect(m_spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &TestScreenDialog::slot_spinboxValueChanged);
}

QToolButton *TestScreenDialog::colourButton(int id) const
{
    // Null for an id that is not in the group, since qobject_cast passes a null pointer through.
    return qobject_cast<QToolButton *>(m_group->button(id));
}

void TestScreenDialog::updateLanguage()
{
    // The texts set in buildUI() were translated once, so they are fetched again here from the
    // same source strings.
    updateFrameLanguage();
    setWindowTitle(tr("屏显颜色"));
    m_label->setText(tr("亮度"));
}

void TestScreenDialog::slot_buttonGroupClicked(int id)
{
    if (QAbstractButton *button = m_group->button(id))
        button->setChecked(true);
    emit signal_buttonClicked(id);
}

void TestScreenDialog::slot_sliderReleased()
{
    emit signal_valueChange(m_slider->value());
}

void TestScreenDialog::slot_sliderValueChanged(int value)
{
    // Without the blocker the box would report the new value and set the slider in turn.
    const QSignalBlocker block(m_spinBox);
    m_spinBox->setValue(value);
}

void TestScreenDialog::slot_editingFinished()
{
    // Qt ends editing on Return and also on loss of focus, so the same value can be sent more than
    // once.
    emit signal_valueChange(m_spinBox->value());
}

void TestScreenDialog::slot_spinboxValueChanged(int value)
{
    // The same guard in the other direction: a number typed in the box moves the slider silently.
    const QSignalBlocker block(m_slider);
    m_slider->setValue(value);
}
