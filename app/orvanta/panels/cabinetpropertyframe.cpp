/*
 * Builds the property panel of a cabinet from rows of captions, value labels and spin boxes, and
 * passes what the user enters on as signals. The constructor loads the style, creates the cabinet,
 * group, test and advance frames, and only then translates them, because translation writes to
 * widgets from those frames. User edits go from a box to a slot; values from outside come in
 * through setters, which mute the panel's own signals where an echo would otherwise follow. Other
 * methods switch rows between single value, "---" placeholder and hidden. The stored connection
 * and cabinet values let the tool tips be rebuilt after a language change.
 */
#include "panels/cabinetpropertyframe.h"
#include "panels/cabinetadvanceinfoframe.h"
#include "panels/cabinetpropertyframe_p.h"

#include "controlsutil.h"

#include "cabinetbutton.h"
#include "comboboxex.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "readfiletostring.h"
#include "uifont.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

using namespace CabinetPanel;

namespace CabinetPanel {

// The width is only a starting value: fitCaptions measures the captions again once they are
// translated. The height is a minimum, so a taller font can grow the row.
QLabel *rowLabel(QWidget *parent, int width)
{
    auto *label = new QLabel(parent);
    label->setFixedWidth(width);
    label->setMinimumHeight(20);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel *axisLabel(QWidget *parent, const char *text)
{
    auto *label = new QLabel(QString::fromLatin1(text), parent);
    label->setFixedWidth(10);
    label->setMinimumHeight(20);
    return label;
}

// Stands in for a number field and has the same starting width of 70, so swapping the two does not
// shift the rest of the row.
QLabel *placeholder(QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("---"), parent);
    label->setFixedWidth(70);
    label->setMinimumHeight(20);
    return label;
}

// The range comes before the value, and QSpinBox clamps whatever is set later: a position of -5
// becomes 0 and 40000 becomes 30000. Callers connect their slots after this returns, so these
// first settings trigger none of them.
SpinBoxEx *intField(QWidget *parent)
{
    auto *box = new SpinBoxEx(parent);
    box->setFixedSize(70, 20);
    box->setRange(0, 30000);
    box->setValue(0);
    return box;
}

// QDoubleSpinBox rounds its range and its value to the number of decimals, so the decimals are set
// first. A value of 12.347 is held as 12.35, not merely shown that way.
DoubleSpinBoxEx *decimalField(QWidget *parent)
{
    auto *box = new DoubleSpinBoxEx(parent);
    box->setFixedSize(70, 20);
    box->setDecimals(2);
    box->setRange(0, 30000);
    box->setValue(0);
    return box;
}

// Puts both widgets into the same grid cell, where they lie on top of each other. The caller has
// to keep one of them hidden; the row keeps its place whichever one is visible.
QWidget *stacked(QWidget *parent, QWidget *a, QWidget *b)
{
    auto *cell = new QWidget(parent);
    auto *grid = new QGridLayout(cell);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(a, 0, 0);
    grid->addWidget(b, 0, 0);
    return cell;
}

// Goes through the line edit inside the box, so the value stays as it is. A box that is not a
// SpinBoxEx, such as a decimal field, is left untouched.
void refreshText(QAbstractSpinBox *box)
{
    // The shown text follows the "---" switch only when it is written again.
    if (auto *edit = box->findChild<QLineEdit *>()) {
        if (auto *spin = qobject_cast<SpinBoxEx *>(box))
            edit->setText(spin->textFromValue(spin->value()));
    }
}

// Returns a layout without a parent. It has to be added to another layout, as
// createCabinetInfoFrame does with addLayout, which then takes ownership of it.
QHBoxLayout *row(QLabel *caption)
{
    auto *line = new QHBoxLayout;
    line->setSpacing(0);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(caption);
    line->addSpacing(16);
    return line;
}

void addAxis(QHBoxLayout *line, QLabel *axis, QWidget *field)
{
    line->addWidget(axis);
    line->addSpacing(5);
    // Centred, not capping the row at the field's height: the caption takes
    // its text line.
    line->addWidget(field, 0, Qt::AlignVCenter);
}

} // namespace CabinetPanel

