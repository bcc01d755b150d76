/*
 * Exercises a combo box that can show pictures in its list, along with the row widget used for
 * each entry. The first image row brings the list widget into being; clicking a row or setting the
 * current index then updates the closed box and emits signal_clickedItem. Much of the look lives
 * in generated style sheets, so the tests compare sheet text, count how often sheets are applied
 * and compare grabbed pictures. Several cases replace the box's sheet from outside and check that
 * the next fill or popup copes with it.
 */
#include "comboboxex.h"
#include "elidingcontrols.h"
#include "testfont.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Counts the style changes a widget is told of: each application of a
// style sheet re-polishes the widget and all its children.
class StyleChangeCounter : public QObject
{
public:
    // The watched widget doesn't own the counter. Qt drops an event filter when its object is
    // destroyed, so a counter on the stack may go before the widget.
    explicit StyleChangeCounter(QWidget *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        // Returning false lets the event reach the widget; swallowing it would change the styling
        // being measured.
        return false;
    }
};

class tst_ComboBoxEx : public QObject
{
    Q_OBJECT

private:
    // The directory and its pictures are deleted together with the test object, so paths into it
    // hold for all tests.
    QTemporaryDir m_dir;
    QString m_image;  // a 40 x 30 picture

private slots:
    // Qt Test runs this once before the other tests. The font comes first, since text widths and
    // grabbed pictures depend on it.
    void initTestCase()
    {
        TESTFONT_INSTALL();
        QVERIFY(m_dir.isValid());
        m_image = m_dir.filePath(QStringLiteral("pic.png"));
        QImage img(40, 30, QImage::Format_ARGB32);
        img.fill(Qt::red);
        QVERIFY(img.save(m_image));
    }

    void defaultSheet()
    {
        // Empty picture paths select the built-in arrow pictures that appear in the expected
        // sheet.
        ComboBoxEx box(nullptr, QString(), QString(), QString());
        const QString expected = QStringLiteral(
            "QComboBox{border:1px solid #0b0b0b;border-radius:2px;background:#1f1f1f;padding-left: 8px;color:#e6e6e6"
            ";font-family: \"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif;}QComboBox:hover{border:1px solid #999999;background:#1f1f1f;padding-left: 8px;color:#ffffff"
            ";font-family: \"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif;}QComboBox:checked:pressed{border:1px solid #e67007;background:#1f1f1f;padding-left: 8px;color:#ffffff"
            ";font-family: \"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif;}QComboBox:disabled{border:1px solid #1d1d20;background:#2b2b2b;color:#4c4c4c"
            ";font-family: \"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif;}QComboBox QAbstractItemView{background:#1f1f1f;outline:none;}QComboBox QAbstractItemView::item{height:24px;color:#e6e6e6;font-family: \"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif;selection-background-color:#e67007"
            ";}QComboBox::down-arrow{image:url(:/Resource/Images/globalResource/combBox/combBox_normal.png);subcontrol-position:right;subcontrol-origin: padding;}QComboBox::down-arrow:disabled{image:url(:/Resource/Images/globalResource/combBox/combBox_disabled.png);}QComboBox::down-arrow:on{image:url(:/Resource/Images/globalResource/combBox/combBox_down.png"
            ");}QComboBox::drop-down{border:0px;min-width: 0px;}QListView{min-width:0px;border:none;}QListView::item{background:#1f1f1f;}QListView::item:hover{background:#e67007;}");
        QCOMPARE(box.styleSheet(), expected);
        QVERIFY(!box.isEditable());

        // The expected text is changed in one place only, so the comparison also proves that the
        // other borders keep their width.
        box.setBorderPressedWidth(3);
        QString changed = expected;
        changed.replace(QStringLiteral("QComboBox:checked:pressed{border:1px"), QStringLiteral("QComboBox:checked:pressed{border:3px"));
        QCOMPARE(box.styleSheet(), changed);

        // The second path is the arrow of the open box.
        ComboBoxEx custom(nullptr, QStringLiteral(":/n.png"), QStringLiteral(":/o.png"), QStringLiteral(":/d.png"));
        QVERIFY(custom.styleSheet().contains(QLatin1String("QComboBox::down-arrow:on{image:url(:/o.png);}")));
    }

