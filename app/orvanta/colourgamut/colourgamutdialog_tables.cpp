// The editing half of the colour gamut dialog: cell contents, the editing
// rules of both tables, the derived values, the colour temperature controls
// and the diagram.
#include "colourgamut/colourgamutdialog.h"

#include "colourgamut/colorrestorecalcultor.h"
#include "colourgamut/colourgamutlog.h"

#include "ceiegraphicsview.h"
#include "chromapointlocator.h"
#include "chromasets.h"
#include "elidingcontrols.h"
#include "hovertables.h"

#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>

namespace {

// The values double as indexes into kStateColours and travel as plain int through setTextColour,
// so the order here and the order of the colours must stay in step.
enum CellState { Enabled, Disabled, Invalid };

// Indexed by CellState: light grey for editable text, dark grey for locked or derived text, red
// for a value that breaks a rule.
const QColor kStateColours[3] = {QColor(230, 230, 230), QColor(112, 112, 112), QColor(255, 0, 0)};

// Closed interval: getTruedValue lets both bounds through and pulls anything outside to the nearer
// one.
struct Range
{
    double minimum;
    double maximum;
};

// Target chromaticity ranges of red, green, blue and white (Cx, then Cy).
const Range kTargetRanges[4][2] = {{{0.38, 0.74}, {0.12, 0.51}},
                                   {{0.001, 0.48}, {0.33, 1.0}},
                                   {{0.03, 0.42}, {0.001, 0.33}},
                                   {{0.001, 0.8}, {0.001, 0.9}}};

// Fraction by which a target primary may exceed the luminance of the same original primary. With
// an original of 250 the limit is 250 + 250 * 0.02 = 255, so 255 passes and 256 turns red. White
// gets no such margin.
const double kLumHeadroom = 0.02;

// Ties table rows to gamut points: 0 to 3 are red, green, blue, white. The handlers edit the gamut
// through the returned pointer, and most callers use it without a null test, so the row has to be
// in range before the call.
CIEValue *pointOf(const RGBCIE *gamut, int row)
{
    switch (row) {
    case 0: return gamut->getRLed();
    case 1: return gamut->getGLed();
    case 2: return gamut->getBLed();
    case 3: return gamut->getWLed();
    default: return nullptr;
    }
}

// Uses the column order of both tables: 0 is luminance, 1 is Cx, and anything else reads as Cy.
double cellValue(const CIEValue *point, int column)
{
    return column == 0 ? point->Lum() : column == 1 ? point->Cx() : point->Cy();
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// Yields 0 for a missing item and also for text that is no number, so a 0 from here does not prove
// that the user typed one. Handlers run checkData before they trust the value.
double textValue(const QTableWidgetItem *item)
{
    return item ? item->text().toDouble() : 0.0;
}

int clampedKelvin(double kelvin)
{
    // The comparison is negated so that NaN enters this branch as well; it would slip past a plain
    // "less than" test and reach the int conversion below, which is undefined for NaN.
    if (!(kelvin >= 4000.0))
        return kelvin <= 4000.0 ? 4000 : 10000; // NaN ends at the top
    if (kelvin > 10000.0)
        return 10000;
    // Drops the fraction: 6503.7 becomes 6503.
    return int(kelvin);
}

} // namespace

// The state is used as an index without a check and must be a CellState value. Changing the
// foreground is an item change for Qt, so recolouring can raise itemChanged just as typing does.
void ColourGamutDialog::setTextColour(QTableWidgetItem *item, int state)
{
    if (item)
        item->setForeground(kStateColours[state]);
}

// With a PAL or NTSC target, cells that pass their test are painted in the locked grey instead of
// the editable colour; failing cells still turn red.
bool ColourGamutDialog::targetIsPreset() const
{
    return m_rgbcieType == RGBCIEType::PAL || m_rgbcieType == RGBCIEType::NTSC;
}

// ---- filling

namespace {
// Needs a complete gamut, since the points are dereferenced unchecked. The text is rounded to two
// decimals for luminance and four for Cx and Cy, so a cell read back may differ slightly from the
// number in the gamut.
void fillTable(KVTableWidget *table, const RGBCIE *gamut)
{
    for (int r = 0; r < 4; ++r) {
        const CIEValue *p = pointOf(gamut, r);
        const QString texts[3] = {fixed(p->Lum(), 2), fixed(p->Cx(), 4), fixed(p->Cy(), 4)};
        for (int c = 0; c < 3; ++c) {
            // An existing item is reused so that its colour and flags survive the refresh; a new
            // one is made only for an empty cell, and the table then owns it.
            if (QTableWidgetItem *item = table->item(r, c))
                item->setText(texts[c]);
            else
                table->setItem(r, c, new QTableWidgetItem(texts[c]));
        }
    }
}
} // namespace

void ColourGamutDialog::updateOriginTableWidget(bool updateCie)
{
    if (!m_OriginalCIE || !m_OriginalCIE->isComplete())
        return;
    fillTable(m_originalTableWidget, m_OriginalCIE);
    setTableContentCenter(m_originalTableWidget);
    // Passing false refreshes the cells but leaves the diagram as it was, which the handlers use
    // to keep the last accepted triangle on show while a cell is invalid.
    if (updateCie)
        updateCIEpicture();
}

void ColourGamutDialog::updateTargetTableWidget(bool, bool updateCie)
{
    if (!m_TargetCIE || !m_TargetCIE->isComplete())
        return;
    fillTable(m_targetTableWidget, m_TargetCIE);
    setTableContentCenter(m_targetTableWidget);
    if (updateCie)
        updateCIEpicture();
}

ColorTriangleObject ColourGamutDialog::createOriginalColorTriangleObject(const RGBCIE *gamut, const QColor &color,
                                                                         int lineWidth)
{
    ColorTriangleObject triangle;
    // An incomplete gamut yields a default triangle, so updateCIEpicture can hand over two entries
    // whatever the state of the gamuts.
    if (!gamut || !gamut->isComplete())
        return triangle;
    TrianglePoint points;
    points.setRedPos(QPointF(gamut->getRLed()->Cx(), gamut->getRLed()->Cy()));
    points.setGreenPos(QPointF(gamut->getGLed()->Cx(), gamut->getGLed()->Cy()));
    points.setBluePos(QPointF(gamut->getBLed()->Cx(), gamut->getBLed()->Cy()));
    points.setWhitePos(QPointF(gamut->getWLed()->Cx(), gamut->getWLed()->Cy()));
    points.setRedLum(gamut->getRLed()->Lum());
    points.setGreenLum(gamut->getGLed()->Lum());
    points.setBlueLum(gamut->getBLed()->Lum());
    points.setWhiteLum(gamut->getWLed()->Lum());
    triangle.setTrianglePoint(points);
    triangle.setForeColor(color);
    triangle.setTrigleLineWidth(lineWidth);
    return triangle;
}

void ColourGamutDialog::updateCIEpicture()
{
    // The order is fixed: the original first, as a thick white outline, then the target as a thin
    // black one.
    m_cieView->setLsColorTriangleObject(
        {createOriginalColorTriangleObject(m_OriginalCIE, QColor(255, 255, 255), 3),
         createOriginalColorTriangleObject(m_TargetCIE, QColor(0, 0, 0), 1)});
}

// ---- enable states

void ColourGamutDialog::setTableWidgetItemEnable(bool enable, QTableWidgetItem *item)
{
    if (!item)
        return;
    if (enable) {
        // Overwrites whatever colour the cell had, red included. Code that switches cells on or
        // off and wants the error marks back has to repaint them afterwards, as the checkbox slots
        // do.
        item->setForeground(kStateColours[Enabled]);
        // Replaces the whole flag set, so an enabled cell can be edited but carries no selectable
        // flag. The other branch removes just these two flags and keeps the rest.
        item->setFlags(Qt::ItemIsEditable | Qt::ItemIsEnabled);
    } else {
        item->setForeground(kStateColours[Disabled]);
        item->setFlags(item->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsEnabled));
    }
}

