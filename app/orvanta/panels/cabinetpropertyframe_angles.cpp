// The group frame and the rotation angle editing of both frames.
#include "panels/cabinetpropertyframe.h"
#include "panels/cabinetpropertyframe_p.h"

#include "cabinetbutton.h"
#include "inputcontrols.h"
#include "uifont.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

using namespace CabinetPanel;

namespace CabinetPanel {

// Puts the parentless angle and overlay widgets into one fixed cell, which owns them from then on
// through the Qt parent chain. The overlay's frame is created after the spin box is placed and
// therefore lies above it. The frame goes out through holder so that the caller can hide it with
// the overlay.
QWidget *angleArea(QWidget *parent, SpinBoxEx *angle, LineEditEx *overlay, int overlayWidth, const QString &style,
                   QWidget **holder)
{
    auto *cell = new QWidget(parent);
    cell->setFixedSize(70, 20);
    angle->setParent(cell);
    angle->setGeometry(0, 0, 70, 20);
    // Wider than a full turn on purpose: a step from 359 to 360 or from 0 to -1 must be accepted
    // by the field first, so that the limit slot sees it and can wrap it. A range of 0 to 359
    // would stop the arrows at the ends.
    angle->setRange(-999, 999);
    angle->setValue(0);
    angle->setFocusOutEvent(true);
    auto *box = new QFrame(cell);
    box->setStyleSheet(QStringLiteral("background:transparent;"));
    // Covers only the left part of the cell. With an overlay width of 50 the frame is 51 pixels
    // wide and leaves 19 of the 70 free for the arrows of the spin box.
    box->setGeometry(0, 1, overlayWidth + 1, 18);
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(1, 0, 0, 0);
    line->setSpacing(0);
    overlay->setParent(box);
    overlay->setFixedSize(overlayWidth, 18);
    overlay->setObjectName(QStringLiteral("NoBorderLineEdit"));
    overlay->setStyleSheet(style);
    // Lets only 0 to 359 count as finished input. QLineEdit holds editingFinished back for text
    // the validator does not accept, and empty text is among that.
    overlay->setValidator(new QIntValidator(0, 359, overlay));
    line->addWidget(overlay);
    *holder = box;
    return cell;
}

// The order of the list sets the place: index 5 goes to row 5 / 3 = 1 and column 5 % 3 = 2.
// Reordering the buttons therefore moves them on screen.
QGridLayout *pointGrid(const QList<CabinetButton *> &buttons)
{
    auto *grid = new QGridLayout;
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < buttons.size(); ++i)
        grid->addWidget(buttons.at(i), i / 3, i % 3);
    return grid;
}

// QColorDialog::getColor blocks until the dialog closes and returns an invalid colour on cancel,
// which is the result the colour slot tests for.
CabinetPropertyFrame::ColourChooser defaultColourChooser()
{
    return [](const QColor &initial, QWidget *parent) { return QColorDialog::getColor(initial, parent, QString()); };
}

} // namespace CabinetPanel

