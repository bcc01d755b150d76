#pragma once

// A translation that gives the texts of one context as "EN:" + source and
// leaves the others alone: what a test of a language switch installs to see
// which texts were applied again.

#include <QByteArray>
#include <QString>
#include <QTranslator>

namespace UserDriving {

class ContextMarking : public QTranslator
{
public:
    explicit ContextMarking(const char *context) : m_context(context) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return m_context == context ? QStringLiteral("EN:") + QString::fromUtf8(source) : QString();
    }

private:
    QByteArray m_context;
};

} // namespace UserDriving