// Layout for colour temperature mode: white is the input and the luminances of the primaries are
// derived from it, so those three cells are locked. The flag decides whether Cx and Cy of the
// primaries stay editable; the target passes true, the original false.
void ColourGamutDialog::RGBLumDisabled(KVTableWidget *table, bool enableChromaticity)
{
    for (int r = 0; r < 3; ++r) {
        setTableWidgetItemEnable(false, table->item(r, 0));
        setTableWidgetItemEnable(enableChromaticity, table->item(r, 1));
        setTableWidgetItemEnable(enableChromaticity, table->item(r, 2));
    }
    for (int c = 0; c < 3; ++c)
        setTableWidgetItemEnable(true, table->item(3, c));
}

// The reverse layout: all nine primary cells are inputs and the white row is locked, because
// reComputeWhiteLum overwrites it with their mix.
void ColourGamutDialog::whiteCxCYLumDisabled(KVTableWidget *table)
{
    for (int c = 0; c < 3; ++c)
        setTableWidgetItemEnable(false, table->item(3, c));
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            setTableWidgetItemEnable(true, table->item(r, c));
    }
}

void ColourGamutDialog::setTargetTableWidgetEnable(bool enable)
{
    if (enable) {
        // Enabling does not open the whole table; the checkbox decides which side, white or
        // primaries, is input and which stays locked as derived.
        if (m_targetColorTempCheckBox->isChecked())
            RGBLumDisabled(m_targetTableWidget, true);
        else
            whiteCxCYLumDisabled(m_targetTableWidget);
        return;
    }
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c)
            setTableWidgetItemEnable(false, m_targetTableWidget->item(r, c));
    }
}

// ---- item changes

void ColourGamutDialog::slot_originalTableWidgetItemChanged(QTableWidgetItem *item)
{
    if (m_ignoreOriginalItemChange)
        return;
    // Set before any work because the handlers write cells, and those writes would re-enter this
    // slot. It is not cleared on the way out: the slot stays deaf until a double click or a change
    // of current cell arms it again.
    m_ignoreOriginalItemChange = true;
    if (!item || !m_OriginalCIE || !m_OriginalCIE->isComplete() || item->tableWidget() != m_originalTableWidget)
        return;
    const int row = item->row();
    const int column = item->column();
    if (row < 0 || row > 3 || column < 0 || column > 2)
        return;
    CIEValue *point = pointOf(m_OriginalCIE, row);
    // Exact comparison of the shown text with the stored number: "0.6400" against 0.64 is no edit
    // and ends here. Empty or unreadable text counts as 0 and normally goes on to a handler, which
    // puts the old value back.
    if (textValue(item) == cellValue(point, column))
        return;
    // The casts rely on LEDColorType numbering red, green and blue as 0, 1 and 2, the same as the
    // rows.
    if (row < 3 && column == 0)
        originalLedLumChanged(item, point, baseCommon::LEDColorType(row));
    else if (row < 3)
        originalLedCxCyChanged(point, item, baseCommon::LEDColorType(row));
    else if (column == 0)
        originalWLedLumChanged(item, point);
    else
        originalWLedCxCyChanged(item, point);
    // The target's limits come from the original gamut, so an edit there can make a target value
    // valid or invalid without the target being touched.
    revalidateTarget();
}