CabinetPropertyFrame::CabinetPropertyFrame(QWidget *parent)
    : QFrame(parent)
{
    // Read before the frames are created, since createCabinetInfoFrame hands m_style to the angle
    // cell and to the redirect button.
    m_style = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    m_chooseColour = defaultColourChooser();
    createCabinetInfoFrame();
    createGroupFrame();
    createTestDisplayFrame();
    createAdvanceFrame();
    setStyleSheet(QStringLiteral("QFrame{background:rgb(48,50,56);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"
                                 "QColorDialog{background:rgb(48,50,56);color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"));
    // Comes last because it writes captions in the cabinet, group and test rows and calls into
    // m_advanceFrame; any of these not yet created would be a null pointer here.
    updateLanguage();
}

CabinetPropertyFrame::~CabinetPropertyFrame()
{
    // A focused box that loses its focus while the widget goes would run
    // its send slot on what is left of it.
    const auto parts = findChildren<QObject *>();
    // Cuts the connections from each child to this panel before anything is destroyed. The
    // children themselves are deleted later by QWidget's destructor, when the members their slots
    // would use are already gone.
    for (QObject *part : parts)
        part->disconnect(this);
    qDeleteAll(m_testDevices);
    qDeleteAll(m_testPorts);
    qDeleteAll(m_testCabinets);
    // Frames the owner took into its own layout are released here too; the
    // group frame goes with the widget that holds it.
    delete m_advanceFrame.data();
    // A frame whose parent is still this panel is deleted with it, so only one that has moved to
    // another parent needs releasing. deleteLater postpones that to the event loop, as the frame
    // may still sit in the other parent's layout.
    for (QFrame *frame : {m_cabinetFrame.data(), m_testFrame.data()}) {
        if (frame && frame->parent() != this)
            frame->deleteLater();
    }
}

// Creates the nine anchor buttons row by row, from top left to bottom right. The group flag
// decides only which signal a click emits; pictures and order are the same for both uses.
QList<CabinetButton *> CabinetPropertyFrame::createPointButtons(QWidget *parent, bool group)
{
    // The order is tied to enumRotatePoint: index 0 is the upper left picture, 4 the centre and 8
    // the lower right. Moving a name without its point would make a button report another corner
    // than it shows.
    static const char *const names[9] = {"btn_leftup",   "btn_up",   "btn_rightup",  "btn_left",     "btn_center",
                                         "btn_right",    "btn_leftdown", "btn_down", "btn_rightdown"};
    QList<CabinetButton *> buttons;
    for (int i = 0; i < 9; ++i) {
        auto *button = new CabinetButton(parent, CabinetButton::PlainButton);
        button->setFixedSize(20, 20);
        const QString base = QStringLiteral(":/Resource/Image/righttable/groupproperty/") + QLatin1String(names[i]);
        // QString::arg replaces each occurrence of %1, so one base path yields the normal, hover
        // and pressed pictures.
        button->setStyleSheet(QStringLiteral("QToolButton{border-image: url(%1_normal.png);}"
                                             "QToolButton:hover{border-image: url(%1_hover.png);}"
                                             "QToolButton:pressed{border-image: url(%1_pressed.png);}")
                                  .arg(base));
        // Captured by value in the lambdas, so each button keeps its own point after the loop has
        // moved on.
        const auto point = enumRotatePoint(i);
        if (group)
            connect(button, &QToolButton::clicked, this, [this, point] { emit signal_groupRotatePoint(point); });
        else
            connect(button, &QToolButton::clicked, this,
                    [this, point] { emit signal_cabinetRotationCenterPointChanged(point); });
        buttons << button;
    }
    return buttons;
}