// Creates the controls first and lays them out afterwards, row by row. It reads m_style, and the
// connections are made to slots of the panel, so they go on working when the owner moves the frame
// into another parent.
void CabinetPropertyFrame::createGroupFrame()
{
    m_groupFrame = new QFrame(this);
    QFrame *f = m_groupFrame;
    // The same 280 is used by HidePartGroupProperty when it restores the full height; change both
    // together.
    f->setFixedHeight(280);
    f->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));

    m_groupNameCaption = rowLabel(f, 90);
    m_groupName = new LineEditEx(f);
    m_groupName->setFixedSize(120, 20);
    m_groupName->setObjectName(QStringLiteral("NoBorderLineEdit"));
    m_groupName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_groupName->setStyleSheet(m_style);
    // Only Enter commits a name. Leaving the field by mouse or Tab sends nothing.
    connect(m_groupName, &QLineEdit::returnPressed, this, &CabinetPropertyFrame::slot_CabineGroupNameChanged);

    m_groupColourCaption = rowLabel(f, 90);
    m_groupColourButton = new QToolButton(f);
    m_groupColourButton->setFixedSize(28, 20);
    m_groupColourButton->setCursor(Qt::PointingHandCursor);
    m_groupColourButton->setStyleSheet(
        QStringLiteral("QToolButton{background:#00fff6;border:1px solid rgb(99,104,118);}"));
    connect(m_groupColourButton, &QToolButton::clicked, this, &CabinetPropertyFrame::slot_colorFilterChangeClicked);

    m_groupPosCaption = rowLabel(f, 90);
    m_groupX = intField(f);
    m_groupY = intField(f);
    m_groupXPlaceholder = placeholder(f);
    m_groupYPlaceholder = placeholder(f);
    m_groupXPlaceholder->hide();
    m_groupYPlaceholder->hide();
    connect(m_groupX, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CabinetPropertyFrame::slot_groupPositionXValueChanged);
    connect(m_groupY, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CabinetPropertyFrame::slot_groupPositionYValueChanged);

    m_groupRotationLabel = rowLabel(f, 90);
    // Created without a parent because angleArea gives both widgets their place and owner.
    m_groupAngle = new SpinBoxEx;
    m_groupOverlay = new LineEditEx;
    QWidget *angleCell = angleArea(f, m_groupAngle, m_groupOverlay, 50, m_style, &m_groupOverlayHolder);
    m_groupDegree = new QLabel(QStringLiteral("º"), f);
    m_groupDegree->setFixedSize(10, 20);
    m_groupDegree->setAlignment(Qt::AlignTop);
    // The two signals carry different things: valueChanged brings the new number and serves only
    // to wrap it, signal_valueChanged brings the step and leads to a report. A typed number is
    // reported when editing finishes.
    connect(m_groupAngle, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CabinetPropertyFrame::slot_groupAngleLimitValueChanged);
    connect(m_groupAngle, &SpinBoxEx::signal_valueChanged, this, &CabinetPropertyFrame::slot_groupAngleValueChanged);
    connect(m_groupAngle, &QAbstractSpinBox::editingFinished, this,
            &CabinetPropertyFrame::slot_editAngleValueChanged);
    connect(m_groupOverlay, &QLineEdit::editingFinished, this,
            &CabinetPropertyFrame::slot_lineEditGroupsAngleEditingFinished);

    m_groupCenterLabel = rowLabel(f, 90);
    m_groupCenterXCaption = axisLabel(f, "X");
    m_groupCenterYCaption = axisLabel(f, "Y");
    m_groupCenterX = decimalField(f);
    m_groupCenterY = decimalField(f);
    m_groupCenterXPlaceholder = placeholder(f);
    m_groupCenterYPlaceholder = placeholder(f);
    m_groupCenterXPlaceholder->hide();
    m_groupCenterYPlaceholder->hide();
    connect(m_groupCenterX, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &CabinetPropertyFrame::slot_groupCenterPositionXValueChanged);
    connect(m_groupCenterY, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &CabinetPropertyFrame::slot_groupCenterPositionYValueChanged);

    m_groupAlignLabel = rowLabel(f, 90);
    m_groupPoints = createPointButtons(f, true);

    auto *column = new QVBoxLayout(f);
    column->setContentsMargins(10, 24, 0, 0);
    column->setSpacing(16);
    QHBoxLayout *line = row(m_groupNameCaption);
    line->addWidget(m_groupName);
    line->addStretch();
    column->addLayout(line);
    line = row(m_groupColourCaption);
    line->addWidget(m_groupColourButton);
    line->addStretch();
    column->addLayout(line);
    line = row(m_groupPosCaption);
    addAxis(line, axisLabel(f, "X"), m_groupX);
    // Field and placeholder stand side by side in the row. A hidden widget takes no room in a
    // layout, so swapping them keeps the row in place as long as exactly one is visible.
    line->addWidget(m_groupXPlaceholder);
    line->addSpacing(10);
    addAxis(line, axisLabel(f, "Y"), m_groupY);
    line->addWidget(m_groupYPlaceholder);
    line->addStretch();
    column->addLayout(line);
    line = row(m_groupRotationLabel);
    line->addWidget(angleCell);
    line->addSpacing(6);
    line->addWidget(m_groupDegree);
    line->addStretch();
    column->addLayout(line);
    line = row(m_groupCenterLabel);
    addAxis(line, m_groupCenterXCaption, stacked(f, m_groupCenterX, m_groupCenterXPlaceholder));
    line->addSpacing(10);
    addAxis(line, m_groupCenterYCaption, stacked(f, m_groupCenterY, m_groupCenterYPlaceholder));
    line->addStretch();
    column->addLayout(line);
    line = row(m_groupAlignLabel);
    line->addLayout(pointGrid(m_groupPoints));
    line->addStretch();
    column->addLayout(line);
    column->addStretch();
}