void ColourGamutDialog::slot_targetTableWidgetItemChanged(QTableWidgetItem *item)
{
    if (m_ignoreTargetItemChange)
        return;
    // Same latch as in the slot for the original table: it blocks re-entry from the handlers' own
    // cell writes and is released by the double click and current item slots below.
    m_ignoreTargetItemChange = true;
    if (!item || !m_TargetCIE || !m_TargetCIE->isComplete() || item->tableWidget() != m_targetTableWidget)
        return;
    const int row = item->row();
    const int column = item->column();
    if (row < 0 || row > 3 || column < 0 || column > 2)
        return;
    CIEValue *point = pointOf(m_TargetCIE, row);
    if (textValue(item) == cellValue(point, column))
        return;
    if (row < 3 && column == 0) {
        targetLedLumChanged(point, item, baseCommon::LEDColorType(row));
    } else if (column == 0) {
        targetWLumChanged(item, point);
    } else {
        // Columns 1 and 2 map to indexes 0 and 1 of the range table. A red Cx in row 0, column 1
        // thus gets 0.38 to 0.74.
        const Range &range = kTargetRanges[row][column - 1];
        if (row < 3)
            targetLedCxCyChanged(item, point, baseCommon::LEDColorType(row), range.minimum, range.maximum);
        else
            targetWLedCxCyChanged(item, point, range.minimum, range.maximum);
    }
}

// Arms the change slot for the edit that a double click begins; without this, a second edit of the
// same cell would be ignored.
void ColourGamutDialog::slot_originalTableWidgetItemDoubleClicked(QTableWidgetItem *)
{
    m_originalTableWidget->resetDoubleClickedTableColor();
    m_ignoreOriginalItemChange = false;
}

void ColourGamutDialog::slot_targetTableWidgetItemDoubleClicked(QTableWidgetItem *)
{
    m_targetTableWidget->resetDoubleClickedTableColor();
    m_ignoreTargetItemChange = false;
}

// Moving to another cell also arms the slot, so edits started without a double click are handled
// too.
void ColourGamutDialog::slot_originalTableWidgetCurrentItemChanged(QTableWidgetItem *, QTableWidgetItem *)
{
    m_ignoreOriginalItemChange = false;
}

void ColourGamutDialog::slot_targetTableWidgetCurrentItemChanged(QTableWidgetItem *, QTableWidgetItem *)
{
    m_ignoreTargetItemChange = false;
}

// ---- number test

bool ColourGamutDialog::checkData(QTableWidgetItem *item)
{
    if (!item || item->text().isEmpty())
        return false;
    // Accepts plain unsigned decimals with a dot: "12" and "0.31" match, while "-1", ".5", "5."
    // and "1e3" do not. A number that passes can therefore never be negative. The expression is
    // static so that it is built once.
    static const QRegularExpression number(QStringLiteral("^[0-9]+([.]{1}[0-9]+){0,1}$"));
    return number.match(item->text()).hasMatch();
}

// Returns true only when the text is a usable number. Otherwise the previous value is written back
// and callers stop, leaving the gamut unchanged.
bool ColourGamutDialog::tableWidgetItemLumChanged(QTableWidgetItem *item, double previous)
{
    if (!item)
        return false;
    if (checkData(item))
        return true;
    item->setText(fixed(previous, 4));
    return false;
}

// Clamps the cell's number without changing the cell; callers write the result back themselves.
// For a red Cx limited to 0.38 to 0.74, 0.8 gives 0.74 and 0.2 gives 0.38.
double ColourGamutDialog::getTruedValue(QTableWidgetItem *item, double minimum, double maximum)
{
    if (!item)
        return 0.0;
    const double v = textValue(item);
    if (v < minimum)
        return minimum;
    if (v > maximum)
        return maximum;
    return v;
}

bool ColourGamutDialog::judgeDataValue(const RGBCIE *gamut, baseCommon::LEDColorType colour)
{
    if (!gamut)
        return false;
    // Only the three primaries have a colour region to be tested against; any other colour passes.
    if (colour < 0 || colour > 2)
        return true;
    const CIEValue *p = pointOf(gamut, int(colour));
    if (!p)
        return false;
    // A primary is valid when the locator assigns its chromaticity to its own colour, so a red
    // point that has wandered into the green region fails.
    return ChromaPointLocator::judgePointColor(PointF(float(p->Cx()), float(p->Cy()))) == colour;
}

// ---- original cells

void ColourGamutDialog::originalLedLumChanged(QTableWidgetItem *item, CIEValue *primary,
                                              baseCommon::LEDColorType colour)
{
    if (!primary || !tableWidgetItemLumChanged(item, primary->Lum()))
        return;
    const double v = textValue(item);
    // Zero passes the number test but is refused as a luminance, and the stored value comes back
    // in the table's two-decimal form.
    if (v == 0.0) {
        item->setText(fixed(primary->Lum(), 2));
        return;
    }
    primary->setLum(v);
    // In colour temperature mode this may solve the luminances again from white and replace the
    // value just stored; otherwise white is recomputed around it. The refresh at the end shows
    // whichever result stands.
    updateOriginalData();
    if (judgeDataValue(m_OriginalCIE, colour)) {
        setTextColour(item, Enabled);
        setAllOrignial();
    }
    updateOriginTableWidget(true);
}

