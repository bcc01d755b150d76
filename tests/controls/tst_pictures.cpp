// Every picture the programs name in their code and style sheets must be in
// their resources and load: a missing one leaves a button blank.
#include "orvantatestpaths.h"
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QRegularExpression>
#include <QtTest>

class TstPictures : public QObject
{
    Q_OBJECT
private slots:
    void picturesLoad_data();
    void picturesLoad();
};

void TstPictures::picturesLoad_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("where");
    // A whole resource path: no argument placeholders, ending in a picture.
    static const QRegularExpression picture(
        QStringLiteral(":/[^\"'()\\s%;,]+\\.(?:png|svg|gif|ico|jpg)"));
    QMap<QString, QString> found;
    for (const char *top : {"app", "libs", "resources"}) {
        QDirIterator it(QString(ORVANTA_SOURCE_DIR + QStringLiteral("/")) + QLatin1String(top),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui"),
                         QStringLiteral("*.css"), QStringLiteral("*.qss")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            auto matches = picture.globalMatch(text);
            while (matches.hasNext()) {
                const auto m = matches.next();
                const int line = text.leftRef(m.capturedStart()).count(QLatin1Char('\n')) + 1;
                if (!found.contains(m.captured()))
                    found.insert(m.captured(), file.fileName().mid(ORVANTA_SOURCE_DIR.size() + 1)
                                                   + QLatin1Char(':') + QString::number(line));
            }
        }
    }
    // Names put together at run time: a resource folder written as its own
    // text ("...:/Resource/Image/backUpgif/") and bare picture names in the
    // same file ("addDevice.gif"). Each such name must load from one of the
    // file's folders.
    static const QRegularExpression folder(QStringLiteral("\"(:/[^\"'()\\s%;,]*/)\""));
    static const QRegularExpression bare(
        QStringLiteral("\"([A-Za-z0-9][A-Za-z0-9_@. -]*\\.(?:png|svg|gif|ico|jpg))\""));
    for (const char *top : {"app", "libs"}) {
        QDirIterator it(QString(ORVANTA_SOURCE_DIR + QStringLiteral("/")) + QLatin1String(top),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            QStringList folders;
            auto folderMatches = folder.globalMatch(text);
            while (folderMatches.hasNext())
                folders << folderMatches.next().captured(1);
            if (folders.isEmpty())
                continue;
            folders.removeDuplicates();
            auto names = bare.globalMatch(text);
            while (names.hasNext()) {
                const auto m = names.next();
                QString path = folders.first() + m.captured(1);
                for (const QString &candidate : qAsConst(folders)) {
                    if (QFile::exists(candidate + m.captured(1))) {
                        path = candidate + m.captured(1);
                        break;
                    }
                }
                const int line = text.leftRef(m.capturedStart()).count(QLatin1Char('\n')) + 1;
                if (!found.contains(path))
                    found.insert(path, file.fileName().mid(ORVANTA_SOURCE_DIR.size() + 1) + QLatin1Char(':')
                                           + QString::number(line) + QStringLiteral(" (put together)"));
            }
        }
    }
    // Guards against a scan that silently finds nothing.
    QVERIFY(found.size() > 100);
    for (auto i = found.cbegin(); i != found.cend(); ++i)
        QTest::newRow(qPrintable(i.key())) << i.key() << i.value();
}

void TstPictures::picturesLoad()
{
    QFETCH(QString, path);
    QFETCH(QString, where);
    const QPixmap pixmap(path);
    QVERIFY2(!pixmap.isNull(), qPrintable(where + QStringLiteral(" names a picture that does not load")));
    QVERIFY2(pixmap.width() > 0 && pixmap.height() > 0, qPrintable(where));
    // A fully transparent picture would still leave the control blank.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y)
        for (int x = 0; x < image.width() && !drawn; ++x)
            drawn = qAlpha(image.pixel(x, y)) > 0;
    QVERIFY2(drawn, qPrintable(where + QStringLiteral(" names a picture with nothing drawn")));
}

QTEST_MAIN(TstPictures)
#include "tst_pictures.moc"
