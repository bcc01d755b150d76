// The key dispatcher's table, colour naming, fitted texts and the
// clickable label.
#include "toolfixture.h"

#include "commonhelper.h"
#include "testfont.h"

#include <QCheckBox>
#include <QPushButton>

// One fixture serves all slots here. As a member it is built with the test object, before the
// first slot runs, so the resources and the temporary folder are there from the start.
class TestCommonHelper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TESTFONT_INSTALL(); }
    void keyTable_data();
    void keyTable();
    void colorIndexAndName_data();
    void colorIndexAndName();
    void fittedTexts();
    void styleSheetFromFile();
    void labelClicks();

private:
    ToolFixture m_fixture;
};

// Each row is one key press and the one signal it must cause. The modifiers are held as int
// because that is the column's type; keyTable() turns them back into Qt's flags.
void TestCommonHelper::keyTable_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("signal"); // empty: none
    const int S = Qt::ShiftModifier, C = Qt::ControlModifier, A = Qt::AltModifier;
    QTest::newRow("home") << int(Qt::Key_Home) << 0 << "signal_keyHomePressed";
    // Home and the page keys give their signal whatever modifier is held, as the Ctrl+Page Down
    // row shows too.
    QTest::newRow("shift-home") << int(Qt::Key_Home) << S << "signal_keyHomePressed";
    QTest::newRow("end") << int(Qt::Key_End) << 0 << "signal_keyEndPressed";
    QTest::newRow("pageup") << int(Qt::Key_PageUp) << 0 << "signal_keyPageUpPressed";
    QTest::newRow("ctrl-pagedown") << int(Qt::Key_PageDown) << C << "signal_keyPageDownPressed";
    QTest::newRow("shift-up") << int(Qt::Key_Up) << S << "signal_keyShiftUpPressed";
    // With both held, Shift wins over Ctrl.
    QTest::newRow("shift-ctrl-up") << int(Qt::Key_Up) << (S | C) << "signal_keyShiftUpPressed";
    QTest::newRow("shift-down") << int(Qt::Key_Down) << S << "signal_keyShiftDownPressed";
    QTest::newRow("shift-left") << int(Qt::Key_Left) << S << "signal_keyShiftLeftPressed";
    QTest::newRow("shift-right") << int(Qt::Key_Right) << S << "signal_keyShiftRightPressed";
    QTest::newRow("shift-f") << int(Qt::Key_F) << S << "signal_keyShiftFPressed";
    QTest::newRow("ctrl-up") << int(Qt::Key_Up) << C << "signal_keyCtrlUpPressed";
    QTest::newRow("ctrl-down") << int(Qt::Key_Down) << C << "signal_keyCtrlDownPressed";
    QTest::newRow("ctrl-left") << int(Qt::Key_Left) << C << "signal_keyCtrlLeftPressed";
    QTest::newRow("ctrl-right") << int(Qt::Key_Right) << C << "signal_keyCtrlRightPressed";
    // Alt does not count for the arrows: this is the plain Up signal.
    QTest::newRow("alt-up") << int(Qt::Key_Up) << A << "signal_keyUpPressed";
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << "signal_keyDownPressed";
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << "signal_keyLeftPressed";
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << "signal_keyRightPressed";
    // The delete signal belongs to Backspace; the Delete key itself causes none, see the row
    // further down.
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "signal_keyDeletePressed";
    // Qt has two codes: Key_Enter for the keypad and Key_Return for the main key. Only the first
    // one inserts.
    QTest::newRow("keypad-enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "signal_keyInsertPressed";
    QTest::newRow("shift-h") << int(Qt::Key_H) << S << "signal_keyShiftHPressed";
    // F and H act with Shift only, so that alone, or F with Ctrl, they stay silent.
    QTest::newRow("f") << int(Qt::Key_F) << 0 << "";
    QTest::newRow("ctrl-f") << int(Qt::Key_F) << C << "";
    QTest::newRow("h") << int(Qt::Key_H) << 0 << "";
    QTest::newRow("space") << int(Qt::Key_Space) << 0 << "";
    QTest::newRow("return") << int(Qt::Key_Return) << 0 << "";
    QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << "";
    QTest::newRow("insert") << int(Qt::Key_Insert) << 0 << "";
}

// Puts a spy on every signal of the dispatcher, so a row fails for a wrong extra signal as well as
// for a missing one.
void TestCommonHelper::keyTable()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, signal);
    CommonHelper helper;
    // Count every signal of the dispatcher.
    QMap<QString, int> counts;
    const QMetaObject *meta = helper.metaObject();
    QList<std::shared_ptr<QSignalSpy>> spies;
    QStringList names;
    // methodOffset() is the first method of the class itself, so inherited signals such as
    // destroyed() are left out.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        // The leading "2" is the mark the SIGNAL() macro puts before a signature, which QSignalSpy
        // expects. The spies are held by pointer because they cannot be copied into a list.
        spies.append(std::make_shared<QSignalSpy>(&helper, QByteArray("2" + method.methodSignature()).constData()));
        names.append(QString::fromLatin1(method.name()));
    }
    // Changes when a signal is added or removed, as a reminder to bring the table up to date. The
    // rows name 20 of the 21; the one left has to stay silent in each of them.
    QCOMPARE(names.size(), 21);
    QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    helper.dealKeyPressEvent(&event);
    // The named signal must come exactly once and the others not at all. An empty name matches
    // none, so then all counts must be 0.
    for (int i = 0; i < spies.size(); ++i)
        QCOMPARE(spies.at(i)->count(), names.at(i) == signal ? 1 : 0);
}