// Creates the widgets first and arranges them in rows at the end. The widgets are children of the
// frame, so the layouts only position them and a hidden row can be shown again at any time.
void CabinetPropertyFrame::createCabinetInfoFrame()
{
    m_cabinetFrame = new QFrame(this);
    QFrame *f = m_cabinetFrame;
    f->setFixedHeight(330);
    f->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));
    const QString info = QStringLiteral("QLabel{border-image: url(:/Resource/Image/righttable/info.png);}");

    m_makerCaption = rowLabel(f, 100);
    m_makerLabel = new QLabel(QStringLiteral("unknown"), f);
    m_makerLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_typeCaption = rowLabel(f, 100);
    m_typeLabel = new LabelEx(f);
    m_typeLabel->setFixedWidth(120);
    m_typeLabel->setMinimumHeight(20);
    m_typeLabel->setText(QStringLiteral("unknown"));
    m_typeIcon = new QLabel(f);
    m_typeIcon->setFixedSize(12, 12);
    m_typeIcon->setStyleSheet(info);
    m_deviceCaption = rowLabel(f, 100);
    m_deviceLabel = new QLabel(QStringLiteral("unknow"), f);
    m_portCaption = rowLabel(f, 100);
    m_portLabel = new LabelEx(f);
    m_portLabel->setFixedWidth(200);
    m_portLabel->setMinimumHeight(20);
    m_portLabel->setText(QStringLiteral("unknow"));
    m_connectCaption = rowLabel(f, 100);
    m_connectLabel = new QLabel(QStringLiteral("unknown"), f);
    m_connectLabel->setFixedWidth(60);
    m_connectLabel->setMinimumHeight(20);
    m_connectIcon = new QLabel(f);
    m_connectIcon->setFixedSize(12, 12);
    m_connectIcon->setStyleSheet(info);

    m_mapCaption = rowLabel(f, 100);
    m_mapX = intField(f);
    m_mapY = intField(f);
    m_mapX->setEnabled(false);
    m_mapY->setEnabled(false);
    // The mapping boxes report on editingFinished rather than on each value change, so a setValue
    // from setMappingPosX or setMappingPosY does not by itself send a mapping change.
    connect(m_mapX, &QAbstractSpinBox::editingFinished, this, &CabinetPropertyFrame::slot_xmapingEditFinished);
    connect(m_mapY, &QAbstractSpinBox::editingFinished, this, &CabinetPropertyFrame::slot_ymapingEditFinished);

    m_posCaption = rowLabel(f, 100);
    m_posX = intField(f);
    m_posY = intField(f);
    m_posXPlaceholder = placeholder(f);
    m_posYPlaceholder = placeholder(f);
    m_posXPlaceholder->hide();
    m_posYPlaceholder->hide();
    // valueChanged also fires when the program sets a new value, not only on typing. That is why
    // setPostionX and setPostionY mute the panel while they write.
    connect(m_posX, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CabinetPropertyFrame::on_mappingPositionXValueChanged);
    connect(m_posY, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CabinetPropertyFrame::on_positionYValueChanged);

    m_rotationLabel = rowLabel(f, 100);
    m_angle = new SpinBoxEx;
    m_angleOverlay = new LineEditEx;
    // angleArea receives the box and its overlay edit, both created without a parent, and hands
    // back the overlay's holder through the last argument. The next line uses that holder, so this
    // call must come first.
    QWidget *angleCell = angleArea(f, m_angle, m_angleOverlay, 42, m_style, &m_angleOverlayHolder);
    m_angleOverlayHolder->hide();
    m_degree = new QLabel(QStringLiteral("º"), f);
    m_degree->setFixedWidth(10);
    m_degree->setMinimumHeight(20);
    m_degree->setAlignment(Qt::AlignTop);
    m_redirect = new PushButtonEx(f);
    m_redirect->setFixedWidth(70);
    m_redirect->setMinimumHeight(20);
    m_redirect->setObjectName(QStringLiteral("DifferRadiusNoActivedPushBtn"));
    m_redirect->setStyleSheet(m_style);
    connect(m_redirect, &QPushButton::clicked, this, &CabinetPropertyFrame::slot_cabinetResetAngleClick);
    connect(m_angle, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CabinetPropertyFrame::slot_positionAngleLimitValueChanged);
    connect(m_angle, &SpinBoxEx::signal_valueChanged, this, &CabinetPropertyFrame::on_positionAngleValueChanged);
    connect(m_angle, &QAbstractSpinBox::editingFinished, this,
            &CabinetPropertyFrame::slot_cabinetAngleEditingFinished);
    connect(m_angleOverlay, &QLineEdit::editingFinished, this,
            &CabinetPropertyFrame::slot_lineEditCabinetsAngleEditingFinished);

    m_centerLabel = rowLabel(f, 100);
    // These two axis labels are kept as members because setCentreRowVisible hides them with their
    // row. The X and Y labels of the mapping and position rows are created in place, as nothing
    // here needs them again.
    m_centerXCaption = axisLabel(f, "X");
    m_centerYCaption = axisLabel(f, "Y");
    m_centerX = decimalField(f);
    m_centerY = decimalField(f);
    m_centerXPlaceholder = placeholder(f);
    m_centerYPlaceholder = placeholder(f);
    m_centerXPlaceholder->hide();
    m_centerYPlaceholder->hide();
    connect(m_centerX, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &CabinetPropertyFrame::slot_cabinetCenterPositionXValueChanged);
    connect(m_centerY, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &CabinetPropertyFrame::slot_cabinetCenterPositionYValueChanged);

    m_alignLabel = rowLabel(f, 100);
    m_cabinetPoints = createPointButtons(f, false);

    auto *column = new QVBoxLayout(f);
    // The rows take their text line's height; the gaps give it back, so the
    // frame keeps its heights.
    column->setContentsMargins(0, 14, 0, 0);
    column->setSpacing(10);
    QHBoxLayout *line = row(m_makerCaption);
    line->addWidget(m_makerLabel);
    line->addStretch();
    column->addLayout(line);
    line = row(m_typeCaption);
    line->addWidget(m_typeLabel);
    line->addSpacing(10);
    line->addWidget(m_typeIcon, 0, Qt::AlignVCenter);
    line->addStretch();
    column->addLayout(line);
    line = row(m_deviceCaption);
    line->addWidget(m_deviceLabel);
    line->addStretch();
    column->addLayout(line);
    line = row(m_portCaption);
    line->addWidget(m_portLabel);
    line->addStretch();
    column->addLayout(line);
    line = row(m_connectCaption);
    line->addWidget(m_connectLabel);
    line->addSpacing(10);
    line->addWidget(m_connectIcon, 0, Qt::AlignVCenter);
    line->addStretch();
    column->addLayout(line);
    line = row(m_mapCaption);
    addAxis(line, axisLabel(f, "X"), m_mapX);
    line->addSpacing(15);
    addAxis(line, axisLabel(f, "Y"), m_mapY);
    line->addStretch();
    column->addLayout(line);
    line = row(m_posCaption);
    addAxis(line, axisLabel(f, "X"), m_posX);
    // Box and placeholder stand side by side here, not stacked. A box layout gives a hidden widget
    // no room, so the visible one of the two takes the place next to the axis letter.
    line->addWidget(m_posXPlaceholder);
    line->addSpacing(10);
    addAxis(line, axisLabel(f, "Y"), m_posY);
    line->addWidget(m_posYPlaceholder);
    line->addStretch();
    column->addLayout(line);
    line = row(m_rotationLabel);
    line->addWidget(angleCell);
    line->addSpacing(6);
    line->addWidget(m_degree);
    line->addSpacing(10);
    line->addWidget(m_redirect);
    line->addStretch();
    column->addLayout(line);
    line = row(m_centerLabel);
    addAxis(line, m_centerXCaption, stacked(f, m_centerX, m_centerXPlaceholder));
    line->addSpacing(10);
    addAxis(line, m_centerYCaption, stacked(f, m_centerY, m_centerYPlaceholder));
    line->addStretch();
    column->addLayout(line);
    line = row(m_alignLabel);
    line->addLayout(pointGrid(m_cabinetPoints));
    line->addStretch();
    column->addLayout(line);
    // Takes up the height left over, so the rows stay together at the top when the frame is taller
    // than they need.
    column->addStretch();
}

