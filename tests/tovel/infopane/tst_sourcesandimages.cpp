/*
 * Checks the control tab's source table, the two-part source button and the image resources. The
 * table maps a source key to a caption followed by five image paths, and the tab's main and back
 * buttons carry those keys. Most tests build their own tab or button, so they need no device and
 * no fixed order. The last one walks the table again and opens the pictures it names, together
 * with a list of names written out here.
 */
#include "browseinfoconrtolwidget.h"
#include "infopanerig.h"

#include "cabinetbutton.h"
#include "sourcetypedisplay.h"
#include "videosourcetable.h"

#include <QImage>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace Tovel;

// The input source table of the control tab, the source button and every
// picture the info pane names.
class TestSourcesAndImages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { InfoPaneRig::useTestFont(); }
    void tableShape();
    void lookups_data();
    void lookups();
    void fillingTwiceKeepsSixtyFive();
    void captionsGiveTheirKeys();
    void eitherHalfEmitsOnce_data();
    void eitherHalfEmitsOnce();
    void buttonData();
    void oddHeightAndPaths();
    void displayOnlyButtonSendsNothing();
    void everyNamedPictureOpens();
};

void TestSourcesAndImages::tableShape()
{
    BrowseInfoConrtolWidget tab;
    const QMap<enumVideoSource, QStringList> map = tab.sourceMap();
    // A freshly built tab already has its table. QMap sorts by key, so the first and last keys
    // checked below are also the smallest and the largest.
    QCOMPARE(map.size(), 65);
    QCOMPARE(int(map.firstKey()), 0);
    QCOMPARE(map.first().first(), QStringLiteral("VGA"));
    QCOMPARE(int(map.lastKey()), 196);
    QCOMPARE(map.last().first(), QStringLiteral("HDBaseT4"));
    // An entry is the caption at 0 and then the picture paths: plain at 1, no signal at 2, signal
    // at 3, red at 4 and hover at 5.
    for (const QStringList &entry : map)
        QCOMPARE(entry.size(), 6);
}

// An empty name marks a key that must be absent from the table; position and image are then not
// looked at. The file names are written out because they follow no single pattern: one has
// USB-BBBsignal.png where another has HDMI_signal.png.
void TestSourcesAndImages::lookups_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("image");
    const QString dir = QStringLiteral(":/resource/image/source/");
    // Key 5 lies in a gap between entries, and 197 is just past the last key, 196.
    QTest::newRow("between kinds") << 5 << QString() << 0 << QString();
    QTest::newRow("after the last") << 197 << QString() << 0 << QString();
    QTest::newRow("no source") << 255 << QString() << 0 << QString();
    QTest::newRow("USB1 no signal") << 177 << "USB1" << 2 << dir + "USB-BBBNoSignal.png";
    QTest::newRow("USB1 signal") << 177 << "USB1" << 3 << dir + "USB-BBBsignal.png";
    QTest::newRow("USB1 red") << 177 << "USB1" << 4 << dir + "USB-BBB_red.png";
    // Several sources share one set of pictures, so the caption cannot be used to build the path.
    QTest::newRow("DualDVI3 uses DVI") << 83 << "DualDVI3" << 1 << dir + "DVI.png";
    QTest::newRow("CVBS uses SDI") << 112 << "CVBS" << 5 << dir + "SDI_hover.png";
    QTest::newRow("HDMI2.01 uses HDMI") << 33 << "HDMI2.01" << 2 << dir + "HDMI_noSignal.png";
    QTest::newRow("HDMI1 uses HDMI") << 161 << "HDMI1" << 3 << dir + "HDMI_signal.png";
    QTest::newRow("DP1.21 uses DP") << 49 << "DP1.21" << 1 << dir + "DP.png";
    QTest::newRow("HDBaseT2") << 194 << "HDBaseT2" << 4 << dir + "HDBaseT_red.png";
}