    void textTooltip()
    {
        ComboBoxEx box;
        box.resize(120, 24);
        const QFontMetrics fm(box.font());
        QString longText;
        // The text grows until it is wider than 100 pixels in the box's own font, so it can't fit
        // beside the arrow in a box 120 wide, whichever font is in use.
        while (fm.horizontalAdvance(longText) <= 100)
            longText += QStringLiteral("Screen ");
        box.addItem(QStringLiteral("ok"));
        box.addItem(longText);
        box.setCurrentIndex(1);
        QCOMPARE(box.toolTip(), longText);
        // The short text fits, so the tooltip of the previous entry has to be cleared and not left
        // behind.
        box.setCurrentIndex(0);
        QCOMPARE(box.toolTip(), QString());
    }

    void imageRows()
    {
        ComboBoxEx box;
        box.resize(200, 40);
        box.addImageItem(m_image, QStringLiteral("Red"));
        // The list exists from the first image row onwards, so it is fetched after that row is
        // added.
        QListWidget *list = box.getPListWidget();
        QVERIFY(list);
        // The picture is 30 pixels high and the row 50. The same number must reach the style
        // sheet, or the list would lay out its rows at another height than the box reports.
        QCOMPARE(box.getItemHeight(), 50);
        QVERIFY(box.styleSheet().contains(QLatin1String("::item{height:50px;")));
        box.addImageItem(m_image, QStringLiteral("Green"));
        box.addImageItem(m_image, QStringLiteral("Blue"));
        QCOMPARE(box.getWidgetItemList().size(), 3);
        QVERIFY(box.isShowImage());
        QCOMPARE(box.getItemText(2), QStringLiteral("Blue"));

        QSignalSpy clicked(&box, &ComboBoxEx::signal_clickedItem);
        box.showPopup();
        // The row shown in the list is a widget attached to the list item, so the click goes to
        // that widget and not to the list.
        auto *row = qobject_cast<ComboboxItem *>(list->itemWidget(box.getWidgetItemList().at(1)));
        QVERIFY(row);
        QCOMPARE(row->index(), 1);
        // One click must do four things: emit the signal once, take over the text, move the
        // current index and close the list.
        QTest::mouseClick(row, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 1);
        QCOMPARE(box.getText(), QStringLiteral("Green"));
        QCOMPARE(box.currentIndex(), 1);
        QVERIFY(!list->isVisible());

        // Choosing a row from code emits the signal just as a click does, which brings the count
        // to 2.
        box.setCurrentIndex(2);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(box.getText(), QStringLiteral("Blue"));

        // Indexes that name no row are ignored.
        box.setCurrentIndex(7);
        box.setCurrentIndex(-1);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(box.currentIndex(), 2);
        QCOMPARE(box.getItemText(3), QString());
        QCOMPARE(box.getItemText(-1), QString());

        // Later rows move up: what was row 1 answers to index 0 from now on.
        box.removeItem(0);
        QCOMPARE(box.getWidgetItemList().size(), 2);
        QCOMPARE(box.getItemText(0), QStringLiteral("Green"));

        box.clear();
        QVERIFY(box.getWidgetItemList().isEmpty());
        QCOMPARE(box.count(), 0);
        box.addImageItem(m_image, QStringLiteral("Again"));
        // Clearing removes the rows but keeps the list widget, so pointers to it stay valid. Row
        // indexes start again at 0.
        QCOMPARE(box.getPListWidget(), list);
        auto *again = qobject_cast<ComboboxItem *>(list->itemWidget(box.getWidgetItemList().at(0)));
        QCOMPARE(again->index(), 0);
        QVERIFY(!box.grab().isNull());
    }