// Connects the frame's requests to slots of this panel, so the frame itself needs no knowledge of
// who carries them out. Its height announcement comes the same way, after its content or folding
// changes.
void CabinetPropertyFrame::createAdvanceFrame()
{
    m_advanceFrame = new CabinetAdvanceInfoFrame(this);
    connect(m_advanceFrame, &CabinetAdvanceInfoFrame::signal_readFirmWareInfo, this,
            &CabinetPropertyFrame::slot_readFirmWareInfo);
    connect(m_advanceFrame, &CabinetAdvanceInfoFrame::signal_readScannerFirmware, this,
            &CabinetPropertyFrame::slot_readScannerFirmware);
    connect(m_advanceFrame, &CabinetAdvanceInfoFrame::signal_readFlashInfo, this,
            &CabinetPropertyFrame::slot_readFlashInfo);
    connect(m_advanceFrame, &CabinetAdvanceInfoFrame::signal_writeScannerFirmware, this,
            &CabinetPropertyFrame::slot_sendScannerFirmware);
    connect(m_advanceFrame, &CabinetAdvanceInfoFrame::signal_cabinetAdvanceHeight, this,
            &CabinetPropertyFrame::slot_cabinetAdvanceHeight);
}

// ------------------------------------------------------------ positions

int CabinetPropertyFrame::getPostionX() const
{
    return m_posX->value();
}

