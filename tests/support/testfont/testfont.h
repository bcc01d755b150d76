#pragma once

#include <QString>
#include <QtTest>

// Makes text measurements independent of the machine's fonts: loads Noto
// Sans CJK SC from its file and makes it the application font. The widgets'
// style sheets name that family first, so every text, Latin or Chinese, is
// drawn in the loaded face whether the machine has it installed or not.
// Call it before creating widgets. The file is the one CMake found, or the
// one ORVANTA_TEST_FONT names.
namespace TestFont {

// Empty on success, else why the font could not be loaded.
QString install();

// The face install() loads.
inline QString family()
{
    return QStringLiteral("Noto Sans CJK SC");
}

} // namespace TestFont

// Fails the current test (call it in initTestCase) when the font is missing.
#define TESTFONT_INSTALL()                                                                                             \
    do {                                                                                                               \
        const QString testFontError = TestFont::install();                                                             \
        QVERIFY2(testFontError.isEmpty(), qPrintable(testFontError));                                                  \
    } while (false)
