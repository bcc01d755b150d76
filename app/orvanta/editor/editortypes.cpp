#include "editortypes.h"

#include <QtMath>

#include <cmath>

int theApp::m_appViewMode = ViewFront;

double EditorGeometry::normaliseAngle(double d)
{
    const double n = d - 360.0 * (std::trunc(d / 360.0) - (d < 0 ? 1.0 : 0.0));
    return n >= 360.0 ? n - 360.0 : n;
}

QPointF EditorGeometry::rotatePoint(const QPointF &p, const QPointF &c, double r)
{
    const double dx = p.x() - c.x(), dy = p.y() - c.y();
    return QPointF(c.x() + dx * std::cos(r) - dy * std::sin(r), c.y() + dx * std::sin(r) + dy * std::cos(r));
}

namespace {

// Part of one path element: no separators, no control characters.
QString plainElement(QString text)
{
    for (QChar &ch : text) {
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch == QLatin1Char(':') || ch.unicode() < 0x20)
            ch = QLatin1Char('_');
    }
    return text;
}

// A whole element named after the text alone: no parent references either.
QString plainName(const QString &text)
{
    QString plain = plainElement(text);
    while (plain.contains(QLatin1String("..")))
        plain.replace(QLatin1String(".."), QLatin1String("_"));
    return plain;
}

} // namespace

QString sceneFileName(const QString &screenName, int sceneIndex)
{
    const QString key = screenName.isEmpty() ? QString::number(sceneIndex) : plainName(screenName) + QLatin1Char('R');
    return QStringLiteral("SceneInfo_") + key + QStringLiteral(".xml");
}

// Named as the library names the type's package: two dots inside a name
// stay, the element as a whole is never "." or "..".
QString cabinetPackagePath(const QString &factory, const QString &name, int width, int height)
{
    return QStringLiteral("/Cabinets") + QLatin1Char('/')
           + QStringLiteral("%1_%2_%3x%4.rcfgx")
                 .arg(plainElement(factory), plainElement(name), QString::number(width), QString::number(height));
}