int CabinetPropertyFrame::getPostionY() const
{
    return m_posY->value();
}

void CabinetPropertyFrame::setPostionX(int x)
{
    // The blocker is on the panel, not on the spin box. The box still emits valueChanged and its
    // slot still runs, but a signal the panel emits meanwhile is dropped, so a value set from
    // outside is not reported back as a user edit.
    const QSignalBlocker quiet(this);
    m_posX->setValue(x);
}

void CabinetPropertyFrame::setPostionY(int y)
{
    const QSignalBlocker quiet(this);
    m_posY->setValue(y);
}

// More than an enable switch: it also records whether several cabinets are selected and passes the
// single state on to setCabinetIsShowValue. The Y counterpart only enables its box, so a change of
// selection has to come through here.
void CabinetPropertyFrame::setCabinetXEnabled(bool single)
{
    m_posX->setEnabled(single);
    m_severalCabinets = !single;
    setCabinetIsShowValue(single);
}

void CabinetPropertyFrame::setCabinetYEnabled(bool enabled)
{
    m_posY->setEnabled(enabled);
}

// Swaps the number boxes of the position and the rotation centre for their "---" placeholders, or
// back. Each pair gets opposite states, so exactly one of the two is set visible.
void CabinetPropertyFrame::setPostionSpinBoxVisible(bool show)
{
    m_posX->setVisible(show);
    m_posY->setVisible(show);
    m_centerX->setVisible(show);
    m_centerY->setVisible(show);
    m_posXPlaceholder->setVisible(!show);
    m_posYPlaceholder->setVisible(!show);
    m_centerXPlaceholder->setVisible(!show);
    m_centerYPlaceholder->setVisible(!show);
}

void CabinetPropertyFrame::setCabinetRotationCenterPos(const QPointF &point)
{
    // Covers both assignments: the slot for X can run while Y still holds its old value, and a
    // signal emitted then would carry a mixed point.
    const QSignalBlocker quiet(this);
    m_centerX->setValue(point.x());
    m_centerY->setValue(point.y());
}

// Captions and fields have separate flags, and the placeholders are not touched. Callers that hide
// the row or want the number boxes in it hide the placeholders themselves.
void CabinetPropertyFrame::setCentreRowVisible(bool captions, bool fields)
{
    m_centerLabel->setVisible(captions);
    m_centerXCaption->setVisible(captions);
    m_centerYCaption->setVisible(captions);
    m_centerX->setVisible(fields);
    m_centerY->setVisible(fields);
}

void CabinetPropertyFrame::setRotationCenterVisible(bool show)
{
    setCentreRowVisible(show, show);
    m_centerXPlaceholder->hide();
    m_centerYPlaceholder->hide();
}

void CabinetPropertyFrame::setAlignRowVisible(bool show)
{
    m_alignLabel->setVisible(show);
    for (CabinetButton *button : qAsConst(m_cabinetPoints))
        button->setVisible(show);
}

void CabinetPropertyFrame::setAlignmentBtnVisibel(bool show)
{
    setAlignRowVisible(show);
}

void CabinetPropertyFrame::setAngleAreaVisible(bool show)
{
    m_rotationLabel->setVisible(show);
    // Hides the cell around the angle box instead of the box alone, so that whatever else lies in
    // that cell goes with it.
    m_angle->parentWidget()->setVisible(show);
    m_degree->setVisible(show);
}

// When shown, the angle is locked for typing and the redirect button is offered beside it; the
// alignment buttons stay hidden in both cases. Visibility is settled before the height is
// computed, because the size hint leaves hidden rows out. The frame gets at least 350 with the
// rotation rows and 270 without.
void CabinetPropertyFrame::setScannerRotationControlShow(bool show)
{
    setAngleAreaVisible(show);
    m_angle->setEnabled(!show);
    m_redirect->setVisible(show);
    setCentreRowVisible(show, show);
    m_centerXPlaceholder->hide();
    m_centerYPlaceholder->hide();
    setAlignRowVisible(false);
    // Taller where the rows' text lines need more.
    m_cabinetFrame->setFixedHeight(qMax(show ? 350 : 270, m_cabinetFrame->sizeHint().height()));
}

