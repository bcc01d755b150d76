/*
 * Checks two kinds of tool button that pair a picture with a text, looking at how text width
 * drives button size, shortening and tool tip, and how state picks the picture and colour. Texts
 * are measured with the label's own font after it is polished, because the limits are in pixels.
 * The looks are compared as style sheet strings, so the pictures named there need not load. The
 * two kinds treat long text differently: one returns the shortened text to the caller, the other
 * the full one.
 */
#include "toolbuttons.h"
#include "testfont.h"

#include <QLabel>
#include <QtTest>

// Returns the shortest run of "m" that is at least minWidth wide. It can be up to one letter wider
// than asked, so tests that depend on the exact width measure it again.
static QString textOfWidth(const QFont &font, int minWidth)
{
    const QFontMetrics fm(font);
    QString t;
    while (fm.horizontalAdvance(t) < minWidth)
        t += QLatin1Char('m');
    return t;
}

class tst_ToolButtons : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests, so the font is settled before any label is measured.
    void initTestCase() { TESTFONT_INSTALL(); }
    void colourText_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("expected");
        QTest::newRow("opaque") << QColor(230, 112, 7) << "#e67007";
        // With an alpha below 255 the text has eight digits and alpha comes first: 0x80, then 11
        // 22 33. An opaque colour leaves alpha out.
        QTest::newRow("translucent") << QColor(0x11, 0x22, 0x33, 0x80) << "#80112233";
    }
    void colourText()
    {
        QFETCH(QColor, colour);
        QFETCH(QString, expected);
        QCOMPARE(KVToolButton::fromColorToStr(colour), expected);
        // Ties the result to Qt's own text form of a colour, so both notations stay exchangeable.
        QCOMPARE(KVToolButton::fromColorToStr(colour), QVariant(colour).toString());
    }

    void strDownText_data()
    {
        QTest::addColumn<int>("textWidth");
        QTest::newRow("short") << 20;
        QTest::newRow("middle") << 70;
        QTest::newRow("long") << 150;
    }
    void strDownText()
    {
        QFETCH(int, textWidth);
        KVToolButton button(nullptr, KVToolButton::TopImageBottomText);
        QVERIFY(button.downLabel());
        // Until a widget is polished, font() may not yet reflect its style sheet, and the text
        // would be measured with another font than the one used for drawing.
        button.downLabel()->ensurePolished();
        const QFontMetrics fm(button.downLabel()->font());
        const QString text = textOfWidth(button.downLabel()->font(), textWidth);
        const int w = fm.horizontalAdvance(text);
        // A tip set beforehand tells the three outcomes apart: cleared for a short text, replaced
        // for a long one, left as it was in between.
        button.setToolTip(QStringLiteral("old"));
        const int heightBefore = button.height();
        button.setStrDownText(text);
        QCOMPARE(button.height(), heightBefore);
        // The button is the text plus 10 px, held between 60 and 94. The limits 50 and 84 are
        // these bounds less the 10, so the width does not jump: a text of 72 px gives 82.
        if (w < 50) {
            QCOMPARE(button.width(), 60);
            QCOMPARE(button.toolTip(), QString());
            QCOMPARE(button.strDownText(), text);
        } else if (w > 84) {
            QCOMPARE(button.width(), 94);
            QCOMPARE(button.toolTip(), text);
            QVERIFY(button.strDownText().endsWith(QLatin1String("...")));
            // The limit of 84 is checked for the text before the three dots, which are cut off for
            // measuring. The endsWith() check above ensures they are there to cut.
            QVERIFY(fm.horizontalAdvance(button.strDownText().chopped(3)) <= 84);
            // strDownText() returns the shortened text as shown on the label. The full one
            // survives only in the tool tip.
            QCOMPARE(button.downLabel()->text(), button.strDownText());
        } else {
            QCOMPARE(button.width(), w + 10);
            QCOMPARE(button.toolTip(), QStringLiteral("old"));
        }
        QVERIFY(button.width() >= 60 && button.width() <= 94);
    }

    void fittingTextKeepsOldTip()
    {
        KVToolButton button(nullptr, KVToolButton::TopImageBottomText);
        button.downLabel()->ensurePolished();
        const QString longText = textOfWidth(button.downLabel()->font(), 150);
        button.setStrDownText(longText);
        // 60 px falls in the middle range, where the tip is not touched, so the tip of the earlier
        // long text stays.
        button.setStrDownText(textOfWidth(button.downLabel()->font(), 60));
        QCOMPARE(button.toolTip(), longText);
    }

    // The first picture belongs to the enabled state and the second to the disabled one. Switching
    // rewrites the style sheets of both labels, and enabling again must restore the first look
    // exactly.
    void enabledLook()
    {
        KVToolButton button(nullptr, KVToolButton::TopImageBottomText);
        button.setUpLabelImg(QStringLiteral(":/a.png"), QStringLiteral(":/b.png"));
        QCOMPARE(button.upLabel()->styleSheet(), QStringLiteral("border-image: url(:/a.png);"));
        QCOMPARE(button.downLabel()->styleSheet(), QStringLiteral("color:#e6e6e6;font-family: \"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif;"));
        button.setBtnEnabled(false);
        QCOMPARE(button.upLabel()->styleSheet(), QStringLiteral("border-image: url(:/b.png);"));
        QCOMPARE(button.downLabel()->styleSheet(), QStringLiteral("color:#4c5055;font-family: \"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif;"));
        button.setBtnEnabled(true);
        QCOMPARE(button.upLabel()->styleSheet(), QStringLiteral("border-image: url(:/a.png);"));
        QCOMPARE(button.objectName(), QStringLiteral("UpDownCombineKVToolBtn"));
        QCOMPARE(button.minimumSize(), QSize(50, 70));
    }

    void otherTypeIgnoresLayoutOperations()
    {
        // Type 5 builds no labels, so each setter has to cope with upLabel() being null. The text
        // is still stored and can be read back, but it does not resize the button.
        KVToolButton button(nullptr, 5);
        QVERIFY(!button.upLabel());
        const QSize before = button.size();
        button.setUpLabelImg(QStringLiteral(":/a.png"), QStringLiteral(":/b.png"));
        button.setStrDownText(QStringLiteral("Text"));
        button.setTopToBottomBtnVlayoutSpace(3);
        QCOMPARE(button.strDownText(), QStringLiteral("Text"));
        QCOMPARE(button.size(), before);
    }

    void combineFixedSize()
    {
        ToolButtonCombine button(nullptr, ToolButtonCombine::LeftImageRightText);
        button.setFixedSize(200, 40);
        // 25 of the 200 px are not available to the text, which leaves 175. Minimum and maximum
        // are equal, so the label keeps this width for a short text as well.
        QCOMPARE(button.maxTextWidth(), 175);
        QCOMPARE(button.minTextWidth(), 175);
        QLabel *label = button.getRightTextLabel();
        QVERIFY(label);
        // With the picture on the left the text label exists only on the right; the getter for the
        // other side returns null.
        QVERIFY(!button.getLeftTextLabel());
        label->ensurePolished();

        const QString longText = textOfWidth(label->font(), 300);
        button.setText(longText);
        QCOMPARE(label->toolTip(), longText);
        QCOMPARE(label->width(), 175);
        QVERIFY(label->text() != longText);
        // text() returns what was set, even while the label shows a shortened form.
        QCOMPARE(button.text(), longText);

        const QString shortText = textOfWidth(label->font(), 100);
        button.setText(shortText);
        // A text that fits clears the tip of the long one before it.
        QCOMPARE(label->toolTip(), QString());
        QCOMPARE(label->width(), 175);
        QCOMPARE(button.width(), 200);
        QCOMPARE(label->text(), shortText);
    }

    // Without a size the text has 0 px, so even "Open" counts as too long and goes into the tip.
    // The button is then just the 25 px that are not text.
    void combineTextBeforeSize()
    {
        ToolButtonCombine button(nullptr, ToolButtonCombine::LeftTextRightImage);
        button.setText(QStringLiteral("Open"));
        QCOMPARE(button.getLeftTextLabel()->width(), 0);
        QCOMPARE(button.getLeftTextLabel()->toolTip(), QStringLiteral("Open"));
        QCOMPARE(button.width(), 25);
    }

    void combineLooks()
    {
        ToolButtonCombine button(nullptr, ToolButtonCombine::LeftImageRightText);
        button.setNormalImageStr(QStringLiteral(":/n.png"));
        button.setHoverImageStr(QStringLiteral(":/h.png"));
        button.setPressedImageStr(QStringLiteral(":/p.png"));
        button.setNormalTextColor(QColor(1, 2, 3));
        button.setHoverTextColor(QColor(4, 5, 6));
        button.setPressedTextColor(QColor(7, 8, 9));
        QLabel *image = button.getLeftImageLabel();
        QLabel *text = button.getRightTextLabel();
        // The setters only store pictures and colours. Nothing is drawn from them until an event
        // picks a state.
        QCOMPARE(image->styleSheet(), QString());

        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&button, &enter);
        QCOMPARE(image->styleSheet(), QString());  // events are off by default

        button.setIsEnableEvent(true);
        QCoreApplication::sendEvent(&button, &enter);
        QCOMPARE(image->styleSheet(), QStringLiteral("QLabel{border-image:url(:/h.png);}"));
        QCOMPARE(text->styleSheet(), QStringLiteral("QLabel{color:#040506;font-family:\"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif;}"));
        QCoreApplication::sendEvent(&button, &leave);
        QCOMPARE(image->styleSheet(), QStringLiteral("QLabel{border-image:url(:/n.png);}"));

        // Pressed outranks the mouse position: both enter and leave must now give the pressed look
        // instead of hover and normal.
        button.setIsPressed(true);
        QCoreApplication::sendEvent(&button, &enter);
        QCOMPARE(image->styleSheet(), QStringLiteral("QLabel{border-image:url(:/p.png);}"));
        QCoreApplication::sendEvent(&button, &leave);
        QCOMPARE(text->styleSheet(), QStringLiteral("QLabel{color:#070809;font-family:\"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif;}"));

        // Release-to-pressed only through a filter the caller installs.
        button.setIsPressed(false);
        button.installEventFilter(&button);
        // The pressed state was switched off just before, so only the click, seen by the button as
        // its own event filter, can have turned it on again.
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(button.isPressed());
        QCOMPARE(image->styleSheet(), QStringLiteral("QLabel{border-image:url(:/p.png);}"));
    }
};

QTEST_MAIN(tst_ToolButtons)
#include "tst_toolbuttons.moc"