// The new coordinate is stored before it is judged, because the test needs the complete point. A
// rejected value therefore stays in the gamut with its cell in red, and the next edit of either
// coordinate can bring the point back into its region.
void ColourGamutDialog::originalLedCxCyChanged(CIEValue *primary, QTableWidgetItem *item,
                                               baseCommon::LEDColorType colour)
{
    if (!primary || !item)
        return;
    const int column = item->column();
    // A y or x of 0 would divide by zero further on; the previous value comes back.
    if (!checkData(item) || textValue(item) == 0.0) {
        item->setText(column == 1 ? fixed(primary->Cx(), 4) : column == 2 ? fixed(primary->Cy(), 4) : fixed(0, 4));
        return;
    }
    const double v = textValue(item);
    if (column == 1)
        primary->setCx(v);
    else if (column == 2)
        primary->setCy(v);
    updateOriginalData();
    bool redraw = false;
    if (judgeDataValue(m_OriginalCIE, colour)) {
        setTextColour(item, Enabled);
        updateOriginalItemFlag(item, true);
        setAllOrignial();
        // The diagram is redrawn only for an accepted point; otherwise it keeps the previous
        // triangle.
        redraw = true;
    } else {
        setTextColour(item, Invalid);
        updateOriginalItemFlag(item, false);
    }
    updateOriginTableWidget(redraw);
}

void ColourGamutDialog::originalWLedLumChanged(QTableWidgetItem *item, CIEValue *white)
{
    if (!white || !tableWidgetItemLumChanged(item, white->Lum()))
        return;
    const double v = textValue(item);
    if (v == 0.0) {
        item->setText(fixed(white->Lum(), 2));
        return;
    }
    white->setLum(v);
    // Each pass stores a primary's cell text, recomputes the derived side and rewrites the table,
    // so the next row reads refreshed text. Outside colour temperature mode the recomputation goes
    // the other way and replaces the white just stored with the mix of the primaries.
    for (int r = 0; r < 3; ++r)
        originalLedLumChanged(m_originalTableWidget->item(r, 0), pointOf(m_OriginalCIE, r), baseCommon::LEDColorType(r));
    // The passes above may have painted derived cells in the editable colour; applying the layout
    // again restores their grey and their flags.
    if (m_originalColorTempCheckBox->isChecked())
        RGBLumDisabled(m_originalTableWidget, false);
    else
        whiteCxCYLumDisabled(m_originalTableWidget);
}

void ColourGamutDialog::originalWLedCxCyChanged(QTableWidgetItem *item, CIEValue *white)
{
    if (!white || !item)
        return;
    const int column = item->column();
    // Zero is refused here as well as malformed text, and the old coordinate returns to the cell.
    if (!checkData(item) || textValue(item) == 0.0) {
        if (column == 1)
            item->setText(fixed(white->Cx(), 4));
        else if (column == 2)
            item->setText(fixed(white->Cy(), 4));
        return;
    }
    const double v = textValue(item);
    if (column == 1)
        white->setCx(v);
    else if (column == 2)
        white->setCy(v);
    // Solves the primaries from the new white whatever the checkbox says; updateOriginalData would
    // do so only in colour temperature mode.
    reComputeRGBLum(m_OriginalCIE, false);
    for (int r = 0; r < 3; ++r)
        originalLedLumChanged(m_originalTableWidget->item(r, 0), pointOf(m_OriginalCIE, r), baseCommon::LEDColorType(r));
    if (m_originalColorTempCheckBox->isChecked())
        RGBLumDisabled(m_originalTableWidget, false);
    else
        whiteCxCYLumDisabled(m_originalTableWidget);
}

// ---- target cells

bool ColourGamutDialog::targetLedLumChanged(CIEValue *primary, QTableWidgetItem *item, baseCommon::LEDColorType colour)
{
    if (!primary || !tableWidgetItemLumChanged(item, primary->Lum()))
        return false;
    const double v = textValue(item);
    if (colour >= 0 && colour <= 2) {
        const double limit = pointOf(m_OriginalCIE, int(colour))->Lum();
        // Exceeding the limit marks the cell but does not stop the edit: the value is still stored
        // below and the verdict is kept in m_targetLumValid for later repaints.
        if (v > limit + limit * kLumHeadroom) {
            setTextColour(item, Invalid);
            m_targetLumValid[colour] = false;
        } else {
            m_targetLumValid[colour] = true;
            // In colour temperature mode this cell is derived and in a preset it is fixed, so a
            // valid value is shown in the locked grey in both cases.
            setTextColour(item, targetIsPreset() || m_targetColorTempCheckBox->isChecked() ? Disabled : Enabled);
        }
    }
    primary->setLum(v);
    const bool inside = ColourGamutCommonFunction::checkRGBCIEValid(m_OriginalCIE, m_TargetCIE, colour);
    if (inside)
        setAllTarget();
    // Runs after the marks above because, in colour temperature mode, it solves the luminances
    // anew and judges them again, and that later verdict has to win.
    updateTargetData();
    updateTargetTableWidget(false, true);
    return inside;
}