// ------------------------------------------------------------- cabinet angle

void CabinetPropertyFrame::setSpinBoxPositionAngle(int angle)
{
    if (!m_qs16 && !m_scannerRotation)
        return;
    // Blocks the panel, not the spin box: the field still fires and the panel's slots still run,
    // but the signals they emit go nowhere.
    const QSignalBlocker quiet(this);
    m_angle->setValue(angle);
    if (m_severalCabinets && !m_angleOverlay->text().isEmpty())
        m_angleOverlay->setText(QString::number(angle));
}

// setText does not raise editingFinished, so the text pushed in here is not sent back as an edit.
// An empty string clears the common angle.
void CabinetPropertyFrame::setLineEditAngleValue(const QString &text)
{
    m_angleOverlay->setText(text);
}

// Reads the spin box even when the overlay covers it, so with several cabinets this is not the
// angle typed for all of them.
int CabinetPropertyFrame::getRotationAngle() const
{
    return m_angle->value();
}

// Cuts the fraction off, so 89.9 is shown as 89. Unlike setSpinBoxPositionAngle it asks for no
// flag and does not write to the overlay itself.
void CabinetPropertyFrame::setRotationAngle(double angle)
{
    const QSignalBlocker quiet(this);
    m_angle->setValue(int(angle));
}

void CabinetPropertyFrame::setCabinetIsShowValue(bool show)
{
    m_angle->setShowValue(show);
    refreshText(m_angle);
    // Several cabinets without m_qs16 get a blanked number and no overlay.
    const bool overlay = m_qs16 && !show;
    m_angleOverlay->setVisible(overlay);
    m_angleOverlayHolder->setVisible(overlay);
}

// Values from 1 to 359 pass untouched; 0, negative numbers and 360 upwards go through wrapAngle.
// The write may bring this slot up again, which ends once the wrapped number equals the one shown,
// because QSpinBox does not signal an unchanged value.
void CabinetPropertyFrame::slot_positionAngleLimitValueChanged(int value)
{
    if (value < 1 || value > 359)
        setSpinBoxPositionAngle(PanelRules::wrapAngle(value));
}

void CabinetPropertyFrame::on_positionAngleValueChanged(int step)
{
    // isHidden() looks at the frame's own state, so a frame that merely sits in a hidden parent
    // still counts as shown.
    if (m_cabinetFrame->isHidden() && !m_qs16)
        return;
    m_lastCabinetStep = step;
    // A common angle of 350 and a step of 15 give 365, which wrapAngle brings back into range.
    // Empty text is skipped because toInt() would read it as 0 and make up an angle.
    if (!m_angleOverlay->text().isEmpty())
        m_angleOverlay->setText(QString::number(PanelRules::wrapAngle(m_angleOverlay->text().toInt() + step)));
    setCabinetsAngle();
}

void CabinetPropertyFrame::slot_cabinetAngleEditingFinished()
{
    // With several cabinets setCabinetsAngle would send the last step again, so leaving the field
    // would turn them a second time.
    if (!m_cabinetFrame->isHidden() && !m_severalCabinets)
        setCabinetsAngle();
}