    // An owner that replaces the box's style sheet (the main window gives its
    // boxes the global one) must not leave the open list cut.
    void openListShowsRowsWhole()
    {
        QPixmap pix(20, 20);
        pix.fill(Qt::red);
        const QString path = m_dir.filePath(QStringLiteral("small.png"));
        QVERIFY(pix.save(path));
        ComboBoxEx box;
        box.setFixedSize(64, 42);
        // The list is to be wider than the box, 150 against 64, so its width can't simply follow
        // the box.
        box.setListViewWidth(150);
        box.addImageItem(path, QStringLiteral("Front view of the screen"));
        box.addImageItem(path, QStringLiteral("Back"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QListWidget *list = box.getPListWidget();
        // Opened once under its own sheet, whose widths the new sheet drops.
        box.showPopup();
        // The popup may appear a little later than the call, so the check is repeated until it
        // holds or times out.
        QTRY_VERIFY(list->isVisible());
        box.hidePopup();
        box.setStyleSheet(QStringLiteral("QComboBox{border:1px solid black;}"));
        box.showPopup();
        QTRY_VERIFY(list->isVisible());
        // The requested width must survive the new sheet, which says nothing about list widths.
        QVERIFY(list->width() >= 150);
        for (QListWidgetItem *item : box.getWidgetItemList()) {
            QWidget *row = list->itemWidget(item);
            // The sheet also set the row height, so the height of each row is compared with what
            // its widget asks for, and the width of the viewport likewise.
            QVERIFY(list->visualItemRect(item).height() >= row->sizeHint().height());
            QVERIFY2(list->viewport()->width() >= row->sizeHint().width(),
                     qPrintable(QStringLiteral("%1 < %2").arg(list->viewport()->width()).arg(row->sizeHint().width())));
        }
        box.hidePopup();
    }

    // Row texts change with the language; the closed box then shows its
    // current row again, picture included, and tells nobody it was chosen.
    void showCurrentRowKeepsThePicture()
    {
        ComboBoxEx box;
        box.addImageItem(m_image, QStringLiteral("正视图"));
        box.addImageItem(m_image, QStringLiteral("背视图"));
        box.setCurrentIndex(1);
        // The spy starts after the index was set, because that call emits the signal itself.
        QSignalSpy clicked(&box, &ComboBoxEx::signal_clickedItem);
        auto *row = qobject_cast<ComboboxItem *>(box.getPListWidget()->itemWidget(box.getWidgetItemList().at(1)));
        // Changing the row's text doesn't touch the closed box; showCurrentRow() is what copies
        // text and picture over.
        row->setText(QStringLiteral("Back view"));
        box.showCurrentRow();
        QCOMPARE(box.getText(), QStringLiteral("Back view"));
        QVERIFY(!box.currentImage().isNull());
        QCOMPARE(box.currentImage().size(), row->pixMap().size());
        QCOMPARE(clicked.count(), 0);
    }

    // Filling the image list styles the box and its list once, not once
    // per row: a re-applied sheet re-polishes every row already there. A
    // refill after the owner gave the box another sheet (the main window
    // does after every fill) styles it once more, again not per row.
    void fillStylesOnce_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("picture");
        // When set, the text colour is applied after each row. Setting the same colour again must
        // not lead to another application of the sheet.
        QTest::addColumn<bool>("recolourEachRow");
        QTest::newRow("twelve pictures") << 12 << true << false;
        QTest::newRow("text rows") << 6 << false << false;
        QTest::newRow("text colour set after each row") << 6 << false << true;
    }

    void fillStylesOnce()
    {
        QFETCH(int, rows);
        QFETCH(bool, picture);
        QFETCH(bool, recolourEachRow);
        const QString path = picture ? m_image : QString();
        ComboBoxEx box;
        const auto fill = [&] {
            for (int i = 0; i < rows; ++i) {
                box.addImageItem(path, QStringLiteral("Row %1").arg(i));
                if (recolourEachRow)
                    box.setFontColor(Qt::black);
            }
        };
        // One row goes in before counting starts, so that the list exists and the first styling,
        // which can't be avoided, is not counted.
        box.addImageItem(path, QStringLiteral("first"));
        QListWidget *list = box.getPListWidget();
        // A box in a window is polished before its owner fills it; only a
        // polished widget is polished again by a new sheet.
        box.ensurePolished();
        list->ensurePolished();
        StyleChangeCounter onBox(&box);
        StyleChangeCounter onList(list);
        // One application of the box's sheet tells its list twice.
        const auto styledAtMostOnce = [&] {
            return onBox.count <= 1 && onList.count <= 2;
        };
        // With twelve rows, styling per row would give counts of twelve or more instead of the 1
        // and 2 allowed here.
        fill();
        QVERIFY2(styledAtMostOnce(), qPrintable(QStringLiteral("%1, %2").arg(onBox.count).arg(onList.count)));
        // Taken after the first fill, as the text that the box must return to after the owner's
        // sheet has replaced it.
        const QString own = box.styleSheet();
        // Rows with the 30 pixel picture are 50 high, rows without a picture 20.
        QVERIFY(own.contains(QStringLiteral("::item{height:%1px;").arg(picture ? 50 : 20)));

        box.setStyleSheet(QStringLiteral("QComboBox{border:1px solid black;}"));
        box.clear();
        // Reset after the owner's sheet and the clearing, so that only the work of the refill is
        // counted.
        onBox.count = 0;
        onList.count = 0;
        fill();
        // The refill must also bring the sheet back: doing no styling at all would pass the count
        // but fail here.
        QCOMPARE(box.styleSheet(), own);
        QVERIFY2(styledAtMostOnce(), qPrintable(QStringLiteral("%1, %2").arg(onBox.count).arg(onList.count)));
        // The extra first row went with clear(), so exactly the refilled rows remain.
        QCOMPARE(box.getWidgetItemList().size(), rows);
        QCOMPARE(box.getItemText(rows - 1), QStringLiteral("Row %1").arg(rows - 1));
    }

    // Styled once, the open list looks as it does when its sheets are
    // applied afresh after the fill.
    void fillLooksAsFreshlyStyled()
    {
        // Distinct colours, so that the list's own sheet (its background is
        // the closed box's) shows against the box's list rule.
        const QColor closed(64, 16, 16);
        const QColor rows(16, 16, 64);
        const auto build = [&](ComboBoxEx &box, bool afresh) {
            // Both boxes need the same fixed size, or their pictures would differ for reasons
            // other than style.
            box.setFixedSize(160, 40);
            box.setBgCurrentItemColor(closed);
            box.setBgListViewItemColor(rows);
            for (const char *text : {"Red", "Green", "Blue", "正视图"})
                box.addImageItem(m_image, QString::fromUtf8(text));
            box.setCurrentIndex(1);
            if (afresh) {
                QListWidget *list = box.getPListWidget();
                // Both sheets are saved before they are cleared. The list's sheet goes back first
                // and the box's last, so that the box's rules are applied to a list that already
                // has its own.
                const QString sheet = box.styleSheet();
                const QString listSheet = list->styleSheet();
                box.setStyleSheet(QString());
                list->setStyleSheet(QString());
                list->setStyleSheet(listSheet);
                box.setStyleSheet(sheet);
            }
        };
        ComboBoxEx once;
        ComboBoxEx fresh;
        build(once, false);
        build(fresh, true);
        const auto popupPicture = [](ComboBoxEx &box) {
            // The list is grabbed while open, since its size and layout are settled when it is
            // shown. The box is hidden again so that the two popups are not open together.
            box.show();
            box.showPopup();
            QListWidget *list = box.getPListWidget();
            const QImage picture = list->grab().toImage();
            box.hidePopup();
            box.hide();
            return picture;
        };
        QCOMPARE(once.grab().toImage(), fresh.grab().toImage());
        const QImage a = popupPicture(once);
        const QImage b = popupPicture(fresh);
        QVERIFY(!a.isNull());
        QCOMPARE(a, b);
        // Equal pictures could both be wrong, so the list's background is checked as well: it is
        // the colour of the closed box, not that of the rows.
        QCOMPARE(once.getPListWidget()->palette().color(QPalette::Base), closed);
    }

    void rowWidget()
    {
        QPixmap pix(40, 30);
        pix.fill(Qt::blue);
        ComboboxItem row(nullptr, pix, QStringLiteral("Blue"), 4);
        // 230 is e6 in hexadecimal, which is why the label's sheet below says #e6e6e6.
        QCOMPARE(row.fontColor(), QColor(230, 230, 230));
        // The label takes the size of the picture, 40 x 30, without scaling it.
        QCOMPARE(row.imageLabel()->size(), QSize(40, 30));
        QCOMPARE(row.textLabel()->styleSheet(), QStringLiteral("color:#e6e6e6;font-family: \"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif;"));
        QSignalSpy spy(&row, &ComboboxItem::showContent);
        // A release counts as a click only after a press on the same row. Otherwise letting go of
        // the button over an opening list would choose a row at once.
        QTest::mouseRelease(&row, Qt::LeftButton);  // no press before it
        QCOMPARE(spy.count(), 0);
        QTest::mouseClick(&row, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("Blue"));
        // The index given to the constructor is passed on unchanged, and this is how the box
        // learns which row was clicked.
        QCOMPARE(spy.at(0).at(2).toInt(), 4);
    }
};

QTEST_MAIN(tst_ComboBoxEx)
#include "tst_comboboxex.moc"