// Index 0 stands for red and for any colour without an index of its own, so only the name tells
// red from yellow or from an invalid colour.
void TestCommonHelper::colorIndexAndName_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("red") << QColor(Qt::red) << 0 << QStringLiteral("红");
    QTest::newRow("green") << QColor(Qt::green) << 1 << QStringLiteral("绿");
    QTest::newRow("blue") << QColor(Qt::blue) << 2 << QStringLiteral("蓝");
    QTest::newRow("white") << QColor(Qt::white) << 3 << QStringLiteral("白");
    QTest::newRow("yellow") << QColor(Qt::yellow) << 0 << QStringLiteral("黄");
    QTest::newRow("cyan") << QColor(Qt::cyan) << 0 << QStringLiteral("青");
    QTest::newRow("magenta") << QColor(Qt::magenta) << 0 << QStringLiteral("紫");
    // Red in its channels but half transparent: the alpha counts too, so it has no name.
    QTest::newRow("red-alpha-128") << QColor(255, 0, 0, 128) << 0 << QString();
    QTest::newRow("invalid") << QColor() << 0 << QString();
}

void TestCommonHelper::colorIndexAndName()
{
    QFETCH(QColor, color);
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(CommonHelper::getColorIndex(color), index);
    QCOMPARE(CommonHelper::getColorName(color), name);
    // QString treats null and empty as equal in a comparison, so the difference between them is
    // checked on its own.
    QCOMPARE(CommonHelper::getColorName(color).isNull(), name.isNull());
}

void TestCommonHelper::fittedTexts()
{
    QWidget parent;
    auto *box = new QCheckBox(&parent);
    box->resize(100, 20);
    const QFontMetrics metrics(box->font());
    // A text wider than the room (width - 20) is cut and shown in full as
    // tool tip.
    QString longText = QStringLiteral("x");
    // Stops at the first text wider than 90 pixels, clearly past the 80 that a box of width 100
    // leaves.
    while (metrics.horizontalAdvance(longText) <= 90)
        longText += QLatin1Char('x');
    CommonHelper::setQCheckBoxText(box, longText);
    QCOMPARE(box->toolTip(), longText);
    QVERIFY(box->text() != longText);
    QVERIFY(metrics.horizontalAdvance(box->text()) <= 80);

    auto *button = new QPushButton(&parent);
    const QString fits = QStringLiteral("Start");
    // Exactly as wide as its text. Unlike the check box, a button has nothing taken off its width,
    // so this text must stay whole.
    button->resize(QFontMetrics(button->font()).horizontalAdvance(fits), 20);
    // Checks the set-up: a button held to some larger width would make the fit below prove
    // nothing.
    QCOMPARE(button->width(), QFontMetrics(button->font()).horizontalAdvance(fits));
    // A tool tip left from an earlier, longer text has to be cleared when the new one fits.
    button->setToolTip(QStringLiteral("old"));
    CommonHelper::setQPushButtonText(button, fits);
    QCOMPARE(button->text(), fits);
    QCOMPARE(button->toolTip(), QString());
}

void TestCommonHelper::styleSheetFromFile()
{
    // Read from the compiled-in resources, which the fixture has initialised.
    QVERIFY(CommonHelper::setStyle(QStringLiteral(":/qss/global_style.css")).contains(QLatin1String("beginPushBtn")));
    // The fixture's folder is fresh, so the file cannot exist. The result is an empty sheet, and
    // setting that takes an earlier style away.
    const QString missing = CommonHelper::setStyle(m_fixture.dir.filePath(QStringLiteral("none.css")));
    QVERIFY(missing.isEmpty());
    QWidget widget;
    widget.setStyleSheet(QStringLiteral("QWidget{color:red;}"));
    widget.setStyleSheet(missing);
    QVERIFY(widget.styleSheet().isEmpty());
}

void TestCommonHelper::labelClicks()
{
    CustomerQlabel label(QStringLiteral("x"));
    label.resize(40, 20);
    QSignalSpy clicked(&label, &CustomerQlabel::clicked);
    // Only releases are sent, with no press before them: the label counts the release alone, and
    // of either button. (39, 19) is the last pixel of a label of 40 x 20.
    QTest::mouseRelease(&label, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(39, 19));
    QCOMPARE(clicked.count(), 2);
}

QTEST_MAIN(TestCommonHelper)
#include "tst_commonhelper.moc"