void CabinetPropertyFrame::setCabinetsAngle()
{
    int a = m_angle->value();
    // After a step of 5 this sends 5.0, whatever number the spin box holds.
    if (m_severalCabinets) {
        emit signals_mappingPositionAngleValueChanged(double(m_lastCabinetStep));
        return;
    }
    // The wrapped number is kept in a because the setter may return without writing it. What is
    // sent is wrapped in either case.
    if (a < 1 || a > 359) {
        a = PanelRules::wrapAngle(a);
        setSpinBoxPositionAngle(a);
    }
    emit signals_mappingPositionAngleValueChanged(double(a));
}

void CabinetPropertyFrame::slot_lineEditCabinetsAngleEditingFinished()
{
    emit signal_cabinetsEditValue(m_angleOverlay->text().toInt());
}

// --------------------------------------------------------------- group angle

void CabinetPropertyFrame::setDoubleSpinBoxGroupAngle(int angle)
{
    // Also reached from the limit slot while another setter's blocker is active. QSignalBlocker
    // restores the state it found, so the inner one does not open the panel too early.
    const QSignalBlocker quiet(this);
    m_groupAngle->setValue(angle);
    if (m_severalGroups && !m_groupOverlay->text().isEmpty())
        m_groupOverlay->setText(QString::number(angle));
}

void CabinetPropertyFrame::setGroupIsShowValue(bool show)
{
    m_groupAngle->setShowValue(show);
    refreshText(m_groupAngle);
    if (m_qs16) {
        m_groupOverlay->setVisible(!show);
        // Emptied at each switch, so an angle typed for one selection is not carried over to the
        // next.
        m_groupOverlay->clear();
        m_groupOverlayHolder->setVisible(!show);
    } else {
        m_groupOverlay->hide();
        m_groupOverlayHolder->hide();
    }
}

// The flag is stored first, then the display follows it: several groups mean that no single number
// can be shown.
void CabinetPropertyFrame::setIsSelectGroupMultiple(bool several)
{
    m_severalGroups = several;
    setGroupIsShowValue(!several);
}

void CabinetPropertyFrame::slot_groupAngleLimitValueChanged(int value)
{
    if (value < 1 || value > 359)
        setDoubleSpinBoxGroupAngle(PanelRules::wrapAngle(value));
}

void CabinetPropertyFrame::slot_groupAngleValueChanged(int step)
{
    // Has to come before setGroupAngle, which sends this value when several groups are selected.
    m_lastGroupStep = step;
    if (!m_groupOverlay->text().isEmpty())
        m_groupOverlay->setText(QString::number(PanelRules::wrapAngle(m_groupOverlay->text().toInt() + step)));
    setGroupAngle();
}

void CabinetPropertyFrame::slot_editAngleValueChanged()
{
    // With several groups nothing is sent here, since setGroupAngle would repeat the last step.
    if (!m_severalGroups)
        setGroupAngle();
}

void CabinetPropertyFrame::setGroupAngle()
{
    int a = m_groupAngle->value();
    if (m_severalGroups) {
        emit signal_groupAngleValueChanged(double(m_lastGroupStep));
        return;
    }
    if (a < 1 || a > 359) {
        a = PanelRules::wrapAngle(a);
        // The setter's blocker ends when it returns, so the signal below is not held back by it.
        setDoubleSpinBoxGroupAngle(a);
    }
    emit signal_groupAngleValueChanged(double(a));
}

// Sends an absolute angle for all selected groups, while the arrows send a step for the same
// selection.
void CabinetPropertyFrame::slot_lineEditGroupsAngleEditingFinished()
{
    emit signal_groupCabinetsEditValue(m_groupOverlay->text().toInt());
}

// ------------------------------------------------------------- group values

void CabinetPropertyFrame::setSpinBoxGroupPositionX(double value)
{
    const QSignalBlocker quiet(this);
    m_groupX->setValue(int(value));
}

void CabinetPropertyFrame::setSpinBoxGroupPositionY(double value)
{
    const QSignalBlocker quiet(this);
    m_groupY->setValue(int(value));
}

void CabinetPropertyFrame::setSpinBoxGroupCenterPosX(double value)
{
    const QSignalBlocker quiet(this);
    m_groupCenterX->setValue(value);
}

