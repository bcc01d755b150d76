// The coefficient editors, the self-sizing button and the busy overlay,
// driven through their real sliders, spin boxes and buttons.
#include "multibatchcontroller.h"
#include "multibatchutils.h"
#include "rgbcoefficientadjustwidget.h"
#include "whitecoefficientadjustwidget.h"
#include "elidingcontrols.h"
#include "testfont.h"

#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

using Orvanta::MultiBatchUtils::MultiBatchPushButton;
using Orvanta::MultiBatchUtils::ProcessingWidget;

// QSignalSpy keeps each recorded argument in a QVariant. These declarations let the tests read the
// two enums back with value<adjust_Type>() and value<RodFlag>().
Q_DECLARE_METATYPE(adjust_Type)
Q_DECLARE_METATYPE(RodFlag)

namespace {
// The tests build their sets in the plain form, whose fields are easy to write, and pass them
// through here because the editors take the batch form.
BatchCoefficient batchCoefficient(const Coefficient &c)
{
    BatchCoefficient out;
    MultiBatchController::convertToBatchCoefficient(c, out);
    return out;
}

// The way back from batchCoefficient(): results are compared in the plain form, so that QCOMPARE
// checks a whole set at once and not field by field.
Coefficient plain(const BatchCoefficient &c)
{
    Coefficient out;
    MultiBatchController::convertToCoefficient(c, out);
    return out;
}

// Only the diagonal is set. The other six entries keep what Coefficient starts with, and the RGB
// test counts on that being 0 when it reads redGCoef before the first commit.
Coefficient identity()
{
    Coefficient c;
    c.redR = c.greenG = c.blueB = 2047;
    return c;
}

// Presses and releases the slider's handle where it stands: a commit
// without moving it.
void clickHandle(QSlider *slider)
{
    // QSlider::initStyleOption is protected, so the option is filled by hand. Range and position
    // must be the slider's own: the style computes the handle's place from them, and with default
    // values the rectangle would belong to a slider standing elsewhere.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    // The press has to land on the handle. A press on the groove would normally page the slider,
    // and the test would then commit a moved value instead of the one it set up.
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle.center());
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, handle.center());
}

// Enters a number as a user would and finishes with Return. Typing 1200 takes the spin box through
// 1, 12 and 120 first, so the tests that expect one signal per call also prove that these
// in-between values commit nothing.
void typeInto(QSpinBox *spin, int value)
{
    spin->setFocus();
    // Selecting the old text makes the first digit replace it. Otherwise 5 typed into a box
    // showing 0 would be added to the digits already there.
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    QTest::keyClick(spin, Qt::Key_Return);
}

// Opens all twelve controls up to 2047, the largest coefficient the tests use. Minimums are left
// at AdjustRange's defaults.
AdjustRange fullRange(adjust_Type type)
{
    AdjustRange range;
    range.type = type;
    for (int i = 0; i < 12; ++i)
        range.maximum[i] = 2047;
    return range;
}

// Copies the set row by row: index 1 is redG, 2 is redB, 3 is greenR and 7 is blueG. The tests use
// these same indexes for value[] and for the range's maximum[].
AdjustValue valuesOf(const Coefficient &c, adjust_Type type = RgbMode)
{
    AdjustValue v;
    v.type = type;
    for (int i = 0; i < 9; ++i)
        v.value[i] = c.at(i);
    return v;
}
} // namespace