// The variant with alignment buttons and without the redirect button, at least 416 high when shown
// and 270 when not. On showing, only the captions of the centre row are switched on; whether boxes
// or placeholders stand beside them stays as setPostionSpinBoxVisible left it. On hiding, both
// kinds are hidden.
void CabinetPropertyFrame::setCabinetRotationControlShow(bool show)
{
    setAngleAreaVisible(show);
    m_redirect->hide();
    setAlignRowVisible(show);
    // Taller where the rows' text lines need more.
    m_cabinetFrame->setFixedHeight(qMax(show ? 416 : 270, m_cabinetFrame->sizeHint().height()));
    m_centerLabel->setVisible(show);
    m_centerXCaption->setVisible(show);
    m_centerYCaption->setVisible(show);
    if (show)
        return;
    setCentreRowVisible(false, false);
    m_centerXPlaceholder->hide();
    m_centerYPlaceholder->hide();
    setAlignRowVisible(false);
}

// -------------------------------------------------------------- mapping

void CabinetPropertyFrame::setMappingPosX(const QString &text)
{
    // The lower limit is the current source offset and has to be set before the value. With an
    // offset of 100, the text "40" ends up as 100, and so does text that is no number, since toInt
    // returns 0 for it.
    m_mapX->setRange(m_sourceXOffset, 30000);
    // Marks the value as coming from outside. Both mapping axes share this flag, and it is cleared
    // once an edit of either one has been sent.
    m_mapSetByOther = true;
    m_mapX->setValue(text.toInt());
}

void CabinetPropertyFrame::setMappingPosY(const QString &text)
{
    m_mapY->setRange(m_sourceYOffset, 30000);
    m_mapSetByOther = true;
    m_mapY->setValue(text.toInt());
}

int CabinetPropertyFrame::getMappingPosX() const
{
    // Parses the text on display instead of asking for value(), so text that is not a plain whole
    // number comes back as 0.
    return m_mapX->text().toInt();
}

int CabinetPropertyFrame::getMappingPosY() const
{
    return m_mapY->text().toInt();
}

void CabinetPropertyFrame::slot_xmapingEditFinished()
{
    slot_xmapingPositionChanged(m_mapX->value());
}

void CabinetPropertyFrame::slot_ymapingEditFinished()
{
    slot_ymapingPositionChanged(m_mapY->value());
}

void CabinetPropertyFrame::slot_xmapingPositionChanged(int x)
{
    // The signal goes out before the flag is cleared, so code called directly by it still finds
    // m_mapSetByOther as it was.
    emit signal_xmapingPositionChanged(x);
    m_mapSetByOther = false;
}

void CabinetPropertyFrame::slot_ymapingPositionChanged(int y)
{
    emit signal_ymapingPositionChanged(y);
    m_mapSetByOther = false;
}

void CabinetPropertyFrame::setXToFocus()
{
    m_posX->setFocus(Qt::OtherFocusReason);
}

void CabinetPropertyFrame::setYToFocus()
{
    m_posY->setFocus(Qt::OtherFocusReason);
}

void CabinetPropertyFrame::setFocusCabinetCenterX()
{
    m_centerX->setFocus(Qt::OtherFocusReason);
}

void CabinetPropertyFrame::setFocusCabinetCenterY()
{
    m_centerY->setFocus(Qt::OtherFocusReason);
}

// --------------------------------------------------------- information rows

void CabinetPropertyFrame::setMakerName(const QString &name)
{
    m_makerLabel->setText(name);
}

QString CabinetPropertyFrame::getMakerName() const
{
    return m_makerLabel->text();
}

void CabinetPropertyFrame::setCabinetType(const QString &type)
{
    m_typeLabel->setText(type);
}

QString CabinetPropertyFrame::getCabinetType() const
{
    return m_typeLabel->text();
}

void CabinetPropertyFrame::setCabinetInfo(int count, const QString &maker, const QString &name, float weight,
                                          int power, int voltage, uint pixelWidth, uint pixelHeight,
                                          float cabinetWidth, float cabinetHeight, float pixelPitch)
{
    // The checked values are stored, not only shown, because rebuildToolTips composes the summary
    // again from them. A count of two or more selects the form for several cabinets.
    m_values = PanelRules::checkedCabinetValues(count, maker, name, weight, power, voltage, pixelWidth, pixelHeight,
                                                cabinetWidth, cabinetHeight, pixelPitch);
    m_typeIcon->setToolTip(PanelRules::cabinetSummary(m_values, count >= 2));
}