void CabinetPropertyFrame::setSpinBoxGroupCenterPosY(double value)
{
    const QSignalBlocker quiet(this);
    m_groupCenterY->setValue(value);
}

void CabinetPropertyFrame::setEditGroupName(const QString &name)
{
    const QSignalBlocker quiet(this);
    m_groupName->setText(name);
}

// Updates the stored colour together with the button, so the chooser next opens with the colour on
// display. Nothing is emitted.
void CabinetPropertyFrame::setGroupColor(const QColor &color)
{
    m_groupColor = color;
    m_groupColourButton->setStyleSheet(QStringLiteral("QToolButton{background:") + fromColorToStr(color)
                                       + QStringLiteral(";border:1px solid rgb(99,104,118);}"));
}

void CabinetPropertyFrame::visibleSpinBoxGroupPositionX(bool show)
{
    m_groupX->setVisible(show);
    m_groupXPlaceholder->setVisible(!show);
}

void CabinetPropertyFrame::visibleSpinBoxGroupPositionY(bool show)
{
    m_groupY->setVisible(show);
    m_groupYPlaceholder->setVisible(!show);
}

void CabinetPropertyFrame::visibleSpinBoxGroupCenterPosX(bool show)
{
    m_groupCenterX->setVisible(show);
    m_groupCenterXPlaceholder->setVisible(!show);
}

void CabinetPropertyFrame::visibleSpinBoxGroupCenterPosY(bool show)
{
    m_groupCenterY->setVisible(show);
    m_groupCenterYPlaceholder->setVisible(!show);
}

// Passing true also shows the placeholders and the overlay. The calls that choose between field
// and placeholder or overlay and number therefore have to come after this one.
void CabinetPropertyFrame::HidePartGroupProperty(bool show)
{
    // The parent of the angle field is the fixed cell made by angleArea. It is listed too, because
    // the cell would otherwise keep its 70 by 20 pixels in the row.
    const QList<QWidget *> part = {m_groupRotationLabel, m_groupAngle->parentWidget(), m_groupAngle,
                                   m_groupOverlayHolder, m_groupOverlay, m_groupDegree, m_groupCenterLabel,
                                   m_groupCenterXCaption, m_groupCenterX, m_groupCenterXPlaceholder,
                                   m_groupCenterYCaption, m_groupCenterY, m_groupCenterYPlaceholder,
                                   m_groupAlignLabel};
    for (QWidget *w : part)
        w->setVisible(show);
    // qAsConst keeps the range loop from detaching, and so copying, a shared QList.
    for (CabinetButton *button : qAsConst(m_groupPoints))
        button->setVisible(show);
    m_groupFrame->setFixedHeight(show ? 280 : 140);
}

void CabinetPropertyFrame::setFocusGroupX()
{
    m_groupX->setFocus(Qt::OtherFocusReason);
}

void CabinetPropertyFrame::setFocusGroupY()
{
    m_groupY->setFocus(Qt::OtherFocusReason);
}

void CabinetPropertyFrame::setFocusGroupCenterX()
{
    m_groupCenterX->setFocus(Qt::OtherFocusReason);
}

void CabinetPropertyFrame::setFocusGroupCenterY()
{
    m_groupCenterY->setFocus(Qt::OtherFocusReason);
}

void CabinetPropertyFrame::slot_CabineGroupNameChanged()
{
    if (!m_groupName->text().isEmpty())
        emit signal_GroupNameChanged(m_groupName->text());
}

void CabinetPropertyFrame::slot_colorFilterChangeClicked()
{
    const QColor chosen = m_chooseColour(m_groupColor, this);
    if (!chosen.isValid())
        return;
    // Goes out before the colour is stored, so the pick still stands if a receiver calls
    // setGroupColor from its handler.
    emit signal_GroupLineColor(chosen);
    m_groupColor = chosen;
    m_groupColourButton->setStyleSheet(QStringLiteral("QToolButton{background:") + fromColorToStr(chosen)
                                       + QStringLiteral(";border:none;}"));
}
