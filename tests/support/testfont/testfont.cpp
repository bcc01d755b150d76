/*
 * Registers the test font with Qt and makes it the application font, once per program. install()
 * keeps its outcome in a static string: empty means done, and after a failure the next call tries
 * again.
 */
#include "testfont.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>

namespace TestFont {

namespace {

// An empty variable counts as unset and gives the path built into the program.
QString fontFile()
{
    const QString fromEnvironment = qEnvironmentVariable("ORVANTA_TEST_FONT");
    return fromEnvironment.isEmpty() ? ORVANTA_TEST_FONT_FILE : fromEnvironment;
}

} // namespace

QString install()
{
    static QString error = QStringLiteral("not tried");
    if (error.isEmpty())
        return error; // loaded once per program
    const QString file = fontFile();
    if (!QFileInfo::exists(file)) {
        error = QStringLiteral("Test font %1 is missing: install the package fonts-noto-cjk, or point "
                               "ORVANTA_TEST_FONT at NotoSansCJK-Regular.ttc")
                    .arg(file);
        return error;
    }
    const int id = QFontDatabase::addApplicationFont(file);
    // Also refuses a font file that loads but holds another family.
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(family())) {
        error = QStringLiteral("Test font %1 could not be loaded or has no face %2").arg(file, family());
        return error;
    }
    // Bold texts take the real bold face, as on a machine with the package,
    // not one emboldened from the regular face.
    const QFileInfo regular(file);
    // Only the file name changes, not the folder: NotoSansCJK-Regular.ttc gives
    // NotoSansCJK-Bold.ttc.
    const QString bold = regular.absolutePath() + QLatin1Char('/')
                         + regular.fileName().replace(QStringLiteral("Regular"), QStringLiteral("Bold"));
    // A missing bold file is no error.
    if (bold != file && QFileInfo::exists(bold))
        QFontDatabase::addApplicationFont(bold);

    QFont font = QApplication::font();
    font.setFamily(family());
    font.setFamilies({family()});
    QApplication::setFont(font);
    error.clear();
    return error;
}

} // namespace TestFont
