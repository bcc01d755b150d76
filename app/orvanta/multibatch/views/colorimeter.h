#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One colorimeter of the colorimeter list: its name and the chromaticity
// precision the batch model takes when it is chosen. Property names are the
// element names of the colorimeter file.
class Colorimeter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ColorimeterName READ getName WRITE setName)
    Q_PROPERTY(double PrecisionValue READ getValue WRITE setValue)
public:
    Colorimeter() = default;
    Colorimeter(const Colorimeter &other);
    Colorimeter &operator=(const Colorimeter &other);
    // Equal precision within 1e-6 (single precision); the names do not count.
    bool operator==(const Colorimeter &other) const;

    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    double getValue() const { return m_value; }
    void setValue(double value) { m_value = value; }

private:
    QString m_name = QStringLiteral("CS2000");
    double m_value = 0;
};

// The root of the colorimeter file; owns the colorimeters of its list.
class OriginalValueDefalutSetting : public QObject
{
    Q_OBJECT
public:
    OriginalValueDefalutSetting() = default;
    OriginalValueDefalutSetting(const OriginalValueDefalutSetting &other);
    OriginalValueDefalutSetting &operator=(const OriginalValueDefalutSetting &other);
    ~OriginalValueDefalutSetting() override;
    bool operator==(const OriginalValueDefalutSetting &) const { return true; }

    QList<Colorimeter *> lsColorimeter() const { return m_lsColorimeter; }
    // Keeps copies of the given entries; they stay with the caller.
    void setLsColorimeter(const QList<Colorimeter *> &list);

private:
    QList<Colorimeter *> m_lsColorimeter;
};
