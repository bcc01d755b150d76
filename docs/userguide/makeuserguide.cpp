// Build-time tool: turns a Markdown guide into a PDF, with its pictures
// scaled to the text width. Usage:
//   makeuserguide <guide.md> <picture folder> <output.pdf> <font file>
// The font is the one every text of the programs names, so that Chinese
// and Latin text are set in the same face.

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <cstdio>

namespace {

// Text width of an A4 page with 20 mm margins, in the document's units
// (pixels at 96 dpi), and the height a picture may take of its page.
constexpr qreal TextWidth = (210.0 - 40.0) / 25.4 * 96.0;
constexpr qreal PictureHeight = 0.45 * (297.0 - 40.0) / 25.4 * 96.0;

bool fail(const QString &text)
{
    std::fprintf(stderr, "makeuserguide: %s\n", qPrintable(text));
    return false;
}

// Loads every picture the guide names and fits it to the text width.
bool placePictures(QTextDocument *document, const QString &folder)
{
    struct Picture
    {
        int position;
        int length;
        QTextImageFormat format;
    };
    QList<Picture> pictures;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat())
                pictures.append({fragment.position(), fragment.length(), fragment.charFormat().toImageFormat()});
        }
    }
    for (Picture &picture : pictures) {
        const QString name = picture.format.name();
        const QImage image(folder + QLatin1Char('/') + name);
        if (image.isNull())
            return fail(QStringLiteral("picture %1 not found in %2").arg(name, folder));
        document->addResource(QTextDocument::ImageResource, QUrl(name), image);
        const qreal width = qMin<qreal>(qMin<qreal>(image.width(), TextWidth),
                                        PictureHeight * image.width() / image.height());
        picture.format.setWidth(width);
        picture.format.setHeight(width * image.height() / image.width());
        QTextCursor cursor(document);
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + picture.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture.format);
    }
    return true;
}

bool make(const QString &source, const QString &pictures, const QString &output, const QString &fontFile)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(source));
    const int fontId = QFontDatabase::addApplicationFont(fontFile);
    if (fontId < 0)
        return fail(QStringLiteral("cannot load the font %1 (package fonts-noto-cjk)").arg(fontFile));
    QFont font(QFontDatabase::applicationFontFamilies(fontId).value(0));
    font.setPointSizeF(10.5);

    QTextDocument document;
    document.setDefaultFont(font);
    document.setMarkdown(QString::fromUtf8(in.readAll()));
    if (!placePictures(&document, pictures))
        return false;

    QPdfWriter writer(output);
    writer.setTitle(document.firstBlock().text());
    writer.setCreator(QStringLiteral("Orvanta"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                     QPageLayout::Millimeter));
    document.print(&writer);
    if (!QFileInfo(output).size())
        return fail(QStringLiteral("cannot write %1").arg(output));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: makeuserguide <guide.md> <picture folder> <output.pdf> <font file>\n");
        return 2;
    }
    return make(args.at(1), args.at(2), args.at(3), args.at(4)) ? 0 : 1;
}