void CabinetPropertyFrame::setDeviceInfo(const QString &device)
{
    // Depends on the card stored by setConnectedInfo, so that method has to be called first. A
    // later change of card does not update this label; the text must be set again.
    // setDevicePortName follows the same rule.
    m_deviceLabel->setText(PanelRules::isUnconnected(m_card) ? QString() : device);
}

QString CabinetPropertyFrame::getDeviceInfo() const
{
    return m_deviceLabel->text();
}

void CabinetPropertyFrame::setDevicePortName(const QString &port)
{
    m_portLabel->setText(PanelRules::isUnconnected(m_card) ? QString() : port);
}

void CabinetPropertyFrame::setConnectedInfo(int sender, int port, int card)
{
    // Kept so that the tool tip can be written again in another language, and so that the device
    // and port setters can tell whether the cabinet is connected.
    m_sender = sender;
    m_port = port;
    m_card = card;
    const bool connected = !PanelRules::isUnconnected(card);
    m_connectLabel->setText(PanelRules::connectionText(sender, port, card));
    m_connectIcon->setVisible(connected);
    m_connectIcon->setToolTip(PanelRules::connectionToolTip(sender, port, card, connected));
}

QString CabinetPropertyFrame::getConectedInfo() const
{
    return m_connectLabel->text();
}

void CabinetPropertyFrame::rebuildToolTips()
{
    // The stored port index decides the form here, as the language switch
    // has always done; the summary is shown for one cabinet.
    m_connectIcon->setToolTip(
        PanelRules::connectionToolTip(m_sender, m_port, m_card, !PanelRules::isUnconnected(m_port)));
    m_typeIcon->setToolTip(PanelRules::cabinetSummary(m_values, false));
}

// Can be called repeatedly: it replaces caption texts and tool tips and leaves the entered values
// alone.
void CabinetPropertyFrame::updateLanguage()
{
    m_makerCaption->setText(tr("制造商"));
    m_typeCaption->setText(tr("类型"));
    m_posCaption->setText(tr("位置"));
    m_rotationLabel->setText(tr("旋转"));
    m_redirect->setText(tr("重定向"));
    m_testLabel->setText(tr("测试画面"));
    m_mapCaption->setText(tr("映射位置"));
    retranslatePatterns(m_testPattern);
    m_deviceCaption->setText(tr("设备"));
    m_portCaption->setText(tr("通信口"));
    m_connectCaption->setText(tr("连接"));
    m_groupPosCaption->setText(tr("位置"));
    m_groupRotationLabel->setText(tr("旋转"));
    m_groupCenterLabel->setText(tr("旋转中心"));
    m_centerLabel->setText(tr("旋转中心"));
    m_groupAlignLabel->setText(tr("对齐"));
    m_alignLabel->setText(tr("对齐"));
    m_groupNameCaption->setText(tr("组合名称"));
    m_groupColourCaption->setText(tr("组合颜色"));
    m_beaconLabel->setText(tr("信标"));
    // Has to follow the setText calls, since the column width is measured from the texts just set.
    fitCaptions();
    rebuildToolTips();
    m_advanceFrame->updateLanguage();
}

void CabinetPropertyFrame::fitCaptions()
{
    // The cabinet rows' captions share one column, as wide as the widest
    // caption in the language shown (at least 100); the port's value gives
    // back what the column takes, so the rows keep their width.
    const int widest =
        Controls::fitTextColumn({m_makerCaption, m_typeCaption, m_deviceCaption, m_portCaption, m_connectCaption,
                                 m_mapCaption, m_posCaption, m_rotationLabel, m_centerLabel, m_alignLabel, m_beaconLabel},
                                100);
    // With a widest caption of 130 the port label shrinks from 200 to 170. From 220 upwards it
    // stays at 80, and the row grows instead.
    m_portLabel->setFixedWidth(qMax(80, 200 - (widest - 100)));
    m_portLabel->setText(m_portLabel->text());
    // The rows with an X and a Y field give it back from their fields, or
    // the fields would be laid over the caption.
    const int field = qBound(52, 70 - (widest - 100), 70);
    // The list type is spelled out because the elements are of different classes, from which the
    // compiler could not deduce a common one. The placeholders are resized as well, so they still
    // match the fields they replace.
    for (QWidget *box : std::initializer_list<QWidget *>{m_mapX, m_mapY, m_posX, m_posY, m_posXPlaceholder,
                                                        m_posYPlaceholder, m_centerX, m_centerY, m_centerXPlaceholder, m_centerYPlaceholder})
        box->setFixedWidth(field);
}
