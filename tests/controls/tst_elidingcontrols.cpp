/*
 * Tests four controls that shorten their text to the width they have: a label, a push button, a
 * check box and a radio button. Most tests give the control a width, then a text, and compare
 * three views of it: text() returns the whole text, the base class's text() holds what is
 * displayed, and the tool tip carries the whole text when it was cut. The expected cut comes from
 * QFontMetrics::elidedText with the control's own font. Each function ending in _data supplies the
 * rows for the test of the same name.
 */
#include "elidingcontrols.h"
#include "testfont.h"

#include <QSignalSpy>
#include <QtTest>

// Expectations come from the font in use: widths are never hard-coded.
class tst_ElidingControls : public QObject
{
    Q_OBJECT

private:
    // A text whose advance in `font` is at least `minWidth` pixels.
    static QString textOfWidth(const QFont &font, int minWidth)
    {
        // Grows by one letter at a time, so the result passes minWidth by less than one letter: if
        // a W is 9 pixels wide, 60 gives seven letters and 63 pixels. A minWidth of zero or less
        // gives an empty text.
        const QFontMetrics fm(font);
        QString t;
        while (fm.horizontalAdvance(t) < minWidth)
            t += QLatin1Char('W');
        return t;
    }

private slots:
    // Qt Test runs this once before the other slots, so the font is in place before a width is
    // measured.
    void initTestCase() { TESTFONT_INSTALL(); }
    void label_data()
    {
        QTest::addColumn<int>("extra");  // text width minus label width
        QTest::newRow("fits-narrow") << -40;
        QTest::newRow("exactly-fits") << 0;
        QTest::newRow("one-pixel-wider") << 1;
        QTest::newRow("much-wider") << 200;
    }
    void label()
    {
        QFETCH(int, extra);
        LabelEx label;
        QCOMPARE(label.property("isLabelEx").toBool(), true);
        // Size the label to the text so that the boundary cases are exact.
        const QString text = textOfWidth(label.font(), 60);
        const int textWidth = QFontMetrics(label.font()).horizontalAdvance(text);
        // The sign is turned round here: extra 1 makes the label one pixel narrower than the text,
        // extra -40 leaves 40 pixels spare.
        label.setFixedWidth(textWidth - extra);
        label.setText(text);
        QCOMPARE(label.text(), text);
        // An exact fit is not a cut; the first missing pixel is.
        const bool cut = extra > 0;
        QCOMPARE(label.toolTip(), cut ? text : QString());
        // The qualified call reads what the base label displays, while label.text() gives the
        // whole text. The expected cut goes by label.width(), the width the label really got.
        QCOMPARE(label.QLabel::text(), cut ? QFontMetrics(label.font()).elidedText(text, Qt::ElideRight, label.width())
                                           : text);
        if (cut)
            QVERIFY(label.QLabel::text() != text);
    }

    // A text set while the label is narrow is cut anew when the label gets
    // its width: whole once it fits, shorter again when it shrinks.
    void labelCutsAgainOnResize()
    {
        LabelEx label;
        const QString text = textOfWidth(label.font(), 60);
        const int textWidth = QFontMetrics(label.font()).horizontalAdvance(text);
        // Uses resize() and not setFixedWidth(), since a fixed width would hold the label against
        // the resizes below.
        label.resize(10, 20);
        label.show();
        // A hidden widget gets its resize event only when it is shown. With the label on display,
        // each resize() below takes effect before the next check.
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        label.setText(text);
        QVERIFY(label.QLabel::text() != text);
        label.resize(textWidth + 10, 20);
        QCOMPARE(label.QLabel::text(), text);
        QCOMPARE(label.toolTip(), QString());
        label.resize(textWidth / 2, 20);
        QCOMPARE(label.QLabel::text(), QFontMetrics(label.font()).elidedText(text, Qt::ElideRight, label.width()));
        QCOMPARE(label.toolTip(), text);
    }

    // A link or styled text is measured by what it shows, not by its markup:
    // a text that fits stays whole and working, without a tool tip.
    void richTextShownWhole_data()
    {
        // The enum travels as an int and is cast back when the label gets its format.
        QTest::addColumn<int>("format");
        QTest::newRow("rich") << int(Qt::RichText);
        QTest::newRow("detected") << int(Qt::AutoText);
    }
    void richTextShownWhole()
    {
        QFETCH(int, format);
        LabelEx label;
        label.setTextFormat(Qt::TextFormat(format));
        const QString shown = textOfWidth(label.font(), 60);
        const QString link = QStringLiteral("<a href=\"%1\" style=\"color: rgb(230,112,7);\">%1</a>").arg(shown);
        label.setFixedWidth(QFontMetrics(label.font()).horizontalAdvance(shown) + 4);
        // Guards the test itself: the markup read as plain text must be too wide for the label, or
        // a label that measured the raw string would pass as well.
        QVERIFY(QFontMetrics(label.font()).horizontalAdvance(link) > label.width());
        label.setText(link);
        QCOMPARE(label.QLabel::text(), link);
        QCOMPARE(label.toolTip(), QString());
    }

    void emptyTextAndTipCleared()
    {
        LabelEx label;
        label.setFixedWidth(50);
        // setText() owns the tool tip: a text that fits removes even a tip set from outside.
        label.setToolTip(QStringLiteral("set by hand"));
        label.setText(QStringLiteral("ab"));
        QCOMPARE(label.toolTip(), QString());
        label.setText(QString());
        QCOMPARE(label.QLabel::text(), QString());
        QCOMPARE(label.toolTip(), QString());
    }