void ColourGamutDialog::targetLedCxCyChanged(QTableWidgetItem *item, CIEValue *primary, baseCommon::LEDColorType colour,
                                             double minimum, double maximum)
{
    if (!item || !primary)
        return;
    const int column = item->column();
    if (!checkData(item)) {
        item->setText(column == 1 ? fixed(primary->Cx(), 4) : fixed(primary->Cy(), 4));
        return;
    }
    // An out-of-range entry is corrected rather than refused: 0.9 for a red Cx becomes 0.7400. The
    // gamut then takes its value from this text, so cell and gamut agree to four decimals.
    item->setText(fixed(getTruedValue(item, minimum, maximum), 4));
    if (column == 1)
        primary->setCx(textValue(item));
    else if (column == 2)
        primary->setCy(textValue(item));
    updateTargetData();
    bool redraw = false;
    if (ColourGamutCommonFunction::checkRGBCIEValid(m_OriginalCIE, m_TargetCIE, colour)) {
        setTextColour(item, targetIsPreset() ? Disabled : Enabled);
        updateTargetItemFlag(item, true);
        redraw = true;
    } else {
        setTextColour(item, Invalid);
        updateTargetItemFlag(item, false);
    }
    // Cx and Cy are judged as one point, so a change in one cell can alter the mark of its
    // neighbour; all primaries are recoloured even when this edit failed.
    setAllTarget();
    updateTargetTableWidget(false, redraw);
}

void ColourGamutDialog::targetWLumChanged(QTableWidgetItem *item, CIEValue *white)
{
    if (!white || !tableWidgetItemLumChanged(item, white->Lum()))
        return;
    white->setLum(textValue(item));
    updateTargetData();
    // The limit is read from the text of the original table, so the comparison works with the two
    // decimals on show there. Equal values pass: 300.00 against 300.00 is valid.
    const double original = textValue(m_originalTableWidget->item(3, 0));
    const double v = textValue(item);
    if (original >= v && ColourGamutCommonFunction::judgeWLedValue(m_TargetCIE)) {
        m_targetWhiteLumValid = true;
        setTextColour(item, Enabled);
    } else {
        m_targetWhiteLumValid = false;
        setTextColour(item, Invalid);
    }
    // A new white luminance shifts the derived primaries in colour temperature mode, so each
    // primary is passed through its own handler to be stored, limited and marked again.
    for (int r = 0; r < 3; ++r)
        targetLedLumChanged(pointOf(m_TargetCIE, r), m_targetTableWidget->item(r, 0), baseCommon::LEDColorType(r));
    updateTargetTableWidget(false, true);
}

void ColourGamutDialog::targetWLedCxCyChanged(QTableWidgetItem *item, CIEValue *white, double minimum, double maximum)
{
    if (!item || !white)
        return;
    const int column = item->column();
    if (!checkData(item)) {
        item->setText(column == 1 ? fixed(white->Cx(), 4) : fixed(white->Cy(), 4));
        return;
    }
    const double v = getTruedValue(item, minimum, maximum);
    item->setText(fixed(v, 4));
    if (column == 1)
        white->setCx(v);
    else if (column == 2)
        white->setCy(v);
    updateTargetData();
    // Judged after updateTargetData on purpose: outside colour temperature mode that call has
    // replaced white with the mix of the primaries, and the verdict must apply to the white that
    // is really stored.
    const bool valid = ColourGamutCommonFunction::judgeWLedValue(m_TargetCIE);
    // White is an input only in colour temperature mode with a non-preset target; in the other
    // cases a valid white is shown as locked.
    if (valid)
        setTextColour(item, targetIsPreset() || !m_targetColorTempCheckBox->isChecked() ? Disabled : Enabled);
    else
        setTextColour(item, Invalid);
    updateTargetItemFlag(item, valid);
    for (int r = 0; r < 3; ++r)
        targetLedLumChanged(pointOf(m_TargetCIE, r), m_targetTableWidget->item(r, 0), baseCommon::LEDColorType(r));
    updateTargetTableWidget(false, valid);
}

// Treats each target cell as if it had just been edited, with the primaries before white because
// white may be derived from them. This is more than a check: the handlers read cell text, clamp it
// and store it, so the table must be up to date beforehand and values may change.
void ColourGamutDialog::revalidateTarget()
{
    if (!m_TargetCIE || !m_TargetCIE->isComplete())
        return;
    for (int r = 0; r < 3; ++r) {
        CIEValue *p = pointOf(m_TargetCIE, r);
        const auto colour = baseCommon::LEDColorType(r);
        targetLedLumChanged(p, m_targetTableWidget->item(r, 0), colour);
        for (int c = 1; c <= 2; ++c)
            targetLedCxCyChanged(m_targetTableWidget->item(r, c), p, colour, kTargetRanges[r][c - 1].minimum,
                                 kTargetRanges[r][c - 1].maximum);
    }
    CIEValue *white = m_TargetCIE->getWLed();
    targetWLumChanged(m_targetTableWidget->item(3, 0), white);
    for (int c = 1; c <= 2; ++c)
        targetWLedCxCyChanged(m_targetTableWidget->item(3, c), white, kTargetRanges[3][c - 1].minimum,
                              kTargetRanges[3][c - 1].maximum);
}

// The original goes first, since its luminances and chromaticities set the limits that the target
// handlers apply afterwards.
void ColourGamutDialog::passAllCellsThroughHandlers()
{
    if (m_OriginalCIE && m_OriginalCIE->isComplete()) {
        for (int r = 0; r < 3; ++r) {
            CIEValue *p = pointOf(m_OriginalCIE, r);
            const auto colour = baseCommon::LEDColorType(r);
            originalLedLumChanged(m_originalTableWidget->item(r, 0), p, colour);
            originalLedCxCyChanged(p, m_originalTableWidget->item(r, 1), colour);
            originalLedCxCyChanged(p, m_originalTableWidget->item(r, 2), colour);
        }
        CIEValue *white = m_OriginalCIE->getWLed();
        originalWLedLumChanged(m_originalTableWidget->item(3, 0), white);
        originalWLedCxCyChanged(m_originalTableWidget->item(3, 1), white);
        originalWLedCxCyChanged(m_originalTableWidget->item(3, 2), white);
    }
    revalidateTarget();
}

