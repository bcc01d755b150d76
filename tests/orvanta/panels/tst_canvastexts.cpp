// The screen's properties in the right panel's width, in both languages and
// in the packaged test font: every caption shows its whole text inside.
#include "orvantatestpaths.h"
#include "panels/canvaspropertyframe.h"

#include "testfont.h"
#include "textfit.h"

#include <QFile>
#include <QScrollBar>
#include <QTranslator>
#include <QtTest>

#include "../rightpanel.h"

namespace {

// The properties page indents its panels.
constexpr int PropertiesPageIndent = 5;

} // namespace

class tst_CanvasTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void captionShowsWhole_data();
    void captionShowsWhole();

private:
    // Filled once in initTestCase() and read by each data row.
    int m_width = 0;
};

void tst_CanvasTexts::initTestCase()
{
    // The font comes first, since text widths measured in another font would say nothing about the
    // packaged one.
    TESTFONT_INSTALL();
    Q_INIT_RESOURCE(startup);
    const int bar = RightPanel::scrollBarWidth();
    QVERIFY(bar > 0);
    // The width left for the page when the panel's scroll bar is showing, which is the narrowest
    // case.
    m_width = RightPanel::Width - PropertiesPageIndent - bar;
}

void tst_CanvasTexts::captionShowsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("source");
    // Two languages by five captions give ten rows. The Chinese text is also the translation key.
    for (const char *language : {"zh", "en"}) {
        for (const char *source : {"网格颜色", "网格宽", "网格高", "显示屏名称", "禁止编辑"})
            QTest::addRow("%s %s", language, source) << QString::fromLatin1(language) << QString::fromUtf8(source);
    }
}

void tst_CanvasTexts::captionShowsWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, source);
    // Local to the row: its destructor removes it from the application, so an English row does not
    // colour a later Chinese one. It is installed before the page is built, so the page's
    // constructor already finds the English texts.
    QTranslator translator;
    if (language == QLatin1String("en")) {
        QVERIFY(translator.load(QString(ORVANTA_BIN_DIR + QStringLiteral("/Lang/Orvanta_en.qm"))));
        QCoreApplication::installTranslator(&translator);
    }
    CanvasPropertyFrame page;
    page.setFixedWidth(m_width);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    const QString text = QCoreApplication::translate("CanvasPropertyFrame", qPrintable(source));
    // translate() returns its key when no entry is found, so equal texts mean a missing
    // translation.
    if (language == QLatin1String("en"))
        QVERIFY2(text != source, "no English text");
    const QList<QWidget *> widgets = TextFit::showing(&page, text);
    // Without this check a caption that is not shown at all would pass, as the loop below would
    // run zero times.
    QVERIFY2(!widgets.isEmpty(), qPrintable(text));
    for (QWidget *widget : widgets)
        QVERIFY2(TextFit::problem(&page, widget).isEmpty(), qPrintable(TextFit::problem(&page, widget)));
}

QTEST_MAIN(tst_CanvasTexts)
#include "tst_canvastexts.moc"