    // A cleared label shows nothing, offers no tip and keeps nothing that a
    // later resize would bring back.
    void clearedLabelForgetsItsText()
    {
        LabelEx label;
        const QString text = textOfWidth(label.font(), 60);
        label.resize(20, 20);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        label.setText(text);
        QCOMPARE(label.toolTip(), text);
        label.clear();
        QCOMPARE(label.text(), QString());
        QCOMPARE(label.toolTip(), QString());
        // Wide enough for the old text, so a text still held would come back whole here.
        label.resize(QFontMetrics(label.font()).horizontalAdvance(text) + 10, 20);
        QCOMPARE(label.QLabel::text(), QString());
    }

    void labelSignals()
    {
        LabelEx label;
        QSignalSpy clicked(&label, &LabelEx::signal_mouseclicked);
        // The right button goes first and must leave the count at 0. The press alone emits the
        // signal, with no release needed.
        QTest::mousePress(&label, Qt::RightButton);
        QCOMPARE(clicked.count(), 0);
        QTest::mousePress(&label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QSignalSpy enter(&label, &LabelEx::signal_mouseenter);
        QSignalSpy leave(&label, &LabelEx::signal_mouseleave);
        // Sent straight to the label, so the counts do not depend on where the real pointer is.
        // sendEvent() returns only after delivery, so they can be read at once.
        QEvent e(QEvent::Enter);
        QCoreApplication::sendEvent(&label, &e);
        QEvent l(QEvent::Leave);
        QCoreApplication::sendEvent(&label, &l);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(leave.count(), 1);
    }

    void pushButton()
    {
        PushButtonEx b;
        b.setFixedWidth(40);
        const QString longText = textOfWidth(b.font(), 120);
        b.setText(longText);
        QCOMPARE(b.text(), longText);
        QCOMPARE(b.toolTip(), longText);
        // The button cuts to its full width of 40, with nothing taken off for its frame.
        QCOMPARE(b.QPushButton::text(), QFontMetrics(b.font()).elidedText(longText, Qt::ElideRight, 40));
    }

    void checkBox_data()
    {
        // The room for the text is width - 16 - space. The rows give 276, 36, 0, -14 and 14
        // pixels.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("space");
        QTest::newRow("roomy") << 300 << 8;
        QTest::newRow("narrow") << 60 << 8;
        QTest::newRow("no-room-24") << 24 << 8;
        QTest::newRow("negative-room") << 10 << 8;
        QTest::newRow("wide-spacing") << 60 << 30;
    }
    void checkBox()
    {
        QFETCH(int, width);
        QFETCH(int, space);
        CheckBoxEx box;
        QCOMPARE(box.getSpace(), 8);
        QVERIFY(!box.data().isValid());
        QVERIFY(!box.isLastSelectd());
        // Spacing and width are set before the text, so the cut is made with both in place.
        box.setSpace(space);
        box.setFixedWidth(width);
        const QString text = QStringLiteral("Receiving card parameters");
        box.setText(text);
        const int avail = width - 16 - space;
        const QFontMetrics fm(box.font());
        QCOMPARE(box.text(), text);
        // The unclamped room is compared here: -14 is below the text's width too, so it counts as
        // a cut. Only elidedText() gets it raised to 0.
        QCOMPARE(box.toolTip(), avail < fm.horizontalAdvance(text) ? text : QString());
        const bool cut = avail < fm.horizontalAdvance(text);
        QCOMPARE(box.QCheckBox::text(), cut ? fm.elidedText(text, Qt::ElideRight, qMax(0, avail)) : text);
        // With no room left, a lone ellipsis or nothing at all may remain, depending on the font
        // metrics; both are accepted.
        if (width <= 24)
            QVERIFY(box.QCheckBox::text().isEmpty() || box.QCheckBox::text() == QStringLiteral("\u2026"));
    }

    void radioButton_data()
    {
        // The indicator and its space take 16 + 8 = 24 pixels, so 200 leaves 176. At a width of 24
        // or less nothing would be left, and the whole width is used instead: 20 stays 20 and 24
        // stays 24. The check box goes down to 0 in that case.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("expectedAvail");
        QTest::newRow("roomy") << 200 << 176;
        QTest::newRow("narrower-than-decoration") << 20 << 20;
        QTest::newRow("equal-to-decoration") << 24 << 24;
    }
    void radioButton()
    {
        QFETCH(int, width);
        QFETCH(int, expectedAvail);
        RadioButtonEx r;
        QCOMPARE(r.indicatorWidth(), 16);
        QCOMPARE(r.space(), 8);
        r.setFixedWidth(width);
        // Wider than the widest row, so the text is cut in each of them.
        const QString text = textOfWidth(r.font(), 250);
        r.setText(text);
        QCOMPARE(r.toolTip(), text);
        QCOMPARE(r.QRadioButton::text(), QFontMetrics(r.font()).elidedText(text, Qt::ElideRight, expectedAvail));
        QCOMPARE(r.text(), text);
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so its moc output has to be included
// below.
QTEST_MAIN(tst_ElidingControls)
#include "tst_elidingcontrols.moc"
