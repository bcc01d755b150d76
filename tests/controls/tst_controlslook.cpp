/*
 * Builds sample widgets with fixed texts and sizes, shows them and writes a grab of each top-level
 * widget as a PNG. The look is judged by a person; after set-up the checks cover only that windows
 * are exposed, that grabs and writes succeed, and that a message label is as wide as its text. The
 * set-up slot has to succeed first, because it creates the output folder, fills the shared
 * directory and applies the style sheet. The other slots do not depend on each other: they
 * assemble their widgets, mostly on a dark panel, and pass the top widget to one save helper.
 */
#include "orvantatestpaths.h"
#include "cabinetbutton.h"
#include "comboboxex.h"
#include "custommessagebox.h"
#include "drawer.h"
#include "draweritemcontent.h"
#include "elidingcontrols.h"
#include "hovertables.h"
#include "inputcontrols.h"
#include "kvtabwidget.h"
#include "offlineportitem.h"
#include "tablewidgetex.h"
#include "toolbuttons.h"
#include "widgetwithscrollex.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

// Renders every control offscreen into the build folder for a look by eye.
class tst_ControlsLook : public QObject
{
    Q_OBJECT

private:
    // Set by initTestCase(). A default QDir means the current directory, so save() must not run
    // before that.
    QDir m_out;

    // A failed QVERIFY returns from save() only. Qt Test records the failure, but the calling slot
    // goes on with its next statement.
    void save(QWidget *w, const QString &name)
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Handles events still queued after the window was exposed, such as layout requests, so
        // that the grab sees the settled geometry.
        QCoreApplication::processEvents();
        const QPixmap shot = w->grab();
        QVERIFY(!shot.isNull());
        // The .png suffix also selects the format. A picture left from an earlier run under the
        // same name is overwritten.
        QVERIFY(shot.save(m_out.filePath(name + QStringLiteral(".png"))));
    }

    // The caller owns the returned panel. setLayout() makes the widgets in the layout children of
    // the panel, so deleting the panel deletes them too. The layout must not belong to another
    // widget yet.
    static QWidget *darkPanel(QLayout *layout)
    {
        auto *panel = new QWidget;
        // The id selector keeps the dark background from spreading to the child controls. It
        // matches through the object name set on the next line, so the two have to change
        // together.
        panel->setStyleSheet(QStringLiteral("QWidget#panel{background:rgb(48,50,56);}"));
        panel->setObjectName(QStringLiteral("panel"));
        panel->setAttribute(Qt::WA_StyledBackground);
        panel->setLayout(layout);
        return panel;
    }