void TestSourcesAndImages::lookups()
{
    QFETCH(int, key);
    QFETCH(QString, name);
    QFETCH(int, position);
    QFETCH(QString, image);
    BrowseInfoConrtolWidget tab;
    // value() gives an empty list for an absent key and adds nothing to the map.
    const QStringList entry = tab.sourceMap().value(enumVideoSource(key));
    if (name.isEmpty()) {
        QVERIFY(entry.isEmpty());
        // Returns before at(), which must not be called on an empty list.
        return;
    }
    QCOMPARE(entry.at(0), name);
    QCOMPARE(entry.at(position), image);
}

void TestSourcesAndImages::fillingTwiceKeepsSixtyFive()
{
    BrowseInfoConrtolWidget tab;
    // Filling again has to overwrite the same keys. Entries that piled up would give more than 65.
    tab.createSourceMap();
    tab.createSourceMap();
    QCOMPARE(tab.sourceMap().size(), 65);
}

void TestSourcesAndImages::captionsGiveTheirKeys()
{
    BrowseInfoConrtolWidget tab;
    QCOMPARE(int(tab.getInputSource(QStringLiteral("DVI"))), 16);
    QCOMPARE(int(tab.getInputSource(QStringLiteral("DualDVI4"))), 84);
    QCOMPARE(int(tab.getInputSource(QStringLiteral("HDBaseT"))), 192);
    // An unknown caption is not reported as an error: the lookup falls back to 160.
    QCOMPARE(int(tab.getInputSource(QStringLiteral("nothing"))), 160);
    // One button per entry for each picture, carrying its key.
    QCOMPARE(tab.mainSourceButtons().size(), 65);
    QCOMPARE(tab.backSourceButtons().size(), 65);
    // The position in the button list is not the key: the sixth button, at index 5, carries key
    // 16.
    QCOMPARE(tab.mainSourceButtons().at(5)->text(), QStringLiteral("DVI"));
    QCOMPARE(tab.mainSourceButtons().at(5)->data().toInt(), 16);
}

void TestSourcesAndImages::eitherHalfEmitsOnce_data()
{
    QTest::addColumn<bool>("image");
    QTest::newRow("image half") << true;
    QTest::newRow("caption half") << false;
}

// The button is made of an image half and a caption half. A click on either must give one signal,
// not one from each half.
void TestSourcesAndImages::eitherHalfEmitsOnce()
{
    QFETCH(bool, image);
    SourceTypeDisplay button(QStringLiteral(":/resource/image/source/DVI.png"),
                             QStringLiteral(":/resource/image/source/DVI_hover.png"), QStringLiteral("DVI"),
                             QSize(60, 40));
    // Needed for the click to be reported; a button left as built sends nothing, as
    // displayOnlyButtonSendsNothing() shows.
    button.setClickable(true);
    button.show();
    QSignalSpy clicked(&button, &SourceTypeDisplay::signal_sourceTypeClicked);
    // The two halves are reached through different accessors, so the cast gives both branches the
    // common type QWidget *.
    QWidget *half = image ? static_cast<QWidget *>(button.imageButton()) : button.textButton();
    QTest::mouseClick(half, Qt::LeftButton, Qt::NoModifier, half->rect().center());
    QCOMPARE(clicked.count(), 1);
}

void TestSourcesAndImages::buttonData()
{
    SourceTypeDisplay button(QString(), QString(), QStringLiteral("A very long caption"), QSize(60, 40));
    // Until setData() is called the value is an invalid QVariant, so a missing key can be told
    // from key 0.
    QVERIFY(!button.data().isValid());
    button.setData(QVariant(177));
    QCOMPARE(button.data().toInt(), 177);
    // text() and the tool tip must keep the whole caption, even where 60 pixels cannot show it.
    button.setText(QStringLiteral("A much longer caption than fits"));
    QCOMPARE(button.text(), QStringLiteral("A much longer caption than fits"));
    QCOMPARE(button.textButton()->toolTip(), QStringLiteral("A much longer caption than fits"));
}

