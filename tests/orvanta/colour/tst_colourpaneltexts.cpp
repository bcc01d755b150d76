// The colour panels in the right panel's width, in every language and in the
// packaged test font: every caption shows its whole text inside the panel,
// and no button lies over another.
#include "orvantatestpaths.h"
#include "colour/adjustrecvingparam.h"
#include "colour/coloradjustframe.h"
#include "colour/customadjustbrightness.h"
#include "colour/customadjustgain.h"

#include "testfont.h"
#include "textfit.h"

#include <QAbstractButton>
#include <QFile>
#include <QScrollBar>
#include <QSlider>
#include <QTranslator>
#include <QtTest>

#include "../rightpanel.h"

#include <functional>
#include <memory>

namespace {

// The colour page indents its panels.
constexpr int ColourPageIndent = 16;

using PanelFactory = std::function<QWidget *()>;

// Returns a maker instead of a widget, so the caller decides when the panel is built. The name
// must equal the class name exactly, because the test also uses it as the translation context; any
// name not listed here gives AdjustRecvingParam.
PanelFactory panelNamed(const QString &name)
{
    if (name == QLatin1String("ColorAdjustFrame"))
        return [] { return new ColorAdjustFrame; };
    if (name == QLatin1String("CustomAdjustBrightness"))
        return [] { return new CustomAdjustBrightness; };
    if (name == QLatin1String("CustomAdjustGain"))
        return [] { return new CustomAdjustGain; };
    return [] { return new AdjustRecvingParam; };
}

} // namespace

class tst_ColourPanelTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void captionShowsWhole_data();
    void captionShowsWhole();

private:
    int m_width = 0;
};

void tst_ColourPanelTexts::initTestCase()
{
    TESTFONT_INSTALL();
    Q_INIT_RESOURCE(startup);
    const int bar = RightPanel::scrollBarWidth();
    QVERIFY(bar > 0);
    // The scroll bar's width is taken off as well, so captions must fit even while the bar is
    // showing.
    m_width = RightPanel::Width - ColourPageIndent - bar;
}

void tst_ColourPanelTexts::captionShowsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("source");
    // 17 captions in 6 languages make 102 rows, named like "de CustomAdjustGain 重置".
    const QList<QPair<const char *, QStringList>> captions = {
        // "100%": the percentage at the slider's end.
        {"ColorAdjustFrame", {"全屏调节", "亮度", "Gamma", "色温", "100%", "设置至默认值", "恢复至默认值"}},
        {"CustomAdjustBrightness", {"R亮度", "G亮度", "B亮度", "同步", "100%"}},
        {"CustomAdjustGain", {"R增益", "G增益", "B增益", "同步", "重置"}},
    };
    for (const char *language : {"zh", "en", "fr", "de", "es", "ru"}) {
        for (const auto &panel : captions) {
            for (const QString &source : panel.second)
                QTest::addRow("%s %s %s", language, panel.first, qPrintable(source))
                    << QString::fromLatin1(language) << QString::fromLatin1(panel.first) << source;
        }
    }
}

void tst_ColourPanelTexts::captionShowsWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, panel);
    QFETCH(QString, source);
    // Declared before the page, so it is destroyed after it; its destructor also takes it out of
    // the application, and the next row starts untranslated.
    QTranslator translator;
    if (language != QLatin1String("zh")) {
        QVERIFY(translator.load(QString(ORVANTA_BIN_DIR + QStringLiteral("/Lang/Orvanta_%1.qm")).arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    // The maker runs only now, so texts translated in the panel's constructor already find the
    // translator.
    const std::unique_ptr<QWidget> page(panelNamed(panel)());
    page->setFixedWidth(m_width);
    // The "100%" rows need the sliders at their upper end, where the percentage is also at its
    // widest.
    for (QSlider *slider : page->findChildren<QSlider *>())
        slider->setValue(slider->maximum());
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));

    const QString text = QCoreApplication::translate(qPrintable(panel), qPrintable(source));
    // translate() hands back the source text when it finds no entry, so equal texts mean a missing
    // translation, except for captions that may read the same in every language.
    if (language != QLatin1String("zh") && source != QLatin1String("Gamma") && !source.endsWith(QLatin1Char('%')))
        QVERIFY2(text != source, "no translated text"); // the translation is loaded
    const QList<QWidget *> widgets = TextFit::showing(page.get(), text);
    // With an empty list the loop below would check nothing and the row would pass.
    QVERIFY2(!widgets.isEmpty(), qPrintable(text));
    for (QWidget *widget : widgets) {
        QVERIFY2(TextFit::problem(page.get(), widget).isEmpty(), qPrintable(TextFit::problem(page.get(), widget)));
        // Widgets may have different parents, so both rectangles are mapped to the page before
        // they are compared.
        const QRect place(widget->mapTo(page.get(), QPoint(0, 0)), widget->size());
        for (QAbstractButton *other : page->findChildren<QAbstractButton *>()) {
            if (other == widget || !other->isVisible())
                continue;
            const QRect otherPlace(other->mapTo(page.get(), QPoint(0, 0)), other->size());
            // Touching edges pass: a button 50 wide at x = 0 covers 0 to 49 and does not intersect
            // one starting at 50.
            QVERIFY2(!place.intersects(otherPlace),
                     qPrintable(QStringLiteral("\"%1\" lies over \"%2\"").arg(text, other->text())));
        }
    }
}

QTEST_MAIN(tst_ColourPanelTexts)
#include "tst_colourpaneltexts.moc"