// ---- flags and marks

void ColourGamutDialog::updateOriginalItemFlag(QTableWidgetItem *item, bool valid)
{
    if (!item || !item->tableWidget())
        return;
    const int row = item->row();
    const int column = item->column();
    // Only chromaticity cells have a flag here, stored under column - 1; a luminance cell is
    // ignored.
    if (row >= 0 && row <= 3 && (column == 1 || column == 2))
        m_originalCellValid[row][column - 1] = valid;
}

void ColourGamutDialog::updateTargetItemFlag(QTableWidgetItem *item, bool valid)
{
    if (!item || !item->tableWidget())
        return;
    const int row = item->row();
    const int column = item->column();
    // Luminance verdicts of the target live elsewhere, in m_targetLumValid and
    // m_targetWhiteLumValid, so column 0 is skipped here.
    if (row >= 0 && row <= 3 && (column == 1 || column == 2))
        m_targetCellValid[row][column - 1] = valid;
}

// Gives Cx and Cy of a primary the same colour and flag, because the verdict concerns the point
// and not one coordinate. The white row is left alone.
void ColourGamutDialog::setAllOrignial()
{
    for (int r = 0; r < 3; ++r) {
        const bool valid = m_OriginalCIE && m_OriginalCIE->isComplete()
            && judgeDataValue(m_OriginalCIE, baseCommon::LEDColorType(r));
        for (int c = 1; c <= 2; ++c) {
            QTableWidgetItem *item = m_originalTableWidget->item(r, c);
            setTextColour(item, valid ? Enabled : Invalid);
            m_originalCellValid[r][c - 1] = valid;
        }
    }
}

void ColourGamutDialog::setAllTarget()
{
    for (int r = 0; r < 3; ++r) {
        const bool inside =
            ColourGamutCommonFunction::checkRGBCIEValid(m_OriginalCIE, m_TargetCIE, baseCommon::LEDColorType(r));
        for (int c = 1; c <= 2; ++c) {
            QTableWidgetItem *item = m_targetTableWidget->item(r, c);
            // A valid preset cell keeps the locked grey; one outside the original gamut turns red
            // even in a preset.
            if (inside && targetIsPreset()) {
                setTextColour(item, Disabled);
            } else {
                setTextColour(item, inside ? Enabled : Invalid);
                m_targetCellValid[r][c - 1] = inside;
            }
        }
    }
}

// Restores the red marks from the stored flags after the enable functions have repainted the
// cells. It judges nothing anew, so the flags must be current.
void ColourGamutDialog::repaintInvalidOriginalCells()
{
    for (int r = 0; r < 4; ++r) {
        for (int c = 1; c <= 2; ++c) {
            if (!m_originalCellValid[r][c - 1])
                setTextColour(m_originalTableWidget->item(r, c), Invalid);
        }
    }
}

void ColourGamutDialog::repaintInvalidTargetCells()
{
    for (int r = 0; r < 4; ++r) {
        for (int c = 1; c <= 2; ++c) {
            if (!m_targetCellValid[r][c - 1])
                setTextColour(m_targetTableWidget->item(r, c), Invalid);
        }
    }
    // Unlike the original table, the target also has luminance limits, so these marks have to be
    // restored too.
    if (!m_targetWhiteLumValid)
        setTextColour(m_targetTableWidget->item(3, 0), Invalid);
    for (int r = 0; r < 3; ++r) {
        if (!m_targetLumValid[r])
            setTextColour(m_targetTableWidget->item(r, 0), Invalid);
    }
}

// ---- derived values

void ColourGamutDialog::updateOriginalData()
{
    // The checkbox sets the direction of the calculation: checked, white is given and the
    // luminances of the primaries follow; unchecked, the primaries are given and white follows.
    if (m_originalColorTempCheckBox->isChecked())
        reComputeRGBLum(m_OriginalCIE, false);
    else
        reComputeWhiteLum(m_OriginalCIE, false);
    // Comes last because the controls show the temperature of the white that results from the
    // recomputation.
    initOrignalColorTemp();
}

void ColourGamutDialog::updateTargetData()
{
    // Same choice of direction as for the original; passing true also has the derived luminances
    // checked against the original's limits.
    if (m_targetColorTempCheckBox->isChecked())
        reComputeRGBLum(m_TargetCIE, true);
    else
        reComputeWhiteLum(m_TargetCIE, true);
    initTargetColorTemp();
}

void ColourGamutDialog::reComputeRGBLum(RGBCIE *gamut, bool isTarget)
{
    if (!gamut || !gamut->isComplete())
        return;
    CIEValue *r = gamut->getRLed();
    CIEValue *g = gamut->getGLed();
    CIEValue *b = gamut->getBLed();
    const CIEValue *w = gamut->getWLed();
    CIEValue *points[3] = {r, g, b};
    // The white is kept to four decimals: solved back from it, luminances
    // that already mix to it would move though nobody changed them.
    if (!mixesToWhite(gamut)) {
        double lums[3] = {0.0, 0.0, 0.0};
        ChromaSets::RGBCxCyFromWhiteCxCy(lums[0], r->Cx(), r->Cy(), lums[1], g->Cx(), g->Cy(), lums[2], b->Cx(),
                                         b->Cy(), w->Lum(), w->Cx(), w->Cy());
        // A white outside the triangle of the primaries can only be solved with a negative share.
        // Since no light can be negative, a result such as 120, 300, -4 is stored as 120, 300, 0.
        for (int i = 0; i < 3; ++i)
            points[i]->setLum(lums[i] < 0.0 ? 0.0 : lums[i]);
    }
    if (!isTarget)
        return;
    // Runs even if the luminances were left as they were, because the original's limits may have
    // moved in the meantime.
    for (int i = 0; i < 3; ++i) {
        const double limit = pointOf(m_OriginalCIE, i)->Lum();
        const bool valid = !(points[i]->Lum() > limit + limit * kLumHeadroom);
        m_targetLumValid[i] = valid;
        setTextColour(m_targetTableWidget->item(i, 0), valid ? Disabled : Invalid);
    }
}

