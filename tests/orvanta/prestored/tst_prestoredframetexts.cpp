// The prestored picture settings in the right panel's width, in both
// languages and in the packaged test font: every text shows whole inside the
// frame, and texts that fit keep the rows on one line.
#include "orvantatestpaths.h"
#include "prestored/prestorepicturesettingframe.h"

#include "fakelinkproxy.h"

#include "elidingcontrols.h"
#include "systemconfig.h"
#include "testfont.h"
#include "textfit.h"

#include <QFile>
#include <QScrollBar>
#include <QTranslator>
#include <QtTest>

#include "../rightpanel.h"

#include <memory>

namespace {

// The frame in one language, laid out at the panel's width as the main
// window lays it out: as tall as its lines need, at least the design's.
struct ShownFrame
{
    QTranslator translator;
    FakeLinkProxy proxy;
    SystemConfig config;
    std::unique_ptr<PrestorePictureSettingFrame> frame;

    bool show(const QString &language, int width)
    {
        if (language == QLatin1String("en")) {
            if (!translator.load(QString(ORVANTA_BIN_DIR + QStringLiteral("/Lang/Orvanta_en.qm"))))
                return false;
            QCoreApplication::installTranslator(&translator);
        }
        frame.reset(new PrestorePictureSettingFrame(nullptr, &proxy, &config));
        frame->setFixedSize(width, qMax(523, frame->heightForWidth(width)));
        frame->show();
        return QTest::qWaitForWindowExposed(frame.get());
    }
};

} // namespace

class tst_PrestoredFrameTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void textShowsWhole_data();
    void textShowsWhole();
    void fittingChoicesKeepOneLine_data();
    void fittingChoicesKeepOneLine();
    void languageChangeTakesTheNewHeight();

private:
    int m_width = 0;
};

void tst_PrestoredFrameTexts::initTestCase()
{
    TESTFONT_INSTALL();
    Q_INIT_RESOURCE(startup);
    const int bar = RightPanel::scrollBarWidth();
    QVERIFY(bar > 0);
    m_width = RightPanel::Width - bar;
}

void tst_PrestoredFrameTexts::textShowsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("source");
    const QStringList sources = {"预存画面设置", "选择图片", "浏览", "效果设置", "预览", "平铺", "拉伸",
                                 "居中", "应用", "开启", "功能设置", "开机画面", "画面时间：", "秒",
                                 "网线断开", "无DVI信号", "黑屏", "上一帧", "预存画面"};
    for (const char *language : {"zh", "en"}) {
        for (const QString &source : sources)
            QTest::addRow("%s %s", language, qPrintable(source)) << QString::fromLatin1(language) << source;
    }
}

void tst_PrestoredFrameTexts::textShowsWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, source);
    ShownFrame shown;
    QVERIFY(shown.show(language, m_width));
    QWidget *page = shown.frame.get();

    const QString text = QCoreApplication::translate("PrestorePictureSettingFrame", qPrintable(source));
    if (language == QLatin1String("en"))
        QVERIFY2(text != source, "no English text");
    const QList<QWidget *> widgets = TextFit::showing(page, text);
    QVERIFY2(!widgets.isEmpty(), qPrintable(text));
    for (QWidget *widget : widgets) {
        QVERIFY2(TextFit::problem(page, widget).isEmpty(), qPrintable(TextFit::problem(page, widget)));
        // Nothing overlaps the text: its line holds its controls side by side.
        const QRect place(widget->mapTo(page, QPoint()), widget->size());
        for (QWidget *other : page->findChildren<QWidget *>()) {
            if (other == widget || !other->isVisible() || other->isAncestorOf(widget) || widget->isAncestorOf(other))
                continue;
            QVERIFY2(!QRect(other->mapTo(page, QPoint()), other->size()).intersects(place),
                     qPrintable(QStringLiteral("%1 overlaps %2").arg(text, other->metaObject()->className())));
        }
    }
}

void tst_PrestoredFrameTexts::fittingChoicesKeepOneLine_data()
{
    QTest::addColumn<int>("choice");
    QTest::newRow("fill") << 0;
    QTest::newRow("cable lost") << 1;
    QTest::newRow("no signal") << 2;
}

// Where the Chinese texts fit, the three choices stay side by side.
void tst_PrestoredFrameTexts::fittingChoicesKeepOneLine()
{
    QFETCH(int, choice);
    ShownFrame shown;
    QVERIFY(shown.show(QStringLiteral("zh"), m_width));
    PrestorePictureSettingFrame *frame = shown.frame.get();
    QList<QWidget *> radios;
    for (int i = 0; i < 3; ++i) {
        if (choice == 0)
            radios << frame->fillRadio(enumPrestoreEffectSelect(i));
        else if (choice == 1)
            radios << frame->cableLossRadio(enumDisplayModeType(i));
        else
            radios << frame->noSignalRadio(enumDisplayModeType(i));
    }
    for (QWidget *radio : radios)
        QCOMPARE(radio->mapTo(frame, QPoint()).y(), radios.first()->mapTo(frame, QPoint()).y());
    QCOMPARE(frame->height(), 523);
}

// The owner sizes the frame as soon as the language changed: the height it
// reads is the one the new texts need.
void tst_PrestoredFrameTexts::languageChangeTakesTheNewHeight()
{
    ShownFrame english;
    QVERIFY(english.show(QStringLiteral("en"), m_width));
    const int needed = english.frame->heightForWidth(m_width);
    QVERIFY2(needed > 523, "the English texts take further lines");
    english.frame.reset();
    QCoreApplication::removeTranslator(&english.translator);

    // As in the main window: sized once before it is first shown.
    FakeLinkProxy proxy;
    SystemConfig config;
    PrestorePictureSettingFrame switched(nullptr, &proxy, &config);
    QVERIFY(switched.heightForWidth(m_width) < 523);
    QVERIFY(english.translator.load(QString(ORVANTA_BIN_DIR + QStringLiteral("/Lang/Orvanta_en.qm"))));
    QCoreApplication::installTranslator(&english.translator);
    switched.updateLanguage();
    QCOMPARE(switched.heightForWidth(m_width), needed);
}

QTEST_MAIN(tst_PrestoredFrameTexts)
#include "tst_prestoredframetexts.moc"