private slots:
    void initTestCase()
    {
        // mkpath() also succeeds when the folder already exists. If a check in this slot fails, Qt
        // Test does not run the test slots.
        QVERIFY(QDir().mkpath(CONTROLS_LOOK_DIR));
        m_out = QDir(CONTROLS_LOOK_DIR);
        QFile sheet(QStringLiteral(":/Resource/Style/controls.qss"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        // Set on the application, so it reaches the widgets that later slots create without any
        // call of their own.
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    }

    void messageBoxes()
    {
        // The field three picks the picture, the flags and the middle text together. True gives
        // the flags true, false, false, false, with which all three buttons show; false gives
        // false, false, true, true, which leave only the OK button.
        const struct { const char *name; QString text; bool three; } cases[] = {
            {"messagebox-short", QStringLiteral("The project was saved."), false},
            {"messagebox-question", QStringLiteral("是否保存当前项目?"), true},
            {"messagebox-long", QStringLiteral("The receiving card parameters could not be written to the cabinets of port 3."), false},
        };
        for (const auto &c : cases) {
            auto *box = new CustomMessageBox(nullptr);
            // The scoped pointer below deletes the box. With the attribute left on, a close would
            // delete it as well.
            box->setAttribute(Qt::WA_DeleteOnClose, false);
            QScopedPointer<CustomMessageBox> owner(box);
            box->setBoxInformation(QStringLiteral("提示"), c.text,
                                   QPixmap(c.three ? QStringLiteral(":/Resource/Images/globalResource/messageBox/question.png")
                                                   : QStringLiteral(":/Resource/Images/globalResource/messageBox/information.png")),
                                   c.three, false, !c.three, !c.three, QStringLiteral("保存"),
                                   c.three ? QStringLiteral("不保存") : QStringLiteral("OK"), QStringLiteral("取消"));
            save(box, QLatin1String(c.name));
            // The message text is never cut.
            QVERIFY(box->form()->labelTips->width() >= box->form()->labelTips->sizeHint().width());
        }
    }

    void elidingAndInputs()
    {
        auto *layout = new QVBoxLayout;
        auto *label = new LabelEx;
        // 120 px is less than this text needs, so the picture shows what the label does with a
        // text that does not fit.
        label->setFixedWidth(120);
        label->setText(QStringLiteral("A device name far too long for its label"));
        auto *check = new CheckBoxEx;
        check->setFixedWidth(160);
        check->setText(QStringLiteral("Select all receiving cards"));
        auto *radio = new RadioButtonEx;
        radio->setFixedWidth(160);
        radio->setText(QStringLiteral("Factory area"));
        auto *spin = new SpinBoxEx;
        spin->setRange(0, 359);
        spin->setValue(90);
        auto *hidden = new SpinBoxEx;
        hidden->setShowValue(false);
        hidden->setValue(1);
        auto *slider = new SliderEx;
        slider->setValue(40);
        auto *edit = new LineEditEx;
        edit->setText(QStringLiteral("screen-1"));
        // The list type is spelled out because the elements are pointers to different classes,
        // from which no common type is deduced.
        for (QWidget *w : std::initializer_list<QWidget *>{label, check, radio, spin, hidden, slider, edit})
            layout->addWidget(w);
        QScopedPointer<QWidget> panel(darkPanel(layout));
        panel->resize(260, 260);
        save(panel.data(), QStringLiteral("eliding-and-inputs"));
    }

    void toolButtons()
    {
        auto *layout = new QHBoxLayout;
        for (const QString &text : {QStringLiteral("Send"), QStringLiteral("Brightness"),
                                    QStringLiteral("Multi-batch adjustment")}) {
            auto *b = new KVToolButton(nullptr, KVToolButton::TopImageBottomText);
            b->setUpLabelImg(QStringLiteral(":/Resource/Images/globalResource/messageBox/information.png"),
                             QStringLiteral(":/Resource/Images/globalResource/messageBox/error.png"));
            // Only a starting size: the layout sets the final geometry. The fixed size of the
            // combined button below does bind the layout.
            b->resize(60, 70);
            b->setStrDownText(text);
            layout->addWidget(b);
        }
        auto *combine = new ToolButtonCombine(nullptr, ToolButtonCombine::LeftImageRightText);
        combine->setNormalImageStr(QStringLiteral(":/Resource/Images/globalResource/messageBox/question.png"));
        combine->setNormalTextColor(QColor(230, 230, 230));
        combine->setFixedSize(160, 40);
        combine->setText(QStringLiteral("New project"));
        combine->setIsPressed(false);
        layout->addWidget(combine);
        QScopedPointer<QWidget> panel(darkPanel(layout));
        save(panel.data(), QStringLiteral("tool-buttons"));
    }

    void cabinetButtons()
    {
        auto *layout = new QHBoxLayout;
        auto *row = new CabinetButton(nullptr, CabinetButton::RowCabinet);
        row->setFixedSize(69, 69);
        row->setCabinetNormalBgColor(QColor(48, 50, 56));
        // Width and height differ on purpose of the proportions: 100 x 50 is twice as wide as
        // high, while 128 x 256 on the next button is twice as high as wide.
        row->setCabinetSize(100, 50);
        row->setIsDrawCabinetCount(true);
        row->setCabinetCount(4);
        auto *type = new CabinetButton(nullptr, CabinetButton::CabinetTypeButton);
        type->setFixedSize(80, 80);
        type->setCabinetSize(128, 256);
        auto *add = new CabinetButton(nullptr, CabinetButton::AddCabinet);
        add->setFixedSize(80, 80);
        for (QWidget *w : std::initializer_list<QWidget *>{row, type, add})
            layout->addWidget(w);
        QScopedPointer<QWidget> panel(darkPanel(layout));
        save(panel.data(), QStringLiteral("cabinet-buttons"));
    }

    void drawer()
    {
        QScopedPointer<Drawer> drawer(new Drawer);
        drawer->setStyleSheet(QStringLiteral("Drawer{background:rgb(48,50,56);}"));
        drawer->setAttribute(Qt::WA_StyledBackground);
        drawer->resize(300, 420);

        auto *online = new DrawerItem;
        online->setDeviceName(QStringLiteral("Sender-01"));
        online->setDevicePortName(QStringLiteral("USB.Port.3.Hub.1"), true);
        online->setBOnline(true);
        auto *content = new DrawerItemContent;
        StructCabinet c;
        c.width = 128;
        c.height = 128;
        c.count = 6;
        StructCabinet d = c;
        d.width = 256;
        d.count = 2;
        // Row 1 mixes two widths, 128, 256 and 128, with the counts 6, 2 and 6. Row 2 holds the
        // wide kind alone. The copy d keeps the height of 128.
        content->addRowLineItem(1, NetPortItem, {c, d, c});
        content->addRowLineItem(2, NetPortItem, {d});
        // Needs the rows added above, since at(0) on an empty list is out of range.
        content->lsRowLineItems().at(0)->setItemPressed();
        online->addItem(content);
        // The height is read once, as a plain number, so this has to follow the last added row.
        // The offline item keeps the same order with its grid.
        online->setScrollAreaHeight(content->height());
        drawer->addDrawerItem(online);

        auto *offline = new DrawerItem;
        offline->setDeviceName(QStringLiteral("Controller X7"));
        offline->setDevicePortName(QStringLiteral("COM7"), true);
        offline->setBOnline(false);
        auto *grid = new OfflinePortItemContentFrame;
        grid->addPortItem(6, CoaxialItem);
        offline->addItem(grid);
        offline->setScrollAreaHeight(grid->height());
        drawer->addDrawerItem(offline);

        // Index 0 is the online item, which was added first.
        drawer->setSelectItemByIndex(0);
        offline->setWorkSpaceisShow(true);
        save(drawer.data(), QStringLiteral("drawer"));
    }

    void tabsComboAndTables()
    {
        QScopedPointer<KVTabWidget> tabs(new KVTabWidget);
        tabs->setTabBarType(TabBarRd::FillTabs);
        tabs->setStackedWidgetColor(QColor(48, 50, 56));
        tabs->addTab(new QWidget, QStringLiteral("Screen 1"));
        tabs->addTab(new QWidget, QStringLiteral("Screen 2"));
        tabs->addTab(new QWidget, QStringLiteral("A very long screen name"));
        // 301 does not divide by three tabs: 3 x 100 leaves 1 px, so a gap or overlap from
        // rounding would show in the picture.
        tabs->resize(301, 120);
        save(tabs.data(), QStringLiteral("kvtabwidget"));

        QScopedPointer<TableWidgetEx> numbered(new TableWidgetEx(nullptr, TableWidgetEx::TabsWithAddButton,
                                                                 QStringLiteral("屏幕")));
        numbered->setBMovedCornerButton(true);
        numbered->addTable(false);
        numbered->addTable(false);
        numbered->resize(400, 120);
        save(numbered.data(), QStringLiteral("numbered-tabs"));

        auto *layout = new QVBoxLayout;
        auto *combo = new ComboBoxEx;
        combo->addItems({QStringLiteral("Gray scale"), QStringLiteral("Red"), QStringLiteral("Green")});
        combo->setFixedWidth(160);
        auto *table = new NewTableWidget;
        // Both counts come before the items, because a table widget has no cell to take an item
        // until its rows and columns exist.
        table->setRowCount(3);
        table->setColumnCount(2);
        // Numbers the cells row by row: row 2, column 1 gives 2 * 2 + 1, so the last text is
        // "Device 5".
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 2; ++col)
                table->setItem(r, col, new QTableWidgetItem(QStringLiteral("Device %1").arg(r * 2 + col)));
        table->setRowColor(0, QColor(41, 42, 48));
        table->setRowColor(1, QColor(77, 80, 87));
        table->setRowColor(2, QColor(41, 42, 48));
        table->setAddCheckBoxVisible(true);
        auto *strip = new WidgetWithScrollEx;
        auto *stripContent = new QWidget;
        // A bare QWidget without a layout has no size hint, so the fixed size gives the strip's
        // content its extent.
        stripContent->setFixedSize(300, 69);
        strip->addWidget(stripContent);
        layout->addWidget(combo);
        layout->addWidget(table);
        layout->addWidget(strip);
        QScopedPointer<QWidget> panel(darkPanel(layout));
        panel->resize(320, 300);
        save(panel.data(), QStringLiteral("combo-table-strip"));
    }
};

QTEST_MAIN(tst_ControlsLook)
#include "tst_controlslook.moc"