namespace {

// Stores into a white what the gamut's red, green and blue mix to, through
// the white's own setters.
void storeWhiteMix(const RGBCIE *gamut, CIEValue *white)
{
    const CIEValue *r = gamut->getRLed();
    const CIEValue *g = gamut->getGLed();
    const CIEValue *b = gamut->getBLed();
    double lum = 0.0;
    double x = 0.0;
    double y = 0.0;
    ChromaSets::rgbCxCyToWhiteCxCy(r->Lum(), r->Cx(), r->Cy(), g->Lum(), g->Cx(), g->Cy(), b->Lum(), b->Cx(), b->Cy(),
                                   lum, x, y);
    white->setCx(x);
    white->setCy(y);
    white->setLum(lum);
}

} // namespace

// The fresh mix is stored through the same setters as the real white before comparing, so both
// sides have had the same rounding. Comparing the raw mix would report a difference almost every
// time. The gamut must be complete.
bool ColourGamutDialog::mixesToWhite(const RGBCIE *gamut)
{
    CIEValue mix;
    storeWhiteMix(gamut, &mix);
    return mix == *gamut->getWLed();
}

void ColourGamutDialog::reComputeWhiteLum(RGBCIE *gamut, bool isTarget)
{
    if (!gamut || !gamut->isComplete())
        return;
    CIEValue *w = gamut->getWLed();
    // Replaces the chromaticity of white as well as its luminance, so a white entered earlier does
    // not survive this call.
    storeWhiteMix(gamut, w);
    if (!isTarget)
        return;
    // No headroom for white: with an original of 300, a target of 300 passes and 300.5 fails.
    const bool valid = !(w->Lum() > m_OriginalCIE->getWLed()->Lum());
    m_targetWhiteLumValid = valid;
    setTextColour(m_targetTableWidget->item(3, 0), valid ? Disabled : Invalid);
}

// Only judges and recolours; no value changes. The temperature slots call it because they bypass
// the cell handlers, and a new original white can move the limits under an unchanged target.
void ColourGamutDialog::checkTargetLum()
{
    if (!m_OriginalCIE || !m_TargetCIE || !m_OriginalCIE->isComplete() || !m_TargetCIE->isComplete())
        return;
    for (int i = 0; i < 3; ++i) {
        const double limit = pointOf(m_OriginalCIE, i)->Lum();
        const bool valid = !(pointOf(m_TargetCIE, i)->Lum() > limit + limit * kLumHeadroom);
        m_targetLumValid[i] = valid;
        setTextColour(m_targetTableWidget->item(i, 0), valid ? Disabled : Invalid);
    }
    const bool white = !(m_OriginalCIE->getWLed()->Lum() < m_TargetCIE->getWLed()->Lum());
    m_targetWhiteLumValid = white;
    // White is painted as editable and the primaries above as locked, which matches colour
    // temperature mode, the mode in which the temperature controls are enabled.
    setTextColour(m_targetTableWidget->item(3, 0), white ? Enabled : Invalid);
}

// ---- colour temperature

void ColourGamutDialog::initOrignalColorTemp()
{
    if (!m_OriginalCIE || !m_OriginalCIE->getWLed())
        return;
    const CIEValue *w = m_OriginalCIE->getWLed();
    // The result is limited to 4000 to 10000, so for a white beyond that span the controls show
    // the nearest end rather than its real temperature.
    const int kelvin = clampedKelvin(ChromaSets::GetColorTemperature(float(w->Cx()), float(w->Cy())));
    m_originalColorTempSlider->setValue(kelvin);
    m_originalColorTempSpinBox->setValue(kelvin);
}

void ColourGamutDialog::initTargetColorTemp()
{
    if (!m_TargetCIE || !m_TargetCIE->getWLed())
        return;
    const CIEValue *w = m_TargetCIE->getWLed();
    const int kelvin = clampedKelvin(ChromaSets::GetColorTemperature(float(w->Cx()), float(w->Cy())));
    m_targetColorTempSlider->setValue(kelvin);
    m_targetColorTempSpinBox->setValue(kelvin);
}

// Moves white to the chromaticity of the given temperature, keeps its luminance and solves the
// primaries from it. The checkbox is not consulted: a chosen temperature makes white the input.
void ColourGamutDialog::colorTempValidating(int kelvin, bool original)
{
    kelvin = qBound(4000, kelvin, 10000);
    double x = 0.0;
    double y = 0.0;
    ChromaSets::GetXYFromTemperature(double(kelvin), x, y);
    RGBCIE *gamut = original ? m_OriginalCIE : m_TargetCIE;
    if (!gamut)
        return;
    if (CIEValue *white = gamut->getWLed()) {
        white->setCx(x);
        white->setCy(y);
    }
    // For the target this also marks luminances that exceed the original's limits, hence the
    // negated flag.
    reComputeRGBLum(gamut, !original);
    if (original)
        updateOriginTableWidget(true);
    else
        updateTargetTableWidget(false, true);
}