// Each test builds its own editor or button, so the tests share nothing but the font and the
// registered types from initTestCase(). A slot ending in _data supplies the rows for the slot of
// the same name.
class TestMultiBatchEditors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TESTFONT_INSTALL();
        // The spies look up signal parameter types by name. Without a registration under exactly
        // that name, an argument could not be recorded and the checks on at(0) and at(1) would
        // have nothing to read.
        qRegisterMetaType<adjust_Type>("adjust_Type");
        qRegisterMetaType<RodFlag>("RodFlag");
        qRegisterMetaType<Qt::GlobalColor>("Qt::GlobalColor");
    }

    // Button widths: fixed 70 stays 70; min 74 / max 110 takes text + 4 once.
    void pushButtonWidths()
    {
        MultiBatchPushButton fixed;
        fixed.setFixedSize(70, 30);
        const QString longText = QStringLiteral("A rather long button text that cannot fit");
        fixed.setText(longText);
        QCOMPARE(fixed.width(), 70);
        // The button's own text() returns the full string even when less is painted, so callers
        // can read back what they set.
        QCOMPARE(fixed.text(), longText);
        QCOMPARE(fixed.toolTip(), longText);
        // The qualified call goes past the subclass and reads the string that QPushButton really
        // paints, here the shortened one.
        QVERIFY(fixed.QPushButton::text() != longText);
        fixed.setText(QStringLiteral("OK"));
        QCOMPARE(fixed.width(), 70);
        // A text that fits must also clear the tool tip left by the long text before it.
        QVERIFY(fixed.toolTip().isEmpty());

        MultiBatchPushButton ranged;
        ranged.setMinimumWidth(74);
        // With no maximum set yet, the recorded maximum follows the minimum. The later
        // setMaximumWidth(110) then replaces it.
        QCOMPARE(ranged.recordedMaximumWidth(), 74);
        ranged.setMaximumWidth(110);
        QCOMPARE(ranged.recordedMaximumWidth(), 110);
        const QString mid = QStringLiteral("Balanced xx");
        const int w = QFontMetrics(ranged.font()).horizontalAdvance(mid);
        // Guards the test itself: the text must be wider than the minimum and narrower than the
        // maximum, or the width check below would measure the limits and not the text. The
        // measured width is printed if the font breaks this.
        QVERIFY2(w >= 74 && w < 110, qPrintable(QString::number(w)));
        ranged.setText(mid);
        // The settled width is the text's advance plus 4. A text of 80 pixels, for example, gives
        // a button of 84.
        QCOMPARE(ranged.width(), w + 4);
        QVERIFY(ranged.toolTip().isEmpty());
        ranged.setText(longText);
        QCOMPARE(ranged.width(), w + 4); // measured against the settled width
        QCOMPARE(ranged.toolTip(), longText);

        MultiBatchPushButton narrow;
        narrow.setMinimumWidth(74);
        narrow.setMaximumWidth(110);
        narrow.setText(QStringLiteral("a"));
        // One letter plus 4 is far below 74, so the minimum wins and the button does not shrink to
        // its text.
        QCOMPARE(narrow.width(), 74);

        // A style sheet's padding takes room from the text: a text narrower
        // than the button but wider than the room inside is elided and shown
        // whole in the tool tip, never cut off without a sign.
        QWidget styled;
        styled.setStyleSheet(QStringLiteral("QPushButton { border: 1px solid gray; padding: 0 20px; }"));
        MultiBatchPushButton padded(&styled);
        padded.setFixedSize(70, 30);
        const QFontMetrics metrics(padded.font());
        QString text = QStringLiteral("W");
        // Adds letters until one more would reach 60 pixels. The text therefore stays narrower
        // than the 70 pixel button, which a check against the outer width alone would take as
        // fitting.
        while (metrics.horizontalAdvance(text + QLatin1Char('W')) < 60)
            text += QLatin1Char('W');
        // Each side loses 21 pixels, 1 of border and 20 of padding, which leaves 70 - 42 = 28. The
        // text must exceed that for the case to mean anything.
        QVERIFY(metrics.horizontalAdvance(text) > 70 - 2 * 21);
        padded.setText(text);
        QCOMPARE(padded.width(), 70);
        QCOMPARE(padded.toolTip(), text);
        const QString shown = padded.QPushButton::text();
        // U+2026 is the ellipsis character. Its presence at the end is the visible sign that
        // something was cut.
        QVERIFY2(shown != text && shown.endsWith(QChar(0x2026)), qPrintable(shown));
        // The shortened string is measured together with its ellipsis, and that total has to fit
        // into the 28 pixels.
        QVERIFY2(metrics.horizontalAdvance(shown) <= 70 - 2 * 21, qPrintable(shown));
    }

    // A text exactly as wide as the room inside border and padding shows
    // whole without a tool tip; a pixel less room cuts it, and then the tool
    // tip has it whole. Widths are whole pixels, the advances of the letters
    // are not: the texts are such that some overshoot their rounded width.
    void pushButtonTextInStyledRoom_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lacking"); // pixels the room lacks
        for (const char *text : {"Withdraw", "Next Step", "Previous Step", "Start Balancing", "Cancel", "Zurück",
                                 "Étape suivante", "Начать балансировку", "Отозвать"}) {
            // Every text gives two rows, one with exactly the room it needs and one with a pixel
            // less, so the edge is tested from both sides for each script and set of letters.
            QTest::addRow("%s fits", text) << QString::fromUtf8(text) << 0;
            QTest::addRow("%s a pixel short", text) << QString::fromUtf8(text) << 1;
        }
    }

    void pushButtonTextInStyledRoom()
    {
        QFETCH(QString, text);
        QFETCH(int, lacking);
        QWidget styled;
        styled.setStyleSheet(QStringLiteral("QPushButton { border: 1px solid gray; padding: 0 12px; }"));
        MultiBatchPushButton button(&styled);
        // The style sheet is applied when the button is polished. Doing that first ensures that
        // the font measured below is the one the button will use.
        button.ensurePolished();
        const QFontMetrics metrics(button.font());
        // For a text of 80 pixels the room is 80 or 79. Adding 13 pixels a side, 1 of border and
        // 12 of padding, makes the button 106 or 105 wide.
        const int room = metrics.horizontalAdvance(text) - lacking;
        button.setFixedSize(room + 2 * 13, 30);
        button.setText(text);
        const QString shown = button.QPushButton::text();
        if (lacking == 0) {
            QCOMPARE(shown, text);
            // Nothing was cut, so there is nothing for a tool tip to add, even though the room has
            // no pixel to spare.
            QVERIFY(button.toolTip().isEmpty());
        } else {
            QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
            // Shortening must bring the text under the reduced room. Merely ending in an ellipsis
            // would not prove that.
            QVERIFY2(metrics.horizontalAdvance(shown) <= room, qPrintable(shown));
            QCOMPARE(button.toolTip(), text);
        }
    }

    void overlayBlocksItsWindow()
    {
        QWidget window;
        window.resize(400, 300);
        window.show();
        // Waits until the window is really on screen, because the overlay is about to become modal
        // to it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ProcessingWidget overlay(&window);
        QCOMPARE(overlay.size(), QSize(260, 100));
        // Window modality blocks the parent window alone, not the other windows of the
        // application.
        QCOMPARE(overlay.windowModality(), Qt::WindowModal);
        QVERIFY(overlay.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(overlay.movie()->isValid());
        // The animation already runs after construction, before the overlay is first shown.
        QCOMPARE(overlay.movie()->state(), QMovie::Running);
        overlay.show();
        // Modality takes effect with show(). Until then the overlay exists but blocks nothing.
        QVERIFY(QApplication::activeModalWidget() == &overlay);
        const QString text = QStringLiteral("Writing the cards");
        overlay.setTextLabelValue(text);
        QCOMPARE(overlay.textLabel()->text(), text);
        // Setting the label's text must leave the overlay at its 100 pixel height.
        QCOMPARE(overlay.height(), 100);
        overlay.hide();
        QVERIFY(!overlay.isVisible());
        // Hiding is enough to free the window. The overlay object lives on and can be shown again.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // RGB mode: release commits through the computation; the same value
    // commits nothing; a refused value rolls back and still emits.
    void rgbEditorCommitsOnRelease()
    {
        RGBCoefficientAdjustWidget editor;
        editor.setHsAdjustType(CoefficientPanelAdjust);
        // The range comes first, since a control cannot take a value beyond its maximum. The set
        // and the shown values are two separate loads, because setCoefficient() moves no control.
        editor.setAdjustRange(fullRange(RgbMode));
        editor.setCoefficient(batchCoefficient(identity()));
        editor.setAdjustRGBValue(valuesOf(identity()));
        editor.show();
        // Created after the loading steps, so the counts below cover user actions only.
        QSignalSpy changed(&editor, &RGBCoefficientAdjustWidget::signal_valueChanged);

        // A keyboard step moves slider and spin box but waits for a commit.
        QSlider *redG = editor.getRedGSlider();
        redG->setFocus();
        // Five single steps take the slider from 0 to 5, and the spin box has to follow each one.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(redG, Qt::Key_Right);
        QCOMPARE(editor.getRedGSpinBox()->value(), 5);
        QCOMPARE(changed.count(), 0);
        // The stored set still holds the old value. Until a commit, slider and spin box are ahead
        // of it.
        QCOMPARE(editor.getCoefficient().redGCoef, 0);
        clickHandle(redG);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<adjust_Type>(), RgbMode);
        QCOMPARE(changed.at(0).at(1).value<RodFlag>(), RedGRod);
        Coefficient expected = identity();
        // The expected set comes from the same computation the editor is meant to use, called with
        // the whole red row: 2047 for R, the new 5 for G and 0 for B.
        QVERIFY(setCoefficientByType(RedGRod, 2047, 5, 0, expected));
        QCOMPARE(plain(editor.getCoefficient()), expected);
        // The editor's value record takes the commit too. Later edits are compared with it and
        // refused ones return to it.
        QCOMPARE(editor.getAdjustRGBValue().value[1], 5);

        clickHandle(redG); // unchanged since the commit
        typeInto(editor.getRedGSpinBox(), 5);
        // Neither the handle click nor the typed 5 differs from the committed value, so the count
        // stays at 1 for both ways of committing.
        QCOMPARE(changed.count(), 1);

        // A value the computation refuses: above 2047, let through by a
        // wider range.
        AdjustRange wide = fullRange(RgbMode);
        // A spin box rejects a digit that would take it past its maximum. With 2047 as the limit,
        // typing 2048 would stop at 204 and the refusal would never be reached.
        wide.maximum[1] = 3000;
        editor.setAdjustRange(wide);
        const int refused = 2048;
        const Coefficient before = plain(editor.getCoefficient());
        typeInto(editor.getRedGSpinBox(), refused);
        // The signal is sent for a refused value as well, so a receiver cannot take it as proof
        // that the set changed.
        QCOMPARE(changed.count(), 2);
        // Spin box, slider and value record must all return to 5. If one of them kept 2048, the
        // next commit would compare against the wrong value.
        QCOMPARE(editor.getRedGSpinBox()->value(), 5);
        QCOMPARE(editor.getRedGSlider()->value(), 5);
        QCOMPARE(editor.getAdjustRGBValue().value[1], 5);
        QCOMPARE(plain(editor.getCoefficient()), before);
    }

    void rgbEditorLoadingEmitsNothing()
    {
        RGBCoefficientAdjustWidget editor;
        // This spy exists before any loading, so a signal sent by a setter during setup would be
        // counted.
        QSignalSpy changed(&editor, &RGBCoefficientAdjustWidget::signal_valueChanged);
        editor.setAdjustRange(fullRange(RgbMode));
        Coefficient c = identity();
        c.greenR = 40;
        editor.setCoefficient(batchCoefficient(c));
        QCOMPARE(editor.getGreenRSlider()->value(), 0); // setCoefficient moves nothing
        editor.setAdjustRGBValue(valuesOf(c));
        QCOMPARE(editor.getGreenRSlider()->value(), 40);
        QCOMPARE(editor.getGreenRSpinBox()->value(), 40);
        QCOMPARE(changed.count(), 0);

        // A narrower range clamps the controls without committing.
        AdjustRange narrow = fullRange(RgbMode);
        narrow.maximum[3] = 20;
        editor.setAdjustRange(narrow);
        // The range change itself pushes the control from 40 down to 20. That move is not a user's
        // commit, so the count must stay at 0.
        QCOMPARE(editor.getGreenRSpinBox()->value(), 20);
        QCOMPARE(changed.count(), 0);
    }

    // Neither computation variant: the change is accepted and stored, the
    // coefficient set stays.
    void unknownVariantAcceptsWithoutChange_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("rgb") << int(RgbMode);
        QTest::newRow("hsi") << int(HsiMode);
    }
    void unknownVariantAcceptsWithoutChange()
    {
        QFETCH(int, kind);
        RGBCoefficientAdjustWidget editor;
        // The cast makes a variant that selects neither computation, which is how the branch
        // without one is reached.
        editor.setHsAdjustType(HSAdjustType(2));
        editor.setAdjustRange(fullRange(adjust_Type(kind)));
        editor.setCoefficient(batchCoefficient(identity()));
        editor.setAdjustRGBValue(valuesOf(identity()));
        QSignalSpy changed(&editor, &RGBCoefficientAdjustWidget::signal_valueChanged);
        typeInto(editor.getRedBSpinBox(), 77);
        QCOMPARE(changed.count(), 1);
        // The same spin box, third in the red row, stands for blue in RGB mode and for intensity
        // in HSI mode. The reported rod has to name the meaning in force.
        QCOMPARE(changed.at(0).at(1).value<RodFlag>(), kind == HsiMode ? RedIntRod : RedBRod);
        // Record and set part ways here: 77 is remembered at index 2 while the coefficients stay
        // as loaded.
        QCOMPARE(editor.getAdjustRGBValue().value[2], 77);
        QCOMPARE(plain(editor.getCoefficient()), identity());
    }

    void hsiModeRecomputesTheRow()
    {
        RGBCoefficientAdjustWidget editor;
        editor.setHsAdjustType(CoefficientPanelAdjust);
        editor.setAdjustRange(fullRange(HsiMode));
        const Coefficient start = identity();
        editor.setCoefficient(batchCoefficient(start));
        HsiRow row;
        // Gives the hue, saturation and intensity that belong to the starting red row, so the
        // editor is loaded with values that match its set.
        QVERIFY(rgbToHsi(0, start.redR, start.redG, start.redB, row));
        AdjustValue values = valuesOf(start, HsiMode);
        // Only the red row is replaced by its three HSI values. The other six entries stay plain
        // coefficients, as the test edits none of them.
        values.value[0] = row.hue;
        values.value[1] = row.saturation;
        values.value[2] = row.intensity;
        editor.setAdjustRGBValue(values);
        QSignalSpy changed(&editor, &RGBCoefficientAdjustWidget::signal_valueChanged);
        // The new intensity must differ from the old, or nothing would be committed. Moving
        // towards the middle avoids leaving the range at the low end: 2047 becomes 1947 and 50
        // becomes 150.
        const int intensity = row.intensity > 100 ? row.intensity - 100 : row.intensity + 100;
        typeInto(editor.getRedBSpinBox(), intensity);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<adjust_Type>(), HsiMode);
        QCOMPARE(changed.at(0).at(1).value<RodFlag>(), RedIntRod);
        Coefficient expected = start;
        HsiRow wanted{row.hue, row.saturation, intensity};
        // The same computation is run on a copy to learn whether it accepts the row. The checks
        // below follow its answer: either the new set is stored, or the old set and the old
        // intensity stand.
        const bool ok = setCoefficientRowByHsi(RedIntRod, wanted, expected);
        QCOMPARE(plain(editor.getCoefficient()), ok ? expected : start);
        QCOMPARE(editor.getRedBSpinBox()->value(), ok ? intensity : row.intensity);
    }

    void manualModeRollsBackToTheCoefficient()
    {
        RGBCoefficientAdjustWidget editor;
        editor.setHsAdjustType(BalanceDialogAdjust);
        editor.setAdjustRange(fullRange(ManualMode));
        Coefficient c = identity();
        c.blueR = 12;
        editor.setCoefficient(batchCoefficient(c));
        editor.setAdjustRGBValue(valuesOf(c, ManualMode));
        QSignalSpy changed(&editor, &RGBCoefficientAdjustWidget::signal_valueChanged);
        // An editor opens on the red page, so the blue page is brought up before its spin box is
        // used.
        editor.bluePageButton()->click();
        typeInto(editor.getBlueGSpinBox(), 30);
        Coefficient expected = c;
        // The blue row goes in whole: 12 for R as loaded, the typed 30 for G and 2047 for B.
        const bool ok = setCoefficientByTypeManual(BlueGRod, 12, 30, 2047, expected);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(1).value<RodFlag>(), BlueGRod);
        QCOMPARE(plain(editor.getCoefficient()), ok ? expected : c);
        // In RGB mode a commit is written to this record. In manual mode the entry for blueG stays
        // 0 although the spin box was changed.
        QCOMPARE(editor.getAdjustRGBValue().value[7], 0); // value record untouched
        // A refused value goes back to the coefficient itself.
        Coefficient refusedProbe = plain(editor.getCoefficient());
        // Tries 2047 on a copy to find out whether the computation refuses it. Only then is there
        // a rollback to check; if it is accepted, the block is skipped.
        if (!setCoefficientByTypeManual(BlueGRod, 12, 2047, 2047, refusedProbe)) {
            const Coefficient before = plain(editor.getCoefficient());
            typeInto(editor.getBlueGSpinBox(), 2047);
            QCOMPARE(editor.getBlueGSpinBox()->value(), before.blueG);
            QCOMPARE(plain(editor.getCoefficient()), before);
        }
    }

    void pagesAndPreview()
    {
        RGBCoefficientAdjustWidget editor;
        editor.show();
        QSignalSpy preview(&editor, &RGBCoefficientAdjustWidget::signal_rgbShowPreview);
        QCOMPARE(editor.getColor(), Qt::red);
        QVERIFY(editor.page(0)->isVisible() && !editor.page(1)->isVisible());
        QTest::mouseClick(editor.greenPageButton(), Qt::LeftButton);
        QCOMPARE(editor.getColor(), Qt::green);
        QVERIFY(!editor.page(0)->isVisible() && editor.page(1)->isVisible() && !editor.page(2)->isVisible());
        // The object names change with the open page, which lets a style sheet pick out the
        // pressed button. The button left behind has to get its normal name back.
        QCOMPARE(editor.greenPageButton()->objectName(), QStringLiteral("PressedGCoefficentBtn"));
        QCOMPARE(editor.redPageButton()->objectName(), QStringLiteral("NormalRCoefficentBtn"));
        QCOMPARE(preview.count(), 1);
        QCOMPARE(preview.at(0).at(0).value<Qt::GlobalColor>(), Qt::green);
        QCOMPARE(editor.size(), QSize(276, 138));
        editor.setWidgetWidth(300);
        QCOMPARE(editor.width(), 300);
        // The new width has to reach a page as well as the editor around it, while the page's
        // height stays 106.
        QCOMPARE(editor.page(1)->size(), QSize(300, 106));
    }

    void labelFitting()
    {
        RGBCoefficientAdjustWidget editor;
        QLabel *label = editor.getRedRLabel();
        const QString wide = QStringLiteral("An exceedingly wide label text");
        editor.setLabelText(label, wide);
        QCOMPARE(label->toolTip(), wide);
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        // The text is fitted to the label's width less 10 pixels, so it does not run up to the
        // edge.
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width() - 10);
        editor.setLabelText(label, QStringLiteral("R"));
        // A short text removes the earlier tool tip as well as the ellipsis.
        QVERIFY(label->toolTip().isEmpty());
        QCOMPARE(label->text(), QStringLiteral("R"));
    }

    // White editor: column sums through the diagonal, window-limited.
    void whiteEditor()
    {
        WhiteCoefficientAdjustWidget editor;
        QCOMPARE(editor.height(), 102);
        QCOMPARE(editor.getColor(), Qt::white);
        AdjustRange range = fullRange(RgbMode);
        // A column sum can exceed 2047, so these maximums are raised. Entry 1 stays at 2047, and
        // the check on slider(1) shows that the second slider does not take its limit from there.
        range.maximum[0] = range.maximum[3] = range.maximum[6] = 4000;
        editor.setAdjustRange(range);
        QCOMPARE(editor.slider(1)->maximum(), 4000);
        Coefficient c = identity();
        c.greenR = 100;
        c.blueR = 50; // R sum window 150 .. 2197
        c.redR = 1000;
        editor.setCoefficient(batchCoefficient(c));
        AdjustValue values;
        // The shown value is the sum of the column: 1000 + 100 + 50 = 1150. The other two columns
        // hold nothing but their diagonal, hence 2047.
        values.value[0] = 1150;
        values.value[1] = 2047;
        values.value[2] = 2047;
        QSignalSpy changed(&editor, &WhiteCoefficientAdjustWidget::signal_valueChanged);
        editor.setAdjustRGBValue(values);
        QCOMPARE(editor.spinBox(0)->value(), 1150);
        QCOMPARE(changed.count(), 0);
        editor.show();

        typeInto(editor.spinBox(0), 1150); // no change: nothing
        QCOMPARE(changed.count(), 0);
        typeInto(editor.spinBox(0), 1200);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(1).value<RodFlag>(), WhiteRRod);
        // A new sum is reached by changing the diagonal alone: 1200 less the fixed 100 and 50
        // gives 1050.
        QCOMPARE(plain(editor.coefficient()).redR, 1050);
        QCOMPARE(editor.AdjustRGBValue().value[0], 1200);

        typeInto(editor.spinBox(0), 3000); // beyond 150 + 2047
        QCOMPARE(changed.count(), 2);
        // 3000 would need a diagonal of 2850, above 2047, so it is refused. The widened range of
        // 4000 is what lets the number be typed at all. Both controls return to the last accepted
        // sum, and the signal is still sent.
        QCOMPARE(editor.spinBox(0)->value(), 1200);
        QCOMPARE(editor.slider(0)->value(), 1200);
        QCOMPARE(plain(editor.coefficient()).redR, 1050);

        editor.slider(2)->setFocus();
        QTest::keyClick(editor.slider(2), Qt::Key_Left);
        QCOMPARE(editor.spinBox(2)->value(), 2046);
        // As in the RGB editor, a key step shows 2046 in the spin box but commits nothing until
        // the handle is released.
        QCOMPARE(changed.count(), 2);
        clickHandle(editor.slider(2));
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.at(2).at(1).value<RodFlag>(), WhiteBRod);
        // The blue column has no other part, so the whole sum of 2046 lands in the diagonal.
        QCOMPARE(plain(editor.coefficient()).blueB, 2046);
    }
};

// Supplies main() with a QApplication, which the widgets need before the first one is built.
QTEST_MAIN(TestMultiBatchEditors)
#include "tst_multibatcheditors.moc"
