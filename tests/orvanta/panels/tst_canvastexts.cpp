// The screen's properties in the right panel's width, in both languages and
// in the packaged test font: every caption shows its whole text inside.
#include "panels/canvaspropertyframe.h"

#include "testfont.h"
#include "textfit.h"

#include <QFile>
#include <QScrollBar>
#include <QTranslator>
#include <QtTest>

namespace {

// The main window's right panel is this wide; the properties page indents
// its panels and its scroll bar covers the right edge.
constexpr int RightPanelWidth = 332;
constexpr int PropertiesPageIndent = 5;

int scrollBarWidth()
{
    QFile file(QStringLiteral(":/qss/global_style.css"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QScrollBar bar(Qt::Vertical);
    bar.setObjectName(QStringLiteral("ScrollBarWithPadding"));
    bar.setStyleSheet(QString::fromUtf8(file.readAll()));
    return bar.sizeHint().width();
}

} // namespace

class tst_CanvasTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void captionShowsWhole_data();
    void captionShowsWhole();

private:
    int m_width = 0;
};

void tst_CanvasTexts::initTestCase()
{
    TESTFONT_INSTALL();
    Q_INIT_RESOURCE(startup);
    const int bar = scrollBarWidth();
    QVERIFY(bar > 0);
    m_width = RightPanelWidth - PropertiesPageIndent - bar;
}

void tst_CanvasTexts::captionShowsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("source");
    for (const char *language : {"zh", "en"}) {
        for (const char *source : {"网格颜色", "网格宽", "网格高", "显示屏名称", "禁止编辑"})
            QTest::addRow("%s %s", language, source) << QString::fromLatin1(language) << QString::fromUtf8(source);
    }
}

void tst_CanvasTexts::captionShowsWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, source);
    QTranslator translator;
    if (language == QLatin1String("en")) {
        QVERIFY(translator.load(QStringLiteral(ORVANTA_BIN_DIR "/Lang/Orvanta_en.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    CanvasPropertyFrame page;
    page.setFixedWidth(m_width);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    const QString text = QCoreApplication::translate("CanvasPropertyFrame", qPrintable(source));
    if (language == QLatin1String("en"))
        QVERIFY2(text != source, "no English text");
    const QList<QWidget *> widgets = TextFit::showing(&page, text);
    QVERIFY2(!widgets.isEmpty(), qPrintable(text));
    for (QWidget *widget : widgets)
        QVERIFY2(TextFit::problem(&page, widget).isEmpty(), qPrintable(TextFit::problem(&page, widget)));
}

QTEST_MAIN(tst_CanvasTexts)
#include "tst_canvastexts.moc"