// Slider and spin box set each other. The echo ends by itself, because Qt emits valueChanged only
// when the value really differs.
void ColourGamutDialog::slot_originalEnableColorTSliderValueChanged(int value)
{
    m_originalColorTempSpinBox->setValue(value);
}

void ColourGamutDialog::slot_originalEnableColorTSpinBoxValueChanged(int value)
{
    m_originalColorTempSlider->setValue(value);
}

void ColourGamutDialog::slot_targetEnableColorTSliderValueChanged(int value)
{
    m_targetColorTempSpinBox->setValue(value);
}

void ColourGamutDialog::slot_targetEnableColorTSpinBoxValueChanged(int value)
{
    m_targetColorTempSlider->setValue(value);
}

void ColourGamutDialog::slot_originalEnableColorTSliderReleased()
{
    // Dragging merely keeps the two controls in step; the gamut is recomputed once, when the
    // slider is let go.
    colorTempValidating(m_originalColorTempSlider->value(), true);
    // The original's luminances have just changed, so the target has to be judged against the new
    // limits.
    checkTargetLum();
}

void ColourGamutDialog::slot_originalEnableColorTSpinBoxEditFinished()
{
    colorTempValidating(m_originalColorTempSpinBox->value(), true);
    checkTargetLum();
}

void ColourGamutDialog::slot_targetEnableColorTSliderReleased()
{
    colorTempValidating(m_targetColorTempSlider->value(), false);
    checkTargetLum();
    // Called last, once the gamut holds the new values. Only changes to the target are passed on
    // this way; the slots for the original stop after the check.
    setColorRestoreInfoToHW();
}

void ColourGamutDialog::slot_targetEnableColorTSpinBoxEditFinished()
{
    const int value = m_targetColorTempSpinBox->value();
    // A spin box can report the end of an edit twice for one value, on Return and again on losing
    // focus. Comparing with the value last applied here avoids doing the work again.
    if (value == m_targetColorTempValue)
        return;
    colorTempValidating(value, false);
    checkTargetLum();
    setColorRestoreInfoToHW();
    m_targetColorTempValue = value;
}

void ColourGamutDialog::slot_originalEnableColorTCheckBoxClicked()
{
    const bool checked = m_originalColorTempCheckBox->isChecked();
    m_originalColorTempSlider->setEnabled(checked);
    m_originalColorTempSpinBox->setEnabled(checked);
    if (checked)
        RGBLumDisabled(m_originalTableWidget, false);
    else
        whiteCxCYLumDisabled(m_originalTableWidget);
    // Must follow the layout call, which has just painted over the red marks.
    repaintInvalidOriginalCells();
}

void ColourGamutDialog::slot_targetEnableColorTCheckBoxClicked()
{
    const bool checked = m_targetColorTempCheckBox->isChecked();
    m_targetColorTempSlider->setEnabled(checked);
    m_targetColorTempSpinBox->setEnabled(checked);
    if (checked)
        RGBLumDisabled(m_targetTableWidget, true);
    else
        whiteCxCYLumDisabled(m_targetTableWidget);
    // As for the original, the marks are restored after the layout call has reset the colours.
    repaintInvalidTargetCells();
    m_cieView->setColorTempertureChecked(checked);
}

void ColourGamutDialog::slot_drawColorTempClicked()
{
    if (m_drawColorTempCheckBox->isChecked()) {
        m_cieView->setIsDrawBBRLine(true);
        // Temperatures in kelvin to be marked along the line; the other branch clears them
        // together with the line.
        m_cieView->setLsColorTempertureValuePoints({5000, 6000, 6500, 7000, 9000});
    } else {
        m_cieView->setIsDrawBBRLine(false);
        m_cieView->setLsColorTempertureValuePoints({});
    }
}

// ---- diagram

void ColourGamutDialog::slot_updateTargetValue(const ColorTriangleObject &triangle)
{
    if (!m_TargetCIE || !m_TargetCIE->isComplete())
        return;
    const TrianglePoint points = triangle.trianglePoint();
    m_TargetCIE->getRLed()->setCx(points.redPos().x());
    m_TargetCIE->getRLed()->setCy(points.redPos().y());
    m_TargetCIE->getGLed()->setCx(points.greenPos().x());
    m_TargetCIE->getGLed()->setCy(points.greenPos().y());
    m_TargetCIE->getBLed()->setCx(points.bluePos().x());
    m_TargetCIE->getBLed()->setCy(points.bluePos().y());
    // In colour temperature mode white stays as entered and only the luminances of the primaries
    // are taken over. Otherwise white follows the triangle, and the temperature controls have to
    // be brought in line with it.
    if (m_targetColorTempCheckBox->isChecked()) {
        m_TargetCIE->getRLed()->setLum(points.redLum());
        m_TargetCIE->getBLed()->setLum(points.blueLum());
        m_TargetCIE->getGLed()->setLum(points.greenLum());
    } else {
        m_TargetCIE->getWLed()->setCx(points.whitePos().x());
        m_TargetCIE->getWLed()->setCy(points.whitePos().y());
        m_TargetCIE->getWLed()->setLum(points.whiteLum());
        initTargetColorTemp();
    }
    // The cells must be refilled before revalidateTarget, which reads their text: with the old
    // text still in place it would write the former values back over the dragged points.
    updateTargetTableWidget(false, true);
    // Dragged points have not passed the range limits yet; the handlers clamp, recompute and mark
    // them as they do typed values.
    revalidateTarget();
}

void ColourGamutDialog::slot_mouseRelease()
{
    // While the mouse moves only gamut, table and diagram follow; this call is made once, at the
    // end of the drag.
    setColorRestoreInfoToHW();
}