void TestSourcesAndImages::oddHeightAndPaths()
{
    // The height is halved in whole numbers: 41 / 2 gives 20 for each half, and one pixel is left
    // over.
    SourceTypeDisplay button(QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("DVI"), QSize(60, 41));
    QCOMPARE(button.textButton()->height(), 20);
    QCOMPARE(button.imageButton()->iconSize(), QSize(60, 20));
    button.setPath(QStringLiteral(":/x.png"), QStringLiteral(":/y.png"));
    QCOMPARE(button.path(), QStringLiteral(":/x.png"));
    QCOMPARE(button.hoverPath(), QStringLiteral(":/y.png"));
    // The paths take effect through the style sheet: one rule for the normal picture and one for
    // hover, both rewritten by setPath().
    QVERIFY(button.imageButton()->styleSheet().contains(QStringLiteral("border-image:url(:/x.png)")));
    QVERIFY(button.imageButton()->styleSheet().contains(QStringLiteral("hover{border-image:url(:/y.png)")));
    // Empty paths keep the rule and leave its url() empty, so the former picture does not stay
    // behind.
    button.setPath(QString(), QString());
    QVERIFY(button.imageButton()->styleSheet().contains(QStringLiteral("border-image:url()")));
}

void TestSourcesAndImages::displayOnlyButtonSendsNothing()
{
    // setClickable() is not called here, so this is the button's default state.
    SourceTypeDisplay button(QString(), QString(), QStringLiteral("DVI"), QSize(60, 40));
    button.show();
    QSignalSpy clicked(&button, &SourceTypeDisplay::signal_sourceTypeClicked);
    QTest::mouseClick(button.imageButton(), Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!button.textButton()->isEnabled());
}

// Collects the paths first and then loads them one by one. QImage is null both for a missing file
// and for one it cannot decode, so either fails, and the message gives the path. The names have to
// match the resources letter for letter, including unusual spellings and the space in one of them.
void TestSourcesAndImages::everyNamedPictureOpens()
{
    QStringList paths;
    const QString info = QStringLiteral(":/resource/image/info/");
    for (const char *name :
         {"icon_portDisEnable.png", "icon_backSucess.png", "icon_port.png", "icon_hotbackPortDisEnable.png",
          "icon_hotBackPort.png", "icon_OPTDisEnable.png", "icon_OPT.png", "icon_temNormal.png",
          "icon_ elecNormal.png", "icon_brightness.png", "template_normal.png", "template_hover.png",
          "btn_save.png", "btn_trssh.png"})
        paths << info + QLatin1String(name);
    for (const char *name : {"black", "block", "normal", "test"})
        paths << QStringLiteral(":/resource/image/screencontrol/%1.png").arg(QLatin1String(name));
    for (const char *name :
         {"play", "pause", "signalCycle", "listCycle", "stop", "fastForward", "rewind", "previous", "next"})
        paths << QStringLiteral(":/resource/image/play/%1.png").arg(QLatin1String(name));
    for (const char *name :
         {"tab_closed_normal", "tab_closed_hover", "tab_closed_pressed", "tab_right_normal", "tab_left_normal"})
        paths << QStringLiteral(":/resource/image/tabwidget/%1.png").arg(QLatin1String(name));
    for (const char *state : {"normal", "hover", "pressed"})
        paths << QStringLiteral(":/resource/image/menu/btn_close_%1.png").arg(QLatin1String(state));
    BrowseInfoConrtolWidget tab;
    // mid(1) drops the caption and leaves five paths for each entry, 325 for the 65 sources.
    for (const QStringList &entry : tab.sourceMap())
        paths << entry.mid(1);
    for (const QString &path : qAsConst(paths))
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    // The style sheet is not a picture, so only its presence is checked.
    QVERIFY(QFile::exists(QStringLiteral(":/resource/style/global_style.css")));
}

QTEST_MAIN(TestSourcesAndImages)
#include "tst_sourcesandimages.moc"
